// The box score store's buffers: the six records of the box last written or
// read, which every viewer of a stored game reads, and the values of the box
// last read. One instance for the run, reached through `Box()`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/box_header_record.h"
#include "records/box_play_log_record.h"
#include "records/box_summary_record.h"
#include "records/box_team_record.h"
#include "records/game_setup_record.h"

namespace halvar::season {

inline constexpr int kReportLineStore = 500;
// The box of the game just finished (on the game screen, an exhibition, a
// head-to-head game), which `halvar-sim box last` reads too.
inline constexpr const char* kFinishedGameBoxName = "Box-Game-Done";

// The box score's optional columns and notes, as the game set-up chooses them.
struct BoxPreferences {
  bool WalksStrikeouts = true;  // W K
  bool ExtraBaseHits = true;    // 2B 3B HR
  bool BatterLob = false;
  bool Average = true;
  bool Ops = false;
  bool Fielding = false;        // PO A E
  bool HomeRunsAllowed = false;
  bool BallsStrikes = false;
  bool Era = false;
  bool EpcStuff = false;
  bool GameScore = false;
  bool SubDescriptions = false;
  bool HomeRunPitcher = false;       // notes: each home run's stored text on a line of its own
  bool StealsOff = false;            // each steal's stored text on a line of its own
  bool Pickoffs = false;
  bool RbiTotals = false;
  bool IntentionalWalksOff = false;
  bool GreatPlays = true;        // the great and poor plays notes
  bool OutfieldAssists = false;  // the outfield assists note
  bool LobSummary = false;       // runners left on base by batter instead of by side
  bool Scoresheet = false;  // a stored game's box is followed by its scorecard
  bool PlayByPlay = false;  // and by its play-by-play
};  // lines kept of a stored game's scorecard and play-by-play

// The box score's choices as the game preferences `setup` holds them; a setup
// without its first-start defaults (none was loaded) gives the choices above.
BoxPreferences BoxPreferencesOf(const records::GameSetupRecord& setup);
// Those of the program setup.
BoxPreferences CurrentBoxPreferences();

struct BoxState {
  records::BoxSummaryRecord BoxSummary;                 // record 1
  records::BoxHeaderRecord BoxHeader;                   // record 2
  std::array<records::BoxTeamRecord, 3> BoxTeams{};     // records 3 and 4 as sides 1 and 2
  std::array<records::BoxPlayLogRecord, 3> BoxPlayLog{};  // records 5 and 6 as elements 1 and 2
  // The box lines past 25 a side as lines 1 on, spread from record 1's spare
  // block when a box is read or taken (season/box/box_lines.h).
  records::BoxSummaryRecord SpareSummary;
  records::BoxHeaderRecord SpareHeader;

  std::int32_t CompactBoxScore = 0;    // 1: the batting columns stop after W K
  std::int32_t BoxWriterActive = 0;    // 1 while the box score is written
  std::int32_t BoxSaveInProgress = 0;  // 1 while SaveBoxScore runs
  std::array<std::int32_t, 3> BoxTeamNumbers{};  // of the box last read, by side
  std::array<std::int32_t, 3> BoxRuns{};
  // The season year the box score's date line shows: the league's year when
  // the writer runs, the stored game's once its box is read.
  std::int32_t GameYear = 0;
  // The caption of a box-score report: the game's result headline.
  std::string BoxReportCaption;
  // The posted game's star scores as its score record holds them (side
  // fastest), kept with its box; all 0 for a box of a game not posted.
  std::array<std::uint8_t, 6> StarScores{};
  // The stored box whose box score was last written to the report file, so
  // the report window can open it in pages; empty for none.
  std::string ShownBoxName;
  // The base name of the box last read or written into these buffers
  // ("Box-Game-Done" for the game just ended, "BoxTemp.Box" for one going on).
  std::string BoxFileName;

  // The scorecard and play-by-play of the stored game shown last.
  std::vector<std::string> ScorecardLines;
  std::vector<std::string> PlayByPlayLines;
};

BoxState& Box();
void ResetBoxState();

// Empties the six records, so that nothing of an earlier game is in them.
void ClearBoxBuffers(BoxState& box);

}  // namespace halvar::season
