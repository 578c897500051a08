// Unpacking zip packages (season and media packages) into a folder, and
// archives written and read whole in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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

// A member given by its name and bytes.
struct ZipMember {
  std::string name;
  std::string bytes;
};
// Writes a zip archive of `members` in their order, each compressed and
// dated `modified` (seconds since 1970), so the same members always make the
// same archive bytes. False with `error` set when it cannot be written.
bool ZipMembers(const std::filesystem::path& archive, const std::vector<ZipMember>& members, std::int64_t modified,
                std::string* error = nullptr);
// Reads every member of `archive`, each checked against its size and
// checksum; nullopt with `error` set when one fails or the archive cannot be read.
std::optional<std::vector<ZipMember>> ReadZipMembers(const std::filesystem::path& archive, std::string* error = nullptr);

}  // namespace halvar::platform
