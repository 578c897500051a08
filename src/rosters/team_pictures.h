// Which picture files the roster window's header shows: the tests of name
// ending and length that each kind of picture must pass.
#pragma once

#include <cstdint>
#include <string_view>

namespace halvar::rosters {

// A team logo: ".BMP", ".JPG", "JPEG" or ".GIF" (in any case) and above 10 bytes.
bool LogoFileAccepted(std::string_view name, std::uintmax_t length);
// A uniform or manager's picture: ".JPG", ".GIF", ".BMP", ".WMF", ".JPE",
// ".JPEG", a trimmed name of at least 6 characters, and at least 50 bytes.
bool UniformFileAccepted(std::string_view name, std::uintmax_t length);
// A park picture: ".JPG", "JPEG", ".WMF" or ".BMP"; shown from 11 bytes.
bool ParkFileAccepted(std::string_view name, std::uintmax_t length);

}  // namespace halvar::rosters
