/*
 * Offers bulk changes to players and teams as groups of check boxes, each with a button that runs
 * it. A run reads the boxes, asks for confirmation, hands the work to the maintenance functions
 * and returns whether it is finished; true closes the dialog that holds this widget. The check
 * boxes and the photo type list are the only state, so the setters prepare a run by setting them
 * and the run methods read them afresh. The widget is made to sit inside another window, which can
 * add to its right column.
 */
#include "ui/maintenance/player_tools_window.h"

#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <ctime>

#include "maintenance/team_tools.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"

namespace halvar::ui::maintenance {

namespace hm = halvar::maintenance;

namespace {

bool Ask(const std::string& text) { return platform::AskYesNo(text, text, false); }
// Asked with the stop sign: the change reaches every player and cannot be undone.
bool AskStop(const std::string& text) { return platform::AskYesNoIrreversible(text, text, false); }
// The message serves as both text and title, as in the two questions above.
void Tell(const std::string& text) { platform::ShowMessage(text, text); }
}  // namespace

PlayerToolsWindow::PlayerToolsWindow(QWidget* parent) : QWidget(parent) {
  setObjectName("BBPLAYERTOOLS");
  auto* page = new QHBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  auto* middle = new QVBoxLayout;
  right_ = new QVBoxLayout;
  page->addLayout(middle);
  page->addLayout(right_);
  // Boxes are created as children of this widget, but the layout of a group box takes them over,
  // so they move and hide with their group.
  auto check = [this](QVBoxLayout* into, const char* name, const char* text, const char* tip = nullptr) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    if (tip) box->setToolTip(tip);
    into->addWidget(box);
    return box;
  };
  auto button = [this](QVBoxLayout* into, const char* name, const char* text, const char* tip = nullptr) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    if (tip) b->setToolTip(tip);
    into->addWidget(b);
    return b;
  };

  auto* availability = new QGroupBox("Player Availability Tools", this);
  availability->setObjectName("Frame3");
  auto* a = new QVBoxLayout(availability);
  active_ = check(a, "ActiveCheck", "Set All Players Active");
  allYear_ = check(a, "AvailableCheck", "Set All Players Available Jan 1 - Dec 31 (Clears all transaction dates)");
  inactive_ = check(a, "ClearAdditionalInactiveDatesOnlyCheck", "Clear Additional Inactive Dates Only",
                    "Clear only call-ups and send-downs, not major transactions.");
  lineups_ = check(a, "ClearDailyLineupsCheck", "Clear Daily Lineups");
  auto* runAvailability = button(a, "Command2", "Execute Availability Tools");
  middle->addWidget(availability);

  auto* partial = new QGroupBox("Partial Players", this);
  partial->setObjectName("Frame5");
  auto* q = new QVBoxLayout(partial);
  placeWithClub_ = check(q, "CombinedCheck", "Place Combined Player With Team He Played With The Most");
  auto* runPartial = button(q, "Command4", "Delete Partial Players",
                            "Delete players from multiple teams, keeping only the combined stats version.");
  middle->addWidget(partial);

  auto* draft = new QGroupBox("Draft Tools", this);
  draft->setObjectName("Frame2");
  auto* d = new QVBoxLayout(draft);
  release_ = check(d, "ReleaseALLPlayersCheck", "Release All Players", "Move all players to the draft pool.");
  deleteTeams_ = check(d, "DeleteALLTeamsCheck", "Delete All Teams", "Delete teams and any players on them.");
  auto* runDraft = button(d, "Command1", "Execute Draft Tools");
  middle->addWidget(draft);
  // Pushes the groups of this column to the top.
  middle->addStretch();

  auto* photos = new QGroupBox("Player Photo Names", this);
  photos->setObjectName("Frame4");
  auto* p = new QVBoxLayout(photos);
  // In the window's order; the boxes are kept by the order of the names they make.
  formats_[1] = check(p, "LastFirstCheck", "Default Photo Names - Last_First");
  formats_[0] = check(p, "FirstLastCheck", "Default Photo Names - First_Last");
  formats_[3] = check(p, "ComaLastFirstCheck", "Default Photo Names - Last,First");
  formats_[2] = check(p, "ComaFirstLastCheck", "Default Photo Names - First,Last");
  yearPrefix_ = check(p, "PlayerYearPrefixCheck", "Player Year Prefix (Year-Name)");
  yearSuffix_ = check(p, "PlayerYearSuffixCheck", "Player Year Suffix (Name-Year)");
  teamPrefix_ = check(p, "TeamAbbreviationPrefixCheck", "Team Abbreviation Prefix");
  auto* typeRow = new QHBoxLayout;
  auto* typeLabel = new QLabel("Photo File Type", this);
  typeLabel->setObjectName("Label3");
  typeRow->addWidget(typeLabel);
  extension_ = new QComboBox(this);
  extension_->setObjectName("PhotoTypeList");
  // Makes the list a suggestion only: any other file type can be typed, and AssignPhotoNames reads
  // the text and not the chosen index.
  extension_->setEditable(true);
  extension_->addItems({"jpg", "bmp"});
  typeRow->addWidget(extension_, 1);
  p->addLayout(typeRow);
  auto* runPhotos = button(p, "Command3", "Default Photo Names", "Assign photos using the above format.");
  // No stretch follows here, because the reset window puts its own group below this one and then
  // adds the stretch itself.
  right_->addWidget(photos);

  // A tool that has run closes the window it stands in.
  auto closeAfter = [this](bool done) {
    if (!done) return;
    // window() is the outermost window around this widget. If that is not a dialog the cast gives
    // null and nothing is closed.
    if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->accept();
  };
  // closeAfter is captured by copy, since the local one is gone once the constructor returns and
  // the click comes later.
  connect(runDraft, &QPushButton::clicked, this, [this, closeAfter] { closeAfter(RunDraftTools()); });
  connect(runAvailability, &QPushButton::clicked, this, [this, closeAfter] { closeAfter(RunAvailability()); });
  connect(runPhotos, &QPushButton::clicked, this, [this, closeAfter] { closeAfter(AssignPhotoNames()); });
  connect(runPartial, &QPushButton::clicked, this, [this, closeAfter] { closeAfter(DeletePartialPlayers()); });
}

// Clears just these two boxes. The others keep their ticks when a kept window is opened again.
void PlayerToolsWindow::Uncheck() {
  for (QCheckBox* box : {active_, placeWithClub_}) box->setChecked(false);
}

void PlayerToolsWindow::SetDraftTools(bool releaseAll, bool deleteAll) {
  release_->setChecked(releaseAll);
  deleteTeams_->setChecked(deleteAll);
}

// Returns true when the window may close and false when the user said No or the tool failed. The
// options are read before the question, so the run uses what was ticked when the button was
// pressed.
bool PlayerToolsWindow::RunDraftTools() {
  const hm::DraftToolOptions o{release_->isChecked(), deleteTeams_->isChecked()};
  if (!AskStop("Execute Draft Tools?")) return false;
  // With nothing ticked the question is the whole run: the window hides, nothing changed.
  if (!hm::DraftToolsRefusal(o).empty()) return true;
  // The lambda is called on the spot to limit the life of busy: the busy state ends when it
  // returns, before a failure message is shown.
  const hm::ResetOutcome out = [&] {
    const platform::BusyWhile busy;
    return hm::RunDraftTools(o, std::time(nullptr));
  }();
  if (!out.done) platform::ShowMessage(out.message, "Warning!");
  return out.done;
}

// Only sets the boxes; nothing is run until RunAvailability reads them back.
void PlayerToolsWindow::SetAvailability(const hm::AvailabilityOptions& o) {
  active_->setChecked(o.allActive);
  allYear_->setChecked(o.allYear);
  inactive_->setChecked(o.inactiveDates);
  lineups_->setChecked(o.dailyLineups);
}

bool PlayerToolsWindow::RunAvailability() {
  // The values are matched to the fields by position, so a change in the order of the struct's
  // fields must be followed here.
  const hm::AvailabilityOptions o{active_->isChecked(), allYear_->isChecked(), inactive_->isChecked(), lineups_->isChecked()};
  if (!AskStop("Execute Player Availability Tools?")) return false;
  // An empty refusal means there is something to do. As with the draft tools, a run with nothing
  // ticked counts as finished and closes the window.
  if (!hm::AvailabilityRefusal(o).empty()) return true;
  const hm::ResetOutcome out = [&] {
    const platform::BusyWhile busy;
    return hm::RunAvailabilityTools(o, std::time(nullptr));
  }();
  if (!out.done) platform::ShowMessage(out.message, "Warning!");
  return out.done;
}

// The format must be 0 to 3, as the index is not checked. The boxes do not exclude each other, so
// ticking one leaves the others as they were.
void PlayerToolsWindow::TickFormat(int format, bool on) { formats_[static_cast<std::size_t>(format)]->setChecked(on); }

void PlayerToolsWindow::SetAdditions(bool yearPrefix, bool yearSuffix, bool teamPrefix, const QString& extension) {
  yearPrefix_->setChecked(yearPrefix);
  yearSuffix_->setChecked(yearSuffix);
  teamPrefix_->setChecked(teamPrefix);
  // The list is editable, so a type outside its items is accepted as well.
  extension_->setCurrentText(extension);
}

bool PlayerToolsWindow::AssignPhotoNames() {
  // which holds the last ticked format and means something only when chosen is 1. With formats 1
  // and 3 ticked, chosen is 2 and which is 3, and it is the count that goes to the refusal check.
  int chosen = 0, which = 0;
  for (int i = 0; i < 4; ++i)
    if (formats_[static_cast<std::size_t>(i)]->isChecked()) {
      ++chosen;
      which = i;
    }
  if (const std::string why = hm::PhotoFormatRefusal(chosen); !why.empty()) {
    Tell(why);
    return false;
  }
  hm::PhotoNameFormat f;
  // The place in formats_ is used directly as the enum value, so the two orders must stay the
  // same. A tick on "Last_First" sits at index 1 and becomes the order with value 1.
  f.order = static_cast<hm::PhotoNameOrder>(which);
  f.yearPrefix = yearPrefix_->isChecked();
  f.yearSuffix = yearSuffix_->isChecked();
  f.teamPrefix = teamPrefix_->isChecked();
  f.extension = platform::Utf8ToCp1252(extension_->currentText().toStdString());
  // The sample is built from the same f that is passed on below, so the user confirms the format
  // that will be used.
  if (!Ask("Assign photo names in the format: " + hm::PhotoNameSample(f) + "?")) return false;
  const hm::ResetOutcome out = hm::AssignPhotoNames(f, std::time(nullptr));
  if (!out.done) {
    platform::ShowMessage(out.message, "Warning!");
    return false;
  }
  // Success is reported too, with the outcome's own message, before the caller closes the window.
  Tell(out.message);
  return true;
}

void PlayerToolsWindow::SetPlaceWithClub(bool on) { placeWithClub_->setChecked(on); }

// Unlike the draft and availability tools, there is no refusal step: the one box only changes how
// the deletion is done, so the command can run with it unticked.
bool PlayerToolsWindow::DeletePartialPlayers() {
  if (!Ask("Delete all partial player data?")) return false;
  const hm::ResetOutcome out = [&] {
    const platform::BusyWhile busy;
    // The box is read after the user has agreed, and its value is passed straight to the deletion.
    return hm::DeletePartialPlayers(placeWithClub_->isChecked(), std::time(nullptr));
  }();
  if (!out.done) {
    platform::ShowMessage(out.message, "Warning!");
    return false;
  }
  // The message box comes after the busy state has ended, and the window closes once it is
  // dismissed.
  platform::ShowMessage(out.message, "Halvar");
  return true;
}

}  // namespace halvar::ui::maintenance
