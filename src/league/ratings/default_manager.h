// The default manager of a club: its strategy settings and era code.
#pragma once

#include <cstdint>

namespace halvar::league {

// Strategy settings of `ManagerRecord.OffenseSettings` that the windows show.
inline constexpr int kFirstOffenseSetting = 1;
inline constexpr int kLastOffenseSetting = 10;
inline constexpr int kFirstDefenseSetting = 11;
inline constexpr int kLastDefenseSetting = 20;
inline constexpr int kLastStrategySetting = 100;  // 21 to 100 are kept but never shown

// Elements of `OffenseSettings` whose defaults differ from 3 ("Average" /
// "7th or later").
namespace strategy {
inline constexpr int kPinchHitForPitchers = 7;
inline constexpr int kPinchHitForBatters = 8;
inline constexpr int kPinchRun = 9;
inline constexpr int kInfieldIn = 12;
inline constexpr int kGuardLines = 13;
inline constexpr int kLateDefensiveSubs = 17;
inline constexpr int kIntentionalWalks = 18;
}  // namespace strategy

// Club `club` (1 to 80): `OffenseSettings` 1 to 100 to their
// defaults for the club's season (`TeamRecord.Year`), older values for a
// season before 1930. Element 0 keeps what it held. Nothing for a club
// outside 1 to 80.
void SetDefaultManagerPreferences(int club);

// Club `club` in team slot `slot`, its roster just built: usage targets at
// 100 per cent, the pinch-hitting, position and pitching depth charts and the
// strategy defaults, the position chart again over the new settings.
void SetNewRosterManagerDefaults(int club, int slot);

// Club `club`: the era code of its season (0 before 1920, 1
// before 1960, 2 before 1980, else 3) into both era bytes.
void SetEraStrategyDefaults(int club);

// The era code of a season year.
constexpr std::uint8_t EraCodeForYear(int year) {
  if (year < 1920) return 0;
  if (year < 1960) return 1;
  if (year < 1980) return 2;
  return 3;
}

}  // namespace halvar::league
