/*
 * Makes the splash in stages: content is drawn at random from the ballpark folder and the league's
 * player file, the background is painted into a pixmap, and a window lays the player photos over
 * it. SplashPlacesOn is the one source of the geometry, used both by the painting and by the click
 * test, so the two agree as long as the window keeps the pixmap's size. Missing files leave a
 * plainer splash, not an error.
 */
#include "ui/main/splash.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cctype>
#include <set>

#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/player_record.h"
#include "platform/display_random.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {

namespace {

// The size test comes first, since the subtraction would wrap round for a text shorter than the
// ending.
bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The error code keeps a missing folder from throwing when it is opened; the list then stays empty
// and so does the path returned. Ten draws are made for a file over 1000 bytes, so a folder of
// small files ends the search too.
std::filesystem::path ChoosePark() {
  const auto folder = platform::HostPath(league::BallparksFolderPath());
  std::vector<std::filesystem::path> pictures;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = platform::UCase(entry.path().filename().string());
    if (name.find(".JPG") != std::string::npos || name.find(".WMF") != std::string::npos ||
        name.find(".BMP") != std::string::npos)
      pictures.push_back(entry.path());
  }
  if (pictures.empty()) return {};
  for (int tries = 0; tries < 10; ++tries) {
    const auto& candidate = pictures[static_cast<std::size_t>(platform::DisplayRandomNumber(static_cast<int>(pictures.size())) - 1)];
    if (platform::FileLength(candidate) > 1000) return candidate;
  }
  return {};
}

}  // namespace

// Case and outer spaces do not count for the ending, but a name that begins with a space is
// refused. "A.JPG" is too short at five characters, "A1.JPG" passes, and "01.JPG" fails as its
// first digit must be 1 to 9.
bool SplashPhotoAcceptable(std::string_view photoName, int teamStatus) {
  const std::string name(photoName);
  const std::string trimmed = platform::Trim(name), upper = platform::UCase(trimmed);
  const bool picture = EndsWith(upper, ".JPG") || EndsWith(upper, ".BMP") || EndsWith(upper, ".GIF") ||
                       EndsWith(upper, ".WMF") || EndsWith(upper, ".JPEG");
  if (!picture || name.empty() || name[0] == ' ' || trimmed.size() < 6) return false;
  const unsigned char first = static_cast<unsigned char>(name[0]);
  if (!std::isalpha(first) && !(first >= '1' && first <= '9')) return false;
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
  return (teamStatus >= 1 && teamStatus <= 80) || teamStatus == 99;
}

// Fewer than 100 player records give a splash with the park alone. Each place gets up to 500 tries
// at a player whose photo name and file are usable. The closing pass runs downwards, so a gap
// hides just the place after it: with place 3 empty and 4 and 5 filled, 5 is judged while 4 still
// shows and stays, then 4 is hidden. Running upwards, the gap would spread to the end of the row.
SplashContent ChooseSplashContent() {
  SplashContent content;
  content.park = ChoosePark();
  const auto file = league::leaguefile::InFolder(league::LeagueFolderPath(), records::player::kFileName);
  const auto players = league::leaguefile::ReadIfPresent(file.host);
  if (!players) return content;
  int n = static_cast<int>(records::player::RecordCount(players->size()));
  if (n < 100) return content;
  if (n > 19999) n = 19999;
  const auto photoFolder = league::PlayerPhotoFolderPath();
  std::set<int> shown;
  for (int k = 0; k < kSplashPhotos; ++k) {
    for (int tries = 1, draws = 0; tries <= 500; ++tries) {
      int index = platform::DisplayRandomNumber(n);
      // A player already shown is drawn again without counting, for a while.
      while (shown.count(index) && ++draws < 1000) index = platform::DisplayRandomNumber(n);
      records::PlayerRecord p;
      league::leaguefile::GetRecord(*players, records::player::kRecordLength, index, p.span());
      const std::string photo = platform::FieldText(p.Get(records::player::PhotoFile));
      if (!SplashPhotoAcceptable(p.Get(records::player::PhotoFile), p.Get(records::player::TeamNumber)) ||
          !platform::IsPlainFileName(photo))
        continue;
      const auto path = platform::HostPath(platform::JoinWindows(photoFolder, photo));
      if (!platform::FileExists(path)) continue;
      // The accepted player takes the place; a photo too short to be a
      // picture, or one that does not load, leaves it hidden.
      auto& place = content.photos[static_cast<std::size_t>(k)];
      if (platform::FileLength(path) >= 101 && place.picture.load(QString::fromStdString(path.string()))) {
        place.file = path;
        place.tip = " " + platform::FieldText(p.Get(records::player::FirstName)) + " " +
                    platform::FieldText(p.Get(records::player::LastName)) + " ";
        // Only a player whose picture loaded is marked as shown; one whose file failed may be
        // drawn again for a later place.
        shown.insert(index);
      }
      break;
    }
  }
  // From the last place down: one whose place before it stays hidden is hidden too.
  for (int k = kSplashPhotos - 1; k >= 1; --k)
    if (!content.photos[static_cast<std::size_t>(k - 1)].Shown()) content.photos[static_cast<std::size_t>(k)].picture = QImage();
  return content;
}

namespace {

constexpr const char* kLoadingCaption = "  Loading Halvar! PC Baseball..  ";

QFont LoadingFont() {
  QFont font;
  font.setPointSize(12);
  font.setBold(true);
  return font;
}

QSize SplashSize(QSize size) { return size.expandedTo(QSize(kSmallestSplashWidth, kSmallestSplashWidth * 3 / 4)); }

}  // namespace

SplashPlaces SplashPlacesOn(QSize size) {
  SplashPlaces at;
  const double w = size.width(), h = size.height();
  at.park = QRectF(w * 0.005, h * 0.005, w * 0.99, h * 0.99);
  const double logoWidth = w * 0.45, logoHeight = logoWidth / 3.4;
  // At 1000 pixels wide the logo is 450 by about 132, and its frame reaches 22.5 pixels past it on
  // the left and right.
  at.logo = QRectF((w - logoWidth) / 2, (h - logoHeight) / 2, logoWidth, logoHeight);
  at.frame = QRectF(at.logo.left() - 0.05 * logoWidth, at.logo.top() - 0.05 * logoHeight, 1.1 * logoWidth, 1.1 * logoHeight);
  const QFontMetricsF metrics(LoadingFont());
  const double labelWidth = metrics.horizontalAdvance(kLoadingCaption), labelHeight = metrics.height();
  at.loading = QRectF(at.logo.left() + logoWidth / 2 - labelWidth / 2, at.logo.bottom() + 200.0 / 15, labelWidth, labelHeight);
  return at;
}

QPixmap SplashPixmap(const SplashContent& content, QSize size) {
  QPixmap picture(SplashSize(size));
  picture.fill(QColor("#1f3a68"));
  // The places come from the pixmap's own size, which SplashSize may have raised to at least 320
  // by 240.
  const SplashPlaces at = SplashPlacesOn(picture.size());
  QPainter painter(&picture);
  QImage park;
  if (!content.park.empty() && park.load(QString::fromStdString(content.park.string()))) painter.drawImage(at.park, park);
  painter.fillRect(at.frame, QColor(255, 255, 255, 220));
  painter.setPen(QColor("#1f3a68"));
  QFont font = painter.font();
  font.setPointSize(18);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(at.logo, Qt::AlignCenter, "Halvar");
  painter.setFont(LoadingFont());
  painter.setPen(Qt::white);
  painter.drawText(at.loading, Qt::AlignCenter, kLoadingCaption);
  return picture;
}

namespace {

class SplashWindow : public QLabel {
 public:
  SplashWindow(const SplashContent& content, QRect place)
      : QLabel(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    const QPixmap background = SplashPixmap(content, place.size());
    setPixmap(background);
    // The fixed size is the pixmap's, not the place's, so that mousePressEvent works out the same
    // places from size().
    setFixedSize(background.size());
    move(place.topLeft());
    const int w = background.width() / 13, h = w * 3 / 2;
    for (int k = 0; k < kSplashPhotos; ++k) {
      const auto& photo = content.photos[static_cast<std::size_t>(k)];
      if (!photo.Shown()) continue;
      auto* label = new QLabel(this);
      label->setPixmap(QPixmap::fromImage(photo.picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
      label->setToolTip(ToQt(photo.tip));
      // Place 5 is the middle one and the steps are 1.15 photo widths. On a splash 1300 wide a
      // photo is 100 by 150: place 5 starts at 600, place 0 at 25, and place 10 at 1175, ending at
      // 1275.
      label->setGeometry(background.width() / 2 - w / 2 + static_cast<int>((k - 5) * 1.15 * w), background.height() / 50, w, h);
    }
  }

 protected:
  // Only the park picture hides it: not a photo over it, the logo or the "Loading" line.
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint at = e->position().toPoint();
    const SplashPlaces places = SplashPlacesOn(size());
    // A photo label lets a press through to this window, so childAt is what keeps a click on a
    // photo from hiding the splash.
    if (childAt(at) || !places.park.contains(at) || places.logo.contains(at) || places.loading.contains(at)) return;
    hide();
  }
};

}  // namespace

// The window has no parent, so the caller owns it.
QWidget* MakeSplashWindow(const SplashContent& content, QRect place) { return new SplashWindow(content, place); }

QRect SplashPlace(QRect window, QRect news) {
  // 0.92 of the news page's height, four to three, over the window's middle
  // and the page's.
  const int height = static_cast<int>(0.92 * news.height());
  // A news area 600 high gives a splash of 552 by 736 wide.
  const int width = static_cast<int>(height / 0.75);
  return QRect(window.x() + window.width() / 2 - width / 2, window.y() + news.y() + news.height() / 2 - height / 2,
               width, height);
}

}  // namespace halvar::ui
