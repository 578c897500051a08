#include "ui/main/splash.h"

#include <QImage>
#include <QLabel>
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

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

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
      // A photo too short to be a picture leaves its place empty.
      if (platform::FileLength(path) >= 101) {
        content.photos[static_cast<std::size_t>(k)] = {
            path, " " + platform::FieldText(p.Get(records::player::FirstName)) + " " + platform::FieldText(p.Get(records::player::LastName)) + " "};
        shown.insert(index);
      }
      break;
    }
  }
  // A place left empty hides the place after it.
  for (int k = kSplashPhotos - 1; k >= 1; --k)
    if (content.photos[static_cast<std::size_t>(k - 1)].file.empty()) content.photos[static_cast<std::size_t>(k)].file.clear();
  return content;
}

QPixmap SplashPixmap(const SplashContent& content, QSize size) {
  QPixmap picture(size.expandedTo(QSize(kSmallestSplashWidth, kSmallestSplashWidth * 3 / 4)));
  picture.fill(QColor("#1f3a68"));
  QPainter painter(&picture);
  QImage park;
  if (!content.park.empty() && park.load(QString::fromStdString(content.park.string())))
    painter.drawImage(QRectF(picture.width() * 0.005, picture.height() * 0.005, picture.width() * 0.99, picture.height() * 0.99), park);
  // The logo is 0.45 of the width, 3.4 times as wide as high, centred; its frame a tenth larger.
  const double logoWidth = picture.width() * 0.45, logoHeight = logoWidth / 3.4;
  const QRectF logoArea((picture.width() - logoWidth) / 2, (picture.height() - logoHeight) / 2, logoWidth, logoHeight);
  const QRect logo = logoArea.toRect();
  painter.fillRect(QRectF(logoArea.left() - 0.05 * logoWidth, logoArea.top() - 0.05 * logoHeight, 1.1 * logoWidth, 1.1 * logoHeight),
                   QColor(255, 255, 255, 220));
  painter.setPen(QColor("#1f3a68"));
  QFont font = painter.font();
  font.setPointSize(18);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(logo, Qt::AlignCenter, "Halvar");
  font.setPointSize(12);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, logo.bottom() + 14, picture.width(), 30), Qt::AlignCenter, "  Loading Halvar! PC Baseball..  ");
  return picture;
}

namespace {

class SplashWindow : public QLabel {
 public:
  SplashWindow(const SplashContent& content, QRect place)
      : QLabel(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    const QPixmap background = SplashPixmap(content, place.size());
    setPixmap(background);
    setFixedSize(background.size());
    move(place.topLeft());
    const int w = background.width() / 13, h = w * 3 / 2;
    for (int k = 0; k < kSplashPhotos; ++k) {
      const auto& photo = content.photos[static_cast<std::size_t>(k)];
      QPixmap image;
      if (photo.file.empty() || !image.load(QString::fromStdString(photo.file.string()))) continue;
      auto* label = new QLabel(this);
      label->setPixmap(image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
      label->setToolTip(ToQt(photo.tip));
      label->setGeometry(background.width() / 2 - w / 2 + static_cast<int>((k - 5) * 1.15 * w), background.height() / 50, w, h);
    }
  }

 protected:
  void mousePressEvent(QMouseEvent*) override { hide(); }
};

}  // namespace

QWidget* MakeSplashWindow(const SplashContent& content, QRect place) { return new SplashWindow(content, place); }

QRect SplashPlace(QRect window, QRect news) {
  // 0.92 of the news page's height, four to three, over the window's middle
  // and the page's.
  const int height = static_cast<int>(0.92 * news.height());
  const int width = static_cast<int>(height / 0.75);
  return QRect(window.x() + window.width() / 2 - width / 2, window.y() + news.y() + news.height() / 2 - height / 2,
               width, height);
}

}  // namespace halvar::ui
