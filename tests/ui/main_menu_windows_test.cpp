// The main window's menu items as a person triggers them on a seeded 1927
// season with two days played: the clubs against each other (the game logs,
// the head-to-head chart, the league's games), the default ratings and
// managers of every club, the web site's eight reports, the report window's
// header, and the choices the program keeps in its setup and rules files.
// Results are read back from the league's files.
#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QDate>
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QGroupBox>
#include <QPalette>
#include <QPointer>
#include <QMenu>
#include <QMessageBox>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QUrl>
#include <QTableWidget>
#include <QTableView>
#include <QTimer>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/club_face.h"
#include "league/files/daily_status_state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/program_files.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/loader/finish_roster_services.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/teams.h"
#include "offscreen_app.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/basic.h"
#include "records/game_score_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/park_record.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "reports/box_view.h"
#include "reports/dispatcher.h"
#include "reports/leaders/quick_report.h"
#include "reports/report_state.h"
#include "reports/web_site.h"
#include "season/box/report_text.h"
#include "support/seeded_season_run.h"
#include "support/test_dialogs.h"
#include "rosters/default_manager_dialog.h"
#include "ui/leaders/league_reports_window.h"
#include "ui/leaders/leaders_by_date_window.h"
#include "ui/leaders/team_reports_window.h"
#include "ui/editors/free_agent_deletion_window.h"
#include "ui/editors/picture_cleaning_window.h"
#include "ui/editors/player_tool_windows.h"
#include "ui/editors/tool_windows.h"
#include "ui/main/main_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/report/csv_window.h"
#include "ui/report/recap_reports_window.h"
#include "ui/report/report_window.h"
#include "ui/report/versus_windows.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/schedule/schedule_window.h"
#include "ui/transactions/default_manager_window.h"
#include "ui/transactions/default_ratings_window.h"

namespace halvar::ui {
namespace {

namespace fs = std::filesystem;

class MainMenuWindowsTest : public testing::SeededSeasonRun<2> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    testing::SeededSeasonRun<2>::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Reports in the report window, as the saved setup the activations reload says.
    league::SetSetupChoice(records::game_setup::ReportStyle, 0);
    league::SetSetupChoice(records::game_setup::BoxReportStyle, 0);
    league::SetSetupChoice(records::game_setup::BoxStyle, 0);
    ASSERT_TRUE(league::SaveGameSetup());
    window_ = std::make_unique<MainWindow>();
    // Over the window's own: messages and questions kept, none shown.
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    window_->show();
  }
  void TearDown() override {
    dialogsBound_.reset();
    window_.reset();
  }

  testing::TestDialogs& Dialogs() { return dialogs_; }
  fs::path LeagueHost() const { return platform::HostPath(league::League().folders.LeagueFolder); }
  QAction* Command(const char* path) const {
    QAction* a = window_->Command(path);
    EXPECT_NE(a, nullptr) << path;
    return a;
  }

  // The text of the report window the command shows (empty when none came up).
  QString ReportShownBy(const std::function<void()>& command, QString* title = nullptr) {
    QString shown;
    OnModal<ReportWindow>(
        [&](ReportWindow& w) {
          shown = w.ShownText();
          if (title) *title = w.windowTitle();
          w.accept();
        },
        command);
    return shown;
  }

  std::unique_ptr<MainWindow> window_;
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;
};

QPushButton* ButtonCaptioned(QWidget& w, const QString& caption) {
  for (auto* b : w.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  ADD_FAILURE() << "no button " << caption.toStdString();
  static QPushButton none;
  return &none;
}

// Two clubs that met in the days played, from the scores file.
std::pair<int, int> ClubsThatMet() {
  league::LoadScores();
  const auto& s = league::League().schedule;
  if (s.ScoresCount < 1) return {0, 0};
  return {s.ScoresTable[1].Get(records::game_score::VisitorTeam), s.ScoresTable[1].Get(records::game_score::HomeTeam)};
}

TEST_F(MainMenuWindowsTest, TeamVersusTeamGameLogsListTheClubsGamesAndOpenTheirBoxes) {
  const auto [visitor, home] = ClubsThatMet();
  ASSERT_GT(visitor, 0);
  bool checked = false;
  OnModal<TeamVersusTeamWindow>(
      [&](TeamVersusTeamWindow& w) {
        checked = true;
        EXPECT_EQ(w.MustIncludeList()->itemText(0), QString(99, '-'));
        EXPECT_EQ(w.Grid()->rowCount(), 0) << "the grids start at their headers";
        // One club is refused.
        w.SelectClubs({visitor});
        w.Refresh();
        EXPECT_TRUE(Dialogs().Mentions("You must select 2 or more teams!"));
        w.SelectClubs({visitor, home});
        w.Refresh();
        ASSERT_GE(w.Grid()->rowCount(), 1);
        EXPECT_EQ(w.Grid()->horizontalHeaderItem(7)->text(), "Season Series");
        // The wide column's title stands at its left edge, in sight.
        EXPECT_LT(w.Grid()->horizontalHeader()->sectionViewportPosition(7) +
                      w.Grid()->horizontalHeader()->fontMetrics().horizontalAdvance("Season Series"),
                  w.Grid()->viewport()->width());
        EXPECT_TRUE(w.Grid()->horizontalHeader()->defaultAlignment() & Qt::AlignLeft);
        EXPECT_TRUE(w.Grid()->item(0, 2)->text().contains(ToQt(league::ClubCity(visitor))));
        // Both sides of the pair, each from its own club.
        EXPECT_EQ(w.SumGrid()->rowCount(), 2);
        // The columns are shares of each grid's width, to the nearest unit, after a refresh too.
        struct Share {
          QTableWidget* grid;
          int column;
          double share;
        };
        for (const Share& s : {Share{w.Grid(), 0, 0.055}, Share{w.Grid(), 1, 0.045}, Share{w.Grid(), 2, 0.13},
                               Share{w.Grid(), 7, 0.99}, Share{w.SumGrid(), 0, 0.18}, Share{w.SumGrid(), 4, 0.08}})
          EXPECT_EQ(s.grid->columnWidth(s.column), std::lround(s.share * s.grid->viewport()->width())) << s.column;
        SaveWindowPicture(w, "team-versus-team.png");
        const int rows = w.Grid()->rowCount();
        const QString report = ReportShownBy([&] { w.ViewPrint(); });
        EXPECT_TRUE(report.startsWith(" Team Wins")) << report.left(60).toStdString();
        // Back from the report the club lists are filled again: the rows stay, the selection goes.
        EXPECT_EQ(w.Grid()->rowCount(), rows);
        EXPECT_TRUE(w.TeamList()->selectedItems().isEmpty());
        EXPECT_TRUE(report.contains("Season Series"));
        QString title;
        const QString box = ReportShownBy([&] { w.ShowRowBox(1); }, &title);
        EXPECT_FALSE(box.isEmpty()) << "the row's game in the report window";
        EXPECT_TRUE(title.contains(ToQt(league::ClubCity(home)))) << "captioned by its headline: " << title.toStdString();
        w.accept();
      },
      [&] { Command("Reports/Teams/Team vs Team Game Logs")->trigger(); });
  EXPECT_TRUE(checked);
}

// The window is kept for the run; the main window opens it with both grids
// at their header rows and the clubs listed afresh, and "Close" cuts them
// back too. The summary's headers keep their leading blanks.
TEST_F(MainMenuWindowsTest, TeamVersusTeamGameLogsOpenFromTheMainWindowWithEmptyGrids) {
  const auto [visitor, home] = ClubsThatMet();
  ASSERT_GT(visitor, 0);
  int rows = 0;
  TeamVersusTeamWindow* first = nullptr;
  OnModal<TeamVersusTeamWindow>(
      [&](TeamVersusTeamWindow& w) {
        first = &w;
        w.SelectClubs({visitor, home});
        w.Refresh();
        rows = w.Grid()->rowCount();
        EXPECT_EQ(w.SumGrid()->horizontalHeaderItem(4)->text(), "     Runs");
        EXPECT_EQ(w.SumGrid()->horizontalHeaderItem(5)->text(), "       Hits");
        EXPECT_EQ(w.SumGrid()->horizontalHeaderItem(6)->text(), "    Errors");
        w.accept();
      },
      [&] { Command("Reports/Teams/Team vs Team Game Logs")->trigger(); });
  ASSERT_GE(rows, 1);
  OnModal<TeamVersusTeamWindow>(
      [&](TeamVersusTeamWindow& w) {
        EXPECT_EQ(&w, first) << "hidden at its close, not built again";
        EXPECT_EQ(w.Grid()->rowCount(), 0) << "the main window's opening empties the grids";
        EXPECT_EQ(w.SumGrid()->rowCount(), 0);
        EXPECT_EQ(w.Grid()->columnCount(), 8) << "their header rows stay";
        EXPECT_TRUE(w.TeamList()->selectedItems().isEmpty()) << "the club list is filled again, nothing selected";
        w.SelectClubs({visitor, home});
        w.Refresh();
        EXPECT_EQ(w.Grid()->rowCount(), rows);
        QPushButton* close = w.findChild<QPushButton*>("CloseCommand");
        ASSERT_NE(close, nullptr);
        close->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.Grid()->rowCount(), 0) << "Close cuts both grids back to their header rows";
        EXPECT_EQ(w.SumGrid()->rowCount(), 0);
      },
      [&] { Command("Reports/Teams/Team vs Team Game Logs")->trigger(); });
}

TEST_F(MainMenuWindowsTest, TheTeamVsTeamChartAndTheLeagueGamesPlayed) {
  const auto [visitor, home] = ClubsThatMet();
  ASSERT_GT(visitor, 0);
  bool charted = false;
  OnModal<TeamVsTeamChartWindow>(
      [&](TeamVsTeamChartWindow& w) {
        charted = true;
        QTableWidget* grid = w.Grid();
        // Eight clubs, no separator: a row and a column each, and the corner.
        EXPECT_EQ(grid->rowCount(), 9);
        EXPECT_EQ(grid->columnCount(), 9);
        EXPECT_EQ(grid->item(1, 1)->text(), "-");
        int met = 0;
        for (int r = 1; r < grid->rowCount(); ++r)
          for (int c = 1; c < grid->columnCount(); ++c)
            if (r != c && !grid->item(r, c)->text().isEmpty()) ++met;
        EXPECT_GE(met, 2) << "the clubs that met show their series";
        // The table's twips at 15 to a pixel, not the texts' widths.
        EXPECT_EQ(grid->columnWidth(0), 1800 / 15);
        EXPECT_EQ(grid->columnWidth(1), 650 / 15);
        SaveWindowPicture(w, "team-vs-team-chart.png");
        // Four blocks, each with its header line, also those that hold no club.
        const QString report = ReportShownBy([&] { w.ViewPrint(); });
        EXPECT_TRUE(report.startsWith(" Team Vs Team Report")) << report.left(60).toStdString();
        EXPECT_EQ(report.count(" BOS   CHA "), 2) << "blocks 1 and 4 head the clubs' columns";
        const std::vector<std::string> file = season::ReadReportFile();
        EXPECT_EQ(std::count(file.begin(), file.end(), std::string(20, ' ')), 2)
            << "blocks 2 and 3 keep their header line of blanks";
        w.accept();
      },
      [&] { Command("Reports/League/Team Vs Team Chart")->trigger(); });
  EXPECT_TRUE(charted);

  bool listed = false;
  OnModal<LeagueGamesSummaryWindow>(
      [&](LeagueGamesSummaryWindow& w) {
        listed = true;
        QListWidget* list = w.BoxList();
        EXPECT_TRUE(w.HeaderLabel()->text().startsWith("  Date "));
        int dashed = -1, games = 0;
        for (int i = 0; i < list->count(); ++i) {
          if (list->item(i)->text().startsWith("---")) dashed = i;
          else ++games;
        }
        EXPECT_EQ(games, league::League().schedule.ScoresCount);
        ASSERT_GT(dashed, 0) << "two days of games: a dashed line between them";
        SaveWindowPicture(w, "league-games-summary.png");
        // A dashed line opens nothing; a game line its box.
        EXPECT_TRUE(ReportShownBy([&] { w.ShowLineBox(dashed); }).isEmpty());
        // A game line leaves no playoff game, game in progress or game kind behind.
        engine::TheGame().Today.playoff = true;
        league::Game().GameInProgress = true;
        league::League().teams.GameType = league::GameKind::Exhibition;
        EXPECT_FALSE(ReportShownBy([&] { w.ShowLineBox(0); }).isEmpty());
        EXPECT_FALSE(engine::TheGame().Today.playoff);
        EXPECT_FALSE(league::Game().GameInProgress);
        EXPECT_EQ(league::League().teams.GameType, league::GameKind::Unset);
        EXPECT_EQ(engine::TheGame().GameType, league::GameKind::Unset);
        // A game line whose score entry names no box shows nothing, and leaves them so all the same.
        {
          auto& scores = league::League().schedule.ScoresTable;
          const auto kept = scores;
          for (auto& entry : scores) entry.Set(records::game_score::BoxFileName, std::string_view{});
          engine::TheGame().Today.playoff = true;
          league::League().teams.GameType = league::GameKind::Exhibition;
          EXPECT_TRUE(ReportShownBy([&] { w.ShowLineBox(0); }).isEmpty());
          EXPECT_FALSE(engine::TheGame().Today.playoff);
          EXPECT_EQ(league::League().teams.GameType, league::GameKind::Unset);
          scores = kept;
        }
        EXPECT_TRUE(ReportShownBy([&] { w.ViewPrint(); }).startsWith("   Date"));
        // Back from a box score the list is built again with no line chosen.
        list->setCurrentRow(0);
        EXPECT_FALSE(ReportShownBy([&] { w.ShowLineBox(0); }).isEmpty());
        QApplication::processEvents();
        EXPECT_EQ(list->currentRow(), -1) << "no selection survives the return from the report";
        w.accept();
      },
      [&] { Command("Reports/League/League Games Played")->trigger(); });
  EXPECT_TRUE(listed);
}

TEST_F(MainMenuWindowsTest, GenerateDefaultPlayerRatingsRewritesThePlayerFile) {
  const fs::path players = platform::ResolveCase(LeagueHost() / records::player::kFileName);
  const auto before = platform::ReadWholeFile(players);
  ASSERT_TRUE(before);
  // Every player's power ratings spoiled on disk; "Power" derives them again.
  std::string spoiled = *before;
  const std::size_t length = records::PlayerRecord::kRecordLength;
  for (std::size_t at = 0; at + length <= spoiled.size(); at += length)
    spoiled[at + records::player::PowerVsLeft.offset] = spoiled[at + records::player::PowerVsRight.offset] = char(1);
  ASSERT_TRUE(platform::WriteFileAtomically(players, spoiled));
  Dialogs().useDefault = false;
  Dialogs().answer = true;  // "Generate Default Ratings?": Yes
  bool generated = false;
  OnModal<transactions::DefaultRatingsWindow>(
      [&](transactions::DefaultRatingsWindow& w) {
        for (const char* caption : {"Fielding Range", "Outfield Arm", "DP Pivot", "Catcher Arm", "Passed Ball Rate",
                                    "Pitcher Type (GB/Fly)", "Pitcher Hold Rating", "Batting Type", "Batter GB/Fly",
                                    "Base Running", "Bunting", "Hit And Run", "Power", "SB Jump"})
          EXPECT_NE(w.Box(caption), nullptr) << caption;
        w.Box("Power")->setChecked(true);
        SaveWindowPicture(w, "generate-default-ratings.png");
        generated = w.Generate();
        w.accept();
      },
      [&] { Command("Organize/Generate Default/Player Ratings")->trigger(); });
  EXPECT_TRUE(generated);
  EXPECT_TRUE(Dialogs().questions.back() == "Generate Default Ratings?");
  const auto after = platform::ReadWholeFile(players);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->size(), before->size()) << "every record written back, the file never shortened";
  // Compared as a flag: a failure would print the whole player file.
  EXPECT_TRUE(*after == *before) << "the derived ratings are the ones the season was installed with";
}

TEST_F(MainMenuWindowsTest, GenerateDefaultTeamManagersForEveryClub) {
  Dialogs().useDefault = false;
  Dialogs().answer = true;
  bool generated = false;
  QString caption;
  OnModal<transactions::DefaultManagerWindow>(
      [&](transactions::DefaultManagerWindow& w) {
        caption = w.GenerateButton()->text();
        EXPECT_NE(w.findChild<QLabel*>("SettingsApplyLabel"), nullptr);
        // "Offense Settings" stores the all-clubs defaults, the hidden tenth list too.
        w.Category(static_cast<int>(league::DefaultManagerCategory::OffenseSettings))->setChecked(true);
        SaveWindowPicture(w, "default-managers-all.png");
        generated = w.Generate();
        w.accept();
      },
      [&] { Command("Organize/Generate Default/Team Managers")->trigger(); });
  EXPECT_EQ(caption, "Generate Managers For All Teams");
  EXPECT_TRUE(generated);
  EXPECT_TRUE(Dialogs().questions.back() == "Generate Default Managers For All Teams?");
  // Every active club's manager record as the file holds it.
  const auto bytes = platform::ReadWholeFile(platform::ResolveCase(LeagueHost() / records::manager::kFileName));
  ASSERT_TRUE(bytes);
  int clubs = 0;
  for (int t = 1; t <= records::team::kLeagueTeams; ++t) {
    if (league::League().teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::Active) != 1) continue;
    ++clubs;
    records::ManagerRecord m;
    const std::size_t at = static_cast<std::size_t>(t - 1) * records::ManagerRecord::kRecordLength;
    ASSERT_LE(at + m.bytes.size(), bytes->size());
    std::copy_n(bytes->begin() + static_cast<std::ptrdiff_t>(at), m.bytes.size(), m.bytes.begin());
    EXPECT_EQ(m.Get(records::manager::OffenseSettings, 10), 3) << "club " << t;
    EXPECT_EQ(m.Get(records::manager::OffenseSettings, 7), 4) << "club " << t;
    EXPECT_EQ(m.Get(records::manager::OffenseSettings, 9), 2) << "club " << t;
  }
  EXPECT_EQ(clubs, 8);
}

TEST_F(MainMenuWindowsTest, TheWebSiteWritesTheEightReportsItsBoxesChoose) {
  bool built = false;
  OnModal<QDialog>(
      [&](QDialog& d) {
        for (const char* name : {"RecordsCheck", "BattingLeadersCheck", "PitchingLeadersCheck",
                                 "TeamComparisonChartsCheck", "InjuryReportCheck", "AllStarVotingCheck",
                                 "TeamPagesCheck", "SkedCheck"}) {
          auto* box = d.findChild<QCheckBox*>(name);
          ASSERT_NE(box, nullptr) << name;
          EXPECT_TRUE(box->isChecked()) << name;
        }
        // The record book left out: no page, no link.
        d.findChild<QCheckBox*>("RecordsCheck")->setChecked(false);
        d.findChild<QComboBox*>("GameList")->setCurrentIndex(1);
        SaveWindowPicture(d, "create-website.png");
        d.findChild<QPushButton*>("BuildCommand")->click();
        built = true;
      },
      [&] { Command("Reports/League/Create Website")->trigger(); });
  ASSERT_TRUE(built);
  EXPECT_TRUE(Dialogs().Mentions("Website finished!"));
  const fs::path site = LeagueHost() / "WEBSITE";
  for (const char* page : {"index.htm", "battingleaders.htm", "pitchingleaders.htm", "teamcharts.htm",
                           "injuryreport.htm", "allstar.htm", "teampage1.htm"})
    EXPECT_TRUE(platform::FileExists(site / page)) << page;
  EXPECT_FALSE(platform::FileExists(site / "records.htm"));
  const std::string home = platform::ReadWholeFile(site / "index.htm").value_or("");
  EXPECT_EQ(home.find("records.htm"), std::string::npos);
  EXPECT_NE(home.find("<A HREF=injuryreport.htm>Injury Report</A>  <A HREF=allstar.htm>All-Star Voting</A>  <HR>"),
            std::string::npos);
  // A club's link: its city and manager in 30 characters.
  const std::string label = reports::WebTeamLinkLabel(1);
  EXPECT_EQ(label.size(), 30u);
  EXPECT_NE(home.find("<A HREF=\r\nteampage1.htm>"), std::string::npos);
  const std::string allStars = platform::ReadWholeFile(site / "allstar.htm").value_or("");
  EXPECT_NE(allStars.find(" All-Star Voting"), std::string::npos);
  // The charts page drove the league reports: they open on the replay fielding report.
  QString report, set;
  OnModal<QDialog>(
      [&](QDialog& d) {
        report = d.findChild<QComboBox*>("ReportList")->currentText();
        set = d.findChild<QComboBox*>("Zlist")->currentText();
        d.reject();
      },
      [&] { Command("Reports/Teams/Team Compare")->trigger(); });
  EXPECT_EQ(report.toStdString(), "Fielding");
  EXPECT_EQ(set.toStdString(), "Replay Stats");
}

TEST_F(MainMenuWindowsTest, TheWebSiteWindowTakesTheProgramTexture) {
  QImage texture(16, 16, QImage::Format_RGB32);
  texture.fill(QColor(90, 140, 60));
  const auto file = league::ProgramFilePath(league::kTextureFile).host;
  ASSERT_TRUE(texture.save(QString::fromStdString(file.string()), "JPG"));
  bool textured = false;
  OnModal<QDialog>(
      [&](QDialog& d) {
        textured = !d.palette().brush(QPalette::Window).texture().isNull();
        d.reject();
      },
      [&] { Command("Reports/League/Create Website")->trigger(); });
  fs::remove(file);
  EXPECT_TRUE(textured);
}

TEST_F(MainMenuWindowsTest, TheWebSiteWindowKeepsItsChoicesForTheNextOpening) {
  OnModal<QDialog>(
      [&](QDialog& d) {
        d.findChild<QCheckBox*>("RecordsCheck")->setChecked(false);
        d.findChild<QComboBox*>("GameList")->setCurrentIndex(2);
        d.reject();
      },
      [&] { Command("Reports/League/Create Website")->trigger(); });
  bool records = true;
  int games = -1;
  OnModal<QDialog>(
      [&](QDialog& d) {
        records = d.findChild<QCheckBox*>("RecordsCheck")->isChecked();
        games = d.findChild<QComboBox*>("GameList")->currentIndex();
        d.reject();
      },
      [&] { Command("Reports/League/Create Website")->trigger(); });
  EXPECT_FALSE(records) << "hidden by Cancel, not built again";
  EXPECT_EQ(games, 2);
}

TEST_F(MainMenuWindowsTest, ABoxScoresHeaderHoldsItsHeadlineAndATeamReportItsClub) {
  QString title, headline;
  league::LoadScores();
  ASSERT_GE(league::League().schedule.ScoresCount, 1);
  const QString gameHeadline =
      QString::fromStdString(platform::RTrim(league::League().schedule.ScoresTable[1].Get(records::game_score::Headline)));
  // The first posted game from its day's report: captioned by the game's
  // headline, its header holding the score between the clubs.
  ReportWindow* reports = window_->Reports();
  OnModal<ReportWindow>(
      [&](ReportWindow& w) {
        title = w.windowTitle();
        EXPECT_TRUE(w.Header()->isVisible());
        headline = w.findChild<QLabel*>("HeadlineLabel")->text();
        SaveWindowPicture(w, "report-box-header.png");
        w.accept();
      },
      [&] { ShowStoredBoxScore("BOX1"); });
  EXPECT_FALSE(gameHeadline.isEmpty());
  EXPECT_EQ(title, gameHeadline);
  EXPECT_TRUE(headline.startsWith("  ")) << headline.toStdString();
  EXPECT_NE(reports, nullptr);
  EXPECT_EQ(reports::Viewer().ReportKind, "DATA");
  // A report that is no box has neither header nor headline.
  ReportShownBy([&] { Command("Reports/League/Hitting Streaks")->trigger(); }, &title);
  EXPECT_EQ(title, "Halvar! PC Baseball Stat Report");
  EXPECT_FALSE(reports->Header()->isVisibleTo(reports));
}

// Each stored choice changed through its window, then read from the file as
// the next start reads it.
TEST_F(MainMenuWindowsTest, TheWindowsChoicesAreKeptInTheSetupAndRulesFiles) {
  ReportWindow* reports = window_->Reports();
  QMenu* printer = nullptr;
  for (QMenu* m : reports->findChildren<QMenu*>())
    if (m->title() == "Printer Font Size") printer = m;
  ASSERT_NE(printer, nullptr);
  printer->actions().at(3)->trigger();  // 9
  league::EditedProgramSetup().Set(records::game_setup::ReportPrintFontSize, std::uint8_t{0});
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::ReportPrintFontSize), 9);

  // The CSV export's choice to drop the bats and throws marks.
  auto csv = std::make_unique<CsvWindow>(window_.get());
  auto* marks = csv->findChild<QCheckBox*>("RemoveLeftRightCheck");
  ASSERT_NE(marks, nullptr);
  EXPECT_FALSE(marks->isChecked());
  marks->setChecked(true);
  csv->Save("");  // no name: refused, the choice kept all the same
  league::EditedProgramSetup().Set(records::game_setup::RemoveBatsThrowsMarks, std::uint8_t{0});
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::RemoveBatsThrowsMarks), 1);
  EXPECT_TRUE(CsvWindow(window_.get()).findChild<QCheckBox*>("RemoveLeftRightCheck")->isChecked());

  // The tabbed box score's font, from the report window's menu, and the page
  // last chosen: a new process opens them again.
  QMenu* boxFont = nullptr;
  for (QMenu* m : reports->findChildren<QMenu*>())
    if (m->title() == "Box Score Font Size") boxFont = m;
  ASSERT_NE(boxFont, nullptr);
  reports::ChooseBoxPage(4);
  boxFont->actions().at(2)->trigger();  // Large
  league::LoadGameSetup();
  EXPECT_EQ(reports::ChosenBoxPage(), 4);
  EXPECT_EQ(reports::BoxFontChoice(), 2);
}

TEST_F(MainMenuWindowsTest, TheButtonBarTakesTheSetupsColourAndTheAboutBoxItsVersion) {
  // "Opening Menu Buttons" stored as red 0, green 128, blue 0.
  league::EditedProgramSetup().Set(records::game_setup::MainWindowColor, std::int32_t{0x008000});
  ASSERT_TRUE(league::SaveGameSetup());
  QEvent activation(QEvent::WindowActivate);
  QApplication::sendEvent(window_.get(), &activation);
  const auto buttons = window_->findChildren<QPushButton*>("MainCommand");
  ASSERT_EQ(buttons.size(), 13);
  EXPECT_TRUE(buttons[2]->styleSheet().contains("background: #008000")) << buttons[2]->styleSheet().toStdString();
  QString version;
  OnModal<QDialog>(
      [&](QDialog& about) {
        EXPECT_EQ(about.objectName(), "BBabout");
        EXPECT_EQ(about.windowTitle(), "Halvar! PC Baseball");
        version = about.findChild<QLabel*>("CurrentFileLabel")->text();
        EXPECT_NE(about.findChild<QLabel*>("CopyrightLabel"), nullptr);
        // Its three pictures: the brand between a ball and a plate.
        for (const char* image : {"Image1", "Image2", "Image3"}) {
          auto* picture = about.findChild<QLabel*>(image);
          ASSERT_NE(picture, nullptr) << image;
          EXPECT_FALSE(picture->pixmap().isNull()) << image;
        }
        SaveWindowPicture(about, "about-box.png");
        about.accept();
      },
      [&] { Command("About")->trigger(); });
  EXPECT_EQ(version, " 2021 Edition    1-0-2021");
}

TEST_F(MainMenuWindowsTest, TheLeagueCommandTurnsThroughBothLeaguesAndComesBack) {
  auto* command = window_->findChild<QPushButton*>("LeagueCommand");
  ASSERT_NE(command, nullptr);
  const int first = league::ProgramSetup().Get(records::game_setup::LeaderLeagueChoice);
  std::vector<int> seen;
  for (int k = 0; k < 3; ++k) {
    command->click();
    league::LoadGameSetup();  // as the next start reads it
    seen.push_back(league::ProgramSetup().Get(records::game_setup::LeaderLeagueChoice));
  }
  EXPECT_EQ(seen.back(), first);
  EXPECT_EQ(seen[0], (first + 1) % 3);
  EXPECT_EQ(window_->LeagueList()->currentIndex(), first);
}

// A players report's category is the database view's from then on.
TEST_F(MainMenuWindowsTest, APlayersCategoryOpensTheDatabaseAndIsKept) {
  QString title;
  EXPECT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        title = d.windowTitle();
        d.reject();
      },
      [&] { Command("Reports/Players/Fielding")->trigger(); }));
  EXPECT_FALSE(title.isEmpty());
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::DatabaseViewSettings[0]), 9);
  for (const char* item : {"Reports/Players/Database", "Reports/Players/Batting", "Reports/Players/Pitching",
                           "Reports/Players/Replay vs Real Batting", "Reports/Players/Replay vs Real Pitching",
                           "Reports/Players/Leader Boards", "Reports/Players/Encyclopedia", "Reports/Players/What If",
                           "Reports/Players/Game Logs", "Reports/Players/Leaders By Date"})
    EXPECT_NE(window_->Command(item), nullptr) << item;
}

// Reports > Players > Database twice: the same window, its year, name and
// abbreviation boxes and its check boxes as they were left, the grid
// filtered by them again.
TEST_F(MainMenuWindowsTest, ThePlayerDatabaseIsKeptAndItsBoxesHoldTheirValuesAtTheNextOpening) {
  const char* checks[] = {"FreeAgentCheck", "PositionCheck", "YearCheck", "AgeCheck", "RatingCheck", "ValueCheck"};
  const char* boxes[] = {"FirstYearText", "LastYearText", "SearchText", "AbbrevText"};
  const QString typed[] = {"1927", "1927", "R", "NYA"};
  QDialog* first = nullptr;
  ASSERT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        first = &d;
        for (int i = 0; i < 4; ++i) d.findChild<QLineEdit*>(boxes[i])->setText(typed[i]);
        for (const char* c : checks) d.findChild<QCheckBox*>(c)->setChecked(true);
        d.findChild<QPushButton*>("ExitCommand")->click();
      },
      [&] { Command("Reports/Players/Database")->trigger(); }));
  ASSERT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        EXPECT_EQ(&d, first) << "the window of the first opening";
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.findChild<QLineEdit*>(boxes[i])->text(), typed[i]) << boxes[i];
        for (const char* c : checks) EXPECT_TRUE(d.findChild<QCheckBox*>(c)->isChecked()) << c;
        auto* view = d.findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        EXPECT_GT(view->model()->rowCount(), 0);
        for (int r = 0; r < view->model()->rowCount(); ++r)
          EXPECT_TRUE(view->model()->index(r, 1).data().toString().startsWith("R")) << r;
        d.resize(1300, 800);
        QApplication::processEvents();
        EXPECT_TRUE(d.grab().save(HALVAR_TEST_OUTPUT "/database-kept.png"));
        d.findChild<QPushButton*>("ExitCommand")->click();
      },
      [&] { Command("Reports/Players/Database")->trigger(); }));
}

// Utilities > Create Blank League: the league made, the next opening shows its
// full path in the name box; a name typed and cancelled is there at the next.
TEST_F(MainMenuWindowsTest, TheBlankLeagueWindowKeepsItsNameBoxBetweenOpenings) {
  const auto open = [&](const std::function<void(QDialog&, QLineEdit&)>& act) {
    return OnModal<QDialog>(
        [&](QDialog& d) {
          auto* text = d.findChild<QLineEdit*>("Text1");
          ASSERT_NE(text, nullptr);
          act(d, *text);
        },
        [&] { Command("Utilities/Create Blank League")->trigger(); });
  };
  ASSERT_TRUE(open([](QDialog& d, QLineEdit& text) {
    EXPECT_EQ(text.text(), "") << "empty when first made";
    text.setText("Kept Blank League");
    d.findChild<QPushButton*>("Command2")->click();  // C&reate Folder
  }));
  const std::string made = league::League().folders.LeagueFolder;
  ASSERT_NE(made.find("Kept Blank League"), std::string::npos) << "the new league is the current one";
  ASSERT_TRUE(open([&](QDialog& d, QLineEdit& text) {
    EXPECT_EQ(text.text().toStdString(), made) << "the last full path";
    text.setText("Typed Then Cancelled");
    d.findChild<QPushButton*>("Command1")->click();  // &Cancel
  }));
  // The new blank league takes blank teams: that window's four lists keep their choices too.
  const auto blankTeams = [&](const std::function<void(QDialog&)>& act) {
    return OnModal<QDialog>(act, [&] { Command("Utilities/Create New Blank Teams")->trigger(); });
  };
  ASSERT_TRUE(blankTeams([](QDialog& d) {
    EXPECT_EQ(reports::Viewer().NewsRefreshHeld, 1) << "the page is held under the new clubs' window";
    d.findChild<QComboBox*>("LeaguesList")->setCurrentIndex(0);
    d.findChild<QComboBox*>("TeamsList")->setCurrentIndex(3);
    d.findChild<QPushButton*>("CancelCommand")->click();
  }));
  ASSERT_TRUE(blankTeams([](QDialog& d) {
    EXPECT_EQ(d.findChild<QComboBox*>("LeaguesList")->currentIndex(), 0);
    EXPECT_EQ(d.findChild<QComboBox*>("TeamsList")->currentIndex(), 3);
    d.findChild<QPushButton*>("CancelCommand")->click();
  }));
  ASSERT_TRUE(open([&](QDialog& d, QLineEdit& text) {
    EXPECT_EQ(text.text(), "Typed Then Cancelled");
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(HALVAR_TEST_OUTPUT "/blank-league-kept.png"));
    d.findChild<QPushButton*>("Command1")->click();
  }));
}

// Setup > Play-By-Play twice: the search box, its results and the save-as
// name as they were left; the group back at the first.
TEST_F(MainMenuWindowsTest, ThePhraseWindowKeepsItsSearchAndSaveAsNameBetweenOpenings) {
  QDialog* first = nullptr;
  ASSERT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        first = &d;
        d.findChild<QLineEdit*>("SearchText")->setText("pitch");
        d.findChild<QPushButton*>("SearchCommand")->click();
        d.findChild<QPushButton*>("SaveAsCommand")->click();
        d.findChild<QLineEdit*>("SaveAsText")->setText("MyPhrases");
        d.findChild<QListWidget*>("PBPlist")->setCurrentRow(82);
        d.findChild<QPushButton*>("CANCELCommand")->click();
      },
      [&] { Command("Setup/Play-By-Play")->trigger(); }));
  ASSERT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        EXPECT_EQ(&d, first);
        EXPECT_EQ(d.findChild<QLineEdit*>("SearchText")->text(), "pitch");
        EXPECT_GT(d.findChild<QListWidget*>("SearchList")->count(), 0);
        EXPECT_EQ(d.findChild<QLineEdit*>("SaveAsText")->text(), "MyPhrases");
        EXPECT_TRUE(d.findChild<QWidget*>("SaveAsFrame")->isHidden()) << "hidden at each opening";
        EXPECT_EQ(d.findChild<QListWidget*>("PBPlist")->currentRow(), 0) << "the first group again";
        QApplication::processEvents();
        EXPECT_TRUE(d.grab().save(HALVAR_TEST_OUTPUT "/phrase-window-kept.png"));
        d.findChild<QPushButton*>("CANCELCommand")->click();
      },
      [&] { Command("Setup/Play-By-Play")->trigger(); }));
}

// Organize > Edit Records > League Records twice, left by its close box: the
// book is read again, and the boxes still show the category shown last.
TEST_F(MainMenuWindowsTest, TheRecordsEditorShowsTheCategoryShownLastAtTheNextOpening) {
  QString category;
  ASSERT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        auto* list = d.findChild<QListWidget*>("RecordList");
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->count(), 3);
        list->setCurrentRow(2);
        category = d.findChild<QLabel*>("RecordLabel")->text();
        d.findChild<QLineEdit*>("PlayerText6")->setText("Kept Holder");
        d.reject();  // the close box: nothing written, nothing read again
      },
      [&] { Command("Organize/Edit Records/League Records")->trigger(); }));
  ASSERT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        EXPECT_EQ(d.findChild<QLabel*>("RecordLabel")->text(), category);
        EXPECT_EQ(d.findChild<QLineEdit*>("PlayerText6")->text(), "Kept Holder");
        EXPECT_EQ(d.findChild<QLabel*>("RecordDirLabel")->text(), "League Records");
        QApplication::processEvents();
        EXPECT_TRUE(d.grab().save(HALVAR_TEST_OUTPUT "/records-editor-kept.png"));
        d.reject();
      },
      [&] { Command("Organize/Edit Records/League Records")->trigger(); }));
}

// The league's logo on either side of the brand picture, when the rules name
// a picture that loads; none for a name that loads nothing; empty ones for a blank name.
TEST_F(MainMenuWindowsTest, TheLeagueLogoStandsBesideTheBrand) {
  auto logos = [&] {
    int shown = 0;
    for (QLabel* l : window_->findChildren<QLabel*>("LeagueLogoImage")) shown += l->isVisibleTo(window_.get());
    return shown;
  };
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(records::league_rules::LeagueLogoName, "NoSuchLogo.jpg");
  window_->RepaintOpeningPage();
  EXPECT_EQ(logos(), 0);
  // A blank name loads an empty picture: both boxes shown, empty.
  rules.Set(records::league_rules::LeagueLogoName, "");
  window_->RepaintOpeningPage();
  EXPECT_EQ(logos(), 2);
  // A picture twice as wide as it is high, drawn stretched to each square image box.
  QImage picture(80, 40, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  const auto folder = platform::HostPath(league::TeamLogosFolderPath());
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(picture.save(QString::fromStdString((folder / "OurLeague.png").string()), "PNG"));
  rules.Set(records::league_rules::LeagueLogoName, "  OurLeague.png  ");
  window_->RepaintOpeningPage();
  EXPECT_EQ(logos(), 2);
  for (QLabel* l : window_->findChildren<QLabel*>("LeagueLogoImage")) EXPECT_EQ(l->pixmap().size(), l->size());
  EXPECT_NE(window_->findChild<QLabel*>("ZRQImage"), nullptr);
  SaveWindowPicture(*window_, "main-window-league-logo.png");
}

// The opening page's notices follow the league's rules and clubs.
TEST_F(MainMenuWindowsTest, TheOpeningPagesNoticesFollowTheLeague) {
  auto shown = [&](const char* name) {
    auto* label = window_->findChild<QLabel*>(name);
    return label && label->isVisibleTo(window_.get());
  };
  EXPECT_FALSE(shown("UserCreatedLeagueLabel"));
  EXPECT_FALSE(shown("NoTeamsLabel"));
  auto& rules = league::League().rules.LeagueRules;
  namespace lr = records::league_rules;
  // A mark the league's players do not bear out is cleared by the refresh.
  rules.Set(lr::UserCreatedLeague, std::uint8_t{1});
  window_->RepaintOpeningPage();
  EXPECT_FALSE(shown("UserCreatedLeagueLabel"));
  EXPECT_EQ(rules.Get(lr::UserCreatedLeague), 0);
  // Thirty players holding imported statistics make the league user-created,
  // with an offense level drawn once and kept in its rules file.
  {
    namespace px = records::player_extra;
    platform::RecordFile extras(platform::HostPath(league::League().folders.LeagueFolder + std::string(px::kFileName)),
                                px::kRecordLength);
    for (int n = 1; n <= 30; ++n) {
      records::PlayerExtraRecord x;
      ASSERT_TRUE(extras.Read(n, x.span()));
      x.Set(px::ImportedStatsMark, std::uint8_t{99});
      x.Set(px::ImportedStatsFlag, std::uint8_t{1});
      ASSERT_TRUE(extras.Write(n, x.span()));
    }
  }
  rules.Set(lr::HideRealStats, std::uint8_t{1});
  window_->RepaintOpeningPage();
  EXPECT_TRUE(shown("UserCreatedLeagueLabel"));
  EXPECT_EQ(rules.Get(lr::UserLeagueLevelDrawn), 99);
  const int level = rules.Get(lr::UserLeagueOffenseLevel);
  EXPECT_TRUE(level >= 1 && level <= 5) << level;
  league::LoadLeagueRules();
  EXPECT_EQ(league::CurrentRules().Get(lr::UserLeagueOffenseLevel), level) << "kept in the rules file";
  EXPECT_EQ(window_->findChild<QLabel*>("HideRealStatsLabel")->text(), "League Rules Set To Hide Real Stats");
  EXPECT_TRUE(shown("HideRealStatsLabel"));
  // The recent leagues, shortened, the league open first.
  auto* recent = window_->findChild<QComboBox*>("RecentList");
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->currentText(), "C:\\...BB1927AmericanLeague\\");
  // Its line chosen opens it again: the clubs are read afresh from their file.
  const std::string open = league::LeagueFolderPath();
  league::League().teams.TeamTable[1].Set(records::team::Active, std::uint8_t{0});
  recent->activated(0);
  EXPECT_EQ(league::LeagueFolderPath(), open);
  EXPECT_EQ(league::League().teams.TeamTable[1].Get(records::team::Active), 1);
  // A league of free agents only.
  for (int t = 1; t <= records::team::kLeagueTeams; ++t)
    league::League().teams.TeamTable[static_cast<std::size_t>(t)].Set(records::team::Active, std::uint8_t{0});
  ASSERT_TRUE(league::SaveLeagueTeams());  // the refresh reads the clubs from their file
  window_->RepaintOpeningPage();
  EXPECT_TRUE(shown("NoTeamsLabel"));
  EXPECT_TRUE(window_->findChild<QLabel*>("NoTeamsLabel")->text().startsWith("This league only contains free agents."));
}

// Teams > Team Information edits the league's clubs; a league without one is refused.
TEST_F(MainMenuWindowsTest, TeamInformationOpensOnTheLeaguesClubsOrSaysThereAreNone) {
  QString title;
  EXPECT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        title = d.windowTitle();
        d.reject();
      },
      [&] { Command("Organize/Team Information")->trigger(); }));
  EXPECT_FALSE(title.isEmpty());
  for (int t = 1; t <= records::team::kLeagueTeams; ++t)
    league::League().teams.TeamTable[static_cast<std::size_t>(t)].Set(records::team::Active, std::uint8_t{0});
  Command("Organize/Team Information")->trigger();
  EXPECT_TRUE(Dialogs().Mentions("This league does not contain any teams!"));
}

// Reports > Teams > Team Reports and the button read the clubs from disk
// again and refuse a league whose clubs are all gone.
TEST_F(MainMenuWindowsTest, TeamReportsSaysThereAreNoTeamsInALeagueWithoutClubs) {
  for (int t = 1; t <= records::team::kLeagueTeams; ++t)
    league::League().teams.TeamTable[static_cast<std::size_t>(t)].Set(records::team::Active, std::uint8_t{0});
  ASSERT_TRUE(league::SaveLeagueTeams());
  bool opened = false;
  EXPECT_FALSE(OnModal<QDialog>(
      [&](QDialog& d) {
        opened = true;
        d.reject();
      },
      [&] { Command("Reports/Teams/Team Reports")->trigger(); }));
  EXPECT_FALSE(opened);
  EXPECT_TRUE(Dialogs().Mentions("This league does not contain any teams!"));
}

// Reports > League > News opens on the last day played and moves the league's
// date in memory there; a date clicked later changes only what is shown.
TEST_F(MainMenuWindowsTest, TheNewsWindowMovesTheLeaguesDateToTheDayItShows) {
  league::LoadSchedule();
  int month = 0, day = 0;
  for (int i = 1; i <= league::League().schedule.ScheduleCount; ++i) {
    const auto& game = league::League().schedule.ScheduleTable[static_cast<std::size_t>(i)];
    if (game.Get(records::schedule_game::Status) != "P") continue;
    const int m = game.Get(records::schedule_game::Month), d = game.Get(records::schedule_game::Day);
    if (m * 100 + d > month * 100 + day) month = m, day = d;
  }
  ASSERT_GE(month, 3) << "two days were played";
  auto& today = engine::TheGame().Today;
  today.month = 9, today.day = 30;
  const auto rules = platform::ReadWholeFile(LeagueHost() / "BBRULES");
  ASSERT_TRUE(rules);
  QDate shown;
  EXPECT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "League News");
        shown = d.findChild<QCalendarWidget*>()->selectedDate();
        EXPECT_EQ(today.month, month);
        EXPECT_EQ(today.day, day);
        // A date clicked only chooses what the lists show.
        QCalendarWidget* calendar = d.findChild<QCalendarWidget*>();
        calendar->setSelectedDate(shown.addDays(-3));
        emit calendar->clicked(shown.addDays(-3));
        EXPECT_EQ(today.day, day);
        SaveWindowPicture(d, "news-window.png");
        // Back from the report window the window is activated again: the latest day played once more.
        today.month = 9, today.day = 30;
        struct Presenter : reports::ReportPresenter {
          void ShowReportWindow() override { lines = season::ReadReportFile(); }
          bool OpenDocument(const std::filesystem::path&) override { return false; }
          std::vector<std::string> lines;
        } presenter;
        {
          const platform::ScopedBinding<reports::ReportPresenter> bound(reports::ReportPresenterBinding(), presenter);
          for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "View/Print") b->click();
        }
        ASSERT_FALSE(presenter.lines.empty());
        EXPECT_TRUE(presenter.lines[0].ends_with(std::to_string(shown.addDays(-3).day()))) << presenter.lines[0];
        EXPECT_EQ(calendar->selectedDate(), shown);
        EXPECT_EQ(today.month, month);
        EXPECT_EQ(today.day, day);
        d.accept();
      },
      [&] { Command("Reports/League/News")->trigger(); }));
  EXPECT_EQ(shown.month(), month);
  EXPECT_EQ(shown.day(), day);
  EXPECT_EQ(today.month, month);
  EXPECT_EQ(today.day, day);
  EXPECT_EQ(platform::ReadWholeFile(LeagueHost() / "BBRULES"), rules) << "the stored date stays";

  // Ok only hides it: the next opening is the same window, its activation
  // back on the latest day played though another day was clicked.
  QPointer<QDialog> first;
  EXPECT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        first = &d;
        QCalendarWidget* calendar = d.findChild<QCalendarWidget*>();
        calendar->setSelectedDate(shown.addDays(-2));
        emit calendar->clicked(shown.addDays(-2));
        d.accept();
      },
      [&] { Command("Reports/League/News")->trigger(); }));
  ASSERT_TRUE(first);
  EXPECT_TRUE(OnModal<QDialog>(
      [&](QDialog& d) {
        EXPECT_EQ(&d, first.data());
        EXPECT_EQ(d.findChild<QCalendarWidget*>()->selectedDate(), shown);
        EXPECT_TRUE(d.findChild<QGroupBox*>()->title().endsWith(QString::number(day)));
        d.accept();
      },
      [&] { Command("Reports/League/News")->trigger(); }));
}

// Reports > Players > Leaders By Date: Exit only hides the window, so the next
// opening finds its range, grids and labels as they were, and each club once.
TEST_F(MainMenuWindowsTest, LeadersByDateKeepsItsRangeGridsAndLabelsBetweenOpenings) {
  QPointer<leaders::LeadersByDateWindow> first;
  int rows = 0;
  QString player;
  EXPECT_TRUE(OnModal<leaders::LeadersByDateWindow>(
      [&](leaders::LeadersByDateWindow& w) {
        first = &w;
        w.ChooseRange(4, 1, 4, 30);
        EXPECT_TRUE(w.Refresh());
        rows = w.BattingRows();
        player = w.MostValuablePlayer();
        w.findChild<QComboBox*>("LeagueList")->setCurrentIndex(3);
        ButtonCaptioned(w, "Exit")->click();
      },
      [&] { Command("Reports/Players/Leaders By Date")->trigger(); }));
  ASSERT_TRUE(first);
  EXPECT_GT(rows, 0) << "two days were played";
  EXPECT_TRUE(player.startsWith("MVP: ")) << player.toStdString();
  EXPECT_TRUE(OnModal<leaders::LeadersByDateWindow>(
      [&](leaders::LeadersByDateWindow& w) {
        EXPECT_EQ(&w, first.data()) << "the same window";
        EXPECT_EQ(w.BattingRows(), rows);
        EXPECT_EQ(w.MostValuablePlayer(), player);
        auto* teams = w.findChild<QComboBox*>("LeagueList");
        EXPECT_EQ(teams->currentIndex(), 3);
        EXPECT_EQ(teams->count(), 3 + static_cast<int>(league::ActiveClubs().size())) << "each club once";
        std::vector<std::string> report;
        EXPECT_TRUE(OnModal<ReportWindow>([](ReportWindow& r) { r.accept(); }, [&] { report = w.ViewReport(); }));
        ASSERT_FALSE(report.empty());
        EXPECT_TRUE(report[0].starts_with("Leaders from April 1 to April 30 for ")) << report[0];
        EXPECT_EQ(teams->count(), 3 + static_cast<int>(league::ActiveClubs().size())) << "back from the report";
        SaveWindowPicture(w, "leaders-by-date-kept.png");
        ButtonCaptioned(w, "Exit")->click();
      },
      [&] { Command("Reports/Players/Leaders By Date")->trigger(); }));
}

// Reports > Teams > Team Reports: "E&xit" only hides the window; the next
// opening keeps what the stored choices do not hold and shows the first club.
TEST_F(MainMenuWindowsTest, TeamReportsAreKeptAndReopenOnTheFirstClub) {
  QPointer<leaders::TeamReportsWindow> first;
  QString firstClub;
  EXPECT_TRUE(OnModal<leaders::TeamReportsWindow>(
      [&](leaders::TeamReportsWindow& w) {
        first = &w;
        auto* teams = w.findChild<QListWidget*>("TeamList");
        firstClub = teams->item(0)->text();
        teams->setCurrentRow(teams->count() - 1);
        w.findChild<QCheckBox*>("PitcherBattingCheck")->setChecked(true);
        w.ChooseAllTeams(true);
        ButtonCaptioned(w, "E&xit")->click();
      },
      [&] { Command("Reports/Teams/Team Reports")->trigger(); }));
  ASSERT_TRUE(first);
  EXPECT_TRUE(OnModal<leaders::TeamReportsWindow>(
      [&](leaders::TeamReportsWindow& w) {
        EXPECT_EQ(&w, first.data()) << "the same window";
        EXPECT_EQ(w.findChild<QListWidget*>("TeamList")->currentItem()->text(), firstClub);
        EXPECT_TRUE(w.findChild<QCheckBox*>("PitcherBattingCheck")->isChecked());
        EXPECT_EQ(w.findChild<QComboBox*>("IncludeList")->currentText(), "All Teams");
        SaveWindowPicture(w, "team-reports-kept.png");
        ButtonCaptioned(w, "E&xit")->click();
      },
      [&] { Command("Reports/Teams/Team Reports")->trigger(); }));
}

// Reports > Games > Game Recaps: Exit hides the window, which the next opening
// activates again: its kept choices come back, the games chosen do not.
TEST_F(MainMenuWindowsTest, TheRecapReportsWindowIsKeptAndActivatedAtEachOpening) {
  QPointer<RecapReportsWindow> first;
  EXPECT_TRUE(OnModal<RecapReportsWindow>(
      [&](RecapReportsWindow& w) {
        first = &w;
        ASSERT_GT(w.Games()->count(), 0) << "two days were played";
        w.Games()->item(0)->setSelected(true);
        w.FileType()->setCurrentIndex(1);
        w.BoxScoreCheck()->setChecked(false);
        ButtonCaptioned(w, "E&xit")->click();
      },
      [&] { Command("Reports/Games/Game Recaps")->trigger(); }));
  ASSERT_TRUE(first);
  EXPECT_TRUE(OnModal<RecapReportsWindow>(
      [&](RecapReportsWindow& w) {
        EXPECT_EQ(&w, first.data()) << "the same window";
        EXPECT_TRUE(w.Games()->selectedItems().isEmpty()) << "the activation lists the games afresh";
        EXPECT_EQ(w.FileType()->currentIndex(), 1);
        EXPECT_FALSE(w.BoxScoreCheck()->isChecked()) << "kept in the league's rules by Exit";
        SaveWindowPicture(w, "recap-reports-kept.png");
        ButtonCaptioned(w, "E&xit")->click();
      },
      [&] { Command("Reports/Games/Game Recaps")->trigger(); }));
}

// The default recap file name is the main window's season box's text less its
// last character: the folder's backslash while no entry is chosen, else the
// entry's own last letter.
TEST_F(MainMenuWindowsTest, TheRecapFileNameTakesTheSeasonBoxsText) {
  auto* seasons = window_->findChild<QComboBox*>("OpeningSeasonList");
  ASSERT_TRUE(seasons);
  const QString date = QDate::currentDate().toString("MM-dd-yyyy");
  QString shown;
  auto open = [&] {
    EXPECT_TRUE(OnModal<RecapReportsWindow>(
        [&](RecapReportsWindow& w) {
          shown = w.FileName()->text();
          ButtonCaptioned(w, "E&xit")->click();
        },
        [&] { Command("Reports/Games/Game Recaps")->trigger(); }));
  };
  open();
  EXPECT_EQ(shown, "Recap-BB1927AmericanLeague " + date);
  {
    const QSignalBlocker quiet(seasons);
    seasons->setCurrentIndex(seasons->findText("BB1927AmericanLeague"));
  }
  ASSERT_GE(seasons->currentIndex(), 0);
  open();
  EXPECT_EQ(shown, "Recap-BB1927AmericanLeagu " + date);
}

// Reports > Quick League Report moves the league's date in memory to the last
// day played and keeps its ticks after Cancel for the next opening.
TEST_F(MainMenuWindowsTest, TheQuickLeagueReportTakesTheLastDayPlayedAndKeepsItsTicks) {
  auto& today = engine::TheGame().Today;
  today.month = 9, today.day = 30;
  const auto [month, day] = reports::leaders::LastPlayedDate();
  ASSERT_GE(month, 3) << "two days were played";
  QPointer<leaders::QuickLeagueReportWindow> first;
  EXPECT_TRUE(OnModal<leaders::QuickLeagueReportWindow>(
      [&](leaders::QuickLeagueReportWindow& w) {
        first = &w;
        EXPECT_EQ(today.month, month);
        EXPECT_EQ(today.day, day);
        QCheckBox* standings = nullptr;
        for (auto* b : w.findChildren<QCheckBox*>())
          if (b->text() == "Standings") standings = b;
        ASSERT_NE(standings, nullptr);
        standings->setChecked(false);
        ButtonCaptioned(w, "Cancel")->click();
      },
      [&] { Command("Reports/Quick League Report")->trigger(); }));
  ASSERT_TRUE(first);
  EXPECT_TRUE(OnModal<leaders::QuickLeagueReportWindow>(
      [&](leaders::QuickLeagueReportWindow& w) {
        EXPECT_EQ(&w, first.data());
        for (auto* b : w.findChildren<QCheckBox*>())
          if (b->text() == "Standings") {
            EXPECT_FALSE(b->isChecked()) << "kept after Cancel";
          }
        SaveWindowPicture(w, "quick-league-report-kept.png");
        ButtonCaptioned(w, "Cancel")->click();
      },
      [&] { Command("Reports/Quick League Report")->trigger(); }));
}

// Play > Exhibition hands both sides to a person; the bar's Exhibition keeps
// the manager choices the last game left.
TEST_F(MainMenuWindowsTest, TheExhibitionMenuMakesBothManagersHumanAndTheButtonLeavesThem) {
  auto& g = engine::TheGame();
  struct Case {
    const char* how;
    std::function<void()> open;
    league::ManagerKind after;
    league::GameKind kind;
    int scheduleGame;  // the schedule game left from an upcoming game's click, after the command
  };
  QPushButton* button = nullptr;
  for (auto* b : window_->ButtonBar())
    if (b->text() == "Exhibition") button = b;
  ASSERT_NE(button, nullptr);
  const Case cases[] = {
      {"menu", [&] { Command("Play/Exhibition")->trigger(); }, league::ManagerKind::Human, league::GameKind::Exhibition, 5},
      {"button", [&] { button->click(); }, league::ManagerKind::Computer, league::GameKind::Exhibition, 0},
      {"league game", [&] { Command("Play/Unscheduled League Game")->trigger(); }, league::ManagerKind::Computer,
       league::GameKind::League, 5},
      // The playoffs open on a game in progress too, which their close box ends.
      {"playoff game", [&] { Command("Play/Playoff Game")->trigger(); }, league::ManagerKind::Computer,
       league::GameKind::Exhibition, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Computer;
    league::DailyStatus().ScheduleGameIndex = 5;
    // The choice of clubs opens on a game in progress of its kind, which its cancel ends.
    bool inProgress = false;
    league::GameKind kind = league::GameKind::Unset;
    EXPECT_TRUE(OnModal<QDialog>(
        [&](QDialog& d) {
          inProgress = league::Game().GameInProgress;
          kind = league::League().teams.GameType;
          d.reject();
        },
        c.open));
    EXPECT_TRUE(inProgress);
    EXPECT_EQ(kind, c.kind);
    EXPECT_FALSE(league::Game().GameInProgress);
    EXPECT_EQ(league::DailyStatus().ScheduleGameIndex, c.scheduleGame);
    EXPECT_EQ(g.ManagerKind[1], c.after);
    EXPECT_EQ(g.ManagerKind[2], c.after);
  }
}

// Help: the program's own manual, shipped in the program folder, and the web
// pages open in the desktop's programs; without one each says so, and a
// missing manual is named with the folder it was looked for in.
TEST_F(MainMenuWindowsTest, TheHelpMenuOpensTheManualAndThePagesOrSaysWhyNot) {
  struct Desktop : DesktopOpener {
    bool Open(const QUrl& target) override {
      opened.push_back(target.isLocalFile() ? target.toLocalFile().toStdString() : target.toString().toStdString());
      return programs;
    }
    std::vector<std::string> opened;
    bool programs = true;
  } desktop;
  const platform::ScopedBinding<DesktopOpener> bound(DesktopOpenerBinding(), desktop);
  const auto manual = platform::HostPath(league::League().folders.ProgramFolder) / "2021 Halvar Baseball Manual.pdf";
  ASSERT_GE(platform::FileLength(manual), 100u) << "the program folder holds the manual";
  const QStringList pages = {"Halvar! Forum FAQ", "Check For Game Updates", "Halvar Newsletter Sign-Up",
                             "Halvar Facebook", "Visit www.halvar-baseball.example", "Shop For Baseball Seasons"};
  Command("Help/Baseball Manual")->trigger();
  for (const QString& page : pages) window_->Command("Help/" + page)->trigger();
  ASSERT_EQ(desktop.opened.size(), 7u);
  EXPECT_EQ(std::filesystem::path(desktop.opened[0]), manual);
  for (std::size_t k = 1; k < desktop.opened.size(); ++k)
    EXPECT_TRUE(desktop.opened[k].starts_with("https://")) << desktop.opened[k];
  EXPECT_TRUE(Dialogs().messages.empty());

  desktop.programs = false;
  Command("Help/Baseball Manual")->trigger();
  EXPECT_TRUE(Dialogs().Mentions("No program is set up on this computer to open "));
  for (const QString& page : pages) window_->Command("Help/" + page)->trigger();
  // The manual and the three pages with a message of their own say so; the forum,
  // newsletter and community pages stay silent.
  EXPECT_EQ(Dialogs().messages.size(), 4u);
  EXPECT_TRUE(Dialogs().Mentions("Unable To Find Find Page!"));
  EXPECT_TRUE(Dialogs().Mentions("Unable To Connect To Page!"));
  EXPECT_FALSE(Dialogs().Mentions("No web browser"));

  platform::RemoveFile(manual);
  Command("Help/Baseball Manual")->trigger();
  EXPECT_TRUE(Dialogs().Mentions("Unable to locate '2021 Halvar Baseball Manual.pdf' in "));
}

// A message box stands over the window in use (the game screen over the main
// window), not over the main window its dialogs were made for, which the
// window manager would raise over the window in use.
TEST_F(MainMenuWindowsTest, AMessageBoxStandsOverTheWindowInUse) {
  QtDialogs boxes(window_.get());
  const platform::ScopedBinding<platform::Dialogs> shown(platform::DialogsBinding(), boxes);
  QWidget inUse;
  inUse.resize(400, 300);
  inUse.show();
  inUse.activateWindow();
  for (int k = 0; k < 5 && QApplication::activeWindow() != &inUse; ++k) QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &inUse);
  QWidget* owner = nullptr;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    owner = box->parentWidget();
    box->done(QMessageBox::Ok);
  });
  answer.start();
  platform::ShowMessage("Game Saved!");
  answer.stop();
  EXPECT_EQ(owner, &inUse);

  // A short question under a long title is as wide as the title needs, so
  // the window manager does not cut it ("Are yo... ame?").
  int width = 0, titleWidth = 0;
  QTimer measure;
  measure.setInterval(10);
  QObject::connect(&measure, &QTimer::timeout, [&] {
    auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    width = box->width();
    QFont bold = box->font();
    bold.setBold(true);
    titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
    box->done(QMessageBox::No);
  });
  measure.start();
  platform::AskYesNo("Quit?", "Are you sure you want to end this game and leave the game screen?", false);
  measure.stop();
  EXPECT_GT(width, titleWidth);

  // A passing window that goes while its box is up takes the box with it: the
  // question answers no, and nothing is freed twice.
  auto* passing = new QWidget;
  passing->resize(300, 200);
  passing->show();
  passing->activateWindow();
  for (int k = 0; k < 5 && QApplication::activeWindow() != passing; ++k) QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), passing);
  QTimer gone;
  gone.setInterval(10);
  QObject::connect(&gone, &QTimer::timeout, [&] {
    if (passing && dynamic_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      delete passing;
      passing = nullptr;
    }
  });
  gone.start();
  EXPECT_FALSE(platform::AskYesNo("Save the game?", "Please Confirm!", true));
  gone.stop();
  EXPECT_EQ(passing, nullptr);
}


// The windows kept for the run: hidden by Exit, shown again by the menu with
// what they keep (the deletion's boxes, the analysis's sort direction) and
// what each opening builds afresh (the analysis rows in city order, the photo
// folder's listing).
// The scheduled-games window is built once for the run: Cancel hides it, and
// the next opening shows the same window at the size it was left at, its
// activation bringing the day and the lists up to date.
TEST_F(MainMenuWindowsTest, TheScheduledGamesWindowIsKeptBetweenOpenings) {
  ScheduleWindow* first = nullptr;
  int leftWidth = 0;
  ASSERT_TRUE(OnModal<ScheduleWindow>(
      [&](ScheduleWindow& w) {
        first = &w;
        w.resize(w.width() - 40, w.height());
        QApplication::processEvents();
        leftWidth = w.width();
        w.Cancel();
      },
      [&] { Command("Play/Scheduled League Game")->trigger(); }));
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->isVisible());
  ScheduleWindow* second = nullptr;
  int shownWidth = 0, tiles = 0;
  ASSERT_TRUE(OnModal<ScheduleWindow>(
      [&](ScheduleWindow& w) {
        second = &w;
        shownWidth = w.width();
        tiles = static_cast<int>(w.ShownGrid().tiles.size());
        SaveWindowPicture(w, "schedule-window-again.png");
        w.Cancel();
      },
      [&] { Command("Play/Scheduled League Game")->trigger(); }));
  EXPECT_EQ(second, first);
  EXPECT_EQ(shownWidth, leftWidth);
  EXPECT_GT(tiles, 0);
}

// Play > Scheduled League Game reads the parks again before the scheduled
// games open; the button bar's Play opens them on the parks as held.
TEST_F(MainMenuWindowsTest, TheMenusScheduledGamesReadTheParksAndTheBarsPlayKeepsThem) {
  auto& park = league::League().parks.ParkTable[1];
  const std::string stored = park.Get(records::park::ParkName);
  const auto buttons = window_->findChildren<QPushButton*>("MainCommand");
  ASSERT_EQ(buttons.size(), 13);
  const struct {
    const char* way;
    std::function<void()> open;
    bool readAgain;
  } ways[] = {{"menu", [&] { Command("Play/Scheduled League Game")->trigger(); }, true},
              {"button bar", [&] { buttons[0]->click(); }, false}};
  for (const auto& w : ways) {
    park.Set(records::park::ParkName, "Held In Memory");
    // Either way the clubs marked as a game's sides are unmarked when the window closes.
    league::RosterFinish().TeamPreparedForGame[3] = 1;
    std::string seen;
    ASSERT_TRUE(OnModal<ScheduleWindow>(
        [&](ScheduleWindow& shown) {
          seen = park.Get(records::park::ParkName);
          shown.Cancel();
        },
        w.open))
        << w.way;
    EXPECT_EQ(seen == stored, w.readAgain) << w.way << ": " << seen;
    EXPECT_EQ(league::RosterFinish().TeamPreparedForGame[3], 0) << w.way;
  }
}

TEST_F(MainMenuWindowsTest, TheFreeAgentDeletionKeepsItsBoxesBetweenOpenings) {
  QString kept;
  ASSERT_TRUE(OnModal<editors::FreeAgentDeletionWindow>(
      [&](editors::FreeAgentDeletionWindow& w) {
        w.Box("PAtext")->setText("55");
        w.Box("FirstYearText")->setText("1927");
        w.findChild<QPushButton*>("CancelCommand")->click();
      },
      [&] { Command("Draft/Free Agent Deletion Tool")->trigger(); }));
  ASSERT_TRUE(OnModal<editors::FreeAgentDeletionWindow>(
      [&](editors::FreeAgentDeletionWindow& w) {
        kept = w.Box("PAtext")->text() + " " + w.Box("FirstYearText")->text();
        SaveWindowPicture(w, "free-agent-deletion-again.png");
        w.findChild<QPushButton*>("CancelCommand")->click();
      },
      [&] { Command("Draft/Free Agent Deletion Tool")->trigger(); }));
  EXPECT_EQ(kept.toStdString(), "55 1927");
}

// The projection update is kept for the run: opened again it is on the folder
// it was left in, with a file put there since listed.
TEST_F(MainMenuWindowsTest, TheProjectionUpdateOpensAgainOnTheFolderItWasLeftIn) {
  std::string left;
  ASSERT_TRUE(OnModal<editors::ProjectionUpdateWindow>(
      [&](editors::ProjectionUpdateWindow& w) {
        w.findChild<QPushButton*>("LookInGameCommand")->click();
        left = w.Folder();
        w.findChild<QPushButton*>("CloseCommand")->click();
      },
      [&] { Command("Utilities/Update Projection Data")->trigger(); }));
  ASSERT_EQ(left, platform::HostPath(league::ProgramFolderPath()).string());
  ASSERT_TRUE(platform::WriteFileAtomically(std::filesystem::path(left) / "1927UPDATE.txt", std::string(1200, ' ')));
  std::string again;
  QStringList files;
  ASSERT_TRUE(OnModal<editors::ProjectionUpdateWindow>(
      [&](editors::ProjectionUpdateWindow& w) {
        again = w.Folder();
        for (int i = 0; i < w.Files()->count(); ++i) files << w.Files()->item(i)->text();
        SaveWindowPicture(w, "projection-update-again.png");
        w.findChild<QPushButton*>("CloseCommand")->click();
      },
      [&] { Command("Utilities/Update Projection Data")->trigger(); }));
  EXPECT_EQ(again, left) << "not back on the seasons folder";
  EXPECT_TRUE(files.contains("1927UPDATE.txt")) << files.join(",").toStdString();
  // With no downloads folder "Look In Downloads Folder" leaves the lists on the seasons folder.
  const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  if (downloads.isEmpty() || !QDir(downloads).exists()) {
    std::string shown;
    ASSERT_TRUE(OnModal<editors::ProjectionUpdateWindow>(
        [&](editors::ProjectionUpdateWindow& w) {
          w.findChild<QPushButton*>("LookInDownloadsFolderCommand")->click();
          shown = w.Folder();
          w.findChild<QPushButton*>("CloseCommand")->click();
        },
        [&] { Command("Utilities/Update Projection Data")->trigger(); }));
    EXPECT_EQ(std::filesystem::path(shown), std::filesystem::path(platform::HostPath(league::SeasonsFolderPath())));
  }
}

// Import > Park Information twice: a tick and a year left by Cancel are there again.
TEST_F(MainMenuWindowsTest, TheParkImportKeepsItsBoxesBetweenOpenings) {
  const auto open = [&](const std::function<void(QDialog&)>& act) {
    return OnModal<QDialog>(act, [&] { Command("Import/Park Information From Previous Game Edition")->trigger(); });
  };
  const auto box = [](QDialog& d, const QString& text) -> QCheckBox* {
    for (auto* b : d.findChildren<QCheckBox*>())
      if (b->text() == text) return b;
    return nullptr;
  };
  ASSERT_TRUE(open([&](QDialog& d) {
    ASSERT_NE(box(d, "Park Layouts"), nullptr);
    EXPECT_FALSE(box(d, "Park Layouts")->isChecked());
    box(d, "Park Layouts")->setChecked(true);
    d.findChildren<QLineEdit*>().front()->setText("1901");
    d.findChild<QPushButton*>("Command1")->click();  // Cancel
  }));
  ASSERT_TRUE(open([&](QDialog& d) {
    EXPECT_TRUE(box(d, "Park Layouts")->isChecked());
    EXPECT_EQ(d.findChildren<QLineEdit*>().front()->text(), "1901");
    d.findChild<QPushButton*>("Command1")->click();
  }));
}

TEST_F(MainMenuWindowsTest, TheRosterAnalysisColumnsAreSharesAndItsSortDirectionCarriesOver) {
  auto players = [](QTableWidget* g, int row) { return g->item(row, 1)->text().toInt(); };
  std::vector<std::string> cities;
  ASSERT_TRUE(OnModal<editors::RosterAnalysisWindow>(
      [&](editors::RosterAnalysisWindow& w) {
        QTableWidget* g = w.Grid();
        ASSERT_EQ(g->columnCount(), 15);
        EXPECT_EQ(g->horizontalHeaderItem(2)->text(), "        SP/G") << "right-justified to 12";
        EXPECT_EQ(g->horizontalHeaderItem(4)->text(), "           C");
        // The room beside the scroll bar: the cells' and the row headings'.
        const double width = g->viewport()->width() + (g->verticalHeader()->isHidden() ? 0 : g->verticalHeader()->width());
        // Each share rounded to the nearest whole unit.
        EXPECT_EQ(g->columnWidth(0), std::lround(0.11 * width));
        EXPECT_EQ(g->columnWidth(1), std::lround(0.05 * width));
        EXPECT_EQ(g->columnWidth(7), std::lround(0.062 * width));
        EXPECT_EQ(g->columnWidth(13), std::lround(0.08 * width));
        for (int r = 0; r < g->rowCount(); ++r) cities.push_back(g->item(r, 0)->text().toStdString());
        SaveWindowPicture(w, "roster-analysis.png");
        g->horizontalHeader()->sectionClicked(1);  // ascending
        EXPECT_LE(players(g, 0), players(g, g->rowCount() - 1));
        w.findChild<QPushButton*>("Command1")->click();
      },
      [&] { Command("Reports/Teams/Roster Analysis")->trigger(); }));
  ASSERT_GE(cities.size(), 2u);
  EXPECT_TRUE(std::is_sorted(cities.begin(), cities.end()));
  ASSERT_TRUE(OnModal<editors::RosterAnalysisWindow>(
      [&](editors::RosterAnalysisWindow& w) {
        QTableWidget* g = w.Grid();
        EXPECT_EQ(g->item(0, 0)->text().toStdString(), cities.front()) << "counted again, in city order";
        g->horizontalHeader()->sectionClicked(1);  // the other way from the last
        EXPECT_GT(players(g, 0), players(g, g->rowCount() - 1) - 1);
        std::vector<int> counts;
        for (int r = 0; r < g->rowCount(); ++r) counts.push_back(players(g, r));
        EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend())) << "descending";
        w.findChild<QPushButton*>("Command1")->click();
      },
      [&] { Command("Reports/Teams/Roster Analysis")->trigger(); }));
}

TEST_F(MainMenuWindowsTest, PictureCleaningDeletesTheDamagedFilesWithoutAQuestion) {
  const auto& f = league::League().folders;
  const fs::path logos = platform::HostPath(f.TeamLogosFolder), photos = platform::HostPath(f.PlayerPhotoFolder);
  fs::create_directories(logos);
  fs::create_directories(photos);
  ASSERT_TRUE(platform::WriteFileAtomically(logos / "Broken.jpg", "0123456789"));
  ASSERT_TRUE(platform::WriteFileAtomically(logos / "Whole.jpg", "0123456789A"));
  ASSERT_TRUE(platform::WriteFileAtomically(photos / "empty.jpg", ""));
  ASSERT_TRUE(OnModal<editors::PictureCleaningWindow>(
      [&](editors::PictureCleaningWindow& w) {
        SaveWindowPicture(w, "clean-photos-menu.png");
        w.findChild<QPushButton*>("CleanCommand")->click();
      },
      [&] { Command("Utilities/Delete Unused Photo, Logo, Uniform, and Ballpark Files")->trigger(); }));
  EXPECT_TRUE(Dialogs().questions.empty()) << Dialogs().questions.front();
  ASSERT_FALSE(Dialogs().messages.empty());
  EXPECT_EQ(Dialogs().messages.back(), "Folders have been cleaned!");
  EXPECT_FALSE(fs::exists(logos / "Broken.jpg"));
  EXPECT_FALSE(fs::exists(photos / "empty.jpg"));
  EXPECT_TRUE(fs::exists(logos / "Whole.jpg"));
  // The next opening lists the photo folder as it is now.
  ASSERT_TRUE(platform::WriteFileAtomically(photos / "new.jpg", std::string(100, 'x')));
  int listed = 0;
  ASSERT_TRUE(OnModal<editors::PictureCleaningWindow>(
      [&](editors::PictureCleaningWindow& w) {
        for (int k = 0; k < 3; ++k)
          for (int i = 0; i < w.Photos(k)->count(); ++i) listed += w.Photos(k)->item(i)->text() == "new.jpg";
        w.findChild<QPushButton*>("CancelCommand")->click();
      },
      [&] { Command("Utilities/Delete Unused Photo, Logo, Uniform, and Ballpark Files")->trigger(); }));
  EXPECT_EQ(listed, 1);
}

}  // namespace
}  // namespace halvar::ui
