// The combined free-agent records: a player with records at several clubs of
// one season gets one more record, his whole real season, as a free agent.
#pragma once

#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"

namespace halvar::devtools {

// The records to append to `players` (record n is players[n - 1]), in the
// order of their groups' first records; each record added into one has its
// bunt ratings held to 100 to 110 in `players`. False, with `problem` naming
// the player and the field, when a sum would not fit its field.
bool CombinedFreeAgents(std::vector<records::PlayerRecord>& players, std::vector<records::PlayerRecord>* combined,
                        std::string* problem);

// The key two records of one player share: names, age, hands.
std::string CombinedPlayerKey(const records::PlayerRecord& p);

int CombinedFreeAgentsTool(const DevtoolSettings&, DevtoolOutput& out);

}  // namespace halvar::devtools
