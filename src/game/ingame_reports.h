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

// The report's lines. Nothing is written to the league folder.
std::vector<std::string> InGameReportLines(InGameReport report);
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
