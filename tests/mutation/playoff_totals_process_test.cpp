// A playoff series played to its end, then its clubs' playoff totals read in
// a new run of the program: the league report's playoff line of each club
// holds what the series' boxes add up to, and each box holds its game alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "mutation/sim_runs.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

struct ClubFigures {
  int games = 0, runs = 0, hits = 0;
};

// The numbers of a line after its first `skip` characters.
std::vector<int> Numbers(const std::string& line, std::size_t skip) {
  std::vector<int> out;
  std::istringstream in(line.substr(skip));
  for (std::string word; in >> word;) {
    try {
      out.push_back(std::stoi(word));
    } catch (const std::exception&) {
      out.push_back(-1);
    }
  }
  return out;
}

class PostedPlayoffSeries : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    base_ = fs::temp_directory_path() / ("halvar-playoff-totals-" + std::to_string(rd()) + std::to_string(rd()));
    root_ = base_ / "drives";
    fs::create_directories(root_ / "C");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  Outcome Run(const std::string& command) { return Sim(root_, CommandWords(command)); }

  fs::path base_, root_;
};

TEST_F(PostedPlayoffSeries, TheClubsTotalsReadInANewRunAddUpTheSeriesBoxes) {
  for (const char* step : {"install-season 1927 AL", "playoffs seed 1 --top NYA --bottom PHA",
                           "playoffs pair 1 --rounds 7", "playoffs play --seed 3"}) {
    const Outcome o = Run(step);
    ASSERT_EQ(o.exit, 0) << step << "\n" << o.out << o.err;
  }
  // Each box's line score: "1927 <city>   innings...   R  H  E".
  std::map<std::string, ClubFigures> boxes;
  int games = 0;
  for (int game = 1;; ++game) {
    const Outcome box = Run("box " + std::to_string(game));
    if (box.exit != 0 || box.out.find("Playoff - Game") == std::string::npos) break;
    ++games;
    std::istringstream in(box.out);
    int lines = 0;
    std::vector<int> hits;  // the visitors', then the home side's
    std::vector<int> allowed;  // each staff's total row: the visitors' first
    bool staff = false;
    for (std::string line; std::getline(in, line);) {
      if (line.find(" IP  H  R ER") != std::string::npos) {
        staff = true;
        continue;
      }
      if (staff && line.starts_with(" ") && line.find_first_not_of(' ') > 20) {
        staff = false;
        const std::vector<int> n = Numbers(line, 0);
        ASSERT_GE(n.size(), 2u) << line;
        allowed.push_back(n[1]);
        continue;
      }
      if (lines == 2 || !line.starts_with("1927 ")) continue;
      ++lines;
      const std::string city = line.substr(5, line.find("  ") - 5);
      const std::vector<int> n = Numbers(line, 30);
      ASSERT_GE(n.size(), 3u) << line;
      ClubFigures& f = boxes[city.substr(0, 11)];
      ++f.games;
      f.runs += n[n.size() - 3];
      f.hits += n[n.size() - 2];
      hits.push_back(n[n.size() - 2]);
    }
    ASSERT_EQ(lines, 2) << box.out;
    // A staff allowed the other side's hits of this game, not the series' so far.
    ASSERT_EQ(allowed.size(), 2u) << box.out;
    EXPECT_EQ(allowed[0], hits[1]) << box.out;
    EXPECT_EQ(allowed[1], hits[0]) << box.out;
  }
  ASSERT_GE(games, 4);
  ASSERT_EQ(boxes.size(), 2u);

  const Outcome report = Run("league-report batting --playoffs");
  ASSERT_EQ(report.exit, 0) << report.err;
  std::istringstream in(report.out);
  int clubs = 0;
  for (std::string line; std::getline(in, line);) {
    const auto it = boxes.find(line.substr(0, line.find("  ")));
    if (it == boxes.end()) continue;
    ++clubs;
    // G AB H 2B 3B HR Runs ...
    const std::vector<int> n = Numbers(line, 12);
    ASSERT_GE(n.size(), 7u) << line;
    EXPECT_EQ(n[0], it->second.games) << line;
    EXPECT_EQ(n[2], it->second.hits) << line;
    EXPECT_EQ(n[6], it->second.runs) << line;
  }
  EXPECT_EQ(clubs, 2) << report.out;
}

// The playoffs as a person runs them from the command line around a season:
// shown before any seed, played before the season's last days and by
// autoplay --playoffs once it is over, and cleared back to the seeds (which
// stay, for pairing again at once). The playoff games posted before league
// games stay in the scores, said so, and the league games after them keep
// their numbers and boxes.
TEST_F(PostedPlayoffSeries, AroundTheSeasonThePlayoffsAreShownPlayedAndCleared) {
  ASSERT_EQ(Run("install-season 1927 AL").exit, 0);
  const Outcome none = Run("playoffs show");
  EXPECT_EQ(none.exit, 0) << none.err;
  EXPECT_EQ(none.out, "No playoff block is seeded: playoffs seed BLOCK --top CLUB... seeds one.\n");

  ASSERT_EQ(Run("autoplay --through 9/30").exit, 0);
  for (const char* step : {"playoffs seed 1 --top NYA --bottom PHA", "playoffs pair 1 --rounds 7", "playoffs play"})
    ASSERT_EQ(Run(step).exit, 0) << step;
  const Outcome rest = Run("autoplay --season --playoffs");
  ASSERT_EQ(rest.exit, 0) << rest.err;
  EXPECT_NE(rest.out.find("\n0 playoff games played\n"), std::string::npos) << rest.out;
  // Nothing is left of the season or of the playoffs: nothing to do.
  const Outcome nothing = Run("autoplay --playoffs");
  EXPECT_EQ(nothing.exit, 1) << nothing.out;
  EXPECT_NE(nothing.err.find("nothing to play: the season is over"), std::string::npos) << nothing.err;
  EXPECT_NE(nothing.out.find("\n0 playoff games played\n"), std::string::npos) << nothing.out;

  auto count = [](const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; ++at) ++n;
    return n;
  };
  const std::size_t between = count(Run("games").out, " P-Oct ");
  ASSERT_GE(between, 4u);
  // Asked first, as the window asks: nothing is cleared without --yes.
  const Outcome asked = Run("playoffs clear");
  EXPECT_EQ(asked.exit, 1);
  EXPECT_NE(asked.out.find("Nothing was changed: add --yes to go ahead."), std::string::npos) << asked.out;
  EXPECT_EQ(count(Run("games").out, " P-Oct "), between);
  const Outcome cleared = Run("playoffs clear --yes");
  ASSERT_EQ(cleared.exit, 0) << cleared.err;
  EXPECT_EQ(cleared.out, "The playoffs were cleared: 0 playoff games taken out of the scores. " + std::to_string(between) +
                             " playoff games lie between league games and stay in the scores, so that no league "
                             "game's box loses its score.\n");
  const Outcome seeds = Run("playoffs show");
  EXPECT_EQ(seeds.out.substr(0, seeds.out.find("\nRound 1")), "Bracket 1\nSeeds: 1.New York 9.Philadelphia") << seeds.out;
  EXPECT_EQ(seeds.out.find("Series "), std::string::npos) << seeds.out;
  const int posted = 616 + static_cast<int>(between);
  for (int n : {1, posted - 1, posted}) {
    const Outcome box = Run("box " + std::to_string(n));
    EXPECT_EQ(box.exit, 0) << n << ": " << box.err;
    EXPECT_EQ(box.out.find("Playoff - Game"), std::string::npos) << n;
  }

  // Paired again at once, the series is played after the season by autoplay --playoffs,
  // and a clear then takes its games out of the scores.
  ASSERT_EQ(Run("playoffs pair 1").exit, 0);
  const Outcome after = Run("autoplay --playoffs");
  ASSERT_EQ(after.exit, 0) << after.err;
  EXPECT_NE(after.out.find("\nChampion: "), std::string::npos) << after.out;
  const std::size_t played = count(Run("games").out, " P-Oct ") - between;
  ASSERT_GE(played, 4u);
  const Outcome again = Run("playoffs clear --yes");
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_TRUE(again.out.starts_with("The playoffs were cleared: " + std::to_string(played) +
                                    " playoff games taken out of the scores. "))
      << again.out;
}

}  // namespace
}  // namespace halvar::testing
