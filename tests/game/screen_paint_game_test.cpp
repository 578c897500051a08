// Painting never changes the game: a seeded game painted after every step,
// chances and all, leaves the box of the same game never painted.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "game/game_session.h"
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
  int paints = 0;
  int chanceRows = 0;
};

Played PlayWatched(std::uint64_t seed, bool paint) {
  Played played;
  formulas::SeedRandom(seed);
  GameSession session;
  EXPECT_EQ(session.SetUpExhibition(1, 2, Managed::None), "");
  session.WatchComputerGame(true);
  EXPECT_EQ(session.Activate(), Activation::ShowPreferences);
  EXPECT_TRUE(session.ConfirmPreferences());
  session.Activate();
  session.TogglePause();
  PaintMemory memory;
  const Rect park{3000, 0, 9000, 6750};
  int ticks = 0;
  do {
    if (paint) {
      const PaintedScreen screen = PaintGameScreen(memory, park);
      played.paints += screen.painted ? 1 : 0;
      if (!session.Over()) {
        const ChanceGridText chances = ChanceGridTexts(CurrentChances(), false, 0, 0);
        played.chanceRows += chances.ok && !chances.value[0].empty() ? 1 : 0;
      }
    }
  } while (session.StepWatched() && ++ticks < 5000);
  EXPECT_TRUE(session.Over());
  session.FinishGame();
  played.box = FinishedBox();
  return played;
}

TEST(PaintedGame, LeavesTheBoxOfAGameNeverPainted) {
  for (const char* year : {"1927", "2019"}) {
    halvar::testing::SeasonGame season(year, "AL");
    ASSERT_TRUE(season.Installed()) << year;
    const Played plain = PlayWatched(77, false);
    const Played painted = PlayWatched(77, true);
    ASSERT_GT(plain.box.size(), 1000u) << year;
    EXPECT_GT(painted.paints, 30) << year;
    EXPECT_GT(painted.chanceRows, 30) << year;
    EXPECT_EQ(painted.box, plain.box) << year;
  }
}

}  // namespace
}  // namespace halvar::game
