// A club shows one code wherever a person reads it: the standings, the
// leaders, the box scores and their play-by-play, and the head-to-head table,
// in each bundled whole season after its first days.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "mutation/sim_runs.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A play-by-play line whose description fills the log's 120 characters (from
// its 27th column): its last word may be cut there ("Oak" of Oakland), no code.
constexpr std::size_t kFullPlayLine = 26 + 120;

// Every word of `text` spelled as one of `codes` in another case ("Bos" for
// BOS), with its line.
std::vector<std::string> OtherSpellings(const std::string& text, const std::set<std::string>& codes) {
  std::vector<std::string> found;
  std::istringstream lines(text);
  const std::regex word(R"(\b[A-Z][A-Za-z0-9]{1,2}\b)");
  for (std::string line; std::getline(lines, line);) {
    for (std::sregex_iterator it(line.begin(), line.end(), word), end; it != end; ++it) {
      const std::string w = it->str();
      const bool cut = line.size() == kFullPlayLine && static_cast<std::size_t>(it->position() + it->length()) == line.size();
      if (!cut && !codes.count(w) && codes.count(Upper(w))) found.push_back(w + " in: " + line);
    }
  }
  return found;
}

struct Season {
  int year;
  int days;  // through the opening day of every club
};

class ClubCodes : public ::testing::TestWithParam<Season> {
 protected:
  void SetUp() override {
    std::random_device rd;
    base_ = fs::temp_directory_path() / ("halvar-club-codes-" + std::to_string(rd()) + std::to_string(rd()));
    root_ = base_ / "drives";
    fs::create_directories(root_ / "C");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  fs::path base_, root_;
};

TEST_P(ClubCodes, OneCodeAClubInEveryList) {
  const std::string year = std::to_string(GetParam().year);
  ASSERT_EQ(Sim(root_, {"install-season", year}).exit, 0);
  const Outcome played = Sim(root_, {"autoplay", "--days", std::to_string(GetParam().days)});
  ASSERT_EQ(played.exit, 0) << played.err;
  const Outcome standings = Sim(root_, {"standings"});
  ASSERT_EQ(standings.exit, 0) << standings.err;

  // The standings name each club and its code: the public data's, in capitals.
  std::set<std::string> codes;
  const std::regex row(R"(^  \S.*? +([A-Za-z0-9]+) +\d+-\d+ +[0-9.]+ )");
  std::istringstream lines(standings.out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    EXPECT_EQ(m[1].str(), Upper(m[1].str())) << line;
    EXPECT_TRUE(codes.insert(m[1].str()).second) << "two clubs share " << m[1].str();
  }
  ASSERT_GE(codes.size(), 16u) << standings.out;

  std::string shown = played.out;  // the leaders
  const Outcome table = Sim(root_, {"versus-table"});
  ASSERT_EQ(table.exit, 0) << table.err;
  shown += table.out;
  for (int game = 1;; ++game) {
    const Outcome box = Sim(root_, {"box", std::to_string(game), "--pbp", "--recap"});
    if (box.exit != 0) {
      ASSERT_GT(game, 1) << box.err;
      break;
    }
    shown += box.out;
  }
  const auto other = OtherSpellings(shown, codes);
  EXPECT_TRUE(other.empty()) << other.size() << " other spellings, the first: " << other.front();
}

INSTANTIATE_TEST_SUITE_P(BundledSeasons, ClubCodes, ::testing::Values(Season{1927, 1}, Season{1968, 1}, Season{2019, 9}),
                         [](const auto& info) { return std::to_string(info.param.year); });

}  // namespace
}  // namespace halvar::testing
