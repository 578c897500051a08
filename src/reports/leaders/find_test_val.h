// The value of one named statistic for one player of the league player table,
// as the custom leader boards rank it: a higher value is always better (a
// statistic where lower is better comes as 1000 minus it), rates are rounded
// to their display precision, and a player short of the playing time a rate
// needs gets 0. A pure function: the table is only read.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "records/extra_player_record.h"
#include "records/park_record.h"
#include "records/player_record.h"

namespace halvar::reports::leaders {

// What the adjusted ("+") categories compare a player with: his league's
// figures in the set and his park.
struct PlusInputs {
  double leagueEra = 0, leagueBa = 0, leagueObp = 0, leagueSlg = 0;
  const records::ParkRecord* park = nullptr;  // none: the batting figures have no value
  double eraParkAdjustment = 1;               // ERA is divided by it; not positive: no ERA+
};

// The figures that need the league beyond the player's own record; a missing
// source (or one that answers nothing) leaves its categories without a value.
struct TestSources {
  std::function<std::optional<PlusInputs>(const records::PlayerRecord&, int set)> plus;
  std::function<std::optional<double>(const records::PlayerRecord&, int set)> runsCreatedPer27;
};

struct TestSubject {
  const records::PlayerRecord* player = nullptr;
  const records::PlayerExtraRecord* extra = nullptr;  // may be null: the extras then read as 0
  int set = 2;                                        // 1 real, 2 replay
  std::optional<double> teamGames = 1;                // the qualification base, at least 1; none: not known
  const TestSources* sources = nullptr;
};

// `name`: the statistic's full name in capitals, trailing blanks removed.
// A category that stores nothing for the player (a streak that does not
// apply, a rating not held, no games to divide by), a name no category knows,
// and a player whose qualification base is not known all give the set's
// batting average. The text ratings (batter and pitcher type, specialty
// pitch, the starter, relief and closer marks) are no figures and give no
// value.
std::optional<double> FindTestVal(std::string_view name, const TestSubject& subject);

// More saves than chances: the chances raised to the saves, as the board's
// "SAVE%" does before its value, so the player's later categories read them.
void RaiseSaveChances(records::PlayerRecord& player, int set);

}  // namespace halvar::reports::leaders
