// The value of one named statistic for one player of the league player table,
// as the custom leader boards rank it: a higher value is always better (a
// statistic where lower is better comes as 1000 minus it), rates are rounded
// to their display precision, and a player short of the playing time a rate
// needs gets 0. A pure function: the table is only read.
#pragma once

#include <optional>
#include <string_view>

#include "records/extra_player_record.h"
#include "records/player_record.h"

namespace halvar::reports::leaders {

struct TestSubject {
  const records::PlayerRecord* player = nullptr;
  const records::PlayerExtraRecord* extra = nullptr;  // may be null: the extras then read as 0
  int set = 2;                                        // 1 real, 2 replay
  double teamGames = 1;                               // the qualification base, at least 1
};

// `name`: the statistic's full name in capitals, trailing blanks removed.
// No value (never a stand-in such as the batting average) for a name that is
// not known, for a streak category that does not apply to the player, and for
// a set the figure does not exist in.
std::optional<double> FindTestVal(std::string_view name, const TestSubject& subject);

// True when the name is one FindTestVal values.
bool KnownTestCategory(std::string_view name);

}  // namespace halvar::reports::leaders
