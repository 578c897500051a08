#include "season/autoplay/fit_text.h"

#include <gtest/gtest.h>

namespace halvar::season {
namespace {

TEST(FitAtWord, CutsAfterAWholeWordOnlyWhenTheTextDoesNotFit) {
  // One unit a character, as a fixed-width font measures.
  const auto letters = [](std::string_view s) { return static_cast<int>(s.size()); };
  const std::string e(kEllipsis);
  const struct {
    const char* text;
    int room;
    std::string shown;
  } cases[] = {
      {"Chicago White S", 15, "Chicago White S"},   // fits whole
      {"  Washington Sena ", 15, "Washington Sena"}, // the blanks around it are no part of it
      {"Chicago White S", 14, "Chicago White" + e},  // never "Chicago White" cut into
      {"Chicago White S", 13, "Chicago" + e},
      {"Batting Average", 14, "Batting" + e},
      {"Innings Pitched", 8, "Innings" + e},
      {"Philadelphia At", 9, "Philadel" + e},      // a first word too long loses letters
      {"Strikeouts", 2, "S" + e},
      {"Strikeouts", 1, e},
      {"", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FitAtWord(c.text, c.room, letters), c.shown) << c.text << " in " << c.room;
}

}  // namespace
}  // namespace halvar::season
