// What the presenter makes of a play's marks on the offscreen game screen of
// the 1927 American League: the cues it animates after their clean-up, the
// pitch letters and the pending spoken line, the rows' font and colours, the
// pitch icon beside the delivery's line, the short form's called-off steal,
// pitch out and injury line, the ball marker of a steal and a home run drawn
// from the display's draws, and the scuffle and exits of a fight.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QLabel>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/core/running_state.h"
#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/play_lines.h"
#include "engine/pitch/game_services_highlights.h"
#include "formulas/random.h"
#include "game/sound/narrator.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/seam.h"
#include "records/game_setup_record.h"
#include "records/highlight_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/marker_view.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/gamescreen/screen_painter.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;
using engine::ResultCode;

void Save(QWidget& w, const std::string& name) {
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name), "PNG")) << name;
}

void SetSetup(auto field, int value) {
  league::League().setup.GameSetup.Set(field, static_cast<typename decltype(field)::Value>(value));
}

// What the walk asks of the park, written down.
struct RecordingAnimator : game::PlayAnimator {
  void Animate(unsigned animations, int line) override { calls.emplace_back(animations, line); }
  void Scuffle(const std::vector<int>& who, const std::vector<std::array<double, 2>>&) override {
    ++passes;
    scuffled = who;
  }
  void AnimatePlayerExit(int code) override { exits.push_back(code); }
  std::vector<std::pair<unsigned, int>> calls;
  int passes = 0;
  std::vector<int> scuffled, exits;
};

// The play's lines with their cues, every other per-line mark cleared.
void WritePlay(const std::vector<std::string>& lines, const std::vector<int>& cues = {}) {
  engine::ClearPlayLines();
  engine::Running().Play.LineThrowBase = {};
  for (std::size_t n = 0; n < lines.size(); ++n) {
    engine::AppendPlayLine(lines[n]);
    if (n < cues.size()) engine::SetPlayLineCue(static_cast<int>(n) + 1, cues[n]);
  }
}

// The play list's length each time a label comes into view.
struct ShownAt : QObject {
  explicit ShownAt(const QListWidget* list) : list(list) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) counts.push_back(list->count());
    return false;
  }
  const QListWidget* list;
  std::vector<int> counts;
};

class PresenterMarks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    SetSetup(gs::DiamondDisplay, 0);
    SetSetup(gs::NarratorFullPlayByPlay, 0);
    SetSetup(gs::ShortPlayByPlay, 0);
    SetSetup(gs::ShowChalkboard, 0);
    for (std::size_t k = 0; k < 16; ++k) league::League().setup.GameSetup.Set(gs::PostPlayPopups, k, std::uint8_t{0});
    screen_ = std::make_unique<GameScreenWindow>();
    ASSERT_EQ(screen_->Session().SetUpExhibition(1, 2, game::Managed::Home), "");
    screen_->SetAskPreferences(false);
    screen_->resize(1280, 800);
    screen_->show();
    screen_->Activate();
    QApplication::processEvents();
  }
  void TearDown() override { screen_.reset(); }
  ScreenPresenter& Presenter() { return screen_->Presenter(); }
  // The play walked as a watched one: its marks taken as the engine's step leaves them.
  void Walk() {
    Presenter().PlayResolved();
    Presenter().ShowWatchedPlay();
  }

  halvar::testing::SeasonGame season_;
  std::unique_ptr<GameScreenWindow> screen_;
};

// A stray batted-ball cue goes to the batted-ball line, and the throw to
// third before the walk to third is animated as the runners' advance; the
// game's own cues stay as the play wrote them. A line with no cue runs no
// line event, though a fielder has a target on it.
TEST_F(PresenterMarks, TheCuesAnimatedAreTheCleanedUpOnes) {
  SetSetup(gs::ShowChalkboard, 1);
  RecordingAnimator park;
  const platform::ScopedBinding<game::PlayAnimator> parkBound{Presenter().AnimatorBinding(), park};
  auto& g = engine::TheGame();
  g.ResultCode = ResultCode::GroundBall;
  WritePlay({"Gehrig swings", "grounds to short", "Koenig to third", "Lazzeri walks to third", "throw to first",
             "backhands it"},
            {2, 0, 103, 93, 101, 0});
  engine::TargetFielderAt(6, 3, 600, 500);
  g.BattedBallLine = 2;
  Walk();
  const std::vector<std::pair<unsigned, int>> expected{{game::kAnimateBattedBall, 2},
                                                       {game::kAnimateRunnerAdvance, 3},
                                                       {game::kAnimateLineEvent, 4},
                                                       {game::kAnimateLineEvent, 5}};
  EXPECT_EQ(park.calls, expected);
  EXPECT_EQ(engine::PlayLineCue(1), 2);
  EXPECT_EQ(engine::PlayLineCue(3), 103);
}

// A foul tip on a strike reads F, a called strike S; the plate appearance's
// end starts the letters afresh and lets the pending line be spoken again.
TEST_F(PresenterMarks, PitchLettersAndThePendingLine) {
  auto& g = engine::TheGame();
  auto& play = engine::SharedPlay();
  auto& pending = game::sound::Pending();
  pending.PendingLineSpoken = 1;
  struct Step {
    ResultCode result;
    bool foulTip, fouled;
    const char* letters;
    int pendingSpoken;
  };
  const Step steps[] = {
      {ResultCode::Strike, true, false, "F", 1},
      {ResultCode::Ball, false, false, "F-B", 1},
      {ResultCode::Strike, false, true, "F-B-F", 1},
      {ResultCode::Strike, false, false, "F-B-F-S", 1},
      {ResultCode::Single, false, false, "", 0},
  };
  for (const Step& s : steps) {
    g.ResultCode = s.result;
    play.FoulTipStrike = s.foulTip ? 1 : 0;
    play.PitchFouled = s.fouled ? 1 : 0;
    WritePlay({"the pitch"});
    Walk();
    EXPECT_EQ(Presenter().PitchSequence(), s.letters) << s.letters;
    EXPECT_EQ(pending.PendingLineSpoken, s.pendingSpoken) << s.letters;
  }
  play.FoulTipStrike = play.PitchFouled = 0;
}

// The rows in the batting club's colours with team colours on; else in the
// preferences' colours, black on white when the two are one colour; the
// font the size choice and six points.
TEST_F(PresenterMarks, TheRowsLookAsThePreferencesSay) {
  auto& g = engine::TheGame();
  const int side = g.BattingSide;
  const int team = league::Game().SideTeamNumber[static_cast<std::size_t>(side)];
  auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(team)];
  namespace tr = records::team;
  const auto ink = side == 2 ? tr::ForegroundColor : tr::RoadForegroundColor;
  const auto paper = side == 2 ? tr::BackgroundColor : tr::RoadBackgroundColor;
  club.Set(ink, std::int32_t{0x00FFFF});
  club.Set(paper, std::int32_t{0x800000});
  struct Case {
    const char* what;
    int teamColours, fontSize, fore, back;
    int points, shownInk, shownPaper;
  };
  const Case cases[] = {
      {"the batting club's colours", 1, 3, 0, 0xFFFFFF, 9, 0x00FFFF, 0x800000},
      {"the preferences' colours", 0, 2, 0x0000FF, 0xC0FFFF, 8, 0x0000FF, 0xC0FFFF},
      {"one colour twice: black on white; size 0 reads 4", 0, 0, 0x123456, 0x123456, 10, 0, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SetSetup(gs::TeamColors, c.teamColours);
    SetSetup(gs::PlayByPlayFontSize, c.fontSize);
    league::League().setup.GameSetup.Set(gs::PlayByPlayForeColor, std::int32_t{c.fore});
    league::League().setup.GameSetup.Set(gs::PlayByPlayBackColor, std::int32_t{c.back});
    g.ResultCode = ResultCode::Ball;
    WritePlay({"ball one, low and away"});
    Walk();
    const game::RowsLook& look = screen_->PlayRows()->Look();
    EXPECT_EQ(look.points, c.points) << c.what;
    EXPECT_EQ(look.ink, c.shownInk) << c.what;
    EXPECT_EQ(look.paper, c.shownPaper) << c.what;
    if (c.teamColours == 1) Save(*screen_->PlayRows(), "play-presenter-1927-team-colours.png");
  }
}

// The pitch icon stands beside the delivery's line: not before it is shown,
// and no longer once it has scrolled out of the rows.
TEST_F(PresenterMarks, ThePitchIconFollowsTheDeliveryLine) {
  SetSetup(gs::ShowPitchSpeed, 1);
  SetSetup(gs::ShowPitchType, 1);
  auto& g = engine::TheGame();
  g.ResultCode = ResultCode::Ball;
  std::vector<std::string> lines;
  for (int n = 1; n <= 13; ++n) lines.push_back("line " + std::to_string(n));
  WritePlay(lines);
  g.PitchSpeedLine = 3;
  std::vector<bool> shown;
  std::optional<platform::ScopedSeam<void()>> watch(std::in_place, Presenter().WaitSeam(), [&] {
    if (shown.size() < 13) shown.push_back(screen_->PlayRows()->PitchIcon()->isVisible());
  });
  Walk();
  watch.reset();
  std::vector<bool> expected(13, true);
  expected[0] = expected[1] = false;  // lines 1 and 2: the delivery not told yet
  expected[12] = false;               // line 13: line 3 has scrolled up out of the ten rows
  EXPECT_EQ(shown, expected);
  g.PitchSpeedLine = 0;
}

// The rows read as the play was written, and the scorer's call lights at
// the box's bottom right once the play is shown; a play without one puts it out.
TEST_F(PresenterMarks, TheRowsAndTheErrorLight) {
  auto& g = engine::TheGame();
  g.ResultCode = ResultCode::GroundBall;
  g.ScoringDecision = "E6";
  WritePlay({"Gehrig swings", "grounds to short", "Koenig boots it"});
  Walk();
  PlayRowsPanel& rows = *screen_->PlayRows();
  bool found = false;
  for (int r = 1; r <= 10; ++r) {
    EXPECT_EQ(rows.RowText(r).toStdString(), Presenter().Rows().row[static_cast<std::size_t>(r)]) << r;
    found = found || rows.RowText(r).contains("Koenig boots it");
  }
  EXPECT_TRUE(found);
  EXPECT_TRUE(rows.ErrorLight()->isVisible());
  EXPECT_EQ(rows.ErrorLight()->text(), " E6 ");
  EXPECT_TRUE(rows.geometry().contains(rows.mapToParent(rows.ErrorLight()->geometry().center())));
  Save(rows, "play-presenter-1927-error-light.png");
  g.ScoringDecision.clear();
  g.ResultCode = ResultCode::Ball;
  WritePlay({"ball one"});
  Walk();
  EXPECT_FALSE(rows.ErrorLight()->isVisible());
}

// The short form: a steal called off tells the runner's lead, a pitch out
// with nobody running is "pitch out", an injury's line follows the play.
TEST_F(PresenterMarks, TheShortFormsRules) {
  SetSetup(gs::ShortPlayByPlay, 1);
  auto& g = engine::TheGame();
  const int side = g.BattingSide;
  const int runner = g.BattingOrder[static_cast<std::size_t>(side)][1];
  const std::string name =
      platform::Trim(league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(runner)].Get(
          records::player::LastName));
  // The called-off steal.
  g.ResultCode = ResultCode::Ball;
  g.PlayDescription = "Ball, low";
  g.NoJumpPitch = 1;
  g.CurrentBase = 1;
  g.RunnerOnBase[1] = runner;
  WritePlay({"ball"});
  Walk();
  const std::string lead = Presenter().Rows().row[1];
  EXPECT_TRUE(lead == " " + name + " can't get a good lead" || lead == " " + name + " can't get a good jump" ||
              lead == " " + name + " didn't get a jump")
      << lead;
  EXPECT_EQ(Presenter().Rows().row[2], "");
  g.NoJumpPitch = 0;
  g.RunnerOnBase[1] = 0;
  // The pitch out.
  g.PlayDescription = "--";
  g.PitchingMode = engine::PitchingMode::Pitchout;
  Walk();
  EXPECT_EQ(Presenter().Rows().row[1], " pitch out");
  g.PitchingMode = engine::PitchingMode::Normal;
  // The injury's line.
  g.ResultCode = ResultCode::Single;
  g.PlayDescription = "Ruth singles";
  g.InjuryBanner = "Ruth(NYA) injured";
  WritePlay({"Ruth swings", "line drive to right", "base hit"});
  Walk();
  EXPECT_EQ(Presenter().Rows().row[1], " Ruth singles");
  EXPECT_EQ(Presenter().Rows().row[2], " Ruth(NYA) injured");
  // The play list takes the lines shown, and so do the play's own lines: a highlight
  // saved of the play keeps the short form.
  const QListWidget* list = screen_->PlayByPlayList();
  ASSERT_GE(list->count(), 2);
  EXPECT_EQ(list->item(list->count() - 2)->text(), " Ruth singles");
  EXPECT_EQ(list->item(list->count() - 1)->text(), " Ruth(NYA) injured");
  EXPECT_EQ(engine::TheGame().PlayLineCount, 2);
  const records::HighlightRecord highlight = engine::BuildHighlight();
  EXPECT_EQ(platform::Trim(highlight.Get(records::highlight::Lines, 1)), "Ruth singles");
  EXPECT_EQ(platform::Trim(highlight.Get(records::highlight::Lines, 2)), "Ruth(NYA) injured");
  EXPECT_EQ(platform::Trim(highlight.Get(records::highlight::Lines, 3)), "");
  g.InjuryBanner.clear();
}

// The ball marker of a steal stands by the base stolen, "SB" with the
// runner's count when he is safe, "CS" when he is out; a home run's stands
// at the fence with its distance. Its spreads come from the display's
// source and the game's marker values are left as they were.
TEST_F(PresenterMarks, TheBallMarkerOfAStealAndAHomeRun) {
  auto& g = engine::TheGame();
  const auto& geometry = engine::TheMarkerGeometry();
  ASSERT_GT(geometry.ParkImageWidth, 0) << "the painter filled the marker's spots";
  ASSERT_GT(geometry.BaseSpotX[2], 0);
  const int side = g.BattingSide;
  const int runner = g.BattingOrder[static_cast<std::size_t>(side)][1];
  struct Case {
    const char* what;
    ResultCode result;
    engine::Ruling ruling;
    int choice;
    std::string caption;  // its start
  };
  const Case cases[] = {
      {"a stolen base", ResultCode::Steal, engine::Ruling::Safe, 6, "SB"},
      {"caught stealing", ResultCode::Steal, engine::Ruling::Out, 6, "CS"},
      {"a home run", ResultCode::HomeRun, engine::Ruling::Out, 1, "HR"},
  };
  FieldMarkerView& marker = Presenter().Marker();
  for (const Case& c : cases) {
    for (std::size_t k = 0; k < 16; ++k) league::League().setup.GameSetup.Set(gs::PostPlayPopups, k, std::uint8_t{0});
    league::League().setup.GameSetup.Set(gs::PostPlayPopups, static_cast<std::size_t>(c.choice), std::uint8_t{1});
    g.ResultCode = c.result;
    g.StealOn = c.result == ResultCode::Steal ? engine::CallState::On : engine::CallState::Off;
    engine::SharedPlay().RunnerSafe = c.ruling;
    g.RunnerBaseOnPlay = 1;
    g.RunnerOnBase = {};
    g.RunnerOnBase[2] = runner;
    g.BallLocation = 8;
    g.HomeRunDistance = 421;
    g.BallMarkerShown = 0;
    g.ClosePlayBase = 0;
    WritePlay({c.result == ResultCode::Steal ? "he's going" : "Ruth hits a long drive", "it's gone"});
    const std::uint64_t draws = formulas::CurrentRandomStream().draws;
    ShownAt shownAt(screen_->PlayByPlayList());
    marker.Label()->installEventFilter(&shownAt);
    Walk();
    marker.Label()->removeEventFilter(&shownAt);
    ASSERT_FALSE(shownAt.counts.empty()) << c.what;
    // A steal's marker comes before the play's lines, a home run's after them.
    if (c.result == ResultCode::Steal)
      EXPECT_LE(shownAt.counts.front(), screen_->PlayByPlayList()->count() - 2) << c.what;
    else
      EXPECT_EQ(shownAt.counts.front(), screen_->PlayByPlayList()->count()) << c.what;
    const std::string caption = marker.Caption().trimmed().toStdString();
    EXPECT_EQ(caption.substr(0, c.caption.size()), c.caption) << c.what << ": " << caption;
    EXPECT_EQ(formulas::CurrentRandomStream().draws, draws) << c.what << ": no draw of the game's";
    EXPECT_EQ(g.BallMarkerShown, 0) << c.what;
    EXPECT_EQ(g.ClosePlayBase, 0) << c.what;
    const QRect at = marker.Label()->geometry();
    if (c.result == ResultCode::Steal) {
      EXPECT_LT(std::abs(at.center().x() - geometry.BaseSpotX[2] / 15), at.width()) << c.what;
      EXPECT_LT(at.bottom(), geometry.BaseSpotY[2] / 15 + at.height()) << c.what << ": above second base";
      if (c.ruling == engine::Ruling::Safe) Save(*screen_->Field(), "play-presenter-1927-marker-steal.png");
    } else {
      EXPECT_NE(caption.find("421 Ft"), std::string::npos) << caption;
      EXPECT_LT(at.top(), screen_->Field()->ParkRect().center().y()) << "out by the fence";
      Save(*screen_->Field(), "play-presenter-1927-marker-home-run.png");
    }
  }
  g.StealOn = engine::CallState::Off;
}

// A fight's scuffle: the batter, pitcher and shortstop jitter 25 passes (the
// right fielder never does), then the batter and both fielders leave; with
// the video extras limited nothing is shown.
TEST_F(PresenterMarks, TheScuffleAndExitsOfAFight) {
  SetSetup(gs::ShowChalkboard, 1);
  RecordingAnimator park;
  const platform::ScopedBinding<game::PlayAnimator> parkBound{Presenter().AnimatorBinding(), park};
  auto& g = engine::TheGame();
  auto& play = engine::SharedPlay();
  for (const int limited : {0, 1}) {
    SetSetup(gs::LimitVideoExtras, limited);
    park = {};
    g.ResultCode = ResultCode::HitByPitch;
    WritePlay({"Ruth is hit by the pitch", "Ruth is charging the mound!", "Koenig has joined the fight!"});
    play.BatterInFight = play.PitcherInFight = 1;
    play.FielderInFight = {};
    play.FielderInFight[6] = play.FielderInFight[9] = 1;
    g.BatterEjected = 1;
    Walk();
    if (limited == 0) {
      EXPECT_EQ(park.passes, game::kScufflePasses);
      EXPECT_EQ(park.scuffled, (std::vector<int>{100, 1, 6}));
      EXPECT_EQ(park.exits, (std::vector<int>{100, 6, 9}));
    } else {
      EXPECT_EQ(park.passes, 0);
      EXPECT_TRUE(park.exits.empty());
    }
  }
  g.BatterEjected = 0;
  play.BatterInFight = play.PitcherInFight = 0;
  play.FielderInFight = {};
}

// The same fight on the park itself: caught mid-scuffle, the icons have
// left their places.
TEST_F(PresenterMarks, TheScuffleOnThePark) {
  SetSetup(gs::ShowChalkboard, 1);
  SetSetup(gs::LimitVideoExtras, 0);
  auto& g = engine::TheGame();
  auto& play = engine::SharedPlay();
  g.ResultCode = ResultCode::HitByPitch;
  WritePlay({"Ruth is hit by the pitch", "Ruth is charging the mound!"});
  play.BatterInFight = play.PitcherInFight = 1;
  g.BatterEjected = 0;
  int waits = 0;
  bool moved = false;
  std::pair<int, int> before{};
  std::optional<platform::ScopedSeam<void()>> watch(std::in_place, Presenter().WaitSeam(), [&] {
    const auto* scene = screen_->Field()->AnimationScene();
    ASSERT_NE(scene, nullptr);
    const std::pair<int, int> now{scene->Fielder(1).left, scene->Fielder(1).top};
    // The first line's pause, then inside the scuffle's passes.
    if (++waits == 1) before = now;
    if (waits != 12) return;
    moved = now != before;
    Save(*screen_, "play-presenter-1927-scuffle.png");
  });
  Walk();
  watch.reset();
  EXPECT_TRUE(moved);
  play.BatterInFight = play.PitcherInFight = 0;
}

}  // namespace
}  // namespace halvar::ui
