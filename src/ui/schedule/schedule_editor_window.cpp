#include "ui/schedule/schedule_editor_window.h"

#include "ui/platform/window_size.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/program_files.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "records/league_rules_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "records/park_record.h"
#include "records/schedule_game_record.h"
#include "season/box/report_text.h"
#include "season/box/stored_game.h"
#include "season/schedule/schedule_day.h"
#include "season/schedule/schedule_editing.h"
#include "season/schedule/schedule_games.h"
#include "season/schedule/schedule_text.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/report/csv_window.h"
#include "ui/schedule/computer_scheduler_window.h"
#include "ui/schedule/schedule_tool_windows.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui {

namespace sg = records::schedule_game;

namespace {

// Column widths of the grid in twips, shown at 15 twips a pixel.
constexpr int kWidths[season::kScheduleDayColumns] = {900, 500, 1450, 250, 1450, 250, 730, 1200, 1200, 1200, 1930, 600};
// Twips widened by 13169/12167, to the nearest twip (halves to even), then pixels.
int ScaledWidth(int twips) { return static_cast<int>(std::nearbyint(twips * 13169.0 / 12167.0)) / 15; }

int SeasonYear() {
  const int year = season::ScheduleYear();
  return year > 0 ? year : 2001;
}

}  // namespace

ScheduleEditorWindow::ScheduleEditorWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Halvar! PC Baseball Schedule");
  // White headings on the window's colour; a light window colour would hide
  // them, so black stands in, as on the scheduled-games grid.
  const QColor windowColour = palette().color(QPalette::Window);
  const QColor headingBack = windowColour.lightness() < 128 ? windowColour : QColor(Qt::black);
  SetBackgroundPicture(*this, league::TexturePicture());
  // Its page scrolls on a screen smaller than its grid and buttons, so Save and Cancel stay in reach.
  QWidget* page = ScrollingPage(this, QSize());
  // The page is the window's background: a move of the pointer over it can
  // hand the focus to the visitor list (see eventFilter).
  page->setMouseTracking(true);
  page->installEventFilter(this);
  auto* outer = new QVBoxLayout(page);
  BuildMenu();
  auto* top = new QHBoxLayout;
  outer->addLayout(top);

  auto* left = new QVBoxLayout;
  top->addLayout(left);
  calendar_ = new QCalendarWidget;
  calendar_->setGridVisible(true);
  left->addWidget(calendar_);
  dateLabel_ = new QLabel("Today");
  QFont bold = dateLabel_->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 3);
  dateLabel_->setFont(bold);
  left->addWidget(dateLabel_);
  // The league folder's schedule files: a click makes one the league's schedule.
  left->addWidget(new QLabel("Schedule"));
  files_ = new QListWidget;
  files_->setObjectName("File1");
  files_->setMaximumHeight(90);
  left->addWidget(files_);
  ticker_ = new QCheckBox("Ten Minute Ticker");
  left->addWidget(ticker_);

  auto* view = new QGroupBox("View Schedule");
  auto* viewLayout = new QHBoxLayout(view);
  auto* league = new QPushButton("League");
  printList_ = new QComboBox;
  viewLayout->addWidget(league);
  viewLayout->addWidget(printList_, 1);
  left->addWidget(view);
  auto* favorite = new QGroupBox("Favorite Team");
  auto* favoriteLayout = new QVBoxLayout(favorite);
  favorite_ = new QComboBox;
  favoriteLayout->addWidget(favorite_);
  favoriteLayout->addWidget(new QLabel("Always human managed."));
  left->addWidget(favorite);
  left->addStretch();

  build_ = new QGroupBox("Build Game/Series");
  auto* build = build_;
  auto* buildLayout = new QGridLayout(build);
  buildLayout->addWidget(new QLabel("Visitor"), 0, 0);
  buildLayout->addWidget(new QLabel("Home"), 0, 1);
  visitors_ = new QListWidget;
  visitors_->setObjectName("TEAMList1");
  homes_ = new QListWidget;
  homes_->setObjectName("TEAMList2");
  buildLayout->addWidget(visitors_, 1, 0);
  buildLayout->addWidget(homes_, 1, 1);
  buildLayout->addWidget(new QLabel("Series Length"), 2, 0);
  seriesLength_ = new QComboBox;
  for (int n = 1; n <= 162; ++n) seriesLength_->addItem(" " + QString::number(n));
  seriesLength_->setCurrentIndex(2);
  buildLayout->addWidget(seriesLength_, 2, 1);
  addButton_ = new QPushButton("&Add Series");
  buildLayout->addWidget(addButton_, 3, 0, 1, 2);
  top->addWidget(build, 1);

  grid_ = new QTableWidget;
  grid_->setColumnCount(season::kScheduleDayColumns);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStyleSheet(
      QString("QHeaderView::section { background: %1; color: white; }").arg(headingBack.name()));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  for (int c = 0; c < season::kScheduleDayColumns; ++c) grid_->setColumnWidth(c, ScaledWidth(kWidths[c]));
  outer->addWidget(grid_, 1);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton("&Save");
  auto* cancel = new QPushButton("&Cancel");
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);
  FitToScreen(this, QSize(1280, 760));
  setMouseTracking(true);

  connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
    if (filling_ || !isVisible()) return;
    const QDate d = calendar_->selectedDate();
    // A day of another month starts that month at its first day.
    UpdateCalendarDate(d.month(), d.month() != month_ ? 1 : d.day());
  });
  // Paging to another month takes its first day, as a click on it would.
  connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this](int, int month) {
    if (filling_ || !isVisible() || month == month_) return;
    UpdateCalendarDate(month, 1);
  });
  connect(ticker_, &QCheckBox::toggled, this, [this](bool on) {
    if (filling_) return;
    season::KeepTickerShown(on);
    DisplaySked();
  });
  connect(league, &QPushButton::clicked, this, [this] { ShowListing(season::LeagueScheduleListing()); });
  connect(printList_, &QComboBox::activated, this, [this](int i) {
    if (i >= 0 && static_cast<std::size_t>(i) < teamNumbers_.size())
      ShowListing(season::TeamScheduleListing(teamNumbers_[static_cast<std::size_t>(i)]));
  });
  connect(favorite_, &QComboBox::activated, this, [this](int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= teamNumbers_.size()) return;
    season::MakeTeamHumanManaged(teamNumbers_[static_cast<std::size_t>(i)]);
    DisplaySked();
  });
  connect(addButton_, &QPushButton::clicked, this, [this] { AddSeriesCommand(); });
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { UseScheduleFile(FromQt(item->text())); });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) { ClickCell(row, column); });
  connect(save, &QPushButton::clicked, this, [this] {
    if (SaveCommand()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    focusTeamsPending_ = false;
    if (platform::AskYesNo("Exit without saving changes?", "Exit without saving changes?", true)) reject();
  });
}

void ScheduleEditorWindow::BuildMenu() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  QMenu* tools = bar->addMenu("Tools");
  // A tool that opens a window of its own activates the editor again when
  // it closes: lists, ticker and opening date are read afresh.
  auto add = [this](QMenu* menu, const char* caption, std::function<void()> run, bool opensWindow = false) {
    connect(menu->addAction(caption), &QAction::triggered, this, [this, run, opensWindow] {
      run();
      if (opensWindow) Activate();
      else DisplaySked();
    });
  };
  add(tools, "Erase Entire Schedule", [this] {
    if (!platform::AskYesNoIrreversible("Delete Current Schedule?", "Delete Current Schedule?", false)) return;
    const season::ScheduleEdit e = season::EraseSchedule();
    if (!e.message.empty()) Tell(e.message);
  });
  add(tools, "Set All Managers Computer", [] { season::SetAllManagers('C'); });
  add(tools, "Set All Managers Human", [] { season::SetAllManagers('H'); });
  add(tools, "Set All Home Managers Human", [] { season::SetAllHomeManagers('H'); });
  QMenu* times = tools->addMenu("Set All Game Times");
  add(times, "Day Games", [] {
    if (platform::AskYesNo("Set all games to day games?", "Set all games to day games?", true))
      season::SetAllGameTimes('D');
  });
  add(times, "Night Games", [] {
    if (platform::AskYesNo("Set all games to night games?", "Set all games to night games?", true))
      season::SetAllGameTimes('N');
  });
  const auto named = [this](bool copy) {
    // A new name starts from the whole file name, extension and all.
    const QString start = copy ? ToQt(season::ScheduleFileName()) : "NewSchedule";
    // Hidden, not destroyed, between showings; its name is filled in each time.
    static QPointer<NewScheduleDialog> kept;
    NewScheduleDialog& dialog = KeptWindow(kept, this, [&](QWidget* owner) { return new NewScheduleDialog(owner, start); });
    dialog.SetName(start);
    if (dialog.exec() != QDialog::Accepted) return;
    const QString name = dialog.Name();
    const season::ScheduleEdit e = season::NewScheduleFile(FromQt(name), copy);
    if (!e.message.empty()) Tell(e.message);
    FillFileList();
    const auto [m, d] = season::OpeningScheduleDate();
    ShowDate(m, d);
  };
  add(tools, "Create New Blank Schedule", [named] { named(false); }, true);
  add(tools, "Edit Schedule Name", [named] { named(true); }, true);
  add(tools, "Import .csv or .txt Schedule", [this] { ImportCsvCommand(); }, true);
  add(tools, "Import Schedule Template", [this] {
    // Hidden, not destroyed, between showings: the lists keep their folder.
    static QPointer<TemplateImportWindow> kept;
    TemplateImportWindow* window =
        &KeptWindow(kept, this, [](QWidget* owner) { return new TemplateImportWindow(owner); });
    if (window->exec() == QDialog::Accepted) {
      const auto [m, d] = season::OpeningScheduleDate();
      ShowDate(m, d);
    }
  }, true);
  add(tools, "Export CSV Schedule", [this] { ExportCsvCommand(); }, true);
  // Offered beside the CSV export; it writes nothing.
  add(tools, "Txt File", [] {});
  add(tools, "Computer &Generate Schedule", [this] { GenerateCommand(); }, true);
}

// Each message is its own title.
void ScheduleEditorWindow::Tell(const std::string& text) { platform::ShowMessage(text, text); }

void ScheduleEditorWindow::FillTeamLists() {
  teamNumbers_.clear();
  for (int t = 1; t <= 80; ++t)
    if (season::ClubActive(t)) teamNumbers_.push_back(t);
  visitors_->clear();
  homes_->clear();
  printList_->clear();
  favorite_->clear();
  for (int t : teamNumbers_) {
    const QString city = ToQt(season::ClubCity(t));
    visitors_->addItem(city);
    homes_->addItem(city);
    printList_->addItem(city);
    favorite_->addItem(city);
  }
  printList_->setCurrentIndex(-1);
  favorite_->setCurrentIndex(-1);
}

void ScheduleEditorWindow::Activate() {
  filling_ = true;
  ticker_->setChecked(season::TickerShown());
  FillTeamLists();
  FillFileList();
  filling_ = false;
  const auto [m, d] = season::OpeningScheduleDate();
  ShowDate(m, d);
}

void ScheduleEditorWindow::ShowDate(int month, int day) {
  month_ = month;
  day_ = day;
  season::SetScheduleEditorDate(month, day);
  filling_ = true;
  calendar_->setSelectedDate(QDate(SeasonYear(), month, std::min(day, QDate(SeasonYear(), month, 1).daysInMonth())));
  filling_ = false;
  DisplaySked();
}

void ScheduleEditorWindow::UpdateCalendarDate(int month, int day) {
  ShowDate(month, day);
  season::StoreScheduleEditorDate(month, day);
  focusTeamsPending_ = true;
}

void ScheduleEditorWindow::MovedOverBackground() {
  // After a new date the pointer's next move over the window puts the visitor list in reach of the keys.
  if (focusTeamsPending_) {
    focusTeamsPending_ = false;
    visitors_->setFocus();
  }
}

void ScheduleEditorWindow::mouseMoveEvent(QMouseEvent* event) {
  MovedOverBackground();
  QDialog::mouseMoveEvent(event);
}

bool ScheduleEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) MovedOverBackground();
  return QDialog::eventFilter(watched, event);
}

bool ScheduleEditorWindow::UseScheduleFile(const std::string& file) {
  const season::ScheduleEdit e = season::UseScheduleFile(file);
  if (!e.message.empty()) Tell(e.message);
  const auto [m, d] = season::OpeningScheduleDate();
  ShowDate(m, d);
  return e.changed;
}

void ScheduleEditorWindow::FillFileList() {
  files_->clear();
  for (const std::string& f : season::LeagueScheduleFiles()) files_->addItem(ToQt(f));
}

void ScheduleEditorWindow::DisplaySked() {
  const std::string date = season::ScheduleDateText(month_, day_);
  dateLabel_->setText(ToQt(date));
  addButton_->setText(ToQt("Add Series " + date));
  build_->setTitle(ToQt("Build Game/Series - " + date));
  const auto headings = season::ScheduleDayHeadings(month_, day_);
  QStringList labels;
  for (const auto& h : headings) labels << ToQt(h);
  grid_->setHorizontalHeaderLabels(labels);
  // The date's column keeps its width unless that cuts its heading
  // ("September 30" stood as "eptember :"): then it holds the heading whole.
  const int dateWidth = grid_->horizontalHeader()->fontMetrics().horizontalAdvance(labels[0]) +
                        2 * grid_->style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
  grid_->setColumnWidth(0, std::max(ScaledWidth(kWidths[0]), dateWidth));
  const auto rows = season::ScheduleDayRows(month_, day_);
  rowGames_.clear();
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    rowGames_.push_back(rows[r].game);
    for (int c = 0; c < season::kScheduleDayColumns; ++c) {
      // Every column of the day grid is aligned left-top.
      auto* item = new QTableWidgetItem(ToQt(rows[r].cells[static_cast<std::size_t>(c)]));
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
      grid_->setItem(static_cast<int>(r), c, item);
    }
  }
}

void ScheduleEditorWindow::ClickCell(int row, int column) {
  if (row < 0 || static_cast<std::size_t>(row) >= rowGames_.size()) return;
  const int game = rowGames_[static_cast<std::size_t>(row)];
  const season::GridClick click = season::ClickScheduleCell(game, column);
  if (!click.edit.message.empty()) {
    Tell(click.edit.message);
    return;
  }
  if (click.wantsLocation) {
    static QPointer<GameLocationDialog> kept;
    ExecKept(kept, this, [game](QWidget* owner) { return new GameLocationDialog(owner, game); },
             [game](GameLocationDialog& w) { w.Activate(game); });
  }
  if (click.wantsBox) {
    // The stored game's box score: "BOX" and the game's number in the scores.
    const std::string box = season::GameBoxFileName(game);
    const int number = box.size() > 3 ? std::atoi(box.c_str() + 3) : 0;
    const season::StoredGameReport report =
        number > 0 ? season::ShowStoredGame(number, season::StoredReport::BoxScore) : season::StoredGameReport{};
    if (!report.ok) {
      Tell(report.message.empty() ? "Box file is not available!" : report.message);
      return;
    }
    // The stored game's report file is written: the box score is shown as a box.
    ShowReportFile("BOX");
    return;
  }
  DisplaySked();
}

void ScheduleEditorWindow::ChooseSeries(int visitor, int home, int length) {
  const auto at = [this](int team) {
    const auto it = std::find(teamNumbers_.begin(), teamNumbers_.end(), team);
    return it == teamNumbers_.end() ? -1 : static_cast<int>(it - teamNumbers_.begin());
  };
  visitors_->setCurrentRow(at(visitor));
  homes_->setCurrentRow(at(home));
  seriesLength_->setCurrentIndex(length - 1);
}

void ScheduleEditorWindow::AddSeriesCommand() {
  const auto team = [this](QListWidget* list) {
    const int row = list->currentRow();
    return row >= 0 && static_cast<std::size_t>(row) < teamNumbers_.size() ? teamNumbers_[static_cast<std::size_t>(row)] : 0;
  };
  const season::ScheduleEdit e =
      season::AddScheduleSeries(month_, day_, team(visitors_), team(homes_), seriesLength_->currentIndex() + 1);
  if (!e.message.empty()) Tell(e.message);
  DisplaySked();
}

bool ScheduleEditorWindow::SaveCommand() { return season::SaveSortedSchedule(); }

void ScheduleEditorWindow::ShowListing(const std::vector<std::string>& lines) {
  if (!season::WriteReportFile(lines)) {
    Tell("The report file could not be written.");
    return;
  }
  ShowReportFile("SCHEDULE");
}

void ScheduleEditorWindow::ShowReportFile(const char* kind) {
  // Shown as the preferences choose; back from the viewer the editor is activated again.
  reports::Viewer().ReportKind = kind;
  reports::StatReportXXX();
  Activate();
}

void ScheduleEditorWindow::ImportCsvCommand() {
  static QPointer<CsvScheduleImportWindow> kept;
  CsvScheduleImportWindow* window =
      &KeptWindow(kept, this, [](QWidget* owner) { return new CsvScheduleImportWindow(owner); });
  window->exec();
  // The grid is drawn again whatever the import did, on the date of the last
  // game it examined; a month or day it refused leaves the date shown.
  const int m = window->ExaminedMonth(), d = window->ExaminedDay();
  if (m >= 1 && m <= 12) ShowDate(m, d >= 1 ? d : day_);
  else DisplaySked();
}

void ScheduleEditorWindow::ExportCsvCommand() {
  // The export window writes the rows: month, day, day or night, visitor, home; no heading row.
  CsvWindow& window = KeptCsvWindow(this);
  const auto rows = season::ScheduleCsvRows();
  reports::ExportGrid& grid = window.Grid();
  grid.Resize(static_cast<int>(rows.size()), 5);
  for (int c = 0; c < 5; ++c) grid.ColWidth[static_cast<std::size_t>(c)] = 1000;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < 5; ++c) grid.TextMatrix(static_cast<int>(r), c) = rows[r][static_cast<std::size_t>(c)];
  window.exec();
}

void ScheduleEditorWindow::GenerateCommand() {
  // The schedule is written as it stands, in table order, before the scheduler replaces it in memory.
  if (!season::SaveScheduleInTableOrder()) {
    Tell("The schedule could not be written; the computer scheduler was not opened.");
    return;
  }
  if (OpenComputerScheduler(this)) {
    const auto [m, d] = season::OpeningScheduleDate();
    ShowDate(m, d);
  }
}

GameLocationDialog::GameLocationDialog(QWidget* parent, int game) : QDialog(parent), game_(game) {
  setWindowTitle("Modify Game Location");
  setObjectName("BBchangeSKEDpark");
  auto* page = new QVBoxLayout(this);
  auto* select = new QLabel("Select a new park for this game", this);
  select->setObjectName("Label1");
  parks_ = new QListWidget(this);
  parks_->setObjectName("ParkList");
  Activate(game);
  auto* note = new QLabel("Double-click to change the location for this game.k.", this);
  note->setObjectName("Label2");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  page->addWidget(select);
  page->addWidget(parks_, 1);
  page->addWidget(note);
  page->addWidget(cancel, 0, Qt::AlignRight);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(parks_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (ChooseRow(parks_->row(item))) accept();
    else reject();
  });
  OpenFitted(this, {420, 520});
}

void GameLocationDialog::Activate(int game) {
  game_ = game;
  // The park table is read afresh, so parks edited elsewhere are listed.
  league::LoadParks();
  parks_->clear();
  numbers_.clear();
  for (const season::ParkChoice& park : season::GameParkChoices()) {
    parks_->addItem(ToQt(park.name));
    numbers_.push_back(park.park);
  }
}

bool GameLocationDialog::ChooseRow(int row) {
  if (row < 0 || row >= static_cast<int>(numbers_.size())) return false;
  const char* q = "Warning:Are you sure you want to change the park for this game?";
  if (!platform::AskYesNo(q, q, false)) return false;
  season::SetGamePark(game_, numbers_[static_cast<std::size_t>(row)]);
  return true;
}

bool OpenScheduleEditor(QWidget* parent) {
  league::LoadGameSetup();
  league::LoadSchedule();
  if (season::ScheduleSeasonBegun() &&
      !platform::AskYesNoIrreversible("Warning: Games have already been played! Continue?",
                                      "Warning: Games have already been played! Continue?", false))
    return false;
  // One window for the program's life: hidden on close, so its choices (the
  // series length among them) stay for the next opening.
  static QPointer<ScheduleEditorWindow> kept;
  ScheduleEditorWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new ScheduleEditorWindow(owner); });
  window.Activate();
  window.exec();
  return true;
}

}  // namespace halvar::ui
