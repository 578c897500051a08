// The program's own tables of well-known players, written by
// tools/make_known_players.py from the lists in tools/known_players (see
// known_players.cpp): the pitchers' special pitches, the hard throwers'
// fastball speeds and the fielders known for the basket catch.
#pragma once

#include <span>
#include <string_view>

namespace halvar::league {

// A pitcher's special pitch, keyed "Last,First" as the player record stores
// the names; `fromYear` above 0: the pitch holds from that season on.
struct KnownSpecialPitch {
  std::string_view key;
  std::string_view pitch;
  int fromYear = 0;
};

// A hard thrower's speed, keyed "LAST,FIRST" in capitals.
struct KnownHardThrower {
  std::string_view key;
  int speed = 0;
};

std::span<const KnownSpecialPitch> KnownSpecialPitches();
std::span<const KnownHardThrower> KnownHardThrowers();
// First and last name joined without a blank, as stored.
std::span<const std::string_view> KnownBasketCatchers();

}  // namespace halvar::league
