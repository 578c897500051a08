// The award and honour notes of a loaded player.
#include "league/loader/player_notes.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>

#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace extra = records::player_extra;
namespace player = records::player;

namespace {

// Built at the first call, so it also serves code that runs during static start-up, whatever the
// order in which source files are initialised.
std::unique_ptr<PlayerNotesState>& Instance() {
  static std::unique_ptr<PlayerNotesState> state = std::make_unique<PlayerNotesState>();
  return state;
}

// The lines of a text file, without their line ends, converted to the
// program's one-byte text.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  // A line end at the very end of the text adds no empty line: "a\nb\n" gives two lines. Empty
  // lines in between are kept for the callers to skip.
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(platform::Utf8ToCp1252(line));
    pos = end + 1;
  }
  return lines;
}

// Only a '#' that is the first character after blanks makes a comment; further on it belongs to
// the row.
bool IsCommentOrBlank(const std::string& line) {
  const std::string t = platform::Trim(line);
  return t.empty() || t.front() == '#';
}

// Empty text, trailing characters and overflow all give nothing. A leading blank fails as well, so
// the callers trim first.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Missing and unreadable are kept apart because the table load accepts a missing file silently but
// reports an unreadable one.
enum class Read { Missing, Unreadable, Done };

// Reads a program-folder file; a missing one is not created.
Read ReadProgramText(std::string_view name, std::string& text, std::string& windowsPath) {
  const ProgramFile file = ProgramFilePath(name);
  // Set before any return, so the caller can name the file in its message when the read fails.
  windowsPath = file.windowsPath;
  std::error_code ec;
  // A false result with an error code means the look itself failed, which is no proof that the
  // file is missing.
  if (!std::filesystem::exists(file.host, ec)) return ec ? Read::Unreadable : Read::Missing;
  if (ExistsButUnreadable(file.host)) return Read::Unreadable;
  auto contents = platform::ReadWholeFile(file.host);
  if (!contents) return Read::Unreadable;
  text = std::move(*contents);
  return Read::Done;
}

}  // namespace

PlayerNotesState& PlayerNotes() { return *Instance(); }
void ResetPlayerNotes() { platform::ResetInPlace(*Instance()); }

std::vector<std::string> ParseNotesRows(std::string_view text) {
  std::vector<std::string> rows;
  for (auto& line : Lines(text))
    if (!IsCommentOrBlank(line)) rows.push_back(platform::RTrim(line));
  return rows;
}

// Lines that do not fit are dropped without a message. "Joe - Smith - 1950 - 1960" gives the key
// "Joe - Smith" with seasons 1950 to 1960.
std::vector<NotesSeasonRule> ParseNotesSeasonRules(std::string_view text) {
  std::vector<NotesSeasonRule> rules;
  for (auto& raw : Lines(text)) {
    if (IsCommentOrBlank(raw)) continue;
    const std::string line = platform::Trim(raw);
    // The two seasons are the last two " - " fields; the key is what comes before.
    const std::size_t second = line.rfind(" - ");
    if (second == std::string::npos || second == 0) continue;
    const std::size_t first = line.rfind(" - ", second - 1);
    if (first == std::string::npos || first == 0) continue;
    auto from = WholeNumber(platform::Trim(line.substr(first + 3, second - first - 3)));
    auto to = WholeNumber(platform::Trim(line.substr(second + 3)));
    // Equal years are a valid range of one season; a range that runs backwards is dropped.
    if (!from || !to || *to < *from) continue;
    rules.push_back({line.substr(0, first), *from, *to});
  }
  return rules;
}

namespace {

// The row's kind and year for the notes text, after its key of `len` characters.
void AppendNote(std::string& text, const std::string& row, std::size_t len) {
  std::string kind = platform::Trim(platform::Mid(row, len + 3, 4));
  if (kind == kBestPitcherAwardCode) kind = kind.substr(0, 2);
  // The year is the row's last four characters, whatever stands before them. The blank after it
  // parts this note from the next, and `AttachPlayerNotes` trims the last one.
  text += kind + "-" + platform::Right(row, 4) + " ";
}

}  // namespace

// Walks the whole table for one key. The overload below gives the same text from the positions
// `IndexNotesRows` found, so the rule for a match must stay the same in both.
std::string NotesTextFor(const std::vector<std::string>& table, std::string_view key) {
  std::string text;
  const std::size_t len = key.size();
  for (const auto& row : table) {
    if (row.size() < 3) continue;
    // The key must be followed by the row's separator: a longer last name that
    // merely begins with this player's is another player.
    if (row.compare(0, len, key) != 0 || row.compare(len, 3, " - ") != 0) continue;
    AppendNote(text, row, len);
  }
  return text;
}

// The positions must come from an index of this same table and are not range-checked. `keyLength`
// must be the length of the key they were filed under, as the kind is cut out by it.
std::string NotesTextFor(const std::vector<std::string>& table, const std::vector<std::size_t>& rows,
                         std::size_t keyLength) {
  std::string text;
  for (std::size_t row : rows) AppendNote(text, table[row], keyLength);
  return text;
}

std::unordered_map<std::string, std::vector<std::size_t>> IndexNotesRows(const std::vector<std::string>& table) {
  // A key matches a row that starts with it and goes on with " - ", so each
  // separator of a row gives one key; a load then looks a player up once
  // instead of comparing him with every row.
  std::unordered_map<std::string, std::vector<std::size_t>> rows;
  // Rows are visited in table order, so the positions under each key ascend and the notes come out
  // in the order of the file.
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string& row = table[i];
    // "A - B - X - 1950" is filed under "A", "A - B" and "A - B - X". Searching on from `at + 1`
    // also finds a separator that shares its blank with the one before, as in " - - ".
    for (std::size_t at = row.find(" - "); at != std::string::npos; at = row.find(" - ", at + 1))
      rows[row.substr(0, at)].push_back(i);
  }
  return rows;
}

namespace {

// `depth` counts the living holders, which may nest; `checked` tells whether the files were looked
// at since the outermost one began.
struct HeldNotesSource {
  int depth = 0;
  bool checked = false;
};
HeldNotesSource gHeldNotes;
const platform::StateResetRegistrar kHeldNotesReset{"player notes source held", [] { gHeldNotes = {}; }};

void CheckPlayerNotesTable();

// The program folder and the drive it lies on, as the table is keyed.
std::string NotesSourceKey() {
  const std::string& folder = League().folders.ProgramFolder;
  // The zero character cannot occur in a path, so two different pairs of folder and drive key
  // never join into the same text.
  return folder + '\0' + platform::DriveDirectoryKeyOf(folder);
}

}  // namespace

void FillPlayerNotesTable() {
  // Within a hold only the first call looks at the files; without one each call does. `Loaded` is
  // tested too, because a reset of the notes during a hold empties the table and it must then be
  // read again.
  if (gHeldNotes.depth > 0 && gHeldNotes.checked && PlayerNotes().Loaded) {
    if (platform::kept::Checking()) [[unlikely]]
      platform::kept::Expect(platform::kept::Kept::HeldSources, NotesSourceKey() == PlayerNotes().SourceKey,
                             [] { return std::string("the player notes are held from another program folder"); });
    return;
  }
  CheckPlayerNotesTable();
  // Marked only inside a hold, since a mark left from outside would say nothing about the files
  // when the next hold begins.
  if (gHeldNotes.depth > 0) gHeldNotes.checked = true;
}

HeldPlayerNotesSource::HeldPlayerNotesSource() {
  // Only the outermost holder asks for a new look; a nested one goes on with the look already
  // made.
  if (gHeldNotes.depth++ == 0) gHeldNotes.checked = false;
}

HeldPlayerNotesSource::~HeldPlayerNotesSource() {
  // The state reset can set the depth to 0 while a holder still lives, so its end must not count
  // below zero.
  if (gHeldNotes.depth > 0 && --gHeldNotes.depth == 0) gHeldNotes.checked = false;
}

namespace {

// The notes files as they are now, read and parsed as the table was.
struct FreshNotes {
  bool available = false;
  std::vector<std::string> rows;
  std::vector<NotesSeasonRule> rules;
};
// Follows the outcomes of `CheckPlayerNotesTable` without touching the state or reporting
// anything. A change to how one of them treats a missing or unreadable file must be made in the
// other, or the comparison finds differences that are not there.
FreshNotes ReadNotesAfresh() {
  FreshNotes fresh;
  std::string text, path;
  if (ReadProgramText(kAwardNotesFileName, text, path) != Read::Done) return fresh;
  fresh.rows = ParseNotesRows(text);
  fresh.available = true;
  std::string seasons;
  switch (ReadProgramText(kAwardNotesSeasonsFileName, seasons, path)) {
    case Read::Missing:
      break;
    case Read::Unreadable:
      // The rows stay filled here, just as the kept table keeps its rows when only the season file
      // is unreadable.
      fresh.available = false;
      break;
    case Read::Done:
      fresh.rules = ParseNotesSeasonRules(seasons);
      break;
  }
  return fresh;
}

// The order of the rules counts, and lists of different length are unequal.
bool SameRules(const std::vector<NotesSeasonRule>& a, const std::vector<NotesSeasonRule>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const NotesSeasonRule& x, const NotesSeasonRule& y) {
    return x.key == y.key && x.firstYear == y.firstYear && x.lastYear == y.lastYear;
  });
}

// The kept table beside the files read afresh; the index is made from the table.
void CheckKeptNotes(const PlayerNotesState& s) {
  const FreshNotes fresh = ReadNotesAfresh();
  // If the notes file was missing at both reads, both sides are unavailable and empty, which
  // counts as the same.
  const bool same = fresh.available == s.Available && fresh.rows == s.PlayerNotesTable &&
                    SameRules(fresh.rules, s.SeasonRules) &&
                    (!s.Available || IndexNotesRows(s.PlayerNotesTable) == s.RowsByKey);
  platform::kept::Expect(platform::kept::Kept::PlayerNotes, same, [&] {
    return s.SourcePath + " is kept with " + std::to_string(s.PlayerNotesTable.size()) + " rows and " +
           std::to_string(s.SeasonRules.size()) + " season limits, the files now give " +
           std::to_string(fresh.rows.size()) + " and " + std::to_string(fresh.rules.size()) +
           (fresh.available == s.Available ? "" : fresh.available ? ", readable" : ", unreadable");
  });
}

// Compares the source key and both file stamps with those of the kept table and reads again only
// when they differ. Afterwards `Loaded` means the files were looked at, and `Available` that their
// notes may be used.
void CheckPlayerNotesTable() {
  PlayerNotesState& s = PlayerNotes();
  const std::string key = NotesSourceKey();
  const std::filesystem::path notesFile = ProgramFilePath(kAwardNotesFileName).host;
  // Taken before the reads: a change made while they read shows at the next look.
  const platform::FileStamp notesStamp = platform::StampOf(notesFile);
  const platform::FileStamp seasonsStamp = platform::StampOf(ProgramFilePath(kAwardNotesSeasonsFileName).host);
  const bool unchanged = s.SourceStamp == notesStamp && s.SeasonsStamp == seasonsStamp;
  if (s.Loaded && s.SourceKey == key && unchanged) {
    if (platform::kept::Checking()) [[unlikely]]
      CheckKeptNotes(s);
    return;
  }
  const std::string source = notesFile.string();
  // The key changed but leads to the same file with the same stamps, so the table still holds.
  // Taking over the new key lets the next call stop at the first test.
  if (s.Loaded && s.SourcePath == source && unchanged) {
    s.SourceKey = key;
    if (platform::kept::Checking()) [[unlikely]]
      CheckKeptNotes(s);
    return;
  }
  // Emptied before the reads, so no rows of an earlier source survive a failed one. `Loaded` is
  // set even if the read then fails: with the same key and stamps, a missing or unreadable file is
  // not read and reported again for every player.
  s = PlayerNotesState{};
  s.Loaded = true;
  s.SourcePath = source;
  s.SourceKey = key;
  s.SourceStamp = notesStamp;
  s.SeasonsStamp = seasonsStamp;
  std::string text, path;
  switch (ReadProgramText(kAwardNotesFileName, text, path)) {
    // No notes file is an ordinary case: nothing is reported, and `Available` stays false.
    case Read::Missing:
      return;
    case Read::Unreadable:
      ReportFileProblem("The player notes file " + path +
                        " could not be read. Player notes are left as they are.");
      return;
    case Read::Done:
      break;
  }
  s.PlayerNotesTable = ParseNotesRows(text);
  // The index holds positions in this table, so the two must always be replaced together.
  s.RowsByKey = IndexNotesRows(s.PlayerNotesTable);
  s.Available = true;
  std::string seasons;
  switch (ReadProgramText(kAwardNotesSeasonsFileName, seasons, path)) {
    // Without a season file there are no limits, and each row counts for any season of its player.
    case Read::Missing:
      break;
    case Read::Unreadable:
      // Without the season limits some players would get a namesake's notes.
      s.Available = false;
      ReportFileProblem("The player notes file " + path +
                        " could not be read. Player notes are left as they are.");
      break;
    case Read::Done:
      s.SeasonRules = ParseNotesSeasonRules(seasons);
      break;
  }
}

}  // namespace

void AttachPlayerNotes(const records::PlayerRecord& p, records::PlayerExtraRecord& x) {
  std::string& message = League().MessageText;
  // Cleared before the early returns, so the text of the player before never stays in the shared
  // message.
  message.clear();
  FillPlayerNotesTable();
  const PlayerNotesState& s = PlayerNotes();
  // Without usable notes the player's stored notes stay as they are.
  if (!s.Available) return;

  // Must have the form of the row keys, first name, " - " and last name, or neither the rules nor
  // the index find him.
  const std::string key = platform::Trim(p.Get(player::FirstName)) + " - " + platform::Trim(p.Get(player::LastName));
  const int year = p.Get(player::Year);
  // Every rule of this key must hold, with both end years included; with 1950 to 1960, 1960 passes
  // and 1961 returns. A player outside the range keeps his stored notes, as the field is emptied
  // only further down.
  for (const auto& rule : s.SeasonRules)
    if (rule.key == key && (year < rule.firstYear || year > rule.lastYear)) return;

  if (auto rows = s.RowsByKey.find(key); rows != s.RowsByKey.end())
    message = NotesTextFor(s.PlayerNotesTable, rows->second, key.size());
  // From here the table decides: old notes go even when no row names the player.
  x.Set(extra::Notes, "");
  if (!message.empty()) x.Set(extra::Notes, platform::Trim(message));
}

namespace {
const platform::StateResetRegistrar kStateReset{"player notes", &ResetPlayerNotes};
}  // namespace

}  // namespace halvar::league
