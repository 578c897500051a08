#include "ui/platform/column_shares.h"

#include <QEvent>
#include <QTableWidget>

#include <cmath>

namespace halvar::ui {

namespace {

class ColumnShares : public QObject {
 public:
  ColumnShares(QTableWidget* grid, std::vector<double> shares) : QObject(grid), grid_(grid), shares_(std::move(shares)) {
    grid->viewport()->installEventFilter(this);
    SpreadColumns(grid_, shares_);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) SpreadColumns(grid_, shares_);
    return QObject::eventFilter(watched, event);
  }

 private:
  QTableWidget* grid_;
  std::vector<double> shares_;
};

}  // namespace

void SpreadColumns(QTableWidget* grid, const std::vector<double>& shares) {
  const int width = grid->viewport()->width();
  for (std::size_t c = 0; c < shares.size() && static_cast<int>(c) < grid->columnCount(); ++c)
    grid->setColumnWidth(static_cast<int>(c), static_cast<int>(std::lround(width * shares[c])));
}

void KeepColumnShares(QTableWidget* grid, std::vector<double> shares) { new ColumnShares(grid, std::move(shares)); }

}  // namespace halvar::ui
