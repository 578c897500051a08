#include "ui/platform/column_shares.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <cmath>
#include <utility>

namespace halvar::ui {

namespace {

int Share(double share, int width, ShareRounding rounding) {
  const double w = share * width;
  return static_cast<int>(rounding == ShareRounding::Nearest ? std::lround(w) : std::floor(w));
}

class ColumnShares : public QObject {
 public:
  ColumnShares(QTableView* grid, std::vector<double> shares, double headingShare, ShareRounding rounding)
      : QObject(grid), grid_(grid), shares_(std::move(shares)), headingShare_(headingShare), rounding_(rounding) {
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    // Columns made afresh take their shares too.
    connect(grid->model(), &QAbstractItemModel::columnsInserted, this, [this] { Apply(); });
    Apply();
  }

  void Apply() {
    // The room beside a vertical scroll bar: the cells' and the row headings'.
    QHeaderView* headings = grid_->verticalHeader();
    const int width = grid_->viewport()->width() + (headings->isHidden() ? 0 : headings->width());
    // Rounded down, so that the shares never add up to more than the room.
    if (headingShare_ > 0) headings->setFixedWidth(Share(headingShare_, width, rounding_));
    for (std::size_t c = 0; c < shares_.size(); ++c) grid_->setColumnWidth(static_cast<int>(c), Share(shares_[c], width, rounding_));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The type first: a grid being destroyed still sends events, and is no longer a scroll area.
    if (event->type() == QEvent::Resize && (watched == grid_ || watched == grid_->viewport())) Apply();
    return QObject::eventFilter(watched, event);
  }

 private:
  QTableView* grid_;
  std::vector<double> shares_;
  double headingShare_;
  ShareRounding rounding_;
};

}  // namespace

void SpreadColumns(QTableView* grid, const std::vector<double>& shares, ShareRounding rounding) {
  const int width = grid->viewport()->width();
  for (std::size_t c = 0; c < shares.size(); ++c) grid->setColumnWidth(static_cast<int>(c), Share(shares[c], width, rounding));
}

void KeepColumnShares(QTableView* grid, std::vector<double> shares, double headingShare, ShareRounding rounding) {
  new ColumnShares(grid, std::move(shares), headingShare, rounding);
}

}  // namespace halvar::ui
