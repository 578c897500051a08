// The stat-line formulas for place `place` of team slot `slot` in statistic
// set `set` (1 real, 2 replay, 3 third set), read from the team loader's slot
// tables.
#pragma once

namespace halvar::records {
struct PlayoffStatsRecord;
}  // namespace halvar::records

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

// `playoffGame`: the game in progress is a playoff game. The batter line is
// written for the real set where `set` is outside 1 to 3. A place outside the
// tables leaves the texts alone.
void FormatBattingLine(int slot, int place, int set, bool playoffGame);
// The same with the player's playoff lines as they stood at the game's start,
// which a playoff game's own line takes its part from.
void FormatBattingLine(int slot, int place, int set, bool playoffGame, const records::PlayoffStatsRecord* gameStart);
void FormatPitchingLine(int slot, int place, int set, bool playoffGame);
// For `DatabasePlayers`(`place`) in set 1 or 2, or the loaded player's
// playoff record in set 3.
void ComputeRunsCreatedPer27Outs(int slot, int place, int set, bool playoffGame);

}  // namespace halvar::league
