// The news panel and the leader pictures of the scheduled games: the
// fourteen newest items on or before the shown date with their pictures,
// and the photo (or generic picture) of the batting and ERA leaders.
#pragma once

#include <string>
#include <vector>

namespace halvar::season {

inline constexpr int kNewsRows = 14;

enum class GenericPicture { None, BatterLeft, BatterRight, PitcherLeft, PitcherRight };

struct NewsRow {
  int item = 0;              // entry of `NewsTable`
  std::string headline;      // "Jul 14"
  std::string text;          // trimmed
  std::int32_t textColour = 0, fillColour = 0;  // the club's, 0x00BBGGRR
  std::string picture;       // host path of a logo or photo to load, else empty
  GenericPicture generic = GenericPicture::None;  // a player item without a photo
  bool playerItem = false;   // picture at the headline's top
  bool playerNamed = false;  // a player item naming a player: full-height picture
  std::string boxName;       // the box file of the game, trimmed
};

// The newest items dated on or before `month`/`day` (no year), newest first,
// equal dates in the order the exchange leaves them; at most fourteen.
std::vector<NewsRow> NewsRows(int month, int day);

// The news panel's picture test: no empty last name before the extension,
// ".JPG", "JPEG", ".WMF" or ".BMP", and a file longer than 20 bytes. The
// host path, or empty.
std::string NewsPicture(const std::string& folder, const std::string& name);

struct LeaderPicture {
  std::string photo;  // host path of the photo, else empty
  GenericPicture generic = GenericPicture::None;
  std::string toolTip;  // "  First Last  "
};

// The picture of the batting-average leader (`batting`) or the ERA leader:
// the first player of that name in the league-wide player table with replay
// at-bats (or replay outs pitched), his entry read again from the player
// file. A batting leader the table lacks has the table read again from the
// file for the next refresh.
LeaderPicture LeaderPictureOf(const std::string& leaderName, bool batting);

}  // namespace halvar::season
