// What the schedule and scores loaders need of their neighbours (teams, rules,
// playoffs, manager records) and of each other, in one place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/schedule_game_record.h"

namespace halvar::league::schedule_detail {

// Team table, teams 0 to 99 (others read as empty).
int TeamYear(int team);
bool TeamActive(int team);
std::string TeamAbbreviation(int team);  // as stored, blanks included
void SetTeamAbbreviation(int team, std::string_view abbreviation);
std::string TeamCity(int team);

// The year of the lowest-numbered active team 1 to 80; 0 when none is active.
int LeagueYearFromTeams();

// League rules.
void SetSeasonYear(int year);
std::uint8_t DoubleheaderRepairMark();
void SetDoubleheaderRepairMark(std::uint8_t mark);
std::uint8_t ChicagoDayGameMark();
void SetChicagoDayGameMark(std::uint8_t mark);
void SaveRules();

// Playoff file: loads it, then tells whether any bracket has a series under way
// (a win for either entrant, or both entrants set).
void LoadPlayoffFile();
bool PlayoffsSetUp();

// The home team's time zone. One never set (or out of range) is set from the
// city and the team is added to `toWrite`.
std::uint8_t HomeTimeZone(int team, std::vector<int>& toWrite);
// Writes the manager records of `teams` from `ManagerTable` into "BBManager" in
// one step; the rest of the file is kept.
void WriteManagerRecords(const std::vector<int>& teams);

// Fills in missing day and night flags.
void SetMissingDayNightFlags();

// Packs date and pairing into one key: month, day, visitor, home.
inline std::uint32_t DatePairingKey(const records::ScheduleGameRecord& g) {
  namespace s = records::schedule_game;
  return (std::uint32_t{g.Get(s::Month)} << 24) | (std::uint32_t{g.Get(s::Day)} << 16) |
         (std::uint32_t{g.Get(s::VisitorTeam)} << 8) | std::uint32_t{g.Get(s::HomeTeam)};
}

}  // namespace halvar::league::schedule_detail
