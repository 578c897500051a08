// The report's handedness blocks: batting averages by the batter's side and
// the pitcher's hand with the big splits, and the six matchup tables.
#include <string>

#include "devtools/statcheck/report_sections.h"
#include "platform/basic.h"

namespace halvar::devtools::statcheck {

namespace {

// Added to the at-bats in BigSplit, so that divisor is above 0 even for an empty group and its
// line is still written. With no at-bats the figure is 0 / 0.01 = 0; with 30 hits in 100 at-bats
// it is 30 / 100.01, which still rounds to 0.300.
constexpr double kBigSplitPad = 0.01;
constexpr std::size_t kRuleWidth = 88;
constexpr std::size_t kAtBatsColumn = 40;
constexpr std::size_t kAtBatsWidth = 6;

// Big-split groups by bucket: A holds -7 to -9, B -10 to -15.
struct SplitGroup {
  // The loop in BigSplit climbs from `to` up to `from`, so a group with the two swapped would sum
  // nothing.
  int from, to;  // to <= from
};
constexpr SplitGroup kGroupA{-7, -9};
constexpr SplitGroup kGroupB{-10, -kSplitBucketLimit};

// The tables are indexed by set, hand and batter group, in that order. Hand 0 stands for both
// hands and is added up from entries 1 and 2; entry 0 is not read here.
double Sum(const BySetHandBats& t, int set, int hand, int group) {
  if (hand != 0) return t[set][hand][group].D();
  return t[set][1][group].D() + t[set][2][group].D();
}

std::optional<double> BigSplit(const CheckSums& s, SplitGroup g, int hand, int set) {
  double hits = 0, atBats = 0;
  for (int k = g.to; k <= g.from; ++k) {
    // The buckets are shifted by the limit because k is negative: with a limit of 15, -15 reads
    // entry 0 and -7 reads entry 8. The set is the last index here, not the first as in
    // BySetHandBats.
    hits += s.SplitBucketHits[k + kSplitBucketLimit][hand][set].D();
    atBats += s.SplitBucketAtBats[k + kSplitBucketLimit][hand][set].D();
  }
  return Quotient(hits, atBats + kBigSplitPad);
}

}  // namespace

void WriteHandednessLines(ReportWriter& w, const CheckSums& s) {
  const std::string rule(kRuleWidth, '-');
  w.Line(rule);
  auto average = [&](int set) {
    // Both hands are added before dividing, which weights each by its at-bats: 30 for 100 and 10
    // for 50 give 40 / 150 = .267, not the .250 midway between .300 and .200.
    return Quotient(s.HitsVsHand[set][1].D() + s.HitsVsHand[set][2].D(),
                    s.AtBatsVsHand[set][1].D() + s.AtBatsVsHand[set][2].D());
  };
  ValueLine(w, "Batting Avg ", average(kReal), average(kReplay), ".##0");
  w.EmptyLine();
  auto byBats = [&](int set, int group) {
    return Quotient(Sum(s.HitsByBats, set, 0, group), Sum(s.AtBatsByBats, set, 0, group));
  };
  ValueLine(w, "LH batters ", byBats(kReal, 1), byBats(kReplay, 1), ".##0");
  ValueLine(w, "RH batters ", byBats(kReal, 2), byBats(kReplay, 2), ".##0");
  ValueLine(w, "SH batters ", byBats(kReal, 3), byBats(kReplay, 3), ".##0");
  w.EmptyLine();
  // Left- and right-handed batters only: switch hitters are left out here.
  auto byHand = [&](int set, int hand) {
    return Quotient(s.HitsByBats[set][hand][1].D() + s.HitsByBats[set][hand][2].D(),
                    s.AtBatsByBats[set][hand][1].D() + s.AtBatsByBats[set][hand][2].D());
  };
  ValueLine(w, "vs LH Pitchers ", byHand(kReal, 1), byHand(kReplay, 1), ".##0");
  ValueLine(w, "vs RH Pitchers ", byHand(kReal, 2), byHand(kReplay, 2), ".##0");
  struct RegularsRow {
    const char* label;
    int side, hand;
  };
  constexpr RegularsRow regulars[] = {{"Over 200 AB  LL ", 1, 1},
                                      {"             LR ", 1, 2},
                                      {"             RL ", 2, 1},
                                      {"             RR ", 2, 2}};
  for (const auto& row : regulars) {
    auto value = [&](int set) {
      // The side comes before the hand here, the reverse of HitsByBats, where the hand is the
      // second index.
      return Quotient(s.RegularsHits[set][row.side][row.hand], s.RegularsAtBats[set][row.side][row.hand]);
    };
    ValueLine(w, row.label, value(kReal), value(kReplay), ".##0");
  }
  struct SplitRow {
    const char* label;
    SplitGroup group;
    int hand;
  };
  const SplitRow splits[] = {{"Big Split LL 70 to 90 points Vs L ", kGroupA, 1},
                             {"                             Vs R ", kGroupA, 2},
                             {"Big Split LL 100 to 150 points Vs L ", kGroupB, 1},
                             {"                               Vs R ", kGroupB, 2}};
  for (const auto& row : splits)
    ValueLine(w, row.label, BigSplit(s, row.group, row.hand, kReal), BigSplit(s, row.group, row.hand, kReplay),
              "#.000");
  // Attempts, not steals alone, go over the decisions: 80 stolen and 40 caught in 160 decisions
  // give 0.750. Without decisions Quotient returns nothing and the line is left out.
  auto attempts = [&](int set) {
    return Quotient(s.StolenBaseTotal[set].D() + s.CaughtStealingTotal[set].D(), s.GameDecisions[set].D());
  };
  ValueLine(w, "SB/Game ", attempts(kReal), attempts(kReplay), "0.000");
  w.Line(rule);
}

void WriteMatchupTables(ReportWriter& w, const CheckSums& s) {
  struct Row {
    const char* label;
    int group, hand;  // hand 0: both hands summed before the one division
  };
  // The order matters: TriplesRows keeps its rows by position, so a row moved or inserted changes
  // what that table shows.
  constexpr Row rows[] = {{"LH batters                ", 1, 0}, {"LH batters vs LH pitchers ", 1, 1},
                          {"LH batters vs RH pitchers ", 1, 2}, {"RH batters                ", 2, 0},
                          {"RH batters vs LH pitchers ", 2, 1}, {"RH batters vs RH pitchers ", 2, 2}};
  enum class Rows { All, TriplesRows, VsRows };
  struct Table {
    const char* heading;
    Rows rows;
    const BySetHandBats& dividend;
    const BySetHandBats& divisor;
    const BySetHandBats* divisorToo;  // added to the divisor (walks over at-bats plus walks)
  };
  const Table tables[] = {
      {"BATTING", Rows::All, s.HitsByBats, s.AtBatsByBats, nullptr},
      {"WALKS", Rows::All, s.WalksByBats, s.AtBatsByBats, &s.WalksByBats},
      {"DOUBLES % of hits", Rows::All, s.DoublesByBats, s.HitsByBats, nullptr},
      {"TRIPLES % of hits", Rows::TriplesRows, s.TriplesByBats, s.HitsByBats, nullptr},
      {"HOME RUNS % of hits", Rows::All, s.HomeRunsByBats, s.HitsByBats, nullptr},
      {"STRIKEOUTS", Rows::VsRows, s.StrikeoutsByBats, s.AtBatsByBats, nullptr},
  };
  const std::string rule(kRuleWidth, '-');
  bool first = true;
  for (const auto& table : tables) {
    if (!first) w.Line(rule);
    first = false;
    w.Line(table.heading);
    for (int r = 0; r < 6; ++r) {
      const Row& row = rows[r];
      if (table.rows == Rows::TriplesRows && r > 3) continue;
      if (table.rows == Rows::VsRows && row.hand == 0) continue;
      // The walks table adds the walks to its own divisor: 10 walks and 90 at-bats give 10 / 100 =
      // .100.
      auto value = [&](int set) {
        double divisor = Sum(table.divisor, set, row.hand, row.group);
        if (table.divisorToo) divisor += Sum(*table.divisorToo, set, row.hand, row.group);
        return Quotient(Sum(table.dividend, set, row.hand, row.group), divisor);
      };
      // The row is built as one segment and written whole or not at all: if either set has a zero
      // divisor, the label and the at-bats item go too.
      Segment line = w.Next();
      line.Text(row.label).Formatted(value(kReal), ".##0").Text(" ").Formatted(value(kReplay), ".##0");
      // Compares pointers, not text: true in the first table, where both sides are the same stored
      // pointer.
      if (table.heading == tables[0].heading && row.hand != 0) {
        const double gathered = static_cast<double>(s.ReplayAtBatsByBatsGathered[row.hand][row.group]);
        line.Column(kAtBatsColumn).Text("AB:").Text(platform::Right("    " + NumberText(gathered), kAtBatsWidth));
      }
      w.Line(line);
    }
  }
  w.Line(rule);
}

}  // namespace halvar::devtools::statcheck
