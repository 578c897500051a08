// The report's closing blocks: league-by-league pitching and fielding rates,
// fielding by position, the pitchers' at-bats and the pinch hitting.
#include <string>

#include "devtools/statcheck/report_sections.h"
#include "platform/basic.h"

namespace halvar::devtools::statcheck {

namespace {

// Shorter position names are padded on the left to this width so the colons line up.
constexpr std::size_t kThrowingNameWidth = 3;
constexpr std::size_t kPercentageNameWidth = 5;

// The divisor is wins plus losses, which counts both clubs of a game, so the result is per club
// per game: 810 hit batsmen over 1620 decisions give 0.5.
std::optional<double> PerGame(const CheckSums& s, int set, double count) {
  return Quotient(count, s.GameDecisions[set].D());
}

}  // namespace

// Needs the sums after FinishPass, since the error line reads a total formed there. The sums are
// not const because the guards below change them, and the changed divisors stay for whatever is
// written afterwards.
void WriteLeagueRateLines(ReportWriter& w, CheckSums& s) {
  // Positions 7, 8 and 9 are the outfield.
  auto outfield = [&](int set) {
    return s.AssistsByPosition[7][set].D() + s.AssistsByPosition[8][set].D() + s.AssistsByPosition[9][set].D();
  };
  w.Line(w.Next()
             .Text("OF Assists/G ")
             .Formatted(PerGame(s, kReal, outfield(kReal)), "0.000")
             .Text("  ")
             .Formatted(PerGame(s, kReplay, outfield(kReplay)), "0.000"));
  // Works out the same quotient for the real and the replay set and writes them under one label,
  // so the two cannot drift apart in formula.
  auto pair = [&](const char* label, auto quotient, const char* pattern) {
    ValueLine(w, label, quotient(kReal), quotient(kReplay), pattern);
  };
  // The guard has to come before the line is written, as the lambda reads the sums when it is
  // called. The at-bats line further down divides by the same starts and relies on it too.
  s.FiveInningStarts[kReplay].GuardZero();
  pair("5 Inning Pitchers ", [&](int set) {
    return Quotient(s.FiveInningStarterInnings[set].value, s.FiveInningStarts[set].D());
  }, "0.00");
  // In a folder of one league the other league has no such games in either set; the guards make
  // its divisors 1, and its line reads 0.
  s.NlFiveInningGames[kReplay].GuardZero();
  s.NlFiveInningGames[kReal].GuardZero();
  pair("5 Inning Pitchers NL ", [&](int set) {
    return Quotient(s.NlFiveInningInnings[set].value, s.NlFiveInningGames[set].D());
  }, "0.00");
  s.AlFiveInningGames[kReal].GuardZero();
  s.AlFiveInningGames[kReplay].GuardZero();
  pair("5 Inning Pitchers AL ", [&](int set) {
    return Quotient(s.AlFiveInningInnings[set].value, s.AlFiveInningGames[set].D());
  }, "0.00");
  pair("5 Inning Pitchers AT BATS ", [&](int set) { return Quotient(s.FiveInningAtBats[set], s.FiveInningStarts[set]); },
       "0.00");
  // These divisors are the decisions as gathered. WriteFieldingLines guards them later, so running
  // it first would turn a zero divisor here into 1.
  pair("NL Pitchers/G ", [&](int set) { return Quotient(s.NlPitchingGames[set], s.NlGameDecisions[set]); }, "0.00");
  pair("AL Pitchers/G ", [&](int set) { return Quotient(s.AlPitchingGames[set], s.AlGameDecisions[set]); }, "0.00");
  pair("         CG% ", [&](int set) { return PerGame(s, set, s.CompleteGameTotal[set].D()); }, "0.000");
  pair("       Save% ", [&](int set) { return PerGame(s, set, s.SaveTotal[set].D()); }, "0.000");
  // Shutouts and balks are written as plain counts; the lines around them are rates.
  w.Line(w.Next().Text("Shutouts ").Number(s.ShutoutTotal[kReal]).Text(" ").Number(s.ShutoutTotal[kReplay]));
  pair("HBP/G ", [&](int set) { return PerGame(s, set, s.HitByPitchTotal[set].D()); }, "0.000");
  pair("WP/G ", [&](int set) { return PerGame(s, set, s.WildPitchTotal[set].D()); }, "0.000");
  pair("PB/G ", [&](int set) { return PerGame(s, set, s.PassedBallTotal[set].D()); }, "0.000");
  w.Line(w.Next().Text("BK ").Number(s.BalkTotal[kReal]).Text(" ").Number(s.BalkTotal[kReplay]));
  pair("NL SH/G ", [&](int set) { return Quotient(s.NlSacrificeHitTotal[set], s.NlGameDecisions[set]); }, "0.000");
  pair("AL SH/G ", [&](int set) { return Quotient(s.AlSacrificeHitTotal[set], s.AlGameDecisions[set]); }, "0.000");
  w.Line(w.Next()
             .Text("  Error/AB ")
             .Formatted(Quotient(s.ErrorTotal[kReal], s.AtBatTotal[kReal]), "#.0000")
             .Text(" ")
             .Formatted(Quotient(s.ErrorTotal[kReplay], s.AtBatTotal[kReplay]), "#.0000")
             .Text("    *********************"));
  w.EmptyLine();
}

// The sums come from the player file, while the counters hold the throwing errors of this run.
// Only elements 1 to 9 of the names are used.
void WriteFieldingLines(ReportWriter& w, CheckSums& s, const RunCounters& counters,
                        const std::array<std::string, 13>& positionNames) {
  struct Table {
    const char* header;
    // Refers to the sums without copying them, so a table is valid only as long as the sums are.
    const ByPositionSet<Count>& figures;
    const char* pattern;
    bool totals;
  };
  const Table tables[] = {
      {"Fielding ASSISTS", s.AssistsByPosition, "#0.000", true},
      {"Fielding PUTOUTS", s.PutoutsByPosition, "#0.000", true},
      {"Fielding DP", s.DoublePlaysByPosition, "#0.000", true},
      {"Fielding Errors", s.ErrorsByPosition, "#0.00", false},
  };
  for (const auto& table : tables) {
    // The first table is recognised by its address, which works only because the loop takes each
    // table by reference. With a copy, the blank line would come before the first table too and
    // the SF/G line would vanish.
    if (&table != &tables[0]) w.EmptyLine();
    w.Line(table.header);
    // Starts from zero for each table, so one table's positions do not run into the next one's
    // total.
    BySet<double> total{};
    for (int pos = 1; pos <= kPositions; ++pos) {
      for (int set = kReal; set <= kReplay; ++set) total[set] += table.figures[pos][set].D();
      ValueLine(w, positionNames[pos] + " ", PerGame(s, kReal, table.figures[pos][kReal].D()),
                PerGame(s, kReplay, table.figures[pos][kReplay].D()), table.pattern);
    }
    // The errors table has no closing total line.
    if (table.totals)
      ValueLine(w, "  ", PerGame(s, kReal, total[kReal]), PerGame(s, kReplay, total[kReplay]), table.pattern);
    if (&table == &tables[0])
      ValueLine(w, "SF/G  ", PerGame(s, kReal, s.SacrificeFlyTotal[kReal].D()),
                PerGame(s, kReplay, s.SacrificeFlyTotal[kReplay].D()), "#0.000");
  }
  // The player file tells no throwing error from another: the games of this
  // run are set against every replay error the league holds.
  if (s.ErrorTotal[kReplay].value > 0) {
    // The division needs no guard, as this branch is entered only with replay errors. 90 throwing
    // errors among 200 errors print as 45.0.
    w.Line(w.Next()
               .Text("Throwing Error%(Goal 45%) ")
               .Formatted(counters.ThrowingErrorTotal / s.ErrorTotal[kReplay].D() * 100, "##0.0"));
    for (int pos = 1; pos <= kPositions; ++pos) {
      const double errors = s.ErrorsByPosition[pos][kReplay].D();
      // A position without replay errors divides by 1. Otherwise 12 throwing errors among 30 give
      // 40.0.
      const double share = counters.ThrowingErrorsByPosition[static_cast<std::size_t>(pos)] / (errors == 0 ? 1 : errors) * 100;
      const std::string& name = positionNames[pos];
      const std::string padded =
          name.size() < kThrowingNameWidth ? std::string(kThrowingNameWidth - name.size(), ' ') + name : name;
      w.Line(w.Next().Text(padded).Text(":").Formatted(share, "#0.0"));
    }
  }
  w.EmptyLine();
  w.Line("Fielding Percentage");
  for (int pos = 1; pos <= kPositions; ++pos) {
    // Assists and putouts over those plus errors: 490 plays made and 10 errors give .980.
    auto percentage = [&](int set) {
      const double made = s.AssistsByPosition[pos][set].D() + s.PutoutsByPosition[pos][set].D();
      // A position without chances stays at 0.
      return Quotient(made, made + s.ErrorsByPosition[pos][set].D()).value_or(0);
    };
    // The width grows with the name, so a name longer than five characters is given its full
    // length.
    w.Line(w.Next()
               .Text(platform::FixedText(positionNames[pos], std::max(kPercentageNameWidth, positionNames[pos].size())))
               .Formatted(percentage(kReal), "#.000")
               .Text(" ")
               .Formatted(percentage(kReplay), "#.000")
               .Text("   Errors:")
               .Number(s.ErrorsByPosition[pos][kReal])
               .Text(" ")
               .Number(s.ErrorsByPosition[pos][kReplay]));
  }
  w.EmptyLine();
  // Guarded only now, after the league rates have used the gathered values. A league missing from
  // the folder then shows 0 at-bats per game below.
  s.NlGameDecisions[kReal].GuardZero();
  s.AlGameDecisions[kReplay].GuardZero();
  s.NlGameDecisions[kReplay].GuardZero();
  s.AlGameDecisions[kReal].GuardZero();
  // The at-bats are those of men with more than ten real innings pitched, but the divisor is every
  // decision of the league.
  ValueLine(w, "Pitcher AB/G - NL ", Quotient(s.NlPitcherAtBats[kReal], s.NlGameDecisions[kReal]),
            Quotient(s.NlPitcherAtBats[kReplay], s.NlGameDecisions[kReplay]), "0.00");
  ValueLine(w, "Pitcher AB/G - AL ", Quotient(s.AlPitcherAtBats[kReal], s.AlGameDecisions[kReal]),
            Quotient(s.AlPitcherAtBats[kReplay], s.AlGameDecisions[kReplay]), "0.00");
  // There is one pinch-hitting total, not one per set, and it is set against the replay's
  // decisions.
  w.Line(w.Next()
             .Text("Pinch At Bats:")
             .Number(s.PinchHitAtBatTotal)
             .Text(" PH/G/Team ")
             .Formatted(PerGame(s, kReplay, s.PinchHitAtBatTotal.D()), "##0.00")
             .Text(" *****************************"));
  w.EmptyLine();
}

}  // namespace halvar::devtools::statcheck
