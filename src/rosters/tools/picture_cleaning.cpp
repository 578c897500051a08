#include "rosters/tools/picture_cleaning.h"

#include <algorithm>
#include <system_error>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/paths.h"

namespace halvar::rosters::tools {

namespace {

// A damaged picture: a plain file (no link) with a picture name and 10 bytes or less.
bool Damaged(const std::filesystem::path& file) {
  std::error_code ec;
  const auto status = std::filesystem::symlink_status(file, ec);
  if (ec || !std::filesystem::is_regular_file(status) || !IsPictureName(file.filename().string())) return false;
  const auto size = std::filesystem::file_size(file, ec);
  return !ec && size <= kDamagedPictureBytes;
}

}  // namespace

bool IsPictureName(const std::string& name) {
  const std::string u = platform::UCase(name);
  for (const char* ext : {".JPG", ".JPEG", ".GIF", ".BMP", ".WMF"})
    if (u.size() > std::string(ext).size() && u.ends_with(ext)) return true;
  return false;
}

std::vector<std::filesystem::path> DamagedPictures(const std::vector<std::filesystem::path>& folders) {
  std::vector<std::filesystem::path> out;
  for (const auto& folder : folders) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(folder, ec);
    if (ec || !std::filesystem::is_directory(status)) continue;  // a linked folder is not followed
    std::vector<std::filesystem::path> here;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (Damaged(entry.path())) here.push_back(entry.path());
    std::sort(here.begin(), here.end());
    out.insert(out.end(), here.begin(), here.end());
  }
  return out;
}

CleanReport DeletePictures(const std::vector<std::filesystem::path>& files) {
  CleanReport report;
  for (const auto& file : files) {
    std::error_code ec;
    // Checked again at the moment of deleting: the folder may have changed since the listing.
    if (Damaged(file) && std::filesystem::remove(file, ec) && !ec)
      report.deleted.push_back(file.filename().string());
    else
      report.kept.push_back(file.filename().string());
  }
  return report;
}

std::vector<std::filesystem::path> PictureFolders() {
  const auto& f = league::League().folders;
  std::vector<std::filesystem::path> out;
  for (const std::string* folder : {&f.TeamLogosFolder, &f.UniformsFolder, &f.BallparksFolder, &f.PlayerPhotoFolder})
    if (!folder->empty()) out.push_back(platform::HostPath(*folder));
  return out;
}

}  // namespace halvar::rosters::tools
