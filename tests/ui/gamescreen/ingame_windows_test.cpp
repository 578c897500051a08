// The game screen's in-game windows offscreen, over seeded games of the
// bundled 1927 American League and 2019 American League (designated hitter):
// the reports dialog, the display options, the ticker panel, the player card
// and the developer panel, with pictures to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "game/display_options.h"
#include "game/hover_panels.h"
#include "season/box/report_text.h"
#include "game/ingame_reports.h"
#include "game/replay_frame.h"
#include "game/ingame_state.h"
#include "game/player_popup.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "records/game_setup_record.h"
#include "records/team_record.h"
#include "records/ticker_record.h"
#include "support/game_fixture.h"
#include "reports/box_pages.h"
#include "season/box/box_save.h"
#include "season/box/box_score.h"
#include "season/box/box_state.h"
#include "ui/gamescreen/display_options_dialog.h"
#include "ui/gamescreen/game_over_window.h"
#include "ui/gamescreen/forced_results_panel.h"
#include "ui/gamescreen/player_popup_card.h"
#include "ui/gamescreen/replay_text_list.h"
#include "ui/gamescreen/report_dialog.h"
#include "ui/gamescreen/ticker_panel.h"
#include "reports/dispatcher.h"
#include "ui/main/main_window.h"
#include "ui/report/box_pages_view.h"
#include "ui/report/report_window.h"
#include "ui/offscreen_app.h"
#include "season/setup/off_schedule_game.h"
#include "ui/platform/faces.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;

// Drives the in-game windows over a game stopped part-way. The fixture installs the season named
// by the test parameter, seeds the random numbers, sets up an exhibition and plays up to 40
// pitches. The tests then open a dialog, panel or card on that shared engine and league state,
// read its widgets back and, in several cases, save a picture under the season's tag. The recap
// test plays further, because it needs first a pitcher of record and then a finished game.
void EnsureApplication() {
  if (qApp) return;
  // Static because QApplication keeps a reference to argc and uses argv for as long as it lives.
  // The application is not deleted here, and the qApp test above turns later calls into no-ops.
  static int argc = 1;
  static char name[] = "test_ui_ingame";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  UseProgramFaces();  // as the program does
}

QString Shot(const char* name) { return QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name); }

// One run's parameters: year and league choose the season to install, while tag starts the picture
// names and names the test instance, so it must differ between instances.
struct Season {
  const char* year;
  const char* league;
  const char* tag;
};

class InGameWindowsTest : public ::testing::TestWithParam<Season> {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }
  void SetUp() override {
    season_ = std::make_unique<testing::SeasonGame>(GetParam().year, GetParam().league);
    ASSERT_TRUE(season_->Installed());
    // Seeded after the season is installed and before the game is set up, so that the set-up and
    // the pitches draw from the same starting point in each run.
    formulas::SeedRandom(5);
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
    for (int k = 0; k < 40 && !engine::TheGame().GameOver; ++k) engine::PlayNextPitch();
  }
  void TearDown() override { season_.reset(); }
  std::string Tagged(const char* name) const { return std::string(GetParam().tag) + "-" + name; }

  std::unique_ptr<testing::SeasonGame> season_;
};

TEST_P(InGameWindowsTest, TheBoxScoreSoFarShowsBothClubs) {
  InGameReportDialog dialog;
  ASSERT_TRUE(dialog.ShowReport(game::InGameReport::BoxScore));
  const QString text = dialog.ReportText()->toPlainText();
  for (int side = 1; side <= 2; ++side) {
    const auto& team = league::League().teams.TeamTable[static_cast<std::size_t>(league::Game().SideTeamNumber[static_cast<std::size_t>(side)])];
    const std::string city = team.Get(records::team::City);
    // Trailing blanks are cut before the search: in "Boston  " the last other character is at
    // index 5, so the first 6 characters are looked for.
    EXPECT_TRUE(text.contains(QString::fromStdString(city.substr(0, city.find_last_not_of(' ') + 1)))) << city;
  }
  EXPECT_FALSE(dialog.ShowReport(game::InGameReport::BoxScore, {.turnLightRed = true}));
  dialog.show();
  QApplication::processEvents();
  // The string from Tagged lives until the end of the full expression, so its c_str() stays valid
  // while Shot copies it.
  EXPECT_TRUE(dialog.grab().save(Shot(Tagged("ingame-box-score.png").c_str()), "PNG"));
}

TEST_P(InGameWindowsTest, TheBattersCardShowsHisNameAndColumns) {
  QWidget park;
  park.resize(700, 500);
  PlayerPopupCard card(&park);
  game::HideMouseOverPopup();
  league::League().setup.GameSetup.Set(gs::MouseOverPlayerDisplay, std::uint8_t{1});
  const game::PopupCard built = game::BuildPopupCard(game::HoverPopupRequest(game::HoverTarget::BatterPicture, 1, false));
  ASSERT_TRUE(built.drawn);
  card.ShowCard(built, QColor(20, 40, 120), Qt::white, "/nowhere");
  // The parent is never shown, so isVisible() would be false; isVisibleTo asks whether the card
  // would appear if the parent did.
  EXPECT_TRUE(card.isVisibleTo(&park));
  EXPECT_EQ(built.realColumn.size(), 7u);
  EXPECT_TRUE(card.grab().save(Shot(Tagged("ingame-player-card.png").c_str()), "PNG"));
}

TEST_P(InGameWindowsTest, TheTickerPanelListsTheOtherGame) {
  records::TickerRecord rec;
  namespace tk = records::ticker;
  rec.Set(tk::GameNumber, std::int16_t{3});
  // Takes the clock of the game on the screen, so the entry is neither ahead of that game nor
  // behind it.
  rec.Set(tk::ClockTime, static_cast<std::int16_t>(engine::TheGame().GameClock));
  rec.Set(tk::Inning, std::uint8_t{4});
  rec.Set(tk::HalfInning, std::uint8_t{2});
  rec.Set(tk::TeamNumbers, 1, std::uint8_t{3});
  rec.Set(tk::TeamNumbers, 2, std::uint8_t{4});
  rec.Set(tk::Runs, 1, std::uint8_t{2});
  rec.Set(tk::Runs, 2, std::uint8_t{1});
  rec.Set(tk::Text1, "A double in the fourth");
  auto& g = engine::TheGame();
  // The game state holds ticker records as raw bytes in strings. The length is passed because the
  // bytes can include zeros, where a plain C string would end. TickerCount has to be kept in step
  // with the list by hand.
  g.TickerRecords = {std::string(reinterpret_cast<const char*>(rec.bytes.data()), rec.bytes.size())};
  g.TickerCount = 1;
  QWidget screen;
  screen.resize(900, 600);
  TickerPanel panel(&screen);
  panel.DisplayTicker(QRect(250, 20, 400, 80));
  panel.show();
  ASSERT_EQ(panel.Grid()->rowCount(), 4);
  // Half-inning 2 of inning 4 reads "B4", the bottom of the fourth.
  EXPECT_EQ(panel.Grid()->item(1, 0)->text(), "B4");
  screen.show();
  QApplication::processEvents();
  EXPECT_TRUE(screen.grab().save(Shot(Tagged("ingame-ticker.png").c_str()), "PNG"));
  // Its "X" puts it away.
  EXPECT_EQ(panel.CloseMark()->text(), "X");
  panel.CloseMark()->click();
  // The parent screen is on show by now, so a false here means that the panel itself was hidden.
  EXPECT_FALSE(panel.isVisible());
  g.TickerRecords.clear();
  g.TickerCount = 0;
}

TEST_P(InGameWindowsTest, ADisplayOptionIsSavedAtOnceAndShownInItsMenu) {
  int repaints = 0;
  DisplayOptionsDialog dialog(nullptr, {.repaint = [&] { ++repaints; }, .moreOptions = {}});
  const int before = game::DisplaySetting("MouseOverBoxScore");
  // Items are counted from 1 here, so item 11 is actions()[10] in the menu checked below.
  dialog.ClickItem(game::DisplayMenu::Misc, 11);
  EXPECT_EQ(repaints, 1);
  EXPECT_NE(game::DisplaySetting("MouseOverBoxScore"), before);
  // Loading replaces the setup in memory, so the check after it passes only if the click also
  // wrote the change out.
  league::LoadGameSetup();
  EXPECT_NE(game::DisplaySetting("MouseOverBoxScore"), before);  // saved to the setup file

  QMenu misc;
  FillDisplayMenu(&misc, game::DisplayMenu::Misc, {});
  ASSERT_EQ(misc.actions().size(), 14);
  // The click switched the setting over, so the item is ticked exactly when the value was 0
  // before.
  EXPECT_EQ(misc.actions()[10]->isChecked(), before == 0);
  dialog.Tabs()->setCurrentIndex(4);
  dialog.show();
  QApplication::processEvents();
  EXPECT_TRUE(dialog.grab().save(Shot(Tagged("ingame-display-options.png").c_str()), "PNG"));
}

TEST_P(InGameWindowsTest, TheDeveloperPanelNeedsTheDeveloperFolder) {
  ForcedResultsPanel panel;
  EXPECT_FALSE(panel.OpenIfDeveloper());
  EXPECT_FALSE(panel.isVisible());
}

TEST_P(InGameWindowsTest, TheReplayListShowsOneLineOfHyphensUntilALineIsShown) {
  QWidget screen;
  screen.resize(900, 600);
  bool focused = false;
  ReplayTextList list(&screen, [&] { focused = true; });
  list.Open(QRect(0, 0, 400, 200), QRect(20, 380, 400, 200), false);
  // A second opening must not add another line, so the count below is still 1.
  list.Open(QRect(0, 0, 400, 200), QRect(20, 380, 400, 200), true);
  ASSERT_EQ(list.List()->count(), 1);
  EXPECT_EQ(list.List()->item(0)->text(), game::kEmptyReplayLine);
  list.HideCommand()->click();
  EXPECT_TRUE(focused);
  EXPECT_FALSE(list.isVisible());
}

TEST_P(InGameWindowsTest, TheMouseOverBoxEndsWithTheSecondSidesPitchers) {
  const auto full = game::InGameReportLines(game::InGameReport::BoxScore);
  // The full box's batting columns, so that the compact one visibly lacks them.
  auto& setup = league::League().setup.GameSetup;
  // A full copy, assigned back once the lines and the preferences have been taken, so the two
  // flags do not stay on.
  const auto keptSetup = setup;
  for (const auto flag : {records::game_setup::BoxExtraBaseHits, records::game_setup::BoxFieldingStats})
    setup.Set(flag, std::uint8_t{1});
  const auto cut = game::MouseOverBoxLines();
  // Read while both flags are still on. The header built from these preferences is therefore
  // compact because of its second argument, not because the columns were switched off.
  const season::BoxPreferences pref = season::BoxPreferencesOf(setup);
  setup = keptSetup;
  ASSERT_FALSE(cut.empty());
  EXPECT_LE(cut.size(), full.size());
  // Written to the report file, as the screen writes a report, and read back.
  const auto written = season::ReadReportFile();
  ASSERT_GE(written.size(), cut.size());
  // The file may hold more lines than the list, so only its beginning is compared.
  EXPECT_TRUE(std::equal(cut.begin(), cut.end(), written.begin()));
  // The compact box: its batting header stops after the walks and strikeouts.
  const std::string compact = season::BoxBattingHeader(pref, true);
  const auto header = std::find_if(cut.begin(), cut.end(), [&](const std::string& l) { return l.find(compact) != std::string::npos; });
  ASSERT_NE(header, cut.end());
  EXPECT_EQ(header->find("2B 3B HR"), std::string::npos) << *header;
  EXPECT_EQ(header->find(" PO  A  E"), std::string::npos) << *header;
  // The compact flag is shared box state and must be 0 after the call, or it would carry over to
  // the next box made.
  EXPECT_EQ(season::Box().CompactBoxScore, 0);
  InGameReportDialog box;
  box.ShowLines("Box Score", cut);
  box.show();
  QApplication::processEvents();
  EXPECT_TRUE(box.grab().save(Shot(Tagged("ingame-mouse-over-box.png").c_str()), "PNG"));
}

// The texts of the Recap page of the tabbed box the report window shows for `show`.
std::vector<std::string> RecapPageTexts(const std::function<void()>& show, const char* picture) {
  std::vector<std::string> texts;
  ReportWindow window;
  WindowReportPresenter presenter(&window);
  const platform::ScopedBinding<reports::ReportPresenter> bound(reports::ReportPresenterBinding(), presenter);
  // The report window is modal, so `show` returns only once it is closed; the first function is
  // run on the window while `show` waits.
  const bool shown = OnModal<ReportWindow>(
      [&](ReportWindow& w) {
        if (BoxPagesView* pages = w.BoxPages()) {
          // The caption check that follows guards this index: if the pages were reordered, the
          // test would fail rather than read another page.
          pages->ClickPage(7);
          EXPECT_EQ(pages->PageCaption(), "Recap");
          for (const reports::BoxCell& c : pages->Shown().cells) texts.push_back(c.text);
          w.resize(1280, 860);
          QApplication::processEvents();
          EXPECT_TRUE(w.grab().save(Shot(picture), "PNG"));
        }
        // Ends the modal wait. It stands outside the if, so a window without tabbed pages closes
        // too and an empty list is returned.
        w.accept();
      },
      show);
  EXPECT_TRUE(shown) << "the report window came up";
  return texts;
}

// Each cell is searched by itself, so a phrase split between two cells would not be found.
bool TellsADecision(const std::vector<std::string>& texts) {
  return std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find("the win") != std::string::npos || t.find("the loss") != std::string::npos ||
           t.find("the loser") != std::string::npos;
  });
}

// The recap of the game on the screen leaves its pitchers of record out while
// it goes on; the game-over window's, of the finished game's box, tells them.
TEST_P(InGameWindowsTest, TheRecapOfTheGameOnTheScreenTellsItsDecisionsOnlyOnceItIsOver) {
  league::SetSetupChoice(gs::ReportStyle, 0);
  league::SetSetupChoice(gs::BoxReportStyle, 0);
  league::SetSetupChoice(gs::BoxStyle, 1);
  ASSERT_TRUE(league::SaveGameSetup());
  auto& g = engine::TheGame();
  // Plays on until there is a winning pitcher and the fourth inning has been reached. A lead taken
  // in the second still runs to the fourth, and a tie in the fourth runs on until a side leads.
  // The cap of 3000 pitches keeps the loop finite.
  for (int k = 0; k < 3000 && !g.GameOver && (g.WinningPitcher == 0 || g.Inning < 4); ++k) engine::PlayNextPitch();
  ASSERT_FALSE(g.GameOver);
  ASSERT_NE(g.WinningPitcher, 0) << "a side leads with its pitcher of record";
  const auto going = RecapPageTexts([] { ShowGameReport(game::InGameReport::BoxScore); },
                                    Tagged("recap-game-going-on.png").c_str());
  // An empty list would pass the next check without showing anything.
  EXPECT_FALSE(going.empty());
  EXPECT_FALSE(TellsADecision(going)) << "the decisions of a game still played are not told";
  for (int k = 0; k < 4000 && !g.GameOver; ++k) engine::PlayNextPitch();
  ASSERT_TRUE(g.GameOver);
  // As the game's end writes it: the finished game's box.
  ASSERT_TRUE(season::SaveBoxScore({season::kFinishedGameBoxName, false}).ok);
  // The pitches were played straight on the engine, with no session to close the game, so the test
  // marks it as ended itself.
  league::Game().GameInProgress = false;
  const auto over = RecapPageTexts([] { ShowGameOverReport(game::GameOverPage::BoxScore); },
                                   Tagged("recap-game-over.png").c_str());
  EXPECT_TRUE(TellsADecision(over)) << "the game-over window's recap ends with its pitchers";
}

// Runs the tests once for each season. The tag becomes the end of the test's name, as in "/1927",
// where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Seasons, InGameWindowsTest,
                         ::testing::Values(Season{"1927", "AL", "1927"}, Season{"2019", "AL", "2019"}),
                         [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace halvar::ui
