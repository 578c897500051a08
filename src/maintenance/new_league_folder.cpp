/*
 * Puts a set of finished files into a league folder in one of two ways. In an existing folder they
 * are replaced one after another, so a failure leaves the earlier ones replaced; a new folder is
 * filled under a ".building" name and then renamed.
 */
#include "maintenance/new_league_folder.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::maintenance {

namespace fs = std::filesystem;

namespace {

constexpr const char* kBuildingSuffix = ".building";

// Each file by its own name: nothing else in the folder is touched.
void RemoveBuilt(const fs::path& building, const LeagueFolderFiles& files) {
  std::error_code ec;
  for (const auto& [name, bytes] : files) fs::remove(building / name, ec);
  // Removes the folder only if it is empty, so one holding other files stays.
  fs::remove(building, ec);
}

}  // namespace

bool FolderHoldsFiles(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) return true;
  // A folder that cannot be read also ends here, as holding none.
  return false;
}

FolderWrite WriteLeagueFolderFiles(const fs::path& named, const LeagueFolderFiles& files) {
  FolderWrite out;
  // A folder named with its final separator: the name is the part before it.
  const fs::path folder = named.filename().empty() ? named.parent_path() : named;
  std::error_code ec;
  if (fs::is_directory(folder, ec)) {
    for (const auto& [name, bytes] : files)
      if (!platform::WriteFileAtomically(platform::ResolveCase(folder / name), bytes)) {
        out.failedFile = name;
        return out;
      }
    out.ok = true;
    return out;
  }
  const fs::path building = folder.parent_path() / (folder.filename().string() + kBuildingSuffix);
  // Clears what a cut-off build left; create_directories returns false for an existing folder,
  // which would count as a failure.
  RemoveBuilt(building, files);
  if (!fs::create_directories(building, ec)) {
    out.folderFailed = true;
    return out;
  }
  for (const auto& [name, bytes] : files)
    if (!platform::WriteFileAtomically(building / name, bytes)) {
      RemoveBuilt(building, files);
      out.failedFile = name;
      return out;
    }
  fs::rename(building, folder, ec);
  if (ec) {
    RemoveBuilt(building, files);
    out.folderFailed = true;
    return out;
  }
  // Follows the rename, whose new entry is in the parent folder.
  platform::SyncFolder(folder.parent_path());
  out.ok = true;
  return out;
}

}  // namespace halvar::maintenance
