// The schedule and scores loaders' view of the team table, the league rules, the
// playoff file and the manager records.
#include <algorithm>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/schedule_internal.h"
#include "league/files/teams.h"
#include "league/files/team_tables.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"

namespace halvar::league::schedule_detail {
namespace team = records::team;
namespace manager = records::manager;

namespace {
// Null for a number outside the table. The readers below turn that into 0, false or empty text, so
// callers may pass a team number straight from a file.
const records::TeamRecord* Team(int n) {
  auto& table = League().teams.TeamTable;
  if (n < 0 || static_cast<std::size_t>(n) >= table.size()) return nullptr;
  return &table[static_cast<std::size_t>(n)];
}
}  // namespace

int TeamYear(int n) {
  const auto* t = Team(n);
  return t ? t->Get(team::Year) : 0;
}

// Only the value 1 means active; any other value counts as inactive, as does a team outside the
// table.
bool TeamActive(int n) {
  const auto* t = Team(n);
  return t && t->Get(team::Active) == 1;
}

std::string TeamAbbreviation(int n) {
  const auto* t = Team(n);
  return t ? t->Get(team::Abbreviation) : std::string();
}

// Changes the table in memory only, and does nothing for a number outside it.
void SetTeamAbbreviation(int n, std::string_view abbreviation) {
  if (Team(n)) League().teams.TeamTable[static_cast<std::size_t>(n)].Set(team::Abbreviation, abbreviation);
}

std::string TeamCity(int n) {
  const auto* t = Team(n);
  return t ? t->Get(team::City) : std::string();
}

int LeagueYearFromTeams() {
  int year = 0;
  // Counts down so that the lowest-numbered active team is the last to set `year`: with teams 7
  // and 3 active, 7's year is replaced by 3's.
  for (int t = 80; t >= 1; --t) {
    if (TeamActive(t)) year = TeamYear(t);
  }
  return year;
}

// This and the mark setters below touch only the rules in memory; the change reaches the disk
// through `SaveRules`.
void SetSeasonYear(int year) { League().rules.LeagueRules.Set(records::league_rules::SeasonYear, year); }

std::uint8_t DoubleheaderRepairMark() {
  return League().rules.LeagueRules.Get(records::league_rules::DoubleheaderRepairMark);
}
void SetDoubleheaderRepairMark(std::uint8_t mark) {
  League().rules.LeagueRules.Set(records::league_rules::DoubleheaderRepairMark, mark);
}
std::uint8_t ChicagoDayGameMark() { return League().rules.LeagueRules.Get(records::league_rules::ChicagoDayGameMark); }
void SetChicagoDayGameMark(std::uint8_t mark) {
  League().rules.LeagueRules.Set(records::league_rules::ChicagoDayGameMark, mark);
}
void SaveRules() {
  // While the load's writes are held back, the rules changed in memory are kept but not written.
  if (!LeagueLoadWritesHeld()) SaveLeagueRulesAtLoad();
}

void LoadPlayoffFile() { LoadPlayoffs(); }

// Looks at the table in memory, so `LoadPlayoffFile` has to run first. Entrants 5 and 0 without a
// win do not count as a series under way; entrants 5 and 12 do.
bool PlayoffsSetUp() {
  namespace po = records::playoff;
  const auto& table = League().playoffs.PlayoffTable;
  for (int b = 1; b <= po::kBrackets; ++b) {
    const records::PlayoffRecord& bracket = table[static_cast<std::size_t>(b)];
    for (std::size_t s = 1; s <= po::kSeries; ++s) {
      if (bracket.Get(po::FirstEntrantWins, s) != 0 || bracket.Get(po::SecondEntrantWins, s) != 0) return true;
      if (bracket.Get(po::FirstEntrants, s) != 0 && bracket.Get(po::SecondEntrants, s) != 0) return true;
    }
  }
  return false;
}

std::uint8_t HomeTimeZone(int n, std::vector<int>& toWrite) {
  if (!manager::IsManagerTeam(n)) return 0;
  records::ManagerRecord& m = League().teams.ManagerTable[static_cast<std::size_t>(n)];
  std::uint8_t zone = m.Get(manager::TimeZone);
  // The marker tells a zone that was set from one that was not, since 0 is itself an accepted
  // zone. Marker 55 with zone 3 returns 3 at once; marker 55 with zone 11 is worked out again.
  if (m.Get(manager::TimeZoneMarker) == 55 && zone <= 10) return zone;
  m.Set(manager::TimeZoneMarker, 55);
  GetTimeZone(n);
  toWrite.push_back(n);
  // Read again from the record, because `zone` still holds the value from before `GetTimeZone`.
  return m.Get(manager::TimeZone);
}

void WriteManagerRecords(const std::vector<int>& teams) {
  if (teams.empty()) return;
  auto& t = League().teams;
  // A table the team load could not fill is not this league's to write.
  if (!t.UnreadTeamFile.empty() || LeagueLoadWritesHeld()) return;
  auto file = leaguefile::InFolder(League().folders.LeagueFolder, manager::kFileName);
  // Has to be asked before `ReadOrCreate`, which may create the file and so hide that it was
  // absent.
  const bool existed = platform::FileExists(file.host);
  auto contents = leaguefile::ReadOrCreate(file.host);
  if (!contents) {
    leaguefile::ReportDamaged(file.windowsPath, "The manager file " + file.windowsPath +
                                                    " could not be read. It has been left as it is.");
    return;
  }
  // The smaller of the manager and lineup record sizes is the measure, so a last record is not
  // called cut merely for being shorter than the larger kind.
  if (leaguefile::RecordLengthDamage(contents->size(), manager::kRecordLength,
                                     std::min(records::ManagerRecord::kSize, records::LineupRecord::kSize), 0)) {
    return;  // reported by the team table load; a cut record is not written over
  }
  // The patches go into a copy; the bytes as read are still needed below to tell which records
  // changed.
  std::string updated = *contents;
  for (int n : teams) {
    if (!manager::IsManagerTeam(n)) continue;
    // A record's place in the file comes from `ManagerRecordNumber`, not from the team number
    // itself.
    leaguefile::PutRecord(updated, manager::kRecordLength, manager::ManagerRecordNumber(n),
                          t.ManagerTable[static_cast<std::size_t>(n)].span());
  }
  // A file that was there before counts as repaired, one just created as a routine write with no
  // earlier contents to keep.
  leaguefile::WriteLoadedFile(file, "manager file", *contents, updated,
                              existed ? leaguefile::LoadChange::Repair : leaguefile::LoadChange::Routine,
                              leaguefile::ChangedRecords(*contents, updated, manager::kRecordLength) +
                                  " given the home team's time zone");
}

}  // namespace halvar::league::schedule_detail
