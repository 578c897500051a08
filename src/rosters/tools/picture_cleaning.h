// Picture folder cleaning: files of 10 bytes or less are damaged and deleted,
// each by its exact name: picture files in the logo, uniform and ballpark
// folders, any file whose name is longer than 4 characters in the player-photo
// folder. Links and sub-folders are never touched.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace halvar::rosters::tools {

inline constexpr std::uintmax_t kDamagedPictureBytes = 10;

// A name holding .jpg, .jpeg, .gif, .bmp or .wmf, in any case.
bool IsPictureName(const std::string& name);

struct DamagedFile {
  std::filesystem::path file;
  bool photo = false;  // in the player-photo folder, where any name counts
};
// The damaged picture files of `folders`, each folder by name.
std::vector<DamagedFile> DamagedPictures(const std::vector<std::filesystem::path>& folders);
// The damaged files of the player-photo folder `photos` among the names
// `listed`, in their order: only what the window listed is judged.
std::vector<DamagedFile> DamagedListedPhotos(const std::filesystem::path& photos, const std::vector<std::string>& listed);

struct CleanReport {
  std::vector<std::string> deleted;  // file names
  std::vector<std::string> kept;     // damaged but not deleted (in use, read-only, gone)
};
// Deletes the listed files, each only if it is still a plain damaged picture.
CleanReport DeletePictures(const std::vector<DamagedFile>& files);

// The league's picture folders on this machine: logos, uniforms, ballparks; then the player photos.
std::vector<std::filesystem::path> PictureFolders();
std::filesystem::path PlayerPhotoFolder();

}  // namespace halvar::rosters::tools
