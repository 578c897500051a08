// Text forms of the statistics: what the displays show and callers read back.
#include "formulas/text.h"

#include <gtest/gtest.h>

#include "platform/basic.h"

namespace halvar::formulas {
namespace {

// The expected text is compared exactly, leading blanks included.
struct TextCase {
  double value;
  const char* text;
};

// Averages are held between 0 and 1: 1.3 shows as 1.000 and -0.2 as .000. A blank stands in for
// the missing whole digit, which keeps the width at five characters.
TEST(FormulaTextTest, ThreeDecimalAverages) {
  const TextCase cases[] = {
      {0, " .000"},       {0.25, " .250"},    {1.0 / 15, " .067"}, {1.0 / 200, " .005"}, {1.0, "1.000"},
      {0.9996, "1.000"},  {0.0004, " .000"},  {0.0005, " .001"},   {1.3, "1.000"},       {-0.2, " .000"},
      {0.3333333, " .333"}, {0.6666666, " .667"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(formulas::ThreeDecimalText(c.value), c.text) << c.value;
    EXPECT_EQ(formulas::ThreeDecimalText(c.value).size(), 5u);
  }
}

// Unlike the averages, slugging has no cap at 1, so 1.5 stays 1.500 where the other form would
// show 1.000.
TEST(FormulaTextTest, SluggingAboveOneKeepsItsWholeDigit) {
  const TextCase cases[] = {
      {2, "2.000"}, {4, "4.000"}, {1, "1.000"}, {1.5, "1.500"}, {0.5, " .500"}, {10.0 / 3, "3.333"}, {0, " .000"},
      {1.0004, "1.000"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(formulas::SluggingText(c.value), c.text) << c.value;
}

TEST(FormulaTextTest, RunsCreatedTextsReadBackAsTheirValue) {
  // No text here is longer than four characters, so 150.123 ends at its point. Rounding comes
  // before a zero decimal is dropped: 1.974 becomes 2.0 and shows as 2, while 0.04 keeps its 0.0.
  const TextCase cases[] = {
      {10.0, "10"}, {5.0, " 5"},    {0.5, " .5"},       {0.04, " 0.0"},  {9.96, "10"},  {150.123, "150."},
      {6.39, " 6.4"}, {3.1945, " 3.2"}, {1.974, " 2"}, {12.345, "12.3"}, {0, " 0.0"}, {6.6359, " 6.6"},
      {99.96, "100"}, {0.05, " .1"},
  };
  for (const TextCase& c : cases) {
    auto text = formulas::RunsCreatedText(c.value);
    // Must be an ASSERT: it leaves the test before an empty optional is dereferenced below.
    ASSERT_TRUE(text.has_value()) << c.value;
    EXPECT_EQ(*text, c.text) << c.value;
  }
  // A negative value has no text at all, rather than a zero.
  EXPECT_FALSE(formulas::RunsCreatedText(-0.01).has_value());
  // A caller that reads the text back gets the rounded 6.4, not the 6.39 it was made from.
  EXPECT_DOUBLE_EQ(platform::Val(*formulas::RunsCreatedText(6.39)), 6.4);
}

TEST(FormulaTextTest, RatesEarnedRunAverageAndInnings) {
  EXPECT_EQ(formulas::OneDecimalText(0), "0.0");
  EXPECT_EQ(formulas::OneDecimalText(0.5), "0.5");
  EXPECT_EQ(formulas::OneDecimalText(9), "9.0");
  EXPECT_EQ(formulas::OneDecimalText(12.34), "12.3");

  // Trailing zeros and a bare point are dropped here, whereas the one-decimal form above keeps
  // 9.0.
  EXPECT_EQ(formulas::EarnedRunAverageText(3), "3");
  EXPECT_EQ(formulas::EarnedRunAverageText(6.75), "6.75");
  EXPECT_EQ(formulas::EarnedRunAverageText(3.5), "3.5");
  EXPECT_EQ(formulas::EarnedRunAverageText(0), "0");
  EXPECT_EQ(formulas::EarnedRunAverageText(2.254), "2.25");
  EXPECT_EQ(formulas::EarnedRunAverageText(27.0), "27");

  struct InningsCase {
    int outs;
    const char* text;
  };
  // The digit after the point counts leftover outs, not tenths: 20 outs are 6 innings and 2 outs,
  // shown as 6.2.
  const InningsCase innings[] = {{0, " 0.0"},   {1, " 0.1"},   {2, " 0.2"},   {3, " 1.0"},
                                 {20, " 6.2"},  {27, " 9.0"},  {135, " 45.0"}, {136, " 45.1"},
                                 {636, " 212.0"}};
  for (const InningsCase& c : innings) EXPECT_EQ(formulas::InningsPitchedText(c.outs), c.text) << c.outs;
}

TEST(FormulaTextTest, RoundingForDisplayIsWhatTheMaskShowsReadBack) {
  struct RoundCase {
    double value;
    int places;
    double rounded;
  };
  // Halves move up, not to the even digit: 12.25 gives 12.3 and 0.0005 gives 0.001.
  const RoundCase cases[] = {
      {0.0005, 3, 0.001}, {0.0004, 3, 0},      {2.345, 2, 2.35}, {0.05, 1, 0.1}, {12.25, 1, 12.3},
      {-0.25, 3, -0.25},  {0, 2, 0},           {0.9996, 3, 1},   {2.0 / 3, 3, 0.667},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(formulas::RoundForDisplay(c.value, c.places), c.rounded) << c.value << " to " << c.places;
    // Zero and negative values skip the comparison with the mask and are checked against the table
    // alone.
    if (c.value > 0 && c.value < 1e15) {
      const char* mask = c.places == 1 ? "###0.0" : c.places == 2 ? "#0.00" : "#.###";
      EXPECT_EQ(formulas::RoundForDisplay(c.value, c.places), platform::Val(platform::Format(c.value, mask)));
    }
  }
}

TEST(FormulaTextTest, RatioOfNothingIsZero) {
  EXPECT_EQ(formulas::Ratio(3, 0), 0);
  // A denominator below zero also counts as nothing, so the result is 0 and not -1.5.
  EXPECT_EQ(formulas::Ratio(3, -2), 0);
  EXPECT_DOUBLE_EQ(formulas::Ratio(1, 4), 0.25);
}

}  // namespace
}  // namespace halvar::formulas
