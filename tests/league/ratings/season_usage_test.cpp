// Season games and durability from real usage, for slot players and the league table.
#include "league/ratings/season_usage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "league/loader/daily_status.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/era_record.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace rules = records::league_rules;
namespace extra = records::player_extra;
using records::PlayerRecord;

// The three numbers differ so that a slot, a place and a club number cannot stand in for one
// another unnoticed.
constexpr int kSlot = 2;
constexpr int kPlace = 7;
constexpr int kClub = 12;

class SeasonUsageTest : public halvar::testing::FreshStateTest {
 protected:
  // The factor of 1 marks the statistics as raw. The era rows give 1990 a full schedule and 2020 a
  // short one, and the player starts in the 1990 row; tests that need another season change the
  // key or the row afterwards.
  void SetUp() override {
    League().teams.SeasonLengthFactor = 1;
    SetEraGames(1990, 1, 162);
    SetEraGames(2020, 1, 60);
    Player().Set(player::TeamNumber, kClub);
    Player().Set(player::Year, 1990);
    Player().Set(player::League, 1);
  }
  static void SetEraGames(int year, int league, int games) { League().era.At(year, league).Set(records::era::Games, games); }
  static PlayerRecord& Player() { return TeamLoader().GamePlayers[kSlot][kPlace]; }
  static records::PlayerExtraRecord& Extra() { return TeamLoader().GamePlayers2[kSlot][kPlace]; }
  static int UsageGames() { return DailyStatus().UsageSeasonGames[kSlot][kPlace]; }
  // Kept apart from the usage count because the two can differ: the availability window lowers
  // this one even when the rule for transaction dates is off.
  static int AvailableGames() { return SeasonUsage().AvailableSeasonGames[kSlot][kPlace]; }
  static void UseTransactionDates(bool on) { League().rules.LeagueRules.Set(rules::UseTransactionDates, on ? 1 : 0); }
  // A month and day of 0 leave that end of the window open.
  static void Window(PlayerRecord& p, int fromMonth, int fromDay, int toMonth, int toDay) {
    p.Set(player::AvailableFromMonth, fromMonth);
    p.Set(player::AvailableFromDay, fromDay);
    p.Set(player::AvailableToMonth, toMonth);
    p.Set(player::AvailableToDay, toDay);
  }
  static void Inactive(PlayerRecord& p, std::size_t k, int startMonth, int startDay, int stopMonth, int stopDay) {
    p.Set(player::InactiveStartMonth, k, startMonth);
    p.Set(player::InactiveStartDay, k, startDay);
    p.Set(player::InactiveStopMonth, k, stopMonth);
    p.Set(player::InactiveStopDay, k, stopDay);
  }
  // Work is given in outs, three to an inning, so 660 is 220 innings. The games are entered both
  // as pitching games and as fielding games at position 1.
  static void Pitcher(PlayerRecord& p, int games, int starts, int outs) {
    p.Pitching(1).Set(pl::Games, games);
    p.Pitching(1).Set(pl::GamesStarted, starts);
    p.Pitching(1).Set(pl::OutsPitched, outs);
    p.Fielding(1, 1).Set(fl::Games, games);
  }
  // A position player with `games` real games at `position` and `appearances` plate appearances.
  static void Batter(PlayerRecord& p, int position, int games, int appearances) {
    p.Fielding(position, 1).Set(fl::Games, games);
    p.BattingExtra(1).Set(be::Games, games);
    // The two at-bat shares and the 10 walks add up to the appearances asked for: 700 becomes 175
    // + 515 + 10.
    p.Batting(1).Set(bl::AtBats, appearances / 4);
    p.Batting(4).Set(bl::AtBats, appearances - appearances / 4 - 10);
    p.Batting(4).Set(bl::Walks, 10);
  }
};

TEST_F(SeasonUsageTest, SeasonGamesFollowTheAvailabilityWindowAndInactivePeriods) {
  struct Case {
    const char* name;
    std::function<void(PlayerRecord&)> edit;
    bool transactionDates;
    int usage;
    int available;
  };
  // The last two numbers are the usage count and the available count. They part only where a
  // window is set and the dates are not used: 162 against 112. A start on April 10 costs 9 games,
  // and the window that ends on April 20 comes out at the same 30 as the long absence.
  const std::vector<Case> cases = {
      {"whole season", [](PlayerRecord&) {}, true, 162, 162},
      {"June 1 to September 30", [](PlayerRecord& p) { Window(p, 6, 1, 9, 30); }, true, 112, 112},
      {"same window, dates not used", [](PlayerRecord& p) { Window(p, 6, 1, 9, 30); }, false, 162, 112},
      {"from April 10", [](PlayerRecord& p) { Window(p, 4, 10, 0, 0); }, true, 153, 153},
      {"until April 20", [](PlayerRecord& p) { Window(p, 0, 0, 4, 20); }, true, 30, 30},
      {"months outside April to September change nothing", [](PlayerRecord& p) { Window(p, 3, 15, 10, 2); }, true, 162, 162},
      {"inactive May 10 to June 5", [](PlayerRecord& p) { Inactive(p, 2, 5, 10, 6, 5); }, true, 140, 140},
      {"an inactive period within one month does not count", [](PlayerRecord& p) { Inactive(p, 1, 5, 1, 5, 28); }, true, 162, 162},
      {"an inactive period without a start month does not count", [](PlayerRecord& p) { Inactive(p, 1, 0, 1, 7, 1); }, true, 162, 162},
      {"a long absence is bounded to 30", [](PlayerRecord& p) { Inactive(p, 5, 4, 1, 9, 1); }, true, 30, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A blank record drops the dates of the case before. It also clears the season key, which has
    // to be set again so that the 162 games of 1990 are found.
    Player() = PlayerRecord{};
    Player().Set(player::Year, 1990);
    Player().Set(player::League, 1);
    c.edit(Player());
    UseTransactionDates(c.transactionDates);
    ComputeUsageSeasonGames(kSlot, kPlace);
    EXPECT_EQ(UsageGames(), c.usage);
    EXPECT_EQ(AvailableGames(), c.available);
  }
}

// The player has both an inactive period and a window. With the additional dates switched off the
// inactive period is ignored, while the window from June 1 still brings the 162 games down.
TEST_F(SeasonUsageTest, AdditionalTransactionDatesCanBeSwitchedOff) {
  UseTransactionDates(true);
  League().rules.LeagueRules.Set(rules::DontUseAdditionalTransactionDates, 1);
  Inactive(Player(), 1, 5, 10, 6, 5);
  Window(Player(), 6, 1, 0, 0);
  ComputeUsageSeasonGames(kSlot, kPlace);
  EXPECT_EQ(UsageGames(), 108);
}

TEST_F(SeasonUsageTest, The2020SeasonCountsItsShortScheduleOnce) {
  Player().Set(player::Year, 2020);
  // This is the window that takes a 162-game season to 112, so an unchanged 60 below shows that it
  // was passed over.
  Window(Player(), 6, 1, 9, 30);
  UseTransactionDates(true);
  // Raw statistics: the 60 games stand, the window is not applied.
  ComputeUsageSeasonGames(kSlot, kPlace);
  EXPECT_EQ(UsageGames(), 60);
  EXPECT_EQ(AvailableGames(), 60);
  // Statistics stored scaled up to a full season: 60 x 162 / 60, then the window.
  League().teams.SeasonLengthFactor = 162.0 / 60.0;
  ComputeUsageSeasonGames(kSlot, kPlace);
  EXPECT_EQ(UsageGames(), 112);
}

TEST_F(SeasonUsageTest, SeasonGamesNeedAKnownSeasonAndAPlace) {
  // A factor not yet worked out counts as 1; a season without games as 162.
  League().teams.SeasonLengthFactor = 0;
  SetEraGames(1990, 1, 0);
  ComputeUsageSeasonGames(kSlot, kPlace);
  EXPECT_EQ(UsageGames(), 162);
  Player().Set(player::Year, 1700);
  ComputeUsageSeasonGames(kSlot, kPlace);
  EXPECT_EQ(UsageGames(), 162);
  // Player index 0 is no player.
  DailyStatus().UsageSeasonGames[kSlot][0] = 5;
  // The 5 stored beforehand is a marker: a call for place 0 must return without writing, or it
  // would be replaced by a season count.
  ComputeUsageSeasonGames(kSlot, 0);
  EXPECT_EQ(DailyStatus().UsageSeasonGames[kSlot][0], 5);
}

TEST_F(SeasonUsageTest, DurabilityFromRealUsage) {
  struct Case {
    const char* name;
    std::function<void(PlayerRecord&)> edit;
    int durability;
  };
  // Starters are rated on games over season games: Int(34 / 162 / 0.025 + 0.5) = 8, and 220
  // innings add 1. For position players the half season gives Int(10 x 81 / 162 + 0.1) = 5 and the
  // shortstop Int(10 x 140 / 162 + 0.1) = 8. In the tie at 30 games the answer is the 4 of the
  // reliever with the same pitching line.
  const std::vector<Case> cases = {
      {"a regular of 160 games and 700 appearances", [](PlayerRecord& p) { Batter(p, 6, 160, 700); }, 10},
      {"a half-season regular", [](PlayerRecord& p) { Batter(p, 4, 81, 320); }, 5},
      {"a starter of 34 starts and 220 innings", [](PlayerRecord& p) { Pitcher(p, 34, 34, 660); }, 9},
      {"a reliever of 70 games and 65 innings", [](PlayerRecord& p) { Pitcher(p, 70, 0, 195); }, 10},
      {"a reliever of 30 games and 40 innings", [](PlayerRecord& p) { Pitcher(p, 30, 0, 120); }, 4},
      {"a pitcher of 12 innings", [](PlayerRecord& p) { Pitcher(p, 8, 0, 36); }, 1},
      {"a catcher of 90 games gets 2 more", [](PlayerRecord& p) { Batter(p, 2, 90, 300); }, 8},
      {"a catcher of 140 games gets 1 more", [](PlayerRecord& p) { Batter(p, 2, 140, 560); }, 9},
      {"a shortstop of 140 games", [](PlayerRecord& p) { Batter(p, 6, 140, 560); }, 8},
      {"no real games at all", [](PlayerRecord&) {}, 1},
      {"a pitcher wins a tie with a fielding position",
       [](PlayerRecord& p) {
         Pitcher(p, 30, 0, 120);
         Batter(p, 3, 30, 100);
       },
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player() = PlayerRecord{};
    Player().Set(player::Year, 1990);
    Player().Set(player::League, 1);
    // Starting from 5 shows that the 1 for a player without real games is written and not just
    // left over.
    Player().Set(player::Durability, 5);
    c.edit(Player());
    DerivePlayerDurability(kClub, kSlot, kPlace);
    EXPECT_EQ(Player().Get(player::Durability), c.durability);
    // The derivation works out the season games itself, so no separate call has to come before it.
    EXPECT_EQ(UsageGames(), 162);
  }
}

TEST_F(SeasonUsageTest, PrimaryPositionIsTheOneWithMostRealGames) {
  // With no real games anywhere the answer is 10, one past the nine fielding positions.
  EXPECT_EQ(PrimaryPosition(Player()), 10);
  Player().Fielding(7, 1).Set(fl::Games, 40);
  Player().Fielding(9, 1).Set(fl::Games, 40);
  // Equal games go to the lower position number, so 9 needs a 41st game to pass 7. The pitching
  // games further down count for position 1, which then wins its tie at 41 in the same way.
  EXPECT_EQ(PrimaryPosition(Player()), 7);
  Player().Fielding(9, 1).Set(fl::Games, 41);
  EXPECT_EQ(PrimaryPosition(Player()), 9);
  Player().Pitching(1).Set(pl::Games, 41);
  EXPECT_EQ(PrimaryPosition(Player()), 1);
  Player().Fielding(9, 2).Set(fl::Games, 100);  // replay games do not count
  EXPECT_EQ(PrimaryPosition(Player()), 1);
}

TEST_F(SeasonUsageTest, ShortAvailabilityRaisesTheShareOfTheGamesPlayed) {
  UseTransactionDates(true);
  Window(Player(), 7, 1, 9, 30);  // 85 season games
  Batter(Player(), 8, 84, 330);
  // The dates rule and the window must be in place before this call, which takes the 85 season
  // games from them.
  DerivePlayerDurability(kClub, kSlot, kPlace);
  EXPECT_EQ(UsageGames(), 85);
  // 84 of 85 games give 10, but 84 of the league's 162 is below 0.97: held to 9.
  EXPECT_EQ(Player().Get(player::Durability), 9);
}

TEST_F(SeasonUsageTest, RawStatisticsOf2020ScaleThePitcherThresholds) {
  Player().Set(player::Year, 2020);
  Pitcher(Player(), 12, 12, 225);  // 75 innings in the 60-game season
  DerivePlayerDurability(kClub, kSlot, kPlace);
  EXPECT_EQ(UsageGames(), 60);
  // Int(12 / 60 / 0.025 + 0.5) = 8, and 75 innings pass 200 x 60 / 162.
  EXPECT_EQ(Player().Get(player::Durability), 9);
  // The same line over a full 1990 season is a spot starter.
  Player().Set(player::Year, 1990);
  // Int(12 / 162 / 0.025 + 0.5) = 3, and 75 innings are well short of the 200 that a full season
  // asks for, so nothing is added.
  DerivePlayerDurability(kClub, kSlot, kPlace);
  EXPECT_EQ(Player().Get(player::Durability), 3);
}

TEST_F(SeasonUsageTest, OldLeagueFivePlayersKeepTheirTeamGamesDurability) {
  SetEraGames(1935, 5, 70);
  Player().Set(player::Year, 1935);
  Player().Set(player::League, 5);
  // The real won-lost record gives 45 + 35 = 80 team games, and these are the divisor, not the 70
  // games of the era row.
  auto& club = League().teams.TeamTable[kClub];
  club.Set(records::team::RealWins, 45);
  club.Set(records::team::RealLosses, 35);
  Batter(Player(), 6, 40, 160);
  // Int(10 x 40 / 80 + 0.5) = 5, then 1.5 x 6 = 9.
  DerivePlayerDurability(kClub, kSlot, kPlace);
  EXPECT_EQ(Extra().Get(extra::TeamGamesDurabilityMark), kTeamGamesDurabilityMark);
  EXPECT_EQ(Extra().Get(extra::TeamGamesDurability), 9);
  EXPECT_EQ(Player().Get(player::Durability), 9);
  // Later derivations copy the kept value, whatever the statistics say now.
  Player().BattingExtra(1).Set(be::Games, 5);
  // Worked out anew, 5 games would give Int(10 x 5 / 80 + 0.5) = 1 and then 1.5 x 2 = 3, so a 9
  // can only be the kept value.
  DerivePlayerDurability(kClub, kSlot, kPlace);
  EXPECT_EQ(Player().Get(player::Durability), 9);
  // A 1946 season of the same league is derived as usual.
  Player().Set(player::Year, 1946);
  SetEraGames(1946, 5, 70);
  // The mark is still in the extra record, so the season year decides here: 1935 and 1940 take the
  // kept value's path, 1946 does not.
  DerivePlayerDurability(kClub, kSlot, kPlace);
  EXPECT_EQ(Player().Get(player::Durability), 1);
}

TEST_F(SeasonUsageTest, TeamGamesDurabilityOfAPitcherAndWithoutAClubRecord) {
  SetEraGames(1940, 5, 60);
  Player().Set(player::Year, 1940);
  Player().Set(player::League, 5);
  // The 15 games count, not the 10 starts, and a pitcher's share is multiplied by 40 where a
  // position player's is multiplied by 10.
  Pitcher(Player(), 15, 10, 270);
  // No real won-lost for the club: the league-season's 60 games stand in.
  // Int(15 / 60 x 40 + 0.5) = 10, then 1.5 x 11 bounded to 10.
  DerivePlayerDurability(kClub, kSlot, kPlace);
  EXPECT_EQ(Player().Get(player::Durability), 10);
  // Called directly, the function works from the team games it is given and does not return the 10
  // just kept for this player.
  EXPECT_EQ(TeamGamesDurabilityFor(Player(), 200), 6);  // Int(3.5) = 3, 1.5 x 4
  EXPECT_EQ(TeamGamesDurabilityFor(Player(), 0), 10);   // at least one game
}

class DatabaseDurabilityTest : public SeasonUsageTest {
 protected:
  // The base setup comes first for the era rows and the slot player. The table then gets four
  // records for a count of 3, since entry numbers start at 1, which makes entry 3 the last valid
  // one.
  void SetUp() override {
    SeasonUsageTest::SetUp();
    League().rules.DatabasePlayers.assign(4, PlayerRecord{});
    League().rules.DatabasePlayerCount = 3;
  }
  static PlayerRecord& Entry() { return League().rules.DatabasePlayers[3]; }
};

TEST_F(DatabaseDurabilityTest, SeasonKeyIsRepairedAndSeasonGamesAreNotBounded) {
  SetEraGames(2020, 1, 20);
  // Neither the year nor the league is usable. The 20 games expected below are those of the 2020
  // row of league 1, so that is where the repaired key points.
  Entry().Set(player::Year, 1850);
  Entry().Set(player::League, 9);
  ComputeDatabaseUsageSeasonGames(3);
  EXPECT_EQ(SeasonUsage().DatabaseUsageSeasonGames[3], 20);
  // With raw counts the 20 games stand below the usual minimum; once transaction dates are in use
  // the minimum of 30 applies here too.
  UseTransactionDates(true);
  ComputeDatabaseUsageSeasonGames(3);
  EXPECT_EQ(SeasonUsage().DatabaseUsageSeasonGames[3], 30);
  // An entry past the table is left alone.
  ComputeDatabaseUsageSeasonGames(4);
  DeriveDatabasePlayerDurability(4);
  EXPECT_EQ(SeasonUsage().DatabaseUsageSeasonGames[4], 0);
}

TEST_F(DatabaseDurabilityTest, ManyAtBatsCountTheGamesDouble) {
  Entry().Set(player::Year, 1990);
  Entry().Set(player::League, 1);
  Batter(Entry(), 5, 60, 2400);
  // This raises the second share from 1790 to 2000, for 600 + 2000 = 2600 at bats in 60 games.
  Entry().Batting(4).Set(bl::AtBats, 2000);
  // e = 2: Int(2 x 10 x 60 / 162 + 0.1) = 7. A slot player with the same line
  // has about 40 appearances a game, e = 1, and gets 3.
  DeriveDatabasePlayerDurability(3);
  EXPECT_EQ(Entry().Get(player::Durability), 7);
  // The copy brings the derived 7 along, so the 3 expected afterwards has to come from the slot
  // player's own derivation.
  Player() = Entry();
  DerivePlayerDurability(kClub, kSlot, kPlace);
  EXPECT_EQ(Player().Get(player::Durability), 3);
}

TEST_F(DatabaseDurabilityTest, LeagueFivePlayersUseTheirExtraRecordWhenLoaded) {
  SetEraGames(1935, 5, 70);
  Entry().Set(player::Year, 1935);
  Entry().Set(player::League, 5);
  // The team number leads to the club's record, whose 40 + 40 = 80 games give the same 9 as for
  // the slot player.
  Entry().Set(player::TeamNumber, kClub);
  League().teams.TeamTable[kClub].Set(records::team::RealWins, 40);
  League().teams.TeamTable[kClub].Set(records::team::RealLosses, 40);
  Batter(Entry(), 6, 40, 160);
  // Without extra records the value is worked out but not kept.
  DeriveDatabasePlayerDurability(3);
  EXPECT_EQ(Entry().Get(player::Durability), 9);
  SeasonUsage().DatabasePlayers2.assign(4, records::PlayerExtraRecord{});
  SeasonUsage().DatabasePlayers2[3].Set(extra::TeamGamesDurabilityMark, kTeamGamesDurabilityMark);
  // The stored 4 differs from the 9 that the statistics give, which shows that a marked extra
  // record is read in place of a new calculation.
  SeasonUsage().DatabasePlayers2[3].Set(extra::TeamGamesDurability, 4);
  DeriveDatabasePlayerDurability(3);
  EXPECT_EQ(Entry().Get(player::Durability), 4);
}

}  // namespace
}  // namespace halvar::league
