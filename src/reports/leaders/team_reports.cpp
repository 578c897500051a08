#include "reports/leaders/team_reports.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/stat_lines.h"
#include "reports/leaders/batting_sums.h"
#include "records/team_record.h"
#include "season/box/report_text.h"

namespace halvar::reports::leaders {

namespace pl = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
namespace tm = records::team;
namespace gs = records::game_setup;
using platform::FieldText;
using platform::Format;

namespace {

using Wide = std::int64_t;
constexpr int kReal = records::stat_set::kReal;
constexpr int kReplay = records::stat_set::kReplay;
constexpr int kFormerPlayerOffset = 100;  // a club's number plus this: played for it earlier in the season
constexpr int kFormerPlayerCode = 222;    // taken like a former player by the replay lists

std::size_t At(int i) { return static_cast<std::size_t>(i); }
double D(Wide v) { return static_cast<double>(v); }
std::string N(Wide v) { return std::to_string(v); }

using Bat = BattingSums;

double Avg(Wide h, Wide ab) { return ab >= 1 ? D(h) / D(ab) : 0; }
double Obp(Wide h, Wide bb, Wide hbp, Wide ab, Wide sf) {
  const Wide opp = ab + bb + hbp + sf;
  return opp > 0 ? D(h + bb + hbp) / D(opp) : 0;
}

std::string Key(const std::string& heading) { return platform::UCase(platform::Trim(heading)); }

// Whether the player is listed for the club in the set.
bool OfClub(int code, int team, int set) {
  if (code == team) return true;
  return set != kReal && (code == team + kFormerPlayerOffset || code == kFormerPlayerCode);
}

std::string City(const BoardContext& ctx, int team) {
  return team >= 0 && At(team) < ctx.clubs.size() ? platform::RTrim(ctx.clubs[At(team)].Get(tm::City)) : std::string();
}

double ClubGames(const BoardContext& ctx, int team, int set) {
  if (team < 1 || At(team) >= ctx.clubs.size()) return 0;
  const auto& c = ctx.clubs[At(team)];
  if (set == kReal) return ctx.eraGames ? ctx.eraGames(c.Get(tm::Year), c.Get(tm::League)) : 0;
  return D(Wide{c.Get(tm::Wins)} + c.Get(tm::Losses));
}

std::string Name(const records::PlayerRecord& p) {
  return platform::Trim(p.Get(pl::LastName)) + "," + platform::Trim(p.Get(pl::FirstName));
}

// The position with the most real games, the lower on a tie; 10 with none.
int PrimaryPosition(const records::PlayerRecord& p) {
  int best = 10, most = 0;
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    const int g = p.Fielding(pos, kReal).Get(fl::Games);
    if (g > most) {
      most = g;
      best = pos;
    }
  }
  return best;
}

// The sum of a column by its heading, over the grid's rows.
std::map<std::string, double> ColumnSums(const TeamReportGrid& g) {
  std::map<std::string, double> sums;
  for (std::size_t c = 1; c < g.headings.size(); ++c) {
    double s = 0;
    for (const auto& row : g.rows) s += platform::Val(row[c]);
    sums[Key(g.headings[c])] = s;
  }
  return sums;
}

void SortByName(TeamReportGrid& g) {
  std::vector<std::size_t> order(g.rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return g.rows[a][0] < g.rows[b][0]; });
  TeamReportGrid sorted = g;
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.rows[i] = g.rows[order[i]];
    sorted.entries[i] = g.entries[order[i]];
  }
  g = std::move(sorted);
}

int PrintWidth(const std::string& heading) {
  static const std::map<std::string, int> widths = [] {
    std::map<std::string, int> m;
    for (const char* h : {"HIDDEN", "B"}) m[h] = 2;
    for (const char* h : {"T", "CG", "SF", "CS", "SV", "WP", "BK"}) m[h] = 3;
    for (const char* h : {"3B", "2B", "HR", "SHO", "HP", "W", "L", "AGE", "SB", "IB", "SH", "HBP", "DP", "TP", "E", "RS"})
      m[h] = 4;
    for (const char* h : {"ERA", "OB", "SLG", "PCT", "IP", "AVE", "AVG", "AVE/L", "AVG/L", "AVG/R", "OB/L", "SLG/L",
                          "RC/L", "RC/R", "AVE/R", "OB/R", "SLG/R", "POS"})
      m[h] = 6;
    m["OPS"] = 7;
    m["WHIP"] = 8;
    m["VALUE"] = 12;
    return m;
  }();
  const auto it = widths.find(Key(heading));
  return it == widths.end() ? 5 : it->second;
}

std::string PrintedRow(const TeamReportGrid& g, const std::vector<std::string>& cells) {
  std::string line = platform::FixedText(platform::Trim(cells.empty() ? "" : cells[0]), 16) + " ";
  for (std::size_t c = 1; c < cells.size() && c < g.headings.size(); ++c)
    line += platform::Right("         " + platform::Trim(cells[c]), static_cast<std::size_t>(PrintWidth(g.headings[c])));
  return line;
}

}  // namespace

TeamReportGrid TeamBattingReport(const BoardContext& ctx, const TeamReportChoice& choice, BattingKind kind) {
  TeamReportGrid g;
  const int k = ctx.set;
  g.title = City(ctx, choice.team) + (kind == BattingKind::Standard ? " Batting" : " Batting L/R");
  if (kind == BattingKind::Standard)
    g.headings = {City(ctx, choice.team), "    G", "  PA", "  AB", "    H", "  2B", "  3B", "  HR", "   TB", "   R",
                  "  RBI", "  BB", "   K", "  IB", "  SH", "  SF", "  SB", "  CS", "  Avg", "   OB", "   Slg", " OPS"};
  else
    g.headings = {City(ctx, choice.team), "    Avg/L", "     Ob/L", "    Slg/L", "", "  Avg/R", "   Ob/R", "  Slg/R"};
  // The club's totals count every listed line, pitchers' too, as the footer shows them.
  Bat total;
  Wide runs = 0, sb = 0, cs = 0;
  const auto& players = ctx.table->players;
  for (int e = 1; e < static_cast<int>(players.size()); ++e) {
    const auto& p = players[At(e)];
    if (!OfClub(p.Get(pl::TeamNumber), choice.team, k)) continue;
    Bat l, r, b;
    l.Add(p.BattingVsLeft(k));
    r.Add(p.BattingVsRight(k));
    b = l;
    b.Add(p.BattingVsRight(k));
    const auto x = p.BattingExtra(k);
    const Wide pr = x.Get(bx::Runs), psb = x.Get(bx::StolenBases), pcs = x.Get(bx::CaughtStealing);
    if (b.Pa() + psb + pcs + pr == 0) continue;
    total.Add(p.BattingVsLeft(k));
    total.Add(p.BattingVsRight(k));
    runs += pr;
    sb += psb;
    cs += pcs;
    if (PrimaryPosition(p) == 1 && !choice.includePitcherBatting) continue;
    const std::string bats = p.Get(pl::Bats);
    const std::string name = Name(p) + (bats == "L" ? "*" : bats == "R" ? "" : "#");
    std::vector<std::string> row{name};
    if (kind == BattingKind::Standard) {
      const double obp = Obp(b.h, b.bb, b.hbp, b.ab, b.sf), slg = b.ab >= 1 ? D(b.Tb()) / D(b.ab) : 0;
      for (Wide v : {Wide{x.Get(bx::Games)}, b.Pa() + (k == kReplay ? Wide{p.Get(pl::ReachedOnInterference)} : 0), b.ab,
                     b.h, b.d, b.t, b.hr, b.Tb(), pr, b.rbi, b.bb, b.so, b.ibb, b.sh, b.sf, psb, pcs})
        row.push_back(N(v));
      row.push_back(Format(Avg(b.h, b.ab), "##.000"));
      row.push_back(Format(obp, "##.000"));
      row.push_back(Format(slg, "##.000"));
      row.push_back(Format(obp + slg, "#.000"));
    } else {
      for (const Bat* side : {&l, &r}) {
        row.push_back(Format(Avg(side->h, side->ab), "#.000"));
        row.push_back(Format(Obp(side->h, side->bb, side->hbp, side->ab, side->sf), "#.000"));
        row.push_back(Format(side->ab >= 1 ? D(side->Tb()) / D(side->ab) : 0, "#.000"));
        if (side == &l) row.push_back("");
      }
    }
    g.rows.push_back(std::move(row));
    g.entries.push_back(e);
  }
  SortByName(g);
  // The footer: each cell by its column's heading.
  const auto sums = ColumnSums(g);
  const double obp = Obp(total.h, total.bb, total.hbp, total.ab, total.sf);
  const double slg = total.ab >= 1 ? D(total.Tb()) / D(total.ab) : 0;
  g.footer.assign(g.headings.size(), "");
  for (std::size_t c = 1; c < g.headings.size(); ++c) {
    const std::string h = Key(g.headings[c]);
    if (kind == BattingKind::LeftRight) continue;
    if (h == "G") g.footer[c] = N(static_cast<Wide>(ClubGames(ctx, choice.team, k)));
    else if (h == "AVG") g.footer[c] = Format(Avg(total.h, total.ab), "#.000");
    else if (h == "OB") g.footer[c] = Format(obp, "###.000");
    else if (h == "SLG") g.footer[c] = Format(slg, "###.000");
    else if (h == "OPS") g.footer[c] = Format(obp + slg, "###.000");
    else if (h == "PA") g.footer[c] = N(total.Pa());
    else if (h == "AB") g.footer[c] = N(total.ab);
    else if (h == "H") g.footer[c] = N(total.h);
    else if (h == "2B") g.footer[c] = N(total.d);
    else if (h == "3B") g.footer[c] = N(total.t);
    else if (h == "HR") g.footer[c] = N(total.hr);
    else if (h == "TB") g.footer[c] = N(total.Tb());
    else if (h == "R") g.footer[c] = N(runs);
    else if (h == "RBI") g.footer[c] = N(total.rbi);
    else if (h == "BB") g.footer[c] = N(total.bb);
    else if (h == "K") g.footer[c] = N(total.so);
    else if (h == "IB") g.footer[c] = N(total.ibb);
    else if (h == "SH") g.footer[c] = N(total.sh);
    else if (h == "SF") g.footer[c] = N(total.sf);
    else if (h == "SB") g.footer[c] = N(sb);
    else if (h == "CS") g.footer[c] = N(cs);
    else g.footer[c] = N(static_cast<Wide>(sums.at(h)));
  }
  return g;
}

TeamReportGrid TeamPitchingReport(const BoardContext& ctx, const TeamReportChoice& choice, PitchingKind kind) {
  TeamReportGrid g;
  const int k = ctx.set;
  g.title = City(ctx, choice.team) + (kind == PitchingKind::Standard ? " Pitching" : " Pitching L/R");
  if (kind == PitchingKind::Standard)
    g.headings = {City(ctx, choice.team), "   G", "  GS", "  CG", "       IP", "   H", "   R", "  ER", "  HR", "  SH",
                  "  SF", "  HP", "  BB", "    K", "   IB", "    W", "    L", "     Pct", "  Sv", "  WHIP", "   ERA"};
  else
    g.headings = {City(ctx, choice.team), "   Avg/L", "     Ob/L", "    Slg/L", "", "   Avg/R", "    Ob/R", "   Slg/R"};
  Wide outs = 0, er = 0, bbh = 0, wins = 0, losses = 0;
  const auto& players = ctx.table->players;
  auto ipText = [](Wide o) { return D(o / 3) + D(o % 3) / 10.0; };
  for (int e = 1; e < static_cast<int>(players.size()); ++e) {
    const auto& p = players[At(e)];
    if (!OfClub(p.Get(pl::TeamNumber), choice.team, k)) continue;
    const auto line = p.Pitching(k);
    if (line.Get(pt::Games) == 0) continue;
    Bat l, r, a;
    l.Add(p.PitchingAllowedVsLeft(k));
    r.Add(p.PitchingAllowedVsRight(k));
    a = l;
    a.Add(p.PitchingAllowedVsRight(k));
    const Wide o = line.Get(pt::OutsPitched);
    std::vector<std::string> row{Name(p) + (platform::Trim(p.Get(pl::Throws)) == "L" ? "*" : "")};
    if (kind == PitchingKind::Standard) {
      const Wide w = line.Get(pt::Wins), lo = line.Get(pt::Losses);
      for (Wide v : {Wide{line.Get(pt::Games)}, Wide{line.Get(pt::GamesStarted)}, Wide{line.Get(pt::CompleteGames)}})
        row.push_back(N(v));
      row.push_back(Format(ipText(o), "##0.0"));
      for (Wide v : {a.h, Wide{line.Get(pt::RunsAllowed)}, Wide{line.Get(pt::EarnedRuns)}, a.hr, a.sh, a.sf, a.hbp, a.bb,
                     a.so, a.ibb, w, lo})
        row.push_back(N(v));
      row.push_back(Format(w + lo > 0 ? D(w) / D(w + lo) : 0, "#.000"));
      row.push_back(N(line.Get(pt::Saves)));
      row.push_back(Format(o > 0 ? D(a.bb + a.h) / (D(o) / 3.0) : 0, "#####.000"));
      row.push_back(Format(o > 0 ? 9.0 * D(line.Get(pt::EarnedRuns)) / (D(o) / 3.0) : 0, "##0.00"));
      outs += o;
      er += line.Get(pt::EarnedRuns);
      bbh += a.bb + a.h;
      wins += w;
      losses += lo;
    } else {
      for (const Bat* side : {&l, &r}) {
        row.push_back(Format(Avg(side->h, side->ab), "#.000"));
        row.push_back(Format(Obp(side->h, side->bb, side->hbp, side->ab, side->sf), "#.000"));
        row.push_back(Format(side->ab >= 1 ? D(side->Tb()) / D(side->ab) : 0, "#.000"));
        if (side == &l) row.push_back("");
      }
    }
    g.rows.push_back(std::move(row));
    g.entries.push_back(e);
  }
  SortByName(g);
  const auto sums = ColumnSums(g);
  g.footer.assign(g.headings.size(), "");
  if (kind == PitchingKind::LeftRight) return g;
  for (std::size_t c = 1; c < g.headings.size(); ++c) {
    const std::string h = Key(g.headings[c]);
    // Rates over thirds of innings: 10 outs are 3 1/3 innings, never 3.
    if (h == "ERA") g.footer[c] = Format(outs > 0 ? 9.0 * D(er) / (D(outs) / 3.0) : 0, "#####0.00");
    else if (h == "WHIP") g.footer[c] = Format(outs > 0 ? D(bbh) / (D(outs) / 3.0) : 0, "#####.000");
    else if (h == "G") g.footer[c] = N(static_cast<Wide>(ClubGames(ctx, choice.team, k)));
    else if (h == "IP") g.footer[c] = N(outs / 3) + (outs % 3 ? "." + N(outs % 3) : "");
    else if (h == "PCT") g.footer[c] = Format(wins + losses > 0 ? D(wins) / D(wins + losses) : 0, "#.000");
    else g.footer[c] = N(static_cast<Wide>(sums.at(h)));
  }
  return g;
}

TeamReportGrid TeamFieldingReport(const BoardContext& ctx, const TeamReportChoice& choice) {
  TeamReportGrid g;
  const int k = ctx.set;
  g.title = City(ctx, choice.team) + " Fielding";
  g.headings = {City(ctx, choice.team), "Pos", "    G", "   PO", "    A", "   E", "  DP", "  TP", "   Pct"};
  if (k == kReplay) g.headings.push_back("  RS");
  const auto& names = league::League().names.PositionNames;
  const auto& players = ctx.table->players;
  Wide po = 0, a = 0, er = 0;
  for (int e = 1; e < static_cast<int>(players.size()); ++e) {
    const auto& p = players[At(e)];
    if (!OfClub(p.Get(pl::TeamNumber), choice.team, k)) continue;
    const auto* x = At(e) < ctx.table->extras.size() ? &ctx.table->extras[At(e)] : nullptr;
    for (int pos = 1; pos <= records::position::kFielding; ++pos) {
      const auto f = p.Fielding(pos, k);
      if (f.Get(fl::Games) == 0) continue;
      const Wide fpo = f.Get(fl::Putouts), fa = f.Get(fl::Assists), fe = f.Get(fl::Errors);
      std::vector<std::string> row{Name(p), platform::Trim(names[At(pos)])};
      for (Wide v : {Wide{f.Get(fl::Games)}, fpo, fa, fe, Wide{f.Get(fl::DoublePlays)}, Wide{f.Get(fl::TriplePlays)}})
        row.push_back(N(v));
      row.push_back(Format(fpo + fa + fe > 0 ? D(fpo + fa) / D(fpo + fa + fe) : 0, "#.000"));
      if (k == kReplay) {
        const Wide outs = x ? x->Get(px::DefenseCounts(At(pos), At(kReplay))) : 0;
        rosters::card::FieldingCounts c;
        const auto rf = p.Fielding(pos, kReplay);
        c.greatPlays = rf.Get(fl::GreatPlays);
        c.errors = rf.Get(fl::Errors);
        c.putouts = rf.Get(fl::Putouts);
        c.assists = rf.Get(fl::Assists);
        c.doublePlays = rf.Get(fl::DoublePlays);
        if (x) c.poorPlays = x->Get(px::PoorPlays(At(pos), At(kReplay)));
        if (pos == records::position::kCatcher) {
          c.stolenBasesAllowed = p.Get(pl::CatcherStolenBases, kReplay);
          c.caughtStealing = p.Get(pl::CatcherCaughtStealing, kReplay);
        }
        row.push_back(outs >= 1 ? N(RunsSavedAgainstNorm(c, pos, outs, ctx.runsSavedNorms[At(pos)])) : "");
      }
      po += fpo;
      a += fa;
      er += fe;
      g.rows.push_back(std::move(row));
      g.entries.push_back(e);
    }
  }
  SortByName(g);
  const auto sums = ColumnSums(g);
  g.footer.assign(g.headings.size(), "");
  for (std::size_t c = 2; c < g.headings.size(); ++c) {
    const std::string h = Key(g.headings[c]);
    g.footer[c] = h == "PCT" ? Format(po + a + er > 0 ? D(po + a) / D(po + a + er) : 0, "#.000")
                             : N(static_cast<Wide>(sums.at(h)));
  }
  return g;
}

int SortKindItem(BattingKind kind) { return kind == BattingKind::Standard ? 1 : 2; }
int SortKindItem(PitchingKind kind) { return kind == PitchingKind::Standard ? 0 : 1; }

int StoredSortColumn(bool pitching, int item) {
  if (item < 0 || item > 10) return 0;
  const auto& setup = league::League().setup.GameSetup;
  const int column = pitching ? setup.Get(gs::TeamReportChoicesB, At(item)) : setup.Get(gs::TeamReportChoicesA, At(item));
  // The setup's own check allows up to 20.
  return column <= 20 ? column : 0;
}

void StoreSortColumn(bool pitching, int item, int column) {
  if (item < 0 || item > 10 || column < 0 || column > 20) return;
  auto& setup = league::League().setup.GameSetup;
  setup.Set(pitching ? gs::TeamReportChoicesB : gs::TeamReportChoicesA, At(item), static_cast<std::uint8_t>(column));
}

void SortTeamReport(TeamReportGrid& g, int column, bool pitching) {
  if (column < 1 || At(column) >= g.headings.size()) return;
  const std::string h = Key(g.headings[At(column)]);
  const bool ascending = pitching && (h == "ERA" || h == "WHIP" || h.starts_with("AVG"));
  auto numeric = [](const std::string& cell, double& v) {
    const std::string t = platform::Trim(cell);
    if (t.empty()) return false;
    char* end = nullptr;
    v = std::strtod(t.c_str(), &end);
    return end && *end == '\0';
  };
  std::vector<std::size_t> order(g.rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const std::string& x = At(column) < g.rows[a].size() ? g.rows[a][At(column)] : std::string();
    const std::string& y = At(column) < g.rows[b].size() ? g.rows[b][At(column)] : std::string();
    double vx = 0, vy = 0;
    if (numeric(x, vx) && numeric(y, vy)) return ascending ? vx < vy : vx > vy;
    return ascending ? x < y : x > y;
  });
  TeamReportGrid sorted = g;
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.rows[i] = g.rows[order[i]];
    if (order[i] < g.entries.size() && i < sorted.entries.size()) sorted.entries[i] = g.entries[order[i]];
  }
  g = std::move(sorted);
}

std::vector<std::string> RealVersusReplayLines(const BoardContext& ctx, const TeamReportChoice& choice, bool pitching) {
  season::ReportText t;
  t.Add(platform::Trim(City(ctx, choice.team)) + (pitching ? " Pitching (Real vs Computer)" : " Batting (Real vs Computer)"));
  t.End().End();
  const bool hidden = league::League().rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1;
  // A number takes a blank for its sign; a field keeps its last characters.
  auto field = [](Wide v, std::size_t w) { return season::RightAligned(season::SignedText(v), w); };
  auto text = [](const std::string& v, std::size_t w) { return season::RightAligned(v, w); };
  const auto& players = ctx.table->players;
  for (int e = 1; e <= ctx.table->fileCount && e < static_cast<int>(players.size()) && !hidden; ++e) {
    const auto& p = players[At(e)];
    const int code = p.Get(pl::TeamNumber);
    if (code != choice.team && code != choice.team + kFormerPlayerOffset) continue;
    if (pitching) {
      Bat against;
      against.Add(p.PitchingAllowedVsLeft(kReal));
      against.Add(p.PitchingAllowedVsRight(kReal));
      if (against.ab <= 0) continue;
    } else {
      Bat real;
      real.Add(p.BattingVsLeft(kReal));
      real.Add(p.BattingVsRight(kReal));
      if (real.ab <= 0) continue;
      if (p.Pitching(kReal).Get(pt::Games) > 3 && !choice.includePitcherBatting) continue;
    }
    t.Add(platform::FixedText(p.Get(pl::ShortName), 12));
    t.Tab(14).Add(pitching ? kRealVsReplayPitchingHeading : kRealVsReplayBattingHeading).End();
    for (int s : {kReal, kReplay}) {
      t.Add(s == kReal ? "Real" : "Computer").Tab(13);
      std::string& line = t.Open();
      if (pitching) {
        const auto l = p.Pitching(s);
        Bat a;
        a.Add(p.PitchingAllowedVsLeft(s));
        a.Add(p.PitchingAllowedVsRight(s));
        const Wide outs = l.Get(pt::OutsPitched);
        line += field(l.Get(pt::Games), 4) + field(l.Get(pt::GamesStarted), 4);
        line += text(season::SignedText(outs / 3) + "." + std::to_string(outs % 3), 6);
        line += field(a.h, 4) + field(a.hr, 4) + field(a.bb, 4) + field(a.so, 4);
        line += field(l.Get(pt::WildPitches), 4) + field(l.Get(pt::Wins), 4) + field(l.Get(pt::Losses), 4) +
                field(l.Get(pt::Saves), 4);
        line += text(Format(Avg(a.h, a.ab), "#.000"), 6);
        const double era = outs >= 1 ? D(l.Get(pt::EarnedRuns)) * 9.0 / (D(outs) / 3.0) : 0.0;
        line += text(Format(era, "##0.00"), 6);
      } else {
        Bat b;
        b.Add(p.BattingVsLeft(s));
        b.Add(p.BattingVsRight(s));
        const auto x = p.BattingExtra(s);
        line += field(b.ab, 4) + field(b.h, 4) + field(b.d, 4) + field(b.t, 4) + field(b.hr, 4) + field(x.Get(bx::Runs), 4);
        line += field(b.rbi, 5) + field(b.bb, 4) + field(b.so, 4) + field(x.Get(bx::StolenBases), 5);
        line += text(Format(Avg(b.h, b.ab), "#.000"), 6);
      }
      t.End();
    }
    t.End();
  }
  return std::move(t).Lines();
}

std::vector<std::string> TeamReportLines(const TeamReportGrid& g) {
  std::vector<std::string> lines;
  lines.push_back(g.title);
  lines.push_back(PrintedRow(g, g.headings));
  for (const auto& row : g.rows) lines.push_back(PrintedRow(g, row));
  bool anyFooter = false;
  for (const auto& f : g.footer) anyFooter = anyFooter || !f.empty();
  if (anyFooter) lines.push_back(PrintedRow(g, g.footer));
  for (auto& l : lines) l = platform::RTrim(l);
  return lines;
}

ExportGrid TeamReportExportGrid(const TeamReportGrid& g) {
  ExportGrid e;
  const int cols = static_cast<int>(g.headings.size());
  e.Resize(static_cast<int>(g.rows.size()) + 2, cols);
  for (int c = 0; c < cols; ++c) {
    e.ColWidth[At(c)] = 1;
    e.TextMatrix(0, c) = platform::Trim(g.headings[At(c)]);
    for (std::size_t r = 0; r < g.rows.size(); ++r)
      e.TextMatrix(static_cast<int>(r) + 1, c) = At(c) < g.rows[r].size() ? g.rows[r][At(c)] : "";
    e.TextMatrix(e.Rows - 1, c) = At(c) < g.footer.size() ? g.footer[At(c)] : "";
  }
  e.TextMatrix(e.Rows - 1, 0) = "Totals";
  return e;
}

int FindTeam(const std::string& given) {
  const auto& clubs = league::League().teams.TeamTable;
  const std::string want = platform::UCase(platform::Trim(platform::Utf8ToCp1252(given)));
  if (!want.empty() && want.size() <= 2 && std::all_of(want.begin(), want.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    const int n = std::stoi(want);
    return n >= 1 && n <= 80 && clubs[At(n)].Get(tm::Active) == 1 ? n : 0;
  }
  for (int c = 1; c <= 80; ++c)
    if (clubs[At(c)].Get(tm::Active) == 1 && platform::UCase(FieldText(clubs[At(c)].Get(tm::Abbreviation))) == want) return c;
  for (int c = 1; c <= 80; ++c)
    if (clubs[At(c)].Get(tm::Active) == 1 && platform::UCase(FieldText(clubs[At(c)].Get(tm::City))) == want) return c;
  return 0;
}

int TeamReportCommand(const std::vector<std::string>& args) {
  auto usage = [](const std::string& what) {
    std::fprintf(stderr, "halvar-sim team-report: %s\nusage: halvar-sim team-report TEAM [--set real|replay] [--pitchers]\n",
                 what.c_str());
    return 2;
  };
  if (args.size() < 2) return usage("which club? (its number, code or city)");
  TeamReportChoice choice;
  choice.team = FindTeam(args[1]);
  if (choice.team == 0) return usage("no active club is '" + args[1] + "'");
  choice.set = kReplay;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--pitchers") {
      choice.includePitcherBatting = true;
    } else if (args[i] == "--set" && i + 1 < args.size()) {
      const std::string& v = args[++i];
      if (v == "real") choice.set = kReal;
      else if (v == "replay") choice.set = kReplay;
      else return usage("--set takes real or replay, not '" + v + "'");
    } else {
      return usage("unknown option '" + args[i] + "'");
    }
  }
  std::string problem;
  const auto table = LoadLeaderTable(&problem);
  if (!table) {
    std::fprintf(stderr, "halvar-sim team-report: %s\n", platform::Cp1252ToUtf8(problem).c_str());
    return 1;
  }
  const BoardContext ctx = CurrentBoardContext(*table, choice.set, 0);
  std::vector<std::vector<std::string>> parts = {
      TeamReportLines(TeamBattingReport(ctx, choice, BattingKind::Standard)),
      TeamReportLines(TeamPitchingReport(ctx, choice, PitchingKind::Standard)),
      TeamReportLines(TeamFieldingReport(ctx, choice))};
  for (const auto& part : parts) {
    for (const auto& line : part) std::printf("%s\n", platform::Cp1252ToUtf8(line).c_str());
    std::printf("\n");
  }
  return 0;
}

}  // namespace halvar::reports::leaders
