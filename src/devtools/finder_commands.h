// The result finder's instruments: the chance grid of a chosen match-up, and
// the shares of result codes over many seeded plate appearances of it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/finder/state.h"
#include "engine/pitch/game_state.h"
#include "league/loader/daily_status.h"

namespace halvar::devtools {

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

// Loads the batting club into team slot 1 (the visitor, at bat) and the
// pitching club into slot 2, resets the game state, gives both stand-in
// lineups, puts the batter at the first batting slot and the pitcher at
// position 1, and sets the park and situation. Both sides computer-managed,
// nothing shown, one plate appearance per play. "" on success, else what
// stopped it.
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

// Result code -> count over `draws` plate appearances of the set-up match-up.
std::map<engine::ResultCode, int> DrawMatchup(int draws);

}  // namespace halvar::devtools
