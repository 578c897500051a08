// The game screen, offscreen, on the 1927 American League and on 2019's (with
// the designated hitter): a seeded game the person plays by clicks and keys
// to its end with a pinch hitter and a reliever, a watched computer game
// paused and continued, the close answered No, and pictures to look at.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QGroupBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/game_state.h"
#include "engine/finder/stages.h"
#include "league/files/daily_status_state.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "records/ticker_record.h"
#include "ui/gamescreen/ticker_panel.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "game/sound/announcements.h"
#include "season/box/box_file.h"
#include "season/saves/saved_game.h"
#include "season/setup/game_start_state.h"
#include "support/game_fixture.h"
#include "support/open_positions.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "records/game_setup_record.h"
#include "reports/dispatcher.h"
#include "ui/card/card_window.h"
#include "ui/gamescreen/game_over_window.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/pregame_frame.h"
#include "ui/gamescreen/marker_view.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/report/versus_windows.h"
#include "ui/roster/roster_window.h"

namespace halvar::ui {
namespace {

void Save(QWidget& w, const std::string& name) {
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name), "PNG")) << name;
}

void Key(QWidget& w, char key) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
  QApplication::sendEvent(&w, &press);
}

struct ScreenCase {
  const char* year;
  int visitor, home;
  std::uint64_t seed;
  const char* picture;
};

class PersonPlaysOnScreen : public ::testing::TestWithParam<ScreenCase> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
};

// The person manages the home club: button clicks and number keys in turn,
// a pinch hitter from the bench list in the sixth, a reliever from the
// bullpen list in the seventh, to the end; "Game Over!" is said once and the
// box is written.
TEST_P(PersonPlaysOnScreen, AWholeGameByClicksAndKeys) {
  const ScreenCase c = GetParam();
  halvar::testing::SeasonGame season(c.year, "AL");
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(c.seed);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(c.visitor, c.home, game::Managed::Home), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  auto& session = screen.Session();
  ASSERT_TRUE(session.CallAwaited());
  EXPECT_TRUE(screen.CallButton(1)->isEnabled());
  EXPECT_EQ(screen.CallButton(1)->text().left(7), "1 Pitch");
  EXPECT_FALSE(screen.PauseCommand()->isVisible());
  Save(screen, std::string("game-screen-") + c.picture + "-first-pitch.png");

  auto& g = engine::TheGame();
  bool pinchHit = false, relieved = false, midGameSaved = false;
  int turn = 0;
  for (int guard = 0; guard < 6000 && !screen.GameOverShown(); ++guard) {
    QApplication::processEvents();
    if (screen.GameOverShown()) break;
    if (!session.CallAwaited()) continue;  // the step timer plays the computer's pitches
    if (!pinchHit && g.Inning >= 6 && g.BattingSide == 2 && session.OffenceCalls()) {
      screen.ShowPanel(2, game::PanelList::Bench);
      const int before = g.BattingOrder[2][static_cast<std::size_t>(g.BattingSlot[2])];
      for (int row = 0; row < screen.PanelList(2)->count() && !pinchHit; ++row) {
        screen.PanelRowChosen(2, row);
        pinchHit = g.BattingOrder[2][static_cast<std::size_t>(g.BattingSlot[2])] != before;
      }
      screen.ShowPanel(2, game::PanelList::Lineup);
      continue;
    }
    // A fielder hurt or sent off is replaced, and a mound a pinch hitter left
    // is filled, before the next call.
    if (g.FieldingSide == 2 && !session.OffenceCalls()) halvar::testing::FillOpenPositions(session);
    const bool moundOpen = g.FieldersByPosition[2][1] == 0;
    if (((!relieved && g.Inning >= 7) || moundOpen) && g.FieldingSide == 2 && !session.OffenceCalls()) {
      screen.ShowPanel(2, game::PanelList::Bullpen);
      const int before = g.FieldersByPosition[2][1];
      for (int row = 0; row < screen.PanelList(2)->count() && !relieved; ++row) {
        screen.PanelRowChosen(2, row);
        relieved = g.FieldersByPosition[2][1] != before;
      }
      continue;
    }
    if (!midGameSaved && g.Inning >= 5) {
      Save(screen, std::string("game-screen-") + c.picture + "-mid-game.png");
      midGameSaved = true;
    }
    if (++turn % 2 == 0) Key(screen, '1');
    else screen.CallButton(1)->click();
  }
  EXPECT_TRUE(pinchHit);
  EXPECT_TRUE(relieved);
  ASSERT_TRUE(screen.GameOverShown());
  EXPECT_TRUE(session.Finished());
  int said = 0;
  for (const auto& m : season.Dialogs().messages) said += m == session.FinalText() ? 1 : 0;
  EXPECT_EQ(said, 1);
  EXPECT_TRUE(std::filesystem::exists(season::BoxFileHostPath({game::kFinishedGameBox, false})));
  EXPECT_FALSE(screen.StepTimer()->isActive());
}

INSTANTIATE_TEST_SUITE_P(Seasons, PersonPlaysOnScreen,
                         ::testing::Values(ScreenCase{"1927", 1, 2, 27, "1927"},
                                           ScreenCase{"2019", 3, 4, 19, "2019-dh"}));

// Counts the report windows the screen's and the game-over window's commands open.
class CountingPresenter : public reports::ReportPresenter {
 public:
  void ShowReportWindow() override { ++shown; }
  bool OpenDocument(const std::filesystem::path&) override { return false; }
  int shown = 0;
};

class WatchedOnScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
};

// A watched computer game waits on "Continue", runs on the step timer, is
// handed to the person by "Pause" (the timer idle), closing it then is
// answered No and the game goes on, and "Continue" plays it to its end.
TEST_F(WatchedOnScreen, PauseAndContinueAndACloseAnsweredNo) {
  halvar::testing::SeasonGame season("2019", "AL");
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(64);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(5, 11, game::Managed::None), "");
  session.WatchComputerGame(true);
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  ASSERT_TRUE(screen.PauseCommand()->isVisible());
  EXPECT_EQ(screen.PauseCommand()->text(), "Continue");
  EXPECT_FALSE(screen.StepTimer()->isActive());
  EXPECT_EQ(session.PitchesPlayed(), 0);

  screen.PauseCommand()->click();
  EXPECT_EQ(screen.PauseCommand()->text(), "Pause");
  for (int k = 0; k < 200 && session.PitchesPlayed() < 20; ++k) QApplication::processEvents();
  EXPECT_GE(session.PitchesPlayed(), 20);
  // Closing a running computer game is refused.
  screen.close();
  EXPECT_TRUE(screen.isVisible());

  screen.PauseCommand()->click();
  QApplication::processEvents();
  EXPECT_FALSE(screen.StepTimer()->isActive());
  EXPECT_TRUE(screen.PauseCommand()->isVisible());
  EXPECT_EQ(screen.PauseCommand()->text(), "Continue");
  const int pitches = session.PitchesPlayed();
  ASSERT_TRUE(session.CallAwaited());
  EXPECT_TRUE(screen.QuickButton()->isEnabled());
  Save(screen, "game-screen-2019-paused.png");

  season.Dialogs().useDefault = false;
  season.Dialogs().answer = false;
  screen.close();
  EXPECT_TRUE(screen.isVisible());
  EXPECT_TRUE(engine::TheGame().GameUnderway);
  screen.QuickButton()->click();
  EXPECT_GT(session.PitchesPlayed(), pitches);

  screen.PauseCommand()->click();
  for (int k = 0; k < 20000 && !screen.GameOverShown(); ++k) QApplication::processEvents();
  EXPECT_TRUE(screen.GameOverShown());
  EXPECT_FALSE(league::Game().GameInProgress);
}

// The zoom plays ahead with the window disabled and says "Zoom Complete!".
TEST_F(WatchedOnScreen, TheZoomMenuPlaysAhead) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(3);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 4, game::Managed::Visitor), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  QAction* zoom = screen.Command("Quick/Zoom/End of 4th Inning");
  ASSERT_NE(zoom, nullptr);
  // Calls until a play's marker ("1B", "SAFE") stands on the park.
  for (int k = 0; k < 200 && screen.Presenter().Marker().Caption().isEmpty() && engine::TheGame().Inning < 4; ++k) {
    QApplication::processEvents();
    if (screen.Session().CallAwaited()) screen.CallButton(1)->click();
  }
  ASSERT_FALSE(screen.Presenter().Marker().Caption().isEmpty());
  ASSERT_LT(engine::TheGame().Inning, 4);
  zoom->trigger();
  EXPECT_TRUE(screen.Presenter().Marker().Caption().isEmpty()) << "no marker of a play the zoom went past";
  EXPECT_TRUE(season.Dialogs().Mentions(game::kZoomCompleteText));
  EXPECT_GE(engine::TheGame().Inning, 5);
  EXPECT_TRUE(screen.isEnabled());
  EXPECT_EQ(engine::TheGame().ManagerKind[1], league::ManagerKind::Human);
  // The frame has no meta-object of its own: a find by its type would take any frame.
  PregameFrame* pregame = nullptr;
  for (QFrame* frame : screen.findChildren<QFrame*>())
    if (auto* found = dynamic_cast<PregameFrame*>(frame)) pregame = found;
  ASSERT_NE(pregame, nullptr);
  EXPECT_FALSE(pregame->isVisible()) << "the welcome goes when the game is played ahead";
  Save(screen, "game-screen-1927-zoomed.png");
}

// A league game with the ten-minute ticker: "Zoom Complete!" comes while the
// window is still disabled and before the save; the ticker panel is shown,
// though it was never opened, and the window is enabled last.
TEST_F(WatchedOnScreen, AfterTheZoomTheMessageThenTheTickerAndTheSave) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(3);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 4, game::Managed::Visitor), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  engine::TheGame().GameType = league::GameKind::League;
  league::SetTenMinuteTicker(true);
  const auto panelShown = [&] {
    for (QWidget* w : screen.findChildren<QWidget*>())
      if (dynamic_cast<TickerPanel*>(w) && w->isVisible()) return true;
    return false;
  };
  ASSERT_FALSE(panelShown());
  bool disabledAtMessage = false;
  std::uint64_t savesAtMessage = 0;
  season.Dialogs().onMessage = [&](std::string_view text) {
    if (text != game::kZoomCompleteText) return;
    disabledAtMessage = !screen.isEnabled();
    savesAtMessage = season::SavesMade();
  };
  screen.Command("Quick/Zoom/End of 3rd Inning")->trigger();
  season.Dialogs().onMessage = nullptr;
  ASSERT_TRUE(season.Dialogs().Mentions(game::kZoomCompleteText));
  EXPECT_TRUE(disabledAtMessage);
  EXPECT_GT(season::SavesMade(), savesAtMessage);
  EXPECT_TRUE(panelShown());
  EXPECT_TRUE(screen.isEnabled());
  league::SetTenMinuteTicker(false);
}

// With the narrator's "Pre-Game" on, the welcome is written and said once
// before the first pitch, and its frame stays away.
TEST_F(WatchedOnScreen, TheNarratorSaysTheWelcomeWithoutItsFrame) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(3);
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::UseNarrator, std::int16_t{1});
  setup.Set(records::game_setup::NarratorPregame, std::int16_t{1});
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 4, game::Managed::Visitor), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  for (int k = 0; k < 50 && !screen.Session().CallAwaited(); ++k) QApplication::processEvents();
  ASSERT_TRUE(screen.Session().CallAwaited());
  EXPECT_EQ(game::sound::Announced().PreGameSpoken, 1);
  EXPECT_FALSE(season::GameStart().PregameIntroText.empty());
  for (QFrame* frame : screen.findChildren<QFrame*>()) {
    if (dynamic_cast<PregameFrame*>(frame)) {
      EXPECT_FALSE(frame->isVisible());
    }
  }
}

// A watched computer game is welcomed too, before its first play.
TEST_F(WatchedOnScreen, TheNarratorWelcomesAWatchedComputerGame) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(3);
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::UseNarrator, std::int16_t{1});
  setup.Set(records::game_setup::NarratorPregame, std::int16_t{1});
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(1, 4, game::Managed::None), "");
  session.WatchComputerGame(true);
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  EXPECT_EQ(session.PitchesPlayed(), 0);
  EXPECT_EQ(game::sound::Announced().PreGameSpoken, 1);
  EXPECT_FALSE(season::GameStart().PregameIntroText.empty());
}

// The in-game pieces from the menus: the box score in its window, "Delete
// Last Play" answered Yes putting the count and score back and clearing the
// play's rows and marker from the screen, and a display
// setting switched, saved and checked in its menu.
TEST_F(WatchedOnScreen, TheInGamePiecesFromTheMenus) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(21);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(3, 5, game::Managed::Visitor), "");
  // The league offers the undo ("Delete Last Play Option").
  league::League().rules.LeagueRules.Set(records::league_rules::DeleteLastPlay, std::uint8_t{1});
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  const auto& g = engine::TheGame();
  for (int k = 0; k < 200 && (g.Inning < 2 || !session.CallAwaited() || session.OffenceCalls()); ++k) {
    QApplication::processEvents();
    if (session.CallAwaited()) screen.CallButton(1)->click();
  }
  ASSERT_TRUE(session.CallAwaited());
  // The box score so far, in the report window.
  {
    CountingPresenter presenter;
    const platform::ScopedBinding<reports::ReportPresenter> bound(reports::ReportPresenterBinding(), presenter);
    screen.Command("Reports/Box Score")->trigger();
    EXPECT_EQ(presenter.shown, 1);
  }

  // With no chat window given Options > Chat only beeps.
  ASSERT_NE(screen.Command("Options/Chat"), nullptr);
  screen.Command("Options/Chat")->trigger();

  const auto stand = [&] { return std::tuple{g.Inning, g.Outs, g.Balls, g.Strikes, g.RunsBySide, g.RunnerOnBase}; };
  const auto before = stand();
  screen.CallButton(1)->click();
  for (int k = 0; k < 200 && !session.CallAwaited(); ++k) QApplication::processEvents();
  ASSERT_TRUE(session.CallAwaited());
  season.Dialogs().useDefault = false;
  season.Dialogs().answer = true;
  QAction* undo = screen.Command("Options/Delete Last Play");
  ASSERT_NE(undo, nullptr);
  ASSERT_FALSE(screen.PlayRows()->RowText(1).trimmed().isEmpty());
  const int listed = screen.PlayByPlayList()->count();
  undo->trigger();
  ASSERT_EQ(season.Dialogs().irreversibleQuestions.size(), 1u);
  EXPECT_EQ(season.Dialogs().irreversibleQuestions[0].rfind("Delete last play?\r\r", 0), 0u);
  EXPECT_EQ(stand(), before);
  EXPECT_TRUE(session.CallAwaited());
  // The play taken back leaves the rows and the park; the list keeps the game before it.
  for (int row = 1; row <= game::kMaxPlayRows; ++row) EXPECT_TRUE(screen.PlayRows()->RowText(row).isEmpty()) << row;
  EXPECT_TRUE(screen.Presenter().Marker().Caption().isEmpty());
  EXPECT_FALSE(screen.Presenter().Marker().Kept());
  EXPECT_LT(screen.PlayByPlayList()->count(), listed);
  EXPECT_GT(screen.PlayByPlayList()->count(), 0);
  season.Dialogs().useDefault = true;

  QAction* misc = screen.Command("Display/Misc");
  ASSERT_NE(misc, nullptr);
  emit misc->menu()->aboutToShow();
  ASSERT_FALSE(misc->menu()->actions().isEmpty());
  QAction* first = misc->menu()->actions().first();
  const bool was = first->isChecked();
  first->trigger();
  emit misc->menu()->aboutToShow();
  EXPECT_NE(misc->menu()->actions().first()->isChecked(), was);
}

// Options > Chat opens the chat window the screen was made with.
TEST_F(WatchedOnScreen, TheChatMenuOpensTheChatTheScreenWasGiven) {
  int chats = 0;
  GameScreenWindow screen(nullptr, [&] { ++chats; });
  ASSERT_NE(screen.Command("Options/Chat"), nullptr);
  screen.Command("Options/Chat")->trigger();
  EXPECT_EQ(chats, 1);
}

// With the box not shown at once, the end of a game opens the game-over
// window: the line score, the pitchers of record and the MVP with their
// pictures; its report button opens the report window and Exit closes it.
TEST_F(WatchedOnScreen, TheGameOverWindowClosesAGameWithoutTheBox) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  league::League().setup.GameSetup.Set(records::game_setup::AutoShowBoxAfterGame, 0);
  CountingPresenter presenter;
  std::optional<platform::ScopedBinding<reports::ReportPresenter>> bound{std::in_place, reports::ReportPresenterBinding(), presenter};
  formulas::SeedRandom(27);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Visitor), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  bool seen = false;
  std::string winner;
  QPointer<GameOverWindow> shown;
  // Looks for the modal window until it is up (a bounded number of ticks).
  QTimer look;
  int ticks = 0;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* over = dynamic_cast<GameOverWindow*>(QApplication::activeModalWidget());
    if (!over) {
      if (++ticks > 3000) look.stop();
      return;
    }
    look.stop();
    seen = true;
    shown = over;
    winner = over->View().winner;
    EXPECT_FALSE(over->EmailFrame()->isEnabled());  // an exhibition
    Save(*over, "game-over-1927.png");
    over->Button(game::GameOverPage::BoxScore)->click();
    over->ExitButton()->click();
  });
  look.start();
  screen.Command("Quick/Zoom/End of Game")->trigger();
  look.stop();
  bound.reset();
  ASSERT_TRUE(seen);
  EXPECT_TRUE(screen.GameOverShown());
  EXPECT_EQ(winner.substr(0, 3), "W: ");
  EXPECT_EQ(presenter.shown, 1);
  EXPECT_FALSE(league::Game().GameInProgress);
  // Exit only hides it: the next game's end shows the same window again.
  QApplication::processEvents();
  ASSERT_FALSE(shown.isNull());
  EXPECT_FALSE(shown->isVisible());
}

// Mid-game the side's roster window opens from its menu with the opponent's
// lineup beside the card, switches to the opponent and is left through Exit
// Roster's checks; the clubs' logs against each other open from the Reports
// menu; a lineup row's click shows the player's card.
TEST_F(WatchedOnScreen, TheRosterWindowAndAPlayersCardFromTheScreen) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(31);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::Visitor), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  const auto& g = engine::TheGame();
  for (int k = 0; k < 400 && ((g.Outs == 0 && g.Inning == 1) || !session.CallAwaited()); ++k) {
    QApplication::processEvents();
    if (session.CallAwaited()) screen.CallButton(1)->click();
  }
  ASSERT_TRUE(session.CallAwaited());
  const int visitors = league::Game().SideTeamNumber[1];
  int opponentRows = 0;
  bool switched = false, left = false, closeBoxStayed = false;
  const bool opened = OnModal<roster::RosterWindow>(
      [&](roster::RosterWindow& w) {
        w.ShowTab("Lineup");
        opponentRows = w.OpponentLineup()->count();
        Save(w, "roster-in-game-1927.png");
        // View Opponent, clicked as a person would, shows the other club.
        if (w.OpponentCommand()->isVisible() && w.OpponentCommand()->isEnabled()) {
          w.OpponentCommand()->click();
          switched = w.Team() != visitors;
        }
        w.close();
        closeBoxStayed = w.isVisible();  // during a game the close box only beeps
        left = w.ExitRoster();
        if (!left) w.done(0);
      },
      [&] { screen.Menus()->actions().first()->trigger(); });
  EXPECT_TRUE(opened);
  EXPECT_EQ(opponentRows, 9);
  EXPECT_TRUE(switched);
  EXPECT_TRUE(closeBoxStayed);
  EXPECT_TRUE(left) << "Exit Roster's checks let a whole lineup go";
  EXPECT_TRUE(session.CallAwaited()) << "the game goes on";

  // The two clubs' logs against each other, listed at once: none posted yet, and it says so.
  int selected = -1;
  EXPECT_TRUE(OnModal<TeamVersusTeamWindow>(
      [&](TeamVersusTeamWindow& w) {
        QApplication::processEvents();
        selected = static_cast<int>(w.TeamList()->selectedItems().size());
        w.close();
      },
      [&] { screen.Command("Reports/Team Versus Team Game Logs")->trigger(); }));
  EXPECT_EQ(selected, 2);

  // A lineup row's left button: the player card on its batting page, the
  // pitcher's row on its pitching page; the game goes on.
  for (const int row : {0, 9}) {
    SCOPED_TRACE(row);
    screen.ShowPanel(1, game::PanelList::Lineup);
    int shownPlayer = 0;
    std::optional<rosters::card::CardTab> tab;
    const bool carded = OnModal<card::PlayerCardWindow>(
        [&](card::PlayerCardWindow& w) {
          shownPlayer = w.Player();
          tab = w.CurrentTab();
          if (row == 0) Save(w, "player-card-click-1927.png");
          w.reject();
        },
        [&] { screen.PanelRowClicked(1, row); });
    EXPECT_TRUE(carded);
    const auto& g = engine::TheGame();
    EXPECT_EQ(shownPlayer, row == 0 ? g.BattingOrder[1][1] : g.FieldersByPosition[1][1]);
    EXPECT_EQ(tab, row == 0 ? rosters::card::CardTab::Batting : rosters::card::CardTab::Pitching);
  }
  EXPECT_TRUE(session.CallAwaited());
}

// The ticker's score line of another game of the day, at the game's
// clock, shows under the scoreboard when the engine's ticker step finds it,
// Reports > Ticker opens the out-of-town panel, and a zoom refills it.
TEST_F(WatchedOnScreen, TheTickerScoreLineUnderTheScoreboard) {
  namespace tk = records::ticker;
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(5);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Visitor), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  auto* label = screen.findChild<QLabel*>("TickerOnOffLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->isVisible());
  EXPECT_EQ(label->toolTip().toStdString(), " Click To View Other Score ");

  auto& g = engine::TheGame();
  league::League().rules.LeagueRules.Set(records::league_rules::Ticker, 1);
  league::DailyStatus().TickerAvailable = true;
  const auto entry = [&](int visitor, int home, int vr, int hr) {
    records::TickerRecord rec;
    rec.Set(tk::Inning, 3);
    rec.Set(tk::ClockTime, g.GameClock);
    rec.Set(tk::TeamNumbers, 1, visitor);
    rec.Set(tk::TeamNumbers, 2, home);
    rec.Set(tk::Runs, 1, vr);
    rec.Set(tk::Runs, 2, hr);
    return std::string(reinterpret_cast<const char*>(rec.bytes.data()), rec.bytes.size());
  };
  g.TickerRecords = {entry(3, 4, 2, 1), entry(5, 6, 0, 7)};
  g.TickerCount = 2;
  g.QuickZoomTarget.reset();
  engine::ShowTickerScore();
  QApplication::processEvents();
  EXPECT_TRUE(label->isVisible());
  EXPECT_TRUE(label->text().contains("(3)")) << label->text().toStdString();
  const auto& teams = league::League().teams.TeamTable;
  const QString visitor = QString::fromStdString(platform::Trim(teams[3].Get(records::team::City)));
  const QString other = QString::fromStdString(platform::Trim(teams[5].Get(records::team::City)));
  EXPECT_TRUE(label->text().contains(visitor) || label->text().contains(other)) << label->text().toStdString();
  EXPECT_GT(label->y(), 0) << "under the painted scoreboard";
  Save(screen, "game-screen-ticker-1927.png");
  // Each paint of the line score follows the rule: off puts the switch away, on shows it again.
  league::League().rules.LeagueRules.Set(records::league_rules::Ticker, 0);
  screen.Refresh();
  EXPECT_FALSE(label->isVisible());
  league::League().rules.LeagueRules.Set(records::league_rules::Ticker, 1);
  screen.Refresh();
  EXPECT_TRUE(label->isVisible());

  screen.Command("Reports/Ticker")->trigger();
  QApplication::processEvents();
  // The panel has no meta-object of its own: found by its type, not as any frame.
  TickerPanel* panel = nullptr;
  for (QWidget* w : screen.findChildren<QWidget*>())
    if (auto* p = dynamic_cast<TickerPanel*>(w)) panel = p;
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());

  // A zoom to an inning of a league game fills the panel again at the new
  // clock: the snapshots of the old clock give way, a final one stays.
  records::TickerRecord final;
  final.Set(tk::GameNumber, std::int16_t{9});
  final.Set(tk::Inning, 9);
  final.Set(tk::Final, 1);
  final.Set(tk::ClockTime, g.GameClock);
  final.Set(tk::TeamNumbers, 1, 7);
  final.Set(tk::TeamNumbers, 2, 8);
  g.TickerRecords.push_back(std::string(reinterpret_cast<const char*>(final.bytes.data()), final.bytes.size()));
  g.TickerCount = 3;
  screen.Command("Reports/Ticker")->trigger();
  EXPECT_EQ(panel->Grid()->rowCount(), 1 + 3 * 2) << "game 0 (its first snapshot) and the final game 9";
  g.GameType = league::GameKind::League;
  screen.Command(QString("Quick/Zoom/End of %1").arg(g.Inning == 1 ? "1st Inning" : g.Inning == 2 ? "2nd Inning" : "3rd Inning"))->trigger();
  EXPECT_EQ(panel->Grid()->rowCount(), 1 + 3) << "the final game alone";
}

}  // namespace
}  // namespace halvar::ui
