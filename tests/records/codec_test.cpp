#include "records/codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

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

// The text view reads the field's bytes as they stand, so a trim over it cuts
// what a trim over the copied text did: blanks at either end, NULs, a field
// full to its width and one of blanks alone.
TEST(Codec, TextViewHoldsTheFieldsBytesAsTheCopyDoes) {
  for (std::string_view bytes : {std::string_view("  Ab ", 5), std::string_view("Ab\0\0\0", 5),
                                 std::string_view("A\0 b ", 5), std::string_view("Abcde", 5),
                                 std::string_view("     ", 5), std::string_view("\0\0\0\0\0", 5)}) {
    SCOPED_TRACE(std::string(bytes));
    Image<16> rec;
    rec.bytes.fill('x');
    std::memcpy(rec.bytes.data(), bytes.data(), bytes.size());
    const std::string_view text = rec.Text(demo::Name);
    EXPECT_EQ(text, rec.Get(demo::Name));
    EXPECT_EQ(text.size(), 5u);  // never into the next field
  }
}

// A view of an image about to go would dangle: asking one does not compile.
template <class R>
concept TextOfTemporary = requires { std::declval<const R&&>().Text(demo::Name); };
static_assert(!TextOfTemporary<Image<16>>);
static_assert(requires(const Image<16>& r) { r.Text(demo::Name); });

TEST(Codec, GapsAreFound) {
  constexpr std::array bad = {Reserved(0, 4), Reserved(5, 1)};
  static_assert(!Contiguous(bad, 6));
  EXPECT_EQ(FirstGap(bad), 1u);
}

}  // namespace
}  // namespace halvar::records
