// Foul balls and the dropped foul pop-up: what each kind tells, that nothing
// is counted by the result, and the count the engine leaves afterwards.
#include <gtest/gtest.h>

#include "engine/phrasing/play_lines.h"
#include "engine/pitch/after_play_internal.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_out_fixture.h"

namespace halvar::testing {
namespace {

using engine::ResultCode;
namespace fl = records::fielding_line;

// ResolveFoulBall tells the foul and sets its marks, while the strike is added later by
// UpdateCountForNextPitch, so the two steps are tested separately.
class FoulBallTest : public AirOutTest {};

TEST_F(FoulBallTest, EachKindTellsItsOwnLinesAndCountsNothing) {
  struct Case {
    const char* name;
    bool bunt;
    int pitchByPitch;
    std::vector<Draws> draws;
    std::vector<std::string> lines;
    engine::FoulKind kind;
    // Line numbers count from 1, and in each row this is the last line told, for instance 5 for
    // the five lines of the foul tip.
    int umpireLine, umpireSound;
  };
  // The draws stand in the order in which the play asks for them. A draw added to or removed from
  // the play shifts every later answer in the row, so the script has to change with it.
  const Case cases[] = {
      {"fouled back", false, 1, {R(4, 1), R(3, 1), R(10, 2), R(20000, 2), R(250, 2), R(10, 10), R(200, 2)},
       {"fouled back"}, engine::FoulKind::Back, 1, 60},
      {"tipped", false, 0,
       {R(4, 2), R(3, 2), R(10, 1), R(20000, 2), R(250, 2), R(10, 5), R(10, 1), R(10, 2), R(10, 1), R(10, 3), R(5, 1),
        R(10, 3), R(200, 1)},
       {"foul tip", "it drilled the umpire in the shoulder", "he'll need a minute to recover", "..",
        "he's ready to go!"},
       engine::FoulKind::Tip, 5, 61},
      {"bunted foul", true, 0,
       {R(4, 1), R(3, 2), R(10, 2), R(20000, 2), R(100, 10), R(2, 1), R(10, 1), R(2, 1), R(2, 2), R(10, 5), R(10, 1),
        R(3, 1)},
       {"he lays it down", "right side", "foul"}, engine::FoulKind::Grounder, 3, 60},
      {"popped up behind the plate", false, 0,
       {R(4, 1), R(3, 2), R(10, 2), R(20000, 2), R(4, 1), Spread(1), R(10, 8), R(2, 1), Spread(1), R(3, 2), Spread(1),
        R(250, 1), R(200, 2)},
       {"P19", "behind home plate", "P26", "P29"}, engine::FoulKind::PopUp, 4, 60},
  };
  for (const Case& c : cases) {
    Situation({.resultCode = ResultCode::Foul});
    G().SacrificeBuntOn = c.bunt ? engine::CallState::On : engine::CallState::Off;
    G().PitchByPitchMode = c.pitchByPitch;
    ScriptDraws(c.draws);
    engine::ResolveFoulBall();
    EXPECT_EQ(Lines(), c.lines) << c.name;
    EXPECT_EQ(Play().FoulKind, c.kind) << c.name;
    EXPECT_EQ(G().LineUmpireSound[static_cast<std::size_t>(c.umpireLine)], c.umpireSound) << c.name;
    // Set for all four kinds, the bunted grounder included, so this mark alone does not mean that
    // the ball was popped up.
    EXPECT_EQ(Play().PopInFoulGround, 1) << c.name;
    EXPECT_EQ(Play().PitchFouled, 1) << c.name;
    EXPECT_EQ(Outs(), 0) << c.name;
    EXPECT_EQ(Cell(), "") << c.name;
    EXPECT_EQ(G().Strikes, 0) << "the engine counts the strike";
    EXPECT_EQ(DrawsTaken(), Queued()) << c.name;
  }
}

TEST_F(FoulBallTest, ABuntRollingFoulOnTheRightSideLeavesTheFirstBasemanAsThePlayer) {
  Situation({.resultCode = ResultCode::Foul});
  G().SacrificeBuntOn = engine::CallState::On;
  // The same script as the bunted foul in the table above; here the kind of bunt foul and the
  // final ball location are read instead of the lines.
  ScriptDraws({R(4, 1), R(3, 2), R(10, 2), R(20000, 2), R(100, 10), R(2, 1), R(10, 1), R(2, 1), R(2, 2), R(10, 5),
               R(10, 1), R(3, 1)});
  engine::ResolveFoulBall();
  EXPECT_EQ(Play().BuntFoulKind, engine::BuntFoulKind::Rolling);
  EXPECT_EQ(G().BallLocation, 30);
}

TEST_F(FoulBallTest, AFoulIsAStrikeBelowTwoStrikesAndNothingWithTwo) {
  for (const ResultCode code : {ResultCode::Foul, ResultCode::FoulError}) {
    // Two strikes stay at two, where 0 becomes 1 and 1 becomes 2. The dropped foul pop-up goes
    // through the count just like a plain foul.
    for (const auto& [before, after] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 2}}) {
      Situation({.strikes = before, .resultCode = code});
      engine::UpdateCountForNextPitch();
      EXPECT_EQ(G().Strikes, after) << code << " " << before;
    }
  }
}

class DroppedFoulTest : public AirOutTest {};

TEST_F(DroppedFoulTest, TheErrorExtendsThePlateAppearanceAndCostsAnOutOfTheReckoning) {
  Situation({.outs = 1, .resultCode = ResultCode::FoulError});
  Ball(5, 5);
  ScriptDraws({Spread(1), R(5, 2), R(20, 1), R(10, 5), Spread(1), R(5, 2), Spread(1), R(4, 2), Spread(1), Spread(1),
               R(20, 2)});
  engine::ResolveFoulError();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P19 P5", "P26", "Nash P35", "P45"}));
  EXPECT_EQ(engine::PlayLineCue(1), 2);
  EXPECT_EQ(Cell(), "E5 ");
  EXPECT_EQ(G().PlayDescription, "Foul ball dropped by 3B");
  // Marks the plate appearance as prolonged: the cell already shows E5 while the batter is still
  // to finish his turn.
  EXPECT_EQ(G().FoulErrorExtendedAtBat, 1);
  // No out is made and nobody reaches base, so outs stay at 1. The earned-run reckoning still goes
  // from 1 to 2, because the error prevented an out.
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(EarnedRunOuts(), 2);
  EXPECT_EQ(Fielding(5, fl::Errors), 1);
  EXPECT_EQ(G().ScoringDecision, "E5");
  EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
  EXPECT_EQ(DrawsTaken(), Queued());
}

TEST_F(DroppedFoulTest, TwoFieldersCallForItAndTheCatchIsDroppedAfterAll) {
  Situation({.resultCode = ResultCode::FoulError});
  Ball(4, 43);
  // The first seven entries match the script of the one-man drop. The two part at the eighth, 2
  // there and 1 here, and the longer call between two fielders follows.
  ScriptDraws({Spread(1), R(5, 2), R(20, 1), R(10, 5), Spread(1), R(5, 2), Spread(1), R(4, 1), Spread(1), R(4, 1),
               Spread(1), Spread(1), R(10, 2), Spread(1), Spread(1), R(20, 1), Spread(1), Spread(1)});
  engine::ResolveFoulError();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P19 P13", "P26", "Lamb P260", "now Moss P260", "Moss P35", "P34",
                                               "P133"}));
  EXPECT_EQ(DrawsTaken(), Queued());
}

}  // namespace
}  // namespace halvar::testing
