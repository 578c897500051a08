// The weighing of a file against its layout: the rules' edges, on a small
// made-up layout of 8-byte records whose first 6 bytes are data (a 4-byte
// name and a 2-byte count), the last record written as its data alone.
#include "league/files/field_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace halvar::league::fieldcheck {
namespace {

constexpr records::TextAt<4> kName{0};
constexpr records::At<std::int16_t> kCount{4};
constexpr std::array kLayout = {records::Spec("Name", kName), records::Spec("Count", kCount)};

std::string Record(const std::string& name, bool whole = true) {
  std::string r = name + std::string("\x05\x00", 2);
  if (whole) r += std::string(2, 'p');  // the unused bytes past the data, whatever they hold
  return r;
}

TEST(FieldChecks, EachRuleNamesWhatNoFileOfTheLayoutHolds) {
  const FileRule rule{kLayout, 8, 6, 3};
  const FileRule zeroIsNone{kLayout, 8, 6, 3, true, false};
  const struct {
    const char* what;
    FileRule rule;
    std::string contents;
    const char* damage;  // "" for none
  } cases[] = {
      {"records ending at the last one's data", rule, Record("Ruth") + Record("Cobb", false), ""},
      {"the last one written whole with zero bytes past its data", rule,
       Record("Ruth") + Record("Cobb", false) + std::string(2, '\0'), ""},
      {"an empty file (a new one)", rule, "", ""},
      {"bytes past the last record's data", rule, Record("Ruth") + Record("Cobb", false) + "zz",
       "2 bytes follow the data of its last record (record 2)"},
      {"more records than the file holds", rule, Record("Ruth") + Record("Cobb") + Record("Wood") + "x",
       "it holds 25 bytes, more than its 3 records"},
      {"nothing but zero bytes", rule, std::string(14, '\0'), "it holds nothing but zero bytes"},
      {"zero bytes where they are a file of nothing yet", zeroIsNone, std::string(14, '\0'), ""},
      {"a name with a control byte", rule, Record("Ruth") + Record(std::string("Co\x01") + "b", false),
       "record 2's Name is not text"},
      {"names of the code page's letters, blanks and zero bytes", rule,
       Record("G\xE9hr") + Record(std::string("A \0\0", 4), false), ""},
  };
  for (const auto& c : cases) {
    const auto damage = FileDamage(c.rule, c.contents);
    EXPECT_EQ(damage.value_or(""), c.damage) << c.what;
  }
}

}  // namespace
}  // namespace halvar::league::fieldcheck
