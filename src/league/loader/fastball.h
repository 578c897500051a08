// A player's special pitch and fastball speed, derived from his season, his
// real pitching line against his league's, his workload, hand and age, and
// from the built-in lists of named pitchers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/player_record.h"

namespace halvar::league {

inline constexpr int kFastballCode = 100;     // "FAST" and every name the table does not know
inline constexpr int kLastSpecialPitchCode = 150;  // codes 100 to 150 are kept as they are
inline constexpr int kMinFastballSpeed = 75;
inline constexpr int kMaxFastballSpeed = 100;

// A pitcher's special pitch, keyed "Last,First" (trimmed, letter case as stored).
struct SpecialPitchEntry {
  std::string key;
  std::string pitch;    // "SLIDER", "CURVE", ...
  int fromYear = 0;     // when above 0, the pitch holds only for seasons from this year on
};

// A hard thrower's speed, keyed "LAST,FIRST" (trimmed, upper case).
struct HardThrowerEntry {
  std::string key;
  int speed = 0;
};

struct FastballState {
  // The named-pitcher tables, the program's own (known_players.h) at a fresh start.
  std::vector<SpecialPitchEntry> SpecialPitchNames;
  std::vector<HardThrowerEntry> HardThrowerSpeeds;
  // Left by the two procedures: the pitch name chosen and the speed worked out.
  std::string PitchTypeName;
  std::int32_t PitchSpeed = 0;
};

FastballState& Fastball();
// Back to the state of a fresh start, the tables the program's own again.
void ResetFastball();

// The code of a pitch name: "CHANGE" 101 ... "FORKBALL" 110; anything else 100.
int SpecialPitchCode(std::string_view pitchName);

// The league rates the speed is measured against (per 1000 at bats).
struct LeagueRates {
  double strikeouts = 0;
  double walks = 0;
  double hits = 0;
};

// The fastball speed of a player record whose `SpecialtyPitch` is already set;
// `rates` is the era row of his season (null when the table lacks it).
int FastballSpeedFor(const records::PlayerRecord& player, const LeagueRates* rates,
                     const std::vector<HardThrowerEntry>& hardThrowers);

// Sets `player.SpecialtyPitch` from `SpecialPitchNames`; leaves the pitch name
// (or "FAST") in `PitchTypeName`.
void SetSpecialPitch(records::PlayerRecord& player);

// Sets `player.FastballSpeed` (75 to 100) and leaves the same value in
// `PitchSpeed`. Run `SetSpecialPitch` first.
void SetFastballSpeed(records::PlayerRecord& player);

}  // namespace halvar::league
