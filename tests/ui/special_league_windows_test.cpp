// The all-star teams and model league windows offscreen on 1927 (both leagues
// for the all-star teams, the American League for the model league): each
// proposes its folders, builds its league and leaves it current; a folder
// holding files is written only after Yes. Pictures saved to look at.
#include <gtest/gtest.h>

#include <optional>

#include "offscreen_app.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "season/autoplay/autoplay_command.h"
#include "ui/maintenance/special_league_windows.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui::maintenance {
namespace {

class SpecialLeagueWindowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    dialogs_.useDefault = false;
    folder_ = league::League().folders.LeagueFolder;
  }
  void Save(QWidget& w, const char* name) {
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(HALVAR_TEST_OUTPUT "/") + name));
  }
  explicit SpecialLeagueWindowsTest(const char* league = "AL") : season_{"1927", league} {}
  testing::SeasonGame season_;
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::string folder_;
};

// No game played yet: no vote, so no league whose player file would not open.
TEST_F(SpecialLeagueWindowsTest, TheAllStarWindowSaysWhyASeasonNotYetPlayedMakesNoAllStars) {
  AllStarWindow window;
  window.Activate();
  EXPECT_FALSE(window.CreateCommand());
  ASSERT_FALSE(dialogs_.messages.empty());
  EXPECT_EQ(dialogs_.messages.back().rfind("No player of either league has an all-star vote yet", 0), 0u);
  EXPECT_TRUE(dialogs_.questions.empty()) << "nothing asked first";
  EXPECT_EQ(league::League().folders.LeagueFolder, folder_);
}

// Both leagues of 1927: an all-star club from each.
class AllStarWindowTest : public SpecialLeagueWindowsTest {
 protected:
  AllStarWindowTest() : SpecialLeagueWindowsTest("") {}
};

TEST_F(AllStarWindowTest, TheAllStarWindowProposesAFolderInTheLeagueAndAsksBeforeOverwriting) {
  // The votes come from the season's games: a day of them played first.
  ASSERT_EQ(season::AutoplayCommand({"autoplay", "--days", "2"}, 5), 0);
  AllStarWindow window;
  window.Activate();
  EXPECT_EQ(FromQt(window.TargetText()->text()), folder_ + "All Star Teams");
  Save(window, "all-star-teams.png");
  ASSERT_TRUE(window.CreateCommand());
  EXPECT_EQ(dialogs_.messages.back(), "All Star teams are located in " + folder_ + "All Star Teams\\.");
  EXPECT_EQ(league::League().folders.LeagueFolder, folder_ + "All Star Teams\\");
  ASSERT_TRUE(league::SwitchLeague(folder_));
  window.Activate();
  dialogs_.answer = false;
  EXPECT_FALSE(window.CreateCommand());
  ASSERT_FALSE(dialogs_.questions.empty());
  EXPECT_EQ(dialogs_.questions.back(), "Directory already exists, overwrite?");
  EXPECT_EQ(dialogs_.irreversibleQuestions.back(), dialogs_.questions.back()) << "under the critical mark";
  EXPECT_EQ(league::League().folders.LeagueFolder, folder_) << "No: nothing changes";
  // A target naming a file: refused under the critical mark, nothing written.
  window.TargetText()->setText(ToQt(folder_ + "Teamdata"));
  EXPECT_FALSE(window.CreateCommand());
  ASSERT_FALSE(dialogs_.errors.empty());
  EXPECT_EQ(dialogs_.errors.back(), folder_ + "Teamdata already exists!");
  EXPECT_EQ(dialogs_.titles.back(), "Folder already exists!");
}

TEST_F(SpecialLeagueWindowsTest, TheModelLeagueWindowBuildsFromItsThreeFolders) {
  ModelLeagueWindow window;
  window.Activate();
  EXPECT_EQ(FromQt(window.Text(ModelLeagueWindow::kOld)->text()), folder_);
  EXPECT_EQ(FromQt(window.Text(ModelLeagueWindow::kNew)->text()), league::SeasonsFolderPath() + "New Folder");
  // The original league's list opens on the league itself, the data list on the seasons folder.
  // (inside the league no season folder is listed; in the seasons folder the league's own is)
  EXPECT_TRUE(window.Folders(ModelLeagueWindow::kOld)->findItems("BB1927AmericanLeague", Qt::MatchExactly).isEmpty());
  ASSERT_GT(window.Folders(ModelLeagueWindow::kSource)->count(), 0);
  // A folder of the list names the data folder: the league itself, as newer data.
  const auto found = window.Folders(ModelLeagueWindow::kSource)->findItems("BB1927AmericanLeague", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  // Gone into (a double click or Enter), in its drive form.
  emit window.Folders(ModelLeagueWindow::kSource)->itemActivated(found.front());
  EXPECT_EQ(FromQt(window.Text(ModelLeagueWindow::kSource)->text()), league::SeasonsFolderPath() + "BB1927AmericanLeague\\");
  window.Text(ModelLeagueWindow::kNew)->setText(ToQt(league::SeasonsFolderPath() + "Model1928"));
  Save(window, "model-league.png");
  ASSERT_TRUE(window.BeginModelCommand()) << (dialogs_.messages.empty() ? "" : dialogs_.messages.back());
  EXPECT_EQ(league::League().folders.LeagueFolder, league::SeasonsFolderPath() + "Model1928\\");
  EXPECT_EQ(league::League().teams.TeamTable[1].Get(records::team::Year), 1928);
  EXPECT_NE(league::League().teams.TeamTable[1].Get(records::team::RosterRecordNumbers, 1), 0)
      << "the league's own players match themselves";
}

}  // namespace
}  // namespace halvar::ui::maintenance
