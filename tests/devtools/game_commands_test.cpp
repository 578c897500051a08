// The play-game command: its arguments, a game that ends, and one that does not.
#include "devtools/game_commands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/manager/game_end_step.h"
#include "engine/core/game_state.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/pitch/step_view.h"
#include "platform/basic.h"
#include "support/game_fixture.h"
#include "support/fresh_state.h"

namespace halvar::devtools {
namespace {

class GameCommandTest : public halvar::testing::FreshStateTest {
 protected:
  halvar::testing::SeasonGame season_;
};

TEST_F(GameCommandTest, RefusesMalformedArguments) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"play-game"},
                                                               {"play-game", "5"},
                                                               {"play-game", "5", "x"},
                                                               {"play-game", "5", "81"},
                                                               {"play-game", "5", "1", "--seed"},
                                                               {"play-game", "5", "1", "--seed", "-3"},
                                                               {"play-game", "5", "1", "--pdp"},
                                                               {"play-game", "5", "1", "--watched", "--manage", "home"}})
    EXPECT_EQ(PlayGameCommand(args), 2) << args.size();
}

TEST_F(GameCommandTest, PlaysAGameToItsEndAndFailsOneThatNeverEnds) {
  ASSERT_TRUE(season_.Installed());
  {
    const platform::ScopedSeam rain(engine::step_seam::FindResult,
                                    [] { engine::TheGame().ResultCode = engine::ResultCode::RainedOut; });
    EXPECT_EQ(PlayGameCommand({"play-game", "5", "1", "--seed", "4"}), 0);
    EXPECT_TRUE(engine::TheGame().GameOver);
  }
  const platform::ScopedSeam balls(engine::step_seam::FindResult,
                                   [] { engine::TheGame().ResultCode = engine::ResultCode::Ball; });
  EXPECT_EQ(PlayGameCommand({"play-game", "5", "1"}), 1);
  EXPECT_EQ(PlayGameCommand({"play-game", "5", "77"}), 2);  // no such club
}

// A game off the schedule posts no score, so it must not save the players'
// lines either: the season would count its plate appearances in no game.
TEST_F(GameCommandTest, AGameOffTheScheduleSavesNoClub) {
  ASSERT_TRUE(season_.Installed());
  const platform::ScopedSeam rain(engine::step_seam::FindResult,
                                  [] { engine::TheGame().ResultCode = engine::ResultCode::RainedOut; });
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(PlayGameCommand({"play-game", "5", "1", "--seed", "4"}), 0);
    EXPECT_TRUE(engine::TheGame().GameOver);
    // Closed at its end: nothing is left for a driver to save.
    EXPECT_FALSE(engine::FinishedGameAwaitsClose());
    EXPECT_TRUE(engine::TheGame().GameDoneShown);
  }
}

TEST_F(GameCommandTest, PrintsEachPlaysLinesWithThePlayByPlayOption) {
  ASSERT_TRUE(season_.Installed());
  const platform::ScopedSeam rain(engine::step_seam::FindResult, [] {
    auto& g = engine::TheGame();
    engine::SetPlayLine(g, g.PlayLineCount + 1, "rain falls", 0);
    g.ResultCode = engine::ResultCode::RainedOut;
  });
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(PlayGameCommand({"play-game", "5", "1", "--pbp", "--seed", "4"}), 0);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("rain falls\n"), std::string::npos) << out;
  EXPECT_LT(out.find("rain falls"), out.find("Final after"));
}

// A runner who goes on his own surprises the defence, and the line that
// tells him breaking says so: "wow, ...!" or a question. Seed 349's game
// has such a steal (the seed moves whenever the engine's draws change).
TEST_F(GameCommandTest, ARunnerWhoGoesOnHisOwnIsExclaimed) {
  ASSERT_TRUE(season_.Installed());
  const std::string onHisOwn = " took off on his own";
  bool seen = false;
  for (int seed : {349}) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(PlayGameCommand({"play-game", "8", "6", "--pbp", "--seed", std::to_string(seed)}), 0);
    std::vector<std::string> lines;
    std::istringstream out(::testing::internal::GetCapturedStdout());
    for (std::string line; std::getline(out, line);) lines.push_back(platform::RTrim(line));
    for (std::size_t k = 0; k < lines.size() && !seen; ++k) {
      if (!lines[k].ends_with(onHisOwn)) continue;
      seen = true;
      const std::string runner = lines[k].substr(0, lines[k].size() - onHisOwn.size());
      bool exclaimed = false;
      for (std::size_t back = k; back-- > 0 && back + 12 > k;) {
        const std::string& l = lines[back];
        if ((l.starts_with("wow, " + runner + " ") && l.ends_with("!")) || (l.starts_with(runner + " ") && l.ends_with("?")))
          exclaimed = true;
      }
      EXPECT_TRUE(exclaimed) << "seed " << seed << ": " << lines[k];
    }
  }
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace halvar::devtools
