/*
 * Searches the player seasons, team seasons or careers held as record bytes and lays the matches
 * out as a grid of text cells. Each search heads the grid, reads the panel's boxes as numbers,
 * walks the records from number 1, tests each one and adds its row or rows; the two season
 * searches then sort and may add a totals row. Totals are summed from the cell texts, so headings,
 * rows and totals must agree on column numbers. The panel is also output: a search can rewrite its
 * boxes. Headings come from the loaded league, and player-season rates pass through the shared
 * formula state.
 */
#include "encyclopedia/search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "encyclopedia/files.h"
#include "encyclopedia/team_line.h"
#include "formulas/lines.h"
#include "formulas/stat_lines.h"
#include "formulas/state.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "platform/basic.h"
#include "records/career_line_record.h"
#include "records/extra_player_record.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::encyclopedia {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
namespace tm = records::team;
namespace cl = records::career_line;

namespace {

// One hook for the whole program, made on first use and empty until a SearchCaptions object
// installs a caption. It is plain shared state with no lock.
std::function<void(const std::string&)>& CaptionHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

constexpr std::array<const char*, 11> kPositionNames = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
constexpr int kDesignatedHitter = 10;
constexpr int kCatcher = 2;
// How far the player-season search raises its at-bats or innings minimum each time a pass reaches
// the row cap.
constexpr int kAtBatsStep = 50;
constexpr int kInningsStep = 25;
constexpr double kEraCap = 99999;

std::string N(long long v) { return std::to_string(v); }
std::string F(double v, std::string_view mask) { return platform::Format(v, mask); }
// A zero or negative divisor gives 0, so a rate with nothing to divide by prints as a zero figure
// and no infinity or NaN reaches a cell.
double Ratio(double a, double b) { return b > 0 ? a / b : 0.0; }
bool Blank(std::string_view s) { return platform::Trim(s).empty(); }

// Whether `name` starts with the box's text, without regard to case.
bool PrefixMatches(std::string_view box, std::string_view name) {
  // A blank box asks for nothing, so it passes each name, an empty one too. Otherwise "sm" finds
  // "Smith" and "SMALL", while a box longer than the name cannot match.
  if (Blank(box)) return true;
  const std::string want = platform::UCase(platform::Trim(box));
  const std::string have = platform::UCase(platform::Trim(name));
  return have.size() >= want.size() && have.compare(0, want.size(), want) == 0;
}

// The abbreviation boxes: all blank pass; else one box, in capitals, must be
// the abbreviation (the player search compares the box as typed).
bool AbbreviationMatches(const std::array<std::string, 4>& boxes, std::string_view abbreviation, bool trimBox) {
  // Tells "no box filled", which passes, from "boxes filled but none equal", which does not. The
  // abbreviation is trimmed either way, so with `trimBox` false a box typed with a leading blank
  // cannot match.
  bool any = false;
  const std::string have = platform::UCase(platform::Trim(abbreviation));
  for (const auto& box : boxes) {
    if (Blank(box)) continue;
    any = true;
    if (platform::UCase(trimBox ? platform::Trim(box) : box) == have) return true;
  }
  return !any;
}

// An average box above 1 is read as thousandths and shown so.
double AverageMinimum(std::string& box) {
  // A box of 300 becomes 0.3 and its text ".300". A typed value up to 1000 ends at 1 or less, so a
  // second call leaves it alone; that lets the team filter call this for record after record.
  double v = BoxValue(box);
  if (v > 1) {
    v /= 1000;
    box = F(v, "#.000");
  }
  // Read back from the text, so the number tested is the one the user now sees, rounded to three
  // places.
  return BoxValue(box);
}

// Innings as shown: whole innings, a point and the extra outs.
double InningsOf(long long outs) { return static_cast<double>(outs / 3) + static_cast<double>(outs % 3) / 10.0; }
// Whole innings are written without a point in the totals row: 18 outs give "6", 20 outs give
// "6.2".
std::string InningsTotal(long long outs) {
  const long long w = outs / 3;
  return w * 3 == outs ? N(w) : F(static_cast<double>(w) + static_cast<double>(outs - 3 * w) / 10.0, "##0.#");
}
// Outs of an innings cell: whole innings times 3 and the tenths digit.
long long OutsOfCell(const std::string& cell) {
  // Undoes the innings notation so that a column can be added up: "6.2" is 6 * 3 + 2 = 20 outs.
  // Two such cells make 40 outs, or 13.1 innings, where adding the cells as decimals would give
  // 12.4. The extra outs are read from the text's ending because .1 and .2 are not exact as
  // doubles.
  long long outs = static_cast<long long>(std::floor(BoxValue(cell))) * 3;
  if (cell.size() >= 2) {
    if (cell.ends_with(".1")) outs += 1;
    else if (cell.ends_with(".2")) outs += 2;
  }
  return outs;
}

// Which sums of a line's two hands leave their field's width (an edited
// record): a test on one drops the season, a cell of one stays empty.
struct Overflows {
  bool ab = false, h = false, d = false, t = false, hr = false, bb = false, k = false, rbi = false, ibb = false,
       hbp = false, sh = false, sf = false;
};

template <class T>
bool SumLeaves(records::LineAt<records::BattingLine, T> f, records::ConstBattingLineView a, records::ConstBattingLineView b) {
  // Added as long long, so the sum itself cannot wrap before it is compared with the range of the
  // field's own type T. For a signed 16-bit field, 20000 and 20000 give 40000, which is past 32767
  // and counts as leaving.
  const long long sum = static_cast<long long>(a.Get(f)) + b.Get(f);
  return sum < std::numeric_limits<T>::min() || sum > std::numeric_limits<T>::max();
}

Overflows OverflowsOf(records::ConstBattingLineView a, records::ConstBattingLineView b) {
  // The designated initializers must follow the order in which Overflows declares its members, or
  // this does not compile. A new member needs its line here too, since one left out stays false
  // without a warning.
  return {.ab = SumLeaves(bl::AtBats, a, b), .h = SumLeaves(bl::Hits, a, b), .d = SumLeaves(bl::Doubles, a, b),
          .t = SumLeaves(bl::Triples, a, b), .hr = SumLeaves(bl::HomeRuns, a, b), .bb = SumLeaves(bl::Walks, a, b),
          .k = SumLeaves(bl::Strikeouts, a, b), .rbi = SumLeaves(bl::RunsBattedIn, a, b),
          .ibb = SumLeaves(bl::IntentionalWalks, a, b), .hbp = SumLeaves(bl::HitByPitch, a, b),
          .sh = SumLeaves(bl::SacrificeHits, a, b), .sf = SumLeaves(bl::SacrificeFlies, a, b)};
}

// One season's figures of a set, both hands added.
struct SeasonLine {
  formulas::LineCounts bat, allowed;  // batting, and batting against him
  long long g = 0, r = 0, sb = 0, cs = 0;
  long long pg = 0, gs = 0, cg = 0, sv = 0, w = 0, l = 0, er = 0, ra = 0, outs = 0;
  // Indexed by position number 1 to 9; slot 0 stays 0. `realG` holds the games of the real set
  // whichever set is searched, and PrimaryPosition depends on that.
  std::array<long long, 10> fg{}, fgs{}, po{}, a{}, e{}, dp{}, tp{}, gp{}, realG{};
  long long pb = 0;
  Overflows batOver, allowedOver;
  long long FieldingGames() const {
    long long s = 0;
    for (int p = 1; p <= 9; ++p) s += fg[static_cast<std::size_t>(p)];
    return s;
  }
};

// Copies a record's figures for one set into wide integers, so the sums and products made later
// cannot overflow the fields' own widths. Both the filter and the row writer work from this, which
// keeps the tested and the shown numbers the same.
SeasonLine LineOf(const records::PlayerRecord& rec, int set) {
  SeasonLine s;
  s.bat = formulas::BothHandsOf(rec.BattingVsLeft(set), rec.BattingVsRight(set));
  const auto x = rec.BattingExtra(set);
  s.g = x.Get(bx::Games);
  s.r = x.Get(bx::Runs);
  s.sb = x.Get(bx::StolenBases);
  s.cs = x.Get(bx::CaughtStealing);
  s.allowed = formulas::BothHandsOf(rec.PitchingAllowedVsLeft(set), rec.PitchingAllowedVsRight(set));
  const auto p = rec.Pitching(set);
  s.pg = p.Get(pt::Games);
  s.gs = p.Get(pt::GamesStarted);
  s.cg = p.Get(pt::CompleteGames);
  s.sv = p.Get(pt::Saves);
  s.w = p.Get(pt::Wins);
  s.l = p.Get(pt::Losses);
  s.er = p.Get(pt::EarnedRuns);
  s.ra = p.Get(pt::RunsAllowed);
  s.outs = p.Get(pt::OutsPitched);
  for (int pos = 1; pos <= 9; ++pos) {
    const auto i = static_cast<std::size_t>(pos);
    const auto f = rec.Fielding(pos, set);
    s.fg[i] = f.Get(fl::Games);
    s.fgs[i] = f.Get(fl::GamesStarted);
    s.po[i] = f.Get(fl::Putouts);
    s.a[i] = f.Get(fl::Assists);
    s.e[i] = f.Get(fl::Errors);
    s.dp[i] = f.Get(fl::DoublePlays);
    s.tp[i] = f.Get(fl::TriplePlays);
    s.gp[i] = f.Get(fl::GreatPlays);
    s.realG[i] = rec.Fielding(pos, records::stat_set::kReal).Get(fl::Games);
  }
  s.pb = rec.Get(pl::PassedBalls, static_cast<std::size_t>(set));
  // Checks the same pairs of hands that were added into `bat` and `allowed` above. The flags
  // travel with the sums because the filter and the cells must each know which sums not to use.
  s.batOver = OverflowsOf(rec.BattingVsLeft(set), rec.BattingVsRight(set));
  s.allowedOver = OverflowsOf(rec.PitchingAllowedVsLeft(set), rec.PitchingAllowedVsRight(set));
  return s;
}

// The numbers of the minimum boxes, read once a pass.
struct Minimums {
  // The value 0 means no minimum, which is also what a blank box reads as. The two years are the
  // exception: their tests ask whether the box is blank, so a last year of 0 does drop later
  // seasons.
  double avg = 0, era = 0, hr = 0, h = 0, d = 0, t = 0, rbi = 0, sb = 0, r = 0, ab = 0, win = 0, save = 0, bb = 0, k = 0,
         cg = 0, loss = 0, ip = 0, g = 0, fldG = 0, fldE = 0, firstYear = 0, lastYear = 0;
};

// A stat equal to the box passes: with a box of 20, 19 is below and 20 is not. A box of 0 or less
// drops nothing.
bool Below(double box, double stat) { return box > 0 && box > stat; }

// ---- player seasons ----------------------------------------------------------

// The name report layout `layout` gives its column `column` (from 1).
std::string LayoutStatName(int layout, int column) {
  const auto& L = league::League();
  // The layout holds stat numbers, which index the league's stat names. A number outside that list
  // gives an empty heading instead of a read past its end.
  const int stat = L.setup.GameSetup.Get(
      records::game_setup::ReportLayoutColumn(static_cast<std::size_t>(layout), static_cast<std::size_t>(column)));
  if (stat < 0 || static_cast<std::size_t>(stat) >= L.names.StatNames.size()) return "";
  return L.names.StatNames[static_cast<std::size_t>(stat)];
}

// Right-aligned in a field of `width`, at least one blank in front: a name
// that fills the field goes after one blank.
std::string Headed(const std::string& name, std::size_t width) {
  // With a width of 4, "HR" becomes "  HR", while "SLUG" becomes " SLUG" and runs one character
  // over.
  return name.size() < width ? std::string(width - name.size(), ' ') + name : " " + name;
}
// Right-aligned in exactly `width`; the caller leaves a longer name out.
std::string Fielded(const std::string& name, std::size_t width) {
  return name.size() <= width ? std::string(width - name.size(), ' ') + name : name;
}

constexpr int kExpandedBattingLayout = 1;
constexpr int kExpandedPitchingLayout = 3;

// Columns 4 to 21 are headed by the expanded layouts, so an edited layout
// renames them; the values under them stay put.
void SeasonHeaders(ResultGrid& grid, ReportKind kind) {
  static const std::vector<std::string> kFielding = {"", "", "", "", "    G", "   GS", "   PO", "     A", "     E",
                                                     "   DP", "   TP", "Great", "   PB", "    %"};
  static const std::vector<int> kFieldingWidths = {1950, 490, 510, 450, 560, 560, 560, 560, 560, 560, 560, 560, 560, 560};
  if (kind == ReportKind::Fielding) {
    // Reset must come first: it creates the header row written below and clears the widths. The
    // width list has to keep one item per column, because AddRow takes the length of new rows from
    // it.
    grid.Reset(static_cast<int>(kFielding.size()));
    grid.widths = kFieldingWidths;
    grid.cells[0] = kFielding;
  } else {
    grid.Reset(25);
    auto& head = grid.cells[0];
    auto& widths = grid.widths;
    widths[0] = 1950;
    widths[1] = 490;
    widths[2] = 510;
    widths[3] = 450;
    for (int i = 1; i <= 18; ++i) {
      const auto c = static_cast<std::size_t>(3 + i);
      if (kind == ReportKind::Batting) {
        const std::string name = LayoutStatName(kExpandedBattingLayout, i);
        head[c] = Headed(name, 4);
        widths[c] = 470;
        // Headings matched here get one more blank and a wider column. The match is on the name in
        // capitals, so a stat renamed to something else falls back to the normal width.
        static const std::array<const char*, 10> kWide = {"G", "AB", "H", "TB", "RBI", "K", "W", "BB", "R", "PA"};
        const std::string key = platform::UCase(platform::Trim(name));
        if (std::find(kWide.begin(), kWide.end(), key) != kWide.end()) {
          head[c] = " " + head[c];
          widths[c] = 540;
        }
      } else {
        const std::string name = LayoutStatName(kExpandedPitchingLayout, i);
        head[c] = Headed(name, 5);
        widths[c] = 500;
        if (name == "IP") head[c] = "   " + head[c];
        if (name == "ERA") head[c] = " " + head[c];
        const std::string key = platform::UCase(platform::Trim(head[c]));
        if (key == "IP") widths[c] = 650;
        else if (key == "ERA" || key == "PCT") widths[c] = 575;
        else if (key == "CG" || key == "GS") widths[c] = 550;
      }
    }
    const auto& names = league::League().names.StatNames;
    if (kind == ReportKind::Batting) {
      // These fixed headings must be written after the loop, which has already filled columns 16
      // and 21 from the layout. SeasonRows puts hit by pitch in column 16 and the averages in
      // columns 21 to 24 whatever the layout says.
      head[16] = "Hb";
      widths[16] = 350;
      head[21] = "  " + names[15];
      head[22] = "  " + names[16];
      head[23] = "  " + names[17];
      head[24] = " OPS";
      for (std::size_t c = 21; c <= 24; ++c) widths[c] = 530;
    } else {
      head[22] = " WHIP";
      head[23] = " Avg";
      head[24] = " ERA";
      widths[22] = 625;
      widths[23] = widths[24] = 575;
    }
  }
  grid.cells[0][0] = ReportKindText(kind);
  grid.leftAlignedColumn = 3;
  grid.blanksShown = true;
}

// The position with the most games in the real set, as an index into kPositionNames. The
// comparison is strict, so a tie goes to the lower number: 40 games each at 4 and 6 give "2B".
// With no games at positions 1 to 9 the answer stays at designated hitter.
int PrimaryPosition(const SeasonLine& s) {
  int best = kDesignatedHitter;
  long long games = 0;
  for (int p = 1; p <= 9; ++p) {
    if (s.realG[static_cast<std::size_t>(p)] > games) {
      games = s.realG[static_cast<std::size_t>(p)];
      best = p;
    }
  }
  return best;
}

// The games box of a chosen position becomes 1 when below it, and an average
// box above 1 is read as thousandths, each as the first season reaches that
// test: a search that drops every season before leaves the boxes as typed.
bool SeasonPasses(const records::PlayerRecord& rec, const SeasonLine& s, SearchPanel& panel, Minimums& m) {
  if (Blank(rec.Get(pl::LastName))) return false;
  const int team = rec.Get(pl::TeamNumber);
  if (team == 0 || team == 99) return false;
  // A season must have something to show in the chosen report: at-bats, games pitched or games in
  // the field. At-bats whose sum leaves its field cannot be tested, so that season is dropped from
  // the batting report as well.
  switch (panel.report) {
    case ReportKind::Batting: if (s.batOver.ab || s.bat.AtBats == 0) return false; break;
    case ReportKind::Pitching: if (s.pg == 0) return false; break;
    case ReportKind::Fielding: if (s.FieldingGames() == 0) return false; break;
    case ReportKind::Team: break;
  }
  const auto p = static_cast<std::size_t>(panel.position);
  // A chosen position limits the batting and pitching reports too: a season without a game there
  // is dropped whatever the report.
  if (panel.position >= 1 && panel.position <= 9 && s.fg[p] == 0) return false;
  if (!PrefixMatches(panel.last, rec.Get(pl::LastName))) return false;
  if (!PrefixMatches(panel.first, rec.Get(pl::FirstName))) return false;
  if (!AbbreviationMatches(panel.abbreviations, rec.Get(kSeasonTeam), false)) return false;
  const int year = rec.Get(pl::Year);
  if (!Blank(panel.firstYear) && m.firstYear > year) return false;
  if (!Blank(panel.lastYear) && m.lastYear < year) return false;
  if (panel.position >= 1 && panel.position <= 9) {
    // Both copies change: `m` for the rest of this pass, the box for the screen and for the next
    // pass, which reads its minimums from the panel again.
    if (m.fldG < 1) {
      panel.fldG = "1";
      m.fldG = 1;
    }
    if (Below(m.fldG, static_cast<double>(s.fg[p]))) return false;
    if (Below(m.fldE, static_cast<double>(s.e[p]))) return false;
  }
  // `m.avg` still holds the number as typed, so 300 arrives here as 300 and leaves as 0.3. It is
  // then no longer above 1, and later seasons of the pass skip the conversion.
  if (m.avg > 1) m.avg = AverageMinimum(panel.avg);
  // The average and the minimums test these sums.
  const Overflows& o = s.batOver;
  // The season goes even when no minimum is set. Batting walks and strikeouts are not on the list
  // because the walks and strikeouts boxes are compared with the pitching side.
  if (o.ab || o.h || o.d || o.t || o.hr || o.rbi || s.allowedOver.bb || s.allowedOver.k) return false;
  if (m.avg > 0 && (s.bat.AtBats < 1 || m.avg > static_cast<double>(s.bat.Hits) / static_cast<double>(s.bat.AtBats))) return false;
  // The earned run average box is a maximum, unlike the others. A season without an out has no
  // average and fails it. For one with 60 earned runs in 540 outs, 540 / 180 gives 3.00, which
  // passes a box of 3.
  if (m.era > 0) {
    if (s.outs < 1) return false;
    // Nine times the earned runs is a 16-bit figure.
    if (s.er * 9 > std::numeric_limits<std::int16_t>::max()) return false;
    if (static_cast<double>(s.er * 9) / (static_cast<double>(s.outs) / 3.0) > m.era) return false;
  }
  const double outsAsInnings = static_cast<double>(s.outs) / 3.0;
  // The tests hold in each report, so a home run minimum also thins a pitching list. Walks and
  // strikeouts are those of the pitcher, and innings are compared in true thirds: 602 outs count
  // as 200.67, though their cell reads 200.2.
  const std::array<std::pair<double, double>, 15> tests = {{{m.hr, double(s.bat.HomeRuns)}, {m.h, double(s.bat.Hits)}, {m.d, double(s.bat.Doubles)},
                                                            {m.t, double(s.bat.Triples)}, {m.rbi, double(s.bat.RunsBattedIn)}, {m.sb, double(s.sb)},
                                                            {m.r, double(s.r)}, {m.ab, double(s.bat.AtBats)}, {m.win, double(s.w)},
                                                            {m.save, double(s.sv)}, {m.bb, double(s.allowed.Walks)}, {m.k, double(s.allowed.Strikeouts)},
                                                            {m.cg, double(s.cg)}, {m.loss, double(s.l)}, {m.ip, outsAsInnings}}};
  for (const auto& [box, stat] : tests)
    if (Below(box, stat)) return false;
  return true;
}

// Builds "Last,First" with no blank after the comma. The mark follows the batting side in the
// batting report (* left, # both) and the throwing hand in the pitching report; fielding has none.
// The search later compares these texts to decide whether all rows are one player's.
std::string SeasonName(const records::PlayerRecord& rec, ReportKind kind) {
  std::string name = platform::Trim(rec.Get(pl::LastName)) + "," + platform::Trim(rec.Get(pl::FirstName));
  const std::string bats = rec.Get(pl::Bats), throws = rec.Get(pl::Throws);
  if (kind == ReportKind::Batting) name += bats == "L" ? "*" : bats == "B" ? "#" : "";
  if (kind == ReportKind::Pitching && throws == "L") name += "*";
  return name;
}

// The averages, innings and earned run average are the stat lines' texts (the
// real set's averages from the player's real totals) read back as numbers.
void SeasonRows(SearchResult& out, records::PlayerRecord& rec, records::PlayerExtraRecord& extra, const SeasonLine& s,
                ReportKind kind, int position, int set, std::int32_t number, long long& atBatsAgainst,
                long long& earnedRuns) {
  const formulas::StatSelection selection{.TeamSlot = 1, .PlayerIndex = 1, .ItemIndex = set};
  const formulas::StatLinePlayer who{.Player = &rec, .Extra = &extra};
  // The stat line functions leave their texts in this shared state instead of returning them, so a
  // row must take its figures before the next line is formatted.
  formulas::FormulaState& f = formulas::Formulas();
  const std::string name = SeasonName(rec, kind);
  // A figure whose sum leaves its field, or a stat line that ended short on
  // one, leaves its cell empty.
  auto count = [](bool over, long long v) { return over ? std::string() : N(v); };
  auto figure = [](const std::string& text, std::string_view mask) { return text.empty() ? text : F(BoxValue(text), mask); };
  // Adds the record number and the row together, so a fielding season that shows three positions
  // is in `found` three times. The returned reference holds only until the next row is added,
  // since the grid may then move its rows.
  auto start = [&]() -> std::vector<std::string>& {
    out.found.push_back(number);
    auto& row = out.grid.AddRow();
    row[0] = name;
    row[1] = rec.Get(kSeasonTeam);
    row[2] = N(rec.Get(pl::Year));
    return row;
  };
  if (kind == ReportKind::Batting) {
    auto& row = start();
    row[3] = "  " + std::string(kPositionNames[static_cast<std::size_t>(PrimaryPosition(s))]);
    row[4] = N(s.g);
    // Hits already count each extra-base hit once, so a double adds 1 more, a triple 2 and a home
    // run 3. For 100 hits with 20 doubles, 5 triples and 10 home runs: 100 + 20 + 10 + 30 = 160.
    const long long tb = s.bat.Hits + s.bat.Doubles + 2 * s.bat.Triples + 3 * s.bat.HomeRuns;
    const std::array<long long, 16> c = {s.bat.AtBats + s.bat.Walks + s.bat.HitByPitch + s.bat.SacrificeHits + s.bat.SacrificeFlies, s.bat.AtBats, s.bat.Hits, s.bat.Doubles, s.bat.Triples, s.bat.HomeRuns, tb, s.r, s.bat.RunsBattedIn, s.bat.Walks, s.bat.Strikeouts,
                                         s.bat.HitByPitch, s.bat.SacrificeHits, s.bat.SacrificeFlies, s.sb, s.cs};
    const Overflows& o = s.batOver;
    // Runs parallel to `c`, item by item. Plate appearances and total bases are blanked when one
    // of their parts overflows; runs, steals and caught stealing are single fields, not sums of
    // two hands, and so are never flagged.
    const std::array<bool, 16> over = {o.ab || o.bb || o.hbp || o.sh || o.sf, o.ab, o.h, o.d, o.t, o.hr,
                                       o.h || o.d || o.t || o.hr, false, o.rbi, o.bb, o.k, o.hbp, o.sh, o.sf, false, false};
    for (std::size_t i = 0; i < c.size(); ++i) row[5 + i] = count(over[i], c[i]);
    formulas::FormatBattingLine(selection, who, {});
    row[21] = figure(f.AverageTexts[2], "#.000");
    row[22] = figure(f.OnBaseTexts[2], "#.000");
    row[23] = figure(f.SluggingTexts[2], "#.000");
    // Adds the two figures as shown, already rounded, so the cell always equals the sum of its
    // neighbours. It stays empty when either of them is.
    if (!f.OnBaseTexts[2].empty() && !f.SluggingTexts[2].empty())
      row[24] = F(BoxValue(f.OnBaseTexts[2]) + BoxValue(f.SluggingTexts[2]), "#.000");
  } else if (kind == ReportKind::Pitching) {
    auto& row = start();
    // The innings text is not cleared by a line that ends short.
    f.NumberText.clear();
    formulas::FormatPitchingLine(selection, who, {});
    row[3] = kPositionNames[static_cast<std::size_t>(PrimaryPosition(s))];
    const std::array<long long, 3> head = {s.pg, s.gs, s.cg};
    for (std::size_t i = 0; i < head.size(); ++i) row[4 + i] = N(head[i]);
    row[7] = figure(f.NumberText, "####.0");
    const Overflows& q = s.allowedOver;
    const std::array<bool, 12> over = {q.h, false, false, q.hr, q.sh, q.sf, q.hbp, q.bb, q.k, q.ibb, false, false};
    const std::array<long long, 12> c = {s.allowed.Hits, s.ra, s.er, s.allowed.HomeRuns, s.allowed.SacrificeHits, s.allowed.SacrificeFlies, s.allowed.HitByPitch, s.allowed.Walks, s.allowed.Strikeouts, s.allowed.IntentionalWalks, s.w, s.l};
    for (std::size_t i = 0; i < c.size(); ++i) row[8 + i] = count(over[i], c[i]);
    row[20] = F(Ratio(double(s.w), double(s.w + s.l)), "#.000");
    row[21] = N(s.sv);
    const double innings = double(s.outs) / 3.0;
    if (!q.bb && !q.h) row[22] = F(Ratio(double(s.allowed.Walks + s.allowed.Hits), innings), "#####.000");
    row[23] = figure(f.OpponentAverageTexts[2], "#.000");
    row[24] = figure(f.NumberText2, "##0.00");
    // The grid has no column for at-bats against, so they are carried beside it for the opponents'
    // average of the totals row. The earned runs travel the same way. A season whose at-bats
    // against overflow adds none.
    if (!q.ab) atBatsAgainst += s.allowed.AtBats;
    earnedRuns += s.er;
  } else if (kind == ReportKind::Fielding) {
    for (int p = 1; p <= 9; ++p) {
      const auto i = static_cast<std::size_t>(p);
      if (s.fg[i] < 1 || (position != 0 && position != p)) continue;
      auto& row = start();
      row[3] = "  " + std::string(kPositionNames[i]);
      row[4] = N(s.fg[i]);
      if (s.fgs[i] != 0) row[5] = N(s.fgs[i]);
      row[6] = N(s.po[i]);
      row[7] = N(s.a[i]);
      row[8] = N(s.e[i]);
      row[9] = N(s.dp[i]);
      row[10] = N(s.tp[i]);
      // Great plays are left blank for the real set, and passed balls appear only in the catcher's
      // row and only above zero.
      if (set != records::stat_set::kReal) row[11] = N(s.gp[i]);
      if (p == kCatcher && s.pb > 0) row[12] = N(s.pb);
      // The lower limit of 1 keeps a position with games but no chances at .000. With 200 putouts,
      // 300 assists and 10 errors the figure is 500 / 510, or .980.
      row[13] = F(Ratio(double(s.po[i] + s.a[i]), double(std::max<long long>(1, s.po[i] + s.a[i] + s.e[i]))), "#.000");
    }
  }
}

// The whole trimmed text must be a number: ".300" and "6.2" are, while "300abc" and an empty cell
// are not. BoxValue is looser and reads the leading 300 of "300abc".
bool ReadsAsNumber(const std::string& text) {
  const std::string t = platform::Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return end && *end == '\0';
}

// Rows 1.. sorted on a column, numbers as numbers, the rest as text; a stable
// sort keeps the order found among equal keys.
void SortRows(ResultGrid& grid, int col) {
  // Row 0 is the heading and stays out of the sort, so with at most one row below it there is
  // nothing to do.
  if (grid.Rows() <= 2) return;
  std::stable_sort(grid.cells.begin() + 1, grid.cells.end(), [col](const auto& a, const auto& b) {
    const std::string& x = a[static_cast<std::size_t>(col)];
    const std::string& y = b[static_cast<std::size_t>(col)];
    const bool xn = ReadsAsNumber(x), yn = ReadsAsNumber(y);
    if (xn && yn) return platform::Val(x) < platform::Val(y);
    return x < y;
  });
}

// Starts at row 2 and compares each row with the one above, so a grid with one row or none also
// answers true. Callers must rule out such short grids themselves before adding totals.
bool OneName(const ResultGrid& grid, int col) {
  for (int r = 2; r < grid.Rows(); ++r)
    if (grid.At(r, col) != grid.At(r - 1, col)) return false;
  return true;
}

// Adds up the cell texts from column 3 on; an empty cell adds 0. The innings column is recognised
// by its heading, and its outs, not its innings, go to slot 7, where PitchingTotals looks for
// them.
std::array<double, 31> ColumnSums(const ResultGrid& grid) {
  std::array<double, 31> sums{};
  for (int r = 1; r < grid.Rows(); ++r) {
    for (int c = 3; c < grid.Cols() && c < 31; ++c) {
      const std::string& cell = grid.At(r, c);
      if (platform::UCase(platform::Trim(grid.At(0, c))) == "IP") sums[7] += static_cast<double>(OutsOfCell(cell));
      else sums[static_cast<std::size_t>(c)] += BoxValue(cell);
    }
  }
  return sums;
}

void BattingTotals(ResultGrid& grid, const std::array<double, 31>& s, int hitsCol) {
  // Columns of at-bats, hits, doubles, triples, home runs, walks, hit by pitch, sacrifice flies.
  const int ab = hitsCol - 1, h = hitsCol, d = hitsCol + 1, t = hitsCol + 2, hr = hitsCol + 3, bb = hitsCol + 7,
            hbp = hitsCol + 9, sf = hitsCol + 11;
  auto& row = grid.AddRow();
  // This mark, with the two cells before it left empty, is what IsTotalsRow recognises.
  row[2] = "TOT";
  // Runs through the average column as well and writes a meaningless sum of averages there; the
  // lines below must follow it to put the real rate in place. The rates are worked out from the
  // summed counts, not from the rows' own rates.
  for (int c = 4; c <= hitsCol + 14; ++c) row[static_cast<std::size_t>(c)] = N(static_cast<long long>(s[static_cast<std::size_t>(c)]));
  auto S = [&](int c) { return s[static_cast<std::size_t>(c)]; };
  const double tb = std::floor(S(h) + S(d) + 2 * S(t) + 3 * S(hr));
  const std::size_t avg = static_cast<std::size_t>(hitsCol + 14);
  row[avg] = F(S(h) > 0 ? Ratio(S(h), S(ab)) : 0.0, "#.000");
  row[avg + 1] = F(Ratio(S(h) + S(bb) + S(hbp), S(ab) + S(bb) + S(hbp) + S(sf)), "#.000");
  row[avg + 2] = F(Ratio(tb, S(ab)), "#.000");
  row[avg + 3] = F(BoxValue(row[avg + 1]) + BoxValue(row[avg + 2]), "#.000");
}

void PitchingTotals(ResultGrid& grid, const std::array<double, 31>& s, long long atBatsAgainst, long long earnedRuns) {
  const auto outs = static_cast<long long>(s[7]);
  auto& row = grid.AddRow();
  row[2] = "TOT";
  // Fills all columns first, so innings, percentage and walks-plus-hits figures are wrong until
  // the lines below replace them. Saves in column 21 keep their plain sum.
  for (int c = 4; c <= 22; ++c) row[static_cast<std::size_t>(c)] = N(static_cast<long long>(s[static_cast<std::size_t>(c)]));
  row[7] = InningsTotal(outs);
  const double innings = static_cast<double>(outs) / 3.0;
  row[20] = F(Ratio(s[18], s[18] + s[19]), "#.000");
  row[22] = F(Ratio(s[8] + s[15], innings), "#####.000");
  row[23] = F(Ratio(s[8], static_cast<double>(atBatsAgainst)), "#.000");
  // Times 27 over outs equals times 9 over innings: 60 earned runs in 540 outs give 1620 / 540 =
  // 3.00. Without an out the figure is 0, and the cap stops a huge average from one or two outs.
  row[24] = F(std::min(kEraCap, outs > 0 ? static_cast<double>(earnedRuns) * 27.0 / static_cast<double>(outs) : 0.0), "####0.00");
}

Minimums ReadMinimums(SearchPanel& panel, bool rewriteAverage) {
  Minimums m;
  // The searches pass false, so `m.avg` is the number as typed and may still be in thousandths.
  // Their filters convert the box later, once a record gets as far as the average test.
  m.avg = rewriteAverage ? AverageMinimum(panel.avg) : BoxValue(panel.avg);
  m.era = BoxValue(panel.era);
  m.hr = BoxValue(panel.hr);
  m.h = BoxValue(panel.h);
  m.d = BoxValue(panel.d);
  m.t = BoxValue(panel.t);
  m.rbi = BoxValue(panel.rbi);
  m.sb = BoxValue(panel.sb);
  m.r = BoxValue(panel.r);
  m.ab = BoxValue(panel.ab);
  m.win = BoxValue(panel.win);
  m.save = BoxValue(panel.save);
  m.bb = BoxValue(panel.bb);
  m.k = BoxValue(panel.k);
  m.cg = BoxValue(panel.cg);
  m.loss = BoxValue(panel.loss);
  m.ip = BoxValue(panel.ip);
  m.g = BoxValue(panel.g);
  m.fldG = BoxValue(panel.fldG);
  m.fldE = BoxValue(panel.fldE);
  m.firstYear = BoxValue(panel.firstYear);
  m.lastYear = BoxValue(panel.lastYear);
  return m;
}

// Must count exactly the rows SeasonRows will add, by the same test on games and position. The
// search measures its row cap with this before any row exists. A shortstop who also played 12
// games at second counts 2 in a fielding search with no position chosen.
int RowsOf(const SeasonLine& s, ReportKind kind, int position) {
  if (kind != ReportKind::Fielding) return 1;
  int n = 0;
  for (int p = 1; p <= 9; ++p)
    if (s.fg[static_cast<std::size_t>(p)] >= 1 && (position == 0 || position == p)) ++n;
  return n;
}

std::string FoundLabel(int count) { return " " + N(count) + " Records Found "; }

}  // namespace

// Captions nest: the hook in place is kept, and the new one calls its own caption first and then
// the older one.
SearchCaptions::SearchCaptions(std::function<void(const std::string&)> caption) : before_(CaptionHook()) {
  CaptionHook() = [caption = std::move(caption), before = before_](const std::string& text) {
    caption(text);
    if (before) before(text);
  };
}
// Puts back the hook found at construction, so these objects must end in the reverse of the order
// they began. Otherwise a caption that is already gone could be installed again.
SearchCaptions::~SearchCaptions() { CaptionHook() = std::move(before_); }

std::string ReportKindText(ReportKind kind) {
  switch (kind) {
    case ReportKind::Batting: return "Batting";
    case ReportKind::Pitching: return "Pitching";
    case ReportKind::Fielding: return "Fielding";
    case ReportKind::Team: return "Team";
  }
  return "Batting";
}

// Reads the number at the front of a text, giving 0 for a blank one. It is used for the user's
// boxes and for the grid's own cells alike.
double BoxValue(std::string_view text) { return platform::Val(text); }

bool IsTotalsRow(const std::vector<std::string>& row) {
  return row.size() > 2 && row[0].empty() && row[1].empty() && row[2] == "TOT";
}

// Leaves one empty heading row and zero widths. Headings and widths must be filled in afterwards,
// as anything set before is lost.
void ResultGrid::Reset(int cols) {
  cells.assign(1, std::vector<std::string>(static_cast<std::size_t>(cols)));
  widths.assign(static_cast<std::size_t>(cols), 0);
  leftAlignedColumn = -1;
  blanksShown = false;
}

std::vector<std::string>& ResultGrid::AddRow() { return cells.emplace_back(widths.size()); }

// Reads `Cols()` cells from each row, so all rows need the full width; those made by AddRow have
// it.
reports::ExportGrid ResultGrid::ToExport() const {
  reports::ExportGrid g;
  g.Resize(Rows(), Cols());
  for (int c = 0; c < Cols(); ++c) g.ColWidth[static_cast<std::size_t>(c)] = widths[static_cast<std::size_t>(c)];
  for (int r = 0; r < Rows(); ++r)
    for (int c = 0; c < Cols(); ++c) g.TextMatrix(r, c) = At(r, c);
  return g;
}

SearchResult SeasonDisplayPlayer(std::string_view bytes, SearchPanel& panel, bool readable) {
  SearchResult out;
  out.source = SearchSource::PlayerSeasons;
  // The team kind has no player rows, so it becomes batting, and the panel is changed along with
  // the result.
  if (panel.report == ReportKind::Team) panel.report = ReportKind::Batting;
  out.report = panel.report;
  // Any set number other than 2 is read as 1.
  const int set = panel.statSet == 2 ? 2 : 1;
  // Headed before the check on `readable`, so a failed read still returns a grid with its
  // headings.
  SeasonHeaders(out.grid, panel.report);
  if (!readable) {
    out.readFailed = true;
    out.label = " The player seasons could not be read: nothing is listed. ";
    out.labelRed = true;
    return out;
  }
  const std::int64_t count = RecordCount(bytes.size(), kPlayerRecordLength);
  std::vector<std::int32_t> passing;
  // Passes only count until the cap; the rows are made once the minimum holds.
  for (;;) {
    // Read again for each pass, because the lines at the end of the loop raise a minimum by
    // rewriting the panel's box.
    Minimums m = ReadMinimums(panel, false);
    passing.clear();
    int rows = 0;
    bool capped = false;
    for (std::int64_t i = 1; i <= count; ++i) {
      const auto rec = RecordAt<records::PlayerRecord>(bytes, i);
      const SeasonLine s = LineOf(rec, set);
      if (!SeasonPasses(rec, s, panel, m)) continue;
      passing.push_back(static_cast<std::int32_t>(i));
      rows += RowsOf(s, panel.report, panel.position);
      // The pass is abandoned at the cap and its list discarded; the next one starts over from
      // record 1 with a higher minimum.
      if (rows >= kSeasonRowCap) {
        capped = true;
        break;
      }
    }
    if (!capped) break;
    out.minimumRaised = true;
    // Calling an empty std::function throws, so the hook is tested first.
    if (CaptionHook()) CaptionHook()(kAdjustingMinimum);
    // Pitching searches go up by innings, and batting and fielding searches by at-bats. From an
    // empty box the at-bats run 50, 100, 150 and so on until the rows fit under the cap. The box
    // keeps the minimum that held, and the label quotes it.
    if (panel.report == ReportKind::Pitching) panel.ip = platform::NumberText(BoxValue(panel.ip) + kInningsStep);
    else panel.ab = platform::NumberText(BoxValue(panel.ab) + kAtBatsStep);
  }
  long long atBatsAgainst = 0, earnedRuns = 0;
  // The stat lines read the player's extra record too; a season has none.
  auto extra = std::make_unique<records::PlayerExtraRecord>();
  // Goes through only the record numbers of the pass that fitted, in file order. The stable sort
  // by year below therefore keeps that order within a year.
  for (std::int32_t i : passing) {
    auto rec = RecordAt<records::PlayerRecord>(bytes, i);
    SeasonRows(out, rec, *extra, LineOf(rec, set), panel.report, panel.position, set, i, atBatsAgainst, earnedRuns);
  }
  SortRows(out.grid, 2);
  out.showTotalsRow = OneName(out.grid, 0);
  // The row count includes the heading, so this is a list of kTotalsRowsMax records or more. It
  // gets no totals row, while `showTotalsRow` keeps the answer from OneName.
  if (out.grid.Rows() >= kTotalsRowsMax + 1) {
    // no totals row
  } else {
    if (out.grid.Rows() <= 2) out.showTotalsRow = false;
    // Only set 2 gets a totals row, and only for batting and pitching. The flag can thus be true
    // with no such row in the grid; IsTotalsRow tells whether a given row is one.
    if (out.showTotalsRow && set == 2) {
      if (panel.report == ReportKind::Batting) BattingTotals(out.grid, ColumnSums(out.grid), 7);
      else if (panel.report == ReportKind::Pitching) PitchingTotals(out.grid, ColumnSums(out.grid), atBatsAgainst, earnedRuns);
    }
  }
  if (out.minimumRaised) {
    out.labelRed = true;
    out.label = " " + N(out.FoundCount()) + " Records Displayed (Max 10K). Displaying players with " +
                (panel.report == ReportKind::Pitching ? platform::NumberText(BoxValue(panel.ip)) + " IP. "
                                                      : platform::NumberText(BoxValue(panel.ab)) + " AB. ");
  } else {
    out.label = " " + N(out.FoundCount()) + " Records Found. ";
  }
  return out;
}

// ---- team seasons --------------------------------------------------------------

namespace {

void TeamHeaders(ResultGrid& grid, ReportKind kind) {
  std::vector<std::string> heads;
  std::vector<int> widths;
  switch (kind) {
    case ReportKind::Batting: {
      // Columns 4 to 20 are headed by the expanded batting layout, so an
      // edited layout renames them; a name past three letters goes after the
      // three blanks.
      heads.assign(25, "");
      widths.assign(25, 580);
      for (int c = 1; c <= 17; ++c) {
        const std::string name = LayoutStatName(kExpandedBattingLayout, c);
        heads[static_cast<std::size_t>(c + 3)] = "   " + std::string(name.size() < 3 ? 3 - name.size() : 0, ' ') + name;
      }
      const auto& names = league::League().names.StatNames;
      // Column 16 holds hit by pitch in TeamRow, so its heading is fixed here after the layout
      // loop. Columns 21 to 24 lie past the 17 layout columns.
      heads[16] = " Hbp";
      heads[21] = "  " + names[15];
      heads[22] = "  " + names[16];
      heads[23] = "  " + names[17];
      heads[24] = " OPS";
      for (int c = 21; c <= 24; ++c) widths[static_cast<std::size_t>(c)] = 550;
      break;
    }
    case ReportKind::Pitching:
      // Columns 4 to 21 by the expanded pitching layout, widths by the name.
      heads.assign(25, "");
      widths.assign(25, 560);
      for (int c = 1; c <= 18; ++c) {
        const auto at = static_cast<std::size_t>(c + 3);
        const std::string name = LayoutStatName(kExpandedPitchingLayout, c);
        std::string head = " " + std::string(name.size() < 4 ? 4 - name.size() : 0, ' ') + name;
        if (name == "IP") head = "  " + head;
        if (name == "ERA") head = " " + head;
        // The games started stay in the row but their column gets no width.
        if (name == "GS") widths[at] = 0;
        const std::string key = platform::UCase(platform::Trim(head));
        if (key == "IP") widths[at] = 650;
        else if (key == "ERA" || key == "PCT") widths[at] = 575;
        heads[at] = head;
      }
      heads[22] = " WHIP";
      heads[23] = "  Avg";
      heads[24] = "  ERA";
      widths[22] = 625;
      widths[23] = widths[24] = 575;
      break;
    case ReportKind::Fielding:
      heads = {"", "", "", "", "     G", "   PO", "     A", "  OfA", "     E", "    TC", "   DP", "   TP", "Great",
               "   PB", "  SB", "  CS", " SB%", "    %"};
      widths.assign(18, 580);
      break;
    case ReportKind::Team:
      heads = {"", "", "", "", "    W", "    L", "   Pct", "Place", "  Avg", "  OB", " Slug", "  OPS", "   HR", "   SB",
               " Runs", " ERA"};
      widths.assign(16, 550);
      break;
  }
  grid.Reset(static_cast<int>(heads.size()));
  grid.cells[0] = heads;
  // Assigned after Reset, which zeroes the widths. Column 3 is left empty and without width so
  // that the figures start at column 4 as in the player grid; the two totals functions rely on the
  // same column numbers for both.
  grid.widths = widths;
  grid.widths[0] = 530;
  grid.widths[1] = 1500;
  grid.widths[2] = 530;
  grid.widths[3] = 0;
  grid.cells[0][1] = ReportKindText(kind);
}

bool TeamPasses(const records::TeamRecord& rec, const TeamLine& s, SearchPanel& panel, const Minimums& m, ReportKind kind) {
  if (Blank(rec.Get(tm::City))) return false;
  const int year = rec.Get(tm::Year);
  if (year < kFirstTeamYear) return false;
  if (s.wins + s.losses == 0) return false;
  if (kind == ReportKind::Batting && s.ab == 0) return false;
  // For teams the first-name box holds the start of the city.
  if (!PrefixMatches(panel.first, rec.Get(tm::City))) return false;
  if (!AbbreviationMatches(panel.abbreviations, rec.Get(tm::Abbreviation), true)) return false;
  if (!Blank(panel.firstYear) && m.firstYear > year) return false;
  if (!Blank(panel.lastYear) && m.lastYear < year) return false;
  // The box is rewritten by the first record that comes this far.
  const double avg = AverageMinimum(panel.avg);
  if (avg > 0 && (s.ab < 1 || avg > double(s.h) / double(s.ab))) return false;
  if (m.era > 0 && (s.outs < 1 || 9.0 * double(s.er) / (double(s.outs) / 3.0) > m.era)) return false;
  const std::array<std::pair<double, double>, 15> tests = {{{m.hr, double(s.hr)}, {m.h, double(s.h)}, {m.d, double(s.d)},
                                                            {m.t, double(s.t)}, {m.rbi, double(s.rbi)}, {m.sb, double(s.sb)},
                                                            {m.r, double(s.runs)}, {m.ab, double(s.ab)}, {m.win, double(s.wins)},
                                                            {m.save, double(s.sv)}, {m.bb, double(s.obb)}, {m.k, double(s.ok)},
                                                            {m.cg, double(s.cg)}, {m.loss, double(s.pl)},
                                                            {m.ip, double(s.outs) / 3.0}}};
  for (const auto& [box, stat] : tests)
    if (Below(box, stat)) return false;
  return true;
}

void TeamRow(SearchResult& out, const records::TeamRecord& rec, const TeamLine& s, ReportKind kind, int set,
             long long& atBatsAgainst, long long& earnedRuns) {
  auto& row = out.grid.AddRow();
  row[0] = N(rec.Get(tm::Year));
  row[1] = platform::Trim(rec.Get(tm::City));
  row[2] = rec.Get(tm::Abbreviation);
  // Games are decisions only, wins plus losses. TeamPasses has already dropped clubs with none, so
  // the sum is above 0 here.
  const long long games = s.wins + s.losses, tb = s.h + s.d + 2 * s.t + 3 * s.hr;
  const double innings = double(s.outs) / 3.0;
  const double obp = Ratio(double(s.h + s.bb + s.hbp), double(s.ab + s.bb + s.hbp + s.sf));
  switch (kind) {
    case ReportKind::Batting: {
      const std::array<long long, 17> c = {games, s.ab + s.bb + s.hbp + s.sh + s.sf, s.ab, s.h, s.d, s.t, s.hr, tb, s.runs,
                                           s.rbi, s.bb, s.k, s.hbp, s.sh, s.sf, s.sb, s.cs};
      for (std::size_t i = 0; i < c.size(); ++i) row[4 + i] = N(c[i]);
      row[21] = F(Ratio(double(s.h), double(s.ab)), "#.000");
      row[22] = F(obp, "#.000");
      row[23] = F(Ratio(double(tb), double(s.ab)), "###.000");
      row[24] = F(BoxValue(row[22]) + BoxValue(row[23]), "#.000");
      break;
    }
    case ReportKind::Pitching: {
      row[4] = N(games);
      row[5] = N(rec.TeamPitching(set).Get(records::team_pitching::GamesStarted));
      row[6] = N(s.cg);
      row[7] = F(InningsOf(s.outs), "#####.0");
      const std::array<long long, 12> c = {s.oh, s.ra, s.er, s.ohr, s.osh, s.osf, s.ohbp, s.obb, s.ok, s.oibb, s.pw, s.pl};
      for (std::size_t i = 0; i < c.size(); ++i) row[8 + i] = N(c[i]);
      row[20] = F(Ratio(double(s.pw), double(s.pw + s.pl)), "#.000");
      row[21] = N(s.sv);
      row[22] = F(s.outs >= 1 ? Ratio(double(s.obb + s.oh), innings) : 0.0, "#####.000");
      row[23] = F(Ratio(double(s.oh), double(s.oab)), "#.000");
      row[24] = F(s.outs >= 1 ? 9.0 * double(s.er) / innings : 0.0, "####0.00");
      atBatsAgainst += s.oab;
      earnedRuns += s.er;
      break;
    }
    case ReportKind::Fielding: {
      // Total chances are putouts, assists and errors, and the fielding percentage is the share of
      // them without an error. Column 16 is the percentage of steals allowed: 60 steals and 40
      // caught give 60.0.
      const long long tc = s.po + s.a + s.e;
      const std::array<long long, 11> c = {games, s.po, s.a, s.ofa, s.e, tc, s.dp, s.tp, s.gp, s.pb, s.osb};
      for (std::size_t i = 0; i < c.size(); ++i) row[4 + i] = N(c[i]);
      row[15] = N(s.ocs);
      row[16] = F(Ratio(100.0 * double(s.osb), double(s.osb + s.ocs)), "###.0");
      row[17] = F(Ratio(double(tc - s.e), double(tc)), "#.000");
      break;
    }
    case ReportKind::Team: {
      row[4] = N(s.wins);
      row[5] = N(s.losses);
      row[6] = F(Ratio(double(s.wins), double(games)), "#.000");
      row[7] = N(s.place);
      row[8] = F(Ratio(double(s.h), double(s.ab)), "#.000");
      row[9] = F(obp, "#.000");
      row[10] = F(Ratio(double(tb), double(s.ab)), "###.000");
      row[11] = F(BoxValue(row[9]) + BoxValue(row[10]), "#.000");
      row[12] = N(s.hr);
      row[13] = N(s.sb);
      // Runs per game, though the heading reads Runs: 750 runs in 150 games show as 5.00.
      row[14] = F(Ratio(double(s.runs), double(games)), "#0.00");
      row[15] = F(s.outs >= 1 ? 9.0 * double(s.er) / innings : 0.0, "####0.00") + " ";
      break;
    }
  }
}

}  // namespace

SearchResult SeasonDisplayTeam(std::string_view bytes, SearchPanel& panel, bool readable) {
  SearchResult out;
  out.source = SearchSource::TeamSeasons;
  out.report = panel.report;
  const int set = panel.statSet == 2 ? 2 : 1;
  TeamHeaders(out.grid, panel.report);
  if (!readable) {
    out.readFailed = true;
    out.labelRed = true;
    out.label = " The team seasons could not be read: nothing is listed. ";
    return out;
  }
  const Minimums m = ReadMinimums(panel, false);
  long long atBatsAgainst = 0, earnedRuns = 0;
  const std::int64_t count = RecordCount(bytes.size(), kTeamRecordLength);
  for (std::int64_t i = 1; i <= count; ++i) {
    const auto rec = RecordAt<records::TeamRecord>(bytes, i);
    const TeamLine s = TeamLineOf(rec, set);
    if (!TeamPasses(rec, s, panel, m, panel.report)) continue;
    out.found.push_back(static_cast<std::int32_t>(i));
    TeamRow(out, rec, s, panel.report, set, atBatsAgainst, earnedRuns);
    // A team search stops at the cap and says so in its label, where the player search raises its
    // minimum. Clubs later in the file are then not looked at, so the list is cut in file order
    // before it is sorted.
    if (out.FoundCount() >= kSeasonRowCap) break;
  }
  // Column 2 is the abbreviation here and column 0 the year, unlike in the player grid. Totals are
  // thus offered when all listed clubs belong to one year. Sorting by abbreviation now and by year
  // below gives abbreviation order within each year, since the sort is stable.
  SortRows(out.grid, 2);
  out.showTotalsRow = OneName(out.grid, 0);
  if (out.grid.Rows() < kTotalsRowsMax + 1) {
    if (out.grid.Rows() < 3) out.showTotalsRow = false;
    if (out.showTotalsRow && set == 2) {
      if (panel.report == ReportKind::Pitching) PitchingTotals(out.grid, ColumnSums(out.grid), atBatsAgainst, earnedRuns);
      else if (panel.report == ReportKind::Batting) BattingTotals(out.grid, ColumnSums(out.grid), 7);
    }
  }
  // By year, the clubs of a year by abbreviation, the totals row last.
  const bool totals = out.grid.Rows() > 1 && IsTotalsRow(out.grid.cells.back());
  // The totals row has an empty year, so it borrows a number above any real year to sort last. The
  // cell must be cleared again afterwards, or IsTotalsRow would no longer recognise the row.
  if (totals) out.grid.cells.back()[0] = "99999";
  SortRows(out.grid, 0);
  if (totals) out.grid.cells.back()[0].clear();
  out.label = out.FoundCount() >= kSeasonRowCap ? " Display Is Limited To 10,000 Records. Please Refine Your Search. "
                                                : FoundLabel(out.FoundCount());
  return out;
}

// ---- careers -------------------------------------------------------------------

namespace {

void CareerHeaders(ResultGrid& grid, ReportKind kind) {
  std::vector<std::string> heads;
  std::vector<int> widths;
  switch (kind) {
    case ReportKind::Batting: {
      heads.assign(24, "");
      widths.assign(24, 525);
      widths[23] = 550;
      // A layout name wider than its field leaves the header empty.
      for (int i = 1; i <= 18; ++i) {
        const std::string name = LayoutStatName(kExpandedBattingLayout, i);
        if (name.size() <= 3) heads[static_cast<std::size_t>(1 + i)] = "  " + Fielded(name, 3);
      }
      for (std::size_t c = 1; c <= 19; ++c)
        if (platform::Trim(heads[c]) == "IB") heads[c] = "  Hbp";
      const auto& names = league::League().names.StatNames;
      heads[20] = " " + names[15];
      heads[21] = " " + names[16];
      heads[22] = " " + names[17];
      heads[23] = " OPS";
      break;
    }
    case ReportKind::Pitching:
      heads.assign(23, "");
      widths.assign(23, 575);
      for (int i = 1; i <= 18; ++i) {
        const auto c = static_cast<std::size_t>(1 + i);
        const std::string name = LayoutStatName(kExpandedPitchingLayout, i);
        if (name.size() <= 4) heads[c] = Fielded(name, 4);
        // Widened by its heading, since an edited layout may put the innings name over another
        // column.
        if (platform::UCase(platform::Trim(heads[c])) == "IP") {
          widths[c] = 700;
          heads[c] = "  " + heads[c];
        }
      }
      heads[20] = " WHIP";
      heads[21] = " Avg";
      heads[22] = " ERA";
      widths[20] = 625;
      break;
    case ReportKind::Fielding:
      heads = {"", "", "", "   G", "  GS", "   PO", "     A", "     E", "   DP", "   TP", "Great", "   PB", "    %"};
      widths.assign(13, 550);
      widths[1] = 450;
      break;
    case ReportKind::Team:
      heads = {"", "", "", ""};
      widths.assign(4, 0);
      break;
  }
  grid.Reset(static_cast<int>(heads.size()));
  grid.cells[0] = heads;
  // The width list replaces the zeros Reset left, and column 0 is then set for the player's name.
  grid.widths = widths;
  grid.widths[0] = 1950;
  grid.cells[0][0] = ReportKindText(kind);
  grid.leftAlignedColumn = 3;
}

template <class T>
long long G(const records::CareerLineRecord& c, records::At<T> f) {
  // Widens the field to long long, so that callers can add and multiply figures without wrapping
  // the field's own type.
  return c.Get(f);
}
long long Pos(const records::CareerLineRecord& c, records::Integers<9> f, int p) {
  // The position number, 1 to 9, is used directly as the index.
  return c.Get(f, static_cast<std::size_t>(p));
}

bool CareerPasses(const records::CareerLineRecord& c, SearchPanel& panel, const Minimums& m) {
  if (Blank(c.Get(cl::LastName))) return false;
  // A marked line that names a club is passed over. CareerDisplay blanks the club of an unmarked
  // line before calling this, so such a line always gets through this test.
  if (c.Get(cl::LineMark) == cl::kLineSetUp && !Blank(c.Get(cl::TeamAbbreviation))) return false;
  const long long ab = G(c, cl::AtBats), pa = ab + G(c, cl::Walks) + G(c, cl::HitByPitch) + G(c, cl::SacrificeHits) +
                                             G(c, cl::SacrificeFlies);
  switch (panel.report) {
    // Plate appearances decide here, where a player season needs at-bats: a career of walks alone
    // is still listed.
    case ReportKind::Batting: if (pa == 0) return false; break;
    case ReportKind::Pitching: if (G(c, cl::PitcherGames) == 0) return false; break;
    case ReportKind::Fielding: {
      long long games = 0;
      for (int p = 1; p <= 9; ++p) games += Pos(c, cl::GamesAtPosition, p);
      if (games == 0) return false;
      break;
    }
    case ReportKind::Team: break;
  }
  // A career crosses clubs: the abbreviation boxes do not apply to it.
  if (!PrefixMatches(panel.first, c.Get(cl::FirstName))) return false;
  if (!PrefixMatches(panel.last, c.Get(cl::LastName))) return false;
  if (panel.position >= 1 && panel.position <= 9) {
    // Unlike the season filter, this leaves an empty games box empty and does not turn it into 1.
    if (Below(m.fldG, double(Pos(c, cl::GamesAtPosition, panel.position)))) return false;
    if (Below(m.fldE, double(Pos(c, cl::ErrorsAtPosition, panel.position)))) return false;
    // A career that never played the chosen position has no row to show.
    if (panel.report == ReportKind::Fielding && Pos(c, cl::GamesAtPosition, panel.position) < 1) return false;
  }
  // Rewritten by the first career that comes this far, and only when the
  // box holds a plain number: "300abc" stays and asks for 300.
  if (BoxValue(panel.avg) > 1 && ReadsAsNumber(panel.avg)) AverageMinimum(panel.avg);
  // Read from the box and not from `m`, whose average was taken before the box could be rewritten.
  const double avg = BoxValue(panel.avg);
  if (avg > 0 && (ab < 1 || double(G(c, cl::Hits)) / double(ab) < avg)) return false;
  const long long outs = G(c, cl::OutsPitched);
  if (m.era > 0 && (outs < 1 || m.era < double(G(c, cl::EarnedRuns)) * 9.0 / (double(outs) / 3.0))) return false;
  // One test more than the seasons have: the games box, compared with games pitched. As there, all
  // of them hold in each report, and walks and strikeouts are the pitcher's.
  const std::array<std::pair<double, double>, 16> tests = {
      {{m.ab, double(ab)}, {m.h, double(G(c, cl::Hits))}, {m.d, double(G(c, cl::Doubles))}, {m.t, double(G(c, cl::Triples))},
       {m.hr, double(G(c, cl::HomeRuns))}, {m.rbi, double(G(c, cl::RunsBattedIn))}, {m.sb, double(G(c, cl::StolenBases))},
       {m.r, double(G(c, cl::Runs))}, {m.ip, double(outs) / 3.0}, {m.win, double(G(c, cl::Wins))},
       {m.loss, double(G(c, cl::Losses))}, {m.save, double(G(c, cl::Saves))}, {m.bb, double(G(c, cl::WalksAllowed))},
       {m.k, double(G(c, cl::StrikeoutsPitched))}, {m.cg, double(G(c, cl::CompleteGames))}, {m.g, double(G(c, cl::PitcherGames))}}};
  for (const auto& [box, stat] : tests)
    if (Below(box, stat)) return false;
  return true;
}

void CareerRows(SearchResult& out, const records::CareerLineRecord& c, ReportKind kind, int position, std::int32_t number) {
  std::string name = platform::Trim(c.Get(cl::LastName)) + "," + platform::Trim(c.Get(cl::FirstName));
  const std::string bats = c.Get(cl::Bats), throws = c.Get(cl::Throws);
  if (kind == ReportKind::Batting) name += bats == "L" ? "*" : bats == "B" ? "#" : "";
  if (kind == ReportKind::Pitching && throws == "L") name += "*";
  auto start = [&]() -> std::vector<std::string>& {
    out.found.push_back(number);
    auto& row = out.grid.AddRow();
    row[0] = name;
    row[1] = "   ";
    return row;
  };
  if (kind == ReportKind::Batting) {
    auto& row = start();
    const long long ab = G(c, cl::AtBats), h = G(c, cl::Hits), bb = G(c, cl::Walks), hbp = G(c, cl::HitByPitch),
                    sh = G(c, cl::SacrificeHits), sf = G(c, cl::SacrificeFlies);
    const long long pa = ab + bb + hbp + sh + sf;
    const long long tb = h + G(c, cl::Doubles) + 2 * G(c, cl::Triples) + 3 * G(c, cl::HomeRuns);
    // Fills columns 2 to 19 in the order of the expanded batting layout's headings, so changing
    // the order here puts figures under the wrong names.
    const std::array<long long, 18> v = {G(c, cl::Games), pa, ab, h, G(c, cl::Doubles), G(c, cl::Triples), G(c, cl::HomeRuns), tb,
                                         G(c, cl::Runs), G(c, cl::RunsBattedIn), bb, G(c, cl::Strikeouts), hbp, sh, sf,
                                         G(c, cl::StolenBases), G(c, cl::CaughtStealing), G(c, cl::GroundedIntoDoublePlays)};
    for (std::size_t i = 0; i < v.size(); ++i) row[2 + i] = N(v[i]);
    row[20] = F(Ratio(double(h), double(ab)), "#.000");
    // Sacrifice hits do not count against on-base percentage, so they come out of the plate
    // appearances. That leaves at-bats, walks, hit by pitch and sacrifice flies, the same divisor
    // as in the season totals.
    row[21] = F(Ratio(double(h + bb + hbp), double(pa - sh)), "#.000");
    row[22] = F(Ratio(double(tb), double(ab)), "#.000");
    row[23] = F(BoxValue(row[21]) + BoxValue(row[22]), "#.000");
  } else if (kind == ReportKind::Pitching) {
    auto& row = start();
    const long long outs = G(c, cl::OutsPitched), w = G(c, cl::Wins), l = G(c, cl::Losses);
    row[2] = N(G(c, cl::PitcherGames));
    row[3] = N(G(c, cl::GamesStarted));
    row[4] = N(G(c, cl::CompleteGames));
    row[5] = F(InningsOf(outs), "#######.0");
    const std::array<long long, 12> v = {G(c, cl::HitsAllowed), G(c, cl::RunsAllowed), G(c, cl::EarnedRuns),
                                         G(c, cl::HomeRunsAllowed), G(c, cl::SacrificeHitsAllowed),
                                         G(c, cl::SacrificeFliesAllowed), G(c, cl::HitBatsmen), G(c, cl::WalksAllowed),
                                         G(c, cl::StrikeoutsPitched), G(c, cl::IntentionalWalksAllowed), w, l};
    for (std::size_t i = 0; i < v.size(); ++i) row[6 + i] = N(v[i]);
    row[18] = F(Ratio(double(w), double(w + l)), "#.000");
    row[19] = N(G(c, cl::Saves));
    const double innings = double(outs) / 3.0;
    row[20] = F(outs > 0 ? double(G(c, cl::WalksAllowed) + G(c, cl::HitsAllowed)) / innings : 0.0, "#####.000");
    row[21] = F(Ratio(double(G(c, cl::HitsAllowed)), double(G(c, cl::AtBatsAgainst))), "#.000");
    // Rounded to hundredths before it is written, so the mask has no further digits to round: 100
    // earned runs in 810 outs are 900 / 270 = 3.333, shown as 3.33.
    row[22] = F(outs > 0 ? std::round(double(G(c, cl::EarnedRuns)) * 9.0 / innings * 100.0) / 100.0 : 0.0, "##0.00") + " ";
  } else if (kind == ReportKind::Fielding) {
    for (int p = 1; p <= 9; ++p) {
      const long long games = Pos(c, cl::GamesAtPosition, p);
      if (games < 1 || (position != 0 && position != p)) continue;
      auto& row = start();
      row[2] = "  " + std::string(kPositionNames[static_cast<std::size_t>(p)]);
      row[3] = N(games);
      // Games started stay blank at zero, as passed balls do below for a catcher without any.
      if (const long long gs = Pos(c, cl::GamesStartedAtPosition, p); gs > 0) row[4] = N(gs);
      const long long po = Pos(c, cl::PutoutsAtPosition, p), a = Pos(c, cl::AssistsAtPosition, p), e = Pos(c, cl::ErrorsAtPosition, p);
      row[5] = N(po);
      row[6] = N(a);
      row[7] = N(e);
      row[8] = N(Pos(c, cl::DoublePlaysAtPosition, p));
      row[9] = N(Pos(c, cl::TriplePlaysAtPosition, p));
      row[10] = N(Pos(c, cl::GreatPlaysAtPosition, p));
      if (p == kCatcher && G(c, cl::PassedBalls) > 0) row[11] = N(G(c, cl::PassedBalls));
      row[12] = F(Ratio(double(po + a), double(std::max<long long>(1, po + a + e))), "#.000");
    }
  }
}

}  // namespace

SearchResult CareerDisplay(std::string_view bytes, SearchPanel& panel, bool readable) {
  SearchResult out;
  out.source = SearchSource::Careers;
  // Careers have no club season: the team kind lists batting.
  if (panel.report == ReportKind::Team) panel.report = ReportKind::Batting;
  out.report = panel.report;
  CareerHeaders(out.grid, panel.report);
  if (!readable) {
    out.readFailed = true;
    out.labelRed = true;
    out.label = " The careers could not be read: nothing is listed. ";
    return out;
  }
  const Minimums m = ReadMinimums(panel, false);
  const std::int64_t count = std::min<std::int64_t>(RecordCount(bytes.size(), kCareerRecordLength), kMaxCareers);
  for (std::int64_t n = 1; n <= count; ++n) {
    auto c = RecordAt<records::CareerLineRecord>(bytes, n);
    // A line without the mark is set up here first, with its club blanked, so whatever that field
    // held cannot make the filter drop the career.
    if (c.Get(cl::LineMark) != cl::kLineSetUp) {
      c.Set(cl::LineMark, cl::kLineSetUp);
      c.Set(cl::TeamAbbreviation, "");
    }
    if (!CareerPasses(c, panel, m)) continue;
    CareerRows(out, c, panel.report, panel.position, static_cast<std::int32_t>(n));
    // Tested after a whole career is written, so its positions are not split; a fielding list can
    // therefore end a few rows past the cap, and the label below tests for "at least". Careers are
    // not sorted and stay in file order.
    if (out.FoundCount() >= kCareerRowCap) break;
  }
  out.label = out.FoundCount() >= kCareerRowCap ? " Display Is Limited To 14,000 Records. Please Refine Your Search. "
                                                : FoundLabel(out.FoundCount());
  return out;
}

}  // namespace halvar::encyclopedia
