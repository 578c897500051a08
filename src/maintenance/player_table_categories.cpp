/*
 * Turns the name of a statistic into the text of a player table cell. DisplayPlayer walks the
 * categories of a layout, looks up each name and asks the playoff functions or CategoryValue for
 * the value. CategoryValue sends the name to the home and road table, the real and replay figures,
 * the rule table, the range ratings or the fielding totals, in that order. Set 1 is the real
 * season and set 2 the replay. A value of nullopt leaves the cell as it was, while an empty string
 * overwrites it. Adjusted ERA and runs created pass through the shared formula state.
 */
#include "maintenance/player_table_categories.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <unordered_map>

#include "formulas/inputs.h"
#include "formulas/norms.h"
#include "formulas/runs_created.h"
#include "formulas/state.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/ratings/season_usage.h"
#include "platform/basic.h"
#include "records/era_record.h"
#include "records/park_record.h"
#include "records/team_record.h"

namespace halvar::maintenance::player_table {

namespace {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pi = records::pitching_line;
namespace fl = records::fielding_line;
namespace px = records::player_extra;
namespace ps = records::playoff_stats;

// A negative number turns into a huge index, so a lower bound has to be tested on the int before
// the cast.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// A batting line's counts, each widened.
struct Line {
  // Of, Plus and Minus fill these fields by position. A field added or moved here must be added or
  // moved in all three, or counts land under the wrong statistic without a compile error.
  long ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, k = 0, rbi = 0, ibb = 0, hbp = 0, sh = 0, sf = 0;
};

Line Of(records::ConstBattingLineView v) {
  return {v.Get(bl::AtBats),           v.Get(bl::Hits),       v.Get(bl::Doubles),      v.Get(bl::Triples),
          v.Get(bl::HomeRuns),         v.Get(bl::Walks),      v.Get(bl::Strikeouts),   v.Get(bl::RunsBattedIn),
          v.Get(bl::IntentionalWalks), v.Get(bl::HitByPitch), v.Get(bl::SacrificeHits), v.Get(bl::SacrificeFlies)};
}

Line Plus(const Line& a, const Line& b) {
  return {a.ab + b.ab, a.h + b.h,   a.d + b.d,     a.t + b.t,     a.hr + b.hr, a.bb + b.bb,
          a.k + b.k,   a.rbi + b.rbi, a.ibb + b.ibb, a.hbp + b.hbp, a.sh + b.sh, a.sf + b.sf};
}
// Used to get a road line from a whole line and its home part. Nothing is held at zero, so a home
// count above the whole one comes out negative.
Line Minus(const Line& a, const Line& b) {
  return {a.ab - b.ab, a.h - b.h,   a.d - b.d,     a.t - b.t,     a.hr - b.hr, a.bb - b.bb,
          a.k - b.k,   a.rbi - b.rbi, a.ibb - b.ibb, a.hbp - b.hbp, a.sh - b.sh, a.sf - b.sf};
}

// A hit already counts one base, so a double adds one more, a triple two and a home run three: 10
// hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17.
long TotalBases(const Line& l) { return l.h + l.d + 2 * l.t + 3 * l.hr; }
// No at bats gives 0, not a division by zero. The cast comes before the division, which would
// otherwise drop the fraction.
double Avg(const Line& l) { return l.ab < 1 ? 0 : static_cast<double>(l.h) / l.ab; }
double Obp(const Line& l) {
  // Sacrifice flies count in the divisor and sacrifice hits do not: 30 hits and 10 walks in 100 at
  // bats give 40 / 110 = .364.
  const long d = l.ab + l.bb + l.hbp + l.sf;
  return d <= 0 ? 0 : static_cast<double>(l.h + l.bb + l.hbp) / d;
}
double Slg(const Line& l) { return l.ab <= 0 ? 0 : static_cast<double>(TotalBases(l)) / l.ab; }

std::string Plain(long v) { return std::to_string(v); }
// Gives the text as a CellValue, so that a lambda can return it and a conditional can pair it with
// nullopt.
CellValue Pic(double v, std::string_view picture) { return Picture(v, picture); }

// Innings as whole innings and the outs of the unfinished one as tenths.
double InningsShown(long outs) {
  // 20 outs are 6 whole innings and 2 outs, shown as 6.2. This is for display; rates below divide
  // the outs by 3 instead.
  const long whole = outs / 3;
  return whole + static_cast<double>(outs - 3 * whole) / 10;
}

using Rule = std::function<CellValue(const RowPlayer&)>;
using RuleTable = std::unordered_map<std::string, Rule>;

// The season line is the sum of the lines against left and right-handers, so an edit to one side
// shows in the total.
Line Whole(const RowPlayer& w) {
  return Plus(Of(w.player.BattingVsLeft(w.statSet)), Of(w.player.BattingVsRight(w.statSet)));
}
// The same sum for what batters did against this player as a pitcher.
Line Allowed(const RowPlayer& w) {
  return Plus(Of(w.player.PitchingAllowedVsLeft(w.statSet)), Of(w.player.PitchingAllowedVsRight(w.statSet)));
}
records::ConstBattingExtrasView Extras(const RowPlayer& w) { return w.player.BattingExtra(w.statSet); }
records::ConstPitchingLineView Pitching(const RowPlayer& w) { return w.player.Pitching(w.statSet); }

using LineOf = std::function<Line(const RowPlayer&)>;

// `line` picks the split and `f` the figure. Both are copied into the rule, which lives on in the
// table after this call returns.
void AddStem(RuleTable& rules, const std::string& name, const LineOf& line, std::function<CellValue(const Line&)> f) {
  rules.emplace(name, [line, f](const RowPlayer& w) { return f(line(w)); });
}

// The counting stems a line batted and a line allowed share.
void AddCountingStems(RuleTable& rules, const std::string& suffix, const LineOf& line) {
  // The suffix brings its own leading blank: "HITS" and " VS LEFTY" make the key "HITS VS LEFTY".
  // The whole key has to equal the trimmed, upper-case category name.
  AddStem(rules, "AT BATS" + suffix, line, [](const Line& l) { return Plain(l.ab); });
  AddStem(rules, "HITS" + suffix, line, [](const Line& l) { return Plain(l.h); });
  AddStem(rules, "DOUBLES" + suffix, line, [](const Line& l) { return Plain(l.d); });
  AddStem(rules, "TRIPLES" + suffix, line, [](const Line& l) { return Plain(l.t); });
  AddStem(rules, "HOME RUNS" + suffix, line, [](const Line& l) { return Plain(l.hr); });
  AddStem(rules, "RUNS BATTED IN" + suffix, line, [](const Line& l) { return Plain(l.rbi); });
  AddStem(rules, "BASE ON BALLS" + suffix, line, [](const Line& l) { return Plain(l.bb); });
  AddStem(rules, "STRIKEOUTS" + suffix, line, [](const Line& l) { return Plain(l.k); });
}

// The twelve batting stems that the split names are built from.
void AddBattingStems(RuleTable& rules, const std::string& suffix, const LineOf& line) {
  // Adds the four figures below to the eight counts, under the same suffix.
  AddCountingStems(rules, suffix, line);
  AddStem(rules, "TOTAL BASES" + suffix, line, [](const Line& l) { return Plain(TotalBases(l)); });
  AddStem(rules, "BATTING AVERAGE" + suffix, line, [](const Line& l) { return Pic(Avg(l), "#.000"); });
  AddStem(rules, "ON BASE PCT" + suffix, line, [](const Line& l) { return Pic(Obp(l), "#.000"); });
  AddStem(rules, "SLUGGING PCT" + suffix, line, [](const Line& l) { return Pic(Slg(l), "#.000"); });
}

// Callers' suffixes already contain " ALLOWED", as in "HITS ALLOWED VS LEFTY". The rates carry
// "OPPONENT" in front, and there is no total bases stem here.
void AddAllowedStems(RuleTable& rules, const std::string& suffix, const LineOf& line) {
  AddCountingStems(rules, suffix, line);
  AddStem(rules, "OPPONENT BATTING AVERAGE" + suffix, line, [](const Line& l) { return Pic(Avg(l), "#.000"); });
  AddStem(rules, "OPPONENT ON BASE PCT" + suffix, line, [](const Line& l) { return Pic(Obp(l), "###.000"); });
  AddStem(rules, "OPPONENT SLUGGING PCT" + suffix, line, [](const Line& l) { return Pic(Slg(l), "###.000"); });
}

// --- the season batting, scoring-position and steal-by-base rules -----------

void AddBatting(RuleTable& r) {
  // These helpers hold the table by reference for the length of this function; the rules they
  // store copy `f` or `field`, since those parameters are gone when a rule runs.
  auto whole = [&](const char* name, std::function<CellValue(const Line&)> f) {
    r.emplace(name, [f](const RowPlayer& w) { return f(Whole(w)); });
  };
  auto extra = [&](const char* name, auto field) {
    r.emplace(name, [field](const RowPlayer& w) -> CellValue { return Plain(Extras(w).Get(field)); });
  };
  // Intentional walks are a separate count in the line and are not added here.
  whole("PLATE APPEARANCES", [](const Line& l) { return Plain(l.ab + l.bb + l.hbp + l.sh + l.sf); });
  extra("GAMES PLAYED", be::Games);
  whole("AT BATS", [](const Line& l) { return Plain(l.ab); });
  whole("HITS", [](const Line& l) { return Plain(l.h); });
  whole("DOUBLES", [](const Line& l) { return Plain(l.d); });
  whole("TRIPLES", [](const Line& l) { return Plain(l.t); });
  whole("HOME RUNS", [](const Line& l) { return Plain(l.hr); });
  // Ten times home runs per at bat, despite the name: the figure the table has always shown.
  whole("HOME RUN%", [](const Line& l) { return Pic(l.ab <= 0 ? 0 : 10.0 * l.hr / l.ab, "#0.0"); });
  extra("RUNS", be::Runs);
  whole("RUNS BATTED IN", [](const Line& l) { return Plain(l.rbi); });
  whole("BASE ON BALLS", [](const Line& l) { return Plain(l.bb); });
  whole("STRIKEOUTS", [](const Line& l) { return Plain(l.k); });
  whole("HIT BY PITCH", [](const Line& l) { return Plain(l.hbp); });
  whole("INTENTIONAL WALKS", [](const Line& l) { return Plain(l.ibb); });
  extra("STOLEN BASES", be::StolenBases);
  extra("CAUGHT STEALING", be::CaughtStealing);
  whole("BATTING AVERAGE", [](const Line& l) { return Pic(Avg(l), "#.000"); });
  whole("ON BASE PCT", [](const Line& l) { return Pic(Obp(l), "#.000"); });
  whole("SLUGGING PCT", [](const Line& l) { return Pic(Slg(l), "#.000"); });
  whole("ON BASE + SLUG", [](const Line& l) { return Pic(Obp(l) + Slg(l), "#.000"); });
  // Takes the one side's line alone, so both parts of the sum have that side's at bats and walks
  // under them.
  r.emplace("ON BASE + SLUG VS L", [](const RowPlayer& w) -> CellValue {
    const Line l = Of(w.player.BattingVsLeft(w.statSet));
    return Pic(Obp(l) + Slg(l), "#.000");
  });
  r.emplace("ON BASE + SLUG VS R", [](const RowPlayer& w) -> CellValue {
    const Line l = Of(w.player.BattingVsRight(w.statSet));
    return Pic(Obp(l) + Slg(l), "#.000");
  });
  // What remains is the extra bases per at bat: 17 total bases and 10 hits in 40 at bats give .425
  // - .250 = .175.
  whole("ISOLATED POWER", [](const Line& l) { return Pic(Slg(l) - Avg(l), "#.000"); });
  r.emplace("TOTAL AVERAGE", [](const RowPlayer& w) -> CellValue {
    const Line l = Whole(w);
    const auto x = Extras(w);
    // The divisor is the outs he made: at bats without a hit, times caught stealing and double
    // plays grounded into. With 365 of those and 325 bases from hits, walks, hit by pitch and
    // steals, the figure is 325 / 365 = .890.
    const long d = l.ab - l.h + x.Get(be::CaughtStealing) + x.Get(be::GroundedIntoDoublePlays);
    const long n = TotalBases(l) + l.bb + l.hbp + x.Get(be::StolenBases);
    return Pic(d <= 0 ? 0 : static_cast<double>(n) / d, "#.000");
  });
  r.emplace("STOLEN BASE PCT", [](const RowPlayer& w) -> CellValue {
    // No steals gives 0 and also keeps 0 out of the divisor. The figure is a fraction, so 30
    // steals in 40 tries show .750, where the by-base percentages further down would show 75.0.
    const long sb = Extras(w).Get(be::StolenBases), cs = Extras(w).Get(be::CaughtStealing);
    return Pic(sb == 0 ? 0 : static_cast<double>(sb) / (sb + cs), "#.000");
  });
  r.emplace("RUNS CREATED/27 OUTS", [](const RowPlayer& w) -> CellValue {
    // The entry goes along with the record because the formula's selection names the player by
    // entry and set.
    return Pic(RunsCreatedPer27(w.player, w.entry, w.statSet), "##.0");
  });
  whole("SACRIFICE HITS", [](const Line& l) { return Plain(l.sh); });
  whole("SACRIFICE FLIES", [](const Line& l) { return Plain(l.sf); });
  extra("GRAND SLAMS", be::GrandSlams);
  whole("TOTAL BASES", [](const Line& l) { return Plain(TotalBases(l)); });
  extra("GROUND INTO DOUBLE PLAY", be::GroundedIntoDoublePlays);
  // Both streaks are read from the replay set, whichever set the grid shows.
  r.emplace("CURRENT HIT STREAK",
            [](const RowPlayer& w) -> CellValue { return Plain(w.player.BattingExtra(2).Get(be::CurrentHitStreak)); });
  r.emplace("LONG HIT STREAK",
            [](const RowPlayer& w) -> CellValue { return Plain(w.player.BattingExtra(2).Get(be::LongestHitStreak)); });

  // Scoring position: one line, whatever the set.
  auto field = [&](const char* name, auto f) {
    r.emplace(name, [f](const RowPlayer& w) -> CellValue { return Plain(w.player.Get(f)); });
  };
  field("AT BATS WITH RISP", pl::RispAtBats);
  field("HITS WITH RISP", pl::RispHits);
  field("HOME RUNS WITH RISP", pl::RispHomeRuns);
  field("RUNS BATTED IN WITH RISP", pl::RispRunsBattedIn);
  r.emplace("BATTING AVERAGE WITH RISP", [](const RowPlayer& w) -> CellValue {
    // The average is worked out from the two stored counts; no at bats gives .000.
    const long ab = w.player.Get(pl::RispAtBats);
    return Pic(ab < 1 ? 0 : static_cast<double>(w.player.Get(pl::RispHits)) / ab, "#.000");
  });
  // The field holds four numbers in the order of `stems`, counted from 1: at bats, hits, home
  // runs, runs batted in. The average below relies on that order, dividing number 2 by number 1.
  auto fourBytes = [&](const std::string& suffix, auto f) {
    const char* stems[] = {"AT BATS", "HITS", "HOME RUNS", "RUNS BATTED IN"};
    for (std::size_t i = 0; i < 4; ++i)
      r.emplace(std::string(stems[i]) + suffix,
                [f, i](const RowPlayer& w) -> CellValue { return Plain(w.player.Get(f, i + 1)); });
    r.emplace("BATTING AVERAGE" + suffix, [f](const RowPlayer& w) -> CellValue {
      const long ab = w.player.Get(f, 1);
      return Pic(ab < 1 ? 0 : static_cast<double>(w.player.Get(f, 2)) / ab, "#.000");
    });
  };
  fourBytes(" WITH RISP - 2 OUT", pl::Risp2OutLine);
  fourBytes(" WITH BASES LOADED", pl::BasesLoadedLine);

  // Steals by base: kept for the replay set only.
  const char* bases[] = {"2ND", "3RD", "HOME"};
  // `b` counts from 0 and the stored fields from 1, hence b + 1: 2ND is element 1 and HOME is
  // element 3.
  for (std::size_t b = 0; b < 3; ++b) {
    r.emplace(std::string("STEALS OF ") + bases[b], [b](const RowPlayer& w) -> CellValue {
      if (w.statSet != 2) return std::nullopt;
      return Plain(w.player.Get(pl::StealsByBase, b + 1));
    });
    r.emplace(std::string("CAUGHT STEALING ") + bases[b], [b](const RowPlayer& w) -> CellValue {
      if (w.statSet != 2) return std::nullopt;
      return Plain(w.player.Get(pl::CaughtStealingByBase, b + 1));
    });
    r.emplace(std::string("STEALS OF ") + bases[b] + " PCT", [b](const RowPlayer& w) -> CellValue {
      // An empty string, not nullopt: the percentage cell is written blank, while the two counts
      // above leave theirs as it was.
      if (w.statSet != 2) return std::string();
      const long sb = w.player.Get(pl::StealsByBase, b + 1), cs = w.player.Get(pl::CaughtStealingByBase, b + 1);
      if (sb + cs == 0) return std::string();
      return Pic(100.0 * sb / (sb + cs), "##0.0");
    });
  }
  // The matching " VS RIGHTY" stems are added in AddPitching.
  AddBattingStems(r, " VS LEFTY", [](const RowPlayer& w) { return Of(w.player.BattingVsLeft(w.statSet)); });
}

// --- ratings, adjusted figures and the pitcher and catcher extras -----------

std::string RatingMarks(int code) {
  // The starter, relief and closer ratings share these marks; a code other than 0, 1 or 2 shows
  // nothing.
  switch (code) {
    case 0: return "-";
    case 1: return "+";
    case 2: return "++";
    default: return "";
  }
}

// The league norms of the adjusted figures.
struct Norms {
  // A norm left at 0 means none is known. PlusBatting then shows no figure, as a comparison would
  // divide by zero.
  double era = 0, ba = 0, obp = 0, slg = 0;
};

// Clubs 41 to 80 form the second league, and values 100 higher follow the same split. Everything
// else counts as the first league: 145 gives 2, 120 gives 1, and a free agent's 99 gives 1.
int LeagueIndexOf(int team) { return (team >= 41 && team <= 80) || (team >= 141 && team <= 180) ? 2 : 1; }

int PlusPark(const RowPlayer& w) {
  const int t = w.player.Get(pl::TeamNumber);
  // The real season uses the home park in the player's record, the replay the park of his present
  // club. A replay player without a club gets park 1.
  if (w.statSet == 1) return w.player.Get(pl::HomePark);
  if (t >= 1 && t <= 80) return league::League().teams.TeamTable[Z(t)].Get(records::team::ParkNumber);
  return 1;
}

Norms NormsOf(const RowPlayer& w) {
  if (w.statSet == 2) {
    // Replay norms are kept per league, so the league comes from his team number and the year
    // plays no part.
    const reports::ReplayLeagueNorms& r = CurrentReplayNorms();
    const int k = LeagueIndexOf(w.player.Get(pl::TeamNumber));
    return {r.era[Z(k)], r.ba[Z(k)], r.obp[Z(k)], r.slg[Z(k)]};
  }
  const int year = w.player.Get(pl::Year), lg = w.player.Get(pl::League);
  // Tested before the table is read: a year and league without a season give zero norms.
  if (!league::IsEraSeason(year, lg)) return {};
  const auto& e = league::League().era.At(year, lg);
  return {e.Get(records::era::EarnedRunAverage), e.Get(records::era::BattingAverage),
          e.Get(records::era::OnBasePercentage), e.Get(records::era::SluggingPercentage)};
}

double HalfWayFactor(const records::ParkRecord& park, records::park::HandYearTable table, int year, double w) {
  // Years outside the factor tables count as neutral.
  if (year < records::park::kFirstFactorYear || year > records::park::kLastFactorYear) return 1;
  const double left = park.Get(table(1, year)), right = park.Get(table(2, year));
  // Each side's factor goes half way to a neutral 100, and the two are weighted by his at bats. A
  // left factor of 120 and a right one of 100 with a quarter of the at bats against left-handers
  // give 0.25 * 1.10 + 0.75 * 1.00 = 1.025.
  return w * (left + 100) / 200 + (1 - w) * (right + 100) / 200;
}

// `which` picks the figure: 0 batting average, 1 on base, 2 slugging, and otherwise on base and
// slugging combined. The result is a percentage of the league norm, so 100 is an average player.
CellValue PlusBatting(const RowPlayer& w, int which) {
  const Line l = Whole(w);
  // The share of his at bats against left-handers. Without at bats it is set to 1 to avoid
  // dividing by zero; on-base can still have a value then, from walks.
  const double wLeft = l.ab > 0 ? static_cast<double>(w.player.BattingVsLeft(w.statSet).Get(bl::AtBats)) / l.ab : 1;
  const int park = PlusPark(w), year = w.player.Get(pl::Year);
  // Factors stay at 1, which changes nothing, when the park number is below 1 or past the table.
  double fh = 1, fd = 1, ft = 1, fhr = 1;
  const auto& parks = league::League().parks.ParkTable;
  if (park >= 1 && Z(park) < parks.size()) {
    const auto& p = parks[Z(park)];
    fh = HalfWayFactor(p, records::park::HitsFactor, year, wLeft);
    fd = HalfWayFactor(p, records::park::DoublesFactor, year, wLeft);
    ft = HalfWayFactor(p, records::park::TriplesFactor, year, wLeft);
    fhr = HalfWayFactor(p, records::park::HomeRunsFactor, year, wLeft);
  }
  // Dividing by the factor takes the park's help out of a count; a factor of 0 leaves the count as
  // it is.
  auto over = [](double a, double b) { return b != 0 ? a / b : a; };
  // 150 hits under a factor of 1.05 count as 142.9, which over 500 at bats is .286.
  const double aBa = l.ab > 0 ? over(l.h, fh) / l.ab : 0;
  const long obpDiv = l.ab + l.bb + l.hbp + l.sf;
  // The park factor touches the hits alone. Walks, hit by pitch and the divisor go in as recorded.
  const double aObp = obpDiv > 0 ? (over(l.h, fh) + l.bb + l.hbp) / obpDiv : 0;
  // This is the total bases sum taken apart, so that hits, doubles, triples and home runs can each
  // have their own factor.
  const double aSlg = l.ab > 0 ? (over(l.h, fh) + over(l.d, fd) + over(2.0 * l.t, ft) + over(3.0 * l.hr, fhr)) / l.ab : 0;
  const Norms n = NormsOf(w);
  double value = 0, norm = 0;
  switch (which) {
    case 0: value = aBa, norm = n.ba; break;
    case 1: value = aObp, norm = n.obp; break;
    case 2: value = aSlg, norm = n.slg; break;
    default: {
      // The norm is the plain sum of both league figures, so an average player, with both ratios
      // and therefore both weights at 1, comes to exactly 100.
      norm = n.obp + n.slg;
      const double rO = n.obp > 0 ? aObp / n.obp : 0, rS = n.slg > 0 ? aSlg / n.slg : 0;
      // Each part is weighted by a power of its own ratio to the league, with a different exponent
      // above and below the norm. A missing norm made the ratio 0, which drops that part.
      const double wO = std::pow(rO, rO >= 1 ? 0.74 : 1.45), wS = std::pow(rS, rS >= 1 ? 0.54 : 1.65);
      value = wO * aObp + wS * aSlg;
    }
  }
  if (norm <= 0) return std::nullopt;
  value = value / norm * 100;
  // The cap keeps the figure to the three digits of the picture.
  if (value > 999) value = 999;
  // A player with nothing to measure gets no figure, not a 0.
  if (value <= 0) return std::nullopt;
  return Pic(value, "##0");
}

CellValue EraPlusValue(const RowPlayer& w) {
  const auto p = Pitching(w);
  const long outs = p.Get(pi::OutsPitched);
  // Without an out there is no ERA to compare, and the division below would fail.
  if (outs < 1) return std::nullopt;
  // The norms travel through shared formula state. Year, league and park are set before
  // ComputePlusStatNorms is called, and ParkRunNorms and ReferenceRunNorm are read after it; keep
  // that order, or the figure rests on another player's norms.
  auto& f = formulas::Formulas();
  f.NormYear = w.player.Get(pl::Year);
  f.NormLeague = w.statSet == 2 ? LeagueIndexOf(w.player.Get(pl::TeamNumber)) : w.player.Get(pl::League);
  f.NormParkNumber = PlusPark(w);
  const auto& lg = league::League();
  formulas::ComputePlusStatNorms({lg.era.EraTable, lg.parks.ParkTable});
  // 60 earned runs in 540 outs are 60 in 180 innings, an ERA of 3.00.
  const double era = 9.0 * p.Get(pi::EarnedRuns) / (outs / 3.0);
  const double factor = formulas::ParkRunFactor(f.ParkRunNorms[3], f.ReferenceRunNorm);
  return Pic(formulas::EraPlus(NormsOf(w).era, era, factor), "##00");
}

void AddRatings(RuleTable& r) {
  auto plain = [&](const char* name, auto f) {
    r.emplace(name, [f](const RowPlayer& w) -> CellValue { return Plain(w.player.Get(f)); });
  };
  // These ratings are stored with 100 added: 103 shows as 3, and a value below 100 shows nothing.
  auto above100 = [&](const char* name, auto f) {
    r.emplace(name, [f](const RowPlayer& w) -> CellValue {
      const int v = w.player.Get(f);
      if (v < 100) return std::nullopt;
      return Plain(v - 100);
    });
  };
  plain("DURABILITY", pl::Durability);
  r.emplace("BATTER TYPE", [](const RowPlayer& w) -> CellValue {
    std::string text;
    // The ground or fly part may be missing, the direction part is not: type 102 with ball type 1
    // gives "GB/Pull", and an unlisted type with ball type 3 gives "Spray".
    switch (w.player.Get(pl::BatterType)) {
      case 101: text = "GB+/"; break;
      case 102: text = "GB/"; break;
      case 103: text = "Fly/"; break;
      case 104: text = "Fly+/"; break;
      default: break;
    }
    const int dir = w.player.Get(pl::BattedBallType);
    return text + (dir == 1 ? "Pull" : dir == 2 ? "Dead" : "Spray");
  });
  above100("SB JUMP", pl::StealJumpRating);
  above100("BUNT RATING - HIT", pl::BuntHitRating);
  above100("BUNT RATING - SAC", pl::BuntSacRating);
  plain("HIT AND RUN", pl::HitAndRunRating);
  plain("POWER VS LEFTY", pl::PowerVsLeft);
  plain("POWER VS RIGHTY", pl::PowerVsRight);
  plain("BASE RUNNING", pl::BaseRunningRating);
  r.emplace("PITCHER TYPE", [](const RowPlayer& w) -> CellValue {
    static const char* kTypes[] = {"Standard", "GB+++", "GB++", "GB+", "GB", "Fly", "Fly+", "Fly++", "Fly+++"};
    const int code = w.player.Get(pl::PitcherType);
    // The range test guards the index into the nine names; a code outside 100 to 108 gives an
    // empty text.
    return code >= 100 && code <= 108 ? kTypes[code - 100] : "";
  });
  r.emplace("SPECIALTY PITCH", [](const RowPlayer& w) -> CellValue {
    static const char* kPitches[] = {"fastball", "change",   "curve",  "knuckle", "screw",   "slider",
                                     "spit",     "cutter",   "splitter", "sinker", "forkball"};
    int code = w.player.Get(pl::SpecialtyPitch);
    // A code outside the list counts as the first pitch, so 0 shows as "Fastball". This also keeps
    // the index below within the array.
    if (code < 100 || code > 110) code = 100;
    std::string name = kPitches[code - 100];
    // The cast matters because toupper is undefined for a negative char.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
  });
  plain("FASTBALL SPEED", pl::FastballSpeed);
  plain("HOLD RUNNERS RATE", pl::HoldRating);
  plain("CLUTCH PITCHING", pl::ClutchPitching);
  r.emplace("STARTER RATING", [](const RowPlayer& w) -> CellValue { return RatingMarks(w.player.Get(pl::StarterRating)); });
  r.emplace("RELIEF RATING", [](const RowPlayer& w) -> CellValue { return RatingMarks(w.player.Get(pl::ReliefRating)); });
  r.emplace("CLOSER RATING", [](const RowPlayer& w) -> CellValue { return RatingMarks(w.player.Get(pl::CloserRating)); });
  plain("PASSED BALL RATE", pl::PassedBallRate);

  r.emplace("EARNED RUN AVERAGE+", EraPlusValue);
  r.emplace("BATTING AVERAGE+", [](const RowPlayer& w) { return PlusBatting(w, 0); });
  r.emplace("ON BASE+", [](const RowPlayer& w) { return PlusBatting(w, 1); });
  r.emplace("SLUGGING+", [](const RowPlayer& w) { return PlusBatting(w, 2); });
  r.emplace("ON BASE + SLUGGING+", [](const RowPlayer& w) { return PlusBatting(w, 3); });
}

// Takes a part and its whole as counts: 3 of 4 gives 75.0, and an empty whole gives 0.0.
CellValue Percent(long part, long whole) { return Pic(whole == 0 ? 0 : 100.0 * part / whole, "##0.0"); }

// The catchers' and pitchers' steals against them, under one set of names.
struct StealNames {
  const char* stolen;
  const char* caught;
  const char* percent;
};
template <class Stolen, class Caught>
void AddSteals(RuleTable& r, const std::string& prefix, StealNames names, Stolen sb, Caught cs) {
  // The fields hold one number per stat set, indexed by the set number itself.
  r.emplace(prefix + names.stolen, [sb](const RowPlayer& w) -> CellValue { return Plain(w.player.Get(sb, Z(w.statSet))); });
  r.emplace(prefix + names.caught, [cs](const RowPlayer& w) -> CellValue { return Plain(w.player.Get(cs, Z(w.statSet))); });
  r.emplace(prefix + names.percent, [sb, cs](const RowPlayer& w) -> CellValue {
    const long s = w.player.Get(sb, Z(w.statSet)), c = w.player.Get(cs, Z(w.statSet));
    return Percent(s, s + c);
  });
}
// Called twice with different endings, so the same figures answer to "CATCHER SB%" and to "CATCHER
// STOLEN BASE PCT".
void AddStealCategories(RuleTable& r, StealNames names) {
  AddSteals(r, "CATCHER", names, pl::CatcherStolenBases, pl::CatcherCaughtStealing);
  AddSteals(r, "PITCHER", names, pl::PitcherStolenBases, pl::PitcherCaughtStealing);
}

void AddExtras(RuleTable& r) {
  // These figures come from the extra record, which is read here without a set number, so they are
  // the same for either set.
  auto extra = [&](const char* name, auto f) {
    r.emplace(name, [f](const RowPlayer& w) -> CellValue { return Plain(w.extra.Get(f)); });
  };
  extra("INHERITED RUNNERS", px::InheritedRunners);
  extra("INHERITED RUNNERS SCORED", px::InheritedRunnersScored);
  r.emplace("INHERITED RUNNERS SCORED%", [](const RowPlayer& w) -> CellValue {
    const long on = w.extra.Get(px::InheritedRunners);
    return on < 1 ? Pic(0, "##0.0") : Percent(w.extra.Get(px::InheritedRunnersScored), on);
  });
  extra("PITCHES", px::Pitches);
  r.emplace("STRIKE%", [](const RowPlayer& w) -> CellValue {
    const long n = w.extra.Get(px::Pitches);
    // Balls are what is stored, and strikes are the rest of the pitches: 100 pitches with 36 balls
    // give 64.0.
    return n < 1 ? Pic(0, "##0.0") : Percent(n - w.extra.Get(px::Balls), n);
  });
  r.emplace("PITCHES/G", [](const RowPlayer& w) -> CellValue {
    // Games come from the replay line whatever set is shown, to go with a pitch count that has no
    // real-season counterpart here.
    const long g = w.player.Pitching(2).Get(pi::Games);
    if (g == 0) return std::nullopt;
    return Pic(static_cast<double>(w.extra.Get(px::Pitches)) / g, "##0.0");
  });
  r.emplace("PITCHES/IP", [](const RowPlayer& w) -> CellValue {
    const long outs = w.player.Pitching(2).Get(pi::OutsPitched);
    if (outs < 1) return std::nullopt;
    // Pitches over a third of the outs: 1500 pitches in 300 outs, or 100 innings, give 15.0.
    return Pic(3.0 * w.extra.Get(px::Pitches) / outs, "##0.0");
  });
  AddStealCategories(r, {" SB", " CS", " SB%"});
  // Unlike the other extra fields above, this one is indexed by the stat set.
  r.emplace("CATCHER PICKOFFS",
            [](const RowPlayer& w) -> CellValue { return Plain(w.extra.Get(px::CatcherBytes, Z(w.statSet))); });
  r.emplace("PITCHER PICKOFFS", [](const RowPlayer& w) -> CellValue { return Plain(Pitching(w).Get(pi::Pickoffs)); });
  r.emplace("PITCHER RUN SUPPORT", [](const RowPlayer& w) -> CellValue {
    const long outs = w.extra.Get(px::RunSupport);
    // RunSupport is used as outs and RunSupportGames as the amount scaled to nine innings: 40 over
    // 270 outs gives 9 * 40 / 90 = 4.00.
    return Pic(outs < 1 ? 0 : 9.0 * w.extra.Get(px::RunSupportGames) / (outs / 3.0), "#####0.00");
  });
  r.emplace("WALKS + HITS/9 INNINGS", [](const RowPlayer& w) -> CellValue {
    const long outs = Pitching(w).Get(pi::OutsPitched);
    const Line a = Allowed(w);
    // The result is per single inning, whatever the category is called: 200 walks and hits in 540
    // outs give 200 / 180 = 1.111.
    return Pic(outs <= 0 ? 0 : (a.bb + a.h) / (outs / 3.0), "#####.000");
  });
  r.emplace("QUALITY STARTS",
            [](const RowPlayer& w) -> CellValue { return Plain(w.player.Get(pl::QualityStarts, Z(w.statSet))); });
}

// --- splits and pitching ------------------------------------------------------

void AddPitching(RuleTable& r) {
  // The remaining batting splits are added here, next to the pitching rules. Pinch hitting has one
  // line that is read without a set number.
  AddBattingStems(r, " VS RIGHTY", [](const RowPlayer& w) { return Of(w.player.BattingVsRight(w.statSet)); });
  AddBattingStems(r, " AS PINCH HITTER", [](const RowPlayer& w) { return Of(w.player.PinchHitting()); });
  auto line = [&](const char* name, auto f) {
    r.emplace(name, [f](const RowPlayer& w) -> CellValue { return Plain(Pitching(w).Get(f)); });
  };
  line("GAMES PITCHED", pi::Games);
  line("GAMES STARTED", pi::GamesStarted);
  line("COMPLETE GAMES", pi::CompleteGames);
  line("GAMES FINISHED", pi::GamesFinished);
  line("SAVES", pi::Saves);
  line("SAVE OPPORTUNITIES", pi::SaveOpportunities);
  r.emplace("BLOWN SAVES", [](const RowPlayer& w) -> CellValue {
    const long o = Pitching(w).Get(pi::SaveOpportunities), s = Pitching(w).Get(pi::Saves);
    // More saves than chances would give a negative count, so nothing is shown.
    if (o < s) return std::nullopt;
    return Plain(o - s);
  });
  r.emplace("SAVE%", [](const RowPlayer& w) -> CellValue {
    const long o = Pitching(w).Get(pi::SaveOpportunities);
    return Pic(o == 0 ? 0 : static_cast<double>(Pitching(w).Get(pi::Saves)) / o, "#.000");
  });
  line("HOLDS", pi::Holds);
  line("WINS", pi::Wins);
  line("LOSSES", pi::Losses);
  r.emplace("WINNING PCT", [](const RowPlayer& w) -> CellValue {
    const long wins = Pitching(w).Get(pi::Wins), losses = Pitching(w).Get(pi::Losses);
    // Testing the wins is enough: 0 wins shows .000 with or without losses, and one win already
    // makes the divisor positive.
    return Pic(wins == 0 ? 0 : static_cast<double>(wins) / (wins + losses), "#.000");
  });
  line("SHUTOUTS", pi::Shutouts);
  line("WILD PITCHES", pi::WildPitches);
  line("BALKS", pi::Balks);
  line("BATTERS FACED", pi::BattersFaced);
  line("RUNS ALLOWED", pi::RunsAllowed);
  line("EARNED RUNS", pi::EarnedRuns);
  r.emplace("INNINGS PITCHED",
            [](const RowPlayer& w) -> CellValue { return Pic(InningsShown(Pitching(w).Get(pi::OutsPitched)), "##0.0"); });
  r.emplace("EARNED RUN AVERAGE", [](const RowPlayer& w) -> CellValue {
    const long o = Pitching(w).Get(pi::OutsPitched);
    return Pic(o < 1 ? 0 : 9.0 * Pitching(w).Get(pi::EarnedRuns) / (o / 3.0), "##0.00");
  });
  r.emplace("PITCHER WIN STREAK", [](const RowPlayer& w) -> CellValue {
    // One signed number serves both streak categories: 4 shows as a win streak of 4, -4 as a loss
    // streak of 4, and 0 leaves both cells alone.
    const long s = w.extra.Get(px::CurrentWinStreak);
    if (s <= 0) return std::nullopt;
    return Plain(s);
  });
  r.emplace("PITCHER LOSS STREAK", [](const RowPlayer& w) -> CellValue {
    const long s = w.extra.Get(px::CurrentWinStreak);
    if (s >= 0) return std::nullopt;
    return Plain(-s);
  });
  // The member pointer says which count of the summed line to show, so a single lambda serves the
  // twelve categories below.
  auto allowed = [&](const char* name, long Line::*f) {
    r.emplace(name, [f](const RowPlayer& w) -> CellValue { return Plain(Allowed(w).*f); });
  };
  allowed("AT BATS ALLOWED", &Line::ab);
  allowed("HITS ALLOWED", &Line::h);
  allowed("DOUBLES ALLOWED", &Line::d);
  allowed("TRIPLES ALLOWED", &Line::t);
  allowed("HOME RUNS ALLOWED", &Line::hr);
  allowed("BASE ON BALLS ALLOWED", &Line::bb);
  allowed("STRIKEOUTS ALLOWED", &Line::k);
  allowed("RUNS BATTED IN ALLOWED", &Line::rbi);
  allowed("SACRIFICE HITS ALLOWED", &Line::sh);
  allowed("SACRIFICE FLIES ALLOWED", &Line::sf);
  allowed("HIT BY PITCH ALLOWED", &Line::hbp);
  allowed("INTENTIONAL WALKS ALLOWED", &Line::ibb);
  r.emplace("OPPONENT BATTING AVERAGE ALLOWED", [](const RowPlayer& w) -> CellValue { return Pic(Avg(Allowed(w)), "#.000"); });
  r.emplace("OPPONENT ON BASE PCT ALLOWED", [](const RowPlayer& w) -> CellValue { return Pic(Obp(Allowed(w)), "###.000"); });
  r.emplace("OPPONENT SLUGGING PCT ALLOWED", [](const RowPlayer& w) -> CellValue { return Pic(Slg(Allowed(w)), "###.000"); });
  // With no outs the rate is taken over a third of an inning.
  constexpr double kNoInnings = 0.3333;
  auto perNine = [&](const char* name, long Line::*f) {
    r.emplace(name, [f](const RowPlayer& w) -> CellValue {
      double ip = Pitching(w).Get(pi::OutsPitched) / 3.0;
      // Two walks without an out give 18 / 0.3333, shown as 54.0, so the wildness still shows
      // instead of a division by zero.
      if (ip == 0) ip = kNoInnings;
      return Pic(9.0 * (Allowed(w).*f) / ip, "#0.0");
    });
  };
  perNine("STRIKEOUTS/9 INNINGS", &Line::k);
  perNine("WALKS/9 INNINGS", &Line::bb);
  perNine("HITS/9 INNINGS", &Line::h);
  AddAllowedStems(r, " ALLOWED VS LEFTY", [](const RowPlayer& w) { return Of(w.player.PitchingAllowedVsLeft(w.statSet)); });
  AddAllowedStems(r, " ALLOWED VS RIGHTY", [](const RowPlayer& w) { return Of(w.player.PitchingAllowedVsRight(w.statSet)); });
}

// --- fielding and base stealing --------------------------------------------------

void AddFielding(RuleTable& r) {
  auto plain = [&](const char* name, auto f) {
    r.emplace(name, [f](const RowPlayer& w) -> CellValue { return Plain(w.player.Get(f)); });
  };
  plain("CATCHER ARM", pl::CatcherArm);
  plain("OUTFIELD ARM", pl::OutfieldArm);
  plain("DOUBLE PLAY PIVOT", pl::DoublePlayPivot);
  const char* codes[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  // The position number doubles as index into `codes`, whose slot 0 is unused, and as the argument
  // to Fielding: position 6 makes keys such as "ERRORS/SS".
  for (int pos = 1; pos <= 9; ++pos) {
    const std::string code = std::string("/") + codes[pos];
    auto f = [&](const char* stat, std::function<CellValue(records::ConstFieldingLineView)> g) {
      // `pos` and `g` are copied into the rule, as the loop has moved on by the time it runs.
      r.emplace(stat + code, [pos, g](const RowPlayer& w) { return g(w.player.Fielding(pos, w.statSet)); });
    };
    f("GAMES", [](auto l) -> CellValue { return Plain(l.Get(fl::Games)); });
    f("PUTOUTS", [](auto l) -> CellValue { return Plain(l.Get(fl::Putouts)); });
    f("ASSISTS", [](auto l) -> CellValue { return Plain(l.Get(fl::Assists)); });
    f("ERRORS", [](auto l) -> CellValue { return Plain(l.Get(fl::Errors)); });
    f("DOUBLE PLAYS", [](auto l) -> CellValue { return Plain(l.Get(fl::DoublePlays)); });
    f("TRIPLE PLAYS", [](auto l) -> CellValue { return Plain(l.Get(fl::TriplePlays)); });
    f("GREAT PLAYS", [](auto l) -> CellValue { return Plain(l.Get(fl::GreatPlays)); });
    f("CHANCES", [](auto l) -> CellValue {
      return Plain(long{l.Get(fl::Putouts)} + l.Get(fl::Assists) + l.Get(fl::Errors));
    });
    f("FIELDING PCT", [](auto l) -> CellValue {
      // Chances are putouts, assists and errors together; 300 chances with 6 errors give 294 / 300
      // = .980.
      const long c = long{l.Get(fl::Putouts)} + l.Get(fl::Assists) + l.Get(fl::Errors);
      return Pic(c <= 0 ? 0 : static_cast<double>(c - l.Get(fl::Errors)) / c, "#.000");
    });
  }
  r.emplace("PASSED BALLS", [](const RowPlayer& w) -> CellValue { return Plain(w.player.Get(pl::PassedBalls, Z(w.statSet))); });
  AddStealCategories(r, {" STOLEN BASES", " CAUGHT STEALING", " STOLEN BASE PCT"});
}

// Every rule by its name; a name given twice keeps its first rule.
const RuleTable& Rules() {
  // Built on the first call and kept for the rest of the run. Since emplace does not replace an
  // entry, the order of the five calls decides which rule a repeated name gets.
  static const RuleTable rules = [] {
    RuleTable r;
    AddBatting(r);
    AddRatings(r);
    AddExtras(r);
    AddPitching(r);
    AddFielding(r);
    return r;
  }();
  return rules;
}

// --- the home and road, real-versus-replay, range and totals displays ---------

bool EndsWith(std::string_view s, std::string_view end) { return s.size() >= end.size() && s.substr(s.size() - end.size()) == end; }

bool IsHomeRoad(const std::string& name) {
  // "STEALS OF HOME" and "CAUGHT STEALING HOME" end in HOME too, but mean the base. They are kept
  // out so that CategoryValue finds them in the rule table.
  return EndsWith(name, "ROAD") ||
         (EndsWith(name, "HOME") && !name.starts_with("STEALS") && !name.starts_with("CAUGHT") &&
          name != "CAUGHT STEALING HOME");
}

CellValue DisplayPlayerDataHomeRoad(const std::string& name, const RowPlayer& w) {
  // The split is offered for the replay only.
  if (w.statSet == 1) return std::nullopt;
  static const RuleTable table = [] {
    RuleTable t;
    auto home = [](const RowPlayer& w) { return Of(w.player.BattingHome()); };
    // No road line is read; it is the whole less the home part, so 150 hits with 80 at home leave
    // 70. The pitching side below works the same way.
    auto road = [](const RowPlayer& w) { return Minus(Whole(w), Of(w.player.BattingHome())); };
    auto homeAllowed = [](const RowPlayer& w) { return Of(w.player.PitchingAllowedHome()); };
    auto roadAllowed = [](const RowPlayer& w) { return Minus(Allowed(w), Of(w.player.PitchingAllowedHome())); };
    AddBattingStems(t, " AT HOME", home);
    AddBattingStems(t, " ON ROAD", road);
    AddAllowedStems(t, " ALLOWED AT HOME", homeAllowed);
    AddAllowedStems(t, " ALLOWED ON ROAD", roadAllowed);
    // The record keeps no home line of runs against the pitcher.
    t.erase("RUNS ALLOWED AT HOME");
    t.erase("RUNS ALLOWED ON ROAD");
    return t;
  }();
  const auto it = table.find(name);
  // Other names that end in HOME or ROAD leave the cell alone.
  if (it == table.end()) return std::nullopt;
  return it->second(w);
}

CellValue RealVsReplayValue(const std::string& name, const records::PlayerRecord& p) {
  const bool pitching = name.starts_with("REAL PITCHING ") || name.starts_with("REPLAY PITCHING ");
  const bool replay = name.starts_with("REPLAY");
  // Length of what stands before the statistic: "REAL " is 5, "REPLAY " 7, and "PITCHING " adds 9.
  // "REPLAY PITCHING ERA" loses 16 characters and leaves "ERA".
  const std::size_t prefix = (replay ? 7 : 5) + (pitching ? 9 : 0);
  // Nothing after the prefix means no statistic, and a shorter name would make substr throw.
  if (name.size() <= prefix) return std::nullopt;
  const std::string stat = name.substr(prefix);
  // The set comes from the name and not from the grid, which lets a real and a replay column stand
  // side by side.
  const int s = replay ? 2 : 1;
  // A count that fails its test leaves the cell empty, so a zero does not appear as "0" in these
  // columns.
  auto plainIf = [](long v, bool ok) -> CellValue { return ok ? CellValue(Plain(v)) : std::nullopt; };
  if (!pitching) {
    const Line l = Plus(Of(p.BattingVsLeft(s)), Of(p.BattingVsRight(s)));
    const auto x = p.BattingExtra(s);
    if (stat == "G") return plainIf(x.Get(be::Games), x.Get(be::Games) > 0);
    if (stat == "AB") return plainIf(l.ab, l.ab > 0);
    if (stat == "2B") return plainIf(l.d, l.d != 0);
    if (stat == "3B") return plainIf(l.t, l.t != 0);
    if (stat == "HR") return plainIf(l.hr, l.hr != 0);
    if (stat == "RBI") return plainIf(l.rbi, l.rbi > 0);
    if (stat == "BB") return plainIf(l.bb, l.bb > 0);
    if (stat == "K") return plainIf(l.k, l.k > 0);
    if (stat == "SB") return plainIf(x.Get(be::StolenBases), x.Get(be::StolenBases) != 0);
    // Placed after the counts on purpose: a player with walks but no at bats still shows the
    // walks, and the rates below are skipped.
    if (l.ab <= 0) return std::nullopt;
    if (stat == "AVG") return Pic(Avg(l), "#.000");
    if (stat == "OB") return Pic(Obp(l), "#.000");
    if (stat == "SLG") return Pic(Slg(l), "#.000");
    if (stat == "OPS") return Pic(Obp(l) + Slg(l), "#.000");
    return std::nullopt;
  }
  const auto line = p.Pitching(s);
  const Line a = Plus(Of(p.PitchingAllowedVsLeft(s)), Of(p.PitchingAllowedVsRight(s)));
  const long outs = line.Get(pi::OutsPitched);
  if (stat == "G") return plainIf(line.Get(pi::Games), line.Get(pi::Games) != 0);
  if (stat == "CG") return plainIf(line.Get(pi::CompleteGames), line.Get(pi::CompleteGames) != 0);
  // Innings depend on games and not on outs, so a pitcher who appeared without getting an out
  // shows 0.0. The rates below need outs or at bats.
  if (stat == "IP") return line.Get(pi::Games) != 0 ? Pic(InningsShown(outs), "##0.0") : std::nullopt;
  if (stat == "H") return plainIf(a.h, a.h > 0);
  if (stat == "HR") return plainIf(a.hr, a.hr != 0);
  if (stat == "BB") return plainIf(a.bb, a.bb > 0);
  if (stat == "K") return plainIf(a.k, a.k > 0);
  if (stat == "W") return plainIf(line.Get(pi::Wins), line.Get(pi::Wins) != 0);
  if (stat == "L") return plainIf(line.Get(pi::Losses), line.Get(pi::Losses) != 0);
  if (stat == "SV") return plainIf(line.Get(pi::Saves), line.Get(pi::Saves) != 0);
  if (stat == "WHIP") return outs > 0 ? Pic((a.h + a.bb) / (outs / 3.0), "#####.000") : std::nullopt;
  if (stat == "AVG") return a.ab > 0 ? Pic(Avg(a), "#.000") : std::nullopt;
  if (stat == "ERA") return outs > 0 ? Pic(9.0 * line.Get(pi::EarnedRuns) / (outs / 3.0), "##0.00") : std::nullopt;
  return std::nullopt;
}

CellValue RangeValue(const std::string& name, const records::PlayerRecord& p) {
  const char* codes[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  // The range is worked out from the record as it stands, and not until a name matches. "RANGE/SS"
  // is position 6; slot 0 of the codes is unused.
  for (int pos = 1; pos <= 9; ++pos)
    if (name == std::string("RANGE/") + codes[pos])
      return Plain(league::FreshPositionRatings(p).range[Z(pos)]);
  return std::nullopt;
}

CellValue FieldingTotalValue(const std::string& name, const RowPlayer& w) {
  // Adds up the nine positions, pitcher and catcher included, for the set shown. The percentage is
  // then taken from the summed chances, not averaged over positions.
  long games = 0, po = 0, a = 0, e = 0, dp = 0, tp = 0, gp = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const auto l = w.player.Fielding(pos, w.statSet);
    games += l.Get(fl::Games), po += l.Get(fl::Putouts), a += l.Get(fl::Assists), e += l.Get(fl::Errors);
    dp += l.Get(fl::DoublePlays), tp += l.Get(fl::TriplePlays), gp += l.Get(fl::GreatPlays);
  }
  const long c = po + a + e;
  if (name == "GAMES/TOTAL") return Plain(games);
  if (name == "CHANCES/TOTAL") return Plain(c);
  if (name == "ASSISTS/TOTAL") return Plain(a);
  if (name == "PUTOUTS/TOTAL") return Plain(po);
  if (name == "ERRORS/TOTAL") return Plain(e);
  if (name == "DOUBLE PLAYS/TOTAL") return Plain(dp);
  if (name == "TRIPLE PLAYS/TOTAL") return Plain(tp);
  if (name == "GREAT PLAYS/TOTAL") return Plain(gp);
  if (name == "FIELDING PCT/TOTAL") return Pic(c <= 0 ? 0 : static_cast<double>(c - e) / c, "#.000");
  return std::nullopt;
}

std::string CategoryNameOf(int category) {
  const auto& names = league::League().names.StatCategoryNames;
  // The lower bound comes first because a negative number would pass through the cast as a huge
  // one. Trimming and upper case make the name fit the rule keys.
  if (category < 0 || Z(category) >= names.size()) return "";
  return platform::UCase(platform::Trim(names[Z(category)]));
}

}  // namespace

std::string Picture(double value, std::string_view picture) { return platform::Format(value, picture); }

double RunsCreatedPer27(const records::PlayerRecord& p, int entry, int statSet) {
  // The stat line's overall figure (its third text), read back as a number.
  formulas::StatSelection selection{0, entry, statSet};
  // The result comes back as text in the shared formula state and is read right after the call,
  // before another calculation can replace it. It has no more digits than that text.
  formulas::ComputeRunsCreatedPer27Outs(selection, &p, nullptr, formulas::StatLineFlags{});
  return platform::Val(formulas::Formulas().RunsCreatedTexts[2]);
}

CellValue CategoryValue(const std::string& name, const RowPlayer& who) {
  // Home and road names go first because their endings decide, whatever they start with. For the
  // real set the two usual endings show "-", to mark a split that is not kept.
  if (IsHomeRoad(name)) {
    if (who.statSet == 1 && (EndsWith(name, "ON ROAD") || EndsWith(name, "AT HOME"))) return std::string("-");
    return DisplayPlayerDataHomeRoad(name, who);
  }
  // The prefix test comes before the rule table, so a name starting with REAL or REPLAY is settled
  // here even when its statistic is unknown.
  if (name.starts_with("REPLAY") || name.starts_with("REAL")) return RealVsReplayValue(name, who.player);
  const auto& rules = Rules();
  // Names missing from the table fall through to the range ratings and then to the fielding
  // totals, which give nullopt for a name they do not know.
  if (const auto it = rules.find(name); it != rules.end()) return it->second(who);
  if (name.starts_with("RANGE")) return RangeValue(name, who.player);
  return FieldingTotalValue(name, who);
}

CellValue PlayoffBattingValue(const std::string& name, const records::PlayoffStatsRecord& playoff) {
  // The two batting lines are added up as for the season. No stat set is involved, and a name not
  // listed here leaves the cell as it was.
  const Line l = Plus(Of(playoff.Batting(1)), Of(playoff.Batting(2)));
  const auto x = playoff.BattingExtra();
  if (name == "GAMES PLAYED") return Plain(x.Get(be::Games));
  if (name == "AT BATS") return Plain(l.ab);
  if (name == "HITS") return Plain(l.h);
  if (name == "DOUBLES") return Plain(l.d);
  if (name == "TRIPLES") return Plain(l.t);
  if (name == "HOME RUNS") return Plain(l.hr);
  // Ten times home runs per at bat, as in the season rule: 3 in 50 at bats shows 0.6.
  if (name == "HOME RUN%") return Pic(l.ab <= 0 ? 0 : 10.0 * l.hr / l.ab, "#0.0");
  if (name == "RUNS") return Plain(x.Get(be::Runs));
  if (name == "RUNS BATTED IN") return Plain(l.rbi);
  if (name == "BASE ON BALLS") return Plain(l.bb);
  if (name == "STRIKEOUTS") return Plain(l.k);
  if (name == "HIT BY PITCH") return Plain(l.hbp);
  if (name == "INTENTIONAL WALKS") return Plain(l.ibb);
  if (name == "STOLEN BASES") return Plain(x.Get(be::StolenBases));
  if (name == "CAUGHT STEALING") return Plain(x.Get(be::CaughtStealing));
  if (name == "BATTING AVERAGE") return Pic(Avg(l), "#.000");
  if (name == "ON BASE PCT") return Pic(Obp(l), "#.000");
  if (name == "SLUGGING PCT") return Pic(Slg(l), "#.000");
  return std::nullopt;
}

CellValue PlayoffPitchingValue(const std::string& name, const records::PlayoffStatsRecord& playoff) {
  const auto p = playoff.Pitching();
  // Runs and earned runs come from the pitching line, hits, walks and the like from the two
  // allowed lines added together.
  const Line a = Plus(Of(playoff.PitchingAllowed(1)), Of(playoff.PitchingAllowed(2)));
  const long outs = p.Get(pi::OutsPitched), sv = p.Get(pi::Saves), so = p.Get(pi::SaveOpportunities);
  const long w = p.Get(pi::Wins), l = p.Get(pi::Losses);
  if (name == "GAMES PITCHED") return Plain(p.Get(pi::Games));
  if (name == "GAMES STARTED") return Plain(p.Get(pi::GamesStarted));
  if (name == "GAMES FINISHED") return Plain(p.Get(pi::GamesFinished));
  if (name == "COMPLETE GAMES") return Plain(p.Get(pi::CompleteGames));
  if (name == "SAVES") return Plain(sv);
  // More saves than chances is an edited record: nothing to show.
  if (name == "BLOWN SAVES") return so < sv ? std::nullopt : CellValue(Plain(so - sv));
  if (name == "SAVE%") return Pic(so == 0 ? 0 : static_cast<double>(sv) / so, "#.000");
  if (name == "SAVE OPPORTUNITIES") return Plain(so);
  if (name == "WINS") return Plain(w);
  // As in the season rule, testing for 0 wins also covers a pitcher without a decision.
  if (name == "WINNING PCT") return Pic(w == 0 ? 0 : static_cast<double>(w) / (w + l), "#.000");
  if (name == "LOSSES") return Plain(l);
  if (name == "SHUTOUTS") return Plain(p.Get(pi::Shutouts));
  if (name == "WILD PITCHES") return Plain(p.Get(pi::WildPitches));
  if (name == "BALKS") return Plain(p.Get(pi::Balks));
  if (name == "BATTERS FACED") return Plain(p.Get(pi::BattersFaced));
  if (name == "AT BATS ALLOWED") return Plain(a.ab);
  if (name == "HITS ALLOWED") return Plain(a.h);
  if (name == "DOUBLES ALLOWED") return Plain(a.d);
  if (name == "TRIPLES ALLOWED") return Plain(a.t);
  if (name == "HOME RUNS ALLOWED") return Plain(a.hr);
  if (name == "RUNS ALLOWED") return Plain(p.Get(pi::RunsAllowed));
  if (name == "EARNED RUNS") return Plain(p.Get(pi::EarnedRuns));
  if (name == "SACRIFICE HITS ALLOWED") return Plain(a.sh);
  if (name == "SACRIFICE FLIES ALLOWED") return Plain(a.sf);
  if (name == "RUNS BATTED IN ALLOWED") return Plain(a.rbi);
  if (name == "BASE ON BALLS ALLOWED") return Plain(a.bb);
  if (name == "STRIKEOUTS ALLOWED") return Plain(a.k);
  if (name == "INNINGS PITCHED") return Pic(InningsShown(outs), "##0.0");
  if (name == "EARNED RUN AVERAGE") return Pic(outs < 1 ? 0 : 9.0 * p.Get(pi::EarnedRuns) / (outs / 3.0), "##0.00");
  return std::nullopt;
}

void DisplayPlayer(Grid& grid, int row, int entry, const Filters& filters) {
  auto& table = league::League().rules.DatabasePlayers;
  auto& extras = league::SeasonUsage().DatabasePlayers2;
  auto& playoff = TableExtras().DatabasePlayoffStats;
  static const records::PlayerExtraRecord kNoExtra{};
  static const records::PlayoffStatsRecord kNoPlayoff{};
  // `entry` must be a valid index of the player table. The extra and playoff tables may be
  // shorter, and an entry past their end gets an empty record.
  const RowPlayer who{table[Z(entry)], Z(entry) < extras.size() ? extras[Z(entry)] : kNoExtra,
                      Z(entry) < playoff.size() ? playoff[Z(entry)] : kNoPlayoff, grid.statSet, entry};
  // Number of the last column before the statistics: 2, plus one for each optional column switched
  // on. With age and value on it is 4, so the first category lands in column 5.
  int column = 2 + filters.positionCheck + filters.yearCheck + filters.ageCheck + filters.ratingCheck + filters.valueCheck;
  const std::string layoutName = LayoutName(filters.layout);
  const bool playoffBatting = layoutName == "Playoff Batting", playoffPitching = layoutName == "Playoff Pitching";
  // Read from slot 1 on, matching the loop below.
  const auto categories = LayoutCategories(filters.layout);
  for (int c = 1; c <= kLayoutColumns; ++c) {
    const int category = categories[Z(c)];
    // An empty slot takes no column, so the categories after it close up.
    if (category <= 0) continue;
    ++column;
    // The grid's last column is kept for the entry number, which ListedEntries reads back; a
    // layout too wide for the grid is cut off here.
    if (column >= grid.Cols() - 1) break;
    const std::string name = CategoryNameOf(category);
    CellValue value;
    // In the two playoff layouts the same names mean the playoff record, so CategoryValue is
    // bypassed.
    if (playoffBatting) value = PlayoffBattingValue(name, who.playoff);
    else if (playoffPitching) value = PlayoffPitchingValue(name, who.playoff);
    else {
      if (name.starts_with("REPLAY")) {
        // A replay column takes its heading from the column to its left, which holds the figure it
        // is compared with. Beside "AVG" it becomes "Rp" after four blanks, beside "IP" after
        // five, and otherwise after two.
        const std::string left = platform::UCase(platform::Trim(grid.Cell(0, column - 1)));
        const bool two = left == "AVG" || left == "SLG" || left == "OB" || left == "ERA";
        const bool three = left == "IP" || left == "WHIP" || left == "OPS";
        grid.Cell(0, column) = std::string(two ? "  " : three ? "   " : "") + "  Rp";
      }
      // Shown as his real usage gives it now, not as a hand last set it.
      if (name == "DURABILITY") league::DeriveDatabasePlayerDurability(entry);
      // A pitch code below the list's first is set to it in the table entry as shown.
      if (name == "SPECIALTY PITCH" && table[Z(entry)].Get(pl::SpecialtyPitch) < 100)
        table[Z(entry)].Set(pl::SpecialtyPitch, std::uint8_t{100});
      // Comes after the steps above that bring the durability and the pitch code up to date.
      // Setting the pitch code changes the player table in memory, so drawing a row is not purely
      // a read.
      value = CategoryValue(name, who);
    }
    // A cell without a value keeps its old text, so a row that is drawn again must be cleared
    // first if it held another player.
    if (value) grid.Cell(row, column) = *value;
  }
}

}  // namespace halvar::maintenance::player_table
