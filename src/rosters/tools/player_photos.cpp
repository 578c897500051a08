/*
 * Supplies the photo window's lists and applies its edits to the players held in a team slot.
 * Photo names come from a folder listing kept between uses, are split into three lists and can be
 * suggested by player name. The setters change the slot's records in memory and write no file, so
 * saving is up to the caller. Setters for several places check them all before changing the first
 * one.
 */
#include "rosters/tools/player_photos.h"

#include <algorithm>
#include <system_error>

#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/state_reset.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "rosters/transactions/club_commit.h"

namespace halvar::rosters::tools {

namespace {

namespace player = records::player;
constexpr int kPlaces = league::kRosterPlaceCount;
constexpr std::size_t kPhotoWidth = 30, kNicknameWidth = 25;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// Neither index is checked here; the setters test the place with Place first.
records::PlayerRecord& At(int slot, int place) { return league::TeamLoader().GamePlayers[Z(slot)][Z(place)]; }
bool Place(int place) { return place >= 1 && place <= kPlaces; }

}  // namespace

std::vector<std::string> ListPhotoFolder(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // An error ends the walk, and the names found so far are returned; a folder that cannot be
  // opened gives an empty list.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
    const std::string name = it->path().filename().string();
    if (name.starts_with(".")) continue;  // hidden
    // Once the list is full, each further name overwrites the last entry, so the list stops
    // growing and ends with the last file met.
    if (names.size() < kMostListedPhotos) names.push_back(name);
    else names.back() = name;
  }
  return names;
}

namespace {
KeptPhotoListing gPhotoListing;
const platform::StateResetRegistrar kPhotoListingReset{"photo folder listing", [] { platform::ResetInPlace(gPhotoListing); }};
}  // namespace

KeptPhotoListing& PhotoListing() { return gPhotoListing; }

// Clears just the flag; the rest of the kept listing stays as it was.
void ForgetPhotoListing() { PhotoListing().loaded = false; }

// Splits indexes 0 to count - 1 by their share of the total. Ten names give 3, 3 and 4. Since 1/3
// is above 0.333 and 2/3 above 0.666, three names give 0, 1 and 2: the first list stays empty. A
// count of 0 never reaches the division.
std::array<std::vector<std::size_t>, 3> PhotoThirds(std::size_t count) {
  std::array<std::vector<std::size_t>, 3> lists;
  for (std::size_t k = 1; k <= count; ++k) {
    const double share = static_cast<double>(k) / static_cast<double>(count);
    lists[share <= 0.333 ? 0 : share <= 0.666 ? 1 : 2].push_back(k - 1);
  }
  return lists;
}

std::vector<int> PhotoListedPlaces(int slot, int club) {
  std::vector<int> places;
  for (int p = 1; p <= kPlaces; ++p) {
    const records::PlayerRecord& r = At(slot, p);
    // The number must be the club's own, so a player carrying it plus 100 is left out, as is one
    // shown in neither display.
    if (r.Get(player::TeamNumber) == club &&
        (r.Get(player::DisplayWithBatters) != 0 || r.Get(player::DisplayWithPitchers) != 0))
      places.push_back(p);
  }
  // The exchange: row i against every later row, swapped when its name is greater.
  for (std::size_t i = 0; i < places.size(); ++i)
    for (std::size_t j = i; j < places.size(); ++j)
      if (At(slot, places[i]).Get(player::LastName) > At(slot, places[j]).Get(player::LastName))
        std::swap(places[i], places[j]);
  return places;
}

// Wider than PhotoListedPlaces: any place with a record number counts, whatever the player's team
// or display flags, and place order is kept.
std::vector<int> PhotoHeldPlaces(int slot) {
  std::vector<int> places;
  for (int p = 1; p <= kPlaces; ++p)
    if (At(slot, p).Get(player::RecordNumber) > 0) places.push_back(p);
  return places;
}

std::string PhotoListName(int slot, int place) {
  const records::PlayerRecord& r = At(slot, place);
  return platform::Trim(r.Get(player::LastName)) + "," + platform::Trim(r.Get(player::FirstName));
}

// Returns indexes into `names`, files holding both names first, then those with the last name
// alone, each group in listing order. The match is on any part of the file name, so a blank last
// name matches every file.
std::vector<std::size_t> SuggestedPhotos(const std::vector<std::string>& names, const std::string& first,
                                         const std::string& last) {
  const std::string l = platform::UCase(platform::Trim(last)), f = platform::UCase(platform::Trim(first));
  std::vector<std::size_t> both, lastOnly;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string n = platform::UCase(names[i]);
    if (n.find(l) == std::string::npos) continue;
    (n.find(f) != std::string::npos ? both : lastOnly).push_back(i);
  }
  both.insert(both.end(), lastOnly.begin(), lastOnly.end());
  return both;
}

// Adds just the missing apostrophes: Ace and 'Ace both become 'Ace', and blank text becomes a pair
// of apostrophes.
std::string NicknameToStore(const std::string& typed) {
  // Both ends are judged on the text as typed: a lone apostrophe is kept as it is.
  const std::string t = platform::Trim(typed);
  return (t.starts_with("'") ? "" : "'") + t + (t.ends_with("'") ? "" : "'");
}

bool UniformFromText(const std::string& typed, const std::string& who, int& number, std::string& error) {
  if (platform::Trim(typed).empty()) {
    number = kNoUniformNumber;
    return true;
  }
  // Rounded before the range check, halves going to the even number: 12.5 is stored as 12, while
  // 255.5 becomes 256 and is refused. On refusal `number` is left alone.
  const double v = platform::RoundHalfEven(platform::Val(typed));
  if (v < 0 || v > 255) {
    error = who + ": Uniform " + platform::Trim(typed) + " is outside 0 to 255; it was not stored.";
    return false;
  }
  number = static_cast<int>(v);
  return true;
}

std::string DefaultPhotoName(const DefaultPhotoNames& how, const std::string& firstName, const std::string& lastName,
                             int year) {
  const std::string first = platform::Trim(firstName), last = platform::Trim(lastName);
  std::string name;
  switch (how.format) {
    case PhotoNameFormat::FirstLast: name = first + "_" + last; break;
    case PhotoNameFormat::LastFirst: name = last + "_" + first; break;
    case PhotoNameFormat::FirstCommaLast: name = first + "," + last; break;
    case PhotoNameFormat::LastCommaFirst: name = last + "," + first; break;
  }
  // A custom suffix replaces both year marks. Without one, John Smith of 1998 in last-first format
  // with the year in front gives 1998-Smith_John before the extension.
  if (!how.customSuffix.empty()) {
    name += how.customSuffix;
  } else {
    if (how.yearPrefix) name = std::to_string(year) + "-" + name;
    if (how.yearSuffix) name += "-" + std::to_string(year);
  }
  // The name goes into the 30-character field first, then is trimmed and takes its extension.
  return platform::Trim(name.substr(0, std::min(name.size(), kPhotoWidth))) + "." + how.extension;
}

std::string PhotoFormatRefusal(int checkedFormats) {
  if (checkedFormats == 0) return "You must select a photo format!";
  if (checkedFormats > 1) return "You may select only one photo format!";
  return {};
}

namespace {
std::string Who(const records::PlayerRecord& r) {
  return platform::Trim(r.Get(player::FirstName)) + " " + platform::Trim(r.Get(player::LastName));
}
}  // namespace

bool SetPhoto(int slot, int place, const std::string& name, std::string& /*error*/) {
  if (!Place(place)) return false;
  At(slot, place).Set(player::PhotoFile, platform::FixedText(name, kPhotoWidth));
  return true;
}

bool SetPhotoOfPlaces(int slot, const std::vector<int>& places, const std::string& name, std::string& error) {
  // Checked in a loop of its own, so one bad place leaves every player unchanged.
  for (int p : places)
    if (!Place(p)) return false;
  for (int p : places) SetPhoto(slot, p, name, error);
  return true;
}

bool SetDefaultPhotoNames(int slot, const std::vector<int>& places, const DefaultPhotoNames& how, std::string& error) {
  // All names are built before the first is stored, so a bad place later in the list changes
  // nothing. The year comes from each player's own record.
  std::vector<std::string> names;
  for (int p : places) {
    if (!Place(p)) return false;
    const records::PlayerRecord& r = At(slot, p);
    names.push_back(DefaultPhotoName(how, r.Get(player::FirstName), r.Get(player::LastName), r.Get(player::Year)));
  }
  for (std::size_t i = 0; i < places.size(); ++i) SetPhoto(slot, places[i], names[i], error);
  return true;
}

void SetNickname(int slot, int place, const std::string& typed) {
  if (!Place(place)) return;
  auto& s = league::TeamLoader();
  const std::string kept = NicknameToStore(typed);
  // The nickname lives in two places that must agree: the slot's text table and, for slots that
  // have one, the player's extra record.
  s.PlayerNicknames[Z(slot)][Z(place)] = kept;
  if (Z(slot) < league::kExtraSlots)
    s.GamePlayers2[Z(slot)][Z(place)].Set(records::player_extra::Nickname, platform::FixedText(kept, kNicknameWidth));
}

bool SetUniform(int slot, int place, const std::string& typed, std::string& error) {
  if (!Place(place)) return false;
  records::PlayerRecord& r = At(slot, place);
  int number = 0;
  if (!UniformFromText(typed, Who(r), number, error)) return false;
  // A typed number has passed the 0 to 255 check, so it fits the single byte.
  r.Set(player::UniformNumber, static_cast<std::uint8_t>(number));
  return true;
}

}  // namespace halvar::rosters::tools
