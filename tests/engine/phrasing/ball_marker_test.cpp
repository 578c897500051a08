// Ball-marker tags for a table of plays, the pop-up choices and the once-per-play rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/phrasing/ball_marker.h"
#include "engine/core/game_state.h"
#include "engine/finder/stages.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "support/fresh_state.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

namespace bl = records::batting_line;
namespace be = records::batting_extras;

// Puts a recorder in place of the screen's marker view and checks the tag built for a play,
// whether it is drawn and what the play state holds afterwards. The fixture binds the recorder and
// gives the batter and pitcher the counts that number the tags. BuildBallMarkerLabel returns the
// tag, draws it through the bound view if the spot is usable and sets BallMarkerShown, which
// blocks a second drawing, so a test that wants another mark clears that flag or goes through
// ResetPlayState.
struct KeptMarkers : MarkerView {
  void ShowBallMarker(const std::string& caption, int, int, const MarkerLook& look) override {
    drawn.push_back(caption);
    lastLook = look;
  }
  // Adds the time up instead of waiting, so a total of 750 after two calls shows that the second
  // did not pause again.
  void Pause(int ms) override { paused += ms; }
  // A fixed spot on the picture, or the screen's placement.
  MarkerSpot Place(int phase, const std::string& tag) override {
    // With fixedSpot off the real placement runs; the test that does so sets no park geometry and
    // expects no drawing.
    return fixedSpot ? MarkerSpot{100, top} : MarkerView::Place(phase, tag);
  }
  bool fixedSpot = true;
  int top = 50;
  std::vector<std::string> drawn;
  MarkerLook lastLook;
  int paused = 0;
};

const PopupChoices kAllOn{1, 1, 1, 1, 1, 1, 1, 1};

class BallMarker : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    viewBound_.emplace(MarkerViewBinding(), view_);
    GameState& g = TheGame();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.CurrentBatter = 4;
    g.CurrentPitcher = 20;
    auto& batter = league::TeamLoader().GamePlayers[1][4];
    // Home runs are split over two batting lines so the tag has to add them: 10 + 13 = 23 gives HR
    // #23. The pitcher's strikeouts work the same way, 3 + 4 = 7 for K #7.
    batter.Batting(2).Set(bl::HomeRuns, 10);
    batter.Batting(5).Set(bl::HomeRuns, 13);
    batter.Batting(2).Set(bl::Doubles, 12);
    auto& pitcher = league::TeamLoader().GamePlayers[2][20];
    pitcher.PitchingAllowed(3).Set(bl::Strikeouts, 3);
    pitcher.PitchingAllowed(6).Set(bl::Strikeouts, 4);
    pitcher.PitchingAllowed(6).Set(bl::Walks, 2);
  }
  void TearDown() override { viewBound_.reset(); }
  KeptMarkers view_;
  // Optional because the binding starts in SetUp and ends in TearDown. Declared after view_, it is
  // also destroyed first and does not outlive the view.
  std::optional<platform::ScopedBinding<MarkerView>> viewBound_;
};

TEST_F(BallMarker, TagsByPlay) {
  struct Case { const char* kind; ResultCode code; int distance; bool dp; bool error; const char* tag; };
  // The kind alone does not settle the tag. BANG reads SAFE on a single and OUT on a ground ball,
  // a double play turns GB into GBDP, and a throwing error on top makes it GBGBE. A home run of
  // 415 feet gets a second line, one of 150 does not.
  const Case cases[] = {
      {"HR", HomeRun, 415, false, false, "HR #23\r415 Ft"},
      {"HR", HomeRun, 150, false, false, "HR #23"},
      {"D", Double, 0, false, false, " 2B #12 "},
      {"S", Single, 0, false, false, " 1B "},
      {"K", Strikeout, 0, false, false, " K #7 "},
      {"W", Walk, 0, false, false, " BB #2 "},
      {"GB", GroundBall, 0, true, false, " GBDP "},
      {"GB", GroundBall, 0, true, true, " GBGBE "},
      {"GOODBUNT", GroundBall, 0, true, false, " BuntDP "},
      {"RUNDOWN-GB", GroundBall, 0, false, false, " GB "},
      {"RAINDELAY", Ball, 0, false, false, " RAIN "},
      {"MISCDELAY", Ball, 0, false, false, " DELAY "},
      {"BANG", Single, 0, false, false, " SAFE "},
      {"BANG", GroundBall, 0, false, false, " OUT "},
      {"FO", FlyOutError, 0, false, false, " ERROR "},
      {"CATCHERINT", CatcherInterference, 0, false, false, " INT "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " -> " + c.tag);
    GameState& g = TheGame();
    g.BallMarkerShown = 0;
    g.ResultCode = c.code;
    g.HomeRunDistance = c.distance;
    g.DoublePlayOnPlay = c.dp;
    g.ThrowingErrorOnPlay = c.error;
    g.RunnersForcedAlong = false;
    EXPECT_EQ(BuildBallMarkerLabel(c.kind, kAllOn), c.tag);
    EXPECT_EQ(g.BallMarkerShown, 1);
  }
}

TEST_F(BallMarker, SkippedKindsLeaveNoMarkAndStayUnshown) {
  for (const char* kind : {"ODDPLAY", "MISCPLAY", "WACKY", "HIDDENBALL", "TIME", ""}) {
    TheGame().ResultCode = Ball;
    EXPECT_EQ(BuildBallMarkerLabel(kind, kAllOn), "") << kind;
    EXPECT_EQ(TheGame().BallMarkerShown, 0) << kind;
  }
  // BANG needs a result that reads as safe or out; a fly out gives neither, so the play stays
  // unmarked.
  TheGame().ResultCode = FlyOut;
  BuildBallMarkerLabel("BANG", kAllOn);
  EXPECT_EQ(TheGame().BallMarkerShown, 0);
  EXPECT_TRUE(view_.drawn.empty());
}

TEST_F(BallMarker, StealMarksTheBaseStolen) {
  GameState& g = TheGame();
  g.ResultCode = Steal;
  // The runner left first and is on second as player 4, so the mark goes to base 1 + 1 = 2 and the
  // count of 31 comes from his record.
  g.RunnerBaseOnPlay = 1;
  g.RunnerOnBase[2] = 4;
  league::TeamLoader().GamePlayers[1][4].BattingExtra(2).Set(be::StolenBases, 31);
  EXPECT_EQ(BuildBallMarkerLabel("SAFE", kAllOn), " SB #31 ");
  EXPECT_EQ(g.ClosePlayBase, 2);
  g.BallMarkerShown = 0;
  EXPECT_EQ(BuildBallMarkerLabel("OUT", kAllOn), " CS ");
  g.BallMarkerShown = 0;
  // In a playoff game the count is left off although the record still holds 31.
  engine::TheGame().Today.playoff = true;
  EXPECT_EQ(BuildBallMarkerLabel("SAFE", kAllOn), " SB ");
}

TEST_F(BallMarker, ChoicesEmptyTheTag) {
  struct Case { const char* kind; ResultCode code; PopupChoices on; const char* tag; };
  // The choices go by position. A strikeout has no tag with the fourth and sixth off, and turning
  // on the fourth brings it back; a ball has none with the seventh and eighth off, and the eighth
  // is enough to restore it.
  const Case cases[] = {
      {"K", Strikeout, {1, 1, 1, 0, 1, 0, 1, 1}, ""},
      {"K", Strikeout, {1, 1, 1, 1, 1, 0, 1, 1}, " K #7 "},
      {"WP", WildPitch, {1, 1, 1, 0, 0, 1, 1, 1}, ""},
      {"BALL", Ball, {1, 1, 1, 1, 1, 1, 0, 0}, ""},
      {"BALL", Ball, {1, 1, 1, 1, 1, 1, 0, 1}, " BALL "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TheGame().BallMarkerShown = 0;
    TheGame().ResultCode = c.code;
    EXPECT_EQ(BuildBallMarkerLabel(c.kind, c.on), c.tag);
  }
}

TEST_F(BallMarker, DrawnOncePerPlayWithColoursAndThreeOutPause) {
  GameState& g = TheGame();
  league::Game().SideTeamNumber[1] = 7;
  auto& team = league::League().teams.TeamTable[7];
  team.Set(records::team::RoadForegroundColor, 0x112233);
  team.Set(records::team::RoadBackgroundColor, 0x445566);
  g.ResultCode = Single;
  g.Outs = 3;
  BuildBallMarkerLabel("S", kAllOn);
  BuildBallMarkerLabel("S", kAllOn);
  ASSERT_EQ(view_.drawn.size(), 1u);
  EXPECT_EQ(view_.lastLook.Text, 0x112233);
  EXPECT_EQ(view_.lastLook.FrameBackground, 0x445566);
  EXPECT_EQ(view_.paused, 750);
  // With no spot on the picture nothing is drawn, but the play counts as marked.
  view_.fixedSpot = false;
  g.BallMarkerShown = 0;
  g.Outs = 0;
  BuildBallMarkerLabel("S", kAllOn);
  EXPECT_EQ(view_.drawn.size(), 1u);
  EXPECT_EQ(g.BallMarkerShown, 1);
}

// The reset before each play lets the next play be marked, beside its own close play's base.
TEST_F(BallMarker, EveryPlayIsMarkedAfterTheResetBeforeIt) {
  GameState& g = TheGame();
  g.ResultCode = Single;
  EXPECT_EQ(BuildBallMarkerLabel("BANG", kAllOn), " SAFE ");
  EXPECT_EQ(g.ClosePlayBase, 1);
  // Clears BallMarkerShown as well as the base; were the flag left set, the second mark would not
  // be drawn.
  ResetPlayState();
  EXPECT_EQ(g.ClosePlayBase, 0);
  g.ResultCode = Single;
  EXPECT_EQ(BuildBallMarkerLabel("S", kAllOn), " 1B ");
  EXPECT_EQ(view_.drawn.size(), 2u);
}

// A home run whose top works out above the picture (at 0 or below) is not
// drawn, on a park whose spots are laid out as on any other.
TEST_F(BallMarker, AHomeRunCarriedAboveThePictureIsNotDrawn) {
  GameState& g = TheGame();
  g.ResultCode = HomeRun;
  g.HomeRunDistance = 470;
  TheMarkerGeometry().ParkImageWidth = 20000;
  // A top of 0 is still refused and 1, tried below, is drawn. The refused mark counts as shown, so
  // the play is not marked again.
  for (const int top : {0, -120}) {
    view_.top = top;
    g.BallMarkerShown = 0;
    BuildBallMarkerLabel("HR", kAllOn);
    EXPECT_TRUE(view_.drawn.empty()) << top;
    EXPECT_EQ(g.BallMarkerShown, 1);
  }
  view_.top = 1;
  g.BallMarkerShown = 0;
  BuildBallMarkerLabel("HR", kAllOn);
  EXPECT_EQ(view_.drawn.size(), 1u);
}

}  // namespace
}  // namespace halvar::engine
