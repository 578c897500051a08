// Walk-up music: a home batter's own tune at his first pitch, a boo for a
// visitor marked for it, and the files the plate-music window assigns,
// plays and removes.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "game/crowd_sound.h"

namespace halvar::records {
struct PlayerRecord;
}

namespace halvar::game::sound {

inline constexpr const char* kBooFile = "QVW Boo 1.mp3";

// "Plate_" + last + "_" + first + ".mp3", each trimmed and without the
// characters a file name may not hold, so the file stays in the sounds folder.
std::string PlateMusicFileName(const std::string& lastName, const std::string& firstName);
// The file in the sounds folder, found without regard to letter case (host
// path); the name as written when there is none.
std::filesystem::path FindPlateMusic(const std::string& lastName, const std::string& firstName);

// Once per batter and scorecard column.
struct PlateMusicState {
  std::vector<unsigned char> Played = std::vector<unsigned char>(21 * 3 * 102);
  unsigned char& At(int column, int side, int player);
};
PlateMusicState& PlateMusic();
void ClearPlateMusic();

// After a play: the boo or the tune on the walk-up player. True when one
// started (the window starts its plate timer).
bool PlayPlateMusic(GameSounds& players);

// The window's commands. The boo mark starts unset on records written before it.
void InitBooMark(records::PlayerRecord& player);
struct MusicResult {
  bool ok = true;
  std::string message;
};
// Copies `source` over the player's music file; refused only without a file.
MusicResult AssignPlateMusic(const std::filesystem::path& source, const std::string& lastName,
                             const std::string& firstName);
// Empties the player's music file (only that one), making it where none was.
MusicResult DeletePlateMusic(const std::string& lastName, const std::string& firstName);

}  // namespace halvar::game::sound
