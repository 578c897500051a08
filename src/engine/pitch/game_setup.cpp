// The one game set-up: clear, load both clubs, reset, lineups, managers.
#include "engine/pitch/game_setup.h"

#include "engine/finder/state.h"
#include "engine/pitch/game_state.h"
#include "engine/pitch/stand_in_lineup.h"
#include "league/files/game_globals.h"
#include "league/files/game_session.h"
#include "league/files/league_state.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_slots.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

bool IsClub(int team) {
  if (team < 1 || team > records::team::kLeagueTeams) return false;
  return !platform::Trim(league::League().teams.TeamTable[Index(team)].Get(records::team::City)).empty();
}

// A set-up that failed after the clearing leaves no game in progress.
GameSetUpResult Fault(GameSetUpFault fault, int side, int team) {
  league::Game().GameInProgress = "N";
  return {fault, side, team};
}

}  // namespace

void ClearGameSetUp() {
  ClearGameState();
  ClearFinderState();
  league::ResetGameGlobals();
  league::Game().GameInProgress = "N";
  league::ResetGameSession();
  for (int side = 1; side <= kSides; ++side) league::ClearTeamSlot(side);
}

bool LoadGameClub(int slot, int team) {
  auto& loader = league::TeamLoader();
  loader.TeamSlot = slot;
  loader.CurrentTeamNumber = team;
  if (!league::LoadTeam()) return false;
  league::Game().SideTeamNumber[Index(slot)] = team;
  return true;
}

GameSetUpResult SetUpGame(const GameSetUp& setUp) {
  const int clubs[kSides + 1] = {0, setUp.visitor, setUp.home};
  for (int side = 1; side <= kSides; ++side)
    if (!IsClub(clubs[side])) return {GameSetUpFault::NoSuchClub, side, clubs[side]};  // nothing touched

  // Cleared before the loads: with the last game still in progress they
  // would read its clubs and date.
  ClearGameSetUp();
  league::Session().CurrentMonth = setUp.month;
  league::Session().CurrentDay = setUp.day;
  // The clubs are loaded for a game in progress: the loader's daily roster
  // status works out the pitchers' rest and pitch counts only then, for the
  // clubs of the game's sides. Loaded outside a game every count stayed 0 and
  // each pitcher pitched as past his count from his first pitch.
  auto& globals = league::Game();
  globals.GameInProgress = "Y";
  for (int side = 1; side <= kSides; ++side) globals.SideTeamNumber[Index(side)] = clubs[side];
  for (int side = 1; side <= kSides; ++side)
    if (!LoadGameClub(side, clubs[side])) return Fault(GameSetUpFault::ClubNotLoaded, side, clubs[side]);

  globals.ParkIndex = setUp.park > 0
                          ? setUp.park
                          : league::League().teams.TeamTable[Index(setUp.home)].Get(records::team::ParkNumber);
  // In progress from the reset on: the reset's clearing of the current-game
  // figures keeps the season's own figures only while a game is in progress.
  globals.GameInProgress = "Y";
  ResetGameState();
  for (int side = 1; side <= kSides; ++side)
    if (!PickStandInLineup(side)) return Fault(GameSetUpFault::TooFewPlayers, side, clubs[side]);

  GameState& g = TheGame();
  g.ManagerKind[1] = g.ManagerKind[2] = "C";
  g.OffenseDecider = g.DefenseDecider = "C";
  g.ScreenlessPlay = setUp.screenlessPlay;
  g.PitchByPitchMode = setUp.pitchByPitchMode;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.Inning = 1;
  g.CurrentPitcher = g.FieldersByPosition[2][1];
  g.CurrentBatter = g.BattingOrder[1][1];
  globals.GameInProgress = "Y";
  return {};
}

}  // namespace halvar::engine
