// The situational factors on the match-up values: hit-and-run, blowout and
// the fatigue trigger, pitching modes, defence, runners, league and platoon
// factors, and the caps, starter bonus and clutch pitching.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/finder/values_fixture.h"
#include "records/team_record.h"
#include "support/calls.h"

namespace halvar::engine {
namespace {

namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;
namespace pl = records::pitching_line;
namespace pr = records::player;
namespace lr = records::league_rules;
namespace tm = records::team;

// These tests put a known set of per-1000 values into the shared finder state, set one situational
// input, run a single value stage and compare what it leaves behind. The stages change the values
// in place, so a test that checks several cases restores them before each run; without that, the
// factors of one case would carry into the next. Game state, player records and league tables are
// written directly, and a stage under test picks them up from there. The later fixtures build on
// this one, adding a rated defence, calibration-only inputs or a large batting sample.
class SituationValuesTest : public testing::FinderValuesFixture {
 protected:
  void SetUp() override {
    // Has to run first: it sets the batter's year to 2000, which would overwrite the 1990 given
    // below.
    FinderValuesFixture::SetUp();
    // A seasoned pitcher at the start of his outing: the fatigue stage, when it
    // runs, leaves his values alone.
    PitcherRecord().Pitching(1).Set(pl::Games, 30);
    // A batter of average hit-and-run skill from before the modern-era factor.
    BatterRecord().Set(pr::HitAndRunRating, 6);
    F().BatterYear = 1990;
    Base();
  }
  // Restores the seven per-1000 values and nothing else. Bases, outs, ratings and records keep
  // what the previous case gave them, so a case must set each input it depends on.
  static void Base() { SetValues(200, 40, 5, 20, 80, 8, 150); }
};

// --- hit-and-run, blowout, fatigue trigger, league and pitching mode -------------

TEST_F(SituationValuesTest, HitAndRunFactor) {
  struct Case {
    std::string on;
    int rating, pitchByPitch, balls, strikes, outs;
    double hits, power;  // power: home runs, triples and doubles, relative to hits' factor
  };
  const double low = 0.85;
  // With the play on, the hit factor is 1 + rating x 0.1 / 6 - 0.15. A rating of 0 gives the 0.85
  // above, and 10 gives about 1.0167, or 203.33 hits from 200.
  const double high = 1 + 10 * 0.1 / 6 - 0.15;
  const Case cases[] = {
      {"N", 6, 0, 0, 0, 0, 1, 1},
      {"N", 10, 0, 0, 0, 0, 1.004, 1},
      {"N", 0, 0, 0, 0, 0, 0.994, 1},
      {"Y", 0, 0, 0, 0, 0, low, 0},
      {"Y", 10, 0, 0, 0, 0, high, 0},
      {"Y", 10, 1, 3, 2, 1, 1, 1},  // full count, fewer than two outs: the runner goes anyway
      {"Y", 10, 1, 3, 2, 2, high, 0},
      {"Y", 10, 0, 3, 2, 1, high, 0},
  };
  for (const Case& c : cases) {
    Base();
    G().HitAndRunOn = halvar::testing::CallOf(c.on);
    BatterRecord().Set(pr::HitAndRunRating, c.rating);
    // The mode decides whether a full count cancels the play: the same 3-2 count with one out
    // gives factor 1 in pitch-by-pitch mode and the called factor without it.
    G().PitchByPitchMode = c.pitchByPitch;
    G().Balls = c.balls;
    G().Strikes = c.strikes;
    G().Outs = c.outs;
    ApplyHitAndRunAndModeFactors();
    // A power of 0 in the table is a marker for a play that counts, not a factor. Such a row takes
    // a further 0.7 on home runs and 0.8 on triples and doubles: at rating 0, doubles come to 40 x
    // 0.85 x 0.8 = 27.2.
    const bool called = c.power == 0;
    EXPECT_NEAR(F().HitsPer1000, 200 * c.hits, 1e-9) << c.on << c.rating;
    EXPECT_NEAR(F().HomeRunsPer1000, 20 * c.hits * (called ? 0.7 : 1), 1e-9) << c.on << c.rating;
    EXPECT_NEAR(F().TriplesPer1000, 5 * c.hits * (called ? 0.8 : 1), 1e-9) << c.on << c.rating;
    EXPECT_NEAR(F().DoublesPer1000, 40 * c.hits * (called ? 0.8 : 1), 1e-9) << c.on << c.rating;
    EXPECT_EQ(F().WalksPer1000, 80);
  }
}

TEST_F(SituationValuesTest, BlowoutByMarginRunnersAndInning) {
  struct Case {
    int battingRuns, fieldingRuns;
    std::string bases;
    int inning, blowout;
  };
  // Neighbouring margins pin the limits: 8 runs in the fourth inning are no blowout and 9 are,
  // while in the fifth 7 are not and 8 are. The lead may belong to either side, as in the 0-11
  // row.
  const Case cases[] = {
      {5, 0, "123", 8, 1}, {5, 0, "123", 3, 0}, {0, 11, "", 1, 1}, {8, 0, "", 4, 0}, {9, 0, "", 4, 1},
      {5, 0, "", 8, 1},    {4, 0, "", 9, 0},    {0, 6, "1", 7, 1}, {7, 0, "", 5, 0}, {8, 0, "", 5, 1},
  };
  for (const Case& c : cases) {
    G().RunsBySide[1] = c.battingRuns;
    G().RunsBySide[2] = c.fieldingRuns;
    G().BasesOccupied = c.bases;
    G().Inning = c.inning;
    // Starts the flag at the opposite of the expected result, so the stage has to both set and
    // clear it. A flag merely left alone would fail the check.
    F().BlowoutGame = 1 - c.blowout;
    ApplyHitAndRunAndModeFactors();
    EXPECT_EQ(F().BlowoutGame, c.blowout) << c.battingRuns << "-" << c.fieldingRuns << " " << c.bases << " " << c.inning;
  }
}

// The fatigue stage is recognised by its random draws. It is run directly to count them for this
// situation, and the mode stage must then draw the same number if it triggers fatigue, or none if
// it does not.
TEST_F(SituationValuesTest, FatigueTriggerRunsTheFatigueStageOnlyWhenItCounts) {
  struct Case {
    int margin, inning, thrown, count;
    std::string visitorManager;
    bool runs;
  };
  const Case cases[] = {
      {11, 1, 10, 0, "C", false},  // a blowout and a fresh arm
      {11, 1, 10, 0, "H", true},   // a person manages a side
      {11, 1, 90, 30, "C", true},  // far past his count
      {11, 1, 44, 30, "C", false},
      {3, 9, 10, 80, "C", false},  // three runs apart in the ninth
      {3, 9, 90, 30, "C", true},
      {2, 9, 10, 80, "C", true},
  };
  for (const Case& c : cases) {
    G().RunsBySide[1] = c.margin;
    G().Inning = c.inning;
    G().PitchesThrown[2][1] = c.thrown;
    // The pitches thrown are weighed against this count: 90 against 30 triggers the stage even in
    // a blowout, while 44 against 30 does not.
    league::DailyStatus().GameEPC[2][1] = c.count;
    G().ManagerKind[1] = league::ManagerKindOfLetter(c.visitorManager);
    // Side 2 stays with the computer, so the visitor's letter alone decides whether a person
    // manages.
    G().ManagerKind[2] = league::ManagerKind::Computer;
    formulas::ResetRandomDrawCount();
    ApplyPitcherFatigue();
    const std::uint64_t fatigueDraws = formulas::RandomDrawCount();
    // The direct call above has already added its draws; without this reset they would be counted
    // as the mode stage's own.
    formulas::ResetRandomDrawCount();
    ApplyHitAndRunAndModeFactors();
    EXPECT_EQ(formulas::RandomDrawCount(), c.runs ? fatigueDraws : 0u) << c.margin << " " << c.thrown << " " << c.visitorManager;
  }
}

// Strikeouts move against hits and walks, being divided by the factor. In 1997, league 2 gives 200
// x 1.012 = 202.4 hits and 150 / 1.012, about 148.2 strikeouts; hit batters stay at 8.
TEST_F(SituationValuesTest, ModernEraLeagueFactor) {
  struct Case {
    int year, league;
    double factor;
  };
  for (Case c : {Case{1996, 2, 1}, Case{1997, 2, 1.012}, Case{1997, 1, 0.985}, Case{2010, 3, 1}}) {
    Base();
    // Season and league are taken from the finder state here. The batter's record still says 2000
    // and league 1 in each case.
    F().BatterYear = c.year;
    F().BatterLeague = c.league;
    ApplyHitAndRunAndModeFactors();
    EXPECT_NEAR(F().HitsPer1000, 200 * c.factor, 1e-9) << c.year << " " << c.league;
    EXPECT_NEAR(F().WalksPer1000, 80 * c.factor, 1e-9);
    EXPECT_NEAR(F().StrikeoutsPer1000, 150 / c.factor, 1e-9);
    EXPECT_EQ(F().HitByPitchPer1000, 8);
  }
}

TEST_F(SituationValuesTest, PitchingModes) {
  struct Case {
    std::string mode;
    double h, hr, t, d, w, k;
  };
  // Pitching around a batter cuts hits to 0.8, doubles and triples to half and home runs to 0.3 of
  // their value, and raises walks from 80 to 350. A pitchout must leave the values exactly as
  // normal pitching does.
  const Case cases[] = {
      {"AROUND", 160, 6, 2.5, 20, 350, 15},
      {"AGGRESSIVE", 240, 26, 6, 48, 40, 220},
      {"NORMAL", 200, 20, 5, 40, 80, 150},
      {"PITCHOUT", 200, 20, 5, 40, 80, 150},
  };
  for (const Case& c : cases) {
    Base();
    G().PitchingMode = halvar::testing::ModeOf(c.mode);
    ApplyHitAndRunAndModeFactors();
    EXPECT_NEAR(F().HitsPer1000, c.h, 1e-9) << c.mode;
    EXPECT_NEAR(F().HomeRunsPer1000, c.hr, 1e-9) << c.mode;
    EXPECT_NEAR(F().TriplesPer1000, c.t, 1e-9) << c.mode;
    EXPECT_NEAR(F().DoublesPer1000, c.d, 1e-9) << c.mode;
    EXPECT_NEAR(F().WalksPer1000, c.w, 1e-9) << c.mode;
    EXPECT_NEAR(F().StrikeoutsPer1000, c.k, 1e-9) << c.mode;
    EXPECT_EQ(F().HitByPitchPer1000, 8) << c.mode;
  }
}

// --- defence -------------------------------------------------------------------

class DefenceTest : public SituationValuesTest {
 protected:
  // Puts nine fielders of rating 5 on the field, each player's index equal to his position. The
  // team kind matters: "DRAFT" leaves out the comparison with a club's usual defence that the
  // "PRO" tests switch on.
  void SetUp() override {
    SituationValuesTest::SetUp();
    F().FieldingTeamKind = "DRAFT";
    for (int p = 1; p <= 9; ++p) {
      G().FieldersByPosition[2][static_cast<std::size_t>(p)] = p;  // player p fields position p
      G().BattingOrder[1][static_cast<std::size_t>(p)] = p;
    }
    RateFielders(5);
  }
  // Writes the range rating of a side 2 player at one position. The player need not be on the
  // field, which lets a test rate a club member who counts for the usual defence alone.
  static void Rate(int position, int player, int rating) {
    league::PositionRatings().PositionRangeRatings[static_cast<std::size_t>(position)][2]
                                                  [static_cast<std::size_t>(player)] = rating;
  }
  static void RateFielders(int rating) {
    for (int p = 1; p <= 9; ++p) Rate(p, p, rating);
  }
};

// The position weights sum to 100, so nine fielders rated 5 make 500 and the change is 0.1 x
// (557.75 - 500) = 5.775 more hits. Rated 6 they make 600, which takes 4.225 hits away.
TEST_F(DefenceTest, FieldersOnTheFieldAgainstTheReferenceDefence) {
  struct Case {
    int rating;
    double change;
  };
  for (Case c : {Case{5, 5.775}, Case{6, -4.225}}) {
    Base();
    RateFielders(c.rating);
    ApplyDefenceAdjustments();
    EXPECT_NEAR(F().HitsPer1000, 200 + c.change, 1e-9) << c.rating;
    EXPECT_EQ(F().WalksPer1000, 80);
  }
}

TEST_F(DefenceTest, UnratedShortstopCostsFifteenMoreOnTopOfHisZero) {
  Rate(6, 6, 0);
  ApplyDefenceAdjustments();
  EXPECT_NEAR(F().HitsPer1000, 200 + 0.1 * (557.75 - 365) + 15, 1e-9);
  // Every position's own penalty.
  const int penalty[] = {0, 3, 3, 4, 8, 6, 15, 3, 7, 3};
  for (int p = 1; p <= 9; ++p) {
    Base();
    // Must come before the zero below: it gives the previous position its 5 back, so that one
    // fielder at a time is unrated.
    RateFielders(5);
    Rate(p, p, 0);
    // Indexed by position from 1, like the penalties; entry 0 is padding. At position 3 the zero
    // gives 0.1 x (57.75 + 45) + 4 = 14.275 more hits.
    const int weights[] = {0, 3, 4, 9, 18, 13, 27, 8, 11, 7};
    ApplyDefenceAdjustments();
    EXPECT_NEAR(F().HitsPer1000, 200 + 0.1 * (557.75 - 500 + 5 * weights[p]) + penalty[p], 1e-9) << p;
  }
}

// For a real club season two terms add up: 5.775 from the nine men on the field, and a correction
// of -0.1 x (557.75 - X), where X measures the club's usual defence.
TEST_F(DefenceTest, RealClubSeasonIsMeasuredAgainstItsUsualDefence) {
  F().FieldingTeamKind = "PRO";
  league::Game().SideTeamNumber[2] = 7;
  // No player of the club (or none with real games at 2 to 9): X = 0.
  ApplyDefenceAdjustments();
  // With X = 0 the correction takes off the full 55.775, leaving 150 hits.
  EXPECT_NEAR(F().HitsPer1000, 200 - 55.775 + 5.775, 1e-9);
  // The team number must match the fielding side's 7 for the player to count. His 100 games still
  // leave X at 0, because no fielding games are recorded yet.
  Player(2, 20).Set(pr::TeamNumber, 7);
  Player(2, 20).BattingExtra(1).Set(be::Games, 100);
  Base();
  ApplyDefenceAdjustments();
  EXPECT_NEAR(F().HitsPer1000, 200 - 55.775 + 5.775, 1e-9);

  // A shortstop of 100 games rated 6 there: X = 6 x 27 x 100 / 101 x 9.
  Player(2, 20).Fielding(6, 1).Set(fl::Games, 100);
  Rate(6, 20, 6);
  struct Case {
    std::string hurt;
    int counted;
  };
  for (Case c : {Case{"", 100}, Case{"1", 75}}) {
    Base();
    G().PlayingHurt[2][20] = c.hurt;
    ApplyDefenceAdjustments();
    // Playing hurt lowers the games counted from 100 to 75 but not the divisor, his 100 games plus
    // one. X is about 1443.56 when he is fit and 1082.67 when hurt, giving about 294.36 and 258.27
    // hits.
    const double x = 6.0 * 27 * c.counted / 101 * 9;
    EXPECT_NEAR(F().HitsPer1000, 200 - 0.1 * (557.75 - x) + 5.775, 1e-9) << c.hurt;
  }
}

// Five games split evenly over two positions give 2.5 at each, which must round to 2. X is then
// (144 + 216) / 6 x 9 = 540 and the hits are 204; rounding up to 3 would give X = 810 and 231
// hits.
TEST_F(DefenceTest, UsualDefenceRoundsEstimatedGamesHalfToEven) {
  F().FieldingTeamKind = "PRO";
  league::Game().SideTeamNumber[2] = 7;
  records::PlayerRecord& p = Player(2, 20);
  p.Set(pr::TeamNumber, 7);
  p.BattingExtra(1).Set(be::Games, 5);
  p.Fielding(4, 1).Set(fl::Games, 1);
  p.Fielding(6, 1).Set(fl::Games, 1);  // 2.5 estimated games at each
  // Player 20 is not one of the nine on the field, so his ratings change X but not their 5.775.
  Rate(4, 20, 4);
  Rate(6, 20, 4);
  ApplyDefenceAdjustments();
  const double x = (4.0 * 18 * 2 + 4.0 * 27 * 2) / 6.0 * 9;
  EXPECT_NEAR(F().HitsPer1000, 200 - 0.1 * (557.75 - x) + 5.775, 1e-9);
}

TEST_F(DefenceTest, LeagueMixOfRecentSeasons) {
  for (int k = 1; k <= 9; ++k) {
    // The base fixture gives a league to the two match-up players alone. All eighteen need the
    // same one here, or the rows meant as unmixed would not be.
    Player(1, k).Set(pr::League, 1);
    Player(2, k).Set(pr::League, 1);
  }
  struct Case {
    int activeTeams;
    bool mixed;
    std::string kind;
    int year;
    double change;
  };
  const Case cases[] = {
      {10, false, "DRAFT", 1995, -12}, {10, true, "DRAFT", 1995, 14}, {13, false, "DRAFT", 1995, 0},
      {8, true, "DRAFT", 1995, 16},    {28, true, "DRAFT", 1995, 6},  {30, true, "DRAFT", 1995, 3},
      {10, false, "DRAFT", 1989, 0},   {0, true, "DRAFT", 1995, 16},  // a count never made is taken as 8
  };
  for (const Case& c : cases) {
    Base();
    // The season comes from a team row, not from the players: with 1989 there, the same ten-team
    // league gets no change.
    league::League().teams.TeamTable[1].Set(tm::Year, c.year);
    league::League().teams.ActiveTeamCount = c.activeTeams;
    F().FieldingTeamKind = c.kind;
    // One player from another league is enough to make the mix. With ten teams that turns a change
    // of -12 into +14, on top of the 5.775 from the fielders.
    Player(1, 4).Set(pr::League, c.mixed ? 2 : 1);
    ApplyDefenceAdjustments();
    EXPECT_NEAR(F().HitsPer1000, 200 + 5.775 + c.change, 1e-9) << c.activeTeams << " " << c.mixed << " " << c.year;
  }
}

// --- runners, league and platoon ----------------------------------------------

class SituationFactorsTest : public SituationValuesTest {
 protected:
  // The values after the stage in a chances-only call: calibration only.
  void SetUp() override {
    SituationValuesTest::SetUp();
    F().MatchupHands = "";
  }
};

// Calibration runs even when nothing else applies: hits x 0.98, doubles x 1.07, triples x 0.85,
// walks and strikeouts x 1.02. The other tests of this fixture expect their factors on top of
// these results.
TEST_F(SituationFactorsTest, CalibrationAloneWithNeutralInputs) {
  ApplySituationAdjustments();
  EXPECT_NEAR(F().HitsPer1000, 196, 1e-9);
  EXPECT_NEAR(F().DoublesPer1000, 42.8, 1e-9);
  EXPECT_NEAR(F().TriplesPer1000, 4.25, 1e-9);
  EXPECT_NEAR(F().HomeRunsPer1000, 20, 1e-9);
  EXPECT_NEAR(F().WalksPer1000, 81.6, 1e-9);
  EXPECT_NEAR(F().StrikeoutsPer1000, 153, 1e-9);
  EXPECT_EQ(F().HitByPitchPer1000, 8);
}

TEST_F(SituationFactorsTest, RunnersOnBaseCountInRealPlayOnly) {
  struct Case {
    std::string bases;
    double power, walks;  // power: doubles and home runs
  };
  // Two factors multiply. Empty bases give 1.03 on power and occupied ones 0.97; then a runner
  // further on with first base open gives 0.88 on power and 1.1 on walks, against 1.02 and 0.97 in
  // the other rows.
  const Case cases[] = {
      {"", 1.03 * 1.02, 0.97},   {"1", 0.97 * 1.02, 0.97},  {"12", 0.97 * 1.02, 0.97},
      {"123", 0.97 * 1.02, 0.97}, {"23", 0.97 * 0.88, 1.1}, {"3", 0.97 * 0.88, 1.1},
  };
  for (const Case& c : cases) {
    G().BasesOccupied = c.bases;
    // The runner on first is held apart from the bases string, so both must tell the same story.
    // The 5 merely stands for some player.
    G().RunnerOnBase[1] = c.bases.find('1') != std::string::npos ? 5 : 0;
    // The previous pass ended in a real play, so the chances-only call has to be set again before
    // the reference values are taken.
    F().ChancesOnly = engine::FinderCall::ChancesOnly;
    Base();
    ApplySituationAdjustments();
    const double doubles = F().DoublesPer1000;
    const double homeRuns = F().HomeRunsPer1000;
    const double walks = F().WalksPer1000;
    F().ChancesOnly = engine::FinderCall::Play;
    Base();
    ApplySituationAdjustments();
    // Comparing with the chances-only result cancels the calibration and leaves the runners'
    // factors: for bases "23", walks go from 81.6 to 89.76.
    EXPECT_NEAR(F().DoublesPer1000, doubles * c.power, 1e-9) << c.bases;
    EXPECT_NEAR(F().HomeRunsPer1000, homeRuns * c.power, 1e-9) << c.bases;
    EXPECT_NEAR(F().WalksPer1000, walks * c.walks, 1e-9) << c.bases;
  }
}

TEST_F(SituationFactorsTest, SeasonOffenceLevel) {
  struct Case {
    int on, level;
    double hits, walks;
  };
  // Levels 3 and 0 are both neutral, so an unset level does not count as a very low one. The
  // change comes before calibration: level 5 gives (200 + 10) x 0.98 = 205.8 hits, not 206.
  for (Case c : {Case{1, 3, 0, 0}, Case{1, 0, 0, 0}, Case{1, 1, -10, -6}, Case{1, 5, 10, 6}, Case{0, 5, 0, 0}}) {
    Base();
    F().OffenceLevelOn = c.on;
    F().OffenceLevel = c.level;
    ApplySituationAdjustments();
    EXPECT_NEAR(F().HitsPer1000, (200 + c.hits) * 0.98, 1e-9) << c.on << " " << c.level;
    EXPECT_NEAR(F().WalksPer1000, (80 + c.walks) * 1.02, 1e-9) << c.on << " " << c.level;
  }
}

TEST_F(SituationFactorsTest, ReplayReviews) {
  struct Case {
    int allow, homeRunsOnly;
    double d, t, hr;
  };
  // The home-runs-only setting has no effect while reviews are off. With them on it keeps doubles
  // and triples out and halves the home run gain, from 1.01 to 1.005.
  for (Case c : {Case{0, 1, 1, 1, 1}, Case{1, 1, 1, 1, 1.005}, Case{1, 0, 1.05, 1.005, 1.01}}) {
    Base();
    league::League().rules.LeagueRules.Set(lr::AllowReplayReviews, c.allow);
    league::League().rules.LeagueRules.Set(lr::HrReviewsOnly, c.homeRunsOnly);
    ApplySituationAdjustments();
    EXPECT_NEAR(F().DoublesPer1000, 42.8 * c.d, 1e-9);
    EXPECT_NEAR(F().TriplesPer1000, 4.25 * c.t, 1e-9);
    EXPECT_NEAR(F().HomeRunsPer1000, 20 * c.hr, 1e-9);
  }
}

// The batter's side takes off 50 hits and 25 walks, then the pitcher's side adds them back, each
// if hits are above 100 and walks above 50 at that moment. From 200 and 80 the values pass through
// 150 and 55 and return; from 150 and 60 they drop to 100 and 35 and stay there.
TEST_F(SituationFactorsTest, LeagueFiveBeforeNineteenFifty) {
  struct Case {
    int batterLeague, batterYear, pitcherLeague, pitcherYear;
    double hits, walks, h, w;
  };
  const Case cases[] = {
      {5, 1940, 5, 1940, 150, 60, 100, 35},  // the pitcher's test sees 100, not above 100
      {1, 1940, 5, 1940, 150, 60, 200, 85},
      {5, 1950, 1, 1940, 150, 60, 150, 60},
      {5, 1940, 1, 1940, 150, 50, 150, 50},  // walks must be above 50
      {5, 1940, 5, 1949, 200, 80, 200, 80},  // down then up again
  };
  for (const Case& c : cases) {
    SetValues(c.hits, 40, 5, 20, c.walks, 8, 150);
    // League and season are read from the player records in this step, so changing the finder
    // state's years would not move it.
    BatterRecord().Set(pr::League, c.batterLeague);
    BatterRecord().Set(pr::Year, c.batterYear);
    PitcherRecord().Set(pr::League, c.pitcherLeague);
    PitcherRecord().Set(pr::Year, c.pitcherYear);
    ApplySituationAdjustments();
    EXPECT_NEAR(F().HitsPer1000, c.h * 0.98, 1e-9) << c.batterLeague << " " << c.pitcherLeague;
    EXPECT_NEAR(F().WalksPer1000, c.w * 1.02, 1e-9) << c.batterLeague << " " << c.pitcherLeague;
  }
}

TEST_F(SituationFactorsTest, PlatoonTablesByHandsAndEra) {
  struct Case {
    std::string hands;
    int year;
    double h, w, k, d, t, hr;
  };
  // The era changes the hit, walk and strikeout factors, while doubles, triples and home runs keep
  // theirs for a given pair of hands. 2004 does not yet use the 2010 figures, and a pair with a
  // blank hand gets no factor.
  const Case cases[] = {
      {"LL", 2010, 1.02, 1.04, 0.99, 1.09, 0.93, 1.31}, {"LR", 2010, 0.98, 0.94, 1.03, 0.92, 0.91, 0.96},
      {"RL", 2010, 0.95, 1.05, 1.03, 0.96, 0.99, 0.89}, {"RR", 2010, 1.03, 1.07, 0.99, 1.03, 1.0, 1.02},
      {"LL", 1998, 0.99, 1.04, 0.86, 1.09, 0.93, 1.31}, {"LR", 1998, 0.96, 1.03, 1.15, 0.92, 0.91, 0.96},
      {"RL", 2004, 0.97, 1.14, 1.07, 0.96, 0.99, 0.89}, {"RR", 1998, 1.02, 1.08, 0.92, 1.03, 1.0, 1.02},
      {"R ", 2010, 1, 1, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    Base();
    F().MatchupHands = c.hands;
    F().BatterYear = c.year;
    ApplySituationAdjustments();
    EXPECT_NEAR(F().HitsPer1000, 196 * c.h, 1e-9) << c.hands << c.year;
    EXPECT_NEAR(F().WalksPer1000, 81.6 * c.w, 1e-9) << c.hands << c.year;
    EXPECT_NEAR(F().StrikeoutsPer1000, 153 * c.k, 1e-9) << c.hands << c.year;
    EXPECT_NEAR(F().DoublesPer1000, 42.8 * c.d, 1e-9) << c.hands << c.year;
    EXPECT_NEAR(F().TriplesPer1000, 4.25 * c.t, 1e-9) << c.hands << c.year;
    EXPECT_NEAR(F().HomeRunsPer1000, 20 * c.hr, 1e-9) << c.hands << c.year;
  }
}

TEST_F(SituationFactorsTest, PitcherBattingWithFewRealAtBats) {
  G().BattingSlot[1] = 9;
  G().SlotPositions[1][9] = 1;
  struct Case {
    int atBats;
    double factor;
  };
  // The reductions pile up as his real at bats get fewer: 0.9 at 25, 0.9 squared at 10 and 0.9
  // cubed at 5, which leaves 196 x 0.729 = 142.884 hits. At 30 there is none.
  for (Case c : {Case{5, 0.729}, Case{10, 0.81}, Case{25, 0.9}, Case{30, 1}}) {
    Base();
    BatterRecord().RealBattingTotals().Set(bl::AtBats, c.atBats);
    ApplySituationAdjustments();
    EXPECT_NEAR(F().HitsPer1000, 196 * c.factor, 1e-9) << c.atBats;
  }
  // Only when his lineup position is pitcher.
  G().SlotPositions[1][9] = 11;
  Base();
  ApplySituationAdjustments();
  EXPECT_NEAR(F().HitsPer1000, 196, 1e-9);
}

// --- caps, starter bonus and clutch --------------------------------------------

class CapsTest : public SituationValuesTest {
 protected:
  // A sample of 500 keeps the small-sample caps out unless a test lowers it. One pitcher used
  // means the starter is still in, so hits carry his bonus of 1.
  void SetUp() override {
    SituationValuesTest::SetUp();
    F().BatterSample = 500;
    G().PitchersUsedCount[2] = 1;
  }
  // Below 40, so the club-season correction in the last test cannot apply, nor its random draw.
  static constexpr int kBattingClub = 1;
};

TEST_F(CapsTest, CapsAndFloorsInOrder) {
  struct Case {
    double sample, h, d, t, hr;
    double eh, ed, et, ehr;  // before the starter bonus
  };
  // The order shows in the row with 10 hits: they are raised to 25 first, and doubles are then cut
  // from 40 to those 25. The starter bonus follows, so hits end at 26 while doubles stay at 25.
  const Case cases[] = {
      {49, 400, 40, 5, 20, 350, 40, 5, 20},     {50, 400, 40, 5, 20, 400, 40, 5, 20},
      {500, 180, 40, 5, 220, 180, 40, 5, 180},  {500, 100, 120, 110, 20, 100, 100, 100, 20},
      {49, 300, 40, 5, 170, 300, 40, 5, 150},   {500, 10, 40, 5, 20, 25, 25, 5, 20},
      {500, 500, 40, 5, 20, 450, 40, 5, 20},
  };
  for (const Case& c : cases) {
    F().BatterSample = c.sample;
    SetValues(c.h, c.d, c.t, c.hr, 80, 8, 150);
    ApplyCapsAndClutch(kBattingClub);
    EXPECT_NEAR(F().HitsPer1000, c.eh + 1, 1e-9) << c.sample << " " << c.h;
    EXPECT_NEAR(F().DoublesPer1000, c.ed, 1e-9) << c.sample << " " << c.h;
    EXPECT_NEAR(F().TriplesPer1000, c.et, 1e-9) << c.sample << " " << c.h;
    EXPECT_NEAR(F().HomeRunsPer1000, c.ehr, 1e-9) << c.sample << " " << c.h;
  }
}

TEST_F(CapsTest, PitcherBattingWithASmallSampleStrikesOutOften) {
  struct Case {
    double sample;
    int pitcherGames;
    double expected;
  };
  // Both conditions are needed: a sample of 20, or only 4 games pitched by the batter, leaves
  // strikeouts at 150.
  for (Case c : {Case{19, 5, 350}, Case{20, 5, 150}, Case{19, 4, 150}}) {
    F().BatterSample = c.sample;
    BatterRecord().Pitching(1).Set(pl::Games, c.pitcherGames);
    Base();
    ApplyCapsAndClutch(kBattingClub);
    EXPECT_NEAR(F().StrikeoutsPer1000, c.expected, 1e-9) << c.sample << " " << c.pitcherGames;
  }
}

TEST_F(CapsTest, StarterStillInGivesUpOneMoreReliefTwoFewer) {
  struct Case {
    int used;
    double hits;
  };
  // Any count other than 1 in these rows is treated as relief, including 0, where no pitcher has
  // been counted.
  for (Case c : {Case{1, 201}, Case{2, 198}, Case{0, 198}}) {
    G().PitchersUsedCount[2] = c.used;
    Base();
    ApplyCapsAndClutch(kBattingClub);
    EXPECT_NEAR(F().HitsPer1000, c.hits, 1e-9) << c.used;
  }
}

// The at bats are set exactly at the lowest counts that qualify, 50 against this hand and 100
// overall.
TEST_F(CapsTest, ClutchPitchingByBasesAndRole) {
  PitcherRecord().PitchingAllowedVsRight(1).Set(bl::AtBats, 50);
  PitcherRecord().RealPitchingTotals().Set(bl::AtBats, 100);
  PitcherRecord().Set(pr::ClutchPitching, 8);
  struct Case {
    std::string bases;
    int used;
    double factor;
  };
  for (Case c : {Case{"12", 1, 0.94}, Case{"", 1, 1.045}, Case{"", 2, 1.06}, Case{"3", 2, 0.97}}) {
    G().BasesOccupied = c.bases;
    G().PitchersUsedCount[2] = c.used;
    Base();
    ApplyCapsAndClutch(kBattingClub);
    // The bonus goes in before the clutch factor: with "12" and the starter in, hits are (200 + 1)
    // x 0.94 = 188.94. Strikeouts and hit batters take no part.
    const double bonus = c.used == 1 ? 1 : -2;
    EXPECT_NEAR(F().HitsPer1000, (200 + bonus) * c.factor, 1e-9) << c.bases << " " << c.used;
    EXPECT_NEAR(F().DoublesPer1000, 40 * c.factor, 1e-9);
    EXPECT_NEAR(F().TriplesPer1000, 5 * c.factor, 1e-9);
    EXPECT_NEAR(F().HomeRunsPer1000, 20 * c.factor, 1e-9);
    EXPECT_NEAR(F().WalksPer1000, 80 * c.factor, 1e-9);
    EXPECT_EQ(F().StrikeoutsPer1000, 150);
    EXPECT_EQ(F().HitByPitchPer1000, 8);
  }
  // Too few at bats against him, overall or against this hand: no clutch factor.
  for (int overall : {99, 100}) {
    // Each pass leaves one count a single at bat short, 99 overall or 49 against this hand, so
    // neither can stand in for the other.
    PitcherRecord().RealPitchingTotals().Set(bl::AtBats, overall);
    PitcherRecord().PitchingAllowedVsRight(1).Set(bl::AtBats, overall == 99 ? 50 : 49);
    G().BasesOccupied = "";
    G().PitchersUsedCount[2] = 1;
    Base();
    ApplyCapsAndClutch(kBattingClub);
    EXPECT_NEAR(F().HitsPer1000, 201, 1e-9) << overall;
  }
}

TEST_F(CapsTest, OneClubSeasonCaseWithRunnersOn) {
  PitcherRecord().PitchingAllowedVsRight(1).Set(bl::AtBats, 50);
  PitcherRecord().Set(pr::ClutchPitching, 5);
  league::Game().SideTeamNumber[2] = 45;
  league::League().teams.TeamTable[45].Set(tm::City, "Chicago");
  F().PitcherYear = 1969;
  const int battingClub = 41;  // the clubs numbered 40 and up face the correction
  struct Case {
    std::string bases;
    double draw;  // the uniform behind formulas::RandomNumber(2)
    bool second;
  };
  // Walks and home runs gain 1.1 in each row. The second step needs runners: one runner takes a
  // low draw, two get it even on a high one, and empty bases never do. It brings hits to 221.1,
  // home runs to 26.4 and doubles to 48.
  for (Case c : {Case{"", 0.1, false}, Case{"1", 0.1, true}, Case{"1", 0.9, false}, Case{"12", 0.9, true}}) {
    G().BasesOccupied = c.bases;
    Base();
    formulas::QueueRandomValues({c.draw});
    formulas::ResetRandomDrawCount();
    ApplyCapsAndClutch(battingClub);
    // The draw is made even when the bases already settle the outcome, so the random sequence
    // advances by one in each case.
    EXPECT_EQ(formulas::RandomDrawCount(), 1u);
    EXPECT_NEAR(F().WalksPer1000, 88, 1e-9) << c.bases;
    EXPECT_NEAR(F().HitsPer1000, 201 * (c.second ? 1.1 : 1), 1e-9) << c.bases;
    EXPECT_NEAR(F().HomeRunsPer1000, 22 * (c.second ? 1.2 : 1), 1e-9) << c.bases;
    EXPECT_NEAR(F().DoublesPer1000, 40 * (c.second ? 1.2 : 1), 1e-9) << c.bases;
    formulas::ClearQueuedRandomValues();
  }
  // Another season, or a batting club numbered below 40: no draw, no change.
  for (int team : {39, 45}) {
    // Each pass breaks one condition: club 39 fails on its number in the right season, club 45 on
    // the season.
    F().PitcherYear = team == 45 ? 1970 : 1969;
    Base();
    formulas::ResetRandomDrawCount();
    ApplyCapsAndClutch(team);
    EXPECT_EQ(formulas::RandomDrawCount(), 0u);
    EXPECT_NEAR(F().WalksPer1000, 80, 1e-9);
  }
}

}  // namespace
}  // namespace halvar::engine
