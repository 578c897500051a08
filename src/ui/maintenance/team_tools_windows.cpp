/*
 * Five dialogs turn list choices into calls of the halvar::maintenance team tools and report the
 * outcome. Where clubs are listed, a vector of place numbers runs parallel to the list, so both
 * must be filled together and in the same order. When a tool's outcome is not done, the window
 * warns and stays open; on success it accepts, except for the team import, which stays open and
 * can lead on to the move window. Text passes between Qt strings and code page 1252 at the edge of
 * each window. The openers at the end keep one instance of each window and, except for the blank
 * teams, refresh it at each opening.
 */
#include "ui/maintenance/team_tools_windows.h"

#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "league/files/club_face.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/teams.h"
#include "maintenance/team_tools.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "reports/report_state.h"
#include "ui/maintenance/team_move_window.h"
#include "ui/platform/drive_folder_list.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"

namespace halvar::ui::maintenance {

namespace hm = halvar::maintenance;
namespace fs = std::filesystem;

namespace {

// Shares its name with Qt's own namespace. Qt::WaitCursor below still compiles, because the lookup
// of a name in front of "::" passes over functions.
QString Qt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

// A question titled with itself, as every tool asks.
bool Ask(const std::string& text) { return platform::AskYesNo(text, text, false); }
void Tell(const std::string& text) { platform::ShowMessage(text, text); }

QPushButton* Button(QWidget* parent, const char* caption, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

// Needs a list in MultiSelection mode, as both callers set it; in single selection, each row
// selected would drop the one before.
void SetAll(QListWidget* list, bool on) {
  for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(on);
}

void Warn(const hm::ResetOutcome& out) {
  if (!out.done) platform::ShowMessage(out.message, "Warning!");
}

// A folder name of the seasons folder, or a path with its drive, as the drive form.
std::string FolderPath(const QString& name) {
  // The size is tested first, so the two index reads stay inside the string. "D:\Old" is returned
  // as it is, while "1998" is joined to the seasons folder with nothing in between, so that path
  // has to bring its own closing backslash.
  const std::string n = Cp(name);
  return n.size() >= 3 && n[1] == ':' && n[2] == '\\' ? n : league::SeasonsFolderPath() + n;
}

}  // namespace

// --- Create New Teams --------------------------------------------------------

CreateTeamsWindow::CreateTeamsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Create New Teams");
  setObjectName("BBCreateNewTeams2021");
  if (parent) setWindowIcon(parent->windowIcon());
  // The window's design in twips (15 to a pixel): the headings, row 1 and the commands.
  constexpr double kDivLeft = 240, kRowTop = 600, kDivWidth = 3600, kDivHeight = 285;
  constexpr double kListLeft = 3960, kListWidth = 1500, kCurrentLeft = 5640, kCurrentWidth = 5400;
  constexpr double kHeadingTop = 240, kFormWidth = 11280;
  auto* heading1 = new QLabel("Create Teams", this);
  heading1->setObjectName("Label1");
  heading1->setGeometry(TwipsToPixels(kListLeft), TwipsToPixels(kHeadingTop), TwipsToPixels(kListWidth), TwipsToPixels(kDivHeight));
  auto* heading2 = new QLabel("Curent Teams", this);
  heading2->setObjectName("Label2");
  heading2->setGeometry(TwipsToPixels(kCurrentLeft), TwipsToPixels(kHeadingTop), TwipsToPixels(kCurrentWidth), TwipsToPixels(kDivHeight));
  // Rows 2 to 8 stand 2.5 of row 1's division label's height below the row
  // above, each list and club line at its division label's top.
  double top = kRowTop;
  for (int d = 1; d <= 8; ++d) {
    // Division numbers 1 to 8 index the arrays directly; slot 0 is not used here.
    const auto i = static_cast<std::size_t>(d);
    // The step is 2.5 * 285 = 712.5 twips, so row 2 stands at 1312.5 and row 8 at 600 + 7 * 712.5
    // = 5587.5. Keeping `top` in twips as a double leaves the rounding to each conversion, so it
    // does not add up from row to row.
    if (d > 1) top += 2.5 * kDivHeight;
    labels_[i] = new QLabel(this);
    labels_[i]->setObjectName("DivLabel");
    labels_[i]->setGeometry(TwipsToPixels(kDivLeft), TwipsToPixels(top), TwipsToPixels(kDivWidth), TwipsToPixels(kDivHeight));
    lists_[i] = new QComboBox(this);
    lists_[i]->setObjectName("CreateTeamList");
    // The height comes from the box's own size hint, since a combo box needs what its style and
    // font ask for and not the label's height.
    lists_[i]->setGeometry(TwipsToPixels(kListLeft), TwipsToPixels(top), TwipsToPixels(kListWidth), lists_[i]->sizeHint().height());
    current_[i] = new QLabel(this);
    current_[i]->setObjectName("CurrentTeamsListLabel");
    current_[i]->setGeometry(TwipsToPixels(kCurrentLeft), TwipsToPixels(top), TwipsToPixels(kCurrentWidth), TwipsToPixels(kDivHeight));
  }
  auto* create = Button(this, "Create Teams", "CreateCommand");
  auto* exit = Button(this, "Exit", "ExitCommand");
  // `top` still holds row 8's position after the loop, which puts the commands at 5587.5 + 855 =
  // 6442.5 twips.
  const double commandsTop = top + 3 * kDivHeight;
  // Height and widths take the larger of the designed size and the size hint, so a wider font does
  // not cut the captions off.
  const int commandHeight = std::max(TwipsToPixels(375), exit->sizeHint().height());
  const int exitWidth = std::max(TwipsToPixels(1200), exit->sizeHint().width());
  const int createWidth = std::max(TwipsToPixels(1800), create->sizeHint().width());
  // The buttons are laid from the right edge inwards: Exit ends 240 twips before it, and Create
  // Teams ends 120 twips before Exit. Exit must be placed first, because the next line reads its
  // x.
  exit->setGeometry(TwipsToPixels(kFormWidth - 240) - exitWidth, TwipsToPixels(commandsTop), exitWidth, commandHeight);
  create->setGeometry(exit->x() - TwipsToPixels(120) - createWidth, TwipsToPixels(commandsTop), createWidth, commandHeight);
  connect(create, &QPushButton::clicked, this, [this] { Create(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  // QRect::bottom() is the last pixel row inside the rectangle, so 1 is added to reach its edge
  // before the margin of 240 twips. The height follows the button, which may be taller than
  // designed.
  setFixedSize(TwipsToPixels(kFormWidth), exit->geometry().bottom() + 1 + TwipsToPixels(240));
  Activate();
}

// Builds each list so that an entry's index is the number of teams it stands for, which Create
// relies on. With 3 free places the entries are "None", "1 Team", "2 Teams" and "3 Teams" at 0 to
// 3; with no free place only "None" is left and the list is disabled. Earlier choices are dropped.
void CreateTeamsWindow::Activate() {
  for (int d = 1; d <= 8; ++d) {
    const auto i = static_cast<std::size_t>(d);
    const hm::DivisionRow row = hm::CreateTeamsRow(d);
    labels_[i]->setText(Qt(row.label));
    current_[i]->setText(Qt(row.current));
    lists_[i]->clear();
    lists_[i]->addItem("None");
    for (int n = 1; n <= row.free; ++n) lists_[i]->addItem(n == 1 ? QString("1 Team") : QString("%1 Teams").arg(n));
    lists_[i]->setCurrentIndex(0);
    lists_[i]->setEnabled(row.free > 0);
  }
}

// `count` is used as the index, so 0 picks "None" and the largest useful value is the division's
// free places.
void CreateTeamsWindow::Choose(int division, int count) {
  lists_[static_cast<std::size_t>(division)]->setCurrentIndex(count);
}

QStringList CreateTeamsWindow::Choices(int division) const {
  QStringList items;
  const QComboBox* list = lists_[static_cast<std::size_t>(division)];
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

QString CreateTeamsWindow::CurrentTeams(int division) const { return current_[static_cast<std::size_t>(division)]->text(); }
bool CreateTeamsWindow::CreateEnabled(int division) const { return lists_[static_cast<std::size_t>(division)]->isEnabled(); }

bool CreateTeamsWindow::Create() {
  std::array<int, 9> counts{};
  // currentIndex is -1 when a box has no current entry, and max turns that into 0 teams. The array
  // has 9 slots so that divisions keep their numbers; slot 0 stays 0.
  for (int d = 1; d <= 8; ++d) counts[static_cast<std::size_t>(d)] = std::max(0, lists_[static_cast<std::size_t>(d)]->currentIndex());
  const hm::ResetOutcome out = hm::CreateTeams(counts, std::time(nullptr));
  if (!out.done) {
    Warn(out);
    return false;
  }
  // The tool's own message is shown before the window closes; a failure has already returned above
  // with its warning.
  Tell(out.message);
  accept();
  return true;
}

// --- Delete Teams ------------------------------------------------------------

DeleteTeamsWindow::DeleteTeamsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Delete Teams");
  setObjectName("BbDeleteTeams2021");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* page = new QVBoxLayout(this);
  auto* label1 = new QLabel("Select Teams To Delete And Press Delete", this);
  label1->setObjectName("Label1");
  page->addWidget(label1);
  list_ = new QListWidget(this);
  list_->setObjectName("TeamList");
  // In this mode a plain click switches one row on or off and leaves the others alone.
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  page->addWidget(list_, 1);
  auto* label2 = new QLabel("Teams that have already played games may not be deleted.", this);
  label2->setObjectName("Label2");
  page->addWidget(label2);
  auto* foot = new QHBoxLayout;
  auto* all = Button(this, "Select All", "SelectAllCommand");
  auto* clear = Button(this, "Clear", "ClearCommand");
  auto* del = Button(this, "Delete Selected Teams ", "DeleteTeamsCommand");
  auto* exit = Button(this, "Exit", "Command4");
  for (QPushButton* b : {all, clear, del, exit}) foot->addWidget(b);
  page->addLayout(foot);
  connect(all, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(clear, &QPushButton::clicked, this, [this] { SelectAll(false); });
  connect(del, &QPushButton::clicked, this, [this] { DeleteSelected(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  OpenFitted(this, {420, 480});
  Activate();
}

// The list is filled by walking places_ in order and is not sorted, so row i always belongs to
// places_[i]. DeleteSelected turns rows back into places that way, and sorting the list alone
// would delete the wrong clubs.
void DeleteTeamsWindow::Activate() {
  places_ = hm::DeletableTeams();
  list_->clear();
  for (int p : places_)
    list_->addItem(Qt(league::ClubCity(p)));
  SelectAll(false);
}

QStringList DeleteTeamsWindow::Entries() const {
  QStringList items;
  for (int i = 0; i < list_->count(); ++i) items << list_->item(i)->text();
  return items;
}

// Rows count from 0 and must exist, because item() returns null outside the list.
void DeleteTeamsWindow::Select(int row, bool on) { list_->item(row)->setSelected(on); }
void DeleteTeamsWindow::SelectAll(bool on) { SetAll(list_, on); }

bool DeleteTeamsWindow::DeleteSelected() {
  std::vector<int> chosen;
  // Rows become place numbers here: with places_ holding 3, 17 and 40 and rows 0 and 2 selected,
  // `chosen` is 3 and 40.
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->isSelected()) chosen.push_back(places_[static_cast<std::size_t>(i)]);
  if (chosen.empty()) {
    Tell("No teams selected!");
    return false;
  }
  const std::string count = std::to_string(chosen.size());
  const std::string ask = "Teams to delete: " + count + "?", again = "Please confirm. Teams to delete: " + count + "?";
  // Two questions must both be answered yes. The || stops at the first no, so the second is asked
  // only after a yes to the first.
  if (!platform::AskYesNoIrreversible(ask, ask, false) || !platform::AskYesNoIrreversible(again, again, false)) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const hm::ResetOutcome out = hm::DeleteTeams(chosen, std::time(nullptr));
  // Lists the deletable teams again after a failure as well as a success. It replaces places_ and
  // clears the selection, so `chosen` has to be complete before this point. The cursor is put back
  // before either message comes up.
  Activate();
  QApplication::restoreOverrideCursor();
  if (!out.done) {
    Warn(out);
    return false;
  }
  Tell(out.message);
  accept();
  return true;
}

// --- Import Teams ------------------------------------------------------------

ImportTeamsWindow::ImportTeamsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Import Teams");
  setObjectName("BbImportTeams2021");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* page = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* label = new QLabel("Import Folder", this);
  label->setObjectName("Label1");
  left->addWidget(label);
  folders_ = new halvar::ui::DriveFolderList(this);
  folders_->setObjectName("Dir1");
  // Going into another folder in the list refills the clubs, so the right side follows the left.
  folders_->onChanged = [this] { ListClubs(); };
  left->addWidget(folders_, 1);
  page->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  caption_ = new QLabel(this);
  caption_->setObjectName("SelectTeamsToImportLabel");
  right->addWidget(caption_);
  clubs_ = new QListWidget(this);
  clubs_->setObjectName("ImportTeamList");
  // DriveFolderList picks one folder, but here several clubs may be marked; SelectAll needs this
  // mode too.
  clubs_->setSelectionMode(QAbstractItemView::MultiSelection);
  right->addWidget(clubs_, 1);
  auto* foot = new QHBoxLayout;
  auto* all = Button(this, "Select All", "SelectAllCommand");
  auto* clear = Button(this, "Clear", "ClearCommand");
  auto* import = Button(this, "Import Teams", "IMPORTCommand");
  auto* exit = Button(this, "Exit", "CANCEL");
  for (QPushButton* b : {all, clear, import, exit}) foot->addWidget(b);
  right->addLayout(foot);
  page->addLayout(right, 1);
  connect(all, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(clear, &QPushButton::clicked, this, [this] { SelectAll(false); });
  connect(import, &QPushButton::clicked, this, [this] { Import(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  OpenFitted(this, {640, 480});
  Activate();
}

// Each opening starts again from the seasons folder, wherever the last import was made.
void ImportTeamsWindow::Activate() { ChooseFolder(Qt(league::SeasonsFolderPath())); }

// Lists the clubs itself and does not count on SetFolder to report the change through onChanged.
void ImportTeamsWindow::ChooseFolder(const QString& name) {
  folders_->SetFolder(FolderPath(name));
  ListClubs();
}

// folder_ records the folder these rows came from, and Import reads from folder_, so the place
// numbers and the folder handed to the tool belong together. Text and place are added in the same
// step to keep row i and places_[i] paired. An empty folder leaves both empty, with the caption
// still brought up to date.
void ImportTeamsWindow::ListClubs() {
  folder_ = Qt(folders_->Folder());
  clubs_->clear();
  places_.clear();
  for (const hm::ImportableClub& c : hm::ImportableTeams(Cp(folder_))) {
    clubs_->addItem(Qt(c.text));
    places_.push_back(c.place);
  }
  SelectAll(false);
  ShowMaximum();
}

// The designed caption, the line's break (a label breaks at "\n") and the
// current league's free places.
void ImportTeamsWindow::ShowMaximum() {
  // Asks for the free places each time, so it has to be called again after anything that fills
  // some of them, as Import does.
  caption_->setText(QString("Select Teams To Import\nMaximum %1").arg(hm::FreeTeamPlaces()));
}

QStringList ImportTeamsWindow::Folders() const { return folders_->Entries(); }

QStringList ImportTeamsWindow::Clubs() const {
  QStringList items;
  for (int i = 0; i < clubs_->count(); ++i) items << clubs_->item(i)->text();
  return items;
}

QString ImportTeamsWindow::Caption() const { return caption_->text(); }
// As in the delete window, the row must exist: item() gives null for a row outside the list.
void ImportTeamsWindow::Select(int row, bool on) { clubs_->item(row)->setSelected(on); }
void ImportTeamsWindow::SelectAll(bool on) { SetAll(clubs_, on); }

// Runs in a fixed order: gather the places, let the tool refuse on the number chosen, ask, import,
// then report. The window does not accept on success, so another folder can be imported from in
// the same showing. With openMoves false the move window is left out and the call returns once the
// notes are told.
bool ImportTeamsWindow::Import(bool openMoves) {
  std::vector<int> chosen;
  for (int i = 0; i < clubs_->count(); ++i)
    if (clubs_->item(i)->isSelected()) chosen.push_back(places_[static_cast<std::size_t>(i)]);
  // Only the count is passed, so this check comes before the question and before any club is read.
  const std::string refusal = hm::ImportRefusal(static_cast<int>(chosen.size()));
  if (!refusal.empty()) {
    Tell(refusal);
    return false;
  }
  if (!Ask(chosen.size() == 1 ? std::string("Import 1 team?") : "Import " + std::to_string(chosen.size()) + " teams?"))
    return false;
  std::vector<hm::ImportedClub> imported;
  hm::ResetOutcome out;
  {
    // `busy` lives to the end of this block and is destroyed before the warning or the notes are
    // shown. `out` is declared outside so that it outlives the block.
    const platform::BusyWhile busy;
    out = hm::ImportTeams(Cp(folder_), chosen, std::time(nullptr), &imported);
    // The other folder's list stays as chosen; only the free places change.
    ShowMaximum();
  }
  if (!out.done) {
    Warn(out);
    return false;
  }
  // The notes of all imported clubs are joined, one to a line, into a single message; with no
  // notes there is no box.
  std::string notes;
  for (const hm::ImportedClub& c : imported)
    for (const std::string& n : c.notes) notes += n + "\n";
  if (!notes.empty()) platform::ShowMessage(notes, "Import Teams");
  // Opened over this window, so the new clubs can be moved to other places before the import goes
  // on.
  if (openMoves) OpenTeamMoveWindow(this);
  return true;
}

// --- Create New Blank Teams --------------------------------------------------

BlankTeamsWindow::BlankTeamsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Create New Blank Teams");
  setObjectName("BBCreateNewBlankTeams");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* page = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // Puts a caption in row 0 and its list in row 1 of the given column. `chosen` is an index into
  // `items`, not the value shown, and the list is returned so that the caller can keep it.
  auto add = [&](int column, const char* caption, const char* name, const QStringList& items, int chosen) {
    grid->addWidget(new QLabel(caption, this), 0, column);
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->addItems(items);
    list->setCurrentIndex(chosen);
    grid->addWidget(list, 1, column);
    return list;
  };
  // The first entry is written out for its singular; the loop adds 2 to 10, so n teams stand at
  // index n - 1.
  QStringList teams{"1 Team/Division"}, years;
  for (int n = 2; n <= 10; ++n) teams << QString("%1 Teams/Division").arg(n);
  for (int y = 1880; y <= 2050; ++y) years << QString::number(y);
  leagues_ = add(0, "Leagues", "LeaguesList", {"1 League", "2 Leagues"}, 1);
  divisions_ = add(1, "Divisions/League", "DivisionsList",
                   {"1 Division/League", "2 Divisions/League", "3 Divisions/League", "4 Divisions/League"}, 1);
  // Index 7 is "8 Teams/Division". With index 1 in the two lists before it, the window starts at 2
  // leagues of 2 divisions of 8 teams, 32 clubs in all.
  teams_ = add(2, "Teams/Division", "TeamsList", teams, 7);
  // The years start at 1880, so 2017 stands at index 137. The same base is used in Choose and
  // Create, and all of them must change together.
  year_ = add(3, "Year", "YearList", years, 2017 - 1880);
  page->addLayout(grid);
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  auto* create = Button(this, "Create Teams", "CreateCommand");
  auto* cancel = Button(this, "Cancel", "CancelCommand");
  foot->addWidget(create);
  foot->addWidget(cancel);
  page->addLayout(foot);
  connect(create, &QPushButton::clicked, this, [this] { Create(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Takes the real numbers and not indexes: leagues 1 to 2, divisions 1 to 4, teams 1 to 10 and
// years 1880 to 2050. Choose(2, 3, 5, 1995) sets the indexes 1, 2, 4 and 115.
void BlankTeamsWindow::Choose(int leagues, int divisions, int teams, int year) {
  leagues_->setCurrentIndex(leagues - 1);
  divisions_->setCurrentIndex(divisions - 1);
  teams_->setCurrentIndex(teams - 1);
  year_->setCurrentIndex(year - 1880);
}

// Undoes the offsets of the lists: indexes 1, 1, 7 and 137 give 2 leagues, 2 divisions, 8 teams
// and the year 2017. Success closes the window without a message.
bool BlankTeamsWindow::Create() {
  const hm::BlankTeamsLayout layout{leagues_->currentIndex() + 1, divisions_->currentIndex() + 1, teams_->currentIndex() + 1,
                                    year_->currentIndex() + 1880};
  const hm::ResetOutcome out = hm::CreateBlankTeams(layout, std::time(nullptr));
  if (!out.done) {
    Warn(out);
    return false;
  }
  accept();
  return true;
}

// --- Import Team Logos, Nicknames, Colors ------------------------------------

ImportColorsWindow::ImportColorsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Import Team Logos, Nicknames, Colors");
  setObjectName("BBImportTeamColorsNicknamesLogos");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* page = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  head->addWidget(new QLabel("Current League:", this));
  current_ = new QLabel(this);
  current_->setObjectName("CurrentLeagueLabel");
  head->addWidget(current_, 1);
  page->addLayout(head);
  auto* label = new QLabel("Double-click a folder to import team nicknames, abbreviations, colors, logos and stadiums.", this);
  label->setObjectName("Label2");
  label->setWordWrap(true);
  page->addWidget(label);
  folders_ = new halvar::ui::DriveFolderList(this);
  folders_->setObjectName("Dir1");
  page->addWidget(folders_, 1);
  auto* foot = new QHBoxLayout;
  foot->addStretch();
  auto* import = Button(this, "Import", "Command2");
  auto* cancel = Button(this, "Cancel", "Command1");
  foot->addWidget(import);
  foot->addWidget(cancel);
  page->addLayout(foot);
  connect(import, &QPushButton::clicked, this, [this] { Import(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  OpenFitted(this, {520, 420});
  Activate();
}

// Opens on the current league's own folder, a full path, and shows the same path above the list.
void ImportColorsWindow::Activate() {
  current_->setText(Qt(league::LeagueFolderPath()));
  ChooseFolder(Qt(league::LeagueFolderPath()));
}

// Accepts a full path with its drive or a bare name, which is taken as a folder of the seasons
// folder.
void ImportColorsWindow::ChooseFolder(const QString& name) { folders_->SetFolder(FolderPath(name)); }

QStringList ImportColorsWindow::Folders() const { return folders_->Entries(); }

bool ImportColorsWindow::Import() {
  // Read once and kept, so the folder named in the question is the one imported from.
  const std::string folder = folders_->Folder();
  if (!Ask("Import from " + folder)) return false;
  hm::ResetOutcome out;
  {
    // Set only after the yes, and gone again before a warning is shown.
    const platform::BusyWhile busy;
    out = hm::ImportTeamColors(folder, std::time(nullptr));
  }
  if (!out.done) {
    Warn(out);
    return false;
  }
  accept();
  return true;
}

// --- openers -----------------------------------------------------------------

// Each window is kept for the run and only hidden; each opening activates it again.
void OpenCreateTeamsWindow(QWidget* parent) {
  // The static sits inside the opener, so each window type has its own kept instance. QPointer
  // goes null if that window is destroyed with its parent.
  static QPointer<CreateTeamsWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new CreateTeamsWindow(owner); }, [](CreateTeamsWindow& w) { w.Activate(); });
}

void OpenDeleteTeamsWindow(QWidget* parent) {
  static QPointer<DeleteTeamsWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new DeleteTeamsWindow(owner); }, [](DeleteTeamsWindow& w) { w.Activate(); });
}

void OpenImportTeamsWindow(QWidget* parent) {
  static QPointer<ImportTeamsWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new ImportTeamsWindow(owner); }, [](ImportTeamsWindow& w) { w.Activate(); });
}

void OpenBlankTeamsWindow(QWidget* parent) {
  // Asked before the window is made and before the news refresh is held, so a refused opening
  // changes neither.
  const std::string refusal = hm::BlankTeamsRefusal();
  if (!refusal.empty()) {
    Tell(refusal);
    return;
  }
  // The page stays as it is under the new clubs' window and after it.
  reports::Viewer().NewsRefreshHeld = 1;
  // The four lists are set when the window is first made and keep their choices.
  static QPointer<BlankTeamsWindow> kept;
  // The refresh step is empty on purpose: this window has no Activate, and its lists hold fixed
  // choices that do not depend on the league.
  ExecKept(kept, parent, [](QWidget* owner) { return new BlankTeamsWindow(owner); }, [](BlankTeamsWindow&) {});
}

void OpenImportColorsWindow(QWidget* parent) {
  static QPointer<ImportColorsWindow> kept;
  // Activate reads the current league folder again, so a league changed since the last opening is
  // the one shown.
  ExecKept(kept, parent, [](QWidget* owner) { return new ImportColorsWindow(owner); }, [](ImportColorsWindow& w) { w.Activate(); });
}

}  // namespace halvar::ui::maintenance
