// The small dialogs: today's estimated pitch count, the steal, pickoff and
// squeeze choices, the base coach's decision clock and the replay
// challenge's suspense. They only read the game and hand their answer back.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace halvar::game::dialogs {

// --- today's estimated pitch count ---
struct EpcEntry {
  bool valid = false;  // 0..255
  double value = 0;    // the leading number of the text
};
EpcEntry ReadEpcEntry(const std::string& text);
std::string EpcCaption(int side, int player);
std::string EpcLabel(int side, int player);
std::string EpcText(int side, int player);
// Save: both counts become the entry rounded (halves to the even). An entry outside 0..255 is the box the
// editor wipes as it is typed, and stores 0.
std::string SaveEpc(int side, int player, const std::string& text);

// --- steal, pickoff, squeeze ---
struct StealRow {
  std::string text;
  std::string bases;  // the digits of the bases whose runners go
  bool delayed = false;
};
// The rows for the occupied bases ("12", "13", "23", "123"); none otherwise.
std::vector<StealRow> StealRows(const std::string& occupied);
std::vector<std::string> PickoffRows(const std::string& occupied);
// The base at the start of a pickoff row; 0 for none.
int PickoffBaseOf(const std::string& row);

// --- the base coach's decision clock ---
// Seconds on the clock for the league's rule (0 none, 1..5 five-second steps).
int ClockSeconds();
// ":05" and the like.
std::string ClockCaption(int seconds);
// What the head-to-head host waits for a remote answer at most: the
// decision clock, or a minute without one.
int AnswerWaitSeconds();
struct ClockTick {
  int left = -1;
  bool answerNo = false;  // the clock ran out: the answer is "N"
};
// One second of the clock; -1 once answered (nothing more happens).
ClockTick TickClock(int left);
// The deciding club's manager: " Name ".
std::string BaseCoachManagerCaption(int side);
// Where the window opens, in twips: the place it was last closed at, or
// (1, 1) when that is negative or within 200 twips of the game screen's
// right or bottom edge (or beyond).
struct Place {
  int left = 1, top = 1;
};
Place BaseCoachPlace(int screenWidth, int screenHeight);
// The place it closes at, kept in the program setup and saved (a place that
// will not fit the setup's fields is kept at their nearest value).
void KeepBaseCoachPlace(int left, int top);
// The runner markers the question paints on the park picture: each runner's
// last name (his base-running rating first when the league shows chances and
// real ratings), and on second none when third's marker of more than five
// letters begins his. Nothing to paint with the video chalkboard on.
struct CoachMarkers {
  bool paint = false;
  std::array<bool, 4> shown{};  // by base 1..3
  std::array<std::string, 4> text{};
};
CoachMarkers BaseCoachMarkers();

// --- the replay challenge ---
// The call in question for the challenge window, ending in "?".
std::string ChallengeCallText();
std::string ChallengeHeading();  // who challenges or reviews
// The window's indicator (green when this computer decides the call, red
// otherwise) and buttons, and whether a computer manager's challenge or the
// umpires' review of his call is taken by the window itself.
struct ChallengeControls {
  bool decidesHere = true;
  bool challengeEnabled = true, cancelEnabled = true;
  bool acceptsItself = false;
};
ChallengeControls ChallengeState();
// The number of suspense dots, drawn from the display source.
int SuspenseDots(int reversalChance);

}  // namespace halvar::game::dialogs
