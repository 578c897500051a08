// The bundled season packages as shipped: every club in its own park, each
// club's schedule its real season's, and the players' innings at each position
// adding up to their club's innings. The checks against the public data are
// skipped when it is absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "devtools/csv_reader.h"
#include "data_builders/park_table.h"
#include "devtools/season_import.h"
#include "devtools/season_import_internal.h"
#include "devtools/season_merge.h"
#include "league/files/playoffs.h"
#include "league/files/team_tables.h"
#include "devtools_fixture.h"
#include "league/files/parks.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/playoff_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::devtools::test {
namespace {

using namespace records;
namespace fs = std::filesystem;

struct Bundled {
  int year;
  const char* league;
};
constexpr Bundled kBundled[] = {{1927, "NL"}, {1927, "AL"}, {1968, "NL"}, {1968, "AL"}, {2019, "NL"}, {2019, "AL"}};

// A file's records of `length` bytes (their layout's size unless the file pads
// them; the last may stop at its layout's end).
template <class R>
std::vector<R> ReadRecords(const fs::path& file, std::size_t length = R{}.bytes.size()) {
  std::vector<R> records;
  platform::RecordFile f(file, length);
  const std::uint64_t count = f.IsOpen() ? (f.Length() + length - 1) / length : 0;
  for (std::uint64_t n = 1; n <= count; ++n) {
    R r;
    if (f.Read(static_cast<std::int64_t>(n), r.bytes)) records.push_back(r);
  }
  return records;
}

// One season package unpacked: its clubs (by team number), players and schedule.
struct Package {
  std::map<int, TeamRecord> clubs;  // active clubs only
  std::vector<PlayerRecord> players;
  std::vector<ScheduleGameRecord> games;
};

class BundledSeasonsTest : public DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    fs::create_directories(platform::HostPath("C:\\Halvar"));
    fs::copy_file(fs::path(HALVAR_SOURCE_DATA) / "program" / "PARKS", platform::HostPath("C:\\Halvar\\PARKS"));
    league::LoadParks();
    shared = halvar::testing::SharedData();
  }

  Package Unpack(const Bundled& season) {
    const std::string folder = SeasonFolderName(*SeasonFor(season.year, season.league));
    const fs::path target = drive.Root() / "unpacked";
    const auto unzipped = platform::UnzipAll(fs::path(HALVAR_SOURCE_DATA) / "seasons" / (folder + ".zip"), target);
    EXPECT_TRUE(unzipped.ok) << folder << ": " << unzipped.error;
    Package p;
    const auto clubs = ReadRecords<TeamRecord>(target / folder / "Teamdata");
    for (std::size_t i = 0; i < clubs.size(); ++i) {
      if (clubs[i].Get(team::Active) == 1) p.clubs[static_cast<int>(i) + 1] = clubs[i];
    }
    p.players = ReadRecords<PlayerRecord>(target / folder / "BBPLAYER");
    p.games = ReadRecords<ScheduleGameRecord>(target / folder / "SKED.SKD");
    return p;
  }

  // A public database table; skips the test when the shared data is absent.
  std::optional<CsvTable> Table(const char* file, int fields) {
    CsvReadOptions options;
    options.fieldCount = fields;
    const std::string kept = PublicDatabaseFolder;
    platform::MapDrive("P:", shared / "pubdb");
    PublicDatabaseFolder = "P:\\";
    auto table = ReadPublicDatabaseTable(file, options);
    PublicDatabaseFolder = kept;
    return table;
  }

  fs::path shared;
};

// The club's code as it shows everywhere: the schedules' (teams column 48).
std::string Code(const TeamRecord& club) { return platform::Trim(club.Get(team::Abbreviation)); }

// The teams row of a club of a bundled season, found by its code; 0 when none.
std::int64_t TeamsRow(const CsvTable& teamsTable, int year, const TeamRecord& club) {
  for (std::int64_t r = 1; r <= teamsTable.RowCount(); ++r) {
    if (LeadingNumber(teamsTable.Field(r, teams::kYear)) == year &&
        platform::Trim(std::string(teamsTable.Field(r, teams::kCodeThreeLetter))) == Code(club)) {
      return r;
    }
  }
  return 0;
}

TEST_F(BundledSeasonsTest, EveryClubPlaysInItsOwnPark) {
  std::optional<CsvTable> homeGames, teamsTable;
  if (!shared.empty()) homeGames = Table(kHomeGamesFile, kHomeGamesFields), teamsTable = Table(kTeamsFile, kTeamsFields);
  const auto& parks = league::League().parks.ParkTable;
  for (const Bundled& season : kBundled) {
    const Package p = Unpack(season);
    ASSERT_FALSE(p.clubs.empty()) << season.year << season.league;
    for (const auto& [number, club] : p.clubs) {
      SCOPED_TRACE(std::to_string(season.year) + " " + Code(club));
      const int park = club.Get(team::ParkNumber);
      ASSERT_GT(park, 1);  // not the neutral park
      ASSERT_LE(park, league::kParkCount);
      const ParkRecord& record = parks[static_cast<std::size_t>(park)];
      EXPECT_FALSE(platform::Trim(record.Get(park::ParkName)).empty());
      if (homeGames && teamsTable) {
        // The park of most of the club's real home games.
        const std::int64_t row = TeamsRow(*teamsTable, season.year, club);
        ASSERT_NE(row, 0);
        EXPECT_EQ(platform::Trim(record.Get(park::ParkCode)),
                  season_import::HomeParkKey(*homeGames, season.year, teamsTable->Field(row, teams::kTeam)));
      }
      for (const auto& player : p.players) {
        if (player.Get(player::TeamNumber) == number) {
          ASSERT_EQ(player.Get(player::HomePark), park);
        }
      }
    }
  }
}

// Every package, the whole seasons too: each club's manager record carries the
// time zone of its city, and each playoff bracket the dates and the lights of
// its season, three days after the last game and by night only after 1960.
TEST_F(BundledSeasonsTest, EveryClubHasItsTimeZoneAndThePlayoffsTheirSeasonsDatesAndLights) {
  std::vector<std::string> folders;
  for (const Bundled& season : kBundled) folders.push_back(SeasonFolderName(*SeasonFor(season.year, season.league)));
  for (int year : {1927, 1968, 2019}) folders.push_back(WholeSeasonFolderName(year));
  for (const std::string& folder : folders) {
    SCOPED_TRACE(folder);
    const fs::path target = drive.Root() / "unpacked";
    ASSERT_TRUE(platform::UnzipAll(fs::path(HALVAR_SOURCE_DATA) / "seasons" / (folder + ".zip"), target).ok);
    const auto clubs = ReadRecords<TeamRecord>(target / folder / "Teamdata");
    const auto managers = ReadRecords<ManagerRecord>(target / folder / "BBManager", ManagerRecord::kRecordLength);
    ASSERT_GE(managers.size(), clubs.size());
    for (std::size_t n = 0; n < clubs.size(); ++n) {
      if (clubs[n].Get(team::Active) != 1) continue;
      const std::string city = platform::Trim(clubs[n].Get(team::City));
      EXPECT_EQ(managers[n].Get(manager::TimeZoneMarker), 55) << city;
      EXPECT_EQ(managers[n].Get(manager::TimeZone), league::TimeZoneOfCity(city)) << city;
    }
    int latest = 0;
    for (const auto& game : ReadRecords<ScheduleGameRecord>(target / folder / "SKED.SKD")) {
      if (game.Get(schedule_game::HomeTeam) != 0)
        latest = std::max(latest, game.Get(schedule_game::Month) * 1000 + game.Get(schedule_game::Day));
    }
    const auto start = league::AddPlayoffDays({latest / 1000, latest % 1000}, 3);
    const int night = clubs.at(0).Get(team::Year) > 1960 ? 1 : 0;
    const auto brackets = ReadRecords<PlayoffRecord>(target / folder / "BBPLAYOFFS", PlayoffRecord::kRecordLength);
    ASSERT_EQ(brackets.size(), 5u);
    for (const PlayoffRecord& bracket : brackets) {
      EXPECT_EQ(bracket.Get(playoff::DatesMark), playoff::kDatesDone);
      EXPECT_EQ(bracket.Get(playoff::ScheduledMonths(1, 1)), start.month);
      EXPECT_EQ(bracket.Get(playoff::ScheduledDays(1, 1)), start.day);
      for (int s = 1; s <= playoff::kSeries; ++s)
        for (int g = 1; g <= playoff::kGamesPerSeries; ++g) ASSERT_EQ(bracket.Get(playoff::NightGames(s, g)), night);
    }
    fs::remove_all(target);
  }
}

// The rule: a club's games in its folder's schedule are every line of the
// season's historical schedule between two clubs of its league, the games
// called off and never made up among them (the club's planned season); a game
// against the other league (2019) is not in a one-league folder.
TEST_F(BundledSeasonsTest, EveryClubIsScheduledForEveryGameOfItsLeaguesSchedule) {
  if (shared.empty()) GTEST_SKIP() << "no shared data folder beside the project";
  const auto teamsTable = Table(kTeamsFile, kTeamsFields);
  ASSERT_TRUE(teamsTable);
  for (const Bundled& season : kBundled) {
    SCOPED_TRACE(std::to_string(season.year) + " " + season.league);
    std::map<std::string, int> planned;  // by schedule code
    auto text = CsvReader::Open(shared / "schedules" / (std::to_string(season.year) + "SKED.TXT"));
    ASSERT_TRUE(text);
    for (std::vector<std::string> f; text->Next(f);) {
      ASSERT_GE(f.size(), 8u);
      if (f[4] != season.league || f[7] != season.league) continue;
      ++planned[f[3]];
      ++planned[f[6]];
    }
    const Package p = Unpack(season);
    std::map<int, int> scheduled;
    for (const auto& g : p.games) {
      ++scheduled[g.Get(schedule_game::VisitorTeam)];
      ++scheduled[g.Get(schedule_game::HomeTeam)];
    }
    EXPECT_EQ(scheduled.count(0), 0u);
    int clubs = 0;
    for (std::int64_t r = 1; r <= teamsTable->RowCount(); ++r) {
      if (LeadingNumber(teamsTable->Field(r, teams::kYear)) != season.year ||
          teamsTable->Field(r, teams::kLeague) != season.league) {
        continue;
      }
      ++clubs;
      const std::string code(teamsTable->Field(r, teams::kTeam));
      const std::string scheduleCode(teamsTable->Field(r, teams::kCodeThreeLetter));
      int number = 0;
      for (const auto& [n, club] : p.clubs) {
        if (Code(club) == scheduleCode) number = n;
      }
      ASSERT_NE(number, 0) << code;
      EXPECT_GE(planned[scheduleCode], 140) << code;
      EXPECT_EQ(scheduled[number], planned[scheduleCode]) << code;
    }
    EXPECT_EQ(clubs, static_cast<int>(p.clubs.size()));
  }
}

// Innings are kept from 1954 on: a club's players' innings at each position
// add up to about the club's innings (a little off where a player's stints with
// one club are counted once).
TEST_F(BundledSeasonsTest, InningsAtEachPositionAddUpToTheClubsInnings) {
  if (shared.empty()) GTEST_SKIP() << "no shared data folder beside the project";
  const auto teamsTable = Table(kTeamsFile, kTeamsFields);
  ASSERT_TRUE(teamsTable);
  for (const Bundled& season : kBundled) {
    if (season.year < 1954) continue;
    const Package p = Unpack(season);
    for (const auto& [number, club] : p.clubs) {
      SCOPED_TRACE(std::to_string(season.year) + " " + Code(club));
      double innings = 0;
      for (std::int64_t r = 1; r <= teamsTable->RowCount(); ++r) {
        if (LeadingNumber(teamsTable->Field(r, teams::kYear)) == season.year &&
            teamsTable->Field(r, teams::kCodeThreeLetter) == Code(club)) {
          innings = LeadingNumber(teamsTable->Field(r, teams::kOutsPitched)) / 3;
        }
      }
      ASSERT_GT(innings, 1000);
      for (int pos = 1; pos <= 9; ++pos) {
        double sum = 0;
        for (const auto& player : p.players) {
          if (player.Get(player::TeamNumber) == number) {
            sum += player.Get(player::InningsAtPosition, static_cast<std::size_t>(pos));
          }
        }
        EXPECT_NEAR(sum, innings, 0.1 * innings) << "position " << pos;
      }
    }
  }
}

// Each club under its public name, and, in a season with divisions, in its
// real division's band of club numbers with the rules naming the division.
TEST_F(BundledSeasonsTest, EveryClubHasItsNameAndItsDivision) {
  if (shared.empty()) GTEST_SKIP() << "no shared data folder beside the project";
  const auto teamsTable = Table(kTeamsFile, kTeamsFields);
  ASSERT_TRUE(teamsTable);
  for (const Bundled& season : kBundled) {
    const std::string folder = SeasonFolderName(*SeasonFor(season.year, season.league));
    const Package p = Unpack(season);
    const fs::path target = drive.Root() / "unpacked";
    const auto bytes = platform::ReadWholeFile(target / folder / "BBRULES");
    ASSERT_TRUE(bytes);
    std::vector<std::uint8_t> stored(LeagueRulesRecord::kRecordLength, 0);
    std::memcpy(stored.data(), bytes->data(), std::min(bytes->size(), stored.size()));
    LeagueRulesRecord rules;
    ASSERT_TRUE(DecodeLeagueRules(stored, rules));
    for (const auto& [number, club] : p.clubs) {
      SCOPED_TRACE(std::to_string(season.year) + " " + Code(club));
      const std::int64_t row = TeamsRow(*teamsTable, season.year, club);
      ASSERT_NE(row, 0);
      const ClubName name = SplitClubName(teamsTable->Field(row, teams::kName));
      EXPECT_EQ(platform::Trim(club.Get(team::City)), name.city);
      EXPECT_EQ(platform::Trim(club.Get(team::Nickname)), name.nickname);
      const std::string division(teamsTable->Field(row, teams::kDivision));
      const std::string named = platform::Trim(rules.Get(league_rules::DivisionNames, static_cast<std::size_t>((number + 9) / 10)));
      if (division.empty()) {
        EXPECT_EQ(named, "");
      } else {
        EXPECT_EQ(named.substr(0, 1), division);  // "East", "Central", "West"
      }
    }
  }
}

// The designated hitter as the real seasons used it: a league alone holds its
// clubs as league 1; the whole season the National League first, and games
// between the leagues from 1997 under the home club's rule. Without it the
// 2019 American League's pitchers batted (two at bats a game, a .126 average,
// sacrifices nearly doubled) and its clubs' designated hitters sat.
TEST_F(BundledSeasonsTest, TheRulesUseTheDesignatedHitterWhereTheSeasonDid) {
  struct Case {
    int year;
    const char* folderWord;
    int league1, league2;
    bool interleague;
  };
  const Case cases[] = {
      {1927, "NationalLeague", 0, 0, false}, {1927, "AmericanLeague", 0, 0, false}, {1927, "MajorLeagues", 0, 0, false},
      {1968, "NationalLeague", 0, 0, false}, {1968, "AmericanLeague", 0, 0, false}, {1968, "MajorLeagues", 0, 0, false},
      {2019, "NationalLeague", 0, 0, false}, {2019, "AmericanLeague", 1, 0, false}, {2019, "MajorLeagues", 0, 1, true},
  };
  for (const Case& c : cases) {
    const std::string folder = "BB" + std::to_string(c.year) + c.folderWord;
    SCOPED_TRACE(folder);
    const fs::path target = drive.Root() / "rules";
    const auto unzipped = platform::UnzipAll(fs::path(HALVAR_SOURCE_DATA) / "seasons" / (folder + ".zip"), target);
    ASSERT_TRUE(unzipped.ok) << unzipped.error;
    const auto bytes = platform::ReadWholeFile(target / folder / "BBRULES");
    ASSERT_TRUE(bytes);
    std::vector<std::uint8_t> stored(LeagueRulesRecord::kRecordLength, 0);
    std::memcpy(stored.data(), bytes->data(), std::min(bytes->size(), stored.size()));
    LeagueRulesRecord rules;
    ASSERT_TRUE(DecodeLeagueRules(stored, rules));
    EXPECT_EQ(rules.Get(league_rules::UseDH, 1), c.league1);
    EXPECT_EQ(rules.Get(league_rules::UseDH, 2), c.league2);
    EXPECT_EQ(rules.Get(league_rules::InterLeagueDH) == "Y", c.interleague);
  }
}

}  // namespace
}  // namespace halvar::devtools::test
