// The game screen's box panel: a report's lines in a fixed-pitch font with
// "Hide" at its foot, over the park. The in-game reports and the scoreboard's
// box score so far both stand on it; a click anywhere on it closes it.
#pragma once

#include <string>
#include <vector>

#include <QFrame>
#include <QPoint>
#include <QRect>

class QLabel;
class QPushButton;

namespace halvar::ui {

class BoxPanel : public QFrame {
 public:
  explicit BoxPanel(QWidget* parent);

  // The lines (each after a blank) at `at` in the parent's pixels, "Hide" at `hideAt` within.
  void ShowLines(const std::vector<std::string>& lines, QRect at, QPoint hideAt);
  QPushButton* HideCommand() const { return hide_; }
  QLabel* Text() const { return text_; }

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QLabel* text_;
  QPushButton* hide_;
};

}  // namespace halvar::ui
