// "Move Teams" offscreen on 1927 AL: a press on a free place and a release on
// a club are refused; a club dragged to a free place moves there.
#include <gtest/gtest.h>

#include <optional>

#include "offscreen_app.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

#include "league/files/league_state.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/team_record.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/maintenance/team_move_window.h"

namespace halvar::ui::maintenance {
namespace {

class TeamMoveWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
  }
  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(TeamMoveWindowTest, AClubDraggedToAFreePlaceMovesAndRefusalsSaySo) {
  TeamMoveWindow window;
  window.show();
  int club = 0;
  for (int t = 1; t <= 80 && club == 0; ++t)
    if (league::League().teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::Active) == 1) club = t;
  ASSERT_GT(club, 0);
  const QString name = window.Entry(club).mid(3);
  window.Press(47);
  EXPECT_TRUE(dialogs_.Mentions("Please select a team to move!"));
  // A release on a club is refused whatever the press picked.
  EXPECT_FALSE(window.Release(club));
  EXPECT_TRUE(dialogs_.Mentions("Please select an available location!"));
  dialogs_.messages.clear();
  window.Press(club);
  EXPECT_FALSE(window.Release(club));
  EXPECT_TRUE(dialogs_.Mentions("Please select an available location!"));
  window.Press(club);
  ASSERT_TRUE(window.Release(47));
  EXPECT_EQ(window.Entry(47), "47 " + name);
  EXPECT_TRUE(window.Entry(club).endsWith("*** Available Location ***"));
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/team-move-window.png"));
}

// A drag that ends outside the list moves the club to the entry it left
// selected; the press alone picks the club under the pointer.
TEST_F(TeamMoveWindowTest, TheReleaseTakesTheEntryTheDragLeftSelected) {
  TeamMoveWindow window;
  window.show();
  QApplication::processEvents();
  auto* list = window.findChild<QListWidget*>("TeamList");
  ASSERT_NE(list, nullptr);
  int club = 0, free = 0;
  for (int t = 1; t <= 80 && (club == 0 || free == 0); ++t) {
    const bool used = league::League().teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::Active) == 1;
    if (used && club == 0) club = t;
    if (!used && free == 0) free = t;
  }
  ASSERT_GT(club, 0);
  ASSERT_GT(free, 0);
  const QString name = window.Entry(club).mid(3);
  QWidget* viewport = list->viewport();
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &e);
  };
  const QPoint from = list->visualItemRect(list->item(club - 1)).center();
  const QPoint onto = list->visualItemRect(list->item(free - 1)).center();
  ASSERT_TRUE(viewport->rect().contains(onto));
  const QPoint outside(viewport->width() + 40, onto.y());
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  send(QEvent::MouseMove, onto, Qt::LeftButton);
  send(QEvent::MouseMove, outside, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, outside, Qt::NoButton);
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(window.Entry(free), QString("%1 ").arg(free, 2) + name);
  EXPECT_TRUE(window.Entry(club).endsWith("*** Available Location ***"));
}

}  // namespace
}  // namespace halvar::ui::maintenance
