// The blowout save review: a long save in a lopsided game is taken away by a
// margin and length drawn twice, unless the reliever allowed no earned run, or
// one earned run on two baserunners or fewer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "records/stat_lines.h"
#include "season/posting/pitchers_of_record.h"
#include "season/posting/posting_internal.h"
#include "season/posting/posting_state.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace pl = records::pitching_line;
namespace bl = records::batting_line;

// A draw u gives RandomNumber(n) = floor(u n) + 1.
constexpr double kOne = 0.0, kTwoOfTwo = 0.6, kThreeOfThree = 0.9;

struct Case {
  const char* what;
  int outs, margin, earned, baserunners;
  double a, b, c, d;  // the four draws: lengths 1-3, margins 1-2
  bool taken;
};

class BlowoutSaveTest : public halvar::testing::FreshStateTest {};

TEST_F(BlowoutSaveTest, ALongSaveInALopsidedGameIsTakenByItsDrawnMarginAndLength) {
  const Case cases[] = {
      {"three innings up by six", 9, 6, 2, 4, kThreeOfThree, kOne, kOne, kTwoOfTwo, true},
      {"short of three innings: not reviewed", 8, 9, 3, 5, kThreeOfThree, kOne, kThreeOfThree, kOne, false},
      {"no earned run", 9, 6, 0, 4, kThreeOfThree, kOne, kThreeOfThree, kOne, false},
      {"one earned run on two baserunners", 9, 6, 1, 2, kThreeOfThree, kOne, kThreeOfThree, kOne, false},
      {"one earned run on three baserunners", 9, 6, 1, 3, kThreeOfThree, kOne, kThreeOfThree, kOne, true},
      {"longer than the first length, within the second", 11, 7, 2, 4, kThreeOfThree, kOne, kThreeOfThree, kOne, true},
      {"the second margin drawn too wide", 11, 7, 2, 4, kThreeOfThree, kOne, kThreeOfThree, kTwoOfTwo, false},
      {"the first length drawn too short", 10, 5, 2, 4, kOne, kOne, kOne, kOne, false},
      {"a margin of four under the first margin drawn", 9, 4, 2, 4, kThreeOfThree, kOne, kThreeOfThree, kOne, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ResetAllState();
    engine::TheGame().Today.playoff = false;
    auto& g = engine::TheGame();
    Posting().WinningSide = 1;
    g.SavePitcher = 5;
    g.RunsBySide[1] = 3 + c.margin;
    g.RunsBySide[2] = 3;
    auto& p = Player(1, 5);
    for (int set : {records::stat_set::kReplay, records::stat_set::kGame}) {
      p.Pitching(set).Set(pl::Saves, 1);
      p.Pitching(set).Set(pl::SaveOpportunities, 1);
    }
    p.Pitching(records::stat_set::kGame).Set(pl::OutsPitched, static_cast<std::uint16_t>(c.outs));
    p.Pitching(records::stat_set::kGame).Set(pl::EarnedRuns, static_cast<std::uint8_t>(c.earned));
    p.PitchingAllowedVsRight(records::stat_set::kGame).Set(bl::Hits, static_cast<std::uint16_t>(c.baserunners));
    formulas::QueueRandomValues({c.a, c.b, c.c, c.d});
    ReviewBlowoutSave();
    formulas::ClearQueuedRandomValues();
    EXPECT_EQ(g.SavePitcher, c.taken ? 0 : 5);
    EXPECT_EQ(p.Pitching(records::stat_set::kReplay).Get(pl::Saves), c.taken ? 0 : 1);
    EXPECT_EQ(p.Pitching(records::stat_set::kGame).Get(pl::SaveOpportunities), c.taken ? 0 : 1);
  }
}

// The five-inning rule: a starter short of fifteen outs yields the win to a
// reliever; a side whose lone pitcher fell short is left with no winner.
TEST_F(BlowoutSaveTest, AStarterShortOfFifteenOutsYieldsTheWinOrLeavesNone) {
  struct Short {
    const char* what;
    std::vector<int> outs;  // by order of appearance, places 1, 2, ...
    int winner;
  };
  const Short cases[] = {
      {"a lone starter with fourteen outs", {14}, 0},
      {"a lone starter with fifteen outs", {15}, 1},
      {"the reliever after fourteen outs", {14, 13}, 2},
      {"a starter removed after fifteen outs", {15, 12}, 1},
      {"the later of two relievers equal in outs", {14, 6, 3, 6}, 4},
  };
  for (const Short& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ResetAllState();
    auto& g = engine::TheGame();
    g.Today.playoff = false;
    g.RunsBySide[1] = 4;
    g.RunsBySide[2] = 2;
    g.PitchersUsedCount[1] = static_cast<int>(c.outs.size());
    for (std::size_t k = 0; k < c.outs.size(); ++k) {
      const int place = static_cast<int>(k) + 1;
      g.PitchersUsed[1][k + 1] = place;
      Player(1, place).Pitching(records::stat_set::kGame).Set(pl::OutsPitched, static_cast<std::uint16_t>(c.outs[k]));
    }
    SettlePitchersFirstPass(2);
    SettlePitchersSecondPass();
    EXPECT_EQ(g.WinningPitcher, c.winner);
    EXPECT_EQ(g.SavePitcher, 0);
  }
}

}  // namespace
}  // namespace halvar::season
