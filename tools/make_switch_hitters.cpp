// Writes the listed switch hitters of the 1934 to 1938 seasons of league 5
// from the public baseball database (plain CSV copy; its credit is in the
// README). The database holds no league-5 seasons, so it can name only the
// persons who could stand in them and whom it knows as switch hitters: people
// batting both ways ("B"), of an age to play in those seasons (born 1890 to
// 1921), whose first major-league game came in 1947 or later, when the major
// leagues first took players from league 5. Keys are last name, one blank,
// first name.
//
// Build and run:
//   ninja -C <build> make_switch_hitters
//   <build>/tools/make_switch_hitters /work/shared/data/pubdb data/program
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tool_csv.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "BB-Switch-Hitters-1934-1938.txt";
constexpr int kBornFrom = 1890, kBornTo = 1921, kFirstOpenSeason = 1947;

int Number(const std::string& text) { return text.empty() ? 0 : std::atoi(text.c_str()); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_switch_hitters <database folder> <output folder>\n");
    return 2;
  }
  const fs::path out = fs::path(argv[2]) / kFileName;
  const auto people = halvar::tools::ReadCsvFile(fs::path(argv[1]) / "people.csv");
  const auto born = people.Column("birthYear"), first = people.Column("nameFirst"), last = people.Column("nameLast"),
             bats = people.Column("bats"), debut = people.Column("debut");

  std::vector<std::string> keys;
  for (const auto& r : people.rows) {
    if (r[bats] != "B") continue;
    const int year = Number(r[born]);
    // The debut is M/D/YYYY: its year is the last four characters.
    const int debutYear = r[debut].size() >= 4 ? Number(r[debut].substr(r[debut].size() - 4)) : 0;
    if (year < kBornFrom || year > kBornTo || debutYear < kFirstOpenSeason) continue;
    if (r[first].empty() || r[last].empty()) continue;
    keys.push_back(r[last] + " " + r[first]);
  }
  std::sort(keys.begin(), keys.end());
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (keys[i] == keys[i - 1]) {
      std::fprintf(stderr, "two players named %s\n", halvar::tools::FileText(keys[i]).c_str());
      return 1;
    }

  std::ofstream file(out, std::ios::binary);
  file << "# Listed switch hitters of the 1934 to 1938 seasons of league 5, derived from the public baseball\r\n"
          "# database (credited in the README): people it lists as batting both ways, born 1890 to 1921, whose\r\n"
          "# first major-league game came in 1947 or later. One player a line: \"Last First\". A right-handed\r\n"
          "# batter of those seasons of league 5 whose key is listed bats both ways. Rebuilt by\r\n"
          "# tools/make_switch_hitters.cpp.\r\n";
  for (const auto& key : keys) file << '"' << halvar::tools::FileText(key) << "\"\r\n";
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%zu switch hitters\n", keys.size());
  return 0;
}
