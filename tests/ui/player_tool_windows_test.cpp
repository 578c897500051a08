// The roster tools' windows offscreen on the 1927 American League: the
// projection update, the bulk moves, the import from a league folder, the
// player photos, and modify-player's "Plate Music" and "Create Player".
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/season_import_commands.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/roster_form_state.h"
#include "rosters/tools/player_photos.h"
#include "rosters/transactions/club_commit.h"
#include "rosters/team_pictures.h"
#include "rosters/transactions/player_moves.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/editors/modify_player_window.h"
#include "ui/editors/player_tool_windows.h"
#include "ui/roster/open_roster.h"
#include "ui/roster/roster_window.h"
#include "ui/transactions/transactions_window.h"

namespace halvar::ui::editors {
namespace {

namespace player = records::player;
namespace team = records::team;
namespace bl = records::batting_line;

// The closing backslash matters: the import test compares this text whole with the window's folder
// label. The last folder in it, BB1927AmericanLeague, is the row the import tests look for.
constexpr const char* k1927 = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";

// An empty list gives "(none)", so an expectation on a message that never came fails with readable
// text, where back() on an empty vector would be undefined.
std::string Last(const std::vector<std::string>& texts) { return texts.empty() ? "(none)" : texts.back(); }
// The folder is looked up at each call, so the path follows whichever league is current; it is
// meaningful only after SetUp has switched to one.
std::filesystem::path LeagueHost(std::string_view word) {
  return platform::HostPath(league::League().folders.LeagueFolder) / std::string(word);
}
// Opens the file anew and reads the record from disk, so it shows what has been saved. Loaded
// shows the same player in memory; the tests set the two side by side to tell a change that was
// only made from one that was also written.
records::PlayerRecord FileRecord(int number) {
  platform::RecordFile f(LeagueHost(player::kFileName), player::kRecordLength);
  records::PlayerRecord r;
  f.Read(number, r.span());
  return r;
}

// Each test starts from its own drive, an installed season, bound test dialogs and a shown roster
// window. The fixture's club is on side 1 of the team loader, which is why the tests pass 1 as the
// side throughout and index the loader's tables with [1].
class PlayerToolWindowsTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  // The order counts: the dialogs are bound before anything can ask or tell, the season is
  // installed before the league folder is switched to, and the roster window comes last because it
  // shows a team of that league. A failed ASSERT here also keeps the test body from running.
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    // The command returns 0 on success, as a program's exit code does.
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k1927));
    roster = std::make_unique<roster::RosterWindow>();
    roster->show();  // a hidden roster window draws no grid
    ASSERT_TRUE(roster->ShowTeam(roster->FirstTeam()));
    club = roster->Team();
    // A list of place numbers, not record numbers: an entry indexes the loader's tables for side
    // 1, and the record number is then read from the player found there.
    places = roster->Shown().order;
    ASSERT_FALSE(places.empty());
  }
  // The window goes while the dialogs, the drive and the program state still stand. A test that
  // has already dropped it loses nothing, since resetting an empty unique_ptr does nothing.
  void TearDown() override { roster.reset(); }
  // Hands out the live record, not a copy: a Set through it is what the windows see, and nothing
  // reaches the file by it. The reference names a place, so after another team is loaded on side 1
  // it would show that team's player.
  records::PlayerRecord& Loaded(int place) {
    return league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)];
  }
  // The events are run before the grab so that the layout and first paint are done. A picture that
  // can't be saved is reported without ending the test.
  static void Shoot(QWidget& w, const char* name) {
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(HALVAR_TEST_OUTPUT "/") + name));
  }

  // Members are destroyed in reverse order, so the roster window would go first, then the dialogs
  // binding, then the dialogs it points at, and the drive last. Keep the binding below the
  // dialogs.
  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::unique_ptr<roster::RosterWindow> roster;
  int club = 0;
  std::vector<int> places;
};

TEST_F(PlayerToolWindowsTest, ProjectionUpdateFromTheSeasonsFolder) {
  const int number = Loaded(places.front()).Get(player::RecordNumber);
  // The update starts as the player's own record and differs in one field, so the 612 found on
  // file afterwards can only have come from the update.
  records::PlayerRecord update = FileRecord(number);
  update.RealBattingTotals().Set(bl::AtBats, 612);
  const auto seasons = platform::HostPath(league::SeasonsFolderPath());
  // The update file is one raw player record. Its length is passed along because the bytes may
  // hold zeros, at which a plain C string would end.
  ASSERT_TRUE(platform::WriteFileAtomically(
      seasons / "1927UPDATE.txt", std::string(reinterpret_cast<const char*>(update.bytes.data()), update.bytes.size())));
  // Built after the file is written, because the list is checked straight after construction.
  ProjectionUpdateWindow w;
  ASSERT_EQ(w.Files()->count(), 1);
  EXPECT_EQ(w.Files()->item(0)->text(), "1927UPDATE.txt");
  Shoot(w, "projection-update.png");
  // Row -1 stands for nothing selected; it is refused with a message instead of being used as an
  // index.
  EXPECT_FALSE(w.Update(-1));
  EXPECT_EQ(Last(dialogs.messages), "Please select a .upd file!");
  ASSERT_TRUE(w.Update(0)) << Last(dialogs.messages);
  EXPECT_EQ(Last(dialogs.messages), "Update Complete!");
  EXPECT_EQ(Last(dialogs.questions), "Reset Depth Charts, Bullpens, and Rotations?");
  EXPECT_EQ(dialogs.irreversibleQuestions.size(), 2u) << "both questions with the stop sign";
  // Read from disk with no save in between, so the update itself writes the player file.
  EXPECT_EQ(FileRecord(number).RealBattingTotals().Get(bl::AtBats), 612);
}

TEST_F(PlayerToolWindowsTest, BulkMovesSetTheChosenPlayersInactive) {
  // The last argument is the trade handler. Only SetActive is called here, so a stub that declines
  // is enough.
  BulkMovesWindow w(nullptr, 1, club, places, [](QWidget*, int, const std::vector<int>&) { return false; });
  ASSERT_GE(w.Players()->count(), 2);
  const QString heading = w.findChild<QLabel*>("TeamLabel")->text();
  // The roster window's team label, two blanks added on each side.
  const std::string title = rosters::TeamTitleOf(1, club).title;
  // Counted from the bare title, three blanks stand on each side.
  EXPECT_EQ(heading.toStdString(), "   " + title + "   ");
  EXPECT_TRUE(title.starts_with("1927 ")) << title;
  // With no row selected the move returns false and leaves a message, so the later question
  // belongs to the second call.
  EXPECT_FALSE(w.SetActive(false));
  EXPECT_EQ(Last(dialogs.messages), "No Players Selected!");
  w.Players()->item(0)->setSelected(true);
  w.Players()->item(1)->setSelected(true);
  Shoot(w, "move-multiple-players.png");
  ASSERT_TRUE(w.SetActive(false));
  EXPECT_EQ(Last(dialogs.questions), "Make 2 Players Inactive?");
  EXPECT_EQ(Last(dialogs.irreversibleQuestions), "Make 2 Players Inactive?") << "asked with the stop sign";
  // BulkMovePlaces gives the places in the order of the list's rows, so row 0 is members[0]. The
  // flag is read from disk: unlike the photos window, this one saves the change itself.
  const std::vector<int> members = rosters::BulkMovePlaces(1, club, places);
  EXPECT_EQ(FileRecord(Loaded(members[0]).Get(player::RecordNumber)).Get(player::Inactive), 1);
}

// "Move Multiple Players" keeps its window for the run: Exit hides it, and
// the next opening shows the same window with the club's members afresh, none selected.
TEST_F(PlayerToolWindowsTest, BulkMovesAreKeptAndEachOpeningListsTheClubAfresh) {
  // This local hides the fixture's roster window; a bare widget is all the parent that
  // OpenBulkMoves needs here.
  QWidget roster;
  struct Seen {
    QWidget* window = nullptr;
    int rows = 0, selected = 0;
  };
  // OpenBulkMoves blocks until the window closes, so the look inside is queued first as a zero
  // timer, which fires once the modal loop runs. What it saw comes back by value; a null window
  // means no bulk moves window was the active one.
  auto open = [&](const std::vector<int>& order, bool choose) {
    Seen seen;
    QTimer::singleShot(0, [&] {
      auto* w = dynamic_cast<BulkMovesWindow*>(QApplication::activeModalWidget());
      if (!w) return;
      // Taken before a row is selected below, so the counts show the window as it opened.
      seen = {w, w->Players()->count(), static_cast<int>(w->Players()->selectedItems().size())};
      // The first opening leaves a selection behind; without it the later check for 0 selected
      // rows would prove nothing.
      if (choose) w->Players()->item(0)->setSelected(true);
      // Exit ends the modal loop; without this click the opening call would never return.
      w->findChild<QPushButton*>("ExitCommand")->click();
    });
    OpenBulkMoves(&roster, 1, club, order, [](QWidget*, int, const std::vector<int>&) { return false; });
    return seen;
  };
  const Seen first = open(places, true);
  ASSERT_NE(first.window, nullptr);
  // At least three rows are needed for the second opening's two to be a visible change.
  ASSERT_GE(first.rows, 3);
  const std::vector<int> members = rosters::BulkMovePlaces(1, club, places);
  // The order now names two places only, so the same window must show 2 rows where it had 3 or
  // more.
  const Seen second = open({members[0], members[1]}, false);
  EXPECT_EQ(second.window, first.window) << "the same window, only hidden between openings";
  EXPECT_EQ(second.rows, 2);
  EXPECT_EQ(second.selected, 0);
}

TEST_F(PlayerToolWindowsTest, BulkTradeHandsTheChosenPlayersToTheTradeWindow) {
  int tradedFrom = 0;
  std::vector<int> traded;
  // The handler keeps what it is given, so the test can check the club and the places the window
  // hands over. Returning true reports the trade as done.
  BulkMovesWindow w(nullptr, 1, club, places, [&](QWidget*, int from, const std::vector<int>& chosen) {
    tradedFrom = from;
    traded = chosen;
    return true;
  });
  ASSERT_GE(w.Players()->count(), 2);
  // With nothing selected the handler must not be reached, which the still empty list of traded
  // players confirms.
  EXPECT_FALSE(w.TradePlayers());
  EXPECT_EQ(Last(dialogs.messages), "No Players Selected!");
  EXPECT_TRUE(traded.empty());
  // The second row is chosen so that a mix-up between the row number and the place, or a fallback
  // to the first player, would show.
  w.Players()->item(1)->setSelected(true);
  ASSERT_TRUE(w.TradePlayers());
  EXPECT_EQ(Last(dialogs.irreversibleQuestions), "Trade 1 player?") << "asked with the stop sign";
  EXPECT_EQ(tradedFrom, club);
  const std::vector<int> members = rosters::BulkMovePlaces(1, club, places);
  // The handler gets place numbers, not rows: row 1 arrives as members[1], and nothing else comes
  // with it.
  EXPECT_EQ(traded, std::vector<int>{members[1]});
}

TEST_F(PlayerToolWindowsTest, ImportFromTheLeagueItselfOntoTheClub) {
  PlayerImportWindow w(nullptr, club);
  // The table is indexed by club number, and the city is trimmed before it joins the title.
  const auto& city = league::League().teams.TeamTable[static_cast<std::size_t>(club)].Get(team::City);
  EXPECT_EQ(w.windowTitle().toStdString(), "Import a player to " + platform::Trim(city));
  EXPECT_FALSE(w.ImportButton()->isEnabled());
  // The row is searched for by name, as the folder's position in the list isn't fixed here; -1
  // stays if it is absent and stops the test at the assertion below.
  int row = -1;
  for (int r = 0; r < w.Folders()->count(); ++r)
    if (w.Folders()->item(r)->text() == "BB1927AmericanLeague") row = r;
  ASSERT_GE(row, 0);
  w.ChooseFolder(row);
  // The folder in its drive form, with the drive list beside it.
  EXPECT_EQ(w.findChild<QLabel*>("FolderPathLabel")->text().toStdString(), k1927);
  EXPECT_EQ(w.findChild<QComboBox*>("Drive1")->currentText(), "C:");
  ASSERT_GT(w.Teams()->count(), 0);
  // Choosing the folder fills the team list; the listing option is what fills the pitchers and
  // batters from the whole league.
  w.ChooseListing(rosters::tools::ImportListing::AllPlayers);
  ASSERT_GT(w.Pitchers()->count(), 0);
  ASSERT_GT(w.Batters()->count(), 0);
  w.Pitchers()->item(0)->setSelected(true);
  w.Batters()->item(0)->setSelected(true);
  // The count runs over both lists: one pitcher and one batter make 2.
  EXPECT_EQ(w.ImportButton()->text(), "Import Players: 2");
  EXPECT_TRUE(w.RosterSlots()->text().endsWith("Selected: 2"));
  Shoot(w, "import-players.png");
  // Taken before the import, since records have a fixed length: two imported players must make the
  // file longer by exactly two records.
  const auto before = platform::FileLength(LeagueHost(player::kFileName));
  ASSERT_TRUE(w.Import()) << Last(dialogs.messages);
  EXPECT_EQ(Last(dialogs.questions), "Import 2 Players?");
  EXPECT_EQ(Last(dialogs.irreversibleQuestions), "Import 2 Players?") << "asked with the stop sign";
  EXPECT_EQ(Last(dialogs.messages), "2 Players Imported!");
  EXPECT_EQ(platform::FileLength(LeagueHost(player::kFileName)), before + 2 * player::kRecordLength);
  // Both lists are left empty, the button reads 0 and is off.
  EXPECT_EQ(w.Pitchers()->count(), 0);
  EXPECT_EQ(w.Batters()->count(), 0);
  EXPECT_EQ(w.ImportButton()->text(), "Import Players: 0");
  EXPECT_FALSE(w.ImportButton()->isEnabled());
  // The teams stay listed, so another import from the same folder can follow without choosing it
  // again.
  EXPECT_GT(w.Teams()->count(), 0);
}

TEST_F(PlayerToolWindowsTest, ImportIntoTheFreeAgentsHasNoLimit) {
  // A special value in place of a club number sends the players to the free agents, which changes
  // the title and lifts the limit on roster spots.
  PlayerImportWindow w(nullptr, rosters::tools::kImportFreeAgents);
  EXPECT_EQ(w.windowTitle(), "Import Free Agents");
  EXPECT_EQ(w.RosterSlots()->text(), "Roster spots available: Unlimited  Selected: 0");
  EXPECT_EQ(w.ImportButton()->text(), "Import Players: 0");
}

// A press and release of the left button on a list's row, as a person clicks it.
void ClickRow(QListWidget* list, int row) {
  // The rectangle is in the viewport's coordinates, so the events go to the viewport and not to
  // the list itself. The row has to exist, or there is no point to click.
  const QPoint at = list->visualItemRect(list->item(row)).center();
  // Qt reports the buttons held after the event: the left one is still down at the press, and none
  // is at the release.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so whatever the click causes has happened by the caller's next
    // line.
    QApplication::sendEvent(list->viewport(), &event);
  }
}

TEST_F(PlayerToolWindowsTest, ImportTeamsOptionWaitsForATeamClick) {
  PlayerImportWindow w(nullptr, club);
  int row = -1;
  for (int r = 0; r < w.Folders()->count(); ++r)
    if (w.Folders()->item(r)->text() == "BB1927AmericanLeague") row = r;
  ASSERT_GE(row, 0);
  w.ChooseFolder(row);
  ASSERT_GT(w.Teams()->count(), 0);
  w.ChooseTeam(0);
  ASSERT_GT(w.Batters()->count(), 0);
  w.ChooseListing(rosters::tools::ImportListing::AllPlayers);
  w.Batters()->item(0)->setSelected(true);
  // Going back to the team option empties both lists and drops the selection made under All
  // Players, even though the team's row was chosen before.
  w.ChooseListing(rosters::tools::ImportListing::Teams);
  EXPECT_EQ(w.Batters()->count(), 0);
  EXPECT_EQ(w.Pitchers()->count(), 0);
  EXPECT_EQ(w.ImportButton()->text(), "Import Players: 0");
  EXPECT_FALSE(w.ImportButton()->isEnabled());
  // The same team clicked again lists its players.
  ClickRow(w.Teams(), 0);
  EXPECT_GT(w.Batters()->count(), 0);
}

// Records whether the window stood on the screen each time a label was painted.
class PaintWatch : public QObject {
 public:
  // The label is only borrowed. Qt drops the event filter by itself when this object is destroyed,
  // so no removal is needed.
  explicit PaintWatch(QWidget* label) : label_(label) { label->installEventFilter(this); }
  // Returning false lets the event go on to the label, which still paints as usual.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) paintedOnScreen_.push_back(label_->window()->isVisible() && label_->isVisible());
    return false;
  }
  // One entry for each paint, in order; the front is the state at the very first paint.
  std::vector<bool> paintedOnScreen_;

 private:
  QWidget* label_;
};

// Puts a small one-coloured picture into the league's photo folder, making the folder if it is
// missing. Qt picks the picture format from the name's ending, so the name must end in one it can
// write.
std::filesystem::path PhotoFolderWith(const char* name) {
  const std::filesystem::path folder = platform::HostPath(league::League().folders.PlayerPhotoFolder);
  std::filesystem::create_directories(folder);
  QImage picture(60, 80, QImage::Format_RGB32);
  picture.fill(QColor(160, 60, 40));
  EXPECT_TRUE(picture.save(QString::fromStdString((folder / name).string())));
  return folder;
}

TEST_F(PlayerToolWindowsTest, PhotosUseAPictureAndOkLeavesTheSaveToTheRoster) {
  PhotoFolderWith("facecard.bmp");
  PlayerPhotosWindow w(nullptr, 1, club);
  w.show();
  QApplication::processEvents();
  ASSERT_GT(w.Players()->count(), 0);
  auto* use = w.findChild<QPushButton*>("USECommand");
  auto* assignAll = w.findChild<QPushButton*>("AssignAllCommand");
  ASSERT_TRUE(use && assignAll);
  // A nickname held without its apostrophes is stored back wrapped as the box shows it.
  const int first = rosters::tools::PhotoListedPlaces(1, club).front();
  league::TeamLoader().PlayerNicknames[1][static_cast<std::size_t>(first)] = "Babe";
  ClickRow(w.Players(), 0);
  EXPECT_EQ(league::TeamLoader().PlayerNicknames[1][static_cast<std::size_t>(first)], "'Babe'");
  const QString name = w.findChild<QLabel*>("PlayerLabel")->text();
  EXPECT_FALSE(name.isEmpty());
  EXPECT_EQ(use->text(), "Use Photo For " + name);
  // A player is shown by now, so the refusal is about the photo alone.
  EXPECT_FALSE(w.UsePhoto()) << "no photo chosen yet";
  EXPECT_EQ(Last(dialogs.messages), "No Photo Selected!");
  ClickRow(w.PhotoList(2), 0);
  EXPECT_TRUE(assignAll->isEnabled());
  const QString fileName = w.findChild<QLabel*>("FileNameLabel")->text();
  use->click();
  EXPECT_EQ(w.findChild<QLabel*>("FileNameLabel")->text(), fileName) << "the label is set when a player is shown";
  w.Nickname()->setText("Ace");
  // setText doesn't emit textEdited, which Qt keeps for typing, so the signal is sent by hand to
  // reach the handler a typed change would.
  emit w.Nickname()->textEdited("Ace");
  // 300 lies above 255, the highest number the uniform box takes, so a message must come up.
  emit w.Uniform()->textEdited("300");
  EXPECT_NE(Last(dialogs.messages).find("is outside 0 to 255"), std::string::npos);
  EXPECT_FALSE(w.Photo()->pixmap().isNull());
  Shoot(w, "player-photos.png");
  ASSERT_TRUE(w.Ok());
  const std::vector<int> listed = rosters::tools::PhotoListedPlaces(1, club);
  const int number = Loaded(listed.front()).Get(player::RecordNumber);
  // After Ok the photo is in the loaded record, while the next check finds the file still without
  // it.
  EXPECT_EQ(platform::Trim(Loaded(listed.front()).Get(player::PhotoFile)), "facecard.bmp");
  EXPECT_NE(platform::Trim(FileRecord(number).Get(player::PhotoFile)), "facecard.bmp") << "the window writes no file";
  // The roster window's save of the club takes it to the file.
  ASSERT_TRUE(rosters::CommitClubChange({{1, club}}, [] { return true; }));
  EXPECT_EQ(platform::Trim(FileRecord(number).Get(player::PhotoFile)), "facecard.bmp");
}

// While the photos window is shown no team load replaces the club whose
// photos it edits; once it is hidden a load goes ahead again.
TEST_F(PlayerToolWindowsTest, NoTeamIsLoadedWhileThePhotosAreShown) {
  // Any club but the fixture's own will do: 2 if that is club 1, otherwise 1.
  const int other = club == 1 ? 2 : 1;
  PlayerPhotosWindow w(nullptr, 1, club);
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(league::TeamLoader().PlayerPhotoWindowVisible);
  // The load is refused with false and the loaded team stays as it was; nothing is put off for
  // later.
  EXPECT_FALSE(league::LoadTeam(other, 1, {}));
  EXPECT_EQ(league::TeamLoader().LoadedTeam[1], club);
  w.hide();
  QApplication::processEvents();
  EXPECT_FALSE(league::TeamLoader().PlayerPhotoWindowVisible);
  EXPECT_TRUE(league::LoadTeam(other, 1, {}));
  EXPECT_EQ(league::TeamLoader().LoadedTeam[1], other);
}

TEST_F(PlayerToolWindowsTest, PhotosOpenOnNoPlayerAndListTheFolderOnceShown) {
  PhotoFolderWith("facecard.bmp");
  PlayerPhotosWindow w(nullptr, 1, club);
  auto* wait = w.findChild<QLabel*>("PleaseWaitLabel");
  ASSERT_NE(wait, nullptr);
  // Installed before the window is shown, or the caption's first paint would be missed.
  PaintWatch watch(wait);
  w.show();
  QApplication::processEvents();
  // The caption stood on the open window while the folder was read, and went after.
  ASSERT_FALSE(watch.paintedOnScreen_.empty());
  EXPECT_TRUE(watch.paintedOnScreen_.front());
  EXPECT_TRUE(wait->isHidden());
  EXPECT_EQ(w.PhotoList(2)->count(), 1) << "one file goes to the third list";
  // No player yet, though the list holds the focus and a current row.
  EXPECT_TRUE(w.findChild<QPushButton*>("USECommand")->isHidden());
  EXPECT_TRUE(w.findChild<QLabel*>("PlayerLabel")->text().isEmpty());
  EXPECT_EQ(w.Photo()->text(), "No Photo Available");
  EXPECT_TRUE(w.Nickname()->text().isEmpty());
  EXPECT_FALSE(w.findChild<QPushButton*>("AssignAllCommand")->isEnabled());
  Shoot(w, "player-photos-opened.png");
  // A file added now shows only after the rules window was opened.
  PhotoFolderWith("laterface.bmp");
  {
    // A second window still finds one file although the folder now holds two, so the listing is
    // kept outside the window.
    PlayerPhotosWindow again(nullptr, 1, club);
    again.show();
    QApplication::processEvents();
    EXPECT_EQ(again.PhotoList(2)->count(), 1) << "the listing is kept for the program run";
  }
  rosters::tools::ForgetPhotoListing();
  PlayerPhotosWindow fresh(nullptr, 1, club);
  fresh.show();
  QApplication::processEvents();
  // After the listing is forgotten the folder is read again. The sum over both lists is checked,
  // so the test doesn't depend on how two files are shared between them.
  EXPECT_EQ(fresh.PhotoList(1)->count() + fresh.PhotoList(2)->count(), 2);
}

// "Assign Photo To All Players", "Default Photo Names" and "Delete All
// Assignments" name every player the club's places hold, those the list
// leaves out (shown with neither batters nor pitchers) too.
TEST_F(PlayerToolWindowsTest, PhotoCommandsOverAllPlayersReachTheUnlistedToo) {
  PhotoFolderWith("facecard.bmp");
  const std::vector<int> listed = rosters::tools::PhotoListedPlaces(1, club);
  ASSERT_GE(listed.size(), 2u);
  // The last listed player is taken off both displays, which hides him from the window's list but
  // leaves him on the club. This must come before the window is made, so the list is one shorter
  // than before.
  const int hidden = listed.back();
  Loaded(hidden).Set(player::DisplayWithBatters, std::uint8_t{0});
  Loaded(hidden).Set(player::DisplayWithPitchers, std::uint8_t{0});
  const int hiddenNumber = Loaded(hidden).Get(player::RecordNumber);
  const std::string first = platform::Trim(Loaded(hidden).Get(player::FirstName));
  const std::string last = platform::Trim(Loaded(hidden).Get(player::LastName));
  const int year = Loaded(hidden).Get(player::Year);
  auto opened = std::make_unique<PlayerPhotosWindow>(nullptr, 1, club);
  PlayerPhotosWindow& w = *opened;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.Players()->count(), static_cast<int>(listed.size()) - 1);
  // The button presses to make and the photo name the hidden player must hold afterwards.
  struct Case {
    const char* what;
    std::function<void()> press;
    std::string kept;
  };
  // The cases run in order on one window, each overwriting the name the one before it left. For
  // the default names, Last First and the year suffix make "Smith", "Al", 1927 into
  // "Smith_Al-1927.jpg".
  const Case cases[] = {
      {"assign to all",
       [&] {
         ClickRow(w.PhotoList(2), 0);
         w.findChild<QPushButton*>("AssignAllCommand")->click();
       },
       "facecard.bmp"},
      {"default names",
       [&] {
         w.findChild<QCheckBox*>("LastFirstCheck")->setChecked(true);
         w.findChild<QCheckBox*>("PlayerYearSuffixCheck")->setChecked(true);
         w.findChild<QPushButton*>("DefaultPhotoCommand")->click();
       },
       last + "_" + first + "-" + std::to_string(year) + ".jpg"},
      {"delete all", [&] { w.findChild<QPushButton*>("DELETEALLCommand")->click(); }, "Blank.jpg"},
  };
  for (const Case& c : cases) {
    c.press();
    EXPECT_EQ(platform::Trim(Loaded(hidden).Get(player::PhotoFile)), c.kept) << c.what;
    EXPECT_EQ(platform::Trim(Loaded(listed.front()).Get(player::PhotoFile)).empty(), false) << c.what;
  }
  EXPECT_EQ(Last(dialogs.questions), "Delete Photo Assignments For All Players?");
  ASSERT_TRUE(w.Ok());
  ASSERT_TRUE(rosters::CommitClubChange({{1, club}}, [] { return true; }));
  EXPECT_EQ(platform::Trim(FileRecord(hiddenNumber).Get(player::PhotoFile)), "Blank.jpg");
}

// The roster window's "Player Photos" keeps its window for the run: "&Ok"
// hides it, and the next opening shows the same window with the club's list
// afresh and no player shown, while the file chosen, the default-name
// settings and the last player's boxes stay.
TEST_F(PlayerToolWindowsTest, PhotosAreKeptBetweenOpeningsAndEachOpeningShowsNoPlayer) {
  PhotoFolderWith("facecard.bmp");
  QWidget roster;
  struct Seen {
    PlayerPhotosWindow* window = nullptr;
    // The starting values of useHidden and assignAllOpen are the opposite of what the second
    // opening expects, so a window that never opened can't pass.
    bool lastFirst = false, suffix = false, useHidden = false, assignAllOpen = true;
    QString custom, player, nickname;
  };
  auto open = [&](bool change) {
    Seen seen;
    QTimer::singleShot(0, [&] {
      auto* w = dynamic_cast<PlayerPhotosWindow*>(QApplication::activeModalWidget());
      if (!w) return;
      // The window does part of its work only once shown, so the pending events are run before its
      // controls are read.
      QApplication::processEvents();
      seen = {w,
              w->findChild<QCheckBox*>("LastFirstCheck")->isChecked(),
              w->findChild<QCheckBox*>("PlayerYearSuffixCheck")->isChecked(),
              w->findChild<QPushButton*>("USECommand")->isHidden(),
              w->findChild<QPushButton*>("AssignAllCommand")->isEnabled(),
              w->findChild<QLineEdit*>("CustomSuffixText")->text(),
              w->findChild<QLabel*>("PlayerLabel")->text(),
              w->Nickname()->text()};
      if (change) {
        w->findChild<QCheckBox*>("LastFirstCheck")->setChecked(true);
        w->findChild<QCheckBox*>("PlayerYearSuffixCheck")->setChecked(true);
        w->findChild<QLineEdit*>("CustomSuffixText")->setText("-home");
        // The row is clicked before the nickname is set, since showing a player fills the boxes
        // and would replace "Ace".
        ClickRow(w->Players(), 0);
        w->Nickname()->setText("Ace");
      }
      w->findChild<QPushButton*>("Command1")->click();
    });
    OpenPlayerPhotos(&roster, 1, club);
    return seen;
  };
  const Seen first = open(true);
  ASSERT_NE(first.window, nullptr);
  // The first opening starts unticked, so the tick found in the second was carried over from the
  // first.
  EXPECT_FALSE(first.lastFirst);
  const Seen second = open(false);
  EXPECT_EQ(second.window, first.window) << "the same window, only hidden between openings";
  EXPECT_TRUE(second.lastFirst && second.suffix) << "the default-name settings stay";
  EXPECT_TRUE(second.custom.isEmpty()) << "the custom suffix is emptied at each opening";
  EXPECT_TRUE(second.useHidden);
  EXPECT_FALSE(second.assignAllOpen);
  EXPECT_TRUE(second.player.isEmpty()) << "no player shown";
  EXPECT_EQ(second.nickname, "Ace") << "the boxes keep what the last player left until a player is chosen";
}

TEST_F(PlayerToolWindowsTest, ModifyPlayersClutchLabelIsWhiteWhenTheRatingMatchesAndRedWhenNot) {
  // No real outs pitched: the suggestion is 0.
  auto& p = Loaded(places.front());
  p.Pitching(1).Set(records::pitching_line::OutsPitched, 0);
  struct Case {
    int stored;
    const char* caption;
    // Stored 0 equals the suggested 0 and leaves the caption bare; stored 4 differs, and the
    // caption then shows the suggestion in brackets, not the 4.
    const char* colour;
  } cases[] = {{0, "Clutch", "rgb(255, 255, 255)"}, {4, "Clutch(0)", "rgb(255, 0, 0)"}};
  for (const auto& c : cases) {
    p.Set(player::ClutchPitching, static_cast<std::uint8_t>(c.stored));
    // A new window for each case, made after the rating is set, because the label is read straight
    // after construction.
    ModifyPlayerWindow w(nullptr, 1, club, places.front(), true);
    auto* label = w.findChild<QLabel*>("ClutchLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), c.caption);
    EXPECT_TRUE(label->styleSheet().contains(c.colour)) << label->styleSheet().toStdString();
    w.reject();
  }
}

// The walk-up music window changes the player in memory alone; back from it
// the window shows him as his records stand, and his club reaches the file
// only when the window's opener saves it.
TEST_F(PlayerToolWindowsTest, ModifyPlayersPlateMusicButtonOpensTheRegisteredWindow) {
  records::PlayerRecord* seen = nullptr;
  // Stands in for the music window for as long as this scope lasts, so the button's click runs
  // this function and returns without a modal loop.
  const platform::ScopedSeam plateMusic(editor_seam::OpenPlateMusic, [&](QWidget*, records::PlayerRecord& p) {
    seen = &p;
    p.Set(player::BooOnTheRoad, std::uint8_t{1});
    p.Set(player::UniformNumber, std::uint8_t{77});  // a change the window shows
  });
  const int number = Loaded(places.front()).Get(player::RecordNumber);
  const records::PlayerRecord before = FileRecord(number);
  ModifyPlayerWindow w(nullptr, 1, club, places.front(), true);
  auto* button = w.findChild<QPushButton*>("PlateMusicCommand");
  ASSERT_NE(button, nullptr);
  button->click();
  // Compares addresses: the opener gets the loaded record itself, not a copy, so its changes are
  // in memory at once.
  EXPECT_EQ(seen, &Loaded(places.front()));
  EXPECT_EQ(w.findChild<QLineEdit*>("UniformText")->text(), "77") << "shown again on return";
  w.reject();
  EXPECT_EQ(FileRecord(number).bytes, before.bytes) << "nothing written by the music window or a Cancel";
  // The first window was cancelled, yet the loaded record still holds the music window's changes;
  // this one saves them from there.
  ModifyPlayerWindow again(nullptr, 1, club, places.front(), true);
  ASSERT_TRUE(again.SaveStats());
  EXPECT_EQ(FileRecord(number).bytes, before.bytes) << "Save stores into the records; its opener writes the club";
  ASSERT_TRUE(rosters::CommitClubChange({{1, club}}, [] { return true; }));
  EXPECT_EQ(FileRecord(number).Get(player::BooOnTheRoad), 1);
  EXPECT_EQ(FileRecord(number).Get(player::UniformNumber), 77);
}

TEST_F(PlayerToolWindowsTest, CreatePlayerOpensModifyPlayerOnTheNewPlace) {
  // The roster window's menus reach every tool.
  QStringList captions;
  // A menu that isn't found is passed over here; its captions are then missing and the check below
  // names them.
  for (const char* menu : {"Player2010Menu", "RosterToolsMenu"})
    if (auto* m = roster->findChild<QMenu*>(menu))
      for (QAction* a : m->actions()) captions << a->text();
  for (const char* item : {"Create Player", "Import Players", "Move Multiple Players", "Player Photos, Nicknames, Uniforms"})
    EXPECT_TRUE(captions.contains(item)) << item;
  QString title;
  // Queued before CreatePlayer, which blocks while Modify Player is open; rejecting the dialog
  // lets it return.
  QTimer::singleShot(0, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      title = d->windowTitle();
      d->reject();
    }
  });
  ASSERT_TRUE(roster->CreatePlayer());
  EXPECT_TRUE(title.startsWith("Modify ")) << title.toStdString();
  bool found = false;
  // Players' places run from 1 to 100; index 0 is not looked at.
  for (int p = 1; p <= 100; ++p) found = found || platform::Trim(Loaded(p).Get(player::LastName)) == "NoName";
  EXPECT_TRUE(found) << "Cancel keeps the new player as made";

  // The list flags follow the tab he is made on: its own raised, any other tab lowers both.
  struct Made {
    const char* tab;
    int batters, pitchers;  // -1: kept as the place held it
  };
  for (const Made& m : {Made{"Pitchers", -1, 1}, Made{"Batters", 1, -1}, Made{"Status", 0, 0}}) {
    SCOPED_TRACE(m.tab);
    roster->ShowTab(m.tab);
    // Sized 101 so that a place number is its own index. The snapshot is needed because each
    // earlier pass leaves another "NoName" on the club.
    std::vector<bool> before(101);
    for (int p = 1; p <= 100; ++p) before[static_cast<std::size_t>(p)] = platform::Trim(Loaded(p).Get(player::LastName)) == "NoName";
    QTimer::singleShot(0, [] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    ASSERT_TRUE(roster->CreatePlayer());
    int made = 0;
    // The new player is the first place that holds "NoName" now and didn't before; made stays 0 if
    // there is none.
    for (int p = 1; p <= 100 && made == 0; ++p)
      if (!before[static_cast<std::size_t>(p)] && platform::Trim(Loaded(p).Get(player::LastName)) == "NoName") made = p;
    ASSERT_GT(made, 0);
    if (m.batters >= 0) {
      EXPECT_EQ(Loaded(made).Get(player::DisplayWithBatters), m.batters);
    }
    if (m.pitchers >= 0) {
      EXPECT_EQ(Loaded(made).Get(player::DisplayWithPitchers), m.pitchers);
    }
  }
}

// After the move window every player counts as available until the marks
// are next computed, and the pick is gone.
TEST_F(PlayerToolWindowsTest, MoveMultiplePlayersLeavesEveryPlayerAvailable) {
  // A reference into the loader, so the loop below reads the marks as the roster window left them.
  auto& marks = league::TeamLoader().UnavailableToday[1];
  // One mark is raised and one player picked beforehand, so that both have something to clear.
  marks[static_cast<std::size_t>(places.front())] = 1;
  roster->Pick(places.front());
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  roster->MoveMultiplePlayers();
  for (int p = 1; p <= 100; ++p) EXPECT_EQ(marks[static_cast<std::size_t>(p)], 0) << p;
  // 0 means no player is picked.
  EXPECT_EQ(rosters::RosterForm().HighlightedPlayer, 0);
}

// The import is kept for the run: opened again from the roster window it
// keeps its display option and filters, and starts again at the seasons
// folder with empty lists.
TEST_F(PlayerToolWindowsTest, TheImportKeepsItsOptionAndFiltersBetweenOpenings) {
  // Opens the import through the roster window, runs act on it while it is open, then closes it.
  // It returns false if the import window never came up, so the checks inside act can't be skipped
  // unnoticed.
  auto once = [&](const std::function<void(PlayerImportWindow&)>& act) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      if (auto* w = dynamic_cast<PlayerImportWindow*>(QApplication::activeModalWidget())) {
        seen = true;
        act(*w);
        w->reject();
      }
    });
    roster->ImportPlayers();
    return seen;
  };
  ASSERT_TRUE(once([](PlayerImportWindow& w) {
    // click() is used because it emits clicked as a person's click does, which setChecked doesn't.
    w.findChild<QRadioButton*>("DisplayOption1")->click();  // All Players
    w.findChild<QLineEdit*>("FirstYearText")->setText("1927");
    w.findChild<QLineEdit*>("AbbrevText")->setText("NYA");
  }));
  QString year, abbreviation, folder;
  bool allPlayers = false;
  // Starts at -1 so that only a real count can give the 0 expected below.
  int listed = -1;
  ASSERT_TRUE(once([&](PlayerImportWindow& w) {
    allPlayers = w.findChild<QRadioButton*>("DisplayOption1")->isChecked();
    year = w.findChild<QLineEdit*>("FirstYearText")->text();
    abbreviation = w.findChild<QLineEdit*>("AbbrevText")->text();
    listed = w.Batters()->count() + w.Pitchers()->count();
    folder = w.Folders()->count() > 0 ? w.Folders()->item(0)->text() : "";
    EXPECT_TRUE(w.windowTitle().startsWith("Import a player to ")) << w.windowTitle().toStdString();
    SaveWindowPicture(w, "player-import-again.png");
  }));
  EXPECT_TRUE(allPlayers);
  EXPECT_EQ(year.toStdString(), "1927");
  EXPECT_EQ(abbreviation.toStdString(), "NYA");
  EXPECT_EQ(listed, 0) << "the seasons folder again: nothing listed until a league folder is chosen";
}

// Back from the import, the roster window reads the league's team table
// again: a club's standing written to the team file while the import was open
// (the shown club's and another's) is what the header's place is worked out
// from, not the table the import put back.
TEST_F(PlayerToolWindowsTest, BackFromTheImportTheTeamTableIsReadAgain) {
  // Finds another active club of the same division, because the shown club's place is worked out
  // against its division rivals.
  int other = 0;
  for (int t = 1; t <= records::team::kLeagueTeams && other == 0; ++t)
    if (t != club && league::League().teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::Active) == 1 &&
        league::League().teams.TeamDivision[static_cast<std::size_t>(t)] ==
            league::League().teams.TeamDivision[static_cast<std::size_t>(club)])
      other = t;
  ASSERT_GT(other, 0);
  // Writes straight to the team file and leaves the table in memory alone. The record is read
  // first so that all but wins and losses is kept. An ASSERT in here leaves only this function,
  // not the test.
  const auto standing = [](int team, int wins, int losses) {
    platform::RecordFile file(
        platform::HostPath(league::League().folders.LeagueFolder + std::string(records::team::kFileName)),
        records::team::kRecordLength);
    records::TeamRecord r;
    ASSERT_TRUE(file.Read(team, r.span()));
    r.Set(records::team::Wins, static_cast<std::int16_t>(wins));
    r.Set(records::team::Losses, static_cast<std::int16_t>(losses));
    ASSERT_TRUE(file.Write(team, r.span()));
  };
  bool seen = false;
  QTimer::singleShot(0, [&] {
    if (auto* w = dynamic_cast<PlayerImportWindow*>(QApplication::activeModalWidget())) {
      seen = true;
      // Written while the import is open: 12-3 is .800 and 10-5 is .667, so the other club leads
      // and the shown one must come out 2nd.
      standing(club, 10, 5);
      standing(other, 12, 3);
      w->reject();
    }
  });
  ASSERT_TRUE(roster->ImportPlayers());
  ASSERT_TRUE(seen);
  EXPECT_EQ(league::League().teams.TeamTable[static_cast<std::size_t>(other)].Get(records::team::Wins), 12);
  const QString title = roster->findChild<QLabel*>("TeamLabel")->text();
  EXPECT_TRUE(title.contains("10-5")) << title.toStdString();
  EXPECT_TRUE(title.contains("2nd Place")) << title.toStdString();
}

TEST_F(PlayerToolWindowsTest, TheTransactionsListOpensTheImportOnItsClub) {
  // The roster window is dropped first, so the import is opened with the transactions window
  // alone.
  roster.reset();
  transactions::TransactionsWindow list;
  ASSERT_TRUE(list.ShowTeam(list.FirstTeam()));
  QString title;
  // ImportPlayers blocks while the dialog is open, so the title is read from a timer, which then
  // cancels the dialog to let the call return.
  QTimer::singleShot(0, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      title = d->windowTitle();
      d->reject();
    }
  });
  EXPECT_TRUE(list.ImportPlayers());
  EXPECT_TRUE(title.startsWith("Import a player to ")) << title.toStdString();
}

}  // namespace
}  // namespace halvar::ui::editors
