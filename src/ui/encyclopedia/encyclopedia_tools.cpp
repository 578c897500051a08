/*
 * Builds the encyclopedia's small maintenance dialogs and turns their boxes into calls on the core
 * tools. A command reads its boxes, checks or confirms what was asked, looks up the files of the
 * current encyclopedia, runs the tool and shows the message in its result. No window stores which
 * encyclopedia is current; it is asked for again when a window is activated or a command runs. The
 * Cancel and Exit buttons only hide a dialog, so a window that is opened again keeps its boxes
 * unless its Activate refills them. Callbacks let the owning window update itself before or after
 * a tool's message.
 */
#include "ui/encyclopedia/encyclopedia_tools.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QFontMetrics>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "encyclopedia/add_seasons.h"
#include "encyclopedia/careers.h"
#include "encyclopedia/files.h"
#include "encyclopedia/maintenance.h"
#include "encyclopedia/printouts.h"
#include "encyclopedia/record_books.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "reports/dispatcher.h"
#include "season/box/report_text.h"
#include "ui/platform/drive_folder_list.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::encyclopedia {

namespace enc = halvar::encyclopedia;

namespace {

// The core's text is in code page 1252 and Qt's is Unicode. Names, messages and typed text cross
// through this pair, so accented letters survive the trip in both directions.
QString ToQt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string FromQt(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }
int BoxNumber(const QLineEdit* box) { return static_cast<int>(platform::Val(FromQt(box->text()))); }

QPushButton* Button(const QString& caption, QWidget* parent, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

// The current encyclopedia's files, or a message saying why there are none.
std::optional<enc::Paths> Current() {
  std::string problem;
  auto paths = enc::CurrentPaths(&problem);
  // The reason has been shown by the time an empty result comes back, so callers just return,
  // first switching off the busy pointer if they had set it.
  if (!paths) platform::ShowMessage(problem, "Encyclopedia");
  return paths;
}

}  // namespace

// Only the cells are measured, not the headings, so a long heading never widens its column. The
// encyclopedia window takes the larger of this and the width the search asked for: a widest text
// of 40 pixels gives 48 here, which wins over a search width of 45. A result of 0 leaves the
// search's width standing.
int CellsWidth(const QTableWidget& view, int column) {
  const QFontMetrics metrics(view.font());
  int widest = 0;
  for (int r = 0; r < view.rowCount(); ++r)
    if (const QTableWidgetItem* item = view.item(r, column)) widest = std::max(widest, metrics.horizontalAdvance(item->text()));
  return widest > 0 ? widest + 8 : 0;
}

AddSeasonsWindow::AddSeasonsWindow(QWidget* parent) : QDialog(parent) {
  auto* layout = new QGridLayout(this);
  current_ = new QLabel(this);
  current_->setObjectName("CurrentEncyclopediaLabel");
  instruction_ = new QLabel(this);
  instruction_->setObjectName("Label1");
  instruction_->setWordWrap(true);
  layout->addWidget(current_, 0, 0, 1, 2);
  layout->addWidget(instruction_, 1, 0, 1, 2);
  // The folder whose season folders are offered, picked anywhere on the drives.
  auto* left = new QVBoxLayout;
  dir_ = new DriveFolderList(this);
  dir_->setObjectName("Dir1");
  // The season list follows the drive list through this callback, so it must be in place before
  // SetFolder is first called.
  dir_->onChanged = [this] { ListFolder(dir_->HostFolder()); };
  left->addWidget(dir_, 1);
  folders_ = new QListWidget(this);
  folders_->setObjectName("FolderList");
  // In this mode each click switches one row on or off without a modifier key, so several seasons
  // can go into a single add.
  folders_->setSelectionMode(QAbstractItemView::MultiSelection);
  left->addWidget(folders_, 2);
  layout->addLayout(left, 2, 0);
  auto* side = new QVBoxLayout;
  auto* all = Button("Select All Seasons", this, "SelectAllSeasonsCommand");
  auto* none = Button("Deselect All Seasons", this, "DeSelectCommand");
  side->addWidget(all);
  side->addWidget(none);
  auto* frame = new QGroupBox("Data Options", this);
  auto* options = new QVBoxLayout(frame);
  side->addWidget(frame);
  players_ = new QCheckBox("Add Player Data", this);
  players_->setObjectName("PlayerDataCheck");
  // Both kinds of data start checked and the deletion starts unchecked, so emptying takes a
  // deliberate click. Activate does not reset these boxes; a choice lasts while the window object
  // is kept.
  players_->setChecked(true);
  teams_ = new QCheckBox("Add Team Data", this);
  teams_->setObjectName("TeamDataCheck");
  teams_->setChecked(true);
  emptyFirst_ = new QCheckBox("Delete Current Encyclopedia Before Adding Data", this);
  emptyFirst_->setObjectName("DeleteCurrentEncyCheck");
  options->addWidget(players_);
  options->addWidget(teams_);
  options->addWidget(emptyFirst_);
  side->addWidget(new QLabel("Years Present In Encyclopedia", this));
  years_ = new QListWidget(this);
  years_->setObjectName("SeasonsIncludedList");
  side->addWidget(years_, 1);
  auto* buttons = new QHBoxLayout;
  auto* add = Button("&Add Data", this, "Command1");
  auto* cancel = Button("&Cancel", this, "Command2");
  buttons->addWidget(add);
  buttons->addWidget(cancel);
  side->addLayout(buttons);
  layout->addLayout(side, 2, 1);
  connect(all, &QPushButton::clicked, folders_, &QListWidget::selectAll);
  connect(none, &QPushButton::clicked, folders_, &QListWidget::clearSelection);
  connect(add, &QPushButton::clicked, this, [this] { AddData(); });
  // Hiding ends a running exec but keeps the object, so the folder and the selected seasons are
  // still there at the next opening.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  OpenFitted(this, {760, 520});
}

void AddSeasonsWindow::SetFolder(const std::filesystem::path& folder) {
  // When SetHostFolder returns true, nothing is listed here and the list relies on onChanged. On
  // false the folder is listed directly, so that folder_ and the rows still match the request.
  if (!dir_->SetHostFolder(folder)) ListFolder(folder);
}

void AddSeasonsWindow::ListFolder(const std::filesystem::path& folder) {
  // AddData joins this path with each selected name, so it has to change together with the rows.
  folder_ = folder;
  folders_->clear();
  std::vector<std::string> names;
  std::error_code ec;
  // The error code form does not throw for a folder that cannot be opened; the loop then has no
  // entries and the list comes up empty.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_directory(ec)) names.push_back(entry.path().filename().string());
  // A directory is read in no particular order. The sort compares characters, not numbers, so
  // "Season10" comes before "Season9", and AddData passes the folders on in this same order.
  std::sort(names.begin(), names.end());
  // The cut comes after the sort, so the names dropped are the last in order: of 10003 folders,
  // the final three are missing.
  if (names.size() > 10000) names.resize(10000);
  for (const auto& n : names) folders_->addItem(QString::fromStdString(n));
  folders_->clearSelection();
}

void AddSeasonsWindow::Activate() {
  const std::string name = platform::Trim(enc::SlotName(enc::CurrentEncyclopedia()));
  setWindowTitle(ToQt("Add Data To '" + name + "'"));
  current_->setText(ToQt("Current Encyclopedia: " + name));
  instruction_->setText(ToQt("Select the seasons and data types you would like to add to '" + name +
                             "' and press Add Data."));
  // Cleared before the files are looked up, so an early return leaves an empty list instead of the
  // years of another encyclopedia.
  years_->clear();
  // No problem text is requested here, unlike in Current: missing files just leave the years
  // blank, and no message box interrupts the opening.
  const auto paths = enc::CurrentPaths();
  if (!paths) return;
  const auto players = enc::ReadFileBytes(paths->players);
  const auto teams = enc::ReadFileBytes(paths->teams);
  // The count is made over both files together, so one unreadable file leaves the whole list
  // empty.
  if (!players || !teams) return;
  for (const auto& line : enc::SeasonsIncludedList(enc::CountSeasons(*players, *teams))) years_->addItem(ToQt(line));
}

bool AddSeasonsWindow::AddData() {
  const auto chosen = folders_->selectedItems();
  if (chosen.empty()) {
    platform::ShowMessage("You must select at least one season folder.", "");
    return false;
  }
  const bool players = players_->isChecked(), teams = teams_->isChecked();
  if (!players && !teams) {
    platform::ShowMessage("You must select player data, team data, or both!", "Invalid Choice!");
    return false;
  }
  const std::string name = platform::Trim(enc::SlotName(enc::CurrentEncyclopedia()));
  const std::string kind = players && teams ? "PLAYER and TEAM" : players ? "PLAYER" : "TEAM";
  if (!platform::AskYesNo("Add " + kind + " data to the encyclopedia " + name + "?", "Confirm Data Addition.", false))
    return false;
  // The busy pointer stands from here, over the emptying question too.
  platform::CurrentDialogs().SetBusy(true);
  if (emptyFirst_->isChecked() && !platform::AskYesNoIrreversible("Delete Current Encyclopedia?", "Please Confirm!", false)) {
    // Nothing resets the busy pointer automatically. Each return between switching it on and the
    // end of the add has to switch it off itself.
    platform::CurrentDialogs().SetBusy(false);
    return false;
  }
  const auto paths = Current();
  if (!paths) {
    platform::CurrentDialogs().SetBusy(false);
    return false;
  }
  enc::AddOptions o;
  o.players = players;
  o.teams = teams;
  o.emptyFirst = emptyFirst_->isChecked();
  // The folders in the list's order.
  for (int i = 0; i < folders_->count(); ++i)
    if (folders_->item(i)->isSelected()) o.folders.push_back(folder_ / FromQt(folders_->item(i)->text()));
  // AddSeasons receives this question as part of its options, so the core can ask without knowing
  // about windows. It captures nothing and therefore holds no reference to this dialog. For team
  // data of 1998 the text reads "already includes TEAM data for 1998", and No is the default
  // answer.
  o.confirmDuplicate = [](enc::SeasonKind k, int year) {
    return platform::AskYesNoIrreversible("Are you sure? This encyclopedia already includes " +
                                  std::string(k == enc::SeasonKind::Players ? "PLAYER" : "TEAM") + " data for " +
                                  std::to_string(year) + ".",
                              "Verify Selection.", false);
  };
  const enc::AddResult r = enc::AddSeasons(enc::CurrentEncyclopedia(), *paths, o);
  platform::CurrentDialogs().SetBusy(false);
  // The emptied encyclopedia's results leave the encyclopedia window's grid.
  if (r.ok && o.emptyFirst && onEmptied_) onEmptied_();
  platform::ShowMessage(r.message, "");
  // The encyclopedia window counts the seasons again while this one stays open.
  if (onAdded_) onAdded_();
  // The years are counted again from the files whatever the result was, while the selected folders
  // stay selected.
  Activate();
  // Success alone is not enough: a run that ended well but added 0 players and 0 teams returns
  // false, while 0 players and 30 teams returns true.
  return r.ok && r.players + r.teams > 0;
}

DeleteYearWindow::DeleteYearWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Delete Year From Encyclopedia");
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Year To Delete:", this), 0, 0);
  year_ = new QLineEdit(this);
  year_->setObjectName("YearText");
  layout->addWidget(year_, 0, 1);
  delete_ = Button("Delete", this, "DeleteCommand");
  auto* cancel = Button("Cancel", this, "CancelCommand");
  layout->addWidget(delete_, 1, 0);
  layout->addWidget(cancel, 1, 1);
  // The caption uses the same conversion as Delete, so the button names the very number the
  // command will work with, even while the typing is half done.
  connect(year_, &QLineEdit::textChanged, this,
          [this] { delete_->setText("Delete " + QString::number(BoxNumber(year_)) + "?"); });
  connect(delete_, &QPushButton::clicked, this, [this] { Delete(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

bool DeleteYearWindow::Delete() {
  // Read once, before the questions, so the range check, the confirmation and the deletion all use
  // the same year.
  const int y = BoxNumber(year_);
  if (y < enc::kDeletableFirstYear || y > enc::kDeletableLastYear) {
    platform::ShowMessage("Enter A Valid Year!", "Invalid Choice!");
    return false;
  }
  const std::string ask = "Delete all found records for " + std::to_string(y) + "?";
  if (!platform::AskYesNoIrreversible(ask, ask, false)) return false;
  // Both questions must be answered with Yes. A No to either returns before the files are looked
  // up, with the window open and the year still in its box.
  if (!platform::AskYesNoIrreversible("Please Confirm. Delete all found records?", "Please Confirm. Delete all found records?", false))
    return false;
  const auto paths = Current();
  if (!paths) return false;
  const enc::ToolResult r = enc::DeleteYear(enc::CurrentEncyclopedia(), *paths, y);
  if (r.ok && onDeleted_) onDeleted_();
  platform::ShowMessage(r.message, r.message);
  // Only a successful deletion closes the window; after a failure the year stays there to be
  // corrected or tried again.
  if (r.ok) hide();
  return r.ok;
}

NamesWindow::NamesWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Edit Encyclopedia Names");
  setObjectName("BBEncEditNames");
  auto* layout = new QGridLayout(this);
  // Slots count from 1 while grid rows and array entries count from 0: slot 3 is in row 2, is held
  // in names_[2] and is called EncText3. The array is declared with ten entries, so kSlots must
  // not grow past that without it.
  for (int i = 1; i <= enc::kSlots; ++i) {
    auto* number = new QLabel(QString::number(i), this);
    number->setObjectName(QString("EncLabel%1").arg(i));
    layout->addWidget(number, i - 1, 0);
    auto* box = new QLineEdit(this);
    box->setObjectName(QString("EncText%1").arg(i));
    box->setMaxLength(15);
    layout->addWidget(box, i - 1, 1);
    names_[static_cast<std::size_t>(i - 1)] = box;
  }
  auto* save = Button("Save", this, "Command1");
  auto* cancel = Button("Cancel", this, "Command2");
  layout->addWidget(save, enc::kSlots, 0);
  layout->addWidget(cancel, enc::kSlots, 1);
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void NamesWindow::Activate() {
  // Refilling from the stored names discards edits left behind by Cancel, so this has to run
  // before each opening.
  for (int i = 1; i <= enc::kSlots; ++i) Name(i)->setText(ToQt(platform::Trim(enc::SlotName(i))));
}

bool NamesWindow::Save() {
  std::array<std::string, enc::kSlots> names{};
  // The whole set is passed in one call, unchanged names included, with slot 1 at index 0. If the
  // save fails, the window stays open and keeps the edits.
  for (int i = 1; i <= enc::kSlots; ++i) names[static_cast<std::size_t>(i - 1)] = FromQt(Name(i)->text());
  const enc::ToolResult r = enc::SaveEncyclopediaNames(names);
  if (!r.ok) {
    platform::ShowMessage(r.message, "Edit Encyclopedia Names");
    return false;
  }
  hide();
  return true;
}

TeamCareerWindow::TeamCareerWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Create Team Career Encyclopedia");
  setObjectName("BBCreateTeamCareerEncyclopedia");
  auto* layout = new QGridLayout(this);
  header_ = new QLabel(this);
  header_->setObjectName("HeaderLabel");
  layout->addWidget(header_, 0, 0, 1, 2);
  layout->addWidget(new QLabel("Team Abbreviation", this), 1, 0);
  abbreviation_ = new QLineEdit(this);
  abbreviation_->setObjectName("AbbrevText");
  abbreviation_->setMaxLength(3);
  layout->addWidget(abbreviation_, 1, 1);
  auto* build = Button("Build Encyclopedia", this, "Command1");
  auto* exit = Button("Exit", this, "ExitCommand");
  layout->addWidget(build, 2, 0);
  layout->addWidget(exit, 2, 1);
  connect(build, &QPushButton::clicked, this, [this] { Build(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

void TeamCareerWindow::Activate() {
  // Only the box is emptied. The lines of the last build stay available through Report.
  abbreviation_->clear();
  header_->setText(ToQt("Build A Team Career Encyclopedia For '" + platform::Trim(enc::SlotName(enc::CurrentEncyclopedia())) + "'"));
}

bool TeamCareerWindow::Build() {
  std::string problem;
  const auto paths = enc::CurrentPaths(&problem);
  // Starts as the lookup's problem text. Without paths the build below is never called, so that
  // text is what the person sees; otherwise the build is handed the same string for its own
  // message.
  std::string message = problem;
  enc::CareerBuild built;
  setCursor(Qt::WaitCursor);
  const bool ok = paths && enc::BuildTeamCareerEnc(*paths, FromQt(abbreviation_->text()), &message, &built);
  unsetCursor();
  if (!ok) {
    platform::ShowMessage(message, "Create Team Career Encyclopedia");
    return false;
  }
  // The club's career leaders, from the lines just written.
  enc::SearchPanel panel;
  // The leaders come from the lines the build handed back in memory, not from reading the file
  // again. The panel and options are freshly made, so filters set in the encyclopedia window play
  // no part.
  const enc::RecordBook book = enc::CareerLeaders(enc::CareerFileBytes(built.lines), panel, enc::BookOptions{});
  // Replaced only after a successful build, so a failed one leaves the previous report intact.
  report_.clear();
  report_.push_back(platform::UCase(platform::Trim(FromQt(abbreviation_->text()))) + " Career Leaders");
  // The report needs two tables, the first two of the book. With fewer, it consists of its heading
  // line alone and is still written and shown.
  if (book.books.size() >= 2) {
    const auto lines = enc::CareerLeadersReport(book.books[0], book.books[1]);
    report_.insert(report_.end(), lines.begin(), lines.end());
  }
  platform::ShowMessage(message, "Create Team Career Encyclopedia");
  // The viewer opens only if the report file was written. The return value speaks for the build
  // alone and is true either way.
  if (season::WriteReportFile(report_)) reports::StatReportXXX();
  return true;
}

AbbreviationsWindow::AbbreviationsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Edit Team Encyclopedia Team Abbreviations");
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Edit Current Encyclopedia Team Abbreviations", this), 0, 0, 1, 4);
  // Each call fills two neighbouring columns, the caption in col and the box in col + 1, so pairs
  // at 0 and 2 make up the four columns of the form.
  auto box = [&](const char* caption, const char* name, int row, int col, const QString& text) {
    layout->addWidget(new QLabel(caption, this), row, col);
    auto* b = new QLineEdit(text, this);
    b->setObjectName(name);
    layout->addWidget(b, row, col + 1);
    return b;
  };
  old_ = box("Current Abbreviation", "OldText", 1, 0, "");
  // Typed at any length: the seasons take its first three characters.
  new_ = box("Change To", "NewText", 1, 2, "");
  // The starting range of 0 to 9999 spans every four-digit year, so a person who leaves these
  // boxes alone sets no limit on the years.
  first_ = box("For The Years", "FirstYearText", 2, 0, "0");
  last_ = box("To", "LastYearText", 2, 2, "9999");
  auto* edit = Button("Make Changes", this, "EditCommand");
  auto* exit = Button("Exit", this, "Command1");
  layout->addWidget(edit, 3, 0, 1, 2);
  layout->addWidget(exit, 3, 2, 1, 2);
  connect(edit, &QPushButton::clicked, this, [this] { MakeChanges(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

bool AbbreviationsWindow::MakeChanges() {
  const std::string from = platform::Trim(FromQt(old_->text())), to = platform::Trim(FromQt(new_->text()));
  // The trimmed text goes back into the box, so it shows exactly the abbreviation that is named in
  // the question and passed to the tool.
  old_->setText(ToQt(from));
  // Either box blank: nothing to change from or to.
  if (from.empty() || to.empty()) {
    platform::ShowMessage("You Must Specify A New Abbreviation!", "");
    return false;
  }
  const std::string ask = "Confirm: Change All Players And Teams With '" + from + "' to '" + to + "'?";
  if (!platform::AskYesNoIrreversible(ask, ask, false)) return false;
  const auto paths = Current();
  if (!paths) return false;
  // Switched on only after the last early return, so no refusal can leave the busy pointer
  // standing.
  platform::CurrentDialogs().SetBusy(true);
  const enc::ToolResult r = enc::ChangeAbbreviation(enc::CurrentEncyclopedia(), *paths, from, FromQt(new_->text()),
                                                    BoxNumber(first_), BoxNumber(last_));
  platform::CurrentDialogs().SetBusy(false);
  platform::ShowMessage(r.message, r.message);
  // False also when the tool ran well but changed no player and no team, for example because
  // nothing carried the old abbreviation.
  return r.ok && r.players + r.teams > 0;
}

PlayerNamesWindow::PlayerNamesWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Edit Encyclopedia Player Names");
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Edit Current Encyclopedia Player Names", this), 0, 0, 1, 3);
  layout->addWidget(new QLabel("Current", this), 1, 1);
  layout->addWidget(new QLabel("New", this), 1, 2);
  layout->addWidget(new QLabel("First Name", this), 2, 0);
  layout->addWidget(new QLabel("Last Name", this), 3, 0);
  // Index 0 is the current name and 1 the new one, placed in grid columns 1 and 2. First and Last
  // take the same index.
  for (int k = 0; k < 2; ++k) {
    first_[static_cast<std::size_t>(k)] = new QLineEdit(this);
    first_[static_cast<std::size_t>(k)]->setObjectName(QString("FirstNameText%1").arg(k));
    last_[static_cast<std::size_t>(k)] = new QLineEdit(this);
    last_[static_cast<std::size_t>(k)]->setObjectName(QString("LastNameText%1").arg(k));
    layout->addWidget(first_[static_cast<std::size_t>(k)], 2, 1 + k);
    layout->addWidget(last_[static_cast<std::size_t>(k)], 3, 1 + k);
  }
  // The current name is copied over as typed, to be edited.
  connect(first_[0], &QLineEdit::textEdited, this, [this](const QString& t) { first_[1]->setText(t.trimmed()); });
  connect(last_[0], &QLineEdit::textEdited, this, [this](const QString& t) { last_[1]->setText(t.trimmed()); });
  auto* edit = Button("Make Changes", this, "EditCommand");
  auto* exit = Button("Exit", this, "Command1");
  layout->addWidget(edit, 4, 1);
  layout->addWidget(exit, 4, 2);
  connect(edit, &QPushButton::clicked, this, [this] { MakeChanges(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

bool PlayerNamesWindow::MakeChanges() {
  auto text = [](const QLineEdit* b) { return platform::Trim(FromQt(b->text())); };
  const std::string f0 = text(first_[0]), l0 = text(last_[0]), f1 = text(first_[1]), l1 = text(last_[1]);
  const auto paths = Current();
  if (!paths) return false;
  // The core checks the four boxes first and names the blank one.
  const bool filled = !f0.empty() && !l0.empty() && !f1.empty() && !l1.empty();
  // A blank box skips the question and the busy pointer but not the call below, since the message
  // to show comes from its result.
  if (filled) {
    const std::string ask = "Confirm: Change All Players With '" + f0 + " " + l0 + "' to '" + f1 + " " + l1 + "'";
    if (!platform::AskYesNoIrreversible(ask, ask, false)) return false;
  }
  if (filled) platform::CurrentDialogs().SetBusy(true);
  const enc::ToolResult r = enc::ChangePlayerName(enc::CurrentEncyclopedia(), *paths, f0, l0, f1, l1);
  if (filled) platform::CurrentDialogs().SetBusy(false);
  // "Modification Complete!" is its own title; a blank box's message carries the program's.
  platform::ShowMessage(r.message, r.ok ? r.message : "");
  return r.ok && r.players > 0;
}

}  // namespace halvar::ui::encyclopedia
