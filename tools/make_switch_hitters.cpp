// Writes the listed switch hitters of the 1934 to 1938 seasons of league 5
// from the public baseball database (plain CSV copy; its credit is in the
// README). The database holds no league-5 season rows, so a player of those
// seasons is known only through its people file: a person it lists as batting
// both ways ("B"), of an age to play then (born 1889 to 1922), with no
// major-league batting or pitching row before 1947 (the major leagues took no
// league-5 player before then), whose recorded career reaches into 1934 to
// 1938: a final game in 1934 or later and a first game, when one is recorded,
// in 1938 or earlier. Those people are the league-5 players the database keeps
// (its Hall of Fame candidates among them), their games being league-5 games.
// Keys are last name, one blank, first name.
//
// Build and run:
//   ninja -C <build> make_switch_hitters
//   <build>/tools/make_switch_hitters /work/shared/data/pubdb data/program
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tool_csv.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "BB-Switch-Hitters-1934-1938.txt";
constexpr int kBornFrom = 1889, kBornTo = 1922;
constexpr int kFirstSeason = 1934, kLastSeason = 1938, kFirstOpenSeason = 1947;

int Number(const std::string& text) { return text.empty() ? 0 : std::atoi(text.c_str()); }

// A date M/D/YYYY: its year is the last four characters; 0 when there is none.
int DateYear(const std::string& date) { return date.size() >= 4 ? Number(date.substr(date.size() - 4)) : 0; }

// The people with a major-league row of a season before 1947.
void AddEarlyMajorLeaguers(const fs::path& file, std::set<std::string>& people) {
  const auto rows = halvar::tools::ReadCsvFile(file);
  const auto id = rows.Column("playerID"), year = rows.Column("yearID");
  for (const auto& r : rows.rows)
    if (Number(r[year]) < kFirstOpenSeason) people.insert(r[id]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_switch_hitters <database folder> <output folder>\n");
    return 2;
  }
  const fs::path in = argv[1];
  const fs::path out = fs::path(argv[2]) / kFileName;
  std::set<std::string> earlyMajorLeaguers;
  AddEarlyMajorLeaguers(in / "batting.csv", earlyMajorLeaguers);
  AddEarlyMajorLeaguers(in / "pitching.csv", earlyMajorLeaguers);
  const auto people = halvar::tools::ReadCsvFile(in / "people.csv");
  const auto id = people.Column("playerID"), born = people.Column("birthYear"), first = people.Column("nameFirst"),
             last = people.Column("nameLast"), bats = people.Column("bats"), debut = people.Column("debut"),
             final = people.Column("finalGame");

  std::vector<std::string> keys;
  for (const auto& r : people.rows) {
    if (r[bats] != "B" || earlyMajorLeaguers.count(r[id])) continue;
    const int year = Number(r[born]), from = DateYear(r[debut]), to = DateYear(r[final]);
    if (year < kBornFrom || year > kBornTo || to < kFirstSeason || (from != 0 && from > kLastSeason)) continue;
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
          "# database (credited in the README). It holds no league-5 seasons: these are the people it lists as\r\n"
          "# batting both ways, born 1889 to 1922, with no major-league row before 1947, whose recorded career\r\n"
          "# reaches into 1934 to 1938. One player a line: \"Last First\". A right-handed batter of those\r\n"
          "# seasons of league 5 whose key is listed bats both ways. Rebuilt by tools/make_switch_hitters.cpp.\r\n";
  for (const auto& key : keys) file << '"' << halvar::tools::FileText(key) << "\"\r\n";
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%zu switch hitters\n", keys.size());
  return 0;
}
