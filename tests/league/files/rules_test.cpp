// The league rules load, save and limits: one-time defaults keyed by markers,
// the range repairs, the schedule file name, the roster and pitcher limits, the
// rating check of the player file, and the files a failed load leaves alone.
#include "league/files/team_slots.h"
#include "league/files/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/files/era.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/rules_repairs.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/seam.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/temp_drive.h"
#include "support/fresh_state.h"
#include "support/test_dialogs.h"
#include "support/rules_variants.h"

namespace halvar::league {
namespace {

namespace lr = records::league_rules;
namespace pl = records::player;
using records::LeagueRulesRecord;
using records::PlayerRecord;
using records::Variant;

// Exercises the league rules from the BBRULES file on a temporary drive through to the shared
// league state. Most tests set team years and folders, write or remove the file, call the load and
// then look at the record, the messages and the bytes on disk. Others call the repair steps
// directly on a record of their own, in the order before limits, after limits, late, or set the
// date and ask for the roster limit. The derived fixture adds a player file and replaces the
// rating generators, to see when the load runs them. Nearly everything goes through the global
// league state, so what a case leaves there is seen by the next case of the same test.
class RulesTest : public halvar::testing::FreshStateTest {
 protected:
  // The rules load's own tests leave the player file's ratings alone.
  platform::ScopedSeam<void()> noRegeneration{rules_seam::RegenerateRatings, [] {}};

  static constexpr const char* kFolder = "C:\\vantrel-data\\baseball\\Seasons\\Test League\\";

  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    auto& f = League().folders;
    f.ProgramFolder = "C:\\Halvar";
    f.DataDrive = "C:";
    f.LeagueFolder = kFolder;
    // The load reports a missing league folder and does not create it, so the folder has to exist
    // before a test can load or save rules.
    std::filesystem::create_directories(platform::HostPath(f.LeagueFolder));
    std::filesystem::create_directories(platform::HostPath(f.ProgramFolder));
  }

  static std::filesystem::path File(std::string_view name) {
    return platform::HostPath(platform::JoinWindows(League().folders.LeagueFolder, name));
  }
  static std::string Contents(const std::filesystem::path& p) { return platform::ReadWholeFile(p).value_or("<none>"); }
  static void WriteRules(const LeagueRulesRecord& r) {
    std::vector<std::uint8_t> stored = records::EncodeLeagueRules(r);
    // A failed ASSERT in a helper leaves just the helper. The calling test runs on, with the
    // failure recorded.
    ASSERT_TRUE(platform::WriteFileAtomically(File("BBRULES"), std::string(stored.begin(), stored.end())));
  }
  // Team 1's year keys most of the one-time defaults, while the year of the team in slot 1 keys
  // the mound trips and pitcher limits.
  static void SetSeason(int year, int first = 1, int last = 30) {
    for (int n = first; n <= last; ++n) {
      auto& t = League().teams.TeamTable[static_cast<std::size_t>(n)];
      t.Set(records::team::Year, year);
      t.Set(records::team::Active, 1);
    }
  }
  static const LeagueRulesRecord& Rules() { return League().rules.LeagueRules; }
  bool Mentions(std::string_view text) const {
    for (const auto& m : dialogs.messages) {
      if (m.find(text) != std::string::npos) return true;
    }
    return false;
  }

  testing::TempDrive drive;
  // Members are destroyed in reverse order, so standing before dialogsBound_ makes this object
  // outlive the binding that was given it.
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

// --- defaults of a fresh rules file -----------------------------------------

TEST_F(RulesTest, ZeroRecordGetsEveryDefaultByTheSeasonOfTeamOne) {
  struct Case {
    int year;
    int minimumBatters, rosterIndex, septIndex, doubleheaderExtra, salary, noPitchIbb;
    int allowReviews, boothInning, crewChief, standingsAsOne;
  };
  // Neighbouring rows show which defaults change between two seasons, not the exact season of the
  // change. From 2018 to 2021, for example, the minimum of batters goes from 1 to 3 and the
  // September index from 26 to 14.
  const Case cases[] = {
      {1890, 1, 11, 26, 0, 0, 0, 0, 0, 0, 1},
      {1990, 1, 11, 26, 0, 0, 0, 0, 0, 0, 0},
      {2010, 1, 11, 26, 0, 0, 0, 1, 8, 0, 0},
      {2016, 1, 11, 26, 1, 0, 0, 1, 8, 1, 0},
      {2018, 1, 11, 26, 1, 1, 1, 1, 8, 1, 0},
      {2021, 3, 12, 14, 2, 1, 1, 1, 8, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    // The reset also empties the folders, so they are set again before File() or the load can find
    // the league.
    ResetLeagueState();
    auto& f = League().folders;
    f.DataDrive = "C:";
    f.LeagueFolder = kFolder;
    SetSeason(c.year);
    // A load leaves an empty BBRULES behind when there was none, so the file is removed to start
    // each case from the same point.
    std::filesystem::remove(File("BBRULES"));
    LoadLeagueRules();
    const LeagueRulesRecord& r = Rules();
    EXPECT_EQ(r.Get(lr::Ejections), 1);
    EXPECT_EQ(r.Get(lr::MinimumBattersFaced), c.minimumBatters);
    EXPECT_EQ(r.Get(lr::Inning), 9);
    EXPECT_EQ(r.Get(lr::InningListDoubleHeader), 9);
    EXPECT_EQ(r.Get(lr::RosterLimitIndex), c.rosterIndex);
    EXPECT_EQ(r.Get(lr::SeptRosterLimitIndex), c.septIndex);
    EXPECT_EQ(r.Get(lr::PlayOffRosterLimitIndex), 11);
    EXPECT_EQ(r.Get(lr::AdditionalPlayerForDoubleheaders), c.doubleheaderExtra);
    EXPECT_EQ(r.Get(lr::SalaryValue), c.salary);
    EXPECT_EQ(r.Get(lr::NoPitchIBB), c.noPitchIbb);
    EXPECT_EQ(r.Get(lr::AllowReplayReviews), c.allowReviews);
    EXPECT_EQ(r.Get(lr::BoothReviewsInning), c.boothInning);
    EXPECT_EQ(r.Get(lr::CrewChiefReviews), c.crewChief);
    EXPECT_EQ(r.Get(lr::StandingsAsOneDivision), c.standingsAsOne);
    // The field is fixed-length text: 14 characters of name and 36 spaces make its 50, and Get
    // returns the padding as well.
    EXPECT_EQ(r.Get(lr::LeagueLogoName), std::string("LeagueLogo.jpg") + std::string(36, ' '));
    // Entry 0 belongs to no team and keeps its zero. The default covers entries 1 to 80.
    for (int t = 1; t <= 80; ++t) ASSERT_EQ(r.Get(lr::PauseTeam, t), 255) << t;
    EXPECT_EQ(r.Get(lr::PauseTeam, 0), 0);
    EXPECT_EQ(r.Get(lr::PauseGameHR), 3);
    EXPECT_EQ(r.Get(lr::PauseHittingStreak), 20);
    // Entries 23 and 24 mark the edge of this default: the first is switched on, the next stays
    // off.
    EXPECT_EQ(r.Get(lr::PauseBattingMilestone, 23), 1);
    EXPECT_EQ(r.Get(lr::PauseBattingMilestone, 24), 0);
    EXPECT_EQ(r.Get(lr::PitcherMilestone, 9), 1);
    EXPECT_EQ(r.Get(lr::BlowoutSkipPause), 1);
    EXPECT_EQ(r.Get(lr::DraftEligibility, 6), 99);
    EXPECT_EQ(r.Get(lr::PlayoffFormat, 5), 1);
    EXPECT_EQ(r.Get(lr::RecapSettings, 2), 1);
    EXPECT_EQ(r.Get(lr::ComputerGM), 1);
    EXPECT_EQ(r.Get(lr::UsageCarryOver), 1);  // the penalty conversion comes after the carry-over default
    EXPECT_EQ(r.Get(lr::EditEPC), 1);
    EXPECT_EQ(r.Get(lr::ParkEffect), 1);
    EXPECT_EQ(r.Get(lr::GameFilmsHuman), 1);
    EXPECT_EQ(r.Get(lr::AllTimeRecords), 1);
    EXPECT_EQ(r.Get(lr::SeasonYear), c.year);
    EXPECT_EQ(League().schedule.ScheduleFileName, "SKED.SKD");
    // Every marker holds its value.
    const std::pair<records::At<std::uint8_t>, int> marks[] = {
        {lr::PauseDefaultsMark, 99},   {lr::EjectionsMark, 99},      {lr::MinimumBattersFacedMark, 77},
        {lr::PitcherLimitMark, 111},   {lr::DraftEligibilityMark, 199}, {lr::RulesWindowMark, 11},
        {lr::ReplayReviewMark, 44},    {lr::InningMark, 11},         {lr::PauseChoiceMark, 1},
        {lr::AllTimeRecordsMark, 1},   {lr::RosterLimitMark, 97},    {lr::PlayoffFormatMark, 111},
        {lr::PenaltyTablesMark, 177},  {lr::PenaltyConversionMark, 123}, {lr::GameFilmsMark, 123},
        {lr::GameEraCheckMark, 1},     {lr::StandingsMark, 222},     {lr::EditEPCMark, 99},
        {lr::RainMark, 99},            {lr::ParkEffectMark, 99},     {lr::TeamFlagsMark, 99},
    };
    // A marker that kept another value would let its one-time default run again at the next load
    // and overwrite the user's choice. The offset is printed because the field itself carries no
    // name to show.
    for (const auto& [mark, value] : marks) EXPECT_EQ(r.Get(mark), value) << mark.offset;
  }
}

TEST_F(RulesTest, ASavedRecordLoadsAgainUnchangedAndTheLoadWritesNothing) {
  SetSeason(1985);
  LoadLeagueRules();
  EXPECT_EQ(platform::FileLength(File("BBRULES")), 0u);  // created by the open, never written by the load
  ASSERT_TRUE(SaveLeagueRules());
  // The file gets its content from the save, not from the load, so defaults set in memory are lost
  // unless a save follows.
  EXPECT_EQ(platform::FileLength(File("BBRULES")), 1252u);
  LeagueRulesRecord first = Rules();
  std::string stored = Contents(File("BBRULES"));

  SetSeason(1986);  // a new season: only the season year follows it
  LoadLeagueRules();
  LeagueRulesRecord second = Rules();
  EXPECT_EQ(second.Get(lr::SeasonYear), 1986);
  // With the one field that follows the season put back, the comparison of whole records covers
  // all the others at once.
  second.Set(lr::SeasonYear, 1985);
  EXPECT_EQ(second, first);
  EXPECT_EQ(Contents(File("BBRULES")), stored);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RulesTest, SlotOneSeasonSetsMoundTripsAndPitcherLimits) {
  struct Case {
    int year;
    int moundTrips, openingDay, sept;
  };
  // The years stand for three stages. 2015 sets neither rule, 2018 sets 6 mound trips without
  // pitcher limits, and 2021 sets 5 trips with limit index 13, or 14 for September.
  const Case cases[] = {{2015, 0, 0, 0}, {2018, 6, 0, 0}, {2021, 5, 13, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    LeagueRulesRecord r;
    RulesRepairFacts facts;
    // Only slot 1's year is given. Team 1's year keeps its default, so the values checked here
    // cannot come from it.
    facts.slot1Year = c.year;
    ApplyRulesRepairsBeforeLimits(r, facts);
    EXPECT_EQ(r.Get(lr::MoundTrips), c.moundTrips);
    EXPECT_EQ(r.Get(lr::PitcherMaxOpeningDay), c.openingDay);
    EXPECT_EQ(r.Get(lr::PitcherMaxMidSeason), c.openingDay);
    EXPECT_EQ(r.Get(lr::PitcherMaxSept), c.sept);
    EXPECT_EQ(r.Get(lr::PitcherMaxPlayoffs), c.openingDay);
  }
  // The load takes slot 1's season from the team in slot 1.
  SetSeason(1990);
  // Teams 1 to 30 are in 1990 and team 7 alone is moved to 2021. Five mound trips and a September
  // index of 14 must then come from slot 1, while a minimum of 1 batter still follows team 1,
  // since 2021 would give 3.
  League().teams.TeamTable[7].Set(records::team::Year, 2021);
  Game().SideTeamNumber[1] = 7;
  LoadLeagueRules();
  EXPECT_EQ(Rules().Get(lr::MoundTrips), 5);
  EXPECT_EQ(Rules().Get(lr::PitcherMaxSept), 14);
  EXPECT_EQ(Rules().Get(lr::MinimumBattersFaced), 1);  // keyed by team 1's season
}

TEST_F(RulesTest, CurrentMarkersKeepTheUsersChoices) {
  LeagueRulesRecord r;
  RulesRepairFacts facts;
  facts.team1Year = 2021;
  // The first pass over a zero record sets the defaults and their markers. The second pass, after
  // the changes, has to find the markers current and leave the record as it is.
  ApplyRulesRepairsBeforeLimits(r, facts);
  ApplyRulesRepairsAfterLimits(r);
  ApplyLateRulesRepairs(r, facts);
  // The user changes rules that one-time defaults set.
  r.Set(lr::Ejections, 0);
  r.Set(lr::PauseTeam, 4, 0);
  r.Set(lr::RosterLimitIndex, 3);
  r.Set(lr::LeagueLogoName, "Mine.png");
  r.Set(lr::ComputerGM, 0);
  // Entry 39 stands behind entries left at zero, so a 2 there keeps the table rising and gives the
  // rising-order repair nothing to change.
  r.Set(lr::BatPenalties, 39, 2);
  LeagueRulesRecord before = r;
  ApplyRulesRepairsBeforeLimits(r, facts);
  ApplyRulesRepairsAfterLimits(r);
  ApplyLateRulesRepairs(r, facts);
  EXPECT_EQ(r, before);
}

TEST_F(RulesTest, RangeRepairsRunAtEveryLoad) {
  LeagueRulesRecord r;
  RulesRepairFacts facts;
  // The markers are brought up to date first, so a change seen in the cases below comes from a
  // range repair and not from a one-time default.
  ApplyRulesRepairsBeforeLimits(r, facts);
  ApplyRulesRepairsAfterLimits(r);
  ApplyLateRulesRepairs(r, facts);
  struct Case {
    records::At<std::uint8_t> field;
    int stored, repaired;
  };
  // A value in range is kept, as with 7 innings, clock 5 or autoplay 2. One out of range goes to
  // the field's own fallback, which is not always zero: 10 innings become 9 and autoplay 3 becomes
  // 1.
  const Case cases[] = {
      {lr::Inning, 5, 9},          {lr::Inning, 10, 9},           {lr::Inning, 7, 7},
      {lr::HighlightAllTeams, 2, 0}, {lr::PrivateLeaguePhotoFolder, 5, 0}, {lr::BullpenWarmUp, 2, 0},
      {lr::AlternateRealityRatings, 3, 0}, {lr::IpBf, 2, 0},     {lr::ComputerGM, 4, 1},
      {lr::AbPa, 2, 0},            {lr::Outcome, 9, 0},           {lr::ShowChance, 2, 0},
      {lr::Clock, 6, 0},           {lr::Clock, 5, 5},             {lr::DisplayPitchCounts, 2, 1},
      {lr::BaseCoachDisplay, 3, 1}, {lr::ShowSteal, 7, 1},        {lr::AutoplaySetting, 3, 1},
      {lr::AutoplaySetting, 2, 2}, {lr::EditEPC, 2, 1},
  };
  for (const Case& c : cases) {
    // Each case works on a copy, so the value it spoils does not reach the next one.
    LeagueRulesRecord x = r;
    x.Set(c.field, c.stored);
    ApplyRulesRepairsBeforeLimits(x, facts);
    ApplyRulesRepairsAfterLimits(x);
    ApplyLateRulesRepairs(x, facts);
    EXPECT_EQ(x.Get(c.field), c.repaired) << "offset " << c.field.offset << " stored " << c.stored;
  }
  // A game era check byte not 1 resets the era once.
  LeagueRulesRecord x = r;
  // The check byte is already 1 here, so era 3 is taken as the user's choice. Once the byte is
  // cleared the era falls to 0 and the byte returns to 1, so the reset does not repeat.
  x.Set(lr::GameEra, 3);
  ApplyLateRulesRepairs(x, facts);
  EXPECT_EQ(x.Get(lr::GameEra), 3);
  x.Set(lr::GameEraCheckMark, 0);
  ApplyLateRulesRepairs(x, facts);
  EXPECT_EQ(x.Get(lr::GameEra), 0);
  EXPECT_EQ(x.Get(lr::GameEraCheckMark), 1);
}

TEST_F(RulesTest, PenaltyTablesAreConvertedOnceAndNeverFall) {
  LeagueRulesRecord r;
  RulesRepairFacts facts;
  // The old tables hold Variants, and integers, doubles, bytes and numeric text are all converted.
  // An entry lower than the one before it is raised to it: 3, 1, 5 becomes 3, 3, 5, and the 5 runs
  // on to entry 39.
  r.OldBatPenalties[0] = halvar::testing::IntegerVariant(3);
  r.OldBatPenalties[1] = halvar::testing::IntegerVariant(1);
  r.OldBatPenalties[2] = halvar::testing::DoubleVariant(5.0);
  r.OldPitchingPenalties[0] = halvar::testing::StringVariant("2");
  r.OldPitchingPenalties[1] = halvar::testing::ByteVariant(4);
  ApplyLateRulesRepairs(r, facts);
  EXPECT_EQ(r.Get(lr::BatPenalties, 0), 3);
  EXPECT_EQ(r.Get(lr::BatPenalties, 1), 3);
  EXPECT_EQ(r.Get(lr::BatPenalties, 2), 5);
  EXPECT_EQ(r.Get(lr::BatPenalties, 39), 5);
  EXPECT_EQ(r.Get(lr::PitchingPenalties, 0), 2);
  EXPECT_EQ(r.Get(lr::PitchingPenalties, 1), 4);
  EXPECT_EQ(r.Get(lr::PitchingPenalties, 3), 4);
  EXPECT_EQ(r.OldBatPenalties[1], halvar::testing::IntegerVariant(1));  // the old form is kept as read

  // Later loads leave converted tables to the user, but keep them rising.
  r.Set(lr::BatPenaltiesSecond, 0, 3);
  r.Set(lr::BatPenaltiesSecond, 1, 1);
  r.Set(lr::BatPenaltiesSecond, 2, 5);
  r.Set(lr::PitchingPenaltiesSecond, 10, 7);
  ApplyLateRulesRepairs(r, facts);
  EXPECT_EQ(r.Get(lr::BatPenaltiesSecond, 1), 3);
  EXPECT_EQ(r.Get(lr::BatPenaltiesSecond, 2), 5);
  // The rise is carried forward and not back. The 7 stored at entry 10 leaves entry 9 at 0 and
  // fills the entries behind it up to 39.
  EXPECT_EQ(r.Get(lr::PitchingPenaltiesSecond, 9), 0);
  EXPECT_EQ(r.Get(lr::PitchingPenaltiesSecond, 39), 7);
}

TEST_F(RulesTest, NamesOfOldLeaguesAreSwapped) {
  struct Case {
    int year;
    const char* div1;
    const char* div5;
    const char* league1;
    const char* league2;
  };
  // In 1958 both sets of names change, and league 2's "Other" is overwritten with AL, not moved.
  // In 1975 just the division names change places, and in 1985 nothing does.
  const Case cases[] = {
      {1958, "NL", "AL", "NL", "AL"},
      {1975, "NL", "AL", "AL", "Other"},
      {1985, "AL", "NL", "AL", "Other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    LeagueRulesRecord r;
    r.Set(lr::DivisionNames, 1, "AL");
    // The spaces check that a name is recognised without regard to padding around it.
    r.Set(lr::DivisionNames, 5, " NL ");
    r.Set(lr::LeagueNames, 1, "AL");
    r.Set(lr::LeagueNames, 2, "Other");
    RulesRepairFacts facts;
    facts.team1Year = c.year;
    ApplyRulesRepairsBeforeLimits(r, facts);
    EXPECT_EQ(platform::Trim(r.Get(lr::DivisionNames, 1)), c.div1);
    EXPECT_EQ(platform::Trim(r.Get(lr::DivisionNames, 5)), c.div5);
    EXPECT_EQ(platform::Trim(r.Get(lr::LeagueNames, 1)), c.league1);
    EXPECT_EQ(platform::Trim(r.Get(lr::LeagueNames, 2)), c.league2);
  }
}

TEST_F(RulesTest, ProjectionLeagues) {
  struct Case {
    const char* folder;
    bool projection;  // daily lineups switched off once a season
    bool endsWithProjection;  // the no-pitch walk default
  };
  // The two tests of the folder name differ. "Projection Two" contains the word and loses daily
  // lineups, but does not end with it and so keeps the walk default off. "C:\PROJECTION" has it
  // the other way round.
  const Case cases[] = {
      {"C:\\vantrel-data\\baseball\\Seasons\\2021 Projection\\", true, true},
      {"C:\\Seasons\\projection\\", true, true},
      {"C:\\Seasons\\Projection Two\\", true, false},
      {"C:\\PROJECTION", false, true},  // at the very end the name is not searched
      {"C:\\Seasons\\1927 Season\\", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(IsProjectionLeagueFolder(c.folder), c.projection);
    LeagueRulesRecord r;
    r.Set(lr::UseDailyLineups, 1);
    RulesRepairFacts facts;
    // Season 2000 lies before the seasons that switch the no-pitch walk on by themselves, so a 1
    // here can come from the folder name alone.
    facts.team1Year = 2000;
    facts.leagueFolder = c.folder;
    ApplyRulesRepairsBeforeLimits(r, facts);
    ApplyLateRulesRepairs(r, facts);
    EXPECT_EQ(r.Get(lr::NoPitchIBB), c.endsWithProjection ? 1 : 0);
    EXPECT_EQ(r.Get(lr::UseDailyLineups), c.projection ? 0 : 1);
    EXPECT_EQ(r.Get(lr::ProjectionYear), c.projection ? 2000 : 0);
    // The same season again keeps the user's choice.
    r.Set(lr::UseDailyLineups, 1);
    // For a projection folder the first pass stored 2000 as ProjectionYear. The same year now
    // matches, so the lineups are not switched off a second time.
    ApplyLateRulesRepairs(r, facts);
    EXPECT_EQ(r.Get(lr::UseDailyLineups), 1);
  }
}

// --- schedule file name and season games --------------------------------------

TEST_F(RulesTest, ScheduleFileNameComesFromTheRulesWhenItIsAPlainSkdName) {
  struct Case {
    const char* rule;
    const char* name;
  };
  // Spaces around the name are dropped before it is judged. Another extension, an empty rule or a
  // name with a path in it falls back to SKED.SKD, which keeps the schedule inside the league
  // folder.
  const Case cases[] = {
      {"1927.SKD", "1927.SKD"},  {"  MINE.SKD  ", "MINE.SKD"}, {"SCHED.TXT", "SKED.SKD"},
      {"sked.skd", "SKED.SKD"},  {"", "SKED.SKD"},            {"..\\OTHER.SKD", "SKED.SKD"},
      {"C:\\X\\A.SKD", "SKED.SKD"},
  };
  for (const Case& c : cases) {
    LeagueRulesRecord r;
    r.Set(lr::ScheduleFileNameRule, c.rule);
    WriteRules(r);
    LoadLeagueRules();
    EXPECT_EQ(League().schedule.ScheduleFileName, c.name) << c.rule;
    // The fallback goes into the schedule state only. The rule in the record stays as it was
    // stored, even when it was not usable.
    EXPECT_EQ(Rules().Get(lr::ScheduleFileNameRule), r.Get(lr::ScheduleFileNameRule));
  }
}

TEST_F(RulesTest, SeasonGamesComeFromTheEraTableWhenUnset) {
  League().era.At(1927, 1).Set(records::era::Games, 154);
  struct Case {
    int year;
    int stored;
    int games;
  };
  // A stored 0 means unset and takes 154 from the era table, while a stored 140 wins over the
  // table. For 1850 the test enters no games, and the value stays 0.
  const Case cases[] = {{1927, 0, 154}, {1927, 140, 140}, {1850, 0, 0}};
  for (const Case& c : cases) {
    SetSeason(c.year);
    LeagueRulesRecord r;
    r.Set(lr::SeasonGames, c.stored);
    WriteRules(r);
    LoadLeagueRules();
    EXPECT_EQ(Rules().Get(lr::SeasonGames), c.games) << c.year << " " << c.stored;
  }
}

// --- limits -------------------------------------------------------------------

TEST_F(RulesTest, RosterAndPitcherLimitsFollowTheDate) {
  LeagueRulesRecord& r = League().rules.LeagueRules;
  // The rules hold an index, not a number of players. In these tests roster index n stands for n +
  // 14 and pitcher index n for n + 4, so 11 gives 25 players and 8 gives 12 pitchers.
  r.Set(lr::RosterLimitIndex, 11);
  r.Set(lr::MidSeasonMonth, 6);
  r.Set(lr::MidSeasonDay, 15);
  r.Set(lr::MidSeasonRosterLimit, 14);
  r.Set(lr::SeptRosterLimitIndex, 26);
  r.Set(lr::PitcherMaxOpeningDay, 8);
  r.Set(lr::PitcherMaxMidSeason, 9);
  r.Set(lr::PitcherMaxSept, 0);
  struct Case {
    int month, day;
    int roster, pitchers;
  };
  // Each change takes effect on its first day: June 14 still has 25 players, June 15 has 28 and
  // September 1 has 40. The September pitcher index of 0 means no limit and gives 45, not the 13
  // of mid-season.
  const Case cases[] = {
      {4, 1, 25, 12}, {6, 14, 25, 12}, {6, 15, 28, 13}, {7, 1, 28, 13}, {8, 31, 28, 13}, {9, 1, 40, 45}, {10, 2, 40, 45},
  };
  for (const Case& c : cases) {
    League().rules.RosterMonth = c.month;
    League().rules.RosterDay = c.day;
    SetRosterLimitForDate({}, 0);
    EXPECT_EQ(League().rules.ActiveRosterLimit, c.roster) << c.month << "/" << c.day;
    EXPECT_EQ(League().rules.ActivePitcherLimit, c.pitchers) << c.month << "/" << c.day;
  }
}

TEST_F(RulesTest, NoLimitAndOutOfRangeChoicesGive45) {
  LeagueRulesRecord& r = League().rules.LeagueRules;
  struct Case {
    int rosterIndex, pitcherIndex;
    int roster, pitchers;
  };
  // Indexes 31 and 41 work out at exactly 45. One step further would give 46, and the result is
  // held at 45.
  const Case cases[] = {{0, 0, 45, 45}, {31, 41, 45, 45}, {32, 42, 45, 45}, {1, 1, 15, 5}};
  for (const Case& c : cases) {
    r.Set(lr::RosterLimitIndex, c.rosterIndex);
    r.Set(lr::PitcherMaxOpeningDay, c.pitcherIndex);
    SetRosterLimitForDate({}, 0);
    EXPECT_EQ(League().rules.ActiveRosterLimit, c.roster) << c.rosterIndex;
    EXPECT_EQ(League().rules.ActivePitcherLimit, c.pitchers) << c.pitcherIndex;
  }
}

TEST_F(RulesTest, MidSeasonDateIsRepaired) {
  LeagueRulesRecord& r = League().rules.LeagueRules;
  struct Case {
    int month, day, repairedDay;
  };
  // A day of 0 becomes the last day of the month, with 28 for February. Without a month the day
  // means nothing, so 12 is cleared to 0.
  const Case cases[] = {{0, 12, 0}, {2, 0, 28}, {6, 0, 30}, {7, 0, 31}, {11, 0, 30}, {5, 9, 9}};
  for (const Case& c : cases) {
    r.Set(lr::MidSeasonMonth, c.month);
    r.Set(lr::MidSeasonDay, c.day);
    SetRosterLimitForDate({}, 0);
    // Setting the limit writes the repaired day back into the rules record, so a later save stores
    // it.
    EXPECT_EQ(r.Get(lr::MidSeasonDay), c.repairedDay) << c.month << "/" << c.day;
  }
}

TEST_F(RulesTest, GameInProgressUsesTheGameDateAndPlayoffLimits) {
  LeagueRulesRecord& r = League().rules.LeagueRules;
  r.Set(lr::RosterLimitIndex, 11);
  r.Set(lr::SeptRosterLimitIndex, 26);
  r.Set(lr::PlayOffRosterLimitIndex, 10);
  r.Set(lr::PitcherMaxOpeningDay, 8);
  r.Set(lr::PitcherMaxPlayoffs, 7);
  // The roster date is in May and the game date in September, so the limit shows which of them was
  // used: 25 for the first, 40 for the second.
  League().rules.RosterMonth = 5;
  League().rules.RosterDay = 1;
  Game().GameInProgress = true;
  GameDay today{.month = 9, .day = 20};
  SetRosterLimitForDate(today, 0);
  EXPECT_EQ(League().rules.ActiveRosterLimit, 40);
  // The playoff flag comes before the September rule. Index 10 gives 24 players and index 7 gives
  // 11 pitchers, although the date is still September 20.
  today.playoff = true;
  SetRosterLimitForDate(today, 0);
  EXPECT_EQ(League().rules.ActiveRosterLimit, 24);
  EXPECT_EQ(League().rules.ActivePitcherLimit, 11);
  Game().GameInProgress = false;  // a playoff flag outside a game is ignored
  SetRosterLimitForDate(today, 0);
  EXPECT_EQ(League().rules.ActiveRosterLimit, 25);
  EXPECT_EQ(League().rules.ActivePitcherLimit, 12);
}

TEST_F(RulesTest, DoubleheaderDayAddsPlayersPastTheCap) {
  LeagueRulesRecord& r = League().rules.LeagueRules;
  r.Set(lr::RosterLimitIndex, 0);  // no limit: 45
  // The extra players are added after the cap of 45 has been applied, so a club with two games
  // that day reaches 47.
  r.Set(lr::AdditionalPlayerForDoubleheaders, 2);
  auto& sched = League().schedule;
  auto game = [&](int n, int visitor, int home, int month, int day) {
    auto& g = sched.ScheduleTable[static_cast<std::size_t>(n)];
    g.Set(records::schedule_game::VisitorTeam, visitor);
    g.Set(records::schedule_game::HomeTeam, home);
    g.Set(records::schedule_game::Month, month);
    g.Set(records::schedule_game::Day, day);
  };
  // Clubs 3 and 5 meet twice on July 4 with home and visitor exchanged, so a club's games have to
  // be counted on both sides. Clubs 6 and 7 play once that day and get no extra.
  game(1, 3, 5, 7, 4);
  game(2, 5, 3, 7, 4);
  game(3, 6, 7, 7, 4);
  game(4, 7, 6, 7, 5);  // past the count: not looked at
  sched.ScheduleCount = 3;
  League().rules.RosterMonth = 7;
  League().rules.RosterDay = 4;
  struct Case {
    int team;
    int limit;
  };
  // Team 0 names no club and gets no extra players, whatever the schedule holds.
  const Case cases[] = {{5, 47}, {3, 47}, {6, 45}, {7, 45}, {0, 45}};
  for (const Case& c : cases) {
    SetRosterLimitForDate({}, c.team);
    EXPECT_EQ(League().rules.ActiveRosterLimit, c.limit) << c.team;
  }
  League().rules.RosterDay = 0;  // no date set, no game in progress
  SetRosterLimitForDate({}, 5);
  EXPECT_EQ(League().rules.ActiveRosterLimit, 45);

  // A count kept for a stretch goes with it: a later change of the schedule counts.
  League().rules.RosterDay = 4;
  {
    // The inner block ends this object before the schedule is changed below, as counts kept during
    // the stretch belong to the schedule of that time. Club 5 is followed by club 6 so that one
    // club's count would be noticed if it served the other.
    const KeptGamesOnDay kept;
    for (const Case& c : {Case{5, 47}, Case{6, 45}}) {
      SetRosterLimitForDate({}, c.team);  // each club counted for itself
      EXPECT_EQ(League().rules.ActiveRosterLimit, c.limit) << c.team;
    }
  }
  game(4, 7, 6, 7, 4);
  sched.ScheduleCount = 4;
  SetRosterLimitForDate({}, 5);
  EXPECT_EQ(League().rules.ActiveRosterLimit, 47);
}

// --- failures and saves --------------------------------------------------------

TEST_F(RulesTest, DamagedRulesFileIsReportedAndNeverRewritten) {
  std::string damaged(10000, '\0');
  damaged[168] = 9;  // a Variant type the record cannot hold
  damaged[1251] = 7;
  ASSERT_TRUE(platform::WriteFileAtomically(File("BBRULES"), damaged));
  // A failed load must leave the league folder as it was. Otherwise later saves would land in
  // another folder, which the check of the parent folder below also covers.
  const std::string folderBefore = League().folders.LeagueFolder;
  SetSeason(1990);

  LoadLeagueRules();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(Mentions("Test League\\BBRULES"));
  EXPECT_EQ(League().folders.LeagueFolder, folderBefore);
  EXPECT_EQ(Rules().Get(lr::Ejections), 1);  // default rules in force
  // The limits are still set when the file cannot be read, so the rest of the program does not
  // work with a limit of 0.
  EXPECT_GT(League().rules.ActiveRosterLimit, 0);
  // After a failed load the record in memory holds defaults. Saving it would replace the user's
  // file, so the save refuses and returns false while the damaged file is there.
  EXPECT_FALSE(SaveLeagueRules());
  EXPECT_EQ(Contents(File("BBRULES")), damaged);
  EXPECT_FALSE(platform::FileExists(platform::HostPath("C:\\vantrel-data\\baseball\\Seasons\\BBRULES")));

  // Once the damaged file is moved away, new rules can be saved.
  std::filesystem::rename(File("BBRULES"), File("BBRULES.bad"));
  EXPECT_TRUE(SaveLeagueRules());
  LoadLeagueRules();
  // The count runs over the whole test: one message from the failed load and one more across
  // everything after it.
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(Rules().Get(lr::Ejections), 1);
}

TEST_F(RulesTest, RulesFileCutInsideItsRecordIsReportedAndNeverRewritten) {
  LeagueRulesRecord rules;
  // Ejections is stored as 0 with its marker current, a choice that differs from the default of 1.
  rules.Set(lr::Ejections, 0);
  rules.Set(lr::EjectionsMark, 99);
  WriteRules(rules);
  const std::string whole = Contents(File("BBRULES"));
  // One missing byte counts as damage just as half a record does, so a short file is not filled up
  // with zeros and accepted.
  for (std::size_t length : {whole.size() - 1, whole.size() / 2}) {
    SCOPED_TRACE(length);
    // Messages gather over the whole test, so they are emptied to let the count of 1 speak for
    // this length alone.
    dialogs.messages.clear();
    const std::string cut = whole.substr(0, length);
    ASSERT_TRUE(platform::WriteFileAtomically(File("BBRULES"), cut));
    LoadLeagueRules();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(Mentions("BBRULES could not be loaded: it is damaged"));
    EXPECT_TRUE(LeagueRulesLeftDamaged());
    EXPECT_FALSE(SaveLeagueRules());
    EXPECT_EQ(Contents(File("BBRULES")), cut);
  }
  // An empty file is a new league's: its rules are the defaults, and it is no damage.
  ASSERT_TRUE(platform::WriteFileAtomically(File("BBRULES"), ""));
  LoadLeagueRules();
  // The damage flag follows the latest load. The cut files above set it, and this load has to
  // clear it again.
  EXPECT_FALSE(LeagueRulesLeftDamaged());
}

TEST_F(RulesTest, MissingLeagueFolderIsReportedAndNotCreated) {
  League().folders.LeagueFolder = "C:\\vantrel-data\\baseball\\Seasons\\Gone\\";
  LoadLeagueRules();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(Mentions("Gone\\BBRULES"));
  EXPECT_FALSE(std::filesystem::exists(platform::HostPath("C:\\vantrel-data\\baseball\\Seasons\\Gone")));
  // The schedule name is set even though the load failed, so code that opens the schedule later
  // still has a name to use.
  EXPECT_EQ(League().schedule.ScheduleFileName, "SKED.SKD");
}

TEST_F(RulesTest, RulesPathThatIsNoFileIsReportedAndLeftAlone) {
  // Creating a folder below BBRULES makes BBRULES itself a folder with something in it, a path
  // that exists but cannot be read or replaced as a file.
  std::filesystem::create_directories(File("BBRULES") / "inside");
  LoadLeagueRules();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(Mentions("BBRULES"));
  EXPECT_FALSE(SaveLeagueRules());
  EXPECT_TRUE(std::filesystem::is_directory(File("BBRULES") / "inside"));
}

TEST_F(RulesTest, SaveKeepsVariantsAndTheRestOfTheFile) {
  LeagueRulesRecord r;
  // A text Variant in an unused slot and a long beyond 16 bits show that values the program has no
  // use for keep their type and content through load and save.
  r.UnusedVariantsA[3] = halvar::testing::StringVariant("kept");
  r.OldPitchingPenalties[0] = halvar::testing::LongVariant(70000);
  r.Set(lr::ScheduleFileNameRule, "A.SKD");
  std::vector<std::uint8_t> stored = records::EncodeLeagueRules(r);
  std::string file(stored.begin(), stored.end());
  file += std::string(300, 'z');  // bytes past the record's stored form
  ASSERT_TRUE(platform::WriteFileAtomically(File("BBRULES"), file));

  LoadLeagueRules();
  ASSERT_TRUE(SaveLeagueRules());
  std::string after = Contents(File("BBRULES"));
  // The save replaces the record at the front and keeps the length. Writing the record alone would
  // cut off the 300 bytes behind it.
  EXPECT_EQ(after.size(), file.size());
  EXPECT_EQ(after.substr(after.size() - 300), std::string(300, 'z'));
  LeagueRulesRecord reread;
  std::vector<std::uint8_t> bytes(after.begin(), after.end());
  // The buffer is brought to the full record length for decoding, by dropping or zero-filling
  // bytes at its end.
  bytes.resize(LeagueRulesRecord::kRecordLength);
  ASSERT_TRUE(records::DecodeLeagueRules(bytes, reread));
  EXPECT_EQ(reread, Rules());
  EXPECT_EQ(reread.UnusedVariantsA[3].text, "kept");
  EXPECT_EQ(reread.Get(lr::Ejections), 1);  // the repairs reach the file with the save
}

TEST_F(RulesTest, HeadToHeadGameLeavesTheRulesAlone) {
  League().rules.HostRulesInForce = true;
  // The value 5 is neither the default nor zero, so it would be lost if the load read a file or
  // applied its defaults.
  League().rules.LeagueRules.Set(lr::Ejections, 5);
  LoadLeagueRules();
  EXPECT_EQ(Rules().Get(lr::Ejections), 5);
  // With the host's rules in force the save reports success without writing anything, so true does
  // not prove that a file exists.
  EXPECT_TRUE(SaveLeagueRules());
  EXPECT_FALSE(platform::FileExists(File("BBRULES")));
}

// --- the rating check of the player file --------------------------------------

class RatingCheckTest : public RulesTest {
 protected:
  static PlayerRecord Rated(int team, int rating) {
    PlayerRecord p;
    p.Set(pl::TeamNumber, team);
    p.RealBattingTotals().Set(records::batting_line::AtBats, 300);
    for (auto f : {pl::StealJumpRating, pl::PitcherType, pl::BatterType, pl::BuntHitRating, pl::BuntSacRating}) {
      p.Set(f, 105);
    }
    // The loop has already set this rating to 105 with the others, so the wanted value must be set
    // after it.
    p.Set(pl::BuntSacRating, rating);
    return p;
  }
  static void WritePlayers(const std::vector<PlayerRecord>& players) {
    std::string contents;
    // Records are written as raw bytes with nothing between them, so record n starts at (n - 1) *
    // 1200.
    for (const auto& p : players) contents.append(reinterpret_cast<const char*>(p.bytes.data()), p.bytes.size());
    ASSERT_TRUE(platform::WriteFileAtomically(File("BBPLAYER"), contents));
  }
  // Generators that put every rating into the new coding, counting their runs.
  int runs = 0;
  // The base fixture is built first, so this replacement is put in over its empty one and is taken
  // away before it.
  platform::ScopedSeam<void()> generators{rules_seam::RegenerateRatings, [this] {
    ++runs;
    auto& s = League().rules;
    // The player table counts from 1, so the loop includes the count itself and leaves element 0
    // alone.
    for (int i = 1; i <= s.DatabasePlayerCount; ++i) s.DatabasePlayers[static_cast<std::size_t>(i)].Set(pl::BuntSacRating, 104);
  }};
};

TEST_F(RatingCheckTest, FileSizeAndRatingsDecideTheRegeneration) {
  struct Case {
    const char* name;
    int count;
    int badAt;  // record with an old-coded rating; 0 none
    int badTeam;
    bool runs;
  };
  // The size of the file is weighed before the ratings. Three or 3001 records give no run despite
  // a bad rating, while five give one although all are rated. With twelve, record 7 is looked at
  // and 8 is not, and a released player does not count.
  const Case cases[] = {
      {"three records", 3, 1, 5, false},
      {"five records, all rated", 5, 0, 5, true},
      {"twelve, bad one checked", 12, 7, 5, true},
      {"twelve, bad one not checked", 12, 8, 5, false},
      {"twelve, bad one released", 12, 7, 99, false},
      {"twelve, all rated", 12, 0, 5, false},
      {"3001 records", 3001, 1, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runs = 0;
    std::vector<PlayerRecord> players(static_cast<std::size_t>(c.count), Rated(5, 105));
    // badAt counts records from 1 and the vector from 0. A value of 0 leaves all records rated.
    if (c.badAt) players[static_cast<std::size_t>(c.badAt - 1)] = Rated(c.badTeam, 7);
    WritePlayers(players);
    WriteRules(LeagueRulesRecord{});
    LoadLeagueRules();
    EXPECT_EQ(runs, c.runs ? 1 : 0);
    // The number of records is set by the load in each case, whether or not the generators run.
    EXPECT_EQ(League().rules.DatabasePlayerCount, c.count);
    if (c.runs) {
      EXPECT_EQ(dialogs.busySpells, 1);
      // The counter adds up over the cases, so it is cleared for the next one that regenerates.
      dialogs.busySpells = 0;
    }
    EXPECT_FALSE(dialogs.busy);
  }
}

TEST_F(RatingCheckTest, RegeneratedRatingsAreWrittenBackOnceAndTheNextCheckFindsNothing) {
  std::vector<PlayerRecord> players(20, Rated(5, 105));
  players[9] = Rated(12, 3);  // record 10 is checked
  players[9].Set(pl::LastName, "Keeper");
  WritePlayers(players);
  std::string partial(700, 'q');  // a last record of 700 bytes counts as a record
  const std::string before = Contents(File("BBPLAYER")) + partial;
  ASSERT_TRUE(platform::WriteFileAtomically(File("BBPLAYER"), before));
  LoadLeagueRules();
  ASSERT_EQ(runs, 1);
  // The ratings as they were are kept beside the file, and the user is told.
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(File("BBPLAYER").parent_path())) {
    // The dot in the prefix leaves out BBPLAYER itself, so the list holds just the copies kept
    // beside it. The comparison that follows demands exactly one, equal to the old file byte for
    // byte.
    if (entry.path().filename().string().starts_with("BBPLAYER.")) kept.push_back(Contents(entry.path()));
  }
  EXPECT_EQ(kept, std::vector<std::string>{before});
  EXPECT_TRUE(std::any_of(dialogs.messages.begin(), dialogs.messages.end(),
                          [](const std::string& m) { return m.find("BBPLAYER was repaired") != std::string::npos; }));
  EXPECT_EQ(League().rules.DatabasePlayerCount, 21);
  std::string after = Contents(File("BBPLAYER"));
  // The file had 20 * 1200 + 700 = 24700 bytes. Writing record 21 back whole adds 500 and makes
  // 25200.
  ASSERT_EQ(after.size(), 21u * 1200u);
  PlayerRecord tenth;
  std::memcpy(tenth.bytes.data(), after.data() + 9 * 1200, 1200);
  EXPECT_EQ(tenth.Get(pl::BuntSacRating), 104);
  EXPECT_EQ(tenth.Get(pl::LastName), "Keeper         ");
  // The short last record is read with a zero tail and written back whole.
  const std::size_t last = 20 * 1200;
  // The rating is byte 62 of a record. Of the 700 stored bytes, 62 stay before it and 637 after
  // it, and the last 500 of the record are zeros.
  EXPECT_EQ(after.substr(last, 62), std::string(62, 'q'));
  EXPECT_EQ(static_cast<std::uint8_t>(after[last + 62]), 104);
  EXPECT_EQ(after.substr(last + 63, 637), std::string(637, 'q'));
  EXPECT_EQ(after.substr(last + 700), std::string(500, '\0'));

  LoadLeagueRules();
  // The ratings now on disk are in the new coding, so a second load finds no reason to run the
  // generators and the count stays at 1.
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace halvar::league
