// A park's drawn geometry and the marker layout that goes with it.
#include "game/park_drawing.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "platform/basic.h"
#include "records/park_layout_record.h"

namespace halvar::game {

namespace p = records::park;
namespace lay = records::park_layout;

namespace {

constexpr double kHomeX = 0.5;
constexpr double kHomeY = 0.86;
// Of the picture, home to the deepest fence top: the top sixth stays for the scoreboard.
constexpr double kFieldHeight = 0.68;
constexpr double kFieldHalfWidth = 0.46;
constexpr double kBaseFeet = 90;
constexpr double kMoundFeet = 60.5;
constexpr double kInfieldArcFeet = 95;
constexpr int kFenceSamples = 37;       // every 2.5 degrees from line to line
constexpr double kLineAngle = 45;       // degrees either side of straight away
constexpr int kShortestFence = 250, kLongestFence = 600;
constexpr int kTallestWall = 60;
constexpr std::size_t kMarkHead = 4096;  // the picture's comment sits in its first bytes

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The fence's distance (or height) at `angle`: a smooth curve through its five points.
double Eased(const std::array<int, 5>& at, double angle) {
  const double t = (angle + kLineAngle) / (2 * kLineAngle) * 4;
  const int k = std::clamp(static_cast<int>(std::floor(t)), 0, 3);
  const double f = t - k;
  const auto v = [&](int i) -> double {
    if (i < 0) return 2.0 * at[0] - at[1];
    if (i > 4) return 2.0 * at[4] - at[3];
    return at[static_cast<std::size_t>(i)];
  };
  const double p0 = v(k - 1), p1 = v(k), p2 = v(k + 1), p3 = v(k + 2);
  return 0.5 * (2 * p1 + (p2 - p0) * f + (2 * p0 - 5 * p1 + 4 * p2 - p3) * f * f + (3 * p1 - p0 - 3 * p2 + p3) * f * f * f);
}

struct Polar {
  double scale;
  PicturePoint operator()(double feet, double angle) const {
    const double a = Radians(angle);
    return {kHomeX + feet * scale * std::sin(a) / kParkAspect, kHomeY - feet * scale * std::cos(a)};
  }
};

PicturePoint Offset(PicturePoint at, double dx, double dy) { return {at.x + dx, at.y + dy}; }

// A fence marker's height (195 twips) in whole per cent of the park
// picture, rounded up: 14 pixels of the layout window's 600.
constexpr int kFenceMarkerHeightPerCent = 3;

std::uint8_t PerCent(double fraction) {
  const double v = platform::RoundHalfEven(fraction * 100);
  return static_cast<std::uint8_t>(std::clamp(v, 0.0, 100.0));
}
std::uint8_t StandPerCent(double fraction) {
  // Stands stay on the picture, as the layout upgrade keeps them.
  return static_cast<std::uint8_t>(std::clamp<int>(PerCent(fraction), 2, 96));
}

}  // namespace

ParkShape ParkShapeOf(const records::ParkRecord& park) {
  ParkShape s;
  for (int k = 1; k <= 5; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    const int feet = park.Get(p::FenceDistance, k);
    s.fenceFeet[i] = feet <= 0 ? DefaultParkShape().fenceFeet[i] : std::clamp(feet, kShortestFence, kLongestFence);
    s.fenceHeightFeet[i] = std::clamp<int>(park.Get(p::FenceHeight, k), 0, kTallestWall);
  }
  s.foulTerritory = std::clamp<int>(park.Get(p::FoulTerritory), 0, 4);
  s.turf = park.Get(p::Surface) == 2;
  s.roof = std::clamp<int>(park.Get(p::Roof), 0, 2);
  s.name = platform::FieldText(park.Get(p::ParkName));
  return s;
}

ParkShape DefaultParkShape() {
  ParkShape s;
  s.fenceFeet = {333, 364, 400, 373, 318};
  s.fenceHeightFeet = {7, 7, 7, 7, 25};
  return s;
}

ParkDrawing DrawPark(const ParkShape& shape) {
  ParkDrawing d;
  double deepest = 1, widest = 1;
  for (int i = 0; i < kFenceSamples; ++i) {
    const double angle = -kLineAngle + i * (2 * kLineAngle) / (kFenceSamples - 1);
    const double reach = Eased(shape.fenceFeet, angle) + Eased(shape.fenceHeightFeet, angle);
    deepest = std::max(deepest, reach * std::cos(Radians(angle)));
    widest = std::max(widest, reach * std::abs(std::sin(Radians(angle))));
  }
  const double scale = std::min(kFieldHeight / deepest, kFieldHalfWidth * kParkAspect / widest);
  const Polar at{scale};
  d.feetToPicture = scale;
  d.home = at(0, 0);
  d.first = at(kBaseFeet, kLineAngle);
  d.second = at(kBaseFeet * std::numbers::sqrt2, 0);
  d.third = at(kBaseFeet, -kLineAngle);
  d.mound = at(kMoundFeet, 0);
  d.infieldRadius = kInfieldArcFeet * scale;
  d.backstop = 40 + 10.0 * shape.foulTerritory;
  for (int i = 0; i < kFenceSamples; ++i) {
    const double angle = -kLineAngle + i * (2 * kLineAngle) / (kFenceSamples - 1);
    const double feet = Eased(shape.fenceFeet, angle);
    d.fenceFoot.push_back(at(feet, angle));
    d.fenceTop.push_back(at(feet + Eased(shape.fenceHeightFeet, angle), angle));
  }
  for (int k = 0; k < 5; ++k) {
    const double angle = -kLineAngle + k * kLineAngle / 2;
    const auto i = static_cast<std::size_t>(k);
    d.fencePointFoot[i] = at(shape.fenceFeet[i], angle);
    d.fencePointTop[i] = at(shape.fenceFeet[i] + shape.fenceHeightFeet[i], angle);
  }
  d.leftLineEnd = d.fencePointFoot[0];
  d.rightLineEnd = d.fencePointFoot[4];

  // The fielders where they play a normal depth, the outfielders short of their fence.
  const auto outfield = [&](double angle) { return at(0.84 * Eased(shape.fenceFeet, angle), angle); };
  // The middle infielders a little wide of the bag, so their labels stand apart.
  d.fielder = {at(kMoundFeet, 0), at(-8, 0),    at(110, 38),     at(150, 22), at(110, -38),
               at(150, -22),      outfield(-27), outfield(0),     outfield(27)};
  // Runner labels beside their bases (the label's top-left corner), clear of the fielders.
  d.runner = {Offset(d.first, 0.012, -0.055), Offset(d.second, 0.02, -0.07), Offset(d.third, -0.075, 0.0)};
  d.batterBox = {Offset(d.home, 0.012, -0.012), Offset(d.home, -0.09, -0.012)};
  d.onDeck = {Offset(d.home, -0.3, 0.02), Offset(d.home, 0.2, 0.02)};
  // Stands: behind the corner fences, down the lines past foul ground, behind the plate.
  const double foul = 25 + 8.0 * shape.foulTerritory;
  const auto besideLine = [&](double sideAngle) {
    const PicturePoint onLine = at(150, sideAngle);
    const double out = Radians(sideAngle > 0 ? 135 : -135);
    return PicturePoint{onLine.x + foul * scale * std::sin(out) / kParkAspect, onLine.y - foul * scale * std::cos(out)};
  };
  d.stands = {at(shape.fenceFeet[0] + shape.fenceHeightFeet[0] + 30, -38),
              at(shape.fenceFeet[4] + shape.fenceHeightFeet[4] + 30, 38), besideLine(kLineAngle),
              besideLine(-kLineAngle), at(-d.backstop, 0)};
  d.scoreboard = {0.31, 0};
  return d;
}

std::array<std::uint8_t, 83> DrawnLayoutBytes(const ParkDrawing& d) {
  std::array<std::uint8_t, 83> b{};
  for (std::size_t i = 0; i < 9; ++i) {
    b[lay::kFielderX + i] = PerCent(d.fielder[i].x);
    b[lay::kFielderY + i] = PerCent(d.fielder[i].y);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    b[lay::kRunnerX + i] = PerCent(d.runner[i].x);
    b[lay::kRunnerY + i] = PerCent(d.runner[i].y);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    b[lay::kBatterX + i] = PerCent(d.batterBox[i].x);
    b[lay::kBatterY + i] = PerCent(d.batterBox[i].y);
    b[lay::kOnDeckX + i] = PerCent(d.onDeck[i].x);
    b[lay::kOnDeckY + i] = PerCent(d.onDeck[i].y);
  }
  // A marker's place is its top-left corner: the fence-top marker stands on
  // the top of the wall and the fence-foot marker hangs from its foot, so the
  // pair never covers one another however low the wall is drawn.
  for (std::size_t k = 0; k < 5; ++k) {
    b[lay::kFenceTopX + k] = PerCent(d.fencePointTop[k].x);
    b[lay::kFenceTopY + k] =
        static_cast<std::uint8_t>(std::max(0, PerCent(d.fencePointTop[k].y) - kFenceMarkerHeightPerCent));
    b[lay::kFenceBottomX + k] = PerCent(d.fencePointFoot[k].x);
    b[lay::kFenceBottomY + k] = PerCent(d.fencePointFoot[k].y);
  }
  // Every upgrade marker set, so the layout loader leaves a drawn layout as drawn.
  b[lay::kSwapMarker] = 99;
  b[lay::kGrandstandMarker] = 99;
  for (std::size_t k = 0; k < 5; ++k) {
    b[lay::kGrandstands + 2 * k] = StandPerCent(d.stands[k].x);
    b[lay::kGrandstands + 2 * k + 1] = StandPerCent(d.stands[k].y);
  }
  b[lay::kScoreboardMarker] = 99;
  b[lay::kScoreboardX] = PerCent(d.scoreboard.x);
  b[lay::kScoreboardY] = PerCent(d.scoreboard.y);
  b[lay::kSizeMarker] = 77;
  b[lay::kPlayByPlayBoxSize] = 2;
  b[lay::kFieldPhotoSize] = 2;
  b[lay::kMainPhotoSize] = 2;
  b[lay::kStatSizeMarker] = 77;
  b[lay::kStatDisplaySize] = 2;
  b[lay::kOnDeckMarker] = 211;
  return b;
}

void ApplyDrawnLayout(const ParkDrawing& d, records::ParkRecord& park) {
  const auto b = DrawnLayoutBytes(d);
  for (int i = 1; i <= 9; ++i) {
    park.Set(p::FielderX, i, b[lay::kFielderX + static_cast<std::size_t>(i - 1)]);
    park.Set(p::FielderY, i, b[lay::kFielderY + static_cast<std::size_t>(i - 1)]);
  }
  for (int i = 1; i <= 3; ++i) {
    park.Set(p::RunnerX, i, b[lay::kRunnerX + static_cast<std::size_t>(i - 1)]);
    park.Set(p::RunnerY, i, b[lay::kRunnerY + static_cast<std::size_t>(i - 1)]);
  }
  for (int i = 1; i <= 2; ++i) {
    park.Set(p::BatterX, i, b[lay::kBatterX + static_cast<std::size_t>(i - 1)]);
    park.Set(p::BatterY, i, b[lay::kBatterY + static_cast<std::size_t>(i - 1)]);
    park.Set(p::OnDeckX, i, b[lay::kOnDeckX + static_cast<std::size_t>(i - 1)]);
    park.Set(p::OnDeckY, i, b[lay::kOnDeckY + static_cast<std::size_t>(i - 1)]);
  }
  for (int k = 1; k <= 5; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    park.Set(p::FenceTopX, k, b[lay::kFenceTopX + i]);
    park.Set(p::FenceTopY, k, b[lay::kFenceTopY + i]);
    park.Set(p::FenceBottomX, k, b[lay::kFenceBottomX + i]);
    park.Set(p::FenceBottomY, k, b[lay::kFenceBottomY + i]);
  }
  for (int k = 1; k <= 10; ++k) park.Set(p::GrandstandPositions, k, b[lay::kGrandstands + static_cast<std::size_t>(k - 1)]);
  park.Set(p::ScoreboardX, b[lay::kScoreboardX]);
  park.Set(p::ScoreboardY, b[lay::kScoreboardY]);
}

bool IsDrawnParkPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string head(kMarkHead, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head.find(kDrawnParkMark) != std::string::npos;
}

}  // namespace halvar::game
