// The posting of one imported game into the league: both clubs loaded, every
// box line matched to its roster player and added into his replay (or
// playoff) statistics, a line whose player has since changed clubs posted to
// his record on his new club, then the club totals, the pitchers of record,
// the standings, the record book, the leaders, the injury history and the
// won-lost file. It runs inside the import's file transaction and throws
// std::runtime_error when a file step fails, so the whole file is dropped.
#pragma once

#include <string>

#include "season/box/box_state.h"

namespace halvar::exchange {

struct ImportedGame {
  season::BoxState* box = nullptr;  // its six records, repaired and checked
  int gameNumber = 0;               // its scores record and box file number
  int seasonMonthIndex = 1;         // month - 3, held to 1 to 6
};

// Both sides' postings; false (nothing posted) when the box names no club on a side.
bool PostImportedGame(const ImportedGame& game);

}  // namespace halvar::exchange
