// The history player file.
#include "devtools/history_people.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "devtools/csv_reader.h"
#include "devtools/history_folders.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/player_record.h"

namespace halvar::devtools {

namespace pr = records::player;
namespace fs = std::filesystem;

namespace {

constexpr int kHistoryYear = 2011;
constexpr int kHistoryLeague = 1;
constexpr int kHistoryPark = 1;
// Lies beyond the club numbers 1 to 80, so no club of the league claims a person of this file.
constexpr int kNoClub = 99;
constexpr long long kLargestRecordNumber = 32767;  // the record number is a 16-bit field

// The people table is read with headerIsRow false because its row numbers become record numbers;
// the statistics tables are read with true and give only a count.
CsvReadOptions Rows(int fields, bool headerIsRow) {
  CsvReadOptions options;
  options.fieldCount = fields;
  options.headerIsRow = headerIsRow;
  return options;
}

}  // namespace

// Every check that can fail comes before the first record is made, so on false the people count
// and the bytes are untouched. The line counts are set table by table, and those read before a
// failure keep their new values.
bool BuildHistoryPeople(HistoryPeople* built, std::string* error, const std::function<void(const std::string&)>& progress) {
  const auto tell = [&](const std::string& text) {
    if (progress) progress(text);
  };
  const auto people = ReadPublicDatabaseTable(kPeopleFile, Rows(kPeopleFields, false), error);
  if (!people) return false;
  tell("Initial Player Loaded, " + std::to_string(people->RowCount()) + " Players!");
  // Read whole, as the step reads them, though nothing of them is kept: a
  // missing one stops the step before anything is written.
  const struct {
    const char* file;
    int fields;
    long long* lines;
    const char* loading;
    const char* loaded;
  } statistics[] = {{kBattingFile, kBattingFields, &built->battingLines, "Loading Batting Data..", "Batting Data Loaded "},
                    {kPitchingFile, kPitchingFields, &built->pitchingLines, "Loading Pitching Data..", "Pitching Data Loaded "},
                    {kFieldingFile, kFieldingFields, &built->fieldingLines, "Loading Fielding Data..", "Fielding Data Loaded "}};
  // Each table lives for one pass only, so the three are not held in memory together; the line
  // count is all that outlasts the pass.
  for (const auto& s : statistics) {
    tell(s.loading);
    const auto table = ReadPublicDatabaseTable(s.file, Rows(s.fields, true), error);
    if (!table) return false;
    *s.lines = table->RowCount();
    tell(s.loaded + std::to_string(*s.lines) + " records.");
  }
  const long long n = people->RowCount();
  // Tested before any record is built, because the row number goes into the 16-bit field as it is:
  // row 32767 still fits and row 32768 would not.
  if (n > kLargestRecordNumber) {
    *error = std::string(kPeopleFile) + " holds " + std::to_string(n) + " people; the record number field holds " +
             std::to_string(kLargestRecordNumber) + " at most. Nothing was written.";
    return false;
  }
  built->people = n;
  built->bytes.clear();
  built->bytes.reserve(static_cast<std::size_t>(n) * pr::kRecordLength);
  // Rows count from 1 and are appended in order without skipping one, so a record's number and its
  // place in the file agree. Leaving out a row here would break that.
  for (long long row = 1; row <= n; ++row) {
    // Only the person's fields: nothing of another table's entry is carried in.
    records::PlayerRecord p;
    p.Set(pr::LastName, std::string(people->Field(row, people::kLastName)));
    p.Set(pr::FirstName, std::string(people->Field(row, people::kFirstName)));
    const std::string bats(people->Field(row, people::kBats));
    // A switch hitter is "B" in the people file and "S" in the player record; any other value, a
    // blank one included, goes through unchanged.
    p.Set(pr::Bats, bats == "B" ? std::string("S") : bats);
    p.Set(pr::Throws, std::string(people->Field(row, people::kThrows)));
    p.Set(pr::Year, kHistoryYear);
    p.Set(pr::League, kHistoryLeague);
    p.Set(pr::HomePark, kHistoryPark);
    p.Set(pr::RecordNumber, static_cast<int>(row));
    p.Set(pr::TeamNumber, kNoClub);
    built->bytes.append(p.bytes.begin(), p.bytes.end());
    // The names are read back from the record, not from the table, so the line shows what was
    // stored, without padding.
    tell("Creating -  " + std::to_string(row) + " " + platform::Trim(p.Get(pr::FirstName)) + " " +
         platform::Trim(p.Get(pr::LastName)));
  }
  return true;
}

// The stamp is local time to the second, 15 characters, so two copies made within one second get
// the same name.
std::string ReplacedCopyName(const std::string& name) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return name + ".replaced-" + stamp;
}

// Copies and does not rename, so the original stays in place until the new file takes over. With
// no file to keep it returns true and leaves `kept` alone; `kept` is set only once the copy is
// complete.
bool KeepReplacedBeside(const fs::path& host, std::string* kept) {
  std::error_code ec;
  if (!fs::exists(host, ec)) return true;
  const fs::path aside = host.parent_path() / ReplacedCopyName(host.filename().string());
  fs::copy_file(host, aside, fs::copy_options::overwrite_existing, ec);
  if (ec) return false;
  if (kept) *kept = aside.string();
  return true;
}

int HistoryPeopleTool(const DevtoolSettings&, DevtoolOutput& out) {
  // Unasked, as the step always ran: the file it replaces is kept beside it.
  out.SetBusy(true);
  out.Progress("Loading Players..");
  HistoryPeople built;
  std::string error;
  // The whole file is built in memory first, so a failure up to here has touched nothing on disk.
  const bool ok = BuildHistoryPeople(&built, &error, [&out](const std::string& text) { out.Progress(text); });
  // The hourglass stays on through the write; every box is shown under the default pointer.
  const auto stop = [&out](const std::string& text) {
    out.SetBusy(false);
    out.Message(text);
    return 1;
  };
  if (!ok) return stop(error + " The history player file was left as it was.");
  const fs::path file = platform::HostPath(HistoryPlayerFile());
  // Tested before the copy is made, since neither the copy nor the new file could be written
  // without the folder.
  if (!platform::DirectoryExists(file.parent_path())) {
    return stop("The folder " + HistoryPlayerFile().substr(0, HistoryPlayerFile().rfind('\\')) +
                " does not exist; the history player file was not written.");
  }
  std::string kept;
  const bool aside = KeepReplacedBeside(file, &kept);
  // The order matters: when the copy fails the write is not tried, so the old file is not replaced
  // without a copy beside it.
  if (!aside || !platform::WriteFileAtomically(file, built.bytes)) {
    // Nothing was replaced: no copy of it stays either.
    if (!kept.empty()) platform::RemoveFile(kept);
    return stop("The history player file " + HistoryPlayerFile() + " could not be written; it was left as it was.");
  }
  out.SetBusy(false);
  out.Message("Finished!");
  return 0;
}

}  // namespace halvar::devtools
