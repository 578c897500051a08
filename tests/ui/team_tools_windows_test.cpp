// The team tools' windows offscreen on 1927 AL: new clubs from the rows of
// "Create New Teams", a club deleted after two questions, clubs imported from
// a copy of the league, and blank teams refused while clubs are in use.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "maintenance/league_folders.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/maintenance/player_tools_window.h"
#include "ui/maintenance/team_tools_windows.h"
#include "ui/platform/drive_folder_list.h"

namespace halvar::ui::maintenance {
namespace {

// Drives the team and player tool windows through their own methods on an installed 1927 AL
// season, without a person at the screen. A test dialogs object is bound in place of the program's
// dialogs: it records what the windows say and ask, and its answer decides the questions, so a
// test sets the answer before the call that asks. Results are then read from three places: the
// window's lists, the recorded texts and the team table of the one shared league state. The import
// tests also need a second league folder, which they fill from the current one before they open
// their window.
bool Asked(const testing::TestDialogs& dialogs, const std::string& text) {
  for (const auto& q : dialogs.questions)
    if (q.find(text) != std::string::npos) return true;
  return false;
}

// Searches only the questions asked with the stop sign. The text may stand anywhere in a question,
// and the list keeps what earlier calls in the same test asked, so a check after a second run is
// also met by the first run's question.
bool AskedWithStop(const testing::TestDialogs& dialogs, const std::string& text) {
  for (const auto& q : dialogs.irreversibleQuestions)
    if (q.find(text) != std::string::npos) return true;
  return false;
}

namespace fs = std::filesystem;
namespace tm = records::team;

// Places count from 1 and index the table directly. An Active of 1 means a club stands there,
// anything else is free; the bool adds as 0 or 1 when places are counted.
bool Used(int place) { return league::League().teams.TeamTable[static_cast<std::size_t>(place)].Get(tm::Active) == 1; }

class TeamToolsWindowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  // The skip returns before the dialogs are bound, and the test body then does not run. Otherwise
  // each test starts with Yes as the answer to every question, and a test that wants a refusal
  // sets answer to false itself.
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    dialogs_.useDefault = false;
    dialogs_.answer = true;
  }
  // Runs after a skipped or failed test too. The error_code form of remove_all does not throw, and
  // a folder that was never made is no error. The folder has to go because copy_file without
  // options fails on a target that already exists.
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(platform::HostPath(league::SeasonsFolderPath()) / "OtherLeague", ec);
  }
  // The window is shown and its waiting events are handled first, so the picture has the finished
  // layout. A picture that cannot be written fails the test.
  void Save(QWidget& w, const char* name) {
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(HALVAR_TEST_OUTPUT "/") + name));
  }
  // Members are destroyed in reverse order: the binding ends first, then the dialogs it refers to,
  // then the season. Keep this order, or the program could be left bound to a dead object.
  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(TeamToolsWindowsTest, CreateTeamsOffersTheFreePlacesOfEachDivision) {
  CreateTeamsWindow window;
  // Ends as the last division with at least one club, which need not hold ten.
  int full = 0;
  for (int d = 1; d <= 8; ++d) {
    int used = 0;
    // Division d holds ten places: d = 1 gives 1 to 10, d = 3 gives 21 to 30, d = 8 ends at 80.
    for (int t = 10 * d - 9; t <= 10 * d; ++t) used += Used(t);
    // "None" and one entry for each free place: 8 clubs leave 2 places and so 3 entries, an empty
    // division has 11.
    EXPECT_EQ(window.Choices(d).size(), 11 - used) << d;
    EXPECT_EQ(window.CreateEnabled(d), used < 10);
    if (used == 0) {
      EXPECT_EQ(window.CurrentTeams(d), "None");
    }
    if (used > 0) full = d;
  }
  ASSERT_GT(full, 0);
  EXPECT_TRUE(window.CurrentTeams(full).contains(" - "));
  EXPECT_EQ(window.Choices(3).mid(0, 3), (QStringList{"None", "1 Team", "2 Teams"}));
  // Each row 2.5 of row 1's division label's height below the one above, its
  // list and club line at its label's top.
  const auto labels = window.findChildren<QLabel*>("DivLabel");
  const auto lists = window.findChildren<QComboBox*>("CreateTeamList");
  const auto clubs = window.findChildren<QLabel*>("CurrentTeamsListLabel");
  // Label, list and club line are matched by index below, so the children must be found in row
  // order and in equal numbers.
  ASSERT_EQ(labels.size(), 8);
  ASSERT_EQ(lists.size(), 8);
  ASSERT_EQ(clubs.size(), 8);
  for (int d = 0; d < 8; ++d) {
    // The tolerance is for rounding: a label 17 pixels high puts the second row at 42.5 below the
    // first, while y() is a whole number.
    EXPECT_NEAR(labels[d]->y(), labels[0]->y() + d * 2.5 * labels[0]->height(), 1.0) << d;
    EXPECT_EQ(labels[d]->x(), labels[0]->x());
    EXPECT_EQ(lists[d]->y(), labels[d]->y());
    EXPECT_EQ(clubs[d]->y(), labels[d]->y());
    EXPECT_EQ(lists[d]->x(), lists[0]->x());
  }
  Save(window, "create-teams-window.png");
  // Two clubs for division 3 have to land on its first two places, 21 and 22.
  window.Choose(3, 2);
  ASSERT_TRUE(window.Create());
  EXPECT_TRUE(dialogs_.Mentions("Teams Created: 2"));
  EXPECT_TRUE(Used(21) && Used(22));
}

// Three passes over the same list: nothing selected gives a notice, a No leaves the entries as
// they were, and a Yes takes exactly one entry away.
TEST_F(TeamToolsWindowsTest, DeleteTeamsAsksTwiceAndFreesThePlace) {
  DeleteTeamsWindow window;
  const QStringList entries = window.Entries();
  ASSERT_GE(entries.size(), 8);
  QStringList sorted = entries;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(entries, sorted);
  Save(window, "delete-teams-window.png");
  EXPECT_FALSE(window.DeleteSelected());
  EXPECT_TRUE(dialogs_.Mentions("No teams selected!"));
  dialogs_.answer = false;
  window.Select(0);
  EXPECT_FALSE(window.DeleteSelected());
  EXPECT_EQ(window.Entries(), entries);
  // The one answer serves every question within a call, so this Yes carries the deletion through
  // both.
  dialogs_.answer = true;
  window.Select(0);
  ASSERT_TRUE(window.DeleteSelected());
  EXPECT_TRUE(AskedWithStop(dialogs_, "Please confirm. Teams to delete: 1?"));
  EXPECT_TRUE(dialogs_.Mentions("Teams Deleted: 1"));
  EXPECT_EQ(window.Entries().size(), entries.size() - 1);
}

TEST_F(TeamToolsWindowsTest, ImportTeamsListsAnotherFoldersClubsAndTakesTheChosenOnes) {
  const fs::path other = platform::HostPath(league::SeasonsFolderPath()) / "OtherLeague";
  fs::create_directories(other);
  // Subfolders are passed over because copy_file takes files only, and League.lock stays behind so
  // that the copy does not carry the running league's lock.
  for (const auto& e : fs::directory_iterator(platform::HostPath(league::League().folders.LeagueFolder)))
    if (e.is_regular_file() && e.path().filename() != "League.lock") fs::copy_file(e.path(), other / e.path().filename());
  ImportTeamsWindow window;
  EXPECT_TRUE(window.Folders().contains("OtherLeague"));
  window.ChooseFolder("OtherLeague");
  ASSERT_GE(window.Clubs().size(), 8);
  EXPECT_TRUE(window.Clubs().front().startsWith("1927 "));
  // 80 places less the 8 clubs in use leave 72; after two imports the caption has to say 70.
  EXPECT_TRUE(window.Caption().endsWith("Maximum 72"));
  Save(window, "import-teams-window.png");
  // The second call adds to the selection: both rows count in "Import 2 teams?" and are still
  // selected after the import.
  window.Select(0);
  window.Select(1);
  const QStringList listed = window.Clubs();
  ASSERT_TRUE(window.Import(false));
  EXPECT_TRUE(Asked(dialogs_, "Import 2 teams?"));
  EXPECT_TRUE(window.Caption().endsWith("Maximum 70"));
  // The other folder's list stays as it was chosen; only the free places change.
  EXPECT_EQ(window.Clubs(), listed);
  const auto* clubs = window.findChild<QListWidget*>("ImportTeamList");
  ASSERT_NE(clubs, nullptr);
  ASSERT_EQ(clubs->selectedItems().size(), 2);
  EXPECT_TRUE(clubs->item(0)->isSelected() && clubs->item(1)->isSelected());
}

// The colour import reads the folder the folder list stands on: it opens on
// the current league, and a person goes up to the seasons folder and into
// the other league by the list's entries.
TEST_F(TeamToolsWindowsTest, ImportColorsTakesTheFolderTheFolderListStandsOn) {
  const fs::path other = platform::HostPath(league::SeasonsFolderPath()) / "OtherLeague";
  fs::create_directories(other);
  for (const auto& e : fs::directory_iterator(platform::HostPath(league::League().folders.LeagueFolder)))
    if (e.is_regular_file() && e.path().filename() != "League.lock") fs::copy_file(e.path(), other / e.path().filename());
  // The copy's team file is changed in memory and written back whole before the window opens. Only
  // this copy has the new nickname, so finding it in the league's own table at the end shows that
  // the import read the chosen folder.
  auto teams = *platform::ReadWholeFile(other / "Teamdata");
  records::TeamRecord first;
  league::leaguefile::GetRecord(teams, tm::kRecordLength, 1, first.span());
  first.Set(tm::Nickname, "Painted Sox");
  league::leaguefile::PutRecord(teams, tm::kRecordLength, 1, first.span());
  ASSERT_TRUE(platform::WriteFileAtomically(other / "Teamdata", teams));

  ImportColorsWindow window;
  // Folder() ends without a backslash and LeagueFolder has one, so it is added here; upper case on
  // both sides leaves letter case out of the comparison.
  EXPECT_EQ(platform::UCase(window.Dir()->Folder() + "\\"), platform::UCase(league::League().folders.LeagueFolder));
  // Opens the first entry that contains the text, so an entry may show more than the bare name.
  // The check keeps front() from an empty list.
  auto open = [&](const QString& entry) {
    const auto rows = window.Dir()->Folders()->findItems(entry, Qt::MatchContains);
    ASSERT_FALSE(rows.isEmpty()) << entry.toStdString();
    window.Dir()->OpenEntry(window.Dir()->Folders()->row(rows.front()));
  };
  open("Seasons");
  open("OtherLeague");
  Save(window, "import-colors-window.png");
  // click() runs the import before it returns, so the checks can follow directly.
  auto* import = window.findChild<QPushButton*>("Command2");
  ASSERT_NE(import, nullptr);
  import->click();
  EXPECT_TRUE(Asked(dialogs_, "Import from " + league::SeasonsFolderPath() + "OtherLeague"));
  EXPECT_EQ(platform::Trim(league::League().teams.TeamTable[1].Get(tm::Nickname)), "Painted Sox");
  // The import runs under the hourglass, and the arrow is back after it.
  EXPECT_EQ(dialogs_.busySpells, 1);
  EXPECT_FALSE(dialogs_.busy);
}

TEST_F(TeamToolsWindowsTest, BlankTeamsOnlyForABlankLeague) {
  // The 1927 league has clubs in use, so opening the tool gives the notice only.
  OpenBlankTeamsWindow(nullptr);
  EXPECT_TRUE(dialogs_.Mentions("This Tool Is Only Available For Blank Leagues."));
  std::string message;
  // The new league becomes the current one: place 5, taken in 1927, is free in the checks below.
  ASSERT_TRUE(halvar::maintenance::CreateBlankLeague("BlankWindowLeague", &message)) << message;
  BlankTeamsWindow window;
  Save(window, "blank-teams-window.png");
  window.Choose(1, 1, 4, 1950);
  ASSERT_TRUE(window.Create());
  for (int t = 1; t <= 4; ++t) EXPECT_TRUE(Used(t));
  EXPECT_FALSE(Used(5));
  EXPECT_EQ(league::League().teams.TeamTable[1].Get(tm::Year), 1950);
}

// With nothing ticked the draft and availability tools still ask, and a Yes
// only hides the window; the photo names refuse an empty choice.
TEST_F(TeamToolsWindowsTest, PlayerToolsAskFirstAndRefuseAnEmptyPhotoFormat) {
  PlayerToolsWindow window;
  Save(window, "player-tools-window.png");
  struct Case {
    std::function<bool()> run;
    const char* question;
  };
  for (const Case& c : {Case{[&] { return window.RunDraftTools(); }, "Execute Draft Tools?"},
                        Case{[&] { return window.RunAvailability(); }, "Execute Player Availability Tools?"}}) {
    // Cleared before each run, so the last check of the round sees only what the Yes run said.
    dialogs_.messages.clear();
    dialogs_.answer = false;
    EXPECT_FALSE(c.run());
    EXPECT_TRUE(AskedWithStop(dialogs_, c.question));
    dialogs_.messages.clear();
    dialogs_.answer = true;
    EXPECT_TRUE(c.run()) << "Yes hides the window";
    EXPECT_FALSE(dialogs_.Mentions("You must select at least one option!"));
  }
  dialogs_.messages.clear();
  EXPECT_FALSE(window.AssignPhotoNames());
  EXPECT_TRUE(dialogs_.Mentions("You must select a photo format!"));
  // Formats 0 and 2 together are one too many. Unticking 2 leaves format 0 alone, and only then
  // does the call reach its question.
  window.TickFormat(0);
  window.TickFormat(2);
  EXPECT_FALSE(window.AssignPhotoNames());
  EXPECT_TRUE(dialogs_.Mentions("You may select only one photo format!"));
  window.TickFormat(2, false);
  window.SetAdditions(true, false, false, "png");
  dialogs_.answer = false;
  EXPECT_FALSE(window.AssignPhotoNames());
  EXPECT_TRUE(Asked(dialogs_, "Assign photo names in the format: 1957-John_Smith.png?"));
  dialogs_.answer = true;
  ASSERT_TRUE(window.AssignPhotoNames());
  EXPECT_TRUE(dialogs_.Mentions("Player Photos Have Been Reset!"));
}

// The partial players deleted with the combined one placed with his club,
// then every player released to the draft pool: each asked first.
TEST_F(TeamToolsWindowsTest, PlayerToolsDeletePartialPlayersAndReleaseEveryone) {
  PlayerToolsWindow window;
  window.SetPlaceWithClub(true);
  EXPECT_TRUE(window.findChild<QCheckBox*>("CombinedCheck")->isChecked());
  ASSERT_TRUE(window.DeletePartialPlayers());
  EXPECT_TRUE(Asked(dialogs_, "Delete all partial player data?"));
  EXPECT_TRUE(dialogs_.Mentions("Partial Players Deleted!"));
  // The hourglass while a tool runs, back to the pointer after; a No shows none.
  EXPECT_EQ(dialogs_.busySpells, 1);
  EXPECT_FALSE(dialogs_.busy);

  window.SetDraftTools(true, false);
  dialogs_.answer = false;
  EXPECT_FALSE(window.RunDraftTools());
  EXPECT_TRUE(AskedWithStop(dialogs_, "Execute Draft Tools?"));
  // A roster's first slot holds a player's record number, and 0 means it is empty. It must be
  // filled here, or the zeros after the Yes would prove nothing.
  EXPECT_NE(league::League().teams.TeamTable[1].Get(tm::RosterRecordNumbers, 1), 0) << "No keeps the rosters";
  // Still the one spell of the partial player deletion; the Yes below makes it two.
  EXPECT_EQ(dialogs_.busySpells, 1);
  dialogs_.answer = true;
  ASSERT_TRUE(window.RunDraftTools());
  EXPECT_EQ(dialogs_.busySpells, 2);
  EXPECT_FALSE(dialogs_.busy);
  for (int t = 1; t <= 8; ++t) {
    EXPECT_TRUE(Used(t)) << "the clubs stay";
    EXPECT_EQ(league::League().teams.TeamTable[static_cast<std::size_t>(t)].Get(tm::RosterRecordNumbers, 1), 0) << t;
  }
}

}  // namespace
}  // namespace halvar::ui::maintenance
