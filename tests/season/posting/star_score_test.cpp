// A batter's star score of the game: hits, runs, steals, doubles, walks and
// hit batsmen count; triples and home runs more, the cycle and two or three
// home runs most; caught stealing, strikeouts, at bats and double plays
// grounded into take away, each step rounded to the even neighbour.
#include <gtest/gtest.h>

#include "records/stat_lines.h"
#include "season/posting/posting_internal.h"
#include "season/posting/summary_lines.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace bl = records::batting_line;
namespace be = records::batting_extras;

struct Line {
  int atBats, hits, doubles, triples, homeRuns, walks, strikeouts;
  int runs, steals, caught, doublePlays;
};

class StarScoreTest : public halvar::testing::FreshStateTest {};

TEST_F(StarScoreTest, EachPartOfTheGameCountsByItsRule) {
  struct Case {
    const char* what;
    Line line;
    int score;
  };
  const Case cases[] = {
      {"a single in four", {4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"the cycle", {4, 4, 1, 1, 1, 0, 0, 2, 0, 0, 0}, 58},
      {"four extra-base hits are no cycle", {4, 4, 1, 1, 2, 0, 0, 0, 0, 0, 0}, 30},
      {"two home runs", {4, 2, 0, 0, 2, 0, 0, 2, 0, 0, 0}, 23},
      {"three home runs, halves to the even", {5, 3, 0, 0, 3, 0, 2, 3, 0, 0, 0}, 50},
      {"caught stealing and a double play", {4, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ResetAllState();
    auto& p = Player(1, 3);
    constexpr int kGame = records::stat_set::kGame;
    auto line = p.BattingVsRight(kGame);
    line.Set(bl::AtBats, c.line.atBats);
    line.Set(bl::Hits, c.line.hits);
    line.Set(bl::Doubles, c.line.doubles);
    line.Set(bl::Triples, c.line.triples);
    line.Set(bl::HomeRuns, c.line.homeRuns);
    line.Set(bl::Walks, c.line.walks);
    line.Set(bl::Strikeouts, c.line.strikeouts);
    auto extras = p.BattingExtra(kGame);
    extras.Set(be::Runs, c.line.runs);
    extras.Set(be::StolenBases, c.line.steals);
    extras.Set(be::CaughtStealing, c.line.caught);
    extras.Set(be::GroundedIntoDoublePlays, c.line.doublePlays);
    EXPECT_EQ(StarScore(1, 3), c.score);
  }
}

}  // namespace
}  // namespace halvar::season
