// The card's ratings grid and the header labels that go with it. The grid
// shows what the ratings read after their repairs and derivations (a pitcher
// type not yet derived, a specialty below its range, a derived durability);
// RepairShownRatings writes them into the loaded record.
#pragma once

#include <string>

#include "records/player_record.h"
#include "rosters/card/card_source.h"
#include "rosters/display_grid.h"

namespace halvar::rosters::card {

// "GB+/Pull", "Fly/Spray", "Dead" (type 100 has no prefix).
std::string BatterTypeText(int batterType, int battedBallType);
// 100 "Standard", 101 "GB+++" .. 108 "Fly+++"; empty outside.
std::string PitcherTypeText(int type);
// The type the ratings step stores: derived again unless marked derived and in range.
int ShownPitcherType(const records::PlayerRecord& p);
// 0 to 10: how much better his real ERA is than the hits and walks against him
// would make it, with the closers' floors by saves.
int ClutchEstimate(const records::PlayerRecord& p);
// 0 "-", 1 "+", 2 "++", else empty.
std::string RoleText(int rating);

// The ratings grid's width in twips as the card lays it; its two columns are
// 55 and 47 hundredths of it.
inline constexpr int kRatingsGridWidth = 3000;
DisplayGrid FullRatingsGrid(const CardSource& s);
// The ratings step's mends of the loaded record: a pitcher type not yet
// derived is derived and marked, a specialty below the first pitch (100)
// becomes 100, and a league-5 player of 1945 or before takes the durability
// his extra record derived. True when it changed the record.
bool RepairShownRatings(records::PlayerRecord& p, const records::PlayerExtraRecord* extra);

struct RatingsLabels {
  std::string bats, throws, heightWeight, rating, position, contract;
  // The caption the position label was centred by, where "Pinch Runner" took
  // its place afterwards (the label keeps that left edge); else empty.
  std::string positionPlacedBy;
};
RatingsLabels RatingsHeader(const CardSource& s);

// The developer's rating check behind the bats label: his real batting and
// what he allows as a pitcher beside what his alternate-reality rates give
// against his season's league norms, and his durability. Needs the era table.
std::string DeveloperRatingCheck(const CardSource& s);

}  // namespace halvar::rosters::card
