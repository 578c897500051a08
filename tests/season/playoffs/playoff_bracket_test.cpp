// The bracket's pairings, the series patterns and the checks on game dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "records/game_score_record.h"
#include "records/league_rules_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/posting/playoff_series.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

namespace po = records::playoff;
namespace gs = records::game_score;
namespace lr = records::league_rules;

// Exercises the playoff bracket on blocks of the global league state, which this accessor hands
// out by reference, so a Set changes the live record. The fixture supplies active clubs and round
// lengths; tests then seed a block, set its pairings and read the slots back. Seeding must come
// first, because pairing refuses a block with an empty half. Wins decide both what may still be
// changed and which club moves on. The pattern tests need no league state and check hosting and
// travel days by wins needed and pattern number.
records::PlayoffRecord& B(int block) {
  return league::League().playoffs.PlayoffTable[static_cast<std::size_t>(block)];
}

class PlayoffBracketTest : public testing::FreshStateTest {
 protected:
  void SetUp() override {
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 41, 42, 43, 44, 45, 46, 47, 48}) {
      auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(t)];
      club.Set(records::team::City, "Club " + std::to_string(t));
      club.Set(records::team::Active, 1);
    }
    // Four wins are needed in each round unless a test changes it, so a series can run to seven
    // games.
    for (int b = 1; b <= 5; ++b)
      for (int round = 1; round <= 4; ++round) B(b).Set(po::WinsNeeded, static_cast<std::size_t>(round), 4);
    league::League().rules.LeagueRules.Set(lr::PlayoffFormat, 5, 1);  // "2-2-1"
  }
  // "H9 V9 ..." of the filled slots, series in order.
  static std::string Slots(int block) {
    // An entry such as "S4>V9" reads club 4 in the second slot of series 9. A slot holding 0 is
    // empty and prints nothing, so the text also proves that no other slot is filled.
    std::string out;
    for (int s = 1; s <= po::kSeries; ++s) {
      const auto i = static_cast<std::size_t>(s);
      if (const int h = B(block).Get(po::FirstEntrants, i)) out += "S" + std::to_string(h) + ">H" + std::to_string(s) + " ";
      if (const int v = B(block).Get(po::SecondEntrants, i)) out += "S" + std::to_string(v) + ">V" + std::to_string(s) + " ";
    }
    return out;
  }
};

TEST_F(PlayoffBracketTest, PairingsByTheNumberOfSeedsInAHalf) {
  // Seeds are clubs 1 to n, so a slot's club is its seed.
  const char* expected[9] = {
      "",
      "S1>H15 ",
      "S1>H13 S2>V13 ",
      "S2>H9 S3>V9 S1>H13 ",
      "S1>H9 S4>V9 S2>H10 S3>V10 ",
      "S4>H2 S5>V2 S1>H9 S2>H10 S3>V10 ",
      "S3>H2 S6>V2 S4>H3 S5>V3 S1>H9 S2>H10 ",
      "S2>H2 S7>V2 S4>H3 S5>V3 S3>H4 S6>V4 S1>H9 ",
      "S1>H1 S8>V1 S4>H2 S5>V2 S2>H3 S7>V3 S3>H4 S6>V4 ",
  };
  // Block 1 is reused for each size, so the exact text also shows that pairings of the size before
  // are gone. Where two seeds meet in series 1 to 4 their numbers add up to 9, in 9 and 10 to 5.
  // With five seeds, 4 meets 5 in series 2 while seed 1 waits in series 9.
  for (int n = 1; n <= 8; ++n) {
    std::vector<int> top;
    for (int t = 1; t <= n; ++t) top.push_back(t);
    // A lone bottom seed needs no earlier round and goes straight to the second slot of series 15.
    ASSERT_EQ(SeedPlayoffBlock(1, top, {41}), "") << n;
    ASSERT_EQ(SetPlayoffPairings(1), "") << n;
    EXPECT_EQ(Slots(1), std::string(expected[n]) + "S41>V15 ") << n;
  }
  // The bottom half by the same table: 3 seeds meet in series 11, the first waits in 14.
  ASSERT_EQ(SeedPlayoffBlock(1, {1, 2}, {41, 42, 43}), "");
  ASSERT_EQ(SetPlayoffPairings(1), "");
  EXPECT_EQ(Slots(1), "S42>H11 S43>V11 S1>H13 S2>V13 S41>H14 ");
}

TEST_F(PlayoffBracketTest, PairingRefusals) {
  EXPECT_EQ(SetPlayoffPairings(1), "Top and bottom brackets must have at least one team!");
  ASSERT_EQ(SeedPlayoffBlock(1, {1, 2}, {41}), "");
  ASSERT_EQ(SeedPlayoffBlock(2, {2}, {42}), "");
  // The refusal comes from pairing, not seeding: block 2 accepted club 2 although block 1 already
  // held it.
  EXPECT_EQ(SetPlayoffPairings(1), "Club 2 is seeded more than once or in more than one bracket!");
  ASSERT_EQ(SeedPlayoffBlock(2, {3}, {42}), "");
  ASSERT_EQ(SeedPlayoffBlock(5, {1}, {41}), "");  // the finals may repeat a block's clubs
  EXPECT_EQ(SetPlayoffPairings(1), "");
  // Within one list, a repeated club is refused at once by the seeding.
  EXPECT_NE(SeedPlayoffBlock(3, {1, 1}, {}), "");
  // One win in series 13 is enough to count as a start. Series 13 belongs to round 3, so that
  // round's length is locked while round 4 can still change.
  B(1).Set(po::FirstEntrantWins, 13, 1);
  EXPECT_EQ(SetPlayoffPairings(1), "The playoffs have already started!");
  EXPECT_EQ(SetPlayoffRoundLength(1, 3, 2), "You may not change series length after the round has started!");
  EXPECT_EQ(SetPlayoffRoundLength(1, 4, 2), "");
}

TEST_F(PlayoffBracketTest, FiveGameTwoThreeGivesTheBetterSeedTheLaterGames) {
  league::League().rules.LeagueRules.Set(lr::PlayoffFormat, 5, 0);  // "2-3"
  // Three wins make round 1 a best of five, the length for which the 2-3 format was just chosen.
  B(1).Set(po::WinsNeeded, 1, 3);
  ASSERT_EQ(SeedPlayoffBlock(1, {1, 2, 3, 4, 5, 6, 7, 8}, {41}), "");
  ASSERT_EQ(SetPlayoffPairings(1), "");
  // Under 2-3 the second slot hosts games 3, 4 and 5, so seed 1 is put there to get three home
  // games instead of two.
  EXPECT_EQ(B(1).Get(po::SecondEntrants, 1), 1);  // the first seed in the visitor slot
  EXPECT_EQ(B(1).Get(po::FirstEntrants, 1), 8);
}

TEST_F(PlayoffBracketTest, AClubTwiceInASeriesTakesAFeedingWinnerFoundNowhereInItsGroup) {
  // Series 1 won by club 1, series 2 by club 2; series 9 holds club 2 twice.
  auto won = [](int series, int home, int visitor) {
    const auto i = static_cast<std::size_t>(series);
    B(1).Set(po::FirstEntrants, i, home);
    B(1).Set(po::SecondEntrants, i, visitor);
    B(1).Set(po::FirstEntrantWins, i, 4);
  };
  won(1, 1, 8);
  won(2, 2, 7);
  // Series 9 is fed by series 1 and 2 and should hold clubs 1 and 2; club 2 stands in both slots.
  B(1).Set(po::FirstEntrants, 9, 2);
  B(1).Set(po::SecondEntrants, 9, 2);
  // Club 1 stands in series 10, the other series of 9's group: it stays out.
  B(1).Set(po::FirstEntrants, 10, 1);
  OrientPlayoffSeries(B(1));
  EXPECT_EQ(B(1).Get(po::FirstEntrants, 9), 2);
  EXPECT_EQ(B(1).Get(po::SecondEntrants, 9), 2);
  // Found nowhere in the group, club 1 takes the home slot.
  B(1).Set(po::FirstEntrants, 10, 0);
  OrientPlayoffSeries(B(1));
  // The sum 1 + 2 proves that both clubs are present without fixing which slot either one holds.
  EXPECT_EQ(B(1).Get(po::FirstEntrants, 9) + B(1).Get(po::SecondEntrants, 9), 3);
}

TEST(PlayoffPatterns, GamesAtTheVisitorSlotsPark) {
  struct Case {
    int wins, pattern;
    std::vector<int> games;
  };
  // The games listed are those the second slot hosts: 4/0 is two, three and two games, 4/1 is two,
  // two, one, one and one. Pattern 7 is not on the list and gives that slot no game.
  const Case cases[] = {
      {1, 0, {}},           {2, 0, {2}},          {2, 1, {2, 3}},          {3, 0, {3, 4, 5}},
      {3, 1, {3, 4}},       {3, 2, {2, 3}},       {4, 0, {3, 4, 5}},       {4, 1, {3, 4, 6}},
      {5, 0, {3, 4, 7, 8}}, {5, 1, {4, 5, 6, 7}}, {4, 7, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> hosted;
    // A series lasts at most 2 x wins - 1 games, so 4 wins check games 1 to 7.
    for (int g = 1; g <= 2 * c.wins - 1; ++g)
      if (VisitorSlotHosts(c.wins, c.pattern, g)) hosted.push_back(g);
    EXPECT_EQ(hosted, c.games) << c.wins << "/" << c.pattern;
  }
}

TEST(PlayoffPatterns, TravelDaysFollowThePatterns) {
  struct Case {
    int wins, pattern;
    std::vector<int> after;  // the games a travel day follows
  };
  // Travel days cannot be worked out from the hosting table alone. In 4/0 they fall where the park
  // changes, after games 2 and 5, but in 2/1 one also follows game 2 although games 2 and 3 share
  // a park.
  const Case cases[] = {
      {1, 0, {}},     {2, 0, {1, 2}}, {2, 1, {1, 2}},    {3, 0, {2}},          {3, 1, {2, 4}},
      {3, 2, {1, 3}}, {4, 0, {2, 5}}, {4, 1, {2, 4, 5, 6, 7}}, {5, 0, {2, 4, 6, 8}}, {5, 1, {3, 7}},
      {4, 7, {}},  // a stored value past the list: no travel day
      {2, 5, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> after;
    for (int g = 1; g <= 2 * c.wins - 1; ++g)
      if (TravelDayAfter(c.wins, c.pattern, g)) after.push_back(g);
    EXPECT_EQ(after, c.after) << c.wins << "/" << c.pattern;
  }
}

TEST_F(PlayoffBracketTest, DateChecksRefuseBadDaysOrderAndGamesAlreadyPlayed) {
  // With one seed in each half, both clubs go directly into series 15, the series whose dates are
  // checked.
  ASSERT_EQ(SeedPlayoffBlock(1, {1}, {41}), "");
  ASSERT_EQ(SetPlayoffPairings(1), "");
  auto& r = B(1);
  for (int g = 1; g <= 7; ++g) {
    r.Set(po::ScheduledMonths(15, g), 10);
    r.Set(po::ScheduledDays(15, g), g);
  }
  EXPECT_EQ(CheckPlayoffDate(r, 15, 1), "");
  // February 29 passes as a day, so the refusal is about order: game 3 would precede game 2 in
  // October. The check was asked about game 1 but looks at the other games' dates too.
  r.Set(po::ScheduledMonths(15, 3), 2);
  r.Set(po::ScheduledDays(15, 3), 29);
  EXPECT_EQ(CheckPlayoffDate(r, 15, 1), "Game Dates Must Be In Chronologic Order!");
  r.Set(po::ScheduledDays(15, 3), 30);
  // February 30 is out of order as well, yet the invalid day is what gets reported.
  EXPECT_EQ(CheckPlayoffDate(r, 15, 1), "Invalid Game 3 Date!");
  r.Set(po::ScheduledMonths(15, 3), 10);
  r.Set(po::ScheduledDays(15, 3), 3);
  // A league game of either club on game 1's date refuses it.
  auto& s = league::League().schedule;
  s.ScoresCount = 1;
  // Club 7 is not in the series; club 41 alone is enough to block October 1.
  s.ScoresTable[1].Set(gs::VisitorTeam, 7);
  s.ScoresTable[1].Set(gs::HomeTeam, 41);
  s.ScoresTable[1].Set(gs::Month, 10);
  s.ScoresTable[1].Set(gs::Day, 1);
  EXPECT_EQ(CheckPlayoffDate(r, 15, 1),
            "Game 1 must be played later than this date. One or more teams has already played past this date.");
  // Game 2 is on October 2, after the league game, so the same score does not stand in its way.
  EXPECT_EQ(CheckPlayoffDate(r, 15, 2), "");
}

}  // namespace
}  // namespace halvar::season
