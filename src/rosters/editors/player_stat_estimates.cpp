/*
 * Fills the editor's boxes with estimated statistics. Batting and pitching start from league
 * rates, the chosen attributes and a target average or ERA; fielding uses fixed per-game rates; a
 * last command scales existing figures by a percentage. Each command makes its checks before it
 * sets a box, so a refusal leaves the editor as it was. Values are written through Set, which lets
 * a changed total estimate its own split, and later steps read earlier boxes back, so the order of
 * the steps matters.
 */
#include "rosters/editors/player_stat_estimates.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/basic.h"

namespace halvar::rosters::editors {

namespace {

namespace era = records::era;

constexpr int kNeutralAttribute = 3;  // "Average"
constexpr double kPlateAppearancesPerGame = 4.3;
constexpr const char* kNoNorms = "No league norms for this player's season!";

// Halves go up: 2.5 becomes 3, while Nearest gives the even 2. The two are not interchangeable
// where a figure lands on a half.
double Rounded(double x) { return std::floor(x + 0.5); }
double Nearest(double x) { return platform::RoundHalfEven(x); }
std::string Number(double x) { return platform::NumberText(x); }
CommandOutcome Refuse(const std::string& message, const std::string& title = {}) {
  return {false, message, title.empty() ? message : title};
}

// The step of an attribute list: "Average---" -3 to "Average+++" +3; a typed
// text (no selection) counts -4.
double Step(int index) { return index - kNeutralAttribute; }

void SetBat(PlayerStatEditor& e, int row, double v) { e.Set({BoxGroup::BatTotal, row}, Number(v)); }
void SetBatMisc(PlayerStatEditor& e, int row, double v) { e.Set({BoxGroup::BatMisc, row}, Number(v)); }
void SetPitch(PlayerStatEditor& e, int row, double v) { e.Set({BoxGroup::PitchTotal, row}, Number(v)); }
void SetPitchMisc(PlayerStatEditor& e, int row, double v) { e.Set({BoxGroup::PitchMisc, row}, Number(v)); }

// Share of a full game's plate appearances. Index 0, no selection (-1) and anything past 5 fall
// back to 0.20.
double StarterShare(int index) {
  constexpr std::array<double, 6> kShares = {0.20, 0.30, 0.45, 0.65, 0.85, 1.00};
  return index >= 1 && index <= 5 ? kShares[static_cast<std::size_t>(index)] : kShares[0];
}

// Rates per game pitched: the fraction started, innings by throwing hand, and saves.
struct Role {
  double starts, inningsRight, inningsLeft, saves;
};
constexpr std::array<Role, 6> kRoles = {{
    {1.0, 6.0, 6.0, 0},     // Starter
    {0.2, 3.2, 3.2, 0.03},  // Swingman-20% GS
    {0.1, 2.6, 2.6, 0.03},  // Swingman-10% GS
    {0, 1.5, 1.2, 0.05},    // Long Relief
    {0, 0.95, 0.9, 0.1},    // Short Relief
    {0, 1.0, 1.0, 0.4},     // Closer
}};
// From this index on, a role's saves also depend on the pitcher's quality.
constexpr int kFirstReliefRole = 3;

// Per-game putouts, assists, double plays and errors at positions 1 P to 9 RF.
struct FieldRates {
  double putouts, assists, doublePlays, errors;
};
constexpr std::array<FieldRates, 9> kFieldRates = {{
    {0.49, 0.993, 0.07, 0.07},
    {8.3, 0.525, 0.05, 0.06},
    {8.1, 0.59, 0.829, 0.05},
    {1.7, 2.6, 0.66, 0.08},
    {0.65, 1.85, 0.21, 0.11},
    {1.35, 2.79, 0.61, 0.11},
    {1.79, 0.061, 0.009, 0.03},
    {2.35, 0.048, 0.011, 0.03},
    {1.91, 0.054, 0.012, 0.03},
}};
// The range at which chances are unscaled; each point away moves them by 1%, so 9 gives 1.03.
constexpr int kNeutralRange = 6;

// Unlike StarterShare, items 4 and 5 both count as full time.
double FieldingShare(int starter) {
  constexpr std::array<double, 6> kShares = {0.2, 0.4, 0.6, 0.8, 1.0, 1.0};
  return starter >= 1 && starter <= 5 ? kShares[static_cast<std::size_t>(starter)] : kShares[0];
}

}  // namespace

// Works from plate appearances down: walks, at bats, hits, then the kinds of hit, outs and steals.
// League figures are used as counts per 1000 at bats.
CommandOutcome CreateBattingStats(PlayerStatEditor& e, const records::EraRecord* norms) {
  const auto& c = e.choices;
  const double games = c.battingGames;
  if (games < 1) return Refuse("Missing Games Played!");
  const double average = platform::Val(c.average);
  if (average < 0 || average > 0.45) return Refuse("Invalid Batting Average!");
  if (!norms) return Refuse(kNoNorms);
  const double eH = norms->Get(era::Hits), e2B = norms->Get(era::Doubles), e3B = norms->Get(era::Triples),
               eHR = norms->Get(era::HomeRuns), eBB = norms->Get(era::Walks), eK = norms->Get(era::Strikeouts);
  // League singles plus walks, the chances to steal. It divides the steals below, so zero is
  // refused, as are hit figures that would make eH or 1000 - eH a zero divisor.
  const double onFirst = eH - eHR - e3B - e2B + eBB;
  if (eH <= 0 || eH >= 1000 || onFirst == 0) return Refuse(kNoNorms);
  const double power = Step(c.battingAttributes[0]), speed = Step(c.battingAttributes[1]),
               walkStep = Step(c.battingAttributes[2]), strikeStep = Step(c.battingAttributes[3]);

  SetBatMisc(e, 1, games);
  // The at-bats box holds plate appearances for a moment and is overwritten once walks are known.
  // With 150 games and item 4 that is 4.3 * 150 * 0.85 = 548.25; 50 walks then leave floor(498.25)
  // = 498 at bats.
  SetBat(e, kRowAB, kPlateAppearancesPerGame * games * StarterShare(c.starter));
  const double plate = e.Value({BoxGroup::BatTotal, kRowAB});
  // Walks per 1000 at bats become a share of plate appearances: 100 gives 100 / 1100. Each step
  // adds or takes a quarter, so a typed attribute (-4) gives no walks.
  const double walks = Rounded(plate * (eBB / (eBB + 1000) * (1 + 0.25 * walkStep)));
  SetBat(e, kRowBB, walks);
  const double atBats = std::floor(plate - walks);
  SetBat(e, kRowAB, atBats);
  const double hits = Rounded(atBats * average);
  SetBat(e, kRowH, hits);
  SetBat(e, kRow2B, Rounded(hits * (e2B / eH * (1 + 0.1 * power) * (1 + 0.05 * speed))));
  // At speed -3 the factor is 1 - 1.05, below zero, hence the floor.
  SetBat(e, kRow3B, Rounded(hits * std::max(0.0, e3B / eH * (1 + 0.35 * speed))));
  const double homeRate = c.battingAttributes[0] == 0 ? 0 : std::max(0.0, eHR / eH * (1 + 0.35 * power));
  SetBat(e, kRowHR, Rounded(hits * homeRate));
  // League strikeouts per out, applied to the player's own outs, so a higher average means fewer
  // strikeouts.
  SetBat(e, kRowK, Rounded((atBats - hits) * (eK / (1000 - eH) * (1 + 0.2 * strikeStep))));
  SetBat(e, kRowHBP, Rounded(norms->Get(era::HitByPitch) / 1000 * atBats));
  SetBat(e, kRowSH, Rounded(norms->Get(era::SacrificeHits) / 1000 * (atBats * (1 + 0.3 * power))));
  SetBat(e, kRowSF, Rounded(norms->Get(era::SacrificeFlies) / 1000 * (atBats * (1 + 0.3 * speed))));

  auto v = [&](int row) { return e.Value({BoxGroup::BatTotal, row}); };
  // Read back from the boxes, so it rests on the rounded figures the user sees.
  const double timesOnFirst = (v(kRowH) - v(kRowHR) - v(kRow3B) - v(kRow2B)) + (v(kRowBB) + v(kRowHBP));
  double stealRate = norms->Get(era::StolenBases) / onFirst;
  // Gains count double the losses: +3 multiplies the rate by 3.4, -2 by 0.2. At -3 the factor is
  // negative and the floor below makes it zero.
  if (speed >= 1) stealRate *= 1 + 0.8 * speed;
  else if (speed <= -1) stealRate *= 1 + 0.4 * speed;
  stealRate = std::max(0.0, stealRate);
  const double steals = Rounded(timesOnFirst * stealRate);
  SetBatMisc(e, 3, steals);
  // Counted per successful steal: half as many at average speed, 0.26 at +3 and 0.74 at -3.
  const double caught = Rounded(steals * (0.5 - 0.08 * speed));
  SetBatMisc(e, 4, caught);
  // Set after boxes 3 and 4 because it credits steals net of times caught.
  SetBatMisc(e, 2, Rounded(0.26 * timesOnFirst + 0.6 * v(kRow2B) + 0.8 * v(kRow3B) + 1.0 * v(kRowHR) +
                           0.35 * (steals - caught)));
  SetBatMisc(e, 5, Rounded(norms->Get(era::GroundedIntoDoublePlays) / 1000 * (atBats * (1 - 0.2 * speed))));

  // Runs last, when the totals are final. The left box stands and the right one takes the
  // difference: total 129 with left 40 gives 89.
  for (int row = 1; row <= kStatSplitRows; ++row) {
    const double left = e.Value({BoxGroup::BatLeft, row}), total = v(row);
    if (left + e.Value({BoxGroup::BatRight, row}) != total) e.Set({BoxGroup::BatRight, row}, Number(total - left));
  }
  return {true, {}, {}};
}

CommandOutcome CreatePitchingStats(PlayerStatEditor& e, const records::EraRecord* norms) {
  const auto& c = e.choices;
  const double games = c.pitchingGames;
  if (games < 1) return Refuse("You Must Select A Number Of Games Pitched!");
  const double earnedAverage = platform::Val(c.era);
  if (earnedAverage < 0 || earnedAverage > 10) return Refuse("Invalid ERA!");
  if (!norms) return Refuse(kNoNorms);
  const double lgEra = norms->Get(era::EarnedRunAverage), lgRuns = norms->Get(era::RunsPerGame);
  const double eH = norms->Get(era::Hits);
  // Both figures are divisors. With a positive league ERA and an ERA of at least 0, q below cannot
  // fall under 0.75, so dividing by its powers is never a division by zero.
  if (lgEra <= 0 || eH <= 0 || eH >= 1000) return Refuse(kNoNorms);
  const double walkStep = Step(c.pitchingAttributes[0]), strikeStep = Step(c.pitchingAttributes[1]);

  // Three quarters of the way back to the league's, as a ratio to it.
  const double q = (0.75 * lgEra + 0.25 * earnedAverage) / lgEra;
  SetPitchMisc(e, 1, games);
  // With no role selected the rates are zero, so starts and innings come to 0, though decisions
  // still get their minimum of 0.08 a game.
  const bool known = c.role >= 0 && c.role < static_cast<int>(kRoles.size());
  const Role role = known ? kRoles[static_cast<std::size_t>(c.role)] : Role{0, 0, 0, 0};
  double perGame = e.throws == "L" ? role.inningsLeft : role.inningsRight;
  // The outer limit must be tested first, since 0.80 also passes the 0.95 test. A 2.00 ERA in a
  // 4.00 league gives q = (3 + 0.5) / 4 = 0.875, so 5% more innings.
  if (q <= 0.85) perGame *= 1.15;
  else if (q <= 0.95) perGame *= 1.05;
  else if (q >= 1.15) perGame *= 0.85;
  else if (q >= 1.05) perGame *= 0.95;

  SetPitchMisc(e, 2, Rounded(games * role.starts));
  const double complete = Rounded(games * role.starts * 0.08 / std::pow(q, 5));
  SetPitchMisc(e, 4, complete);
  SetPitchMisc(e, 5, Rounded(perGame * games));
  const double innings = e.Value({BoxGroup::PitchMisc, 5});
  const double earned = Rounded(earnedAverage / 9 * innings);
  SetPitchMisc(e, 7, earned);
  const double runs = Rounded(earned * lgRuns / lgEra);
  SetPitchMisc(e, 6, runs);
  // Six innings a game give 6 / 2.1 * 0.25 = 0.714 decisions. Over 30 games that is 21.4; at q = 1
  // wins are 10.7, rounded to 11, and losses floor(10.4) = 10.
  const double decisions = std::clamp(perGame / 2.1 * 0.25, 0.08, 0.8) * games;
  const double wins = Rounded(std::clamp(0.5 / std::pow(q, 3), 0.2, 0.8) * decisions);
  SetPitchMisc(e, 10, wins);
  SetPitchMisc(e, 11, std::floor(decisions - wins));
  double saveShare = role.saves;
  if (known && c.role >= kFirstReliefRole) saveShare /= std::pow(q, 1.5);
  const double saves = Rounded(games * saveShare);
  SetPitchMisc(e, 12, saves);
  SetPitchMisc(e, 13, Rounded(saves * 1.1));
  SetPitchMisc(e, 14, Rounded(complete * 0.33));

  // At bats are built from 2.7 outs an inning, not 3. For 180 innings, 486 outs at a hit rate of
  // 0.26 give 657 first at bats and 171 hits.
  const double outs = std::floor(innings * 2.7);
  const double hitRate = eH / 1000 * std::pow(q, 1.5);
  const double firstAtBats = Nearest(outs / (1 - hitRate));
  double hits = Nearest(firstAtBats * hitRate + 0.5);
  // A higher walk step takes away hits, 1% of the first at bats per step. At bats are then summed
  // again from outs and hits so that the two stay consistent.
  hits = Nearest(hits - 0.01 * firstAtBats * walkStep);
  const double atBats = outs + hits;
  SetPitch(e, kRowAB, atBats);
  SetPitch(e, kRowH, hits);
  // Moves only a third as far from 1 as q does: 0.875 becomes 0.958.
  const double extra = (q + 2) / 3;
  SetPitch(e, kRow2B, Rounded(norms->Get(era::Doubles) / eH * hits * extra));
  SetPitch(e, kRow3B, Rounded(norms->Get(era::Triples) / eH * hits * extra));
  SetPitch(e, kRowHR, Rounded(norms->Get(era::HomeRuns) / eH * hits * extra));
  SetPitch(e, kRowRBI, runs);
  SetPitch(e, kRowBB, Rounded(norms->Get(era::Walks) / 1000 * (atBats - hits) + 0.015 * atBats * walkStep));
  SetPitch(e, kRowK, Rounded(outs * norms->Get(era::Strikeouts) / (1000 - eH) * (1 + 0.15 * strikeStep)));
  SetPitch(e, kRowHBP, Rounded(atBats * norms->Get(era::HitByPitch) / 1000));
  SetPitch(e, kRowSH, Rounded(atBats * norms->Get(era::SacrificeHits) / 1000));
  SetPitch(e, kRowSF, Rounded(atBats * norms->Get(era::SacrificeFlies) / 1000));
  return {true, {}, {}};
}

// Needs no league norms, but reads the batting games box, which must be filled first.
CommandOutcome CreateFieldingStats(PlayerStatEditor& e) {
  const auto& c = e.choices;
  constexpr const char* kTitle = "Invalid Selection!";
  if (e.Value({BoxGroup::BatMisc, 1}) < 1) return Refuse("Player Must Have Games Played Entered!", kTitle);
  // A chosen position needs a rating of 1 or more (a typed range, -1, too),
  // and no position may be chosen twice.
  bool rated = false, unrated = false, twice = false;
  for (std::size_t i = 0; i < 3; ++i) {
    // Skipping empty slots also keeps two of them from counting as a position chosen twice.
    if (c.position[i] < 1) continue;
    rated |= c.range[i] >= 1;
    unrated |= c.range[i] < 1;
    for (std::size_t j = i + 1; j < 3; ++j) twice |= c.position[j] == c.position[i];
  }
  if (!rated || unrated || twice) return Refuse("You Must Enter At Least One Position With A Range Rating!", kTitle);

  // The check above guarantees at least one chosen position, so the division holds. Games are
  // split evenly: 150 over two positions is 75 each.
  const double chosen = static_cast<double>(std::count_if(c.position.begin(), c.position.end(), [](int p) { return p >= 1; }));
  const double share = 1 / chosen;
  for (std::size_t i = 0; i < 3; ++i)
    if (c.position[i] >= 1) e.Set({BoxGroup::Field, c.position[i], kFieldRange}, Number(c.range[i]));
  // An arm rating already within 1 to 10 is kept. Otherwise the best range among positions 7 to 9
  // stands in, and with none of them chosen the box is left alone.
  const double outfieldArm = e.Value({BoxGroup::Single, kArmOF});
  if (outfieldArm < 1 || outfieldArm > 10) {
    int best = 0;
    for (std::size_t i = 0; i < 3; ++i)
      if (c.position[i] >= 7 && c.position[i] <= 9 && c.range[i] > best) best = c.range[i];
    if (best > 0) e.Set({BoxGroup::Single, kArmOF}, Number(best));
  }
  const double catcherArm = e.Value({BoxGroup::Single, kArmC});
  if (catcherArm < 1 || catcherArm > 10)
    for (std::size_t i = 0; i < 3; ++i)
      if (c.position[i] == 2) e.Set({BoxGroup::Single, kArmC}, Number(c.range[i]));

  const double starter = FieldingShare(c.starter);
  for (std::size_t i = 0; i < 3; ++i) {
    const int pos = c.position[i];
    if (pos < 1 || pos > 9) continue;
    const FieldRates& rate = kFieldRates[static_cast<std::size_t>(pos - 1)];
    const double rangeFactor = 1 + 0.01 * (c.range[i] - kNeutralRange);
    // The pitcher's games by the list's item, the others by the batting list's text.
    const double g = (pos == 1 ? c.pitchingGames : platform::Val(c.battingGamesText)) * share;
    // Rounding happens only here; the products use the unrounded games. Position 6 at range 6,
    // full time, 75 games: 75 * 2.79 = 209.25, so 209 assists.
    auto put = [&](int column, double v) { e.Set({BoxGroup::Field, pos, column}, Number(Rounded(v))); };
    put(kFieldG, g);
    put(kFieldA, g * rate.assists * rangeFactor * starter);
    put(kFieldPO, g * rate.putouts * rangeFactor * starter);
    put(kFieldDP, g * rate.doublePlays * rangeFactor * starter);
    // Errors follow games and playing time but not the range rating.
    put(kFieldE, g * rate.errors * starter);
  }
  return {true, {}, {}};
}

CommandOutcome AdjustPlayingTime(PlayerStatEditor& e, bool raise) {
  const double percent = platform::Val(e.choices.projection);
  // A cut of 100% or more would make the factor zero or negative.
  if (!raise && percent > 99) return Refuse("To much adjustment!");
  const double f = raise ? 1 + percent / 100 : 1 - percent / 100;
  auto bat = [&](int row) { return e.Value({BoxGroup::BatTotal, row}); };
  // Limits are tested on the projected figures before a box changes: 700 plate appearances raised
  // by 10% would be 770, past 750, and the whole command is refused.
  bool past = (bat(kRowAB) + bat(kRowBB) + bat(kRowHBP)) * f > 750 || bat(kRowH) * f > 275 || bat(kRowHR) * f > 99 ||
              e.Value({BoxGroup::PitchTotal, kRowHR}) * f / 3 > 350;
  for (int pos = 1; pos <= kFieldPositions; ++pos)
    past |= e.Value({BoxGroup::Field, pos, kFieldG}) * f > 200 || e.Value({BoxGroup::Field, pos, kFieldE}) * f > 200;
  if (past) return Refuse("Invalid Adjustment!");

  // Each box is rounded by itself, so raising and then lowering need not restore it: 60 up 10% is
  // 66, and down 10% is 59.
  auto scale = [&](Box b) { e.Set(b, Number(Rounded(e.Value(b) * f))); };
  // The sixth box, grand slams, is not scaled.
  for (int r = 1; r <= 5; ++r) scale({BoxGroup::BatMisc, r});
  for (int r = 1; r <= kPitchMiscRows; ++r) scale({BoxGroup::PitchMisc, r});
  // Only totals are scaled here; the split boxes follow through the handler that Set runs on a
  // change.
  for (int r = 1; r <= kStatSplitRows; ++r) {
    scale({BoxGroup::BatTotal, r});
    scale({BoxGroup::PitchTotal, r});
  }
  // Fielding innings and the range rating are left out of the list and keep their values.
  for (int pos = 1; pos <= kFieldPositions; ++pos)
    for (int column : {kFieldG, kFieldGS, kFieldE, kFieldPO, kFieldA, kFieldDP, kFieldTP, kFieldGreat})
      scale({BoxGroup::Field, pos, column});
  return {true, {}, {}};
}

}  // namespace halvar::rosters::editors
