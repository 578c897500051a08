// The letters the schedule, the box and the saved game keep for the time of
// day and the manager kinds, and back.
#include <gtest/gtest.h>

#include <string_view>

#include "league/files/day_night.h"
#include "league/files/manager_kind.h"

namespace halvar::league {
namespace {

TEST(StoredLettersTest, TimeOfDayLettersReadAndWriteBack) {
  struct Case {
    std::string_view letter;
    DayNight light;
    std::string_view written;  // what the value writes back
  } const cases[] = {
      {"D", DayNight::Day, "D"},
      {"N", DayNight::Night, "N"},
      {"", DayNight::Unset, ""},
      // A box may hold another letter (a blank among them); the value leaves
      // the record's letter alone, so it writes none of its own.
      {"P", DayNight::Other, ""},
      {" ", DayNight::Other, ""},
      {"d", DayNight::Other, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayNightOfLetter(c.letter), c.light) << "'" << c.letter << "'";
    EXPECT_EQ(DayNightLetter(c.light), c.written) << "'" << c.letter << "'";
  }
}

TEST(StoredLettersTest, ManagerKindLettersReadAndWriteBack) {
  struct Case {
    std::string_view letter;
    ManagerKind kind;
    std::string_view written;
  } const cases[] = {
      {"H", ManagerKind::Human, "H"},
      {"C", ManagerKind::Computer, "C"},
      {"", ManagerKind::Unset, ""},
      {"X", ManagerKind::Unset, ""},  // compares as neither, as the letter did
      {"h", ManagerKind::Unset, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ManagerKindOfLetter(c.letter), c.kind) << "'" << c.letter << "'";
    EXPECT_EQ(ManagerKindLetter(c.kind), c.written) << "'" << c.letter << "'";
  }
}

}  // namespace
}  // namespace halvar::league
