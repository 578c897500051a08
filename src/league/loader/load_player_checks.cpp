// The second checks of each roster place at load: replay-only figures, pitching
// counts, real totals and their splits, situational figures, the availability
// window and inactive periods with the day's flags, usage ranges and platoon
// limits; and after the loop the park repair of some historical clubs.
#include <algorithm>
#include <string>
#include <utility>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/corrections/load_correction_data.h"
#include "league/loader/availability.h"
#include "league/loader/team_load_stages.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::league {

namespace {
namespace player = records::player;
namespace team = records::team;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace lr = records::league_rules;
using platform::Trim;
using records::PlayerRecord;
using records::TeamRecord;

// The loader's name for the byte the player layout calls the starter limit mark.
constexpr auto StarterUsageCode = player::StarterLimitMark;

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Lengths take no account of leap years, so February 29 counts as past the month's end. A number
// that is no month gives 31; the window steps below can pass 0 here when a period has no month.
int MonthLength(int month) {
  if (month == 2) return 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

// Clamps instead of letting the cast wrap: 300 is stored as 255, where a bare cast would leave 44,
// and -1 is stored as 0.
std::uint8_t ToStoredByte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// Four zeros are the empty form of a period. The later steps tell an empty place by its zero
// months and days, so a period is always emptied whole; k runs from 1 to 5.
void ClearPeriod(PlayerRecord& p, std::size_t k) {
  p.Set(player::InactiveStartMonth, k, 0);
  p.Set(player::InactiveStartDay, k, 0);
  p.Set(player::InactiveStopMonth, k, 0);
  p.Set(player::InactiveStopDay, k, 0);
}

// The caller runs this when the second batting set shows no games. Without games these counts can
// only be leftovers. The replay counters are not touched here; the implausibility test below still
// looks at them.
void ClearReplayOnlyFigures(PlayerRecord& p) {
  for (std::size_t m = 1; m <= 6; ++m) {
    p.Set(player::MonthlyAtBats, m, 0);
    p.Set(player::MonthlyHits, m, 0);
    p.Set(player::MonthlyHomeRuns, m, 0);
  }
  p.Set(player::RispAtBats, 0);
  p.Set(player::RispHits, 0);
  p.Set(player::RispHomeRuns, 0);
  for (std::size_t i = 1; i <= 3; ++i) {
    p.Set(player::Risp2OutLine, i, 0);
    p.Set(player::BasesLoadedLine, i, 0);
  }
  for (records::BattingLineView line : {p.PinchHitting(), p.ClutchBatting()}) {
    for (auto f : {bl::AtBats, bl::Hits, bl::Walks, bl::Strikeouts, bl::RunsBattedIn}) line.Set(f, 0);
    for (auto f : {bl::Doubles, bl::Triples, bl::HomeRuns}) line.Set(f, 0);
  }
}

// A zero total becomes the sum of its two splits (held within a byte).
void TotalsFromSplits(records::BattingLineView total, records::ConstBattingLineView left,
                      records::ConstBattingLineView right) {
  // Only a zero total is filled: splits of 3 and 4 give 7. A non-zero total is kept even where its
  // splits disagree, and is then the base from which SplitsFromTotals works.
  for (auto f : {bl::SacrificeFlies, bl::SacrificeHits, bl::HitByPitch}) {
    if (total.Get(f) == 0) total.Set(f, ToStoredByte(left.Get(f) + right.Get(f)));
  }
}

// Splits that disagree with a non-zero total are estimated from it.
void SplitsFromTotals(records::ConstBattingLineView total, records::BattingLineView left,
                      records::BattingLineView right, double rate) {
  for (auto f : {bl::SacrificeFlies, bl::SacrificeHits, bl::HitByPitch}) {
    const int t = total.Get(f);
    // A zero total gives nothing to estimate from, and splits that already add up are kept as
    // recorded.
    if (t == 0 || left.Get(f) + right.Get(f) == t) continue;
    // The left share is rounded to the nearest whole number and the right side takes the
    // remainder, so the two add up to the total again. With a total of 10 and a rate of 0.31, 3.1
    // + 0.5 is cut to 3 on the left and 7 go to the right; a total of 1 goes wholly to the right.
    const int l = static_cast<int>(platform::Int(t * rate + 0.5));
    left.Set(f, ToStoredByte(l));
    right.Set(f, ToStoredByte(t - l));
  }
}

// One failed test is enough to condemn the whole group. Hits in a situation cannot exceed all hits
// of sets 2 and 5, nor the at-bats of that same situation: 41 hits with runners in scoring
// position against 40 hits in all fails. The limit of 150 applies even when the hit total is
// higher. In the two indexed lines, entry 1 holds at-bats and entry 2 hits.
bool SituationalFiguresImplausible(const PlayerRecord& p) {
  const int hits = p.Batting(2).Get(bl::Hits) + p.Batting(5).Get(bl::Hits);
  const int atBats = p.Batting(2).Get(bl::AtBats) + p.Batting(5).Get(bl::AtBats);
  const int rispHits = p.Get(player::RispHits);
  const int twoOutHits = p.Get(player::Risp2OutLine, 2);
  const int loadedHits = p.Get(player::BasesLoadedLine, 2);
  const int counter = p.Get(player::ReplayCounters, 0);
  return rispHits > hits || rispHits > 150 || twoOutHits > hits || twoOutHits > 150 || loadedHits > hits ||
         loadedHits > 150 || rispHits > p.Get(player::RispAtBats) || twoOutHits > p.Get(player::Risp2OutLine, 1) ||
         loadedHits > p.Get(player::BasesLoadedLine, 1) || counter > 250 || (atBats == 0 && counter > 20);
}

// Clears the counters at 0 and 1 together with the lines, because the test above reads counter 0:
// left standing, an excessive value would condemn the figures again at the next check.
void ClearSituationalFigures(PlayerRecord& p) {
  p.Set(player::RispAtBats, 0);
  p.Set(player::RispHits, 0);
  p.Set(player::RispHomeRuns, 0);
  for (std::size_t i = 1; i <= 3; ++i) {
    p.Set(player::Risp2OutLine, i, 0);
    p.Set(player::BasesLoadedLine, i, 0);
  }
  p.Set(player::ReplayCounters, 0, 0);
  p.Set(player::ReplayCounters, 1, 0);
}

// Period 1 starting in January: the window starts the day after it ends.
void StartWindowAfterOpeningPeriod(PlayerRecord& p) {
  if (p.Get(player::InactiveStartMonth, 1) != 1) return;
  int month = p.Get(player::InactiveStopMonth, 1);
  int day = p.Get(player::InactiveStopDay, 1) + 1;
  // The stop date has been read by now. Emptying the period leaves its effect in the window alone,
  // so it is not applied a second time.
  ClearPeriod(p, 1);
  // Carries the day into the next month: a period to April 30 gives April 31, past the 30 days, so
  // the window opens on May 1. A stop on February 28 gives March 1 in the same way.
  if (day > MonthLength(month)) {
    ++month;
    day = 1;
  }
  // A period to December 31 leaves no day after it: the window starts on the
  // last day, rather than running round to January 1 (the whole season).
  if (month == 13) {
    month = 12;
    day = 31;
  }
  p.Set(player::AvailableFromMonth, ToStoredByte(month));
  p.Set(player::AvailableFromDay, ToStoredByte(day));
}

// Periods to the season's end move the window's end; broken periods are dropped.
void EndWindowBeforeClosingPeriods(PlayerRecord& p) {
  // Runs from period 5 down to 1, so when several periods reach December 31 the lowest-numbered
  // one is written last and sets the window's end.
  for (std::size_t k = 5; k >= 1; --k) {
    const int startMonth = p.Get(player::InactiveStartMonth, k);
    const int startDay = p.Get(player::InactiveStartDay, k);
    if (p.Get(player::InactiveStopMonth, k) == 12 && p.Get(player::InactiveStopDay, k) == 31) {
      int month = startMonth;
      int day = p.Get(player::AvailableToDay);
      // The window closes the day before the period starts: a start on August 15 gives August 14.
      // Without a start day the window's present end day is kept.
      if (startDay > 0) day = startDay - 1;
      // A start on the first of a month steps back into the month before: June 1 gives day 0,
      // which becomes May 31. For January the month falls to 0, which the next test catches.
      if (day == 0) {
        --month;
        day = MonthLength(month);
      }
      if (month < 1 && startMonth >= 1) {
        // A period from January 1 leaves no day before it: the window ends on
        // the first day, rather than running round to December 31.
        month = 1;
        day = 1;
      }
      p.Set(player::AvailableToMonth, ToStoredByte(month));
      p.Set(player::AvailableToDay, ToStoredByte(day));
      ClearPeriod(p, k);
    }
    if (p.Get(player::InactiveStopMonth, k) > 0 && p.Get(player::InactiveStartMonth, k) == 0) ClearPeriod(p, k);
    // A day of 0 or above 31 makes a period unusable. Empty periods also match, as do those just
    // folded into the window; clearing them again changes nothing.
    if (p.Get(player::InactiveStopDay, k) > 31 || p.Get(player::InactiveStartDay, k) > 31 ||
        p.Get(player::InactiveStartDay, k) == 0 || p.Get(player::InactiveStopDay, k) == 0)
      ClearPeriod(p, k);
  }
}

// Whether the player may not play on the league date by his window and periods.
bool UnavailableByDates(PlayerRecord& p, const records::LeagueRulesRecord& rules, const GameDay& today) {
  // While transactions are in progress only the window is consulted and the periods are left as
  // stored. Otherwise the call may write to the player: an open period gets its stop date in the
  // record itself before the date is tested.
  const int month = today.month;
  const int day = today.day;
  if (TeamLoader().TransactionsInProgress) return UnavailableOnDate(p, month, day, {.window = true});
  // A period with a start and no stop runs to the year's end.
  for (std::size_t k = 1; k <= 5; ++k) {
    if (p.Get(player::InactiveStartMonth, k) > 0 && p.Get(player::InactiveStartDay, k) > 0 &&
        (p.Get(player::InactiveStopMonth, k) == 0 || p.Get(player::InactiveStopDay, k) == 0)) {
      p.Set(player::InactiveStopMonth, k, 12);
      p.Set(player::InactiveStopDay, k, 31);
    }
  }
  // The periods count only while the league rule against additional transaction dates is 0; the
  // window counts either way.
  return UnavailableOnDate(p, month, day,
                           {.window = true, .periods = rules.Get(lr::DontUseAdditionalTransactionDates) == 0});
}

// Sets two flags for the place: out of the game, which the player's own inactive mark is enough to
// raise, and unavailable today, which needs a reason of date or injury. The caller must pass a
// slot below kExtraSlots.
void SetDayFlags(PlayerRecord& p, int slot, int place, const GameDay& today) {
  TeamLoaderState& s = TeamLoader();
  const bool exhibitionInProgress = League().teams.GameType == league::GameKind::Exhibition && Game().GameInProgress;
  std::int32_t& outOfGame = s.OutOfGame[At(slot)][At(place)];
  std::int32_t& unavailableToday = s.UnavailableToday[At(slot)][At(place)];
  outOfGame = p.Get(player::Inactive) == 1 ? 1 : 0;
  if (exhibitionInProgress) outOfGame = 0;
  unavailableToday = 0;

  const records::LeagueRulesRecord& rules = League().rules.LeagueRules;
  // The rule is tested first, so in a league without transaction dates UnavailableByDates is not
  // called and open periods keep their missing stop.
  bool unavailable = rules.Get(lr::UseTransactionDates) == 1 && UnavailableByDates(p, rules, today);
  // The injury counts at load only for a game's date.
  if (Game().GameInProgress &&
      UnavailableOnDate(p, today.month, today.day, {.injury = true}))
    unavailable = true;
  if (unavailable) {
    outOfGame = 1;
    unavailableToday = 1;
  }
  // Comes last so that an exhibition in progress overrides the inactive mark, the dates and the
  // injury alike.
  if (exhibitionInProgress) {
    outOfGame = 0;
    unavailableToday = 0;
  }
}

// The months are put right first, because the day limits below are looked up by month. Each end is
// repaired on its own, so a bad start month does not disturb a good end. June 31 becomes June 30,
// and February 29 becomes February 28.
void RepairWindowRanges(PlayerRecord& p) {
  const int fromMonth = p.Get(player::AvailableFromMonth);
  if (fromMonth < 1 || fromMonth > 12) {
    p.Set(player::AvailableFromMonth, 1);
    p.Set(player::AvailableFromDay, 1);
  }
  const int toMonth = p.Get(player::AvailableToMonth);
  if (toMonth < 1 || toMonth > 12) {
    p.Set(player::AvailableToMonth, 12);
    p.Set(player::AvailableToDay, 31);
  }
  if (p.Get(player::AvailableFromDay) == 0) p.Set(player::AvailableFromDay, 1);
  if (p.Get(player::AvailableToDay) == 0) p.Set(player::AvailableToDay, 1);
  const int toLength = MonthLength(p.Get(player::AvailableToMonth));
  if (p.Get(player::AvailableToDay) > toLength) p.Set(player::AvailableToDay, toLength);
  const int fromLength = MonthLength(p.Get(player::AvailableFromMonth));
  if (p.Get(player::AvailableFromDay) > fromLength) p.Set(player::AvailableFromDay, fromLength);
  // Only October and December are widened from the 30th to the 31st; a 30 in another month of 31
  // days stands.
  for (int month : {12, 10}) {
    if (p.Get(player::AvailableToDay) == 30 && p.Get(player::AvailableToMonth) == month) p.Set(player::AvailableToDay, 31);
    if (p.Get(player::AvailableFromDay) == 30 && p.Get(player::AvailableFromMonth) == month)
      p.Set(player::AvailableFromDay, 31);
  }
}

void SetPlatoonLimits(PlayerRecord& p) {
  const int left = p.Get(player::LimitVsLeftHitters);
  const int right = p.Get(player::LimitVsRightHitters);
  // With the marker at 11 and both limits at 0 or 1, the stored choice is kept and nothing is
  // derived. Otherwise both start from 0 and the marker is set before the early returns, so a
  // pitcher who does not qualify is not worked out again either.
  if (p.Get(player::PlatoonLimitsMarker) == 11 && left <= 1 && right <= 1) return;
  p.Set(player::PlatoonLimitsMarker, 11);
  p.Set(player::LimitVsLeftHitters, 0);
  p.Set(player::LimitVsRightHitters, 0);
  records::ConstPitchingLineView real = p.Pitching(1);
  const int games = real.Get(pl::Games);
  // Only pure relievers with at least 10 games go on, which also keeps the division below from
  // meeting zero games.
  if (games < 10 || real.Get(pl::GamesStarted) != 0) return;
  // Outs by game by three are innings per game: 180 outs in 60 games make 1.0 and pass, while 210
  // outs make about 1.17 and end here.
  if (static_cast<double>(real.Get(pl::OutsPitched)) / games / 3 >= 1.1) return;
  const int vsLeft = p.PitchingAllowed(1).Get(bl::AtBats) + p.PitchingAllowed(1).Get(bl::Walks);
  const int vsRight = p.PitchingAllowed(4).Get(bl::AtBats) + p.PitchingAllowed(4).Get(bl::Walks);
  // The added 1 keeps the division valid when no batters are recorded. A right-hander with 40
  // against left and 110 against right has 40/151, about 0.26, below 0.3, and is limited against
  // left-handed hitters. A left-hander with 60 and 80 has 60/141, about 0.43, above 0.4, and is
  // limited against right-handed hitters.
  const double share = static_cast<double>(vsLeft) / (vsLeft + vsRight + 1);
  const std::string throws = p.Get(player::Throws);
  if (share < 0.3 && throws == "R") p.Set(player::LimitVsLeftHitters, 1);
  if (share > 0.4 && throws == "L") p.Set(player::LimitVsRightHitters, 1);
}

}  // namespace

void PlayerRecordChecks(const LoadTarget& target, int place) {
  TeamLoaderState& s = TeamLoader();
  const GameDay& today = target.today;
  const int slot = target.slot;
  const TeamRecord& club = League().teams.TeamTable[At(target.club)];
  PlayerRecord& p = s.GamePlayers[At(slot)][At(place)];

  if (p.BattingExtra(2).Get(be::Games) == 0) ClearReplayOnlyFigures(p);

  records::PitchingLineView real = p.Pitching(1);
  // The saves are taken as right and the opportunities raised to them: 12 saves in 9 opportunities
  // become 12 in 12.
  if (real.Get(pl::Saves) > real.Get(pl::SaveOpportunities)) real.Set(pl::SaveOpportunities, real.Get(pl::Saves));

  // Must come before SplitsFromTotals: a total missing here is first built from its splits, which
  // then agree with it and are not replaced by an estimate.
  TotalsFromSplits(p.RealBattingTotals(), p.Batting(1), p.Batting(4));
  TotalsFromSplits(p.RealPitchingTotals(), p.PitchingAllowed(1), p.PitchingAllowed(4));

  for (int set : {1, 2}) {
    records::PitchingLineView line = p.Pitching(set);
    // Here the games are taken as right and the starts cut down to them, in both the real and the
    // replay line.
    if (line.Get(pl::GamesStarted) > line.Get(pl::Games)) line.Set(pl::GamesStarted, line.Get(pl::Games));
  }

  if (p.Pitching(2).Get(pl::Games) == 0) {
    p.PitchingAllowed(2).Set(bl::IntentionalWalks, 0);
    p.PitchingAllowed(5).Set(bl::IntentionalWalks, 0);
  }

  // Matches on the trimmed surname alone, whatever the first name or year. The loop does not stop
  // at a match, so later entries are compared with the corrected name.
  for (const auto& fix : kSurnameFixes) {
    if (Trim(p.Get(player::LastName)) == fix.lastName) {
      p.Set(player::LastName, fix.corrected);
      p.Set(player::ShortName, fix.corrected);
    }
  }

  if (SituationalFiguresImplausible(p)) ClearSituationalFigures(p);

  // Blank hands are filled before they are used: the split rates just below and the platoon limits
  // further down both choose by them.
  if (Trim(p.Get(player::Bats)).empty()) p.Set(player::Bats, "R");
  if (Trim(p.Get(player::Throws)).empty()) p.Set(player::Throws, "R");

  const std::string bats = p.Get(player::Bats);
  // The left share depends on the hand: 0.24 for a left-handed batter, 0.31 for a right-handed
  // one, and 0.29 for any other entry.
  SplitsFromTotals(p.RealBattingTotals(), p.Batting(1), p.Batting(4),
                   bats == "L" ? 0.24 : bats == "R" ? 0.31 : 0.29);
  SplitsFromTotals(p.RealPitchingTotals(), p.PitchingAllowed(1), p.PitchingAllowed(4),
                   p.Get(player::Throws) == "L" ? 0.24 : 0.31);

  // The extra record's copy of the original status (replaced when the extra records are read).
  if (slot >= 0 && slot < kExtraSlots) {
    // Read through the const table: a place only read stays known as blank to
    // the extra records' stage.
    auto& extras = s.GamePlayers2[At(slot)];
    namespace px = records::player_extra;
    if (club.Get(team::Wins) == 0 && club.Get(team::Losses) == 0)
      extras[At(place)].Set(px::OriginalActiveStatus, p.Get(player::OriginalActiveStatus));
    // A place a clear left waiting holds zero bytes: it is not zeroed only to be read.
    const int copied =
        extras.KnownZero(At(place)) ? 0 : std::as_const(extras)[At(place)].Get(px::OriginalActiveStatus);
    // A stored 0 or 99 is left as it stands; any other value is refreshed from the player's
    // record.
    if (copied != 0 && copied != 99) extras[At(place)].Set(px::OriginalActiveStatus, p.Get(player::OriginalActiveStatus));
  }

  // While statistics transactions are in progress the window, periods, day flags, usage codes and
  // platoon limits all keep what they held.
  if (!s.StatsTransactionsInProgress) {
    const int fromMonth = p.Get(player::AvailableFromMonth);
    if (fromMonth < 1 || fromMonth > 12) {
      p.Set(player::AvailableFromMonth, 1);
      p.Set(player::AvailableFromDay, 1);
      p.Set(player::AvailableToMonth, 12);
      p.Set(player::AvailableToDay, 31);
    }
    // The opening period goes first and is emptied, so one running from January 1 to December 31
    // moves only the window's start, to December 31, and is no longer there for the closing step.
    StartWindowAfterOpeningPeriod(p);
    EndWindowBeforeClosingPeriods(p);
    if (p.Get(player::InactivePeriodsMarker) != 99) {
      for (std::size_t k = 1; k <= 5; ++k) ClearPeriod(p, k);
      p.Set(player::InactivePeriodsMarker, 99);
    }
    if (p.Get(player::AvailableFromMonth) == 1 && p.Get(player::Year) == 1961 && p.Get(player::AvailableFromDay) == 31)
      p.Set(player::AvailableFromDay, 1);
    if (slot >= 0 && slot < kExtraSlots) SetDayFlags(p, slot, place, today);
    RepairWindowRanges(p);

    const int usage = p.Get(StarterUsageCode);
    if (usage != 6 && usage != 7 && usage != 8) p.Set(StarterUsageCode, 0);
    for (std::size_t i = 1; i <= 4; ++i) {
      if (p.Get(player::StarterDontPitchPast, i) > 9) p.Set(player::StarterDontPitchPast, i, 0);
    }
    SetPlatoonLimits(p);
  }

  // Runs after the surname corrections, so it compares corrected names, and runs even during
  // statistics transactions. An arm rating other than 0 is not overwritten.
  for (const auto& fix : kCatcherArmFixes) {
    if (Trim(p.Get(player::LastName)) == fix.lastName && p.Get(player::Year) == 1950 && p.Get(player::CatcherArm) == 0)
      p.Set(player::CatcherArm, 5);
  }
}

void RepairHistoricalClubPark(const LoadTarget& target) {
  TeamLoaderState& s = TeamLoader();
  const int n = target.club;
  TeamRecord& club = League().teams.TeamTable[At(n)];
  records::ManagerRecord& manager = League().teams.ManagerTable[At(n)];
  namespace mr = records::manager;
  const int year = club.Get(team::Year);
  // The marker 55 makes this a one-time repair. It matters because the new number is written over
  // the old one; clubs numbered 40 or below and years outside 1901 to 1971 leave without being
  // marked.
  if (manager.Get(mr::ParkRepairMarker) == 55 || year < 1901 || year > 1971 || n <= 40) return;
  // Set before the park is looked at, so a club whose park needs no change is marked too and is
  // passed over from then on.
  manager.Set(mr::ParkRepairMarker, 55);
  const int park = club.Get(team::ParkNumber);
  int mapped = park;
  switch (park) {
    case 52: mapped = 998; break;
    case 53: mapped = 995; break;
    case 54: mapped = 996; break;
    case 55: mapped = 997; break;
    default: return;
  }
  club.Set(team::ParkNumber, mapped);
  auto& slot = s.GamePlayers[At(target.slot)];
  // The players carry their own copy of the park number, so the loaded roster is changed with the
  // club; otherwise the two would disagree. Every roster place of the slot is written, from 1 up.
  for (std::size_t k = 1; k <= kRosterPlaceCount; ++k) slot[k].Set(player::HomePark, mapped);
}

}  // namespace halvar::league
