/*
 * Builds a season of three-game series straight into the league's `ScheduleTable`. One `Build`
 * carries the progress: `PlaceSeries` asks `FindSlot` for a slot where both clubs are free, writes
 * the games and raises the counters. The completion pass scores opponents from those counters, so
 * it has to run after the divisional and other-division repetitions. A last sweep over the new
 * entries stamps their common fields, and the same counters then feed the breakdown report.
 */
#include "season/schedule/simple_scheduler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "formulas/random.h"
#include "league/files/league_state.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/box/report_text.h"
#include "season/schedule/schedule_editing.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace sg = records::schedule_game;

namespace {

enum class SlotRule { Divisional, OtherDivision, Completion };

// Clubs are indexed 1 to 80 and slots 1 to 68, entry 0 unused. The tallies count games, not
// series: one series adds 3 to `games` of both clubs, to `home` of the host, and to `pair` in both
// directions.
struct Build {
  std::array<std::array<std::uint8_t, 81>, 78> slotBusy{};
  std::array<int, 81> games{}, home{}, divisional{}, interleague{};
  std::array<std::array<int, 81>, 81> pair{};
  std::array<int, 81> division{}, league{};
  int dropped = 0;
  int at = 0;     // the last entry of the table written
  int first = 0;  // the entry before the first game of this build
  const std::function<void(int)>* placed = nullptr;
};

bool Free(const Build& b, int slot, int t, int o) {
  return b.slotBusy[static_cast<std::size_t>(slot)][static_cast<std::size_t>(t)] == 0 &&
         b.slotBusy[static_cast<std::size_t>(slot)][static_cast<std::size_t>(o)] == 0;
}

// A slot past the usual range comes up rarely. Slot 55 ends on September 15 and slot 60 on
// September 30; one draw in 100 is taken again from 1 to 63, which reaches October 9, and a
// completion draw has one chance in 10000 of slots 64 to 68, up to October 24.
int Draw(SlotRule rule) {
  int slot = formulas::RandomNumber(rule == SlotRule::OtherDivision ? 55 : 60);
  if (formulas::RandomNumber(100) == 1) slot = formulas::RandomNumber(63);
  if (rule == SlotRule::Completion && formulas::RandomNumber(10000) == 1) slot = 63 + formulas::RandomNumber(5);
  return slot;
}

// The rule's draws first, as many as a crowded season needs; then every slot
// the rule can reach once, in a drawn order. 0 when both clubs are busy in all.
int FindSlot(const Build& b, SlotRule rule, int t, int o) {
  for (int tries = 0; tries < 500; ++tries) {
    const int slot = Draw(rule);
    if (Free(b, slot, t, o)) return slot;
  }
  // The fallback must span everything `Draw` can return for the rule, or a series could be dropped
  // with a slot still open.
  const int last = rule == SlotRule::Completion ? 68 : 63;
  std::vector<int> slots;
  for (int s = 1; s <= last; ++s) slots.push_back(s);
  // A Fisher-Yates shuffle: `RandomNumber(i)` gives 1 to i, and less one it is an index into the
  // part not yet settled.
  for (std::size_t i = slots.size(); i > 1; --i)
    std::swap(slots[i - 1], slots[static_cast<std::size_t>(formulas::RandomNumber(static_cast<int>(i)) - 1)]);
  for (int s : slots)
    if (Free(b, s, t, o)) return s;
  return 0;
}

void PlaceSeries(Build& b, int t, int o, SlotRule rule) {
  auto& s = league::League().schedule;
  const int slot = FindSlot(b, rule, t, o);
  // Room for all three games is checked before the first is written, so a series is never left
  // partial.
  if (slot == 0 || b.at + 3 > league::kMaxScheduleGames) {
    ++b.dropped;
    return;
  }
  const auto ti = static_cast<std::size_t>(t), oi = static_cast<std::size_t>(o);
  for (int k = 1; k <= 3; ++k) {
    records::ScheduleGameRecord& g = s.ScheduleTable[static_cast<std::size_t>(++b.at)];
    // The number passed on leaves out posted games: with 30 kept, the entry at 31 reports 1. An
    // empty function is tested for because calling one throws.
    if (b.placed && *b.placed) (*b.placed)(b.at - b.first);
    g = {};
    g.Set(sg::VisitorTeam, o);
    g.Set(sg::HomeTeam, t);
    // Ten slots make a month, each of three days: slot 1 is April 1 to 3, slot 11 May 1 to 3, slot
    // 60 September 28 to 30. Day 31 is never used.
    g.Set(sg::Month, 4 + (slot - 1) / 10);
    g.Set(sg::Day, 3 * ((slot - 1) % 10) + k);
    b.slotBusy[static_cast<std::size_t>(slot)][ti] = 1;
    b.slotBusy[static_cast<std::size_t>(slot)][oi] = 1;
    ++b.home[ti];
    ++b.games[ti];
    ++b.games[oi];
    ++b.pair[ti][oi];
    ++b.pair[oi][ti];
    // Other-division series raise neither special counter; the breakdown finds them as what
    // remains of the total.
    if (rule == SlotRule::Divisional) {
      ++b.divisional[ti];
      ++b.divisional[oi];
    } else if (rule == SlotRule::Completion) {
      if (b.league[ti] != b.league[oi]) {
        ++b.interleague[ti];
        ++b.interleague[oi];
      }
      if (b.division[ti] == b.division[oi]) {
        ++b.divisional[ti];
        ++b.divisional[oi];
      }
    }
  }
}

}  // namespace

SimpleSchedule BuildSimpleSchedule(const SimpleSchedulerChoices& c, const std::function<void(int)>& placed) {
  SimpleSchedule out;
  // Compared before the rounding below and before the table is touched.
  if (c.gamesPerTeam > 199) {
    out.message = "A maximum of 199 games may be scheduled!";
    return out;
  }
  // Halves round up: 162 games give 81 at home, and 161 give 81 as well.
  const int homeTarget = static_cast<int>(std::floor(c.gamesPerTeam / 2.0 + 0.5));
  Build b;
  std::vector<int> active;
  for (int t = 1; t <= 80; ++t) {
    if (!ClubActive(t)) continue;
    active.push_back(t);
    // Adding 0.999 before truncating rounds up: club 10 gives 1.999, division 1, and club 11 gives
    // 2.099, division 2.
    b.division[static_cast<std::size_t>(t)] = static_cast<int>(t / 10.0 + 0.999);
    b.league[static_cast<std::size_t>(t)] = t <= 40 ? 1 : 2;
    league::League().teams.TeamLeagueNumber[static_cast<std::size_t>(t)] = t <= 40 ? 1 : 2;
  }
  auto& s = league::League().schedule;
  if (ScheduleSeasonBegun()) {
    KeepOnlyPostedGames();
    b.at = s.GamesInTable();
  } else {
    for (int i = 1; i <= s.GamesInTable(); ++i) s.ScheduleTable[static_cast<std::size_t>(i)] = {};
  }
  const int first = b.at;
  b.first = first;
  b.placed = &placed;
  const auto div = [&](int t) { return b.division[static_cast<std::size_t>(t)]; };
  const auto lg = [&](int t) { return b.league[static_cast<std::size_t>(t)]; };
  // Both orders of a pairing are visited, so one repetition gives each club a home series against
  // every division rival: six games a pairing.
  for (int rep = 0; rep < std::clamp(c.divisionalRepetitions, 0, 4); ++rep)
    for (int t : active)
      for (int o : active)
        if (o != t && div(o) == div(t)) PlaceSeries(b, t, o, SlotRule::Divisional);
  for (int rep = 0; rep < std::clamp(c.otherDivisionRepetitions, 0, 4); ++rep)
    for (int t : active)
      for (int o : active)
        if (o != t && lg(o) == lg(t) && div(o) != div(t)) PlaceSeries(b, t, o, SlotRule::OtherDivision);
  for (int t : active) {
    const auto ti = static_cast<std::size_t>(t);
    if (b.home[ti] >= homeTarget) continue;
    // Rounded to whole series: 2 home games short gives one series and ends 1 over the target,
    // while 1 short gives none.
    const int series = static_cast<int>(std::nearbyint((homeTarget - b.home[ti]) / 3.0));
    for (int n = 0; n < series; ++n) {
      int best = 0, bestScore = 0;
      for (int o : active) {
        if (o == t) continue;
        const auto oi = static_cast<std::size_t>(o);
        // The base favors opponents met less often: a draw of 40 against a club already met in 12
        // games scores 128. The bonuses below are large enough to outweigh the draw.
        int score = formulas::RandomNumber(100) + 100 - b.pair[oi][ti];
        if (c.fillIntraLeague && lg(o) == lg(t) && div(o) != div(t)) score += 2000;
        if (c.fillInterLeague && lg(o) != lg(t)) score += 1500;
        if (c.fillDivisional && div(o) == div(t)) score += 1000;
        // Games less home games are road games, so this prefers visitors still short on the road.
        if (b.games[oi] - b.home[oi] < homeTarget) score += 500;
        // The zeroing follows the bonuses so that none can bring back a club with its full count
        // of games.
        if (b.games[oi] >= c.gamesPerTeam) score = 0;
        if (!c.fillInterLeague && lg(o) != lg(t)) score = 0;
        // Starting from 0 with a strict comparison, a barred club cannot win. If all are barred,
        // `best` stays 0 and the turn passes without counting as dropped.
        if (score > bestScore) {
          bestScore = score;
          best = o;
        }
      }
      if (best != 0) PlaceSeries(b, t, best, SlotRule::Completion);
    }
  }
  const int year = league::League().teams.TeamTable[1].Get(records::team::Year);
  // Starts after the kept entries, so posted games keep their own year and status.
  for (int i = first + 1; i <= b.at; ++i) {
    auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    g.Set(sg::Year, year);
    g.Set(sg::Status, "U");
    g.Set(sg::StatusAtLoad, "X");
    g.Set(sg::ManagerKinds, 1, "C");
    g.Set(sg::ManagerKinds, 2, "C");
    g.Set(sg::GameOfDay, 1);
    g.Set(sg::FormatMark, sg::kParkUpgraded);
    g.Set(sg::ParkNumber, sg::kHomePark);
    g.Set(sg::DayNight, "N");
  }
  s.ScheduleCount = b.at;

  ReportText text;
  text.Add("Schedule Breakdown By Team").End().End();
  text.Add(std::string(19, ' ') + "Total Home Div Intra Inter").End();
  const auto number = [&](int column, int value) { text.Tab(static_cast<std::size_t>(column)).Add(SignedText(value) + " "); };
  for (int t : active) {
    const auto ti = static_cast<std::size_t>(t);
    if (t % 10 == 1 && t > 1) text.End();
    text.Add(ClubCity(t));
    number(20, b.games[ti]);
    number(26, b.home[ti]);
    number(30, b.divisional[ti]);
    number(36, b.games[ti] - b.divisional[ti] - b.interleague[ti]);
    number(42, b.interleague[ti]);
    text.End();
  }
  out.breakdown = std::move(text).Lines();
  // The breakdown is the league's report file, as every report is; its lines
  // are shown from here whether or not the file could be written.
  out.reportWritten = WriteReportFile(out.breakdown);
  out.built = true;
  out.games = b.at - first;
  out.dropped = b.dropped;
  out.message = std::to_string(out.games) + " games";
  if (b.dropped > 0)
    out.message += "; " + std::to_string(b.dropped) + " series found no slot free for both clubs and were left out";
  return out;
}

}  // namespace halvar::season
