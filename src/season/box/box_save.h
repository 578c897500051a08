// Storing a game as its box file and reading one back: the six records of
// the game in memory, and the game restored from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "records/schedule_game_record.h"
#include "season/box/box_file.h"

namespace halvar::season {

// The sides that won and lost, as posting decides them (a tie counts for the
// home side); 0 lets the writer take them from the runs.
struct BoxDecisionSides {
  int winning = 0;
  int losing = 0;
};

struct BoxSaveResult {
  bool ok = false;
  std::string message;  // why nothing was written
};

// Writes the box score to the report file, gathers the game in memory into
// the six records (emptied first, so nothing of an earlier box stays) and
// replaces the box file `name` whole. Nothing on disk changes on a failure.
BoxSaveResult SaveBoxScore(const BoxFileName& name, BoxDecisionSides sides = {});

// The six records of the game in memory as a box file lays them (180000
// bytes), built apart from the buffers and writing no report file: a saved
// game in progress is stored without a box score shown.
std::string GameBoxImage();
// The buffers take the records of an image laid out as a box file.
void TakeBoxImage(std::string_view image);

// The box score's lines into records 1 and 2: 150 kept in record 2, the
// first 80 in record 1; a longer report keeps its first 149 and its last line.
void StoreBoxScoreLines(records::BoxSummaryRecord& summary, records::BoxHeaderRecord& header,
                        const std::vector<std::string>& lines);

// The seam posting calls once a league game is posted as game `gameNumber`:
// its box "BOX<n>.BOX". Writing it again writes the same box and credits nothing.
BoxSaveResult WriteBoxFileOfGame(int gameNumber, BoxDecisionSides sides = {});

struct BoxLoadResult {
  BoxFileFault fault = BoxFileFault::None;
  bool complete = false;
  std::string message;
  // False when the box is of an older format: nothing was read or restored.
  bool read = true;
  bool Ok() const { return fault == BoxFileFault::None; }
};

// Whether a box whose game carries result mark `resultMark` is in the
// current format: the mark 2004, or a league whose clubs 1, 11, 41 or 51
// play a season of 2003 or later (every box of theirs is).
bool BoxInCurrentLayout(int resultMark);
// The result mark of game `gameNumber` of the scores; 0 outside them.
int ScoreResultMark(int gameNumber);

// Where a read puts the finder's weather and the play values' notes the box
// keeps beside the game state; null: the game's own.
struct BoxSideTargets {
  engine::FinderState* finder = nullptr;
  engine::SharedGameValues* shared = nullptr;
};

// Reads box file `name` into the buffers and restores the stored game into
// `into`: its team numbers, line score, lineups, notes, scorecard and play
// log, and the day's schedule index (and the report caption of its entry).
// `fast` restores only the team numbers, runs and game-winning RBI. A
// missing or damaged file is reported and changes nothing: no file is made,
// the buffers and `into` stay as they were. The league date is never moved:
// the game's date goes into `into`. A box whose game's `resultMark` is of
// an older format (BoxInCurrentLayout) is not read: nothing changes.
BoxLoadResult LoadBoxScore(const BoxFileName& name, engine::GameState& into, bool fast = false,
                           const BoxSideTargets& to = {}, int resultMark = records::schedule_game::kResultStored);
// The same from a box file's bytes held in memory.
BoxLoadResult LoadBoxImage(std::string_view image, engine::GameState& into);

// A resumed playoff game: the snapshot is taken again and the part already
// played is put back into the playoff lines, once per resume.
void SnapshotPlayoffStatLines();

}  // namespace halvar::season
