// The report's line-writing rules: number items, number patterns, the column
// item, and segments left out whole when a divisor is 0.
#include "devtools/statcheck/report_writer.h"

#include <gtest/gtest.h>

namespace halvar::devtools::statcheck {
namespace {

TEST(ReportWriter, NumberItemsHaveASignPlaceAndATrailingBlank) {
  struct Case {
    double value;
    const char* text;
  };
  for (auto c : {Case{17, " 17 "}, Case{0, " 0 "}, Case{-3, "-3 "}, Case{.25, " .25 "}, Case{1.5, " 1.5 "},
                 Case{1e15, " 1E+15 "}})
    EXPECT_EQ(NumberItem(c.value), c.text) << c.value;
  Count empty;
  EXPECT_EQ(NumberItem(empty), "");
  empty.Add(0);
  EXPECT_EQ(NumberItem(empty), " 0 ");
  EXPECT_EQ(NumberText(46 + 2.0 / 3), " 46.6666666666667");
}

TEST(ReportWriter, PatternsRoundHalvesAwayAndWriteTheirPlaces) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {
      {0.2634, ".##0", ".263"}, {1, "#.000", "1.000"},   {0.25, "#.000", ".250"},  {0.25, "0.00", "0.25"},
      {0.85, "#.#0", ".85"},    {1.2, "#.#0", "1.20"},   {0.0912, "##.0000", ".0912"}, {1.25, "##.0000", "1.2500"},
      {0.0153, "#.0000", ".0153"}, {1.2, "#.0000", "1.2000"}, {23.9995, "#0.0", "24.0"}, {300, "##0.0", "300.0"},
      {66.225, "##0.0", "66.2"},  {0.5, "0.000", "0.500"}, {0.0, ".##0", ".000"},   {1234.5, "0.0", "1234.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(Segment().Formatted(c.value, c.pattern).Contents(), c.text) << c.value << " " << c.pattern;
}

TEST(ReportWriter, TheColumnItemPadsOrStartsANewLine) {
  EXPECT_EQ(Segment().Text("abc").Column(6).Text("x").Contents(), "abc  x");
  EXPECT_EQ(Segment().Text("abcdef").Column(6).Text("x").Contents(), "abcdef\r\n     x");
  EXPECT_EQ(Segment(4).Text("ab").Column(7).Text("x").Contents(), "ab x");  // three characters stood before it
}

TEST(ReportWriter, ASegmentWithAZeroDivisorIsLeftOutWhole) {
  ReportWriter w;
  w.Line(w.Next().Text("Runs ").Formatted(Quotient(5, 0), "0.00").Text(" ").Formatted(Quotient(5, 2), "0.00"));
  EXPECT_EQ(w.Contents(), "");
  // A segment that ends without a line end is continued by the next one, and a
  // continuation whose first segment was left out starts where the report stands.
  w.Continue(w.Next().Text("Fielding Pct ").Formatted(Quotient(1, 2), "#.000").Text(" "));
  w.Line(w.Next().Formatted(Quotient(1, 0), "#.000"));
  w.Line(w.Next().Text("next"));
  EXPECT_EQ(w.Contents(), "Fielding Pct .500 next\r\n");
  EXPECT_EQ(w.Column(), 1u);
  w.EmptyLine();
  EXPECT_EQ(w.Contents(), "Fielding Pct .500 next\r\n\r\n");
}

}  // namespace
}  // namespace halvar::devtools::statcheck
