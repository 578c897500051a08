#include "platform/basic.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/encoding.h"

namespace halvar::platform {
namespace {

TEST(Basic, StrHasALeadingBlankForPositives) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{5, " 5"}, {-5, "-5"}, {0.5, " .5"}, {-0.25, "-.25"}, {0, " 0"}, {1.25, " 1.25"}, {2021, " 2021"}};
  for (const auto& c : cases) EXPECT_EQ(Str(c.v), c.text) << c.v;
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
  EXPECT_EQ(NumberText(-7), "-7");
}

TEST(Basic, ValStopsAtTheFirstNonNumber) {
  struct Case {
    const char* text;
    double v;
  } cases[] = {{"2021", 2021}, {" 12abc", 12}, {"abc", 0}, {"", 0}, {"-3.5", -3.5}, {"1 2", 12}, {"&H10", 16}, {"&O17", 15}, {".5", 0.5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.v) << c.text;
}

// Same double, bit for bit: a zero's sign is a different stored value.
::testing::AssertionResult SameDouble(double got, double want) {
  if (std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::setprecision(17) << got << " instead of " << want;
}

// Val's short road must give what the full parse gives for every text, near
// the edges of that road (2^53 digits, 1e22, blanks, signs, exponents) too.
TEST(Basic, ValMatchesTheFullParseForEveryText) {
  const char* edges[] = {
      "0", "-0", "-0.0", "+0", "-", "-.", ".", "..5", "3.4.5", "--3", "+-3", " - 3", "1 . 5", "  \t12\r\n",
      "9007199254740991", "9007199254740992", "9007199254740993", "-9007199254740993", "90071992547409921",
      "900719925474099.3", "0.9007199254740993", "123456789012345678", "00000000000000000000000000001",
      "1e22", "1e23", "-1e23", "1.5e-22", "1e-22", "1e-23", "4.9e-324", "2.5e-324", "1e308", "1e309", "-1e309",
      "1E5", "1D3", "1d-3", "1e", "1e+", "1e-", "1e 2", "1.e2", ".5e1", "12abc", "1e99999999999",
      "1e-99999999999", "0e99999", "-0e-99999", "0.1", "0.3", "2.675", "0.30000000000000004",
      "0.000000000000000000001", "17976931348623157e292", "1.7976931348623159e308", "&H1F", "&h", "&", "&5",
      "1.2345678901234567890", "5e-1", "  -.250", "1,234"};
  for (const char* text : edges) EXPECT_TRUE(SameDouble(Val(text), detail::FullVal(text))) << text;

  std::mt19937_64 draw(20261220);
  const auto pick = [&](int n) { return static_cast<int>(draw() % static_cast<std::uint64_t>(n)); };
  for (int n = 0; n < 200000; ++n) {
    std::string text;
    if (pick(8) == 0) text += ' ';
    if (pick(3) == 0) text += pick(2) ? '-' : '+';
    const int digits = 1 + pick(20);
    const int point = pick(digits + 2);
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + pick(10));
      if (pick(40) == 0) text += ' ';
    }
    if (pick(3) == 0) {
      text += "eEdD"[pick(4)];
      if (pick(2)) text += pick(2) ? '-' : '+';
      text += std::to_string(pick(40));
    }
    if (pick(6) == 0) text += "x1";
    ASSERT_TRUE(SameDouble(Val(text), detail::FullVal(text))) << text;
  }
}

// A plain mask's text read back, worked out without the text: every double,
// halves, negatives (a zero keeps no sign), huge, tiny, NaN and infinities.
TEST(Basic, MaskedValueIsTheMaskTextReadBack) {
  const auto textPath = [](double value, int fracDigits, bool leadingZero = false) {
    const std::string whole = leadingZero ? "#0" : "#";
    const std::string mask = fracDigits > 0 ? whole + "." + std::string(static_cast<std::size_t>(fracDigits), '0') : whole;
    return detail::FullVal(detail::FullFormat(value, mask));
  };
  std::vector<double> values = {0.0, -0.0, 0.0005, -0.0005, 0.00049999, -0.00049999, 0.0015, 2.675, -2.675,
                                1.0005, 0.1, 0.7, 1e12, 999999999999.9995, 1e15, 9007199254740.991,
                                9007199254740991.0, 9007199254740993.0, 1e300, -1e300,
                                std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
  for (int k = -3000; k <= 3000; ++k) values.push_back((k + 0.5) / 1000);  // halves of the last place
  std::mt19937_64 draw(1927);
  for (int n = 0; n < 100000; ++n) {
    values.push_back(std::bit_cast<double>(draw()));  // any double at all
    values.push_back(std::ldexp(static_cast<double>(draw() >> 11), -static_cast<int>(draw() % 80)));
    values.push_back(-static_cast<double>(draw() % 1000000) / 997);
  }
  for (int fracDigits : {0, 1, 2, 3, 4, 8}) {
    for (double v : values) {
      ASSERT_TRUE(SameDouble(MaskedValue(v, fracDigits), textPath(v, fracDigits))) << v << " with " << fracDigits;
    }
  }
  // A required units place ("#0.00", as averages are shown) reads back the same.
  for (int earned = -20; earned <= 200; ++earned) {
    for (int outs = -30; outs <= 1500; ++outs) {
      if (outs == 0) continue;
      const double average = 9.0 * earned / (outs / 3.0);
      ASSERT_TRUE(SameDouble(MaskedValue(average, 2), textPath(average, 2, true))) << earned << " in " << outs;
    }
  }
  for (double v : values) ASSERT_TRUE(SameDouble(MaskedValue(v, 2), textPath(v, 2, true))) << v;
}

// Format writes the plain masks itself; the text must be the full form's for
// every value, with the odd masks (a point at the end, literals, grouping,
// per cent) still going the full way.
TEST(Basic, FormatOfPlainMasksIsTheFullForm) {
  const char* masks[] = {"#0.00", "#.000", "0.000", "##0.0", "#.###", "#0.0", "##0", "###0.0", "########0",
                         ".000", "0", "#", "00", "0.0#0", "#.##", "000.000", "#.0000000000", "#.",
                         ".", "", "#,##0", "0%", "$#0.00", "#0.00 runs", "0.0.0"};
  std::vector<double> values = {0.0, -0.0, 0.0005, -0.0005, 0.00049999, 0.3335, 2.675, -2.675, 0.995, 9.995,
                                1234567, 1e12, 9007199254740991.0, 9007199254740993.0, 1e300,
                                std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (int k = -2000; k <= 2000; ++k) values.push_back((k + 0.5) / 100);
  std::mt19937_64 draw(1968);
  for (int n = 0; n < 20000; ++n) {
    values.push_back(std::bit_cast<double>(draw()));
    values.push_back(std::ldexp(static_cast<double>(draw() >> 11), -static_cast<int>(draw() % 70)));
  }
  for (const char* mask : masks) {
    for (double v : values) ASSERT_EQ(Format(v, mask), detail::FullFormat(v, mask)) << v << " with " << mask;
  }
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

// Padded fields end in long runs of blanks, sometimes with NULs among them:
// the cut is the same however long the run and wherever the NULs fall. A
// field as shown also ends at its first NUL, whatever follows it.
TEST(Basic, TrimsCutPaddedFieldsWithNuls) {
  using namespace std::string_literals;
  struct Case {
    std::string text, right, both, field;
  } cases[] = {
      {"abc" + std::string(57, ' '), "abc", "abc", "abc"},
      {"  ab  c" + std::string(16, ' '), "  ab  c", "ab  c", "ab  c"},
      {"ab" + std::string(9, ' ') + "\0"s + std::string(8, ' '), "ab", "ab", "ab"},
      {"ab\0\0" + std::string(7, ' ') + "\0"s, "ab", "ab", "ab"},
      {"a" + std::string(8, ' ') + "b" + std::string(8, ' '), "a        b", "a        b", "a        b"},
      {std::string(24, ' '), "", "", ""},
      {std::string(3, '\0') + std::string(8, ' '), "", "", ""},
      {"League 2\0\0\x7F\x01junk"s, "League 2\0\0\x7F\x01junk"s, "League 2\0\0\x7F\x01junk"s, "League 2"},
      {" \0Name"s, " \0Name"s, "\0Name"s, ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RTrim(c.text), c.right) << c.text.size();
    EXPECT_EQ(Trim(c.text), c.both) << c.text.size();
    EXPECT_EQ(FieldText(c.text), c.field) << c.text.size();
  }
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

// The plain runs between the code page's own characters go over whole: a
// character at either end, two together and a byte the page leaves unset.
TEST(Encoding, Cp1252ToUtf8AroundPlainRuns) {
  struct Case {
    std::string_view cp1252, utf8;
  } cases[] = {{"", ""},
               {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
               {"a\x80\x80" "b", "a\xE2\x82\xAC\xE2\x82\xAC" "b"},
               {"x\x81", "x\xC2\x81"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    std::string out = "<";
    AppendCp1252AsUtf8(out, c.cp1252);
    EXPECT_EQ(out, "<" + std::string(c.utf8));
  }
}

// A text file read back: UTF-8 as the program writes it now, the code page's
// bytes of one written before, whatever is not well-formed UTF-8 kept as it is.
TEST(Encoding, FileTextReadsBackIntoTheCodePage) {
  struct Case {
    const char* name;
    std::string_view file;
    bool utf8;
    std::string_view cp1252;
  } cases[] = {
      {"plain text", "Box 1", true, "Box 1"},
      {"UTF-8", "Jos\xC3\xA9 72\xC2\xB0 \xE2\x82\xAC", true, "Jos\xE9 72\xB0 \x80"},
      {"the code page's bytes", "Jos\xE9 72\xB0", false, "Jos\xE9 72\xB0"},
      {"a sequence cut at the end", "Jos\xC3", false, "Jos\xC3"},
      {"an overlong form", "\xC0\xAF", false, "\xC0\xAF"},
      {"a stray continuation byte", "a\xA9" "b", false, "a\xA9" "b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsUtf8(c.file), c.utf8) << c.name;
    EXPECT_EQ(FileTextToCp1252(c.file), c.cp1252) << c.name;
  }
}

}  // namespace
}  // namespace halvar::platform
