// The stat-line formulas for the current selection: team slot `TeamSlot`,
// place `PlayerIndex`, statistic set `ItemIndex` of the team loader, as most
// callers use them, with no arguments.
#pragma once

namespace halvar::league {

// Flags of the callers' own subsystems that switch the lines to the playoff
// statistics; a caller sets its flag around its calls.
struct StatLineCallerFlags {
  bool WritingBoxScore = false;
  bool RosterGridActive = false;
  bool PlayerCardActive = false;
  bool ShowPlayoffLines = false;
};
StatLineCallerFlags& CallerFlags();

// `playoffGame`: the game in progress is a playoff game.
void FormatBattingLine(bool playoffGame);
void FormatPitchingLine(bool playoffGame);
// For `DatabasePlayers`(`PlayerIndex`) in set 1 or 2, or the loaded player's
// playoff record in set 3.
void ComputeRunsCreatedPer27Outs(bool playoffGame);

}  // namespace halvar::league
