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
// folders. When any member's path would leave `target` (absolute, or through
// "..") all are refused and nothing is written. A member that fails its size or
// checksum stops the extraction with `ok` false; what was written stays, so
// callers that must not be left half done extract into a folder of their own.
UnzipResult UnzipAll(const std::filesystem::path& archive, const std::filesystem::path& target);

// Writes a zip archive of `files` (each stored under its file name).
bool ZipFiles(const std::filesystem::path& archive, const std::vector<std::filesystem::path>& files);

}  // namespace halvar::platform
