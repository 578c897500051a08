#include "ui/draft/draft_windows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "draft/draft_order.h"
#include "draft/draft_reports.h"
#include "draft/draft_run.h"
#include "draft/draft_state.h"
#include "draft/eligibility.h"
#include "draft/managers.h"
#include "draft/new_league.h"
#include "draft/placing.h"
#include "draft/player_figures.h"
#include "draft/pool.h"
#include "draft/suggestion.h"
#include "league/files/club_colours.h"
#include "league/files/club_face.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/setup.h"
#include "maintenance/league_folders.h"
#include "records/game_setup_record.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "ui/card/open_card.h"
#include "ui/report/csv_window.h"
#include "ui/platform/brand_picture.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"
#include "ui/platform/faces.h"

namespace halvar::ui::draft {

namespace d = halvar::draft;
namespace lf = halvar::draft::log_fields;
namespace pl = records::player;
namespace tm = records::team;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }
std::string City(int team) {
  return team >= 1 && team <= tm::kLeagueTeams ? league::ClubCity(team) : "";
}
void Tell(const std::string& text) { platform::ShowMessage(text, text); }
// A report file that cannot be written is told, not passed over in silence.
bool WriteReport(const std::vector<std::string>& lines) {
  if (season::WriteReportFile(lines)) return true;
  platform::ShowMessage("The report file could not be written.", "Report Not Written");
  return false;
}
// The setup's opening screen value that opens this window at start-up.
constexpr std::uint8_t kDraftOpening = 5;

QPushButton* Button(QWidget* parent, QBoxLayout* row, const char* caption, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  row->addWidget(b);
  return b;
}

QComboBox* List(QWidget* parent, const std::vector<std::string>& items, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  for (const auto& item : items) c->addItem(QString::fromStdString(item));
  return c;
}

// A club's colours on a label, or black on white for the words given.
void Colour(QLabel* label, int team, const std::string& otherwise) {
  if (team < 1 || team > tm::kLeagueTeams) {
    label->setText(QString::fromStdString(otherwise));
    label->setStyleSheet("color: black; background: white; padding: 4px;");
    return;
  }
  const league::ClubFace club = league::ClubFaceOf(team);
  const auto rgb = [](std::uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF).name();
  };
  label->setText(Text(City(team)));
  // The club's own text colour, else black or white where it cannot be told from its background.
  const std::uint32_t fore = league::ReadableTextColour(club.foreground, club.background);
  label->setStyleSheet("padding: 4px; color: " + rgb(fore) + "; background: " + rgb(club.background) + ";");
}

QButtonGroup* Options(QWidget* parent, QBoxLayout* into, const std::vector<std::pair<int, const char*>>& items,
                      const char* name) {
  auto* group = new QButtonGroup(parent);
  group->setObjectName(name);
  for (const auto& [id, caption] : items) {
    auto* b = new QRadioButton(caption, parent);
    group->addButton(b, id);
    into->addWidget(b);
  }
  return group;
}

}  // namespace

// --- the draft window -----------------------------------------------------------

namespace {
// The window's designed size, which its page keeps where it is scaled down.
constexpr QSize kDraftDesign{1180, 720};
}  // namespace

DraftWindow::DraftWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBDRAFT");
  d::Draft().SkipNextAgentDisplay = true;
  SetBackgroundPicture(*this, league::TexturePicture());
  setWindowTitle("Halvar! PC Baseball Draft");
  // Where the screen is smaller than the design, the page is laid out at the
  // design size and shown whole, scaled down with its controls; elsewhere it
  // fills the window (an offscreen picture, whose controls stay the window's
  // children, scrolls). The menus stay above it.
  auto* menus = new QMenuBar(this);
  const QSize room = FreeRoom(nullptr);
  const int menuHeight = menus->sizeHint().height();
  const bool scaled = (room.width() < kDraftDesign.width() || room.height() < kDraftDesign.height() + menuHeight) &&
                      QGuiApplication::platformName() != "offscreen";
  auto* page = new QVBoxLayout(scaled ? ScaledPage(this, kDraftDesign) : ScrollingPage(this, QSize()));
  layout()->setMenuBar(menus);
  QMenu* tools = menus->addMenu("&Tools");
  tools->addAction("&Delete Partial Players", this, [this] {
    if (!platform::AskYesNo("Delete all partial player data?", "Delete all partial player data?", true)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    d::DeletePartialFreeAgents();
    DisplayAgents();
    QApplication::restoreOverrideCursor();
  });
  // The log is not written first: the activation after it reads the stored
  // draft and pause options back, as after any child window.
  tools->addAction("Set Draft Eligibility", this, [this] {
    OpenEligibilityWindow(this);
    DisplayAgents();
    ChildClosed();
  });
  // The free-agent list's pop-up menu: a right press on the grid opens it.
  auto* playerMenu = new QMenu("&Player", this);
  playerMenu->setObjectName("PlayerMenu");
  playerMenu->addAction("&Draft", this, [this] {
    if (draftCommand_->isEnabled()) DraftSelected();
    else QApplication::beep();
  });
  playerMenu->addAction("&View", this, [this] { ViewPlayer(); });
  playerMenu->addAction("Delete", this, [this] {
    auto& sel = d::Draft().SelectedPlayer;
    if (sel == 0) return Tell("You must specify a player!");
    const std::string q = "Delete " + platform::Trim(d::PoolShortName(sel)) + "?";
    if (!platform::AskYesNo(q, q, true)) return;
    if (const std::string why = d::DeleteFreeAgent(sel); !why.empty()) return Tell(why);
    DisplayAgents();
  });

  auto* top = new QHBoxLayout;
  auto* clock = new QGroupBox("On The Clock", this);
  auto* clockRows = new QVBoxLayout(clock);
  teamLabel_ = new QLabel(clock);
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setMinimumWidth(160);
  pickLabel_ = new QLabel(clock);
  pickLabel_->setObjectName("PickLabel");
  clockRows->addWidget(teamLabel_);
  clockRows->addWidget(pickLabel_);
  top->addWidget(clock);

  auto* choices = new QGroupBox("Draft Specifications", this);
  auto* choiceRows = new QVBoxLayout(choices);
  auto* modeRow = new QHBoxLayout;
  draftOption_ = Options(choices, modeRow, {{lf::kManualDraft, "Manual Draft"}, {lf::kRoundByRound, "Round-By-Round"}},
                         "DraftOption");
  choiceRows->addLayout(modeRow);
  teamList_ = new QComboBox(choices);
  teamList_->setObjectName("TeamList");
  teamList_->setPlaceholderText("Draft Team");
  choiceRows->addWidget(teamList_);
  auto* choiceButtons = new QHBoxLayout;
  continueCommand_ = Button(choices, choiceButtons, "&Continue Draft", "ContinueCommand");
  auto* suggest = Button(choices, choiceButtons, "&Computer Suggest", "Command5");
  choiceRows->addLayout(choiceButtons);
  auto* choiceButtons2 = new QHBoxLayout;
  auto* managers = Button(choices, choiceButtons2, "&General Managers", "Command3");
  auto* order = Button(choices, choiceButtons2, "Modify Draft &Order", "Command2");
  choiceRows->addLayout(choiceButtons2);
  top->addWidget(choices);

  auto* pause = new QGroupBox("Pause", this);
  auto* pauseRows = new QVBoxLayout(pause);
  pauseOption_ = Options(pause, pauseRows,
                         {{lf::kPauseAfterPick, "After Each Pick"}, {lf::kPauseAfterRound, "After Each Round"},
                          {lf::kPauseAfterDraft, "After Draft"}},
                         "PauseOption");
  top->addWidget(pause);

  auto* snapshot = new QGroupBox("Team Snapshot", this);
  auto* snapRows = new QVBoxLayout(snapshot);
  auto* picksRow = new QHBoxLayout;
  picksRow->addWidget(new QLabel("View Picks>", snapshot));
  viewPicksList_ = new QComboBox(snapshot);
  viewPicksList_->setObjectName("ViewDraftPicksList");
  picksRow->addWidget(viewPicksList_);
  snapRows->addLayout(picksRow);
  viewTeamList_ = new QComboBox(snapshot);
  viewTeamList_->setObjectName("ViewTeamList");
  snapRows->addWidget(viewTeamList_);
  rosterList_ = new QListWidget(snapshot);
  rosterList_->setObjectName("RosterList");
  rosterList_->setFont(QFont(FixedFamilies(), 8));
  rosterList_->setMinimumWidth(260);
  rosterList_->setMaximumHeight(110);
  snapRows->addWidget(rosterList_);
  top->addWidget(snapshot);
  page->addLayout(top);

  auto* filter = new QGroupBox("Filter", this);
  auto* filterGrid = new QGridLayout(filter);
  const auto labelled = [&](int col, const char* label, QWidget* w) {
    filterGrid->addWidget(new QLabel(label, filter), 0, col);
    filterGrid->addWidget(w, 1, col);
  };
  batsList_ = List(filter, d::kBatsItems, "BatsList");
  throwsList_ = List(filter, d::kThrowsItems, "ThrowsList");
  playerList_ = List(filter, d::kPlayerItems, "PlayerList");
  battingMin_ = List(filter, d::kAtBatsItems, "BattingMin");
  pitchingMin_ = List(filter, d::kInningsItems, "PitchingMin");
  displayList_ = List(filter, d::kDisplayItems, "DisplayList");
  labelled(0, "Bats", batsList_);
  labelled(1, "Throws", throwsList_);
  labelled(2, "Players", playerList_);
  labelled(3, "AB Min", battingMin_);
  labelled(4, "IP Min", pitchingMin_);
  labelled(5, "Display", displayList_);
  ageCheck_ = new QCheckBox("Age", filter);
  salaryCheck_ = new QCheckBox("Salary", filter);
  originalTeamCheck_ = new QCheckBox("Original Team", filter);
  ageCheck_->setObjectName("AgeCheck");
  salaryCheck_->setObjectName("SalaryCheck");
  originalTeamCheck_->setObjectName("OriginalTeamCheck");
  ageCheck_->setChecked(true);
  originalTeamCheck_->setChecked(true);
  filterGrid->addWidget(ageCheck_, 0, 6);
  filterGrid->addWidget(salaryCheck_, 1, 6);
  filterGrid->addWidget(originalTeamCheck_, 0, 7);
  firstYearText_ = new QLineEdit(filter);
  lastYearText_ = new QLineEdit(filter);
  searchText_ = new QLineEdit(filter);
  abbrevText_ = new QLineEdit(filter);
  for (QLineEdit* e : {firstYearText_, lastYearText_, abbrevText_}) e->setMaximumWidth(60);
  auto* years = new QHBoxLayout;
  years->addWidget(firstYearText_);
  years->addWidget(new QLabel("-", filter));
  years->addWidget(lastYearText_);
  filterGrid->addWidget(new QLabel("Year", filter), 0, 8);
  filterGrid->addLayout(years, 1, 8);
  filterGrid->addWidget(new QLabel("Name: Last,First", filter), 0, 9);
  filterGrid->addWidget(searchText_, 1, 9);
  filterGrid->addWidget(new QLabel("Original Team", filter), 0, 10);
  filterGrid->addWidget(abbrevText_, 1, 10);
  auto* refresh = new QPushButton("&Refresh", filter);
  refresh->setObjectName("Command6");
  filterGrid->addWidget(refresh, 1, 11);
  page->addWidget(filter);

  auto* player = new QHBoxLayout;
  playerFrame_ = new QLabel("Player", this);
  playerFrame_->setObjectName("PlayerFrame");
  playerFrame_->setMinimumWidth(220);
  player->addWidget(playerFrame_);
  const char* labelNames[] = {"BatsLabel", "ThrowsLabel", "AgeLabel", "PositionLabel"};
  for (std::size_t k = 0; k < playerLabels_.size(); ++k) {
    playerLabels_[k] = new QLabel(this);
    playerLabels_[k]->setObjectName(labelNames[k]);
    player->addWidget(playerLabels_[k]);
  }
  player->addStretch(1);
  auto* view = Button(this, player, "&View Player", "Command4");
  draftCommand_ = Button(this, player, "&Draft Player", "DraftCommand");
  page->addLayout(player);

  grid_ = new QTableWidget(this);
  grid_->setObjectName("Grid");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(18);
  grid_->setFont(QFont(SansFamilies(), 8));
  page->addWidget(grid_, 1);
  notAllLabel_ = new QLabel(this);
  notAllLabel_->setObjectName("NotAllPlayersDisplayedLabel");
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(notAllLabel_, 1);
  auto* print = Button(this, bottom, "&View/Print", "Command7");
  auto* csv = Button(this, bottom, "CSV", "CsvCommand");
  csv->setToolTip(" Export To CSV File ");
  openingCheck_ = new QCheckBox("Opening Screen", this);
  openingCheck_->setObjectName("OpeningCheck");
  openingCheck_->setToolTip(
      " Display this screen when starting the program.  Open the setup screen to select an opening screen. ");
  bottom->addWidget(openingCheck_);
  auto* exit = Button(this, bottom, "Exit", "Command1");
  page->addLayout(bottom);
  OpenFitted(this, kDraftDesign);
  if (scaled) {
    // The scaled page keeps the design's proportions; the window takes them, with no empty bands.
    const int menu = menus->sizeHint().height();
    const double scale = std::min({1.0, width() / static_cast<double>(kDraftDesign.width()),
                                   (height() - menu) / static_cast<double>(kDraftDesign.height())});
    resize(width(), static_cast<int>(std::ceil(kDraftDesign.height() * scale)) + menu);
  }

  // The handlers: each a few lines over src/draft.
  connect(draftOption_, &QButtonGroup::idClicked, this, [this](int id) { SetMode(id); });
  connect(pauseOption_, &QButtonGroup::idClicked, this, [this](int id) { SetPause(id); });
  connect(teamList_, &QComboBox::activated, this, [this](int i) {
    ChooseTeam(i >= 0 && Z(i) < teams_.size() ? teams_[Z(i)] : 0);
  });
  connect(continueCommand_, &QPushButton::clicked, this, [this] { ContinueDraft(); });
  connect(suggest, &QPushButton::clicked, this, [this] { ComputerSuggest(); });
  connect(managers, &QPushButton::clicked, this, [this] {
    d::WriteDraftLog();
    d::Draft().SkipNextAgentDisplay = true;
    OpenGeneralManagersWindow(this);
    d::ReadDraftLog();
    ChildClosed();
  });
  connect(order, &QPushButton::clicked, this, [this] {
    d::WriteDraftLog();
    d::Draft().SkipNextAgentDisplay = true;
    OpenDraftOrderWindow(this);
    d::ReadDraftLog();
    ChildClosed();
  });
  for (QComboBox* c : {batsList_, throwsList_, playerList_, battingMin_, pitchingMin_, displayList_})
    connect(c, &QComboBox::activated, this, [this] { FiltersChanged(); });
  // The column checks and the typed filters keep nothing in the log: they redraw alone.
  for (QCheckBox* c : {ageCheck_, salaryCheck_, originalTeamCheck_})
    connect(c, &QCheckBox::clicked, this, [this] { DisplayAgents(); });
  for (QLineEdit* e : {searchText_, abbrevText_})
    connect(e, &QLineEdit::textChanged, this, [this] { DisplayAgents(); });
  for (QLineEdit* e : {firstYearText_, lastYearText_})
    connect(e, &QLineEdit::textChanged, this, [this](const QString& t) {
      const double year = platform::Val(Cp(t));
      if (year >= 1880 && year <= 2100) DisplayAgents();
    });
  // The display and player choices go to the log unwritten: a list's own click or leaving the window saves them.
  connect(refresh, &QPushButton::clicked, this, [this] {
    d::Draft().SkipNextAgentDisplay = false;
    auto& log = d::Draft().Log;
    log.Set(d::log_fields::DisplayChoice, std::max(displayList_->currentIndex(), 0));
    log.Set(d::log_fields::PlayerFilter, std::max(playerList_->currentIndex(), 0));
    DisplayAgents();
  });
  // A press of any button chooses the row.
  connect(grid_, &QTableWidget::cellPressed, this, [this](int row, int) {
    if (const auto* item = grid_->item(row, 0)) SelectPlayer(item->text().toInt());
  });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { ViewPlayer(); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this, playerMenu](const QPoint& at) {
    playerMenu->exec(grid_->viewport()->mapToGlobal(at));
  });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    // Sorted as listed: a header click rebuilds nothing.
    d::HeaderClicked(list_, sort_, column);
    FillGrid();
  });
  connect(view, &QPushButton::clicked, this, [this] { ViewPlayer(); });
  connect(draftCommand_, &QPushButton::clicked, this, [this] { DraftSelected(); });
  connect(print, &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(csv, &QPushButton::clicked, this, [this] { ExportCsv(); });
  connect(exit, &QPushButton::clicked, this, [this] { Exit(); });
  connect(openingCheck_, &QCheckBox::clicked, this, [](bool on) {
    league::KeepOpeningScreen(kDraftOpening, on);
  });
  connect(viewPicksList_, &QComboBox::activated, this, [this](int i) { ViewPicks(i); });
  connect(viewTeamList_, &QComboBox::activated, this, [this](int i) { ViewTeam(i); });

  // The window's first set-up: the lists take their places from the log and
  // store them there as their clicks do (a league with no club too, whose
  // activation stops before the log); the pool is loaded afresh.
  d::ReadDraftLog();
  filling_ = true;
  ListsFromLog();
  filling_ = false;
  d::WriteDraftLog();
  d::DropAgents();
}

void DraftWindow::ListsFromLog() {
  // A display choice past the last is stored as the last at the next write.
  const d::AgentFilters f = d::FiltersFromLog();
  d::FiltersIntoLog(f);
  batsList_->setCurrentIndex(f.bats);
  throwsList_->setCurrentIndex(f.throws);
  playerList_->setCurrentIndex(f.players);
  battingMin_->setCurrentIndex(f.atBatsMin);
  pitchingMin_->setCurrentIndex(f.inningsMin);
  displayList_->setCurrentIndex(f.display);
}

void DraftWindow::FillTeamLists() {
  teams_ = d::TeamsByCity();
  for (QComboBox* c : {teamList_, viewPicksList_, viewTeamList_}) {
    c->clear();
    for (int t : teams_) c->addItem(Text(City(t)));
    c->setCurrentIndex(-1);
  }
}

void DraftWindow::Activate() {
  auto& draft = d::Draft();
  draft.SkipNextAgentDisplay = true;
  // The grid's heading cells in the window's colour with white text; where
  // white cannot be told from it (a window near white), on the program's navy. With
  // the texture picture behind the window its brush carries no colour of the
  // window's (it reads black): the colour is the one the window has under it.
  const QBrush ground = palette().window();
  const QColor window =
      ground.style() == Qt::TexturePattern ? QApplication::palette().color(QPalette::Window) : ground.color();
  const auto bgr = [](const QColor& c) {
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
  };
  constexpr std::uint32_t kWhiteText = 0xFFFFFF;
  const QColor heading =
      league::ReadableTextColour(kWhiteText, bgr(window)) == kWhiteText ? window : QColor(kBrandColour);
  grid_->horizontalHeader()->setStyleSheet(
      QString("QHeaderView::section { background: %1; color: white; }").arg(heading.name()));
  const auto& setup = league::ProgramSetup();
  // Only ever checked here; a box cleared by hand clears the opening choice itself.
  if (setup.Get(records::game_setup::OpeningScreen) == kDraftOpening) openingCheck_->setChecked(true);
  pickLabel_->clear();
  teamLabel_->clear();
  viewPicksList_->setCurrentIndex(-1);
  if (QWidget* owner = OutermostWindow(this); owner && owner != this) setWindowIcon(owner->windowIcon());
  // With no active club the lists keep their lines and the log is not read.
  if (d::TeamsByCity().empty()) return;
  FillTeamLists();
  d::ReadDraftLog();
  filling_ = true;
  ageCheck_->setChecked(setup.Get(records::game_setup::DraftAgeFilter) == 1);
  salaryCheck_->setChecked(setup.Get(records::game_setup::DraftSalaryFilter) == 1);
  originalTeamCheck_->setChecked(setup.Get(records::game_setup::DraftOriginalTeamFilter) == 1);
  ListsFromLog();
  auto& log = draft.Log;
  const int mode = log.Get(lf::DraftMode) == lf::kManualDraft ? lf::kManualDraft : lf::kRoundByRound;
  // The draft option chosen goes to the copy; setting the innings minimum
  // then stores it as its own click does, writing the log before the pause
  // choice is mended.
  log.Set(lf::DraftMode, mode);
  d::WriteDraftLog();
  if (log.Get(lf::PauseMode) < 1 || log.Get(lf::PauseMode) > 3) log.Set(lf::PauseMode, lf::kPauseAfterDraft);
  pauseOption_->button(log.Get(lf::PauseMode))->setChecked(true);
  filling_ = false;
  d::EnsureAgentsLoaded();
  draft.SkipNextAgentDisplay = false;
  SetMode(mode);
  if (mode == lf::kRoundByRound) {
    // Each round scanned past is shown as the scan leaves it.
    d::ScanForOpenPick(nullptr, [this](int round) {
      pickLabel_->setText("Round:" + QString::number(round));
      pickLabel_->repaint();
    });
    ShowOnTheClock();
  } else if (draft.DraftTeamNumber > 0) {
    ChooseTeam(draft.DraftTeamNumber);
  }
  draft.SkipNextAgentDisplay = false;
  DisplayAgents();
}

void DraftWindow::ChildClosed() {
  if (d::Draft().SelectedPlayer > 0) return;
  Activate();
}

void DraftWindow::ShowOnTheClock() {
  const auto& draft = d::Draft();
  pickLabel_->setText("Round:" + QString::number(draft.DraftRound));
  Colour(teamLabel_, draft.DraftTeamNumber, " Draft Complete ");
  // Also once complete: the next press tells the draft complete.
  continueCommand_->setEnabled(!draftCommand_->isEnabled());
}

void DraftWindow::SetMode(int mode) {
  auto& draft = d::Draft();
  draft.Log.Set(lf::DraftMode, mode);
  if (auto* b = draftOption_->button(mode)) b->setChecked(true);
  teamList_->setEnabled(mode != lf::kRoundByRound);
  draftCommand_->setEnabled(mode == lf::kManualDraft);
  continueCommand_->setEnabled(!draftCommand_->isEnabled());
  if (draft.DraftTeamNumber == 0)
    Colour(teamLabel_, 0, mode == lf::kManualDraft ? " Select Draft Team " : " Draft Complete ");
}

void DraftWindow::SetPause(int pause) {
  d::Draft().Log.Set(lf::PauseMode, pause);
  if (auto* b = pauseOption_->button(pause)) b->setChecked(true);
}

void DraftWindow::ChooseTeam(int team) {
  auto& draft = d::Draft();
  draft.DraftTeamNumber = team;
  for (std::size_t i = 0; i < teams_.size(); ++i)
    if (teams_[i] == team) teamList_->setCurrentIndex(static_cast<int>(i));
  Colour(teamLabel_, team, " Select Draft Team ");
  if (team > 0) d::LoadDraftingTeam(team);
}

void DraftWindow::FiltersChanged() {
  if (filling_) return;
  d::AgentFilters f = d::FiltersFromLog();
  f.bats = batsList_->currentIndex();
  f.throws = throwsList_->currentIndex();
  f.players = playerList_->currentIndex();
  f.atBatsMin = battingMin_->currentIndex();
  f.inningsMin = pitchingMin_->currentIndex();
  f.display = displayList_->currentIndex();
  d::FiltersIntoLog(f);
  d::WriteDraftLog();
  DisplayAgents();
}

void DraftWindow::DisplayAgents() {
  if (!isVisible()) return;
  if (auto& draft = d::Draft(); draft.SkipNextAgentDisplay) {
    draft.SkipNextAgentDisplay = false;
    return;
  }
  // The hourglass from the columns' set-up to the filled grid.
  platform::CurrentDialogs().SetBusy(true);
  d::AgentFilters f = d::FiltersFromLog();
  f.age = ageCheck_->isChecked();
  f.salary = salaryCheck_->isChecked();
  f.originalTeam = originalTeamCheck_->isChecked();
  f.firstYear = Cp(firstYearText_->text());
  f.lastYear = Cp(lastYearText_->text());
  f.name = Cp(searchText_->text());
  f.abbreviation = Cp(abbrevText_->text());
  const d::AgentSort kept = sort_;
  list_ = d::DisplayAgents(f);
  sort_ = kept;
  d::SortAgents(list_, sort_);
  FillGrid();
  notAllLabel_->setText(Text(list_.label));
  platform::CurrentDialogs().SetBusy(false);
}

void DraftWindow::FillGrid() {
  grid_->setUpdatesEnabled(false);
  grid_->clear();
  // No row of the last drawing stays hidden (a drafted player's).
  grid_->setRowCount(0);
  grid_->setColumnCount(static_cast<int>(list_.headers.size()));
  grid_->setRowCount(static_cast<int>(list_.rows.size()));
  QStringList headers;
  // As written, at the left of each heading cell: the leading blanks set the figures' headings right.
  for (const auto& h : list_.headers) headers << Text(h);
  grid_->setHorizontalHeaderLabels(headers);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (std::size_t c = 0; c < list_.widths.size(); ++c) {
    const int w = TwipsToPixels(list_.widths[c]);
    grid_->setColumnHidden(static_cast<int>(c), w == 0);
    if (w > 0) grid_->setColumnWidth(static_cast<int>(c), w);
  }
  for (std::size_t r = 0; r < list_.rows.size(); ++r)
    for (std::size_t c = 0; c < list_.rows[r].size(); ++c)
      grid_->setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(Text(list_.rows[r][c])));
  grid_->setUpdatesEnabled(true);
}

void DraftWindow::SelectPlayer(int record) {
  d::Draft().SelectedPlayer = record;
  DisplayPlayer();
}

void DraftWindow::DisplayPlayer() {
  const int i = d::Draft().SelectedPlayer;
  if (i <= 0 || i > d::PoolSize()) {
    playerFrame_->setText("Player");
    for (QLabel* label : playerLabels_) label->clear();
    return;
  }
  static const char* kNames[] = {"?", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  static const char* kFull[] = {"",           "Pitcher",        "Catcher",        "First Baseman",
                                "Second Baseman", "Third Baseman", "Shortstop",    "Left Fielder",
                                "Center Fielder", "Right Fielder", "Designated Hitter"};
  auto& p = d::PoolPlayer(i);
  const auto& positions = d::Draft().AgentPrimaryPosition;
  const int primary = Z(i) < positions.size() ? std::clamp(positions[Z(i)], 0, 9) : 0;
  playerFrame_->setText(Text(platform::RTrim(p.Get(pl::FirstName)) + " " + platform::RTrim(p.Get(pl::LastName)) + " " +
                             kNames[primary]));
  for (int q = 2; q <= 9; ++q)
    if (d::FieldingGames(p, q) == 0) p.Set(pl::RangeRating, Z(q), 0);
  int most = d::MostFieldingGamesPosition(p);
  if (most == 0) most = 10;
  std::string position = kFull[most];
  if (most >= 2 && most <= 9) position += "(" + std::to_string(p.Get(pl::RangeRating, Z(most))) + ")";
  playerLabels_[0]->setText(Text("Bats: " + p.Get(pl::Bats)));
  playerLabels_[1]->setText(Text("Throws: " + p.Get(pl::Throws)));
  playerLabels_[2]->setText(Text("Age: " + std::to_string(p.Get(pl::Age))));
  playerLabels_[3]->setText(Text(position));
}

bool DraftWindow::DraftSelected() {
  auto& draft = d::Draft();
  if (draft.DraftTeamNumber == 0) {
    Tell("You must specify a team!");
    return false;
  }
  if (draft.SelectedPlayer == 0) {
    Tell("You must specify a player!");
    return false;
  }
  const bool roundByRound = draft.Log.Get(lf::DraftMode) == lf::kRoundByRound;
  const int drafted = draft.SelectedPlayer;
  const d::Placement placed = d::MakePick(roundByRound ? draft.DraftRound : 0, roundByRound ? draft.DraftPick : 0,
                                          draft.DraftTeamNumber, drafted);
  if (placed != d::Placement::Placed) {
    Tell(d::PlacementMessage(placed));
    return false;
  }
  // The label looks one round ahead; the on-the-clock scan corrects it in a round-by-round run.
  pickLabel_->setText("Round: " + QString::number(draft.DraftRound + 1));
  pickLabel_->repaint();
  if (roundByRound) draftCommand_->setEnabled(false);
  // Only his row goes (height 0) until the list is next drawn. The row is
  // found by his record number: a suggested player is not the grid's current row.
  for (int r = 0; r < grid_->rowCount(); ++r)
    if (const auto* item = grid_->item(r, 0); item && item->text().toInt() == drafted) grid_->setRowHidden(r, true);
  grid_->repaint();
  draft.SelectedPlayer = 0;
  DisplayPlayer();
  if (roundByRound) ContinueDraft();
  return true;
}

void DraftWindow::ContinueDraft() {
  // The labels change at once while the computer picks go on.
  const auto show = [this](d::RunShow what, int round) {
    if (what == d::RunShow::Placed) {
      pickLabel_->setText("Round: " + QString::number(round + 1));
    } else {
      ShowOnTheClock();
      teamLabel_->repaint();
    }
    pickLabel_->repaint();
  };
  const d::RunResult r = d::ContinueDraft({}, show);
  ShowOnTheClock();
  draftCommand_->setEnabled(r.stop == d::RunStop::PersonOnClock);
  continueCommand_->setEnabled(true);
  if (!r.message.empty()) Tell(r.message);
  if (r.stop == d::RunStop::PersonOnClock) d::Draft().SkipNextAgentDisplay = false;
  // The list is drawn again for a person on the clock (from the pool the run
  // reloaded) and once the draft is complete; a pause leaves it as it stands.
  if (r.stop == d::RunStop::PersonOnClock || r.stop == d::RunStop::Complete) DisplayAgents();
}

void DraftWindow::ComputerSuggest() {
  auto& draft = d::Draft();
  if (draft.DraftTeamNumber == 0) return Tell("You must specify a team!");
  d::ComputerSuggestPlayer();
  SelectPlayer(draft.SuggestedPlayer);
}

void DraftWindow::ViewPlayer() {
  // The setup is written at every view, chosen player or not.
  KeepColumnChecks();
  league::SaveGameSetup();
  d::WriteDraftLog();
  const int i = d::Draft().SelectedPlayer;
  if (i <= 0 || i > d::PoolSize()) return Tell("You must specify a player!");
  // The card shows the pool's entry (as the list and header showed him), not his
  // file record; its copy alone loses the range ratings of positions he never played.
  const records::PlayerRecord& entry = d::PoolPlayer(i);
  records::PlayerRecord shown = entry;
  for (int q = 1; q <= 9; ++q)
    if (d::FieldingGames(shown, q) == 0) shown.Set(pl::RangeRating, Z(q), 0);
  card::OpenFreeAgentCard(this, i, entry, shown);
}

void DraftWindow::ViewPrint() {
  // The three column checks go to the program setup, saved, before the report;
  // the setup is read back after it.
  league::SetSetupChoice(records::game_setup::DraftAgeFilter, ageCheck_->isChecked() ? 1 : 0);
  league::SetSetupChoice(records::game_setup::DraftSalaryFilter, salaryCheck_->isChecked() ? 1 : 0);
  league::SetSetupChoice(records::game_setup::DraftOriginalTeamFilter, originalTeamCheck_->isChecked() ? 1 : 0);
  league::SaveGameSetup();
  d::WriteDraftLog();
  if (!WriteReport(d::FreeAgentReport(list_))) return;
  reports::Viewer().ReportKind = "LEAGUE";
  // Only the program's own report window, shown modally, activates this window
  // again, as it closes: the activation reads the setup as it stands then, and
  // only after it is the setup read back from its file.
  if (reports::StatReportInOwnWindow()) ChildClosed();
  league::LoadGameSetup();
}

void DraftWindow::ExportCsv() {
  CsvWindow& window = KeptCsvWindow(this);
  auto& grid = window.Grid();
  const auto cells = d::FreeAgentGrid(list_);
  grid.Resize(static_cast<int>(cells.size()), static_cast<int>(list_.headers.size()));
  for (std::size_t c = 0; c < list_.widths.size(); ++c) grid.ColWidth[c] = list_.widths[c];
  for (std::size_t r = 0; r < cells.size(); ++r)
    for (std::size_t c = 0; c < cells[r].size(); ++c) grid.TextMatrix(static_cast<int>(r), static_cast<int>(c)) = cells[r][c];
  window.exec();
  ChildClosed();
}

void DraftWindow::ViewPicks(int index) {
  const int team = index >= 0 && Z(index) < teams_.size() ? teams_[Z(index)] : 0;
  if (team == 0) return Tell("You must specify a team!");
  if (!WriteReport(d::DraftChoicesReport(team))) return;
  draftCommand_->setEnabled(false);
  const bool ownWindow = reports::StatReportInOwnWindow();
  // The report window closed, this one is active again: in a manual draft
  // Draft Player is offered once more. A report opened in another program
  // leaves the window as it was, Draft Player greyed.
  if (ownWindow) ChildClosed();
}

void DraftWindow::ViewTeam(int index) {
  const int team = index >= 0 && Z(index) < teams_.size() ? teams_[Z(index)] : 0;
  d::LoadDraftingTeam(team, 3);
  rosterList_->clear();
  for (const auto& line : d::TeamSnapshot(team)) rosterList_->addItem(Text(line));
}

void DraftWindow::Exit() {
  d::DropAgents();
  d::WriteDraftLog();
  hide();
}

void DraftWindow::closeEvent(QCloseEvent* event) {
  if (event->spontaneous()) {
    QApplication::beep();
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void DraftWindow::keyPressEvent(QKeyEvent* event) {
  // The window is left by Exit alone: Esc does nothing here.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void DraftWindow::reject() {
  Exit();
  QDialog::reject();
}

bool DraftWindow::KeepColumnChecks() {
  const auto& setup = league::ProgramSetup();
  bool changed = false;
  const auto keep = [&](records::At<std::uint8_t> field, const QCheckBox* box) {
    const std::uint8_t value = box->isChecked() ? 1 : 0;
    if (setup.Get(field) == value) return;
    league::SetSetupChoice(field, value);
    changed = true;
  };
  keep(records::game_setup::DraftAgeFilter, ageCheck_);
  keep(records::game_setup::DraftSalaryFilter, salaryCheck_);
  keep(records::game_setup::DraftOriginalTeamFilter, originalTeamCheck_);
  return changed;
}

void DraftWindow::hideEvent(QHideEvent* event) {
  if (!event->spontaneous() && KeepColumnChecks()) league::SaveGameSetup();
  QDialog::hideEvent(event);
}

// --- the draft order --------------------------------------------------------------

DraftOrderWindow::DraftOrderWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBDRAFTORDER");
  if (parent) setWindowIcon(OutermostWindow(parent)->windowIcon());
  SetBackgroundPicture(*this, league::TexturePicture());
  setWindowTitle("Halvar! PC Baseball Draft Order");
  auto* page = new QVBoxLayout(this);
  auto* menus = new QMenuBar(this);
  page->setMenuBar(menus);
  QMenu* tools = menus->addMenu("&Tools");
  tools->addAction("&Clear Draft Grid", this, [this] {
    if (platform::AskYesNo("Clear all undrafted positions?", "Clear all undrafted positions?", true)) ClearGrid();
  });
  tools->addAction("&Random Draft Order", this, [this] { RandomOrder(); });
  tools->addAction("View Draft Results", this, [this] {
    if (!WriteReport(d::DraftGridReport())) return;
    reports::Viewer().ReportKind = "DRAFT";
    // Shown in the program's own report window, the report is modal: closing
    // it makes this window active again, which reads the log anew.
    if (reports::StatReportInOwnWindow() && isVisible()) Activate();
  });
  auto* row = new QHBoxLayout;
  auto* style = new QGroupBox("Draft Style", this);
  auto* styleRow = new QHBoxLayout(style);
  styleOption_ = Options(style, styleRow, {{lf::kLoopStyle, "Loop"}, {lf::kStandardStyle, "Standard"}}, "DraftStyle");
  row->addWidget(style);
  row->addWidget(new QLabel("Rounds", this));
  roundsList_ = new QComboBox(this);
  roundsList_->setObjectName("RoundsList");
  for (int r = 1; r <= lf::kRounds; ++r) roundsList_->addItem(QString::number(r));
  row->addWidget(roundsList_);
  row->addWidget(new QLabel("Teams", this));
  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  teamList_->setPlaceholderText("Team List");
  row->addWidget(teamList_, 1);
  page->addLayout(row);
  grid_ = new QTableWidget(this);
  grid_->setObjectName("Grid");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setFont(QFont(SansFamilies(), 8));
  page->addWidget(grid_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("* Pick already made.", this), 1);
  auto* ok = Button(this, bottom, "&Ok", "Command1");
  page->addLayout(bottom);
  OpenFitted(this, {900, 520});
  connect(roundsList_, &QComboBox::activated, this, [this](int i) { SetRounds(i + 1); });
  connect(styleOption_, &QButtonGroup::idClicked, this, [this](int id) { SetStyle(id); });
  connect(teamList_, &QComboBox::activated, this, [this](int i) {
    ChooseTeam(i >= 0 && Z(i) < teams_.size() ? teams_[Z(i)] : 0);
  });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int r, int c) { CellClicked(r + 1, c + 1); });
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
}

void DraftOrderWindow::Activate() {
  d::ReadDraftLog();
  auto& log = d::Draft().Log;
  if (log.Get(lf::DraftStyle) != lf::kLoopStyle) log.Set(lf::DraftStyle, lf::kStandardStyle);
  teams_ = d::TeamsByCity();
  teamList_->clear();
  // The club chosen before stays the one a click enters; the list shows none.
  for (int t : teams_) teamList_->addItem(Text(platform::RTrim(league::ClubRecord(t).Get(tm::City))));
  teamList_->setCurrentIndex(-1);
  filling_ = true;
  roundsList_->setCurrentIndex(d::RoundsInUse() - 1);
  // The list's click stores the round it shows: a count past the list's 50 becomes 50.
  if (d::RoundsInUse() > 0) log.Set(lf::RoundCount, d::RoundsInUse());
  styleOption_->button(log.Get(lf::DraftStyle))->setChecked(true);
  filling_ = false;
  if (d::RoundsInUse() > 0) d::WriteDraftLog();
  DisplayGrid();
}

void DraftOrderWindow::DisplayGrid() {
  const int rounds = d::RoundsInUse(), picks = static_cast<int>(teams_.size());
  grid_->clear();
  grid_->setRowCount(picks);
  grid_->setColumnCount(rounds);
  QStringList rows, columns;
  for (int p = 1; p <= picks; ++p) rows << "Pick " + QString::number(p);
  for (int r = 1; r <= rounds; ++r) columns << "Round " + QString::number(r);
  grid_->setVerticalHeaderLabels(rows);
  grid_->setHorizontalHeaderLabels(columns);
  // The pick column 1000 twips wide, each round 1800.
  grid_->verticalHeader()->setFixedWidth(TwipsToPixels(1000));
  for (int p = 1; p <= picks; ++p)
    for (int r = 1; r <= rounds; ++r) {
      grid_->setItem(p - 1, r - 1, new QTableWidgetItem(Text(d::OrderCellText(r, p))));
      grid_->setColumnWidth(r - 1, TwipsToPixels(1800));
    }
}

void DraftOrderWindow::SetRounds(int rounds) {
  if (filling_) return;
  d::Draft().Log.Set(lf::RoundCount, rounds);
  DisplayGrid();
  d::WriteDraftLog();
}

void DraftOrderWindow::SetStyle(int style) {
  if (!filling_) d::Draft().Log.Set(lf::DraftStyle, style);
}

void DraftOrderWindow::ChooseTeam(int team) { entryTeam_ = team; }

void DraftOrderWindow::CellClicked(int pick, int round) {
  auto& draft = d::Draft();
  draft.DraftRound = round;
  draft.DraftPick = pick;
  if (const int n = d::PickedAt(round, pick); n > 0) {
    // The player stays chosen either way: the draft window, active again, keeps its lists as they are.
    draft.SelectedPlayer = n;
    const std::string name = d::PoolShortName(n);
    if (!platform::AskYesNo("Cancel This Selection?", name + " was selected here!", true)) return;
    auto& dialogs = platform::CurrentDialogs();
    dialogs.SetBusy(true);
    if (const std::string why = d::TakeBackPick(round, pick); !why.empty()) {
      dialogs.SetBusy(false);
      return Tell(why);
    }
    d::Draft().SkipNextAgentDisplay = false;
    DisplayGrid();
    // The draft window under this one shows him among the free agents again.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* owner = dynamic_cast<DraftWindow*>(w); owner && owner->isVisible()) owner->DisplayAgents();
    dialogs.SetBusy(false);
    return;
  }
  if (entryTeam_ == 0) return Tell("You must select a team to enter.");
  const bool every = round == 1 &&
                     platform::AskYesNo("Fill this selection for every round?", "Fill this selection for every round?", true);
  d::EnterTeam(round, pick, entryTeam_, every);
  DisplayGrid();
}

void DraftOrderWindow::RandomOrder() {
  for (int r = 1; r <= d::RoundsInUse(); ++r)
    for (int p = 1; p <= static_cast<int>(teams_.size()); ++p)
      if (d::PickedAt(r, p) > 0) return Tell("The draft has already begun!");
  if (!platform::AskYesNo("Create random draft order?", "Create random draft order?", true)) return;
  if (const std::string why = d::RandomDraftOrder(); !why.empty()) return Tell(why);
  // The last club placed stays the one a click enters, at the last pick placed.
  const int last = static_cast<int>(teams_.size());
  if (last > 0) {
    entryTeam_ = d::OrderAt(1, last);
    d::Draft().DraftPick = last;
  }
  DisplayGrid();
}

void DraftOrderWindow::ClearGrid() {
  d::ClearUndraftedPicks();
  DisplayGrid();
  d::WriteDraftLog();
}

void DraftOrderWindow::Ok() {
  d::WriteDraftLog();
  hide();
}

// --- the general managers -----------------------------------------------------------

GeneralManagersWindow::GeneralManagersWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBDRAFTGENERALMANAGERS");
  SetBackgroundPicture(*this, league::TexturePicture());
  setWindowTitle("Halvar! PC Baseball General Managers");
  auto* page = new QVBoxLayout(this);
  auto* menus = new QMenuBar(this);
  page->setMenuBar(menus);
  QMenu* tools = menus->addMenu("&Tools");
  tools->addAction("All &Computer General Managers", this, [this] { AllComputer(); });
  tools->addAction("All &Human General Managers", this, [this] {
    d::AllActiveClubs(lf::kHumanManager);
    ShowTeam(shownTeam_);
  });
  tools->addAction("&Default General Managers", this, [this] {
    d::DefaultPriorities();
    ShowTeam(shownTeam_);
  });
  auto* row = new QHBoxLayout;
  auto* frame = new QGroupBox("General Managers", this);
  frame->setObjectName("Frame1");
  auto* frameRows = new QVBoxLayout(frame);
  teamList_ = new QListWidget(frame);
  teamList_->setObjectName("TeamList");
  frameRows->addWidget(teamList_);
  row->addWidget(frame);
  auto* right = new QVBoxLayout;
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  right->addWidget(teamLabel_);
  auto* kind = new QGroupBox("General Manager", this);
  kind->setObjectName("Frame2");
  auto* kindRow = new QHBoxLayout(kind);
  gmOption_ = Options(kind, kindRow, {{1, "Human"}, {2, "Computer"}}, "GMOption");
  right->addWidget(kind);
  auto* prefs = new QGroupBox("Preferences", this);
  prefs->setObjectName("Frame3");
  auto* prefGrid = new QGridLayout(prefs);
  for (int k = 1; k <= 6; ++k) {
    prefGrid->addWidget(new QLabel(d::kNeedLabels[k], prefs), k - 1, 0);
    prefGrid->addWidget(new QLabel("Normal", prefs), k - 1, 1);
    // A scroll bar of one step a click, arrow or trough alike, whose change
    // comes when the thumb is let go, not at each pixel of a drag.
    auto* s = new QScrollBar(Qt::Horizontal, prefs);
    s->setObjectName("Scroll" + QString::number(k));
    s->setRange(0, 10);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setTracking(false);
    s->setMinimumWidth(110);
    prefGrid->addWidget(s, k - 1, 2);
    prefGrid->addWidget(new QLabel("High Priority", prefs), k - 1, 3);
    scrolls_.push_back(s);
    connect(s, &QScrollBar::valueChanged, this, [this, k](int v) {
      if (!filling_ && shownTeam_ != 0) d::SetPriority(shownTeam_, k, v);
    });
  }
  prefGrid->setColumnStretch(2, 1);
  right->addWidget(prefs);
  row->addLayout(right, 1);
  page->addLayout(row);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  auto* ok = Button(this, bottom, "&Ok", "Command1");
  page->addLayout(bottom);
  OpenFitted(this, {640, 380});
  connect(teamList_, &QListWidget::currentRowChanged, this, [this](int i) {
    if (i >= 0 && Z(i) < teams_.size()) ShowTeam(teams_[Z(i)]);
  });
  connect(gmOption_, &QButtonGroup::idClicked, this, [this](int id) { SetKind(id - 1); });
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
}

void GeneralManagersWindow::Activate() {
  d::ReadDraftLog();
  teams_ = d::TeamsByCity();
  teamList_->clear();
  for (int t : teams_) teamList_->addItem(Text(City(t)));
  if (!teams_.empty()) teamList_->setCurrentRow(0);
  // The first club, or none in a league without one: a kept window shows no
  // club of an earlier opening.
  shownTeam_ = teams_.empty() ? 0 : teams_[0];
}

void GeneralManagersWindow::ShowTeam(int team) {
  shownTeam_ = team;
  if (team == 0) return;
  const auto& log = d::Draft().Log;
  filling_ = true;
  const int kind = log.Get(lf::GeneralManagerKind, Z(team)) == lf::kComputerManager ? 2 : 1;
  gmOption_->button(kind)->setChecked(true);
  bool moved = false;
  for (int k = 1; k <= 6; ++k) {
    QScrollBar* s = scrolls_[Z(k - 1)];
    const int value = log.Get(lf::GeneralManagerPriority(team, k));
    moved = moved || s->value() != value;
    s->setValue(value);
  }
  filling_ = false;
  // A scroll bar that moves to show the club writes the log, as a moved one does.
  if (moved) d::WriteDraftLog();
  Colour(teamLabel_, team, "");
  if (auto* frame = findChild<QGroupBox*>("Frame1")) frame->setTitle(Text(City(team) + " General Manager"));
  if (auto* frame = findChild<QGroupBox*>("Frame3")) frame->setTitle(Text(City(team) + " Preferences"));
}

void GeneralManagersWindow::SetKind(int kind) {
  d::SetManagerKind(shownTeam_, kind);
  ShowTeam(shownTeam_);
}

void GeneralManagersWindow::AllComputer() {
  d::AllActiveClubs(lf::kComputerManager);
  ShowTeam(shownTeam_);
}

void GeneralManagersWindow::Ok() {
  d::WriteDraftLog();
  hide();
}

// --- the eligibility --------------------------------------------------------------

EligibilityWindow::EligibilityWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBDraftEligibility");
  setWindowTitle("Set Player Draft Eligibility");
  auto* page = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Set Player Eligibility Range", this);
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel("Min", frame), 0, 1);
  grid->addWidget(new QLabel("Max", frame), 0, 2);
  const char* rows[] = {"Batter PA", "Pitcher IP", "Age", "Year"};
  const char* names[] = {"PaMinText", "PaMaxText", "IpMinText", "IpMaxText",
                         "AgeMinText", "AgeMaxText", "YearMinText", "YearMaxText"};
  for (int r = 0; r < 4; ++r) {
    grid->addWidget(new QLabel(rows[r], frame), r + 1, 0);
    for (int c = 0; c < 2; ++c) {
      auto* box = new QLineEdit(frame);
      box->setObjectName(names[2 * r + c]);
      box->setMaximumWidth(80);
      grid->addWidget(box, r + 1, c + 1);
      boxes_.push_back(box);
    }
  }
  page->addWidget(frame);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto* ok = Button(this, row, "Ok", "Command1");
  // Only a press stores the ranges: Enter in a box is no press of "Ok".
  ok->setAutoDefault(false);
  page->addLayout(row);
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  if (parent) setWindowIcon(OutermostWindow(parent)->windowIcon());
}

void EligibilityWindow::Activate() {
  const auto texts = d::EligibilityTexts();
  for (std::size_t k = 0; k < boxes_.size(); ++k) boxes_[k]->setText(QString::fromStdString(texts[k]));
}

bool EligibilityWindow::Ok() {
  std::array<std::string, 8> texts;
  for (std::size_t k = 0; k < boxes_.size(); ++k) texts[k] = boxes_[k]->text().toStdString();
  const d::EligibilityInput in = d::ReadEligibility(texts);
  if (!in.message.empty()) {
    platform::ShowMessage(in.message, "Invalid Value!");
    return false;
  }
  if (!d::StoreEligibility(in.ranges)) return false;
  hide();
  return true;
}

// --- the new draft league ---------------------------------------------------------

NewDraftLeagueWindow::NewDraftLeagueWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBCreateNewDraftLeague");
  setWindowTitle("Create New Draft League");
  auto* page = new QVBoxLayout(this);
  auto* folder = new QGroupBox("League Folder", this);
  folder->setObjectName("Frame1");
  auto* folderForm = new QFormLayout(folder);
  folderText_ = new QLineEdit(folder);
  folderText_->setObjectName("LeagueFolderLabel");
  folderForm->addRow("New Folder Name", folderText_);
  yearList_ = new QComboBox(folder);
  yearList_->setObjectName("YearList");
  for (int y = 1880; y <= 2050; ++y) yearList_->addItem(QString::number(y));
  yearList_->setCurrentText(QString::number(league::CurrentEditionYear()));
  folderForm->addRow("Year", yearList_);
  page->addWidget(folder);
  auto* teams = new QGroupBox("Teams Names", this);
  teams->setObjectName("Frame3");
  auto* teamRows = new QVBoxLayout(teams);
  teamOption_ = Options(teams, teamRows,
                        {{2, "Create New Teams"}, {1, "Import Teams From Existing League"}, {0, "None"}}, "TeamOption");
  teamOption_->button(0)->setChecked(true);
  teamFolderList_ = new QComboBox(teams);
  teamFolderList_->setObjectName("TeamFolderList");
  teamRows->addWidget(teamFolderList_);
  auto* sizes = new QHBoxLayout;
  leaguesList_ = List(teams, {"1 League", "2 Leagues"}, "LeaguesList");
  leaguesList_->setCurrentIndex(1);
  divisionsList_ = List(teams, {"1 Division/League", "2 Divisions/League", "3 Divisions/League", "4 Divisions/League"},
                        "DivisionsList");
  divisionsList_->setCurrentIndex(1);
  std::vector<std::string> perDivision = {"1 Team/Division"};
  for (int k = 2; k <= 10; ++k) perDivision.push_back(std::to_string(k) + " Teams/Division");
  teamsList_ = List(teams, perDivision, "TeamsList");
  teamsList_->setCurrentIndex(7);
  // The sizes of new teams, each list under its caption.
  auto* sizeFrame = new QGroupBox(teams);
  sizeFrame->setObjectName("Frame4");
  auto* sizeGrid = new QGridLayout(sizeFrame);
  const std::pair<const char*, QComboBox*> sized[] = {
      {"Leagues", leaguesList_}, {"Divisions/League", divisionsList_}, {"Teams/Division", teamsList_}};
  for (int c = 0; c < 3; ++c) {
    sizeGrid->addWidget(new QLabel(sized[c].first, sizeFrame), 0, c);
    sizeGrid->addWidget(sized[c].second, 1, c);
  }
  sizes->addWidget(sizeFrame);
  teamRows->addLayout(sizes);
  page->addWidget(teams);
  auto* players = new QGroupBox("Players", this);
  players->setObjectName("Frame2");
  auto* playerRows = new QVBoxLayout(players);
  playerOption_ = Options(players, playerRows, {{1, "Import Players From Existing League"}, {0, "None"}}, "PlayerOptions");
  playerOption_->button(0)->setChecked(true);
  playerFolderList_ = new QComboBox(players);
  playerFolderList_->setObjectName("PlayerFolderList");
  playerRows->addWidget(playerFolderList_);
  page->addWidget(players);
  auto* row = new QHBoxLayout;
  auto* create = Button(this, row, "Create League", "CreateCommand");
  auto* cancel = Button(this, row, "Cancel", "CancelCommand");
  // Only a press makes the league: Enter in the folder name is no press of "Create League".
  for (QPushButton* b : {create, cancel}) b->setAutoDefault(false);
  page->addLayout(row);
  connect(create, &QPushButton::clicked, this, [this] { Create(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  if (parent) setWindowIcon(OutermostWindow(parent)->windowIcon());
}

void NewDraftLeagueWindow::Activate() {
  folderText_->clear();
  for (QComboBox* c : {teamFolderList_, playerFolderList_}) {
    c->clear();
    c->addItem(QString(99, '-'));
    for (const auto& name : d::SeasonFolderNames()) c->addItem(Text(name));
    c->setCurrentIndex(0);
  }
}

bool NewDraftLeagueWindow::Create() {
  const int teamChoice = teamOption_->checkedId(), playerChoice = playerOption_->checkedId();
  if (teamChoice == 1 && teamFolderList_->currentIndex() <= 0) {
    platform::ShowMessage("You must select a TEAM folder!", "Missing Selection!");
    return false;
  }
  if (playerChoice == 1 && playerFolderList_->currentIndex() <= 0) {
    platform::ShowMessage("You must select a PLAYER folder!", "Missing Selection!");
    return false;
  }
  d::NewLeagueOptions o;
  o.name = Cp(folderText_->text());
  o.year = yearList_->currentText().toInt();
  if (teamChoice == 1) o.teamsFrom = Cp(teamFolderList_->currentText());
  o.generateTeams = teamChoice == 2;
  o.leagues = leaguesList_->currentIndex() + 1;
  o.divisions = divisionsList_->currentIndex() + 1;
  o.teamsPerDivision = teamsList_->currentIndex() + 1;
  if (playerChoice == 1) o.playersFrom = Cp(playerFolderList_->currentText());
  // The hourglass while the league is built; each message comes under the default pointer.
  platform::CurrentDialogs().SetBusy(true);
  const d::NewLeagueResult r = d::CreateNewDraftLeague(o);
  platform::CurrentDialogs().SetBusy(false);
  // A folder already there is refused with the stop sign.
  if (r.title == halvar::maintenance::kFolderExistsTitle)
    platform::ShowError(r.message, r.title);
  else
    platform::ShowMessage(r.message, r.title);
  if (r.done) hide();
  return r.done;
}

// --- openers ----------------------------------------------------------------------

// Each window is kept for the run and only hidden: what it holds beyond what
// its activation rebuilds (the list's sort, the typed filters, the new
// league's choices) stays for the next opening.
void OpenDraftWindow(QWidget* parent, int team, bool refuseWithoutTeams) {
  if (refuseWithoutTeams && d::TeamsByCity().empty()) return Tell("There are no teams in this league!");
  auto& draft = d::Draft();
  draft.SelectedPlayer = 0;
  d::ReadDraftLog();
  // A club's own opening picks for it in a manual draft; otherwise the last
  // picking club stands, but the main menu starts with none.
  if (team > 0 && draft.Log.Get(lf::DraftMode) == lf::kManualDraft)
    draft.DraftTeamNumber = team;
  else if (refuseWithoutTeams)
    draft.DraftTeamNumber = 0;
  static QPointer<DraftWindow> kept;
  DraftWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new DraftWindow(owner); });
  // Shown before its activation: the list is drawn only for a window on the screen.
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  window.Activate();
  window.exec();
}

void OpenDraftOrderWindow(QWidget* parent, bool reloadPool) {
  // The pool names the grid's players: the main menu reads it anew, the
  // draft window has it loaded.
  if (reloadPool) d::LoadAgents();
  static QPointer<DraftOrderWindow> kept;
  DraftOrderWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new DraftOrderWindow(owner); });
  window.Activate();
  window.exec();
}

void OpenGeneralManagersWindow(QWidget* parent) {
  static QPointer<GeneralManagersWindow> kept;
  GeneralManagersWindow& window =
      KeptWindow(kept, parent, [](QWidget* owner) { return new GeneralManagersWindow(owner); });
  window.Activate();
  window.exec();
}

void OpenEligibilityWindow(QWidget* parent) {
  static QPointer<EligibilityWindow> kept;
  EligibilityWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new EligibilityWindow(owner); });
  window.Activate();
  window.exec();
}

void OpenNewDraftLeagueWindow(QWidget* parent) {
  static QPointer<NewDraftLeagueWindow> kept;
  NewDraftLeagueWindow& window =
      KeptWindow(kept, parent, [](QWidget* owner) { return new NewDraftLeagueWindow(owner); });
  window.Activate();
  window.exec();
}

bool IsDraftScreenshotWindow(const std::string& name) {
  return name == "draft" || name == "draft-order" || name == "draft-managers" || name == "draft-eligibility" ||
         name == "draft-new-league";
}

std::unique_ptr<QWidget> MakeDraftScreenshotWindow(const std::string& name, QWidget* parent) {
  std::unique_ptr<QWidget> shown;
  if (name == "draft") {
    auto w = std::make_unique<DraftWindow>(parent);
    w->show();
    w->Activate();
    shown = std::move(w);
  } else if (name == "draft-order") {
    d::EnsureAgentsLoaded();
    auto w = std::make_unique<DraftOrderWindow>(parent);
    w->show();
    w->Activate();
    shown = std::move(w);
  } else if (name == "draft-managers") {
    auto w = std::make_unique<GeneralManagersWindow>(parent);
    w->show();
    w->Activate();
    shown = std::move(w);
  } else if (name == "draft-eligibility") {
    auto w = std::make_unique<EligibilityWindow>(parent);
    w->show();
    w->Activate();
    shown = std::move(w);
  } else if (name == "draft-new-league") {
    auto w = std::make_unique<NewDraftLeagueWindow>(parent);
    w->show();
    w->Activate();
    shown = std::move(w);
  }
  return shown;
}

}  // namespace halvar::ui::draft
