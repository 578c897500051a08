// A person's game of Boston at Washington (1927) left part way by the
// headless stand-in and taken up again on the game screen, offscreen, at
// full screen with both lineup boxes: every row, the batter's bold one too,
// is drawn in the size the box's width gives, never shrunk to fit; the rows
// run half as wide again as the box, which cuts them, so nothing scrolls.
#include <gtest/gtest.h>

#include "ui/offscreen_app.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <string>

#include "devtools/game_commands.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "season/saves/resume_game.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/game_screen_window.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;

TEST(ResumedLineups, TheBattersBoldRowKeepsToTheBoxsSize) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::DiamondDisplay, std::uint8_t{1});
  setup.Set(gs::FullScreenLineupDisplay, std::uint8_t{2});
  // The font preference scales only the three-quarter screen.
  setup.Set(gs::LineupFontSize, static_cast<decltype(gs::LineupFontSize)::Value>(14));
  ASSERT_EQ(devtools::PlayGameCommand({"play-game", "1", "8", "--seed", "7", "--manage", "home", "--stop-after", "30"}), 0);
  const std::string name = engine::TheGame().SavedGameFile;
  ASSERT_FALSE(name.empty());
  ASSERT_TRUE(season::ResumeGame(name).ok);
  GameScreenWindow screen;
  screen.Session().TakeResumedGame();
  screen.SetAskPreferences(false);
  screen.SetShowGameOverWindow(false);
  screen.resize(1280, 800);
  // Shown as Play > Resume Game shows it: its activation takes the game up.
  screen.show();
  QApplication::processEvents();
  ASSERT_TRUE(screen.Session().CallAwaited());
  int bold = 0;
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    QListWidget* list = screen.PanelList(side);
    if (!list->isVisible()) continue;
    ASSERT_GT(list->count(), 9);
    const QWidget* box = list->parentWidget();
    EXPECT_NEAR(list->font().pointSizeF(), std::max(4.0, box->width() * 15.0 / 13 / 35 - 1), 0.05);
    EXPECT_NEAR(list->width(), box->width() * 1.5, 1.0);
    for (int row = 0; row < list->count(); ++row) {
      const QListWidgetItem* item = list->item(row);
      if (!item->font().bold()) continue;
      ++bold;
      EXPECT_DOUBLE_EQ(item->font().pointSizeF(), list->font().pointSizeF()) << item->text().toStdString();
    }
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  }
  EXPECT_GE(bold, 1) << "the side's batter in the lineup is bold";
  EXPECT_TRUE(screen.grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/resumed-lineups.png"), "PNG"));
}

}  // namespace
}  // namespace halvar::ui
