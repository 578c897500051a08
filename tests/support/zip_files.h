// A zip of files on the disk, each under its file name, for fixtures that
// need a package or a mailed archive: the program writes its archives from
// members in memory, so the fixture does the same.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "platform/zip.h"

namespace halvar::testing {

inline bool ZipFiles(const std::filesystem::path& archive, const std::vector<std::filesystem::path>& files) {
  std::vector<platform::ZipMember> members;
  for (const auto& f : files) {
    auto bytes = platform::ReadWholeFile(f);
    if (!bytes) return false;
    members.push_back({f.filename().string(), std::move(*bytes)});
  }
  return platform::ZipMembers(archive, members, 0);
}

}  // namespace halvar::testing
