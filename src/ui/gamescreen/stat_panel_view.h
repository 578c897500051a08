// One side's stat box on the game screen: the batter's panel on the side at
// bat, the pitcher's on the side in the field, painted from the park view's
// painted screen into the place and fonts the layout gave it.
#pragma once

#include <QWidget>

#include <functional>

#include "ui/gamescreen/screen_painter.h"

namespace halvar::ui {

class StatPanelView : public QWidget {
 public:
  // `side` 1 the visitors, 2 the home side; a click on the caption line asks
  // for the player's card through `clicked`.
  StatPanelView(PaintedField& field, int side, QWidget* parent, std::function<void(int side)> clicked);
  int Side() const { return side_; }
  // What the box shows: 1 the batter, 2 the pitcher, 0 nothing (hidden).
  int Shows() const { return shows_; }
  void Show(int which, const PaintedField::PanelFonts& fonts, const QString& toolTip);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  PaintedField& field_;
  int side_;
  int shows_ = 0;
  PaintedField::PanelFonts fonts_;
  std::function<void(int)> clicked_;
};

}  // namespace halvar::ui
