// Whole-file reads, record overlays and the message of the league-file loaders.
#include "league/files/league_file_io.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::league::leaguefile {
namespace fs = std::filesystem;

namespace {

// The folder part of a Windows-form path, with its final backslash.
std::string ParentOf(const std::string& windowsPath) {
  // Cutting one past the last backslash keeps it: "C:\a\b.dat" gives "C:\a\". A name with no
  // backslash gives an empty text.
  std::size_t cut = windowsPath.find_last_of('\\');
  return cut == std::string::npos ? std::string() : windowsPath.substr(0, cut + 1);
}

// The last serial given to a kept copy's read.
std::uint64_t gKeptReads = 0;
const platform::StateResetRegistrar kKeptReadsReset{"kept file read serial", [] { gKeptReads = 0; }};

}  // namespace

bool WriteRecordImages(platform::RecordFile& file, std::int64_t first, std::span<const std::uint8_t> records,
                       std::size_t imageLength) {
  // `first` counts from 1, as the offset below is worked out from `first - 1`. An empty span or
  // one that is no whole number of records is refused before anything is written.
  const std::size_t length = file.RecordLength();
  if (length == 0 || records.empty() || records.size() % length != 0) return false;
  const std::size_t last = records.size() - length;
  // One range write is enough when images fill their records or the range ends within the file.
  // Otherwise the last record must stop at its image: with records of 100 bytes, images of 80 and
  // a file of 250, two records from number 3 would end at 400, so record 4 is written first as 80
  // bytes and the file ends at 380.
  if (imageLength >= length || static_cast<std::uint64_t>(first - 1) * length + records.size() <= file.Length())
    return file.WriteRange(first, records);
  // The short last record first: the range then makes a piece of its own
  // before it rather than a staged piece grown, and copied again, by the tail.
  return file.Write(first + static_cast<std::int64_t>(last / length), records.subspan(last, imageLength)) &&
         (last == 0 || file.WriteRange(first, records.first(last)));
}

FilePath InFolder(std::string_view folder, std::string_view name) {
  FilePath f;
  f.windowsPath = platform::JoinWindows(folder, name);
  f.host = platform::HostPath(f.windowsPath);
  return f;
}

FilePath InLeagueFolder(std::string_view name) { return InFolder(League().folders.LeagueFolder, name); }

// A missing file succeeds with an empty text, while a path that exists but is no file, or cannot
// be looked up, fails. Callers can so tell "nothing there" from "do not write over this".
bool ReadIfPresent(const fs::path& path, std::string& contents) {
  // Through the file layer, so a file an open transaction has staged reads as staged.
  if (platform::FileExists(path)) return platform::ReadWholeFileInto(path, contents);
  std::error_code ec;
  if (fs::exists(path, ec) || ec) return false;  // there, but not a file; or not to be told
  // The caller's buffer may still hold the bytes of an earlier read.
  contents.clear();
  return true;
}

// The pointer given back is to `kept.bytes`, so it lasts only as long as `kept` does, and the next
// read into the same copy changes what it shows.
const std::string* KeptFileBytes(KeptFileCopy& kept, const fs::path& path, bool held, platform::kept::Kept which) {
  if (kept.known && kept.host == path.native() && platform::StampOf(path) == kept.stamp) {
    if (platform::kept::Checking()) [[unlikely]] {
      std::string fresh;
      const bool read = platform::ReadWholeFileInto(path, fresh);
      platform::kept::Expect(which, read && fresh == kept.bytes,
                             [&] { return path.string() + " is not as its kept copy"; });
    }
    return &kept.bytes;
  }
  // The stamp before the read: a change made while it reads shows at the next look.
  const platform::FileStamp stamp = platform::StampOf(path);
  // Dropped before the read, since a failed read may leave `bytes` changed: the next call then
  // reads again instead of trusting them.
  kept.known = false;
  kept.readSerial = ++gKeptReads;
  if (!(held ? ReadIfPresent(path, kept.bytes) : ReadOrCreate(path, kept.bytes))) return nullptr;
  kept.host = path.native();
  kept.stamp = stamp;
  // When the file was missing at the stamp, perhaps created by this very read, the stamp describes
  // no file. The bytes are handed out once, but the next call reads again.
  kept.known = stamp.exists;
  return &kept.bytes;
}

bool InSeasonsFolder(const fs::path& path) {
  std::error_code ec;
  const fs::path seasons = platform::HostPath(SeasonsFolderPath());
  // The two folders are compared as the file system knows them, so different spellings of one
  // folder match. An error, such as a folder that does not exist, counts as "not the seasons
  // folder".
  return fs::equivalent(path.parent_path(), seasons, ec) && !ec;
}

bool ReadOrCreate(const fs::path& path, std::string& contents) {
  if (platform::FileExists(path)) return platform::ReadWholeFileInto(path, contents);
  std::error_code ec;
  if (fs::exists(path, ec) || ec) return false;
  // A missing folder (no league chosen) is not made here: the file cannot be opened.
  if (!fs::is_directory(path.parent_path(), ec)) return false;
  // Tested before the touch below, so a load with no league open gets an empty text and leaves no
  // file behind. WriteLoadedFile makes the matching exception when it saves.
  if (InSeasonsFolder(path)) {
    contents.clear();
    return true;
  }
  if (!platform::TouchFile(path)) return false;
  contents.clear();
  return true;
}

std::optional<std::string> ReadIfPresent(const fs::path& path) {
  std::string contents;
  if (!ReadIfPresent(path, contents)) return std::nullopt;
  return contents;
}

std::optional<std::string> ReadOrCreate(const fs::path& path) {
  std::string contents;
  if (!ReadOrCreate(path, contents)) return std::nullopt;
  return contents;
}

// With records of 100 bytes, 251 bytes count as 3. The exact halves go to the even count: 250
// gives 2 and 350 gives 4. `recordLength` must not be 0.
std::int64_t CountHalfEven(std::uint64_t length, std::size_t recordLength) {
  std::uint64_t whole = length / recordLength;
  std::uint64_t rest = length % recordLength;
  std::uint64_t twice = rest * 2;
  if (twice > recordLength || (twice == recordLength && whole % 2 == 1)) ++whole;
  return static_cast<std::int64_t>(whole);
}

// A last piece counts once it has at least `recordLength - slack` bytes: with 100 and a slack of
// 90, 209 bytes give 2 records and 210 give 3.
std::int64_t CountWithSlack(std::uint64_t length, std::size_t recordLength, std::size_t slack) {
  return static_cast<std::int64_t>((length + slack) / recordLength);
}

// A number below 1 or past the end is no error here: the image simply comes back all zero.
void GetRecord(const std::string& contents, std::size_t recordLength, std::int64_t number,
               std::span<std::uint8_t> image) {
  std::size_t n = 0;
  if (number >= 1) {
    const std::size_t start = static_cast<std::size_t>(number - 1) * recordLength;
    // The start is checked first because the sizes are unsigned and the subtraction would wrap.
    // For record 3 of 250 bytes, with records of 100 and an image of 80, 50 bytes are copied and
    // 30 zeroed.
    if (start < contents.size()) n = std::min({image.size(), recordLength, contents.size() - start});
    if (n > 0) std::memcpy(image.data(), contents.data() + start, n);
  }
  // Only the part the file does not hold is zeroed: records are read often.
  std::fill(image.begin() + static_cast<std::ptrdiff_t>(n), image.end(), std::uint8_t{0});
}

void PutRecord(std::string& contents, std::size_t recordLength, std::int64_t number,
               std::span<const std::uint8_t> image) {
  if (number < 1) return;
  std::size_t start = static_cast<std::size_t>(number - 1) * recordLength;
  std::size_t n = std::min(image.size(), recordLength);
  // Growth stops at the end of the image, not of the record: an 80-byte image put at record 3 of
  // an empty text, with records of 100, makes 280 bytes. RecordLengthDamage accepts such a short
  // last record as whole.
  if (contents.size() < start + n) contents.resize(start + n, '\0');
  std::memcpy(contents.data() + start, image.data(), n);
}

void Report(std::string text) {
  League().MessageText = std::move(text);
  platform::ShowMessage(League().MessageText, "Warning!");
}

void ReportDamaged(const std::string& windowsPath, std::string text) {
  // The path is noted before the check on repeated messages, so a file counts as damaged even when
  // its text was already shown.
  auto& damaged = League().files.DamagedFiles;
  if (std::find(damaged.begin(), damaged.end(), windowsPath) == damaged.end()) damaged.push_back(windowsPath);
  if (!League().files.DamageTold.insert(text).second) return;
  Report(std::move(text));
}

std::optional<std::string> RecordLengthDamage(std::uint64_t length, std::size_t recordLength,
                                              std::size_t imageLength, std::int64_t wantRecords) {
  const std::uint64_t whole = length / recordLength;
  const std::uint64_t rest = length % recordLength;
  // With records of 100 bytes and images of 80, a length of 250 leaves 50 bytes and is cut inside
  // record 3, while 280 holds all the data of three records.
  if (rest != 0 && rest < imageLength) {
    return "it ends inside record " + std::to_string(whole + 1) + " (" + std::to_string(length) + " bytes)";
  }
  const std::uint64_t held = whole + (rest != 0 ? 1 : 0);
  if (wantRecords > 0 && held < static_cast<std::uint64_t>(wantRecords)) {
    // Reached only when a number of records is wanted; otherwise an empty file passes as whole.
    if (length == 0) return "it is empty";
    return "it holds " + std::to_string(held) + " of its " + std::to_string(wantRecords) + " records";
  }
  return std::nullopt;
}

std::string ChangedRecords(const std::string& before, const std::string& after, std::size_t recordLength) {
  constexpr std::size_t kNamed = 5;
  std::vector<std::size_t> changed;
  // Rounded up, so a short last record is compared too, and the longer image sets the count.
  const std::size_t records = (std::max(before.size(), after.size()) + recordLength - 1) / recordLength;
  for (std::size_t n = 0; n < records; ++n) {
    const std::size_t at = n * recordLength;
    auto part = [&](const std::string& s) {
      // A record past the end of one image is an empty view, so it differs from a record of zeros
      // that the other image does hold.
      return at < s.size() ? std::string_view(s).substr(at, recordLength) : std::string_view{};
    };
    if (part(before) != part(after)) changed.push_back(n + 1);
  }
  if (changed.empty()) return "no record";
  if (changed.size() == 1) return "record " + std::to_string(changed[0]);
  std::string text = "records ";
  const std::size_t named = std::min(changed.size(), kNamed);
  for (std::size_t i = 0; i < named; ++i) {
    // The closing "and" goes before the last number only when all are named. Seven changes read
    // "records 1, 2, 3, 4, 5 and 2 more".
    if (i > 0) text += (i + 1 == named && named == changed.size()) ? " and " : ", ";
    text += std::to_string(changed[i]);
  }
  if (named < changed.size()) text += " and " + std::to_string(changed.size() - named) + " more";
  return text;
}

std::optional<FilePath> KeepCopyBeside(const FilePath& file, const std::string& contents) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  const std::string name = file.host.filename().string() + "." + date;
  // Copies of one day never overwrite each other: a second one gets a number.
  for (int n = 1; n <= 99; ++n) {
    const std::string copyName = n == 1 ? name : name + "-" + std::to_string(n);
    const FilePath copy{platform::JoinWindows(ParentOf(file.windowsPath), copyName), file.host.parent_path() / copyName};
    // Through the file layer: a copy made earlier in an open transaction counts.
    std::error_code ec;
    if (platform::FileExists(copy.host) || fs::exists(copy.host, ec)) {
      // A copy with the same bytes is used as it is, so repeating the same repair on one day adds
      // no file.
      if (platform::ReadWholeFile(copy.host) == contents) return copy;
      continue;
    }
    // A failed write ends the search; higher numbers are tried only when a name is taken by other
    // contents.
    if (!platform::WriteFileAtomically(copy.host, contents)) return std::nullopt;
    return copy;
  }
  return std::nullopt;
}

namespace {
// The file's bytes on the disk, past any change the file layer holds staged.
std::optional<std::string> BytesOnDisk(const fs::path& host) {
  std::ifstream in(host, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // An empty file inserts no characters, which sets the fail bit of `bytes` and not of `in`, so it
  // still gives an empty text and not nullopt.
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}
}  // namespace

std::optional<FilePath> KeepRepairCopy(const FilePath& file, const std::string& before) {
  auto& kept = League().files.KeptCopies;
  auto earlier = kept.find(file.host.string());
  // The remembered copy is used only while the file layer still finds it; one that has gone is
  // made anew below.
  if (earlier != kept.end() && platform::FileExists(earlier->second.host)) return earlier->second;
  // The day's postings or the upkeep the run staged are not the user's file as it was.
  const std::optional<std::string> onDisk = BytesOnDisk(file.host);
  // `before` stands in when the disk's file is missing, cannot be opened or is empty.
  std::optional<FilePath> copy = KeepCopyBeside(file, onDisk && !onDisk->empty() ? *onDisk : before);
  if (copy) kept[file.host.string()] = *copy;
  return copy;
}

void OweHeldCopies() {
  if (!platform::ChangesHeldInMemory()) return;
  auto& files = League().files;
  for (const auto& [host, copy] : files.KeptCopies) {
    // A copy already on the disk outlives the dropped hold, so only those that exist in memory
    // alone are owed. Their bytes must be taken now, while the file layer can still read them.
    if (BytesOnDisk(copy.host)) continue;
    if (auto bytes = platform::ReadWholeFile(copy.host)) files.CopiesOwed[host] = {copy, std::move(*bytes)};
  }
}

namespace {
// The owed copy under its own name; another name of the day when that one
// holds something else now. nullopt when it could not be written.
std::optional<FilePath> WriteOwed(const FilePath& file, const FilePath& copy, const std::string& bytes) {
  const std::optional<std::string> there = BytesOnDisk(copy.host);
  if (there == bytes) return copy;
  // The promised name is written only when nothing could be read there. If that write fails,
  // control falls through to KeepCopyBeside, which looks for a usable name of today.
  if (!there && platform::WriteFileAtomically(copy.host, bytes)) return copy;
  return KeepCopyBeside(file, bytes);
}
}  // namespace

bool WriteCopyOwed(const FilePath& file, std::string_view what) {
  auto& files = League().files;
  const auto owed = files.CopiesOwed.find(file.host.string());
  if (owed == files.CopiesOwed.end()) return true;
  const auto [promised, bytes] = owed->second;
  const std::optional<FilePath> copy = WriteOwed(file, promised, bytes);
  if (!copy) {
    Report("The " + std::string(what) + " " + file.windowsPath + " was not written: the copy of it as it was could"
           " not be kept as " + promised.windowsPath + ", and the file is left as it is.");
    return false;
  }
  if (copy->host != promised.host)
    Report("The " + std::string(what) + " " + file.windowsPath + " as it was is kept as " + copy->windowsPath +
           " (" + promised.windowsPath + " holds another file now).");
  // The name really used replaces the promised one, so later repairs in this run find the copy.
  // The debt is erased only here, after success; a failed try leaves it owed.
  files.KeptCopies[file.host.string()] = *copy;
  files.CopiesOwed.erase(owed);
  return true;
}

void SettleCopiesOwed(bool wentAhead, bool heldForDamage) {
  auto& files = League().files;
  auto owed = std::move(files.CopiesOwed);
  // A moved-from map has no promised contents, so it is emptied explicitly.
  files.CopiesOwed.clear();
  for (const auto& [host, entry] : owed) {
    const auto& [copy, bytes] = entry;
    // The map's key gives only the host path. The Windows folder comes from the copy, which lies
    // beside its file.
    const FilePath file{platform::JoinWindows(ParentOf(copy.windowsPath), fs::path(host).filename().string()),
                        fs::path(host)};
    // A file the command did not write is left with neither the repair nor the copy.
    if (!wentAhead && BytesOnDisk(file.host) == bytes) {
      if (heldForDamage)
        Report("The file " + file.windowsPath + " as it was is not kept as " + copy.windowsPath +
               ": a file of the league is damaged, so neither its repair nor the copy is written.");
      continue;
    }
    if (!WriteOwed(file, copy, bytes))
      Report("The file " + file.windowsPath + " as it was could not be kept as " + copy.windowsPath + ".");
  }
}

std::string RepairedWhenLoaded() {
  return CurrentRunAccess() == RunAccess::Reader ? "was repaired in memory (this run only reads) when it was loaded"
                                                 : "was repaired when it was loaded";
}

// Each sentence starts with a space because WriteLoadedFile appends it straight after a full stop.
std::string KeptCopyTold(const FilePath& copy) {
  if (CurrentRunAccess() == RunAccess::Reader)
    return " Neither the repair nor a copy is written; a run that writes the league makes the repair and keeps the "
           "file as it was beside it.";
  if (platform::ChangesHeldInMemory())
    return " The file as it was is kept as " + copy.windowsPath +
           " once the command goes ahead (one refused writes neither the repair nor the copy).";
  return " The file as it was is kept as " + copy.windowsPath + ".";
}

bool WriteLoadedFile(const FilePath& file, std::string_view what, const std::string& before, const std::string& after,
                     LoadChange change, std::string_view repairs) {
  if (after == before) return true;
  if (before.empty() && !platform::FileExists(file.host) && InSeasonsFolder(file.host)) return true;
  const auto& care = League().files;
  // The folder is looked up in its lexically normal form, so entries of `FreshFolders` must be
  // stored that way to match.
  const bool fresh = care.FreshFiles.count(file.host.string()) > 0 ||
                     care.FreshFolders.count(file.host.parent_path().lexically_normal().string()) > 0;
  // A repair in a fresh file or folder is handled like routine upkeep, with neither a copy nor a
  // message.
  const bool repair = change == LoadChange::Repair && !fresh;
  const bool keep = repair && !before.empty();
  std::optional<FilePath> copy;
  if (keep) {
    // The copy must come before the write, as KeepRepairCopy takes the original from the disk.
    // `copy` is set only when `keep` is true, which is why the message below tests `keep` before
    // using it.
    copy = KeepRepairCopy(file, before);
    if (!copy) {
      ReportDamaged(file.windowsPath, "The " + std::string(what) + " " + file.windowsPath +
                                          " needs repairs, but no copy of it could be kept beside it, so it has"
                                          " been left as it is.");
      return false;
    }
  }
  if (!platform::WriteFileAtomically(file.host, after)) {
    Report("The " + std::string(what) + " " + file.windowsPath + " could not be written. It has been left as it was.");
    return false;
  }
  if (repair) {
    Report("The " + std::string(what) + " " + file.windowsPath + " " + RepairedWhenLoaded() + " (" +
           std::string(repairs.empty() ? std::string_view("damaged values mended") : repairs) + ")." +
           (keep ? KeptCopyTold(*copy) : std::string()));
  }
  return true;
}

}  // namespace halvar::league::leaguefile
