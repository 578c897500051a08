// The headline's feat clause reads the game's own lines: set 3 of a league
// game, the playoff line less its copy at the game's start in a playoff game
// (which writes no set 3 while it is played).
#include <gtest/gtest.h>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "records/stat_lines.h"
#include "season/posting/posting_internal.h"
#include "season/posting/posting_state.h"
#include "season/posting/result_headline.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
constexpr int kGame = records::stat_set::kGame;

class ResultHeadlineTest : public halvar::testing::FreshStateTest {
 protected:
  ResultHeadlineTest() {
    league::Game().SideTeamNumber[1] = 3;
    league::Game().SideTeamNumber[2] = 4;
    SideClub(1).Set(records::team::City, "Boston");
    SideClub(2).Set(records::team::City, "New York");
    auto& g = G();
    g.RunsBySide[1] = 1;
    g.RunsBySide[2] = 5;
    g.Inning = 9;
    g.RegulationInnings = 9;
    g.PitchersUsedCount[2] = 2;
    g.PitchersUsed[2][1] = 1;
    S().WinningSide = 2;
    S().LosingSide = 1;
    auto& batter = Player(2, 7);
    batter.Set(records::player::TeamNumber, static_cast<std::uint8_t>(4));
    batter.Set(records::player::LastName, "Gehrig");
    Player(2, 1).Set(records::player::TeamNumber, static_cast<std::uint8_t>(4));
  }

  static std::string Headline() {
    // " Beats " for a four-run win, whatever the feat.
    formulas::QueueRandomValues({0.99, 0.99, 0.99, 0.99});
    BuildResultHeadline();
    formulas::ClearQueuedRandomValues();
    return S().ResultHeadline;
  }
};

TEST_F(ResultHeadlineTest, TheFeatIsThisGamesInALeagueGameAndInAPlayoffGame) {
  engine::TheGame().Today.playoff = false;
  auto game = Player(2, 7).BattingVsRight(kGame);
  game.Set(bl::Hits, 2);
  game.Set(bl::HomeRuns, 2);
  game.Set(bl::RunsBattedIn, 4);
  EXPECT_EQ(Headline(), "New York Beats Boston 5-1, Gehrig 2 HRs, 4 RBI's");

  // The same feat in a playoff game: his playoff line has grown by it since the game began.
  Player(2, 7).BattingVsRight(kGame).Set(bl::Hits, 0);
  Player(2, 7).BattingVsRight(kGame).Set(bl::HomeRuns, 0);
  Player(2, 7).BattingVsRight(kGame).Set(bl::RunsBattedIn, 0);
  engine::TheGame().Today.playoff = true;
  auto now = PlayoffLine(2, 7).Batting(2);
  now.Set(bl::Hits, 5);
  now.Set(bl::HomeRuns, 3);
  now.Set(bl::RunsBattedIn, 7);
  auto start = G().GameStatLines[2][7].Batting(2);
  start.Set(bl::Hits, 3);
  start.Set(bl::HomeRuns, 1);
  start.Set(bl::RunsBattedIn, 3);
  EXPECT_EQ(Headline(), "New York Beats Boston 5-1, Gehrig 2 HRs, 4 RBI's");

  // A starter's ten strikeouts of the playoff game, with no batting feat.
  PlayoffLine(2, 7).Clear();
  G().GameStatLines[2][7].Clear();
  PlayoffLine(2, 1).PitchingAllowed(1).Set(bl::Strikeouts, 14);
  G().GameStatLines[2][1].PitchingAllowed(1).Set(bl::Strikeouts, 4);
  Player(2, 1).Set(records::player::LastName, "Hoyt");
  EXPECT_EQ(Headline(), "New York Beats Boston 5-1, Hoyt Fans 10");
}

// The rally and the extra-innings words read the ninth inning, whatever the
// league's regulation length (a seven-inning doubleheader game among them).
TEST_F(ResultHeadlineTest, RallyAndExtraInningsReadTheNinthInning) {
  engine::TheGame().Today.playoff = false;
  auto& g = G();
  g.RunsBySide[1] = 3;
  g.RunsBySide[2] = 4;
  g.RegulationInnings = 7;
  struct Case {
    int inning;
    int homeRunsInLastInning;
    const char* headline;
  };
  const Case cases[] = {
      {8, 0, "New York Edges Boston 4-3"},             // past seven innings: no extra words
      {7, 2, "New York Edges Boston 4-3"},             // a comeback in the seventh: no rally
      {9, 2, "New York Rallies To Beat Boston 4-3"},   // a comeback in the ninth
      {10, 0, "New York Edges Boston 4-3 in 10"},
  };
  for (const Case& c : cases) {
    g.Inning = c.inning;
    g.RunsByInning = {};
    g.RunsByInning[2][static_cast<std::size_t>(c.inning)] = c.homeRunsInLastInning;
    EXPECT_EQ(Headline(), c.headline) << "inning " << c.inning;
  }
}

}  // namespace
}  // namespace halvar::season
