// The encyclopedia's menus and small windows offscreen on a bundled season
// added to an empty encyclopedia: adding, the reports and CSV of the grids,
// deleting a year, names and abbreviations, and the team season page.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "encyclopedia/add_seasons.h"
#include "encyclopedia/careers.h"
#include "encyclopedia/files.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/career_line_record.h"
#include "records/game_setup_record.h"
#include "season/autoplay/autoplay_command.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/encyclopedia/encyclopedia_tools.h"
#include "ui/platform/drive_folder_list.h"
#include "ui/encyclopedia/encyclopedia_window.h"
#include "ui/encyclopedia/records_editor.h"
#include "ui/encyclopedia/team_season_window.h"
#include "ui/platform/screen_fit.h"
#include "ui/report/csv_window.h"

namespace halvar::ui::encyclopedia {
namespace {

namespace enc = halvar::encyclopedia;
namespace tm = records::team;

class EncyclopediaToolsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    dialogs_.useDefault = false;
    dialogs_.answer = true;
    for (int s = 1; s <= enc::kSlots; ++s) enc::SetSlotName(s, s == 1 ? "Tools" : "");
    enc::SetCurrentEncyclopedia(1);
    ASSERT_TRUE(enc::SaveSetup());
    paths_ = *enc::CurrentPaths();
  }
  void TearDown() override { dialogsBound_.reset(); }
  static void Save(QWidget& w, const std::string& name) {
    EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name), "PNG")) << name;
  }
  // The 1927 season, three days played, added through the add window.
  // The window shown with the added league's replay seasons in its player grid.
  static void ShowReplayPlayers(EncyclopediaWindow& window) {
    window.Activate();
    window.show();
    window.List("Zlist")->setCurrentIndex(1);
    window.ShowTab(enc::BrowserTab::PlayerStats);
  }
  void AddTheSeason() {
    ASSERT_EQ(season::AutoplayCommand({"autoplay", "--days", "3"}, 7), 0);
    AddSeasonsWindow add;
    add.SetFolder(platform::HostPath(league::SeasonsFolderPath()));
    add.Activate();
    EXPECT_EQ(add.windowTitle(), "Add Data To 'Tools'");
    // The folder list stands on the seasons folder, in the drive form.
    EXPECT_EQ(platform::UCase(add.Dir()->Folder()), platform::UCase(platform::RTrim(league::SeasonsFolderPath()).substr(
                                                        0, league::SeasonsFolderPath().find_last_not_of('\\') + 1)));
    EXPECT_EQ(add.Years()->item(0)->text(), "None");
    EXPECT_FALSE(add.AddData());
    EXPECT_TRUE(dialogs_.Mentions("You must select at least one season folder."));
    const auto found = add.Folders()->findItems("BB1927AmericanLeague", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    found[0]->setSelected(true);
    ASSERT_TRUE(add.AddData());
    EXPECT_EQ(dialogs_.questions.back(), "Add PLAYER and TEAM data to the encyclopedia Tools?");
    EXPECT_TRUE(add.Years()->item(0)->text().startsWith("1927 (Players-"));
    EXPECT_TRUE(add.Years()->item(0)->text().endsWith(", Teams-8)"));
    add.show();
    Save(add, "encyclopedia-add-seasons.png");
  }
  std::string ReportText() {
    return platform::ReadWholeFile(platform::HostPath(league::League().folders.LeagueFolder) / "QVT.txt").value_or("");
  }

  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  enc::Paths paths_;
};

TEST_F(EncyclopediaToolsTest, MenusReportsAndCsv) {
  AddTheSeason();
  EncyclopediaWindow window;
  window.Activate();
  window.show();
  QStringList tools;
  for (QAction* a : window.Menus()->actions()[0]->menu()->actions()) tools << a->text();
  EXPECT_EQ(tools, (QStringList{"Add League Folders To Encyclopedia", "Delete Current Encyclopedia", "Delete Found Records",
                                "Select A Year To Delete From 'Tools'", "Delete Partial Seasons", "&Compress Encyclopedia",
                                "Rebuild Career Encyclopedia For 'Tools'", "Create Team Career Encyclopedia",
                                "Clean Encyclopedia"}));
  EXPECT_EQ(window.Menus()->actions()[1]->menu()->actions().size(), 3);

  // The team book now has the club's lines; printed side by side.
  window.ShowTab(enc::BrowserTab::TeamRecords);
  ASSERT_GT(window.Grid(3, 0)->rowCount(), 3);
  EXPECT_EQ(window.CsvExport(), nullptr);  // only the statistics tabs export
  ASSERT_TRUE(window.ViewPrint());
  const std::string book = ReportText();
  EXPECT_EQ(book.find("Team Batting"), 7u);
  EXPECT_NE(book.find("Team Pitching"), std::string::npos);
  Save(window, "encyclopedia-team-book.png");

  window.List("ReportList")->setCurrentIndex(0);
  window.List("Zlist")->setCurrentIndex(1);  // the replay lines: the league has played three days
  window.ShowTab(enc::BrowserTab::TeamStats);
  ASSERT_EQ(window.Grid(1)->rowCount(), 9);  // eight clubs and the totals row
  auto csv = window.CsvExport();
  ASSERT_NE(csv, nullptr);
  EXPECT_EQ(csv->Grid().Rows, 10);
  EXPECT_EQ(csv->Grid().ColWidth[3], 0);  // the hidden column stays out of the file
  ASSERT_TRUE(window.ViewPrint());
  const std::string seasons = ReportText();
  EXPECT_NE(seasons.find("New York"), std::string::npos);
  // "Career" chosen on the player tab stays chosen, disabled, on the team tab:
  // the team report then gets a blank after every cell and a wider at-bats column.
  window.ShowTab(enc::BrowserTab::PlayerStats);
  window.List("SeasonCareerList")->setCurrentIndex(1);
  window.ShowTab(enc::BrowserTab::TeamStats);
  ASSERT_TRUE(window.ViewPrint());
  const std::string careers = ReportText();
  const auto firstLine = [](const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); };
  EXPECT_EQ(firstLine(careers).size(), firstLine(seasons).size() + static_cast<std::size_t>(window.Grid(1)->columnCount()) + 1);
  window.ShowTab(enc::BrowserTab::PlayerStats);
  window.List("SeasonCareerList")->setCurrentIndex(0);
  window.ShowTab(enc::BrowserTab::TeamStats);
  // The year window closed without deleting: the grid keeps its rows.
  ASSERT_TRUE(OnModal<QDialog>([&](QDialog& w) { w.findChild<QPushButton*>("CancelCommand")->click(); },
                               [&] { window.ToolAction(Tool::DeleteYear)->trigger(); }));
  EXPECT_EQ(window.Grid(1)->rowCount(), 9);

  // Delete Found Records from the Tools menu after a team search: nothing to delete.
  QAction* deleteFound = window.ToolAction(Tool::DeleteFound);
  EXPECT_EQ(deleteFound->text(), "Delete Found Records");
  deleteFound->trigger();
  EXPECT_TRUE(dialogs_.Mentions("No records found to delete!"));

  // The clean-up's label says it is working while it works, and no more once
  // it is done; it keeps the colours a raised search minimum gave it.
  auto* label = window.findChild<QLabel*>("RecordsFoundLabel");
  ASSERT_NE(label, nullptr);
  const QString raised = "background: rgb(255,0,0); color: white;";
  label->setStyleSheet(raised);
  window.ToolAction(Tool::Clean)->trigger();
  EXPECT_TRUE(dialogs_.Mentions("Clean Complete!"));
  EXPECT_EQ(label->text(), "");
  EXPECT_EQ(label->styleSheet(), raised);

  // The season added again with "Delete Current Encyclopedia Before Adding
  // Data" ticked: asked, and one copy of it afterwards, not two.
  AddSeasonsWindow again;
  again.SetFolder(platform::HostPath(league::SeasonsFolderPath()));
  again.Activate();
  auto yearLines = [&] {
    QStringList lines;
    for (int i = 0; i < again.Years()->count(); ++i) lines << again.Years()->item(i)->text();
    return lines;
  };
  const QStringList years = yearLines();
  const auto found = again.Folders()->findItems("BB1927AmericanLeague", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  found[0]->setSelected(true);
  EXPECT_FALSE(again.EmptyFirst()->isChecked());
  again.EmptyFirst()->setChecked(true);
  dialogs_.questions.clear();
  ASSERT_TRUE(again.AddData());
  EXPECT_NE(std::find(dialogs_.irreversibleQuestions.begin(), dialogs_.irreversibleQuestions.end(),
                      "Delete Current Encyclopedia?"),
            dialogs_.irreversibleQuestions.end())
      << "asked with the stop sign";
  for (const auto& q : dialogs_.questions) EXPECT_EQ(q.find("already includes"), std::string::npos) << q;
  EXPECT_EQ(yearLines(), years) << "the season once, as before";
}

TEST_F(EncyclopediaToolsTest, YearNamesAndAbbreviations) {
  AddTheSeason();
  AbbreviationsWindow abbreviations;
  abbreviations.Old()->setText(" nya ");
  // The box takes what is typed; the seasons keep its first three characters.
  abbreviations.New()->setText("NYYX");
  EXPECT_EQ(abbreviations.FirstYear()->text(), "0");
  const int spells = dialogs_.busySpells;
  ASSERT_TRUE(abbreviations.MakeChanges());
  EXPECT_EQ(dialogs_.busySpells, spells + 1) << "the busy pointer while the files change";
  EXPECT_FALSE(dialogs_.busy);
  EXPECT_EQ(abbreviations.Old()->text(), "nya");
  EXPECT_EQ(dialogs_.questions.back(), "Confirm: Change All Players And Teams With 'nya' to 'NYYX'?");
  EXPECT_EQ(dialogs_.irreversibleQuestions.back(), dialogs_.questions.back()) << "asked with the stop sign";
  EXPECT_TRUE(dialogs_.messages.back().rfind("Changes Made:", 0) == 0);

  PlayerNamesWindow names;
  const bool careersBefore = enc::CareersCurrent(1);
  names.First(0)->setText("Babe");
  names.Last(0)->setText("Ruth");
  names.First(1)->setText("");
  EXPECT_FALSE(names.MakeChanges());
  EXPECT_EQ(dialogs_.messages.back(), "You Must Specify A New First Name!");
  names.First(1)->setText("George");
  names.Last(1)->setText("Ruth");
  ASSERT_TRUE(names.MakeChanges());
  EXPECT_EQ(dialogs_.busySpells, spells + 2) << "the busy pointer while the names change";
  EXPECT_EQ(enc::CareersCurrent(1), careersBefore) << "a rename leaves the career mark";

  // The team season page of the renamed club.
  enc::TeamSeasonInput in;
  const std::string players = platform::ReadWholeFile(paths_.players).value_or("");
  const std::string teams = platform::ReadWholeFile(paths_.teams).value_or("");
  for (std::int64_t i = 1; i <= enc::RecordCount(teams.size(), enc::kTeamRecordLength); ++i) {
    const auto t = enc::RecordAt<records::TeamRecord>(teams, i);
    if (t.Get(tm::Abbreviation) == "NYY") in.season = t;
  }
  in.year = 1927;
  in.abbreviation = "NYY";
  in.city = "New York";
  TeamSeasonWindow page(nullptr, in, 0xFFFFFF, 0x7F0000);
  page.Activate();
  page.show();
  ASSERT_GT(page.Grid(false)->rowCount(), 10);
  bool george = false;
  for (int r = 0; r < page.Grid(false)->rowCount(); ++r) george |= page.Grid(false)->item(r, 0)->text() == "Ruth,George RF";
  EXPECT_TRUE(george);
  EXPECT_EQ(page.Totals(true)->item(0, 0)->text(), "Total");
  // Headings keep their leading blanks.
  EXPECT_EQ(page.Grid(false)->horizontalHeaderItem(1)->text(), "  AB");
  EXPECT_EQ(page.Grid(true)->horizontalHeaderItem(4)->text(), "       IP");
  // The bundled season names its manager; the page shows him.
  const auto* subtitle = page.findChild<QLabel*>("TeamLabel2");
  ASSERT_NE(subtitle, nullptr);
  EXPECT_TRUE(subtitle->text().startsWith("  Manager: Miller Huggins ")) << subtitle->text().toStdString();
  page.SortOn(true, 12);
  EXPECT_EQ(enc::TeamPageSortColumn(true), 12);
  // A click on the first data row sorts on its column as a heading click
  // does; a click on a lower row does nothing.
  emit page.Grid(false)->cellClicked(0, 5);
  EXPECT_EQ(enc::TeamPageSortColumn(false), 5);
  EXPECT_GE(page.Grid(false)->item(0, 5)->text().toInt(), page.Grid(false)->item(1, 5)->text().toInt());
  emit page.Grid(false)->cellClicked(3, 1);
  EXPECT_EQ(enc::TeamPageSortColumn(false), 5);
  Save(page, "encyclopedia-team-season.png");
  // A grid is its heading row's height times its rows with the heading and
  // 0.15 more, its totals 20 twips under it at its left edge: the window
  // grows past its first size to hold this season's rows.
  const auto full = [](const QTableWidget* grid) {
    const int row = grid->verticalHeader()->defaultSectionSize();
    EXPECT_EQ(grid->horizontalHeader()->height(), row) << "row 0 as tall as a data row";
    return 2 * grid->frameWidth() + qRound(row * (grid->rowCount() + 1.15));
  };
  const auto under = [](const QTableWidget* grid, const QTableWidget* totals) {
    EXPECT_EQ(totals->x(), grid->x());
    EXPECT_EQ(totals->y() - (grid->y() + grid->height()), 2);
  };
  for (bool pitchers : {false, true}) {
    EXPECT_EQ(page.Grid(pitchers)->height(), full(page.Grid(pitchers))) << pitchers;
    EXPECT_EQ(page.Grid(pitchers)->verticalScrollBar()->maximum(), 0) << "every row shown";
    under(page.Grid(pitchers), page.Totals(pitchers));
  }
  EXPECT_LE(page.height(), WindowRoom().height());
  // The real season's four-figure totals (5347 at-bats) stand whole in every
  // cell, at whatever font the grids have.
  in.statSet = 1;
  TeamSeasonWindow real(nullptr, in, 0xFFFFFF, 0x7F0000);
  real.Activate();
  real.show();
  ASSERT_GE(real.Totals(false)->item(0, 1)->text().size(), 4);
  for (bool pitchers : {false, true}) {
    for (const QTableWidget* grid : {real.Grid(pitchers), real.Totals(pitchers)}) {
      const QFontMetrics metrics(grid->font());
      for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
          const QTableWidgetItem* item = grid->item(r, c);
          if (!item) continue;
          EXPECT_LE(metrics.horizontalAdvance(item->text()) + 6, grid->columnWidth(c))
              << grid->objectName().toStdString() << " " << r << "," << c << " " << item->text().toStdString();
        }
      }
    }
  }
  Save(real, "encyclopedia-team-season-real.png");
  in.statSet = 2;
  // A season the file holds no player of: the counting totals stay empty,
  // the rates read .000, the innings 0 and the earned run average 0.00.
  in.year = 1926;
  TeamSeasonWindow empty(nullptr, in, 0xFFFFFF, 0x7F0000);
  empty.Activate();
  empty.show();
  EXPECT_EQ(empty.Grid(false)->rowCount(), 0);
  for (bool pitchers : {false, true}) {
    EXPECT_EQ(empty.Totals(pitchers)->item(0, 1)->text(), "") << pitchers;
    EXPECT_EQ(empty.Totals(pitchers)->item(0, 3)->text(), "") << pitchers;
  }
  EXPECT_EQ(empty.Totals(false)->item(0, 11)->text(), ".000");
  EXPECT_EQ(empty.Totals(true)->item(0, 4)->text(), "0");
  EXPECT_EQ(empty.Totals(true)->item(0, 12)->text(), "0.00 ");
  for (bool pitchers : {false, true}) {
    EXPECT_EQ(empty.Grid(pitchers)->height(), full(empty.Grid(pitchers))) << pitchers;
    under(empty.Grid(pitchers), empty.Totals(pitchers));
  }
  Save(empty, "encyclopedia-team-season-empty.png");
  // With no player file the page makes it empty and shows the heading rows.
  const std::filesystem::path kept = paths_.players.string() + ".kept";
  std::filesystem::rename(paths_.players, kept);
  empty.Activate();
  EXPECT_TRUE(std::filesystem::exists(paths_.players));
  EXPECT_EQ(std::filesystem::file_size(paths_.players), 0u);
  EXPECT_EQ(empty.Grid(true)->rowCount(), 0);
  std::filesystem::rename(kept, paths_.players);

  DeleteYearWindow year;
  year.Year()->setText("1870");
  EXPECT_EQ(year.DeleteButton()->text(), "Delete 1870?");
  EXPECT_FALSE(year.Delete());
  EXPECT_EQ(dialogs_.messages.back(), "Enter A Valid Year!");
  year.Year()->setText("1927");
  ASSERT_TRUE(year.Delete());
  EXPECT_EQ(dialogs_.messages.back(), "Year Deleted!");
  const auto counts = enc::CountSeasons(platform::ReadWholeFile(paths_.players).value_or(""),
                                        platform::ReadWholeFile(paths_.teams).value_or(""));
  EXPECT_EQ(counts.Players(1927), 0);

  NamesWindow rename;
  rename.Activate();
  EXPECT_EQ(rename.Name(1)->text(), "Tools");
  rename.Name(1)->setText("Renamed");
  ASSERT_TRUE(rename.Save());
  EXPECT_EQ(enc::SlotName(1), "Renamed");
  rename.show();
  Save(rename, "encyclopedia-names.png");
}

// Deleting a year from the Tools menu: by the time "Year Deleted!" shows,
// the player grid is down to one blank heading row; the team grid, on show,
// keeps its rows.
TEST_F(EncyclopediaToolsTest, DeletingAYearEmptiesThePlayerGridBeforeItsMessage) {
  AddTheSeason();
  EncyclopediaWindow window;
  ShowReplayPlayers(window);
  QTableWidget* players = window.Grid(0);
  ASSERT_GT(players->rowCount(), 0);
  ASSERT_GT(players->columnCount(), 2);
  window.ShowTab(enc::BrowserTab::TeamStats);
  const int teamRows = window.Grid(1)->rowCount();
  ASSERT_GT(teamRows, 0);
  bool looked = false;
  dialogs_.onMessage = [&](std::string_view text) {
    if (text != "Year Deleted!") return;
    looked = true;
    EXPECT_EQ(players->rowCount(), 0);
    for (int c = 0; c < players->columnCount(); ++c) {
      const QTableWidgetItem* head = players->horizontalHeaderItem(c);
      EXPECT_TRUE(!head || head->text().isEmpty()) << c;
    }
    EXPECT_EQ(window.Grid(1)->rowCount(), teamRows);
    EXPECT_EQ(window.List("SeasonsIncludedList")->itemText(0), "None") << "recounted first";
  };
  ASSERT_TRUE(OnModal<DeleteYearWindow>(
      [&](DeleteYearWindow& w) {
        w.Year()->setText("1927");
        w.DeleteButton()->click();
      },
      [&] { window.ToolAction(Tool::DeleteYear)->trigger(); }));
  dialogs_.onMessage = nullptr;
  EXPECT_TRUE(looked);
}

// Adding with "Delete Current Encyclopedia Before Adding Data" from the Tools
// menu: the emptied encyclopedia's rows are off the player grid before
// "Encyclopedia Update Complete!" shows; a plain add leaves them.
TEST_F(EncyclopediaToolsTest, AddingAfterEmptyingEmptiesThePlayerGrid) {
  AddTheSeason();
  EncyclopediaWindow window;
  ShowReplayPlayers(window);
  QTableWidget* players = window.Grid(0);
  const int rows = players->rowCount();
  ASSERT_GT(rows, 0);
  for (const bool emptyFirst : {false, true}) {
    int shown = -1;
    dialogs_.onMessage = [&](std::string_view text) {
      if (text == "Encyclopedia Update Complete!") shown = players->rowCount();
    };
    ASSERT_TRUE(OnModal<AddSeasonsWindow>(
        [&](AddSeasonsWindow& w) {
          const auto found = w.Folders()->findItems("BB1927AmericanLeague", Qt::MatchExactly);
          ASSERT_EQ(found.size(), 1);
          w.Folders()->clearSelection();
          found[0]->setSelected(true);
          w.EmptyFirst()->setChecked(emptyFirst);
          w.AddData();
          w.findChild<QPushButton*>("Command2")->click();
        },
        [&] { window.ToolAction(Tool::AddFolders)->trigger(); }));
    dialogs_.onMessage = nullptr;
    EXPECT_EQ(shown, emptyFirst ? 0 : rows) << emptyFirst;
    EXPECT_EQ(players->rowCount(), emptyFirst ? 0 : rows) << emptyFirst;
  }
}

// The add command from the Tools menu: the busy pointer already stands over
// "Delete Current Encyclopedia?" (and is gone after a No), and the
// encyclopedia window counts the added seasons while the add window is open.
TEST_F(EncyclopediaToolsTest, AnAddShowsTheBusyPointerFirstAndRecountsTheWindowBehindIt) {
  EncyclopediaWindow window;
  window.Activate();
  window.show();
  QComboBox* seasons = window.List("SeasonsIncludedList");
  auto lists1927 = [&] { return seasons->findText("1927", Qt::MatchStartsWith) >= 0; };
  ASSERT_FALSE(lists1927());
  std::optional<bool> busyAsked;
  // Yes to adding, No to emptying.
  dialogs_.onQuestion = [&](std::string_view text) {
    const bool emptying = text == "Delete Current Encyclopedia?";
    if (emptying) busyAsked = dialogs_.busy;
    dialogs_.answer = !emptying;
  };
  bool listedWhileOpen = false;
  ASSERT_TRUE(OnModal<AddSeasonsWindow>(
      [&](AddSeasonsWindow& w) {
        const auto found = w.Folders()->findItems("BB1927AmericanLeague", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        found[0]->setSelected(true);
        w.EmptyFirst()->setChecked(true);
        EXPECT_FALSE(w.AddData());
        EXPECT_EQ(busyAsked, std::optional<bool>(true));
        EXPECT_FALSE(dialogs_.busy) << "restored after the No";
        w.EmptyFirst()->setChecked(false);
        EXPECT_TRUE(w.AddData());
        listedWhileOpen = lists1927();
        w.findChild<QPushButton*>("Command2")->click();
      },
      [&] { window.ToolAction(Tool::AddFolders)->trigger(); }));
  dialogs_.onQuestion = nullptr;
  EXPECT_TRUE(listedWhileOpen);
  EXPECT_FALSE(dialogs_.busy);
}

// The deleted year's rows are gone: a header click sorts none back into view.
TEST_F(EncyclopediaToolsTest, AHeaderClickAfterADeletionBringsNoRowsBack) {
  AddTheSeason();
  EncyclopediaWindow window;
  ShowReplayPlayers(window);
  QTableWidget* players = window.Grid(0);
  ASSERT_GT(players->rowCount(), 0);
  ASSERT_TRUE(OnModal<DeleteYearWindow>(
      [&](DeleteYearWindow& w) {
        w.Year()->setText("1927");
        w.DeleteButton()->click();
      },
      [&] { window.ToolAction(Tool::DeleteYear)->trigger(); }));
  ASSERT_EQ(players->rowCount(), 0);
  const int columns = players->columnCount();
  emit players->horizontalHeader()->sectionClicked(3);
  EXPECT_EQ(players->rowCount(), 0);
  EXPECT_EQ(players->columnCount(), columns) << "the blank heading row stays";
}

// Delete Found Records leaves the found list and its totals flag as the
// search left them: run again, it asks again instead of finding nothing.
TEST_F(EncyclopediaToolsTest, DeleteFoundRecordsKeepsTheFoundList) {
  AddTheSeason();
  EncyclopediaWindow window;
  window.Activate();
  window.show();
  window.Box("LastText")->setText("Ruth");
  // One player's fielding rows, a position each: the totals flag is up.
  window.List("ReportList")->setCurrentIndex(2);
  window.List("Zlist")->setCurrentIndex(0);
  window.ShowTab(enc::BrowserTab::PlayerStats);
  window.Refresh();
  ASSERT_NE(window.Model().LastSearch(), std::nullopt);
  const auto found = window.Model().LastSearch()->found;
  ASSERT_GE(found.size(), 2u);
  ASSERT_TRUE(window.Model().LastSearch()->showTotalsRow);
  for (int run = 1; run <= 2; ++run) {
    dialogs_.irreversibleQuestions.clear();
    dialogs_.messages.clear();
    if (run == 2) {
      // A record book built and a return to the window leave the list alone.
      window.ShowTab(enc::BrowserTab::PlayerRecords);
      window.Activate();
    }
    window.ToolAction(Tool::DeleteFound)->trigger();
    EXPECT_EQ(dialogs_.irreversibleQuestions,
              (std::vector<std::string>{"Delete all found records?", "Confirm..Delete all found records?"}))
        << "run " << run;
    EXPECT_TRUE(dialogs_.messages.empty()) << "run " << run;
    ASSERT_NE(window.Model().LastSearch(), std::nullopt);
    EXPECT_EQ(window.Model().LastSearch()->found, found);
    EXPECT_TRUE(window.Model().LastSearch()->showTotalsRow) << "run " << run;
    EXPECT_EQ(window.Grid(0)->rowCount(), 0);
  }
  const std::string players = platform::ReadWholeFile(paths_.players).value_or("");
  for (const std::int32_t n : found)
    EXPECT_EQ(enc::RecordAt<records::PlayerRecord>(players, n).Get(records::player::TeamNumber), 0) << n;
}

// Every return to the window from a window opened from it activates it
// again: the record books down to their titled rows, the career leaders and
// the statistics grids as they were. Before any search the CSV button hands
// over the heading row alone.
TEST_F(EncyclopediaToolsTest, EachReturnToTheWindowCutsTheBooksToTheirTitles) {
  AddTheSeason();
  std::string built;
  ASSERT_TRUE(enc::BuildCareerEnc(enc::CurrentEncyclopedia(), paths_, &built));
  EncyclopediaWindow window;
  window.Activate();
  window.show();
  CsvWindow* csv = window.CsvExport();
  ASSERT_NE(csv, nullptr) << "no search yet: the heading row alone, not a beep";
  EXPECT_EQ(csv->Grid().Rows, 1);
  const auto titled = [&](const char* what) {
    for (auto [member, title] : {std::pair{0, "Player Batting"}, {1, "Player Pitching"}, {2, "Player Fielding"}}) {
      QTableWidget* book = window.Grid(2, member);
      EXPECT_EQ(book->rowCount(), 0) << what;
      ASSERT_EQ(book->columnCount(), 5) << what;
      EXPECT_EQ(book->horizontalHeaderItem(1)->text(), title) << what;
    }
    EXPECT_EQ(window.Grid(3, 1)->horizontalHeaderItem(1)->text(), "Team Pitching") << what;
  };
  titled("as the window opens");
  window.ShowTab(enc::BrowserTab::CareerLeaders);
  const int leaders = window.Grid(4, 0)->rowCount();
  ASSERT_GT(leaders, 1);
  window.List("Zlist")->setCurrentIndex(1);
  struct Return {
    const char* what;
    enc::BrowserTab tab;
    std::function<bool()> back;
  };
  const std::vector<Return> returns = {
      {"from the CSV save window", enc::BrowserTab::PlayerStats,
       [&] {
         return OnModal<CsvWindow>([](CsvWindow& w) { w.hide(); },
                                   [&] { window.findChild<QPushButton*>("CsvCommand")->click(); });
       }},
      {"from a menu's window", enc::BrowserTab::TeamStats,
       [&] { return OnModal<AbbreviationsWindow>([](QDialog& w) { w.hide(); }, [&] { window.ToolAction(Tool::Abbreviations)->trigger(); }); }},
      {"from the report window", enc::BrowserTab::PlayerRecords,
       [&] {
         // The report shown in the report window (the headless one here), not by another program.
         league::KeepSetupChoice(records::game_setup::ReportStyle, 0);
         window.findChild<QPushButton*>("Command3")->click();
         return true;
       }},
  };
  for (const Return& r : returns) {
    window.ShowTab(enc::BrowserTab::PlayerRecords);
    ASSERT_GT(window.Grid(2, 0)->rowCount(), 0) << r.what;
    window.ShowTab(r.tab);
    const int statistics = window.Grid(r.tab == enc::BrowserTab::TeamStats ? 1 : 0)->rowCount();
    ASSERT_TRUE(r.back()) << r.what;
    titled(r.what);
    EXPECT_EQ(window.Grid(4, 0)->rowCount(), leaders) << r.what << ": the career leaders stay";
    if (r.tab != enc::BrowserTab::PlayerRecords) {
      EXPECT_EQ(window.Grid(r.tab == enc::BrowserTab::TeamStats ? 1 : 0)->rowCount(), statistics) << r.what;
    }
  }
  // A report another program shows leaves the window as it is.
  league::KeepSetupChoice(records::game_setup::ReportStyle, 1);
  window.ShowTab(enc::BrowserTab::PlayerRecords);
  const int rows = window.Grid(2, 0)->rowCount();
  window.findChild<QPushButton*>("Command3")->click();
  EXPECT_EQ(window.Grid(2, 0)->rowCount(), rows);
}

// Each window of the menus opened twice from the encyclopedia window: the
// same window, what was typed or ticked there as it was left.
TEST_F(EncyclopediaToolsTest, TheMenusWindowsKeepTheirBoxesBetweenOpenings) {
  EncyclopediaWindow window;
  window.Activate();
  window.show();
  const std::filesystem::path chosen = platform::HostPath(league::League().folders.LeagueFolder);
  QDialog* first = nullptr;
  ASSERT_TRUE(OnModal<AddSeasonsWindow>(
      [&](AddSeasonsWindow& w) {
        first = &w;
        w.EmptyFirst()->setChecked(true);
        w.Players()->setChecked(false);
        w.SetFolder(chosen);
        w.findChild<QPushButton*>("Command2")->click();  // &Cancel
      },
      [&] { window.ToolAction(Tool::AddFolders)->trigger(); }));
  ASSERT_TRUE(OnModal<AddSeasonsWindow>(
      [&](AddSeasonsWindow& w) {
        EXPECT_EQ(&w, first);
        EXPECT_TRUE(w.EmptyFirst()->isChecked()) << "Delete Current Encyclopedia Before Adding Data";
        EXPECT_FALSE(w.Players()->isChecked());
        EXPECT_TRUE(w.Teams()->isChecked());
        EXPECT_EQ(w.Dir()->HostFolder(), chosen) << "the folder chosen";
        Save(w, "encyclopedia-add-kept.png");
        w.findChild<QPushButton*>("Command2")->click();
      },
      [&] { window.ToolAction(Tool::AddFolders)->trigger(); }));

  struct Case { Tool tool; const char* box; const char* typed; const char* close; };
  const Case cases[] = {{Tool::DeleteYear, "YearText", "1927", "CancelCommand"},
                        {Tool::Abbreviations, "OldText", "NYA", "Command1"},
                        {Tool::PlayerNames, "LastNameText0", "Ruth", "Command1"}};
  for (const Case& c : cases) {
    for (int opening = 0; opening < 2; ++opening)
      ASSERT_TRUE(OnModal<QDialog>(
          [&](QDialog& w) {
            auto* box = w.findChild<QLineEdit*>(c.box);
            ASSERT_NE(box, nullptr) << c.box;
            if (opening == 0) box->setText(c.typed);
            else EXPECT_EQ(box->text(), c.typed) << c.box;
            w.findChild<QPushButton*>(c.close)->click();
          },
          [&] { window.ToolAction(c.tool)->trigger(); }));
  }
}

// A team book whose team-season file has gone makes it empty, as its open
// does, and shows the two titles without a complaint.
TEST_F(EncyclopediaToolsTest, TheTeamBookMakesAMissingTeamFileEmpty) {
  EncyclopediaWindow window;
  window.Activate();
  window.show();
  std::filesystem::remove(paths_.teams);
  window.ShowTab(enc::BrowserTab::TeamRecords);
  EXPECT_TRUE(std::filesystem::exists(paths_.teams));
  EXPECT_EQ(std::filesystem::file_size(paths_.teams), 0u);
  EXPECT_FALSE(window.findChild<QLabel*>("RecordsFoundLabel")->isVisible());
  for (int m = 0; m < 2; ++m) {
    EXPECT_EQ(window.Grid(3, m)->rowCount(), 0);
    EXPECT_EQ(window.Grid(3, m)->horizontalHeaderItem(1)->text(), m == 0 ? "Team Batting" : "Team Pitching");
  }
}

TEST_F(EncyclopediaToolsTest, TheRecordsEditorCodesValuesAndCancels) {
  namespace lr = records::league_records_entry;
  RecordsEditor editor(nullptr, false);
  editor.Activate();
  EXPECT_EQ(editor.Heading()->text(), "League Records");
  const auto& list = editor.Categories();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front(), 1);
  auto index = [&](int category) {
    const auto it = std::find(list.begin(), list.end(), category);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
  };
  ASSERT_GE(index(301), 0);
  EXPECT_TRUE(editor.List()->item(index(301))->text().startsWith("Team: "));
  EXPECT_EQ(index(31), -1);  // no name, not offered
  auto& book = league::League().records;
  struct Case { int category; const char* typed; int stored; };
  const Case cases[] = {{40, ".406", 406}, {100, "1.88", 9811}, {2, "73", 73}, {2, "2.5", 2}, {2, "3.5", 4}};
  for (const auto& c : cases) {
    ASSERT_GE(index(c.category), 0) << c.category;
    editor.List()->setCurrentRow(index(c.category));
    editor.Box(6, 0)->setText(c.typed);
    EXPECT_EQ(book.Entry(c.category, 1).Get(lr::Values, 1), c.stored) << c.typed;
  }
  editor.Box(6, 0)->setText("40000");  // ignored
  EXPECT_EQ(book.Entry(2, 1).Get(lr::Values, 1), 4);
  editor.Box(1, 1)->setText("A Holder");
  EXPECT_EQ(platform::Trim(book.Entry(2, 2).Get(lr::Holders, 1)), "A Holder");
  // An empty place shown is stored emptied, a holder left in it too.
  book.Entry(2, 1).Set(lr::Values, 5, std::int16_t{0});
  book.Entry(2, 1).Set(lr::Holders, 5, "Stale");
  editor.List()->setCurrentRow(index(40));
  editor.List()->setCurrentRow(index(2));
  EXPECT_EQ(editor.Box(10, 1)->text(), "");
  EXPECT_EQ(platform::Trim(book.Entry(2, 1).Get(lr::Holders, 5)), "");
  // A holder shown goes back without its leading blanks, also where the box
  // showed that text already.
  book.Entry(40, 2).Set(lr::Values, 1, std::int16_t{400});
  book.Entry(40, 2).Set(lr::Holders, 1, "A Holder");
  book.Entry(2, 2).Set(lr::Values, 1, std::int16_t{5});
  book.Entry(2, 2).Set(lr::Holders, 1, "  A Holder");
  editor.List()->setCurrentRow(index(40));
  editor.List()->setCurrentRow(index(2));
  EXPECT_EQ(book.Entry(2, 2).Get(lr::Holders, 1).substr(0, 8), "A Holder");
  editor.show();
  Save(editor, "encyclopedia-records-editor.png");
  dialogs_.answer = false;
  EXPECT_FALSE(editor.CancelCommand());  // no: the edits stay
  EXPECT_EQ(book.Entry(2, 1).Get(lr::Values, 1), 4);
  dialogs_.answer = true;
  ASSERT_TRUE(editor.CancelCommand());
  EXPECT_NE(book.Entry(2, 1).Get(lr::Values, 1), 4);  // the file's again

  RecordsEditor allTime(nullptr, true);
  allTime.Activate();
  EXPECT_EQ(allTime.Heading()->text(), "All-Time Records");
  // A league kept in the all-time folder: the book read is the league's.
  std::string& leagueFolder = league::League().folders.LeagueFolder;
  const std::string kept = leagueFolder;
  leagueFolder = league::AllTimeRecordsFolder();
  allTime.Open(true);
  allTime.Activate();
  EXPECT_EQ(allTime.Heading()->text(), "League Records");
  leagueFolder = kept;
  allTime.Open(true);
  allTime.Activate();
  EXPECT_EQ(allTime.Heading()->text(), "All-Time Records");
}

// Create Team Career Encyclopedia: a club's careers built into a file of their
// own beside the encyclopedia's, each line the club's, shown as its leaders; a
// club with no season in the encyclopedia is refused and writes nothing.
TEST_F(EncyclopediaToolsTest, ATeamCareerEncyclopediaHoldsTheClubsCareers) {
  AddTheSeason();
  TeamCareerWindow window;
  window.Activate();
  window.show();
  EXPECT_EQ(window.Header()->text(), "Build A Team Career Encyclopedia For 'Tools'");
  window.Abbreviation()->setText("XYZ");
  EXPECT_FALSE(window.Build());
  EXPECT_FALSE(std::filesystem::exists(enc::TeamCareerPath(paths_, "XYZ")));
  window.Abbreviation()->setText("nya");
  ASSERT_TRUE(window.Build()) << (dialogs_.messages.empty() ? "" : dialogs_.messages.back());
  const auto file = enc::TeamCareerPath(paths_, "NYA");
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  const std::string bytes = platform::ReadWholeFile(file).value_or("");
  const std::int64_t lines = enc::RecordCount(bytes.size(), enc::kCareerRecordLength);
  ASSERT_GE(lines, 10) << "the Yankees' players of the three days";
  for (std::int64_t i = 1; i <= lines; ++i)
    EXPECT_EQ(enc::RecordAt<records::CareerLineRecord>(bytes, i).Get(records::career_line::TeamAbbreviation), "NYA");
  ASSERT_FALSE(window.Report().empty());
  EXPECT_EQ(window.Report()[0], "NYA Career Leaders");
  Save(window, "encyclopedia-team-careers.png");
}

}  // namespace
}  // namespace halvar::ui::encyclopedia
