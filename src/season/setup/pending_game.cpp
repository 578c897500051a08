/*
 * Reads and adjusts the game now set up, working directly on the shared engine and league state
 * and keeping nothing of its own. The park functions combine the game's park index with the
 * league's current park configuration; some select that configuration anew first, while others
 * take it as it stands. Changes to park records and rules are made in the loaded tables, and
 * nothing here writes them to disk.
 */
#include "season/setup/pending_game.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "league/files/club_face.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/slot_player.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "season/setup/game_start_state.h"
#include "season/setup/park_picture.h"

namespace halvar::season {

namespace {
bool ParkInTable(int index) {
  return index >= 1 && index < static_cast<int>(league::League().parks.ParkTable.size());
}
// Makes no range check of its own, so the index must already be one the table holds.
std::string ParkName(int index) {
  return platform::Trim(league::League().parks.ParkTable[static_cast<std::size_t>(index)].Get(records::park::ParkName));
}
}  // namespace

// A temperature of 0 or more counts as weather already drawn, so a later call leaves it as it is.
void DrawPendingGameWeather() {
  if (engine::TheGame().Temperature < 0) engine::GenerateGameWeather();
}

bool PendingGameUnderway() { return engine::TheGame().GameUnderway; }

// Once the game is under way both flags keep their values.
void ClearPendingGameOver() {
  auto& g = engine::TheGame();
  if (!g.GameUnderway) g.GameOver = g.GameDoneShown = false;
}

void TakeScheduledManagerKinds() {
  auto& g = engine::TheGame();
  const auto& status = league::DailyStatus();
  if (!status.TickerAvailable) return;
  int visitorRuns = 0;
  for (int runs : g.RunsByInning[1]) visitorRuns += runs;
  const bool occupied = g.RunnerOnBase[1] != 0 || g.RunnerOnBase[2] != 0 || g.RunnerOnBase[3] != 0;
  // The schedule's kinds are taken only at the untouched start: top of the first, no outs, no
  // runs, bases empty. A single runner on first is enough to keep the present managers. The
  // visitor's runs suffice, as the home side has not batted yet.
  if (g.Inning != 1 || g.Outs != 0 || visitorRuns != 0 || g.BattingSide != 1 || occupied) return;
  const auto& schedule = league::League().schedule;
  const int game = status.ScheduleGameIndex;
  // An index of 0, as a game off the schedule has, stops here; the index must fit both the count
  // and the table's real size.
  if (game < 1 || game > schedule.ScheduleCount || static_cast<std::size_t>(game) >= schedule.ScheduleTable.size()) return;
  for (int side = 1; side <= 2; ++side)
    g.ManagerKind[static_cast<std::size_t>(side)] = league::ManagerKindOfLetter(
        schedule.ScheduleTable[static_cast<std::size_t>(game)].Get(records::schedule_game::ManagerKinds, static_cast<std::size_t>(side)));
}

bool PendingLeagueGame() { return engine::TheGame().GameType == league::GameKind::League; }

// The side indexes the array unchecked, so pass 1 or 2.
bool ComputerManagesSide(int side) { return engine::TheGame().ManagerKind[static_cast<std::size_t>(side)] == league::ManagerKind::Computer; }

int GameEraChoice() { return league::League().rules.LeagueRules.Get(records::league_rules::GameEra); }

void SetGameEraChoice(int index) { league::League().rules.LeagueRules.Set(records::league_rules::GameEra, index); }

std::optional<PendingPark> PendingGamePark() {
  const int index = league::Game().ParkIndex;
  if (!ParkInTable(index)) return std::nullopt;
  return PendingPark{index, league::League().parks.ParkConfiguration, ParkName(index)};
}

// Unlike PendingGamePark, this always names a park: an index outside the table falls back to park
// 1, while the game's own index stays unchanged.
PendingPark ShownPendingPark() {
  int index = league::Game().ParkIndex;
  if (!ParkInTable(index)) index = 1;
  // Must run before the configuration is read below, or an earlier selection would be returned.
  league::SelectParkConfiguration();
  return PendingPark{index, league::League().parks.ParkConfiguration, ParkName(index)};
}

// Neither the kind nor the file is checked here; false means only that the game has no park in the
// table.
bool AssignPendingParkPhoto(int kind, const std::string& file) {
  const auto park = PendingGamePark();
  if (!park) return false;
  league::League().parks.ParkTable[static_cast<std::size_t>(park->index)].Set(
      records::park::ConfigPhotos(park->configuration, kind), file);
  return true;
}

std::optional<PendingParkEffects> PendingGameParkEffects() {
  const int home = league::Game().SideTeamNumber[2];
  if (home < 1 || home >= records::team::kTableTeams) return std::nullopt;
  const auto& g = engine::TheGame();
  const int homeYear = league::ClubFaceOf(home).year;
  // An unset fielding side of 0 becomes 1, which keeps the lookup inside the two sides.
  const int fielding = std::clamp<int>(g.FieldingSide, 1, 2);
  int pitcher = g.FieldersByPosition[static_cast<std::size_t>(fielding)][1];
  int slot = fielding;
  // With no pitcher in position 1, the first player of side 2 supplies the year instead.
  if (pitcher < 1) pitcher = 1, slot = 2;
  const int pitcherYear = league::SlotPlayer(slot, pitcher).Get(records::player::Year);
  const int year = ParkEffectYear(homeYear, pitcherYear);
  const int park = league::Game().ParkIndex;
  if (year == 0 || !ParkInTable(park)) return std::nullopt;
  const auto& record = league::League().parks.ParkTable[static_cast<std::size_t>(park)];
  return PendingParkEffects{platform::Trim(record.Get(records::park::ParkName)), year, ParkEffectsIn(record, year)};
}

// A night game takes the night picture whatever kind was kept. Otherwise the kept kind is clamped
// to 0 to 2, so a stray 5 would give the alternate picture.
void SettleResumedParkPicture() {
  league::SelectParkConfiguration();
  const int kind = engine::TheGame().DayNight == league::DayNight::Night
                       ? kNightPicture
                       : std::clamp<int>(GameStart().ParkImageKind, kDayPicture, kAlternatePicture);
  league::Game().ParkImageFile = GameParkPicture(league::Game().ParkIndex, league::League().parks.ParkConfiguration, kind);
}

}  // namespace halvar::season
