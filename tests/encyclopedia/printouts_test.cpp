// The printouts: rate texts, the record book and career leaders side by
// side, and a statistic grid with its widths and totals.
#include <gtest/gtest.h>

#include "encyclopedia/printouts.h"

namespace halvar::encyclopedia {
namespace {

ResultGrid Grid(std::vector<std::vector<std::string>> cells, std::vector<int> widths) {
  ResultGrid g;
  g.widths = std::move(widths);
  g.cells = std::move(cells);
  for (auto& row : g.cells) row.resize(g.widths.size());
  return g;
}

TEST(Printouts, RateTexts) {
  struct Case {
    double value;
    const char* batting;
    const char* pct;
    const char* era;
  };
  const Case cases[] = {{0, " .000", " .000", " 0.00"},     {0.3456789, " .345", " .346", " .346"},
                        {0.5, " .500", " .500", " .500"},     {1, "1.000", "1.00", "1.00"},
                        {1.5, "1.500", "1.50", "1.50"},       {3.456, "3.456", "3.45", "3.45"},
                        {12.3456, "12.34", "12.34", "12.34"}, {100.5, "100.5", "100.50", "100.50"}};
  for (const auto& c : cases) {
    EXPECT_EQ(BattingRateText(c.value), c.batting) << c.value;
    EXPECT_EQ(PitchingRateText(c.value, false), c.pct) << c.value;
    EXPECT_EQ(PitchingRateText(c.value, true), c.era) << c.value;
  }
}

TEST(Printouts, RecordBooksSideBySide) {
  const auto batting = Grid({{"", "Team Batting"}, {"------", "Average ---"}, {".319", "New York", "1927"}}, {0, 0, 0, 0});
  const auto pitching = Grid({{"", "Team Pitching"},
                              {"------", "ERA ---"},
                              {"3.20", "New York", "1927"},
                              {"3.50", "Cleveland", "1927"},
                              {"12345678", "A city with a name far too long", "1927"}},
                             {0, 0, 0, 0});
  const auto lines = RecordBookReport({batting, pitching}, true);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].find("Team Batting"), 7u);
  EXPECT_EQ(lines[0].find("Team Pitching"), 48u);
  EXPECT_EQ(lines[2], "  .319 New York                1927        3.20 New York                1927");
  EXPECT_EQ(lines[3].substr(0, 41), std::string(41, ' '));  // the batting table ran out
  EXPECT_EQ(lines[4].substr(41), "345678 A city with a name far  1927");  // cut to the widths
  // The player book's three tables start at 1, 42 and 84.
  const auto player = RecordBookReport({batting, Grid({{"", "Player Pitching"}}, {0, 0, 0, 0}), pitching}, false);
  EXPECT_EQ(player[0].find("Player Pitching"), 48u);
  EXPECT_EQ(player[2].find("3.20"), 85u);
}

TEST(Printouts, CareerLeadersSideBySide) {
  const auto batting = Grid({{"", "Batting Leaders"}, {"714", "Babe Ruth"}}, {0, 0});
  const auto pitching = Grid({{"", "Pitching Leaders"}, {"511", "Cy Young"}, {"417", "Walter Johnson"}}, {0, 0});
  auto lines = CareerLeadersReport(batting, pitching);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].find("Batting Leaders"), 8u);
  EXPECT_EQ(lines[0].find("Pitching Leaders"), 49u);
  EXPECT_EQ(lines[2], std::string(41, ' ') + "    417 Walter Johnson         ");
  lines = CareerLeadersReport(pitching, batting);
  EXPECT_EQ(lines[2], "    417 Walter Johnson         ");  // nothing past column 31
}

TEST(Printouts, AStatisticGridWithItsTotals) {
  // An empty batting grid: its header, a blank line and totals of zeros.
  std::vector<std::string> head(25);
  head[1] = "Batting";
  const char* names[] = {"G", "PA", "AB", "H", "2B", "3B", "HR", "TB", "R", "RBI", "BB", "K", "Hbp", "SH", "SF", "SB", "CS"};
  for (int c = 0; c < 17; ++c) head[static_cast<std::size_t>(c + 4)] = names[c];
  std::vector<int> widths(25, 580);
  widths[3] = 0;
  auto lines = StatsReport(Grid({head}, widths), {.playerLayout = false});
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 21), "    Batting          ");  // the team column left-aligned in 16
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(92), " .000        .000");
  EXPECT_EQ(lines[3].substr(98), " .000        .000");

  // Two teams: counts added, innings read as outs (".2" two more).
  std::vector<std::string> pitch(25);
  pitch[1] = "Pitching";
  pitch[7] = "IP";
  pitch[10] = "ER";
  pitch[21] = "W";
  pitch[22] = "L";
  std::vector<std::string> a(25), b(25);
  a[0] = "1927", a[1] = "New York", a[7] = "100.1", a[10] = "30", a[21] = "10", a[22] = "5";
  b[0] = "1927", b[1] = "Boston", b[7] = "0.2", b[10] = "3", b[21] = "5", b[22] = "10";
  // The grids' W and L stand in columns 18 and 19; moved there for the totals.
  std::swap(pitch[21], pitch[18]), std::swap(pitch[22], pitch[19]);
  std::swap(a[21], a[18]), std::swap(a[22], a[19]), std::swap(b[21], b[18]), std::swap(b[22], b[19]);
  lines = StatsReport(Grid({pitch, a, b}, widths), {.playerLayout = false, .report = ReportKind::Pitching});
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[4].substr(95), "   .500");                 // 15 wins of 30 decisions
  EXPECT_EQ(lines[5].substr(104), "   2.94");                // 33 earned runs over 303 outs
  EXPECT_EQ(lines[6].substr(42, 9), "      101");            // 303 outs: 101 innings
  EXPECT_EQ(lines[7], "");

  // Careers: a space after each cell, no totals.
  lines = StatsReport(Grid({head}, widths), {.careers = true});
  EXPECT_EQ(lines.size(), 3u);
}

}  // namespace
}  // namespace halvar::encyclopedia
