// The out-of-town scoreboard panel over the game's ticker rows.
#include "ui/gamescreen/ticker_panel.h"

#include "ui/gamescreen/shown_text.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "game/ticker.h"

namespace halvar::ui {
namespace {
constexpr int kRowHeight = 22;
// In pixels; DisplayTicker passes it to the layout as 260 * 15 = 3900 twips.
constexpr int kPanelHeight = 260;
// The layout's twips to the parent's pixels at the reference's 15 twips a pixel.
constexpr double kTwipsPerPixel = 15;
}  // namespace

TickerPanel::TickerPanel(QWidget* parent)
    : QFrame(parent),
      title_(new QLabel(" Out-Of-Town Scoreboard ", this)),
      closeMark_(new QPushButton("X", this)),
      grid_(new QTableWidget(this)) {
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  QFont bold = title_->font();
  bold.setBold(true);
  // The bold font must be set before DisplayTicker runs, since the title's size hint feeds the
  // layout.
  title_->setFont(bold);
  closeMark_->setFixedSize(22, 22);
  grid_->setColumnCount(3);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The close mark only hides the panel, so the same object can be filled and shown again.
  connect(closeMark_, &QPushButton::clicked, this, &QWidget::hide);
  hide();
}

// The layout function works in twips, so the picture's rectangle and the widgets' sizes go in
// multiplied by 15 and its answers come back divided by 15. The panel is a child widget, so the
// result is in the same parent coordinates as `scorePicture`.
void TickerPanel::DisplayTicker(const QRect& scorePicture) {
  const auto twips = [](double pixels) { return pixels * kTwipsPerPixel; };
  // The cast drops the fraction: 100 twips become 6 pixels, not 7.
  const auto pixels = [](double t) { return static_cast<int>(t / kTwipsPerPixel); };
  const game::Rect score{twips(scorePicture.left()), twips(scorePicture.top()), twips(scorePicture.width()),
                         twips(scorePicture.height())};
  const game::TickerPanelLayout l =
      game::LayOutTickerPanel(score, twips(kPanelHeight), twips(title_->sizeHint().width()),
                              twips(title_->sizeHint().height()), twips(closeMark_->width()), twips(closeMark_->height()));
  setGeometry(pixels(l.panel.left), pixels(l.panel.top), pixels(l.panel.width), pixels(l.panel.height));
  title_->move(pixels(l.label.left), pixels(l.label.top));
  closeMark_->move(pixels(l.closeMark.left), pixels(l.closeMark.top));
  grid_->setGeometry(pixels(l.grid.left), pixels(l.grid.top), pixels(l.grid.width), pixels(l.grid.height));
  for (int c = 0; c < 3; ++c) grid_->setColumnWidth(c, pixels(l.columnWidths[static_cast<std::size_t>(c)]));

  const auto rows = game::TickerRows();
  // Repeated calls reuse the grid: rows beyond the new count are dropped here, and the rest get
  // new items below.
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const auto& row = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(ShownText(row.cells[static_cast<std::size_t>(c)]));
      // Row 0 carries the headings, as the grid's own header is hidden.
      if (r == 0) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      // The table takes ownership of the item and deletes the one it replaces.
      grid_->setItem(r, c, item);
    }
    // The spacer row between games is half as high as the header.
    grid_->setRowHeight(r, row.spacer ? kRowHeight / 2 : kRowHeight);
  }
}

}  // namespace halvar::ui
