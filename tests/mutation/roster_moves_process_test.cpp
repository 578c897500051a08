// A roster move leaves a league every later run opens: on a league a day into
// its season, each move is made by runs of the program of its own, then a new
// run opens the league, checks it and shows the standings, and another plays
// a day; the league's files then tell one count of games played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "mutation/league_figures.h"
#include "mutation/sim_runs.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

constexpr const char* kLeagueDir = "C/vantrel-data/baseball/Seasons/BB1927AmericanLeague";

struct Move {
  const char* name;
  std::vector<const char*> steps;  // each a run of halvar-sim
  const char* said;                // what the last step prints
  const char* sheet = nullptr;     // a player spreadsheet "in.csv" in the league folder first
};
void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }

class RosterMoveProcess : public ::testing::TestWithParam<Move> {
 protected:
  // The 1927 American League after its first day, made once for the suite.
  static void SetUpTestSuite() {
    std::random_device rd;
    base_ = new fs::path(fs::temp_directory_path() / ("halvar-roster-move-" + std::to_string(rd()) + std::to_string(rd())));
    const fs::path root = *base_ / "first-day" / "drives";
    fs::create_directories(root / "C");
    ready_ = Sim(root, {"install-season", "1927", "AL"}).exit == 0 && Sim(root, {"autoplay", "--days", "1"}).exit == 0;
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*base_, ec);
    delete base_;
    base_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(ready_);
    root_ = *base_ / GetParam().name / "drives";
    fs::create_directories(root_.parent_path());
    fs::copy(*base_ / "first-day" / "drives", root_, fs::copy_options::recursive);
  }
  fs::path League() const { return root_ / kLeagueDir; }

  static fs::path* base_;
  static bool ready_;
  fs::path root_;
};
fs::path* RosterMoveProcess::base_ = nullptr;
bool RosterMoveProcess::ready_ = false;

TEST_P(RosterMoveProcess, ANewRunOpensTheLeagueAndPlaysADay) {
  const Move& move = GetParam();
  const int playedBefore = PostedIn(League()).played;
  ASSERT_GT(playedBefore, 0);
  if (move.sheet) {
    ASSERT_TRUE(std::ofstream(League() / "in.csv", std::ios::binary) << move.sheet);
  }
  Outcome made;
  for (const char* step : move.steps) {
    made = Sim(root_, CommandWords(step));
    ASSERT_EQ(made.exit, 0) << step << "\n" << made.out << made.err;
  }
  EXPECT_NE(made.out.find(move.said), std::string::npos) << made.out;

  const Outcome check = Sim(root_, {"standings"});
  EXPECT_EQ(check.exit, 0) << check.err;
  EXPECT_EQ(check.err.find("damaged"), std::string::npos) << check.err;
  const Outcome played = Sim(root_, {"autoplay", "--days", "1"});
  EXPECT_EQ(played.exit, 0) << played.err;
  EXPECT_EQ(played.err.find("damaged"), std::string::npos) << played.err;
  const Posted posted = PostedIn(League());
  EXPECT_GT(posted.played, playedBefore);
  ExpectConsistent(posted, posted.played);
}

// The club on the clock of a one-round draft is Boston's; the released
// players are the free agents it picks from.
INSTANTIATE_TEST_SUITE_P(
    Moves, RosterMoveProcess,
    ::testing::Values(
        Move{"Trade", {"trade 1 1 2"}, "traded from Boston to Chicago"},
        Move{"TradeZeroStats", {"trade 5 Ruth 1 --zero-stats"}, "replay statistics set to zero"},
        Move{"Release", {"release 1 1 --yes"}, "released to the free agents"},
        Move{"ReleasePlayed", {"release 5 Ruth --yes"}, "his record with the club stays in his place"},
        Move{"Inactivate", {"inactivate 5 Ruth --yes"}, "Babe Ruth made inactive"},
        Move{"Activate", {"inactivate 5 Ruth --yes", "activate 5 Ruth --yes"}, "Babe Ruth made active"},
        Move{"Copy", {"copy-player 5 Ruth --yes"}, "as Babe Ruth(2)"},
        // A copy has played for nobody, so it may be deleted again.
        Move{"DeleteACopy", {"copy-player 5 Ruth --yes", "delete-player 5 Ruth(2) --yes"}, "Babe Ruth(2) deleted"},
        Move{"ImportPlayers",
             {"import-players in.csv"},
             "Total Players Imported: 4",
             "Name-First,Name-Last,Team,Bat-AB\nBabe,Ruth,NYA,540\nArvel,Quintrand,NYA,120\nNed,Zorn,,50\nLou,Gehrig,BOS,584\n"},
        Move{"ReleaseFound", {"release-found --team PHA --yes"}, "released to the free agent pool"},
        Move{"DeleteFound", {"delete-found --team PHA --yes"}, "deleted"},
        Move{"DraftPick",
             {"release 3 30 --yes", "draft order --rounds 1", "draft managers --computer none", "draft pick Sewell"},
             "Boston takes Luke Sewell"},
        Move{"DraftRun",
             {"release 2 30 --yes", "release 3 30 --yes", "draft order --rounds 1", "draft managers --computer all", "draft run"},
             "round 1 pick 2: Chicago takes"}),
    [](const auto& info) { return std::string(info.param.name); });

// The at bats of a club's CSV batting rows and of its line in the league's
// batting report (the club's own totals).
int CsvAtBats(const std::string& csv, const std::string& player = {}) {
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  int column = 0, at = 0;
  for (std::istringstream heads(line); std::getline(heads, line, ','); ++at)
    if (line == "AB") column = at;
  int sum = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("Totals,", 0) == 0) continue;
    if (!player.empty() && line.find(player) == std::string::npos) continue;
    // The name's comma makes two fields, and the heading has a comma more above them.
    std::istringstream cells(line);
    std::string cell;
    for (int c = 0; std::getline(cells, cell, ','); ++c)
      if (c == column) sum += std::atoi(cell.c_str());
  }
  return sum;
}

int ClubAtBats(const std::string& report, const std::string& city) {
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(city, 0) != 0) continue;
    std::istringstream words(line.substr(11));
    int games = 0, atBats = 0;
    words >> games >> atBats;
    return atBats;
  }
  return -1;
}

// A player traded in mid-season with his statistics: the receiving club's
// team report, its CSV and its web page list what he did for it, so their
// rows add up to the club's own totals, and the club he left keeps his line
// with it; his card shows his whole season.
TEST(TradedPlayerProcess, EachClubListsWhatHeDidForIt) {
  std::random_device rd;
  const fs::path base = fs::temp_directory_path() / ("halvar-traded-line-" + std::to_string(rd()) + std::to_string(rd()));
  const fs::path root = base / "drives";
  fs::create_directories(root / "C");
  ASSERT_EQ(Sim(root, {"install-season", "1927", "AL"}).exit, 0);
  ASSERT_EQ(Sim(root, {"autoplay", "--through", "6/14"}).exit, 0);
  const Outcome traded = Sim(root, {"trade", "WS1", "Goslin", "BOS"});
  ASSERT_EQ(traded.exit, 0) << traded.err;
  ASSERT_EQ(Sim(root, {"autoplay", "--season"}).exit, 0);
  const std::string clubs = Sim(root, {"league-report", "batting"}).out;
  for (const auto& [code, city] : {std::pair{"BOS", "Boston"}, std::pair{"WS1", "Washington"}}) {
    SCOPED_TRACE(code);
    const Outcome csv = Sim(root, {"team-report", code, "--csv", "batting", "--pitchers"});
    ASSERT_EQ(csv.exit, 0) << csv.err;
    EXPECT_EQ(CsvAtBats(csv.out), ClubAtBats(clubs, city)) << csv.out;
  }
  const int withBoston = CsvAtBats(Sim(root, {"team-report", "BOS", "--csv", "batting"}).out, "Goslin");
  const int withWashington = CsvAtBats(Sim(root, {"team-report", "WS1", "--csv", "batting"}).out, "Goslin");
  const std::string card = Sim(root, {"card", "BOS", "Goslin", "--page", "batting"}).out;
  std::istringstream cardLines(card);
  int season = -1;
  for (std::string line; std::getline(cardLines, line);)
    if (season < 0 && line.rfind("Replay", 0) == 0) {
      // The batting grid's first replay row: games, plate appearances, at bats.
      std::istringstream words(line.substr(6));
      int games = 0, plate = 0;
      words >> games >> plate >> season;
    }
  EXPECT_GT(withWashington, 0);
  EXPECT_EQ(withBoston + withWashington, season) << card;
  // The web site's club page: his row there is what he did for Boston.
  ASSERT_EQ(Sim(root, {"website"}).exit, 0);
  bool listed = false;
  for (const auto& e : fs::directory_iterator(root / kLeagueDir / "WEBSITE")) {
    if (e.path().filename().string().rfind("teampage", 0) != 0) continue;
    const std::string page = Slurp(e.path());
    if (page.find("Boston") == std::string::npos || page.find("Goslin") == std::string::npos) continue;
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("Goslin,Goose", 0) != 0) continue;
      std::istringstream words(line.substr(14));
      int games = 0, plate = 0, atBats = 0;
      words >> games >> plate >> atBats;
      if (atBats == withBoston) listed = true;
    }
  }
  EXPECT_TRUE(listed) << "no club page lists Goslin with his Boston at bats";
  std::error_code ec;
  fs::remove_all(base, ec);
}

}  // namespace
}  // namespace halvar::testing
