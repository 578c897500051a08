// The developer's forced-results panel: the result and batted ball the next
// plays are forced to, "3 Outs" and the runners' earned-run report. The
// window shows the panel only where the developer folder exists; the result
// finder reads the settings while the panel shows.
#pragma once

#include <string>

namespace halvar::game {

struct ForcedResultBoxes {
  std::string result;    // a result code; empty forces none
  std::string fielder;   // 1 to 9
  std::string location;
  std::string flyOrGround;  // "S", "M", "L", "L+", "L++"; "H", "L", "G", "F" for a double
  bool throwingError = false;
  bool hideBeforePlay = false;
};

// Shows or hides the panel; while it shows, the boxes apply to every pitch.
void ShowForcedResultsPanel(bool shown);
bool ForcedResultsPanelShown();
void SetForcedResultBoxes(const ForcedResultBoxes& boxes);
ForcedResultBoxes CurrentForcedResultBoxes();

// The forced-result window's text, apart from the panel: while its trimmed
// form is not empty, every play that reaches the main roll takes it (upper
// case) as its result code, over the panel's, in this game and every later
// one of the run, but never in a game the computer plays through unseen.
void SetForcedResultText(const std::string& text);
std::string ForcedResultText();

// "3 Outs": the half-inning ends at the next step; the runners leave the
// bases without scoring.
void ForceThreeOuts();

// "?": each runner from the last slot down with his earned-run count and
// the pitcher charged with him, one line each.
std::string RunnersReport();

}  // namespace halvar::game
