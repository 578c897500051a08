/*
 * Presents the league reset, the edits of team and player years, and the player tools in one
 * scrolling dialog. Activate puts the one-time choices back to their defaults at each opening;
 * BeginReset then gathers the boxes through Options, asks, and runs the reset while captions
 * appear under its button. EditTeamsAndPlayers works apart from that, with its own checks and
 * questions. The dialog is kept between openings, so whatever Activate leaves alone, such as the
 * chosen year, carries over.
 */
#include "ui/maintenance/reset_tools_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <ctime>

#include "league/files/rules.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "maintenance/reset_tools_model.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "ui/maintenance/player_tools_window.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::maintenance {

namespace hm = halvar::maintenance;

namespace {
QString Qt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
}  // namespace

ResetToolsWindow::ResetToolsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("League Reset Tools");
  setObjectName("BBLEAGUERESETTOOLS");
  if (parent) setWindowIcon(parent->windowIcon());
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* columns = new QHBoxLayout;
  auto* resetGroup = new QGroupBox("Reset Tools", this);
  resetGroup->setObjectName("Frame1");
  auto* reset = new QVBoxLayout(resetGroup);
  auto check = [&](QVBoxLayout* into, const char* name, const char* text, const char* tip = nullptr) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    if (tip) box->setToolTip(tip);
    into->addWidget(box);
    return box;
  };
  zero_ = check(reset, "ZEROCheck", "Set Statistics To Zero", "Reset all replay stats and results.");
  injuries_ = check(reset, "DeleteInjuriesCheck", "Delete Injuries");
  allActive_ = check(reset, "ActiveCheck", "Set All Players Active");
  preseason_ = check(reset, "PreSeasonInjuryCheck", "Create Pre-Season Injuries",
                     " Create Pre-Season Injuries (Not available when using transaction dates)");
  rosters_ = check(reset, "Generate25ManRostersCheck", "Generate 25 Man Rosters", " Generate Opening Day Rosters  ");
  originalActive_ = check(reset, "SetAllPlayersOriginalActiveCheck", "Set All Players To Original Active\\Inactive Status");
  auto* restRow = new QHBoxLayout;
  restRow->addWidget(new QLabel("Pitcher Rest", this));
  // Left empty here, since Activate fills it at each opening.
  rest_ = new QComboBox(this);
  rest_->setObjectName("PitcherRestList");
  restRow->addWidget(rest_, 1);
  reset->addLayout(restRow);
  records_ = check(reset, "RECORDCheck", "Set League Records To Zero", "Reset records for this league.");
  allTime_ = check(reset, "AllTimeRecordsCheck", "Set All-Time Records To Zero");
  auto* begin = new QPushButton("Begin Reset", this);
  begin->setObjectName("RESETCommand");
  reset->addWidget(begin);
  progress_ = new QLabel(this);
  progress_->setObjectName("Label2");
  progress_->setWordWrap(true);
  // Lets the user select and copy the text, which after a failed reset is the error message.
  progress_->setTextInteractionFlags(::Qt::TextSelectableByMouse);
  reset->addWidget(progress_);  // the reset's progress, under its button
  reset->addStretch();
  columns->addWidget(resetGroup);

  auto* editGroup = new QGroupBox("Team and Player Edits", this);
  auto* edit = new QVBoxLayout(editGroup);
  previousTeams_ = check(edit, "ClearPlayerPreviousTeamAbbreviationsCheck", "Clear Player Previous Team Abbreviations");
  playerYear_ = check(edit, "PlayerYearResetCheck", "Player Year");
  teamYear_ = check(edit, "TeamYearResetCheck", "Team Year");
  auto* yearRow = new QHBoxLayout;
  yearRow->addWidget(new QLabel("Year", this));
  year_ = new QComboBox(this);
  year_->setObjectName("YearList");
  // A year may be typed freely, which is why EditTeamsAndPlayers checks the text and its range.
  year_->setEditable(true);
  for (const std::string& y : hm::YearItems()) year_->addItem(QString::fromStdString(y));
  // Set only once, here and not in Activate, so the year last used is still there at the next
  // opening.
  year_->setCurrentIndex(hm::FirstChosenYearIndex());
  yearRow->addWidget(year_, 1);
  edit->addLayout(yearRow);
  auto* editCommand = new QPushButton("Edit Teams and Players", this);
  editCommand->setObjectName("SetTeamBaseYearCommand");
  edit->addWidget(editCommand);
  editGroup->setObjectName("Frame6");
  // Placed inside this dialog, so a player tool that finishes finds the dialog through window()
  // and closes it.
  playerTools_ = new PlayerToolsWindow(this);
  columns->addWidget(playerTools_);
  // The edit group shares the photo names' column; the stretch after it keeps both at the top.
  playerTools_->RightColumn()->addWidget(editGroup);
  playerTools_->RightColumn()->addStretch();

  // The three columns scroll where the screen is narrower than they are, Cancel stays in view.
  auto* sheet = new QWidget;
  // Installing the layout makes the sheet the parent of the groups and the player tools, so they
  // scroll with it. The scroll area in turn takes ownership of the sheet.
  sheet->setLayout(columns);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(sheet);
  scroll->viewport()->setAutoFillBackground(false);
  // Must come after setWidget, which switches this fill on. With the viewport and the sheet both
  // unfilled, the dialog's background shows through.
  sheet->setAutoFillBackground(false);
  auto* page = new QVBoxLayout(this);
  page->addWidget(scroll, 1);
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("EXITCommand");
  foot->addWidget(cancel);
  page->addLayout(foot);

  connect(begin, &QPushButton::clicked, this, [this] {
    // Hiding a dialog also ends its exec(), so OpenResetToolsWindow returns. After a No or a
    // failure the window stays open.
    if (BeginReset()) hide();
  });
  // The result is not used: the window stays open after the edits, ready for more.
  connect(editCommand, &QPushButton::clicked, this, [this] { EditTeamsAndPlayers(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  // Runs before the size is worked out, because the roster caption and the pitcher rest items it
  // sets can change how wide the sheet wants to be.
  Activate();
  const QMargins m = page->contentsMargins();
  // Asks for room for the whole sheet, the gap, Cancel's height and the page margins. A sheet 1000
  // wide with margins of 9 on each side asks for 1018.
  OpenFitted(this, {sheet->sizeHint().width() + m.left() + m.right(),
                    sheet->sizeHint().height() + page->spacing() + cancel->sizeHint().height() + m.top() + m.bottom()});
}

void ResetToolsWindow::Activate() {
  rosters_->setText(Qt(hm::RosterOptionCaption(league::ActiveRosterLimit())));
  // The list outlives each opening, so without this the items would be added again every time.
  rest_->clear();
  for (const std::string& item : hm::PitcherRestItems()) rest_->addItem(QString::fromStdString(item));
  rest_->setCurrentIndex(0);
  progress_->clear();
  // Clears the flag in the shared game state as soon as the window opens, whether or not a reset
  // follows.
  league::Game().GameInProgress = false;
  for (QCheckBox* box : {teamYear_, playerYear_, allActive_, originalActive_, rosters_, preseason_, zero_, records_,
                         allTime_, injuries_, previousTeams_})
    box->setChecked(false);
  playerTools_->Uncheck();
  // Both boxes were unticked just above, so when the options are not offered they are greyed out
  // and empty.
  const bool offered = hm::DateDrivenOptionsOffered();
  rosters_->setEnabled(offered);
  preseason_->setEnabled(offered);
}

hm::ResetOptions ResetToolsWindow::Options() const {
  hm::ResetOptions o;
  o.originalActive = originalActive_->isChecked();
  o.zeroStatistics = zero_->isChecked();
  o.deleteInjuries = injuries_->isChecked();
  // A list without a selection reports -1, which is passed on as 0, the same as the first item.
  o.pitcherRest = rest_->currentIndex() < 0 ? 0 : rest_->currentIndex();
  o.clearPreviousTeams = previousTeams_->isChecked();
  o.zeroLeagueRecords = records_->isChecked();
  o.zeroAllTimeRecords = allTime_->isChecked();
  o.allActive = allActive_->isChecked();
  // A disabled box counts as off. SetOptions can tick a box that is greyed out, and the tick then
  // has no effect on the reset.
  o.preseasonInjuries = preseason_->isEnabled() && preseason_->isChecked();
  o.openingDayRosters = rosters_->isEnabled() && rosters_->isChecked();
  return o;
}

// The counterpart of Options for setting the boxes from code. Call it after Activate, which fills
// the rest list this indexes and clears the ticks. The confirmAllTime callback is not kept, as
// BeginReset supplies its own.
void ResetToolsWindow::SetOptions(const hm::ResetOptions& o) {
  originalActive_->setChecked(o.originalActive);
  zero_->setChecked(o.zeroStatistics);
  injuries_->setChecked(o.deleteInjuries);
  rest_->setCurrentIndex(o.pitcherRest);
  previousTeams_->setChecked(o.clearPreviousTeams);
  records_->setChecked(o.zeroLeagueRecords);
  allTime_->setChecked(o.zeroAllTimeRecords);
  allActive_->setChecked(o.allActive);
  preseason_->setChecked(o.preseasonInjuries);
  rosters_->setChecked(o.openingDayRosters);
}

// Returns true only after a completed reset. A No to the first question leaves before anything is
// run.
bool ResetToolsWindow::BeginReset() {
  if (!platform::AskYesNoIrreversible("Reset League?", "Reset League?", false)) return false;
  hm::ResetOptions o = Options();
  // Asked when the reset comes to them, after the steps before it have run.
  o.confirmAllTime = [] {
    // The question takes the ordinary pointer; the hourglass comes back for the steps after it.
    platform::CurrentDialogs().SetBusy(false);
    const bool yes = platform::AskYesNoIrreversible("Reset All-Time Records? Are you sure?",
                                                    "Reset All-Time Records? Are you sure?", false);
    platform::CurrentDialogs().SetBusy(true);
    return yes;
  };
  // Held in a named local so that it lives until the reset below is over; a temporary would be
  // gone at the end of this statement.
  const hm::ResetCaptions shown([this](const std::string& caption) {
    progress_->setText(Qt(caption));
    // setText only schedules painting, and the reset runs without going back to the event loop.
    // Painting at once makes each caption appear while its step is running.
    progress_->repaint();
  });
  const hm::ResetOutcome out = [&] {
    const platform::BusyWhile busy;
    return hm::ResetLeague(o, std::time(nullptr));
  }();
  if (!out.done) {
    // The message also stays under the button after the box is closed, until the next Activate
    // clears it.
    progress_->setText(Qt(out.message));
    platform::ShowMessage(out.message, "Warning!");
    return false;
  }
  // Reached only after a successful reset.
  league::MarkNewsStale();
  return true;
}

// All checks and questions come before the single call that makes the changes, so any No leaves
// teams and players as they were.
bool ResetToolsWindow::EditTeamsAndPlayers() {
  const std::string yearText = year_->currentText().trimmed().toStdString();
  const bool team = teamYear_->isChecked(), player = playerYear_->isChecked(), previous = previousTeams_->isChecked();
  // Applies even when only the previous team abbreviations are to be cleared.
  if (yearText.empty()) {
    platform::ShowMessage("You must select a year!", "You must select a year!");
    return false;
  }
  if (!team && !player && !previous) {
    platform::ShowMessage("You must select at least one option!", "You must select at least one option!");
    return false;
  }
  // toInt gives 0 for text that is not a number, so "19x5" becomes 0 and fails the range check
  // below. The limits 1880 and 2050 are themselves accepted. The range matters only for the year
  // edits; clearing previous teams alone goes on with whatever number results.
  const int year = year_->currentText().trimmed().toInt();
  if ((team || player) && (year < 1880 || year > 2050)) {
    platform::ShowMessage("Invalid year!", "Invalid year!");
    return false;
  }
  if (team && !platform::AskYesNoIrreversible("Change all TEAM years to " + yearText + "?", "Change all TEAM years to " + yearText + "?", false))
    return false;
  // The player year takes two confirmations, the second one warning of its effect on results. With
  // both years ticked, the user answers three questions in all.
  if (player) {
    const std::string ask = "Set " + yearText + " as the real life year for all PLAYERS?";
    if (!platform::AskYesNoIrreversible(ask, ask, false)) return false;
    if (!platform::AskYesNoIrreversible("Warning: Year changes will impact results! All PLAYERS on this team will be considered to "
                            "have generated their statistics in " + yearText + ".)",
                            "Please Confirm!", false))
      return false;
  }
  const hm::ResetOutcome out = [&] {
    const platform::BusyWhile busy;
    return hm::EditTeamsAndPlayers(previous, team, player, year, std::time(nullptr));
  }();
  if (!out.done) {
    platform::ShowMessage(out.message, "Warning!");
    return false;
  }
  platform::ShowMessage("Edits complete!", "Edits complete!");
  return true;
}

QString ResetToolsWindow::Progress() const { return progress_->text(); }
// Activate switches both boxes together, so this tells whether the date-driven options are
// offered.
bool ResetToolsWindow::RosterOptionsEnabled() const { return rosters_->isEnabled() && preseason_->isEnabled(); }
QString ResetToolsWindow::RosterCaption() const { return rosters_->text(); }

void OpenResetToolsWindow(QWidget* parent) {
  // Kept for the run: the availability, draft and photo-name boxes, the year and the photo type stay as left.
  // Kept by the main window, so the league hub's opening is the same one.
  static QPointer<ResetToolsWindow> kept;
  ResetToolsWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new ResetToolsWindow(owner); });
  // On the first opening this repeats what the constructor did and ends in the same state; on
  // later ones it is what resets the kept window. exec() then blocks until the window is closed or
  // hidden.
  window.Activate();
  window.exec();
}

}  // namespace halvar::ui::maintenance
