#include "ui/platform/screen_fit.h"

#include <QApplication>
#include <QBrush>
#include <QBuffer>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/files.h"

namespace halvar::ui {

namespace {

// A fixed hash of a pixel: the texture's grain, with no random source drawn.
std::uint32_t Grain(std::uint32_t x, std::uint32_t y) {
  std::uint32_t h = x * 374761393u + y * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

}  // namespace

bool MakeTexturePicture(const std::filesystem::path& file) {
  QImage existing;
  if (existing.load(QString::fromStdString(file.string())) && !existing.isNull()) return true;
  // A tile of 256 pixels: warp and weft threads over a light tan, each
  // thread a shade of its own, with a fine grain; it repeats without a seam.
  constexpr int kSide = 256;
  QImage tile(kSide, kSide, QImage::Format_RGB32);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const auto ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
      const bool warp = ((x / 2) + (y / 2)) % 2 == 0;  // which thread lies on top
      const int thread = static_cast<int>(Grain(warp ? ux / 2 : 0, warp ? 0 : uy / 2) % 9) - 4;
      const int grain = static_cast<int>(Grain(ux, uy) % 11) - 5;
      const int edge = (warp ? x % 2 : y % 2) == 0 ? 3 : -3;
      const int shade = thread + grain + edge;
      tile.setPixel(x, y, qRgb(std::clamp(222 + shade, 0, 255), std::clamp(212 + shade, 0, 255),
                               std::clamp(190 + shade, 0, 255)));
    }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!tile.save(&buffer, "JPG", 92)) return false;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  return platform::WriteFileAtomically(file, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QSize WindowRoom() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // An offscreen picture has no desk of its own: it is laid out for the smallest screen.
  if (screen == nullptr || QGuiApplication::platformName() == "offscreen") return kWindowRoom;
  // A larger screen holds a window's design size whole; a smaller one keeps it inside.
  return (screen->availableGeometry().size() - (kSmallestScreen - kWindowRoom)).expandedTo(QSize(1, 1));
}

QSize FittedSize(QSize wanted) { return wanted.boundedTo(WindowRoom()); }

QSize FreeRoom(const QWidget* window) {
  const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return kWindowRoom;
  const QSize free = screen->availableGeometry().size();
  if (QGuiApplication::platformName() == "offscreen") return free;
  return free - (kSmallestScreen - kWindowRoom);
}

void KeepOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr || QGuiApplication::platformName() == "offscreen") return;
  const QRect room = screen->availableGeometry();
  const QRect placed = window->frameGeometry();
  const int left = std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width()));
  const int top = std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height()));
  if (left != placed.left() || top != placed.top()) window->move(window->pos() + QPoint(left - placed.left(), top - placed.top()));
}

void OpenFitted(QWidget* window, QSize wanted) { window->resize(FittedSize(wanted)); }

QSize DesignSizeWithin(QSize screen, QSize design) {
  return design.boundedTo((screen - (kSmallestScreen - kWindowRoom)).expandedTo(QSize(1, 1)));
}

void OpenAtDesignSize(QWidget* window, QSize design) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr || QGuiApplication::platformName() == "offscreen") {
    window->resize(design.boundedTo(kWindowRoom));
    return;
  }
  window->resize(DesignSizeWithin(screen->availableGeometry().size(), design));
}

void SetBackgroundPicture(QWidget& window, const std::filesystem::path& file) {
  QPixmap picture;
  if (!picture.load(QString::fromStdString(file.string())) || picture.isNull()) return;
  QPalette palette = window.palette();
  palette.setBrush(QPalette::Window, QBrush(picture));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

void KeepDesktopColours(QWidget& widget) {
  QPalette own = QApplication::palette();
  own.setBrush(QPalette::Window, own.window());
  widget.setPalette(own);
  widget.setAutoFillBackground(true);
}

int ChooserTextWidth(const QComboBox* list) {
  // With no entry chosen a box may show a text of its own in place of its prompt.
  const QString own = list->property("freeText").toString();
  const QString text = list->currentIndex() >= 0 ? list->currentText() : !own.isEmpty() ? own : list->placeholderText();
  QStyleOptionComboBox option;
  option.initFrom(list);
  option.editable = list->isEditable();
  option.currentText = text;
  const QFontMetrics metrics = list->fontMetrics();
  // A character's width over the text: the style's own margin beside it.
  const QSize contents(metrics.horizontalAdvance(text) + metrics.averageCharWidth(), metrics.height());
  return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, list).width();
}

}  // namespace halvar::ui
