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
  p.RealBattingTotals().Set(bl::AtBats, 400 + teamNumber);
  return p;
}

std::vector<records::TeamRecord> Clubs() {
  std::vector<records::TeamRecord> clubs(team::kTableTeams);
  for (int t = 1; t <= team::kLeagueTeams; ++t) {
    clubs[t].Set(team::Abbreviation, "T" + std::to_string(t).substr(0, 2));
    clubs[t].Set(team::Wins, 60);
    clubs[t].Set(team::Losses, 60);
  }
  return clubs;
}

struct PairCase {
  const char* name;
  PlayerRecord first, second;  // entries 1 and 2
  bool combined;
  bool flagged;
};

TEST(LinkedPlayerScan, PairsAndRejections) {
  PlayerRecord otherYear = Stint("Ruiz", 12, 40, 30, 2000);
  PlayerRecord lowerCase = Stint("ruiz", 12, 40, 30);
  PlayerRecord busy = Stint("Ruiz", 12, 121, 30);  // more games than club 12's 120
  PlayerRecord twin = Stint("Ruiz", 105, 40, 30);
  twin.RealBattingTotals().Set(bl::AtBats, 412);
  const std::array<PairCase, 9> cases = {{
      {"traded from 5 to 12", Stint("Ruiz", 105, 40, 30), Stint("Ruiz", 12, 50, 20), true, true},
      {"two current clubs, no rejection test", Stint("Ruiz", 7, 40, 30), Stint("Ruiz", 12, 50, 20), true, true},
      {"different groups", Stint("Ruiz", 5, 40, 30), Stint("Ruiz", 45, 50, 20), false, false},
      {"different year", Stint("Ruiz", 105, 40, 30), otherYear, false, false},
      {"names differ in case", Stint("Ruiz", 105, 40, 30), lowerCase, false, false},
      {"same club as its former stint", Stint("Ruiz", 105, 40, 30), Stint("Ruiz", 5, 50, 20), false, true},
      {"more games than the club played", Stint("Ruiz", 105, 40, 30), busy, false, true},
      {"same real line and games", twin, Stint("Ruiz", 12, 40, 30), false, true},
      {"past 180 games together", Stint("Ruiz", 105, 100, 30), Stint("Ruiz", 12, 81, 20), false, true},
  }};
  const auto clubs = Clubs();
  for (const PairCase& c : cases) {
    std::vector<PlayerRecord> table = {PlayerRecord{}, c.first, c.second};
    const LinkedPlayers out = ScanComboPlayers(table, clubs);
    EXPECT_EQ(table.size(), c.combined ? 4u : 3u) << c.name;
    EXPECT_EQ(out.flags[1] == 1 && out.flags[2] == 1, c.flagged) << c.name;
  }
}

TEST(LinkedPlayerScan, CombinedEntrySumsReplayFiguresAndTakesTheLaterClub) {
  std::vector<PlayerRecord> table = {PlayerRecord{}, Stint("Ruiz", 105, 40, 30), Stint("Ruiz", 12, 50, 20)};
  const LinkedPlayers out = ScanComboPlayers(table, Clubs());
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(out.firstCombined, 3);
  EXPECT_EQ(out.labels[3], "T5-T12");
  EXPECT_EQ(out.copiedFrom, std::vector<int>{1});
  const PlayerRecord& c = table[3];
  EXPECT_EQ(c.Get(player::TeamNumber), 12);
  EXPECT_EQ(c.BattingExtra(2).Get(be::Games), 90);
  EXPECT_EQ(c.Batting(2).Get(bl::Hits), 50);
  EXPECT_EQ(c.Batting(5).Get(bl::AtBats), 200);
  EXPECT_EQ(c.RealBattingTotals().Get(bl::AtBats), 505);  // the real set stays the first stint's
}

TEST(LinkedPlayerScan, FreeAgentsAndIdleStintsNeverTakePart) {
  std::vector<PlayerRecord> table = {PlayerRecord{}, Stint("Ruiz", 99, 40, 30), Stint("Ruiz", 12, 0, 0),
                                     Stint("Ruiz", 12, 50, 20)};
  const LinkedPlayers out = ScanComboPlayers(table, Clubs());
  EXPECT_EQ(table.size(), 4u);
  EXPECT_EQ(out.flags, (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(LinkedPlayerScan, ASumPastItsFieldLeavesThePairUncombined) {
  PlayerRecord a = Stint("Ruiz", 105, 40, 30), b = Stint("Ruiz", 12, 50, 20);
  a.Batting(2).Set(bl::HomeRuns, 200);
  b.Batting(2).Set(bl::HomeRuns, 100);
  std::vector<PlayerRecord> table = {PlayerRecord{}, a, b};
  const LinkedPlayers out = ScanComboPlayers(table, Clubs());
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(out.flags[1], 1);
}

}  // namespace
}  // namespace halvar::rosters
