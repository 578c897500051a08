// The announcer's lines over small situations with queued draws: the pitch's
// speed and type, the count and delivery lines, the swing, the great play,
// the batter's introduction and the wrap-up of a half inning.
#include <gtest/gtest.h>

#include "engine/commentary/commentary_fixture.h"
#include "league/files/daily_status_state.h"
#include "league/files/leader_lists.h"
#include "records/stat_lines.h"

namespace halvar::engine::testing {
namespace {

using namespace commentary;
namespace pr = records::player;

// --- pitch speed and type ---------------------------------------------------------

TEST_F(CommentaryTest, AFreshPitcherWithoutWobbleThrowsAtHisRatedSpeed) {
  QueueDraws({{2, 3}, {2, 3}, {2, 20}, {2, 5}});
  DrawPitchSpeed();
  EXPECT_EQ(SharedPlay().PitchSpeed, 90);
  EXPECT_EQ(formulas::RandomDrawCount(), 4u);
}

struct TypeCase {
  const char* name;
  int specialty;
  int baseSpeed;
  std::vector<Draw> draws;  // the type draw and what follows it
  const char* type;
  int speed;
};

class PitchTypeTest : public CommentaryTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(PitchTypeTest, TheTypeAndItsSpeedFollowTheDrawsAndTheSpecialty) {
  const TypeCase& c = GetParam();
  Player(2, 1).Set(pr::SpecialtyPitch, c.specialty);
  Player(2, 1).Set(pr::Year, 1990);
  SharedPlay().PitchSpeed = c.baseSpeed;
  std::vector<Draw> draws = c.draws;
  // The old-time spitball (misses), then no type line.
  draws.insert(draws.end(), {{20, 20}, {2, 10}, {100, 100}});
  QueueDraws(draws);
  ASSERT_TRUE(ChoosePitchType());
  EXPECT_EQ(SharedPlay().PitchType, c.type);
  EXPECT_EQ(SharedPlay().PitchSpeed, c.speed);
}

INSTANTIATE_TEST_SUITE_P(
    SpeedModel, PitchTypeTest,
    ::testing::Values(TypeCase{"ChangeFrom96Low", 100, 96, {{5, 100}, {1, 2}}, "CHANGE", 84},
                      TypeCase{"ChangeFrom96High", 100, 96, {{5, 100}, {2, 2}}, "CHANGE", 85},
                      TypeCase{"ChangeFrom94Stays", 100, 94, {{5, 100}}, "CHANGE", 84},
                      TypeCase{"CurveFrom99", 100, 99, {{20, 100}, {3, 3}}, "CURVE", 91},
                      TypeCase{"KnuckleballLowest", 103, 95, {{50, 100}, {1, 100}, {1, 15}}, "KNUCKLE", 61},
                      TypeCase{"KnuckleballHighest", 103, 70, {{50, 100}, {70, 100}, {15, 15}}, "KNUCKLE", 75},
                      TypeCase{"KnuckleballerFastball", 103, 80, {{50, 100}, {71, 100}}, "FASTBALL", 80},
                      TypeCase{"FastballSpecialistsHeater", 100, 95, {{50, 100}}, "FAST", 95},
                      TypeCase{"SliderSpecialist", 105, 92, {{50, 100}, {25, 100}, {2, 4}}, "SLIDER", 90}),
    [](const auto& info) { return std::string(info.param.name); });

// A pitch thrown at the batter that hits him is a fastball whatever was drawn,
// and its type line is always told, even below 86 miles an hour.
TEST_F(CommentaryTest, APurposePitchThatHitsTheBatterIsAToldFastball) {
  Player(2, 1).Set(pr::SpecialtyPitch, 105);
  Player(2, 1).Set(pr::Year, 1990);
  SharedPlay().PitchSpeed = 80;
  TheGame().ResultCode = ResultCode::HitByPitch;
  Finder().ThrowingAtBatter = 1;
  // A curve drawn, no slider, no old-time spitball, the type line, no meatball.
  QueueDraws({{20, 100}, {26, 100}, {20, 20}, {2, 10}, {100, 100}, Spread, {2, 3000}});
  ASSERT_TRUE(ChoosePitchType());
  EXPECT_EQ(SharedPlay().PitchType, "FASTBALL");
  EXPECT_EQ(SharedPlay().PitchSpeed, 73);
  EXPECT_EQ(AllLines(), "[S238]");
  EXPECT_EQ(PitchSpeedLine(), 1);
}

TEST_F(CommentaryTest, PitchCountFatigueTakesSixAtARatioOfExactlyOnePointTwo) {
  league::DailyStatus().GameEPC[2][1] = 24;
  TheGame().PitchesThrown[2][1] = 30;
  QueueDraws({{2, 3}, {2, 3}, {2, 20}, {2, 5}});
  DrawPitchSpeed();  // 30 is not above 24 + 7: no tiring yet
  EXPECT_EQ(SharedPlay().PitchSpeed, 90);
  QueueDraws({{50, 100}, {20, 20}, {2, 10}, {100, 100}});
  ASSERT_TRUE(ChoosePitchType());
  EXPECT_EQ(SharedPlay().PitchSpeed, 84);
}

TEST_F(CommentaryTest, NoSpecialtyPitchMeansNoDrawNoLineAndNothingChanged) {
  Player(2, 1).Set(pr::SpecialtyPitch, 0);
  SharedPlay().PitchType = "CURVE";
  TheGame().ResultCode = ResultCode::Walk;
  formulas::ResetRandomDrawCount();
  AddPitchDeliveryCommentary();
  EXPECT_EQ(TheGame().PlayLineCount, 0);
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
  EXPECT_EQ(SharedPlay().PitchType, "CURVE");
  EXPECT_EQ(TheGame().Balls, 0) << "the count stays as it was";
}

// A walk or strikeout decided short of its count is told from the count it
// ends, which the game then holds; the mound's pitcher becomes the current one.
TEST_F(CommentaryTest, ADecidedWalkOrStrikeoutSetsTheCountItIsToldFrom) {
  struct Case {
    const char* what;
    ResultCode code;
    int balls, strikes;
  };
  const Case cases[] = {
      {"a walk from 0-1", ResultCode::Walk, 3, 1},
      {"a strikeout from 0-1", ResultCode::Strikeout, 0, 2},
      {"a strikeout reached on an error from 0-1", ResultCode::StrikeoutReached, 0, 2},
      {"a single leaves the count", ResultCode::Single, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearPlayLines();
    auto& g = TheGame();
    Player(2, 1).Set(pr::SpecialtyPitch, 100);
    Player(2, 7).Set(pr::SpecialtyPitch, 100);
    g.FieldersByPosition[2][1] = 7;  // a reliever on the mound, the starter still current
    g.CurrentPitcher = 1;
    g.ResultCode = c.code;
    g.Balls = 0;
    g.Strikes = 1;
    AddPitchDeliveryCommentary();
    EXPECT_EQ(g.Balls, c.balls);
    EXPECT_EQ(g.Strikes, c.strikes);
    EXPECT_EQ(g.CurrentPitcher, 7);
  }
}

// --- count and delivery lines ----------------------------------------------------

struct CountCase {
  const char* name;
  int balls, strikes, ballsForWalk;
  int pitcherNamed;
  std::vector<Draw> draws;
  const char* line;
};

class CountLineTest : public CommentaryTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountLineTest, TheCountLineReadsAsTheCountAndDrawsSay) {
  const CountCase& c = GetParam();
  TheGame().BallsForWalk = c.ballsForWalk;
  TheGame().Balls = c.balls;
  TheGame().Strikes = c.strikes;
  State().PitcherNamedThisPlay = c.pitcherNamed;
  QueueDraws(c.draws);
  WriteCountLine();
  ASSERT_EQ(TheGame().PlayLineCount, 1) << AllLines();
  EXPECT_EQ(PlayLineText(1), c.line);
  EXPECT_EQ(PitchSpeedLine(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountLineTest,
    ::testing::Values(CountCase{"TwoOne", 2, 1, 4, 0, {Spread, {2, 2}}, "S212"},
                      CountCase{"FullCount", 3, 2, 4, 0, {Spread, {2, 3}, {2, 2}}, "S215"},
                      CountCase{"Payoff", 3, 2, 4, 0, {Spread, {1, 3}, {6, 10}, {2, 2}}, "the payoff pitch"},
                      CountCase{"NamedPitcher", 1, 1, 4, 1, {Spread, {1, 2}, {2, 10}}, "the 1-1 pitch"},
                      CountCase{"UnnamedPitcher", 1, 1, 4, 0, {Spread, {1, 2}, {6, 10}}, "HurlerH with the 1-1"},
                      CountCase{"OldRules", 3, 2, 7, 0, {}, "the 3-2 pitch"},
                      CountCase{"OldRulesPayoff", 6, 2, 7, 0, {{1, 3}, {1, 10}}, "the payoff pitch to SecondV"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommentaryTest, AFirstPitchNeverGetsADeliveryLine) {
  for (int seed = 1; seed <= 30; ++seed) {
    ClearPlayLines();
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    TheGame().Balls = TheGame().Strikes = 0;
    WriteDeliveryLine();
    EXPECT_EQ(TheGame().PlayLineCount, 0);
  }
}

TEST_F(CommentaryTest, TheDeliveryPhraseAfterTheNameReadsWithThePitchAndStaysInTheTable) {
  TheGame().Balls = 1;
  TheGame().Strikes = 0;
  // Bias draw, full-name draw, the gate, v = 2, w = 6, the phrase's variant 2.
  QueueDraws({{2, 7}, {2, 10}, {1, 2}, {2, 6}, {6, 10}});
  formulas::QueueRandomValues({0.5, 0.0});  // the spread's two rolls: variant 2
  WriteDeliveryLine();
  EXPECT_EQ(PlayLineText(1), "HurlerH with the pitch");
  // Every later reader of the table finds it so, whatever the file held.
  EXPECT_EQ(league::League().phrases.PlayByPlayPhrases[83][2], "with the pitch");
}

// A last name stored with a leading blank: the delivery's own remarks keep
// it (only trailing blanks go), the count and delivery lines drop it.
TEST_F(CommentaryTest, OnlyTheCountAndDeliveryLinesTrimTheLeadingBlankOfThePitchersName) {
  Name(2, 1, "Al", " Lead");
  // What follows the name in the set line; no count or delivery line goes on so.
  const char* kOwn[] = {" is set", " sets", " toes the rubber", " gets the sign", " has the sign",
                        " stares in", " is ready", " S148"};
  bool ownSeen = false, countSeen = false;
  for (int seed = 1; seed <= 300; ++seed) {
    ClearPlayLines();
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    auto& g = TheGame();
    g.ResultCode = ResultCode::Single;
    g.Balls = g.Strikes = 1;
    State().PitcherNamedThisPlay = 0;
    AddPitchDeliveryCommentary();
    EXPECT_EQ(Finder().PitcherName, " Lead");
    for (const std::string& line : Lines()) {
      const std::size_t at = line.find("Lead");
      if (at == std::string::npos) continue;
      SCOPED_TRACE(line);
      bool own = false;
      for (const char* rest : kOwn) own = own || line.substr(at + 4).starts_with(rest);
      if (own) {
        ownSeen = true;
        EXPECT_EQ(at, 1u) << "the set line keeps the leading blank";
      } else {
        countSeen = true;
        EXPECT_NE(line[0], ' ');
        EXPECT_EQ(line.find("  Lead"), std::string::npos);
      }
    }
  }
  EXPECT_TRUE(ownSeen);
  EXPECT_TRUE(countSeen);
}

// --- swing, great play ------------------------------------------------------------

TEST_F(CommentaryTest, APitchoutOrAnIntentionalWalkGetsNoSwingLine) {
  auto& g = TheGame();
  g.ResultCode = ResultCode::Single;
  g.BattedBallLine = 7;
  g.PitchingMode = PitchingMode::Pitchout;
  AddSwingCommentary();
  g.PitchingMode = PitchingMode::Normal;
  g.IntentionalWalkOn = CallState::On;
  AddSwingCommentary();
  EXPECT_EQ(g.PlayLineCount, 0);
  EXPECT_EQ(g.BattedBallLine, 7);
}

// A missed bunt is told at each call: the step's remark, then the strike's
// own, which names the batter again in the bunt text and adds its line.
TEST_F(CommentaryTest, AMissedBuntIsToldAtEachCall) {
  auto& g = TheGame();
  g.ResultCode = ResultCode::Strike;
  g.SacrificeBuntOn = CallState::On;
  g.BasesOccupied = "1";
  // Name draw, the squaring text, its short form, "to bunt".
  const std::vector<Draw> bunt = {{2, 5}, {1, 10}, {1, 3}, {5, 10}};
  std::vector<Draw> twice = bunt;
  twice.insert(twice.end(), bunt.begin(), bunt.end());
  QueueDraws(twice);
  AddSwingCommentary();
  AddSwingCommentary();
  EXPECT_EQ(formulas::RandomDrawCount(), twice.size());
  EXPECT_EQ(g.PlayLineCount, 2);
  EXPECT_EQ(PlayLineText(1), "SecondV to bunt");
  EXPECT_EQ(PlayLineText(2), "SecondV to bunt");
  // Without the short form the second call's subject is "he".
  ResetCommentaryForPlay();
  g.PlayLineCount = 0;
  g.BatterNamed = 0;
  QueueDraws({{2, 5}, {1, 10}, {2, 3}, {2, 5}, {1, 10}, {2, 3}});
  AddSwingCommentary();
  AddSwingCommentary();
  EXPECT_EQ(g.PlayLineCount, 2);
  EXPECT_EQ(PlayLineText(1), "SecondV squares to bunt");
  EXPECT_EQ(PlayLineText(2), "he squares to bunt");
}

struct SwingCase {
  const char* name;
  ResultCode code;
  std::string bases;
  int outs;
  int foulGround;
  int sound;
  int infieldFly;
};

class SwingTest : public CommentaryTest, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(SwingTest, TheSwingSetsItsSoundAndTheInfieldFly) {
  const SwingCase& c = GetParam();
  auto& g = TheGame();
  g.ResultCode = c.code;
  g.BasesOccupied = c.bases;
  g.Outs = c.outs;
  SharedPlay().PopInFoulGround = c.foulGround;
  // Name draw, swing text, the two rare rewrites, then both sound draws miss.
  QueueDraws({{2, 5}, {1, 10}, {2, 100}, {2, 1000}, {2, 2}, {2, 2}});
  AddSwingCommentary();
  EXPECT_EQ(PlayLineText(1), "SecondV swings..");
  EXPECT_EQ(g.LineHitSound[1], c.sound);
  EXPECT_EQ(SharedPlay().InfieldFlyCalled, c.infieldFly);
  EXPECT_EQ(g.BattedBallLine, c.code == ResultCode::Strike ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Swings, SwingTest,
    ::testing::Values(SwingCase{"Triple", ResultCode::Triple, "", 0, 0, 2, 0},
                      SwingCase{"Single", ResultCode::Single, "", 0, 0, 1, 0},
                      SwingCase{"PopUpOnFirstAndSecond", ResultCode::PopOut, "12", 1, 0, 1, 1},
                      SwingCase{"PopUpInFoulGround", ResultCode::PopOut, "12", 1, 1, 1, 0},
                      SwingCase{"PopUpWithTwoOut", ResultCode::PopOut, "123", 2, 0, 1, 0},
                      SwingCase{"SwingingStrike", ResultCode::Strike, "", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommentaryTest, TheGreatPlayNamesTheFielderByHisLastName) {
  TheGame().BallFielder = 6;
  QueueDraws({{7, 10}});
  AddGreatPlayReaction();
  EXPECT_EQ(PlayLineText(1), "SecondV can't believe ShortH caught that");
}

// --- batter introduction -----------------------------------------------------------

TEST_F(CommentaryTest, AfterAThrowOverNothingIsSaidAndNothingDrawn) {
  TheGame().PickoffThrowCount = 1;
  formulas::ResetRandomDrawCount();
  AddBatterIntroCommentary();
  EXPECT_EQ(TheGame().PlayLineCount, 0);
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
}

TEST_F(CommentaryTest, InTheMiddleOfAnAtBatOnlyThePitchCountIsTold) {
  auto& g = TheGame();
  g.PitchByPitchMode = 1;
  g.Balls = g.Strikes = 1;
  Finder().PlateAppearancePitches = 20;
  QueueDraws({{1, 3}, {2, 2}, {2, 5}, {1, 10}, {2, 3}, {2, 5}});
  AddBatterIntroCommentary();
  // The announcer says "th" of every pitch number.
  EXPECT_EQ(AllLines(), "[21th pitch of the at bat coming up]");
}

// The lead-off phrase replaces the full name that follows the uniform number.
TEST_F(CommentaryTest, ALeadOffBatterAnnouncedByNumberLeadsOffOnTheNextLine) {
  auto& g = TheGame();
  g.Inning = 3;
  Player(1, 4).Set(pr::UniformNumber, 7);
  int numbered = 0;
  for (int seed = 1; seed <= 400; ++seed) {
    ClearPlayLines();
    platform::ResetInPlace(State());
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    AddBatterIntroCommentary();
    const auto lines = Lines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_NE(lines[k], "F4 SecondV") << AllLines();
      if (lines[k] != "now batting, number 7") continue;
      ++numbered;
      ASSERT_LT(k + 1, lines.size());
      EXPECT_EQ(lines[k + 1].rfind("SecondV S143", 0), 0u) << AllLines();
    }
  }
  EXPECT_GT(numbered, 0);
}

// The shift's two draws are made for every batter tested, so a pull hitter
// draws no more than any other.
TEST_F(CommentaryTest, TheShiftDrawsAreMadeForEveryBatter) {
  State().InningStartDone[1][1] = 1;
  Player(1, 4).Set(pr::Bats, "S");
  const auto draws = [](int type, int seed) {
    ClearPlayLines();
    platform::ResetInPlace(State());
    State().InningStartDone[1][1] = 1;
    Player(1, 4).Set(pr::BattedBallType, type);
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    formulas::ResetRandomDrawCount();
    AddBatterIntroCommentary();
    return formulas::RandomDrawCount();
  };
  for (int seed = 1; seed <= 60; ++seed) EXPECT_EQ(draws(0, seed), draws(2, seed)) << seed;
}

// The batter's introduction of a fresh half-inning under `seed`.
void IntroduceBatterAtSeed(int seed) {
  ClearPlayLines();
  platform::ResetInPlace(State());
  State().InningStartDone[1][1] = 1;
  formulas::SeedRandom(static_cast<std::uint64_t>(seed));
  AddBatterIntroCommentary();
}

TEST_F(CommentaryTest, APinchHitterWithoutAHitKeepsHisHitsForAtBats) {
  auto& g = TheGame();
  g.PinchHitterBatting = 1;
  Player(1, 4).PinchHitting().Set(records::batting_line::AtBats, 12);
  for (int seed = 1; seed <= 40; ++seed) {
    IntroduceBatterAtSeed(seed);
    const std::string all = AllLines();
    EXPECT_TRUE(all.find("0 for 12") != std::string::npos) << all;
    EXPECT_EQ(all.find(".000"), std::string::npos) << all;
  }
}

TEST_F(CommentaryTest, TheIntroductionOpensEachHalfInningOnce) {
  auto& g = TheGame();
  g.Inning = 3;
  AddBatterIntroCommentary();
  EXPECT_EQ(State().InningStartDone[1][3], 1);
}

// The lead-off phrase follows the engine's mark, not the half-inning's opening
// lines: after a throw-over opened the half the batter is not leading off.
TEST_F(CommentaryTest, TheLeadOffPhraseFollowsTheEnginesMark) {
  auto& g = TheGame();
  g.Inning = 10;
  const auto toldIn = [](int mark) {
    int told = 0;
    for (int seed = 1; seed <= 40; ++seed) {
      ClearPlayLines();
      platform::ResetInPlace(State());
      State().LeadoffBatterUp = mark;
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      AddBatterIntroCommentary();
      EXPECT_EQ(State().InningStartDone[1][10], 1);
      if (AllLines().find(" S143") != std::string::npos) ++told;
    }
    return told;
  };
  EXPECT_EQ(toldIn(1), 40);
  EXPECT_EQ(toldIn(0), 0);
}

// The month remark waits for a batter after a plate appearance that ended a
// half-inning (a half-inning cut off by a runner caught stealing leaves the
// next side's first batter without it), not for the half-inning's opening lines.
TEST_F(CommentaryTest, TheMonthRemarkWaitsForABatterAfterAnInningsLastPlateAppearance) {
  auto& g = TheGame();
  g.Inning = 3;
  g.SeasonMonthIndex = 3;
  Player(1, 4).Set(pr::MonthAtBats[3], 40);
  Player(1, 4).Set(pr::MonthHits[3], 18);
  const auto toldIn = [](int follows) {
    int told = 0;
    for (int seed = 1; seed <= 80; ++seed) {
      ClearPlayLines();
      platform::ResetInPlace(State());
      State().BatterFollowsInInning = follows;
      State().InningStartDone[1][3] = 1;
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      AddBatterIntroCommentary();
      if (AllLines().find("red hot in") != std::string::npos) ++told;
    }
    return told;
  };
  EXPECT_GT(toldIn(0), 0);
  EXPECT_EQ(toldIn(1), 0);
}

// --- wrap-up ------------------------------------------------------------------------

struct WrapCase {
  const char* name;
  int inning, battingSide, runs1, runs2, inningRuns, inningHits;
  std::vector<Draw> draws;
  std::vector<std::string> lines;  // expected among the lines
};

class WrapUpTest : public CommentaryTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapUpTest, TheWrapUpSumsUpTheHalfInning) {
  const WrapCase& c = GetParam();
  auto& g = TheGame();
  g.Inning = c.inning;
  g.BattingSide = c.battingSide;
  g.FieldingSide = 3 - c.battingSide;
  g.Outs = 3;
  g.RunsBySide[1] = c.runs1;
  g.RunsBySide[2] = c.runs2;
  g.RunsByInning[static_cast<std::size_t>(c.battingSide)][static_cast<std::size_t>(c.inning)] = c.inningRuns;
  g.HitsByInning[static_cast<std::size_t>(c.battingSide)][static_cast<std::size_t>(c.inning)] = c.inningHits;
  g.HitsByInning[1][1] += 1;
  g.HitsByInning[2][1] += 1;
  QueueDraws(c.draws);
  AddHalfInningWrapUpCommentary();
  for (const auto& line : c.lines) EXPECT_TRUE(HasLine(line)) << line << " in " << AllLines();
}

// Draws that pass no remark before the summary: perfect, jam, shutout, big
// inning, goose egg.
const std::vector<Draw> kQuiet = {{3, 3}, {2, 2}, {2, 3}, {2, 2}, {2, 3}, {2, 4}, {4, 4}, {3, 3}, {3, 3}, {5, 5}};

std::vector<Draw> Then(std::vector<Draw> more) {
  std::vector<Draw> all = kQuiet;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    HalfInnings, WrapUpTest,
    ::testing::Values(WrapCase{"RunsOnHits", 5, 1, 3, 1, 3, 4, Then({{1, 2}, {1, 3}}),
                               {"3 runs on 4 hits and no errors", "after 4 and a half", "Alpha 3, Beta 1"}},
                      WrapCase{"PlainSummary", 5, 2, 1, 3, 1, 1, Then({{2, 2}, {3, 3}, {2, 3}, {3, 3}, {3, 3}}),
                               {"one run, one hit, no errors", "after 5 complete", "Beta 3, Alpha 1"}},
                      WrapCase{"TopOfTheFirst", 1, 1, 2, 0, 2, 2, Then({{2, 2}, {3, 3}}),
                               {"after one half inning", "Alpha 2, Beta coming to bat"}},
                      WrapCase{"FinalScore", 9, 2, 5, 3, 0, 1, Then({{2, 2}, {3, 3}, {3, 10}}),
                               {"that's the game", "Alpha 5 Beta 3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommentaryTest, ARainOutIsNotWrappedUp) {
  TheGame().ResultCode = ResultCode::RainedOut;
  TheGame().Outs = 3;
  AddHalfInningWrapUpCommentary();
  EXPECT_EQ(TheGame().PlayLineCount, 0);
}

TEST_F(CommentaryTest, AWalkOffIsOneLine) {
  auto& g = TheGame();
  g.Inning = 9;
  g.BattingSide = 2;
  g.FieldingSide = 1;
  g.Outs = 1;
  g.RunsBySide[1] = 3;
  g.RunsBySide[2] = 4;
  AddHalfInningWrapUpCommentary();
  EXPECT_EQ(g.PlayLineCount, 1) << AllLines();
  EXPECT_TRUE(InningRecapSpeech().empty());
}

// The stretch at the north-side park: the park's announcer in the late
// years of the last century, a guest drawn from 2000 on, no singer on the
// draw of 25 or when the second draw drops him.
TEST_F(CommentaryTest, TheStretchSingerIsToldAtTheNorthSidePark) {
  auto& parks = league::League().parks.ParkTable;
  parks[10].Set(records::park::ParkName, "Wrigley Field");
  parks[10].Set(records::park::City, "Chicago");
  league::Game().ParkIndex = 10;
  auto& g = TheGame();
  g.BattingSide = 2;
  g.Inning = 7;
  const struct {
    const char* what;
    int year;
    std::vector<Draw> draws;
    int lines;
  } cases[] = {
      {"before the singers", 1985, {}, 0},
      {"the park's announcer", 1990, {}, 2},
      {"a guest", 2005, {{3, 100}, {2, 2}}, 2},
      {"a guest dropped", 2005, {{3, 100}, {1, 2}}, 0},
      {"nobody on 25", 2005, {{25, 100}}, 0},
  };
  for (const auto& c : cases) {
    league::League().teams.TeamTable[2].Set(records::team::Year, static_cast<std::int16_t>(c.year));
    g.PlayLineCount = 0;
    QueueDraws(c.draws);
    AddSeventhInningStretchCommentary();
    ASSERT_EQ(g.PlayLineCount, c.lines) << c.what << AllLines();
    if (c.lines == 2) {
      EXPECT_EQ(platform::Trim(g.PlayLines[1].Text), "'Take Me Out To The Ball Game' sung by") << c.what;
      EXPECT_FALSE(platform::Trim(g.PlayLines[2].Text).empty()) << c.what;
    }
  }
}

// The mascot's line belongs to the one Atlanta park of its years: another
// Atlanta ground draws the same but hears nothing.
TEST_F(CommentaryTest, TheMascotIsToldAtItsOwnAtlantaParkOnly) {
  auto& parks = league::League().parks.ParkTable;
  league::Game().ParkIndex = 11;
  league::League().teams.TeamTable[2].Set(records::team::Year, static_cast<std::int16_t>(1975));
  auto& g = TheGame();
  g.BattingSide = 2;
  g.Inning = 4;
  const struct {
    const char* park;
    int lines;
  } cases[] = {{"Fulton County Stadium", 1}, {"Turner Field", 0}, {"SunTrust Park", 0}};
  for (const auto& c : cases) {
    parks[11].Set(records::park::ParkName, c.park);
    parks[11].Set(records::park::City, "Atlanta");
    g.PlayLineCount = 0;
    QueueDraws({{1, 10}, {1, 5}});
    AddSeventhInningStretchCommentary();
    EXPECT_EQ(g.PlayLineCount, c.lines) << c.park << AllLines();
  }
}

// The pre-game watch tells a batter's average by its text: 152 for 405
// (.3753) reads ".375", which is not above .375.
TEST_F(CommentaryTest, ThePregameWatchTellsAnAverageAboveItsRoundedText) {
  namespace bl = records::batting_line;
  const struct {
    int atBats, hits;
    const char* told;  // empty: no line
  } cases[] = {{405, 152, ""}, {406, 153, ".377"}, {400, 160, ""}};
  for (const auto& c : cases) {
    Name(1, 3, "A", "B");
    Player(1, 3).Batting(2).Set(bl::AtBats, c.atBats);
    Player(1, 3).Batting(2).Set(bl::Hits, c.hits);
    TheGame().PlayLineCount = 0;
    AddPregamePlayerWatch();
    std::string told;
    for (const auto& line : Lines()) {
      const auto at = line.find(" comes into the day hitting ");
      if (at != std::string::npos) told = line.substr(at + 28, 4);
    }
    EXPECT_EQ(told, c.told) << c.atBats << " " << c.hits << AllLines();
  }
}

struct ParkCase {
  int park;
  const char* tableName;
  int homeYear;
  const char* spoken;
};

// Detroit's park (number 10) and San Diego's go by their names of the home
// club's season; every other park by the park table's name.
TEST_F(CommentaryTest, TheSignOffNamesTheParkOfTheHomeClubsSeason) {
  const ParkCase cases[] = {{10, "Briggs/Tiger Stadium", 1950, "Briggs Stadium"},
                            {10, "Briggs/Tiger Stadium", 1961, "Briggs Stadium"},
                            {10, "Briggs/Tiger Stadium", 1962, "Tiger Stadium"},
                            {147, "Jack Murphy Stadium", 1980, "San Diego Stadium"},
                            {147, "Jack Murphy Stadium", 1985, "Jack Murphy Stadium"},
                            {24, "Exposition Park I", 1975, "Exposition Park I"},
                            {12, "Lakeside Grounds", 1950, "Lakeside Grounds"}};
  auto& parks = league::League().parks.ParkTable;
  for (const ParkCase& c : cases) {
    parks[static_cast<std::size_t>(c.park)].Set(records::park::ParkName, c.tableName);
    league::Game().ParkIndex = c.park;
    league::League().teams.TeamTable[2].Set(records::team::Year, c.homeYear);
    EXPECT_EQ(SpokenParkName(), c.spoken) << c.park << " " << c.homeYear;
  }
}

// Complete games and shutouts are counted "1st", "2nd", "3rd", then "th".
TEST_F(CommentaryTest, TheTwentyFirstCompleteGameIsTheTwentyFirstWithTh) {
  auto& g = TheGame();
  g.Inning = 9;
  g.RunsBySide[1] = 1;
  g.RunsBySide[2] = 4;
  Player(2, 1).Pitching(2).Set(records::pitching_line::CompleteGames, 20);
  Player(2, 1).Pitching(2).Set(records::pitching_line::Games, 30);
  int told = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    ClearPlayLines();
    platform::ResetInPlace(State());
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    AddInningStartCommentary();
    for (const auto& line : Lines())
      if (line.find("complete game") != std::string::npos) {
        ++told;
        EXPECT_TRUE(line.find("21th") != std::string::npos || line.find("number 21") != std::string::npos) << line;
      }
  }
  EXPECT_GT(told, 0);
}

// A half inning that opens with nobody on the mound (the pitcher batted for,
// his successor not yet in) still gets the remarks that need no pitcher, and
// none that would name him.
TEST_F(CommentaryTest, AnEmptyMoundStillLeavesTheRemarksThatNeedNoPitcher) {
  auto& g = TheGame();
  g.Inning = 5;
  g.FieldersByPosition[2][1] = 0;
  g.BattingSlot[1] = 1;
  int told = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    ClearPlayLines();
    platform::ResetInPlace(State());
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    AddInningStartCommentary();
    for (const auto& line : Lines()) {
      if (line.find("top of the order for Alpha") != std::string::npos) ++told;
      EXPECT_EQ(line.find(" back "), std::string::npos) << line;
    }
  }
  EXPECT_GT(told, 0);
}

}  // namespace
}  // namespace halvar::engine::testing

namespace halvar::engine::testing {
namespace {

// Places among the leaders the opening page last ranked are told by the
// batter's record number; without the lists nobody leads anything.
TEST_F(CommentaryTest, TheLeaderRemarksTellTheBattersPlaceInTheLeaderLists) {
  namespace bl = records::batting_line;
  auto season = Player(1, 4).BattingVsLeft(2);
  season.Set(bl::AtBats, 200);
  season.Set(bl::Hits, 70);
  season.Set(bl::HomeRuns, 40);
  season.Set(bl::RunsBattedIn, 100);
  Player(1, 4).Set(records::player::RecordNumber, 4444);
  auto tally = [](std::vector<std::string> heads) {
    std::vector<int> seen(heads.size(), 0);
    int any = 0;
    for (int seed = 1; seed <= 300; ++seed) {
      IntroduceBatterAtSeed(seed);
      for (const auto& line : Lines()) {
        any += line.find("the league") != std::string::npos;
        for (std::size_t k = 0; k < heads.size(); ++k) seen[k] += line == heads[k];
      }
    }
    seen.push_back(any);
    return seen;
  };
  const std::vector<std::string> heads = {"leads the league with 40 HR's", "2nd in the league with 100 RBI",
                                          "3rd in the league with a .350 average"};
  const int none = tally(heads).back();
  EXPECT_EQ(none, 0);
  auto& lists = league::LeaderLists().Leaders;
  lists[league::kHomeRunLeaders][1] = 4444;
  lists[league::kRbiLeaders][2] = 4444;
  lists[league::kAverageLeaders][3] = 4444;
  const auto seen = tally(heads);
  for (std::size_t k = 0; k < heads.size(); ++k) EXPECT_GT(seen[k], 0) << heads[k];
  // Past the tenth place a home-run leader is not told.
  lists[league::kHomeRunLeaders][1] = 0;
  lists[league::kHomeRunLeaders][11] = 4444;
  EXPECT_EQ(tally(heads)[0], 0);
}

}  // namespace
}  // namespace halvar::engine::testing

namespace halvar::engine::testing {
namespace {

// The platoon remark tests the average as it is said: one that reads 1.000
// is a perfect one and is never told; one just under .452 reads .451 and
// passes only through the one-in-ten draw.
TEST_F(CommentaryTest, ThePlatoonRemarkTestsTheAverageAsItReads) {
  namespace bl = records::batting_line;
  const struct {
    int atBats, hits;
    bool told;
  } cases[] = {{10000, 9996, false}, {300, 150, true}};
  Player(2, 1).Set(records::player::Throws, "L");
  for (const auto& c : cases) {
    auto vsLeft = Player(1, 4).BattingVsLeft(2);
    vsLeft.Set(bl::AtBats, c.atBats);
    vsLeft.Set(bl::Hits, c.hits);
    int told = 0;
    for (int seed = 1; seed <= 300; ++seed) {
      IntroduceBatterAtSeed(seed);
      for (const auto& line : Lines()) told += line.find(" lefties") != std::string::npos;
    }
    EXPECT_EQ(told > 0, c.told) << c.atBats << " " << c.hits;
  }
}

}  // namespace
}  // namespace halvar::engine::testing
