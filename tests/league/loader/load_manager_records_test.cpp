// The manager-record stage of the team load: the one-time defaults of an old
// or empty record and what reaches the file, the next-lineup numbering and
// rotation, the uniform names, the range repairs, the workhorse starters, the
// missing historical pitcher and a manager file that cannot be read.
#include "league/loader/load_manager_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "league/corrections/list_files.h"
#include "league/loader/finish_roster_services.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/fixture_league.h"

namespace halvar::league {
namespace {
namespace manager = records::manager;
namespace lineup = records::lineup;
namespace player = records::player;
namespace extra = records::player_extra;
namespace team = records::team;
namespace pl = records::pitching_line;
namespace be = records::batting_extras;
using records::LineupRecord;
using records::ManagerRecord;
using records::PlayerRecord;
using testing::FixtureLeague;

constexpr int kClub = 1;

// The fixture league with the stage's own state fresh.
struct League3 : FixtureLeague {
  // The roster-finish state is global and outlives the fixture. It is reset before a case, so no
  // old setting leaks in, and again afterwards, so a jersey or pitcher name set here does not
  // reach the next test.
  League3() { ResetRosterFinish(); }
  ~League3() { ResetRosterFinish(); }
  // The load up to and including the manager records.
  bool LoadThroughManagers(int n = kClub, int slot = 1) { return LoadPlayerStages(n, slot) && LoadManagerRecordsStage({n, slot, {}}); }
  // A reference into the live table, so a case can also change memory before a load. The File
  // functions below return a fresh copy from disk, and comparing the two shows what was written.
  static ManagerRecord& LoadedManager(int n = kClub) { return League().teams.ManagerTable[static_cast<std::size_t>(n)]; }
  static LineupRecord& LoadedLineups(int n = kClub) { return League().teams.LineupTable[static_cast<std::size_t>(n)]; }
  static ManagerRecord FileManager(int n = kClub) {
    // Manager and lineup records share one file. The record number, worked out from the club
    // number, tells them apart.
    return ReadRecord<ManagerRecord>(manager::kFileName, manager::ManagerRecordNumber(n));
  }
  static LineupRecord FileLineups(int n = kClub) {
    return ReadRecord<LineupRecord>(manager::kFileName, manager::LineupRecordNumber(n));
  }
};

// Every marker of the stage at its value, so only what a case sets is due.
ManagerRecord CurrentManager() {
  ManagerRecord m;
  for (auto [field, value] : std::initializer_list<std::pair<records::At<std::uint8_t>, int>>{
           {manager::UsagePreferenceMarker, 99}, {manager::ComputerGMMarker, 99}, {manager::DHRuleMarker, 99},
           {manager::RosterPreferencesMarker, 33}, {manager::NextLineupMarker, 99}, {manager::RotateNextLineupMarker, 99},
           {manager::LineupOptionsMarker, 11}, {manager::AkaAbbreviationsMarker, 99}, {manager::PitchingLineMarker, 99},
           {manager::ExtraBytesMarker, 99}, {manager::UniformsMarker, 99}, {manager::CoachPictureMarker, 99},
           {manager::TimeZoneMarker, 55}, {manager::ManagerDefaultsMarker, 123}, {manager::DepthChartMarker, 123},
           {manager::UsagePreferencesMarker, 55}, {manager::BlowoutMarker, 99}, {manager::UsageDefaultsMarker, 55},
           {manager::RoadColorMarker, 6}, {manager::ReliefChoicesMarker, 99}, {manager::ParkRepairMarker, 55}})
    m.Set(field, value);
  // 1 and 6 are the first lineups of the two sides, 1 to 5 against left-handers and 6 to 10
  // against right-handers. Left at 0 they would be repaired by the range check even with the
  // marker set.
  m.Set(manager::NextLineupVsLeft, 1);
  m.Set(manager::NextLineupVsRight, 6);
  return m;
}

TEST(ManagerRecordLoadTest, AnEmptyRecordGetsEveryDefaultAndReachesTheFileTwice) {
  League3 league;
  league.Manager(kClub) = ManagerRecord{};
  // Two different colours, so that the swap for the road uniform shows which value went where.
  league.Team(kClub).Set(team::ForegroundColor, 111);
  league.Team(kClub).Set(team::BackgroundColor, 222);
  // The manager stage also repairs players: this count and the extra-record byte set below must
  // both be 0 after the load.
  league.Player(1).Pitching(2).Set(pl::Pickoffs, 7);
  league.Extra(2).Set(records::At<std::uint8_t>{4313}, 1);
  league.Write();
  ASSERT_TRUE(league.LoadThroughManagers());

  const ManagerRecord& m = League3::LoadedManager();
  EXPECT_EQ(m.Get(manager::ComputerGM), 1);
  EXPECT_EQ(m.Get(manager::PlayerUsagePreference), 0);
  // The preference is also copied into the roster-finish state, and the copy must match the record
  // after the defaults have been applied.
  EXPECT_EQ(RosterFinish().LoadedUsagePreference, 0);
  EXPECT_EQ(m.Get(manager::NextLineupVsLeft), 1);
  EXPECT_EQ(m.Get(manager::NextLineupVsRight), 6);
  EXPECT_EQ(m.Get(manager::RotateNextLineup), 1);
  EXPECT_EQ(m.Get(manager::PaceToExceedRealLifeUsage), 1);
  EXPECT_EQ(m.Get(manager::SubForTiredCatchers), 1);
  EXPECT_EQ(m.Get(manager::MinimumNumberOfPlayers), 7);
  EXPECT_EQ(platform::Trim(m.Get(manager::RoadUniformPicture)), "Uni-Road-Harrowgate.jpg");
  EXPECT_EQ(platform::Trim(m.Get(manager::HomeUniformPicture)), "Uni-Home-Harrowgate.jpg");
  // Only the extension remains here, while the uniform names above carry the city.
  EXPECT_EQ(platform::Trim(m.Get(manager::CoachPicture)), ".jpg");
  EXPECT_EQ(m.Get(manager::TimeZoneMarker), 55);
  EXPECT_EQ(m.Get(manager::StrategyEra), 3);
  EXPECT_EQ(m.Get(manager::SecondStrategyEra), 3);
  EXPECT_EQ(m.Get(manager::OffenseSettings, 1), 3);
  EXPECT_EQ(m.Get(manager::OffenseSettings, 7), 4);
  EXPECT_EQ(m.Get(manager::OffenseSettings, 9), 2);
  EXPECT_EQ(m.Get(manager::OffenseSettings, 13), 2);
  for (auto f : {manager::ManagerDefaultsMarker, manager::DepthChartMarker}) EXPECT_EQ(m.Get(f), 123);
  for (auto f : {manager::UsagePreferencesMarker, manager::UsageDefaultsMarker}) EXPECT_EQ(m.Get(f), 55);
  EXPECT_EQ(m.Get(manager::ReliefChoicesMarker), 99);
  EXPECT_EQ(FixtureLeague::Loaded(1).Pitching(2).Get(pl::Pickoffs), 0);
  EXPECT_EQ(TeamLoader().GamePlayers2[1][2].Get(records::At<std::uint8_t>{4313}), 0);

  const LineupRecord& l = League3::LoadedLineups();
  EXPECT_EQ(platform::Trim(l.Get(lineup::LineupNames, 1)), "1 vs Left");
  // Lineups 6 to 10 are named by their place within the right-handed side, so number 10 is the
  // fifth.
  EXPECT_EQ(platform::Trim(l.Get(lineup::LineupNames, 10)), "5 vs Right");
  EXPECT_EQ(l.Get(lineup::DailyLineupMarker), 4326);

  // The road colours swap the home ones, then take the main window's background.
  const records::TeamRecord& t = FixtureLeague::LoadedTeam(kClub);
  EXPECT_EQ(t.Get(team::RoadForegroundColor), 222);
  EXPECT_EQ(t.Get(team::RoadBackgroundColor), kDefaultRoadBackgroundColor);
  EXPECT_EQ(t.Get(team::RoadColorsMarker), 7);

  // Both records were written with the full default manager; the repairs
  // after it wait for the next write.
  const ManagerRecord fileManager = League3::FileManager();
  EXPECT_EQ(fileManager.Get(manager::UsageDefaultsMarker), 55);
  EXPECT_EQ(fileManager.Get(manager::TimeZoneMarker), 55);
  EXPECT_EQ(fileManager.Get(manager::RoadColorMarker), 0);
  EXPECT_EQ(fileManager.Get(manager::ReliefChoicesMarker), 0);
  // The lineup record in the file equals the one in memory in full: nothing changed it after the
  // write, unlike the manager record just above.
  EXPECT_EQ(League3::FileLineups(), l);
  EXPECT_TRUE(league.dialogs.messages.empty());
}

// The defaults go to the club and slot being loaded, not another's.
TEST(ManagerRecordLoadTest, TheDefaultsGoToTheLoadedClub) {
  League3 league;
  league.Manager(kClub) = ManagerRecord{};
  league.Write();
  // Club and slot differ on purpose. Code that used one number for the other would change club 2's
  // manager or the players in slot 1, and the checks below look at both.
  constexpr int kSlot = 2;
  ASSERT_TRUE(league.LoadPlayerStages(kClub, kSlot));
  ASSERT_TRUE(LoadManagerRecordsStage({kClub, kSlot, {}}));

  EXPECT_EQ(League3::LoadedManager(kClub).Get(manager::OffenseSettings, 7), 4);
  EXPECT_EQ(League3::LoadedManager(2).Get(manager::OffenseSettings, 7), 0);
  EXPECT_EQ(FixtureLeague::Loaded(1, kSlot).Get(player::RotationSlot), 14);  // the club's starter
  EXPECT_EQ(FixtureLeague::Loaded(1, 1).Get(player::RotationSlot), 0);
}

TEST(ManagerRecordLoadTest, ARecordTheLoadWroteIsNotWrittenAgain) {
  League3 league;
  league.Manager(kClub) = ManagerRecord{};
  league.Write();
  ASSERT_TRUE(league.Load(kClub));
  const std::string afterFirst = FixtureLeague::Contents(manager::kFileName);
  // The stage alone leaves its late repairs out of the file, as the first test shows with the road
  // colour marker. After a full load, file and memory must agree.
  EXPECT_EQ(League3::FileManager(), League3::LoadedManager());
  EXPECT_EQ(League3::FileLineups(), League3::LoadedLineups());

  ASSERT_TRUE(league.Load(kClub));
  // The whole file is compared. A default applied a second time, such as a next lineup moved on
  // once more, would show as a difference.
  EXPECT_EQ(FixtureLeague::Contents(manager::kFileName), afterFirst);
  EXPECT_EQ(League3::FileManager(), League3::LoadedManager());
}

TEST(ManagerRecordLoadTest, ChangesMadeInMemoryAreReplacedByTheFile) {
  League3 league;
  league.Manager(kClub) = CurrentManager();
  league.Manager(kClub).Set(manager::PlayerUsagePreference, 2);
  league.Write();
  // Memory says 4 and the file says 2. The load takes the file's value, so a change that was not
  // saved is lost.
  League3::LoadedManager().Set(manager::PlayerUsagePreference, 4);
  ASSERT_TRUE(league.LoadThroughManagers());
  EXPECT_EQ(League3::LoadedManager().Get(manager::PlayerUsagePreference), 2);
  EXPECT_EQ(RosterFinish().LoadedUsagePreference, 2);
}

TEST(ManagerRecordLoadTest, NextLineupsMoveToTheNewNumberingOnceAndStayInRange) {
  struct Case {
    const char* name;
    int left, right;
    bool marked;
    int wantLeft, wantRight;
  };
  // Without the marker each number moves on by one and wraps within its side, so 5 becomes 1 and
  // 10 becomes 6. A marked number does not move but must still fit its side: 3 is no lineup
  // against right-handers and becomes 6, and 9 is none against left-handers and becomes 1.
  for (const Case& c : {Case{"last lineups roll over", 5, 10, false, 1, 6}, Case{"one on", 2, 7, false, 3, 8},
                        Case{"never set", 0, 0, false, 1, 6}, Case{"marked stays", 4, 9, true, 4, 9},
                        Case{"marked out of range", 0, 3, true, 1, 6}, Case{"marked too high", 9, 11, true, 1, 6}}) {
    SCOPED_TRACE(c.name);
    League3 league;
    // This record leaves the rotation switch off. With it on, the step past empty lineups would
    // move the numbers again and hide the renumbering.
    ManagerRecord m = CurrentManager();
    m.Set(manager::NextLineupMarker, c.marked ? 99 : 0);
    m.Set(manager::NextLineupVsLeft, c.left);
    m.Set(manager::NextLineupVsRight, c.right);
    league.Manager(kClub) = m;
    league.Write();
    ASSERT_TRUE(league.LoadThroughManagers());
    EXPECT_EQ(League3::LoadedManager().Get(manager::NextLineupVsLeft), c.wantLeft);
    EXPECT_EQ(League3::LoadedManager().Get(manager::NextLineupVsRight), c.wantRight);
    EXPECT_EQ(League3::LoadedManager().Get(manager::NextLineupMarker), 99);
  }
}

TEST(ManagerRecordLoadTest, RotationSkipsEmptySavedLineups) {
  struct Case {
    const char* name;
    int left, right;
    std::vector<int> filled;
    int wantLeft, wantRight;
  };
  // From 9 the search goes to 10, wraps to 6 and stops at 7, the first filled one. With no filled
  // lineup on the left it goes 3, 4, 5, 1 and 2, so it ends where it began and cannot run on. In
  // the last case 7 and 11 lie outside their sides and start over at 1 and 6.
  for (const Case& c : {Case{"right past 9, 10 and 6 to 7", 1, 9, {1, 7}, 1, 7},
                        Case{"every left lineup empty: five steps from 2", 2, 6, {6}, 2, 6},
                        Case{"a filled lineup needs no step", 3, 8, {3, 8}, 3, 8},
                        Case{"a number outside its side's lineups counts as empty", 7, 11, {1, 6}, 1, 6}}) {
    SCOPED_TRACE(c.name);
    ManagerRecord m;
    m.Set(manager::NextLineupVsLeft, c.left);
    m.Set(manager::NextLineupVsRight, c.right);
    // Indexed by the lineup number itself, from 1 to 10. The braces set each size to 0, so lineups
    // not named by the case are empty.
    SavedLineupSizes sizes{};
    for (int k : c.filled) sizes[static_cast<std::size_t>(k)] = 9;
    RotateNextLineups(m, sizes);
    EXPECT_EQ(m.Get(manager::NextLineupVsLeft), c.wantLeft);
    EXPECT_EQ(m.Get(manager::NextLineupVsRight), c.wantRight);
  }
}

TEST(ManagerRecordLoadTest, SavedLineupsAreCountedForTheSlotBeingLoaded) {
  League3 league;
  ManagerRecord m = CurrentManager();
  m.Set(manager::RotateNextLineup, 1);
  m.Set(manager::NextLineupVsRight, 9);
  league.Manager(kClub) = m;
  // Lineup 7 has two batting slots filled; a shared slot counts once.
  league.Player(3).Set(player::SavedLineupSpot, 7, 1);
  league.Player(4).Set(player::SavedLineupSpot, 7, 2);
  league.Player(1).Set(player::SavedLineupSpot, 7, 2);
  // A roster player who belongs to another club does not count.
  league.Player(5).Set(player::TeamNumber, 2);
  // Were he counted, lineup 9 would look filled and the next lineup would stay at 9.
  league.Player(5).Set(player::SavedLineupSpot, 9, 1);
  league.Write();

  ASSERT_TRUE(league.LoadThroughManagers(kClub, 3));
  // Three men are listed for lineup 7, but two share batting slot 2, so the size is 2. The counts
  // are kept per slot, here 3, the slot being loaded.
  EXPECT_EQ(RosterFinish().SavedLineupSize[3][7], 2);
  EXPECT_EQ(RosterFinish().SavedLineupSize[3][9], 0);
  // Lineup 9 is empty, and so are 10 and 6, so the rotation ends at 7.
  EXPECT_EQ(League3::LoadedManager().Get(manager::NextLineupVsRight), 7);
}

TEST(ManagerRecordLoadTest, UniformPicturesAreBuiltFromTheCity) {
  struct Case {
    const char* name;
    std::string city;
    std::string road;
    int marker;
    std::string jersey;
    std::string wantRoad;
  };
  // A marked name stays unless it is the jersey picture named in the corrections, which is matched
  // without regard to case. The longest city here makes a name of 28 characters: 9 for the prefix,
  // 15 for the city and 4 for the extension. None of it may be cut off.
  for (const Case& c : {
           Case{"marked names stay", "Harrowgate", "Uni-Road-Old.jpg", 99, "", "Uni-Road-Old.jpg"},
           Case{"unmarked names are built", "Harrowgate", "Uni-Road-Old.jpg", 0, "", "Uni-Road-Harrowgate.jpg"},
           Case{"the jersey name in any case is rebuilt", "Harrowgate", "old-jersey.jpg", 99, "OLD-JERSEY.JPG",
                "Uni-Road-Harrowgate.jpg"},
           Case{"a blank name is not the jersey name", "Harrowgate", "", 99, "", ""},
           Case{"a city of 15 characters fits", "Abcdefghijklmno", "", 0, "", "Uni-Road-Abcdefghijklmno.jpg"},
       }) {
    SCOPED_TRACE(c.name);
    League3 league;
    // Must come after the fixture is built, because its constructor resets this state.
    RosterFinish().corrections.jerseyPictureName = c.jersey;
    league.Team(kClub).Set(team::City, c.city);
    ManagerRecord m = CurrentManager();
    m.Set(manager::UniformsMarker, c.marker);
    m.Set(manager::RoadUniformPicture, c.road);
    league.Manager(kClub) = m;
    league.Write();
    ASSERT_TRUE(league.LoadThroughManagers());
    EXPECT_EQ(platform::Trim(League3::LoadedManager().Get(manager::RoadUniformPicture)), c.wantRoad);
    EXPECT_EQ(League3::LoadedManager().Get(manager::UniformsMarker), 99);
  }
}

TEST(ManagerRecordLoadTest, ImplausibleCountersAreCleared) {
  // The fixture club has 10 wins and 8 losses.
  struct Case {
    const char* name;
    std::function<void(ManagerRecord&)> edit;
    bool splitsCleared;
    int wantPlayoffWins;
  };
  // The win and loss splits are judged as one group, so a single bad counter clears them all.
  // Playoff wins are judged alone: 51 clears them and leaves the splits, while 50 is still
  // accepted.
  for (const Case& c : {
           Case{"plausible", [](ManagerRecord&) {}, false, 5},
           Case{"more extra-inning wins than wins", [](ManagerRecord& m) { m.Set(manager::ExtraInningWins, 11); }, true, 5},
           Case{"wins against left-handers above 150", [](ManagerRecord& m) { m.Set(manager::WinsVsLeft, 151); }, true, 5},
           Case{"negative losses against right-handers", [](ManagerRecord& m) { m.Set(manager::LossesVsRight, -1); },
                true, 5},
           Case{"one-run losses above the losses", [](ManagerRecord& m) { m.Set(manager::OneRunLosses, 9); }, true, 5},
           Case{"51 playoff wins", [](ManagerRecord& m) { m.Set(manager::PlayoffWins, 51); }, false, 0},
           Case{"50 playoff wins", [](ManagerRecord& m) { m.Set(manager::PlayoffWins, 50); }, false, 50},
           Case{"negative playoff wins", [](ManagerRecord& m) { m.Set(manager::PlayoffWins, -2); }, false, 0},
       }) {
    SCOPED_TRACE(c.name);
    League3 league;
    ManagerRecord m = CurrentManager();
    m.Set(manager::PlayoffWins, 5);
    // The base record fits the club: 4 and 6 make its 10 wins, 3 and 5 its 8 losses. Each edit
    // then breaks a single counter, so a clear can be traced to it.
    m.Set(manager::WinsVsLeft, 4);
    m.Set(manager::LossesVsLeft, 3);
    m.Set(manager::WinsVsRight, 6);
    m.Set(manager::LossesVsRight, 5);
    m.Set(manager::OneRunWins, 2);
    m.Set(manager::ExtraInningLosses, 1);
    c.edit(m);
    league.Manager(kClub) = m;
    league.Write();
    ASSERT_TRUE(league.LoadThroughManagers());
    const ManagerRecord& loaded = League3::LoadedManager();
    EXPECT_EQ(loaded.Get(manager::PlayoffWins), c.wantPlayoffWins);
    EXPECT_EQ(loaded.Get(manager::WinsVsRight), c.splitsCleared ? 0 : 6);
    EXPECT_EQ(loaded.Get(manager::OneRunWins), c.splitsCleared ? 0 : 2);
    EXPECT_EQ(loaded.Get(manager::ExtraInningLosses), c.splitsCleared ? 0 : 1);
  }
}

// The roster's colours keep values up to 17000000: such a third colour stays
// for the colour pass to judge; past it, or below 0, it goes.
TEST(ManagerRecordLoadTest, AThirdColourPastTheRostersRangeIsCleared) {
  // The range runs from 0 to 17000000 with both ends included. One past the top and -1 both become
  // 0, which leaves no third colour.
  for (const auto& [stored, kept] : {std::pair{16900000, 16900000}, std::pair{17000000, 17000000},
                                     std::pair{17000001, 0}, std::pair{-1, 0}, std::pair{255, 255}}) {
    League3 league;
    ManagerRecord m = CurrentManager();
    m.Set(manager::ThirdColor, stored);
    league.Manager(kClub) = m;
    league.Write();
    ASSERT_TRUE(league.LoadThroughManagers());
    EXPECT_EQ(League3::LoadedManager().Get(manager::ThirdColor), kept) << stored;
  }
}

TEST(ManagerRecordLoadTest, WorkhorseStartersStayOutOfBlowouts) {
  struct Case {
    const char* name;
    int outs, games, completeGames;
    bool workhorse;
  };
  // More than 100 innings are needed: 297 outs are 99 and fail, 301 just pass. After that a man
  // qualifies in two ways. 301 outs in 12 games are over 8 innings each, with 5 of 12 complete.
  // 330 outs in 20 games are 5.5 each, so more than half must be complete: 11 of 20 will do, 10
  // will not. No games must give false and not a division by zero.
  for (const Case& c : {Case{"99 innings, every game complete", 297, 10, 10, false},
                        Case{"over 100 innings, 8 a game, 4 in 10 complete", 301, 12, 5, true},
                        Case{"5.5 innings a game, over half complete", 330, 20, 11, true},
                        Case{"5.5 innings a game, half complete", 330, 20, 10, false},
                        Case{"no games", 400, 0, 0, false}}) {
    SCOPED_TRACE(c.name);
    PlayerRecord p;
    p.Pitching(1).Set(pl::OutsPitched, c.outs);
    p.Pitching(1).Set(pl::Games, c.games);
    p.Pitching(1).Set(pl::CompleteGames, c.completeGames);
    EXPECT_EQ(IsWorkhorseStarter(p), c.workhorse);
  }
  League3 league;
  ManagerRecord m = CurrentManager();
  // Unsets the one marker that guards this rule, so the load applies it to the club's players.
  // Player 1 has the figures of the second case above, and player 2 stays unmarked.
  m.Set(manager::BlowoutMarker, 0);
  league.Manager(kClub) = m;
  league.Player(1).Pitching(1).Set(pl::OutsPitched, 301);
  league.Player(1).Pitching(1).Set(pl::Games, 12);
  league.Player(1).Pitching(1).Set(pl::CompleteGames, 5);
  league.Write();
  ASSERT_TRUE(league.LoadThroughManagers());
  EXPECT_EQ(FixtureLeague::Loaded(1).Get(player::DontPitchInBlowouts), 1);
  EXPECT_EQ(FixtureLeague::Loaded(2).Get(player::DontPitchInBlowouts), 0);
}

// The 1930 club whose roster repair adds the pitcher the corrections name.
void SetUpTheClubMissingItsPitcher(League3& league) {
  // Call this after the league has been built, since its constructor clears the corrections. The
  // first and last name are also what the roster is searched for.
  RosterFinish().corrections.missingPitcherFirstName = "Ezra";
  RosterFinish().corrections.missingPitcherLastName = "Quillfeather";
  // City and year together describe the club the repair is meant for.
  league.Team(kClub).Set(team::City, "Philadelphia(N)");
  league.Team(kClub).Set(team::Year, 1930);
  league.Manager(kClub) = CurrentManager();
}

TEST(ManagerRecordLoadTest, TheMissingHistoricalPitcherTakesAnEmptyPlace) {
  struct Case {
    const char* name;
    std::function<void(FixtureLeague&)> setup;
    int wantPlace;  // 0: nobody added
  };
  // The new man needs an empty roster place, and the fixture's first one is 6. A man already there
  // without real games is not replaced, so the third case still ends at 6. With places 6 to 100
  // filled, nobody is added and the load still succeeds.
  for (const Case& c : {
           Case{"added at the first empty place", [](FixtureLeague&) {}, 6},
           Case{"already on the roster", [](FixtureLeague& l) {
                  l.Player(4).Set(player::FirstName, "Ezra");
                  l.Player(4).Set(player::LastName, "Quillfeather");
                }, 0},
           Case{"a roster player without real games keeps his place",
                [](FixtureLeague& l) {
                  l.Player(3).Pitching(1).Set(pl::Games, 0);
                  l.Player(3).BattingExtra(1).Set(be::Games, 0);
                },
                6},
           Case{"no empty place",
                [](FixtureLeague& l) {
                  for (int k = 6; k <= 100; ++k) l.Roster(kClub, k, 14);
                },
                0},
       }) {
    SCOPED_TRACE(c.name);
    League3 league;
    SetUpTheClubMissingItsPitcher(league);
    c.setup(league);
    league.Write();
    // Taken before the load and compared afterwards, so a player written to disk too early would
    // show.
    const std::string players = FixtureLeague::Contents(player::kFileName);
    ASSERT_TRUE(league.LoadThroughManagers());
    // The files are not written during the load.
    EXPECT_EQ(FixtureLeague::Contents(player::kFileName), players);
    // The addition exists only in memory at this point, and the request is what asks for a later
    // save. It must stay unset when nobody was added.
    EXPECT_EQ(RosterFinish().TeamSaveRequested, c.wantPlace != 0);
    if (c.wantPlace == 0) continue;
    // He takes the number after the last player in the file, and both the roster entry and his own
    // record must carry it.
    const int number = FixtureLeague::kPlayerCount + 1;
    EXPECT_EQ(FixtureLeague::LoadedTeam(kClub).Get(team::RosterRecordNumbers, static_cast<std::size_t>(c.wantPlace)),
              number);
    const PlayerRecord& p = FixtureLeague::Loaded(c.wantPlace);
    EXPECT_EQ(p.Get(player::RecordNumber), number);
    EXPECT_EQ(platform::Trim(p.Get(player::ShortName)), "Quillfeather");
    EXPECT_EQ(p.Get(player::TeamNumber), kClub);
    EXPECT_EQ(p.Get(player::Throws), "R");
    EXPECT_EQ(p.Get(player::Age), 28);
    EXPECT_EQ(p.Get(player::Year), 1930);
    EXPECT_EQ(p.Get(player::HomePark), FixtureLeague::kHomePark);
    EXPECT_EQ(p.Get(player::Durability), 10);
    EXPECT_EQ(p.Get(player::HoldRating), 3);
    // The place's stale statistics are not his.
    EXPECT_EQ(p.Pitching(1).Get(pl::Games), 0);
  }
}

// His corrections failing (outfield games past a Byte's reach) ends the load
// there, as a failure of the chain for a roster player does.
TEST(ManagerRecordLoadTest, AFailedCorrectionOfTheMissingPitcherEndsTheLoad) {
  League3 league;
  SetUpTheClubMissingItsPitcher(league);
  league.Write();
  const auto list = platform::HostPath(platform::JoinWindows(League().folders.ProgramFolder, "BB-Player-Corrections.txt"));
  std::filesystem::create_directories(list.parent_path());
  // Each value fits a Byte alone, but 200 and 200 make 400, which is over 255. The entry is found
  // by his first and last name joined in capitals.
  ASSERT_TRUE(platform::WriteFileAtomically(
      list, "[after-shutouts]\n\"JOINED\",\"EZRAQUILLFEATHER\",\"Fielding7.Games:=200\",\"Fielding8.Games:=200\"\n"));
  // The lists are kept in memory once read, so they are reset for the new file to be seen.
  corrections::lists::ResetCorrectionLists();
  EXPECT_FALSE(league.LoadThroughManagers());
  std::filesystem::remove(list);
  // Reset again once the file is gone, so the failing correction does not stay in memory and break
  // later tests.
  corrections::lists::ResetCorrectionLists();
  EXPECT_TRUE(league.dialogs.Mentions("Ezra Quillfeather"));
  // A load that fails partway must not ask for a save, or a half-corrected roster could be stored.
  EXPECT_FALSE(RosterFinish().TeamSaveRequested);
}

TEST(ManagerRecordLoadTest, AManagerFileThatCannotBeReadEndsTheLoadAndKeepsTheTable) {
  League3 league;
  league.Write();
  std::filesystem::remove(FixtureLeague::File(manager::kFileName));
  // A directory under the file's name exists but cannot be read as a file, which tests a failed
  // read and not a missing file.
  std::filesystem::create_directory(FixtureLeague::File(manager::kFileName));
  League3::LoadedManager().Set(manager::PlayoffWins, 7);
  EXPECT_FALSE(league.Load(kClub));
  EXPECT_TRUE(league.dialogs.Mentions("BBManager"));
  // The 7 set before the load is still there, so the table was not overwritten by the failed read.
  EXPECT_EQ(League3::LoadedManager().Get(manager::PlayoffWins), 7);
  // The slot must not be marked as holding a club, since its load did not finish.
  EXPECT_EQ(TeamLoader().LoadedTeam[1], 0);
}

}  // namespace
}  // namespace halvar::league
