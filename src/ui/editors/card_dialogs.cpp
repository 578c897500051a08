#include "ui/editors/card_dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/files/names.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "rosters/editors/card_edits.h"

namespace halvar::ui::editors {

namespace {

namespace ed = halvar::rosters::editors;
namespace player = records::player;

QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

}  // namespace

bool CardEditorWindows::EditInjuryStatus(QWidget* parent, records::PlayerRecord& p) {
  const records::PlayerRecord before = p;
  QDialog d(parent);
  d.setObjectName("BBEditInjuryStatus");
  d.setWindowTitle(Text(ed::CardEditCaption("Edit Injury Status", p)));
  auto* page = new QVBoxLayout(&d);
  page->addWidget(new QLabel("Select injury return date and click OK.", &d));
  auto* months = new QComboBox(&d);
  months->setObjectName("ReturnMonthList");
  auto* days = new QComboBox(&d);
  days->setObjectName("ReturnDayList");
  months->addItem("No Injury");
  for (int m = 1; m <= 12; ++m) months->addItem(Text(league::NameTables().MonthFullNames[static_cast<std::size_t>(m)]));
  days->addItem("No Injury");
  for (int day = 1; day <= 31; ++day) days->addItem(QString::number(day));
  const int month = p.Get(player::InjuredUntilMonth), day = p.Get(player::InjuredUntilDay);
  months->setCurrentIndex(month <= 12 ? month : 0);
  days->setCurrentIndex(day <= 31 ? day : 0);
  auto* row = new QHBoxLayout;
  row->addWidget(months);
  row->addWidget(days);
  page->addLayout(row);
  auto* ok = new QPushButton("Ok", &d);
  ok->setObjectName("Command1");
  page->addWidget(ok);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  // No cancel: closing the dialog leaves the date as it was.
  if (d.exec() != QDialog::Accepted) return false;
  ed::SetInjuryReturn(p, months->currentIndex(), days->currentIndex());
  return p.bytes != before.bytes;
}

bool CardEditorWindows::ChangeOriginalTeam(QWidget* parent, records::PlayerRecord& p) {
  const records::PlayerRecord before = p;
  QDialog d(parent);
  d.setObjectName("BbChangeOriginalTeamForm");
  d.setWindowTitle(Text(ed::CardEditCaption("Change Original Team", p)));
  auto* page = new QVBoxLayout(&d);
  auto* text = new QLineEdit(Text(platform::Trim(p.Get(player::OriginalTeam))), &d);
  text->setObjectName("Text1");
  text->setMaxLength(3);
  page->addWidget(text);
  auto* row = new QHBoxLayout;
  auto* save = new QPushButton("Save", &d);
  save->setObjectName("SaveCommand");
  auto* cancel = new QPushButton("Cancel", &d);
  cancel->setObjectName("CancelCommand");
  row->addWidget(save);
  row->addWidget(cancel);
  page->addLayout(row);
  QObject::connect(save, &QPushButton::clicked, &d, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
  if (d.exec() != QDialog::Accepted) return false;
  ed::SetOriginalTeam(p, platform::Utf8ToCp1252(text->text().toStdString()));
  return p.bytes != before.bytes;
}

HomeParkDialog::HomeParkDialog(QWidget* parent, records::PlayerRecord& p) : QDialog(parent), p_(p) {
  setObjectName("BBChangePlayerHomePark");
  setWindowTitle("Change Player Home Park");
  rows_ = ed::LeagueHomeParkRows();
  auto* page = new QVBoxLayout(this);
  auto* title = new QLabel(Text("Change home park for " + platform::Trim(p.Get(player::ShortName))), this);
  title->setObjectName("Label1");
  page->addWidget(title);
  auto* lists = new QHBoxLayout;
  leagues_ = new QListWidget(this);
  leagues_->setObjectName("LeagueList");
  for (const std::string& name : ed::HomeParkLeagues(p.Get(player::Year))) leagues_->addItem(Text(name));
  years_ = new QListWidget(this);
  years_->setObjectName("YearList");
  for (int y = 1876; y <= 2050; ++y) years_->addItem(QString::number(y));
  parks_ = new QListWidget(this);
  parks_->setObjectName("PARKList");
  for (const ed::ParkRow& r : rows_) parks_->addItem(Text(r.name));
  lists->addWidget(leagues_, 2);
  lists->addWidget(parks_, 3);
  lists->addWidget(years_, 1);
  resize(640, 320);
  page->addLayout(lists);
  page->addWidget(new QLabel("Double-click to change real life home park or year.", this));
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  page->addWidget(cancel, 0, Qt::AlignRight);
  // The player's values are shown before any choice is listened to, so they raise no warning.
  leagues_->setCurrentRow(p.Get(player::League) - 1);
  years_->setCurrentRow(p.Get(player::Year) - 1876);
  parks_->setCurrentRow(ed::HomeParkRow(rows_, p.Get(player::HomePark)));
  connect(leagues_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseLeague(leagues_->row(item)); });
  connect(parks_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { ChoosePark(parks_->row(item)); });
  connect(years_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { ChooseYear(years_->row(item)); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool HomeParkDialog::Confirm(const char* warning, bool titled) {
  // Only the league's warning carries its text as its title; the others the program's name.
  const bool yes = platform::AskYesNo(warning, titled ? warning : "", false);
  // Every answer closes the dialog: one change at most per showing.
  if (yes)
    accept();
  else
    reject();
  return yes;
}

bool HomeParkDialog::ChooseLeague(int row) {
  if (row < 0 || row >= leagues_->count() || !Confirm(ed::kLeagueWarning, true)) return false;
  p_.Set(player::League, row + 1);
  return true;
}

bool HomeParkDialog::ChoosePark(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || !Confirm(ed::kParkWarning, false)) return false;
  const int park = rows_[static_cast<std::size_t>(row)].park;
  p_.Set(player::HomePark, park);
  return true;
}

bool HomeParkDialog::ChooseYear(int row) {
  if (row < 0 || row >= years_->count() || !Confirm(ed::kYearWarning, false)) return false;
  p_.Set(player::Year, 1876 + row);
  return true;
}

bool CardEditorWindows::ChangeHomePark(QWidget* parent, records::PlayerRecord& p) {
  league::LoadParks();  // afresh: the list always shows the park table as it stands
  HomeParkDialog d(parent, p);
  return d.exec() == QDialog::Accepted;
}

}  // namespace halvar::ui::editors
