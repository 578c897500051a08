// Load-time team checks: home parks, city names and real records of old
// seasons, estimated extra bases allowed for the earliest seasons, the
// depth-chart warning and the club's poor-plays total.
#pragma once

#include <string>
#include <vector>

namespace halvar::league {

// Each works in memory on league team `club` (1 to 80), its team and manager
// records and the roster places 1 to 100 of team slot `slot`; the team saver
// writes the changes back. A team number outside 1 to 80 or a slot without
// players changes nothing.

// Home-park moves by park name, city, season and team number; city and
// nickname spelling fixes; two real won-lost records of 1949. Runs at every load.
// The moves keyed by city name the program's parks; such a move sends a club
// left in a park of another time to the park of its season, and leaves one in
// a park the park table gives for its season where it is.
void ApplyHistoricTeamFixes(int club, int slot);

// For a club without any real doubles or triples allowed, estimates them from
// the era table; gives league 4 to every roster place loaded from the 1884
// league folder. The loader runs it for seasons of 1915 and earlier.
void ApplyEarlyEraFixes(int club, int slot);

// The estimate of `ApplyEarlyEraFixes`: each roster player's real doubles and
// triples allowed from his hits allowed and his league-season's rates. A
// player whose season the era table does not hold, or whose league-season has
// no hits rate, keeps his figures.
void EstimateExtraBasesAllowed(int club, int slot);

// Sets the manager record's depth-chart warning (99) when a roster player
// stands in the first four places of a position's depth chart (catcher to
// right field) with 3 or fewer real games there. The loader runs it while the
// warning is not 99.
void CheckPositionDepthChart(int club, int slot);

// Marks the team record (99) and rebuilds its poor-plays total from the
// replay poor plays of the places whose team number is N or N + 100 (released
// from N). Slots 0 to 3 only. The loader runs it while the mark is not 99.
void SumTeamPoorPlays(int club, int slot);

// --- built-in park names ---
// Two park-name moves name parks after companies or persons.
struct HistoricParkNames {
  // Base names of parks stored as "<name> I" and "<name> II": a club of 1994
  // or earlier in the second configuration moves to the first.
  std::vector<std::string> SecondConfigurationParks;
  // The five-letter word that the park of a 1950 club in a park whose name
  // begins "Marlins" moves to begins with; empty: no move.
  std::string Marlins1950ParkPrefix;
};
// The program's own: what the names are at the start of a run.
HistoricParkNames DefaultHistoricParkNames();
HistoricParkNames& HistoricParkNameData();

}  // namespace halvar::league
