// A batter's star score of the game: hits, runs, steals, doubles, walks and
// hit batsmen count; triples and home runs more, the cycle and two or three
// home runs most; caught stealing, strikeouts, at bats and double plays
// grounded into take away, each step rounded to the even neighbour.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_state.h"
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
  // A playoff game writes no current-game set: its figures are the playoff
  // line less its copy at the game's start (here both hold 2 of each before).
  for (const bool playoff : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (playoff ? " (playoff game)" : ""));
      platform::ResetAllState();
      engine::TheGame().Today.playoff = playoff;
      constexpr int kGame = records::stat_set::kGame;
      const int before = playoff ? 2 : 0;
      auto line = playoff ? PlayoffLine(1, 3).Batting(2) : Player(1, 3).BattingVsRight(kGame);
      auto extras = playoff ? PlayoffLine(1, 3).BattingExtra() : Player(1, 3).BattingExtra(kGame);
      if (playoff) {
        auto start = G().GameStatLines[1][3].Batting(2);
        const auto setStart = [&](auto... fields) { (start.Set(fields, before), ...); };
        setStart(bl::AtBats, bl::Hits, bl::Doubles, bl::Triples, bl::HomeRuns, bl::Walks, bl::Strikeouts);
        auto startExtras = G().GameStatLines[1][3].BattingExtra();
        const auto setExtras = [&](auto... fields) { (startExtras.Set(fields, before), ...); };
        setExtras(be::Runs, be::StolenBases, be::CaughtStealing, be::GroundedIntoDoublePlays);
      }
      line.Set(bl::AtBats, c.line.atBats + before);
      line.Set(bl::Hits, c.line.hits + before);
      line.Set(bl::Doubles, c.line.doubles + before);
      line.Set(bl::Triples, c.line.triples + before);
      line.Set(bl::HomeRuns, c.line.homeRuns + before);
      line.Set(bl::Walks, c.line.walks + before);
      line.Set(bl::Strikeouts, c.line.strikeouts + before);
      extras.Set(be::Runs, c.line.runs + before);
      extras.Set(be::StolenBases, c.line.steals + before);
      extras.Set(be::CaughtStealing, c.line.caught + before);
      extras.Set(be::GroundedIntoDoublePlays, c.line.doublePlays + before);
      EXPECT_EQ(StarScore(1, 3), c.score);
    }
}

}  // namespace
}  // namespace halvar::season
