/*
 * Builds league-wide tables of club batting, pitching or fielding, sorts them and prints them as
 * text. BuildLeagueStatisticsGrid turns each chosen active club into a row through LineOf, sorts
 * on a key rate and adds a league footer; SortLeagueGrid reorders the rows for a heading, and
 * TeamComparisonLines prints the grid with its own totals. Column numbers tie these steps
 * together: headings, row cells, footer sums and print fields count alike. PlayoffClubTable makes
 * club records of playoff totals that the same builder can take, and WritePlayoffTeamFile stores
 * them.
 */
#include "reports/leaders/league_grid.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "league/files/league_file_io.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/state_reset.h"
#include "season/box/playoff_totals.h"
#include "season/box/report_text.h"

namespace halvar::reports::leaders {

namespace tm = records::team;
namespace tb = records::team_batting;
namespace tp = records::team_pitching;
namespace tf = records::team_fielding;
namespace pl = records::player;
namespace px = records::player_extra;

namespace {

using Wide = long long;
std::size_t At(int i) { return static_cast<std::size_t>(i); }
double D(Wide v) { return static_cast<double>(v); }
std::string N(Wide v) { return std::to_string(v); }
// A rate with nothing to divide by is 0, so a club without at bats or chances gets zeros and no
// division fails.
double Over(double a, double b) { return b > 0 ? a / b : 0.0; }

// One club's figures of a set.
struct ClubLine {
  Wide g = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, rbi = 0, bb = 0, k = 0, hbp = 0, sh = 0, sf = 0;
  Wide runs = 0, sb = 0, cs = 0, gidp = 0;
  Wide oab = 0, oh = 0, od = 0, ot = 0, ohr = 0, obb = 0, oibb = 0, ok = 0, ohbp = 0, osh = 0, osf = 0;
  Wide cg = 0, sv = 0, er = 0, r = 0, sho = 0, wp = 0, bk = 0, bf = 0, outs = 0;
  Wide po = 0, a = 0, e = 0, great = 0, ofa = 0, sba = 0, csa = 0, pb = 0, dpt = 0, tpt = 0;
};

// Gathers one club's figures for a set. Batting and allowed figures are sums over hands 1 and 2,
// the rest come from the club's totals. Values out of range are mended in the result; the record
// stays as it is.
ClubLine LineOf(const records::TeamRecord& rec, int set) {
  ClubLine s;
  for (int hand = 1; hand <= 2; ++hand) {
    auto b = [&](tm::SplitItem item) { return Wide{rec.Get(tm::BattingSplits(item, set, hand))}; };
    auto o = [&](tm::SplitItem item) { return Wide{rec.Get(tm::PitchingSplits(item, set, hand))}; };
    s.ab += b(tm::kSplitAtBats), s.h += b(tm::kSplitHits), s.d += b(tm::kSplitDoubles), s.t += b(tm::kSplitTriples);
    s.hr += b(tm::kSplitHomeRuns), s.bb += b(tm::kSplitWalks), s.k += b(tm::kSplitStrikeouts);
    s.rbi += b(tm::kSplitRunsBattedIn), s.hbp += b(tm::kSplitHitByPitch);
    s.sh += b(tm::kSplitSacrificeHits), s.sf += b(tm::kSplitSacrificeFlies);
    s.oab += o(tm::kSplitAtBats), s.oh += o(tm::kSplitHits), s.od += o(tm::kSplitDoubles), s.ot += o(tm::kSplitTriples);
    s.ohr += o(tm::kSplitHomeRuns), s.obb += o(tm::kSplitWalks), s.oibb += o(tm::kSplitIntentionalWalks);
    s.ok += o(tm::kSplitStrikeouts), s.ohbp += o(tm::kSplitHitByPitch), s.osh += o(tm::kSplitSacrificeHits);
    s.osf += o(tm::kSplitSacrificeFlies);
  }
  const auto bt = rec.TeamBattingTotals(set);
  s.runs = bt.Get(tb::Runs), s.sb = bt.Get(tb::StolenBases), s.cs = bt.Get(tb::CaughtStealing);
  s.gidp = bt.Get(tb::GroundedIntoDoublePlays);
  // A stored steal count out of range shows no steals at all.
  if (s.sb < 0 || s.sb > 999) s.sb = s.cs = 0;
  const auto p = rec.TeamPitching(set);
  s.cg = p.Get(tp::CompleteGames), s.sv = p.Get(tp::Saves), s.er = p.Get(tp::EarnedRuns), s.r = p.Get(tp::RunsAllowed);
  s.sho = p.Get(tp::Shutouts), s.wp = p.Get(tp::WildPitches), s.bk = p.Get(tp::Balks), s.bf = p.Get(tp::BattersFaced);
  s.outs = p.Get(tp::OutsPitched);
  const auto f = rec.TeamFielding(set);
  s.po = f.Get(tf::Putouts), s.a = f.Get(tf::Assists), s.e = f.Get(tf::Errors), s.great = f.Get(tf::GreatPlays);
  s.ofa = rec.Get(tm::FieldingExtras(set, tm::kOutfieldAssists));
  s.sba = rec.Get(tm::FieldingExtras(set, tm::kFieldingExtraB));
  s.csa = rec.Get(tm::FieldingExtras(set, tm::kFieldingExtraC));
  s.pb = rec.Get(tm::FieldingExtras(set, tm::kPassedBalls));
  s.dpt = rec.Get(tm::DoublePlays, At(set));
  s.tpt = rec.Get(tm::TriplePlays, At(set));
  // Real won-lost outside 0 to 200 counts as none (in this copy only).
  auto real = [](Wide v) { return v < 0 || v > 200 ? 0 : v; };
  // Set 1 takes its games from the real won-lost, set 2 from the replay won-lost: 90 wins and 72
  // losses give 162 games. A bad half counts 0 while the other half still counts.
  s.g = set == 1 ? real(rec.Get(tm::RealWins)) + real(rec.Get(tm::RealLosses)) : Wide{rec.Get(tm::Wins)} + rec.Get(tm::Losses);
  return s;
}

// Whether a club belongs to a filter entry. Entries 1 and 2 take the halves of the 80 clubs, and 3
// to 10 take blocks of ten: for entry 5 the bounds are 10 * 2 + 1 = 21 and 10 * 3 = 30. Any other
// entry takes no club.
bool Chosen(int club, int choice) {
  switch (choice) {
    case 0: return club >= 1 && club <= 80;
    case 1: return club >= 1 && club <= 40;
    case 2: return club >= 41 && club <= 80;
    default: return choice >= 3 && choice <= 10 && club >= 10 * (choice - 3) + 1 && club <= 10 * (choice - 2);
  }
}

// The number a cell's text begins with; 0 for none.
double Lead(const std::string& text) { return platform::Val(text); }

// Unlike Lead, this wants the whole trimmed cell to be a number, so a blank cell is no number
// here, though Lead counts it as 0.
bool Numeric(const std::string& cell, double& v) {
  const std::string t = platform::Trim(cell);
  if (t.empty()) return false;
  char* end = nullptr;
  v = std::strtod(t.c_str(), &end);
  return end && *end == '\0';
}

}  // namespace

// Rebuilds the playoff totals from the players' playoff records and returns one record per club,
// shaped so that the league grid can show them as the replay set. The result has as many entries
// as `clubs`, and entry 0 is left blank.
std::vector<records::TeamRecord> PlayoffClubTable(std::span<const records::TeamRecord> clubs,
                                                  std::span<const records::ManagerRecord> managers,
                                                  const LeaderTable& table,
                                                  const std::vector<records::PlayoffStatsRecord>& playoff) {
  const season::PlayoffTeamTable& kept =
      season::RebuildPlayoffTeamTotals(table.players, playoff, table.fileCount, clubs, managers);
  std::vector<records::TeamRecord> out(clubs.size());
  for (int t = 1; t <= tm::kLeagueTeams && At(t) < clubs.size(); ++t) {
    auto& rec = out[At(t)];
    // Works on a copy, so the city, games and active mark set below do not reach the rebuilt
    // table.
    rec = kept[At(t)];
    rec.Set(tm::City, clubs[At(t)].Get(tm::City));
    // The playoff games are the replay set's games, batting and pitching.
    const auto games = static_cast<std::int16_t>(rec.Get(tm::Wins) + rec.Get(tm::Losses));
    // A club that won 4 and lost 3 gets 7 games in both places.
    rec.TeamBattingTotals(2).Set(tb::Games, games);
    rec.TeamPitching(2).Set(tp::Games, games);
    const bool played = games != 0;
    // A club without a playoff game is marked inactive, and BuildLeagueStatisticsGrid then leaves
    // it out.
    rec.Set(tm::Active, static_cast<std::uint8_t>(clubs[At(t)].Get(tm::Active) == 1 && played ? 1 : 0));
  }
  return out;
}

// Puts the chosen clubs' playoff records into the playoff team file. False means that the folder
// was refused or missing, the contents could not be had, or the write failed; having no club to
// write is no failure.
bool WritePlayoffTeamFile(std::span<const records::TeamRecord> clubs, std::span<const records::TeamRecord> playoffClubs,
                          int leagueChoice) {
  const auto file = league::leaguefile::InLeagueFolder(kPlayoffTeamFileName);
  if (league::leaguefile::InSeasonsFolder(file.host) || !platform::DirectoryExists(file.host.parent_path())) return false;
  // The present contents are the base, so the records of clubs not chosen go back as they were.
  auto contents = league::leaguefile::ReadIfPresent(file.host);
  if (!contents) return false;
  bool any = false;
  for (int t = 1; t <= tm::kLeagueTeams && At(t) < clubs.size() && At(t) < playoffClubs.size(); ++t) {
    if (!Chosen(t, leagueChoice) || clubs[At(t)].Get(tm::Active) == 0) continue;
    // The record as the club's playoff totals stand, its active mark the club's own.
    records::TeamRecord rec = playoffClubs[At(t)];
    // PlayoffClubTable clears the mark of a club without playoff games, so the mark is taken from
    // the club's regular record again.
    rec.Set(tm::Active, clubs[At(t)].Get(tm::Active));
    // The record's won-lost stays empty: the playoff games stand in its games fields.
    rec.Set(tm::Wins, std::int16_t{0});
    rec.Set(tm::Losses, std::int16_t{0});
    league::leaguefile::PutRecord(*contents, records::TeamRecord::kRecordLength, t, rec.span());
    any = true;
  }
  // The file is replaced as a whole and only after the records are in place; with no club chosen
  // it is not touched.
  return !any || platform::WriteFileAtomically(file.host, *contents);
}

// Makes in the club records themselves the repairs that LineOf makes in its copy, so the figures
// shown are the same before and after. It reaches only active clubs of the filter. Won-lost is
// mended for any kind of grid, steals only for batting and only in the given set.
void RepairLeagueGridFigures(std::span<records::TeamRecord> clubs, LeagueGridKind kind, int set, int leagueChoice) {
  set = set == 1 ? 1 : 2;
  for (int t = 1; t <= 80 && At(t) < clubs.size(); ++t) {
    auto& rec = clubs[At(t)];
    if (!Chosen(t, leagueChoice) || rec.Get(tm::Active) == 0) continue;
    for (auto field : {tm::RealWins, tm::RealLosses})
      if (rec.Get(field) < 0 || rec.Get(field) > 200) rec.Set(field, std::int16_t{0});
    if (kind != LeagueGridKind::Batting) continue;
    auto bt = rec.TeamBattingTotals(set);
    // Caught stealing goes to 0 together with a bad steal count, as a success rate from one half
    // alone would mean nothing.
    if (bt.Get(tb::StolenBases) < 0 || bt.Get(tb::StolenBases) > 999) {
      bt.Set(tb::StolenBases, std::int16_t{0});
      bt.Set(tb::CaughtStealing, std::int16_t{0});
    }
  }
}

// Makes the grid in four steps: headings, a row per club, the sort, then the footer. Row cells
// must stay in heading order, since the sort key and the footer's sums are picked by column
// number. Any set but 1 is taken as 2.
LeagueStatisticsGrid BuildLeagueStatisticsGrid(std::span<const records::TeamRecord> clubs, LeagueGridKind kind, int set,
                                               int leagueChoice) {
  LeagueStatisticsGrid g;
  set = set == 1 ? 1 : 2;
  switch (kind) {
    case LeagueGridKind::Batting:
      g.headings = {"Batting", "      G", "     AB", "       H", "     2B", "     3B", "     HR", "  Runs", "    RBI",
                    "     BB", "      K", "   HBP", "    SH", "     SF", "     SB", "     CS", " SB%", "     DP", "    Avg",
                    "     OB", "    Slg", "   Ops"};
      break;
    case LeagueGridKind::Pitching:
      g.headings = {"Pitching", "       G", "     CG", "      IP", "     BF", "      H", "      R", "     ER", "     HR",
                    "     BB", "    IBB", "      K", "   HBP", "    WP", "     BK", "  SHO", "     SV", "    Avg", "    OB",
                    "    Slg", "   ERA "};
      break;
    case LeagueGridKind::Fielding:
      g.headings = {"Fielding", "      G", "    PO", "    Ast", "    OfA", "       E", "     TC", "     DP", "     TP",
                    "  Great", "   Poor", "     PB", "    SB", "    CS", "  SB%", "    Pct"};
      break;
  }
  for (int t = 1; t <= 80 && At(t) < clubs.size(); ++t) {
    const auto& rec = clubs[At(t)];
    if (!Chosen(t, leagueChoice) || rec.Get(tm::Active) == 0) continue;
    const ClubLine c = LineOf(rec, set);
    // These league sums have no column of their own, or only a rounded one, and the footer and
    // TeamComparisonLines need them for the allowed rates and the innings.
    g.oppAtBats += D(c.oab), g.oppSacrificeHits += D(c.osh), g.oppSacrificeFlies += D(c.osf);
    g.oppDoubles += D(c.od), g.oppTriples += D(c.ot), g.outs += D(c.outs);
    std::vector<std::string> row{rec.Get(tm::City)};
    if (kind == LeagueGridKind::Batting) {
      for (Wide v : {c.g, c.ab, c.h, c.d, c.t, c.hr, c.runs, c.rbi, c.bb, c.k, c.hbp, c.sh, c.sf, c.sb, c.cs})
        row.push_back(N(v));
      row.push_back(platform::Format(Over(100.0 * D(c.sb), D(c.sb + c.cs)), "##0.0"));
      row.push_back(N(c.gidp));
      // Times on base over at bats, walks, hit batsmen and sacrifice flies; sacrifice hits stay
      // out. With 1400 hits, 500 walks, 50 hit batsmen, 5500 at bats and 50 flies it is 1950 /
      // 6100, about .320.
      const double obp = Over(D(c.h + c.bb + c.hbp), D(c.ab + c.bb + c.hbp + c.sf));
      const double slg = Over(D(c.h + c.d + 2 * c.t + 3 * c.hr), D(c.ab));
      row.push_back(platform::Format(Over(D(c.h), D(c.ab)), ".##0"));
      row.push_back(platform::Format(obp, ".##0"));
      row.push_back(platform::Format(slg, "#.##0"));
      // Added from the unrounded rates, so it can differ by a point from the sum of the two cells
      // before it.
      row.push_back(platform::Format(obp + slg, "#.##0"));
    } else if (kind == LeagueGridKind::Pitching) {
      for (Wide v : {c.g, c.cg}) row.push_back(N(v));
      // Shows whole innings only, so 100 outs show as 33; the ERA below still uses the exact
      // thirds.
      row.push_back(platform::Format(D(c.outs / 3), "###0"));
      for (Wide v : {c.bf, c.oh, c.r, c.er, c.ohr, c.obb, c.oibb, c.ok, c.ohbp, c.wp, c.bk, c.sho, c.sv}) row.push_back(N(v));
      row.push_back(platform::Format(Over(D(c.oh), D(c.oab)), ".##0"));
      row.push_back(platform::Format(Over(D(c.oh + c.obb + c.ohbp), D(c.oab + c.obb + c.ohbp + c.osf)), ".##0"));
      row.push_back(platform::Format(Over(D(c.oh + c.od + 2 * c.ot + 3 * c.ohr), D(c.oab)), ".##0"));
      // No outs: the innings count as one.
      const double innings = c.outs > 0 ? D(c.outs) / 3.0 : 1.0;
      row.push_back(platform::Format(9.0 * D(c.er) / innings, "##0.00"));
    } else {
      // Total chances. The percentage in the last cell is the part of them without an error: 4200
      // putouts, 1700 assists and 100 errors make 6000 chances and 5900 / 6000 = .983.
      const Wide tc = c.po + c.a + c.e;
      for (Wide v : {c.g, c.po, c.a, c.ofa, c.e, tc, c.dpt, c.tpt}) row.push_back(N(v));
      // Great and poor plays are kept for the replays only.
      const bool replay = set == 2;
      row.push_back(replay ? N(c.great) : "");
      // The club's own count, kept as its games are posted (one count, not by set).
      row.push_back(replay ? N(rec.TeamPitching(1).Get(tp::ExtraTotal)) : "");
      for (Wide v : {c.pb, c.sba, c.csa}) row.push_back(N(v));
      row.push_back(platform::Format(Over(100.0 * D(c.sba), D(c.sba + c.csa)), "##0.0"));
      row.push_back(platform::Format(Over(D(tc - c.e), D(tc)), "#.##0"));
    }
    g.rows.push_back(std::move(row));
    g.clubs.push_back(t);
  }
  // Sorted on the key rate: batting average and fielding percentage highest first, ERA lowest.
  const std::size_t key = kind == LeagueGridKind::Batting ? 18 : kind == LeagueGridKind::Pitching ? 20 : 15;
  const bool ascending = kind == LeagueGridKind::Pitching;
  std::vector<std::size_t> order(g.rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    double a = 0, b = 0;
    const std::string &cx = g.rows[x][key], &cy = g.rows[y][key];
    if (Numeric(cx, a) && Numeric(cy, b)) return ascending ? a < b : a > b;
    return ascending ? cx < cy : cx > cy;
  });
  LeagueStatisticsGrid sorted = g;
  // The club numbers move with the rows, as `clubs` tells which club a row shows.
  for (std::size_t i = 0; i < order.size(); ++i) sorted.rows[i] = g.rows[order[i]], sorted.clubs[i] = g.clubs[order[i]];
  g.rows = std::move(sorted.rows);
  g.clubs = std::move(sorted.clubs);

  // The league line.
  const std::size_t cols = g.headings.size();
  // The sums are read back from the cells' text, so they add what is shown. Blank cells, such as
  // the great plays of the real set, add 0.
  std::vector<double> sum(cols, 0);
  for (const auto& row : g.rows)
    for (std::size_t c = 1; c < cols; ++c) sum[c] += Lead(row[c]);
  g.footer.assign(cols, "");
  // Rates are worked out again from the summed columns, since adding or averaging the clubs' rates
  // would give a wrong league figure. The loop must run from left to right: OPS reads the OB and
  // Slg footer cells, 19 and 20, which have to be filled before it.
  for (std::size_t c = 1; c < cols; ++c) {
    const std::string key = platform::UCase(platform::Trim(g.headings[c]));
    std::string& cell = g.footer[c];
    const bool batting = kind == LeagueGridKind::Batting;
    if (key.empty()) continue;
    if (key == "AVG") cell = platform::Format(batting ? Over(sum[3], sum[2]) : Over(sum[5], g.oppAtBats), "#.000");
    else if (key == "OB")
      cell = platform::Format(batting ? Over(sum[3] + sum[9] + sum[11], sum[2] + sum[9] + sum[11] + sum[13])
                                      : Over(sum[5] + sum[9] + sum[12], sum[4] - g.oppSacrificeHits),
                              "#.000");
    else if (key == "SLG")
      cell = platform::Format(batting ? Over(sum[3] + sum[4] + 2 * sum[5] + 3 * sum[6], sum[2])
                                      : Over(sum[5] + g.oppDoubles + 2 * g.oppTriples + 3 * sum[8], g.oppAtBats),
                              "#.000");
    else if (key == "OPS") cell = platform::Format(Lead(g.footer[19]) + Lead(g.footer[20]), "##.000");
    else if (key == "ERA") cell = platform::Format(Over(9 * sum[7], sum[3]), "#0.00");
    else if (key == "PCT") cell = platform::Format(Over(sum[6] - sum[5], sum[6]), "#.000");
    else if (key == "SB%") {
      // Steals stand in column 14 of the batting grid and 12 of the fielding grid, with caught
      // stealing next to them in both.
      const std::size_t sb = batting ? 14 : 12;
      cell = platform::Format(Over(100.0 * sum[sb], sum[sb] + sum[sb + 1]), "##0.0");
    } else if (key == "IP") cell = N(static_cast<Wide>(g.outs) / 3);
    else cell = N(static_cast<Wide>(sum[c]));
  }
  return g;
}

namespace {
// One sort state for the grids that use it. It lives as long as the program, so it is registered
// with the platform's state reset, which can put it back to its defaults.
HeadingSort sharedHeadingSort;
void ResetHeadingSort() { sharedHeadingSort = {}; }
const platform::StateResetRegistrar kHeadingSortReset{"report grids' heading sort", &ResetHeadingSort};
}  // namespace

// Gives the state itself and not a copy, so a change through the reference is seen by later
// callers.
HeadingSort& SharedHeadingSort() { return sharedHeadingSort; }

// Moves the shared state on for a heading click and tells which way to sort. The direction turns
// at every call, also when the column is another one: after 1 comes 2, descending, and after
// anything else comes 1, ascending.
bool NextHeadingSortAscending(int column) {
  HeadingSort& s = SharedHeadingSort();
  s.direction = s.direction == 1 ? 2 : 1;
  s.column = column;
  return s.direction == 1;
}

// Sorts the rows in place on one column; a column outside the headings changes nothing. Equal rows
// keep their order, so sorting on one column and then on another leaves ties in the earlier order.
// The footer is not a row and stays as it is.
void SortLeagueGrid(LeagueStatisticsGrid& g, int column, bool ascending) {
  if (column < 0 || At(column) >= g.headings.size()) return;
  const std::size_t c = At(column);
  std::vector<std::size_t> order(g.rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // A row without this cell compares as an empty text.
  auto cell = [&](std::size_t r) { return c < g.rows[r].size() ? platform::Trim(g.rows[r][c]) : std::string(); };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    const std::string cx = cell(x), cy = cell(y);
    double a = 0, b = 0;
    if (Numeric(cx, a) && Numeric(cy, b)) return ascending ? a < b : a > b;
    return ascending ? cx < cy : cx > cy;
  });
  std::vector<std::vector<std::string>> rows;
  std::vector<int> clubs;
  for (std::size_t i : order) {
    rows.push_back(g.rows[i]);
    // Rows may outnumber the club numbers; a row without one is kept and adds none.
    if (i < g.clubs.size()) clubs.push_back(g.clubs[i]);
  }
  g.rows = std::move(rows);
  g.clubs = std::move(clubs);
}

// Prints headings, rows and two lines of totals. The totals are summed afresh from the rows, but
// the allowed figures and the OPS come from the grid's own sums and footer, so the grid should be
// one made by BuildLeagueStatisticsGrid.
std::vector<std::string> TeamComparisonLines(const LeagueStatisticsGrid& g, LeagueGridKind kind) {
  season::ReportText t;
  // The width depends on the heading text alone and is asked for by heading and data cells alike,
  // which keeps them in line. A heading not listed here gets 5.
  auto width = [](const std::string& heading) -> std::size_t {
    static const char* kNarrow[] = {"G", "CG", "SH", "SF", "SB", "CS", "2B", "3B", "HR", "HBP", "WP", "BK", "SV", "SHO"};
    const std::string h = platform::Trim(heading);
    for (const char* n : kNarrow)
      if (h == n) return 4;
    return h == "SB%" ? 6 : h == "Great" ? 7 : 5;
  };
  // Right-justified; a longer text is printed whole.
  auto right = [](const std::string& text, std::size_t w) {
    return text.size() >= w ? text : std::string(w - text.size(), ' ') + text;
  };
  // Prints one heading or data line: the first cell cut to 11 characters, the others from position
  // 16 on. Cells beyond the headings are left out, as they have no width.
  auto line = [&](const std::vector<std::string>& cells) {
    t.Add(platform::Left(platform::Trim(cells[0]), 11)).Tab(16);
    for (std::size_t c = 1; c < cells.size() && c < g.headings.size(); ++c)
      t.Add(right(platform::Trim(cells[c]), width(g.headings[c])));
    t.End();
  };
  line(g.headings);
  for (const auto& row : g.rows) line(row);
  const std::size_t cols = g.headings.size();
  std::vector<double> sum(cols, 0);
  for (const auto& row : g.rows)
    for (std::size_t c = 1; c < cols && c < row.size(); ++c) sum[c] += Lead(row[c]);
  // A column the grid does not have counts as 0, so a field list never reads past the sums.
  auto S = [&](std::size_t c) { return c < cols ? sum[c] : 0.0; };
  struct Field {
    int line;
    std::size_t column;  // the grid column of a total; 0 for a rate
    std::size_t start;
    std::size_t width;   // of a total
    double rate = 0;
    const char* format = nullptr;
  };
  std::vector<Field> fields;
  if (kind == LeagueGridKind::Batting) {
    fields = {{1, 1, 16, 4},  {1, 3, 25, 5},  {1, 5, 34, 4},  {1, 7, 42, 5},  {1, 9, 52, 5},  {1, 11, 62, 4},
              {1, 13, 70, 4}, {1, 15, 78, 4}, {1, 17, 89, 4},
              {1, 0, 98, 0, Over(S(3) + S(9) + S(11), S(2) + S(11) + S(9) + S(13)), "#.000"},
              {1, 0, 109, 0, Lead(g.footer.empty() ? std::string() : g.footer.back()), "#.##0"},
              {2, 2, 20, 5},  {2, 4, 30, 4},  {2, 6, 38, 4},  {2, 8, 47, 5},  {2, 10, 57, 5}, {2, 12, 66, 4},
              {2, 14, 74, 4}, {2, 0, 84, 0, Over(100.0 * S(14), S(14) + S(15)), "##0.0"},
              {2, 0, 94, 0, Over(S(3), S(2)), "#.000"},
              {2, 0, 104, 0, Over(S(3) + S(4) + 2 * S(5) + 3 * S(6), S(2)), "#.000"}};
  } else if (kind == LeagueGridKind::Pitching) {
    // The allowed average and slugging divide by the grid's summed at bats, which no pitching
    // column shows. On-base divides by batters faced less sacrifice hits, as the footer does.
    fields = {{1, 1, 15, 5},  {1, 3, 24, 5},  {1, 5, 34, 5},  {1, 7, 44, 5},  {1, 9, 53, 5},  {1, 11, 63, 5},
              {1, 13, 72, 4}, {1, 15, 80, 4},
              {1, 0, 89, 0, Over(S(5), g.oppAtBats), "#.000"},
              {1, 0, 99, 0, Over(S(5) + g.oppDoubles + 2 * g.oppTriples + 3 * S(8), g.oppAtBats), "#.000"},
              {2, 2, 19, 5},  {2, 4, 29, 5},  {2, 6, 39, 5},  {2, 8, 48, 5},  {2, 10, 59, 4}, {2, 12, 68, 4},
              {2, 14, 76, 4}, {2, 16, 84, 4},
              {2, 0, 94, 0, Over(S(5) + S(9) + S(12), S(4) - g.oppSacrificeHits), "#.000"},
              {2, 0, 104, 0, Over(9.0 * S(7), S(3)), "#0.00"}};
  } else {
    fields = {{1, 1, 15, 5},  {1, 3, 25, 5},  {1, 5, 35, 5},  {1, 7, 45, 5},  {1, 9, 57, 5},  {1, 11, 67, 5},
              {1, 13, 75, 5}, {1, 0, 87, 0, Over(S(6) - S(5), S(6)), "#.000"},
              {2, 2, 20, 5},  {2, 4, 30, 5},  {2, 6, 40, 5},  {2, 8, 50, 5},  {2, 10, 62, 5}, {2, 12, 71, 5},
              {2, 0, 82, 0, Over(100.0 * S(12), S(12) + S(13)), "##0.0"}};
  }
  for (int l = 1; l <= 2; ++l) {
    if (l == 1) t.Add("TOTAL");
    for (const auto& f : fields) {
      if (f.line != l) continue;
      t.Tab(f.start);
      // A format marks a rate worked out above; a field without one is a plain total taken from
      // its column's sum.
      if (f.format) t.Add(platform::Format(f.rate, f.format));
      else t.Add(right(season::SignedText(static_cast<Wide>(S(f.column))), f.width));
    }
    t.End();
  }
  return std::move(t).Lines();
}

}  // namespace halvar::reports::leaders
