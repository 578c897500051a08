// The game about to start as the game preferences window shows and changes it:
// its weather, whether it is under way, its managers, the era it is played in,
// its park's pictures and the park's effects.
#pragma once

#include <optional>
#include <string>

#include "season/setup/preference_samples.h"

namespace halvar::season {

// Draws the game's weather when it has none yet.
void DrawPendingGameWeather();
bool PendingGameUnderway();
// A game not yet under way is not over, nor its end shown (the window's Play! starts it afresh).
void ClearPendingGameOver();
// A scheduled game not yet begun takes its managers from the schedule, which
// the scheduled-games window may have changed since the game was set up.
void TakeScheduledManagerKinds();
bool PendingLeagueGame();
// Side 1 (visitor) or 2 (home) is managed by the computer.
bool ComputerManagesSide(int side);

// The league rules' game era (the window's list index) and its choice.
int GameEraChoice();
void SetGameEraChoice(int index);

struct PendingPark {
  int index = 0;          // 1 to the park table's last
  int configuration = 0;  // the park's configuration in play
  std::string name;       // trimmed
};
// The game's park, none when it names no park of the table.
std::optional<PendingPark> PendingGamePark();
// The park whose pictures the window shows (the first park when the game names
// none), its configuration selected afresh.
PendingPark ShownPendingPark();
// The game's park takes `file` as its picture of `kind` (0 day, 1 night, 2
// alternate) in the configuration in play; false when the game has no park.
bool AssignPendingParkPhoto(int kind, const std::string& file);

struct PendingParkEffects {
  std::string parkName;  // trimmed
  int year = 0;
  ParkEffects effects;
};
// The park's effects in the season `ParkEffectYear` picks from the home club
// and the fielding side's pitcher; none without a home club, park or season.
std::optional<PendingParkEffects> PendingGameParkEffects();

// A resumed game's park picture: the park's configuration for the game's
// season, its night picture for a night game, else the kind last chosen.
void SettleResumedParkPicture();

}  // namespace halvar::season
