// Default usage preferences of one loaded player.
#include "league/ratings/usage_preferences.h"

#include <array>

#include "league/files/daily_status_state.h"
#include "league/ratings/default_manager_stat_lines.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"

namespace halvar::league {

namespace player = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace pos = records::position;

namespace {

// Every statistic taken with this index comes from the real season, so the preferences do not
// depend on other stat sets the player carries.
constexpr int kReal = records::stat_set::kReal;

// One of the four pinch-hit tables: three band bounds of the batting per
// inning, and the value by band (rows) and innings per game (columns < 1, < 2,
// < 3, < 4).
struct PullForPinchHitterTable {
  // Ascending, each an exclusive upper limit: a figure equal to a bound belongs to the next row,
  // and one at or above the last bound to row 3.
  std::array<double, 3> bounds;
  std::array<std::array<int, 4>, 4> values;
};

// Indexed by preference element less one, so the order of the rows is the order of elements 1 to
// 4.
constexpr std::array<PullForPinchHitterTable, 4> kPullForPinchHitterTables = {{
    {{0.02, 0.06, 0.12}, {{{2, 3, 4, 5}, {3, 5, 6, 7}, {6, 7, 8, 8}, {8, 9, 9, 10}}}},  // leading by 3+
    {{0.02, 0.06, 0.14}, {{{1, 1, 2, 3}, {1, 3, 5, 6}, {6, 7, 8, 9}, {7, 8, 9, 9}}}},   // leading by 1-2
    {{0.05, 0.08, 0.17}, {{{1, 2, 2, 3}, {1, 3, 5, 6}, {6, 7, 7, 8}, {6, 7, 8, 9}}}},   // tied
    {{0.04, 0.12, 0.22}, {{{1, 2, 2, 3}, {1, 3, 5, 5}, {4, 5, 6, 7}, {5, 6, 7, 7}}}},   // trailing
}};

// Example from the first table: 0.07 plate appearances per inning is not below 0.02 or 0.06 but is
// below 0.12, so row 2; 1.5 innings per game is column 1; the value is 7. Column 3 also takes
// anything from 3 innings up, and the caller asks only below 4.
int PullForPinchHitterFromTable(const PullForPinchHitterTable& table, double battingPerInning, double inningsPerGame) {
  std::size_t row = 3;
  for (std::size_t b = 0; b < table.bounds.size(); ++b) {
    if (battingPerInning < table.bounds[b]) {
      row = b;
      break;
    }
  }
  std::size_t column = inningsPerGame < 1 ? 0 : inningsPerGame < 2 ? 1 : inningsPerGame < 3 ? 2 : 3;
  return table.values[row][column];
}

// The default of each element from the complete-game rate alone.
int PullForPinchHitterDefault(int element, double c, double inningsPerGame) {
  switch (element) {
    case 1: {
      int v = c < 0.05 ? 8 : c < 0.2 ? 9 : 10;
      // Long outings count by themselves: a rate of 0.1 alone gives 9, but with 8.5 innings per
      // game it becomes 10.
      if (inningsPerGame > 8 || c > 0.25) v = 10;
      return v;
    }
    case 2: return c < 0.05 ? 8 : c < 0.25 ? 9 : 10;
    case 3: return c < 0.1 ? 7 : c < 0.25 ? 8 : c < 0.5 ? 9 : 10;
    // Serves element 4, the only other one the caller passes; it stops at 9, and the caller lifts
    // it to 10 for a rate above 0.8.
    default: return c < 0.1 ? 7 : c < 0.6 ? 8 : 9;
  }
}

// The reliever's first inning by save rate (rows) and innings per game
// (columns < 1.2, < 1.6, < 2, < 2.4); from 2.4 innings on the value stays.
int DontPitchUntilFromTable(int row, double inningsPerGame) {
  // The row must be 0 to 3, as it indexes the table unchecked. Row 1 with 1.3 innings per game
  // gives 7. The -1 returned from 2.4 innings on tells the caller to keep what it has.
  static constexpr std::array<std::array<int, 4>, 4> kTable = {{{9, 8, 7, 6}, {8, 7, 6, 5}, {7, 6, 5, 4}, {4, 3, 2, 1}}};
  const auto r = static_cast<std::size_t>(row);
  if (inningsPerGame < 1.2) return kTable[r][0];
  if (inningsPerGame < 1.6) return kTable[r][1];
  if (inningsPerGame < 2) return kTable[r][2];
  if (inningsPerGame < 2.4) return kTable[r][3];
  return -1;
}

}  // namespace

// The + 1 in the denominators also damps small samples: one complete game in one start gives 0.5,
// while 30 in 30 give about 0.97. The thresholds in the preference rules are compared with these
// damped rates, not with plain averages.
UsageFigures UsageFiguresOf(const records::PlayerRecord& p) {
  UsageFigures u;
  const auto realBatting = p.RealBattingTotals();
  const double ab = realBatting.Get(bl::AtBats);
  const double bb = realBatting.Get(bl::Walks);
  const double battingGames = p.BattingExtra(kReal).Get(bx::Games);
  const auto pitching = p.Pitching(kReal);
  const double g = pitching.Get(pl::Games);
  const double innings = pitching.Get(pl::OutsPitched) / 3.0;

  u.PlateAppearancesPerGame = (ab + bb) / (battingGames + 1);
  u.InningsPerGame = innings / (g + 1);
  u.CompleteGameRate = pitching.Get(pl::CompleteGames) / (pitching.Get(pl::GamesStarted) + 1.0);
  u.SaveRate = pitching.Get(pl::Saves) / (g + 1);
  u.EarnedRunRate9 = pitching.Get(pl::EarnedRuns) * 9.0 / (innings + 1);
  u.BattingPerInning = (ab + bb) / (innings + 1);
  const double left = p.PitchingAllowed(1).Get(bl::AtBats) + p.PitchingAllowed(1).Get(bl::Walks);
  const double right = p.PitchingAllowed(4).Get(bl::AtBats) + p.PitchingAllowed(4).Get(bl::Walks);
  u.LeftHandedShare = left / (left + right + 1);

  int best = pos::kPitcher;
  // The search starts from pitcher and moves only on a strictly larger count, so a man with no
  // fielding games at all stays at pitcher.
  for (int k = pos::kCatcher; k <= pos::kRightField; ++k)
    if (p.Fielding(k, kReal).Get(fl::Games) > p.Fielding(best, kReal).Get(fl::Games)) best = k;
  u.PrimaryPosition = best;
  return u;
}

// Works as a list of rules in order: neutral values are written first, then later rules overwrite
// earlier ones. Moving a block can therefore change the result even where it reads no value set by
// another.
void SetDefaultPlayerUsagePreferences(int club, int slot, int place) {
  auto& t = TeamLoader();
  // The bounds must be checked before the player is looked up, since both numbers index the table
  // directly.
  if (slot < 0 || slot >= kPlayerSlots || place < 0 || place >= kPlacesPerSlot) return;
  records::PlayerRecord& p = t.GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  if (p.Get(player::TeamNumber) != club) return;

  const UsageFigures u = UsageFiguresOf(p);
  const auto set = [&p](auto field, int value) { p.Set(field, static_cast<std::uint8_t>(value)); };

  const auto realBatting = p.RealBattingTotals();
  const int atBats = realBatting.Get(bl::AtBats);
  const int homeRuns = realBatting.Get(bl::HomeRuns);
  const int plateAppearances = atBats + realBatting.Get(bl::Walks);
  const int battingGames = p.BattingExtra(kReal).Get(bx::Games);
  const int stolenBases = p.BattingExtra(kReal).Get(bx::StolenBases);
  const auto pitching = p.Pitching(kReal);
  const int games = pitching.Get(pl::Games);
  const int starts = pitching.Get(pl::GamesStarted);
  const int completeGames = pitching.Get(pl::CompleteGames);
  const int saves = pitching.Get(pl::Saves);
  const int outs = pitching.Get(pl::OutsPitched);
  const int year = p.Get(player::Year);
  const std::string throws = p.Get(player::Throws);
  const double q = u.PlateAppearancesPerGame;

  // Starter pull and opener.
  int pullStarter = 7;
  // The tests rise, so the last that holds wins: 21 complete games in 24 starts give 21 / 25 =
  // 0.84 and so 9. A man without starts gets 0 near the end instead.
  if (u.CompleteGameRate > 0.5) pullStarter = 8;
  if (u.CompleteGameRate > 0.8) pullStarter = 9;
  set(player::PullStarterAfterRuns, pullStarter);
  int opener = 0;
  // Needs at least one game, which also keeps the division below from dividing by 0. Here innings
  // are per actual game, without the + 1: 90 outs in 20 games give 1.5 and so 5, 45 outs give 0.75
  // and so 3.
  if (games >= 1 && year >= 2018 && starts >= 1 && completeGames == 0) {
    const double r = (outs / 3.0) / games;
    if (r < 2) opener = 5;
    if (r < 1) opener = 3;
  }
  // The extra records have their own slot limit, so a slot beyond it gets no opener value while
  // the main record is still filled.
  if (slot < kExtraSlots)
    t.GamePlayers2[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)].Set(
        records::player_extra::PullStarterOpener, static_cast<std::uint8_t>(opener));

  // Everything else starts from its neutral value.
  set(player::PullRelieverAfter, 3);
  // Most rules below only switch a mark on, so marks left from an earlier run must be cleared here
  // first. Fields without a rule below, such as DontPitchPast, stay at 0.
  for (auto field : {player::NeverPullForPinchHitter, player::DontPitchAsStarter, player::DontPitchInRelief,
                     player::NeverPullForPinchRunner, player::UseAsPinchRunner, player::PullForPinchRunner,
                     player::DontPitchInBlowouts, player::PitchOnlyInBlowouts, player::NeverHitVsLefty,
                     player::NeverHitVsRighty, player::PullForLateInningDefence, player::UseAsLateInningDefence,
                     player::DontPullForLateInningDefence, player::NotLateInningDefence, player::OneBatterMax,
                     player::OneInningMax, player::DontPitchPast, player::DontPitchUntil, player::StarterLimitMark,
                     player::DontPitchWhenBehind, player::DontPitchWhenLeading})
    set(field, 0);
  // The elements of these fields count from 1.
  for (int k = 1; k <= 2; ++k) p.Set(player::PreferredBattingSpot, k, 0);
  for (int k = 1; k <= 3; ++k) p.Set(player::PullForPinchHitterChoice, k, 0);
  for (int k = 1; k <= 4; ++k) p.Set(player::StarterDontPitchPast, k, 0);
  set(player::PullForCloser, 1);
  set(player::PullWhenTired, 1);

  // Regular batters the manager leaves in.
  if (q > 2.5) {
    // The batting line is read only for a man above 2.5 plate appearances per game, and its
    // average is text that has to be turned into a number.
    const double a = platform::Val(ReadBattingLine(slot, place).Average[2]);
    // Any one of the alternatives is enough. A .290 batter with 4.2 plate appearances per game
    // passes on the third, and 40 home runs pass whatever the average.
    if ((a > 0.301 && atBats > 400) || (a > 0.261 && atBats >= 301 && homeRuns > 24) || (a > 0.281 && q > 4) ||
        (a > 0.261 && atBats >= 301 && stolenBases > 34) || homeRuns > 39 || (a > 0.251 && atBats > 599))
      set(player::NeverPullForPinchHitter, 1);
  }

  // Late-inning defence, over catcher to right field.
  const auto games_at = [&p](int k) { return static_cast<int>(p.Fielding(k, kReal).Get(fl::Games)); };
  const auto rating_at = [slot, place](int k) -> int {
    // The rating table has its own limits. A place outside them reads as 0, which the tests below
    // take as a low rating.
    if (slot >= kRatingSlots || place >= kRatingPlayers) return 0;
    return PositionRatings()
        .PositionRangeRatings[static_cast<std::size_t>(k)][static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  };
  bool notLateDefence = plateAppearances > 400;
  bool useLateDefence = false;
  bool weakGlove = false;
  bool goodGlove = false;
  // Each flag needs only one position that meets it, so a man with over 50 games at two positions
  // can be both a weak and a good glove.
  for (int k = pos::kCatcher; k <= pos::kRightField; ++k) {
    const int g = games_at(k);
    const int v = rating_at(k);
    if (g > 100 && q > 3.5) notLateDefence = true;
    if (v > 6 && g > 50) useLateDefence = true;
    if (v <= 5 && g > 50) weakGlove = true;
    if (v >= 7 && g > 50) goodGlove = true;
  }
  // Only a part-time player remains a late-inning defender: 150 plate appearances in 79 batting
  // games (150 / 80 = 1.9 per game) pass, 250 do not.
  if (!(plateAppearances < 200 && q < 2.5)) useLateDefence = false;
  if (notLateDefence) useLateDefence = false;
  set(player::NotLateInningDefence, notLateDefence ? 1 : 0);
  set(player::UseAsLateInningDefence, useLateDefence ? 1 : 0);
  // One good glove outweighs any weak one, so a man who is strong somewhere is not marked for
  // replacement.
  if (weakGlove && !goodGlove && !useLateDefence) set(player::PullForLateInningDefence, 1);
  const int primary = u.PrimaryPosition;
  // Either source is enough: the loaded range table together with regular play, or the range
  // rating on the player's own record.
  bool dontPull = (rating_at(primary) > 4 && q > 3.5) || p.Get(player::RangeRating, static_cast<std::size_t>(primary)) > 6;
  if (primary == pos::kPitcher) dontPull = false;
  // Clears the opposite mark too, since the weak-glove rule above may just have set it and the two
  // would contradict each other.
  if (dontPull) {
    set(player::DontPullForLateInningDefence, 1);
    set(player::PullForLateInningDefence, 0);
  }

  // Platoon.
  if (atBats > 10) {
    // Split 1 as a share of all real at bats: 40 of 400 give 40 / 401, just under 0.10, and set
    // the first mark; 310 of 400 give 0.77 and set the second. Ten at bats or fewer decide
    // nothing.
    const double s = p.Batting(1).Get(bl::AtBats) / (atBats + 1.0);
    if (s < 0.11) set(player::NeverHitVsLefty, 1);
    if (s > 0.75) set(player::NeverHitVsRighty, 1);
  }

  // Running.
  const int br = p.Get(player::BaseRunningRating);
  if ((br > 4 && battingGames > 80 && q > 3.75) || (br > 3 && battingGames > 140 && q > 3.5) || battingGames > 155 ||
      stolenBases > 20 || br > 6)
    set(player::NeverPullForPinchRunner, 1);
  // More than 20 stolen bases set this mark and the one above together, however often he played.
  if ((q < 3 && br > 6 && battingGames < 130) || stolenBases > 20) set(player::UseAsPinchRunner, 1);
  if (br <= 3) set(player::PullForPinchRunner, 1);

  // Relievers and platoon pitching. A ratio over no games (a damaged line
  // with outs but no games) sets no limit.
  set(player::LimitVsLeftHitters, 0);
  set(player::LimitVsRightHitters, 0);
  const double outsPerGame = games > 0 ? static_cast<double>(outs) / games : -1;
  // The limit of 1.1 innings is 3.3 outs per game; ten games are the least that count.
  if (starts == 0 && games > 9 && outsPerGame / 3 < 1.1) {
    if (u.LeftHandedShare < 0.3 && throws == "R") set(player::LimitVsLeftHitters, 1);
    if (u.LeftHandedShare > 0.5 && throws == "L") set(player::LimitVsRightHitters, 1);
  }
  if (u.EarnedRunRate9 > 6 && games < 30) set(player::DontPitchWhenLeading, 1);
  // The test for games is needed because the -1 standing for no games would pass the comparison. A
  // left-hander with 50 outs in 45 games (1.11) gets this mark and the one-inning mark as well.
  if (throws == "L" && outs > 10 && games > 0 && outsPerGame < 1.2) set(player::OneBatterMax, 1);
  if (outs > 10 && games > 0 && outsPerGame < 2.9) set(player::OneInningMax, 1);
  // Without the test for games, a man who never pitched would match as 0 equals 0.
  if (games > 0 && games == starts) set(player::DontPitchInRelief, 1);
  if (u.SaveRate > 0.15) set(player::DontPitchWhenBehind, 1);

  // The reliever's first inning.
  const double ipg = u.InningsPerGame;
  int until = 0;
  // Stays -1 for a man with starts and a save rate of 0.1 or less; he keeps 0, unless he has no
  // games.
  int row = -1;
  if (u.SaveRate > 0.3) row = 0;
  else if (u.SaveRate > 0.2) row = 1;
  else if (u.SaveRate > 0.1) row = 2;
  else if (starts == 0) row = 3;
  if (row >= 0) {
    const int fromTable = DontPitchUntilFromTable(row, ipg);
    if (fromTable >= 0) until = fromTable;
  }
  if (row == 3) {
    // A pure reliever who pitched in much of his club's season is kept for later innings.
    double seasonGames = 162;
    if (slot < kExtraSlots && place < kStatusPlaces) {
      // Held by reference, so the 162 put in place of a 0 stays in the daily status for later
      // readers.
      auto& stored = DailyStatus().UsageSeasonGames[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
      if (stored == 0) stored = 162;
      seasonGames = stored;
    }
    // Example: 50 games of 162 are 0.31 and add 2; with 1.3 innings per game the table gave 3, so
    // he waits until the 5th.
    const double f = games / seasonGames;
    if (f > 0.4) until += 3;
    else if (f > 0.3) until += 2;
    else if (f > 0.2) until += 1;
  }
  // Comes after the table because a man without pitching games also counts as having no starts and
  // would otherwise keep a reliever's inning.
  if (games == 0) until = 9;
  set(player::DontPitchUntil, until);

  // Pitching roles.
  if (u.SaveRate > 0.15) set(player::DontPitchInBlowouts, 1);
  set(player::PullWhenTired, (ipg > 8 || u.CompleteGameRate > 0.5) ? 0 : 1);
  bool pullForCloser = true;
  // A single complete game is enough to switch this off. The tests that follow can only switch it
  // off too, so their order does not matter.
  if (ipg > 8 || u.CompleteGameRate > 0) pullForCloser = false;
  if (ipg >= 2 && year <= 1980) pullForCloser = false;
  if (saves >= 1 && year <= 1980) pullForCloser = false;
  if (saves > 2) pullForCloser = false;
  set(player::PullForCloser, pullForCloser ? 1 : 0);
  const double era9 = u.EarnedRunRate9;
  // The more games, the higher the earned run figure allowed: 2.90 fails with 45 games but passes
  // with 55.
  if ((games > 40 && era9 < 2.51) || (games > 50 && era9 < 3.01) || (games > 60 && era9 < 3.51))
    set(player::DontPitchInBlowouts, 1);
  // Also true for a man with no games and no starts, so a position player gets 0 here and in the
  // next rule.
  if (starts == games) set(player::PullRelieverAfter, 0);
  if (starts == 0) set(player::PullStarterAfterRuns, 0);

  // When a pitcher is pulled for a pinch hitter, by score situation.
  const double c = u.CompleteGameRate;
  for (int element = 1; element <= 4; ++element) {
    int v = PullForPinchHitterDefault(element, c, ipg);
    // Below 4 innings per game the table replaces the default. A batter who never pitched has 0
    // innings and a very high batting figure, so he lands in row 3, column 0: 8, 7, 6 and 5.
    if (ipg < 4)
      v = PullForPinchHitterFromTable(kPullForPinchHitterTables[static_cast<std::size_t>(element - 1)],
                                      u.BattingPerInning, ipg);
    p.Set(player::PullForPinchHitterChoice, static_cast<std::size_t>(element), static_cast<std::uint8_t>(v));
  }
  // Must follow the loop, which writes all four elements and would undo it.
  if (c > 0.8) p.Set(player::PullForPinchHitterChoice, 4, 10);
  if (ipg > 2 && year < 1901)
    for (int element = 1; element <= 4; ++element) p.Set(player::PullForPinchHitterChoice, static_cast<std::size_t>(element), 10);

  // Last corrections.
  if (games == 0) set(player::PullWhenTired, 0);
  // Has to come last, after the defence rules. It clears only this mark; the replacement mark
  // cleared along with it stays at 0.
  if (games > 3) set(player::DontPullForLateInningDefence, 0);
}

}  // namespace halvar::league
