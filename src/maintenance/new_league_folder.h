// Writing the files of a league folder that a build made whole in memory: a
// folder not there yet is built beside its place and renamed into it, so a
// cut-off build leaves nothing half made; in a folder already there each file
// is replaced whole.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace halvar::maintenance {

using LeagueFolderFiles = std::vector<std::pair<std::string, std::string>>;  // file name, contents

// Ordinary files directly in `folder` (sub-folders do not count).
bool FolderHoldsFiles(const std::filesystem::path& folder);

// Empty on success, else the name of the file (or "" with `folderFailed`)
// that could not be written; a folder built beside is then removed again.
struct FolderWrite {
  bool ok = false;
  bool folderFailed = false;
  std::string failedFile;
};
FolderWrite WriteLeagueFolderFiles(const std::filesystem::path& folder, const LeagueFolderFiles& files);

}  // namespace halvar::maintenance
