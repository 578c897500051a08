// The day's draws for a loaded club's pitchers: form of the day, the pitch count
// in force for the game around the day's count, the day's pitch speed, and the
// reduced emergency counts of pitchers who must rest.
#pragma once

namespace halvar::league {

// For players 1 to 100 of team slot `slot` (0 to 3): form 0 and `GameEPC` =
// `PermanentEPC` for everyone, then for the club's pitchers the day's draws:
// `DailyForm`, a varied `GameEPC`, a manual pitch count where one is set, and
// `DailySpeedAdjustment`. Every call draws afresh.
void ApplyDailyPlayerChecks(int slot);

// Gives every pitcher of team slot `slot` who must rest today (`PermanentEPC` 0) a
// reduced emergency count, a poor form, `EmergencyOnly` 1 and `EpcEstimated` 1;
// clears both marks for the others. Does nothing during an exhibition game in
// progress.
void SetEmergencyPitchCounts(int slot);

}  // namespace halvar::league
