// The set-up and loop of a game played with nothing shown, and its line score.
#include "engine/pitch/headless_game.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "engine/pitch/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "engine/pitch/stand_in_lineup.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

bool IsClub(int team) {
  if (team < 1 || team > records::team::kLeagueTeams) return false;
  const auto& table = league::League().teams.TeamTable;
  return !platform::Trim(table[Index(team)].Get(records::team::City)).empty();
}

void Refuse(const std::string& text) {
  auto& message = league::League().MessageText;
  message = text;
  platform::ShowMessage(message, "Invalid Choice!");
}

bool LoadClub(int slot, int team) {
  auto& loader = league::TeamLoader();
  loader.TeamSlot = slot;
  loader.CurrentTeamNumber = team;
  if (!league::LoadTeam()) {
    Refuse("Team " + std::to_string(team) + " could not be loaded.");
    return false;
  }
  league::Game().SideTeamNumber[Index(slot)] = team;
  return true;
}

std::string Abbreviation(int side) {
  const int team = league::Game().SideTeamNumber[Index(side)];
  if (team < 0 || Index(team) >= league::League().teams.TeamTable.size()) return "???";
  return platform::Trim(league::League().teams.TeamTable[Index(team)].Get(records::team::Abbreviation));
}

}  // namespace

bool SetUpHeadlessGame(int visitor, int home) {
  if (!IsClub(visitor) || !IsClub(home) || visitor == home) {
    Refuse("Choose two different teams of the league (1 to 80).");
    return false;
  }
  if (!LoadClub(1, visitor) || !LoadClub(2, home)) return false;
  auto& globals = league::Game();
  globals.ParkIndex = league::League().teams.TeamTable[Index(home)].Get(records::team::ParkNumber);
  globals.GameInProgress = "N";
  ResetGameState();
  ResetStepState();
  for (int side = 1; side <= kSides; ++side) {
    if (!PickStandInLineup(side)) {
      Refuse("Team " + std::to_string(side == 1 ? visitor : home) + " has too few players for a lineup.");
      return false;
    }
  }
  GameState& g = TheGame();
  g.ManagerKind[1] = g.ManagerKind[2] = "C";
  g.OffenseDecider = g.DefenseDecider = "C";
  g.ShowComputerPlays = 0;
  g.ScreenlessPlay = 1;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.Inning = 1;
  g.CurrentPitcher = g.FieldersByPosition[2][1];
  g.CurrentBatter = g.BattingOrder[1][1];
  globals.GameInProgress = "Y";
  return true;
}

int PlayHeadlessGame(int maxSteps) {
  GameState& g = TheGame();
  for (int step = 1; step <= maxSteps; ++step) {
    PlayNextPitch();
    if (g.GameOver == "Y") return step;
  }
  return -1;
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
