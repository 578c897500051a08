// "Move Teams" offscreen on 1927 AL: a press on a free place and a release on
// a club are refused; a club dragged to a free place moves there.
#include <gtest/gtest.h>

#include <optional>

#include "offscreen_app.h"

#include <QApplication>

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

}  // namespace
}  // namespace halvar::ui::maintenance
