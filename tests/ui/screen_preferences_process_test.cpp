// Preferences that shape the game screen, chosen in the game preferences
// window and seen on the next game screen, each step a process of its own:
// halvar-sim installs the season; this test program again opens Setup's
// window and chooses full screen, the play-call box on the left side and
// wide, both stat boxes under the line score and both lineups, and saves;
// a new run opens the game screen and finds it arranged so.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "support/test_dialogs.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/main/main_window.h"
#include "ui/setup/preferences_window.h"

namespace halvar::ui {
namespace {

namespace fs = std::filesystem;
namespace gs = records::game_setup;
constexpr const char* kLeague = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";
constexpr const char* kStepRoot = "HALVAR_PREFERENCES_STEP_ROOT";
constexpr int kRunTimeout = 300'000;  // ms

struct ProcessRun {
  int exit = -1;
  std::string out;
};
ProcessRun Launch(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForFinished(kRunTimeout)) {
    p.kill();
    p.waitForFinished();
    return {-1, "timed out: " + p.readAll().toStdString()};
  }
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll().toStdString()};
}
ProcessRun Step(const fs::path& root, const std::string& step) {
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(kStepRoot, QString::fromStdString(root.string()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  return Launch(QApplication::applicationFilePath(),
             {QString::fromStdString("--gtest_filter=ScreenPreferenceStep." + step)},
             env);
}

class ScreenPreferenceStep : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    // Each step is a process of its own, started by the path's test with the
    // drives it installed; run alone, a step has no season to work on.
    const char* root = std::getenv(kStepRoot);
    if (!root || !*root) GTEST_SKIP() << "a step of ScreenPreferences.AChoiceInTheWindowShapesTheNextGameScreen, run by it";
    platform::ClearDriveMappings();
    platform::SetDriveRoot(root);
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_TRUE(league::SwitchLeague(kLeague));
  }
  halvar::testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;
};

TEST_F(ScreenPreferenceStep, ChooseInThePreferencesWindow) {
  MainWindow main;
  PreferencesWindow window(&main, PreferencesRole::Ok, {});
  window.show();
  QApplication::processEvents();
  window.Activate();
  const auto choose = [&](const char* field, const char* item) {
    auto* list = static_cast<QComboBox*>(window.Control(field));
    ASSERT_NE(list, nullptr) << field;
    const int index = list->findText(item);
    ASSERT_GE(index, 0) << field << ": " << item;
    list->setCurrentIndex(index);
  };
  choose("DiamondDisplay", "Full Screen");
  choose("FieldOrientation", " Left Side");
  choose("PlayCallBoxType", "Wide");
  choose("PitcherStatisticsDisplay", "Below Scoreboard");
  choose("BatterStatisticsDisplay", "Below Scoreboard");
  choose("FullScreenLineupDisplay", "Both Teams");
  window.Confirm();
  EXPECT_TRUE(window.Choice().confirmed);
}

TEST_F(ScreenPreferenceStep, SeeThemOnTheGameScreen) {
  formulas::SeedRandom(1927);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Home), "");
  screen.SetAskPreferences(false);
  screen.SetShowGameOverWindow(false);
  screen.resize(1280, 800);
  screen.show();
  screen.Activate();
  for (int k = 0; k < 20000 && screen.Session().PitchesPlayed() < 3; ++k) {
    QApplication::processEvents();
    if (!screen.Presenter().Showing() && screen.Session().CallAwaited()) screen.CallButton(1)->click();
  }
  QApplication::processEvents();
  QWidget* field = screen.Field();
  QWidget* box = screen.findChild<QWidget*>("PlayCallPicture");
  // Full screen: the park fills the window under the menus.
  EXPECT_EQ(field->width(), screen.width());
  // The box on the left, wide: play buttons 1 and 2 side by side.
  EXPECT_LT(box->geometry().left(), screen.width() / 4);
  EXPECT_EQ(screen.CallButton(1)->y(), screen.CallButton(2)->y());
  EXPECT_LT(screen.CallButton(1)->x(), screen.CallButton(2)->x());
  // Both stat boxes under the line score, the batter's under the pitcher's; both lineups in the top corners.
  QWidget* pitcher = screen.findChild<QWidget*>(engine::TheGame().FieldingSide == 1 ? "Picture1-1" : "Picture1-2");
  QWidget* batter = screen.findChild<QWidget*>(engine::TheGame().BattingSide == 1 ? "Picture1-1" : "Picture1-2");
  const QRect board = screen.Field()->ScoreboardRect().translated(field->pos());
  EXPECT_TRUE(pitcher->isVisible());
  EXPECT_TRUE(batter->isVisible());
  EXPECT_GT(pitcher->y(), board.bottom());
  EXPECT_GT(batter->y(), pitcher->geometry().bottom());
  EXPECT_EQ(pitcher->x(), batter->x());
  EXPECT_TRUE(screen.findChild<QWidget*>("TeamBox1")->isVisible());
  EXPECT_TRUE(screen.findChild<QWidget*>("TeamBox2")->isVisible());
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-chosen-preferences-1927.png"));
}

TEST(ScreenPreferences, AChoiceInTheWindowShapesTheNextGameScreen) {
  EnsureTestApplication();
  std::random_device rd;
  const fs::path base = fs::temp_directory_path() / ("halvar-screen-preferences-" + std::to_string(rd()) + std::to_string(rd()));
  const fs::path root = base / "drives";
  fs::create_directories(root / "C");
  struct Cleanup {
    fs::path base;
    ~Cleanup() {
      std::error_code ec;
      fs::remove_all(base, ec);
    }
  } cleanup{base};
  const ProcessRun installed = Launch(HALVAR_SIM_PROGRAM, {"--drive-root", QString::fromStdString(root.string()), "install-season", "1927", "AL"},
                                   QProcessEnvironment::systemEnvironment());
  ASSERT_EQ(installed.exit, 0) << installed.out;
  // A step that skipped or matched nothing also ends with 0: each must have run and passed.
  const ProcessRun chosen = Step(root, "ChooseInThePreferencesWindow");
  ASSERT_EQ(chosen.exit, 0) << chosen.out;
  ASSERT_NE(chosen.out.find("[       OK ] ScreenPreferenceStep.ChooseInThePreferencesWindow"), std::string::npos) << chosen.out;
  const ProcessRun seen = Step(root, "SeeThemOnTheGameScreen");
  EXPECT_EQ(seen.exit, 0) << seen.out;
  EXPECT_NE(seen.out.find("[       OK ] ScreenPreferenceStep.SeeThemOnTheGameScreen"), std::string::npos) << seen.out;
}

}  // namespace
}  // namespace halvar::ui
