// The odd ground out with the bases empty: each play's lines, credits,
// notation and banner, and the diving plays only for a fielder with range.
#include <gtest/gtest.h>

#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/odd_plays/odd_plays_fixture.h"
#include "league/files/position_ratings.h"

namespace halvar::engine {
namespace {

using testing::Draws;
using testing::R;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;

// Fixture for the ground out: Range sets what a fielder can reach, Play runs the resolver on
// scripted draws.
class OddGroundOutTest : public testing::OddPlayTest {
 public:
  // Queues the draws in the order given, after dropping leftovers of an earlier play, and notes
  // how many there are, so that a test can tell whether the resolver used exactly that many.
  void Play(const std::vector<Draws>& draws) {
    std::vector<double> values;
    for (const auto& d : draws) values.insert(values.end(), d.values.begin(), d.values.end());
    formulas::ClearQueuedRandomValues();
    formulas::QueueRandomValues(std::span<const double>(values));
    formulas::ResetRandomDrawCount();
    scripted = values.size();
    ResolveOddGroundOut();
  }
  // Rates a fielder of side 2. The position serves as the last index as well, which fits this
  // lineup, where the fielder at a position bears its number.
  static void Range(int position, int rating) {
    league::PositionRatings().PositionRangeRatings[Z(position)][2][Z(position)] = rating;
  }
  std::size_t scripted = 0;
};

// The first draw of 10 picks the play. The two dives take a second draw, which is tested against
// the fielder's range.
TEST_F(OddGroundOutTest, EachOddPlayGetsTheBatterOutAtFirst) {
  struct Case {
    const char* what;
    std::vector<Draws> draws;
    std::vector<std::string> lines;
    const char* cell;
    const char* description;
    std::vector<int> assists;
    int greatPlayAt;   // a great play credited, 0 none
    // The position alone for a fine play, 100 more for a dive: 4 for the second baseman's stop off
    // the mound, 104 for his dive. 0 means no banner is checked.
    int banner;        // the banner of the last line
    int ballFielder;
  } cases[] = {
      {"off the first base bag", {R(10, 1)},
       {"lined down the first base line", "it hit the bag", "right to Lamb!", "it's a race to the bag", "out!"},
       "G3 ", "Dunn ground to first", {}, 0, 0, 3},
      {"off the third base bag", {R(10, 4)},
       {"lined down the third base line", "it hit the bag", "right to Orr!", "long throw to first", "..", "out!"},
       "G63 ", "Dunn ground to short", {6}, 0, 0, 6},
      {"the collision on the high hopper", {R(10, 5), R(2, 2)},
       {"high hopper towards the mound", "Nash cuts it off", "he collided with Pitts!", "he throws to first", "out!"},
       "G53 ", "Dunn ground to third", {5}, 0, 0, 1},
      {"off the mound to second", {R(10, 6), R(3, 1)},
       {"lined up the middle", "off the mound!", "fielded by Moss", "he throws to first", "out!"},
       "G43 ", "Dunn ground to second", {4}, 4, 4, 4},
      {"the shortstop's dive and flip", {R(10, 8), R(10, 5)},
       {"hard on the ground up the middle", "diving stop by Orr!", "he flips to Moss!", "Moss throws to first!",
        "out!", "what a play!"},
       "G643 ", "grounded to short", {6, 4}, 6, 106, 6},
      {"the second baseman's dive and flip", {R(10, 10), R(10, 5)},
       {"hard on the ground up the middle", "diving stop by Moss!", "he flips to Orr!", "Orr throws to first!",
        "out!", "what a play!"},
       "G463 ", "grounded to second", {4, 6}, 4, 104, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Two are out already, so this out must bring the side to 3 while the pitcher, who starts from
    // nothing, gets 1.
    Start({.outs = 2, .resultCode = ResultCode::OddEmptyOut});
    // Range 10 for both middle infielders lets either dive pass its draw of 5.
    Range(6, 10);
    Range(4, 10);
    Play(c.draws);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Outs(), 3);
    EXPECT_EQ(EarnedRunOuts(), 3);
    EXPECT_EQ(PitcherOuts(), 1);
    EXPECT_EQ(PitcherOuts(2), 1);
    EXPECT_EQ(BatterLine(bl::AtBats), 1);
    EXPECT_EQ(Bases(), (testing::Runners{0, 0, 0}));
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(G().PlayDescription, c.description);
    // The putout is the first baseman's in every case, also when he fields the ball himself and
    // there is no assist.
    EXPECT_EQ(FieldingCount(3, fl::Putouts), 1);
    for (int position : c.assists) EXPECT_EQ(FieldingCount(position, fl::Assists, 2), 1) << position;
    if (c.greatPlayAt != 0) {
      EXPECT_EQ(FieldingCount(c.greatPlayAt, fl::GreatPlays), 1);
    }
    EXPECT_EQ(SharedPlay().GreatPlayMade, c.banner > 100 ? 1 : 0);
    const int outLine = static_cast<int>(c.lines.size()) - (c.banner > 100 ? 1 : 0);
    EXPECT_EQ(G().LineUmpireSound[Z(outLine)], 50);
    if (c.banner != 0) {
      const int bannerLine = c.banner > 100 ? static_cast<int>(c.lines.size()) : outLine;
      EXPECT_EQ(G().LineFieldingBanner[Z(bannerLine)], c.banner);
    }
    // Only the collision has the ball fielded by position 1, so that figure serves as its flag.
    EXPECT_EQ(G().CollisionOnPlay, c.ballFielder == 1);
    EXPECT_EQ(G().BallFielder, c.ballFielder);
    EXPECT_EQ(G().ResultCode, ResultCode::OddEmptyOut);
    EXPECT_EQ(DrawsTaken(), scripted);
  }
}

TEST_F(OddGroundOutTest, ADivingPlayNeedsAFielderWithTheRangeForIt) {
  // The shortstop has no range: his diving play is drawn again, and the play
  // off the first base bag taken instead; with range 10 he always may.
  Range(6, 0);
  // The 9 picks the shortstop's dive, the 1 is the range test, failed at range 0 even with the
  // lowest draw, and the 2 is the new choice of play.
  Play({R(10, 9), R(10, 1), R(10, 2)});
  EXPECT_EQ(Cell(), "G3 ");
  EXPECT_EQ(DrawsTaken(), scripted);
  Start({.resultCode = ResultCode::OddEmptyOut});
  Range(6, 10);
  // The highest draw, 10, still passes at range 10, so no play is drawn again and two draws are
  // enough.
  Play({R(10, 9), R(10, 10)});
  EXPECT_EQ(Cell(), "G643 ");
  EXPECT_EQ(DrawsTaken(), scripted);
}

TEST_F(OddGroundOutTest, APlayoffOutIsCreditedInThePlayoffRecordsOnly) {
  Start({.playoff = true, .resultCode = ResultCode::OddEmptyOut});
  // The ball off the third base bag involves the pitcher, shortstop and first baseman, so one draw
  // reaches all three kinds of playoff record.
  Play({R(10, 4)});
  EXPECT_EQ(PO(2, 1).Pitching().Get(records::pitching_line::OutsPitched), 1);
  EXPECT_EQ(PO(2, 3).Fielding(3).Get(fl::Putouts), 1);
  EXPECT_EQ(PO(2, 6).Fielding(6).Get(fl::Assists), 1);
  // The regular season records must stay untouched.
  EXPECT_EQ(FieldingCount(3, fl::Putouts), 0);
  EXPECT_EQ(PitcherOuts(), 0);
}

}  // namespace
}  // namespace halvar::engine
