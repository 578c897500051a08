// Ball and strike results and the pitch-location phrases: which phrase a
// picker ends on, the lines and sounds of a ball, a swinging and a called
// strike, the check swing and its appeal, and the count told after the pitch.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/play_values.h"
#include "engine/results/count/count_internal.h"
#include "engine/results/count/count_results.h"
#include "engine/results/count/count_state.h"
#include "engine/results/count/pitch_location.h"
#include "engine/core/finder_state.h"
#include "league/loader/fastball.h"
#include "league/files/position_ratings.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::Draws;
using testing::R;
using testing::Spread;
using enum ResultCode;

// No test of this class sets up a Situation: the pickers are called directly and the scripted
// draws steer what they return.
class PitchLocationTest : public testing::ResultTest {};

// A picker's first coin keeps its plain word on a 2 or takes a stored phrase on a 1. The second
// coin leaves that text alone on a 2, or on a 1 puts a variant from the picker's own list in its
// place.
TEST_F(PitchLocationTest, EachPickerEndsOnItsWordItsStoredPhraseOrOneOfItsVariants) {
  struct Picker {
    std::string (*pick)();
    const char* plain;
    int group;
    // The length of the picker's list and so the range of its last draw. When a variant is added
    // or dropped this number must follow, or the scripted draw no longer matches the one the
    // picker makes.
    int variants;
    int k;  // a variant the case draws
    const char* variant;
  } pickers[] = {
      {&count::PhrasePitchInside, "inside", 74, 15, 10, "almost hit him"},
      {&count::PhrasePitchOutside, "outside", 75, 15, 11, "too far outside"},
      {&count::PhrasePitchHigh, "high", 72, 12, 12, "just above the letters"},
      {&count::PhrasePitchLow, "low", 73, 13, 6, "in the dirt"},
      {&count::PhrasePitchHighInside, "high and inside", 81, 11, 7, "chin music"},
      {&count::PhrasePitchLowInside, "low and inside", 80, 10, 8, "in the dirt and inside"},
      {&count::PhrasePitchHighOutside, "high and outside", 79, 11, 2, "high and away"},
      // The low-outside list says "outside" where it once read "inside".
      {&count::PhrasePitchLowOutside, "low and outside", 78, 12, 4, "missed low and outside"},
      {&count::PhrasePitchLowOutside, "low and outside", 78, 12, 10, "just low and outside"},
  };
  for (const Picker& p : pickers) {
    SCOPED_TRACE(p.plain);
    Script({R(2, 2), R(2, 2)});
    EXPECT_EQ(p.pick(), p.plain);
    Script({R(2, 1), Spread(3), R(2, 2)});
    EXPECT_EQ(p.pick(), Phrase(p.group, 3));
    // The stored phrase is drawn even though a variant then replaces it, so the Spread has to stay
    // in the script. For the inside picker, 1, the spread, 1 and then 10 of 15 end on "almost hit
    // him".
    Script({R(2, 1), Spread(1), R(2, 1), R(p.variants, p.k)});
    EXPECT_EQ(p.pick(), p.variant);
    // Catches a picker that reaches the right text but leaves a scripted draw unused.
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(PitchLocationTest, TheVeryHighPhraseMarksThePitchEvenWhenNotUsed) {
  // The mark is a side effect of picking the phrase, so it is cleared first; otherwise a 1 left by
  // an earlier ball could satisfy the check.
  count::ResetCountPlay();
  Script({Spread(1)});
  EXPECT_EQ(count::PickStoredPitchPhraseA(), Phrase(383));
  EXPECT_EQ(count::CountPlay().PitchVeryHigh, 1);
  // One script feeds five calls in order: the B and C pickers take one Spread each, the first dirt
  // call takes the 3 and a Spread for its stored phrase, and the last two take a single draw each,
  // 5 and 6 giving fixed wordings.
  Script({Spread(1), Spread(1), R(10, 3), Spread(1), R(10, 5), R(10, 6)});
  EXPECT_EQ(count::PickStoredPitchPhraseB(), Phrase(118));
  EXPECT_EQ(count::PickStoredPitchPhraseC(), Phrase(117));
  EXPECT_EQ(count::PhrasePitchInTheDirt(), Phrase(116));
  EXPECT_EQ(count::PhrasePitchInTheDirt(), "it's in the dirt");
  EXPECT_EQ(count::PhrasePitchInTheDirt(), "in the dirt");
}

// The scripts follow the order of the telling: one draw of 50 for the check swing (1 draws it, 2
// does not), the location, whatever that location brings with it, and then the count.
class BallTest : public testing::ResultTest {
 protected:
  // "just inside" by the inside picker's third variant.
  static std::vector<Draws> Inside() { return {R(8, 1), R(10, 2), R(2, 2), R(2, 1), R(15, 3)}; }
  // The rating bears on how a low ball is told, so the case in the dirt fixes it instead of
  // relying on what the fixture holds.
  void SetCatcherRating(int rating) {
    league::PositionRatings().PositionRangeRatings[2][2][2] = rating;
  }
};

TEST_F(BallTest, TheCountIsToldOnANewLineOrOverTheLastOne) {
  struct Case {
    const char* name;
    // The count before the pitch: 0 balls gives "ball one", and 2 and 2 becomes a full count,
    // which takes one more draw for the remark.
    int balls, strikes;
    std::vector<Draws> after;  // the draws after the location
    std::vector<std::string> lines;
  } cases[] = {
      {"ball one on its own line", 0, 0, {R(10, 9)}, {"just inside", "ball one"}},
      {"one in ten over the location", 1, 0, {R(10, 10)}, {"ball two"}},
      {"ball three, full count", 2, 2, {R(10, 1), R(10, 1)}, {"just inside", "ball three", "Dunn works it full"}},
      {"ball three, no remark", 2, 2, {R(10, 1), R(10, 2)}, {"just inside", "ball three"}},
      // A season that needs more balls: no count text, the raised line stays empty.
      {"fourth ball, not a walk", 3, 0, {R(10, 4)}, {"just inside", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Situation({.balls = c.balls, .strikes = c.strikes, .resultCode = Ball});
    std::vector<Draws> draws{R(50, 2)};
    for (const Draws& d : Inside()) draws.push_back(d);
    draws.insert(draws.end(), c.after.begin(), c.after.end());
    Script(draws);
    ResolveBall();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(G().LineUmpireSound[1], 1);
    EXPECT_EQ(G().LineHitSound[Z(G().PlayLineCount)], 3);
    EXPECT_EQ(Finder().FielderName, "Katz");  // the catcher
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(BallTest, BallFourOfAWalkHasNoCountAndNoBallCall) {
  Situation({.balls = 3, .resultCode = Walk});
  std::vector<Draws> draws{R(50, 2)};
  for (const Draws& d : Inside()) draws.push_back(d);
  // The script ends with the location, so a walk that still drew for the count would ask for more
  // than was scripted.
  Script(draws);
  // DescribeBall is called without ResolveBall around it, so the test clears the count play
  // itself.
  count::ResetCountPlay();
  count::DescribeBall();
  EXPECT_EQ(Lines(), std::vector<std::string>{"just inside"});
  EXPECT_EQ(G().LineUmpireSound[1], 0);
  EXPECT_EQ(G().LineHitSound[1], 3);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(BallTest, AVeryHighBallIsCaughtByTheCatcherLeaping) {
  Situation({.resultCode = Ball});
  // High picker's word, then the very-high phrase, the check swing undone, the catcher's jump.
  Script({R(50, 1), R(8, 3), R(2, 2), R(2, 2), R(10, 1), Spread(1), R(10, 4), R(10, 2), R(10, 9)});
  ResolveBall();
  // The jump takes the place of the location text, so neither "high" nor the very-high phrase is
  // left, and the 9 drawn last gives the count its own line.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Katz had to jump for that one!", "ball one"}));
  // The opening 1 of 50 did draw a check swing, so the 0 shows that it was taken back.
  EXPECT_EQ(count::CountPlay().CheckedSwing, 0);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(BallTest, ABallInTheDirtIsBlockedAndNeverCarriesACheckSwing) {
  Situation({.first = 1, .resultCode = Ball});
  SetCatcherRating(8);
  Script({R(50, 1),                                      // a check swing drawn ...
          R(8, 4), R(2, 2), R(2, 2), R(10, 1), R(10, 8),  // low, in the dirt for a good catcher
          R(10, 6),                                      // "in the dirt"
          R(10, 4),                                      // he blocks it
          R(5, 1),                                       // no favoured side: no first name
          R(1000, 2),
          R(5, 1), R(10, 3), R(10, 2),                   // a tough pitch, the runner stays
          R(10, 9)});
  ResolveBall();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"in the dirt", "Katz blocks it", "that was a tough pitch to handle",
                                               "but the runner isn't going anywhere", "ball one"}));
  EXPECT_EQ(count::CountPlay().CheckedSwing, 0);  // ... but never shown
  // The other balls leave a 3 here; the blocked one leaves no hit sound on its first line.
  EXPECT_EQ(G().LineHitSound[1], 0);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(BallTest, TheCatcherAppealsTheCheckSwingToTheBaseTheBatterFaces) {
  struct Case {
    const char* bats;
    const char* pitcherThrows;
    int group;
  } cases[] = {{"R", "L", 186}, {"L", "L", 187}, {"S", "R", 187}, {"S", "L", 186}};
  // A switch hitter stands opposite the pitcher's throwing hand, so "S" against "R" bats left and
  // shares group 187 with the plain left-hander, while "S" against "L" shares 186 with the
  // right-hander.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bats) + " against " + c.pitcherThrows);
    Situation({.resultCode = Ball});
    P(1, 4).Set(records::player::Bats, std::string(c.bats));
    P(2, 1).Set(records::player::Throws, std::string(c.pitcherThrows));
    std::vector<Draws> draws{R(50, 1)};
    for (const Draws& d : Inside()) draws.push_back(d);
    draws.insert(draws.end(), {R(10, 2), R(3, 3), Spread(1), Spread(1), R(10, 5)});
    Script(draws);
    ResolveBall();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"just inside", "check swing", "Katz " + Phrase(c.group), Phrase(188),
                                                 "ball one"}));
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

// The first draw of 100 decides the swing: in these scripts 10 swings and 60 takes. After a swing,
// a second draw of 100 gives a foul tip on 3 and a miss on 20. After a taken pitch, a draw of 20
// settles the check swing, and 2 means none.
class StrikeTest : public testing::ResultTest {};

TEST_F(StrikeTest, ATakenPitchIsACalledStrikeWithoutACheckSwing) {
  Situation({.resultCode = Strike});
  // The take overrules the swing drawn below, but the draws are still made, so the later ones keep
  // their places.
  G().TakePitchOn = 1;
  Script({R(100, 1), R(20, 1), R(10, 8)});  // a swing and a check swing drawn, neither shown
  ResolveStrike();
  EXPECT_EQ(SharedPlay().SwingingStrike, 0);
  EXPECT_EQ(Lines(), std::vector<std::string>{"strike one called"});
  EXPECT_EQ(G().LineUmpireSound[1], 20);
  EXPECT_EQ(G().LineHitSound[1], 3);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(StrikeTest, ACalledStrikeTellsWhereItWasAndTheCount) {
  struct Case {
    const char* name;
    int strikes;
    std::vector<Draws> draws;
    std::vector<std::string> lines;
  } cases[] = {
      {"the corner, then the count", 0,
       {R(100, 60), R(20, 2), R(10, 7), R(4, 1), Spread(1), R(10, 8), R(100, 2), R(10, 2)},
       {"P176", "strike one"}},
      {"a location naming the count", 1,
       {R(100, 60), R(20, 2), R(10, 7), R(4, 2), Spread(1), R(10, 7), R(25, 6), R(100, 2), R(10, 2)},
       {"Dunn took strike 2"}},
      {"second-guessing a lopsided late game", 0,
       {R(100, 60), R(20, 2), R(10, 1), R(4, 3), Spread(1), R(10, 8), R(100, 2), R(10, 1), R(10, 4), R(10, 3),
        R(10, 5)},
       {"outside corner", "in the first inning..", "that may not have been a strike", "strike one"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three cases share the eighth inning and the 7 visitor runs, so the draws alone decide on
    // the second-guessing: the first two draw 2 of 10 and stay silent, the third draws 1 and uses
    // three more draws.
    Situation({.strikes = c.strikes, .inning = 8, .visitorRuns = 7, .resultCode = Strike});
    Script(c.draws);
    ResolveStrike();
    // In the second case the location already says "strike 2", so no separate count line follows
    // it.
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(StrikeTest, AFoulTipIsAFoulBallUntilTwoStrikes) {
  Situation({.resultCode = Strike});
  Script({R(100, 10), R(100, 3), Spread(1), R(100, 2)});
  ResolveStrike();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P184", "foul ball", "strike one"}));
  EXPECT_EQ(SharedPlay().FoulTipStrike, 1);
  // The lines say "foul ball", yet no line is marked as a batted ball's, because the pitch is told
  // as a strike.
  EXPECT_EQ(G().BattedBallLine, 0);

  Situation({.strikes = 2, .resultCode = Strikeout});
  Script({R(100, 10), R(100, 3), Spread(1), R(10, 4), R(1000, 2)});
  // With two strikes the tip is held by the catcher and ends the at-bat, so neither "foul ball"
  // nor a count is told.
  count::DescribeStrike();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P184", "Katz hung on"}));
  EXPECT_EQ(SharedPlay().FoulTipStrike, 0);
  EXPECT_EQ(G().LineUmpireSound[1], 0);  // a strikeout sets its own call
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(StrikeTest, AThirdStrikeInAFourStrikeSeasonIsCalledByItsNumber) {
  Situation({.strikes = 2, .resultCode = Strike});
  G().StrikesForStrikeout = 4;
  Script({R(100, 60), R(20, 2), R(5000, 2), R(10, 8)});
  ResolveStrike();
  EXPECT_EQ(Lines(), std::vector<std::string>{"called strike 4"});
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(StrikeTest, ASwingAndAMissWithItsRemark) {
  Situation({.strikes = 1, .resultCode = Strike});
  // The remark about trying to hit it out rests on this home run total, which must be set before
  // the strike is resolved.
  P(1, 4).RealBattingTotals().Set(records::batting_line::HomeRuns, std::uint8_t{40});
  // A plain miss, the fooled remark, then the slugger trying to hit it out.
  Script({R(100, 10), R(100, 20), R(10, 4), R(10, 1), R(10, 2), R(2, 2), R(10, 1), R(25, 5)});
  ResolveStrike();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"swung on and missed", "tried to hit that one out", "strike two"}));
  EXPECT_EQ(G().LineHitSound[1], 3);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

// "threw it right past him" is decided on the speed the delivery announced
// for this pitch, not on the loader's last computed fastball.
TEST_F(StrikeTest, AHardPitchThrownRightPastTheBatterIsTheAnnouncedOne) {
  // The two speeds point opposite ways in both cases, so reading the loader's would swap the
  // outcomes. 95 and 94 also pin the limit: 95 is fast enough, 94 is not.
  for (const auto& [announced, loaderSpeed, past] : {std::tuple{95, 80, true}, std::tuple{94, 99, false}}) {
    SCOPED_TRACE(announced);
    Situation({.strikes = 1, .resultCode = Strike});
    SharedPlay().PitchSpeed = announced;
    league::Fastball().PitchSpeed = loaderSpeed;
    std::vector<Draws> draws{R(100, 10), R(100, 20), R(10, 4), R(10, 1), R(10, 7), R(10, 5), R(2, 1)};
    // Only a pitch fast enough takes this extra draw. Scripting it at 94 would shift the draws
    // after it.
    if (past) draws.push_back(R(4, 2));
    draws.insert(draws.end(), {R(10, 2), R(25, 5)});
    Script(draws);
    ResolveStrike();
    EXPECT_EQ(Lines().at(1), past ? Finder().PitcherName + " threw it right past him" : "had a good cut and missed");
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

}  // namespace
}  // namespace halvar::engine
