// The stored game films and the saved highlights.
#include "ui/gamescreen/film_windows.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "game/screen_reads.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "ui/report/report_window.h"
#include "season/box/report_text.h"
#include "season/saves/saved_game.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/faces.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui {

namespace {

// Shows stored game films and saved highlights as fixed-width text in one-column grids, one entry
// for each scroll bar value. The film list loads the chosen film and hands it to a viewer it owns;
// a play on a box score reaches that same viewer. The film position is kept in game::Films(),
// outside the window, so a caller can set it before the viewer is shown, while the highlights
// window keeps its own in shown_. Showing a window rebuilds its contents, and the viewer and the
// highlights do so again after a report. The model's text is CP1252 and is converted where it
// meets the widgets.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
QString Q(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

// A grid used as a plain page of text: it cannot be edited or selected and takes no keyboard
// focus.
QTableWidget* OneColumnGrid(QWidget* parent, int rows) {
  auto* grid = new QTableWidget(rows, 1, parent);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setShowGrid(false);
  grid->setFocusPolicy(Qt::NoFocus);
  QFont mono(FixedFamilies());
  mono.setStyleHint(QFont::TypeWriter);
  grid->setFont(mono);
  // Measured after setFont, so the row height follows the fixed-width face, with 2 pixels to
  // spare.
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 2);
  return grid;
}

// A scroll bar of entries from 1: an arrow and a click beside the thumb both
// move one entry, and a dragged thumb changes the entry where it is let go.
QScrollBar* StepByOne(QScrollBar* scroll) {
  scroll->setMinimum(1);
  scroll->setSingleStep(1);
  scroll->setPageStep(1);
  scroll->setTracking(false);
  return scroll;
}

void SetRow(QTableWidget* grid, int row, const std::string& text) {
  auto* item = new QTableWidgetItem(Q(text));
  item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
  grid->setItem(row, 0, item);
}

}  // namespace

// --- the viewer ---

FilmViewerWindow::FilmViewerWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Baseball Game Film");
  // The texture picture behind it; none leaves the window plain.
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* layout = new QVBoxLayout(this);
  grid_ = OneColumnGrid(this, 40);
  QFont bold = grid_->font();
  bold.setBold(true);
  layout->addWidget(grid_);
  scroll_ = StepByOne(new QScrollBar(Qt::Horizontal, this));
  // Connected after StepByOne has raised the minimum to 1, so that first change of value does not
  // overwrite the shared position.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    game::Films().FilmViewPosition = value;
    DisplayEntry();
  });
  layout->addWidget(scroll_);
  auto* buttons = new QHBoxLayout;
  export_ = new QPushButton("View/Print/Export", this);
  export_->setToolTip(" View complete game play-by-play. ");
  connect(export_, &QPushButton::clicked, this, [this] { Export(); });
  auto* cancel = new QPushButton("Cancel", this);
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  buttons->addWidget(export_);
  buttons->addStretch();
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  OpenFitted(this, {560, 700});
}

// Only stores the film; nothing is drawn until the window is shown and Activate runs. Call it
// before exec().
void FilmViewerWindow::SetFilm(game::GameFilmFile film, bool exportOffered) {
  film_ = std::move(film);
  exportOffered_ = exportOffered;
}

void FilmViewerWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activate();
}

// Brings button, scroll bar and grid in line with the film and the shared position. It runs at
// each showing and after an export.
void FilmViewerWindow::Activate() {
  export_->setEnabled(exportOffered_);
  // A reference, so the clamped position is written back to the shared state and not just used
  // here.
  auto& position = game::Films().FilmViewPosition;
  position = game::ClampFilmPosition(position, film_.EntryCount());
  // Without this, setting the range could fire valueChanged and overwrite the position. If the bar
  // stood at 50 and the new film has 20 entries with position 7 wanted, setMaximum would pull the
  // bar to 20, the slot would store 20, and setValue would then read 20 through the reference.
  const QSignalBlocker hold(scroll_);
  scroll_->setMinimum(1);
  // The maximum stays at least 1, so a film without entries leaves the bar fixed at 1.
  scroll_->setMaximum(std::max(1, film_.EntryCount()));
  scroll_->setValue(position);
  // Called directly because the held signals cannot trigger the drawing.
  DisplayEntry();
}

void FilmViewerWindow::DisplayEntry() {
  grid_->clearContents();
  const int n = game::ClampFilmPosition(game::Films().FilmViewPosition, film_.EntryCount());
  // The scroll value indexes entries as it is, with no 1 taken off. When there is no such element
  // the grid stays blank.
  if (Z(n) >= film_.entries.size()) return;
  const std::vector<std::string> rows = game::FilmGridRows(film_.entries[Z(n)]);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) SetRow(grid_, r, rows[Z(r)]);
  // clearContents has removed the old items, so this is null when the entry gave no rows.
  if (QTableWidgetItem* heading = grid_->item(0, 0)) {
    QFont bold = grid_->font();
    bold.setBold(true);
    heading->setFont(bold);
    // The heading row stands apart as the grid's fixed row.
    heading->setBackground(grid_->palette().button());
    heading->setForeground(grid_->palette().buttonText());
  }
}

// The report file has to be written before the report is opened. If that fails, the person is told
// and the viewer stays as it was.
void FilmViewerWindow::Export() {
  if (!season::WriteReportFile(game::FilmExportLines(film_))) {
    platform::ShowMessage("The report file " + platform::Cp1252ToUtf8(season::ReportFilePath().string()) +
                              " could not be written.",
                          "Baseball Game Film");
    return;
  }
  reports::Viewer().ReportKind = "GAMEFILM";
  reports::StatReportXXX();
  // Back from the report the viewer is active again: the position and the button are read anew.
  Activate();
}

// --- the list ---

FilmListWindow::FilmListWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Baseball Game Films");
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Click To View Game Film.", this));
  files_ = new QListWidget(this);
  // The list shows Unicode, so the name is turned back into CP1252, the form in which
  // FilmFileNames gave it.
  connect(files_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { OpenFilm(platform::Utf8ToCp1252(item->text().toStdString())); });
  layout->addWidget(files_);
  layout->addWidget(new QLabel("See league rules to specify which games should be saved.", this));
  auto* cancel = new QPushButton("Cancel", this);
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  layout->addWidget(cancel);
  viewer_ = new FilmViewerWindow(this);
  OpenFitted(this, {420, 480});
}

void FilmListWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Refresh();
}

void FilmListWindow::Refresh() {
  files_->clear();
  for (const std::string& name : game::FilmFileNames(game::LeagueFolderPath())) files_->addItem(Q(name));
}

// The name arrives as a string of its own, not as the list item, because Refresh deletes the
// items.
void FilmListWindow::OpenFilm(const std::string& fileName) {
  game::GameFilmFile film = game::LoadGameFilm(game::LeagueFolderPath(), fileName);
  if (!film.problem.empty()) {
    // Gone since the list was made: said, and the list made again.
    platform::ShowMessage(platform::Cp1252ToUtf8(film.problem), "Baseball Game Films");
    Refresh();
    return;
  }
  viewer_->SetFilm(std::move(film), true);
  viewer_->exec();
  // Active again under the closed viewer: the league's films listed anew.
  Refresh();
}

namespace {
// The list and its viewer are built once for the run and only hidden; a box
// score's play opens the same viewer.
FilmListWindow& KeptFilmList(QWidget* parent) {
  // The QPointer turns null if the window is destroyed along with its parent, so no dangling
  // pointer is kept.
  static QPointer<FilmListWindow> kept;
  return KeptWindow(kept, parent, [](QWidget* owner) { return new FilmListWindow(owner); });
}
}  // namespace

void OpenGameFilms(QWidget* parent) { KeptFilmList(parent).exec(); }

// --- highlights ---

HighlightsWindow::HighlightsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Baseball Highlights");
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* layout = new QVBoxLayout(this);
  header1_ = new QLabel(this);
  header2_ = new QLabel(this);
  QFont mono(FixedFamilies());
  mono.setStyleHint(QFont::TypeWriter);
  for (QLabel* h : {header1_, header2_}) {
    h->setFont(mono);
    // Plain text keeps characters such as "<" from being read as markup; SaveToPackage also reads
    // these labels back.
    h->setTextFormat(Qt::PlainText);
    layout->addWidget(h);
  }
  grid_ = OneColumnGrid(this, 30);
  layout->addWidget(grid_);
  scroll_ = StepByOne(new QScrollBar(Qt::Horizontal, this));
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    shown_ = value;
    DisplayHighlight();
  });
  layout->addWidget(scroll_);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton("Save To Highlight Package", this);
  connect(save, &QPushButton::clicked, this, [this] { SaveToPackage(); });
  auto* view = new QPushButton("View Highlight Package", this);
  connect(view, &QPushButton::clicked, this, [this] { ViewPackage(); });
  auto* exit = new QPushButton("E&xit", this);
  connect(exit, &QPushButton::clicked, this, [this] {
    reports::Viewer().ReportKind = "";
    hide();
  });
  buttons->addWidget(save);
  buttons->addWidget(view);
  buttons->addStretch();
  buttons->addWidget(exit);
  layout->addLayout(buttons);
  OpenFitted(this, {560, 700});
}

void HighlightsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activate();
}

// Counts the highlights from the file's length and goes back to the first one. A problem with the
// package is reported, but the highlights are still shown.
void HighlightsWindow::Activate() {
  count_ = game::WholeHighlightCount(platform::FileLength(season::LeagueFolderFile(records::highlight::kFileName)));
  if (const std::string problem = game::ActivateHighlightPackage(); !problem.empty())
    platform::ShowMessage(platform::Cp1252ToUtf8(problem), "Baseball Highlights");
  const QSignalBlocker hold(scroll_);
  scroll_->setMinimum(1);
  // Compared as 64-bit before the cast; a count of 0 gives a maximum of 1.
  scroll_->setMaximum(static_cast<int>(std::max<std::int64_t>(1, count_)));
  scroll_->setValue(1);
  shown_ = 1;
  DisplayHighlight();
}

void HighlightsWindow::DisplayHighlight() {
  if (shown_ < 1) shown_ = 1;
  records::HighlightRecord record;
  game::ReadHighlight(season::LeagueFolderFile(records::highlight::kFileName), shown_, record);
  grid_->clearContents();
  // Kept in a member because SaveToPackage stores these rows, so what is saved is the highlight on
  // screen.
  rows_ = game::HighlightRows(record);
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) SetRow(grid_, r, rows_[Z(r)]);
  const game::HighlightHeaders h = game::LeagueHighlightHeaders(record);
  header1_->setText(Q(h.date));
  header2_->setText(Q(h.situation));
}

// Builds the block from the label texts and rows_ as last displayed, without reading the file
// again. Activate fills both when the window is shown, before the button can be clicked.
void HighlightsWindow::SaveToPackage() {
  const game::HighlightHeaders h{platform::Utf8ToCp1252(header1_->text().toStdString()),
                                 platform::Utf8ToCp1252(header2_->text().toStdString())};
  if (const std::string problem = game::SaveToHighlightPackage(game::HighlightBlock(h, rows_)); !problem.empty())
    platform::ShowMessage(platform::Cp1252ToUtf8(problem), "Baseball Highlights");
}

void HighlightsWindow::ViewPackage() {
  if (!game::HighlightPackageReady()) {
    platform::ShowMessage(game::kNoHighlightsText, game::kNoHighlightsTitle);
    return;
  }
  reports::Viewer().ReportKind = "HIGHLIGHTS";
  reports::StatReportXXX();
  // Back from the report: counted again and the first shown; the package stays.
  Activate();
}

// Returns false, with a message, when there is no highlight to show; otherwise true, once the
// window has been closed again.
bool OpenHighlights(QWidget* parent) {
  const auto file = season::LeagueFolderFile(records::highlight::kFileName);
  if (game::WholeHighlightCount(platform::FileLength(file)) < 1) {
    platform::ShowMessage("There are no highlights available!", "There are no highlights available!");
    return false;
  }
  // Done once per opening and not in Activate, which also runs after a report, when the package
  // must be kept.
  game::StartHighlightPackage();
  // "E&xit" only hides the window; each showing counts the highlights again.
  static QPointer<HighlightsWindow> kept;
  KeptWindow(kept, parent, [](QWidget* owner) { return new HighlightsWindow(owner); }).exec();
  return true;
}

// A play clicked on a box score opens the game's film there.
void OpenBoxFilm(QWidget* parent, const std::string& film, int play, const std::function<void()>& beforeShown) {
  const auto folder = game::LeagueFolderPath();
  // A film that does not open at a clicked play, or fails to load, ends the call silently and
  // leaves the shared position untouched.
  if (!game::FilmOpensAtClickedPlay(folder, film)) return;
  auto loaded = game::LoadGameFilm(folder, film);
  if (!loaded.problem.empty()) return;
  // Set before exec(), since showing the viewer runs Activate, which clamps this position to the
  // film and draws that entry.
  game::Films().FilmViewPosition = play;
  FilmViewerWindow& viewer = *KeptFilmList(parent).Viewer();
  // The false disables the export button for a film opened from a box score; the film list passes
  // true.
  viewer.SetFilm(std::move(loaded), false);
  // Runs only once the film has loaded, and before exec(), which does not return until the viewer
  // is closed.
  if (beforeShown) beforeShown();
  viewer.exec();
}

}  // namespace halvar::ui
