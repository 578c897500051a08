// Picture folder cleaning: picture files of 10 bytes or less in the logo,
// uniform, ballpark and player-photo folders are damaged and deleted, each
// by its exact name. Links, sub-folders and other files are never touched.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace halvar::rosters::tools {

inline constexpr std::uintmax_t kDamagedPictureBytes = 10;

// The picture names a folder may hold (.jpg, .jpeg, .gif, .bmp, .wmf, any case).
bool IsPictureName(const std::string& name);

// The damaged pictures of `folders`, in folder order and then by name.
std::vector<std::filesystem::path> DamagedPictures(const std::vector<std::filesystem::path>& folders);

struct CleanReport {
  std::vector<std::string> deleted;  // file names
  std::vector<std::string> kept;     // damaged but not deleted (in use, read-only, gone)
};
// Deletes the listed files, each only if it is still a plain damaged picture.
CleanReport DeletePictures(const std::vector<std::filesystem::path>& files);

// The league's four picture folders on this machine: logos, uniforms, ballparks, player photos.
std::vector<std::filesystem::path> PictureFolders();

}  // namespace halvar::rosters::tools
