// A player's salary value (35 to 5000) and value rating (0 to 100) from his
// real statistics, set to one reference season (league 1, 2000) and a neutral
// park, his main position, fielding ratings and playing time. Nothing is read
// from or written to a file.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "league/files/teams.h"
#include "records/player_record.h"

namespace halvar::league {

struct SalaryValueState {
  static constexpr int kPlayers = 35000;
  std::vector<std::int16_t> PlayerValue = std::vector<std::int16_t>(kPlayers + 1);
  std::vector<std::uint8_t> PlayerValueRating = std::vector<std::uint8_t>(kPlayers + 1);
  double WorkDouble = 0;  // the last salary value before rounding
};
SalaryValueState& SalaryValues();

// `player` valued into the tables above at `place` (and, for a place of 100
// or less, the team table's `RosterSalaryValues` and `RosterValueRatings` of
// team slot `slot`; slot 3 counts as 1). A place outside the tables' reach is
// left as it was.
void SetSalaryValue(const records::PlayerRecord& player, int slot, int place);

// The same for one record, as `SetSalaryValue` computes it: the salary value
// and the rating, or nullopt-like {0, 0, false} when the record is skipped.
struct SalaryFigures {
  bool valued = false;
  int value = 0;        // 35 to 5000, rounded
  int rating = 0;       // 0 to 100
  int rosterRating = 0; // the roster row's rating (a pitcher's capped before, a batter's not)
  double unrounded = 0;
};
// A batter's rating of his value v, before the cap of 100: two straight
// pieces that meet near 80.
double BatterRating(double v);

SalaryFigures ValuePlayer(const records::PlayerRecord& player);

}  // namespace halvar::league
