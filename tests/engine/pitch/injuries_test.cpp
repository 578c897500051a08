// The injury stage: its gates, the today-only checks, the pitcher's blister and
// arm injuries and the injury history lines they append.
#include <gtest/gtest.h>

#include "engine/core/injuries_internal.h"
#include "engine/core/play_values.h"
#include "engine/finder/ball_in_play.h"
#include "engine/finder/stages.h"
#include "engine/pitch/step_stages.h"
#include "engine/pitch/injuries_fixture.h"

namespace halvar::testing {
namespace {

using engine::Finder;
using engine::ResultCode;
using enum ResultCode;
using engine::TheGame;
namespace pl = records::player;
namespace bl = records::batting_line;

// The second argument is the number of padding values and the third their value, unlike the Queue
// of the moment tests, whose second argument is the value. Passing 0.0 second here would mean no
// padding at all.
void Queue(std::vector<double> values, int fill = 40, double with = 0.9) {
  values.insert(values.end(), static_cast<std::size_t>(fill), with);
  formulas::QueueRandomValues(std::span<const double>(values));
}

using InjuryHistory = InjuryGame;

TEST_F(InjuryHistory, LineHasDateCityNameMainPositionAndLength) {
  // With 20 games and none pitched he is not taken for a pitcher, so the fielding games decide: 12
  // in right field beat 3 on the mound.
  Player(2, 1).BattingExtra(1).Set(records::batting_extras::Games, std::int16_t{20});  // more than he pitched
  Player(2, 1).Fielding(1, 1).Set(records::fielding_line::Games, std::uint8_t{3});
  Player(2, 1).Fielding(9, 1).Set(records::fielding_line::Games, std::uint8_t{12});
  EXPECT_EQ(engine::InjuryHistoryLine(2, 1, " (Game Only)"), "Jun 10  Chicago         Ed Last21 RF (Game Only)");
  // With no fielding games left at any position, the line falls back to "DH".
  Player(2, 1).Fielding(1, 1).Set(records::fielding_line::Games, std::uint8_t{0});
  Player(2, 1).Fielding(9, 1).Set(records::fielding_line::Games, std::uint8_t{0});
  EXPECT_EQ(engine::InjuryHistoryLine(2, 1, " (Temporary)"), "Jun 10  Chicago         Ed Last21 DH (Temporary)");
  engine::TheGame().Today.day = 5;
  // A one-digit day gets an extra blank, so the date still fills 8 characters and the city starts
  // in the same column.
  EXPECT_EQ(engine::InjuryHistoryLine(1, 2, "").substr(0, 8), "Jun 5   ");
}

// A pitcher is "P" by his pitching games against his games, whatever his
// fielding games say.
TEST_F(InjuryHistory, PitcherByHisPitchingGames) {
  engine::TheGame().Today.day = 10;
  auto& p = Player(2, 1);
  p.Fielding(1, 1).Set(records::fielding_line::Games, std::uint8_t{0});
  p.Fielding(9, 1).Set(records::fielding_line::Games, std::uint8_t{12});
  p.BattingExtra(1).Set(records::batting_extras::Games, std::int16_t{40});
  struct Case {
    int pitched;
    // Measured against 40 games: 40 and 45 pitched make him "P", while 39 is one short and sends
    // the choice to his fielding games, which say right field.
    const char* position;
  } cases[] = {{40, " P "}, {45, " P "}, {39, " RF "}};
  for (const Case& c : cases) {
    p.Pitching(1).Set(records::pitching_line::Games, static_cast<std::uint8_t>(c.pitched));
    // The blanks around the position are part of the search, so "P" cannot match inside another
    // word.
    EXPECT_NE(engine::InjuryHistoryLine(2, 1, " (Game Only)").find(std::string("Last21") + c.position), std::string::npos)
        << c.pitched;
  }
}

TEST_F(InjuryHistory, AppendsLinesWithLineEndsAndSkipsExhibitions) {
  engine::RecordInjuryHistoryLine(2, 1, " (Game Only)");
  engine::RecordInjuryHistoryLine(1, 2, " (Temporary)");
  EXPECT_EQ(HistoryText(), engine::InjuryHistoryLine(2, 1, " (Game Only)") + "\r\n" +
                               engine::InjuryHistoryLine(1, 2, " (Temporary)") + "\r\n");
  // Only the game type changes before the third call, so nothing but the exhibition can keep its
  // line out of the file.
  TheGame().GameType = league::GameKind::Exhibition;
  engine::RecordInjuryHistoryLine(2, 3, " (Game Only)");
  // Doubling one line's size works because both lines are equally long: the city is padded, the
  // names and positions match in length, and the two endings have 12 characters each. The 2 stands
  // for the line end.
  EXPECT_EQ(HistoryText().size(), 2 * (engine::InjuryHistoryLine(2, 1, " (Game Only)").size() + 2));
}

TEST_F(InjuryHistory, GameKeepsAtMostEightLines) {
  for (int i = 1; i <= 10; ++i) engine::KeepGameInjuryLine("line " + std::to_string(i));
  EXPECT_EQ(TheGame().InjuryTextCount, 8);
  EXPECT_EQ(TheGame().InjuryTexts[8], "line 8");
}

using TodayOnlyInjuries = InjuryGame;

// Check 3 draws R(2), R(200), R(500), R(2000) after checks 1 and 2 drew R(10), R(250), R(100).
TEST_F(TodayOnlyInjuries, PitcherRollIsOneIn500PerPlateAppearanceAndOneIn2000PitchByPitch) {
  struct Case { int pitchByPitch; double u500, u2000; bool hurt; };
  // The mode decides which of the two rolls counts. 0.0004 gives R(2000) = 1 and hurts him pitch
  // by pitch, but with whole plate appearances R(500) from 0.5 is 251 and he stays.
  const Case cases[] = {
      {0, 0.0015, 0.5, true},  {1, 0.0015, 0.5, false},  // 1/500 hits, 4/2000 does not
      {1, 0.5, 0.0004, true},  {0, 0.5, 0.0004, false},
  };
  for (const auto& c : cases) {
    SetUp();
    TheGame().PitchByPitchMode = c.pitchByPitch;
    TheGame().ResultCode = GroundBall;
    // The three values of 0.5 pass checks 1 and 2 without a hit, and the two of 0.9 give R(2) = 2
    // and R(200) = 181, so the comebacker misses too and the last two rolls decide.
    Queue({0.5, 0.5, 0.5, 0.9, 0.9, c.u500, c.u2000});
    engine::injury_detail::RunTodayOnlyInjuries();
    SCOPED_TRACE(c.pitchByPitch);
    EXPECT_EQ(Finder().InjuredThisPlay, c.hurt);
    EXPECT_EQ(Finder().InjuryShown, c.hurt ? 1 : 0);
    // R(2) = 2 after the announcement: he leaves the game.
    EXPECT_EQ(TheGame().FieldersByPosition[2][1], c.hurt ? 0 : 1);
    EXPECT_EQ(league::TeamLoader().OutOfGame[2][1], c.hurt ? 1 : 0);
    if (c.hurt) {
      EXPECT_EQ(TheGame().InjuredPosition, 1);
      EXPECT_EQ(TheGame().InjuryBanner, "E. L21(CHI) injured");
      EXPECT_NE(TheGame().InjuryNotes.find(" E. L21 (today only)"), std::string::npos);
      // An injury for today only still writes a date, and it is the date of the game itself: June
      // 10.
      EXPECT_EQ(Player(2, 1).Get(pl::InjuredUntilMonth), 6);
      EXPECT_EQ(Player(2, 1).Get(pl::InjuredUntilDay), 10);
      EXPECT_TRUE(TheGame().HighlightPlay);
    }
  }
}

// The comebacker: R(2) and R(200) both 1 on a play that left the mark hurt
// the pitcher, whatever the plate appearance's own one-in-500 roll says.
TEST_F(TodayOnlyInjuries, TheComebackerHurtsThePitcherOnlyWithItsMark) {
  for (const bool mark : {true, false}) {
    SetUp();
    TheGame().PitchByPitchMode = 0;
    TheGame().ResultCode = GroundBall;
    Finder().ComebackerPlay = mark;
    // 0.1 gives R(2) = 1 and 0.001 gives R(200) = 1, so the comebacker roll hits in both runs. The
    // closing 0.9s give R(500) = 451 and R(2000) = 1801, so without the mark nothing else can hurt
    // the pitcher.
    Queue({0.5, 0.5, 0.5, 0.1, 0.001, 0.9, 0.9});
    engine::injury_detail::RunTodayOnlyInjuries();
    EXPECT_EQ(Finder().InjuredThisPlay, mark) << mark;
    EXPECT_EQ(TheGame().InjuredPosition, mark ? 1 : 0) << mark;
  }
}

// The players a play leaves for the injury checks belong to that play: the
// per-play reset forgets them, so the next play cannot hurt the pivot man of
// an earlier double play or a catcher blocked by an earlier foul.
TEST_F(TodayOnlyInjuries, OnlyTheLastPlaysPlayersCanBeHurt) {
  // The single 0.0 has to fall on the check under test: the tenth draw for the pivot man, the
  // seventeenth for the catcher. A draw added to or taken from an earlier check moves it, and
  // these lists must then change too.
  const std::vector<double> toPivot = {0.5, 0.5, 0.5, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.0};
  const std::vector<double> toCatcher = {0.5, 0.5, 0.5, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9,
                                         0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.0};
  struct Case {
    const char* name;
    // Sets the mark that the play would have left. It is a plain function pointer, so the lambdas
    // below cannot capture anything.
    void (*mark)();
    std::vector<double> draws;
    int player;  // hurt when the mark is of this play
  } cases[] = {
      {"pivot", [] { TheGame().PivotFielder = 4; }, toPivot, 4},
      {"blocked catcher", [] { engine::ball_in_play::Ball().CatcherBlocked = 1; }, toCatcher, 2},
  };
  for (const Case& c : cases) {
    for (bool markedBeforeReset : {false, true}) {
      SetUp();
      TheGame().ResultCode = ResultCode::GroundBall;
      if (markedBeforeReset) c.mark();
      // The reset is the line between two plays: a mark set before it belongs to the earlier play
      // and must be gone, while one set after it must count.
      engine::ResetPlayState();
      if (!markedBeforeReset) c.mark();
      Queue(c.draws);
      engine::injury_detail::RunTodayOnlyInjuries();
      SCOPED_TRACE(std::string(c.name) + (markedBeforeReset ? ", earlier play" : ", this play"));
      EXPECT_EQ(Finder().InjuredThisPlay, !(markedBeforeReset));
      if (!markedBeforeReset) {
        // Player numbers equal positions in this lineup, so pivot fielder 4 is player 4 and the
        // blocked catcher is player 2.
        EXPECT_EQ(league::TeamLoader().OutOfGame[2][static_cast<std::size_t>(c.player)], 1);
      }
    }
  }
}

TEST_F(TodayOnlyInjuries, FailedBenchTestStillEndsTheChecksOfThePlay) {
  // Two relievers are too few, so the pitcher's injury roll succeeds but he cannot be taken out.
  view.relievers = 2;
  TheGame().ResultCode = GroundBall;
  // 0.0015 gives R(500) = 1 and hurts the pitcher. The padding of 0.0 would make every later roll
  // a 1, so a further check that still ran would show up in the benches asked for.
  Queue({0.5, 0.5, 0.5, 0.9, 0.9, 0.0015, 0.5}, 40, 0.0);
  engine::injury_detail::RunTodayOnlyInjuries();
  // The play is marked although nobody leaves and no line is written; this mark is set apart from
  // the removal.
  EXPECT_TRUE(Finder().InjuredThisPlay);
  EXPECT_EQ(TheGame().FieldersByPosition[2][1], 1);
  EXPECT_EQ(TheGame().PlayLineCount, 0);
  // Only the pitcher's side was asked for its bench: no later check ran.
  EXPECT_EQ(view.benchSides, std::vector<int>{2});
}

TEST_F(TodayOnlyInjuries, HitBatterWhoLeavesGetsHisPinchRunSlotAndFreesHisPlaces) {
  auto& g = TheGame();
  g.ResultCode = HitByPitch;
  // The hit batter already stands on first while he is still the current batter, so he can be
  // found in both roles.
  g.RunnerOnBase[1] = 4;
  g.BasesOccupied = "1";
  Queue({0.0});  // R(10) = 1, then 0.9: he leaves
  engine::injury_detail::RunTodayOnlyInjuries();
  // The slot is remembered because the batting order entry is emptied; without it the place for
  // the pinch runner would be lost.
  EXPECT_EQ(g.PinchRunSlot, 4);
  EXPECT_EQ(g.BattingOrder[1][4], 0);
  EXPECT_EQ(g.FieldersByPosition[1][4], 0);
  EXPECT_EQ(g.SlotPositions[1][4], 4);  // the hit batter's slot position stays
  // 100 stands for the batter here, where a hurt fielder gives his position number.
  EXPECT_EQ(g.InjuredPosition, 100);
  EXPECT_EQ(league::TeamLoader().OutOfGame[1][4], 1);
  // The screen sees the runner on first leave the field.
  EXPECT_EQ(engine::SharedPlay().RunnerLeaving, 1);
  EXPECT_EQ(engine::SharedPlay().LeavingPlayer, 0);
}

// Who leaves the field for the screen's exits, by where he stands.
TEST_F(TodayOnlyInjuries, TheLeavingPlayerByWhereHeStands) {
  struct Case {
    const char* what;
    int side, player;
    int runnerLeaving, leavingPlayer;
  };
  // A fielder is reported by his position, the batter as 100 and the runner on third as 100 + 3 =
  // 103. The runner on first has a field of his own, and a player who stands nowhere on the field
  // leaves both at 0.
  const Case cases[] = {
      {"the shortstop of the fielding side", 2, 6, 0, 6},
      {"the runner on first", 1, 7, 1, 0},
      {"the runner on third", 1, 8, 0, 103},
      {"the batter", 1, 4, 0, 100},
      {"a bench player of the batting side", 1, 20, 0, 0},
  };
  for (const Case& c : cases) {
    // Clears the exits of the previous case; otherwise the bench player, who sets nothing, would
    // show the batter's 100.
    engine::ResetSharedPlayValues();
    auto& g = TheGame();
    g.RunnerOnBase = {};
    g.RunnerOnBase[1] = 7;
    g.RunnerOnBase[3] = 8;
    g.CurrentBatter = 4;
    engine::injury_detail::MarkLeavingPlayer(c.side, c.player);
    EXPECT_EQ(engine::SharedPlay().RunnerLeaving, c.runnerLeaving) << c.what;
    EXPECT_EQ(engine::SharedPlay().LeavingPlayer, c.leavingPlayer) << c.what;
  }
}

TEST_F(TodayOnlyInjuries, NoneWithoutTheRulesOrWithALongEjectionList) {
  // Variant 0 turns both injury rules off. Variant 1 leaves them on and fills the ejection notes
  // with 31 characters instead.
  for (int variant = 0; variant < 2; ++variant) {
    SetUp();
    if (variant == 0) {
      league::League().rules.LeagueRules.Set(records::league_rules::Injuries, std::string("N"));
      league::League().rules.LeagueRules.Set(records::league_rules::OneGameInjury, std::uint8_t{0});
    } else {
      TheGame().EjectionNotes = std::string(31, 'x');
    }
    TheGame().ResultCode = GroundBall;
    // An unchanged draw count shows that the gate stands before the first roll. That matters
    // beyond this stage, because an extra draw would shift every later random result.
    const auto before = formulas::RandomDrawCount();
    Queue({}, 40, 0.0);
    engine::injury_detail::RunTodayOnlyInjuries();
    EXPECT_EQ(formulas::RandomDrawCount(), before);
    EXPECT_FALSE(Finder().InjuredThisPlay);
  }
}

using InjuryStageGates = InjuryGame;

TEST_F(InjuryStageGates, PitchesAndStealsNeverReachACheck) {
  for (const ResultCode code : {Ball, Strike, Foul, Pickoff, CatcherPickoff, StolenBase, CaughtStealing}) {
    // No values are queued, so the rolls come from the fixture's fixed seed and each run of the
    // test repeats them. The many rounds give a rare roll the chance to show a leak.
    for (int i = 0; i < 200; ++i) {
      TheGame().ResultCode = code;
      engine::RunInjuryStage();
    }
    // A check asks for the bench before it can take a player out, so an empty list shows more than
    // the absence of an injury.
    EXPECT_TRUE(view.benchSides.empty()) << code;
    EXPECT_FALSE(Finder().InjuredThisPlay) << code;
  }
}

TEST_F(InjuryStageGates, IncompleteLineupTestsNoInjury) {
  // A single empty slot in the batting side's order is enough to stop the injury tests for both
  // sides.
  TheGame().BattingOrder[1][3] = 0;
  TheGame().ResultCode = GroundBall;
  TheGame().Inning = 1;  // gates 2 and 3 cannot skip first
  for (int i = 0; i < 300; ++i) engine::RunInjuryStage();
  EXPECT_TRUE(view.benchSides.empty());
}

TEST_F(InjuryStageGates, HomeRunsWalksAndFirstOrNinthInningsGetNoMultiGameInjury) {
  struct Case { ResultCode code; int inning; };
  for (const Case c : {Case{HomeRun, 4}, Case{Walk, 4}, Case{GroundBall, 1}, Case{GroundBall, 9}}) {
    view.resolved.clear();
    for (int i = 0; i < 400; ++i) {
      TheGame().ResultCode = c.code;
      TheGame().Inning = c.inning;
      // Injuries for today only can still happen in these rounds. Their note and mark are cleared
      // so that one of them does not carry over and hold back the checks of later rounds.
      TheGame().InjuryNotes.clear();
      Finder().InjuredThisPlay = false;
      engine::RunInjuryStage();
    }
    // Only the hand-over to ResolveInjury is tested, since that is the way a longer injury leaves
    // the stage.
    EXPECT_TRUE(view.resolved.empty()) << c.code << c.inning;
  }
}

// Check A of a pitcher with three earlier injuries: N = 10000, so R(10000) decides.
TEST_F(InjuryStageGates, PitcherWithEarlierInjuriesIsHandedOnOnlyOnTheRareRoll) {
  Player(2, 1).Set(pl::InjuryCount, std::uint8_t{3});
  TheGame().ResultCode = GroundBall;
  TheGame().PitchersUsedCount[2] = 1;
  // Gates 1-4: R(10), R(6) R(10), R(3) R(10), R(10) R(3); gates 6-7: R(10) x3, R(2) R(2).
  // Check A: R(3) R(10) R(4) R(10) (counts 0), R(9), U, R(2), R(10000), R(2), R(10).
  const std::vector<double> gates = {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9};
  // The two values lie on either side of one in 10000: 0.00009 gives R(10000) = 1 and 0.00015
  // gives 2.
  for (const double roll : {0.00009, 0.00015}) {
    SetUp();
    Player(2, 1).Set(pl::InjuryCount, std::uint8_t{3});
    TheGame().ResultCode = GroundBall;
    std::vector<double> values = gates;
    for (double v : {0.5, 0.5, 0.5, 0.5, 0.0, 0.5, 0.0, roll, 0.9, 0.9}) values.push_back(v);
    Queue(values);
    engine::RunInjuryStage();
    const bool expected = roll < 0.0001;
    EXPECT_EQ(view.resolved.size(), expected ? 1u : 0u) << roll;
    if (expected) {
      // The candidate is side 2, player 1, position 1: the pitcher of the fielding side. The view
      // only records him, so nobody is removed here.
      EXPECT_EQ(view.resolved[0], (std::array<int, 3>{2, 1, 1}));
      EXPECT_EQ(Finder().PitcherInjuryRelief, 1);
    }
  }
}

using PitcherArmInjuries = InjuryGame;

// Writes the pitches thrown and the estimate for player 1 of side 2, the current pitcher. The two
// live in different places, the game and the daily status, and SetUp has to run before this call,
// not after it.
void SetPitcherLoad(int thrown, int estimate) {
  TheGame().PitchesThrown[2][1] = thrown;
  league::DailyStatus().PermanentEPC[2][1] = estimate;
}

// Blister draws: R(500), R(5) (the mode test), R(20), U.
TEST_F(PitcherArmInjuries, BlisterOnOnePitchInFivePitchByPitch) {
  struct Case { int pitchByPitch; double u5; int thrown; bool hurt; };
  // 0.1 gives R(5) = 1 and lets the blister through pitch by pitch; 0.5 gives 3 and stops it
  // there, but is ignored in the other mode. The last case has the same draws as the third and is
  // spared by its 21 pitches.
  const Case cases[] = {{1, 0.1, 80, true}, {1, 0.5, 80, false}, {0, 0.5, 80, true}, {0, 0.5, 21, false}};
  for (const auto& c : cases) {
    SetUp();
    TheGame().ResultCode = GroundBall;
    TheGame().PitchByPitchMode = c.pitchByPitch;
    SetPitcherLoad(c.thrown, 50);
    // The zeros give R(500) = 1, R(20) = 1 and the lowest value for the last draw, so only the
    // mode and the pitch count can still prevent the blister.
    Queue({0.0, c.u5, 0.0, 0.0});
    engine::injury_detail::RunPitcherArmInjuries();
    SCOPED_TRACE(std::to_string(c.pitchByPitch) + " " + std::to_string(c.thrown));
    EXPECT_EQ(TheGame().FieldersByPosition[2][1], c.hurt ? 0 : 1);
    EXPECT_EQ(Finder().InjuredThisPlay, c.hurt);
    if (c.hurt) {
      EXPECT_EQ(TheGame().BattingOrder[2][1], 0);
      EXPECT_EQ(Finder().PitcherInjuryRelief, 1);
      EXPECT_EQ(TheGame().InjuryNotes, " E. L21 (today only)");
      EXPECT_EQ(TheGame().InjuryBanner, "E. L21(CHI) injured");
      // The expected text comes from the same function as the stored one, so this tests where the
      // line goes, the file and the game's own list, and not its layout.
      const std::string line = engine::InjuryHistoryLine(2, 1, " (Game Only)");
      EXPECT_EQ(HistoryText(), line + "\r\n");
      EXPECT_EQ(TheGame().InjuryTexts[1], line);
    }
  }
}

// The blister check is off only when both rules are plainly off.
TEST_F(PitcherArmInjuries, BlisterCheckRunsUnlessBothInjuryRulesAreOff) {
  struct Case { const char* multiGame; int oneGame; bool hurt; };
  // Only the exact pair "N" and 0 turns the check off. A blank letter and a 2 both count as on, so
  // a test for "Y" or for 1 would be too narrow.
  for (const Case c : {Case{"N", 0, false}, Case{" ", 0, true}, Case{"N", 2, true}}) {
    SetUp();
    league::League().rules.LeagueRules.Set(records::league_rules::Injuries, std::string(c.multiGame));
    league::League().rules.LeagueRules.Set(records::league_rules::OneGameInjury, static_cast<std::uint8_t>(c.oneGame));
    TheGame().ResultCode = GroundBall;
    TheGame().PitchByPitchMode = 0;
    SetPitcherLoad(80, 50);
    Queue({0.0, 0.5, 0.0, 0.0});
    engine::injury_detail::RunPitcherArmInjuries();
    SCOPED_TRACE(std::string("\"") + c.multiGame + "\" " + std::to_string(c.oneGame));
    EXPECT_EQ(TheGame().FieldersByPosition[2][1], c.hurt ? 0 : 1);
  }
}

TEST_F(PitcherArmInjuries, ThinBullpenSkipsBothChecks) {
  view.relievers = 2;
  TheGame().ResultCode = GroundBall;
  SetPitcherLoad(150, 50);
  const auto before = formulas::RandomDrawCount();
  Queue({0.0, 0.0, 0.0, 0.0}, 40, 0.0);
  engine::injury_detail::RunPitcherArmInjuries();
  // The blister check makes its four draws before it looks at the bullpen, and this order has to
  // stay if later random results are to stay the same.
  EXPECT_EQ(formulas::RandomDrawCount() - before, 4u);  // the arm check drew nothing
  EXPECT_EQ(TheGame().FieldersByPosition[2][1], 1);
}

// Arm draws after a blister miss: R(10), R(5), R(20), R(20), R(5) mode, then
// the kind R(10), the length 6 + R(6), the durability R(6).
TEST_F(PitcherArmInjuries, SoreElbowLastsDaysWithinTheLeagueMaximum) {
  struct Case { int maximum; int days; int day; };
  // A maximum of 0 sets no limit, so the 10 days stand and June 10 becomes June 20. A maximum of 5
  // cuts them to 5 and gives June 15.
  for (const Case c : {Case{0, 10, 20}, Case{5, 5, 15}}) {
    SetUp();
    league::League().rules.LeagueRules.Set(records::league_rules::MaximumInjury, static_cast<std::uint8_t>(c.maximum));
    Player(2, 1).Set(pl::Durability, std::uint8_t{7});
    TheGame().ResultCode = GroundBall;
    SetPitcherLoad(120, 100);
    // The first four draws are the blister miss, with R(500) = 451. The next five pass the arm
    // check, then 0.0 gives kind 1 of 10, 0.5 gives a length of 6 + 4 = 10 days, and 0.99 gives 6
    // on the durability roll, which leaves the 10 days as they are.
    Queue({0.9, 0.5, 0.5, 0.5, 0.0, 0.5, 0.0, 0.0, 0.5, 0.0, 0.5, 0.99});
    engine::injury_detail::RunPitcherArmInjuries();
    auto& g = TheGame();
    EXPECT_EQ(g.InjuryDays, c.days);
    EXPECT_EQ(g.InjuryKindCode, 12);
    // An empty line follows the announcement and counts as a play line of its own.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Last21 is out with a sore elbow", ""}));
    EXPECT_EQ(Player(2, 1).Get(pl::InjuredUntilMonth), 6);
    EXPECT_EQ(Player(2, 1).Get(pl::InjuredUntilDay), c.day);
    EXPECT_EQ(g.InjuryNotes, " E. L21(Jun " + std::to_string(c.day) + ")");
    EXPECT_EQ(g.FieldersByPosition[2][1], 0);
    EXPECT_NE(HistoryText().find("Ed Last21 P (Game Only)"), std::string::npos);
  }
}

TEST_F(PitcherArmInjuries, NoArmInjuryWithoutMultiGameInjuries) {
  league::League().rules.LeagueRules.Set(records::league_rules::Injuries, std::string("N"));
  TheGame().ResultCode = GroundBall;
  SetPitcherLoad(120, 100);
  // The first nine draws are those that led to the sore elbow above, and the zeros after them
  // would favour an injury as well, so the rule alone keeps him in. One-game injuries remain on,
  // but the 0.9 makes the blister miss.
  Queue({0.9, 0.5, 0.5, 0.5, 0.0, 0.5, 0.0, 0.0, 0.5}, 40, 0.0);
  engine::injury_detail::RunPitcherArmInjuries();
  EXPECT_EQ(TheGame().FieldersByPosition[2][1], 1);
}

// A pure calculation that returns its result through the last two arguments, so it needs no
// fixture. For September 28 and 12 days, 40 - 30.5 = 9.5 becomes October 10; for May 31 and 7
// days, 38 - 30.5 = 7.5 becomes June 8.
TEST(InjuryReturnDate, CountsOnMonthsOf30AndAHalfDays) {
  struct Case { int month, day, days, wantMonth, wantDay; };
  for (const Case c : {Case{6, 10, 10, 6, 20}, Case{9, 28, 12, 10, 10}, Case{5, 31, 7, 6, 8}, Case{6, 1, 7, 6, 8}}) {
    int m = 0, d = 0;
    engine::injury_detail::InjuryReturnDate(c.month, c.day, c.days, m, d);
    EXPECT_EQ(m, c.wantMonth) << c.month << "/" << c.day;
    EXPECT_EQ(d, c.wantDay) << c.month << "/" << c.day;
  }
}

}  // namespace
}  // namespace halvar::testing
