// The sacrifice estimates and the range ratings of old seasons: the rules on
// single records, then the tools on a small player file, refused and failed.
#include "devtools/league_player_tools.h"

#include <gtest/gtest.h>

#include "devtools/devtools_fixture.h"
#include "league/files/league_state.h"
#include "platform/file_transaction.h"

namespace halvar::devtools {
namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerRecord;

// Stands in for the user: it keeps what the tool asks and says, and gives the same answer until a
// test changes it.
class KeptOutput : public DevtoolOutput {
 public:
  bool Ask(std::string_view q) override {
    questions.emplace_back(q);
    return answer;
  }
  void Message(std::string_view text) override { messages.emplace_back(text); }
  std::vector<std::string> messages, questions;
  bool answer = true;
};

TEST(SacrificeEstimates, EachLineFromItsOwnCounts) {
  struct Case {
    const char* name;
    int atBats, hits, doubles, homeRuns, pitchingGames;
    int flies, sacrificeHits;
  };
  // Extra-base hits lower the bunt estimate: 300 at bats and 80 hits give 4 here with 10 doubles
  // and 2 home runs, but 6 in the file test below, which has neither. Pitching games put a player
  // at the pitcher's rate.
  const Case cases[] = {
      {"a slugger's outs go negative", 550, 160, 35, 30, 0, 6, 0},
      {"a batter bunts at the low rate", 300, 80, 10, 2, 0, 1, 4},
      {"a pitcher bunts at the high rate, half to even", 60, 10, 0, 0, 30, 0, 8},
      {"all zeros", 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.Pitching(1).Set(pl::Games, c.pitchingGames);
    // Both lines get the same counts, so each must reach the same estimate and the real total must
    // be twice that, for instance 4 + 4 = 8.
    for (auto line : {p.Batting(1), p.Batting(4)}) {
      line.Set(bl::AtBats, c.atBats);
      line.Set(bl::Hits, c.hits);
      line.Set(bl::Doubles, c.doubles);
      line.Set(bl::HomeRuns, c.homeRuns);
    }
    std::string problem;
    ASSERT_TRUE(EstimateSacrifices(p, 1, &problem)) << c.name << problem;
    EXPECT_EQ(p.Batting(1).Get(bl::SacrificeFlies), c.flies) << c.name;
    EXPECT_EQ(p.Batting(4).Get(bl::SacrificeHits), c.sacrificeHits) << c.name;
    EXPECT_EQ(p.RealBattingTotals().Get(bl::SacrificeHits), 2 * c.sacrificeHits) << c.name;
    EXPECT_EQ(p.RealBattingTotals().Get(bl::SacrificeFlies), 2 * c.flies) << c.name;
    // An estimate must not feed on its own result. A second run starts from the same at bats and
    // hits and has to leave identical bytes.
    const PlayerRecord once = p;
    ASSERT_TRUE(EstimateSacrifices(p, 1, &problem));
    EXPECT_EQ(p.bytes, once.bytes) << c.name << ": twice is once";
  }
}

// At a pitcher's rate 2000 hitless at bats give more sacrifice hits than the field can hold. The
// record must come back untouched, without some fields already rewritten.
TEST(SacrificeEstimates, AValueBeyondItsFieldIsRefusedNamingPlayerAndField) {
  PlayerRecord p;
  p.Set(pr::FirstName, "Long");
  p.Set(pr::LastName, "Season");
  p.Pitching(1).Set(pl::Games, 40);
  p.Batting(1).Set(bl::AtBats, 2000);
  const PlayerRecord before = p;
  std::string problem;
  // The 7 is the record number for the message and has no part in the estimate.
  EXPECT_FALSE(EstimateSacrifices(p, 7, &problem));
  EXPECT_EQ(p.bytes, before.bytes);
  EXPECT_NE(problem.find("Long Season (record 7)"), std::string::npos) << problem;
  EXPECT_NE(problem.find("sacrifice hits batting against left-handers"), std::string::npos) << problem;
}

// Two limits apply. Few games cap a rating: 1 game allows 2, 2 allow 3, 4 allow 4, 10 allow 5 and
// 20 allow 6. Other positions also stay below the rating at the position with the most games: a
// centre fielder's 4 brings his left field from 7 to 3. Index 0 of the arrays is unused.
TEST(OldRangeRatings, CappedByGamesAndHeldBelowTheMainPosition) {
  struct Case {
    const char* name;
    std::array<int, 10> games, ratings, expected;  // by position 1 to 9
  };
  const Case cases[] = {
      {"a shortstop's few games at second", {0, 0, 0, 0, 3, 0, 150}, {0, 0, 0, 0, 9, 0, 8}, {0, 0, 0, 0, 3, 0, 8}},
      {"a centre fielder's left field held below", {0, 0, 0, 0, 0, 0, 0, 45, 140}, {0, 0, 0, 0, 0, 0, 0, 7, 4},
       {0, 0, 0, 0, 0, 0, 0, 3, 4}},
      {"a main rating of 1 leaves the others to the cap", {0, 0, 50, 45}, {0, 0, 1, 7}, {0, 0, 1, 7}},
      {"no games: every rating 0", {}, {0, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {}},
      {"equal games: the lower position is the main one", {0, 0, 0, 60, 60}, {0, 0, 0, 5, 8}, {0, 0, 0, 5, 4}},
      {"the cap by games", {0, 1, 2, 4, 10, 20, 40}, {0, 9, 9, 9, 9, 9, 9}, {0, 2, 3, 4, 5, 6, 9}},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    for (int pos = 1; pos <= 9; ++pos) {
      p.Fielding(pos, 1).Set(fl::Games, c.games[static_cast<std::size_t>(pos)]);
      p.Set(pr::RangeRating, static_cast<std::size_t>(pos), c.ratings[static_cast<std::size_t>(pos)]);
    }
    CapRangeRatings(p);
    for (int pos = 1; pos <= 9; ++pos)
      EXPECT_EQ(p.Get(pr::RangeRating, static_cast<std::size_t>(pos)), c.expected[static_cast<std::size_t>(pos)])
          << c.name << " at " << pos;
    const PlayerRecord once = p;
    CapRangeRatings(p);
    EXPECT_EQ(p.bytes, once.bytes) << c.name << ": twice is once";
  }
}

// Puts a file of two records on disk, each with at bats to estimate from and a rating too high for
// its games, so both tools have something to change.
class PlayerFileToolsTest : public test::DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    league::League().folders.LeagueFolder = "C:\\League\\";
    PlayerRecord a, b;
    a.Batting(1).Set(bl::AtBats, 300);
    a.Batting(1).Set(bl::Hits, 80);
    a.Fielding(6, 1).Set(fl::Games, 3);
    a.Set(pr::RangeRating, 6, 9);
    b.Batting(4).Set(bl::AtBats, 200);
    b.Fielding(2, 1).Set(fl::Games, 1);
    b.Set(pr::RangeRating, 2, 7);
    // The file is the bare records one after the other, with no header, so its length gives the
    // number of players.
    std::string bytes(a.bytes.begin(), a.bytes.end());
    bytes.append(b.bytes.begin(), b.bytes.end());
    WriteFile(kFile, bytes);
  }
  std::string Players() { return *platform::ReadWholeFile(platform::HostPath(kFile)); }
  static constexpr const char* kFile = "C:\\League\\BBPLAYER";
  KeptOutput out;
};

// Each tool is refused where it asks, then fails on its first disk write, then succeeds. The
// second tool works on the file the first one left.
TEST_F(PlayerFileToolsTest, EachToolRewritesEveryRecordOrNothing) {
  struct Case {
    const char* name;
    DevtoolRun run;
    bool asks;
  };
  const Case cases[] = {{"sacrifices", SacrificeEstimatesTool, true}, {"range ratings", OldRangeRatingsTool, false}};
  for (const Case& c : cases) {
    const std::string before = Players();
    out.questions.clear();
    if (c.asks) {
      out.answer = false;
      EXPECT_EQ(c.run({}, out), 0) << c.name;
      EXPECT_TRUE(Players() == before) << c.name << ": No changes nothing";
      out.answer = true;
    }
    platform::FailDiskWrite(1, true);
    EXPECT_EQ(c.run({}, out), 1) << c.name;
    // The fault is cleared before the good run.
    platform::FailDiskWrite(0);
    EXPECT_TRUE(Players() == before) << c.name << ": a failed write leaves the file";
    EXPECT_EQ(c.run({}, out), 0) << c.name;
    EXPECT_FALSE(Players() == before) << c.name;
    // Three questions for the tool that asks: the refused, the failed and the good run.
    EXPECT_EQ(out.questions.size(), c.asks ? 3u : 0u) << c.name;
  }
  PlayerRecord a;
  const std::string after = Players();
  // The first 1200 bytes are record 1, which by now carries the results of both tools.
  std::copy_n(after.begin(), 1200, a.bytes.begin());
  EXPECT_EQ(a.Batting(1).Get(bl::SacrificeHits), 6);  // 220 x 0.025 = 5.5, a half to the even 6
  EXPECT_EQ(a.Get(pr::RangeRating, 6), 3);
}

// The league-wide table is left holding the file as written, and a free-agent
// pool loaded before is read again, so nothing stale is written back from it.
TEST_F(PlayerFileToolsTest, TheLeagueTableHoldsTheNewRecordsAfterATool) {
  auto& rules = league::League().rules;
  // Deliberately out of step with the file: four blank players where the file has two.
  rules.DatabasePlayers.assign(5, PlayerRecord{});
  rules.DatabasePlayerCount = 4;
  rules.AgentsLoaded = true;
  out.answer = true;
  ASSERT_EQ(SacrificeEstimatesTool({}, out), 0);
  EXPECT_EQ(rules.DatabasePlayerCount, 2);
  // Two records and the unused slot 0, so that the index is the record number.
  ASSERT_EQ(rules.DatabasePlayers.size(), 3u);
  const std::string after = Players();
  for (std::size_t n = 1; n <= 2; ++n) {
    const auto& bytes = rules.DatabasePlayers[n].bytes;
    EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == after.substr((n - 1) * 1200, 1200)) << "record " << n;
  }
  EXPECT_EQ(rules.DatabasePlayers[1].Batting(1).Get(bl::SacrificeHits), 6);
  EXPECT_FALSE(rules.AgentsLoaded);
}

}  // namespace
}  // namespace halvar::devtools
