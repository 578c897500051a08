// The set-up and loop of a game played with nothing shown, and its line score.
#include "engine/pitch/headless_game.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "engine/manager/next_play.h"
#include "engine/pitch/game_setup.h"
#include "engine/core/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

void Refuse(const std::string& text) {
  auto& message = league::League().MessageText;
  message = text;
  platform::ShowMessage(message, "Invalid Choice!");
}

std::string Abbreviation(int side) {
  const int team = league::Game().SideTeamNumber[Index(side)];
  if (team < 0 || Index(team) >= league::League().teams.TeamTable.size()) return "???";
  return platform::Trim(league::League().teams.TeamTable[Index(team)].Get(records::team::Abbreviation));
}

}  // namespace

bool SetUpHeadlessGame(int visitor, int home, int month, int day, bool reviewRosters) {
  GameSetUp setUp;
  setUp.visitor = visitor;
  setUp.home = home;
  setUp.month = month;
  setUp.day = day;
  // Both sides are computer-managed: each general manager reviews his roster first.
  setUp.reviewVisitorRoster = setUp.reviewHomeRoster = reviewRosters;
  const GameSetUpResult r = visitor == home ? GameSetUpResult{GameSetUpFault::NoSuchClub} : SetUpGame(setUp);
  switch (r.fault) {
    case GameSetUpFault::None:
      break;
    case GameSetUpFault::NoSuchClub:
      Refuse("Choose two different teams of the league (1 to 80).");
      return false;
    case GameSetUpFault::ClubNotLoaded:
      Refuse("Team " + std::to_string(r.team) + " could not be loaded.");
      return false;
    case GameSetUpFault::TooFewPlayers:
      Refuse("Team " + std::to_string(r.team) + " has too few players for a lineup.");
      return false;
  }
  TheGame().ShowComputerPlays = 0;
  return true;
}

int PlayHeadlessGame(int maxSteps, void (*afterPitch)()) {
  // The step between plays before each pitch, and once more to close the game.
  const int pitches = PlayOnUntilTheChainStops(maxSteps, afterPitch);
  return TheGame().GameOver == "Y" ? pitches : -1;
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
    for (int i = 1; i <= innings; ++i) text += platform::FixedText(std::to_string(runs[Index(i)]), 3);
    const long totalHits = std::accumulate(hits.begin(), hits.end(), 0L);
    char totals[48];
    std::snprintf(totals, sizeof totals, "%4d%4ld%4d\n", g.RunsBySide[Index(side)], totalHits,
                  g.ErrorsBySide[Index(side)]);
    text += totals;
  }
  return text;
}

}  // namespace halvar::engine
