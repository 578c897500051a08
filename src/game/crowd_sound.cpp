// The crowd ambience, the between-play cheer and the walk-up music's end.
#include "game/crowd_sound.h"

#include <cmath>
#include <cstddef>

#include "engine/core/game_state.h"
#include "game/ingame_state.h"
#include "game/sound/announcements.h"
#include "game/sound/game_sounds.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/display_random.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"

namespace halvar::game {
namespace {

namespace gs = records::game_setup;
// Runs the crowd loop, the cheer between plays, the spoken synopsis and the cut of the walk-up
// tune, all through the players passed in. The ambience keeps its turn in the in-game state: one
// of players 0 and 1 is current, and the other starts as the current file runs out. The screen
// calls the tick functions again and again, and each call does one small step from that stored
// state and the setup. Choices of file and chance come from the display's random source.
engine::GameState& G() { return engine::TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

GameSounds gSilent;

constexpr double kUnderNarrator = 0.2;
// The next crowd file starts this many seconds before the current one ends.
constexpr double kOverlapSeconds = 4;
constexpr int kQuietCrowdFiles = 4;
constexpr int kCheerFiles = 10;  // names 4 to 13: organ, public address, rally clap
constexpr int kFastRunner = 8;
// The cheer's effect level: from 0.4 to just under 0.7.
constexpr double kCheerLevelBase = 0.4;
constexpr double kCheerLevelSpread = 0.3;

int Setting(records::At<std::uint8_t> f) { return league::League().setup.GameSetup.Get(f); }
int Setting(records::At<std::int16_t> f) { return league::League().setup.GameSetup.Get(f); }
int CrowdVolume() { return Setting(gs::Volume2); }

// A number outside the name list gives an empty name, which stops a player instead of starting
// one.
std::string SoundFile(int name) {
  const auto& names = league::League().names.CrowdSoundNames;
  if (name < 0 || Z(name) >= names.size()) return "";
  return league::League().folders.SoundsFolder + names[Z(name)] + ".mp3";
}

// Player 3 is itself among those tested, so a cheer still playing holds back the next one.
bool AnyOtherSoundPlaying(GameSounds& sounds) {
  for (int p = kCheerPlayer; p <= 9; ++p)
    if (sounds.Playing(p)) return true;
  return false;
}

int OccupiedBases() {
  const auto& g = G();
  return (g.RunnerOnBase[1] > 0) + (g.RunnerOnBase[2] > 0) + (g.RunnerOnBase[3] > 0);
}

bool CheerWanted() {
  const auto& g = G();
  // Draws run from 1 up to the number given, so the first test passes with one runner on half the
  // time and with two or more every time.
  const int bases = OccupiedBases();
  // Every draw is made, in this order, whatever the earlier ones gave.
  const int crowdDraw = platform::DisplayRandomNumber(2);
  // The late inning is drawn from 4 to 7.
  const int lateInning = platform::DisplayRandomNumber(4) + 3;
  const int lateCrowdDraw = platform::DisplayRandomNumber(2);
  const int lateDraw = platform::DisplayRandomNumber(2);
  const int anyDraw = platform::DisplayRandomNumber(3);
  const bool crowded = bases >= crowdDraw;
  const bool lateAndCrowded = g.Inning >= lateInning && bases >= lateCrowdDraw;
  const bool lateWithRunner = bases > 0 && g.Inning >= 9;
  const bool late = lateDraw == 1 && g.Inning >= 9;
  const bool any = anyDraw == 1;
  const int runner = g.RunnerOnBase[1];
  // The range test comes first because the runner's number indexes the roster; 0 means an empty
  // base.
  const bool fastRunner =
      runner >= 1 && runner <= 100 &&
      league::TeamLoader().GamePlayers[Z(g.BattingSide)][Z(runner)].Get(records::player::BaseRunningRating) >= kFastRunner;
  return crowded || lateAndCrowded || lateWithRunner || late || any || fastRunner;
}

}  // namespace

GameSounds& SilentSounds() { return gSilent; }

double CrowdVolumeFactor() {
  if (Setting(gs::UseNarrator) != 1) return 1;
  // One of these five being on is enough to lower the crowd, once the narrator itself is on.
  for (auto f : {gs::BatterAnnouncements, gs::PitcherAnnouncements, gs::NarratorFullPlayByPlay, gs::NarratorInningRecap,
                 gs::NarratorPlaySynopsis})
    if (Setting(f) == 1) return kUnderNarrator;
  return 1;
}

bool AmbienceTick(GameSounds& sounds, const SoundMoment& moment) {
  auto& g = G();
  auto& s = InGame();
  // These tests come before the one for the finished game, so a hidden or busy window keeps its
  // timer even after the last out.
  if (!moment.windowVisible || !g.GameUnderway || moment.screenBusy || moment.baseCoachShowing ||
      g.QuickPlayOn == 1)
    return true;
  const double factor = CrowdVolumeFactor();
  if (g.GameOver) {
    if (Setting(gs::CompatibilityMode) == 1)
      for (int p = 0; p <= kPlateMusicPlayer; ++p) {
        sounds.Play(p, "");
        sounds.SetVolume(p, 0);
      }
    return false;
  }
  // The turn in AmbienceCurrent is left alone, so the ambience goes on with the same player when
  // effects are switched back on.
  if (Setting(gs::SoundEffectsOn) == 0) {
    for (int p = 0; p < kCrowdPlayers; ++p) {
      sounds.SetVolume(p, 0);
      sounds.Pause(p);
    }
    return true;
  }
  // In the first inning the crowd waits until both sides have a pitcher.
  const bool pitchers = g.FieldersByPosition[1][1] > 0 && g.FieldersByPosition[2][1] > 0;
  if (CrowdVolume() == 0 || !league::Game().GameInProgress || (!pitchers && g.Inning == 1)) return true;

  // Any value other than 0 is taken as 1, so current and next are always the two different crowd
  // players.
  if (s.AmbienceCurrent == 0) {
    s.AmbienceNext = 1;
  } else {
    s.AmbienceNext = 0;
    s.AmbienceCurrent = 1;
  }
  const int current = s.AmbienceCurrent, other = s.AmbienceNext;
  const double left = sounds.Playing(current) ? std::round(sounds.SecondsLeft(current)) : 0;
  const double full = CrowdVolume() * factor;
  // Far from the end, the current player has full volume and the other is stopped. This also
  // clears the old player after a change of turn.
  if (left > kOverlapSeconds) {
    sounds.SetVolume(current, static_cast<int>(std::lround(full)));
    sounds.Play(other, "");
    return true;
  }
  if (!sounds.Playing(other)) {
    const int n = platform::DisplayRandomNumber(kQuietCrowdFiles) - 1;
    sounds.Play(other, SoundFile(n));
    // The levels are set once, when the next file starts. With 4 seconds left and a full level of
    // 50, the old file drops to 40 and the new one starts at 17.
    sounds.SetVolume(current, static_cast<int>(std::lround(left / 5 * full)));
    sounds.SetVolume(other, static_cast<int>(std::lround((6 - left) / 6 * full)));
  }
  // The turn passes when the current file has run out; the next tick then raises the new one to
  // full volume.
  if (left == 0) s.AmbienceCurrent = s.AmbienceNext;
  return true;
}

void BetweenPlayCrowd(GameSounds& sounds) {
  auto& g = G();
  if (!league::Game().GameInProgress || g.ScreenlessPlay != 0 || g.GameOver) return;
  if (CrowdVolume() == 0) {
    for (int p = 0; p <= kCheerPlayer; ++p)
      if (sounds.Playing(p)) sounds.Play(p, "");
    return;
  }
  if (g.BattingSide == 1) {
    sounds.Pause(2);
    return;
  }
  // The chance is drawn before the settings are looked at, so the draws are used up even with
  // sound effects off.
  if (g.BattingSide != 2 || !CheerWanted()) return;
  if (Setting(gs::SoundEffectsOn) == 0 || AnyOtherSoundPlaying(sounds)) return;
  const std::string file = SoundFile(3 + platform::DisplayRandomNumber(kCheerFiles));
  sound::Sounds().EffectLevelFactor = kCheerLevelBase + kCheerLevelSpread * sound::DisplayUniform();
  // A half goes to the even number.
  sounds.SetVolume(kCheerPlayer, static_cast<int>(std::nearbyint(CrowdVolume() * CrowdVolumeFactor())));
  sounds.Play(kCheerPlayer, file);
}

bool BetweenPlaySounds(GameSounds& sounds, const SoundMoment& moment) {
  const auto& g = G();
  constexpr std::size_t kShortestSpoken = 5;
  // Said from the display's copy, which is emptied once said: the game's
  // text stays for the engine's own readers.
  const std::string synopsis = sound::PlayDescriptionShown();
  if (synopsis.size() > kShortestSpoken && Setting(gs::UseNarrator) == 1 && Setting(gs::NarratorPlaySynopsis) == 1 &&
      moment.windowVisible && g.ScreenlessPlay == 0 && synopsis != "GAME-NOT-STARTED") {
    sounds.Speak(synopsis);
    // Marks the display's copy as emptied, so the same synopsis is not spoken at the next call.
    sound::Announced().PlayTextEmptied = 1;
    return true;
  }
  return false;
}

void PlateMusicTick(GameSounds& sounds, const SoundMoment& moment) {
  const int seconds = Setting(gs::WalkUpMusicChoice);
  // The count stands still while the coach box shows or the window is hidden, and a choice of 0
  // seconds never cuts the tune.
  if (seconds == 0 || moment.baseCoachShowing || !moment.windowVisible) return;
  auto& count = InGame().PlateMusicCount;
  ++count;
  // With a choice of 10, the tenth counted tick stops the tune and the count starts over.
  if (count >= 1 && count >= seconds) {
    count = 0;
    sounds.Play(kPlateMusicPlayer, "");
  }
}

// The timer may have counted on since the last tune, so without this reset a new one could be cut
// early.
void PlateMusicStarted() { InGame().PlateMusicCount = 0; }

}  // namespace halvar::game
