// The replay's league figures beside the real ones.
#include "devtools/statcheck/replay_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "devtools/statcheck/report_writer.h"

namespace halvar::devtools::statcheck {

namespace {

double PlateAppearances(const CheckSums& s, int set) {
  return s.AtBatTotal[set].D() + s.WalkTotal[set].D() + s.HitByPitchTotal[set].D() +
         s.SacrificeHitTotal[set].D() + s.SacrificeFlyTotal[set].D();
}

double Hits(const CheckSums& s, int set) { return s.HitsVsHand[set][1].D() + s.HitsVsHand[set][2].D(); }

// Every team game has one starter, ties too; the replay's games all end in a
// win and a loss, so its decisions count them where no starts are kept.
double TeamGames(const CheckSums& s, int set) {
  return s.GamesStartedTotal[set].value > 0 ? s.GamesStartedTotal[set].D() : s.GameDecisions[set].D();
}
double LeagueGames(const BySet<Count>& starts, const BySet<Count>& decisions, int set) {
  return starts[set].value > 0 ? starts[set].D() : decisions[set].D();
}

// Caught stealing a team game over the leagues whose real lines keep it, in
// both sets: a league without it would thin the other's real figure.
std::optional<double> CaughtStealingPerGame(const CheckSums& s, int set) {
  double caught = 0, games = 0;
  if (s.NlCaughtStealing[kReal].value > 0) {
    caught += s.NlCaughtStealing[set].D();
    games += LeagueGames(s.NlGamesStarted, s.NlGameDecisions, set);
  }
  if (s.AlCaughtStealing[kReal].value > 0) {
    caught += s.AlCaughtStealing[set].D();
    games += LeagueGames(s.AlGamesStarted, s.AlGameDecisions, set);
  }
  if (games == 0) return Quotient(s.CaughtStealingTotal[set].D(), TeamGames(s, set));
  return Quotient(caught, games);
}

}  // namespace

std::vector<ReplayFigure> LeagueReplayFigures(const CheckSums& s, const std::vector<ClubRecord>& clubs,
                                              const GameShapes& shapes) {
  std::vector<ReplayFigure> out;
  auto add = [&](std::string name, auto value) {
    ReplayFigure f{std::move(name), value(kReal), value(kReplay)};
    out.push_back(std::move(f));
  };
  auto perPa = [&](const BySet<Count>& field) {
    return [&s, &field](int set) { return Quotient(field[set].D(), PlateAppearances(s, set)); };
  };
  auto perGame = [&](const BySet<Count>& field) {
    return [&s, &field](int set) { return Quotient(field[set].D(), TeamGames(s, set)); };
  };
  add("PA/G", [&](int set) { return Quotient(PlateAppearances(s, set), TeamGames(s, set)); });
  // Outs a team game: more plate appearances at the same rates mean longer games.
  add("Outs/G", [&](int set) { return Quotient(s.OutsTotal[set].value, TeamGames(s, set)); });
  add("BB/PA", perPa(s.WalkTotal));
  add("IBB/PA", perPa(s.IntentionalWalkTotal));
  // The walks the pitcher and batter make between them: the manager issues the
  // intentional ones by rules of his own, so the two strays are told apart.
  add("uBB/PA", [&](int set) {
    return Quotient(s.WalkTotal[set].D() - s.IntentionalWalkTotal[set].D(), PlateAppearances(s, set));
  });
  add("K/PA", perPa(s.StrikeoutTotal));
  add("HBP/PA", perPa(s.HitByPitchTotal));
  add("H/PA", [&](int set) { return Quotient(Hits(s, set), PlateAppearances(s, set)); });
  add("2B/PA", perPa(s.DoubleTotal));
  add("3B/PA", perPa(s.TripleTotal));
  add("HR/PA", perPa(s.HomeRunTotal));
  // Triples by the batter's side: the hand splits of the lines shape them.
  auto triplesByBats = [&](int group) {
    return [&s, group](int set) {
      return Quotient(s.TriplesByBats[set][1][group].D() + s.TriplesByBats[set][2][group].D(),
                      s.AtBatsByBats[set][1][group].D() + s.AtBatsByBats[set][2][group].D());
    };
  };
  add("3B/AB:LHB", triplesByBats(1));
  add("3B/AB:RHB", triplesByBats(2));
  static constexpr const char* kSpeedNames[] = {"", "3B/AB:BR0-4", "3B/AB:BR5-6", "3B/AB:BR7+"};
  for (int group = 1; group <= kSpeedGroups; ++group) {
    const auto g = static_cast<std::size_t>(group);
    add(kSpeedNames[group], [&s, g](int set) { return Quotient(s.TriplesBySpeed[set][g].D(), s.AtBatsBySpeed[set][g].D()); });
  }
  add("AVG", [&](int set) { return Quotient(Hits(s, set), s.AtBatTotal[set].D()); });
  add("R/G", perGame(s.RunTotal));
  // Earned runs a game: what the runs owe to errors shows beside R/G.
  add("ER/G", [&](int set) { return Quotient(s.EarnedRunTotal[set].value, TeamGames(s, set)); });
  add("SB/G", perGame(s.StolenBaseTotal));
  add("CS/G", [&](int set) { return CaughtStealingPerGame(s, set); });
  add("SH/G", perGame(s.SacrificeHitTotal));
  // Pitchers' at bats: none in a game with the designated hitter.
  add("PitcherAB/G", [&](int set) {
    return Quotient(s.NlPitcherAtBats[set].D() + s.AlPitcherAtBats[set].D(), TeamGames(s, set));
  });
  add("SF/G", perGame(s.SacrificeFlyTotal));
  add("E/G", perGame(s.ErrorTotal));
  // Errors by the position charged, to tell the outfield's from the infield's.
  static constexpr const char* kPositionNames[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  for (int p = 1; p <= kPositions; ++p)
    add(std::string("E(") + kPositionNames[p] + ")/G", perGame(s.ErrorsByPosition[static_cast<std::size_t>(p)]));
  // Putouts by position: an error needs a chance, and the catcher's and third
  // baseman's chances beyond strikeouts and assists are mostly pop-ups.
  for (int p = 1; p <= kPositions; ++p)
    add(std::string("PO(") + kPositionNames[p] + ")/G", perGame(s.PutoutsByPosition[static_cast<std::size_t>(p)]));
  add("GIDP/G", perGame(s.GidpTotal));
  // A double play is credited to each fielder in it; the shortstop is in nearly all.
  add("DP(SS)/G", perGame(s.DoublePlaysByPosition[6]));
  add("WP/G", perGame(s.WildPitchTotal));
  add("PB/G", perGame(s.PassedBallTotal));
  add("BK/G", perGame(s.BalkTotal));
  add("ShO/G", perGame(s.ShutoutTotal));
  // Team games without a run, beside the shutouts: fewer scoreless games and
  // fewer of them finished by the starter are two causes. The real lines
  // hold only the shutouts of pitchers who finished, so no real figure.
  {
    double scoreless = 0, games = 0;
    for (const auto& c : clubs) {
      scoreless += c.ReplayScoreless;
      games += c.Wins + c.Losses;
    }
    out.push_back({"Scoreless/G", std::nullopt, Quotient(scoreless, games)});
  }
  // How runs spread from game to game: each club's variance about its own
  // mean, pooled, and the share of team games by runs scored. The real game
  // logs are not in the league folder, so these have no real figure here.
  {
    double squares = 0, freedom = 0, games = 0;
    std::vector<double> byRuns(kRunsShareTop + 1, 0.0);
    for (const auto& c : clubs) {
      if (c.ReplayRuns.empty()) continue;
      double sum = 0;
      for (int r : c.ReplayRuns) sum += r;
      const double mean = sum / static_cast<double>(c.ReplayRuns.size());
      for (int r : c.ReplayRuns) {
        squares += (r - mean) * (r - mean);
        byRuns[static_cast<std::size_t>(std::clamp(r, 0, kRunsShareTop))] += 1;
      }
      freedom += static_cast<double>(c.ReplayRuns.size()) - 1;
      games += static_cast<double>(c.ReplayRuns.size());
    }
    out.push_back({"RunsVar", std::nullopt, Quotient(squares, freedom)});
    for (int k = 0; k <= kRunsShareTop; ++k) {
      const std::string name = k < kRunsShareTop ? "G(R=" + std::to_string(k) + ")" : "G(R>=" + std::to_string(k) + ")";
      out.push_back({name, std::nullopt, Quotient(byRuns[static_cast<std::size_t>(k)], games)});
    }
  }
  // Runs by inning: the shares of batted innings by runs, and how much the
  // innings of one game go together (the correlation of two innings of the
  // same club in the same game, over the games it batted all nine): the
  // opposing pitcher's day, the park and the lineup are shared by the game's
  // innings, so too little of it spreads runs too evenly.
  {
    std::vector<double> byRuns(kInningShareTop + 1, 0.0);
    double innings = 0, fullGames = 0, sum = 0, squares = 0, crossed = 0;
    for (const auto& c : clubs) {
      for (const auto& game : c.ReplayInnings) {
        double s9 = 0, q9 = 0;
        for (int r : game) {
          byRuns[static_cast<std::size_t>(std::clamp(r, 0, kInningShareTop))] += 1;
          innings += 1;
          s9 += r;
          q9 += static_cast<double>(r) * r;
        }
        if (game.size() != static_cast<std::size_t>(kRegulationInnings)) continue;
        fullGames += 1;
        sum += s9;
        squares += q9;
        crossed += s9 * s9 - q9;
      }
    }
    for (int k = 0; k <= kInningShareTop; ++k) {
      const std::string name = k < kInningShareTop ? "Inn(R=" + std::to_string(k) + ")" : "Inn(R>=" + std::to_string(k) + ")";
      out.push_back({name, std::nullopt, Quotient(byRuns[static_cast<std::size_t>(k)], innings)});
    }
    std::optional<double> correlation;
    if (fullGames > 0) {
      const double n = fullGames * kRegulationInnings;
      const double mean = sum / n, variance = squares / n - mean * mean;
      const double pairs = fullGames * kRegulationInnings * (kRegulationInnings - 1);
      if (variance > 0) correlation = (crossed / pairs - mean * mean) / variance;
    }
    out.push_back({"InnCorr", std::nullopt, correlation});
  }
  // Shares of games: past nine innings, won at home, won by one run.
  out.push_back({"XInn/G", std::nullopt, Quotient(shapes.ExtraInnings, shapes.Games)});
  out.push_back({"HomeW/G", std::nullopt, Quotient(shapes.HomeWins, shapes.Games)});
  out.push_back({"OneRun/G", std::nullopt, Quotient(shapes.OneRun, shapes.Games)});
  // Tied after eight, beside the extra innings: how often the ninth keeps a tie.
  out.push_back({"Tie8/G", std::nullopt, Quotient(shapes.TiedAfterEight, shapes.Boxed)});
  // Runners left on base a team game: with the same runners on, fewer left
  // means more of them scored.
  out.push_back({"LOB/G", std::nullopt, Quotient(shapes.LeftOnBase, 2.0 * shapes.Boxed)});
  // The correlation of the two sides' runs in a game: a shared park, weather
  // or day raises both, and two scores that go together tie more often.
  {
    std::optional<double> correlation;
    const double n = shapes.Games;
    if (n > 1) {
      const double mv = shapes.Visitor / n, mh = shapes.Home / n;
      const double vv = shapes.VisitorSquares / n - mv * mv, vh = shapes.HomeSquares / n - mh * mh;
      if (vv > 0 && vh > 0) correlation = (shapes.Products / n - mv * mh) / std::sqrt(vv * vh);
    }
    out.push_back({"RunsCorr", std::nullopt, correlation});
  }
  add("CG/G", [&](int set) { return Quotient(s.CompleteGameTotal[set].D(), TeamGames(s, set)); });
  add("SV/G", perGame(s.SaveTotal));
  add("P/G", perGame(s.PitchingGameTotal));
  add("StarterIP/GS", [&](int set) {
    return Quotient(s.FiveInningStarterInnings[set].value, s.FiveInningStarts[set].D());
  });
  // The length of a relief outing, from the pitchers who only relieved, and how
  // often starters relieve: together they tell the pitchers a game apart.
  add("RPOuts/G", [&](int set) { return Quotient(s.NeverStarterOuts[set].value, s.NeverStarterGames[set].D()); });
  add("SPRelief/G", perGame(s.StarterReliefGames));
  // The clubs' won-lost as a winning share, and the spread from the real one.
  for (const auto& c : clubs) {
    const auto real = Quotient(c.RealWins, c.RealWins + c.RealLosses);
    const auto replay = Quotient(c.Wins, c.Wins + c.Losses);
    out.push_back({"W%:" + c.Abbreviation, real, replay});
  }
  return out;
}

std::string ReplayFiguresText(const std::vector<ReplayFigure>& figures) {
  std::string text;
  auto number = [](std::optional<double> v) {
    if (!v) return std::string("-");
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.5f", *v);
    return std::string(buffer);
  };
  for (const auto& f : figures) text += f.Name + "\t" + number(f.Real) + "\t" + number(f.Replay) + "\n";
  return text;
}

}  // namespace halvar::devtools::statcheck
