// Unpacking zip packages (season and media packages) into a folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace halvar::platform {

struct UnzipResult {
  bool ok = false;
  int extracted = 0;
  std::vector<std::string> refused;  // members whose path would leave the target folder
  std::string error;
};

// Extracts every member of `archive` into `target`, keeping the archive's
// folders. Members with absolute paths or ".." that would escape are refused.
UnzipResult UnzipAll(const std::filesystem::path& archive, const std::filesystem::path& target);

// Writes a zip archive of `files` (each stored under its file name).
bool ZipFiles(const std::filesystem::path& archive, const std::vector<std::filesystem::path>& files);

}  // namespace halvar::platform
