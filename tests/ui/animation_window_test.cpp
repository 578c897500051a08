// The on-field animation on the offscreen game screen. A seeded computer game
// watched with the chalkboard off and on at speed 0 leaves the box, the play
// log and the count of the game's draws the headless program leaves, and no
// animation call changes the game's state. Pictures mid-flight and of a
// replay frame; the replay gives the panels back; a click in flight changes
// nothing.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>
#include <filesystem>
#include <algorithm>
#include <map>
#include <utility>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "engine/phrasing/ball_marker.h"
#include "formulas/random.h"
#include "game/animation/animation.h"
#include "game/animation/icons.h"
#include "league/files/league_state.h"
#include "platform/display_random.h"
#include "platform/binding.h"
#include "platform/seam.h"
#include "records/game_setup_record.h"
#include "season/box/box_file.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "support/watched_game.h"
#include "ui/gamescreen/field_animator.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/gamescreen/screen_painter.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
std::string FinishedBox() { return FileBytes(season::BoxFileHostPath({game::kFinishedGameBox, false})); }
void SetSetup(auto field, int value) {
  league::League().setup.GameSetup.Set(field, static_cast<typename decltype(field)::Value>(value));
}
std::string Output(const std::string& name) { return std::string(HALVAR_TEST_OUTPUT "/") + name; }

// The park at twice its size, where the icons and the ball can be seen.
void SavePark(GameScreenWindow& screen, const std::string& name) {
  const QRect park = screen.Field()->ParkRect();
  const QImage image = screen.Field()->grab(park).toImage().scaled(park.size() * 2);
  EXPECT_TRUE(image.save(QString::fromStdString(Output(name)), "PNG")) << name;
}

// Stands between the presenter and the animator: the game's state before and
// after every call must be the same.
struct StateWatch : game::PlayAnimator {
  explicit StateWatch(FieldAnimator& a) : animator(a) {}
  FieldAnimator& animator;
  int calls = 0, changed = 0;
  template <typename F>
  void Watched(F&& f) {
    const engine::GameState before = engine::TheGame();
    const std::uint64_t draws = formulas::RandomDrawCount();
    f();
    ++calls;
    if (!(engine::TheGame() == before) || formulas::RandomDrawCount() != draws) ++changed;
  }
  void DrawFieldIcons() override { Watched([&] { animator.DrawFieldIcons(); }); }
  void Animate(unsigned runs, int line) override { Watched([&] { animator.Animate(runs, line); }); }
  void AnimatePlayerExit(int code) override { Watched([&] { animator.AnimatePlayerExit(code); }); }
  int ShownCue(int line, int cue) override { return animator.ShownCue(line, cue); }
  void PlayShown() override { Watched([&] { animator.PlayShown(); }); }
  bool LineAnimated() const override { return animator.LineAnimated(); }
};

struct Watched {
  std::string box;
  std::uint64_t draws = 0;
  std::vector<std::string> log;
  int frames = 0;
};

Watched WatchGame(bool chalkboard, std::uint64_t seed, int* changed = nullptr) {
  SetSetup(gs::PlaySpeed, 0);
  SetSetup(gs::VideoSpeed, 0);
  SetSetup(gs::SoundEffectsOn, 0);
  SetSetup(gs::ShowChalkboard, chalkboard ? 1 : 0);
  SetSetup(gs::GreatPoorPlayIcon, 0);
  SetPlayWaitScale(0);
  formulas::SeedRandom(seed);
  formulas::ResetRandomDrawCount();
  GameScreenWindow screen;
  auto& session = screen.Session();
  EXPECT_EQ(session.SetUpExhibition(1, 2, game::Managed::None), "");
  StateWatch watch(screen.Animator());
  const platform::ScopedBinding<game::PlayAnimator> watchBound{screen.Presenter().AnimatorBinding(), watch};
  session.WatchComputerGame(true);
  screen.SetAskPreferences(false);
  screen.SetShowGameOverWindow(false);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  screen.PauseCommand()->click();
  int frames = 0;
  const platform::ScopedSeam frameCount{screen.Animator().FrameSeam(), [&](int) { ++frames; }};
  for (int k = 0; k < 400000 && !screen.GameOverShown(); ++k) QApplication::processEvents();
  EXPECT_TRUE(screen.GameOverShown());
  if (changed) *changed = watch.changed;
  EXPECT_GT(watch.calls, chalkboard ? 100 : 0);
  Watched w{FinishedBox(), formulas::RandomDrawCount(), session.PlayByPlay(), frames};
  std::filesystem::remove(season::BoxFileHostPath({game::kFinishedGameBox, false}));
  return w;
}

class AnimatedScreen : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void TearDown() override { SetPlayWaitScale(0); }
};

// Animated, on the screen unanimated, or played headless as watched
// (play-game --watched), a watched game from one seed is one game: the same
// box, lines and draws.
TEST_P(AnimatedScreen, ShownOrHeadlessTheSeedGivesOneGame) {
  const std::string year = GetParam();
  halvar::testing::SeasonGame season(year, "AL");
  ASSERT_TRUE(season.Installed());
  const std::uint64_t seed = year == "1927" ? 1927 : 2019;
  formulas::ResetRandomDrawCount();
  const std::string headless = halvar::testing::WatchedBoxHeadless(1, 2, seed);
  const std::uint64_t headlessDraws = formulas::RandomDrawCount();
  ASSERT_GT(headless.size(), 1000u);

  const Watched off = WatchGame(false, seed);
  platform::SeedDisplayRandom(55);
  int changed = -1;
  const Watched on = WatchGame(true, seed, &changed);
  EXPECT_EQ(off.box, headless);
  EXPECT_EQ(on.box, headless);
  EXPECT_EQ(on.log, off.log);
  EXPECT_EQ(off.draws, headlessDraws);
  EXPECT_EQ(on.draws, headlessDraws);
  EXPECT_EQ(changed, 0) << "an animation call changed the game";
  EXPECT_EQ(off.frames, 0);
  EXPECT_GT(on.frames, 1000) << "every play animated";
}

INSTANTIATE_TEST_SUITE_P(Seasons, AnimatedScreen, ::testing::Values("1927", "2019"));

// A person's game on 1927 AL: plays shown one by one until a fly out, a
// double play and a home run have been seen, each pictured mid-flight; then
// the replay of the last play.
class AnimationPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void TearDown() override { SetPlayWaitScale(0); }
  // Plays shown at once on the full-screen diamond with the chalkboard on.
  static void ShowPlaysAtOnce() {
    SetSetup(gs::PlaySpeed, 0);
    SetSetup(gs::VideoSpeed, 0);
    SetSetup(gs::ShowChalkboard, 1);
    SetSetup(gs::DiamondDisplay, 1);
    SetPlayWaitScale(0);
  }
  // 1927 clubs 1 at 2 on the screen, the home side the person's, no
  // preferences asked and no game-over window; true when it set up.
  static bool ShowGame(GameScreenWindow& screen) {
    if (!screen.Session().SetUpExhibition(1, 2, game::Managed::Home).empty()) return false;
    screen.SetAskPreferences(false);
    screen.SetShowGameOverWindow(false);
    screen.show();
    screen.Activate();
    QApplication::processEvents();
    return true;
  }
};

TEST_F(AnimationPictures, MidFlightAndReplay) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  ShowPlaysAtOnce();
  platform::SeedDisplayRandom(11);
  std::map<std::string, bool> pictured{{"FO", false}, {"DP", false}, {"HR", false}};
  const auto all = [&] { return pictured["FO"] && pictured["DP"] && pictured["HR"]; };
  std::unique_ptr<GameScreenWindow> screen;
  int clicks = 0, replaysMidPlay = 0;
  // Games one after another until each kind has been caught in flight: the
  // seeds that show them soonest first (a home run caught at mid-flight is
  // rare), then the rest, so a change in seeded play costs time, not the test.
  std::vector<std::uint64_t> seeds{11, 12, 22};
  for (std::uint64_t more = 13; more < 41; ++more)
    if (more != 22) seeds.push_back(more);
  for (const std::uint64_t seed : seeds) {
    if (all()) break;
    formulas::SeedRandom(seed);
    screen = std::make_unique<GameScreenWindow>();
    auto& session = screen->Session();
    ASSERT_TRUE(ShowGame(*screen));
    FieldAnimator& animator = screen->Animator();
    if (seed == 11) {
      EXPECT_FALSE(screen->ReplayButton()->isEnabled()) << "nothing to replay before any play";
      const std::size_t messages = season.Dialogs().messages.size();
      screen->VideoReplay();
      ASSERT_EQ(season.Dialogs().messages.size(), messages + 1);
      EXPECT_EQ(season.Dialogs().messages.back(), game::animation::kReplayNotAvailable);
    }
    const platform::ScopedSeam<void(int)> watch(animator.FrameSeam(), [&](int) {
      std::string kind = animator.Snapshot().result;
      if (engine::TheGame().DoublePlayOnPlay) kind = "DP";
      auto found = pictured.find(kind);
      const auto& flight = animator.Animation().Frame();
      if (found == pictured.end() || found->second || !flight.inFlight || flight.step != flight.steps / 2) return;
      found->second = true;
      EXPECT_TRUE(screen->Field()->AnimationScene() != nullptr);
      SavePark(*screen, "animation-1927-" + kind + "-mid-flight.png");
      // A click on the park in flight opens nothing and plays nothing.
      const int pitches = session.PitchesPlayed();
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(200, 200), QPointF(200, 200), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(screen->Field(), &press);
      screen->TimerTick();
      EXPECT_EQ(session.PitchesPlayed(), pitches);
      // The play may be watched again as far as it has gone: the V button
      // stays as the last play left it while the calls are held, and the
      // play goes on from where it stood, its calls still held.
      if (animator.FrameCount() > 1 && screen->ReplayButton()->isEnabledTo(screen->ReplayButton()->parentWidget())) {
        EXPECT_TRUE(screen->ReplayButton()->isEnabled());
        const game::animation::SceneFrame before = animator.Frame();
        const int recorded = animator.FrameCount();
        screen->ReplayButton()->click();
        EXPECT_EQ(animator.FrameCount(), recorded) << "the replay records nothing";
        EXPECT_TRUE(animator.Frame() == before);
        EXPECT_FALSE(screen->Menus()->isEnabled()) << "the play's hold outlasts the replay";
        ++replaysMidPlay;
      }
      EXPECT_EQ(session.PitchesPlayed(), pitches);
      EXPECT_FALSE(animator.Replaying());
      ++clicks;
    });
    for (int guard = 0; guard < 3000 && !session.Over() && !all(); ++guard) {
      if (session.CallAwaited()) session.ComputerCall();
      else if (!session.StepWatched()) break;
      screen->Refresh();
      QApplication::processEvents();
    }
  }
  EXPECT_TRUE(pictured["FO"]);
  EXPECT_TRUE(pictured["DP"]);
  EXPECT_TRUE(pictured["HR"]);
  EXPECT_EQ(clicks, 3);
  EXPECT_GT(replaysMidPlay, 0);
  EXPECT_TRUE(screen->Menus()->isEnabled()) << "the input is given back after the play";
  ASSERT_FALSE(screen->Session().Over());

  FieldAnimator& animator = screen->Animator();
  screen->Refresh();
  ASSERT_TRUE(screen->ReplayButton()->isEnabled());
  const int frames = animator.FrameCount();
  ASSERT_GT(frames, 10);
  // At full screen with "Hide Stats During Video" the replay has the park to
  // itself; without it the play-call and play-by-play boxes stay.
  for (const int hide : {1, 0}) {
    SCOPED_TRACE(hide);
    SetSetup(gs::HideStatsDuringVideo, hide);
    bool sawPanelsHidden = false, sawBoxesHidden = false;
    {
      const platform::ScopedSeam<void(int)> watch(animator.FrameSeam(), [&](int frame) {
        if (frame != frames / 2) return;
        sawPanelsHidden = !screen->PlayRows()->isVisible();
        sawBoxesHidden = true;
        for (const char* name : {"Picture1-1", "Picture1-2", "HoldLabel", "NewPitcherLabel"})
          sawBoxesHidden = sawBoxesHidden && !screen->findChild<QWidget*>(name)->isVisible();
        if (hide == 1) SavePark(*screen, "animation-1927-replay-frame.png");
      });
      screen->VideoReplay();
    }
    EXPECT_EQ(sawPanelsHidden, hide == 1);
    EXPECT_EQ(sawBoxesHidden, hide == 1);
    EXPECT_TRUE(screen->PlayRows()->isVisible()) << "panels back after the replay";
  }
  EXPECT_FALSE(animator.Replaying());
  EXPECT_EQ(animator.FrameCount(), frames) << "the replay records nothing";

  const QString folder = QString::fromStdString(Output("animation-replay-frames"));
  QDir(folder).removeRecursively();
  EXPECT_EQ(animator.SaveReplayFrames(folder), frames);
  EXPECT_TRUE(QFile::exists(folder + "/frame-0001.png"));
}

// Each icon style pictured in flight: labels alone in the two label styles,
// framed photos in "Player Photo", photos on the labels in "Player Photo + Name".
TEST_F(AnimationPictures, EachIconStyleInFlight) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  ShowPlaysAtOnce();
  SetSetup(gs::GenericPhotoIfMissing, 1);
  // The chalkboard rings show each fielder's position and rating ("SS-7").
  SetSetup(gs::ChalkboardIconPosition, 1);
  SetSetup(gs::ChalkboardIconRating, 1);
  for (int style = 0; style <= 3; ++style) {
    SetSetup(gs::ChalkboardSize, style);
    platform::SeedDisplayRandom(5);
    formulas::SeedRandom(12);
    GameScreenWindow screen;
    auto& session = screen.Session();
    ASSERT_TRUE(ShowGame(screen));
    FieldAnimator& animator = screen.Animator();
    bool pictured = false;
    const platform::ScopedSeam<void(int)> watch(animator.FrameSeam(), [&](int) {
      const auto& flight = animator.Animation().Frame();
      if (pictured || !flight.inFlight || flight.step != flight.steps / 2) return;
      pictured = true;
      SavePark(screen, "animation-1927-icon-style-" + std::to_string(style) + ".png");
      // A leaving player's blink takes off his photo in "Player Photo", his
      // label box in the other styles; the rest of his icon stands.
      game::animation::Piece& shortstop = animator.Frame().Fielder(6);
      const game::animation::IconLook look = animator.Frame().looks->fielder[6];
      const QImage shown = screen.Field()->grab().toImage();
      bool& blinking = style == 2 ? shortstop.photoHidden : shortstop.labelHidden;
      blinking = true;
      const QImage blinked = screen.Field()->grab().toImage();
      SavePark(screen, "animation-1927-icon-style-" + std::to_string(style) + "-blink.png");
      blinking = false;
      EXPECT_NE(shown, blinked) << "the blink shows";
      const auto pixels = [](const game::animation::Box& b) {
        return QRect(static_cast<int>(b.left / 15) + 1, static_cast<int>(b.top / 15) + 1,
                     static_cast<int>(b.width / 15) - 2, static_cast<int>(b.height / 15) - 2);
      };
      if (style == 3 && look.photoShown) {
        const QRect photo = pixels(look.photo);
        EXPECT_EQ(shown.copy(photo), blinked.copy(photo)) << "his photo stands through the blink";
      }
    });
    for (int guard = 0; guard < 400 && !session.Over() && !pictured; ++guard) {
      if (session.CallAwaited()) session.ComputerCall();
      else if (!session.StepWatched()) break;
      QApplication::processEvents();
    }
    EXPECT_TRUE(pictured) << style;
    // The moving pieces carry the style's icons.
    const auto* looks = animator.Frame().looks.get();
    ASSERT_NE(looks, nullptr);
    if (style == 0) {
      EXPECT_TRUE(looks->fielder[6].shapeShown);
      EXPECT_TRUE(looks->fielder[6].caption.starts_with("SS-")) << looks->fielder[6].caption;
    }
    if (style == 1) {
      // The moving field label reads the narrow caption, a number, not the park label's text.
      const std::string& caption = looks->fielder[6].caption;
      EXPECT_EQ(caption, screen.Field()->Screen().fielders[5].narrow);
      EXPECT_FALSE(caption.empty());
      EXPECT_EQ(caption.find_first_not_of("0123456789"), std::string::npos) << caption;
    }
    if (style == 2) {
      EXPECT_FALSE(looks->fielder[6].textShown);
    }
    if (style == 3) {
      EXPECT_TRUE(looks->fielder[6].photoShown);
    }
  }
  SetSetup(gs::ChalkboardIconPosition, 0);
  SetSetup(gs::ChalkboardIconRating, 0);
  SetSetup(gs::ChalkboardSize, 0);
}

// The result procedures' targets reach the animation: the bases' spots the
// procedures aim at are the animation's own bases, and the runner targets of
// the play's lines are in the animator's copy of the play.
TEST_F(AnimationPictures, TheRunnersTargetsOfThePlayLinesReachTheAnimation) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::PlaySpeed, 0);
  SetSetup(gs::VideoSpeed, 0);
  SetSetup(gs::ShowChalkboard, 1);
  SetPlayWaitScale(0);
  platform::SeedDisplayRandom(7);
  formulas::SeedRandom(17);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_TRUE(ShowGame(screen));
  FieldAnimator& animator = screen.Animator();
  int targeted = 0, read = 0, spotsChecked = 0;
  const platform::ScopedSeam<void(int)> watch(animator.FrameSeam(), [&](int) {
    const auto& frame = animator.Animation().Frame();
    const auto& spots = engine::TheMarkerGeometry();
    // One set of spots: every base as the frame has it, first base and the
    // plate as the pitch and the batted ball moved them.
    for (std::size_t b = 1; b <= 4; ++b) {
      EXPECT_EQ(spots.BaseSpotX[b], frame.baseX[b]) << b;
      EXPECT_EQ(spots.BaseSpotY[b], frame.baseY[b]) << b;
    }
    ++spotsChecked;
    const auto& g = engine::TheGame();
    const auto& play = animator.Snapshot();
    for (std::size_t slot = 1; slot < engine::kRunnerPictures; ++slot)
      for (int line = 2; line <= std::min(g.PlayLineCount, 40); ++line) {
        const auto L = static_cast<std::size_t>(line);
        const int x = std::as_const(g.LineRunnerX[slot])[L];
        if (x <= 0) continue;
        ++targeted;
        if (play.lineRunnerX[slot][L] == x && play.lineRunnerY[slot][L] == std::as_const(g.LineRunnerY[slot])[L]) ++read;
      }
  });
  for (int guard = 0; guard < 3000 && !session.Over() && targeted < 20; ++guard) {
    if (session.CallAwaited()) session.ComputerCall();
    else if (!session.StepWatched()) break;
    QApplication::processEvents();
  }
  EXPECT_GT(spotsChecked, 0);
  EXPECT_GE(targeted, 20) << "runners moved on by the plays";
  EXPECT_GT(read, targeted / 2) << "the animator took the procedures' targets";
}

// The spots are taken afresh from the icons when the screen changes size:
// the bases at the runners' labels, the plate 200 left of the left-handed
// batter's box level with the catcher, the third-base line beside the third
// baseman; before the click the third-base line was the placement's spot,
// beside the runner's label at third.
TEST_F(AnimationPictures, TheScreenSizeClickTakesTheSpotsFromTheIcons) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  ShowPlaysAtOnce();
  GameScreenWindow screen;
  ASSERT_TRUE(ShowGame(screen));
  const auto& spots = engine::TheMarkerGeometry();
  const auto whole = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  {
    const game::FieldMarkers& m = screen.Field()->Screen().markers;
    EXPECT_EQ(spots.FielderSpotX[50], whole(m.runnerPlaced[2].left + 20)) << "the placement's spot";
  }
  QAction* sizeItem = nullptr;
  for (QAction* a : screen.findChildren<QAction*>())
    if (a->text().startsWith("Switch to")) sizeItem = a;
  ASSERT_NE(sizeItem, nullptr);
  sizeItem->trigger();
  const game::FieldMarkers m = screen.Field()->Screen().markers;
  for (std::size_t b = 1; b <= 3; ++b) {
    EXPECT_EQ(spots.BaseSpotX[b], whole(m.runner[b - 1].left)) << b;
    EXPECT_EQ(spots.BaseSpotY[b], whole(m.runner[b - 1].top)) << b;
  }
  EXPECT_EQ(spots.BaseSpotX[4], whole(m.leftBatterBoxX) - 200);
  EXPECT_EQ(spots.BaseSpotY[4], whole(m.fielder[1].top) - 10);
  EXPECT_EQ(spots.FielderSpotX[50], whole(m.fielder[4].left) - 50);
  // A later placement takes the fielders' spots again; the bases' stay as captured.
  const auto bases = spots.BaseSpotX;
  QApplication::processEvents();
  screen.Field()->RefreshGameScreen();
  EXPECT_EQ(spots.BaseSpotX, bases);
  sizeItem->trigger();
  QApplication::processEvents();
}

// The fielders' targets of the play's lines move the animation: on a line of
// a fielder taking the ball to a base himself (cue 90 + his position) the ball
// ends at his target and he runs there with it; on a throw to first the man
// covering runs beside the bag while the ball flies to it. Seeded games on the
// screen until each kind is seen, its first, middle and last frames pictured.
TEST_F(AnimationPictures, TheFieldersTargetsOfThePlayLinesMoveTheBallAndTheFielders) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  ShowPlaysAtOnce();
  platform::SeedDisplayRandom(3);
  struct Seen {
    int line = 0, fielder = 0;
    double startDistance = 0, endDistance = 0, ballMiss = 0;
    bool done = false;
  };
  std::map<std::string, Seen> seen{{"takes-it-himself", {}}, {"covers-first", {}}};
  const auto all = [&] { return seen["takes-it-himself"].done && seen["covers-first"].done; };
  for (std::uint64_t seed = 1; seed <= 30 && !all(); ++seed) {
    formulas::SeedRandom(seed);
    GameScreenWindow screen;
    auto& session = screen.Session();
    ASSERT_TRUE(ShowGame(screen));
    FieldAnimator& animator = screen.Animator();
    // The line the presenter animates.
    struct LineWatch : game::PlayAnimator {
      explicit LineWatch(FieldAnimator& a) : animator(a) {}
      FieldAnimator& animator;
      int line = 0;
      void DrawFieldIcons() override { animator.DrawFieldIcons(); }
      void Animate(unsigned runs, int l) override {
        line = l;
        animator.Animate(runs, l);
      }
      void AnimatePlayerExit(int code) override { animator.AnimatePlayerExit(code); }
      int ShownCue(int l, int cue) override { return animator.ShownCue(l, cue); }
      void PlayShown() override { animator.PlayShown(); }
      bool LineAnimated() const override { return animator.LineAnimated(); }
    } lines(animator);
    const platform::ScopedBinding<game::PlayAnimator> bound{screen.Presenter().AnimatorBinding(), lines};
    const platform::ScopedSeam<void(int)> watch(animator.FrameSeam(), [&](int) {
      const auto& play = animator.Snapshot();
      const auto& f = animator.Animation().Frame();
      const int line = lines.line;
      if (line < 1 || line >= game::animation::kLines || f.inFlight) return;
      const auto L = static_cast<std::size_t>(line);
      const int cue = play.cue[L];
      std::string kind;
      int fielder = 0;
      if (cue >= 91 && cue <= 99 && play.lineFielderX[static_cast<std::size_t>(cue - 90)][L] > 0) {
        kind = "takes-it-himself";
        fielder = cue - 90;
      } else if (cue == 101) {
        for (int k : {3, 1, 4})
          if (k != play.ballFielder && play.lineFielderX[static_cast<std::size_t>(k)][L] > 0) fielder = k;
        if (fielder != 0) kind = "covers-first";
      }
      if (kind.empty() || f.steps < 10) return;
      Seen& s = seen[kind];
      if (s.done || (s.line != 0 && s.line != line)) return;
      const auto k = static_cast<std::size_t>(fielder);
      const auto& piece = screen.Animator().Frame().Fielder(fielder);
      const double distance =
          std::hypot(piece.left - play.lineFielderX[k][L], piece.top - play.lineFielderY[k][L]);
      if (f.step == 1) {
        // A play whose fielder has a way to go to his target.
        if (distance <= 50) return;
        s.line = line;
        s.fielder = fielder;
        s.startDistance = distance;
        SavePark(screen, "animation-1927-" + kind + "-first.png");
      } else if (f.step == f.steps / 2 && s.line == line) {
        SavePark(screen, "animation-1927-" + kind + "-middle.png");
      } else if (f.step == f.steps && s.line == line) {
        s.endDistance = distance;
        const auto& ball = screen.Animator().Frame().Ball();
        s.ballMiss = std::hypot(ball.left - f.moveTargetX, ball.top - f.moveTargetY);
        s.done = true;
        SavePark(screen, "animation-1927-" + kind + "-last.png");
      }
    });
    for (int guard = 0; guard < 3000 && !session.Over() && !all(); ++guard) {
      if (session.CallAwaited()) session.ComputerCall();
      else if (!session.StepWatched()) break;
      screen.Refresh();
      QApplication::processEvents();
    }
  }
  for (const auto& [kind, s] : seen) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(s.done) << "no seeded play of the kind in 30 games";
    EXPECT_GT(s.startDistance, 50) << "the fielder starts away from his target";
    EXPECT_LT(s.endDistance, s.startDistance / 4 + 60) << "and ends at it";
    EXPECT_LT(s.ballMiss, 60) << "the ball ends where the line sends it";
  }
  // On his own line the ball goes to the fielder's target, not to where it stood.
  EXPECT_NE(seen["takes-it-himself"].fielder, 0);
}

}  // namespace
}  // namespace halvar::ui
