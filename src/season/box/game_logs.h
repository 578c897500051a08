// A player's season game by game: his batting and pitching lines of every
// posted game of his club in which he stands in the box, with running totals,
// narrowed by game kind, dates and single-game figures, sorted by a column and
// written as a text report.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "records/game_score_record.h"
#include "season/box/versus.h"

namespace halvar::season {

// The window's choices. The sixteen figures are texts as typed: each counts
// when the number it begins with is above 0.
struct GameLogFilter {
  bool regularSeason = true;
  bool playoffs = false;
  int firstMonth = 1, firstDay = 1, lastMonth = 12, lastDay = 31;
  // Batting minimums.
  std::string atBats, hits, runs, rbi, walks, strikeouts, doubles, triples, homeRuns, steals;
  // Pitching: a minimum of innings, walks and strikeouts, a maximum of hits,
  // runs and earned runs.
  std::string innings, hitsAllowed, runsAllowed, earnedRuns, walksAllowed, strikeoutsPitched;
  int sortOrder = 0;  // 0 newest first, 1 oldest first
};

// The sixteen figures in the windows' order: the ten batting minimums (at
// bats, hits, runs, runs batted in, walks, strikeouts, doubles, triples, home
// runs, steals), then innings, hits, runs, earned runs, walks and strikeouts.
inline constexpr std::size_t kGameLogFigures = 16;
std::array<std::string*, kGameLogFigures> GameLogFigures(GameLogFilter& filter);

// Empties the sixteen figures ("&Clear Filter"); `withDates` also opens the
// date range to the whole year, as the game logs window's "Clear Filter" does.
void ClearGameLogFilter(GameLogFilter& filter, bool withDates);

// The player card's game log search filter: its sixteen figures, kept for
// the run (empty at the start, so the card's logs stay unfiltered until typed).
GameLogFilter& GameLogSearchFilter();

struct GameLogPlayer {
  int index = 0;      // roster place in team slot 1
  std::string label;  // "Last,First"
};

// The players of team slot 1 who belong to club `team` (or stand on its
// reserve, `team` + 100), by last and first name as stored.
std::vector<GameLogPlayer> GameLogPlayers(int team);

struct GameLog {
  GridRows cells;                  // row 0 the titles; column 0 the game number
  std::vector<int> widths;         // by column, in twips
  std::vector<bool> hidden;        // by row: left out by the filters
};

struct PlayerGameLogs {
  bool ok = false;
  std::string message;  // why there is no log, with `title` as its caption
  std::string title;
  GameLog batting;
  GameLog pitching;
  int unreadBoxes = 0;  // games of the club whose box could not be read
};

// The game logs window's own layout, or the player card's page: the card's
// titles and widths, no date range, every minimum a least figure, and a game
// the minimums hide still counted in the running totals.
enum class GameLogLayout { Window, Card };

// The logs of player `player` of team slot `slot`, whose club is `team`. The
// box files are read into a buffer of their own: the box store, the game and
// the team slots stay as they are. Decisions are matched by the player's
// record number; a box too old to store it names the pitcher by his roster
// place, which is his index in the club's own slot, or a place of the club's
// roster that holds his record. At most 250 games a log.
PlayerGameLogs BuildPlayerGameLogs(std::span<const records::GameScoreRecord> scores, int count, int team,
                                   int player, const GameLogFilter& filter,
                                   GameLogLayout layout = GameLogLayout::Window, int slot = 1);
// The same over the league's scores as loaded.
PlayerGameLogs BuildLeaguePlayerGameLogs(int team, int player, const GameLogFilter& filter,
                                         GameLogLayout layout = GameLogLayout::Window, int slot = 1);

// Sorts the rows below the titles on `column`, highest first (numbers as
// numbers, other texts as texts); the date and game-number columns do not sort.
// The card's page sorts the opponents and the earned run average lowest first.
void SortGameLog(GameLog& log, int column, GameLogLayout layout = GameLogLayout::Window);

// The titles and every row the filters leave, each field right-aligned in its
// width (15 for the date, 3 to 8 by the title, else 4).
std::vector<std::string> GameLogReport(const GameLog& log);

}  // namespace halvar::season
