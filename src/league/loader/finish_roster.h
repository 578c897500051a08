// Team load stage 9, roster finishing: short names, nicknames, uniform numbers,
// colours, the clutch rating and form factors, one-time repairs, the queued
// record-number corrections and the last write of the manager records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/player_record.h"

namespace halvar::league {

// The short name of a player who needs one that tells him apart: the trimmed
// last name, ", " and his first initial, cut to 15 characters; his own short
// name when it already differs from his last name or he has no first name.
std::string DistinguishingShortName(const records::PlayerRecord& p);

// The clutch-pitching rating (0 to 10) for the ratio of a pitcher's expected
// to his actual earned run average.
int ClutchRatingForRatio(double r);
// His clutch-pitching rating from his real pitching, before the saves floor.
int ClutchPitchingRating(const records::PlayerRecord& p);

// True when the closer review takes a pitcher of a club of `season` off the
// pull-for-closer list (a starter who finished his games, or a reliever).
bool ReviewClearsPullForCloser(const records::PlayerRecord& p, int season);

// The pinch-running strategy setting from the club's real base stealing: 4
// when a pinch-running specialist is on the club, 3 for 200 or more steals and
// caught stealings together, else 2.
int PinchRunSetting(const std::vector<const records::PlayerRecord*>& clubPlayers);

}  // namespace halvar::league
