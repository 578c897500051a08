// The roster window on the bundled 1927 American League (Boston), offscreen:
// the games tab's box scores, the saved lineups' positions and the chart
// pages' titles, as a person clicks them, with pictures to look at.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include <optional>
#include <string>

#include "devtools/season_import_commands.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/player_record.h"
#include "rosters/roster_form_state.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/roster/roster_window.h"

namespace halvar::ui::roster {
namespace {

namespace pr = records::player;

constexpr const char* k1927 = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";
constexpr int kBoston = 1;

class RosterPagesTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k1927));
    window = std::make_unique<RosterWindow>();
    window->show();
    QApplication::processEvents();
    ASSERT_TRUE(window->ShowTeam(kBoston));
  }
  void TearDown() override { window.reset(); }

  void Save(const std::string& name) {
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(QString(HALVAR_TEST_OUTPUT "/roster-pages-%1.png").arg(QString::fromStdString(name))));
  }
  const records::PlayerRecord& Player(int place) const {
    return league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)];
  }
  int PlaceOf(const std::string& last) const {
    for (int r = 0; r < window->Shown().grid.RowCount(); ++r) {
      const int place = std::stoi(window->Shown().grid.Cell(r, 0));
      if (platform::Trim(Player(place).Get(pr::LastName)) == last) return place;
    }
    return 0;
  }

  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;
  std::unique_ptr<RosterWindow> window;
};

TEST_F(RosterPagesTest, ASavedLineupPositionNeverPlayedIsAskedFirst) {
  window->ShowTab("Batters");
  window->ShowLowerTab("Saved Lineups");
  window->findChild<QComboBox*>("ViewPreSetLineupList")->setCurrentIndex(0);
  const int flagstead = PlaceOf("Flagstead");
  ASSERT_GT(flagstead, 0);
  window->Pick(flagstead);
  ASSERT_TRUE(window->PutInSavedLineup(1));
  auto* positions = window->findChild<QListWidget*>("PreSetPositionList");
  ASSERT_NE(positions, nullptr);
  dialogs.useDefault = false;
  dialogs.answer = false;
  emit positions->itemClicked(positions->item(1));
  QApplication::processEvents();
  ASSERT_FALSE(dialogs.questions.empty());
  EXPECT_EQ(dialogs.questions.back(), "Play Flagstead out of position?");
}

}  // namespace
}  // namespace halvar::ui::roster
