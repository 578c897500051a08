// The check mode for kept values. A value kept for speed (a cache) is renewed
// by whatever changes its source; with HALVAR_CHECK_KEPT=1 in the environment
// at start, each one is also worked out afresh beside the kept one, at its use
// or at the one point a game or a commit where that catches any staleness, and
// the first difference stops the run naming the value. Off, a check costs one
// predictable branch.
//
// The kept values: what each keeps / what it is worked out from / what renews it.
//
// platform
//   folder listings: a folder's names by folded case / the folder read / the
//     folder's identity, size, links and change times, and this program's own
//     name changes, which edit it.
//   kept looks: what stat and access said of a path and a path's resolution
//     while a KeptLooks lives / the disk / every change through the file layer
//     forgets them, and the guard's end.
//   listed names: names a current listing resolved, from game to game / the
//     listing / the listing's generation, raised by every read and edit of it.
//   resolved folders: the folders of a path found on the disk, by the folder
//     they lie in and their name, and the folder part of Windows paths / the
//     disk / forgotten when a kept folder is found gone.
//   kept record copy: a record file's first records as the layer reads them /
//     the disk's bytes with the staged ones laid over / the disk's marks, the
//     layer's count of the file's writes and the staged stretches.
// formulas
//   kept powers: std::pow's last results / base and exponent / full-input key.
// league
//   scores file copy, playoff file copy: a league file's bytes / the file /
//     its stamp, and the posting's own writes into the copy.
//   scores table in step: the scores entries a load need not look at again /
//     the file's records with their year and layout set / the copy's read
//     serial and the table's write mark.
//   playoff brackets found complete: brackets a load would repair to what they
//     are / the file's records repaired / the copy's read serial.
//   position ratings: a player's ratings by their inputs and by club place /
//     his record, the era table and the league rules / full-input key.
//   position ratings of the game: the range ratings and fielding values of the
//     players of both sides / as above / set with the game, and renewed by a
//     lineup change in it (fixed for the game).
//   games on a day: a club's games of one date while a KeptGamesOnDay lives /
//     the schedule / scoped guard.
//   schedule games by date / the schedule's month and day fields / the
//     table's date stamp, which every writer raises.
//   park layouts / the layouts file, upgraded / the file's stamp.
//   records file copy, posting book, posting book's last values, records
//     folder checks: the record book's bytes, its entries for the posting, each
//     list's last value and the records folder's tests / the records file and
//     the folder names / the file's stamp, the saves' changed records and the
//     folders the tests were made on.
//   kept club records: a club's roster records read inside a transaction /
//     the file as the layer reads it / the stretches written since.
//   held record files: league record files kept open between loads / the
//     file under its name / its identity, the transaction's serial.
//   read-ahead records / the file / the layer's count of changes.
//   short names / the club players' names and the common surnames / the names'
//     bytes and the surname list's serial.
//   common surnames: the sorted list / the list / full-input key.
//   photo repairs: the photo name a repair leaves / the record's photo and
//     player names / full-input key, by name and by record.
//   club game dates: every club's dates and latest score / the scores table /
//     its count and write mark and the scores' readings since.
//   correction lists: a list file parsed / the program folder's list file /
//     the program folder and the file's stamp.
//   player notes: the notes table, its season limits and its index / the
//     program folder's two notes files / the program folder, the drive it lies
//     on and the two files' stamps.
//   held list source, held notes source: where the lists and the notes come
//     from while a hold lives / the program folder / scoped guard.
// engine
//   trimmed phrases / the phrase table / the table's stamp, raised by every write.
//   club summaries: each side's roster as the in-play decisions read it (club,
//     real lines, depth charts, orders, range sums) / the records and the
//     position ratings of the game / gathered once play is under way, renewed
//     by a lineup change during the game (fixed for the game).
//   real batting lines: the computer manager's batter lines / the player's
//     lines and the stat-line flags / full-input key.
//   roster count facts: a review's players' club, lines and injuries / the
//     records / scoped guard.
//   balance sample, fly-out share: each player's terms of the replay balance
//     sums and the league's fly-out share / the player file / the kept record
//     copy, and the file's stamp where the copy cannot follow.
// season
//   kept leaders record, kept top performances record / the file's record 1 /
//     its stamp, and the posting's own writes.
//   record category lookups / the category names / full-input key. A
//     constant table, the same in every run: nothing can leave it stale, so it
//     has no check.
//   next queued game: the game a posting found next / the schedule's marks /
//     the headless run, passed over when no longer marked.
//   leader rows: each player's figures the announcer's leader lists rank / the
//     player file / a kept record copy of it, which lists the changed records.
// ui
//   painted pieces: the game screen's line score, stat boxes and labels drawn
//     into pictures / what they show, all in the key / full-input key.
//   text widths: a text's width in one of the game screen's fonts / the text
//     and the font / full-input key.
//   photo looks: whether a photo named in a folder is there to draw / the
//     disk / a new game.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::platform::kept {

enum class Kept : std::uint8_t {
  FolderListings,
  KeptLooks,
  ListedNames,
  ResolvedFolders,
  KeptRecordCopy,
  KeptPowers,
  ScoresFileCopy,
  ScoresInStep,
  PlayoffFileCopy,
  PlayoffsComplete,
  PlayoffsWhole,
  PositionRatings,
  GamePositionRatings,
  GamesOnDay,
  ScheduleDates,
  ParkLayouts,
  RecordsFileCopy,
  PostingBook,
  PostingBookLastValues,
  RecordsFolderChecks,
  KeptClubRecords,
  HeldRecordFiles,
  ReadAhead,
  ShortNames,
  CommonSurnames,
  PhotoRepairs,
  ClubGameDates,
  CorrectionLists,
  PlayerNotes,
  HeldSources,
  TrimmedPhrases,
  ClubSummaries,
  RealBattingLines,
  RosterCountFacts,
  BalanceSample,
  FlyOutShare,
  KeptLeaders,
  KeptTopPerformances,
  RecordCategories,
  NextQueuedGame,
  LeaderRows,
  PaintedPieces,
  TextWidths,
  PhotoLooks,
  Count
};

// How the value is named in messages and the summary.
std::string_view NameOf(Kept value);

namespace detail {
extern bool gChecking;
}  // namespace detail

// Whether the check mode is on: read once at start from HALVAR_CHECK_KEPT.
inline bool Checking() { return detail::gChecking; }

// Counts one check of `value`; `Differs` stops the run (exit code
// kKeptValueDiffers, the message on the error stream) unless a
// CheckKeptValues collects the differences.
void Checked(Kept value);
void Differs(Kept value, std::string_view what);

// One check: `same` says whether the kept value is the fresh one; `what`
// describes the difference and is asked only when there is one.
template <class Describe>
void Expect(Kept value, bool same, Describe&& what) {
  Checked(value);
  if (!same) Differs(value, what());
}

inline constexpr int kKeptValueDiffers = 70;

// Checks made so far, by value.
std::uint64_t ChecksOf(Kept value);
// A line a value: its name and the checks made, for the end of a checked run.
std::string Summary();

// For a test: the check mode on while one lives, with the differences
// collected here instead of stopping the run.
class CheckKeptValues {
 public:
  CheckKeptValues();
  ~CheckKeptValues();
  CheckKeptValues(const CheckKeptValues&) = delete;
  CheckKeptValues& operator=(const CheckKeptValues&) = delete;
  // "name: what" a difference.
  const std::vector<std::string>& Differences() const { return differences_; }

 private:
  friend void Differs(Kept value, std::string_view what);
  bool wasChecking_;
  CheckKeptValues* outer_;
  std::vector<std::string> differences_;
};

}  // namespace halvar::platform::kept
