// The game end a runner play brings: the walk-off, the last out of the last
// inning, and the no-hitter and perfect-game lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/game_state.h"
#include "engine/pitch/game_services_highlights.h"
#include "engine/running/running_fixture.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "support/temp_drive.h"

namespace halvar::engine {
namespace {

namespace bl = records::batting_line;
using halvar::testing::TempDrive;

// Checks the test for the end of the game that follows a runner play. CheckGameEndOnPlay reads the
// inning, the batting side, the outs and the score, and on a finish it sets GameOver and writes
// the closing notes, the highlight or the pitcher's line. One play can reach it twice, so several
// tests call it twice and expect each note, highlight and line once.
class GameEnd : public testing::RunningTest {};

TEST_F(GameEnd, TheLastInningEndsOnTheWinningRunOrTheLastOutOfTheLosers) {
  // After the top of the ninth a home side in front need not bat, but one behind still has its
  // half to come. In the bottom a lead ends the game at any number of outs, and before the ninth
  // nothing does.
  struct Case {
    const char* name;
    int inning, battingSide, outs, visitors, home;
    bool over;
  } cases[] = {
      {"third out in the top, the home side ahead", 9, 1, 3, 2, 3, true},
      {"third out in the top, the visitors ahead", 9, 1, 3, 3, 2, false},
      {"third out in the bottom, the visitors ahead", 9, 2, 3, 3, 2, true},
      {"the winning run in the bottom", 9, 2, 1, 3, 4, true},
      {"the winning run in extra innings", 12, 2, 2, 3, 4, true},
      {"a lead in the bottom of the eighth", 8, 2, 1, 3, 4, false},
      {"third out in the top of the eighth", 8, 1, 3, 2, 3, false},
  };
  for (const Case& c : cases) {
    Given({.outs = c.outs, .inning = c.inning, .battingSide = c.battingSide, .visitorRuns = c.visitors,
           .homeRuns = c.home});
    // A value is put in first, so that a target cleared by the game's end can be told from one
    // left untouched.
    G().QuickZoomTarget = 9;
    CheckGameEndOnPlay();
    EXPECT_EQ(G().GameOver, c.over) << c.name;
    EXPECT_EQ(G().QuickZoomTarget, c.over ? std::nullopt : std::optional<int>(9)) << c.name;
  }
}

// The walk-off's play is kept once as a highlight, after the final score is
// noted and with the throw's last line in it.
TEST_F(GameEnd, AWalkOffNotesTheOutsAndTheFinalScoreOnce) {
  const TempDrive drive;
  league::League().folders.LeagueFolder = "C:\\league\\";
  // The highlight is saved under the league folder, so the folder has to exist on the temporary
  // drive before the check runs.
  std::filesystem::create_directories(platform::HostPath("C:\\league\\"));
  Given({.outs = 2, .inning = 9, .battingSide = 2, .visitorRuns = 4, .homeRuns = 5});
  G().PlayDescription = "Lamb singled";
  SetPlayLine(G(), 1, "Lamb singles to right", 0);
  SetPlayLine(G(), 2, "the throw home is late!", 0);
  CheckGameEndOnPlay();
  CheckGameEndOnPlay();  // after the throw and again after the decision
  EXPECT_TRUE(G().GameOver);
  EXPECT_EQ(G().GameEndNote, "2 out when winning run scored");
  // The score is added to the description once, although the check ran twice.
  EXPECT_EQ(G().PlayDescription, "Lamb singled, Homers 5 Visitors 4");
  // Reading the second line back makes sense only if a highlight was kept, so a wrong count stops
  // the test here.
  ASSERT_EQ(HighlightCount(), 1);
  EXPECT_EQ(platform::Trim(BuildHighlight().Get(records::highlight::Lines, 2)), "the throw home is late!");
  // The last out of the last inning saves none.
  Given({.outs = 3, .inning = 9, .battingSide = 1, .visitorRuns = 4, .homeRuns = 5});
  CheckGameEndOnPlay();
  EXPECT_TRUE(G().GameOver);
  EXPECT_EQ(HighlightCount(), 1);
}

TEST_F(GameEnd, ANoHitterIsToldAndNoPerfectGameSurvivesABatterPutOn) {
  // A walk, a hit batter or an error costs the perfect game but not the no-hitter; a hit or a
  // second pitcher leaves no line at all.
  struct Case {
    const char* name;
    int hits, walks, hitBatters, errors, pitchers;
    const char* line;
  } cases[] = {
      {"nobody reached", 0, 0, 0, 0, 1, "perfect game for Pitts!!"},
      {"one walk", 0, 1, 0, 0, 1, "no hitter for Pitts!!"},
      {"one hit batter", 0, 0, 1, 0, 1, "no hitter for Pitts!!"},
      {"one error", 0, 0, 0, 1, 1, "no hitter for Pitts!!"},
      {"two pitchers", 0, 0, 0, 0, 2, nullptr},
      {"one hit", 1, 0, 0, 0, 1, nullptr},
  };
  for (const Case& c : cases) {
    Given({.outs = 3, .inning = 9, .battingSide = 1, .visitorRuns = 0, .homeRuns = 1});
    G().LeadingSide = 2;
    G().WinningPitcher = 1;
    G().PitchersUsedCount[2] = c.pitchers;
    G().ErrorsBySide[2] = c.errors;
    // These are the counts charged to slot 1 of side 2, the same pitcher named as the winner
    // above.
    auto allowed = P(2, 1).PitchingAllowedVsRight(3);
    allowed.Set(bl::Hits, static_cast<std::int16_t>(c.hits));
    allowed.Set(bl::Walks, static_cast<std::int16_t>(c.walks));
    allowed.Set(bl::HitByPitch, static_cast<std::uint8_t>(c.hitBatters));
    CheckGameEndOnPlay();
    CheckGameEndOnPlay();
    EXPECT_EQ(Lines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(G().HighlightPlay, c.line != nullptr) << c.name;
  }
}

}  // namespace
}  // namespace halvar::engine
