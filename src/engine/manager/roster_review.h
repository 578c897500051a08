// The roster count by role and the computer general manager's roster moves,
// for the club in the team slot given (0 to 3). The results live in
// `ComputerManager().roster` and `.gm`.
#pragma once

#include "records/player_record.h"

namespace halvar::engine {

// The one inactivation test and count, for the review and the roster form:
// whether the league's limit on demotions still lets the player be made
// inactive, and the move itself (the demotion counts once the club has played).
bool MayBeInactivated(const records::PlayerRecord& rec);
void MakeInactive(int slot, int player);

// Counts the club's roster and its available players, in all and by role,
// and measures each field position's depth and load.
void CountRosterByRole(int slot);
// While one lives, the count keeps what it reads of the players of `slot`
// that no roster move changes (club, lines, injury) instead of reading them
// on every call: a review counts the same roster many times over. Nothing
// but the active flag and the out-of-game mark may change while it lives.
class KeptRosterFacts {
 public:
  explicit KeptRosterFacts(int slot);
  ~KeptRosterFacts();
  KeptRosterFacts(const KeptRosterFacts&) = delete;
  KeptRosterFacts& operator=(const KeptRosterFacts&) = delete;
};
// The computer general manager: targets by role, send-downs, call-ups and
// the fit to the active-roster limit. Run `CountRosterByRole` first.
void ReviewComputerRoster(int slot);
// The inactive players who may be called up, in place order.
void BuildCallUpCandidates(int slot);
// One call-up: the best-scoring candidate made active.
void CallUpPlayer(int slot);
// One send-down: the lowest-scoring active player made inactive.
void SendDownPlayer(int slot);

// Before a game's first pitch: the roster limit for the date, then the count
// and the review for the visiting and the home side where asked.
void ReviewRostersBeforeGame(bool visitor, bool home);

}  // namespace halvar::engine
