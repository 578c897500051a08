// Classic decades: the current league rebuilt as the franchises of one decade,
// each filled with that decade's best player seasons from the career catalog.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools {

inline constexpr int kClassicRosterPlaces = 32;

// A league's team code after the classic fixes ("CHC" to "CHN" and the like).
std::string ClassicTeamCode(const std::string& abbreviation);
// A catalog season's franchise code by its year; empty when the season is dropped.
std::string ClassicFranchiseCode(const std::string& code, int year);
// The same franchise moves in the codes the program's own seasons carry
// ("NY1" of the 1950s is "SFN"); the code itself where the franchise stayed.
std::string ProgramFranchiseCode(const std::string& code, int year);

// Name fixes keyed by "First Last" as the catalog has it; shipped empty.
// One correction of a catalog name: the record whose trimmed first name, one
// blank and trimmed last name are `fullName` (exactly) takes `replacement` as
// its first name, or its last name, in the seasons `fromYear` to `toYear`.
struct ClassicNameFix {
  std::string fullName;
  bool lastName = false;
  std::string replacement;
  int fromYear = 0, toYear = 9999;
};
struct ClassicNameTables {
  std::vector<ClassicNameFix> rows;
};
const ClassicNameTables& ShippedClassicNameTables();

// One club of the rebuilt league as the selection sees it.
struct ClassicTeam {
  int number = 0;
  std::string code;  // upper-cased, trimmed abbreviation
  std::string city;
};
// The club of the league a catalog season of `year` coded `stored` belongs
// to: by its franchise code, in the league's codes or (a catalog built
// before) in the former catalog codes of the league's clubs; nullptr when
// none. `dropped` is set for a season the franchise table takes out.
const ClassicTeam* ClassicTeamOfSeason(const std::vector<ClassicTeam>& teams, const std::string& stored, int year,
                                       bool* dropped);

// The value of a season, as the selection ranks them.
double ClassicSeasonValue(const records::PlayerRecord& p);

// The selection: for each team in order, the seasons (indexes into `seasons`)
// on its 32 roster places, and the short-roster report. The tie-break between
// franchises of equal games draws from the program's random source.
struct ClassicRosters {
  std::vector<std::vector<std::size_t>> places;  // by team, in `teams` order
  std::string report;
};
ClassicRosters SelectClassicRosters(const std::vector<records::PlayerRecord>& seasons,
                                    const std::vector<ClassicTeam>& teams);

// "Create Classic Decade": the decade's last year is the tool's word (the
// window's year box). Checks the year, asks, checks every season's franchise
// and the companion folder before anything changes, then rebuilds the league
// in one commit through its journal.
int ClassicDecadeTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools
