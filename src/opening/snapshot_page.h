// The opening page's right panel, the default snapshot: batting leaders in
// the first column, pitching leaders in the second, team batting, pitching
// and fielding in the third; each category a header, its leader rows (rank,
// name, club, value) and a frame round them, the first leader's picture
// beside his row. Placed labels in twips of the panel, as the left panel's.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "opening/page_layout.h"
#include "opening/stat_grids.h"
#include "reports/all_star_vote.h"

namespace halvar::opening {

// A stock figure drawn by the program when a leader has no usable photo.
enum class Silhouette { None, BatterLeft, BatterRight, PitcherLeft, PitcherRight };

struct LeaderPictureSlot {
  PageRect place;
  int player = 0;           // a leader's picture, or
  int club = 0;             // a club's
  std::string photoPath;    // the photo file to show when it passes the picture test; else the silhouette
  Silhouette silhouette = Silhouette::None;
  std::string tip;          // " First Last "
};

struct SnapshotPage {
  int width = 0, height = 0;
  std::vector<PageLabel> labels;
  std::vector<PageRect> borders;           // shown frames; at most 30
  std::vector<LeaderPictureSlot> pictures; // at most 34
};

// What the snapshot reads, gathered so a test can give its own.
struct SnapshotInput {
  const PlayerGrids* grids = nullptr;
  std::span<const TeamFacts> teams;                 // in standings order
  std::span<const records::PlayerRecord> players;   // as the grids index them
  std::span<const records::PlayerExtraRecord> extras;
  std::span<const std::string> combinedLabels;
  std::span<const records::TeamRecord> clubs;       // 0..99
  int statisticSet = 2;
  std::array<bool, 3> leagueShown{false, true, true};
  std::array<bool, 81> favourite{};
  bool highlightLeaders = false;
  std::array<bool, 3> useDH{};                      // by league 1 and 2
  std::string photoFolder;                          // ends in a separator; empty: no photos
  // 1..n; the display's own source, so a paint never moves the game's.
  std::function<int(int)> random;
};

// The default snapshot page for a panel `width` × `height` twips. A grid
// that was never built (`grids` null) gives the first header alone. The
// awards close the third column: the All-Stars by the voting's tables (no
// report written), the MVP, the best pitcher and the Manager of the Year.
SnapshotPage DefaultSnapshot(const SnapshotInput& in, int width, int height);

// The leaders page: the batting and the pitching leaders, ten lines of
// fifteen figures each, each list followed by three boxes of three leaders
// (home runs, runs batted in, OPS; wins, saves, strikeouts).
SnapshotPage LeadersPage(const SnapshotInput& in, int width, int height);

// Outs as the leaders page writes innings: 45 "15", 46 "15.1", 2 "0.2".
std::string InningsPitchedText(int outs);

// The photo name test of a leader's picture: a ".JPG", ".BMP", ".GIF" or
// ".JPEG" name of six characters or more, starting with a letter or a digit
// 1 to 9, no "/" in it.
bool UsablePhotoName(const std::string& storedName);
// The photo a leader without a usable stored name is looked for under:
// "Last_First" cut to 26 characters, then ".jpg".
std::string FallbackPhotoName(const std::string& lastName, const std::string& firstName);
// Where a leader's photo is looked for: the photo folder (ending in a
// separator) and the stored name when usable, else the fallback name; a
// backslash in the name reaches into a subfolder. Empty without a folder.
std::string LeaderPhotoPath(const std::string& photoFolder, const records::PlayerRecord& player);

// The text dump of a snapshot page, one line a label, frame or picture.
std::string DumpSnapshot(const SnapshotPage& page);

}  // namespace halvar::opening
