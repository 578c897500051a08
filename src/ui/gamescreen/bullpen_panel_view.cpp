/*
 * Shows the bullpen lines in a small frame that can be dragged about its parent, and reports what
 * the person does through the callbacks in commands_. Show places the frame and refills the list
 * together with sides_, which turns a clicked row back into the value its line carried. The three
 * mouse handlers share dragging_, moved_ and grab_ from press to release.
 */
#include "ui/gamescreen/bullpen_panel_view.h"
#include "ui/platform/faces.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace halvar::ui {
namespace {

QFont RowFont() {
  QFont mono = FixedFace();
  mono.setPointSize(7);
  return mono;
}
// Measured from the row font, so the title bar grows with it.
int TitleHeight() { return QFontMetrics(RowFont()).height() + 6; }

}  // namespace

BullpenPanelView::BullpenPanelView(QWidget* parent, Commands commands) : QFrame(parent), commands_(std::move(commands)) {
  setObjectName("BullpenPicture");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  setStyleSheet("BullpenPanelView { background: #fffff0; }");
  title_ = new QLabel("Bullpen", this);
  QFont bold = RowFont();
  bold.setBold(true);
  title_->setFont(bold);
  sit_ = new QPushButton("S", this);
  sit_->setObjectName("SitAllCommand");
  sit_->setToolTip("Click 'S' to sit all pitchers. ");
  sit_->setFont(bold);
  sit_->setFlat(true);
  close_ = new QPushButton("X", this);
  close_->setObjectName("BullpenCloseLabel");
  close_->setFont(bold);
  close_->setFlat(true);
  rows_ = new QListWidget(this);
  rows_->setObjectName("BullpenList");
  rows_->setFont(RowFont());
  rows_->setFrameShape(QFrame::NoFrame);
  rows_->setFocusPolicy(Qt::NoFocus);
  rows_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  rows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  rows_->setStyleSheet("background: #fffff0; color: black;");
  connect(rows_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = rows_->row(item);
    // Each callback may be empty, so it is tested before the call.
    if (row >= 0 && row < static_cast<int>(sides_.size()) && commands_.rowChosen) commands_.rowChosen(sides_[static_cast<std::size_t>(row)]);
  });
  connect(sit_, &QPushButton::clicked, this, [this] {
    if (commands_.sitAll) commands_.sitAll();
  });
  connect(close_, &QPushButton::clicked, this, [this] {
    if (commands_.close) commands_.close();
  });
  hide();
}

void BullpenPanelView::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QFrame::mousePressEvent(e);
  dragging_ = true;
  moved_ = false;
  // Remembers where inside the frame it was taken hold of, so that this point stays under the
  // pointer.
  grab_ = e->position();
}

void BullpenPanelView::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_) return QFrame::mouseMoveEvent(e);
  // With the frame at x 100, grabbed at 10 and the pointer now at 14, the new x is 104.
  const QPoint to = mapToParent((e->position() - grab_).toPoint());
  const QWidget* field = parentWidget();
  // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow,
  // when the frame is larger than its parent.
  move(std::clamp(to.x(), 0, std::max(0, field->width() - width())), std::clamp(to.y(), 0, std::max(0, field->height() - height())));
  moved_ = true;
}

void BullpenPanelView::mouseReleaseEvent(QMouseEvent* e) {
  if (!dragging_) return QFrame::mouseReleaseEvent(e);
  dragging_ = false;
  // A press and release without movement is no drop.
  if (moved_ && commands_.dropped) commands_.dropped(QPointF(pos()));
}

// With a font height of 10 the title takes 16, so three rows need 16 + 30 + 8 = 54.
double BullpenPanelView::HeightFor(int rows) { return TitleHeight() + QFontMetrics(RowFont()).height() * rows + 8; }

void BullpenPanelView::Show(const game::BullpenPanel& panel, const QRectF& at) {
  if (!panel.shown || panel.lines.empty()) {
    hide();
    return;
  }
  setGeometry(at.toAlignedRect());
  // Read after setGeometry, since the buttons are placed from the right edge.
  const int title = TitleHeight(), w = width();
  title_->setGeometry(4, 1, w - 2 * title - 8, title - 2);
  sit_->setGeometry(w - 2 * title - 2, 1, title, title - 2);
  close_->setGeometry(w - title - 1, 1, title, title - 2);
  rows_->setGeometry(3, title, w - 6, height() - title - 3);
  rows_->clear();
  // Cleared along with the rows so that both keep the same index.
  sides_.clear();
  for (const game::BullpenLine& line : panel.lines) {
    rows_->addItem(QString::fromStdString(line.text));
    sides_.push_back(line.side);
  }
  show();
  raise();
}

}  // namespace halvar::ui
