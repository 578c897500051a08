// Which picture files the roster window's header shows: the tests of name
// ending and length that each kind of picture must pass.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::rosters {

// A team logo: ".BMP", ".JPG", "JPEG" or ".GIF" (in any case) and above 10 bytes.
bool LogoFileAccepted(std::string_view name, std::uintmax_t length);
// A uniform or manager's picture: ".JPG", ".GIF", ".BMP", ".WMF", ".JPE",
// ".JPEG", a trimmed name of at least 6 characters, and at least 50 bytes.
bool UniformFileAccepted(std::string_view name, std::uintmax_t length);
// A park picture: ".JPG", "JPEG", ".WMF" or ".BMP"; shown from 11 bytes.
bool ParkFileAccepted(std::string_view name, std::uintmax_t length);
// A player's photo on the depth charts: ".BMP", ".GIF", ".JPG" or "JPEG" and above 50 bytes.
bool PlayerPhotoAccepted(std::string_view name, std::uintmax_t length);

// The header's pictures of club `team` beside its logo: its road and home
// uniforms, its manager's picture and its home park's day picture, each the
// host path of its file when that passes its test (else empty), and the
// park's name for the picture's tooltip.
struct HeaderPictures {
  std::string roadUniform, homeUniform, coach, park;
  // The park picture's image is shown whenever its file opens under a taken
  // ending, with no picture in it when the file is under 11 bytes.
  bool parkShown = false;
  std::string parkName;
  std::uint32_t accentColor = 0;  // the manager record's third colour, the accent shape's border
};
HeaderPictures HeaderPicturesOf(int team);

// The header's texts of club `team` (its players in team slot `slot`):
// the title (year and city, the nickname unless the city holds it, the
// record and the division place), the title's tool tip, the manager's name
// (trimmed, and as the header shows it), the streak line (the club's run of three or more, or a player's hitting
// streak of ten or more beyond twice it; empty for none) and the window's
// caption.
struct TeamTitle {
  std::string title, tooltip, manager, coach, streak, caption;
};
TeamTitle TeamTitleOf(int slot, int team);

// The picture a depth chart shows for a player: his photo when it passes,
// else the generic picture of his main position and throwing hand.
enum class GenericPicture { Pitcher, Catcher, FirstBaseman, Fielder, Outfielder };
struct ChartPicture {
  int place = 0;           // 0: an empty chart entry, shown as nothing
  std::string photo;       // host path of the photo, empty for the generic picture
  GenericPicture generic = GenericPicture::Outfielder;
  bool leftHanded = false;
  std::string tooltip;     // starters only: " First Last "
};
ChartPicture ChartPictureOf(int slot, int place, bool starter);

// The drag cue's picture: his photo when its name holds no folder separator
// and ends in ".JPG", "JPEG", ".WMF" or ".BMP" (in any case) and its file
// has 11 bytes or more; else a batter in his stance (fewer real batters
// faced than real at bats), by the hand he bats with, or a pitcher by his
// throwing hand. The silhouette also stands in for a photo that cannot be read.
bool DragCuePhotoAccepted(std::string_view name, std::uintmax_t length);
struct CuePicture {
  std::string photo;  // host path, empty for the silhouette
  bool pitcher = false;
  bool leftHanded = false;
};
CuePicture DragCuePictureOf(int slot, int place);

// The drag cue's line for the player at `place` of `slot`: his main
// position ("DH" with no fielding games), his name and hand (his throwing
// hand for a pitcher), then a pitcher's won-lost record and earned run
// average or a batter's average, home runs and runs batted in, of the real
// statistics (the replay ones where the league hides the real).
std::string DragCueLine(int slot, int place);

// The photo strip under the roster grid: as many slots as fit the box (at
// most 20), one per grid row in the grid's order, or the batting order
// during a game. `rowPlaces` are the grid's rows as roster places.
int PhotoStripSlots(double boxWidth, double labelLeft, double labelWidth);
struct PhotoSlot {
  int place = 0;
  std::string caption;  // two lines, split by '\n'
  ChartPicture picture;
};
std::vector<PhotoSlot> BuildPhotoStrip(int slot, const std::vector<int>& rowPlaces, int slots);
// The strip is shown on the first six upper tabs only.
inline bool PhotoStripShown(int tab, bool photosOn) { return photosOn && tab >= 0 && tab <= 5; }

}  // namespace halvar::rosters
