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
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kSeason = 1979;
constexpr const char* kFileName = "BB-Shutouts-1979.txt";

struct Table {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  std::size_t Column(const std::string& name) const {
    auto it = std::find(header.begin(), header.end(), name);
    if (it == header.end()) {
      std::fprintf(stderr, "missing column %s\n", name.c_str());
      std::exit(1);
    }
    return static_cast<std::size_t>(it - header.begin());
  }
};

// A CSV file with a header line and no quoted fields.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> f;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, ',')) f.push_back(cell);
  if (!line.empty() && line.back() == ',') f.push_back("");
  return f;
}

Table ReadCsv(const fs::path& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(1);
  }
  Table t;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      t.header = Split(line);
      first = false;
    } else if (!line.empty()) {
      t.rows.push_back(Split(line));
    }
  }
  return t;
}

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
    Table t = ReadCsv(db / "people.csv");
    const auto id = t.Column("playerID"), first = t.Column("nameFirst"), last = t.Column("nameLast");
    for (const auto& r : t.rows) names[r[id]] = r[first] + " " + r[last];
  }

  std::map<std::string, int> shutouts;  // by player id, over his stints
  {
    Table t = ReadCsv(db / "pitching.csv");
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
      std::fprintf(stderr, "two pitchers named %s\n", rows[i].first.c_str());
      return 1;
    }

  std::ofstream file(out / kFileName, std::ios::binary);
  file << "# Real shutouts of the 1979 pitchers of both major leagues, derived from the public baseball\r\n"
          "# database (credited in the README). One pitcher a line: \"First Last\",shutouts. A 1979\r\n"
          "# pitcher not listed had none. Rebuilt by tools/make_shutout_list.cpp.\r\n";
  for (const auto& [name, count] : rows) file << '"' << name << "\"," << count << "\r\n";
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", (out / kFileName).c_str());
    return 1;
  }
  std::printf("%zu pitchers\n", rows.size());
  return 0;
}
