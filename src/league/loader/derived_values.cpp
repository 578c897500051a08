// Load-time repairs and derived values: roster date, real-set totals, usage
// targets and types, saved-lineup entries.
#include "league/loader/derived_values.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

#include "formulas/random.h"
#include "league/files/era.h"
#include "league/ratings/usage_preferences.h"
#include "league/files/league_state.h"
#include "league/loader/load_pitch_counts.h"
#include "league/corrections/split_estimates.h"
#include "league/loader/team_load_stages.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/era_record.h"
#include "records/manager_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::league {

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace sg = records::schedule_game;
namespace team = records::team;
namespace manager = records::manager;
using records::PlayerRecord;

// Saved lineups are numbered from 1 to 10, so arrays indexed by lineup carry one element more and
// leave element 0 unused.
constexpr int kSavedLineups = 10;
// Also sizes the second dimension of the marks in `CleanSavedLineupEntries`, so a value has to be
// tested against it before it is used as an index.
constexpr int kMaxLineupValue = 10;

// Gives null for a slot or place out of range, which the loops below take as their signal to stop.
// Otherwise the pointer leads into the loader's own table, so whatever is set through it changes
// the loaded player.
PlayerRecord* SlotPlace(int slot, int index) {
  if (slot < 0 || slot >= kPlayerSlots || index < 0 || index >= kPlacesPerSlot) return nullptr;
  return &TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
}

// Sums of counts kept in 16-bit fields stay within the field.
std::int16_t ToCount(long long v) {
  // Too large a sum is held at the limit instead of wrapping: 40000 is stored as 32767, not as
  // -25536.
  return static_cast<std::int16_t>(std::clamp<long long>(v, std::numeric_limits<std::int16_t>::min(),
                                                          std::numeric_limits<std::int16_t>::max()));
}

long long PlateAppearancesAgainst(records::ConstBattingLineView t) {
  return static_cast<long long>(t.Get(bl::AtBats)) + t.Get(bl::Walks) + t.Get(bl::HitByPitch) +
         t.Get(bl::SacrificeHits) + t.Get(bl::SacrificeFlies);
}

// Orders dates by month, then day: April 15 is 415 and May 1 is 501. The key has no year, so
// comparisons hold within one calendar year.
int DateKey(int month, int day) { return month * 100 + day; }

// The earliest (`latest` false) or latest date among `count` games of `table`
// in which club `n` plays; 0/0 when none. The first game wins a tie.
template <class Table>
void FindClubDate(const Table& table, int count, int n, bool latest, int& month, int& day) {
  month = 0;
  day = 0;
  bool found = false;
  // Games are counted from 1, and `count` may not run past the table. An empty table gives -1 here
  // and the loop does not start.
  const int last = std::min<int>(count, static_cast<int>(table.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    const auto& game = table[static_cast<std::size_t>(i)];
    if (game.Get(sg::VisitorTeam) != n && game.Get(sg::HomeTeam) != n) continue;
    const int m = game.Get(sg::Month);
    const int d = game.Get(sg::Day);
    const bool better = latest ? DateKey(m, d) > DateKey(month, day) : DateKey(m, d) < DateKey(month, day);
    // The first game has to be taken unconditionally: the date starts at 0/0, and no real date is
    // earlier than that. The strict comparisons above then keep the first of several games on one
    // date.
    if (!found || better) {
      month = m;
      day = d;
      found = true;
    }
  }
}

std::uint8_t DateByte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

// Expects a day that has already been moved on by one and compares it with the first day number
// the month lacks: 4/31 becomes 5/1, and 12/32 becomes 13/1. Only that exact day rolls over; any
// other date, 0/0 included, is left as it is.
void RollOverMonth(int& month, int& day) {
  int limit = 31;
  // February 29 turns into March 1 in leap years too.
  if (month == 2) limit = 29;
  else if (month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 || month == 12) limit = 32;
  if (day == limit) {
    day = 1;
    month += 1;
  }
}

void SetTeamRosterDate(int n) {
  if (n < 1 || n > team::kLeagueTeams) return;
  LeagueState& league = League();
  const records::TeamRecord& club = league.teams.TeamTable[static_cast<std::size_t>(n)];
  records::ManagerRecord& mgr = league.teams.ManagerTable[static_cast<std::size_t>(n)];
  const int decisions = club.Get(team::Wins) + club.Get(team::Losses);

  // Storing the year makes this block run once per season. On later loads the date stays as it is
  // until the club has a win or a loss.
  if (mgr.Get(manager::RosterDateYear) != club.Get(team::Year)) {
    mgr.Set(manager::RosterDateYear, club.Get(team::Year));
    // April 1 is what remains when the schedule holds no game for the club; a scheduled date found
    // below replaces it.
    if (decisions == 0) {
      mgr.Set(manager::RosterDateMonth, 4);
      mgr.Set(manager::RosterDateDay, 1);
    }
    int month = 0, day = 0;
    FindClubDate(league.schedule.ScheduleTable, league.schedule.ScheduleCount, n, false, month, day);
    // The date here is the game's own, not the day after, so for a real calendar date only
    // February 29 is changed.
    RollOverMonth(month, day);
    // Fails for the 0/0 of a club without scheduled games, which keeps the date it already has.
    if (month >= 1 && month <= 12 && day >= 1 && day <= 31) {
      mgr.Set(manager::RosterDateMonth, month);
      mgr.Set(manager::RosterDateDay, day);
    }
  }

  if (decisions > 0) {
    // Has to come before the fallback search below, which walks `ScoresTable`.
    LoadScoresForLoad();
    int month = 0, day = 0;
    // The shared reading has every club's latest score: a walk of all the
    // scores at every load cost more than the rest of the roster date.
    if (const std::optional<MonthDay> latest = SharedClubLatestGame(n)) {
      month = latest->month;
      day = latest->day;
    } else {
      FindClubDate(league.schedule.ScoresTable, league.schedule.ScoresCount, n, true, month, day);
    }
    // The step to the next day comes before the roll-over, which works on the day after: a latest
    // game on June 30 gives 6/31, then July 1.
    day += 1;
    RollOverMonth(month, day);
    mgr.Set(manager::RosterDateMonth, DateByte(month));
    mgr.Set(manager::RosterDateDay, DateByte(day));
    // The league rules hold a single roster date, so when several clubs are processed, the last
    // one with decisions determines it.
    league.rules.RosterMonth = mgr.Get(manager::RosterDateMonth);
    league.rules.RosterDay = mgr.Get(manager::RosterDateDay);
  }
}

void RecomputePlayerTotals(PlayerRecord& p) {
  if (p.Pitching(1).Get(pl::OutsPitched) < 10) return;
  // The order matters: the split lines are estimated first, their at bats are added into the
  // totals, and batters faced is then counted from those totals. With 240 and 310 at bats in the
  // two splits and 50 walks as the only other appearances, batters faced becomes 600.
  EstimatePlayerSplits(p);
  records::BattingLineView totals = p.RealPitchingTotals();
  totals.Set(bl::AtBats, ToCount(static_cast<long long>(p.PitchingAllowed(1).Get(bl::AtBats)) +
                                 p.PitchingAllowed(4).Get(bl::AtBats)));
  p.Pitching(1).Set(pl::BattersFaced, ToCount(PlateAppearancesAgainst(totals)));
}

void RepairRealStatTotals(int club, int slot) {
  for (int i = 1; i <= kRosterPlaceCount; ++i) {
    PlayerRecord* p = SlotPlace(slot, i);
    if (!p) return;
    const int outs = p->Pitching(1).Get(pl::OutsPitched);
    // The club test guards only this re-derivation. The cap on batters faced and the estimate of
    // runs below apply to whoever occupies the place.
    if (p->Get(player::TeamNumber) == club && outs >= 10) {
      const auto t = p->RealPitchingTotals();
      // Batters faced who neither hit safely, walked nor were hit, plus 10 as slack for short
      // lines.
      const double k = static_cast<double>(p->Pitching(1).Get(pl::BattersFaced)) - t.Get(bl::Hits) - t.Get(bl::Walks) -
                       t.Get(bl::HitByPitch) + 10;
      // Asks for at least 0.9 such batters per out. With 300 outs the bound is 270; 350 faced less
      // 90 hits, 40 walks and 5 hit batters, plus 10, gives 225, so the line is re-derived.
      if (k < outs / 3.0 * 2.7) RecomputePlayerTotals(*p);
    }
    // Read after the re-derivation, so that the cap uses the new totals.
    const long long faced = PlateAppearancesAgainst(p->RealPitchingTotals());
    // An excess of up to 5 percent is tolerated: against 600 possible batters, 620 stays and 640
    // is cut to 600.
    if (p->Pitching(1).Get(pl::BattersFaced) > 1.05 * static_cast<double>(faced))
      p->Pitching(1).Set(pl::BattersFaced, ToCount(faced));

    const int hits = p->RealBattingTotals().Get(bl::Hits);
    if (p->BattingExtra(1).Get(be::Runs) == 0 && hits >= 30) {
      // A draw of 0.5 gives a factor of 0.45, so 100 hits yield 45 runs. The stored runs are then
      // no longer zero, and another pass over the same record draws nothing new.
      const double runs = platform::RoundHalfEven((0.4 + 0.1 * formulas::RandomValue()) * hits);
      p->BattingExtra(1).Set(be::Runs, std::min(runs, 255.0));
    }
  }
}

int PitcherTypeFor(const PlayerRecord& p, double eraHits, double eraDoubles, double eraHomeRuns) {
  const auto t = p.RealPitchingTotals();
  const int atBats = t.Get(bl::AtBats);
  // A league without extra-base rates gives nothing to compare with.
  if (atBats < 30 || eraHits <= 0 || eraDoubles + eraHomeRuns <= 0) return 100;
  // The added 1 keeps a pitcher without hits from dividing by zero. Triples are left out here and
  // in the league's share alike.
  const double share = (static_cast<double>(t.Get(bl::Doubles)) + t.Get(bl::HomeRuns)) / (t.Get(bl::Hits) + 1.0);
  // For example, 50 doubles and homers on 199 hits make 0.25. Against a league with 80 on 270
  // hits, about 0.296, q is 0.84 and the code 104.
  const double q = share / ((eraDoubles + eraHomeRuns) / eraHits);
  int code = 100;
  // Each side is tested from the extreme inward, because the first match decides. From 0.95 to
  // 1.05 the code stays 100.
  if (q > 1.5) code = 108;
  else if (q > 1.35) code = 107;
  else if (q > 1.2) code = 106;
  else if (q > 1.05) code = 105;
  else if (q < 0.5) code = 101;
  else if (q < 0.65) code = 102;
  else if (q < 0.8) code = 103;
  else if (q < 0.95) code = 104;
  // Fewer than 150 at bats do not support the lowest code, so it is moved one step toward the
  // middle.
  if (code == 101 && atBats < 150) code = 102;
  return code;
}

int BatterTypeFor(const PlayerRecord& p, double eraHits, double eraHomeRuns) {
  const auto t = p.RealBattingTotals();
  if (t.Get(bl::AtBats) < 30 || eraHits <= 0 || eraHomeRuns <= 0) return 100;
  // Home runs per hit against the league's: 25 on 149 hits is 0.167, against 30 on 270 a ratio of
  // 1.5, hence 104. Ratios from 0.85 to 1.15 give 100.
  const double q = (t.Get(bl::HomeRuns) / (t.Get(bl::Hits) + 1.0)) / (eraHomeRuns / eraHits);
  if (q > 1.4) return 104;
  if (q > 1.15) return 103;
  if (q < 0.6) return 101;
  if (q < 0.85) return 102;
  return 100;
}

void SetPlayerTargetsAndTypes(int club, int slot, int place) {
  PlayerRecord* p = SlotPlace(slot, place);
  if (!p) return;
  SetDefaultPlayerUsagePreferences(club, slot, place);  // first

  const auto pitching = p->Pitching(1);
  const auto batting = p->RealBattingTotals();
  const int outs = pitching.Get(pl::OutsPitched);
  const int pitchingGames = pitching.Get(pl::Games);
  const int battingGames = p->BattingExtra(1).Get(be::Games);
  const int atBats = batting.Get(bl::AtBats);
  p->Set(player::AtBatsTarget, atBats);
  // Whole innings only: 200 outs give 66.
  p->Set(player::InningsTarget, ToCount(outs / 3));
  p->Set(player::GamesTarget, pitchingGames);
  p->Set(player::GamesStartedTarget, pitching.Get(pl::GamesStarted));

  // Any one of the four measures is enough; 150 outs are 50 innings.
  const bool regular = battingGames >= 120 || atBats + batting.Get(bl::Walks) >= 400 || pitchingGames >= 50 || outs >= 150;
  p->Set(player::AlwaysActiveIfAvailable, regular ? 1 : 0);
  // The second condition catches a non-pitcher the first lets through, such as one with 40 games
  // but 25 at bats. Five or more pitching games rule the flag out.
  const bool emergency = (pitchingGames < 5 && (battingGames < 10 || atBats < 20)) || (pitchingGames == 0 && atBats < 30);
  p->Set(player::OnlyInEmergency, emergency ? 1 : 0);

  int year = p->Get(player::Year);
  int league = p->Get(player::League);
  // Typed against the league-1 norms of 2000 outside the two leagues and the
  // seasons the table holds up to 2050.
  if (year <= 0 || year > 2050 || league <= 0 || league > 2 || !IsEraSeason(year, league)) {
    // Only the local copies change; the record keeps its own year and league.
    year = 2000;
    league = 1;
  }
  const records::EraRecord& era = League().era.At(year, league);
  const double hits = era.Get(records::era::Hits);
  const double doubles = era.Get(records::era::Doubles);
  const double homeRuns = era.Get(records::era::HomeRuns);
  p->Set(player::PitcherType, PitcherTypeFor(*p, hits, doubles, homeRuns));
  p->Set(player::BatterType, BatterTypeFor(*p, hits, homeRuns));
}

void CleanSavedLineupEntries(int club, int slot) {
  const auto clear = [](PlayerRecord& p, std::size_t j) {
    p.Set(player::SavedLineupSpot, j, 0);
    p.Set(player::SavedLineupPosition, j, 0);
  };
  for (int i = 1; i <= kRosterPlaceCount; ++i) {
    PlayerRecord* p = SlotPlace(slot, i);
    if (!p) return;
    if (p->Get(player::TeamNumber) == club) continue;
    for (std::size_t j = 1; j <= kSavedLineups; ++j) clear(*p, j);
  }

  using Marks = std::array<std::array<bool, kMaxLineupValue + 1>, kSavedLineups + 1>;
  // Indexed by lineup, then by value; true means that an earlier club player holds that spot or
  // position.
  Marks spots{};
  Marks positions{};
  for (int i = 1; i <= kRosterPlaceCount; ++i) {
    PlayerRecord* p = SlotPlace(slot, i);
    if (!p) return;
    if (p->Get(player::TeamNumber) != club) continue;
    for (std::size_t j = 1; j <= kSavedLineups; ++j) {
      const int spot = p->Get(player::SavedLineupSpot, j);
      // A spot or position past 10 belongs to no lineup: the entry is stray.
      if (spot > kMaxLineupValue) clear(*p, j);
      else if (spot != 0) {
        // If places 3 and 8 both have spot 4 in lineup 2, place 3 keeps it and place 8 loses spot
        // and position together.
        if (spots[j][static_cast<std::size_t>(spot)]) clear(*p, j);
        else spots[j][static_cast<std::size_t>(spot)] = true;
      }
      // Read only after the spot check: an entry just cleared gives 0 here and so claims no
      // position.
      const int position = p->Get(player::SavedLineupPosition, j);
      if (position > kMaxLineupValue) clear(*p, j);
      else if (position != 0) {
        if (positions[j][static_cast<std::size_t>(position)]) clear(*p, j);
        else positions[j][static_cast<std::size_t>(position)] = true;
      }
    }
  }
}

}  // namespace halvar::league
