// The calls the posting makes into subsystems built apart from it. Each has a
// headless default; the subsystem (or a test) installs its own.
#pragma once

#include <functional>

namespace halvar::season {

// The length of an injury and the date it ends.
struct InjuryLength {
  int days = 0;
  int month = 0;
  int day = 0;
};

struct PostGameHooks {
  // `SaveBoxScore`: writes the game's box file under the engine's `BoxFileName`
  // ("BOX" and the game number), once per game after the news. Default: nothing.
  std::function<void()> BoxScoreWriter;
  // `CheckPlayerInjury` for the player at `TeamSlot`, `PlayerIndex`: the length
  // of an injury from his ratings and the rules. Default: none (0 days, today).
  std::function<InjuryLength()> CheckPlayerInjury;
  // `SumTeamPlayoffTotals`: the club's playoff team totals from its players'
  // playoff lines, before a playoff series moves on. Default: nothing.
  std::function<void()> SumTeamPlayoffTotals;
};

PostGameHooks& ThePostGameHooks();

}  // namespace halvar::season
