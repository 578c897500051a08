// The result finder's instruments: the chance grid of a chosen match-up, and
// the shares of result codes over many seeded plate appearances of it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "league/loader/daily_status.h"

namespace halvar::devtools {

// Roster index of the named player in team slot `slot` (last name, "first
// last" or the index itself), 0 when not found.
int FindPlayer(int slot, const std::string& name);

// The one line a command gives for a player `given` (in the league's text)
// that `FindPlayer` does not find among club `club`'s players in slot `slot`: what was given and
// the places and names it takes. Without "halvar-sim: " or a line end.
std::string NoPlayerMessage(int slot, int club, std::string_view given);

// A batter of one club against a pitcher of another, in a park and situation.
struct MatchupRequest {
  int battingTeam = 0;   // league team numbers 1 to 80
  int pitchingTeam = 0;
  std::string batter;    // last name, "first last", or roster index 1 to 100
  std::string pitcher;
  int park = 0;          // 0: the pitching club's park
  int inning = 1;
  int outs = 0;
  int balls = 0;
  int strikes = 0;
  std::string bases;     // occupied bases as digits: "", "1", "13", "123"
};

// The game set-up (`engine::SetUpGame`) with the batting club in team slot 1
// (the visitor, at bat) and the pitching club in slot 2, then the batter at
// the first batting slot, the pitcher at position 1, and the park and
// situation. Both sides computer-managed, nothing shown, one plate appearance
// per play. "" on success, else what stopped it.
std::string SetUpMatchup(const MatchupRequest& request);

// The set-up match-up, kept so each draw starts from the same situation: the
// game, the finder and the day's pitch counts (a first play caps them).
class MatchupDraws {
 public:
  MatchupDraws();  // takes the current game and finder state
  // One real plate-appearance decision from the kept situation; its result code.
  engine::ResultCode Draw();
  // Back to the kept situation.
  void Restore() const;

 private:
  engine::GameState game_;
  engine::FinderState finder_;
  league::DailyStatusState daily_;
};

// The seven chances per 1000 of the current match-up (a chances-only call).
void ComputeChances();

// chances <batting team> <batter> <pitching team> <pitcher> [--park N]
//   [--inning I --outs O --bases 13 --balls B --strikes S]
// `args` starts with the command word. Returns the exit status.
int ChancesCommand(const std::vector<std::string>& args);

// matchup <batting team> <batter> <pitching team> <pitcher> [--draws N] and
// the options of chances: N real plate appearances (1000 by default) and the
// share of each result code. Seed with the program's --seed.
int MatchupCommand(const std::vector<std::string>& args);

// True when a draw's result code ends the plate appearance: not a pitch, pause
// or mishap that leaves the batter up (a foul error, a catcher dinged by a
// foul, a wild pitch or passed ball, a steal), nor the empty code.
bool EndsPlateAppearance(engine::ResultCode code);
// The same for a code written as its word; an unknown word ends nothing.
bool EndsPlateAppearance(std::string_view word);

struct PlateAppearanceTally {
  std::map<engine::ResultCode, int> ended;  // results that ended a plate appearance
  std::map<engine::ResultCode, int> other;  // draws that left the batter up
  int plateAppearances = 0;          // the sum of `ended`
  bool operator==(const PlateAppearanceTally&) const = default;
};
// Draws the set-up match-up until `plateAppearances` of them have ended a
// plate appearance (or a hundred draws a plate appearance have been made).
PlateAppearanceTally DrawPlateAppearances(int plateAppearances);

}  // namespace halvar::devtools
