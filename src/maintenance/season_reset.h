// The league reset tools' core: the season reset and the routines it is made
// of, over the files of the current league. The reset is one commit through
// the league's journal after a backup of the folder; the files it deletes are
// named in that commit and deleted after it (league/files/named_deletions.h).
// The routines work on the league's files inside the caller's transaction.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "maintenance/league_backup.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::maintenance {

struct ResetOptions {
  bool originalActive = false;      // players back to their season-start active status
  bool zeroStatistics = false;      // replay statistics, results, saved games and films
  bool deleteInjuries = false;
  int pitcherRest = 0;              // days, 0 to 5
  bool clearPreviousTeams = false;  // players' previous-team abbreviations
  bool zeroLeagueRecords = false;
  bool zeroAllTimeRecords = false;
  // Asked when the reset reaches the all-time records; false skips only them.
  std::function<bool()> confirmAllTime;
  bool allActive = false;
  bool preseasonInjuries = false;   // skipped while the league uses transaction dates
  bool openingDayRosters = false;   // the same
  int year = 0;                     // 1880 to 2050: the season year of...
  bool teamYear = true;             // ...every club
  bool playerYear = true;           // ...and every player
  // The season's work files (top performances, ticker, injury history,
  // leaders) are emptied by every reset; the year edit alone keeps them.
  bool seasonFiles = true;
};

// One line per step the reset would take, in its order, for a person to read.
std::vector<std::string> DescribeReset(const ResetOptions& options);

// The files of the league folder the reset would delete: its saved games
// and films (listed now), and with statistics zeroed the box files the
// scores name that hold more than 10 bytes.
std::vector<std::string> ResetDeletions(const ResetOptions& options);

struct ResetOutcome {
  bool done = false;
  std::string message;  // what went wrong, when it did
  LeagueBackup backup;
  std::vector<std::string> deleted;
};

// Backs the league up, runs the reset as one commit and reloads the league.
// A failure anywhere leaves the league's files as they were (the backup
// stays). `when` dates the backup.
ResetOutcome ResetLeague(const ResetOptions& options, std::time_t when);

// The reset tools' "Edit Teams and Players": the previous-team abbreviations
// cleared and/or one season year given to the clubs or the players, with the
// backup and the one commit of a reset.
ResetOutcome EditTeamsAndPlayers(bool clearPreviousTeams, bool teamYear, bool playerYear, int year, std::time_t when);

// What every destructive tool does around its change: a pending commit
// finished, the league backed up (as "<league>-<tool>-..."), `change` run in
// one transaction (it returns "" or the step that failed), the commit, the
// deletions it named, and the league's tables read again.
ResetOutcome RunDestructiveTool(const std::string& tool, std::time_t when, const std::function<std::string()>& change);
// The same without the copy, for a tool that keeps none.
ResetOutcome RunToolInOneCommit(const std::string& tool, const std::function<std::string()>& change);

// While one lives, the reset's steps tell `caption` (and a listener that was
// there before it) what they are doing
// ("Deleting Player Stats..", "Deleting Box 3 Of 40..", "Generating Active
// Rosters.."; "" once the statistics are wiped), as the window's status line.
class ResetCaptions {
 public:
  explicit ResetCaptions(std::function<void(const std::string&)> caption);
  ~ResetCaptions();
  ResetCaptions(const ResetCaptions&) = delete;
  ResetCaptions& operator=(const ResetCaptions&) = delete;

 private:
  std::function<void(const std::string&)> before_;
};

// --- the routines, each inside an open transaction ---------------------------

// The season's statistics and results: players' replay and playoff sets, the
// brackets (kept while a statistics synchronisation runs), won-lost, schedule
// results, scores, highlights and the clubs' and managers' season figures.
// Stages the box files to delete. False when a file could not be read or written.
bool ZeroStats();
// Heals every player of a club.
bool DeleteInjuries();
// Rests every player `days` days (pitches of recent dates, consecutive games).
bool RestPitchers(int days);
// Every player back to the active status he had at the start of the season.
bool SetAllPlayersOriginalActive();

// The pre-season injury draw of one player of the club `team`: his return
// month and day into the record (0, 0 when he is not hurt). Draws through
// `RandomNumber` in a fixed order.
void DrawPreseasonInjury(records::PlayerRecord& player, records::PlayerExtraRecord& extra);

}  // namespace halvar::maintenance
