/*
 * Edits one club's roster at a time in slot 1: it lists the players, shows the chosen one's
 * targets, dates and flags, and starts the commands that change the roster or open other windows.
 * ShowTeam is the centre: it saves the club on display, loads the next and redraws. team_ names
 * the club still to be saved, and 0 means nothing is pending. Edits go straight to the rosters
 * calls for the selected place, while saving the club waits for ShowTeam, Exit or a command that
 * needs it done first. displaying_ marks the window's own refills, so handlers do not take them
 * for the user's.
 */
#include "ui/transactions/transactions_window.h"

#include "ui/platform/window_size.h"

#include "ui/editors/player_stat_editor_window.h"

#include "ui/editors/modify_player_window.h"
#include "ui/editors/player_tool_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/files/slot_player.h"
#include "league/files/club_face.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/transactions/player_moves.h"
#include "rosters/transactions/team_order.h"
#include "rosters/transactions/trade.h"
#include "rosters/transactions/transactions_list.h"
#include "ui/card/open_card.h"
#include "ui/card/target_frames.h"
#include "ui/draft/draft_windows.h"
#include "ui/platform/kept_window.h"
#include "ui/transactions/trade_dialog.h"
#include "ui/platform/faces.h"

namespace halvar::ui::transactions {

namespace player = records::player;
namespace team = records::team;

namespace {

QString Qt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
// Reads slot 1 directly, so a place means something only while the club of team_ is loaded there.
records::PlayerRecord& Place(int p) { return league::SlotPlayer(1, p); }
// Red is in the low byte: 0xC08040 gives red 64, green 128, blue 192.
QColor Rgb(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// With "None" first, a box's index equals the month number (April is 4); without it the index is
// one less (April is 3). The display and store methods depend on this difference.
void FillMonths(QComboBox* box, bool none) {
  if (none) box->addItem("None");
  for (const char* m : kMonths) box->addItem(m);
}
// Days follow the same scheme: the 15th is index 15 with "None" and index 14 without.
void FillDays(QComboBox* box, bool none) {
  if (none) box->addItem("None");
  for (int d = 1; d <= 31; ++d) box->addItem(" " + QString::number(d));
}

}  // namespace

TransactionsWindow::TransactionsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Master Transactions List");
  setObjectName("BBTransactions");
  // On a screen narrower than its list and its panels the page scrolls, so Exit stays in reach.
  auto* page = new QHBoxLayout(ScrollingPage(this, QSize()));
  auto* left = new QVBoxLayout;
  const QFont fixed = FixedFace();
  left->addWidget(new QLabel("Team", this));
  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  teamList_->setFont(fixed);
  left->addWidget(teamList_);
  rosterLabel_ = new QLabel(this);
  rosterLabel_->setObjectName("RosterLabel");
  // Without this the label would not paint the background colour that ShowTeam puts in its
  // palette.
  rosterLabel_->setAutoFillBackground(true);
  left->addWidget(rosterLabel_);
  // The column heads are placed by counting spaces, so they fit the rows only while both use the
  // same font and the layout of TransactionRosterRow stays as it is.
  auto* header = new QLabel(" Players                    G   AB   GP   IP", this);
  header->setFont(fixed);
  left->addWidget(header);
  playerList_ = new QListWidget(this);
  playerList_->setObjectName("PlayerList");
  playerList_->setFont(fixed);
  playerList_->setMinimumWidth(420);
  left->addWidget(playerList_, 1);
  page->addLayout(left, 3);

  auto* right = new QVBoxLayout;
  playerLabel_ = new QLabel(" Available Dates ", this);
  playerLabel_->setObjectName("PlayerLabel");
  playerLabel_->setAutoFillBackground(true);
  right->addWidget(playerLabel_);
  frame1_ = new QGroupBox("Select A Player To Edit", this);
  auto* frame = new QVBoxLayout(frame1_);
  status_ = new QGroupBox("Status", frame1_);
  auto* statusRow = new QHBoxLayout(status_);
  statusRow->addWidget(battersCheck_ = new QCheckBox("Display With Batters", status_));
  statusRow->addWidget(pitchersCheck_ = new QCheckBox("Display With Pitchers", status_));
  statusRow->addWidget(activeCheck_ = new QCheckBox("Active", status_));
  battersCheck_->setObjectName("DisplayWithBattersCheck");
  pitchersCheck_->setObjectName("DisplayWithPitchersCheck");
  activeCheck_->setObjectName("ActiveCheck");
  frame->addWidget(status_);
  // The at-bats target stands in "Batting", the innings, games and starts in "Pitching", as on the card.
  const card::TargetFrames targetFrames = card::BuildTargetFrames(frame1_);
  // The position k is cast to rosters::Target in StoreTarget and matches the order of values in
  // DisplayPlayer: at-bats, innings, games, starts. All three must change together.
  for (std::size_t k = 0; k < targets_.size(); ++k) {
    targets_[k] = targetFrames.boxes[k];
    // editingFinished comes on Enter or when the box loses focus, so a target is stored once per
    // edit and not at each keystroke.
    connect(targets_[k], &QLineEdit::editingFinished, this, [this, k] { StoreTarget(static_cast<int>(k)); });
  }
  frame->addLayout(targetFrames.row);
  auto* availability = new QGroupBox("Roster Availability", frame1_);
  auto* availRow = new QHBoxLayout(availability);
  availRow->addWidget(new QLabel("Start", availability));
  // The four boxes are start month, start day, end month, end day; an even k is a month.
  for (int k = 0; k < 4; ++k) {
    if (k == 2) availRow->addWidget(new QLabel("End", availability));
    auto* box = availability_[static_cast<std::size_t>(k)] = new QComboBox(availability);
    (k % 2 == 0 ? FillMonths : FillDays)(box, false);
    availRow->addWidget(box);
    connect(box, &QComboBox::activated, this, [this] { StoreAvailability(); });
  }
  frame->addWidget(availability);
  auto* periods = new QGroupBox("Additional Inactive Periods", frame1_);
  auto* grid = new QGridLayout(periods);
  for (int row = 0; row < 5; ++row)
    for (int k = 0; k < 4; ++k) {
      auto* box = inactive_[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] = new QComboBox(periods);
      (k % 2 == 0 ? FillMonths : FillDays)(box, true);
      // Column 2 is kept for the word "to", so the boxes for k = 0 to 3 stand in columns 0, 1, 3
      // and 4.
      grid->addWidget(box, row, k < 2 ? k : k + 1);
      if (k == 1) grid->addWidget(new QLabel("to", periods), row, 2);
      // Inactive periods are numbered from 1 in the player's record, the boxes from 0.
      connect(box, &QComboBox::activated, this, [this, row] { StoreInactive(row + 1); });
    }
  auto* clearDates = new QPushButton("Clear Inactive Dates", periods);
  grid->addWidget(clearDates, 5, 0, 1, 5);
  frame->addWidget(periods);
  right->addWidget(frame1_);
  auto* commands = new QGridLayout;
  auto* create = new QPushButton("Create New Player", this);
  create->setObjectName("CreateCommand");
  playerCommands_[0] = new QPushButton("Delete", this);
  playerCommands_[0]->setObjectName("DeleteCommand");
  playerCommands_[1] = new QPushButton("Release", this);
  playerCommands_[1]->setObjectName("ReleaseCommand");
  playerCommands_[2] = new QPushButton("Trade", this);
  playerCommands_[2]->setObjectName("TradeCommand");
  playerCommands_[3] = new QPushButton("Modify Ratings And Bio", this);
  playerCommands_[3]->setObjectName("ModifyRatingsCommand");
  playerCommands_[4] = new QPushButton("Modify Real Stats", this);
  playerCommands_[4]->setObjectName("ModifyREALStatsCommand");
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("OkCommand");
  auto* draftPlayers = new QPushButton("Draft Players", this);
  draftPlayers->setObjectName("DraftCommand");
  commands->addWidget(draftPlayers, 1, 0);
  auto* importPlayers = new QPushButton("Import Players", this);
  importPlayers->setObjectName("ImportPlayerCommand");
  commands->addWidget(importPlayers, 1, 1);
  commands->addWidget(create, 0, 0);
  for (int k = 0; k < 3; ++k) commands->addWidget(playerCommands_[static_cast<std::size_t>(k)], 0, k + 1);
  commands->addWidget(playerCommands_[3], 2, 0, 1, 2);
  commands->addWidget(playerCommands_[4], 2, 2, 1, 2);
  commands->addWidget(exit, 1, 3);
  right->addLayout(commands);
  right->addStretch();
  page->addLayout(right, 2);

  // activated is sent for the user's choice and not for setCurrentIndex, so ShowTeam can move this
  // list to its club without being called again from here.
  connect(teamList_, &QComboBox::activated, this, [this](int i) {
    if (i >= 0 && i < static_cast<int>(teams_.size())) ShowTeam(teams_[static_cast<std::size_t>(i)]);
  });
  // This signal also comes when code clears the list or moves its row, hence the check of
  // displaying_.
  connect(playerList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!displaying_) SelectPlayer(row);
  });
  connect(playerList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    OpenCard(playerList_->row(item));
  });
  // clicked, unlike toggled, is not sent by setChecked, so DisplayPlayer can set the box without
  // changing the player. Redisplay then saves the club and rebuilds the list and its count.
  connect(activeCheck_, &QCheckBox::clicked, this, [this](bool on) {
    if (selected_ == 0) return;
    rosters::SetPlayerActive(selected_, on);
    Redisplay(playerList_->currentRow());
  });
  // Each listing flag refills the player list and selects the same row again, which shows the player again.
  for (QCheckBox* box : {battersCheck_, pitchersCheck_})
    connect(box, &QCheckBox::clicked, this, [this, box](bool on) {
      if (selected_ == 0 || displaying_) return;
      rosters::SetDisplayWith(selected_, box == battersCheck_, on);
      // The row has to be read before DisplayRoster, which clears the list and with it the current
      // row.
      const int row = playerList_->currentRow();
      DisplayRoster();
      SelectPlayer(row);
    });
  connect(clearDates, &QPushButton::clicked, this, [this] {
    if (selected_ == 0) return;
    rosters::ClearInactivePeriods(selected_);
    DisplayPlayer();
  });
  connect(create, &QPushButton::clicked, this, [this] { CreatePlayer(); });
  connect(playerCommands_[0], &QPushButton::clicked, this, [this] { DeletePlayer(); });
  connect(playerCommands_[1], &QPushButton::clicked, this, [this] { ReleasePlayer(); });
  connect(playerCommands_[2], &QPushButton::clicked, this, [this] { TradePlayer(); });
  connect(playerCommands_[3], &QPushButton::clicked, this, [this] { ModifyRatings(); });
  connect(playerCommands_[4], &QPushButton::clicked, this, [this] { ModifyRealStats(); });
  connect(exit, &QPushButton::clicked, this, [this] { Exit(); });
  connect(draftPlayers, &QPushButton::clicked, this, [this] { DraftPlayers(); });
  connect(importPlayers, &QPushButton::clicked, this, [this] { ImportPlayers(); });
  FitToScreen(this, QSize(1100, 640));
  FillTeamList();
}

// Entry i of the list stands for teams_[i], which is how a choice is turned back into a club
// number.
void TransactionsWindow::FillTeamList() {
  teams_ = rosters::ActiveTeamsByCity();
  teamList_->clear();
  for (int t : teams_) teamList_->addItem(Qt(league::ClubCity(t)));
}

bool TransactionsWindow::Activate() {
  // What an earlier opening showed was saved by its Exit; slot 1 may hold another club now.
  team_ = 0;
  FillTeamList();
  // The dates of no player: the window's defaults, April 1 to October 31.
  const int defaults[] = {4, 1, 10, 31};
  // The defaults are calendar numbers and these boxes have no "None", so April 1 becomes indexes 3
  // and 0.
  for (int k = 0; k < 4; ++k) availability_[static_cast<std::size_t>(k)]->setCurrentIndex(defaults[k] - 1);
  for (auto& row : inactive_)
    for (QComboBox* box : row) box->setCurrentIndex(0);
  // False when the league has no active club or the first one could not be shown.
  return !teams_.empty() && ShowTeam(teams_.front());
}

bool TransactionsWindow::ShowTeam(int t) {
  // The save must come before the load, which puts the next club in slot 1 over the edits of this
  // one.
  if (team_ != 0) rosters::SaveTransactionTeam(team_);
  // Cleared until the load succeeds: after a failure neither Exit nor the next ShowTeam may save
  // slot 1 under the old club's number. The parameter is a copy, so callers can pass team_ itself.
  team_ = 0;
  if (!rosters::ShowTransactionTeam(t)) return false;
  team_ = t;
  for (std::size_t i = 0; i < teams_.size(); ++i)
    if (teams_[i] == t) teamList_->setCurrentIndex(static_cast<int>(i));
  // The selection is a place in the slot and would point at a different player in the new club.
  selected_ = 0;
  playerLabel_->setText(" Available Dates ");
  DisplayRoster();
  DisplayPlayer();
  const league::ClubFace r = league::ClubFaceOf(t);
  for (QLabel* label : {rosterLabel_, playerLabel_}) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Rgb(static_cast<std::int32_t>(r.background)));
    p.setColor(QPalette::WindowText, Rgb(static_cast<std::int32_t>(r.foreground)));
    label->setPalette(p);
  }
  return true;
}

// Rebuilds the list and order_ together, so that order_[row] is the roster place of each row.
// Clearing the list can signal a change of row; without displaying_ that would reach SelectPlayer
// with row -1 and wipe the selection.
void TransactionsWindow::DisplayRoster() {
  displaying_ = true;
  playerList_->clear();
  order_ = rosters::TransactionRosterOrder(team_);
  for (int p : order_) playerList_->addItem(Qt(rosters::TransactionRosterRow(p)));
  rosterLabel_->setText(Qt(rosters::TransactionCountLabel(team_)));
  displaying_ = false;
}

// Turns a list row into a roster place; a row outside order_, such as -1, selects nobody (place
// 0). Called from the list's signal, the row is already current; called from code, the highlight
// is moved here with the signal held off, so the player is displayed once.
void TransactionsWindow::SelectPlayer(int row) {
  selected_ = row >= 0 && row < static_cast<int>(order_.size()) ? order_[static_cast<std::size_t>(row)] : 0;
  if (row >= 0 && playerList_->currentRow() != row) {
    displaying_ = true;
    playerList_->setCurrentRow(row);
    displaying_ = false;
  }
  DisplayPlayer();
}

bool TransactionsWindow::OpenCard(int row) {
  SelectPlayer(row);
  // Places run from 1 to kRosterPlaceCount, so the 0 of an empty selection is turned away as well.
  if (selected_ < 1 || selected_ > league::kRosterPlaceCount) return false;
  card::OpenPlayerCard(this, 1, selected_, order_);
  // The card's changes are in the slot: the team is saved and shown again, the player with it.
  Redisplay(row);
  return true;
}

bool TransactionsWindow::ModifyRatings() {
  if (selected_ < 1 || selected_ > league::kRosterPlaceCount) {
    platform::ShowMessage("You Must Select A Player!", "Invalid Choice!");
    return false;
  }
  // Taken before the editor opens, as the row Redisplay falls back on when the player's place is
  // no longer listed.
  const int row = playerList_->currentRow();
  const bool saved = editors::OpenModifyPlayer(this, 1, team_, selected_, false);  // opened from the main window, no roster showing
  Redisplay(row);
  return saved;
}

bool TransactionsWindow::ModifyRealStats() {
  if (selected_ < 1 || selected_ > league::kRosterPlaceCount) {
    platform::ShowMessage("You Must Select A Player!", "Invalid Choice!");
    return false;
  }
  const int row = playerList_->currentRow();
  const bool saved = editors::OpenPlayerStatEditor(this, 1, team_, selected_, 1);
  // Runs whether or not the editor reports a save, so the window shows what slot 1 holds now.
  Redisplay(row);
  return saved;
}

// Fills the panels from the selected player's record. Each way out must clear displaying_, or the
// list and the store methods would go on ignoring the user.
void TransactionsWindow::DisplayPlayer() {
  displaying_ = true;
  frame1_->setTitle("Select A Player To Edit");
  // Shown with a team or a player, the commands name what they act on.
  static const char* const kShownCaptions[] = {"Delete Player", "Release Player", "Trade Player", "Modify Player Ratings",
                                               "Modify REAL Stats"};
  for (std::size_t k = 0; k < playerCommands_.size(); ++k) playerCommands_[k]->setText(kShownCaptions[k]);
  for (QPushButton* b : playerCommands_) b->setEnabled(selected_ != 0);
  // With no player the boxes keep their old contents. They stay usable, but the store methods do
  // nothing while selected_ is 0.
  if (selected_ == 0) {
    displaying_ = false;
    return;
  }
  const records::PlayerRecord& r = Place(selected_);
  const std::string first = platform::Trim(r.Get(player::FirstName)), last = platform::Trim(r.Get(player::LastName));
  frame1_->setTitle(Qt(league::ClubCity(team_)));
  status_->setTitle(Qt(first + " " + last + " Status "));
  playerLabel_->setText(Qt(" " + first + " " + last + " Available Dates "));
  const int values[] = {r.Get(player::AtBatsTarget), r.Get(player::InningsTarget), r.Get(player::GamesTarget),
                        r.Get(player::GamesStartedTarget)};
  // A target of 0 or less is shown as an empty box, not as a number.
  for (int k = 0; k < 4; ++k)
    targets_[static_cast<std::size_t>(k)]->setText(values[k] > 0 ? QString::number(values[k]) : QString());
  const int window[] = {r.Get(player::AvailableFromMonth), r.Get(player::AvailableFromDay),
                        r.Get(player::AvailableToMonth), r.Get(player::AvailableToDay)};
  // Month 4 is index 3 here. A stored 0 gives index -1, which leaves the box blank, and
  // StoreAvailability turns -1 back into 0.
  for (int k = 0; k < 4; ++k) availability_[static_cast<std::size_t>(k)]->setCurrentIndex(window[k] - 1);
  // The record keeps the opposite of the box: Inactive 0 means checked.
  activeCheck_->setChecked(r.Get(player::Inactive) == 0);
  battersCheck_->setChecked(r.Get(player::DisplayWithBatters) == 1);
  pitchersCheck_->setChecked(r.Get(player::DisplayWithPitchers) == 1);
  for (std::size_t row = 1; row <= 5; ++row) {
    const int v[] = {r.Get(player::InactiveStartMonth, row), r.Get(player::InactiveStartDay, row),
                     r.Get(player::InactiveStopMonth, row), r.Get(player::InactiveStopDay, row)};
    // No shift here, since index 0 is "None" and a stored 0 means no date.
    for (int k = 0; k < 4; ++k) inactive_[row - 1][static_cast<std::size_t>(k)]->setCurrentIndex(v[k]);
  }
  displaying_ = false;
}

// Saves and reloads the club, then looks for the same player by place, since an edit may have
// moved him in the list. If place 7 stood in row 2 and now stands in row 5, row 5 is selected. If
// the place is gone, keepRow decides, and a row past the end selects nobody.
void TransactionsWindow::Redisplay(int keepRow) {
  // ShowTeam resets selected_, so the place has to be copied first.
  const int keep = selected_;
  ShowTeam(team_);
  for (std::size_t i = 0; i < order_.size(); ++i)
    if (order_[i] == keep) keepRow = static_cast<int>(i);
  if (keep != 0) SelectPlayer(keepRow);
}

void TransactionsWindow::StoreTarget(int which) {
  if (selected_ == 0 || displaying_) return;
  // The text goes over as typed, an empty box included; turning it into a number is left to
  // SetTarget.
  rosters::SetTarget(selected_, static_cast<rosters::Target>(which), targets_[static_cast<std::size_t>(which)]->text().toStdString());
}

void TransactionsWindow::StoreAvailability() {
  if (selected_ == 0 || displaying_) return;
  // The opposite of DisplayPlayer's shift: index 3 is stored as month 4. All four values go
  // together, whichever box changed.
  rosters::SetAvailability(selected_, availability_[0]->currentIndex() + 1, availability_[1]->currentIndex() + 1,
                           availability_[2]->currentIndex() + 1, availability_[3]->currentIndex() + 1);
}

// `row` counts from 1 as in the record. The indexes are stored unshifted, so "None" becomes 0.
void TransactionsWindow::StoreInactive(int row) {
  if (selected_ == 0 || displaying_) return;
  const auto& r = inactive_[static_cast<std::size_t>(row - 1)];
  rosters::SetInactivePeriod(selected_, row, r[0]->currentIndex(), r[1]->currentIndex(), r[2]->currentIndex(),
                             r[3]->currentIndex());
}

bool TransactionsWindow::CreatePlayer() {
  if (team_ == 0) return false;
  // Edits still waiting in slot 1 are saved before the new player is made, because team_ is
  // cleared afterwards and ShowTeam will not save them.
  rosters::SaveTransactionTeam(team_);
  // The new player, then the modify-player window on him.
  const int p = ui::editors::CreatePlayerAndModify(this, 1, team_, false);
  const int t = team_;
  team_ = 0;  // saved by the create's own commit
  ShowTeam(t);
  return p != 0;
}

bool TransactionsWindow::DeletePlayer() {
  if (selected_ == 0) {
    platform::ShowMessage("You Must Select A Player!", "Invalid Choice!");
    return false;
  }
  const bool done = rosters::DeletePlayerAt(1, team_, selected_);
  // team_ is left set, so ShowTeam saves slot 1 as the deletion left it and then reloads it.
  // Trade, draft and import clear team_ instead.
  ShowTeam(team_);
  return done;
}

bool TransactionsWindow::ReleasePlayer() {
  if (selected_ == 0) {
    platform::ShowMessage("You Must Select A Player!", "Invalid Choice!");
    return false;
  }
  const bool done = rosters::ReleasePlayerAt(1, team_, selected_);
  // Runs after a refused release too; either way the list is rebuilt and no player stays selected.
  ShowTeam(team_);
  return done;
}

bool TransactionsWindow::TradePlayer() {
  if (selected_ == 0) {
    platform::ShowMessage("You Must Select A Player!", "Invalid Choice!");
    return false;
  }
  const int t = team_;
  // A club that played a playoff game is refused before anything is saved.
  if (const auto check = rosters::CheckTradeSource({.fromTeam = t, .places = {selected_}}); !check.message.empty()) {
    platform::ShowMessage(check.message, check.title);
    return false;
  }
  rosters::SaveTransactionTeam(t);
  // A refused or cancelled trade takes the same path: the save above has stored the waiting edits,
  // so the reload below loses nothing.
  const bool done = OpenTradeDialog(this, t, {selected_});
  team_ = 0;  // the trade saved both clubs; the old one is shown again from its files
  ShowTeam(t);
  return done;
}

bool TransactionsWindow::DraftPlayers() {
  const int t = team_;
  if (t < 1) return false;
  // Unlike ImportPlayers, this saves before asking for a refusal, so a refused club is saved too
  // and stays on display.
  rosters::SaveTransactionTeam(t);
  const std::string refusal = rosters::ImportDraftRefusal(t);
  if (!refusal.empty()) {
    // The title is picked by the ending of the refusal's text, so rewording that message in the
    // rosters code changes the title here.
    platform::ShowMessage(refusal, refusal.ends_with("playoff game!") ? "Invalid Choice!" : "Warning!");
    return false;
  }
  draft::OpenDraftWindow(this, t);
  team_ = 0;  // saved above: the picks are in the files
  // The window is opened afresh after the draft: the first club of the list.
  return Activate();
}

bool TransactionsWindow::ImportPlayers() {
  const int t = team_;
  if (t < 1) return false;
  // A playoff club is refused before anything is saved; a full roster after.
  const std::string refusal = rosters::ImportDraftRefusal(t);
  // The same ending also decides whether the club is saved: a playoff refusal leaves before the
  // save, while other refusals are shown after it.
  if (refusal.ends_with("playoff game!")) {
    platform::ShowMessage(refusal, "Invalid Choice!");
    return false;
  }
  rosters::SaveTransactionTeam(t);
  if (!refusal.empty()) {
    platform::ShowMessage(refusal, "Warning!");
    return false;
  }
  ui::editors::OpenPlayerImport(this, t);
  team_ = 0;  // the import saved the club: it is shown again from its files
  return ShowTeam(t);
}

void TransactionsWindow::Exit() {
  // team_ keeps its value after this save; Activate clears it at the next opening, so the old club
  // is not saved again over newer files.
  if (team_ != 0) rosters::SaveTransactionTeam(team_);
  accept();
}

void OpenTransactionsWindow(QWidget* parent) {
  // Checked before the window is made, so an opened window has at least one club for Activate to
  // show.
  const auto teams = rosters::ActiveTeamsByCity();
  if (teams.empty()) {
    platform::ShowMessage("This function is only available in a league with teams!",
                          "This function is only available in a league with teams!");
    return;
  }
  // One window for the run, hidden by Exit; each opening shows the first club of its list.
  static QPointer<TransactionsWindow> kept;
  TransactionsWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new TransactionsWindow(owner); });
  window.Activate();
  // Closed without Exit: the club is saved all the same.
  if (window.exec() != QDialog::Accepted) window.Exit();
}

}  // namespace halvar::ui::transactions
