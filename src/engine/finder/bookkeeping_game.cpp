// The save candidate, and the game-level figures kept during the play set-up:
// time of game, starters' pitch counts in relief, eligibility and games started.
#include <string>

#include "engine/finder/bookkeeping.h"
#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace {

using bookkeeping::IsPlayer;
using bookkeeping::IsSide;

// The list of pitchers used counts from 1, so the entry at the count itself is the latest: with
// three used, entry 3 is on the mound. A count of 0 or one past the table gives 0, which stands
// for no pitcher.
int CurrentPitcherOf(const GameState& g, int side) {
  const auto s = static_cast<std::size_t>(side);
  const int count = g.PitchersUsedCount[s];
  if (count < 1 || count >= static_cast<int>(g.PitchersUsed[s].size())) return 0;
  return g.PitchersUsed[s][static_cast<std::size_t>(count)];
}

}  // namespace

// Keeps the leading side's current pitcher as save candidate, or drops him. The save situation is
// judged only when he has faced no batter today or carries the return mark; on later calls the
// earlier verdict stands unless one of the resets below clears it.
void UpdateSaveCandidate() {
  GameState& g = TheGame();
  FinderState& f = Finder();
  if (IsSide(g.LeadingSide)) {
    const int lead = g.LeadingSide;
    const int other = 3 - lead;
    f.OtherSide = other;
    const int pitcher = CurrentPitcherOf(g, lead);

    if (pitcher == g.WinningPitcher) {
      g.SavePitcher = 0;
    } else {
      auto line = bookkeeping::SidePlayer(lead, pitcher).Pitching(3);
      bool saveSituation = false;
      if (f.PitcherReturnedMark == 1 || line.Get(records::pitching_line::BattersFaced) == 0) {
        const int leadRuns = g.RunsBySide[static_cast<std::size_t>(lead)];
        const int otherRuns = g.RunsBySide[static_cast<std::size_t>(other)];
        const int margin = leadRuns - otherRuns;
        int on = 0;
        // Runners are counted for the score test below: the lead may be as large as the runners on
        // plus two, for the batter and the man on deck. A lead of 5 to 1 with two on passes, as 5
        // <= 1 + 2 + 2; with one on it fails.
        for (int base = 1; base <= 3; ++base) on += g.RunnerOnBase[static_cast<std::size_t>(base)] != 0 ? 1 : 0;
        const int regulation = g.RegulationInnings;
        const bool byTheScore = (margin <= 3 && g.Inning < regulation) ||
                                (margin <= 3 && g.Inning >= regulation && g.Outs == 0) || leadRuns <= otherRuns + on + 2;
        // With nine regulation innings the last two tests admit the seventh with nobody out and
        // the sixth at any number of outs, whatever the lead.
        saveSituation = byTheScore || (g.Inning == regulation - 2 && g.Outs == 0) || g.Inning == regulation - 3;
        if (saveSituation) {
          g.SavePitcher = pitcher;
          // The score takes precedence: 1 is stored only when the innings alone made the
          // situation.
          g.SaveByInningsLeft = byTheScore ? 0 : 1;
        }
      }
      if (g.RunsBySide[1] == g.RunsBySide[2]) g.SavePitcher = 0;
      // A candidate left from an earlier pitcher goes here when the present one did not qualify on
      // entering.
      if (g.SavePitcher != pitcher) g.SavePitcher = 0;
      if (g.SavePitcher == g.WinningPitcher) g.SavePitcher = 0;
      // Set to 1 rather than added to, so a repeated call cannot count a second hold. The flag is
      // true only on a call that judged the entry, and the index check keeps a pitcher of 0 out.
      if (saveSituation && g.SavePitcher != 0 && IsPlayer(pitcher)) line.Set(records::pitching_line::Holds, 1);
    }
  }
  // Cleared on every path, even with no side ahead, so the mark serves one call only.
  f.PitcherReturnedMark = 0;
}

namespace {

// The year of the game: its scheduled game's, else the visiting club's season.
int SeasonYearOfGame() {
  const auto& schedule = league::League().schedule;
  const auto& daily = league::DailyStatus();
  const int index = daily.ScheduleGameIndex;
  if (daily.TickerAvailable && index >= 1 && index <= schedule.ScheduleCount &&
      static_cast<std::size_t>(index) < schedule.ScheduleTable.size())
    return schedule.ScheduleTable[static_cast<std::size_t>(index)].Get(records::schedule_game::Year);
  const int visitor = league::Game().SideTeamNumber[1];
  const auto& teams = league::League().teams.TeamTable;
  // A visiting club outside the table gives year 0, which the time of game then treats as the
  // earliest era.
  if (visitor < 0 || static_cast<std::size_t>(visitor) >= teams.size()) return 0;
  return teams[static_cast<std::size_t>(visitor)].Get(records::team::Year);
}

}  // namespace

// Estimates the length of the game from the pitches both sides threw, at 0.67 minutes each,
// shortened for older seasons. Head-to-head games and chances-only calls return first and leave
// the earlier figures standing.
void ComputeTimeOfGame() {
  GameState& g = TheGame();
  FinderState& f = Finder();
  if (engine::TheGame().Today.headToHead || f.ChancesOnly == FinderCall::ChancesOnly) return;

  int total = 0;
  for (int side = 1; side <= 2; ++side) {
    const int club = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
    for (int player = 1; player <= league::kRosterPlaceCount; ++player) {
      if (bookkeeping::SidePlayer(side, player).Get(records::player::TeamNumber) != club) continue;
      const int pitches = g.PitchesThrown[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
      total += pitches;
      // Long outings wander a few minutes either way.
      if (pitches > 10 + formulas::RandomNumber(20)) {
        // The first draw has its own statement, so the two calls run in a fixed order; C++ leaves
        // the order open within one subtraction. The result shifts the pitch total, before it is
        // turned into minutes.
        const int up = formulas::RandomNumber(5);
        total += up - formulas::RandomNumber(5);
      }
    }
  }
  double minutes = total * 0.67;

  f.GameSeasonYear = SeasonYearOfGame();
  // Each limit is drawn afresh, which blurs the eras: a 1940 season may get 0.7 in one game and
  // 0.8 in another. Only the first test that passes applies.
  if (f.GameSeasonYear < 1930 + formulas::RandomNumber(20)) minutes *= 0.7;
  else if (f.GameSeasonYear < 1950 + formulas::RandomNumber(20)) minutes *= 0.8;
  else if (f.GameSeasonYear < 1970 + formulas::RandomNumber(20)) minutes *= 0.9;
  if (minutes <= 1) minutes = 1;

  // For 280 pitches in a recent season, 187.6 minutes give 3 hours and 7 whole minutes, shown as
  // "07".
  f.TimeOfGameHours = static_cast<std::int32_t>(platform::Int(minutes / 60));
  f.TimeOfGameMinutes = static_cast<std::int32_t>(platform::Int(minutes - 60.0 * f.TimeOfGameHours));
  f.TimeOfGameMinutesText = (f.TimeOfGameMinutes < 10 ? "0" : "") + std::to_string(f.TimeOfGameMinutes);
}

// Sets the game count to 75 and takes the difference off the permanent count as well. Both are
// references into the daily tables, so the changes stay there.
void CapRelieverPitchCount(int slot, int player) {
  if (slot < 0 || slot >= league::kExtraSlots || player < 0 || player >= league::kStatusPlaces) return;
  auto& daily = league::DailyStatus();
  auto& game = daily.GameEPC[static_cast<std::size_t>(slot)][static_cast<std::size_t>(player)];
  auto& permanent = daily.PermanentEPC[static_cast<std::size_t>(slot)][static_cast<std::size_t>(player)];
  // Must be taken before the game count is overwritten.
  const int excess = game - 75;
  game = 75;
  permanent -= excess;
  if (permanent < 50) permanent = 50;
  if (game < 50) game = 50;
  // Rounds up to a multiple of 5: 68 becomes 70, while 70 stays 70.
  permanent = static_cast<std::int32_t>(platform::Int(permanent / 5.0 + 0.99)) * 5;
}

void ClearStartersOutOfGame() {
  const GameState& g = TheGame();
  auto& out = league::TeamLoader().OutOfGame;
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    auto clear = [&](int player) {
      if (player >= 0 && player < league::kStatusPlaces) out[s][static_cast<std::size_t>(player)] = 0;
    };
    for (int slot = 1; slot <= 9; ++slot) clear(g.BattingOrder[s][static_cast<std::size_t>(slot)]);
    // The pitcher is cleared separately because with a designated hitter he is not in the batting
    // order.
    clear(g.FieldersByPosition[s][1]);
  }
}

namespace {

// A start as designated hitter: the season's starts (from 0 again past 200)
// and both marks of the game, or the playoff record's.
void CountDesignatedHitterStart(int side, int player, bool playoff) {
  auto& loader = league::TeamLoader();
  const auto s = static_cast<std::size_t>(side), p = static_cast<std::size_t>(player);
  if (playoff) {
    namespace ps = records::playoff_stats;
    auto& rec = loader.GamePlayoffStats[s][p];
    // The playoff count stops at 255, unlike the season count below, which starts over: 201 goes
    // to 0 and is then stored as 1.
    if (rec.Get(ps::DesignatedHitterStarts) < 255) rec.Set(ps::DesignatedHitterStarts, rec.Get(ps::DesignatedHitterStarts) + 1);
    rec.Set(ps::DesignatedHitterStartMark, 1);
    rec.Set(ps::DesignatedHitterGameMark, 1);
    return;
  }
  namespace px = records::player_extra;
  auto& rec = loader.GamePlayers2[s][p];
  if (rec.Get(px::DesignatedHitterStarts) > 200) rec.Set(px::DesignatedHitterStarts, 0);
  rec.Set(px::DesignatedHitterStarts, static_cast<std::int16_t>(rec.Get(px::DesignatedHitterStarts) + 1));
  rec.Set(px::DesignatedHitterStartMark, 1);
  rec.Set(px::DesignatedHitterGameMark, 1);
}

}  // namespace

// Adds a start for each starter in the field, with position 10 as the designated hitter. The
// season and playoff counts grow on every call, so it belongs once in a game, while the starters
// are still in place.
void CountGamesStarted() {
  const GameState& g = TheGame();
  FinderState& f = Finder();
  const bool playoff = engine::TheGame().Today.playoff;
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    for (int position = 1; position <= 10; ++position) {
      const int player = g.FieldersByPosition[s][static_cast<std::size_t>(position)];
      // Stored before the check, so an empty position also overwrites the previous game's starter.
      f.StartingFielders[s][static_cast<std::size_t>(position)] = player;
      if (!IsPlayer(player)) continue;
      if (position == 10) {
        CountDesignatedHitterStart(side, player, playoff);
        continue;
      }
      CountStartAtPosition(side, player, position, playoff);
    }
  }
}

void CountStartAtPosition(int side, int player, int position, bool playoff) {
  if (side < 1 || side > 2 || !IsPlayer(player) || position < 1 || position > 9) return;
  auto& loader = league::TeamLoader();
  namespace fl = records::fielding_line;
  const auto s = static_cast<std::size_t>(side);
  if (!playoff) {
    auto& rec = loader.GamePlayers[s][static_cast<std::size_t>(player)];
    auto season = rec.Fielding(position, 2);
    if (season.Get(fl::GamesStarted) > 250) season.Set(fl::GamesStarted, 0);
    season.Set(fl::GamesStarted, season.Get(fl::GamesStarted) + 1);
    rec.Fielding(position, 3).Set(fl::GamesStarted, 1);
  } else {
    auto starts = loader.GamePlayoffStats[s][static_cast<std::size_t>(player)].Fielding(position);
    if (starts.Get(fl::GamesStarted) > 100) starts.Set(fl::GamesStarted, 0);
    starts.Set(fl::GamesStarted, starts.Get(fl::GamesStarted) + 1);
  }
}

}  // namespace halvar::engine
