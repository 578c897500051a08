// The game screen's pre-game, menus and set-up as a person reaches them,
// offscreen on the 1927 American League (and 2019's for night games): the
// introduction and "Play Ball!", the weather report from its pictures, the
// Options and Quick items, the preferences the screen opens, the keys after a
// menu, the mode switch, the close question and the exhibition's one date,
// time of day and weather.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "devtools/game_commands.h"
#include "devtools/statcheck/stat_check.h"
#include "game/forced_results.h"
#include "game/screen_paint.h"
#include "game/screen_paint_screen.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "engine/core/game_state.h"
#include "engine/running/base_coach.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/team_record.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/game_setup_record.h"
#include "season/box/box_notes.h"
#include "season/saves/saved_game.h"
#include "season/setup/off_schedule_game.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/forced_results_panel.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/manager_openers.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/gamescreen/pregame_frame.h"
#include "ui/gamescreen/screen_painter.h"
#include "game/hover_panels.h"
#include "ui/gamescreen/manager_dialogs.h"
#include "ui/gamescreen/replay_text_list.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/setup/opening_page.h"
#include "ui/setup/preferences_window.h"
#include "ui/setup/weather_window.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;

// Whether the game's saved file is there for Play > Resume Game.
bool SavedForResume() {
  const std::string& name = engine::TheGame().SavedGameFile;
  std::error_code ec;
  const auto path = season::LeagueFolderFile(name);
  return !name.empty() && std::filesystem::exists(path, ec) && std::filesystem::file_size(path, ec) >= season::kSavedGameLeast;
}

void Click(QWidget* w, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// The weather report opens, the one window kept for the run each time.
bool WeatherOpens(const std::function<void()>& open) {
  static QPointer<WeatherWindow> kept;  // gone with the screen that owned it
  WeatherWindow* shown = nullptr;
  const bool opened = OnModal<WeatherWindow>(
      [&](WeatherWindow& w) {
        shown = &w;
        w.close();
      },
      open);
  EXPECT_TRUE(!kept || shown == kept.data());
  kept = shown;
  return opened;
}

// A person's exhibition of clubs `visitor` at `home` on `screen`, from
// `seed`, shown and under way as the screen starts it (the stored
// preferences taken as they stand).
void OpenPersonsGame(GameScreenWindow& screen, std::uint64_t seed, int visitor, int home, game::Managed managed) {
  formulas::SeedRandom(seed);
  ASSERT_EQ(screen.Session().SetUpExhibition(visitor, home, managed), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
}

class GameScreenMenus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override { ASSERT_TRUE(season.Installed()); }
  halvar::testing::SeasonGame season;
};

// The person's game opens on the introduction; its weather picture and the
// one on the park open the weather report; "Play Ball!" hides the frame and
// saves the game; the close question stays the plain one.
TEST_F(GameScreenMenus, ThePregameIntroductionAndPlayBall) {
  GameScreenWindow screen;
  ASSERT_NO_FATAL_FAILURE(OpenPersonsGame(screen, 7, 1, 2, game::Managed::Home));
  QApplication::processEvents();
  PregameFrame* pregame = screen.Pregame();
  ASSERT_TRUE(pregame->isVisible());
  EXPECT_TRUE(pregame->Text()->toPlainText().startsWith("Welcome to ")) << pregame->Text()->toPlainText().toStdString();
  EXPECT_FALSE(pregame->Text()->toPlainText().contains("tonight"))
      << "a 1927 exhibition is a day game: " << pregame->Text()->toPlainText().toStdString();
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-pregame-1927.png"));

  EXPECT_TRUE(WeatherOpens([&] { Click(pregame->WeatherPicture(), {5, 5}); }));
  screen.Field()->RefreshGameScreen();
  QApplication::processEvents();
  const QRect weather = screen.Field()->WeatherRect();
  ASSERT_FALSE(weather.isEmpty());
  const auto& pieces = screen.Field()->PlacedBoxes();
  const auto icon = std::find_if(pieces.begin(), pieces.end(), [](const auto& b) { return std::string(b.kind) == "weather"; });
  ASSERT_NE(icon, pieces.end());
  const QPoint picture = icon->at.center().toPoint();
  QHelpEvent tip(QEvent::ToolTip, picture, screen.Field()->mapToGlobal(picture));
  QApplication::sendEvent(screen.Field(), &tip);
  EXPECT_EQ(QToolTip::text().toStdString(), " Click for weather report. ");
  QToolTip::hideText();
  EXPECT_TRUE(WeatherOpens([&] { Click(screen.Field(), weather.center()); }));
  EXPECT_TRUE(WeatherOpens([&] { Click(screen.Field(), {weather.center().x(), weather.bottom() - 2}); })) << "the wind label";
  EXPECT_TRUE(WeatherOpens([&] { screen.Command("Reports/Weather")->trigger(); }));

  // Saved as the introduction was written, and again by "Play Ball!".
  ASSERT_TRUE(SavedForResume()) << "the game is saved before its introduction is written";
  std::error_code gone;
  std::filesystem::remove(season::LeagueFolderFile(engine::TheGame().SavedGameFile), gone);
  ASSERT_FALSE(SavedForResume());
  pregame->PlayBallCommand()->click();
  EXPECT_FALSE(pregame->isVisible());
  EXPECT_TRUE(SavedForResume()) << "Play Ball! saves the game";
  EXPECT_EQ(screen.Session().CloseQuestion(), "Are you sure?") << "the close question is only asked";
  screen.CallButton(1)->click();
  EXPECT_FALSE(pregame->isVisible());
}
// At three-quarter view the lineup boxes stand right of the park: the
// introduction stays inside the park, clear of them, and shows its text whole.
TEST_F(GameScreenMenus, ThePregameIntroductionStandsInsideTheParkAtThreeQuarterView) {
  for (const QSize size : {QSize(1280, 800), QSize(1024, 768)}) {
    const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
    SCOPED_TRACE(name);
    league::League().setup.GameSetup.Set(gs::DiamondDisplay, std::uint8_t{0});
    GameScreenWindow screen;
    screen.resize(size);
    ASSERT_NO_FATAL_FAILURE(OpenPersonsGame(screen, 7, 1, 2, game::Managed::Home));
    QApplication::processEvents();
    PregameFrame* pregame = screen.Pregame();
    ASSERT_TRUE(pregame->isVisible());
    const PaintedField* field = screen.Field();
    const QRect park(field->mapTo(&screen, field->ParkRect().topLeft()), field->ParkRect().size());
    const QRect frame = pregame->geometry();
    EXPECT_TRUE(park.contains(frame)) << "frame at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height() << ", park right edge " << park.right();
    for (int side = 1; side <= 2; ++side) {
      QWidget* box = screen.PanelList(side);
      const QRect lineup(box->mapTo(&screen, QPoint(0, 0)), box->size());
      EXPECT_FALSE(box->isVisible() && frame.intersects(lineup)) << "side " << side << "'s lineup";
    }
    EXPECT_EQ(pregame->Text()->verticalScrollBar()->maximum(), 0) << "the introduction scrolls";
    EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-pregame-three-quarter-" + name + ".png"));
  }
}

// Every item of the menus works: none says "Not yet". Replay and "R" show
// the replay text list, Save Highlight saves once per play, Reset Display
// offers the calls again, Save Game keeps the game for Resume Game, and the
// full-screen lineup choice hides and shows the side panels.
TEST_F(GameScreenMenus, TheOptionsAndQuickItems) {
  GameScreenWindow screen;
  EXPECT_EQ(screen.windowTitle(), "Halvar! PC Baseball ") << "before its game gives it the game's";
  auto& session = screen.Session();
  ASSERT_NO_FATAL_FAILURE(OpenPersonsGame(screen, 11, 3, 5, game::Managed::Visitor));
  for (QAction* a : screen.Menus()->findChildren<QAction*>())
    EXPECT_FALSE(a->toolTip().contains("Not yet")) << a->text().toStdString();
  // The menus' items in their order.
  const auto captions = [&](const QString& menu) {
    QStringList out;
    for (QAction* a : screen.Menus()->actions())
      if (a->text() == menu)
        for (QAction* item : a->menu()->actions()) out << item->text();
    return out.join('|');
  };
  EXPECT_EQ(captions("Options"), "Preferences|Rules|Replay|Mound Trip|Chat|Save Highlight|Delete Last Play|Reset Display|"
                                 "Edit Narrator Translations");
  EXPECT_EQ(captions("Display"), "Fielder Labels|Chalkboard Labels|Player Photos|Lineup Display|Scoreboard|Misc|Park Layout");

  // Before any play the list holds its line of hyphens.
  screen.Command("Options/Replay")->trigger();
  ASSERT_TRUE(screen.ReplayList()->isVisible());
  EXPECT_GE(screen.ReplayList()->List()->count(), 1);
  screen.ReplayList()->HideCommand()->click();
  EXPECT_FALSE(screen.ReplayList()->isVisible());
  for (int k = 0; k < 6 && session.CallAwaited(); ++k) {
    screen.CallButton(1)->click();
    for (int t = 0; t < 200 && !session.CallAwaited(); ++t) QApplication::processEvents();
  }
  ASSERT_TRUE(session.CallAwaited());
  screen.ReplayTextButton()->click();
  ASSERT_TRUE(screen.ReplayList()->isVisible());
  EXPECT_GE(screen.ReplayList()->List()->count(), static_cast<int>(session.PlayByPlay().size()));
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-replay-list-1927.png"));
  screen.ReplayList()->HideCommand()->click();
  // The play-by-play box says what a click on it does, and does it.
  EXPECT_EQ(screen.PlayRows()->toolTip().toStdString(), "Click to view replays.");
  Click(screen.PlayRows(), {screen.PlayRows()->width() - 3, screen.PlayRows()->height() - 3});
  EXPECT_TRUE(screen.ReplayList()->isVisible()) << "a click on the play-by-play box";
  screen.ReplayList()->HideCommand()->click();

  screen.Command("Options/Save Highlight")->trigger();
  screen.Command("Options/Save Highlight")->trigger();
  EXPECT_TRUE(season.Dialogs().Mentions("Highlight saved!") || season.Dialogs().Mentions("This highlight has been saved!"));
  EXPECT_TRUE(season.Dialogs().Mentions("This highlight has been saved!")) << "the second save of one play";

  const int pitches = session.PitchesPlayed();
  screen.Command("Options/Reset Display")->trigger();
  EXPECT_TRUE(session.CallAwaited());
  EXPECT_EQ(session.PitchesPlayed(), pitches);
  EXPECT_TRUE(screen.CallButton(1)->isEnabled());

  EXPECT_EQ(screen.Command("Options/Save Game"), nullptr) << "the game is saved after every play and at Play Ball!";

  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::FullScreenLineupDisplay, std::uint8_t{1});
  QAction* lineups = screen.Command("Quick/Team Lineup - Full Screen");
  ASSERT_NE(lineups, nullptr);
  for (const auto& [size, enabled] : {std::pair{0, false}, std::pair{1, true}}) {
    setup.Set(gs::DiamondDisplay, static_cast<std::uint8_t>(size));
    screen.Refresh();
    EXPECT_EQ(lineups->isEnabled(), enabled) << "screen size " << size;
  }
  const auto choose = [&](const char* caption) {
    emit lineups->menu()->aboutToShow();
    for (QAction* a : lineups->menu()->actions())
      if (a->text() == caption) a->trigger();
  };
  choose("None");
  EXPECT_EQ(setup.Get(gs::FullScreenLineupDisplay), 0);
  EXPECT_FALSE(screen.PanelList(1)->isVisible());
  EXPECT_FALSE(screen.PanelList(2)->isVisible());
  choose("Human Coached Teams");
  EXPECT_TRUE(screen.PanelList(1)->isVisible());
  EXPECT_FALSE(screen.PanelList(2)->isVisible());
  choose("Both Teams");
  EXPECT_TRUE(screen.PanelList(1)->isVisible());
  EXPECT_TRUE(screen.PanelList(2)->isVisible());
  // The park fills the full screen whichever lineups show; the batting
  // side's box stands in its own top corner.
  choose("Team At Bat");
  const int batting = engine::TheGame().BattingSide;
  EXPECT_TRUE(screen.PanelList(batting)->isVisible());
  EXPECT_FALSE(screen.PanelList(3 - batting)->isVisible());
  const QRect box = screen.findChild<QWidget*>(batting == 1 ? "TeamBox1" : "TeamBox2")->geometry();
  EXPECT_LE(batting == 1 ? box.left() : screen.width() - 1 - box.right(), 1);
  EXPECT_EQ(screen.Field()->geometry().right(), screen.width() - 1);
  EXPECT_EQ(screen.Field()->width(), screen.width());
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-full-team-at-bat-1927.png"));
  choose("None");
  EXPECT_EQ(screen.Field()->x(), 0);
  EXPECT_EQ(screen.Field()->width(), screen.width());
  EXPECT_FALSE(screen.findChild<QWidget*>("TeamBox1")->isVisible());
  choose("Both Teams");
  EXPECT_EQ(screen.Field()->width(), screen.width());
  emit lineups->menu()->aboutToShow();
  int checked = 0;
  for (QAction* a : lineups->menu()->actions()) checked += a->isChecked() ? 1 : 0;
  EXPECT_EQ(checked, 1);
}

// Alt+L opens the developer's panel only where the developer folder exists,
// and its "3 Outs" empties the bases; the Quick menu's toggles carry their
// check marks; the league's "Delete Last Play Option" governs the undo item.
TEST_F(GameScreenMenus, TheDevelopersPanelTheTogglesAndTheUndoItem) {
  GameScreenWindow screen;
  auto& session = screen.Session();
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(records::league_rules::DeleteLastPlay, std::uint8_t{0});
  ASSERT_NO_FATAL_FAILURE(OpenPersonsGame(screen, 11, 3, 5, game::Managed::Visitor));
  QAction* panelKey = nullptr;
  QAction* windowKey = nullptr;
  for (QAction* a : screen.actions())
    if (a->objectName() == "ForceResultsCommand") panelKey = a;
    else if (a->objectName() == "ForcedResultsAltFCommand") windowKey = a;
  ASSERT_NE(panelKey, nullptr);
  EXPECT_EQ(panelKey->shortcut(), QKeySequence(Qt::ALT | Qt::Key_L));
  // Alt+F is the window's key too, not only a menu item's letter; without the folder it does nothing.
  ASSERT_NE(windowKey, nullptr);
  EXPECT_EQ(windowKey->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F));
  windowKey->trigger();
  panelKey->trigger();
  {
    const auto* none = screen.findChild<ForcedResultsPanel*>();
    EXPECT_TRUE(none == nullptr || !none->isVisible()) << "no developer folder: nothing";
  }
  const auto folder = platform::HostPath(devtools::statcheck::DeveloperFolder);
  std::filesystem::create_directories(folder);
  // The Options menu holds no item for it, the folder there or not: its key alone reaches it.
  EXPECT_EQ(screen.Command("Options/&Forced Results Pop-up"), nullptr);
  // With the folder, Alt+F shows the forced-result window modally, placed as laid out in twips.
  QRect hidePlace;
  EXPECT_TRUE(OnModal<QDialog>(
      [&](QDialog& w) {
        if (auto* hide = w.findChild<QPushButton*>("Command1")) hidePlace = hide->geometry();
        EXPECT_TRUE(w.grab().save(HALVAR_TEST_OUTPUT "/game-screen-forced-result-window.png"));
        w.hide();
      },
      [&] { windowKey->trigger(); }));
  EXPECT_EQ(hidePlace, QRect(105, 150, 79, 37));
  panelKey->trigger();
  auto* panel = screen.findChild<ForcedResultsPanel*>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(game::ForcedResultsPanelShown());
  // It leaves the play-call buttons, the play-by-play box and its name line to be clicked and read.
  for (const char* kept : {"PlayCallPicture", "PbpPicture", "BatterLabel2011"}) {
    const auto* w = screen.findChild<QWidget*>(kept);
    ASSERT_NE(w, nullptr) << kept;
    if (w->isVisible()) {
      EXPECT_FALSE(panel->geometry().intersects(w->geometry())) << kept;
    }
  }
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-forced-results-panel.png"));
  // A result code typed loosely is written back to its box as the finder used it.
  panel->ResultText()->setText(" hr ");
  ASSERT_TRUE(session.CallAwaited());
  const std::size_t before = session.PlayByPlay().size();
  screen.CallButton(1)->click();
  for (int t = 0; t < 400 && !session.CallAwaited(); ++t) QApplication::processEvents();
  if (session.PlayByPlay().size() == before) screen.ComputerCall();  // a refused call: the computer makes it
  for (int t = 0; t < 400 && !session.CallAwaited(); ++t) QApplication::processEvents();
  EXPECT_EQ(panel->ResultText()->text(), "HR");
  panel->ResultText()->clear();
  for (int k = 0; k < 12 && session.CallAwaited() && engine::TheGame().RunnerOnBase[1] == 0; ++k) {
    screen.CallButton(1)->click();
    for (int t = 0; t < 200 && !session.CallAwaited(); ++t) QApplication::processEvents();
  }
  // "?" builds the runners' report and shows nothing: one line a runner.
  panel->RunnersCommand()->click();
  int runners = 0;
  for (int b = 1; b <= 6; ++b) runners += engine::TheGame().RunnerOnBase[static_cast<std::size_t>(b)] > 0 ? 1 : 0;
  EXPECT_EQ(panel->LastRunnersReport().count("FreeBases:"), runners) << panel->LastRunnersReport().toStdString();
  // The result typed in the box is the one the result finder forces.
  panel->ResultText()->setText("hr");
  EXPECT_EQ(game::CurrentForcedResultBoxes().result, "hr");
  panel->ResultText()->clear();
  EXPECT_EQ(game::CurrentForcedResultBoxes().result, "");
  panel->ThreeOutsCommand()->click();
  EXPECT_EQ(engine::TheGame().Outs, 3);
  EXPECT_EQ(engine::TheGame().RunnerOnBase[1], 0);
  panel->findChild<QPushButton*>("CloseFakeCommand")->click();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(game::ForcedResultsPanelShown());
  std::filesystem::remove_all(folder);

  auto& setup = league::League().setup.GameSetup;
  QAction* sound = screen.Command("Quick/Sound Effects");
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->isCheckable());
  const bool was = setup.Get(gs::SoundEffectsOn) == 1;
  EXPECT_EQ(sound->isChecked(), was);
  sound->trigger();
  EXPECT_EQ(setup.Get(gs::SoundEffectsOn) == 1, !was);
  EXPECT_EQ(sound->isChecked(), !was) << "the check mark follows the setting";
  QAction* narrator = screen.Command("Quick/Narrator");
  ASSERT_NE(narrator, nullptr);
  EXPECT_EQ(narrator->isChecked(), setup.Get(gs::UseNarrator) == 1);
  // The mode's item reads the same in either mode, checked while pitch by pitch.
  QAction* mode = screen.Command("Quick/Pitch-By-Pitch Mode");
  ASSERT_NE(mode, nullptr);
  for (int turn = 0; turn < 2; ++turn) {
    EXPECT_EQ(mode->isChecked(), session.PitchByPitch());
    mode->trigger();
    EXPECT_EQ(mode->text().toStdString(), "Pitch-By-Pitch Mode");
  }

  // Plays under a league without the option leave the item off; with it, on.
  QAction* undo = screen.Command("Options/Delete Last Play");
  ASSERT_NE(undo, nullptr);
  for (int k = 0; k < 3 && !session.Over(); ++k) {
    if (session.CallAwaited()) screen.CallButton(1)->click();
    for (int t = 0; t < 200 && !session.CallAwaited(); ++t) QApplication::processEvents();
  }
  EXPECT_FALSE(undo->isEnabled());
  rules.Set(records::league_rules::DeleteLastPlay, std::uint8_t{1});
  for (int k = 0; k < 20 && !session.Over() && !undo->isEnabled(); ++k) {
    if (session.CallAwaited()) screen.CallButton(1)->click();
    for (int t = 0; t < 200 && !session.CallAwaited(); ++t) QApplication::processEvents();
  }
  EXPECT_TRUE(undo->isEnabled());
}

// The screen's own preferences window opens filled from the stored setup and
// the game's managers; its Play! keeps a watched game watched.
TEST_F(GameScreenMenus, ThePreferencesTheScreenOpensAreFilled) {
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::SoundEffectsOn, std::uint8_t{1});
  formulas::SeedRandom(5);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::None), "");
  session.WatchComputerGame(true);
  bool computerBoth = false, soundShown = false;
  EXPECT_TRUE(OnModal<PreferencesWindow>(
      [&](PreferencesWindow& w) {
        computerBoth = w.ComputerOption(1)->isChecked() && w.ComputerOption(2)->isChecked();
        if (auto* sound = dynamic_cast<QCheckBox*>(w.Control("SoundEffectsOn"))) soundShown = sound->isChecked();
        EXPECT_TRUE(SaveWindowPicture(w, "game-screen-preferences-1927.png"));
        w.MainButton()->click();
      },
      [&] {
        screen.show();
        screen.Activate();
      }));
  EXPECT_TRUE(computerBoth);
  EXPECT_TRUE(soundShown);
  EXPECT_TRUE(session.SetUpDone());
  EXPECT_EQ(engine::TheGame().ManagerKind[1], league::ManagerKind::Computer);
  EXPECT_EQ(engine::TheGame().ManagerKind[2], league::ManagerKind::Computer);
  EXPECT_TRUE(session.Watched());
  EXPECT_EQ(screen.PauseCommand()->text(), "Continue");

  // Opened again mid-game, the managers cannot change there, and the
  // spectator's pause button is hidden until the window closes.
  screen.Refresh();
  EXPECT_TRUE(screen.PauseCommand()->isVisible());
  bool managersFixed = false, pauseHidden = false;
  EXPECT_TRUE(OnModal<PreferencesWindow>(
      [&](PreferencesWindow& w) {
        managersFixed = !w.ManagerFrame(1)->isEnabled() && w.ComputerOption(1)->isChecked();
        screen.Refresh();
        pauseHidden = !screen.PauseCommand()->isVisible();
        w.MainButton()->click();
      },
      [&] { screen.Command("Quick/Game Preferences")->trigger(); }));
  EXPECT_TRUE(managersFixed);
  EXPECT_TRUE(pauseHidden);
  EXPECT_TRUE(screen.PauseCommand()->isVisible());
  EXPECT_TRUE(session.Watched());
}

// A watched game waits while the preferences window is open over it, and
// plays on once the window is closed.
TEST_F(GameScreenMenus, AWatchedGameWaitsWhileThePreferencesAreOpen) {
  formulas::SeedRandom(11);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::None), "");
  session.WatchComputerGame(true);
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  screen.PauseCommand()->click();
  for (int k = 0; k < 200 && session.PitchesPlayed() < 3; ++k) QApplication::processEvents();
  ASSERT_GE(session.PitchesPlayed(), 3);
  int whileOpen = -1, opened = -1;
  EXPECT_TRUE(OnModal<PreferencesWindow>(
      [&](PreferencesWindow& w) {
        opened = session.PitchesPlayed();
        for (int k = 0; k < 200; ++k) QApplication::processEvents();
        whileOpen = session.PitchesPlayed();
        w.MainButton()->click();
      },
      [&] { screen.Command("Quick/Game Preferences")->trigger(); }));
  EXPECT_EQ(whileOpen, opened);
  for (int k = 0; k < 400 && session.PitchesPlayed() <= whileOpen; ++k) QApplication::processEvents();
  EXPECT_GT(session.PitchesPlayed(), whileOpen) << "the game goes on after the window";
}

// After a menu's window closes the number keys call again; the call panel
// shows the mode and its click switches it.
TEST_F(GameScreenMenus, KeysAfterAMenuAndTheModeSwitch) {
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_NO_FATAL_FAILURE(OpenPersonsGame(screen, 9, 1, 2, game::Managed::Both));
  screen.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(session.CallAwaited());
  EXPECT_TRUE(WeatherOpens([&] { screen.Command("Reports/Weather")->trigger(); }));
  for (int k = 0; k < 20; ++k) QApplication::processEvents();
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->window(), &screen) << "the keyboard came back to the game screen";
  const bool offenceBefore = session.OffenceCalls();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
  QApplication::sendEvent(target, &key);
  EXPECT_NE(session.OffenceCalls(), offenceBefore) << "the key made the defence's call";

  EXPECT_EQ(screen.PitchModeButton()->text().trimmed(), "Ab Mode");
  screen.PitchModeButton()->click();
  EXPECT_TRUE(session.PitchByPitch());
  EXPECT_EQ(screen.PitchModeButton()->text().trimmed(), "Pitch Mode");
  screen.PitchModeButton()->click();
  EXPECT_FALSE(session.PitchByPitch());
}

// Enter is no call on the game screen: not with the keyboard back after a
// window, nor after a call button was clicked, which keeps no keys (the blank
// is then still the computer's call, not that button's).
TEST_F(GameScreenMenus, EnterMakesNoCallAndTheBlankStaysTheComputers) {
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_NO_FATAL_FAILURE(OpenPersonsGame(screen, 9, 1, 2, game::Managed::Both));
  screen.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(session.CallAwaited());
  const auto keyTarget = [&]() -> QWidget* {
    return QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(&screen);
  };
  const auto pressEnters = [&] {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
      QKeyEvent enter(QEvent::KeyPress, key, Qt::NoModifier, "\r");
      QApplication::sendEvent(keyTarget(), &enter);
    }
  };
  const auto unchanged = [&](const char* when) {
    const bool offence = session.OffenceCalls();
    const int pitches = session.PitchesPlayed();
    pressEnters();
    EXPECT_EQ(session.OffenceCalls(), offence) << when;
    EXPECT_EQ(session.PitchesPlayed(), pitches) << when;
    EXPECT_TRUE(session.CallAwaited()) << when;
  };
  unchanged("Enter on the screen");
  EXPECT_TRUE(WeatherOpens([&] { screen.Command("Reports/Weather")->trigger(); }));
  for (int k = 0; k < 20; ++k) QApplication::processEvents();
  unchanged("Enter after a window closed");

  // The defence's call clicked: the offence's turn; Enter still calls nothing.
  ASSERT_FALSE(session.OffenceCalls());
  QPushButton* first = screen.CallButton(1);
  Click(first, first->rect().center());
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(first->rect().center()),
                      first->mapToGlobal(QPointF(first->rect().center())), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(first, &release);
  ASSERT_TRUE(session.OffenceCalls());
  unchanged("Enter after a call button was clicked");
  EXPECT_NE(keyTarget(), first) << "the clicked call button took the keys (its blank would be its own call)";
}

// When a plate appearance ends the engine writes the mode item's own caption
// for the next batter ("Turn ON/OFF Pitch-By-Pitch Mode") and the mode label;
// the screen's repaint after the play reads "Pitch-By-Pitch Mode", checked
// while pitch by pitch.
TEST_F(GameScreenMenus, TheModeItemsCaptionsBeforeTheNextBatterAndAfterTheRepaint) {
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_NO_FATAL_FAILURE(OpenPersonsGame(screen, 9, 1, 2, game::Managed::Both));
  QApplication::processEvents();
  screen.Refresh();
  QAction* mode = screen.Command("Quick/Pitch-By-Pitch Mode");
  ASSERT_NE(mode, nullptr);
  for (int turn = 0; turn < 2; ++turn) {
    // The session's calls alone: the engine plays, the screen does not repaint.
    const int batter = engine::TheGame().CurrentBatter, side = engine::TheGame().BattingSide;
    for (int guard = 0; guard < 200 && !session.Over() && engine::TheGame().CurrentBatter == batter &&
                        engine::TheGame().BattingSide == side;
         ++guard)
      session.ComputerCall();
    ASSERT_FALSE(session.Over());
    const bool pitchByPitch = session.PitchByPitch();
    EXPECT_EQ(mode->text().toStdString(), pitchByPitch ? "Turn OFF Pitch-By-Pitch Mode" : "Turn ON Pitch-By-Pitch Mode");
    EXPECT_EQ(screen.PitchModeButton()->text().toStdString(), pitchByPitch ? " Pitch Mode " : " Ab Mode ");
    screen.Refresh();
    EXPECT_EQ(mode->text().toStdString(), "Pitch-By-Pitch Mode");
    EXPECT_EQ(mode->isChecked(), pitchByPitch);
    mode->trigger();  // the other mode for the next batter's turn
  }
}

// Plays the game on, the person's calls as the computer makes them (his own
// plain call "1" with `own`, so the questions of a play are his), until
// `reached` holds or the game ends.
bool PlayOn(GameScreenWindow& screen, const std::function<bool()>& reached, bool own = false) {
  auto& session = screen.Session();
  for (int guard = 0; guard < 5000 && !session.Over() && !reached(); ++guard) {
    if (session.CallAwaited()) {
      if (!own || session.CallButton(1).refused) session.ComputerCall();
    } else if (!session.StepWatched()) {
      break;
    }
  }
  return reached();
}

// The pointer over the count shows the box score so far once the game has
// left its start; over an inning's cell of the large line score, that
// half-inning's plays under the club's heading; the right button on the play
// list opens the Options menu and on the park the Quick menu.
TEST_F(GameScreenMenus, TheScoreboardsHoverPanelsAndTheRightButtonsMenus) {
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_NO_FATAL_FAILURE(OpenPersonsGame(screen, 11, 3, 5, game::Managed::Visitor));
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::At<std::uint8_t>{16725}, std::uint8_t{1});  // "Mouse-Over Boxscore"
  setup.Set(records::At<std::uint8_t>{16463}, std::uint8_t{2});  // a large scoreboard
  PaintedField* field = screen.Field();
  const auto move = [&](QPoint at) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), field->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(field, &e);
  };
  screen.Refresh();
  QApplication::processEvents();
  QRect board = field->ScoreboardRect();
  ASSERT_FALSE(board.isEmpty());
  const auto countPoint = [&] { return QPoint(board.center().x(), board.bottom() - 3); };
  move(countPoint());
  auto* box = screen.findChild<QFrame*>("BoxPicture");
  EXPECT_TRUE(box == nullptr || !box->isVisible()) << "not before the game has left its start";

  ASSERT_TRUE(PlayOn(screen, [&] { return engine::TheGame().Outs >= 1 || engine::TheGame().Inning > 1; }));
  screen.Refresh();
  QApplication::processEvents();
  board = field->ScoreboardRect();
  move(countPoint());
  box = screen.findChild<QFrame*>("BoxPicture");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_GE(box->geometry().top(), field->mapTo(&screen, board.bottomLeft()).y());
  // Sized by the park's and the board's twips alone: nine tenths of the park
  // less half the board's height across, 32 twips a line per point of its
  // type and 300 more down, centred under the board.
  {
    const double twips = 15;
    const double width = field->ParkRect().width() * twips * 0.9 - board.height() * twips * 0.5;
    const auto lines = static_cast<double>(game::MouseOverBoxLines().size());
    const double points = std::min(9.0, box->findChild<QLabel*>()->font().pointSizeF());
    EXPECT_NEAR(box->width(), width / twips, 1.0);
    EXPECT_NEAR(box->height(), (lines * points * 32 + 300) / twips, 1.0);
    EXPECT_NEAR(box->geometry().center().x(), field->mapTo(&screen, board.center()).x(), 2.0);
  }
  // The reports' box panel, its "Hide" at its foot.
  auto* hideBox = box->findChild<QPushButton*>("HideBoxPictureCommand");
  ASSERT_NE(hideBox, nullptr);
  EXPECT_TRUE(box->rect().contains(hideBox->geometry())) << "Hide within the panel";
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-hover-box-1927.png"));

  // The visitors' first inning: the cell of row 1 under the column that shows inning 1.
  const game::ScoreboardCells& cells = field->Screen().scoreboard;
  double x = board.left() + 4;
  int column = 0;
  for (int c = 0; c < game::kScoreColumns; ++c) {
    if (cells.scoreGridInnings[static_cast<std::size_t>(c)] == 1) {
      column = c;
      break;
    }
    x += cells.width[static_cast<std::size_t>(c)] * 0.85 / 15;
  }
  ASSERT_GT(column, 0);
  const double rowH = (board.height() - 6) / 4.0;
  move(QPoint(static_cast<int>(x + 3), static_cast<int>(board.top() + 2 + rowH * 1.5)));
  EXPECT_FALSE(box->isVisible()) << "the grid takes the box away";
  auto* half = screen.findChild<QFrame*>("BatterDayPicture");
  ASSERT_NE(half, nullptr);
  EXPECT_TRUE(half->isVisible());
  auto* header = half->findChild<QLabel*>("BatterDayHeader");
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(header->text().endsWith(" 1st Inning")) << header->text().toStdString();
  // The visitors' heading in their lineup header's colours, not their road ones.
  {
    const auto [ink, back] = session.TeamColours(1);
    const QImage heading = header->grab().toImage();
    EXPECT_EQ(heading.pixelColor(1, 1), QColor(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF));
    EXPECT_NE(ink, back);
  }
  // The board's width; each play on its own label at its designed top, one
  // line high, the foot 200 twips under the last.
  EXPECT_EQ(half->width(), board.width());
  const DayLabelPlaces places = DayLabelPlacesOf(field->font(), header->geometry().bottom());
  int lastBottom = header->geometry().bottom();
  int shown = 0;
  for (const QLabel* play : half->findChildren<QLabel*>("BatterDayLabel")) {
    if (!play->isVisibleTo(half)) continue;
    EXPECT_EQ(play->y(), places.Top(shown)) << play->text().toStdString();
    EXPECT_EQ(play->height(), places.height) << play->text().toStdString();
    EXPECT_FALSE(play->wordWrap());
    lastBottom = std::max(lastBottom, play->geometry().bottom());
    ++shown;
  }
  EXPECT_GT(shown, 0);
  EXPECT_NEAR(half->height() - 1 - lastBottom, 200.0 / 15, 1.0);
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-hover-inning-1927.png"));
  // A click on its heading puts it away; the cell shows it again.
  Click(header, {2, 2});
  EXPECT_FALSE(half->isVisible()) << "a click on the heading";
  move(QPoint(static_cast<int>(x + 3), static_cast<int>(board.top() + 2 + rowH * 1.5)));
  EXPECT_TRUE(half->isVisible());
  move(QPoint(board.left() + 6, static_cast<int>(board.top() + 2 + rowH * 1.5)));
  EXPECT_FALSE(half->isVisible()) << "the clubs' names hide it";
  // The pointer gone from the board onto the park takes it away too.
  move(QPoint(static_cast<int>(x + 3), static_cast<int>(board.top() + 2 + rowH * 1.5)));
  ASSERT_TRUE(half->isVisible());
  move(QPoint(board.center().x(), field->ParkRect().bottom() - 5));
  EXPECT_FALSE(half->isVisible()) << "the park hides it";
  // It stands where the batter's plays would: his name does not replace it,
  // and a repaint or a new size of the window puts it away as it does his.
  const auto overCell = [&] {
    board = field->ScoreboardRect();
    move(QPoint(static_cast<int>(x + 3), static_cast<int>(board.top() + 2 + rowH * 1.5)));
  };
  overCell();
  ASSERT_TRUE(half->isVisible());
  if (QWidget* name = screen.findChild<QWidget*>("BatterLabel2011")) {
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(name, &enter);
  }
  EXPECT_TRUE(half->isVisible()) << "the batter's name leaves the half-inning in place";
  EXPECT_FALSE(field->DayListShown());
  screen.Refresh();
  EXPECT_FALSE(half->isVisible()) << "a repaint";
  overCell();
  ASSERT_TRUE(half->isVisible());
  screen.resize(screen.width() - 40, screen.height() - 20);
  QApplication::processEvents();
  EXPECT_FALSE(half->isVisible()) << "a new size";

  // The right button: the play-by-play's menu is Options, the park's Quick.
  const auto rightClick = [&](QWidget* on, QPoint at) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, on->mapToGlobal(at));
    QApplication::sendEvent(on, &e);
    QApplication::processEvents();
  };
  QMenu* options = qobject_cast<QMenu*>(screen.Command("Options/Preferences")->parent());
  QMenu* quick = qobject_cast<QMenu*>(screen.Command("Quick/Game Preferences")->parent());
  ASSERT_NE(options, nullptr);
  ASSERT_NE(quick, nullptr);
  PlayRowsPanel* rows = nullptr;
  for (QWidget* w : screen.findChildren<QWidget*>())
    if (auto* panel = dynamic_cast<PlayRowsPanel*>(w); panel && panel->isVisible()) rows = panel;
  ASSERT_NE(rows, nullptr);
  rightClick(rows, {5, 5});
  EXPECT_TRUE(options->isVisible());
  options->hide();
  const QRect park = field->ParkRect();
  rightClick(field, {park.center().x(), park.bottom() - 5});
  EXPECT_TRUE(quick->isVisible());
  quick->hide();
  QWidget* statBox = screen.findChild<QWidget*>("Picture1-1");
  ASSERT_NE(statBox, nullptr);
  if (statBox->isVisible()) {
    QMenu* photos = nullptr;
    for (QMenu* m : screen.Menus()->findChildren<QMenu*>())
      if (m->title() == "Player Photos") photos = m;
    ASSERT_NE(photos, nullptr);
    rightClick(statBox, {10, statBox->height() / 2});
    EXPECT_TRUE(photos->isVisible()) << "the stat box's photo opens the photos' menu";
    photos->hide();
  }
  (void)session;
}

// The manager's dialogs as the picture run shows them: each in the situation
// that opens it for the person and filled from it, never over a game that
// does not call for it. The home side's person sends no pinch hitter while
// the visitors bat, and his pinch hitter lists his own bench; the steal list
// holds the bases' choices; the base coach puts the question of a play.
TEST_F(GameScreenMenus, EachManagersDialogComesInItsSituation) {
  GameScreenWindow screen;
  auto& session = screen.Session();
  // Seed 2's game brings each dialog's situation (it moves when the engine's draws do).
  ASSERT_NO_FATAL_FAILURE(OpenPersonsGame(screen, 2, 1, 2, game::Managed::Home));
  QApplication::processEvents();
  ManagerOpeners& dialogs = screen.ManagerDialogs();
  ASSERT_TRUE(session.CallAwaited());
  ASSERT_EQ(engine::TheGame().BattingSide, 1);
  for (const char* name : {"pinch-hitter", "runner", "steal", "squeeze"})
    EXPECT_EQ(dialogs.ShowForPicture(name, session), nullptr) << name << " while the visitors bat";

  ASSERT_TRUE(PlayOn(screen, [&] { return dialogs.PictureDue("pinch-hitter", session); }));
  auto* pinch = dynamic_cast<PinchHitterDialog*>(dialogs.ShowForPicture("pinch-hitter", session));
  ASSERT_NE(pinch, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(engine::TheGame().BattingSide, 2);
  EXPECT_EQ(pinch->BenchLabel()->text().toStdString(), session.TeamCity(2) + " Bench");
  EXPECT_TRUE(SaveWindowPicture(*pinch, "game-screen-dialog-pinch-hitter-1927.png"));
  pinch->hide();

  ASSERT_TRUE(PlayOn(screen, [&] { return dialogs.PictureDue("steal", session); }));
  auto* steal = dynamic_cast<PlayChoiceDialog*>(dialogs.ShowForPicture("steal", session));
  ASSERT_NE(steal, nullptr);
  QApplication::processEvents();
  EXPECT_GE(steal->List()->count(), 2);
  EXPECT_TRUE(SaveWindowPicture(*steal, "game-screen-dialog-steal-1927.png"));
  steal->hide();

  // The base coach's window answers only while the program's own windows
  // answer the game's questions, as in the desktop program; a message box
  // a play opens meanwhile is closed at once.
  platform::Dialogs& testDialogs = platform::CurrentDialogs();
  QtDialogs windows(&screen);
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), windows};
  QTimer closer;
  closer.setInterval(20);
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(QMessageBox::Ok);
  });
  closer.start();
  dialogs.PictureRun("base-coach");
  const bool asked = PlayOn(screen, [&] { return !dialogs.PlayPicture().isNull(); }, true);
  closer.stop();
  dialogsBound.emplace(platform::DialogsBinding(), testDialogs);
  ASSERT_TRUE(asked);
  const BaseCoachDialog* coach = dialogs.CoachWindow();
  const std::string city = session.TeamCity(engine::BaseCoach().BaseCoachSide);
  const std::string question = coach->QuestionLabel()->text().toStdString();
  EXPECT_FALSE(city.empty());
  EXPECT_TRUE(question.starts_with(city + ": ")) << question;
  EXPECT_GT(question.size(), city.size() + 4) << "the question itself";
  // The asking club's manager of the season, as the bundled season names him.
  const std::string manager = coach->ManagerLabel()->text().trimmed().toStdString();
  const int coachTeam = league::Game().SideTeamNumber[static_cast<std::size_t>(engine::BaseCoach().BaseCoachSide)];
  EXPECT_EQ(manager, platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(coachTeam)].Get(
                         records::team::ManagerName)));
  EXPECT_NE(manager.find(' '), std::string::npos) << "a first and a last name, not an empty box: " << manager;
  EXPECT_FALSE(coach->isVisible()) << "answered as an unseen game answers it";
  EXPECT_TRUE(dialogs.PlayPicture().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") +
                                                                "game-screen-dialog-base-coach-1927.png"),
                                         "PNG"));
}

// A link that says how often the preferences were shown over it, and whose
// side (none to start with) the test chooses.
struct CountingLink : game::GameLink {
  int linkedSide = 0;
  int preferencesShown = 0;
  int LinkedSide() const override { return linkedSide; }
  void PreferencesShown() override { ++preferencesShown; }
};

void PressKey(QWidget& w, char key) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
  QApplication::sendEvent(&w, &press);
}

// The "G" key shows the preferences as their menu items do and sends the
// rules over the link afterwards; over a link "C" and the blank make no
// computer call.
TEST_F(GameScreenMenus, TheKeysOfThePreferencesAndTheComputerCallOverALink) {
  CountingLink link;
  GameScreenWindow screen(nullptr, link);
  ASSERT_NO_FATAL_FAILURE(OpenPersonsGame(screen, 11, 3, 5, game::Managed::Visitor));
  auto& session = screen.Session();
  ASSERT_TRUE(PlayOn(screen, [&] { return session.CallAwaited() && session.CallingSide() == 1; }));
  screen.Refresh();
  EXPECT_TRUE(OnModal<PreferencesWindow>([](PreferencesWindow& w) { w.reject(); }, [&] { PressKey(screen, 'G'); }));
  EXPECT_EQ(link.preferencesShown, 1);
  link.linkedSide = 2;
  screen.Refresh();
  // This side's own call, yet the computer-call button is off over the link.
  ASSERT_TRUE(session.CallAwaited() && session.CallingSide() == 1);
  const auto* cpu = screen.findChild<QPushButton*>("CpuCommand");
  ASSERT_NE(cpu, nullptr);
  EXPECT_FALSE(cpu->isEnabled());
  const int pitches = session.PitchesPlayed();
  for (const char key : {'C', ' '}) PressKey(screen, key);
  EXPECT_EQ(session.PitchesPlayed(), pitches);
  EXPECT_EQ(engine::TheGame().ManagerKind[1], league::ManagerKind::Human);
  EXPECT_TRUE(session.CallAwaited());
  link.linkedSide = 0;
}

// The window the preferences are opened over, as the main window shows its page.
struct CountedOpeningPage : QWidget, OpeningPage {
  int repaints = 0;
  void RepaintOpeningPage() override { ++repaints; }
};

// "Default All Game Preferences" answered Yes rebuilds the opening page under
// the window, also through the game screen opened over it.
TEST_F(GameScreenMenus, DefaultAllRepaintsTheOpeningPage) {
  CountedOpeningPage page;
  QWidget between(&page);
  PreferencesWindow window(&between, PreferencesRole::Ok);
  window.show();
  window.Activate();
  season.Dialogs().useDefault = false;
  season.Dialogs().answer = false;
  window.DefaultAll();
  EXPECT_EQ(page.repaints, 0) << "No changes nothing";
  season.Dialogs().answer = true;
  window.DefaultAll();
  EXPECT_EQ(page.repaints, 1);
  // Over no opening page there is none to repaint.
  PreferencesWindow alone(nullptr, PreferencesRole::Ok);
  alone.show();
  alone.Activate();
  alone.DefaultAll();
  EXPECT_EQ(page.repaints, 1);
}

// The opening menu's colours show on its page at once; the buttons' colour,
// the report colours and any colour chosen for a game waiting to start do not
// repaint it.
TEST_F(GameScreenMenus, AnOpeningMenuColourRepaintsTheOpeningPage) {
  CountedOpeningPage page;
  PreferencesWindow window(&page, PreferencesRole::Ok);
  window.show();
  window.Activate();
  window.ChooseColour("GridColors(3)", QColor(10, 20, 30));
  EXPECT_EQ(page.repaints, 1);
  window.ChooseColour("MainWindowColor", QColor(10, 20, 30));
  EXPECT_EQ(page.repaints, 1);
  // A game pending (its opener has set it in progress) leaves the page as it is.
  league::Game().GameInProgress = true;
  CountedOpeningPage underGame;
  PreferencesWindow beforePlay(&underGame, PreferencesRole::Play);
  beforePlay.show();
  beforePlay.Activate();
  beforePlay.ChooseColour("GridColors(3)", QColor(10, 20, 30));
  EXPECT_EQ(underGame.repaints, 0);
  league::Game().GameInProgress = false;
}

// The opening page's font size and its standings' magic numbers repaint the
// page at once while no game is pending; the font is saved first, the magic
// numbers stored only then.
TEST_F(GameScreenMenus, TheOpeningFontAndMagicNumbersRepaintTheOpeningPage) {
  namespace gs = records::game_setup;
  auto& setup = league::League().setup.GameSetup;
  for (const bool pending : {false, true}) {
    league::Game().GameInProgress = pending;
    CountedOpeningPage page;
    PreferencesWindow window(&page, PreferencesRole::Ok);
    window.show();
    window.Activate();
    auto* font = static_cast<QComboBox*>(window.Control("OpeningFontSize"));
    auto* magic = static_cast<QComboBox*>(window.Control("StandingsMagicChoice"));
    ASSERT_NE(font, nullptr);
    ASSERT_NE(magic, nullptr);
    const int magicBefore = setup.Get(gs::StandingsMagicChoice);
    font->setCurrentIndex(font->currentIndex() == 3 ? 4 : 3);
    EXPECT_EQ(page.repaints, pending ? 0 : 1) << "pending " << pending;
    EXPECT_EQ(setup.Get(gs::OpeningFontSize), font->currentIndex()) << "stored whatever is pending";
    const int chosen = magicBefore == 1 ? 2 : 1;
    magic->setCurrentIndex(chosen);
    EXPECT_EQ(page.repaints, pending ? 0 : 2) << "pending " << pending;
    EXPECT_EQ(setup.Get(gs::StandingsMagicChoice), pending ? magicBefore : chosen) << "pending " << pending;
  }
  league::Game().GameInProgress = false;
}

struct ExhibitionCase {
  const char* year;
  int visitor, home;
  const char* dayNight;
  int startHour;  // before the home club's time zone
  const char* boxTime;
};

class ExhibitionSetUp : public ::testing::TestWithParam<ExhibitionCase> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
};

// An exhibition has one date (where the league stands), one time of day
// (night games from 1935 on) with its start time, and its weather from the
// set-up on; its box says so and no longer calls it a playoff game.
TEST_P(ExhibitionSetUp, OneDateTimeOfDayAndWeather) {
  const ExhibitionCase c = GetParam();
  halvar::testing::SeasonGame season(c.year, "AL");
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(3);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(c.visitor, c.home, game::Managed::None), "");
  const auto standing = season::LeagueStandingDate();
  EXPECT_GE(standing.first, 3);
  EXPECT_EQ(engine::TheGame().Today.month, standing.first);
  EXPECT_EQ(engine::TheGame().Today.day, standing.second);
  const auto& g = engine::TheGame();
  EXPECT_EQ(g.DayNight, league::DayNightOfLetter(c.dayNight));
  EXPECT_EQ((g.StartClock / 100 + 24) % 24 >= c.startHour - 4 && g.StartClock / 100 <= c.startHour + 4, true)
      << g.StartClock;
  EXPECT_GE(g.Temperature, 0) << "the weather is drawn at the set-up";
  EXPECT_EQ(g.GameType, league::GameKind::Exhibition);

  // The headless exhibition of the same clubs: the same date and time of day in its box's lines.
  ASSERT_EQ(devtools::PlayGameCommand({"play-game", std::to_string(c.visitor), std::to_string(c.home), "--seed", "3"}), 0);
  EXPECT_EQ(engine::TheGame().Today.month, standing.first);
  std::string information;
  for (const std::string& line : season::GameInformationLines()) information += line + "\n";
  EXPECT_NE(information.find(c.boxTime), std::string::npos) << information;
  EXPECT_EQ(information.find("Playoff Game"), std::string::npos) << information;
}

INSTANTIATE_TEST_SUITE_P(Seasons, ExhibitionSetUp,
                         ::testing::Values(ExhibitionCase{"1927", 1, 2, "D", 13, "Day Game"},
                                           ExhibitionCase{"2019", 3, 4, "N", 19, "Night Game"}));

}  // namespace
}  // namespace halvar::ui
