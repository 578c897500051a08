// The league's five playoff brackets ("BBPLAYOFFS"): loading with the defaults,
// winner advancement, duplicate repairs, default dates and re-seeding, and saving.
#pragma once

#include <array>
#include <string>

#include "records/playoff_record.h"
#include "records/team_record.h"

namespace halvar::league {

struct PlayoffState {
  // Elements 1 to 5 are the brackets, element N being record N of the file.
  std::array<records::PlayoffRecord, 7> PlayoffTable{};
  // 1 while the playoff window plays a game itself: its copy in memory rules then.
  int PlayoffPlayInProgress = 0;
  // The bracket the playoff window and the game poster work on.
  int CurrentBracket = 0;
  // Host path of a playoff file the last load could not read: the brackets are
  // not saved over it until a later load succeeds.
  std::string UnreadPlayoffFile;
  // The clubs' playoff totals by club 0 to 80, in the replay fields: summed
  // for the home club of a posted playoff game and rebuilt from the players'
  // playoff lines by whoever shows them. Held in memory only; a game's start
  // empties it.
  std::array<records::TeamRecord, records::team::kLeagueTeams + 1> PlayoffTeamTotals{};
};

// A keeper told once, before the brackets in memory first change after
// `WatchPlayoffs` (a load or a posted series): an undoable posting copies them
// only then, where a copy each game cost more than most of its posting. One
// keeper at a time; it is forgotten once told or stopped.
void WatchPlayoffs(void (*keep)(void* who), void* who);
void StopWatchingPlayoffs(const void* who);
void PlayoffsAboutToChange();

// Reads the five brackets, repairs and completes each (`RepairPlayoffBracket`)
// and writes them back when that changed them (keeping the file as it was beside
// it). Does nothing while `PlayoffPlayInProgress` is 1. A file that cannot be
// read, or holds fewer than its five brackets, is reported and left alone, with
// the brackets emptied.
void LoadPlayoffs();

// Bracket 1 to 5 as the playoff window shows and edits it (in memory), the
// bracket it shows, and whether any bracket names a club yet.
records::PlayoffRecord& PlayoffBracket(int bracket);
int CurrentPlayoffBracket();
void ShowPlayoffBracket(int bracket);
bool PlayoffEntrantsNamed();
// Writes `PlayoffTable`[1..5] as records 1 to 5; false (after a message naming
// the file) when it could not be written.
bool SavePlayoffs();

// The load-time work on one bracket: defaults, winners carried forward,
// duplicated round-2 entrants replaced, default game dates (once) and the
// re-seeding option. Reads `TeamTable` and `ScheduleTable`.
void RepairPlayoffBracket(records::PlayoffRecord& bracket);

// Month and day `days` days after the given date, months of 31, 28 and 30 days
// and no wrap after December (playoffs after a late season run into month 13).
struct PlayoffDate {
  int month;
  int day;
};
PlayoffDate AddPlayoffDays(PlayoffDate date, int days);

}  // namespace halvar::league
