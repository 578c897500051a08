// The pitching depth chart: rotation, closers and setup men by batter hand,
// long relief and mop-up, from the pitchers' real seasons.
#include <algorithm>
#include <cmath>

#include "league/ratings/default_manager_stat_lines.h"
#include "league/ratings/depth_charts.h"
#include "league/ratings/depth_charts_club.h"
#include "platform/basic.h"

namespace halvar::league {

namespace player = records::player;
namespace pl = records::pitching_line;
using namespace depth_charts;

namespace {

// Weighs each pitcher of a club for seven staff jobs and writes the resulting places to his role
// fields. WeighPitcher works in a fixed order, because each job uses up outings: rotation and
// closer weights come first, long relief and setup share what is left, and mop-up is figured from
// relief games afresh. BuildPitchingDepthChart collects the weights in columns by place, turns
// them into shares, ranks them and stores the places.
constexpr int kReal = records::stat_set::kReal;

// The seven weight columns of the staff.
struct StaffColumns {
  // All columns start at zero, so a place not on the club carries no weight into the ranking.
  Column closerVsLeft{}, closerVsRight{}, setupVsLeft{}, setupVsRight{}, mopUp{}, longRelief{}, rotation{};
};

// Saves count for less in the seasons before the modern closer.
double SaveEraFactor(int year) {
  if (year < 1940) return 0.4;
  if (year < 1950) return 0.5;
  if (year < 1960) return 0.6;
  if (year < 1970) return 0.7;
  return 1.0;
}

// Takes innings per relief outing; longer outings make a better long man, the reverse of
// SetupFactor. A negative figure, possible after the subtractions in WeighPitcher, falls through
// to 0.05.
double LongReliefFactor(double rip) {
  if (rip > 3.1) return 0.9;
  if (rip > 2.7) return 0.8;
  if (rip > 1.9) return 0.7;
  if (rip > 1.7) return 0.5;
  if (rip > 1.5) return 0.2;
  if (rip > 1.1) return 0.1;
  return 0.05;
}

double SetupFactor(double rip) {
  if (rip < 1) return 1.0;
  if (rip < 1.5) return 0.9;
  if (rip < 2) return 0.8;
  if (rip < 2.5) return 0.7;
  return 0.6;
}

}  // namespace

// Returns whole-number weights for one pitcher. handFactor goes in and out: it is set for a Throws
// of L or R and otherwise keeps the value the caller passed.
PitcherWeights depth_charts::WeighPitcher(const records::PlayerRecord& p, int usagePreference, int year,
                                          double seasonGames, std::string_view earnedRunAverageText,
                                          double& handFactor) {
  const auto line = p.Pitching(kReal);
  const double g = line.Get(pl::Games);
  const double gs = line.Get(pl::GamesStarted);
  const double sv = line.Get(pl::Saves);
  const double er = line.Get(pl::EarnedRuns);
  const double innings = line.Get(pl::OutsPitched) / 3.0;
  const bool quality = usagePreference == 1;

  // The 0.01 added to each divisor avoids division by zero for a man with no games or innings.
  // With no runs and no innings the average comes out as 0 and is clamped to 1.
  const double ipg = std::min(8.0, innings / (g + 0.01));
  const double era = std::clamp(er * 9 / (innings + 0.01), 1.0, 8.0);

  // Rotation.
  double rotation = 0;
  if (gs > 0) {
    // Starts plus half the innings per game: 200 innings in 33 games, all starts, give 100 / 34 +
    // 33 = 35.9.
    rotation = Whole(innings * 0.5 / (g + 1) + gs);
    if (quality) {
      // Under preference 1 the average replaces the count of starts. An average of 3.00 over 6
      // innings a game gives 151 * 6 / 5 = 181.2, then 54.4 after the 0.3, if starts are frequent
      // enough to avoid the cuts. The floor of 1 keeps anyone who started in the running.
      double x = (8 - era) * 30 + 1;
      if (ipg >= 5) x = x * ipg / 5;
      if (gs <= 3) x *= 0.2;
      else if (gs <= 5) x *= 0.5;
      else if (gs <= 9) x *= 0.8;
      const double r = gs / (g + 0.01);
      if (r < 0.1) x *= 0.2;
      else if (r < 0.2) x *= 0.5;
      else if (r < 0.3) x *= 0.8;
      x *= 0.3;
      if (x < 1) x = 1;
      rotation = RoundedUp(x);
    }
  }

  const std::string throws = p.Get(player::Throws);
  if (throws == "L") handFactor = 0.4;
  else if (throws == "R") handFactor = 0.3;
  // The part of the closer and setup weight that goes against left-handed batters; the rest, 0.6
  // or 0.7, goes against right-handed ones.
  const double f = handFactor;

  // Closers.
  double s = sv * SaveEraFactor(year);
  if (ipg > 2.7) s *= 0.5;
  else if (ipg > 2.2) s *= 0.6;
  else if (ipg > 1.8) s *= 0.7;
  else if (ipg > 1.2) s *= 0.8;
  // When era and long outings have cut the saves below half, the average decides instead: 3.00
  // gives 1, 1.50 gives 8.
  if (s < sv * 0.5 && sv > 0) s = std::pow(3 / era, 3);
  // Comes last so that it overrides both figures above; an average of 2.50 gives 15 however many
  // saves there were beyond three.
  if (sv >= 3 && quality) s = (10 - era) * 2;
  double closerLeft = Whole(std::min(200.0, f * s));
  double closerRight = Whole(std::min(200.0, (1 - f) * s));
  if (sv >= 1) {
    const double rg = g - gs;
    const int bonus = rg >= 20 ? 2 : rg >= 10 ? 1 : 0;
    closerLeft += bonus;
    closerRight += bonus;
    // A man with few saves still gets a small weight on both sides, the larger one against batters
    // of his own hand.
    if (!(closerLeft > 1 && closerRight > 1)) {
      if (throws == "L") closerLeft = 2, closerRight = 1;
      else if (throws == "R") closerLeft = 1, closerRight = 2;
    }
  }

  // Long relief: the relief outings left after starts and closing.
  double m = g - closerLeft - closerRight - gs;
  // At least 1, so the division below holds even when starts and closing account for every game.
  const double d = std::max(1.0, g - rotation - closerLeft - closerRight);
  // Takes 6.5 innings off for each point of rotation weight and 1.1 for each point of closer
  // weight. A man with 100 innings in 50 games, no starts and no saves is left with 2.0 an outing.
  const double rip = (innings - 6.5 * rotation - 1.1 * closerLeft - 1.1 * closerRight) / d;
  if (gs >= 0.9 * g) m = 0;
  if (m < 0) m = 0;
  double longRelief = Whole(m * LongReliefFactor(rip));
  // Without a single start the weight is quartered: 50 outings at 2.0 innings give 35, then 8.75
  // before Whole.
  if (gs == 0) longRelief = Whole(longRelief * 0.25);
  if (g >= 20 && gs >= 1) {
    // Swingmen who also start now and then are the long men.
    const double q = gs / (g + 1);
    if (q >= 0.1 && q <= 0.25) longRelief *= 6;
    else if (q > 0.25 && q <= 0.5) longRelief *= 3;
  }

  // Setup men.
  m -= longRelief;
  // The multipliers above can push m below zero; this floor brings back a quarter of the relief
  // games not spent on closing.
  const double floor = 0.25 * ((g - gs) - s);
  if (m < floor) m = floor;
  double setupFactor = SetupFactor(rip);
  // An average of 2.00 adds 0.1, while the worst, 8.00, takes 0.2 off.
  if (quality) setupFactor += (4 - era) * 0.05;
  double setupLeft = Whole(m * f * setupFactor);
  double setupRight = Whole(m * (1 - f) * setupFactor);

  // Mop-up: relievers of long outings with a poor earned run average.
  double u = g - gs;
  const double q = gs / (g + 1);
  if (q > 0.5) u = 0;
  else if (q > 0.25) u *= 0.25;
  else if (rip > 2) u *= 3;
  else if (rip > 1.5) u *= 2;
  const double e = std::min(7.0, platform::Val(earnedRunAverageText));
  // The average counts squared against 4.50: a 6.00 multiplies by 1.78, a 3.00 by 0.44. The limit
  // by games must follow, since this can lift u above them.
  u = u * (e / 4.5) * (e / 4.5);
  if (u > g) u = g;
  if (gs > 0.75 * g) u = 0;
  if (sv > 0.2 * g) u = 0;
  if (u > 99) u = 99;
  double mopUp = Whole(u);

  if (usagePreference == 0) {
    // Real life usage: a part-season player's work counts for a full season.
    const double scale = std::min(3.0, 162 / std::max(30.0, seasonGames));
    for (double* w : {&closerLeft, &closerRight, &setupLeft, &setupRight, &rotation, &longRelief, &mopUp})
      *w = Whole(std::min(*w, 80.0) * scale);
  }

  PitcherWeights w;
  w.closerVsLeft = static_cast<std::int32_t>(closerLeft);
  w.closerVsRight = static_cast<std::int32_t>(closerRight);
  w.setupVsLeft = static_cast<std::int32_t>(setupLeft);
  w.setupVsRight = static_cast<std::int32_t>(setupRight);
  w.rotation = static_cast<std::int32_t>(rotation);
  w.longRelief = static_cast<std::int32_t>(longRelief);
  w.mopUp = static_cast<std::int32_t>(mopUp);
  return w;
}

void BuildPitchingDepthChart(int team, int slot) {
  const auto found = ChartClubOf(team, slot);
  if (!found) return;
  const ChartClub& club = *found;

  StaffColumns c;
  double handFactor = 0;
  for (int place = 1; place <= kPlaces; ++place) {
    records::PlayerRecord& p = club.Player(place);
    auto line = p.Pitching(kReal);
    // A record with more starts than games is mended for good.
    if (line.Get(pl::GamesStarted) > line.Get(pl::Games)) line.Set(pl::GamesStarted, line.Get(pl::Games));
    // The mending above comes before this test, so it also reaches players in the slot who are not
    // on the club.
    if (!club.OnClub(place)) continue;
    const std::string era = ReadEarnedRunAverageText(slot, place);
    double seasonGames = 162;
    if (const std::int32_t* stored = RealSeasonGamesOf(slot, place)) seasonGames = *stored;
    const PitcherWeights w = WeighPitcher(p, club.usagePreference, club.year, seasonGames, era, handFactor);
    const auto k = static_cast<std::size_t>(place);
    c.closerVsLeft[k] = w.closerVsLeft;
    c.closerVsRight[k] = w.closerVsRight;
    c.setupVsLeft[k] = w.setupVsLeft;
    c.setupVsRight[k] = w.setupVsRight;
    c.mopUp[k] = w.mopUp;
    c.longRelief[k] = w.longRelief;
    c.rotation[k] = w.rotation;
  }

  for (Column* column : {&c.closerVsLeft, &c.closerVsRight, &c.setupVsLeft, &c.setupVsRight, &c.mopUp, &c.longRelief,
                         &c.mopUp, &c.rotation})
    ToShares(*column);

  const auto ranked = [](const Column& column, bool exchangeEqual, int from, int to, int first, Column& places) {
    GivePlaces(places, column, RankPlaces(column, exchangeEqual), from, to, first);
  };
  Column closerLeft{}, closerRight{}, setupLeft{}, setupRight{}, longRelief{}, mopUp{}, rotation{};
  ranked(c.closerVsLeft, true, 1, 5, 5, closerLeft);
  ranked(c.closerVsRight, true, 1, 5, 5, closerRight);
  ranked(c.setupVsLeft, false, 1, 5, 5, setupLeft);
  ranked(c.setupVsRight, false, 1, 5, 5, setupRight);
  ranked(c.longRelief, false, 1, 5, 5, longRelief);
  ranked(c.mopUp, false, 1, 5, 5, mopUp);
  // One order serves both calls, so spots 6 to 12 carry on from the ranking that filled 1 to 5.
  const Order rotationOrder = RankPlaces(c.rotation, true);
  GivePlaces(rotation, c.rotation, rotationOrder, 1, 5, 14);
  GivePlaces(rotation, c.rotation, rotationOrder, 6, 12, 7);

  for (int place = 1; place <= kPlaces; ++place) {
    const auto k = static_cast<std::size_t>(place);
    records::PlayerRecord& p = club.Player(place);
    p.Set(player::RotationSlot, static_cast<std::uint8_t>(rotation[k]));
    p.Set(player::ReliefRole, 1, static_cast<std::uint8_t>(mopUp[k]));
    p.Set(player::ReliefRole, 2, static_cast<std::uint8_t>(longRelief[k]));
    p.Set(player::SetupRole, 1, static_cast<std::uint8_t>(setupLeft[k]));
    p.Set(player::SetupRole, 2, static_cast<std::uint8_t>(setupRight[k]));
    p.Set(player::CloserRole, 1, static_cast<std::uint8_t>(closerLeft[k]));
    p.Set(player::CloserRole, 2, static_cast<std::uint8_t>(closerRight[k]));
  }
}

}  // namespace halvar::league
