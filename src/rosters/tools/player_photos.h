// The player photos window's model: the photo folder's listing in three
// lists, the club's players by last name, the suggested photos for one, and
// the photo names, nicknames and uniform numbers it writes into the loaded
// club in memory (the club is saved once, when the window closes).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace halvar::rosters::tools {

inline constexpr std::size_t kMostListedPhotos = 150000;
inline constexpr int kNoUniformNumber = 101;

// Every ordinary file of the folder (no folder, link or hidden file), in the
// listing's order; past 150000 names each further one takes the last entry.
std::vector<std::string> ListPhotoFolder(const std::filesystem::path& folder);
// The listing the photos window keeps for the program run: the folder is
// read on its first opening and again on the first after the league rules
// window was opened (which forgets it), not at every opening.
struct KeptPhotoListing {
  bool loaded = false;
  std::vector<std::string> names;
};
KeptPhotoListing& PhotoListing();
void ForgetPhotoListing();
// Entry k of N (from 1) goes to list 0 while k / N is at most 0.333, to list
// 1 while at most 0.666, else to list 2; each list keeps the entries' order.
std::array<std::vector<std::size_t>, 3> PhotoThirds(std::size_t count);

// The places 1 to 100 of the slot whose player is the club's and shown with
// batters or pitchers, by the 15-character last name (blanks and letter case as stored).
std::vector<int> PhotoListedPlaces(int slot, int club);
// The places 1 to 100 of the slot that hold a player, listed or not: the
// commands over every player act on these.
std::vector<int> PhotoHeldPlaces(int slot);
// "Last,First" of a place.
std::string PhotoListName(int slot, int place);

// Indexes of `names` whose text holds the last name (any case), those also
// holding the first name first; an empty last name is in every name.
std::vector<std::size_t> SuggestedPhotos(const std::vector<std::string>& names, const std::string& first,
                                         const std::string& last);

// The nickname as kept: trimmed, an apostrophe at each end unless the text has one there.
std::string NicknameToStore(const std::string& typed);
// The uniform number a typed text gives: 101 for an empty text, else its
// leading number rounded halves to even. False (with `error` naming player
// and value) outside 0 to 255.
bool UniformFromText(const std::string& typed, const std::string& player, int& number, std::string& error);

enum class PhotoNameFormat { FirstLast, LastFirst, FirstCommaLast, LastCommaFirst };
struct DefaultPhotoNames {
  PhotoNameFormat format = PhotoNameFormat::FirstLast;
  bool yearPrefix = false, yearSuffix = false;
  std::string customSuffix, extension = "jpg";
};
// The name for a player: the format, the custom suffix or the year marks, cut
// to the field's 30 characters and trimmed, then "." and the extension (which
// the field cuts again, so an overlong name loses it).
std::string DefaultPhotoName(const DefaultPhotoNames& how, const std::string& first, const std::string& last, int year);
// "You must select a photo format!" / "You may select only one photo format!" or empty.
std::string PhotoFormatRefusal(int checkedFormats);

// What the window changes in the loaded slot, in memory. A name past the
// field's 30 characters is cut to them (an overlong default name loses its
// extension); false only for a place outside the roster.
bool SetPhoto(int slot, int place, const std::string& name, std::string& error);
bool SetPhotoOfPlaces(int slot, const std::vector<int>& places, const std::string& name, std::string& error);
bool SetDefaultPhotoNames(int slot, const std::vector<int>& places, const DefaultPhotoNames& how, std::string& error);
void SetNickname(int slot, int place, const std::string& typed);
bool SetUniform(int slot, int place, const std::string& typed, std::string& error);


}  // namespace halvar::rosters::tools
