// Grid columns laid out as shares of the grid's own width, set again each
// time the grid is shown or resized (a window that grows widens them).
#pragma once

#include <QEvent>
#include <QObject>
#include <QTableWidget>

#include <cmath>
#include <span>
#include <vector>

namespace halvar::ui {

class ColumnShares : public QObject {
 public:
  ColumnShares(QTableWidget* grid, std::span<const double> shares)
      : QObject(grid), grid_(grid), shares_(shares.begin(), shares.end()) {
    grid->installEventFilter(this);
    Apply();
  }
  void Apply() {
    const double width = grid_->width();
    for (std::size_t c = 0; c < shares_.size() && static_cast<int>(c) < grid_->columnCount(); ++c)
      grid_->setColumnWidth(static_cast<int>(c), static_cast<int>(std::lround(shares_[c] * width)));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == grid_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) Apply();
    return QObject::eventFilter(watched, event);
  }

 private:
  QTableWidget* grid_;
  std::vector<double> shares_;
};

}  // namespace halvar::ui
