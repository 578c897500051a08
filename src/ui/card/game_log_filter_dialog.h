// "Game Log Search Filter": sixteen minimums of the player card's game logs,
// ten batting and six pitching. It filters nothing itself: it holds the
// texts of season::GameLogSearchFilter(), which the card reads each time it
// builds a log. Kept for the run, hidden by "&Ok" with its texts kept.
#pragma once

#include <QDialog>

#include <vector>

class QLineEdit;

namespace halvar::ui::card {

class GameLogFilterDialog : public QDialog {
 public:
  explicit GameLogFilterDialog(QWidget* parent = nullptr);

  // The boxes in the filter's order: AB, H, R, RBI, W, K, 2B, 3B, HR, SB,
  // then IP, H, R, ER, W, K.
  QLineEdit* Box(int k) const { return boxes_[static_cast<std::size_t>(k)]; }
  // "&Clear Filter": the sixteen boxes emptied; the dialog stays up.
  void ClearFilter();
  // The boxes as the filter holds them (a later opening).
  void ShowFilter();

 private:
  std::vector<QLineEdit*> boxes_;
};

// The run's one dialog, shown modally over `parent`.
void OpenGameLogSearchFilter(QWidget* parent);

}  // namespace halvar::ui::card
