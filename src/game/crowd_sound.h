// The game screen's crowd and walk-up music: the quiet crowd under the game
// on two players that take turns, the cheer between plays while the home side
// bats, and the walk-up tune cut after its seconds. The players are behind an
// interface whose headless default is silent and never plays; every choice of
// a sound draws from the display's random source, never the game's.
#pragma once

#include <string>

namespace halvar::game {

// The screen's media players 0 to 10: 0 and 1 the crowd ambience, 2 to 9
// the other sounds, 10 the walk-up music.
class GameSounds {
 public:
  virtual ~GameSounds() = default;
  virtual bool Playing(int /*player*/) { return false; }
  // Seconds left of the current item; 0 when nothing plays.
  virtual double SecondsLeft(int /*player*/) { return 0; }
  // A file starts it; an empty name stops it.
  virtual void Play(int /*player*/, const std::string& /*file*/) {}
  virtual void SetVolume(int /*player*/, int /*volume*/) {}
  // The volume as the player holds it (0 to 100).
  virtual int Volume(int /*player*/) { return 0; }
  // "Playing", "Opening", "Connecting" or another word; the default follows Playing.
  virtual std::string Status(int player) { return Playing(player) ? "Playing" : "Stopped"; }
  virtual void Pause(int /*player*/) {}
  // Yields to the event loop while the player is still opening or connecting to its file.
  virtual void WaitWhileOpening(int /*player*/) {}
  // The narrator's voice, speaking without waiting.
  virtual void Speak(const std::string& /*text*/) {}
  // Walk-up music or a boo has started: the screen's plate timer is enabled
  // (and counts on until the screen closes).
  virtual void EnablePlateTimer() {}
};
// The silent players.
GameSounds& SilentSounds();

inline constexpr int kCrowdPlayers = 2;
inline constexpr int kCheerPlayer = 3;
inline constexpr int kPlateMusicPlayer = 10;

// What the sounds read of the game and the window besides the setup record.
struct SoundMoment {
  bool windowVisible = true;
  bool screenBusy = false;
  bool baseCoachShowing = false;
};

// The crowd's level under the narrator: a fifth while it speaks anything.
double CrowdVolumeFactor();

// One tick of the crowd ambience (every 100 ms). Returns false once the game
// is over: the window stops the timer.
bool AmbienceTick(GameSounds& sounds, const SoundMoment& moment = {});

// The crowd between plays: silenced with no crowd volume, the cheer paused
// while the visitors bat, and a cheer now and then while the home side bats.
void BetweenPlayCrowd(GameSounds& sounds);

// What the step between plays says: the play's synopsis
// spoken when the narrator tells it (a text of five characters or fewer is
// not). The play's text stays for the undo's question. True when it spoke.
bool BetweenPlaySounds(GameSounds& sounds, const SoundMoment& moment = {});

// One tick of the walk-up timer (every second): the tune stops once it has
// played its seconds.
void PlateMusicTick(GameSounds& sounds, const SoundMoment& moment = {});
// A new tune started: the count begins again.
void PlateMusicStarted();

}  // namespace halvar::game
