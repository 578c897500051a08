// The bullpen panel's commands and the manager's trip to the mound: who may
// open the quick bullpen from a warming pitcher, sitting a side's pitchers,
// and the trip that lets the bullpens throw once more and says how tired the
// pitcher looks. The window asks the questions and shows the texts.
#pragma once

#include <string>

#include "game/substitution_rules.h"

namespace halvar::game {

inline constexpr const char* kSitAllQuestion = "Sit all pitchers currently warming?";

// A click on a warming pitcher of `side`: allowed (the quick bullpen opens for
// `side`) or a beep. No turn-light test.
Permission BullpenRowClickTest(int side, const ScreenTurn& turn = {});

// The side the sit-all button "S" serves: the batting side while the offence
// calls, else the fielding side; 0 (a beep) while a head-to-head game's turn
// light is red.
int SitAllSide(const ScreenTurn& turn = {});
// After Yes to `kSitAllQuestion`: every pitcher of `side` stops throwing.
void SitAllPitchers(int side);

// The warming-pitchers panel shows while the league's warm-up rule is on, its
// list has a row and the person has not closed it with "X"; the quick
// bullpen window opens it again, as a new game does.
bool BullpenPanelShown(bool listHasRow);
void CloseBullpenPanel();
void QuickBullpenOpened();
// Each showing of the quick pinch hitter: the box file is the game's own
// again, and a lineup change from now on counts as a substitution.
void QuickPinchHitterOpened();

// The warm-up steps a reliever needs before he is ready: 2, 3 for a pitcher
// who mostly started in real life, 4 for one who nearly always did.
int WarmUpThreshold(int gamesStarted, int games);
// One warm-up step of both bullpens, as a mound trip gives it.
void MoundTripWarmUpStep();

struct MoundTripOutcome {
  Permission permission;  // a beep, the "Warning!" message, or allowed
  std::string text;       // allowed: "<last name> <phrase>."
  std::string title = "Mound Trip";
  bool sendLineup = false;  // a head-to-head game: the peer gets the lineup message
};

// The manager's trip to the mound. Allowed once per pitcher and half-inning;
// the words are drawn from the display's random source, so a trip never moves
// the game's own stream.
MoundTripOutcome MoundTrip(const ScreenTurn& turn = {});

// "appears ", "seems " or "looks ", drawn from the display source.
std::string FatigueVerb();
// How tired a pitcher sounds `margin` pitches past his estimated count (after
// the noise); `pitches` and `estimate` for the sore-arm test. Draws from the
// display source.
std::string FatiguePhrase(int margin, int pitches, int estimate, const std::string& verb);

}  // namespace halvar::game
