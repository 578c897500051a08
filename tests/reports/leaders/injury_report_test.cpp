/*
 * Checks the text lines of the injury report, which are built from a LeaderTable of players
 * together with the clubs, rosters and names in the shared league state. The fixture fills both
 * sides: SetUp supplies names and two active clubs, and Add appends a player and enters his record
 * number on a roster. The report then walks the clubs and their rosters, so the place on a roster,
 * not the place in the table, decides the order of the lines.
 */
#include "reports/leaders/injury_report.h"

#include <gtest/gtest.h>

#include <string>

#include "league/files/league_state.h"
#include "league/files/names.h"
#include "records/team_record.h"
#include "support/fresh_state.h"

namespace halvar::reports::leaders {
namespace {

namespace pl = records::player;
namespace px = records::player_extra;
namespace fl = records::fielding_line;
namespace tm = records::team;

class InjuryReportTest : public ::testing::Test, private halvar::testing::FreshProgramState {
 protected:
  void SetUp() override {
    auto& lg = league::League();
    lg.names.PositionNames = league::BuiltInPositionNames();
    lg.names.MonthNames[5] = "May";
    lg.names.InjuryNames[7] = "Sprained Ankle";
    // Record 0 is a filler, because a 0 on a roster means an empty place; the first player added
    // gets number 1.
    table.players.assign(1, records::PlayerRecord{});
    table.extras.assign(1, records::PlayerExtraRecord{});
    for (int t : {1, 2}) {
      auto& c = lg.teams.TeamTable[static_cast<std::size_t>(t)];
      c.Set(tm::Active, std::uint8_t{1});
      c.Set(tm::Abbreviation, std::string(t == 1 ? "HAL" : "NOR"));
    }
  }
  // A player on `team`'s roster, out until May `day` when `day` is above 0.
  records::PlayerExtraRecord& Add(int team, const char* last, int day, int kind = 0, int rosterTeam = 0) {
    records::PlayerRecord p;
    p.Set(pl::LastName, std::string(last));
    p.Set(pl::FirstName, std::string("Bo"));
    p.Set(pl::TeamNumber, static_cast<std::uint8_t>(team));
    if (day > 0) {
      p.Set(pl::InjuredUntilMonth, std::uint8_t{5});
      p.Set(pl::InjuredUntilDay, static_cast<std::uint8_t>(day));
    }
    table.players.push_back(p);
    table.extras.emplace_back();
    table.extras.back().Set(px::InjuryStatus, static_cast<std::uint8_t>(kind));
    // The count has to be taken after the push, since it is also the new player's record number
    // entered on the roster below.
    table.fileCount = table.Count();
    auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(rosterTeam ? rosterTeam : team)];
    for (std::size_t place = 1; place <= 100; ++place)
      if (club.Get(tm::RosterRecordNumbers, place) == 0) {
        club.Set(tm::RosterRecordNumbers, place, static_cast<std::int16_t>(table.fileCount));
        break;
      }
    return table.extras.back();
  }
  LeaderTable table;
};

TEST_F(InjuryReportTest, OnlyInjuredPlayersOfActiveClubsInRosterOrder) {
  EXPECT_EQ(InjuryReportLines(table), std::vector<std::string>{kInjuryReportTitle});
  // Added first, yet listed after club 1's players.
  Add(2, "Later", 3);
  Add(1, "Healthy", 0);
  Add(1, "Hurt", 12, 7);
  table.players.back().Fielding(1, 1).Set(fl::Games, 20);
  table.players.back().Fielding(3, 1).Set(fl::Games, 20);  // a tie goes to the lower position
  Add(1, "Banned", 9).Set(px::InjuryFlag, 1);               // a suspension, no injury
  Add(1, "Marked", 9).Set(px::InjuryFlag, 2);               // any mark but 0 is one too
  Add(2, "Elsewhere", 4, 0, 1);                             // on club 1's roster but club 2's player
  Add(1, "Longlastnamexxx", 6);
  table.players.back().Set(pl::FirstName, std::string("Longfirstnamexx"));
  Add(3, "Inactive", 8);
  Add(2, "Unnamed", 2, 60);  // a kind the name table leaves empty
  const auto lines = InjuryReportLines(table);
  // The title, one line for Hurt, two for the long name, then Later and Unnamed.
  ASSERT_EQ(lines.size(), 6u) << lines.size();
  // The name part is 15 characters long, and 17 blanks bring the date to column 32.
  EXPECT_EQ(lines[1], "Hurt,Bo P (HAL)" + std::string(17, ' ') + "May 12   (Sprained Ankle)");
  EXPECT_EQ(lines[2], "Longlastnamexxx,Longfirstnamexx (HAL)");  // past column 32: the status on the next line
  EXPECT_EQ(lines[3], std::string(32, ' ') + "May 6    ");
  EXPECT_EQ(lines[4], "Later,Bo (NOR)" + std::string(18, ' ') + "May 3    ");
  // Kind 60 has no name but still gets its brackets, while kind 0 above gets none.
  EXPECT_EQ(lines[5], "Unnamed,Bo (NOR)" + std::string(16, ' ') + "May 2    ()");
}

}  // namespace
}  // namespace halvar::reports::leaders
