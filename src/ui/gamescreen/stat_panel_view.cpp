/*
 * Show records which panel to draw and in which fonts, and paintEvent later hands both to the
 * shared painted field, which draws them across the widget's whole rectangle. A left press goes
 * out through the callback with the side number.
 */
#include "ui/gamescreen/stat_panel_view.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace halvar::ui {

StatPanelView::StatPanelView(PaintedField& field, int side, QWidget* parent, std::function<void(int side)> clicked)
    : QWidget(parent), field_(field), side_(side), clicked_(std::move(clicked)) {
  // Qt skips clearing the background of an opaque widget, so paintEvent has to fill the whole
  // rectangle first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
}

void StatPanelView::Show(int which, const PaintedField::PanelFonts& fonts, const QString& toolTip) {
  const bool changed = which != shows_ || fonts.caption != fonts_.caption || fonts.grid != fonts_.grid ||
                       fonts.bottom != fonts_.bottom;
  shows_ = which;
  fonts_ = fonts;
  setToolTip(toolTip);
  setVisible(which != 0);
  // A visible panel repaints on every call, even with the same panel and fonts.
  if (changed || which != 0) update();
}

void StatPanelView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(250, 250, 245));
  if (shows_ != 0) field_.PaintStatPanel(p, shows_, QRectF(rect()), fonts_);
}

void StatPanelView::mousePressEvent(QMouseEvent* e) {
  QWidget::mousePressEvent(e);
  if (e->button() == Qt::LeftButton && clicked_) clicked_(side_);
}

}  // namespace halvar::ui
