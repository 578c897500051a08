// The stages of `LoadTeam` in the order they run, the file helpers they share,
// and the services of other modules they call. Every stage takes the club and
// the slot it loads as its argument, its other input from the team loader's
// tables (`TeamLoader()`) and the league tables, and returns false only when the load cannot go on (a file could not be opened,
// read or written); it has then reported the file by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/files/game_day.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::league {

// The club a load reads, the team slot it fills and the day of the game it is
// for, passed to every stage and the services they call.
struct LoadTarget {
  int club = 0;  // 1 to 80
  int slot = 0;  // 1 to 3
  GameDay today;
};

// --- files of the league folder, shared by the stages ---

// The bytes a stage reads ahead. Its storage is handed on to the next stage
// when done: every load reads ahead four times, up to half a megabyte each,
// and a fresh block each time cost the allocator more than the reads.
class ReadAheadBuffer {
 public:
  ReadAheadBuffer() = default;
  ReadAheadBuffer(ReadAheadBuffer&& other) noexcept;
  ReadAheadBuffer& operator=(ReadAheadBuffer&& other) noexcept;
  ReadAheadBuffer(const ReadAheadBuffer&) = delete;
  ReadAheadBuffer& operator=(const ReadAheadBuffer&) = delete;
  ~ReadAheadBuffer();
  // Room for at least `size` bytes; what it held before is left unspecified.
  std::uint8_t* Reserve(std::size_t size);
  std::uint8_t* data() { return bytes_.data(); }

 private:
  void GiveBack();
  std::vector<std::uint8_t> bytes_;
};

// A league record file a stage reads, with the length it was last seen to have.
// An open file never gets shorter under us (records are written in place and
// whole files are replaced under a new name, which leaves the open one as it
// was), so a record inside that length needs no new look at the file.
// The file is one kept open between loads (`held`) or opened for this one.
struct LeagueRecordFile {
  platform::RecordFile own;
  platform::RecordFile* held = nullptr;
  platform::RecordFile& File() { return held ? *held : own; }
  std::uint64_t knownLength = 0;
  // Records read ahead in runs, each run in one call; good while nothing has
  // changed through the file layer since (`aheadChanges`).
  struct Run {
    std::int64_t first = 0, count = 0;
    std::size_t at = 0;  // offset in `ahead`
  };
  std::vector<Run> runs;
  ReadAheadBuffer ahead;
  // Where the runs' bytes are: `ahead`, or the club's records kept in the open
  // transaction (kept_club_records.h).
  const std::uint8_t* aheadBytes = nullptr;
  // When set, only these records are served from the runs: kept bytes of the
  // records between them may be older than the file.
  const std::vector<std::int64_t>* aheadOnly = nullptr;
  std::uint64_t aheadChanges = 0;
};

// Opens `fileWord` of the league folder for random access; a missing file is
// created empty, a missing league folder is not. Reports the file and gives
// nullopt when it cannot be opened.
std::optional<LeagueRecordFile> OpenLeagueRecordFile(std::string_view fileWord, std::size_t recordLength);
// Reads record `number`; reports the file and gives false on a read error or
// when the file ends inside the record.
bool ReadLeagueRecord(LeagueRecordFile& file, std::int64_t number, std::span<std::uint8_t> image);
// The bytes of record `number` (an image of `imageSize` bytes) when they were
// read ahead and the file holds the whole image; else null, and
// `ReadLeagueRecord` reads or reports the record.
const std::uint8_t* ReadAheadRecord(LeagueRecordFile& file, std::int64_t number, std::size_t imageSize);
// Copies a record's bytes into `image`, zero past the record's length.
void CopyRecordImage(const std::uint8_t* bytes, std::size_t recordLength, std::span<std::uint8_t> image);
// Reads the records of the roster places of club `club` (1 to 80, the club
// being loaded) ahead, near neighbours in one call, for the `ReadLeagueRecord`
// calls of a stage's loop over the places. A read that fails here is left to
// those calls to meet and report.
void ReadRosterAhead(LeagueRecordFile& file, int club);
// The same for the records `numbers` (in order, each once) of club `club`
// (0: of no club, so not kept for a save).
void ReadClubRecordsAhead(LeagueRecordFile& file, int club, std::span<const std::int64_t> numbers);
// Writes record `number` of `fileWord` by rewriting the whole file in one step,
// so a failed write leaves the file as it was. Reports and gives false when the
// file could not be read or written.
bool WriteLeagueRecord(std::string_view fileWord, std::size_t recordLength, std::int64_t number,
                       std::span<const std::uint8_t> image);
// Puts `text` in the shared message text and shows it.
void ReportLoadProblem(std::string text);

// --- the stages, in order ---

// 1. `NormalizeLeagueFolder`, the guards (team 1 to 80, slot 1 to 3, photo
//    window hidden) and the news repaint flag. False: nothing is loaded.
bool CheckLoadGuards(const LoadTarget& target);
// 2. The team record: read, repaired; rewritten when its statistics are reset.
bool LoadTeamRecordStage(const LoadTarget& target);
// 3. The playoff statistics of the roster.
bool LoadPlayoffStatsStage(const LoadTarget& target);
// 4 and 5. The player records with their checks, then the club park repair.
bool LoadPlayersStage(const LoadTarget& target);
// 6. The extra player records and their repairs; the club-level checks.
bool LoadExtraRecordsStage(const LoadTarget& target);
// 7. Runs the three pieces below in order.
bool LoadPitchCountsAndStatusStage(const LoadTarget& target);
//    Scores, the club's game dates and the pitch-count records.
bool LoadPitchCountsStage(const LoadTarget& target);
// `LoadScores`, once per team load: nothing in a load changes the scores, so a
// later stage reuses the table the first one read.
void LoadScoresForLoad();
//    Photo names and rating repairs of the club's own players.
bool RepairPhotosAndRatingsStage(const LoadTarget& target);
//    Exhibition rest, usage limits, pitch-count figures, daily status, catcher
//    fatigue and yesterday's playing-hurt flags.
bool FinishDailyStatusStage(const LoadTarget& target);
// 8. Manager and lineup records, their repairs and the default manager.
bool LoadManagerRecordsStage(const LoadTarget& target);
// 9. Roster finishing; the queued record-number corrections; the last manager writes.
bool FinishRosterStage(const LoadTarget& target);

// --- steps inside the stages above ---

// Stage 2, on `TeamTable`[club] in memory, in order; includes the statistics
// reset. False only when the reset could not write the team record.
bool RepairTeamRecordOnLoad(int club);
// True when the club has not played or its replay totals are past their bounds.
bool TeamStatisticsNeedReset(const records::TeamRecord& team);
// Clears the season statistics of club `club` and writes its record; false
// when the write failed (the file is then left as it was).
bool ResetTeamStatistics(int club);

// The last park of 1 to 700 whose name begins "Marlins" when park `park` is
// the one whose name begins "Sun Life"; else `park`.
int MarlinsParkFor(int park);
// Turns every negative roster entry of club `club` into an empty place.
void ClearNegativeRosterEntriesOfClub(int club);

// Stage 4, for roster place `place` of the target's club in its slot:
// first checks of a record just read (the place holds a player);
void FirstPlayerChecksOnRead(const LoadTarget& target, int place);
// first checks of every place, filled or not;
void FirstPlayerChecksEveryPlace(const LoadTarget& target, int place);
// second checks of every place (availability, inactive periods, usage ranges).
void PlayerRecordChecks(const LoadTarget& target, int place);
// After the loop: asks the user about the places `FirstPlayerChecksEveryPlace`
// found unusable; removes them from the roster only on a yes, else repairs them.
void ResolveUnusablePlayers(const LoadTarget& target);
// After the loop: the one-time park-number repair of some historical clubs.
void RepairHistoricalClubPark(const LoadTarget& target);

// True when the league folder's name ends in PROJECTION.
bool IsProjectionLeague();
// Real split lines that cannot be right (negative strikeouts or walks, more
// hits than at bats) or, in a projection league, averages against the two
// hands far apart: the lines `EstimatePlayerSplits` rebuilds.
bool SplitLinesSuspect(const records::PlayerRecord& p, bool projection);
// The era slugging of a season, 0 when the era table does not hold it.
double EraSlugging(int year, int league);
// Slugging of a batting line as its stat-line text gives it (three decimals).
double LineSlugging(records::ConstBattingLineView line);
// PowerVsLeft and PowerVsRight from the real slugging against each hand:
// 5 x (slugging / era slugging) squared, held within 0 to 10. Leaves both as
// they are when the era slugging is not above 0.
void SetPowerRatings(records::PlayerRecord& player, double eraSlugging);

}  // namespace halvar::league
