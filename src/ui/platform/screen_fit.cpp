#include "ui/platform/screen_fit.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QBrush>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace halvar::ui {

QSize WindowRoom() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // An offscreen picture has no desk of its own: it is laid out for the smallest screen.
  if (screen == nullptr || QGuiApplication::platformName() == "offscreen") return kWindowRoom;
  return kWindowRoom.boundedTo(screen->availableGeometry().size() - (kSmallestScreen - kWindowRoom));
}

QSize FittedSize(QSize wanted) { return wanted.boundedTo(WindowRoom()); }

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

}  // namespace halvar::ui
