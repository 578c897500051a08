// The odd infield hit with the bases empty, and the single after which the
// batter strays off first.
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

// Fixture for scripted plays: a test calls Start for a fresh situation, Play with the draws the
// resolver will ask for, then compares the told lines, bases and records. The batter is Dunn,
// player 4 of side 1, facing pitcher 1 of side 2.
class OddInfieldHitTest : public testing::OddPlayTest {
 public:
  // Flattens the draws into one queue in the order given, so they must stand in the order the
  // resolver asks for them. The old queue is cleared first, or values left over from an earlier
  // case would shift every draw of this one. The draw count is reset so that DrawsTaken() can be
  // held against scripted.
  void Play(const std::vector<Draws>& draws) {
    std::vector<double> values;
    for (const auto& d : draws) values.insert(values.end(), d.values.begin(), d.values.end());
    formulas::ClearQueuedRandomValues();
    formulas::QueueRandomValues(std::span<const double>(values));
    formulas::ResetRandomDrawCount();
    scripted = values.size();
    ResolveOddInfieldHit();
  }
  static std::vector<Draws> Join(std::vector<std::vector<Draws>> parts) {
    std::vector<Draws> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
  // Each count must be exactly 1, so this holds for one play after a fresh Start; a second hit in
  // the same game would give 2. The result code has to stay OddEmptyHit, even when the play went
  // through the telling of an ordinary single.
  void ExpectTheSingleCredited() {
    EXPECT_EQ(BatterLine(bl::Hits), 1);
    EXPECT_EQ(BatterLine(bl::Hits, 2), 1);
    EXPECT_EQ(BatterLine(bl::AtBats), 1);
    EXPECT_EQ(PitcherLine(bl::Hits), 1);
    EXPECT_EQ(HitsOfSide(1), 1);
    EXPECT_EQ(G().ResultCode, ResultCode::OddEmptyHit);
  }
  // Number of values the last Play queued. A DrawsTaken() that differs means the resolver drew
  // more or less often than the case expects.
  std::size_t scripted = 0;
};

// "base hit for Dunn" and nothing more of the base-hit phrase.
const std::vector<Draws> kBaseHit = {R(3, 2), R(20, 1), R(2, 2)};

// The first draw, 5 of 10, picks the infield play here, and the next draw of 10 picks which one. A
// draw of 1 in the first place leads to the straying batter tested further down.
TEST_F(OddInfieldHitTest, SixTimesInTenTheBatterSinglesOnAnOddInfieldPlay) {
  struct Case {
    std::vector<Draws> narration;
    std::vector<std::string> lines;
    // Lines count from 1: in the first case "safe!" is the fifth line, so 5.
    int safeLine;  // the line of the umpire's safe call, 0 none
    const char* description;
    // Set only for the collision, where it also stands as the flag for the extra draw and for
    // CollisionOnPlay.
    int ballFielder;
  } cases[] = {
      {{R(10, 1), Rnd(0.5)},
       {"lined down the first base line", "it hit the bag", "right to Lamb!", "it's a race to the bag", "safe!",
        "base hit for Dunn"},
       5, "Dunn singled on the infield", 0},
      {{R(10, 2), R(2, 2), Rnd(0.5)},
       {"lined down the third base line", "it hit the bag", "right to Orr!", "long throw to first", "..", "safe!",
        "base hit for Dunn"},
       6, "Dunn singled on the infield", 0},
      {{R(10, 3)},
       {"high hopper towards the mound", "Nash cuts it off", "he collided with Pitts!", "base hit for Dunn"},
       0, "Dunn singled on an infield collision", 5},
      {{R(10, 4)},
       {"grounded between 1st and 2nd", "fielded by Lamb", "Pitts forgot to cover the bag!", "base hit for Dunn"},
       0, "Dunn singled on the infield", 0},
      {{R(10, 5), R(3, 1), Rnd(0.5)},
       {"lined up the middle", "off the mound!", "fielded by Moss", "he throws to first", "safe!", "base hit for Dunn"},
       5, "Dunn singled on the infield", 0},
      {{R(10, 8), Rnd(0.5)},
       {"hard on the ground up the middle", "diving stop by Moss!", "he flips to Orr!", "Orr throws to first!",
        "safe!", "base hit for Dunn"},
       5, "Dunn singled on the infield", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description + std::string(" / ") + c.lines[0]);
    Start({.resultCode = ResultCode::OddEmptyHit});
    std::vector<Draws> draws = Join({{R(10, 5)}, c.narration, kBaseHit});
    // Goes at the very end because this draw comes after those of the base-hit phrase; placed with
    // the narration it would shift the phrase's draws.
    if (c.ballFielder != 0) draws.push_back(R(2, 1));  // the collision's fielder: the third baseman
    Play(draws);
    EXPECT_EQ(Lines(), c.lines);
    if (c.safeLine != 0) {
      // A safe call marks its line with 40; an out is marked with 50.
      EXPECT_EQ(G().LineUmpireSound[Z(c.safeLine)], 40);
    }
    EXPECT_EQ(G().PlayDescription, c.description);
    EXPECT_EQ(G().BallFielder, c.ballFielder);
    EXPECT_EQ(G().CollisionOnPlay, c.ballFielder != 0);
    // Dunn, player 4, stands on first, and the runner there is charged to pitcher 1.
    EXPECT_EQ(Bases(), (testing::Runners{4, 0, 0}));
    EXPECT_EQ(G().ResponsiblePitcher[1], 1);
    EXPECT_EQ(Cell(), "S ");
    ExpectTheSingleCredited();
    EXPECT_EQ(DrawsTaken(), scripted);
  }
}

TEST_F(OddInfieldHitTest, APlayoffHitGoesToThePlayoffLinesOnlyAndAPinchHitToHisPinchLine) {
  Start({.playoff = true, .resultCode = ResultCode::OddEmptyHit});
  // The play through the hole, 4 of 10, needs no further draw for its telling, which keeps the
  // script to the two choices and the base-hit phrase.
  Play(Join({{R(10, 5), R(10, 4)}, kBaseHit}));
  EXPECT_EQ(PO(1, 4).Batting(1).Get(bl::Hits), 1);  // against a left-hander: line 1 is left, 2 right
  EXPECT_EQ(PO(2, 1).PitchingAllowed(2).Get(bl::Hits), 1);  // by a right-handed batter
  // The regular season line and the home line must both stay at 0, or a playoff hit would be
  // counted twice.
  EXPECT_EQ(BatterLine(bl::Hits), 0);
  EXPECT_EQ(P(1, 4).BattingHome().Get(bl::Hits), 0);

  Start({.resultCode = ResultCode::OddEmptyHit});
  // With the flag set the same hit must reach both his pinch-hitting line and the situation tally.
  G().PinchHitterBatting = 1;
  Play(Join({{R(10, 5), R(10, 4)}, kBaseHit}));
  EXPECT_EQ(P(1, 4).PinchHitting().Get(bl::Hits), 1);
  EXPECT_EQ(GameSituationTally(GameSituation::PinchHit, BattingEvent::Hit, 1, 4), 1);
}

// The single is a pop between two infielders: no flight is drawn.
std::vector<Draws> PopTo(int fielder, std::vector<Draws> location = {}) {
  // The three draws choose the straying batter, the first of the 1000 kinds of single, and the
  // fielder. The fielder is drawn as 1 to 4 for positions 3 to 6, so the shortstop, 6, is a draw
  // of 4. Location draws, where a case needs them, follow directly.
  std::vector<Draws> d = {R(10, 1), R(1000, 1), R(4, fielder - 2)};
  d.insert(d.end(), location.begin(), location.end());
  return d;
}

// The first draw of 10 after the pop decides how he strays: back to first at once, a change of
// mind, or a rundown ending at either base. Whatever happens to him afterwards, the single stands
// in the records.
TEST_F(OddInfieldHitTest, FourTimesInTenTheBatterStraysOffFirstAndIsSafeOrOut) {
  struct Case {
    const char* what;
    std::vector<Draws> draws;  // after the pop to the shortstop up the middle
    std::vector<std::string> lines;
    testing::Runners bases;
    int outs;
    const char* description;
    const char* cell;
    // Fielding positions, not player names; 0 means nobody was put out and the fielding checks are
    // skipped.
    int putoutAt, assistAt;
  } cases[] = {
      {"heads back to first, safe",
       {R(10, 4), Spread(1), R(2, 1), Spread(1), Rnd(0.5)},
       {"Dunn P218", "Orr throws to first!", "Dunn is heading back to 1st", "Dunn P300", "safe!", "that was close"},
       {4, 0, 0}, 0, "Dunn singled up the middle", "S ", 0, 0},
      {"heads back to first, out",
       {R(10, 4), Spread(1), R(2, 2), Spread(1), R(2, 1)},
       {"Dunn P218", "Orr throws to first!", "Dunn is heading back to 1st", "Dunn P300", "out!"},
       {0, 0, 0}, 1, "Dunn singled up the middle, out off first", "S/63 ", 3, 6},
      {"changes his mind, out",
       {R(10, 1), Spread(1), R(2, 2), Spread(1), R(2, 2)},
       {"Dunn P218", "he's going for second", "he changed his mind", "he's hustling back to first",
        "Orr fires to first!", "Dunn P300", "they got him!"},
       {0, 0, 0}, 1, "Dunn singled up the middle, out off 1st", "S/63 ", 3, 6},
      {"rundown back to first, safe",
       {R(10, 2), Spread(1), R(2, 1), Spread(1), Rnd(0.5)},
       {"Dunn P218", "he's going for second", "he changed his mind", "they have him in a rundown!",
        "he's hustling back to first", "Orr fires to first", "Dunn P300", "safe!", "that was close"},
       {4, 0, 0}, 0, "Dunn singled up the middle", "S ", 0, 0},
      {"rundown to second, safe",
       {R(10, 3), Spread(1), R(3, 2), R(2, 1), Spread(1), Rnd(0.5)},
       {"Dunn P218", "he's going for second", "he changed his mind", "they have him in a rundown!",
        "he's hustling back to first", "Orr fires to first", "now Dunn is going back to 2nd", "Lamb throws to second",
        "Dunn P300", "Orr makes the tag", "safe!", "that was close"},
       {0, 4, 0}, 0, "Dunn singled up the middle, to 2nd on rundown", "S ", 0, 0},
      // The shortstop's tag is told, but the assist is his (the ball's fielder) and the putout the second baseman's.
      {"rundown to second, out",
       {R(10, 3), Spread(1), R(3, 1), R(2, 2), Spread(1), R(2, 1)},
       {"Dunn P218", "he's going for second", "he changed his mind", "they have him in a rundown!",
        "he's hustling back to first", "Orr fires to first", "now Dunn is going back to 2nd", "back to 1st",
        "back to 2nd", "Lamb throws to second", "Dunn P300", "Orr makes the tag", "out!"},
       {0, 0, 0}, 1, "Dunn singled up the middle", "S/63 ", 4, 6},
  };
  // The hit results' telling of the collision is theirs to test; here it says nothing.
  const platform::ScopedSeam quietCollision(seam::DescribeFieldersCollide, [] {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start({.resultCode = ResultCode::OddEmptyHit});
    // The location draw, 1 of 2, sends the shortstop's pop up the middle, which the descriptions
    // below rely on.
    Play(Join({PopTo(6, {R(2, 1)}), c.draws}));
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Bases(), c.bases);
    // Start leaves nobody out, so the side's outs, the earned-run outs and the pitcher's outs must
    // all equal the outs of this one play.
    EXPECT_EQ(Outs(), c.outs);
    EXPECT_EQ(EarnedRunOuts(), c.outs);
    EXPECT_EQ(PitcherOuts(), c.outs);
    EXPECT_EQ(G().PlayDescription, c.description);
    EXPECT_EQ(Cell(), c.cell);
    if (c.putoutAt != 0) {
      EXPECT_EQ(FieldingCount(c.putoutAt, fl::Putouts), 1);
      EXPECT_EQ(FieldingCount(c.assistAt, fl::Assists), 1);
      EXPECT_EQ(FieldingCount(c.putoutAt, fl::Putouts, 2), 1);
      // When he is put out the call is the last line told, so the mark sits at the line count. A
      // safe call is followed by "that was close" and would not be found there.
      EXPECT_EQ(G().LineUmpireSound[Z(G().PlayLineCount)], 50);
    }
    ExpectTheSingleCredited();  // a hit also when he is put out
    EXPECT_EQ(DrawsTaken(), scripted);
  }
}

// Kept at namespace scope so that the captureless lambdas below can count into them; they are set
// to zero before each mode.
int gCollides = 0, gTrickles = 0, gDropsIn = 0, gCutOff = 0;

TEST_F(OddInfieldHitTest, TheSinglesFlightIsOneItsKindAcceptsAndQuickPlayTellsOnlyThePop) {
  // The four tellings are replaced by counters, so the test sees whether each was called without
  // depending on its text or draws.
  platform::ScopedSeam collide(seam::DescribeFieldersCollide, [] { ++gCollides; });
  platform::ScopedSeam trickle(seam::DescribeCollisionTrickle, [] { ++gTrickles; });
  platform::ScopedSeam drops(seam::DescribeBallDroppingIn, [] { ++gDropsIn; });
  platform::ScopedSeam cut(seam::DescribeCutOff, [] { ++gCutOff; });
  const auto among = [](int at, std::initializer_list<int> list) {
    for (int l : list)
      if (l == at) return true;
    return false;
  };
  for (bool watched : {true, false}) {
    gCollides = gTrickles = gDropsIn = gCutOff = 0;
    for (int seed = 1; seed <= 15; ++seed) {
      for (int kind : {1, 100, 320, 600}) {
        Start({.watched = watched, .resultCode = ResultCode::OddEmptyHit});
        formulas::SeedRandom(static_cast<std::uint64_t>(seed));
        // Only the kind is scripted, and the seed supplies the rest. Taking half off puts the
        // value in the middle of the kind's slot: 320 gives 0.3195, well clear of rounding at
        // either edge. The resolver is called directly, so the draw of 10 before it is not needed.
        formulas::QueueRandomValues({(kind - 0.5) / 1000});
        ResolveOddSingleOffFirst();
        const int at = G().BallLocation;
        // A pop may come down only at one of the three spots between two infielders.
        if (kind == 1) {
          EXPECT_TRUE(among(at, {43, 56, 64})) << at;
        }
        if (kind == 100) {
          EXPECT_TRUE(among(at, {43, 56, 64})) << at;
          // The second kind shares the pop's spots, but the catcher may not be the one who fields
          // it.
          EXPECT_NE(G().BallFielder, 2);
        }
        if (kind == 320) {
          EXPECT_TRUE(among(at, {3, 4, 5, 6, 7, 8, 9, 43, 56, 64, 78, 89})) << at;
        }
        // The same spots as for 320, with 1 allowed besides.
        if (kind == 600) {
          EXPECT_TRUE(among(at, {1, 3, 4, 5, 6, 7, 8, 9, 43, 56, 64, 78, 89})) << at;
        }
        EXPECT_EQ(G().ResultCode, ResultCode::OddEmptyHit);
        EXPECT_GE(G().PlayLineCount, 3);  // the batter's wandering is told in every mode
      }
    }
    // Each mode plays 15 seeds of four kinds, 60 plays, so 15 calls are one for each seed. The
    // collision belongs to the pop and is told in quick play too; the other three fall silent
    // there.
    EXPECT_EQ(gCollides, 15);
    EXPECT_EQ(gTrickles, watched ? 15 : 0);
    EXPECT_EQ(gDropsIn, watched ? 15 : 0);
    EXPECT_EQ(gCutOff, watched ? 15 : 0);
  }
}

}  // namespace
}  // namespace halvar::engine
