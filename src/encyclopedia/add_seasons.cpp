/*
 * Adds the seasons in league folders to the encyclopedia's player and team files. Both files are
 * read into memory, each folder's records are stamped with club, year or division place and
 * appended to those bytes, and the changed files are written together at the end. Until then a
 * stop or refusal leaves the files on disk as they were. The folder-based append functions only
 * read the records and pass them to the record-based ones, which do the stamping.
 */
#include "encyclopedia/add_seasons.h"

#include "league/files/league_state.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/paths.h"

namespace halvar::encyclopedia {

namespace pl = records::player;
namespace tm = records::team;

namespace {

constexpr int kTeamsRead = tm::kLeagueTeams;  // records 1 to 80 of the folder's team file
constexpr int kFirstCountedYear = kFirstYear;

std::filesystem::path FileIn(const std::filesystem::path& folder, std::string_view name) {
  return platform::ResolveCase(folder / std::string(name));
}

// Cuts or pads a file's bytes to its counted records, so the next one goes
// where the record count says.
void SquareUp(std::string& bytes, std::size_t recordLength) {
  bytes.resize(static_cast<std::size_t>(RecordCount(bytes.size(), recordLength)) * recordLength, '\0');
}

}  // namespace

// Element 0 is a filler, so a club number is its own index. An unreadable file gives a table of
// the same size holding default records, and callers can index it without a check.
std::vector<records::TeamRecord> FolderTeams(const std::filesystem::path& folder) {
  std::vector<records::TeamRecord> teams(kTeamsRead + 1);
  const auto bytes = ReadFileBytes(FileIn(folder, tm::kFileName));
  if (!bytes) return teams;
  for (int t = 1; t <= kTeamsRead; ++t) teams[static_cast<std::size_t>(t)] = RecordAt<records::TeamRecord>(*bytes, t);
  return teams;
}

// Unlike the team table this has no filler: record 1 is element 0. An unreadable file gives an
// empty list, so that folder simply adds no players.
std::vector<records::PlayerRecord> FolderPlayers(const std::filesystem::path& folder) {
  std::vector<records::PlayerRecord> players;
  const auto bytes = ReadFileBytes(FileIn(folder, pl::kFileName));
  if (!bytes) return players;
  const std::int64_t count = RecordCount(bytes->size(), kPlayerRecordLength);
  players.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 1; i <= count; ++i) players.push_back(RecordAt<records::PlayerRecord>(*bytes, i));
  return players;
}

namespace {

double WinningPercentage(const records::TeamRecord& t) {
  const int w = t.Get(tm::Wins), l = t.Get(tm::Losses);
  // A club without a decision gets 0.0, level with a winless one, and the division by zero is
  // avoided.
  return w + l < 1 ? 0.0 : static_cast<double>(w) / (w + l);
}

// The last year of `kind` the encyclopedia holds already among the folder's
// seasons; 0 when none.
int DuplicateYear(const std::vector<int>& years, const std::array<int, kYears>& counts) {
  // The range test must come before the lookup, as the year becomes an array index. Years outside
  // the range are never duplicates, and a later match replaces an earlier one.
  int found = 0;
  for (int y : years)
    if (y >= kFirstCountedYear && y <= kLastYear && counts[static_cast<std::size_t>(y - kFirstYear)] >= 1) found = y;
  return found;
}

}  // namespace

// A place is one more than the number of active clubs in the same division with a strictly better
// percentage. Equal clubs share a place and the next is skipped: 90-72, 90-72 and 80-82 give 1, 1
// and 3. Inactive clubs and element 0 stay 0.
std::vector<int> DivisionPlaces(const std::vector<records::TeamRecord>& teams) {
  std::vector<int> places(teams.size(), 0);
  for (std::size_t t = 1; t < teams.size(); ++t) {
    if (teams[t].Get(tm::Active) != 1) continue;
    int place = 1;
    for (std::size_t u = 1; u < teams.size(); ++u) {
      if (u == t || teams[u].Get(tm::Active) != 1) continue;
      if (league::DivisionOf(static_cast<int>(u)) != league::DivisionOf(static_cast<int>(t))) continue;
      if (WinningPercentage(teams[u]) > WinningPercentage(teams[t])) ++place;
    }
    places[t] = place;
  }
  return places;
}

int AppendPlayerSeasons(const std::filesystem::path& folder, std::string& players) {
  return AppendPlayerRecords(FolderPlayers(folder), FolderTeams(folder), players);
}

// Works on its own copy of the roster, so the stamps don't reach the caller's records. Returns the
// number appended; `players` grows in memory only.
int AppendPlayerRecords(std::vector<records::PlayerRecord> roster, const std::vector<records::TeamRecord>& teams,
                        std::string& players) {
  SquareUp(players, kPlayerRecordLength);
  for (auto& r : roster) {
    const int t = r.Get(pl::TeamNumber);
    // Numbers from 100 up refer to the club 100 lower, so 107 is stamped as club 7 and 199 as 99.
    const int k = t < 100 ? t : t - 100;
    if (k >= 1 && k <= kTeamsRead && static_cast<std::size_t>(k) < teams.size()) {
      r.Set(kSeasonTeam, teams[static_cast<std::size_t>(k)].Get(tm::Abbreviation));
      r.Set(pl::Year, teams[static_cast<std::size_t>(k)].Get(tm::Year));
    } else {
      // No club of the folder: the team table's own entry (99 the free agents,
      // 0 none) and the year as it stands.
      const auto& table = league::League().teams.TeamTable;
      // A negative number turns into a huge index here, fails the size test and gets a blank club.
      const auto slot = static_cast<std::size_t>(k);
      r.Set(kSeasonTeam, slot < table.size() ? table[slot].Get(tm::Abbreviation) : std::string());
    }
    players.append(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
  }
  return static_cast<int>(roster.size());
}

int AppendTeamSeasons(const std::filesystem::path& folder, std::string& teamsFile) {
  return AppendTeamRecords(FolderTeams(folder), teamsFile);
}

int AppendTeamRecords(std::vector<records::TeamRecord> teams, std::string& teamsFile) {
  // Places are worked out from the whole table before any record is changed or skipped.
  const auto places = DivisionPlaces(teams);
  SquareUp(teamsFile, kTeamRecordLength);
  int added = 0;
  for (std::size_t t = 1; t < teams.size(); ++t) {
    if (teams[t].Get(tm::Active) != 1) continue;
    // In the appended record this field carries the division place, replacing the value the
    // folder's file had there.
    teams[t].Set(tm::RealWins, places[t]);
    teamsFile.append(reinterpret_cast<const char*>(teams[t].bytes.data()), teams[t].bytes.size());
    ++added;
  }
  return added;
}

// Both encyclopedia files must be readable even if only one kind is asked for. Success means that
// the command ran through, not that anything was added: refused folders are reported in `notes`.
AddResult AddSeasons(int slot, const Paths& paths, const AddOptions& options) {
  AddResult result;
  auto players = ReadFileBytes(paths.players);
  auto teams = ReadFileBytes(paths.teams);
  if (!players || !teams) {
    result.message = "The encyclopedia's files could not be read; nothing was added.";
    return result;
  }
  // The duplicate questions weigh the years held before this command.
  const SeasonCounts before = options.emptyFirst ? SeasonCounts{} : CountSeasons(*players, *teams);
  if (options.emptyFirst) {
    players->clear();
    teams->clear();
  }
  // Without a callback the answer is no, and a duplicate year stops the adding.
  auto ask = [&](SeasonKind kind, int year) { return options.confirmDuplicate && options.confirmDuplicate(kind, year); };

  if (options.players) {
    for (const auto& folder : options.folders) {
      std::vector<int> years;
      for (const auto& r : FolderPlayers(folder)) years.push_back(r.Get(pl::Year));
      if (const int dup = DuplicateYear(years, before.players); dup != 0 && !ask(SeasonKind::Players, dup)) {
        result.notes.push_back("Player data already there for " + std::to_string(dup) + ": not added from " +
                               folder.filename().string() + " on.");
        // Stops this folder and all after it, while the folders already appended stay. Teams have
        // their own loop and are still tried.
        break;
      }
      result.players += AppendPlayerSeasons(folder, *players);
    }
  }
  if (options.teams) {
    for (const auto& folder : options.folders) {
      std::vector<int> years;
      // Only active clubs are appended, so only their years can raise the question.
      for (const auto& t : FolderTeams(folder))
        if (t.Get(tm::Active) == 1) years.push_back(t.Get(tm::Year));
      if (const int dup = DuplicateYear(years, before.teams); dup != 0 && !ask(SeasonKind::Teams, dup)) {
        result.notes.push_back("Team data already there for " + std::to_string(dup) + ": not added from " +
                               folder.filename().string() + " on.");
        break;
      }
      result.teams += AppendTeamSeasons(folder, *teams);
    }
  }

  // Asking for player data marks the careers, even when no folder added any.
  const bool careersStale = options.players || options.emptyFirst;
  // The mark goes first: a write cut off later leaves the careers to be built again, never trusted.
  if (careersStale) {
    MarkCareers(slot, false);
    SaveSetup();
  }
  std::vector<WholeFile> files;
  // The bytes are moved out, so `players` and `teams` must not be used after this. Emptying lists
  // a file even with no new records, because the cleared contents have to reach the disk.
  if (result.players > 0 || options.emptyFirst) files.push_back({paths.players, std::move(*players)});
  if (result.teams > 0 || options.emptyFirst) files.push_back({paths.teams, std::move(*teams)});
  if (options.emptyFirst) files.push_back({paths.careers, std::string()});
  std::string problem;
  if (!files.empty() && !WriteTogether(files, &problem)) {
    // Nothing counts as added if the write fails, so the totals return to zero. The careers stay
    // marked as not current.
    result.players = result.teams = 0;
    result.message = problem;
    return result;
  }
  result.ok = true;
  result.message = "Encyclopedia Update Complete!";
  return result;
}

}  // namespace halvar::encyclopedia
