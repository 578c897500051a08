// The game preferences window, offscreen, on the bundled 1927 American League:
// the Ok role from the main window's Setup menu and the Play! role before a
// game, the handlers that store at once, the chalkboard refusal, a colour,
// the reset, and a picture of each role to look at.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "engine/pitch/game_setup.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/game_setup_record.h"
#include "season/setup/game_start.h"
#include "season/setup/game_start_state.h"
#include "season/setup/off_schedule_game.h"
#include "season/setup/pending_game.h"
#include "season/setup/preferences.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/gamescreen/park_maker.h"
#include "ui/main/main_window.h"
#include "ui/setup/column_window.h"
#include "ui/setup/preferences_window.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;
constexpr const char* k1927 = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";

class PreferencesWindowTest : public ::testing::Test, private testing::FreshProgramState {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_EQ(devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons"), 0);
    ASSERT_TRUE(league::SwitchLeague(k1927));
    main = std::make_unique<MainWindow>();
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
  }
  void TearDown() override {
    window.reset();
    main.reset();
  }
  void Open(PreferencesRole role, PlayHandler onPlay = {}) {
    window = std::make_unique<PreferencesWindow>(main.get(), role, std::move(onPlay));
    window->show();
    QApplication::processEvents();
    window->Activate();
  }
  static records::GameSetupRecord& Held() { return league::League().setup.GameSetup; }
  static void Shoot(QWidget* w, const char* name) {
    EXPECT_TRUE(w->grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name), "PNG"));
  }
  QCheckBox* Check(const char* field) { return static_cast<QCheckBox*>(window->Control(field)); }
  QComboBox* List(const char* field) { return static_cast<QComboBox*>(window->Control(field)); }

  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::unique_ptr<MainWindow> main;
  std::unique_ptr<PreferencesWindow> window;
};

TEST_F(PreferencesWindowTest, OkRoleStoresThePreferencesAndTouchesNoGame) {
  ASSERT_NE(main->Command("Setup/Game Preferences"), nullptr);
  // A game not under way is not over, also when no game is pending.
  engine::TheGame().GameOver = engine::TheGame().GameDoneShown = true;
  engine::TheGame().GameUnderway = false;
  Open(PreferencesRole::Ok);
  EXPECT_FALSE(engine::TheGame().GameOver);
  EXPECT_FALSE(engine::TheGame().GameDoneShown);
  ASSERT_EQ(window->Tabs()->count(), 7);
  EXPECT_EQ(window->Tabs()->tabText(0), "Game Display");
  EXPECT_EQ(window->Tabs()->tabText(6), "Misc");
  EXPECT_EQ(window->MainButton()->text(), "Ok");
  EXPECT_EQ(window->TeamLabel(1)->text(), "Road");
  EXPECT_EQ(window->TeamLabel(2)->text(), "Home");
  EXPECT_FALSE(window->ManagerFrame(1)->isVisible());
  EXPECT_FALSE(window->WeatherFrame()->isEnabled());
  // No weather is chosen before a game has one.
  for (const QComboBox* list : window->WeatherFrame()->findChildren<QComboBox*>()) EXPECT_EQ(list->currentIndex(), -1);
  EXPECT_FALSE(window->ParkImageFrame()->isEnabled());
  EXPECT_TRUE(window->ParkPicture(0)->pixmap().isNull());
  EXPECT_TRUE(window->ParkEffectFrame()->isHidden());
  // With no park yet the game's park is the first.
  league::Game().ParkIndex = 0;
  window->Activate();
  EXPECT_EQ(league::Game().ParkIndex, 1);
  // The controls show the stored values as the table maps them.
  EXPECT_EQ(List("PlayCallBoxSize")->currentText(), "Medium");
  EXPECT_EQ(List("LineupFontSize")->currentText(), "10");
  EXPECT_TRUE(Check("BoxEra")->isChecked());
  bool pitchByPitchTip = false;
  for (const QGroupBox* frame : window->findChildren<QGroupBox*>())
    if (frame->title() == "Pitch-By-Pitch Mode")
      pitchByPitchTip = frame->toolTip() == " Pitch by pitch preferences may be overruled by league rules. ";
  EXPECT_TRUE(pitchByPitchTip);
  // The pop-ups' frame shows a marker's sample.
  const auto* popupSample = window->findChild<QLabel*>("PostPlayPopupSample");
  ASSERT_NE(popupSample, nullptr);
  EXPECT_EQ(popupSample->text(), "2B #23");
  EXPECT_EQ(popupSample->parentWidget()->parentWidget()->property("title").toString(), "Post-Play Outcome Pop-Ups");
  Shoot(window.get(), "preferences-ok.png");
  for (int tab = 1; tab < 7; ++tab) {
    window->Tabs()->setCurrentIndex(tab);
    Shoot(window.get(), ("preferences-ok-tab" + std::to_string(tab) + ".png").c_str());
  }
  window->Tabs()->setCurrentIndex(0);
  // With no game screen, "Default Screen Locations" measures the screen at its opening size.
  auto* locations = window->findChild<QPushButton*>("Command2");
  ASSERT_NE(locations, nullptr);
  ASSERT_TRUE(locations->isEnabled());
  locations->click();
  EXPECT_EQ(Held().Get(gs::PanelPositions[0]), 7050);
  EXPECT_EQ(Held().Get(gs::PanelPositions[1]), 5);
  // The statistic layouts button opens the column window over the preferences.
  auto* layouts = window->findChild<QPushButton*>("BatterPitcherLayoutCommand");
  ASSERT_NE(layouts, nullptr);
  ASSERT_TRUE(layouts->isEnabled());
  bool opened = false;
  QPointer<ColumnWindow> first;
  QTimer::singleShot(0, [&opened, &first] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* columns = dynamic_cast<ColumnWindow*>(w); columns && columns->isVisible()) {
        opened = columns->windowTitle() == "Batter/Pitcher Display";
        first = columns;
        columns->ColumnLabel(season::PanelRow::Batter, 3)->click();
        columns->findChild<QPushButton*>("OkCommand")->click();
      }
  });
  layouts->click();
  EXPECT_TRUE(opened);
  // OK only hides the window: the next opening is the same one, its list hidden again.
  bool same = false, listHidden = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* columns = dynamic_cast<ColumnWindow*>(w); columns && columns->isVisible()) {
        same = columns == first.data();
        listHidden = !columns->List(season::PanelRow::Batter)->isVisible();
        columns->accept();
      }
  });
  layouts->click();
  EXPECT_TRUE(same);
  EXPECT_TRUE(listHidden);

  // A list stored by its click changes the setup at once; a check waits for the save.
  List("OpeningScreen")->setCurrentIndex(4);
  EXPECT_EQ(Held().Get(gs::OpeningScreen), 4);
  Check("BoxBattingOps")->setChecked(true);
  EXPECT_EQ(Held().Get(gs::BoxBattingOps), 0);
  Check("PrintScoreSheet")->setChecked(true);
  window->Confirm();
  EXPECT_TRUE(window->Choice().confirmed);
  EXPECT_FALSE(window->isVisible());
  league::LoadGameSetup();
  EXPECT_EQ(Held().Get(gs::BoxBattingOps), 1);
  EXPECT_EQ(Held().Get(gs::PrintScoreSheet), 1);
  EXPECT_EQ(Held().Get(gs::OpeningScreen), 4);
  EXPECT_FALSE(league::Game().GameInProgress);
}

// The announcer's lines for the side he favours, counted over six seeded
// headless games of Detroit at New York (seeds 2 to 7: the seeds move
// whenever the engine's draws change).
int FavouredLinesInHeadlessGames() {
  static int favoured = 0;
  favoured = 0;
  for (int seed = 2; seed <= 7; ++seed) {
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    EXPECT_TRUE(season::SetUpOffScheduleGame({.visitor = 5, .home = 1}).Ok());
    EXPECT_GT(engine::PlayHeadlessGame(5000,
                                       [] {
                                         const auto& g = engine::TheGame();
                                         for (int n = 1; n <= g.PlayLineCount; ++n) {
                                           const std::string& text = g.PlayLines[static_cast<std::size_t>(n)].Text;
                                           for (const char* line : {"that a boy ", "Home Run for ", "it's a beauty",
                                                                    "we need some runs!", "let's score some runs!",
                                                                    "let's get the bats", "let's get some runs!"})
                                             if (text.starts_with(line)) ++favoured;
                                         }
                                       }),
              0);
  }
  return favoured;
}

// "Play-By-Play Bias" clicked and the window closed with Ok: the next
// headless games bring the favoured side's lines; "None" brings none.
TEST_F(PreferencesWindowTest, ThePlayByPlayBiasClickedBringsTheFavouredSidesLines) {
  // The frame's options, in order; `pick` is clicked.
  const auto options = [this](const QString& pick) {
    std::vector<std::string> texts;
    for (QGroupBox* frame : window->findChildren<QGroupBox*>())
      if (frame->title() == "Play-By-Play Bias")
        for (QRadioButton* option : frame->findChildren<QRadioButton*>()) {
          texts.push_back(option->text().toStdString());
          if (option->text() == pick) option->click();
        }
    return texts;
  };
  Open(PreferencesRole::Ok);
  EXPECT_EQ(options("None"), (std::vector<std::string>{"None", "Home Team", "Human Team Vs Comp"}));
  window->Confirm();
  league::LoadGameSetup();
  EXPECT_EQ(Held().Get(gs::ResultBias), 0);
  EXPECT_EQ(FavouredLinesInHeadlessGames(), 0) << "\"None\" favours nobody";

  Open(PreferencesRole::Ok);
  options("Home Team");
  window->Confirm();
  league::LoadGameSetup();
  EXPECT_EQ(Held().Get(gs::ResultBias), 1);
  EXPECT_GT(FavouredLinesInHeadlessGames(), 0);
}

// The "Voice" list holds the engine's voices; a stored voice past them is the first.
TEST_F(PreferencesWindowTest, TheVoiceListHoldsTheEnginesVoices) {
  struct ThreeVoices : VoiceList {
    std::vector<std::string> Names() override { return {"kal", "awb", "slt"}; }
  } three;
  {
    const platform::ScopedBinding<VoiceList> bound{VoiceListBinding(), three};
    for (const auto& [stored, shown] : {std::pair{2, 2}, std::pair{5, 0}}) {
      Held().Set(gs::NarratorVoice, static_cast<std::int16_t>(stored));
      Open(PreferencesRole::Ok);
      ASSERT_EQ(List("NarratorVoice")->count(), 3);
      EXPECT_EQ(List("NarratorVoice")->itemText(1), "awb");
      EXPECT_EQ(List("NarratorVoice")->currentIndex(), shown) << stored;
      window.reset();
    }
    // The list's choice is the narrator's at once, before any confirming command.
    Open(PreferencesRole::Ok);
    List("NarratorVoice")->setCurrentIndex(1);
    EXPECT_EQ(Held().Get(gs::NarratorVoice), 1);
    List("NarratorVoice")->setCurrentIndex(-1);
    EXPECT_EQ(Held().Get(gs::NarratorVoice), 1) << "no selection keeps the voice";
    window.reset();
  }
  Open(PreferencesRole::Ok);
  EXPECT_EQ(List("NarratorVoice")->count(), 0) << "no engine, no voices";
}

// A park whose pictures are not in the ballparks folder (a fresh league's,
// none drawn yet) leaves the three images as the activation cleared them.
// The game's stand-in park picture is not the preferences': a park whose
// pictures are missing shows none, the stand-in there or not.
TEST_F(PreferencesWindowTest, AParkPictureMissingLeavesItsImageEmpty) {
  MakeDefaultParkPicture();
  ASSERT_TRUE(engine::SetUpGame({.visitor = 1, .home = 2}).Ok());
  for (int kind = 0; kind < 3; ++kind) ASSERT_TRUE(season::AssignPendingParkPhoto(kind, "Missing Park.jpg"));
  engine::TheGame().GameType = league::GameKind::Exhibition;
  Open(PreferencesRole::Play, [](const PreferencesChoice&) { return true; });
  for (int kind = 0; kind < 3; ++kind) EXPECT_TRUE(window->ParkPicture(kind)->pixmap().isNull()) << "kind " << kind;
}

TEST_F(PreferencesWindowTest, PlayRoleShowsTheGameAndHandsBackTheChoice) {
  // The park's pictures as the program draws them where the park has none of its own.
  MakeDefaultParkPicture();
  ASSERT_TRUE(engine::SetUpGame({.visitor = 1, .home = 2}).Ok());
  engine::TheGame().GameType = league::GameKind::Exhibition;
  engine::TheGame().ManagerKind[1] = league::ManagerKind::Human;
  engine::TheGame().ManagerKind[2] = league::ManagerKind::Computer;
  PreferencesChoice handed;
  Open(PreferencesRole::Play, [&](const PreferencesChoice& c) {
    handed = c;
    return true;
  });
  EXPECT_EQ(window->MainButton()->text(), "Play!");
  EXPECT_TRUE(window->ManagerFrame(1)->isVisible());
  EXPECT_NE(window->TeamLabel(1)->text(), "Road");
  EXPECT_TRUE(window->HumanOption(1)->isChecked());
  EXPECT_TRUE(window->ComputerOption(2)->isChecked());
  EXPECT_TRUE(window->WeatherFrame()->isEnabled());
  EXPECT_TRUE(window->GameEraList()->isEnabled());  // an exhibition game may choose its era
  // The park pictures are there.
  for (int kind = 0; kind < 3; ++kind) EXPECT_FALSE(window->ParkPicture(kind)->pixmap().isNull());
  EXPECT_FALSE(window->ParkEffectFrame()->isHidden());
  EXPECT_TRUE(window->ParkEffectFrame()->title().endsWith("-1927")) << window->ParkEffectFrame()->title().toStdString();
  Shoot(window.get(), "preferences-play.png");
  window->Tabs()->setCurrentIndex(4);
  Shoot(window.get(), "preferences-play-park.png");
  // "Find New Park Images" and then "Done": the three pictures cleared, only
  // the kind the game plays with shown again, its option set.
  const auto button = [&](const QString& caption) -> QPushButton* {
    for (QPushButton* b : window->findChildren<QPushButton*>())
      if (b->text() == caption) return b;
    return nullptr;
  };
  ASSERT_NE(button("Find New Park Images"), nullptr);
  ASSERT_NE(button("Done"), nullptr);
  button("Find New Park Images")->click();
  // Before a file is clicked only the night command is ready.
  EXPECT_FALSE(button("<Use Image As DAY Image")->isEnabled());
  EXPECT_TRUE(button("<Use Image As NIGHT Image")->isEnabled());
  EXPECT_FALSE(button("<Use Image As ALTERNATE Image")->isEnabled());
  // A file clicked readies the day and alternate commands; the next showing
  // takes them back and clears the file's picture.
  QListWidget* parkFiles = nullptr;
  for (QListWidget* list : window->findChildren<QListWidget*>())
    if (list->parentWidget() && list->parentWidget()->property("title").toString().startsWith("Choose New Images")) parkFiles = list;
  ASSERT_NE(parkFiles, nullptr);
  ASSERT_GT(parkFiles->count(), 0);
  parkFiles->setCurrentRow(0);
  emit parkFiles->itemClicked(parkFiles->item(0));
  EXPECT_TRUE(button("<Use Image As DAY Image")->isEnabled());
  EXPECT_TRUE(button("<Use Image As ALTERNATE Image")->isEnabled());
  window->Activate();
  EXPECT_FALSE(button("<Use Image As DAY Image")->isEnabled());
  EXPECT_FALSE(button("<Use Image As ALTERNATE Image")->isEnabled());
  EXPECT_GT(parkFiles->count(), 0);
  button("Find New Park Images")->click();
  button("Done")->click();
  // A threatening sky chosen again draws the chance of rain again.
  QComboBox* sky = nullptr;
  for (QComboBox* list : window->findChildren<QComboBox*>())
    if (list->count() == 4 && list->itemText(1) == "Threatening") sky = list;
  ASSERT_NE(sky, nullptr);
  for (int choice = 0; choice < 2; ++choice) {
    const formulas::RandomStreamPosition before = formulas::CurrentRandomStream();
    sky->setCurrentIndex(1);
    emit sky->activated(1);
    EXPECT_NE(formulas::CurrentRandomStream(), before) << "choice " << choice;
    EXPECT_EQ(engine::TheGame().Precipitation, "Threatening");
  }
  const int playedKind = std::clamp<int>(season::GameStart().ParkImageKind, 0, 2);
  for (int kind = 0; kind < 3; ++kind)
    EXPECT_EQ(window->ParkPicture(kind)->pixmap().isNull(), kind != playedKind) << "kind " << kind;
  EXPECT_TRUE(window->ParkImageFrame()->isEnabled());
  Shoot(window.get(), "preferences-play-park-done.png");
  window->Tabs()->setCurrentIndex(6);
  Shoot(window.get(), "preferences-play-misc.png");

  // Choosing the computer for a side clears and disables both "Computer Manage" checks.
  Check("ComputerManagesBothOffenses")->setChecked(true);
  window->ComputerOption(1)->click();
  EXPECT_FALSE(Check("ComputerManagesBothOffenses")->isChecked());
  EXPECT_FALSE(Check("ComputerManagesBothOffenses")->isEnabled());
  window->HumanOption(1)->click();
  EXPECT_TRUE(Check("ComputerManagesBothOffenses")->isEnabled());
  window->Confirm();
  EXPECT_TRUE(handed.managerKind[1] == league::ManagerKind::Human && handed.managerKind[2] == league::ManagerKind::Computer);
  EXPECT_EQ(handed.controls.values.size(), season::GamePreferences().size());
  EXPECT_FALSE(window->isVisible());
}

// The game era list follows the last game's kind in either role: after a
// league game it keeps the league's era even when the menu opens the window.
TEST_F(PreferencesWindowTest, TheGameEraWaitsOnTheLastGamesKindInEitherRole) {
  engine::TheGame().GameType = league::GameKind::League;
  Open(PreferencesRole::Ok);
  EXPECT_FALSE(window->GameEraList()->isEnabled());
  window->close();
  engine::TheGame().GameType = league::GameKind::Unset;
  Open(PreferencesRole::Ok);
  EXPECT_TRUE(window->GameEraList()->isEnabled());
}

TEST_F(PreferencesWindowTest, PlayHandlerCanKeepTheWindowOpen) {
  ASSERT_TRUE(engine::SetUpGame({.visitor = 1, .home = 2}).Ok());
  engine::TheGame().GameType = league::GameKind::League;
  Open(PreferencesRole::Play, [](const PreferencesChoice&) { return false; });
  EXPECT_FALSE(window->GameEraList()->isEnabled());  // a league game keeps the league's era
  window->Confirm();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->Choice().confirmed);
}

TEST_F(PreferencesWindowTest, PlayGoesThroughTheGameStart) {
  ASSERT_TRUE(engine::SetUpGame({.visitor = 1, .home = 2}).Ok());
  auto& g = engine::TheGame();
  g.GameType = league::GameKind::League;
  Open(PreferencesRole::Play);
  // Both sides given to the computer in a league game: the question, and No keeps the window.
  window->ComputerOption(1)->click();
  window->ComputerOption(2)->click();
  dialogs.useDefault = false;
  dialogs.answer = false;
  window->Confirm();
  ASSERT_FALSE(dialogs.questions.empty());
  EXPECT_EQ(dialogs.questions.back(), season::kBothComputerQuestion);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(season::GameSetUpDone(), "N");
  // A person for the visitors: the game is settled and the window goes.
  window->HumanOption(1)->click();
  Check("PrintPlayByPlay")->setChecked(true);
  window->Confirm();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(season::GameSetUpDone(), "Y");
  EXPECT_EQ(g.ManagerKind[1], league::ManagerKind::Human);
  EXPECT_EQ(g.ManagerKind[2], league::ManagerKind::Computer);
  EXPECT_EQ(Held().Get(gs::PrintPlayByPlay), 1);
}

TEST_F(PreferencesWindowTest, HandlersOfTheBoxAndLabelRows) {
  Open(PreferencesRole::Ok);
  // A fourth batting category announces the limit; unchecking one hides it.
  for (auto f : {"BoxExtraBaseHits", "BoxStrikeoutsAndWalks", "BoxFieldingStats", "BoxBattingAverage", "BoxBatterLob",
                 "BoxBattingOps"})
    Check(f)->setChecked(false);
  for (auto f : {"BoxExtraBaseHits", "BoxStrikeoutsAndWalks", "BoxFieldingStats"}) Check(f)->setChecked(true);
  EXPECT_FALSE(!window->FourCategoriesLabel()->isHidden());
  Check("BoxBattingOps")->setChecked(true);
  EXPECT_TRUE(!window->FourCategoriesLabel()->isHidden());
  Check("BoxFieldingStats")->setChecked(false);
  EXPECT_FALSE(!window->FourCategoriesLabel()->isHidden());
  // The narrator's inning recap brings the play-by-play's with it.
  Check("InningRecap")->setChecked(false);
  Check("NarratorInningRecap")->setChecked(true);
  EXPECT_TRUE(Check("InningRecap")->isChecked());
  // The sample label follows the field-label list at once.
  for (auto f : {"FieldLabelPosition", "FieldLabelLastName", "FieldLabelFieldingRange", "FieldLabelFieldingPct",
                 "FieldLabelThrowingArm", "FieldLabelUniformNumber"})
    window->Item(f)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(window->SampleLabel(0)->text(), "  ");
  window->Item("FieldLabelPosition")->setCheckState(Qt::Checked);
  EXPECT_EQ(window->SampleLabel(1)->text(), " SS ");
  // "Always" sets the pitch-by-pitch lists, each stored by its own handler.
  for (auto* b : window->findChildren<QPushButton*>())
    if (b->text() == "Always") b->click();
  EXPECT_EQ(Held().Get(gs::PauseBasesEmpty), 1);
  EXPECT_EQ(Held().Get(gs::PauseRunnersOn), 1);
}

// Setup > "Game Preferences" opens one window for the run: closed by its
// close box it is only hidden, so the next opening finds the tab the user
// left, while its activation shows the preferences as they now stand.
TEST_F(PreferencesWindowTest, TheMenuOpensOneWindowKeptForTheRun) {
  PreferencesWindow* first = nullptr;
  EXPECT_TRUE(OnModal<PreferencesWindow>(
      [&](PreferencesWindow& w) {
        first = &w;
        EXPECT_EQ(w.Tabs()->currentIndex(), 0);
        w.Tabs()->setCurrentIndex(4);
        w.close();
      },
      [&] { main->Command("Setup/Game Preferences")->trigger(); }));
  Held().Set(gs::SoundEffectsOn, std::uint8_t{0});
  ASSERT_TRUE(league::SaveGameSetup());  // the menu reads the stored setup afresh
  PreferencesWindow* second = nullptr;
  int tab = -1;
  bool sound = true;
  EXPECT_TRUE(OnModal<PreferencesWindow>(
      [&](PreferencesWindow& w) {
        second = &w;
        tab = w.Tabs()->currentIndex();
        sound = static_cast<QCheckBox*>(w.Control("SoundEffectsOn"))->isChecked();
        w.MainButton()->click();
      },
      [&] { main->Command("Setup/Game Preferences")->trigger(); }));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(second, first);
  EXPECT_EQ(tab, 4);
  EXPECT_FALSE(sound);
  EXPECT_TRUE(first->isHidden());
}

TEST_F(PreferencesWindowTest, ChalkboardRefusalKeepsTheWindowOnItsTab) {
  Open(PreferencesRole::Ok);
  window->Tabs()->setCurrentIndex(6);
  window->Item("ChalkboardSquare")->setCheckState(Qt::Checked);  // the circle is already chosen
  EXPECT_TRUE(dialogs.Mentions(season::kOneChalkboardShape));
  EXPECT_EQ(window->Tabs()->currentIndex(), 1);
  dialogs.messages.clear();
  window->Confirm();
  EXPECT_TRUE(dialogs.Mentions(season::kOneChalkboardShape));
  EXPECT_TRUE(window->isVisible());
}

TEST_F(PreferencesWindowTest, ColoursAndTheResetToTheNewValues) {
  Open(PreferencesRole::Ok);
  // A report colour is kept at once; the scoreboard's waits for the save.
  window->ChooseColour("ReportColors(0)", QColor(255, 0, 0));
  window->ChooseColour("ScoreboardForeColor", QColor(0, 0, 255));
  league::LoadGameSetup();
  EXPECT_EQ(Held().Get(gs::ReportColors, 0), 0x0000FF);
  EXPECT_EQ(Held().Get(gs::ScoreboardForeColor), 0xFFFFFF);

  List("PlayCallBoxSize")->setCurrentIndex(0);
  List("OpeningScreen")->setCurrentIndex(5);
  dialogs.useDefault = false;
  dialogs.answer = false;
  window->DefaultAll();  // No changes nothing
  EXPECT_EQ(List("PlayCallBoxSize")->currentIndex(), 0);
  dialogs.answer = true;
  window->DefaultAll();
  EXPECT_EQ(dialogs.questions.back(), "Reset All Game Preferences To Original Settings?");
  ASSERT_FALSE(dialogs.irreversibleQuestions.empty());
  EXPECT_EQ(dialogs.irreversibleQuestions.back(), "Reset All Game Preferences To Original Settings?")
      << "asked with the stop icon";
  EXPECT_EQ(List("PlayCallBoxSize")->currentText(), "Medium");
  EXPECT_EQ(Held().Get(gs::OpeningScreen), 2);
  EXPECT_EQ(Held().Get(gs::ReportColors, 0), 0);
  window->Confirm();
  league::LoadGameSetup();
  EXPECT_EQ(Held().Get(gs::PlayCallBoxSize), 3);
}

}  // namespace
}  // namespace halvar::ui
