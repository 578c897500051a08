// The loop of a game played with nothing shown, and its line score.
#include "engine/pitch/headless_game.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "engine/manager/next_play.h"
#include "engine/core/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

std::string Abbreviation(int side) {
  const int team = league::Game().SideTeamNumber[Index(side)];
  if (team < 0 || Index(team) >= league::League().teams.TeamTable.size()) return "???";
  return platform::Trim(league::League().teams.TeamTable[Index(team)].Get(records::team::Abbreviation));
}

}  // namespace

int PlayHeadlessGame(int maxSteps, void (*afterPitch)()) {
  // The step between plays before each pitch, and once more to close the game.
  const int pitches = PlayOnUntilTheChainStops(maxSteps, afterPitch);
  return TheGame().GameOver ? pitches : -1;
}

std::string LineScoreText() {
  const GameState& g = TheGame();
  const int innings = std::clamp(g.Inning, 1, kMaxInnings);
  std::string text = "     ";
  for (int i = 1; i <= innings; ++i) text += platform::FixedText(std::to_string(i), 3);
  text += "   R   H   E\n";
  for (int side = 1; side <= kSides; ++side) {
    const auto& runs = g.RunsByInning[Index(side)];
    const auto& hits = g.HitsByInning[Index(side)];
    text += platform::FixedText(Abbreviation(side), 5);
    // The home side's last inning, not needed or not yet played while it
    // leads, is a "-", as the box's line score shows it.
    const bool homeLeads = g.RunsBySide[Index(1)] < g.RunsBySide[Index(2)];
    for (int i = 1; i <= innings; ++i) {
      const bool unplayed = side == 2 && i == innings && homeLeads && runs[Index(i)] == 0;
      text += platform::FixedText(unplayed ? std::string("-") : std::to_string(runs[Index(i)]), 3);
    }
    const long totalHits = std::accumulate(hits.begin(), hits.end(), 0L);
    char totals[48];
    std::snprintf(totals, sizeof totals, "%4d%4ld%4d\n", g.RunsBySide[Index(side)], totalHits,
                  g.ErrorsBySide[Index(side)]);
    text += totals;
  }
  return text;
}

}  // namespace halvar::engine
