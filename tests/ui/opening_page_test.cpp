// The opening page on the bundled 2019 season after a seeded week: each view
// of the games grid painted and saved as a picture, and a box clicked on it
// opening the report window.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTimer>
#include <QWheelEvent>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "league/files/teams.h"
#include "opening/league_upkeep.h"
#include "opening/news_tables.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "reports/leaders/league_reports.h"
#include "reports/report_state.h"
#include "rosters/card/card_pages.h"
#include "rosters/tools/tool_commands.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "season/playoffs/standings_by_date.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/card/card_window.h"
#include "ui/hub/hub_window.h"
#include "ui/main/main_window.h"
#include "ui/main/opening_page_view.h"
#include "ui/main/snapshot_page_view.h"
#include "ui/report/report_window.h"

namespace halvar::ui {
namespace {

namespace fs = std::filesystem;

class OpeningPageTest : public ::testing::Test, private testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override { OpenSeason({"install-season", "2019"}, "BB2019", 2019); }
  void OpenSeason(const std::vector<std::string>& install, const std::string& prefix, int seed) {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand(install, HALVAR_SOURCE_DATA "/seasons"), 0);
    std::string folder;
    for (const auto& entry : fs::directory_iterator(platform::HostPath(league::SeasonsFolderPath())))
      if (entry.path().filename().string().starts_with(prefix)) folder = entry.path().filename().string();
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(league::SwitchLeague(league::SeasonsFolderPath() + folder));
    opening::RunLeagueUpkeep();
    season::Autoplay().Seeded = true;
    season::Autoplay().Seed = seed;
    const auto report = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = 7});
    ASSERT_FALSE(report.failed);
    ASSERT_GT(report.gamesPlayed, 0);
    league::League().setup.GameSetup.Set(records::game_setup::ReportStyle, std::uint8_t{0});
    league::League().setup.GameSetup.Set(records::game_setup::BoxReportStyle, std::uint8_t{0});
    ASSERT_TRUE(league::SaveGameSetup());
    window = std::make_unique<MainWindow>();
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    window->resize(1500, 950);
    window->RepaintOpeningPage();
    window->show();
    QApplication::processEvents();
  }
  void TearDown() override { window.reset(); }

  // The modal window `act` opens, by its object name (else its title), closed again; empty when none opens.
  static QString ModalOpenedBy(const std::function<void()>& act, const std::string& picture = {}) {
    QString opened;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        timer.stop();
        opened = modal->objectName().isEmpty() ? modal->windowTitle() : modal->objectName();
        if (!picture.empty()) modal->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/" + picture), "PNG");
        modal->close();
      }
    });
    timer.start();
    act();
    QApplication::processEvents();
    timer.stop();
    return opened;
  }
  static void Press(QWidget* widget, QPoint at = {4, 4}) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
  }

  int Links(opening::LabelLink link) const {
    int n = 0;
    for (const auto& l : window->OpeningPage()->Layout().labels) n += l.link == link;
    return n;
  }

  testing::TempDrive drive;
  testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::unique_ptr<MainWindow> window;
};

TEST_F(OpeningPageTest, EachGamesViewIsPaintedAndSaved) {
  struct View {
    int index;
    const char* picture;
    opening::LabelLink rows;
  };
  for (const View& v : {View{0, "opening-recent.png", opening::LabelLink::Box},
                        View{1, "opening-headlines.png", opening::LabelLink::Box},
                        View{2, "opening-upcoming.png", opening::LabelLink::ScheduledGame}}) {
    window->GamesViewList()->setCurrentIndex(v.index);
    QApplication::processEvents();
    EXPECT_EQ(league::League().setup.GameSetup.Get(records::game_setup::NewsPanelChoice), v.index);
    EXPECT_GT(Links(v.rows), 0) << v.picture;
    EXPECT_GT(Links(opening::LabelLink::Club), 0);
    const QString shot = QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + v.picture);
    EXPECT_TRUE(window->grab().save(shot, "PNG"));
  }
  // One frame a division in use, a week played: no real-life notice.
  std::set<int> divisions;
  const auto& teams = league::League().teams;
  for (int t = 1; t <= 80; ++t)
    if (teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::Active) == 1)
      divisions.insert(teams.TeamDivision[static_cast<std::size_t>(t)]);
  EXPECT_EQ(window->OpeningPage()->Layout().frames.size(), divisions.size());
  EXPECT_FALSE(window->OpeningPage()->Layout().realLifeNotice);
}

// A week of games is more than the grid shows: the wheel over it and its
// bar reach the older ones, and another view starts at the top again.
TEST_F(OpeningPageTest, TheGamesGridScrollsToTheOlderGames) {
  window->GamesViewList()->setCurrentIndex(0);
  QApplication::processEvents();
  OpeningPageView* page = window->OpeningPage();
  auto* bar = page->findChild<QScrollBar*>("OpeningGridScroll");
  ASSERT_NE(bar, nullptr);
  ASSERT_GT(page->Layout().gridRows, page->Layout().gridRowsShown);
  EXPECT_TRUE(bar->isVisible());
  auto firstBox = [&] {
    for (const auto& l : page->Layout().labels)
      if (l.link == opening::LabelLink::Box) return l.boxName;
    return std::string();
  };
  const std::string newest = firstBox();
  const opening::PageRect& g = page->Layout().gridPlace;
  // The fixed row is grey beside its black header cell, from the start.
  const QImage shot = page->grab().toImage();
  EXPECT_EQ(shot.pixelColor(static_cast<int>((g.left + 30) / kTwipsPerPixel * page->FitScale()),
                            static_cast<int>((g.top + page->Layout().gridRowHeight / 2) / kTwipsPerPixel * page->FitScale())),
            QColor(192, 192, 192));
  const QPointF over((g.left + g.width / 2) / kTwipsPerPixel * page->FitScale(),
                     (g.top + g.height / 2) / kTwipsPerPixel * page->FitScale());
  QWheelEvent wheel(over, page->mapToGlobal(over), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(page, &wheel);
  EXPECT_EQ(page->GridFirstRow(), 6);
  EXPECT_EQ(bar->value(), 6);
  EXPECT_NE(firstBox(), newest);
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-recent-scrolled.png"), "PNG"));
  bar->setValue(bar->maximum());
  EXPECT_EQ(page->GridFirstRow(), page->Layout().gridRows - page->Layout().gridRowsShown);
  window->GamesViewList()->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_EQ(page->GridFirstRow(), 0);
}

TEST_F(OpeningPageTest, ABoxClickOpensTheReportWindow) {
  window->GamesViewList()->setCurrentIndex(0);
  QApplication::processEvents();
  const QPoint at = window->OpeningPage()->CentreOf("", opening::LabelLink::Box);
  ASSERT_GE(at.x(), 0);
  bool shown = false;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer.stop();
      shown = modal == window->Reports();
      modal->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-box-report.png"), "PNG");
      modal->close();
    }
  });
  timer.start();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), window->OpeningPage()->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window->OpeningPage(), &press);
  timer.stop();
  EXPECT_TRUE(shown);
}

TEST_F(OpeningPageTest, TheSnapshotPanelShowsTheLeadersWithTheirPictures) {
  window->SnapshotPageList()->setCurrentText("Snapshot");
  QApplication::processEvents();
  const opening::SnapshotPage& page = window->SnapshotPage()->Page();
  int players = 0, clubs = 0;
  for (const auto& l : page.labels) {
    players += l.link == opening::LabelLink::Player;
    clubs += l.link == opening::LabelLink::Club;
  }
  // A week in: ten batting and ten pitching categories' leaders, three club lists.
  EXPECT_GE(players, 4 * (10 + 5 + 3 + 3 + 3) * 2 - 8);
  EXPECT_EQ(clubs, 3 * 3 * 3);
  // Thirteen categories and the awards' one frame.
  EXPECT_EQ(page.borders.size(), 14u);
  EXPECT_EQ(page.pictures.size(), 13u);
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-snapshot.png"), "PNG"));
}

TEST_F(OpeningPageTest, EveryDrawnChooserEntryIsPaintedAndSaved) {
  for (const char* name : opening::kSnapshotPages) {
    if (!opening::SnapshotPageBuilt(name)) continue;
    window->SnapshotPageList()->setCurrentText(name);
    QApplication::processEvents();
    const opening::SnapshotPage& page = window->SnapshotPage()->Page();
    if (std::string(name) == "Playoffs") {
      // A week into the season no playoff game is played yet.
      ASSERT_EQ(page.labels.size(), 1u);
      EXPECT_EQ(page.labels[0].text, "No Playoff Games");
    } else {
      EXPECT_GT(page.labels.size(), 20u) << name;
      EXPECT_FALSE(page.borders.empty()) << name;
      // The single-game highs show no pictures.
      EXPECT_EQ(page.pictures.empty(), std::string(name).starts_with("High")) << name;
    }
    std::string file = name;
    for (char& c : file) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-page-" + file + ".png"), "PNG"));
  }
  // A club's own page follows the fixed ones, and the choice is kept in the setup.
  const int fixed = static_cast<int>(std::size(opening::kSnapshotPages));
  ASSERT_EQ(window->SnapshotPageList()->count(), fixed + 30);
  // The entries are the clubs' stored cities, blanks and all.
  const QString houston = QString::fromStdString(opening::SnapshotPageName("Houston"));
  EXPECT_EQ(houston, QString("Houston").leftJustified(15, ' '));
  window->SnapshotPageList()->setCurrentText(houston);
  QApplication::processEvents();
  const opening::SnapshotPage& club = window->SnapshotPage()->Page();
  ASSERT_FALSE(club.labels.empty());
  EXPECT_NE(club.labels[0].text.find("Astros"), std::string::npos) << club.labels[0].text;
  EXPECT_GT(league::League().setup.GameSetup.Get(records::game_setup::SnapshotPageChoice), fixed - 1);
  window->RepaintOpeningPage();
  EXPECT_EQ(window->SnapshotPageList()->currentText(), houston);
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-page-club.png"), "PNG"));
}

// The two clubs of New York share their stored city: each entry shows its own
// club, in the order the chooser's exchange of cities leaves them (the
// Yankees, club 43, before the Mets, club 3, where a stable sort would keep
// club 3 first), and the one chosen is kept by its place.
TEST_F(OpeningPageTest, TwoClubsOfOneCityKeepAnEntryEach) {
  QComboBox* list = window->SnapshotPageList();
  std::vector<int> places;
  for (int i = 0; i < list->count(); ++i)
    if (list->itemText(i) == QString("New York").leftJustified(15, ' ')) places.push_back(i);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[1], places[0] + 1);
  for (const auto& [place, nickname] : {std::pair{places[0], "Yankees"}, std::pair{places[1], "Mets"}}) {
    list->setCurrentIndex(place);
    QApplication::processEvents();
    const opening::SnapshotPage& page = window->SnapshotPage()->Page();
    ASSERT_FALSE(page.labels.empty());
    EXPECT_NE(page.labels[0].text.find(nickname), std::string::npos) << page.labels[0].text;
    EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::SnapshotPageChoice), place);
  }
  window->RepaintOpeningPage();
  EXPECT_EQ(list->currentIndex(), places[1]);
  EXPECT_NE(window->SnapshotPage()->Page().labels[0].text.find("Mets"), std::string::npos);
}

// A club's page chosen while the page shows one league only: the club's own
// league keeps that choice, the other league's club brings both back.
TEST_F(OpeningPageTest, AClubOfTheOtherLeagueShowsBothLeagues) {
  const int houston = opening::SnapshotEntryClub("Houston");
  ASSERT_GT(houston, 0);
  const int own = houston <= 40 ? 1 : 2;
  for (const auto& [mode, after] : {std::pair{own, own}, std::pair{3 - own, 0}}) {
    window->SnapshotPageList()->setCurrentText("Snapshot");
    league::SetSetupChoice(records::game_setup::LeaderLeagueChoice, mode);
    window->SnapshotPageList()->setCurrentText(QString::fromStdString(opening::SnapshotPageName("Houston")));
    QApplication::processEvents();
    EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::LeaderLeagueChoice), after) << mode;
    EXPECT_EQ(window->LeagueList()->currentIndex(), after) << mode;
  }
}

// A standings row clicked while an internet opponent is on the line asks
// first: No keeps the link and opens nothing, Yes lets it go and opens the roster.
TEST_F(OpeningPageTest, AStandingsClickAsksBeforeLeavingAnOpponent) {
  OpeningPageView* page = window->OpeningPage();
  const QPoint at = page->CentreOf("Houston", opening::LabelLink::Club);
  ASSERT_GE(at.x(), 0);
  engine::TheGame().InternetConnected = true;
  EXPECT_TRUE(ModalOpenedBy([&] { Press(page, at); }).isEmpty());
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(dialogs.questions[0], "Disconnect From Internet Opponent And View Rosters?");
  EXPECT_TRUE(engine::TheGame().InternetConnected);
  dialogs.useDefault = false;
  dialogs.answer = true;
  EXPECT_FALSE(ModalOpenedBy([&] { Press(page, at); }).isEmpty());
  EXPECT_FALSE(engine::TheGame().InternetConnected);
}


// A club's roster opened from the page holds the page over it (the window's
// close rebuilds nothing) and starts from no second club and no game under way.
TEST_F(OpeningPageTest, AClubsRosterFromThePageHoldsThePage) {
  window->SnapshotPageList()->setCurrentText("Snapshot");
  QApplication::processEvents();
  const auto clubAt = [](const opening::SnapshotPage& page) {
    for (const auto& l : page.labels)
      if (l.link == opening::LabelLink::Club)
        return QPoint((l.place.left + l.place.width / 2) / kTwipsPerPixel, (l.place.top + l.place.height / 2) / kTwipsPerPixel);
    return QPoint(-1, -1);
  };
  struct Case {
    const char* panel;
    QWidget* widget;
    QPoint at;
  };
  for (const Case& c : {Case{"standings", window->OpeningPage(), window->OpeningPage()->CentreOf("Houston", opening::LabelLink::Club)},
                        Case{"snapshot", window->SnapshotPage(), clubAt(window->SnapshotPage()->Page())}}) {
    SCOPED_TRACE(c.panel);
    ASSERT_GE(c.at.x(), 0);
    auto& viewer = reports::Viewer();
    viewer.NewsRefreshHeld = 0;
    viewer.SkipNewsRefresh = 0;
    league::Game().SideTeamNumber[2] = 7;
    engine::TheGame().GameUnderway = true;
    int held = -1, skipped = -1;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        timer.stop();
        held = viewer.NewsRefreshHeld;
        skipped = viewer.SkipNewsRefresh;
        modal->close();
      }
    });
    timer.start();
    Press(c.widget, c.at);
    QApplication::processEvents();
    timer.stop();
    EXPECT_EQ(held, 1);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(league::Game().SideTeamNumber[2], 0);
    EXPECT_FALSE(engine::TheGame().GameUnderway);
  }
}
TEST_F(OpeningPageTest, TheStartUpScreenOpensOnceARun) {
  league::League().setup.GameSetup.Set(records::game_setup::OpeningScreen, std::uint8_t{2});
  QString opened;
  const auto closeTheHub = [&opened] {
    QTimer::singleShot(50, [&opened] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        opened = dynamic_cast<hub::HubWindow*>(w) != nullptr ? "hub" : w->metaObject()->className();
        w->close();
      }
    });
  };
  // A window built without the program's start-up opens nothing of its own.
  window->RepaintOpeningPage();
  QApplication::processEvents();
  EXPECT_TRUE(opened.isEmpty());
  // A paint that returns early, a game being on, leaves the step to the next.
  window->ArmStartUpScreen(true);
  league::Game().GameInProgress = true;
  window->RepaintOpeningPage();
  league::Game().GameInProgress = false;
  QApplication::processEvents();
  EXPECT_TRUE(opened.isEmpty());
  closeTheHub();
  window->RepaintOpeningPage();
  EXPECT_EQ(opened, "hub") << "the end of the first paint that completes opens it";
  opened.clear();
  closeTheHub();
  window->RepaintOpeningPage();  // once a run
  QApplication::processEvents();
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(OpeningPageTest, TheLeadersPageAndAPlayerClick) {
  window->SnapshotPageList()->setCurrentText("Leaders");
  QApplication::processEvents();
  const opening::SnapshotPage& page = window->SnapshotPage()->Page();
  EXPECT_EQ(page.borders.size(), 8u);
  int lines = 0;
  for (const auto& l : page.labels) lines += l.link == opening::LabelLink::Player;
  EXPECT_EQ(lines, 2 * 10 * 18 + 6 * 3 * 4);
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-leaders.png"), "PNG"));
  // The chooser keeps its page through a repaint, set without raising a change.
  window->RepaintOpeningPage();
  EXPECT_EQ(window->SnapshotPageList()->currentText(), "Leaders");

  // The first batting leader's name opens his full card, on his file record.
  const opening::SnapshotPage& shown = window->SnapshotPage()->Page();
  const opening::PageLabel* leader = nullptr;
  for (const auto& l : shown.labels)
    if (l.link == opening::LabelLink::Player && l.text.starts_with("   ")) {
      leader = &l;
      break;
    }
  ASSERT_NE(leader, nullptr);
  const std::string name = platform::Trim(leader->text);
  const QPoint at((leader->place.left + leader->place.width / 2) / kTwipsPerPixel,
                  (leader->place.top + leader->place.height / 2) / kTwipsPerPixel);
  QString title;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer.stop();
      title = modal->objectName();
      modal->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-leader-card.png"), "PNG");
      modal->close();
    }
  });
  timer.start();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), window->SnapshotPage()->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window->SnapshotPage(), &press);
  timer.stop();
  EXPECT_EQ(title, "PlayerCard") << name;
}

TEST_F(OpeningPageTest, TheLeadersPageAtTheDefaultSize) {
  window->resize(1100, 760);
  window->SnapshotPageList()->setCurrentText("Leaders");
  QApplication::processEvents();
  // The text follows the narrower columns.
  EXPECT_LT(window->SnapshotPage()->TextPixelSize(), 12);
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-leaders-default.png"), "PNG"));
  window->SnapshotPageList()->setCurrentText("Snapshot");
  QApplication::processEvents();
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-snapshot-default.png"), "PNG"));
}

// 1927's American League: one division, and the page at the program's default size.
class OpeningPage1927Test : public OpeningPageTest {
 protected:
  // Seven seeded days after which the rankings are headed by more than one club.
  void SetUp() override { OpenSeason({"install-season", "1927", "AL"}, "BB1927", 1929); }
};

TEST_F(OpeningPage1927Test, TheStandingsSnapshotAndLeadersPages) {
  window->resize(1100, 760);
  QApplication::processEvents();
  EXPECT_GT(Links(opening::LabelLink::Club), 0);
  std::set<int> divisions;
  const auto& teams = league::League().teams;
  for (int t = 1; t <= 80; ++t)
    if (teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::Active) == 1)
      divisions.insert(teams.TeamDivision[static_cast<std::size_t>(t)]);
  EXPECT_EQ(window->OpeningPage()->Layout().frames.size(), divisions.size());
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-1927-snapshot.png"), "PNG"));
  window->SnapshotPageList()->setCurrentText("Leaders");
  QApplication::processEvents();
  EXPECT_FALSE(window->SnapshotPage()->Page().pictures.empty());
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-1927-leaders.png"), "PNG"));
}

// The opening page's choosers in the header and the snapshot panel: the league
// whose leaders the page shows (kept in the setup), a club's roster, a player's
// card and the seasons.
TEST_F(OpeningPage1927Test, TheChoosersOfThePage) {
  QComboBox* leagues = window->findChild<QComboBox*>("OpeningLeagueList");
  QComboBox* clubs = window->findChild<QComboBox*>("OpeningTeamList");
  QComboBox* players = window->findChild<QComboBox*>("OpeningPlayerList");
  QComboBox* seasons = window->findChild<QComboBox*>("OpeningSeasonList");
  ASSERT_TRUE(leagues && clubs && players && seasons);
  ASSERT_EQ(leagues->count(), 3);
  EXPECT_EQ(leagues->itemText(0), "Both Leagues");
  EXPECT_EQ(leagues->itemText(1), "1-American League");
  // The eight clubs by their city, each once.
  ASSERT_EQ(clubs->count(), 8);
  EXPECT_TRUE(clubs->itemText(0).startsWith("1927 Boston")) << clubs->itemText(0).toStdString();
  EXPECT_EQ(clubs->findText("1927 New York Yankees"), 4) << clubs->itemText(4).toStdString();
  EXPECT_EQ(clubs->currentIndex(), -1);
  // Every player on a club, by name, his club's code after.
  EXPECT_GT(players->count(), 8 * 25);
  EXPECT_GE(players->findText("Gehrig,Lou  NYA"), 0);
  EXPECT_GE(players->findText("Ruth,Babe  NYA"), 0);
  // The current season is the box's own text (its folder and backslash), no entry chosen.
  EXPECT_EQ(seasons->currentIndex(), -1);
  EXPECT_GE(seasons->findText("BB1927AmericanLeague"), 0);

  // The league chosen is kept in the setup, the page painted afresh with it.
  leagues->setCurrentIndex(1);
  emit leagues->activated(1);
  EXPECT_EQ(league::League().setup.GameSetup.Get(records::game_setup::LeaderLeagueChoice), 1);
  window->RepaintOpeningPage();
  EXPECT_EQ(window->findChild<QComboBox*>("OpeningLeagueList")->currentIndex(), 1);

  // A club opens its roster, a player his card; the choosers fall back to their prompts.
  const int yankees = clubs->findText("1927 New York Yankees");
  EXPECT_EQ(ModalOpenedBy([&] { emit clubs->activated(yankees); }, "opening-team-list-roster.png"),
            "BBROSTER");
  EXPECT_EQ(clubs->currentIndex(), -1);
  const int gehrig = players->findText("Gehrig,Lou  NYA");
  QString card;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer.stop();
      card = modal->objectName();
      modal->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-player-list-card.png"), "PNG");
      modal->close();
    }
  });
  timer.start();
  emit players->activated(gehrig);
  timer.stop();
  EXPECT_EQ(card, "PlayerCard");
  EXPECT_EQ(players->currentIndex(), -1);
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-1927-lists.png"), "PNG"));

  // Another season chosen becomes the current league, the page painted with it.
  ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "1968", "NL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
  ASSERT_TRUE(league::SwitchLeague(league::SeasonsFolderPath() + "BB1927AmericanLeague"));
  window->RepaintOpeningPage();
  const int nl = seasons->findText("BB1968NationalLeague");
  ASSERT_GE(nl, 0);
  seasons->setCurrentIndex(nl);
  emit seasons->activated(nl);
  EXPECT_NE(league::League().folders.LeagueFolder.find("BB1968NationalLeague"), std::string::npos)
      << league::League().folders.LeagueFolder;
  EXPECT_EQ(seasons->currentIndex(), -1);
  EXPECT_GE(clubs->findText("1968 St. Louis Cardinals"), 0) << clubs->itemText(0).toStdString();
  const QString title = window->findChild<QLabel*>("CurrentLabel")->text();
  EXPECT_EQ(title, " BB1968NationalLeague ");
  EXPECT_FALSE(dialogs.Mentions("could not be read"));
}

// The header's lists beside the centred name show their text whole, on a
// small screen's window and at the default size, and keep clear of the name.
TEST_F(OpeningPage1927Test, TheHeaderListsShowTheirTextWhole) {
  const auto* name = window->findChild<QLabel*>("CurrentLabel");
  ASSERT_TRUE(name);
  for (const QSize size : {QSize(1004, 690), QSize(1100, 690), QSize(1100, 760)}) {
    window->resize(size);
    QApplication::processEvents();
    const int nameCentre = name->geometry().center().x();
    EXPECT_LE(std::abs(nameCentre - window->centralWidget()->width() / 2), 2) << size.width();
    for (const char* list : {"OpeningTeamList", "OpeningPlayerList", "OpeningSeasonList", "RecentList"}) {
      auto* box = window->findChild<QComboBox*>(list);
      ASSERT_TRUE(box) << list;
      const QString own = box->property("freeText").toString();
      const QString text = box->currentIndex() >= 0 ? box->currentText() : !own.isEmpty() ? own : box->placeholderText();
      // The club and player choosers are left with no text after a refresh.
      const bool chooser = std::string_view(list) == "OpeningTeamList" || std::string_view(list) == "OpeningPlayerList";
      EXPECT_EQ(text.isEmpty(), chooser) << list;
      QStyleOptionComboBox option;
      option.initFrom(box);
      option.rect = QRect(QPoint(0, 0), box->size());
      const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
      EXPECT_GE(field.width(), box->fontMetrics().horizontalAdvance(text))
          << list << " at " << size.width() << ": " << text.toStdString();
      EXPECT_FALSE(box->geometry().intersects(name->geometry())) << list;
      EXPECT_LE(box->geometry().right(), window->centralWidget()->width()) << list;
    }
  }
  // The season box chooses no entry: its text is the league's folder and its backslash.
  auto* seasons = window->findChild<QComboBox*>("OpeningSeasonList");
  EXPECT_EQ(seasons->currentIndex(), -1);
  EXPECT_EQ(seasons->property("freeText").toString(), "BB1927AmericanLeague\\");
  EXPECT_GE(seasons->findText("BB1927AmericanLeague"), 0);
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-1927-header-lists.png"), "PNG"));
}

// A player with a stint on each of two clubs (the second a copy of his first
// on another club) is listed for each stint and once more for their combined
// entry, named with the club of his later stint; choosing the combined entry,
// no record of the player file, opens nothing.
TEST_F(OpeningPage1927Test, ThePlayerChooserListsTheCombinedEntries) {
  QComboBox* players = window->findChild<QComboBox*>("OpeningPlayerList");
  ASSERT_TRUE(players);
  std::vector<records::PlayerRecord> table = rosters::tools::ReadPlayerTable();
  const auto& teams = league::League().teams.TeamTable;
  int stint = 0, other = 0;
  for (std::size_t r = 1; r < table.size() && !stint; ++r)
    if (table[r].BattingExtra(2).Get(records::batting_extras::Games) > 0 && table[r].Get(records::player::TeamNumber) == 1)
      stint = static_cast<int>(r);
  for (int t = 2; t <= 80 && !other; ++t)
    if (teams[static_cast<std::size_t>(t)].Get(records::team::Active) == 1) other = t;
  ASSERT_GT(stint, 0);
  ASSERT_GT(other, 0);
  const int before = players->count();
  records::PlayerRecord copy = table[static_cast<std::size_t>(stint)];
  copy.Set(records::player::TeamNumber, static_cast<std::uint8_t>(other));
  copy.BattingExtra(2).Set(records::batting_extras::Games, 1);  // not a duplicate record: a stint of its own
  {
    platform::RecordFile file(league::leaguefile::InFolder(league::League().folders.LeagueFolder, records::player::kFileName).host,
                              records::PlayerRecord::kRecordLength);
    ASSERT_TRUE(file.Write(static_cast<std::int64_t>(table.size()), copy.span()));
  }
  // On the other club's roster, so the refresh keeps him on the club.
  auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(other)];
  std::size_t place = 1;
  while (place <= records::team::kRosterPlaces && club.Get(records::team::RosterRecordNumbers, place) != 0) ++place;
  ASSERT_LE(place, static_cast<std::size_t>(records::team::kRosterPlaces));
  club.Set(records::team::RosterRecordNumbers, place, static_cast<std::int16_t>(table.size()));
  ASSERT_TRUE(league::SaveLeagueTeams());
  window->RepaintOpeningPage();
  QApplication::processEvents();
  const QString text = QString::fromStdString(platform::Trim(copy.Get(records::player::LastName)) + "," +
                                              platform::Trim(copy.Get(records::player::FirstName)) + "  " +
                                              platform::Trim(teams[static_cast<std::size_t>(other)].Get(records::team::Abbreviation)));
  ASSERT_EQ(players->count(), before + 2) << "the copy and the combined entry";
  std::vector<int> named;
  for (int i = 0; i < players->count(); ++i)
    if (players->itemText(i) == text) named.push_back(i);
  ASSERT_EQ(named.size(), 2u) << text.toStdString();
  // The stint first, the combined entry (past the file) after it.
  EXPECT_TRUE(ModalOpenedBy([&] { emit players->activated(named[1]); }).isEmpty());
  EXPECT_EQ(ModalOpenedBy([&] { emit players->activated(named[0]); }), "PlayerCard");
}

// A player chosen on the opening page opens on his pitching page only after
// ten real games pitched with fewer than two hundred real at bats: a pitcher
// of a few games opens on batting, whatever his position.
TEST_F(OpeningPage1927Test, AChosenPlayerOpensOnPitchingByRealGamesAndAtBats) {
  QComboBox* players = window->findChild<QComboBox*>("OpeningPlayerList");
  ASSERT_TRUE(players);
  const std::vector<records::PlayerRecord> table = rosters::tools::ReadPlayerTable();
  auto entryOf = [&](const records::PlayerRecord& p) {
    const QString name = QString::fromStdString(platform::Trim(p.Get(records::player::LastName)) + "," +
                                                platform::Trim(p.Get(records::player::FirstName)) + "  ");
    int found = -1;
    for (int i = 0; i < players->count(); ++i)
      if (players->itemText(i).startsWith(name)) {
        if (found >= 0) return -1;  // a name two players share
        found = i;
      }
    return found;
  };
  int fewGames = -1, regular = -1;
  for (std::size_t r = 1; r < table.size() && (fewGames < 0 || regular < 0); ++r) {
    const records::PlayerRecord& p = table[r];
    const int games = p.Pitching(1).Get(records::pitching_line::Games);
    const int atBats = p.RealBattingTotals().Get(records::batting_line::AtBats);
    if (fewGames < 0 && games >= 1 && games < 10 && rosters::card::OpeningTab(p) == rosters::card::CardTab::Pitching)
      fewGames = entryOf(p);
    else if (regular < 0 && games >= 10 && atBats < 200)
      regular = entryOf(p);
  }
  ASSERT_GE(fewGames, 0) << "a pitcher of fewer than ten real games";
  ASSERT_GE(regular, 0);
  for (const auto& [entry, tab] : {std::pair{fewGames, rosters::card::CardTab::Batting},
                                   std::pair{regular, rosters::card::CardTab::Pitching}}) {
    std::optional<rosters::card::CardTab> shown;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (auto* card = dynamic_cast<card::PlayerCardWindow*>(QApplication::activeModalWidget())) {
        timer.stop();
        shown = card->CurrentTab();
        card->close();
      }
    });
    timer.start();
    emit players->activated(entry);
    timer.stop();
    ASSERT_TRUE(shown.has_value()) << players->itemText(entry).toStdString();
    EXPECT_EQ(*shown, tab) << players->itemText(entry).toStdString();
  }
}

// The page's notices: the leaders label turns to the playoff leaders and back,
// the league name opens the hub (not while a game is on), the hidden real
// statistics notice shows with the rule and opens the rules.
TEST_F(OpeningPage1927Test, TheNoticesOpenWhatTheyName) {
  QLabel* leaders = window->findChild<QLabel*>("RegularPlayoffLeaderLabel");
  QLabel* current = window->findChild<QLabel*>("CurrentLabel");
  QLabel* hidden = window->findChild<QLabel*>("HideRealStatsLabel");
  ASSERT_TRUE(leaders && current && hidden);
  // The league's name, its folder in the tip.
  EXPECT_EQ(current->text(), " BB1927AmericanLeague ");
  EXPECT_EQ(current->toolTip().toStdString(), " League Folder: " + league::LeagueFolderPath() + " ");
  EXPECT_EQ(leaders->text(), "Regular Season Leaders");
  Press(leaders);
  EXPECT_EQ(leaders->text(), "Playoff Leaders");
  EXPECT_EQ(window->SnapshotPageList()->currentText(), "Playoffs");
  Press(leaders);
  EXPECT_EQ(leaders->text(), "Regular Season Leaders");
  EXPECT_EQ(window->SnapshotPageList()->currentText(), "Leaders");

  EXPECT_EQ(ModalOpenedBy([&] { Press(current); }), "BBMODIFYTEAMS");
  league::Game().GameInProgress = true;
  EXPECT_EQ(ModalOpenedBy([&] { Press(current); }), "") << "a game on the screen keeps the hub shut";
  league::Game().GameInProgress = false;

  EXPECT_TRUE(hidden->isHidden());
  league::League().rules.LeagueRules.Set(records::league_rules::HideRealStats, std::uint8_t{1});
  window->RepaintOpeningPage();
  EXPECT_FALSE(hidden->isHidden());
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-hidden-real.png"), "PNG"));
  EXPECT_EQ(ModalOpenedBy([&] { Press(hidden); }), "BBRULESFORM");
}

// An activation while a game is on only shuts the game's menus: an autoplay
// run is ended by the first activation after the game, with the page's refresh.
TEST_F(OpeningPage1927Test, AnActivationDuringAGameOnlyShutsTheMenus) {
  QAction* play = window->Command("Play");
  ASSERT_TRUE(play && play->menu());
  season::Autoplay().AutoplayOn = true;
  league::Game().GameInProgress = true;
  window->Activate();
  EXPECT_FALSE(play->menu()->isEnabled());
  EXPECT_TRUE(season::Autoplay().AutoplayOn);
  league::Game().GameInProgress = false;
  window->Activate();
  EXPECT_TRUE(play->menu()->isEnabled());
  EXPECT_FALSE(season::Autoplay().AutoplayOn);
}

// A club without a logo file of its own shows the picture named after its
// city beside its standings block and its ranking's first row; a usable logo
// file comes first, and a city picture of 25 bytes or less is not taken.
TEST_F(OpeningPage1927Test, AClubsCityPictureStandsInForAMissingLogo) {
  const fs::path logos = platform::HostPath(league::TeamLogosFolderPath());
  fs::create_directories(logos);
  auto picture = [&](const std::string& name, QColor colour) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString((logos / name).string()), "JPG"));
  };
  const QColor green(0, 200, 0), blue(0, 0, 220);
  auto& clubs = league::League().teams.TeamTable;
  for (int t = 1; t <= 80; ++t) {
    auto& club = clubs[static_cast<std::size_t>(t)];
    if (club.Get(records::team::Active) != 1) continue;
    club.Set(records::team::LogoName, "");
    picture(platform::Trim(club.Get(records::team::City)) + ".jpg", green);
  }
  // The pictures take each club's logo name from the team file.
  ASSERT_TRUE(league::SaveLeagueTeams());
  // The colour painted at the middle of a picture's place.
  auto middle = [](QWidget* view, double fit, const opening::PageRect& r) {
    const QImage shot = view->grab().toImage();
    const int x = static_cast<int>((r.left + r.width / 2) / 15 * fit), y = static_cast<int>((r.top + r.height / 2) / 15 * fit);
    return shot.pixelColor(x, y);
  };
  auto near = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
  };
  window->SnapshotPageList()->setCurrentText("Snapshot");
  window->RepaintOpeningPage();
  QApplication::processEvents();
  const auto standingsLogos = window->OpeningPage()->Layout().logos;
  ASSERT_FALSE(standingsLogos.empty());
  for (const auto& slot : standingsLogos)
    EXPECT_TRUE(near(middle(window->OpeningPage(), window->OpeningPage()->FitScale(), slot.place), green)) << slot.club;
  int rankingPictures = 0;
  for (const auto& slot : window->SnapshotPage()->Page().pictures) {
    if (slot.club == 0) continue;
    ++rankingPictures;
    EXPECT_TRUE(near(middle(window->SnapshotPage(), window->SnapshotPage()->FitScale(), slot.place), green)) << slot.club;
  }
  EXPECT_EQ(rankingPictures, 3);
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-city-pictures.png"), "PNG"));

  // The leader's own logo file, named in the team file alone (as another
  // window saved it since the league was loaded); a 25-byte city picture of
  // another club is no picture.
  const int leader = standingsLogos.front().club;
  {
    platform::RecordFile file(platform::HostPath(league::League().folders.LeagueFolder + std::string(records::team::kFileName)),
                              records::team::kRecordLength);
    records::TeamRecord r;
    ASSERT_TRUE(file.Read(leader, r.span()));
    r.Set(records::team::LogoName, "Leader.jpg");
    ASSERT_TRUE(file.Write(leader, r.span()));
  }
  picture("Leader.jpg", blue);
  int other = 0;
  for (const auto& slot : window->SnapshotPage()->Page().pictures)
    if (slot.club != 0 && slot.club != leader) other = slot.club;
  ASSERT_GT(other, 0);
  const std::string otherCity = platform::Trim(clubs[static_cast<std::size_t>(other)].Get(records::team::City)) + ".jpg";
  fs::resize_file(logos / otherCity, 25);
  window->RepaintOpeningPage();
  QApplication::processEvents();
  EXPECT_TRUE(near(middle(window->OpeningPage(), window->OpeningPage()->FitScale(),
                          window->OpeningPage()->Layout().logos.front().place),
                   blue));
  for (const auto& slot : window->SnapshotPage()->Page().pictures) {
    if (slot.club == other) {
      EXPECT_FALSE(near(middle(window->SnapshotPage(), window->SnapshotPage()->FitScale(), slot.place), green));
    }
  }
}

// A leader's ".WMF" photo name is usable: its picture does not load here, and
// the silhouette shows. An unusable name shows the silhouette at the first
// paint and gives way to "Last_First.jpg", which the next paint shows.
TEST_F(OpeningPage1927Test, ALeadersPhotoNameAndItsFallback) {
  const fs::path photos = platform::HostPath(league::PlayerPhotoFolderPath());
  fs::create_directories(photos);
  window->SnapshotPageList()->setCurrentText("Snapshot");
  window->RepaintOpeningPage();
  QApplication::processEvents();
  const auto leaderSlot = [&]() -> opening::LeaderPictureSlot {
    for (const auto& slot : window->SnapshotPage()->Page().pictures)
      if (slot.club == 0 && slot.player > 0) return slot;
    return {};
  };
  const auto middle = [&](const opening::PageRect& r) {
    const QImage shot = window->SnapshotPage()->grab().toImage();
    const double fit = window->SnapshotPage()->FitScale();
    return shot.pixelColor(static_cast<int>((r.left + r.width / 2) / 15 * fit), static_cast<int>((r.top + r.height / 2) / 15 * fit));
  };
  const opening::LeaderPictureSlot first = leaderSlot();
  ASSERT_GT(first.player, 0);
  const QColor silhouette = middle(first.place);
  const auto storePhotoName = [&](const std::string& name) {
    platform::RecordFile file(platform::HostPath(league::League().folders.LeagueFolder + std::string(records::player::kFileName)),
                              records::player::kRecordLength);
    records::PlayerRecord r;
    ASSERT_TRUE(file.Read(first.player, r.span()));
    r.Set(records::player::PhotoFile, name);
    ASSERT_TRUE(file.Write(first.player, r.span()));
  };
  // A metafile this program draws no picture from.
  storePhotoName("Leader_Photo.WMF");
  std::ofstream(photos / "Leader_Photo.WMF", std::ios::binary) << std::string(200, 'x');
  window->RepaintOpeningPage();
  QApplication::processEvents();
  EXPECT_TRUE(leaderSlot().photoPath.ends_with("Leader_Photo.WMF")) << leaderSlot().photoPath;
  EXPECT_EQ(middle(leaderSlot().place), silhouette);

  // An unusable name: the silhouette first, the fallback at the next paint.
  records::PlayerRecord leader;
  {
    platform::RecordFile file(platform::HostPath(league::League().folders.LeagueFolder + std::string(records::player::kFileName)),
                              records::player::kRecordLength);
    ASSERT_TRUE(file.Read(first.player, leader.span()));
  }
  const std::string fallback =
      platform::Trim(leader.Get(records::player::LastName)) + "_" + platform::Trim(leader.Get(records::player::FirstName)) + ".jpg";
  QImage green(40, 60, QImage::Format_RGB32);
  green.fill(QColor(0, 200, 0));
  ASSERT_TRUE(green.save(QString::fromStdString((photos / fallback).string()), "JPG"));
  storePhotoName("photo.png");
  window->RepaintOpeningPage();
  QApplication::processEvents();
  EXPECT_TRUE(leaderSlot().photoPath.empty());
  EXPECT_EQ(middle(leaderSlot().place), silhouette);
  window->resize(window->width() + 40, window->height());
  QApplication::processEvents();
  EXPECT_TRUE(leaderSlot().photoPath.ends_with(fallback)) << leaderSlot().photoPath;
  const QColor shown = middle(leaderSlot().place);
  EXPECT_LT(std::abs(shown.green() - 200) + shown.red() + shown.blue(), 90) << shown.name().toStdString();
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-leader-photo-fallback.png"), "PNG"));
}

// An upcoming game's row remembers the game, opening nothing; the start-up
// screens 3 and 4 open the player database and the leader boards.
TEST_F(OpeningPage1927Test, AnUpcomingGameAndTheStartUpScreens) {
  window->GamesViewList()->setCurrentIndex(2);
  QApplication::processEvents();
  const opening::PageLabel* row = nullptr;
  for (const auto& l : window->OpeningPage()->Layout().labels)
    if (l.link == opening::LabelLink::ScheduledGame) {
      row = &l;
      break;
    }
  ASSERT_NE(row, nullptr);
  const int game = row->key;
  ASSERT_GT(game, 0);
  league::DailyStatus().ScheduleGameIndex = 0;
  const QPoint at = window->OpeningPage()->CentreOf(row->text, opening::LabelLink::ScheduledGame);
  ASSERT_GE(at.x(), 0);
  EXPECT_EQ(ModalOpenedBy([&] { Press(window->OpeningPage(), at); }), "");
  EXPECT_EQ(league::DailyStatus().ScheduleGameIndex, game);

  struct Screen {
    int number;
    const char* window;
  };
  for (const Screen& s : {Screen{3, "Halvar! PC Baseball Database "},
                          Screen{4, "Halvar! PC Baseball Leader Boards"}}) {
    SCOPED_TRACE(s.number);
    window = std::make_unique<MainWindow>();
    league::League().setup.GameSetup.Set(records::game_setup::OpeningScreen, static_cast<std::uint8_t>(s.number));
    EXPECT_EQ(ModalOpenedBy([&] { window->OpenStartUpScreen(); }), s.window);
  }
}

// Reports > League > Standings By Date: a double-clicked date shows its
// standings report, with that date's splits, and paints the same standings on
// the opening page, which keeps them once the windows over it close.
TEST_F(OpeningPage1927Test, StandingsByDatePaintTheDatesStandingsOnThePage) {
  window->resize(1100, 760);
  QApplication::processEvents();
  const season::DateStandings date = season::StandingsOnDate(4, 13);
  ASSERT_TRUE(date.refusal.empty());
  // Each club row of the page: its W and L labels beside its name.
  auto shown = [&] {
    std::map<int, std::pair<std::string, std::string>> rows;
    const auto& labels = window->OpeningPage()->Layout().labels;
    for (std::size_t i = 0; i + 2 < labels.size(); ++i)
      if (labels[i].link == opening::LabelLink::Club && !rows.contains(labels[i].key))
        rows[labels[i].key] = {platform::Trim(labels[i + 1].text), platform::Trim(labels[i + 2].text)};
    return rows;
  };
  auto expected = [](const std::span<const records::TeamRecord> clubs) {
    std::map<int, std::pair<std::string, std::string>> rows;
    for (int t = 1; t <= 80; ++t)
      if (clubs[static_cast<std::size_t>(t)].Get(records::team::Active) == 1)
        rows[t] = {std::to_string(clubs[static_cast<std::size_t>(t)].Get(records::team::Wins)),
                   std::to_string(clubs[static_cast<std::size_t>(t)].Get(records::team::Losses))};
    return rows;
  };
  const auto today = expected(league::League().teams.TeamTable);
  ASSERT_EQ(shown(), today);
  ASSERT_NE(expected(date.teams), today);

  QString report;
  std::map<int, std::pair<std::string, std::string>> behindReport;
  int step = 0;
  // A timer is not run again while its own slot runs: the report over the
  // dialog is closed by a second one.
  QTimer timer, inner;
  timer.setInterval(10);
  inner.setInterval(10);
  QObject::connect(&inner, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (step != 1 || !modal || modal->windowTitle() == "Standings By Date") return;
    step = 2;
    if (auto* shownReport = dynamic_cast<ReportWindow*>(modal)) report = shownReport->ShownText();
    modal->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/standings-by-date-report.png"), "PNG");
    behindReport = shown();
    modal->close();
  });
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (step != 0 || !modal || modal->windowTitle() != "Standings By Date") return;
    step = 1;
    auto* calendar = modal->findChild<QCalendarWidget*>("StandingsCalendar");
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate().year(), 1927) << "the season's year";
    calendar->setSelectedDate(QDate(1927, 4, 13));
    auto* view = calendar->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    const QPoint at = view->visualRect(view->currentIndex()).center();
    inner.start();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
      const bool up = type == QEvent::MouseButtonRelease;
      QMouseEvent e(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    up ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view->viewport(), &e);
    }
    inner.stop();
    step = 3;
    window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-standings-by-date.png"), "PNG");
    modal->close();
  });
  timer.start();
  window->Command("Reports/League/Standings By Date")->trigger();
  QApplication::processEvents();
  timer.stop();
  ASSERT_EQ(step, 3) << "2: the report was not closed; 1: none opened";
  EXPECT_NE(report.indexOf(" Standings on Apr 13"), -1) << report.toStdString();
  const std::string lines = report.toStdString();
  // The window shows each line without the blanks that end it.
  for (const auto& line : reports::leaders::StandingsOnDateReportLines(date, 4, 13))
    EXPECT_NE(lines.find(platform::RTrim(line)), std::string::npos) << line;
  EXPECT_EQ(behindReport, expected(date.teams)) << "the page behind the report";
  // The activation as the windows close leaves the date's standings in place; a later one paints today's.
  EXPECT_EQ(shown(), expected(date.teams));
  window->Activate();
  window->Activate();
  EXPECT_EQ(shown(), today);
  // Kept for the run: the next opening shows the date chosen last.
  QDate again;
  QTimer::singleShot(50, [&again] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* calendar = modal->findChild<QCalendarWidget*>("StandingsCalendar")) again = calendar->selectedDate();
      modal->close();
    }
  });
  window->Command("Reports/League/Standings By Date")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(again, QDate(1927, 4, 13));
}

// The 2019 standings' second page: the scroll under the standings shows the
// divisions the first page leaves out.
TEST_F(OpeningPageTest, TheStandingsScrollShowsTheOtherDivisions) {
  QScrollBar* scroll = window->findChild<QScrollBar*>("StandingsScroll");
  ASSERT_NE(scroll, nullptr);
  // The thirty clubs fit one page; eleven more, copies of the first ones in
  // free places of their divisions, make two.
  EXPECT_FALSE(window->OpeningPage()->Layout().scrollShown);
  EXPECT_TRUE(scroll->isHidden());
  auto& teams = league::League().teams;
  int added = 0;
  for (int t = 1, from = 1; t <= 80 && added < 11; ++t) {
    if (teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::Active) == 1) continue;
    while (teams.TeamTable[static_cast<std::size_t>(from)].Get(records::team::Active) != 1) ++from;
    teams.TeamTable[static_cast<std::size_t>(t)] = teams.TeamTable[static_cast<std::size_t>(from)];
    teams.TeamDivision[static_cast<std::size_t>(t)] = teams.TeamDivision[static_cast<std::size_t>(from)];
    ++from;
    ++added;
  }
  ASSERT_EQ(added, 11);
  ASSERT_TRUE(league::SaveLeagueTeams());  // the refresh reads the clubs from their file
  window->RepaintOpeningPage();
  ASSERT_TRUE(window->OpeningPage()->Layout().scrollShown);
  EXPECT_FALSE(scroll->isHidden());
  // Shown, it stands 90 twips over the page's foot; the real-life notice 30 over it.
  const auto* page = window->OpeningPage();
  EXPECT_EQ(scroll->geometry().bottom() + 1, page->height() - 6);
  if (page->Layout().realLifeNotice) {
    EXPECT_EQ(page->Layout().realLifePlace.Bottom(), static_cast<int>(scroll->y() * 15 / page->FitScale()) - 30);
  }
  const auto Frames = [&] {
    std::vector<std::string> names;
    for (const auto& l : window->OpeningPage()->Layout().labels)
      if (l.link == opening::LabelLink::Club) names.push_back(l.text);
    return names;
  };
  const auto first = Frames();
  scroll->setValue(2);
  QApplication::processEvents();
  const auto second = Frames();
  EXPECT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-standings-2.png"), "PNG"));
  scroll->setValue(1);
  QApplication::processEvents();
  EXPECT_EQ(Frames(), first);
  // Before the league's first game the real-life notice stands 30 twips over the scroll.
  for (int t = 1; t <= 80; ++t) {
    teams.TeamTable[static_cast<std::size_t>(t)].Set(records::team::Wins, std::int16_t{0});
    teams.TeamTable[static_cast<std::size_t>(t)].Set(records::team::Losses, std::int16_t{0});
  }
  ASSERT_TRUE(league::SaveLeagueTeams());
  window->RepaintOpeningPage();
  ASSERT_TRUE(page->Layout().realLifeNotice);
  ASSERT_FALSE(scroll->isHidden());
  EXPECT_EQ(page->Layout().realLifePlace.Bottom(), static_cast<int>(scroll->y() * 15 / page->FitScale()) - 30);
  EXPECT_TRUE(window->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/opening-standings-real-life.png"), "PNG"));
}

}  // namespace
}  // namespace halvar::ui
