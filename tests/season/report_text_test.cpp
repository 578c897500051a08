// The report file's text rules and the column headers built from them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "season/box/box_score.h"
#include "season/box/report_text.h"

namespace halvar::season {
namespace {

TEST(ReportText, NumberAndFieldRules) {
  // What happens to a value that does not fit differs: TwoWide lets 123 grow to three characters,
  // RightAligned drops the front and LeftCut the end. Innings are given as outs: 20 outs are 6
  // innings and 2 over, " 6.2".
  const struct {
    const char* what;
    std::string got;
    std::string want;
  } cases[] = {
      {"signed 7", SignedText(7), " 7"},
      {"signed 12", SignedText(12), " 12"},
      {"signed -3", SignedText(-3), "-3"},
      {"two-wide 7", TwoWide(7), " 7"},
      {"two-wide 12", TwoWide(12), "12"},
      {"two-wide 123", TwoWide(123), "123"},
      {"right-aligned short", RightAligned("abc", 5), "  abc"},
      {"right-aligned long keeps its end", RightAligned("abcdef", 3), "def"},
      {"left cut", LeftCut("abcdef", 4), "abcd"},
      {"thousandths below one", Thousandths(0.2874), ".287"},
      {"thousandths of none", Thousandths(0.0), ".000"},
      {"thousandths of one", Thousandths(1.0), "1.000"},
      {"thousandths above one", Thousandths(1.05), "1.050"},
      {"innings below one", InningsText(2), " 0.2"},
      {"innings of none", InningsText(0), " 0.0"},
      {"six and two thirds", InningsText(20), " 6.2"},
      {"ten innings", InningsText(30), "10.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// The digits are made without the formatted print: they must be the print's,
// halfway cases and averages of any count included.
TEST(ReportText, ThousandthsReadAsTheFormattedPrint) {
  // The reference: prints three decimals and drops a leading zero, so 0.250 becomes ".250". A
  // negative value begins with its sign and keeps the zero, "-0.250".
  auto printed = [](double value) {
    // 1e300 needs over 300 characters, so the print is cut to the 31 that fit before the closing
    // zero, and Thousandths must cut it alike.
    char buffer[32];  // the room the report has always given it
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text = buffer;
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    return text;
  };
  const double values[] = {0.0625, 0.1875, 2.0625, 0.0005, 0.9995, 0.99949999, 1.0005, 0.3335, 12.5, 1234.5678,
                           1e-300, 5e-324, -0.25, -0.0, 1e300, 9007199254740993.0};
  for (const double v : values) EXPECT_EQ(Thousandths(v), printed(v)) << v;
  EXPECT_EQ(Thousandths(0.0625), ".062");  // halfway: to the even thousandth
  EXPECT_EQ(Thousandths(0.1875), ".188");
  for (int atBats = 1; atBats <= 400; ++atBats)
    for (int hits = 0; hits <= atBats; ++hits) {
      const double average = double(hits) / double(atBats);
      ASSERT_EQ(Thousandths(average), printed(average)) << hits << "/" << atBats;
      // Every third hit counts two bases more, by whole division: 7 hits in 20 make 11 bases, .350
      // + .550 = .900. This also takes the sums past one.
      const double withSlugging = average + double(hits + 2 * (hits / 3)) / double(atBats);
      ASSERT_EQ(Thousandths(withSlugging), printed(withSlugging)) << hits << "/" << atBats;
    }
}

TEST(ReportText, TabMovesOnOrStartsANewLine) {
  ReportText out;
  // Columns count from 1. "abc" is filled to five characters so that x stands in column 6; column
  // 2 is then already behind, so y starts a new line after one blank. The second End leaves an
  // empty line, and z counts as a line without being ended.
  out.Add("abc").Tab(6).Add("x").Tab(2).Add("y").End().End().Add("z");
  const std::vector<std::string> want = {"abc  x", " y", "", "z"};
  EXPECT_EQ(out.Lines(), want);
}

TEST(ReportText, GameScoreCountsInningsAfterTheFourth) {
  // From 50: 12 outs add 12 and 3 strikeouts 3; 5 hits take 10, 2 walks 2, 2 earned runs 8 and the
  // unearned run 2, leaving 43.
  EXPECT_EQ(GameScore(12, 3, 5, 2, 2, 3), 43);  // 4 innings, 2 earned and 1 unearned run
  EXPECT_EQ(GameScore(27, 0, 0, 0, 0, 0), 87);  // 9 innings: 27 outs and 10 inning points
  EXPECT_EQ(GameScore(14, 0, 0, 0, 0, 0), 64);  // below 15 outs no inning points
}

TEST(ReportText, ColumnHeadersGrowWithTheirPreferences) {
  BoxPreferences none;
  none.WalksStrikeouts = none.ExtraBaseHits = none.Average = false;
  // Walks, extra-base hits and average are not set here because they are on by default, as the
  // full header shows.
  BoxPreferences all;
  all.BatterLob = all.Ops = all.Fielding = all.HomeRunsAllowed = all.BallsStrikes = all.Era = all.EpcStuff =
      all.GameScore = true;
  EXPECT_EQ(BoxBattingHeader(none, false), "AB  R  H BI ");
  EXPECT_EQ(BoxBattingHeader(all, false), "AB  R  H BI  W  K 2B 3B HR LOB   Avg   OPS  PO  A  E");
  // With the second argument true, the batting header ends after the strikeouts whatever the
  // preferences ask for.
  EXPECT_EQ(BoxBattingHeader(all, true), "AB  R  H BI  W  K ");
  EXPECT_EQ(BoxPitchingHeader(none, true), "    IP  H  R ER  W  K   Ct   BF");
  EXPECT_EQ(BoxPitchingHeader(all, true), "    IP  H  R ER HR  W  K   Ct   S   B    ERA  BF     EPC  Stf  GSc");
  // EPC and Stf need both their preference and the second argument, so they are gone here though
  // the preference is on.
  EXPECT_EQ(BoxPitchingHeader(all, false), "    IP  H  R ER HR  W  K   Ct   S   B    ERA  BF  GSc");
}

}  // namespace
}  // namespace halvar::season
