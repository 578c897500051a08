// The out-of-town scoreboard panel under the scoreboard picture: its title,
// its close mark "X" and the grid of the day's other games.
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QTableWidget;

namespace halvar::ui {

class TickerPanel : public QFrame {
 public:
  explicit TickerPanel(QWidget* parent = nullptr);

  // Lays the panel out under `scorePicture` (in the parent's pixels) and
  // fills the grid as the ticker stands at the game's clock. Visibility is
  // left as it is.
  void DisplayTicker(const QRect& scorePicture);

  QTableWidget* Grid() const { return grid_; }
  QPushButton* CloseMark() const { return closeMark_; }

 private:
  QLabel* title_;
  QPushButton* closeMark_;
  QTableWidget* grid_;
};

}  // namespace halvar::ui
