#include "ui/hub/hub_window.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/core/game_state.h"
#include "engine/running/base_coach.h"
#include "league/files/club_face.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/folders.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "records/address_book_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "reports/report_state.h"
#include "rosters/transactions/team_order.h"
#include "season/setup/game_start_state.h"
#include "ui/hub/teaminfo/team_info_window.h"
#include "rosters/hub/player_ratings.h"
#include "ui/maintenance/database_window.h"
#include "ui/maintenance/open_rules.h"
#include "ui/draft/draft_windows.h"
#include "ui/maintenance/reset_tools_window.h"
#include "ui/platform/brand_picture.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"
#include "league/files/program_files.h"
#include "ui/platform/window_size.h"
#include "ui/maintenance/league_folder_windows.h"
#include "ui/maintenance/team_move_window.h"
#include "ui/maintenance/team_tools_windows.h"
#include "ui/roster/open_roster.h"
#include "ui/schedule/exhibition_window.h"
#include "ui/schedule/schedule_editor_window.h"
#include "ui/schedule/schedule_window.h"
#include "ui/leaders/leader_board_window.h"

namespace halvar::ui::hub {

namespace rh = rosters::hub;

namespace {

constexpr int kOpeningScreenHub = 2;
QString Qt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }
QString Css(std::int32_t c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).name();
}

constexpr int kBrandHeight = 34;

}  // namespace

HubWindow::HubWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Team Rosters");
  setObjectName("BBMODIFYTEAMS");
  // Its page scrolls on a screen smaller than its eight columns of clubs, so
  // the clubs and the commands under them are all in reach.
  QWidget* content = ScrollingPage(this, QSize());
  auto* page = new QVBoxLayout(content);
  // The texture picture behind the window; none leaves it plain.
  SetBackgroundPicture(*this, league::TexturePicture());
  SetBackgroundPicture(*content, league::TexturePicture());
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  QMenu* teams = bar->addMenu("Teams");
  teams->setObjectName("ToolsMenu");
  teams->addAction("Modify Teams", this, [this] { ModifyTeams(); })->setObjectName("ModifyTeamsMenu");
  // Each team command is refused first when the league is full or empty.
  auto guarded = [this](bool needsTeams, void (*open)(QWidget*)) {
    return [this, needsTeams, open] {
      if (Refused(needsTeams)) return;
      open(this);
      Activate();
    };
  };
  teams->addAction("Create New Teams", this, guarded(false, maintenance::OpenCreateTeamsWindow))
      ->setObjectName("CreateNewTeamsMenu");
  teams->addAction("Import Teams", this, guarded(false, maintenance::OpenImportTeamsWindow))
      ->setObjectName("ImportTeamsMenu");
  teams->addAction("Move Teams", this, guarded(true, maintenance::OpenTeamMoveWindow))->setObjectName("MoveTeamsMenu");
  teams->addAction("Delete Teams", this, guarded(true, maintenance::OpenDeleteTeamsWindow))
      ->setObjectName("DeleteTeamsMenu");
  QMenu* leagueMenu = bar->addMenu("League");
  leagueMenu->setObjectName("LeagueMenu");
  leagueMenu->addAction("Create New Blank League", this, [this] {
    // The opening page may paint again under the new league's window.
    reports::Viewer().NewsRefreshHeld = 0;
    maintenance::OpenBlankLeagueWindow(this);
    Activate();
  })->setObjectName("CreateNewBlankLeague");
  leagueMenu->addAction("Create New Draft League", this, [this] {
    draft::OpenNewDraftLeagueWindow(this);
    Activate();
  })->setObjectName("CreateNewDraftLeagueMenu");
  QMenu* players = bar->addMenu("Players");
  players->setObjectName("PlayersMenu");
  players->addAction("Database", this, [this] {
    // The table as the hub builds it: read, rated by its own rule and linked across stints.
    maintenance::OpenDatabaseWindow(this, -1, [] { rosters::hub::RateDatabasePlayers(); });
    Activate();
  })->setObjectName("DatabaseMenu");
  players->addAction("Leaders", this, [this] {
    // The league's player table is emptied before the boards read their own
    // and after they close; the draft's pool is then built afresh.
    const auto emptyTable = [] {
      auto& rules = league::League().rules;
      rules.DatabasePlayers.assign(1, records::PlayerRecord{});
      rules.DatabasePlayerCount = 0;
      rules.AgentsLoaded = false;
    };
    emptyTable();
    leaders::OpenKeptLeaderBoards(this);
    emptyTable();
    Activate();
  })->setObjectName("LeadersMenu");
  players->addAction("Free Agents", this, [this] { FreeAgents(); })->setObjectName("FreeAgentsMenu");
  players->addAction("Release All Players", this, [this] { ReleaseAll(); })->setObjectName("ReleaseAllPlayersMenu");

  auto* title = new QHBoxLayout;
  for (QLabel*& logo : logos_) {
    logo = new QLabel(this);
    logo->setScaledContents(true);
  }
  leagueName_ = new QLineEdit("League", this);
  leagueName_->setObjectName("MainLeagueNameText");
  leagueName_->setToolTip(" Modify league name. ");
  leagueName_->setMaxLength(40);
  leagueName_->setAlignment(::Qt::AlignCenter);
  QFont big = leagueName_->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  leagueName_->setFont(big);
  // Each logo a square of 1.2 of the name box's height, half a side from the
  // box and level with its top.
  const int side = static_cast<int>(platform::RoundHalfEven(1.2 * leagueName_->sizeHint().height()));
  for (QLabel* logo : logos_) logo->setFixedSize(side, side);
  title->setSpacing(static_cast<int>(platform::RoundHalfEven(0.5 * side)));
  title->addStretch();
  title->addWidget(logos_[0], 0, ::Qt::AlignTop);
  title->addWidget(leagueName_, 2, ::Qt::AlignTop);
  title->addWidget(logos_[1], 0, ::Qt::AlignTop);
  title->addStretch();
  page->addLayout(title);

  auto* leagues = new QHBoxLayout;
  for (int L = 1; L <= 2; ++L) {
    auto* column = new QVBoxLayout;
    // The area meets the name box, so its division names stand at a share of that box's height below it.
    column->setSpacing(0);
    auto* text = leagueTexts_[static_cast<std::size_t>(L)] = new QLineEdit("League", this);
    text->setToolTip("Modify league name.");
    text->setObjectName(QString("LEAGUEText%1").arg(L));
    text->setMaxLength(20);
    text->setAlignment(::Qt::AlignCenter);
    column->addWidget(text);
    // The division columns are placed by hand, as shares of the first league's name box.
    QWidget* area = areas_[static_cast<std::size_t>(L)] = new QWidget(this);
    area->setMinimumSize(4 * 60, 11 * 34);
    area->installEventFilter(this);
    for (int b = (L - 1) * 40 + 1; b <= L * 40; ++b) {
      auto* box = boxes_[static_cast<std::size_t>(b)] = new QPushButton("---", area);
      box->setCursor(::Qt::PointingHandCursor);
      connect(box, &QPushButton::clicked, this, [this, b] { ClickBox(b); });
    }
    column->addWidget(area, 1);
    column->addStretch();
    leagues->addLayout(column);
    if (L == 1) leagues->addSpacing(18);
  }
  for (int d = 1; d <= rh::kDivisions; ++d) {
    auto* edit = divisions_[static_cast<std::size_t>(d)] = new QLineEdit(areas_[d <= 4 ? 1 : 2]);
    edit->setToolTip(" Modify division  name. ");
    edit->setMaxLength(20);
    edit->setAlignment(::Qt::AlignCenter);
    connect(edit, &QLineEdit::textEdited, this, [d](const QString& t) {
      rh::SetDivisionName(d, platform::Trim(Cp(t)));
    });
  }
  page->addLayout(leagues, 1);
  page->addWidget(new QLabel("Click team to view roster.", this));

  auto* foot = new QHBoxLayout;
  foot->addWidget(new QLabel(" Recent League Folders ", this));
  recent_ = new QComboBox(this);
  recent_->setObjectName("RecentList");
  // A long folder name widens the list's own room no further: the row of
  // commands beside it stays inside a small screen.
  recent_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  recent_->setMinimumContentsLength(12);
  foot->addWidget(recent_, 1);
  openingCheck_ = new QCheckBox("Opening Screen", this);
  openingCheck_->setObjectName("OpeningCheck");
  openingCheck_->setToolTip(
      " Display this screen when starting the program.  Open the setup screen to select an opening screen. ");
  foot->addWidget(openingCheck_);
  auto* play = new QPushButton("Play", this);
  play->setObjectName("PlayCommand");
  auto* exhibition = new QPushButton("Exhibition", this);
  exhibition->setObjectName("ExhibitionCommand");
  auto* schedule = new QPushButton("Schedule", this);
  schedule->setObjectName("ScheduleCommand");
  auto* freeAgents = new QPushButton("Free Agents", this);
  freeAgents->setObjectName("FreeAgentsCommand");
  tools_ = new QPushButton("Tools", this);
  tools_->setObjectName("LeagueResetCommand");
  auto* rules = new QPushButton("Rules", this);
  rules->setObjectName("RulesCommand");
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("Command4");
  // On a small screen the commands give up their padding before the page scrolls.
  for (QPushButton* b : {play, exhibition, schedule, freeAgents, tools_, rules, exit}) {
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
    foot->addWidget(b);
  }
  page->addLayout(foot);

  // The brand at the foot, in a frame; it carries no behaviour.
  brandArea_ = new QWidget(this);
  brandArea_->setFixedHeight(static_cast<int>(platform::RoundHalfEven(1.05 * kBrandHeight)) + 2);
  brandArea_->installEventFilter(this);
  brandFrame_ = new QWidget(brandArea_);
  brandFrame_->setObjectName("ZrqShape");
  brandFrame_->setAttribute(::Qt::WA_StyledBackground);
  brandFrame_->setStyleSheet(QString("#ZrqShape { border: 1px solid %1; background: transparent; }").arg(kBrandColour));
  brand_ = new QLabel(brandArea_);
  brand_->setObjectName("ZRQImage");
  // The program's brand, drawn in its own proportions across the picture's width.
  brand_->setAlignment(::Qt::AlignCenter);
  brand_->setPixmap(BrandPicture(kBrandHeight * 943 / 1095));
  page->addWidget(brandArea_);

  for (int L = 1; L <= 2; ++L)
    connect(leagueTexts_[static_cast<std::size_t>(L)], &QLineEdit::textEdited, this, [L](const QString& t) {
      rh::SetLeagueName(L, platform::Trim(Cp(t)));
    });
  connect(leagueName_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (settingNames_) return;
    rh::SetLeagueTitle(platform::Trim(Cp(t)));
  });
  connect(openingCheck_, &QCheckBox::clicked, this, [](bool on) {
    league::KeepOpeningScreen(kOpeningScreenHub, on);
  });
  connect(recent_, &QComboBox::activated, this, [this](int i) { ChooseRecent(i); });
  connect(recent_, &QComboBox::currentIndexChanged, this, [this] { recent_->setMinimumWidth(ChooserTextWidth(recent_)); });
  connect(rules, &QPushButton::clicked, this, [this] {
    league::LoadLeagueRules();
    maintenance::OpenRulesWindow(this);
    Activate();
  });
  connect(play, &QPushButton::clicked, this, [this] { Play(); });
  connect(exhibition, &QPushButton::clicked, this, [this] { Exhibition(); });
  connect(schedule, &QPushButton::clicked, this, [this] { Schedule(); });
  connect(freeAgents, &QPushButton::clicked, this, [this] { FreeAgents(); });
  connect(tools_, &QPushButton::clicked, this, [this] {
    maintenance::OpenResetToolsWindow(this);
    Activate();
  });
  connect(exit, &QPushButton::clicked, this, [this] { Exit(); });
  // Eight tenths of the screen's height in the design's proportions, kept inside the screen.
  SizeToScreenShare(this, QSize(1220, 640), 0.8);
  Activate();
}

void HubWindow::Activate() {
  PlaceBrand();
  // The name read afresh is shown as a change of the box: a name that differs
  // from the one shown is stored and saved by the box's own handler.
  leagueName_->setText(Qt(rh::ReadLeagueTitle()));
  // No game and no club: a club is chosen here by its box.
  league::Game().GameInProgress = false;
  if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
  league::Game().SideTeamNumber[1] = 0;
  league::Game().SideTeamNumber[2] = 0;
  Rebuild();
}

void HubWindow::PlaceBrand() {
  if (!brand_) return;
  const int height = kBrandHeight;
  const int width = static_cast<int>(platform::RoundHalfEven(height * 3478.0 / 1095.0));
  // Centred across the window, whatever the page's margins.
  const int left = brandArea_->mapFrom(this, QPoint(this->width() / 2 - width / 2, 0)).x();
  const int top = (brandArea_->height() - height) / 2;
  brand_->setGeometry(left, top, width, height);
  const int frameWidth = static_cast<int>(platform::RoundHalfEven(1.05 * width));
  const int frameHeight = static_cast<int>(platform::RoundHalfEven(1.05 * height));
  brandFrame_->setGeometry(left + width / 2 - frameWidth / 2, top + height / 2 - frameHeight / 2, frameWidth, frameHeight);
}

void HubWindow::Play() {
  // The hub steps aside for the scheduled games and stays closed after them.
  hide();
  ExecScheduleWindow(parentWidget());
  // The opening page paints again; the clubs' boxes show the league as stored.
  reports::Viewer().NewsRefreshHeld = 0;
  Rebuild();
  reject();
}

void HubWindow::Exhibition() {
  // The hub steps aside for the exhibition's choice of clubs and stays closed.
  hide();
  // No schedule game, and an exhibition begun.
  league::DailyStatus().ScheduleGameIndex = 0;
  league::DailyStatus().OpeningPagePreview = 0;
  BeginExhibition();
  // The coming game is not confirmed: its screen opens the preferences first.
  // (A game screen is made for each game, so it has not been shown yet.)
  season::GameStart().settled = false;
  OpenExhibitionWindow(parentWidget(), season::SpecialGameKind::Exhibition);
  reject();
}

bool HubWindow::Schedule() {
  // The editor's opening asks about played games (once) and reads the setup and schedule.
  if (!OpenScheduleEditor(this)) return false;
  Activate();
  return true;
}

void HubWindow::FreeAgents() {
  draft::OpenDraftWindow(this);
  Activate();
}

bool HubWindow::Refused(bool needsTeams) {
  const std::string refusal = rh::TeamCommandRefusal(needsTeams);
  if (refusal.empty()) return false;
  platform::ShowMessage(refusal, refusal);
  return true;
}

void HubWindow::Rebuild() {
  openingCheck_->setChecked(league::ProgramSetup().Get(records::game_setup::OpeningScreen) == kOpeningScreenHub);
  list_ = rh::BuildTeamList();
  settingNames_ = true;
  leagueName_->setText(Qt(list_.leagueName));
  settingNames_ = false;
  // Both league names are shown, a league without clubs too, so either can be named.
  leagueTexts_[1]->setText(Qt(list_.firstLeague));
  leagueTexts_[2]->setText(Qt(list_.secondLeague));
  for (int d = 1; d <= rh::kDivisions; ++d) {
    const auto& div = list_.divisions[static_cast<std::size_t>(d)];
    QLineEdit* edit = divisions_[static_cast<std::size_t>(d)];
    edit->setText(Qt(div.name));
    edit->setVisible(div.visible);
  }
  for (int b = 1; b <= rh::kBoxes; ++b) {
    const auto& box = list_.boxes[static_cast<std::size_t>(b)];
    QPushButton* button = boxes_[static_cast<std::size_t>(b)];
    button->setText(Qt(box.caption));
    button->setVisible(box.visible);
    if (box.visible)
      button->setStyleSheet(QString("QPushButton { background: %1; color: %2; border: 2px solid %3; border-radius: 3px;"
                                    " font-weight: bold; padding: 2px 6px; }")
                                .arg(Css(static_cast<std::int32_t>(box.fill)), Css(box.text), Css(box.border)));
  }
  PlaceColumns();
  recent_->clear();
  for (const auto& item : list_.recent) recent_->addItem(Qt(item.text), item.entry);
  // The list shows entry 1's item, or nothing when that entry is not listed.
  recent_->setCurrentIndex(recent_->findData(1));
  // The list's room is the folder name's it shows, the commands beside it
  // giving up their padding on a small screen.
  recent_->setMinimumWidth(ChooserTextWidth(recent_));
  // The league logo beside the name, both sides; hidden when it cannot be shown.
  const std::string logoName = rh::LeagueLogoName();
  QPixmap logo;
  if (!logoName.empty())
    logo.load(QString::fromStdString(platform::HostPath(league::TeamLogosFolderPath() + logoName).string()));
  for (QLabel* l : logos_) {
    l->setPixmap(logo);
    l->setVisible(logoName.empty() || !logo.isNull());
  }
}

namespace {

// A caption wider than its box takes a smaller type rather than losing its ends.
void FitCaption(QPushButton* box, int width) {
  constexpr int kPadding = 16;
  QFont font = QApplication::font(box);
  font.setBold(true);
  while (font.pointSizeF() > 6.0 && QFontMetrics(font).horizontalAdvance(box->text()) > width - kPadding)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  box->setFont(font);
}

}  // namespace

void HubWindow::PlaceColumns() {
  // Each column 0.97 of the first league's name box over four, a hundredth of
  // that box between columns: a league's four columns span its name box. The
  // division name stands under the league's name, its ten boxes under it, each
  // 1.15 of a box's height below the last.
  const int nameWidth = leagueTexts_[1]->width();
  const int width = std::max(1, static_cast<int>(platform::RoundHalfEven(0.97 * nameWidth / 4)));
  const int step = width + static_cast<int>(platform::RoundHalfEven(0.01 * nameWidth));
  const int divisionHeight = divisions_[1]->sizeHint().height();
  constexpr int kBoxHeight = 28;
  const int nameGap = static_cast<int>(platform::RoundHalfEven(0.1 * leagueTexts_[1]->height()));
  // The boxes keep the places the window's loading gave them, under the
  // division names as they stood then: 1.2 of the name box's height below its top.
  const int loadGap = static_cast<int>(platform::RoundHalfEven(0.2 * leagueTexts_[1]->height()));
  for (int L = 1; L <= 2; ++L) {
    // The area's left edge is its league name's.
    const int left = leagueTexts_[static_cast<std::size_t>(L)]->x() - areas_[static_cast<std::size_t>(L)]->x();
    for (int d = 1; d <= rh::kDivisions; ++d) {
      const auto& div = list_.divisions[static_cast<std::size_t>(d)];
      if (div.league != L || !div.visible) continue;
      divisions_[static_cast<std::size_t>(d)]->setGeometry(left + (div.column - 1) * step, nameGap, width, divisionHeight);
    }
    for (int b = (L - 1) * 40 + 1; b <= L * 40; ++b) {
      const int column = ((b - 1) % 40) / 10, row = (b - 1) % 10;
      FitCaption(boxes_[static_cast<std::size_t>(b)], width);
      const int top = loadGap + static_cast<int>(platform::RoundHalfEven(1.15 * divisionHeight + row * 1.15 * kBoxHeight));
      boxes_[static_cast<std::size_t>(b)]->setGeometry(left + column * step, top, width, kBoxHeight);
    }
  }
}

bool HubWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Resize && (watched == areas_[1] || watched == areas_[2])) PlaceColumns();
  if (e->type() == QEvent::Resize && watched == brandArea_) PlaceBrand();
  return QDialog::eventFilter(watched, e);
}

void HubWindow::ClickBox(int k) {
  if (k < 1 || k > rh::kBoxes) return;
  const int t = list_.labelTeams[static_cast<std::size_t>(k)];
  const std::string refusal = rh::OpenTeamFromHub(t);
  if (!refusal.empty()) {
    QApplication::beep();
    platform::ShowMessage(refusal, "No team here!");
    return;
  }
  roster::OpenRosterWindow(this, t);
  Activate();
}

void HubWindow::ChooseRecent(int index) {
  const int entry = recent_->itemData(index).toInt();
  const auto& recent = league::RecentLeagueFolders();
  if (entry < 1 || entry >= static_cast<int>(recent.size())) return;
  const std::string folder = recent[static_cast<std::size_t>(entry)];
  std::error_code ec;
  if (!std::filesystem::is_directory(platform::HostPath(folder), ec)) {
    platform::ShowError(folder + " is not available!", folder + " is not available!");
    return;
  }
  league::SwitchLeague(folder);
  Rebuild();
}

void HubWindow::ModifyTeams() {
  if (Refused(true)) return;
  // The team window edits between games: no game is under way while it is up.
  league::Game().GameInProgress = false;
  OpenTeamInfoWindow(this, rh::TeamEditContext::League, 0);
  Activate();
}

void HubWindow::ReleaseAll() {
  // The hub has no club of its own: the club is chosen first.
  const auto teams = rosters::ActiveTeamsByCity();
  if (teams.empty()) return;
  QStringList cities;
  for (int t : teams)
    cities << Qt(league::ClubCity(t));
  bool chosen = false;
  const QString city = QInputDialog::getItem(this, "Release All Players", "Team", cities, 0, false, &chosen);
  if (!chosen) return;
  rh::ReleaseAllFromHub(teams[static_cast<std::size_t>(cities.indexOf(city))]);
  Activate();
}

void HubWindow::Exit() {
  league::SaveAddressBook();
  league::SaveLeagueRules();
  accept();
}

void OpenLeagueHub(QWidget* parent) {
  // Built once and only hidden by Exit: each later showing rebuilds the boxes.
  static QPointer<HubWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new HubWindow(owner); }, [](HubWindow& w) { w.Activate(); });
}

}  // namespace halvar::ui::hub
