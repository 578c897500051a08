// Writes the 1979 shutout list of the correction chain from the public baseball
// database (plain CSV copy; its credit is in the README): every pitcher of the
// two major leagues of 1979 with real shutouts, keyed by first name, a blank and
// last name, with his shutouts over all his clubs of that season.
//
// Build and run:
//   ninja -C <build> make_shutout_list
//   <build>/tools/make_shutout_list /work/shared/data/pubdb data/program
#include <algorithm>
#include <cstdio>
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

constexpr int kSeason = 1979;
constexpr const char* kFileName = "BB-Shutouts-1979.txt";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_shutout_list <database folder> <output folder>\n");
    return 2;
  }
  const fs::path db = argv[1];
  const fs::path out = argv[2];

  std::unordered_map<std::string, std::string> names;
  {
    const auto t = ReadCsvFile(db / "people.csv");
    const auto id = t.Column("playerID"), first = t.Column("nameFirst"), last = t.Column("nameLast");
    for (const auto& r : t.rows) names[r[id]] = r[first] + " " + r[last];
  }

  std::map<std::string, int> shutouts;  // by player id, over his stints
  {
    const auto t = ReadCsvFile(db / "pitching.csv");
    const auto id = t.Column("playerID"), year = t.Column("yearID"), league = t.Column("lgID"), sho = t.Column("SHO");
    for (const auto& r : t.rows) {
      if (r[year] != std::to_string(kSeason) || (r[league] != "AL" && r[league] != "NL")) continue;
      shutouts[r[id]] += r[sho].empty() ? 0 : std::stoi(r[sho]);
    }
  }

  // Most shutouts first, then by name, so the file reads as a table.
  std::vector<std::pair<std::string, int>> rows;
  for (const auto& [id, count] : shutouts) {
    if (count <= 0) continue;
    auto it = names.find(id);
    if (it == names.end()) {
      std::fprintf(stderr, "no name for %s\n", id.c_str());
      return 1;
    }
    rows.emplace_back(it->second, count);
  }
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (rows[i].first == rows[i - 1].first) {
      std::fprintf(stderr, "two pitchers named %s\n", FileText(rows[i].first).c_str());
      return 1;
    }

  std::ofstream file(out / kFileName, std::ios::binary);
  file << "# Real shutouts of the 1979 pitchers of both major leagues, derived from the public baseball\r\n"
          "# database (credited in the README). One pitcher a line: \"First Last\",shutouts. A 1979\r\n"
          "# pitcher not listed had none. Rebuilt by tools/make_shutout_list.cpp.\r\n";
  for (const auto& [name, count] : rows) file << '"' << FileText(name) << "\"," << count << "\r\n";
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", (out / kFileName).c_str());
    return 1;
  }
  std::printf("%zu pitchers\n", rows.size());
  return 0;
}
