// The walk and the intentional walk: the forced runners by base-out
// situation with their notes and runs, the credits, ball four that gets away,
// a pitcher or catcher arguing ball four (the pitcher ejected only when the
// bench has relievers to spare, the catcher whatever it holds), and the intentional walk's pitches, lines and box-score list.
#include <gtest/gtest.h>

#include "engine/core/finder_state.h"
#include "engine/core/injury_stage_view.h"
#include "engine/core/play_values.h"
#include "engine/results/count/count_results.h"
#include "platform/binding.h"
#include "records/league_rules_record.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Draws;
using testing::R;
using testing::Runners;
using testing::Spread;
using enum ResultCode;
namespace bl = records::batting_line;
namespace lr = records::league_rules;
namespace pl = records::pitching_line;

// A bench view for the ejection tests: asked about a side, it reports five relievers, three men at
// every position and no shortage, whatever the roster holds. A pitcher's ejection waits on
// relievers, so a test that wants him gone has to bind this first.
struct FullBench : InjuryStageView {
  void BuildAvailableBench(int side) override {
    auto& g = TheGame();
    g.RelieversAvailable[static_cast<std::size_t>(side)] = 5;
    g.BenchAtPosition.fill(3);
    g.NoBenchAvailable = 0;
  }
};

// The pieces of a walk's script, in the order the walk draws.
struct WalkScript {
  // The defaults script a plain walk in which nothing optional comes up, so a test replaces just
  // the pieces it wants to force. A 1 instead of the 2 here lets the pitch get away, and the draws
  // that follow from it belong in this same piece.
  std::vector<Draws> wildPitch{R(10, 2)};
  // Ball four "just inside": no check swing, the inside picker's third variant.
  std::vector<Draws> ballFour{R(50, 2), R(8, 1), R(10, 2), R(2, 2), R(2, 1), R(15, 3)};
  std::vector<Draws> laysOff{R(30, 2)};
  std::vector<Draws> names{R(3, 2), R(3, 2)};
  std::vector<Draws> lostHim{R(10, 2)};
  std::vector<Draws> taking{R(3, 2)};
  // The 19 selects a stored phrase, which costs a further draw for its variant. A choice that
  // needs no stored phrase takes one draw alone, as the 14 in the five-pitch test does.
  std::vector<Draws> walkLine{R(30, 19), Spread(1)};  // stored phrase 90
  // When the middle draw gives 1 instead of 2, a phrase draw follows it; the five-pitch test
  // scripts that longer form.
  std::vector<Draws> overwrites{R(2, 1), R(5, 2), R(3, 2)};
  std::vector<Draws> tyingRun{R(5, 2)};
  // Empty by default because a single forced runner's line takes no draw. With first and second
  // occupied, or the bases loaded, the lines do draw, and those cases fill this in.
  std::vector<Draws> runners{};
  // Two pairs, the pitcher's and then the catcher's. A 2 in the first draw of a pair means he does
  // not argue, yet the second draw of the pair is still taken.
  std::vector<Draws> argue{R(40, 2), R(3, 1), R(50, 2), R(3, 1)};
  std::vector<Draws> All() const {
    std::vector<Draws> all;
    // This list sets the order of the script. A new piece has to be named here at the place where
    // the walk draws it, or its draws never reach the script.
    for (const auto* part : {&wildPitch, &ballFour, &laysOff, &names, &lostHim, &taking, &walkLine, &overwrites,
                             &tyingRun, &runners, &argue})
      all.insert(all.end(), part->begin(), part->end());
    return all;
  }
};

// Adds nothing to the result fixture; it gives the suite its name and the argument tests a base.
class WalkTest : public testing::ResultTest {
 protected:
};

// A runner is forced when every base behind him is occupied. The cases cover all eight
// combinations of occupied bases, with first and second twice because its two runner lines can be
// replaced by a single one.
TEST_F(WalkTest, TheForcedRunnersMoveUpAndTheOthersStay) {
  struct Case {
    const char* bases;
    BaseOut s;
    std::vector<Draws> runners;
    // Player numbers on first, second and third, 0 for an empty base. The batter is 4 and each
    // runner bears the number of the base he began on, so {4, 1, 2} means that the men from first
    // and second both moved up.
    Runners after;
    // Also the runs batted in and the earned runs expected, since a run forced in by a walk counts
    // as both.
    int runs;
    // The code of the play and then the moves, lead runner first: "W,3H,23,12 " is third to home,
    // second to third, first to second. Runners who stay are not written.
    const char* cell;
    // The lines that come after the two with which every case opens, the pitch and the walk line.
    std::vector<std::string> runnerLines;
  } cases[] = {
      {"empty", {}, {}, {4, 0, 0}, 0, "W ", {}},
      {"first", {.first = 1}, {}, {4, 1, 0}, 0, "W,12 ", {"Able to second"}},
      {"second", {.second = 2}, {}, {4, 2, 0}, 0, "W ", {}},
      {"third", {.third = 3}, {}, {4, 0, 3}, 0, "W ", {}},
      {"first and second", {.first = 1, .second = 2}, {R(10, 4)}, {4, 1, 2}, 0, "W,23,12 ",
       {"Baker to third", "Able to second"}},
      {"first and second, one line", {.first = 1, .second = 2}, {R(10, 3), R(10, 1)}, {4, 1, 2}, 0, "W,23,12 ",
       {"that loads the bases for Visitors"}},
      {"first and third", {.first = 1, .third = 3}, {}, {4, 1, 3}, 0, "W,12 ", {"Able to second"}},
      {"second and third", {.second = 2, .third = 3}, {}, {4, 2, 3}, 0, "W ", {}},
      {"loaded", {.first = 1, .second = 2, .third = 3}, {Spread(1)}, {4, 1, 2}, 1, "W,3H,23,12 ",
       {"P366", "Cole scores", "Baker to third", "Able to second"}},
  };
  for (const Case& c : cases) {
    for (bool playoff : {false, true}) {
      SCOPED_TRACE(std::string(c.bases) + (playoff ? " (playoff)" : ""));
      BaseOut s = c.s;
      s.resultCode = Walk;
      // A playoff game must leave the regular lines at 0 and credit the separate playoff lines
      // instead, so the statistics below are checked from both sides. Bases, runs, cell and lines
      // are the same in either kind of game.
      s.playoff = playoff;
      Situation(s);
      WalkScript script;
      script.runners = c.runners;
      Script(script.All());
      ResolveWalk();
      EXPECT_EQ(Bases(), c.after);
      EXPECT_EQ(Runs(1), c.runs);
      EXPECT_EQ(BatterLine(bl::RunsBattedIn), playoff ? 0 : c.runs);
      EXPECT_EQ(EarnedRuns(2, 1), playoff ? 0 : c.runs);
      EXPECT_EQ(Outs(), 0);
      EXPECT_EQ(Cell(), c.cell);
      std::vector<std::string> lines{"just inside", "P90"};
      lines.insert(lines.end(), c.runnerLines.begin(), c.runnerLines.end());
      EXPECT_EQ(Lines(), lines);
      EXPECT_EQ(G().LineUmpireSound[1], 10);
      EXPECT_EQ(G().LineCrowdSound[1], 70);  // a visiting batter: the groan before the walk line
      EXPECT_EQ(G().PlayLines[Z(G().PlayLineCount)].Cue, 2);
      EXPECT_EQ(G().WalksByInning[1][1], 1);
      // The walk leaves the count one short of the balls a walk needs, here 4 - 1 = 3.
      EXPECT_EQ(G().Balls, 3);
      EXPECT_EQ(BatterLine(bl::Walks), playoff ? 0 : 1);
      EXPECT_EQ(BatterLine(bl::Walks, 2), playoff ? 0 : 1);
      // A walk is no official at-bat, so this stays 0 in both kinds of game.
      EXPECT_EQ(BatterLine(bl::AtBats), 0);
      EXPECT_EQ(PitcherLine(bl::Walks), playoff ? 0 : 1);
      EXPECT_EQ(PO(1, 4).Batting(1).Get(bl::Walks), playoff ? 1 : 0);
      EXPECT_EQ(PO(2, 1).PitchingAllowed(2).Get(bl::Walks), playoff ? 1 : 0);
      // Searching back from position 0 can match only at the start, so this tests the prefix and
      // lets notes about runners follow it.
      EXPECT_EQ(G().PlayDescription.rfind("Dunn walked", 0), 0u);
      // Guards the sequence itself: a branch that takes a draw more or fewer shifts the later
      // ones, even where the visible result happens to agree.
      EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    }
  }
}

// With first base empty nobody is forced, so both runners stay, but each mark still drops by one:
// 1 - 1 = 0 on second and 2 - 1 = 1 on third.
TEST_F(WalkTest, UnforcedRunnersLoseABaseOfTheirErrorMarks) {
  Situation({.second = 2, .third = 3, .resultCode = Walk});
  G().ReachedOnError[2] = 1;
  G().ReachedOnError[3] = 2;
  Script(WalkScript{}.All());
  ResolveWalk();
  EXPECT_EQ(G().ReachedOnError[2], 0);
  EXPECT_EQ(G().ReachedOnError[3], 1);
}

TEST_F(WalkTest, BallFourThatGetsAwayLetsTheLoneRunnerOnSecondTakeThird) {
  Situation({.second = 2, .resultCode = Walk});
  P(1, 2).Set(records::player::BaseRunningRating, std::uint8_t{9});
  WalkScript script;
  // The 1 lets the ball get away, the next draw belongs to the same decision, and the Spread picks
  // the variant of the wild pitch phrase.
  script.wildPitch = {R(10, 1), R(5, 2), Spread(1)};
  // The wild pitch phrase takes the place of the ball four line, so none of that line's draws are
  // made.
  script.ballFour.clear();
  script.taking.clear();  // no "taking all the way" after a wild pitch
  Script(script.All());
  ResolveWalk();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P122", "P90", "Baker goes to third"}));
  EXPECT_EQ(G().PlayDescription, "Dunn walked, wild pitch");
  // The move from second to third is written although no force caused it; the wild pitch did.
  EXPECT_EQ(Cell(), "W,23 ");
  EXPECT_EQ(Bases(), (Runners{4, 0, 2}));
  // The pitcher is charged with the wild pitch on top of the walk.
  EXPECT_EQ(P(2, 1).Pitching(3).Get(pl::WildPitches), 1);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());

  // A runner already going on the pitch is the steal's to move.
  Situation({.second = 2, .resultCode = Walk});
  // The same rating as above, so that the mark set next is the one thing that changes the outcome.
  P(1, 2).Set(records::player::BaseRunningRating, std::uint8_t{9});
  G().RunnersGoing[2] = 1;
  script = WalkScript{};
  // The same first two draws as before, but no phrase draw follows: with the runner going the
  // pitch is not told as wild, and the usual ball four and "taking" pieces of the fresh script are
  // drawn again.
  script.wildPitch = {R(10, 1), R(5, 2)};
  Script(script.All());
  ResolveWalk();
  EXPECT_EQ(Bases(), (Runners{4, 2, 0}));
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

// Enters the walk through the seam instead of calling it directly. The default script serves
// unchanged, and the runner on first is forced to second as usual.
TEST_F(WalkTest, TheStealsBallFourComesThroughTheWalk) {
  Situation({.first = 1, .resultCode = Walk});
  Script(WalkScript{}.All());
  seam::ResolveWalk();
  EXPECT_EQ(Bases(), (Runners{4, 1, 0}));
  // Bases() already shows two runners here, so this text cannot be used to tell where they stand
  // after the walk.
  EXPECT_EQ(G().BasesOccupied, "1");  // left as it was before the play
}

TEST_F(WalkTest, AFivePitchWalkOfAnEarlySeason) {
  Situation({.balls = 2, .resultCode = Walk});
  // Raises the number of balls needed, which shows that neither the pitch count in the line nor
  // the final ball count is fixed at four.
  G().BallsForWalk = 5;
  WalkScript script;
  script.walkLine = {R(30, 14)};
  script.overwrites = {R(2, 1), R(5, 1), Spread(1), R(3, 2)};
  Script(script.All());
  ResolveWalk();
  EXPECT_EQ(Line(2), "walked him on 5 pitches");
  // One short of the five needed, 5 - 1 = 4, although the situation began with two balls.
  EXPECT_EQ(G().Balls, 4);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

class WalkArgumentTest : public WalkTest {
 protected:
  // Switches on both league rules, because an ejection and a suspension are separate steps. The
  // month stays June and the day varies, since the day decides whether a suspension can still be
  // given.
  void ArguingSituation(int day) {
    Situation({.inning = 5, .resultCode = Walk});
    auto& rules = league::League().rules.LeagueRules;
    rules.Set(lr::Ejections, std::uint8_t{1});
    rules.Set(lr::Suspensions, std::uint8_t{1});
    engine::TheGame().Today.month = 6;
    engine::TheGame().Today.day = day;
  }
  // The pitcher argues to the end, then the catcher.
  static std::vector<Draws> BothArgue() {
    // The first row is the pitcher's and the second the catcher's. The pitcher's last two draws, a
    // phrase and the suspension, are taken only once he is ejected, so this script fits a full
    // bench; the test without substitutes ends his row at R(4, 1).
    return {R(40, 1), R(3, 1), Spread(1), R(3, 1), Spread(1), R(4, 1), Spread(1), R(3, 1),
            R(50, 1), R(3, 1), Spread(1), R(5, 1), Spread(1), R(5, 1), Spread(1)};
  }
};

TEST_F(WalkArgumentTest, PitcherAndCatcherEjectedWhenTheBenchCanReplaceThem) {
  FullBench bench;
  // The bench is declared before its binding, so it is destroyed after it and the binding never
  // refers to a dead object.
  const platform::ScopedBinding<InjuryStageView> bound{InjuryStageViewBinding(), bench};
  ArguingSituation(10);
  WalkScript script;
  script.argue = BothArgue();
  Script(script.All());
  ResolveWalk();
  EXPECT_EQ(Line(3), "Pitts P326");
  EXPECT_EQ(Line(4), "P332");
  EXPECT_EQ(Line(5), "P333");
  // Day 10 plus 6 gives June 16. The same date appears in the ejection notes and, below, in the
  // pitcher's injured-until day, which also holds suspensions.
  EXPECT_EQ(Line(6), "he'll be suspended until Jun 16!");
  EXPECT_EQ(Line(7), "Katz P326");
  EXPECT_EQ(Line(9), "P333");
  EXPECT_EQ(G().LineUmpireSound[5], 90);
  EXPECT_EQ(SharedPlay().LineActorPosition[5], 1);
  EXPECT_EQ(SharedPlay().LineActorPosition[8], 2);  // the catcher's own picture
  EXPECT_EQ(G().PitcherEjected, 1);
  EXPECT_EQ(G().CatcherEjected, 1);
  EXPECT_EQ(SharedPlay().PitcherArgued, 1);
  EXPECT_EQ(SharedPlay().CatcherArgued, 1);
  // An ejected man is cleared from the fielding positions and from the batting order alike; both
  // views of the lineup have to agree that his place is open.
  EXPECT_EQ(G().FieldersByPosition[2][1], 0);
  EXPECT_EQ(G().FieldersByPosition[2][2], 0);
  EXPECT_EQ(G().BattingOrder[2][1], 0);
  EXPECT_EQ(G().BattingOrder[2][2], 0);
  EXPECT_EQ(G().SlotPositions[2][2], 0);
  EXPECT_EQ(SharedGame().EjectedInGame[2][1], 1);
  EXPECT_EQ(SharedGame().EjectedInGame[2][2], 1);
  // Each entry brings its own leading space and trailing comma and space, hence the two spaces
  // between the names.
  EXPECT_EQ(G().EjectionNotes, " Pitts(suspended-Jun 16) ,  Katz, ");
  EXPECT_EQ(G().PlayDescription, "Dunn walked, Pitts ejected, Katz ejected");
  EXPECT_EQ(P(2, 1).Get(records::player::InjuredUntilDay), 16);
  EXPECT_EQ(G().GameNoteCount, 2);
  EXPECT_TRUE(G().HighlightPlay);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

// The name and the phrase after it are joined as they stand, also for a
// phrase of an edited phrase file that begins with its own subject.
TEST_F(WalkArgumentTest, ThePhraseAfterTheArguersNameKeepsTheName) {
  FullBench bench;
  const platform::ScopedBinding<InjuryStageView> bound{InjuryStageViewBinding(), bench};
  ArguingSituation(10);
  // Replaces the variant that the scripted Spread(1) selects, so the edited text is the one both
  // arguers get.
  league::League().phrases.PlayByPlayPhrases.Set(326, 1, "he didn't like that call");
  WalkScript script;
  script.argue = BothArgue();
  Script(script.All());
  ResolveWalk();
  EXPECT_EQ(Line(3), "Pitts he didn't like that call");
  EXPECT_EQ(Line(7), "Katz he didn't like that call");
}

TEST_F(WalkArgumentTest, WithoutSubstitutesThePitcherStaysAndTheCatcherGoes) {
  ArguingSituation(10);
  WalkScript script;
  // The pitcher's ejection waits on the relievers; the catcher's on no bench.
  script.argue = {R(40, 1), R(3, 1), Spread(1), R(3, 1), Spread(1), R(4, 1),
                  R(50, 1), R(3, 1), Spread(1), R(5, 1), Spread(1), R(5, 1), Spread(1)};
  Script(script.All());
  ResolveWalk();
  // The pitcher still argues for two lines, 3 and 4, before the bench keeps him in the game. The
  // catcher's three lines follow.
  EXPECT_EQ(G().PlayLineCount, 7);
  EXPECT_EQ(Line(6), "P332");
  EXPECT_EQ(Line(7), "P333");
  EXPECT_EQ(G().LineUmpireSound[6], 90);
  EXPECT_EQ(SharedPlay().LineActorPosition[6], 2);
  EXPECT_EQ(G().PitcherEjected, 0);
  EXPECT_EQ(G().CatcherEjected, 1);
  // Position 1 still holds player 1, while the catcher's position is emptied.
  EXPECT_EQ(G().FieldersByPosition[2][1], 1);
  EXPECT_EQ(G().FieldersByPosition[2][2], 0);
  EXPECT_EQ(league::TeamLoader().OutOfGame[2][1], 0);
  EXPECT_EQ(league::TeamLoader().OutOfGame[2][2], 1);
  EXPECT_EQ(G().EjectionNotes, " Katz, ");
  EXPECT_EQ(G().PlayDescription, "Dunn walked, Katz ejected");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(WalkArgumentTest, NoSuspensionAfterTheTwentiethOfTheMonth) {
  FullBench bench;
  const platform::ScopedBinding<InjuryStageView> bound{InjuryStageViewBinding(), bench};
  ArguingSituation(25);
  WalkScript script;
  // The pitcher's draws are the same as on June 10, including the last one that gave a suspension
  // there. Here that draw is still taken, but the date rules the suspension out. The catcher does
  // not argue.
  script.argue = {R(40, 1), R(3, 1), Spread(1), R(3, 1), Spread(1), R(4, 1), Spread(1), R(3, 1), R(50, 2), R(3, 1)};
  Script(script.All());
  ResolveWalk();
  EXPECT_EQ(G().PitcherEjected, 1);
  EXPECT_EQ(G().EjectionNotes, " Pitts, ");
  // No date is written when he is ejected without a suspension.
  EXPECT_EQ(P(2, 1).Get(records::player::InjuredUntilDay), 0);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

class IntentionalWalkTest : public testing::ResultTest {
 protected:
  // The per-play reset's own draws (the replay overturn chance, the weather's turn).
  static std::vector<Draws> PlayReset() { return {R(30, 1), R(30, 1), R(3, 2), R(10, 2), R(2, 2), R(5, 1)}; }
};

// The force works as for an ordinary walk: unforced runners on second and third stay, and loaded
// bases bring in one run.
TEST_F(IntentionalWalkTest, TheForcedRunnersAndTheRunFromThird) {
  struct Case {
    const char* bases;
    BaseOut s;
    Runners after;
    int runs;
    const char* cell;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty", {}, {4, 0, 0}, 0, "IBB ", {"they won't pitch to Dunn"}},
      {"second and third", {.second = 2, .third = 3}, {4, 2, 3}, 0, "IBB ", {"they won't pitch to Dunn"}},
      {"first and second, two out", {.first = 1, .second = 2, .outs = 2}, {4, 1, 2}, 0, "IBB,23,12 ",
       {"they won't pitch to Dunn", "P194", "Baker to third", "Able to second"}},
      {"loaded", {.first = 1, .second = 2, .third = 3, .outs = 1}, {4, 1, 2}, 1, "IBB,3H,23,12 ",
       {"they won't pitch to Dunn", "P194", "Cole scores", "Baker to third", "Able to second"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bases);
    BaseOut s = c.s;
    s.resultCode = IntentionalWalk;
    Situation(s);
    // The intentional walk performs the per-play reset itself, so these draws come before its own.
    std::vector<Draws> draws = PlayReset();
    draws.push_back(R(10, 7));
    // Cases that tell more than the opening line have a stored phrase in second place, which costs
    // its variant draw and one more.
    if (c.lines.size() > 1) draws.insert(draws.end(), {Spread(1), R(2, 2)});
    Script(draws);
    ResolveIntentionalWalk();
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Runs(1), c.runs);
    EXPECT_EQ(BatterLine(bl::RunsBattedIn), c.runs);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(BatterLine(bl::Walks), 1);
    EXPECT_EQ(BatterLine(bl::IntentionalWalks), 1);
    EXPECT_EQ(PitcherLine(bl::IntentionalWalks, 2), 1);
    EXPECT_EQ(G().WalksByInning[1][1], 1);
    // Four wide ones from a count of no balls. Balls already thrown are subtracted, as the next
    // test shows.
    EXPECT_EQ(G().PitchesThrown[2][1], 4);
    EXPECT_EQ(G().PitcherBalls[2][1], 4);
    // The first entry in the list of the batting side, naming batter and pitcher.
    EXPECT_EQ(SharedGame().IntentionalWalkTexts[1][1], "Dunn off Pitts");
    EXPECT_EQ(G().PlayDescription.rfind("Dunn intentionally walked", 0), 0u);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(IntentionalWalkTest, WithoutPitchesNoWideOnesAreThrownOrTold) {
  for (int noPitch : {0, 1}) {
    SCOPED_TRACE(noPitch);
    Situation({.balls = 1, .resultCode = IntentionalWalk});
    league::League().rules.LeagueRules.Set(lr::NoPitchIBB, static_cast<std::uint8_t>(noPitch));
    std::vector<Draws> draws = PlayReset();
    draws.push_back(R(10, 6));
    // Under the no-pitch rule a second draw chooses another wording, and the line about the wide
    // ones is dropped.
    if (noPitch == 1) draws.push_back(R(10, 5));
    Script(draws);
    ResolveIntentionalWalk();
    if (noPitch == 1)
      EXPECT_EQ(Lines(), std::vector<std::string>{"they'll give Dunn a free pass"});
    else
      EXPECT_EQ(Lines(), (std::vector<std::string>{"Dunn will be intentionally walked", "as Pitts tosses 4 wide ones"}));
    // One ball was already on the batter, so 4 - 1 = 3 pitches are added; under the rule none are.
    EXPECT_EQ(G().PitchesThrown[2][1], noPitch == 1 ? 0 : 3);
    EXPECT_EQ(G().PitcherBalls[2][1], noPitch == 1 ? 0 : 3);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(IntentionalWalkTest, AStolenBaseStaysInFrontAndTheListStopsAtFifty) {
  Situation({.second = 1, .resultCode = IntentionalWalk});
  // Text left by a steal earlier in the same play has to survive: the walk adds itself after a
  // comma instead of replacing it.
  G().PlayDescription = "stole 2nd";
  // The list is full at 50. The count must not pass that, and the last entry must not be
  // overwritten.
  SharedGame().IntentionalWalkCount[1] = 50;
  std::vector<Draws> draws = PlayReset();
  draws.push_back(R(10, 3));
  Script(draws);
  ResolveIntentionalWalk();
  EXPECT_EQ(G().PlayDescription, "stole 2nd, Dunn intentionally walked");
  EXPECT_EQ(SharedGame().IntentionalWalkCount[1], 50);
  EXPECT_EQ(SharedGame().IntentionalWalkTexts[1][50], "");
  EXPECT_EQ(BatterLine(bl::IntentionalWalks), 1);  // still credited
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

}  // namespace
}  // namespace halvar::engine
