// The warming-pitchers panel over the park: its title "Bullpen", the "X"
// that closes it, the "S" that sits a side's pitchers, and a row for each
// pitcher warming or ready; a click on a row asks for his side's bullpen.
// Dragged by its title, it is dropped where the person lets it go.
#pragma once

#include <QFrame>
#include <QPointF>

#include <functional>

#include "game/screen_paint_status.h"

class QLabel;
class QListWidget;
class QMouseEvent;
class QPushButton;

namespace halvar::ui {

class BullpenPanelView : public QFrame {
 public:
  struct Commands {
    std::function<void(int side)> rowChosen;
    std::function<void()> sitAll;
    std::function<void()> close;
    // The panel let go at `topLeft` (the parent's pixels) after a drag.
    std::function<void(QPointF topLeft)> dropped;
  };
  BullpenPanelView(QWidget* parent, Commands commands);
  // The rows of `panel`, in `at` (the parent's pixels); hidden when the panel is not shown.
  void Show(const game::BullpenPanel& panel, const QRectF& at);
  // The height the panel takes for `rows` rows (pixels).
  static double HeightFor(int rows);
  QListWidget* Rows() const { return rows_; }

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  Commands commands_;
  QLabel* title_;
  QPushButton* sit_;
  QPushButton* close_;
  QListWidget* rows_;
  std::vector<int> sides_;
  bool dragging_ = false;
  bool moved_ = false;
  QPointF grab_;  // the pointer within the panel
};

}  // namespace halvar::ui
