// The team saver: the counterpart of the team load, run after every change to a
// loaded club and after every game.
#include "league/loader/team_saver.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/loader/kept_club_records.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {
namespace team = records::team;
namespace player = records::player;
namespace manager = records::manager;
namespace pl = records::pitching_line;

constexpr std::uint8_t kSavedMarker = 33;

std::unique_ptr<TeamSaverState>& Instance() {
  static std::unique_ptr<TeamSaverState> state = std::make_unique<TeamSaverState>();
  return state;
}

void Report(std::string text) { leaguefile::Report(std::move(text)); }

std::string ClubName(int n) {
  const std::string city = platform::Trim(League().teams.TeamTable[static_cast<std::size_t>(n)].Get(team::City));
  return "Team " + std::to_string(n) + (city.empty() ? "" : " (" + city + ")");
}

// The six files in the order they are written.
struct SaveFile {
  std::string_view word;
  std::size_t recordLength;
};
constexpr SaveFile kFiles[] = {
    {team::kFileName, records::TeamRecord::kRecordLength},
    {player::kFileName, records::PlayerRecord::kRecordLength},
    {records::player_extra::kFileName, records::PlayerExtraRecord::kRecordLength},
    {records::pitch_count::kFileName, records::PitchCountRecord::kRecordLength},
    {records::playoff_stats::kFileName, records::PlayoffStatsRecord::kRecordLength},
    {manager::kFileName, records::ManagerRecord::kRecordLength},
};

static_assert(std::size(kFiles) == kSavedFiles);

// The six files' paths, worked out once a save.
using SavePaths = std::array<leaguefile::FilePath, kSavedFiles>;

// The league folder must be there (a record open would make it).
bool LeagueFolderThere(const SavePaths& paths, int n) {
  const std::string& folder = League().folders.LeagueFolder;
  if (IsLeagueFolderPath(folder) && platform::DirectoryExists(paths[0].host.parent_path())) return true;
  Report("The league folder " + folder + " could not be found. " + ClubName(n) + " has not been saved.");
  return false;
}

void ReportNotOpened(const leaguefile::FilePath& file, int n) {
  Report("The file " + file.windowsPath + " could not be opened for writing. " + ClubName(n) + " has not been saved.");
}

std::optional<platform::RecordFile> Open(const SaveFile& f, const leaguefile::FilePath& file, int n) {
  platform::RecordFile opened(file.host, f.recordLength);
  if (opened.IsOpen()) return opened;
  ReportNotOpened(file, n);
  return std::nullopt;
}

enum class Access { Fine, Missing, Unreadable, Unwritable };

// What an open of the file for record writes would meet, from one look at it.
Access AccessOf(const std::filesystem::path& host) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return Access::Missing;
  if (!S_ISREG(st.st_mode)) return Access::Unreadable;
  if (::access(host.c_str(), R_OK | W_OK) == 0) return Access::Fine;
  return ::access(host.c_str(), R_OK) != 0 ? Access::Unreadable : Access::Unwritable;
}

// Checks one of the files before anything is written; opens it when `keep`
// (the save writes through it) or when it is missing (the open makes it). A
// file that cannot be read is never opened: the open could empty it.
bool CheckForSave(const SaveFile& f, const leaguefile::FilePath& file, int n, bool keep,
                  std::optional<platform::RecordFile>& opened) {
  // The visitors' save of this posting has opened it for writing already.
  if (!keep && platform::StagedAndWritable(file.host)) return true;
  switch (AccessOf(file.host)) {
    case Access::Unreadable:
      Report("The file " + file.windowsPath + " could not be read, so it has been left as it was. " + ClubName(n) +
             " has not been saved.");
      return false;
    case Access::Unwritable:
      ReportNotOpened(file, n);
      return false;
    case Access::Fine:
      if (!keep) return true;
      break;
    case Access::Missing:
      break;
  }
  opened = Open(f, file, n);
  if (!opened) return false;
  if (!keep) opened.reset();
  return true;
}

// Writes records into one file; reports the first record that could not be written.
class FileWriter {
 public:
  FileWriter(std::optional<platform::RecordFile> opened, const SaveFile& f, int n)
      : file_(std::move(opened)), word_(f.word), club_(n) {}
  bool IsOpen() const { return file_.has_value(); }
  bool Write(std::int64_t number, std::span<const std::uint8_t> image) {
    if (!file_) return false;
    if (file_->Write(number, image)) return true;
    return Failed(number);
  }
  // As Write; a staged record is read first and only what changed is staged:
  // a club's manager records come out of a game with a few bytes changed.
  bool WriteChanged(std::int64_t number, std::span<const std::uint8_t> image, std::vector<std::uint8_t>& now) {
    if (!file_) return false;
    if (!file_->Staged()) return Write(number, image);
    // The record as the club's load kept it, while still what a read gives.
    KeptClubRecords* kept = KeptRecordsOf(*file_, club_);
    std::uint8_t* was = kept && image.size() <= file_->RecordLength() && StillAsKept(*kept)
                            ? KeptRange(*kept, number, 1)
                            : nullptr;
    if (was) {
      if (!file_->WriteOver(number, image, std::span<const std::uint8_t>(was, image.size()))) return Failed(number);
      std::memcpy(was, image.data(), image.size());
      MarkKept(*kept);
      return true;
    }
    now.resize(image.size());
    if (!file_->Read(number, now)) return Write(number, image);
    if (file_->WriteOver(number, image, now)) return true;
    return Failed(number);
  }
  // The open file; nullptr once a write failed.
  platform::RecordFile* File() { return file_ ? &*file_ : nullptr; }
  bool Failed(std::int64_t number) {
    Report("Record " + std::to_string(number) + " of the file " +
           platform::JoinWindows(League().folders.LeagueFolder, word_) + " could not be written. " +
           ClubName(club_) + " has been saved only in part: the files before it hold the new records.");
    file_.reset();
    return false;
  }

 private:
  std::optional<platform::RecordFile> file_;
  std::string_view word_;
  int club_;
};

// The bytes a club's records are gathered in before each run of them is written.
struct SaveScratch {
  std::vector<std::uint8_t> bytes;
  std::vector<std::pair<int, std::size_t>> entries;  // (record number, roster place)
  std::vector<bool> changed;                          // by place in the run
  std::vector<std::uint8_t> now;                      // a record as it reads before its write
};

SaveScratch& Scratch() {
  static SaveScratch scratch;
  return scratch;
}

// Writes the records of `entries` (record number, roster place) in one call for
// every run of consecutive record numbers instead of one call a record. A
// record whose image is shorter than the file's record keeps the rest of the
// record as it was (and the file's end where it was). Two places at one
// record: the later place's image is kept, as writing them in roster order
// would leave it.
template <class Table>
bool WriteRecordRuns(FileWriter& w, const Table& table, std::vector<std::pair<int, std::size_t>>& entries, int club) {
  platform::RecordFile* file = w.File();
  if (!file) return false;
  // The club's records as its load read them in this transaction, while no
  // write has touched them since: what a read would give, without the read.
  KeptClubRecords* kept = KeptRecordsOf(*file, club);
  if (kept && !StillAsKept(*kept)) kept = nullptr;
  bool allKept = kept != nullptr;
  const std::size_t length = file->RecordLength();
  using Record = typename Table::value_type;
  constexpr std::size_t kImage = Record::kSize;
  if (length == 0 || kImage > length) {
    for (const auto& [entry, place] : entries)
      if (!w.Write(entry, table[place].span())) return false;
    return true;
  }
  // Roster order is most often record order already: the sort is spared then.
  const auto byRecord = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(entries.begin(), entries.end(), byRecord)) std::stable_sort(entries.begin(), entries.end(), byRecord);
  auto& bytes = Scratch().bytes;
  for (std::size_t i = 0; i < entries.size();) {
    std::size_t j = i + 1;
    while (j < entries.size() && entries[j].first <= entries[j - 1].first + 1) ++j;
    const int first = entries[i].first;
    const auto count = static_cast<std::size_t>(entries[j - 1].first - first + 1);
    // The scratch only grows: the read below fills every byte of the run, so
    // clearing the bytes a longer earlier run left would be wasted.
    if (bytes.size() < count * length) bytes.resize(count * length);
    const std::span<std::uint8_t> run(bytes.data(), count * length);
    // The file's bytes are read for the records' tails, and so that a record
    // that would not change them (wholly inside the file) is left out of the
    // write: most of a club's pitch counts and many of its players come out of
    // a game as they went in.
    std::uint8_t* was = kept ? KeptRange(*kept, first, static_cast<std::int64_t>(count)) : nullptr;
    if (!was) {
      allKept = false;
      if (!file->ReadRange(first, run)) return w.Failed(first);
    }
    const std::uint64_t fileLength = file->Length();
    auto& changed = Scratch().changed;
    changed.assign(count, false);
    for (std::size_t k = i; k < j; ++k) {
      // Of two places at one record the later one's image is the one kept.
      if (k + 1 < j && entries[k + 1].first == entries[k].first) continue;
      const auto image = table[entries[k].second].span();
      const auto position = static_cast<std::size_t>(entries[k].first - first);
      std::uint8_t* at = run.data() + position * length;
      const std::uint8_t* now = was ? was + position * length : at;
      if (std::memcmp(now, image.data(), kImage) == 0 &&
          (static_cast<std::uint64_t>(entries[k].first - 1) * length + kImage <= fileLength))
        continue;
      changed[position] = true;
      std::memcpy(at, image.data(), kImage);
      if (was) std::memcpy(at + kImage, now + kImage, length - kImage);
    }
    for (std::size_t a = 0; a < count;) {
      if (!changed[a]) {
        ++a;
        continue;
      }
      std::size_t b = a + 1;
      while (b < count && changed[b]) ++b;
      const int from = first + static_cast<int>(a);
      const auto part = run.subspan(a * length, (b - a) * length);
      if (!leaguefile::WriteRecordImages(*file, from, part, kImage)) return w.Failed(from);
      if (was) std::memcpy(was + a * length, part.data(), part.size());
      a = b;
    }
    i = j;
  }
  // Every write above is in the kept bytes only when each run was taken from
  // them; else the next look finds the writes over them and drops them.
  if (allKept) MarkKept(*kept);
  return true;
}

// Step 6: a city whose trimmed text ends in "*" ends in "x" instead.
void MarkCity(records::TeamRecord& r) {
  const std::string city = platform::Trim(r.Get(team::City));
  if (!city.empty() && city.back() == '*') r.Set(team::City, city.substr(0, city.size() - 1) + "x");
}

// Step 8: no pitcher who threw in the game leaves it with more earned runs than runs.
void CapGameEarnedRuns(int slot) {
  const TeamSaverState& g = TeamSaver();
  auto& players = TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  const int count = std::min<int>(g.PitchersUsedCount[static_cast<std::size_t>(slot)], kPitchersPerSide);
  for (int k = 1; k <= count; ++k) {
    const int p = g.PitchersUsed[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)];
    if (p < 0 || p >= static_cast<int>(g.PitchesThrown[0].size())) continue;
    if (g.PitchesThrown[static_cast<std::size_t>(slot)][static_cast<std::size_t>(p)] <= 0) continue;
    const auto line = players[static_cast<std::size_t>(p)].Pitching(records::stat_set::kGame);
    if (line.Get(pl::EarnedRuns) > line.Get(pl::RunsAllowed)) line.Set(pl::EarnedRuns, line.Get(pl::RunsAllowed));
  }
}

// Steps 12, 13 and 15: one slot table's records at the roster entries.
template <class Table>
bool WritePlayerFile(FileWriter& w, const records::TeamRecord& r, const Table& table, int club) {
  auto& entries = Scratch().entries;
  entries.clear();
  for (std::size_t place = 1; place <= static_cast<std::size_t>(kRosterPlaceCount); ++place) {
    const int entry = r.Get(team::RosterRecordNumbers, place);
    if (entry > 0) entries.emplace_back(entry, place);
  }
  return WriteRecordRuns(w, table, entries, club);
}

}  // namespace

TeamSaverState& TeamSaver() { return *Instance(); }
void ResetTeamSaver() { platform::ResetInPlace(*Instance()); }

ClubSave::Checked ClubSave::Check(int club, int slot, bool transactionFollows) {
  NormalizeLeagueFolder();
  TeamLoaderState& s = TeamLoader();
  TeamSaverState& g = TeamSaver();
  GameGlobals& game = Game();
  const int n = club_ = club;
  if (n < 1 || n > team::kLeagueTeams) return Checked::Refused;
  inGame_ = game.GameInProgress;
  if (g.GameDoneShown && inGame_) return Checked::Refused;

  slot_ = slot;
  if (!IsLoadSlot(slot)) {
    Report(ClubName(n) + " has not been saved: team slot " + std::to_string(slot) + " cannot hold a club.");
    return Checked::Refused;
  }
  if (game.SideTeamNumber[static_cast<std::size_t>(slot)] != n) {
    Report(ClubName(n) + " has not been saved: team slot " + std::to_string(slot) + " holds team " +
           std::to_string(game.SideTeamNumber[static_cast<std::size_t>(slot)]) + ".");
    return Checked::Refused;
  }
  // Saving a slot whose load did not go through would write a partial club over the files.
  if (s.LoadedTeam[static_cast<std::size_t>(slot)] != n) {
    Report(ClubName(n) + " has not been saved: team slot " + std::to_string(slot) +
           " does not hold a complete load of it.");
    return Checked::Refused;
  }

  g.PaintSuspended = 0;
  auto& teams = League().teams;
  records::TeamRecord& r = teams.TeamTable[static_cast<std::size_t>(n)];
  MarkCity(r);
  if (inGame_) CapGameEarnedRuns(slot);
  teams.ManagerTable[static_cast<std::size_t>(n)].Set(manager::SavedMarker, kSavedMarker);

  // Every file must be there to be written before the game is posted or a record changes on disk.
  for (std::size_t k = 0; k < kSavedFiles; ++k)
    paths_[k] = leaguefile::InFolder(League().folders.LeagueFolder, kFiles[k].word);
  if (!LeagueFolderThere(paths_, n)) return Checked::Failed;
  // The files checked are kept open for the writes unless a transaction is
  // open now or may open before them: a staged file belongs to its
  // transaction, and a file opened before one opened would write around it.
  stagedAtCheck_ = platform::FileTransactionOpen();
  const bool keep = !stagedAtCheck_ && !transactionFollows;
  for (std::size_t k = 0; k < kSavedFiles; ++k)
    if (!CheckForSave(kFiles[k], paths_[k], n, keep, opened_[k])) return Checked::Failed;
  return Checked::Ready;
}

bool ClubSave::Write() {
  TeamLoaderState& s = TeamLoader();
  auto& teams = League().teams;
  const int n = club_;
  records::TeamRecord& r = teams.TeamTable[static_cast<std::size_t>(n)];
  const bool reopen = stagedAtCheck_ || platform::FileTransactionOpen();
  auto writer = [&](std::size_t k) {
    if (reopen || !opened_[k]) opened_[k] = Open(kFiles[k], paths_[k], n);
    return FileWriter(std::move(opened_[k]), kFiles[k], n);
  };

  const auto slotIndex = static_cast<std::size_t>(slot_);
  auto& now = Scratch().now;
  {
    FileWriter w = writer(0);
    if (!w.WriteChanged(n, r.span(), now)) return false;
  }
  {
    FileWriter w = writer(1);
    if (!WritePlayerFile(w, r, s.GamePlayers[slotIndex], n)) return false;
  }
  {
    FileWriter w = writer(2);
    if (!WritePlayerFile(w, r, s.GamePlayers2[slotIndex], n)) return false;
  }
  {
    // During a game, the pitch counts of players who are not the club's stay as they are.
    FileWriter w = writer(3);
    auto& entries = Scratch().entries;
    entries.clear();
    for (std::size_t i = 1; i <= static_cast<std::size_t>(kRosterPlaceCount); ++i) {
      const int entry = r.Get(team::RosterRecordNumbers, i);
      if (entry <= 0) continue;
      if (inGame_ && s.GamePlayers[slotIndex][i].Get(player::TeamNumber) != n) continue;
      entries.emplace_back(entry, i);
    }
    if (!WriteRecordRuns(w, s.PitchCountRecords[slotIndex], entries, n)) return false;
  }
  {
    for (std::size_t i = 1; i <= kRosterPlaceCount; ++i)
      if (r.Get(team::RosterRecordNumbers, i) <= 0) r.Set(team::RosterRecordNumbers, i, 0);
    FileWriter w = writer(4);
    if (!WritePlayerFile(w, r, s.GamePlayoffStats[slotIndex], n)) return false;
  }
  FileWriter w = writer(5);
  return w.WriteChanged(manager::ManagerRecordNumber(n), teams.ManagerTable[static_cast<std::size_t>(n)].span(), now) &&
         w.WriteChanged(manager::LineupRecordNumber(n), teams.LineupTable[static_cast<std::size_t>(n)].span(), now);
}

void ClubSave::Finish() { TeamSaver().PaintSuspended = 0; }

bool SaveTeam(int club, int slot) {
  ClubSave save;
  switch (save.Check(club, slot, false)) {
    case ClubSave::Checked::Refused:
      return false;
    case ClubSave::Checked::Failed:
      ClubSave::Finish();
      return false;
    case ClubSave::Checked::Ready:
      break;
  }
  const bool written = save.Write();
  ClubSave::Finish();
  return written;
}

namespace {
const platform::StateResetRegistrar kStateReset1{"team saver", &ResetTeamSaver};
const platform::StateResetRegistrar kStateReset2{"team saver scratch", [] { Scratch() = SaveScratch{}; }};
}  // namespace

}  // namespace halvar::league
