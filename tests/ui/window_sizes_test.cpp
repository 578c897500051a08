// The windows a user reads the league's figures in open within the smallest
// screen the program is laid out for, and can be made no smaller than fits
// it (the report window 0.93 of its screen's height): the main window, the
// scheduled games, the box and report window, the
// leader boards, the team and league reports, the encyclopedia, the draft,
// the player card and the playoffs (whose buttons stand under its seeds and
// bracket), on a bundled season a few days into its schedule.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QScreen>

#include <functional>
#include <memory>
#include <algorithm>
#include <string>

#include "engine/pitch/game_setup.h"
#include "league/files/playoffs.h"
#include "reports/leaders/leader_boards.h"
#include "season/autoplay/day_grid.h"
#include "support/seeded_season_run.h"
#include "ui/card/card_window.h"
#include "ui/draft/draft_windows.h"
#include "ui/encyclopedia/encyclopedia_window.h"
#include "ui/leaders/leader_board_window.h"
#include "ui/leaders/league_reports_window.h"
#include "ui/leaders/team_reports_window.h"
#include "ui/main/main_window.h"
#include "ui/platform/screen_fit.h"
#include "ui/report/report_window.h"
#include "ui/schedule/playoff_window.h"
#include "ui/schedule/schedule_window.h"

namespace halvar::ui {
namespace {

class WindowSizes : public testing::SeededSeasonRun<3> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
};

TEST_F(WindowSizes, EveryFiguresWindowFitsTheSmallestScreen) {
  if (IsSkipped() || HasFatalFailure()) return;
  auto table = [] { return *reports::leaders::LoadLeaderTable(); };
  auto main = std::make_unique<MainWindow>();
  struct Case {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    // The report window takes its share of the screen it opens on instead.
    bool screenShare = false;
  };
  const Case cases[] = {
      {"main window", [] { return std::make_unique<MainWindow>(); }},
      {"scheduled games", [&] {
         season::LoadScheduledGames();
         return std::make_unique<ScheduleWindow>(main.get());
       }},
      {"report window", [&] { return std::make_unique<ReportWindow>(main.get()); }, true},
      {"leader boards", [&] { return std::make_unique<leaders::LeaderBoardWindow>(main.get(), table()); }},
      {"team reports", [&] { return std::make_unique<leaders::TeamReportsWindow>(main.get(), table()); }},
      {"league reports", [&] { return std::make_unique<leaders::LeagueReportsWindow>(main.get(), table()); }},
      {"encyclopedia", [&] { return std::make_unique<encyclopedia::EncyclopediaWindow>(main.get()); }},
      {"draft", [&] { return std::make_unique<draft::DraftWindow>(main.get()); }},
      {"player card", [&] {
         EXPECT_TRUE(engine::LoadGameClub(1, 5));
         auto card = std::make_unique<card::PlayerCardWindow>(main.get(), 1, 5, std::vector<int>{}, true);
         card->ShowPlayer(1);
         return card;
       }},
      {"playoffs", [&] {
         league::LoadPlayoffs();
         return std::make_unique<PlayoffWindow>(main.get());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<QWidget> window = c.make();
    window->show();
    QApplication::processEvents();
    if (c.screenShare) {
      const QSize screen = window->screen()->geometry().size();
      EXPECT_EQ(window->size(), ReportWindowSize(screen));
      EXPECT_LE(window->height(), screen.height());
    } else if (std::string(c.name) == "scheduled games") {
      // It opens as tall as its left panel needs, where a taller screen has the room.
      const QSize screen = window->screen()->availableGeometry().size();
      EXPECT_LE(window->width(), kWindowRoom.width());
      EXPECT_LE(window->height(),
                std::max(kWindowRoom.height(), screen.height() - (kSmallestScreen.height() - kWindowRoom.height())));
    } else {
      EXPECT_LE(window->width(), kWindowRoom.width());
      EXPECT_LE(window->height(), kWindowRoom.height());
    }
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    EXPECT_LE(least.width(), kWindowRoom.width());
    EXPECT_LE(least.height(), kWindowRoom.height());
    window->grab().save(QString(HALVAR_TEST_OUTPUT "/fitted-%1.png").arg(QString(c.name).replace(' ', '-')));
  }
}

// A window opened at its design size keeps it whole on a screen that holds
// it, and is kept within a smaller one (its frame and title bar allowed for).
TEST(DesignSize, IsKeptWholeWhereTheScreenHoldsIt) {
  const struct {
    QSize screen, opened;
  } cases[] = {
      {{1600, 1000}, {1280, 780}},
      {{1366, 768}, {1280, 690}},
      {{1024, 768}, {1004, 690}},
      {{1300, 858}, {1280, 780}},
  };
  for (const auto& c : cases) EXPECT_EQ(DesignSizeWithin(c.screen, {1280, 780}), c.opened) << c.screen.width();
}

}  // namespace
}  // namespace halvar::ui
