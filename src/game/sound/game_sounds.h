// The sounds of one shown play line: the bat and ball, the umpire's call and
// the crowd, each chosen by the code the play left for the line, on the
// screen's players (game/crowd_sound.h). Every variant is drawn from the
// display's own source, and nothing here waits for a player: a player still
// opening plays its file when it is ready.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/game_state_types.h"
#include "game/crowd_sound.h"

namespace halvar::engine {
struct CrowdNoise;
}  // namespace halvar::engine

namespace halvar::game::sound {

inline constexpr int kAmbiencePlayer = 0;
inline constexpr int kReplayEffectPlayer = 4;
inline constexpr int kReplayUmpirePlayer = 5;
inline constexpr int kCheerPlayerB = 6;
inline constexpr int kLongCrowdPlayer = 7;
inline constexpr int kEffectPlayer = 8;
inline constexpr int kUmpirePlayer = 9;
inline constexpr int kLastSoundLine = 50;

// 1..n from the display's source; tests script it through the display queue.
using Draw = std::function<int(int)>;
int DisplayDraw(int n);
// A uniform value from 0 up to 1 from the display's source.
double DisplayUniform();

// The base names the codes choose (an empty name plays nothing).
std::string EffectSoundName(int code, bool chalkboard, bool compatibility, const Draw& draw);
std::string UmpireSoundName(int code, bool swingingStrike, const Draw& draw);

struct CrowdChoice {
  std::string name;
  int player = kCheerPlayer;
};
// The player's status as the free-player rules read it.
using StatusOf = std::function<std::string(int)>;
CrowdChoice CrowdSoundName(int code, bool compatibility, const StatusOf& status, const Draw& draw);

// True when `status` begins with "Playing", "Opening" or "Connecting" (rule
// A), or with "Playing" alone (rule B).
bool BusyAll(const std::string& status);
bool BusyPlaying(const std::string& status);

// The line's crowd level turned into the level played: a middle level is
// spread by two draws; outside 0 to 1 (never set, or the anthems' 1.0) it
// becomes 0.9 to 1.0; fireworks are 1.
double PlayedCrowdLevel(double lineLevel, bool fireworks, const std::function<double()>& uniform);

// Rounded as the players take a volume: halves to the even number, held to 0..100.
int PlayerVolume(double volume);

// The custom wave files of the setup record: kind 1 basic hit, 2 hard hit,
// 3 bunt, 4 catch, 5 cheer, each with slots 1 to 5. The effect code each
// kind serves (1, 2, 4, 3 and crowd 60), 0 for none.
int CustomKindOfEffect(int effectCode);
inline constexpr int kCustomCheerKind = 5;
// The slot's wav path when it names a file of the sounds folder; empty else.
std::string CustomSoundPath(int kind, int slot);
// The file name chosen for kind 1..5 and slot 1..5 (trimmed; empty for none),
// and the choice changed (cut and padded to the set-up's width; not yet saved).
std::string CustomSoundName(int kind, int slot);
void SetCustomSoundName(int kind, int slot, std::string name);

// What PlaySoundEffects leaves besides the sounds.
struct SoundState {
  std::string SoundFile;
  int EffectPlayer = 0, UmpirePlayer = 0, CrowdPlayer = 0;
  double CrowdLevelNow = 0;
  std::string LastCheerFile, LastLoudCheerFile;
  double SoundVolumeFactor = 1;
  // The level the last cheer between plays was drawn at.
  double EffectLevelFactor = 0;
  // The replay frame the play has reached (the animation keeps it).
  int ReplayFrame = 0;
  // The replay's sound tracks, by replay frame: a name and its volume.
  struct Entry {
    std::string name;
    int volume = 0;
  };
  std::array<Entry, 10000> ReplayEffectSounds{};
  std::array<Entry, 1000> ReplayUmpireSounds{};
  std::array<Entry, 10000> ReplayCrowdSounds{};
  int ReplayFramesWritten = 0;  // the highest frame a track holds a sound at
  // The crowd's answer to an out, kept by the display beside the game's
  // tables so that watching never changes what the game reads.
  struct Adjusted {
    int code = 0;
    double level = 0;
    std::string text;
  };
  std::array<Adjusted, kLastSoundLine + 1> AdjustedCrowd{};
  // The shown play's bat sounds, the display's copy beside the game's: the
  // copy's code stands while the game's line still reads what it was taken from.
  struct HitSound {
    int code = 0, from = 0;
  };
  std::array<HitSound, engine::kMaxPlayLines + 1> LineHitSound{};
  bool HitSoundsTaken = false;
};
SoundState& Sounds();

// The play's bat sounds taken for its showing; `cleared` (short play-by-play)
// silences every line's (the wall's thud is set again line by line).
void TakeLineHitSounds(bool cleared);
// A new play: the game's own are read again.
void DropLineHitSounds();
// Line `line`'s bat sound as the display shows, records and sends it.
int LineHitSoundShown(int line);

// Plays line `line`'s sounds (`shownLine` is the line just shown, for the
// wall cue). Nothing with sound off or while games are played unseen.
// `crowdOverride` (the game-ending cheer or groan) takes the crowd's place.
// `batSoundsOff` (short play-by-play): the line's contact sounds (1, 2 and 4)
// are silenced, not the off-the-wall cue its next line brings.
void PlaySoundEffects(GameSounds& players, int line, int shownLine, int crowdOverride = 0, bool batSoundsOff = false);
// The quiet crowd on the first ambience player, once both pitchers are in.
// True when it started (the window then starts its ambience timer).
bool PlayCrowdAmbience(GameSounds& players);
// Every player but the ambience ones emptied.
void StopAllSounds(GameSounds& players);
// A new play's replay: its three sound tracks emptied.
void ClearReplaySounds();
// The sounds that started with replay frame `frame`, again, on the replay's
// players: effects, umpire and crowd, each at the volume it had.
void PlayReplayFrameSounds(GameSounds& players, int frame);
// A ceremony's crowd code (an anthem 120/130, the stretch song 140) on the
// crowd's long player at full level, writing no line of the game. True when it started.
bool PlayCeremony(GameSounds& players, int code);

// The crowd on an out (and on a hit, SetCrowdLevel's code) for the line just
// written, into the display's own table. Installed while a game is watched.
void AdjustCrowdLevel();
// The crowd code and level the line plays: the game's, else the display's own
// for a line of the same text.
struct LineCrowd {
  int code = 0;
  double level = 0;
};
LineCrowd CrowdOfLine(int line);
// AdjustCrowdLevel as the phrasing's crowd noise, for a screen with sound to
// put in force (engine::CrowdNoiseBinding()) while it lives.
engine::CrowdNoise& CrowdHook();

}  // namespace halvar::game::sound
