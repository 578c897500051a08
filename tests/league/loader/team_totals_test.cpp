// The real-life team totals rebuilt from a club's loaded players.
#include "league/loader/team_totals.h"

#include <gtest/gtest.h>

#include <cstring>

#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {
namespace team = records::team;
namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace tb = records::team_batting;
namespace tp = records::team_pitching;
namespace tf = records::team_fielding;
using records::PlayerRecord;
using records::TeamRecord;

// The club number and the loader slot are separate keys. The number picks the record in TeamTable
// and is matched against a player's TeamNumber, while the slot picks the row of GamePlayers. They
// differ here so that a mix-up of the two arguments cannot pass.
constexpr int kClub = 12;
constexpr int kSlot = 3;

// The tests write players and the club straight into the global League() and TeamLoader() state,
// run the sum, then read the club back through the short getters below.
class TeamTotalsTest : public halvar::testing::FreshStateTest {
 protected:
  // After the fill a 16-bit field reads 0x1111 = 4369 and a byte reads 17. A total that comes out
  // as 0 or as the exact sum therefore proves that the old content was dropped first.
  void SetUp() override {
    // Every byte of the club set, so cleared and untouched fields both show.
    std::memset(Club().bytes.data(), 0x11, Club().bytes.size());
    // This has to follow the fill, which also overwrites the active field.
    Club().Set(team::Active, 1);
  }
  static TeamRecord& Club() { return League().teams.TeamTable[kClub]; }
  static PlayerRecord& Place(int i) {
    auto& p = TeamLoader().GamePlayers[kSlot][static_cast<std::size_t>(i)];
    return p;
  }
  // TeamNumber is what ties a loaded player to the club. The reference is to the live place, so a
  // second call with the same index returns the same record with its earlier figures kept.
  static PlayerRecord& ClubPlayer(int i, int team = kClub) {
    PlayerRecord& p = Place(i);
    p.Set(player::TeamNumber, team);
    return p;
  }
  // These getters are fixed to set 1, the set that the sum writes. Hand 1 is the line against
  // left-handers and hand 2 the one against right-handers.
  static std::int16_t Batting(int item, int hand) { return Club().Get(team::BattingSplits(item, 1, hand)); }
  static std::int16_t Allowed(int item, int hand) { return Club().Get(team::PitchingSplits(item, 1, hand)); }
  static std::int16_t Extra(int which) { return Club().Get(team::FieldingExtras(1, which)); }
};

// Two players with overlapping fields show that the lines are added up rather than copied from one
// player.
TEST_F(TeamTotalsTest, AddsTheRealLinesOfTheClubsPlayers) {
  PlayerRecord& hitter = ClubPlayer(1);
  hitter.BattingVsLeft(1).Set(bl::AtBats, 100);
  hitter.BattingVsLeft(1).Set(bl::Hits, 30);
  hitter.BattingVsRight(1).Set(bl::AtBats, 300);
  hitter.BattingVsRight(1).Set(bl::SacrificeFlies, 4);
  hitter.BattingVsRight(2).Set(bl::AtBats, 999);  // replay: not counted
  hitter.BattingExtra(1).Set(be::Runs, 50);
  hitter.BattingExtra(1).Set(be::StolenBases, 12);
  hitter.BattingExtra(1).Set(be::CaughtStealing, 3);
  hitter.BattingExtra(1).Set(be::GroundedIntoDoublePlays, 9);
  // An assist at position 8 counts twice: in the team's assists, 5 + 2 = 7, and in the separate
  // outfield assists, 5. The shortstop line below adds to the first of these but not to the
  // second.
  hitter.Fielding(8, 1).Set(fl::Assists, 5);
  hitter.Fielding(6, 1).Set(fl::Assists, 2);
  hitter.Fielding(6, 1).Set(fl::Putouts, 40);
  hitter.Fielding(6, 1).Set(fl::Errors, 6);
  hitter.Fielding(6, 1).Set(fl::DoublePlays, 20);  // double plays are not summed
  hitter.Fielding(6, 1).Set(fl::TriplePlays, 1);
  hitter.Fielding(6, 1).Set(fl::GreatPlays, 7);
  // The middle argument is the statistic set and the last one the value, so this is 4 passed balls
  // in set 1.
  hitter.Set(player::PassedBalls, 1, 4);
  hitter.Set(player::CatcherStolenBases, 1, 30);
  hitter.Set(player::CatcherCaughtStealing, 1, 15);
  hitter.Set(player::PassedBalls, 2, 99);  // replay: not counted

  // A pitcher who also batted adds both kinds of line.
  PlayerRecord& pitcher = ClubPlayer(2);
  pitcher.BattingVsLeft(1).Set(bl::AtBats, 20);
  pitcher.BattingVsLeft(1).Set(bl::Hits, 2);
  // Figures allowed as a pitcher go to PitchingSplits and his own batting goes to BattingSplits.
  // The two must not mix, although both use the same batting-line fields.
  pitcher.PitchingAllowedVsLeft(1).Set(bl::HomeRuns, 8);
  pitcher.PitchingAllowedVsRight(1).Set(bl::Walks, 40);
  // The view is const but writes through to the pitcher's record, so the Set calls change the
  // player that is summed.
  const auto line = pitcher.Pitching(1);
  line.Set(pl::CompleteGames, 5);
  line.Set(pl::Saves, 2);
  line.Set(pl::EarnedRuns, 70);
  line.Set(pl::RunsAllowed, 80);
  line.Set(pl::Shutouts, 1);
  line.Set(pl::WildPitches, 6);
  line.Set(pl::Balks, 2);
  line.Set(pl::BattersFaced, 800);
  line.Set(pl::OutsPitched, 600);
  line.Set(pl::Wins, 15);  // not a team total here
  pitcher.Fielding(1, 1).Set(fl::Putouts, 10);

  SumTeamTotalsFromPlayers(kClub, kSlot);

  // 100 from the hitter and 20 from the pitcher. The 999 of set 2 would show here at once if the
  // wrong set were read.
  EXPECT_EQ(Batting(team::kSplitAtBats, 1), 120);
  EXPECT_EQ(Batting(team::kSplitHits, 1), 32);
  EXPECT_EQ(Batting(team::kSplitAtBats, 2), 300);
  EXPECT_EQ(Batting(team::kSplitSacrificeFlies, 2), 4);
  // Nobody here drew a walk, so the 0 shows that the filled field was cleared. It also shows that
  // the 40 walks allowed did not land on the batting side.
  EXPECT_EQ(Batting(team::kSplitWalks, 2), 0);
  EXPECT_EQ(Allowed(team::kSplitHomeRuns, 1), 8);
  EXPECT_EQ(Allowed(team::kSplitWalks, 2), 40);
  EXPECT_EQ(Allowed(team::kSplitAtBats, 1), 0);

  const auto batting = Club().TeamBattingTotals(1);
  EXPECT_EQ(batting.Get(tb::Runs), 50);
  EXPECT_EQ(batting.Get(tb::StolenBases), 12);
  EXPECT_EQ(batting.Get(tb::CaughtStealing), 3);
  EXPECT_EQ(batting.Get(tb::GroundedIntoDoublePlays), 9);

  const auto pitching = Club().TeamPitching(1);
  EXPECT_EQ(pitching.Get(tp::CompleteGames), 5);
  EXPECT_EQ(pitching.Get(tp::Saves), 2);
  EXPECT_EQ(pitching.Get(tp::EarnedRuns), 70);
  EXPECT_EQ(pitching.Get(tp::RunsAllowed), 80);
  EXPECT_EQ(pitching.Get(tp::Shutouts), 1);
  EXPECT_EQ(pitching.Get(tp::WildPitches), 6);
  EXPECT_EQ(pitching.Get(tp::Balks), 2);
  EXPECT_EQ(pitching.Get(tp::BattersFaced), 800);
  EXPECT_EQ(pitching.Get(tp::OutsPitched), 600);

  const auto fielding = Club().TeamFielding(1);
  EXPECT_EQ(fielding.Get(tf::Assists), 7);
  EXPECT_EQ(fielding.Get(tf::Putouts), 50);
  EXPECT_EQ(fielding.Get(tf::Errors), 6);
  EXPECT_EQ(fielding.Get(tf::TriplePlays), 1);
  EXPECT_EQ(fielding.Get(tf::GreatPlays), 7);
  // This is the 16-bit field at offset 8 of the fielding element. It is cleared from 0x1111 but
  // gets nothing from the player's 20 double plays.
  EXPECT_EQ(fielding.Get(records::At<std::int16_t>{8}), 0);
  EXPECT_EQ(Extra(team::kOutfieldAssists), 5);
  // The two unnamed extras take the catcher's figures: 30 stolen bases and 15 caught stealing.
  EXPECT_EQ(Extra(team::kFieldingExtraB), 30);
  EXPECT_EQ(Extra(team::kFieldingExtraC), 15);
  EXPECT_EQ(Extra(team::kPassedBalls), 4);
}

TEST_F(TeamTotalsTest, OnlyTheSetOneTotalsChange) {
  // This must be a copy. A reference would follow the sum's changes, and the comparisons below
  // would then compare the record with itself.
  const TeamRecord before = Club();
  SumTeamTotalsFromPlayers(kClub, kSlot);
  const TeamRecord& after = Club();
  // Set 2 of every total, and the fields between them, are byte for byte as before.
  for (int hand = 1; hand <= 2; ++hand)
    for (int item = 1; item <= 12; ++item) {
      EXPECT_EQ(after.Get(team::BattingSplits(item, 2, hand)), before.Get(team::BattingSplits(item, 2, hand)));
      EXPECT_EQ(after.Get(team::PitchingSplits(item, 2, hand)), before.Get(team::PitchingSplits(item, 2, hand)));
    }
  // Compares a raw byte range, which also reaches bytes that no field name covers. The offset is
  // printed so that a failure can be located.
  auto same = [&](std::size_t offset, std::size_t width) {
    EXPECT_EQ(std::memcmp(after.bytes.data() + offset, before.bytes.data() + offset, width), 0) << offset;
  };
  // The elements of the sets lie one after another, so offset plus width is the start of set 2.
  same(team::kTeamBattingTotalsOffset + team::kTeamBattingTotalsWidth, team::kTeamBattingTotalsWidth);
  same(team::kTeamPitchingOffset + team::kTeamPitchingWidth, team::kTeamPitchingWidth);
  same(team::kTeamFieldingOffset + team::kTeamFieldingWidth, team::kTeamFieldingWidth);
  for (int which = 1; which <= 4; ++which)
    EXPECT_EQ(after.Get(team::FieldingExtras(2, which)), before.Get(team::FieldingExtras(2, which)));
  // Fields of set 1 that are not totals: the two leading bytes of each element,
  // the texts, the team's extra-total marker and the bytes beside the named fields.
  same(team::kTeamBattingTotalsOffset, 2);
  // Within the batting element, bytes 2 to 7 and 14 to 15 are left out of these checks because the
  // sum may rewrite them.
  same(team::kTeamBattingTotalsOffset + 8, 6);
  same(team::kTeamBattingTotalsOffset + 16, 3);
  same(team::kTeamPitchingOffset, 6);
  // In the pitching element the ranges left out are bytes 6 to 9 and 20 to 33.
  same(team::kTeamPitchingOffset + 10, 10);
  same(team::kTeamPitchingOffset + 34, 14);
  same(team::kTeamFieldingOffset, 2);
  same(0, team::BattingSplits.offset);
  // Without this line the test would also pass if the sum did nothing at all.
  EXPECT_EQ(Club().TeamBattingTotals(1).Get(tb::Runs), 0);  // no player: cleared
}

// Clearing does not depend on the active field, but adding does: the 50 runs and 3 assists are
// present and still must not arrive.
TEST_F(TeamTotalsTest, InactiveClubEndsWithItsTotalsCleared) {
  Club().Set(team::Active, 0);
  ClubPlayer(1).BattingExtra(1).Set(be::Runs, 50);
  ClubPlayer(1).Fielding(7, 1).Set(fl::Assists, 3);
  SumTeamTotalsFromPlayers(kClub, kSlot);
  EXPECT_EQ(Club().TeamBattingTotals(1).Get(tb::Runs), 0);
  EXPECT_EQ(Extra(team::kOutfieldAssists), 0);
  EXPECT_EQ(Batting(team::kSplitAtBats, 1), 0);
  EXPECT_EQ(Club().TeamFielding(1).Get(records::At<std::int16_t>{8}), 0);
}

TEST_F(TeamTotalsTest, PlayersOfOtherClubsAddNothing) {
  // The last number is the club's own raised by kReleasedInMemory, so the match has to be on the
  // whole number.
  for (int other : {kClub + 1, player::kReleasedTeam, 0, kClub + player::kReleasedInMemory}) {
    SCOPED_TRACE(other);
    ClubPlayer(4, other).BattingExtra(1).Set(be::Runs, 50);
    SumTeamTotalsFromPlayers(kClub, kSlot);
    EXPECT_EQ(Club().TeamBattingTotals(1).Get(tb::Runs), 0);
  }
  // Places past the roster are not the club's either.
  TeamLoader().GamePlayers[kSlot][101].Set(player::TeamNumber, kClub);
  // The roster ends at place 100. Place 101 carries the right club number and must still be passed
  // over.
  TeamLoader().GamePlayers[kSlot][101].BattingExtra(1).Set(be::Runs, 50);
  SumTeamTotalsFromPlayers(kClub, kSlot);
  EXPECT_EQ(Club().TeamBattingTotals(1).Get(tb::Runs), 0);
}

// The sums must be built in a wider type and limited when stored. At bats reach 100 x 1000 =
// 100000, outs 100 x 400 = 40000 and triple plays 100 x 3 = 300. Cut to their width, they would
// read -31072, -25536 and 44.
TEST_F(TeamTotalsTest, SumsBeyondAFieldsWidthAreHeldAtItsLimit) {
  for (int i = 1; i <= 100; ++i) {
    PlayerRecord& p = ClubPlayer(i);
    p.BattingVsLeft(1).Set(bl::AtBats, 1000);
    p.Pitching(1).Set(pl::OutsPitched, 400);
    p.Fielding(4, 1).Set(fl::TriplePlays, 3);
  }
  SumTeamTotalsFromPlayers(kClub, kSlot);
  EXPECT_EQ(Batting(team::kSplitAtBats, 1), 32767);
  EXPECT_EQ(Club().TeamPitching(1).Get(tp::OutsPitched), 32767);
  EXPECT_EQ(Club().TeamFielding(1).Get(tf::TriplePlays), 255);
}

TEST_F(TeamTotalsTest, SlotOutsideTheTablesChangesNothing) {
  const TeamRecord before = Club();
  // Unlike an inactive club, a bad slot returns before the clearing, so the whole record must
  // compare equal.
  SumTeamTotalsFromPlayers(kClub, 5);
  EXPECT_EQ(Club(), before);
}

}  // namespace
}  // namespace halvar::league
