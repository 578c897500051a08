// The leader boards and the team reports windows, offscreen, on the bundled
// 1927 American League, with a picture of each tab to look at.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "offscreen_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <array>
#include <optional>
#include <string>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "league/files/parks.h"
#include "league/files/league_file_io.h"
#include "league/files/rules.h"
#include "league/loader/team_totals.h"
#include "league/files/program_files.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/leaders/leaders_command.h"
#include "reports/leaders/league_reports.h"
#include "reports/report_state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "season/box/report_text.h"
#include "support/fresh_state.h"
#include "support/own_report_window.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "league/files/league_state.h"
#include "ui/card/card_window.h"
#include "ui/leaders/layout_editor_window.h"
#include "ui/leaders/leader_board_window.h"
#include "ui/leaders/league_reports_window.h"
#include "ui/leaders/leaders_by_date_window.h"
#include "ui/leaders/team_reports_window.h"
#include "ui/report/report_window.h"

namespace halvar::ui::leaders {
namespace {

constexpr const char* k1927 = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";
constexpr int kNewYork = 5;

class LeadersWindowsTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k1927));
    auto table = reports::leaders::LoadLeaderTable();
    ASSERT_TRUE(table);
    table_ = std::move(*table);
  }
  static void Save(QWidget* w, const std::string& name) {
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QString(HALVAR_TEST_OUTPUT "/leaders-%1.png").arg(QString::fromStdString(name))));
  }
  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  reports::leaders::LeaderTable table_;
};

void LoseFocus(QWidget* box) {
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(box, &out);
}

// The leader boards take a player's club as his record holds it, even where
// no club's roster lists him; the other league lists count him released.
TEST_F(LeadersWindowsTest, TheLeaderBoardsKeepTheClubOfAPlayerNoRosterLists) {
  auto& club = league::League().teams.TeamTable[kNewYork];
  const int record = club.Get(records::team::RosterRecordNumbers, 1);
  ASSERT_GT(record, 0);
  club.Set(records::team::RosterRecordNumbers, 1, 0);
  const auto boards = reports::leaders::LoadLeaderTable(nullptr, false);
  const auto lists = reports::leaders::LoadLeaderTable();
  ASSERT_TRUE(boards && lists);
  EXPECT_EQ(boards->players[static_cast<std::size_t>(record)].Get(records::player::TeamNumber), kNewYork);
  EXPECT_EQ(lists->players[static_cast<std::size_t>(record)].Get(records::player::TeamNumber), 99);
}

TEST_F(LeadersWindowsTest, EveryTabShowsTheRealSeasonsLeaders) {
  LeaderBoardWindow window(nullptr, table_);
  window.ChooseSet(1);
  window.show();
  struct Tab {
    int tab;
    const char* name;
    int grid;
    const char* heading;
  } tabs[] = {{LeaderBoardWindow::kBatting, "batting", -1, "    Batting"},
              {LeaderBoardWindow::kBattingPlus, "batting-plus", 0, "    Games"},
              {LeaderBoardWindow::kPitching, "pitching", -1, "   Pitching"},
              {LeaderBoardWindow::kPitchingPlus, "pitching-plus", 0, "    WHIP"},
              {LeaderBoardWindow::kFielding, "fielding", -1, "   Fielding: P"}};
  for (const auto& t : tabs) {
    window.ShowTab(t.tab);
    const auto rows = window.Rows(t.grid);
    ASSERT_GE(rows.size(), 2u) << t.name;
    EXPECT_EQ(rows[0].rfind(t.heading, 0), 0u) << t.name << ": " << rows[0];
    EXPECT_NE(rows[1], reports::leaders::kNotAvailable) << t.name;
    Save(&window, t.name);
  }
  window.ChoosePosition(6);
  EXPECT_EQ(window.Rows(-1)[0].rfind("   Fielding: SS", 0), 0u);
  window.ShowTab(LeaderBoardWindow::kCustom);
  window.ChooseCustomReport(1);
  Save(&window, "custom");
  const auto custom = window.ViewCustomReport();
  ASSERT_GT(custom.size(), 10u);
  EXPECT_EQ(custom[0], " Halvar! PC Baseball Leaders");
}

// A click on a pitching leader opens the card on its pitching page with the
// entry the board ranked (the table's copy, which may differ from the file's).
TEST_F(LeadersWindowsTest, ALeaderRowOpensTheCardOfTheEntryTheBoardRanked) {
  int entry = 0, row = 0;
  {
    LeaderBoardWindow window(nullptr, table_);
    window.ChooseSet(1);
    window.ShowTab(LeaderBoardWindow::kPitching);
    for (row = 1; row < static_cast<int>(window.Rows(-1).size()) && entry == 0; ++row) entry = window.EntryAt(-1, row);
    --row;
  }
  ASSERT_GT(entry, 0);
  auto copy = table_;
  copy.players[static_cast<std::size_t>(entry)].Set(records::player::LastName, std::string("Tablecopy"));
  LeaderBoardWindow window(nullptr, copy);
  window.ChooseSet(1);
  window.ShowTab(LeaderBoardWindow::kPitching);
  window.show();
  auto* grid = window.findChild<QListWidget*>("PitchingGrid");
  ASSERT_NE(grid, nullptr);
  QString shownName;
  rosters::card::CardTab tab = rosters::card::CardTab::Batting;
  EXPECT_TRUE(OnModal<card::PlayerCardWindow>(
      [&](card::PlayerCardWindow& c) {
        shownName = c.NameLabel()->text();
        tab = c.CurrentTab();
        c.reject();
      },
      [&] { emit grid->itemClicked(grid->item(row)); }));
  EXPECT_TRUE(shownName.contains("Tablecopy")) << shownName.toStdString();
  EXPECT_EQ(tab, rosters::card::CardTab::Pitching);
  // The heading row holds no player: nothing opens.
  EXPECT_FALSE(OnModal<card::PlayerCardWindow>([](card::PlayerCardWindow& c) { c.reject(); },
                                               [&] { emit grid->itemClicked(grid->item(0)); }));
}

// Real figures hidden: the statistics list still takes a choice and keeps it,
// while it reads "Replay" and every board is the replay's.
TEST_F(LeadersWindowsTest, HiddenRealStatsLeaveTheListUsableAndTheBoardsOnTheReplay) {
  std::vector<std::string> replay;
  {
    LeaderBoardWindow window(nullptr, table_);
    window.ChooseSet(2);
    window.ShowTab(LeaderBoardWindow::kPitching);
    replay = window.Rows(-1);
  }
  league::EditedRules().Set(records::league_rules::HideRealStats, std::uint8_t{1});
  LeaderBoardWindow window(nullptr, table_);
  window.show();
  auto* list = window.findChild<QComboBox*>("Zlist");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->itemText(0), "Real Stats");
  EXPECT_TRUE(list->isEnabled());
  EXPECT_EQ(list->currentText(), "Replay");
  window.ChooseSet(2);
  window.ChooseSet(1);
  EXPECT_EQ(list->currentText(), "Replay");
  EXPECT_EQ(reports::leaders::SavedChoices().set, 1) << "the user's choice is stored";
  window.ShowTab(LeaderBoardWindow::kPitching);
  EXPECT_EQ(window.Rows(-1), replay);
}

// A window kept between openings fills its lists again at each activation:
// the league's names and the rule hiding the real figures as they stand then.
TEST_F(LeadersWindowsTest, AKeptWindowFollowsTheNamesAndRulesAtActivation) {
  LeaderBoardWindow window(nullptr, table_);
  window.show();
  auto* set = window.findChild<QComboBox*>("Zlist");
  auto* teams = window.findChild<QComboBox*>("TeamList");
  ASSERT_TRUE(set && teams);
  EXPECT_EQ(set->currentText(), "Real Stats");
  league::EditedRules().Set(records::league_rules::LeagueNames, 1, std::string("Other League"));
  league::EditedRules().Set(records::league_rules::HideRealStats, std::uint8_t{1});
  window.Activate(table_);
  EXPECT_EQ(teams->itemText(1), "Other League");
  EXPECT_TRUE(teams->itemText(3).startsWith("Other League-"));
  EXPECT_EQ(set->currentText(), "Replay");
  league::EditedRules().Set(records::league_rules::HideRealStats, std::uint8_t{0});
  window.Activate(table_);
  EXPECT_EQ(set->currentText(), "Real Stats");
}

// The program folder's texture is the background of the leader boards and
// of the report windows beside them.
TEST_F(LeadersWindowsTest, TheLeaderAndReportWindowsTakeTheTexture) {
  QImage texture(16, 16, QImage::Format_RGB32);
  texture.fill(QColor(90, 140, 60));
  const auto file = league::ProgramFilePath(league::kTextureFile).host;
  ASSERT_TRUE(texture.save(QString::fromStdString(file.string()), "JPG"));
  LeaderBoardWindow boards(nullptr, table_);
  LeadersByDateWindow byDate(nullptr, table_);
  TeamReportsWindow team(nullptr, table_);
  LeagueReportsWindow leagueReports(nullptr, table_);
  QuickLeagueReportWindow quick(nullptr, table_);
  WhatIfWindow whatIf(nullptr, table_);
  std::filesystem::remove(file);
  for (QWidget* w : std::initializer_list<QWidget*>{&boards, &byDate, &team, &leagueReports, &quick, &whatIf})
    EXPECT_FALSE(w->palette().brush(QPalette::Window).texture().isNull()) << w->windowTitle().toStdString();
}

TEST_F(LeadersWindowsTest, ACustomReportTakesItsKeyStatisticsAndTheStandardOnesRefuse) {
  LeaderBoardWindow window(nullptr, table_);
  window.ChooseSet(1);
  window.ShowTab(LeaderBoardWindow::kCustom);
  window.ChooseCustomReport(1);
  EXPECT_FALSE(window.PlaceKeyStatistic(1, 1, 3));
  EXPECT_TRUE(dialogs.Mentions("Standard Reports 1 thru 11 may not be changed"));
  window.ChooseCustomReport(12);
  ASSERT_TRUE(window.PlaceKeyStatistic(1, 1, 3));  // "Hits"
  EXPECT_EQ(reports::leaders::CustomLeaderReportSlots(12)[1], 3);
  const auto lines = window.ViewCustomReport();
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines[3], "   Hits" + std::string(84, ' '));  // still reaching the fourth name's column
  // The last rank row has no fourth cell to end it: the file ends on that row.
  const auto file = platform::ReadWholeFile(season::ReportFilePath());
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->ends_with("\r\n" + lines.back())) << lines.back();
  EXPECT_EQ(lines.back().rfind("10 ", 0), 0u);
  ASSERT_TRUE(window.ClearCustomReport());
  EXPECT_EQ(reports::leaders::CustomLeaderReportSlots(12)[1], 0);
  // Cleared whole, headings too; the next showing of the report brings them back.
  auto* grid = window.findChild<QTableWidget*>("LeaderGrid");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "");
  EXPECT_EQ(grid->verticalHeaderItem(0)->text(), "");
  window.ChooseCustomReport(13);
  window.ChooseCustomReport(12);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Column 1");
  EXPECT_EQ(grid->verticalHeaderItem(14)->text(), "Section 15");
}

// The custom tab as a person uses it: a report chosen in its list, renamed in
// its name box, a key statistic picked from the pitching list and clicked
// into the grid; the standard reports are locked.
TEST_F(LeadersWindowsTest, ACustomReportIsRenamedAndFilledThroughItsControls) {
  LeaderBoardWindow window(nullptr, table_);
  window.ShowTab(LeaderBoardWindow::kCustom);
  window.show();
  auto* list = window.findChild<QComboBox*>("ReportList");
  auto* name = window.findChild<QLineEdit*>("ReportText");
  auto* locked = window.findChild<QLabel*>("NoEditLabel");
  auto* frame = window.findChild<QGroupBox*>("Frame2");
  ASSERT_TRUE(list && name && locked && frame);
  // The key statistic from the start: the first name of the list of all.
  auto* all = window.findChild<QComboBox*>("AllColumnList");
  ASSERT_TRUE(all && all->count() > 0);
  EXPECT_EQ(all->currentIndex(), 0);
  EXPECT_EQ(window.findChild<QLabel*>("KEYCOLLabel")->text(), "Key Statistic:" + all->itemText(0));
  list->setCurrentIndex(0);
  EXPECT_TRUE(locked->isVisible());
  EXPECT_FALSE(name->isEnabled());
  EXPECT_EQ(frame->title().toStdString(), "Current Leader Report:General");
  list->setCurrentIndex(12);
  EXPECT_FALSE(locked->isVisible());
  name->setText("Pitchers Streaks And A Long Tail");
  LoseFocus(name);
  EXPECT_EQ(frame->title().toStdString(), "Current Leader Report:Pitchers Streaks And") << "cut to 20 characters";
  auto* pitching = window.findChild<QComboBox*>("PitchColumnList");
  ASSERT_NE(pitching, nullptr);
  const int streak = pitching->findText("Pitcher Win Streak");
  ASSERT_GE(streak, 0);
  pitching->setCurrentIndex(streak);
  emit pitching->activated(streak);
  EXPECT_EQ(window.findChild<QLabel*>("KEYCOLLabel")->text().toStdString(), "Key Statistic:Pitcher Win Streak");
  auto* grid = window.findChild<QTableWidget*>("LeaderGrid");
  emit grid->cellClicked(0, 0);
  Save(&window, "custom-renamed");
  // Back from the report window the window is activated again, the key
  // statistic chosen afresh; a report the desktop's program shows leaves it.
  auto* key = window.findChild<QLabel*>("KEYCOLLabel");
  for (const auto& [style, label] :
       {std::pair{reports::kDocumentStyle, std::string("Key Statistic:Pitcher Win Streak")},
        std::pair{reports::kTraditionalStyle, "Key Statistic:" + all->itemText(0).toStdString()}}) {
    league::League().setup.GameSetup.Set(records::game_setup::ReportStyle, static_cast<std::uint8_t>(style));
    window.ViewReport();
    EXPECT_EQ(key->text().toStdString(), label) << "View/Print, style " << style;
    pitching->setCurrentIndex(streak);
    emit pitching->activated(streak);
    window.ViewCustomReport();
    EXPECT_EQ(key->text().toStdString(), label) << "View Custom Leader Boards, style " << style;
    pitching->setCurrentIndex(streak);
    emit pitching->activated(streak);
  }
  // A desktop with no program for the file shows it in the program's own
  // report window, and its closing is a return like any other.
  halvar::testing::OwnReportWindowInstead ownWindow;
  const platform::ScopedBinding<reports::ReportPresenter> bound{reports::ReportPresenterBinding(), ownWindow};
  league::League().setup.GameSetup.Set(records::game_setup::ReportStyle, static_cast<std::uint8_t>(reports::kDocumentStyle));
  window.ViewCustomReport();
  EXPECT_EQ(key->text().toStdString(), "Key Statistic:" + all->itemText(0).toStdString());
  league::League().setup.GameSetup.Set(records::game_setup::ReportStyle, static_cast<std::uint8_t>(reports::kTraditionalStyle));
  // Read back from the program setup as a new start reads it.
  league::LoadGameSetup();
  EXPECT_EQ(platform::RTrim(reports::leaders::CustomLeaderReportNames()[12]), "Pitchers Streaks And");
  EXPECT_EQ(reports::leaders::CustomLeaderReportSlots(12)[1], 650);
  // The window as the opening screen, kept in the program setup.
  auto* opening = window.findChild<QCheckBox*>("OpeningCheck");
  ASSERT_NE(opening, nullptr);
  opening->click();
  league::LoadGameSetup();
  EXPECT_EQ(league::ProgramSetup().Get(records::game_setup::OpeningScreen), 4);
  // A standard report keeps its name.
  list->setCurrentIndex(11);
  name->setText("Mine");
  LoseFocus(name);
  EXPECT_EQ(dialogs.messages.back(), "Standard Reports 1 thru 11 may not be changed");
  EXPECT_EQ(name->text().toStdString(), platform::RTrim(reports::leaders::CustomLeaderReportNames()[11]));
  // Unchanged, the name box refuses again each time it loses the focus.
  const auto shown = dialogs.messages.size();
  LoseFocus(name);
  EXPECT_EQ(dialogs.messages.size(), shown + 1);
}

// A custom board of an index against the league, set up as a person does it
// (the report chosen, the statistic picked from the list of all, a click on
// the grid, the view button), prints the index in the averages' format.
TEST_F(LeadersWindowsTest, ACustomBoardOfBattingAveragePlusPrintsTheAveragesFormat) {
  LeaderBoardWindow window(nullptr, table_);
  window.ChooseSet(1);
  window.ShowTab(LeaderBoardWindow::kCustom);
  window.show();
  window.findChild<QComboBox*>("ReportList")->setCurrentIndex(12);
  auto* all = window.findChild<QComboBox*>("AllColumnList");
  const int plus = all->findText("Batting Average+");
  ASSERT_GE(plus, 0);
  all->setCurrentIndex(plus);
  emit all->activated(plus);
  ASSERT_EQ(window.findChild<QLabel*>("KEYCOLLabel")->text().toStdString(), "Key Statistic:Batting Average+");
  emit window.findChild<QTableWidget*>("LeaderGrid")->cellClicked(0, 0);
  QPushButton* view = nullptr;
  for (auto* b : window.findChildren<QPushButton*>())
    if (b->text() == "View Custom Leader Boards") view = b;
  ASSERT_NE(view, nullptr);
  std::filesystem::remove(season::ReportFilePath());
  view->click();
  std::ifstream printed(season::ReportFilePath());
  std::vector<std::string> rows;
  for (std::string line; std::getline(printed, line);)
    if (QRegularExpression("^ *[0-9]+ .*[A-Z]{2}[A-Z0-9] *[-0-9.]+\\s*$").match(QString::fromStdString(line)).hasMatch()) rows.push_back(line);
  ASSERT_GE(rows.size(), 5u) << "the board's leaders";
  // An index near 100 keeps its three places: "100.000" fills the seven characters.
  const QRegularExpression index("[A-Z0-9] *[0-9]{2,3}\\.000 \\s*$");
  for (const auto& row : rows) EXPECT_TRUE(index.match(QString::fromStdString(row)).hasMatch()) << row;
}

// The filters, the tab and the list lengths are held in the setup as they
// are chosen; only the statistic set is written at once, the rest by Exit.
TEST_F(LeadersWindowsTest, TheChoicesAreKeptAsTheyAreMade) {
  const auto choose = [](LeaderBoardWindow& window) {
    window.ChooseSet(2);
    window.ChooseTeams(7);
    window.ShowTab(LeaderBoardWindow::kPitching);
    QComboBox* sub = nullptr;
    for (QComboBox* box : window.findChildren<QComboBox*>())
      if (box->count() == 11 && box->itemText(10) == "Display Top 50") sub = box;
    ASSERT_NE(sub, nullptr);
    sub->setCurrentIndex(5);
  };
  {
    LeaderBoardWindow window(nullptr, table_);
    window.show();
    choose(window);
    window.close();
  }
  auto kept = reports::leaders::SavedChoices();
  EXPECT_EQ(kept.set, 2);
  EXPECT_EQ(kept.teamChoice, 7);
  EXPECT_EQ(reports::leaders::SavedBoardTab(), LeaderBoardWindow::kPitching);
  EXPECT_EQ(kept.subCount, 25);
  // Closed by its frame: only the statistic set reached the file.
  league::LoadGameSetup();
  kept = reports::leaders::SavedChoices();
  EXPECT_EQ(kept.set, 2);
  EXPECT_EQ(kept.teamChoice, 0);
  EXPECT_EQ(reports::leaders::SavedBoardTab(), 0);
  {
    LeaderBoardWindow window(nullptr, table_);
    window.show();
    choose(window);
    QPushButton* exit = nullptr;
    for (QPushButton* b : window.findChildren<QPushButton*>())
      if (b->text() == "E&xit") exit = b;
    ASSERT_NE(exit, nullptr);
    exit->click();
  }
  league::LoadGameSetup();
  kept = reports::leaders::SavedChoices();
  EXPECT_EQ(kept.teamChoice, 7);
  EXPECT_EQ(reports::leaders::SavedBoardTab(), LeaderBoardWindow::kPitching);
  EXPECT_EQ(kept.subCount, 25);
  LeaderBoardWindow again(nullptr, table_);
  EXPECT_EQ(again.findChild<QTabWidget*>()->currentIndex(), LeaderBoardWindow::kPitching);
}

// The stored entries as the lists take them: a choice outside its list
// leaves the list without one (a count of 0) and stays stored; each
// activation applies the setup again; a resize builds the new counts.
TEST_F(LeadersWindowsTest, StoredListEntriesActivationAndResize) {
  namespace gs = records::game_setup;
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::LeaderBoardSet, std::uint8_t{0});
  setup.Set(gs::LeaderBoardBattingChoice, std::int16_t{30});
  setup.Set(gs::LeaderBoardPitchingChoice, std::int16_t{22});
  setup.Set(gs::LeaderBoardSubListChoice, std::int16_t{11});
  setup.Set(gs::LeaderBoardTab, std::uint8_t{0});
  // As the setup file holds them: the window reads it again as it opens.
  league::SaveGameSetup();
  LeaderBoardWindow window(nullptr, table_);
  window.resize(1000, 700);
  window.show();
  QComboBox* set = window.findChild<QComboBox*>("Zlist");
  std::vector<QComboBox*> lengths;
  for (QComboBox* box : window.findChildren<QComboBox*>())
    if (box->count() >= 11 && box->itemText(1) == "Display Top 5") lengths.push_back(box);
  ASSERT_EQ(lengths.size(), 4u);  // batting, pitching, fielding, secondary
  EXPECT_EQ(set->currentIndex(), -1);
  EXPECT_EQ(lengths[0]->currentIndex(), -1) << "30 stands as stored, outside the list";
  EXPECT_EQ(lengths[1]->currentIndex(), 0) << "22 lies past the list: None";
  EXPECT_EQ(lengths[3]->currentIndex(), -1) << "11 is not past the 11 entries";
  EXPECT_EQ(window.Rows(-1).size(), 1u) << "no batting count: the heading alone";
  EXPECT_GT(window.Rows(-1)[0].find("Batting"), 0u);
  window.ChooseTeams(1);
  EXPECT_EQ(setup.Get(gs::LeaderBoardBattingChoice), 30);
  EXPECT_EQ(setup.Get(gs::LeaderBoardSet), 0);
  // A count chosen shows only at the next build, which a resize makes.
  lengths[0]->setCurrentIndex(2);
  EXPECT_EQ(window.Rows(-1).size(), 1u);
  window.resize(1100, 720);
  QApplication::processEvents();
  EXPECT_EQ(window.Rows(-1).size(), 11u);
  // Choices the setup takes elsewhere are the kept window's at its next activation.
  setup.Set(gs::LeaderBoardBattingChoice, std::int16_t{1});
  setup.Set(gs::LeaderBoardTeamChoice, std::uint8_t{0});
  league::SaveGameSetup();
  window.Activate(table_);
  EXPECT_EQ(lengths[0]->currentIndex(), 1);
  EXPECT_EQ(window.Rows(-1).size(), 6u);
}

TEST_F(LeadersWindowsTest, TheBattingTabLeadsToThePlayer) {
  LeaderBoardWindow window(nullptr, table_);
  window.ChooseSet(1);
  window.ShowTab(LeaderBoardWindow::kBatting);
  const int entry = window.EntryAt(-1, 1);
  ASSERT_GT(entry, 0);
  EXPECT_EQ(platform::Trim(table_.players[static_cast<std::size_t>(entry)].Get(records::player::LastName)), "Heilmann")
      << "the 1927 batting champion";
  const auto report = window.ViewReport();
  EXPECT_EQ(report[0], "    Halvar! PC Leader Boards");
  // The report's fielding section ends on right field, and so does the window.
  window.ShowTab(LeaderBoardWindow::kFielding);
  EXPECT_EQ(window.Rows(-1)[0].rfind("   Fielding: RF", 0), 0u) << window.Rows(-1)[0];
}

TEST_F(LeadersWindowsTest, TeamReportsShowTheClubsGridsWithTheirFooters) {
  TeamReportsWindow window(nullptr, table_);
  window.ChooseSet(1);
  window.ChooseTeam(kNewYork);
  window.show();
  window.ShowTab(TeamReportsWindow::kFielding);
  const std::pair<const char*, const reports::leaders::TeamReportGrid*> grids[] = {
      {"team-batting", &window.Batting()}, {"team-pitching", &window.Pitching()}, {"team-fielding", &window.Fielding()}};
  for (const auto& [name, grid] : grids) {
    EXPECT_GT(grid->rows.size(), 5u) << name;
    EXPECT_EQ(grid->footer.size(), grid->headings.size()) << name;
  }
  Save(&window, "team-reports");
  // The game list under its heading, the batting grid and its footer under
  // it, the pitching grid and its footer under those, all of one width.
  auto at = [&](const char* name) {
    QWidget* w = window.findChild<QWidget*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w ? QRect(w->mapTo(&window, QPoint(0, 0)), w->size()) : QRect();
  };
  const QRect heading = at("HeaderLabel"), games = at("BoxList"), batting = at("BatterGrid");
  const QRect battingFooter = at("BatterFooterGrid"), pitching = at("PitcherGrid"), pitchingFooter = at("PitcherFooterGrid");
  EXPECT_LE(heading.bottom(), games.top());
  EXPECT_GT(batting.top(), games.bottom());
  EXPECT_GT(battingFooter.top(), batting.bottom());
  EXPECT_GT(pitching.top(), battingFooter.bottom());
  EXPECT_GT(pitchingFooter.top(), pitching.bottom());
  for (const QRect& r : {batting, battingFooter, pitching, pitchingFooter}) {
    EXPECT_EQ(r.left(), games.left());
    EXPECT_EQ(r.width(), games.width());
  }
  auto* footer = window.findChild<QTableWidget*>("BatterFooterGrid");
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->rowCount(), 1);
  EXPECT_EQ(window.findChild<QTableWidget*>("BatterGrid")->rowCount(), static_cast<int>(window.Batting().rows.size()));
  // The CSV takes the batting grid as shown, without its footer, with the rows' index column last and no width.
  auto csv = window.CsvGrid();
  EXPECT_EQ(csv.Rows, static_cast<int>(window.Batting().rows.size()) + 1);
  EXPECT_EQ(csv.TextMatrix(csv.Rows - 1, 0), window.Batting().rows.back()[0]);
  EXPECT_EQ(csv.ColWidth.back(), 0);
  const auto lines = window.ViewReport();
  // The section opens on the grid's heading row; no title line of its own.
  EXPECT_EQ(lines[0].substr(0, 24), "New York             G  ");
  // The heading above the grids: record and averages in the program's formats.
  auto label = [&](const char* name) { return window.findChild<QLabel*>(name)->text(); };
  EXPECT_FALSE(label("TeamLabel0").trimmed().isEmpty());
  EXPECT_EQ(label("TeamLabel3"), "Record 0-0");
  EXPECT_TRUE(QRegularExpression("^Avg    \\.\\d{3}$").match(label("TeamLabel4")).hasMatch()) << label("TeamLabel4").toStdString();
  EXPECT_TRUE(QRegularExpression("^Era    \\d+\\.\\d{2}$").match(label("TeamLabel5")).hasMatch()) << label("TeamLabel5").toStdString();
}

// The batting and pitching columns are their twips scaled to the batting
// grid's width (x 1.3 / 14242): on a wide window the shares, not the cells,
// set them, and a narrow one widens a column only as far as its cells need.
TEST_F(LeadersWindowsTest, TeamReportsColumnsAreTheirTwipsScaledToTheGridsWidth) {
  TeamReportsWindow window(nullptr, table_);
  window.ChooseSet(1);
  window.ChooseTeam(kNewYork);
  window.resize(2600, 900);
  window.show();
  QApplication::processEvents();
  auto* batting = window.findChild<QTableWidget*>("BatterGrid");
  auto* pitching = window.findChild<QTableWidget*>("PitcherGrid");
  ASSERT_TRUE(batting && pitching);
  const double perTwip = batting->width() * 1.3 / 14242;
  auto column = [](QTableWidget* grid, const char* heading) {
    for (int c = 0; c < grid->columnCount(); ++c)
      if (grid->horizontalHeaderItem(c) && grid->horizontalHeaderItem(c)->text() == heading) return grid->columnWidth(c);
    ADD_FAILURE() << heading;
    return 0;
  };
  const struct {
    QTableWidget* grid;
    const char* heading;
    int twips;
  } cases[] = {{batting, "G", 375}, {batting, "PA", 425}, {batting, "Avg", 500}, {batting, "OPS", 500},
               {pitching, "GS", 425}, {pitching, "IP", 550}, {pitching, "WHIP", 600}, {pitching, "ERA", 550}};
  for (const auto& c : cases) EXPECT_NEAR(column(c.grid, c.heading), c.twips * perTwip, 1.0) << c.heading;
  Save(&window, "team-reports-wide");
  // Narrow, every figure still whole: the columns' cells fit them.
  window.resize(900, 700);
  QApplication::processEvents();
  for (int c = 1; c < batting->columnCount(); ++c) {
    if (batting->isColumnHidden(c)) continue;
    int widest = batting->horizontalHeader()->sectionSizeHint(c);
    for (int r = 0; r < batting->rowCount(); ++r)
      if (const QTableWidgetItem* item = batting->item(r, c))
        widest = std::max(widest, batting->fontMetrics().horizontalAdvance(item->text()));
    EXPECT_GE(batting->columnWidth(c), widest) << c;
  }
}

TEST_F(LeadersWindowsTest, TeamReportsSetRealBesideReplayAndListTheClubsGames) {
  TeamReportsWindow window(nullptr, table_);
  window.ChooseTeam(kNewYork);
  window.show();
  window.ShowTab(TeamReportsWindow::kRealVsReplay);
  const QString text = window.RealVsReplayText();
  EXPECT_TRUE(text.startsWith("New York Batting (Real vs Computer)"));
  EXPECT_TRUE(text.contains("New York Pitching (Real vs Computer)"));
  EXPECT_TRUE(text.contains("\nComputer "));
  Save(&window, "team-real-vs-replay");
  // Nothing played yet: the short heading, then the separator and the schedule.
  EXPECT_EQ(window.Games().heading, reports::leaders::kGameListHeading);
  ASSERT_GT(window.Games().rows.size(), 100u);
  EXPECT_EQ(window.Games().rows[0], std::string(199, '-'));
  EXPECT_FALSE(window.OpenGame(1));
  window.ShowTab(TeamReportsWindow::kDailyStarters);
  Save(&window, "team-daily-starters");
  // The daily starters' columns are shares of the grid's width: Date .16,
  // Starter .36, Opp .12, Opp Starter .36.
  auto* starters = window.findChild<QTableWidget*>("DailyStartGrid");
  ASSERT_NE(starters, nullptr);
  ASSERT_EQ(starters->columnCount(), 4);
  const int width = starters->viewport()->width();
  const double shares[] = {0.16, 0.36, 0.12, 0.36};
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(starters->columnWidth(c), shares[c] * width, 1) << c;
  const auto lines = window.ViewGameScores();
  EXPECT_EQ(lines.size(), window.Games().rows.size() + 1);
}

TEST_F(LeadersWindowsTest, TeamReportsKindsPlayoffsAndEveryClub) {
  TeamReportsWindow window(nullptr, table_);
  window.ChooseSet(1);
  window.ChooseTeam(kNewYork);
  window.show();
  const char* kinds[] = {"team-roster", "team-batting-standard", "team-batting-lr", "team-value"};
  for (int item = 0; item < 4; ++item) {
    window.ChooseBattingKind(item);
    EXPECT_GT(window.Batting().rows.size(), 5u) << kinds[item];
    Save(&window, kinds[item]);
  }
  EXPECT_EQ(window.Batting().title, "New York Player Value");
  EXPECT_GT(platform::Val(window.Batting().rows[0][2]), 0) << "the salary routine values the players";
  const std::pair<const char*, const char*> pitchingKinds[] = {{"New York Pitching", "team-pitching-standard"},
                                                              {"New York Pitching L/R", "team-pitching-lr"}};
  for (int item = 0; item < 2; ++item) {
    window.ChoosePitchingKind(item);
    EXPECT_EQ(window.Pitching().title, pitchingKinds[item].first);
    EXPECT_GT(window.Pitching().rows.size(), 5u) << pitchingKinds[item].second;
    Save(&window, pitchingKinds[item].second);
  }
  window.ChoosePitchingKind(0);
  window.ChooseBattingKind(0);
  window.ChooseAllTeams(true);
  auto csv = window.CsvGrid();
  EXPECT_GT(csv.Rows, 8 * 20) << "every club's roster under one heading row";
  EXPECT_EQ(csv.TextMatrix(0, 0), "New York");
  std::array<bool, reports::leaders::kTeamReportKinds> chosen{};
  chosen[0] = chosen[3] = true;
  window.ChooseReportKinds(chosen);
  auto lines = window.ViewReport();
  // A section is its heading row: the club's city, then the kind's headings.
  const auto headed = [](const std::vector<std::string>& l, const std::string& city, const std::string& part) {
    return std::count_if(l.begin(), l.end(), [&](const std::string& x) {
      return x.rfind(city + " ", 0) == 0 && x.find(part) != std::string::npos;
    });
  };
  EXPECT_EQ(headed(lines, "New York", " EN "), 1) << "the roster";
  EXPECT_EQ(headed(lines, "Boston", "Avg/L"), 1) << "the batting L/R";
  EXPECT_EQ(window.findChild<QListWidget*>("TeamList")->currentItem()->text(), "Washington") << "the list stays on the last club shown";
  EXPECT_EQ(window.findChild<QComboBox*>("BattingList")->currentText(), "L/R") << "the batting list on the last batting kind written";
  // No playoff game played: the playoff set lists nobody, and a club gets its roster alone.
  window.ChooseAllTeams(false);
  window.ChooseTeam(kNewYork);
  window.ChooseSet(3);
  window.ChooseBattingKind(1);
  EXPECT_TRUE(window.Batting().rows.empty());
  Save(&window, "team-playoffs");
  lines = window.ViewReport();
  EXPECT_EQ(lines[0].substr(0, 19), "New York         EN");
  EXPECT_EQ(headed(lines, "New York", "Avg/L"), 0);
  EXPECT_EQ(window.findChild<QComboBox*>("BattingList")->currentText(), "Roster") << "the roster alone was written";
}

void ClickAt(QWidget* viewport, QPoint at);

TEST_F(LeadersWindowsTest, LeadersByDateRefusesTheWholeYearAndNamesTheMostValuableOnlyAfterGames) {
  LeadersByDateWindow window(nullptr, table_);
  window.show();
  // Before any Refresh the report holds the title and both heading lines.
  const auto unrefreshed = window.ViewReport();
  ASSERT_EQ(unrefreshed.size(), 5u);
  EXPECT_EQ(unrefreshed[2].rfind("Batting", 0), 0u);
  EXPECT_EQ(unrefreshed[4].rfind("Pitching", 0), 0u);
  EXPECT_FALSE(window.Refresh());
  EXPECT_TRUE(dialogs.Mentions("You must select a range of dates!"));
  window.ChooseRange(5, 11, 5, 10);
  EXPECT_FALSE(window.Refresh());
  EXPECT_TRUE(dialogs.Mentions("The last day of the range must be after the first day!"));
  window.ChooseRange(4, 1, 4, 30);
  ASSERT_TRUE(window.Refresh());
  EXPECT_EQ(window.BattingRows(), 0) << "no game played yet";
  EXPECT_EQ(window.MostValuablePlayer().toStdString(), "Most Valuable Player: None");
  EXPECT_EQ(window.MostValuablePitcher().toStdString(), "Most Valuable Pitcher: None");
  Save(&window, "by-date");
  EXPECT_EQ(window.ViewReport()[0], "Leaders from April 1 to April 30 for Both Leagues");

  // A day played: the range's best batter and pitcher named with their clubs.
  season::Autoplay().Seeded = true;
  season::Autoplay().Seed = 1927;
  ASSERT_FALSE(season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = 1}).failed);
  auto table = reports::leaders::LoadLeaderTable();
  ASSERT_TRUE(table);
  LeadersByDateWindow played(nullptr, std::move(*table));
  played.show();
  played.ChooseRange(4, 1, 4, 30);
  ASSERT_TRUE(played.Refresh());
  EXPECT_GT(played.BattingRows(), 0);
  // Headings and the innings cell keep their leading blanks.
  auto* batting = played.findChild<QTableWidget*>("BattingGrid");
  auto* pitching = played.findChild<QTableWidget*>("PitchingGrid");
  ASSERT_TRUE(batting && pitching);
  EXPECT_EQ(batting->horizontalHeaderItem(2)->text(), "  G");
  EXPECT_EQ(batting->horizontalHeaderItem(13)->text(), "    Avg");
  EXPECT_EQ(pitching->horizontalHeaderItem(3)->text(), "   IP");
  ASSERT_GT(pitching->rowCount(), 0);
  EXPECT_EQ(pitching->item(0, 3)->text().size(), 5);
  const QRegularExpression named("^MVP: \\S.* \\([A-Z0-9]{2,3}\\)$");
  EXPECT_TRUE(named.match(played.MostValuablePlayer()).hasMatch()) << played.MostValuablePlayer().toStdString();
  EXPECT_TRUE(named.match(played.MostValuablePitcher()).hasMatch()) << played.MostValuablePitcher().toStdString();
  // A click on a cell of the first row sorts its column, highest first, as a heading click does.
  Save(&played, "by-date-played");
  ASSERT_GT(batting->rowCount(), 2);
  ClickAt(batting->viewport(), batting->visualItemRect(batting->item(0, 4)).center());
  for (int r = 1; r < batting->rowCount(); ++r)
    EXPECT_GE(batting->item(r - 1, 4)->text().toInt(), batting->item(r, 4)->text().toInt()) << "row " << r;
}

// A person's left click at `at` in `viewport`.
void ClickAt(QWidget* viewport, QPoint at) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &e);
  }
}

// A person's click on a heading of the grid.
void ClickHeading(QTableWidget* grid, int column) {
  QHeaderView* header = grid->horizontalHeader();
  ClickAt(header->viewport(),
          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
}

std::vector<double> Column(const QTableWidget* grid, int column) {
  std::vector<double> values;
  for (int r = 0; r < grid->rowCount(); ++r) values.push_back(grid->item(r, column)->text().toDouble());
  return values;
}

// The window's button captioned `caption`; none when it has none.
QPushButton* ButtonOf(QWidget& w, const QString& caption) {
  for (auto* b : w.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  return nullptr;
}

// A person's click on a cell of the grid.
void ClickCell(QTableWidget* grid, int row, int column) {
  grid->scrollToItem(grid->item(row, column));
  ClickAt(grid->viewport(), grid->visualItemRect(grid->item(row, column)).center());
}

// Back from the CSV window the team reports start on the first club of the
// list again: the CSV window is no child window that keeps the club shown.
TEST_F(LeadersWindowsTest, TeamReportsBackFromTheCsvWindowShowTheFirstClub) {
  TeamReportsWindow window(nullptr, table_);
  window.ChooseTeam(kNewYork);
  window.show();
  auto* teams = window.findChild<QListWidget*>("TeamList");
  ASSERT_EQ(teams->currentItem()->text(), "New York");
  QPushButton* csv = ButtonOf(window, "CSV");
  ASSERT_NE(csv, nullptr);
  bool seen = false;
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == &window) return;
    look.stop();
    seen = true;
    w->close();
  });
  look.start();
  csv->click();
  EXPECT_TRUE(seen) << "the CSV window was shown";
  EXPECT_EQ(teams->currentItem()->text(), teams->item(0)->text());
  EXPECT_EQ(window.Batting().title, platform::Trim(teams->item(0)->text().toStdString()) + " Batting");
}

// The league reports' CSV button opens the run's one save window, as every
// other export does: the name typed there stays for the next opening.
TEST_F(LeadersWindowsTest, LeagueReportsExportThroughTheOneKeptCsvWindow) {
  LeagueReportsWindow window(nullptr, table_);
  window.show();
  auto* csv = window.findChild<QPushButton*>("CsvCommand");
  ASSERT_NE(csv, nullptr);
  std::vector<QWidget*> shown;
  QString typedAgain;
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == &window) return;
    auto* name = w->findChild<QLineEdit*>();
    if (shown.empty() && name) name->setText("compare");
    if (!shown.empty() && name) typedAgain = name->text();
    shown.push_back(w);
    w->close();
  });
  look.start();
  csv->click();
  csv->click();
  look.stop();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], shown[1]) << "one window for the run";
  EXPECT_EQ(typedAgain, "compare");
}

// A double click on a player of the team reports opens his card over the
// club's listed players, read-only, and the club stays shown afterwards.
TEST_F(LeadersWindowsTest, TeamReportsDoubleClickOpensThePlayersCardOverHisClub) {
  TeamReportsWindow window(nullptr, table_);
  window.ChooseSet(1);
  window.ChooseTeam(kNewYork);
  window.ChooseBattingKind(1);
  window.show();
  auto* grid = window.findChild<QTableWidget*>("BatterGrid");
  ASSERT_NE(grid, nullptr);
  ASSERT_GT(window.Batting().rows.size(), 3u);
  const std::string name = window.Batting().rows[3][0];
  const std::string last = name.substr(0, name.find(','));
  QString shownName;
  int listed = 0;
  bool readOnly = false;
  EXPECT_TRUE(OnModal<card::PlayerCardWindow>(
      [&](card::PlayerCardWindow& c) {
        shownName = c.NameLabel()->text();
        listed = c.PlayerList()->count();
        c.grab().save(HALVAR_TEST_OUTPUT "/leaders-team-player-card.png");
        c.ShowTab(rosters::card::CardTab::Manager);
        const auto boxes = c.ManagerPage()->findChildren<QCheckBox*>();
        readOnly = !boxes.isEmpty() && std::none_of(boxes.begin(), boxes.end(), [](QCheckBox* b) { return b->isEnabled(); });
        c.reject();
      },
      [&] { emit grid->cellDoubleClicked(3, 0); }));
  EXPECT_TRUE(shownName.contains(QString::fromStdString(last))) << shownName.toStdString() << " for " << name;
  EXPECT_GE(listed, static_cast<int>(window.Batting().rows.size())) << "the club's players are listed";
  EXPECT_TRUE(readOnly);
  EXPECT_EQ(window.findChild<QListWidget*>("TeamList")->currentItem()->text(), "New York") << "the club shown stays";
  EXPECT_FALSE(window.OpenPlayer(0, -1)) << "no row, no card";
}

// In the team reports a click in the first player row sorts by its column,
// as a heading click does, and the column is kept; a lower row does not sort.
TEST_F(LeadersWindowsTest, TeamReportsFirstRowClickSortsLikeAHeading) {
  TeamReportsWindow window(nullptr, table_);
  window.ChooseSet(1);
  window.ChooseTeam(kNewYork);
  window.ChooseBattingKind(1);
  window.ChoosePitchingKind(0);
  window.show();
  namespace rl = reports::leaders;
  for (int tab : {0, 1}) {
    QApplication::processEvents();
    auto* grid = window.findChild<QTableWidget*>(tab == 0 ? "BatterGrid" : "PitcherGrid");
    ASSERT_NE(grid, nullptr);
    const auto& shown = tab == 0 ? window.Batting() : window.Pitching();
    const auto& headings = shown.headings;
    const char* wanted = tab == 0 ? "HR" : "K";
    const auto it = std::find_if(headings.begin(), headings.end(), [&](const std::string& h) { return platform::Trim(h) == wanted; });
    ASSERT_NE(it, headings.end()) << wanted;
    const int column = static_cast<int>(it - headings.begin());
    const int item = tab == 0 ? rl::SortKindItem(rl::BattingKind::Standard) : rl::SortKindItem(rl::PitchingKind::Standard);
    window.SortBy(tab == 1, 0);
    ClickCell(grid, 2, column);
    EXPECT_EQ(rl::StoredSortColumn(tab == 1, item), 0) << "a lower row only selects";
    ClickCell(grid, 0, column);
    EXPECT_EQ(rl::StoredSortColumn(tab == 1, item), column);
    std::vector<double> values;
    for (const auto& row : shown.rows) values.push_back(platform::Val(row[static_cast<std::size_t>(column)]));
    EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend())) << wanted << " highest first";
    EXPECT_NE(values.front(), values.back());
  }
}

// The league reports window opens on the clubs' real batting, a grid row a
// club under dark red headings, the league line under it; heading clicks
// turn the order round, the what-if grid's clicks counting in the same turn.
TEST_F(LeadersWindowsTest, LeagueReportsGridSortsOnAHeadingClickSharedWithTheWhatIfGrid) {
  // As "Team Compare" opens the window: the real totals summed from the players.
  ASSERT_EQ(league::SumEveryActiveTeamsTotals(engine::CurrentGameDay()), 0);
  LeagueReportsWindow window(nullptr, table_);
  window.show();
  for (const char* name : {"LeagueList", "ReportList", "Zlist", "RegularPlayoffList"})
    ASSERT_NE(window.findChild<QComboBox*>(name), nullptr) << name;
  EXPECT_EQ(window.findChild<QComboBox*>("ReportList")->count(), 3);
  EXPECT_EQ(window.findChild<QComboBox*>("ReportList")->currentText(), "Batting");
  EXPECT_EQ(window.findChild<QComboBox*>("Zlist")->currentText(), "Real Stats");
  EXPECT_EQ(window.findChild<QComboBox*>("RegularPlayoffList")->currentText(), "Regular Season");
  EXPECT_EQ(window.findChild<QComboBox*>("LeagueList")->currentText(), "All Teams");
  auto* grid = window.findChild<QTableWidget*>("Grid");
  auto* footer = window.findChild<QTableWidget*>("FooterGrid");
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(footer, nullptr);
  ASSERT_EQ(grid->rowCount(), 8);
  ASSERT_EQ(grid->columnCount(), 22);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Batting");
  EXPECT_EQ(footer->rowCount(), 1);
  EXPECT_EQ(footer->item(0, 18)->text().toStdString(), window.Grid().footer[18]);
  EXPECT_EQ(footer->item(0, 0)->background().color(), QColor(128, 0, 0));
  const auto averages = Column(grid, 18);
  EXPECT_TRUE(std::is_sorted(averages.rbegin(), averages.rend())) << "the highest average first";
  Save(&window, "league-batting");
  // Every club in sight when the grid has the room: none under the
  // horizontal bar that the wide columns bring, and no vertical bar.
  QApplication::processEvents();
  const int last = grid->rowCount() - 1;
  EXPECT_LE(grid->rowViewportPosition(last) + grid->rowHeight(last), grid->viewport()->height());
  EXPECT_FALSE(grid->verticalScrollBar()->isVisible());

  constexpr int kHomeRuns = 6, kGames = 1, kAtBats = 3;
  ClickHeading(grid, kHomeRuns);
  const auto homeRuns = Column(grid, kHomeRuns);
  EXPECT_TRUE(std::is_sorted(homeRuns.begin(), homeRuns.end())) << "the first heading click sorts ascending";
  EXPECT_NE(homeRuns.front(), homeRuns.back());
  ClickHeading(grid, kGames);
  const auto games = Column(grid, kGames);
  EXPECT_TRUE(std::is_sorted(games.rbegin(), games.rend())) << "the next, on another column, descending";
  // A click on a club row below the first does not sort.
  const std::string firstClub = window.Grid().rows[0][0];
  grid->cellClicked(2, kHomeRuns);
  EXPECT_EQ(window.Grid().rows[0][0], firstClub);
  // The comparison report and the CSV follow the grid's order.
  EXPECT_TRUE(window.Lines()[1].starts_with(platform::Left(platform::Trim(firstClub), 11))) << window.Lines()[1];
  EXPECT_EQ(window.CsvGrid().TextMatrix(1, 0), platform::Trim(firstClub));
  EXPECT_EQ(window.Lines().size(), 11u) << "a heading, the eight clubs and two total lines";

  // A heading click in the what-if grid in between turns the order round there.
  WhatIfWindow whatIf(nullptr, table_);
  whatIf.show();
  whatIf.Refresh();
  auto* whatIfGrid = whatIf.findChild<QTableWidget*>();
  ASSERT_NE(whatIfGrid, nullptr);
  ClickHeading(whatIfGrid, kAtBats);
  std::vector<double> atBats;
  for (const auto& row : whatIf.Shown().rows) atBats.push_back(platform::Val(row[kAtBats]));
  EXPECT_TRUE(std::is_sorted(atBats.begin(), atBats.end())) << "after a descending sort in the league grid: ascending";
  ClickHeading(grid, kHomeRuns);
  const auto again = Column(grid, kHomeRuns);
  EXPECT_TRUE(std::is_sorted(again.rbegin(), again.rend())) << "after the what-if grid's ascending sort: descending";
  Save(&window, "league-batting-sorted");
  EXPECT_EQ(window.ViewReport(), window.Lines());
}

// The report window takes the screen's width: on one of 1600 pixels the
// standings, their E column and every record column on, stand whole in it.
TEST_F(LeadersWindowsTest, TheStandingsReportStandsWholeOnAScreen1600PixelsWide) {
  EXPECT_EQ(ReportWindowSize({1600, 900}), QSize(1536, 837));
  EXPECT_EQ(ReportWindowSize({1600, 1000}), QSize(1536, 930));
  EXPECT_EQ(ReportWindowSize({1366, 728}), QSize(1311, 677));
  EXPECT_EQ(ReportWindowSize({3840, 1080}).width(), 3417) << "a screen over twice as wide as high";
  league::League().setup.GameSetup.Set(records::game_setup::StandingsMagicChoice, std::uint8_t{4});
  ASSERT_TRUE(season::WriteReportFile(reports::leaders::LeagueStandingsReportLines()));
  reports::Viewer().ReportKind = "STANDINGS";
  ReportWindow window;
  window.resize(ReportWindowSize({1600, 900}));
  window.show();
  window.LoadReport();
  QApplication::processEvents();
  auto* text = window.findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->toPlainText().contains("EI"));
  EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
  Save(&window, "standings-report-1600");
}

// Exit keeps the four choices for the next opening; the close box leaves the first entries.
TEST_F(LeadersWindowsTest, LeagueReportsReopenAfterExitOnTheChoicesLeft) {
  {
    LeagueReportsWindow window(nullptr, table_);
    window.show();
    window.ChooseReport(LeagueReportsWindow::kFielding);
    window.ChooseSet(2);
    window.ChooseTeams(1);
    ASSERT_NE(ButtonOf(window, "E&xit"), nullptr);
    ButtonOf(window, "E&xit")->click();
  }
  {
    LeagueReportsWindow window(nullptr, table_);
    window.show();
    EXPECT_EQ(window.findChild<QComboBox*>("ReportList")->currentText(), "Fielding");
    EXPECT_EQ(window.findChild<QComboBox*>("Zlist")->currentText(), "Replay Stats");
    EXPECT_EQ(window.findChild<QComboBox*>("LeagueList")->currentIndex(), 1);
    EXPECT_EQ(window.Grid().headings.front(), "Fielding");
    window.close();
  }
  LeagueReportsWindow window(nullptr, table_);
  EXPECT_EQ(window.findChild<QComboBox*>("ReportList")->currentText(), "Batting");
  EXPECT_EQ(window.findChild<QComboBox*>("Zlist")->currentText(), "Real Stats");
}

// Through its opener the window is built once: "E&xit" hides it and the next
// opening is the same window on the choices left; the close box unloads it.
// The league hub's opener keeps the leader boards for the run: the second
// opening is the same window, its View/Print ticks as they were left.
TEST_F(LeadersWindowsTest, TheHubsLeadersOpenerKeepsTheWindow) {
  QWidget owner;
  QPointer<LeaderBoardWindow> seen[2];
  bool ticked[2] = {true, true};
  const auto pitchingPlus = [](LeaderBoardWindow& w) {
    QCheckBox* box = nullptr;
    for (QCheckBox* b : w.findChild<QGroupBox*>("Frame4")->findChildren<QCheckBox*>())
      if (b->text() == "Pitching +") box = b;
    return box;
  };
  for (int k = 0; k < 2; ++k) {
    QTimer::singleShot(100, [&, k] {
      seen[k] = dynamic_cast<LeaderBoardWindow*>(QApplication::activeModalWidget());
      if (!seen[k]) return;
      QCheckBox* box = pitchingPlus(*seen[k]);
      ticked[k] = box && box->isChecked();
      if (box && k == 0) box->setChecked(false);
      ButtonOf(*seen[k], "E&xit")->click();
    });
    OpenKeptLeaderBoards(&owner);
  }
  ASSERT_TRUE(seen[0]);
  EXPECT_TRUE(ticked[0]);
  EXPECT_EQ(seen[1].data(), seen[0].data()) << "the second opening is the first window";
  EXPECT_FALSE(ticked[1]) << "its tick as it was left";
}

TEST_F(LeadersWindowsTest, LeagueReportsOpenerKeepsTheWindowUntilItsCloseBox) {
  QWidget owner;
  QPointer<LeagueReportsWindow> seen[3];
  QString report[3];
  const auto open = [&](int k, const std::function<void(LeagueReportsWindow&)>& act) {
    QTimer::singleShot(100, [&, k, act] {
      seen[k] = dynamic_cast<LeagueReportsWindow*>(QApplication::activeModalWidget());
      if (!seen[k]) return;
      report[k] = seen[k]->findChild<QComboBox*>("ReportList")->currentText();
      act(*seen[k]);
    });
    OpenLeagueReports(&owner);
  };
  open(0, [](LeagueReportsWindow& w) {
    w.ChooseReport(LeagueReportsWindow::kPitching);
    ButtonOf(w, "E&xit")->click();
  });
  QPointer<LeagueReportsWindow> first = seen[0];
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->isVisible());
  bool same = false;
  open(1, [&](LeagueReportsWindow& w) {
    same = &w == first.data();
    w.close();
  });
  EXPECT_TRUE(same) << "the second opening is the first window";
  EXPECT_EQ(report[1], "Pitching");
  EXPECT_FALSE(first) << "the close box unloaded it";
  open(2, [](LeagueReportsWindow& w) { ButtonOf(w, "E&xit")->click(); });
  EXPECT_TRUE(seen[2]);
  EXPECT_EQ(report[2], "Batting");
}

// Refresh reads the league again: a day played since the window opened is in its report.
TEST_F(LeadersWindowsTest, LeagueReportsRefreshReadsTheLeagueAgain) {
  LeagueReportsWindow window(nullptr, table_);
  window.show();
  window.ChooseSet(2);
  window.ChooseReport(LeagueReportsWindow::kBatting);
  const std::vector<std::string> before = window.Lines();
  season::Autoplay().Seeded = true;
  season::Autoplay().Seed = 1927;
  ASSERT_FALSE(season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = 1}).failed);
  window.ChooseReport(LeagueReportsWindow::kBatting);
  EXPECT_EQ(window.Lines(), before) << "the window keeps what it read until Refresh";
  QPushButton* refresh = nullptr;
  for (auto* b : window.findChildren<QPushButton*>())
    if (b->text() == "Refresh") refresh = b;
  ASSERT_NE(refresh, nullptr);
  refresh->click();
  EXPECT_NE(window.Lines(), before);
  EXPECT_EQ(window.Lines().size(), before.size());
  Save(&window, "league-batting-refreshed");
}

TEST_F(LeadersWindowsTest, LeagueGridsForALeagueAndThePlayoffsAndTheQuickReport) {
  LeagueReportsWindow window(nullptr, table_);
  window.show();
  window.ChooseReport(LeagueReportsWindow::kPitching);
  window.ChooseTeams(4);  // the first league's second division holds no club
  EXPECT_TRUE(window.Grid().rows.empty());
  window.ChooseTeams(0);
  EXPECT_EQ(window.Grid().rows.size(), 8u);
  auto csv = window.CsvGrid();
  EXPECT_EQ(csv.Rows, 9) << "the headings and the clubs, no league line";
  const auto playoffFile = league::leaguefile::InLeagueFolder("TeamPlf").host;
  std::filesystem::remove(playoffFile);
  window.ChoosePlayoffs(true);
  EXPECT_TRUE(window.Grid().rows.empty()) << "no playoff game played";
  // Each club's playoff totals go to the league folder's "TeamPlf", record N club N.
  EXPECT_GE(std::filesystem::file_size(playoffFile), 8u * records::TeamRecord::kRecordLength);
  Save(&window, "league-playoffs");

  QuickLeagueReportWindow quick(nullptr, table_);
  quick.show();
  // Both leagues are offered under the rules' names, the one-league season's
  // second league too, with whatever name it has.
  for (int l = 1; l <= 3; ++l) {
    const auto* box = quick.findChild<QCheckBox*>(QString("LeagueCheck%1").arg(l));
    ASSERT_NE(box, nullptr) << l;
    EXPECT_TRUE(box->isVisible()) << l;
    EXPECT_EQ(box->text().toStdString(), l == 3 ? "Both Combined" : platform::RTrim(league::LeagueName(l))) << l;
  }
  for (int l = 1; l <= 3; ++l) quick.ChooseLeague(l, false);
  EXPECT_TRUE(quick.BuildReport().empty());
  EXPECT_TRUE(dialogs.Mentions("You must select at least one league!"));
  quick.ChooseLeague(1, true);
  quick.ChooseLeague(3, true);
  quick.ChooseSections(true, false, true, false, false);
  Save(&quick, "quick-league-report");
  auto* startMonth = quick.findChild<QComboBox*>("StartMonthList");
  auto* stopDay = quick.findChild<QComboBox*>("StopDayList");
  ASSERT_TRUE(startMonth && stopDay);
  const int month = startMonth->currentIndex(), day = stopDay->currentIndex();
  quick.ChooseRange(month == 0 ? 2 : 1, 1, 12, day == 0 ? 2 : 1);
  league::League().setup.GameSetup.Set(records::game_setup::ReportStyle, std::uint8_t{reports::kTraditionalStyle});
  const auto lines = quick.BuildReport();
  // Back from the report window the range is on the last day played again.
  EXPECT_EQ(startMonth->currentIndex(), month);
  EXPECT_EQ(stopDay->currentIndex(), day);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with(" Standings"); }), 2)
      << "the sections once for each ticked league";
  // The rankings leave the league reports' lists as the last league's set them.
  LeagueReportsWindow after(nullptr, table_);
  EXPECT_EQ(after.findChild<QComboBox*>("ReportList")->currentText(), "Fielding");
  EXPECT_EQ(after.findChild<QComboBox*>("Zlist")->currentText(), "Replay Stats");
  EXPECT_EQ(after.findChild<QComboBox*>("LeagueList")->currentIndex(), 0) << "both leagues combined: all teams";
}

TEST_F(LeadersWindowsTest, WhatIfListsTheRealLineBesideTheProjection) {
  WhatIfWindow window(nullptr, table_);
  window.show();
  auto* years = window.findChild<QComboBox*>("YearList");
  ASSERT_NE(years, nullptr);
  EXPECT_EQ(years->count(), 2050 - 1876 + 1);
  EXPECT_EQ(years->currentText(), "2015");
  // Every entry of the sorted park list, named or not.
  auto* parks = window.findChild<QComboBox*>("PARKList");
  ASSERT_NE(parks, nullptr);
  EXPECT_EQ(parks->count(), league::kParkCount);
  window.Refresh();  // batters of 400 or more plate appearances (hit by pitch aside)
  const std::size_t regulars = window.Shown().rows.size();
  ASSERT_GT(regulars, 30u);
  for (const auto& row : window.Shown().rows)
    EXPECT_GE(platform::Val(row[3]) + platform::Val(row[8]), 300) << row[1];
  window.ChooseFilters(0, 2, 0, 0);  // everybody
  window.Refresh();
  ASSERT_GT(window.Shown().rows.size(), 100u);
  EXPECT_GT(window.Shown().rows.size(), regulars);
  EXPECT_EQ(window.Shown().rows[0].size(), window.Shown().headings.size());
  // The columns take their designed twips (15 to a pixel), wider only where a text needs it.
  auto* cells = window.findChild<QTableWidget*>();
  ASSERT_NE(cells, nullptr);
  EXPECT_GE(cells->columnWidth(1), 1800 / 15) << "the name column";
  EXPECT_GE(cells->columnWidth(13), 385 / 15) << "the blank column between the lines";
  Save(&window, "what-if");
  window.ChooseFilters(1, 1, 0, 0);  // the league's pitchers: the bundled league is one league
  window.Refresh();
  EXPECT_GT(window.Shown().rows.size(), 30u);
  // Two heading clicks on at bats: one way, then the other, the rows numbered anew.
  window.SortBy(3);
  const auto& rows = window.Shown().rows;
  const double first = platform::Val(rows.front()[3]), last = platform::Val(rows.back()[3]);
  window.SortBy(3);
  EXPECT_EQ(platform::Val(window.Shown().rows.front()[3]), last);
  EXPECT_EQ(platform::Val(window.Shown().rows.back()[3]), first);
  EXPECT_EQ(window.Shown().rows.front()[0], "1");
  // View with Print Max 10: the heading line and ten rows, figures from column 30.
  auto* most = window.findChild<QComboBox*>("PrintMaxList");
  ASSERT_NE(most, nullptr);
  most->setCurrentText("10");
  league::League().setup.GameSetup.Set(records::game_setup::ReportStyle, std::uint8_t{0});
  const auto shownRows = window.Shown().rows;
  const auto lines = window.ViewReport();
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[1].substr(0, 3), " 1 ");
  EXPECT_NE(lines[1].substr(29, 4).find_first_not_of(' '), std::string::npos) << lines[1];
  // Back from the report window the lists start on their first entries; the grid stays.
  EXPECT_EQ(most->currentText(), "All");
  QStringList texts;
  for (auto* box : window.findChildren<QComboBox*>()) texts << box->currentText();
  EXPECT_TRUE(texts.contains("Batters")) << texts.join(", ").toStdString();
  EXPECT_TRUE(texts.contains("All Teams"));
  EXPECT_TRUE(texts.contains("400 AB"));
  EXPECT_EQ(window.Shown().rows, shownRows);
}

// Through its opener the what-if window is built once: the next opening after
// "E&xit" is the same window, its grid kept and its filters on their defaults;
// the close box unloads it.
TEST_F(LeadersWindowsTest, WhatIfOpenerKeepsTheWindowUntilItsCloseBox) {
  QWidget owner;
  QPointer<WhatIfWindow> first;
  std::size_t rows = 0;
  bool same = false, kept = false;
  const auto open = [&](const std::function<void(WhatIfWindow&)>& act) {
    QTimer::singleShot(100, [act] {
      if (auto* w = dynamic_cast<WhatIfWindow*>(QApplication::activeModalWidget())) act(*w);
    });
    OpenWhatIf(&owner);
  };
  open([&](WhatIfWindow& w) {
    first = &w;
    w.ChooseFilters(1, 2, 0, 0);
    w.Refresh();
    rows = w.Shown().rows.size();
    ButtonOf(w, "E&xit")->click();
  });
  ASSERT_TRUE(first);
  ASSERT_GT(rows, 0u);
  // Another league's names by the next opening: the team list follows them.
  league::EditedRules().Set(records::league_rules::LeagueNames, 1, std::string("Other League"));
  QStringList teamItems;
  open([&](WhatIfWindow& w) {
    same = &w == first.data();
    QStringList texts;
    for (auto* box : w.findChildren<QComboBox*>()) texts << box->currentText();
    kept = w.Shown().rows.size() == rows && texts.contains("All Teams") && texts.contains("400 AB");
    auto* teams = w.findChild<QComboBox*>("TeamList");
    for (int i = 0; teams && i < teams->count(); ++i) teamItems << teams->itemText(i);
    w.close();
  });
  EXPECT_TRUE(same);
  EXPECT_TRUE(teamItems.contains("Other League")) << teamItems.join(", ").toStdString();
  EXPECT_FALSE(teamItems.contains("American League"));
  EXPECT_TRUE(kept) << "the grid stays, the team and minimum lists start on their defaults";
  EXPECT_FALSE(first) << "the close box unloaded it";
  std::size_t fresh = 1;
  open([&](WhatIfWindow& w) {
    fresh = w.Shown().rows.size();
    w.close();
  });
  EXPECT_EQ(fresh, 0u);
}

// Exit keeps the report kind, the other season's choice and the grid for the
// next opening, while the filters start on their first entries again; the
// close box leaves nothing.
// The what-if window reads every player under the club his record names: one
// whom no roster lists is still his club's, not a free agent.
TEST_F(LeadersWindowsTest, WhatIfTakesEachPlayersClubAsHisRecordHoldsIt) {
  QWidget owner;
  const auto freeAgentRows = [&] {
    std::size_t rows = 0;
    QTimer::singleShot(100, [&rows] {
      if (auto* w = dynamic_cast<WhatIfWindow*>(QApplication::activeModalWidget())) {
        w->ChooseFilters(reports::leaders::kWhatIfFreeAgentsItem, 2, 0, 0);
        w->Refresh();
        rows = w->Shown().rows.size();
        w->close();
      }
    });
    OpenWhatIf(&owner);
    return rows;
  };
  const std::size_t before = freeAgentRows();
  auto& club = league::League().teams.TeamTable[kNewYork];
  ASSERT_GT(club.Get(records::team::RosterRecordNumbers, 1), 0);
  club.Set(records::team::RosterRecordNumbers, 1, 0);
  EXPECT_EQ(freeAgentRows(), before);
}

TEST_F(LeadersWindowsTest, WhatIfReopensAfterExitOnItsKindSeasonAndGrid) {
  std::vector<std::vector<std::string>> rows;
  {
    WhatIfWindow window(nullptr, table_);
    window.show();
    window.ChooseKind(true);
    window.findChild<QComboBox*>("YearList")->setCurrentText("1930");
    window.findChild<QCheckBox*>()->setChecked(true);
    window.ChooseFilters(0, 1, 0, 0);
    window.Refresh();
    rows = window.Shown().rows;
    ASSERT_GT(rows.size(), 10u);
    ASSERT_NE(ButtonOf(window, "E&xit"), nullptr);
    ButtonOf(window, "E&xit")->click();
  }
  {
    WhatIfWindow window(nullptr, table_);
    window.show();
    EXPECT_EQ(window.Shown().rows, rows) << "the grid as it was left";
    EXPECT_EQ(window.findChild<QTableWidget*>()->rowCount(), static_cast<int>(rows.size()));
    EXPECT_EQ(window.findChild<QComboBox*>("YearList")->currentText(), "1930");
    EXPECT_TRUE(window.findChild<QCheckBox*>()->isChecked());
    QStringList texts;
    for (auto* box : window.findChildren<QComboBox*>()) texts << box->currentText();
    EXPECT_TRUE(texts.contains("Pitching"));
    EXPECT_TRUE(texts.contains("Batters")) << "the View filter starts on its first entry again";
    EXPECT_TRUE(texts.contains("400 AB"));
    window.close();
  }
  WhatIfWindow window(nullptr, table_);
  EXPECT_TRUE(window.Shown().rows.empty());
  EXPECT_EQ(window.findChild<QComboBox*>("YearList")->currentText(), "2015");
  EXPECT_FALSE(window.findChild<QCheckBox*>()->isChecked());
}


TEST_F(LeadersWindowsTest, TheLayoutEditorChangesOnlyTheUsersLayouts) {
  LayoutEditorWindow window(nullptr, 0);
  window.show();
  EXPECT_TRUE(window.MayNotModifyShown());
  const auto builtIn = window.ColumnRows();
  EXPECT_EQ(builtIn[0].substr(0, 4), "  1-");
  EXPECT_GT(builtIn[0].size(), 4u);  // the standard layout's first column is filled
  Save(&window, "layout-built-in");
  window.ClickColumn(3);
  EXPECT_TRUE(dialogs.Mentions("Reports 1 thru 46 may not be modified!"));
  window.PickFrom("Pitching", 0);
  EXPECT_EQ(window.ColumnRows(), builtIn);

  window.ChooseLayout(60);
  EXPECT_FALSE(window.MayNotModifyShown());
  window.Rename("My Pitchers");
  window.ClickColumn(3);
  window.PickFrom("Pitching", 0);
  const auto lists = reports::leaders::LayoutCategoryLists(league::League().names.StatCategoryNames);
  ASSERT_FALSE(lists[2].items.empty());
  EXPECT_EQ(window.ColumnRows()[2], "  3-" + lists[2].items[0]);
  EXPECT_EQ(window.findChild<QComboBox*>("PitchList")->itemText(0).toStdString(), lists[2].items[0]);
  EXPECT_EQ(window.findChild<QComboBox*>("DefensiveRatingsList")->count(), static_cast<int>(lists[14].items.size()));
  Save(&window, "layout-user");
  window.DeleteColumn();
  EXPECT_EQ(window.ColumnRows()[2], "  3-");
}

}  // namespace
}  // namespace halvar::ui::leaders
