// "Rename Saved Lineups": ten boxes for the names of a club's saved lineups,
// "Set To Default Names" and "Save", over rosters/transactions/lineup_names.
#pragma once

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace halvar::ui::transactions {

class RenameLineupsDialog : public QDialog {
 public:
  RenameLineupsDialog(QWidget* parent, int team);
  QLineEdit* NameBox(int k) const { return boxes_[static_cast<std::size_t>(k - 1)]; }  // 1..10
  void SetToDefaults();
  // False (the window stays open) after the refusal's message.
  bool Save();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Fill();
  int team_;
  std::array<QLineEdit*, 10> boxes_{};
};

// Opens the window modally for `team`; true when the names were saved.
bool OpenRenameLineups(QWidget* parent, int team);

}  // namespace halvar::ui::transactions
