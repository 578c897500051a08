// Loading, repairing and saving the schedule file, and loading the scores file.
#include "league/files/schedule.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "league/files/league_file_fixture.h"
#include "league/files/league_state.h"
#include "league/files/schedule_dates.h"
#include "league/files/schedule_internal.h"
#include "league/files/team_slots.h"
#include "league/files/team_tables.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/state_reset.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/playoff_record.h"
#include "records/schedule_convert_record.h"
#include "support/kept_differences.h"

namespace halvar::testing {
namespace {
namespace sg = records::schedule_game;
namespace gs = records::game_score;
using records::GameScoreRecord;
using records::ScheduleGameRecord;

// The state is fetched again on each call, so a test can go on using it after a reload or
// platform::ResetAllState without holding a reference of its own.
league::ScheduleState& Schedule() { return league::League().schedule; }
// Games are numbered from 1, while FileGames() counts from 0, so the first record on disk is
// Game(1) and FileGames()[0]. The table reaches past the loaded games, and several tests read the
// entry just after the last one.
ScheduleGameRecord& Game(int n) { return Schedule().ScheduleTable[static_cast<std::size_t>(n)]; }

// The defaults describe an unplayed night game, the first of its day, at the home team's park. The
// format mark is set so that a load does not take the record for one of the older layout, whose
// park number it replaces; tests of that upgrade set the mark to 0 themselves.
ScheduleGameRecord MakeGame(int visitor, int home, int month, int day, int gameOfDay = 1,
                            std::string_view status = "U", std::string_view dayNight = "N") {
  ScheduleGameRecord g;
  g.Set(sg::VisitorTeam, visitor);
  g.Set(sg::HomeTeam, home);
  g.Set(sg::Month, month);
  g.Set(sg::Day, day);
  g.Set(sg::GameOfDay, gameOfDay);
  g.Set(sg::Status, status);
  g.Set(sg::DayNight, dayNight);
  g.Set(sg::ParkNumber, sg::kHomePark);
  g.Set(sg::FormatMark, sg::kParkUpgraded);
  return g;
}

// Records are joined end to end with no padding between them. FileGames() depends on this when it
// cuts the file at multiples of sg::kRecordLength.
std::string Image(const std::vector<ScheduleGameRecord>& games) {
  std::string out;
  for (const auto& g : games) out.append(reinterpret_cast<const char*>(g.bytes.data()), g.bytes.size());
  return out;
}

// Shared base for the tests that go through a schedule file. WriteSchedule() puts records on disk,
// a load brings them into the league state, and FileGames() reads the disk again, so a test can
// tell what changed in memory from what was written back.
class ScheduleTest : public LeagueFileTest {
 protected:
  void SetUp() override {
    LeagueFileTest::SetUp();
    SetSeason(1995, 4);
    // Time zones already worked out, so the start order reads them as they are.
    for (int n = 1; n <= 80; ++n) league::League().teams.ManagerTable[n].Set(records::manager::TimeZoneMarker, 55);
  }
  static std::filesystem::path ScheduleFile() { return LeagueFile("SKED.SKD"); }
  void WriteSchedule(const std::vector<ScheduleGameRecord>& games) { WriteFile(ScheduleFile(), Image(games)); }
  std::vector<ScheduleGameRecord> FileGames() {
    std::string bytes = Contents(ScheduleFile());
    // The division drops a partial record at the end, so the copy below stays within the bytes
    // that were read.
    std::vector<ScheduleGameRecord> games(bytes.size() / sg::kRecordLength);
    for (std::size_t i = 0; i < games.size(); ++i) {
      std::copy_n(bytes.data() + i * sg::kRecordLength, sg::kRecordLength, games[i].bytes.data());
    }
    return games;
  }
};

TEST_F(ScheduleTest, MissingFileLoadsNoGamesAndIsCreatedEmpty) {
  league::LoadSchedule();
  EXPECT_EQ(Schedule().ScheduleCount, 0);
  // A missing schedule is an ordinary case: the load makes a file of length 0 and shows no
  // message.
  EXPECT_TRUE(platform::FileExists(ScheduleFile()));
  EXPECT_EQ(platform::FileLength(ScheduleFile()), 0u);
  EXPECT_TRUE(dialogs.messages.empty());
  // The entry after the last game carries X as its status at load. With no games loaded that entry
  // is number 1.
  EXPECT_EQ(Game(1).Get(sg::StatusAtLoad), "X");
}

TEST_F(ScheduleTest, GameCountRoundsTheFileLengthHalfToEven) {
  struct Case { std::size_t bytes; int games; };
  // The counts follow from a record of 200 bytes: 250 is 1.25 records and gives 1, 300 is 1.5 and
  // gives 2, 500 is 2.5 and gives 2, 700 is 3.5 and gives 4. The halves show the rule, since 2.5
  // goes down and 3.5 goes up, each to the even number.
  for (Case c : {Case{250, 1}, Case{300, 2}, Case{500, 2}, Case{700, 4}, Case{400, 2}}) {
    std::vector<ScheduleGameRecord> games;
    // Four games make 800 bytes, enough for the longest case to be cut from.
    for (int i = 0; i < 4; ++i) games.push_back(MakeGame(1, 2, 5, 1 + i));
    const std::string stored = Image(games).substr(0, c.bytes);
    WriteFile(ScheduleFile(), stored);
    // Each case expects its own message count, so messages from the case before must go first.
    dialogs.messages.clear();
    league::LoadSchedule();
    EXPECT_EQ(Schedule().ScheduleCount, c.games) << c.bytes << " bytes";
    // A game cut short is shown as far as it goes; the file is told and never written over.
    const bool cut = c.bytes % sg::kRecordLength != 0;
    EXPECT_EQ(MessagesMentioning("SKED.SKD is damaged"), cut ? 1 : 0) << c.bytes << " bytes";
    if (cut) {
      EXPECT_EQ(Contents(ScheduleFile()), stored);
      // The refusal lasts beyond the load: a file found cut short also blocks a later save, which
      // returns false and leaves the bytes alone.
      EXPECT_FALSE(league::SaveSchedule());
      EXPECT_EQ(Contents(ScheduleFile()), stored);
    }
  }
}

TEST_F(ScheduleTest, LoadStampsTheSeasonAndRepairsMonthsAndDeletedGames) {
  // Team 1 is inactive, so its 1995 must not be used. Team 2 is the first active one and gives
  // 1996, and team 3's 1997 shows that the latest year does not win.
  SetTeam(1, 1995, false);
  SetTeam(2, 1996);
  SetTeam(3, 1997);
  // Month 14 becomes 14 - 12 = 2, and month 26 becomes 14, which is still no month, because the
  // repair is a single subtraction. The third game has status D, which the load turns into a.
  WriteSchedule({MakeGame(2, 3, 14, 1), MakeGame(3, 2, 26, 2), MakeGame(2, 3, 5, 3, 1, "D")});
  league::LoadSchedule();
  ASSERT_EQ(Schedule().ScheduleCount, 3);
  EXPECT_EQ(Game(1).Get(sg::Month), 2);
  EXPECT_EQ(Game(2).Get(sg::Month), 14);  // 12 comes off once only
  EXPECT_EQ(Game(3).Get(sg::Status), "a");
  EXPECT_EQ(Game(3).Get(sg::StatusAtLoad), "a");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Game(i).Get(sg::Year), 1996);  // lowest-numbered active team
  // Three games were loaded, so the entry after the last is number 4.
  EXPECT_EQ(Game(4).Get(sg::StatusAtLoad), "X");
}

// Games with the same date, visitor and home team are numbered 1 and 2 in file order, whatever
// numbers they came with: 1,1 and 2,2 both end as 1,2. Teams 1 at 2 and 2 at 1 on one date are
// different pairings, so each stays a first game.
TEST_F(ScheduleTest, SameDateAndPairingGamesAreNumberedApart) {
  WriteSchedule({MakeGame(1, 2, 6, 1, 1), MakeGame(1, 2, 6, 1, 1),   // both first games
                 MakeGame(3, 4, 6, 2, 2), MakeGame(3, 4, 6, 2, 2),   // both second games
                 MakeGame(1, 2, 6, 3, 1), MakeGame(2, 1, 6, 3, 1)}); // pairings differ
  league::LoadSchedule();
  EXPECT_EQ(Game(1).Get(sg::GameOfDay), 1);
  EXPECT_EQ(Game(2).Get(sg::GameOfDay), 2);
  EXPECT_EQ(Game(3).Get(sg::GameOfDay), 1);
  EXPECT_EQ(Game(4).Get(sg::GameOfDay), 2);
  EXPECT_EQ(Game(5).Get(sg::GameOfDay), 1);
  EXPECT_EQ(Game(6).Get(sg::GameOfDay), 1);
}

// The games kept by date follow a reload and a game moved in memory, and a
// table filled without a stamp is gathered afresh at every look.
TEST_F(ScheduleTest, GamesByDateFollowTheLoadAndMovedGames) {
  // The numbers are copied into a vector so that they can be compared with a plain list. Their
  // order matters too: the games of a date are expected in ascending game number.
  auto on = [](int month, int day) {
    const auto games = league::GamesByDate().GamesOn(league::ScheduleDateKey(month, day));
    return std::vector<int>(games.begin(), games.end());
  };
  WriteSchedule({MakeGame(1, 2, 6, 2), MakeGame(3, 4, 6, 1), MakeGame(5, 6, 6, 2), MakeGame(7, 8, 7, 1)});
  league::LoadSchedule();
  EXPECT_EQ(on(6, 2), (std::vector<int>{1, 3}));
  EXPECT_EQ(on(6, 1), (std::vector<int>{2}));
  EXPECT_EQ(on(7, 1), (std::vector<int>{4}));
  EXPECT_TRUE(on(6, 3).empty());

  Game(4).Set(sg::Month, 6);
  Game(4).Set(sg::Day, 2);
  // After a load the grouping by date is kept, so code that changes a game's month or day in
  // memory has to call this before asking for games by date. Here game 4 leaves July 1 and joins
  // games 1 and 3 on June 2.
  league::ScheduleDatesChanged();
  EXPECT_EQ(on(6, 2), (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(on(7, 1).empty());

  // The second file is shorter and has its dates the other way round, so a grouping left over from
  // the first load would give wrong numbers for both dates.
  WriteSchedule({MakeGame(1, 2, 6, 3), MakeGame(3, 4, 6, 2)});
  league::LoadSchedule();
  EXPECT_EQ(on(6, 2), (std::vector<int>{2}));
  EXPECT_EQ(on(6, 3), (std::vector<int>{1}));

  // The reset takes away the stamp of the earlier load. The table is then filled by hand, and the
  // change of day further down is seen without a call to ScheduleDatesChanged().
  platform::ResetAllState();
  Schedule().ScheduleCount = 2;
  Game(1) = MakeGame(1, 2, 5, 9);
  Game(2) = MakeGame(3, 4, 5, 9);
  EXPECT_EQ(on(5, 9), (std::vector<int>{1, 2}));
  Game(2).Set(sg::Day, 10);
  EXPECT_EQ(on(5, 9), (std::vector<int>{1}));
}

TEST_F(ScheduleTest, ParkUpgradeAndRangeRepairRewriteTheFile) {
  // The old game needs three changes: mark 0 becomes 99, park 17 gives way to the home park, and
  // game of day 2 becomes 1 because no other game shares its date and pairing.
  ScheduleGameRecord old = MakeGame(1, 2, 5, 1, 2);
  old.Set(sg::FormatMark, 0);
  old.Set(sg::ParkNumber, 17);
  ScheduleGameRecord wild = MakeGame(3, 4, 5, 2, 1);
  // This record has a current mark, so the upgrade by mark does not explain its repair; 12000 is
  // replaced because it is out of range.
  wild.Set(sg::ParkNumber, 12000);
  ScheduleGameRecord marked = MakeGame(1, 3, 5, 3, 1, "X");
  WriteSchedule({old, wild, marked});
  league::LoadSchedule();

  EXPECT_EQ(Game(1).Get(sg::ParkNumber), sg::kHomePark);
  EXPECT_EQ(Game(1).Get(sg::FormatMark), 99);
  EXPECT_EQ(Game(1).Get(sg::GameOfDay), 1);
  // The out-of-range park asked for a rewrite and a second read of the file; a
  // load drops no game, so the one marked for deletion stays until a save deletes it.
  auto onDisk = FileGames();
  ASSERT_EQ(onDisk.size(), 3u);
  EXPECT_EQ(onDisk[1].Get(sg::ParkNumber), sg::kHomePark);
  EXPECT_EQ(onDisk[2].Get(sg::Status), "X");
  EXPECT_EQ(Schedule().ScheduleCount, 3);
  EXPECT_EQ(MessagesMentioning("SKED.SKD was repaired"), 1);
  // One copy only, although the file is read twice within the load.
  EXPECT_EQ(KeptCopies(ScheduleFile()).size(), 1u);
}

// Games played since the last load move only their status as loaded: the load
// writes that quietly, with no message and no kept copy.
TEST_F(ScheduleTest, GamesPlayedSinceTheLastLoadAreNoRepair) {
  SetSeason(1990, 4);
  std::vector<ScheduleGameRecord> games = {MakeGame(1, 2, 5, 1), MakeGame(3, 4, 5, 2)};
  // 99 is the mark a load leaves in a game, so these records look like ones that have been through
  // a load before. With mark 0 the file would count as a first import, which is another path.
  for (auto& g : games) g.Set(sg::FormatMark, 99);
  WriteSchedule(games);
  league::LoadSchedule();
  // The game is played and posted: its status is saved, its status as loaded is not.
  Game(1).Set(sg::Status, "P");
  ASSERT_TRUE(league::SaveSchedule());
  dialogs.messages.clear();
  // The count is taken after the save, so a difference at the end can come only from the second
  // load.
  const std::size_t copies = KeptCopies(ScheduleFile()).size();
  league::LoadSchedule();
  // Each message is reported by its text, so a failure shows what the load complained about.
  for (const auto& m : dialogs.messages) ADD_FAILURE() << m;
  EXPECT_EQ(KeptCopies(ScheduleFile()).size(), copies);
}

TEST_F(ScheduleTest, LoadNeverDropsGamesWithoutTeamsOrMarkedForDeletion) {
  SetSeason(1990, 4);
  ScheduleGameRecord blank;  // zeroed bytes: no teams, no date
  // The two blanks and the game marked X are what a save drops. The load has to keep all four
  // records, or games would vanish from the file merely because the league was opened.
  std::vector<ScheduleGameRecord> games = {MakeGame(1, 2, 5, 1), blank, MakeGame(3, 4, 5, 2, 1, "X"), blank};
  for (auto& g : games) g.Set(sg::FormatMark, 99);
  WriteSchedule(games);
  const std::string before = Contents(ScheduleFile());
  // Repeated loads must settle. The first repairs the file and keeps a copy, and the next two find
  // nothing more to repair, which is why only one copy is expected after three loads.
  for (int load = 1; load <= 3; ++load) {
    league::LoadSchedule();
    ASSERT_EQ(Schedule().ScheduleCount, 4) << "load " << load;
    EXPECT_EQ(FileGames().size(), 4u) << "load " << load;
  }
  EXPECT_TRUE(MessageMentions("without a visiting or home team"));
  EXPECT_EQ(FileGames()[2].Get(sg::Status), "X");
  auto copies = KeptCopies(ScheduleFile());
  ASSERT_EQ(copies.size(), 1u);
  // The copy holds the bytes from before the repair, so the original file can be recovered from
  // it.
  EXPECT_EQ(Contents(copies[0]), before);
  // The commands that delete games still drop them.
  ASSERT_TRUE(league::SaveSchedule());
  // Of the four records the two without teams and the one marked X go, which leaves 1.
  EXPECT_EQ(FileGames().size(), 1u);
}

TEST_F(ScheduleTest, ImportedScheduleIsBroughtUpToDateQuietly) {
  SetSeason(1990, 4);
  // No game has been through a load yet: the upgrade is the file's first, not a repair.
  std::vector<ScheduleGameRecord> games = {MakeGame(1, 2, 5, 1), MakeGame(3, 4, 5, 2)};
  // All the marks are 0 here. In the park upgrade test one old game stands among newer ones, and
  // the load reports a repair and keeps a copy; here it rewrites the file with neither.
  for (auto& g : games) g.Set(sg::FormatMark, 0);
  WriteSchedule(games);
  league::LoadSchedule();
  EXPECT_EQ(FileGames()[0].Get(sg::FormatMark), 99);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(KeptCopies(ScheduleFile()).empty());
}

TEST_F(ScheduleTest, SaveDropsDeletedAndTeamlessGamesButKeepsTheTable) {
  std::vector<ScheduleGameRecord> games;
  for (int i = 1; i <= 100; ++i) games.push_back(MakeGame(1 + i % 2, 3 + i % 2, 4 + i / 31, 1 + i % 28));
  WriteSchedule(games);
  league::LoadSchedule();
  // Seven games are to be left out: five marked X here, game 50 without a home team and game 51
  // already marked D. 100 - 7 = 93 records remain on disk.
  for (int i : {3, 17, 40, 41, 99}) Game(i).Set(sg::Status, "X");
  Game(50).Set(sg::HomeTeam, 0);
  Game(51).Set(sg::Status, "D");
  ASSERT_TRUE(league::SaveSchedule());

  EXPECT_EQ(FileGames().size(), 93u);
  // The save turns X into D in memory, while the table keeps its 100 entries and their numbers.
  // Game numbers held elsewhere in memory therefore still point at the same games after a save.
  EXPECT_EQ(Game(3).Get(sg::Status), "D");
  EXPECT_EQ(Game(99).Get(sg::Status), "D");
  EXPECT_EQ(Schedule().ScheduleCount, 100);
  // Game 3 was dropped, so the third record on disk, index 2, is game 4.
  EXPECT_EQ(FileGames()[2].bytes, Game(4).bytes);  // renumbered without gaps
}

TEST_F(ScheduleTest, StartOrderFollowsTimeZoneLightsAndDoubleheaders) {
  auto& managers = league::League().teams.ManagerTable;
  // The zone that counts is the home team's: team 2 is at home in the first two games and team 4
  // in the third. SetUp() has marked these managers as done, so the load uses the values set here.
  managers[2].Set(records::manager::TimeZone, 3);
  managers[4].Set(records::manager::TimeZone, 1);
  WriteSchedule({MakeGame(1, 2, 7, 4, 1, "U", "D"), MakeGame(1, 2, 7, 4, 2, "U", "D"),
                 MakeGame(3, 4, 7, 4, 1, "U", "N"), MakeGame(3, 0, 7, 5, 1, "U", "N")});
  league::LoadSchedule();
  auto& s = Schedule();
  EXPECT_EQ(s.GameStartOrder[1], 3);   // zone 3 + 1, less 1 for its second game
  EXPECT_EQ(s.GameStartOrder[2], 7);   // zone 3 + 1 + 3
  EXPECT_EQ(s.GameStartOrder[3], 8);   // zone 1 + 1 + 6
  EXPECT_EQ(s.GameStartOrder[4], 0);   // no home team
  // Both games of the doubleheader carry the flag, not just the second.
  EXPECT_EQ(s.DoubleheaderFlags[1], 1);
  EXPECT_EQ(s.DoubleheaderFlags[2], 1);
  EXPECT_EQ(s.DoubleheaderFlags[3], 0);
}

// When a schedule has no day game and no played game, its N flags are taken as missing and chosen
// by the teams' years. 1930 gives D for every game, 1990 with 1991 gives N, and a league mixing
// 1934 and 1950 gives D.
TEST_F(ScheduleTest, MissingDayNightFlagsForOldAndMixedLeagues) {
  struct Case { int firstYear, lastYear; const char* flag; };
  for (Case c : {Case{1930, 1930, "D"}, Case{1990, 1991, "N"}, Case{1934, 1950, "D"}}) {
    SetTeam(1, c.firstYear);
    SetTeam(4, c.lastYear);
    // No day game and none played: the flags were never set.
    WriteSchedule({MakeGame(1, 2, 5, 1, 1, "U", "N"), MakeGame(3, 4, 5, 1, 1, "U", "N")});
    league::LoadSchedule();
    EXPECT_EQ(Game(1).Get(sg::DayNight), c.flag) << c.firstYear << "/" << c.lastYear;
    EXPECT_EQ(Game(2).Get(sg::DayNight), c.flag) << c.firstYear << "/" << c.lastYear;
  }
}

// Adds the list of historical day games, which a load consults to fill in the day or night flag.
// The list sits in the program folder, not the league's, and names teams by code instead of
// number.
class DayGameListTest : public ScheduleTest {
 protected:
  void WriteList(const std::vector<records::ScheduleConvertRecord>& list) {
    std::string out;
    for (const auto& r : list) {
      std::string rec(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
      // Each record is padded to its full slot, the last one included, so record n starts at n
      // times the record length.
      rec.resize(records::schedule_convert::kRecordLength, '\0');
      out += rec;
    }
    WriteFile(ProgramFile("BB-Schedule-Convert"), out);
  }
  static records::ScheduleConvertRecord DayGame(int year, int month, int day, int gameOfDay,
                                                std::string_view visitor, std::string_view home) {
    namespace c = records::schedule_convert;
    records::ScheduleConvertRecord r;
    r.Set(c::Year, year);
    r.Set(c::Month, month);
    r.Set(c::Day, day);
    r.Set(c::GameOfDay, gameOfDay);
    r.Set(c::VisitorCode, visitor);
    r.Set(c::HomeCode, home);
    return r;
  }
};

// The list's codes differ from the league's abbreviations, so teams are matched after translation:
// NYY is looked up as NYA, and CWS as CHA. Date, visitor and home team must all agree, and the
// year must be the season's; whatever is not found becomes a night game.
TEST_F(DayGameListTest, ListedGamesBecomeDayGamesThroughTheTeamCodes) {
  SetTeam(1, 1960, true, "NYY");
  SetTeam(2, 1960, true, "BOS");
  SetTeam(3, 1960, true, "CWS");
  SetTeam(4, 1960, true, "DET");
  WriteList({DayGame(1959, 5, 2, 1, "NYA", "DET"), DayGame(1960, 5, 1, 1, "NYA", "BOS"),
             DayGame(1960, 5, 1, 1, "CHA", "DET"), DayGame(1961, 5, 3, 1, "NYA", "BOS")});
  WriteSchedule({MakeGame(1, 2, 5, 1, 1, "U", ""), MakeGame(3, 4, 5, 1, 1, "U", ""),
                 MakeGame(2, 1, 5, 1, 1, "U", ""), MakeGame(1, 4, 5, 2, 1, "U", "")});
  league::LoadSchedule();
  EXPECT_EQ(Game(1).Get(sg::DayNight), "D");  // NYY is NYA in the list
  EXPECT_EQ(Game(2).Get(sg::DayNight), "D");  // CWS is CHA, and is renamed so
  EXPECT_EQ(Game(3).Get(sg::DayNight), "N");  // the other way round
  EXPECT_EQ(Game(4).Get(sg::DayNight), "N");  // a 1959 record is outside the season
  // The translation of CWS is also stored in the team table.
  EXPECT_EQ(platform::Trim(league::League().teams.TeamTable[3].Get(records::team::Abbreviation)), "CHA");
  EXPECT_FALSE(dialogs.busy);
}

// When no record has the season's year, 2019 here, the match ignores the year and uses month, day
// and the two teams. That is how a 1960 and a 2013 record both mark games of this league.
TEST_F(DayGameListTest, ASeasonTheListDoesNotHoldReadsTheWholeList) {
  SetTeam(1, 2019, true, "NYY");
  SetTeam(2, 2019, true, "BOS");
  SetTeam(3, 2019, true, "DET");
  SetTeam(4, 2019, true, "CLE");
  WriteList({DayGame(1960, 5, 1, 1, "NYA", "BOS"), DayGame(2013, 5, 2, 1, "BOS", "NYA")});
  WriteSchedule({MakeGame(1, 2, 5, 1, 1, "U", ""), MakeGame(2, 1, 5, 2, 1, "U", ""),
                 MakeGame(2, 1, 5, 1, 1, "U", "")});
  league::LoadSchedule();
  EXPECT_EQ(Game(1).Get(sg::DayNight), "D");  // from 1960
  EXPECT_EQ(Game(2).Get(sg::DayNight), "D");  // from 2013
  EXPECT_EQ(Game(3).Get(sg::DayNight), "N");  // no listed game that way round
}

TEST_F(DayGameListTest, OldChicagoHomeGamesAreDayGamesOnAnyListedDate) {
  SetTeam(1, 1985, true, "NYM");
  SetTeam(2, 1985, true, "CHC");
  SetTeam(3, 1985, true, "STL");
  SetTeam(4, 1985, true, "MON");
  // The only listed game does not involve CHC. It is enough that the list has some game on June 9,
  // 1985: the CHC home game of that day becomes a day game, the one on June 10 does not, and CHC
  // as visitor on June 9 stays at night.
  WriteList({DayGame(1985, 6, 9, 1, "SLN", "MON")});
  WriteSchedule({MakeGame(1, 2, 6, 9, 1, "U", "N"), MakeGame(1, 2, 6, 10, 1, "U", "N"),
                 MakeGame(2, 1, 6, 9, 1, "U", "N")});
  league::LoadSchedule();
  EXPECT_EQ(Game(1).Get(sg::DayNight), "D");
  EXPECT_EQ(Game(2).Get(sg::DayNight), "N");  // nothing listed that day
  EXPECT_EQ(Game(3).Get(sg::DayNight), "N");
}

TEST_F(DayGameListTest, MissingListMakesNightGames) {
  SetSeason(1970, 4);
  WriteSchedule({MakeGame(1, 2, 6, 9, 1, "U", "?")});
  league::LoadSchedule();
  EXPECT_EQ(Game(1).Get(sg::DayNight), "N");
  // Doing without the list is normal, so the load says nothing about it.
  EXPECT_FALSE(MessageMentions("BB-Schedule-Convert"));
}

// Adds the scores file, whose layout differs from the schedule's: a record has 744 bytes of data
// in a slot of 1000. Scores are numbered from 1 in memory, like games.
class ScoresTest : public ScheduleTest {
 protected:
  static GameScoreRecord Score(int visitor, int home, int month, int day, std::string_view kind = "L",
                               int gameOfDay = 1) {
    GameScoreRecord r;
    r.Set(gs::VisitorTeam, visitor);
    r.Set(gs::HomeTeam, home);
    r.Set(gs::Month, month);
    r.Set(gs::Day, day);
    r.Set(gs::Year, 1995);
    r.Set(gs::GameOfDay, gameOfDay);
    r.Set(gs::GameKind, kind);
    // Marked as being of the current layout. The upgrade test sets 0 here, which makes the load
    // clear several fields.
    r.Set(gs::FormatMark, gs::kExtendedLayout);
    return r;
  }
  static std::string ScoresImage(const std::vector<GameScoreRecord>& scores) {
    std::string out;
    for (std::size_t i = 0; i < scores.size(); ++i) {
      // Padding goes in before a record, up to the start of its slot, so the last record ends with
      // its data. Three scores take 2 * 1000 + 744 = 2744 bytes.
      out.resize(i * gs::kRecordLength, '\0');
      out.append(reinterpret_cast<const char*>(scores[i].bytes.data()), scores[i].bytes.size());
    }
    return out;
  }
  static std::filesystem::path ScoresFile() { return LeagueFile("BBSCORES"); }
};

TEST_F(ScoresTest, ScoreCountCountsALastRecordOfDataButNotAFragment) {
  std::string three = ScoresImage({Score(1, 2, 5, 1), Score(1, 2, 5, 2), Score(1, 2, 5, 3)});
  ASSERT_EQ(three.size(), 2744u);
  struct Case { std::size_t bytes; int scores; };
  // 2744 bytes are two full slots and 744 bytes of data, so 3 scores. 2005 leaves 5 bytes after
  // two slots, a fragment that is not counted, while the 10 bytes left by 2010 count as a third
  // score.
  for (Case c : {Case{2744, 3}, Case{2005, 2}, Case{2010, 3}, Case{0, 0}}) {
    WriteFile(ScoresFile(), three.substr(0, c.bytes));
    league::LoadScores();
    EXPECT_EQ(Schedule().ScoresCount, c.scores) << c.bytes << " bytes";
  }
}

TEST_F(ScoresTest, AReloadOfFewerScoresLeavesNoEarlierScoreBehind) {
  WriteFile(ScoresFile(), ScoresImage({Score(1, 2, 5, 1), Score(1, 2, 5, 2), Score(1, 2, 5, 3)}));
  league::LoadScores();
  Schedule().ScoresTable[4].Set(gs::VisitorTeam, 7);  // the next entry, being filled by a poster
  WriteFile(ScoresFile(), ScoresImage({Score(3, 4, 6, 1)}));
  league::LoadScores();
  ASSERT_EQ(Schedule().ScoresCount, 1);
  EXPECT_EQ(Schedule().ScoresTable[1].Get(gs::VisitorTeam), 3);
  // Entries 2 and 3 come from the longer file and entry 4 was touched only in memory. All must be
  // blank again, so clearing just up to the old count would not be enough.
  for (int n : {2, 3, 4}) EXPECT_EQ(Schedule().ScoresTable[n], GameScoreRecord{}) << n;
  // The table keeps its size when fewer scores are loaded; with entry 0 set aside, 20001 entries
  // give numbers 1 to 20000.
  EXPECT_GE(Schedule().ScoresTable.size(), 20001u);
}

TEST_F(ScoresTest, TheKeptCopyServesAnUnchangedFileUntilItChanges) {
  const GameScoreRecord fourth = Score(9, 8, 6, 4);
  // The order of a posting: open the transaction, check that the copy matches the file, write the
  // record, hand the same bytes to the copy, then commit and restamp. Without the restamp the copy
  // would still carry the stamp of the file before the commit. An ASSERT in here leaves only this
  // lambda, not the test.
  auto postFourth = [&](bool commit) {
    platform::BeginFileTransaction();
    ASSERT_TRUE(league::ScoresCopyCurrent());
    platform::RecordFile file(ScoresFile(), gs::kRecordLength);
    ASSERT_TRUE(file.Write(4, fourth.span()));
    file.Close();
    league::KeepScoreWritten(4, fourth.span());
    if (!commit) {
      // The copy has already been given the fourth score, which the file will not get. It must
      // therefore stop counting as current, and the next load goes back to the file's 3 scores.
      platform::AbortFileTransaction();
      return;
    }
    ASSERT_EQ(platform::CommitFileTransaction(LeagueFile("Posting.jnl")).outcome, platform::CommitOutcome::Committed);
    league::RestampScoresCopy();
  };
  struct Case {
    const char* how;
    std::function<void()> change;
    // Tells whether the copy still matches the file, not whether the table does. The edits in
    // memory leave the file alone, so this stays true for them, yet the load must still undo the
    // edit.
    bool keptAfter;
    int scores;  // at the next load
    int lastVisitor;
  };
  const Case cases[] = {
      {"left alone", [] {}, true, 3, 3},
      {"a score posted and committed", [&] { postFourth(true); }, true, 4, 9},
      {"a posted score dropped", [&] { postFourth(false); }, false, 3, 3},
      {"written by another program", [&] { WriteFile(ScoresFile(), ScoresImage({Score(7, 6, 5, 1)})); }, false, 1, 7},
      // Entries changed in memory alone are read from the file again.
      {"an entry edited in memory", [] { Schedule().ScoresTable[2].Set(gs::VisitorTeam, 8); }, true, 3, 3},
      {"an entry edited through the table's data",
       [] { Schedule().ScoresTable.data()[3].Set(gs::VisitorTeam, 8); }, true, 3, 3},
      {"the table cut and grown again",
       [] {
         Schedule().ScoresTable.resize(2);
         Schedule().ScoresTable.resize(20001);
       },
       true, 3, 3},
      {"state reset",
       [] {
         // Both are copied by value, because the reset clears the state they live in. The load
         // that follows needs the folders to find the file again.
         const auto folders = league::League().folders;
         const auto teams = league::League().teams;
         platform::ResetAllState();
         league::League().folders = folders;
         league::League().teams = teams;
       },
       false, 3, 3},
  };
  for (const Case& c : cases) {
    WriteFile(ScoresFile(), ScoresImage({Score(1, 2, 5, 1), Score(2, 1, 5, 2), Score(3, 4, 5, 3)}));
    league::LoadScores();
    ASSERT_TRUE(league::ScoresCopyCurrent()) << c.how;
    c.change();
    EXPECT_EQ(league::ScoresCopyCurrent(), c.keptAfter) << c.how;
    league::LoadScores();
    ASSERT_EQ(Schedule().ScoresCount, c.scores) << c.how;
    EXPECT_EQ(Schedule().ScoresTable[static_cast<std::size_t>(c.scores)].Get(gs::VisitorTeam), c.lastVisitor) << c.how;
    // What the copy gave is what a fresh read gives.
    const std::vector<GameScoreRecord> kept(Schedule().ScoresTable.begin(), Schedule().ScoresTable.begin() + c.scores + 2);
    league::ForgetScoresCopy();
    league::LoadScores();
    for (int n = 1; n <= c.scores + 1; ++n)
      EXPECT_EQ(Schedule().ScoresTable[static_cast<std::size_t>(n)], kept[static_cast<std::size_t>(n)]) << c.how << " " << n;
  }
}

// The entries a load leaves alone hold the file's records: an entry edited
// through the table is read again, and one changed past the table's write
// mark is named by the check mode.
TEST_F(ScoresTest, AnEntryChangedPastTheWriteMarkIsSeenByTheCheckMode) {
  WriteFile(ScoresFile(), ScoresImage({Score(1, 2, 5, 1), Score(2, 1, 5, 2), Score(3, 4, 5, 3)}));
  league::LoadScores();
  platform::kept::CheckKeptValues check;
  // Access through the non-const table marks the entry as written, so the next load reads it again
  // and team 2 is back. The load after that has nothing to report.
  Schedule().ScoresTable[2].Set(gs::VisitorTeam, 8);
  league::LoadScores();
  EXPECT_EQ(Schedule().ScoresTable[2].Get(gs::VisitorTeam), 2);
  league::LoadScores();
  EXPECT_EQ(check.Differences(), std::vector<std::string>{});
  // The const table hands out the entry without marking it, and the cast then allows the change.
  // The load takes the entry for unchanged, and only the check mode notices that it no longer
  // equals the file's record.
  const_cast<GameScoreRecord&>(std::as_const(Schedule().ScoresTable)[2]).Set(gs::VisitorTeam, 8);
  league::LoadScores();
  EXPECT_TRUE(DiffersNamed(check.Differences(), platform::kept::Kept::ScoresInStep));
}

TEST_F(ScoresTest, OldRecordsAreUpgradedInMemoryAndInTheFile) {
  GameScoreRecord old = Score(1, 2, 5, 1);
  // Mark 0 makes the record old. The load clears the schedule index, the headline of the game, the
  // star lines and the star flags, fills year 0 with the season's 1995, and leaves the other
  // headline alone.
  old.Set(gs::FormatMark, 0);
  old.Set(gs::Year, 0);
  old.Set(gs::ScheduleGameIndex, 12);
  old.Set(gs::GameHeadline, "stale");
  old.Set(gs::StarLines, 4, "stale");
  old.Set(gs::StarFlags, 2, 9);
  old.Set(gs::Headline, "Kept");
  std::string file = ScoresImage({Score(3, 4, 5, 1), old});
  file.resize(2000, '\x77');  // bytes past the data of each record are not the record's
  WriteFile(ScoresFile(), file);
  league::LoadScores();

  const GameScoreRecord& r = Schedule().ScoresTable[2];
  EXPECT_EQ(r.Get(gs::FormatMark), 99);
  EXPECT_EQ(r.Get(gs::Year), 1995);
  EXPECT_EQ(r.Get(gs::ScheduleGameIndex), 0);
  EXPECT_EQ(r.Get(gs::GameHeadline), std::string(75, ' '));
  EXPECT_EQ(r.Get(gs::StarLines, 4), std::string(60, ' '));
  EXPECT_EQ(r.Get(gs::StarFlags, 2), 0);
  EXPECT_EQ(platform::Trim(r.Get(gs::Headline)), "Kept");

  std::string after = Contents(ScoresFile());
  ASSERT_EQ(after.size(), 2000u);
  EXPECT_EQ(after.substr(1000, gs::kSize), std::string(reinterpret_cast<const char*>(r.bytes.data()), gs::kSize));
  // The second record's data ends at 1000 + 744 = 1744. The remaining 256 bytes of its slot keep
  // their filler, so the upgrade writes only the data and not the whole slot.
  EXPECT_EQ(after.substr(1744), std::string(256, '\x77'));

  // A second load finds nothing to change.
  league::LoadScores();
  EXPECT_EQ(Contents(ScoresFile()), after);
}

TEST_F(ScoresTest, PostedResultsMissingFromTheScheduleAreBroughtIn) {
  GameScoreRecord result = Score(1, 2, 5, 1);
  result.Set(gs::Headline, "Visitors win");
  result.Set(gs::ResultMark, 2004);
  result.Set(gs::Innings, 10);
  result.Set(gs::RainShortened, "N");
  result.Set(gs::TeamTotals, 1, 5);
  result.Set(gs::TeamTotals, 2, 4);
  result.Set(gs::TeamTexts, 1, "  1-0  ");
  result.Set(gs::PitcherLines, 1, "Winner 1-0");
  result.Set(gs::BoxFileName, "BOX1");
  GameScoreRecord playoff = Score(3, 4, 5, 2, "P");
  WriteFile(ScoresFile(), ScoresImage({result, playoff}));
  WriteSchedule({MakeGame(1, 2, 5, 1), MakeGame(3, 4, 5, 2), MakeGame(1, 2, 5, 3)});
  // The schedule load reads the scores as well, so no separate call to LoadScores() is needed. A
  // league score with the same teams and date as an unplayed game fills that game in, and the
  // result goes to the schedule file too.
  league::LoadSchedule();

  EXPECT_EQ(Game(1).Get(sg::Status), "P");
  EXPECT_EQ(platform::Trim(Game(1).Get(sg::Headline)), "Visitors win");
  EXPECT_EQ(Game(1).Get(sg::ResultMark), 2004);
  EXPECT_EQ(Game(1).Get(sg::Innings), 10);
  EXPECT_EQ(Game(1).Get(sg::TeamTotals, 1), 5);
  EXPECT_EQ(platform::Trim(Game(1).Get(sg::PitcherLines, 1)), "Winner 1-0");
  EXPECT_EQ(platform::Trim(Game(1).Get(sg::BoxFileName)), "BOX1");
  // The status at load keeps U although the result has made the status P, so the two fields differ
  // until a later load.
  EXPECT_EQ(Game(1).Get(sg::StatusAtLoad), "U");
  EXPECT_EQ(Game(2).Get(sg::Status), "U");  // a playoff result is not the schedule's
  EXPECT_EQ(Game(3).Get(sg::Status), "U");
  EXPECT_EQ(FileGames()[0].Get(sg::Status), "P");
}

// Tests how a load corrects the kind of each score, L for a league game and P for a playoff game,
// by comparing the scores with the schedule and the playoff brackets.
class PlayoffKindTest : public ScoresTest {
 protected:
  void SetUp() override {
    ScoresTest::SetUp();
    // The brackets as the playoff window holds them; the load leaves them alone.
    league::League().playoffs.PlayoffPlayInProgress = 1;
  }
  // Entering teams 1 and 2 as opponents is enough for the load to treat the playoffs as begun.
  // Until then it leaves the kinds as the file has them.
  static void StartSeries() {
    namespace po = records::playoff;
    auto& bracket = league::League().playoffs.PlayoffTable[3];
    bracket.Set(po::FirstEntrants, 15, 1);
    bracket.Set(po::SecondEntrants, 15, 2);
  }
  static GameScoreRecord WithRuns(GameScoreRecord r, int visitor, int home) {
    r.Set(gs::TeamTotals, 1, visitor);
    r.Set(gs::TeamTotals, 2, home);
    return r;
  }
  static std::string Kind(int n) { return Schedule().ScoresTable[static_cast<std::size_t>(n)].Get(gs::GameKind); }
};

TEST_F(PlayoffKindTest, KindsFollowTheScheduleOnceThePlayoffsAreSetUp) {
  // A score is matched to the schedule by teams, date and runs. Score 2, on October 5, matches no
  // game and sets the start of the playoffs. Score 3, a day later and unmatched, becomes P; score
  // 4, on October 4, stays L. Scores 1 and 5 match by 3-2 and 2-1 and are L. Score 6 has the teams
  // and date of game 3 but 5-5 against its 0-0, so it stays P.
  std::vector<GameScoreRecord> scores = {
      WithRuns(Score(1, 2, 10, 8, "P"), 3, 2),   // a scheduled game posted as a playoff game
      WithRuns(Score(1, 2, 10, 5, "P"), 1, 0),   // the first playoff game
      WithRuns(Score(2, 1, 10, 6, "L"), 4, 4),   // after the start, not in the schedule
      WithRuns(Score(2, 1, 10, 4, "L"), 4, 4),   // before the start
      WithRuns(Score(3, 4, 10, 7, "L"), 2, 1),   // after the start, in the schedule
      WithRuns(Score(1, 2, 10, 9, "P"), 5, 5),   // same teams and date as a game, other runs
  };
  // The schedule is placed straight into memory, because LoadScores() compares with the table and
  // does not read the schedule file.
  Schedule().ScheduleCount = 3;
  Game(1) = MakeGame(1, 2, 10, 8);
  Game(1).Set(sg::TeamTotals, 1, 3);
  Game(1).Set(sg::TeamTotals, 2, 2);
  Game(2) = MakeGame(3, 4, 10, 7);
  Game(2).Set(sg::TeamTotals, 1, 2);
  Game(2).Set(sg::TeamTotals, 2, 1);
  Game(3) = MakeGame(1, 2, 10, 9);

  WriteFile(ScoresFile(), ScoresImage(scores));
  league::LoadScores();
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(Kind(n), scores[n - 1].Get(gs::GameKind)) << "no series set up: score " << n;
  }
  EXPECT_FALSE(Schedule().PlayoffMode) << "no series begun";

  StartSeries();
  league::LoadScores();
  EXPECT_TRUE(Schedule().PlayoffMode) << "a series begun: the playoffs are under way";
  EXPECT_EQ(Kind(1), "L");
  EXPECT_EQ(Kind(2), "P");
  EXPECT_EQ(Kind(3), "P");
  EXPECT_EQ(Kind(4), "L");
  EXPECT_EQ(Kind(5), "L");
  EXPECT_EQ(Kind(6), "P");
  // The kind is the byte at index 177 of a record. The first score went from P to L and the third
  // from L to P, so corrections in both directions reach the file.
  EXPECT_EQ(Contents(ScoresFile())[177], 'L');
  EXPECT_EQ(Contents(ScoresFile())[2 * 1000 + 177], 'P');
}

// Covers corrections made once per league. A mark in the league rules records that each was done,
// and a later load then leaves the flags alone, even if the same schedule is put back.
class OneTimeUpgradeTest : public ScheduleTest {
 protected:
  static records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }
};

TEST_F(OneTimeUpgradeTest, OldDoubleheadersShareTheFirstGamesLight) {
  namespace lr = records::league_rules;
  struct Case { int year; const char* first; const char* second; };
  for (Case c : {Case{1935, "D", "D"}, Case{1955, "N", "N"}}) {
    // The previous case left the mark at 199, which would make this load skip the correction.
    Rules().Set(lr::DoubleheaderRepairMark, 0);
    SetSeason(c.year, 4);
    // The two games of July 4 start as N and D. In 1935 both become D, while in 1955 the second
    // takes the first game's N.
    WriteSchedule({MakeGame(1, 2, 7, 4, 1, "U", "N"), MakeGame(1, 2, 7, 4, 2, "U", "D"),
                   MakeGame(3, 4, 7, 5, 1, "P", "N")});
    league::LoadSchedule();
    EXPECT_EQ(Game(1).Get(sg::DayNight), c.first) << c.year;
    EXPECT_EQ(Game(2).Get(sg::DayNight), c.second) << c.year;
    EXPECT_EQ(FileGames()[1].Get(sg::DayNight), c.second) << c.year;
    EXPECT_EQ(Rules().Get(lr::DoubleheaderRepairMark), 199);
    EXPECT_TRUE(platform::FileExists(LeagueFile("BBRULES")));
  }
  // Once marked, a later load leaves the flags as they are.
  WriteSchedule({MakeGame(1, 2, 7, 4, 1, "U", "N"), MakeGame(1, 2, 7, 4, 2, "U", "D"),
                 MakeGame(3, 4, 7, 5, 1, "P", "N")});
  league::LoadSchedule();
  EXPECT_EQ(Game(2).Get(sg::DayNight), "D");
}

TEST_F(OneTimeUpgradeTest, ChicagoVisitorsPlayByDayInOldLeagues) {
  namespace lr = records::league_rules;
  SetSeason(1980, 50);
  SetTeam(5, 1980, true, "CHC", "Chicago");
  // The first game is posted, which keeps out the rule for flags that were never set, since that
  // needs a schedule with no game played. Only team 5 as visitor against a home team numbered 40
  // or lower changes to D.
  auto schedule = std::vector<ScheduleGameRecord>{MakeGame(5, 2, 6, 1, 1, "P", "N"), MakeGame(5, 41, 6, 2, 1, "U", "N"),
                                                  MakeGame(2, 5, 6, 3, 1, "U", "N")};
  WriteSchedule(schedule);
  league::LoadSchedule();
  EXPECT_EQ(Game(1).Get(sg::DayNight), "D");
  EXPECT_EQ(Game(2).Get(sg::DayNight), "N");  // home team above 40
  EXPECT_EQ(Game(3).Get(sg::DayNight), "N");  // Chicago at home
  EXPECT_EQ(FileGames()[0].Get(sg::DayNight), "D");
  EXPECT_EQ(Rules().Get(lr::ChicagoDayGameMark), 99);

  // The first load wrote the D to disk, so the original records are put back to show that the
  // mark, not the file, stops a second correction.
  WriteSchedule(schedule);
  league::LoadSchedule();
  EXPECT_EQ(Game(1).Get(sg::DayNight), "N");  // done once per league
}

TEST_F(OneTimeUpgradeTest, CancelledGamesOf1941AreDropped) {
  SetSeason(1941, 48);
  // Three of the four games are taken out, two on August 15 and one on August 11. The last has the
  // same teams as the third but is a day later, and stays. Unlike games merely marked for
  // deletion, these leave the file during the load itself.
  WriteSchedule({MakeGame(48, 45, 8, 15), MakeGame(41, 46, 8, 15), MakeGame(45, 46, 8, 11), MakeGame(45, 46, 8, 12)});
  league::LoadSchedule();
  EXPECT_EQ(Game(1).Get(sg::Status), "D");
  auto onDisk = FileGames();
  ASSERT_EQ(onDisk.size(), 1u);
  EXPECT_EQ(onDisk[0].Get(sg::Day), 12);
}

TEST_F(ScheduleTest, TimeZonesAreSetOnceFromTheCityAndWrittenOut) {
  namespace mg = records::manager;
  SetTeam(2, 1995, true, "SEA", "Seattle");
  auto& m = league::League().teams.ManagerTable[2];
  // Undoes the mark from SetUp() for this manager, so the load works the zone out from the team's
  // city.
  m.Set(mg::TimeZoneMarker, 0);
  m.Set(mg::TimeZone, 0);
  league::League().teams.ManagerTable[4].Set(mg::TimeZone, 200);  // marked, but out of range
  WriteSchedule({MakeGame(1, 2, 5, 1, 1, "U", "D"), MakeGame(3, 4, 5, 1, 1, "U", "D")});
  league::LoadSchedule();

  std::uint8_t zone = league::TimeZoneOfCity("Seattle");
  EXPECT_EQ(m.Get(mg::TimeZoneMarker), 55);
  EXPECT_EQ(m.Get(mg::TimeZone), zone);
  // A single day game starts at the home team's zone plus 1, which shows that the new zone is in
  // place before the start order is worked out.
  EXPECT_EQ(Schedule().GameStartOrder[1], zone + 1);
  std::string file = Contents(LeagueFile("BBManager"));
  ASSERT_GE(file.size(), 3 * mg::kRecordLength + records::ManagerRecord::kSize);
  // Manager n lies at n - 1 record lengths, so team 2 is at one length and team 4 at three. The
  // cast matters where char is signed, as a byte above 127 would otherwise compare as a negative
  // number.
  EXPECT_EQ(static_cast<unsigned char>(file[mg::kRecordLength + mg::TimeZoneMarker.offset]), 55);
  EXPECT_EQ(static_cast<unsigned char>(file[3 * mg::kRecordLength + mg::TimeZone.offset]),
            league::TimeZoneOfCity(""));
}

TEST_F(ScheduleTest, ManagerRecordsAreWrittenIntoTheirSlotsOnly) {
  namespace mg = records::manager;
  // The file is filled with a known byte, so any write outside manager 5's data shows up,
  // including one in the unused end of its own slot.
  WriteFile(LeagueFile("BBManager"), std::string(160 * mg::kRecordLength, '\x44'));
  auto& m = league::League().teams.ManagerTable[5];
  m.Set(mg::TimeZone, 2);
  league::schedule_detail::WriteManagerRecords({5});
  std::string file = Contents(LeagueFile("BBManager"));
  ASSERT_EQ(file.size(), 160 * mg::kRecordLength);
  std::size_t slot = 4 * mg::kRecordLength;
  EXPECT_EQ(file.substr(slot, records::ManagerRecord::kSize),
            std::string(reinterpret_cast<const char*>(m.bytes.data()), m.bytes.size()));
  EXPECT_EQ(file.substr(slot + records::ManagerRecord::kSize, mg::kRecordLength - records::ManagerRecord::kSize),
            std::string(mg::kRecordLength - records::ManagerRecord::kSize, '\x44'));
  EXPECT_EQ(file.substr(0, slot), std::string(slot, '\x44'));

  // A table the team load could not fill is never written out.
  league::League().teams.UnreadTeamFile = "Teamdata";
  // The zone is changed first, so a write that wrongly went through would alter the file and be
  // noticed.
  m.Set(mg::TimeZone, 3);
  league::schedule_detail::WriteManagerRecords({5});
  EXPECT_EQ(Contents(LeagueFile("BBManager")), file);
}

class ScheduleFailureTest : public ScheduleTest {};

TEST_F(ScheduleFailureTest, UnreadableScheduleIsReportedAndNeverWrittenOver) {
  // A good league is loaded first, so the table holds a game that the failed load then has to
  // clear. Otherwise a save could put one league's games into another's folder.
  WriteSchedule({MakeGame(1, 2, 5, 1)});
  league::LoadSchedule();
  ASSERT_EQ(Schedule().ScheduleCount, 1);
  // Another league whose schedule file cannot be read (a folder of that name here).
  auto& f = league::League().folders;
  f.LeagueFolder = "C:\\vantrel-data\\baseball\\Seasons\\Broken\\";
  std::filesystem::create_directories(LeagueFile("SKED.SKD"));
  league::LoadSchedule();

  EXPECT_EQ(f.LeagueFolder, "C:\\vantrel-data\\baseball\\Seasons\\Broken\\");
  EXPECT_TRUE(MessageMentions("C:\\vantrel-data\\baseball\\Seasons\\Broken\\SKED.SKD"));
  EXPECT_EQ(Schedule().ScheduleCount, 0);
  EXPECT_EQ(Game(1).Get(sg::HomeTeam), 0);  // nothing of the other league is left
  dialogs.messages.clear();
  EXPECT_FALSE(league::SaveSchedule());
  // The save must refuse without removing what stands under the file's name.
  EXPECT_TRUE(std::filesystem::is_directory(LeagueFile("SKED.SKD")));
  EXPECT_TRUE(MessageMentions("has not been written over"));
  EXPECT_FALSE(dialogs.busy);
}

TEST_F(ScheduleFailureTest, MissingLeagueFolderIsReportedAndNotCreated) {
  league::League().folders.LeagueFolder = "C:\\vantrel-data\\baseball\\Seasons\\Gone";
  league::LoadSchedule();
  // The load adds the closing backslash to the folder name even though the folder does not exist.
  EXPECT_EQ(league::League().folders.LeagueFolder, "C:\\vantrel-data\\baseball\\Seasons\\Gone\\");
  EXPECT_TRUE(MessageMentions("Gone\\SKED.SKD"));
  EXPECT_FALSE(std::filesystem::exists(platform::HostPath("C:\\vantrel-data\\baseball\\Seasons\\Gone")));
}

TEST_F(ScheduleFailureTest, NoLeagueChosenCreatesNothing) {
  league::League().folders.LeagueFolder = "";
  league::LoadSchedule();
  EXPECT_TRUE(MessageMentions("SKED.SKD"));
  dialogs.messages.clear();
  // The failed load has noted its file as unread, and that alone would stop the save. Clearing the
  // note lets the save get as far as its check of the league folder.
  Schedule().UnreadScheduleFile.clear();
  Schedule().ScheduleCount = 1;
  Game(1) = MakeGame(1, 2, 5, 1);
  EXPECT_FALSE(league::SaveSchedule());
  EXPECT_TRUE(MessageMentions("league folder is missing"));
  // Looks at the top level of drive C, where a file name joined to no folder could have ended up.
  for (const auto& entry : std::filesystem::directory_iterator(drive.Drive('C'))) {
    EXPECT_TRUE(entry.is_directory()) << entry.path();
  }
}

TEST_F(ScheduleFailureTest, ScheduleOfMoreThanTenThousandGamesIsLeftAlone) {
  // One record over the limit of 10000. Each is a copy of the same valid game, so the number of
  // games is the reason for the refusal and not their contents.
  std::string big((league::kMaxScheduleGames + 1) * sg::kRecordLength, '\0');
  std::string one = Image({MakeGame(1, 2, 5, 1)});
  for (std::size_t i = 0; i < big.size(); i += sg::kRecordLength) big.replace(i, sg::kRecordLength, one);
  WriteFile(ScheduleFile(), big);
  league::LoadSchedule();
  EXPECT_EQ(Schedule().ScheduleCount, 0);
  EXPECT_TRUE(MessageMentions("more than 10000 games"));
  EXPECT_FALSE(league::SaveSchedule());
  EXPECT_EQ(Contents(ScheduleFile()), big);
}

TEST_F(ScheduleFailureTest, ScheduleFileNamesStayInsideTheLeagueFolder) {
  struct Case { const char* name; const char* used; bool reported; };
  // A name ending in SKD is kept in upper or lower case. Another ending falls back to SKED.SKD
  // without a word, but a name with a folder or drive in it is also reported, since it would lead
  // out of the league folder.
  for (Case c : {Case{"1927.SKD", "1927.SKD", false}, Case{"mine.skd", "mine.skd", false},
                 Case{"notes.txt", "SKED.SKD", false}, Case{"..\\Other\\SKED.SKD", "SKED.SKD", true},
                 Case{"C:\\x.SKD", "SKED.SKD", true}, Case{"", "SKED.SKD", false}}) {
    dialogs.messages.clear();
    Schedule().ScheduleFileName = c.name;
    league::CheckScheduleFileName();
    EXPECT_EQ(Schedule().ScheduleFileName, c.used) << c.name;
    EXPECT_EQ(!dialogs.messages.empty(), c.reported) << c.name;
  }
}

TEST_F(ScheduleFailureTest, UnreadableScoresFileIsReportedAndLeftAlone) {
  // A folder under the file's name makes the read fail. The schedule must still load its one game,
  // so trouble with the scores does not stop the rest of the load.
  std::filesystem::create_directories(LeagueFile("BBSCORES"));
  WriteSchedule({MakeGame(1, 2, 5, 1)});
  league::LoadSchedule();
  EXPECT_EQ(Schedule().ScoresCount, 0);
  EXPECT_TRUE(MessageMentions("BBSCORES"));
  EXPECT_EQ(Schedule().ScheduleCount, 1);
  EXPECT_TRUE(std::filesystem::is_directory(LeagueFile("BBSCORES")));
}

}  // namespace
}  // namespace halvar::testing
