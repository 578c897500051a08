// Saving the game in progress: the six box records under a name built from
// the two clubs, the film before it, and the save before it kept whole as the
// undo point "Last-Play.hal".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "formulas/random.h"
#include "engine/core/game_services.h"
#include "platform/seam.h"

namespace halvar::season {

inline constexpr std::string_view kUndoFileName = "Last-Play.hal";
// A saved game shorter than this holds no game ("Game unavailable!").
inline constexpr std::uint64_t kSavedGameLeast = 1000;

struct SaveOutcome {
  bool ok = true;
  std::string message;  // what could not be written
};

// Saves the game in progress. Never for a game played instantly or on the
// joining computer of a head-to-head game. The first save of a game takes its
// pairing's name ("Boston at New York.hal"), or the next free one ("Boston at
// New York (2).hal") while another unfinished game holds it; the game keeps
// that name for its later saves, the undo, a resume and its clearing. With
// `keepUndo` the previous save's images are first written whole as
// "Last-Play.hal" and "Last-Play.hst"; then the film, the game's state image
// (".hst", see game_state_image.h) and the saved game, each replaced whole
// and all in one journal commit.
// A failure is told once (until a save goes through again) and leaves the
// earlier files as they were. An exhibition's save is emptied at its end.
// No report file is written.
SaveOutcome SaveGame(bool keepUndo = false);

// The name the game's first save takes (the next free name of the pairing).
std::string ChooseSavedGameName();
// The film's name for a game saved as `savedName` on the league's date:
// "0405 Apr 5 Boston at New York.flm" ("Playoff-" left off).
std::string FilmNameForSave(const std::string& savedName);

// What a save keeps beside the box records, read back from a saved game's bytes.
struct SavedGameSpare {
  bool present = false;
  bool finished = false;
  bool stateKept = false;  // its state file (".hst") was written with it; older saves have none
  std::string filmFileName;
  formulas::RandomStreamPosition random;
};
SavedGameSpare ReadSavedGameSpare(std::string_view image);
void LaySavedGameSpare(std::string& image, const SavedGameSpare& spare);

// The images of the last save (its box records and its state), the undo
// point the next save keeps; a resume sets them to the game it read.
void SetLastSaveImage(const std::string& name, std::string image, std::string state = {});

// The saves made so far in this run (each call that saves or tries to).
std::uint64_t SavesMade();

// `SaveGame` as the engine's autosave sees it; whoever saves a game puts it
// in force with a platform::ScopedBinding on engine::GameSaverBinding().
engine::GameSaver& SeasonSaver();

// The host path of a file of the league folder.
std::filesystem::path LeagueFolderFile(std::string_view name);

namespace saves_seam {
// Every whole-file write of a save (undo copy, film, saved game); tests make
// one fail in turn.
extern platform::Seam<bool(const std::filesystem::path&, std::string_view)> WriteWholeFile;
}  // namespace saves_seam

}  // namespace halvar::season
