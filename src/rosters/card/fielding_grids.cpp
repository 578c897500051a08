/*
 * Turns fielding counts into runs saved against the league and lays out the card's defensive
 * grids. A player's replay counts and the league's totals are both brought into FieldingCounts, so
 * one credit formula serves both. The league totals have to be summed with
 * AddPlayerToLeagueFielding before ComputeRunsSaved can compare rates per out; its result then
 * feeds the fielding lines and the special defense grid. The credit exists in doubles and in whole
 * twentieths, and the two sets of weights must stay in step.
 */
#include "rosters/card/fielding_grids.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/card/split_grids.h"

namespace halvar::rosters::card {

namespace pl = records::player;
namespace px = records::player_extra;
namespace ps = records::playoff_stats;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
namespace tm = records::team;
using records::stat_set::kReal;
using records::stat_set::kReplay;
constexpr int kCatcher = records::position::kCatcher;

namespace {

// Indexed by position number; the empty entry 0 is there because positions start at 1.
constexpr const char* kPositionNames[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
constexpr int kOutsPer162 = 4374;  // 162 games of 27 outs

std::size_t At(int i) { return static_cast<std::size_t>(i); }

bool Outfield(int pos) { return pos >= 7 && pos <= 9; }

// The extra record keeps the designated-hitter games (the posting's field) and
// the catcher's interference count in bytes the layout names otherwise.
constexpr px::Integers<4> DhCounts{4530};
// Entry 3 lies 4 bytes past the base, at 4534, as the assertion below confirms.
constexpr auto DhGames = DhCounts[3];
constexpr auto CatcherInterference = px::PlayoffRobbed;
constexpr auto PlayoffDhGames = ps::DesignatedHitterGames;
constexpr auto PlayoffDhGamesStarted = ps::DesignatedHitterStarts;
constexpr auto DhGamesStarted = px::DesignatedHitterStarts;
// These fields are used under names that differ from the layout's, so a shifted layout would
// silently read other counts; this stops the build instead.
static_assert(DhGames.offset == 4534 && CatcherInterference.offset == 4539 && PlayoffDhGames.offset == 446);

DisplayGrid Frame(std::initializer_list<std::pair<const char*, int>> columns) {
  DisplayGrid g;
  for (const auto& [title, width] : columns) g.columns.push_back({title, width});
  return g;
}

// The column width the fielding grid gives a header.
int FieldingColumnWidth(const std::string& header) {
  // Titles carry leading blanks for alignment, so they are trimmed and upper-cased before
  // matching: "   Ast" becomes "AST" and gets 500, while "    Inn" matches nothing and gets 550.
  const std::string h = platform::UCase(platform::Trim(header));
  if (h == "G" || h == "GS" || h == "DP") return 450;
  if (h == "E" || h == "PB" || h == "TP") return 400;
  if (h == "AST" || h == "A") return 500;
  if (h == "POOR" || h == "GREAT" || h == "RS") return 580;
  if (h == "RANGE") return 620;
  if (h == "PCT" || h == "RUN IMP") return 600;
  return 550;
}

}  // namespace

// Counts that belong to the catcher or the outfield are filled only at those positions. Without an
// extra record the poor, credited and robbed figures keep their starting values, but a catcher's
// steals are still filled because they come from the player record.
FieldingCounts ReplayFieldingCounts(const records::PlayerRecord& p, const records::PlayerExtraRecord* x, int pos) {
  const auto f = p.Fielding(pos, kReplay);
  FieldingCounts c;
  c.greatPlays = f.Get(fl::GreatPlays);
  c.errors = f.Get(fl::Errors);
  c.putouts = f.Get(fl::Putouts);
  c.assists = f.Get(fl::Assists);
  c.doublePlays = f.Get(fl::DoublePlays);
  if (x) {
    c.poorPlays = x->Get(px::PoorPlays(At(pos), At(kReplay)));
    c.creditedPlays = x->Get(px::OffSpotPlays(At(pos), At(kReplay)));
    if (pos == kCatcher) c.catcherPlays = x->Get(px::CatcherFieldingPlays(At(kReplay)));
    if (Outfield(pos)) {
      c.homeRunsRobbed = HomeRunsRobbed(*x, pos);
      c.extraBasesOnThrows = x->Get(px::OutfieldAdvances(At(pos), At(kReplay)));
    }
  }
  if (pos == kCatcher) {
    c.stolenBasesAllowed = p.Get(pl::CatcherStolenBases, kReplay);
    c.caughtStealing = p.Get(pl::CatcherCaughtStealing, kReplay);
  }
  return c;
}

// Fills the same fields at the same positions as ReplayFieldingCounts. A count added to one and
// not the other would skew every comparison between player and league.
FieldingCounts LeagueFieldingCounts(const league::PositionFieldingTotals& t, int pos) {
  FieldingCounts c;
  c.greatPlays = t.LeaguePositionGreatPlays[At(pos)];
  c.errors = t.LeaguePositionErrors[At(pos)];
  c.poorPlays = t.LeaguePositionPoorPlays[At(pos)];
  c.creditedPlays = t.LeaguePositionCreditedPlays[At(pos)];
  c.putouts = t.LeaguePositionPutouts[At(pos)];
  c.assists = t.LeaguePositionAssists[At(pos)];
  c.doublePlays = t.LeaguePositionDoublePlays[At(pos)];
  if (pos == kCatcher) {
    c.stolenBasesAllowed = t.LeagueCatcherStolenBases;
    c.caughtStealing = t.LeagueCatcherCaughtStealing;
    c.catcherPlays = t.LeagueCatcherPlays;
  }
  if (Outfield(pos)) {
    c.homeRunsRobbed = t.LeagueOutfieldHomeRunsRobbed[At(pos)];
    c.extraBasesOnThrows = t.LeagueOutfieldAdvances[At(pos)];
  }
  return c;
}

// Adds to the totals and never clears them, so the caller starts from zeroed totals and passes
// each player once. A player without a replay game as pitcher or batter adds nothing.
void AddPlayerToLeagueFielding(league::PositionFieldingTotals& t, const records::PlayerRecord& p,
                               const records::PlayerExtraRecord& x) {
  if (p.Pitching(kReplay).Get(pt::Games) < 1 && p.BattingExtra(kReplay).Get(bx::Games) < 1) return;
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    const std::int64_t outs = x.Get(px::DefenseCounts(At(pos), At(kReplay)));
    // ComputeRunsSaved skips such positions too, so the league rate and the player's rate rest on
    // the same rule.
    if (outs < 1) continue;
    const FieldingCounts c = ReplayFieldingCounts(p, &x, pos);
    using Totals = league::PositionFieldingTotals;
    // Pairs each per-position table with this player's figure so that one loop adds them all. A
    // new total needs an entry here and a line in LeagueFieldingCounts.
    const std::pair<Totals::ByPosition Totals::*, std::int64_t> byPosition[] = {
        {&Totals::LeaguePositionPutouts, c.putouts},          {&Totals::LeaguePositionAssists, c.assists},
        {&Totals::LeaguePositionErrors, c.errors},            {&Totals::LeaguePositionDoublePlays, c.doublePlays},
        {&Totals::LeaguePositionGreatPlays, c.greatPlays},    {&Totals::LeaguePositionPoorPlays, c.poorPlays},
        {&Totals::LeaguePositionCreditedPlays, c.creditedPlays}, {&Totals::LeaguePositionOuts, outs},
        {&Totals::LeagueOutfieldHomeRunsRobbed, c.homeRunsRobbed}, {&Totals::LeagueOutfieldAdvances, c.extraBasesOnThrows}};
    for (const auto& [field, value] : byPosition) (t.*field)[At(pos)] += value;
    // The catcher's figures go in with every position he qualifies at, as the
    // page has always summed them.
    t.LeagueCatcherPlays += x.Get(px::CatcherFieldingPlays(At(kReplay)));
    t.LeagueCatcherStolenBases += p.Get(pl::CatcherStolenBases, kReplay);
    t.LeagueCatcherCaughtStealing += p.Get(pl::CatcherCaughtStealing, kReplay);
  }
}

// Positions outside the outfield give 0 without a read, so any position may be passed.
std::int64_t HomeRunsRobbed(const records::PlayerExtraRecord& x, int pos) {
  return Outfield(pos) ? x.Get(px::HomeRunsRobbed(At(pos), At(kReplay))) : 0;
}

std::int64_t HomeRunsRobbed(const records::PlayerExtraRecord& x) {
  return HomeRunsRobbed(x, 7) + HomeRunsRobbed(x, 8) + HomeRunsRobbed(x, 9);
}

// The result is in runs and is not yet measured against the league. A shortstop with 10 great
// plays, 15 errors, 5 poor plays, 20 credited plays, 200 putouts, 400 assists and 80 double plays
// gets 5 - 6 - 2 + 3 + 10 + 20 + 8 = 38.
double FieldingCredit(const FieldingCounts& c, int pos) {
  auto d = [](std::int64_t v) { return static_cast<double>(v); };
  double credit = 0.5 * d(c.greatPlays) - 0.4 * d(c.errors) - 0.4 * d(c.poorPlays) + 0.15 * d(c.creditedPlays);
  // A catcher earns nothing for putouts and assists; his own plays and the running game, added
  // below, take their place.
  if (pos != kCatcher) credit += 0.05 * d(c.putouts) + 0.05 * d(c.assists);
  credit += 0.1 * d(c.doublePlays);
  if (pos == kCatcher) credit += 0.2 * d(c.catcherPlays) - 0.3 * d(c.stolenBasesAllowed) + 0.6 * d(c.caughtStealing);
  // This comes on top of the 0.05 every non-catcher has for an assist, so an outfield assist is
  // worth 0.55 in all.
  if (Outfield(pos)) credit += 0.5 * d(c.assists) + d(c.homeRunsRobbed) - 0.2 * d(c.extraBasesOnThrows);
  return credit;
}

namespace {

// The credit in twentieths of a run: each weight is a whole number of them.
std::int64_t CreditTwentieths(const FieldingCounts& c, int pos) {
  // Each weight is FieldingCredit's times 20, so a weight changed there must change here and
  // remain a multiple of 0.05. The shortstop worth 38 runs comes to 100 - 120 - 40 + 60 + 600 +
  // 160 = 760.
  std::int64_t credit = 10 * c.greatPlays - 8 * c.errors - 8 * c.poorPlays + 3 * c.creditedPlays;
  if (pos != kCatcher) credit += c.putouts + c.assists;
  credit += 2 * c.doublePlays;
  if (pos == kCatcher) credit += 4 * c.catcherPlays - 6 * c.stolenBasesAllowed + 12 * c.caughtStealing;
  if (Outfield(pos)) credit += 10 * c.assists + 20 * c.homeRunsRobbed - 4 * c.extraBasesOnThrows;
  return credit;
}

// Int(num / den + 0.5) in whole numbers, den above 0.
std::int64_t HalfUp(std::int64_t num, std::int64_t den) {
  // Doubling both sides turns the added half into a whole number. Integer division cuts toward
  // zero, so the negative branch rounds down by hand: -7 over 4 gives twice = -10 and by = 8,
  // hence -(17 / 8) = -2.
  const std::int64_t twice = 2 * num + den, by = 2 * den;
  return twice >= 0 ? twice / by : -((-twice + by - 1) / by);
}

}  // namespace

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
// HalfUp follows the same rule.
std::int64_t RoundRuns(double value) { return static_cast<std::int64_t>(std::floor(value + 0.5)); }

std::int64_t RunsSaved::Per162() const {
  // Scales the total to a full season of outs: 5 runs in 2187 outs, half of 4374, gives 10. No
  // outs gives 0 rather than a division by zero.
  return outs > 0 ? RoundRuns(static_cast<double>(total) / static_cast<double>(outs) * kOutsPer162) : 0;
}

// The outs played are kept in the extra record, so without one nothing can be rated and the result
// is returned as it starts out.
RunsSaved ComputeRunsSaved(const CardSource& s, const league::PositionFieldingTotals& league) {
  RunsSaved rs;
  if (!s.extra) return rs;
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    const std::int64_t n = s.extra->Get(px::DefenseCounts(At(pos), At(kReplay)));
    // n is a divisor below, so a position without replay outs must be left out here.
    if (n < 1) continue;
    const std::int64_t leagueOuts = league.LeaguePositionOuts[At(pos)];
    if (leagueOuts > 0) rs.leagueAverage[At(pos)] = FieldingCredit(LeagueFieldingCounts(league, pos), pos) / static_cast<double>(leagueOuts);
    rs.outs += n;
    const FieldingCounts mine = ReplayFieldingCounts(*s.record, s.extra, pos);
    const double c = FieldingCredit(mine, pos);
    // Runs above what an average fielder would have earned in the same outs: a credit of 38 in
    // 3000 outs against a league rate of 0.01 gives 38 - 30 = 8.
    rs.byPosition[At(pos)] = static_cast<double>(n) * (c / static_cast<double>(n) - rs.leagueAverage[At(pos)]);
    // The shown value is rounded from the exact figure: every weight is a whole
    // number of twentieths, so n x (c / n - league credit / league outs) is
    // (C x L - n x LC) / (20 x L) in whole numbers, and an exact half is never
    // tipped either way by the doubles' noise.
    const std::int64_t credit = CreditTwentieths(mine, pos);
    const std::int64_t leagueCredit = leagueOuts > 0 ? CreditTwentieths(LeagueFieldingCounts(league, pos), pos) : 0;
    // HalfUp needs a divisor above 0. With no league outs, 1 here and a league credit of 0 leave
    // the player's own credit as his runs saved.
    const std::int64_t over = leagueOuts > 0 ? leagueOuts : 1;
    // The same example in whole numbers: credit 760, n 3000, league credit 20000 in 100000 outs
    // gives (76000000 - 60000000) / 2000000 = 8.
    rs.shown[At(pos)] = HalfUp(credit * over - n * leagueCredit, 20 * over);
    // Summing the rounded values makes the total agree with the column the reader can add up.
    rs.total += rs.shown[At(pos)];
  }
  return rs;
}

DisplayGrid FieldingLinesGrid(const CardSource& s, const RunsSaved& rs) {
  static constexpr const char* kHeaders[] = {"Pos",   "",      "    G", "   GS",    "    Inn", "     Po", "   Ast", "    E",
                                             "  DP",  " TP",   "Great", " Poor",    " PB",     "     RS", "    Pct", ""};
  DisplayGrid g;
  for (int c = 0; c < 16; ++c) {
    const int width = c == 0 || c == 15 ? 400 : c == 1 ? 700 : FieldingColumnWidth(kHeaders[c]);
    g.columns.push_back({kHeaders[c], width});
  }
  const auto& p = *s.record;
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    const records::ConstFieldingLineView lines[] = {p.Fielding(pos, kReal), p.Fielding(pos, kReplay), s.playoff->Fielding(pos)};
    // A position appears if he played it in any of the three sets, and then gets all three rows,
    // so each block has the same shape.
    if (lines[0].Get(fl::Games) == 0 && lines[1].Get(fl::Games) == 0 && lines[2].Get(fl::Games) == 0) continue;
    for (int k = 0; k < 3; ++k) {
      auto& row = g.AddRow();
      if (k == 0) row[0] = std::string(kPositionNames[pos]) + (pos >= 3 && pos <= 5 ? "  " : "");
      row[1] = k == 0 ? "Real" : k == 1 ? "Replay" : "Playoff";
      // The row and its label are already in place, so hidden real figures leave a blank "Real"
      // line.
      if (k == 0 && s.hideRealStats) continue;
      const auto& l = lines[k];
      const std::int64_t games = l.Get(fl::Games);
      // Also keeps games above 0 for the range factor's division below.
      if (games == 0) continue;
      row[15] = std::string(" ") + kPositionNames[pos];
      const std::int64_t po = l.Get(fl::Putouts), a = l.Get(fl::Assists), e = l.Get(fl::Errors);
      row[2] = Count(games);
      row[3] = Count(l.Get(fl::GamesStarted));
      if (k == 0) row[4] = Count(p.Get(pl::InningsAtPosition, At(pos)));
      // Whole innings from outs, rounded: 1000 outs show 333 and 1001 show 334. The real line has
      // its innings stored and needs no conversion.
      if (k == 1 && s.extra) row[4] = Count(RoundRuns(static_cast<double>(s.extra->Get(px::DefenseCounts(At(pos), At(kReplay)))) / 3));
      const std::int64_t playoffOuts = k == 2 ? s.playoff->Get(ps::DefensiveOuts, At(pos)) : 0;
      if (k == 2) row[4] = Count(RoundRuns(static_cast<double>(playoffOuts) / 3));
      row[5] = Count(po);
      row[6] = Count(a);
      row[7] = Count(e);
      row[8] = Count(l.Get(fl::DoublePlays));
      row[9] = Count(l.Get(fl::TriplePlays));
      row[10] = k == 1 ? Count(l.Get(fl::GreatPlays)) : "-";
      row[11] = k == 1 && s.extra ? Count(s.extra->Get(px::PoorPlays(At(pos), At(kReplay)))) : "-";
      if (pos == kCatcher)
        row[12] = Count(k == 2 ? s.playoff->Get(ps::PassedBalls) : p.Get(pl::PassedBalls, At(k + 1)));
      else
        row[12] = "-";
      // Column 13 changes meaning by row: runs saved for the replay, the range factor for the
      // playoffs and a dash for the real line.
      if (k == 1) row[13] = Count(rs.shown[At(pos)]);
      if (k == 2) {
        // The range factor: per game, or per 27 outs where the outs are kept.
        const double range = playoffOuts > 0 ? 27.0 * static_cast<double>(po + a) / static_cast<double>(playoffOuts)
                                             : static_cast<double>(po + a) / static_cast<double>(games);
        // The cap holds down tiny samples: 50 plays in 270 outs show 5.00, but 4 plays in 1 out
        // would come to 108 and show 99.00.
        row[13] = platform::Format(std::min(99.0, range), "###.00");
      }
      if (k == 0) row[13] = "-";
      // A fielder with no chances divides by 1 and shows .000.
      row[14] = Rate3(static_cast<double>(po + a) / static_cast<double>(std::max<std::int64_t>(1, po + a + e)));
    }
  }
  // The designated-hitter lines: replay, then playoffs when he was one there too.
  const std::int64_t dh = s.extra ? s.extra->Get(DhGames) : 0;
  const std::int64_t dhStarts = s.extra ? s.extra->Get(DhGamesStarted) : 0;
  // Starts alone are enough for the line, even when the games count is 0.
  if (dh >= 1 || dhStarts >= 1) {
    auto& row = g.AddRow();
    row[0] = "DH";
    row[1] = "Replay";
    row[2] = Count(dh);
    row[3] = Count(dhStarts);
    const std::int64_t playoffDh = s.playoff->Get(PlayoffDhGames);
    if (playoffDh != 0) {
      auto& more = g.AddRow();
      more[1] = "Playoffs";
      more[2] = Count(playoffDh);
      more[3] = Count(s.playoff->Get(PlayoffDhGamesStarted));
    }
  }
  return g;
}

// Both rows are added whether or not he pitched or caught; a figure of zero is left blank.
DisplayGrid StealAgainstGrid(const CardSource& s) {
  DisplayGrid g = Frame({{"Steal Vs", 900}, {"    SB", 550}, {"    CS", 550}, {"      %", 550}, {"    PO", 550}});
  const auto& p = *s.record;
  auto add = [&](const char* label, std::int64_t sb, std::int64_t cs, std::int64_t po) {
    auto& row = g.AddRow();
    row[0] = label;
    if (sb != 0) row[1] = Count(sb);
    if (cs > 0) row[2] = Count(cs);
    // The share of runners who succeeded, so lower is better for the defense: 30 stolen and 10
    // caught gives 75.0.
    if (sb + cs > 0) row[3] = Fixed1(static_cast<double>(sb) / static_cast<double>(sb + cs) * 100);
    if (po != 0) row[4] = Count(po);
  };
  add("Pitcher", p.Get(pl::PitcherStolenBases, kReplay), p.Get(pl::PitcherCaughtStealing, kReplay),
      p.Pitching(kReplay).Get(pt::Pickoffs));
  add("Catcher", p.Get(pl::CatcherStolenBases, kReplay), p.Get(pl::CatcherCaughtStealing, kReplay),
      s.extra ? s.extra->Get(px::CatcherBytes, kReplay) : 0);
  return g;
}

DisplayGrid SpecialDefenseGrid(const CardSource& s, const RunsSaved& rs) {
  // Repeats the sum of StealAgainstGrid's column widths, 3100, so a change there has to be made
  // here too.
  constexpr int kWidth = 900 + 4 * 550;  // as wide as the steal grid
  DisplayGrid g = Frame({{"", ShareOf(kWidth, 0.75)}, {"", ShareOf(kWidth, 0.25)}});
  const auto& p = *s.record;
  // All three rows are added first, so the fixed row indexes below exist whichever figures are
  // filled in.
  for (const char* label : {"Runs Saved(RS)", "RS/162", "HR's Robbed"}) g.AddRow()[0] = label;
  // Without a replay game the cells stay blank, which sets a man who has not played apart from one
  // who saved 0 runs.
  if (p.Pitching(kReplay).Get(pt::Games) != 0 || p.BattingExtra(kReplay).Get(bx::Games) >= 1) {
    g.rows[0][1] = Count(rs.total);
    if (rs.per162Shown()) g.rows[1][1] = Count(rs.Per162());
  }
  if (s.extra)
    if (const std::int64_t robbed = HomeRunsRobbed(*s.extra); robbed > 0) g.rows[2][1] = Count(robbed);
  return g;
}

// Anyone with a real or replay game at catcher gets the line even at a count of 0. Others get it
// only when the count is not 0, and otherwise an empty string.
std::string CatcherInterferenceLine(const CardSource& s) {
  const auto& p = *s.record;
  const std::int64_t count = s.extra ? s.extra->Get(CatcherInterference) : 0;
  const bool caught = p.Fielding(kCatcher, kReal).Get(fl::Games) != 0 || p.Fielding(kCatcher, kReplay).Get(fl::Games) != 0;
  if (count == 0 && !caught) return {};
  return " Catcher Interference: " + Count(count);
}

}  // namespace halvar::rosters::card
