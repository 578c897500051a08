// The roster window on the bundled 1927 American League (Boston) after three
// seeded days, offscreen: the games tab's box scores, the saved lineups'
// positions and the chart pages' titles, as a person clicks them; what was
// kept read back by a new run of the headless program. Pictures to look at.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QMenu>
#include <QTimer>
#include <QProcess>
#include <QScrollArea>
#include <QTabBar>
#include <QPushButton>
#include <QTableWidget>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/game_score_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "rosters/depth_displays.h"
#include "rosters/roster_displays.h"
#include "rosters/roster_form_charts.h"
#include "rosters/roster_form_daily.h"
#include "rosters/roster_form_state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/report/versus_windows.h"
#include "ui/roster/roster_window.h"

namespace halvar::ui::roster {
namespace {

namespace pr = records::player;

constexpr const char* kLeague = "BB1927AmericanLeague";
constexpr const char* k1927 = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";
constexpr int kBoston = 1;

class CountingPresenter : public reports::ReportPresenter {
 public:
  void ShowReportWindow() override { ++shown; }
  bool OpenDocument(const std::filesystem::path&) override { return false; }
  int shown = 0;
};

class RosterPagesTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    presenterBound_.emplace(reports::ReportPresenterBinding(), presenter);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k1927));
    season::Autoplay().Seeded = true;
    season::Autoplay().Seed = 1927;
    const season::RunReport run = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = 3});
    ASSERT_FALSE(run.failed);
    ASSERT_GT(run.gamesPlayed, 0);
    window = std::make_unique<RosterWindow>();
    window->show();
    QApplication::processEvents();
    ASSERT_TRUE(window->ShowTeam(kBoston));
  }
  void TearDown() override {
    window.reset();
    presenterBound_.reset();
  }

  void Save(const std::string& name) {
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(QString(HALVAR_TEST_OUTPUT "/roster-pages-%1.png").arg(QString::fromStdString(name))));
  }
  const records::PlayerRecord& Player(int place) const {
    return league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)];
  }
  int PlaceOf(const std::string& last) const {
    for (int r = 0; r < window->Shown().grid.RowCount(); ++r) {
      const int place = std::stoi(window->Shown().grid.Cell(r, 0));
      if (platform::Trim(Player(place).Get(pr::LastName)) == last) return place;
    }
    return 0;
  }
  std::string ReportFile() const {
    std::ifstream in(platform::HostPath(std::string(k1927) + "QVT.txt"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A new run of the headless program on this drive: its standard output.
  std::string Sim(const QStringList& args) const {
    QProcess p;
    QStringList all{"--drive-root", QString::fromStdString(drive.Root().string()), "--league", kLeague};
    all << args;
    p.start(HALVAR_SIM_PROGRAM, all);
    if (!p.waitForFinished(120000)) {
      p.kill();
      p.waitForFinished();
      return {};
    }
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
  }

  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  CountingPresenter presenter;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;
  std::optional<platform::ScopedBinding<reports::ReportPresenter>> presenterBound_;
  std::unique_ptr<RosterWindow> window;
};

// A double click on a played game shows its box score; the dashes, an open
// game and any line during a game show nothing. The club's changes are
// written before the game's clubs are read, so a new run shows them.
TEST_F(RosterPagesTest, ADoubleClickOnAPlayedGameShowsItsBoxScore) {
  // A spot starter made the first starter, not yet written.
  window->ShowTab("Pitchers");
  window->ShowLowerTab("Rotation");
  int spot = 0;
  for (int p = 1; p <= league::kRosterPlaceCount && spot == 0; ++p)
    if (Player(p).Get(pr::RotationSlot) == 7) spot = p;  // the first spot starter
  ASSERT_GT(spot, 0);
  const std::string name = platform::Trim(Player(spot).Get(pr::ShortName));
  window->Pick(spot);
  ASSERT_TRUE(window->DropOnChart(rosters::Chart::Rotation, 0, 1));
  dialogs.messages.clear();
  ASSERT_TRUE(window->ShowTab("Box"));
  QListWidget* list = window->BoxList();
  const rosters::GamesList& games = window->Games();
  ASSERT_FALSE(games.scoreIndex.empty()) << "Boston played in the seeded days";
  int dashes = -1;
  for (int r = 0; r < list->count(); ++r)
    if (list->item(r)->text().startsWith("-----")) dashes = r;
  ASSERT_GT(dashes, 0);
  {
    // The header 280 twips narrower than the tab strip with its page; the
    // list under it as wide, shorter by 1.5 header and 2.5 tab heights.
    auto* tabs = window->findChild<QTabBar*>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    QWidget* header = window->findChild<QLabel*>("HeaderLabel");
    const QRect strip = tabs->geometry().united(list->parentWidget()->geometry());
    EXPECT_EQ(header->width(), strip.width() - 280 / 15);
    EXPECT_EQ(list->width(), header->width());
    EXPECT_EQ(list->x(), header->x());
    EXPECT_EQ(list->y(), header->y() + header->height());
    EXPECT_NEAR(list->height(), strip.height() - 1.5 * header->height() - 2.5 * tabs->height(), 1.0);
  }
  Save("box-list");
  const std::string before = ReportFile();

  struct Case {
    const char* name;
    int row;
    bool inGame;
  };
  const Case refused[] = {{"the dashes", dashes, false}, {"an open game", dashes + 1, false}, {"a game during a game", 0, true}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    league::Game().GameInProgress = c.inGame;
    emit list->itemDoubleClicked(list->item(c.row));
    league::Game().GameInProgress = false;
    EXPECT_EQ(presenter.shown, 0);
  }
  EXPECT_EQ(ReportFile(), before);

  // The newest game, the list's first line.
  const auto& score = league::League().schedule.ScoresTable[static_cast<std::size_t>(games.scoreIndex[0])];
  emit list->itemDoubleClicked(list->item(0));
  EXPECT_EQ(presenter.shown, 1);
  const std::string report = ReportFile();
  const std::string home = platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(score.Get(records::game_score::HomeTeam))].Get(records::team::City));
  EXPECT_NE(report.find(home), std::string::npos) << report.substr(0, 400);
  EXPECT_NE(report.find("Boston"), std::string::npos);
  EXPECT_TRUE(dialogs.messages.empty()) << (dialogs.messages.empty() ? "" : dialogs.messages.front());
  // The roster shows the same club on the same tab, read again.
  EXPECT_EQ(window->Team(), kBoston);
  EXPECT_TRUE(window->BoxList()->isVisible());
  EXPECT_EQ(window->BoxList()->currentRow(), 0);
  EXPECT_NE(window->windowTitle().toStdString().find("Boston"), std::string::npos);
  Save("box-shown");
  EXPECT_EQ(window->Charts().starterPlayer[1], spot);
  const std::string out = Sim({"roster", "1", "--tab", "Pitchers"});
  const std::size_t first = out.find("Starter 1");
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_NE(out.substr(first, out.find('\n', first) - first).find(name), std::string::npos) << out.substr(first, 80);
}

// A saved lineup's player given a position he never played is asked about
// first (the critical box); No leaves his position, Yes and the designated
// hitter take the new one, and what the club kept is read by a new run.
// The lineup card's nine batters and the pitcher's line show without scrolling.
TEST_F(RosterPagesTest, TheLineupCardShowsAllTenLines) {
  window->ShowLowerTab("Lineup");
  window->show();
  QApplication::processEvents();
  auto* card = window->findChild<QListWidget*>("LineupList");
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(card->count(), 10);
  EXPECT_EQ(card->verticalScrollBar()->maximum(), 0);
  EXPECT_GE(card->viewport()->height(), card->visualItemRect(card->item(9)).bottom());
}

TEST_F(RosterPagesTest, ASavedLineupPositionHeNeverPlayedIsAskedFirst) {
  window->ShowTab("Batters");
  window->ShowLowerTab("Saved Lineups");
  window->findChild<QComboBox*>("ViewPreSetLineupList")->setCurrentIndex(0);
  const int flagstead = PlaceOf("Flagstead");
  ASSERT_GT(flagstead, 0);
  window->Pick(flagstead);
  ASSERT_TRUE(window->PutInSavedLineup(1));
  QListWidget* rows = window->SavedLineupList();
  auto* positions = window->findChild<QListWidget*>("PreSetPositionList");
  ASSERT_NE(positions, nullptr);
  EXPECT_NE(rows->item(0)->text().toStdString().find(" CF "), std::string::npos) << "his most played position";

  struct Case {
    const char* name;
    int entry;  // the position list's entry: position entry + 1
    bool answer;
    bool asked;
    const char* shown;
  };
  const Case cases[] = {{"catcher, answered No", 1, false, true, "  C "},
                        {"pitcher, answered No", 0, false, true, "  P "},
                        {"first base, answered Yes", 2, true, true, " 1B "},
                        {"designated hitter", 9, true, false, " DH "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.questions.clear();
    dialogs.irreversibleQuestions.clear();
    dialogs.useDefault = false;
    dialogs.answer = c.answer;
    rows->setCurrentRow(0);
    emit positions->itemClicked(positions->item(c.entry));
    QApplication::processEvents();
    if (c.asked) {
      ASSERT_EQ(dialogs.irreversibleQuestions.size(), 1u);
      EXPECT_EQ(dialogs.irreversibleQuestions.back(), "Play Flagstead out of position?");
    } else {
      EXPECT_TRUE(dialogs.questions.empty());
    }
    const std::string line = rows->item(0)->text().toStdString();
    const bool taken = c.answer || !c.asked;
    EXPECT_EQ(line.find(c.shown) != std::string::npos, taken) << line;
    if (!taken) {
      EXPECT_NE(line.find(" CF "), std::string::npos) << line;
    }
  }
  Save("saved-lineups");
  // Kept with the club when it is left; a new run lists him as the designated hitter.
  dialogs.useDefault = true;
  ASSERT_TRUE(window->ExitRoster());
  const std::string out = Sim({"roster", "1"});
  EXPECT_NE(out.find("1 Flagstead DH"), std::string::npos) << out.substr(out.find("Saved Lineups"), 400);
}

// Each move of the player menu without a pick names what is missing and changes nothing.
TEST_F(RosterPagesTest, EachPlayerMoveWithoutAPickSaysSo) {
  struct Case {
    const char* command;
    const char* message;
  };
  const Case cases[] = {{"DELETEPLAYER", "You must highlight a player to delete!"},
                        {"RELEASEPLAYER", "You must highlight a player to release!"},
                        {"COPYPLAYER", "You must highlight a player to copy!"},
                        {"TRADEPLAYER", "You must highlight a player to trade!"},
                        {"QUICKMANAGEMENT", "You must highlight a player!"}};
  const auto before = league::TeamLoader().GamePlayers[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    window->Pick(0);
    dialogs.messages.clear();
    dialogs.titles.clear();
    QAction* a = window->Command(c.command);
    ASSERT_NE(a, nullptr);
    a->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages.back(), c.message);
    EXPECT_EQ(dialogs.titles.back(), "No player highlighted!");
    EXPECT_TRUE(dialogs.questions.empty());
  }
  for (int p = 1; p <= league::kRosterPlaceCount; ++p)
    EXPECT_EQ(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].bytes, before[static_cast<std::size_t>(p)].bytes) << p;
}

// The grid's pop-up names the player picked; closed with no item chosen, it
// leaves no pick.
TEST_F(RosterPagesTest, ThePlayerPopUpNamesThePlayerAndItsEndDropsThePick) {
  window->ShowTab("Batters");
  const int flagstead = PlaceOf("Flagstead");
  int row = -1;
  for (int r = 0; r < window->Shown().grid.RowCount(); ++r)
    if (window->Shown().grid.Cell(r, 0) == std::to_string(flagstead)) row = r;
  ASSERT_GE(row, 0);
  QString title;
  bool popped = false;
  QTimer::singleShot(50, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      popped = true;
      title = menu->title();
      menu->close();
    }
  });
  window->PopUpPlayerMenu(row);
  EXPECT_TRUE(popped);
  EXPECT_EQ(title.toStdString(), "Ira Flagstead");
  EXPECT_EQ(window->Picked(), 0);
  EXPECT_FALSE(window->DragPicture()->isVisible());
}

// The pick ends where the window's displays end it, and the "Player" menu
// heading the bar goes with it. An inning or a score chosen on the bullpen
// page ends it, so a click on a choice then places nobody; another club
// shown ends it and shows its first saved lineup. "Player Usage And
// Availability" picks the grid's first player before it looks at the tab.
TEST_F(RosterPagesTest, ThePickEndsWithTheDisplaysAndThePlayerMenuWithIt) {
  window->ShowTab("Pitchers");
  QAction* menu = window->PlayerMenu()->menuAction();
  const int first = std::stoi(window->Shown().grid.Cell(0, 0));
  emit window->Grid()->cellPressed(0, 2);
  ASSERT_EQ(window->Picked(), first);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(window->PlayerMenu()->title().toStdString(),
            platform::Trim(Player(first).Get(pr::FirstName)) + " " + platform::Trim(Player(first).Get(pr::LastName)));

  window->ShowLowerTab("Bullpen");
  window->InningList()->setCurrentIndex(3);  // "7th Inning"
  window->ScoreList()->setCurrentIndex(3);   // "Tied"
  EXPECT_EQ(window->Picked(), 0);
  EXPECT_FALSE(menu->isVisible());
  dialogs.messages.clear();
  EXPECT_FALSE(window->PlaceReliever(0));
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back(), "You must highlight a pitcher!");
  ASSERT_NE(window->ReliefGrid()->item(0, 1), nullptr);
  EXPECT_TRUE(window->ReliefGrid()->item(0, 1)->text().trimmed().isEmpty());
  emit window->Grid()->cellPressed(0, 2);
  ASSERT_TRUE(window->PlaceReliever(0));
  EXPECT_EQ(window->ReliefGrid()->item(0, 1)->text().toStdString(), platform::RTrim(Player(first).Get(pr::ShortName)));
  EXPECT_EQ(window->Picked(), 0);

  window->ShowLowerTab("Saved Lineups");
  auto* choice = window->findChild<QComboBox*>("ViewPreSetLineupList");
  choice->setCurrentIndex(3);
  EXPECT_TRUE(choice->currentText().contains("4 vs Left")) << choice->currentText().toStdString();
  emit window->Grid()->cellPressed(0, 2);
  ASSERT_TRUE(menu->isVisible());
  ASSERT_TRUE(window->ShowTeam(kBoston + 1));
  EXPECT_EQ(choice->currentIndex(), 0);
  EXPECT_TRUE(choice->currentText().contains("1 vs Left")) << choice->currentText().toStdString();
  EXPECT_EQ(rosters::RosterForm().ViewedSavedLineup, 1);
  EXPECT_EQ(window->Picked(), 0);
  EXPECT_FALSE(menu->isVisible()) << "the last club's player is no longer named";

  window->ShowTab("Status");
  const int listedFirst = std::stoi(window->Shown().grid.Cell(0, 0));
  EXPECT_FALSE(window->OpenUsageOfFirstPlayer());
  EXPECT_TRUE(dialogs.Mentions("Please Select A Roster Display!"));
  EXPECT_EQ(window->Picked(), listedFirst);
}

// A release of a place that holds no record number beeps after its question
// and changes nothing: the player, the pick and its menu stay as they were.
TEST_F(RosterPagesTest, ReleasingAPlaceWithoutARecordNumberKeepsThePick) {
  window->ShowTab("Batters");
  const int place = std::stoi(window->Shown().grid.Cell(0, 0));
  emit window->Grid()->cellPressed(0, 2);
  ASSERT_EQ(window->Picked(), place);
  auto& rec = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)];
  rec.Set(pr::RecordNumber, std::int16_t{0});
  dialogs.useDefault = false;
  dialogs.answer = true;
  window->Command("RELEASEPLAYER")->trigger();
  ASSERT_FALSE(dialogs.questions.empty());
  EXPECT_EQ(dialogs.questions.back().substr(0, 8), "Release ");
  EXPECT_EQ(window->Picked(), place);
  EXPECT_TRUE(window->PlayerMenu()->menuAction()->isVisible());
  EXPECT_EQ(rec.Get(pr::TeamNumber), kBoston);
  EXPECT_EQ(window->Shown().grid.Cell(0, 0), std::to_string(place));
}

// On the daily lineups page a position clicked before any game (so any slot)
// is chosen asks for a slot first; nothing is stored.
TEST_F(RosterPagesTest, ADailyPositionWithNoGameChosenAsksForASlot) {
  window->ShowLowerTab("Daily Lineups");
  auto* positions = window->findChild<QListWidget*>("DailyPositionList");
  ASSERT_NE(positions, nullptr);
  ASSERT_GE(positions->count(), 6);
  ASSERT_EQ(rosters::RosterForm().SelectedGameMonth, 0);
  const auto manager = league::League().teams.ManagerTable[kBoston].bytes;
  dialogs.messages.clear();
  emit positions->itemClicked(positions->item(5));
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back(), "Highlight a lineup slot and then a position!");
  EXPECT_EQ(dialogs.titles.back(), "Invalid Choice!");
  EXPECT_EQ(league::League().teams.ManagerTable[kBoston].bytes, manager);
}

// The daily lineups tab's two reports hold the daily displays while they are
// built and shown (the game list and the chosen game's slots stay as they
// stand), and free them after; the menu's replay starts hold nothing.
TEST_F(RosterPagesTest, TheDailyReportsHoldTheDailyDisplaysWhileShown) {
  struct Holding : reports::ReportPresenter {
    void ShowReportWindow() override { Shown(); }
    bool OpenDocument(const std::filesystem::path&) override {
      Shown();
      return true;
    }
    void Shown() {
      held.push_back(rosters::RosterForm().DailyDisplaysSuspended == 1 &&
                     rosters::BuildDailyLineupGames(1, kBoston).held && rosters::DisplayDailyStartsByPosition({1, kBoston}).held);
    }
    std::vector<bool> held;
  } holding;
  platform::ScopedBinding<reports::ReportPresenter> bound(reports::ReportPresenterBinding(), holding);
  window->ShowLowerTab("Daily Lineups");
  window->ChooseDailyGame(0);
  for (int which = 0; which <= 2; ++which) ASSERT_TRUE(window->ShowDailyReport(which)) << which;
  EXPECT_EQ(holding.held, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(rosters::RosterForm().DailyDisplaysSuspended, 0);
  EXPECT_EQ(rosters::DisplayDailyStartsByPosition({1, kBoston}).lines.size(), 10u) << "the chosen game drawn again";
  EXPECT_FALSE(rosters::BuildDailyLineupGames(1, kBoston).held);
}

// A box looked at in the team versus team window reads its clubs from the
// files: a change of the club shown, not yet written, is written first and
// is still there afterwards, in the window and for a new run.
TEST_F(RosterPagesTest, ABoxOfTheTeamVersusTeamWindowKeepsTheClubsChanges) {
  window->ShowTab("Pitchers");
  window->ShowLowerTab("Bullpen");
  window->InningList()->setCurrentIndex(5);
  window->ScoreList()->setCurrentIndex(3);
  const int wiltse = PlaceOf("Wiltse");
  ASSERT_GT(wiltse, 0);
  const std::string name = platform::Trim(Player(wiltse).Get(pr::ShortName));
  window->Pick(wiltse);
  ASSERT_TRUE(window->PlaceReliever(0));
  ASSERT_TRUE(window->ShowTab("Box"));
  ASSERT_FALSE(window->Games().scoreIndex.empty());
  const auto& score = league::League().schedule.ScoresTable[static_cast<std::size_t>(window->Games().scoreIndex[0])];
  const int opponent = score.Get(records::game_score::VisitorTeam) == kBoston ? score.Get(records::game_score::HomeTeam)
                                                                               : score.Get(records::game_score::VisitorTeam);
  bool boxShown = false;
  EXPECT_TRUE(OnModal<TeamVersusTeamWindow>(
      [&](TeamVersusTeamWindow& w) {
        w.SelectClubs({kBoston, opponent});
        w.Refresh();
        if (w.Grid()->rowCount() >= 2) {
          const int before = presenter.shown;
          w.ShowRowBox(1);
          boxShown = presenter.shown == before + 1;
        }
        w.accept();
      },
      [&] { window->Command("BbTeamVsTeamMenu")->trigger(); }));
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(window->Team(), kBoston);
  window->ShowTab("Pitchers");
  // The showing leaves the relief grid with its titles only; the inning and
  // score stay chosen, and choosing the inning again shows the change kept.
  window->InningList()->setCurrentIndex(4);
  window->InningList()->setCurrentIndex(5);
  window->ScoreList()->setCurrentIndex(3);
  ASSERT_NE(window->ReliefGrid()->item(0, 1), nullptr);
  EXPECT_EQ(platform::Trim(window->ReliefGrid()->item(0, 1)->text().toStdString()), name);
  ASSERT_TRUE(window->ExitRoster());
  const std::string out = Sim({"roster", "1", "--tab", "Pitchers"});
  EXPECT_NE(out.find("9th Inning, Tied:  1st Choice " + name), std::string::npos) << out;
}

// Each chart page stands under its title.
TEST_F(RosterPagesTest, EachChartPageCarriesItsTitle) {
  struct Case {
    const char* page;
    const char* label;
    const char* title;
  };
  const Case cases[] = {{"Rotation", "RotationLabel", "Starting Rotation"},
                        {"Rotation", "SpotLabel", "Spot Starters"},
                        {"Bullpen", "BullpenLabel", "Bullpen Depth"},
                        {"Depth", "DepthLabel", "Postion Depth Chart"},
                        {"Pinch Hitters", "PinchLabel", "Pinch Hitters"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    window->ShowLowerTab(c.page);
    QApplication::processEvents();
    auto* label = window->findChild<QLabel*>(c.label);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text().toStdString(), c.title);
    std::string file = std::string("chart-") + c.page;
    for (char& ch : file)
      if (ch == ' ') ch = '-';
    Save(file);
  }
}

}  // namespace
}  // namespace halvar::ui::roster

namespace halvar::ui::roster {
namespace {

// Opening day's stored lineup as the game logs' import leaves it: the lead-off
// man the logs call "Pee-Wee Wanninger" has no place, so slot 1 is empty.
// "Load Lineup For April 12" puts him back at short.
TEST_F(RosterPagesTest, OpeningDaysLineupLoadsWithItsNicknamedLeadOffMan) {
  const char* order[] = {"", "Haney", "Tobin", "Flagstead", "Todt", "Shaner", "Regan", "Hofmann", "Harriss"};
  const int positions[] = {0, 5, 9, 8, 3, 7, 4, 2, 1};
  auto placeOf = [this](const char* last) {
    for (int p = 1; p <= league::kRosterPlaceCount; ++p)
      if (platform::Trim(Player(p).Get(pr::LastName)) == last && Player(p).Get(pr::TeamNumber) == kBoston) return p;
    return 0;
  };
  league::League().rules.LeagueRules.Set(records::league_rules::UseDailyLineups, 1);
  window->ChooseDate(4, 12);
  for (int slot = 1; slot <= 9; ++slot) {
    const int place = slot == 1 ? 0 : placeOf(order[slot - 1]);
    ASSERT_TRUE(slot == 1 || place > 0) << order[slot - 1];
    rosters::SetDaily(kBoston, 4, 12, slot, 1, {place, positions[slot - 1]});
  }
  window->ShowTab("Batters");
  window->ShowLowerTab("Lineup");
  auto* load = window->findChild<QPushButton*>("LoadDateCommand");
  EXPECT_EQ(load->text().toStdString(), "Load Lineup For April 12");
  load->click();
  const std::string first = window->LineupList()->item(0)->text().toStdString();
  EXPECT_NE(first.find("Wanninger"), std::string::npos) << first;
  EXPECT_NE(first.find("SS"), std::string::npos) << first;
  EXPECT_EQ(engine::TheGame().BattingOrder[1][1], placeOf("Wanninger"));
  EXPECT_NE(window->LineupList()->item(8)->text().toStdString().find("Harriss"), std::string::npos);
  // The whole page the window scrolls over, the lineup card at its foot.
  QWidget* page = window->findChild<QScrollArea*>("ScrollingPage")->widget();
  QApplication::processEvents();
  EXPECT_TRUE(page->grab().save(HALVAR_TEST_OUTPUT "/roster-pages-daily-lineup-corrected.png"));
}

}  // namespace
}  // namespace halvar::ui::roster
