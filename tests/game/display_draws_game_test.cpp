// What only shows a game draws from the display's source: a seeded game
// watched with the chance grid, the box score so far and a save for later
// looked at after its plays, and the game-over window and its report at the
// end, leaves the box of the same game never shown; and none of them takes a
// draw of the game's sequence or winds it back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "game/game_over.h"
#include "game/game_session.h"
#include "game/ingame_reports.h"
#include "game/screen_paint_screen.h"
#include "season/box/box_file.h"
#include "support/game_fixture.h"

namespace halvar::game {
namespace {

std::string FinishedBox() {
  std::ifstream in(season::BoxFileHostPath({kFinishedGameBox, false}), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Played {
  std::string box;
  int looks = 0;
};

Played PlayWatched(std::uint64_t seed, bool shown) {
  Played played;
  // Each look leaves the game's sequence where it stood.
  const auto look = [&](auto&& show) {
    const formulas::RandomStreamPosition before = formulas::CurrentRandomStream();
    show();
    EXPECT_EQ(formulas::CurrentRandomStream(), before) << "look " << played.looks;
    ++played.looks;
  };
  formulas::SeedRandom(seed);
  GameSession session;
  EXPECT_EQ(session.SetUpExhibition(1, 2, Managed::None), "");
  session.WatchComputerGame(true);
  EXPECT_EQ(session.Activate(), Activation::ShowPreferences);
  EXPECT_TRUE(session.ConfirmPreferences());
  session.Activate();
  session.TogglePause();
  int ticks = 0;
  do {
    if (!shown || session.Over()) continue;
    look([] { CurrentChances(); });
    if (ticks % 20 == 0) look([] { EXPECT_EQ(InGameBoxScore().problem, ""); });
    if (ticks % 45 == 0) look([&] { EXPECT_EQ(session.SaveForResume(), ""); });
  } while (session.StepWatched() && ++ticks < 5000);
  EXPECT_TRUE(session.Over());
  session.FinishGame();
  played.box = FinishedBox();
  if (shown) {
    look([] { ActivateGameOver(); });
    look([] { EXPECT_GT(BuildGameOverReport(GameOverPage::BoxScore).lines.size(), 20u); });
    look([] { EXPECT_EQ(WriteGameOverReport(GameOverPage::PlayByPlay), ""); });
  }
  return played;
}

TEST(DisplayDraws, AGameLookedAtLeavesTheBoxOfAGameNeverShown) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  for (std::uint64_t seed : {7u, 31u}) {
    const Played plain = PlayWatched(seed, false);
    const Played looked = PlayWatched(seed, true);
    ASSERT_GT(plain.box.size(), 1000u) << seed;
    EXPECT_GT(looked.looks, 60) << seed;
    EXPECT_TRUE(looked.box == plain.box) << seed;
  }
}

}  // namespace
}  // namespace halvar::game
