// The lone player's place: his club as his record stores it, and the
// database view's repairs of single historical players, each only when every
// condition of its rule holds.
#include "rosters/card/card_slot.h"

#include <gtest/gtest.h>

#include <string>

#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "league/files/league_state.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "support/game_fixture.h"
#include "support/fresh_state.h"

namespace halvar::rosters::card {
namespace {

namespace pl = records::player;

// Loading a lone player fills an entry in the shared team loader, so these tests share global
// tables and not just their own objects.
class CardSlotTest : public testing::FreshStateTest {};

TEST_F(CardSlotTest, ALonePlayersClubIsHisTeamNumberAsStored) {
  // An ordinary club, the free agents' 99, a combined stint's 105 and no team at all: none is
  // mapped to another number.
  for (const int team : {5, 99, 105, 0}) {
    records::PlayerRecord p;
    p.Set(pl::LastName, "Stint");
    p.Set(pl::TeamNumber, static_cast<std::uint8_t>(team));
    const LonePlayer lone(1, p);
    ASSERT_TRUE(lone.Loaded());
    EXPECT_EQ(lone.Team(), team);
  }
}

// The database view opens its table's entry: a combined stint past the
// player file's records is shown as the table holds it.
TEST_F(CardSlotTest, TheDatabaseViewsEntryIsShownWithoutItsFileRecord) {
  records::PlayerRecord p;
  p.Set(pl::LastName, "Stint");
  p.Set(pl::Year, std::int16_t{1880});
  p.Set(pl::TeamNumber, std::uint8_t{105});
  // The record is handed over whole, so loading must succeed from it even though 31000 has no
  // entry in the player file.
  const LonePlayer lone(31000, p, LoneRepairs::kDatabaseView);
  ASSERT_TRUE(lone.Loaded()) << lone.Message();
  EXPECT_EQ(lone.Team(), 105);
  // The player lands at a fixed slot and index of the shared table, and the card's data is read
  // from there.
  const auto& shown = league::TeamLoader().GamePlayers[kLonePlayerSlot][kLonePlayerIndex];
  EXPECT_EQ(platform::Trim(shown.Get(pl::LastName)), "Stint");
  EXPECT_EQ(shown.Get(pl::Year), 1880);
}

// A database card reads its club's manager and line-up records afresh from
// the league's file; a free agent or team 0 reads none.
TEST(CardSlotManagerTest, AClubsManagerRecordsAreReadAfreshOnlyForClubs1To80) {
  // Not on the fixture above: this test needs a league whose file can be read again, so it sets up
  // its own season.
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  auto& teams = league::League().teams;
  namespace mg = records::manager;
  const auto kept = teams.ManagerTable[3].Get(mg::ThirdColor);
  // The copy in memory now differs from the file, so a fresh read shows itself by bringing the old
  // colour back.
  teams.ManagerTable[3].Set(mg::ThirdColor, std::int32_t{kept + 1});
  const auto lineup = teams.LineupTable[3];
  teams.LineupTable[3] = {};
  // These run before the read of club 3, which would wipe out the mark they must leave alone.
  for (const int team : {0, 99, 103}) {
    ReadClubManagerRecords(team);
    EXPECT_EQ(teams.ManagerTable[3].Get(mg::ThirdColor), kept + 1) << team;
  }
  // This both proves the fresh read and puts the shared colour and line-up back as they were.
  ReadClubManagerRecords(3);
  EXPECT_EQ(teams.ManagerTable[3].Get(mg::ThirdColor), kept);
  EXPECT_TRUE(teams.LineupTable[3] == lineup);
}

TEST_F(CardSlotTest, SinglePlayerRepairsActOnlyWhenTheirWholeRuleHolds) {
  // The rules are tried with names of the test's own, because the shipped table holds none.
  const SinglePlayerRepairs names{.lowerCaseFirstName1930 = "lefty", .freeAgent2009 = "Free Agent",
                                  .catcherArm2016 = "Arm Less"};
  // The fields ending in After are the expected results. Each rule has a row that meets it and at
  // least one that misses a single condition: the 2009 free agent stays at 99 if club 1 is of 2009
  // or is in Boston.
  struct Case {
    const char* what;
    const char* first;
    const char* last;
    int year, team, club1Year;
    const char* club1City;
    const char* firstAfter;
    int teamAfter, armAfter;
  };
  const Case cases[] = {
      {"1930 lower-case first name", "lefty", "Any", 1930, 3, 2010, "Arizona", "Lefty", 3, 0},
      {"the same name in 1931", "lefty", "Any", 1931, 3, 2010, "Arizona", "lefty", 3, 0},
      {"2009 free agent, club 1 Arizona 2010", "Free", "Agent", 2009, 99, 2010, "Arizona", "Free", 0, 0},
      {"2009 on a club", "Free", "Agent", 2009, 4, 2010, "Arizona", "Free", 4, 0},
      {"2009 free agent, club 1 of 2009", "Free", "Agent", 2009, 99, 2009, "Arizona", "Free", 99, 0},
      {"2009 free agent, club 1 elsewhere", "Free", "Agent", 2009, 99, 2010, "Boston", "Free", 99, 0},
      {"2016 catcher", "Arm", "Less", 2016, 7, 2010, "Arizona", "Arm", 7, 1},
      {"2015 catcher", "Arm", "Less", 2015, 7, 2010, "Arizona", "Arm", 7, 0},
  };
  for (const Case& c : cases) {
    records::PlayerRecord p;
    p.Set(pl::FirstName, c.first);
    p.Set(pl::LastName, c.last);
    p.Set(pl::Year, static_cast<std::int16_t>(c.year));
    p.Set(pl::TeamNumber, static_cast<std::uint8_t>(c.team));
    ApplySinglePlayerRepairs(p, names, c.club1Year, c.club1City);
    EXPECT_EQ(platform::Trim(p.Get(pl::FirstName)), c.firstAfter) << c.what;
    EXPECT_EQ(p.Get(pl::TeamNumber), c.teamAfter) << c.what;
    // The arm is never set on the record, so 0 means the rule left it alone.
    EXPECT_EQ(p.Get(pl::CatcherArm), c.armAfter) << c.what;
  }
  // The first name and year of the first row, now with the shipped table: the name must stay in
  // lower case.
  records::PlayerRecord shipped;
  shipped.Set(pl::FirstName, "lefty");
  shipped.Set(pl::Year, std::int16_t{1930});
  ApplySinglePlayerRepairs(shipped, ShippedSinglePlayerRepairs(), 2010, "Arizona");
  EXPECT_EQ(platform::Trim(shipped.Get(pl::FirstName)), "lefty") << "the shipped table names nobody";
}

}  // namespace
}  // namespace halvar::rosters::card
