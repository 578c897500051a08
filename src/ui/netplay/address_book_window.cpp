/*
 * Shows the league's members beside one member's details and passes each edit to the editor model,
 * which holds the working copy until it is saved. BuildMemberList and DisplayMember copy the model
 * back into the widgets. Both raise filling_ while they do so, so that the signals they cause are
 * not taken for a person's edits.
 */
#include "ui/netplay/address_book_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/screen_reads.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui::netplay {

AddressBookWindow::AddressBookWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBLEAGUEADDRESSBOOK");
  setWindowTitle("League Address Book");
  memberList_ = new QListWidget;
  memberList_->setObjectName("MemberList");
  memberText_ = new QLineEdit;
  memberText_->setObjectName("MemberText");
  // The limit counts characters and also cuts longer text set by code.
  memberText_->setMaxLength(70);
  emailText_ = new QLineEdit;
  emailText_->setObjectName("EmailText");
  emailText_->setMaxLength(40);
  statisticianCheck_ = new QCheckBox("League Statistician");
  statisticianCheck_->setObjectName("LeagueStatisticianCheck");
  autoReportCheck_ = new QCheckBox("Send Automatic Game Reports");
  autoReportCheck_->setObjectName("AutoReportCheck");
  leagueNameText_ = new QLineEdit;
  leagueNameText_->setObjectName("LeagueNameText");
  leagueNameText_->setMaxLength(40);
  folderLabel_ = new QLabel;
  folderLabel_->setObjectName("Label1");
  addCommand_ = new QPushButton("&Add Member");
  addCommand_->setObjectName("AddCommand");
  deleteCommand_ = new QPushButton("&Delete Member");
  deleteCommand_->setObjectName("DeleteCommand");
  saveCommand_ = new QPushButton("&Save Changes");
  saveCommand_->setObjectName("Command2");
  cancelCommand_ = new QPushButton("&Cancel");
  cancelCommand_->setObjectName("Command1");

  auto* members = new QGroupBox("League Members");
  auto* membersLayout = new QVBoxLayout(members);
  membersLayout->addWidget(memberList_);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(addCommand_);
  listButtons->addWidget(deleteCommand_);
  membersLayout->addLayout(listButtons);

  auto* details = new QGridLayout;
  details->addWidget(new QLabel("Name"), 0, 0);
  details->addWidget(memberText_, 0, 1);
  details->addWidget(new QLabel("Email"), 1, 0);
  details->addWidget(emailText_, 1, 1);
  auto* status = new QGroupBox("Status");
  auto* statusLayout = new QVBoxLayout(status);
  statusLayout->addWidget(statisticianCheck_);
  statusLayout->addWidget(autoReportCheck_);
  details->addWidget(status, 2, 0, 1, 2);
  details->addWidget(new QLabel("League Name"), 3, 0);
  details->addWidget(leagueNameText_, 3, 1);
  // The empty row 4 takes the spare height, keeping the fields together at the top.
  details->setRowStretch(4, 1);

  auto* top = new QHBoxLayout;
  top->addWidget(members, 1);
  top->addLayout(details, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(folderLabel_, 1);
  bottom->addWidget(saveCommand_);
  bottom->addWidget(cancelCommand_);
  // Installing this layout gives the dialog ownership of the widgets created above without a
  // parent.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(bottom);
  setMinimumSize(560, 320);

  connect(memberList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The list taking the focus makes a line current without choosing it.
    if (filling_ || (row >= 0 && !memberList_->item(row)->isSelected())) return;
    editor_.SelectLine(row);
    DisplayMember();
  });
  // editingFinished comes on Return or loss of focus, not on each key, so the list is not rebuilt
  // during typing. setText does not raise it, so no filling_ test is needed here.
  connect(memberText_, &QLineEdit::editingFinished, this, [this] {
    editor_.SetName(FromQt(memberText_->text()));
    BuildMemberList();
  });
  connect(emailText_, &QLineEdit::editingFinished, this, [this] {
    editor_.SetEmail(FromQt(emailText_->text()));
    BuildMemberList();
  });
  connect(autoReportCheck_, &QCheckBox::toggled, this, [this](bool on) {
    if (!filling_) editor_.SetAutoReport(on);
  });
  connect(statisticianCheck_, &QCheckBox::toggled, this, [this](bool on) {
    if (!filling_) editor_.SetStatistician(on);
  });
  connect(addCommand_, &QPushButton::clicked, this, [this] {
    // A refused Add leaves the list and the fields as they were.
    if (!editor_.Add()) return;
    DisplayMember();
    BuildMemberList();
  });
  connect(deleteCommand_, &QPushButton::clicked, this, [this] {
    if (!editor_.Delete()) return;
    BuildMemberList();
    DisplayMember();
  });
  connect(saveCommand_, &QPushButton::clicked, this, [this] {
    // The league name reaches the model only here. When Save returns false the window stays open
    // with the edits still in it.
    if (editor_.Save(FromQt(leagueNameText_->text()))) accept();
  });
  connect(cancelCommand_, &QPushButton::clicked, this, [this] { reject(); });
  Reload();
}

void AddressBookWindow::Reload() {
  // Each opening takes the main window's icon as it is now.
  if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
  folderLabel_->setText(ToQt("League Folder:" + game::LeagueFolder()));
  // Must come before the reads below, which take the league name, lines and selection from the
  // model.
  editor_.Open();
  // Set here only, so a member's edit does not undo a league name being typed.
  leagueNameText_->setText(ToQt(editor_.LeagueName()));
  BuildMemberList();
  DisplayMember();
}

void AddressBookWindow::BuildMemberList() {
  // Clearing the list reports row -1 as current. Without the flag that would reach SelectLine and
  // change the selection before the loop below looks for it.
  filling_ = true;
  memberList_->clear();
  for (const auto& name : editor_.MemberNames()) memberList_->addItem(ToQt(name));
  // The selected member keeps its line highlighted through the rebuild.
  const auto& entries = editor_.LineEntries();
  // Entries run parallel to the list's lines: if the third one is the selected member, line is 2
  // and row 2 becomes current. With no match no row is set.
  for (std::size_t line = 0; line < entries.size(); ++line) {
    if (entries[line] == editor_.Selected()) memberList_->setCurrentRow(static_cast<int>(line));
  }
  filling_ = false;
}

void AddressBookWindow::DisplayMember() {
  // setChecked raises toggled when the state changes. Unguarded, showing another member would
  // write the boxes back to the model as edits.
  filling_ = true;
  const auto shown = editor_.Displayed();
  memberText_->setText(ToQt(shown.name));
  emailText_->setText(ToQt(shown.email));
  statisticianCheck_->setChecked(shown.statistician);
  autoReportCheck_->setChecked(shown.autoReport);
  // The flag is a plain bool, not a count, so a fill nested inside another would lower it too
  // early.
  filling_ = false;
}

}  // namespace halvar::ui::netplay
