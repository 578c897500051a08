/*
 * Turns an encyclopedia's name into the host paths of its files, keeps the ten slots in the
 * league's setup record, counts seasons straight from file bytes, and replaces files as one
 * change. A name passes the name check before any path is made from it, and a slot number is
 * clamped before it indexes the setup record. The slot setters change only the shared setup
 * record, so the setup must be saved afterwards for a change to last. File writes go through a
 * journal, which is replayed first if an earlier commit was cut off.
 */
#include "encyclopedia/files.h"

#include <algorithm>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"

namespace halvar::encyclopedia {

namespace gs = records::game_setup;
namespace pl = records::player;
namespace tm = records::team;

namespace {

// What else lies directly in the data root: an encyclopedia's file may be
// none of these.
constexpr std::array<std::string_view, 12> kDataRootNames = {
    "Seasons",          "PlayerPhotos", "TeamLogos", "Ballparks", "Sounds", "Uniforms", "BaseballSetup.dat",
    "Baseball-Recent",  "Encyclopedia.jnl", "Encyclopedia-2.jnl", "Encyclopedia-sequence.jnl", "Records"};

// An out-of-range slot lands on the nearest end instead of failing: 0 becomes 1 and 11 becomes 10.
int ClampSlot(int slot) { return std::clamp(slot, 1, kSlots); }

records::GameSetupRecord& Setup() { return league::League().setup.GameSetup; }

}  // namespace

// Read from the folder state at each call, so a change of DataDrive, as the history build makes,
// moves the paths built afterwards but not those already held.
std::string DataFolder() { return league::League().folders.DataDrive + std::string(league::kDataRootFolder); }

std::string NameProblem(std::string_view name) {
  const std::string n = platform::Trim(name);
  if (n.empty()) return "The encyclopedia has no name.";
  // The test for ".." looks anywhere in the name, so "a..b" is refused as well.
  if (!platform::IsPlainFileName(n) || n == "." || n.find("..") != std::string::npos)
    return "The name \"" + n + "\" is no plain file name: no \\, / or \"..\".";
  // All three file names are tested, ignoring case: "seasons" is refused because it would be the
  // Seasons folder.
  for (const std::string& file : {n, n + "-Team", "Career-" + n}) {
    for (std::string_view other : kDataRootNames) {
      if (platform::EqualsIgnoreCase(file, other))
        return "The name \"" + n + "\" would make the file \"" + file + "\", which the data folder holds for itself.";
    }
  }
  return "";
}

// `problem` may be null and is left untouched on success, so a caller should test the result and
// not the text.
std::optional<Paths> PathsOf(std::string_view name, std::string* problem) {
  const std::string why = NameProblem(name);
  if (!why.empty()) {
    if (problem) *problem = why;
    return std::nullopt;
  }
  const std::string n = platform::Trim(name);
  const std::string folder = DataFolder();
  return Paths{platform::HostPath(platform::JoinWindows(folder, n)),
               platform::HostPath(platform::JoinWindows(folder, n + "-Team")),
               platform::HostPath(platform::JoinWindows(folder, "Career-" + n))};
}

int CurrentEncyclopedia() { return ClampSlot(Setup().Get(gs::EncyclopediaChoice)); }
void SetCurrentEncyclopedia(int slot) { Setup().Set(gs::EncyclopediaChoice, static_cast<std::uint8_t>(ClampSlot(slot))); }
// The names are indexed by the slot itself, 1 to 10, while the career marks below are indexed from
// 0.
std::string SlotName(int slot) { return platform::Trim(Setup().Get(gs::EncyclopediaNames[static_cast<std::size_t>(ClampSlot(slot))])); }
void SetSlotName(int slot, std::string_view name) {
  // Stored as given (a typed leading blank too); every reader trims.
  Setup().Set(gs::EncyclopediaNames[static_cast<std::size_t>(ClampSlot(slot))], name);
}
bool CareersCurrent(int slot) {
  return Setup().Get(gs::EncyclopediaWindowSettings, static_cast<std::size_t>(ClampSlot(slot) - 1)) == kCareersCurrent;
}
// Only kCareersCurrent reads back as current; clearing the mark stores 0.
void MarkCareers(int slot, bool current) {
  Setup().Set(gs::EncyclopediaWindowSettings, static_cast<std::size_t>(ClampSlot(slot) - 1), current ? kCareersCurrent : 0);
}
bool SaveSetup() { return league::SaveGameSetup(); }

// A slot with a blank name has no files: the result is nullopt, with the name problem as the
// reason.
std::optional<Paths> CurrentPaths(std::string* problem) { return PathsOf(SlotName(CurrentEncyclopedia()), problem); }

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  if (!platform::FileExists(path)) return std::string();
  return platform::ReadWholeFile(path);
}

bool SeasonCounted(int team) { return team >= 1 && team <= 98; }

SeasonCounts CountSeasons(std::string_view playerBytes, std::string_view teamBytes) {
  SeasonCounts c;
  const std::int64_t players = RecordCount(playerBytes.size(), kPlayerRecordLength);
  for (std::int64_t i = 1; i <= players; ++i) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(playerBytes.data()) + (i - 1) * kPlayerRecordLength;
    const std::size_t have = std::min(kPlayerRecordLength, playerBytes.size() - static_cast<std::size_t>(i - 1) * kPlayerRecordLength);
    // The player record is viewed in place, with no zero padding, so a cut-off last record is
    // skipped unless it reaches past the second byte of its year.
    if (have <= pl::Year.offset + 1) continue;
    const records::ConstView v(p);
    const int team = v.Get(pl::TeamNumber), year = v.Get(pl::Year);
    // The index is the distance from kFirstYear: 1927 is counted at 51.
    if (SeasonCounted(team) && year >= kFirstYear && year <= kLastYear) ++c.players[year - kFirstYear];
  }
  const std::int64_t teams = RecordCount(teamBytes.size(), kTeamRecordLength);
  for (std::int64_t i = 1; i <= teams; ++i) {
    // RecordAt copies the record, so a cut-off last one can be read here without the length test
    // players need.
    const auto t = RecordAt<records::TeamRecord>(teamBytes, i);
    const int year = t.Get(tm::Year);
    // Teams start at kFirstTeamYear but share the players' index base, so 1880 is counted at 4 and
    // the four entries before it stay 0.
    if (t.Get(tm::Active) == 1 && year >= kFirstTeamYear && year <= kLastYear) ++c.teams[year - kFirstYear];
  }
  return c;
}

std::vector<std::string> SeasonsIncludedList(const SeasonCounts& counts) {
  std::vector<std::string> list;
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    const int p = counts.Players(y), t = counts.Teams(y);
    const std::string year = std::to_string(y);
    if (p >= 1 && t >= 1) list.push_back(year + " (Players-" + std::to_string(p) + ", Teams-" + std::to_string(t) + ")");
    else if (p >= 1) list.push_back(year + " (Players-" + std::to_string(p) + ")");
    else if (t >= 1) list.push_back(year + " (Team-" + std::to_string(t) + ")");
  }
  if (list.empty()) return {"None"};
  // The size is taken before this line is added, so N is the number of years listed; the last
  // entry is a total, not a season.
  list.push_back("Seasons: All " + std::to_string(list.size()));
  return list;
}

// This file name is also in kDataRootNames, so no encyclopedia can take it; change both together.
std::filesystem::path JournalPath() { return platform::HostPath(platform::JoinWindows(DataFolder(), "Encyclopedia.jnl")); }

// The contents are moved out of `files`, so the caller must treat them as spent, even after a
// failure.
bool WriteTogether(std::vector<WholeFile>& files, std::string* problem) {
  auto fail = [&](const std::string& why) {
    if (problem) *problem = why;
    return false;
  };
  // A run that holds its changes in memory stages them with the rest.
  if (platform::ChangesHeldInMemory()) {
    for (auto& f : files)
      if (!platform::WriteFileAtomicallyTaking(f.path, std::move(f.contents))) return fail("The file " + platform::ShownPathOf(f.path) + " could not be written.");
    return true;
  }
  const auto journal = JournalPath();
  platform::MakeDirectory(journal.parent_path());
  // A commit cut off before is finished first, so this one starts from whole files.
  platform::JournalDamage damage;
  // The replay must come before the new transaction, which uses the same journal; if it fails or
  // finds damage, none of the new files is written.
  const platform::ReplayOutcome replay = platform::ReplayFileJournal(journal, &damage);
  if (replay == platform::ReplayOutcome::Failed)
    return fail("An earlier change to the encyclopedia could not be finished (" + platform::ShownPathOf(journal) + ").");
  if (replay == platform::ReplayOutcome::Damaged)
    return fail("An earlier change to the encyclopedia was cut off, and " + platform::ShownPathOf(damage.file) +
                ", which held it, is damaged; nothing was changed.");
  platform::BeginFileTransaction();
  for (auto& f : files) {
    if (!platform::WriteFileAtomicallyTaking(f.path, std::move(f.contents))) {
      // Ends the transaction, so the files already handed to it are dropped along with the one
      // that failed.
      platform::AbortFileTransaction();
      return fail("The file " + platform::ShownPathOf(f.path) + " could not be written.");
    }
  }
  const platform::CommitResult r = platform::CommitFileTransaction(journal);
  platform::CloseFileJournal();
  if (r.outcome == platform::CommitOutcome::Committed) return true;
  const std::string file = r.failedPath.empty() ? journal.string() : r.failedPath;
  // The two failures differ: NotWritten leaves the old files in place, while any other outcome
  // leaves the change to be finished by the replay in the next call, so false doesn't always mean
  // that nothing will change.
  if (r.outcome == platform::CommitOutcome::NotWritten)
    return fail("The file " + file + " could not be written" + (r.reason.empty() ? "" : ": " + r.reason) + "; nothing was changed.");
  return fail("The file " + file + " could not be written" + (r.reason.empty() ? "" : ": " + r.reason) +
              "; the change is finished at the next write to the encyclopedia.");
}

}  // namespace halvar::encyclopedia
