// The run's quick game followed a pitch at a time ends as the quick game
// played at once: the same seed leaves the same league files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "league/files/league_state.h"
#include "league/loader/daily_status.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/live_game.h"
#include "season/autoplay/quick_game.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

// Plays the first scheduled game of a bundled season twice, at once and step by step, and compares
// what each run leaves on disk. LeagueFiles takes the folder's regular files as a map from name to
// raw bytes, and PlayFirstGame returns that map after setting the same seed for either way of
// playing. The last test is separate and works on the shared autoplay flags alone.
std::map<std::string, std::string> LeagueFiles() {
  std::map<std::string, std::string> files;
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

std::map<std::string, std::string> PlayFirstGame(bool live, int* steps = nullptr) {
  halvar::testing::SeasonGame season("1927", "AL");
  EXPECT_TRUE(season.Installed());
  league::League().setup.GameSetup.Set(records::game_setup::ComputerGameSpeed, kInstantSpeed);
  auto& a = Autoplay();
  a.Seeded = true;
  a.Seed = 1927;
  if (live) {
    // Begin comes first, Step repeats until it returns false, and Finish closes the game before
    // the files are read.
    LiveQuickGame game;
    EXPECT_TRUE(game.Begin(1));
    int turns = 0;
    while (game.Step()) ++turns;
    if (steps) *steps = turns;
    EXPECT_TRUE(game.Finish());
  } else {
    EXPECT_TRUE(QuickautoLOADandPLAY(1));
  }
  // The map is filled before the local season is destroyed, so the files are read while it still
  // exists.
  return LeagueFiles();
}

TEST(LiveQuickGame, EndsAsTheQuickGamePlayedAtOnce) {
  const auto quick = PlayFirstGame(false);
  int steps = 0;
  const auto live = PlayFirstGame(true, &steps);
  // Guards against a Step that plays the whole game in one call, which would still leave equal
  // files.
  EXPECT_GT(steps, 40);
  // Equal sizes, with each quick name found in the live map, mean that neither run left an extra
  // file.
  ASSERT_EQ(quick.size(), live.size());
  for (const auto& [name, bytes] : quick) {
    ASSERT_TRUE(live.count(name)) << name;
    EXPECT_TRUE(live.at(name) == bytes) << name;
  }
}

TEST(LiveQuickGame, PausesOnTheHoldAndNotOnFinishOrExit) {
  auto& a = Autoplay();
  a.NowPlayingHold = 1;
  a.FinishRequested = a.ExitRequested = 0;
  EXPECT_TRUE(LivePauseDue());
  a.FinishRequested = 1;
  EXPECT_FALSE(LivePauseDue());
  a.FinishRequested = 0;
  a.ExitRequested = 1;
  EXPECT_FALSE(LivePauseDue());
  a.ExitRequested = 0;
  a.NowPlayingHold = 0;
  EXPECT_FALSE(LivePauseDue());
}

}  // namespace
}  // namespace halvar::season
