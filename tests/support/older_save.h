// A saved game made as a build before the state file made it: the state file
// gone and the save's mark of one written with it cleared.
#pragma once

#include <string>

#include "platform/files.h"
#include "season/box/box_file.h"
#include "season/saves/saved_game.h"

namespace halvar::testing {

inline bool MakeOlderSave(const std::string& name) {
  const auto path = season::LeagueFolderFile(name);
  std::string bytes = platform::ReadWholeFile(path).value_or("");
  season::SavedGameSpare spare = season::ReadSavedGameSpare(bytes);
  if (!spare.present) return false;
  spare.stateKept = false;
  season::LaySavedGameSpare(bytes, spare);
  platform::RemoveFile(season::LeagueFolderFile(season::StateImageName(name)));
  return platform::WriteFileAtomically(path, bytes);
}

}  // namespace halvar::testing
