// The report's opening blocks: usage and pitcher workloads, league averages
// and double plays, expected statistics and the per-game event rates.
#include <cmath>
#include <string>

#include "devtools/statcheck/report_sections.h"

namespace halvar::devtools::statcheck {

namespace {

// Indexed by bucket number from 1, so entry 0 is a blank filler. The table needs a label for each
// bucket up to kCgBuckets.
constexpr const char* kCgBucketLabels[] = {"",        "CG 50% ", "   40% ", "   30% ",
                                           "   20% ", "   10% ", "    1% ", "    0% "};
// Keeps an empty bucket at 0 and each bucket a touch below its plain share.
constexpr double kEmptyBucketStarts = 0.1;
// Added to the replay at-bats of the GIDP rate, which is a plain division: with no at-bats it
// gives 0 / 0.1 = 0 instead of 0 / 0.
constexpr double kGidpAtBatsPad = 0.1;
// Goes into the replay sum of at-bats and walks, so that divisor is not zero even when nothing was
// played; the rate is then 0 / 0.0001 = 0. The real sum carries no pad.
constexpr double kReplayPlateAppearancePad = 0.0001;
// The ERA is worked out from outs, not innings: 50 earned runs over 300 outs give 50 * 27 / 300 =
// 4.50.
constexpr int kOutsPerNine = 27;

std::string Str(const Count& sum) { return NumberText(sum.D()); }

}  // namespace

// Prints counts and pairs of figures straight from the sums, the real one first in each pair. `s`
// cannot be const, because GuardZero is called on the two NL five-inning sums on the way.
void WriteUsageLines(ReportWriter& w, CheckSums& s, const RunCounters& counters) {
  if (s.OutOfPositionGames > 0) w.Line(w.Next().Text("Out Of Position Games:").Number(s.OutOfPositionGames));
  w.Line(w.Next().Text("Out Of Position Games Played By Pitcher:").Number(s.OutOfPositionPitcherGames));
  w.Line(w.Next().Text("Out Of Position Starts").Number(s.OutOfPositionStarts));
  w.Line(w.Next().Text("Games Pitched By Non-Pitcher:").Number(s.NonPitcherPitchingGames));
  w.Line(w.Next().Text("Relief Appearances By Pure Starters:").Text(NumberText(double(s.PureStarterReliefGames))));
  w.Line(w.Next().Text("Pitcher Pinch Hitting:").Number(s.PitcherPinchAtBats));
  // A replay figure alone: 3800 pitches to 1000 batters faced show 3.80.
  w.Line(w.Next().Text("Pitches/Batter: ").Formatted(
      Quotient(double(s.SeasonPitchTotal), s.BattersFacedTotal[kReplay].value), "#0.00"));
  w.Line(w.Next()
             .Text("       CG% ")
             .Formatted(Quotient(s.CompleteGameTotal[kReal], s.GameDecisions[kReal]), "0.00")
             .Text(" ")
             .Formatted(Quotient(s.CompleteGameTotal[kReplay], s.GameDecisions[kReplay]), "0.00")
             .Text("    ")
             .Text(Str(s.CompleteGameTotal[kReal]) + "/" + Str(s.CompleteGameTotal[kReplay])));
  // Each bucket is divided by its own starts. With 1 complete game in 2 starts the line shows 1 /
  // 2.1 = 0.48, while the raw counts after it still read 1.
  for (int b = 1; b <= kCgBuckets; ++b) {
    const auto& cg = s.CgBucketCompleteGames[b];
    const auto& gs = s.CgBucketStarts[b];
    w.Line(w.Next()
               .Text(kCgBucketLabels[b])
               .Formatted(Quotient(cg[kReal].D(), gs[kReal].D() + kEmptyBucketStarts), "##0.00")
               .Text(" ")
               .Formatted(Quotient(cg[kReplay].D(), gs[kReplay].D() + kEmptyBucketStarts), "##0.00")
               .Text("  ")
               .Text(Str(cg[kReal]) + "/" + Str(cg[kReplay])));
  }
  // The average is innings per start, each set over its own starts: 600 innings in 120 starts show
  // 5.0. The totals ending the line are cut to whole innings, so 600.7 reads 600.
  const auto& innings = s.FiveInningStarterInnings;
  w.Line(w.Next()
             .Text("5 Inning Pitchers ")
             .Formatted(Quotient(innings[kReal].value, s.FiveInningStarts[kReal].D()), "0.0")
             .Text(" ")
             .Formatted(Quotient(innings[kReplay].value, s.FiveInningStarts[kReplay].D()), "0.0")
             .Text(" MAY BE HIGH DUE TO RELIEF  Innings Used: ")
             .Text(NumberText(std::floor(innings[kReal].value)) + " " + NumberText(std::floor(innings[kReplay].value))));
  s.NlFiveInningGames[kReplay].GuardZero();
  s.NlFiveInningGames[kReal].GuardZero();
  ValueLine(w, "Pitchers/G ", Quotient(s.PitchingGameTotal[kReal], s.GameDecisions[kReal]),
            Quotient(s.PitchingGameTotal[kReplay], s.GameDecisions[kReplay]), "0.0");
  w.Line(w.Next()
             .Text("     Save% ")
             .Formatted(Quotient(s.SaveTotal[kReal], s.GameDecisions[kReal]), "0.00")
             .Text(" ")
             .Formatted(Quotient(s.SaveTotal[kReplay], s.GameDecisions[kReplay]), "0.00")
             .Text("  ")
             .Text(Str(s.SaveTotal[kReal]) + "/" + Str(s.SaveTotal[kReplay])));
  ValueLine(w, "Pitcher AB/G - NL ", Quotient(s.NlPitcherAtBats[kReal], s.NlGameDecisions[kReal]),
            Quotient(s.NlPitcherAtBats[kReplay], s.NlGameDecisions[kReplay]), "0.0");
  // Built by hand instead of through ValueLine because the line goes on with the replay at-bats
  // and games, the two numbers its second figure is made of.
  w.Line(w.Next()
             .Text("Pitcher AB/G - AL ")
             .Formatted(Quotient(s.AlPitcherAtBats[kReal], s.AlGameDecisions[kReal]), "0.0")
             .Text(" ")
             .Formatted(Quotient(s.AlPitcherAtBats[kReplay], s.AlGameDecisions[kReplay]), "0.0")
             .Text("  AB:")
             .Number(s.AlPitcherAtBats[kReplay])
             .Text(" Games:")
             .Number(s.AlGameDecisions[kReplay]));
  w.EmptyLine();
  // The 2016 values in this label and the pickoff labels are fixed text to compare with; they take
  // no part in the figures.
  w.Line(w.Next().Text("Catcher Interference(2016=47) ").Number(s.CatcherInterferenceTotal));
  w.Line(w.Next()
             .Text("Pitcher Pickoffs (2016=274 .056/Game)")
             .Text("   ")
             .Text(NumberText(double(s.PitcherPickoffCount)))
             .Text("  ")
             .Formatted(Quotient(double(s.PitcherPickoffCount), s.GameDecisions[kReplay].D()), "#.000")
             .Text("/Game"));
  // This count comes from the run-wide counters handed in, not from the sums.
  w.Line(w.Next().Text("Catcher Pickoffs(2016=67 )").Number(counters.CatcherPickoffCount));
}

// Besides printing, this fills `f` with the league ERA, the double-play totals and the sums of
// at-bats and walks. WriteExpectedLines divides by those last sums, so this must run first, with
// the same `f`.
void WriteLeagueAverageLines(ReportWriter& w, CheckSums& s, FormedFigures& f) {
  for (int set = kReal; set <= kReplay; ++set) {
    // Guarded first because the ERA below is a plain division by the outs, without Quotient.
    s.OutsTotal[set].GuardZero();
    f.LeagueEra[set] = s.EarnedRunTotal[set].value * kOutsPerNine / s.OutsTotal[set].value;
  }
  // Joins the splits against both hands before dividing, so the larger split weighs more: 60 + 40
  // hits in 250 + 150 at-bats give 100 / 400 = .250.
  auto average = [&](int set) {
    return Quotient(s.HitsVsHand[set][1].D() + s.HitsVsHand[set][2].D(),
                    s.AtBatsVsHand[set][1].D() + s.AtBatsVsHand[set][2].D());
  };
  ValueLine(w, "Batting Avg ", average(kReal), average(kReplay), ".##0");
  ValueLine(w, "        ERA ", f.LeagueEra[kReal], f.LeagueEra[kReplay], "#0.00");
  ValueLine(w, "       Runs ", Quotient(s.RunTotal[kReal], s.GameDecisions[kReal]),
            Quotient(s.RunTotal[kReplay], s.GameDecisions[kReplay]), "#0.00");
  // Chances handled over all chances: 980 assists and putouts with 20 errors give 980 / 1000 =
  // .980.
  auto fielding = [&](int set) {
    const double made = s.AssistTotal[set].D() + s.PutoutTotal[set].D();
    return Quotient(made, s.ErrorTotal[set].D() + made);
  };
  // Two statements: a replay set without chances leaves the line open.
  w.Continue(w.Next().Text("Fielding Pct ").Formatted(fielding(kReal), "#.000").Text(" "));
  w.Line(w.Next().Formatted(fielding(kReplay), "#.000"));
  for (int set = kReal; set <= kReplay; ++set) {
    // Starts from a fresh Count, so a second call does not add to the first. Positions that were
    // never filled are passed over, and a set with none filled keeps the fresh Count.
    f.DoublePlayTotal[set] = Count{};
    for (int pos = 1; pos <= kPositions; ++pos)
      if (s.DoublePlaysByPosition[pos][set].filled) f.DoublePlayTotal[set].Add(s.DoublePlaysByPosition[pos][set].value);
  }
  ValueLine(w, "Total Infielder DPs: ", Quotient(f.DoublePlayTotal[kReal], s.GameDecisions[kReal]),
            Quotient(f.DoublePlayTotal[kReplay], s.GameDecisions[kReplay]), "#0.00");
  w.Line(w.Next()
             .Text("    GIDP ")
             .Formatted(Quotient(s.GidpTotal[kReal], s.GameDecisions[kReal]), "#.#0")
             .Text(" ")
             .Formatted(Quotient(s.GidpTotal[kReplay], s.GameDecisions[kReplay]), "#.#0")
             .Text("   GIDP/1000 AB:")
             .Formatted(s.GidpTotal[kReplay].D() / (s.AtBatTotal[kReplay].D() + kGidpAtBatsPad) * 1000, "#0.0"));
  // The divisor of the "/PA" rates is at-bats plus walks; hit batsmen and sacrifices are not in
  // it. 5000 at-bats and 500 walks make 5500.
  f.AtBatWalkTotal[kReal] = s.AtBatTotal[kReal].D() + s.WalkTotal[kReal].D();
  f.AtBatWalkTotal[kReplay] = s.AtBatTotal[kReplay].D() + s.WalkTotal[kReplay].D() + kReplayPlateAppearancePad;
}

// Reads `f.AtBatWalkTotal` and sets `f.ShouldBeRbi`. It also changes the sums (see the pitcher
// batting line), so a second call would not print the same report.
void WriteExpectedLines(ReportWriter& w, CheckSums& s, FormedFigures& f) {
  const std::string rule(33, '-');
  w.Line(rule);
  w.Line(" Expected Stats");
  auto hits = [&](int set) { return s.HitsVsHand[set][1].D() + s.HitsVsHand[set][2].D(); };
  struct ExpectedRow {
    const char* label;
    const Amount& expected;
    double replay;
  };
  // Here the left figure is the expected amount, not the real one, and both figures share the
  // replay divisor. 560 expected walks against 550 replayed over 5500 show .1018 and .1000.
  const ExpectedRow expected[] = {
      {"   W/PA  ", s.ExpectedWalks, s.WalkTotal[kReplay].D()},
      {"   K/PA  ", s.ExpectedStrikeouts, s.StrikeoutTotal[kReplay].D()},
      {"   D/PA  ", s.ExpectedDoubles, s.DoubleTotal[kReplay].D()},
      {"   T/PA  ", s.ExpectedTriples, s.TripleTotal[kReplay].D()},
      {"  HR/PA  ", s.ExpectedHomeRuns, s.HomeRunTotal[kReplay].D()},
      {"   H/PA  ", s.ExpectedHits, hits(kReplay)},
  };
  const double pa2 = f.AtBatWalkTotal[kReplay];
  for (const auto& row : expected)
    w.Line(w.Next()
               .Text(row.label)
               .Formatted(Quotient(row.expected.value, pa2), "##.0000")
               .Text("  ")
               .Formatted(Quotient(row.replay, pa2), "##.0000"));
  w.Line(rule);
  // Continue leaves the line open for the extra RBI text that follows.
  w.Continue(w.Next()
                 .Text(" RBI/Run ")
                 .Formatted(Quotient(s.LeagueRBI[kReal], s.RunTotal[kReal]), "#.000")
                 .Text(" ")
                 .Formatted(Quotient(s.LeagueRBI[kReplay], s.RunTotal[kReplay]), "#.000"));
  // The RBI the replay would have at the real ratio of RBI to runs. Real 950 / 1000 = .950 and
  // 1100 replay runs give 1045. Without a ratio the field keeps the value it came with.
  if (auto ratio = Quotient(s.LeagueRBI[kReal], s.RunTotal[kReal])) f.ShouldBeRbi = *ratio * s.RunTotal[kReplay].D();
  // With 1060 replay RBI against 1045 this prints 15. floor goes downwards, so a shortfall of 3.2
  // prints -4.
  w.Line(w.Next()
             .Text("  Extra RBI ((LeagueRBI(2) - ShouldBeRbi#)(can be negative): ")
             .Text(NumberItem(std::floor(s.LeagueRBI[kReplay].D() - f.ShouldBeRbi))));
  struct RateRow {
    const char* label;
    double real, replay;
  };
  // The same rates as real against replay, each set over its own divisor, with errors added as a
  // row.
  const RateRow rates[] = {
      {"   W/PA  ", s.WalkTotal[kReal].D(), s.WalkTotal[kReplay].D()},
      {"   K/PA  ", s.StrikeoutTotal[kReal].D(), s.StrikeoutTotal[kReplay].D()},
      {"   D/PA  ", s.DoubleTotal[kReal].D(), s.DoubleTotal[kReplay].D()},
      {"   T/PA  ", s.TripleTotal[kReal].D(), s.TripleTotal[kReplay].D()},
      {"  HR/PA  ", s.HomeRunTotal[kReal].D(), s.HomeRunTotal[kReplay].D()},
      {"   E/PA  ", s.ErrorTotal[kReal].D(), s.ErrorTotal[kReplay].D()},
      {"   H/PA  ", hits(kReal), hits(kReplay)},
  };
  for (const auto& row : rates)
    w.Line(w.Next()
               .Text(row.label)
               .Formatted(Quotient(row.real, f.AtBatWalkTotal[kReal]), "##.000")
               .Text("  ")
               .Formatted(Quotient(row.replay, pa2), "##.000"));
  w.EmptyLine();
  // The line is left out unless both sets have innings. These sums are innings, not outs, hence
  // the factor 9: 10 earned runs in 45 innings give 2.00.
  const auto& fringe = s.FringeInnings;
  if (fringe[kReal].value > 0 && fringe[kReplay].value > 0)
    w.Line(w.Next()
               .Text("Fringe Pitchers ERA <=5 IP:")
               .Formatted(Quotient(9 * s.FringeEarnedRuns[kReal].D(), fringe[kReal].value), "#0.00")
               .Text(" ")
               .Formatted(Quotient(9 * s.FringeEarnedRuns[kReplay].D(), fringe[kReplay].value), "#0.00")
               .Text("   Fringe IP:")
               .Text(NumberText(fringe[kReal].value) + " " + NumberText(fringe[kReplay].value)));
  // One at-bat is added to each set for good, so a set without any shows 0 / 1 = 0. 30 hits in 199
  // at-bats show 30 / 200 = .150.
  s.PitcherBattingAtBats[kReal].Add(1);
  s.PitcherBattingAtBats[kReplay].Add(1);
  ValueLine(w, "Pitcher Batting ", Quotient(s.PitcherBattingHits[kReal], s.PitcherBattingAtBats[kReal]),
            Quotient(s.PitcherBattingHits[kReplay], s.PitcherBattingAtBats[kReplay]), "#.000");
}

void WritePerGameLines(ReportWriter& w, const CheckSums& s) {
  // Each set is divided by its own game decisions, so a replay of another length than the real
  // season still compares.
  auto perGame = [&](int set, double count) { return Quotient(count, s.GameDecisions[set].D()); };
  // Attempts are steals plus times caught; the SB/Game and SB/AB lines count these, not successful
  // steals alone.
  auto attempts = [&](int set) { return s.StolenBaseTotal[set].D() + s.CaughtStealingTotal[set].D(); };
  // Both ends of the position range are included.
  auto sumAt = [](const ByPositionSet<Count>& table, int set, int from, int to) {
    double total = 0;
    for (int pos = from; pos <= to; ++pos) total += table[pos][set].D();
    return total;
  };
  struct Row {
    const char* label;
    // A plain function pointer, so the lambdas in the tables must stay without captures; they get
    // the sums and the set as arguments.
    double (*count)(const CheckSums&, int);
    const char* pattern;
  };
  const Row rows[] = {
      {"   IBB/Game ", [](const CheckSums& c, int set) { return c.IntentionalWalkTotal[set].D(); }, "#.#0"},
      {"  GIDP/Game ", [](const CheckSums& c, int set) { return c.GidpTotal[set].D(); }, "#.#0"},
  };
  for (const auto& row : rows) ValueLine(w, row.label, perGame(kReal, row.count(s, kReal)), perGame(kReplay, row.count(s, kReplay)), row.pattern);
  ValueLine(w, "    SB/Game ", perGame(kReal, attempts(kReal)), perGame(kReplay, attempts(kReplay)), "0.00");
  ValueLine(w, "    SB/AB ", Quotient(attempts(kReal), s.AtBatTotal[kReal].D()),
            Quotient(attempts(kReplay), s.AtBatTotal[kReplay].D()), "0.00", "##0.00");
  // The extra attempt keeps the divisor above zero and pulls the rate down slightly: 75 steals in
  // 99 attempts show 7500 / 100 = 75.0, not 75.8.
  ValueLine(w, "        SB% ", Quotient(100 * s.StolenBaseTotal[kReal].D(), attempts(kReal) + 1),
            Quotient(100 * s.StolenBaseTotal[kReplay].D(), attempts(kReplay) + 1), "##0.0");
  // A second table because the stolen-base lines stand between the two groups; the table order is
  // the order in the report.
  const Row later[] = {
      {"    SH/Game ", [](const CheckSums& c, int set) { return c.SacrificeHitTotal[set].D(); }, "0.00"},
      {"    SF/Game ", [](const CheckSums& c, int set) { return c.SacrificeFlyTotal[set].D(); }, "0.00"},
      {"Pitcher SF/Game ", [](const CheckSums& c, int set) { return c.PitcherSacrificeFlyTotal[set].D(); }, "0.000"},
      {"   HBP/Game ", [](const CheckSums& c, int set) { return c.HitByPitchTotal[set].D(); }, "0.00"},
      {"    WP/Game ", [](const CheckSums& c, int set) { return c.WildPitchTotal[set].D(); }, "0.000"},
      {"    PB/Game ", [](const CheckSums& c, int set) { return c.PassedBallTotal[set].D(); }, "0.000"},
  };
  for (const auto& row : later) ValueLine(w, row.label, perGame(kReal, row.count(s, kReal)), perGame(kReplay, row.count(s, kReplay)), row.pattern);
  struct FieldRow {
    const char* label;
    const ByPositionSet<Count>& table;
    int from, to;
  };
  // Positions 7 to 9 are the outfield. The infield rows run from 1, so they take in the pitcher
  // and the catcher.
  const FieldRow fielding[] = {
      {"OF Ast/Game ", s.AssistsByPosition, 7, 9},
      {" OF PO/Game ", s.PutoutsByPosition, 7, 9},
      {"IF Ast/Game ", s.AssistsByPosition, 1, 6},
      {" IF PO/Game ", s.PutoutsByPosition, 1, 6},
  };
  for (const auto& row : fielding)
    ValueLine(w, row.label, perGame(kReal, sumAt(row.table, kReal, row.from, row.to)),
              perGame(kReplay, sumAt(row.table, kReplay, row.from, row.to)), "0.00");
}

}  // namespace halvar::devtools::statcheck
