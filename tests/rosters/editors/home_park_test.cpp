// The home park dialog's park list: sorted by name in code order, park 1
// kept under its "No Name", the other unnamed parks left out.
#include "rosters/editors/home_park.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace halvar::rosters::editors {
namespace {

std::vector<records::ParkRecord> Parks(const std::vector<const char*>& names) {
  std::vector<records::ParkRecord> parks(names.size() + 1);
  for (std::size_t i = 0; i < names.size(); ++i) parks[i + 1].Set(records::park::ParkName, names[i]);
  return parks;
}

TEST(HomeParkRows, SortedByCodeWithUnnamedParksLeftOut) {
  const auto rows = HomeParkRows(Parks({"No Name", "Shibe Park", "No Name", "ebbets Field", "Fenway Park", "No Name 2"}));
  std::vector<std::pair<std::string, int>> got;
  for (const ParkRow& r : rows) got.emplace_back(r.name, r.park);
  const std::vector<std::pair<std::string, int>> expected = {
      {"Fenway Park", 5}, {"No Name", 1}, {"Shibe Park", 2}, {"ebbets Field", 4}};
  EXPECT_EQ(got, expected) << "lower case after upper case; each row keeps its park";
  EXPECT_EQ(HomeParkRow(rows, 4), 3);
  EXPECT_EQ(HomeParkRow(rows, 3), -1) << "a left-out park has no row";
  EXPECT_EQ(HomeParkRow(rows, 0), -1);
}

}  // namespace
}  // namespace halvar::rosters::editors
