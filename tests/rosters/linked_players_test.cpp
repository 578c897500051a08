/*
 * Checks how two stints of one player are joined: ScanComboPlayers reads a player table, appends a
 * combined entry for each accepted pair and returns flags, labels and the entry each was copied
 * from. Entry 0 of a table is a blank, so players count from 1 and combined entries follow the
 * last of them. Stint and Clubs build the input, small tables try the single rules, and the last
 * test works out the pairs itself with a plain double loop and compares. The scan also reads the
 * global game's headToHead, so a test that sets it has to put it back.
 */
#include "engine/core/game_state.h"
#include "rosters/linked_players.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace halvar::rosters {
namespace {

namespace player = records::player;
namespace be = records::batting_extras;
namespace bl = records::batting_line;
namespace team = records::team;
using records::PlayerRecord;

// One stint with replay figures spread over several sets: games in set 2, hits in set 2 and
// at-bats in set 5. A team number above 100 stands for a former club, so 105 is a stint that ended
// with club 5.
PlayerRecord Stint(const std::string& last, int teamNumber, int games, int hits, int year = 1999, int age = 27) {
  PlayerRecord p;
  p.Set(player::LastName, last);
  p.Set(player::FirstName, "Ed");
  p.Set(player::TeamNumber, static_cast<std::uint8_t>(teamNumber));
  p.Set(player::Year, static_cast<std::int16_t>(year));
  p.Set(player::Age, static_cast<std::uint8_t>(age));
  p.BattingExtra(2).Set(be::Games, games);
  p.BattingExtra(2).Set(be::Runs, games / 4);
  p.Batting(2).Set(bl::Hits, hits);
  p.Batting(5).Set(bl::AtBats, hits * 4);
  // The real at-bats depend on the team number, 505 for 105 and 412 for 12, so two stints do not
  // look like the same real line unless a test makes them.
  p.RealBattingTotals().Set(bl::AtBats, 400 + teamNumber);
  return p;
}

// Every club stands at 60-60, so 120 games is the most a stint may show. Place 0 stays blank.
std::vector<records::TeamRecord> Clubs() {
  std::vector<records::TeamRecord> clubs(team::kTableTeams);
  for (int t = 1; t <= team::kLeagueTeams; ++t) {
    clubs[t].Set(team::Abbreviation, "T" + std::to_string(t).substr(0, 2));
    clubs[t].Set(team::Wins, 60);
    clubs[t].Set(team::Losses, 60);
  }
  return clubs;
}

// Flags of 0 and 0 mean the two were never paired; 1 and 0 mean they were paired and then
// rejected, with the former stint hidden.
struct PairCase {
  const char* name;
  PlayerRecord first, second;  // entries 1 and 2
  bool combined;
  int firstFlag, secondFlag;
};

TEST(LinkedPlayerScan, PairsAndRejections) {
  PlayerRecord otherYear = Stint("Ruiz", 12, 40, 30, 2000);
  PlayerRecord lowerCase = Stint("ruiz", 12, 40, 30);
  // One game past the 120 of club 12, which is enough to reject the pair.
  PlayerRecord busy = Stint("Ruiz", 12, 121, 30);  // more games than club 12's 120
  PlayerRecord twin = Stint("Ruiz", 105, 40, 30);
  // 412 is what Stint gives club 12, so real line and games agree with the other entry and the two
  // look like one record held twice.
  twin.RealBattingTotals().Set(bl::AtBats, 412);
  // Traded with his figures: the new stint holds the whole season.
  PlayerRecord carried = Stint("Ruiz", 12, 50, 20);
  carried.Set(player::NoLinkMarker, 99);
  carried.Set(player::NoLink, 1);
  // A pair left uncombined hides the former-club stint and lists the current one.
  const std::array<PairCase, 10> cases = {{
      {"traded from 5 to 12", Stint("Ruiz", 105, 40, 30), Stint("Ruiz", 12, 50, 20), true, 1, 1},
      {"two current clubs, no rejection test", Stint("Ruiz", 7, 40, 30), Stint("Ruiz", 12, 50, 20), true, 1, 1},
      {"different groups", Stint("Ruiz", 5, 40, 30), Stint("Ruiz", 45, 50, 20), false, 0, 0},
      {"different year", Stint("Ruiz", 105, 40, 30), otherYear, false, 0, 0},
      {"names differ in case", Stint("Ruiz", 105, 40, 30), lowerCase, false, 0, 0},
      {"same club as its former stint", Stint("Ruiz", 105, 40, 30), Stint("Ruiz", 5, 50, 20), false, 1, 0},
      {"more games than the club played", Stint("Ruiz", 105, 40, 30), busy, false, 1, 0},
      {"same real line and games", twin, Stint("Ruiz", 12, 40, 30), false, 1, 0},
      {"past 180 games together", Stint("Ruiz", 105, 100, 30), Stint("Ruiz", 12, 81, 20), false, 1, 0},
      {"traded with his figures", Stint("Ruiz", 105, 40, 30), carried, false, 1, 0},
  }};
  const auto clubs = Clubs();
  for (const PairCase& c : cases) {
    // Built anew for each case, because the scan appends to the table it is given.
    std::vector<PlayerRecord> table = {PlayerRecord{}, c.first, c.second};
    const LinkedPlayers out = ScanComboPlayers(table, clubs);
    // Three entries with the blank one, and a fourth when the pair is combined. The case past 180
    // games has 100 + 81 = 181.
    EXPECT_EQ(table.size(), c.combined ? 4u : 3u) << c.name;
    EXPECT_EQ(out.flags[1], c.firstFlag) << c.name;
    EXPECT_EQ(out.flags[2], c.secondFlag) << c.name;
  }
}

TEST(LinkedPlayerScan, CombinedEntrySumsReplayFiguresAndTakesTheLaterClub) {
  std::vector<PlayerRecord> table = {PlayerRecord{}, Stint("Ruiz", 105, 40, 30), Stint("Ruiz", 12, 50, 20)};
  const LinkedPlayers out = ScanComboPlayers(table, Clubs());
  ASSERT_EQ(table.size(), 4u);
  // The combined entry follows the two stints as number 3 and starts as a copy of entry 1, which
  // is why it keeps that stint's real figures.
  EXPECT_EQ(out.firstCombined, 3);
  EXPECT_EQ(out.labels[3], "T5-T12");
  EXPECT_EQ(out.copiedFrom, std::vector<int>{1});
  const PlayerRecord& c = table[3];
  EXPECT_EQ(c.Get(player::TeamNumber), 12);
  // Replay figures are added set by set: 40 + 50 games, 30 + 20 hits, and at-bats of 4 x 30 + 4 x
  // 20 = 200.
  EXPECT_EQ(c.BattingExtra(2).Get(be::Games), 90);
  EXPECT_EQ(c.Batting(2).Get(bl::Hits), 50);
  EXPECT_EQ(c.Batting(5).Get(bl::AtBats), 200);
  EXPECT_EQ(c.RealBattingTotals().Get(bl::AtBats), 505);  // the real set stays the first stint's
}

TEST(LinkedPlayerScan, FreeAgentsAndIdleStintsNeverTakePart) {
  // Entry 1 is a free agent under number 99 and entry 2 has no games, so entry 3 has no partner
  // although all three share name, year and age.
  std::vector<PlayerRecord> table = {PlayerRecord{}, Stint("Ruiz", 99, 40, 30), Stint("Ruiz", 12, 0, 0),
                                     Stint("Ruiz", 12, 50, 20)};
  const LinkedPlayers out = ScanComboPlayers(table, Clubs());
  EXPECT_EQ(table.size(), 4u);
  EXPECT_EQ(out.flags, (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(LinkedPlayerScan, AnInternetGameLinksNothing) {
  std::vector<PlayerRecord> table = {PlayerRecord{}, Stint("Ruiz", 105, 40, 30), Stint("Ruiz", 12, 50, 20)};
  engine::TheGame().Today.headToHead = true;
  const LinkedPlayers during = ScanComboPlayers(table, Clubs());
  // Put back before the checks, since the game state is global and the scan below must link again.
  engine::TheGame().Today.headToHead = false;
  EXPECT_EQ(table.size(), 3u) << "no combined entry";
  EXPECT_EQ(during.flags, (std::vector<std::uint8_t>{0, 0, 0}));
  // The same table serves twice because the first scan added nothing. The last 0 belongs to the
  // combined entry, which is not marked itself.
  EXPECT_EQ(ScanComboPlayers(table, Clubs()).flags, (std::vector<std::uint8_t>{0, 1, 1, 0})) << "linked outside one";
}

TEST(LinkedPlayerScan, ASumPastItsFieldLeavesThePairUncombined) {
  PlayerRecord a = Stint("Ruiz", 105, 40, 30), b = Stint("Ruiz", 12, 50, 20);
  // 200 + 100 = 300 does not fit the home run field, so the pair is given up rather than stored
  // with a wrong sum, and the flags are those of a rejected pair.
  a.Batting(2).Set(bl::HomeRuns, 200);
  b.Batting(2).Set(bl::HomeRuns, 100);
  std::vector<PlayerRecord> table = {PlayerRecord{}, a, b};
  const LinkedPlayers out = ScanComboPlayers(table, Clubs());
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(out.flags[1], 1);
  EXPECT_EQ(out.flags[2], 0) << "the current stint stays listed";
}

// A table of a few names over many clubs, so that most entries meet several
// others of their name, checked against the rule over every pair: from the
// last entry down, each later entry of the same group, names, year and age
// that is not yet paired pairs with it.
TEST(LinkedPlayerScan, MatchesTheRuleOverEveryPair) {
  const char* kNames[] = {"Ruiz", "Abel", "Marsh", "ruiz"};
  std::vector<PlayerRecord> table = {PlayerRecord{}};
  for (int i = 0; i < 240; ++i) {
    // 7 and 80 share no factor, so the numbers run through all 80 clubs before one comes back, and
    // none is a former club.
    const int club = 1 + (i * 7) % 80;
    // Every eleventh entry is idle and must stay out; the others have 10 to 39 games, so two
    // together stay far below 180.
    const int games = (i % 11 == 0) ? 0 : 10 + i % 30;
    table.push_back(Stint(kNames[i % 4], club, games, i % 25, 1999 + i % 2, 27 + i % 3));
  }
  // Keeps the figures from before the scan, which appends to the table; the sums at the end are
  // checked against these.
  const std::vector<PlayerRecord> before = table;
  // Two entries may pair when their keys are equal; an empty key marks one that takes no part. The
  // first name is left out because Stint gives them all the same one.
  auto key = [&](int i) {
    const PlayerRecord& p = before[static_cast<std::size_t>(i)];
    if (p.BattingExtra(2).Get(be::Games) <= 0 || LinkGroup(p.Get(player::TeamNumber)) == 0) return std::string();
    return std::to_string(LinkGroup(p.Get(player::TeamNumber))) + p.Get(player::LastName) + "|" +
           std::to_string(p.Get(player::Year)) + "|" + std::to_string(p.Get(player::Age));
  };
  const int n = static_cast<int>(before.size()) - 1;
  std::vector<int> pairedB(static_cast<std::size_t>(n) + 1, 0), expectedFlags(static_cast<std::size_t>(n) + 1, 0);
  std::vector<std::pair<int, int>> pairs;
  for (int a = n; a >= 1; --a) {
    if (key(a).empty()) continue;
    for (int b = n; b > a; --b) {
      // Only the later entry of a pair is marked as used, so it can still be the earlier one of
      // another pair. Three alike entries 1, 2 and 3 give (2, 3) and then (1, 2).
      if (pairedB[static_cast<std::size_t>(b)] || key(b) != key(a)) continue;
      pairedB[static_cast<std::size_t>(b)] = 1;
      expectedFlags[static_cast<std::size_t>(a)] = expectedFlags[static_cast<std::size_t>(b)] = 1;
      pairs.emplace_back(a, b);
    }
  }
  const LinkedPlayers out = ScanComboPlayers(table, Clubs());
  // The flags of the players alone are compared; the combined entries after n are checked through
  // the pairs.
  for (int i = 1; i <= n; ++i) EXPECT_EQ(out.flags[static_cast<std::size_t>(i)], expectedFlags[static_cast<std::size_t>(i)]) << i;
  // Current clubs only: no rejection test runs, and no sum passes its guard here.
  ASSERT_EQ(out.copiedFrom.size(), pairs.size());
  // Combined entries must stand in the order the pairs were found, so pair k is entry
  // firstCombined + k.
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const auto [a, b] = pairs[k];
    EXPECT_EQ(out.copiedFrom[k], a);
    const PlayerRecord& c = table[static_cast<std::size_t>(out.firstCombined) + k];
    // The sum comes from the two original stints, even when one of them is also part of another
    // pair.
    EXPECT_EQ(c.BattingExtra(2).Get(be::Games), before[static_cast<std::size_t>(a)].BattingExtra(2).Get(be::Games) +
                                                    before[static_cast<std::size_t>(b)].BattingExtra(2).Get(be::Games));
    // The later entry in the table gives the club, whichever of the two numbers is higher.
    EXPECT_EQ(c.Get(player::TeamNumber), before[static_cast<std::size_t>(b)].Get(player::TeamNumber));
  }
}

}  // namespace
}  // namespace halvar::rosters
