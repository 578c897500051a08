// How long an injury keeps a player out, and its kind.
#include <algorithm>
#include <cmath>

#include "engine/core/injuries_internal.h"
#include "engine/results/common/era_rates.h"
#include "engine/core/play_values.h"
#include "engine/results/odd_plays/injuries.h"
#include "engine/results/odd_plays/injury_common.h"
#include "engine/results/odd_plays/odd_plays_common.h"
#include "league/files/era.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace odd_plays {

namespace lr = records::league_rules;
namespace pl = records::player;

// The universal rating wins before the player is even looked up, so it is returned for a missing
// player too; without it a missing player rates 0. A side outside the extra slots falls back to
// his own rating even under the alternate-reality rule.
int EffectiveDurability(int side, int player) {
  const int universal = Rules().Get(lr::UniversalDurability);
  if (universal != 0) return universal;
  const auto* p = step_detail::SidePlayer(side, player);
  if (p == nullptr) return 0;
  if (Rules().Get(lr::AlternateRealityRatings) == 1 && side >= 0 && side < league::kExtraSlots)
    return league::TeamLoader()
        .GamePlayers2[Z(side)][Z(player)]
        .AlternateReality()
        .Get(records::alternate_reality::Durability);
  return p->Get(pl::Durability);
}

// The season's length is the first league's: 2009's before the table's first year.
double SeasonGamesOf(const records::PlayerRecord& player) {
  const league::EraSeason season = RecordSeason(player, {.FirstYear = 1876, .OutsideYear = 2009, .LastLeague = 0});
  // A factor of zero or less counts as 1, so an unset factor leaves the season at its table
  // length.
  const double factor = league::League().teams.SeasonLengthFactor;
  return league::EraSeasonGames(season.Year, season.League) * (factor > 0 ? factor : 1.0);
}

}  // namespace odd_plays

namespace {

using namespace odd_plays;
namespace lr = records::league_rules;
namespace pl = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
using records::stat_set::kReal;

constexpr int kLongestInjury = 150;
constexpr int kPitcherGames = 3;       // from three real pitching games on he counts as a pitcher
constexpr double kPitcherDurabilityBonus = 0.75;
constexpr double kCatcherShare = 0.7;  // catchers heal sooner
constexpr int kCatcherGames = 10;
constexpr int kFullSeasonGames = 154;  // a player of more games is back within five days

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
double Round(double x) { return platform::RoundHalfEven(x); }

// The length of an injury scales with the first league's season of his year; a
// year before the era table's regular seasons reads as a modern one.
double LengthSeasonGames(const records::PlayerRecord& p) {
  constexpr int kFirstRegularYear = 1876, kModernYear = 2009;
  int year = p.Get(pl::Year);
  if (year < kFirstRegularYear) year = kModernYear;
  const double factor = league::League().teams.SeasonLengthFactor;
  return league::EraSeasonGames(year, 1) * (factor > 0 ? factor : 1.0);
}

bool Universal() { return Rules().Get(lr::UniversalDurability) != 0; }

// Steps 1 and 2: the games he would miss, scaled to the league's season.
double BaseLength(const records::PlayerRecord& p, int d, double seasonGames) {
  // For a 162-game season, a batter with 120 real games has a base of 42. Under alternate or
  // universal ratings durability 7 gives 3 * 162 / 10 = 48.6, and a pitcher of that durability
  // 2.25 * 162 / 10 = 36.45. A pitcher of durability 10 comes out below zero; the clamp near the
  // end of CheckPlayerInjury deals with what is still negative there.
  const int pitching = p.Pitching(kReal).Get(pt::Games);
  const int batting = p.BattingExtra(kReal).Get(be::Games);
  double base = 0;
  if (pitching < kPitcherGames) {
    base = seasonGames - batting;
    if (Rules().Get(lr::AlternateRealityRatings) == 1 || Universal()) base = (10 - d) * seasonGames / 10;
  } else {
    base = ((10 - d) - kPitcherDurabilityBonus) * seasonGames / 10;
  }
  // Shorter schedules shrink the absence: 81 games against a 162-game season give 81 / 163, about
  // 0.5. It never goes under a fifth nor lengthens the injury.
  const double scale = std::clamp(Rules().Get(lr::SeasonGames) / (seasonGames + 1), 0.2, 1.0);
  return base * scale;
}

// Step 3: one of three spreads of the length.
double Spread() {
  // For u from 0 to 1, one draw in five gives a share of 0.05 to 0.21, one gives 0.45 to 0.61, and
  // the other three 0.2 to 0.46.
  const int r = R(5);
  const double u = formulas::RandomValue();
  if (r == 1) return 0.05 + 0.16 * u;
  if (r == 2) return 0.45 + 0.16 * u;
  return 0.2 + 0.26 * u;
}

double PlateAppearancesPerGame(const records::PlayerRecord& p) {
  double appearances = 0;
  for (std::size_t k : {std::size_t{1}, std::size_t{4}}) {
    const auto line = p.Batting(k);
    appearances += line.Get(bl::AtBats) + line.Get(bl::Walks) + line.Get(bl::HitByPitch) +
                   line.Get(bl::SacrificeHits) + line.Get(bl::SacrificeFlies);
  }
  // The added game keeps a player without real games from dividing by zero; 600 appearances in 149
  // games make 4.0.
  return appearances / (p.BattingExtra(kReal).Get(be::Games) + 1);
}

// Step 7: late in the season injuries are shorter; a draw only when its test is reached.
double LateSeason(double days, int clubGames) {
  // The first test that holds decides, so the factors do not multiply. With 155 club games the
  // first one is certain, and 30 days become 6.
  if (R(20) + 130 < clubGames) return Round(days * 0.2);
  if (R(20) + 110 < clubGames) return Round(days * 0.5);
  if (R(20) + 90 < clubGames) return Round(days * 0.8);
  return days;
}

// Step 15: starters and relievers.
double PitcherLimits(double days, const records::PlayerRecord& p) {
  // The minimums come first and the workload limits after, so a limit can cut a length just
  // raised. With 77 games the 75 test holds for draws 1 and 2 and turns more than 5 days into 4 to
  // 6; otherwise the 65 test is sure to hold and turns more than 10 days into 8 to 13.
  const int games = p.Pitching(kReal).Get(pt::Games);
  if (p.Pitching(kReal).Get(pt::GamesStarted) > 4 && days < 6) days = R(3) + 5;
  if (games > 4 && days < 2) days = R(3) + 1;
  if (games >= 75 + R(5)) {
    if (days > 5) days = R(3) + 3;
  } else if (games >= 65 + R(5)) {
    if (days > 10) days = R(6) + 7;
  } else if (games >= 55 + R(5)) {
    if (days > 15) days = R(6) + 12;
  } else if (const int r = R(5); games >= 45 + r && days > 20) {
    days = R(6) + 18;
  }
  return days;
}

// Step 16: September's injuries end with the season's last weeks.
double SeptemberLimits(double days) {
  const league::GameDay& today = engine::TheGame().Today;
  if (today.month <= 8) return days;
  // The test and the new length are separate draws, so a length that is cut lands anywhere from 11
  // to 15.
  if (days > R(5) + 10) days = R(5) + 10;
  const int a = R(10), b = R(5);
  // From a day between the 11th and the 20th on, longer absences drop to 6 to 10 days.
  if (today.day >= a + 10 && days > b + 5) days = R(5) + 5;
  return days;
}

int ClubGames(int side) {
  const int team = step_detail::SideTeam(side);
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || Z(team) >= table.size()) return 0;
  return table[Z(team)].Get(records::team::Wins) + table[Z(team)].Get(records::team::Losses);
}

}  // namespace

// The adjustments run in a fixed order, each on the result of the one before, and moving one
// changes the outcome. A missing record returns early and leaves InjuryDays and the shared end
// date as they were.
void CheckPlayerInjury(int side, int player) {
  auto& g = G();
  auto* rec = step_detail::SidePlayer(side, player);
  if (rec == nullptr) return;
  const auto& p = *rec;
  const int d = EffectiveDurability(side, player);
  const int pitching = p.Pitching(kReal).Get(pt::Games);
  const int injuries = p.Get(pl::InjuryCount);

  // A base of 41.7 games and a spread of 0.3 give 13 days, then 14 after the tenth added below,
  // and 10 for a catcher.
  double days = Round(BaseLength(p, d, LengthSeasonGames(p)) * Spread());
  days = Round(days * 1.1);
  if (p.Fielding(2, kReal).Get(fl::Games) > kCatcherGames) days = Round(days * kCatcherShare);
  if (pitching <= kPitcherGames && !Universal()) {
    // Part-time batters heal sooner: four appearances a game or more divide by 1, two by 1.6, and
    // very few by at most 2.
    const double f = std::clamp((4 - PlateAppearancesPerGame(p)) * 0.3 + 1, 1.0, 2.0);
    days = Round(days / f);
  }
  if (!Universal()) days = LateSeason(days, ClubGames(side));
  // Lengths of 8 days or more are shifted by the difference of two draws: 14 days give q = 3 and a
  // change of -2 to 2.
  if (const int q = static_cast<int>(std::floor(days * 0.25)); q >= 2) {
    // One draw a statement: the order of two in one expression is the compiler's.
    const int up = R(q);
    days = days + up - R(q);
  }
  if (!Universal() && p.BattingExtra(kReal).Get(be::Games) > kFullSeasonGames && days > 5) days = 5;
  if (injuries > 2) {
    days = std::floor(days * 0.3 * formulas::RandomValue());
    if (days > 3) days = R(5);
  }
  // Three injuries make it one day half the time, four or more every time.
  if (injuries >= R(2) + 2) days = 1;
  // A month of 99 or more marks a rest day, and being hurt then lengthens the absence, though the
  // next line still holds a player with more than two injuries to one day.
  if (p.Get(pl::InjuredUntilMonth) > 98) days = Round(days * 1.2 + R(3));
  if (injuries > 2 && days > 0) days = 1;
  // Leaves zero days possible at this point only for durability 10.
  if (days == 0 && d <= 9) days = R(3);
  if (d == 10 && days > 1) days = 1;
  // Comes after the one-day cap for durability 10, so a pitcher with five or more real starts can
  // be raised again from it.
  if (!Universal()) days = PitcherLimits(days, p);
  days = SeptemberLimits(days);
  days = std::clamp(days, 0.0, static_cast<double>(kLongestInjury));
  const int longest = Rules().Get(lr::MaximumInjury);
  // A league maximum of 0 means no limit of its own, leaving the 150 days above.
  if (longest != 0 && longest < days) days = longest;
  g.InjuryDays = static_cast<int>(days);

  const league::GameDay& today = engine::TheGame().Today;
  int month = 0, day = 0;
  injury_detail::InjuryReturnDate(today.month, today.day, g.InjuryDays, month, day);
  if (side >= 0 && side < league::kExtraSlots)
    league::TeamLoader().GamePlayers2[Z(side)][Z(player)].Set(px::InjuryFlag, std::uint8_t{0});
  // RecordTheInjury reads the end date from here right after the call.
  SharedPlay().InjuryUntilMonth = month;
  SharedPlay().InjuryUntilDay = day;
}

void ClearInjuryFlag(int side, int player) {
  auto& g = G();
  // A code already set is kept. Otherwise it is 1 to 21, replaced one time in ten by 51 to 60, and
  // for long injuries by 80 to 101: never up to 21 days, always from 41 on.
  if (g.InjuryKindCode == 0) {
    g.InjuryKindCode = R(21);
    if (R(10) == 1) g.InjuryKindCode = R(10) + 50;
    if (g.InjuryDays > R(20) + 20) g.InjuryKindCode = R(22) + 79;
  }
  // An index out of range skips only the storing; the code drawn above stays in InjuryKindCode.
  if (side < 0 || side >= league::kExtraSlots || player < 0 || player >= league::kPlacesPerSlot) return;
  auto& extra = league::TeamLoader().GamePlayers2[Z(side)][Z(player)];
  extra.Set(px::InjuryFlag, std::uint8_t{0});
  extra.Set(px::InjuryStatus, static_cast<std::uint8_t>(std::clamp(g.InjuryKindCode, 0, 255)));
}

}  // namespace halvar::engine
