// The sounds of a shown line, the crowd's answer to an out and the ambience.
#include "game/sound/game_sounds.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "formulas/random.h"
#include "game/animation/play_reads.h"
#include "game/sound/announcements.h"
#include "game/sound/between_plays.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/display_random.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "support/fresh_state.h"

namespace halvar::game::sound {
namespace {

namespace gs = records::game_setup;
engine::GameState& G() { return engine::TheGame(); }
records::GameSetupRecord& SetupRecord() { return league::League().setup.GameSetup; }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Players with a status each and the volume they were last given.
struct FakePlayers : GameSounds {
  // One element for each player number from 0 to 10, so the numbers index the three arrays
  // directly.
  std::array<std::string, 11> status{};
  std::array<std::string, 11> file{};
  std::array<int, 11> volume{};
  bool Playing(int p) override { return status[Z(p)] == "Playing"; }
  std::string Status(int p) override { return status[Z(p)]; }
  // Playing an empty file name stops the player. A real name leaves it at "Opening", not yet
  // "Playing", which is the stage some of the rules for a free player look at.
  void Play(int p, const std::string& f) override {
    file[Z(p)] = f;
    status[Z(p)] = f.empty() ? "Stopped" : "Opening";
  }
  void SetVolume(int p, int v) override { volume[Z(p)] = v; }
  int Volume(int p) override { return volume[Z(p)]; }
  // The waits for a player to open its file, in their order; each ends with it playing.
  void WaitWhileOpening(int p) override {
    waited.push_back(p);
    // Only an opening player moves on to playing; a wait on a stopped one changes nothing but is
    // still noted in the list.
    if (status[Z(p)] == "Opening") status[Z(p)] = "Playing";
  }
  std::vector<int> waited;
};

class GameSoundsTest : public halvar::testing::FreshStateTest {
 protected:
  GameSoundsTest() {
    platform::ResetAllState();
    SetupRecord().Set(gs::SoundEffectsOn, std::uint8_t{1});
    SetupRecord().Set(gs::Volume0, std::int16_t{80});  // game action
    SetupRecord().Set(gs::Volume1, std::int16_t{50});  // crowd reactions
    SetupRecord().Set(gs::Volume2, std::int16_t{40});  // ambience
    SetupRecord().Set(gs::Volume3, std::int16_t{70});  // umpire
    // The folder is put straight in front of the file name, so it carries its own separator: "S\"
    // and "Umpire Safe 5" become "S\Umpire Safe 5.mp3".
    league::League().folders.SoundsFolder = "S\\";
    G().PlayLineCount = 3;
  }
  FakePlayers players;
};

TEST_F(GameSoundsTest, CodesChooseTheirNamesWithTheDrawsInTheTablesOrder) {
  // Each draw is held to the range asked for, and an empty queue gives 1, so a test lists only the
  // draws it cares about.
  const auto draws = [](std::deque<int> queue) {
    return [queue](int n) mutable {
      const int d = queue.empty() ? 1 : queue.front();
      if (!queue.empty()) queue.pop_front();
      return std::min(d, n);
    };
  };
  EXPECT_EQ(EffectSoundName(1, false, false, draws({4})), "QVT Baseball Hit 4");
  EXPECT_EQ(EffectSoundName(2, false, false, draws({3})), "QVT Baseball Hard Hit 3");
  EXPECT_EQ(EffectSoundName(3, false, false, draws({2})), "");
  EXPECT_EQ(EffectSoundName(3, true, false, draws({2})), "QVT Baseball Catch 2");
  EXPECT_EQ(EffectSoundName(4, false, false, draws({})), "QVT Baseball Bunt");
  EXPECT_EQ(EffectSoundName(129, false, false, draws({2})), "QVT Baseball Wall");
  // For code 129 a draw of 1 is the hit batter's sound and 2 the wall. The name therefore depends
  // on the draw, and the wall tests further down queue a 2.
  EXPECT_EQ(EffectSoundName(129, false, false, draws({1})), "QVT Baseball HBP");
  EXPECT_EQ(EffectSoundName(129, false, true, draws({2})), "");
  EXPECT_EQ(EffectSoundName(7, false, false, draws({})), "");

  EXPECT_EQ(UmpireSoundName(10, false, draws({2, 3})), "Umpire Ball Four 2");
  // The first draw picks the call's own variant and the second decides whether another phrase
  // replaces it. With 2 and 3 the result stays "Ball Four 2"; with 2, 1, 3 the 1 switches to "Take
  // Base" and the third draw gives its number.
  EXPECT_EQ(UmpireSoundName(10, false, draws({2, 1, 3})), "Umpire Take Base 3");
  EXPECT_EQ(UmpireSoundName(30, false, draws({5, 1, 4})), "Umpire Strike 3 You're Out 4");
  // With the flag set the other phrase is not used, so the first draw stands: 5, where the same
  // draws without it gave "You're Out 4".
  EXPECT_EQ(UmpireSoundName(30, true, draws({5, 1, 4})), "Umpire Strike Three 5");
  EXPECT_EQ(UmpireSoundName(80, false, draws({})), "Umpire Infield Fly 1");
  EXPECT_EQ(UmpireSoundName(200, false, draws({4})), "Umpire Play Ball 4");
  EXPECT_EQ(UmpireSoundName(15, false, draws({})), "");
}

TEST_F(GameSoundsTest, CheersTakeAFreePlayerAndGroansGiveWayToALongSound) {
  std::array<std::string, 11> st{};
  // Holds the array by reference, so each status changed below is seen at the next call without
  // building the function again.
  const StatusOf status = [&](int p) { return st[Z(p)]; };
  const auto one = [](int) { return 1; };
  EXPECT_EQ(CrowdSoundName(60, false, status, one).player, 3);
  st[3] = "Opening";
  EXPECT_EQ(CrowdSoundName(60, false, status, one).player, 6);
  EXPECT_EQ(CrowdSoundName(61, false, status, one).player, 3);  // rule B counts only "Playing"
  st[6] = "Connecting";
  EXPECT_EQ(CrowdSoundName(60, false, status, one).player, 3);  // neither free: 3 restarts
  st = {};
  st[6] = "Playing";
  EXPECT_EQ(CrowdSoundName(67, false, status, one).player, 3);
  EXPECT_EQ(CrowdSoundName(67, false, status, one).name, "QVT Fireworks");
  st[7] = "Playing";
  // The long player 7 is busy, so the groan gives way and gets an empty name. The flag in the next
  // check lets it through all the same.
  EXPECT_EQ(CrowdSoundName(70, false, status, one).name, "");
  EXPECT_EQ(CrowdSoundName(70, true, status, one).name, "QVT Ohh 1");
  EXPECT_EQ(CrowdSoundName(63, false, status, one).name, "");
  EXPECT_EQ(CrowdSoundName(140, false, status, one).name, "Take Me Out To The Ballgame 3");
}

TEST_F(GameSoundsTest, TheLevelPlayedFromTheLinesLevel) {
  std::deque<double> u;
  const auto uniform = [&] {
    const double v = u.front();
    u.pop_front();
    return v;
  };
  u = {0.5, 0.0};
  EXPECT_DOUBLE_EQ(PlayedCrowdLevel(0.5, false, uniform), 0.56);
  u = {0.25};
  // A quiet level is returned as it is, and the untouched queue proves that no random number was
  // taken. Taking one would shift every later draw.
  EXPECT_DOUBLE_EQ(PlayedCrowdLevel(0.1, false, uniform), 0.1);  // at most 0.15: unchanged, no draw
  EXPECT_EQ(u.size(), 1u);
  u = {0.5};
  EXPECT_DOUBLE_EQ(PlayedCrowdLevel(1.0, false, uniform), 0.95);
  u = {0.0};
  // Level 0 does not mean silence: it is played as a full level.
  EXPECT_DOUBLE_EQ(PlayedCrowdLevel(0.0, false, uniform), 1.0);
  u = {0.9};
  EXPECT_DOUBLE_EQ(PlayedCrowdLevel(1.0, true, uniform), 1.0);
}

TEST_F(GameSoundsTest, ALineSoundsItsEffectCallAndCrowdOnThreePlayersFromTheDisplaysSource) {
  auto& g = G();
  g.LineHitSound[2] = 1;
  g.LineUmpireSound[2] = 40;
  g.LineCrowdSound[2] = 60;
  // At 0.1 the level is low enough to stay unvaried, so the crowd's volume can be checked as an
  // exact number.
  g.LineCrowdLevel[2] = 0.1;
  // Remembers the state of the game's own random stream. The sounds must draw from the display's
  // source, or merely hearing a play would change the results that follow.
  const auto stream = formulas::CurrentRandomStream();
  // The draws are used in the order effect, call, crowd: Hit 2, Safe 5 and Cheer 7.
  platform::QueueDisplayDraws({2, 5, 7});
  PlaySoundEffects(players, 2, 2);
  EXPECT_EQ(formulas::CurrentRandomStream(), stream);
  EXPECT_EQ(players.file[8], "S\\QVT Baseball Hit 2.mp3");
  EXPECT_EQ(players.volume[8], 80);
  EXPECT_EQ(players.file[9], "S\\Umpire Safe 5.mp3");
  EXPECT_EQ(players.volume[9], 70);
  EXPECT_EQ(players.file[3], "S\\QVT Cheer 7.mp3");
  EXPECT_EQ(players.volume[3], 4);  // 50 x 0.8 x 0.1
  // Kept as the bare name, without folder or extension.
  EXPECT_EQ(Sounds().LastCheerFile, "QVT Cheer 7");
  EXPECT_EQ(Sounds().ReplayUmpireSounds[0].name, "Umpire Safe 5");
  EXPECT_EQ(Sounds().ReplayCrowdSounds[0].volume, 4);
  // The effect and the call each wait for their player to open the file.
  EXPECT_EQ(players.waited, (std::vector<int>{8, 9}));
}

// Each sound is kept with the replay frame it started with; the replay plays
// a frame's sounds again on its own players; a new play empties the tracks.
TEST_F(GameSoundsTest, TheReplayPlaysEachFramesSoundsOnItsOwnPlayers) {
  auto& g = G();
  g.LineHitSound[2] = 1;
  g.LineUmpireSound[2] = 40;
  g.LineCrowdSound[2] = 60;
  g.LineCrowdLevel[2] = 0.5;
  // The live sounds are stored under this frame number, so the replay finds them at frame 3 and at
  // no other.
  Sounds().ReplayFrame = 3;
  platform::QueueDisplayDraws({2, 5, 7});
  PlaySoundEffects(players, 2, 2);
  // A second set of players, so that a replay sound sent to the live set would show up in the
  // checks.
  FakePlayers replay;
  PlayReplayFrameSounds(replay, 2);
  EXPECT_EQ(replay.file, FakePlayers{}.file) << "nothing kept at frame 2";
  PlayReplayFrameSounds(replay, 3);
  EXPECT_EQ(replay.file[Z(kReplayEffectPlayer)], "S\\QVT Baseball Hit 2.mp3");
  EXPECT_EQ(replay.volume[Z(kReplayEffectPlayer)], 80);
  EXPECT_EQ(replay.file[Z(kReplayUmpirePlayer)], "S\\Umpire Safe 5.mp3");
  EXPECT_EQ(replay.volume[Z(kReplayUmpirePlayer)], 70);
  EXPECT_EQ(replay.file[Z(kCheerPlayerB)], "S\\QVT Cheer 7.mp3");
  // The level of 0.5 is varied at random before it is played, so the replay is compared with the
  // volume really heard and not with a fixed number.
  EXPECT_EQ(replay.volume[Z(kCheerPlayerB)], players.volume[Z(kCheerPlayer)]) << "the volume it was heard at";
  EXPECT_EQ(players.file[Z(kReplayEffectPlayer)], "") << "the live sounds keep to their players";
  ClearReplaySounds();
  FakePlayers after;
  PlayReplayFrameSounds(after, 3);
  EXPECT_EQ(after.file, FakePlayers{}.file);
  EXPECT_EQ(Sounds().ReplayFrame, 0);
}

// The anthem before the first pitch and the stretch song: the crowd's long
// player at full level, no line of the game written; each only when due.
TEST_F(GameSoundsTest, TheAnthemAndTheStretchSongPlayWhenDue) {
  auto& g = G();
  SetupRecord().Set(gs::NationalAnthem, std::uint8_t{0});
  EXPECT_FALSE(PlayAnthem(players));
  SetupRecord().Set(gs::NationalAnthem, std::uint8_t{1});
  // Ends the test if the anthem did not start, since the checks below would then tell nothing.
  ASSERT_TRUE(PlayAnthem(players));
  EXPECT_EQ(players.file[Z(kLongCrowdPlayer)], "S\\USA_anthem_short 3.mp3");
  EXPECT_EQ(players.volume[Z(kLongCrowdPlayer)], 100);
  EXPECT_EQ(Announced().PregameCeremonyOn, 1) << "the pitcher's announcement waits for it";
  EXPECT_DOUBLE_EQ(g.LineCrowdLevel[1], 0.0);

  struct Case {
    const char* what;
    int battingSide, inning, outs, runs, balls, stretchOn;
    bool due;
  };
  const Case cases[] = {
      {"the home seventh's start", 2, 7, 0, 0, 0, 1, true},
      {"the preference off", 2, 7, 0, 0, 0, 0, false},
      {"the visitors' seventh", 1, 7, 0, 0, 0, 1, false},
      {"the home sixth", 2, 6, 0, 0, 0, 1, false},
      {"an out made", 2, 7, 1, 0, 0, 1, false},
      {"a run in", 2, 7, 0, 1, 0, 1, false},
      {"a ball on the batter", 2, 7, 0, 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    g.BattingSide = c.battingSide;
    g.Inning = c.inning;
    g.Outs = c.outs;
    // The runs are those of the home side in the seventh, so one run there means the half has
    // begun and the song is too late, just as an out or a ball does.
    g.RunsByInning[2][7] = c.runs;
    g.Balls = c.balls;
    SetupRecord().Set(gs::SeventhInningStretch, static_cast<std::uint8_t>(c.stretchOn));
    EXPECT_EQ(StretchSongDue(), c.due) << c.what;
    // New players for each case, or the song of the first case would still be there in those where
    // none is due.
    FakePlayers song;
    EXPECT_EQ(PlayStretchSong(song), c.due) << c.what;
    EXPECT_EQ(song.file[Z(kLongCrowdPlayer)], c.due ? "S\\Take Me Out To The Ballgame 3.mp3" : "") << c.what;
  }
}

TEST_F(GameSoundsTest, NothingSoundsOffUnseenOrPastLineFifty) {
  auto& g = G();
  g.LineHitSound[2] = 1;
  g.PlayLines[3].Cue = 129;
  SetupRecord().Set(gs::SoundEffectsOn, std::uint8_t{0});
  PlaySoundEffects(players, 2, 2);
  EXPECT_EQ(std::as_const(g).LineHitSound[2], 1);  // not even the wall cue
  SetupRecord().Set(gs::SoundEffectsOn, std::uint8_t{1});
  g.QuickPlayOn = 1;
  PlaySoundEffects(players, 2, 2);
  g.QuickPlayOn = 0;
  PlaySoundEffects(players, 51, 2);
  EXPECT_EQ(players.file[8], "");
}

// Short play-by-play: the bat is not heard on a line, but a ball off the wall still is.
TEST_F(GameSoundsTest, WithTheBatSilencedOnlyTheWallCueSounds) {
  auto& g = G();
  g.LineHitSound[2] = 1;
  platform::QueueDisplayDraws({2});
  PlaySoundEffects(players, 2, 2, 0, true);
  EXPECT_EQ(players.file[8], "") << "the bat's contact is silenced";
  g.PlayLines[3].Cue = 129;
  platform::QueueDisplayDraws({2});
  PlaySoundEffects(players, 2, 2, 0, true);
  EXPECT_EQ(players.file[8], "S\\QVT Baseball Wall.mp3");
}

TEST_F(GameSoundsTest, TheWallCueIsCopiedEvenWithTheActionVolumeOff) {
  auto& g = G();
  g.PlayLines[3].Cue = 129;
  // A volume of 0 stops the sound but not the copying of the cue, which is still wanted by
  // whatever reads the line's shown sound.
  SetupRecord().Set(gs::Volume0, std::int16_t{0});
  PlaySoundEffects(players, 2, 2);
  EXPECT_EQ(LineHitSoundShown(2), 129);
  EXPECT_EQ(std::as_const(g).LineHitSound[2], 0) << "the game's line stays as the play wrote it";
  EXPECT_EQ(players.file[8], "");
}

// Short play-by-play takes the play's bat sounds away on every line, for the
// sounds, the animation's replay track and the peer alike; the wall's thud
// comes back line by line, a line written later keeps its own, and the next
// play reads the game's again.
TEST_F(GameSoundsTest, ShortPlayByPlayClearsEveryLinesBatSound) {
  auto& g = G();
  g.LineHitSound[1] = 3;
  g.LineHitSound[2] = 1;
  g.PlayLines[3].Cue = 129;
  // Puts a copy with the bat sounds removed in front of the game's lines. The shown sound and the
  // animation both read that copy, so they agree.
  TakeLineHitSounds(true);
  for (int line : {1, 2}) {
    EXPECT_EQ(LineHitSoundShown(line), 0) << line;
    EXPECT_EQ(animation::LineHitSound(line), 0) << line;
  }
  EXPECT_EQ(std::as_const(g).LineHitSound[1], 3) << "the game's own stay";
  PlaySoundEffects(players, 1, 1, 0, true);
  EXPECT_EQ(players.file[8], "") << "no bat";
  platform::QueueDisplayDraws({2});
  PlaySoundEffects(players, 2, 2, 0, true);
  EXPECT_EQ(players.file[8], "S\\QVT Baseball Wall.mp3");
  EXPECT_EQ(animation::LineHitSound(2), 129);
  g.LineHitSound[4] = 4;
  EXPECT_EQ(LineHitSoundShown(4), 4) << "written after the play was taken";
  DropLineHitSounds();
  EXPECT_EQ(LineHitSoundShown(1), 3);
  TakeLineHitSounds(false);
  EXPECT_EQ(LineHitSoundShown(1), 3) << "kept without short play-by-play";
}

TEST_F(GameSoundsTest, AnthemsPlayAtFullWithoutCrowdVolumeAndDuckTheOthers) {
  auto& g = G();
  // Without crowd volume an ordinary reaction is skipped, but code 120, the anthem, is still
  // played at 100.
  SetupRecord().Set(gs::Volume1, std::int16_t{0});
  g.LineCrowdSound[1] = 120;
  players.status[3] = "Playing";
  // Players 3 to 6 get different volumes, so a change made to them for the anthem can be seen.
  players.volume = {0, 0, 0, 50, 40, 30, 20};
  PlaySoundEffects(players, 1, 1);
  EXPECT_EQ(players.file[7], "S\\USA_anthem_short 3.mp3");
  EXPECT_EQ(players.volume[7], 100);
  EXPECT_EQ(players.volume[3], 100);  // ducked, then back to 100 for the ceremony
  EXPECT_DOUBLE_EQ(g.LineCrowdLevel[1], 1.0);

  // Every other reaction is skipped without crowd volume; the stretch song plays at 0.
  FakePlayers quiet;
  g.LineCrowdSound[1] = 60;
  PlaySoundEffects(quiet, 1, 1);
  EXPECT_EQ(quiet.file[3], "");
  g.LineCrowdSound[1] = 140;
  PlaySoundEffects(quiet, 1, 1);
  EXPECT_EQ(quiet.file[7], "S\\Take Me Out To The Ballgame 3.mp3");
  EXPECT_EQ(quiet.volume[7], 0);
}

TEST_F(GameSoundsTest, ACustomWavInASlotPlaysForItsKind) {
  // The process number keeps test runs at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("halvar-sounds-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Only the file's presence matters, as the fake players never open it.
  std::ofstream(dir / "mybat.wav") << "RIFF";
  league::League().folders.SoundsFolder = dir.string() + "/";
  // The names are stored by kind plus ten times the slot counted from 0, so kind 0 in the second
  // slot is element 10. The draw of 2 below then picks that slot.
  SetupRecord().Set(gs::SoundEffectFileNames[Z(0 + 10 * 1)], "mybat.wav");  // basic hit, slot 2
  SetupRecord().Set(gs::SoundEffectFileNames[Z(2 + 10 * 0)], "missing.wav");  // bunt, slot 1
  auto& g = G();
  g.LineHitSound[1] = 1;
  platform::QueueDisplayDraws({2});
  PlaySoundEffects(players, 1, 1);
  EXPECT_NE(players.file[8].find("mybat.wav"), std::string::npos);
  // The bunt's slot names a file that is not in the folder, so the choice falls back to the
  // built-in sound.
  g.LineHitSound[1] = 4;
  PlaySoundEffects(players, 1, 1);
  EXPECT_NE(players.file[8].find("QVT Baseball Bunt.mp3"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST_F(GameSoundsTest, StopAllLeavesTheAmbience) {
  // Every player gets a file first, so that each one stopped shows as an empty name and each one
  // spared keeps its letter.
  players.file = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
  StopAllSounds(players);
  EXPECT_EQ(players.file[0], "a");
  EXPECT_EQ(players.file[2], "c");
  for (int p = 3; p <= 10; ++p) EXPECT_EQ(players.file[Z(p)], "");
}

TEST_F(GameSoundsTest, TheAmbienceWaitsForBothPitchersInTheFirstInning) {
  auto& g = G();
  g.Inning = 1;
  auto& names = league::League().names.CrowdSoundNames;
  for (int k = 0; k < 4; ++k) names[Z(k)] = "QVT Crowd Quiet " + std::to_string(k + 1);
  EXPECT_FALSE(PlayCrowdAmbience(players));
  g.FieldersByPosition[1][1] = 3;
  // One pitcher is not enough: the ambience starts only when position 1 is filled on both sides.
  g.FieldersByPosition[2][1] = 4;
  // The names are stored from 0 and the draw counts from 1, so 3 picks the third name, "QVT Crowd
  // Quiet 3".
  platform::QueueDisplayDraws({3});
  EXPECT_TRUE(PlayCrowdAmbience(players));
  EXPECT_EQ(players.file[0], "S\\QVT Crowd Quiet 3.mp3");
  EXPECT_EQ(players.volume[0], 40);
}

// The crowd's answer to an out, by the cases that tell the steps apart.
TEST_F(GameSoundsTest, AdjustCrowdLevelFollowsTheOutAndTheSide) {
  using engine::ResultCode;
  struct Case {
    const char* what;
    int fielding, outs;
    ResultCode code;
    const char* depth;
    const char* bases;
    bool runAndHit;
    int inning, fieldingRuns, battingRuns;
    int expectCode;
    // Side 2 is the home team. Its good plays bring a cheer, 60 or the stronger 61, and an out
    // against it at bat brings the groan, 70. Leading 3 to 1, the third out in the top of the
    // eighth gets 60 at 0.75; in the ninth the same out ends the game and gets 61 at 1.0.
    double expectLevel;
  };
  const Case cases[] = {
      {"deep fly ends a home half under a run-and-hit", 1, 3, ResultCode::FlyOut, "L", "", true, 5, 0, 0, 70, 0.15},
      {"home pitcher's third-out strikeout, bases empty", 2, 3, ResultCode::Strikeout, "", "", false, 5, 0, 0, 60, 0.75},
      {"third out, top of the eighth, home ahead", 2, 3, ResultCode::GroundBall, "", "", false, 8, 3, 1, 60, 0.75},
      {"the same out in the ninth", 2, 3, ResultCode::GroundBall, "", "", false, 9, 3, 1, 61, 1.0},
      {"a very deep fly caught by the home side", 2, 1, ResultCode::FlyOut, "L++", "", false, 3, 0, 0, 60, 1.0},
      {"two on, third out", 2, 3, ResultCode::PopOut, "", "12", false, 3, 0, 0, 60, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new state for each case, so a depth, a call or an answer from the case before cannot leak
    // into this one.
    platform::ResetAllState();
    auto& g = G();
    g.PlayLineCount = 2;
    g.PlayLines[2].Text = "out";
    g.FieldingSide = c.fielding;
    g.BattingSide = 3 - c.fielding;
    g.Outs = c.outs;
    g.ResultCode = c.code;
    engine::Finder().FlyDepth = c.depth;
    g.BasesOccupied = c.bases;
    g.RunAndHitOn = c.runAndHit ? engine::CallState::On : engine::CallState::Off;
    g.Inning = c.inning;
    g.RunsBySide[Z(c.fielding)] = c.fieldingRuns;
    g.RunsBySide[Z(3 - c.fielding)] = c.battingRuns;
    AdjustCrowdLevel();
    const LineCrowd crowd = CrowdOfLine(2);
    EXPECT_EQ(crowd.code, c.expectCode);
    // Compared with a tolerance, since a level reached by arithmetic need not be exactly the
    // decimal written in the table.
    EXPECT_NEAR(crowd.level, c.expectLevel, 1e-9);
    EXPECT_EQ(std::as_const(g).LineCrowdSound[2], 0);  // the game's own table is never written
  }
}

TEST_F(GameSoundsTest, AdjustCrowdLevelLeavesALineWithACodeABuntAndLinesPastFifty) {
  auto& g = G();
  g.FieldingSide = 2;
  g.Outs = 1;
  g.PlayLineCount = 2;
  // A line that already has a code keeps it along with its level; the answer to an out only fills
  // an empty place.
  g.LineCrowdSound[2] = 61;
  g.LineCrowdLevel[2] = 0.4;
  AdjustCrowdLevel();
  EXPECT_EQ(CrowdOfLine(2).code, 61);
  EXPECT_DOUBLE_EQ(CrowdOfLine(2).level, 0.4);
  g.LineCrowdSound[2] = 0;
  g.ResultCode = engine::ResultCode::GoodBunt;
  AdjustCrowdLevel();
  EXPECT_EQ(CrowdOfLine(2).code, 0);
  g.ResultCode = engine::ResultCode::GroundBall;
  // The ground out would be answered on an ordinary line, so here the line number alone is what
  // prevents it.
  g.PlayLineCount = 51;
  AdjustCrowdLevel();
  EXPECT_EQ(CrowdOfLine(51).code, 0);
}

// Step 6 reads the grounder ("GB") and a diving play.
TEST_F(GameSoundsTest, ADivingStopOnAGrounderGetsALoudCheer) {
  auto& g = G();
  g.FieldingSide = 2;
  g.BattingSide = 1;
  g.Outs = 1;
  g.PlayLineCount = 1;
  g.ResultCode = engine::ResultCode::GroundBall;
  // A ground out with a dive is raised to the stronger cheer 61 at 0.7, although it is only the
  // first out.
  engine::Finder().DivingPlay = 1;
  AdjustCrowdLevel();
  EXPECT_EQ(CrowdOfLine(1).code, 61);
  EXPECT_DOUBLE_EQ(CrowdOfLine(1).level, 0.7);

  // The dive the fielding lines told, on a line out of the next play.
  engine::Finder().DivingPlay = 0;
  g.PlayLineCount = 2;
  g.PlayLines[2].Text = "snared";
  g.ResultCode = engine::ResultCode::LineOut;
  // The dive can be told in two places. With the finder's mark cleared, this flag alone has to
  // give the line out the same cheer.
  g.DiveFlag = 1;
  AdjustCrowdLevel();
  EXPECT_EQ(CrowdOfLine(2).code, 61);
  EXPECT_DOUBLE_EQ(CrowdOfLine(2).level, 0.7);
}

// The display's answer belongs to the line it was made for: a later play's
// line in the same place does not take it.
TEST_F(GameSoundsTest, TheDisplaysCrowdAnswerKeepsToItsLine) {
  auto& g = G();
  // The visitors are in the field, so the out hurts the home side and the answer is the groan, 70.
  g.FieldingSide = 1;
  g.Outs = 2;
  g.PlayLineCount = 1;
  g.PlayLines[1].Text = "Grounds out to short";
  AdjustCrowdLevel();
  EXPECT_EQ(CrowdOfLine(1).code, 70);
  // The place is the same but the text is not, so the stored answer no longer fits and the line
  // falls back to the game's own code, 0.
  g.PlayLines[1].Text = "Ball one";
  EXPECT_EQ(CrowdOfLine(1).code, 0);
}

}  // namespace
}  // namespace halvar::game::sound
