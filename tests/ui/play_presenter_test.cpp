// Plays shown line by line on the offscreen game screen, on the 1927
// American League: a watched computer game at play speed 0 leaves the box
// the headless program leaves, a play caught mid-walk with its banner, the
// base coach's questions answered Yes and No, an opponent that never
// answers, and the film viewer and highlights windows with their pictures.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "devtools/game_commands.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/pitch/game_services_highlights.h"
#include "engine/running/base_coach.h"
#include "engine/running/continuation.h"
#include "formulas/random.h"
#include "game/films.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "platform/binding.h"
#include "platform/paths.h"
#include "platform/seam.h"
#include "support/watched_game.h"
#include "records/film_entry_record.h"
#include "records/game_setup_record.h"
#include "season/box/box_file.h"
#include "season/saves/saved_game.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/film_windows.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/marker_view.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/report/report_window.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;
namespace fe = records::film_entry;

void Save(QWidget& w, const std::string& name) {
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name), "PNG")) << name;
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
std::string FinishedBox() { return FileBytes(season::BoxFileHostPath({game::kFinishedGameBox, false})); }

void SetSetup(auto field, int value) {
  league::League().setup.GameSetup.Set(field, static_cast<typename decltype(field)::Value>(value));
}

class PlaysOnScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void TearDown() override { SetPlayWaitScale(0); }
};

// The presenter's waits are real timers here, at play speed 0 (a 1 ms pause
// a line); what it shows never changes the game.
TEST_F(PlaysOnScreen, AWatchedGameAtPlaySpeedZeroLeavesTheBoxOfTheHeadlessWatchedGame) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  // The same watched game played headless (play-game --watched).
  const std::string unseen = halvar::testing::WatchedBoxHeadless(1, 2, 1927);
  ASSERT_GT(unseen.size(), 1000u);

  SetSetup(gs::PlaySpeed, 0);
  SetSetup(gs::ShowChalkboard, 0);
  SetSetup(gs::GreatPoorPlayIcon, 0);
  SetPlayWaitScale(1);
  formulas::SeedRandom(1927);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::None), "");
  session.WatchComputerGame(true);
  screen.SetAskPreferences(false);
  screen.SetShowGameOverWindow(false);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  screen.PauseCommand()->click();
  for (int k = 0; k < 200000 && !screen.GameOverShown(); ++k) QApplication::processEvents();
  ASSERT_TRUE(screen.GameOverShown());
  EXPECT_EQ(FinishedBox(), unseen);
  EXPECT_GT(screen.Presenter().PlaysShown(), 50) << "a play a plate appearance";
  EXPECT_FALSE(screen.Presenter().Showing());
  int lines = 0, rules = 0;
  for (int k = 0; k < screen.PlayByPlayList()->count(); ++k)
    ++(screen.PlayByPlayList()->item(k)->text() == QString(kPlaySeparatorLength, '_') ? rules : lines);
  EXPECT_EQ(lines, static_cast<int>(session.PlayByPlay().size()))
      << "the list filled line by line holds the game's lines once each";
  EXPECT_GT(rules, 50) << "a rule before each play shown";
}

// The same with everything a play can show on the park: the animation, every
// pop-up (their spreads drawn from the display's source), the scuffles.
TEST_F(PlaysOnScreen, AWatchedGameWithTheChalkboardAndEveryPopUpLeavesTheBoxOfTheHeadlessWatchedGame) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  // The same watched game played headless (play-game --watched).
  const std::string unseen = halvar::testing::WatchedBoxHeadless(1, 2, 1927);
  ASSERT_GT(unseen.size(), 1000u);

  SetSetup(gs::PlaySpeed, 0);
  SetSetup(gs::VideoSpeed, 0);
  SetSetup(gs::ShowChalkboard, 1);
  SetSetup(gs::LimitVideoExtras, 0);
  for (std::size_t k = 0; k < 8; ++k) league::League().setup.GameSetup.Set(gs::PostPlayPopups, k, std::uint8_t{1});
  formulas::SeedRandom(1927);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::None), "");
  session.WatchComputerGame(true);
  screen.SetAskPreferences(false);
  screen.SetShowGameOverWindow(false);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  screen.PauseCommand()->click();
  int markers = 0;
  std::optional<platform::ScopedSeam<void()>> watch(std::in_place, screen.Presenter().WaitSeam(), [&] { markers += screen.Presenter().Marker().Caption().isEmpty() ? 0 : 1; });
  for (int k = 0; k < 400000 && !screen.GameOverShown(); ++k) QApplication::processEvents();
  watch.reset();
  ASSERT_TRUE(screen.GameOverShown());
  EXPECT_EQ(FinishedBox(), unseen);
  EXPECT_GT(markers, 0) << "the pop-ups were drawn";
}

// A play of twelve lines on the 3/4 screen: caught at its last line's pause,
// the rows hold lines 3 to 12, the banner stands over the shortstop and the
// person's input is held off; afterwards it is given back.
TEST_F(PlaysOnScreen, APlayMidWalkWithABanner) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(7);
  SetSetup(gs::DiamondDisplay, 0);
  SetSetup(gs::GreatPoorPlayIcon, 1);
  SetSetup(gs::ShowPitchSpeed, 1);
  SetSetup(gs::ShowPitchType, 1);
  // No animation: its steps would take the lines' pauses over.
  SetSetup(gs::ShowChalkboard, 0);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Home), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  ASSERT_TRUE(screen.Session().CallAwaited());

  auto& g = engine::TheGame();
  g.PlayLineCount = 12;
  const char* texts[] = {"Ruth swings at a high fastball", "and lines it up the middle", "Koenig dives",
                         "he has it on the short hop"};
  for (int n = 1; n <= 12; ++n)
    g.PlayLines[static_cast<std::size_t>(n)].Text = n <= 4 ? texts[n - 1] : "line " + std::to_string(n) + " of the play";
  g.BattedBallLine = 2;
  g.LineFieldingBanner[3] = 6;
  int waits = 0;
  bool caught = false;
  ScreenPresenter& presenter = screen.Presenter();
  std::optional<platform::ScopedSeam<void()>> watch(std::in_place, presenter.WaitSeam(), [&] {
    if (++waits != 12 || caught) return;
    caught = true;
    EXPECT_TRUE(presenter.Showing());
    EXPECT_TRUE(presenter.Banner()->isVisible());
    EXPECT_EQ(presenter.Banner()->text(), " Great Play! ");
    EXPECT_EQ(presenter.Rows().row[1], " Koenig dives");
    EXPECT_EQ(presenter.Rows().row[2], " he has it on the short hop");
    EXPECT_EQ(presenter.Rows().row[10], " line 12 of the play");
    EXPECT_FALSE(screen.CallButton(1)->isEnabled()) << "input held off mid-walk";
    Save(screen, "play-presenter-1927-mid-walk.png");
    // Events inside the wait start no play and close nothing.
    const int pitches = screen.Session().PitchesPlayed();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
    QApplication::sendEvent(&screen, &key);
    screen.TimerTick();
    screen.Activate();
    screen.close();
    EXPECT_EQ(screen.Session().PitchesPlayed(), pitches);
    EXPECT_TRUE(screen.isVisible());
  });
  presenter.ShowWatchedPlay();
  watch.reset();
  EXPECT_TRUE(caught);
  EXPECT_FALSE(presenter.Showing());
  EXPECT_FALSE(presenter.Banner()->isVisible()) << "blinked and put away at the play's end";
  screen.Refresh();
  EXPECT_TRUE(screen.CallButton(1)->isEnabled());
}

// A person's game on the screen, ready for the first call.
void StartPersonsGame(GameScreenWindow& screen) {
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Home), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
}

void WritePlay(const std::vector<std::string>& lines) {
  auto& g = engine::TheGame();
  g.PlayLineCount = static_cast<int>(lines.size());
  for (std::size_t n = 1; n <= lines.size(); ++n) g.PlayLines[n].Text = lines[n - 1];
}

// Where an icon stands over a marker of the park: centred, its bottom on the marker's top.
bool StandsOver(const QLabel& icon, const game::Rect& marker) {
  const int centre = static_cast<int>((marker.left + marker.width / 2) / 15);
  const int top = static_cast<int>(marker.top / 15);
  return std::abs(icon.x() + icon.width() / 2 - centre) <= 1 && icon.y() + icon.height() == top;
}

// The ejection and injury icons of a line: over the fielder, over the
// catcher's picture for the batter, over a runner; codes outside the ranges
// raise no icon, or (an injury of 104) leave it where it stood.
TEST_F(PlaysOnScreen, EjectionAndInjuryIconsStandOverThePlayer) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::EjectionIcon, 1);
  SetSetup(gs::InjuryIcon, 1);
  SetSetup(gs::DiamondDisplay, 0);
  SetSetup(gs::ShowChalkboard, 0);
  SetSetup(gs::NarratorFullPlayByPlay, 0);
  GameScreenWindow screen;
  StartPersonsGame(screen);
  ScreenPresenter& presenter = screen.Presenter();
  const auto& markers = screen.Field()->Screen().markers;
  struct Case {
    const char* what;
    int ejection, injury;
    bool ejectedShown, injuredShown;
    const game::Rect* ejectedOver;
    const game::Rect* injuredOver;
  };
  const Case cases[] = {
      {"none", 0, 0, false, false, nullptr, nullptr},
      {"the shortstop ejected", 6, 0, true, false, &markers.fielder[5], nullptr},
      {"the batter ejected", 100, 0, true, false, &markers.fielder[1], nullptr},
      {"a runner's code ejects no icon", 101, 0, false, false, nullptr, nullptr},
      {"the pitcher hurt", 0, 1, false, true, nullptr, &markers.fielder[0]},
      {"the batter hurt", 0, 100, false, true, nullptr, &markers.fielder[1]},
      {"the runner on second hurt", 0, 102, false, true, nullptr, &markers.runner[1]},
      {"an injury of 104 shows where it stood", 0, 104, false, true, nullptr, nullptr},
  };
  auto& g = engine::TheGame();
  for (const Case& c : cases) {
    WritePlay({"Ruth takes a called strike three", "and argues the call", "he's run"});
    engine::SharedPlay().LineActorPosition = {};
    g.InjuryLineMarks = {};
    engine::SharedPlay().LineActorPosition[3] = c.ejection;
    g.InjuryLineMarks[3] = c.injury;
    bool seen = false;
    int waits = 0;
    std::optional<platform::ScopedSeam<void()>> watch(std::in_place, presenter.WaitSeam(), [&] {
      if (++waits != 3) return;
      seen = true;
      EXPECT_EQ(presenter.EjectedIcon()->isVisible(), c.ejectedShown) << c.what;
      EXPECT_EQ(presenter.InjuredIcon()->isVisible(), c.injuredShown) << c.what;
      if (c.ejectedOver) {
        EXPECT_TRUE(StandsOver(*presenter.EjectedIcon(), *c.ejectedOver)) << c.what;
      }
      if (c.injuredOver) {
        EXPECT_TRUE(StandsOver(*presenter.InjuredIcon(), *c.injuredOver)) << c.what;
      }
      if (c.ejection == 100) Save(screen, "play-presenter-1927-ejected.png");
    });
    presenter.ShowWatchedPlay();
    watch.reset();
    EXPECT_TRUE(seen) << c.what;
    EXPECT_FALSE(presenter.EjectedIcon()->isVisible()) << c.what << ": blinked away at the play's end";
    EXPECT_FALSE(presenter.InjuredIcon()->isVisible()) << c.what;
  }
  engine::SharedPlay().LineActorPosition = {};
  g.InjuryLineMarks = {};
}

// A lineup change after the play goes into the rows and the list once; the
// lines of a play never shown are not announced.
TEST_F(PlaysOnScreen, LineupChangesAreAnnouncedInTheRows) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::DiamondDisplay, 0);
  GameScreenWindow screen;
  StartPersonsGame(screen);
  ScreenPresenter& presenter = screen.Presenter();
  auto& g = engine::TheGame();
  WritePlay({"Gehrig grounds to second", "1 out"});
  presenter.ShowWatchedPlay();
  const int listed = screen.PlayByPlayList()->count();
  WritePlay({"Gehrig grounds to second", "1 out", "", "Pennock is now pitching for New York"});
  presenter.ShowAnnouncements();
  EXPECT_EQ(presenter.Rows().row[3], " Pennock is now pitching for New York") << "the empty line is passed over";
  EXPECT_EQ(screen.PlayByPlayList()->count(), listed + 1);
  EXPECT_EQ(screen.PlayByPlayList()->item(listed)->text(), " Pennock is now pitching for New York");
  presenter.ShowAnnouncements();
  EXPECT_EQ(screen.PlayByPlayList()->count(), listed + 1) << "announced once";

  // A change before the play names its own first line.
  const int before = g.PlayLineCount;
  g.PlayLines[static_cast<std::size_t>(before + 1)].Text = "Durst is now batting for New York";
  g.PlayLineCount = before + 1;
  presenter.ShowAnnouncements(before + 1);
  EXPECT_EQ(presenter.Rows().row[4], " Durst is now batting for New York");

  WritePlay({"Combs flies out to center", "2 out", "Hoyt is now pitching for Boston"});
  presenter.ShowAnnouncements();
  EXPECT_EQ(presenter.Rows().row[4], " Durst is now batting for New York") << "another play's lines are passed over";

  // A line shown on its own is listed as its row shows it: a blank and its first 55 characters.
  const std::string full60 = "Wera is now running for New York at second base in the ninth";
  ASSERT_EQ(full60.size(), 60u);
  WritePlay({"Meusel singles to left"});
  presenter.ShowWatchedPlay();
  const int count = g.PlayLineCount;
  g.PlayLines[static_cast<std::size_t>(count + 1)].Text = full60;
  g.PlayLineCount = count + 1;
  const int shownBefore = screen.PlayByPlayList()->count();
  presenter.ShowAnnouncements(count + 1);
  ASSERT_EQ(screen.PlayByPlayList()->count(), shownBefore + 1);
  EXPECT_EQ(screen.PlayByPlayList()->item(shownBefore)->text().toStdString(), " " + full60.substr(0, 55));
}

// The milestone banner after a play of a league game: a no-hitter alert
// over the park; none in an exhibition; the message text left as it was.
TEST_F(PlaysOnScreen, TheMilestoneBannerFollowsTheGameKind) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::ShowMilestoneBanner, 1);
  GameScreenWindow screen;
  StartPersonsGame(screen);
  ScreenPresenter& presenter = screen.Presenter();
  auto& g = engine::TheGame();
  league::League().MessageText = "kept";
  for (const bool league : {false, true}) {
    g.GameType = league ? halvar::league::GameKind::League : halvar::league::GameKind::Exhibition;
    g.Inning = 6;
    g.Outs = 3;
    g.PitchersUsedCount[static_cast<std::size_t>(g.FieldingSide)] = 1;
    WritePlay({"Lazzeri pops out to the catcher", "3 out"});
    presenter.ShowWatchedPlay();
    EXPECT_EQ(presenter.MilestoneBanner()->isVisible(), league);
    EXPECT_EQ(league::League().MessageText, "kept");
  }
  EXPECT_TRUE(presenter.MilestoneBanner()->text().contains("Alert!")) << presenter.MilestoneBanner()->text().toStdString();
  // Centred across the park picture, its bottom edge at half the picture's height.
  const QWidget* park = presenter.MilestoneBanner()->parentWidget();
  const QRect banner = presenter.MilestoneBanner()->geometry();
  EXPECT_EQ(banner.top() + banner.height(), park->height() / 2);
  EXPECT_LE(std::abs(banner.left() + banner.width() / 2 - park->width() / 2), 1);
  Save(screen, "play-presenter-1927-milestone.png");
  g.Outs = 0;
  WritePlay({"Ball one"});
  presenter.ShowWatchedPlay();
  EXPECT_FALSE(presenter.MilestoneBanner()->isVisible()) << "the next play puts it away";
}

// The spectator of a watched game may press Pause in the moment after a
// play; the press is taken when the play has ended and plays no pitch.
TEST_F(PlaysOnScreen, TheSpectatorsPauseIsTakenAfterThePlay) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(1927);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::None), "");
  session.WatchComputerGame(true);
  screen.SetAskPreferences(false);
  screen.SetShowGameOverWindow(false);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  if (session.Paused()) screen.PauseCommand()->click();
  ASSERT_FALSE(session.Paused());
  screen.StepTimer()->stop();
  ScreenPresenter& presenter = screen.Presenter();
  bool heldDuringLines = false, offered = false;
  int pitchesAtPress = -1;
  std::optional<platform::ScopedSeam<void()>> watch(std::in_place, presenter.WaitSeam(), [&] {
    QPushButton* pause = screen.PauseCommand();
    if (!pause->isEnabled()) heldDuringLines = true;
    if (pause->isEnabled() && presenter.Showing() && !offered) {
      offered = true;
      pitchesAtPress = session.PitchesPlayed();
      pause->click();
      EXPECT_FALSE(session.Paused()) << "kept until the play ends";
    }
  });
  for (int k = 0; k < 50 && !offered; ++k) screen.TimerTick();
  watch.reset();
  screen.StepTimer()->stop();
  ASSERT_TRUE(offered);
  EXPECT_TRUE(heldDuringLines);
  EXPECT_TRUE(session.Paused());
  // The play is shown inside its own step, which ends; no other follows.
  EXPECT_EQ(session.PitchesPlayed(), pitchesAtPress + 1);
}

// The question through the dialog layer: Yes, then No; the situation leads it.
TEST_F(PlaysOnScreen, BaseCoachQuestionsAnsweredYesAndNo) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Home), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  engine::BaseCoach().BaseCoachQuestion = "Send the runner home? Safe chance 60%.";
  engine::BaseCoach().BaseCoachSide = 2;
  engine::Finder().LastPlayText = "Single to left";
  season.Dialogs().useDefault = false;
  for (const bool yes : {true, false}) {
    season.Dialogs().answer = yes;
    engine::TheChanceView().AskBaseCoach();
    EXPECT_EQ(engine::Finder().RunnerSent, yes);
    EXPECT_EQ(engine::BaseCoach().BaseCoachShowing, 0);
  }
  ASSERT_FALSE(season.Dialogs().questions.empty());
  EXPECT_EQ(season.Dialogs().questions.back(), "Single to left. Send the runner home? Safe chance 60%.");
  EXPECT_EQ(screen.Presenter().QuestionsAsked(), 2);
}

// A question put while another is up fills the open one afresh and takes
// the standing answer, "N", without asking; the open question keeps its own.
TEST_F(PlaysOnScreen, AQuestionWhileOneIsUpTakesTheStandingAnswer) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Home), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  struct Nesting : platform::Dialogs {
    int asked = 0;
    bool inner = false;
    void Message(std::string_view, std::string_view) override {}
    bool Ask(std::string_view, std::string_view, bool) override {
      if (++asked == 1) {
        engine::TheChanceView().AskBaseCoach();
        inner = engine::Finder().RunnerSent;
      }
      return true;
    }
    void SetBusy(bool) override {}
  } dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), dialogs};
  engine::BaseCoach().BaseCoachQuestion = "Try for the extra base?";
  engine::TheChanceView().AskBaseCoach();
  dialogsBound.reset();  // the season's dialogs again
  EXPECT_EQ(dialogs.asked, 1);
  EXPECT_FALSE(dialogs.inner);
  EXPECT_TRUE(engine::Finder().RunnerSent);
}

// The person manages the home club through a whole game, each base-coach
// question answered in turn Yes and No; the game settles and ends.
TEST_F(PlaysOnScreen, APersonsGameWithQuestionsAnsweredInTurn) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  struct Alternating : platform::Dialogs {
    int asked = 0, yes = 0;
    void Message(std::string_view, std::string_view) override {}
    bool Ask(std::string_view, std::string_view title, bool defaultAnswer) override {
      if (title != "Base Coach") return defaultAnswer;
      ++asked;
      const bool answer = asked % 2 == 1;
      yes += answer ? 1 : 0;
      return answer;
    }
    void SetBusy(bool) override {}
  } dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), dialogs};
  SetSetup(gs::ComputerBaseCoach, 0);
  formulas::SeedRandom(3);  // a game with several base-coach questions (it moves when the engine's draws do)
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::Home), "");
  screen.SetAskPreferences(false);
  screen.SetShowGameOverWindow(false);
  screen.show();
  screen.Activate();
  for (int guard = 0; guard < 20000 && !screen.GameOverShown(); ++guard) {
    QApplication::processEvents();
    if (session.CallAwaited()) screen.CallButton(1)->click();
  }
  dialogsBound.reset();  // the season's dialogs again
  ASSERT_TRUE(screen.GameOverShown());
  EXPECT_EQ(screen.Presenter().QuestionsAsked(), dialogs.asked);
  EXPECT_GE(dialogs.asked, 2);
  EXPECT_GE(dialogs.yes, 1);
  EXPECT_GE(dialogs.asked - dialogs.yes, 1);
}

// An opponent connected but silent: the question and the line each give up
// after their time-out; the computer answers No and the person is told.
TEST_F(PlaysOnScreen, APeerThatNeverAnswers) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Both), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  struct Silent : game::PlayPeer {
    int sent = 0;
    bool Connected() const override { return true; }
    void SendBaseCoachQuestion() override { ++sent; }
    void SendLine(int) override { ++sent; }
    bool Viewed() override { return false; }
  } peer;
  ScreenPresenter& presenter = screen.Presenter();
  std::optional<platform::ScopedBinding<game::PlayPeer>> silent(std::in_place, presenter.PeerBinding(), peer);
  auto& g = engine::TheGame();
  g.InternetConnected = true;
  g.LocalSide = 2;
  engine::BaseCoach().BaseCoachSide = 1;
  engine::Finder().RunnerSent = true;
  presenter.AskBaseCoach();
  EXPECT_FALSE(engine::Finder().RunnerSent);
  EXPECT_TRUE(season.Dialogs().Mentions("did not answer in time; the computer answered"));
  g.PlayLineCount = 1;
  g.PlayLines[1].Text = "Ball one";
  presenter.ShowPlayLine(1);
  EXPECT_TRUE(season.Dialogs().Mentions("did not answer in time; the game goes on"));
  EXPECT_EQ(peer.sent, 2);
  EXPECT_FALSE(presenter.Showing());
  silent.reset();
  g.InternetConnected = false;
}

// A line shown on its own is spoken by the narrator, but a ".." line, which
// only carries a cue, is shown and never spoken.
TEST_F(PlaysOnScreen, ALineShownOnItsOwnIsSpokenUnlessItOnlyCarriesACue) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::UseNarrator, 1);
  SetSetup(gs::NarratorFullPlayByPlay, 1);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Both), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  struct Narrator : game::PlaySounds {
    std::vector<std::string> spoken;
    void Speak(const std::string& text) override { spoken.push_back(text); }
  } narrator;
  ScreenPresenter& presenter = screen.Presenter();
  const platform::ScopedBinding<game::PlaySounds> bound(presenter.SoundsBinding(), narrator);
  auto& g = engine::TheGame();
  g.PlayLineCount = 2;
  g.PlayLines[1].Text = "..";
  g.PlayLines[2].Text = "Ball one";
  presenter.ShowPlayLine(1);
  presenter.ShowPlayLine(2);
  EXPECT_EQ(narrator.spoken, std::vector<std::string>{"Ball one"});
}

// A line shown on its own raises the great or poor play's icon but never the web gem's.
TEST_F(PlaysOnScreen, ALineShownOnItsOwnRaisesNoWebGem) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::GreatPoorPlayIcon, 1);
  SetSetup(gs::ShowChalkboard, 0);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Both), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  ScreenPresenter& presenter = screen.Presenter();
  auto& g = engine::TheGame();
  g.PlayLineCount = 2;
  g.PlayLines[1].Text = "what a catch by Koenig";
  g.PlayLines[2].Text = "Koenig boots it";
  g.LineFieldingBanner[1] = 106;
  g.LineFieldingBanner[2] = -6;
  presenter.ShowPlayLine(1);
  EXPECT_FALSE(presenter.Banner()->isVisible());
  presenter.ShowPlayLine(2);
  EXPECT_TRUE(presenter.Banner()->isVisible());
  EXPECT_EQ(presenter.Banner()->text(), " Poor Play ");
}

// A steal whose runner is called only by the base-running step after the
// lines: the pop-up step before the lines has no call to show, the one after
// the step marks the steal safe (the game's own marker state as it was).
TEST_F(PlaysOnScreen, ARunnersCallMadeAfterTheLinesRaisesItsPopUpThen) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::ShowChalkboard, 0);
  for (std::size_t k = 0; k < 8; ++k)
    league::League().setup.GameSetup.Set(gs::PostPlayPopups, k, static_cast<std::uint8_t>(k == 6 ? 1 : 0));
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Both), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  auto& g = engine::TheGame();
  WritePlay({"Combs goes", "the throw to second"});
  g.ResultCode = engine::ResultCode::Steal;
  g.StealOn = engine::CallState::On;
  g.CurrentBase = 1;
  g.ClosePlayBase = 2;
  g.ContinuationCode = engine::ResultCode::FirstAndThirdSteal;
  engine::SharedPlay().RunnerSafe = engine::Ruling::Undecided;
  engine::ContinuationStandIns decisions;
  ASSERT_TRUE(decisions.Put(engine::ResultCode::FirstAndThirdSteal,
                            [] { engine::SharedPlay().RunnerSafe = engine::Ruling::Safe; }));
  std::optional<QString> beforeStep;
  ScreenPresenter& presenter = screen.Presenter();
  platform::ScopedSeam<void()> watch(presenter.WaitSeam(), [&] {
    if (!beforeStep) beforeStep = presenter.Marker().Caption();
  });
  const int shownBefore = g.BallMarkerShown;
  presenter.ShowPlay();
  ASSERT_TRUE(beforeStep.has_value());
  EXPECT_EQ(*beforeStep, "") << "no call to show before the lines";
  EXPECT_EQ(presenter.Marker().Caption().trimmed(), "SB") << "a stolen base's marker";
  EXPECT_EQ(g.BallMarkerShown, shownBefore);
}

// A film of the 1927 game just played, laid as the film file holds it.
std::string WriteGameFilm(const std::string& name) {
  const auto& g = engine::TheGame();
  const int count = std::clamp(g.FilmEntryCount, 0, engine::kMaxFilmEntries);
  std::string bytes;
  for (int k = 1; k <= count; ++k) {
    records::FilmEntryRecord record;
    const auto& entry = std::as_const(g.GameFilm)[static_cast<std::size_t>(k)];
    std::copy(entry.Texts.begin(), entry.Texts.end(), record.bytes.begin());
    record.Set(fe::EntryCount, static_cast<std::int16_t>(count));
    std::string image(fe::kRecordLength, '\0');
    std::copy(record.bytes.begin(), record.bytes.end(), image.begin());
    bytes += image;
  }
  std::ofstream(season::LeagueFolderFile(name), std::ios::binary) << bytes;
  return name;
}

TEST_F(PlaysOnScreen, TheFilmViewerAndTheHighlightsWindow) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  ASSERT_EQ(devtools::PlayGameCommand({"play-game", "1", "2", "--seed", "1927"}), 0);
  ASSERT_GT(engine::TheGame().FilmEntryCount, 40);
  const std::string name = WriteGameFilm("0412 Apr 12 New York at Boston.flm");

  FilmListWindow list;
  list.show();
  QApplication::processEvents();
  ASSERT_EQ(list.Files()->count(), 1);
  EXPECT_EQ(list.Files()->item(0)->text().toStdString(), name);
  game::Films().FilmViewPosition = 12;
  FilmViewerWindow& viewer = *list.Viewer();
  viewer.SetFilm(game::LoadGameFilm(platform::HostPath(league::League().folders.LeagueFolder), name));
  viewer.show();
  QApplication::processEvents();
  EXPECT_EQ(viewer.Scroll()->value(), 12);
  EXPECT_EQ(viewer.Scroll()->maximum(), engine::TheGame().FilmEntryCount);
  ASSERT_NE(viewer.Grid()->item(0, 0), nullptr);
  EXPECT_FALSE(viewer.Grid()->item(0, 0)->text().isEmpty()) << "the heading";
  Save(viewer, "film-viewer-1927.png");
  viewer.Scroll()->setValue(13);
  EXPECT_EQ(game::Films().FilmViewPosition, 13);
  // A click beside the thumb moves one play, as the arrows do.
  viewer.Scroll()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(game::Films().FilmViewPosition, 14);
  ASSERT_TRUE(viewer.ExportButton()->isEnabled());
  viewer.ExportButton()->click();
  const auto report = FileBytes(season::LeagueFolderFile("QVT.txt"));
  EXPECT_EQ(report.rfind("Viewing: " + name + "\r\n\r\n", 0), 0u);
  viewer.hide();
  // Opened from a box score the film is not offered for export.
  viewer.SetFilm(game::LoadGameFilm(platform::HostPath(league::League().folders.LeagueFolder), name), false);
  viewer.show();
  QApplication::processEvents();
  EXPECT_FALSE(viewer.ExportButton()->isEnabled());
  viewer.hide();

  {
    std::ofstream out(season::LeagueFolderFile("Highlights"), std::ios::binary);
    for (int k = 0; k < 2; ++k) {
      const records::HighlightRecord record = engine::BuildHighlight();
      out.write(reinterpret_cast<const char*>(record.bytes.data()), static_cast<std::streamsize>(record.bytes.size()));
    }
    out.write("torn", 4);
  }
  game::StartHighlightPackage();
  // The shared background picture, where the program folder holds one.
  const auto texture = league::TexturePicture();
  {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(200, 180, 120));
    ASSERT_TRUE(picture.save(QString::fromStdString(texture.string()), "JPG"));
  }
  HighlightsWindow highlights;
  std::filesystem::remove(texture);
  EXPECT_FALSE(highlights.palette().window().texture().isNull()) << "the background picture";
  highlights.show();
  QApplication::processEvents();
  EXPECT_EQ(highlights.Count(), 2) << "the torn record is not counted";
  EXPECT_EQ(highlights.Scroll()->maximum(), 2);
  EXPECT_EQ(highlights.Header(2)->text().left(8), "Inning: ");
  Save(highlights, "highlights-1927.png");
  highlights.ViewPackage();
  EXPECT_TRUE(season.Dialogs().Mentions(game::kNoHighlightsText));
  highlights.SaveToPackage();
  EXPECT_TRUE(game::HighlightPackageReady());
  EXPECT_EQ(FileBytes(season::LeagueFolderFile("Highlights.txt")).rfind("Baseball Highlight Package\r\n\r\n", 0), 0u);

  // A last highlight short of its record's end but past its fields counts
  // and shows whole once the window is active again.
  std::filesystem::resize_file(season::LeagueFolderFile("Highlights"), 2 * records::HighlightRecord::kRecordLength);
  {
    records::HighlightRecord record = engine::BuildHighlight();
    record.Set(records::highlight::Inning, std::uint8_t{11});
    std::ofstream out(season::LeagueFolderFile("Highlights"), std::ios::binary | std::ios::app);
    out.write(reinterpret_cast<const char*>(record.bytes.data()), 1600);
  }
  highlights.hide();
  highlights.show();
  QApplication::processEvents();
  EXPECT_EQ(highlights.Count(), 3) << "a short last record still counts";
  highlights.Scroll()->setValue(3);
  EXPECT_EQ(highlights.Header(2)->text().left(12), "Inning:  11 ");
  Save(highlights, "highlights-short-last-1927.png");
  highlights.hide();

  // Through their menu openers both windows are built once and only hidden:
  // a second opening is the same window, refreshed at its showing.
  QWidget owner;
  const auto reopened = [&owner](auto open, auto kind) {
    using Window = std::remove_pointer_t<decltype(kind)>;
    QPointer<Window> seen[2];
    for (QPointer<Window>& at : seen) {
      QTimer::singleShot(100, [&at] {
        at = dynamic_cast<Window*>(QApplication::activeModalWidget());
        if (at) at->hide();
      });
      open(&owner);
    }
    EXPECT_TRUE(seen[0]);
    EXPECT_EQ(seen[0].data(), seen[1].data());
    EXPECT_TRUE(seen[1] && !seen[1]->isVisible());
    return seen[1];
  };
  auto films = reopened(OpenGameFilms, static_cast<FilmListWindow*>(nullptr));
  ASSERT_TRUE(films);
  EXPECT_EQ(films->Files()->count(), 1);
  // A box score's play opens that same viewer, on its entry and without export.
  QPointer<FilmViewerWindow> boxViewer;
  bool onPlay = false;
  QTimer::singleShot(100, [&] {
    boxViewer = dynamic_cast<FilmViewerWindow*>(QApplication::activeModalWidget());
    if (!boxViewer) return;
    onPlay = boxViewer->Scroll()->value() == 5 && !boxViewer->ExportButton()->isEnabled();
    boxViewer->hide();
  });
  OpenBoxFilm(&owner, name, 5);
  EXPECT_EQ(boxViewer.data(), films->Viewer());
  EXPECT_TRUE(onPlay);
  // A film under 5000 bytes opens nothing from a box score's play; one of 5000 opens.
  const std::string bytes = FileBytes(season::LeagueFolderFile(name));
  ASSERT_GE(bytes.size(), 5000u);
  for (const std::size_t length : {std::size_t{4999}, std::size_t{5000}}) {
    const std::string shortName = "0413 Apr 13 New York at Boston.flm";
    std::ofstream(season::LeagueFolderFile(shortName), std::ios::binary) << bytes.substr(0, length);
    bool shown = false;
    QTimer look;
    look.setInterval(10);
    int ticks = 0;
    QObject::connect(&look, &QTimer::timeout, [&] {
      if (auto* v = dynamic_cast<FilmViewerWindow*>(QApplication::activeModalWidget())) {
        shown = true;
        v->hide();
      }
      if (shown || ++ticks > 50) look.stop();
    });
    look.start();
    OpenBoxFilm(&owner, shortName, 1);
    QApplication::processEvents();
    look.stop();
    EXPECT_EQ(shown, length >= 5000) << length;
  }
  auto kept = reopened(OpenHighlights, static_cast<HighlightsWindow*>(nullptr));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Scroll()->value(), 1) << "each showing starts again at the first highlight";
}

}  // namespace
}  // namespace halvar::ui
