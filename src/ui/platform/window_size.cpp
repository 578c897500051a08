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

}  // namespace

void FitToScreen(QWidget* window, QSize design) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) {
    window->resize(design);
    return;
  }
  const QRect room = screen->availableGeometry();
  const double share = room.height() * kWideScreen >= room.width() ? kHeightShare : kWideHeightShare;
  int height = std::min(design.height(), static_cast<int>(room.height() * share));
  int width = height * design.width() / design.height();
  if (width > room.width()) {
    width = room.width();
    height = std::min(height, width * design.height() / design.width());
  }
  window->resize(width, height);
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
