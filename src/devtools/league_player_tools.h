// The tools that treat every player of the current league's player file in
// place: each record read, changed and written back, all in one commit.
#pragma once

#include <functional>
#include <limits>
#include <string>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools {

// Walks records 1 to Int(length / 1200 + 0.5) of the league's "BBPLAYER":
// `change` gets each with its number and may refuse it (false, `problem`
// naming the player and the field); a refusal writes nothing at all.
bool ChangeLeaguePlayers(const std::function<bool(records::PlayerRecord&, long long, std::string*)>& change,
                         std::string* problem);

// The largest value a record field holds, for the refusals of a value past its field.
template <class T>
constexpr int Largest(const records::At<T>&) {
  return std::numeric_limits<T>::max();
}

// The player's name and record for a refusal: "First Last (record n)".
std::string PlayerNamed(const records::PlayerRecord& p, long long number);

// Sacrifice flies and hits of the four real lines and the two totals,
// from the other counts. False, nothing changed, when a value would not fit.
bool EstimateSacrifices(records::PlayerRecord& p, long long number, std::string* problem);
int SacrificeEstimatesTool(const DevtoolSettings&, DevtoolOutput& out);

// Each position's range rating capped by his real games there, and
// held below his main position's.
void CapRangeRatings(records::PlayerRecord& p);
int OldRangeRatingsTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools
