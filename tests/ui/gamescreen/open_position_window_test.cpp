// A person's pinch hitter bats for a fielder on the game screen: when his
// side takes the field the position stands open, nothing fills it for him,
// and his call of the pitch says so and opens the position's quick fielder,
// where he (after a cancel that leaves it open) brings in a bench player.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "game/dialogs/bench.h"
#include "game/game_session.h"
#include "platform/binding.h"
#include "platform/display_random.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/manager_dialogs.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
engine::GameState& G() { return engine::TheGame(); }

void EnsureApplication() {
  if (qApp) return;
  static int argc = 1;
  static char name[] = "test_ui_open_position";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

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
  // is still the pinch hitter of his spot.
  ASSERT_TRUE(CallUntil(screen, [&] { return g.FieldingSide == 2 && !session.OffenceCalls(); }));
  EXPECT_EQ(g.FieldersByPosition[2][Z(position)], 0);
  EXPECT_EQ(g.BattingOrder[2][Z(slot)], pinchHitter);
  EXPECT_EQ(g.SlotPositions[2][Z(slot)], 11);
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
    fielder->grab().save(QString(HALVAR_TEST_OUTPUT "/manager-open-position-fielder.png"), "PNG");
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

}  // namespace
}  // namespace halvar::ui
