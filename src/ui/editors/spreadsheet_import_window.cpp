/*
 * Builds a dialog that shows the importable spreadsheet columns with a mark against each chosen
 * one, and works on the CSV files of the league folder. The marks mirror a choice held by the
 * spreadsheet tools, not by the window: the constructor reads it, the toggles change it and save
 * the game setup at once, and the blank-sheet command turns it into a header line. The file list
 * is read from disk again at construction, whenever the window is activated and after a blank
 * sheet is created. A double-click on a listed file asks first, then runs the import and reports
 * its result.
 */
#include "ui/editors/spreadsheet_import_window.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "rosters/tools/spreadsheet_columns.h"
#include "rosters/tools/spreadsheet_import.h"
#include "ui/platform/column_shares.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::editors {

namespace {

namespace tools = halvar::rosters::tools;
// A grid column, counted from 0, whereas the row below is a column number counted from 1: row 3 is
// the grid's item row 2.
constexpr int kMarkColumn = 2;
constexpr int kFirstFreeRow = 3;  // rows 1 and 2 (the names) stay selected

// Worked out on each call rather than kept, so every listing, write and import uses the league
// folder current at that moment. Messages show the unconverted LeagueFolderPath instead.
std::filesystem::path LeagueFolder() { return platform::HostPath(league::LeagueFolderPath()); }

// Both helpers take the row counted from 1, so callers holding a grid index must add 1 first.
bool Selected(int row) { return tools::ImportColumnChosen(row); }
void Select(int row, bool on) { tools::ChooseImportColumn(row, on); }

}  // namespace

SpreadsheetImportWindow::SpreadsheetImportWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BbImportPlayerSpreadsheet");
  setWindowTitle("Import Player Spreadsheet");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* page = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(
      "Create your spreadsheet with column headers from the list below. Column headers are not case sensitive.", this));
  // The order of this table ties everything together: entry i fills grid row i and is column
  // number i + 1 in the stored choice.
  const auto& columns = tools::SpreadsheetColumns();
  grid_ = new QTableWidget(static_cast<int>(columns.size()), 3, this);
  grid_->setObjectName("ImportInfoGrid");
  grid_->setHorizontalHeaderLabels({"Column Header", "Valid Data", ""});
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const int r = static_cast<int>(i);
    grid_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(columns[i].header)));
    grid_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(columns[i].validData)));
    // The marks start from the stored choice, so a reopened window shows what was last selected.
    grid_->setItem(r, kMarkColumn, new QTableWidgetItem(Selected(r + 1) ? "X" : ""));
  }
  // The header, valid-data and mark columns: shares of the grid's width.
  KeepColumnShares(grid_, {0.24, 0.65, 0.06});
  left->addWidget(grid_, 1);
  auto* marks = new QHBoxLayout;
  auto* all = new QPushButton("Select All", this);
  all->setObjectName("SelectAllCommand");
  auto* none = new QPushButton("Deselect All", this);
  none->setObjectName("DeselectAllCommand");
  marks->addWidget(all);
  marks->addWidget(none);
  left->addLayout(marks);
  page->addLayout(left, 3);

  auto* right = new QVBoxLayout;
  auto* blank = new QGroupBox("Create Blank Spreadsheet", this);
  auto* bl = new QGridLayout(blank);
  bl->addWidget(new QLabel("Create a blank spreadsheet with columns checked above.", blank), 0, 0, 1, 2);
  name_ = new QLineEdit("ImportSpreadSheet", blank);
  name_->setObjectName("ImportSpreadSheetText");
  bl->addWidget(name_, 1, 0);
  bl->addWidget(new QLabel(".csv", blank), 1, 1);
  auto* create = new QPushButton("Create Blank Spreadsheet", blank);
  create->setObjectName("CreateSpreadSheetCommand");
  bl->addWidget(create, 2, 0, 1, 2);
  right->addWidget(blank);
  auto* type = new QGroupBox("Import Data Type", this);
  auto* tl = new QHBoxLayout(type);
  auto* real = new QRadioButton("Real Stats", type);
  // Radio buttons under one parent exclude each other, so one is always checked and ImportFile
  // needs to ask only replay_.
  real->setChecked(true);
  replay_ = new QRadioButton("Replay Stats", type);
  tl->addWidget(real);
  tl->addWidget(replay_);
  right->addWidget(type);
  auto* import = new QGroupBox("Import Spreadsheet", this);
  auto* il = new QVBoxLayout(import);
  for (const char* text : {"Double-click file to import player data.", "Maximum of 5000 players\\import.",
                           "Blank data cells will not delete stats(use zeros to delete). ",
                           "Players not assigned to teams will be created as free agents. ",
                           "New players will be added to their team. ", "Your file will be scanned for valid data before importing."})
    il->addWidget(new QLabel(text, import));
  files_ = new QListWidget(import);
  files_->setObjectName("File1");
  il->addWidget(files_, 1);
  right->addWidget(import, 1);
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  right->addWidget(exit, 0, Qt::AlignRight);
  page->addLayout(right, 2);

  // cellClicked counts rows from 0; ToggleColumn wants them from 1.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) { ToggleColumn(row + 1, column); });
  connect(all, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { SelectAll(false); });
  connect(create, &QPushButton::clicked, this, [this] { CreateBlankSpreadsheet(); });
  // The text is handed on, not the item, because ListFiles deletes the items whenever it refills
  // the list.
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { ImportFile(item->text()); });
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  OpenFitted(this, {1000, 640});
  ListFiles();
}

// Coming back from another program, such as the one where the sheet was edited, refreshes the
// list. The event still goes on to QDialog, which needs it for its own handling.
bool SpreadsheetImportWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) ListFiles();
  return QDialog::event(e);
}

void SpreadsheetImportWindow::ListFiles() {
  // The chosen file stays chosen when it is still there.
  const QString current = files_->currentItem() ? files_->currentItem()->text() : QString();
  // Deletes the items, so the chosen name has to be copied before this.
  files_->clear();
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code given, a folder that can't be opened yields no entries and the list just
  // stays empty.
  for (const auto& entry : std::filesystem::directory_iterator(LeagueFolder(), ec)) {
    const std::string name = entry.path().filename().string();
    // Upper-casing makes the test ignore case, so Roster.Csv is listed too.
    if (entry.is_regular_file(ec) && platform::UCase(name).find(".CSV") != std::string::npos) names.push_back(name);
  }
  // Compares bytes, so capitals come first: Zed.csv stands before adam.csv.
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) files_->addItem(QString::fromStdString(n));
  if (!current.isEmpty())
    if (const auto found = files_->findItems(current, Qt::MatchExactly); !found.isEmpty()) files_->setCurrentItem(found.front());
}

// Takes the row from 1 and the column from 0. A click outside the mark column or on the two name
// rows returns false and changes nothing. A click on grid row 2 arrives as row 3, the first that
// can be switched, and its mark is written back to item row 2.
bool SpreadsheetImportWindow::ToggleColumn(int row, int column) {
  if (column != kMarkColumn || row < kFirstFreeRow || row > grid_->rowCount()) return false;
  const bool on = !Selected(row);
  Select(row, on);
  grid_->item(row - 1, kMarkColumn)->setText(on ? "X" : "");
  league::SaveGameSetup();
  return true;
}

// Starts at row 3, so deselecting everything leaves the name columns as they are. The setup is
// saved once after the loop, not for each row.
void SpreadsheetImportWindow::SelectAll(bool selected) {
  for (int row = kFirstFreeRow; row <= grid_->rowCount(); ++row) {
    Select(row, selected);
    grid_->item(row - 1, kMarkColumn)->setText(selected ? "X" : "");
  }
  league::SaveGameSetup();
}

bool SpreadsheetImportWindow::CreateBlankSpreadsheet() {
  std::vector<std::string> chosen;
  int count = 0;
  for (int row = 1; row <= grid_->rowCount(); ++row) {
    if (!Selected(row)) continue;
    ++count;
    // Selected name rows count towards the total in the question but are left out of the list:
    // with both names and columns 3 and 5 selected, count is 4 and chosen holds two headers.
    if (row >= kFirstFreeRow) chosen.push_back(grid_->item(row - 1, 0)->text().toStdString());
  }
  // Trimmed before the extension is added, so "roster " becomes roster.csv with no space inside
  // the name.
  const std::string name = platform::Trim(name_->text().toStdString()) + ".csv";
  // The typed name is one file in the league folder, never a path elsewhere.
  if (!platform::IsPlainFileName(name)) {
    platform::ShowMessage("\"" + name + "\" is not a plain file name; no spreadsheet was created.", "Create Blank Spreadsheet?");
    return false;
  }
  const std::string question = "Create blank spreadsheet " + name + " with the " + std::to_string(count) + " selected columns?";
  if (!platform::AskYesNo(question, "Create Blank Spreadsheet?", true)) return false;
  std::string unknown;
  const std::string line = tools::BlankSheetLine(chosen, unknown);
  // An empty header line stops here before anything is written, and shares its message with a
  // failed write.
  if (line.empty() || !platform::WriteFileAtomically(LeagueFolder() / name, line + "\r\n")) {
    platform::ShowMessage(name + " could not be created in " + league::LeagueFolderPath(), "Create Blank Spreadsheet?");
    return false;
  }
  platform::ShowMessage(name + " created in " + league::LeagueFolderPath());
  // Shows the new file without waiting for the next activation.
  ListFiles();
  return true;
}

// Returns true only when the import reports done; a refused name or a declined question returns
// false before the importer is called.
bool SpreadsheetImportWindow::ImportFile(const QString& name) {
  const std::string file = name.toStdString();
  if (!platform::IsPlainFileName(file)) return false;
  if (!platform::AskYesNoIrreversible("Import data from " + file + "?", "Import Spreadsheet?", true)) return false;
  // Override cursors stack, so this one must be taken off again, and before the result message
  // appears.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The importer's data type is 1 for real stats and 2 for replay stats.
  const tools::ImportResult result = tools::ImportPlayersFile(LeagueFolder() / file, replay_->isChecked() ? 2 : 1);
  QApplication::restoreOverrideCursor();
  // Only this copy has its carriage returns turned into line feeds; the tests below compare the
  // importer's own text. They depend on its exact wording, so rewording a message there can change
  // the title or kind of box shown here.
  std::string shown = result.message;
  for (char& c : shown)
    if (c == '\r') c = '\n';
  // A refused value is an error of the sheet; the other notices take the default title.
  if (result.done)
    platform::ShowMessage(shown, "Import Complete!");
  else if (result.message == "Error Loading Spreadsheet!")
    platform::ShowMessage(shown, "Error Loading!");
  else if (result.message.starts_with("Invalid data for ") || result.message.starts_with("Invalid name data for "))
    platform::ShowError(shown);
  else
    platform::ShowMessage(shown);
  return result.done;
}

}  // namespace halvar::ui::editors
