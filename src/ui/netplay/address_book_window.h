// "League Address Book": the league's members over the editor model; the
// book is written by "&Save Changes" only.
#pragma once

#include <QDialog>

#include "netplay/address_book_editor.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace halvar::ui::netplay {

class AddressBookWindow : public QDialog {
 public:
  explicit AddressBookWindow(QWidget* parent = nullptr);
  // Reloads the book and shows no member, as on each opening.
  void Reload();

  QListWidget* MemberList() const { return memberList_; }
  QLineEdit* MemberText() const { return memberText_; }
  QLineEdit* EmailText() const { return emailText_; }
  QCheckBox* LeagueStatisticianCheck() const { return statisticianCheck_; }
  QCheckBox* AutoReportCheck() const { return autoReportCheck_; }
  QLineEdit* LeagueNameText() const { return leagueNameText_; }
  QLabel* FolderLabel() const { return folderLabel_; }
  QPushButton* AddCommand() const { return addCommand_; }
  QPushButton* DeleteCommand() const { return deleteCommand_; }
  QPushButton* SaveCommand() const { return saveCommand_; }
  QPushButton* CancelCommand() const { return cancelCommand_; }
  const halvar::netplay::AddressBookEditor& Editor() const { return editor_; }

 private:
  void BuildMemberList();
  void DisplayMember();

  halvar::netplay::AddressBookEditor editor_;
  bool filling_ = false;
  QListWidget* memberList_;
  QLineEdit* memberText_;
  QLineEdit* emailText_;
  QCheckBox* statisticianCheck_;
  QCheckBox* autoReportCheck_;
  QLineEdit* leagueNameText_;
  QLabel* folderLabel_;
  QPushButton* addCommand_;
  QPushButton* deleteCommand_;
  QPushButton* saveCommand_;
  QPushButton* cancelCommand_;
};

}  // namespace halvar::ui::netplay
