// A club as the windows show it: its names cut at a NUL and trimmed, nothing
// read past the table, and the league's named and active clubs.
#include "league/files/club_face.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "records/team_record.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {

namespace tm = records::team;

class ClubFaceTest : public halvar::testing::FreshStateTest {
 protected:
  static records::TeamRecord& Club(int team) { return League().teams.TeamTable[static_cast<std::size_t>(team)]; }
};

TEST_F(ClubFaceTest, NamesAreCutAtANulAndTrimmed) {
  Club(3).Set(tm::City, std::string(" Boston\0xx", 10));
  Club(3).Set(tm::Nickname, "Pilgrims  ");
  Club(3).Set(tm::Year, std::int16_t{1903});
  Club(3).Set(tm::Active, std::uint8_t{1});
  const ClubFace face = ClubFaceOf(3);
  EXPECT_EQ(face.team, 3);
  EXPECT_EQ(face.city, "Boston");
  EXPECT_EQ(face.nickname, "Pilgrims");
  EXPECT_EQ(face.year, 1903);
  EXPECT_TRUE(face.active);
  EXPECT_EQ(ClubCity(3), "Boston");
}

TEST_F(ClubFaceTest, NumbersOutsideTheTableReadAsNoClub) {
  for (int team : {-1, tm::kTableTeams, tm::kTableTeams + 5}) {
    SCOPED_TRACE(team);
    EXPECT_EQ(ClubFaceOf(team).team, 0);
    EXPECT_EQ(ClubCity(team), "");
    EXPECT_EQ(ClubRecord(team).Get(tm::Year), 0);
  }
}

TEST_F(ClubFaceTest, ListsHoldTheNamedAndTheActiveClubsByNumber) {
  Club(7).Set(tm::City, "Detroit");
  Club(2).Set(tm::City, "Chicago");
  Club(2).Set(tm::Active, std::uint8_t{1});
  Club(tm::kLeagueTeams + 1).Set(tm::City, "Outside");  // past the league's clubs
  std::vector<int> named;
  for (const ClubFace& club : NamedClubs()) named.push_back(club.team);
  EXPECT_EQ(named, (std::vector<int>{2, 7}));
  EXPECT_EQ(ActiveClubs(), std::vector<int>{2});
}

}  // namespace
}  // namespace halvar::league
