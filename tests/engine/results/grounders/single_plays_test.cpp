// The ground-ball plays that run from their entry to their end: the popped
// bunt that drops in, the two triple plays, the ball that hits a runner, the
// rundown and the ground-ball error.
#include <utility>

#include "engine/phrasing/play_lines.h"
#include "engine/results/common/crowd.h"
#include "engine/results/grounders/grounder_fixture.h"
#include "support/laid_out_park.h"
#include "records/extra_player_record.h"

namespace halvar::engine {
namespace {

using testing::R;
using testing::Runners;
using testing::Spread;
using namespace grounders;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;

// Adds two readers of the per-line display tables to the grounder fixture. The tests below share
// one convention: side 1 bats, side 2 fields, runners are numbered by batting slot, and the batter
// is slot 4.
class SinglePlayTest : public testing::GrounderTest {
 protected:
  // Tables are indexed by position first and play line second, and the pair is x then y. A
  // position given no target on a line reads (0, 0), which the hot smash test relies on.
  static std::pair<int, int> FielderTarget(int position, int line) {
    const auto& g = std::as_const(G());
    return {g.LineFielderX[Z(position)][Z(line)], g.LineFielderY[Z(position)][Z(line)]};
  }
  // Scans the whole table rather than the current line, so a false result means no line of the
  // play carries an umpire's call. Zero stands for no sound.
  static bool AnyUmpireSound() {
    for (const int sound : G().LineUmpireSound)
      if (sound != 0) return true;
    return false;
  }
};

// --- the popped bunt that drops in ---

// The batter's base-hit line told as the bare stored phrase.
std::vector<testing::Draws> PlainBaseHit() { return {R(3, 3), R(20, 20), Spread(1), R(2, 2)}; }

// With the bases full each runner moves one base, and the lead runner goes first so that the base
// ahead is empty when the next man arrives. The told lines and the cell both keep that order.
TEST_F(SinglePlayTest, APoppedBuntSingleMovesEveryRunnerUpLeadRunnerFirst) {
  Situation({.first = 1, .second = 2, .third = 3});
  auto plan = std::vector<testing::Draws>{R(10, 8), R(10, 5), R(3, 2),  // the first baseman, no dive
                                          R(3, 1)};                     // no play
  // The batter's draws go at the end because his base-hit line, P69, is told after all the
  // runners' lines. Placed earlier they would be handed to the wrong decisions.
  for (const auto &d : PlainBaseHit()) plan.push_back(d);
  Draw(plan);
  ResolvePoppedBuntSingle();
  // Comparing the draws taken with the length of the script catches a play that stops drawing
  // early, which the told lines alone could miss.
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"he pops it up!", "Lamb charging..", "he can't make the catch",
                                               "he won't have a play", "Cole scores", "Baker goes to third",
                                               "Able goes to 2nd", "P69"}));
  // The cell reads S for the hit, then third to home, second to third and first to second. The
  // trailing space is part of the stored text.
  EXPECT_EQ(Cell(), "S,3H,23,12 ");
  // Runners lists first, second and third base in turn: the batter (4) on first, 1 from first now
  // on second, 2 from second now on third. Runner 3 has scored and is gone.
  EXPECT_EQ(Bases(), (Runners{4, 1, 2}));
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(BatterLine(bl::Hits), 1);
  EXPECT_EQ(BatterLine(bl::AtBats), 1);
}

TEST_F(SinglePlayTest, APoppedBuntTheCatcherChasesAndAFastRunnerDrawsNoThrow) {
  Situation({});
  // Slot 4 of side 1 is the batter. Speed 8 is above the 7 that the script's 6 + 1 comes to, which
  // sends the play into the branch where no throw is made.
  Speed(1, 4, 8);
  auto plan = std::vector<testing::Draws>{R(10, 1),  R(10, 1), R(3, 1),  // the catcher, the dive
                                          R(3, 2),   R(3, 1),  R(3, 1),  // a play; fast: 8 > 6 + 1
                                          Spread(1), R(2, 2),            // "they'll never get him"
                                          R(3, 1),   Spread(1)};         // no throw
  for (const auto &d : PlainBaseHit()) plan.push_back(d);
  Draw(plan);
  ResolvePoppedBuntSingle();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"it's popped up!", "Katz chasing..", "he dives",
                                               "he can't make the catch", "P113", "Katz P160", "P69"}));
  // Without a throw there is nothing for the umpire to call, so the flag and the silent umpire
  // table are checked together.
  EXPECT_EQ(Play().NoThrowOnPlay, 1);
  EXPECT_FALSE(AnyUmpireSound());
  EXPECT_EQ(Cell(), "S ");
  EXPECT_EQ(Bases(), (Runners{4, 0, 0}));
}

TEST_F(SinglePlayTest, APoppedBuntCalledCloseSaysSafeAfterDrawingBothCalls) {
  // The coordinates expected below, such as first base at (700, 500), go with this park, so it
  // stays in scope until the last check.
  const testing::LaidOutPark park;
  Situation({});
  // Both the out and the safe phrase are drawn before the call is settled, though a single one is
  // told. The script must therefore hold two phrase draws there, or the crowd's level would take
  // the wrong one.
  auto plan =
      std::vector<testing::Draws>{R(10, 5),         R(10, 5),  R(3, 2),   R(3, 2), R(3, 2),  // third baseman, throw
                                  Spread(1),        R(2, 2),                                 // no long throw
                                  R(5, 1),          Spread(1), R(2, 2),                      // "it'll be close"
                                  R(10, 5),         Spread(1), Spread(1),                    // both calls drawn
                                  testing::Rnd(0.5)};                                        // the crowd's level
  for (const auto &d : PlainBaseHit()) plan.push_back(d);
  Draw(plan);
  ResolvePoppedBuntSingle();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Lines(), (std::vector<std::string>{"he pops it up!", "Nash charging..", "he can't make the catch", "P159",
                                               "P114", "P164", "P69"}));
  EXPECT_EQ(PlayLineCue(4), 101);
  EXPECT_EQ(FielderTarget(3, 4), std::pair(700 - 100, 500)) << "the first baseman to his bag for the throw";
  EXPECT_EQ(G().LineUmpireSound[6], 40);
}

TEST_F(SinglePlayTest, APoppedBuntSingleInAPlayoffGameCountsInThePlayoffRecordOnly) {
  // The runner on second makes this a hit with a man in scoring position. That gives the zero
  // RispHits below its meaning: outside the playoffs such a hit would be a candidate for the
  // count.
  Situation({.second = 2, .playoff = true});
  auto plan = std::vector<testing::Draws>{R(10, 8), R(10, 5), R(3, 2), R(3, 1)};
  for (const auto &d : PlainBaseHit()) plan.push_back(d);
  Draw(plan);
  ResolvePoppedBuntSingle();
  EXPECT_EQ(PO(1, 4).Batting(1).Get(bl::Hits), 1);
  EXPECT_EQ(PO(2, 1).PitchingAllowed(2).Get(bl::Hits), 1);
  // Two different splits of the batter's regular record are read, because a hit leaking into
  // either one would spoil the season figures.
  EXPECT_EQ(BatterLine(bl::Hits, 2), 0);
  EXPECT_EQ(BatterLine(bl::Hits, 3), 0);
  EXPECT_EQ(P(1, 4).Get(records::player::RispHits), 0);
  EXPECT_EQ(Bases(), (Runners{4, 0, 2}));
}

// --- the triple plays ---

TEST_F(SinglePlayTest, TheGrounderTriplePlayTurnsOnTheBattersSide) {
  // The batter's side decides who takes the throw at second: hand 2 brings the second baseman (4),
  // hand 1 the shortstop (6). Each is played both in and out of the playoffs, four plays in all.
  struct Case {
    int batterHand;
    int pivot;
  };
  for (const Case c : {Case{2, 4}, Case{1, 6}}) {
    for (const bool playoff : {false, true}) {
      const testing::BaseOut at{.first = 1, .second = 2, .batterHand = c.batterHand, .playoff = playoff};
      Situation(at);
      // QuietOpening supplies the draws for the play's opening and needs the situation in place
      // first. The situation is laid out again afterwards, so nothing left from preparing the plan
      // reaches the play under test. The other tests follow the same pattern.
      auto plan = QuietOpening(5, 50, "M");
      Situation(at);
      Finder().GrounderForce = "M";
      // Four phrase draws cover five closing lines, because the bare "out" in the middle is fixed
      // text and draws nothing.
      for (int phrase = 0; phrase < 4; ++phrase) plan.push_back(Spread(1));
      Draw(plan);
      ResolveTriplePlay();
      EXPECT_EQ(DrawsTaken(), ScriptedDraws()) << c.pivot;
      EXPECT_EQ(Outs(), 3);
      const auto lines = Lines();
      // Stops the test before the next line steps back five from the end, which would run past the
      // front of a shorter list.
      ASSERT_GE(lines.size(), 5u);
      // The opening tells lines of its own ahead of these, so only the last five are compared.
      const std::vector<std::string> told(lines.end() - 5, lines.end());
      EXPECT_EQ(told, (std::vector<std::string>{"P278", "P275", "out", "P140", "P273"}));
      EXPECT_EQ(G().TriplePlaysTurned[2], 1);
      EXPECT_EQ(Shared().TriplePlayMade, 1);
      // A triple play must not also be booked against the batter as a double-play grounder.
      EXPECT_EQ(P(1, 4).BattingExtra(3).Get(be::GroundedIntoDoublePlays), 0);
      struct Credit {
        int position, putouts, assists;
      };
      // Credits follow the ball: third baseman steps on his bag and throws, the pivot man takes
      // the out at second and relays, the first baseman finishes. That makes three putouts and two
      // assists, with no assist for the last man.
      for (const Credit k : {Credit{5, 1, 1}, Credit{c.pivot, 1, 1}, Credit{3, 1, 0}}) {
        const auto line = playoff ? PO(2, k.position).Fielding(k.position) : P(2, k.position).Fielding(k.position, 3);
        EXPECT_EQ(line.Get(fl::Putouts), k.putouts) << k.position << playoff;
        EXPECT_EQ(line.Get(fl::Assists), k.assists) << k.position << playoff;
        EXPECT_EQ(line.Get(fl::TriplePlays), 1) << k.position << playoff;
        // In the playoffs the same credits must stay out of the regular fielding record.
        if (playoff) {
          EXPECT_EQ(FieldingCount(k.position, fl::Putouts), 0);
        }
      }
      EXPECT_EQ(playoff ? PO(2, 1).Pitching().Get(records::pitching_line::OutsPitched) : PitcherOuts(), 3);
    }
  }
}

TEST_F(SinglePlayTest, TheHotSmashTriplePlayTellsFourLinesAndDrawsNothing) {
  const testing::LaidOutPark park;
  Situation({.first = 1, .second = 2});
  Ball(5, 50, "L+");
  // An empty script, because this play is told in fixed words; the zero draws checked below keep
  // it that way, as an added draw would shift the random sequence for whatever follows.
  Script({});
  ResolveGrounderTriplePlay();
  EXPECT_EQ(DrawsTaken(), 0u);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"steps on 3rd", "to second", "to first", "triple play!"}));
  EXPECT_EQ(PlayLineCue(2), 102);
  EXPECT_EQ(PlayLineCue(3), 101);
  // Each baseman heads beside his bag a line ahead of the throw he takes.
  EXPECT_EQ(FielderTarget(4, 1), std::pair(500 - 100, 300));
  EXPECT_EQ(FielderTarget(3, 2), std::pair(700 - 100, 500));
  EXPECT_EQ(FielderTarget(3, 1), std::pair(0, 0));
  EXPECT_EQ(Cell(), "G543/tp ");
  EXPECT_EQ(Outs(), 3);
  EXPECT_EQ(EarnedRunOuts(), 3);
  EXPECT_EQ(PitcherOuts(), 3);
  EXPECT_EQ(FieldingCount(4, fl::Assists), 1);
  EXPECT_EQ(FieldingCount(3, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(3, fl::Assists), 0);
  EXPECT_EQ(FieldingCount(3, fl::TriplePlays), 1);
  EXPECT_TRUE(G().HighlightPlay);
}

// --- the ball that hits a runner ---

TEST_F(SinglePlayTest, TheRunnerHitByTheBallIsOutAndOnlyForcedRunnersMove) {
  const auto plainBall = std::vector<testing::Draws>{R(5, 5), R(5, 5)};  // hit hard ("L")
  // The struck draws pick the runner when there are two, then the fielder. With a lone runner on
  // first there is nobody to choose between, so the last case has one draw fewer.
  struct Case {
    const char *what;
    testing::BaseOut at;
    std::vector<testing::Draws> struck;  // the runner hit and the fielder nearest him
    int fielder, location;
    Runners bases;
    int outs;
  };
  // The struck runner leaves the bases and the batter takes first. With runners 1 and 2 on,
  // hitting 1 leaves 2 where he is, {4, 2, 0}; hitting 2 lets the batter force 1 to second, {4, 1,
  // 0}. On a third out the bases are cleared.
  const Case cases[] = {
      {"first hit, second stays", {.first = 1, .second = 2}, {R(3, 2), R(3, 2), R(2, 2)}, 4, 43, {4, 2, 0}, 1},
      {"second hit, first forced", {.first = 1, .second = 2}, {R(3, 1), R(2, 2), R(2, 2)}, 4, 64, {4, 1, 0}, 1},
      {"first hit, third stays", {.first = 1, .third = 3}, {R(100, 2), R(3, 1), R(2, 2)}, 3, 43, {4, 0, 3}, 1},
      {"the third out leaves the batter off", {.first = 1, .outs = 2}, {R(3, 2), R(2, 2)}, 4, 43, {0, 0, 0}, 3},
  };
  for (const Case &c : cases) {
    Situation(c.at);
    auto opening = QuietOpening(c.fielder, c.location, "L");
    Situation(c.at);
    auto plan = c.struck;
    plan.insert(plan.end(), plainBall.begin(), plainBall.end());
    plan.insert(plan.end(), opening.begin(), opening.end());
    plan.push_back(Spread(1));
    Draw(plan);
    ResolveHitRunner();
    EXPECT_EQ(DrawsTaken(), ScriptedDraws()) << c.what;
    EXPECT_EQ(Bases(), c.bases) << c.what;
    EXPECT_EQ(Outs(), c.outs) << c.what;
    EXPECT_EQ(Runs(1), 0) << c.what;
    EXPECT_EQ(Cell(), "S/" + std::to_string(c.fielder) + "u ") << c.what;
    // The batter is credited with a single, and the pitcher charged with it, even when the
    // runner's out ends the inning.
    EXPECT_EQ(BatterLine(bl::Hits), 1) << c.what;
    EXPECT_EQ(PitcherLine(bl::Hits), 1) << c.what;
    EXPECT_EQ(FieldingCount(c.fielder, fl::Putouts), 1) << c.what;
    // One out for the pitcher in each case: the two that the last case starts with come from the
    // situation and are not his here.
    EXPECT_EQ(PitcherOuts(), 1) << c.what;
    // The line giving Dunn his single is told last, and is left out when the play made the third
    // out.
    const bool credited = Lines().back() == "Dunn gets credit for a single";
    EXPECT_EQ(credited, c.outs < 3) << c.what;
  }
}

// --- the rundown ---

TEST_F(SinglePlayTest, TheRundownEndsWithTheBatterOnFirstOrDoubledUp) {
  // A zero in putout or assist means that column is not checked for the case, not that the count
  // must be zero.
  struct Case {
    const char *what;
    testing::BaseOut at;
    std::vector<testing::Draws> fielder;  // the fielder and the ball's force ("L")
    int position;
    std::vector<testing::Draws> play;  // after the opening
    std::string cell;
    Runners bases;
    int outs;
    int putout, assist;
  };
  const auto opening = std::vector<testing::Draws>{R(10, 4)};  // "... in a rundown!"
  // In the cells the digits are the fielders who handled the ball. G6464u ends with the second
  // baseman's tag, and the shortstop, who threw twice, still gets one assist. A pair such as 22 or
  // 33 after the comma is the runner back on his own base. B1 is missing where the batter was safe
  // after a throw to first.
  const Case cases[] = {
      {"quick tag, batter safe at first",
       {.second = 2},
       {R(3, 2), R(3, 2)},
       6,
       {R(2, 1), R(10, 2), R(2, 1)},
       "G6u,B1 ",
       {4, 0, 0},
       1,
       6,
       0},
      {"quick tag, throw to first in time for safe",
       {.second = 2},
       {R(3, 2), R(3, 2)},
       6,
       {R(2, 1), R(10, 2), R(2, 2), R(2, 2), testing::Rnd(0.5)},
       "G6u ",
       {4, 0, 0},
       1,
       6,
       0},
      {"quick tag, doubled up at first",
       {.second = 2},
       {R(3, 2), R(3, 2)},
       6,
       {R(2, 1), R(10, 2), R(2, 2), R(2, 1), R(5, 2), Spread(1)},
       "G6u63/dp ",
       {0, 0, 0},
       2,
       3,
       6},
      {"run down between second and third",
       {.second = 2},
       {R(3, 2), R(3, 2)},
       6,
       {R(2, 2), R(3, 2), R(10, 2), R(5, 2), R(5, 2), Spread(1)},
       "G6464u,B1 ",
       {4, 0, 0},
       1,
       4,
       6},
      {"back safely to second",
       {.second = 2},
       {R(3, 2), R(3, 2)},
       6,
       {R(2, 2), R(3, 2), R(10, 1), R(5, 2), R(5, 2)},
       "G64,22,B1 ",
       {4, 2, 0},
       0,
       0,
       0},
      {"run down off third",
       {.third = 3},
       {R(3, 2)},
       5,
       {R(3, 2), R(20, 2), R(5, 2), R(5, 2), Spread(1)},
       "G522u,B1 ",
       {4, 0, 0},
       1,
       2,
       5},
      {"run down off third, second stays",
       {.second = 2, .third = 3},
       {R(3, 2), R(5, 2), R(3, 2)},
       5,
       {R(3, 2), R(20, 2), R(5, 2), R(5, 2), Spread(1)},
       "G522u,B1 ",
       {4, 2, 0},
       1,
       2,
       5},
      {"back safely to third",
       {.third = 3},
       {R(3, 2)},
       5,
       {R(3, 2), R(20, 1), R(5, 2), R(5, 2)},
       "G52,33,B1 ",
       {4, 0, 3},
       0,
       0,
       0},
  };
  const testing::LaidOutPark park;
  int chases = 0;
  // A case's draws, its situation set: the fielder's, the quiet opening's, the play's.
  const auto planned = [&](const Case &c) {
    Situation(c.at);
    auto plan = c.fielder;
    for (const auto &d : QuietOpening(c.position, c.position, "L")) plan.push_back(d);
    Situation(c.at);
    plan.insert(plan.end(), opening.begin(), opening.end());
    plan.insert(plan.end(), c.play.begin(), c.play.end());
    return plan;
  };
  for (const Case &c : cases) {
    Draw(planned(c));
    ResolveRundown();
    EXPECT_EQ(DrawsTaken(), ScriptedDraws()) << c.what;
    EXPECT_EQ(Cell(), c.cell) << c.what;
    EXPECT_EQ(Bases(), c.bases) << c.what;
    EXPECT_EQ(Outs(), c.outs) << c.what;
    // The cases all start with nobody out, so the pitcher's outs equal the outs on the board.
    EXPECT_EQ(PitcherOuts(), c.outs) << c.what;
    if (c.putout != 0) {
      EXPECT_GE(FieldingCount(c.putout, fl::Putouts), 1) << c.what;
    }
    if (c.assist != 0) {
      EXPECT_EQ(FieldingCount(c.assist, fl::Assists), 1) << c.what;
    }
    EXPECT_EQ(G().DoublePlaysTurned[2], c.outs == 2 ? 1 : 0) << c.what;
    // The line before the chase: the second baseman takes his bag and third
    // is covered (the catcher comes halfway up the line for a runner off third).
    for (int line = 1; line <= G().PlayLineCount; ++line) {
      // Cue 94 marks a chase between second and third, cue 92 one off third. If the third baseman
      // has the ball the shortstop covers third; otherwise he covers it himself.
      if (PlayLineCue(line) == 94) {
        ++chases;
        EXPECT_EQ(FielderTarget(4, line), std::pair(500, 300)) << c.what;
        EXPECT_EQ(FielderTarget(c.position == 5 ? 6 : 5, line), std::pair(300, 500)) << c.what;
      }
      if (PlayLineCue(line) == 92) {
        ++chases;
        EXPECT_EQ(FielderTarget(2, line), std::pair(405, 600)) << c.what;
      }
    }
  }
  // Two chases between second and third and three off third. Without this count the checks in the
  // loop above would pass unnoticed if no cue were ever set.
  EXPECT_EQ(chases, 5) << "every rundown but the quick tags";

  // The rundown's opening line may be the line the swing marked ahead with the
  // batted-ball cue while the opening took the line before: that 2 is no cue
  // of its own, and the chase cue and the targets go on it all the same.
  for (const Case &c : cases) {
    // Keeps the two cases where a runner is run down off third, G522u with second empty and with
    // second occupied; the runner who gets back to third has no u in his cell.
    if (c.position != 5 || c.cell.find('u') == std::string::npos) continue;
    int openingLine = 0;
    // The first pass plays the rundown plainly to learn which line carries the chase cue. The
    // second replays the same draws with that line already marked, and expects the same cue and
    // target there.
    for (const bool marked : {false, true}) {
      // Must come before the mark is set, since planned lays the situation out afresh.
      auto plan = planned(c);
      if (marked) {
        SetPlayLineCue(openingLine, 2);
        G().BattedBallLine = openingLine - 1;
      }
      Draw(plan);
      ResolveRundown();
      // Searching is switched off in the marked pass, so openingLine keeps the number found in the
      // plain one and the checks below look at the same line.
      for (int line = 1; line <= G().PlayLineCount && !marked; ++line)
        if (PlayLineCue(line) == 92) openingLine = line;
    }
    // Zero would mean the plain pass found no chase cue; the line must also be past the first,
    // because the batted ball is placed on the one before it.
    ASSERT_GT(openingLine, 1) << c.what;
    EXPECT_EQ(PlayLineCue(openingLine), 92) << c.what;
    EXPECT_EQ(FielderTarget(2, openingLine), std::pair(405, 600)) << c.what;
  }
}

// The out of a runner put on by an error (no responsible pitcher) was counted
// in the earned-run reckoning when he reached: the struck runner and the
// runner run down add it only when a pitcher answers for them.
TEST_F(SinglePlayTest, TheOutOfARunnerPutOnByAnErrorIsNotCountedTwice) {
  const testing::LaidOutPark park;
  // Each play is run for a runner some pitcher answers for and for one who reached on an error.
  // The reckoning ends at one out both ways: 0 + 1 for the first, 1 + 0 for the second.
  for (const bool answered : {true, false}) {
    SCOPED_TRACE(answered ? "responsible pitcher" : "reached on an error");
    {
      Situation({.first = 1, .second = 2});
      auto plan = std::vector<testing::Draws>{R(3, 2), R(3, 2), R(2, 2), R(5, 5), R(5, 5)};
      const auto opening = QuietOpening(4, 43, "L");
      Situation({.first = 1, .second = 2});
      plan.insert(plan.end(), opening.begin(), opening.end());
      plan.push_back(Spread(1));
      Draw(plan);
      // Cleared after the second Situation, which would otherwise set the runner up anew. The
      // argument is the base he stands on: 1 here, 2 in the rundown below.
      if (!answered) ClearResponsiblePitcher(1);
      G().OutsWithoutErrors = answered ? 0 : 1;  // his reach counted
      const int before = EarnedRunOuts();
      ResolveHitRunner();
      EXPECT_EQ(DrawsTaken(), ScriptedDraws());
      EXPECT_EQ(Outs(), 1);
      EXPECT_EQ(EarnedRunOuts(), before + (answered ? 1 : 0)) << "the struck runner";
    }
    {
      Situation({.second = 2});
      auto plan = std::vector<testing::Draws>{R(3, 2), R(3, 2)};
      for (const auto &d : QuietOpening(6, 6, "L")) plan.push_back(d);
      Situation({.second = 2});
      // These are the draws of the chase between second and third, the opening's first, so an out
      // is made on the runner while the batter reaches first.
      plan.insert(plan.end(), {R(10, 4), R(2, 2), R(3, 2), R(10, 2), R(5, 2), R(5, 2), Spread(1)});
      Draw(plan);
      if (!answered) ClearResponsiblePitcher(2);
      G().OutsWithoutErrors = answered ? 0 : 1;
      const int before = EarnedRunOuts();
      ResolveRundown();
      EXPECT_EQ(DrawsTaken(), ScriptedDraws());
      EXPECT_EQ(Cell(), "G6464u,B1 ");
      EXPECT_EQ(EarnedRunOuts(), before + (answered ? 1 : 0)) << "the runner run down";
    }
  }
}

// --- the ground-ball error ---

TEST_F(SinglePlayTest, TheGroundBallErrorMovesEverybodyAndChargesTheFielderOnce) {
  // The draws are split at the points where cases differ: before the opening, at the two-base
  // question, and in the runners' advance. What they share is added in the loop.
  struct Case {
    const char *what;
    testing::BaseOut at;
    int fielder;  // 0: the finder left none
    std::string alignment;
    int inningErrorsBefore;
    std::vector<testing::Draws> before;  // up to the fielder's range check
    int twoBaseDraw;                     // RandomNumber(5) of the misplay: 1 asks for two bases
    std::vector<testing::Draws> advance;
    std::string cell;
    Runners bases;
    int runs, earnedRuns;
  };
  // The batter's decision not to try for another base, which follows the advance in all the cases.
  const auto noTry = std::vector<testing::Draws>{R(3, 2), R(5, 5)};
  // An infield playing in adds a draw at the front, and a ball with no fielder adds one that
  // settles on the shortstop. The third case asks for two bases with a 1 just as the second does,
  // but an earlier error in the inning holds the batter to first, and the draw that follows a
  // two-base error is not taken.
  const Case cases[] = {
      {"a fielder drawn for a ball nobody had",
       {},
       0,
       "NORMAL",
       0,
       {R(100, 100), R(9, 1), R(4, 4)},
       5,
       {R(3, 2)},
       "E6,B1 ",
       {4, 0, 0},
       0,
       0},
      {"two bases with the bases empty",
       {},
       6,
       "NORMAL",
       0,
       {R(100, 100), R(9, 1)},
       1,
       {R(3, 2), R(10, 3)},
       "E6,B2 ",
       {0, 4, 0},
       0,
       0},
      {"the side's second error of the inning is worth one base",
       {},
       6,
       "NORMAL",
       1,
       {R(100, 100), R(9, 1)},
       1,
       {R(3, 2)},
       "E6,B1 ",
       {4, 0, 0},
       0,
       0},
      {"first and third with the infield in",
       {.first = 1, .third = 3},
       6,
       "IN",
       0,
       {R(10, 10), R(100, 100), R(9, 1)},
       5,
       {R(3, 2)},
       "E6,3H,12,B1 ",
       {4, 1, 0},
       1,
       0},
  };
  for (const Case &c : cases) {
    // Run once for the opening's draws and once for the play, so that both see the same infield
    // alignment and error count.
    const auto setUp = [&] {
      Situation(c.at);
      G().InfieldAlignment = engine::InfieldAlignOfWord(c.alignment);
      G().ErrorsByInning[2][1] = c.inningErrorsBefore;
    };
    setUp();
    // With no fielder left by the finder the shortstop ends up charged, so the opening is prepared
    // for him.
    const int charged = c.fielder == 0 ? 6 : c.fielder;
    const auto opening = QuietOpening(charged, charged, "M");
    setUp();
    G().BallFielder = c.fielder;
    G().BallLocation = c.fielder;
    Finder().GrounderForce = "M";
    auto plan = c.before;
    plan.insert(plan.end(), opening.begin(), opening.end());
    plan.insert(plan.end(), {R(5, c.twoBaseDraw), R(10, 10), R(5, 5)});  // "Orr boots it"
    plan.insert(plan.end(), c.advance.begin(), c.advance.end());
    plan.insert(plan.end(), noTry.begin(), noTry.end());
    plan.insert(plan.end(), {Spread(1), R(2, 2), R(10, 2), R(4, 4), R(2, 2), R(3, 3)});  // the closing lines
    Draw(plan);
    ResolveGroundBallError();
    EXPECT_EQ(DrawsTaken(), ScriptedDraws()) << c.what;
    EXPECT_EQ(Cell(), c.cell) << c.what;
    EXPECT_EQ(Bases(), c.bases) << c.what;
    EXPECT_EQ(Runs(1), c.runs) << c.what;
    EXPECT_EQ(EarnedRuns(2, 1), c.earnedRuns) << c.what;
    EXPECT_EQ(Outs(), 0) << c.what;
    // Nobody is out, yet the reckoning of earned runs gains one: the error stands for the out that
    // was missed.
    EXPECT_EQ(EarnedRunOuts(), 1) << c.what;
    EXPECT_EQ(FieldingCount(6, fl::Errors), 1) << c.what;
    EXPECT_EQ(G().ErrorsBySide[2], 1) << c.what;
    EXPECT_EQ(G().ScoringDecision, "E6") << c.what;
    EXPECT_EQ(G().ResultCode, ResultCode::GroundBallError) << c.what;
    EXPECT_EQ(G().BallFielder, 6) << c.what;
    EXPECT_EQ(G().BallLocation, 6) << c.what;
    // Keeps what the finder left, 0 in the first case, while BallFielder and BallLocation are
    // filled in with the shortstop.
    EXPECT_EQ(Play().FieldedByPosition, c.fielder) << c.what;
    EXPECT_EQ(Lines().back(), "Orr P318") << c.what;
    EXPECT_EQ(BatterLine(bl::AtBats), 1) << c.what;
  }
}

// The batter safe on the error and thrown out trying for second makes the
// out the error already counted for him: the reckoning does not count it again.
TEST_F(SinglePlayTest, TheBatterOutTryingForSecondAfterTheErrorIsNotCountedTwice) {
  const auto setUp = [&] {
    Situation({});
    // A starting count of 3 makes a second addition visible: the error brings it to 4, and the
    // batter's out at second must not make it 5.
    G().OutsWithoutErrors = 3;
    Speed(1, 4, 9);
  };
  setUp();
  const auto opening = QuietOpening(6, 6, "M");
  setUp();
  G().BallFielder = G().BallLocation = 6;
  Finder().GrounderForce = "M";
  auto plan = std::vector<testing::Draws>{R(100, 100), R(9, 1)};
  plan.insert(plan.end(), opening.begin(), opening.end());
  plan.insert(plan.end(), {R(5, 5), R(10, 10), R(5, 5), R(3, 2)});
  // He tries, goes and is thrown out.
  plan.insert(plan.end(), {R(3, 1), R(5, 1), R(10, 1), R(10, 10), R(7, 1), R(10, 10), R(10, 3), R(10, 1)});
  plan.insert(plan.end(), {Spread(1), R(2, 2), R(10, 2), R(4, 4), R(2, 2), R(3, 3)});
  Draw(plan);
  ResolveGroundBallError();
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(Bases(), (Runners{0, 0, 0}));
  EXPECT_EQ(EarnedRunOuts(), 4) << "three before and the error, which stood for his out";
}

TEST_F(SinglePlayTest, TheRunnerFromFirstOnTheErrorOwesHisBaseToIt) {
  // The same play as the table's last case, where the runner from first ends on second and the
  // batter on first; here the question is who answers for them.
  Situation({.first = 1, .third = 3});
  G().InfieldAlignment = InfieldAlign::In;
  const auto opening = QuietOpening(6, 6, "M");
  Situation({.first = 1, .third = 3});
  G().InfieldAlignment = InfieldAlign::In;
  G().BallFielder = G().BallLocation = 6;
  Finder().GrounderForce = "M";
  auto plan = std::vector<testing::Draws>{R(10, 10), R(100, 100), R(9, 1)};
  plan.insert(plan.end(), opening.begin(), opening.end());
  plan.insert(plan.end(), {R(5, 5), R(10, 10), R(5, 5), R(3, 2), R(3, 2), R(5, 5), Spread(1), R(2, 2), R(10, 2),
                           R(4, 4), R(2, 2), R(3, 3)});
  Draw(plan);
  ResolveGroundBallError();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  // The double-play ball thrown away would have forced him: his run is charged
  // to nobody.
  EXPECT_EQ(G().ReachedOnError[2], 1);
  EXPECT_EQ(G().ResponsiblePitcher[2], 0);
  // The batter now on first stays charged to pitcher 1, although it was his ball that was
  // misplayed.
  EXPECT_EQ(G().ResponsiblePitcher[1], 1);
}

TEST_F(SinglePlayTest, TheFieldersErrorsOfTheDayAreToldFromTheThirdOutsidePlayoffs) {
  for (const bool playoff : {false, true}) {
    const testing::BaseOut at{.playoff = playoff};
    Situation(at);
    const auto opening = QuietOpening(6, 6, "M");
    Situation(at);
    // Two errors are already on the day's line before the play, so the one made here is the third.
    // It is set after the second Situation so that the reset cannot remove it.
    P(2, 6).Fielding(6, 3).Set(fl::Errors, std::int16_t{2});
    G().BallFielder = G().BallLocation = 6;
    Finder().GrounderForce = "M";
    auto plan = std::vector<testing::Draws>{R(100, 100), R(9, 1)};
    plan.insert(plan.end(), opening.begin(), opening.end());
    plan.insert(plan.end(), {R(5, 5), R(10, 10), R(5, 5), R(3, 2), R(3, 2), R(5, 5), Spread(1), R(2, 2), R(10, 2),
                             R(4, 4), R(2, 2), R(3, 3)});
    Draw(plan);
    ResolveGroundBallError();
    EXPECT_EQ(DrawsTaken(), ScriptedDraws()) << playoff;
    // The count is told outside the playoffs; in a playoff game the ordinary closing line stands,
    // though the same two errors were put in beforehand.
    EXPECT_EQ(Lines().back(), playoff ? "Orr P318" : "3 errors on the day for Orr!") << playoff;
    EXPECT_EQ(PO(2, 6).Fielding(6).Get(fl::Errors), playoff ? 1 : 0) << playoff;
    EXPECT_EQ(P(2, 6).Fielding(6, 2).Get(fl::Errors), playoff ? 0 : 1) << playoff;
    if (!playoff) {
      EXPECT_EQ(G().LineCrowdSound[Z(G().PlayLineCount)], 90);
    }
  }
}

TEST_F(SinglePlayTest, ALinePastTheSoundTablesKeepsNoSound) {
  for (const int line : {50, 51}) {
    Situation({});
    G().PlayLineCount = line;
    Script({testing::Rnd(0.5)});
    SetCrowdLevel();
    SetUmpireSound(40);
    // SetCrowdLevel writes a crowd sound of its own, so this later call is what settles the code
    // read below.
    SetCrowdSound(60);
    SetHitSound(3);
    const bool kept = line <= 50;
    EXPECT_EQ(G().LineUmpireSound[Z(line)], kept ? 40 : 0) << line;
    EXPECT_EQ(G().LineCrowdSound[Z(line)], kept ? 60 : 0) << line;
    EXPECT_EQ(G().LineHitSound[Z(line)], kept ? 3 : 0) << line;
    EXPECT_EQ(G().LineCrowdLevel[Z(line)] > 0, kept) << line;
    // The level's draw is taken even when the line is too far on to store it, so a long play uses
    // the random sequence in the same way as a short one.
    EXPECT_EQ(DrawsTaken(), 1u) << line;
  }
}


// A hit, an error or a safe call: the home crowd cheers its own side's gain
// and groans at the visitors'; a side that is neither draws nothing.
TEST_F(SinglePlayTest, TheCrowdCheersTheHomeSidesGainAndGroansTheVisitors) {
  struct Case {
    int fielding;
    int code;
    double level;
    std::size_t draws;
  };
  // Side 2 is the home side: with side 1 fielding it gains, giving 60 at 0.6 + 0.1 = 0.7; with
  // side 2 fielding the visitors gain, giving 70 at 0.15 + 0.075 = 0.225. Side 0 is neither and
  // leaves sound and level at zero.
  for (const Case c : {Case{1, 60, 0.6 + 0.2 * 0.5, 1}, Case{2, 70, 0.15 + 0.15 * 0.5, 1}, Case{0, 0, 0, 0}}) {
    Situation({});
    G().FieldingSide = c.fielding;
    G().PlayLineCount = 3;
    Script({testing::Rnd(0.5)});
    SetCrowdLevel();
    EXPECT_EQ(G().LineCrowdSound[3], c.code) << c.fielding;
    EXPECT_NEAR(G().LineCrowdLevel[3], c.level, 1e-9) << c.fielding;
    // Compared with the case's own count and not the script's length, since the draw on offer goes
    // unused when neither side is fielding.
    EXPECT_EQ(DrawsTaken(), c.draws) << c.fielding;
  }
}

}  // namespace
}  // namespace halvar::engine
