// Writes the 1979 catcher passed-ball list from the public baseball database
// (plain CSV copy; its credit is in the README): every catcher of the two major
// leagues of 1979, keyed by last name, a comma and first name, with his passed
// balls over all his clubs of that season.
//
// Build and run:
//   ninja -C <build> make_catcher_passed_balls
//   <build>/tools/make_catcher_passed_balls /work/shared/data/pubdb data/program
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "tool_csv.h"

namespace fs = std::filesystem;
using halvar::tools::FileText;
using halvar::tools::ReadCsvFile;

namespace {

constexpr const char* kSeason = "1979";
constexpr const char* kFileName = "BB-Catcher-Passed-Balls-1979.txt";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_catcher_passed_balls <database folder> <output folder>\n");
    return 2;
  }
  const fs::path db = argv[1];
  const fs::path out = fs::path(argv[2]) / kFileName;

  std::unordered_map<std::string, std::string> keys;
  {
    const auto t = ReadCsvFile(db / "people.csv");
    const auto id = t.Column("playerID"), first = t.Column("nameFirst"), last = t.Column("nameLast");
    for (const auto& r : t.rows) keys[r[id]] = r[last] + "," + r[first];
  }
  std::map<std::string, int> passedBalls;  // by player id, over his stints
  {
    const auto t = ReadCsvFile(db / "fielding.csv");
    const auto id = t.Column("playerID"), year = t.Column("yearID"), league = t.Column("lgID"),
               position = t.Column("POS"), pb = t.Column("PB");
    for (const auto& r : t.rows) {
      if (r[year] != kSeason || r[position] != "C" || (r[league] != "AL" && r[league] != "NL")) continue;
      passedBalls[r[id]] += r[pb].empty() ? 0 : std::atoi(r[pb].c_str());
    }
  }

  std::vector<std::pair<std::string, int>> rows;
  for (const auto& [id, count] : passedBalls) {
    auto it = keys.find(id);
    if (it == keys.end()) {
      std::fprintf(stderr, "no name for %s\n", id.c_str());
      return 1;
    }
    if (count > 255) {
      std::fprintf(stderr, "%s: %d passed balls do not fit\n", FileText(it->second).c_str(), count);
      return 1;
    }
    rows.emplace_back(it->second, count);
  }
  std::sort(rows.begin(), rows.end());
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (rows[i].first == rows[i - 1].first) {
      std::fprintf(stderr, "two catchers named %s\n", FileText(rows[i].first).c_str());
      return 1;
    }

  std::ofstream file(out, std::ios::binary);
  file << "# Real passed balls of the 1979 catchers of both major leagues, derived from the public baseball\r\n"
          "# database (credited in the README). One catcher a line: \"Last,First\",passed balls, over all his\r\n"
          "# clubs of the season. Rebuilt by tools/make_catcher_passed_balls.cpp.\r\n";
  for (const auto& [key, count] : rows) file << '"' << FileText(key) << "\"," << count << "\r\n";
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%zu catchers\n", rows.size());
  return 0;
}
