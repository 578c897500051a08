// The first start's copy of the made sounds.
#include "game/sound/sound_install.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "league/files/league_state.h"
#include "support/fresh_state.h"

namespace halvar::game::sound {
namespace {

using SoundInstallTest = halvar::testing::FreshStateTest;

std::string Read(const std::filesystem::path& p) {
  // A file that cannot be opened gives an empty string and no error, so a missing file fails the
  // comparison with its expected content.
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(SoundInstallTest, MissingSoundsAreCopiedAndTheUsersOwnKept) {
  const auto dir = std::filesystem::temp_directory_path() / ("halvar-install-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "made");
  std::filesystem::create_directories(dir / "Sounds");
  // Three candidates with one copy expected: the cheer is already there in another letter case,
  // the "Ohh" is missing, and the text file is not a sound.
  std::ofstream(dir / "made" / "QVT Cheer 1.mp3") << "made";
  std::ofstream(dir / "made" / "QVT Ohh 1.mp3") << "made";
  std::ofstream(dir / "made" / "notes.txt") << "x";
  std::ofstream(dir / "Sounds" / "qvt cheer 1.MP3") << "mine";
  league::League().folders.SoundsFolder = (dir / "Sounds").string() + "/";
  EXPECT_EQ(InstallGameSounds(dir / "made"), 1);
  EXPECT_EQ(Read(dir / "Sounds" / "QVT Ohh 1.mp3"), "made");
  EXPECT_EQ(Read(dir / "Sounds" / "qvt cheer 1.MP3"), "mine");
  EXPECT_FALSE(std::filesystem::exists(dir / "Sounds" / "notes.txt"));
  // Nothing is missing any more, so a second run copies nothing. A source folder that does not
  // exist also counts as 0 and does not throw.
  EXPECT_EQ(InstallGameSounds(dir / "made"), 0);
  EXPECT_EQ(InstallGameSounds(dir / "none"), 0);
  // The checks above are EXPECT and not ASSERT, so a failed one still lets the test reach this
  // clean-up.
  std::filesystem::remove_all(dir);
}

// Install > "Reinstall Sound Files" without a sound package: the made sounds
// go in again over the files of their names; sounds of other names stay.
TEST_F(SoundInstallTest, AReinstallWritesTheMadeSoundsOverTheirNamesakes) {
  const auto dir = std::filesystem::temp_directory_path() / ("halvar-reinstall-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "made");
  std::filesystem::create_directories(dir / "Sounds");
  std::ofstream(dir / "made" / "QVT Cheer 1.mp3") << "made";
  std::ofstream(dir / "Sounds" / "qvt cheer 1.MP3") << "mine";
  std::ofstream(dir / "Sounds" / "My Organ.mp3") << "organ";
  league::League().folders.SoundsFolder = (dir / "Sounds").string() + "/";
  // Must run before the first InstallGameSounds, which is what tells the reinstall where the made
  // sounds are.
  EXPECT_EQ(ReinstallGameSounds(), 0) << "no made sounds where the start-up last found them";
  // Copies nothing, as the cheer exists under another spelling, but the folder is remembered for
  // the reinstall below.
  EXPECT_EQ(InstallGameSounds(dir / "made"), 0);
  EXPECT_EQ(Read(dir / "Sounds" / "qvt cheer 1.MP3"), "mine");
  EXPECT_EQ(ReinstallGameSounds(), 1);
  // The new content goes into the file under the spelling it already had.
  EXPECT_EQ(Read(dir / "Sounds" / "qvt cheer 1.MP3"), "made");
  // A second file differing only in case would leave two cheers side by side. The check needs a
  // file system that tells letter case apart.
  EXPECT_FALSE(std::filesystem::exists(dir / "Sounds" / "QVT Cheer 1.mp3"));
  EXPECT_EQ(Read(dir / "Sounds" / "My Organ.mp3"), "organ");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace halvar::game::sound
