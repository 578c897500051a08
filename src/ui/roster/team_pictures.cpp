/*
 * Supplies the roster screens with two kinds of picture, a club's logo and a player's chart
 * picture, each preferring an image file and able to fall back on a drawn one. A logo that is not
 * accepted or will not load gives way to a badge built from the club record, if the caller allows
 * it. No state is kept between calls, so files are read again each time.
 */
#include "ui/roster/team_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <filesystem>
#include <system_error>

#include "league/files/club_face.h"
#include "league/files/folders.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "rosters/team_pictures.h"
#include "ui/platform/silhouettes.h"
#include "ui/platform/faces.h"

namespace halvar::ui::roster {

namespace {

namespace tm = records::team;

// The low byte is red, then green, then blue: 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor ColourOf(std::int32_t windows) {
  const auto v = static_cast<std::uint32_t>(windows);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

// A round badge with the club's three letters, in its own colours.
QPixmap DrawnBadge(const records::TeamRecord& club, QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter paint(&picture);
  paint.setRenderHint(QPainter::Antialiasing);
  QColor fore = ColourOf(club.Get(tm::ForegroundColor));
  QColor back = ColourOf(club.Get(tm::BackgroundColor));
  // Equal colours would hide the ring and letters, so black is used on a light ground and white on
  // a dark one.
  if (fore == back) fore = back.lightness() > 128 ? Qt::black : Qt::white;
  // The 4-pixel pen spreads 2 pixels either side of the outline, so this inset keeps the ring
  // inside the picture.
  const QRectF ring = QRectF(QPointF(2, 2), QSizeF(size) - QSizeF(4, 4));
  paint.setPen(QPen(fore, 4));
  paint.setBrush(back);
  paint.drawEllipse(ring);
  // Two stitched seams, as on a ball.
  paint.setPen(QPen(fore, 1.5, Qt::DashLine));
  paint.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree: this one starts at -60 and sweeps 120.
  paint.drawArc(ring.adjusted(-ring.width() * 0.55, 6, -ring.width() * 0.45, -6), -60 * 16, 120 * 16);
  paint.drawArc(ring.adjusted(ring.width() * 0.45, 6, ring.width() * 0.55, -6), 120 * 16, 120 * 16);
  QFont f(SansFamilies());
  f.setBold(true);
  f.setPixelSize(size.height() / 4);
  paint.setFont(f);
  paint.setPen(fore);
  std::string letters = platform::Trim(club.Get(tm::Abbreviation));
  if (letters.empty()) letters = platform::Left(platform::Trim(club.Get(tm::City)), 3);
  paint.drawText(ring, Qt::AlignCenter, QString::fromStdString(platform::Cp1252ToUtf8(letters)));
  return picture;
}

}  // namespace

QPixmap TeamLogoPicture(int team, QSize size, bool badge) {
  if (team < 1 || team >= records::team::kTableTeams) return QPixmap();
  const std::string name = league::ClubFaceOf(team).logo;
  const std::string path = league::TeamLogosFolderPath() + name;
  std::error_code err;
  const auto host = platform::HostPath(path);
  const auto length = std::filesystem::is_regular_file(host, err) ? std::filesystem::file_size(host, err) : 0;
  // After an error the length may be file_size's failure value, a huge number, so 0 is passed
  // instead.
  if (!name.empty() && rosters::LogoFileAccepted(name, err ? 0 : length)) {
    QPixmap file(QString::fromStdString(host.string()));
    if (!file.isNull()) return file.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return badge ? DrawnBadge(league::ClubRecord(team), size) : QPixmap();
}

QPixmap ChartPlayerPicture(const rosters::ChartPicture& picture, QSize size) {
  QPixmap out(size);
  out.fill(Qt::transparent);
  if (picture.place == 0) return out;
  if (!picture.photo.empty()) {
    const QPixmap photo(QString::fromStdString(picture.photo));
    // A photo that will not load shows nothing, as a damaged file would.
    return photo.isNull() ? out : photo.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  using G = rosters::GenericPicture;
  // Indexed by the enum's value, so its order must match: Outfielder, 4, picks figure 7.
  static const int kPositions[] = {1, 2, 3, 4, 7};  // the figure of each generic picture
  QPainter paint(&out);
  PaintFielderFigure(paint, size, kPositions[static_cast<int>(picture.generic)], picture.leftHanded);
  static_assert(static_cast<int>(G::Outfielder) == 4);
  return out;
}

}  // namespace halvar::ui::roster
