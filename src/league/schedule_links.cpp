// The schedule and scores loaders' view of the team table, the league rules, the
// playoff file and the manager records.
#include "league/league_file_io.h"
#include "league/league_state.h"
#include "league/schedule_internal.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::league::schedule_detail {
namespace team = records::team;
namespace manager = records::manager;

namespace {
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

bool TeamActive(int n) {
  const auto* t = Team(n);
  return t && t->Get(team::Active) == 1;
}

std::string TeamAbbreviation(int n) {
  const auto* t = Team(n);
  return t ? t->Get(team::Abbreviation) : std::string();
}

void SetTeamAbbreviation(int n, std::string_view abbreviation) {
  if (Team(n)) League().teams.TeamTable[static_cast<std::size_t>(n)].Set(team::Abbreviation, abbreviation);
}

std::string TeamCity(int n) {
  const auto* t = Team(n);
  return t ? t->Get(team::City) : std::string();
}

int LeagueYearFromTeams() {
  int year = 0;
  for (int t = 80; t >= 1; --t) {
    if (TeamActive(t)) year = TeamYear(t);
  }
  return year;
}

// wired later: LeagueRules (rules module). Until then the one-time schedule
// upgrades read as done, so none runs without its marker being kept.
void SetSeasonYear(int) {}
std::uint8_t DoubleheaderRepairMark() { return 199; }
void SetDoubleheaderRepairMark(std::uint8_t) {}
std::uint8_t ChicagoDayGameMark() { return 99; }
void SetChicagoDayGameMark(std::uint8_t) {}
void SaveRules() {
  // wired later: SaveLeagueRules
}

void LoadPlayoffFile() {
  // wired later: LoadPlayoffs
}

bool PlayoffsSetUp() {
  // wired later: PlayoffTable
  return false;
}

std::uint8_t HomeTimeZone(int n) {
  if (!manager::IsManagerTeam(n)) return 0;
  auto& teams = League().teams;
  records::ManagerRecord& m = teams.ManagerTable[static_cast<std::size_t>(n)];
  std::uint8_t zone = m.Get(manager::TimeZone);
  if (m.Get(manager::TimeZoneMarker) == 55 && zone <= 10) return zone;
  // wired later: GetTimeZone. Until the zone can be worked out from the city the
  // record is neither marked nor written; an unset zone counts as eastern.
  return zone <= 10 ? zone : 0;
}

}  // namespace halvar::league::schedule_detail
