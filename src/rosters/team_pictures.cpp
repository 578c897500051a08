#include "rosters/team_pictures.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/player_record.h"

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

// The position of the most real games, ties to the lower; 0 for none.
int MainPosition(const records::PlayerRecord& p) {
  int main = 0, games = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int g = p.Fielding(pos, 1).Get(records::fielding_line::Games);
    if (g > games) {
      games = g;
      main = pos;
    }
  }
  return main;
}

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

bool PlayerPhotoAccepted(std::string_view name, std::uintmax_t length) {
  return EndsIn(name, {".BMP", ".GIF", ".JPG", "JPEG"}) && length > kSmallestPortrait;
}

ChartPicture ChartPictureOf(int slot, int place, bool starter) {
  namespace pl = records::player;
  ChartPicture out;
  if (slot < 0 || slot >= league::kExtraSlots || place < 1 || place > league::kRosterPlaceCount) return out;
  const records::PlayerRecord& p = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  out.place = place;
  if (starter) out.tooltip = " " + platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName)) + " ";
  out.leftHanded = p.Get(pl::Throws) == "L";
  const std::string file = platform::Trim(p.Get(pl::PhotoFile));
  if (!file.empty()) {
    const auto path = platform::HostPath(league::League().folders.PlayerPhotoFolder + file);
    std::error_code e;
    const auto length = std::filesystem::is_regular_file(path, e) ? std::filesystem::file_size(path, e) : 0;
    if (!e && PlayerPhotoAccepted(file, length)) {
      out.photo = path.string();
      return out;
    }
  }
  const int main = MainPosition(p);
  out.generic = main == 1   ? GenericPicture::Pitcher
                : main == 2 ? GenericPicture::Catcher
                : main == 3 ? GenericPicture::FirstBaseman
                : main >= 4 && main <= 6 ? GenericPicture::Fielder
                                         : GenericPicture::Outfielder;
  return out;
}

int PhotoStripSlots(double boxWidth, double labelLeft, double labelWidth) {
  const double step = 1.5 * labelLeft + labelWidth;
  if (step <= 0) return 0;
  constexpr int kMostSlots = 20;
  return std::clamp(static_cast<int>(boxWidth / step + 0.5), 0, kMostSlots);
}

std::vector<PhotoSlot> BuildPhotoStrip(int slot, const std::vector<int>& rowPlaces, int slots) {
  namespace pl = records::player;
  std::vector<PhotoSlot> out;
  if (slot < 1 || slot > 2) return out;
  const bool inGame = league::Game().GameInProgress == "Y";
  const auto& names = league::League().names.PositionNames;
  const auto& g = engine::TheGame();
  const int last = inGame ? 9 : static_cast<int>(rowPlaces.size());
  for (int r = 1; r <= last && static_cast<int>(out.size()) < slots; ++r) {
    PhotoSlot s;
    s.place = inGame ? g.BattingOrder[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)]
                     : rowPlaces[static_cast<std::size_t>(r - 1)];
    if (s.place < 0 || s.place > league::kRosterPlaceCount) s.place = 0;
    const records::PlayerRecord& p =
        league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(s.place)];
    const std::string last = platform::Trim(p.Get(pl::LastName));
    if (!inGame) {
      const int main = MainPosition(p);
      s.caption = last + "\n" + (main > 0 ? names[static_cast<std::size_t>(main)] : std::string("DH"));
    } else if (s.place == 0) {
      s.caption = std::to_string(r) + "-";
    } else {
      const int q = g.SlotPositions[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)];
      s.caption = std::to_string(r) + "-" + last + "\n" + (q >= 1 && q <= 12 ? names[static_cast<std::size_t>(q)] : "");
    }
    if (s.place > 0) s.picture = ChartPictureOf(slot, s.place, false);
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace halvar::rosters
