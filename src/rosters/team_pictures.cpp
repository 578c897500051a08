#include "rosters/team_pictures.h"

#include <initializer_list>

#include "platform/basic.h"

namespace halvar::rosters {

namespace {

bool EndsIn(std::string_view name, std::initializer_list<std::string_view> endings) {
  const std::string upper = platform::UCase(platform::Trim(name));
  for (std::string_view e : endings)
    if (upper.size() >= e.size() && upper.compare(upper.size() - e.size(), e.size(), e) == 0) return true;
  return false;
}

constexpr std::uintmax_t kSmallestLogo = 11;
constexpr std::uintmax_t kSmallestPortrait = 50;
constexpr std::size_t kShortestPortraitName = 6;

}  // namespace

bool LogoFileAccepted(std::string_view name, std::uintmax_t length) {
  return EndsIn(name, {".BMP", ".JPG", "JPEG", ".GIF"}) && length >= kSmallestLogo;
}

bool UniformFileAccepted(std::string_view name, std::uintmax_t length) {
  return platform::Trim(name).size() >= kShortestPortraitName &&
         EndsIn(name, {".JPG", ".GIF", ".BMP", ".WMF", ".JPE", ".JPEG"}) && length >= kSmallestPortrait;
}

bool ParkFileAccepted(std::string_view name, std::uintmax_t length) {
  return EndsIn(name, {".JPG", "JPEG", ".WMF", ".BMP"}) && length >= kSmallestLogo;
}

}  // namespace halvar::rosters
