// The tag-up after a caught fly: the chances, who goes and who throws, the
// fielder who loses track of the outs, the throws and the era's sacrifices.
#include <gtest/gtest.h>

#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/pitch/step_stages.h"
#include "engine/running/running_fixture.h"

namespace halvar::engine {
namespace {

using testing::Fill;
using testing::kMiddle;
using testing::R;
using testing::Runners;

namespace bl = records::batting_line;
namespace fl = records::fielding_line;

// Tests what runners do after a caught fly, from the chances to the bookings. CaughtFly leaves the
// game as the catch does, and DecideFlyOutRunners then works out a chance for each base, asks the
// coaches and plays the tag-up through. Other tests call one later step by itself: the sacrifice
// credit, the fielder's lapse, the throw or the cut-off. FlyOutThrows supplies the lead and trail
// runners that the decision would otherwise have chosen. The situation comes first, then the
// catch, then changes to rules or ratings, and the script before the call.
class FlyOutRunners : public testing::RunningTest {
 protected:
  // A fly caught by the centre fielder, the out counted and the at bat too.
  static void CaughtFly(const char* depth, int fielder = 8) {
    // Depth drives the chance of the runner on third: with one out, S gives him 55 and L+ more
    // than 99.
    Finder().FlyDepth = depth;
    G().BallFielder = fielder;
    G().BallLocation = fielder;
    G().ResultCode = ResultCode::FlyOut;
    CellBefore("F" + std::to_string(fielder) + " ");
    // The sacrifice tests need this at bat on the books, because a sacrifice takes it back.
    CountAtBat();
  }
};

TEST_F(FlyOutRunners, AShallowFlyHoldsTheRunnerOnThird) {
  // The one out already includes the catch, so a runner thrown out afterwards makes two.
  Given({.third = 3, .outs = 1});
  CaughtFly("S");
  Script({Fill(kMiddle)});
  DecideFlyOutRunners();
  // 55, times 0.95 and 1.05; the empty first base takes a draw of R(5).
  EXPECT_EQ(Run().RunnerSafeChance[3], 55);
  // The middle of a draw from 1 to 5 is 3.
  EXPECT_EQ(Run().RunnerSafeChance[1], 3);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Cole " + Phrase(224, 4)}));
  EXPECT_EQ(PlayLineCue(1), 406);
  EXPECT_EQ(Bases(), (Runners{0, 0, 3}));
  EXPECT_EQ(G().ContinuationCode, ResultCode::None);
}

TEST_F(FlyOutRunners, TheBattersAndTheClubsSeasonsMoveTheRunnerOnThird) {
  // The first row is the base of 55. A batter of 1964 lifts it by 30 and a club of 1929 by 14,
  // while a club of 1970 leaves it alone.
  struct Case {
    int batterYear, clubYear, chance;
  } cases[] = {{1950, 1980, 55}, {1964, 1980, 85}, {1950, 1929, 69}, {1950, 1970, 55}};
  for (const Case& c : cases) {
    Given({.third = 3, .outs = 1});
    CaughtFly("S");
    // The year goes on slot 4, the batter; the runner on third is slot 3.
    P(1, 4).Set(records::player::Year, static_cast<std::int16_t>(c.batterYear));
    ClubYear(1, c.clubYear);
    Script({Fill(kMiddle)});
    DecideFlyOutRunners();
    EXPECT_EQ(Run().RunnerSafeChance[3], c.chance) << c.batterYear << " " << c.clubYear;
  }
}

// A deep fly gives the runner on third 105: he goes at once, and before the
// last inning nobody throws; in the last inning the lone runner draws a throw.
TEST_F(FlyOutRunners, AChanceAbove99SendsTheRunnerAndEarlyOnDrawsNoThrow) {
  for (int inning : {1, 9}) {
    Given({.third = 3, .outs = 1, .inning = inning});
    CaughtFly("L+");
    Deciders("H", "H");
    Script({Fill(kMiddle)});
    DecideFlyOutRunners();
    // The 105 is capped, so the stored chance stays within 100.
    EXPECT_EQ(Run().RunnerSafeChance[3], 100) << inning;
    // Both sides have a coach, but neither is asked: the runner goes by himself, and the inning
    // settles whether there is a throw.
    EXPECT_TRUE(coach.questions.empty()) << inning;
    EXPECT_EQ(Line(1), "Cole " + Phrase(230, 4)) << inning;
    EXPECT_EQ(Line(2), inning == 1 ? "Quinn " + Phrase(160, 4) : Phrase(225, 4) + " Quinn") << inning;
    EXPECT_EQ(Runs(1), 1) << inning;
    EXPECT_EQ(Bases(), (Runners{0, 0, 0})) << inning;
    // The run scored on the catch: a sacrifice fly, the at bat taken back.
    EXPECT_EQ(BatterLine(bl::SacrificeFlies), 1) << inning;
    // CaughtFly counted one at bat, and the sacrifice fly brings it back to 0.
    EXPECT_EQ(BatterLine(bl::AtBats), 0) << inning;
  }
}

// On a laid-out park picture the runner who scores without a throw is drawn
// heading home on his own line.
TEST_F(FlyOutRunners, TheRunnerScoringWithoutAThrowIsDrawnHeadingHome) {
  Given({.third = 3, .outs = 1});
  // The pictures find a runner by the base he held before the play, so Cole must stand at index 3
  // here.
  G().RunnersBeforePlay = {0, 0, 0, G().RunnerOnBase[3]};
  auto& picture = TheMarkerGeometry();
  picture.BaseSpotX[4] = 510;
  picture.BaseSpotY[4] = 700;
  CaughtFly("L+");
  Script({Fill(kMiddle)});
  DecideFlyOutRunners();
  const auto& x = std::as_const(G().LineRunnerX[3]);
  const auto& y = std::as_const(G().LineRunnerY[3]);
  EXPECT_EQ(Line(3), "Cole " + Phrase(400, 4));
  EXPECT_EQ(x[3], 510);
  EXPECT_EQ(y[3], 700);
  // The geometry is shared by the whole program, so the plate's spot is cleared before another
  // test can draw with it.
  TheMarkerGeometry() = MarkerGeometry{};
}

TEST_F(FlyOutRunners, TheOfferRuleHoldsAPoorChanceWithoutAQuestion) {
  for (int offer : {0, 5}) {
    Given({.third = 3, .outs = 1});
    CaughtFly("S");
    G().OutfieldAlignment = OutfieldAlign::In;  // a chance of 25
    league::League().rules.LeagueRules.Set(records::league_rules::OfferBaseAdvancementOption,
                                           static_cast<std::uint8_t>(offer));
    Deciders("H", "H");
    // The coach keeps his questions from one pass to the next, and the count below is for this
    // pass alone.
    coach.questions.clear();
    Script({Fill(kMiddle)});
    DecideFlyOutRunners();
    EXPECT_EQ(Run().RunnerSafeChance[3], 25);
    // With the option at 0 a chance of 25 is still put to the coach; at 5 it is not, and the
    // runner holds either way.
    EXPECT_EQ(coach.questions.size(), offer == 0 ? 1u : 0u) << offer;
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Cole " + Phrase(224, 4)})) << offer;
  }
}

TEST_F(FlyOutRunners, TheQuestionsOfATagUpWithATrailingRunner) {
  // The answers are taken in the order of the questions. In the first row Cole is sent, the throw
  // is made, Baker is sent on it, and the cut is refused.
  struct Case {
    bool shown;
    int inning;
    const char* depth;
    std::deque<bool> answers;
    std::vector<std::string> questions;
  } cases[] = {
      {false, 1, "L", {true, true, true, false},
       {"Send Cole home?", "Throw home?", "Send Baker to third?", "Cut throw to third?"}},
      // A sure runner goes unasked; in the last inning with two on the throw is asked.
      {true, 9, "L+", {false}, {"Throw home? Out chance 0%."}},
  };
  for (const Case& c : cases) {
    Given({.second = 2, .third = 3, .outs = 1, .inning = c.inning});
    CaughtFly(c.depth);
    Deciders("H", "H");
    // Showing the chances adds them to the question, told from the fielders' side: a runner at 100
    // gives an out chance of 0%.
    if (c.shown) ShowChances();
    coach.questions.clear();
    coach.answers = c.answers;
    Script({Fill(kMiddle)});
    DecideFlyOutRunners();
    EXPECT_EQ(coach.questions, c.questions);
  }
}

TEST_F(FlyOutRunners, TheSacrificeOfTheBattingClubsEra) {
  // The rows sit at the edges of the eras: 1953 gives nothing and 1954 a sacrifice fly, 1939 a
  // sacrifice hit but 1938 and 1940 nothing, 1908 a sacrifice hit and 1907 nothing. A run is
  // needed in 1939 and 1954, but the 1930 row earns its mark without one.
  struct Case {
    int mode, year;
    bool scored;
    const char* mark;
    int sacrificeFlies, sacrificeHit;
  } cases[] = {
      {0, 1954, true, "/SF", 1, 0},  {0, 1990, true, "/SF", 1, 0}, {0, 1954, false, "", 0, 0},
      {0, 1953, true, "", 0, 0},     {0, 1940, true, "", 0, 0},    {0, 1939, true, "/SH", 0, 1},
      {0, 1939, false, "", 0, 0},    {0, 1938, true, "", 0, 0},    {0, 1931, true, "", 0, 0},
      {0, 1930, false, "/SH", 0, 1}, {0, 1926, true, "/SH", 0, 1}, {0, 1925, true, "/SH", 0, 1},
      {0, 1908, true, "/SH", 0, 1},  {0, 1907, true, "", 0, 0},    {1, 1935, true, "/SF", 1, 0},
  };
  for (const Case& c : cases) {
    Given({.third = 3, .outs = 1});
    CaughtFly("M");
    // Mode 0 goes by the club's year; mode 1 gives a sacrifice fly even to a club of 1935.
    league::League().rules.LeagueRules.Set(records::league_rules::SacrificeOption, static_cast<std::uint8_t>(c.mode));
    ClubYear(1, c.year);
    CreditFlySacrifice(c.scored);
    EXPECT_EQ(Cell(), std::string("F8") + c.mark + " ") << c.year;
    EXPECT_EQ(BatterLine(bl::SacrificeFlies), c.sacrificeFlies) << c.year;
    // Only the sacrifice fly takes the at bat back at this step. A sacrifice hit just sets
    // SacrificePlay, and the at bat stays at 1 for now.
    EXPECT_EQ(BatterLine(bl::AtBats), 1 - c.sacrificeFlies) << c.year;
    EXPECT_EQ(PitcherLine(bl::SacrificeFlies), c.sacrificeFlies) << c.year;
    EXPECT_EQ(Finder().SacrificePlay, c.sacrificeHit) << c.year;
  }
}

// In the old days a run scored on a caught fly is a sacrifice: the at bat the
// catch counted is taken back once, in the month's count as in the season's.
TEST_F(FlyOutRunners, AnOldDaysSacrificeOnAFlyTakesTheAtBatBackOnce) {
  for (int year : {1920, 1927, 1939}) {
    Given({.third = 3, .outs = 1});
    league::League().rules.LeagueRules.Set(records::league_rules::SacrificeOption, std::uint8_t{0});
    ClubYear(1, year);
    const int month = G().SeasonMonthIndex;
    const auto monthAtBats = records::player::MonthAtBats[Z(month)];
    // Set before the catch counts its at bat, so the month must end at 40 again; taking the at bat
    // back twice would show as 39.
    P(1, 4).Set(monthAtBats, std::uint8_t{40});
    CaughtFly("L+");
    Script({Fill(kMiddle)});
    DecideFlyOutRunners();
    EXPECT_EQ(Runs(1), 1) << year;
    EXPECT_EQ(Finder().SacrificePlay, 1) << year;
    // The decision only marks the sacrifice; this later stage books the hit and takes back the at
    // bat, so it must run before the counts are read.
    RunPlayNotesStage();
    EXPECT_EQ(BatterLine(bl::SacrificeHits), 1) << year;
    EXPECT_EQ(BatterLine(bl::AtBats), 0) << year;
    EXPECT_EQ(P(1, 4).Get(monthAtBats), 40) << year;
  }
}

// --- the fielder who loses track of the outs ---------------------------------------

TEST_F(FlyOutRunners, AFielderWhoLosesTrackOfTheOutsGivesEveryRunnerABase) {
  struct Case {
    int first, second, third;
    bool playoff;
    std::vector<std::string> lines;
    const char* cell;
    Runners bases;
  } cases[] = {
      {0, 2, 0, false, {"Quinn threw it into the stands!", "Baker to third", "Quinn lost track of the outs!"},
       "F8,E8,23 ", {0, 0, 2}},
      {1, 0, 3, false,
       {"Quinn threw it into the stands!", "everybody gets a base", "Cole scores", "Able to second",
        "Quinn lost track of the outs!"},
       "F8,E8,3H,12 ", {0, 1, 0}},
      {0, 2, 0, true, {"Quinn threw it into the stands!", "Baker to third", "Quinn lost track of the outs!"},
       "F8,E8,23 ", {0, 0, 2}},
  };
  for (const Case& c : cases) {
    // Two out with the catch counted: the inning is still alive, so the runners can take their
    // bases.
    Given({.first = c.first, .second = c.second, .third = c.third, .outs = 2, .playoff = c.playoff});
    CaughtFly("M");
    // The lapse is settled without chance, so an empty script is enough; the count of draws at the
    // end confirms it.
    Script({});
    ResolveLostTrackOfOuts();
    EXPECT_EQ(Lines(), c.lines);
    // The marks run from the lead runner back: 3H for Cole comes before 12 for Able.
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(G().ScoringDecision, "E8");
    EXPECT_EQ(G().ErrorsBySide[2], 1);
    // A playoff error goes to the playoff record and leaves the season's count at 0, while the
    // side's error total rises in both.
    EXPECT_EQ(FieldingCount(8, fl::Errors), c.playoff ? 0 : 1);
    EXPECT_EQ(FieldingCount(8, fl::Errors, 2), c.playoff ? 0 : 1);
    EXPECT_EQ(PO(2, 8).Fielding(8).Get(fl::Errors), c.playoff ? 1 : 0);
    EXPECT_EQ(G().LineCrowdSound[Z(G().PlayLineCount)], 90);
    EXPECT_EQ(DrawsTaken(), 0u);
  }
}

// --- the throws ----------------------------------------------------------------------

class FlyOutThrows : public FlyOutRunners {
 protected:
  static void Lead(int lead, int trail, int chance) {
    Run().LeadRunnerBase = lead;
    Run().TrailRunnerBase = trail;
    Run().RunnerSafeChance[Z(lead)] = chance;
    // A cut-off makes sense only with a second runner to turn on, so a trail of 0 switches it off.
    Run().CutoffOffered = trail > 0;
    G().ChasingFielderName = "Quinn";
  }
};

TEST_F(FlyOutThrows, AThrowHomeOnTheLoneRunnerIsOneRollAgainstTheChance) {
  // The two rolls sit on either side of the chance: 70 against 70 is safe, 71 is out.
  for (int roll : {70, 71}) {
    Given({.third = 3, .outs = 1});
    CaughtFly("M");
    Lead(3, 0, 70);
    Finder().FakeResultsVisible = true;
    Finder().FakeThrowingError = true;  // an error whenever one is rolled: none is
    Script({R(10, 1), R(100, roll), R(500, 2), Fill(kMiddle)});
    ResolveFlyOutThrow();
    const bool safe = roll <= 70;
    EXPECT_EQ(Line(1), "Quinn's throw");
    EXPECT_EQ(PlayLineCue(1), 104);
    EXPECT_FALSE(Run().ThrowError);
    EXPECT_EQ(Runs(1), safe ? 1 : 0) << roll;
    EXPECT_EQ(Outs(), safe ? 1 : 2) << roll;
    EXPECT_EQ(Cell(), safe ? "F8,3H/SF " : "F8/82 ") << roll;
    EXPECT_EQ(FieldingCount(2, fl::Putouts), safe ? 0 : 1) << roll;
    EXPECT_EQ(FieldingCount(8, fl::Assists), safe ? 0 : 1) << roll;
    // The catch and the out at home make two on one play, so the fielder and his side are both
    // credited with a double play.
    EXPECT_EQ(FieldingCount(8, fl::DoublePlays), safe ? 0 : 1) << roll;
    EXPECT_EQ(G().DoublePlaysTurned[2], safe ? 0 : 1) << roll;
    if (!safe) {
      EXPECT_EQ(G().PlayDescription, ", Cole out at home");
    }
  }
}

TEST_F(FlyOutThrows, ARunnerSafeAtThirdOnAThrowingErrorScoresOnIt) {
  Given({.second = 2, .outs = 1});
  CaughtFly("M");
  Lead(2, 0, 50);
  Finder().FakeResultsVisible = true;
  Finder().FakeThrowingError = true;
  // A 90 is over the chance of 50, so it is the forced error and not the roll that saves Baker.
  Script({R(10, 1), R(100, 90), Fill(kMiddle)});
  ResolveFlyOutThrow();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Quinn's throw", Phrase(173, 4), "and it gets away from Nash",
                                               "Baker will be safe", "..", "and Baker scores!",
                                               "Quinn " + Phrase(318, 4)}));
  // Baker's whole trip is one mark, 2H, with no separate mark for the stop at third.
  EXPECT_EQ(Cell(), "F8,2H,E8 ");
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(BatterLine(bl::SacrificeFlies), 0);  // he did not score on the catch
  EXPECT_EQ(G().ErrorsBySide[2], 1);
  EXPECT_EQ(G().PlayDescription, ", outfield error");
}

TEST_F(FlyOutThrows, ThePitcherCutsOffAThrowNowAndThen) {
  Given({.second = 2, .third = 3, .outs = 1});
  CaughtFly("L");
  AppendPlayLine("the throw");
  // The caller has scored the lead runner already.
  G().BaseNumber = 3;
  // BaseNumber tells each of these steps which base to work on, so it is 3 for moving Cole off
  // third and 4 for booking his run.
  AdvanceRunnerOneBase();
  G().BaseNumber = 4;
  RecordScoringPlay();
  Lead(3, 2, 100);
  Run().RunnerSafeChance[2] = 40;
  // The first draw, a 1 of 100, brings the pitcher's cut; the 99 is then rolled against Baker's 40
  // and puts him out.
  Script({R(100, 1), R(10, 1), R(100, 99), Fill(kMiddle)});
  ResolveFlyOutCutoff();
  EXPECT_EQ(Line(1), "cut off by Pitts");
  EXPECT_EQ(Line(2), "he throws to third");
  EXPECT_EQ(Outs(), 2);
  // Cole's sacrifice fly stays in the cell, and 815 follows the ball from centre fielder to
  // pitcher to third baseman.
  EXPECT_EQ(Cell(), "F8/SF/815 ");
  EXPECT_EQ(FieldingCount(1, fl::Assists), 1);
  EXPECT_EQ(FieldingCount(5, fl::Putouts), 1);
  EXPECT_EQ(G().PlayDescription, ", Baker out at 3rd");
}

}  // namespace
}  // namespace halvar::engine
