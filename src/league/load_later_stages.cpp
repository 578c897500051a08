// The stages of the team load that come after the player records. Each does
// nothing yet and lets the load go on; the modules that build them replace
// them here one by one.
#include "league/team_load_stages.h"

namespace halvar::league {

// Extra player records, their one-time upgrades and the club-level checks.
bool LoadExtraRecordsStage() { return true; }

// Scores, the club's game dates and the pitch-count calendars.
bool LoadPitchCountsStage() { return true; }

// Photo names and rating repairs of the club's own players.
bool RepairPhotosAndRatingsStage() { return true; }

// Usage limits, pitch-count figures, daily roster status, catcher fatigue.
bool FinishDailyStatusStage() { return true; }

// Manager and lineup records and the default manager.
bool LoadManagerRecordsStage() { return true; }

// Roster finishing and the last manager writes. The queued player record-number
// corrections (`PlayerIdCorrectionPending`) are applied here; they rewrite the
// player file and box files, so they must ask the user first.
bool FinishRosterStage() { return true; }

}  // namespace halvar::league
