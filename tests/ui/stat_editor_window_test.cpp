// The batting editor window, offscreen, over a 1927 American League club as
// the roster window lists it: a total typed and saved reaches the club's
// player file; a value past its column is refused and the window stays open.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "devtools/season_import_commands.h"
#include "league/corrections/corrections.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/web_search.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "rosters/card/projection.h"
#include "rosters/editors/modify_player.h"
#include "rosters/editors/editor_kinds.h"
#include "rosters/transactions/club_commit.h"
#include "rosters/transactions/trade.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/editors/modify_player_window.h"
#include "ui/editors/player_stat_editor_window.h"
#include "ui/editors/stat_editor_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/roster/roster_window.h"

namespace halvar::ui::editors {
namespace {

namespace bl = records::batting_line;

// Types into a box as the user does: its handler runs and the window follows.
void TypeBox(const PlayerStatEditorWindow& w, rosters::editors::Box box, const QString& text) {
  QLineEdit* edit = w.BoxEdit(box);
  if (!edit) return;
  edit->setText(text);
  emit edit->textEdited(text);
}
constexpr const char* k1927 = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";
constexpr int kAtBats = 2;

class StatEditorWindowTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k1927));
    roster = std::make_unique<roster::RosterWindow>();
    roster->show();  // a hidden roster window draws no grid
    ASSERT_TRUE(roster->ShowTeam(roster->FirstTeam()));
    club = roster->Team();
    places = roster->Shown().order;
    ASSERT_FALSE(places.empty());
  }
  void TearDown() override { roster.reset(); }
  // Leaves the roster window by Exit Roster, which writes the club, reads the
  // club again from the files and shows it once more.
  void LeaveRosterAndReload() {
    ASSERT_TRUE(roster->ExitRoster());
    ASSERT_TRUE(rosters::LoadClubInto(club, 1));
    roster->show();
    ASSERT_TRUE(roster->ShowTeam(club));
  }
  StatEditorWindow* Open(const rosters::editors::EditorKind& kind = rosters::editors::BattingEditorKind()) {
    window = std::make_unique<StatEditorWindow>(nullptr, kind, 1, club, places, 1);
    window->show();
    QApplication::processEvents();
    return window.get();
  }
  // Every place of the club in team slot 1.
  std::vector<int> ClubPlaces() const {
    std::vector<int> all;
    for (int p = 1; p <= 100; ++p)
      if (league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Get(records::player::TeamNumber) == club)
        all.push_back(p);
    return all;
  }
  const records::PlayerRecord& First() const {
    return league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(places.front())];
  }

  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::unique_ptr<roster::RosterWindow> roster;
  std::unique_ptr<StatEditorWindow> window;
  int club = 0;
  std::vector<int> places;
};

TEST_F(StatEditorWindowTest, ATypedTotalIsSavedToTheClubAndShownAgain) {
  StatEditorWindow* w = Open();
  EXPECT_EQ(w->Grid()->rowCount(), static_cast<int>(places.size()));
  EXPECT_EQ(w->Grid()->horizontalHeaderItem(kAtBats)->text(), "AB");
  EXPECT_TRUE(w->grab().save(HALVAR_TEST_OUTPUT "/edit-batting.png"));
  w->TypeCell(0, kAtBats, "  612 ");
  EXPECT_EQ(w->Grid()->item(0, kAtBats)->text(), "612") << "the cell keeps the typing without its blanks";
  const auto playerFile = league::leaguefile::InLeagueFolder(records::player::kFileName).host;
  const auto filed = platform::ReadWholeFile(playerFile);
  ASSERT_TRUE(w->SaveStats()) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  EXPECT_EQ(First().RealBattingTotals().Get(bl::AtBats), 612);
  EXPECT_EQ(platform::ReadWholeFile(playerFile), filed) << "the records change, the files wait for the roster window";
  // Reloaded from the files: the total and its two lines.
  LeaveRosterAndReload();
  EXPECT_EQ(First().RealBattingTotals().Get(bl::AtBats), 612);
  EXPECT_EQ(First().Batting(1).Get(bl::AtBats) + First().Batting(4).Get(bl::AtBats), 612);
  EXPECT_EQ(Open()->Grid()->item(0, kAtBats)->text(), "612");
}

// A saved edit reaches the files by each way out of the roster window: Exit
// Roster, its close box and another club picked in its team list.
TEST_F(StatEditorWindowTest, ASavedEditIsWrittenByEachWayOutOfTheRosterWindow) {
  const auto playerFile = league::leaguefile::InLeagueFolder(records::player::kFileName).host;
  const std::vector<std::pair<const char*, std::function<bool()>>> ways = {
      {"Exit Roster", [&] { return roster->ExitRoster(); }},
      {"close box", [&] { return roster->close(); }},
      {"team change", [&] { return roster->ShowTeam(roster->FirstTeam() == club ? club + 1 : roster->FirstTeam()); }},
  };
  int atBats = 600;
  for (const auto& [way, leave] : ways) {
    SCOPED_TRACE(way);
    roster->show();
    ASSERT_TRUE(roster->ShowTeam(club));
    StatEditorWindow* w = Open();
    w->TypeCell(0, kAtBats, QString::number(++atBats));
    const auto filed = platform::ReadWholeFile(playerFile);
    ASSERT_TRUE(w->SaveStats());
    EXPECT_EQ(platform::ReadWholeFile(playerFile), filed);
    ASSERT_TRUE(leave());
    EXPECT_NE(platform::ReadWholeFile(playerFile), filed);
    ASSERT_TRUE(rosters::LoadClubInto(club, 1));
    EXPECT_EQ(First().RealBattingTotals().Get(bl::AtBats), atBats);
  }
}

// Against left-handers in the real set: the entry is bounded by the two real
// lines' sum, not by the real total the grid shows, and the saved total is
// that sum once more.
TEST_F(StatEditorWindowTest, ABattingVersusEntrySplitsTheTwoRealLines) {
  constexpr int kHandAtBats = 12;
  auto& p = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(places.front())];
  p.Batting(1).Set(bl::AtBats, 250);
  p.Batting(4).Set(bl::AtBats, 266);
  p.RealBattingTotals().Set(bl::AtBats, 506);
  StatEditorWindow* w = Open(rosters::editors::BattingVersusEditorKind(1));
  EXPECT_EQ(w->Grid()->item(0, 1)->text(), "506");
  w->TypeCell(0, kHandAtBats, "510");
  ASSERT_TRUE(w->SaveStats()) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  LeaveRosterAndReload();
  EXPECT_EQ(First().Batting(1).Get(bl::AtBats), 510);
  EXPECT_EQ(First().Batting(4).Get(bl::AtBats), 6);
  EXPECT_EQ(First().RealBattingTotals().Get(bl::AtBats), 516);
  EXPECT_EQ(Open(rosters::editors::BattingVersusEditorKind(1))->Grid()->item(0, 1)->text(), "516");
}

// A value past its column is passed over without a word: the rest is saved
// and the window closes.
TEST_F(StatEditorWindowTest, AValuePastItsColumnIsPassedOverSilentlyAndTheRestSaved) {
  const int before = First().RealBattingTotals().Get(bl::AtBats);
  StatEditorWindow* w = Open();
  w->TypeCell(0, kAtBats, "1000");
  w->TypeCell(0, kAtBats + 1, "77");
  EXPECT_TRUE(w->SaveStats());
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(w->isVisible());
  LeaveRosterAndReload();
  EXPECT_EQ(First().RealBattingTotals().Get(bl::AtBats), before);
  EXPECT_EQ(First().RealBattingTotals().Get(bl::Hits), 77);
}

TEST_F(StatEditorWindowTest, ClearAnsweredNoChangesNothingAndYesEmptiesTheDataCells) {
  StatEditorWindow* w = Open();
  const QString shown = w->Grid()->item(0, kAtBats)->text();
  dialogs.useDefault = false;
  dialogs.answer = false;
  EXPECT_FALSE(w->ClearSpreadsheet());
  EXPECT_EQ(w->Grid()->item(0, kAtBats)->text(), shown);
  dialogs.answer = true;
  EXPECT_TRUE(w->ClearSpreadsheet());
  EXPECT_EQ(dialogs.questions.back(), "Are you sure..clear all stats?");
  EXPECT_EQ(dialogs.irreversibleQuestions.back(), "Are you sure..clear all stats?") << "asked with the stop sign";
  EXPECT_TRUE(w->Grid()->item(0, kAtBats)->text().isEmpty());
  EXPECT_FALSE(w->Grid()->item(0, 0)->text().isEmpty()) << "the names stay";
  // A cell still being typed in is closed by the clear: its text does not come back over it.
  w->Grid()->setCurrentCell(0, kAtBats);
  w->Grid()->editItem(w->Grid()->item(0, kAtBats));
  QLineEdit* typing = nullptr;
  for (QLineEdit* line : w->Grid()->findChildren<QLineEdit*>())
    if (line->isVisible()) typing = line;
  ASSERT_NE(typing, nullptr);
  typing->setText("123");
  EXPECT_TRUE(w->ClearSpreadsheet());
  w->Grid()->setCurrentCell(0, kAtBats + 1);
  EXPECT_TRUE(w->Grid()->item(0, kAtBats)->text().isEmpty());
}

TEST_F(StatEditorWindowTest, PitchingInningsTypedAndShownBack) {
  constexpr int kInnings = 5;
  roster->ShowTab("Pitchers");
  places = roster->Shown().order;
  ASSERT_FALSE(places.empty());
  StatEditorWindow* w = Open(rosters::editors::PitchingEditorKind());
  EXPECT_TRUE(w->grab().save(HALVAR_TEST_OUTPUT "/edit-pitching.png"));
  w->TypeCell(0, kInnings, "45.5");
  ASSERT_TRUE(w->SaveStats()) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  LeaveRosterAndReload();
  EXPECT_EQ(First().Pitching(1).Get(records::pitching_line::OutsPitched), 140);
  EXPECT_EQ(Open(rosters::editors::PitchingEditorKind())->Grid()->item(0, kInnings)->text(), "46.2");
}

TEST_F(StatEditorWindowTest, GeneralNamesAreEditableAndSaved) {
  StatEditorWindow* w = Open(rosters::editors::GeneralEditorKind());
  EXPECT_TRUE(w->grab().save(HALVAR_TEST_OUTPUT "/edit-general.png"));
  EXPECT_TRUE(w->Grid()->isColumnHidden(6)) << "the value column";
  w->TypeCell(0, 2, "Ace");
  ASSERT_TRUE(w->SaveStats()) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  LeaveRosterAndReload();
  EXPECT_EQ(First().Get(records::player::ShortName).substr(0, 4), "Ace ");
}

// Enter in the general editor walks past its hidden columns: from the hands
// to the running rating, from the contract year to the next row's first
// name, and in the last row the contract year keeps the edit cell.
TEST_F(StatEditorWindowTest, EnterInTheGeneralEditorPassesItsHiddenColumns) {
  StatEditorWindow* w = Open(rosters::editors::GeneralEditorKind());
  QTableWidget* g = w->Grid();
  ASSERT_GE(g->rowCount(), 2);
  auto enter = [&](int row, int column) {
    g->setCurrentCell(row, column);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(g, &key);
    return std::pair{g->currentRow(), g->currentColumn()};
  };
  const int last = g->rowCount() - 1;
  EXPECT_EQ(enter(0, 3), (std::pair{0, 4}));
  EXPECT_EQ(enter(0, 5), (std::pair{0, 7})) << "the hidden value column passed over";
  EXPECT_EQ(enter(0, 14), (std::pair{1, 0})) << "the next row's first name";
  EXPECT_EQ(enter(last, 14), (std::pair{last, 14})) << "the last row's contract year stays";
}

// The positions are option buttons: "Outfield Totals" answered No keeps the
// position shown, its button and its label.
TEST_F(StatEditorWindowTest, FieldingOutfieldTotalsAnsweredNoKeepsThePositionShown) {
  StatEditorWindow* w = Open(rosters::editors::FieldingEditorKind());
  w->findChild<QRadioButton*>("Option7")->click();
  ASSERT_EQ(w->View(), 7);
  dialogs.useDefault = false;
  dialogs.answer = false;
  QRadioButton* totals = w->findChild<QRadioButton*>("Option10");
  EXPECT_TRUE(totals->font().bold());
  totals->click();
  EXPECT_EQ(dialogs.questions.back(), "Entering outfield totals will alter Left,Center and Right Field totals.");
  EXPECT_EQ(w->View(), 7);
  EXPECT_FALSE(totals->isChecked());
  EXPECT_TRUE(w->findChild<QRadioButton*>("Option7")->isChecked());
  EXPECT_EQ(w->findChild<QLabel*>("FIELDINGLabel")->text(), "Left Field");
}

// A tool's save that stopped at the at-bats check leaves its mark until the
// next Save: that one writes the grid but keeps the window open once more.
TEST_F(StatEditorWindowTest, ASaveStoppedByAToolKeepsTheNextSaveOpen) {
  constexpr int kBattersFaced = 6, kAtBatsAgainst = 7, kEstimateAtBats = 2;
  places = {places.front()};
  StatEditorWindow* w = Open(rosters::editors::PitchingEditorKind());
  w->TypeCell(0, kBattersFaced, "10");
  w->TypeCell(0, kAtBatsAgainst, "20");
  ASSERT_TRUE(w->RunTool(kEstimateAtBats));
  EXPECT_TRUE(dialogs.Mentions("AB may not be greater than BF!"));
  EXPECT_EQ(First().Pitching(1).Get(records::pitching_line::BattersFaced), 10) << "stored before the stop";
  EXPECT_FALSE(w->SaveStats()) << "the first Save after the stop stays open";
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->SaveStats());
  EXPECT_FALSE(w->isVisible());
}

TEST_F(StatEditorWindowTest, FieldingByPositionIsStoredOnEachChoice) {
  StatEditorWindow* w = Open(rosters::editors::FieldingEditorKind());
  EXPECT_EQ(w->Grid()->columnCount(), 8) << "no position yet";
  ASSERT_TRUE(w->ChooseView(2));
  EXPECT_EQ(w->Grid()->columnCount(), 10);
  w->TypeCell(0, 1, "77");
  ASSERT_TRUE(w->ChooseView(6)) << "the catcher's grid is stored first";
  EXPECT_TRUE(w->grab().save(HALVAR_TEST_OUTPUT "/edit-fielding.png"));
  LeaveRosterAndReload();
  EXPECT_EQ(First().Fielding(2, 1).Get(records::fielding_line::Games), 77);
}

// The real-or-replay chooser closed with its close box opens no editor before
// any set was chosen in the run, and afterwards the editor on the set chosen
// last; a projection adjustment on a card leaves the editors' set at real.
TEST_F(StatEditorWindowTest, TheChooserClosedByItsCloseBoxLeavesTheSetChosenLast) {
  bool pressReplay = false;
  std::vector<int> opened;
  std::vector<QWidget*> choosers;
  QTimer look;
  look.setInterval(10);
  // Each action hides the window it answers (the chooser is kept and shows again).
  QObject::connect(&look, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    if (auto* editor = dynamic_cast<StatEditorWindow*>(w)) {
      opened.push_back(editor->StatSet());
      editor->close();
    } else if (w->objectName() == "BbEditZ") {
      choosers.push_back(w);
      if (pressReplay) w->findChild<QPushButton*>("EditCommand2")->click();
      else w->close();
    }
  });
  look.start();
  // The club's load may have estimated split lines, which leaves the real set:
  // a run in which nothing has set the editors' set yet starts from none.
  league::corrections::Shared().EditStatSet = 0;
  EXPECT_FALSE(OpenStatEditor(nullptr, rosters::editors::BattingEditorKind(), 1, club, places));
  EXPECT_TRUE(opened.empty()) << "no set chosen yet: no editor";
  pressReplay = true;
  OpenStatEditor(nullptr, rosters::editors::BattingEditorKind(), 1, club, places);
  ASSERT_EQ(opened, std::vector<int>{2});
  EXPECT_EQ(dialogs.questions.back(), "Confirm, edit REPLAY statistics?");
  pressReplay = false;
  OpenStatEditor(nullptr, rosters::editors::PitchingEditorKind(), 1, club, places);
  EXPECT_EQ(opened, (std::vector<int>{2, 2})) << "the close box leaves the replay set chosen last";
  ASSERT_EQ(choosers.size(), 3u);
  EXPECT_TRUE(choosers[0] == choosers[1] && choosers[1] == choosers[2]) << "one chooser, only hidden between uses";
  records::PlayerRecord adjusted = First();
  ASSERT_TRUE(rosters::card::ApplyProjection(adjusted, true, "10").applied);
  OpenStatEditor(nullptr, rosters::editors::PitchingEditorKind(), 1, club, places);
  EXPECT_EQ(opened, (std::vector<int>{2, 2, 1})) << "after the projection's split the real set";
}

// Showing the real set, the pitching editor splits a real intentional-walk
// total that the two lines do not add up to, three in ten against left-handed
// batters; the split stays in the club even when the window is closed unsaved.
TEST_F(StatEditorWindowTest, PitchingShowsTheRealIntentionalWalksSplitAnew) {
  constexpr int kIntentionalWalksColumn = 18;
  const std::pair<int, std::pair<int, int>> cases[] = {{10, {3, 7}}, {5, {2, 3}}, {15, {4, 11}}};
  for (const auto& [total, split] : cases) {
    auto& p = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(places.front())];
    p.RealPitchingTotals().Set(bl::IntentionalWalks, total);
    p.PitchingAllowed(1).Set(bl::IntentionalWalks, 0);
    p.PitchingAllowed(4).Set(bl::IntentionalWalks, 0);
    StatEditorWindow* w = Open(rosters::editors::PitchingEditorKind());
    EXPECT_EQ(w->Grid()->horizontalHeaderItem(kIntentionalWalksColumn)->text(), "Ibb");
    EXPECT_EQ(w->Grid()->item(0, kIntentionalWalksColumn)->text(), QString::number(total));
    w->close();
    EXPECT_EQ(First().PitchingAllowed(1).Get(bl::IntentionalWalks), split.first) << total;
    EXPECT_EQ(First().PitchingAllowed(4).Get(bl::IntentionalWalks), split.second) << total;
  }
}

// The fielding editor through the roster's opener (after the real-or-replay
// chooser): saved on a position, the same window opens on it again; its close
// box unloads it, and the next opening starts anew with no position.
TEST_F(StatEditorWindowTest, FieldingOpensAgainOnThePositionItWasSavedOn) {
  const auto& kind = rosters::editors::FieldingEditorKind();
  std::function<void(StatEditorWindow&)> pending;
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    if (w->objectName() == "BbEditZ") {
      w->findChild<QPushButton*>("EditCommand1")->click();
    } else if (auto* editor = dynamic_cast<StatEditorWindow*>(w); editor && pending) {
      auto act = std::move(pending);
      pending = nullptr;
      act(*editor);
    }
  });
  look.start();
  QPointer<StatEditorWindow> first;
  pending = [&](StatEditorWindow& w) {
    first = &w;
    ASSERT_TRUE(w.ChooseView(4));
    w.SaveCommand()->click();
  };
  EXPECT_TRUE(OpenStatEditor(roster.get(), kind, 1, club, places));
  ASSERT_FALSE(first.isNull()) << "Save only hides it";
  EXPECT_FALSE(first->isVisible());
  pending = [&](StatEditorWindow& w) {
    EXPECT_EQ(&w, first.data()) << "the same window";
    EXPECT_EQ(w.View(), 4);
    EXPECT_EQ(w.Grid()->columnCount(), 9) << "second base: Range and Pivot";
    EXPECT_EQ(w.Grid()->horizontalHeaderItem(8)->text(), "Pivot");
    EXPECT_EQ(w.findChild<QLabel*>("FIELDINGLabel")->text(), "Second Base");
    EXPECT_TRUE(w.findChild<QRadioButton*>("Option4")->isChecked());
    EXPECT_EQ(w.findChild<QRadioButton*>("Option4")->text(), "Second Base");
    EXPECT_FALSE(w.findChild<QRadioButton*>("Option2")->isChecked());
    w.close();
  };
  EXPECT_FALSE(OpenStatEditor(roster.get(), kind, 1, club, places));
  EXPECT_TRUE(first.isNull()) << "the close box unloads it";
  int view = -1, columns = -1;
  QString label = "x";
  pending = [&](StatEditorWindow& w) {
    view = w.View();
    columns = w.Grid()->columnCount();
    label = w.findChild<QLabel*>("FIELDINGLabel")->text();
    w.close();
  };
  OpenStatEditor(roster.get(), kind, 1, club, places);
  EXPECT_EQ(view, 0);
  EXPECT_EQ(columns, 8);
  EXPECT_TRUE(label.isEmpty());
}

TEST_F(StatEditorWindowTest, BattingVersusTakesTheEntryFromTheOtherLine) {
  constexpr int kHandAtBats = 12;
  // The grid's most used batter.
  int row = 0;
  auto atBats = [](const records::PlayerRecord& p) { return p.Batting(1).Get(bl::AtBats) + p.Batting(4).Get(bl::AtBats); };
  const auto& players = league::TeamLoader().GamePlayers[1];
  for (std::size_t i = 0; i < places.size(); ++i)
    if (atBats(players[static_cast<std::size_t>(places[i])]) > atBats(players[static_cast<std::size_t>(places[static_cast<std::size_t>(row)])]))
      row = static_cast<int>(i);
  const auto& who = [&]() -> const records::PlayerRecord& { return league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(places[static_cast<std::size_t>(row)])]; };
  const int total = atBats(who());
  ASSERT_GT(total, 10);
  StatEditorWindow* w = Open(rosters::editors::BattingVersusEditorKind(1));
  EXPECT_EQ(w->windowTitle(), "Batting Versus Left Handers");
  EXPECT_TRUE(w->grab().save(HALVAR_TEST_OUTPUT "/edit-batting-versus.png"));
  w->TypeCell(row, kHandAtBats, "10");
  ASSERT_TRUE(w->SaveStats()) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  // As saved (a load would run the split corrections over the real lines again).
  EXPECT_EQ(who().Batting(1).Get(bl::AtBats), 10);
  EXPECT_EQ(who().Batting(4).Get(bl::AtBats), total - 10);
}

// The one-player editor over the club's first listed player.
TEST_F(StatEditorWindowTest, PlayerEditorSavesTheTypedBoxesAndShowsThemAgain) {
  namespace ed = rosters::editors;
  const int place = places.front();
  auto window = std::make_unique<PlayerStatEditorWindow>(nullptr, 1, club, place, 2);
  window->show();
  QApplication::processEvents();
  EXPECT_FALSE(window->findChild<QGroupBox*>("AttributeFrame")->isEnabled()) << "replay set";
  EXPECT_TRUE(window->BoxEdit({ed::BoxGroup::Single, ed::kSBvsCatcher})->isVisible());
  TypeBox(*window, {ed::BoxGroup::PitchMisc, 3}, "7");
  TypeBox(*window, {ed::BoxGroup::BatMisc, 1}, "10");  // a load clears the fielding outs of a player without games
  TypeBox(*window, {ed::BoxGroup::Field, 6, ed::kFieldInn}, "123.2");
  const auto playerFile = league::leaguefile::InLeagueFolder(records::player::kFileName).host;
  const auto filed = platform::ReadWholeFile(playerFile);
  ASSERT_TRUE(window->SaveStats()) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  // The edit is in the team slot; the files wait for the opener to save the club.
  EXPECT_EQ(First().Pitching(2).Get(records::pitching_line::GamesFinished), 7);
  EXPECT_EQ(platform::ReadWholeFile(playerFile), filed);
  ASSERT_TRUE(rosters::CommitClubChange({{1, club}}, [] { return true; }, "statistics edit"));
  ASSERT_TRUE(rosters::LoadClubInto(club, 1));
  const auto& x = league::TeamLoader().GamePlayers2[1][static_cast<std::size_t>(place)];
  EXPECT_EQ(First().Pitching(2).Get(records::pitching_line::GamesFinished), 7);
  EXPECT_EQ(x.Get(records::player_extra::DefenseCounts(6, 2)), 371);
  PlayerStatEditorWindow again(nullptr, 1, club, place, 2);
  EXPECT_EQ(again.BoxEdit({ed::BoxGroup::Field, 6, ed::kFieldInn})->text(), "123.2");
}

// The frames and rows stand at their twips, 15 to a pixel: each row 300
// twips below the one before, its boxes 40 above its label (the first 45).
TEST_F(StatEditorWindowTest, PlayerEditorStandsAtItsTwips) {
  namespace ed = rosters::editors;
  PlayerStatEditorWindow w(nullptr, 1, club, places.front(), 1);
  EXPECT_EQ(w.size(), QSize(1052, 631));
  const std::pair<const char*, QRect> frames[] = {
      {"Frame1", {3, 6, 268, 337}},          {"Frame3", {276, 6, 268, 337}},          {"Frame2", {549, 6, 499, 337}},
      {"AttributeFrame", {3, 351, 619, 274}}, {"AdjustRealStatsFrame", {711, 351, 250, 130}},
  };
  for (const auto& [name, rect] : frames) EXPECT_EQ(w.findChild<QWidget*>(name)->geometry(), rect) << name;
  EXPECT_EQ(w.findChild<QWidget*>("StatTypeLabel")->geometry(), QRect(711, 486, 250, 48));
  EXPECT_EQ(w.findChild<QWidget*>("SaveCommand")->geometry(), QRect(777, 585, 121, 37));
  EXPECT_EQ(w.BoxEdit({ed::BoxGroup::BatMisc, 1})->geometry(), QRect(48, 33, 37, 22));
  EXPECT_EQ(w.BoxEdit({ed::BoxGroup::BatMisc, 2})->geometry(), QRect(48, 53, 37, 22));
  EXPECT_EQ(w.BoxEdit({ed::BoxGroup::PitchMisc, 15})->geometry().top(), 313);
  EXPECT_EQ(w.BoxEdit({ed::BoxGroup::BatRight, 11})->geometry(), QRect(219, 233, 37, 22));
  EXPECT_EQ(w.BoxEdit({ed::BoxGroup::Field, 9, ed::kFieldInn})->geometry(), QRect(132, 193, 46, 22));
  EXPECT_EQ(w.BoxEdit({ed::BoxGroup::Field, 9, ed::kFieldRange})->geometry().left(), 444);
  EXPECT_EQ(w.findChild<QLabel*>("Label3")->text().left(4), "G   ");
}

TEST_F(StatEditorWindowTest, PlayerEditorMakesARealLineAndCancelLeavesTheRecord) {
  namespace ed = rosters::editors;
  const records::PlayerRecord before = First();
  PlayerStatEditorWindow w(nullptr, 1, club, places.front(), 1);
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.findChild<QGroupBox*>("AttributeFrame")->isEnabled());
  EXPECT_FALSE(w.BoxEdit({ed::BoxGroup::Single, ed::kSBvsCatcher})->isVisible()) << "real set";
  EXPECT_FALSE(w.BoxEdit({ed::BoxGroup::BatRight, 1})->isEnabled());
  EXPECT_EQ(w.List("BattingAverageList")->count(), 46);
  EXPECT_EQ(w.List("PitchingERAList")->count(), 101);
  EXPECT_EQ(w.List("RangeList1")->itemText(0), " 0");
  w.List("BattingGamesList")->setCurrentIndex(150);
  w.List("BattingStarterList")->setCurrentIndex(4);
  w.List("BattingAverageList")->setEditText(".300");
  ASSERT_TRUE(w.CreateBattingStats()) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  EXPECT_EQ(w.BoxEdit({ed::BoxGroup::BatMisc, 1})->text(), "150");
  const double atBats = w.Editor().Value({ed::BoxGroup::BatTotal, ed::kRowAB});
  EXPECT_GT(atBats, 400);
  EXPECT_EQ(w.Editor().Value({ed::BoxGroup::BatTotal, ed::kRowH}), std::floor(atBats * 0.3 + 0.5));
  EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/player-editor.png"));
  dialogs.useDefault = false;
  dialogs.answer = false;
  EXPECT_FALSE(w.CancelEdits()) << "No keeps the edits";
  EXPECT_EQ(w.BoxEdit({ed::BoxGroup::BatMisc, 1})->text(), "150");
  dialogs.answer = true;
  EXPECT_TRUE(w.CancelEdits());
  EXPECT_EQ(dialogs.questions.back(), "Exit without saving?");
  EXPECT_EQ(First().bytes, before.bytes);
}

// The frame's lists take typed text: a typed games count selects no item, so
// the batting command finds no games, while the fielding command takes the
// batting list's text as its games.
TEST_F(StatEditorWindowTest, PlayerEditorListsTakeTypedText) {
  namespace ed = rosters::editors;
  PlayerStatEditorWindow w(nullptr, 1, club, places.front(), 1);
  w.show();
  QApplication::processEvents();
  w.List("BattingGamesList")->setCurrentIndex(150);
  w.List("BattingGamesList")->setEditText("120");
  w.List("BattingStarterList")->setCurrentIndex(4);
  EXPECT_FALSE(w.CreateBattingStats());
  EXPECT_EQ(dialogs.messages.back(), "Missing Games Played!");
  {  // typed text that reads as an item stays no choice when the list takes that item on leaving it
    QComboBox* games = w.List("BattingGamesList");
    games->lineEdit()->setText("120");
    emit games->lineEdit()->textEdited("120");
    if (const int item = games->findText("120"); item >= 0) {
      games->setCurrentIndex(item);
      emit games->activated(item);  // as the list tells it on losing the focus
    }
    dialogs.messages.clear();
    EXPECT_FALSE(w.CreateBattingStats());
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back(), "Missing Games Played!");
  }
  TypeBox(w, {ed::BoxGroup::BatMisc, 1}, "120");
  for (int k = 1; k <= 3; ++k) w.List(("PositionList" + std::to_string(k)).c_str())->setCurrentIndex(k == 1 ? 6 : 0);
  w.List("RangeList1")->setCurrentIndex(8);
  ASSERT_TRUE(w.CreateFieldingStats()) << dialogs.messages.back();
  EXPECT_EQ(w.BoxEdit({ed::BoxGroup::Field, 6, ed::kFieldG})->text(), "120");
  EXPECT_EQ(w.BoxEdit({ed::BoxGroup::Field, 6, ed::kFieldA})->text(), "341") << "120 x 2.79 x 1.02";
}

// The editor is kept for the run: Cancel hides it, and the next opening
// (through the roster's opener, on another player too) shows the same window,
// its attribute lists and adjustment percentage as left, the boxes the new player's.
TEST_F(StatEditorWindowTest, PlayerEditorKeepsTheAttributeChoicesForTheNextOpening) {
  ASSERT_GE(places.size(), 2u);
  QWidget roster;
  dialogs.useDefault = false;
  dialogs.answer = true;
  std::vector<QString> titles;
  auto open = [&](int place, const std::function<void(PlayerStatEditorWindow&)>& look) {
    PlayerStatEditorWindow* seen = nullptr;
    QTimer::singleShot(0, [&] {
      seen = dynamic_cast<PlayerStatEditorWindow*>(QApplication::activeModalWidget());
      if (!seen) return;
      titles.push_back(seen->windowTitle());
      look(*seen);
      EXPECT_TRUE(seen->CancelEdits());
    });
    OpenPlayerStatEditor(&roster, 1, club, place, 1);
    return seen;
  };
  PlayerStatEditorWindow* first = open(places[0], [](PlayerStatEditorWindow& w) {
    w.List("BattingAttributeList1")->setCurrentIndex(5);
    w.List("PitchingAttributeList2")->setCurrentIndex(0);
    w.findChild<QLineEdit*>("ProjectionText")->setText("25");
  });
  ASSERT_NE(first, nullptr);
  PlayerStatEditorWindow* next = open(places[1], [](PlayerStatEditorWindow& w) {
    EXPECT_EQ(w.List("BattingAttributeList1")->currentText(), "Average++");
    EXPECT_EQ(w.List("PitchingAttributeList2")->currentText(), "Average---");
    EXPECT_EQ(w.List("BattingAttributeList2")->currentText(), "Average");
    EXPECT_EQ(w.findChild<QLineEdit*>("ProjectionText")->text(), "25");
    EXPECT_EQ(w.List("BattingAttributeList1")->count(), 7);
  });
  EXPECT_EQ(next, first) << "the same window, only hidden between openings";
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_NE(titles[0], titles[1]) << "the second player shown";
}

TEST_F(StatEditorWindowTest, PlayerEditorTabRunsFromCancelThroughBattingThenPitching) {
  namespace ed = rosters::editors;
  PlayerStatEditorWindow w(nullptr, 1, club, places.front(), 1);
  w.show();
  w.activateWindow();
  QApplication::processEvents();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "CancelCommand");
  std::vector<QWidget*> expected;
  for (int r = 1; r <= ed::kBatMiscRows; ++r) expected.push_back(w.BoxEdit({ed::BoxGroup::BatMisc, r}));
  for (int r = 1; r <= ed::kStatSplitRows; ++r)
    for (auto g : {ed::BoxGroup::BatTotal, ed::BoxGroup::BatLeft}) expected.push_back(w.BoxEdit({g, r}));
  for (int r = 1; r <= ed::kPitchMiscRows; ++r) expected.push_back(w.BoxEdit({ed::BoxGroup::PitchMisc, r}));
  for (int r = 1; r <= ed::kStatSplitRows; ++r)
    for (auto g : {ed::BoxGroup::PitchTotal, ed::BoxGroup::PitchLeft}) expected.push_back(w.BoxEdit({g, r}));
  for (std::size_t k = 0; k < expected.size(); ++k) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &tab);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), expected[k]) << "press " << k + 1 << "; the vs-right boxes are skipped";
  }
}

TEST_F(StatEditorWindowTest, PlayerEditorRefusesARuleAndStaysOpen) {
  namespace ed = rosters::editors;
  const records::PlayerRecord before = First();
  PlayerStatEditorWindow w(nullptr, 1, club, places.front(), 1);
  w.show();
  TypeBox(w, {ed::BoxGroup::PitchMisc, 15}, "-1");
  EXPECT_FALSE(w.SaveStats());
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back(), "All entries must be greater than or equal to zero!");
  ASSERT_FALSE(dialogs.errors.empty()) << "shown with the stop sign";
  EXPECT_EQ(dialogs.errors.back(), dialogs.messages.back());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(First().bytes, before.bytes);
}

TEST_F(StatEditorWindowTest, EditPlayerStatisticsWantsAHighlightedPlayer) {
  EXPECT_FALSE(roster->EditPlayerStatistics(1));
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back(), "You must highlight a player to edit!");
}

TEST_F(StatEditorWindowTest, ModifyPlayerSavesTheFormAndAPickedPhoto) {
  namespace px = records::player_extra;
  const int place = places.front();
  // A picture of the test's own in the league's photo folder.
  const std::filesystem::path folder = rosters::editors::PhotoFolder();
  ASSERT_FALSE(folder.empty());
  std::filesystem::create_directories(folder);
  QImage picture(60, 80, QImage::Format_RGB32);
  picture.fill(QColor(40, 90, 160));
  ASSERT_TRUE(picture.save(QString::fromStdString((folder / "testface.bmp").string())));

  ModifyPlayerWindow w(nullptr, 1, club, place, true);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle().toStdString().rfind("Modify ", 0), 0u);
  w.ViewAvailablePhotos();
  ASSERT_EQ(w.ImageList()->count(), 1);
  EXPECT_TRUE(w.PickPhoto("testface.bmp"));
  EXPECT_FALSE(w.PlayerImage()->pixmap().isNull());
  w.Text("NicknameText")->setText("Smokey");
  w.Text("UniformText")->setText("42");
  EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/modify-player.png"));
  ASSERT_TRUE(w.SaveStats()) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  // In the loaded records; the window's opener writes the club.
  EXPECT_EQ(First().Get(records::player::UniformNumber), 42);
  EXPECT_EQ(platform::Trim(First().Get(records::player::PhotoFile)), "testface.bmp");
  EXPECT_EQ(platform::Trim(league::TeamLoader().GamePlayers2[1][static_cast<std::size_t>(place)].Get(px::Nickname)), "'Smokey'");
}

// The photo list, once shown, stays shown for the next openings of the run,
// its button gone; an opening without the roster hides the button and
// disables the list, and a later opening from the roster leaves them so.
TEST_F(StatEditorWindowTest, ModifyPlayerKeepsThePhotoListForTheNextOpening) {
  const std::filesystem::path folder = rosters::editors::PhotoFolder();
  std::filesystem::create_directories(folder);
  QImage picture(60, 80, QImage::Format_RGB32);
  picture.fill(QColor(90, 40, 160));
  ASSERT_TRUE(picture.save(QString::fromStdString((folder / "keptface.jpg").string())));
  // The roster's opener twice: one window, hidden by Cancel between openings.
  QWidget roster;
  std::vector<ModifyPlayerWindow*> seen;
  auto open = [&](const std::function<void(ModifyPlayerWindow&)>& look, bool rosterShowing = true) {
    QTimer::singleShot(0, [&] {
      auto* w = dynamic_cast<ModifyPlayerWindow*>(QApplication::activeModalWidget());
      seen.push_back(w);
      if (!w) return;
      look(*w);
      w->findChild<QPushButton*>("CancelCommand")->click();
    });
    OpenModifyPlayer(&roster, 1, club, places.front(), rosterShowing);
  };
  open([&](ModifyPlayerWindow& first) {
    auto* view = first.findChild<QPushButton*>("ViewAvailablePhotosCommand");
    EXPECT_FALSE(first.ImageList()->isEnabled());
    view->click();
    EXPECT_TRUE(view->isHidden());
    ASSERT_EQ(first.ImageList()->count(), 1);
  });
  open([](ModifyPlayerWindow& again) {
    EXPECT_TRUE(again.findChild<QPushButton*>("ViewAvailablePhotosCommand")->isHidden());
    EXPECT_TRUE(again.ImageList()->isEnabled());
    ASSERT_EQ(again.ImageList()->count(), 1);
    EXPECT_EQ(again.ImageList()->item(0)->text(), "keptface.jpg");
    EXPECT_TRUE(again.PickPhoto("keptface.jpg"));
  });
  // Opened as the transactions list opens it, with no roster window showing.
  open(
      [](ModifyPlayerWindow& listed) {
        EXPECT_TRUE(listed.findChild<QPushButton*>("ViewAvailablePhotosCommand")->isHidden());
        EXPECT_FALSE(listed.ImageList()->isEnabled());
        EXPECT_FALSE(listed.findChild<QPushButton*>("RestoreOriginalPhotoCommand")->isEnabled());
        EXPECT_FALSE(listed.findChild<QPushButton*>("InternetPhotoSearch")->isEnabled());
      },
      false);
  // From the roster again: only restore and search come back.
  open([](ModifyPlayerWindow& back) {
    EXPECT_TRUE(back.findChild<QPushButton*>("ViewAvailablePhotosCommand")->isHidden());
    EXPECT_FALSE(back.ImageList()->isEnabled());
    EXPECT_TRUE(back.findChild<QPushButton*>("RestoreOriginalPhotoCommand")->isEnabled());
    EXPECT_TRUE(back.findChild<QPushButton*>("InternetPhotoSearch")->isEnabled());
  });
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_NE(seen[0], nullptr);
  EXPECT_EQ(seen[1], seen[0]) << "the same window, only hidden between openings";
  // Never browsed, first opened without the roster: the button stays hidden.
  ModifyPlayerWindow fresh(nullptr, 1, club, places.front(), false);
  fresh.Activate(1, club, places.front(), true);
  EXPECT_TRUE(fresh.findChild<QPushButton*>("ViewAvailablePhotosCommand")->isHidden());
  EXPECT_FALSE(fresh.ImageList()->isEnabled());
  EXPECT_TRUE(fresh.findChild<QPushButton*>("RestoreOriginalPhotoCommand")->isEnabled());
}

TEST_F(StatEditorWindowTest, ModifyPlayerStoresALongNameCut) {
  ModifyPlayerWindow w(nullptr, 1, club, places.front(), true);
  w.Text("LastNameText")->setMaxLength(30);
  w.Text("LastNameText")->setText("Abcdefghijklmnopq");
  EXPECT_TRUE(w.SaveStats());
  EXPECT_EQ(First().Get(records::player::LastName), "Abcdefghijklmno");
}

// "Internet Search" opens the search service of the program folder's setting
// file, the default without one; a setting that is no web address opens
// nothing and says "Unable To Find Find Page!".
TEST_F(StatEditorWindowTest, ModifyPlayerSearchesTheAddressOfTheSetting) {
  struct Browser : DesktopOpener {
    bool Open(const QUrl& target) override {
      opened.push_back(target.toString().toStdString());
      return opens;
    }
    std::vector<std::string> opened;
    bool opens = true;
  } browser;
  const platform::ScopedBinding<DesktopOpener> bound(DesktopOpenerBinding(), browser);
  std::filesystem::remove(league::ProgramFilePath(league::kWebSearchFileName).host);
  ModifyPlayerWindow w(nullptr, 1, club, places.front(), true);
  // What the desktop makes of a handed address is not asked.
  browser.opens = false;
  dialogs.messages.clear();
  EXPECT_TRUE(w.InternetSearch());
  EXPECT_TRUE(dialogs.messages.empty());
  browser.opened.clear();
  browser.opens = true;
  ASSERT_TRUE(w.InternetSearch());
  ASSERT_EQ(browser.opened.size(), 1u);
  EXPECT_EQ(browser.opened[0].rfind(std::string(league::kDefaultWebSearchAddress) + "/search?q=", 0), 0u) << browser.opened[0];
  const auto setting = league::ProgramFilePath(league::kWebSearchFileName).host;
  ASSERT_TRUE(platform::WriteFileAtomically(setting, "address=file:///bin/sh\r\n"));
  EXPECT_TRUE(w.SearchAddress().empty()) << "no file or program is ever opened";
  ASSERT_TRUE(platform::WriteFileAtomically(setting, "address=https://images.example/\r\n"));
  EXPECT_EQ(w.SearchAddress().rfind("https://images.example/search?q=", 0), 0u) << w.SearchAddress();
  EXPECT_NE(w.SearchAddress().find("+Baseball+Images"), std::string::npos);
  ASSERT_TRUE(platform::WriteFileAtomically(setting, "address=not an address\r\n"));
  dialogs.messages.clear();
  EXPECT_FALSE(w.InternetSearch());
  EXPECT_EQ(browser.opened.size(), 1u);
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back(), "Unable To Find Find Page!");
  std::filesystem::remove(league::ProgramFilePath(league::kWebSearchFileName).host);
  ModifyPlayerWindow alone(nullptr, 1, club, places.front(), false);
  EXPECT_FALSE(alone.findChild<QPushButton*>("InternetPhotoSearch")->isEnabled());
  EXPECT_FALSE(alone.ImageList()->isEnabled());
}

TEST_F(StatEditorWindowTest, PitchingVersusTakesTheEntryFromTheOtherHand) {
  constexpr int kHandAtBats = 12;
  roster->ShowTab("Pitchers");
  places = roster->Shown().order;
  ASSERT_FALSE(places.empty());
  const auto& who = First();
  const int total = who.PitchingAllowed(1).Get(bl::AtBats) + who.PitchingAllowed(4).Get(bl::AtBats);
  ASSERT_GT(total, 10);
  StatEditorWindow* w = Open(rosters::editors::PitchingVersusEditorKind(1));
  EXPECT_EQ(w->windowTitle(), "Pitching Versus Left Handers");
  EXPECT_TRUE(w->grab().save(HALVAR_TEST_OUTPUT "/edit-pitching-versus.png"));
  w->TypeCell(0, kHandAtBats, "10");
  ASSERT_TRUE(w->SaveStats()) << (dialogs.messages.empty() ? "" : dialogs.messages.back());
  EXPECT_EQ(First().PitchingAllowed(1).Get(bl::AtBats), 10);
  EXPECT_EQ(First().PitchingAllowed(4).Get(bl::AtBats), total - 10);
  EXPECT_EQ(First().RealPitchingTotals().Get(bl::AtBats), total);
}

// The Tools menu's items as a person picks them: the pitching estimates take
// only the real set, and clearing every fielding line reaches the club's files.
QAction* ToolsItem(QWidget* window, const QString& caption) {
  for (QMenu* menu : window->findChildren<QMenu*>())
    for (QAction* a : menu->actions())
      if (a->text() == caption) return a;
  return nullptr;
}

TEST_F(StatEditorWindowTest, ThePitchingEstimatesTakeOnlyTheRealSet) {
  places = ClubPlaces();
  int pitcher = -1;
  for (std::size_t k = 0; k < places.size() && pitcher < 0; ++k)
    if (league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(places[k])].Pitching(1).Get(records::pitching_line::OutsPitched) > 0)
      pitcher = places[k];
  ASSERT_GT(pitcher, 0);
  {
    StatEditorWindow replay(nullptr, rosters::editors::PitchingEditorKind(), 1, club, places, 2);
    QAction* faced = ToolsItem(&replay, "Estimate &Batters Faced");
    ASSERT_NE(faced, nullptr);
    faced->trigger();
    EXPECT_EQ(dialogs.messages.back(), "This function is only available for real statistics!");
    EXPECT_TRUE(dialogs.questions.empty()) << "refused before its question";
  }
  StatEditorWindow* w = Open(rosters::editors::PitchingEditorKind());
  for (const char* item : {"&Estimate Doubles and Triples", "Estimate &At Bats Against"}) EXPECT_NE(ToolsItem(w, item), nullptr) << item;
  ToolsItem(w, "Estimate &Batters Faced")->trigger();
  EXPECT_EQ(dialogs.questions.back(), "Estimate Batters Faced statistics for all players?");
  LeaveRosterAndReload();
  const records::PlayerRecord& p = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(pitcher)];
  const auto real = p.RealPitchingTotals();
  const double faced = p.Pitching(1).Get(records::pitching_line::OutsPitched) / 3.0 * 2.7 + real.Get(bl::Hits) +
                       real.Get(bl::Walks) + real.Get(bl::HitByPitch) + real.Get(bl::SacrificeHits) +
                       real.Get(bl::SacrificeFlies);
  EXPECT_EQ(p.Pitching(1).Get(records::pitching_line::BattersFaced), static_cast<int>(std::nearbyint(faced)));
}

TEST_F(StatEditorWindowTest, ClearAllFieldingStatisticsAsksTwiceAndEmptiesEveryPosition) {
  namespace fl = records::fielding_line;
  places = ClubPlaces();
  StatEditorWindow* w = Open(rosters::editors::FieldingEditorKind());
  QAction* clear = ToolsItem(w, "Clear All Fielding Statistics");
  ASSERT_NE(clear, nullptr);
  // This editor's menu reads "Tools" and its first item "Clear Spreadsheet", without access keys, under their own names.
  ASSERT_NE(w->findChild<QMenu*>("ToolsMenu"), nullptr);
  EXPECT_EQ(w->findChild<QMenu*>("ToolsMenu")->title(), "Tools");
  ASSERT_NE(ToolsItem(w, "Clear Spreadsheet"), nullptr);
  EXPECT_EQ(ToolsItem(w, "Clear Spreadsheet")->objectName(), "ClearSpreadsheetMenu");
  EXPECT_EQ(w->objectName(), "BBEDITFIELDING");
  dialogs.useDefault = false;
  dialogs.answer = false;
  clear->trigger();
  ASSERT_TRUE(rosters::LoadClubInto(club, 1));
  int games = 0;
  for (int place : places)
    for (int pos = 1; pos <= 9; ++pos)
      games += league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].Fielding(pos, 1).Get(fl::Games);
  EXPECT_GT(games, 0) << "No keeps the lines";
  dialogs.answer = true;
  clear->trigger();
  ASSERT_GE(dialogs.questions.size(), 3u);
  EXPECT_EQ(dialogs.questions.back(), "Are you sure..clear all fielding stats?");
  EXPECT_EQ(dialogs.irreversibleQuestions.back(), "Are you sure..clear all fielding stats?") << "asked with the stop sign";
  // The ranges go with the real lines (a load works them out again from the lines).
  for (int place : places)
    for (int pos = 1; pos <= 9; ++pos)
      EXPECT_EQ(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].Get(records::player::RangeRating,
                                                                                         static_cast<std::size_t>(pos)),
                0);
  // In the club's player file once the roster window is left, as a new start reads it.
  LeaveRosterAndReload();
  platform::RecordFile file(platform::HostPath(league::League().folders.LeagueFolder + std::string(records::player::kFileName)),
                            records::player::kRecordLength);
  for (int place : places) {
    records::PlayerRecord stored;
    ASSERT_TRUE(file.Read(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)].Get(records::player::RecordNumber),
                          stored.span()));
    for (int pos = 1; pos <= 9; ++pos) {
      EXPECT_EQ(stored.Fielding(pos, 1).Get(fl::Games), 0);
      EXPECT_EQ(stored.Fielding(pos, 1).Get(fl::Putouts), 0);
    }
  }
}

}  // namespace
}  // namespace halvar::ui::editors
