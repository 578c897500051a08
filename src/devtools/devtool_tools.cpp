// The small handlers of the tool window.
#include "devtools/devtool_tools.h"
#include "devtools/season_import.h"

#include <span>
#include <unordered_map>

#include "devtools/csv_reader.h"
#include "devtools/era_import.h"
#include "devtools/history_folders.h"
#include "devtools/season_import_commands.h"
#include "devtools/splits/split_projection.h"
#include "league/corrections/corrections.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/run_access.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/player_record.h"

namespace halvar::devtools::tools {

namespace pr = records::player;

namespace {
// Every row of a file, none dropped: today's files outgrow the old tables.
CsvReadOptions AllRows(int fields, bool headerIsRow = false) {
  CsvReadOptions options;
  options.fieldCount = fields;
  options.headerIsRow = headerIsRow;
  return options;
}
}  // namespace

int ImportRealWinsLosses(const DevtoolSettings&, DevtoolOutput& out) {
  std::string error;
  const auto table = ReadPublicDatabaseTable(kTeamsFile, AllRows(kTeamsFields), &error);
  if (!table) {
    out.Message(error);
    return 1;
  }
  out.Message(std::string(table->Field(2, 1)));
  out.Message(std::string(table->Field(1, 2)));
  return 0;
}

int MakeHistoryFolders(const DevtoolSettings&, DevtoolOutput& out) {
  // Without the seasons folder every folder fails, and the step says nothing
  // in its window; headless, the status and a line say so.
  if (!platform::DirectoryExists(platform::HostPath(HistorySeasonsFolder))) {
    out.Note("The history seasons folder " + HistorySeasonsFolder + " does not exist; no folder was made.");
    return 1;
  }
  // Folders are made on the disk at once, never held back with the start-up's changes.
  if (!league::StartWriting()) return 1;
  MkDirDebutSubFoldersCommand_Click();
  for (const auto& folder : HistoryCollectionFolders())
    if (!platform::DirectoryExists(platform::HostPath(folder))) {
      out.Note("The folder " + folder + " could not be made.");
      return 1;
    }
  return 0;
}

int ImportEraTable(const DevtoolSettings&, DevtoolOutput&) {
  // A stop (a missing input file, the era file not written) has shown its reason.
  return BaseballEraDataFrameCommand_Click() ? 0 : 1;
}

int SeasonImportTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  // The button (no words): its question, the fourteen seasons, its closing box.
  if (settings.args.empty()) return ImportDorvaneToolCommand_Click(out);
  if (!league::StartWriting()) return 1;
  std::vector<std::string> args = {"import-season"};
  args.insert(args.end(), settings.args.begin(), settings.args.end());
  return ImportSeasonCommand(args);
}

// --- award notes ---------------------------------------------------------------

namespace {

std::string AwardCode(std::string_view award) {
  const std::string a = platform::UCase(platform::Trim(award));
  if (a == "MOST VALUABLE PLAYER") return "MVP";
  if (a == "ROOKIE OF THE YEAR") return "ROY";
  if (a == "CY YOUNG AWARD") return "CYA";
  return "";
}

struct Person {
  std::string first, last;
};

}  // namespace

bool AwardNoteLines(std::string* text, std::string* error) {
  // Every file is read before the note file is touched; no row limit.
  const auto people = ReadPublicDatabaseTable(kPeopleFile, AllRows(kPeopleFields), error);
  if (!people) return false;
  const auto fame = ReadPublicDatabaseTable(kHallOfFameFile, AllRows(kHallOfFameFields, true), error);
  if (!fame) return false;
  const auto awards = ReadPublicDatabaseTable(kAwardsFile, AllRows(kAwardsFields, true), error);
  if (!awards) return false;

  // The first row of a key is the one found, as a search in row order finds it.
  std::unordered_map<std::string, Person> byKey;
  for (std::int64_t r = 1; r <= people->RowCount(); ++r) {
    byKey.try_emplace(platform::UCase(people->Field(r, people::kKey)),
                      Person{platform::Trim(people->Field(r, people::kFirstName)),
                             platform::Trim(people->Field(r, people::kLastName))});
  }
  int n = 0;
  text->clear();
  auto note = [&](const Person& p, const std::string& code, std::string_view year) {
    *text += "noteTX$( " + std::to_string(n) + ")=" + p.first + "-" + p.last + "-" + code + "-" +
             platform::Trim(year) + "\r\n";
  };
  for (std::int64_t r = 1; r <= fame->RowCount(); ++r) {
    if (platform::UCase(platform::Trim(fame->Field(r, hall_of_fame::kInducted))) != "Y") continue;
    ++n;  // an inducted person missing from the people file still takes a number
    const auto it = byKey.find(platform::UCase(fame->Field(r, hall_of_fame::kKey)));
    if (it != byKey.end()) note(it->second, "HOF", fame->Field(r, hall_of_fame::kYear));
  }
  for (std::int64_t r = 1; r <= awards->RowCount(); ++r) {
    const std::string code = AwardCode(awards->Field(r, awards::kAward));
    if (code.empty()) continue;
    const auto it = byKey.find(platform::UCase(awards->Field(r, awards::kKey)));
    if (it == byKey.end()) continue;
    ++n;
    note(it->second, code, awards->Field(r, awards::kYear));
  }
  return true;
}

int BuildAwardNotes(const DevtoolSettings&, DevtoolOutput& out) {
  std::string text, error;
  out.SetBusy(true);
  const bool read = AwardNoteLines(&text, &error);
  const auto file = platform::HostPath(platform::JoinWindows(PublicDatabaseFolder, kAwardNotesFile));
  const bool written = read && platform::WriteFileAtomically(file, text);
  out.SetBusy(false);
  if (!read) {
    out.Message(error + " The award notes were not written.");
    return 1;
  }
  if (!written) {
    out.Message("The award notes could not be written to " + file.string() + ".");
    return 1;
  }
  out.Message("Created ZRQ Awards in Dorvane!");
  return 0;
}

// --- the current league's player file ------------------------------------------

bool InLeagueCommit(const std::string& what, DevtoolOutput& out, const std::function<bool(std::string* problem)>& body,
                    const bool* problemAlone) {
  const bool joined = platform::FileTransactionOpen();
  // A tool that asks nothing writes as it runs, not after the start-up's hold.
  if (!joined && !league::StartWriting()) {
    out.Message("Nothing of the " + what + " was written.");
    return false;
  }
  if (!joined) platform::BeginFileTransaction();
  // The tables the loaders fill go back with the files, so memory and disk agree after a stop.
  const auto teams = league::League().teams;
  const auto rules = league::League().rules;
  const auto putBack = [&] {
    league::League().teams = teams;
    league::League().rules = rules;
  };
  std::string problem;
  if (!body(&problem)) {
    if (!joined) platform::AbortFileTransaction();
    putBack();
    out.Message(problemAlone && *problemAlone ? problem : problem + " Nothing of the " + what + " was written.");
    return false;
  }
  if (joined) return true;
  const platform::CommitResult r = platform::CommitFileTransaction(league::PostingJournalPath());
  if (r.outcome == platform::CommitOutcome::NotWritten) {
    putBack();
    out.Message("The " + what + " was not written: " + r.failedPath + " could not be written." +
                (r.reason.empty() ? "" : " " + r.reason));
    return false;
  }
  if (r.outcome == platform::CommitOutcome::Pending)
    out.Message("The " + what + " is in the league's journal and is finished when " + r.failedPath +
                " can be written.");
  return true;
}

namespace {

constexpr int kLeagueOfHofPlayers = 5;

bool ProjectHofRecords(std::string* problem) {
  const auto file = league::leaguefile::InLeagueFolder(pr::kFileName);
  if (!platform::FileExists(file.host)) {
    *problem = "The league has no player file " + file.windowsPath + ".";
    return false;
  }
  platform::RecordFile players(file.host, pr::kRecordLength);
  // Int(length / 1200 + 0.5): a last record cut short past its half counts.
  const auto count = static_cast<std::int64_t>(pr::RecordCount(players.Length()));
  // Each record is projected in a copy of its own: a club loaded in a team
  // slot stays as it was.
  records::PlayerRecord record;
  for (std::int64_t r = 1; r <= count; ++r) {
    if (!players.Read(r, record.span())) {
      *problem = "Record " + std::to_string(r) + " of " + file.windowsPath + " could not be read.";
      return false;
    }
    if (record.Get(pr::League) != kLeagueOfHofPlayers) continue;
    league::corrections::Shared().EditStatSet = 1;
    splits::ProjectPlayerRates(record, league::League().era);
    if (!players.Write(r, record.span())) {
      *problem = "Record " + std::to_string(r) + " of " + file.windowsPath + " could not be written.";
      return false;
    }
  }
  return true;
}

bool ResplitLeague(std::string* problem) { return splits::ProjectAllPlayerRates(problem); }

}  // namespace

int BuildHof(const DevtoolSettings&, DevtoolOutput& out) {
  return InLeagueCommit("rate projection", out, ProjectHofRecords) ? 0 : 1;
}

int LeftRightBreakdown(const DevtoolSettings&, DevtoolOutput& out) {
  return InLeagueCommit("left/right breakdown", out, ResplitLeague) ? 0 : 1;
}

}  // namespace halvar::devtools::tools
