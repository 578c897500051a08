// The game exchange's and the league mail's windows offscreen on 1927 AL
// after a seeded autoplay: the export window writes the marked games, the
// import window lists the file with its games and refuses them as played,
// the synchroniser rebuilds the league. Pictures go into the build folder.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "exchange/exchange_file.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "rosters/roster_form_plan.h"
#include "season/box/box_file.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "engine/core/game_state.h"
#include "support/game_fixture.h"
#include "support/seeded_season_run.h"
#include "support/test_dialogs.h"
#include "ui/exchange/exchange_windows.h"
#include "ui/platform/drive_folder_list.h"
#include "ui/mail/mail_windows.h"

namespace halvar::ui::exchange {
namespace {

class ExchangeWindowsTest : public testing::SeededSeasonRun<2> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    SeededSeasonRun<2>::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
  }
  void TearDown() override { dialogsBound_.reset(); }
  static void Save(QWidget& w, const char* name) {
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(HALVAR_TEST_OUTPUT "/") + name));
  }
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(ExchangeWindowsTest, ExportImportAndSynchronize) {
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  const int played = league::League().schedule.ScoresCount;
  // The export folder is picked in the folder list: the league folder's own "Outbox".
  std::filesystem::create_directory(folder / "Outbox");
  ExportGamesWindow exporter;
  exporter.show();
  exporter.ClickRow(0);
  exporter.ClickRow(1);
  EXPECT_EQ(exporter.MarkedCount(), 2);
  exporter.SetName("Two games");
  ASSERT_EQ(exporter.Folders()->HostFolder(), platform::ResolveCase(folder));
  int outbox = -1;
  for (int r = 0; r < exporter.Folders()->Folders()->count(); ++r)
    if (exporter.Folders()->Folders()->item(r)->text().trimmed() == "Outbox") outbox = r;
  ASSERT_GE(outbox, 0);
  exporter.Folders()->OpenEntry(outbox);
  EXPECT_EQ(exporter.Folders()->Folder().substr(0, 2), "C:");
  Save(exporter, "exchange-export.png");
  // The columns keep their shares of the grid's width, so "Export Now" has room.
  auto shareOf = [](QTableWidget* grid, int column) {
    return static_cast<double>(grid->columnWidth(column)) / grid->viewport()->width();
  };
  QTableWidget* games = exporter.findChild<QTableWidget*>();
  ASSERT_NE(games, nullptr);
  EXPECT_NEAR(shareOf(games, 0), 0.1, 0.01);
  EXPECT_NEAR(shareOf(games, 1), 0.45, 0.01);
  exporter.resize(1000, 720);
  QApplication::processEvents();
  EXPECT_NEAR(shareOf(games, 1), 0.45, 0.01) << "after a resize too";
  ASSERT_TRUE(exporter.BeginExport());
  EXPECT_TRUE(platform::FileExists(folder / "Outbox" / "Two games.BBX"));
  EXPECT_TRUE(dialogs_.Mentions("Games Exported To:C:\\"));
  // Climbing back to the league folder by its row in the list.
  exporter.Folders()->OpenEntry(exporter.Folders()->Folders()->count() - 2);
  EXPECT_EQ(exporter.Folders()->HostFolder(), platform::ResolveCase(folder));
  std::filesystem::rename(folder / "Outbox" / "Two games.BBX", folder / "Two games.BBX");
  // A game written in this visit is not marked again by a click.
  exporter.ClickRow(0);
  EXPECT_EQ(exporter.MarkedCount(), 0);
  EXPECT_TRUE(dialogs_.Mentions("This game has already been exported!"));

  ImportGamesWindow importer;
  importer.show();
  ASSERT_EQ(importer.Rows().size(), 1u);
  EXPECT_EQ(importer.Rows().front().games, 2u);
  EXPECT_EQ(importer.findChild<QTableWidget*>()->item(0, 1)->text(), "Two games.BBX     ");
  EXPECT_EQ(importer.findChild<QTableWidget*>()->item(0, 2)->text(), "   2 ");
  importer.ClickRow(0);
  Save(importer, "exchange-import.png");
  EXPECT_NEAR(shareOf(importer.findChild<QTableWidget*>(), 1), 0.7, 0.01);
  const auto lines = importer.BeginImport();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines.front().find("the file is kept."), std::string::npos) << lines.front();
  EXPECT_EQ(lines.front().find("Will Not Be Imported"), std::string::npos) << "told once, as it was refused";
  EXPECT_TRUE(dialogs_.Titled("Game Will Not Be Imported!"));
  ASSERT_FALSE(dialogs_.errors.empty());
  EXPECT_NE(dialogs_.errors.back().find("Game Already Played"), std::string::npos) << "told with the error mark";
  EXPECT_TRUE(importer.findChild<QLabel*>("PleaseWaitLabel")->isHidden());
  EXPECT_TRUE(platform::FileExists(folder / "Two games.BBX")) << "a file with games left out stays";

  // "Look In Downloads Folder": the person's downloads, else the seasons folder, without a word.
  const char* home = std::getenv("HOME");
  const std::string savedHome = home ? home : "";
  const auto scratchHome = std::filesystem::temp_directory_path() / "exchange-window-home";
  std::filesystem::remove_all(scratchHome);
  std::filesystem::create_directories(scratchHome);
  ::setenv("HOME", scratchHome.c_str(), 1);
  QPushButton* downloads = nullptr;
  for (auto* b : importer.findChildren<QPushButton*>())
    if (b->text() == "Look In Downloads Folder") downloads = b;
  ASSERT_NE(downloads, nullptr);
  const std::size_t shown = dialogs_.messages.size();
  downloads->click();
  EXPECT_EQ(importer.Folders()->HostFolder(), platform::ResolveCase(platform::HostPath(league::SeasonsFolderPath())));
  std::filesystem::create_directories(scratchHome / "Downloads");
  downloads->click();
  EXPECT_EQ(importer.Folders()->HostFolder(), platform::ResolveCase(scratchHome / "Downloads"));
  EXPECT_EQ(dialogs_.messages.size(), shown) << "no message";
  if (home) ::setenv("HOME", savedHome.c_str(), 1); else ::unsetenv("HOME");
  std::filesystem::remove_all(scratchHome);

  SynchronizeWindow sync;
  sync.show();
  Save(sync, "exchange-synchronize.png");
  EXPECT_EQ(sync.Begin(), "Synchronize complete!");
  EXPECT_TRUE(sync.findChild<QLabel*>("Label3")->text().isEmpty());
  EXPECT_EQ(league::League().schedule.ScoresCount, played);

  mail::MailSettingsWindow settings;
  settings.show();
  Save(settings, "mail-settings.png");
  EXPECT_NE(settings.Save().find("No mail server"), std::string::npos);
}


// Each game the synchronisation's import refuses is told as it is refused,
// with the error mark, not gathered into the closing message, which says
// where the league as it was (the game left out with it) is kept.
TEST_F(ExchangeWindowsTest, SynchronizeTellsEachRefusedGameAsItComes) {
  const int played = league::League().schedule.ScoresCount;
  season::BoxState box;
  ASSERT_EQ(season::ReadBoxFile(season::LeagueGameBox(1), box).fault, season::BoxFileFault::None);
  const int k = box.BoxSummary.bytes[156] | (box.BoxSummary.bytes[157] << 8);
  auto& game = league::League().schedule.ScheduleTable[static_cast<std::size_t>(k)];
  game.Set(records::schedule_game::VisitorTeam, game.Get(records::schedule_game::VisitorTeam) == 8 ? 7 : 8);
  ASSERT_TRUE(league::SaveSchedule());
  SynchronizeWindow sync;
  sync.show();
  const std::size_t errors = dialogs_.errors.size();
  const std::string closing = sync.Begin();
  ASSERT_EQ(dialogs_.errors.size(), errors + 1);
  EXPECT_NE(dialogs_.errors.back().find("do not match the schedule"), std::string::npos) << dialogs_.errors.back();
  EXPECT_TRUE(dialogs_.Titled("Game Will Not Be Imported!"));
  EXPECT_TRUE(closing.starts_with("Synchronize complete!\rThe league as it was, with what was left out, is in ")) << closing;
  EXPECT_EQ(closing.find("Will Not Be Imported"), std::string::npos) << closing;
  EXPECT_EQ(league::League().schedule.ScoresCount, played - 1);
}

// "&Begin Import" closes with "Import Complete!" when the marked files went
// in whole, and with the refusal when no file was marked.
TEST_F(ExchangeWindowsTest, BeginImportClosesWithImportComplete) {
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  ASSERT_TRUE(halvar::exchange::ExportGames({1}, "One").written);
  // The copy of game 1 goes into its schedule game again once that is unplayed.
  season::BoxState box;
  ASSERT_EQ(season::ReadBoxFile(season::LeagueGameBox(1), box).fault, season::BoxFileFault::None);
  const int k = box.BoxSummary.bytes[156] | (box.BoxSummary.bytes[157] << 8);
  league::League().schedule.ScheduleTable[static_cast<std::size_t>(k)].Set(records::schedule_game::Status, std::string_view{});
  ASSERT_TRUE(league::SaveSchedule());
  auto beginOf = [](QDialog& w) {
    for (auto* b : w.findChildren<QPushButton*>())
      if (b->text() == "&Begin Import") return b;
    return static_cast<QPushButton*>(nullptr);
  };
  ImportGamesWindow importer;
  importer.show();
  int row = -1;
  for (std::size_t r = 0; r < importer.Rows().size(); ++r)
    if (importer.Rows()[r].name == "One.BBX") row = static_cast<int>(r);
  ASSERT_GE(row, 0);
  importer.ClickRow(row);
  ASSERT_NE(beginOf(importer), nullptr);
  beginOf(importer)->click();
  ASSERT_FALSE(dialogs_.messages.empty());
  EXPECT_EQ(dialogs_.messages.back(), "Import Complete!");
  EXPECT_EQ(dialogs_.titles.back(), "Import Complete!");
  EXPECT_FALSE(platform::FileExists(folder / "One.BBX"));
  EXPECT_FALSE(importer.isVisible()) << "the window closes";

  // The main window hears the start before the marks are looked at, so it
  // frees its held news page with no file marked too.
  // It leaves a game in progress, marked files or not.
  int heard = 0;
  ImportGamesWindow none(nullptr, [&heard] { ++heard; });
  none.show();
  league::Game().GameInProgress = true;
  beginOf(none)->click();
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(league::Game().GameInProgress);
  EXPECT_EQ(dialogs_.messages.back(), "There are no games marked for import!");
  EXPECT_EQ(dialogs_.titles.back(), "There are no games marked for import!");
  EXPECT_FALSE(none.isVisible());
}

// The synchroniser's window takes its owner's icon at load, and each
// activation empties its progress text.
TEST(SynchronizeWindowTest, TakesTheOwnersIconAndEmptiesItsProgressWhenActivated) {
  EnsureTestApplication();
  QWidget owner;
  QPixmap mark(16, 16);
  mark.fill(Qt::red);
  owner.setWindowIcon(QIcon(mark));
  SynchronizeWindow sync(&owner);
  EXPECT_EQ(sync.windowIcon().cacheKey(), owner.windowIcon().cacheKey());
  auto* progress = sync.findChild<QLabel*>("Label3");
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->text().isEmpty()) << "empty at load";
  progress->setText("Importing games...");
  QEvent activated(QEvent::WindowActivate);
  QApplication::sendEvent(&sync, &activated);
  EXPECT_TRUE(progress->text().isEmpty());
}

// Import > Managers: a double-click on a manager file gives its club the
// file's settings at once (no question), deletes the file and says so.
TEST(ImportManagersWindowTest, ADoubleClickedFileIsTheClubsManagerAtOnce) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  ASSERT_TRUE(league::LoadTeam(2, 1, engine::TheGame().Today));
  const auto written = rosters::ExportManager({1, 2}, {5, 1, 1927});
  ASSERT_TRUE(written);
  const auto file = platform::HostPath(*written);
  std::string bytes = *platform::ReadWholeFile(file);
  bytes[records::manager::ExportPullStarterAfterRuns.offset + 2] = 7;  // place 3
  ASSERT_TRUE(platform::WriteFileAtomically(file, bytes));
  ImportManagersWindow window;
  window.show();
  ASSERT_EQ(window.FileList()->count(), 1);
  QListWidgetItem* item = window.FileList()->item(0);
  emit window.FileList()->itemDoubleClicked(item);
  EXPECT_TRUE(season.Dialogs().questions.empty()) << "nothing is asked";
  EXPECT_TRUE(season.Dialogs().Mentions(" manager is updated."));
  EXPECT_FALSE(platform::FileExists(file));
  EXPECT_EQ(window.FileList()->count(), 0) << "the list read again";
  ASSERT_TRUE(league::LoadTeam(2, 1, engine::TheGame().Today));
  EXPECT_EQ(league::TeamLoader().GamePlayers[1][3].Get(records::player::PullStarterAfterRuns), 7);
}


// The window is kept: "&Ok" only hides it, and each opening reads the league
// folder afresh (the empty folder told each time).
TEST(ImportManagersWindowTest, TheWindowIsKeptAndEachOpeningReadsTheFolderAgain) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  QDialog owner;
  std::vector<QDialog*> shown;
  std::vector<int> listed;
  std::vector<bool> told;
  auto openOnce = [&] {
    // A turn later than the window's own: what it tells on showing is told by then.
    QTimer::singleShot(0, [&] {
      QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), "BBIMPORTCOACHES");
        shown.push_back(d);
        listed.push_back(d->findChild<QListWidget*>()->count());
        told.push_back(season.Dialogs().Mentions(" doesn't contain any .man files!"));
        season.Dialogs().messages.clear();
        for (auto* b : d->findChildren<QPushButton*>())
          if (b->text() == "&Ok") b->click();
      });
    });
    OpenImportManagersWindow(&owner);
  };
  openOnce();
  ASSERT_TRUE(league::LoadTeam(2, 1, engine::TheGame().Today));
  ASSERT_TRUE(rosters::ExportManager({1, 2}, {5, 1, 1927}));
  openOnce();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], shown[1]) << "the same window";
  EXPECT_EQ(listed, (std::vector<int>{0, 1})) << "the file written since is listed";
  EXPECT_EQ(told, (std::vector<bool>{true, false})) << "the empty folder told over the shown window";
}

}  // namespace
}  // namespace halvar::ui::exchange
