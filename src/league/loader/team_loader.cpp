// The team load sequence, its entry guards and the league-file helpers its stages share.
#include "league/loader/team_loader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

#include "league/loader/finish_roster_services.h"
#include "league/loader/kept_club_records.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/loader/team_load_stages.h"
#include "league/loader/team_saver.h"
#include "league/files/team_slots.h"
#include "platform/file_staging.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {

std::string FileShownAs(const platform::RecordFile& file) {
  return platform::JoinWindows(League().folders.LeagueFolder, file.Path().filename().string());
}

// League record files kept open between loads, by their drive, folder, name
// and record length, with the identity of the file they opened.
struct HeldRecordFile {
  platform::RecordFile file;
  struct stat seen {};
};
struct HeldFiles {
  std::unordered_map<std::string, HeldRecordFile> files;
  // Files opened inside the open transaction, by the same keys: they read
  // through its staged copies, so they are good while it is the same one.
  std::unordered_map<std::string, platform::RecordFile> staged;
  std::uint64_t stagedSerial = 0;
  std::string folder;
  bool folderKnown = false, folderIsLeague = false;
};
HeldFiles gHeldFiles;
const platform::StateResetRegistrar kHeldFilesReset{"league record files held open", [] {
  gHeldFiles.files.clear();
  gHeldFiles.staged.clear();
  gHeldFiles.stagedSerial = 0;
  gHeldFiles.folder.clear();
  gHeldFiles.folderKnown = gHeldFiles.folderIsLeague = false;
}};

// The file held for `key` in the open transaction, while that transaction is
// the one it was opened in; else null. Only a roll-back, which raises the
// serial, can make a staged file that was opened not exist again.
platform::RecordFile* HeldInTransaction(const std::string& key) {
  const std::uint64_t serial = platform::staging::TransactionSerial();
  if (gHeldFiles.stagedSerial != serial) {
    gHeldFiles.staged.clear();
    gHeldFiles.stagedSerial = serial;
    return nullptr;
  }
  auto it = gHeldFiles.staged.find(key);
  return it == gHeldFiles.staged.end() ? nullptr : &it->second;
}

// Whether `folder` names a league folder; the answer for the last folder asked
// about is kept, as every load opens six files of the same one.
bool IsHeldLeagueFolder(const std::string& folder) {
  if (!gHeldFiles.folderKnown || gHeldFiles.folder != folder) {
    gHeldFiles.folder = folder;
    gHeldFiles.folderIsLeague = IsLeagueFolderPath(folder);
    gHeldFiles.folderKnown = true;
  }
  return gHeldFiles.folderIsLeague;
}

std::string HeldFileKey(const std::string& folder, std::string_view fileWord, std::size_t recordLength) {
  const std::string windowsPath = platform::JoinWindows(folder, fileWord);
  std::string key = platform::DriveDirectoryKeyOf(windowsPath);
  key += '\0';
  key += windowsPath;
  key += '\0';
  key += std::to_string(recordLength);
  return key;
}

// Read-ahead storage between stages and loads: stages read one file at a
// time, so one or two blocks serve them all.
struct SpareReadAhead {
  std::vector<std::vector<std::uint8_t>> blocks;
};
SpareReadAhead gSpareReadAhead;
constexpr std::size_t kMostSpareBlocks = 4;
const platform::StateResetRegistrar kSpareReadAheadReset{"read-ahead blocks kept",
                                                         [] { gSpareReadAhead.blocks.clear(); }};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Roster records this close together are read in one call with the few
// records between them: a club's players mostly sit side by side in a file.
constexpr std::int64_t kNearRecords = 8;

// The bytes of record `number` read ahead, while still what a read would give.
const std::uint8_t* RecordReadAhead(LeagueRecordFile& opened, std::int64_t number) {
  if (opened.runs.empty()) return nullptr;
  if (platform::ChangeCountOfLayer() != opened.aheadChanges) {
    opened.runs.clear();
    return nullptr;
  }
  if (opened.aheadOnly && !std::binary_search(opened.aheadOnly->begin(), opened.aheadOnly->end(), number))
    return nullptr;
  for (const auto& run : opened.runs) {
    if (number >= run.first && number < run.first + run.count) {
      const std::size_t length = opened.File().RecordLength();
      const std::uint8_t* bytes = opened.aheadBytes + run.at + static_cast<std::size_t>(number - run.first) * length;
      if (platform::kept::Checking()) [[unlikely]] {
        std::vector<std::uint8_t> fresh(length);
        const bool read = opened.File().Read(number, fresh);
        platform::kept::Expect(platform::kept::Kept::ReadAhead, read && std::memcmp(fresh.data(), bytes, length) == 0,
                               [&] { return FileShownAs(opened.File()) + " record " + std::to_string(number) +
                                            " was read ahead as the file no longer is"; });
      }
      return bytes;
    }
  }
  return nullptr;
}

// A held file beside the file a fresh open of its name would reach.
void CheckHeldFile(const platform::RecordFile& held, const std::string& folder, std::string_view fileWord) {
  const std::filesystem::path host = leaguefile::InFolder(folder, fileWord).host;
  platform::kept::Expect(platform::kept::Kept::HeldRecordFiles, held.Path() == host && held.Reaches(host), [&] {
    return held.Path().string() + " is held open, " + platform::JoinWindows(folder, fileWord) + " opens " +
           host.string() + " as another file";
  });
}

}  // namespace

ReadAheadBuffer::ReadAheadBuffer(ReadAheadBuffer&& other) noexcept : bytes_(std::move(other.bytes_)) {
  other.bytes_ = {};
}

ReadAheadBuffer& ReadAheadBuffer::operator=(ReadAheadBuffer&& other) noexcept {
  if (this != &other) {
    GiveBack();
    bytes_ = std::move(other.bytes_);
    other.bytes_ = {};
  }
  return *this;
}

ReadAheadBuffer::~ReadAheadBuffer() { GiveBack(); }

void ReadAheadBuffer::GiveBack() {
  if (bytes_.empty()) return;
  auto& spare = gSpareReadAhead.blocks;
  if (spare.size() < kMostSpareBlocks) spare.push_back(std::move(bytes_));
  bytes_ = {};
}

std::uint8_t* ReadAheadBuffer::Reserve(std::size_t size) {
  auto& spare = gSpareReadAhead.blocks;
  if (bytes_.empty() && !spare.empty()) {
    bytes_ = std::move(spare.back());
    spare.pop_back();
  }
  if (bytes_.size() < size) bytes_.resize(size);
  return bytes_.data();
}

void ReportLoadProblem(std::string text) { leaguefile::Report(std::move(text)); }

std::optional<LeagueRecordFile> OpenLeagueRecordFile(std::string_view fileWord, std::size_t recordLength) {
  const std::string& folder = League().folders.LeagueFolder;
  // A file held open since an earlier load, still the one under its name, is
  // used again: the open, the look-ups of its path and the folder checks cost
  // many calls a stage, every game.
  // Inside a transaction the file is held for that transaction only: it reads
  // the staged copy, which a new open would find again.
  const bool inTransaction = platform::FileTransactionOpen();
  const bool holdable = IsHeldLeagueFolder(folder);
  std::string key;
  if (holdable) key = HeldFileKey(folder, fileWord, recordLength);
  if (holdable && inTransaction) {
    if (platform::RecordFile* held = HeldInTransaction(key)) {
      if (platform::kept::Checking()) [[unlikely]]
        CheckHeldFile(*held, folder, fileWord);
      LeagueRecordFile opened;
      opened.held = held;
      opened.knownLength = held->Length();
      return opened;
    }
  } else if (holdable) {
    if (auto it = gHeldFiles.files.find(key); it != gHeldFiles.files.end()) {
      struct stat now {};
      HeldRecordFile& h = it->second;
      if (::stat(h.file.Path().c_str(), &now) == 0 && S_ISREG(now.st_mode) && SameFile(now, h.seen)) {
        if (platform::kept::Checking()) [[unlikely]]
          CheckHeldFile(h.file, folder, fileWord);
        LeagueRecordFile opened;
        opened.held = &h.file;
        opened.knownLength = static_cast<std::uint64_t>(now.st_size);
        return opened;
      }
      gHeldFiles.files.erase(it);
    }
  }
  auto file = leaguefile::InFolder(folder, fileWord);
  // The record file would create a missing folder; a league that is not there
  // is reported instead.
  if (!holdable || !platform::DirectoryExists(file.host.parent_path())) {
    ReportLoadProblem("The league folder " + folder + " could not be found, so the team could not be loaded from " +
                      file.windowsPath + ".");
    return std::nullopt;
  }
  // The file under the name before and after the open is the one opened.
  struct stat before {};
  const bool seenBefore = holdable && !inTransaction && ::stat(file.host.c_str(), &before) == 0;
  LeagueRecordFile opened;
  opened.own = platform::RecordFile(file.host, recordLength);
  if (!opened.own.IsOpen()) {
    ReportLoadProblem("The file " + file.windowsPath + " could not be opened. The team has not been loaded.");
    return std::nullopt;
  }
  opened.knownLength = opened.own.Length();
  // Held only under its own spelling: a name found without case could later
  // be met by a file of the exact spelling, which a look-up would then pick.
  const bool ownSpelling = file.host.filename().native() == fileWord;
  if (holdable && inTransaction && ownSpelling && platform::FileTransactionOpen() &&
      platform::staging::TransactionSerial() == gHeldFiles.stagedSerial) {
    platform::RecordFile& h = gHeldFiles.staged[key];
    h = std::move(opened.own);
    opened.held = &h;
    return opened;
  }
  struct stat after {};
  if (seenBefore && ownSpelling && ::stat(file.host.c_str(), &after) == 0 &&
      S_ISREG(after.st_mode) && SameFile(before, after)) {
    HeldRecordFile& h = gHeldFiles.files[key];
    h.file = std::move(opened.own);
    h.seen = after;
    opened.held = &h.file;
  }
  return opened;
}

void ReadRosterAhead(LeagueRecordFile& opened, int clubNumber) {
  const records::TeamRecord& club = League().teams.TeamTable[static_cast<std::size_t>(clubNumber)];
  std::array<std::int64_t, kRosterPlaceCount> places;
  std::size_t filled = 0;
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    const int number = club.Get(records::team::RosterRecordNumbers, static_cast<std::size_t>(k));
    if (number > 0) places[filled++] = number;
  }
  std::sort(places.begin(), places.begin() + filled);
  const auto last = std::unique(places.begin(), places.begin() + filled);
  ReadClubRecordsAhead(opened, clubNumber, std::span(places.begin(), last));
}

void ReadClubRecordsAhead(LeagueRecordFile& opened, int club, std::span<const std::int64_t> unique) {
  opened.runs.clear();
  opened.aheadOnly = nullptr;
  const std::size_t length = opened.File().RecordLength();
  std::vector<LeagueRecordFile::Run> runs;
  std::size_t bytes = 0;
  for (const std::int64_t number : unique) {
    if (!runs.empty() && number - (runs.back().first + runs.back().count) < kNearRecords) {
      bytes += static_cast<std::size_t>(number - (runs.back().first + runs.back().count) + 1) * length;
      runs.back().count = number - runs.back().first + 1;
      continue;
    }
    runs.push_back({number, 1, bytes});
    bytes += length;
  }
  // Inside a transaction the bytes are kept for the club's save and its next
  // load there: the save compares against them instead of reading again.
  KeptClubRecords* kept = club >= 1 ? KeptRecordsOf(opened.File(), club) : nullptr;
  if (kept && StillAsKept(*kept) && std::ranges::equal(unique, kept->numbers)) {
    opened.aheadBytes = kept->bytes.data();
    opened.aheadOnly = &kept->numbers;
    opened.runs = std::move(runs);
    opened.aheadChanges = platform::ChangeCountOfLayer();
    return;
  }
  std::uint8_t* ahead = nullptr;
  if (kept) {
    DropKept(*kept);
    if (kept->bytes.size() < bytes) kept->bytes.resize(bytes);
    ahead = kept->bytes.data();
  } else {
    ahead = opened.ahead.Reserve(bytes);
  }
  for (const auto& run : runs) {
    const auto span = std::span(ahead + run.at, static_cast<std::size_t>(run.count) * length);
    if (!opened.File().ReadRange(run.first, span)) return;
  }
  if (kept) {
    kept->numbers.assign(unique.begin(), unique.end());
    kept->runs = runs;
    MarkKept(*kept);
  }
  opened.aheadBytes = ahead;
  opened.runs = std::move(runs);
  opened.aheadChanges = platform::ChangeCountOfLayer();
}

namespace {
// Where record `number`'s bytes (of an image of `imageSize`) start and end in
// the file. The file is looked at again only for a record past what it was
// seen to hold.
struct RecordExtent {
  std::uint64_t start = 0, end = 0;
};
RecordExtent ExtentOf(LeagueRecordFile& opened, std::int64_t number, std::size_t imageSize) {
  platform::RecordFile& file = opened.File();
  const std::uint64_t start = number >= 1 ? static_cast<std::uint64_t>(number - 1) * file.RecordLength() : 0;
  const std::uint64_t end = start + std::min<std::uint64_t>(imageSize, file.RecordLength());
  if (end > opened.knownLength) opened.knownLength = file.Length();
  return {start, end};
}
}  // namespace

const std::uint8_t* ReadAheadRecord(LeagueRecordFile& opened, std::int64_t number, std::size_t imageSize) {
  if (number < 1 || ExtentOf(opened, number, imageSize).end > opened.knownLength) return nullptr;
  return RecordReadAhead(opened, number);
}

void CopyRecordImage(const std::uint8_t* bytes, std::size_t recordLength, std::span<std::uint8_t> image) {
  const std::size_t want = std::min(image.size(), recordLength);
  std::memcpy(image.data(), bytes, want);
  std::memset(image.data() + want, 0, image.size() - want);
}

bool ReadLeagueRecord(LeagueRecordFile& opened, std::int64_t number, std::span<std::uint8_t> image) {
  platform::RecordFile& file = opened.File();
  // A record the file ends inside is not read as if its missing bytes were zeros.
  const RecordExtent extent = ExtentOf(opened, number, image.size());
  const std::uint64_t length = opened.knownLength;
  if (number >= 1 && extent.start < length && extent.end > length) {
    const std::string shown = FileShownAs(file);
    leaguefile::ReportDamaged(shown, "The file " + shown + " is damaged: it ends inside record " +
                                         std::to_string(number) + " (" + std::to_string(length) +
                                         " bytes). The team has not been loaded and the file has been left as it is.");
    return false;
  }
  if (const std::uint8_t* bytes = RecordReadAhead(opened, number)) {
    CopyRecordImage(bytes, file.RecordLength(), image);
    return true;
  }
  if (file.Read(number, image)) return true;
  ReportLoadProblem("Record " + std::to_string(number) + " of the file " + FileShownAs(file) +
                    " could not be read. The team has not been loaded.");
  return false;
}

bool WriteLeagueRecord(std::string_view fileWord, std::size_t recordLength, std::int64_t number,
                       std::span<const std::uint8_t> image) {
  const std::string& folder = League().folders.LeagueFolder;
  auto file = leaguefile::InFolder(folder, fileWord);
  auto cannotWrite = [&] {
    ReportLoadProblem("The file " + file.windowsPath + " could not be written. It has been left as it was.");
    return false;
  };
  if (!IsLeagueFolderPath(folder) || !platform::DirectoryExists(file.host.parent_path())) return cannotWrite();
  auto contents = leaguefile::ReadIfPresent(file.host);
  if (!contents) return cannotWrite();
  const std::string before = *contents;
  leaguefile::PutRecord(*contents, recordLength, number, image);
  if (*contents == before && platform::FileExists(file.host)) return true;
  if (!platform::WriteFileAtomically(file.host, *contents)) return cannotWrite();
  return true;
}

bool CheckLoadGuards(const LoadTarget& target) {
  NormalizeLeagueFolder();
  const TeamLoaderState& s = TeamLoader();
  if (target.club < 1 || target.club > records::team::kLeagueTeams) return false;
  if (s.PlayerPhotoWindowVisible) return false;
  // The extra-record and pitch-count tables hold slots 1 to 3 only; a load into
  // another slot would run off them, so it is refused before anything changes.
  if (!IsLoadSlot(target.slot)) return false;
  League().folders.NewsUpToDateFlag = 0;
  return true;
}

bool LoadPitchCountsAndStatusStage(const LoadTarget& target) {
  return LoadPitchCountsStage(target) && RepairPhotosAndRatingsStage(target) && FinishDailyStatusStage(target);
}

bool LoadTeam(int club, int slot, const GameDay& today) {
  TeamLoaderState& s = TeamLoader();
  const LoadTarget target{club, slot, today};
  if (!CheckLoadGuards(target)) return false;
  const int team = club;
  s.LoadedTeam[slot] = 0;
  const bool loaded = [&] {
    // The scores read once for the load are not trusted after it (a save may post).
    // Loads that share one reading keep it to the end of the set-up.
    struct ScoresReadOnce {
      std::int32_t& mark;
      std::int32_t outer;
      bool kept;
      ~ScoresReadOnce() {
        if (!kept) mark = outer == 0 ? 0 : 1;
      }
    } once{s.ScoresReadInLoad, s.ScoresReadInLoad, s.ScoresKeptAcrossLoads};
    if (!once.kept || s.ScoresReadInLoad != 2) s.ScoresReadInLoad = 1;
    return LoadTeamRecordStage(target) && LoadPlayoffStatsStage(target) && LoadPlayersStage(target) &&
           LoadExtraRecordsStage(target) && LoadPitchCountsAndStatusStage(target) &&
           LoadManagerRecordsStage(target) && FinishRosterStage(target);
  }();
  if (!loaded) return false;
  s.LoadedTeam[slot] = team;
  // A player the files did not hold was added: save the club now that the slot
  // is complete (never in the middle of a game, whose end saves its clubs).
  auto& finish = RosterFinish();
  if (finish.TeamSaveRequested && !Game().GameInProgress) {
    finish.TeamSaveRequested = false;
    SaveTeam(team, slot);
    // A later load of the same set-up reads the scores again, as after any save.
    if (s.ScoresReadInLoad == 2) s.ScoresReadInLoad = 1;
  }
  return true;
}

}  // namespace halvar::league
