// The walk-up music, the boo and the plate-music window's files.
#include "game/sound/plate_music.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::game::sound {
namespace {

namespace gs = records::game_setup;
namespace pr = records::player;
// Returns a reference to the one shared game state, so whatever a test sets here is what the code
// under test reads.
engine::GameState& G() { return engine::TheGame(); }

struct FakePlayers : GameSounds {
  // Indexed by player number, 0 to 10, with no bounds check. Only the latest file and volume of
  // each player are kept, so a second Play hides the first.
  std::array<std::string, 11> file{};
  std::array<int, 11> volume{};
  void Play(int p, const std::string& f) override { file[static_cast<std::size_t>(p)] = f; }
  void SetVolume(int p, int v) override { volume[static_cast<std::size_t>(p)] = v; }
  void EnablePlateTimer() override { ++timerEnabled; }
  int timerEnabled = 0;
};

class PlateMusicTest : public halvar::testing::FreshStateTest {
 protected:
  PlateMusicTest() {
    // Must come before the settings below, which it would otherwise wipe out.
    platform::ResetAllState();
    // The process id keeps test processes running side by side out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("halvar-plate-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    league::League().folders.SoundsFolder = dir_.string() + "/";
    auto& setup = league::League().setup.GameSetup;
    setup.Set(gs::SoundEffectsOn, std::uint8_t{1});
    setup.Set(gs::WalkUpMusicChoice, std::int16_t{5});
    setup.Set(gs::Volume4, std::uint8_t{40});
    auto& g = G();
    g.ManagerKind[1] = league::ManagerKind::Computer;
    g.ManagerKind[2] = league::ManagerKind::Human;
    // The batter is found in steps: side 2 is at slot 1, the order has player 4 there, so the
    // record filled in below is GamePlayers[2][4].
    g.BattingSide = 2;
    g.BattingSlot[2] = 1;
    g.BattingOrder[2][1] = 4;
    auto& p = league::TeamLoader().GamePlayers[2][4];
    // The trailing blanks and the slash are deliberate: the file name must come out as
    // Plate_LeeHay_Ann.mp3.
    p.Set(pr::FirstName, "Ann ");
    p.Set(pr::LastName, "Lee/Hay ");
  }
  ~PlateMusicTest() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
  FakePlayers players;
};

TEST_F(PlateMusicTest, FileNamesAreTrimmedAndKeptInTheSoundsFolder) {
  EXPECT_EQ(PlateMusicFileName("Lee/Hay ", " Ann"), "Plate_LeeHay_Ann.mp3");
  // Backslash and colon are dropped like the slash, while dots stay. With no separator left, the
  // leading dots cannot lead out of the folder.
  EXPECT_EQ(PlateMusicFileName("..\\x:y", "Z"), "Plate_..xy_Z.mp3");
}

// The screen's plate timer is enabled by the music itself, not before.
TEST_F(PlateMusicTest, AHomeBatterGetsHisTuneOnceAtTheFirstPitchAtFullVolume) {
  EXPECT_TRUE(PlayPlateMusic(players));
  EXPECT_EQ(players.timerEnabled, 1);
  // Searched for rather than compared, since the player gets the name with its folder. No such
  // file exists in this test; the name is handed over all the same.
  EXPECT_NE(players.file[kPlateMusicPlayer].find("Plate_LeeHay_Ann.mp3"), std::string::npos);
  // Not the 40 set as Volume4, which is used for the boo.
  EXPECT_EQ(players.volume[kPlateMusicPlayer], 100);
  players.file[kPlateMusicPlayer].clear();
  EXPECT_FALSE(PlayPlateMusic(players));  // a second 0-0 call in the same turn
  // A new column would allow a new tune, so it is the strike that refuses this call.
  G().ScorecardColumn[2] = 1;
  G().Strikes = 1;
  EXPECT_FALSE(PlayPlateMusic(players));
  G().Strikes = 0;
  // The count is 0-0 again and the column differs from the earlier ones, yet at column 20 no tune
  // is played.
  G().ScorecardColumn[2] = 20;
  EXPECT_FALSE(PlayPlateMusic(players));
  EXPECT_EQ(players.timerEnabled, 1);
}

TEST_F(PlateMusicTest, NoHumanSideOrNoSecondsSilenceMusicAndBoos) {
  G().ManagerKind[2] = league::ManagerKind::Computer;
  EXPECT_FALSE(PlayPlateMusic(players));
  // The human manager is put back so that only the choice of 0 can be the reason for the next
  // refusal.
  G().ManagerKind[2] = league::ManagerKind::Human;
  league::League().setup.GameSetup.Set(gs::WalkUpMusicChoice, std::int16_t{0});
  EXPECT_FALSE(PlayPlateMusic(players));
}

TEST_F(PlateMusicTest, AMarkedVisitorIsBooedAfterEveryPlayWithTheBooFile) {
  auto& g = G();
  g.BattingSide = 1;
  // The boo goes by CurrentBatter, so the record to mark is GamePlayers[1][2]; batting slot and
  // order are not set for this side.
  g.CurrentBatter = 2;
  auto& v = league::TeamLoader().GamePlayers[1][2];
  EXPECT_FALSE(PlayPlateMusic(players));
  EXPECT_EQ(players.timerEnabled, 0);
  v.Set(pr::BooOnTheRoad, std::uint8_t{1});
  // Two balls would rule out a tune, but the boo does not depend on a 0-0 count.
  g.Balls = 2;
  EXPECT_TRUE(PlayPlateMusic(players));
  EXPECT_EQ(players.timerEnabled, 1);
  EXPECT_NE(players.file[kPlateMusicPlayer].find("QVW Boo 1.mp3"), std::string::npos);
  EXPECT_EQ(players.volume[kPlateMusicPlayer], 40);
  // Nothing has changed since the last call, and it still plays: the once-a-turn rule holds for
  // the tune only.
  EXPECT_TRUE(PlayPlateMusic(players));
}

TEST_F(PlateMusicTest, AFileSpelledInAnotherCaseIsHis) {
  // Where the file system tells letter case apart, opening the usual spelling would miss this
  // file, so the lookup has to compare names without regard to case.
  std::ofstream(dir_ / "PLATE_LEE_ANN.MP3") << "tune";
  EXPECT_EQ(FindPlateMusic("Lee", "Ann").filename(), "PLATE_LEE_ANN.MP3");
  // With no match the result is the name the file would have, not an empty path.
  EXPECT_EQ(FindPlateMusic("Lee", "Bo").filename(), "Plate_Lee_Bo.mp3");
}

TEST_F(PlateMusicTest, AssignCopiesAndDeleteEmptiesOnlyThatFile) {
  const auto source = dir_ / "tune.mp3";
  std::ofstream(source) << "tune";
  std::ofstream(dir_ / "Other.mp3") << "x";
  // An empty source path is refused, unlike a path to a file that does not exist, which reports ok
  // and leaves no file behind.
  EXPECT_FALSE(AssignPlateMusic({}, "Lee", "Ann").ok);
  EXPECT_TRUE(AssignPlateMusic(dir_ / "none.mp3", "Lee", "Ann").ok);  // a failing copy is passed over
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Plate_Lee_Ann.mp3"));
  ASSERT_TRUE(AssignPlateMusic(source, "Lee", "Ann").ok);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Plate_Lee_Ann.mp3"));
  EXPECT_TRUE(DeletePlateMusic("Lee", "Ann").ok);
  // Deleting cuts the file to zero bytes and keeps its name in the folder, so existence alone does
  // not mean that there is a tune.
  EXPECT_EQ(std::filesystem::file_size(dir_ / "Plate_Lee_Ann.mp3"), 0u);
  EXPECT_EQ(std::filesystem::file_size(dir_ / "Other.mp3"), 1u);
  // Still the four bytes of "tune": assigning copies the source and does not move it.
  EXPECT_EQ(std::filesystem::file_size(source), 4u);
  EXPECT_TRUE(DeletePlateMusic("Lee", "Bo").ok);  // none there: an empty one is made
  EXPECT_EQ(std::filesystem::file_size(dir_ / "Plate_Lee_Bo.mp3"), 0u);
}

TEST_F(PlateMusicTest, TheBooMarkStartsUnsetOnOldRecords) {
  records::PlayerRecord p{};
  // BooMark is still 0 in this blank record, which marks it as not yet set up. The first call
  // therefore clears this flag and sets the mark to 99; the second finds 99 and leaves the flag
  // alone.
  p.Set(pr::BooOnTheRoad, std::uint8_t{1});
  InitBooMark(p);
  EXPECT_EQ(p.Get(pr::BooMark), 99);
  EXPECT_EQ(p.Get(pr::BooOnTheRoad), 0);
  p.Set(pr::BooOnTheRoad, std::uint8_t{1});
  InitBooMark(p);
  EXPECT_EQ(p.Get(pr::BooOnTheRoad), 1);
}

}  // namespace
}  // namespace halvar::game::sound
