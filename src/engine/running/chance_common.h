// What the chance decisions share: draws, the players by role and their
// names, the direction words of a batted ball, the batter's cell and the
// score as the fielding side sees it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_state.h"

namespace halvar::engine::chance {

int R(int n);                    // RandomNumber(n)
double Uniform();                // a uniform value 0 <= u < 1
std::string Phrase(int group);   // a stored phrase of the group, trimmed

GameState& G();
std::size_t Z(int i);
bool PlayoffGame();

// The fielder at a position (1..9) of the fielding side; 0 none.
int FielderAt(int position);
// Last names, blanks trimmed; "" for no player.
std::string LastName(int side, int player);
std::string FielderName(int position);
std::string RunnerName(int base);    // of the runner now on `base`
std::string BatterName();            // the batter's name as the finder left it

// PlayerRecord.RangeRating of a fielding-side player at a position.
int RangeRating(int player, int position);

// "to left", "to left center", "down the left field line" ...: the seven
// outfield words; "" for any other location.
std::string_view OutfieldDirection(int location);
// The location words of an infield chance (pitcher to right-field line).
std::string_view InfieldLocation(int location);

// The fielding side's runs and the batting side's.
int FieldingRuns();
int BattingRuns();

}  // namespace halvar::engine::chance
