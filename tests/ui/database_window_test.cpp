// The league player table window offscreen on 1927 AL after a seeded
// autoplay: three layouts, a heading sort, a team filter, a card opened from
// a row, the print and the CSV copy; the zip and copy windows. Pictures are
// saved into the build folder.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <fstream>
#include <functional>
#include <map>
#include <cstdlib>

#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "reports/report_state.h"
#include "maintenance/player_table_actions.h"
#include "maintenance/player_table_view.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "league/files/names.h"
#include "reports/leaders/layout_editor.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/seeded_season_run.h"
#include "support/test_dialogs.h"
#include "ui/leaders/layout_editor_window.h"
#include "ui/maintenance/database_window.h"
#include "ui/maintenance/league_file_windows.h"
#include "ui/platform/drive_folder_list.h"

namespace halvar::ui::maintenance {
namespace {

namespace fs = std::filesystem;
namespace pt = halvar::maintenance::player_table;

class DatabaseWindowTest : public testing::SeededSeasonRun<10> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    SeededSeasonRun<10>::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
  }
  static void Save(QWidget& w, const char* name) {
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(HALVAR_TEST_OUTPUT "/") + name));
  }
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(DatabaseWindowTest, LayoutsSortFilterCardPrintAndCsv) {
  DatabaseWindow window(nullptr, 0);
  window.resize(1300, 800);
  window.show();
  ASSERT_GT(window.Grid().Players(), 20) << "Basic Batting lists the regulars";
  Save(window, "database-basic-batting.png");

  window.ChooseLayout(2);  // Basic Pitching
  ASSERT_GT(window.Grid().Players(), 10);
  EXPECT_EQ(platform::Trim(window.Grid().Cell(0, 1)), "Basic Pitching");
  Save(window, "database-basic-pitching.png");

  window.ChooseLayout(44);  // Replay vs Real Batting
  window.SetStatSet(2);
  ASSERT_GT(window.Grid().Players(), 0);
  EXPECT_NE(window.Grid().Cell(0, 4).find("Rp"), std::string::npos) << "the replay column's heading";
  Save(window, "database-replay-vs-real.png");

  // A press on the at-bats heading sorts descending, a second ascending.
  window.ChooseLayout(0);
  window.PressHeading(4);
  const auto& g = window.Grid();
  for (int r = 2; r < g.Rows(); ++r) ASSERT_GE(platform::Val(g.Cell(r - 1, 4)), platform::Val(g.Cell(r, 4)));
  window.PressHeading(4);
  for (int r = 2; r < g.Rows(); ++r) ASSERT_LE(platform::Val(g.Cell(r - 1, 4)), platform::Val(g.Cell(r, 4)));
  EXPECT_EQ(window.View()->model()->rowCount(), g.Players());

  // The first club of the team list: every row shows its abbreviation.
  window.SetTeamItem(3);
  const int club = pt::TeamListTeams().front();
  const std::string code = league::League().teams.TeamTable[static_cast<std::size_t>(club)].Get(records::team::Abbreviation);
  ASSERT_GT(window.Grid().Players(), 0);
  for (int r = 1; r < window.Grid().Rows(); ++r) EXPECT_EQ(window.Grid().Cell(r, 2), code);
  Save(window, "database-one-club.png");

  // A double click opens the row's card; it is pictured and closed.
  bool shown = false;
  QTimer::singleShot(200, [&] {
    if (QWidget* card = QApplication::activeModalWidget()) {
      shown = card->grab().save(HALVAR_TEST_OUTPUT "/database-card.png");
      card->close();
    }
  });
  window.OpenRow(1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(window.EntryAtRow(0), 0);

  ASSERT_TRUE(window.PrintGrid());
  const auto report = platform::ReadWholeFile(platform::HostPath(league::League().folders.LeagueFolder) / "QVT.txt");
  ASSERT_TRUE(report);
  EXPECT_NE(report->find(platform::Trim(window.Grid().Cell(1, 1)).substr(0, 10)), std::string::npos);
  const auto csv = window.CsvCopy();
  EXPECT_EQ(csv.Rows, window.Grid().Rows());
  EXPECT_EQ(csv.Cols, window.Grid().Cols());
  EXPECT_EQ(csv.ColWidth.back(), 0) << "the hidden entry column stays out of the file";
}

// A built-in layout comes out ascending on its name column; each filter
// change that follows turns the order over, as the heading click the
// display ends with reverses the last direction.
TEST_F(DatabaseWindowTest, AFilterChangeAfterALayoutTurnsItsOrderOver) {
  DatabaseWindow window(nullptr, 0);
  auto* bats = window.findChild<QComboBox*>("BatsList");
  ASSERT_NE(bats, nullptr);
  const auto order = [&] {
    const auto& g = window.Grid();
    bool up = true, down = true;
    for (int r = 2; r < g.Rows(); ++r) {
      up = up && g.Cell(r - 1, 1) <= g.Cell(r, 1);
      down = down && g.Cell(r - 1, 1) >= g.Cell(r, 1);
    }
    return up ? "ascending" : down ? "descending" : "unsorted";
  };
  ASSERT_GT(window.Grid().Players(), 5);
  EXPECT_STREQ(order(), "ascending") << "the layout's first display";
  for (const char* expected : {"descending", "ascending", "descending"}) {
    emit bats->activated(0);
    EXPECT_STREQ(order(), expected);
  }
  EXPECT_EQ(pt::StoredChoices(0).sortOrder, 2) << "the last direction kept as the layout's";
  window.ChooseLayout(0);
  EXPECT_STREQ(order(), "ascending") << "chosen again: its defaults";
}

// The statistic columns grow with the window: a display after the window was
// made wider gives them their widths times the window's growth.
TEST_F(DatabaseWindowTest, TheColumnsFollowTheWindowsWidthAtTheNextDisplay) {
  DatabaseWindow window(nullptr, 0);
  auto* bats = window.findChild<QComboBox*>("BatsList");
  ASSERT_NE(bats, nullptr);
  const int made = window.width();
  const int column = window.View()->columnWidth(4);
  window.resize(made * 3 / 2, window.height());
  emit bats->activated(0);
  EXPECT_GT(window.View()->columnWidth(4), column * 5 / 4) << column;
  window.resize(made, window.height());
  emit bats->activated(0);
  EXPECT_EQ(window.View()->columnWidth(4), column) << "back at the width it was made";
}

// A pitcher whose stored record still holds raw pitch bytes (no club has
// loaded him since): his card, opened by a double click on his row, shows
// the special pitch and the fastball speed worked out, not the bytes.
TEST_F(DatabaseWindowTest, ALonePitchersCardWorksOutPitchBytesOutOfRange) {
  DatabaseWindow window(nullptr, 2);  // Basic Pitching
  window.resize(1300, 800);
  window.show();
  ASSERT_GT(window.Grid().Players(), 0);
  const int entry = window.EntryAtRow(1);
  ASSERT_GT(entry, 0);
  const fs::path file = platform::HostPath(league::League().folders.LeagueFolder) / records::player::kFileName;
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(f);
    const auto at = static_cast<std::streamoff>(entry - 1) * records::PlayerRecord::kRecordLength;
    f.seekp(at + static_cast<std::streamoff>(records::player::FastballSpeed.offset));
    f.put(0);
    f.seekp(at + static_cast<std::streamoff>(records::player::SpecialtyPitch.offset));
    f.put(static_cast<char>(200));
  }
  std::map<std::string, std::string> shown;
  QTimer::singleShot(200, [&] {
    QWidget* card = QApplication::activeModalWidget();
    ASSERT_NE(card, nullptr);
    if (auto* ratings = card->findChild<QTableWidget*>("RatingsGrid"))
      for (int r = 0; r < ratings->rowCount(); ++r)
        if (ratings->item(r, 0) && ratings->item(r, 1)) {
          shown[ratings->item(r, 0)->text().toStdString()] = ratings->item(r, 1)->text().toStdString();
          if (ratings->item(r, 0)->text() == "Fastball") ratings->scrollToItem(ratings->item(r, 0));
        }
    QApplication::processEvents();
    card->grab().save(HALVAR_TEST_OUTPUT "/database-card-pitch-bytes.png");
    card->close();
  });
  window.OpenRow(1);
  ASSERT_TRUE(shown.count("Fastball"));
  const int speed = static_cast<int>(platform::Val(shown["Fastball"]));
  EXPECT_GE(speed, 75) << "worked out, not the stored 0";
  EXPECT_LE(speed, 100);
  EXPECT_NE(platform::Trim(shown["Specialty"]), "") << "a pitch of the name table, not byte 200";
}

// A player of two clubs of the league (his stint with the club he left kept
// as that club's number plus 100) gets a combined row in the replay figures,
// its Team cell the two clubs' codes.
TEST_F(DatabaseWindowTest, APlayerOfTwoClubsShowsBothClubsCodes) {
  namespace pl = records::player;
  const auto file = platform::HostPath(league::League().folders.LeagueFolder) / pl::kFileName;
  auto bytes = platform::ReadWholeFile(file);
  ASSERT_TRUE(bytes);
  records::PlayerRecord gehrig;
  for (std::size_t at = 0; at + pl::kRecordLength <= bytes->size(); at += pl::kRecordLength) {
    records::PlayerRecord p;
    std::copy_n(bytes->data() + at, pl::kRecordLength, reinterpret_cast<char*>(p.span().data()));
    if (platform::Trim(p.Get(pl::LastName)) == "Gehrig") gehrig = p;
  }
  ASSERT_EQ(platform::Trim(gehrig.Get(pl::LastName)), "Gehrig");
  const auto& clubs = league::League().teams.TeamTable;
  const int yankees = gehrig.Get(pl::TeamNumber);
  const int other = yankees == 1 ? 2 : 1;
  records::PlayerRecord stint = gehrig;
  stint.Set(pl::TeamNumber, static_cast<std::uint8_t>(other + 100));
  // Two games of his own there: a copy alike in every figure is no second stint.
  stint.BattingExtra(2).Set(records::batting_extras::Games, 2);
  bytes->append(reinterpret_cast<const char*>(stint.span().data()), pl::kRecordLength);
  ASSERT_TRUE(platform::WriteFileAtomically(file, *bytes));

  DatabaseWindow window(nullptr, 0);
  window.resize(1300, 800);
  window.show();
  window.SetStatSet(2);
  const std::string codes = platform::Trim(clubs[static_cast<std::size_t>(yankees)].Get(records::team::Abbreviation)) + "-" +
                            platform::Trim(clubs[static_cast<std::size_t>(other)].Get(records::team::Abbreviation));
  const std::string reversed = codes.substr(4) + "-" + codes.substr(0, 3);
  int found = 0;
  for (int r = 1; r < window.Grid().Rows(); ++r)
    if (const std::string cell = platform::Trim(window.Grid().Cell(r, 2)); cell == codes || cell == reversed) ++found;
  EXPECT_EQ(found, 1) << codes;
  Save(window, "database-combined-player.png");
}

TEST_F(DatabaseWindowTest, TheLayoutButtonOpensTheEditorAndKeepsTheViewsLayout) {
  DatabaseWindow window(nullptr, 50);
  window.show();
  bool shown = false;
  QTimer::singleShot(200, [&] {
    if (auto* editor = dynamic_cast<leaders::LayoutEditorWindow*>(QApplication::activeModalWidget())) {
      shown = editor->Layout() == 50;
      editor->Rename("Renamed In The Editor");
      editor->grab().save(HALVAR_TEST_OUTPUT "/database-layout-editor.png");
      editor->reject();
    }
  });
  window.EditLayouts();
  EXPECT_TRUE(shown);
  EXPECT_EQ(pt::LayoutName(50), "Renamed In The Editor");
  EXPECT_EQ(platform::Trim(window.Grid().Cell(0, 1)), "Renamed In The Editor");
}

// The editor is kept for the run: the second opening finds its lists and the
// column chosen as the first left them, and a choice then fills that column.
TEST_F(DatabaseWindowTest, TheLayoutEditorKeepsItsListsAndChosenColumnBetweenOpenings) {
  DatabaseWindow window(nullptr, 60);
  window.show();
  QPointer<leaders::LayoutEditorWindow> first;
  auto onEditor = [](const std::function<void(leaders::LayoutEditorWindow&)>& act) {
    QTimer::singleShot(200, [act] {
      if (auto* editor = dynamic_cast<leaders::LayoutEditorWindow*>(QApplication::activeModalWidget())) act(*editor);
    });
  };
  onEditor([&](leaders::LayoutEditorWindow& editor) {
    first = &editor;
    editor.ClickColumn(5);
    editor.PickFrom("Batting", 3);
    editor.findChild<QPushButton*>("Command1")->click();
  });
  window.EditLayouts();
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->isVisible()) << "\"&Ok\" hides it";
  bool again = false;
  int column = 0, batting = -1;
  std::vector<std::string> rows;
  onEditor([&](leaders::LayoutEditorWindow& editor) {
    again = &editor == first.data();
    column = editor.ChosenColumn();
    batting = editor.findChild<QComboBox*>("BatList")->currentIndex();
    editor.PickFrom("Pitching", 0);
    rows = editor.ColumnRows();
    editor.grab().save(HALVAR_TEST_OUTPUT "/database-layout-editor-kept.png");
    editor.reject();
  });
  window.EditLayouts();
  EXPECT_TRUE(again) << "the same window";
  EXPECT_EQ(column, 5);
  EXPECT_EQ(batting, 3);
  ASSERT_GE(rows.size(), 5u);
  const auto lists = reports::leaders::LayoutCategoryLists(league::League().names.StatCategoryNames);
  EXPECT_EQ(rows[4], "  5-" + lists[2].items[0]) << "the kept column takes the new choice";
}

TEST_F(DatabaseWindowTest, TheStatKeyClosesByItsXAndTheSetChosenIsKeptInTheSetupFile) {
  DatabaseWindow window(nullptr, 0);
  window.resize(1300, 800);
  window.show();
  window.ToggleStatKey();
  auto* key = window.findChild<QPlainTextEdit*>();
  ASSERT_NE(key, nullptr);
  ASSERT_TRUE(key->isVisible());
  EXPECT_TRUE(key->toPlainText().contains("Rp Replay Stat"));
  // It stands over the grid: its left half the grid's width less half its own, 100 twips below the grid's top.
  const QRect grid = window.View()->geometry();
  EXPECT_EQ(key->parentWidget(), window.View()->parentWidget());
  EXPECT_EQ(key->y(), grid.y() + 100 / 15);
  EXPECT_EQ(key->x(), grid.width() / 2 - key->width() / 2);
  Save(window, "database-stat-key.png");
  // The headings of each display draw the key again: an open key follows the layout shown.
  const QString drawn = key->toPlainText();
  window.ChooseLayout(2);
  EXPECT_NE(key->toPlainText(), drawn);
  std::string expected;
  for (const auto& line : pt::StatKeyLines(2)) expected += line + "\n";
  EXPECT_EQ(key->toPlainText().toStdString(), expected);
  QPushButton* close = nullptr;
  for (auto* b : key->findChildren<QPushButton*>())
    if (b->text() == "X") close = b;
  ASSERT_NE(close, nullptr);
  close->click();
  EXPECT_FALSE(key->isVisible());

  // "Replay" chosen is in the setup file at once, as a new run reads it.
  window.SetStatSet(2);
  league::LoadGameSetup();
  EXPECT_EQ(pt::StoredStatSet(), 2);
}

// With the real statistics hidden the list reads "Replay" whatever is
// chosen; a filter's click and Exit keep the set the user chose.
TEST_F(DatabaseWindowTest, HiddenRealStatsKeepTheChosenSetThroughAFilterAndExit) {
  auto& rules = league::League().rules.LeagueRules;
  const auto hidden = rules.Get(records::league_rules::HideRealStats);
  rules.Set(records::league_rules::HideRealStats, std::uint8_t{1});
  DatabaseWindow window(nullptr, 50);
  window.SetStatSet(1);
  auto* bats = window.findChild<QComboBox*>("BatsList");
  ASSERT_NE(bats, nullptr);
  EXPECT_EQ(window.Grid().statSet, 2);
  emit bats->activated(1);
  EXPECT_EQ(pt::StoredStatSet(), 1) << "a filter's click stores its own list only";
  auto* exit = window.findChild<QPushButton*>("ExitCommand");
  ASSERT_NE(exit, nullptr);
  exit->click();
  league::LoadGameSetup();
  EXPECT_EQ(pt::StoredStatSet(), 1);
  EXPECT_EQ(pt::StoredReportChoice(), 50);
  rules.Set(records::league_rules::HideRealStats, hidden);
}

// A league chosen in the Recent list has the opening page painted again at the
// main window's next activation, even after a report had it skip one.
TEST_F(DatabaseWindowTest, ALeagueSwitchLetsTheOpeningPagePaintAgain) {
  DatabaseWindow window(nullptr, 0);
  const QString current = QString::fromStdString(league::League().folders.LeagueFolder);
  QComboBox* recent = nullptr;
  for (auto* box : window.findChildren<QComboBox*>())
    if (box->findText(current) >= 0) recent = box;
  ASSERT_NE(recent, nullptr);
  reports::Viewer().SkipNewsRefresh = 1;
  emit recent->activated(recent->findText(current));
  EXPECT_EQ(reports::Viewer().SkipNewsRefresh, 0);
  EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.messages.front();
}

TEST_F(DatabaseWindowTest, TheHeadingsTakeTheSetupsGridColours) {
  league::EditedProgramSetup().Set(records::game_setup::GridColors, 3, std::int32_t{0x004000});  // dark green ground
  league::EditedProgramSetup().Set(records::game_setup::GridColors, 2, std::int32_t{0xFFFFFF});
  DatabaseWindow window(nullptr, 0);
  window.resize(1300, 800);
  window.show();
  QApplication::processEvents();
  const QImage heading = window.View()->horizontalHeader()->grab().toImage();
  ASSERT_FALSE(heading.isNull());
  EXPECT_EQ(heading.pixelColor(3, 3), QColor(0, 0x40, 0));
}

// Each opening takes the grid colours and the opening-screen choice the setup
// holds now; a team chosen is the stored choice at once, not only at Exit.
TEST_F(DatabaseWindowTest, EachOpeningReadsTheSetupAgainAndATeamChoiceIsKeptAtOnce) {
  DatabaseWindow window(nullptr, 0);
  window.resize(1300, 800);
  auto* opening = window.findChild<QCheckBox*>("OpeningCheck");
  ASSERT_NE(opening, nullptr);
  opening->setChecked(false);
  league::EditedProgramSetup().Set(records::game_setup::OpeningScreen, std::uint8_t{3});
  league::EditedProgramSetup().Set(records::game_setup::GridColors, 3, std::int32_t{0x004000});
  window.Activate(0);
  EXPECT_TRUE(opening->isChecked());
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.View()->horizontalHeader()->grab().toImage().pixelColor(3, 3), QColor(0, 0x40, 0));
  window.SetTeamItem(3);
  EXPECT_EQ(pt::StoredTeamChoice(), 3);
}

TEST_F(DatabaseWindowTest, TheRecentListReadsTheCurrentLeague) {
  auto& folders = league::League().folders;
  const std::string current = folders.LeagueFolder;
  folders.RecentLeagues[1] = "C:\\vantrel-data\\baseball\\Seasons\\Elsewhere\\";
  folders.RecentLeagues[2] = current;
  DatabaseWindow window(nullptr, 0);
  QComboBox* recent = nullptr;
  for (auto* box : window.findChildren<QComboBox*>())
    if (box->findText(QString::fromStdString(current)) >= 0) recent = box;
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->currentText().toStdString(), current) << "not the first entry, the current league";
}

TEST_F(DatabaseWindowTest, ReleaseAsksTwiceAndNoChangesNothing) {
  DatabaseWindow window(nullptr, 0);
  window.SetSearch("Ruth,B");
  ASSERT_EQ(window.Grid().Players(), 1);
  const int entry = window.EntryAtRow(1);
  const fs::path file = platform::HostPath(league::League().folders.LeagueFolder) / "BBPLAYER";
  const auto before = platform::ReadWholeFile(file);
  window.ReleaseFound(false);  // the default answer is No
  EXPECT_EQ(dialogs_.questions, std::vector<std::string>{"Release 1 player to the free agent pool?"});
  EXPECT_EQ(platform::ReadWholeFile(file), before);
  dialogs_.useDefault = false;
  dialogs_.answer = true;
  window.ReleaseFound(false);
  EXPECT_EQ(dialogs_.questions.back(), "Confirm. Release 1 player to the free agent pool?");
  EXPECT_EQ(dialogs_.irreversibleQuestions, dialogs_.questions) << "both asked with the stop sign";
  const auto after = platform::ReadWholeFile(file);
  ASSERT_TRUE(after);
  EXPECT_EQ(static_cast<std::uint8_t>((*after)[static_cast<std::size_t>(entry - 1) * records::player::kRecordLength +
                                               records::player::TeamNumber.offset]),
            99);
  EXPECT_EQ(window.Grid().Players(), 0) << "a free agent is listed only with the free agents";
}

// The export picks its folder in the drive and folder list, the seasons
// folder itself refused; a second export of the same players writes none.
TEST_F(DatabaseWindowTest, ExportFoundPlayersGoesIntoTheFolderPickedInTheFolderList) {
  DatabaseWindow window(nullptr, 0);
  window.SetSearch("Ruth,B");
  ASSERT_EQ(window.Grid().Players(), 1);
  const fs::path seasons = platform::HostPath(league::SeasonsFolderPath());
  const fs::path target = seasons / "Export Target";
  fs::create_directories(target / "Inner");
  ExportPlayersWindow exporter(&window, pt::ListedEntries(window.Grid()));
  exporter.show();
  EXPECT_EQ(exporter.Folders()->HostFolder(), seasons);
  dialogs_.useDefault = false;
  dialogs_.answer = true;
  auto* exportCommand = exporter.findChild<QPushButton*>("ExportCommand");
  ASSERT_NE(exportCommand, nullptr);
  exportCommand->click();
  EXPECT_TRUE(dialogs_.Mentions("Select a valid season folder!"));
  EXPECT_FALSE(fs::exists(target / "BBPLAYER"));

  // Into the folder and out of it again by the list, as a person climbs.
  ASSERT_TRUE(exporter.Folders()->SetHostFolder(target / "Inner"));
  const auto rows = exporter.Folders()->Folders()->findItems("Export Target", Qt::MatchContains);
  ASSERT_FALSE(rows.isEmpty());
  exporter.Folders()->OpenEntry(exporter.Folders()->Folders()->row(rows.front()));
  ASSERT_EQ(exporter.Folders()->HostFolder(), target);
  Save(exporter, "export-players-window.png");
  const std::size_t said = dialogs_.messages.size();
  exportCommand->click();
  EXPECT_EQ(dialogs_.questions.back(), "Export 1 player to " + league::SeasonsFolderPath() + "Export Target?");
  EXPECT_EQ(dialogs_.messages.size(), said) << "the export ends without a message";
  const auto players = platform::ReadWholeFile(target / "BBPLAYER");
  ASSERT_TRUE(players);
  ASSERT_EQ(players->size(), records::player::kRecordLength);
  EXPECT_EQ(static_cast<std::uint8_t>((*players)[records::player::TeamNumber.offset]), 99);
  EXPECT_EQ(players->substr(records::player::LastName.offset, 4), "Ruth");
  EXPECT_FALSE(exporter.isHidden()) << "the window stays open";
  exportCommand->click();
  EXPECT_EQ(platform::ReadWholeFile(target / "BBPLAYER")->size(), records::player::kRecordLength);
  fs::remove_all(target);
}

// Tools > Export Found Players twice: the same window, back on the seasons
// folder each time; the current league's own folder is refused with a
// message naming it, and nothing is written.
TEST_F(DatabaseWindowTest, ExportFoundPlayersIsKeptAndRefusesTheCurrentLeaguesFolder) {
  DatabaseWindow window(nullptr, 0);
  window.SetSearch("Ruth,B");
  ASSERT_EQ(window.Grid().Players(), 1);
  QAction* command = nullptr;
  for (QAction* a : window.findChildren<QAction*>())
    if (a->text() == "Export Found Players") command = a;
  ASSERT_NE(command, nullptr);
  dialogs_.useDefault = false;
  dialogs_.answer = true;
  const fs::path own = platform::HostPath(league::League().folders.LeagueFolder);
  const auto before = platform::ReadWholeFile(own / "BBPLAYER");
  ExportPlayersWindow* first = nullptr;
  ASSERT_TRUE(OnModal<ExportPlayersWindow>(
      [&](ExportPlayersWindow& w) {
        first = &w;
        ASSERT_TRUE(w.Folders()->SetHostFolder(own));
        const std::size_t said = dialogs_.messages.size();
        EXPECT_FALSE(w.Export());
        ASSERT_EQ(dialogs_.messages.size(), said + 1);
        EXPECT_NE(dialogs_.messages.back().find(league::League().folders.LeagueFolder + " is the current league's own"),
                  std::string::npos)
            << dialogs_.messages.back();
        w.findChild<QPushButton*>("CancelCommand")->click();
      },
      [&] { command->trigger(); }));
  EXPECT_EQ(platform::ReadWholeFile(own / "BBPLAYER"), before) << "he is in this league already";
  ASSERT_TRUE(OnModal<ExportPlayersWindow>(
      [&](ExportPlayersWindow& w) {
        EXPECT_EQ(&w, first);
        EXPECT_EQ(w.Folders()->HostFolder(), platform::HostPath(league::SeasonsFolderPath())) << "back on the seasons folder";
        w.findChild<QPushButton*>("CancelCommand")->click();
      },
      [&] { command->trigger(); }));
}

// Zip League Files left by Cancel opens again with its file boxes as left, a fresh name and every game marked.
TEST_F(DatabaseWindowTest, TheZipWindowKeepsItsFileBoxesForTheNextOpening) {
  struct Seen {
    bool players = false;
    QString name;
    int marked = 0;
  };
  const auto open = [](const std::function<void(ZipLeagueWindow&)>& act) {
    Seen seen;
    QTimer::singleShot(0, [&] {
      auto* w = dynamic_cast<ZipLeagueWindow*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      auto boxes = w->findChildren<QCheckBox*>();
      ASSERT_EQ(boxes.size(), 8);
      seen.players = boxes.front()->isChecked();
      seen.name = w->findChild<QLineEdit*>()->text();
      seen.marked = w->MarkedCount();
      act(*w);
      for (auto* b : w->findChildren<QPushButton*>())
        if (b->text() == "&Cancel") b->click();
    });
    OpenZipLeagueWindow(nullptr);
    return seen;
  };
  const Seen first = open([](ZipLeagueWindow& w) {
    w.findChildren<QCheckBox*>().front()->setChecked(false);
    w.SetName("edited");
    w.SelectAll(false);
  });
  EXPECT_TRUE(first.players);
  ASSERT_GT(first.marked, 0);
  const Seen second = open([](ZipLeagueWindow&) {});
  EXPECT_FALSE(second.players) << "the file boxes stay as left";
  EXPECT_EQ(second.name, first.name) << "a fresh name is proposed";
  EXPECT_EQ(second.marked, first.marked) << "every game is marked again";
}

TEST_F(DatabaseWindowTest, ZipAndCopyWindows) {
  ZipLeagueWindow zip;
  zip.show();
  const int games = zip.MarkedCount();
  ASSERT_GT(games, 0) << "every played game is marked on opening";
  zip.SelectAll(false);
  EXPECT_EQ(zip.MarkedCount(), 0);
  zip.SelectMostRecent(1);
  EXPECT_EQ(zip.MarkedCount(), std::min(25, games));
  zip.ClickRow(1);
  EXPECT_EQ(zip.MarkedCount(), std::min(25, games) - 1);
  Save(zip, "zip-league-window.png");
  // The columns take their shares of the grid as it is shown, and again when it grows.
  auto* grid = zip.findChild<QTableWidget*>();
  ASSERT_NE(grid, nullptr);
  for (int pass = 0; pass < 2; ++pass) {
    const double width = grid->viewport()->width();
    const std::vector<int> widths = zip.ColumnWidths();
    ASSERT_EQ(widths.size(), 5u);
    EXPECT_EQ(widths[0], 0);
    const double shares[] = {0, 0.10, 0.48, 0.17, 0.17};
    for (std::size_t c = 1; c < 5; ++c) EXPECT_NEAR(widths[c], width * shares[c], 1.0) << "column " << c;
    zip.resize(zip.width() + 300, zip.height());
    QApplication::processEvents();
  }
  zip.SetName("pack");
  ASSERT_TRUE(zip.BeginZip());
  EXPECT_TRUE(fs::exists(platform::HostPath(league::League().folders.LeagueFolder) / "pack.zip"));
  EXPECT_TRUE(dialogs_.Mentions("has been saved in the folder"));
  ASSERT_FALSE(dialogs_.titles.empty());
  EXPECT_TRUE(dialogs_.titles.back().starts_with("The file 'pack.zip' has been saved in the folder " +
                                                 league::League().folders.LeagueFolder))
      << "the message is titled with its own text: " << dialogs_.titles.back();
  // A second zip of that name replaces the first without a question.
  const auto questions = dialogs_.questions.size();
  ASSERT_TRUE(zip.BeginZip());
  EXPECT_EQ(dialogs_.questions.size(), questions);

  const std::string before = league::League().folders.LeagueFolder;
  CopyLeagueWindow copy(nullptr, false);
  copy.show();
  Save(copy, "copy-league-window.png");
  ASSERT_TRUE(copy.CopyDataBase());
  EXPECT_NE(league::League().folders.LeagueFolder, before);
  EXPECT_EQ(league::League().folders.LeagueFolder.find("Backup"), before.size() - 1);

  // A folder that holds a league is refused under "Folder already exists!";
  // another refusal is titled with its own text.
  CopyLeagueWindow again(nullptr, false);
  again.SetTarget(QString::fromStdString(before));
  dialogs_.titles.clear();
  EXPECT_FALSE(again.CopyDataBase());
  EXPECT_TRUE(dialogs_.Titled("Folder already exists!"));
  EXPECT_FALSE(dialogs_.errors.empty()) << "shown with the stop sign";
  // Named without its final backslash the same folder is asked about: No leaves it, Yes copies over it.
  const std::string copied = league::League().folders.LeagueFolder;
  const QString bare = QString::fromStdString(before.substr(0, before.size() - 1));
  dialogs_.useDefault = false;
  dialogs_.answer = false;
  again.SetTarget(bare);
  EXPECT_FALSE(again.CopyDataBase());
  ASSERT_FALSE(dialogs_.irreversibleQuestions.empty());
  EXPECT_EQ(dialogs_.irreversibleQuestions.back(), "Directory already exists, overwrite?");
  EXPECT_EQ(league::League().folders.LeagueFolder, copied);
  { std::ofstream(platform::HostPath(before) / "Kept.txt") << "kept"; }
  dialogs_.answer = true;
  again.SetTarget(bare);
  ASSERT_TRUE(again.CopyDataBase());
  EXPECT_EQ(league::League().folders.LeagueFolder, before);
  EXPECT_TRUE(fs::exists(platform::HostPath(before) / "Kept.txt")) << "files the copy has not are kept";
  // The current league typed with its final backslash holds files: refused as already there.
  dialogs_.titles.clear();
  again.SetTarget(QString::fromStdString(before));
  EXPECT_FALSE(again.CopyDataBase());
  EXPECT_TRUE(dialogs_.Mentions(before + " already exists!"));
  EXPECT_TRUE(dialogs_.Titled("Folder already exists!"));
  dialogs_.useDefault = true;
  // A refused target stays in the box as typed: the final backslash is added
  // only to one that passed.
  const std::string stray = league::SeasonsFolderPath() + "StrayFile";
  { std::ofstream(platform::HostPath(stray)) << "x"; }
  again.SetTarget(QString::fromStdString(stray));
  EXPECT_FALSE(again.CopyDataBase());
  EXPECT_TRUE(dialogs_.Mentions(stray + " already exists!"));
  EXPECT_EQ(again.findChild<QLineEdit*>("Text1")->text().toStdString(), stray);
  fs::remove(platform::HostPath(stray));
  again.SetTarget(QString::fromStdString(league::SeasonsFolderPath()));
  dialogs_.titles.clear();
  EXPECT_FALSE(again.CopyDataBase());
  ASSERT_EQ(dialogs_.titles.size(), 1u);
  EXPECT_EQ(dialogs_.titles[0], dialogs_.messages.back());
}

}  // namespace
}  // namespace halvar::ui::maintenance
