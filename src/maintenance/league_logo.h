// The league logo frame's file rules: which files of the team logos folder
// its file list shows, and which a highlight previews.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::maintenance {

inline constexpr std::uintmax_t kSmallestLogoBytes = 20;  // a shorter file is no picture

// Listed: a name ending in ".GIF" or ".JPEG", or holding ".JPG", ".WMF" or
// ".BMP" anywhere, in any case.
bool LogoFileListed(std::string_view name);
// Previewed: the last four characters ".JPG", ".BMP", ".GIF" or ".WMF" in any
// case, and a file of at least 20 bytes.
bool LogoPreviewAccepted(std::string_view name, std::uintmax_t bytes);
// The listed files of `folder` (a host path), sorted by name in any case;
// none for a missing folder.
std::vector<std::string> LogoFiles(const std::string& folder);

}  // namespace halvar::maintenance
