// play-game as the headless exhibition: a side from another league folder,
// the park, date and time of day chosen; the other folder is only read.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "devtools/game_commands.h"
#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/side_folders.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/game_fixture.h"

namespace halvar::devtools {
namespace {

namespace fs = std::filesystem;

// Plays one game between sides from two league folders and checks that the second folder stays
// unchanged. Snapshot maps the name of each regular file directly in a folder to its contents, and
// the test compares one taken before the game with one taken after. The order matters: both
// leagues are installed, the American League is made current again, and the first snapshot is
// taken before PlayGameCommand runs.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file()) files[e.path().filename().string()] = *platform::ReadWholeFile(e.path());
  return files;
}

TEST(ExhibitionGame, ASideFromAnotherLeagueFolderPlaysAtTheChosenParkDateAndTime) {
  testing::SeasonGame season("1927", "AL");
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  // A copy, so the path is still at hand after the second install, to switch back and for the
  // final check.
  const std::string al = league::League().folders.LeagueFolder;
  ASSERT_EQ(InstallSeasonCommand({"install-season", "1927", "NL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
  const std::string nl = league::SeasonsFolderPath() + "BB1927NationalLeague\\";
  ASSERT_TRUE(league::SwitchLeague(al));
  const fs::path nlHost = platform::ResolveCase(platform::HostPath(nl));
  const auto before = Snapshot(nlHost);

  ASSERT_EQ(PlayGameCommand({"play-game", "5", "2", "--home-league", nl, "--seed", "3", "--night", "--date", "7/4",
                             "--park", "1"}),
            0);
  // Index 2 is the home side, whose club 2 comes from the National League folder.
  EXPECT_EQ(league::SideLeagueFolder()[2], nl);
  EXPECT_EQ(league::Game().ParkIndex, 1);
  EXPECT_EQ(engine::TheGame().DayNight, league::DayNight::Night);
  EXPECT_TRUE(engine::TheGame().GameOver);
  EXPECT_EQ(Snapshot(nlHost), before) << "the other league's folder is only read";
  EXPECT_EQ(league::League().folders.LeagueFolder, al);

  struct Case {
    std::vector<std::string> args;
  };
  // The date and park options worked above, so here the values are at fault: month 13, and park 0
  // where 1 was accepted.
  const Case refused[] = {
      {{"play-game", "5", "NYN", "--home-league", nl}},  // a code of the other league: by number only
      {{"play-game", "5", "77", "--home-league", nl}},   // no such club there
      {{"play-game", "5", "2", "--date", "13/1"}},
      {{"play-game", "5", "2", "--park", "0"}},
  };
  for (const Case& c : refused) EXPECT_NE(PlayGameCommand(c.args), 0) << c.args[2];
}

}  // namespace
}  // namespace halvar::devtools
