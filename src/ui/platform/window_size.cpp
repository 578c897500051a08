#include "ui/platform/window_size.h"

#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QPainter>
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

// The view of a scaled page: the page whole at the largest scale up to its
// design size that the view's room allows.
class ScaledView : public QGraphicsView {
 public:
  using QGraphicsView::QGraphicsView;
  void Refit() {
    const QSizeF design = sceneRect().size();
    const QSize room = viewport()->size();
    if (design.isEmpty()) return;
    const double scale = std::min({1.0, room.width() / design.width(), room.height() / design.height()});
    setTransform(QTransform::fromScale(scale, scale));
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QGraphicsView::resizeEvent(event);
    Refit();
  }
};

QSize Room(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().size() : QSize();
}

// A window frame's borders and title bar, at most: the free area of the
// screen already leaves out its task bar.
constexpr QSize kFrame{20, 30};

// `size` made smaller, its proportions kept, where the window's frame would
// not stand inside the screen's free area with it (an offscreen window has none).
QSize KeptInside(QWidget* window, QSize size) {
  if (QGuiApplication::platformName() == "offscreen") return size;
  const QSize free = Room(window) - kFrame;
  if (size.isEmpty() || free.isEmpty() || (size.width() <= free.width() && size.height() <= free.height())) return size;
  const double scale = std::min(free.width() / static_cast<double>(size.width()),
                                free.height() / static_cast<double>(size.height()));
  return {std::max(1, static_cast<int>(size.width() * scale)), std::max(1, static_cast<int>(size.height() * scale))};
}

}  // namespace

void FitToScreen(QWidget* window, QSize design) {
  const QSize room = Room(window);
  window->resize(KeptInside(window, room.isEmpty() ? design : Fitted(room, design)));
}

QSize ScaledToScreen(QSize room, QSize design) {
  if (room.isEmpty() || design.isEmpty()) return design;
  const int height = static_cast<int>(room.height() * HeightShare(room));
  const int width = height * design.width() / design.height();
  // The design size itself may be larger than the screen: it is kept inside it.
  if (height > room.height() || width > room.width()) return Fitted(room, design);
  return {width, height};
}

void ScaleToScreen(QWidget* window, QSize design) {
  window->resize(KeptInside(window, ScaledToScreen(Room(window), design)));
}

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
  window->resize(KeptInside(window, ScreenShareSize(screen ? screen->geometry().size() : QSize(), Room(window), design, share)));
}

QWidget* ScrollingPage(QWidget* window, QSize page) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(window);
  scroll->setObjectName("ScrollingPage");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll);
  // An empty size asks for no minimum of its own (Qt warns at a negative one).
  if (page.isValid()) content->setMinimumSize(page);
  scroll->setWidget(content);
  outer->addWidget(scroll);
  return content;
}

QWidget* ScaledPage(QWidget* window, QSize design) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scene = new QGraphicsScene(window);
  scene->setSceneRect(0, 0, design.width(), design.height());
  // The page carries the window's face and background, which it would
  // inherit as the window's child.
  auto* page = new QWidget;
  page->setObjectName("ScaledPageContent");
  page->setFont(window->font());
  page->setPalette(window->palette());
  page->setAutoFillBackground(true);
  page->setFixedSize(design);
  scene->addWidget(page);
  auto* view = new ScaledView(scene, window);
  view->setObjectName("ScaledPage");
  view->setFrameShape(QFrame::NoFrame);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setAlignment(Qt::AlignCenter);
  view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  view->setBackgroundBrush(window->palette().window());
  outer->addWidget(view);
  return page;
}

}  // namespace halvar::ui
