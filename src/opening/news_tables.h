// The statistic tables of one refresh of the opening page, from the league as
// loaded: the player and extra files read into memory (never written), the
// linked-player scan, the player and team tables, norms, leader lists and
// the no-hitter line; and the snapshot page built from them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "opening/snapshot_page.h"
#include "opening/stat_grids.h"
#include "rosters/linked_players.h"

namespace halvar::opening {

using league::kLinkedScanBelow;

struct NewsTables {
  std::vector<records::PlayerRecord> players;  // entries 1..n, combined ones after fileCount
  std::vector<records::PlayerExtraRecord> extras;
  int fileCount = 0;
  rosters::LinkedPlayers linked;
  int statisticSet = 1;
  bool built = false;  // the league has an active club
  PlayerGrids grids;
  LeagueNorms norms;
  LeaderLists leaders;
  NoHitterTexts noHitters;
  std::vector<TeamFacts> teams;
  // The leaders' photo names a paint gave way to their fallback, by player
  // entry: the tables' own copy of the name, which a later paint tries.
  mutable std::map<int, std::string> photoNames;
};

// Where the club facts' repairs of damaged totals go: into the league's club
// table for the news refresh, into a copy for a window that only shows them.
enum class ClubRepairs { kInLeague, kOnCopy };
NewsTables BuildNewsTables(ClubRepairs repairs = ClubRepairs::kInLeague);

// The sums of the page's player pass over a table in memory (entries 1..n of
// the player file, extras beside them): the league's fielding totals and
// per-league sums and the players holding imported statistics, over the
// players the page takes (combined entries of the linked-player scan in, their
// stints out). The table is left as it came, but for the missing years the
// pass reads as 2014, which it keeps; their record numbers and the years they
// held go into `missingYears` when given, the number of combined entries the
// scan appended into `combinedEntries`.
LeagueTotals NewsPassTotals(std::vector<records::PlayerRecord>& players, std::vector<records::PlayerExtraRecord>& extras,
                            std::vector<std::pair<int, int>>* missingYears = nullptr, int* combinedEntries = nullptr);
// Keeps `totals` with the league: the fielding totals and the replay norms the
// card, the team reports and the leader boards rate players against.
void KeepLeagueSums(const LeagueTotals& totals);

// The player file's record number of entry `index` of the tables (a player
// label's key): a combined entry gives the stint it was copied from; 0 when
// the entry is none of the file's.
int PlayerRecordNumber(const NewsTables& tables, int index);

// The league's best single-game performances as the player highs page shows
// them: repeats dropped and gaps closed. The file is written back, in one
// journal commit, only when it held a whole record of the present format that
// the tidying changed; a missing or short file is left alone.
struct TidiedTopPerformances {
  records::TopPerformancesRecord record;
  bool read = false;     // a whole record was in the file
  bool written = false;  // the tidied record replaced it
  std::string problem;   // why the tidied record could not be written
};
TidiedTopPerformances TidyTopPerformances();

// The snapshot pages by the chooser's names.
inline constexpr const char* kSnapshotPages[] = {
    "Snapshot", "Leaders", "Batting", "Pitching", "Team Statistics", "Team Batting", "Team Pitching",
    "Team Fielding", "Home Runs", "High - Player", "High - Team", "Playoffs"};

// The page named `name` (a chooser entry, compared without regard to case),
// or the default snapshot for a name the page does not know yet.
SnapshotPage BuildSnapshotPage(const NewsTables& tables, const std::string& name, int width, int height,
                               int leagueListTop = 0);
// The page of club `club` (a club entry of the chooser, which two clubs of
// one city share by name).
SnapshotPage BuildClubSnapshotPage(const NewsTables& tables, int club, int width, int height, int leagueListTop = 0);

// Whether the page of that chooser entry is drawn (the others show the default snapshot).
bool SnapshotPageBuilt(const std::string& name);

// The chooser's club entries of the league as loaded (each club's stored city,
// by the chooser's order), and the club a name gives (the first entry of that
// city, blanks and case aside; 0 for a fixed page or no entry).
std::vector<SnapshotTeamEntry> LeagueSnapshotTeamEntries();
int SnapshotEntryClub(const std::string& name);

// The chooser entry for a name given on a command line, or empty when none matches.
std::string SnapshotPageName(const std::string& given);
// Every chooser entry of the league as loaded, ", " between them, for a refusal to name.
std::string SnapshotPageList();

}  // namespace halvar::opening
