// The grounder's entry (the fielder it is given, the mark, the description,
// the stop for the runner on third) over seeded plays, and the bunt popped up
// and caught on scripted dice.
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/grounders/grounder_fixture.h"
#include "engine/running/continuation.h"

namespace halvar::engine {
namespace {

using testing::R;
using testing::Runners;
using namespace grounders;
namespace fl = records::fielding_line;

// Most tests here lay out a situation, send a seeded grounder through the whole entry with the
// helper below, and check what must hold on each seed. The others put the ball in play with the
// fixture and call one step directly. Tests on scripted dice also compare the draws taken with the
// draws planned, so the order of draws inside a step is part of what they pin down.
class GrounderEntryTest : public testing::GrounderTest {
 protected:
  // A grounder to `fielder` at `location`, the dice seeded.
  void Grounder(int fielder, int location, std::uint64_t seed, ResultCode code = ResultCode::GroundBall) {
    // These values are written after the caller's Situation, so anything a test wants different
    // must be set before this helper runs and must not be one of them.
    auto& g = G();
    g.ResultCode = code;
    g.BallFielder = fielder;
    g.BallLocation = location;
    Finder().GrounderForce = "M";
    // The empty script comes before the seed, so that no plan from an earlier test supplies the
    // draws and the seed alone decides the play.
    Script({});
    formulas::SeedRandom(seed);
    ResolveGroundBall();
  }
};

TEST_F(GrounderEntryTest, AGrounderWithNoFielderIsGivenTheLocationsBeforeAnyTextOrMark) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Situation({.outs = 2});
    // Fielder 0 means nobody has been chosen yet. Location 43 has to be turned into position 4,
    // which shows both in the mark G4 and in the words "to second".
    Grounder(0, 43, seed);
    EXPECT_EQ(Cell().substr(0, 2), "G4") << seed;
    // A search backwards from index 0 can match only at index 0, so this is a starts-with test.
    EXPECT_EQ(G().PlayDescription.rfind("Dunn grounded to second", 0), 0u) << seed << " " << G().PlayDescription;
    // Two spaces in a row are what an empty name or place would leave between two words, so this
    // catches text written before the fielder was known.
    for (const auto& line : Lines()) EXPECT_EQ(line.find("  "), std::string::npos) << seed << " [" << line << "]";
  }
}

TEST_F(GrounderEntryTest, TheRunnerOnThirdStopsAWatchedGrounderAndIsSettledAtOnceUnwatched) {
  for (const bool watched : {true, false}) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      Situation({.third = 3, .outs = 1, .watched = watched});
      int& decided = StandInDecision(ResultCode::GroundBallContinue);
      decided = 0;
      Grounder(6, 6, seed);
      EXPECT_EQ(decided, watched ? 0 : 1) << watched << seed;
      // A watched play leaves the code pending for the decision to come; an unwatched one has
      // already run the decision and must leave nothing pending.
      EXPECT_EQ(G().ContinuationCode, watched ? ResultCode::GroundBallContinue : ResultCode::None) << seed;
      // The stand-in decides nothing: the runner and the outs are as they were.
      EXPECT_EQ(Bases(), (Runners{0, 0, 3})) << seed;
      EXPECT_EQ(Outs(), 1) << seed;
    }
  }
}

TEST_F(GrounderEntryTest, ASacrificeBuntIsMarkedAndToldAsABunt) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    Situation({.first = 1});
    G().SacrificeBuntOn = engine::CallState::On;
    Grounder(5, 5, seed, ResultCode::GoodBunt);
    // A batter touched by his own bunt is played out differently, so such a seed says nothing
    // about the ordinary bunt's mark and text.
    if (Shared().BatterHitByOwnBunt == 1) continue;
    EXPECT_EQ(Cell().substr(0, 2), "B5") << seed;
    EXPECT_EQ(G().PlayDescription.rfind("Dunn bunted ", 0), 0u) << seed << " " << G().PlayDescription;
    // The opening words alone would not rule out a later clause that still calls the bunt a
    // grounder.
    EXPECT_EQ(G().PlayDescription.find("grounded"), std::string::npos) << seed;
  }
}

// A grounder hit back at or through the pitcher (location 1) leaves the
// comebacker mark the injury stage reads; one elsewhere or a bunt does not.
TEST_F(GrounderEntryTest, OnlyAGrounderBackThroughThePitcherIsAComebacker) {
  struct Case { const char* what; int fielder, location; bool bunt, comebacker; };
  // The first and last rows share fielder and location, so only the bunt can account for their
  // different answers.
  const Case cases[] = {
      {"back through the box", 1, 1, false, true},
      {"to short", 6, 6, false, false},
      {"a bunt to the pitcher", 1, 1, true, false},
  };
  for (const auto& c : cases)
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      Situation({.first = c.bunt ? 1 : 0});
      G().SacrificeBuntOn = c.bunt ? engine::CallState::On : engine::CallState::Off;
      // The flag starts as the opposite of the expected answer, so the entry has to write it in
      // both directions; a value left untouched fails.
      Finder().ComebackerPlay = !c.comebacker;
      Grounder(c.fielder, c.location, seed, c.bunt ? ResultCode::GoodBunt : ResultCode::GroundBall);
      EXPECT_EQ(Finder().ComebackerPlay, c.comebacker) << c.what << " " << seed;
    }
}

TEST_F(GrounderEntryTest, TheRangeThatShortensThePlayIsTheFieldersOwnAtHisPosition) {
  // Every other rating is the opposite of his, so a look-up of any other
  // position, side or player shows.
  for (const int range : {0, 10}) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      Situation({.outs = 2});
      // The order matters: Situation resets the ratings, this line gives everyone the opposite
      // range, and the next corrects the fielding shortstop alone. With range 0 for him, a wrong
      // look-up reads 10 and the roll is not shortened.
      Fielders(1.0, 10 - range);
      Range(6, range);
      // The starting roll is only a reference point: a range of 10 must leave it alone and a range
      // of 0 must lower it, by however much.
      Finder().PlayRoll = 1000;
      Grounder(6, 6, seed);
      if (range == 10) {
        EXPECT_EQ(Finder().PlayRoll, 1000) << seed;
      } else {
        EXPECT_LT(Finder().PlayRoll, 1000) << seed;
      }
    }
  }
}

TEST_F(GrounderEntryTest, AnUnwatchedGrounderWithARunnerOnThirdIsPlayedOutByTheRunnerDecision) {
  const testing::BaseOut situations[] = {{.third = 3, .outs = 1},
                                         {.first = 1, .third = 3, .outs = 1},
                                         {.second = 2, .third = 3},
                                         {.first = 1, .second = 2, .third = 3, .outs = 1}};
  for (const testing::BaseOut& at : situations) {
    // The batter counts as one, and each occupied base adds one: runners on first and third make 3
    // people.
    const int people = 1 + (at.first != 0) + (at.second != 0) + (at.third != 0);
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      testing::BaseOut unwatched = at;
      unwatched.watched = false;
      Situation(unwatched);
      Continuations().PutBuiltIn(ContinuationWords());
      Grounder(6, 6, seed);
      EXPECT_EQ(G().ContinuationCode, ResultCode::None) << people << " " << seed;
      // Nobody is lost or doubled: the batter and the runners are on base, home
      // or out; a runner who broke for home before the third out waits on the track.
      const Runners bases = Bases();
      // Slot 4 holds a runner on his way home who has neither scored nor been put out; without it
      // he would seem to be lost.
      int onBase = G().RunnerOnBase[4] != 0 ? 1 : 0;
      for (const int runner : bases) onBase += runner != 0 ? 1 : 0;
      // Each pair of bases is compared once, and empty bases are passed over because two zeros
      // would look like the same man twice.
      for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
          if (bases[Z(a)] != 0) {
            EXPECT_NE(bases[Z(a)], bases[Z(b)]) << people << " " << seed;
          }
      // Only outs made on this play count. With a runner on third and one out, a run behind an out
      // at first gives 0 on base + 1 run + 1 new out = 2 people.
      EXPECT_EQ(onBase + Runs(1) + (Outs() - at.outs), people) << people << " " << seed;
    }
  }
}

// --- the double-play chance ---

TEST_F(GrounderEntryTest, TheDoublePlayChanceIsWorkedOutOnlyWithAForceAtSecondAndFewerThanTwoOut) {
  // Each situation breaks one condition: the first has fewer than two out but nobody on first to
  // force, the second has the force but two out.
  for (const testing::BaseOut at : {testing::BaseOut{.second = 2}, testing::BaseOut{.first = 1, .outs = 2}}) {
    Situation(at);
    Ball(6, 6);
    Script({});
    ComputeDoublePlayChance();
    // The value -99 marks a chance that was not worked out, as distinct from 0, a chance worked
    // out as nil.
    EXPECT_EQ(Play().DoublePlayChance, -99);
    EXPECT_EQ(DrawsTaken(), 0u);
  }
}

TEST_F(GrounderEntryTest, TheDoublePlayChanceStaysWithinItsBoundsAndIsNilForAPushOrAGoodBunt) {
  struct Case {
    const char* what;
    int fielder;
    const char* force;
    bool pushed, goodBunt;
  };
  for (const Case& c :
       {Case{"a smash to short", 6, "L+", false, false}, Case{"a slow roller to the catcher", 2, "S", false, false},
        Case{"pushed to the right side", 3, "M", true, false}, Case{"a good sacrifice bunt", 5, "S", false, true}}) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      Situation({.first = 1});
      // The call is set before Ball because Ball reads it to choose between the marks B and G.
      if (c.goodBunt) {
        G().SacrificeBuntOn = engine::CallState::On;
        G().ResultCode = ResultCode::GoodBunt;
      }
      Ball(c.fielder, c.fielder, c.force);
      G().RightSideGrounder = c.pushed ? 1 : 0;
      Script({});
      formulas::SeedRandom(seed);
      ComputeDoublePlayChance();
      const int chance = Play().DoublePlayChance;
      if (c.pushed || c.goodBunt) {
        EXPECT_EQ(chance, 0) << c.what << seed;
      } else {
        EXPECT_GE(chance, 0) << c.what << seed;
        EXPECT_LE(chance, 99) << c.what << seed;
        // Above the cap of 95 it is 96 to 99, never 100.
        if (c.fielder == 2) {
          EXPECT_GE(chance, 96) << c.what << seed;
        }
      }
    }
  }
}

// --- the bunter touched by his own bunt ---

TEST_F(GrounderEntryTest, TheBunterTouchedByHisBuntIsOutToTheCatcherEvenForTheThirdOut) {
  // The same setup is needed twice, since measuring the bunt's text writes lines and changes the
  // play.
  const auto setUp = [this] {
    Situation({.first = 1, .outs = 2});
    G().SacrificeBuntOn = engine::CallState::On;
    G().BallFielder = G().BallLocation = 5;
    Finder().GrounderForce = "S";
  };
  setUp();
  // The bunt's text is told once on quiet dice to count its draws. The plan then begins with that
  // many, so the draw added below falls on the first decision after the text.
  auto plan = QuietDraws([] { PhraseBunt(); });
  setUp();
  plan.push_back(R(10, 1));
  Draw(plan);
  ResolveBatterTouchesBunt();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  const auto lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "Dunn stepped on the ball");
  EXPECT_EQ(lines.back(), "and he's out");
  EXPECT_EQ(Outs(), 3);
  // The bunt was hit toward third, yet the putout belongs to the catcher, position 2.
  EXPECT_EQ(FieldingCount(2, fl::Putouts), 1);
  EXPECT_EQ(PitcherOuts(), 1);
  EXPECT_EQ(Play().ReceiverPosition, 2);
  // The runner on first stays put and the batter, being out, takes no base.
  EXPECT_EQ(Bases(), (Runners{1, 0, 0}));
}

// --- the bunt popped up and caught ---

TEST_F(GrounderEntryTest, APoppedUpBuntIsCaughtAndARunnerMayBeDoubledOff) {
  struct Case {
    const char* what;
    testing::BaseOut at;
    bool squeeze;
    std::vector<testing::Draws> draws;
    std::string cell;
    std::vector<std::string> lines;
    Runners bases;
    int outs;
    int doublePlays;
  };
  const Case cases[] = {
      {"the squeeze: the runner on third is always doubled off",
       {.third = 3},
       true,
       {R(10, 5), R(10, 5), R(10, 1), R(3, 1), R(3, 2), R(2, 2), R(10, 6)},
       "P56/dp ",
       {"he pops it up!", "caught by Nash", "he fires to 3rd", "to double up Cole!"},
       {0, 0, 0},
       2,
       1},
      {"the first baseman's catch, the runner back to first in time",
       {.first = 1},
       false,
       {R(10, 8), R(10, 5), R(10, 5), R(3, 2), R(3, 1), R(3, 2), R(2, 2), R(10, 3)},
       "P3 ",
       {"he pops it up!", "Lamb charging..", "and makes the catch", "he fires to 1st", "but Able got back in time"},
       {1, 0, 0},
       1,
       0},
      {"doubled off for the third out",
       {.third = 3, .outs = 1},
       true,
       {R(10, 1), R(10, 3), R(10, 1), R(3, 3), R(3, 1), R(2, 1), R(10, 1)},
       "P25/dp ",
       {"popped up!", "caught by Katz", "he throws to 3rd", "and they got Cole!"},
       {0, 0, 0},
       3,
       1},
  };
  // The cases share the fixture, so each one starts from a fresh situation. The check after the
  // loop sees only the last case, so the catcher's catch has to stay last.
  for (const Case& c : cases) {
    Situation(c.at);
    G().SuicideSqueezeOn = c.squeeze ? engine::CallState::On : engine::CallState::Off;
    // This play is called without the entry or Ball, so the batter's name for the description has
    // to be supplied here.
    G().DescriptionBatterName = Finder().BatterName;
    Draw(c.draws);
    ResolvePoppedBuntOut();
    // An extra or missing draw would shift the later ones onto other questions, so the count is
    // checked before the results.
    EXPECT_EQ(DrawsTaken(), ScriptedDraws()) << c.what;
    EXPECT_EQ(Cell(), c.cell) << c.what;
    EXPECT_EQ(Lines(), c.lines) << c.what;
    EXPECT_EQ(Bases(), c.bases) << c.what;
    EXPECT_EQ(Outs(), c.outs) << c.what;
    // Outs already on the board are not the pitcher's from this play: the last case ends at 3 from
    // 1, which credits him with 2.
    EXPECT_EQ(PitcherOuts(), c.outs - c.at.outs) << c.what;
    EXPECT_EQ(G().DoublePlaysTurned[2], c.doublePlays) << c.what;
    // The dice choose who makes the catch, so he is read back from the play: positions 5, 3 and 2
    // in turn.
    const int fielder = G().BallFielder;
    // The catcher of the ball gets one putout even on a double play; his part in the second out is
    // the assist checked below.
    EXPECT_EQ(FieldingCount(fielder, fl::Putouts), 1) << c.what;
    if (c.doublePlays == 1) {
      EXPECT_EQ(FieldingCount(fielder, fl::DoublePlays), 1) << c.what;
      EXPECT_EQ(FieldingCount(fielder, fl::Assists), 1) << c.what;
    }
  }
  // The catcher's line for a catch at the plate.
  EXPECT_EQ(G().BallLocation, 2);
}

// The play's text goes into the current log entry once the grounder is played
// out; a play that stops for the runner on third leaves the entry alone.
TEST_F(GrounderEntryTest, APlayedOutGrounderWritesItsTextIntoTheCurrentLogEntry) {
  struct Case { const char* what; testing::BaseOut at; bool written; };
  const Case cases[] = {
      {"bases empty", {.outs = 1}, true},
      {"runner on first", {.first = 1}, true},
      {"runner on third, watched", {.third = 3, .outs = 1}, false},
  };
  for (const auto& c : cases)
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      Situation(c.at);
      // A count of 1 makes entry 1 the current one, and its placeholder text shows whether the
      // play wrote there.
      G().PlayLogCount = 1;
      G().PlayLog[1].Description = "N/A";
      StandInDecision(ResultCode::GroundBallContinue);
      Grounder(6, 6, seed);
      if (Shared().SmashTriplePlay == 1) continue;
      // The entry keeps at most the first 120 characters, so a description of 130 loses its last
      // 10 there.
      const std::string expected = c.written ? G().PlayDescription.substr(0, 120) : "N/A";
      EXPECT_EQ(G().PlayLog[1].Description, expected) << c.what << " " << seed;
    }
}

}  // namespace
}  // namespace halvar::engine
