/*
 * Builds a club's report grids from the loaded player table, sorts them, and turns them into
 * printed lines, export grids or the output of a console command. A grid builder walks the table
 * once, picks the club's entries, gathers a player's counts for the chosen set, formats them as
 * text cells and adds a footer; the later steps work on those texts and find columns by their
 * trimmed, upper-cased headings. Rows and their table entries are parallel lists and must be
 * reordered together. Playoff counts come from records handed in through the choice, not from the
 * player table. Sort columns and chosen report kinds are kept in the shared setup record. The
 * command loads the table, takes carried-over statistics out of traded players' records, builds
 * the context, and then asks for the reports.
 */
#include "reports/leaders/team_reports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/setup.h"
#include "league/ratings/salary_value.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/stat_lines.h"
#include "formulas/runs_created.h"
#include "formulas/stat_lines.h"
#include "records/extra_player_record.h"
#include "formulas/state.h"
#include "league/files/league_file_io.h"
#include "league/loader/team_totals.h"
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
namespace lr = records::league_rules;
using platform::FieldText;
using platform::Format;

namespace {

using Wide = std::int64_t;
constexpr int kReal = records::stat_set::kReal;
constexpr int kReplay = records::stat_set::kReplay;
constexpr int kFormerPlayerOffset = 100;  // a club's number plus this: played for it earlier in the season
constexpr int kFormerPlayerCode = 222;    // taken like a former player by the replay lists

// The cast checks nothing: -1 becomes a huge index, so a value that can be negative has to be
// tested before it gets here, as City and ClubGames do.
std::size_t At(int i) { return static_cast<std::size_t>(i); }
double D(Wide v) { return static_cast<double>(v); }
std::string N(Wide v) { return std::to_string(v); }

using Bat = BattingSums;

// No at bats gives 0 instead of a division by zero, which then prints as a zero average.
double Avg(Wide h, Wide ab) { return ab >= 1 ? D(h) / D(ab) : 0; }
// Sacrifice hits are not passed in, since they do not count as chances here. With 50 hits, 20
// walks, 2 hit by pitch, 180 at bats and 3 sacrifice flies the figure is 72 / 205, or .351.
double Obp(Wide h, Wide bb, Wide hbp, Wide ab, Wide sf) {
  const Wide opp = ab + bb + hbp + sf;
  return opp > 0 ? D(h + bb + hbp) / D(opp) : 0;
}

// Headings carry leading blanks for alignment and mixed case, so comparisons go through this form:
// "   Avg/L" becomes "AVG/L". Two headings that differ only in case or blanks become the same key.
std::string Key(const std::string& heading) { return platform::UCase(platform::Trim(heading)); }

// The abbreviation of the statistic a report layout holds in a column (layouts counted from 0).
std::string LayoutAbbreviation(int layout, int column) {
  const int number = league::ProgramSetup().Get(gs::ReportLayoutColumn(At(layout), At(column)));
  const auto& names = league::NameTables().StatNames;
  // Number 0, a negative number or one past the end of the name list gives an empty heading rather
  // than a read outside the list.
  return number >= 1 && At(number) < names.size() ? names[At(number)] : std::string();
}
std::string Padded(const std::string& text, std::size_t width) {
  // Pads on the left; a text already at or over the width is returned whole, never cut.
  return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}

// The "Standard" batting headings: columns 1 to 19 from the expanded batting
// layout, the last four fixed; the values stay the fixed statistics.
std::vector<std::string> StandardBattingHeadings(const std::string& city) {
  constexpr int kExpandedBatting = 1;
  const auto& names = league::NameTables().StatNames;
  std::vector<std::string> h{city};
  for (int c = 1; c <= 19; ++c) {
    std::string heading = Padded(LayoutAbbreviation(kExpandedBatting, c), 3);
    // The key is taken before any blanks are added, and no word stands in both lists below, so a
    // heading is widened at most once. "H" is padded to three characters and then gets two more
    // blanks.
    const std::string key = Key(heading);
    for (const char* one : {"A", "AB", "PA", "R", "K", "BB", "SH", "SF", "HR", "2B", "3B", "SB", "CS", "IB", "IBB"})
      if (key == one) heading = " " + heading;
    for (const char* two : {"H", "G", "TB", "RBI", "AVG", "OB", "SLG"})
      if (key == two) heading = "  " + heading;
    h.push_back(heading);
  }
  // The list holds the city and 19 layout columns at this point; cutting it to 18 keeps the city
  // and columns 1 to 17. The four fixed headings then take places 18 to 21, in line with the four
  // rates that end a Standard batting row.
  h.resize(18);
  // The names are read by fixed number without a range test, so the name table must hold at least
  // 18 entries.
  h.push_back("  " + names[15]);
  h.push_back("   " + names[16]);
  h.push_back("   " + names[17]);
  h.push_back(" OPS");
  return h;
}

// The "Standard" pitching headings: columns 1 to 18 from the expanded
// pitching layout, then WHIP and ERA.
std::vector<std::string> StandardPitchingHeadings(const std::string& city) {
  constexpr int kExpandedPitching = 3;
  std::vector<std::string> h{city};
  for (int c = 1; c <= 18; ++c) {
    std::string heading = Padded(LayoutAbbreviation(kExpandedPitching, c), 4);
    const std::string key = Key(heading);
    // The three rate headings are replaced by fixed texts, whatever padding they had, while the
    // one-letter ones and IB gain a blank.
    if (key == "K" || key == "W" || key == "L" || key == "IB") heading = " " + heading;
    else if (key == "IP") heading = "       IP";
    else if (key == "ERA") heading = "    ERA";
    else if (key == "PCT") heading = "     Pct";
    h.push_back(heading);
  }
  // City, 18 layout columns and these two make 21 headings, the same number of cells a Standard
  // pitching row is given.
  h.push_back("  WHIP");
  h.push_back("   ERA");
  return h;
}

// Whether the player is listed for the club in the set.
bool OfClub(int code, int team, int set) {
  // For club 5 the real set takes code 5 alone; the other sets also take 105 and 222. Clubs run to
  // 80, so their former-player codes end at 180 and cannot be mistaken for 222, which matches
  // whatever club is asked for.
  if (code == team) return true;
  return set != kReal && (code == team + kFormerPlayerOffset || code == kFormerPlayerCode);
}

std::string City(const BoardContext& ctx, int team) {
  return team >= 0 && At(team) < ctx.clubs.size() ? platform::RTrim(ctx.clubs[At(team)].Get(tm::City)) : std::string();
}

double ClubGames(const BoardContext& ctx, int team, int set) {
  if (team < 1 || At(team) >= ctx.clubs.size()) return 0;
  const auto& c = ctx.clubs[At(team)];
  // The real set's figure is looked up by the club's year and league through a function the
  // context may lack; without it the result is 0. The other sets use the club's own wins and
  // losses.
  if (set == kReal) return ctx.eraGames ? ctx.eraGames(c.Get(tm::Year), c.Get(tm::League)) : 0;
  return D(Wide{c.Get(tm::Wins)} + c.Get(tm::Losses));
}

std::string Name(const records::PlayerRecord& p) {
  // No blank follows the comma. This text is the sort key of SortByName as well as the printed
  // name, so its form decides the order of rows.
  return platform::Trim(p.Get(pl::LastName)) + "," + platform::Trim(p.Get(pl::FirstName));
}

// The position with the most real games, the lower on a tie; 10 with none.
int PrimaryPosition(const records::PlayerRecord& p) {
  int best = 10, most = 0;
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    // The real set is read whatever set the report shows, so a player's group on the roster does
    // not change between real, replay and playoff reports.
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
    // Cells are read without a length test, so a row must have at least as many cells as there are
    // headings. An empty cell adds 0.
    for (const auto& row : g.rows) s += platform::Val(row[c]);
    // Assignment, not addition: if two columns share a key, the later one's sum replaces the
    // earlier one's.
    sums[Key(g.headings[c])] = s;
  }
  return sums;
}

void SortByName(TeamReportGrid& g) {
  std::vector<std::size_t> order(g.rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorting an index list lets rows and entries move by the same order. The sort is stable, so a
  // fielder's several rows, which have the same name, stay in ascending order of position.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return g.rows[a][0] < g.rows[b][0]; });
  TeamReportGrid sorted = g;
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.rows[i] = g.rows[order[i]];
    sorted.entries[i] = g.entries[order[i]];
  }
  g = std::move(sorted);
}

bool HasFooter(const TeamReportGrid& g) {
  // A grid may carry a filled footer and still print none; the flag decides first, and a footer of
  // empty cells is not printed either.
  if (!g.printFooter) return false;
  for (const auto& f : g.footer)
    if (!f.empty()) return true;
  return false;
}

int PrintWidth(const std::string& heading) {
  // Built on the first call and kept. The widths include the blank that parts a figure from the
  // one before it, because PrintedRow adds no separator of its own.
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
  // A heading not listed, such as "G", "AB" or an empty one, takes 5 characters.
  return it == widths.end() ? 5 : it->second;
}

// The printed name field: 16 characters, cut or padded, the first figure at 18.
constexpr std::size_t kPrintedNameWidth = 16;

bool IsFigure(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
    return (ch >= '0' && ch <= '9') || ch == '.' || ch == '-';
  });
}

// Every column is written (the grid holds no player index column to leave
// out); a text keeps the last characters its width holds ("HIDDEN" reads
// "EN"). A figure wider than a column a reader reads is shown whole, a space
// from the one before, since its last digits alone would read as another
// figure; the HIDDEN sort column is no reading and keeps its last two.
std::string PrintedRow(const TeamReportGrid& g, const std::vector<std::string>& cells) {
  std::string line = platform::FixedText(platform::Trim(cells.empty() ? "" : cells[0]), kPrintedNameWidth) + " ";
  // Stops at the shorter of the two lists, so a surplus cell without a heading is not printed.
  for (std::size_t c = 1; c < cells.size() && c < g.headings.size(); ++c) {
    const std::string cell = platform::Trim(cells[c]);
    const auto width = static_cast<std::size_t>(PrintWidth(g.headings[c]));
    // Shown whole, the figure makes the line longer and moves the following columns to the right.
    // In a column 4 wide, "12345" is written as a blank and all five digits, while "1234" fits
    // exactly and touches its neighbour.
    const bool whole = cell.size() > width && IsFigure(cell) && Key(g.headings[c]) != "HIDDEN";
    line += whole ? " " + cell : platform::Right("         " + cell, width);
  }
  return line;
}

// A value for choosing, not an index into a player's record: code that reads counts branches on it
// first and goes to the playoff record instead.
constexpr int kPlayoffs = 3;

// The set a report shows: the playoffs when chosen, else the context's
// (which already holds the replays when the league hides the real figures).
int SetOf(const BoardContext& ctx, const TeamReportChoice& choice) { return choice.set == kPlayoffs ? kPlayoffs : ctx.set; }

// A player's lines of the set, from his record or, in the playoffs, from his playoff record.
struct Lines {
  Bat l, r;    // batting against left- and right-handed pitchers
  Bat al, ar;  // batting against him by left- and right-handed batters
  // batGames counts games on the batting side; games, below, counts pitching appearances.
  Wide batGames = 0, runs = 0, sb = 0, cs = 0, gidp = 0;
  // A games figure of 0 is the test for "did not pitch" in the batting and pitching reports. outs
  // holds outs, not innings, so rates can be taken over exact thirds.
  Wide games = 0, starts = 0, complete = 0, outs = 0, er = 0, runsAllowed = 0, wins = 0, losses = 0, saves = 0;
};

const records::PlayoffStatsRecord& PlayoffOf(const BoardContext& ctx, const TeamReportChoice& choice, int e) {
  // The blank record stands in when no playoff lines were passed, or the player's record number is
  // 0 or past their end. Its games read as none, so such a player drops out of lists that ask for
  // games. The reference returned points either here or into the caller's vector, which must
  // outlive its use.
  static const records::PlayoffStatsRecord kNone{};
  const int record = ctx.table->RecordNumber(e);
  return choice.playoff && record >= 1 && At(record) < choice.playoff->size() ? (*choice.playoff)[At(record)] : kNone;
}

Lines LinesOf(const BoardContext& ctx, const TeamReportChoice& choice, int e, int k) {
  Lines ln;
  // One filler serves both sources, so the playoff record and the player record cannot drift apart
  // in which counts they deliver.
  auto fill = [&ln](records::ConstBattingExtrasView x, records::ConstPitchingLineView pit) {
    ln.batGames = x.Get(bx::Games), ln.runs = x.Get(bx::Runs), ln.sb = x.Get(bx::StolenBases);
    ln.cs = x.Get(bx::CaughtStealing), ln.gidp = x.Get(bx::GroundedIntoDoublePlays);
    ln.games = pit.Get(pt::Games), ln.starts = pit.Get(pt::GamesStarted), ln.complete = pit.Get(pt::CompleteGames);
    ln.outs = pit.Get(pt::OutsPitched), ln.er = pit.Get(pt::EarnedRuns), ln.runsAllowed = pit.Get(pt::RunsAllowed);
    ln.wins = pit.Get(pt::Wins), ln.losses = pit.Get(pt::Losses), ln.saves = pit.Get(pt::Saves);
  };
  // This branch has to return before the player record is touched, since the playoff number is not
  // one of that record's sets.
  if (k == kPlayoffs) {
    const auto& r = PlayoffOf(ctx, choice, e);
    ln.l.Add(r.Batting(records::playoff_stats::kVsLeft));
    ln.r.Add(r.Batting(records::playoff_stats::kVsRight));
    ln.al.Add(r.PitchingAllowed(records::playoff_stats::kVsLeft));
    ln.ar.Add(r.PitchingAllowed(records::playoff_stats::kVsRight));
    fill(r.BattingExtra(), r.Pitching());
    return ln;
  }
  const auto& p = ctx.table->players[At(e)];
  ln.l.Add(p.BattingVsLeft(k));
  ln.r.Add(p.BattingVsRight(k));
  ln.al.Add(p.PitchingAllowedVsLeft(k));
  ln.ar.Add(p.PitchingAllowedVsRight(k));
  fill(p.BattingExtra(k), p.Pitching(k));
  return ln;
}

// A notation and not a quantity: 200 outs give 66 and a remainder of 2, written 66.2. Rates must
// be worked from the outs, as Era does.
double InningsText(Wide outs) { return D(outs / 3) + D(outs % 3) / 10.0; }
// 30 earned runs over 270 outs are 9 * 30 / 90, or 3.00. With no outs the result is 0 even if runs
// were allowed.
double Era(Wide er, Wide outs) { return outs > 0 ? 9.0 * D(er) / (D(outs) / 3.0) : 0; }

// Runs created against each hand of pitcher as the batter's stat line shows
// them: the short texts of the formula (a figure cut, not rounded, to its
// first digits) read back as numbers. The playoffs give their one figure for both.
std::array<double, 2> RunsCreatedOfHands(const BoardContext& ctx, const TeamReportChoice& choice, int e, int k) {
  auto& f = formulas::Formulas();
  // The formula state is shared by the program and the computation writes its results there. The
  // copy taken here is put back before returning, so building a report leaves that state as it
  // was.
  const auto saved = f;
  const formulas::StatSelection selection{0, 0, k};
  // As after the row's batter stat line: the hands' shares of the steals and
  // double plays are taken over the at bats that line holds.
  if (k != kPlayoffs) {
    const auto& p = ctx.table->players[At(e)];
    // Lines k and k + 3 are the set's two hands; their at bats together give the player's full
    // count, which must be in place before the formula runs.
    f.LineAtBats = p.Batting(static_cast<std::size_t>(k)).Get(records::batting_line::AtBats) +
                   p.Batting(static_cast<std::size_t>(k) + 3).Get(records::batting_line::AtBats);
  }
  if (k == kPlayoffs)
    formulas::ComputeRunsCreatedPer27Outs(selection, nullptr, &PlayoffOf(ctx, choice, e), formulas::StatLineFlags{});
  else
    formulas::ComputeRunsCreatedPer27Outs(selection, &ctx.table->players[At(e)], nullptr, formulas::StatLineFlags{});
  // The texts have to be read before the saved state goes back, which would overwrite them.
  // Element 0 is the figure against left-handers, element 1 against right-handers.
  const std::array<double, 2> figures{platform::Val(f.RunsCreatedTexts[0]), platform::Val(f.RunsCreatedTexts[1])};
  f = saved;
  return figures;
}

// The roster's grouping: catchers, infielders, outfielders, no position, pitchers.
char PositionLetter(int position) { return position == 1 ? 'J' : static_cast<char>('A' + position - 2); }

std::string PositionName(int position) {
  const auto& names = league::League().names.PositionNames;
  return position >= 0 && At(position) < names.size() ? platform::Trim(names[At(position)]) : std::string();
}

// Goes through the seam instead of calling PlayerValue directly, so a function put there also
// decides the figures of the value report.
int PlayerValueOf(const records::PlayerRecord& p) { return report_seam::PlayerValue(p); }

}  // namespace

// All four kinds share one pass: headings and column widths are set first, then a row is built for
// each listed player, the rows are sorted by name, and the footer is filled by heading. The cells
// of a row are pushed in heading order, so a column added to one must be added to the other at the
// same place.
TeamReportGrid TeamBattingReport(const BoardContext& ctx, const TeamReportChoice& choice, BattingKind kind) {
  TeamReportGrid g;
  const int k = SetOf(ctx, choice);
  // True for the two kinds that list batting lines; these skip players with nothing to show and
  // mark the batter's hand after his name.
  const bool batting = kind == BattingKind::Standard || kind == BattingKind::LeftRight;
  const auto& rules = league::League().rules.LeagueRules;
  const bool hidden = rules.Get(lr::HideRealStats) == 1;
  const std::string city = City(ctx, choice.team);
  switch (kind) {
    case BattingKind::Roster:
      g.title = city + " Roster";
      // "  Hr" in column 8 and "  HR" in column 11 become the same key, so the roster's cells are
      // filled by index and not by heading. The empty heading, column 2, stands above the position
      // names.
      g.headings = {city,   "HIDDEN", "",     "B",   "T",   "   A", "   R",       " Bt", "  Hr", " Du", "  AB",
                    "  HR", " RBI ",  " Avg", "  G", " GS", "       IP", " W", " L",  " Sv",  "   ERA"};
      break;
    case BattingKind::Standard:
      g.title = city + " Batting";
      g.headings = StandardBattingHeadings(city);
      break;
    case BattingKind::LeftRight:
      g.title = city + " Batting L/R";
      g.headings = {city, "    Avg/L", "     Ob/L", "    Slg/L", "     RC/L", "", "  Avg/R", "   Ob/R", "  Slg/R", "   RC/R"};
      break;
    case BattingKind::Value:
      g.title = city + " Player Value";
      g.headings = {city, "         Value", "HIDDEN"};
      break;
  }
  // TeamReportFileLines also reads this flag, as the sign that the club's totals line belongs
  // under the section.
  g.printFooter = kind == BattingKind::Standard && k != kPlayoffs;
  // The name column 1300 twips; the roster's columns their own, the others
  // 425 but for the value (1000, its key out of sight), the left and right
  // figures (650) and the standard rates and short counts.
  if (kind == BattingKind::Roster) {
    // One width for each of the 21 roster headings, in the same order. The 0 keeps the sort key in
    // column 1 out of sight.
    g.columnTwips = {1300, 0, 350, 250, 250, 350, 350, 350, 350, 350, 450, 450, 450, 450, 350, 350, 550, 290, 290, 300, 575};
  } else {
    g.columnTwips.assign(g.headings.size(), 425);
    g.columnTwips[0] = 1300;
    // The tests are not exclusive, and a later assignment wins over an earlier one for the same
    // column.
    for (std::size_t c = 1; c < g.headings.size(); ++c) {
      const std::string h = Key(g.headings[c]);
      if (kind == BattingKind::Value) g.columnTwips[c] = c == 1 ? 1000 : 0;
      if (kind == BattingKind::LeftRight) g.columnTwips[c] = 650;
      if (kind == BattingKind::Standard && c >= 18) g.columnTwips[c] = 500;
      if (kind == BattingKind::Standard && (h == "G" || h == "2B" || h == "3B" || h == "HR")) g.columnTwips[c] = 375;
    }
  }
  // The club's totals count every listed line, pitchers' too, as the footer shows them.
  Bat total;
  // Kept apart from the rows because a dropped pitcher's cells must still be counted; summing
  // g.rows afterwards would lose them.
  std::vector<double> cellTotals(g.headings.size(), 0.0);
  const auto& players = ctx.table->players;
  for (int e = 1; e < static_cast<int>(players.size()); ++e) {
    const auto& p = players[At(e)];
    if (ctx.table->IsCombined(e) || !OfClub(p.Get(pl::TeamNumber), choice.team, k)) continue;
    // Outside the real set OfClub also lets former players through, and code 222 for any club.
    // This test leaves them out, so in an all-clubs export a player stands under his present club
    // and nowhere else.
    if (choice.rosterOnly && p.Get(pl::TeamNumber) != choice.team) continue;
    const Lines ln = LinesOf(ctx, choice, e, k);
    // Both hands together; the separate hands stay in ln for the left and right report.
    Bat b = ln.l;
    b.Add(ln.r);
    // A pinch runner with a run or a steal and no plate appearance is still listed; a player is
    // left out when plate appearances, steals, times caught and runs add up to 0.
    if (batting && b.Pa() + ln.sb + ln.cs + ln.runs == 0) continue;
    total.Add(ln.l);
    total.Add(ln.r);
    // The replay's plate appearances count the times reached on interference.
    const Wide interference = k == kReplay ? Wide{p.Get(pl::ReachedOnInterference)} : 0;
    // 1 to the last fielding position, or 10 for a player with no real games in the field.
    const int position = PrimaryPosition(p);
    // A pitcher's row is dropped once built: his cells still count in the column totals.
    const bool dropped =
        !choice.includePitcherBatting && (k == kPlayoffs ? ln.games != 0 : batting && position == 1);
    const std::string bats = p.Get(pl::Bats);
    // The mark becomes part of the name cell, so it is carried through sorting and printing: "*"
    // for a left-handed batter, "#" for a switch hitter.
    const std::string name = Name(p) + (!batting ? "" : bats == "L" ? "*" : bats == "S" ? "#" : "");
    std::vector<std::string> row{name};
    if (kind == BattingKind::Standard) {
      const double obp = Obp(b.h, b.bb, b.hbp, b.ab, b.sf), slg = b.ab >= 1 ? D(b.Tb()) / D(b.ab) : 0;
      // Seventeen counts here and four rates below, after the name, make 22 cells, as many as
      // StandardBattingHeadings returns.
      for (Wide v : {ln.batGames, b.Pa() + interference, b.ab, b.h, b.d,
                     b.t, b.hr, b.Tb(), ln.runs, b.rbi, b.bb, b.so, b.ibb, b.sh, b.sf, ln.sb, ln.cs})
        row.push_back(N(v));
      row.push_back(Format(Avg(b.h, b.ab), "##.000"));
      row.push_back(Format(obp, "##.000"));
      row.push_back(Format(slg, "##.000"));
      // Added from the unrounded rates, so it can differ by a point from the sum of the two cells
      // before it: .3334 and .4334 show as .333 and .433, but together give .767.
      row.push_back(Format(obp + slg, "#.000"));
    } else if (kind == BattingKind::LeftRight) {
      // Worked once for both hands, since the call copies and restores the whole formula state.
      const auto runsCreated = RunsCreatedOfHands(ctx, choice, e, k);
      for (const Bat* side : {&ln.l, &ln.r}) {
        row.push_back(Format(Avg(side->h, side->ab), "#.000"));
        row.push_back(Format(Obp(side->h, side->bb, side->hbp, side->ab, side->sf), "#.000"));
        row.push_back(Format(side->ab >= 1 ? D(side->Tb()) / D(side->ab) : 0, "#.000"));
        row.push_back(Format(runsCreated[side == &ln.l ? 0 : 1], "##0.0"));
        // Fills the empty heading between the halves; without it the right-hand figures would
        // stand one column too far to the left. They start in column 6.
        if (side == &ln.l) row.push_back("");
      }
    } else if (kind == BattingKind::Roster) {
      // The sort key of the hidden column. Position 2 gives 'A', 9 gives 'H', none (10) gives 'I'
      // and a pitcher 'J', so ordering by it puts pitchers last and sorts by name inside a group.
      row.push_back(std::string(1, PositionLetter(position)) + Name(p));
      row.push_back(position == 10 ? std::string("DH") : PositionName(position));
      row.push_back(platform::Trim(p.Get(pl::Bats)));
      row.push_back(platform::Trim(p.Get(pl::Throws)));
      row.push_back(N(p.Get(pl::Age)));
      // The four rating cells are pushed empty and then filled if allowed, so the row keeps its
      // length and the later indexes hold when real figures are hidden.
      for (int i = 0; i < 4; ++i) row.push_back("");
      if (!hidden) {
        const int universal = rules.Get(lr::UniversalDurability);
        row[6] = N(p.Get(pl::BaseRunningRating));
        // The rating is stored with 100 added: 103 is shown as 3.
        row[7] = N(Wide{p.Get(pl::BuntSacRating)} - 100);
        row[8] = N(p.Get(pl::HitAndRunRating));
        // A league-wide durability other than 0 takes the place of the player's own.
        row[9] = N(universal != 0 ? universal : p.Get(pl::Durability));
      }
      // Cells 10 to 20 start empty. A player without at bats or without pitching games keeps
      // blanks there, which reads differently from a zero.
      for (int i = 0; i < 11; ++i) row.push_back("");
      if (b.ab >= 1) {
        row[10] = N(b.ab);
        row[11] = N(b.hr);
        row[12] = N(b.rbi);
        row[13] = Format(Avg(b.h, b.ab), "#.000");
      }
      if (ln.games != 0) {
        row[14] = N(ln.games);
        row[15] = N(ln.starts);
        row[16] = Format(InningsText(ln.outs), "##0.0");
        row[17] = N(ln.wins);
        row[18] = N(ln.losses);
        row[19] = N(ln.saves);
        row[20] = Format(Era(ln.er, ln.outs), "##0.00");
      }
    } else {
      // Outside the real set the list may hold players whose code is no longer the club's; they
      // keep a row but show dashes for their value.
      const bool former = p.Get(pl::TeamNumber) != choice.team;
      // Widened before the multiplication, so the product is taken in 64 bits. A value of 250
      // becomes 2,500,000.
      Wide v = static_cast<Wide>(PlayerValueOf(p)) * 10000;
      if (rules.Get(lr::SalaryValue) == 1)
        v = At(e) < ctx.table->extras.size() ? Wide{ctx.table->extras[At(e)].Get(px::Salary)} : 0;
      // The same amount twice: this text with commas is for reading, the plain digits in column 2
      // are for sorting, because SortTeamReport does not take a text with commas as a number.
      row.push_back(Format(D(v), "###,##0,000"));
      row.push_back(N(v));
      if (hidden) row[1] = row[2] = "";
      // Comes after the blanking for hidden figures and so wins over it: a former player shows
      // dashes in both cases.
      if (former) row[1] = row[2] = "------";
    }
    // Each cell's leading number, the running total kept whole (halves to even).
    cellTotals.resize(g.headings.size(), 0.0);
    // Rounding happens at each step, not at the end: 12 plus .300 is kept as 12, so small
    // fractions do not build up. Empty cells add 0.
    for (std::size_t c = 1; c < row.size() && c < cellTotals.size(); ++c)
      cellTotals[c] = std::nearbyint(cellTotals[c] + platform::Val(row[c]));
    if (dropped) continue;
    g.rows.push_back(std::move(row));
    g.entries.push_back(e);
  }
  // Name order is the starting point; SortBattingReport reorders by the stored column later, and
  // since its sort is stable, equal figures stay in name order.
  SortByName(g);
  // The footer: each cell by its column's heading.
  const double obp = Obp(total.h, total.bb, total.hbp, total.ab, total.sf);
  const double slg = total.ab >= 1 ? D(total.Tb()) / D(total.ab) : 0;
  // The footer has one cell per heading, the name cell staying empty. Its rates come from the
  // summed counts and not from the players' averages, and under "G" it gives the club's games, not
  // the sum of its players' games.
  g.footer.assign(g.headings.size(), "");
  for (std::size_t c = 1; c < g.headings.size(); ++c) {
    const std::string h = Key(g.headings[c]);
    if (h == "VALUE" || h == "SALARY") continue;
    // The playoffs write no games total.
    if (h == "G") g.footer[c] = k == kPlayoffs ? "" : N(static_cast<Wide>(ClubGames(ctx, choice.team, k)));
    // A roster's average reads the standard kind's columns, which hold its hands: none.
    else if (h == "AVG") g.footer[c] = Format(kind == BattingKind::Roster ? 0 : Avg(total.h, total.ab), "#.000");
    else if (kind == BattingKind::Roster) continue;
    else if (h == "OB") g.footer[c] = Format(obp, "###.000");
    else if (h == "SLG" || h == "SLUG") g.footer[c] = Format(slg, "###.000");
    else if (h == "OPS") g.footer[c] = Format(obp + slg, "###.000");
    // Any other heading: its column's total, whatever statistic the heading names.
    else g.footer[c] = platform::NumberText(cellTotals[c]);
  }
  return g;
}

// Lists the club's entries with at least one pitching game in the set. The Standard kind also
// gathers the sums its footer rates need; the left and right kind has no use for them and leaves
// them at 0.
TeamReportGrid TeamPitchingReport(const BoardContext& ctx, const TeamReportChoice& choice, PitchingKind kind) {
  TeamReportGrid g;
  const int k = SetOf(ctx, choice);
  g.title = City(ctx, choice.team) + (kind == PitchingKind::Standard ? " Pitching" : " Pitching L/R");
  if (kind == PitchingKind::Standard)
    g.headings = StandardPitchingHeadings(City(ctx, choice.team));
  else
    g.headings = {City(ctx, choice.team), "   Avg/L", "     Ob/L", "    Slg/L", "", "   Avg/R", "    Ob/R", "   Slg/R"};
  g.printFooter = kind == PitchingKind::Standard && k != kPlayoffs;
  // The name column 1300 twips, the others 425; the left and right figures
  // 650, the standard innings, average and percentage 550 and WHIP 600.
  g.columnTwips.assign(g.headings.size(), kind == PitchingKind::LeftRight ? 650 : 425);
  g.columnTwips[0] = 1300;
  // The kind is part of the loop condition, so the left and right report keeps its even 650.
  for (std::size_t c = 1; c < g.headings.size() && kind == PitchingKind::Standard; ++c) {
    const std::string h = Key(g.headings[c]);
    if (h == "IP" || h == "ERA" || h == "PCT") g.columnTwips[c] = 550;
    if (h == "WHIP") g.columnTwips[c] = 600;
  }
  Wide outs = 0, er = 0, bbh = 0, wins = 0, losses = 0;
  const auto& players = ctx.table->players;
  for (int e = 1; e < static_cast<int>(players.size()); ++e) {
    const auto& p = players[At(e)];
    if (ctx.table->IsCombined(e) || !OfClub(p.Get(pl::TeamNumber), choice.team, k)) continue;
    const Lines ln = LinesOf(ctx, choice, e, k);
    if (ln.games == 0) continue;
    const Bat& l = ln.al;
    const Bat& r = ln.ar;
    // What batters of both hands did against him; l and r keep the halves.
    Bat a = l;
    a.Add(r);
    const Wide o = ln.outs;
    // A left-handed pitcher is marked with "*"; the mark goes into the name cell before sorting,
    // as in the batting report.
    std::vector<std::string> row{Name(p) + (platform::Trim(p.Get(pl::Throws)) == "L" ? "*" : "")};
    if (kind == PitchingKind::Standard) {
      const Wide w = ln.wins, lo = ln.losses;
      // The order of these pushes is that of the headings: three counts, innings, twelve counts,
      // percentage, saves, WHIP and ERA, 20 cells after the name.
      for (Wide v : {ln.games, ln.starts, ln.complete}) row.push_back(N(v));
      row.push_back(Format(InningsText(o), "##0.0"));
      for (Wide v : {a.h, ln.runsAllowed, ln.er, a.hr, a.sh, a.sf, a.hbp, a.bb, a.so, a.ibb, w, lo}) row.push_back(N(v));
      row.push_back(Format(w + lo > 0 ? D(w) / D(w + lo) : 0, "#.000"));
      row.push_back(N(ln.saves));
      // Walks and hits over exact innings: 8 over 18 outs are 8 / 6, or 1.333. No outs give 0.
      row.push_back(Format(o > 0 ? D(a.bb + a.h) / (D(o) / 3.0) : 0, "#####.000"));
      row.push_back(Format(Era(ln.er, o), "##0.00"));
      // Added up as outs, because innings texts cannot be summed: 0.2 and 0.2 are four outs, which
      // is 1.1 innings.
      outs += o;
      er += ln.er;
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
  // As in the batting report, cells are chosen by heading, so a changed layout moves the rates
  // with their columns. The innings cell is written from outs: 200 give "66.2", 198 give "66" with
  // no point.
  g.footer.assign(g.headings.size(), "");
  for (std::size_t c = 1; c < g.headings.size(); ++c) {
    const std::string h = Key(g.headings[c]);
    // Rates over thirds of innings: 10 outs are 3 1/3 innings, never 3.
    if (h == "ERA") g.footer[c] = Format(outs > 0 ? 9.0 * D(er) / (D(outs) / 3.0) : 0, "#####0.00");
    else if (h == "WHIP") g.footer[c] = Format(outs > 0 ? D(bbh) / (D(outs) / 3.0) : 0, "#####.000");
    else if (h == "G") g.footer[c] = k == kPlayoffs ? "" : N(static_cast<Wide>(ClubGames(ctx, choice.team, k)));
    else if (h == "IP") g.footer[c] = N(outs / 3) + (outs % 3 ? "." + N(outs % 3) : "");
    else if (h == "PCT") g.footer[c] = Format(wins + losses > 0 ? D(wins) / D(wins + losses) : 0, "#.000");
    // The column's plain sum, averages too; nothing to sum leaves it empty.
    else if (!g.rows.empty()) {
      // Read back from the formatted cells, so what is added are the figures as shown.
      double sum = 0;
      for (const auto& row : g.rows) sum += platform::Val(row[c]);
      g.footer[c] = platform::NumberText(sum);
    }
  }
  return g;
}

// Gives a row for each position a player has games at, so a man used at three positions fills
// three rows with the same entry number. Putouts, assists and errors are also added up on the
// side, for the footer's percentage.
TeamReportGrid TeamFieldingReport(const BoardContext& ctx, const TeamReportChoice& choice) {
  TeamReportGrid g;
  const int k = SetOf(ctx, choice);
  g.title = City(ctx, choice.team) + " Fielding";
  g.headings = {City(ctx, choice.team), "Pos", "    G", "   PO", "    A", "   E", "  DP", "  TP", "   Pct"};
  // This heading and the last cell of a row are added under the same condition; changing one alone
  // would put rows and headings out of step, and ColumnSums reads a cell for each heading.
  if (k == kReplay) g.headings.push_back("  RS");
  const auto& names = league::League().names.PositionNames;
  const auto& players = ctx.table->players;
  Wide po = 0, a = 0, er = 0;
  for (int e = 1; e < static_cast<int>(players.size()); ++e) {
    const auto& p = players[At(e)];
    if (ctx.table->IsCombined(e) || !OfClub(p.Get(pl::TeamNumber), choice.team, k)) continue;
    // The extras may be fewer than the players; a null pointer marks an entry that has none.
    const auto* x = At(e) < ctx.table->extras.size() ? &ctx.table->extras[At(e)] : nullptr;
    for (int pos = 1; pos <= records::position::kFielding; ++pos) {
      const auto f = k == kPlayoffs ? PlayoffOf(ctx, choice, e).Fielding(pos) : p.Fielding(pos, k);
      if (f.Get(fl::Games) == 0) continue;
      const Wide fpo = f.Get(fl::Putouts), fa = f.Get(fl::Assists), fe = f.Get(fl::Errors);
      std::vector<std::string> row{Name(p), platform::Trim(names[At(pos)])};
      for (Wide v : {Wide{f.Get(fl::Games)}, fpo, fa, fe, Wide{f.Get(fl::DoublePlays)}, Wide{f.Get(fl::TriplePlays)}})
        row.push_back(N(v));
      // 98 putouts and assists with 2 errors are 98 / 100, or .980; no chances at all give 0.
      row.push_back(Format(fpo + fa + fe > 0 ? D(fpo + fa) / D(fpo + fa + fe) : 0, "#.000"));
      if (k == kReplay) {
        // Outs in the field decide whether runs saved are shown: with none, or without an extra
        // record, the cell stays empty and adds nothing to the total.
        const Wide outs = x ? x->Get(px::DefenseCounts(At(pos), At(kReplay))) : 0;
        const rosters::card::FieldingCounts c = rosters::card::ReplayFieldingCounts(p, x, pos);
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
  // Starts at 2, since the position column has no total.
  for (std::size_t c = 2; c < g.headings.size(); ++c) {
    const std::string h = Key(g.headings[c]);
    // The keys looked up come from the same headings ColumnSums ran over, so at() finds them. The
    // percentage is worked from the three sums, because adding up the players' percentages would
    // mean nothing.
    g.footer[c] = h == "PCT" ? Format(po + a + er > 0 ? D(po + a) / D(po + a + er) : 0, "#.000")
                             : N(static_cast<Wide>(sums.at(h)));
  }
  return g;
}

// Writes the fielding as text, position by position: a heading, the players from the best
// percentage down, and a blank line. A position nobody played still gets its heading. It fills
// fixed character columns itself and does not use the grid of TeamFieldingReport.
std::vector<std::string> TeamFieldingSectionLines(const BoardContext& ctx, const TeamReportChoice& choice) {
  namespace ps = records::playoff_stats;
  const int k = SetOf(ctx, choice);
  const int team = choice.team;
  std::vector<std::string> out{platform::Trim(City(ctx, team)) + " Fielding", ""};
  // Right-aligns in w characters; a number with more digits keeps its last ones.
  auto cell = [](Wide v, std::size_t w) { return platform::Right(std::string(w, ' ') + N(v), w); };
  const auto& players = ctx.table->players;
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    // Decides the tail of heading and row alike: a catcher has passed balls, an outfielder home
    // runs robbed. The two must branch in the same way or the columns shift.
    const bool catcher = pos == records::position::kCatcher, outfield = pos >= 7;
    std::string heading = "     G    GS   Inn    PO   AST     E    DP    TP Great  Poor";
    heading += catcher ? "    RS    PB    PCT" : outfield ? "   Rob    RS    PCT" : "    RS    PCT";
    // The 21 characters match the name field of the rows, so the figures stand under their
    // headings.
    out.push_back(platform::FixedText("Fielding:" + PositionName(pos), 21) + heading);
    out.push_back("");
    struct Row {
      int entry;
      double pct;
    };
    std::vector<Row> rows;
    // The club's players in player-file order, as the window loads them (its
    // former players too outside the real set): the start order of the
    // exchange sort, which settles ties.
    for (int e = 1; e <= ctx.table->fileCount && e < static_cast<int>(players.size()); ++e) {
      const int code = players[At(e)].Get(pl::TeamNumber);
      // Narrower than OfClub: former players of this club are taken outside the real set, but code
      // 222 is not.
      if (code != team && (k == kReal || code != team + kFormerPlayerOffset)) continue;
      const auto f = k == kPlayoffs ? PlayoffOf(ctx, choice, e).Fielding(pos) : players[At(e)].Fielding(pos, k);
      if (f.Get(fl::Games) == 0) continue;
      const Wide chances = Wide{f.Get(fl::Putouts)} + f.Get(fl::Assists) + f.Get(fl::Errors);
      // The percentage is kept unrounded for the ordering, so two players who both print .980 may
      // still be placed by a smaller difference.
      rows.push_back({e, chances > 0 ? D(Wide{f.Get(fl::Putouts)} + f.Get(fl::Assists)) / D(chances) : 0});
    }
    // The exchange order of the printed report: highest percentage first.
    for (std::size_t i = 0; i < rows.size(); ++i)
      for (std::size_t j = i; j < rows.size(); ++j)
        if (rows[i].pct < rows[j].pct) std::swap(rows[i], rows[j]);
    for (const auto& row : rows) {
      const auto& p = players[At(row.entry)];
      const auto* x = At(row.entry) < ctx.table->extras.size() ? &ctx.table->extras[At(row.entry)] : nullptr;
      const auto& playoff = PlayoffOf(ctx, choice, row.entry);
      const auto f = k == kPlayoffs ? playoff.Fielding(pos) : p.Fielding(pos, k);
      Wide innings = 0, great = 0, poor = 0;
      // Real innings are stored as innings, while the replay and playoff figures are outs and are
      // cut to whole innings: 200 outs show as 66.
      if (k == kReal) innings = p.Get(pl::InningsAtPosition, At(pos));
      if (k == kReplay && x) innings = x->Get(px::DefenseCounts(At(pos), At(kReplay))) / 3;
      // The playoff record keeps its outs in the field and poor plays by position.
      if (k == kPlayoffs) innings = playoff.Get(ps::DefensiveOuts, At(pos)) / 3;
      // The real set has no great or poor plays to show here; both stay 0.
      if (k != kReal) great = f.Get(fl::GreatPlays);
      if (k == kReplay && x) poor = x->Get(px::PoorPlays(At(pos), At(kReplay)));
      if (k == kPlayoffs) poor = playoff.Get(ps::PoorPlays, At(pos));
      // Cutting the name to 20 in a field of 21 leaves at least one blank before the first number.
      std::string line = platform::FixedText(platform::Left(Name(p), 20), 21);
      // Ten numbers of 6 characters fill the 60 characters of the common heading.
      for (Wide v : {Wide{f.Get(fl::Games)}, Wide{f.Get(fl::GamesStarted)}, innings, Wide{f.Get(fl::Putouts)},
                     Wide{f.Get(fl::Assists)}, Wide{f.Get(fl::Errors)}, Wide{f.Get(fl::DoublePlays)},
                     Wide{f.Get(fl::TriplePlays)}, great, poor})
        line += cell(v, 6);
      if (outfield) line += k == kReplay ? cell(x ? rosters::card::HomeRunsRobbed(*x, pos) : 0, 6) : std::string(6, ' ');
      if (k == kReplay) {
        const Wide outs = x ? x->Get(px::DefenseCounts(At(pos), At(kReplay))) : 0;
        line += cell(RunsSavedAgainstNorm(rosters::card::ReplayFieldingCounts(p, x, pos), pos, outs,
                                          ctx.runsSavedNorms[At(pos)]),
                     6);
      } else {
        // Blanks hold the place of the runs saved, so the percentage stays in its column when the
        // set has none.
        line += std::string(6, ' ');
      }
      if (catcher)
        line += cell(k == kPlayoffs ? Wide{playoff.Get(ps::PassedBalls)} : Wide{p.Get(pl::PassedBalls, At(k))}, 5) + " ";
      line += platform::Right("       " + Format(row.pct, "#.000"), 7);
      out.push_back(line);
    }
    out.push_back("");
  }
  // Trailing blanks go at the very end, after the padding has done its work.
  for (auto& l : out) l = platform::RTrim(l);
  return out;
}

// Record n of the file lands at index n and element 0 stays blank, which lets PlayoffOf use record
// numbers directly. Without a file the result is element 0 alone, and lookups then fall back to a
// blank record.
std::vector<records::PlayoffStatsRecord> LoadPlayoffLines() {
  std::vector<records::PlayoffStatsRecord> lines(1);
  const auto file =
      league::leaguefile::InFolder(league::League().folders.LeagueFolder, records::playoff_stats::kFileName);
  const auto bytes = league::leaguefile::ReadIfPresent(file.host);
  if (!bytes) return lines;
  // Whole records only: the division ignores a cut-off piece at the end of the file.
  const auto count = static_cast<std::int64_t>(bytes->size() / records::playoff_stats::kRecordLength);
  lines.resize(static_cast<std::size_t>(count) + 1);
  for (std::int64_t n = 1; n <= count; ++n)
    league::leaguefile::GetRecord(*bytes, records::playoff_stats::kRecordLength, n,
                                  lines[static_cast<std::size_t>(n)].span());
  return lines;
}


int PlayerValue(const records::PlayerRecord& player) {
  const league::SalaryFigures figures = league::ValuePlayer(player);
  // A player the valuation gives no value for is shown as 0.
  return figures.valued ? figures.value : 0;
}

// Initialised at compile time, so it already points to PlayerValue when other static objects are
// being set up.
constinit platform::Seam<int(const records::PlayerRecord&)> report_seam::PlayerValue{&leaders::PlayerValue};

// Numbered from 1 like the playoff lines, with element 0 blank. A missing file gives that element
// alone, which ClubInPlayoffs reads as no games played.
std::vector<records::PlayoffRecord> ReadPlayoffBrackets() {
  namespace po = records::playoff;
  std::vector<records::PlayoffRecord> brackets(1);
  const auto file = league::leaguefile::InFolder(league::League().folders.LeagueFolder, po::kFileName);
  const auto bytes = league::leaguefile::ReadIfPresent(file.host);
  if (!bytes) return brackets;
  // A longer file is cut to the known number of brackets, a shorter one gives as many as it holds.
  const auto count = std::min<std::int64_t>(po::kBrackets, static_cast<std::int64_t>(bytes->size() / po::kRecordLength));
  brackets.resize(static_cast<std::size_t>(count) + 1);
  for (std::int64_t n = 1; n <= count; ++n)
    league::leaguefile::GetRecord(*bytes, po::kRecordLength, n, brackets[static_cast<std::size_t>(n)].span());
  return brackets;
}

bool ClubInPlayoffs(const std::vector<records::PlayoffRecord>& brackets, int team) {
  namespace po = records::playoff;
  for (std::size_t b = 1; b < brackets.size(); ++b)
    for (std::size_t series = 1; series <= static_cast<std::size_t>(po::kSeries); ++series) {
      const auto& r = brackets[b];
      const int first = r.Get(po::FirstEntrants, series), second = r.Get(po::SecondEntrants, series);
      // Being paired is not enough: the series must have a win on either side. A club that lost
      // all its games still counts, through its opponent's wins.
      if ((first == team || second == team) &&
          (r.Get(po::FirstEntrantWins, series) > 0 || r.Get(po::SecondEntrantWins, series) > 0))
        return true;
    }
  return false;
}

// In ascending club number, which is also the order in which the command prints clubs for "all".
std::vector<int> ActiveClubs() {
  std::vector<int> clubs;
  const auto& table = league::League().teams.TeamTable;
  for (int t = 1; t <= 80; ++t)
    if (table[At(t)].Get(tm::Active) == 1) clubs.push_back(t);
  return clubs;
}

// The order is a contract: the same index picks the flag in the setup record, the case in
// TeamReportFileLines and the word in TeamReportCommand.
const std::array<const char*, kTeamReportKinds> kTeamReportKindNames = {
    "Roster",       "Batting",     "Pitching", "Batting L/R", "Pitching L/R", "Player Value",
    "Fielding", "Batting (Real vs Replay)", "Pitching (Real vs Replay)"};

std::array<bool, kTeamReportKinds> StoredReportKinds() {
  std::array<bool, kTeamReportKinds> kinds{};
  const auto& setup = league::League().setup.GameSetup;
  // A stored flag counts as on when it is exactly 1; another value reads as off.
  for (int k = 0; k < kTeamReportKinds; ++k) kinds[At(k)] = setup.Get(gs::TeamReportFlags, At(k)) == 1;
  return kinds;
}

void StoreReportKinds(const std::array<bool, kTeamReportKinds>& kinds) {
  auto& setup = league::League().setup.GameSetup;
  // Changes the setup record in memory; nothing is written to a file here.
  for (int k = 0; k < kTeamReportKinds; ++k) setup.Set(gs::TeamReportFlags, At(k), static_cast<std::uint8_t>(kinds[At(k)] ? 1 : 0));
}

void SortBattingReport(TeamReportGrid& grid, BattingKind kind) {
  const int item = SortKindItem(kind);
  int column = StoredSortColumn(false, item);
  // Column 1 holds amounts with commas, which would be compared as text and put "900,000" above
  // "2,500,000". The choice moves to the plain digits in column 2 and is stored again, so the
  // setup then names the column really used.
  if (kind == BattingKind::Value && column == 1) {
    column = 2;
    StoreSortColumn(false, item, column);
  }
  SortTeamReport(grid, column, false);
}

void SortPitchingReport(TeamReportGrid& grid, PitchingKind kind) {
  // The batting and pitching choices are separate lists in the setup; true picks the pitching one
  // here and the pitcher's sort direction in SortTeamReport.
  SortTeamReport(grid, StoredSortColumn(true, SortKindItem(kind)), true);
}

// Writes the club's own totals in the character columns of the printed Standard sections. An empty
// result means there is no line to print, as in the playoffs or for a number outside the club
// table.
std::string TeamTotalsLine(const BoardContext& ctx, const TeamReportChoice& choice, bool pitching) {
  const int k = SetOf(ctx, choice);
  if (k == kPlayoffs || choice.team < 1 || At(choice.team) >= ctx.clubs.size()) return {};
  // A copy on purpose: the real totals are summed into it below, and the context's club must not
  // change.
  records::TeamRecord club = ctx.clubs[At(choice.team)];
  // Real totals are worked anew from the player table; the replay's are taken as the club's record
  // holds them.
  if (k == kReal) league::SumTeamTotals(club, choice.team, ctx.table->players);
  const Wide wins = k == kReal ? club.Get(tm::RealWins) : club.Get(tm::Wins);
  const Wide losses = k == kReal ? club.Get(tm::RealLosses) : club.Get(tm::Losses);
  const Wide games = wins + losses;
  // Both hands added, item by item in the order of a batting line.
  auto both = [&](bool against, int item) {
    Wide v = 0;
    for (int hand = 1; hand <= 2; ++hand)
      v += against ? club.Get(tm::PitchingSplits(item, k, hand)) : club.Get(tm::BattingSplits(item, k, hand));
    return v;
  };
  // Numbers the items from 1 in the order of a batting line, the same for batting and for pitching
  // allowed. Inserting a name in the middle would shift those after it.
  enum { kAb = 1, kHr, k3b, k2b, kH, kBb, kK, kRbi, kIbb, kHbp, kSh, kSf };
  std::string line;
  auto put = [&line](const std::string& text, std::size_t p, std::size_t w) {
    // Puts p blanks before the text and keeps the last w characters: with p 4 and w 5, "7" becomes
    // four blanks and the digit, "1450" one blank and its digits.
    line += platform::Right(std::string(p, ' ') + text, w);
  };
  if (!pitching) {
    namespace tb = records::team_batting;
    const auto extras = club.TeamBattingTotals(k);
    const Wide ab = both(false, kAb), h = both(false, kH), d = both(false, k2b), t = both(false, k3b);
    const Wide hr = both(false, kHr), bb = both(false, kBb), hbp = both(false, kHbp), sh = both(false, kSh);
    // A hit counts one base and longer hits add the rest: 150 hits with 30 doubles, 5 triples and
    // 20 home runs make 150 + 30 + 10 + 60 = 250.
    const Wide sf = both(false, kSf), bases = h + d + 2 * t + 3 * hr;
    const double obp = Obp(h, bb, hbp, ab, sf), slg = ab >= 1 ? D(bases) / D(ab) : 0;
    // The name field of a printed row, 16 characters and a blank, left empty.
    line.assign(17, ' ');
    // Plate appearances include sacrifice hits, while the on-base figure above leaves them out.
    for (Wide v : {games, ab + bb + hbp + sh + sf, ab, h}) put(N(v), 4, 5);
    for (Wide v : {d, t, hr}) put(N(v), 4, 4);
    for (Wide v : {bases, Wide{extras.Get(tb::Runs)}, both(false, kRbi), bb, both(false, kK)}) put(N(v), 4, 5);
    put(N(both(false, kIbb)), 5, 4);
    put(N(sh), 4, 4);
    put(N(sf), 4, 3);
    put(N(extras.Get(tb::StolenBases)), 4, 4);
    put(N(extras.Get(tb::CaughtStealing)), 4, 3);
    put(Format(Avg(h, ab), "#.000"), 4, 6);
    put(Format(obp, "#.000"), 4, 6);
    put(Format(slg, "#.000"), 4, 6);
    put(Format(obp + slg, "#.000"), 4, 7);
    return line;
  }
  namespace tp = records::team_pitching;
  const auto totals = club.TeamPitching(k);
  const Wide outs = totals.Get(tp::OutsPitched), er = totals.Get(tp::EarnedRuns);
  const Wide innings = outs / 3, h = both(true, kH), bb = both(true, kBb);
  // 18 blanks and a field of 4 end at character 22, where 17 and 5 end in a printed row, so games
  // stand under their heading.
  line.assign(18, ' ');
  put(N(games), 6, 4);
  // The club's games again, for the starts: a game has one starting pitcher for the club.
  put(N(games), 6, 5);
  put(N(totals.Get(tp::CompleteGames)), 5, 3);
  // Whole innings without thirds: 4300 outs show as 1433.
  put(Format(D(innings), "###0"), 4, 6);
  put(N(h), 4, 5);
  put(N(totals.Get(tp::RunsAllowed)), 4, 5);
  put(N(er), 4, 5);
  put(N(both(true, kHr)), 4, 4);
  put(N(both(true, kSh)), 4, 4);
  put(N(both(true, kSf)), 4, 3);
  put(N(both(true, kHbp)), 4, 4);
  put(N(bb), 4, 5);
  put(N(both(true, kK)), 4, 5);
  put(N(both(true, kIbb)), 4, 4);
  put(N(wins), 4, 4);
  put(N(losses), 4, 4);
  put(Format(games > 0 ? D(wins) / D(games) : 0, "#.000"), 4, 6);
  put(N(totals.Get(tp::Saves)), 4, 3);
  // The team's WHIP divides by whole innings, its ERA by thirds (one out at least).
  line += " ";
  put(Format(innings > 0 ? D(bb + h) / D(innings) : 0, "##.000"), 8, 7);
  put(Format(9.0 * D(er) / (outs > 0 ? D(outs) / 3.0 : 1.0), "#.00"), 4, 6);
  return line;
}

// Puts the chosen sections together in kind order, with two blank lines after each. Grids are
// built, sorted by the stored column and printed; the fielding and real against replay sections
// bring their own lines.
std::vector<std::string> TeamReportFileLines(const BoardContext& ctx, const TeamReportChoice& choice,
                                             const std::array<bool, kTeamReportKinds>& kinds) {
  std::vector<std::string> out;
  auto add = [&out](const std::vector<std::string>& lines) { out.insert(out.end(), lines.begin(), lines.end()); };
  const bool playoffs = choice.set == kPlayoffs || choice.playoffsChosen;
  // Without brackets a playoff report treats the club as not having played, and then kind 0, the
  // roster, is all that can come out.
  const bool played = !playoffs || (choice.brackets && ClubInPlayoffs(*choice.brackets, choice.team));
  for (int k = 0; k < kTeamReportKinds; ++k) {
    if (!kinds[At(k)] || (!played && k != 0)) continue;
    // The footer sums the shown rows; the page takes the club's own totals instead.
    auto totals = [&](TeamReportGrid& g, bool pitching) {
      // The flag is read before it is cleared: it tells that this is a Standard section outside
      // the playoffs, and clearing it keeps TeamReportLines from printing the grid's footer above
      // the totals line.
      const bool standard = g.printFooter;
      g.printFooter = false;
      add(TeamReportLines(g));
      const std::string line = standard ? TeamTotalsLine(ctx, choice, pitching) : std::string();
      if (!line.empty()) out.push_back(line);
    };
    auto batting = [&](BattingKind kind) {
      auto g = TeamBattingReport(ctx, choice, kind);
      SortBattingReport(g, kind);
      totals(g, false);
    };
    auto pitching = [&](PitchingKind kind) {
      auto g = TeamPitchingReport(ctx, choice, kind);
      SortPitchingReport(g, kind);
      totals(g, true);
    };
    switch (k) {
      case 0: batting(BattingKind::Roster); break;
      case 1: batting(BattingKind::Standard); break;
      case 2: pitching(PitchingKind::Standard); break;
      case 3: batting(BattingKind::LeftRight); break;
      case 4: pitching(PitchingKind::LeftRight); break;
      case 5: batting(BattingKind::Value); break;
      case 6: add(TeamFieldingSectionLines(ctx, choice)); break;
      case 7: add(RealVersusReplayLines(ctx, choice, false)); break;
      case 8: add(RealVersusReplayLines(ctx, choice, true)); break;
    }
    out.push_back("");
    out.push_back("");
  }
  return out;
}

// The enumerator's value is the place in the setup's list, so reordering the kinds would attach
// stored columns to other reports.
int SortKindItem(BattingKind kind) { return static_cast<int>(kind); }
int SortKindItem(PitchingKind kind) { return static_cast<int>(kind); }

int StoredSortColumn(bool pitching, int item) {
  if (item < 0 || item > 10) return 0;
  const auto& setup = league::League().setup.GameSetup;
  const int column = pitching ? setup.Get(gs::TeamReportChoicesB, At(item)) : setup.Get(gs::TeamReportChoicesA, At(item));
  // The setup's own check allows up to 20.
  return column <= 20 ? column : 0;
}

void StoreSortColumn(bool pitching, int item, int column) {
  // An item or column out of range is ignored without a word, and the earlier choice stays.
  if (item < 0 || item > 10 || column < 0 || column > 20) return;
  auto& setup = league::League().setup.GameSetup;
  setup.Set(pitching ? gs::TeamReportChoicesB : gs::TeamReportChoicesA, At(item), static_cast<std::uint8_t>(column));
}

void SortTeamReport(TeamReportGrid& g, int column, bool pitching) {
  if (column < 0 || At(column) >= g.headings.size()) return;
  const std::string h = Key(g.headings[At(column)]);
  // The name column goes up, as do a pitcher's rates where less is better.
  const bool ascending = column == 0 || (pitching && (h == "ERA" || h == "WHIP" || h.starts_with("AVG")));
  auto numeric = [](const std::string& cell, double& v) {
    const std::string t = platform::Trim(cell);
    // An empty cell is no number, and the whole cell has to be read: "2,500,000" stops at its
    // first comma and is compared as text.
    if (t.empty()) return false;
    char* end = nullptr;
    v = std::strtod(t.c_str(), &end);
    return end && *end == '\0';
  };
  std::vector<std::size_t> order(g.rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Equal cells keep the order they had, which after the builders is by name.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const std::string& x = At(column) < g.rows[a].size() ? g.rows[a][At(column)] : std::string();
    const std::string& y = At(column) < g.rows[b].size() ? g.rows[b][At(column)] : std::string();
    double vx = 0, vy = 0;
    // Figures are compared as numbers when both cells are figures; otherwise both are compared as
    // text. An empty cell is the smallest text, so it comes last when sorting from high to low and
    // first when sorting upward.
    if (numeric(x, vx) && numeric(y, vy)) return ascending ? vx < vy : vx > vy;
    return ascending ? x < y : x > y;
  });
  TeamReportGrid sorted = g;
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.rows[i] = g.rows[order[i]];
    // The entries follow their rows; the tests allow for a grid whose entry list is shorter than
    // its rows.
    if (order[i] < g.entries.size() && i < sorted.entries.size()) sorted.entries[i] = g.entries[order[i]];
  }
  g = std::move(sorted);
}

// Sets a player's real and replay lines one under the other. Players are taken in file order,
// present and former ones of the club; when the league hides real figures the title is all that is
// written.
std::vector<std::string> RealVersusReplayLines(const BoardContext& ctx, const TeamReportChoice& choice, bool pitching) {
  season::ReportText t;
  t.Add(platform::Trim(City(ctx, choice.team)) + (pitching ? " Pitching (Real vs Computer)" : " Batting (Real vs Computer)"));
  t.End().End();
  const bool hidden = league::League().rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1;
  // A number takes a blank for its sign; a field keeps its last characters.
  auto field = [](Wide v, std::size_t w) { return season::RightAligned(season::SignedText(v), w); };
  auto text = [](const std::string& v, std::size_t w) { return season::RightAligned(v, w); };
  const auto& players = ctx.table->players;
  int place = 0;
  for (int e = 1; e <= ctx.table->fileCount && e < static_cast<int>(players.size()) && !hidden; ++e) {
    const auto& p = players[At(e)];
    const int code = p.Get(pl::TeamNumber);
    if (code != choice.team && code != choice.team + kFormerPlayerOffset) continue;
    if (pitching) {
      Bat against;
      against.Add(p.PitchingAllowedVsLeft(kReal));
      against.Add(p.PitchingAllowedVsRight(kReal));
      // The real line decides who is listed: with no real at bats against him a pitcher is left
      // out, whatever he did in the replay. The batting list has the same test.
      if (against.ab <= 0) continue;
    } else {
      Bat real;
      real.Add(p.BattingVsLeft(kReal));
      real.Add(p.BattingVsRight(kReal));
      if (real.ab <= 0) continue;
      // More than three real pitching games make a player a pitcher here, which differs from the
      // primary position used by TeamBattingReport.
      if (p.Pitching(kReal).Get(pt::Games) > 3 && !choice.includePitcherBatting) continue;
    }
    t.Add(platform::FixedText(p.Get(pl::ShortName), 12));
    t.Tab(14).Add(pitching ? kRealVsReplayPitchingHeading : kRealVsReplayBattingHeading).End();
    // The averages, innings and earned run average are the stat line's own
    // texts (the real set's averages come from the real-life totals), read
    // from copies so the table stays as loaded.
    records::PlayerRecord player = p;
    records::PlayerExtraRecord extra = At(e) < ctx.table->extras.size() ? ctx.table->extras[At(e)] : records::PlayerExtraRecord{};
    const records::PlayoffStatsRecord noPlayoff{};
    const formulas::StatLinePlayer who{&player, &noPlayoff, nullptr, &extra};
    // Counts the listed players from 1 and stays at 100 from the hundredth on.
    place = std::min(place + 1, 100);
    for (int s : {kReal, kReplay}) {
      t.Add(s == kReal ? "Real" : "Computer").Tab(13);
      std::string& line = t.Open();
      auto& f = formulas::Formulas();
      // Saved and restored around each line, so neither the next line nor the rest of the program
      // sees texts left over from this one.
      const auto saved = f;
      const formulas::StatSelection selection{1, place, s};
      if (pitching) {
        // Called for what it leaves in the formula state: the innings, average and earned run
        // texts are picked from there below, before the state is put back.
        formulas::FormatPitchingLine(selection, who, formulas::StatLineFlags{});
        const auto l = p.Pitching(s);
        Bat a;
        a.Add(p.PitchingAllowedVsLeft(s));
        a.Add(p.PitchingAllowedVsRight(s));
        line += field(l.Get(pt::Games), 4) + field(l.Get(pt::GamesStarted), 4);
        line += text(f.NumberText, 6);
        line += field(a.h, 4) + field(a.hr, 4) + field(a.bb, 4) + field(a.so, 4);
        line += field(l.Get(pt::WildPitches), 4) + field(l.Get(pt::Wins), 4) + field(l.Get(pt::Losses), 4) +
                field(l.Get(pt::Saves), 4);
        line += text(f.OpponentAverageTexts[2], 6);
        // Read as a number and formatted again, so the figure has two decimals whatever form the
        // formula's text has.
        line += text(Format(platform::Val(f.NumberText2), "##0.00"), 6);
      } else {
        formulas::FormatBattingLine(selection, who, formulas::StatLineFlags{});
        Bat b;
        b.Add(p.BattingVsLeft(s));
        b.Add(p.BattingVsRight(s));
        const auto x = p.BattingExtra(s);
        line += field(b.ab, 4) + field(b.h, 4) + field(b.d, 4) + field(b.t, 4) + field(b.hr, 4) + field(x.Get(bx::Runs), 4);
        line += field(b.rbi, 5) + field(b.bb, 4) + field(b.so, 4) + field(x.Get(bx::StolenBases), 5);
        line += text(f.AverageTexts[2], 6);
      }
      f = saved;
      t.End();
    }
    t.End();
  }
  // The lines are moved out of the report text, so nothing may be added to it after this.
  return std::move(t).Lines();
}

namespace {

// The replay lines a club's own list reads, one field list each, as the
// linked-player scan sums a player's stints.
template <class View, class ConstView, class... Fields>
bool Within(ConstView earlier, ConstView later, Fields... fields) {
  // True when no field of the earlier record exceeds the later one; it stops at the first that
  // does.
  return ((earlier.Get(fields) <= later.Get(fields)) && ...);
}
// Subtracts without looking for negative results, so Within must have held for the same records
// first.
template <class View, class ConstView, class... Fields>
void TakeOut(View into, ConstView earlier, Fields... fields) {
  (into.Set(fields, into.Get(fields) - earlier.Get(fields)), ...);
}

// Applies `act` (Within or TakeOut) to every replay line of the two records;
// true when every Within held.
template <class Act>
bool EachReplayLine(records::PlayerRecord& later, const records::PlayerRecord& earlier, Act act) {
  bool all = true;
  // &= does not stop at a false result, so each act is carried out. TakeOut depends on that: a
  // skipped line would leave the record half changed.
  all &= act(later.BattingExtra(kReplay), earlier.BattingExtra(kReplay), bx::Games, bx::Runs, bx::StolenBases,
             bx::CaughtStealing, bx::GrandSlams, bx::GroundedIntoDoublePlays);
  all &= act(later.Pitching(kReplay), earlier.Pitching(kReplay), pt::Games, pt::GamesStarted, pt::GamesFinished,
             pt::CompleteGames, pt::Saves, pt::SaveOpportunities, pt::Holds, pt::Wins, pt::Losses, pt::EarnedRuns,
             pt::RunsAllowed, pt::Shutouts, pt::WildPitches, pt::Balks, pt::BattersFaced, pt::OutsPitched,
             pt::DoublePlaysInduced, pt::Pickoffs);
  // k and k + 3 are the replay's lines for the two hands, as in RunsCreatedOfHands.
  for (std::size_t k : {std::size_t{kReplay}, std::size_t{kReplay + 3}}) {
    all &= act(later.Batting(k), earlier.Batting(k), bl::AtBats, bl::Hits, bl::Doubles, bl::Triples, bl::HomeRuns,
               bl::Walks, bl::Strikeouts, bl::RunsBattedIn, bl::IntentionalWalks, bl::HitByPitch, bl::SacrificeHits,
               bl::SacrificeFlies);
    all &= act(later.PitchingAllowed(k), earlier.PitchingAllowed(k), bl::AtBats, bl::Hits, bl::Doubles, bl::Triples,
               bl::HomeRuns, bl::Walks, bl::Strikeouts, bl::RunsBattedIn, bl::IntentionalWalks, bl::HitByPitch,
               bl::SacrificeHits, bl::SacrificeFlies);
  }
  for (int pos = 1; pos <= records::position::kFielding; ++pos)
    all &= act(later.Fielding(pos, kReplay), earlier.Fielding(pos, kReplay), fl::Games, fl::GamesStarted, fl::Putouts,
               fl::Assists, fl::Errors, fl::DoublePlays, fl::TriplePlays, fl::GreatPlays);
  return all;
}

// A function object with a template call, since one act is used on batting, pitching and fielding
// views whose types differ.
struct WithinLines {
  template <class View, class ConstView, class... Fields>
  bool operator()(View later, ConstView earlier, Fields... fields) const {
    return Within<View, ConstView>(earlier, ConstView(later), fields...);
  }
};
struct TakeOutLines {
  template <class View, class ConstView, class... Fields>
  bool operator()(View later, ConstView earlier, Fields... fields) const {
    TakeOut<View, ConstView>(later, earlier, fields...);
    // Always true, so the result of EachReplayLine tells nothing when figures are taken out.
    return true;
  }
};

// The extra record's replay counts by position a club's fielding list reads:
// poor plays, outs in the field, ground balls and, in the outfield, home runs
// robbed. Within: each of `earlier` no more than `later`'s; else taken out.
bool ExtraFielding(records::PlayerExtraRecord& later, const records::PlayerExtraRecord& earlier, bool takeOut) {
  // Works in two modes and has to be called twice: first to compare, then, if that held, to
  // subtract. When subtracting, the result is true and carries no meaning.
  bool within = true;
  auto each = [&](auto field) {
    if (takeOut) later.Set(field, later.Get(field) - earlier.Get(field));
    else within = within && earlier.Get(field) <= later.Get(field);
  };
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    each(px::PoorPlays(At(pos), At(kReplay)));
    each(px::DefenseCounts(At(pos), At(kReplay)));
    // The arguments go set first, then position, the reverse of the other counts here.
    each(px::GroundBallCounts(At(kReplay), At(pos)));
    if (pos >= 7) each(px::HomeRunsRobbed(At(pos), At(kReplay)));
  }
  return within;
}

// Replay games batting and pitching, the measure CarriedFrom uses for how late in the season a
// record was closed.
int Games(const records::PlayerRecord& p) {
  return p.BattingExtra(kReplay).Get(bx::Games) + p.Pitching(kReplay).Get(pt::Games);
}

// The record a player traded with his statistics was moved from: his former
// club's (the club of AcquiredFromTeam, + 100) record of his name, the latest
// one within his figures; 0 for none.
int CarriedFrom(const LeaderTable& t, int e, std::span<const records::TeamRecord> clubs) {
  const auto& p = t.players[At(e)];
  if (p.Get(pl::TradedWithStatistics) != 1) return 0;
  const std::string from = platform::Trim(p.Get(pl::AcquiredFromTeam));
  if (from.empty()) return 0;
  // The trade names the former club by its abbreviation, compared without regard to case. If no
  // club bears it, there is nothing to take out.
  int club = 0;
  for (int c = 1; c <= tm::kLeagueTeams && At(c) < clubs.size(); ++c)
    if (platform::EqualsIgnoreCase(platform::Trim(clubs[At(c)].Get(tm::Abbreviation)), from)) club = c;
  if (club == 0) return 0;
  int best = 0;
  for (int f = 1; f <= t.fileCount && At(f) < t.players.size(); ++f) {
    const auto& q = t.players[At(f)];
    if (f == e || q.Get(pl::TeamNumber) != club + kFormerPlayerOffset ||
        platform::Trim(q.Get(pl::LastName)) != platform::Trim(p.Get(pl::LastName)) ||
        platform::Trim(q.Get(pl::FirstName)) != platform::Trim(p.Get(pl::FirstName)))
      continue;
    // A copy, since EachReplayLine asks for a record it may change; the comparison itself changes
    // nothing.
    records::PlayerRecord later = p;
    // Carried figures can only have grown since the move: a candidate with 40 hits cannot be the
    // source of a record that shows 35, so a single larger figure rules it out.
    if (!EachReplayLine(later, q, WithinLines{})) continue;
    // With several stints left behind, the one with the most games is the latest; on a tie the
    // first in the file stays.
    if (best == 0 || Games(q) > Games(t.players[At(best)])) best = f;
  }
  return best;
}

}  // namespace

// The table comes by value, so the changes are made in the function's own copy, and the caller's
// is altered only if it was moved in.
LeaderTable ClubListTable(LeaderTable table, std::span<const records::TeamRecord> clubs) {
  std::vector<std::pair<int, int>> carried;  // (entry, the record it was moved from)
  // All links are found before any figure is changed, because the search compares running totals
  // that the subtraction destroys.
  for (int e = 1; e <= table.fileCount && At(e) < table.players.size(); ++e)
    if (const int from = CarriedFrom(table, e, clubs)) carried.emplace_back(e, from);
  // A record is taken from the one after it in a player's moves before it is
  // itself changed: each subtracts the figures its record held at the move.
  std::vector<bool> done(carried.size(), false);
  for (std::size_t left = carried.size(); left > 0;) {
    const std::size_t before = left;
    for (std::size_t i = 0; i < carried.size(); ++i) {
      if (done[i]) continue;
      const int e = carried[i].first;
      // Say a player's records stand at 50, 80 and 120 games after three clubs. The last must go
      // first: 120 - 80 = 40, then 80 - 50 = 30. Taken the other way round, the middle record
      // would already be 30 and the last would come out as 90. So a record waits while another
      // still has to subtract it.
      const bool waited = std::any_of(carried.begin(), carried.end(), [&](const auto& c) {
        return c.second == e && !done[static_cast<std::size_t>(&c - carried.data())];
      });
      if (waited) continue;
      const int from = carried[i].second;
      EachReplayLine(table.players[At(e)], table.players[At(from)], TakeOutLines{});
      // The extra counts are taken out together or not at all: if either record is lacking, or one
      // earlier count is larger, they stay as they are though the main lines were reduced.
      if (At(e) < table.extras.size() && At(from) < table.extras.size() &&
          ExtraFielding(table.extras[At(e)], table.extras[At(from)], false))
        ExtraFielding(table.extras[At(e)], table.extras[At(from)], true);
      done[i] = true;
      --left;
    }
    if (left == before) break;  // a loop of moves no file holds: the rest are left whole
  }
  return table;
}

std::vector<std::string> TeamReportLines(const TeamReportGrid& g) {
  // The heading row is the section's first line: no title of its own.
  std::vector<std::string> lines;
  // The headings go through the same function as the rows, so both are cut and aligned by the same
  // widths.
  lines.push_back(PrintedRow(g, g.headings));
  for (const auto& row : g.rows) lines.push_back(PrintedRow(g, row));
  if (HasFooter(g)) lines.push_back(PrintedRow(g, g.footer));
  for (auto& l : lines) l = platform::RTrim(l);
  return lines;
}

namespace {

// Joins the grids under the first one's headings, which therefore have to fit the others: grids of
// one kind. The first heading is that first club's city, even when rows of other clubs follow.
ExportGrid ExportOf(const std::vector<TeamReportGrid>& grids) {
  ExportGrid e;
  if (grids.empty()) return e;
  const auto& first = grids.front();
  const int shown = static_cast<int>(first.headings.size());
  // The grid's own columns and, last, its row index column, which has no width:
  // every line of the file then ends with a ",".
  const int cols = shown + 1;
  std::size_t rows = 1;
  for (const auto& g : grids) rows += g.rows.size();
  e.Resize(static_cast<int>(rows), cols);
  for (int c = 0; c < shown; ++c) {
    // Here a width says shown or not, 1 or 0; it is no measure.
    e.ColWidth[At(c)] = Key(first.headings[At(c)]) == "HIDDEN" ? 0 : 1;
    e.TextMatrix(0, c) = platform::Trim(first.headings[At(c)]);
  }
  e.ColWidth[At(shown)] = 0;
  int r = 1;
  for (const auto& g : grids)
    for (std::size_t i = 0; i < g.rows.size(); ++i, ++r) {
      // A row shorter than the headings is filled up with empty cells.
      for (int c = 0; c < shown; ++c) e.TextMatrix(r, c) = At(c) < g.rows[i].size() ? g.rows[i][At(c)] : "";
      e.TextMatrix(r, shown) = i < g.entries.size() ? N(g.entries[i]) : "";
    }
  return e;
}

}  // namespace

// The batting grid as shown, its footer grid left out.
ExportGrid TeamReportExportGrid(const TeamReportGrid& g) { return ExportOf(std::vector<TeamReportGrid>{g}); }

ExportGrid TeamReportExportGrid(const std::vector<TeamReportGrid>& grids) { return ExportOf(grids); }

int FindTeam(const std::string& given) {
  const auto& clubs = league::League().teams.TeamTable;
  // Club names are compared in the table's encoding, so the argument is converted from UTF-8
  // before it is upper-cased.
  const std::string want = platform::UCase(platform::Trim(platform::Utf8ToCp1252(given)));
  // At most two digits, so the conversion cannot overflow. A number that names no active club
  // gives 0 at once and is not tried as a code or city.
  if (!want.empty() && want.size() <= 2 && std::all_of(want.begin(), want.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    const int n = std::stoi(want);
    return n >= 1 && n <= 80 && clubs[At(n)].Get(tm::Active) == 1 ? n : 0;
  }
  // Abbreviations are tried for all clubs before any city, so a code wins over a city of the same
  // spelling even if that club has the lower number.
  for (int c = 1; c <= 80; ++c)
    if (clubs[At(c)].Get(tm::Active) == 1 && platform::UCase(FieldText(clubs[At(c)].Get(tm::Abbreviation))) == want) return c;
  for (int c = 1; c <= 80; ++c)
    if (clubs[At(c)].Get(tm::Active) == 1 && platform::UCase(FieldText(clubs[At(c)].Get(tm::City))) == want) return c;
  return 0;
}

// Returns 0 when done, 1 when the table cannot be loaded and 2 for a bad argument. The options are
// read in full before anything is loaded, so a typing error costs no file access beyond what the
// caller did. args[0] is not looked at; the club stands in args[1].
int TeamReportCommand(const std::vector<std::string>& args) {
  static const char* kUsage =
      "usage: halvar-sim team-report TEAM|all [--set real|replay|playoffs] [--pitchers] [--kinds K,...] [--csv KIND]\n"
      "  kinds: roster batting pitching batting-lr pitching-lr value fielding batting-rvr pitching-rvr\n"
      "  --csv roster|batting|batting-lr|value prints that batting grid as CSV\n";
  auto usage = [](const std::string& what) {
    // The message goes to standard error with the usage text, which keeps standard output free for
    // reports and CSV.
    std::fprintf(stderr, "halvar-sim team-report: %s\n%s", what.c_str(), kUsage);
    return 2;
  };
  static const std::array<const char*, kTeamReportKinds> kKindWords = {
      "roster", "batting", "pitching", "batting-lr", "pitching-lr", "value", "fielding", "batting-rvr", "pitching-rvr"};
  auto kindOf = [](const std::string& word) {
    for (int k = 0; k < kTeamReportKinds; ++k)
      if (word == kKindWords[At(k)]) return k;
    return -1;
  };
  if (args.size() < 2) return usage("which club? (its number, code or city, or all)");
  const bool allTeams = platform::UCase(args[1]) == "ALL";
  TeamReportChoice choice;
  // 0 stands for "all" here and is replaced club by club below; for a single club it means not
  // found, which the next line turns away.
  choice.team = allTeams ? 0 : FindTeam(args[1]);
  if (!allTeams && choice.team == 0) return usage("no active club is '" + args[1] + "'");
  choice.set = kReplay;
  std::array<bool, kTeamReportKinds> kinds{};
  // Without --kinds the batting, pitching and fielding sections are written.
  kinds[1] = kinds[2] = kinds[6] = true;
  int csvKind = -1;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--pitchers") {
      choice.includePitcherBatting = true;
    } else if (args[i] == "--set" && i + 1 < args.size()) {
      const std::string& v = args[++i];
      if (v == "real") choice.set = kReal;
      else if (v == "replay") choice.set = kReplay;
      else if (v == "playoffs") choice.set = kPlayoffs;
      else return usage("--set takes real, replay or playoffs, not '" + v + "'");
    } else if (args[i] == "--kinds" && i + 1 < args.size()) {
      // The option replaces the default kinds instead of adding to them.
      kinds = {};
      // The added comma ends the last word, so the loop needs no case of its own for it:
      // "roster,value" becomes "roster,value," and gives two words. Empty words, as from a doubled
      // comma, are passed over.
      std::string list = args[++i] + ",";
      for (std::size_t at = 0, comma; (comma = list.find(',', at)) != std::string::npos; at = comma + 1) {
        const std::string word = list.substr(at, comma - at);
        if (word.empty()) continue;
        const int k = kindOf(word);
        if (k < 0) return usage("no report kind is called '" + word + "'");
        kinds[At(k)] = true;
      }
    } else if (args[i] == "--csv" && i + 1 < args.size()) {
      csvKind = kindOf(args[++i]);
      // The kinds that come from TeamBattingReport; the others have no export here.
      if (csvKind != 0 && csvKind != 1 && csvKind != 3 && csvKind != 5)
        return usage("--csv takes roster, batting, batting-lr or value, not '" + args[i] + "'");
    } else {
      // An option that needs a value but stands last also ends here, because its test asks for a
      // following argument.
      return usage("unknown option '" + args[i] + "'");
    }
  }
  std::string problem;
  const auto loaded = LoadLeaderTable(&problem);
  if (!loaded) {
    std::fprintf(stderr, "halvar-sim team-report: %s\n", platform::Cp1252ToUtf8(problem).c_str());
    return 1;
  }
  const auto& clubTable = league::League().teams.TeamTable;
  // Done before the context is built, so every report below sees a traded player's figures for the
  // club alone.
  const auto table = std::optional<LeaderTable>(ClubListTable(*loaded, {clubTable.data(), clubTable.size()}));
  // Declared outside the condition because the choice keeps pointers to them; they must live until
  // the last report is written.
  std::vector<records::PlayoffStatsRecord> playoff;
  std::vector<records::PlayoffRecord> brackets;
  if (choice.set == kPlayoffs) {
    playoff = LoadPlayoffLines();
    brackets = ReadPlayoffBrackets();
    choice.playoff = &playoff;
    choice.brackets = &brackets;
  }
  // The playoffs read the replay context; the lines come from the playoff records.
  const BoardContext ctx = CurrentBoardContext(*table, choice.set == kPlayoffs ? kReplay : choice.set, 0);
  const std::vector<int> clubs = allTeams ? ActiveClubs() : std::vector<int>{choice.team};
  // The CSV output stands alone: with it, the kinds chosen by --kinds are not printed.
  if (csvKind >= 0) {
    const BattingKind kind = csvKind == 0 ? BattingKind::Roster : csvKind == 1 ? BattingKind::Standard
                             : csvKind == 3 ? BattingKind::LeftRight : BattingKind::Value;
    std::vector<TeamReportGrid> grids;
    for (int club : clubs) {
      TeamReportChoice c = choice;
      c.team = club;
      // Every club's rows as the window's all-clubs export takes them: its roster.
      c.rosterOnly = allTeams;
      grids.push_back(TeamBattingReport(ctx, c, kind));
      // Each club is sorted by itself before joining, so the export runs club after club and not
      // in one order over all.
      SortBattingReport(grids.back(), kind);
    }
    ExportGrid e = allTeams ? TeamReportExportGrid(grids) : TeamReportExportGrid(grids.front());
    std::printf("%s", platform::Cp1252ToUtf8(GridAsCsv(e, false)).c_str());
    return 0;
  }
  // Stays false when no line came out, as when none of the clubs played in the playoffs and the
  // roster was not among the kinds. The note then goes to standard error and the command still
  // returns 0.
  bool any = false;
  for (int club : clubs) {
    TeamReportChoice c = choice;
    c.team = club;
    for (const auto& line : TeamReportFileLines(ctx, c, kinds)) {
      // The report lines are held in code page 1252 and converted as they are printed.
      std::printf("%s\n", platform::Cp1252ToUtf8(line).c_str());
      any = true;
    }
  }
  // Outside the playoffs a club's playoff report holds its roster alone.
  if (!any && choice.set == kPlayoffs)
    std::fprintf(stderr, "halvar-sim team-report: no club chosen played a playoff game (only a roster is written then)\n");
  return 0;
}

}  // namespace halvar::reports::leaders
