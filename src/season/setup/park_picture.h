// The park picture of a game: one rule for the game start and the resumed
// game, so both show the same picture for the same park, configuration and
// kind of picture.
#pragma once

#include <cstdint>
#include <string>

namespace halvar::season {

inline constexpr const char* kDefaultParkPicture = "Camden.JPG";
// A picture file shorter than this is taken as damaged.
inline constexpr std::uintmax_t kMinParkPictureBytes = 50;

// Kinds of park picture (the preferences' "Park Image" choice).
inline constexpr int kDayPicture = 0;
inline constexpr int kNightPicture = 1;
inline constexpr int kAlternatePicture = 2;

// Whether picture `name` is in the ballparks folder and at least
// `kMinParkPictureBytes` long; a name that is not a plain file name never is.
bool ParkPictureUsable(const std::string& name);

// The picture of park `park` (1 to 1000) for park configuration
// `configuration` (0 to 3) and picture kind `kind` (0 day, 1 night, 2
// alternate): the park's trimmed picture name, or "Camden.JPG" when the name
// is blank, the file unusable, or the park, configuration or kind out of range.
std::string GameParkPicture(int park, int configuration, int kind);
// The same park's trimmed picture name as it stands, with no stand-in: empty
// when the park, configuration or kind is out of range.
std::string ParkOwnPicture(int park, int configuration, int kind);

// `name` when it is usable, else "Camden.JPG": the check made again before
// the picture is shown.
std::string CheckedParkPicture(const std::string& name);

}  // namespace halvar::season
