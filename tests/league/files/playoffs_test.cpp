// The playoff file: defaults of a new league, winners carried forward, repairs of
// duplicated entrants, default dates, re-seeding, and when nothing may be written.
#include "league/files/playoffs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "league/files/league_file_fixture.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/paths.h"
#include "support/kept_differences.h"

namespace halvar::league {
namespace {
namespace playoff = records::playoff;
namespace sg = records::schedule_game;
using records::PlayoffRecord;

class PlayoffTest : public testing::LeagueFileTest {
 protected:
  static void ScheduleGame(int n, int month, int day, std::string_view status, int visitor = 1, int home = 2) {
    auto& s = League().schedule;
    auto& g = s.ScheduleTable[n];
    g.Set(sg::VisitorTeam, visitor);
    g.Set(sg::HomeTeam, home);
    g.Set(sg::Month, month);
    g.Set(sg::Day, day);
    g.Set(sg::Status, status);
    s.ScheduleCount = std::max(s.ScheduleCount, n);
  }
  // A bracket past its one-time upgrades, so that only the repairs act on it.
  static PlayoffRecord Upgraded() {
    PlayoffRecord r;
    for (int round = 1; round <= 4; ++round) r.Set(playoff::WinsNeeded, round, 4);
    r.Set(playoff::FormatMark, 99);
    r.Set(playoff::DefaultsMark, 1);
    r.Set(playoff::DatesMark, 33);
    return r;
  }
  static void Entrants(PlayoffRecord& r, int series, int first, int second, int firstWins = 0, int secondWins = 0) {
    r.Set(playoff::FirstEntrants, series, first);
    r.Set(playoff::SecondEntrants, series, second);
    r.Set(playoff::FirstEntrantWins, series, firstWins);
    r.Set(playoff::SecondEntrantWins, series, secondWins);
  }
  static std::pair<int, int> EntrantsOf(const PlayoffRecord& r, int series) {
    return {r.Get(playoff::FirstEntrants, series), r.Get(playoff::SecondEntrants, series)};
  }
  static void Activate(int team) { League().teams.TeamTable[team].Set(records::team::Active, 1); }
};

TEST_F(PlayoffTest, NewLeagueGetsDefaultsAndDates) {
  League().teams.TeamTable[1].Set(records::team::Year, 1975);
  ScheduleGame(1, 9, 12, "P");
  ScheduleGame(2, 9, 30, "U");
  ScheduleGame(3, 10, 20, "X");       // marked for deletion: not counted
  ScheduleGame(4, 10, 25, "U", 0, 2);  // no visitor: not counted
  LoadPlayoffs();

  auto path = LeagueFile("BBPLAYOFFS");
  EXPECT_EQ(platform::FileLength(path), 4u * 30000 + playoff::kSize);
  const std::vector<std::pair<int, int>> expected = {{0, 0},   {10, 3}, {10, 4},  {10, 6},  {10, 7},
                                                     {10, 9}, {10, 10}, {10, 12}, {10, 13}, {10, 15}};
  platform::RecordFile file(path, PlayoffRecord::kRecordLength);
  for (int b = 1; b <= 5; ++b) {
    SCOPED_TRACE(b);
    const PlayoffRecord& r = League().playoffs.PlayoffTable[b];
    PlayoffRecord stored;
    ASSERT_TRUE(file.Read(b, stored.span()));
    EXPECT_EQ(stored, r);
    for (int round = 1; round <= 4; ++round) EXPECT_EQ(r.Get(playoff::WinsNeeded, round), 4);
    EXPECT_EQ(r.Get(playoff::FormatMark), 99);
    EXPECT_EQ(r.Get(playoff::ReSeed), 0);
    EXPECT_EQ(r.Get(playoff::DefaultsMark), 1);
    EXPECT_EQ(r.Get(playoff::DefaultSettingA), 10);
    EXPECT_EQ(r.Get(playoff::DefaultSettingB), 1);
    EXPECT_EQ(r.Get(playoff::DatesMark), 33);
    for (int s : {1, 15}) {
      for (int g = 1; g <= 9; ++g) {
        EXPECT_EQ(r.Get(playoff::ScheduledMonths(s, g)), expected[g].first) << "series " << s << " game " << g;
        EXPECT_EQ(r.Get(playoff::ScheduledDays(s, g)), expected[g].second) << "series " << s << " game " << g;
        EXPECT_EQ(r.Get(playoff::NightGames(s, g)), 1);
      }
    }
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PlayoffTest, DatesAreComputedOnceAndEarlySeasonsPlayByDay) {
  League().teams.TeamTable[1].Set(records::team::Year, 1960);
  PlayoffRecord r;
  RepairPlayoffBracket(r);  // no schedule: three days after 1 January
  EXPECT_EQ(r.Get(playoff::ScheduledMonths(3, 1)), 1);
  EXPECT_EQ(r.Get(playoff::ScheduledDays(3, 1)), 4);
  EXPECT_EQ(r.Get(playoff::NightGames(3, 1)), 0);
  ScheduleGame(1, 8, 1, "P");
  RepairPlayoffBracket(r);
  EXPECT_EQ(r.Get(playoff::ScheduledDays(3, 1)), 4);
}

TEST_F(PlayoffTest, DaysAddAcrossMonthsWithoutWrappingTheYear) {
  struct Case {
    PlayoffDate from;
    int days;
    PlayoffDate to;
  };
  const Case cases[] = {
      {{9, 30}, 3, {10, 3}}, {{2, 27}, 2, {3, 1}}, {{4, 29}, 2, {5, 1}},
      {{12, 31}, 3, {13, 3}},  // a season ending on 31 December plays its playoffs in month 13
      {{1, 1}, 0, {1, 1}},
  };
  for (const Case& c : cases) {
    PlayoffDate d = AddPlayoffDays(c.from, c.days);
    EXPECT_EQ(d.month, c.to.month) << c.from.month << "/" << c.from.day << " + " << c.days;
    EXPECT_EQ(d.day, c.to.day) << c.from.month << "/" << c.from.day << " + " << c.days;
  }
  ScheduleGame(1, 12, 31, "P");
  PlayoffRecord r;
  RepairPlayoffBracket(r);
  EXPECT_EQ(r.Get(playoff::ScheduledMonths(1, 1)), 13);
  EXPECT_EQ(r.Get(playoff::ScheduledDays(1, 1)), 3);
}

TEST_F(PlayoffTest, RoundOneWinnersMoveOn) {
  PlayoffRecord r = Upgraded();
  Entrants(r, 1, 12, 30, 4, 2);
  Entrants(r, 2, 7, 25, 3, 3);
  RepairPlayoffBracket(r);
  EXPECT_EQ(EntrantsOf(r, 9), std::make_pair(12, 0));

  r.Set(playoff::FirstEntrantWins, 2, 4);
  RepairPlayoffBracket(r);
  EXPECT_EQ(EntrantsOf(r, 9), std::make_pair(12, 7));
  RepairPlayoffBracket(r);  // a consistent bracket stays as it is
  EXPECT_EQ(EntrantsOf(r, 9), std::make_pair(12, 7));
}

TEST_F(PlayoffTest, LaterRoundsAdvanceAndStartedPairsKeepTheirEntrants) {
  PlayoffRecord r = Upgraded();
  Entrants(r, 9, 12, 7, 1, 4);   // 7 wins round 2
  Entrants(r, 10, 3, 5, 0, 0);
  Entrants(r, 3, 40, 41, 4, 0);  // 40 wins, but series 9 of the pair has started
  Entrants(r, 13, 0, 0);
  RepairPlayoffBracket(r);
  EXPECT_EQ(EntrantsOf(r, 13), std::make_pair(0, 7));
  EXPECT_EQ(EntrantsOf(r, 10), std::make_pair(3, 5));
}

TEST_F(PlayoffTest, TeamEnteredTwiceInRoundTwoIsRefilledFromRoundOne) {
  PlayoffRecord r = Upgraded();
  Entrants(r, 1, 12, 30, 4, 1);
  Entrants(r, 2, 7, 25, 4, 0);
  Entrants(r, 5, 50, 51, 0, 4);
  Entrants(r, 9, 12, 7);
  Entrants(r, 11, 12, 33);  // 12 again
  RepairPlayoffBracket(r);
  EXPECT_EQ(EntrantsOf(r, 9), std::make_pair(12, 7));
  EXPECT_EQ(EntrantsOf(r, 10), std::make_pair(0, 0));
  EXPECT_EQ(EntrantsOf(r, 11), std::make_pair(51, 0));
}

TEST_F(PlayoffTest, DuplicateBesideAStartedSeriesIsReplacedByAnUnplacedWinner) {
  PlayoffRecord r = Upgraded();
  Entrants(r, 1, 1, 2, 4, 0);
  Entrants(r, 2, 3, 4, 4, 0);   // 3 has no place in round 2
  Entrants(r, 9, 1, 5);
  Entrants(r, 10, 5, 6, 1, 0);  // started, so step one cannot empty the pair
  RepairPlayoffBracket(r);
  EXPECT_EQ(EntrantsOf(r, 9), std::make_pair(1, 3));
  EXPECT_EQ(EntrantsOf(r, 10), std::make_pair(5, 6));
}

TEST_F(PlayoffTest, ReSeedingOrdersRoundsTwoAndThreeBySeed) {
  PlayoffRecord r = Upgraded();
  r.Set(playoff::ReSeed, 1);
  const int seeds[] = {0, 21, 22, 23, 24};  // teams at seed positions 1 to 4
  for (int pos = 1; pos <= 4; ++pos) {
    r.Set(playoff::SeedTeams, pos, seeds[pos]);
    Activate(seeds[pos]);
  }
  r.Set(playoff::SeedTeams, 9, 31);  // position 9 ranks as seed 1 of the other half
  Activate(31);
  Entrants(r, 9, seeds[4], seeds[1]);
  Entrants(r, 10, seeds[3], seeds[2]);
  Entrants(r, 13, seeds[3], 31);
  RepairPlayoffBracket(r);
  EXPECT_EQ(EntrantsOf(r, 9), std::make_pair(seeds[1], seeds[4]));
  EXPECT_EQ(EntrantsOf(r, 10), std::make_pair(seeds[2], seeds[3]));
  EXPECT_EQ(EntrantsOf(r, 13), std::make_pair(31, seeds[3]));

  // Three teams: the best meets nobody yet, the other two meet.
  PlayoffRecord three = Upgraded();
  three.Set(playoff::ReSeed, 1);
  for (int pos = 1; pos <= 4; ++pos) three.Set(playoff::SeedTeams, pos, seeds[pos]);
  Entrants(three, 11, 0, seeds[3]);
  Entrants(three, 12, seeds[1], seeds[2]);
  RepairPlayoffBracket(three);
  EXPECT_EQ(EntrantsOf(three, 11), std::make_pair(seeds[1], 0));
  EXPECT_EQ(EntrantsOf(three, 12), std::make_pair(seeds[2], seeds[3]));
}

TEST_F(PlayoffTest, ReSeedingLeavesStartedRoundsAndUnknownTeamsAlone) {
  PlayoffRecord r = Upgraded();
  r.Set(playoff::ReSeed, 1);
  for (int pos = 1; pos <= 4; ++pos) {
    r.Set(playoff::SeedTeams, pos, 20 + pos);
    Activate(20 + pos);
  }
  Entrants(r, 9, 24, 21, 1, 0);  // round 2 has started
  Entrants(r, 10, 23, 22);
  Entrants(r, 14, 23, 90);       // 90 is no league team
  RepairPlayoffBracket(r);
  EXPECT_EQ(EntrantsOf(r, 9), std::make_pair(24, 21));
  EXPECT_EQ(EntrantsOf(r, 10), std::make_pair(23, 22));
  EXPECT_EQ(EntrantsOf(r, 14), std::make_pair(23, 90));

  // An old record loses the option with its upgrade.
  PlayoffRecord old;
  old.Set(playoff::ReSeed, 1);
  RepairPlayoffBracket(old);
  EXPECT_EQ(old.Get(playoff::ReSeed), 0);
}

TEST_F(PlayoffTest, NothingIsReadOrWrittenWhileTheWindowPlays) {
  League().playoffs.PlayoffPlayInProgress = 1;
  League().playoffs.PlayoffTable[2].Set(playoff::FirstEntrants, 9, 12);
  LoadPlayoffs();
  EXPECT_FALSE(platform::FileExists(LeagueFile("BBPLAYOFFS")));
  EXPECT_EQ(League().playoffs.PlayoffTable[2].Get(playoff::FirstEntrants, 9), 12);
  EXPECT_EQ(League().playoffs.PlayoffTable[2].Get(playoff::FormatMark), 0);
}

TEST_F(PlayoffTest, LoadKeepsTheRecordTailsAndStoresTheRepairs) {
  std::string file(5 * 30000, '\0');
  file[1 * 30000 + 29999] = 'T';               // bracket 2's unused tail
  file[1 * 30000 + 12225] = 'R';               // its reserved text
  file[1 * 30000 + 17 + 2 * 1] = 12;           // first entrant of series 1
  file[1 * 30000 + 49 + 2 * 1] = 30;           // second entrant of series 1
  file[1 * 30000 + 129 + 1] = 4;               // series 1 won by its first entrant
  WriteFile(LeagueFile("BBPLAYOFFS"), file);
  LoadPlayoffs();
  std::string after = Contents(LeagueFile("BBPLAYOFFS"));
  ASSERT_EQ(after.size(), file.size());
  EXPECT_EQ(after[1 * 30000 + 29999], 'T');
  EXPECT_EQ(after[1 * 30000 + 12225], 'R');
  EXPECT_EQ(after[1 * 30000 + 17 + 2 * 9], 12);  // carried into series 9
  // The file as it was is kept beside it, and the user is told.
  auto copies = KeptCopies(LeagueFile("BBPLAYOFFS"));
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(Contents(copies[0]), file);
  EXPECT_EQ(MessagesMentioning("BBPLAYOFFS was repaired"), 1);
  // The brackets now stand: a second load writes nothing.
  dialogs.messages.clear();
  LoadPlayoffs();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(Contents(LeagueFile("BBPLAYOFFS")), after);
}

// Each load takes the brackets from the file as it stands: after a change
// held only in memory, after a save, and after another program's write.
TEST_F(PlayoffTest, EachLoadSeesTheFileAsItStandsNow) {
  auto& table = League().playoffs.PlayoffTable;
  LoadPlayoffs();
  // Twice: the second load finds the file it read already complete.
  for (int pass = 1; pass <= 2; ++pass) {
    table[1].Set(playoff::FirstEntrants, 9, 12);
    LoadPlayoffs();
    EXPECT_EQ(table[1].Get(playoff::FirstEntrants, 9), 0) << pass;
  }
  table[1].Set(playoff::FirstEntrants, 9, 12);
  ASSERT_TRUE(SavePlayoffs());
  table[1].Set(playoff::FirstEntrants, 9, 0);
  LoadPlayoffs();
  EXPECT_EQ(table[1].Get(playoff::FirstEntrants, 9), 12);
  std::string file = Contents(LeagueFile("BBPLAYOFFS"));
  file[17 + 2 * 9] = 30;  // bracket 1, first entrant of series 9
  WriteFile(LeagueFile("BBPLAYOFFS"), file);
  LoadPlayoffs();
  EXPECT_EQ(table[1].Get(playoff::FirstEntrants, 9), 30);
}

// A file found complete is loaded as its repair would leave it; one edited in
// place behind the file layer while looks are kept (its stamp unseen) is
// named by the check mode.
TEST_F(PlayoffTest, BracketsTakenAsCompleteButChangedOnTheDiskAreSeenByTheCheckMode) {
  LoadPlayoffs();
  LoadPlayoffs();
  platform::kept::CheckKeptValues check;
  LoadPlayoffs();
  EXPECT_EQ(check.Differences(), std::vector<std::string>{});
  {
    const platform::KeptLooks looks;
    LoadPlayoffs();
    std::fstream file(LeagueFile("BBPLAYOFFS"), std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(17 + 2 * 9);  // bracket 1, first entrant of series 9
    file.put(30);
    file.close();
    LoadPlayoffs();
  }
  EXPECT_TRUE(testing::DiffersNamed(check.Differences(), platform::kept::Kept::PlayoffsComplete));
}

// A file that needed no repair still re-seeds once the seeded teams turn active.
TEST_F(PlayoffTest, ReSeedingFollowsTheTeamsOfAnUnchangedFile) {
  auto& table = League().playoffs.PlayoffTable;
  LoadPlayoffs();
  table[2].Set(playoff::ReSeed, 1);
  table[2].Set(playoff::SeedTeams, 1, 21);
  table[2].Set(playoff::SeedTeams, 2, 22);
  Entrants(table[2], 13, 22, 21);
  ASSERT_TRUE(SavePlayoffs());
  for (int pass = 1; pass <= 2; ++pass) {
    LoadPlayoffs();
    EXPECT_EQ(EntrantsOf(table[2], 13), std::make_pair(22, 21)) << pass;
  }
  Activate(21);
  Activate(22);
  LoadPlayoffs();
  EXPECT_EQ(EntrantsOf(table[2], 13), std::make_pair(21, 22));
}

TEST_F(PlayoffTest, ShortFileIsReportedAndLeftAsItIs) {
  LoadPlayoffs();
  const std::string whole = Contents(LeagueFile("BBPLAYOFFS"));
  for (std::size_t length : {std::size_t{0}, std::size_t{30000}, whole.size() - 1}) {
    SCOPED_TRACE(length);
    dialogs.messages.clear();
    WriteFile(LeagueFile("BBPLAYOFFS"), whole.substr(0, length));
    LoadPlayoffs();
    EXPECT_EQ(MessagesMentioning("BBPLAYOFFS is damaged"), 1);
    EXPECT_EQ(Contents(LeagueFile("BBPLAYOFFS")), whole.substr(0, length));
    EXPECT_FALSE(SavePlayoffs());
    EXPECT_EQ(Contents(LeagueFile("BBPLAYOFFS")), whole.substr(0, length));
  }
}

TEST_F(PlayoffTest, UnreadableFileIsReportedAndNotWritten) {
  std::filesystem::create_directories(LeagueFile("BBPLAYOFFS"));
  League().playoffs.PlayoffTable[1].Set(playoff::FirstEntrants, 9, 12);
  LoadPlayoffs();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(MessageMentions("BBPLAYOFFS"));
  // No bracket of a league loaded before stays behind.
  EXPECT_EQ(League().playoffs.PlayoffTable[1].Get(playoff::FirstEntrants, 9), 0);
  EXPECT_TRUE(std::filesystem::is_directory(LeagueFile("BBPLAYOFFS")));

  std::filesystem::remove(LeagueFile("BBPLAYOFFS"));
  WriteFile(LeagueFile("BBPLAYOFFS"), "kept");
  EXPECT_FALSE(SavePlayoffs());
  EXPECT_EQ(Contents(LeagueFile("BBPLAYOFFS")), "kept");
}

}  // namespace
}  // namespace halvar::league
