// The park picture rule: the configuration's name, or Camden.JPG when unusable.
#include "season/setup/park_picture.h"

#include <filesystem>
#include <system_error>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/park_record.h"

namespace halvar::season {

// The name is tested before the disk is touched, and the error code overloads make a missing or
// unreadable file a plain false instead of an exception.
bool ParkPictureUsable(const std::string& name) {
  const std::string& folder = league::League().folders.BallparksFolder;
  if (name.empty() || folder.empty() || !platform::IsPlainFileName(name)) return false;
  const auto path = platform::HostPath(platform::JoinWindows(folder, name));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // A failed size query returns the largest possible number, which would pass the minimum, so the
  // error code must be tested too. A file of 49 bytes fails, one of 50 passes.
  return !ec && size >= kMinParkPictureBytes;
}

std::string CheckedParkPicture(const std::string& name) {
  return ParkPictureUsable(name) ? name : std::string(kDefaultParkPicture);
}

std::string ParkOwnPicture(int park, int configuration, int kind) {
  const auto& parks = league::League().parks.ParkTable;
  // Entry 0 is never a park, and all three numbers are checked before they index the record.
  if (park < 1 || static_cast<std::size_t>(park) >= parks.size() || configuration < 0 || configuration > 3 ||
      kind < kDayPicture || kind > kAlternatePicture)
    return {};
  return platform::Trim(parks[static_cast<std::size_t>(park)].Get(records::park::ConfigPhotos(configuration, kind)));
}

// Out-of-range arguments arrive as an empty name, which the check turns into the default picture.
std::string GameParkPicture(int park, int configuration, int kind) {
  return CheckedParkPicture(ParkOwnPicture(park, configuration, kind));
}

}  // namespace halvar::season
