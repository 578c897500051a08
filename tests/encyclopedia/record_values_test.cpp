// The record books' stored values: rates, earned run averages and counts.
#include <gtest/gtest.h>

#include "encyclopedia/record_values.h"

namespace halvar::encyclopedia {
namespace {

TEST(RecordValues, TypedValuesAreStoredAndShownByCategory) {
  struct Case { int category; const char* typed; std::optional<std::int16_t> stored; const char* shown; };
  const Case cases[] = {
      {40, ".406", 406, ".406"},    {100, "1.88", 9811, "1.88"}, {9, "73", 73, "73"},
      {9, "2.5", 2, "2"},           {9, "3.5", 4, "4"},          {9, "", 0, "0"},
      {100, "", 0, "99.99"},        {100, " ", 9999, "0"},  // blanks are no empty box
      {9, "40000", std::nullopt, ""},  // above 32000: the stored value stays
      {40, "40", std::nullopt, ""},    // 40000 passes 16 bits
      {500, "500", std::nullopt, ""},  // 9999 - 50000 does too
  };
  for (const auto& c : cases) {
    std::string refusal;
    const auto stored = StoredRecordValue(c.category, c.typed, &refusal);
    EXPECT_EQ(stored, c.stored) << c.category << " " << c.typed;
    if (stored) EXPECT_EQ(ShownRecordValue(c.category, *stored), c.shown) << c.typed;
    else EXPECT_FALSE(refusal.empty());
  }
}

}  // namespace
}  // namespace halvar::encyclopedia
