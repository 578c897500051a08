// The reports a person reads during a game: the box score so far (with the
// score sheet and play-by-play the box preferences add), the score sheet, the
// play-by-play, the standings and the batting and pitching leaders, as lines
// from the writers the finished games use; and the box panel's place on the
// game screen.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/screen_layout.h"
#include "game/substitution_rules.h"

namespace halvar::game {

enum class InGameReport { BoxScore, ScoreSheet, PlayByPlay, Standings, BattingLeaders, PitchingLeaders };

// The report's title for its window.
std::string InGameReportTitle(InGameReport report);

// Whether the report may be read now: the box score is silent while the turn
// light is red, the play-by-play beeps; the standings and leaders beep only
// on the joining computer; the score sheet ignores the light.
Permission InGameReportTest(InGameReport report, const ScreenTurn& turn = {});

// The report's lines. The box score is `InGameBoxScore`'s (the joining
// computer of a head-to-head game gets the box lines alone, from memory);
// the other reports write nothing to the league folder. The leaders are
// none here: they come of the opening page's tables, through
// `second_screen::GameScreenLeaderLines`.
std::vector<std::string> InGameReportLines(InGameReport report);

// True on the joining computer of a head-to-head game, whose box score is
// printed on the box panel, with no box file written and no report window.
bool BoxScoreOnPanel();

// The box files of the game in progress in the league folder: the game
// screen's box view, and the Now Playing panel's live box before it.
inline constexpr const char* kInGameBoxFile = "BoxTemp.Box";
inline constexpr const char* kLiveBoxFile = "Temp.box";

struct InGameBoxReport {
  std::vector<std::string> lines;
  std::string problem;  // why there are no lines: a box file not written or not read back
};
// The box score of the game so far, made as a finished game's is read: the
// game is written as the box file "BoxTemp.Box" and read back, and the
// report is the box text it keeps, followed by the score sheet and the
// play-by-play of the game read back where the box preferences ask for them.
// With `liveBox` ("Temp.box") that box is written and read back first. The
// game in play, its draws and its pitchers' exit marks stay as they were.
InGameBoxReport InGameBoxScore(const char* liveBox = nullptr);
// The score sheet of the game so far, for a display: the sheet's writer marks
// the pitchers' exits in the game as it goes, and those marks are put back.
std::vector<std::string> ScorecardLinesForDisplay();

// "Team Versus Team Game Logs": refused on the joining computer of a
// head-to-head game ("Not available for remote player!").
Permission TeamVersusTeamTest();

// The box panel over the game screen for a report printed on it, and its
// "Hide" button, from the window's size.
struct BoxPanelLayout {
  Rect panel;
  double hideLeft = 0, hideTop = 0;
};
BoxPanelLayout LayOutBoxPanel(InGameReport report, double windowWidth, double windowHeight, double hideWidth,
                              double hideHeight);

}  // namespace halvar::game
