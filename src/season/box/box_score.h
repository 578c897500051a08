// The text box score of the game in memory: the date and line score, both
// sides' batting lines side by side, the pitching lines with the decisions,
// the walk-off note and the substitutions.
#pragma once

#include <string>
#include <vector>

#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "season/box/box_state.h"
#include "season/box/game_places.h"

namespace halvar::season {

// The box score's lines. Reads the game state, team slots 1 and 2 and the
// league's club table; in a playoff game the players' game lines are formed
// from their playoff lines first.
// Each run also leaves each side's batting lines in its file beside the
// report ("TEAM 1.TXT", "TEAM 2.TXT"), unless a view redrawn at every pitch
// asks it not to.
enum class SideFiles { Written, Skipped };
std::vector<std::string> BoxScoreLines(const BoxPreferences& preferences, bool compact = false,
                                       SideFiles sideFiles = SideFiles::Written);
// The same, given the places holding a figure of the game as they stand
// before it (its playoff lines and head-to-head credits touch none).
std::vector<std::string> BoxScoreLines(const BoxPreferences& preferences, bool compact, const GamePlaces& places,
                                       SideFiles sideFiles = SideFiles::Written);

// Writes the box score to the report file; false when it could not be written.
bool WriteBoxScore();

// The season of the loaded league: the year of its last active club.
int LeagueYear();

// The column headers of the batting and pitching lines.
std::string BoxBattingHeader(const BoxPreferences& preferences, bool compact);
std::string BoxPitchingHeader(const BoxPreferences& preferences, bool gameOver);

// The pitcher's innings as " 6.1"; " 0.2" below one inning.
std::string InningsText(int outs);

// The starter's game score from his game line.
int GameScore(int outs, int strikeouts, int hits, int walks, int earnedRuns, int runs);

// In a playoff game each player's game line is his playoff line less its
// snapshot of the game's start; a one-byte count that would fall below 0
// keeps its game figure.
void SetGameStatLines();
// The same for one player: `player`'s game line from his playoff line `po`
// and its snapshot `snap` (a playoff fielding count below the snapshot's is raised to it).
void SetGameStatLinesOf(records::PlayerRecord& player, records::PlayoffStatsRecord& po,
                        const records::PlayoffStatsRecord& snap);

}  // namespace halvar::season
