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
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "BB-Switch-Hitters-1934-1938.txt";
constexpr int kBornFrom = 1890, kBornTo = 1921, kFirstOpenSeason = 1947;

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> f;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, ',')) f.push_back(cell);
  if (!line.empty() && line.back() == ',') f.push_back("");
  return f;
}

std::size_t Column(const std::vector<std::string>& header, const std::string& name) {
  auto it = std::find(header.begin(), header.end(), name);
  if (it == header.end()) {
    std::fprintf(stderr, "missing column %s\n", name.c_str());
    std::exit(1);
  }
  return static_cast<std::size_t>(it - header.begin());
}

int Number(const std::string& text) { return text.empty() ? 0 : std::atoi(text.c_str()); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_switch_hitters <database folder> <output folder>\n");
    return 2;
  }
  const fs::path in = fs::path(argv[1]) / "people.csv";
  const fs::path out = fs::path(argv[2]) / kFileName;
  std::ifstream people(in);
  if (!people) {
    std::fprintf(stderr, "cannot read %s\n", in.c_str());
    return 1;
  }
  std::string line;
  std::getline(people, line);
  const std::vector<std::string> header = Split(line);
  const auto born = Column(header, "birthYear"), first = Column(header, "nameFirst"),
             last = Column(header, "nameLast"), bats = Column(header, "bats"), debut = Column(header, "debut");

  std::vector<std::string> keys;
  while (std::getline(people, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> r = Split(line);
    if (r.size() != header.size() || r[bats] != "B") continue;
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
      std::fprintf(stderr, "two players named %s\n", keys[i].c_str());
      return 1;
    }

  std::ofstream file(out, std::ios::binary);
  file << "# Listed switch hitters of the 1934 to 1938 seasons of league 5, derived from the public baseball\r\n"
          "# database (credited in the README): people it lists as batting both ways, born 1890 to 1921, whose\r\n"
          "# first major-league game came in 1947 or later. One player a line: \"Last First\". A right-handed\r\n"
          "# batter of those seasons of league 5 whose key is listed bats both ways. Rebuilt by\r\n"
          "# tools/make_switch_hitters.cpp.\r\n";
  for (const auto& key : keys) file << '"' << key << "\"\r\n";
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%zu switch hitters\n", keys.size());
  return 0;
}
