// The league's schedule (one 200-byte record per game in the league folder) and
// its scores file "BBSCORES": loading with the repairs and upgrades old files need,
// the start order of each day's games, and saving without the deleted games.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/marked_table.h"
#include "platform/zero_filled_table.h"
#include "records/game_score_record.h"
#include "records/schedule_game_record.h"

namespace halvar::league {

inline constexpr int kMaxScheduleGames = 10000;
inline constexpr int kMaxScores = 20000;
inline constexpr std::string_view kDefaultScheduleFileName = "SKED.SKD";
inline constexpr std::string_view kScoresFileName = "BBSCORES";
inline constexpr std::string_view kDayGameListFileName = "BB-Schedule-Convert";

struct ScheduleState {
  // Entry N is game N (1 to 10000); entry 0 is not used.
  std::vector<records::ScheduleGameRecord> ScheduleTable =
      std::vector<records::ScheduleGameRecord>(kMaxScheduleGames + 1);
  std::int32_t ScheduleCount = 0;
  // The games a walk of the table may read: the count, kept within the table
  // should a damaged file claim more.
  int GamesInTable() const { return std::min<int>(ScheduleCount, static_cast<int>(ScheduleTable.size()) - 1); }
  // Set by `ScheduleDatesChanged` whenever games may have moved to other dates;
  // 0 while dates were only ever written without it, when nothing is kept by date.
  std::uint64_t DateStamp = 0;
  // A plain file name inside the league folder.
  std::string ScheduleFileName = std::string(kDefaultScheduleFileName);
  // Start-order key of each game within its day, and 1 for both games of a doubleheader.
  std::array<std::uint8_t, kMaxScheduleGames + 1> GameStartOrder{};
  std::array<std::uint8_t, kMaxScheduleGames + 1> DoubleheaderFlags{};
  double DayGameShare = 0;

  // Entry N is score N, the N-th game posted; entries 1 to 20000 always exist and
  // the table grows when a file holds more. Most of its 15 MB stay unused. Its
  // write mark lets a reload compare only the entries written since the last one.
  platform::MarkedZeroFilledTable<records::GameScoreRecord> ScoresTable =
      platform::MarkedZeroFilledTable<records::GameScoreRecord>(kMaxScores + 1);
  std::int32_t ScoresCount = 0;
  // Entries above this one are known to be empty, so a reload clears only
  // what an earlier load (or a poster filling the next entry) may have left.
  std::size_t ScoresClearedAbove = 0;
  // Set once the league's playoffs are under way (a series begun, as the
  // scores' load finds it): the usage penalties take their playoff half. A
  // club's roster shown while it stands in a series of brackets 1 to 4 sets
  // it too; nothing but a switch to another league clears it.
  bool PlayoffMode = false;

  // Host path of a schedule file the last load could not read. The schedule is
  // not saved over it until a later load succeeds, so nothing on disk is lost.
  std::string UnreadScheduleFile;
};

// The schedule file's Windows-form path: `LeagueFolder` + `ScheduleFileName`.
std::string ScheduleFilePath();

// Keeps `ScheduleFileName` to a plain name ending in "SKD" (any case); anything
// else becomes "SKED.SKD". A name that would leave the league folder is reported.
void CheckScheduleFileName();

// Reads the schedule into `ScheduleTable`, repairs and upgrades it, brings in
// posted results the schedule missed, derives start orders and doubleheaders, and
// writes the schedule back once, when the load changed it: every game is kept
// (those without teams, or marked for deletion, too) but the ones the load itself
// deletes, and a repair keeps the file as it was beside it. A file that cannot be
// read (or holds more than 10000 games) is reported and left as it is, with an
// empty table; one that ends inside a game is shown as far as it goes and left
// as it is. While the league's team or rules file is left damaged, nothing is written.
void LoadSchedule();

// Writes games 1 to `ScheduleCount` without the deleted ones ("X" becomes "D" in
// the table too) and without those naming no team as the new schedule file, in
// one step, when that differs from the file. The table itself is not compacted.
// During a load, the load's own rule applies (see `LoadSchedule`). False after a
// message when the file could not be written.
bool SaveSchedule();

// Reads "BBSCORES" into `ScoresTable`, upgrades records of the old layout, loads
// the playoff file, corrects which games count as playoff games and writes the
// records back (only when a byte changed, keeping the file as it was beside it).
// A file that cannot be read is reported and left as it is, with `ScoresCount` 0;
// one that ends inside a score is shown as far as it goes and left as it is.
void LoadScores();

// The copy of the scores file `LoadScores` keeps between loads, for the
// posting's own writes: whether it matches the file now; the record `number`
// just written (with the copy current before the write); dropping it; and,
// after a commit that put the staged file on the disk, its new stamp.
bool ScoresCopyCurrent();
void KeepScoreWritten(std::int64_t number, std::span<const std::uint8_t> image);
void ForgetScoresCopy();
void RestampScoresCopy();

}  // namespace halvar::league
