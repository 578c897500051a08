// The pitcher role ratings derived from the real pitching line.
#include "league/loader/pitcher_roles.h"

#include <gtest/gtest.h>

#include <array>

#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {
namespace player = records::player;
namespace pl = records::pitching_line;

class PitcherRolesTest : public halvar::testing::FreshStateTest {
 protected:
  // The pitchers stand in slot 2 of the game players, so each test has to pass 2 as the second
  // argument of DerivePitcherRoles, next to club 12.
  static records::PlayerRecord& Place(int k) { return TeamLoader().GamePlayers[2][static_cast<std::size_t>(k)]; }
  // Fills in the club number and the three real figures and returns the live record, so later
  // edits and the derived ratings show through the same reference.
  static records::PlayerRecord& Pitcher(int k, int games, int starts, int saves, int teamNumber = 12) {
    records::PlayerRecord& p = Place(k);
    p.Set(player::TeamNumber, teamNumber);
    p.Pitching(1).Set(pl::Games, games);
    p.Pitching(1).Set(pl::GamesStarted, starts);
    p.Pitching(1).Set(pl::Saves, saves);
    return p;
  }
  static std::array<int, 3> Ratings(const records::PlayerRecord& p) {
    return {p.Get(player::StarterRating), p.Get(player::ReliefRating), p.Get(player::CloserRating)};
  }
};

TEST_F(PitcherRolesTest, RatingsFromGamesStartsAndSaves) {
  struct Case {
    int games, starts, saves;
    std::array<int, 3> expected;  // starter, relief, closer
  };
  // The limits are strict, and relief games are games less starts. 100 games with 70 starts leave
  // 30 in relief: the share 0.3 rates 1, and 2 saves in 30, or 0.067, rate the closer 1. With 7
  // saves, 0.233 rates the closer 2 and pulls relief up to 2 as well.
  const Case cases[] = {
      {33, 33, 0, {2, 0, 0}},
      {60, 0, 30, {0, 2, 2}},
      {40, 8, 1, {1, 2, 0}},   // 8/40 = 0.2; 32/40 = 0.8; 1/32 = 0.03
      {20, 19, 1, {2, 2, 2}},  // relief 0.05 is not above 0.05; closer 1/1 lifts it to 2
      {20, 1, 0, {0, 2, 0}},   // 0.05 is not above 0.05
      {100, 26, 0, {2, 2, 0}},
      {100, 25, 0, {1, 2, 0}}, // 0.25 is not above 0.25
      {100, 70, 2, {2, 1, 1}}, // relief 0.3 is not above 0.3; 2/30 above 0.05
      {100, 70, 7, {2, 2, 2}}, // 7/30 above 0.2; relief 0.3 lifted to the closer's 2
      {10, 12, 3, {2, 0, 0}},  // more starts than games: no relief share
      {0, 0, 0, {0, 0, 0}},    // never pitched
  };
  for (const Case& c : cases) {
    records::PlayerRecord& p = Pitcher(1, c.games, c.starts, c.saves);
    // No case expects a 9, so a rating the call fails to write shows up. The pitcher with no games
    // must have his three ratings written as 0, not left alone.
    p.Set(player::StarterRating, 9);
    p.Set(player::ReliefRating, 9);
    p.Set(player::CloserRating, 9);
    DerivePitcherRoles(12, 2);
    EXPECT_EQ(Ratings(p), c.expected) << c.games << " G " << c.starts << " GS " << c.saves << " SV";
  }
}

TEST_F(PitcherRolesTest, OnlyTheClubsOwnPlayersOfTheRosterAreRated) {
  // Place 100 is the last one rated; the same line at place 101 must stay untouched.
  records::PlayerRecord& own = Pitcher(100, 33, 33, 0);
  records::PlayerRecord& other = Pitcher(2, 33, 33, 0, 13);
  // 112 is the club's 12 plus 100 and must not be taken for 12.
  records::PlayerRecord& released = Pitcher(3, 33, 33, 0, 112);
  records::PlayerRecord& beyond = Pitcher(101, 33, 33, 0);
  // The 1 marks a record as untouched: rating 33 starts in 33 games would give 2, 0, 0 and wipe it
  // out.
  for (records::PlayerRecord* p : {&other, &released, &beyond}) p->Set(player::ReliefRating, 1);
  Pitcher(4, 33, 33, 0).Pitching(2).Set(pl::Saves, 40);  // replay saves do not count

  DerivePitcherRoles(12, 2);

  EXPECT_EQ(Ratings(own), (std::array<int, 3>{2, 0, 0}));
  EXPECT_EQ(Ratings(Place(4)), (std::array<int, 3>{2, 0, 0}));
  for (records::PlayerRecord* p : {&other, &released, &beyond})
    EXPECT_EQ(Ratings(*p), (std::array<int, 3>{0, 1, 0}));
}

// The other tests write and read through the same field names, so a field moved to another offset
// would still pass them. Reading the raw bytes pins the layout itself.
TEST_F(PitcherRolesTest, RatingsSitAtTheirRecordOffsets) {
  Pitcher(1, 60, 0, 30);
  DerivePitcherRoles(12, 2);
  EXPECT_EQ(Place(1).bytes[604], 0);  // starter
  EXPECT_EQ(Place(1).bytes[594], 2);  // relief
  EXPECT_EQ(Place(1).bytes[602], 2);  // closer
}

}  // namespace
}  // namespace halvar::league
