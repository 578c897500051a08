#include "ui/platform/window_size.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace halvar::ui {

namespace {

// A screen more than this many times as wide as it is high takes less of its height.
constexpr double kWideScreen = 2.1;
constexpr double kHeightShare = 0.9;
constexpr double kWideHeightShare = 0.8;

double HeightShare(QSize room) {
  return static_cast<float>(room.height() * kWideScreen) >= room.width() ? kHeightShare : kWideHeightShare;
}

QSize Fitted(QSize room, QSize design) {
  int height = std::min(design.height(), static_cast<int>(room.height() * HeightShare(room)));
  int width = height * design.width() / design.height();
  if (width > room.width()) {
    width = room.width();
    height = std::min(height, width * design.height() / design.width());
  }
  return {width, height};
}

QSize Room(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().size() : QSize();
}

}  // namespace

void FitToScreen(QWidget* window, QSize design) {
  const QSize room = Room(window);
  window->resize(room.isEmpty() ? design : Fitted(room, design));
}

QSize ScaledToScreen(QSize room, QSize design) {
  if (room.isEmpty() || design.isEmpty()) return design;
  const int height = static_cast<int>(room.height() * HeightShare(room));
  const int width = height * design.width() / design.height();
  // The design size itself may be larger than the screen: it is kept inside it.
  if (height > room.height() || width > room.width()) return Fitted(room, design);
  return {width, height};
}

void ScaleToScreen(QWidget* window, QSize design) { window->resize(ScaledToScreen(Room(window), design)); }

QSize ScreenShareSize(QSize screen, QSize room, QSize design, double share) {
  if (screen.isEmpty() || design.isEmpty()) return design;
  const int height = static_cast<int>(screen.height() * share);
  const int width = height * design.width() / design.height();
  // A design larger than the screen would open past its edges.
  if (height > screen.height() || width > screen.width()) return room.isEmpty() ? design : Fitted(room, design);
  return {width, height};
}

void SizeToScreenShare(QWidget* window, QSize design, double share) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  window->resize(ScreenShareSize(screen ? screen->geometry().size() : QSize(), Room(window), design, share));
}

QWidget* ScrollingPage(QWidget* window, QSize page) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(window);
  scroll->setObjectName("ScrollingPage");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll);
  content->setMinimumSize(page);
  scroll->setWidget(content);
  outer->addWidget(scroll);
  return content;
}

}  // namespace halvar::ui
