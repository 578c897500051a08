#include "rosters/tools/picture_cleaning.h"

#include <algorithm>
#include <system_error>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/paths.h"

namespace halvar::rosters::tools {

namespace {

// A damaged picture: a plain file (no link) of 10 bytes or less, with a picture name in the logo,
// uniform and ballpark folders and with any name of more than 4 characters in the photo folder.
bool Damaged(const std::filesystem::path& file, bool photo) {
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(file, ec);
  const std::string name = file.filename().string();
  if (ec || !std::filesystem::is_regular_file(status) || !(photo ? name.size() > 4 : IsPictureName(name))) return false;
  const auto size = std::filesystem::file_size(file, ec);
  return !ec && size <= kDamagedPictureBytes;
}

}  // namespace

bool IsPictureName(const std::string& name) {
  const std::string u = platform::UCase(name);
  for (const char* ext : {".JPG", ".JPEG", ".GIF", ".BMP", ".WMF"})
    if (u.find(ext) != std::string::npos) return true;
  return false;
}

namespace {
bool PlainFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(folder, ec);
  return !ec && std::filesystem::is_directory(status);  // a linked folder is not followed
}
}  // namespace

std::vector<DamagedFile> DamagedPictures(const std::vector<std::filesystem::path>& folders) {
  std::vector<DamagedFile> out;
  for (const auto& folder : folders) {
    if (!PlainFolder(folder)) continue;
    std::error_code ec;
    std::vector<std::filesystem::path> here;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (Damaged(entry.path(), false)) here.push_back(entry.path());
    std::sort(here.begin(), here.end());
    for (auto& file : here) out.push_back({std::move(file), false});
  }
  return out;
}

std::vector<DamagedFile> DamagedListedPhotos(const std::filesystem::path& photos, const std::vector<std::string>& listed) {
  std::vector<DamagedFile> out;
  if (photos.empty() || !PlainFolder(photos)) return out;
  for (const std::string& name : listed) {
    // A listed name is a file of the folder itself, never a path.
    if (!platform::IsPlainFileName(name)) continue;
    const std::filesystem::path file = photos / name;
    if (Damaged(file, true)) out.push_back({file, true});
  }
  return out;
}

CleanReport DeletePictures(const std::vector<DamagedFile>& files) {
  CleanReport report;
  // The photos window keeps its own listing: a deleted name stays there, unpreviewed.
  for (const auto& [file, photo] : files) {
    std::error_code ec;
    // Checked again at the moment of deleting: the folder may have changed since the listing.
    if (Damaged(file, photo) && std::filesystem::remove(file, ec) && !ec) {
      report.deleted.push_back(file.filename().string());
    } else {
      report.kept.push_back(file.filename().string());
    }
  }
  return report;
}

std::vector<std::filesystem::path> PictureFolders() {
  const auto& f = league::League().folders;
  std::vector<std::filesystem::path> out;
  for (const std::string* folder : {&f.TeamLogosFolder, &f.UniformsFolder, &f.BallparksFolder})
    if (!folder->empty()) out.push_back(platform::HostPath(*folder));
  return out;
}

std::filesystem::path PlayerPhotoFolder() {
  const std::string& folder = league::League().folders.PlayerPhotoFolder;
  return folder.empty() ? std::filesystem::path() : platform::HostPath(folder);
}

}  // namespace halvar::rosters::tools
