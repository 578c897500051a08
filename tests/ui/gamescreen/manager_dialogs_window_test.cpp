// The manager's in-game dialogs offscreen on a seeded 1927 American League
// game whose home side a person manages: each dialog opened in a prepared
// situation, driven, the game checked after, and a picture of each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <memory>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/finder/finder.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/pitching/pitching_common.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "engine/results/grounders/play_state.h"
#include "engine/running/base_coach.h"
#include "formulas/random.h"
#include "game/dialogs/bench.h"
#include "game/game_session.h"
#include "game/ingame_reports.h"
#include "game/screen_reads.h"
#include "records/game_setup_record.h"
#include "league/files/daily_status_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "records/league_rules_record.h"
#include "platform/basic.h"
#include "platform/display_random.h"
#include "platform/paths.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "rosters/lineup_peer.h"
#include "rosters/roster_view.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "support/game_fixture.h"
#include "ui/platform/screen_fit.h"
#include "ui/gamescreen/manager_dialogs.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/gamescreen/game_screen_window.h"
#include "season/setup/off_schedule_game.h"
#include "ui/platform/faces.h"

namespace halvar::ui {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
engine::GameState& G() { return engine::TheGame(); }

void EnsureApplication() {
  if (qApp) return;
  static int argc = 1;
  static char name[] = "test_ui_ingame";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  UseProgramFaces();  // as the program does
}

QString Shot(const char* name) { return QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name); }

// Clicks slot `slot` of the double-switch box once it is up.
void AnswerSwitchBox(int slot) {
  QTimer::singleShot(0, [slot] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = dynamic_cast<DoubleSwitchDialog*>(w); box && box->isVisible()) {
        if (!box->SlotButton(slot)->isEnabled()) box->AnywhereCheck()->setChecked(true);
        box->SlotButton(slot)->click();
        return;
      }
  });
}

class ManagerWindowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }
  void SetUp() override {
    season_ = std::make_unique<testing::SeasonGame>("1927", "AL");
    ASSERT_TRUE(season_->Installed());
    formulas::SeedRandom(11);
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
  }
  void TearDown() override { season_.reset(); }
  // Plays on until `stop` holds (or the game ends); then the home side is a person's.
  void PlayUntil(const std::function<bool()>& stop) {
    for (int k = 0; k < 3000 && !G().GameOver && !stop(); ++k) engine::PlayNextPitch();
    G().ManagerKind[2] = league::ManagerKind::Human;
    G().GameUnderway = true;
  }
  bool HomeFieldsAfterABatter() {
    const auto& g = G();
    return g.FieldingSide == 2 &&
           engine::pitching::PitcherGameLine(2, g.FieldersByPosition[2][1]).BF >= 2;
  }
  std::unique_ptr<testing::SeasonGame> season_;
};

TEST_F(ManagerWindowsTest, TheBullpenBringsARelieverInThroughTheSwitchBox) {
  PlayUntil([&] { return HomeFieldsAfterABatter(); });
  QuickBullpenDialog dialog;
  dialog.SetSide(2);
  dialog.show();
  QApplication::processEvents();
  EXPECT_TRUE(dialog.PitcherLabel()->text().startsWith("Current Pitcher: "));
  const int rows = dialog.Grid(1)->rowCount() + dialog.Grid(2)->rowCount();
  ASSERT_GT(rows, 0);
  EXPECT_TRUE(dialog.grab().save(Shot("manager-bullpen.png"), "PNG"));
  // Inside the room of the smallest screen it is laid out for, and no wider
  // at its least than a 1024-pixel screen's room, its grids scrolling there.
  EXPECT_LE(dialog.width(), kWindowRoom.width());
  EXPECT_LE(dialog.height(), kWindowRoom.height());
  EXPECT_LE(dialog.minimumSizeHint().width(), 1024 - (kSmallestScreen.width() - kWindowRoom.width()));
  const int hand = dialog.Grid(2)->rowCount() > 0 ? 2 : 1;
  const int before = G().FieldersByPosition[2][1];
  const int slot = game::dialogs::PitcherBattingSlot(2);
  ASSERT_LE(slot, 9);
  AnswerSwitchBox(slot);
  dialog.CellChosen(hand, 1, 1);
  const int after = G().FieldersByPosition[2][1];
  EXPECT_NE(after, before);
  EXPECT_EQ(G().BattingOrder[2][Z(slot)], after);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(G().PitchersUsedCount[2], 2);
}

// "Mound Trip" counts the league's trips down and reports on the pitcher;
// a second trip needs a new pitcher. "Display Available Starters (sp)" adds
// the starters to the lists.
TEST_F(ManagerWindowsTest, TheMoundTripAndTheStartersCheck) {
  PlayUntil([&] { return HomeFieldsAfterABatter(); });
  league::League().rules.LeagueRules.Set(records::league_rules::MoundTrips, std::uint8_t{1});
  G().MoundTripsLeft[2] = 3;
  G().MoundVisitMade = 0;
  QuickBullpenDialog dialog;
  dialog.SetSide(2);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.MoundTripButton()->text(), "Mound Trip (3)");
  ASSERT_TRUE(dialog.MoundTripButton()->isEnabled());
  const std::size_t said = season_->Dialogs().messages.size();
  dialog.MoundTripButton()->click();
  EXPECT_EQ(G().MoundTripsLeft[2], 2);
  EXPECT_EQ(G().MoundVisitMade, 1);
  EXPECT_GT(season_->Dialogs().messages.size(), said) << "the trip's report";
  dialog.MoundTripButton()->click();
  EXPECT_TRUE(season_->Dialogs().Mentions("You may not make a trip to the mound unless you replace the pitcher!"));
  EXPECT_EQ(G().MoundTripsLeft[2], 2);

  const auto rows = [&] { return dialog.Grid(1)->rowCount() + dialog.Grid(2)->rowCount(); };
  const auto starterRows = [&] {
    int n = 0;
    for (int hand = 1; hand <= 2; ++hand)
      for (int r = 0; r < dialog.Grid(hand)->rowCount(); ++r)
        for (int c = 0; c < dialog.Grid(hand)->columnCount(); ++c)
          if (const auto* item = dialog.Grid(hand)->item(r, c); item && item->text().endsWith(" (sp)")) ++n;
    return n;
  };
  EXPECT_FALSE(dialog.StarterCheck()->isChecked());
  const int without = rows();
  dialog.StarterCheck()->click();
  EXPECT_GT(rows(), without) << "the club's starters not pitching today";
  EXPECT_GT(starterRows(), 0);
  EXPECT_TRUE(dialog.grab().save(Shot("manager-bullpen-starters.png"), "PNG"));
  {
    QuickBullpenDialog nextGames;
    EXPECT_TRUE(nextGames.StarterCheck()->isChecked()) << "the tick lasts the run, past this game's window";
  }
  dialog.StarterCheck()->click();
  EXPECT_EQ(rows(), without);
}

TEST_F(ManagerWindowsTest, TheSideAtBatMayNotChangePitchers) {
  PlayUntil([&] { return HomeFieldsAfterABatter(); });
  G().ManagerKind[1] = league::ManagerKind::Human;
  QuickBullpenDialog dialog;
  dialog.SetSide(1);
  dialog.show();
  QApplication::processEvents();
  const int hand = dialog.Grid(2)->rowCount() > 0 ? 2 : 1;
  ASSERT_GT(dialog.Grid(hand)->rowCount(), 0);
  dialog.CellChosen(hand, 1, 1);
  EXPECT_TRUE(season_->Dialogs().Mentions("You may not change pitchers while at bat!"));
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ManagerWindowsTest, APinchHitterTakesTheBattersSpot) {
  PlayUntil([] { return G().BattingSide == 2 && G().Outs == 1; });
  PinchHitterDialog dialog;
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.PitcherGrid()->item(2, 0)->text(), "Total");
  int group = 1;
  while (group < 3 && dialog.Grid(group)->rowCount() == 0) ++group;
  ASSERT_GT(dialog.Grid(group)->rowCount(), 0);
  // The columns keep their proportions (name 1800, Pos 400, Ab 410, the
  // averages 630, Bunt and H&R 520) and cut no heading or figure.
  QTableWidget* grid = dialog.Grid(group);
  const QFontMetrics metrics(grid->font());
  const double unit = grid->columnWidth(3) / 630.0;
  const std::vector<std::pair<int, int>> widths{{0, 1800}, {1, 400}, {2, 410}, {14, 630}, {15, 520}, {16, 520}};
  const QFontMetrics headings(grid->horizontalHeader()->font());
  for (const auto& [column, twips] : widths)
    EXPECT_NEAR(grid->columnWidth(column), twips * unit, 1.5) << column;
  for (int c = 1; c < grid->columnCount(); ++c) {
    EXPECT_GE(grid->columnWidth(c), headings.horizontalAdvance(grid->horizontalHeaderItem(c)->text())) << c;
    for (int r = 0; r < grid->rowCount(); ++r)
      EXPECT_GE(grid->columnWidth(c), metrics.horizontalAdvance(grid->item(r, c)->text())) << r << "," << c;
  }
  EXPECT_TRUE(dialog.grab().save(Shot("manager-pinch-hitter.png"), "PNG"));
  const int slot = G().BattingSlot[2];
  const int before = G().BattingOrder[2][Z(slot)];
  dialog.RowChosen(group, 1);
  EXPECT_NE(G().BattingOrder[2][Z(slot)], before);
  EXPECT_EQ(G().CurrentBatter, G().BattingOrder[2][Z(slot)]);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ManagerWindowsTest, AFielderComesOffTheBenchIntoTheShortstopsSpot) {
  PlayUntil([&] { return HomeFieldsAfterABatter(); });
  QuickFielderDialog dialog;
  dialog.SetPosition(6);
  dialog.show();
  QApplication::processEvents();
  ASSERT_GT(dialog.List()->count(), 0);
  EXPECT_NE(dialog.FielderLabel()->text(), "Missing Fielder!");
  EXPECT_TRUE(dialog.grab().save(Shot("manager-fielder.png"), "PNG"));
  int shortstopSlot = 0;
  for (int s = 1; s <= 9; ++s)
    if (G().SlotPositions[2][Z(s)] == 6) shortstopSlot = s;
  ASSERT_GT(shortstopSlot, 0);
  const auto lines = game::dialogs::FielderLines(6, false);
  int pick = 0;
  while (pick < static_cast<int>(lines.size()) && lines[Z(pick)].inLineup) ++pick;
  ASSERT_LT(pick, static_cast<int>(lines.size()));
  AnswerSwitchBox(shortstopSlot);
  dialog.LineChosen(pick);
  EXPECT_EQ(G().FieldersByPosition[2][6], lines[Z(pick)].player);
  EXPECT_EQ(G().BattingOrder[2][Z(shortstopSlot)], lines[Z(pick)].player);
}

TEST_F(ManagerWindowsTest, APinchRunnerNeedsARunnerOnTheBaseAndTakesHisPlace) {
  PlayUntil([] { return G().BattingSide == 2; });
  auto& g = G();
  PinchRunnerDialog dialog;
  dialog.SetBase(2);
  dialog.show();
  QApplication::processEvents();
  ASSERT_GT(dialog.Grid()->rowCount(), 0);
  dialog.RowChosen(1);
  EXPECT_TRUE(season_->Dialogs().Mentions("There is no runner on 2nd base!"));
  // The batter of slot 3 stands on second.
  const int runner = g.BattingOrder[2][3];
  g.RunnerOnBase[2] = runner;
  dialog.Refill();
  EXPECT_TRUE(dialog.Instruction()->text().contains("Double click player to run for"));
  EXPECT_TRUE(dialog.grab().save(Shot("manager-runner.png"), "PNG"));
  dialog.RowChosen(1);
  EXPECT_NE(g.RunnerOnBase[2], runner);
  EXPECT_EQ(g.BattingOrder[2][3], g.RunnerOnBase[2]);
  EXPECT_EQ(g.SlotPositions[2][3], 12);

  // The designated hitter's runner is a pinch runner too, the designated
  // hitter's place open until the half-inning ends.
  const int designated = g.BattingOrder[2][4];
  g.SlotPositions[2][4] = 10;
  g.FieldersByPosition[2][10] = designated;
  g.RunnerOnBase[1] = designated;
  dialog.SetBase(1);
  dialog.Refill();
  dialog.RowChosen(1);
  EXPECT_NE(g.RunnerOnBase[1], designated);
  EXPECT_EQ(g.BattingOrder[2][4], g.RunnerOnBase[1]);
  EXPECT_EQ(g.SlotPositions[2][4], 12);
  EXPECT_EQ(g.FieldersByPosition[2][10], 0);
}

TEST_F(ManagerWindowsTest, TheBaseCoachsClockAnswersNo) {
  PlayUntil([] { return G().BattingSide == 2; });
  league::League().rules.LeagueRules.Set(records::league_rules::Clock, std::uint8_t{1});
  auto& coach = engine::BaseCoach();
  coach.BaseCoachQuestion = "Send Doe home?";
  coach.BaseCoachSide = 2;
  engine::Finder().LastPlayText = "Single to left";
  // The centre fielder makes the throw: his name and arm are shown.
  G().BallFielder = 8;
  const int fielder = G().FieldersByPosition[Z(G().FieldingSide)][8];
  BaseCoachDialog dialog;
  dialog.Fill();
  EXPECT_TRUE(dialog.ArmLabel()->text().startsWith(" " + QString::fromStdString(game::dialogs::FirstLast(G().FieldingSide, fielder)) + " ("));
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.ClockLabel()->text(), ":05");
  EXPECT_TRUE(dialog.QuestionLabel()->text().endsWith(": Send Doe home?"));
  EXPECT_TRUE(dialog.grab().save(Shot("manager-base-coach.png"), "PNG"));
  engine::Finder().RunnerSent = true;
  for (int k = 0; k < 4; ++k) dialog.Tick();
  EXPECT_EQ(dialog.ClockLabel()->text(), ":01");
  EXPECT_TRUE(dialog.isVisible());
  dialog.Tick();
  EXPECT_FALSE(engine::Finder().RunnerSent);
  EXPECT_FALSE(dialog.isVisible());
  // Yes from its button.
  dialog.Fill();
  dialog.show();
  dialog.YesButton()->click();
  EXPECT_TRUE(engine::Finder().RunnerSent);
  // Left alone, the window's own clock runs out and answers No (its second made short).
  dialog.Fill();
  dialog.show();
  engine::Finder().RunnerSent = true;
  ASSERT_TRUE(dialog.Timer()->isActive());
  dialog.Timer()->setInterval(5);
  QElapsedTimer waited;
  waited.start();
  while (dialog.isVisible() && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(engine::Finder().RunnerSent);
}

TEST_F(ManagerWindowsTest, TheChallengeIsRuledAsTheHeadlessGameRulesIt) {
  PlayUntil([] { return G().BattingSide == 2; });
  auto& f = engine::Finder();
  f.ReplayReviewPlay = "FOUL-HR";
  f.ReviewingSide = 2;
  f.BatterName = "Doe";
  f.OverturnChance = 40;
  ChallengeDialog dialog;
  dialog.SetPauses(false);
  dialog.Fill();
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.CallLabel()->text(), "Doe hit a fair ball?");
  EXPECT_TRUE(dialog.grab().save(Shot("manager-challenge.png"), "PNG"));
  // While the window stands, a chance grid painted behind it leaves the
  // reviewed play's values alone.
  EXPECT_TRUE(f.ReplayChallengeWindowVisible);
  const engine::ResultCode reviewed = G().ResultCode;
  f.HitsPer1000 = -1;
  f.ChancesOnly = engine::FinderCall::ChancesOnly;
  engine::FindResult();
  f.ChancesOnly = engine::FinderCall::Play;
  EXPECT_EQ(f.HitsPer1000, -1);
  EXPECT_EQ(G().ResultCode, reviewed);
  // The ruling takes one game draw, the same one the headless review takes.
  const formulas::RandomStreamPosition kept = formulas::CurrentRandomStream();
  const int expected = formulas::RandomNumber(100) <= 40 ? 1 : 0;
  formulas::RestoreRandomStream(kept);
  dialog.Challenge();
  EXPECT_EQ(engine::SharedPlay().ReviewOverturned, expected);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(f.ReplayChallengeWindowVisible);
  dialog.Fill();
  dialog.show();
  dialog.Decline();
  EXPECT_EQ(dialog.RulingLabel()->text(), "Call Not Challenged.");
}

TEST_F(ManagerWindowsTest, TheStealPickoffAndSqueezeChoices) {
  PlayChoiceDialog steal(PlayChoiceDialog::Kind::Steal);
  steal.Fill("13");
  steal.show();
  QApplication::processEvents();
  ASSERT_EQ(steal.List()->count(), 4);
  EXPECT_TRUE(steal.grab().save(Shot("manager-steal.png"), "PNG"));
  steal.RowChosen(-1);
  EXPECT_TRUE(steal.isVisible());
  EXPECT_EQ(steal.StealBases(), "");
  steal.RowChosen(2);
  EXPECT_EQ(steal.StealBases(), "1");
  EXPECT_TRUE(steal.Delayed());
  PlayChoiceDialog pickoff(PlayChoiceDialog::Kind::Pickoff);
  pickoff.Fill("23");
  pickoff.show();
  pickoff.close();
  EXPECT_TRUE(pickoff.isVisible());
  pickoff.RowChosen(1);
  EXPECT_EQ(pickoff.PickoffBase(), 3);
  PlayChoiceDialog squeeze(PlayChoiceDialog::Kind::Squeeze);
  squeeze.Fill("3");
  EXPECT_EQ(squeeze.Squeeze(), "NONE");
  squeeze.show();
  squeeze.SafetyButton()->click();
  EXPECT_EQ(squeeze.Squeeze(), "SAFETY");
  EXPECT_FALSE(squeeze.isVisible());
  squeeze.Fill("3");
  squeeze.show();
  squeeze.SuicideButton()->click();
  EXPECT_EQ(squeeze.Squeeze(), "SUICIDE");
}

TEST_F(ManagerWindowsTest, TheEpcEditorWipesABadEntryAsItIsTyped) {
  PlayUntil([] { return true; });
  const int pitcher = G().FieldersByPosition[2][1];
  EpcDialog dialog;
  dialog.show();
  int wiped = -1;
  // Filled as its opening fills it, without the modal wait.
  QTimer::singleShot(0, [&] {
    dialog.Entry()->setText("300");
    EXPECT_EQ(dialog.Entry()->text(), "");
    EXPECT_TRUE(dialog.Save());  // the empty box reads 0
    wiped = league::DailyStatus().PermanentEPC[2][Z(pitcher)];
    dialog.Entry()->setText("121.5");
    EXPECT_TRUE(dialog.Save());
    dialog.hide();
  });
  dialog.Open(2, pitcher);
  EXPECT_EQ(wiped, 0);
  EXPECT_FALSE(season_->Dialogs().Mentions("must be from 0 to 255"));
  EXPECT_EQ(league::DailyStatus().PermanentEPC[2][Z(pitcher)], 122);
}

// A seeded game whose home manager, through the windows, changes pitchers,
// pinch-hits for his pitcher, pinch-runs and then makes a double switch
// (the new pitcher in another spot, the pinch hitter to that spot's field
// position); it plays to the end and the box shows each newcomer. A fielder
// of his hurt or sent off leaves a position open, which he fills from the
// bench as a person does before the next pitch.
TEST(ManagerGameEndToEnd, APersonsChangesThroughTheWindowsAreInTheBox) {
  EnsureApplication();
  testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(21);
  game::GameSession session;
  ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::Home), "");
  ASSERT_EQ(session.Activate(), game::Activation::ShowPreferences);
  ASSERT_TRUE(session.ConfirmPreferences());
  session.Activate();
  auto& g = G();
  QuickBullpenDialog bullpen;
  PinchHitterDialog pinchHitter;
  PinchRunnerDialog runner;
  std::vector<int> newcomers;
  bool relieved = false, pinchHit = false, ran = false, switched = false;
  int pinchHitterInSlot = 0, pinchHitterPlayer = 0;
  const auto bringIn = [&](int slot) {
    bullpen.SetSide(2);
    bullpen.show();
    const int hand = bullpen.Grid(2)->rowCount() > 0 ? 2 : 1;
    if (bullpen.Grid(hand)->rowCount() == 0) return false;
    AnswerSwitchBox(slot);
    const int before = g.FieldersByPosition[2][1];
    bullpen.CellChosen(hand, 1, 1);
    bullpen.hide();
    if (g.FieldersByPosition[2][1] == before) return false;
    newcomers.push_back(g.FieldersByPosition[2][1]);
    session.ManagerChangeMade(false);
    return true;
  };
  QuickFielderDialog fielder;
  // A position left open (a pinch runner's fielder) is filled in the quick
  // fielder: the pinch hitter or runner himself where it lists him, else a
  // bench player into the open spot or his.
  const auto fillOpenPosition = [&] {
    const auto withoutPosition = [&](int s) {
      const int p = g.SlotPositions[2][Z(s)];
      return g.BattingOrder[2][Z(s)] > 0 && (p == 0 || p == 11 || p == 12);
    };
    for (int position = 2; position <= 9; ++position) {
      if (g.FieldersByPosition[2][Z(position)] != 0) continue;
      const auto lines = game::dialogs::FielderLines(position, false);
      std::size_t pick = 0;
      while (pick < lines.size() && !lines[pick].inLineup) ++pick;
      bool own = false;
      for (int s = 1; s <= 9 && pick < lines.size(); ++s)
        own = own || (g.BattingOrder[2][Z(s)] == lines[pick].player && withoutPosition(s));
      int open = 0;
      if (!own) {
        for (int s = 1; s <= 9; ++s)
          if (g.BattingOrder[2][Z(s)] == 0) open = s;
        for (int s = 1; s <= 9 && open == 0; ++s)
          if (withoutPosition(s)) open = s;
        pick = 0;
        while (pick < lines.size() && lines[pick].inLineup) ++pick;
        if (open == 0 || pick == lines.size()) return;
      }
      fielder.SetPosition(position);
      fielder.show();
      if (!own) AnswerSwitchBox(open);
      fielder.LineChosen(static_cast<int>(pick));
      fielder.hide();
      session.ManagerChangeMade(false);
    }
  };
  for (int turn = 0; turn < 6000 && !session.Over(); ++turn) {
    if (session.CallAwaited()) {
      const bool homeFields = g.FieldingSide == 2 && session.CallingSide() == 2;
      if (homeFields) fillOpenPosition();
      const bool homeBats = g.BattingSide == 2 && session.CallingSide() == 2;
      if (!relieved && homeFields && g.Inning >= 3 &&
          engine::pitching::PitcherGameLine(2, g.FieldersByPosition[2][1]).BF >= 1)
        relieved = bringIn(game::dialogs::PitcherBattingSlot(2));
      if (relieved && !pinchHit && homeBats && g.Inning >= 5 &&
          g.SlotPositions[2][Z(g.BattingSlot[2])] == 1 && g.Strikes == 0 && g.Balls == 0) {
        const int slot = g.BattingSlot[2];
        pinchHitter.show();
        int group = 1;
        while (group < 3 && pinchHitter.Grid(group)->rowCount() == 0) ++group;
        pinchHitter.RowChosen(group, 1);
        pinchHitter.hide();
        if (g.SlotPositions[2][Z(slot)] == 11) {
          pinchHit = true;
          pinchHitterInSlot = slot;
          pinchHitterPlayer = g.BattingOrder[2][Z(slot)];
          newcomers.push_back(pinchHitterPlayer);
          session.ManagerChangeMade(true);
        }
      }
      if (!ran && homeBats && g.RunnerOnBase[1] > 0 && g.RunnerOnBase[1] != g.BattingOrder[2][Z(pinchHitterInSlot)]) {
        runner.SetBase(1);
        runner.show();
        if (runner.Grid()->rowCount() > 0) {
          runner.RowChosen(1);
          if (g.SlotPositions[2][Z(std::max(1, game::dialogs::PitcherBattingSlot(2)))] >= 0 &&
              g.RunnerOnBase[1] > 0 && engine::tactics::LineupEntry(2, g.RunnerOnBase[1]) > 0) {
            ran = true;
            newcomers.push_back(g.RunnerOnBase[1]);
            session.ManagerChangeMade(false);
          }
        }
        runner.hide();
      }
      // The pinch hitter still holds the pitcher's spot, without a position,
      // as the side takes the field: the new pitcher goes to a spot whose
      // position he can play.
      if (pinchHit && !switched && homeFields && g.BattingOrder[2][Z(pinchHitterInSlot)] == pinchHitterPlayer &&
          (g.SlotPositions[2][Z(pinchHitterInSlot)] == 0 || g.SlotPositions[2][Z(pinchHitterInSlot)] == 11)) {
        const auto& ph = league::TeamLoader().GamePlayers[2][Z(g.BattingOrder[2][Z(pinchHitterInSlot)])];
        int target = 0;
        for (int s = 1; s <= 9; ++s) {
          const int pos = g.SlotPositions[2][Z(s)];
          if (s != pinchHitterInSlot && pos >= 2 && pos <= 9 && ph.Fielding(pos, 1).Get(records::fielding_line::Games) > 0)
            target = s;
        }
        if (target > 0) {
          switched = bringIn(target);
          if (switched) {
            EXPECT_EQ(g.BattingOrder[2][Z(target)], g.FieldersByPosition[2][1]);
            EXPECT_GE(g.SlotPositions[2][Z(pinchHitterInSlot)], 2);
          }
        }
        if (!switched) pinchHit = false, pinchHitterInSlot = 0;  // try again with another pinch hitter
      }
      const game::CallRefusal refused = session.CallButton(1);
      if (refused.refused && !refused.beep) session.CallButton(1);
    } else if (!session.StepWatched()) {
      break;
    }
  }
  ASSERT_TRUE(session.Over());
  EXPECT_TRUE(relieved);
  EXPECT_TRUE(switched);
  EXPECT_TRUE(ran);
  std::string box;
  for (const auto& line : game::InGameReportLines(game::InGameReport::BoxScore)) box += line + "\n";
  for (int p : newcomers) {
    const std::string last = platform::Trim(league::TeamLoader().GamePlayers[2][Z(p)].Get(records::player::LastName));
    EXPECT_NE(box.find(last), std::string::npos) << last;
  }
  EXPECT_FALSE(session.FinishGame().empty());
}

// A seeded 1927 game in a session, the home side a person's; refused calls
// are left to the computer, so no loop waits on the person.
class PersonsHomeGame {
 public:
  PersonsHomeGame() {
    EnsureApplication();
    season_ = std::make_unique<testing::SeasonGame>("1927", "AL");
    if (!season_->Installed()) return;
    formulas::SeedRandom(21);
    platform::SeedDisplayRandom(21);
    session_ = std::make_unique<game::GameSession>();
    if (session_->SetUpExhibition(1, 2, game::Managed::Home) != "") return;
    if (session_->Activate() != game::Activation::ShowPreferences || !session_->ConfirmPreferences()) return;
    session_->Activate();
    ready_ = true;
  }
  bool Ready() const { return ready_; }
  testing::SeasonGame& Season() { return *season_; }
  game::GameSession& Session() { return *session_; }
  // Plays on until `stop` holds or the game ends.
  void PlayUntil(const std::function<bool()>& stop, int turns) {
    for (int turn = 0; turn < turns && !session_->Over() && !stop(); ++turn) {
      if (session_->CallAwaited()) {
        if (session_->CallButton(1).refused) session_->ComputerCall();
      } else if (!session_->StepWatched()) {
        break;
      }
    }
  }
  // Plays the game out and checks that each of the home side's `players` is in the box.
  void PlayOutWith(std::initializer_list<int> players) {
    PlayUntil([] { return false; }, 6000);
    ASSERT_TRUE(session_->Over());
    std::string box;
    for (const auto& line : game::InGameReportLines(game::InGameReport::BoxScore)) box += line + "\n";
    for (int p : players) {
      const std::string last = platform::Trim(league::TeamLoader().GamePlayers[2][Z(p)].Get(records::player::LastName));
      EXPECT_NE(box.find(last), std::string::npos) << last;
    }
  }

 private:
  std::unique_ptr<testing::SeasonGame> season_;
  std::unique_ptr<game::GameSession> session_;
  bool ready_ = false;
};

// A double switch made in the quick bullpen as a person makes it: the new
// pitcher bats in a fielder's spot, the pitch waits while the position he
// empties stands open, and the quick fielder fills it into the old pitcher's
// spot before the game plays on.
TEST(ManagerGameEndToEnd, ADoubleSwitchFromTheBullpenIsFilledByTheQuickFielder) {
  PersonsHomeGame game;
  ASSERT_TRUE(game.Ready());
  auto& season = game.Season();
  auto& session = game.Session();
  auto& g = G();
  const auto homeMayChange = [&] {
    return session.CallAwaited() && g.FieldingSide == 2 && session.CallingSide() == 2 && g.Inning >= 2 &&
           engine::pitching::PitcherGameLine(2, g.FieldersByPosition[2][1]).BF >= 1;
  };
  game.PlayUntil(homeMayChange, 3000);
  ASSERT_TRUE(homeMayChange());
  const int pitcherSlot = game::dialogs::PitcherBattingSlot(2);
  ASSERT_LE(pitcherSlot, 9);
  int target = 0;
  for (int s = 1; s <= 9; ++s)
    if (s != pitcherSlot && g.SlotPositions[2][Z(s)] >= 2 && g.SlotPositions[2][Z(s)] <= 9) target = s;
  ASSERT_GT(target, 0);
  const int vacated = g.SlotPositions[2][Z(target)];
  const int oldPitcher = g.FieldersByPosition[2][1];

  QuickBullpenDialog bullpen;
  bullpen.SetSide(2);
  bullpen.show();
  QApplication::processEvents();
  const int hand = bullpen.Grid(2)->rowCount() > 0 ? 2 : 1;
  ASSERT_GT(bullpen.Grid(hand)->rowCount(), 0);
  AnswerSwitchBox(target);
  bullpen.CellChosen(hand, 1, 1);
  const int pitcher = g.FieldersByPosition[2][1];
  ASSERT_NE(pitcher, oldPitcher);
  const auto& asked = season.Dialogs().questions;
  EXPECT_NE(std::find(asked.begin(), asked.end(), "Double switch and change the batting order spot for the pitcher?"),
            asked.end());
  EXPECT_FALSE(season.Dialogs().Mentions("without a batter"));
  EXPECT_FALSE(bullpen.isVisible());
  EXPECT_EQ(g.BattingOrder[2][Z(target)], pitcher);
  EXPECT_EQ(g.BattingOrder[2][Z(pitcherSlot)], 0);
  EXPECT_EQ(g.FieldersByPosition[2][Z(vacated)], 0);
  session.ManagerChangeMade(false);

  // The open position holds the pitch, whoever calls it.
  const game::CallRefusal held = session.CallButton(1);
  EXPECT_TRUE(held.refused);
  EXPECT_EQ(held.text.rfind("Missing a ", 0), 0u) << held.text;
  EXPECT_EQ(g.FieldersByPosition[2][Z(vacated)], 0);

  QuickFielderDialog fielder;
  fielder.SetPosition(vacated);
  fielder.show();
  QApplication::processEvents();
  EXPECT_EQ(fielder.FielderLabel()->text(), "Missing Fielder!");
  const auto lines = game::dialogs::FielderLines(vacated, false);
  std::size_t pick = 0;
  while (pick < lines.size() && lines[pick].inLineup) ++pick;
  ASSERT_LT(pick, lines.size());
  EXPECT_TRUE(fielder.grab().save(Shot("manager-double-switch-fill.png"), "PNG"));
  // Cancel leaves the position open and the pitch held.
  QPushButton* cancel = nullptr;
  for (auto* button : fielder.findChildren<QPushButton*>())
    if (button->text().remove('&') == "Cancel") cancel = button;
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  EXPECT_FALSE(fielder.isVisible());
  EXPECT_EQ(g.FieldersByPosition[2][Z(vacated)], 0);
  EXPECT_TRUE(session.CallButton(1).refused);
  fielder.show();
  QApplication::processEvents();
  AnswerSwitchBox(pitcherSlot);
  fielder.LineChosen(static_cast<int>(pick));
  fielder.hide();
  session.ManagerChangeMade(false);
  EXPECT_EQ(g.FieldersByPosition[2][Z(vacated)], lines[pick].player);
  EXPECT_EQ(g.BattingOrder[2][Z(pitcherSlot)], lines[pick].player);
  EXPECT_EQ(g.BattingOrder[2][Z(target)], pitcher);
  EXPECT_EQ(g.SlotPositions[2][Z(target)], 1);
  EXPECT_EQ(game::dialogs::PitcherBattingSlot(2), target);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_GT(g.BattingOrder[2][Z(k)], 0) << k;
    EXPECT_GT(g.FieldersByPosition[2][Z(k)], 0) << k;
  }

  game.PlayOutWith({pitcher, lines[pick].player});
}

// The quick fielder's bench player put into another fielder's spot, as a
// person agrees to "another defensive replacement": the replaced fielder's
// spot and the other fielder's position stand open, the pitch waits, and a
// second quick fielder fills them before the game plays on.
TEST(ManagerGameEndToEnd, AnotherDefensiveReplacementIsFilledByASecondQuickFielder) {
  PersonsHomeGame game;
  ASSERT_TRUE(game.Ready());
  auto& season = game.Season();
  auto& session = game.Session();
  auto& g = G();
  game.PlayUntil([&] { return session.CallAwaited() && g.FieldingSide == 2 && session.CallingSide() == 2 && g.Inning >= 2; },
                 3000);
  ASSERT_FALSE(session.Over());
  // The replaced fielder's spot j (position pos), the spot k of a fielder at
  // another position p that the newcomer takes.
  int j = 0, k = 0;
  for (int s = 1; s <= 9; ++s) {
    const int sp = g.SlotPositions[2][Z(s)];
    if (sp < 2 || sp > 9) continue;
    if (j == 0) j = s;
    else if (k == 0) k = s;
  }
  ASSERT_GT(k, 0);
  const int pos = g.SlotPositions[2][Z(j)], p = g.SlotPositions[2][Z(k)];
  // The quick fielder for `position` as a person uses it: the first bench
  // player listed, put into `slot` in the switch box; his number (0 for none).
  // An open position's window is pictured in `shot`.
  const auto enter = [&](int position, int slot, const char* shot) {
    const auto lines = game::dialogs::FielderLines(position, false);
    const auto line = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return !l.inLineup; });
    if (line == lines.end()) return 0;
    QuickFielderDialog fielder;
    fielder.SetPosition(position);
    fielder.show();
    QApplication::processEvents();
    if (shot != nullptr) {
      EXPECT_EQ(fielder.FielderLabel()->text(), "Missing Fielder!");
      EXPECT_TRUE(fielder.grab().save(Shot(shot), "PNG"));
    }
    AnswerSwitchBox(slot);
    fielder.LineChosen(static_cast<int>(line - lines.begin()));
    fielder.hide();
    session.ManagerChangeMade(false);
    return line->player;
  };

  const int first = enter(pos, k, nullptr);
  ASSERT_GT(first, 0);
  const auto& asked = season.Dialogs().questions;
  EXPECT_NE(std::find(asked.begin(), asked.end(), "This substitution will require another defensive replacement. Continue?"),
            asked.end());
  EXPECT_FALSE(season.Dialogs().Mentions("No one would play"));
  EXPECT_FALSE(season.Dialogs().Mentions("without a batter"));
  EXPECT_EQ(g.FieldersByPosition[2][Z(pos)], first);
  EXPECT_EQ(g.BattingOrder[2][Z(k)], first);
  EXPECT_EQ(g.SlotPositions[2][Z(k)], pos);
  EXPECT_EQ(g.BattingOrder[2][Z(j)], 0);
  EXPECT_EQ(g.FieldersByPosition[2][Z(p)], 0);

  // The open position holds the pitch.
  const game::CallRefusal held = session.CallButton(1);
  EXPECT_TRUE(held.refused);
  EXPECT_EQ(held.text.rfind("Missing a ", 0), 0u) << held.text;

  const int second = enter(p, j, "manager-another-replacement-fill.png");
  ASSERT_GT(second, 0);
  EXPECT_EQ(g.FieldersByPosition[2][Z(p)], second);
  EXPECT_EQ(g.BattingOrder[2][Z(j)], second);
  EXPECT_EQ(g.SlotPositions[2][Z(j)], p);
  for (int s = 1; s <= 9; ++s) {
    EXPECT_GT(g.BattingOrder[2][Z(s)], 0) << s;
    EXPECT_GT(g.FieldersByPosition[2][Z(s)], 0) << s;
  }

  game.PlayOutWith({first, second});
}

// A person's pinch hitter bats for a fielder on the game screen: when his
// side takes the field the position stands open, nothing fills it for him,
// and his call of the pitch says so and opens the position's quick fielder,
// where he (after a cancel that leaves it open) brings in a bench player.
template <class Window>
Window* Shown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* found = dynamic_cast<Window*>(w); found && found->isVisible()) return found;
  return nullptr;
}

// Clicks the screen's call button until `until` holds (a play shown plays out first).
bool CallUntil(GameScreenWindow& screen, const std::function<bool()>& until, int turns = 4000) {
  for (int turn = 0; turn < turns && !screen.Session().Over(); ++turn) {
    QApplication::processEvents();
    if (screen.PlayShowing() || !screen.Session().CallAwaited()) continue;
    if (until()) return true;
    screen.CallButton(1)->click();
  }
  return false;
}

TEST(OpenPositionWindow, APinchHittersPositionIsAskedForInTheQuickFielder) {
  EnsureApplication();
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  SetPlayWaitScale(0);
  formulas::SeedRandom(21);
  platform::SeedDisplayRandom(21);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::Home), "");
  screen.SetAskPreferences(false);
  screen.SetShowGameOverWindow(false);
  screen.show();
  screen.Activate();
  auto& g = G();

  // The home side at bat with a fielder up, no count yet: a pinch hitter
  // from the bench list sent up for him.
  ASSERT_TRUE(CallUntil(screen, [&] {
    const int p = g.SlotPositions[2][Z(g.BattingSlot[2])];
    return g.Inning >= 2 && g.BattingSide == 2 && session.OffenceCalls() && p >= 2 && p <= 9 && g.Balls == 0 &&
           g.Strikes == 0;
  }));
  const int slot = g.BattingSlot[2];
  const int position = g.SlotPositions[2][Z(slot)];
  const int replaced = g.BattingOrder[2][Z(slot)];
  screen.ShowPanel(2, game::PanelList::Bench);
  for (int row = 0; row < screen.PanelList(2)->count() && g.BattingOrder[2][Z(slot)] == replaced; ++row)
    screen.PanelRowChosen(2, row);
  const int pinchHitter = g.BattingOrder[2][Z(slot)];
  ASSERT_NE(pinchHitter, replaced);
  ASSERT_EQ(g.SlotPositions[2][Z(slot)], 11);

  // The home side takes the field: the position he left stands open, and he
  // keeps his spot, now without a position (the quick fielder lists him so).
  ASSERT_TRUE(CallUntil(screen, [&] { return g.FieldingSide == 2 && !session.OffenceCalls(); }));
  EXPECT_EQ(g.FieldersByPosition[2][Z(position)], 0);
  EXPECT_EQ(g.BattingOrder[2][Z(slot)], pinchHitter);
  EXPECT_EQ(g.SlotPositions[2][Z(slot)], 0);
  const auto lines = game::dialogs::FielderLines(position, false);
  const auto bench = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return !l.inLineup; });
  ASSERT_NE(bench, lines.end());
  const int newcomer = bench->player;

  // From here a person answers: the program's own message boxes, the quick
  // fielder and its switch box, each answered once it is up.
  QtDialogs windows(&screen);
  auto answered = std::make_unique<platform::ScopedBinding<platform::Dialogs>>(platform::DialogsBinding(), windows);
  std::vector<std::string> said;
  std::vector<std::string> fielderLabels;
  bool cancel = true, chosen = false;
  QTimer person;
  QObject::connect(&person, &QTimer::timeout, [&] {
    if (auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      said.push_back(box->text().toStdString());
      box->button(box->buttons().size() > 1 ? QMessageBox::Yes : QMessageBox::Ok)->click();
      return;
    }
    if (auto* box = Shown<DoubleSwitchDialog>()) {
      box->SlotButton(slot)->click();
      return;
    }
    auto* fielder = Shown<QuickFielderDialog>();
    if (fielder == nullptr || chosen) return;
    fielderLabels.push_back(fielder->FielderLabel()->text().toStdString());
    if (cancel) {
      cancel = false;
      for (auto* button : fielder->findChildren<QPushButton*>())
        if (button->text().remove('&') == "Cancel") button->click();
      return;
    }
    chosen = true;
    fielder->grab().save(Shot("manager-open-position-fielder.png"), "PNG");
    // The click's questions are answered by this timer's later ticks, so the
    // click runs outside it.
    QListWidget* list = fielder->List();
    const int row = static_cast<int>(bench - lines.begin());
    QTimer::singleShot(0, list, [list, row] { emit list->itemClicked(list->item(row)); });
  });
  person.start(10);

  // The first call: the message, then the quick fielder, cancelled: still open.
  screen.CallButton(1)->click();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.front().rfind("Missing a ", 0), 0u) << said.front();
  ASSERT_EQ(fielderLabels.size(), 1u);
  EXPECT_EQ(fielderLabels.front(), "Missing Fielder!");
  EXPECT_EQ(g.FieldersByPosition[2][Z(position)], 0);
  EXPECT_TRUE(session.CallAwaited());

  // The second: the bench player chosen into the pinch hitter's spot.
  said.clear();
  screen.CallButton(1)->click();
  person.stop();
  answered.reset();
  EXPECT_TRUE(chosen);
  ASSERT_GE(said.size(), 2u);
  EXPECT_EQ(said.front().rfind("Missing a ", 0), 0u);
  EXPECT_EQ(said[1].rfind("Enter ", 0), 0u) << said[1];
  EXPECT_EQ(g.FieldersByPosition[2][Z(position)], newcomer);
  EXPECT_EQ(g.BattingOrder[2][Z(slot)], newcomer);
  EXPECT_EQ(g.SlotPositions[2][Z(slot)], position);
  bool told = false;
  for (const auto& line : session.PlayByPlay()) told = told || line.find(" is now playing ") != std::string::npos;
  EXPECT_TRUE(told);

  // The call now goes through.
  const int pitches = session.PitchesPlayed();
  ASSERT_TRUE(CallUntil(screen, [&] { return session.PitchesPlayed() > pitches; }, 200));
}

// A picture of `colour` written where the window looks for `name`.
void WritePicture(const std::string& folder, const std::string& name, QColor colour) {
  const auto dir = platform::HostPath(folder);
  std::filesystem::create_directories(dir);
  QImage image(80, 100, QImage::Format_RGB32);
  image.fill(colour);
  QPainter paint(&image);
  paint.setPen(Qt::white);
  paint.drawEllipse(10, 10, 60, 60);
  paint.end();
  ASSERT_TRUE(image.save(QString::fromStdString((dir / name).string()), "PNG"));
}

TEST_F(ManagerWindowsTest, TheBaseCoachShowsTheDoublePlayChanceTheLightAndTheClubsPictures) {
  PlayUntil([] { return G().BattingSide == 2; });
  auto& coach = engine::BaseCoach();
  coach.BaseCoachQuestion = "Throw home?";
  coach.BaseCoachSide = 1;
  const int club = league::Game().SideTeamNumber[1];
  auto& L = league::League();
  L.teams.ManagerTable[Z(club)].Set(records::manager::CoachPicture, std::string("skipper.bmp"));
  L.teams.TeamTable[Z(club)].Set(records::team::LogoName, std::string("clublogo.bmp"));
  // BMP by name, PNG inside: the loader reads what the file holds.
  ASSERT_FALSE(L.folders.PlayerPhotoFolder.empty());
  ASSERT_FALSE(L.folders.TeamLogosFolder.empty());
  WritePicture(L.folders.PlayerPhotoFolder, "skipper.bmp", QColor(120, 40, 40));
  WritePicture(L.folders.TeamLogosFolder, "clublogo.bmp", QColor(20, 60, 140));
  const struct {
    const char* what;
    int chance, outs, localSide;
    bool dpShown;
    const char* dpText;
    bool lightShown;
  } cases[] = {
      {"no chance worked out", -99, 0, 0, false, "", false},
      {"one out", 46, 1, 0, true, "DP% 46", false},
      {"two out", 46, 2, 0, false, "DP% 46", false},
      {"head to head, this computer asks", 30, 0, 1, true, "DP% 30", true},
  };
  BaseCoachDialog dialog;
  dialog.show();
  for (const auto& c : cases) {
    engine::GrounderPlay().DoublePlayChance = c.chance;
    G().Outs = c.outs;
    G().LocalSide = c.localSide;
    dialog.Fill();
    QApplication::processEvents();
    EXPECT_EQ(dialog.DoublePlayLabel()->isVisible(), c.dpShown) << c.what;
    EXPECT_EQ(dialog.DoublePlayLabel()->text().toStdString(), c.dpText) << c.what;
    EXPECT_EQ(dialog.IndicatorLight()->isVisible(), c.lightShown) << c.what;
  }
  EXPECT_EQ(dialog.DoublePlayLabel()->toolTip().toStdString(), " Double Play Chance If Not Throwing Home. ");
  EXPECT_TRUE(dialog.CoachImage()->isVisible());
  EXPECT_TRUE(dialog.TeamImage()->isVisible());
  EXPECT_TRUE(dialog.grab().save(Shot("manager-base-coach-pictures.png"), "PNG"));
  // A name the test refuses hides the picture.
  L.teams.ManagerTable[Z(club)].Set(records::manager::CoachPicture, std::string("a.bmp"));
  dialog.Fill();
  EXPECT_FALSE(dialog.CoachImage()->isVisible());
  G().LocalSide = 0;
  dialog.Tick();
}

struct CountingPeer : rosters::LineupPeer {
  int sent = 0;
  void SendLineup() override { ++sent; }
};

// "Sit All" sends nothing itself; the Ok that closes the window sends the
// lineup, its warm-ups with it, to the other computer of a head-to-head game.
TEST_F(ManagerWindowsTest, TheOkAfterSitAllSendsTheLineupInAHeadToHeadGame) {
  PlayUntil([&] { return HomeFieldsAfterABatter(); });
  league::League().rules.LeagueRules.Set(records::league_rules::BullpenWarmUp, std::uint8_t{1});
  CountingPeer peer;
  std::optional<platform::ScopedBinding<rosters::LineupPeer>> bound{std::in_place, rosters::LineupPeerBinding(), peer};
  QuickBullpenDialog dialog;
  dialog.SetSide(2);
  dialog.show();
  QApplication::processEvents();
  EXPECT_FALSE(dialog.PitcherImage()->pixmap().isNull()) << "a photo or the drawn figure";
  season_->Dialogs().useDefault = false;
  season_->Dialogs().answer = true;
  ASSERT_TRUE(dialog.SitAllButton()->isEnabled()) << "the warm-up rule is on";
  dialog.SitAllButton()->click();
  EXPECT_EQ(peer.sent, 0) << "no other computer";
  G().LocalSide = 2;
  dialog.SitAllButton()->click();
  EXPECT_EQ(peer.sent, 0) << "the Ok carries it";
  QPushButton* ok = nullptr;
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (b->text() == "&Ok") ok = b;
  ASSERT_NE(ok, nullptr);
  ok->click();
  EXPECT_EQ(peer.sent, 1);
  EXPECT_FALSE(dialog.isVisible());
  G().LocalSide = 0;
  bound.reset();
}

// Closes the player card (or any modal window) once it is up.
void CloseModalSoon(bool* seen) {
  QTimer::singleShot(0, [seen] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      *seen = true;
      modal->close();
    }
  });
}

TEST_F(ManagerWindowsTest, TheBullpensLineupsShowTheirCitiesAndTheBatterUpWithHisLines) {
  PlayUntil([&] { return HomeFieldsAfterABatter(); });
  QuickBullpenDialog dialog;
  dialog.SetSide(2);
  dialog.show();
  QApplication::processEvents();
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(dialog.findChild<QLabel*>(side == 1 ? "LineupLabel1" : "LineupLabel2")->text().toStdString(), " " + game::dialogs::CityOf(side));
    EXPECT_TRUE(dialog.findChild<QLabel*>(side == 1 ? "LineupLabel1" : "LineupLabel2")->styleSheet().contains("background-color")) << "the club's colours";
  }
  // The home side fields: the visitors' batter at the plate is in the panel.
  const int batter = G().BattingOrder[1][Z(G().BattingSlot[1])];
  EXPECT_EQ(dialog.BatterFrame()->title().toStdString(),
            game::dialogs::FirstLast(1, batter) + " - " + game::dialogs::CityOf(1));
  ASSERT_EQ(dialog.BatterGrid()->rowCount(), 3);
  EXPECT_EQ(dialog.BatterGrid()->horizontalHeaderItem(4)->text(), "  OPS");
  EXPECT_EQ(dialog.BatterGrid()->item(0, 0)->text(), "vs Lefty");
  EXPECT_EQ(dialog.BatterGrid()->item(2, 0)->text(), "Total");
  EXPECT_TRUE(dialog.BatterGrid()->item(2, 4)->text().endsWith(" "));
  EXPECT_FALSE(dialog.BatterImage()->pixmap().isNull());
  EXPECT_FALSE(dialog.findChild<QPushButton*>("ViewPlayerCommand")->isVisible());
  // A click on the home side's fifth batter shows him.
  dialog.LineupClicked(2, 4);
  EXPECT_TRUE(dialog.BatterFrame()->title().startsWith(QString::fromStdString(game::dialogs::FirstLast(2, G().BattingOrder[2][5]))));
  // A press on a pitcher's row names him on the view button; the card opens.
  const int hand = dialog.Grid(2)->rowCount() > 0 ? 2 : 1;
  ASSERT_GT(dialog.Grid(hand)->rowCount(), 0);
  dialog.RowPressed(hand, 1);
  EXPECT_TRUE(dialog.findChild<QPushButton*>("ViewPlayerCommand")->isVisible());
  EXPECT_TRUE(dialog.findChild<QPushButton*>("ViewPlayerCommand")->text().startsWith("View "));
  EXPECT_GT(dialog.findChild<QPushButton*>("ViewPlayerCommand")->text().size(), 6);
  EXPECT_TRUE(dialog.grab().save(Shot("manager-bullpen-batter.png"), "PNG"));
  rosters::KeepRosterTab(6);
  bool cardShown = false;
  CloseModalSoon(&cardShown);
  dialog.findChild<QPushButton*>("ViewPlayerCommand")->click();
  EXPECT_TRUE(cardShown) << "the pitcher's card";
  EXPECT_EQ(rosters::RosterStartTab(), 1) << "the roster window's tab set to the pitchers";
  EXPECT_FALSE(dialog.findChild<QPushButton*>("ViewPlayerCommand")->isVisible()) << "the window filled again";
  // The heading row names nobody.
  dialog.RowPressed(hand, 0);
  EXPECT_EQ(dialog.findChild<QPushButton*>("ViewPlayerCommand")->text(), "View  ");
  dialog.findChild<QPushButton*>("ViewPlayerCommand")->click();
  EXPECT_TRUE(season_->Dialogs().Mentions("You must highlight a player to view!"));
  // A double-click on a batter opens his card.
  cardShown = false;
  CloseModalSoon(&cardShown);
  dialog.LineupDoubleClicked(1, 0);
  EXPECT_TRUE(cardShown);
}

TEST_F(ManagerWindowsTest, ThePinchHittersPanelsAreFramedAndABenchPlayerCanBeViewed) {
  PlayUntil([] { return G().BattingSide == 2 && G().Balls == 0 && G().Strikes == 0; });
  PinchHitterDialog dialog;
  dialog.show();
  QApplication::processEvents();
  const auto& g = G();
  const int pitcher = g.FieldersByPosition[1][1];
  const std::string throws(league::TeamLoader().GamePlayers[1][Z(pitcher)].Get(records::player::Throws));
  EXPECT_TRUE(dialog.PitcherFrame()->title().endsWith(QString::fromStdString(" (" + throws + ")")));
  EXPECT_TRUE(dialog.BatterFrame()->title().startsWith(QString::fromStdString(game::dialogs::FirstLast(2, g.CurrentBatter).substr(0, 3))));
  EXPECT_FALSE(dialog.findChild<QPushButton*>("ViewPlayerCommand")->isVisible());
  int group = 0;
  for (int k = 1; k <= 3 && group == 0; ++k)
    if (dialog.Grid(k)->rowCount() > 0) group = k;
  ASSERT_GT(group, 0);
  dialog.RowPressed(group, 1);
  EXPECT_TRUE(dialog.findChild<QPushButton*>("ViewPlayerCommand")->isVisible());
  EXPECT_TRUE(dialog.grab().save(Shot("manager-pinch-hitter-view.png"), "PNG"));
  rosters::KeepRosterTab(6);
  bool cardShown = false;
  CloseModalSoon(&cardShown);
  dialog.findChild<QPushButton*>("ViewPlayerCommand")->click();
  EXPECT_TRUE(cardShown);
  EXPECT_EQ(rosters::RosterStartTab(), 0) << "the roster window's tab set to the batters";
  dialog.RowPressed(group, 0);
  dialog.findChild<QPushButton*>("ViewPlayerCommand")->click();
  EXPECT_TRUE(season_->Dialogs().Mentions("You must highlight a player to view!"));
  // "Include Pitchers" adds the club's pitchers to the bench, and is kept.
  const auto rows = [&] { return dialog.Grid(1)->rowCount() + dialog.Grid(2)->rowCount() + dialog.Grid(3)->rowCount(); };
  dialog.IncludeCheck()->setChecked(false);
  const int without = rows();
  dialog.IncludeCheck()->click();
  EXPECT_TRUE(dialog.IncludeCheck()->isChecked());
  EXPECT_GT(rows(), without);
  EXPECT_EQ(game::ScreenSetup().Get(records::game_setup::QuickPinchHitterSetting), 1);
  dialog.IncludeCheck()->click();
  EXPECT_EQ(rows(), without);
  EXPECT_EQ(game::ScreenSetup().Get(records::game_setup::QuickPinchHitterSetting), 0);
}

TEST_F(ManagerWindowsTest, TheBaseCoachNamesTheManagerAndOpensWhereItWasClosed) {
  PlayUntil([] { return G().BattingSide == 2; });
  auto& coach = engine::BaseCoach();
  coach.BaseCoachQuestion = "Send Doe home?";
  coach.BaseCoachSide = 2;
  auto& L = league::League();
  const int club = league::Game().SideTeamNumber[2];
  L.teams.TeamTable[Z(club)].Set(records::team::ManagerName, std::string("Ada Skipper"));
  QWidget screen;
  screen.resize(1200, 800);
  BaseCoachDialog dialog(&screen);
  namespace gs = records::game_setup;
  const struct {
    const char* what;
    int left, top;
    QPoint at;
  } cases[] = {
      {"where it was closed", 3000, 1500, QPoint(200, 100)},
      {"a negative place", -15, 1500, QPoint(0, 0)},
      {"off the screen's right edge", 1200 * 15 - 200, 1500, QPoint(0, 0)},
      {"off its bottom", 3000, 800 * 15, QPoint(0, 0)},
  };
  for (const auto& c : cases) {
    L.setup.GameSetup.Set(gs::BaseCoachLeft, static_cast<std::int16_t>(c.left));
    L.setup.GameSetup.Set(gs::BaseCoachTop, static_cast<std::int16_t>(c.top));
    dialog.Fill();
    EXPECT_EQ(dialog.pos(), c.at) << c.what;
  }
  EXPECT_EQ(dialog.ManagerLabel()->text(), " Ada Skipper ");
  EXPECT_TRUE(dialog.ManagerLabel()->styleSheet().contains("background-color"));
  dialog.Fill();
  dialog.show();
  dialog.move(300, 150);
  QApplication::processEvents();
  EXPECT_TRUE(dialog.grab().save(Shot("manager-base-coach-manager.png"), "PNG"));
  dialog.NoButton()->click();
  EXPECT_EQ(L.setup.GameSetup.Get(gs::BaseCoachLeft), dialog.x() * 15) << "kept in the setup at the answer";
  EXPECT_EQ(L.setup.GameSetup.Get(gs::BaseCoachTop), dialog.y() * 15);
  // The host's question answered on this computer only travels back.
  const auto kept = L.setup.GameSetup.Get(gs::BaseCoachLeft);
  bool sent = false;
  dialog.Fill();
  dialog.AnswerOnLink([&](bool yes) { sent = yes; });
  dialog.show();
  dialog.move(450, 300);
  QApplication::processEvents();
  dialog.YesButton()->click();
  EXPECT_TRUE(sent);
  EXPECT_EQ(L.setup.GameSetup.Get(gs::BaseCoachLeft), kept) << "the host keeps its own place";
}

TEST_F(ManagerWindowsTest, TheComputersChallengeIsTakenByTheWindowItself) {
  PlayUntil([] { return G().BattingSide == 2; });
  G().ManagerKind[1] = league::ManagerKind::Computer;
  auto& f = engine::Finder();
  f.ReplayReviewPlay = "BANGBANG-OUT";
  f.ReviewingSide = 1;
  f.BatterName = "Doe";
  f.OverturnChance = 60;
  engine::SharedPlay().ComputerChallenge = 1;
  ChallengeDialog dialog;
  dialog.SetPauses(false);
  dialog.Fill();
  dialog.show();
  QApplication::processEvents();
  const std::string city = game::dialogs::CityOf(1);
  EXPECT_EQ(dialog.BigLabel()->text().toStdString(), city + " requested a review");
  EXPECT_EQ(dialog.findChild<QLabel*>("TeamChallengeTheRulingOnTheFieldLabel")->text().toStdString(), city + " is challenging the ruling on the field.");
  EXPECT_FALSE(dialog.ChallengeButton()->isEnabled());
  EXPECT_FALSE(dialog.CancelButton()->isEnabled());
  EXPECT_FALSE(dialog.findChild<QLabel*>("ChallengeShape")->property("green").toBool()) << "the computer decides";
  EXPECT_TRUE(dialog.AcceptsItself());
  EXPECT_TRUE(dialog.grab().save(Shot("manager-challenge-computer.png"), "PNG"));
  const formulas::RandomStreamPosition kept = formulas::CurrentRandomStream();
  const int expected = formulas::RandomNumber(100) <= 60 ? 1 : 0;
  formulas::RestoreRandomStream(kept);
  dialog.AcceptByItself();
  EXPECT_TRUE(dialog.Challenged());
  EXPECT_EQ(engine::SharedPlay().ReviewOverturned, expected);
  EXPECT_FALSE(dialog.isVisible());
  // A person's call: the green light, both buttons, nothing taken by itself.
  G().ManagerKind[1] = league::ManagerKind::Human;
  engine::SharedPlay().ComputerChallenge = 0;
  dialog.Fill();
  EXPECT_TRUE(dialog.findChild<QLabel*>("ChallengeShape")->property("green").toBool());
  EXPECT_TRUE(dialog.ChallengeButton()->isEnabled());
  EXPECT_TRUE(dialog.CancelButton()->isEnabled());
  EXPECT_FALSE(dialog.AcceptsItself());
  // The umpires' review of a person's call: no cancelling it.
  engine::SharedPlay().CrewChiefReview = 1;
  dialog.Fill();
  EXPECT_EQ(dialog.findChild<QLabel*>("TeamChallengeTheRulingOnTheFieldLabel")->text(), "Crew Chief Review..");
  EXPECT_FALSE(dialog.CancelButton()->isEnabled());
  // Nor does Esc put it aside, as the close box does not.
  dialog.show();
  QApplication::processEvents();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &escape);
  QApplication::processEvents();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.Challenged());
  dialog.Challenge();
  EXPECT_TRUE(dialog.Challenged());
  EXPECT_FALSE(dialog.isVisible());
  engine::SharedPlay().CrewChiefReview = 0;
}

}  // namespace
}  // namespace halvar::ui
