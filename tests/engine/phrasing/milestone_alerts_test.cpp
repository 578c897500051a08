// Milestone banner texts for fixed situations after a play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "engine/phrasing/marker_view.h"
#include "engine/phrasing/milestone_alerts.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "support/fresh_state.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

namespace bl = records::batting_line;
namespace pr = records::player;

// Stands in for the screen and records what the alert code asks of it. Captions are kept in call
// order, pauses are summed rather than listed, and focus requests are counted, so a test can tell
// that nothing was shown from the list staying the same length.
struct KeptBanners : MarkerView {
  void Pause(int ms) override { paused += ms; }
  void ShowMilestoneBanner(const std::string& caption) override { banners.push_back(caption); }
  void FocusPlayList() override { ++focus; }
  std::vector<std::string> banners;
  int paused = 0;
  int focus = 0;
};

class MilestoneAlerts : public halvar::testing::FreshStateTest {
 protected:
  // Builds a quiet third inning in which no milestone is due, so a text can come only from what a
  // test adds. Side 1 bats with player 4 and side 2 pitches with player 20; Batter() and Pitcher()
  // use the same indices and must change along with them.
  void SetUp() override {
    platform::ResetAllState();  // the tests call SetUp again to start a case afresh
    GameState& g = TheGame();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.CurrentBatter = 4;
    g.CurrentPitcher = 20;
    g.Inning = 3;
    g.PitchersUsedCount[2] = 1;
    g.RunsBySide[1] = 1;  // not a no-hitter unless a test says so
    Batter().Set(pr::LastName, "Slugger");
    Pitcher().Set(pr::LastName, "Hurler");
    league::Game().SideTeamNumber[1] = 7;
    league::League().teams.TeamTable[7].Set(records::team::City, "Riverton");
  }
  static records::PlayerRecord& Batter() { return league::TeamLoader().GamePlayers[1][4]; }
  static records::PlayerRecord& Pitcher() { return league::TeamLoader().GamePlayers[2][20]; }
  // Spreads a total over the two halves of a stat set, kept at set and set + 3. The remainder goes
  // to the right half so that odd totals survive: 15 becomes 7 and 8. The code under test must add
  // both halves to reach the milestone number. Here set 3 holds today's figures and set 2 the
  // season's.
  template <class F>
  static void Split(records::PlayerRecord& p, bool pitching, int set, F field, int total) {
    auto left = pitching ? p.PitchingAllowed(set) : p.Batting(set);
    auto right = pitching ? p.PitchingAllowed(set + 3) : p.Batting(set + 3);
    left.Set(field, static_cast<decltype(left.Get(field))>(total / 2));
    right.Set(field, static_cast<decltype(left.Get(field))>(total - total / 2));
  }
};

// A season milestone wins over a daily one: 15 today with 250 for the season gives the season
// text, while 15 with 130 gives the daily one. Eleven strikeouts fall between milestones and give
// an empty text.
TEST_F(MilestoneAlerts, PitcherStrikeouts) {
  struct Case { int today, season; const char* text; };
  const Case cases[] = {
      {10, 120, "Hurler K #10 Today"}, {11, 121, ""}, {15, 130, "Hurler K #15 Today"},
      {15, 250, "Hurler K #250"},      {3, 200, "Hurler K #200"},
  };
  // No fresh SetUp is needed between these cases, because each pass overwrites the result code and
  // both strikeout totals.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TheGame().ResultCode = Strikeout;
    Split(Pitcher(), true, 3, bl::Strikeouts, c.today);
    Split(Pitcher(), true, 2, bl::Strikeouts, c.season);
    EXPECT_EQ(MilestoneAlertText(), c.text);
  }
}

TEST_F(MilestoneAlerts, BatterCounts) {
  struct Case { ResultCode code; int hitsToday, hitsSeason, hrToday, hrSeason, dToday, tToday; const char* text; };
  // The rows fix which text wins when several counts qualify. A 40th homer beats a fourth hit on
  // the same play, and a third double is told although three hits alone are not. The walk stays
  // silent even with 5 and 200 hits, since the play itself added no hit.
  const Case cases[] = {
      {HomeRun, 4, 150, 1, 40, 0, 0, "Slugger HR #40"},
      {Single, 4, 150, 0, 10, 0, 0, "Slugger Hit #4 Today"},
      {Single, 6, 150, 0, 10, 0, 0, "Slugger Hit #6 Today"},
      {Single, 3, 200, 0, 10, 0, 0, "Slugger Hit #200"},
      {Double, 3, 150, 0, 10, 3, 0, "Slugger 2B #3 Today"},
      {Double, 2, 150, 0, 10, 2, 0, ""},
      {Triple, 2, 150, 0, 10, 0, 2, "Slugger 3B #2 Today"},
      {HomeRun, 3, 150, 3, 33, 0, 0, "Slugger HR #3 Today"},
      {Walk, 5, 200, 0, 40, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ResultCodeWord(c.code)) + " " + c.text);
    // Starts from cleared records, because season doubles and triples are not written below.
    SetUp();
    TheGame().ResultCode = c.code;
    Split(Batter(), false, 3, bl::Hits, c.hitsToday);
    Split(Batter(), false, 2, bl::Hits, c.hitsSeason);
    Split(Batter(), false, 3, bl::HomeRuns, c.hrToday);
    Split(Batter(), false, 2, bl::HomeRuns, c.hrSeason);
    Split(Batter(), false, 3, bl::Doubles, c.dToday);
    Split(Batter(), false, 3, bl::Triples, c.tToday);
    EXPECT_EQ(MilestoneAlertText(), c.text);
  }
}

TEST_F(MilestoneAlerts, ClubHitsReplaceTheBatterText) {
  struct Case { int clubHits; const char* text; };
  for (const Case c : {Case{20, "20 hits for Riverton"}, Case{30, "30 hits for Riverton"}, Case{21, "Slugger Hit #4 Today"}}) {
    SetUp();
    TheGame().ResultCode = Single;
    // The club total is split over two innings, 15 and 5 for the first case, so it is right only
    // if the innings are summed. At 21 no club text is due and the batter's fourth hit shows
    // through.
    TheGame().HitsByInning[1][1] = c.clubHits - 5;
    TheGame().HitsByInning[1][2] = 5;
    Split(Batter(), false, 3, bl::Hits, 4);
    EXPECT_EQ(MilestoneAlertText(), c.text);
  }
}

TEST_F(MilestoneAlerts, NoHitterAndPerfectGame) {
  struct Case { int inning, outs, pitchersUsed, walks, errors; const char* text; };
  // The first four rows separate the texts: one walk or one error turns a perfect game into a
  // no-hitter, and the word Alert is dropped in the ninth. The last three each break one
  // condition: a second pitcher, too early an inning, or an inning not yet over.
  const Case cases[] = {
      {8, 3, 1, 1, 0, "Hurler No Hitter Alert!"},
      {9, 3, 1, 1, 0, "Hurler No Hitter"},
      {8, 3, 1, 0, 0, "Hurler Perfect Game Alert!"},
      {7, 3, 1, 0, 1, "Hurler No Hitter Alert!"},
      {8, 3, 2, 0, 0, ""},
      {4, 3, 1, 0, 0, ""},
      {8, 2, 1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    GameState& g = TheGame();
    g.ResultCode = GroundBall;
    // Takes back the run that SetUp gives the batting side, which would otherwise rule out every
    // text in the table.
    g.RunsBySide[1] = 0;
    g.Inning = c.inning;
    g.Outs = c.outs;
    g.PitchersUsedCount[2] = c.pitchersUsed;
    g.ErrorsBySide[2] = c.errors;
    Split(Pitcher(), true, 3, bl::Walks, c.walks);
    EXPECT_EQ(MilestoneAlertText(), c.text);
  }
}

TEST_F(MilestoneAlerts, BannerIsPaddedAndPausedThroughTheView) {
  KeptBanners view;
  // The view is declared before the binding, so it is destroyed after it and the binding never
  // refers to a dead object.
  const platform::ScopedBinding<MarkerView> bound{MarkerViewBinding(), view};
  TheGame().ResultCode = Strikeout;
  Split(Pitcher(), true, 3, bl::Strikeouts, 10);
  BuildMilestoneAlert();
  // An assertion that ends the test, since the next line indexes the first banner.
  ASSERT_EQ(view.banners.size(), 1u);
  EXPECT_EQ(view.banners[0], " Hurler K #10 Today ");
  EXPECT_EQ(view.paused, 1250);
  EXPECT_EQ(view.focus, 1);
  // A play without a milestone adds no banner, yet focus still goes back to the play list, so the
  // focus count rises to 2.
  TheGame().ResultCode = Ball;
  BuildMilestoneAlert();
  EXPECT_EQ(view.banners.size(), 1u);
  EXPECT_EQ(view.focus, 2);
}

}  // namespace
}  // namespace halvar::engine
