// Highlights, runners code, defensive changes, runners-going lines, autosave, injury lines and credits.
#include "engine/game_services.h"

namespace halvar::engine {

void SaveHighlight() { }  // stand-in until built
void RefreshRunnersAndPitchMode() { }  // stand-in until built
void ApplyDefensiveChanges() { }  // stand-in until built
void ReviewComputerLineups() { }  // stand-in until built
void NarrateRunnersGoing() { }  // stand-in until built
void AutoSaveGame() { }  // stand-in until built
void SendPlayUpdates() { }  // stand-in until built
void AnnouncePitcherInjury() { }  // stand-in until built
void AnnounceBatterLegInjury() { }  // stand-in until built
void AnnounceInjury() { }  // stand-in until built
void AnnounceInjuryStaysIn() { }  // stand-in until built
void AnnounceInjuryLeavesGame() { }  // stand-in until built
void CreditLeftOnBase() { }  // stand-in until built
void CreditFieldersWithOuts() { }  // stand-in until built

}  // namespace halvar::engine
