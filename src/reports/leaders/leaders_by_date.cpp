/*
 * Sums the box lines of the games inside a range of dates and turns the sums into two leader grids
 * and two most valuable names. ComputeLeadersByDate checks the range, marks the wanted clubs and
 * has SumRangeTotals walk the score table, where AddSide adds one club's box to its players'
 * lines. Totals, grid entries and player records share one index, the player's record number.
 * Scores and clubs come from the shared league state, and a computed run also changes two club
 * abbreviations there. LeadersByDateLines lays the finished grids out as text.
 */
#include "reports/leaders/leaders_by_date.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "records/box_summary_record.h"
#include "records/game_score_record.h"
#include "records/team_record.h"
#include "season/box/box_file.h"
#include "season/box/report_text.h"
#include "platform/paths.h"

namespace halvar::reports::leaders {

namespace pl = records::player;
namespace bs = records::box_summary;
namespace bb = records::box_batting;
namespace bp = records::box_pitching;
namespace bxe = records::box_extras;
namespace gsr = records::game_score;
namespace tm = records::team;
using platform::Format;

namespace {

using Wide = std::int64_t;
std::size_t At(int i) { return static_cast<std::size_t>(i); }
double D(Wide v) { return static_cast<double>(v); }

// Month and day as one number that sorts in calendar order: May 31 gives 531 and June 1 gives 601.
// There is no year in it, so a range cannot run over New Year.
int DateCode(int month, int day) { return month * 100 + day; }

// The plausibility limits of one game's batting line.
constexpr int kMostSacrifices = 6, kMostRuns = 10, kMostSteals = 10, kMostHomeRuns = 6, kMostHits = 12;
// Tested against at bats, walks, hit batsmen and both kinds of sacrifice added together.
constexpr int kMostPlateAppearances = 29;
// The pitching totals past which a range total starts again from 0.
constexpr int kMostPitcherGames = 200, kMostOuts = 3000, kMostSaves = 200, kMostHitsAllowed = 450;

// One player's figures in one box, added over both hands. With `against` set in BothHands they are
// what he allowed as a pitcher.
struct BoxBat {
  Wide ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, k = 0, rbi = 0, hbp = 0, sh = 0, sf = 0;
};

// The box keeps a line per hand, 1 and 2, so a game's figure is the sum of the two. Box player `n`
// and `side` pick the man; `against` picks his pitching side of the same fields.
BoxBat BothHands(const records::BoxSummaryRecord& s, int n, int side, bool against) {
  BoxBat b;
  for (int hand = 1; hand <= 2; ++hand) {
    const auto v = against ? s.GamePitchingAllowed(n, side, hand) : s.GameBatting(n, side, hand);
    b.ab += v.Get(bb::AtBats);
    b.h += v.Get(bb::Hits);
    b.d += v.Get(bb::Doubles);
    b.t += v.Get(bb::Triples);
    b.hr += v.Get(bb::HomeRuns);
    b.bb += v.Get(bb::Walks);
    b.k += v.Get(bb::Strikeouts);
    b.rbi += v.Get(bb::RunsBattedIn);
    b.hbp += v.Get(bb::HitByPitch);
    b.sh += v.Get(bb::SacrificeHits);
    b.sf += v.Get(bb::SacrificeFlies);
  }
  return b;
}

// Adds one side of one box to the range totals. The caller has already checked that the side's
// club is wanted; here each player is matched by record number and club, then his batting and his
// pitching are taken separately, so one can count without the other.
void AddSide(RangeTotals& totals, const LeaderTable& table, const records::BoxSummaryRecord& s, int side) {
  // The final score decides, and a level game goes to the visitors.
  const int winning = s.Get(bs::Runs(2)) > s.Get(bs::Runs(1)) ? 2 : 1, losing = 3 - winning;
  // The box's own club of the side, which the player's present club must be.
  const int club = side == 1 ? s.Get(bs::VisitorTeamNumber) : s.Get(bs::HomeTeamNumber);
  for (int n = 1; n <= records::box_file::kBoxPlayers; ++n) {
    const int record = s.Get(bs::BoxPlayerRecordNumbers(At(n), At(side)));
    // Only the games a player played for his present club count.
    if (record <= 0 || record > table.fileCount || table.players[At(record)].Get(pl::TeamNumber) != club) continue;
    // The index holds because `record` is at most the table's file count and SumRangeTotals sized
    // the lines to the player table.
    RangeLine& line = totals.lines[At(record)];
    const BoxBat b = BothHands(s, n, side, false);
    const auto extras = s.GameBattingExtras(n, side);
    const Wide runs = extras.Get(bxe::Runs), steals = extras.Get(bxe::StolenBases);
    const Wide pa = b.ab + b.bb + b.hbp + b.sh + b.sf;
    // One figure out of bounds drops the whole batting line, its game included, so the averages
    // never mix good and bad fields. A line without a plate appearance fails too: a pitcher who
    // did not bat gets no batting game, yet his pitching below still counts.
    if (b.sh <= kMostSacrifices && b.sf <= kMostSacrifices && runs <= kMostRuns && steals <= kMostSteals &&
        b.hr <= kMostHomeRuns && b.h <= kMostHits && b.ab >= b.h && pa >= 1 && pa <= kMostPlateAppearances) {
      line.g += extras.Get(bxe::Games);
      line.r += runs;
      line.sb += steals;
      line.ab += b.ab;
      line.h += b.h;
      line.d += b.d;
      line.t += b.t;
      line.hr += b.hr;
      line.rbi += b.rbi;
      line.bb += b.bb;
      line.k += b.k;
      line.hbp += b.hbp;
      line.sh += b.sh;
      line.sf += b.sf;
    }
    const auto pitching = s.GamePitching(n, side);
    const int games = pitching.Get(bp::Games);
    // A man who did not pitch has no pitching game, and the totals below stay as they are.
    if (games < 1) continue;
    // A total past what one season can hold came from a garbled box: it starts again.
    if (line.pg > kMostPitcherGames) line.pg = 0;
    line.pg += games;
    if (line.outs > kMostOuts) line.outs = 0;
    line.outs += pitching.Get(bp::OutsPitched);
    // Both the record number and the side must agree, so a win or save goes only to a man of the
    // winning side and a loss only to one of the losing side.
    if (side == winning && s.Get(bs::WinnerRecordNumber) == record) ++line.w;
    if (side == losing && s.Get(bs::LoserRecordNumber) == record) ++line.l;
    if (line.sv > kMostSaves) line.sv = 0;
    if (side == winning && s.Get(bs::SaverRecordNumber) == record) ++line.sv;
    line.er += pitching.Get(bp::EarnedRuns);
    line.ra += pitching.Get(bp::RunsAllowed);
    // Hits, home runs, walks and strikeouts of a pitcher come from the lines by hand; his outs,
    // runs and earned runs came from the pitching line above.
    const BoxBat a = BothHands(s, n, side, true);
    if (line.ha > kMostHitsAllowed) line.ha = 0;
    line.ha += a.h;
    line.hra += a.hr;
    line.bba += a.bb;
    line.ka += a.k;
  }
}

// Last name, comma, first name without a blank between, so sorting the name column as text orders
// it by last name.
std::string Name(const records::PlayerRecord& p) {
  return platform::Trim(p.Get(pl::LastName)) + "," + platform::Trim(p.Get(pl::FirstName));
}

// A club number outside the club table gives an empty text instead of reading past its end.
std::string Abbreviation(int club) {
  if (club < 0 || club >= static_cast<int>(league::League().teams.TeamTable.size())) return "";
  return league::League().teams.TeamTable[At(club)].Get(tm::Abbreviation);
}

}  // namespace

// Walks the score table once and looks at both sides of each game in range. A game between two
// included clubs therefore counts once for each of them, and its box is read once per side.
RangeTotals SumRangeTotals(const LeaderTable& table, const std::vector<std::uint8_t>& included, const DateRange& range) {
  RangeTotals totals;
  totals.lines.assign(table.players.size(), RangeLine{});
  const int first = DateCode(range.firstMonth, range.firstDay), last = DateCode(range.lastMonth, range.lastDay);
  auto& schedule = league::League().schedule;
  // The scores must be loaded before the count below is read, since the loop runs to that count.
  league::LoadScores();
  auto box = std::make_unique<season::BoxState>();
  for (int e = 1; e <= schedule.ScoresCount; ++e) {
    const auto& game = schedule.ScoresTable[At(e)];
    const int code = DateCode(game.Get(gsr::Month), game.Get(gsr::Day));
    // Both ends belong to the range: with 5/1-5/31 the codes 501 and 531 pass, and 601 does not.
    if (code < first || code > last) continue;
    for (int side = 1; side <= 2; ++side) {
      const int club = side == 1 ? game.Get(gsr::VisitorTeam) : game.Get(gsr::HomeTeam);
      // The limit of 80 keeps the index inside the 81 team game counts, where entry 0 stays
      // unused. The size test lets a shorter `included` list stand for clubs not wanted.
      if (club < 1 || club > 80 || At(club) >= included.size() || included[At(club)] == 0) continue;
      // Counted before the box is opened, because the playing-time minimums are measured against
      // the games played, not against the boxes found.
      ++totals.teamGames[At(club)];
      const std::string name = platform::RTrim(game.Get(gsr::BoxFileName));
      // A box that cannot be read adds nothing; the game still counts for its club.
      if (name.empty() || !platform::IsPlainFileName(name) ||
          season::ReadBoxFile({name}, *box).fault != season::BoxFileFault::None) {
        // Leaving here matters as well because the one box buffer is used for game after game:
        // AddSide must not see it after a failed read.
        totals.missingBoxes.push_back(name);
        continue;
      }
      AddSide(totals, table, box->BoxSummary, side);
    }
  }
  return totals;
}

// Generic grid sorting: cells that read as numbers compared as numbers, others
// as text; descending or ascending; equal rows keep their order.
void SortGridRows(TeamReportGrid& g, std::size_t column, bool descending) {
  // A cell is a number only if the text is read to its very end, so \".300\" is one and \"12th\"
  // is not; an empty cell is not.
  const auto number = [](const std::string& cell, double* value) {
    const std::string t = platform::Trim(cell);
    if (t.empty()) return false;
    char* end = nullptr;
    *value = std::strtod(t.c_str(), &end);
    return end && *end == '\0';
  };
  // The sort works on row numbers, so that the rows and their player entries can be moved by the
  // same order afterwards.
  std::vector<std::size_t> order(g.rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // A row too short for the column compares as an empty text.
    const std::string& p = column < g.rows[a].size() ? g.rows[a][column] : std::string();
    const std::string& q = column < g.rows[b].size() ? g.rows[b][column] : std::string();
    double x = 0, y = 0;
    if (number(p, &x) && number(q, &y)) return descending ? x > y : x < y;
    return descending ? q < p : p < q;
  });
  TeamReportGrid sorted = g;
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Rows and entries must move together: the entry tells which player a row belongs to. The grid
    // needs as many entries as rows.
    sorted.rows[i] = g.rows[order[i]];
    sorted.entries[i] = g.entries[order[i]];
  }
  g = std::move(sorted);
}

// The order of these headings is the order in which ComputeLeadersByDate fills its cells. Average
// and ERA are both cell 13, counted from 0, which the sorts there rely on.
LeadersByDate EmptyLeadersByDate() {
  LeadersByDate out;
  out.batting.headings = {"Batting", "", "  G", " AB", "   H", "2B", "3B", "HR", "  R", "RBI", "BB", "  K", "SB",
                          "    Avg", "   Ob%", " Slug%"};
  out.pitching.headings = {"Pitching", "", "  G", "   IP", "  H", "  R", "ER", "HR", "BB", "  K", "  W", "  L", " Sv",
                           "   ERA"};
  return out;
}

// The whole year is refused because it is the range nobody has changed yet. Two equal dates pass,
// giving a range of one day. `message` may be null, and it is left alone when the range is
// accepted.
bool RangeAccepted(const DateRange& r, std::string* message) {
  if (r.firstMonth == 1 && r.firstDay == 1 && r.lastMonth == 12 && r.lastDay == 31) {
    if (message) *message = "You must select a range of dates!";
    return false;
  }
  if (DateCode(r.firstMonth, r.firstDay) > DateCode(r.lastMonth, r.lastDay)) {
    if (message) *message = "The last day of the range must be after the first day!";
    return false;
  }
  return true;
}

std::optional<LeadersByDate> ComputeLeadersByDate(const LeaderTable& table, const LeadersByDateChoice& choice,
                                                  std::string* message) {
  const auto& r = choice.range;
  if (!RangeAccepted(r, message)) return std::nullopt;
  // A choice above 100 names a single club, so 105 marks club 5 and no other. With a number past
  // 180 no club is marked, and the grids come out empty.
  std::vector<std::uint8_t> included =
      choice.teams > 100 ? std::vector<std::uint8_t>(1000, 0) : TeamIncludedFor(choice.teams);
  if (choice.teams > 100 && choice.teams - 100 <= 80) included[At(choice.teams - 100)] = 1;
  const RangeTotals totals = SumRangeTotals(table, included, r);

  LeadersByDate out = EmptyLeadersByDate();
  out.missingBoxes = totals.missingBoxes;
  double bestBatter = 0, bestPitcher = 0;
  int mvp = 0, mvpPitcher = 0;
  for (int e = 1; e <= table.fileCount; ++e) {
    const auto& p = table.players[At(e)];
    const int club = p.Get(pl::TeamNumber);
    if (club < 1 || club > 80) continue;
    const int tg = totals.teamGames[At(club)];
    const RangeLine& x = totals.lines[At(e)];
    // A club without games in the range is left out first, which also keeps the division by `tg`
    // below from meeting 0. The other tests drop a player whose sums cannot be right, such as more
    // hits than at bats, from both grids.
    if (tg == 0 || x.h > 300 || x.h > x.ab || x.k + x.bb + x.r > 500 || x.pg > 150) continue;
    const Wide pa = x.ab + x.bb + x.hbp + x.sh + x.sf;
    // With a minimum of 3.1 and 20 team games a batter needs 62 plate appearances: 62 / 20 is 3.1,
    // while 61 / 20 is 3.05 and falls short.
    const bool batter = choice.battingMinimum > 0 ? D(pa) / tg >= choice.battingMinimum : pa >= 1;
    if (batter) {
      // The on-base divisor leaves out sacrifice hits, which do count as plate appearances above.
      const Wide opp = x.ab + x.bb + x.hbp + x.sf;
      std::vector<std::string> row{Name(p), Abbreviation(club)};
      for (Wide v : {x.g, x.ab, x.h, x.d, x.t, x.hr, x.r, x.rbi, x.bb, x.k, x.sb}) row.push_back(std::to_string(v));
      row.push_back(Format(x.ab > 0 ? D(x.h) / D(x.ab) : 0, "#.000"));
      row.push_back(Format(opp > 0 ? D(x.h + x.bb + x.hbp) / D(opp) : 0, "#.000"));
      // Total bases over at bats. Each hit is already one base in `h`, so a double adds 1, a
      // triple 2 and a home run 3: 10 hits with 2 doubles, a triple and a home run make 10 + 2 + 2
      // + 3 = 17.
      row.push_back(Format(x.ab > 0 ? D(x.h + x.d + 2 * x.t + 3 * x.hr) / D(x.ab) : 0, "#.000"));
      out.batting.rows.push_back(std::move(row));
      out.batting.entries.push_back(e);
      // The weights that choose the best batter: 10 hits, 5 runs batted in and a home run give 35
      // + 7.5 + 3 = 45.5. Only batters past the minimum compete, and on a tie the earlier table
      // entry stays.
      const double score = 3.5 * D(x.h) + 1.5 * D(x.rbi) + 0.2 * D(x.t) + 0.1 * D(x.d) + 3 * D(x.hr) + 0.1 * D(x.sb);
      if (score > bestBatter) {
        bestBatter = score;
        mvp = e;
      }
    }
    const double ip = D(x.outs) / 3.0;
    // The minimum grows with the club's games: 1.0 over 20 games asks for 20 innings, or 60 outs.
    const bool pitcher = choice.pitchingMinimum > 0 ? ip >= choice.pitchingMinimum * tg : x.outs >= 1;
    if (pitcher) {
      // The innings cell shows whole innings, while the ERA uses the thirds: 20 outs show as 6,
      // and 3 earned runs in them make 27 / 6.667 = 4.05.
      std::vector<std::string> row{Name(p), Abbreviation(club), std::to_string(x.pg),
                                   season::RightAligned(std::to_string(x.outs / 3), 5)};
      for (Wide v : {x.ha, x.ra, x.er, x.hra, x.bba, x.ka, x.w, x.l, x.sv}) row.push_back(std::to_string(v));
      row.push_back(Format(x.outs > 0 ? D(x.er) * 9.0 / ip : 0, "##0.00"));
      out.pitching.rows.push_back(std::move(row));
      out.pitching.entries.push_back(e);
      // Innings less earned runs count three each and a win ten: 20 innings, 5 earned runs and 2
      // wins give 45 + 20 = 65. A score of 0 or less names nobody.
      const double score = 3 * (ip - D(x.er)) + 10 * D(x.w);
      if (score > bestPitcher) {
        bestPitcher = score;
        mvpPitcher = e;
      }
    }
  }
  SortGridRows(out.batting, 13, true);
  SortGridRows(out.pitching, 13, false);
  // The no-club and free-agent entries read as dashes from here on (in memory; the team file keeps its own).
  auto& clubs = league::League().teams.TeamTable;
  clubs[0].Set(tm::Abbreviation, "--");
  clubs[pl::kReleasedTeam].Set(tm::Abbreviation, "---");
  // A range with nobody to name says so, rather than keeping an earlier range's names.
  auto label = [&](int e) {
    const auto& p = table.players[At(e)];
    return platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName)) + " (" +
           platform::Trim(Abbreviation(p.Get(pl::TeamNumber))) + ")";
  };
  if (mvp) out.mostValuablePlayer = "MVP: " + label(mvp);
  if (mvpPitcher) out.mostValuablePitcher = "MVP: " + label(mvpPitcher);
  return out;
}

// Both grids go through the same layout, so the batting and pitching parts share their name and
// club columns.
std::vector<std::string> LeadersByDateLines(const LeadersByDate& leaders, const std::string& title, int viewMax) {
  std::vector<std::string> lines{title, ""};
  auto grid = [&](const TeamReportGrid& g) {
    const std::size_t rows = viewMax > 0 ? std::min<std::size_t>(static_cast<std::size_t>(viewMax), g.rows.size()) : g.rows.size();
    // Row 0 is the heading row, so it passes through the same widths as the data and is not
    // counted against `viewMax`.
    for (std::size_t r = 0; r <= rows; ++r) {
      const auto& cells = r == 0 ? g.headings : g.rows[r - 1];
      season::ReportText t;
      t.Add(platform::Left(cells[0], 25)).Tab(27).Add(platform::Left(cells[1], 7)).Tab(30);
      for (std::size_t c = 2; c < cells.size(); ++c) {
        // The heading decides the width for its whole column, 6 for rates and innings and 4 for
        // counts, so renaming a heading can shift the columns.
        const std::string h = platform::UCase(platform::Trim(g.headings[c]));
        const bool wide = h == "OB%" || h == "SLUG" || h == "SLUG%" || h == "AVE" || h == "AVG" || h == "ERA" || h == "IP";
        t.Add(season::RightAligned(platform::Trim(cells[c]), wide ? 6 : 4));
      }
      for (auto& l : std::move(t).Lines()) lines.push_back(platform::RTrim(l));
    }
  };
  grid(leaders.batting);
  lines.push_back("");
  grid(leaders.pitching);
  return lines;
}

}  // namespace halvar::reports::leaders
