// The park maker: draws a park from its own record (fences and their heights,
// foul ground, grass or turf, roof) in a day, a night and an alternate
// version, and writes them as JPEG pictures into the ballparks folder. The
// markers come from the same geometry (game/park_drawing.h), so they stand
// on the drawing. A person's own pictures are never replaced, and the same
// park always gives the same bytes.
#pragma once

#include <QByteArray>
#include <QImage>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/park_drawing.h"

namespace halvar::ui {

enum class ParkVersion { Day = 0, Night = 1, Alternate = 2 };

inline constexpr int kParkPictureWidth = 960;
inline constexpr int kParkPictureHeight = 720;

QImage DrawParkPicture(const game::ParkShape& shape, ParkVersion version, int width = kParkPictureWidth,
                       int height = kParkPictureHeight);
// The JPEG file's bytes, with the drawn-park mark in its comment.
QByteArray ParkPictureBytes(const game::ParkShape& shape, ParkVersion version);

struct MadePictures {
  std::vector<std::string> written;  // file names written
  std::vector<std::string> failed;   // file names that could not be written
};
// The file name of park `park`'s drawn picture in a version ("Park-0010-Day.jpg").
std::string DrawnParkPictureName(int park, ParkVersion version);
// Park `park`'s three drawn pictures (1 to 1000), each written when the
// ballparks folder has no usable file of its name; the default picture too
// when it is missing.
MadePictures MakeParkPictures(int park);
// Every park of the table with a name (`halvar --make-park-pictures`).
MadePictures MakeAllParkPictures();
// The default picture ("Camden.JPG") when the folder has no usable one.
MadePictures MakeDefaultParkPicture();
// "Reinstall Stadiums Photos" without a stadium package: the pictures the
// program drew (each file read for the drawn-park mark; a person's own are
// kept) are taken away, to be drawn afresh when a game needs them, and the
// default picture is drawn again. The number taken away.
int ForgetDrawnParkPictures();

// Where the markers stand on a picture of the ballparks folder the program
// drew (the 83 marker bytes of a layout record: "Park-0010-Day.jpg" drawn
// from park 10, the default picture from its own shape); nothing for a
// person's own picture or a missing one.
std::optional<std::array<std::uint8_t, 83>> DrawnPictureMarkers(const std::string& picture);

// The game's park picture as the game screen shows it: `picture` when it is
// usable, else the default picture ("Camden.JPG", drawn when missing).
// `drawn` says the markers are to follow the drawing.
struct ScreenParkPicture {
  std::string file;  // host path, empty when none could be had
  bool drawn = false;
};
ScreenParkPicture ParkPictureForScreen(const std::string& picture);

// While it lasts, the default picture the ballparks folder lacks is drawn
// into `folder` (made when missing) and shown from there, and nothing is
// written into the ballparks folder: the screen of a head-to-head client
// writes only into its own scratch folder.
class DrawnParkPicturesElsewhere {
 public:
  explicit DrawnParkPicturesElsewhere(std::filesystem::path folder);
  ~DrawnParkPicturesElsewhere();
  DrawnParkPicturesElsewhere(const DrawnParkPicturesElsewhere&) = delete;
  DrawnParkPicturesElsewhere& operator=(const DrawnParkPicturesElsewhere&) = delete;

 private:
  std::filesystem::path before_;
};

}  // namespace halvar::ui
