// "Edit Ballparks" and the field layout editor, offscreen, on the program's
// park table: a refused factor named, a field saved, a marker dropped and saved.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QLineEdit>

#include <filesystem>
#include <memory>
#include <optional>

#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/park_layout_record.h"
#include "records/park_record.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/maintenance/parks_window.h"

namespace halvar::ui::maintenance {
namespace {

class ParksWindowTest : public ::testing::Test {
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

TEST_F(ParksWindowTest, AParkEditedAndSavedWithARefusedFactorNamed) {
  ParksWindow window;
  window.Activate(5);
  window.show();
  window.Enter("HRText1", "300");
  EXPECT_TRUE(window.Message()->text().contains("home runs factor"));
  window.Enter("CITYText", "Elsewhere");
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/parks-edited.png"));
  window.SaveParks();
  EXPECT_EQ(platform::RTrim(league::League().parks.ParkTable[5].Get(records::park::City)), "Elsewhere");
}

TEST_F(ParksWindowTest, AMarkerDroppedOnThePictureIsSavedInItsLayout) {
  const auto folder = platform::HostPath(league::League().folders.BallparksFolder);
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "Aa Window Park.JPG", std::string(64, 'x')));
  ParkLayoutWindow window;
  window.Activate();
  window.show();
  ASSERT_EQ(window.Model().PictureName(), "Aa Window Park.JPG");
  window.DropMarker("Dlab8", QPoint(400, 150));
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/park-layout-edited.png"));
  ASSERT_TRUE(window.SaveLayout());
  auto& parks = league::League().parks;
  parks.ParkLayoutsKept = false;
  league::LoadParkLayouts();
  const auto& layout = parks.ParkLayoutTable[static_cast<std::size_t>(window.Model().LayoutIndex())];
  EXPECT_EQ(layout.Get(records::park_layout::Data, records::park_layout::kFielderX + 7), 50);
}

}  // namespace
}  // namespace halvar::ui::maintenance
