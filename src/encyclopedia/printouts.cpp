/*
 * Lays out statistic grids, record books and career leader lists as lines of fixed-column text.
 * The report functions write through a local line builder that moves to a column, appends fitted
 * text and closes the line. Going to a column already passed also closes the line, and the batting
 * totals rely on that to start their second row. StatsReport prints the grid and then adds up the
 * cells itself, keeping the grid's column numbers as indexes of the sums.
 */
#include "encyclopedia/printouts.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/basic.h"

namespace halvar::encyclopedia {

namespace {

// Lines written left to right; columns count from 1.
class Printer {
 public:
  // Pads to column n; a line already past it ends and the next is padded.
  void GoTo(int n) {
    // The next free column is the size plus 1. With 40 characters written, GoTo(41) adds nothing,
    // while GoTo(40) closes the line and starts the next with 39 blanks.
    if (static_cast<int>(line_.size()) + 1 > n) End();
    while (static_cast<int>(line_.size()) + 1 < n) line_ += ' ';
  }
  void Put(const std::string& text) { line_ += text; }
  void End() {
    lines_.push_back(line_);
    line_.clear();
  }
  // Moves the lines out, so the printer is spent afterwards. Text not yet closed by End is not
  // among them.
  std::vector<std::string> Lines() { return std::move(lines_); }

 private:
  std::string line_;
  std::vector<std::string> lines_;
};

// Fills or cuts at the left: 12345 in a width of 4 becomes 2345, so the columns after it keep
// their place.
std::string Right(const std::string& text, int w) {
  std::string s = text;
  if (static_cast<int>(s.size()) < w) s.insert(0, static_cast<std::size_t>(w) - s.size(), ' ');
  return s.substr(s.size() - static_cast<std::size_t>(w));
}
std::string Left(const std::string& text, int w) {
  std::string s = text;
  if (static_cast<int>(s.size()) < w) s.append(static_cast<std::size_t>(w) - s.size(), ' ');
  return s.substr(0, static_cast<std::size_t>(w));
}

// A plain decimal number of at most 15 significant digits, no exponent.
std::string Plain(double v) {
  if (v == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", v);
  std::string s = buffer;
  // From 1e15 upward the first format writes an exponent; such a total is written again as whole
  // digits.
  if (s.find('e') != std::string::npos) {
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
    s = buffer;
  }
  return s;
}

// A width of 0 makes StatsReport print no text for the column. Headings that match no rule get 4.
int Width(const ResultGrid& g, int c, bool careers) {
  const std::string h = platform::UCase(platform::Trim(g.At(0, c)));
  int w = 4;
  static const std::array<const char*, 4> k16 = {"TEAM", "BATTING", "PITCHING", "GENERAL"};
  static const std::array<const char*, 12> k3 = {"CG", "SH", "SF", "SB", "CS", "3B", "2B", "HR", "WP", "BK", "SV", "SHO"};
  static const std::array<const char*, 9> k6 = {"ERA", "OB", "SLG", "PCT", "IP", "AVE", "AVG", "OPS", "WHIP"};
  auto in = [&](const auto& list) {
    for (const char* s : list)
      if (h == s) return true;
    return false;
  };
  if (in(k16)) w = 16;
  else if (h == "PLACE") w = 5;
  else if (h == "HBP") w = 4;
  else if (in(k3)) w = 3;
  else if (in(k6)) w = 6;
  else if (h.empty() && c <= 3) w = g.widths[static_cast<std::size_t>(c)] >= 100 ? 5 : 0;
  if (h == "AB" && careers) w = 5;
  return w;
}

// The sums in t are indexed by grid column. Even columns go on the first row and odd ones on the
// last, offset so that their figures stand between those above.
void Totals(Printer& out, const std::array<double, 31>& t, ReportKind kind) {
  auto field = [&](int column, double v, int width) {
    out.GoTo(column);
    out.Put(Right(Plain(v), width));
  };
  auto rate = [&](int column, const std::string& text) {
    out.GoTo(column);
    out.Put(text);
  };
  if (kind == ReportKind::Batting) {
    const double ave = t[6] > 0 ? t[7] / t[6] : 0;
    // Each hit already counts one base, so the longer hits add only the rest: 10 hits with 2
    // doubles, 1 triple and 1 home run give 10 + 2 + 2 + 3 = 17.
    const double tb = std::round(t[7] + t[8] + 2 * t[9] + 3 * t[10]);
    const double slg = t[6] > 0 ? tb / t[6] : 0;
    const double d = std::round(t[6] + t[14] + t[16] + t[18]);
    const double obp = d > 0 ? (t[7] + t[14] + t[16]) / d : 0;
    const std::array<std::array<int, 3>, 8> first = {{{30, 4, 9}, {40, 6, 7}, {47, 8, 6}, {53, 10, 7}, {61, 12, 7},
                                                     {69, 14, 7}, {77, 16, 6}, {83, 18, 6}}};
    for (const auto& [column, n, width] : first) field(column, t[static_cast<std::size_t>(n)], width);
    rate(93, BattingRateText(ave));
    rate(105, BattingRateText(slg));
    const std::array<std::array<int, 3>, 8> second = {{{34, 5, 9}, {43, 7, 7}, {50, 9, 6}, {57, 11, 7}, {65, 13, 7},
                                                      {73, 15, 7}, {80, 17, 6}, {86, 19, 6}}};
    // The line stands past column 34 after the slugging rate, so the first GoTo here closes it and
    // no End is needed in between.
    for (const auto& [column, n, width] : second) field(column, t[static_cast<std::size_t>(n)], width);
    rate(99, BattingRateText(obp));
    rate(111, BattingRateText(obp + slg));
    out.End();
    return;
  }
  const double decisions = t[18] + t[19];
  const double pct = decisions > 0 ? t[18] / decisions : 0;
  // Here t[7] holds outs, and 27 outs make nine innings: 20 runs in 180 outs give 20 * 27 / 180 =
  // 3.00.
  const double era = t[7] > 0 ? t[10] * 27 / t[7] : 0;
  const std::array<std::array<int, 3>, 8> first = {{{30, 4, 9}, {39, 6, 7}, {48, 8, 8}, {56, 10, 8}, {64, 12, 6},
                                                   {71, 14, 6}, {78, 16, 7}, {86, 18, 7}}};
  for (const auto& [column, n, width] : first) field(column, t[static_cast<std::size_t>(n)], width);
  rate(96, Right(PitchingRateText(pct, false), 7));
  out.End();
  rate(105, Right(PitchingRateText(era, true), 7));
  out.End();
  field(34, t[5], 9);
  const long long outs = std::llround(t[7]);
  // 200 outs read 66.2, and 201 read 67 with no point.
  const std::string innings = std::to_string(outs / 3) + (outs % 3 ? "." + std::to_string(outs % 3) : "");
  // One column on from 42, where the games started end, so the line holds.
  out.GoTo(43);
  out.Put(Right(innings, 9));
  const std::array<std::array<int, 3>, 7> rest = {{{52, 9, 8}, {60, 11, 7}, {67, 13, 6}, {74, 15, 7}, {82, 17, 7},
                                                  {90, 19, 7}, {99, 21, 7}}};
  for (const auto& [column, n, width] : rest) field(column, t[static_cast<std::size_t>(n)], width);
  out.End();
}

}  // namespace

std::string BattingRateText(double value) {
  if (value == 0) return " .000";
  std::string s = Plain(value);
  if (value >= 1) {
    // Without the point, 1 would be filled to 10000 instead of 1.000.
    if (s.find('.') == std::string::npos) s += ".";
    return (s + "0000").substr(0, 5);
  }
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  return " " + (s + "0000").substr(0, 4);
}

std::string PitchingRateText(double value, bool earnedRunAverage) {
  if (value == 0) return earnedRunAverage ? " 0.00" : " .000";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string s = buffer;
  while (!s.empty() && s.back() == '0') s.pop_back();  // "#.###" writes no trailing zeros
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  s += "0000";
  // The cut leaves three decimals below 1 and two from there to below 1000: 12.5 is filled to
  // 12.50000 and cut to 12.50.
  if (value < 1) return " " + s.substr(0, 4);
  if (value < 10) return s.substr(0, 4);
  if (value < 100) return s.substr(0, 5);
  return s.substr(0, 6);
}

std::vector<std::string> StatsReport(const ResultGrid& g, const StatsReportOptions& o) {
  Printer out;
  const int cols = g.Cols();
  std::vector<int> widths(static_cast<std::size_t>(cols), 0);
  // Row 0 holds the headings, so a grid without rows is not asked for widths. Column 0 is fitted
  // separately below.
  for (int c = 1; c < cols && g.Rows() > 0; ++c) widths[static_cast<std::size_t>(c)] = Width(g, c, o.careers);
  for (int r = 0; r < g.Rows(); ++r) {
    for (int c = 0; c < cols; ++c) {
      const std::string t = platform::Trim(g.At(r, c));
      if (c == 0) {
        out.Put(Left(t, o.playerLayout ? 18 : 4));
        out.GoTo(o.playerLayout ? 20 : 5);
      } else if (const int w = widths[static_cast<std::size_t>(c)]; w >= 1) {
        out.Put(!o.playerLayout && c == 1 ? Left(t, w) : Right(t, w));
      }
      // These blanks stand outside the width test, so they follow hidden columns too.
      if (o.careers) out.Put(" ");
      if (o.totalsRow) out.Put(" ");
    }
    out.End();
  }
  std::array<double, 31> totals{};
  for (int r = 1; r < g.Rows(); ++r) {
    // Index 30 is the last that totals has.
    for (int c = 3; c < cols && c < 31; ++c) {
      const std::string h = platform::UCase(platform::Trim(g.At(0, c)));
      const std::string t = platform::Trim(g.At(r, c));
      if (h != "IP") {
        totals[static_cast<std::size_t>(c)] += platform::Val(t);
        continue;
      }
      if (t.empty()) continue;
      // 6.2 means six innings and two outs, 3 * 6 + 2 = 20. Two such cells make 40 outs, or 13.1,
      // where a decimal sum would give 12.4.
      double outs = 3 * std::floor(platform::Val(t));
      if (t.size() >= 2 && t.compare(t.size() - 2, 2, ".1") == 0) outs += 1;
      if (t.size() >= 2 && t.compare(t.size() - 2, 2, ".2") == 0) outs += 2;
      totals[7] += outs;
    }
  }
  out.End();
  if (o.totalsRow || o.careers) {
    out.End();
  } else if (o.report == ReportKind::Batting) {
    Totals(out, totals, o.report);
  } else if (o.report == ReportKind::Pitching) {
    Totals(out, totals, o.report);
    out.End();
  }
  return out.Lines();
}

std::vector<std::string> RecordBookReport(const std::vector<ResultGrid>& tables, bool team) {
  Printer out;
  const std::size_t count = team ? 2 : 3;
  int rows = 0;
  for (std::size_t k = 0; k < count && k < tables.size(); ++k) rows = std::max(rows, tables[k].Rows());
  constexpr std::array<int, 3> kStart = {1, 42, 84};
  for (int i = 0; i < rows; ++i) {
    for (std::size_t k = 0; k < count; ++k) {
      const ResultGrid* g = k < tables.size() ? &tables[k] : nullptr;
      if (g && i < g->Rows()) {
        if (k > 0) out.GoTo(kStart[k]);
        auto cell = [&](int c) { return c < g->Cols() ? g->At(i, c) : std::string(); };
        // A player entry takes 6 + 1 + 23 + 1 + 3 + 1 + 4 = 39 columns and a team entry 35, so
        // both end before the next table starts.
        out.Put(Right(cell(0), 6) + " " + Left(cell(1), 23) + " ");
        out.Put(team ? Left(cell(2), 4) : Left(cell(2), 3) + " " + Left(cell(3), 4));
      } else if (k == 0) {
        // A table that has run out leaves blanks, so the longer ones beside it stay in their
        // columns.
        out.GoTo(40);
      } else if (k == 1 && !team) {
        out.GoTo(80);
      }
    }
    out.End();
  }
  return out.Lines();
}

std::vector<std::string> CareerLeadersReport(const ResultGrid& batting, const ResultGrid& pitching) {
  Printer out;
  const int rows = std::max(batting.Rows(), pitching.Rows());
  auto entry = [&](const ResultGrid& g, int r) {
    // A grid with too few columns gives blanks instead of a read past its last cell.
    const std::string a = g.Cols() > 0 ? g.At(r, 0) : std::string(), b = g.Cols() > 1 ? g.At(r, 1) : std::string();
    out.Put(Right(a, 7) + " " + Left(b, 23));
  };
  for (int r = 0; r < rows; ++r) {
    if (r < batting.Rows()) entry(batting, r);
    else out.GoTo(40);
    if (r < pitching.Rows()) {
      out.GoTo(42);
      entry(pitching, r);
    }
    out.End();
  }
  return out.Lines();
}

}  // namespace halvar::encyclopedia
