// What the posting keeps and the reports print, each step a run of its own on
// the bundled 1927 American League after ten seeded days of play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "mutation/sim_runs.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

class PostedFigures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::random_device rd;
    base_ = new fs::path(fs::temp_directory_path() / ("halvar-posted-figures-" + std::to_string(rd()) + std::to_string(rd())));
    const fs::path root = *base_ / "played";
    fs::create_directories(root / "C");
    for (const char* step : {"install-season 1927 AL", "autoplay --days 10 --seed 7"}) {
      const Outcome o = Sim(root, CommandWords(step));
      ASSERT_EQ(o.exit, 0) << step << "\n" << o.err;
    }
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*base_, ec);
    delete base_;
  }
  // Each test plays on its own copy of the played league.
  void SetUp() override {
    root_ = *base_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::copy(*base_ / "played", root_, fs::copy_options::recursive);
  }
  Outcome Run(const std::string& command) { return Sim(root_, CommandWords(command)); }
  fs::path League() const { return root_ / "C/vantrel-data/baseball/Seasons/BB1927AmericanLeague"; }

  static fs::path* base_;
  fs::path root_;
};
fs::path* PostedFigures::base_ = nullptr;

// The runs saved of the fielding page (the grounders a fielder took away from
// his spot), a pitcher's earned runs against each club once an error made some
// unearned, and the rest day a player took by sitting out a game all come back
// from the boxes as the games left them.
TEST_F(PostedFigures, ASynchronizedLeaguesCardsShowWhatTheyShowedBefore) {
  std::vector<std::string> cards = {"card NYA Lazzeri --page batting", "card NYA Gehrig --page batting",
                                    "card PHA Cochrane --page fielding", "card NYA Lazzeri --page fielding",
                                    "card NYA Hoyt --page pitching"};
  for (const char* club : {"BOS", "CHA", "CLE", "DET", "NYA", "PHA", "SLA", "WS1"})
    for (int place = 9; place <= 17; ++place)
      for (const char* page : {"batting", "pitching", "fielding", "vs"})
        cards.push_back(std::string("card ") + club + " " + std::to_string(place) + " --page " + page);
  std::vector<std::string> before;
  for (const std::string& c : cards) before.push_back(Run(c).out);
  // The figure itself follows the seeded games; that one of the two sluggers has one is what counts.
  ASSERT_TRUE(std::regex_search(before[0] + before[1], std::regex("Long Home Run +[0-9]+"))) << before[0] << before[1];
  const Outcome sync = Run("synchronize");
  ASSERT_EQ(sync.exit, 0) << sync.err;
  // The hit streaks aside: a played game keeps them through a game without an
  // at bat, the posting from a box ends them at any game without a hit. The
  // days played in a row too: a played game counts a day with a plate
  // appearance and a game in the field, the posting from a box any day the
  // player's line is in it (a reliever who did not bat); and so the rest day
  // those days call for.
  const auto withoutStreaks = [](const std::string& card) {
    const std::string noStreaks = std::regex_replace(card, std::regex("(Long )?Hit Streak[^\n]*\n"), "");
    const std::string noRest = std::regex_replace(noStreaks, std::regex("Injury Status: Needs Rest Day"), "Injury Status: Healthy");
    return std::regex_replace(noRest, std::regex("[0-9]+ consecutive day\\(s\\) played\n"), "");
  };
  for (std::size_t k = 0; k < cards.size(); ++k)
    EXPECT_EQ(withoutStreaks(Run(cards[k]).out), withoutStreaks(before[k])) << cards[k];
}

// The games posted again from their boxes write their news again: the news
// file comes out as the games left it, each game's items once.
TEST_F(PostedFigures, ASynchronizedLeagueHoldsEachGamesNewsOnce) {
  const auto news = [this] {
    std::ifstream in(League() / "BBnews", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = news();
  ASSERT_FALSE(before.empty());
  const Outcome sync = Run("synchronize");
  ASSERT_EQ(sync.exit, 0) << sync.err;
  EXPECT_EQ(news(), before);
}

// The MVP the posting credits is the one the box keeps, so a league posted
// again from its boxes credits the same players. The first day of seed 17
// holds a visitors' win whose home pass draws another MVP than the one the
// visitors' pass credited.
TEST_F(PostedFigures, ASynchronizedLeagueCreditsTheMvpsItCreditedBefore) {
  const fs::path root = root_.string() + "-mvp";
  fs::create_directories(root / "C");
  for (const char* step : {"install-season 1927 AL", "autoplay --days 1 --seed 17"}) {
    const Outcome o = Sim(root, CommandWords(step));
    ASSERT_EQ(o.exit, 0) << step << "\n" << o.err;
  }
  const auto mvpLines = [&root] {
    std::string lines;
    for (const char* club : {"BOS", "CHA", "CLE", "DET", "NYA", "PHA", "SLA", "WS1"})
      for (int place = 1; place <= 40; ++place) {
        const std::string command = std::string("card ") + club + " " + std::to_string(place) + " --page batting";
        const Outcome card = Sim(root, CommandWords(command));
        std::smatch mvp;
        if (card.exit == 0 && std::regex_search(card.out, mvp, std::regex("\n(MVP[^\n]*)")))
          lines += std::string(club) + " " + std::to_string(place) + " " + mvp[1].str() + "\n";
      }
    return lines;
  };
  const std::string before = mvpLines();
  ASSERT_TRUE(std::regex_search(before, std::regex("MVP +1"))) << before;
  const Outcome sync = Sim(root, CommandWords("synchronize"));
  ASSERT_EQ(sync.exit, 0) << sync.err;
  EXPECT_EQ(mvpLines(), before);
  std::error_code ec;
  fs::remove_all(root, ec);
}

// A report made while a file of the league is damaged writes nothing and says
// why; a report given no file's name is refused; a cut news file and an emptied
// address book are named by the commands that read them.
TEST_F(PostedFigures, ARefusedReportWritesNothingAndADamagedFileIsNamed) {
  const fs::path report = League() / "QVT.txt";
  ASSERT_EQ(Run("report injuries").exit, 0);
  const std::string kept = Slurp(report);
  ASSERT_FALSE(kept.empty());
  const Outcome none = Run("report records --to");
  EXPECT_NE(none.exit, 0);
  const Outcome blank = Sim(root_, {"report", "records", "--to", ""});
  EXPECT_EQ(blank.exit, 2) << blank.out;
  EXPECT_EQ(blank.out.find("written to"), std::string::npos) << blank.out;

  const fs::path book = League() / "BBRECORDS";
  fs::resize_file(book, 0);
  fs::resize_file(book, 359900);  // the book's length, every byte zero
  for (const std::string& to : {std::string(), (root_ / "records.txt").string()}) {
    const Outcome refused = Run("report records" + (to.empty() ? "" : " --to " + to));
    EXPECT_EQ(refused.exit, 3) << to;
    EXPECT_NE(refused.err.find("the report records was not written"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out.find("written to"), std::string::npos) << refused.out;
    if (!to.empty()) {
      EXPECT_FALSE(fs::exists(to));
    }
  }
  EXPECT_EQ(Slurp(report), kept);

  const fs::path news = League() / "BBnews";
  ASSERT_GT(fs::file_size(news), 692u);
  fs::resize_file(news, 692);  // inside the seventh item's record
  fs::resize_file(League() / "BBADDRESSBOOK", 0);
  for (const char* command : {"news", "summary"}) {
    const Outcome o = Run(command);
    EXPECT_EQ(o.exit, 3) << command;
    EXPECT_NE(o.err.find("BBnews"), std::string::npos) << command << "\n" << o.err;
    EXPECT_NE(o.err.find("BBADDRESSBOOK"), std::string::npos) << command << "\n" << o.err;
  }
}

// Games exported from a played league and imported into a fresh one set its
// single-game records, each under the club the player played for then: a
// player traded since is not booked under his new club.
TEST_F(PostedFigures, ImportedGamesSetSingleGameRecordsUnderTheClubsOfTheirDay) {
  const Outcome exported = Run("export-games Three --games 1,2,3");
  ASSERT_EQ(exported.exit, 0) << exported.err;
  const fs::path fresh = root_.string() + "-fresh";
  fs::create_directories(fresh / "C");
  for (const std::string& step : {std::string("install-season 1927 AL"), std::string("trade WS1 Rice NYA"),
                                  "import-games " + (League() / "Three.BBX").string(),
                                  "report records-batting --to " + (fresh / "book.txt").string()}) {
    const Outcome o = Sim(fresh, CommandWords(step));
    ASSERT_EQ(o.exit, 0) << step << "\n" << o.err;
  }
  const std::string book = Slurp(fresh / "book.txt");
  EXPECT_NE(book.find("Hits/Game"), std::string::npos) << book;
  EXPECT_NE(book.find("/1927"), std::string::npos) << book;
  EXPECT_EQ(book.find("Rice(NYA"), std::string::npos) << book;
  std::error_code ec;
  fs::remove_all(fresh, ec);
}

}  // namespace
}  // namespace halvar::testing
