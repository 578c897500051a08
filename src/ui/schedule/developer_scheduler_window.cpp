/*
 * Plans a season from three-game home series and divisional round robins, and builds it once the
 * plan is approved. The lists hold the choices; Choices turns their indexes into counts, and
 * DisplayGameTotLabels turns the counts and league_ into the totals and the note. Activate reads
 * league_ and locks what the league's format rules out, so it has to run before the window is
 * shown. CreateScheduleCommand runs the scheduler, checks for refusals, asks for approval and
 * builds. It also carries forcedRound_ from one successful run into the next.
 */
#include "ui/schedule/developer_scheduler_window.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QPointer>

#include "league/files/program_files.h"
#include "platform/dialogs.h"
#include "season/schedule/season_plan.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/silhouettes.h"
#include "ui/schedule/schedule_approval_window.h"

namespace halvar::ui {

namespace {

// "None" takes item 0, so an item's index is its number of round robins. The numbers are padded to
// two characters, which lines up " 1" with "10".
QComboBox* RoundRobinList() {
  auto* list = new QComboBox;
  list->addItem("None");
  for (int n = 1; n <= 10; ++n) list->addItem(QString("%1").arg(n, 2));
  return list;
}

}  // namespace

DeveloperSchedulerWindow::DeveloperSchedulerWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Computer Scheduler");
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* outer = new QVBoxLayout(this);

  auto* body = new QHBoxLayout;
  outer->addLayout(body, 1);
  auto* prefs = new QGroupBox("Schedule Preferences");
  auto* grid = new QGridLayout(prefs);
  grid->addWidget(new QLabel("Season Length"), 0, 0);
  totalLabel_ = new QLabel("162");
  totalLabel_->setAutoFillBackground(true);
  totalLabel_->setStyleSheet("background: rgb(255, 224, 192); font-weight: bold; padding: 2px;");
  totalLabel_->setMinimumWidth(60);
  totalLabel_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  grid->addWidget(totalLabel_, 0, 1, Qt::AlignLeft);
  grid->addWidget(new QLabel("Home Series'/Team:"), 1, 0);
  home_ = new QComboBox;
  // This list has no "None" and starts at 1, so an index is one less than its count; Choices adds
  // the one back.
  for (int n = 1; n <= 30; ++n) home_->addItem(QString("%1").arg(n, 2));
  grid->addWidget(home_, 1, 1);
  grid->addWidget(new QLabel("(Three game series' except as defined below.)"), 2, 0, 1, 2);
  interleague_ = new QCheckBox("Interleague Play");
  grid->addWidget(interleague_, 3, 0, 1, 2);
  auto* divisional = new QGroupBox("Divisional Games");
  auto* d = new QGridLayout(divisional);
  d->addWidget(new QLabel("Divisional Round Robins:"), 0, 0, 1, 2);
  auto* three = new QLabel("3 Game Series'");
  auto* four = new QLabel("4 Game Series'");
  rr3_ = RoundRobinList();
  rr4_ = RoundRobinList();
  // Only the four-game round robins hang on the division sizes.
  for (QWidget* w : std::initializer_list<QWidget*>{four, rr4_})
    w->setToolTip(" Only available for leagues with matching division sizes. ");
  d->addWidget(three, 1, 0);
  d->addWidget(rr3_, 1, 1);
  d->addWidget(four, 2, 0);
  d->addWidget(rr4_, 2, 1);
  d->addWidget(new QLabel("Divisional Games"), 3, 0);
  divisionalLabel_ = new QLabel("162");
  divisionalLabel_->setAutoFillBackground(true);
  divisionalLabel_->setMinimumWidth(60);
  divisionalLabel_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  d->addWidget(divisionalLabel_, 3, 1, Qt::AlignLeft);
  noteLabel_ = new QLabel("Notes:");
  noteLabel_->setWordWrap(true);
  d->addWidget(noteLabel_, 4, 0, 1, 2);
  grid->addWidget(divisional, 4, 0, 1, 2);
  grid->setRowStretch(5, 1);
  body->addWidget(prefs, 1);
  // The notice lies over the upper part of the preferences until "OK!" takes it away.
  notice_ = new QFrame(prefs);
  // The style sheet below selects by this name, so the two have to match. Labels are QFrames too,
  // and a plain QFrame rule would put a border on the picture and the text as well.
  notice_->setObjectName("ReconstructionPicture");
  notice_->setAutoFillBackground(true);
  notice_->setStyleSheet("QFrame#ReconstructionPicture { background: rgb(255, 255, 224); border: 1px solid gray; }");
  auto* noticeLayout = new QHBoxLayout(notice_);
  auto* picture = new QLabel(notice_);
  picture->setObjectName("SplashZRQImage");
  picture->setPixmap(BallPicture(48));
  noticeLayout->addWidget(picture, 0, Qt::AlignTop);
  auto* text = new QLabel("This module is under reconstruction. Look for the free update on our service page in early 2019.", notice_);
  text->setObjectName("Label15");
  text->setWordWrap(true);
  noticeLayout->addWidget(text, 1);
  auto* ok = new QPushButton("OK!", notice_);
  ok->setObjectName("Command1");
  noticeLayout->addWidget(ok, 0, Qt::AlignBottom);
  // The notice is a child of the group box but not in its grid, so no layout moves it and it needs
  // a fixed place: 420 by 110 pixels at (8, 24). raise keeps it above the controls it covers.
  notice_->setGeometry(8, 24, 420, 110);
  notice_->raise();
  auto* right = new QVBoxLayout;
  auto* dateFrame = new QGroupBox("Start Date");
  auto* dateLayout = new QVBoxLayout(dateFrame);
  calendar_ = new QCalendarWidget;
  calendar_->setGridVisible(true);
  calendar_->setSelectedDate(QDate(2018, 4, 1));
  dateLayout->addWidget(calendar_);
  right->addWidget(dateFrame);
  auto* note = new QLabel(
      "Note: Historical schedule templates are available by selecting Import Schedule Template from the schedule "
      "menu.");
  note->setWordWrap(true);
  right->addWidget(note);
  auto* buttons = new QHBoxLayout;
  auto* create = new QPushButton("Create Schedule");
  auto* cancel = new QPushButton("Cancel");
  buttons->addWidget(create);
  buttons->addStretch();
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  right->addStretch();
  body->addLayout(right);
  OpenFitted(this, {900, 560});

  const season::DeveloperChoices defaults = season::DeveloperDefaults();
  // A count of series becomes an index by taking off one: 27 series would select item 26.
  home_->setCurrentIndex(defaults.homeSeries - 1);
  // Index 2 means two round robins of three-game series, and index 0 below means none of four.
  rr3_->setCurrentIndex(2);
  rr4_->setCurrentIndex(0);
  // Connected after the starting values are set, so these do not compute totals from a league_ not
  // yet read. The labels keep their "162" until Activate fills them.
  for (QComboBox* list : {home_, rr3_, rr4_})
    connect(list, &QComboBox::currentIndexChanged, this, [this] { DisplayGameTotLabels(); });
  connect(ok, &QPushButton::clicked, this, [this] { HideNotice(); });
  connect(create, &QPushButton::clicked, this, [this] { CreateScheduleCommand(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Activate does not show the notice again, so in the kept window one press of "OK!" lasts for
// later openings too.
void DeveloperSchedulerWindow::HideNotice() { notice_->hide(); }

void DeveloperSchedulerWindow::Choose(int homeIndex, int roundRobins3, int roundRobins4) {
  home_->setCurrentIndex(homeIndex);
  rr3_->setCurrentIndex(roundRobins3);
  // A disabled list can still be set from code, so this check is what keeps it at the "None" that
  // Activate gave it when four-game series are not available.
  if (rr4_->isEnabled()) rr4_->setCurrentIndex(roundRobins4);
}

season::DeveloperChoices DeveloperSchedulerWindow::Choices() const {
  season::DeveloperChoices c;
  // Item 0 is one series, so index 26 gives 27. The round robin lists need no such shift, and
  // their -1 for nothing selected becomes 0.
  c.homeSeries = home_->currentIndex() + 1;
  c.roundRobins3 = std::max(0, rr3_->currentIndex());
  c.roundRobins4 = std::max(0, rr4_->currentIndex());
  c.interleague = interleague_->isChecked();
  c.startMonth = calendar_->selectedDate().month();
  c.startDay = calendar_->selectedDate().day();
  return c;
}

void DeveloperSchedulerWindow::Activate() {
  league_ = season::ReadDeveloperLeague();
  if (league_.fourGameAvailable) {
    rr4_->setEnabled(true);
  } else {
    // Disabling alone would not be enough: Choices reads the list whether it is enabled or not, so
    // an earlier pick would still count.
    rr4_->setCurrentIndex(0);
    rr4_->setEnabled(false);
  }
  // Starts from the enabled state, because an earlier Activate may have locked the box for another
  // league. A tick removed then is not put back.
  interleague_->setEnabled(true);
  interleague_->setToolTip("");
  if (!league_.interleagueAvailable) {
    interleague_->setToolTip(" Interleague Play Not Available For This League Format. ");
    interleague_->setChecked(false);
    interleague_->setEnabled(false);
  }
  // The totals also depend on league_, so they are worked out again even if no list changed and no
  // signal came.
  DisplayGameTotLabels();
}

// The red background is only a sign to the user. CreateScheduleCommand does not look at it and
// takes its refusals from the run and the season checks.
void DeveloperSchedulerWindow::DisplayGameTotLabels() {
  const season::DeveloperTotals t = season::DeveloperTotalsOf(Choices(), league_);
  totalLabel_->setText(QString::number(t.seasonLength));
  divisionalLabel_->setText(QString::number(t.divisionalGames));
  divisionalLabel_->setStyleSheet(t.tooManyDivisional ? "background: rgb(255, 0, 0);" : "background: white;");
  noteLabel_->setText(ToQt(t.note));
}

bool DeveloperSchedulerWindow::CreateScheduleCommand() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // forcedRound_ starts at 0 and is handed to each run.
  season::DeveloperRun run = season::RunDeveloperScheduler(Choices(), forcedRound_);
  QApplication::restoreOverrideCursor();
  if (!run.message.empty()) {
    platform::ShowMessage(run.message, "Invalid Schedule!");
    return false;
  }
  // Stored only once the run has succeeded, so a failed run leaves the value for the next try
  // unchanged. It is kept even if the plan is then turned down.
  forcedRound_ = run.forcedRound;
  const season::DeveloperTotals t = season::DeveloperTotalsOf(Choices(), league_);
  const season::DeveloperChoices chosen = Choices();
  // The length is checked first and the start day second. An empty text is no objection, and the
  // first real one ends the command with nothing built.
  for (const std::string& refused :
       {season::BegunSeasonRefusal(t.seasonLength), season::BegunSeasonStartRefusal(chosen.startMonth, chosen.startDay)}) {
    if (refused.empty()) continue;
    platform::ShowMessage("The schedule was not built: " + refused + ".", "Invalid Schedule!");
    return false;
  }
  // Turning the plan down returns to the open window with its choices as they were.
  if (!ApproveSchedulePlan(run.plan, t.seasonLength, this)) return false;
  // Only the start month and day are used from here on; the round robins and home series are
  // already in run.plan.
  const season::DeveloperChoices c = Choices();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  season::BuildScheduleFromPlan(run.plan, c.startMonth, c.startDay, false);
  QApplication::restoreOverrideCursor();
  accept();
  return true;
}

bool OpenDeveloperScheduler(QWidget* parent) {
  // One window for the run, hidden on close: its choices stay between openings.
  static QPointer<DeveloperSchedulerWindow> kept;
  DeveloperSchedulerWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new DeveloperSchedulerWindow(owner); });
  // The kept window may still hold the league of its last opening, so the league is read again and
  // the locks are set before exec shows it.
  window.Activate();
  return window.exec() == QDialog::Accepted;
}

}  // namespace halvar::ui
