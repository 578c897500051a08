// The playoff blocks' bracket work, headless: seeding, pairing the seeds into
// series, series lengths, the home slot of later rounds, the series patterns,
// the checks on a game's date, and clearing the playoffs.
#pragma once

#include <string>
#include <vector>

#include "records/playoff_record.h"

namespace halvar::season {

inline constexpr int kFinalsBlock = 5;

// Seeds a block: the top half's clubs in order at positions 1 to 8, the
// bottom half's at 9 to 16; every other position emptied. Refused (a message)
// for a begun block, more than eight clubs a half, an inactive club, or a club
// twice.
std::string SeedPlayoffBlock(int block, const std::vector<int>& top, const std::vector<int>& bottom);

// "Set Pairings": round-1 series and byes from the seeds. Empty when done,
// else the refusal.
std::string SetPlayoffPairings(int block);

// The wins that take a series of `games` games (1, 3, 5, 7 or 9); 0 for any other.
int WinsForGames(int games);
// A round's length, while no game of that round was played.
std::string SetPlayoffRoundLength(int block, int round, int winsNeeded);

// Later rounds oriented by seed (better seed in the home slot, but the
// five-game "2-3" pattern and a swapped final give it to the worse), and a
// series holding one club twice repaired from its feeding series.
void OrientPlayoffSeries(records::PlayoffRecord& bracket);

// The pattern of the league's rules for a series of `winsNeeded`.
int PlayoffPattern(int winsNeeded);
// Game `game` (1 on) of such a series is at the visitor slot's park.
bool VisitorSlotHosts(int winsNeeded, int pattern, int game);

// The series' winner, 0 while undecided; the block's champion.
int SeriesWinner(const records::PlayoffRecord& bracket, int series);
int BlockChampion(const records::PlayoffRecord& bracket);
bool BlockBegun(const records::PlayoffRecord& bracket);

// The checks on game `game` of `series` at its planned date: the days of
// its games, their order, and no game of either club on or after it. Empty
// when the date is good, else the message.
std::string CheckPlayoffDate(const records::PlayoffRecord& bracket, int series, int game);
// The same for any date.
std::string CheckPlayoffDateAt(const records::PlayoffRecord& bracket, int series, int game, int month, int day);

// Every block's series, wins, results and dates back to the seeded state,
// the playoff games taken out of the scores file without renumbering the
// league's games, the playoff statistics and pitch counts zeroed. Game 1 of
// every series is dated from the season's end. The message says what was
// done, or why nothing was.
struct ClearedPlayoffs {
  bool done = false;
  std::string message;
  int keptBetween = 0;  // playoff games left among league games' scores
};
ClearedPlayoffs ClearPlayoffs();

// The block as text lines: seeds, then each series with its clubs and wins.
std::vector<std::string> PlayoffBlockLines(int block);

}  // namespace halvar::season
