/*
 * Collects series counts and a start date, has a season planned from them and builds it once the
 * plan is approved. The lists in lists_ hold the counts themselves, and Choices gathers them
 * afresh for each use. A change in a list runs UpdateWarningLabel, whose warning, judged against
 * league_, blocks CreateScheduleCommand while it shows. Activate reads league_ and so has to run
 * before each showing, as OpenComputerScheduler does. Creating goes from the run through the
 * refusals and the approval to the build, and a stop at any of these leaves the window open.
 */
#include "ui/platform/screen_fit.h"
#include "ui/schedule/computer_scheduler_window.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QPointer>

#include "platform/dialogs.h"
#include "season/schedule/season_plan.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/schedule/schedule_approval_window.h"

namespace halvar::ui {

namespace {

// First index into lists_. The second is the series length itself, so columns 0 and 1 stay null
// and loops over a row have to start at 2.
constexpr int kTotal = 0, kDivisional = 1, kInterleague = 2;

// The dashes take item 0 and stand for no series, so an item's index equals its count: item 5
// reads "5". Choose, Chosen and Choices rely on this.
QComboBox* SeriesList() {
  auto* list = new QComboBox;
  list->addItem("--------------");
  for (int n = 1; n <= 30; ++n) list->addItem(QString::number(n));
  return list;
}

}  // namespace

ComputerSchedulerWindow::ComputerSchedulerWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Computer Scheduler");
  auto* outer = new QHBoxLayout(this);
  auto* dateFrame = new QGroupBox("Start Date");
  auto* dateLayout = new QVBoxLayout(dateFrame);
  calendar_ = new QCalendarWidget;
  calendar_->setGridVisible(true);
  calendar_->setSelectedDate(QDate(2018, 4, 1));
  dateLayout->addWidget(calendar_);
  dateLayout->addStretch();
  outer->addWidget(dateFrame);

  auto* prefs = new QGroupBox("Schedule Preferences");
  auto* p = new QVBoxLayout(prefs);
  // Builds one row of three lists for a kind and stores them in lists_. The heading takes grid
  // column 0, so length L goes into column L - 1: two-game series in column 1, four-game series in
  // column 3.
  const auto listRow = [&](QGridLayout* grid, int kind, const char* heading) {
    grid->addWidget(new QLabel(heading), 0, 0);
    const char* titles[] = {"2 Game Series'", "3 Game Series'", "4 Game Series'"};
    for (int L = 2; L <= 4; ++L) {
      auto* title = new QLabel(titles[L - 2]);
      if (L == 4 && kind != kTotal) title->setToolTip(" Only available for leagues with matching division sizes. ");
      grid->addWidget(title, 0, L - 1);
      lists_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(L)] = SeriesList();
      grid->addWidget(lists_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(L)], 1, L - 1);
    }
  };
  auto* totals = new QGridLayout;
  listRow(totals, kTotal, "Home Series'/Team:");
  p->addLayout(totals);
  auto* divFrame = new QGroupBox("Preferred Divisional Games");
  auto* divGrid = new QGridLayout(divFrame);
  listRow(divGrid, kDivisional, "Divisional Home Series Per Team");
  p->addWidget(divFrame);
  interFrame_ = new QGroupBox("Preferred Interleague Games");
  auto* interGrid = new QGridLayout(interFrame_);
  listRow(interGrid, kInterleague, "Interleague Home Series Per Team");
  interNotAvailable_ = new QLabel("Not Available");
  interNotAvailable_->setStyleSheet("color: rgb(192, 0, 0); font-weight: bold;");
  interGrid->addWidget(interNotAvailable_, 2, 0, 1, 4);
  p->addWidget(interFrame_);
  oddLeague_ = new QLabel("Leagues with an odd number of teams may require limited interleague play.");
  oddLeague_->setWordWrap(true);
  p->addWidget(oddLeague_);
  auto* note = new QLabel(
      "For perfect divisional home-home round robins set preferences to one series less than the number of teams "
      "in the division. Example: For a 6 team division, select 5, 10, 15, etc series.");
  note->setWordWrap(true);
  p->addWidget(note);
  sameDivision_ = new QCheckBox("Consider teams in the same league as divisional opponents for scheduling.");
  p->addWidget(sameDivision_);
  allStar_ = new QCheckBox("All-Star Break");
  p->addWidget(allStar_);
  auto* length = new QHBoxLayout;
  length->addWidget(new QLabel("Season Length"));
  totalLabel_ = new QLabel("162");
  QFont big = totalLabel_->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 4);
  totalLabel_->setFont(big);
  length->addWidget(totalLabel_);
  length->addStretch();
  p->addLayout(length);
  warningLabel_ = new QLabel;
  warningLabel_->setWordWrap(true);
  warningLabel_->setStyleSheet("color: rgb(192, 0, 0);");
  warningLabel_->hide();
  p->addWidget(warningLabel_);
  auto* buttons = new QHBoxLayout;
  auto* create = new QPushButton("Create Schedule");
  auto* clear = new QPushButton("Clear Selections");
  auto* cancel = new QPushButton("Cancel");
  buttons->addWidget(create);
  buttons->addWidget(clear);
  buttons->addStretch();
  buttons->addWidget(cancel);
  p->addLayout(buttons);
  p->addStretch();
  outer->addWidget(prefs, 1);
  OpenFitted(this, {940, 560});

  // Connected only now, because UpdateWarningLabel reads the calendar and both check boxes and
  // writes both labels, which all have to exist by then.
  for (auto& row : lists_)
    for (int L = 2; L <= 4; ++L)
      connect(row[static_cast<std::size_t>(L)], &QComboBox::currentIndexChanged, this, [this] { UpdateWarningLabel(); });
  connect(create, &QPushButton::clicked, this, [this] { CreateScheduleCommand(); });
  connect(clear, &QPushButton::clicked, this, [this] { ClearSelectionsCommand(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  UpdateWarningLabel();
}

// Setting a different item also refreshes the total and the warning through the list's signal;
// setting the item it already has does not.
void ComputerSchedulerWindow::Choose(int kind, int length, int item) {
  lists_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(length)]->setCurrentIndex(item);
}

int ComputerSchedulerWindow::Chosen(int kind, int length) const {
  // A combo box with nothing selected reports -1, which counts as no series.
  return std::max(0, lists_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(length)]->currentIndex());
}


season::SchedulerChoices ComputerSchedulerWindow::Choices() const {
  season::SchedulerChoices c;
  for (int L = 2; L <= 4; ++L) {
    c.total[static_cast<std::size_t>(L)] = Chosen(kTotal, L);
    c.divisional[static_cast<std::size_t>(L)] = Chosen(kDivisional, L);
    c.interleague[static_cast<std::size_t>(L)] = Chosen(kInterleague, L);
  }
  c.sameLeagueDivisional = sameDivision_->isChecked();
  c.allStar = allStar_->isChecked();
  // Only month and day are passed on; the year shown in the calendar is not used.
  c.startMonth = calendar_->selectedDate().month();
  c.startDay = calendar_->selectedDate().day();
  return c;
}

void ComputerSchedulerWindow::Activate(bool firstOpen) {
  league_ = season::ActivateSchedulerLeague();
  oddLeague_->setVisible(league_.oddLeague);
  interNotAvailable_->setVisible(!league_.interleagueAvailable);
  interFrame_->setEnabled(league_.interleagueAvailable);
  // Runs before the defaults below, so that Choices hands them interleague counts of 0 when
  // interleague play is off.
  if (!league_.interleagueEnabled)
    for (int L = 2; L <= 4; ++L) Choose(kInterleague, L, 0);
  // Only the three-game counts are copied back from the defaults. The two- and four-game lists
  // keep what they held, in a kept window even from an earlier opening.
  if (firstOpen) {
    season::SchedulerChoices c = Choices();
    season::ApplySchedulerDefaults(c, league_);
    Choose(kTotal, 3, c.total[3]);
    Choose(kInterleague, 3, c.interleague[3]);
    Choose(kDivisional, 3, c.divisional[3]);
  }
  // Needed even when no list changed: league_ may be a different one, and the same choices can
  // then earn another warning.
  UpdateWarningLabel();
}

// Resets the nine lists alone; the start date and the check boxes stay as they are.
void ComputerSchedulerWindow::ClearSelectionsCommand() {
  for (auto& row : lists_)
    for (int L = 2; L <= 4; ++L) row[static_cast<std::size_t>(L)]->setCurrentIndex(0);
}

// The warning label is visible exactly when there is a warning, and CreateScheduleCommand uses
// that state as its test.
void ComputerSchedulerWindow::UpdateWarningLabel() {
  const season::SchedulerChoices c = Choices();
  totalLabel_->setText(QString::number(season::ScheduledGamesPerClub(c)));
  const std::string warning = season::SchedulerWarning(c, league_);
  warningLabel_->setText(ToQt(warning));
  warningLabel_->setVisible(!warning.empty());
}

bool ComputerSchedulerWindow::CreateScheduleCommand() {
  // isHidden tells whether the label itself was hidden. isVisible would also be false whenever the
  // window is not on screen, and a warning would then go unnoticed.
  if (!warningLabel_->isHidden()) {
    platform::ShowMessage(FromQt(warningLabel_->text()), "Invalid Format!");
    return false;
  }
  // Each override cursor has to be matched by one restore, here before any message box opens, so
  // the user never answers one under the wait cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  season::SchedulerRun run = season::RunComputerScheduler(Choices());
  QApplication::restoreOverrideCursor();
  // The divisional minimum shows in its list, as the run used it.
  for (int L = 2; L <= 4; ++L) Choose(kDivisional, L, run.used.divisional[static_cast<std::size_t>(L)]);
  if (!run.message.empty()) {
    platform::ShowMessage(run.message, "Invalid Format!");
    return false;
  }
  // An empty text means no objection. Both checks look at run.used, the choices the run really
  // worked with, and the first objection found is shown.
  for (const std::string& refused : {season::BegunSeasonRefusal(season::ScheduledGamesPerClub(run.used)),
                                      season::BegunSeasonStartRefusal(run.used.startMonth, run.used.startDay)}) {
    if (refused.empty()) continue;
    platform::ShowMessage("The schedule was not built: " + refused + ".", "Invalid Format!");
    return false;
  }
  if (!ApproveSchedulePlan(run.plan, season::ScheduledGamesPerClub(run.used), this)) {
    // Back from the approval window the scheduler is activated again, keeping its choices.
    Activate(false);
    return false;
  }
  // The series are already fixed in run.plan; just the start month and day are still taken from
  // the window.
  const season::SchedulerChoices c = Choices();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  season::BuildScheduleFromPlan(run.plan, c.startMonth, c.startDay);
  QApplication::restoreOverrideCursor();
  accept();
  return true;
}

bool OpenComputerScheduler(QWidget* parent) {
  // One window for the run, hidden on close: its choices stay between openings.
  static QPointer<ComputerSchedulerWindow> kept;
  ComputerSchedulerWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new ComputerSchedulerWindow(owner); });
  // Done at each opening, since the kept window may hold the league as it was last time. exec
  // gives Accepted only by way of the accept that follows a build.
  window.Activate(true);
  return window.exec() == QDialog::Accepted;
}

}  // namespace halvar::ui
