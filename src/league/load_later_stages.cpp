// The stages of the team load that come after the player records. Each does
// nothing yet and lets the load go on; the modules that build them replace
// them here one by one.
#include "league/team_load_stages.h"

namespace halvar::league {

// Manager and lineup records and the default manager.
bool LoadManagerRecordsStage() { return true; }

// Roster finishing and the last manager writes. The queued player record-number
// corrections (`PlayerIdCorrectionPending`) are applied here; they rewrite the
// player file and box files, so they must ask the user first.
bool FinishRosterStage() { return true; }

}  // namespace halvar::league
