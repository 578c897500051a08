// The odd extra-base hit with the bases empty: the kind of hit, the batter's
// try for one more base, and the hits it turns into.
#include <gtest/gtest.h>

#include "engine/results/common/credits.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/odd_plays/odd_plays_fixture.h"

namespace halvar::engine {
namespace {

using testing::Draws;
using testing::R;
using testing::Rnd;
using testing::Spread;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;

// What the hit results' describer leaves (the ball it names, off the wall or
// not), and the draws of the play after it: the describers are the hit
// results', so the rest of the play's script goes in once they have run.
struct Describer {
  // The defaults are the ball of the triple's table of cases, which passes {} for it: location 78
  // with the wall flag set is what those descriptions word as "off the wall in left center".
  int fielder = 8;
  int location = 78;
  int offTheWall = 1;
  // Play overwrites this with the flattened `after` list, so the tests that name their own ball
  // leave it empty. It holds raw random values, one for each draw the play is expected to take.
  std::vector<double> rest;
  // Zero again for each play, because Play assigns the whole struct first; it then expects exactly
  // one call across all the bound describers together.
  int calls = 0;
  // The draw count when the describer ran. Play subtracts it from the final count, so only the
  // draws of the try for the extra base are compared with the script, however many the flight
  // took.
  std::uint64_t drawsAtCall = 0;
};
// Describe takes no arguments, so the ball and the script reach it through this global. Play
// replaces it before each run, and nothing of an earlier case carries over.
Describer gDescriber;

// Stands in for whichever describer the hit reaches. It notes the call, puts the scripted ball
// into the game and the shared play, and swaps the random queue over to the second half of the
// script.
void Describe() {
  auto& g = TheGame();
  ++gDescriber.calls;
  gDescriber.drawsAtCall = formulas::RandomDrawCount();
  g.BallFielder = gDescriber.fielder;
  g.BallLocation = gDescriber.location;
  SharedPlay().OffTheWall = gDescriber.offTheWall;
  // Any values the flight left unspent are dropped here. Without this they would come out ahead of
  // the scripted ones and shift each later draw of the play by that many places.
  formulas::ClearQueuedRandomValues();
  formulas::QueueRandomValues(std::span<const double>(gDescriber.rest));
}

// One Draws can carry several raw values, so the lists are flattened before they are queued. The
// size of the result, not the number of Draws, is what the draw count has to match.
std::vector<double> Values(const std::vector<Draws>& draws) {
  std::vector<double> values;
  for (const auto& d : draws) values.insert(values.end(), d.values.begin(), d.values.end());
  return values;
}

// Each test names the draws that pick the hit and the draws that settle the try for one more base.
// Play runs the resolver on them in two halves, with Describe as the joint between the two.
class OddExtraBaseHitTest : public testing::OddPlayTest {
 public:
  platform::ScopedSeam<void()> tripleFly{seam::DescribeTripleFlyBall, &Describe};
  platform::ScopedSeam<void()> tripleLiner{seam::DescribeTripleLineDrive, &Describe};
  platform::ScopedSeam<void()> carom{seam::DescribeWallCarom, &Describe};
  platform::ScopedSeam<void()> extraBase{seam::DescribeExtraBaseHit, &Describe};
  platform::ScopedSeam<void()> doubleFielder{seam::SetDoubleFielder, &Describe};

  // The play: draws up to the flight, the describer's ball, the draws after it.
  void Play(const std::vector<Draws>& before, Describer ball, const std::vector<Draws>& after) {
    gDescriber = ball;
    // Has to follow the assignment above, which would otherwise wipe the script with the caller's
    // empty list.
    gDescriber.rest = Values(after);
    formulas::ClearQueuedRandomValues();
    const auto first = Values(before);
    formulas::QueueRandomValues(std::span<const double>(first));
    // Counting starts after the script is queued and right before the resolver runs, so draws made
    // while the game was being set up do not enter the figures.
    formulas::ResetRandomDrawCount();
    ResolveOddExtraBaseHit();
    EXPECT_EQ(gDescriber.calls, 1);
    // The play after the hit's lines takes exactly the draws scripted for it.
    EXPECT_EQ(formulas::RandomDrawCount() - gDescriber.drawsAtCall, gDescriber.rest.size());
  }
};

// A triple on a fly ball, a double on a fly off the wall: the kinds' draws.
const std::vector<Draws> kTripleOnAFly = {R(10, 1), R(2, 1)};
// R(10, 2) takes a double where the triple's list has R(10, 1), and R(5, 1) makes it a fly. The
// other six draws are the chances of a different kind of hit, each at its highest value, so none
// of them comes off and the fly stands.
const std::vector<Draws> kDoubleOnAFly = {R(10, 2), R(5, 1), R(4, 4), R(2, 2), R(30, 30), R(3, 3), R(2, 2), R(5, 5)};

// The first draw of `after` picks the course: 4 goes straight back to third, 1 changes his mind, 2
// is a rundown back to third, 3 a rundown that turns for home. A later R(2, 1) makes him safe and
// R(2, 2) out, as the first two cases show with the same opening draw.
TEST_F(OddExtraBaseHitTest, TheTripleTriesForHome) {
  struct Case {
    const char* what;
    std::vector<Draws> after;
    std::vector<std::string> lines;
    testing::Runners bases;
    int outs;
    const char* description;
    const char* cell;
    // Field positions, with 0 and 0 where nobody is out. The cell writes the assist before the
    // putout: "T/65" is putoutAt 5 and assistAt 6.
    int putoutAt, assistAt;
  } cases[] = {
      {"back to third, safe",
       {R(10, 4), Spread(1), R(2, 1), Spread(1), Rnd(0.5)},
       {"Dunn P220", "Quinn fires to 3rd", "Dunn is heading back to 3rd", "Dunn P300", "safe!", "that was close"},
       {0, 0, 4}, 0, "Dunn tripled off the wall in left center", "T ", 0, 0},
      {"back to third, out: the relay man's assist",
       {R(10, 4), Spread(1), R(2, 2), Spread(1), R(2, 2), R(2, 1)},
       {"Dunn P220", "Quinn fires to 3rd", "Dunn is heading back to 3rd", "Dunn P300", "they got him!"},
       {0, 0, 0}, 1, "Dunn tripled off the wall in left center, out off 3rd", "T/65 ", 5, 6},
      {"changes his mind, out",
       {R(10, 1), Spread(1), R(2, 2), Spread(1), R(2, 1), R(2, 2)},
       {"Dunn P220", "he's going for home!", "he changed his mind", "he's hustling back to 3rd", "Quinn fires to 3rd!",
        "Dunn P300", "out!"},
       {0, 0, 0}, 1, "Dunn tripled off the wall in left center, out off 3rd", "T/45 ", 5, 4},
      {"a rundown, back to third",
       {R(10, 2), Spread(1), R(2, 1), Spread(1), Rnd(0.5)},
       {"Dunn P220", "he's going for home!", "he changed his mind", "they have him in a rundown!",
        "he's hustling back to 3rd", "Katz fires to 3rd", "Dunn P300", "safe!", "that was close"},
       {0, 0, 4}, 0, "Dunn tripled off the wall in left center", "T ", 0, 0},
      // Out at home after the rundown: the relay man's assist, the catcher's putout.
      {"a rundown, out at home",
       {R(10, 3), Spread(1), R(3, 1), R(2, 2), Spread(1), R(2, 1), R(2, 2)},
       {"Dunn P220", "he's going for home!", "he changed his mind", "they have him in a rundown!",
        "he's hustling back to 3rd", "Katz fires to 3rd", "now Dunn is going home", "back to 3rd",
        "back towards the plate", "Nash throws home", "Dunn P300", "Katz makes the tag", "out!"},
       {0, 0, 0}, 1, "Dunn tripled off the wall in left center, out at home", "T/42 ", 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The game goes in with the odd play's code and has to come out as a plain triple, even where
    // the batter is then put out: the out on the bases does not take the hit away.
    Start({.resultCode = ResultCode::OddEmptyExtra});
    Play(kTripleOnAFly, {}, c.after);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Outs(), c.outs);
    // The out made on the bases also counts in the earned-run reckoning, so both counts have the
    // same expected value.
    EXPECT_EQ(EarnedRunOuts(), c.outs);
    EXPECT_EQ(G().PlayDescription, c.description);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(G().ResultCode, ResultCode::Triple);
    EXPECT_EQ(BatterLine(bl::Triples), 1);
    EXPECT_EQ(BatterLine(bl::Hits, 2), 1);
    EXPECT_EQ(PitcherLine(bl::Triples), 1);
    EXPECT_EQ(HitsOfSide(1), 1);
    if (c.putoutAt != 0) {
      EXPECT_EQ(FieldingCount(c.putoutAt, fl::Putouts), 1);
      EXPECT_EQ(FieldingCount(c.assistAt, fl::Assists), 1);
      EXPECT_EQ(PitcherOuts(), 1);
    }
  }
}

// R(10, 3) is the rundown that turns for home and R(2, 1) makes him safe there, so the triple
// already credited must be taken out of each line it went to and a home run put in. The result
// code and the description still say triple; the cell shows both, "T HR ".
TEST_F(OddExtraBaseHitTest, TheTriplesRundownHomeIsAnInsideTheParkHomeRunInEveryLine) {
  for (bool playoff : {false, true}) {
    SCOPED_TRACE(playoff ? "playoff" : "regular");
    // Side 2 bats here, so the batter is place 4 of side 2 and the pitcher place 1 of side 1. That
    // is why the records below are read as (2, 4) and (1, 1).
    Start({.battingSide = 2, .playoff = playoff, .resultCode = ResultCode::OddEmptyExtra});
    Play(kTripleOnAFly, {.fielder = 9, .location = 90, .offTheWall = 0, .rest = {}},
         {R(10, 3), Spread(1), R(3, 2), R(2, 1), Spread(1), Rnd(0.5)});
    EXPECT_EQ(Lines().back(), "that was close");
    EXPECT_EQ(Runs(2), 1);
    EXPECT_EQ(Bases(), (testing::Runners{0, 0, 0}));
    EXPECT_EQ(G().ResultCode, ResultCode::Triple);
    EXPECT_EQ(G().PlayDescription, "Moss tripled, Moss scored on throw");
    EXPECT_EQ(Cell(), "T HR ");
    EXPECT_EQ(G().HomeRunCount[2], 1);
    EXPECT_EQ(G().HomeRunNotes[2][1], "S. Moss(1) off Able(1) in the 1st with bases empty");
    EXPECT_EQ(G().GameNoteText[1], "inside the park solo HR(1)");
    if (playoff) {
      // A playoff game makes the same swap in the playoff record, and the batter's regular home
      // run line stays at 0. The season splits further down are therefore checked for the regular
      // game alone.
      EXPECT_EQ(PO(2, 4).Batting(1).Get(bl::HomeRuns), 1);
      EXPECT_EQ(PO(2, 4).Batting(1).Get(bl::Triples), 0);
      EXPECT_EQ(BatterLine(bl::HomeRuns), 0);
      continue;
    }
    EXPECT_EQ(EarnedRuns(1, 1), 1);
    for (int set : {2, 3}) {
      EXPECT_EQ(BatterLine(bl::HomeRuns, set), 1);
      EXPECT_EQ(BatterLine(bl::Triples, set), 0);
      EXPECT_EQ(BatterLine(bl::Hits, set), 1);
      EXPECT_EQ(PitcherLine(bl::HomeRuns, set), 1);
      EXPECT_EQ(PitcherLine(bl::Triples, set), 0);
    }
    // The split lines the triple went to move with it.
    EXPECT_EQ(P(2, 4).BattingHome().Get(bl::Triples), 0);
    EXPECT_EQ(P(2, 4).BattingHome().Get(bl::HomeRuns), 1);
    EXPECT_EQ(X(2, 4).BattingDayNight(1).Get(bl::HomeRuns), 1);
    EXPECT_EQ(X(2, 4).BattingDayNight(1).Get(bl::Triples), 0);
    EXPECT_EQ(X(1, 1).PitchingAllowedDayNight(1).Get(bl::HomeRuns), 1);
    EXPECT_EQ(X(2, 4).Get(records::player_extra::VsTeamHomeRuns(1)), 1);
    EXPECT_EQ(X(2, 4).Get(records::player_extra::VsTeamTriples(1)), 0);
    // The fixture dates the game in month 6, and that month's home runs sit at index 3 of the
    // record.
    EXPECT_EQ(P(2, 4).Get(records::player::MonthHomeRuns, 3), 1);  // June
  }
}

// The same four courses as the triple's, one base lower: 4 back to second, 1 a change of mind, 2 a
// rundown back to second, 3 a rundown on towards third.
TEST_F(OddExtraBaseHitTest, TheDoubleTriesForThird) {
  struct Case {
    const char* what;
    std::vector<Draws> after;
    std::vector<std::string> lines;
    testing::Runners bases;
    int outs;
    const char* description;
    const char* cell;
    int putoutAt, assistAt;
  } cases[] = {
      {"back to second, out: the fielder of the ball's assist",
       {R(10, 4), Spread(1), R(2, 2), Spread(1), R(2, 2)},
       {"Dunn P219", "Penn fires to 2nd", "Dunn P300", "they got him!"},
       {0, 0, 0}, 1, "Dunn doubled off the wall in left center, out off 2nd", "D/74 ", 4, 7},
      {"changes his mind, safe back at second",
       {R(10, 1), Spread(1), R(2, 1), Spread(1), Rnd(0.5)},
       {"Dunn P219", "he's going for 3rd", "he changed his mind", "he's hustling back to 2nd", "Penn fires to 2nd!",
        "Dunn is heading back to 2nd", "Dunn P300", "safe!", "that was close"},
       {0, 4, 0}, 0, "Dunn doubled off the wall in left center", "D ", 0, 0},
      {"a rundown back to second, out",
       {R(10, 2), Spread(1), R(2, 2), Spread(1), R(2, 1)},
       {"Dunn P219", "he's going for 3rd", "he changed his mind", "they have him in a rundown!",
        "he's hustling back to 2nd", "Nash fires to 2nd", "Dunn P300", "out!"},
       {0, 0, 0}, 1, "Dunn doubled off the wall in left center, out off 2nd", "D/54 ", 4, 5},
      // The first baseman's throw and the third baseman's tag are told; the out is scored 5-3.
      {"a rundown on to third, out",
       {R(10, 3), Spread(1), R(3, 2), R(2, 2), Spread(1), R(2, 1)},
       {"Dunn P219", "he's going for 3rd", "he changed his mind", "they have him in a rundown!",
        "he's hustling back to 2nd", "Nash fires to 2nd", "now Dunn is going to 3rd", "Lamb throws to 3rd",
        "Dunn P300", "Nash makes the tag", "out!"},
       {0, 0, 0}, 1, "Dunn doubled off the wall in left center, out off 2nd", "D/53 ", 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start({.resultCode = ResultCode::OddEmptyExtra});
    // The fielder is 7 here instead of the default 8, and he is the one who earns the assist in
    // the first case, "D/74": 7 throws, 4 makes the putout.
    Play(kDoubleOnAFly, {.fielder = 7, .location = 78, .offTheWall = 1, .rest = {}}, c.after);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Outs(), c.outs);
    EXPECT_EQ(G().PlayDescription, c.description);
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(G().ResultCode, ResultCode::Double);
    EXPECT_EQ(SharedPlay().ExtraBaseBallType, engine::ExtraBaseBallType::Fly);
    EXPECT_TRUE(SharedPlay().ReachesWall);
    EXPECT_EQ(BatterLine(bl::Doubles), 1);
    if (c.putoutAt != 0) {
      EXPECT_EQ(FieldingCount(c.putoutAt, fl::Putouts), 1);
      EXPECT_EQ(FieldingCount(c.assistAt, fl::Assists), 1);
    }
  }
}

// Safe at third out of the rundown, the batter has a triple in the records although the result
// code stays Double and the cell reads "D T ". Both sets and the home and opponent splits must
// move together, or their totals would disagree.
TEST_F(OddExtraBaseHitTest, TheDoublesRundownToThirdMakesItATripleInEveryLine) {
  Start({.battingSide = 2, .resultCode = ResultCode::OddEmptyExtra});
  Play(kDoubleOnAFly, {.fielder = 7, .location = 70, .offTheWall = 0, .rest = {}},
       {R(10, 3), Spread(1), R(3, 2), R(2, 1), Spread(1), Rnd(0.5)});
  EXPECT_EQ(Bases(), (testing::Runners{0, 0, 4}));
  // The pitcher charged with the runner has to arrive at third along with him, since a later run
  // is charged through this slot.
  EXPECT_EQ(G().ResponsiblePitcher[3], 1);
  EXPECT_EQ(G().ResultCode, ResultCode::Double);
  EXPECT_EQ(G().PlayDescription, "Moss doubled down the left field line, to 3rd on throw");
  EXPECT_EQ(Cell(), "D T ");
  for (int set : {2, 3}) {
    EXPECT_EQ(BatterLine(bl::Doubles, set), 0);
    EXPECT_EQ(BatterLine(bl::Triples, set), 1);
    EXPECT_EQ(PitcherLine(bl::Triples, set), 1);
  }
  EXPECT_EQ(P(2, 4).BattingHome().Get(bl::Doubles), 0);
  EXPECT_EQ(P(2, 4).BattingHome().Get(bl::Triples), 1);
  EXPECT_EQ(X(2, 4).Get(records::player_extra::VsTeamDoubles(1)), 0);
  EXPECT_EQ(X(2, 4).Get(records::player_extra::VsTeamTriples(1)), 1);
}

// The R(5, n) draw sets a first kind, 2 a liner and 1 a fly, and the later pairs of draws can
// change it for a fast runner or a slugger. The last two cases differ in the alignment alone: the
// same draws give a grounder normally and a fly when the lines are guarded.
TEST_F(OddExtraBaseHitTest, TheKindOfTheDoubleFollowsTheBatterAndTheAlignment) {
  using enum engine::ExtraBaseBallType;
  struct Case {
    const char* what;
    int running, homeRuns;
    const char* alignment;
    std::vector<Draws> draws;
    engine::ExtraBaseBallType kind;
  } cases[] = {
      {"a line drive", 5, 0, "NORMAL", {R(5, 2), R(4, 4), R(2, 2), R(30, 30), R(3, 3), R(2, 2), R(5, 5)}, LineDrive},
      {"a fly", 5, 0, "NORMAL", {R(5, 1), R(4, 4), R(2, 2), R(30, 30), R(3, 3), R(2, 2), R(5, 5)}, Fly},
      {"a fast runner's liner", 8, 0, "NORMAL", {R(5, 1), R(4, 2), R(2, 1), R(30, 30), R(3, 3), R(2, 2), R(5, 5)},
       LineDrive},
      {"a slugger's liner", 5, 50, "NORMAL", {R(5, 1), R(4, 4), R(2, 2), R(30, 10), R(3, 1), R(2, 2), R(5, 5)},
       LineDrive},
      {"the fastest runner's grounder", 10, 0, "NORMAL", {R(5, 2), R(4, 4), R(2, 2), R(30, 30), R(3, 3), R(2, 1), R(5, 1)},
       Ground},
      {"guarded lines: a fly instead", 10, 0, "GUARD", {R(5, 2), R(4, 4), R(2, 2), R(30, 30), R(3, 3), R(2, 1), R(5, 1)},
       Fly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start({.resultCode = ResultCode::OddEmptyExtra});
    // Set after Start, which builds a fresh game. The home runs go into the batter's real batting
    // totals, not into his line of this game.
    P(1, 4).Set(records::player::BaseRunningRating, static_cast<std::uint8_t>(c.running));
    P(1, 4).RealBattingTotals().Set(bl::HomeRuns, static_cast<std::uint8_t>(c.homeRuns));
    G().InfieldAlignment = engine::InfieldAlignOfWord(c.alignment);
    std::vector<Draws> before = {R(10, 2)};
    before.insert(before.end(), c.draws.begin(), c.draws.end());
    // The play after the hit is the same for each kind, back to second and safe, so no out is
    // added and the description differs only by its verb.
    Play(before, {.fielder = 7, .location = 50, .offTheWall = 0, .rest = {}}, {R(10, 4), Spread(1), R(2, 1), Spread(1), Rnd(0.5)});
    EXPECT_EQ(SharedPlay().ExtraBaseBallType, c.kind);
    const char* verb = c.kind == Ground ? " grounded a double " : c.kind == Fly ? " doubled " : " lined a double ";
    EXPECT_EQ(G().PlayDescription, std::string("Dunn") + verb + "down the third base line");
    if (c.kind == Ground) {
      EXPECT_EQ(Finder().GrounderForce, "L");
    }
  }
}

// The ball's place is drawn by the flight itself here, so Play is not used: its describer would
// overwrite the location. The queued values only force a line drive, and the draws past them come
// from the seeded generator.
TEST_F(OddExtraBaseHitTest, ALineDriveIsTakenOnlyWhereItsHitCanGo) {
  const auto among = [](int at, std::initializer_list<int> list) {
    for (int l : list)
      if (l == at) return true;
    return false;
  };
  // Fixed seeds keep the test repeatable while still giving the flight varied draws; a failure
  // prints the location it drew.
  for (int seed = 1; seed <= 20; ++seed) {
    for (bool triple : {true, false}) {
      Start({.resultCode = ResultCode::OddEmptyExtra});
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      // A triple's line drive, or a double's: the describer keeps the ball the flight drew.
      gDescriber = {};
      platform::ScopedSeam liner(seam::DescribeTripleLineDrive, [] {});
      platform::ScopedSeam extra(seam::DescribeExtraBaseHit, [] {});
      // R(2, 2) makes the triple a line drive, where R(2, 1) is the fly. For the double it is the
      // R(5, 2) after the opening draw, with the later chances at their highest values so the kind
      // stays.
      const auto first = triple ? Values({R(10, 1), R(2, 2)})
                                : Values({R(10, 2), R(5, 2), R(4, 4), R(2, 2), R(30, 30), R(3, 3), R(2, 2), R(5, 5)});
      formulas::QueueRandomValues(std::span<const double>(first));
      ResolveOddExtraBaseHit();
      const int at = G().BallLocation;
      if (triple) {
        EXPECT_TRUE(among(at, {30, 50, 70, 90, 7, 8, 9, 78, 89})) << at;
      } else {
        EXPECT_TRUE(among(at, {30, 50, 70, 90, 78, 89, 7, 8, 9})) << at;
      }
    }
  }
}

}  // namespace
}  // namespace halvar::engine
