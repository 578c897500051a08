// The team roster window's commands as a person chooses them, offscreen, on
// the bundled 2019 American League (New York): each edit of a club committed
// when the club is left (another club, Exit, the close box answered Yes) and
// then read by a new run of the headless program; the menus, the player
// menu, the lineup card's and the saved lineups' commands; the window inside
// a 1366 x 768 screen. Pictures of each tab and dialog to look at.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QDialog>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/season_import_commands.h"
#include "league/files/club_face.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/roster_displays.h"
#include "rosters/roster_form_state.h"
#include "rosters/tools/player_photos.h"
#include "engine/core/game_state.h"
#include "engine/pitch/game_setup.h"
#include "game/roster_form_ingame.h"
#include "support/fixture_league.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "reports/report_state.h"
#include "rosters/tools/player_photos.h"
#include "league/files/schedule.h"
#include "records/schedule_game_record.h"
#include "ui/card/card_window.h"
#include "ui/editors/stat_editor_window.h"
#include "ui/gamescreen/manager_dialogs.h"
#include "ui/report/csv_window.h"
#include "ui/roster/roster_window.h"
#include "ui/transactions/manager_window.h"

namespace halvar::ui::roster {
namespace {

namespace fs = std::filesystem;
namespace pr = records::player;

constexpr const char* kLeague = "BB2019AmericanLeague";
constexpr const char* k2019 = "C:\\vantrel-data\\baseball\\Seasons\\BB2019AmericanLeague\\";
constexpr int kNewYork = 3;
constexpr int kBoston = 2;

// Waits for a modal window of kind W while `open` runs, and acts on it.
template <class W, class Act, class Open>
bool OnModal(Act act, Open open) {
  bool seen = false;
  int ticks = 0;
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
    if (!w) {
      if (++ticks > 3000) look.stop();
      return;
    }
    look.stop();
    seen = true;
    act(*w);
  });
  look.start();
  open();
  look.stop();
  return seen;
}

class RosterCommandsTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "2019", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k2019));
    Open(kNewYork);
  }
  void TearDown() override { window.reset(); }

  void Open(int team) {
    window = std::make_unique<RosterWindow>();
    window->show();
    QApplication::processEvents();
    ASSERT_TRUE(window->ShowTeam(team));
  }

  // A new run of the headless program on this drive: its standard output.
  struct Run {
    int exit = -1;
    std::string out, err;
  };
  Run Sim(const QStringList& args) const {
    QProcess p;
    QStringList all{"--drive-root", QString::fromStdString(drive.Root().string()), "--league", kLeague};
    all << args;
    p.start(HALVAR_SIM_PROGRAM, all);
    Run r;
    if (!p.waitForFinished(120000)) {
      p.kill();
      p.waitForFinished();
      return r;
    }
    r.exit = p.exitCode();
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
  }
  std::string Roster(int team, const char* tab = "Batters") const {
    const Run r = Sim({"roster", QString::number(team), "--tab", tab});
    EXPECT_EQ(r.exit, 0) << r.err;
    return r.out;
  }

  void Save(QWidget* w, const std::string& name) {
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QString(HALVAR_TEST_OUTPUT "/roster-%1.png").arg(QString::fromStdString(name))));
  }
  // The whole of the window's pages, as they scroll inside it.
  void SaveContent(const std::string& name) {
    auto* scroll = window->findChild<QScrollArea*>("ScrollingPage");
    ASSERT_NE(scroll, nullptr);
    Save(scroll->widget(), name);
  }

  QAction* Do(const char* name) {
    QAction* a = window->Command(name);
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  void Choose(const char* name) {
    if (QAction* a = Do(name)) a->trigger();
  }

  const records::PlayerRecord& Player(int place) const {
    return league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)];
  }
  std::string Last(int place) const { return platform::Trim(Player(place).Get(pr::LastName)); }
  std::string Short(int place) const { return platform::Trim(Player(place).Get(pr::ShortName)); }
  // The grid row of a player, -1 when he is not listed.
  int RowOf(int place) const {
    for (int r = 0; r < window->Grid()->rowCount(); ++r)
      if (window->Shown().grid.Cell(r, 0) == std::to_string(place)) return r;
    return -1;
  }
  // Picks the player of grid row `row` as a press on his row does.
  int PickRow(int row) {
    emit window->Grid()->cellPressed(row, 2);
    return window->Picked();
  }
  // The club's place of the player listed under `last` on the tab shown.
  int PlaceOf(const std::string& last) const {
    for (int r = 0; r < window->Shown().grid.RowCount(); ++r) {
      const int place = std::stoi(window->Shown().grid.Cell(r, 0));
      if (Last(place) == last) return place;
    }
    return 0;
  }
  void Answer(bool yes) {
    dialogs.useDefault = false;
    dialogs.answer = yes;
  }

  // The league folder's files and their bytes.
  std::map<std::string, std::string> LeagueFiles() const {
    std::map<std::string, std::string> files;
    const fs::path folder = platform::HostPath(k2019);
    for (const auto& e : fs::directory_iterator(folder)) {
      if (!e.is_regular_file() || e.path().extension() == ".lock") continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      files[e.path().filename().string()] = bytes.str();
    }
    return files;
  }

  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::unique_ptr<RosterWindow> window;
};

// Looking at clubs writes nothing: every tab of three clubs shown, the window
// closed, and the league's files are as they were.
TEST_F(RosterCommandsTest, LookingAtClubsWritesNothing) {
  const auto before = LeagueFiles();
  for (int team : {kNewYork, kBoston, 21}) {
    ASSERT_TRUE(window->ShowTeam(team));
    for (std::string_view caption : rosters::kRosterTabs) window->ShowTab(std::string(caption));
    for (std::string_view caption : rosters::kLowerTabs) window->ShowLowerTab(std::string(caption));
  }
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(dialogs.questions.empty()) << dialogs.questions.front();
  const auto after = LeagueFiles();
  ASSERT_EQ(before.size(), after.size());
  for (const auto& [name, bytes] : before) EXPECT_EQ(after.at(name), bytes) << name;
}

// Each edit reaches the league files when the person leaves the club (the
// close box too, without a question), and a new run of the program shows it.
TEST_F(RosterCommandsTest, EachEditIsCommittedWhenTheClubIsLeftAndANewRunShowsIt) {
  struct Case {
    const char* name;
    std::function<std::string()> edit;  // returns the text the new run shows
    std::function<void()> leave;
    const char* tab;
    bool kept;
  };
  auto anotherClub = [&] { ASSERT_TRUE(window->ShowTeam(kBoston)); };
  auto exitRoster = [&] {
    Choose("EXITROSTER");
    EXPECT_FALSE(window->isVisible());
  };
  auto closeBox = [&] {
    dialogs.questions.clear();
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs.questions.empty()) << dialogs.questions.front();
  };
  const Case cases[] = {
      {"a reliever made the first starter, then another club",
       [&] {
         window->ShowTab("Pitchers");
         window->ShowLowerTab("Rotation");
         const int place = PlaceOf("Britton");
         window->Pick(place);
         EXPECT_TRUE(window->DropOnChart(rosters::Chart::Rotation, 0, 1));
         return "Starter 1  L    " + Short(place);
       },
       anotherClub, "Pitchers", true},
      {"a catcher chart's first choice, then Exit Roster",
       [&] {
         window->ShowTab("Batters");
         window->ShowLowerTab("Depth");
         const int place = PlaceOf("Judge");
         window->Pick(place);
         EXPECT_TRUE(window->DropOnChart(rosters::Chart::Depth, 1, 1));
         // The catchers' chart: its title, its headings, then the first choice.
         return "Catcher\n   vs Left     Range   Arm  vs Right    Range   Arm\n1  " + Short(place) + " ";
       },
       exitRoster, "Batters", true},
      {"a preferred reliever, then the close box",
       [&] {
         window->ShowTab("Pitchers");
         window->ShowLowerTab("Bullpen");
         window->InningList()->setCurrentIndex(5);
         window->ScoreList()->setCurrentIndex(3);
         const int place = PlaceOf("Chapman");
         window->Pick(place);
         EXPECT_TRUE(window->PlaceReliever(0));
         return "9th Inning, Tied:  1st Choice " + Short(place);
       },
       closeBox, "Pitchers", true},
      {"a saved lineup's leadoff man, then another club",
       [&] {
         window->ShowTab("Batters");
         window->ShowLowerTab("Saved Lineups");
         window->findChild<QComboBox*>("ViewPreSetLineupList")->setCurrentIndex(0);
         const int place = PlaceOf("LeMahieu");
         window->Pick(place);
         EXPECT_TRUE(window->PutInSavedLineup(1));
         return "1 " + Last(place) + " 2B";
       },
       anotherClub, "Batters", true},
      // The card outside a game is the game tables' alone: leaving the club
      // keeps no card, and a new run shows the one it works out itself.
      {"the card's first two batters swapped, then Exit Roster",
       [&] {
         window->ShowLowerTab("Lineup");
         // A club is shown with an empty card: the computer's lineup first.
         window->findChild<QPushButton*>("CompVsCommand2")->click();
         const int second = engine::TheGame().BattingOrder[1][2];
         window->Pick(second);
         EXPECT_EQ(window->EnterOnCard(1), rosters::CardEntry::Entered);
         EXPECT_EQ(engine::TheGame().BattingOrder[1][1], second);
         return platform::RTrim(window->LineupList()->item(0)->text().toStdString());
       },
       exitRoster, "Batters", false},
      {"a bench player double-clicked onto the ninth slot, then another club",
       [&] {
         window->ShowTab("Batters");
         window->ShowLowerTab("Lineup");
         window->findChild<QPushButton*>("CompVsCommand2")->click();
         int bench = 0;
         for (int r = 0; r < window->Shown().grid.RowCount() && bench == 0; ++r) {
           const int place = std::stoi(window->Shown().grid.Cell(r, 0));
           bool carded = false;
           for (int k = 1; k <= 10; ++k) carded = carded || engine::TheGame().BattingOrder[1][static_cast<std::size_t>(k)] == place;
           if (!carded && Player(place).Pitching(1).Get(records::pitching_line::Games) == 0) bench = place;
         }
         EXPECT_GT(bench, 0);
         window->Pick(bench);
         EXPECT_EQ(window->EnterOnCard(9), rosters::CardEntry::Entered);
         EXPECT_EQ(engine::TheGame().BattingOrder[1][9], bench);
         EXPECT_TRUE(dialogs.messages.empty()) << "outside a game a bench player is simply entered";
         return platform::RTrim(window->LineupList()->item(8)->text().toStdString());
       },
       anotherClub, "Batters", false},
      {"a note typed in the notes frame, then Exit Roster",
       [&] {
         window->ShowTab("Notes");
         const int row = RowOf(PlaceOf("Judge"));
         emit window->Grid()->cellPressed(row, 4);
         emit window->Grid()->cellClicked(row, 4);
         auto* frame = window->findChild<QGroupBox*>("PlayerNoteFrame");
         EXPECT_TRUE(frame->isVisible());
         EXPECT_EQ(frame->title().toStdString(), "Aaron Judge Notes");
         // Over the tab strip (its tabs and the grid's page): halfway down, four tenths of the way across.
         const auto* tabs = window->findChild<QTabBar*>("SSTab1");
         const QRect strip = tabs->geometry().united(window->Grid()->parentWidget()->geometry());
         EXPECT_EQ(frame->parentWidget(), tabs->parentWidget());
         EXPECT_NEAR(frame->geometry().center().y(), strip.center().y(), 2);
         EXPECT_NEAR(frame->x(), strip.left() + 0.4 * strip.width(), 1);
         auto* text = window->findChild<QLineEdit*>("PlayerNoteText");
         text->setText("Tall in right");
         emit text->textEdited(text->text());
         window->findChild<QPushButton*>("SavePlayerNotesCommand")->click();
         EXPECT_FALSE(frame->isVisible());
         return std::string("Tall in right");
       },
       exitRoster, "Notes", true},
      {"a spot starter, then the close box",
       [&] {
         window->ShowTab("Pitchers");
         window->ShowLowerTab("Rotation");
         const int place = PlaceOf("Cessa");
         window->Pick(place);
         EXPECT_TRUE(window->DropOnChart(rosters::Chart::Spot, 0, 1));
         return "Choice 1  R    " + Short(place);
       },
       closeBox, "Pitchers", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!window->isVisible() || window->Team() != kNewYork) Open(kNewYork);
    dialogs.useDefault = true;
    const std::string shown = c.edit();
    EXPECT_EQ(Roster(kNewYork, c.tab).find(shown), std::string::npos) << "nothing is written before the club is left";
    c.leave();
    const std::string printed = Roster(kNewYork, c.tab);
    EXPECT_EQ(printed.find(shown) != std::string::npos, c.kept) << shown << "\n" << printed;
  }
  // The league the edits left opens, checks clean and plays a day in new runs.
  const Run standings = Sim({"standings"});
  EXPECT_EQ(standings.exit, 0) << standings.err;
  EXPECT_EQ(standings.err.find("damaged"), std::string::npos) << standings.err;
  const Run day = Sim({"autoplay", "--days", "1", "--seed", "4"});
  EXPECT_EQ(day.exit, 0) << day.err;
  EXPECT_EQ(day.err.find("damaged"), std::string::npos) << day.err;
}


// The bytes the layouts leave spare are written as they were read: a player
// made inactive and a card changed before the club is left touch neither the
// byte beside his active mark nor the lineup record's spare text.
TEST_F(RosterCommandsTest, LeavingTheClubWritesItsSpareBytesAsRead) {
  window->ShowTab("Status");
  const int place = std::stoi(window->Shown().grid.Cell(0, 0));
  auto& lineup = league::League().teams.LineupTable[kNewYork];
  for (std::size_t at = 9315; at < 9340; ++at) lineup.bytes[at] = 0xA5;
  const std::string spareText(reinterpret_cast<const char*>(lineup.bytes.data()) + 9315, 10000);
  league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].Set(pr::Reserved56, std::uint8_t{7});
  emit window->Grid()->cellPressed(0, 2);
  ASSERT_EQ(window->Picked(), place);
  ASSERT_TRUE(window->MovePicked(RosterWindow::Move::ToggleActive));
  const int number = Player(place).Get(pr::RecordNumber);
  window->ShowTab("Batters");
  window->ShowLowerTab("Lineup");
  window->findChild<QPushButton*>("CompVsCommand2")->click();
  const int second = engine::TheGame().BattingOrder[1][2];
  window->Pick(second);
  ASSERT_EQ(window->EnterOnCard(1), rosters::CardEntry::Entered);
  Choose("EXITROSTER");
  ASSERT_FALSE(window->isVisible());

  const auto managers = platform::ReadWholeFile(league::leaguefile::InLeagueFolder(records::manager::kFileName).host);
  ASSERT_TRUE(managers.has_value());
  const std::size_t lineupAt =
      static_cast<std::size_t>(records::manager::LineupRecordNumber(kNewYork) - 1) * records::manager::kRecordLength;
  ASSERT_GE(managers->size(), lineupAt + 9315 + spareText.size());
  EXPECT_EQ(managers->substr(lineupAt + 9315, spareText.size()), spareText);
  const auto players = platform::ReadWholeFile(league::leaguefile::InLeagueFolder(records::player::kFileName).host);
  ASSERT_TRUE(players.has_value());
  const std::size_t playerAt = static_cast<std::size_t>(number - 1) * records::player::kRecordLength;
  ASSERT_GE(players->size(), playerAt + records::player::kRecordLength);
  EXPECT_EQ(static_cast<unsigned char>((*players)[playerAt + 55]), 1) << "he is inactive";
  EXPECT_EQ(static_cast<unsigned char>((*players)[playerAt + 56]), 7);
}


std::vector<std::string> ReportFile() {
  std::vector<std::string> lines;
  std::ifstream in(platform::HostPath(std::string(k2019) + "QVT.txt"));
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(platform::RTrim(l));
  }
  return lines;
}
bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

// The report items write the league's report file: its title line, then the
// grid's players.
TEST_F(RosterCommandsTest, EachReportItemWritesItsReport) {
  struct Case {
    const char* item;
    const char* title;   // the report's first line
    const char* holds;   // a line holding this, or nothing asked
  };
  const Case cases[] = {
      {"VIEWROSTERMENU", "New York", "Judge,Aaron"},
      {"ViewTransactions", "New York transactions", "Judge,Aaron"},
      {"InjuryHistoryMenu", "New York Injury History", ""},
      {"StartsByPositionMenu", "", ""},
      {"UsageAlertsMenu", "", ""},
  };
  window->ShowTab("Batters");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    std::filesystem::remove(platform::HostPath(std::string(k2019) + "QVT.txt"));
    Choose(c.item);
    const auto lines = ReportFile();
    ASSERT_FALSE(lines.empty());
    if (*c.title) { EXPECT_EQ(lines.front(), c.title); }
    if (*c.holds) { EXPECT_TRUE(HasLine(lines, c.holds)); }
  }
  // The saved lineups' report, from its page.
  window->ShowLowerTab("Saved Lineups");
  window->findChild<QPushButton*>("ViewPrintPreSetCommand")->click();
  const auto lines = ReportFile();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "New York Saved Lineups");
  EXPECT_EQ(lines[2].substr(0, 19), "vs Left 1          ");
  // The headless program prints the same roster report without writing it.
  const Run report = Sim({"roster", "3", "--tab", "Pitchers", "--report"});
  EXPECT_EQ(report.exit, 0) << report.err;
  EXPECT_EQ(report.out.substr(0, 10), "New York\n\n");
  EXPECT_NE(report.out.find("Chapman,Aroldis"), std::string::npos);
}

// The CSV export hands the grid to the CSV window, each player's column the
// stored 15-character last name.
TEST_F(RosterCommandsTest, TheCsvExportCarriesTheGridWithTheStoredLastNames) {
  window->ShowTab("Pitchers");
  const int place = std::stoi(window->Shown().grid.Cell(0, 0));
  std::string cell, heading;
  int rows = 0;
  EXPECT_TRUE(OnModal<CsvWindow>(
      [&](CsvWindow& csv) {
        rows = csv.Grid().Rows;
        heading = csv.Grid().TextMatrix(0, 2);
        cell = csv.Grid().TextMatrix(1, 2);
        Save(&csv, "export-csv");
        csv.reject();
      },
      [&] { Choose("ExportRostertoCSVMenu"); }));
  EXPECT_EQ(rows, window->Shown().grid.RowCount() + 1);
  EXPECT_EQ(heading, "Pitchers");
  EXPECT_EQ(cell, Player(place).Get(pr::LastName));
  EXPECT_EQ(cell.size(), 15u);
}

// The CSV window is kept for the run: a name typed stays for the next export,
// whose grid is the new one and whose folder is the league's again.
TEST_F(RosterCommandsTest, TheCsvWindowKeepsTheNameTypedForTheNextExport) {
  window->ShowTab("Pitchers");
  CsvWindow* first = nullptr;
  EXPECT_TRUE(OnModal<CsvWindow>(
      [&](CsvWindow& csv) {
        first = &csv;
        csv.findChild<QLineEdit*>("FileNameText")->setText("pitchers");
        csv.reject();
      },
      [&] { Choose("ExportRostertoCSVMenu"); }));
  QString name;
  int rows = 0;
  EXPECT_TRUE(OnModal<CsvWindow>(
      [&](CsvWindow& csv) {
        EXPECT_EQ(&csv, first);
        name = csv.findChild<QLineEdit*>("FileNameText")->text();
        rows = csv.Grid().Rows;
        csv.reject();
      },
      [&] { Choose("ExportStartingPitchersMenu"); }));
  EXPECT_EQ(name, "pitchers");
  EXPECT_EQ(rows, window->Starters().grid.RowCount());
}

// The one-club roster analysis: captioned as the league's, the club's city
// above its fourteen figures.
TEST_F(RosterCommandsTest, TheClubsRosterAnalysisShowsItsCityAboveTheFigures) {
  QString title, city;
  int rows = 0;
  EXPECT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        title = d.windowTitle();
        if (auto* label = d.findChild<QLabel*>("TeamLabel")) city = label->text();
        if (auto* grid = d.findChild<QTableWidget*>("AnalysisGrid")) rows = grid->rowCount();
        d.reject();
      },
      [&] { Choose("RosterAnalysisMenu"); }));
  EXPECT_EQ(title, "Roster Analysis");
  EXPECT_EQ(city.toStdString(), league::ClubFaceOf(kNewYork).city);
  EXPECT_EQ(rows, 14);
}

// Each item that opens a window opens it over the roster window.
TEST_F(RosterCommandsTest, EachWindowItemOpensItsWindow) {
  struct Case {
    const char* item;
    const char* name;   // the window's object name or title
    bool pick;          // a player picked first
  };
  const Case cases[] = {
      {"PLAYERUSAGE", "", true},
      {"ModifyPlayerMenu", "BBModifyPlayer", true},
      {"EditPlayerRealMene", "", true},
      {"ModifyTeamMenu", "BBMODIFYTEAMINFO", false},
      {"BbTeamVsTeamMenu", "BbTeamVsTeam", false},
      {"RosterAnalysisMenu", "BbRosterAnalysisTEAM", false},
      {"EDITBATTERPITCHERDISPLAY", "BBEDITDISPLAY", false},
      {"MANAGERMENU", "BBMANAGERform", false},
      {"GENERATEDEFAULTMANAGER", "BBDEFAULTMANAGERS", false},
      {"PrintPlayerCards", "BBPrintPlayerCards", false},
      {"PlayerPhotosMenu", "BBPHOTOS", false},
      {"DeleteReleaseMultiplePlayersMenu", "BBMoveMultiplePlayers", false},
      {"TRADEPLAYER", "BBTRADEPLAYER", true},
      {"CreatePlayer2010", "BBModifyPlayer", false},
      {"DraftPlayer2010", "BBDRAFT", false},
      {"ImportPlayer2010", "BBImportPlayer", false},
      {"ExportStartingPitchersMenu", "", false},
      {"EDITGENERAL", "", false},
      {"EDITPITCHING", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    if (!window->isVisible() || window->Team() != kNewYork) Open(kNewYork);
    window->ShowTab("Pitchers");
    if (c.pick) PickRow(0);
    QString seen;
    const bool opened = OnModal<QDialog>(
        [&](QDialog& d) {
          seen = d.objectName().isEmpty() || d.objectName().startsWith("qt_") ? d.windowTitle() : d.objectName();
          std::string file = c.item;
          Save(&d, "dialog-" + file);
          d.reject();
        },
        [&] { Choose(c.item); });
    EXPECT_TRUE(opened);
    if (*c.name) { EXPECT_TRUE(seen.startsWith(c.name)) << seen.toStdString(); }
  }
}

// "Player Photos, Nicknames, Uniforms" leaves the main window's opening page
// as it is at its next activation; a read of the photo folder ends by letting
// the page refresh again.
TEST_F(RosterCommandsTest, PlayerPhotosHoldsTheOpeningPagesRefresh) {
  for (bool listed : {false, true}) {
    SCOPED_TRACE(listed ? "the folder listed before" : "the folder read now");
    rosters::tools::PhotoListing().loaded = listed;
    reports::Viewer().SkipNewsRefresh = 0;
    const bool opened = OnModal<QDialog>(
        [&](QDialog& d) {
          QApplication::processEvents();
          d.reject();
        },
        [&] { Choose("PlayerPhotosMenu"); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(reports::Viewer().SkipNewsRefresh, listed ? 1 : 0);
  }
}

// The photo window writes nothing of its own: a nickname and a uniform number
// given there reach the player files when the club is left, however it is left.
TEST_F(RosterCommandsTest, PlayerPhotosChangesReachTheFilesWhenTheClubIsLeft) {
  struct Case {
    const char* name;
    const char* nickname;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"another club", "Sultan", [&] { ASSERT_TRUE(window->ShowTeam(kBoston)); }},
      {"Exit Roster", "Bambino",
       [&] {
         Choose("EXITROSTER");
         EXPECT_FALSE(window->isVisible());
       }},
      {"the close box", "Colossus",
       [&] {
         window->close();
         EXPECT_FALSE(window->isVisible());
       }},
  };
  const auto fileRecords = [](std::string_view file, int record, std::size_t length, auto& into) {
    const auto bytes = platform::ReadWholeFile(platform::HostPath(std::string(k2019) + std::string(file)));
    ASSERT_TRUE(bytes.has_value()) << file;
    league::leaguefile::GetRecord(*bytes, length, record, into.span());
  };
  // The folder taken as read: its read disables the window, whose Ok then takes no click.
  rosters::tools::PhotoListing().loaded = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!window->isVisible() || window->Team() != kNewYork) Open(kNewYork);
    const int place = rosters::tools::PhotoListedPlaces(1, kNewYork).front();
    const int record = Player(place).Get(pr::RecordNumber);
    const bool opened = OnModal<QDialog>(
        [&](QDialog& d) {
          QApplication::processEvents();
          d.findChild<QListWidget*>("PlayerList")->setCurrentRow(0);
          for (auto [box, text] : {std::pair{"NicknameText", c.nickname}, std::pair{"UniformText", "77"}}) {
            auto* edit = d.findChild<QLineEdit*>(box);
            edit->setText(text);
            emit edit->textEdited(edit->text());
          }
          d.findChild<QPushButton*>("Command1")->click();
        },
        [&] { Choose("PlayerPhotosMenu"); });
    ASSERT_TRUE(opened);
    const std::string stored = "'" + std::string(c.nickname) + "'";
    records::PlayerRecord player;
    records::PlayerExtraRecord extra;
    fileRecords(pr::kFileName, record, pr::kRecordLength, player);
    fileRecords(records::player_extra::kFileName, record, records::player_extra::kRecordLength, extra);
    EXPECT_NE(platform::Trim(extra.Get(records::player_extra::Nickname)), stored) << "nothing written by the photo window";
    c.leave();
    fileRecords(pr::kFileName, record, pr::kRecordLength, player);
    fileRecords(records::player_extra::kFileName, record, records::player_extra::kRecordLength, extra);
    EXPECT_EQ(platform::Trim(extra.Get(records::player_extra::Nickname)), stored);
    EXPECT_EQ(player.Get(pr::UniformNumber), 77);
  }
}

// The player menu's moves are committed at once: a copy, a deleted player, a
// released one, then a new run lists the copy alone and plays a day.
// "Edit Batter/Pitcher Display" lists the players the grid shows, in its
// order; a click on a box sets the player shown at once, another line shows
// that one's choices, and the pitcher put with the batters is in the batters'
// grid and, once the club is left, in a new run's.
TEST_F(RosterCommandsTest, TheDisplaySelectionsTakeEachBoxClickForThePlayerShown) {
  window->ShowTab("Pitchers");
  ASSERT_GE(window->Shown().grid.RowCount(), 3);
  const int first = std::stoi(window->Shown().grid.Cell(0, 0));
  const int second = std::stoi(window->Shown().grid.Cell(1, 0));
  const std::string last = Last(second);
  ASSERT_EQ(Player(second).Get(pr::DisplayWithBatters), 0) << "a pitcher, not listed with the batters";
  window->ShowTab("Batters");
  ASSERT_EQ(RowOf(second), -1);
  window->ShowTab("Pitchers");
  const bool opened = OnModal<QDialog>(
      [&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "BBEDITDISPLAY");
        auto* list = d.findChild<QListWidget*>("PlayerList");
        auto* batters = d.findChild<QCheckBox*>("BATTERCheck");
        auto* pitchers = d.findChild<QCheckBox*>("PITCHERCheck");
        ASSERT_TRUE(list && batters && pitchers);
        EXPECT_EQ(batters->text(), "Display With &Batters");
        EXPECT_EQ(pitchers->text(), "Display With &Pitchers");
        ASSERT_EQ(list->count(), window->Shown().grid.RowCount());
        EXPECT_EQ(list->item(0)->text().toStdString(),
                  platform::RTrim(Player(first).Get(pr::LastName)) + "," + platform::RTrim(Player(first).Get(pr::FirstName)));
        EXPECT_EQ(list->currentRow(), -1) << "no line selected at first";
        EXPECT_EQ(pitchers->isChecked(), Player(first).Get(pr::DisplayWithPitchers) != 0) << "the first player's choices";
        list->setCurrentRow(1);
        EXPECT_FALSE(batters->isChecked());
        batters->click();
        EXPECT_EQ(Player(second).Get(pr::DisplayWithBatters), 1) << "set the moment the box is clicked";
        list->setCurrentRow(0);
        EXPECT_EQ(batters->isChecked(), Player(first).Get(pr::DisplayWithBatters) != 0);
        Save(&d, "display-selections");
        auto* ok = d.findChild<QPushButton*>("Command1");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "&Ok");
        ok->click();
      },
      [&] { Choose("EDITBATTERPITCHERDISPLAY"); });
  ASSERT_TRUE(opened);
  EXPECT_EQ(Player(second).Get(pr::DisplayWithBatters), 1) << "the first player shown at Ok changed nothing else";
  window->ShowTab("Batters");
  EXPECT_GE(RowOf(second), 0) << "the pitcher is listed with the batters now";
  // Ok only hid the window: the next opening shows the same one, listing the
  // batters the grid lists now, none selected, the first one's choices shown.
  QDialog* firstShown = nullptr;
  ASSERT_TRUE(OnModal<QDialog>([&](QDialog& d) { firstShown = &d, d.accept(); }, [&] { Choose("EDITBATTERPITCHERDISPLAY"); }));
  const int batter = std::stoi(window->Shown().grid.Cell(0, 0));
  ASSERT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        EXPECT_EQ(&d, firstShown) << "the kept window";
        auto* list = d.findChild<QListWidget*>("PlayerList");
        EXPECT_EQ(list->count(), window->Shown().grid.RowCount());
        EXPECT_EQ(list->currentRow(), -1);
        EXPECT_EQ(d.findChild<QCheckBox*>("BATTERCheck")->isChecked(), Player(batter).Get(pr::DisplayWithBatters) != 0);
        d.findChild<QPushButton*>("Command1")->click();
      },
      [&] { Choose("EDITBATTERPITCHERDISPLAY"); }));
  Choose("EXITROSTER");
  EXPECT_NE(Roster(kNewYork, "Batters").find(last), std::string::npos) << "a new run lists him with the batters";
}

TEST_F(RosterCommandsTest, ThePlayerMenusMovesReachTheFilesAndANewRunShowsThem) {
  window->ShowTab("Batters");
  Answer(true);
  const int judge = PlaceOf("Judge");
  window->PopUpPlayerMenu(RowOf(judge), false);
  ASSERT_EQ(window->Picked(), judge);
  Save(window.get(), "player-menu-picked");
  Choose("COPYPLAYER");
  EXPECT_NE(PlaceOf("Judge(2)"), 0);
  const int gardner = PlaceOf("Gardner");
  window->PopUpPlayerMenu(RowOf(gardner), false);
  Choose("DELETEPLAYER");
  EXPECT_EQ(PlaceOf("Gardner"), 0);
  const int voit = PlaceOf("Voit");
  window->PopUpPlayerMenu(RowOf(voit), false);
  Choose("RELEASEPLAYER");
  EXPECT_EQ(PlaceOf("Voit"), 0);
  window->close();  // nothing left to ask: the moves were written with the club
  const std::string printed = Roster(kNewYork);
  EXPECT_NE(printed.find("Judge(2), Aaron"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("Gardner, Brett"), std::string::npos);
  EXPECT_EQ(printed.find("Voit, Luke"), std::string::npos);
  const Run day = Sim({"autoplay", "--days", "1", "--seed", "4"});
  EXPECT_EQ(day.exit, 0) << day.err;
  EXPECT_EQ(day.err.find("damaged"), std::string::npos) << day.err;
}

// The roster tools and manager items change the club shown; leaving it
// commits them and a new run shows them.
TEST_F(RosterCommandsTest, TheRosterToolsAndManagerItemsAreKeptWithTheClub) {
  Answer(true);
  window->ShowTab("Status");
  // Active/Inactive, then Set All Players Active.
  const int first = std::stoi(window->Shown().grid.Cell(0, 0));
  window->PopUpPlayerMenu(0, false);
  Choose("QUICKMANAGEMENT");
  EXPECT_EQ(Player(first).Get(pr::Inactive), 1);
  Choose("SetAllPlayersActiveMenu");
  EXPECT_EQ(Player(first).Get(pr::Inactive), 0);
  // The notes cleared, then built again from the award history.
  auto notes = [&](int place) {
    return platform::Trim(league::TeamLoader().GamePlayers2[1][static_cast<std::size_t>(place)].Get(records::player_extra::Notes));
  };
  Choose("DeletePlayerNotesMenu");
  EXPECT_TRUE(dialogs.questions.back() == "Clear all player notes?");
  for (int p = 1; p <= 100; ++p) EXPECT_TRUE(notes(p).empty());
  Choose("ResetPlayerNotesMenu");
  EXPECT_EQ(dialogs.questions.back(), "Reset all player notes?");
  // The display selections: Tanaka listed with the batters too.
  window->ShowTab("Pitchers");
  const int tanaka = PlaceOf("Tanaka");
  ASSERT_NE(tanaka, 0);
  window->ShowTab("Batters");
  ASSERT_EQ(RowOf(tanaka), -1);
  window->ShowTab("Pitchers");
  EXPECT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        auto* list = d.findChild<QListWidget*>("PlayerList");
        for (int r = 0; r < list->count(); ++r)
          if (list->item(r)->text().startsWith("Tanaka,")) list->setCurrentRow(r);
        d.findChild<QCheckBox*>("BATTERCheck")->click();
        d.findChild<QPushButton*>("Command1")->click();
      },
      [&] { Choose("EDITBATTERPITCHERDISPLAY"); }));
  window->ShowTab("Batters");
  EXPECT_NE(RowOf(tanaka), -1);
  // The computer general manager to the opening-day limit.
  Choose("RosterLimitCt1");
  EXPECT_NE(window->CountLabel()->text().toStdString().find(" - Limit 25"), std::string::npos);
  Choose("EXITROSTER");
  const std::string printed = Roster(kNewYork);
  EXPECT_NE(printed.find("Tanaka, Masahiro"), std::string::npos) << "with the batters";
  EXPECT_NE(printed.find("available"), std::string::npos);
  // Release All Players: two questions, then an empty club; the league still plays.
  Open(kNewYork);
  dialogs.questions.clear();
  Choose("RELEASEALLPLAYERS");
  ASSERT_EQ(dialogs.questions.size(), 2u);
  EXPECT_EQ(dialogs.questions[1], "Please confirm..Release all players?");
  window->close();
  EXPECT_NE(Roster(kNewYork).find(" 0 players,  0 available"), std::string::npos);
}

// A window opened from the roster window returns through its activation: a
// city changed in Modify Team shows in the team list, not only the header.
// A message closed is no return: the pick stands.
TEST_F(RosterCommandsTest, AReturnFromAWindowRunsTheActivationAndAMessageDoesNot) {
  window->ShowTab("Batters");
  window->activateWindow();
  QApplication::processEvents();
  const bool opened = OnModal<QDialog>(
      [&](QDialog& d) {
        for (QLineEdit* e : d.findChildren<QLineEdit*>())
          if (e->text() == "New York") {
            e->setText("Gotham");
            emit e->textEdited(e->text());
            break;
          }
        for (QPushButton* b : d.findChildren<QPushButton*>())
          if (b->text() == "&Ok") b->click();
      },
      [&] { Choose("ModifyTeamMenu"); });
  ASSERT_TRUE(opened);
  auto* teams = window->findChild<QComboBox*>("TeamList");
  for (int k = 0; k < 100 && teams->currentText() != "Gotham"; ++k) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
  EXPECT_EQ(teams->currentText().toStdString(), "Gotham");
  EXPECT_EQ(league::ClubCity(kNewYork), "Gotham");

  const int picked = PickRow(0);
  ASSERT_GT(picked, 0);
  {
    QMessageBox box(QMessageBox::NoIcon, "A message", "A message", QMessageBox::Ok, window.get());
    QTimer::singleShot(50, &box, &QMessageBox::accept);
    box.exec();
  }
  for (int k = 0; k < 20; ++k) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
  EXPECT_EQ(window->Picked(), picked);
}

// Outside a game "Manager Preferences" writes the club's two manager records,
// opens the window and reads them back: the club's other changes stay in the
// slot, unwritten, until the club is left.
TEST_F(RosterCommandsTest, ManagerPreferencesWritesAndReadsBackTheManagerRecordsAlone) {
  const auto playerFile = league::leaguefile::InLeagueFolder(records::player::kFileName).host;
  const auto filed = platform::ReadWholeFile(playerFile);
  records::PlayerRecord& first = league::TeamLoader().GamePlayers[1][1];
  const int age = first.Get(pr::Age) == 40 ? 41 : 40;
  first.Set(pr::Age, static_cast<std::uint8_t>(age));
  auto& m = league::League().teams.ManagerTable[kNewYork];
  const int chosen = m.Get(records::manager::OffenseSettings, 2) == 5 ? 1 : 5;
  EXPECT_TRUE(OnModal<transactions::ManagerWindow>(
      [&](transactions::ManagerWindow& w) {
        w.Offense(2)->setCurrentIndex(chosen);
        emit w.Offense(2)->activated(chosen);
        w.Ok();
      },
      [&] { Choose("MANAGERMENU"); }));
  EXPECT_EQ(m.Get(records::manager::OffenseSettings, 2), chosen);
  const auto stored = halvar::testing::FixtureLeague::ReadRecord<records::ManagerRecord>(
      records::manager::kFileName, records::manager::ManagerRecordNumber(kNewYork));
  EXPECT_EQ(stored.Get(records::manager::OffenseSettings, 2), chosen);
  EXPECT_EQ(league::TeamLoader().GamePlayers[1][1].Get(pr::Age), age) << "the club is not read again";
  EXPECT_TRUE(platform::ReadWholeFile(playerFile) == filed) << "its players wait for the club to be left";
}

// The editor opened on the real-or-replay question's closing takes over from
// the question, never from the roster window: the return after its Ok runs the
// activation, so the grid shows the figure typed at once.
TEST_F(RosterCommandsTest, AnEditorAfterTheRealOrReplayQuestionReturnsThroughTheActivation) {
  window->ShowTab("Batters");
  window->activateWindow();
  QApplication::processEvents();
  const std::vector<std::string> before = window->Shown().grid.rows.at(0);
  bool chose = false, saved = false;
  int ticks = 0;
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (++ticks > 3000) return look.stop();
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* editor = dynamic_cast<editors::StatEditorWindow*>(modal)) {
      look.stop();
      editor->TypeCell(0, 2, "700");  // at bats
      saved = editor->SaveStats();
      return;
    }
    if (chose || !modal || modal == window.get()) return;
    for (QPushButton* b : modal->findChildren<QPushButton*>())
      if (b->text().remove('&') == "Edit REAL Statistics") {
        chose = true;
        b->click();
        return;
      }
  });
  look.start();
  Choose("EDITBATTING");
  look.stop();
  ASSERT_TRUE(chose);
  ASSERT_TRUE(saved);
  for (int k = 0; k < 200 && window->Shown().grid.rows.at(0) == before; ++k) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
  const std::vector<std::string>& after = window->Shown().grid.rows.at(0);
  EXPECT_NE(after, before);
  EXPECT_NE(std::find(after.begin(), after.end(), "700"), after.end()) << "the at bats typed";
}

// A No to "Release All Players" ends the command with the pick and the window
// as they were; "Set All Players Active" redraws the grid alone, so the daily
// lineups' chosen game stays.
TEST_F(RosterCommandsTest, ANoToReleaseAllAndSetAllActiveLeaveThePageAsItWas) {
  window->ShowTab("Batters");
  window->ShowLowerTab("Daily Lineups");
  window->DailyGameList()->setCurrentRow(0);
  const int picked = PickRow(0);
  ASSERT_GT(picked, 0);
  ASSERT_NE(rosters::RosterForm().SelectedGameMonth, 0);
  Answer(false);
  Choose("RELEASEALLPLAYERS");
  EXPECT_EQ(window->Picked(), picked);
  EXPECT_EQ(rosters::RosterForm().HighlightedPlayer, picked);
  EXPECT_NE(rosters::RosterForm().SelectedGameMonth, 0);
  EXPECT_EQ(Player(picked).Get(pr::TeamNumber), kNewYork);
  Choose("SetAllPlayersActiveMenu");
  EXPECT_NE(rosters::RosterForm().SelectedGameMonth, 0);
  EXPECT_EQ(window->DailySlotList()->count(), 10);
}

// The manager items that write at once: the computer's saved lineups (kept
// with the club when it is left), the game plan's manager file, and the
// replay statistics reset.
// "Computer Generate Saved Lineups" joins the club's other changes: a chart
// change made before it is kept, the count line, the grid and the card stay
// as they were, the chooser counts the built lineups, and Exit saves both.
TEST_F(RosterCommandsTest, GeneratedSavedLineupsJoinTheEditsMadeBefore) {
  window->ShowTab("Batters");
  window->ShowLowerTab("Depth");
  const int place = PlaceOf("Judge");
  window->Pick(place);
  ASSERT_TRUE(window->DropOnChart(rosters::Chart::Depth, 1, 1));
  const QString count = window->findChild<QLabel*>("PlayerLabel")->text();
  const int rows = window->Grid()->rowCount();
  const auto card = engine::TheGame().BattingOrder[1];
  Answer(true);
  Choose("CreateSavedLineupsMenu");
  EXPECT_EQ(dialogs.questions.back(), "Computer Generate Saved Lineups?");
  EXPECT_EQ(window->findChild<QLabel*>("PlayerLabel")->text(), count);
  EXPECT_EQ(window->Grid()->rowCount(), rows) << "no one unavailable joins the grid";
  EXPECT_EQ(engine::TheGame().BattingOrder[1], card) << "the card shown stays";
  auto* chooser = window->findChild<QComboBox*>("ViewPreSetLineupList");
  EXPECT_TRUE(chooser->itemText(0).endsWith("(9)")) << chooser->itemText(0).toStdString();
  EXPECT_TRUE(chooser->itemText(5).endsWith("(9)")) << chooser->itemText(5).toStdString();
  EXPECT_TRUE(chooser->itemText(1).endsWith("(0)")) << chooser->itemText(1).toStdString();
  const std::string chart = "Catcher\n   vs Left     Range   Arm  vs Right    Range   Arm\n1  " + Short(place) + " ";
  Choose("EXITROSTER");
  const std::string printed = Roster(kNewYork);
  EXPECT_NE(printed.find(chart), std::string::npos) << printed;
  const auto at = printed.find("vs Right 1");
  ASSERT_NE(at, std::string::npos);
  const auto row = printed.find("\n1 ", at);
  ASSERT_NE(row, std::string::npos);
  EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(printed[row + 3]))) << printed.substr(row, 60);
}

TEST_F(RosterCommandsTest, TheManagersItemsWriteTheirFiles) {
  Answer(true);
  Choose("CreateSavedLineupsMenu");
  Choose("EXPORTMANAGERMENU");
  bool manFile = false;
  for (const auto& e : fs::directory_iterator(platform::HostPath(k2019)))
    if (platform::UCase(e.path().extension().string()) == ".MAN") manFile = true;
  EXPECT_TRUE(manFile);
  Choose("RESETSTATS");
  EXPECT_EQ(dialogs.questions.back(), "Set all player and team stats to zero?");
  Choose("EXITROSTER");
  const std::string printed = Roster(kNewYork);
  for (const char* hand : {"vs Left 1", "vs Right 1"}) {
    SCOPED_TRACE(hand);
    const auto at = printed.find(hand);
    ASSERT_NE(at, std::string::npos);
    const auto row = printed.find("\n1 ", at);
    ASSERT_NE(row, std::string::npos);
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(printed[row + 3]))) << printed.substr(row, 60);
  }
}

// The lineup card's commands: the computer's lineups, a cleared card, a
// position given on the list, the card saved as a lineup and loaded back;
// Exit, and a new run shows the saved lineup.
TEST_F(RosterCommandsTest, TheLineupCardsCommandsBuildSaveAndLoadTheLineup) {
  window->ShowLowerTab("Lineup");
  auto named = [&] {
    int n = 0;
    for (int k = 0; k < 9; ++k)
      if (window->LineupList()->item(k)->text().size() > 3) ++n;
    return n;
  };
  EXPECT_EQ(named(), 0) << "a club is shown with its card empty";
  window->findChild<QPushButton*>("CompVsCommand2")->click();
  EXPECT_EQ(named(), 9) << "the computer's lineup against right-handers";
  SaveContent("lineup-card");
  window->findChild<QPushButton*>("CLEARCommand")->click();
  EXPECT_EQ(named(), 0);
  window->findChild<QPushButton*>("CompVsCommand1")->click();
  EXPECT_EQ(named(), 9);
  // The computer's lineups against a hand, a cleared card and a loaded lineup
  // redraw the grid with the roster count line held as it stood.
  for (const char* button : {"CompVsCommand1", "CLEARCommand", "CompVsCommand2"}) {
    window->CountLabel()->setText("held");
    window->findChild<QPushButton*>(button)->click();
    EXPECT_EQ(window->CountLabel()->text().toStdString(), "held") << button;
  }
  // Outside a game Computer Lineup redraws the card alone, and the card's
  // redraw itself lets the pick go.
  window->Pick(1);
  window->findChild<QPushButton*>("ComputerCommand")->click();
  EXPECT_EQ(named(), 9);
  EXPECT_EQ(window->Picked(), 0);
  window->Pick(0);
  // Slot 1 made the catcher: the slot that held C gives it up.
  auto* positions = window->findChild<QListWidget*>("PositionList");
  window->LineupList()->setCurrentRow(0);
  Answer(true);
  emit positions->itemClicked(positions->item(1));
  EXPECT_NE(window->LineupList()->item(0)->text().toStdString().find(" C "), std::string::npos)
      << window->LineupList()->item(0)->text().toStdString();
  int catchers = 0;
  for (int k = 0; k < 9; ++k)
    if (window->LineupList()->item(k)->text().toStdString().find(" C ") != std::string::npos) ++catchers;
  EXPECT_EQ(catchers, 1);
  const std::string leadoff = window->LineupList()->item(0)->text().toStdString();
  // Saved as lineup 1, the card cleared, lineup 1 loaded back.
  auto* save = window->findChild<QComboBox*>("SAVELINEUPList");
  emit save->activated(0);
  window->findChild<QPushButton*>("CLEARCommand")->click();
  auto* load = window->findChild<QComboBox*>("LOADLINEUPList");
  window->CountLabel()->setText("held");
  emit load->activated(0);
  EXPECT_EQ(window->LineupList()->item(0)->text().toStdString(), leadoff);
  EXPECT_EQ(window->CountLabel()->text().toStdString(), "held");
  // "Use  Lineup Now" on the saved lineups' page does the same.
  window->findChild<QPushButton*>("CLEARCommand")->click();
  window->ShowLowerTab("Saved Lineups");
  window->findChild<QComboBox*>("ViewPreSetLineupList")->setCurrentIndex(0);
  window->findChild<QPushButton*>("UseLineupCommand")->click();
  EXPECT_EQ(window->LineupList()->item(0)->text().toStdString(), leadoff);
  Choose("EXITROSTER");
  const std::string printed = Roster(kNewYork);
  // The first batting slot of the saved lineups against left-handers: lineup 1 names its leadoff man.
  const auto at = printed.find("vs Left 1");
  ASSERT_NE(at, std::string::npos);
  const auto row = printed.find("\n1 ", at);
  ASSERT_NE(row, std::string::npos);
  EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(printed[row + 3]))) << printed.substr(row, 60);
}

// A digit typed in the position list chooses the position of that number
// for the slot chosen on the card, as a click on its line does.
TEST_F(RosterCommandsTest, ADigitInThePositionListChoosesThatPosition) {
  window->ShowLowerTab("Lineup");
  auto* positions = window->findChild<QListWidget*>("PositionList");
  ASSERT_NE(positions, nullptr);
  window->findChild<QPushButton*>("CompVsCommand2")->click();
  window->LineupList()->setCurrentRow(0);
  Answer(true);
  QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
  QApplication::sendEvent(positions, &two);
  EXPECT_NE(window->LineupList()->item(0)->text().toStdString().find(" C "), std::string::npos)
      << window->LineupList()->item(0)->text().toStdString();
}

// Outside a game a line of the card dragged onto another exchanges the two
// slots' players and positions; a line pressed and let go where it stands
// changes nothing and leaves nobody picked.
TEST_F(RosterCommandsTest, ALineDraggedOnTheCardExchangesTheTwoSlots) {
  window->ShowLowerTab("Lineup");
  QListWidget* card = window->LineupList();
  ASSERT_GE(card->count(), 9);
  auto line = [&](int k) { return card->item(k)->text().toStdString(); };
  auto mouse = [&](QEvent::Type type, int k) {
    const QPoint at = card->visualItemRect(card->item(k)).center();
    QMouseEvent e(type, QPointF(at), QPointF(card->viewport()->mapToGlobal(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(card->viewport(), &e);
  };
  const std::string first = line(0), third = line(2);
  auto tail = [](const std::string& l) { return l.substr(std::min<std::size_t>(3, l.size())); };
  mouse(QEvent::MouseButtonPress, 0);
  mouse(QEvent::MouseButtonRelease, 0);
  EXPECT_EQ(line(0), first);
  EXPECT_EQ(window->Picked(), 0);
  mouse(QEvent::MouseButtonPress, 0);
  mouse(QEvent::MouseButtonRelease, 2);
  EXPECT_EQ(tail(line(2)), tail(first)) << line(2);
  EXPECT_EQ(tail(line(0)), tail(third)) << line(0);
  EXPECT_EQ(window->Picked(), 0);
}

// On a 1366 x 768 screen the window and its pages fit, scrolling where they
// must; outside a game the player menu's game items are shut.
TEST_F(RosterCommandsTest, TheWindowFitsA1366By768ScreenAndScrollsItsPages) {
  const QSize screen(1366, 768);
  EXPECT_LE(window->minimumSizeHint().width(), screen.width());
  EXPECT_LE(window->minimumSizeHint().height(), screen.height());
  EXPECT_LE(window->frameGeometry().height(), window->screen()->availableGeometry().height() + 40);
  EXPECT_NE(window->findChild<QScrollArea*>("ScrollingPage"), nullptr);
  // The size the window takes on such a screen, for the pictures.
  window->resize(1052, 691);
  for (std::string_view caption : rosters::kRosterTabs) {
    const std::string name(caption);
    window->ShowTab(name);
    std::string file = name;
    for (char& ch : file)
      if (ch == ' ' || ch == '/') ch = '-';
    Save(window.get(), "1366-" + file);
  }
  window->ShowTab("Batters");
  for (std::string_view caption : rosters::kLowerTabs) {
    window->ShowLowerTab(std::string(caption));
    std::string file(caption);
    for (char& ch : file)
      if (ch == ' ') ch = '-';
    SaveContent("pages-" + file);
  }
  for (const char* item : {"PINCHHITMENU", "PITCHMENU", "QUITGAMEMENU"}) EXPECT_FALSE(Do(item)->isEnabled()) << item;
  for (const char* item : {"DELETEPLAYER", "COPYPLAYER", "ModifyTeamMenu", "RosterLimitCt1"})
    EXPECT_TRUE(Do(item)->isEnabled()) << item;
}


// The window and the headless program show one roster for one club and date:
// the same count line and the same players; a catcher who pitched is listed
// with the batters and the pitchers; the depth charts rate their players.
TEST_F(RosterCommandsTest, TheWindowAndTheCommandShowOneRoster) {
  for (int team : {kNewYork, 21}) {
    SCOPED_TRACE(team);
    // Each club opened afresh, as the command's new run reads it.
    ASSERT_NO_FATAL_FAILURE(Open(team));
    window->ShowTab("Batters");
    const std::string printed = Roster(team);
    const auto second = printed.find('\n') + 1;
    const std::string countLine = printed.substr(second, printed.find('\n', second) - second);
    EXPECT_EQ(platform::Trim(window->CountLabel()->text().toStdString()), platform::Trim(countLine));
    int listed = 0;
    for (int r = 0; r < window->Shown().grid.RowCount(); ++r)
      if (printed.find(window->Shown().grid.Cell(r, 2)) != std::string::npos) ++listed;
    EXPECT_EQ(listed, window->Shown().grid.RowCount());
  }
  ASSERT_TRUE(window->ShowTeam(kNewYork));
  // A catcher who pitched an inning stands with the pitchers; with the
  // batters only when his batters' mark says so.
  window->ShowTab("Pitchers");
  const int romine = PlaceOf("Romine");
  ASSERT_NE(romine, 0);
  window->ShowTab("Batters");
  const bool marked = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(romine)].Get(records::player::DisplayWithBatters) != 0;
  EXPECT_EQ(PlaceOf("Romine"), marked ? romine : 0);
  window->ShowLowerTab("Depth");
  const rosters::DisplayGrid& depth = window->Charts().depth;
  ASSERT_FALSE(depth.Cell(1, 1).empty());
  EXPECT_NE(depth.Cell(1, 2), "0") << "the first catcher's range";
  EXPECT_GT(std::stoi(depth.Cell(1, 2)), 0);
}

// The display switches: "Display All Players" and "Photos" are kept in the
// program setup for the next window; the bullpen's and the rotation's check
// boxes narrow the grid to relievers and starters. A league without daily
// lineups says so on the manager tab, and the depth charts' names and titles
// stand whole in their columns.
TEST_F(RosterCommandsTest, TheDisplaySwitchesAndTheManagerTabsNotice) {
  auto* all = window->findChild<QCheckBox*>("DisplayCheck");
  auto* photos = window->findChild<QCheckBox*>("PhotosCheck");
  const bool wasAll = all->isChecked(), hadPhotos = photos->isChecked();
  all->click();
  photos->click();
  Open(kNewYork);
  EXPECT_EQ(window->findChild<QCheckBox*>("DisplayCheck")->isChecked(), !wasAll);
  EXPECT_EQ(window->findChild<QCheckBox*>("PhotosCheck")->isChecked(), !hadPhotos);
  window->ShowTab("Pitchers");
  const int everyone = window->Grid()->rowCount();
  window->ShowLowerTab("Bullpen");
  window->findChild<QCheckBox*>("DisplayOnlyReliefPitchersCheck")->click();
  const int relievers = window->Grid()->rowCount();
  EXPECT_LT(relievers, everyone);
  EXPECT_EQ(PlaceOf("Paxton"), 0) << "a starter who never relieved";
  window->ShowLowerTab("Rotation");
  window->findChild<QCheckBox*>("DisplayOnlyStartersCheck0")->click();
  EXPECT_NE(PlaceOf("Paxton"), 0);
  EXPECT_EQ(PlaceOf("Britton"), 0) << "a reliever who never started";
  window->ShowTab("Manager");
  EXPECT_TRUE(window->findChild<QLabel*>("LeagueDoesNotUseDailyLineupsLabel")->isVisible());
  Save(window.get(), "manager-no-daily-lineups");
  window->ShowTab("Batters");
  window->ShowLowerTab("Depth");
  for (auto* grid : window->findChildren<QTableWidget*>()) {
    if (!grid->isVisible() || grid == window->Grid()) continue;
    const QFontMetrics metrics(grid->font());
    for (int c = 0; c < grid->columnCount(); ++c) {
      const QTableWidgetItem* title = grid->horizontalHeaderItem(c);
      if (title) { EXPECT_GE(grid->columnWidth(c) + 8, metrics.horizontalAdvance(title->text())) << title->text().toStdString(); }
      for (int r = 0; r < grid->rowCount(); ++r)
        if (const QTableWidgetItem* item = grid->item(r, c)) {
          EXPECT_GE(grid->columnWidth(c), metrics.horizontalAdvance(item->text())) << item->text().toStdString();
        }
    }
  }
}

// During a game the window is one side's substitution board, on a 1927 AL
// game set up by the engine's one set-up path.
class RosterInGameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    ASSERT_TRUE(game.Installed());
    ASSERT_TRUE(game.Start(1, 2));
    for (int side = 1; side <= 2; ++side) engine::TheGame().ManagerKind[static_cast<std::size_t>(side)] = league::ManagerKind::Human;
  }
  void TearDown() override { window.reset(); }

  // The window opened for `side`, as the game screen opens it.
  void OpenFor(int side) {
    const int team = rosters::OpenSideRoster(side);
    window = std::make_unique<RosterWindow>();
    window->show();
    QApplication::processEvents();
    ASSERT_TRUE(window->ShowTeam(team));
  }
  static void Save(QWidget* w, const std::string& name) {
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QString(HALVAR_TEST_OUTPUT "/roster-%1.png").arg(QString::fromStdString(name))));
  }
  bool Enabled(const char* name) const { return window->Command(name)->isEnabled(); }
  bool ButtonEnabled(const char* name) const { return window->findChild<QPushButton*>(name)->isEnabled(); }
  // A player of `side` in no batting slot, a pitcher or not, as the grid lists him.
  int BenchPlayer(int side, bool pitcher) {
    const auto& g = engine::TheGame();
    window->ShowTab(pitcher ? "Pitchers" : "Batters");
    for (int r = 0; r < window->Shown().grid.RowCount(); ++r) {
      const int p = std::stoi(window->Shown().grid.Cell(r, 0));
      bool in = false;
      for (int k = 1; k <= 10; ++k) in = in || g.BattingOrder[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)] == p;
      const bool pitches = league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)]
                               .Pitching(1).Get(records::pitching_line::Games) > 0;
      if (!in && pitches == pitcher) {
        emit window->Grid()->cellPressed(r, 2);
        return p;
      }
    }
    return 0;
  }
  bool SaidOnTheLines(const std::string& text) const {
    const auto& g = engine::TheGame();
    for (int k = 1; k <= g.PlayLineCount; ++k)
      if (g.PlayLines[static_cast<std::size_t>(k)].Text.find(text) != std::string::npos) return true;
    return false;
  }

  halvar::testing::SeasonGame game;
  std::unique_ptr<RosterWindow> window;
};

// "Computer Generate Saved Lineups" during a game builds the side's saved
// lineups; the game in play keeps its state, its sides and the card.
TEST_F(RosterInGameTest, GeneratedSavedLineupsLeaveTheGameInPlay) {
  for (auto& player : league::TeamLoader().GamePlayers[2])
    for (std::size_t k = 1; k <= 10; ++k) player.Set(pr::SavedLineupOrder, k, std::uint8_t{0});
  OpenFor(2);
  const auto card = engine::TheGame().BattingOrder[2];
  game.Dialogs().useDefault = false;
  game.Dialogs().answer = true;
  window->Command("CreateSavedLineupsMenu")->trigger();
  EXPECT_TRUE(league::Game().GameInProgress);
  EXPECT_EQ(engine::TheGame().ManagerKind[2], league::ManagerKind::Human);
  EXPECT_EQ(engine::TheGame().BattingOrder[2], card);
  auto* chooser = window->findChild<QComboBox*>("ViewPreSetLineupList");
  EXPECT_FALSE(chooser->itemText(0).endsWith("(0)")) << chooser->itemText(0).toStdString();
}

// The opposing lineup's panel opens when the pointer comes over the
// opposing pitcher's label, closes with its X and with a move over the
// page's own surface, and opens again.
TEST_F(RosterInGameTest, PointingAtTheOpposingPitcherOpensTheOpposingLineup) {
  OpenFor(1);
  window->ShowLowerTab("Lineup");
  QApplication::processEvents();
  auto* frame = window->findChild<QFrame*>("OpponentLineupFrame");
  auto* pitcher = window->findChild<QLabel*>("OppPitcherLabel");
  auto* close = window->findChild<QLabel*>("OpponentLineupX");
  ASSERT_TRUE(frame && pitcher && close);
  EXPECT_FALSE(frame->isVisible());
  auto enter = [&] {
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(pitcher, &e);
  };
  enter();
  ASSERT_TRUE(frame->isVisible());
  EXPECT_EQ(window->OpponentLineup()->count(), 9);
  EXPECT_NE(window->findChild<QLabel*>("OpponentLineupLabel")->text().toStdString().find(" Lineup"), std::string::npos);
  const QPoint mid = close->rect().center();
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(mid), QPointF(close->mapToGlobal(mid)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(close, &release);
  EXPECT_FALSE(frame->isVisible()) << "its X closes it";
  enter();
  ASSERT_TRUE(frame->isVisible());
  QWidget* page = frame->parentWidget();
  const QPoint bare(1, 1);
  ASSERT_EQ(page->childAt(bare), nullptr);
  QMouseEvent move(QEvent::MouseMove, QPointF(bare), QPointF(page->mapToGlobal(bare)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(page, &move);
  EXPECT_FALSE(frame->isVisible()) << "a move over the page closes it";
  // It opens touching the label's foot, centred on the lineup tab strip: a
  // strip of bare page between the two would close it on the pointer's way down.
  enter();
  ASSERT_TRUE(frame->isVisible());
  const QRect label(pitcher->mapTo(page, QPoint(0, 0)), pitcher->size());
  EXPECT_EQ(frame->geometry().top(), label.bottom() + 1);
  auto* strip = window->findChild<QTabWidget*>("SSTab2");
  ASSERT_NE(strip, nullptr);
  EXPECT_NEAR(frame->mapTo(strip, QPoint(0, 0)).x(), (strip->width() - frame->width()) / 2, 1);
}

// The opponent's panel: a double click on one of its batters opens his card.
TEST_F(RosterInGameTest, ADoubleClickOnAnOpposingBatterOpensHisCard) {
  OpenFor(1);
  window->ShowLowerTab("Lineup");
  auto* opponents = window->findChild<QListWidget*>("OpponentLineupList");
  ASSERT_NE(opponents, nullptr);
  ASSERT_EQ(opponents->count(), 9);
  const int batter = engine::TheGame().BattingOrder[2][1];
  ASSERT_GT(batter, 0);
  const std::string last = platform::Trim(league::TeamLoader().GamePlayers[2][static_cast<std::size_t>(batter)].Get(pr::LastName));
  std::string title;
  EXPECT_TRUE(OnModal<card::PlayerCardWindow>([&](card::PlayerCardWindow& w) {
    title = w.windowTitle().toStdString();
    w.close();
  }, [&] { emit opponents->itemDoubleClicked(opponents->item(0)); }));
  EXPECT_NE(title.find(last), std::string::npos) << title;
}

// A click on the opposing pitcher's label opens his card on its pitching
// page, even for a position player put on the mound.
TEST_F(RosterInGameTest, TheOpposingPitchersCardOpensOnItsPitchingPage) {
  auto& g = engine::TheGame();
  const int fielder = g.BattingOrder[2][1];
  ASSERT_GT(fielder, 0);
  ASSERT_EQ(league::TeamLoader().GamePlayers[2][static_cast<std::size_t>(fielder)].Pitching(1).Get(records::pitching_line::Games), 0);
  g.FieldersByPosition[2][1] = fielder;
  OpenFor(1);
  auto* pitcher = window->findChild<QLabel*>("OppPitcherLabel");
  ASSERT_NE(pitcher, nullptr);
  std::optional<rosters::card::CardTab> opened;
  EXPECT_TRUE(OnModal<card::PlayerCardWindow>([&](card::PlayerCardWindow& w) {
    opened = w.CurrentTab();
    w.close();
  }, [&] {
    const QPoint mid = pitcher->rect().center();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(mid), QPointF(pitcher->mapToGlobal(mid)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pitcher, &release);
  }));
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(*opened, rosters::card::CardTab::Pitching);
}

// View Opponent shows the other side with the date's captions rewritten;
// the date label names the other side's game and keeps its colours.
TEST_F(RosterInGameTest, ViewOpponentShowsTheOtherSideUnderTheDatesCaptions) {
  // The game on a date the two clubs meet, so the date label names it in the opponent's colours.
  const auto& schedule = league::League().schedule;
  int month = 0, day = 0;
  for (int n = 1; n <= schedule.GamesInTable() && month == 0; ++n) {
    const auto& game = schedule.ScheduleTable[static_cast<std::size_t>(n)];
    if (game.Get(records::schedule_game::VisitorTeam) == 1 && game.Get(records::schedule_game::HomeTeam) == 2) {
      month = game.Get(records::schedule_game::Month);
      day = game.Get(records::schedule_game::Day);
    }
  }
  ASSERT_GT(month, 0);
  ASSERT_TRUE(this->game.Start(1, 2, month, day));
  for (int side = 1; side <= 2; ++side) engine::TheGame().ManagerKind[static_cast<std::size_t>(side)] = league::ManagerKind::Human;
  OpenFor(1);
  const int home = league::Game().SideTeamNumber[2];
  auto* date = window->findChild<QLabel*>("TodaysDateLabel");
  const QColor text = date->palette().color(QPalette::WindowText), back = date->palette().color(QPalette::Window);
  const QString visitorsDate = date->text();
  window->findChild<QPushButton*>("OPPONENTCommand")->click();
  EXPECT_EQ(window->Team(), home);
  EXPECT_NE(date->text(), visitorsDate) << "the home side's game: \" vs \" its visitor";
  EXPECT_EQ(date->palette().color(QPalette::WindowText), text);
  EXPECT_EQ(date->palette().color(QPalette::Window), back);
  const QString load = window->findChild<QPushButton*>("LoadDateCommand")->text();
  const QString frame = window->findChild<QGroupBox*>("DailyLineupsFrame")->title();
  EXPECT_TRUE(load.startsWith("Load Lineup For ")) << load.toStdString();
  EXPECT_EQ(load, "Load Lineup For " + frame);
  EXPECT_EQ(window->findChild<QPushButton*>("SaveDateCommand")->text(), "Save Lineup For " + frame);
}

// Switching to the other side shuts Cancel Changes, which undoes only the
// side the game screen opened the window for, and lists the saved lineups
// by name alone.
TEST_F(RosterInGameTest, ViewOpponentShutsCancelChangesAndListsTheSavedLineupsByName) {
  auto& g = engine::TheGame();
  g.GameUnderway = true;
  g.Outs = 1;
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
  OpenFor(1);
  auto* cancel = window->findChild<QPushButton*>("CancelChangesCommand");
  auto* load = window->findChild<QComboBox*>("LOADLINEUPList");
  auto* save = window->findChild<QComboBox*>("SAVELINEUPList");
  auto* next = window->findChild<QComboBox*>("NextVsLeftList");
  ASSERT_TRUE(cancel && load && save && next);
  ASSERT_TRUE(cancel->isEnabled());
  ASSERT_EQ(load->count(), 10);
  EXPECT_TRUE(load->itemText(0).endsWith(")")) << "opened: the marker and the count";
  window->findChild<QPushButton*>("OPPONENTCommand")->click();
  ASSERT_EQ(window->Team(), league::Game().SideTeamNumber[2]);
  EXPECT_FALSE(cancel->isEnabled());
  ASSERT_EQ(load->count(), 10);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(load->itemText(k), save->itemText(k));
  for (int k = 0; k < next->count(); ++k) EXPECT_FALSE(next->itemText(k).contains('(')) << next->itemText(k).toStdString();
}

// In a game the lineup card's three position lists, the daily and saved
// lineups' too, hold the positions the side plays (nine without the
// designated hitter), one nobody holds marked "?".
TEST_F(RosterInGameTest, ThePositionListsFollowTheSidesGame) {
  auto& g = engine::TheGame();
  g.FieldersByPosition[1][7] = 0;
  OpenFor(1);
  const int shown = g.SideUsesDH[1] ? 10 : 9;
  for (const char* name : {"PositionList", "DailyPositionList", "PreSetPositionList"}) {
    SCOPED_TRACE(name);
    auto* list = window->findChild<QListWidget*>(name);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), shown);
    EXPECT_EQ(list->item(0)->text(), g.FieldersByPosition[1][1] == 0 ? "P?" : "P");
    EXPECT_EQ(list->item(6)->text(), "LF?");
  }
}

// In a game the daily lineups page says so and disables its game list, its
// slots and the saved lineup to assign; the position list stays as it was.
TEST_F(RosterInGameTest, TheDailyLineupsPageWaitsForTheGamesEnd) {
  OpenFor(1);
  window->ShowLowerTab("Daily Lineups");
  EXPECT_EQ(window->findChild<QLabel*>("DailyLineupLabel")->text().toStdString(), "Not Available During Game");
  for (const char* name : {"DailyLineupGameList", "DailyLineupList", "LoadLineupForDateList"}) {
    auto* list = window->findChild<QWidget*>(name);
    ASSERT_NE(list, nullptr) << name;
    EXPECT_FALSE(list->isEnabled()) << name;
  }
  EXPECT_TRUE(window->findChild<QListWidget*>("DailyPositionList")->isEnabled());
  EXPECT_GT(window->DailyGameList()->count(), 0) << "the list is filled all the same";
}

// The commands each phase of the game offers the window's side.
TEST_F(RosterInGameTest, EachPhaseOffersItsCommands) {
  auto& g = engine::TheGame();
  struct Case {
    const char* name;
    int side;
    std::function<void()> set;
    bool quick, limits, pinch, pitch, cancel, computer;
  };
  const Case cases[] = {
      {"before the first pitch", 1, [&] { g.GameUnderway = false; }, true, true, false, false, false, true},
      {"after the first out, still before play", 1, [&] { g.GameUnderway = false; g.Outs = 1; }, false, false, false, false,
       false, true},
      {"under way, at bat", 1, [&] { g.GameUnderway = true; g.Outs = 1; }, false, false, true, false, true, false},
      {"under way, in the field", 2, [&] { g.GameUnderway = true; g.Outs = 1; }, false, false, false, true, true, false},
      {"under way, the computer's side", 2,
       [&] {
         g.GameUnderway = true;
         g.Outs = 1;
         g.ManagerKind[2] = league::ManagerKind::Computer;
       },
       false, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.Outs = 0;
    g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
    c.set();
    OpenFor(c.side);
    EXPECT_EQ(Enabled("QUICKMANAGEMENT"), c.quick);
    EXPECT_EQ(Enabled("RosterLimitCt1"), c.limits);
    EXPECT_EQ(Enabled("PINCHHITMENU"), c.pinch);
    EXPECT_EQ(Enabled("PITCHMENU"), c.pitch);
    EXPECT_EQ(ButtonEnabled("CancelChangesCommand"), c.cancel);
    EXPECT_EQ(ButtonEnabled("ComputerCommand"), c.computer);
    EXPECT_TRUE(Enabled("QUITGAMEMENU"));
    EXPECT_FALSE(Enabled("DELETEPLAYER"));
    EXPECT_FALSE(window->findChild<QComboBox*>("TeamList")->isVisible());
  }
}

// During a game the manager settings open on the window's own side, the home
// club's too: "Manager Preferences" writes the club's manager records, the
// window stores what is chosen, and both are read back; the visitor's loaded
// players are never loaded over. The two buttons open it alone, and in a
// head-to-head game not begun with a batting place empty neither opens it.
TEST_F(RosterInGameTest, TheManagerSettingsOpenOnTheSidesOwnClub) {
  auto& g = engine::TheGame();
  g.GameUnderway = true;
  g.Outs = 1;
  game.Dialogs().useDefault = false;
  game.Dialogs().answer = true;
  OpenFor(2);
  const int visitor = league::Game().SideTeamNumber[1], home = league::Game().SideTeamNumber[2];
  ASSERT_NE(visitor, home);
  const auto visitorPlayers = league::TeamLoader().GamePlayers[1];
  auto& m = league::League().teams.ManagerTable[static_cast<std::size_t>(home)];
  const int before = m.Get(records::manager::OffenseSettings, 2);
  const int chosen = before == 5 ? 1 : 5;
  QString title;
  bool charted = false;
  EXPECT_TRUE(OnModal<transactions::ManagerWindow>(
      [&](transactions::ManagerWindow& w) {
        title = w.windowTitle();
        for (int p = 1; p <= 100; ++p)
          for (std::size_t i = 2; i <= 10; ++i)
            league::TeamLoader().GamePlayers[2][static_cast<std::size_t>(p)].Set(pr::PositionDepth(i, 1), std::uint8_t{0});
        w.findChild<QPushButton*>("ResetDepthAndLineupsCommand")->click();
        for (int p = 1; p <= 100; ++p)
          charted = charted || league::TeamLoader().GamePlayers[2][static_cast<std::size_t>(p)].Get(pr::PositionDepth(8, 1)) > 0;
        w.Offense(2)->setCurrentIndex(chosen);
        emit w.Offense(2)->activated(chosen);
        Save(&w, "in-game-manager-settings");
        w.Ok();
      },
      [&] { window->Command("MANAGERMENU")->trigger(); }));
  EXPECT_EQ(title.toStdString(), league::ClubFaceOf(home).city + " Manager Preferences");
  EXPECT_TRUE(charted) << "the home side's chart rebuilt in its slot";
  EXPECT_TRUE(game.Dialogs().Mentions("Saved lineups cannot be generated while a game is in progress."));
  EXPECT_EQ(m.Get(records::manager::OffenseSettings, 2), chosen);
  const auto stored = halvar::testing::FixtureLeague::ReadRecord<records::ManagerRecord>(
      records::manager::kFileName, records::manager::ManagerRecordNumber(home));
  EXPECT_EQ(stored.Get(records::manager::OffenseSettings, 2), chosen) << "written and read back";
  EXPECT_EQ(league::Game().SideTeamNumber[1], visitor);
  bool kept = true;
  for (std::size_t p = 0; p < visitorPlayers.size(); ++p)
    kept = kept && visitorPlayers[p].bytes == league::TeamLoader().GamePlayers[1][p].bytes;
  EXPECT_TRUE(kept) << "the visitor's players untouched";
  EXPECT_TRUE(league::Game().GameInProgress);

  for (const char* button : {"ManagerCommand", "ViewAllManagerSettingsCommand"}) {
    SCOPED_TRACE(button);
    EXPECT_TRUE(OnModal<transactions::ManagerWindow>([](transactions::ManagerWindow& w) { w.reject(); },
                                                     [&] { window->findChild<QPushButton*>(button)->click(); }));
  }
  g.GameUnderway = false;
  g.Outs = 0;
  g.LocalSide = 2;
  g.BattingOrder[2][4] = 0;
  for (const char* button : {"ManagerCommand", "ViewAllManagerSettingsCommand"}) {
    SCOPED_TRACE(button);
    EXPECT_FALSE(OnModal<transactions::ManagerWindow>([](transactions::ManagerWindow& w) { w.reject(); },
                                                      [&] { window->findChild<QPushButton*>(button)->click(); }));
  }
  g.LocalSide = 0;
}

// Under way, two places of the nine without a fielding position show the
// "Possible Double Switch" cue; one does not.
TEST_F(RosterInGameTest, TwoPlacesWithoutAPositionShowTheDoubleSwitchCue) {
  auto& g = engine::TheGame();
  g.GameUnderway = true;
  g.Outs = 1;
  g.SlotPositions[2][3] = 11;
  OpenFor(2);
  window->ShowLowerTab("Lineup");
  EXPECT_FALSE(window->findChild<QWidget*>("DoubleSwitchPicture")->isVisible());
  g.SlotPositions[2][5] = 12;
  window->Redraw();
  EXPECT_TRUE(window->findChild<QWidget*>("DoubleSwitchPicture")->isVisible());
  Save(window.get(), "in-game-double-switch");
  window->findChild<QPushButton*>("HideDoubleSwicthCommand")->click();
  EXPECT_FALSE(window->findChild<QWidget*>("DoubleSwitchPicture")->isVisible());
}

// Pinch Hit and Pitch from the player menu, and a defensive change on the
// position list, each told on the play-by-play lines.
TEST_F(RosterInGameTest, ThePlayerMenuSendsAPinchHitterAndAPitcherAndThePositionListMovesAFielder) {
  auto& g = engine::TheGame();
  g.GameUnderway = true;
  game.Dialogs().useDefault = false;
  game.Dialogs().answer = true;
  // The visitors at bat: a bench player bats for the leadoff man.
  OpenFor(1);
  const int hitter = BenchPlayer(1, false);
  ASSERT_GT(hitter, 0);
  window->Command("PINCHHITMENU")->trigger();
  const int slot = g.BattingSlot[1];
  EXPECT_EQ(g.BattingOrder[1][static_cast<std::size_t>(slot)], hitter);
  EXPECT_EQ(g.SlotPositions[1][static_cast<std::size_t>(slot)], 11);
  EXPECT_TRUE(SaidOnTheLines(" is now batting for ")) << game.Dialogs().messages.size();
  window->ExitRoster();

  // The home side in the field: its starter has faced nobody, then one batter.
  OpenFor(2);
  const int starter = g.FieldersByPosition[2][1];
  const int reliever = BenchPlayer(2, true);
  ASSERT_GT(reliever, 0);
  game.Dialogs().messages.clear();
  window->Command("PITCHMENU")->trigger();
  ASSERT_FALSE(game.Dialogs().messages.empty());
  EXPECT_NE(game.Dialogs().messages.back().find(" must face at least one batter!"), std::string::npos);
  league::TeamLoader().GamePlayers[2][static_cast<std::size_t>(starter)].Pitching(3).Set(records::pitching_line::BattersFaced, std::uint8_t{1});
  BenchPlayer(2, true);
  // The pitcher bats (no designated hitter in 1927): the double-switch box asks
  // for the new man's place, and his own place is a plain change.
  int pitcherSlot = 0;
  for (int k = 1; k <= 9; ++k)
    if (g.SlotPositions[2][static_cast<std::size_t>(k)] == 1) pitcherSlot = k;
  ASSERT_GT(pitcherSlot, 0);
  EXPECT_TRUE(OnModal<DoubleSwitchDialog>(
      [&](DoubleSwitchDialog& box) {
        Save(&box, "in-game-double-switch-box");
        const auto buttons = box.findChildren<QPushButton*>();
        ASSERT_GE(static_cast<int>(buttons.size()), pitcherSlot);
        buttons[pitcherSlot - 1]->click();
        if (box.isVisible()) box.reject();
      },
      [&] { window->Command("PITCHMENU")->trigger(); }));
  EXPECT_EQ(g.FieldersByPosition[2][1], reliever);
  EXPECT_TRUE(SaidOnTheLines(" is now pitching for "));
  // The left fielder to right field: the slot that held RF gives it up.
  int leftField = 0;
  for (int k = 1; k <= 9; ++k)
    if (g.SlotPositions[2][static_cast<std::size_t>(k)] == 7) leftField = k;
  ASSERT_GT(leftField, 0);
  window->ShowLowerTab("Lineup");
  window->LineupList()->setCurrentRow(leftField - 1);
  auto* positions = window->findChild<QListWidget*>("PositionList");
  emit positions->itemClicked(positions->item(8));
  EXPECT_EQ(g.SlotPositions[2][static_cast<std::size_t>(leftField)], 9);
  EXPECT_TRUE(SaidOnTheLines(" is now playing RF for "));
  Save(window.get(), "in-game-changes");
}

// A player who stands in the lineup is refused for Pinch Hit and for Pitch
// with the stop icon.
TEST_F(RosterInGameTest, APlayerInTheLineupIsRefusedWithTheStopIcon) {
  auto& g = engine::TheGame();
  g.GameUnderway = true;
  for (const auto& [side, item] : {std::pair{1, "PINCHHITMENU"}, std::pair{2, "PITCHMENU"}}) {
    SCOPED_TRACE(item);
    OpenFor(side);
    window->ShowTab("Batters");
    const int inLineup = g.BattingOrder[static_cast<std::size_t>(side)][3];
    int row = -1;
    for (int r = 0; r < window->Shown().grid.RowCount(); ++r)
      if (std::stoi(window->Shown().grid.Cell(r, 0)) == inLineup) row = r;
    ASSERT_GE(row, 0);
    emit window->Grid()->cellPressed(row, 2);
    game.Dialogs().errors.clear();
    window->Command(item)->trigger();
    ASSERT_EQ(game.Dialogs().errors.size(), 1u);
    EXPECT_NE(game.Dialogs().errors[0].find(" is already in the lineup!"), std::string::npos) << game.Dialogs().errors[0];
    EXPECT_EQ(game.Dialogs().titles.back(), "Already in the lineup!");
  }
}

// A change the computer's side makes, told to the person facing it: the
// defensive change in a box titled with its own line; a pitcher back on the
// mound on the play-by-play, and in the box as the side's pitcher.
TEST_F(RosterInGameTest, AComputerSidesChangesAreToldToThePersonInBoxes) {
  auto& g = engine::TheGame();
  g.GameUnderway = true;
  g.Inning = 2;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.ManagerKind[2] = league::ManagerKind::Computer;
  g.HumanSubsOnly = 1;  // the person makes the computer side's changes
  game.Dialogs().useDefault = false;
  game.Dialogs().answer = true;
  OpenFor(2);
  window->ShowLowerTab("Lineup");
  auto* positions = window->findChild<QListWidget*>("PositionList");
  const std::string city = league::ClubFaceOf(league::Game().SideTeamNumber[2]).city;
  auto slotAt = [&](int position) {
    for (int k = 1; k <= 9; ++k)
      if (g.SlotPositions[2][static_cast<std::size_t>(k)] == position) return k;
    return 0;
  };
  const int leftField = slotAt(7);
  ASSERT_GT(leftField, 0);
  game.Dialogs().messages.clear();
  game.Dialogs().titles.clear();
  window->LineupList()->setCurrentRow(leftField - 1);
  emit positions->itemClicked(positions->item(8));
  ASSERT_EQ(game.Dialogs().messages.size(), 1u);
  const std::string moved = game.Dialogs().messages[0];
  EXPECT_NE(moved.find(" is now playing RF for " + city), std::string::npos) << moved;
  EXPECT_EQ(game.Dialogs().titles[0], moved) << "the line itself is its box's title";
  EXPECT_TRUE(game.Dialogs().errors.empty()) << "an information box";

  // The first baseman, who pitched earlier in this game, back on the mound.
  const int first = slotAt(3);
  ASSERT_GT(first, 0);
  const int returning = g.BattingOrder[2][static_cast<std::size_t>(first)];
  league::TeamLoader().GamePlayers[2][static_cast<std::size_t>(returning)].Pitching(3).Set(records::pitching_line::Games, std::uint8_t{1});
  league::TeamLoader().GamePlayers[2][static_cast<std::size_t>(g.FieldersByPosition[2][1])].Pitching(3).Set(
      records::pitching_line::BattersFaced, std::uint8_t{5});
  game.Dialogs().messages.clear();
  game.Dialogs().titles.clear();
  window->LineupList()->setCurrentRow(first - 1);
  emit positions->itemClicked(positions->item(0));
  ASSERT_EQ(g.FieldersByPosition[2][1], returning);
  EXPECT_TRUE(SaidOnTheLines(" is back on the mound"));
  ASSERT_FALSE(game.Dialogs().messages.empty());
  EXPECT_NE(game.Dialogs().messages.back().find(" is now pitching for " + city), std::string::npos) << game.Dialogs().messages.back();
  EXPECT_EQ(game.Dialogs().titles.back(), "Pitching Change!");
  Save(window.get(), "in-game-computer-side-changes");
  g.HumanSubsOnly = 0;
}

// A 2019 game with the designated hitter: the home side's DH sent to left
// field asks whose spot the pitcher takes, refuses the DH's own, warns that
// the side loses its DH, and on Yes the pitcher bats in the spot chosen.
TEST(RosterDesignatedHitterTest, TheDHToTheFieldAsksForThePitchersSpot) {
  EnsureTestApplication();
  halvar::testing::SeasonGame game("2019", "AL");
  ASSERT_TRUE(game.Installed());
  ASSERT_TRUE(game.Start(1, 2));
  engine::PrepareComputerLineups();
  auto& g = engine::TheGame();
  for (int side = 1; side <= 2; ++side) g.ManagerKind[static_cast<std::size_t>(side)] = league::ManagerKind::Human;
  g.GameUnderway = true;
  ASSERT_TRUE(g.SideUsesDH[2]);
  const auto at = [&g](int slot) -> int& { return g.SlotPositions[2][static_cast<std::size_t>(slot)]; };
  int dh = 0, leftField = 0;
  for (int k = 1; k <= 9; ++k) {
    if (at(k) == 10) dh = k;
    if (at(k) == 7) leftField = k;
  }
  ASSERT_GT(dh, 0);
  ASSERT_GT(leftField, 0);
  const int pitcher = g.FieldersByPosition[2][1];
  const int replaced = g.BattingOrder[2][static_cast<std::size_t>(leftField)];
  const int team = rosters::OpenSideRoster(2);
  RosterWindow window;
  window.show();
  QApplication::processEvents();
  ASSERT_TRUE(window.ShowTeam(team));
  window.ShowLowerTab("Lineup");
  window.LineupList()->setCurrentRow(dh - 1);
  auto* positions = window.findChild<QListWidget*>("PositionList");
  ASSERT_NE(positions, nullptr);
  auto& dialogs = game.Dialogs();
  dialogs.useDefault = false;
  dialogs.answer = false;
  const bool asked = OnModal<QDialog>(
      [&](QDialog& spot) {
        EXPECT_EQ(spot.windowTitle(), "Choose Player To Be Removed From Lineup");
        auto* label = spot.findChild<QLabel*>("Label1");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "Double-click player to be removed and replaced with the pitcher.");
        auto* list = spot.findChild<QListWidget*>("SpotList");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 9);
        // The slot, its player's last name as stored, his position: one column.
        const std::string row = list->item(dh - 1)->text().toStdString();
        EXPECT_EQ(row.substr(0, 3), " " + std::to_string(dh) + " ");
        EXPECT_EQ(row.substr(18), "DH") << row;
        EXPECT_TRUE(spot.grab().save(QString(HALVAR_TEST_OUTPUT "/roster-new-pitcher-spot.png")));
        // The DH's own spot is refused; No to the warning keeps the window up.
        emit list->itemDoubleClicked(list->item(dh - 1));
        EXPECT_TRUE(dialogs.Mentions("You must select a different location!"));
        emit list->itemDoubleClicked(list->item(leftField - 1));
        ASSERT_FALSE(dialogs.irreversibleQuestions.empty());
        EXPECT_EQ(dialogs.irreversibleQuestions.back(), "If the DH plays the field you will lose your DH, make this change?");
        EXPECT_TRUE(spot.isVisible());
        dialogs.answer = true;
        emit list->itemDoubleClicked(list->item(leftField - 1));
      },
      [&] { emit positions->itemClicked(positions->item(6)); });
  ASSERT_TRUE(asked);
  EXPECT_EQ(at(dh), 7);
  EXPECT_EQ(at(leftField), 1);
  EXPECT_EQ(g.BattingOrder[2][static_cast<std::size_t>(leftField)], pitcher);
  EXPECT_NE(g.BattingOrder[2][static_cast<std::size_t>(leftField)], replaced);
  EXPECT_FALSE(g.SideUsesDH[2]);
}

// Quit Game abandons the game in progress after its question.
TEST_F(RosterInGameTest, QuitGameAbandonsTheGame) {
  OpenFor(1);
  game.Dialogs().useDefault = false;
  game.Dialogs().answer = false;
  window->Command("QUITGAMEMENU")->trigger();
  EXPECT_TRUE(league::Game().GameInProgress) << "answered No";
  game.Dialogs().answer = true;
  window->Command("QUITGAMEMENU")->trigger();
  EXPECT_FALSE(league::Game().GameInProgress);
  EXPECT_TRUE(rosters::RosterForm().GameQuitFromRoster);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace halvar::ui::roster
