/*
 * Edits the manager settings of one club at a time in a window that is kept between openings.
 * OpenKept calls Activate, which resets the window and has ShowTeam read and repair the club's
 * records; Display then copies them into the controls. Most controls write a change straight into
 * the record in memory, and SavePoint hands that record over for saving. The two next-lineup lists
 * are the exception: StoreNextLineups must collect them before a save. A team_ of 0 means no club
 * is shown, and handlers that test it then do nothing.
 */
#include "ui/transactions/manager_window.h"

#include "ui/platform/column_shares.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"
#include "ui/transactions/rename_lineups_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "rosters/transactions/lineup_names.h"
#include "league/files/club_face.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "rosters/transactions/manager_settings.h"
#include "rosters/transactions/team_order.h"

namespace halvar::ui::transactions {

namespace mr = records::manager;
namespace team = records::team;

namespace {

// City names, lineup names and list texts come in code page 1252 and must be converted before
// QString reads them as UTF-8.
QString Qt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
// Gives the live record by reference: a Set through it changes the club's settings in memory at
// once, and SavePoint is what passes them on for saving.
records::ManagerRecord& Manager(int t) { return rosters::ClubManagerRecord(t); }
std::string City(int t) { return league::ClubCity(t); }
// An index outside the list is ignored and the box keeps its present choice. That covers a
// one-based field holding 0, which its caller turns into -1.
void Select(QComboBox* box, int index) {
  if (index >= 0 && index < box->count()) box->setCurrentIndex(index);
}
// One index ties this array to the captions below, the object names in the constructor and
// pitcherLists_, so all four must keep the same order.
constexpr rosters::PitcherList kLists[] = {rosters::PitcherList::PullStarter, rosters::PitcherList::PullReliever,
                                           rosters::PitcherList::PullWhenTired, rosters::PitcherList::StarterEpc,
                                           rosters::PitcherList::RelieverEpc};
constexpr int kUncaptionedOffenseList = 10;
constexpr const char* kListCaptions[] = {"Pull Starter After Allowing", "Pull Reliever After Allowing",
                                         "Pull When Tired", "Permanent EPC - Starters", "Permanent EPC - Relievers"};

}  // namespace

// Builds the controls and their connections once. What can differ between openings, such as the
// team list and the daily-lineups label, is set again by Activate.
ManagerWindow::ManagerWindow(QWidget* parent, bool teamListEnabled) : QDialog(parent) {
  setObjectName("BBMANAGERform");
  // The settings scroll on a screen lower than they stand.
  QWidget* content = ScrollingPage(this, QSize(1000, 760));
  auto* page = new QVBoxLayout(content);
  // The texture picture behind the settings; none leaves the window plain.
  SetBackgroundPicture(*this, league::TexturePicture());
  // The scrolled page lies over the window itself, so it needs the picture as well.
  SetBackgroundPicture(*content, league::TexturePicture());
  auto* top = new QHBoxLayout;
  auto* offence = new QGroupBox("Offense", this);
  auto* defence = new QGroupBox("Defense", this);
  auto* offenceForm = new QFormLayout(offence);
  auto* defenceForm = new QFormLayout(defence);
  for (int i = 1; i <= rosters::kOffenseItems; ++i) {
    auto* box = offense_[static_cast<std::size_t>(i)] = new QComboBox(this);
    // The position of a word is the value stored in the record, so putting the words in another
    // order would change what saved settings mean.
    for (const char* w : rosters::OffenseUsesInnings(i) ? rosters::kInningWords : rosters::kFrequencyWords) box->addItem(w);
    box->setObjectName(QString("OffenseList%1").arg(i));
    // List 10 stands last in the offence frame without a caption of its own.
    if (i == kUncaptionedOffenseList) offenceForm->addRow(box);
    else (i <= 10 ? offenceForm : defenceForm)->addRow(rosters::kOffenseCaptions[static_cast<std::size_t>(i)], box);
    connect(box, &QComboBox::activated, this, [this, i](int index) {
      if (team_ == 0) return;
      // Saved at once, unlike the roster preferences below, which wait in the record for the next
      // save point.
      Manager(team_).Set(mr::OffenseSettings, static_cast<std::size_t>(i), static_cast<std::uint8_t>(index));
      SavePoint();
    });
  }
  top->addWidget(offence);
  top->addWidget(defence);
  auto* pitchers = new QGroupBox("Global Pitcher Settings", this);
  auto* pitcherForm = new QFormLayout(pitchers);
  static const char* const kListNames[] = {"PullStarterList", "PullRelieverList", "PullWhenTiredList", "StarterEpcList",
                                           "RelieverEpcList"};
  for (int k = 0; k < 5; ++k) {
    auto* box = pitcherLists_[static_cast<std::size_t>(k)] = new QComboBox(this);
    box->setObjectName(kListNames[k]);
    for (const auto& item : rosters::PitcherListItems(kLists[k])) box->addItem(Qt(item));
    pitcherForm->addRow(kListCaptions[k], box);
    // The choice goes to the club's pitchers and not into the manager record, so it runs through a
    // question first.
    connect(box, &QComboBox::activated, this, [this, k](int item) { ChoosePitcherItem(k, item); });
  }
  pitcherForm->addRow(new QLabel("One time settings for all players. Not a team setting.", pitchers));
  auto* gm = new QGroupBox("GM Roster Preferences", this);
  auto* gmForm = new QFormLayout(gm);
  usagePreference_ = new QComboBox(gm);
  usagePreference_->setObjectName("PlayerUsagePreferenceList");
  usagePreference_->addItems({"Real Life Usage", "Player Quality"});
  gmForm->addRow("Player Usage Preference", usagePreference_);
  const char* const kPrefs[] = {"", "Pitchers", "Starting Pitchers", "Catchers", "Infielders", "Outfielders"};
  // The highest count offered for each caption above, with entry 0 unused. "No Pref" takes
  // position 0 of a list, so position and count agree: choosing 12 pitchers is index 12 and stores
  // 12.
  const int kMost[] = {0, 20, 15, 5, 15, 15};
  for (int i = 1; i <= 5; ++i) {
    auto* box = rosterPrefs_[static_cast<std::size_t>(i)] = new QComboBox(gm);
    box->addItem("No Pref");
    for (int n = 1; n <= kMost[i]; ++n) box->addItem(QString::number(n));
    gmForm->addRow(kPrefs[i], box);
    connect(box, &QComboBox::activated, this, [this, i](int index) {
      if (team_ != 0) Manager(team_).Set(mr::RosterPreferences, static_cast<std::size_t>(i), static_cast<std::uint8_t>(index));
    });
  }
  gmForm->addRow(new QLabel("Settings apply when managed by the computer (This team only).", gm));
  auto* resetDepth = new QPushButton("Reset Depth and Lineups", gm);
  resetDepth->setObjectName("ResetDepthAndLineupsCommand");
  gmForm->addRow(resetDepth);
  auto* side = new QVBoxLayout;
  side->addWidget(pitchers);
  side->addWidget(gm);
  top->addLayout(side);
  page->addLayout(top);

  auto* lineups = new QGroupBox("Lineup Preferences (When not using daily lineups)", this);
  auto* lineupGrid = new QGridLayout(lineups);
  nextVsLeft_ = new QComboBox(lineups);
  nextVsLeft_->setObjectName("NextVsLeftList");
  nextVsRight_ = new QComboBox(lineups);
  nextVsRight_->setObjectName("NextVsRightList");
  lineupGrid->addWidget(new QLabel("Next Lineup Vs Lefty", lineups), 0, 0);
  lineupGrid->addWidget(nextVsLeft_, 0, 1);
  lineupGrid->addWidget(new QLabel("Next Lineup Vs Righty", lineups), 1, 0);
  lineupGrid->addWidget(nextVsRight_, 1, 1);
  computerGM_ = new QCheckBox("Allow Computer GM To Make Roster Changes (Subject to league rules).", lineups);
  rotateNext_ = new QCheckBox("Advance Next Lineup After Each Game", lineups);
  strict_ = new QCheckBox("Never Alter Pre-Set Lineups (Best for a short series. Not recommended for a full season).", lineups);
  tiredCatchers_ = new QCheckBox("Sub For Tired Catchers And Other Players Requiring Rest Days.", lineups);
  pace_ = new QCheckBox("Occasionally Sub For Players On Pace To Exceed Real Life Usage.", lineups);
  auto* rename = new QPushButton("Rename Lineups", lineups);
  rename->setObjectName("RenameLineupsCommand");
  lineupGrid->addWidget(rename, 0, 3);
  connect(rename, &QPushButton::clicked, this, [this] {
    if (team_ == 0) return;
    StoreNextLineups();
    OpenRenameLineups(this, team_);
    // The window is active again: the lists show the names as they now stand,
    // the pitcher lists their dashes, the grid its choices.
    for (QComboBox* box : pitcherLists_) box->setCurrentIndex(0);
    // Read again as stored: settings changed here and not yet saved go back.
    rosters::ReadManagerRecords(team_);
    // A fresh read is repaired before it is shown, as in ShowTeam, because Display uses the stored
    // values as list positions.
    rosters::RepairManagerForShow(team_);
    Display();
    DisplayOpposingPitchers();
    FillChooser();
  });
  // Rows 0 and 1 hold the two next-lineup lists; the counter runs on from here for everything
  // below them.
  int row = 2;
  for (QCheckBox* c : {computerGM_, rotateNext_, strict_, tiredCatchers_, pace_}) lineupGrid->addWidget(c, row++, 0, 1, 2);
  minimumPlayers_ = new QComboBox(lineups);
  minimumPlayers_->setObjectName("MinimumNumberOfPlayersList");
  // Entry 0 stands for one player, so the record holds the index plus 1: the fourth entry is index
  // 3 and stores 4.
  minimumPlayers_->addItem("1 Player Available");
  for (int n = 2; n <= 9; ++n) minimumPlayers_->addItem(QString::number(n) + " Players Available");
  neverSubFor_ = new QComboBox(lineups);
  neverSubFor_->setObjectName("NeverSubForList");
  // The hyphens are entry 0, and entry n stands for n times 50 appearances. The index is what gets
  // stored: 500 PA is entry 10 and is kept as 10, since 500 itself would not fit in the one-byte
  // field.
  neverSubFor_->addItem("---------------");
  for (int n = 50; n <= 950; n += 50) neverSubFor_->addItem(QString::number(n) + " PA");
  lineupGrid->addWidget(new QLabel("Only Use A Pre-Set Lineup With A Minimum:", lineups), row, 0);
  lineupGrid->addWidget(minimumPlayers_, row++, 1);
  lineupGrid->addWidget(new QLabel("Never Sub For Players Whose Real Life PA Exceeds:", lineups), row, 0);
  lineupGrid->addWidget(neverSubFor_, row++, 1);
  // Shown while the league plays daily lineups, which these preferences then yield to.
  dailyLabel_ = new QLabel("League Uses Daily Lineups When Available", lineups);
  dailyLabel_->setObjectName("UsingDailyLineupsLabel");
  dailyLabel_->setStyleSheet("QLabel { color: rgb(192, 0, 0); font-weight: bold; }");
  dailyLabel_->setVisible(league::League().rules.LeagueRules.Get(records::league_rules::UseDailyLineups) != 0);
  lineupGrid->addWidget(dailyLabel_, row++, 0, 1, 2);
  auto* vs = new QGroupBox("Lineup Vs Opposing Pitchers (When not using daily lineups)", lineups);
  auto* vsPage = new QVBoxLayout(vs);
  grid_ = new QTableWidget(vs);
  grid_->setObjectName("Grid");
  grid_->setColumnCount(2);
  grid_->setHorizontalHeaderLabels({"Pitcher", "Lineup Choice"});
  grid_->verticalHeader()->hide();
  KeepColumnShares(grid_, {0.7, 0.3});
  // Keeps a double-click from opening a cell editor, as that gesture opens the lineup chooser.
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vsPage->addWidget(grid_);
  vsPage->addWidget(new QLabel("Double-Click To Change Preferred Lineup", vs));
  auto* clear = new QPushButton("Clear Selections", vs);
  vsPage->addWidget(clear);
  // The row counter stands at 10 here, so the group runs beside rows 0 to 9.
  lineupGrid->addWidget(vs, 0, 2, row, 1);
  // The chooser lies over the grid's group, at its top left, while a pitcher's lineup is chosen.
  chooser_ = new QGroupBox(vs);
  chooser_->setObjectName("ChooseLineupAgainstFrame");
  // The chooser belongs to no layout, so OpenChooser can place it freely over the grid, which
  // would show through without a filled background.
  chooser_->setAutoFillBackground(true);
  auto* chooserPage = new QVBoxLayout(chooser_);
  auto* closeRow = new QHBoxLayout;
  closeRow->addStretch(1);
  auto* closeChooser = new QPushButton("X", chooser_);
  closeChooser->setObjectName("XLabel");
  closeChooser->setFlat(true);
  closeRow->addWidget(closeChooser);
  chooserPage->addLayout(closeRow);
  chooserList_ = new QListWidget(chooser_);
  chooserList_->setObjectName("ChooseLineupList");
  chooserPage->addWidget(chooserList_);
  // A child widget appears together with its parent unless it has been hidden explicitly.
  chooser_->hide();
  connect(closeChooser, &QPushButton::clicked, chooser_, &QWidget::hide);
  page->addWidget(lineups, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("Team", this));
  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  teamList_->setEnabled(teamListEnabled);
  bottom->addWidget(teamList_, 1);
  auto* setAll = new QPushButton("Set All Teams To Above Settings", this);
  auto* computer = new QPushButton("Computer ", this);
  auto* ok = new QPushButton("&Ok", this);
  for (QPushButton* b : {setAll, computer, ok}) bottom->addWidget(b);
  page->addLayout(bottom);

  connect(teamList_, &QComboBox::activated, this, [this](int i) {
    // The list's entries and teams_ are filled together in the same order, so the position gives
    // the club number. The true tells ShowTeam that the club comes from the list, which leaves the
    // slot and the pitcher grid alone.
    if (i >= 0 && i < static_cast<int>(teams_.size())) ShowTeam(teams_[static_cast<std::size_t>(i)], true);
  });
  // Connects a check box to its one-byte field. It listens to clicked, which setChecked does not
  // send, so Display can set these boxes without storing anything.
  auto store = [this](auto field, QCheckBox* box) {
    connect(box, &QCheckBox::clicked, this, [this, field](bool on) {
      if (team_ != 0 && !showing_) Manager(team_).Set(field, static_cast<std::uint8_t>(on ? 1 : 0));
    });
  };
  store(mr::ComputerGM, computerGM_);
  store(mr::RotateNextLineup, rotateNext_);
  store(mr::SubForTiredCatchers, tiredCatchers_);
  store(mr::PaceToExceedRealLifeUsage, pace_);
  // This box uses toggled, so the handler also runs when Display changes it. The two substitution
  // boxes store on a click alone, so unchecking them here does not reach the record and the zeroes
  // are written separately.
  connect(strict_, &QCheckBox::toggled, this, [this](bool on) {
    if (team_ == 0) return;
    Manager(team_).Set(mr::StrictLineup, static_cast<std::uint8_t>(on ? 1 : 0));
    if (on) {
      pace_->setChecked(false);
      tiredCatchers_->setChecked(false);
      Manager(team_).Set(mr::PaceToExceedRealLifeUsage, std::uint8_t{0});
      Manager(team_).Set(mr::SubForTiredCatchers, std::uint8_t{0});
    }
    // Turning strict off makes the three controls usable again but does not bring back the two
    // switches it cleared.
    for (QWidget* w : std::initializer_list<QWidget*>{pace_, tiredCatchers_, neverSubFor_}) w->setEnabled(!on);
  });
  connect(minimumPlayers_, &QComboBox::activated, this, [this](int i) {
    // The reverse of Display, which takes 1 off the stored number.
    if (team_ != 0) Manager(team_).Set(mr::MinimumNumberOfPlayers, static_cast<std::uint8_t>(i + 1));
  });
  connect(neverSubFor_, &QComboBox::activated, this, [this](int i) {
    if (team_ != 0) Manager(team_).Set(mr::NeverSubFor, static_cast<std::uint8_t>(i));
  });
  connect(usagePreference_, &QComboBox::activated, this, [this](int i) {
    // The flag is remembered until the next SavePoint, which passes it on with the record.
    if (team_ != 0 && rosters::ChooseUsagePreference(team_, i)) rebuilt_ = true;
  });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenChooser(row); });
  connect(chooserList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ChooseLineup(chooserList_->row(item)); });
  connect(clear, &QPushButton::clicked, this, [this] {
    if (!platform::AskYesNoIrreversible("Clear all lineup selections?", "Clear all lineup selections?", true)) return;
    rosters::ClearLineupChoices(team_);
    // The choices have changed in the core, so the grid is read again and not edited cell by cell.
    DisplayOpposingPitchers();
  });
  connect(setAll, &QPushButton::clicked, this, [this] {
    if (team_ == 0) return;
    // Saved before the question, so this club's settings are stored even if the answer is "No".
    SavePoint();
    const std::string q = "Use " + City(team_) + " manager for all teams?";
    if (!platform::AskYesNo(q, q, true)) return;
    // The list positions of the five pitcher settings, in the order of kLists; a list still on its
    // dashes gives 0.
    std::array<int, 5> items{};
    for (int k = 0; k < 5; ++k) items[static_cast<std::size_t>(k)] = pitcherLists_[static_cast<std::size_t>(k)]->currentIndex();
    rosters::SetAllTeams(team_, items);
    // The pitcher lists keep their choices: only an opening puts them back.
    Display();
  });
  connect(computer, &QPushButton::clicked, this, [this] {
    if (!platform::AskYesNo("Computer Generate Preferences?", "Computer Generate Preferences?", true)) return;
    rosters::ComputerManager(team_);
    // A rebuild still waiting to be saved goes out now; otherwise this handler leaves saving to
    // the next save point.
    if (rebuilt_) SavePoint();
    Display();
    DisplayOpposingPitchers();
  });
  connect(resetDepth, &QPushButton::clicked, this, [this] {
    if (team_ != 0 && rosters::ResetDepthAndLineups(team_)) {
      // Set after a reset that was carried out, so the next SavePoint reports the rebuild.
      rebuilt_ = true;
      Display();
    }
  });
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  // Must stay in step with the entries of the team list, since a chosen position is looked up
  // here. Activate fills both again.
  teams_ = rosters::ActiveTeamsByCity();
  for (int t : teams_) teamList_->addItem(Qt(City(t)));
  FitToScreen(this, QSize(1200, 860));
}

// These two lists have no handler of their own, so a choice is lost if the club is left or saved
// without this call. The left list starts at lineup 1 and the right one at lineup 6: index 2
// stores 3 for the first and 8 for the second.
void ManagerWindow::StoreNextLineups() {
  if (team_ == 0) return;
  Manager(team_).Set(mr::NextLineupVsLeft, static_cast<std::uint8_t>(nextVsLeft_->currentIndex() + 1));
  Manager(team_).Set(mr::NextLineupVsRight, static_cast<std::uint8_t>(nextVsRight_->currentIndex() + 6));
}

// Passes on the record as it stands in memory. A caller that wants the next-lineup choices
// included runs StoreNextLineups first.
void ManagerWindow::SavePoint() {
  if (team_ == 0) return;
  rosters::SaveManagerSettings(team_, rebuilt_);
  // Cleared once handed over, so a rebuild is reported with one save and not with those that
  // follow.
  rebuilt_ = false;
}

// Prepares the kept window for another opening and tells whether the club could be shown. With
// team_ at 0, ShowTeam skips its step of storing the controls into the club shown before.
bool ManagerWindow::Activate(int t, bool teamListEnabled) {
  team_ = 0;  // the last opening's club was saved by its OK
  rebuilt_ = false;
  teamList_->setEnabled(teamListEnabled);
  dailyLabel_->setVisible(league::League().rules.LeagueRules.Get(records::league_rules::UseDailyLineups) != 0);
  // A global pitcher choice is made once: each opening offers the dashes again.
  for (QComboBox* box : pitcherLists_) box->setCurrentIndex(0);
  // Clubs may have been activated or renamed since the last opening. This comes before ShowTeam,
  // which looks for its club in teams_ to set the list.
  teams_ = rosters::ActiveTeamsByCity();
  teamList_->clear();
  for (int club : teams_) teamList_->addItem(Qt(City(club)));
  chooser_->hide();
  const bool shown = ShowTeam(t);
  // After ShowTeam, because the names are those of the club it has just put into team_.
  FillChooser();
  return shown;
}

void ManagerWindow::FillChooser() {
  // Filled as the window becomes active: a club chosen from the team list
  // leaves it, like the grid, as the last activation made it.
  chooserList_->clear();
  // Takes entry 0, so the first lineup name is entry 1. ChooseLineup passes the entry number on
  // unchanged, so this line must stay first.
  chooserList_->addItem("No Preference");
  for (const std::string& name : rosters::LineupNamesOf(team_)) chooserList_->addItem(Qt(name));
}

void ManagerWindow::OpenChooser(int row) {
  // A row without a pitcher record behind it opens nothing.
  if (row < 0 || row >= static_cast<int>(gridPitchers_.size())) return;
  // Holds the pitcher's record number, not the grid row, until ChooseLineup uses it.
  choosingFor_ = gridPitchers_[static_cast<std::size_t>(row)];
  chooser_->setTitle("Choose Lineup Against: " + grid_->item(row, 0)->text());
  auto* group = chooser_->parentWidget();
  // At most 360 by 320, and smaller where the group is: in a group 300 wide the chooser is 300
  // wide.
  chooser_->setGeometry(0, 0, std::min(group->width(), 360), std::min(group->height(), 320));
  chooser_->show();
  chooser_->raise();
}

// Entry 0 is a valid choice, "No Preference"; what is turned away is a negative entry or a chooser
// without a pitcher.
void ManagerWindow::ChooseLineup(int entry) {
  if (entry < 0 || choosingFor_ == 0) return;
  const std::string refusal = rosters::ChooseLineupAgainst(team_, choosingFor_, entry);
  // A text from the core is its reason for refusing. It is shown and the chooser stays open for
  // another choice.
  if (!refusal.empty()) {
    platform::ShowMessage(refusal, refusal);
    return;
  }
  chooser_->hide();
  DisplayOpposingPitchers();
}

// Changes the window over to club t. The club being left is stored and saved first, while team_
// and the controls still belong together; once team_ changes, the old choices would land in the
// new club's record.
bool ManagerWindow::ShowTeam(int t, bool fromList) {
  if (team_ != 0) {
    StoreNextLineups();
    SavePoint();
  }
  // The club left has already been saved at this point, and team_ still names it when the number
  // is refused.
  if (t < 1 || t > team::kLeagueTeams) return false;
  team_ = t;
  // The opening shows the club of its slot (in a game its side, never loaded
  // again). A club chosen from the list leaves the slot as it is: the counts
  // stay the slot's and the opposing-pitcher grid the one shown before.
  if (!fromList) {
    slot_ = rosters::SettingsSlot(t);
    if (slot_ == 0) return false;
  }
  // Setting the index from code does not send activated, so this does not call ShowTeam again.
  for (std::size_t i = 0; i < teams_.size(); ++i)
    if (teams_[i] == t) teamList_->setCurrentIndex(static_cast<int>(i));
  setWindowTitle(Qt(City(t) + " Manager Preferences"));
  // The club's two records as stored, then repaired for showing.
  rosters::ReadManagerRecords(t);
  rosters::RepairManagerForShow(t);
  Display(fromList);
  if (!fromList) DisplayOpposingPitchers();
  return true;
}

// Copies the record of team_ into the controls. The record must have been read and repaired
// beforehand, as its values serve as list positions here.
void ManagerWindow::Display(bool placeNames) {
  // While this is set, the handlers made by the store lambda write nothing to the record.
  showing_ = true;
  // A reference to the live record, not a copy, so a change made by the strict box's handler
  // during this call is seen by the lines after it.
  const records::ManagerRecord& m = Manager(team_);
  for (int i = 1; i <= rosters::kOffenseItems; ++i)
    Select(offense_[static_cast<std::size_t>(i)], m.Get(mr::OffenseSettings, static_cast<std::size_t>(i)));
  Select(usagePreference_, m.Get(mr::PlayerUsagePreference));
  for (int i = 1; i <= 5; ++i) Select(rosterPrefs_[static_cast<std::size_t>(i)], m.Get(mr::RosterPreferences, static_cast<std::size_t>(i)));
  // The items depend on the club and the slot, so both lists are built anew before their choices
  // are set.
  nextVsLeft_->clear();
  nextVsRight_->clear();
  // The counts are always of the slot's players.
  for (const auto& item : rosters::NextLineupItems(team_, false, placeNames, slot_)) nextVsLeft_->addItem(Qt(item));
  for (const auto& item : rosters::NextLineupItems(team_, true, placeNames, slot_)) nextVsRight_->addItem(Qt(item));
  // Undoes the offsets of StoreNextLineups: a stored 3 selects index 2 here, and a stored 8
  // selects index 2 in the right-hand list.
  Select(nextVsLeft_, m.Get(mr::NextLineupVsLeft) - 1);
  Select(nextVsRight_, m.Get(mr::NextLineupVsRight) - 6);
  computerGM_->setChecked(m.Get(mr::ComputerGM) == 1);
  computerGM_->setEnabled(rosters::ComputerGMAllowed());
  rotateNext_->setChecked(m.Get(mr::RotateNextLineup) == 1);
  tiredCatchers_->setChecked(m.Get(mr::SubForTiredCatchers) == 1);
  // A stored value above 1 is neither on nor off, so the box is left as it was. Ok later stores
  // whatever the box shows.
  if (m.Get(mr::PaceToExceedRealLifeUsage) <= 1) pace_->setChecked(m.Get(mr::PaceToExceedRealLifeUsage) == 1);
  Select(minimumPlayers_, m.Get(mr::MinimumNumberOfPlayers) - 1);
  Select(neverSubFor_, m.Get(mr::NeverSubFor));
  strict_->setChecked(m.Get(mr::StrictLineup) == 1);
  // A club shown with strict lineups gets the box's own treatment, whether or
  // not the box changed: its two substitution switches off.
  if (strict_->isChecked()) {
    pace_->setChecked(false);
    tiredCatchers_->setChecked(false);
    // Written to the record as well as the boxes, so the next save carries the zeroes.
    Manager(team_).Set(mr::PaceToExceedRealLifeUsage, std::uint8_t{0});
    Manager(team_).Set(mr::SubForTiredCatchers, std::uint8_t{0});
  }
  // Repeated here because the strict box's handler does not run when its state is the same as for
  // the club shown before.
  for (QWidget* w : std::initializer_list<QWidget*>{pace_, tiredCatchers_, neverSubFor_}) w->setEnabled(!strict_->isChecked());
  showing_ = false;
}

// Rebuilds the grid and, beside it, gridPitchers_, where row r holds the record number of the
// pitcher in grid row r. OpenChooser relies on that match, so sorting or removing grid rows alone
// would choose for the wrong pitcher.
void ManagerWindow::DisplayOpposingPitchers() {
  const auto rows = rosters::OpposingPitcherRows(team_);
  // The row count comes first because the table accepts items for existing rows only. It owns the
  // items, and setItem deletes the one it replaces.
  grid_->setRowCount(static_cast<int>(rows.size()));
  gridPitchers_.clear();
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    gridPitchers_.push_back(rows[static_cast<std::size_t>(r)].record);
    grid_->setItem(r, 0, new QTableWidgetItem(Qt(rows[static_cast<std::size_t>(r)].pitcher)));
    grid_->setItem(r, 1, new QTableWidgetItem(Qt(rows[static_cast<std::size_t>(r)].choice)));
  }
}

// Applies a global pitcher choice after a question. It gives 0 when nothing was asked or the
// answer was "No"; otherwise it returns the core's result, in which a negative number ends the
// call without the closing message.
int ManagerWindow::ChoosePitcherItem(int list, int item) {
  // Item 0 is the row of dashes, which asks for nothing.
  if (list < 0 || list >= 5 || item < 1 || team_ == 0) return 0;
  const rosters::PitcherList which = kLists[list];
  const std::string q = rosters::PitcherQuestion(which, item);
  if (!platform::AskYesNo(q, q, true)) return 0;
  const int changed = rosters::ApplyPitcherSetting(team_, which, item);
  if (changed < 0) return changed;
  // The relievers' clear keeps its item and says nothing; every other choice
  // goes back to the dashes with the message.
  if (which == rosters::PitcherList::RelieverEpc && item == 1) return changed;
  platform::ShowMessage("All Pitchers Have Been Updated!", "Pitchers Updated!");
  pitcherLists_[static_cast<std::size_t>(list)]->setCurrentIndex(0);
  return changed;
}

// Collects what the controls still hold, saves the club and closes. The lists have to be stored
// before SavePoint, or their choices would miss the save.
void ManagerWindow::Ok() {
  chooser_->hide();
  StoreNextLineups();
  if (team_ != 0) {
    // Taken from the box because Display leaves a stored value above 1 in place; from here on the
    // record holds 0 or 1.
    Manager(team_).Set(mr::PaceToExceedRealLifeUsage, static_cast<std::uint8_t>(pace_->isChecked() ? 1 : 0));
    Manager(team_).Set(mr::RotateNextLineup, static_cast<std::uint8_t>(rotateNext_->isChecked() ? 1 : 0));
    SavePoint();
  }
  accept();
}

namespace {

// One window for the run, hidden by OK: each opening shows the club its opener names.
void OpenKept(QWidget* parent, int t, bool teamListEnabled) {
  // A QPointer turns null when its window is destroyed, for instance together with its parent, so
  // no stale pointer is kept from one opening to the next.
  static QPointer<ManagerWindow> kept;
  ManagerWindow& window =
      KeptWindow(kept, parent, [&](QWidget* owner) { return new ManagerWindow(owner, teamListEnabled); });
  // Runs before exec so the controls are filled when the window appears; a club that cannot be
  // shown opens nothing.
  if (!window.Activate(t, teamListEnabled)) return;
  window.exec();
}

}  // namespace

void OpenManagerWindow(QWidget* parent) {
  int lowest = 0;
  // Counts down so the last hit is the lowest number: with clubs 3, 17 and 52 active, lowest
  // becomes 52, then 17, then 3. It stays 0 when no club is active.
  for (int t = 80; t >= 1; --t)
    if (league::ClubFaceOf(t).active) lowest = t;
  if (lowest == 0) {
    platform::ShowMessage("No teams available!", "No teams available!");
    return;
  }
  OpenKept(parent, lowest, true);
}

// The opener has fixed the club, so the team list is disabled. The number is checked in ShowTeam,
// and one out of range opens no window.
void OpenManagerWindowForClub(QWidget* parent, int t) { OpenKept(parent, t, false); }

}  // namespace halvar::ui::transactions
