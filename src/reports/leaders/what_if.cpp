/*
 * Projects players' real batting or pitching lines into another park and, if asked, another
 * season, and lays the result out as a grid. WhatIfReport walks the leader table, puts each
 * candidate through WhatIfFiltersPass and scales the counts by ratios it gets through the
 * callbacks in WhatIfSources. CurrentWhatIfSources binds those callbacks to the loaded league, so
 * the arithmetic itself never reads park or era tables. SortWhatIfRows then reorders a finished
 * grid, and WhatIfReportLines turns it into fixed-width text in whatever order the rows have by
 * then.
 */
#include "reports/leaders/what_if.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cctype>
#include <cmath>

#include "league/files/era.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/era_record.h"
#include "records/park_record.h"
#include "records/team_record.h"

namespace halvar::reports::leaders {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace tm = records::team;
namespace fl = records::fielding_line;
namespace pt = records::pitching_line;
using platform::Format;

namespace {

using Wide = std::int64_t;
constexpr int kReal = records::stat_set::kReal;
constexpr int kFreeAgents = 99;
constexpr int kNeutral = 100;  // a park's stored percentages are added to this
std::size_t At(int i) { return static_cast<std::size_t>(i); }
double D(Wide v) { return static_cast<double>(v); }

// One side of a player's split, either his own batting or what he allowed as a pitcher. The counts
// are 64-bit so that sums and weighted products have room.
struct Side {
  Wide ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, k = 0, hbp = 0, sh = 0, sf = 0;
  // The values fill the fields by position, so this list must keep the order of the declaration
  // above.
  static Side Of(records::ConstBattingLineView v) {
    return {v.Get(bl::AtBats),   v.Get(bl::Hits),       v.Get(bl::Doubles),       v.Get(bl::Triples),
            v.Get(bl::HomeRuns), v.Get(bl::Walks),      v.Get(bl::Strikeouts),    v.Get(bl::HitByPitch),
            v.Get(bl::SacrificeHits), v.Get(bl::SacrificeFlies)};
  }
  Wide Pa() const { return ab + bb + hbp + sh + sf; }
};

std::string N(Wide v) { return std::to_string(v); }
std::string Rate(double v) { return Format(v, "#.000"); }
// Rounds down, so a projected 11.5 hits counts as 11.
Wide Int(double v) { return static_cast<Wide>(std::floor(v)); }

}  // namespace

// Both values are offsets from 100. A target of 10 against a home value of -5 gives 110 / 95,
// about 1.158.
double ParkRatio(int targetValue, int ownValue) {
  return static_cast<double>(targetValue + kNeutral) / static_cast<double>(ownValue + kNeutral);
}

// Returns at the first test that fails. Position, bats, throws and the three minimums are skipped
// when their item is 0 or outside the handled range, but a team item that matches no group rejects
// the player.
bool WhatIfFiltersPass(const records::PlayerRecord& p, const WhatIfChoice& c, const WhatIfSources& sources) {
  // A club number above 99 fails here (the report has made it 0 already).
  const int club = p.Get(pl::TeamNumber);
  const int t = c.teams;
  bool clubPasses = false;
  // Free agents carry club 99, outside the 1 to 80 range, so their item is tested before the club
  // ranges.
  if (t == kWhatIfFreeAgentsItem) clubPasses = club == kFreeAgents;
  else if (club >= 1 && club <= 80)
    clubPasses = t == 0 || (t == 1 && club <= 40) || (t == 2 && club > 40) ||
                 (t >= 3 && t <= 10 && (club - 1) / 10 == t - 3);
  if (!clubPasses) return false;
  const int year = p.Get(pl::Year), league = p.Get(pl::League);
  if (league == 0 || year == 0 || p.Get(pl::RecordNumber) < 1) return false;
  if (c.view == 0 && p.Get(pl::DisplayWithBatters) != 1) return false;
  if (c.view == 1 && p.Get(pl::DisplayWithPitchers) != 1) return false;
  if (c.position >= 1 && c.position <= 9 && p.Fielding(c.position, kReal).Get(fl::Games) == 0) return false;
  const std::string bats = platform::Trim(p.Get(pl::Bats)), throws = platform::Trim(p.Get(pl::Throws));
  if ((c.bats == 1 && bats != "L") || (c.bats == 2 && bats != "R") || (c.bats == 3 && bats != "S")) return false;
  if ((c.throws == 1 && throws != "L") || (c.throws == 2 && throws != "R")) return false;
  const auto l = p.BattingVsLeft(kReal), r = p.BattingVsRight(kReal);
  // Hit batsmen are not counted in this total, unlike in Side::Pa. The first term is widened so
  // the whole sum is done in 64 bits.
  const Wide q = Wide{l.Get(bl::AtBats)} + l.Get(bl::Walks) + l.Get(bl::SacrificeHits) + l.Get(bl::SacrificeFlies) +
                 r.Get(bl::AtBats) + r.Get(bl::Walks) + r.Get(bl::SacrificeHits) + r.Get(bl::SacrificeFlies);
  // At least 1, so the division below is defined when the season's games are unknown or 0.
  const double games = std::max(1, sources.seasonGames ? sources.seasonGames(year, league) : 1);
  constexpr double kPerGame[] = {0, 1.0, 1.5, 2.0, 2.5, 3.1};
  // Items 1 to 5 ask for a rate per season game: item 5 over 162 games needs 3.1 * 162 = 502.2, so
  // 503 passes and 502 does not.
  if (c.batMinimumItem >= 1 && c.batMinimumItem <= 5 && D(q) / games < kPerGame[c.batMinimumItem]) return false;
  // Items 6 to 11 ask for a flat 100 to 600.
  if (c.batMinimumItem >= 6 && c.batMinimumItem <= 11 && q < 100 * (c.batMinimumItem - 5)) return false;
  // The 36 items are nine positions with four game limits each. Item 7 gives position 6 / 4 + 1 =
  // 2 and limit index 6 % 4 = 2, which is 100 games.
  if (c.fieldingMinimumItem >= 1 && c.fieldingMinimumItem <= 36) {
    constexpr int kGames[] = {1, 50, 100, 150};
    const int pos = (c.fieldingMinimumItem - 1) / 4 + 1;
    if (p.Fielding(pos, kReal).Get(fl::Games) < kGames[(c.fieldingMinimumItem - 1) % 4]) return false;
  }
  const double innings = D(p.Pitching(kReal).Get(pt::OutsPitched)) / 3.0;
  // Item 1 asks for one inning per season game.
  if (c.pitchMinimumItem == 1 && innings < games) return false;
  // "250 Innings" is offered with the others, so it asks for 250.
  if (c.pitchMinimumItem >= 2 && c.pitchMinimumItem <= 6 && innings < 50.0 * (c.pitchMinimumItem - 1)) return false;
  return true;
}

// The table is taken by mutable reference because an entry's club number may be reset on the way
// through. Rows come out in table order, numbered from 1.
TeamReportGrid WhatIfReport(LeaderTable& table, const WhatIfChoice& choice, const WhatIfSources& sources) {
  TeamReportGrid g;
  g.title = choice.pitching ? "What If Pitching" : "What If Batting";
  // 24 columns: number, name and club, ten actual figures, a blank divider, ten projected figures.
  // The twips below and the cells pushed for each row must keep this same order and count.
  g.headings = {"", choice.pitching ? "Pitching" : "Batting", "", "       AB", choice.pitching ? "   H" : "    H", "2B", "3B",
                "HR", " BB", "   K", "  Avg", "  Ob", " Slg", " ", "      AB", "   H", "2B", "3B", "HR", " BB", "   K",
                "  Avg", "  Ob", choice.pitching ? "  Slg" : " Slg"};
  g.columnTwips = {450, 1800, 450, 600, 385, 385, 385, 385, 385, 385, 460, 460,
                   460, 385, 600, 385, 385, 385, 385, 385, 385, 500, 500, 500};
  const auto& clubs = league::League().teams.TeamTable;
  int row = 0;
  for (int e = 1; e <= table.fileCount; ++e) {
    // No club past 99: the entry itself is put to no club, and stays so until the table is read again.
    if (table.players[At(e)].Get(pl::TeamNumber) > kFreeAgents) table.players[At(e)].Set(pl::TeamNumber, std::uint8_t{0});
    const auto& p = table.players[At(e)];
    const int club = p.Get(pl::TeamNumber);
    // The whole "and" expression is the second branch of the conditional. With the free agents
    // item chosen, other club numbers get past this line and are turned away by the filter.
    if (choice.freeAgentsOnly ? club != kFreeAgents : (club < 1 || club > 80) && choice.teams != kWhatIfFreeAgentsItem)
      continue;
    if (!WhatIfFiltersPass(p, choice, sources)) continue;
    const int year = p.Get(pl::Year), league = p.Get(pl::League);
    if (year < 1800 || year > 2050 || league < 1 || league > 20) continue;
    if (p.BattingVsRight(kReal).Get(bl::AtBats) < 0) continue;
    const Side ownL = Side::Of(p.BattingVsLeft(kReal)), ownR = Side::Of(p.BattingVsRight(kReal));
    // Taken from the player's own batting, even when the pitching lines are the ones shown.
    const Wide q = ownL.ab + ownL.bb + ownL.sh + ownL.sf + ownR.ab + ownR.bb + ownR.sh + ownR.sf;
    if (choice.battingMinimum > 0 && q < choice.battingMinimum) continue;
    const Side L = choice.pitching ? Side::Of(p.PitchingAllowedVsLeft(kReal)) : ownL;
    const Side R = choice.pitching ? Side::Of(p.PitchingAllowedVsRight(kReal)) : ownR;
    const Wide ab = L.ab + R.ab, h = L.h + R.h, d = L.d + R.d, t = L.t + R.t, hr = L.hr + R.hr;
    const Wide bb = L.bb + R.bb, k = L.k + R.k, hbp = L.hbp + R.hbp, sf = L.sf + R.sf;
    std::vector<std::string> cells{N(++row), platform::RTrim(p.Get(pl::LastName)) + "," + platform::RTrim(p.Get(pl::FirstName)),
                                   club >= 0 && At(club) < clubs.size() ? std::string(clubs[At(club)].Get(tm::Abbreviation)) : ""};
    for (Wide v : {ab, h, d, t, hr, bb, k}) cells.push_back(N(v));
    cells.push_back(Rate(ab > 0 ? D(h) / D(ab) : 0));
    const Wide opp = ab + bb + hbp + sf;
    cells.push_back(Rate(opp > 0 ? D(h + bb + hbp) / D(opp) : 0));
    // Hits already count one base each, so doubles add 1, triples 2 and homers 3. Ten hits with 2
    // doubles, 1 triple and 1 homer make 10 + 2 + 2 + 3 = 17 bases.
    cells.push_back(Rate(ab > 0 ? D(h + d + 2 * t + 3 * hr) / D(ab) : 0));
    cells.push_back("");

    // The six factors: hits, doubles, triples, home runs, walks, strikeouts.
    std::array<double, 6> f{1, 1, 1, 1, 1, 1};
    bool projected = true;
    const int own = p.Get(pl::HomePark);
    // In the player's own park the factors stay at 1, and no park value is asked for.
    if (own != choice.targetPark) {
      double sL = 0, sR = 0;
      const std::string bats = platform::Trim(p.Get(pl::Bats));
      // A one-handed batter takes his own hand's park factor in full. Otherwise the two hands are
      // weighted by plate appearances: 60 against left and 140 against right give 0.3 and 0.7.
      // With no appearances both weights, and so the first four factors, are 0.
      if (!choice.pitching && (bats == "L" || bats == "R")) {
        sL = bats == "L" ? 1 : 0;
        sR = 1 - sL;
      } else {
        const Wide all = L.Pa() + R.Pa();
        if (all > 0) {
          sL = D(L.Pa()) / D(all);
          sR = 1 - sL;
        }
      }
      // Parks supply the first four factors; walks and strikeouts stay at 1 here. The inner break
      // leaves just the hand loop, so the outer condition tests the flag as well.
      for (int x = 0; x < 4 && projected; ++x) {
        double fx = 0;
        for (int hand = 1; hand <= 2; ++hand) {
          const auto target = sources.parkValue(choice.targetPark, x, hand, year);
          const auto home = sources.parkValue(own, x, hand, year);
          if (!target || !home) {
            projected = false;
            break;
          }
          // With weights 0.3 and 0.7 and ratios 1.10 and 0.95, the factor becomes 0.33 + 0.665 =
          // 0.995.
          fx += (hand == 1 ? sL : sR) * ParkRatio(*target, *home);
        }
        f[At(x)] = fx;
      }
    }
    if (projected && choice.otherSeason) {
      for (int x = 0; x < 6 && projected; ++x) {
        const auto there = sources.eraRate(choice.targetYear, choice.targetLeague, x);
        const auto here = sources.eraRate(year, league, x);
        // A season with no rate gives no ratio: the row is left unprojected rather than zeroed or infinite.
        if (!there || !here || *here == 0) {
          projected = false;
          break;
        }
        // Multiplies onto the park factor: a park factor of 1.1 and season rates of 30 there
        // against 25 here give 1.1 * 1.2 = 1.32.
        f[At(x)] *= *there / *here;
      }
    }
    if (projected) {
      // The sides are added before rounding down, and at-bats are carried over unchanged. The
      // average below uses this rounded count, so it agrees with the hits shown.
      const Wide ph = Int(D(R.h) * f[0] + D(L.h) * f[0]);
      cells.push_back(N(ab));
      cells.push_back(N(ph));
      cells.push_back(N(Int(D(R.d) * f[1] + D(L.d) * f[1])));
      cells.push_back(N(Int(D(R.t) * f[2] + D(L.t) * f[2])));
      cells.push_back(N(Int(D(R.hr) * f[3] + D(L.hr) * f[3])));
      cells.push_back(N(Int(D(R.bb) * f[4] + D(L.bb) * f[4])));
      cells.push_back(N(Int(D(R.k) * f[5] + D(L.k) * f[5])));
      cells.push_back(Rate(ab > 0 ? D(ph) / D(ab) : 0));
      auto onBase = [&](const Side& s) { return Int(D(s.bb) * f[4] + D(s.hbp) + D(s.h) * f[0]); };
      // Here each side is rounded down by itself, unlike the walks column. Three walks a side at a
      // factor of 1.25 show as 7 in the column but add 3 + 3 = 6 here.
      const Wide divisor = Int(D(L.bb) * f[4]) + L.ab + L.hbp + L.sf + Int(D(R.bb) * f[4]) + R.ab + R.hbp + R.sf;
      cells.push_back(Rate(divisor > 0 ? D(onBase(L) + onBase(R)) / D(divisor) : 0));
      auto bases = [&](const Side& s) {
        return Int(D(s.h) * f[0] + D(s.d) * f[1] + 2 * D(s.t) * f[2] + 3 * D(s.hr) * f[3]);
      };
      cells.push_back(Rate(ab > 0 ? D(bases(L) + bases(R)) / D(ab) : 0));
    } else {
      // Fills the projected half with blanks, so the row still has a cell for each heading.
      cells.resize(g.headings.size());
    }
    g.rows.push_back(std::move(cells));
    // Keeps the table index beside the row; entries and rows must stay parallel.
    g.entries.push_back(e);
  }
  g.footer.assign(g.headings.size(), "");
  return g;
}

// Gives the heading line plus at most printMax rows; zero, a negative number or one above the row
// count prints them all.
std::vector<std::string> WhatIfReportLines(const TeamReportGrid& grid, int printMax) {
  const std::size_t players = grid.rows.size();
  const std::size_t n = printMax <= 0 || static_cast<std::size_t>(printMax) > players ? players : static_cast<std::size_t>(printMax);
  // The width comes from the heading with blanks removed and letters raised, so "  Avg" and "AVG"
  // are alike. The empty key is the divider column.
  auto width = [](std::string heading) -> std::size_t {
    std::string key;
    for (char ch : heading)
      if (ch != ' ') key += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (const char* three : {"CG", "GS", "SV", "W", "L", "SH", "SF", "POS", "HR", "3B", "2B", "CS", ""})
      if (key == three) return 3;
    for (const char* five : {"SB2", "SB3", "SBH", "CS2", "CS3", "CSH"})
      if (key == five) return 5;
    for (const char* six : {"SB%", "SB2%", "SB3%", "SBH%", "IP", "ERA", "PCT", "AVE", "AVG", "OB", "SLG", "ISO", "RC27", "TA"})
      if (key == six) return 6;
    return 4;
  };
  // Keeps the last w characters, so a text that is too long loses its front.
  auto right = [](const std::string& text, std::size_t w) {
    const std::string padded = std::string(w, ' ') + text;
    return padded.substr(padded.size() - w);
  };
  // Columns count from 1: padding to 23 leaves 22 characters, and the next text starts in column
  // 23. A longer line is not cut.
  auto pad = [](std::string& line, std::size_t column) {
    if (line.size() < column - 1) line.resize(column - 1, ' ');
  };
  std::vector<std::string> lines;
  for (std::size_t r = 0; r <= n; ++r) {
    const std::vector<std::string>& cells = r == 0 ? grid.headings : grid.rows[r - 1];
    auto cell = [&](std::size_t c) { return c < cells.size() ? platform::Trim(cells[c]) : std::string(); };
    std::string line = right(r == 0 ? std::string() : cell(0), 2) + " ";
    pad(line, 4);
    // The cuts to 17 and 7 characters keep name and club from running past the next starting
    // column, so the figures line up from column 30.
    line += cell(1).substr(0, std::min<std::size_t>(17, cell(1).size()));
    pad(line, 23);
    line += cell(2).substr(0, std::min<std::size_t>(7, cell(2).size()));
    pad(line, 30);
    for (std::size_t c = 3; c < grid.headings.size(); ++c) line += right(cell(c), width(grid.headings[c]));
    lines.push_back(line);
  }
  return lines;
}

void SortWhatIfRows(TeamReportGrid& grid, int column, bool ascending) {
  if (column < 0 || grid.rows.empty()) return;
  const auto c = static_cast<std::size_t>(column);
  // Sorts row indexes rather than rows, so that the table entries can be moved in the same order
  // afterwards.
  std::vector<std::size_t> order(grid.rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto key = [&](std::size_t r) { return c < grid.rows[r].size() ? platform::Trim(grid.rows[r][c]) : std::string(); };
  // A text is a number only if all of it parses; a blank cell is not one.
  auto number = [](const std::string& t, double& v) {
    if (t.empty()) return false;
    char* end = nullptr;
    v = std::strtod(t.c_str(), &end);
    return end != nullptr && *end == '\0';
  };
  // Rows with equal keys keep their present order in both directions. Descending has its own
  // strict "more" test, because negating "less" would call equal rows ordered, which the sort does
  // not allow.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const std::string ka = key(a), kb = key(b);
    double va = 0, vb = 0;
    const bool na = number(ka, va), nb = number(kb, vb);
    // Numbers compare by value and come before text when ascending, so unprojected rows, blank in
    // those columns, sink to the end; descending puts them first.
    const bool less = na && nb ? va < vb : na != nb ? na : ka < kb;
    const bool more = na && nb ? vb < va : na != nb ? nb : kb < ka;
    return ascending ? less : more;
  });
  std::vector<std::vector<std::string>> rows;
  std::vector<int> entries;
  for (std::size_t i : order) {
    rows.push_back(grid.rows[i]);
    if (i < grid.entries.size()) entries.push_back(grid.entries[i]);
  }
  // The first cell is the place in the list, so it is renumbered after the move.
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (!rows[r].empty()) rows[r][0] = std::to_string(r + 1);
  grid.rows = std::move(rows);
  grid.entries = std::move(entries);
}

// The callbacks capture nothing and look the league up when called, so they follow whatever is
// loaded at that moment.
WhatIfSources CurrentWhatIfSources() {
  WhatIfSources s;
  // Park, year and hand are checked before the table is read; an empty result makes the report
  // leave the projected half blank.
  s.parkValue = [](int park, int statistic, int hand, int year) -> std::optional<int> {
    const auto& parks = league::League().parks.ParkTable;
    if (park < 1 || At(park) >= parks.size() || year < records::park::kFirstFactorYear ||
        year > records::park::kLastFactorYear || hand < 1 || hand > 2)
      return std::nullopt;
    const auto& r = parks[At(park)];
    namespace pk = records::park;
    switch (statistic) {
      case 0: return r.Get(pk::HitsFactor(hand, year));
      case 1: return r.Get(pk::DoublesFactor(hand, year));
      case 2: return r.Get(pk::TriplesFactor(hand, year));
      default: return r.Get(pk::HomeRunsFactor(hand, year));
    }
  };
  s.seasonGames = [](int year, int league) { return league::EraSeasonGames(year, league); };
  s.eraRate = [](int year, int league, int statistic) -> std::optional<double> {
    // The season is checked before its row is fetched.
    if (!league::IsEraSeason(year, league)) return std::nullopt;
    const auto& row = league::League().era.At(year, league);
    namespace er = records::era;
    // These numbers match the factor order in WhatIfReport, and 0 to 3 also match the park
    // statistics; change them together.
    switch (statistic) {
      case 0: return row.Get(er::Hits);
      case 1: return row.Get(er::Doubles);
      case 2: return row.Get(er::Triples);
      case 3: return row.Get(er::HomeRuns);
      case 4: return row.Get(er::Walks);
      default: return row.Get(er::Strikeouts);
    }
  };
  return s;
}

}  // namespace halvar::reports::leaders
