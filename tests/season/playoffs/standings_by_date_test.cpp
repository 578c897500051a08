// Standings replayed from the won-lost file into a copy of the team table.
#include <gtest/gtest.h>

#include <string>

#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "records/won_lost_record.h"
#include "season/playoffs/standings_by_date.h"
#include "support/fixture_league.h"

namespace halvar::season {
namespace {

namespace tm = records::team;
namespace wl = records::won_lost;

// Each test writes its own won-lost file into the fixture league's folder, then asks for the
// standings on chosen dates.
class StandingsByDateTest : public ::testing::Test {
 protected:
  void Write(std::initializer_list<std::array<int, 5>> records) {  // month, day, team, wins, losses
    std::string bytes;
    for (const auto& r : records) {
      records::WonLostRecord w;
      w.Set(wl::Month, r[0]);
      w.Set(wl::Day, r[1]);
      w.Set(wl::TeamNumber, r[2]);
      w.Set(wl::Wins, r[3]);
      w.Set(wl::Losses, r[4]);
      bytes.append(w.bytes.begin(), w.bytes.end());
      // Pads each record with zero bytes from its data size to the full record length, so the next
      // one starts on a record boundary.
      bytes.append(wl::kRecordLength - wl::kSize, '\0');
    }
    // A failed assertion here returns only from this helper; the calling test runs on.
    ASSERT_TRUE(platform::WriteFileAtomically(
        platform::HostPath(league::League().folders.LeagueFolder + std::string(wl::kFileName)), bytes));
  }
  testing::FixtureLeague fixture;
};

TEST_F(StandingsByDateTest, EachClubTakesItsLastRecordOnOrBeforeTheDate) {
  fixture.Write();
  // A win total found in no record: the 0 expected for April 9 shows that the replay does not
  // start from the live table's wins.
  league::League().teams.TeamTable[1].Set(tm::Wins, 77);
  // Wins and losses are running totals, not single results: club 1's two records on April 12 must
  // give 2-1, the last one, and not a sum. File order decides between records of the same date.
  Write({{4, 10, 1, 1, 0}, {4, 10, 2, 0, 1}, {4, 12, 1, 1, 1}, {4, 12, 1, 2, 1}, {5, 1, 2, 5, 5}});
  struct Case {
    int month, day, wins1, losses1, wins2, losses2;
  };
  const Case cases[] = {
      {4, 9, 0, 0, 0, 0},   // before the first game
      {4, 11, 1, 0, 0, 1},  // between two games
      {4, 12, 2, 1, 0, 1},  // a doubleheader: the later record
      {6, 1, 2, 1, 5, 5},
  };
  for (const Case& c : cases) {
    const DateStandings s = StandingsOnDate(c.month, c.day);
    EXPECT_EQ(s.teams[1].Get(tm::Wins), c.wins1) << c.month << "/" << c.day;
    EXPECT_EQ(s.teams[1].Get(tm::Losses), c.losses1) << c.month << "/" << c.day;
    EXPECT_EQ(s.teams[2].Get(tm::Wins), c.wins2) << c.month << "/" << c.day;
    EXPECT_EQ(s.teams[2].Get(tm::Losses), c.losses2) << c.month << "/" << c.day;
  }
  EXPECT_EQ(league::League().teams.TeamTable[1].Get(tm::Wins), 77) << "the league's own table is untouched";
  // A month or day out of range comes back as a message in the result's refusal.
  EXPECT_EQ(StandingsOnDate(13, 1).refusal, "Please select a date to view!");
  EXPECT_EQ(StandingsOnDate(4, 32).refusal, "Please select a date to view!");
}

}  // namespace
}  // namespace halvar::season
