#include "ui/exchange/exchange_windows.h"
#include "league/files/names.h"
#include "netplay/set_up.h"
#include "ui/mail/mail_windows.h"
#include "ui/report/box_search_window.h"
#include "ui/report/recap_reports_window.h"
#include "ui/hub/hub_window.h"
#include "ui/hub/teaminfo/team_info_window.h"
#include "ui/transactions/default_manager_window.h"
#include "ui/transactions/default_ratings_window.h"
#include "ui/transactions/manager_window.h"
#include "ui/transactions/transactions_window.h"
#include "ui/main/main_window.h"
#include "ui/editors/era_editor_window.h"
#include "ui/editors/free_agent_deletion_window.h"
#include "ui/editors/photo_assignments_window.h"
#include "ui/editors/player_tool_windows.h"
#include "ui/editors/picture_cleaning_window.h"
#include "ui/editors/spreadsheet_import_window.h"
#include "ui/editors/tool_windows.h"
#include "ui/netplay/internet_menu.h"
#include "ui/devtools/historical_league_window.h"
#include "ui/devtools/tool_window.h"
#include "ui/platform/brand_picture.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/silhouettes.h"
#include "devtools/tool_window.h"
#include "devtools/feeds/salary_import.h"
#include "devtools/feeds/saved_lineup_tools.h"
#include "ui/schedule/developer_scheduler_window.h"
#include "devtools/imports/schedule_builders.h"
#include "ui/schedule/computer_scheduler_window.h"

#include <QAction>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QScrollBar>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSysInfo>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <QVBoxLayout>

#include "formulas/random.h"
#include "league/files/run_access.h"
#include "league/files/program_files.h"
#include "league/files/club_face.h"
#include "league/files/daily_status_state.h"
#include "league/files/file_lengths.h"
#include "league/files/folders.h"
#include "engine/core/game_state.h"
#include "engine/running/base_coach.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "game/screen_reads.h"
#include "game/sound/sound_install.h"
#include "devtools/statcheck/stat_check.h"
#include "league/files/game_globals.h"
#include "season/box/report_text.h"
#include "season/autoplay/autoplay_state.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "league/loader/finish_roster_services.h"
#include "league/loader/team_totals.h"
#include "league/files/startup.h"
#include "opening/header_layout.h"
#include "opening/main_view.h"
#include "opening/league_upkeep.h"
#include "opening/news_panel.h"
#include "opening/news_tables.h"
#include "opening/season_list.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "rosters/default_manager_dialog.h"
#include "rosters/hub/hub_list.h"
#include "reports/data_tools.h"
#include "reports/league_lists.h"
#include "reports/league_report_list.h"
#include "reports/report_state.h"
#include "reports/web_site.h"
#include "season/box/stored_game.h"
#include "season/saves/resume_game.h"
#include "season/setup/pending_game.h"
#include "ui/card/open_card.h"
#include "ui/encyclopedia/encyclopedia_window.h"
#include "ui/gamescreen/park_maker.h"
#include "ui/encyclopedia/records_editor.h"
#include "ui/editors/modify_player_window.h"
#include "ui/gamescreen/film_windows.h"
#include "ui/gamescreen/plate_music_window.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/second_screen_window.h"
#include "ui/gamescreen/sound_effects_window.h"
#include "ui/gamescreen/sound_players.h"
#include "ui/gamescreen/translation_editor_window.h"
#include "ui/main/opening_page_view.h"
#include "ui/main/snapshot_page_view.h"
#include "ui/main/splash.h"
#include "ui/report/report_window.h"
#include "ui/report/versus_windows.h"
#include "ui/leaders/leader_board_window.h"
#include "ui/leaders/team_reports_window.h"
#include "ui/leaders/league_reports_window.h"
#include "ui/leaders/leaders_by_date_window.h"
#include "reports/leaders/web_pages.h"
#include "ui/roster/open_roster.h"
#include "ui/saves/saved_games_window.h"
#include "season/schedule/schedule_editing.h"
#include "ui/schedule/exhibition_window.h"
#include "ui/schedule/news_window.h"
#include "ui/schedule/playoff_window.h"
#include "ui/schedule/schedule_editor_window.h"
#include "ui/schedule/schedule_window.h"
#include "ui/schedule/standings_by_date_window.h"
#include "ui/setup/preferences_window.h"
#include "ui/maintenance/database_window.h"
#include "ui/maintenance/league_file_windows.h"
#include "ui/maintenance/nickname_window.h"
#include "ui/maintenance/reset_tools_window.h"
#include "ui/maintenance/open_rules.h"
#include "ui/draft/draft_windows.h"
#include "ui/maintenance/league_folder_windows.h"
#include "ui/maintenance/phrase_window.h"
#include "ui/maintenance/team_tools_windows.h"
#include "ui/maintenance/special_league_windows.h"
#include "ui/platform/screen_fit.h"
#include "league/files/parks.h"
#include "league/files/rules.h"
#include "season/autoplay/day_grid.h"
#include "ui/platform/faces.h"

namespace halvar::ui {

namespace {

// The bar's colour; white text on it, inverted under the pointer.
const QString kBarColour = kBrandColour;

// The bar's colour is the setup's "Opening Menu Buttons" choice; the button
// under the pointer shows it inverted, white on white kept readable as white.
QString ButtonStyle(bool highlighted, const QColor& bar) {
  const QString colour = bar.name();
  const QString text = highlighted && bar != QColor(Qt::white) ? colour : QString("white");
  return highlighted ? QString("QPushButton { background: white; color: %1; border: 1px solid %2; padding: 6px; }").arg(text, colour)
                     : QString("QPushButton { background: %1; color: white; border: 1px solid %1; padding: 6px; }").arg(colour);
}

QColor ButtonBarColour() {
  const std::int32_t bgr = league::ProgramSetup().Get(records::game_setup::MainWindowColor);
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

bool GameInProgress() { return league::Game().GameInProgress; }

// A host folder in the Windows form the league files use, when it lies on a mapped drive.
std::string WindowsFormOf(const std::filesystem::path& host) {
  const std::string text = std::filesystem::weakly_canonical(host).string();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::error_code ec;
    const auto drive = std::filesystem::weakly_canonical(platform::DriveDirectory(std::string(1, letter)), ec).string();
    if (ec || drive.empty() || text.rfind(drive, 0) != 0) continue;
    std::string rest = text.substr(drive.size());
    for (char& c : rest)
      if (c == '/') c = '\\';
    if (rest.empty() || rest[0] != '\\') rest = "\\" + rest;
    return std::string(1, letter) + ":" + rest + "\\";
  }
  return {};
}

constexpr int kBrandHeight = 30;

}  // namespace

bool WindowReportPresenter::OpenDocument(const std::filesystem::path& path) {
  if (!OpenWithDesktop(path)) {
    reports::CountReportWindowShowing();
    ShowReportWindow();
  }
  return true;
}

ReportWindow* WindowReportPresenter::Window() {
  if (!window_) window_ = new ReportWindow(owner_);
  return window_;
}

void WindowReportPresenter::ShowReportWindow() {
  ReportWindow* window = Window();
  // A disabled main window (a game's end shows its report meanwhile) would
  // disable the report with it: the report stands apart until it closes.
  QWidget* owner = window->parentWidget();
  const bool apart = owner && !owner->window()->isEnabled();
  if (apart) {
    window->setParent(nullptr, window->windowFlags());
    window->setEnabled(true);  // leaving the disabled parent does not enable it
    window->setWindowIcon(owner->window()->windowIcon());
  }
  window->LoadReport();
  window->exec();
  if (window->Unloaded()) delete window;
  else if (apart) window->setParent(owner, window->windowFlags());
  // Closing the report empties its kind.
  reports::Viewer().ReportKind.clear();
  reports::Viewer().ReportWindowActive = 0;
  // A head-to-head game's box names the connected clubs: the league's own are read again.
  if (engine::TheGame().Today.headToHead) league::LoadLeagueTeams();
}

MainWindow::MainWindow(QWidget* parent, platform::Dialogs* answers)
    : QMainWindow(parent),
      dialogs_(this),
      dialogsBound_(platform::DialogsBinding(), answers ? *answers : dialogs_),
      presenter_(this) {
  setWindowTitle("Halvar! PC Baseball");
  // The windows it opens take their icon from this one.
  setWindowIcon(ProgramIcon());
  voices_.Names();
  // The club's page moves the manager's picture up where its logo does not decode.
  opening::SetPictureLoadTest([](const std::string& path) { return !QImage(QString::fromStdString(path)).isNull(); });
  // The developer tools' scheduler test opens the scheduler window over this one.
  auto* central = new QWidget(this);
  setCentralWidget(central);
  SetBackgroundPicture(*this, league::TexturePicture());
  // Every piece of the page is placed by PlaceOpeningPage, in the page's own proportions.
  bar_ = new ButtonBarStrip(central);
  bar_->setObjectName("ButtonBar");
  BuildButtonBar(bar_);
  bar_->buttons = buttons_;
  title_ = new QLabel(central);
  QFont big = title_->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  title_->setFont(big);
  // The name's frame, over the label and letting its clicks through.
  titleFrame_ = new QFrame(central);
  titleFrame_->setObjectName("CurrentLabelShape");
  titleFrame_->setStyleSheet("QFrame#CurrentLabelShape { border: 1px solid black; background: transparent; }");
  titleFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);
  page_ = new OpeningPageView(central);
  // The games grid's fixed row is grey (RGB 192, 192, 192) from the start.
  page_->SetGridFixedColour(QColor(192, 192, 192));
  snapshot_ = new SnapshotPageView(central);
  folderLine_ = new QLabel(central);
  folderLine_->setObjectName("PlayerDirLabel");
  // The games view and the snapshot page's choosers stand at the foot of their panels.
  gamesView_ = new QComboBox(page_);
  gamesView_->setObjectName("StandingsPictureList");
  gamesView_->addItems({"Recent Games", "Headlines", "Upcoming"});
  snapshotList_ = new QComboBox(snapshot_);
  snapshotList_->setObjectName("LeaderPictureList");
  for (const char* name : opening::kSnapshotPages) snapshotList_->addItem(name);
  BuildOpeningLists();
  // The program's own brand picture at the foot of the window, centred in its
  // frame, and its notice at the right (a click opens its home page).
  auto* notice = new QLabel(" Halvar! PC Baseball.  Historical statistics from public baseball databases. ", central);
  notice->setObjectName("CopyrightLabel");
  notice->setCursor(Qt::PointingHandCursor);
  notice->setStyleSheet("QLabel { color: #555555; font-size: 8pt; }");
  notice->installEventFilter(this);
  copyright_ = notice;
  brandFrame_ = new QFrame(central);
  brandFrame_->setObjectName("MainMenuShape1");
  brandFrame_->setStyleSheet("QFrame#MainMenuShape1 { border: 1px solid black; background: transparent; }");
  brand_ = new QLabel(central);
  brand_->setObjectName("ZRQImage");
  brand_->setPixmap(BrandPicture(kBrandHeight));
  brand_->setToolTip(" Halvar! PC Baseball ");
  // The league's logo on either side of the brand's frame, when the league has one.
  for (QLabel*& logo : leagueLogos_) {
    logo = new QLabel(central);
    logo->setObjectName("LeagueLogoImage");
    logo->hide();
  }
  title_->setObjectName("CurrentLabel");
  title_->setCursor(Qt::PointingHandCursor);
  title_->installEventFilter(this);
  connect(snapshotList_, &QComboBox::currentIndexChanged, this, [this](int index) { ShowSnapshotEntry(index); });
  snapshot_->onLabelClicked = [this](const opening::PageLabel& label) { LabelClicked(label); };
  connect(gamesView_, &QComboBox::currentIndexChanged, this, [this](int index) { GamesViewChosen(index); });
  page_->onLabelClicked = [this](const opening::PageLabel& label) { StandingsLabelClicked(label); };
  BuildMenus();
  // The menus keep the desktop's colours over a background picture.
  KeepDesktopColours(*menuBar());
  // The developer's league statistics check: a button off the window's edge,
  // reached by its access key Alt+L alone.
  statCheck_ = new QPushButton("&League Stat Check  use ALT-L", central);
  statCheck_->setObjectName("Command2");
  statCheck_->move(-9999, 0);
  connect(statCheck_, &QPushButton::clicked, this, [this] { LeagueStatCheckCommand(); });
  // Leaving the bar for the page, the leaders panel or the window's own
  // background takes the highlight away; the labels on the background pass
  // the pointer's moves on to it.
  page_->setMouseTracking(true);
  page_->installEventFilter(this);
  snapshot_->setMouseTracking(true);
  snapshot_->installEventFilter(this);
  central->setMouseTracking(true);
  central->installEventFilter(this);
  for (QLabel* label : central->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) label->setMouseTracking(true);
  // A header list's new text takes the room it needs.
  for (QComboBox* list : {teamList_, playerList_, seasonList_, recentList_})
    connect(list, &QComboBox::currentIndexChanged, this, [this] { PlaceOpeningPage(); });
  OpenFitted(this, {1100, 760});
  // It opens across the middle of its screen, where the splash stands over it first.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  KeepOnScreen(this);
  RepaintOpeningPage();
}

QRect MainWindow::SplashArea() {
  PlaceOpeningPage();
  const QRect news(page_->mapTo(this, QPoint(0, 0)), page_->size());
  return SplashPlace(QRect(pos(), size()), news);
}

namespace {

int Twips(int pixels) { return pixels * kTwipsPerPixel; }
int Pixels(int twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel)); }
QRect Pixels(const opening::PageRect& r) { return QRect(Pixels(r.left), Pixels(r.top), Pixels(r.width), Pixels(r.height)); }

// Widgets side by side from `left` at `top`, each at its own width; where the
// room is less, the choosers among them keep the text they stand on whole
// and give up what their longest entries would take, narrowed alike only
// where even their texts do not fit.
void Row(std::initializer_list<QWidget*> widgets, int left, int top, int room, int gap) {
  int lists = 0, texts = 0, fixed = 0, shown = 0;
  for (QWidget* w : widgets)
    if (!w->isHidden()) {
      if (const auto* list = qobject_cast<QComboBox*>(w)) {
        lists += w->sizeHint().width();
        texts += std::min(ChooserTextWidth(list), w->sizeHint().width());
      } else {
        fixed += w->sizeHint().width();
      }
      ++shown;
    }
  if (shown == 0) return;
  const int listRoom = std::max(0, room - gap * (shown - 1) - fixed);
  // A share of what lies between a list's text and its longest entry, or of its text alone.
  const double toward = lists > texts ? std::clamp((listRoom - texts) / static_cast<double>(lists - texts), 0.0, 1.0) : 1.0;
  const double narrow = std::min(1.0, listRoom / static_cast<double>(std::max(1, texts)));
  for (QWidget* w : widgets) {
    if (w->isHidden()) continue;
    const QSize hint = w->sizeHint();
    int width = hint.width();
    if (const auto* list = qobject_cast<QComboBox*>(w)) {
      const int text = std::min(ChooserTextWidth(list), hint.width());
      width = listRoom >= texts ? text + static_cast<int>((hint.width() - text) * toward)
                                : std::max(24, static_cast<int>(text * narrow));
    }
    w->setGeometry(left, top, width, hint.height());
    left += width + gap;
  }
}

// The header's choosers beside the centred name, each as wide as its text
// needs and its share of the room left over (up to its usual width); where a
// side's room is short of their texts, all four take a smaller face alike.
void PlaceHeaderLists(const std::array<std::array<QComboBox*, 2>, 2>& sides, const std::array<int, 2>& lefts, int top,
                      int height, int room, int gap) {
  const QFont base = sides[0][0]->parentWidget()->font();
  const auto needs = [&](const std::array<QComboBox*, 2>& side) {
    int total = gap;
    for (QComboBox* list : side) total += ChooserTextWidth(list);
    return total;
  };
  for (int step = 0;; ++step) {
    QFont face = base;
    if (face.pointSizeF() > 0) face.setPointSizeF(std::max(6.0, base.pointSizeF() - 0.5 * step));
    for (const auto& side : sides)
      for (QComboBox* list : side) list->setFont(face);
    const bool fits = needs(sides[0]) <= room && needs(sides[1]) <= room;
    if (fits || face.pointSizeF() <= 6.0 || base.pointSizeF() <= 0 || step > 12) break;
  }
  for (std::size_t s = 0; s < sides.size(); ++s) {
    const auto& side = sides[s];
    std::array<int, 2> widths{};
    int spare = room - gap;
    for (std::size_t i = 0; i < side.size(); ++i) spare -= (widths[i] = ChooserTextWidth(side[i]));
    // Room over: each list toward its usual width; room short: narrowed alike.
    const double narrow = spare < 0 ? (room - gap) / static_cast<double>(room - gap - spare) : 1.0;
    for (std::size_t i = 0; i < side.size(); ++i) {
      if (spare < 0) {
        widths[i] = std::max(24, static_cast<int>(widths[i] * narrow));
      } else {
        const int more = std::min(spare / 2, std::max(0, side[i]->sizeHint().width() - widths[i]));
        widths[i] += more;
      }
    }
    int left = lefts[s];
    for (std::size_t i = 0; i < side.size(); ++i) {
      side[i]->setGeometry(left, top, widths[i], height);
      left += widths[i] + gap;
    }
  }
}

}  // namespace

void MainWindow::PlaceOpeningPage() {
  QWidget* central = centralWidget();
  if (!central || !bar_) return;
  constexpr int kMargin = 9, kGap = 6;
  const int w = central->width(), h = central->height();
  const QSize name = title_->sizeHint();
  // The bar's first button a fifth of the name's height down.
  bar_->top = static_cast<int>(std::lround(0.2 * name.height()));
  bar_->setGeometry(0, 0, w, bar_->sizeHint().height());
  const int chooserHeight = gamesView_->sizeHint().height();
  opening::HeaderSizes sizes;
  sizes.windowWidth = Twips(w);
  sizes.windowHeight = Twips(h);
  sizes.barTop = Twips(bar_->top);
  sizes.barHeight = Twips(bar_->ButtonHeight());
  sizes.nameWidth = Twips(name.width());
  sizes.nameHeight = Twips(name.height());
  sizes.panelLeft = Twips(kMargin);
  sizes.panelGap = Twips(kGap);
  sizes.chooserHeight = Twips(chooserHeight);
  sizes.brandHeight = Twips(kBrandHeight);
  sizes.userCreatedWidth = Twips(userCreatedLabel_->sizeHint().width());
  sizes.userCreatedHeight = Twips(userCreatedLabel_->sizeHint().height());
  sizes.hideRealHeight = Twips(hideRealLabel_->sizeHint().height());
  sizes.openingPictureWidth = Twips(copyright_->sizeHint().width());
  sizes.openingPictureHeight = Twips(copyright_->sizeHint().height());
  const opening::HeaderPlaces p = opening::PlaceOpeningHeader(sizes);
  title_->setGeometry(Pixels(p.name));
  titleFrame_->setGeometry(title_->geometry());
  titleFrame_->show();
  titleFrame_->raise();
  const QRect news = Pixels(p.news), leader = Pixels(p.leader);
  page_->setGeometry(news);
  snapshot_->setGeometry(leader);
  const int chooserTop = Pixels(p.chooserTop);
  snapshot_->SetFootRoom(snapshot_->height() - chooserTop);
  // The games view at the left of the standings panel, the page scroll at its middle.
  const QSize games = gamesView_->sizeHint();
  gamesView_->setGeometry(kGap, chooserTop, games.width(), games.height());
  const QSize scroll(standingsScroll_->width(), standingsScroll_->sizeHint().height());
  // Hidden, it waits 1.5 of its heights above the foot; shown, 90 twips above
  // it, with the real-life notice 30 twips over it.
  const int scrollLeft = page_->width() / 2 - scroll.width() / 2;
  if (standingsScroll_->isVisibleTo(page_)) {
    const int top = page_->height() - scroll.height() - Pixels(90);
    standingsScroll_->setGeometry(scrollLeft, top, scroll.width(), scroll.height());
    const opening::PanelLayout& laid = page_->Layout();
    page_->SetRealLifeTop(laid.realLifeNotice ? static_cast<int>(Twips(top) / page_->FitScale()) -
                                                   laid.realLifePlace.height - 30
                                             : -1);
  } else {
    standingsScroll_->setGeometry(scrollLeft, static_cast<int>(std::lround(page_->height() - 1.5 * scroll.height())),
                                  scroll.width(), scroll.height());
    page_->SetRealLifeTop(-1);
  }
  // The snapshot page's and the league's choosers with the leaders' own controls.
  Row({snapshotList_, leagueList_, leagueCommand_, leadersLabel_}, kGap, chooserTop, snapshot_->width() - 2 * kGap, kGap);
  for (QComboBox* list : {snapshotList_, leagueList_})
    list->move(list->x(), Pixels(opening::ChooserTop(p.leader.height, Twips(list->height()))));
  leagueCommand_->move(leagueCommand_->x(), snapshotList_->geometry().center().y() - leagueCommand_->height() / 2);
  leadersLabel_->move(leadersLabel_->x(), snapshotList_->geometry().center().y() - leadersLabel_->height() / 2);
  // The club, player, season and recent-league choosers in the header, beside the name.
  const QRect title = title_->geometry();
  const int listTop = title.center().y() - chooserHeight / 2;
  const int sideRoom = std::min(title.left() - kGap - kMargin, w - kMargin - title.right() - 1 - kGap);
  PlaceHeaderLists({{{teamList_, playerList_}, {seasonList_, recentList_}}}, {kMargin, title.right() + 1 + kGap}, listTop,
                   chooserHeight, sideRoom, kGap);
  folderLine_->adjustSize();
  folderLine_->move(Pixels(p.folderLeft), Pixels(p.folderTop));
  brand_->setGeometry(Pixels(p.brand));
  brandFrame_->setGeometry(Pixels(p.brandFrame));
  leagueLogos_[0]->setGeometry(Pixels(p.logoRight));
  leagueLogos_[1]->setGeometry(Pixels(p.logoLeft));
  // The user-created league's notice beside the frame, the others of its kind after it.
  int left = Pixels(p.userCreated.left);
  const int frameBottom = brandFrame_->geometry().bottom() + 1;
  for (QLabel* notice : {userCreatedLabel_, alternateLabel_, projectionLabel_}) {
    notice->adjustSize();
    notice->move(left, frameBottom - notice->height());
    if (!notice->isHidden()) left += notice->width() + Pixels(100);
  }
  hideRealLabel_->adjustSize();
  hideRealLabel_->move(brandFrame_->x() - Pixels(100) - hideRealLabel_->width(), Pixels(p.hideRealTop));
  copyright_->setGeometry(Pixels(p.openingPicture));
}

MainWindow::~MainWindow() = default;

void DrawLeagueParkPictures() {
  MakeDefaultParkPicture();
  for (const auto& club : league::League().teams.TeamTable)
    if (club.Get(records::team::Active) == 1 && club.Get(records::team::ParkNumber) > 0)
      MakeParkPictures(club.Get(records::team::ParkNumber));
}

bool MainWindow::LeagueStatCheckCommand() {
  const auto outcome = halvar::devtools::statcheck::LeagueStatCheckButton();
  if (!outcome) return false;  // not a developer's machine: nothing happens
  if (!outcome->CaptionNotices.empty()) setWindowTitle(windowTitle() + ToQt(outcome->CaptionNotices));
  if (!outcome->Written) {
    platform::ShowMessage(outcome->Problem, "League Stat Check");
    return false;
  }
  // The check has written the report file itself; the viewer's own style choice shows it.
  reports::StatReportXXX();
  return true;
}

std::vector<std::string> MainWindow::ScreenVoices::Names() {
  if (!filled) {
    listed = NarratorVoiceNames();
    filled = true;
  }
  return listed;
}

std::vector<QRect> ButtonBarPlaces(int windowWidth, int buttonHeight, int top) {
  // In twips, as the bar was laid out: W/13 less the gap each, a few widened
  // or narrowed for their captions, one after another across the window.
  constexpr double kTwipsPerPixel = 15.0;
  constexpr int kWidthChange[kBarButtons] = {0, 0, 0, 0, 300, -100, 0, 300, -250, -200, 0, 200, -250};
  const double w = windowWidth * kTwipsPerPixel;
  const double gap = 0.002 * w;
  std::vector<QRect> places;
  double left = gap / 2;
  for (int k = 0; k < kBarButtons; ++k) {
    const double width = w / kBarButtons - gap + kWidthChange[k];
    places.emplace_back(static_cast<int>(std::lround(left / kTwipsPerPixel)), top,
                        static_cast<int>(std::lround(width / kTwipsPerPixel)), buttonHeight);
    left += width + gap;
  }
  return places;
}

void ButtonBarStrip::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const auto places = ButtonBarPlaces(width(), ButtonHeight(), top);
  for (std::size_t k = 0; k < buttons.size() && k < places.size(); ++k) buttons[k]->setGeometry(places[k]);
}

int ButtonBarStrip::ButtonHeight() const {
  int height = 0;
  for (const QPushButton* b : buttons) height = std::max(height, b->sizeHint().height());
  return height;
}

QSize ButtonBarStrip::sizeHint() const { return QSize(0, ButtonHeight() + top); }
QSize ButtonBarStrip::minimumSizeHint() const { return sizeHint(); }

void MainWindow::BuildButtonBar(QWidget* bar) {
  for (const QString caption : {"Play", "Exhibition", "Rosters", "Standings", "Team Reports", "Leaders", "Database",
                                "Encyclopedia", "Rules", "Tools", "Setup", "Season", "Exit"}) {
    auto* button = new QPushButton(caption, bar);
    button->setObjectName("MainCommand");
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setAttribute(Qt::WA_Hover);
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, caption] { ButtonClicked(caption); });
    buttons_.push_back(button);
  }
  ColourButtons(-1);
}

void MainWindow::ColourButtons(int highlighted) {
  const QColor bar = ButtonBarColour();
  // Moves over one place ask no repaint: only a change of the lit button recolours the bar.
  if (highlighted == highlighted_ && bar == barColour_) return;
  highlighted_ = highlighted;
  barColour_ = bar;
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) buttons_[static_cast<std::size_t>(i)]->setStyleSheet(ButtonStyle(i == highlighted, bar));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  // Esc on an open drop-down list closes the list alone.
  if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
    if (auto* view = qobject_cast<QAbstractItemView*>(watched); view && view->window()->isVisible())
      if (auto* list = view->window()->parentWidget() ? qobject_cast<QComboBox*>(view->window()->parentWidget()) : nullptr) {
        list->hidePopup();
        e->accept();
        return true;
      }
  if (watched == centralWidget() && e->type() == QEvent::Resize) {
    PlaceOpeningPage();
    DisplayLeagueLogo();
  }
  if (e->type() == QEvent::MouseButtonPress && OpeningLabelPressed(watched)) return true;
  if (e->type() == QEvent::Enter || e->type() == QEvent::HoverEnter) {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i)
      if (watched == buttons_[static_cast<std::size_t>(i)]) ColourButtons(i);
  }
  if (e->type() == QEvent::MouseMove) {
    // The leaders panel always puts the bar out, the background only while no game or window
    // holds the page; the opening page leaves a lit button lit.
    const bool pageHeld = GameInProgress() || reports::Viewer().NewsRefreshHeld == 1;
    if (watched == snapshot_ || (watched == centralWidget() && !pageHeld)) ColourButtons(-1);
    if (watched == snapshot_ || watched == page_ || (watched == centralWidget() && !pageHeld)) FillEmptySeasonBox();
    // The panels do nothing with a move themselves: kept from the background beneath them.
    if (watched == snapshot_ || watched == page_) return true;
  }
  return QMainWindow::eventFilter(watched, e);
}

void MainWindow::ButtonClicked(const QString& caption) {
  if (GameInProgress()) return;
  ColourButtons(-1);
  // Every command starts from no second club chosen and no autoplay running.
  league::Game().SideTeamNumber[2] = 0;
  season::Autoplay().AutoplayOn = false;
  if (caption == "Play") {
    ShowScheduledGames();
  } else if (caption == "Exhibition") {
    league::DailyStatus().ScheduleGameIndex = 0;
    BeginExhibition();
    OpenExhibitionWindow(this, season::SpecialGameKind::Exhibition);
  } else if (caption == "Rosters") {
    if ((opening::OpponentConnected() || halvar::netplay::PlayingHeadToHead()) &&
        !platform::AskYesNo("Disconnect From Internet Opponent And View Rosters?", "Disconnect?", false))
      return;
    ModifyTeamsCommand();
  } else if (caption == "Standings") {
    leaders::ShowStandingsReport(this);
  } else if (caption == "Team Reports") {
    leaders::OpenTeamReports(this);
  } else if (caption == "Leaders") {
    leaders::OpenLeaderBoards(this);
  } else if (caption == "Database") {
    maintenance::OpenDatabaseWindow(this);
  } else if (caption == "Encyclopedia") {
    encyclopedia::OpenEncyclopediaWindow(this);
  } else if (caption == "Rules") {
    RulesCommand();
  } else if (caption == "Tools") {
    reports::Viewer().NewsRefreshHeld = 0;
    reports::Viewer().SkipNewsRefresh = 0;
    maintenance::OpenResetToolsWindow(this);
  } else if (caption == "Setup") {
    opening::ClearGameUnderway();
    league::LoadGameSetup();
    OpenGamePreferences(this, PreferencesRole::Ok);
  } else if (caption == "Season") {
    reports::Viewer().NewsRefreshHeld = 0;
    ShowSeasonWindow();
  } else if (caption == "Exit") {
    ExitCommand();
    return;
  }
  Activate();
}

void MainWindow::ModifyTeamsCommand() {
  // The hub starts from no game: no lineup left over, no link to an opponent.
  auto& g = engine::TheGame();
  g.BattingOrder = {};
  g.SlotPositions = {};
  g.FieldersByPosition = {};
  opening::ClearGameUnderway();
  league::Game().GameInProgress = false;
  opening::DropOpponentLink();
  halvar::netplay::EndHeadToHead();
  hub::OpenLeagueHub(this);
}

void MainWindow::RulesCommand() {
  // The rules are the host's during a head-to-head game.
  if (halvar::netplay::PlayingHeadToHead()) {
    QApplication::beep();
    return;
  }
  league::LoadLeagueRules();
  maintenance::OpenRulesWindow(this);
}

QAction* MainWindow::Add(QMenu* menu, const QString& caption, std::function<void()> command) {
  QAction* action = menu->addAction(caption);
  connect(action, &QAction::triggered, this, [this, command] {
    command();
    Activate();
  });
  return action;
}

void MainWindow::BuildMenus() {
  // The menu bar in its order: Play, Organize, Reports, Draft, Ballparks,
  // Internet, Setup, Import, Export, Utilities, Install, Help, About, Exit.
  QMenu* play = menuBar()->addMenu("Play");
  gameMenus_.push_back(play);
  Add(play, "Exhibition", [this] {
    // From the menu a person manages both sides; the button keeps the last choice.
    BeginExhibition();
    auto& g = engine::TheGame();
    g.QuickPlayOn = 0;
    g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
    OpenExhibitionWindow(this, season::SpecialGameKind::Exhibition);
  });
  Add(play, "Unscheduled League Game", [this] {
    league::LoadScores();
    league::Game().GameInProgress = true;
    league::League().teams.GameType = league::GameKind::League;
    OpenExhibitionWindow(this, season::SpecialGameKind::League);
  });
  Add(play, "Scheduled League Game", [this] { ShowScheduledGames(true); });
  Add(play, "Resume Game", [this] { ResumeGameCommand(); });
  Add(play, "Playoff Game", [this] {
    // The playoffs open on a playoff game in progress, no club loaded and no
    // ticker; the window's Exit and close box end it. The main window keeps the
    // hourglass while they are up.
    setCursor(Qt::WaitCursor);
    for (auto& slot : league::TeamLoader().GamePlayers) slot.Clear();
    league::Game().GameInProgress = true;
    league::DailyStatus().TickerAvailable = false;
    league::League().teams.GameType = league::GameKind::Exhibition;
    engine::TheGame().Today.playoff = true;
    reports::Viewer().SkipNewsRefresh = 0;
    OpenPlayoffWindow(this);
    reports::Viewer().NewsRefreshHeld = 0;
    unsetCursor();
  });

  QMenu* organize = menuBar()->addMenu("Organize");
  gameMenus_.push_back(organize);
  Add(organize, "Team Information", [this] {
    if (rosters::hub::ActiveTeamCount() == 0) {
      platform::ShowMessage("This league does not contain any teams!", "This league does not contain any teams!");
      return;
    }
    league::Game().GameInProgress = false;
    hub::OpenTeamInfoWindow(this, rosters::hub::TeamEditContext::League, 0);
  });
  Add(organize, "Rosters", [this] { ModifyTeamsCommand(); });
  Add(organize, "Managers", [this] { transactions::OpenManagerWindow(this); });
  Add(organize, "League Tools", [this] { maintenance::OpenResetToolsWindow(this); });
  Add(organize, "Rules", [this] { RulesCommand(); });
  Add(organize, "Historical Era Data", [this] { editors::OpenEraEditor(this); });
  Add(organize, "Schedule", [this] { OpenScheduleEditor(this); });
  QMenu* records = organize->addMenu("Edit Records");
  Add(records, "League Records", [this] { encyclopedia::OpenRecordsEditor(this, false); });
  Add(records, "All-Time Records", [this] { encyclopedia::OpenRecordsEditor(this, true); });
  // Every player of the league, every active club: nothing runs before the window's own question.
  QMenu* defaults = organize->addMenu("Generate Default");
  Add(defaults, "Player Ratings", [this] { transactions::OpenDefaultRatingsWindow(this); });
  Add(defaults, "Team Managers", [this] {
    league::Game().GameInProgress = false;
    transactions::OpenDefaultManagerWindow(this, league::kDefaultManagerScopeAll, {});
  });
  Add(organize, "Player Search", [this] {
    // Kept for the run, hidden between openings: its keys and last results stay.
    // (Held by its own pointer: a child lookup by its class would take any
    // dialog of the window, the report window first.)
    if (!playerSearch_) playerSearch_ = new editors::PlayerSearchWindow(this);
    playerSearch_->exec();
  });
  // Each builds a new league folder and makes it the current league.
  Add(organize, "Model League", [this] {
    reports::Viewer().NewsRefreshHeld = 0;
    maintenance::OpenModelLeagueWindow(this);
    RepaintOpeningPage();
  });
  Add(organize, "Create All-Star Teams", [this] {
    maintenance::OpenAllStarWindow(this);
    RepaintOpeningPage();
  });
  Add(organize, "Transactions And Roster Tools", [this] {
    if (LeaveInternetGame()) transactions::OpenTransactionsWindow(this);
  });
  // Shown, not hidden: it is the one way to the address book, whose members,
  // names and report marks the league mail reads and no other window sets.
  Add(organize, "League Address Book", [this] { netplay::OpenLeagueAddressBook(this); });
  Add(organize, "Edit Player Nicknames", [this] { maintenance::OpenNicknameWindow(this); });

  QMenu* reportsMenu = menuBar()->addMenu("Reports");
  gameMenus_.push_back(reportsMenu);
  QMenu* playersMenu = reportsMenu->addMenu("Players");
  // The player database on a category, which becomes the view's own from then on.
  struct Category {
    const char* caption;
    int layout;  // -1: the one stored
  };
  for (const Category& c : {Category{"Database", -1}, Category{"Batting", 1}, Category{"Pitching", 3},
                            Category{"Fielding", 9}, Category{"Replay vs Real Batting", 44},
                            Category{"Replay vs Real Pitching", 45}})
    Add(playersMenu, c.caption, [this, layout = c.layout] {
      // "Database" keeps the stored category; every entry saves the setup record.
      if (layout >= 0) league::SetSetupChoice(records::game_setup::DatabaseViewSettings[0], layout);
      league::SaveGameSetup();
      maintenance::OpenDatabaseWindow(this, layout);
    });
  Add(playersMenu, "Leader Boards", [this] { leaders::OpenLeaderBoards(this); });
  Add(playersMenu, "Leaders By Date", [this] { leaders::OpenLeadersByDate(this); });
  Add(playersMenu, "Encyclopedia", [this] { encyclopedia::OpenEncyclopediaWindow(this); });
  Add(playersMenu, "Game Logs", [this] { card::OpenGameLogWindow(this); });
  Add(playersMenu, "What If", [this] { leaders::OpenWhatIf(this); });
  QMenu* teamsMenu = reportsMenu->addMenu("Teams");
  Add(teamsMenu, "Team Reports", [this] { leaders::OpenTeamReports(this); });
  Add(teamsMenu, "Team Compare", [this] { TeamCompareCommand(); });
  Add(teamsMenu, "Team vs Team Game Logs", [this] {
    // The window is kept for the run; this opening shows its grids empty.
    OpenTeamVersusTeam(this, 0, {0, 0}, true);
  });
  Add(teamsMenu, "Roster Analysis", [this] { editors::OpenRosterAnalysisWindow(this); });
  QMenu* gamesMenu = reportsMenu->addMenu("Games");
  Add(gamesMenu, "Game Recaps", [this] { OpenRecapReports(this); });
  Add(gamesMenu, "Box Search", [this] { OpenBoxSearch(this); });
  Add(gamesMenu, "Game Films", [this] { OpenGameFilms(this); });
  QMenu* leagueMenu = reportsMenu->addMenu("League");
  Add(leagueMenu, "Standings", [this] { leaders::ShowStandingsReport(this); });
  Add(leagueMenu, "Standings By Date", [this] { OpenStandingsByDate(this); });
  Add(leagueMenu, "Team Vs Team Chart", [this] { OpenTeamVsTeamChart(this); });
  Add(leagueMenu, "League Games Played", [this] { OpenLeagueGamesSummary(this); });
  // The league's own reports, each under its path below Reports > League.
  std::set<std::string_view> placed;
  auto addReport = [this, leagueMenu, &placed](std::string_view name) {
    const reports::LeagueReport* report = reports::FindLeagueReport(name);
    if (!report) return;
    placed.insert(report->name);
    const QStringList path = ToQt(std::string(report->menuPath)).split('/');
    QMenu* menu = leagueMenu;
    for (int i = 0; i + 1 < path.size(); ++i) {
      QMenu* sub = nullptr;
      for (QAction* a : menu->actions())
        if (a->menu() && a->text() == path[i]) sub = a->menu();
      menu = sub ? sub : menu->addMenu(path[i]);
    }
    Add(menu, path.back(), report->show);
  };
  for (std::string_view name : {"team-salaries", "top-salaries", "all-stars", "all-stars-1", "all-stars-2"}) addReport(name);
  for (std::string_view name : {"records-top1", "records", "records-batting", "records-pitching", "records-fielding",
                                "records-team", "alltime-top1", "alltime", "alltime-batting", "alltime-pitching",
                                "alltime-fielding", "alltime-team"})
    addReport(name);
  QMenu* injuries = leagueMenu->addMenu("Injuries");
  Add(injuries, "Current Injuries", [this] { leaders::ShowCurrentInjuries(this); });
  for (std::string_view name : {"injuries", "top-players", "top-teams", "hitting-streaks", "manager-of-year"}) addReport(name);
  // Any report of the list not placed above comes after them.
  for (const auto& report : reports::LeagueReports())
    if (!placed.contains(report.name)) addReport(report.name);
  Add(leagueMenu, "Highlights", [this] { OpenHighlights(this); });
  Add(leagueMenu, "Create Website", [this] { ShowWebSiteWindow(); });
  Add(leagueMenu, "News", [this] { OpenNewsWindow(this); });
  for (QAction* a : leagueMenu->actions())
    if (a->menu()) a->menu()->setObjectName(a->text());
  Add(reportsMenu, "Quick League Report", [this] { leaders::OpenQuickLeagueReport(this); });

  QMenu* draftMenu = menuBar()->addMenu("Draft");
  gameMenus_.push_back(draftMenu);
  Add(draftMenu, "Draft Players", [this] { draft::OpenDraftWindow(this, 0, true); });
  Add(draftMenu, "Modify Draft Order", [this] { draft::OpenDraftOrderWindow(this, true); });
  Add(draftMenu, "Modify General Managers", [this] { draft::OpenGeneralManagersWindow(this); });
  Add(draftMenu, "Set Draft Eligibility Rules", [this] { draft::OpenEligibilityWindow(this); });
  Add(draftMenu, "Free Agent Deletion Tool", [this] {
    reports::Viewer().NewsRefreshHeld = 1;
    editors::OpenFreeAgentDeletionWindow(this);
  });

  QMenu* ballparks = menuBar()->addMenu("Ballparks");
  gameMenus_.push_back(ballparks);
  // The park table is read again after each: what was not saved is gone.
  Add(ballparks, "Park Data", [this] {
    // The default picture the parks name is drawn first when a game has not drawn it yet.
    maintenance::OpenParksWindow(this, 0, [] { MakeDefaultParkPicture(); });
    league::LoadParks();
  });
  Add(ballparks, "Park Layouts", [this] {
    // Before any game drew them, the league's parks are drawn to lay out.
    maintenance::OpenParkLayoutWindow(this, DrawLeagueParkPictures, DrawnPictureMarkers);
    league::LoadParks();
  });

  netplay::AddInternetMenu(*this, [this] {
    if (!GameInProgress() && reports::Viewer().NewsRefreshHeld != 1) RepaintOpeningPage();
  });

  QMenu* setup = menuBar()->addMenu("Setup");
  gameMenus_.push_back(setup);
  Add(setup, "Active Season", [this] { ShowSeasonWindow(); });
  Add(setup, "Game Preferences", [this] {
    opening::ClearGameUnderway();
    league::LoadGameSetup();
    league::Game().GameInProgress = false;
    OpenGamePreferences(this, PreferencesRole::Ok);
  });
  const auto installSeason = [this] {
    maintenance::OpenInstallSeasonWindow(this);
    RepaintOpeningPage();
  };
  Add(setup, "Install Season", installSeason);
  Add(setup, "Play-By-Play", [this] { maintenance::OpenPhraseWindow(this); });
  // Built hidden, as "Create Playoff Data Base" is.
  Add(setup, "Sound Effects", [this] { ShowSoundEffectsWindow(this); })->setVisible(false);

  QMenu* import = menuBar()->addMenu("Import");
  gameMenus_.push_back(import);
  Add(import, "Games", [this] {
    // The page is held while the games come in, and free again after.
    reports::Viewer().NewsRefreshHeld = 1;
    reports::Viewer().SkipNewsRefresh = 0;
    exchange::OpenImportGamesWindow(this, [] {
      reports::Viewer().NewsRefreshHeld = 0;
      reports::Viewer().SkipNewsRefresh = 0;
    });
    reports::Viewer().NewsRefreshHeld = 0;
    RepaintOpeningPage();
  });
  Add(import, "Managers", [this] { exchange::OpenImportManagersWindow(this); });
  Add(import, "Park Information From Previous Game Edition", [this] { maintenance::OpenParkImportWindow(this); });
  Add(import, "Team Colors, Nicknames, and Logos", [this] { maintenance::OpenImportColorsWindow(this); });
  Add(import, "Player Photo Assignments From Past Season", [this] {
    editors::PhotoAssignmentsWindow photos(this);
    photos.exec();
  });
  Add(import, "Historical Team Colors", [this] { maintenance::ImportHistoricalColorsCommand(); });
  Add(import, "User Created Player Spreadsheet", [this] {
    editors::SpreadsheetImportWindow sheet(this);
    sheet.exec();
  });

  QMenu* exportMenu = menuBar()->addMenu("Export");
  gameMenus_.push_back(exportMenu);
  Add(exportMenu, "Export Games", [this] {
    reports::Viewer().NewsRefreshHeld = 0;
    exchange::OpenExportGamesWindow(this);
    RepaintOpeningPage();
  });
  Add(exportMenu, "Zip League Files", [this] { maintenance::OpenZipLeagueWindow(this); });

  QMenu* utilities = menuBar()->addMenu("Utilities");
  Add(utilities, "Zip League Files", [this] { maintenance::OpenZipLeagueWindow(this); });
  Add(utilities, "Create Blank League", [this] {
    reports::Viewer().NewsRefreshHeld = 0;
    maintenance::OpenBlankLeagueWindow(this);
    RepaintOpeningPage();
  });
  Add(utilities, "Create New Blank Teams", [this] { maintenance::OpenBlankTeamsWindow(this); });
  Add(utilities, "Create New Draft League", [this] {
    draft::OpenNewDraftLeagueWindow(this);
    RepaintOpeningPage();
  });
  Add(utilities, "Backup Current Database", [this] {
    maintenance::OpenCopyLeagueWindow(this, false);
    RepaintOpeningPage();
  });
  Add(utilities, "Create Playoff Data Base", [this] {
    maintenance::OpenCopyLeagueWindow(this, true);
    RepaintOpeningPage();
  })->setVisible(false);
  Add(utilities, "Synchronize League Files", [this] {
    exchange::OpenSynchronizeWindow(this);
    RepaintOpeningPage();
  });
  Add(utilities, "Clean League Folder", [] { reports::CleanLeagueFolder(); });
  Add(utilities, "Delete Unused Photo, Logo, Uniform, and Ballpark Files",
      [this] { editors::OpenPictureCleaningWindow(this); });
  Add(utilities, "Delete Player Form References To Previous Team And Draft Round",
      [] { reports::ClearPreviousTeamReferences(); });
  Add(utilities, "Delete League Folder(s)", [this] { maintenance::OpenDeleteLeagueFoldersWindow(this); });
  Add(utilities, "Clear Player Original Team Abbreviations", [] { reports::ClearOriginalTeamAbbreviations(); });
  Add(utilities, "Edit Narrator Translations", [this] {
    // Not while the head-to-head opponent has the turn: the narrator is his then.
    if (gameScreen_ && gameScreen_->isVisible() && gameScreen_->LinkedTurn()) return QApplication::beep();
    ShowTranslationEditor(this, false);
  });
  Add(utilities, "Update Projection Data", [this] {
    if (editors::OpenProjectionUpdate(this)) RepaintOpeningPage();
  });
  utilities->addSeparator();
  Add(utilities, "League Mail Settings", [this] { mail::OpenMailSettingsWindow(this); });

  QMenu* install = menuBar()->addMenu("Install");
  gameMenus_.push_back(install);
  Add(install, "Season", installSeason);
  Add(install, "Reinstall Stadiums Photos", [this] { ReinstallStadiumPhotos(); });
  Add(install, "Reinstall Sound Files", [this] { ReinstallSoundFiles(); });


  BuildHelpMenu();
  QAction* about = about_ = menuBar()->addAction("About");
  connect(about, &QAction::triggered, this, [this] { ShowAbout(); });
  QAction* exit = menuBar()->addAction("Exit");
  connect(exit, &QAction::triggered, this, [this] { close(); });
  // Esc in the main window is the hidden cancel button's: the program ends
  // at once, with no question; an open drop-down list takes its own Esc and
  // only closes.
  auto* escape = new QAction(this);
  escape->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(escape, &QAction::triggered, this, [this] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      if (auto* list = qobject_cast<QComboBox*>(popup->parentWidget())) list->hidePopup();
      else popup->close();
      return;
    }
    close();
  });
  addAction(escape);
  // On a real display the list closes itself while the key is still looked
  // for as a shortcut, and the window's Esc then ended the program: each
  // list's view takes the key first (eventFilter).
  for (QComboBox* list : findChildren<QComboBox*>()) list->view()->installEventFilter(this);
  // The developer's tools, only on a machine with the developer folder.
  QAction* developer = menuBar()->addAction("&Marns Tools Alt-D");
  developer->setObjectName("MarnsToolsCommand");
  developer->setVisible(halvar::devtools::DeveloperToolsShown());
  connect(developer, &QAction::triggered, this, [this] { devtools::OpenToolWindow(this); });
}

namespace {

// The program's home page; the pages below are beside it.
constexpr const char* kHomePage = "https://www.halvar-baseball.example/";

// The web pages of the Help menu: their captions, addresses and what a page
// that will not open says (nothing for an empty text).
struct HelpPage {
  const char* caption;
  const char* address;
  const char* failure;
};
constexpr HelpPage kHelpPages[] = {
    {"Halvar! Forum FAQ", "https://www.halvar-baseball.example/forum/faq", ""},
    {"Check For Game Updates", "https://www.halvar-baseball.example/updates", "Unable To Find Find Page!"},
    {"Halvar Newsletter Sign-Up", "https://www.halvar-baseball.example/newsletter", ""},
    {"Halvar Facebook", "https://www.halvar-baseball.example/community", ""},
    {"Visit www.halvar-baseball.example", kHomePage, "Unable To Find Find Page!"},
    {"Shop For Baseball Seasons", "https://www.halvar-baseball.example/shop/seasons", "Unable To Connect To Page!"},
};
constexpr const char* kManualFile = "2021 Halvar Baseball Manual.pdf";

}  // namespace

void MainWindow::OpenHomePage() { OpenWebPage(kHomePage); }

void MainWindow::BuildHelpMenu() {
  QMenu* help = menuBar()->addMenu("Help");
  help->setObjectName("HelpMenu");
  Add(help, "Baseball Manual", [this] {
    const std::string folder = league::League().folders.ProgramFolder;
    const auto manual = platform::HostPath(platform::JoinWindows(folder, kManualFile));
    // A missing or empty manual (under 100 bytes) is named with the folder it was looked for in.
    if (platform::FileLength(manual) < 100) {
      const std::string text = std::string("Unable to locate '") + kManualFile + "' in " + folder;
      platform::ShowMessage(text, text);
      return;
    }
    if (!OpenWithDesktop(manual)) {
      const std::string text = "No program is set up on this computer to open " + manual.string() + ".";
      platform::ShowMessage(text, kManualFile);
    }
  });
  for (const HelpPage& page : kHelpPages) {
    Add(help, page.caption, [this, page] {
      const bool quiet = std::string_view(page.failure).empty();
      if (!quiet) setCursor(Qt::WaitCursor);
      const bool opened = OpenWebPage(page.address);
      if (quiet) return;
      unsetCursor();
      if (!opened) platform::ShowMessage(page.failure, page.failure);
      RepaintOpeningPage();
    });
  }
}

QAction* MainWindow::Command(const QString& path) const {
  const QStringList parts = path.split('/');
  QList<QAction*> actions = menuBar()->actions();
  QAction* found = nullptr;
  for (const QString& part : parts) {
    found = nullptr;
    for (QAction* a : actions)
      if (a->text() == part || QString(a->text()).remove('&') == part) found = a;
    if (!found) return nullptr;
    actions = found->menu() ? found->menu()->actions() : QList<QAction*>{};
  }
  return found;
}

bool MainWindow::event(QEvent* e) {
  // The window system can hand this window an activation once a window
  // opened over it has begun its modal show; that is no return to the page:
  // the activation comes when that window closes. Run now, its refresh would
  // reload the clubs under the window, which may hold them rebuilt in memory.
  const QWidget* modal = QApplication::activeModalWidget();
  if (e->type() == QEvent::WindowActivate && (!modal || modal == this)) Activate();
  return QMainWindow::event(e);
}

void MainWindow::Activate() {
  // While a game is on only the menus change: the second screen, the bar and
  // the page stay as they are.
  if (GameInProgress()) {
    for (QMenu* m : gameMenus_) m->setEnabled(false);
    if (about_) about_->setEnabled(false);
    return;
  }
  for (QMenu* m : gameMenus_) m->setEnabled(true);
  if (about_) about_->setEnabled(true);
  SecondScreenWindow::HideForMainWindow();
  netplay::ActivateInternetMenu(*this);
  ColourButtons(-1);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  league::LoadAddressBook();
  // While a running game asks the base coach's question the page and setup stay as they are.
  const auto& played = engine::TheGame();
  if (game::BaseCoachShown() && !played.GameOver && !played.Today.headToHead) {
    QApplication::restoreOverrideCursor();
    return;
  }
  // The page's refresh ends an autoplay run, before any of its own guards.
  season::Autoplay().AutoplayOn = false;
  // A linked game leaves the page as it stands; then a skipped refresh is
  // spent, even while the page is held.
  auto& v = reports::Viewer();
  if (!opening::OpponentConnected() && !halvar::netplay::PlayingHeadToHead()) {
    if (v.SkipNewsRefresh == 1)
      v.SkipNewsRefresh = 0;
    else if (v.NewsRefreshHeld != 1)
      RepaintOpeningPage();
  }
  HideSplash();
  league::LoadGameSetup();
  // Once an edition the media packages the program folder holds are unpacked.
  league::InstallMediaPackagesOnce();
  QApplication::restoreOverrideCursor();
}

void MainWindow::ReinstallStadiumPhotos() {
  const std::string question = "Reinstall Default Stadium Photos?";
  if (!platform::AskYesNo(question, question, false)) return;
  // The stadium install sets the hourglass itself; the drawn pictures that
  // stand in for a missing package are drawn afresh under it too.
  if (league::MediaPackagePresent(league::kStadiumPackage)) {
    league::InstallStadiumPackage();
  } else {
    dialogs_.SetBusy(true);
    ForgetDrawnParkPictures();
  }
  dialogs_.SetBusy(false);
  // The install leaves the package's file name as the box's title, after the question's.
  platform::ShowMessage("Complete!", std::string(league::kStadiumPackage));
}

void MainWindow::ReinstallSoundFiles() {
  const std::string question = "Reinstall Default Game Sounds?";
  if (!platform::AskYesNo(question, question, false)) return;
  // No hourglass here: only the stadium install sets one; the pointer is set
  // back to the default once done all the same.
  // Without a package the program's own made sounds go in again.
  if (league::MediaPackagePresent(league::kSoundPackage)) league::InstallSoundPackage();
  else game::sound::ReinstallGameSounds();
  dialogs_.SetBusy(false);
  platform::ShowMessage("Complete!", std::string(league::kSoundPackage));
}

void MainWindow::DisplayLeagueLogo() {
  // A name that loads no picture (a folder in it, not a picture) shows neither image.
  const std::string name = platform::Trim(league::CurrentRules().Get(records::league_rules::LeagueLogoName));
  QPixmap logo;
  if (!name.empty() && platform::IsPlainFileName(name)) {
    const auto path = platform::HostPath(platform::JoinWindows(league::TeamLogosFolderPath(), name));
    logo.load(QString::fromStdString(path.string()));
  }
  for (QLabel* image : leagueLogos_) {
    // A blank name loads an empty picture: both images shown, empty.
    image->setVisible(!logo.isNull() || name.empty());
    // Drawn stretched to its square, as every image box draws its picture.
    if (!logo.isNull()) image->setPixmap(logo.scaled(image->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else image->clear();
  }
}

void MainWindow::RepaintOpeningPage() { PaintOpeningPage(nullptr); }

void MainWindow::PaintStandingsOnDate(std::span<const records::TeamRecord> clubs, int month, int day) {
  const StandingsDate date{clubs, month, day};
  PaintOpeningPage(&date);
  // The activation once the windows over the page close would paint today's again.
  reports::Viewer().SkipNewsRefresh = 1;
}

// The free-agent park repair reads every released player against the whole
// player file once per league: the window says the file is being updated (the
// splash, still up at start-up, gives way to it).
void MainWindow::KeepUpLeague() {
  const bool repairing = opening::FreeAgentParkRepairDue();
  if (repairing) {
    HideSplash();
    if (!updatingLabel_) {
      updatingLabel_ = new QLabel(" Updating League File... ", this);
      updatingLabel_->setObjectName("UpdatingLeagueFilePicture");
      updatingLabel_->setStyleSheet("QLabel { background: #000080; color: white; font-weight: bold; padding: 12px; }");
      updatingLabel_->adjustSize();
    }
    updatingLabel_->move((width() - updatingLabel_->width()) / 2, static_cast<int>(0.4 * height()));
    updatingLabel_->raise();
    updatingLabel_->show();
    updatingLabel_->repaint();
  }
  opening::RunLeagueUpkeep();
  if (repairing) updatingLabel_->hide();
}

void MainWindow::HideSplash() {
  if (!splash_) return;
  splash_->hide();
  splash_ = nullptr;
}

void MainWindow::PaintOpeningPage(const StandingsDate* date) {
  if (!date) season::Autoplay().AutoplayOn = false;
  // Nothing is painted while a game is on or another computer is linked.
  if (GameInProgress() || halvar::netplay::PlayingHeadToHead() || opening::OpponentConnected()) return;
  // A refresh of the page keeps the league's stored players up: the repairs
  // with no mark of their own find what changed since the last one.
  if (!date) {
    // The news build reads the name tables and the program setup afresh and
    // the clubs from their file, before the player passes and again after
    // them; with no league open there is no team file to read.
    league::RefreshNameTables();
    const bool leagueOpen = league::IsLeagueFolderPath(league::LeagueFolderPath());
    if (leagueOpen) league::LoadLeagueTeams();
    KeepUpLeague();
    if (leagueOpen) league::LoadLeagueTeams();
  }
  const opening::LeagueTitle league = opening::OpeningTitle();
  title_->setText(" " + ToQt(league.name) + " ");
  folderLine_->setText(" League Folder: " + ToQt(league::LeagueFolderPath()) + " ");
  title_->setToolTip(folderLine_->text());
  // The chooser follows the setup without raising its own change.
  const int view = league::ProgramSetup().Get(records::game_setup::NewsPanelChoice);
  {
    const QSignalBlocker quiet(gamesView_);
    gamesView_->setCurrentIndex(view >= 0 && view <= 2 ? view : 0);
  }
  const double aspect = static_cast<double>(width()) / (height() + 10);
  auto model = std::make_shared<const opening::NewsModel>(
      date ? opening::BuildNewsModelOnDate(view, standingsPage_, date->clubs, date->month, date->day)
           : opening::BuildNewsModel(view, standingsPage_));
  page_->SetBuilder([model, aspect, view = page_](int w, int h) {
    return opening::LayoutNewsPanel(model->standings, model->grid, league::ClubTable(), w, h, aspect,
                                    view->GridFirstRow());
  });
  {
    // The fixed pages, then a page for each active club; the entry is kept in the setup.
    const QSignalBlocker quiet(snapshotList_);
    snapshotList_->clear();
    for (const char* fixed : opening::kSnapshotPages) snapshotList_->addItem(fixed);
    const auto clubs = opening::LeagueSnapshotTeamEntries();
    for (const auto& entry : clubs) snapshotList_->addItem(ToQt(entry.name));
    const int kept = league::ProgramSetup().Get(records::game_setup::SnapshotPageChoice);
    // A choice the list no longer holds falls back to the first page, in the
    // setup too (kept in memory until the setup is next saved).
    if (kept > snapshotList_->count() - 1) league::EditedProgramSetup().Set(records::game_setup::SnapshotPageChoice, std::uint8_t{0});
    snapshotList_->setCurrentIndex(kept < snapshotList_->count() ? kept : 0);
    snapshotName_ = snapshotList_->currentText().toStdString();
    // A club's entry is its place in the list: two clubs of one city share a name.
    const int entry = snapshotList_->currentIndex() - static_cast<int>(std::size(opening::kSnapshotPages));
    snapshotClub_ = entry >= 0 && entry < static_cast<int>(clubs.size()) ? clubs[static_cast<std::size_t>(entry)].club : 0;
  }
  auto tables = std::make_shared<const opening::NewsTables>(opening::BuildNewsTables());
  newsTables_ = tables;
  FillOpeningLists();
  DisplayLeagueLogo();
  // The page is drawn once a refresh: the fifth categories' draws stay put through a resize.
  auto page = std::make_shared<opening::SnapshotPage>();
  auto builtListTop = std::make_shared<int>(-1);
  snapshot_->SetBuilder([tables, page, chosen = snapshotName_, club = snapshotClub_, view = snapshot_,
                         builtListTop](int w, int h) {
    // The league list's top, where the choosers at the panel's foot begin.
    const int listTop = h - view->FootRoom() * kTwipsPerPixel;
    if (page->width != w || page->height != h || page->labels.empty() || *builtListTop != listTop) {
      *builtListTop = listTop;
      *page = club != 0 ? opening::BuildClubSnapshotPage(*tables, club, w, h, listTop)
                        : opening::BuildSnapshotPage(*tables, chosen, w, h, listTop);
      // The awards' vote leaves its report in the league's report file, as the voting report does.
      if (!page->allStarVotingReport.empty()) season::WriteReportFile(page->allStarVotingReport);
    }
    return *page;
  });
  // A whole paint of the page takes the splash away.
  HideSplash();
  // The first paint that gets this far opens the start-up window; one that
  // returned early leaves it to the next.
  if (startUpArmed_) OpenStartUpScreen();
}

void MainWindow::OpenStartUpScreen() {
  if (startUpShown_ || GameInProgress()) return;
  startUpShown_ = true;
  switch (league::ProgramSetup().Get(records::game_setup::OpeningScreen)) {
    case 1: ShowScheduledGames(true); break;
    case 2: hub::OpenLeagueHub(this); break;
    case 3: maintenance::OpenDatabaseWindow(this); break;
    case 4: leaders::OpenLeaderBoards(this); break;
    case 5: draft::OpenDraftWindow(this); break;
    case 6: encyclopedia::OpenEncyclopediaWindow(this); break;
    case 7: ShowSeasonWindow(); break;
    default: break;  // 0 none
  }
}

void MainWindow::ShowSnapshotPage(const std::string& name) {
  const std::string known = opening::SnapshotPageName(name);
  const int index = snapshotList_->findText(ToQt(known.empty() ? std::string(opening::kSnapshotPages[0]) : known));
  ShowSnapshotEntry(std::max(0, index));
}

void MainWindow::ShowSnapshotEntry(int index) {
  if (index < 0) return;
  if (league::ProgramSetup().Get(records::game_setup::SnapshotPageChoice) != index)
    league::KeepSetupChoice(records::game_setup::SnapshotPageChoice, std::min(index, 255));
  // A club of the league the page does not show brings both leagues back.
  const auto clubs = opening::LeagueSnapshotTeamEntries();
  const int entry = index - static_cast<int>(std::size(opening::kSnapshotPages));
  const int club = entry >= 0 && entry < static_cast<int>(clubs.size()) ? clubs[static_cast<std::size_t>(entry)].club : 0;
  const int shown = league::ProgramSetup().Get(records::game_setup::LeaderLeagueChoice);
  if (club != 0 && shown != 0 && shown != (club <= 40 ? 1 : 2)) {
    league::KeepSetupChoice(records::game_setup::LeaderLeagueChoice, 0);
    reports::Viewer().NewsRefreshHeld = 0;
  }
  RepaintOpeningPage();
}

void MainWindow::GamesViewChosen(int index) {
  league::SetSetupChoice(records::game_setup::NewsPanelChoice, index);
  league::SaveGameSetup();
  page_->ScrollGridTo(0);
  RepaintOpeningPage();
}

void OpenClubRoster(int club) {
  roster::OpenRosterWindow(QApplication::activeWindow(), club);
}

void MainWindow::LabelClicked(const opening::PageLabel& label) {
  if (GameInProgress()) return;
  league::Game().SideTeamNumber[2] = 0;
  // What the page opens over it leaves the page as it was when it closes.
  const auto holdPage = [] {
    reports::Viewer().NewsRefreshHeld = 1;
    reports::Viewer().SkipNewsRefresh = 1;
  };
  switch (label.link) {
    case opening::LabelLink::Club:
      // A club's roster leaves a head-to-head link only when the person says so.
      if (!LeaveInternetGame()) return;
      opening::ClearGameUnderway();
      holdPage();
      OpenClubRoster(label.key);
      break;
    case opening::LabelLink::Player: {
      // The key is the player's entry in the page's tables; the card reads his file record.
      const int record = newsTables_ ? opening::PlayerRecordNumber(*newsTables_, label.key) : 0;
      // A record past the player file (changed since the page was painted) is refused.
      if (newsTables_ && record > newsTables_->fileCount) {
        QApplication::beep();
        return;
      }
      if (record <= 0) return;
      holdPage();
      card::OpenLeaguePlayerCard(this, record, false, card::CardStart::ByRealPitchingAndAtBats);
      break;
    }
    case opening::LabelLink::Box:
      ShowPageBoxScore(label.boxName, true);
      break;
    case opening::LabelLink::NoHitters:
      // The season's list, empty or not.
      platform::ShowMessage(newsTables_ ? newsTables_->noHitters.list : std::string(), "No Hitters!");
      break;
    default:
      break;
  }
}

void MainWindow::ShowPageBoxScore(const std::string& boxName, bool holdPage) {
  if (boxName.rfind("BOX", 0) != 0) return;
  const auto report = season::ShowStoredGame(season::BoxFileName{boxName, false}, season::StoredReport::BoxScore);
  if (!report.ok) {
    platform::ShowMessage(report.message, "Box Score");
    return;
  }
  if (holdPage) {
    reports::Viewer().NewsRefreshHeld = 1;
    reports::Viewer().SkipNewsRefresh = 1;
  }
  reports::Viewer().ReportKind = "BOX";
  reports::StatReportXXX();
}

// A league the start-up check finds damaged is refused as at start-up: its
// writes held until the check has run are dropped, and the league open before
// is opened again.
bool MainWindow::OpenLeagueChecked(const std::string& folder) {
  const std::string previous = league::LeagueFolderPath();
  platform::HoldChangesInMemory(true);
  if (!league::SwitchLeague(folder)) {
    platform::EndHold(false);
    return false;
  }
  league::CheckLeagueFileLengths();
  KeepUpLeague();
  league::LoadAddressBook();  // the title names the league now open
  if (!league::LeagueFilesDamaged()) {
    const platform::CommitResult written = league::WriteHeldChanges();
    if (written.outcome != platform::CommitOutcome::Committed)
      platform::ShowMessage(written.failedPath + " could not be written" +
                                (written.reason.empty() ? std::string() : ": " + written.reason),
                            "Season");
    return true;
  }
  const std::string refusal = league::DamagedLeagueRefusal(false);
  platform::EndHold(false);
  platform::ShowMessage(refusal, "Season");
  if (!previous.empty() && league::SwitchLeague(previous)) opening::RunLeagueUpkeep();
  return false;
}

void MainWindow::ShowSeasonWindow() {
  // Kept for the run: hidden, not closed, so its lists stay as they were left.
  if (!seasonWindow_) BuildSeasonWindow();
  seasonWindowActivate_();
  seasonWindow_->exec();
  // The page is repainted by the main window's next activation, which reads
  // the holds the window's way out left.
}

namespace {

// Which way the season window went: "box" for its close box, "install" after the installer.
constexpr const char* kSeasonCloseKind = "closeKind";

// Marks a close by the title bar's box, which Esc and "&Cancel" are not.
class CloseBoxWatch : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) watched->setProperty(kSeasonCloseKind, "box");
    return false;
  }
};

}  // namespace

void MainWindow::BuildSeasonWindow() {
  auto* dialog = new QDialog(this);
  seasonWindow_ = dialog;
  dialog->setObjectName("BBSETUPFORM");
  dialog->setWindowTitle("Halvar! PC Baseball Active Season Setup");
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(new QLabel(" Current Season Folder: ", dialog));
  auto* current = new QLabel(dialog);
  current->setObjectName("PlayerDirLabel2");
  layout->addWidget(current);
  // The data drive: the drives the program can use, the current one chosen.
  auto* driveRow = new QHBoxLayout;
  driveRow->addWidget(new QLabel("HALVAR data drive: ", dialog));
  auto* drives = new QComboBox(dialog);
  drives->setObjectName("Drive1");
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string drive = std::string(1, letter) + ":";
    if (platform::DriveUsable(drive)) drives->addItem(ToQt(drive));
  }
  driveRow->addWidget(drives);
  driveRow->addStretch();
  layout->addLayout(driveRow);
  // The season folders of the drive: the one chosen is what "&Save" makes current.
  layout->addWidget(new QLabel(" Change Current League Folder - Select folder and press save. ", dialog));
  auto* folders = new QListWidget(dialog);
  folders->setObjectName("Dir1");
  auto* chosen = new QLabel(dialog);
  chosen->setObjectName("PlayerDirLabel");
  auto fillFolders = [folders, chosen] {
    const QSignalBlocker quiet(folders);
    folders->clear();
    for (const std::string& name : opening::SeasonFolderList()) folders->addItem(ToQt(name));
    chosen->setText(ToQt(league::SeasonsFolderPath()));
  };
  connect(folders, &QListWidget::currentTextChanged, dialog, [chosen](const QString& name) {
    if (!name.isEmpty()) chosen->setText(ToQt(league::SeasonsFolderPath()) + name + "\\");
  });
  layout->addWidget(folders);
  layout->addWidget(chosen);
  connect(drives, &QComboBox::currentTextChanged, dialog, [this, fillFolders](const QString& drive) {
    ChangeDataDrive(FromQt(drive));
    fillFolders();
  });
  layout->addWidget(new QLabel(" Recent League Folders - Double-click to select. ", dialog));
  auto* list = new QListWidget(dialog);
  list->setObjectName("RecentList");
  layout->addWidget(list);
  auto* opening = new QCheckBox("Opening Screen", dialog);
  opening->setObjectName("OpeningCheck");
  opening->setToolTip(" Display this screen when starting the program.  Open the setup screen to select an opening screen. ");
  constexpr int kThisWindowOpens = 7;
  connect(opening, &QCheckBox::clicked, dialog, [](bool on) {
    const int now = league::ProgramSetup().Get(records::game_setup::OpeningScreen);
    // Clearing the box while another window opens first leaves that choice.
    if (on == (now == kThisWindowOpens)) return;
    league::SetSetupChoice(records::game_setup::OpeningScreen, on ? kThisWindowOpens : 0);
    league::SaveGameSetup();
  });
  layout->addWidget(opening);
  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* install = buttons->addButton("Install New Season", QDialogButtonBox::ActionRole);
  install->setObjectName("InstallSeasonCommand");
  QPushButton* choose = buttons->addButton("Choose &Folder...", QDialogButtonBox::ActionRole);
  QPushButton* save = buttons->addButton("&Save", QDialogButtonBox::AcceptRole);
  save->setObjectName("SaveCommand");
  buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  // "&Cancel" and Esc clear both repaint holds, the close box only the first,
  // and the installer's return hides the window with both as they stand.
  dialog->installEventFilter(new CloseBoxWatch(dialog));
  connect(dialog, &QDialog::rejected, dialog, [dialog] {
    const QString how = dialog->property(kSeasonCloseKind).toString();
    dialog->setProperty(kSeasonCloseKind, QVariant());
    if (how == "install") return;
    reports::Viewer().NewsRefreshHeld = 0;
    if (how != "box") reports::Viewer().SkipNewsRefresh = 0;
  });
  auto switchTo = [this, dialog](const std::string& folder) {
    if (folder.empty()) return false;
    if (!OpenLeagueChecked(folder)) return false;
    reports::Viewer().NewsRefreshHeld = 0;
    reports::Viewer().SkipNewsRefresh = 0;
    dialog->accept();
    return true;
  };
  connect(save, &QPushButton::clicked, dialog, [chosen, switchTo] {
    const std::string folder = FromQt(chosen->text());
    const std::string tail = platform::UCase(folder.size() >= 8 ? folder.substr(folder.size() - 8) : folder);
    // The seasons folder itself is no league.
    if (tail == "\\SEASONS" || tail == "SEASONS\\") {
      platform::ShowErrorWithCancel("Please select a season or hit cancel.", "Please select a season or hit cancel.");
      return;
    }
    if (switchTo(folder)) league::SaveGameSetup();
  });
  connect(install, &QPushButton::clicked, dialog, [dialog] {
    maintenance::OpenInstallSeasonWindow(dialog);
    dialog->setProperty(kSeasonCloseKind, "install");
    dialog->reject();
  });
  connect(list, &QListWidget::itemDoubleClicked, dialog, [switchTo](QListWidgetItem* item) {
    // A recent league whose folder has gone stays on the list.
    const std::string folder = FromQt(item->text());
    if (!league::FolderAvailable(folder)) {
      const std::string message = folder + " is not available!";
      platform::ShowError(message, message);
      return;
    }
    switchTo(folder);
  });
  connect(choose, &QPushButton::clicked, dialog, [this, dialog, switchTo] {
    const QString start = QString::fromStdString(platform::HostPath(league::SeasonsFolderPath()).string());
    const QString host = QFileDialog::getExistingDirectory(dialog, "Change Current League Folder", start);
    if (host.isEmpty()) return;
    const std::string folder = WindowsFormOf(host.toStdString());
    if (folder.empty()) {
      dialogs_.Message(FromQt(host) + " is not on a data drive of the program.", "Season");
      return;
    }
    switchTo(folder);
  });
  // Each showing: the current league, the seasons folder, the recent leagues
  // and the drive afresh; the box is ticked when this window opens first, never cleared.
  seasonWindowActivate_ = [current, chosen, folders, list, drives, opening, save, fillFolders, first = true]() mutable {
    reports::Viewer().NewsRefreshHeld = 0;
    // The focus coming back to the folder list would choose its first folder by itself.
    save->setFocus();
    if (league::ProgramSetup().Get(records::game_setup::OpeningScreen) == kThisWindowOpens) opening->setChecked(true);
    chosen->setText(ToQt(league::LeagueFolderPath()));
    // The folder list reports a change only when it was away from the seasons folder.
    if (first || folders->currentRow() >= 0) {
      fillFolders();
    } else if (const auto seasons = opening::SeasonFolderList(); folders->count() != static_cast<int>(seasons.size())) {
      const QSignalBlocker quiet(folders);
      folders->clear();
      for (const std::string& name : seasons) folders->addItem(ToQt(name));
    }
    first = false;
    current->setText(" " + ToQt(league::LeagueFolderPath()) + " ");
    list->clear();
    for (int i = 1; i <= 20; ++i) {
      const std::string entry = platform::Trim(league::RecentLeagueFolders()[static_cast<std::size_t>(i)]);
      if (entry.size() > 3) list->addItem(ToQt(entry));
    }
    const QSignalBlocker quiet(drives);
    drives->setCurrentText(ToQt(league::DataDrivePath().substr(0, 2)));
  };
}

void MainWindow::ChangeDataDrive(const std::string& drive) {
  league::ChangeDataDrive(drive);
}

void MainWindow::ShowScheduledGames(bool readParks) {
  // The menu's command reads the parks as well; the button bar's Play does not.
  if (readParks) league::LoadParks();
  // The window starts from no game on and no game of the day in progress.
  ExecScheduleWindow(this);
  // The clubs its games were set up for are no longer a game's sides.
  league::RosterFinish().TeamPreparedForGame = {};
  // What the window held of the opening page does not outlast it; the button's
  // Play lets a skipped rebuild go as well.
  if (!readParks) reports::Viewer().SkipNewsRefresh = 0;
  reports::Viewer().NewsRefreshHeld = 0;
  RepaintOpeningPage();
}

void MainWindow::ResumeGameCommand() {
  if (gameScreen_ && gameScreen_->isVisible()) {
    QApplication::beep();
    return;
  }
  // Built once for the run and only hidden by its buttons and close box.
  static QPointer<SavedGamesWindow> kept;
  SavedGamesWindow& saved = KeptWindow(kept, this, [](QWidget* owner) { return new SavedGamesWindow(owner); });
  season::BeginResumeChoice();
  saved.Activate();
  const bool chosen = saved.exec() == QDialog::Accepted && !saved.ChosenName().empty();
  season::ReadScoresAndSchedule();
  if (!chosen) return;
  const season::ResumeOutcome resumed = season::ResumeGame(saved.ChosenName());
  if (!resumed.ok) {
    (resumed.critical ? platform::ShowError : platform::ShowMessage)(resumed.message, resumed.title);
    return;
  }
  season::SettleResumedParkPicture();
  gameScreen_ = std::make_unique<GameScreenWindow>(this);
  gameScreen_->Session().TakeResumedGame();
  gameScreen_->ResetGameScreen();
  gameScreen_->ReviewResumedPreferences();
  gameScreen_->show();
}

namespace {

// "Create Website": kept for the run, so the reports ticked and the box-score
// choice stay as they were left for the next build.
class WebSiteWindow : public QDialog {
 public:
  explicit WebSiteWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("BBWebsite");
    setWindowTitle("Create Website");
    SetBackgroundPicture(*this, league::TexturePicture());
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Reports To Include", this);
    auto* frameLayout = new QGridLayout(frame);
    // Every report starts ticked.
    struct Box {
      const char* caption;
      const char* name;
      bool reports::WebSiteChoice::*choice;
    };
    static constexpr Box kBoxes[] = {
        {"Records", "RecordsCheck", &reports::WebSiteChoice::records},
        {"Batting Leaders", "BattingLeadersCheck", &reports::WebSiteChoice::battingLeaders},
        {"Pitching Leaders", "PitchingLeadersCheck", &reports::WebSiteChoice::pitchingLeaders},
        {"Team Comparison Charts", "TeamComparisonChartsCheck", &reports::WebSiteChoice::teamCharts},
        {"Injury Report", "InjuryReportCheck", &reports::WebSiteChoice::injuryReport},
        {"All Star Voting", "AllStarVotingCheck", &reports::WebSiteChoice::allStarVoting},
        {"Team Pages", "TeamPagesCheck", &reports::WebSiteChoice::teamPages},
        {"Upcoming Games", "SkedCheck", &reports::WebSiteChoice::upcomingGames}};
    for (const Box& b : kBoxes) {
      auto* box = new QCheckBox(b.caption, frame);
      box->setObjectName(b.name);
      box->setChecked(true);
      frameLayout->addWidget(box, static_cast<int>(ticks_.size()) % 4, static_cast<int>(ticks_.size()) / 4);
      ticks_.emplace_back(box, b.choice);
    }
    layout->addWidget(frame);
    auto* boxRow = new QHBoxLayout;
    boxRow->addWidget(new QLabel("Boxscores", this));
    games_ = new QComboBox(this);
    games_->setObjectName("GameList");
    for (const auto& choice : reports::BoxScoreChoices()) games_->addItem(ToQt(choice));
    boxRow->addWidget(games_);
    layout->addLayout(boxRow);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* build = buttons->addButton("&Build Website", QDialogButtonBox::AcceptRole);
    build->setObjectName("BuildCommand");
    buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(build, &QPushButton::clicked, this, [this] {
      reports::WebSiteChoice choice;
      for (const auto& [box, field] : ticks_) choice.*field = box->isChecked();
      choice.boxScores = games_->currentIndex();
      choice.chartClubs = leaders::LeagueReportsClubChoice();
      choice.chartPlayoffs = leaders::LeagueReportsOnPlayoffs();
      choice.leadersFielding = leaders::LeaderBoardsFieldingTicked();
      const bool built = reports::leaders::BuildLeagueWebSite(choice);
      if (built && choice.teamCharts) leaders::KeepLeagueReportsAfterTeamCharts();
      // The batting page comes after the pitching page.
      if (built && (choice.battingLeaders || choice.pitchingLeaders))
        leaders::KeepLeaderBoardsAfterWebLeadersPage(choice.battingLeaders);
      if (built) accept();
    });
  }

 private:
  std::vector<std::pair<QCheckBox*, bool reports::WebSiteChoice::*>> ticks_;
  QComboBox* games_;
};

}  // namespace

void MainWindow::ShowWebSiteWindow() {
  league::LoadGameSetup();
  // Each showing reads the address book again: the site's league name.
  league::LoadAddressBook();
  static QPointer<WebSiteWindow> kept;
  ExecKept(kept, this, [](QWidget* owner) { return new WebSiteWindow(owner); }, [](WebSiteWindow&) {});
}

void MainWindow::ExitCommand() {
  // Now and then (one exit in 500) the picture folders are offered a clean-up
  // of the empty files a failed download leaves.
  const std::string question = "Would you like to clean your league files?";
  if (formulas::RandomNumber(500) == 1) {
    league::SetMessageText(question);
    if (platform::AskYesNo(question, question, false)) {
      dialogs_.SetBusy(true);
      // The league's name gives way to a banner while the folders are swept.
      title_->setStyleSheet("QLabel { background: #ff0000; color: white; border: 1px solid black; font-size: 15pt; }");
      title_->setText(QString(30, ' ') + "Cleaning league files please wait..." + QString(30, ' '));
      // 1.2 times as high, as wide as its text, still centred under the bar.
      const int height = static_cast<int>(1.2 * title_->height());
      const int width = title_->sizeHint().width();
      title_->setGeometry(centralWidget()->width() / 2 - width / 2, title_->y(), width, height);
      titleFrame_->setGeometry(title_->geometry());
      title_->repaint();
      for (const std::string& folder :
           {league::PlayerPhotoFolderPath(), league::TeamLogosFolderPath(), league::BallparksFolderPath()}) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(platform::HostPath(folder), ec))
          if (entry.is_regular_file(ec) && entry.file_size(ec) == 0) std::filesystem::remove(entry.path(), ec);
      }
      dialogs_.SetBusy(false);
    }
  }
  close();
}

void MainWindow::TeamCompareCommand() {
  // The real-life totals are rebuilt from every present club's players before
  // the league reports compare the clubs.
  dialogs_.SetBusy(true);
  league::LoadGameSetup();
  const int failed = league::SumEveryActiveTeamsTotals(engine::CurrentGameDay());
  dialogs_.SetBusy(false);
  if (failed > 0)
    platform::ShowMessage(std::to_string(failed) + " club(s) could not be loaded; their real-life totals stay empty.",
                          "Team Compare");
  leaders::OpenLeagueReports(this);
}

namespace {

// The about box's home plate on the infield dirt, drawn here (its ball beside
// the brand is the stock one).
QPixmap AboutPlatePicture(int size) {
  QPixmap picture(size, size);
  picture.fill(QColor(176, 128, 80));
  QPainter paint(&picture);
  paint.setRenderHint(QPainter::Antialiasing);
  const double w = size * 0.6, left = (size - w) / 2, top = size * 0.25;
  const QPointF plate[] = {{left, top}, {left + w, top}, {left + w, top + w * 0.5}, {size / 2.0, top + w}, {left, top + w * 0.5}};
  paint.setPen(QPen(QColor(60, 60, 60), 1));
  paint.setBrush(Qt::white);
  paint.drawPolygon(plate, 5);
  return picture;
}

// " 2021 Edition    1-0-2021": the edition, then the version's minor, revision and major parts,
// the same version a stored box carries.
QString AboutVersionCaption() {
  return QString(" %1 Edition    %2-%3-%4")
      .arg(league::kEditionYear)
      .arg(league::kProgramMinorVersion)
      .arg(league::kProgramRevision)
      .arg(league::kProgramMajorVersion);
}

}  // namespace

void MainWindow::ShowAbout() {
  QDialog about(this);
  about.setObjectName("BBabout");
  about.setWindowTitle("Halvar! PC Baseball");
  about.setWindowIcon(windowIcon());
  auto* layout = new QVBoxLayout(&about);
  auto* brand = new QLabel;
  brand->setObjectName("Image1");
  brand->setPixmap(BrandPicture(48));
  brand->setAlignment(Qt::AlignCenter);
  auto* pictures = new QHBoxLayout;
  pictures->addStretch();
  auto* ball = new QLabel;
  ball->setObjectName("Image2");
  ball->setPixmap(BallPicture(48));
  pictures->addWidget(ball);
  pictures->addWidget(brand);
  auto* plate = new QLabel;
  plate->setObjectName("Image3");
  plate->setPixmap(AboutPlatePicture(48));
  pictures->addWidget(plate);
  pictures->addStretch();
  layout->addLayout(pictures);
  // Rebuilt at each opening, so it is always the running program's.
  auto* version = new QLabel(AboutVersionCaption());
  version->setObjectName("CurrentFileLabel");
  layout->addWidget(version);
  auto* rights = new QLabel(
      "Halvar! PC Baseball is the program's own work; all rights to it are kept by its developers.\n\n"
      "Historical statistics, schedules and game logs are derived from the public baseball databases "
      "named in the README, with thanks to the people who keep them.");
  rights->setObjectName("CopyrightLabel");
  rights->setWordWrap(true);
  layout->addWidget(rights);
  auto* site = new QLabel("Visit www.halvar-baseball.example for game and season disk information.");
  site->setObjectName("Label1");
  layout->addWidget(site);
  auto* ok = new QPushButton("Ok");
  ok->setObjectName("Command1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, &about, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignCenter);
  about.exec();
}

// The windows that folders below this one open, as the program binds them.

void editors::OpenPlateMusic(QWidget* parent, records::PlayerRecord& player) {
  // Exit only hides the window; each opening shows it for the player asked for.
  static QPointer<PlateMusicWindow> kept;
  ExecKept(
      kept, parent, [&player](QWidget* owner) { return new PlateMusicWindow(player, owner); },
      [&player](PlateMusicWindow& w) { w.Activate(player); });
}

bool devtools::OpenDevtoolWindow(halvar::devtools::DevtoolWindow window, QWidget* parent) {
  using Window = halvar::devtools::DevtoolWindow;
  switch (window) {
    case Window::ComputerScheduler:
      OpenComputerScheduler(parent);
      return true;
    case Window::OlderScheduler:
      // The one window of the developer menu: activated, and its approved plan kept.
      devtools::OpenDeveloperSchedulerOver(parent);
      return true;
    case Window::PlayerSpreadsheet: {
      editors::SpreadsheetImportWindow spreadsheet(parent);
      spreadsheet.exec();
      return true;
    }
    case Window::HistoricalLeague: {
      // Kept for the run: its Exit and the end of its import only hide it.
      static QPointer<devtools::HistoricalLeagueWindow> historical;
      ExecKept(historical, parent, [](QWidget* owner) { return new devtools::HistoricalLeagueWindow(owner); },
               [](devtools::HistoricalLeagueWindow&) {});
      return true;
    }
  }
  return false;
}

// An approved plan of the developer scheduler is the league's schedule at
// once, written sorted as the editor's Save writes it.
void devtools::OpenDeveloperSchedulerOver(QWidget* parent) {
  if (OpenDeveloperScheduler(parent)) season::SaveSortedSchedule();
}

}  // namespace halvar::ui
