// The "Play-By-Play Bias" preference as the game preferences window stores
// it: the announcer's lines that favour a side come with it, and only for
// the favoured side.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "season/setup/off_schedule_game.h"
#include "season/setup/preferences.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

// How the lines begin that the announcer says only for the side he favours.
constexpr std::array<std::string_view, 7> kFavouredLines{"that a boy ",           "Home Run for ",
                                                        "it's a beauty",         "we need some runs!",
                                                        "let's score some runs!", "let's get the bats",
                                                        "let's get some runs!"};

int gFavoured = 0;

void CountFavouredLines() {
  const auto& g = engine::TheGame();
  for (int n = 1; n <= g.PlayLineCount; ++n) {
    const std::string_view text = g.PlayLines[static_cast<std::size_t>(n)].Text;
    for (std::string_view line : kFavouredLines)
      if (text.starts_with(line)) ++gFavoured;
  }
}

int FavouredLinesInGames(int bias) {
  const int index = PreferenceIndex("ResultBias");
  EXPECT_GE(index, 0);
  if (index < 0) return 0;
  const GamePreference* row = &GamePreferences()[static_cast<std::size_t>(index)];
  // The option clicked as the window's "Play-By-Play Bias" frame stores it.
  StoreClickedPreference(league::League().setup.GameSetup, *row, bias);
  gFavoured = 0;
  for (int seed = 2; seed <= 7; ++seed) {
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    EXPECT_TRUE(SetUpOffScheduleGame({.visitor = 5, .home = 1}).Ok());
    EXPECT_GT(engine::PlayHeadlessGame(5000, &CountFavouredLines), 0) << "seed " << seed;
  }
  return gFavoured;
}

TEST(PlayByPlayBiasTest, TheFavouredSidesLinesComeWithThePreference) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  EXPECT_EQ(FavouredLinesInGames(0), 0) << "\"None\" favours nobody";
  EXPECT_GT(FavouredLinesInGames(1), 0) << "\"Home Team\" favours the home side";
  // Two computer managers: "Human Team Vs Comp" has no side to favour.
  EXPECT_EQ(FavouredLinesInGames(2), 0);
}

}  // namespace
}  // namespace halvar::season
