// Five developer procedures on the current league: the franchise all-star
// export, the free-agent park cases, the pitcher split repair, the roster
// depth report and the player years from their clubs.
#pragma once

#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools {

// The export's folder under the program folder (Windows form, final backslash).
std::string FranchiseExportFolder();
// Every active club with the players its roster holds, renumbered from the
// end of the export folder's player file, saved into the export folder; the
// league's own files and tables are left as they were.
int ExportFranchiseAllStarsTool(const DevtoolSettings&, DevtoolOutput& out);

// The case lines of the released players of the player table in memory.
std::vector<std::string> FreeAgentParkCaseLines();
int FreeAgentParkCasesTool(const DevtoolSettings&, DevtoolOutput& out);

// Whether a pitcher's real lines need their left/right split estimated again.
bool PitcherSplitsNeedRepair(const records::PlayerRecord& p);
int RepairPitcherSplitsTool(const DevtoolSettings&, DevtoolOutput& out);

// The depth report of the clubs' loaded rosters, one block per club short of
// pitchers, starts or a position's games.
std::vector<std::string> RosterDepthLines();
int RosterDepthReportTool(const DevtoolSettings&, DevtoolOutput& out);

int PlayerYearsFromTeamsTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools
