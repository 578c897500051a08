// The geometry of a park as the program draws it from the park's own record
// (fence distances and heights, foul ground, surface, roof), and the marker
// layout taken from the same geometry, so that every marker stands on the
// drawing. Fractions of the picture: x to the right, y downward.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "records/park_record.h"

namespace halvar::game {

struct PicturePoint {
  double x = 0, y = 0;
};

struct ParkShape {
  std::array<int, 5> fenceFeet{330, 375, 400, 375, 330};  // LF, LCF, CF, RCF, RF
  std::array<int, 5> fenceHeightFeet{8, 8, 8, 8, 8};
  int foulTerritory = 2;  // 0 very small .. 4 very large
  bool turf = false;
  int roof = 0;           // 0 open, 1 dome, 2 retractable
  std::string name;       // shown on the scoreboard (the code page's bytes)
};
// The shape of a park record; distances outside 250..600 feet are taken as the nearest.
ParkShape ParkShapeOf(const records::ParkRecord& park);
// The shape of the default picture's park.
ParkShape DefaultParkShape();

struct ParkDrawing {
  PicturePoint home, first, second, third, mound;
  std::vector<PicturePoint> fenceFoot, fenceTop;  // from the left-field line to the right-field line
  std::array<PicturePoint, 5> fencePointFoot{}, fencePointTop{};
  PicturePoint leftLineEnd, rightLineEnd;         // foul poles
  double feetToPicture = 0;                       // picture heights per foot
  double infieldRadius = 0;                       // of the grass edge, in picture heights
  double backstop = 0;                            // feet behind the plate
  std::array<PicturePoint, 9> fielder{};          // positions 1..9 (index 0 = pitcher)
  std::array<PicturePoint, 3> runner{};           // label corners by bases 1..3
  std::array<PicturePoint, 2> batterBox{};        // left-handed box, right-handed box
  std::array<PicturePoint, 2> onDeck{};           // visitors, home
  std::array<PicturePoint, 5> stands{};           // LF, RF, 1B, 3B, backstop
  PicturePoint scoreboard;
};
// Picture width / height of every drawn park.
inline constexpr double kParkAspect = 4.0 / 3.0;
ParkDrawing DrawPark(const ParkShape& shape);

// The 83 marker bytes of a layout record for the drawing (per cent of the picture).
std::array<std::uint8_t, 83> DrawnLayoutBytes(const ParkDrawing& drawing);
// Puts those markers into the park record's marker fields.
void ApplyDrawnLayout(const ParkDrawing& drawing, records::ParkRecord& park);

// The text the park maker writes into every picture it draws, so a drawn
// picture can be told from a person's own.
inline constexpr const char* kDrawnParkMark = "halvar drawn park";
bool IsDrawnParkPicture(const std::filesystem::path& file);

}  // namespace halvar::game
