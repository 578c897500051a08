// The league's team table ("Teamdata"), the manager records the table load checks,
// the per-club league and division counts, and the roster category tables.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "league/files/game_kind.h"
#include "records/extra_player_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::league {

inline constexpr int kLeagueTeams = records::team::kLeagueTeams;  // clubs 1 to 80
inline constexpr int kDivisions = 8;                              // of ten clubs each, by number
inline constexpr int kTeamSlots = 5;                              // team slots 0 to 4
inline constexpr int kSlotPlayers = 301;                          // player indexes 0 to 300

// One team slot's players, by player index 0 to 300.
template <class Record>
using SlotPlayers = std::array<Record, kSlotPlayers>;

// The league's replay fielding by position 1 to 9, as the opening page sums it
// over the player table (each player's positions where he made an out). The
// posting adds every league game's share, so the totals stay current between
// those sums. Wide enough that no season can overflow them.
struct PositionFieldingTotals {
  using ByPosition = std::array<std::int64_t, 10>;
  ByPosition LeaguePositionPutouts{};
  ByPosition LeaguePositionAssists{};
  ByPosition LeaguePositionErrors{};
  ByPosition LeaguePositionDoublePlays{};
  ByPosition LeaguePositionGreatPlays{};
  ByPosition LeaguePositionPoorPlays{};
  ByPosition LeaguePositionOuts{};
  ByPosition LeaguePositionCreditedPlays{};
  std::int64_t LeagueCatcherStolenBases = 0;
  std::int64_t LeagueCatcherCaughtStealing = 0;
  std::int64_t LeagueCatcherPlays = 0;
  ByPosition LeagueOutfieldHomeRunsRobbed{};  // left, centre and right field only
  ByPosition LeagueOutfieldAdvances{};        // extra bases taken on their throws
};

// The replay league's batting and pitching norms (leagues 1 and 2), summed
// from the league's players when a page first needs them.
struct ReplayLeagueNorms {
  bool summed = false;
  std::array<double, 3> average{}, onBase{}, slugging{}, earnedRunAverage{};
};

struct TeamTableState {
  // Clubs 0 to 99; 1 to 80 are the league's, 99 the free-agent club.
  std::array<records::TeamRecord, records::team::kTableTeams> TeamTable{};
  // Clubs 1 to 80 ("BBManager" records N and N + 80); entry 0 is not used.
  std::vector<records::ManagerRecord> ManagerTable = std::vector<records::ManagerRecord>(kLeagueTeams + 1);
  std::vector<records::LineupRecord> LineupTable = std::vector<records::LineupRecord>(kLeagueTeams + 1);

  // Worked out at every table load; 0 stands for a count never set.
  std::array<int, 101> TeamLeagueNumber{};     // 1 for clubs 1 to 40, 2 for 41 to 80
  std::array<int, 101> TeamDivision{};         // 1 to 8 for active clubs; others keep their value
  std::array<int, kDivisions + 1> DivisionTeamCount{};
  int ActiveTeamCount = 0;
  std::array<int, 3> LeagueTeamCount{};        // leagues 1 and 2
  std::array<int, 3> LeagueDivisionCount{};    // divisions holding an active club, by league
  // 1 to 1.5: how much longer the league's longest season is than the club's own.
  std::array<double, kLeagueTeams + 1> TeamSeasonFactor = [] {
    std::array<double, kLeagueTeams + 1> f{};
    f.fill(1.0);
    return f;
  }();

  // Host path of a team file the last load could not read: the table is not
  // saved over it until a later load succeeds.
  std::string UnreadTeamFile;

  // Roster analysis by club 0 to 80 (positions 0 to 10 by club); the caller
  // clears them, `CountRosterByCategory` only adds. Wide enough that no club
  // can overflow them however often it is counted.
  std::array<std::int32_t, kLeagueTeams + 1> RosterPlayerCounts{};
  std::array<std::int64_t, kLeagueTeams + 1> RosterSalaryTotals{};
  std::array<std::int32_t, kLeagueTeams + 1> RosterAgeTotals{};
  std::array<std::array<std::int32_t, kLeagueTeams + 1>, 11> RosterPositionCounts{};
  std::array<std::array<std::int32_t, kLeagueTeams + 1>, 11> RosterPositionGames{};
  std::array<std::int32_t, kLeagueTeams + 1> RosterStarterCounts{};
  std::array<std::int32_t, kLeagueTeams + 1> RosterStartTotals{};
  std::array<std::int32_t, kLeagueTeams + 1> RosterRelieverCounts{};
  std::array<std::int32_t, kLeagueTeams + 1> RosterReliefGameTotals{};

  // Inputs set by the game setup, the opening page and the team loader, kept
  // here until those modules hold them.
  GameKind GameType = GameKind::Unset;
  double SeasonLengthFactor = 0;   // 1, or 162 / 60 for a league of the 2020 season; 0 before the first news page
  PositionFieldingTotals LeagueFieldingTotals;
  ReplayLeagueNorms ReplayNorms;
  // The salary values of the league tools by slot and roster place.
  std::array<std::array<std::int32_t, 102>, kTeamSlots> RosterSalaryValues{};
  // Their value ratings (0 to about 100), set beside the salaries.
  std::array<std::array<std::int32_t, 102>, kTeamSlots> RosterValueRatings{};
};

// What is damaged in the club files of another league folder (Windows form):
// its team file, the manager file as far as its clubs reach, and the player
// files as far as their rosters name; a message naming the file, or "" when
// they are whole. Only reads.
std::string OtherLeagueClubFilesDamage(const std::string& folder);

// Reads clubs 1 to 80 of "Teamdata" into `TeamTable`, repairs them, checks two
// fields of each manager record, works out the counts and season factors, writes
// back what the repairs changed (keeping the file as it was beside it, and
// telling the user) and loads the playoff file. Does nothing while an exhibition
// game is being played. A file that cannot be read, or that holds fewer than its
// 80 whole records, is reported and left as it is, with the table emptied.
void LoadLeagueTeams();
// The clubs' season factors worked out again for the present
// `SeasonLengthFactor`, as a load of the clubs would.
void SettleTeamSeasonFactors();
// The club's logo name taken again from the team file, so that a name changed
// there since the league was loaded is used; nothing else of its record is.
void RereadClubLogoName(int club);
// Writes `TeamTable`[1..80] as records 1 to 80 of "Teamdata" (when they differ
// from what it holds); false (after a message naming the file) when it could
// not be written.
bool SaveLeagueTeams();

// An unused club slot `n` as a load leaves it, so that a file holding it is
// loaded with nothing to repair.
records::TeamRecord UnusedTeamRecord(int n);
// A club's record as its place is freed by a move or a deletion: not in use,
// city, nickname, abbreviation and manager emptied, every other field kept.
void FreeTeamRecord(records::TeamRecord& r);

// True while the current league's team, rules or schedule file was left damaged: the
// loads of its other files then work in memory only, so damage in one file never
// rewrites another.
bool LeagueLoadWritesHeld();

// Clears the replay-season statistics of club record `r` in memory; the real
// set, names, colours and roster stay.
void ZeroTeam(records::TeamRecord& r);

// A club's city as stored, its 15 characters with their blanks (empty for a
// number outside the table).
std::string StoredClubCity(int team);
// A club's city, trimmed, whatever other club shares it (empty outside 1 to 80).
std::string TrimmedClubCity(std::span<const records::TeamRecord> clubs, int team);

// The division (1 to 8) of club 1 to 80.
constexpr int DivisionOf(int team) { return (team + 9) / 10; }

}  // namespace halvar::league
