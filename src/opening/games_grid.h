// The opening page's games grid under the standings: the recent games with
// their pitchers or a notable line, the games' headlines, and the upcoming
// games with each side's probable starter. Rows as texts, newest date first
// for played games, with a row of dashes between dates.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "records/game_score_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::opening {

enum class GamesView { Recent = 0, Headlines = 1, Upcoming = 2 };

struct GamesGridRow {
  std::vector<std::string> cells;
  bool separator = false;
  std::string boxName;     // played views: the trimmed box name a click opens
  int scheduleGame = 0;    // the upcoming view: the game's schedule index
};

struct GamesGrid {
  GamesView view = GamesView::Recent;
  int headerColumn = 0;
  std::string header;
  std::vector<double> columnShares;  // of the grid's width
  std::vector<GamesGridRow> rows;    // the content rows, below the header and the hidden row
};

// The grid ends once it holds this many rows with the header and the hidden row.
inline constexpr int kPlayedGridRowLimit = 202;
inline constexpr int kUpcomingGamesLimit = 21;
inline constexpr int kUpcomingGridRowLimit = 41;

// The recent-games or headlines view of the scores `scores` (entries 1..n in
// posting order, entry 0 unused).
GamesGrid PlayedGamesGrid(GamesView view, std::span<const records::GameScoreRecord> scores,
                          std::span<const records::TeamRecord> clubs, std::span<const std::string> monthNames);

// One upcoming game before its starters are known.
struct UpcomingGame {
  int scheduleGame = 0;
  int month = 0, day = 0, gameOfDay = 1;
  int visitor = 0, home = 0;
};
// The earliest unplayed games with both clubs set, first games of a day
// before second games, then schedule order; at most the grid's limits.
std::vector<UpcomingGame> UpcomingCandidates(std::span<const records::ScheduleGameRecord> schedule);

// The upcoming view from the games and each side's starter text ("Name 5-3, 2.75").
struct UpcomingEntry {
  UpcomingGame game;
  std::string visitorStarter, homeStarter;
};
GamesGrid UpcomingGamesGrid(std::span<const UpcomingEntry> games, std::span<const records::TeamRecord> clubs,
                            std::span<const std::string> monthNames);

// A starter's text from his name and replay line.
std::string StarterText(const std::string& shortName, int wins, int losses, int earnedRuns, int outs);

}  // namespace halvar::opening
