// The article before a number the announcer reads out.
#include "engine/phrasing/articles.h"

#include <gtest/gtest.h>

#include <string_view>

namespace halvar::engine {
namespace {

// Checks which article, a or an, ArticleBefore picks for a number, given first as an integer and
// then as written text; both tests walk a table and print the number that fails.
TEST(Articles, EightElevenEighteenAndTheEightiesTakeAn) {
  struct Case {
    long long number;
    std::string_view article;
  };
  // The leading word decides: 1800 takes a because its first group is 1, while 18500 starts with
  // 18 and takes an. The sign is passed over, so -8 reads as 8.
  const Case cases[] = {{0, "a"},    {1, "a"},     {7, "a"},      {8, "an"},    {9, "a"},     {11, "an"},
                        {18, "an"},  {19, "a"},    {79, "a"},     {80, "an"},   {84, "an"},   {89, "an"},
                        {90, "a"},   {108, "a"},   {111, "a"},    {180, "a"},   {800, "an"},  {899, "an"},
                        {900, "a"},  {1800, "a"},  {8000, "an"},  {8999, "an"}, {11000, "an"}, {18500, "an"},
                        {80000, "an"}, {85000, "an"}, {800000, "an"}, {8000000, "an"}, {-8, "an"}};
  for (const Case& c : cases) EXPECT_EQ(ArticleBefore(c.number), c.article) << c.number;
}

TEST(Articles, AWrittenNumberIsReadAsTheAnnouncerSaysIt) {
  struct Case {
    std::string_view written;
    std::string_view article;
  };
  // After a bare point the digits are read differently: .180 takes a although 18 takes an, and
  // .083 is judged by its 8.
  const Case cases[] = {{"8.31", "an"}, {"18.69", "an"}, {"11.85", "an"}, {"4.95", "a"},   {"0.00", "a"},
                        {" 8", "an"},   {"80", "an"},    {".833", "an"},  {".800", "an"},  {".300", "a"},
                        {".180", "a"},  {".083", "an"},  {"1.000", "a"},  {"8,500", "an"}, {"", "a"},
                        {"x", "a"}};
  for (const Case& c : cases) EXPECT_EQ(ArticleBefore(c.written), c.article) << c.written;
}

}  // namespace
}  // namespace halvar::engine
