// The trade window: the players chosen go to the club highlighted.
#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace halvar::ui::transactions {

class TradeDialog : public QDialog {
 public:
  explicit TradeDialog(QWidget* parent);
  // `places` of club `from` (loaded in slot 1) are offered.
  TradeDialog(QWidget* parent, int from, std::vector<int> places);
  // Each showing: the captions name the players, the club list is read
  // afresh and nothing is chosen.
  void Activate(int from, std::vector<int> places);
  // Highlights the club in the list; false when it is not listed.
  bool ChooseTeam(int team);
  // The trade as the Trade button makes it (the questions through the dialogs).
  bool Trade();
  QListWidget* TeamList() const { return teamList_; }

 private:
  int from_ = 0;
  std::vector<int> places_;
  std::vector<int> teams_;
  QListWidget* teamList_ = nullptr;
  QLabel* question_ = nullptr;
  QPushButton* tradeCommand_ = nullptr;
};

// Opens the trade window over `parent` for the players of `from`; true when
// a trade was made. The refusals that need no window come first.
bool OpenTradeDialog(QWidget* parent, int from, const std::vector<int>& places);

}  // namespace halvar::ui::transactions
