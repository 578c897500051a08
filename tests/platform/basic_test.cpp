#include "platform/basic.h"

#include <gtest/gtest.h>

#include "platform/encoding.h"

namespace halvar::platform {
namespace {

TEST(Basic, StrHasALeadingBlankForPositives) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{5, " 5"}, {-5, "-5"}, {0.5, " .5"}, {-0.25, "-.25"}, {0, " 0"}, {1.25, " 1.25"}, {2021, " 2021"}};
  for (const auto& c : cases) EXPECT_EQ(Str(c.v), c.text) << c.v;
  EXPECT_EQ(StrSingle(0.1f), " .1");
}

// Whole numbers take a shorter road than the general form; at the edge of the
// significant digits the exponent form must still take over.
TEST(Basic, WholeNumbersKeepTheirDigitsUpToTheExponentForm) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{999999999999999, " 999999999999999"}, {-999999999999999, "-999999999999999"},
               {1e15, " 1E+15"},                     {-1e15, "-1E+15"},
               {-0.0, " 0"},                          {123456789012.0, " 123456789012"},
               {42.5, " 42.5"}};
  for (const auto& c : cases) EXPECT_EQ(Str(c.v), c.text) << c.v;
  EXPECT_EQ(StrSingle(9999999.0f), " 9999999");
  EXPECT_EQ(StrSingle(10000000.0f), " 1E+07");
  EXPECT_EQ(NumberText(-7), "-7");
}

TEST(Basic, ValStopsAtTheFirstNonNumber) {
  struct Case {
    const char* text;
    double v;
  } cases[] = {{"2021", 2021}, {" 12abc", 12}, {"abc", 0}, {"", 0}, {"-3.5", -3.5}, {"1 2", 12}, {"&H10", 16}, {".5", 0.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.v) << c.text;
}

TEST(Basic, IntFloorsFixTruncatesStoresRoundHalfEven) {
  EXPECT_EQ(Int(-1.5), -2);
  EXPECT_EQ(Fix(-1.5), -1);
  EXPECT_EQ(ToInteger(2.5), 2);
  EXPECT_EQ(ToInteger(3.5), 4);
  EXPECT_EQ(ToInteger(-2.5), -2);
  EXPECT_EQ(ToByte(254.5), 254);
  EXPECT_THROW(ToInteger(32768), OverflowError);
  EXPECT_THROW(ToByte(-1), OverflowError);
  EXPECT_THROW(AddInteger(32767, 1), OverflowError);
  EXPECT_THROW(AddByte(255, 1), OverflowError);
}

TEST(Basic, FixedTextAndTrims) {
  EXPECT_EQ(FixedText("abc", 5), "abc  ");
  EXPECT_EQ(FixedText("abcdef", 3), "abc");
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Mid("hello", 2, 3), "ell");
  EXPECT_EQ(Mid("hello", 9), "");
  EXPECT_EQ(Right("hello", 2), "lo");
}

TEST(Basic, FormatMasks) {
  struct Case {
    double v;
    const char* mask;
    const char* text;
  } cases[] = {{0.3333, "#.###", ".333"},   {0.3335, ".000", ".334"},  {1.5, "0.00", "1.50"},
               {3, "#.##", "3."},           {1234567, "#,##0", "1,234,567"}, {7, "00", "07"},
               {0, "#.###", "."},           {-2.25, "0.0", "-2.3"},    {0.25, "0%", "25%"},
               {12.345, "", "12.345"}};
  for (const auto& c : cases) EXPECT_EQ(Format(c.v, c.mask), c.text) << c.v << " " << c.mask;
}

TEST(Encoding, Cp1252RoundTrip) {
  std::string cp = "Jos\xE9 \x80";
  EXPECT_EQ(Cp1252ToUtf8(cp), "Jos\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(cp)), cp);
}

}  // namespace
}  // namespace halvar::platform
