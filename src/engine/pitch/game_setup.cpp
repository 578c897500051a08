// The one game set-up: clear, load both clubs, reset, lineups, managers.
#include "engine/pitch/game_setup.h"

#include <algorithm>

#include "engine/core/finder_state.h"
#include "engine/core/club_summary.h"
#include "engine/core/game_services.h"
#include "engine/manager/lineups.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/roster_review.h"
#include "engine/core/game_state.h"
#include "engine/pitch/game_state_reset.h"
#include "engine/pitch/stand_in_lineup.h"
#include "league/files/game_globals.h"
#include "league/files/leader_lists.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/loader/finish_roster_services.h"
#include "league/loader/team_loader.h"
#include "league/files/team_slots.h"
#include "league/files/side_folders.h"
#include "league/files/league_file_io.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Nine fielders and nine batters, each in one place only.
bool FieldsNine(const GameState& g, int side) {
  for (int k = 1; k <= 9; ++k) {
    const int fielder = g.FieldersByPosition[Index(side)][Index(k)];
    const int batter = g.BattingOrder[Index(side)][Index(k)];
    if (fielder <= 0 || batter <= 0) return false;
    for (int j = k + 1; j <= 9; ++j)
      if (g.FieldersByPosition[Index(side)][Index(j)] == fielder || g.BattingOrder[Index(side)][Index(j)] == batter)
        return false;
  }
  return true;
}

}  // namespace

void PrepareComputerLineups() {
  GameState& g = TheGame();
  struct Lineups {
    decltype(g.BattingOrder) order;
    decltype(g.SlotPositions) slots;
    decltype(g.FieldersByPosition) fielders;
    decltype(g.PitchersUsed) used;
    decltype(g.PitchersUsedCount) count;
  };
  const Lineups standIn{g.BattingOrder, g.SlotPositions, g.FieldersByPosition, g.PitchersUsed, g.PitchersUsedCount};
  for (int side = 1; side <= kSides; ++side) {
    g.BattingOrder[Index(side)] = {};
    g.SlotPositions[Index(side)] = {};
    g.FieldersByPosition[Index(side)] = {};
  }
  PrepareBothLineups();
  for (int side = 1; side <= kSides; ++side) {
    if (FieldsNine(g, side)) continue;
    g.BattingOrder[Index(side)] = standIn.order[Index(side)];
    g.SlotPositions[Index(side)] = standIn.slots[Index(side)];
    g.FieldersByPosition[Index(side)] = standIn.fielders[Index(side)];
    g.PitchersUsed[Index(side)] = standIn.used[Index(side)];
    g.PitchersUsedCount[Index(side)] = standIn.count[Index(side)];
  }
  for (int side = 1; side <= kSides; ++side)
    for (int k = 1; k <= 10; ++k)
      if (g.SlotPositions[Index(side)][Index(k)] == 1) g.LineupSize[Index(side)] = k;
  g.CurrentPitcher = g.FieldersByPosition[Index(g.FieldingSide)][1];
  g.CurrentBatter = g.BattingOrder[Index(g.BattingSide)][Index(std::max(g.BattingSlot[Index(g.BattingSide)], 1))];
}

namespace {

bool IsClub(int team) {
  if (team < 1 || team > records::team::kLeagueTeams) return false;
  return !platform::Trim(league::League().teams.TeamTable[Index(team)].Get(records::team::City)).empty();
}

// A club of another league folder, as that folder's team file holds it.
bool IsClubOf(const std::string& folder, int team) {
  if (team < 1 || team > records::team::kLeagueTeams) return false;
  const auto file = league::leaguefile::InFolder(folder, records::team::kFileName);
  const auto bytes = league::leaguefile::ReadIfPresent(file.host);
  if (!bytes || static_cast<std::size_t>(team) * records::team::kRecordLength > bytes->size()) return false;
  records::TeamRecord club;
  league::leaguefile::GetRecord(*bytes, records::team::kRecordLength, team, club.span());
  return !platform::Trim(club.Get(records::team::City)).empty();
}

// The league folder in force while one side's club loads from its own.
struct FolderForLoad {
  std::string kept;
  bool swapped = false;
  explicit FolderForLoad(const std::string& folder) {
    if (!league::IsOtherLeagueFolder(folder)) return;
    auto& current = league::League().folders.LeagueFolder;
    kept = current;
    current = folder.back() == '\\' ? folder : folder + "\\";
    swapped = true;
  }
  ~FolderForLoad() {
    if (swapped) league::League().folders.LeagueFolder = kept;
  }
  FolderForLoad(const FolderForLoad&) = delete;
  FolderForLoad& operator=(const FolderForLoad&) = delete;
};

// A set-up that failed after the clearing leaves no game in progress.
GameSetUpResult Fault(GameSetUpFault fault, int side, int team) {
  league::Game().GameInProgress = false;
  return {fault, side, team};
}

}  // namespace

void ClearGameSetUp() {
  NoteGameSetUp();
  ClearGameState();
  ClearFinderState();
  league::ResetGameGlobals();
  league::Game().GameInProgress = false;
  // The last game's date and kind go with it, and so do the host's rules of
  // a head-to-head game: its set-up puts them back.
  TheGame().Today = {};
  league::League().rules.HostRulesInForce = false;
  league::League().rules.HostBullpenWarmUp = -1;
  league::SideLeagueFolder() = {};
  for (int side = 1; side <= kSides; ++side) league::ClearTeamSlot(side);
}

void ClearGameLineups() {
  GameState& g = TheGame();
  auto& loader = league::TeamLoader();
  for (int side = 1; side <= kSides; ++side) {
    g.BattingOrder[Index(side)] = {};
    g.SlotPositions[Index(side)] = {};
    g.FieldersByPosition[Index(side)] = {};
    g.BattingSlot[Index(side)] = 0;
    loader.OutOfGame[Index(side)] = {};
  }
}

bool LoadGameClub(int slot, int team) {
  // The load's daily roster update finds the slot's club by this number.
  league::Game().SideTeamNumber[Index(slot)] = team;
  if (league::LoadTeam(team, slot, engine::TheGame().Today)) return true;
  league::Game().SideTeamNumber[Index(slot)] = 0;
  return false;
}

GameSetUpResult SetUpGame(const GameSetUp& setUp) {
  const int clubs[kSides + 1] = {0, setUp.visitor, setUp.home};
  for (int side = 1; side <= kSides; ++side) {
    const std::string& folder = setUp.sideFolders[Index(side)];
    const bool own = league::IsOtherLeagueFolder(folder);
    if (!(own ? IsClubOf(folder, clubs[side]) : IsClub(clubs[side])))
      return {GameSetUpFault::NoSuchClub, side, clubs[side]};  // nothing touched
  }

  // Cleared before the loads: with the last game still in progress they
  // would read its clubs and date.
  ClearGameSetUp();
  // The announcer names the leaders as the player file has them before this
  // game, in whichever program plays it.
  league::FillLeaderListsFromLeague([](int year, int lg) { return tactics::EraSeasonGames(year, lg); },
                                    engine::TheGame().Today.headToHead);
  engine::TheGame().Today.month = setUp.month;
  engine::TheGame().Today.day = setUp.day;
  engine::TheGame().Today.playoff = setUp.playoff;
  // The loads read each pitcher's day for the game's date only while a game is in progress.
  league::Game().GameInProgress = true;
  {
    // Both loads read the scores once: no club is saved while a game is in
    // progress, so nothing writes the scores file between them.
    auto& loader = league::TeamLoader();
    struct ScoresShared {
      league::TeamLoaderState& loader;
      std::int32_t outer;
      ~ScoresShared() {
        loader.ScoresKeptAcrossLoads = false;
        loader.ScoresReadInLoad = outer == 0 ? 0 : 1;
      }
    } shared{loader, loader.ScoresReadInLoad};
    loader.ScoresKeptAcrossLoads = true;
    loader.ScoresReadInLoad = 1;
    for (int side = 1; side <= kSides; ++side) {
      const std::string& folder = setUp.sideFolders[Index(side)];
      if (league::IsOtherLeagueFolder(folder)) league::SideLeagueFolder()[Index(side)] = folder;
      const FolderForLoad from(folder);
      if (!LoadGameClub(side, clubs[side])) return Fault(GameSetUpFault::ClubNotLoaded, side, clubs[side]);
    }
  }
  // From now on a load of either club during a game keeps its records as the
  // game has them instead of running the corrections again.
  for (int side = 1; side <= kSides; ++side)
    league::RosterFinish().TeamPreparedForGame[Index(clubs[side])] = 1;

  auto& globals = league::Game();
  globals.ParkIndex = setUp.park > 0
                          ? setUp.park
                          : league::League().teams.TeamTable[Index(setUp.home)].Get(records::team::ParkNumber);
  // In progress from the reset on: the reset's clearing of the current-game
  // figures keeps the season's own figures only while a game is in progress.
  globals.GameInProgress = true;
  {
    // Neither the reset nor the review changes the schedule: the roster
    // limits both set count the club's games of the day once.
    const league::KeptGamesOnDay keptCount;
    if (setUp.dayNight != league::DayNight::Unset) TheGame().DayNight = setUp.dayNight;
    // The reset reads the kind of game being set up, not the last game's.
    if (league::League().teams.GameType != league::GameKind::Unset)
      TheGame().GameType = league::League().teams.GameType;
    ResetGameState();
    // Before any lineup is picked, so the lineups meet the roster the review leaves.
    if (setUp.reviewVisitorRoster || setUp.reviewHomeRoster)
      ReviewRostersBeforeGame(setUp.reviewVisitorRoster, setUp.reviewHomeRoster);
  }
  if (setUp.weatherBeforeLineups) GenerateGameWeather();
  for (int side = 1; side <= kSides; ++side)
    if (!PickStandInLineup(side)) return Fault(GameSetUpFault::TooFewPlayers, side, clubs[side]);

  GameState& g = TheGame();
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Computer;
  g.OffenseDecider = g.DefenseDecider = league::ManagerKind::Computer;
  g.ScreenlessPlay = setUp.screenlessPlay;
  g.PitchByPitchMode = setUp.pitchByPitchMode;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.Inning = 1;
  g.CurrentPitcher = g.FieldersByPosition[2][1];
  g.CurrentBatter = g.BattingOrder[1][1];
  globals.GameInProgress = true;
  return {};
}

}  // namespace halvar::engine
