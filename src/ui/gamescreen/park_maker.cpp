// The park maker's drawing and its writes into the ballparks folder.
#include "game/screen_reads.h"
#include "ui/gamescreen/park_maker.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <utility>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/park_record.h"
#include "season/setup/park_picture.h"
#include "ui/platform/faces.h"

namespace halvar::ui {

namespace {

namespace p = records::park;
using game::ParkDrawing;
using game::PicturePoint;

constexpr int kJpegQuality = 88;
// The sizes in feet become pixels through Canvas::Feet, so they grow with the picture; a change
// here moves every version of every park drawn from then on.
constexpr double kWarningTrackFeet = 14;
constexpr double kMoundFeet = 9;
constexpr double kBaseFeet = 2.6;

// One version's colours.
struct Palette {
  // PaletteOf fills this by position, so the order here is part of its three colour lists. A
  // colour added or moved here has to be added or moved in each of them.
  QColor sky, stands, standsRow, foul, grass, grassStripe, dirt, track, wall, chalk, base, roof, text;
  bool lights = false;
};

// Picks the version's colours first and adjusts them for turf afterwards, so the turf rule is
// written once and works on day, night and alternate alike.
Palette PaletteOf(ParkVersion version, bool turf) {
  Palette c;
  switch (version) {
    case ParkVersion::Day:
      c = {QColor(150, 196, 232), QColor(92, 104, 128), QColor(120, 132, 156), QColor(70, 150, 70),
           QColor(64, 150, 64), QColor(78, 166, 74), QColor(186, 134, 84), QColor(160, 112, 70),
           QColor(26, 84, 52), QColor(250, 250, 250), QColor(255, 255, 255), QColor(200, 200, 206),
           QColor(20, 20, 20), false};
      break;
    case ParkVersion::Night:
      c = {QColor(14, 20, 44), QColor(40, 44, 62), QColor(56, 60, 80), QColor(40, 112, 48),
           QColor(36, 116, 44), QColor(46, 130, 52), QColor(150, 104, 64), QColor(124, 86, 52),
           QColor(14, 56, 34), QColor(240, 240, 240), QColor(255, 255, 255), QColor(90, 92, 110),
           QColor(240, 240, 240), true};
      break;
    case ParkVersion::Alternate:  // late afternoon: warm light, long shade
      c = {QColor(238, 176, 120), QColor(112, 92, 96), QColor(138, 114, 112), QColor(86, 140, 62),
           QColor(80, 142, 58), QColor(96, 156, 66), QColor(196, 132, 78), QColor(170, 110, 66),
           QColor(40, 80, 50), QColor(250, 246, 236), QColor(255, 252, 244), QColor(210, 190, 180),
           QColor(30, 20, 20), false};
      break;
  }
  if (turf) {
    // Turf is one even colour, a touch bluer, without mowing stripes.
    c.grass = c.grass.darker(104);
    // The grass blues above run from 44 to 64 and darken slightly first, so adding 24 stays well
    // inside the 0 to 255 that QColor takes.
    c.grass.setBlue(c.grass.blue() + 24);
    // Equal grass and stripe colours are the sign by which DrawField leaves out the mowing bands.
    c.grassStripe = c.grass;
    c.foul = c.grass;
    c.dirt = c.dirt.darker(110);
  }
  return c;
}

// Turns the drawing's fractions of the picture and its feet into pixels for the Draw functions. It
// holds references to the painter and the drawing, so both must outlive it.
class Canvas {
 public:
  Canvas(QPainter& painter, const ParkDrawing& d, int width, int height)
      : p_(painter), d_(d), w_(width), h_(height) {}
  QPointF At(const PicturePoint& q) const { return {q.x * w_, q.y * h_}; }
  // Both directions use the height, so circles given in feet stay round whatever the picture's
  // proportions. With feetToPicture at 0.002 and a height of 1000, 14 feet come to 28 pixels.
  double Feet(double feet) const { return feet * d_.feetToPicture * h_; }
  // A point `feet` from home at `angle` degrees off straight away.
  QPointF Polar(double feet, double angle) const {
    // Angle 0 points up the picture, negative angles go left, positive ones right, and 180 lies
    // behind the plate. Pixel rows grow downward, hence the minus on the cosine: 100 pixels at 45
    // degrees end about 71 right of home and 71 above it.
    const double a = angle * M_PI / 180;
    const QPointF home = At(d_.home);
    return {home.x() + Feet(feet) * std::sin(a), home.y() - Feet(feet) * std::cos(a)};
  }
  // Builds the wedge from home out to the fence and back. Each fence point is pulled toward home
  // along its own ray by `inset`, which is in pixels, so a caller with feet converts them first.
  QPainterPath Fair(const std::vector<PicturePoint>& fence, double inset) const {
    QPainterPath path(At(d_.home));
    for (std::size_t i = 0; i < fence.size(); ++i) {
      const double angle = -45 + 90.0 * static_cast<double>(i) / static_cast<double>(fence.size() - 1);
      const QPointF home = At(d_.home);
      const QPointF f = At(fence[i]);
      const double len = std::hypot(f.x() - home.x(), f.y() - home.y());
      // A point 500 pixels from home with an inset of 30 is scaled by 470/500 = 0.94. A point
      // lying on home itself gets 0, which avoids dividing by zero.
      const double scale = len > 0 ? (len - inset) / len : 0;
      (void)angle;
      path.lineTo(home + (f - home) * scale);
    }
    path.closeSubpath();
    return path;
  }
  QPainter& p_;
  const ParkDrawing& d_;
  int w_, h_;
};

void DrawStands(Canvas& c, const Palette& pal, const game::ParkShape& shape) {
  QPainter& p = c.p_;
  // A new QImage holds undefined pixels, so this fill over the whole picture has to come before
  // anything else is painted.
  p.fillRect(QRect(0, 0, c.w_, c.h_), pal.sky);
  // Seating bowl: everything below the upper skyline, in rows.
  const int top = static_cast<int>(c.h_ * 0.035);
  p.fillRect(QRect(0, top, c.w_, c.h_ - top), pal.stands);
  p.setPen(QPen(pal.standsRow, 1));
  // Row spacing is in fixed pixels, not feet, so a larger picture shows more rows rather than
  // wider ones.
  for (int y = top + 6; y < c.h_; y += 9) p.drawLine(0, y, c.w_, y);
  // Aisles radiate from the plate.
  p.setPen(QPen(pal.stands.darker(130), 2));
  // The aisles run from the plate itself; the foul ground and the field painted later cover their
  // inner ends, leaving them visible only in the seats.
  for (int a = -80; a <= 80; a += 10) p.drawLine(c.Polar(0, 0), c.Polar(900, a));
  // Foul ground: the lines' side strips and the backstop arc.
  const double foul = 25 + 8.0 * shape.foulTerritory;
  // The outline starts behind the plate, climbs the left side, follows the fence from left to
  // right and comes down the right side. Keeping that order stops the shape from crossing itself.
  // The strip beside the lines is 25 feet plus 8 for each step of foulTerritory, so a value of 2
  // gives 41.
  QPainterPath ground;
  ground.moveTo(c.Polar(c.d_.backstop, 180));
  ground.lineTo(c.Polar(std::hypot(c.d_.backstop, foul), -180 + 45));
  // The factor 0.707 is the sine and cosine of 45 degrees: the offset moves square to the left
  // line, out and down, by the strip's width. The right side mirrors it with the sign of x turned.
  ground.lineTo(c.Polar(shape.fenceFeet[0] + 4, -45) + QPointF(-c.Feet(foul) * 0.707, c.Feet(foul) * 0.707));
  ground.lineTo(c.Polar(shape.fenceFeet[0] + 4, -45));
  for (const PicturePoint& q : c.d_.fenceTop) ground.lineTo(c.At(q));
  ground.lineTo(c.Polar(shape.fenceFeet[4] + 4, 45));
  ground.lineTo(c.Polar(shape.fenceFeet[4] + 4, 45) + QPointF(c.Feet(foul) * 0.707, c.Feet(foul) * 0.707));
  ground.lineTo(c.Polar(std::hypot(c.d_.backstop, foul), 180 - 45));
  ground.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(pal.foul);
  p.drawPath(ground);
}

void DrawWall(Canvas& c, const Palette& pal) {
  QPainter& p = c.p_;
  // Runs along the fence's foot and returns along its top in reverse, so the two edges enclose a
  // band instead of crossing. The foot must have at least one point, since its front is read at
  // once.
  QPainterPath wall(c.At(c.d_.fenceFoot.front()));
  for (const PicturePoint& q : c.d_.fenceFoot) wall.lineTo(c.At(q));
  for (auto it = c.d_.fenceTop.rbegin(); it != c.d_.fenceTop.rend(); ++it) wall.lineTo(c.At(*it));
  wall.closeSubpath();
  p.setPen(QPen(pal.wall.darker(140), 1.5));
  p.setBrush(pal.wall);
  p.drawPath(wall);
  // Foul poles.
  p.setPen(QPen(QColor(250, 210, 40), 3));
  for (const PicturePoint& q : {c.d_.fencePointTop[0], c.d_.fencePointTop[4]}) {
    const QPointF at = c.At(q);
    p.drawLine(at, at + QPointF(0, -c.h_ * 0.03));
  }
}

void DrawField(Canvas& c, const Palette& pal) {
  QPainter& p = c.p_;
  p.setPen(Qt::NoPen);
  p.setBrush(pal.track);
  // The whole fair wedge is painted as track and the smaller grass wedge goes over it, so what
  // remains in view is the 14-foot strip along the fence. The inset follows the rays from home, so
  // no strip appears beside the foul lines.
  p.drawPath(c.Fair(c.d_.fenceFoot, 0));
  // Grass inside the warning track, with mowing stripes on real grass.
  const QPainterPath grass = c.Fair(c.d_.fenceFoot, c.Feet(kWarningTrackFeet));
  p.setBrush(pal.grass);
  p.drawPath(grass);
  if (pal.grassStripe != pal.grass) {
    // The clip keeps the bands on the grass. It must be undone by the restore, or the dirt, the
    // bases and the chalk after it would be cut to the same shape.
    p.save();
    p.setClipPath(grass);
    p.setBrush(pal.grassStripe);
    const double band = c.Feet(24);
    // Bands climb from home with a gap as wide as each band. With home at 900 and a band of 48
    // pixels, the first covers 852 to 900 and the next 756 to 804.
    for (double y = c.At(c.d_.home).y(); y > 0; y -= 2 * band) p.drawRect(QRectF(0, y - band, c.w_, band));
    p.restore();
  }
  // The infield dirt: the arc about the mound and the base paths.
  const QPointF mound = c.At(c.d_.mound);
  // The infield radius is a fraction of the picture's height, not a number of feet, so it does not
  // go through Feet.
  const double arc = c.d_.infieldRadius * c.h_;
  QPainterPath dirt;
  dirt.addEllipse(mound, arc, arc);
  QPainterPath fairWedge = c.Fair(c.d_.fenceFoot, 0);
  dirt = dirt.intersected(fairWedge);
  QPainterPath homeCircle;
  homeCircle.addEllipse(c.At(c.d_.home), c.Feet(13), c.Feet(13));
  // Joined only after the infield circle was cut to fair ground; joined earlier, the part of the
  // home circle behind the plate would be cut away too.
  dirt = dirt.united(homeCircle);
  p.setBrush(pal.dirt);
  p.drawPath(dirt);
  // The infield grass square, short of the bases.
  const QPointF home = c.At(c.d_.home), first = c.At(c.d_.first), second = c.At(c.d_.second), third = c.At(c.d_.third);
  const QPointF centre = (home + second) / 2;
  // Pulls a corner 22 percent of the way to the middle of the diamond, so a base 100 pixels from
  // the centre leaves the grass corner at 78 and dirt shows around the base.
  const auto inward = [&](QPointF q) { return centre + (q - centre) * 0.78; };
  QPolygonF square({inward(home), inward(first), inward(second), inward(third)});
  p.setBrush(pal.grass);
  p.drawPolygon(square);
  p.setBrush(pal.dirt);
  p.drawEllipse(mound, c.Feet(kMoundFeet), c.Feet(kMoundFeet));
  // Chalk: the foul lines to the poles, the batter's boxes.
  p.setPen(QPen(pal.chalk, std::max(1.5, c.Feet(0.9))));
  p.drawLine(home, c.At(c.d_.leftLineEnd));
  p.drawLine(home, c.At(c.d_.rightLineEnd));
  p.setBrush(Qt::NoBrush);
  for (double side : {-1.0, 1.0})
    p.drawRect(QRectF(home.x() + side * c.Feet(2.5) - (side < 0 ? c.Feet(4) : 0), home.y() - c.Feet(3), c.Feet(4),
                      c.Feet(6)));
  // The bases and the plate.
  p.setPen(Qt::NoPen);
  p.setBrush(pal.base);
  // This is half a base's side: the squares are 2 * b wide, so even in a small picture they are at
  // least 6 pixels across.
  const double b = std::max(3.0, c.Feet(kBaseFeet));
  for (QPointF q : {first, second, third}) p.drawRect(QRectF(q.x() - b, q.y() - b, 2 * b, 2 * b));
  QPolygonF plate({home + QPointF(-b, -b), home + QPointF(b, -b), home + QPointF(b, 0), home + QPointF(0, b),
                   home + QPointF(-b, 0)});
  p.drawPolygon(plate);
  p.drawRect(QRectF(mound.x() - b, mound.y() - b / 3, 2 * b, b * 2 / 3));
  // The on-deck circles.
  p.setBrush(pal.foul.darker(115));
  for (const PicturePoint& q : c.d_.onDeck) p.drawEllipse(c.At(q) + QPointF(c.w_ * 0.02, c.h_ * 0.015), c.Feet(4), c.Feet(3));
}

void DrawRoofAndBoard(Canvas& c, const Palette& pal, const game::ParkShape& shape) {
  QPainter& p = c.p_;
  // The scoreboard over the outfield seats.
  const QPointF board = c.At(c.d_.scoreboard);
  p.setPen(QPen(pal.roof, 2));
  p.setBrush(QColor(24, 30, 28));
  // Placed by fractions of the picture, so a picture of 1000 by 1000 gets a board of 380 by 28
  // pixels, and the name's letters follow from that height.
  const QRectF boardRect(board.x(), board.y() + c.h_ * 0.005, c.w_ * 0.38, c.h_ * 0.028);
  p.drawRect(boardRect);
  if (!shape.name.empty()) {
    QFont font(SansFamilies());
    font.setPixelSize(std::max(8, static_cast<int>(boardRect.height() * 0.7)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(250, 210, 60));
    p.drawText(boardRect, Qt::AlignCenter, QString::fromStdString(platform::Cp1252ToUtf8(shape.name)));
  }
  // Zero draws no roof. A value of 1 gets seven heavy ribs, and other values get four thin ones,
  // each rib 9 percent of the height farther from home than the one before.
  if (shape.roof != 0) {
    // Ribs of the roof over the seats (a retractable one shows its panels open).
    p.setPen(QPen(pal.roof, shape.roof == 1 ? 4 : 2));
    p.setBrush(Qt::NoBrush);
    const QPointF home = c.At(c.d_.home);
    for (int k = 0; k < (shape.roof == 1 ? 7 : 4); ++k) {
      const double r = c.h_ * (0.95 + 0.09 * k);
      // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
      // this spans 30 to 150 degrees, the part above home.
      p.drawArc(QRectF(home.x() - r, home.y() - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
    }
  }
  if (pal.lights) {
    // Light towers with their glow.
    for (double x : {0.06, 0.3, 0.7, 0.94}) {
      const QPointF at(c.w_ * x, c.h_ * 0.06);
      QRadialGradient glow(at, c.h_ * 0.09);
      glow.setColorAt(0, QColor(255, 250, 210, 200));
      glow.setColorAt(1, QColor(255, 250, 210, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(glow);
      p.drawEllipse(at, c.h_ * 0.09, c.h_ * 0.09);
      p.setBrush(QColor(255, 252, 230));
      p.drawRect(QRectF(at.x() - 9, at.y() - 4, 18, 8));
    }
  }
}

std::string FolderPath(const std::string& name) {
  return game::BallparkFile(name).string();
}

// Draws and writes a picture only when no usable one stands under that name. `done` holds
// upper-cased names, so two that differ only in case are handled once. A name skipped here or a
// picture kept enters neither list; only an attempted write is reported, as written or failed.
void WriteIfMissing(const std::string& name, const game::ParkShape& shape, ParkVersion version, MadePictures& made,
                    std::set<std::string>& done) {
  if (name.empty() || !platform::IsPlainFileName(name) || done.count(platform::UCase(name))) return;
  done.insert(platform::UCase(name));
  if (season::ParkPictureUsable(name)) return;  // a picture of its own is kept
  std::error_code ec;
  // The error is not looked at here: without the folder the write below fails, and the name lands
  // in `failed`.
  std::filesystem::create_directories(std::filesystem::path(FolderPath(name)).parent_path(), ec);
  const QByteArray bytes = ParkPictureBytes(shape, version);
  if (platform::WriteFileAtomically(FolderPath(name), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
    made.written.push_back(name);
  else
    made.failed.push_back(name);
}

}  // namespace

QImage DrawParkPicture(const game::ParkShape& shape, ParkVersion version, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  const ParkDrawing d = game::DrawPark(shape);
  const Palette pal = PaletteOf(version, shape.turf);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  Canvas c(painter, d, width, height);
  // Painted from back to front: the stands fill the picture, the field covers the foul ground
  // inside the fence, the wall covers the field's outer edge, and the board, roof and lights lie
  // over them all.
  DrawStands(c, pal, shape);
  DrawField(c, pal);
  DrawWall(c, pal);
  DrawRoofAndBoard(c, pal, shape);
  return image;
}

QByteArray ParkPictureBytes(const game::ParkShape& shape, ParkVersion version) {
  QImage image = DrawParkPicture(shape, version);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(kJpegQuality);
  // The text has to be set before the write, as Qt puts it into the JPEG along with the image.
  writer.setText("Description", game::kDrawnParkMark);
  writer.write(image);
  return bytes;
}

int ForgetDrawnParkPictures() {
  const auto folder = game::BallparksFolderPath();
  std::error_code ec;
  int removed = 0;
  // With the error code given, a folder that cannot be opened yields an empty listing, so nothing
  // is removed and the default picture is still attempted.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec) || !game::IsDrawnParkPicture(entry.path())) continue;
    if (std::filesystem::remove(entry.path(), ec)) ++removed;
  }
  // Only the default is drawn again at once; the parks' own pictures wait for a call that makes
  // them. The returned count covers removals alone.
  MakeDefaultParkPicture();
  return removed;
}

MadePictures MakeDefaultParkPicture() {
  MadePictures made;
  std::set<std::string> done;
  WriteIfMissing(season::kDefaultParkPicture, game::DefaultParkShape(), ParkVersion::Day, made, done);
  return made;
}

std::string DrawnParkPictureName(int park, ParkVersion version) {
  static const char* const kVersions[3] = {"Day", "Night", "Alt"};
  char number[8];
  // Park 7 at night gives "Park-0007-Night.jpg". DrawnPictureMarkers reads the park back out of
  // this form, so the two must change together, and the version names must stand in the enum's
  // order.
  std::snprintf(number, sizeof number, "%04d", park);
  return std::string("Park-") + number + "-" + kVersions[static_cast<int>(version)] + ".jpg";
}

MadePictures MakeParkPictures(int park) {
  MadePictures made = MakeDefaultParkPicture();
  const auto& table = game::Parks();
  // Entry 0 of the table is not treated as a park. For a number outside the table the result tells
  // only of the default picture.
  if (park < 1 || static_cast<std::size_t>(park) >= table.size()) return made;
  const game::ParkShape shape = game::ParkShapeOf(table[static_cast<std::size_t>(park)]);
  std::set<std::string> done;
  for (ParkVersion v : {ParkVersion::Day, ParkVersion::Night, ParkVersion::Alternate})
    WriteIfMissing(DrawnParkPictureName(park, v), shape, v, made, done);
  return made;
}

namespace {

std::filesystem::path gDrawnElsewhere;  // empty: the ballparks folder

// The default picture from the folder in force instead of the ballparks folder.
ScreenParkPicture DefaultElsewhere() {
  ScreenParkPicture shown;
  const std::filesystem::path file = gDrawnElsewhere / season::kDefaultParkPicture;
  std::error_code ec;
  // The final test of `ec` matters: on an error file_size returns the largest possible value,
  // which would pass the size comparison.
  const bool usable = std::filesystem::is_regular_file(file, ec) &&
                      std::filesystem::file_size(file, ec) >= season::kMinParkPictureBytes && !ec;
  if (!usable) {
    std::filesystem::create_directories(gDrawnElsewhere, ec);
    const QByteArray bytes = ParkPictureBytes(game::DefaultParkShape(), ParkVersion::Day);
    // A failed write returns the result with no file named, which is how the caller learns that
    // there is no picture to show.
    if (!platform::WriteFileAtomically(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
      return shown;
  }
  shown.file = file.string();
  shown.drawn = true;
  return shown;
}

}  // namespace

// Keeps the folder that was in force and puts it back on destruction, so these objects can be
// nested as long as they end in the reverse order of their making.
DrawnParkPicturesElsewhere::DrawnParkPicturesElsewhere(std::filesystem::path folder)
    : before_(std::exchange(gDrawnElsewhere, std::move(folder))) {}
DrawnParkPicturesElsewhere::~DrawnParkPicturesElsewhere() { gDrawnElsewhere = before_; }

ScreenParkPicture ParkPictureForScreen(const std::string& picture) {
  ScreenParkPicture shown;
  const std::string name = season::CheckedParkPicture(platform::Trim(picture));
  // Only the default can be unusable here: the program's own, drawn when missing.
  if (!season::ParkPictureUsable(name)) {
    // The other folder comes into play only here, once the default proves unusable; a usable
    // picture is still taken from the ballparks folder.
    if (!gDrawnElsewhere.empty()) return DefaultElsewhere();
    MakeDefaultParkPicture();
    // Asked again because the drawing may not have reached the disk; the empty result then goes
    // back.
    if (!season::ParkPictureUsable(name)) return shown;
  }
  shown.file = FolderPath(name);
  shown.drawn = game::IsDrawnParkPicture(shown.file);
  return shown;
}

// Gives the marker layout that belongs to a drawn picture, worked out afresh from the park's
// shape. A picture that is unusable or was not drawn gives no layout.
std::optional<std::array<std::uint8_t, 83>> DrawnPictureMarkers(const std::string& picture) {
  const std::string name = platform::Trim(picture);
  if (!season::ParkPictureUsable(name) || !game::IsDrawnParkPicture(FolderPath(name))) return std::nullopt;
  // The park is in the name the maker gave the picture; any other drawn one is the default picture.
  game::ParkShape shape = game::DefaultParkShape();
  const std::string upper = platform::UCase(name);
  const auto& table = game::Parks();
  int park = 0;
  // For "Park-0007-Night.jpg" the scan starts after the first five characters and reads 7. A name
  // without a number, or with one outside the table, keeps the default park's shape.
  if (upper.size() > 9 && upper.starts_with("PARK-") && std::sscanf(upper.c_str() + 5, "%4d-", &park) == 1 &&
      park >= 1 && static_cast<std::size_t>(park) < table.size())
    shape = game::ParkShapeOf(table[static_cast<std::size_t>(park)]);
  return game::DrawnLayoutBytes(game::DrawPark(shape));
}

MadePictures MakeAllParkPictures() {
  MadePictures all = MakeDefaultParkPicture();
  const auto& table = game::Parks();
  for (std::size_t park = 1; park < table.size(); ++park) {
    // Table entries with a blank name are passed over, so no pictures are made for unused places.
    if (platform::Trim(table[park].Get(p::ParkName)).empty()) continue;
    MadePictures one = MakeParkPictures(static_cast<int>(park));
    all.written.insert(all.written.end(), one.written.begin(), one.written.end());
    all.failed.insert(all.failed.end(), one.failed.begin(), one.failed.end());
  }
  return all;
}

}  // namespace halvar::ui
