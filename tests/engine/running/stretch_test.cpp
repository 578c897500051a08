// The batter stretching his hit: who throws, the chance and the question,
// the hold, the ruling and its closeness, and the hit credited again.
#include <gtest/gtest.h>

#include <utility>

#include "engine/phrasing/play_lines.h"
#include "engine/core/batting_events.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/running/base_coach.h"
#include "engine/running/running_fixture.h"
#include "platform/binding.h"
#include "support/laid_out_park.h"

namespace halvar::engine {
namespace {

using testing::Fill;
using testing::kMiddle;
using testing::R;
using testing::Runners;
using testing::Spread;

namespace bl = records::batting_line;
namespace fl = records::fielding_line;

// Each test puts the batter on base with AfterTheHit, scripts the random draws in the order the
// engine takes them, and lets the fake coach answer whether to go. One of the three stretch
// functions then settles the throw, the ruling and the credits, and the test reads the game, the
// shared play state and the batting lines. A draw left out or out of place shifts every later one,
// so a change to the engine's draw order means changing the scripts.
class StretchingAHit : public testing::RunningTest {
 protected:
  // The hit played: the batter on `base` with his hit credited and coded.
  void AfterTheHit(int base, int fielder = 8, int location = 8, const testing::BaseOut& s = {}) {
    // The situation comes first, as the fields below are laid over it.
    Given(s);
    G().BallFielder = fielder;
    G().BallLocation = location;
    G().ResultCode = base == 1 ? ResultCode::Single : base == 2 ? ResultCode::Double : ResultCode::Triple;
    G().InningOrdinal = "1st";
    PlaceBatterOnBase(base);
    // A double or triple is credited as a hit and again as its own kind. A stretch must therefore
    // move the second credit and leave the hit alone.
    CreditBattingEvent(BattingEvent::Hit);
    if (base == 2) CreditBattingEvent(BattingEvent::Double);
    if (base == 3) CreditBattingEvent(BattingEvent::Triple);
    CellBefore(base == 1 ? "S " : base == 2 ? "D " : "T ");
    // This gives the play a first line for the stretch to work on. The text speaks of second
    // whichever base he holds.
    AppendPlayLine("Dunn takes a look at second");
  }
  // The throw's line (the one of `cue`): the ball (and the batter) to `base`,
  // where the man taking the throw waits beside the bag.
  static void ExpectThrowTargets(int cue, int base, int receiver) {
    const auto& g = std::as_const(G());
    int throwLine = 0;
    // If several lines carry the cue, the last one is used.
    for (int line = 1; line <= g.PlayLineCount; ++line)
      if (PlayLineCue(line) == cue) throwLine = line;
    ASSERT_GT(throwLine, 0);
    const auto L = static_cast<std::size_t>(throwLine), k = static_cast<std::size_t>(receiver);
    const auto [x, y] = testing::LaidOutPark::Spot(base);
    EXPECT_EQ(std::pair(g.LineBallX[L], g.LineBallY[L]), std::pair(x, y));
    // The fielder's tables are indexed by position and then line, the ball's by line alone. The
    // man taking the throw stands 100 to the left of the bag, and the ball goes to the bag itself.
    EXPECT_EQ(std::pair(g.LineFielderX[k][L], g.LineFielderY[k][L]), std::pair(x - 100, y));
  }
  // The argument is the base he holds, not the one he tries for: 1 stretches a single toward
  // second, 3 a triple toward home.
  static void TryIt(int base) {
    if (base == 1) StretchSingle();
    else if (base == 2) StretchDouble();
    else StretchTriple();
  }
};

TEST_F(StretchingAHit, TheOutfielderBehindAnInfielderThrowsTheBallIn) {
  // When an infielder is down as the fielder, the location helps pick the outfielder behind him:
  // the second baseman gives center at 64 but right at 43. An outfielder, as in the last case,
  // keeps the ball.
  struct Case {
    int fielder, location, thrower;
  } cases[] = {{4, 64, 8}, {4, 43, 9}, {1, 1, 9}, {3, 3, 9}, {5, 56, 7}, {6, 64, 8}, {6, 56, 7}, {8, 8, 8}};
  for (const Case& c : cases) {
    AfterTheHit(1, c.fielder, c.location);
    Deciders("H", "C");
    // The batter is held, yet BallFielder still changes, so the thrower is chosen whether or not
    // he goes.
    coach.answers = {false};
    Script({Fill(kMiddle)});
    StretchSingle();
    EXPECT_EQ(G().BallFielder, c.thrower) << c.fielder << " at " << c.location;
  }
}

TEST_F(StretchingAHit, TheChanceIsBoundedAndShownInTheQuestion) {
  // The cases reach both ends of the chance. For the single, a value over 80 is replaced by 80
  // plus one draw of 15 minus another, so 94 is the most that step can give (80 + 15 - 1) and 66
  // the least (80 + 1 - 15).
  struct Case {
    int base, arm;
    std::vector<testing::Draws> draws;
    const char* question;
  } cases[] = {
      // 79 + 15 - 1 = 93 is above 80: 80 + 15 - 1.
      {1, 0, {R(20, 20), R(20, 1), R(10, 1), R(15, 15), R(15, 1)}, "Try for a double with Dunn? Safe chance 94%."},
      {2, 20, {R(20, 1), R(20, 20), R(10, 10)}, "Try for a triple with Dunn? Safe chance 1%."},
      {3, 0, {R(20, 20), R(20, 1)}, "Try for a Home Run with Dunn? Safe chance 94%."},
  };
  for (const Case& c : cases) {
    AfterTheHit(c.base);
    // A weak arm (0) goes with the high chances and a strong one (20) with the low, and the draws
    // are picked to push the same way.
    Arm(8, c.arm);
    Deciders("H", "C");
    ShowChances();
    // The coach is shared by all the cases in the loop, so an earlier question would otherwise be
    // compared again.
    coach.questions.clear();
    coach.answers = {false};
    std::vector<double> values;
    // The case's draws are flattened into one list so that they run on without a gap into the
    // middling values that serve the rest of the play.
    for (const auto& d : c.draws) values.insert(values.end(), d.values.begin(), d.values.end());
    Script({{values}, Fill(kMiddle)});
    TryIt(c.base);
    EXPECT_EQ(coach.questions, std::vector<std::string>{c.question}) << c.base;
  }
}

TEST_F(StretchingAHit, ABatterHeldAtFirstIsToldOnTheLineThatHadHimLooking) {
  AfterTheHit(1);
  Deciders("H", "C");
  coach.answers = {false};
  Script({Fill(kMiddle)});
  StretchSingle();
  EXPECT_EQ(Line(1), "Dunn holds at first");
  EXPECT_EQ(PlayLineCue(1), 406);
  EXPECT_EQ(G().HitCalled, 1);
  // Dunn is player 4 of side 1. He keeps his base, and the cell keeps its single with no out
  // added.
  EXPECT_EQ(Bases(), (Runners{4, 0, 0}));
  EXPECT_EQ(Cell(), "S ");
}

// The single's closeness follows its ruling; the longer hits' closeness
// overrides it: 30 or less is out whatever the roll, and an easy play is safe.
TEST_F(StretchingAHit, TheClosenessOfTheStretch) {
  // roll is out of 100 and is set against the chance, with dead out of 20 and easy out of 25 drawn
  // after it. A roll equal to the chance is safe, as the single at 30 with a roll of 30 shows. For
  // the double at 30 a roll of 1 would be safe too, but its closeness makes it an out.
  struct Case {
    const char* name;
    int base, arm, roll, dead, easy;
    std::vector<testing::Draws> draws;
    CloseCall kind;
    bool safe;
  } cases[] = {
      {"a single at 30 thrown out is dead", 1, 6, 99, 1, 1,
       {R(20, 1), R(20, 20), R(10, 10), R(15, 8), R(15, 8), R(3, 2), R(15, 8), R(15, 8), R(2, 2), R(10, 1)}, CloseCall::Dead,
       false},
      {"a single at 30 that beats the throw is close", 1, 6, 30, 1, 1,
       {R(20, 1), R(20, 20), R(10, 10), R(15, 8), R(15, 8), R(3, 2), R(15, 8), R(15, 8), R(2, 2), R(10, 1)}, CloseCall::Close,
       true},
      {"a double at 30 is out though the roll says safe", 2, 6, 1, 1, 1,
       {R(20, 1), R(20, 20), R(10, 8), R(3, 2), R(15, 8), R(15, 8), R(3, 2), R(10, 4), Spread(1), R(2, 2), R(2, 2),
        R(2, 2), R(10, 1)},
       CloseCall::Dead, false},
      {"a double at 94 is safe though the roll says out", 2, 0, 100, 20, 1,
       {R(20, 20), R(20, 1), R(10, 1), R(3, 2), R(15, 8), R(15, 8), R(3, 2), R(10, 4), Spread(1), R(2, 2), R(2, 2),
        R(2, 2), R(10, 1)},
       CloseCall::Easy, true},
  };
  for (const Case& c : cases) {
    AfterTheHit(c.base);
    Arm(8, c.arm);
    Deciders("H", "C");
    coach.answers = {true};
    std::vector<double> values;
    for (const auto& d : c.draws) values.insert(values.end(), d.values.begin(), d.values.end());
    // The order matters: the draws for the chance and the lines come first, then the ruling, then
    // the two closeness draws.
    Script({{values}, R(100, c.roll), R(20, c.dead), R(25, c.easy), Fill(kMiddle)});
    TryIt(c.base);
    EXPECT_EQ(Run().ClosePlayKind, c.kind) << c.name;
    EXPECT_EQ(Shared().RunnerSafe, c.safe ? Ruling::Safe : Ruling::Out) << c.name;
    EXPECT_EQ(Outs(), c.safe ? 0 : 1) << c.name;
  }
}

TEST_F(StretchingAHit, AHomeRunTurnedTripleIsSentUnaskedAndUsuallySafe) {
  // Both cases take the same 100 on the ruling and the same 8 of 10 on the second roll. Only the
  // arm, the chance and the dead draw differ, so the out in the second case comes from the
  // closeness overruling a man already given safe.
  struct Case {
    const char* name;
    int arm;
    std::vector<testing::Draws> chance;
    int dead;
    bool safe;
  } cases[] = {
      {"safe on the second roll", 5, {R(20, 10), R(20, 10)}, 1, true},
      {"still dead at 38", 6, {R(20, 1), R(20, 20)}, 10, false},
  };
  for (const Case& c : cases) {
    AfterTheHit(3);
    Shared().HomeRunTurnedTriple = 1;
    Arm(8, c.arm);
    Deciders("H", "C");
    // Cleared so that an empty list proves this case asked nothing. No answer is scripted for the
    // coach either.
    coach.questions.clear();
    std::vector<double> values;
    for (const auto& d : c.chance) values.insert(values.end(), d.values.begin(), d.values.end());
    Script({{values}, R(15, 8), R(2, 2), R(10, 1), R(100, 100), R(10, 8), R(20, c.dead), R(25, 1), Fill(kMiddle)});
    StretchTriple();
    EXPECT_TRUE(coach.questions.empty()) << c.name;
    EXPECT_EQ(Runs(1), c.safe ? 1 : 0) << c.name;
    // Safe, the homer replaces the triple in the cell. Out, the triple stays and the throw from
    // center to the catcher is added after it.
    EXPECT_EQ(Cell(), c.safe ? "HR " : "T/82 ") << c.name;
    EXPECT_EQ(G().ResultCode, c.safe ? ResultCode::HomeRun : ResultCode::Triple) << c.name;
    EXPECT_EQ(G().InsideParkHomeRun, c.safe ? 1 : 0) << c.name;
    // The homer takes the triple's place in the batting line, so exactly one of the two counts is
    // 1 in either case.
    EXPECT_EQ(BatterLine(bl::HomeRuns), c.safe ? 1 : 0) << c.name;
    EXPECT_EQ(BatterLine(bl::Triples), c.safe ? 0 : 1) << c.name;
    EXPECT_EQ(HasLine("Inside the park Home Run!"), c.safe) << c.name;
    EXPECT_EQ(Run().Play.StretchBase, 4) << c.name;
    EXPECT_EQ(Run().Play.StretchVerdict, c.safe ? Ruling::Safe : Ruling::Out) << c.name;
  }
}

// The lines a watcher is shown, with the outs on the board as each appears.
class ShownLines : public engine::ChanceView {
 public:
  // Outs is read at the moment the line is shown. Reading it after the play would hide an out
  // counted too late.
  void ShowPlayLine(int line) override { shown.emplace_back(line, engine::TheGame().Outs); }
  int TimesShown(int line) const {
    int n = 0;
    for (const auto& s : shown) n += s.first == line ? 1 : 0;
    return n;
  }
  std::vector<std::pair<int, int>> shown;  // line, outs
};

// A triple stretched without a cut-off man: the throw home is shown once,
// with its cue, and the out is on the board when "out!" is shown.
TEST_F(StretchingAHit, TheThrowHomeIsShownOnceAndTheOutCountsBeforeItsCall) {
  ShownLines view;
  // Declared after the view, so the binding is released before the view is destroyed.
  const platform::ScopedBinding<engine::ChanceView> bound(engine::ChanceViewBinding(), view);
  AfterTheHit(3);
  Deciders("H", "C");
  coach.answers = {true};
  Script({R(20, 1), R(20, 20), R(4, 2), R(15, 8), R(15, 8), R(3, 2), R(2, 2), R(10, 1), R(100, 100), R(10, 10),
          R(20, 20), R(25, 1), Fill(kMiddle)});
  StretchTriple();
  ASSERT_EQ(Outs(), 1);
  int throwLine = 0, outLine = 0;
  for (int line = 1; line <= G().PlayLineCount; ++line) {
    // 402 is the cue of the throw home; the call has no cue to go by here and is found by its
    // text.
    if (PlayLineCue(line) == 402) throwLine = line;
    if (PlayLineText(line) == "out!") outLine = line;
  }
  ASSERT_GT(throwLine, 0);
  ASSERT_GT(outLine, 0);
  EXPECT_EQ(view.TimesShown(throwLine), 1);
  // The call may be shown more than once, and each showing must already have the out on the board.
  for (const auto& [line, outs] : view.shown) {
    if (line == outLine) {
      EXPECT_EQ(outs, 1);
    }
  }
}

TEST_F(StretchingAHit, AStretchedSingleIsDescribedAsTheDoubleItBecame) {
  // The kind of single picks the verb, and the location picks the place: 7 is left, 78 left
  // center, 89 right center, and 50 the third base line.
  struct Case {
    SingleHitKind kind;
    int fielder, location;
    const char* description;
  } cases[] = {
      {SingleHitKind::OffWall, 7, 7, "Dunn doubled off the wall in left"},
      {SingleHitKind::OffWall, 8, 78, "Dunn doubled off the left center field wall"},
      {SingleHitKind::Liner, 9, 89, "Dunn lined a double to right center"},
      {SingleHitKind::Grounder, 7, 50, "Dunn grounded a double down the third base line"},
  };
  for (const Case& c : cases) {
    AfterTheHit(1, c.fielder, c.location);
    G().SingleHitKind = c.kind;
    Deciders("H", "C");
    coach.answers = {true};
    Script({R(20, 10), R(20, 10), R(10, 5), R(3, 2), R(15, 8), R(15, 8), R(2, 2), R(10, 1), R(100, 1), Fill(kMiddle)});
    StretchSingle();
    EXPECT_EQ(G().PlayDescription, c.description);
    EXPECT_EQ(G().ResultCode, ResultCode::Double);
    EXPECT_EQ(Cell(), "D ");
    EXPECT_EQ(Bases(), (Runners{0, 4, 0}));
    EXPECT_EQ(BatterLine(bl::Doubles), 1);
    // The hit was counted when the single was credited, so the stretch adds a double but no second
    // hit.
    EXPECT_EQ(BatterLine(bl::Hits), 1);
  }
}

TEST_F(StretchingAHit, AnInsideTheParkGrandSlam) {
  const testing::LaidOutPark park;
  AfterTheHit(3, 8, 8, {.first = 1, .second = 2, .third = 3});
  // A triple would have sent the runners home, so the bags are emptied and only the batter is put
  // back on third. The bases as they stood before the pitch are still remembered, and the grand
  // slam and "bases full" rest on that, not on the bags. ClearBase works on the base in
  // BaseNumber, so that is set first.
  for (int base = 1; base <= 2; ++base) {
    G().BaseNumber = base;
    ClearBase();
  }
  PlaceBatterOnBase(3);
  Shared().HomeRunTurnedTriple = 1;
  Script({R(20, 10), R(20, 10), R(15, 8), R(2, 2), R(10, 1), R(100, 100), R(10, 8), R(20, 1), R(25, 1), Fill(kMiddle)});
  StretchTriple();
  EXPECT_EQ(G().PlayDescription, "Dunn hit a grand slam inside the park homer to center");
  EXPECT_EQ(G().HomeRunCount[1], 1);
  // The note takes its inning from the ordinal set in AfterTheHit, and its second index is the
  // side's homer number, 1 here.
  EXPECT_EQ(G().HomeRunNotes[1][1], "Dunn(1) off Pitts(1) in the 1st with bases full, inside park");
  EXPECT_EQ(P(1, 4).BattingExtra(3).Get(records::batting_extras::GrandSlams), 1);
  EXPECT_TRUE(G().HighlightPlay);
  // The throw home: the batter on his way to the plate, the catcher beside it.
  ExpectThrowTargets(402, 4, 2);
}

TEST_F(StretchingAHit, ThrownOutAtSecondFromRightTheShortstopTakesIt) {
  const testing::LaidOutPark park;
  AfterTheHit(1, 9, 9);
  Deciders("H", "C");
  coach.answers = {true};
  Script({R(20, 10), R(20, 10), R(10, 5), R(3, 2), R(15, 8), R(15, 8), R(2, 2), R(10, 1), R(100, 100), Fill(kMiddle)});
  StretchSingle();
  // The single stays in the cell, followed by the throw from right (9) to the shortstop (6), who
  // gets the putout while the right fielder gets the assist.
  EXPECT_EQ(Cell(), "S/96 ");
  EXPECT_EQ(FieldingCount(6, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(9, fl::Assists), 1);
  EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
  EXPECT_EQ(Outs(), 1);
  // The out is added to whatever describes the hit. AfterTheHit gives no description, so only the
  // added part, with its comma, is left.
  EXPECT_EQ(G().PlayDescription, ", out at 2nd");
  EXPECT_EQ(BatterLine(bl::Hits), 1);  // the hit stays a single
  // The throw's line: the ball to second, where the shortstop waits beside the bag.
  ExpectThrowTargets(102, 2, 6);
}

TEST_F(StretchingAHit, InAPlayoffGameOnlyThePlayoffLinesChange) {
  AfterTheHit(2, 8, 8, {.playoff = true});
  Deciders("H", "C");
  coach.answers = {true};
  Script({R(20, 10), R(20, 10), R(10, 5), R(3, 2), R(15, 8), R(15, 8), R(3, 2), R(10, 4), Spread(1), R(2, 2), R(2, 2),
          R(2, 2), R(10, 1), R(100, 1), R(20, 1), R(25, 1), Fill(kMiddle)});
  StretchDouble();
  EXPECT_EQ(G().ResultCode, ResultCode::Triple);
  EXPECT_EQ(PO(1, 4).Batting(1).Get(bl::Triples), 1);
  // The double credited in AfterTheHit also went to the playoff record, so it must be taken back
  // there when the triple is credited.
  EXPECT_EQ(PO(1, 4).Batting(1).Get(bl::Doubles), 0);
  EXPECT_EQ(BatterLine(bl::Triples), 0);
  EXPECT_EQ(BatterLine(bl::Triples, 2), 0);
}

}  // namespace
}  // namespace halvar::engine

namespace halvar::engine {
namespace {

TEST_F(StretchingAHit, AFullTripleCountStaysFullWhenAnotherTripleIsCredited) {
  AfterTheHit(2);
  // Set after the hit is in place and before the stretch, so the coming triple meets a full byte
  // that would wrap to 0.
  P(1, 4).Batting(2).Set(bl::Triples, std::uint8_t{255});
  Deciders("H", "C");
  coach.answers = {true};
  Script({R(20, 10), R(20, 10), R(10, 5), R(3, 2), R(15, 8), R(15, 8), R(3, 2), R(10, 4), Spread(1), R(2, 2), R(2, 2),
          R(2, 2), R(10, 1), R(100, 1), R(20, 1), R(25, 1), Fill(kMiddle)});
  StretchDouble();
  EXPECT_EQ(G().ResultCode, ResultCode::Triple);
  EXPECT_EQ(BatterLine(bl::Triples, 2), 255);
  // The set that is not full still counts the triple, so the limit holds for each set by itself.
  // The double is taken back as usual.
  EXPECT_EQ(BatterLine(bl::Triples), 1);
  EXPECT_EQ(BatterLine(bl::Doubles), 0);
}

}  // namespace
}  // namespace halvar::engine
