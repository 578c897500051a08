// The player search and roster analysis windows, offscreen, on the 1927
// American League.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <QMouseEvent>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "devtools/season_import_commands.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "league/files/startup.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/editors/free_agent_deletion_window.h"
#include "ui/editors/photo_assignments_window.h"
#include "ui/editors/picture_cleaning_window.h"
#include "ui/editors/spreadsheet_import_window.h"
#include "ui/editors/tool_windows.h"
#include "ui/card/card_window.h"
#include "records/player_record.h"
#include "season/box/report_text.h"
#include "reports/dispatcher.h"
#include "rosters/card/card_pages.h"
#include "rosters/tools/tool_commands.h"

namespace halvar::ui::editors {
namespace {

// Runs the search, roster analysis, spreadsheet import, picture cleaning, free agent and photo
// windows on a freshly installed 1927 American League. Each test works a window through its
// methods or through sent events, then checks the window, the recorded dialogs and, where a tool
// writes, the league's files on disk. The shared league state supplies the folders and settings,
// so the season must be installed and switched to before a window is made. Where a call opens a
// modal window, a timer set beforehand reads and closes it, since the call returns only after
// that.
constexpr const char* k1927 = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";

class ToolWindowsTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  // The order matters: the dialogs are bound first, so whatever is said during loading reaches the
  // test object, and the league can be switched to only once the install has made its folder. A
  // failed ASSERT here keeps the test body from running.
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k1927));
  }
  // The drive is made before the dialogs and their binding and outlives both. The binding,
  // declared last, is undone first, while the dialogs it refers to still exist.
  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(ToolWindowsTest, SearchByLastNameAndPosition) {
  PlayerSearchWindow w;
  // Lower-case "geh" has to find Gehrig, so the name key ignores case and needs only part of the
  // name. Position 3 is the 1B shown at the start of the row.
  w.SetKeys("", "geh", "100", "", 3);
  ASSERT_EQ(w.Search(), 1);
  EXPECT_TRUE(w.Results()->item(0)->text().startsWith(" 1B Gehrig,Lou"));
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/player-search.png"));
  // A double click on the row opens his card.
  QString opened;
  // The card is modal and the emit below does not return until it closes, so the timer has to be
  // set first; it fires inside the card's own event loop. With no card open the title stays empty
  // and the check fails.
  QTimer::singleShot(50, [&] {
    if (QWidget* card = QApplication::activeModalWidget()) {
      opened = card->windowTitle();
      card->close();
    }
  });
  emit w.Results()->itemDoubleClicked(w.Results()->item(0));
  EXPECT_TRUE(opened.contains("Gehrig")) << opened.toStdString();
}

// A found player opens on his pitching page when he pitched more than one
// real game, else on his batting page, whatever his position.
TEST_F(ToolWindowsTest, AFoundPlayerOpensOnPitchingOnlyAfterMoreThanOneRealGamePitched) {
  PlayerSearchWindow w;
  // Position 1 with every other key empty lists the pitchers.
  w.SetKeys("", "", "", "", 1);
  ASSERT_GT(w.Search(), 0);
  const std::vector<records::PlayerRecord> table = rosters::tools::ReadPlayerTable();
  int once = -1, often = -1;
  // A result row leads to Found() at the same index, and its record number to the player table.
  // The first row with exactly 1 game and the first with 2 or more are kept; a pitcher with 0
  // games serves for neither.
  for (int row = 0; row < w.Results()->count(); ++row) {
    const int record = w.Found()[static_cast<std::size_t>(row)].record;
    const int games = table[static_cast<std::size_t>(record)].Pitching(1).Get(records::pitching_line::Games);
    if (games == 1 && once < 0) once = row;
    if (games > 1 && often < 0) often = row;
  }
  ASSERT_GE(once, 0) << "a pitcher of one real game";
  ASSERT_GE(often, 0);
  // The two sides of the limit: 1 game opens on batting, 2 or more on pitching.
  for (const auto& [row, tab] : {std::pair{once, rosters::card::CardTab::Batting}, std::pair{often, rosters::card::CardTab::Pitching}}) {
    // Stays empty when no card came up, which keeps that case apart from a card on the wrong page.
    std::optional<rosters::card::CardTab> shown;
    QTimer::singleShot(50, [&] {
      if (auto* card = dynamic_cast<card::PlayerCardWindow*>(QApplication::activeModalWidget())) {
        shown = card->CurrentTab();
        card->close();
      }
    });
    emit w.Results()->itemDoubleClicked(w.Results()->item(row));
    ASSERT_TRUE(shown.has_value()) << row;
    EXPECT_EQ(*shown, tab) << w.Results()->item(row)->text().toStdString();
  }
}

TEST_F(ToolWindowsTest, AnalysisSortsBothWays) {
  RosterAnalysisWindow w;
  ASSERT_EQ(w.Grid()->rowCount(), 8);
  EXPECT_EQ(w.Grid()->item(0, 0)->text().trimmed(), "Boston");
  // A second sort by the same column turns the order round. The top number of each order is
  // compared, and equal values are allowed because clubs may tie.
  w.SortBy(1);
  const int first = w.Grid()->item(0, 1)->text().toInt();
  w.SortBy(1);
  EXPECT_GE(w.Grid()->item(0, 1)->text().toInt(), first);
  w.show();
  QApplication::processEvents();
  // A click on the first team's city sorts by the cities, a click lower down does not.
  auto click = [&](int row, int column) {
    // The cell's place on screen is known only once the window is shown and laid out. The events
    // go to the viewport, which is where a table takes its mouse input; the left button counts as
    // held during the press and no longer at the release.
    const QPoint at = w.Grid()->visualRect(w.Grid()->model()->index(row, column)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, QPointF(at), w.Grid()->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(w.Grid()->viewport(), &event);
    }
  };
  const QString before = w.Grid()->item(0, 0)->text();
  click(2, 0);
  EXPECT_EQ(w.Grid()->item(0, 0)->text(), before);
  // The last sort was by column 1, so the first click on the cities starts ascending and the next
  // one turns them round.
  click(0, 0);
  EXPECT_EQ(w.Grid()->item(0, 0)->text().trimmed(), "Boston") << "the cities ascending";
  click(0, 0);
  EXPECT_EQ(w.Grid()->item(0, 0)->text().trimmed(), "Washington") << "and descending";
  EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/roster-analysis.png"));
}

// Back from a report window of the program's own the window is active again:
// the report took the grid's order, the grid stands in city order once more.
TEST_F(ToolWindowsTest, AnalysisGridBuiltAgainAfterTheReportWindow) {
  RosterAnalysisWindow w;
  w.show();
  QApplication::processEvents();
  // Twice, so that the cities run descending. That order differs from the one the grid is built
  // in, and so a rebuild can be seen.
  w.SortBy(0);
  w.SortBy(0);
  ASSERT_EQ(w.Grid()->item(0, 0)->text().trimmed(), "Washington");
  // Stands in for the program's report window. It keeps the report's lines and opens a real
  // dialog, so that the analysis window loses the activation and gets it back.
  struct Presenter : reports::ReportPresenter {
    void ShowReportWindow() override {
      lines = season::ReadReportFile();
      QDialog report;
      auto* box = new QLineEdit(&report);
      // The focus is set in one turn of the dialog's event loop and the dialog closed in a later
      // one, so it is really up before it goes. Both timers hang on the dialog and cannot fire
      // after it is gone.
      QTimer::singleShot(0, &report, [&] {
        box->setFocus();
        QTimer::singleShot(0, &report, &QDialog::accept);
      });
      report.exec();
    }
    // The document style falls back on the program's own window too.
    bool OpenDocument(const std::filesystem::path&) override {
      ShowReportWindow();
      return true;
    }
    std::vector<std::string> lines;
  } presenter;
  {
    // The inner block ends the binding before the presenter itself goes out of scope.
    const platform::ScopedBinding<reports::ReportPresenter> bound(reports::ReportPresenterBinding(), presenter);
    ASSERT_TRUE(w.ViewPrint());
  }
  // The check guards lines[1], the line that must begin with the grid's top club at the time of
  // printing.
  ASSERT_GE(presenter.lines.size(), 2u);
  EXPECT_TRUE(presenter.lines[1].starts_with("Washington")) << presenter.lines[1];
  EXPECT_EQ(w.Grid()->item(0, 0)->text().trimmed(), "Boston");
}

// A report file that cannot be written is said so; nothing is shown.
TEST_F(ToolWindowsTest, AnalysisReportNotWrittenIsSaid) {
  RosterAnalysisWindow w;
  // Makes a folder where the report file should go, so the file cannot be opened for writing. The
  // entry inside keeps that folder from being empty, and so from being removed by a plain delete.
  std::filesystem::create_directories(season::ReportFilePath() / "taken");
  EXPECT_FALSE(w.ViewPrint());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "The report file could not be written.");
}

TEST_F(ToolWindowsTest, SpreadsheetImportMarksColumnsMakesABlankSheetAndImports) {
  namespace gs = records::game_setup;
  SpreadsheetImportWindow w;
  EXPECT_EQ(w.Grid()->rowCount(), 145);
  EXPECT_FALSE(w.ToggleColumn(1, 2)) << "the first name stays selected";
  EXPECT_FALSE(w.ToggleColumn(3, 1)) << "only the mark column toggles";
  // Rows count from 1 here and from 0 in the grid, so row 3 is item(2, 2); the column number is
  // the same in both. The setup field uses the row's own number, 3.
  ASSERT_TRUE(w.ToggleColumn(3, 2));
  EXPECT_EQ(league::League().setup.GameSetup.Get(gs::SpreadsheetImportColumns, 3), 1);
  EXPECT_EQ(w.Grid()->item(2, 2)->text(), "X");
  // The blanks around the name are dropped, as the question shows with Blank.csv. The 3 columns
  // are the two names, which stay selected, and the one just marked.
  w.SheetName()->setText(" Blank ");
  ASSERT_TRUE(w.CreateBlankSpreadsheet());
  EXPECT_EQ(dialogs.questions.back(), "Create blank spreadsheet Blank.csv with the 3 selected columns?");
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  const auto blank = platform::ReadWholeFile(folder / "Blank.csv");
  ASSERT_TRUE(blank.has_value());
  // Only the heading line, up to the first carriage return. The third heading is read from the
  // grid, so the test does not fix its wording.
  EXPECT_EQ(blank->substr(0, blank->find('\r')), "Name-First,Name-Last," + w.Grid()->item(2, 0)->text().toStdString());
  w.SheetName()->setText("../away");
  EXPECT_FALSE(w.CreateBlankSpreadsheet()) << "the name is one file of the league folder";

  ASSERT_TRUE(platform::WriteFileAtomically(folder / "new.csv", "Name-First,Name-Last,Team,Bat-G\r\nZeke,Quill,,12\r\n"));
  // A file made while the window stood open is listed when it is active again.
  EXPECT_EQ(w.Files()->count(), 1);
  // Sent by hand in place of a person coming back to the window. Until it arrives the list still
  // shows only Blank.csv, although new.csv is already on the disk.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &activate);
  EXPECT_EQ(w.Files()->count(), 2);
  ASSERT_TRUE(w.ImportFile("new.csv")) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  EXPECT_EQ(dialogs.questions.back(), "Import data from new.csv?");
  EXPECT_EQ(dialogs.irreversibleQuestions.back(), "Import data from new.csv?") << "asked with the stop sign";
  EXPECT_EQ(dialogs.titles.back(), "Import Complete!");
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/spreadsheet-import.png"));
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "bad.csv", "Name-First,Name-Last,Bat-G\r\nAl,Bee,300\r\n"));
  // Taken after the good import, so it holds that player, and the comparison below sees only what
  // the refused sheet might write.
  const auto before = platform::ReadWholeFile(folder / "BBPLAYER");
  EXPECT_FALSE(w.ImportFile("bad.csv"));
  // A refused value: the stop sign and the program's own title.
  ASSERT_FALSE(dialogs.errors.empty());
  // rfind with position 0 tests how the text begins; the reason after the name is left open.
  EXPECT_EQ(dialogs.errors.back().rfind("Invalid data for Al Bee: ", 0), 0u) << dialogs.errors.back();
  EXPECT_EQ(dialogs.titles.back(), "");
  EXPECT_EQ(platform::ReadWholeFile(folder / "BBPLAYER"), before) << "a refused sheet writes nothing";
}

// Clean deletes at once, asking nothing, and says only that it is done.
TEST_F(ToolWindowsTest, PictureCleaningDeletesOnlyDamagedPicturesAtOnce) {
  const auto folder = platform::HostPath(league::League().folders.PlayerPhotoFolder);
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "broken.jpg", ""));
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "notes.txt", ""));
  // 400 bytes of x are no picture, yet this file has to stay while the two empty ones go. The
  // window therefore does not judge a file by whether it can be drawn.
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "fine.jpg", std::string(400, 'x')));
  PictureCleaningWindow w;
  // Three files as the photos window lists them: none in the first third, one, then two.
  EXPECT_EQ(w.Photos(0)->count(), 0);
  EXPECT_EQ(w.Photos(1)->count(), 1);
  EXPECT_EQ(w.Photos(2)->count(), 2);
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/clean-photos.png"));
  // In the folder listing's order, which the file system decides.
  std::vector<std::string> cleaned = w.Clean();
  std::sort(cleaned.begin(), cleaned.end());
  EXPECT_EQ(cleaned, (std::vector<std::string>{"broken.jpg", "notes.txt"})) << "any name in the photo folder";
  // The text after the check is evaluated only when it fails, and then the list has a first entry.
  EXPECT_TRUE(dialogs.questions.empty()) << dialogs.questions.front();
  EXPECT_FALSE(std::filesystem::exists(folder / "broken.jpg"));
  EXPECT_TRUE(std::filesystem::exists(folder / "fine.jpg"));
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back(), "Folders have been cleaned!");
  EXPECT_EQ(dialogs.titles.back(), "Folders have been cleaned!");
  // Nothing damaged is left: the same words.
  EXPECT_TRUE(w.Clean().empty());
  EXPECT_EQ(dialogs.messages.back(), "Folders have been cleaned!");
}

TEST_F(ToolWindowsTest, FreeAgentDeletionGivesItsNoticesFirst) {
  // Set before the window is made, because the constructor is what has to clear it.
  league::League().rules.AgentsLoaded = true;
  FreeAgentDeletionWindow w;
  EXPECT_FALSE(league::League().rules.AgentsLoaded) << "the draft pool is built anew after the window";
  // Each refused call returns 0 and names one thing. PA is looked at before IP, so the second
  // notice comes only once PA is filled in.
  EXPECT_EQ(w.DeleteByPlayingTime(), 0);
  EXPECT_EQ(dialogs.messages.back(), "Missing PA Minimum!");
  w.Box("PAtext")->setText("50");
  EXPECT_EQ(w.DeleteByPlayingTime(), 0);
  EXPECT_EQ(dialogs.messages.back(), "Missing IP Minimum!");
  // 1960 to 1950 runs backwards and is refused as a range; 1800 to 1801 is a proper range that
  // simply finds nobody.
  w.Box("FirstYearText")->setText("1960");
  w.Box("LastYearText")->setText("1950");
  EXPECT_EQ(w.DeleteByYears(), 0);
  EXPECT_EQ(dialogs.messages.back(), "Please select a valid year range!");
  w.Box("FirstYearText")->setText("1800");
  w.Box("LastYearText")->setText("1801");
  EXPECT_EQ(w.DeleteByYears(), 0);
  EXPECT_EQ(dialogs.messages.back(), "No Free Agents Found!");
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/free-agent-deletion.png"));
}

// A deletion is asked twice, each time with the stop sign, and the free agent
// it takes is out of the pool in the file itself.
TEST_F(ToolWindowsTest, FreeAgentDeletionAsksTwiceWithTheStopSignAndWritesTheFile) {
  const auto file = platform::HostPath(league::League().folders.LeagueFolder) / "BBPLAYER";
  records::PlayerRecord agent;
  {
    // The block closes the file before the window works on it.
    platform::RecordFile players(file, records::player::kRecordLength);
    ASSERT_TRUE(players.Read(1, agent.span()));
    // 99 marks a free agent. The year 1871 lies outside the installed season, so the range 1871 to
    // 1871 finds this one record.
    agent.Set(records::player::TeamNumber, 99);
    agent.Set(records::player::Year, 1871);
    ASSERT_TRUE(players.Write(1, agent.span()));
  }
  FreeAgentDeletionWindow w;
  w.Box("FirstYearText")->setText("1871");
  w.Box("LastYearText")->setText("1871");
  // One Yes answers both questions; a No to either would leave the player in the pool.
  dialogs.useDefault = false;
  dialogs.answer = true;
  EXPECT_EQ(w.DeleteByYears(), 1);
  ASSERT_EQ(dialogs.irreversibleQuestions.size(), 2u);
  EXPECT_EQ(dialogs.irreversibleQuestions[0], "Delete 1 Found Free Agents?");
  EXPECT_EQ(dialogs.irreversibleQuestions[1], "Confirm: Delete 1 Found Free Agents?");
  EXPECT_EQ(dialogs.messages.back(), "1 Free Agents Deleted!");
  // A new record filled from the disk, so the check cannot be met by the copy edited above. Team 0
  // is what a deleted player is left with, and a second search no longer counts him.
  records::PlayerRecord kept;
  platform::RecordFile players(file, records::player::kRecordLength);
  ASSERT_TRUE(players.Read(1, kept.span()));
  EXPECT_EQ(kept.Get(records::player::TeamNumber), 0);
  EXPECT_EQ(w.DeleteByYears(), 0);
  EXPECT_EQ(dialogs.messages.back(), "No Free Agents Found!");
}

TEST_F(ToolWindowsTest, PhotoAssignmentsFromTheLeagueItselfCountEveryPlayer) {
  PhotoAssignmentsWindow w;
  // Opened on the league; up to the seasons folder and into the league again, as double clicks go.
  ASSERT_GE(w.Folders()->count(), 1);
  ASSERT_EQ(w.Folders()->item(0)->text(), "..\\");
  ASSERT_TRUE(w.Open(0));
  int row = -1;
  // The row is looked up by its name because its place depends on what else is in the seasons
  // folder. A row left at -1 means the league was not listed.
  for (int i = 0; i < w.Folders()->count(); ++i)
    if (w.Folders()->item(i)->text() == "BB1927AmericanLeague") row = i;
  ASSERT_GE(row, 0);
  ASSERT_TRUE(w.Open(row));
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  // Source and target are the same league, so assigning the photos has to leave the player file
  // the same byte for byte.
  const auto before = platform::ReadWholeFile(folder / "BBPLAYER");
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/photo-assignments.png"));
  EXPECT_GT(w.Import(), 100);
  // The folder being read comes first in the question, then the one whose players get the photos.
  EXPECT_NE(dialogs.questions.back().find("\\BB1927AmericanLeague\\\r\rTo players in:\r"), std::string::npos)
      << dialogs.questions.back();
  EXPECT_EQ(dialogs.messages.back().rfind("Import complete. Player photos assigned: ", 0), 0u);
  EXPECT_EQ(platform::ReadWholeFile(folder / "BBPLAYER"), before) << "each player keeps his own photo";
}

}  // namespace
}  // namespace halvar::ui::editors
