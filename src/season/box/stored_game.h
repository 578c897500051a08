// A stored game's reports: its box file read back and its box score,
// scorecard or play-by-play written to the report file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/schedule_game_record.h"
#include "season/box/box_file.h"

namespace halvar::season {

enum class StoredReport { BoxScore, PlayByPlay, Scorecard, Recap };

struct StoredGameReport {
  bool ok = false;
  std::string message;
  std::vector<std::string> lines;  // as written to the report file
};

// The report of the game stored as `name`. The game in memory, the team
// slots 1 and 2 and the league date are as they were afterwards, so a box
// viewed during a held game leaves that game alone. The box score is the
// stored text (the summary's 80 lines when the box is not complete),
// followed by the scorecard and the play-by-play as the preferences ask.
StoredGameReport ShowStoredGame(const BoxFileName& name, StoredReport kind);

// The same without the report file: `use` runs while the stored game is
// loaded (its box, its clubs in team slots 1 and 2, its date) and gets its
// report, before all is put back.
// `resultMark` is the game's score entry's: a box of an older format gives
// an empty report.
StoredGameReport UseStoredGame(const BoxFileName& name, StoredReport kind,
                               const std::function<void(StoredGameReport&)>& use,
                               int resultMark = records::schedule_game::kResultStored);

// The box score text the box in the buffers keeps (the summary's 80 lines
// when it is not complete); the second form reads another box's.
std::vector<std::string> StoredBoxScoreLines(bool complete = true);
std::vector<std::string> StoredBoxScoreLines(const BoxState& box, bool complete);

// Game `gameNumber` of the scores file, "BOX<n>".
StoredGameReport ShowStoredGame(int gameNumber, StoredReport kind);
// Game `gameNumber` of the scores file from the box `name` in layout
// `resultMark`, captioned by the game's headline.
StoredGameReport ShowStoredGame(int gameNumber, const BoxFileName& name, int resultMark, StoredReport kind);

}  // namespace halvar::season
