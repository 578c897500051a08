// The game plan's tables and the manager file's name and bytes.
#include "rosters/roster_form_plan.h"

#include <gtest/gtest.h>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/fixture_league.h"

namespace halvar::rosters {
namespace {

namespace player = records::player;
namespace mr = records::manager;
namespace lu = records::lineup;
using testing::FixtureLeague;

// Builds the game plan from a loaded club and writes it to a manager file, checking the tables in
// memory, the file's name and its bytes. BuildExportCoach fills the club's manager and lineup
// records from its players, ManagerFileName makes a name from the city and a date, and
// ExportManager saves both records under that name. The tests use club 1 in slot 1, and dates are
// passed in, so the names do not depend on the clock.
class GamePlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    league_.Write();
    ASSERT_TRUE(league_.Load(1, 1));
    league::Game().SideTeamNumber[1] = 1;
  }
  FixtureLeague league_;
};

// The two kinds of limit behave differently. Games go from 150 to 120 and starts from 140 to 100
// in the player's record as well as the table. Innings go from 300 to 255, the most one byte
// holds, in the table alone.
TEST_F(GamePlanTest, TheGamesTargetsAreLoweredForThePlayerAndTheInningsTargetOnlyInTheFile) {
  records::PlayerRecord& p = FixtureLeague::Loaded(3);
  p.Set(player::GamesTarget, std::uint8_t{150});
  p.Set(player::GamesStartedTarget, std::uint8_t{140});
  p.Set(player::InningsTarget, std::int16_t{300});
  p.Set(player::CloserRole, 2, 5);
  p.Set(player::PullWhenTired, std::uint8_t{1});
  p.bytes[player::PositionDepth.OffsetOf(8, 1)] = 6;
  BuildExportCoach({1, 1});
  const records::ManagerRecord& m = league::League().teams.ManagerTable[1];
  const records::LineupRecord& l = league::League().teams.LineupTable[1];
  EXPECT_EQ(l.Get(lu::ExportGamesTarget, 3), 120);
  EXPECT_EQ(l.Get(lu::ExportGamesStartedTarget, 3), 100);
  EXPECT_EQ(l.Get(lu::ExportInningsTarget, 3), 255);
  EXPECT_EQ(p.Get(player::GamesTarget), 120) << "lowered for good";
  EXPECT_EQ(p.Get(player::GamesStartedTarget), 100);
  EXPECT_EQ(p.Get(player::InningsTarget), 300);
  EXPECT_EQ(l.Get(lu::ExportTargetsMarker), 99);
  EXPECT_EQ(m.Get(mr::ExportTeamNumber), 1);
  EXPECT_EQ(m.bytes[mr::ExportPitchingDepth.OffsetOf(3, 7)], 5) << "closer against right-handers";
  EXPECT_EQ(m.bytes[mr::ExportPositionDepth.OffsetOf(3, 8, 1)], 6);
  EXPECT_EQ(m.bytes[mr::ExportUsagePreferences.OffsetOf(3, mr::kUsagePullWhenTired)], 1);
}

// A dot inside a name is fine, as in "St. Louis", but a slash, a colon, only blanks or only dots
// is refused, since the city becomes part of a file name.
TEST_F(GamePlanTest, TheFileIsNamedFromACheckedCity) {
  const CalendarDate march5{3, 5, 2027};
  auto& city = league::League().teams.TeamTable[1];
  struct Case {
    const char* city;
    const char* name;  // empty: refused
  };
  for (const Case& c : {Case{"New York", "New York 03-05-2027.MAN"}, Case{"St. Louis", "St. Louis 03-05-2027.MAN"},
                        Case{"Up/Down", ""}, Case{"   ", ""}, Case{"..", ""}, Case{"A:B", ""}}) {
    city.Set(records::team::City, c.city);
    const auto name = ManagerFileName(1, march5);
    if (*c.name == '\0') {
      EXPECT_FALSE(name) << c.city;
    } else {
      ASSERT_TRUE(name) << c.city;
      EXPECT_EQ(*name, c.name);
    }
  }
  city.Set(records::team::City, "Up/Down");
  // The export returns false and says why when no name can be made.
  EXPECT_FALSE(ExportManager({1, 1}, march5));
  EXPECT_TRUE(league_.dialogs.Mentions("cannot name a manager file"));
}

TEST_F(GamePlanTest, ExportWritesTheTwoRecordsAndOverwritesTheDaysFile) {
  const CalendarDate today{12, 16, 2026};
  ASSERT_TRUE(ExportManager({1, 1}, today));
  const auto path = FixtureLeague::File("Harrowgate 12-16-2026.MAN");
  const std::string bytes = platform::ReadWholeFile(path).value_or("");
  // The manager record starts the file and the lineup record begins at byte 20000, so the file
  // must reach at least the marker's byte within the second.
  ASSERT_GE(bytes.size(), 20000u + lu::ExportTargetsMarker.offset + 1);
  EXPECT_EQ(static_cast<unsigned char>(bytes[mr::ExportTeamNumber.offset]), 1);
  EXPECT_EQ(static_cast<unsigned char>(bytes[20000 + lu::ExportTargetsMarker.offset]), 99);
  EXPECT_TRUE(league_.dialogs.Mentions("The file Harrowgate 12-16-2026.MAN has been saved in the folder:\r"));
  ASSERT_TRUE(ExportManager({1, 1}, today));
  EXPECT_EQ(platform::ReadWholeFile(path).value_or("").size(), bytes.size()) << "written over, not added to";
}

}  // namespace
}  // namespace halvar::rosters
