#include "league/files/leader_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "league/files/league_state.h"
#include "league_file_fixture.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace team = records::team;
namespace bl = records::batting_line;

// Batters of three clubs: 1 and 2 active in the first league, 41 inactive.
class LeaderListBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    clubs.resize(100);
    for (int c : {1, 2}) clubs[static_cast<std::size_t>(c)].Set(team::Active, 1);
    players.resize(1);
  }
  // A batter on `club` with a replay line (set 2) split between the hands.
  records::PlayerRecord& Batter(int club, int atBats, int hits, int homeRuns, int walks = 0) {
    auto& r = players.emplace_back();
    r.Set(player::TeamNumber, club);
    r.Set(player::Year, 1927);
    r.BattingVsLeft(2).Set(bl::AtBats, atBats / 2);
    r.BattingVsRight(2).Set(bl::AtBats, atBats - atBats / 2);
    r.BattingVsRight(2).Set(bl::Hits, hits);
    r.BattingVsRight(2).Set(bl::HomeRuns, homeRuns);
    r.BattingVsRight(2).Set(bl::Walks, walks);
    return r;
  }
  void Played(int club, int games) { clubs[static_cast<std::size_t>(club)].Set(team::Wins, games); }
  LeaderListsState Build() {
    LeaderListInput in;
    in.players = players;
    in.clubs = clubs;
    return BuildLeaderLists(in);
  }
  std::vector<int> List(const LeaderListsState& s, int kind, int places = 5) {
    std::vector<int> out;
    for (int p = 1; p <= places; ++p) out.push_back(s.Leaders[static_cast<std::size_t>(kind)][static_cast<std::size_t>(p)]);
    return out;
  }
  std::vector<records::PlayerRecord> players;
  std::vector<records::TeamRecord> clubs;
};

TEST_F(LeaderListBuild, RanksByValueThenHigherRecordAndLeavesOutWhoMayNotLead) {
  Played(1, 10);
  Played(2, 20);
  Batter(1, 40, 10, 3);               // 1
  Batter(2, 40, 12, 5);               // 2
  Batter(1, 40, 11, 3);               // 3: ties 1 in home runs, the higher record first
  Batter(41, 40, 20, 9);              // 4: inactive club
  Batter(1, 40, 20, 9).Set(player::HideFromLeaders, 1);  // 5: kept out
  Batter(99, 40, 20, 9);              // 6: free agent
  Batter(1, 0, 0, 0);                 // 7: never batted
  const auto s = Build();
  EXPECT_EQ(List(s, kHomeRunLeaders), (std::vector<int>{2, 3, 1, 0, 0}));
  // Only batters with 3.1 plate appearances a club game (31 for club 1's ten,
  // 62 for club 2's twenty) have an average place.
  EXPECT_EQ(List(s, kAverageLeaders), (std::vector<int>{3, 1, 0, 0, 0}));
}

TEST_F(LeaderListBuild, ReadsTheRealSeasonUntilAClubHasPlayed) {
  auto& a = Batter(1, 40, 10, 1);
  a.BattingVsRight(1).Set(bl::HomeRuns, 30);
  a.BattingVsRight(1).Set(bl::AtBats, 500);
  Batter(1, 40, 10, 2).BattingVsRight(1).Set(bl::AtBats, 500);
  EXPECT_EQ(List(Build(), kHomeRunLeaders, 2), (std::vector<int>{1, 2}));
  Played(2, 1);
  EXPECT_EQ(List(Build(), kHomeRunLeaders, 2), (std::vector<int>{2, 1}));
}

TEST_F(LeaderListBuild, KeepsTwentyPlaces) {
  Played(1, 1);
  for (int k = 1; k <= 25; ++k) Batter(1, 40, 10, k);
  const auto s = Build();
  EXPECT_EQ(s.Leaders[kHomeRunLeaders][1], 25);
  EXPECT_EQ(s.Leaders[kHomeRunLeaders][kLeaderListPlaces], 6);
  EXPECT_EQ(LeaderPlace(kHomeRunLeaders, 25, 10), 0);  // the state is filled only by the fill
}

// A player's stints with two clubs of one league rank as one combined entry,
// numbered past the file, in place of the stints; a head-to-head game links nothing.
TEST_F(LeaderListBuild, AStintsPairRanksAsOneCombinedEntry) {
  Played(1, 1);
  clubs[1].Set(team::Abbreviation, std::string("AAA"));
  clubs[2].Set(team::Abbreviation, std::string("BBB"));
  auto stint = [&](int club) {
    auto& r = Batter(club, 40, 10, 20);
    r.Set(player::LastName, std::string("Traded"));
    r.Set(player::FirstName, std::string("Tom"));
    r.BattingExtra(2).Set(records::batting_extras::Games, 10);
  };
  stint(1);               // 1
  Batter(2, 40, 10, 30);  // 2
  stint(2);               // 3
  LeaderListInput in;
  in.players = players;
  in.clubs = clubs;
  EXPECT_EQ(List(BuildLeaderLists(in), kHomeRunLeaders, 3), (std::vector<int>{4, 2, 0}));
  in.headToHead = true;
  EXPECT_EQ(List(BuildLeaderLists(in), kHomeRunLeaders, 3), (std::vector<int>{2, 3, 1}));
}

// The fill reads the league's player file, and a later write to it through the
// file layer shows at the next fill (the rows follow the file, checked).
class LeaderListFill : public testing::LeagueFileTest {};

TEST_F(LeaderListFill, FollowsThePlayerFileBetweenGames) {
  SetTeam(1, 1927);
  League().teams.TeamTable[1].Set(team::Wins, 1);
  auto write = [](std::int64_t number, int homeRuns) {
    records::PlayerRecord r;
    r.Set(player::TeamNumber, 1);
    r.Set(player::Year, 1927);
    r.BattingVsRight(2).Set(bl::AtBats, 4);
    r.BattingVsRight(2).Set(bl::HomeRuns, homeRuns);
    platform::RecordFile file(LeagueFile(player::kFileName), records::PlayerRecord::kRecordLength);
    ASSERT_TRUE(file.Write(number, r.span()));
  };
  write(1, 2);
  write(2, 1);
  const platform::kept::CheckKeptValues checking;
  FillLeaderListsFromLeague({}, false);
  EXPECT_EQ(LeaderPlace(kHomeRunLeaders, 1, 10), 1);
  EXPECT_EQ(LeaderPlace(kHomeRunLeaders, 2, 10), 2);
  write(2, 3);
  FillLeaderListsFromLeague({}, false);
  EXPECT_EQ(LeaderPlace(kHomeRunLeaders, 2, 10), 1);
  write(3, 9);  // a record added at the end
  FillLeaderListsFromLeague({}, false);
  EXPECT_EQ(LeaderPlace(kHomeRunLeaders, 3, 10), 1);
  EXPECT_TRUE(checking.Differences().empty());
  EXPECT_GT(platform::kept::ChecksOf(platform::kept::Kept::LeaderRows), 0u);
}

// What a game's set-up fills: a traded player's two stints in the file lead
// as their combined entry, past the file's records, and neither stint is named.
TEST_F(LeaderListFill, AStintsPairOfTheFileLeadsAsItsCombinedEntry) {
  SetTeam(1, 1927, true, "AAA");
  SetTeam(2, 1927, true, "BBB");
  League().teams.TeamTable[1].Set(team::Wins, 1);
  platform::RecordFile file(LeagueFile(player::kFileName), records::PlayerRecord::kRecordLength);
  std::int64_t number = 0;
  for (const auto& [club, homeRuns, name] : {std::tuple{1, 5, "Traded"}, {2, 8, "Other"}, {2, 5, "Traded"}}) {
    records::PlayerRecord r;
    r.Set(player::TeamNumber, club);
    r.Set(player::Year, 1927);
    r.Set(player::LastName, std::string(name));
    r.BattingExtra(2).Set(records::batting_extras::Games, 10);
    r.BattingVsRight(2).Set(bl::AtBats, 40);
    r.BattingVsRight(2).Set(bl::HomeRuns, homeRuns);
    ASSERT_TRUE(file.Write(++number, r.span()));
  }
  const platform::kept::CheckKeptValues checking;
  FillLeaderListsFromLeague({}, false);
  EXPECT_EQ(LeaderLists().Leaders[kHomeRunLeaders][1], 4);
  EXPECT_EQ(LeaderPlace(kHomeRunLeaders, 2, 10), 2);
  EXPECT_EQ(LeaderPlace(kHomeRunLeaders, 1, 10), 0);
  EXPECT_EQ(LeaderPlace(kHomeRunLeaders, 3, 10), 0);
  EXPECT_TRUE(checking.Differences().empty());
}

TEST_F(LeaderListFill, LeavesTheListsEmptyWithoutAPlayerFile) {
  LeaderLists().Leaders[kHomeRunLeaders][1] = 7;
  FillLeaderListsFromLeague({}, false);
  EXPECT_EQ(LeaderPlace(kHomeRunLeaders, 7, 10), 0);
}

}  // namespace
}  // namespace halvar::league
