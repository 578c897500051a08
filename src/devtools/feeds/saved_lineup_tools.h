// Four small tools: the computer's saved lineups for every active club, the
// home park of free agents from their namesakes on league clubs, the rewrite
// of the player and team records as they stand, and the older scheduler.
#pragma once

#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools::feeds {

inline constexpr int kMostPlayers = 35000;

// Every record of the league's player file into the league-wide table.
// False, with `problem` naming the file, when it cannot be read or holds
// more than 35000 records (refused, never cut).
bool LoadWholePlayerFile(std::string* problem);
// Writes entry `number` of the table back to its record.
bool WritePlayerRecord(int number, std::string* problem);

// The park each free agent (club 99) of the table gets: that of the club of
// the namesake (same names, hands and age) with most real games on a league
// club, the earlier record on a tie; 0 when none.
int FreeAgentHomePark(const std::vector<records::PlayerRecord>& players, int count, int agent);

int CreateSavedLineupsTool(const DevtoolSettings&, DevtoolOutput& out);
int CorrectFreeAgentBaseTeamTool(const DevtoolSettings&, DevtoolOutput& out);
int CorrectNewlyCreatedParksTool(const DevtoolSettings&, DevtoolOutput& out);

int AltZMiscCheckTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds

namespace halvar::devtools::feeds {

// "Re-Register Player Id To Match The Team": each active club's players get
// the ids of the roster entries that hold them; asks first, one commit.
int ReRegisterPlayerIdsTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds
