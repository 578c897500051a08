/*
 * Builds four roster dialogs: applying a projection update file, moving many players at once,
 * importing players from another league folder, and assigning player photos. Each Open function
 * hands ExecKept a static pointer, one lambda that builds the window and one that refreshes it, so
 * state held in members can outlive a showing. The dialogs gather choices and ask questions, while
 * the functions under rosters do the work on the club's slot or the league. List rows are tied to
 * roster places or record numbers by vectors of the same order, which must be refilled together
 * with their lists. Signal blockers keep such refills from running the click handlers halfway.
 */
#include "ui/editors/player_tool_windows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "league/files/club_face.h"
#include "league/files/folders.h"
#include "league/files/rules.h"
#include "platform/paths.h"
#include "ui/platform/drive_folder_lists.h"
#include "ui/platform/kept_window.h"
#include "league/files/names.h"
#include "league/files/slot_player.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/team_pictures.h"
#include "rosters/tools/player_photos.h"
#include "rosters/tools/projection_update.h"
#include "reports/report_state.h"
#include "rosters/transactions/player_moves.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::editors {

namespace tools = halvar::rosters::tools;
namespace player = records::player;
namespace team = records::team;

namespace {

// Record and file texts are in code page 1252, Qt's are Unicode. Texts from records pass through
// here on their way to the screen and through S on their way back, so accented names survive.
QString Q(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string S(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }
// Meant for indexes already known to be non-negative: -1 would turn into the largest size_t. The
// row handlers therefore test row < 0 before they call it.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// Gives a reference to the slot's own record, not a copy, so what is read is the state after
// earlier edits in the slot.
records::PlayerRecord& Loaded(int slot, int place) { return league::SlotPlayer(slot, place); }
QString ColourSheet(const league::ClubFace& t) {
  // Stored as Windows colours: red in the low byte.
  auto rgb = [](std::uint32_t c) {
    // The low byte goes first because a style sheet wants red, green, blue. For example 0x00FF8000
    // gives rgb(0,128,255): low byte 0, middle byte 128, high byte 255.
    return QString("rgb(%1,%2,%3)").arg(c & 0xff).arg((c >> 8) & 0xff).arg((c >> 16) & 0xff);
  };
  return "QLabel { background: " + rgb(t.background) + "; color: " + rgb(t.foreground) + "; }";
}
// The parent owns the button, so no caller deletes it. The object name is what findChild lookups
// go by, which makes it more than a label: renaming one breaks whoever searches for it.
QPushButton* Button(QWidget* parent, const char* caption, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

// --- Projection Update -----------------------------------------------------------

ProjectionUpdateWindow::ProjectionUpdateWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBProjectionUpdate");
  setWindowTitle("Projection Update");
  auto* page = new QVBoxLayout(this);
  page->addWidget(new QLabel("Update stats and rosters with UPDATE.txt.", this));
  auto* from = new QGroupBox("Install From:", this);
  auto* fromLayout = new QHBoxLayout(from);
  folderLists_ = new DriveFolderLists("Drive:", "", from);
  files_ = new QListWidget(from);
  files_->setObjectName("File1");
  fromLayout->addWidget(folderLists_, 1);
  fromLayout->addWidget(files_, 1);
  page->addWidget(from, 1);
  page->addWidget(new QLabel("Double-click UPDATE.txt file and press Update Projection.", this));
  auto* looks = new QHBoxLayout;
  auto* seasons = Button(this, "Look In Seasons Folder", "LookInSeasonFolderCommand");
  auto* downloads = Button(this, "Look In Downloads Folder", "LookInDownloadsFolderCommand");
  auto* game = Button(this, "Look In Game Folder", "LookInGameCommand");
  for (auto* b : {seasons, downloads, game}) looks->addWidget(b);
  page->addLayout(looks);
  auto* buttons = new QHBoxLayout;
  auto* update = Button(this, "Update Projection", "UpdateCommand");
  auto* close = Button(this, "Close", "CloseCommand");
  buttons->addStretch();
  buttons->addWidget(update);
  buttons->addWidget(close);
  page->addLayout(buttons);
  connect(seasons, &QPushButton::clicked, this, [this] { LookInSeasonsFolder(); });
  connect(downloads, &QPushButton::clicked, this, [this] { LookInDownloadsFolder(); });
  connect(game, &QPushButton::clicked, this, [this] { LookInGameFolder(); });
  connect(update, &QPushButton::clicked, this, [this] { Update(files_->currentRow()); });
  // A double-click makes the file current and nothing more. The update starts from the button,
  // which reads currentRow, or -1 when no file is current.
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { files_->setCurrentItem(item); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // Set before the first LookInSeasonsFolder, since a folder accepted by the drive lists reaches
  // the file list through this callback. The lists speak in Windows paths, so the folder is turned
  // into a host path here.
  folderLists_->OnFolderChanged([this](const std::string& folder) { ListFolder(platform::HostPath(folder).string()); });
  LookInSeasonsFolder();
  OpenFitted(this, {640, 420});
}

void ProjectionUpdateWindow::LookIn(const std::string& hostFolder) {
  // A folder on a drive is shown on the lists; one elsewhere (a desktop's own
  // downloads folder) is listed as it is.
  const std::string drive = platform::WindowsFormOf(hostFolder);
  // When the drive lists take the folder, nothing is listed here: the callback set in the
  // constructor does it. The direct call serves a path with no Windows form and one the lists
  // refuse.
  if (drive.empty() || !folderLists_->SetFolder(drive)) ListFolder(hostFolder);
}

void ProjectionUpdateWindow::ListFolder(const std::string& hostFolder) {
  // Kept as a host path because Update joins it with the chosen file name and Relist reads it
  // again. It has to change together with the rows below, or a row would name a file in another
  // folder.
  folder_ = hostFolder;
  folderLists_->PathLabel()->setText(QString::fromStdString(platform::WindowsFormOf(hostFolder).empty()
                                                                ? hostFolder
                                                                : folderLists_->Folder()));
  files_->clear();
  QStringList names = QDir(QString::fromStdString(hostFolder)).entryList(QDir::Files, QDir::Name);
  // The test is for the name containing UPDATE.TXT in any case, not for equality, so "2nd
  // update.txt" is listed as well as "Update.txt".
  for (const QString& n : names)
    if (n.toUpper().contains("UPDATE.TXT")) files_->addItem(n);
}

// Picks up files added or removed since the window was last shown. The list is rebuilt, so no
// earlier choice of file carries over; before any folder was listed there is nothing to do.
void ProjectionUpdateWindow::Relist() {
  if (!folder_.empty()) ListFolder(folder_);
}

bool OpenProjectionUpdate(QWidget* parent) {
  // A QPointer turns null by itself when the window is destroyed, for instance along with its
  // parent, so the static never points at a dead window.
  static QPointer<ProjectionUpdateWindow> kept;
  return ExecKept(kept, parent, [](QWidget* owner) { return new ProjectionUpdateWindow(owner); },
                  [](ProjectionUpdateWindow& w) { w.Relist(); }) == QDialog::Accepted;
}

// The seasons folder is the data drive's.
void ProjectionUpdateWindow::LookInSeasonsFolder() { LookIn(platform::HostPath(league::SeasonsFolderPath()).string()); }

// The downloads folder of this desktop's user: the lists go to the seasons
// folder first, so where there is none they stay there.
void ProjectionUpdateWindow::LookInDownloadsFolder() {
  LookInSeasonsFolder();
  const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (!downloads.isEmpty() && QDir(downloads).exists()) LookIn(downloads.toStdString());
}

void ProjectionUpdateWindow::LookInGameFolder() {
  LookIn(platform::HostPath(league::ProgramFolderPath()).string());
}

bool ProjectionUpdateWindow::Update(int row) {
  // The range is tested before item(row) is used, because item gives null for a row outside the
  // list. With nothing chosen the row is -1 and the first test already ends it.
  if (row < 0 || row >= files_->count() || files_->item(row)->text().size() <= 3) {
    platform::ShowMessage("Please select a .upd file!");
    return false;
  }
  const std::string name = S(files_->item(row)->text());
  const std::string question = "Update " + league::LeagueFolderPath() + " with data from " + name + "?";
  if (!platform::AskYesNoIrreversible(question, "Please Confirm!", true)) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The path is built from the Qt text rather than from name, which is in code page 1252 and
  // serves just the question. The callback lets the update ask about the depth charts while it is
  // under way and get the answer as its result.
  const tools::ProjectionOutcome out =
      tools::UpdateProjection(std::filesystem::path(folder_) / files_->item(row)->text().toStdString(), [] {
        constexpr const char* kReset = "Reset Depth Charts, Bullpens, and Rotations?";
        // Qt stacks override cursors, so each set needs its own restore. The wait cursor comes off
        // while the question stands and goes back on before the update resumes, which leaves
        // exactly one for the restore after the call.
        QApplication::restoreOverrideCursor();
        const bool yes = platform::AskYesNoIrreversible(kReset, kReset, true);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return yes;
      });
  QApplication::restoreOverrideCursor();
  platform::ShowMessage(out.message, out.done ? "" : "Projection Update");
  // A failed update leaves the window open after its message, so another file can be tried. The
  // result of accept is also what OpenProjectionUpdate reports as true.
  if (out.done) accept();
  return out.done;
}

// --- Delete\Release Multiple Players ------------------------------------------------

BulkMovesWindow::BulkMovesWindow(QWidget* parent, int slot, int club, const std::vector<int>& order, BulkTrade openTrade)
    : QDialog(parent), slot_(slot), club_(club), trade_(std::move(openTrade)) {
  setObjectName("BBMoveMultiplePlayers");
  setWindowTitle("Delete\\Release Multiple Players");
  auto* page = new QVBoxLayout(this);
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  page->addWidget(teamLabel_);
  players_ = new QListWidget(this);
  players_->setObjectName("PlayerList");
  // In this mode a plain click toggles one row and leaves the others as they are, so several
  // players can be marked without holding a key.
  players_->setSelectionMode(QAbstractItemView::MultiSelection);
  page->addWidget(players_, 1);
  teams_ = new QComboBox(this);
  teams_->setObjectName("TeamList");
  page->addWidget(teams_);
  auto* grid = new QGridLayout;
  auto* active = Button(this, "Set Active", "MakeActiveCommand");
  auto* inactive = Button(this, "Set Inactive", "MakeInactiveCommand");
  auto* trade = Button(this, "Trade Players", "TradeCommand");
  auto* remove = Button(this, "Delete Players", "DeleteCommand");
  auto* release = Button(this, "Release Players", "ReleaseCommand");
  release->setToolTip(" Release Players To Free Agent Pool ");
  auto* exit = Button(this, "Exit", "ExitCommand");
  grid->addWidget(active, 0, 0);
  grid->addWidget(inactive, 0, 1);
  grid->addWidget(trade, 1, 0);
  grid->addWidget(remove, 1, 1);
  grid->addWidget(release, 2, 0);
  grid->addWidget(exit, 2, 1);
  page->addLayout(grid);
  connect(active, &QPushButton::clicked, this, [this] { SetActive(true); });
  connect(inactive, &QPushButton::clicked, this, [this] { SetActive(false); });
  connect(trade, &QPushButton::clicked, this, [this] { TradePlayers(); });
  connect(remove, &QPushButton::clicked, this, [this] { DeletePlayers(); });
  connect(release, &QPushButton::clicked, this, [this] { ReleasePlayers(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  OpenFitted(this, {360, 480});
  // Has to follow the building of the label and both lists, since it fills them. Later showings of
  // the kept window go through the same call, so whatever depends on the club belongs there and
  // not in the constructor.
  Activate(slot, club, order);
}

// Each showing: the club's label, its listed members afresh (none selected)
// and the one trade-team item.
void BulkMovesWindow::Activate(int slot, int club, const std::vector<int>& order) {
  slot_ = slot;
  club_ = club;
  const league::ClubFace t = league::ClubFaceOf(club);
  // The roster window's team label, with two blanks on each side.
  teamLabel_->setText("  " + Q(" " + rosters::TeamTitleOf(slot, club).title + " ") + "  ");
  teamLabel_->setStyleSheet(ColourSheet(t));
  players_->clear();
  // Row r of the list stands for roster place places_[r]. The loop below adds one item for each
  // place in the same order; skipping or sorting an item there would make the commands act on the
  // wrong player.
  places_ = rosters::BulkMovePlaces(slot, club, order);
  for (int p : places_) {
    const records::PlayerRecord& r = Loaded(slot, p);
    players_->addItem(Q(platform::Trim(r.Get(player::FirstName)) + " " + platform::Trim(r.Get(player::LastName))));
  }
  teams_->clear();
  teams_->addItem("Select A Trade Team");
}

bool OpenBulkMoves(QWidget* parent, int slot, int club, const std::vector<int>& order, BulkTrade trade) {
  // Kept for the run: every command and Exit only hide it.
  static QPointer<BulkMovesWindow> kept;
  // The trade callback reaches the window when it is built, and Activate takes none, so a kept
  // window goes on using the one from its first opening. Slot, club and order are handed over
  // anew.
  return ExecKept(kept, parent, [&](QWidget* owner) { return new BulkMovesWindow(owner, slot, club, order, trade); },
                  [&](BulkMovesWindow& w) { w.Activate(slot, club, order); }) == QDialog::Accepted;
}

// Turns selected rows into roster places, in list order. With places_ holding 4, 9, 12 and the
// first and third rows selected, the result is 4, 12.
std::vector<int> BulkMovesWindow::Selected() const {
  std::vector<int> chosen;
  for (int r = 0; r < players_->count(); ++r)
    if (players_->item(r)->isSelected()) chosen.push_back(places_[Z(r)]);
  return chosen;
}

// Shared end of the moves that write: the window closes when the move was written, and otherwise
// stays open with its selection so the user can change it.
bool BulkMovesWindow::Done(bool written) {
  if (written) accept();
  return written;
}

bool BulkMovesWindow::SetActive(bool active) {
  // Only an empty list is stopped here. With players listed but none selected, an empty vector
  // goes on to ApplyBulkMove, whose answer decides whether the window closes. Deleting and
  // releasing work the same way.
  if (players_->count() == 0) return false;
  return Done(rosters::ApplyBulkMove(slot_, club_, Selected(), active ? rosters::BulkMove::Activate : rosters::BulkMove::Deactivate));
}
bool BulkMovesWindow::DeletePlayers() {
  if (players_->count() == 0) return false;
  return Done(rosters::ApplyBulkMove(slot_, club_, Selected(), rosters::BulkMove::Delete));
}
bool BulkMovesWindow::ReleasePlayers() {
  if (players_->count() == 0) return false;
  return Done(rosters::ApplyBulkMove(slot_, club_, Selected(), rosters::BulkMove::Release));
}
// Unlike the other moves, a trade writes nothing here. It checks the selection and asks the
// question itself, then hands the club and the chosen places to the callback that opened the
// window supplied.
bool BulkMovesWindow::TradePlayers() {
  if (players_->count() == 0) return false;
  const std::vector<int> chosen = Selected();
  if (chosen.empty()) {
    platform::ShowMessage("No Players Selected!", "No Players Selected!");
    return false;
  }
  const std::string question = rosters::BulkMoveQuestion(rosters::BulkMove::Trade, static_cast<int>(chosen.size()));
  if (!rosters::AskBulkMove(rosters::BulkMove::Trade, question)) return false;
  // Called while this window is still open, so it can serve as the parent of whatever the callback
  // shows. The window then closes as accepted, whatever came of the trade, since the callback's
  // result is not looked at.
  trade_(this, club_, chosen);
  accept();
  return true;
}

// --- Import players from another league folder ----------------------------------------

PlayerImportWindow::PlayerImportWindow(QWidget* parent, int target) : QDialog(parent), target_(target) {
  setObjectName("BBImportPlayer");
  auto* page = new QVBoxLayout(this);
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  page->addWidget(teamLabel_);
  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  folders_ = new DriveFolderLists("Import Drive", "Import Folder", this);
  left->addWidget(folders_, 1);
  auto* display = new QGroupBox("Player Display Options", this);
  auto* shown = new QVBoxLayout(display);
  left->addWidget(display, 1);
  // The button ids 0, 1 and 2 are cast straight to ImportListing when one is clicked, and
  // ChooseListing finds a button by the same number in its object name. The captions must
  // therefore stay in the order of that enum's values.
  auto* options = new QButtonGroup(this);
  const char* captions[] = {"Teams", "All Players", "Free Agents"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(captions[i], this);
    b->setObjectName(QString("DisplayOption%1").arg(i));
    b->setChecked(i == 0);
    options->addButton(b, i);
    shown->addWidget(b);
  }
  teams_ = new QListWidget(this);
  teams_->setObjectName("TeamList");
  shown->addWidget(teams_, 1);
  shown->addWidget(new QLabel("Display Filters", this));
  auto* filters = new QGridLayout;
  abbreviation_ = new QLineEdit(this);
  abbreviation_->setObjectName("AbbrevText");
  firstYear_ = new QLineEdit(this);
  firstYear_->setObjectName("FirstYearText");
  lastYear_ = new QLineEdit(this);
  lastYear_->setObjectName("LastYearText");
  position_ = new QComboBox(this);
  position_->setObjectName("PositionList");
  // "All" takes index 0, so that the index of each position after it equals the position's number.
  // The index is passed on unchanged as the position filter.
  position_->addItem("All");
  for (int p = 1; p <= 9; ++p) position_->addItem(Q(league::NameTables().PositionNames[Z(p)]));
  filters->addWidget(new QLabel("Team Abbrev", this), 0, 0);
  filters->addWidget(abbreviation_, 0, 1, 1, 3);
  filters->addWidget(new QLabel("Years", this), 1, 0);
  filters->addWidget(firstYear_, 1, 1);
  filters->addWidget(new QLabel("-", this), 1, 2);
  filters->addWidget(lastYear_, 1, 3);
  filters->addWidget(new QLabel("Position", this), 2, 0);
  filters->addWidget(position_, 2, 1, 1, 3);
  shown->addLayout(filters);
  body->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  // The headings and the rows are single strings whose columns line up by character count, so all
  // four widgets need the same fixed-width font. The style hint asks for another monospaced one
  // where Courier New is absent.
  QFont fixed("Courier New");
  fixed.setStyleHint(QFont::Monospace);
  auto* batterHead = new QLabel("Available Batters        AB   Ave HR RBI", this);
  auto* pitcherHead = new QLabel("Available Pitchers        G    IP  W  L  Sv  ERA ", this);
  batters_ = new QListWidget(this);
  batters_->setObjectName("BatterList");
  pitchers_ = new QListWidget(this);
  pitchers_->setObjectName("PitcherList");
  for (QWidget* w : std::initializer_list<QWidget*>{batterHead, pitcherHead, batters_, pitchers_}) w->setFont(fixed);
  batters_->setSelectionMode(QAbstractItemView::MultiSelection);
  pitchers_->setSelectionMode(QAbstractItemView::MultiSelection);
  right->addWidget(batterHead);
  right->addWidget(batters_, 1);
  right->addWidget(pitcherHead);
  right->addWidget(pitchers_, 1);
  slotsLabel_ = new QLabel(this);
  slotsLabel_->setObjectName("RosterSlotsLabel");
  right->addWidget(slotsLabel_);
  auto* buttons = new QHBoxLayout;
  import_ = Button(this, "Import", "IMPORTCommand");
  auto* all = Button(this, "Select All", "SelectAllCommand");
  auto* none = Button(this, "Deselect All", "DeselectAllCommand");
  auto* exit = Button(this, "Exit", "ExitCommand");
  for (auto* b : {import_, all, none, exit}) buttons->addWidget(b);
  right->addLayout(buttons);
  body->addLayout(right, 2);
  page->addLayout(body, 1);
  if (target_ >= 1 && target_ <= team::kLeagueTeams) openPlaces_ = tools::ImportOpenPlaces(1, target_);
  // The handlers are connected before the SetFolder call further down, so that the first folder is
  // read through ReadSource like any later one.
  folders_->OnFolderChanged([this](const std::string& folder) { ReadSource(folder); });
  connect(teams_, &QListWidget::currentRowChanged, this, [this](int row) { ChooseTeam(row); });
  // idClicked comes from a user's click and not from setChecked, so ChooseListing can set the
  // button itself without being called again.
  connect(options, &QButtonGroup::idClicked, this,
          [this](int id) { ChooseListing(static_cast<tools::ImportListing>(id)); });
  auto filtered = [this] {
    SetFilters(abbreviation_->text(), firstYear_->text(), lastYear_->text(), position_->currentIndex());
  };
  // textChanged fires for every keystroke, so the lists are filtered afresh while the user types,
  // and players selected before are no longer selected afterwards.
  for (QLineEdit* e : {abbreviation_, firstYear_, lastYear_}) connect(e, &QLineEdit::textChanged, this, filtered);
  connect(position_, &QComboBox::currentIndexChanged, this, filtered);
  connect(batters_, &QListWidget::itemSelectionChanged, this, [this] { UpdateLabels(); });
  connect(pitchers_, &QListWidget::itemSelectionChanged, this, [this] { UpdateLabels(); });
  connect(all, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { SelectAll(false); });
  connect(import_, &QPushButton::clicked, this, [this] { Import(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  UpdateLabels();
  // The seasons folder first.
  folders_->SetFolder(league::SeasonsFolderPath());
  OpenFitted(this, {900, 560});
}

void PlayerImportWindow::Activate(int target) {
  target_ = target;
  // A target from 1 to kLeagueTeams is a club with limited places; any other value means the free
  // agent pool, where no places are counted. The filters and the chosen listing are left as they
  // were at the last showing.
  openPlaces_ = target_ >= 1 && target_ <= team::kLeagueTeams ? tools::ImportOpenPlaces(1, target_) : 0;
  folders_->SetFolder(league::SeasonsFolderPath());
  // The folder's teams are read again at each showing, also when it stayed.
  FillTeamList();
  // Comes last because setting the folder may have run ReadSource, which fills both lists. Each
  // showing thus starts with no players listed and none selected.
  EmptyLists();
}

// Rows and record numbers are cleared together, because Import looks up the record of row r at
// index r. The blockers hold back the selection signals, so the labels are worked out once, after
// everything is empty.
void PlayerImportWindow::EmptyLists() {
  const QSignalBlocker b(batters_), p(pitchers_);
  batters_->clear();
  pitchers_->clear();
  batterRecords_.clear();
  pitcherRecords_.clear();
  UpdateLabels();
}

void OpenPlayerImport(QWidget* parent, int target) {
  static QPointer<PlayerImportWindow> kept;
  ExecKept(kept, parent, [target](QWidget* owner) { return new PlayerImportWindow(owner, target); },
           [target](PlayerImportWindow& w) { w.Activate(target); });
}

QListWidget* PlayerImportWindow::Folders() const { return folders_->Folders(); }

void PlayerImportWindow::ChooseFolder(int row) { folders_->Enter(row); }

void PlayerImportWindow::ReadSource(const std::string& folder) {
  // Forgets the team row of the folder before. Without this, ChooseTeam would take the same row
  // number in the new folder for a repeated click and do nothing.
  teamRow_ = -1;
  sourceFolder_ = folder;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Replaces the whole source, so the record numbers still held for the rows belong to the old one
  // until Refill has run. After an error the message is shown and the lists are still rebuilt, so
  // they don't keep rows of the previous folder.
  source_ = tools::ReadImportSource(platform::HostPath(folder));
  QApplication::restoreOverrideCursor();
  if (!source_.error.empty()) platform::ShowMessage(source_.error, "Import Players");
  FillTeamList();
  Refill();
}

void PlayerImportWindow::FillTeamList() {
  // The teams are read again only from a source that was itself read without error. Otherwise the
  // list is built from the teams source_ already has.
  if (!source_.folder.empty() && source_.error.empty()) tools::ReadImportTeams(source_.folder, source_.teams);
  teamRow_ = -1;
  // Clearing and refilling the list can move its current row, which would run ChooseTeam and load
  // a team nobody clicked.
  const QSignalBlocker quiet(teams_);
  teams_->clear();
  // Row r shows team number teamNumbers_[r], and that number is the index into source_.teams.
  // ChooseTeam goes back the same way, so the order of rows and numbers must stay equal.
  teamNumbers_ = tools::SourceTeamOrder(source_.teams);
  for (int n : teamNumbers_) teams_->addItem(Q(source_.teams[Z(n)].Get(team::City)));
}

void PlayerImportWindow::ChooseTeam(int row) {
  // A repeat of the row already loaded is ignored, which spares reading the team again. Code that
  // wants the same row to count anew sets teamRow_ to -1 first.
  if (row < 0 || Z(row) >= teamNumbers_.size() || row == teamRow_) return;
  teamRow_ = row;
  filters_.sourceTeam = teamNumbers_[Z(row)];
  tools::LoadImportSourceTeam(sourceFolder_, filters_.sourceTeam);
  Refill();
}

void PlayerImportWindow::ChooseListing(tools::ImportListing listing) {
  filters_.listing = listing;
  // A click has already checked the button; this brings the buttons into line when the listing is
  // chosen from code.
  if (auto* b = findChild<QRadioButton*>(QString("DisplayOption%1").arg(static_cast<int>(listing)))) {
    const QSignalBlocker quiet(b);
    b->setChecked(true);
  }
  teams_->setEnabled(listing == tools::ImportListing::Teams);
  if (listing == tools::ImportListing::Teams) {
    // The lists wait for a team to be clicked, the one clicked last included.
    teamRow_ = -1;
    {
      const QSignalBlocker quiet(teams_);
      // currentRowChanged fires only when the row really changes. With no current row left, a
      // click on the team chosen last is a change again and loads it.
      teams_->setCurrentRow(-1);
    }
    EmptyLists();
    return;
  }
  // The two listings without a team choice use a fixed value in place of a team number: 0 for all
  // players, kImportFreeAgents for the pool. ChooseTeam overwrites it with a real number once a
  // team is clicked.
  if (listing == tools::ImportListing::AllPlayers) filters_.sourceTeam = 0;
  if (listing == tools::ImportListing::FreeAgents) filters_.sourceTeam = tools::kImportFreeAgents;
  Refill();
}

void PlayerImportWindow::SetFilters(const QString& abbreviation, const QString& firstYear, const QString& lastYear,
                                    int position) {
  // The year boxes are passed on as typed text with no check here, so empty or half-typed years
  // reach FilterCandidates too. Position 0 is the "All" entry.
  filters_.abbreviation = S(abbreviation);
  filters_.firstYear = S(firstYear);
  filters_.lastYear = S(lastYear);
  filters_.position = position;
  Refill();
}

void PlayerImportWindow::Refill() {
  const QSignalBlocker b(batters_), p(pitchers_);
  batters_->clear();
  pitchers_->clear();
  // Each filter result is a list of indexes into source_.players, and the rows are added in that
  // same order. Import depends on this match, so a row may not be added, dropped or sorted on its
  // own.
  batterRecords_ = tools::FilterCandidates(source_, source_.batters, filters_);
  pitcherRecords_ = tools::FilterCandidates(source_, source_.pitchers, filters_);
  const auto& names = league::NameTables().PositionNames;
  const std::vector<std::string> positions(names.begin(), names.end());
  for (int rec : batterRecords_) batters_->addItem(Q(tools::BatterRow(source_.players[Z(rec)], positions)));
  for (int rec : pitcherRecords_) pitchers_->addItem(Q(tools::PitcherRow(source_.players[Z(rec)])));
  UpdateLabels();
}

void PlayerImportWindow::SelectAll(bool selected) {
  for (QListWidget* list : {pitchers_, batters_}) {
    // Without the blocker every row set would run UpdateLabels, which collects both selections
    // each time. It runs once below instead.
    const QSignalBlocker quiet(list);
    for (int r = 0; r < list->count(); ++r) list->item(r)->setSelected(selected);
  }
  UpdateLabels();
}

// Derives the title, the labels and the Import button from the target and the two selections
// together. It must run after any change made with signals blocked, since the selection handlers
// are silent then.
void PlayerImportWindow::UpdateLabels() {
  const int count = static_cast<int>(batters_->selectedItems().size() + pitchers_->selectedItems().size());
  const bool club = target_ >= 1 && target_ <= team::kLeagueTeams;
  QString caption = "Import Free Agents";
  QString places = "Roster spots available: Unlimited";
  if (club) {
    const league::ClubFace t = league::ClubFaceOf(target_);
    caption = "Import a player to " + Q(t.city);
    teamLabel_->setStyleSheet(ColourSheet(t));
    places = QString("Roster spots available: %1").arg(openPlaces_);
  } else {
    teamLabel_->setStyleSheet("QLabel { background: white; color: black; }");
  }
  setWindowTitle(caption);
  teamLabel_->setText(caption);
  slotsLabel_->setText(places + QString("  Selected: %1").arg(count));
  // Too many players turn the label red but do not disable Import. With 3 places open and 4
  // selected it reads "Roster spots available: 3  Selected: 4" in red, and the button stays
  // enabled because it asks just for a count above 0.
  slotsLabel_->setStyleSheet(club && count > openPlaces_ ? "QLabel { color: red; }" : "QLabel { color: black; }");
  import_->setText(QString("Import Players: %1").arg(count));
  import_->setEnabled(count > 0);
}

bool PlayerImportWindow::Import() {
  // Pitchers are gathered before batters, each in list order, and the chosen records go to the
  // import in that order.
  std::vector<int> chosen;
  for (int r = 0; r < pitchers_->count(); ++r)
    if (pitchers_->item(r)->isSelected()) chosen.push_back(pitcherRecords_[Z(r)]);
  for (int r = 0; r < batters_->count(); ++r)
    if (batters_->item(r)->isSelected()) chosen.push_back(batterRecords_[Z(r)]);
  const int n = static_cast<int>(chosen.size());
  if (n == 0) return false;
  const std::string question = "Import " + std::to_string(n) + (n == 1 ? " Player?" : " Players?");
  if (!platform::AskYesNoIrreversible(question, "Import Players?", true)) return false;
  const tools::PlayerImportOutcome out = tools::ImportChosenPlayers(source_, chosen, target_);
  // On a refusal the lists and the selection stay as they are, so the user can deselect some
  // players and try again.
  if (!out.done) {
    platform::ShowMessage(out.message, out.message);
    return false;
  }
  // The open places counted anew, both lists emptied and the source's team
  // list read again before the count is told; a team, a listing or a filter
  // fills the lists once more.
  if (target_ >= 1 && target_ <= team::kLeagueTeams) openPlaces_ = tools::ImportOpenPlaces(1, target_);
  EmptyLists();
  FillTeamList();
  platform::ShowMessage(out.message, out.message);
  return true;
}

// --- Player Photos ---------------------------------------------------------------------

PlayerPhotosWindow::PlayerPhotosWindow(QWidget* parent, int slot, int club) : QDialog(parent), slot_(slot), club_(club) {
  setObjectName("BBPHOTOS");
  setWindowTitle("Player Photos");
  auto* page = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  left->addWidget(teamLabel_);
  players_ = new QListWidget(this);
  players_->setObjectName("PlayerList");
  left->addWidget(players_, 1);
  playerLabel_ = new QLabel(this);
  playerLabel_->setObjectName("PlayerLabel");
  left->addWidget(playerLabel_);
  photo_ = new QLabel("No Photo Available", this);
  photo_->setObjectName("LOGOImage");
  // ShowPicture scales to the size of its label, so the fixed size is what sets how large a photo
  // appears. The preview label has the same size, which makes the two comparable.
  photo_->setFixedSize(120, 150);
  photo_->setAlignment(Qt::AlignCenter);
  left->addWidget(photo_);
  fileLabel_ = new QLabel("File Name: ", this);
  fileLabel_->setObjectName("FileNameLabel");
  left->addWidget(fileLabel_);
  auto* boxes = new QGridLayout;
  nickname_ = new QLineEdit(this);
  nickname_->setObjectName("NicknameText");
  uniform_ = new QLineEdit(this);
  uniform_->setObjectName("UniformText");
  boxes->addWidget(new QLabel("Nickname", this), 0, 0);
  boxes->addWidget(nickname_, 0, 1);
  boxes->addWidget(new QLabel("Uniform", this), 1, 0);
  boxes->addWidget(uniform_, 1, 1);
  left->addLayout(boxes);
  auto* use = Button(this, "Use Photo", "USECommand");
  use_ = use;
  auto* remove = Button(this, "Delete This Photo Assignment", "DeleteCommand");
  auto* removeAll = Button(this, "Delete All Assignments For This Team", "DELETEALLCommand");
  for (auto* b : {use, remove, removeAll}) left->addWidget(b);
  page->addLayout(left, 1);
  auto* middle = new QVBoxLayout;
  middle->addWidget(new QLabel("All Available Photos:", this));
  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName("FolderLabel");
  middle->addWidget(folderLabel_);
  wait_ = new QLabel("Loading Player Photos..", this);
  wait_->setObjectName("PleaseWaitLabel");
  wait_->hide();
  middle->addWidget(wait_);
  auto* lists = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    auto* list = new QListWidget(this);
    list->setObjectName(QString("PhotoList%1").arg(i + 1));
    photoLists_.push_back(list);
    lists->addWidget(list);
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChoosePhoto(item->text()); });
  }
  middle->addLayout(lists, 1);
  middle->addWidget(new QLabel("Suggested  Photos:", this));
  suggested_ = new QListWidget(this);
  suggested_->setObjectName("SuggestedList");
  middle->addWidget(suggested_, 1);
  page->addLayout(middle, 2);
  auto* right = new QVBoxLayout;
  preview_ = new QLabel(this);
  preview_->setObjectName("AVAILImage");
  preview_->setFixedSize(120, 150);
  right->addWidget(preview_);
  auto* assignAll = Button(this, "Assign Photo To All Players", "AssignAllCommand");
  assignAll_ = assignAll;
  right->addWidget(assignAll);
  auto* current = new QGroupBox("Current Photo", this);
  auto* currentLayout = new QVBoxLayout(current);
  auto* reset = new QGroupBox("Reset All Player Photos", current);
  auto* resetLayout = new QVBoxLayout(reset);
  currentLayout->addWidget(reset);
  right->addWidget(current);
  const char* formats[] = {"Default Photo Names - First_Last", "Default Photo Names - Last_First",
                           "Default Photo Names - First,Last", "Default Photo Names - Last,First"};
  const char* formatNames[] = {"FirstLastCheck", "LastFirstCheck", "ComaFirstLastCheck", "ComaLastFirstCheck"};
  // The index of a tick box becomes the PhotoNameFormat value and also the index of the sample
  // name in DefaultNames, so captions, object names and enum must keep one order.
  for (std::size_t i = 0; i < 4; ++i) {
    formats_.push_back(new QCheckBox(formats[i], reset));
    formats_.back()->setObjectName(formatNames[i]);
    resetLayout->addWidget(formats_.back());
  }
  prefix_ = new QCheckBox("Player Year Prefix (Year-Name)", this);
  prefix_->setObjectName("PlayerYearPrefixCheck");
  suffix_ = new QCheckBox("Player Year Suffix (Name-Year)", this);
  suffix_->setObjectName("PlayerYearSuffixCheck");
  resetLayout->addWidget(prefix_);
  resetLayout->addWidget(suffix_);
  auto* custom = new QLineEdit(this);
  custom_ = custom;
  custom->setObjectName("CustomSuffixText");
  custom->setPlaceholderText("Custom Suffix");
  resetLayout->addWidget(custom);
  type_ = new QComboBox(this);
  type_->setObjectName("PhotoTypeList");
  type_->setEditable(true);
  type_->addItems({"jpg", "bmp"});
  type_->setEditText("jpg");
  resetLayout->addWidget(new QLabel("Photo File Type", this));
  resetLayout->addWidget(type_);
  auto* defaults = Button(this, "Default Photo Names", "DefaultPhotoCommand");
  resetLayout->addWidget(defaults);
  right->addStretch();
  auto* ok = Button(this, "&Ok", "Command1");
  right->addWidget(ok);
  page->addLayout(right, 1);
  // A row chosen by click or key shows its player; the focus alone (which
  // makes the first row current) shows none.
  connect(players_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> chosen = players_->selectedItems();
    if (!chosen.isEmpty()) ShowPlayer(players_->row(chosen.front()));
  });
  connect(suggested_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChoosePhoto(item->text().trimmed()); });
  connect(use, &QPushButton::clicked, this, [this] { UsePhoto(); });
  connect(remove, &QPushButton::clicked, this, [this] { DeletePhoto(); });
  connect(removeAll, &QPushButton::clicked, this, [this] { DeleteAll(); });
  connect(assignAll, &QPushButton::clicked, this, [this] { AssignToAll(); });
  connect(defaults, &QPushButton::clicked, this, [this, custom] {
    int checked = 0, format = -1;
    // format ends as the last box ticked: with the second and fourth ticked, checked is 2 and
    // format is 3. With none ticked it stays -1, which DefaultNames could not use as an index, so
    // the refusal by count has to come first.
    for (int i = 0; i < 4; ++i)
      if (formats_[Z(i)]->isChecked()) ++checked, format = i;
    if (const std::string refusal = tools::PhotoFormatRefusal(checked); !refusal.empty()) {
      platform::ShowMessage(refusal, refusal);
      return;
    }
    DefaultNames(format, prefix_->isChecked(), suffix_->isChecked(), custom->text(), type_->currentText());
  });
  // textEdited reports typing but not setText, so showing a player does not come through here.
  // Each keystroke is stored at once in the slot's player, and shown_ being 0 means there is no
  // player to store it in.
  connect(nickname_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (shown_ == 0) return;
    tools::SetNickname(slot_, shown_, S(text));
  });
  connect(uniform_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (shown_ == 0) return;
    std::string error;
    // Also stored at each keystroke. A refused text brings up its message but stays in the box.
    if (!tools::SetUniform(slot_, shown_, S(text), error)) platform::ShowMessage(error, "Uniform");
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    if (Ok()) accept();
  });
  // A listing read earlier in the run fills the lists at once. If there is none yet, showEvent
  // arranges the reading, so the folder is not read while the window is being built.
  if (tools::PhotoListing().loaded) FillPhotoLists();
  OpenFitted(this, {1000, 600});
  Activate(slot, club);
}

// Each showing: the club's players afresh and no player shown; the photo
// lists, the file chosen and the default-name settings stay as they were, and
// so do the nickname, uniform, file-name and photo areas until a player is chosen.
void PlayerPhotosWindow::Activate(int slot, int club) {
  slot_ = slot;
  club_ = club;
  // A league opened since the team information window listed its photos: its
  // "View Available Photos" is offered again.
  if (league::League().folders.AvailablePhotosFlag == 1)
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "BBMODIFYTEAMINFO")
        if (auto* button = top->findChild<QPushButton*>("ViewAvailablePhotosCommand")) button->show();
  // The league's rules read again, so a photo folder of its own is the one shown.
  league::LoadLeagueRules();
  league::SetPlayerPhotoFolder();
  folderLabel_->setText("Photo Folder: " + Q(league::PlayerPhotoFolderPath()));
  const league::ClubFace t = league::ClubFaceOf(club);
  teamLabel_->setText(Q(t.city));
  teamLabel_->setStyleSheet(ColourSheet(t));
  playerLabel_->setStyleSheet(ColourSheet(t));
  {
    // Clearing a list with a selected row would otherwise signal a selection change while places_
    // still holds the club shown before.
    const QSignalBlocker quiet(players_);
    players_->clear();
    places_ = tools::PhotoListedPlaces(slot, club);
    for (int p : places_) players_->addItem(Q(tools::PhotoListName(slot, p)));
  }
  // The custom suffix starts empty at each showing, while the tick boxes and the file type keep
  // their last setting.
  custom_->clear();
  use_->hide();
  assignAll_->setEnabled(false);
  // Place 0 stands for no player. Until a row is chosen it makes UsePhoto, DeletePhoto and the two
  // edit boxes do nothing, so the texts left over from the last player cannot be stored in the new
  // club.
  shown_ = 0;
  playerLabel_->clear();
  // The lists keep what they hold (their choice too) while they hold the kept
  // listing; the folder is read again once the rules window forgot it.
  std::size_t held = 0;
  // Just the number of rows is compared with the number of names. If they agree the lists are left
  // alone, which keeps their scrolling and selection; if the lists hold 0 rows and the listing 40
  // names, they are filled.
  for (QListWidget* list : photoLists_) held += static_cast<std::size_t>(list->count());
  if (tools::PhotoListing().loaded && held != tools::PhotoListing().names.size()) FillPhotoLists();
}

void OpenPlayerPhotos(QWidget* parent, int slot, int club) {
  static QPointer<PlayerPhotosWindow> kept;
  ExecKept(kept, parent, [&](QWidget* owner) { return new PlayerPhotosWindow(owner, slot, club); },
           [&](PlayerPhotosWindow& w) { w.Activate(slot, club); });
}

void PlayerPhotosWindow::showEvent(QShowEvent* event) {
  // The zero timer fires once control is back in the event loop, that is after the showing itself
  // is done.
  QDialog::showEvent(event);
  // No team is loaded while the photos are shown: the slot holds the club they edit.
  league::TeamLoader().PlayerPhotoWindowVisible = true;
  // Read once the window stands on the screen, so its caption is seen while the folder is read.
  if (!tools::PhotoListing().loaded) QTimer::singleShot(0, this, [this] { ListFolder(); });
}

void PlayerPhotosWindow::hideEvent(QHideEvent* event) {
  // Ok, Escape and the close box all end in hiding the window, so clearing the flag here covers
  // each way out. If it were left set, the team loader would go on taking the photo window for
  // visible.
  league::TeamLoader().PlayerPhotoWindowVisible = false;
  QDialog::hideEvent(event);
}

void PlayerPhotosWindow::ListFolder() {
  tools::KeptPhotoListing& listing = tools::PhotoListing();
  // Two showings in quick succession can both queue a timer before the folder is read; the second
  // call ends here.
  if (listing.loaded) return;
  reports::Viewer().SkipNewsRefresh = 1;
  // The window is disabled for the whole read, because the event processing below could otherwise
  // let its controls act on lists that are not filled yet. The lines after the read undo these
  // settings in turn.
  setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  wait_->show();
  // The window and its caption on the screen before the long read.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // repaint draws at once, whereas a normal update would wait for the event loop, which does not
  // run again until the folder has been read.
  wait_->repaint();
  listing.names = tools::ListPhotoFolder(platform::HostPath(league::PlayerPhotoFolderPath()));
  // Set even when the folder gave no names, so an empty folder is not read again at every showing.
  listing.loaded = true;
  FillPhotoLists();
  wait_->hide();
  QApplication::restoreOverrideCursor();
  setEnabled(true);
  reports::Viewer().SkipNewsRefresh = 0;
}

void PlayerPhotosWindow::FillPhotoLists() {
  const std::vector<std::string>& names = tools::PhotoListing().names;
  // Each third holds indexes into names rather than the names themselves, so the lists can be
  // filled without copying or reordering the kept listing.
  const auto thirds = tools::PhotoThirds(names.size());
  for (int i = 0; i < 3; ++i) {
    QListWidget* list = photoLists_[Z(i)];
    list->clear();
    for (std::size_t k : thirds[Z(i)]) list->addItem(Q(names[k]));
  }
}

void PlayerPhotosWindow::ShowPicture(QLabel* where, const std::string& name) {
  where->setPixmap(QPixmap());
  where->setText("");
  // The label has been blanked before this point, so an empty name, a missing file and one Qt
  // cannot read all leave an empty area instead of the last player's picture.
  if (name.empty()) return;
  const QPixmap picture(QString::fromStdString((platform::HostPath(league::PlayerPhotoFolderPath()) / name).string()));
  // The whole picture is fitted inside the label with its proportions kept: a 400 by 400 photo in
  // the 120 by 150 label becomes 120 by 120.
  if (!picture.isNull()) where->setPixmap(picture.scaled(where->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PlayerPhotosWindow::ShowPlayer(int row) {
  if (row < 0 || Z(row) >= places_.size()) return;
  use_->show();
  if (slot_ != 1 && slot_ != 2) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Its destructor takes the wait cursor off at every way out of the method, an exception
  // included.
  struct Normal {
    ~Normal() { QApplication::restoreOverrideCursor(); }
  } normal;
  // From here on edits go to this roster place, not to the row. It is set before the boxes are
  // filled, because the nickname is stored back through it.
  shown_ = places_[Z(row)];
  const records::PlayerRecord& r = Loaded(slot_, shown_);
  const QString name = Q(platform::Trim(r.Get(player::FirstName)) + " " + platform::Trim(r.Get(player::LastName)));
  playerLabel_->setText(name);
  use_->setText("Use Photo For " + name);
  const std::string photo = platform::RTrim(r.Get(player::PhotoFile));
  fileLabel_->setText("File Name: " + Q(platform::Trim(photo)));
  {
    // Filling the boxes stores their texts back, as typing them does.
    const QString nickname = Q(platform::Trim(league::SlotPlayerNickname(slot_, shown_)));
    // setText does not raise textEdited, so the store that typing would cause is made by hand. It
    // is skipped when the box already shows the same text.
    if (nickname_->text() != nickname) {
      nickname_->setText(nickname);
      tools::SetNickname(slot_, shown_, S(nickname));
    }
    const int uniform = r.Get(player::UniformNumber);
    // The value for "no number" shows as an empty box, so it is not mistaken for a number he
    // wears.
    const QString number = uniform == tools::kNoUniformNumber ? QString() : QString::number(uniform);
    const QSignalBlocker b(uniform_);
    uniform_->setText(number);
  }
  ShowPicture(photo_, photo);
  // His photo chosen in its list, as a click on it would.
  for (QListWidget* list : photoLists_) list->clearSelection();
  // Stops the search over all three lists after one match. If nothing matches, selected_ keeps the
  // photo chosen before, since ChoosePhoto is not called.
  bool found = false;
  // Only the first name that matches is chosen, whether or not it loads.
  for (QListWidget* list : photoLists_)
    for (int k = 0; k < list->count() && !found; ++k)
      if (platform::UCase(S(list->item(k)->text())) == platform::UCase(photo)) {
        list->setCurrentRow(k);
        // setCurrentRow does not count as a click, so the choice is made by hand. The name passed
        // is the one in the list, not the one in the record: "JOHN_SMITH.JPG" in the record
        // matches "John_Smith.jpg", and the listed spelling is the one that opens on a file system
        // that tells case apart.
        ChoosePhoto(QString::fromStdString(platform::RTrim(S(list->item(k)->text()))));
        found = true;
      }
  const std::vector<std::string>& names = tools::PhotoListing().names;
  suggested_->clear();
  for (std::size_t i : tools::SuggestedPhotos(names, r.Get(player::FirstName), r.Get(player::LastName)))
    suggested_->addItem(Q(names[i]));
  ShowPicture(preview_, photo);
}

bool PlayerPhotosWindow::ChoosePhoto(const QString& name) {
  const std::string n = S(name);
  // A name is accepted when it is a regular file in the photo folder and Qt can load it. A failure
  // leaves selected_, the preview and the assign button as they were. An empty name gives the
  // folder itself, which is no regular file, and is turned down here.
  if (!std::filesystem::is_regular_file(platform::HostPath(league::PlayerPhotoFolderPath()) / n)) return false;
  const QPixmap picture(QString::fromStdString((platform::HostPath(league::PlayerPhotoFolderPath()) / n).string()));
  if (picture.isNull()) return false;
  selected_ = n;
  ShowPicture(preview_, n);
  assignAll_->setEnabled(true);
  return true;
}

bool PlayerPhotosWindow::UsePhoto() {
  if (shown_ == 0) return false;
  if (selected_.empty()) {
    platform::ShowMessage("No Photo Selected!", "No Photo Selected!");
    return false;
  }
  std::string error;
  // Writes into the player in the slot; on a refusal the photo area is left unchanged.
  if (!tools::SetPhoto(slot_, shown_, selected_, error)) {
    platform::ShowMessage(error, "Use Photo");
    return false;
  }
  // The name as stored, cut to its field: an overlong one finds no file and
  // the photo shown stays. The file-name label keeps what showing the player put there.
  const std::string stored = platform::RTrim(Loaded(slot_, shown_).Get(player::PhotoFile));
  const std::filesystem::path file = platform::HostPath(league::PlayerPhotoFolderPath()) / stored;
  if (!stored.empty() && std::filesystem::is_regular_file(file) && !QPixmap(QString::fromStdString(file.string())).isNull())
    ShowPicture(photo_, stored);
  return true;
}

// The commands over every player act on each place of the slot that holds
// one, listed or not (a former player kept on the roster too).
bool PlayerPhotosWindow::AssignToAll() {
  // Uses the photo chosen last, which can still be one picked during an earlier showing, and does
  // not need a player to be shown.
  if (selected_.empty()) return false;
  const std::string question = "Assign " + selected_ + " to ALL players?";
  if (!platform::AskYesNo(question, question, true)) return false;
  std::string error;
  if (!tools::SetPhotoOfPlaces(slot_, tools::PhotoHeldPlaces(slot_), selected_, error)) {
    platform::ShowMessage(error, "Assign Photo To All Players");
    return false;
  }
  return true;
}

bool PlayerPhotosWindow::DefaultNames(int format, bool prefix, bool suffix, const QString& custom, const QString& extension) {
  tools::DefaultPhotoNames how{static_cast<tools::PhotoNameFormat>(format), prefix, suffix, S(custom), S(extension)};
  static const char* kSamples[] = {"John_Smith", "Smith_John", "John,Smith", "Smith,John"};
  // The sample shows the user the form of the names before anything is changed. Format 1 with
  // prefix, suffix and "jpg" gives "1957-Smith_John-1957.jpg". A custom suffix replaces both
  // years: "_a" gives "Smith_John_a.jpg" even with the year boxes ticked. format must be 0 to 3.
  std::string sample = kSamples[format];
  if (!how.customSuffix.empty()) {
    sample += how.customSuffix;
  } else {
    if (prefix) sample = "1957-" + sample;
    if (suffix) sample += "-1957";
  }
  sample += "." + how.extension;
  const std::string question = "Assign photo names in the format: " + sample + "?";
  if (!platform::AskYesNo(question, question, true)) return false;
  std::string error;
  if (!tools::SetDefaultPhotoNames(slot_, tools::PhotoHeldPlaces(slot_), how, error)) {
    platform::ShowMessage(error, "Default Photo Names");
    return false;
  }
  platform::ShowMessage("Player Photos Have Been Reset!", "Player Photos Have Been Reset!");
  return true;
}

void PlayerPhotosWindow::DeletePhoto() {
  if (shown_ == 0) return;
  std::string error;
  // Stores an empty name without asking first. The photo chosen in the lists stays chosen, so Use
  // Photo can put it back.
  tools::SetPhoto(slot_, shown_, "", error);
  ShowPicture(photo_, "");
}

bool PlayerPhotosWindow::DeleteAll() {
  constexpr const char* kAsk = "Delete Photo Assignments For All Players?";
  if (!platform::AskYesNo(kAsk, kAsk, true)) return false;
  std::string error;
  // Here each player gets the name "Blank.jpg", where deleting a single assignment leaves an empty
  // one. The shown player's photo area is cleared in both cases.
  tools::SetPhotoOfPlaces(slot_, tools::PhotoHeldPlaces(slot_), "Blank.jpg", error);
  ShowPicture(photo_, "");
  return true;
}

// Hidden with nothing written: the changes stay in the club's slot until its
// opener saves the club.
bool PlayerPhotosWindow::Ok() { return true; }

}  // namespace halvar::ui::editors
