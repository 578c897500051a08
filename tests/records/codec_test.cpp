#include "records/codec.h"

#include <gtest/gtest.h>

namespace halvar::records {
namespace {

// A small layout in the shape every record file uses.
namespace demo {
inline constexpr TextAt<5> Name{0};
inline constexpr At<std::int16_t> Year{5};
inline constexpr ArrayAt<std::uint8_t, 3, 1> Marks{7};
inline constexpr At<float> Rate{10};
inline constexpr std::array kLayout = {Spec("Name", Name), Spec("Year", Year), Spec("Marks", Marks),
                                       Spec("Rate", Rate), Reserved(14, 2)};
static_assert(Contiguous(kLayout, 16));
}  // namespace demo

TEST(Codec, FieldsAreLittleEndianAtTheirOffsets) {
  Image<16> rec;
  rec.Set(demo::Name, "Ab");
  rec.Set(demo::Year, 1927);
  rec.Set(demo::Marks, 3, 77);
  rec.Set(demo::Rate, 1.5f);
  EXPECT_EQ(rec.bytes[0], 'A');
  EXPECT_EQ(rec.bytes[2], ' ');
  EXPECT_EQ(rec.bytes[5], 1927 & 0xFF);
  EXPECT_EQ(rec.bytes[6], 1927 >> 8);
  EXPECT_EQ(rec.bytes[9], 77);
  EXPECT_EQ(rec.Get(demo::Name), "Ab   ");
  EXPECT_EQ(rec.Get(demo::Marks, 3), 77);
  EXPECT_FLOAT_EQ(rec.Get(demo::Rate), 1.5f);
}

TEST(Codec, TextIsCutToItsWidthOrPaddedWithBlanks) {
  struct Case {
    const char* what;
    std::string_view text;
    std::string stored;
  };
  // An empty view holds no pointer at all; nothing may be copied from it.
  for (const Case& c : {Case{"no text at all", std::string_view{}, "     "}, Case{"empty text", "", "     "},
                        Case{"short", "Ab", "Ab   "}, Case{"exact", "Abcde", "Abcde"}, Case{"long", "Abcdefg", "Abcde"}}) {
    SCOPED_TRACE(c.what);
    Image<16> rec;
    rec.bytes.fill('x');
    rec.Set(demo::Name, c.text);
    EXPECT_EQ(rec.Get(demo::Name), c.stored);
    EXPECT_EQ(rec.bytes[5], 'x');  // the next field is untouched
  }
}

TEST(Codec, GapsAreFound) {
  constexpr std::array bad = {Reserved(0, 4), Reserved(5, 1)};
  static_assert(!Contiguous(bad, 6));
  EXPECT_EQ(FirstGap(bad), 1u);
}

}  // namespace
}  // namespace halvar::records
