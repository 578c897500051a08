// The replay's league figures beside the real ones, one per line in a form a
// script can gather over several replays: rates per plate appearance, runs and
// running game per game, pitcher usage and the clubs' won-lost.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/statcheck/check_sums.h"

namespace halvar::devtools::statcheck {

struct ReplayFigure {
  std::string Name;  // one word, no blanks
  std::optional<double> Real;
  std::optional<double> Replay;
};

// A club's won-lost, real and replayed.
struct ClubRecord {
  std::string Abbreviation;
  int RealWins = 0, RealLosses = 0, Wins = 0, Losses = 0;
  // Replay games the club held the other side scoreless, whoever pitched.
  int ReplayScoreless = 0;
  // The club's runs in each of its posted replay league games.
  std::vector<int> ReplayRuns{};
  // Its runs in each inning it batted of the first nine, one list a game.
  std::vector<std::vector<int>> ReplayInnings{};
};

// The shape of the posted league games: how many went past nine innings, were
// won by the home side and were won by one run (the real figures come from
// the season's game log, outside the league folder).
struct GameShapes {
  int Games = 0, ExtraInnings = 0, HomeWins = 0, OneRun = 0;
  // Games whose box shows the score tied after eight innings, of the games with a box.
  int TiedAfterEight = 0, Boxed = 0;
  // Runners left on base by both sides of the games with a box.
  int LeftOnBase = 0;
  // Sums over the games of the visiting and home runs, for how much they go together.
  double Visitor = 0, Home = 0, VisitorSquares = 0, HomeSquares = 0, Products = 0;
};

// Shares of team games with 0 to 9 runs, then 10 or more.
inline constexpr int kRunsShareTop = 10;
// Shares of batted innings with 0 to 2 runs, then 3 or more.
inline constexpr int kInningShareTop = 3;
inline constexpr int kRegulationInnings = 9;

// The figures of a finished pass (after FinishPass) and the clubs.
std::vector<ReplayFigure> LeagueReplayFigures(const CheckSums& sums, const std::vector<ClubRecord>& clubs,
                                              const GameShapes& shapes = {});

// "name<TAB>real<TAB>replay" per figure; a figure without a divisor reads "-".
std::string ReplayFiguresText(const std::vector<ReplayFigure>& figures);

}  // namespace halvar::devtools::statcheck
