// A club as the windows show it (names, season, colours, whether it plays),
// read from the league's team table so a window keeps no table of its own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::league {

struct ClubFace {
  int team = 0;
  std::string city, nickname;  // as shown: up to a NUL, trimmed
  int year = 0;
  std::string logo;            // the logo file's name, blanks after it cut
  int park = 0;
  bool active = false;
  std::uint32_t foreground = 0, background = 0;  // Windows colour values: red in the lowest byte
  std::uint32_t roadForeground = 0, roadBackground = 0;
  std::uint32_t thirdColor = 0;  // `ManagerRecord.ThirdColor` (0 for clubs past 80)
};

// Club 0 to 99 of the table; an empty face (team 0) outside it.
ClubFace ClubFaceOf(int team);
// The club's city as shown ("" outside the table).
std::string ClubCity(int team);
// The league's clubs 1 to 80 that have a city, by number.
std::vector<ClubFace> NamedClubs();
// The active clubs 1 to 80, by number.
std::vector<int> ActiveClubs();
// The season of the league: the first club's year.
int LeagueSeasonYear();
// The team table as a whole (clubs 0 to 99), for the page builders that take it.
std::span<const records::TeamRecord> ClubTable();
// The manager table (clubs 0 to 80), for the builders that take it.
std::span<const records::ManagerRecord> ClubManagers();
// The club's whole record, for the windows that show or print many of its fields.
const records::TeamRecord& ClubRecord(int team);

}  // namespace halvar::league
