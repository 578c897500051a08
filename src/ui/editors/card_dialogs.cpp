/*
 * Edits a player's injury return date, original team, home park, league and year through modal
 * dialogs. The injury and original-team dialogs only collect input; the calling method writes it
 * to the record after acceptance and compares bytes to report a change. The home park dialog
 * instead writes straight into the caller's record once its warning is answered Yes. Each dialog
 * is held in a static QPointer and reused, so Activate has to refill it before it shows another
 * player.
 */
#include "ui/editors/card_dialogs.h"

#include <QDialog>
#include <QListWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "league/files/game_globals.h"
#include "league/files/names.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "rosters/editors/card_edits.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::editors {

namespace {

namespace ed = halvar::rosters::editors;
namespace player = records::player;

// The strings are in code page 1252, while QString::fromStdString expects UTF-8; unconverted, an
// accented name would come out garbled.
QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

}  // namespace

namespace {

// "Edit Injury Status", kept for the run: its lists filled once, the
// caption and the selection set from the player at each showing.
class InjuryStatusDialog : public QDialog {
 public:
  // Row 0 of both lists is "No Injury", so a row number is the month or day itself: April is row
  // 4. Adding or sorting rows would break Activate, Month and Day together.
  explicit InjuryStatusDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("BBEditInjuryStatus");
    auto* page = new QVBoxLayout(this);
    page->addWidget(new QLabel("Select injury return date and click OK.", this));
    months_ = new QListWidget(this);
    months_->setObjectName("ReturnMonthList");
    days_ = new QListWidget(this);
    days_->setObjectName("ReturnDayList");
    months_->addItem("No Injury");
    for (int m = 1; m <= 12; ++m)
      months_->addItem(Text(league::NameTables().MonthFullNames[static_cast<std::size_t>(m)]));
    days_->addItem("No Injury");
    for (int day = 1; day <= 31; ++day) days_->addItem(QString::number(day));
    auto* row = new QHBoxLayout;
    row->addWidget(months_);
    row->addWidget(days_);
    page->addLayout(row);
    auto* ok = new QPushButton("Ok", this);
    ok->setObjectName("Command1");
    page->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // No cancel: closing the dialog leaves the date as it was.
  }
  // A month above 12 or a day above 31 has no row and falls back to row 0, so a stored month of 13
  // shows as "No Injury".
  void Activate(const records::PlayerRecord& p) {
    setWindowTitle(Text(ed::CardEditCaption("Edit Injury Status", p)));
    const int month = p.Get(player::InjuredUntilMonth), day = p.Get(player::InjuredUntilDay);
    months_->setCurrentRow(month <= 12 ? month : 0);
    days_->setCurrentRow(day <= 31 ? day : 0);
  }
  // currentRow is -1 while no row is current; that counts as 0, "No Injury".
  int Month() const { return std::max(0, months_->currentRow()); }
  int Day() const { return std::max(0, days_->currentRow()); }

 private:
  QListWidget* months_;
  QListWidget* days_;
};

// "Change Original Team", kept for the run: the caption and the box set
// from the player at each showing.
class OriginalTeamDialog : public QDialog {
 public:
  explicit OriginalTeamDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("BbChangeOriginalTeamForm");
    auto* page = new QVBoxLayout(this);
    text_ = new QLineEdit(this);
    text_->setObjectName("Text1");
    // The limit binds setText as well as typing, so a longer stored value is cut to three
    // characters when shown.
    text_->setMaxLength(3);
    page->addWidget(text_);
    auto* row = new QHBoxLayout;
    auto* save = new QPushButton("Save", this);
    save->setObjectName("SaveCommand");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelCommand");
    row->addWidget(save);
    row->addWidget(cancel);
    page->addLayout(row);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  }
  void Activate(const records::PlayerRecord& p) {
    setWindowTitle(Text(ed::CardEditCaption("Change Original Team", p)));
    text_->setText(Text(platform::Trim(p.Get(player::OriginalTeam))));
  }
  std::string Typed() const { return platform::Utf8ToCp1252(text_->text().toStdString()); }

 private:
  QLineEdit* text_;
};

// Runs the kept dialog `kept` for the player `p`: made on first use, each
// showing set from the player.
template <class W>
int ExecFor(QPointer<W>& kept, QWidget* parent, records::PlayerRecord& p) {
  // Both callbacks call Activate: one fills a dialog just built, the other refills one kept from
  // an earlier showing.
  return ExecKept(
      kept, parent,
      [&p](QWidget* owner) {
        auto* w = new W(owner);
        w->Activate(p);
        return w;
      },
      [&p](W& w) { w.Activate(p); });
}

}  // namespace

bool CardEditorWindows::EditInjuryStatus(QWidget* parent, records::PlayerRecord& p) {
  // Copied before the edit so the result can tell a real change from a mere Ok: if the accepted
  // values leave the bytes as they were, this returns false.
  const records::PlayerRecord before = p;
  static QPointer<InjuryStatusDialog> kept;
  if (ExecFor(kept, parent, p) != QDialog::Accepted) return false;
  ed::SetInjuryReturn(p, kept->Month(), kept->Day());
  return p.bytes != before.bytes;
}

bool CardEditorWindows::ChangeOriginalTeam(QWidget* parent, records::PlayerRecord& p) {
  const records::PlayerRecord before = p;
  static QPointer<OriginalTeamDialog> kept;
  if (ExecFor(kept, parent, p) != QDialog::Accepted) return false;
  ed::SetOriginalTeam(p, kept->Typed());
  return p.bytes != before.bytes;
}

// Keeps a pointer to the caller's record, not a copy, so the record must outlive the showing.
HomeParkDialog::HomeParkDialog(QWidget* parent, records::PlayerRecord& p) : QDialog(parent), p_(&p) {
  setObjectName("BBChangePlayerHomePark");
  setWindowTitle("Change Player Home Park");
  auto* page = new QVBoxLayout(this);
  title_ = new QLabel(this);
  title_->setObjectName("Label1");
  page->addWidget(title_);
  auto* lists = new QHBoxLayout;
  leagues_ = new QListWidget(this);
  leagues_->setObjectName("LeagueList");
  years_ = new QListWidget(this);
  years_->setObjectName("YearList");
  parks_ = new QListWidget(this);
  parks_->setObjectName("PARKList");
  lists->addWidget(leagues_, 2);
  lists->addWidget(parks_, 3);
  lists->addWidget(years_, 1);
  OpenFitted(this, {640, 320});
  page->addLayout(lists);
  page->addWidget(new QLabel("Double-click to change real life home park or year.", this));
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  page->addWidget(cancel, 0, Qt::AlignRight);
  connect(leagues_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseLeague(leagues_->row(item)); });
  connect(parks_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { ChoosePark(parks_->row(item)); });
  connect(years_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { ChooseYear(years_->row(item)); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Activate(p);
}

// p_ has to be repointed at each showing, or a kept dialog would write the choice into the player
// shown before. rows_ has the same order as the park list, so a list row indexes it directly.
void HomeParkDialog::Activate(records::PlayerRecord& p) {
  p_ = &p;
  rows_ = ed::LeagueHomeParkRows();
  title_->setText(Text("Change home park for " + platform::Trim(p.Get(player::ShortName))));
  // The lists emptied and rebuilt, then the player's values shown; the
  // choices are only listened to on a click, so these raise no warning.
  leagues_->clear();
  for (const std::string& name : ed::HomeParkLeagues(p.Get(player::Year))) leagues_->addItem(Text(name));
  years_->clear();
  for (int y = 1876; y <= 2050; ++y) years_->addItem(QString::number(y));
  parks_->clear();
  for (const ed::ParkRow& r : rows_) parks_->addItem(Text(r.name));
  // Leagues are stored from 1 and rows start at 0, so league 2 selects row 1. A league of 0 gives
  // row -1, which leaves no row selected. Years work alike: 1927 is row 51.
  leagues_->setCurrentRow(p.Get(player::League) - 1);
  years_->setCurrentRow(p.Get(player::Year) - 1876);
  parks_->setCurrentRow(ed::HomeParkRow(rows_, p.Get(player::HomePark)));
}

// accept and reject hide the dialog and set its result, but exec returns only after the click
// handler has finished. The Choose methods can therefore still write to the record after a Yes,
// before the caller goes on.
bool HomeParkDialog::Confirm(const char* warning, const char* title) {
  const bool yes = platform::AskYesNo(warning, title, false);
  // Every answer closes the dialog: one change at most per showing.
  if (yes)
    accept();
  else
    reject();
  return yes;
}

bool HomeParkDialog::ChooseLeague(int row) {
  if (row < 0 || row >= leagues_->count() || !Confirm(ed::kLeagueWarning, ed::kLeagueWarning)) return false;
  p_->Set(player::League, row + 1);
  return true;
}

// The list row is only a position in rows_; the number stored is that row's park. It also becomes
// the game's ParkIndex, which is shared outside this dialog.
bool HomeParkDialog::ChoosePark(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || !Confirm(ed::kParkWarning, "")) return false;
  const int park = rows_[static_cast<std::size_t>(row)].park;
  league::Game().ParkIndex = park;
  p_->Set(player::HomePark, park);
  return true;
}

bool HomeParkDialog::ChooseYear(int row) {
  if (row < 0 || row >= years_->count() || !Confirm(ed::kYearWarning, "")) return false;
  p_->Set(player::Year, 1876 + row);
  return true;
}

// True means a warning was answered Yes, not that bytes differ: confirming the park the player
// already has still returns true, unlike in the other two editors.
bool CardEditorWindows::ChangeHomePark(QWidget* parent, records::PlayerRecord& p) {
  league::LoadParks();  // afresh: the list always shows the park table as it stands
  static QPointer<HomeParkDialog> kept;
  return ExecKept(
             kept, parent, [&p](QWidget* owner) { return new HomeParkDialog(owner, p); },
             [&p](HomeParkDialog& w) { w.Activate(p); }) == QDialog::Accepted;
}

}  // namespace halvar::ui::editors
