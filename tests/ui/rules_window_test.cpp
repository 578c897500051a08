// "Rules Menu", offscreen, on the bundled 1927 American League: each tab with
// a picture to look at, and a control changed through its widget and saved.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "maintenance/rules_model.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/maintenance/rules_window.h"

namespace halvar::ui::maintenance {
namespace {

namespace lr = records::league_rules;

class RulesWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    platform::SetDialogs(&dialogs_);
    window_ = std::make_unique<RulesWindow>();
    window_->resize(1100, 720);
    window_->Activate(1);
    window_->show();
    QApplication::processEvents();
  }
  void TearDown() override { window_.reset(); }
  void Save(const QString& name) {
    QApplication::processEvents();
    EXPECT_TRUE(window_->grab().save(QString(HALVAR_TEST_OUTPUT "/rules-%1.png").arg(name)));
  }
  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  std::unique_ptr<RulesWindow> window_;
};

TEST_F(RulesWindowTest, ShowsEachOfItsSevenTabs) {
  ASSERT_EQ(window_->Tabs()->count(), halvar::maintenance::kRulesTabCount);
  for (int tab = 0; tab < window_->Tabs()->count(); ++tab) {
    window_->Tabs()->setCurrentIndex(tab);
    EXPECT_EQ(window_->Model().CurrentTab(), tab);
    Save(QString("tab%1").arg(tab));
  }
  auto* innings = qobject_cast<QComboBox*>(window_->Control("InningList"));
  ASSERT_NE(innings, nullptr);
  EXPECT_EQ(innings->count(), 4);
}

TEST_F(RulesWindowTest, AControlChangedAndSavedReachesTheRulesFileAndCancelLeavesIt) {
  const auto file = platform::HostPath(league::LeagueRulesFilePath());
  const std::string before = platform::ReadWholeFile(file).value_or("");
  auto* innings = qobject_cast<QComboBox*>(window_->Control("InningList"));
  auto* parks = qobject_cast<QCheckBox*>(window_->Control("ParkEffectCheck"));
  ASSERT_NE(innings, nullptr);
  ASSERT_NE(parks, nullptr);
  innings->setCurrentIndex(1);
  window_->CancelRules();
  EXPECT_EQ(platform::ReadWholeFile(file).value_or(""), before);

  window_->Activate(1);
  innings = qobject_cast<QComboBox*>(window_->Control("InningList"));
  innings->setCurrentIndex(1);
  parks->setChecked(!parks->isChecked());
  const int parkEffect = parks->isChecked() ? 1 : 0;
  Save("edited");
  window_->SaveRules();
  const auto& rules = league::League().rules.LeagueRules;
  EXPECT_EQ(rules.Get(lr::Inning), 7);
  EXPECT_EQ(rules.Get(lr::ParkEffect), parkEffect);
  EXPECT_NE(platform::ReadWholeFile(file).value_or(""), before);
}

}  // namespace
}  // namespace halvar::ui::maintenance
