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

namespace halvar::ui::roster {

namespace {

namespace tm = records::team;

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
  if (fore == back) fore = back.lightness() > 128 ? Qt::black : Qt::white;
  const QRectF ring = QRectF(QPointF(2, 2), QSizeF(size) - QSizeF(4, 4));
  paint.setPen(QPen(fore, 4));
  paint.setBrush(back);
  paint.drawEllipse(ring);
  // Two stitched seams, as on a ball.
  paint.setPen(QPen(fore, 1.5, Qt::DashLine));
  paint.setBrush(Qt::NoBrush);
  paint.drawArc(ring.adjusted(-ring.width() * 0.55, 6, -ring.width() * 0.45, -6), -60 * 16, 120 * 16);
  paint.drawArc(ring.adjusted(ring.width() * 0.45, 6, ring.width() * 0.55, -6), 120 * 16, 120 * 16);
  QFont f("Sans");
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

QPixmap TeamLogoPicture(int team, QSize size) {
  if (team < 1 || team >= records::team::kTableTeams) return QPixmap();
  const std::string name = league::ClubFaceOf(team).logo;
  const std::string path = league::TeamLogosFolderPath() + name;
  std::error_code err;
  const auto host = platform::HostPath(path);
  const auto length = std::filesystem::is_regular_file(host, err) ? std::filesystem::file_size(host, err) : 0;
  if (!name.empty() && rosters::LogoFileAccepted(name, err ? 0 : length)) {
    QPixmap file(QString::fromStdString(host.string()));
    if (!file.isNull()) return file.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return DrawnBadge(league::ClubRecord(team), size);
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
  QPainter paint(&out);
  paint.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  paint.fillRect(out.rect(), QColor(214, 226, 238));
  const QColor uniform(245, 245, 240), cap(40, 60, 110), skin(222, 184, 150);
  // Body, legs and head of a standing player.
  paint.setPen(QPen(QColor(60, 60, 60), 1));
  paint.setBrush(uniform);
  paint.drawRoundedRect(QRectF(w * 0.32, h * 0.34, w * 0.36, h * 0.36), 4, 4);
  paint.drawRect(QRectF(w * 0.35, h * 0.68, w * 0.12, h * 0.26));
  paint.drawRect(QRectF(w * 0.53, h * 0.68, w * 0.12, h * 0.26));
  paint.setBrush(skin);
  paint.drawEllipse(QRectF(w * 0.38, h * 0.1, w * 0.24, h * 0.24));
  paint.setBrush(cap);
  paint.drawChord(QRectF(w * 0.37, h * 0.08, w * 0.26, h * 0.2), 0, 180 * 16);
  // The glove goes on the hand that does not throw; a catcher's is round and larger.
  const bool gloveLeft = !picture.leftHanded;
  const double gx = gloveLeft ? w * 0.12 : w * 0.68;
  const double glove = picture.generic == G::Catcher ? 0.26 : picture.generic == G::FirstBaseman ? 0.23 : 0.18;
  paint.setBrush(QColor(139, 90, 43));
  paint.drawEllipse(QRectF(gx, h * 0.4, w * glove, w * glove));
  if (picture.generic == G::Catcher) {
    paint.setPen(QPen(QColor(30, 30, 30), 1.5));
    for (double y : {0.2, 0.26}) paint.drawLine(QPointF(w * 0.4, h * y), QPointF(w * 0.6, h * y));
  }
  static const char* const kMarks[] = {"P", "C", "1B", "IF", "OF"};
  QFont f = paint.font();
  f.setBold(true);
  f.setPixelSize(std::max(8, static_cast<int>(h * 0.16)));
  paint.setFont(f);
  paint.setPen(cap);
  paint.drawText(QRectF(w * 0.32, h * 0.4, w * 0.36, h * 0.26), Qt::AlignCenter, kMarks[static_cast<int>(picture.generic)]);
  return out;
}

}  // namespace halvar::ui::roster
