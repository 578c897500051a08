// A player's honours and awards line (`PlayerExtraRecord.Notes`, "HOF-1936
// MVP-1931") from the notes table the program ships in its program folder.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/files.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"

namespace halvar::league {

inline constexpr std::string_view kAwardNotesFileName = "BB-Award-Notes.txt";
inline constexpr std::string_view kAwardNotesSeasonsFileName = "BB-Award-Notes-Seasons.txt";
// The best-pitcher award's code in the table; the notes show its first two letters.
inline constexpr std::string_view kBestPitcherAwardCode = "CYA";

// A name pair whose notes apply only to player records of some seasons.
struct NotesSeasonRule {
  std::string key;  // "First - Last"
  int firstYear = 0;
  int lastYear = 0;
};

struct PlayerNotesState {
  // Rows "First - Last - KIND - YYYY", in table order.
  std::vector<std::string> PlayerNotesTable;
  std::vector<NotesSeasonRule> SeasonRules;
  // The rows of PlayerNotesTable (by position, in table order) under every
  // key they answer to: each text before one of the row's " - " separators.
  std::unordered_map<std::string, std::vector<std::size_t>> RowsByKey;
  bool Loaded = false;
  std::string SourcePath;  // host path of the table file read; a new program folder reads again
  std::string SourceKey;   // the program folder and the drive it lies on, checked per player without a disk look-up
  // The table file's and the season limits' stamps when read: an edit in place reads them again.
  platform::FileStamp SourceStamp, SeasonsStamp;
  // False when the table file is missing or could not be read: notes are then left as they are.
  bool Available = false;
};

PlayerNotesState& PlayerNotes();
// Back to the state of a fresh start (tests use this between cases).
void ResetPlayerNotes();

// Rows of a notes file: its non-blank lines that do not start with "#".
std::vector<std::string> ParseNotesRows(std::string_view text);
// Season rules of a seasons file ("First - Last - from - to" lines); others are skipped.
std::vector<NotesSeasonRule> ParseNotesSeasonRules(std::string_view text);

// The notes text of the player whose key is "First - Last" (both trimmed):
// kind, "-", year and a blank for every row of that player, in table order,
// untrimmed; empty when no row is his.
std::string NotesTextFor(const std::vector<std::string>& table, std::string_view key);
// The same text from the rows a key answers to, as `IndexNotesRows` lists them.
std::string NotesTextFor(const std::vector<std::string>& table, const std::vector<std::size_t>& rows, std::size_t keyLength);
// The rows of `table` under every key NotesTextFor would match them by.
std::unordered_map<std::string, std::vector<std::size_t>> IndexNotesRows(const std::vector<std::string>& table);

// Reads the notes table and its season rules from the program folder (once for
// each program folder; later calls keep what was read). A file that exists but
// cannot be read is reported.
void FillPlayerNotesTable();

// While one is alive, the notes table is checked against the program folder
// only at the first `FillPlayerNotesTable`: a club's load attaches notes to
// every player, and nothing in a load moves the program folder.
class HeldPlayerNotesSource {
 public:
  HeldPlayerNotesSource();
  ~HeldPlayerNotesSource();
  HeldPlayerNotesSource(const HeldPlayerNotesSource&) = delete;
  HeldPlayerNotesSource& operator=(const HeldPlayerNotesSource&) = delete;
};

// Sets the notes of player `p`'s extra record `x` from the table; leaves
// `MessageText` holding the untrimmed notes text. Players of a restricted name
// pair outside its seasons keep their notes.
void AttachPlayerNotes(const records::PlayerRecord& p, records::PlayerExtraRecord& x);

}  // namespace halvar::league
