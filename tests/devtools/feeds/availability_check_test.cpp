/*
 * Runs the availability-date check on single records, then on a written league. A table of cases
 * sets a player's games and months and expects both the verdict and the note text. The second test
 * turns one roster player's dates round, writes the league and reads the outcome through the
 * report lines and the tool's closing message.
 */
#include "devtools/feeds/availability_check.h"

#include <gtest/gtest.h>

#include "devtools/feeds/feeds_fixture.h"

namespace halvar::devtools::feeds {
namespace {

namespace pr = records::player;

// The last case has 100 games and an inactive period, and neither excuses a from month of 9 that
// follows a to month of 4.
TEST(FishyDates, TheWindowAgainstTheGamesPlayed) {
  const struct {
    const char* name;
    int pitching, batting, from, to, inactiveStart;
    bool listed;
    const char* note;
  } cases[] = {
      {"few games, February to September", 5, 10, 2, 9, 0, true, ""},
      {"the same from March", 5, 10, 3, 9, 0, false, ""},
      {"April to June, 12 games", 0, 12, 4, 6, 0, true, ""},
      {"April to June, 20 games", 0, 20, 4, 6, 0, false, ""},
      {"from August", 0, 1, 8, 9, 0, false, ""},
      {"an inactive period", 0, 1, 1, 12, 5, false, ""},
      {"no months", 0, 1, 0, 0, 0, false, ""},
      {"ends before it starts", 0, 100, 9, 4, 5, true, "Start\\End dates wrong!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    records::PlayerRecord p;
    p.Pitching(1).Set(records::pitching_line::Games, c.pitching);
    p.BattingExtra(1).Set(records::batting_extras::Games, c.batting);
    p.Set(pr::AvailableFromMonth, c.from);
    p.Set(pr::AvailableToMonth, c.to);
    p.Set(pr::InactiveStartMonth, 1, c.inactiveStart);
    std::string note;
    EXPECT_EQ(FishyDates(p, note), c.listed);
    EXPECT_EQ(note, c.note);
  }
}

TEST(FishyDates, TheReportListsTheClubsPlayersInRosterOrder) {
  halvar::testing::FixtureLeague fixture;
  fixture.Player(4).Set(pr::AvailableFromMonth, 9);
  fixture.Player(4).Set(pr::AvailableToMonth, 4);
  test::WriteLeague(fixture);
  const auto lines = AvailabilityCheckLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Harrowgate      Delmont Varsh   Start\\End dates wrong!");
  test::RecordingOutput out;
  EXPECT_EQ(CheckDatesTool({}, out), 0);
  EXPECT_EQ(out.Last(), "Check Possible-Transaction-Issues.txt");
}

}  // namespace
}  // namespace halvar::devtools::feeds
