// The crowd ambience, the between-play cheer and the walk-up music's end.
#include "game/crowd_sound.h"
#include "game/sound/game_sounds.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "engine/manager/substitution.h"
#include "formulas/random.h"
#include "game/ingame_state.h"
#include "game/screen_reads.h"
#include "game/sound/announcements.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/display_random.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "support/fresh_state.h"

namespace halvar::game {
namespace {

namespace gs = records::game_setup;
// Both helpers return references into global state, so the captureless stage functions in the case
// tables below can change the game without being handed anything.
engine::GameState& G() { return engine::TheGame(); }
records::GameSetupRecord& SetupRecord() { return league::League().setup.GameSetup; }

// Players that remember what they were told.
struct FakeSounds : GameSounds {
  // Each array is indexed by player number, 0 to 10, with no bounds check, so a larger number
  // would write past the end.
  std::array<bool, 11> playing{};
  std::array<double, 11> left{};
  std::array<std::string, 11> file{};
  std::array<int, 11> volume{};
  std::array<int, 11> paused{};
  bool Playing(int p) override { return playing[static_cast<std::size_t>(p)]; }
  double SecondsLeft(int p) override { return left[static_cast<std::size_t>(p)]; }
  // Playing an empty file name is how this fake records a stop: it is the one call that clears the
  // playing flag, and the tests expecting a stopped player depend on that.
  void Play(int p, const std::string& f) override {
    file[static_cast<std::size_t>(p)] = f;
    playing[static_cast<std::size_t>(p)] = !f.empty();
  }
  void SetVolume(int p, int v) override { volume[static_cast<std::size_t>(p)] = v; }
  // Pausing only counts the calls; the playing flag stays as it was, so a paused player still
  // reports itself as playing.
  void Pause(int p) override { ++paused[static_cast<std::size_t>(p)]; }
  std::vector<std::string> spoken;
  void Speak(const std::string& text) override { spoken.push_back(text); }
};

// A game under way in the third inning with the crowd at 60 and sound on.
void Stage() {
  // The reset has to come first, because tests with case tables call Stage again for each case and
  // must not inherit the last case's changes.
  platform::ResetAllState();
  auto& g = G();
  g.GameUnderway = true;
  g.Inning = 3;
  g.BattingSide = 2;
  g.FieldingSide = 1;
  league::Game().GameInProgress = true;
  SetupRecord().Set(gs::Volume2, std::int16_t{60});
  SetupRecord().Set(gs::SoundEffectsOn, std::uint8_t{1});
  league::League().folders.SoundsFolder = "S\\";
  auto& names = league::League().names.CrowdSoundNames;
  // Numbered names let an expected file name show which table entry was picked.
  for (int k = 0; k < 14; ++k) names[static_cast<std::size_t>(k)] = "crowd" + std::to_string(k);
}

class CrowdSoundTest : public halvar::testing::FreshStateTest {
 protected:
  CrowdSoundTest() { Stage(); }
  FakeSounds sounds;
};

TEST_F(CrowdSoundTest, TheNarratorsPlaySynopsisAloneLowersTheCrowdToAFifth) {
  EXPECT_DOUBLE_EQ(CrowdVolumeFactor(), 1);
  SetupRecord().Set(gs::UseNarrator, std::int16_t{1});
  EXPECT_DOUBLE_EQ(CrowdVolumeFactor(), 1);
  // The factor drops only when both settings are on; the check before this one shows that the
  // narrator alone leaves it at 1.
  SetupRecord().Set(gs::NarratorPlaySynopsis, std::int16_t{1});
  EXPECT_DOUBLE_EQ(CrowdVolumeFactor(), 0.2);
}

// Four seconds left: the other player starts a quiet crowd file at 2/6 while
// the current drops to 4/5; at the end the other one takes over at full.
TEST_F(CrowdSoundTest, TheTwoPlayersTakeTurnsAtTheEndOfEachFile) {
  sounds.playing[0] = true;
  sounds.left[0] = 10;
  AmbienceTick(sounds);
  EXPECT_EQ(sounds.volume[0], 60);

  sounds.left[0] = 4;
  // The queued 3 selects entry 2 of the names, hence crowd2 below.
  platform::QueueDisplayDraws({3});
  const auto stream = formulas::CurrentRandomStream();
  AmbienceTick(sounds);
  EXPECT_EQ(sounds.file[1], "S\\crowd2.mp3");
  // Both levels come from the crowd volume of 60: 60 * 4/5 = 48 for the file running out and 60 *
  // 2/6 = 20 for the one starting.
  EXPECT_EQ(sounds.volume[0], 48);
  EXPECT_EQ(sounds.volume[1], 20);
  EXPECT_EQ(formulas::CurrentRandomStream(), stream);  // the display's draw, not the game's

  // The fake has no clock, so the end of a file is staged by hand. This tick makes player 1 the
  // current one, and the next, with 30 seconds left, is checked for the full 60.
  sounds.playing[0] = false;  // the file ended
  AmbienceTick(sounds);
  EXPECT_EQ(InGame().AmbienceCurrent, 1);
  sounds.left[1] = 30;
  AmbienceTick(sounds);
  EXPECT_EQ(sounds.volume[1], 60);
}

TEST_F(CrowdSoundTest, TheAmbienceKeepsStillWithoutVolumeBeforeThePitchersOrOnceOver) {
  const struct {
    const char* what;
    void (*stage)();
    bool keepsTicking;
  } cases[] = {
      {"no crowd volume", [] { SetupRecord().Set(gs::Volume2, std::int16_t{0}); }, true},
      {"the first inning before both pitchers", [] { G().Inning = 1; }, true},
      {"the game over", [] { G().GameOver = true; }, false},
  };
  // Every case gets a fresh stage and fresh players, so an empty file name proves that this very
  // tick started nothing. The return value tells whether ticking goes on, and only the finished
  // game ends it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Stage();
    c.stage();
    FakeSounds fresh;
    EXPECT_EQ(AmbienceTick(fresh), c.keepsTicking);
    EXPECT_EQ(fresh.file[0], "");
    EXPECT_EQ(fresh.file[1], "");
  }
}

TEST_F(CrowdSoundTest, SoundOffMutesAndPausesBothCrowdPlayers) {
  SetupRecord().Set(gs::SoundEffectsOn, std::uint8_t{0});
  // Starting from 50 makes the zeros below meaningful, since untouched players would read 0
  // anyway.
  sounds.volume = {50, 50};
  AmbienceTick(sounds);
  EXPECT_EQ(sounds.volume[0], 0);
  EXPECT_EQ(sounds.volume[1], 0);
  EXPECT_EQ(sounds.paused[0], 1);
}

TEST_F(CrowdSoundTest, AHomeRallyGetsACheerUnlessAnotherSoundPlays) {
  auto& g = G();
  // Index 0 is unused; players 3, 4 and 5 stand on first, second and third.
  g.RunnerOnBase = {0, 3, 4, 5};
  // The five draws of the reasons, the name, then the effect level's uniform draw.
  platform::QueueDisplayDraws({2, 1, 2, 2, 2, 1, 500001});
  BetweenPlayCrowd(sounds);
  EXPECT_EQ(sounds.file[kCheerPlayer], "S\\crowd4.mp3");
  EXPECT_EQ(sounds.volume[kCheerPlayer], 60);
  // The last queued draw, 500001, gives a uniform value of 0.5, so the level is 0.4 + 0.15 = 0.55.
  EXPECT_DOUBLE_EQ(sound::Sounds().EffectLevelFactor, 0.4 + 0.3 * 0.5);

  FakeSounds busy;
  // One other player marked as playing is enough to hold the cheer back, with the bases still
  // loaded.
  busy.playing[5] = true;
  BetweenPlayCrowd(busy);
  EXPECT_EQ(busy.file[kCheerPlayer], "");

  g.BattingSide = 1;
  BetweenPlayCrowd(sounds);
  // The count is exactly one on the same players as the first call, so the cheering step itself
  // must not have paused player 2.
  EXPECT_EQ(sounds.paused[2], 1);
}

TEST_F(CrowdSoundTest, WithoutCrowdVolumeTheCrowdPlayersAreStoppedEachStep) {
  SetupRecord().Set(gs::Volume2, std::int16_t{0});
  sounds.Play(0, "x");
  sounds.Play(3, "y");
  BetweenPlayCrowd(sounds);
  EXPECT_FALSE(sounds.playing[0]);
  EXPECT_FALSE(sounds.playing[3]);
}

// The limit is strict: "12345" has exactly five characters and stays silent. GAME-NOT-STARTED is
// sixteen long and is still expected to be silent.
TEST_F(CrowdSoundTest, TheNarratorSpeaksAPlayLongerThanFiveCharacters) {
  G().BattingSide = 1;
  SetupRecord().Set(gs::UseNarrator, std::int16_t{1});
  SetupRecord().Set(gs::NarratorPlaySynopsis, std::int16_t{1});
  const struct {
    const char* text;
    bool spoken;
  } cases[] = {{"Out.", false}, {"12345", false}, {"Ruth homers.", true}, {"GAME-NOT-STARTED", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    FakeSounds voice;
    G().PlayDescription = c.text;
    EXPECT_EQ(BetweenPlaySounds(voice), c.spoken);
    EXPECT_EQ(voice.spoken.size(), c.spoken ? 1u : 0u);
    EXPECT_EQ(G().PlayDescription, c.text);
  }
  // A second step before the next play does not say the same play again,
  // nor does one after a pinch hitter logs his entry between plays; the
  // display's copy is blank meanwhile, the game's text untouched.
  G().PlayDescription = "Gehrig doubles.";
  // This call marks the play as new to the narrator; the silent steps that follow depend on it not
  // being called again in between.
  sound::PlayResolved();
  EXPECT_EQ(PlayDescription(), "Gehrig doubles.");
  // Separate players per step keep each spoken list down to what that step said.
  FakeSounds first, again, afterPinchHitter, next;
  EXPECT_TRUE(BetweenPlaySounds(first));
  EXPECT_EQ(PlayDescription(), "");
  EXPECT_FALSE(BetweenPlaySounds(again));
  EXPECT_TRUE(again.spoken.empty());
  const int logged = G().PlayLogCount;
  ASSERT_TRUE(engine::PutPlayerInGame({.side = 1, .player = 20, .position = 11, .slot = 3,
                                       .kind = engine::EntryKind::PinchHitter, .replaced = 0}));
  // Without a real log entry here, the silence checked next would prove nothing about
  // substitutions.
  ASSERT_EQ(G().PlayLogCount, logged + 1) << "the pinch hitter's entry in the log";
  EXPECT_FALSE(BetweenPlaySounds(afterPinchHitter));
  EXPECT_TRUE(afterPinchHitter.spoken.empty());
  EXPECT_EQ(G().PlayDescription, "Gehrig doubles.");
  // The text is the same as before, yet it is spoken again: what counts is that a play was
  // resolved, not that the words changed.
  sound::PlayResolved();
  EXPECT_TRUE(BetweenPlaySounds(next));
}

TEST_F(CrowdSoundTest, TheWalkUpTuneStopsOnItsThirdTick) {
  SetupRecord().Set(gs::WalkUpMusicChoice, std::int16_t{3});
  sounds.Play(kPlateMusicPlayer, "tune");
  // The ticks are counted from this call, so it comes before the first of them; the tune must
  // survive two and end on the third.
  PlateMusicStarted();
  PlateMusicTick(sounds);
  PlateMusicTick(sounds);
  EXPECT_TRUE(sounds.playing[kPlateMusicPlayer]);
  PlateMusicTick(sounds);
  EXPECT_FALSE(sounds.playing[kPlateMusicPlayer]);
}

}  // namespace
}  // namespace halvar::game
