// The season import: statistics and splits, the league folder it builds from
// a small database, the real seasons against the public data, and the history folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "devtools/history_folders.h"
#include "data_builders/park_table.h"
#include "devtools/season_import.h"
#include "devtools/season_import_internal.h"
#include "devtools/season_import_stats.h"
#include "devtools_fixture.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/rules.h"
#include "league/files/teams.h"
#include "league/files/startup.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::devtools::test {
namespace {

using namespace records;
namespace bl = batting_line;
namespace fl = fielding_line;

CsvTable Table(int fields, const std::vector<std::vector<std::string>>& rows) {
  CsvTable t(fields);
  std::int64_t line = 2;
  for (auto row : rows) {
    row.resize(static_cast<std::size_t>(fields));
    t.AddRow(row, line++);
  }
  return t;
}

// A batting row: key, year, team, league, games, at bats, hits (the rest 0 or as given).
std::vector<std::string> BattingRow(const std::string& key, int year, const std::string& team, int games, int atBats,
                                    int hits = 0, int strikeouts = 0) {
  std::vector<std::string> r(kBattingFields);
  r[0] = key;
  r[1] = std::to_string(year);
  r[2] = "1";
  r[3] = team;
  r[4] = "UA";
  r[5] = std::to_string(games);
  r[6] = std::to_string(atBats);
  r[8] = std::to_string(hits);
  r[16] = std::to_string(strikeouts);
  return r;
}

// --- statistics and splits ------------------------------------------------

struct BatterCase {
  const char* bats;
  int atBats, games, toLeft;
};

TEST(SeasonImportStatsTest, BatterSplitFollowsHandAndAtBatsAGame) {
  // Shares: R 600/150 -> 0.315; L 50/20 -> 0.23; L 40/20 -> 0.22; R 300/99 -> 0.31; S -> 0.26.
  // The left line's part is rounded down (11.5 -> 11, 8.8 -> 8).
  const BatterCase cases[] = {
      {"R", 600, 150, 189}, {"L", 50, 20, 11}, {"L", 40, 20, 8}, {"R", 300, 99, 93}, {"S", 1000, 150, 260},
  };
  for (const auto& c : cases) {
    PlayerRecord p;
    p.Set(player::Bats, c.bats);
    p.RealBattingTotals().Set(bl::AtBats, c.atBats);
    p.BattingExtra(1).Set(batting_extras::Games, c.games);
    SplitBatter(p);
    EXPECT_EQ(p.Batting(1).Get(bl::AtBats), c.toLeft) << c.bats << " " << c.atBats;
    EXPECT_EQ(p.Batting(4).Get(bl::AtBats), c.atBats - c.toLeft) << c.bats << " " << c.atBats;
  }
  // The hit share: 1000 hits of a right-handed regular go 328 against left-handers.
  PlayerRecord p;
  p.Set(player::Bats, "R");
  p.RealBattingTotals().Set(bl::AtBats, 600);
  p.RealBattingTotals().Set(bl::Hits, 1000);
  p.RealBattingTotals().Set(bl::Walks, 100);
  p.RealBattingTotals().Set(bl::IntentionalWalks, 9);
  p.BattingExtra(1).Set(batting_extras::Games, 150);
  SplitBatter(p);
  EXPECT_EQ(p.Batting(1).Get(bl::Hits), 328);
  EXPECT_EQ(p.Batting(4).Get(bl::Hits), 672);
  // 32.8 of 100 walks against lefties; the intentional walks are not split.
  EXPECT_EQ(p.Batting(1).Get(bl::Walks), 32);
  EXPECT_EQ(p.Batting(4).Get(bl::Walks), 68);
  EXPECT_EQ(p.Batting(1).Get(bl::IntentionalWalks), 0);
  EXPECT_EQ(p.Batting(4).Get(bl::IntentionalWalks), 0);
}

// Every field of a pitcher's lines is rounded down on the left, whatever the pitcher.
TEST(SeasonImportStatsTest, PitchersCountsSplitRoundedDown) {
  struct Case {
    const char* throws;
    int triples, toLeft;
  };
  // Hit shares .41, .255, .3; a product that is a whole number keeps it.
  const Case cases[] = {{"R", 1, 0}, {"R", 5, 2}, {"R", 100, 41}, {"L", 3, 0}, {"L", 8, 2}, {"L", 200, 51}, {"", 10, 3}};
  for (const auto& c : cases) {
    PlayerRecord p;
    p.Set(player::Throws, c.throws);
    p.RealPitchingTotals().Set(bl::Triples, c.triples);
    p.RealPitchingTotals().Set(bl::IntentionalWalks, 4);
    SplitPitcher(p);
    EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Triples), c.toLeft) << c.throws << " " << c.triples;
    EXPECT_EQ(p.PitchingAllowed(4).Get(bl::Triples), c.triples - c.toLeft) << c.throws << " " << c.triples;
    EXPECT_EQ(p.PitchingAllowed(1).Get(bl::IntentionalWalks), 0);
    EXPECT_EQ(p.PitchingAllowed(4).Get(bl::IntentionalWalks), 0);
  }
  PlayerRecord lefty;  // at-bat share .28: 1025 x .28 is 287
  lefty.Set(player::Throws, "L");
  lefty.RealPitchingTotals().Set(bl::AtBats, 1025);
  SplitPitcher(lefty);
  EXPECT_EQ(lefty.PitchingAllowed(1).Get(bl::AtBats), 287);
  EXPECT_EQ(lefty.PitchingAllowed(4).Get(bl::AtBats), 738);
}

TEST(SeasonImportStatsTest, AtBatsAgainstAPitcherAndHisSplit) {
  auto row = [](int faced, int outs, int hits) {
    std::vector<std::string> r(kPitchingFields);
    r[0] = "p";
    r[pitching::kOuts - 1] = std::to_string(outs);
    r[pitching::kHits - 1] = std::to_string(hits);
    r[pitching::kWalks - 1] = "40";
    r[pitching::kHitBatsmen - 1] = "5";
    r[pitching::kSacrificeHits - 1] = "10";
    r[pitching::kBattersFaced - 1] = faced ? std::to_string(faced) : "";
    return r;
  };
  const auto t = Table(kPitchingFields, {row(300, 600, 200), row(0, 600, 200)});
  PlayerRecord lefty;
  lefty.Set(player::Throws, "L");
  ApplyPitchingRow(lefty, t, 1);
  EXPECT_EQ(lefty.RealPitchingTotals().Get(bl::AtBats), 245);
  EXPECT_EQ(lefty.PitchingAllowed(1).Get(bl::AtBats), 68);  // 245 x 0.28 = 68.6
  EXPECT_EQ(lefty.PitchingAllowed(4).Get(bl::AtBats), 177);
  PlayerRecord unknown;
  ApplyPitchingRow(unknown, t, 2);
  EXPECT_EQ(unknown.RealPitchingTotals().Get(bl::AtBats), 754);  // 600 / 3 x 2.77 + 200
  EXPECT_EQ(unknown.PitchingAllowed(1).Get(bl::AtBats), 226);    // share 0.3
}

std::vector<std::string> FieldingRow(const std::string& pos, int games, int putouts = 0, int passedBalls = 0) {
  std::vector<std::string> r(kFieldingFields);
  r[0] = "f";
  r[fielding::kPosition - 1] = pos;
  r[fielding::kGames - 1] = std::to_string(games);
  r[fielding::kPutouts - 1] = std::to_string(putouts);
  r[fielding::kPassedBalls - 1] = std::to_string(passedBalls);
  return r;
}

TEST(SeasonImportStatsTest, FieldingLinesAndTheOutfieldSplit) {
  struct Case {
    std::vector<std::vector<std::string>> rows;
    int left, centre, right;
  };
  const Case cases[] = {
      {{FieldingRow("OF", 100)}, 33, 34, 33},
      {{FieldingRow("OF", 50)}, 16, 18, 16},             // 16.5 goes to the even 16
      {{FieldingRow("OF", 50), FieldingRow("LF", 20)}, 20, 0, 0},  // a real left-field line: no split
  };
  for (const auto& c : cases) {
    const auto t = Table(kFieldingFields, c.rows);
    std::vector<std::int64_t> rows;
    for (std::int64_t r = 1; r <= t.RowCount(); ++r) rows.push_back(r);
    PlayerRecord p;
    ApplyFieldingRows(p, t, rows);
    EXPECT_EQ(p.Fielding(7, 1).Get(fl::Games), c.left);
    EXPECT_EQ(p.Fielding(8, 1).Get(fl::Games), c.centre);
    EXPECT_EQ(p.Fielding(9, 1).Get(fl::Games), c.right);
  }
  // Passed balls come from the catcher row only; a later row of a position replaces the earlier.
  const auto t = Table(kFieldingFields, {FieldingRow("1B", 10, 0, 7), FieldingRow("C", 40, 200, 12),
                                         FieldingRow("C", 30, 150, 9), FieldingRow("DH", 5)});
  PlayerRecord p;
  ApplyFieldingRows(p, t, {1, 2, 3, 4});
  EXPECT_EQ(p.Get(player::PassedBalls, 1), 9);
  EXPECT_EQ(p.Fielding(2, 1).Get(fl::Games), 30);
  EXPECT_EQ(p.Fielding(2, 1).Get(fl::Putouts), 150);
  EXPECT_EQ(p.Fielding(3, 1).Get(fl::Games), 10);
}

// Where the database keeps an "OF" stint's games by field, each field gets its
// games and the putouts in their share; the field of most games takes what
// rounding leaves. Another stint's games, or none kept, leave the estimate.
TEST(SeasonImportStatsTest, TheOutfieldGamesByFieldReplaceTheEstimate) {
  struct Case {
    const char* what;
    std::optional<OutfieldGames> kept;
    const char* keptStint;
    int games[3], putouts[3];
  };
  const Case cases[] = {
      {"left fielder", OutfieldGames{150, 0, 2}, "1", {150, 0, 2}, {296, 0, 4}},
      {"three fields", OutfieldGames{20, 50, 30}, "1", {20, 50, 30}, {60, 150, 90}},
      {"games in two fields of one game", OutfieldGames{100, 0, 100}, "1", {100, 0, 100}, {150, 0, 150}},
      {"another stint's", OutfieldGames{150, 0, 0}, "2", {50, 50, 50}, {99, 102, 99}},
      {"none kept", std::nullopt, "1", {50, 50, 50}, {99, 102, 99}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto row = FieldingRow("OF", 150, 300);
    row[fielding::kStint - 1] = "1";
    const auto t = Table(kFieldingFields, {row});
    PlayerRecord p;
    ApplyFieldingRows(p, t, {1}, [&](std::string_view stint) -> std::optional<OutfieldGames> {
      if (stint != c.keptStint) return std::nullopt;
      return c.kept;
    });
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(p.Fielding(7 + i, 1).Get(fl::Games), c.games[i]) << "field " << 7 + i;
      EXPECT_EQ(p.Fielding(7 + i, 1).Get(fl::Putouts), c.putouts[i]) << "field " << 7 + i;
    }
  }
}

TEST(SeasonImportStatsTest, InningsComeFromTheOutsInTheField) {
  auto withOuts = [](std::vector<std::string> row, const std::string& outs) {
    row[fielding::kInningOuts - 1] = outs;
    return row;
  };
  // 1000 outs at catcher are 333 innings; outfield innings split as the games do.
  const auto t = Table(kFieldingFields, {withOuts(FieldingRow("C", 40), "1000"), withOuts(FieldingRow("OF", 100), "900"),
                                         withOuts(FieldingRow("SS", 3), "")});
  PlayerRecord p;
  ApplyFieldingRows(p, t, {1, 2, 3});
  EXPECT_EQ(p.Get(player::InningsAtPosition, 2), 333);
  EXPECT_EQ(p.Get(player::InningsAtPosition, 6), 0);  // no outs kept: no innings
  EXPECT_EQ(p.Get(player::InningsAtPosition, 7), 99);
  EXPECT_EQ(p.Get(player::InningsAtPosition, 8), 102);
  EXPECT_EQ(p.Get(player::InningsAtPosition, 9), 99);

  // The outfield split file's lines and innings replace the estimate; a position
  // without a row gets an empty line, and rows without outs keep the innings estimate.
  struct Case {
    std::vector<std::vector<std::string>> split;
    int games[3], putouts[3], innings[3];
  };
  const Case cases[] = {
      {{withOuts(FieldingRow("LF", 70, 140), "601"), withOuts(FieldingRow("RF", 30, 55), "300")},
       {70, 0, 30}, {140, 0, 55}, {200, 0, 100}},
      {{withOuts(FieldingRow("CF", 70, 190), "")}, {0, 70, 0}, {0, 190, 0}, {99, 102, 99}},
      {{withOuts(FieldingRow("SS", 5), "30")}, {33, 34, 33}, {0, 0, 0}, {99, 102, 99}},  // not an outfield row
      {{}, {33, 34, 33}, {0, 0, 0}, {99, 102, 99}},
  };
  for (const auto& c : cases) {
    PlayerRecord q = p;
    const auto split = Table(kFieldingFields, c.split);
    std::vector<std::int64_t> rows;
    for (std::int64_t r = 1; r <= split.RowCount(); ++r) rows.push_back(r);
    ApplyOutfieldSplit(q, split, rows);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(q.Fielding(7 + k, 1).Get(fl::Games), c.games[k]);
      EXPECT_EQ(q.Fielding(7 + k, 1).Get(fl::Putouts), c.putouts[k]);
      EXPECT_EQ(q.Get(player::InningsAtPosition, static_cast<std::size_t>(7 + k)), c.innings[k]);
    }
  }
}

// --- a season from a small database ----------------------------------------

class SeasonImportTest : public DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    ScheduleFolder = kDefaultScheduleFolder;
    GameLogFolder = kDefaultGameLogFolder;
    std::filesystem::create_directories(platform::HostPath("C:\\vantrel-data\\baseball\\Seasons"));
    std::filesystem::create_directories(platform::HostPath("C:\\Halvar"));
    auto& lg = league::League();
    lg.folders.DataDrive = "C:";
    league::LoadEraTable();
    // Altona's ground by its key, in use in 1884 under a later name; Brenn's by name.
    SetPark(5, "Some Grounds", "", 0, 0);
    SetPark(702, "Altona Field", "ALT01", 1880, 1890);
  }
  static void SetPark(int n, const std::string& name, const std::string& key, int first, int last) {
    auto& park = league::League().parks.ParkTable[static_cast<std::size_t>(n)];
    park.Set(records::park::ParkName, name);
    park.Set(records::park::ParkCode, key);
    park.Set(records::park::FirstYear, static_cast<std::int16_t>(first));
    park.Set(records::park::LastYear, static_cast<std::int16_t>(last));
  }
  void TearDown() override {
    ScheduleFolder = kDefaultScheduleFolder;
    GameLogFolder = kDefaultGameLogFolder;
    DevtoolsTest::TearDown();
  }

  // `scheduleCode` is the club's code in the schedule file (teams column 48).
  static std::vector<std::string> TeamRow(const std::string& name, const std::string& code, const std::string& league,
                                          int wins, int losses, const std::string& scheduleCode) {
    std::vector<std::string> r(kTeamsFields);
    r[0] = "1884";
    r[1] = league;
    r[2] = code;
    r[8] = std::to_string(wins);
    r[9] = std::to_string(losses);
    r[40] = name;
    r[41] = "Some Grounds";
    r[47] = scheduleCode;
    return r;
  }
  static std::vector<std::string> HomeGamesRow(const std::string& team, const std::string& key, int games) {
    return {"1884", "UA", team, key, "", "", std::to_string(games), "", ""};
  }
  static std::vector<std::string> PersonRow(const std::string& key, const std::string& born, const std::string& first,
                                            const std::string& last, const std::string& bats, const std::string& throws) {
    std::vector<std::string> r(kPeopleFields);
    r[0] = key;
    r[1] = born;
    r[13] = first;
    r[14] = last;
    r[18] = bats;
    r[19] = throws;
    return r;
  }

  SeasonInputs Inputs() {
    SeasonInputs in;
    in.teams = Table(kTeamsFields, {TeamRow("Altona Larks", "ALT", "UA", 60, 40, "ALX"),
                                    TeamRow("Other Club", "OTH", "NL", 1, 1, "OTH"),
                                    TeamRow("Brenn Owls", "BRN", "UA", 40, 60, "BRN"), TeamRow("", "NON", "UA", 0, 0, "NON")});
    in.homeGames = Table(kHomeGamesFields, {HomeGamesRow("ALT", "ALT01", 50), HomeGamesRow("ALT", "OTH01", 2)});
    auto dale = PersonRow("ddd01", "1860", "Dan", "Dale", "R", "L");
    dale[22] = "daled101";  // his id in the game log
    in.people = Table(kPeopleFields, {PersonRow("aaa01", "1870", "Abe", "Ames", "B", "R"),
                                      PersonRow("bbb01", "1875", "Bo", "Bell", "L", "L"),
                                      PersonRow("ccc01", "", "Cy", "Cole", "R", "R"),
                                      dale});
    auto trade = BattingRow("ddd01", 1884, "BRN", 10, 40, 10);
    trade[2] = "2";  // his second stint
    in.batting = Table(kBattingFields, {BattingRow("aaa01", 1884, "ALT", 100, 400, 120), BattingRow("bbb01", 1884, "ALT", 30, 90, 20),
                                        BattingRow("ddd01", 1884, "ALT", 20, 80, 22), BattingRow("zzz01", 1883, "ALT", 5, 5, 5),
                                        trade});
    std::vector<std::string> p1(kPitchingFields), p2(kPitchingFields);
    p1[0] = "bbb01", p1[1] = "1884", p1[3] = "ALT", p1[7] = "30", p1[12] = "600";
    p2[0] = "ccc01", p2[1] = "1884", p2[3] = "ALT", p2[7] = "12", p2[12] = "240";
    in.pitching = Table(kPitchingFields, {p1, p2});
    auto f = FieldingRow("OF", 100);
    f[0] = "aaa01", f[1] = "1884", f[3] = "ALT";
    in.fielding = Table(kFieldingFields, {f});
    return in;
  }

  // A game log line: the date, the clubs and their runs, the starting pitchers
  // and the losing pitcher; every other field empty.
  static std::string GameLogLine(const std::string& date, const std::string& visitor, const std::string& home,
                                 int visitorRuns, int homeRuns, const std::string& visitorStarter,
                                 const std::string& homeStarter, const std::string& loser) {
    std::vector<std::string> f(161);
    f[0] = date, f[3] = visitor, f[6] = home;
    f[9] = std::to_string(visitorRuns), f[10] = std::to_string(homeRuns);
    f[95] = loser, f[101] = visitorStarter, f[103] = homeStarter;
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? ",\"" : "\"") + f[i] + "\"";
    return line + "\r\n";
  }

  // Altona is "ALX" in the schedule, "ALT" its team code. The last three games:
  // one called off and never made up, one whose make-up was called off, one
  // postponed and made up.
  // The game log dates Dale with Altona on May 1 and with Brenn (its losing
  // pitcher) on May 9.
  static void WriteSchedule() {
    WriteFile("C:\\Baseball-GameLogs\\GL1884.TXT",
              GameLogLine("18840501", "ALX", "BRN", 3, 2, "daled101", "bbb01", "") +
                  GameLogLine("18840509", "BRN", "ALX", 1, 4, "xxx01", "yyy01", "daled101"));
    WriteFile("C:\\Baseball-Schedules\\1884SKED.TXT",
              "\"18840501\",\"0\",\"Thu\",\"ALX\",\"UA\",1,\"BRN\",\"UA\",1,\"D\",\"\",\"\"\r\n"
              "\"18840502\",\"1\",\"Fri\",\"BRN\",\"UA\",2,\"ALX\",\"UA\",2,\"D\",\"\",\"\"\r\n"
              "\"18840502\",\"2\",\"Fri\",\"BRN\",\"UA\",3,\"ALX\",\"UA\",3,\"D\",\"\",\"\"\r\n"
              "\"18840503\",\"0\",\"Sat\",\"OTH\",\"NL\",1,\"ALX\",\"UA\",4,\"D\",\"\",\"\"\r\n"
              "\"18840504\",\"0\",\"Sun\",\"ALX\",\"UA\",5,\"XYZ\",\"UA\",1,\"D\",\"\",\"\"\r\n"
              "\"18840505\",\"0\",\"Mon\",\"ALT\",\"UA\",6,\"BRN\",\"UA\",4,\"D\",\"\",\"\"\r\n"
              "\"18840506\",\"0\",\"Tue\",\"ALX\",\"UA\",6,\"BRN\",\"UA\",4,\"D\",\"Rain; No makeup played\",\"\"\r\n"
              "\"18840507\",\"0\",\"Wed\",\"BRN\",\"UA\",5,\"ALX\",\"UA\",6,\"D\",\"Rain\",\"18840601 - Not made up\"\r\n"
              "\"18840508\",\"0\",\"Thu\",\"BRN\",\"UA\",6,\"ALX\",\"UA\",7,\"D\",\"Rain\",\"18840602\"\r\n");
  }

  // The schedule texts of the tool's seasons, but `missing`.
  static void WriteToolSchedules(const std::vector<int>& missing) {
    for (const auto& season : kImportSeasons) {
      if (std::find(missing.begin(), missing.end(), season.year) != missing.end()) continue;
      WriteFile("C:\\Baseball-Schedules\\" + std::to_string(season.year) + "SKED.TXT", "");
    }
  }

  template <class R>
  static R ReadRecord(const std::string& folder, const char* file, std::int64_t n) {
    R r;
    platform::RecordFile f(platform::HostPath(folder + file), r.bytes.size());
    f.Read(n, r.bytes);
    return r;
  }
};

TEST_F(SeasonImportTest, BuildsTheSeasonsFolderTeamsPlayersAndSchedule) {
  WriteSchedule();
  const auto season = *SeasonFor(1884, "UA");
  const auto result = ImportSeason(Inputs(), season);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.leagueFolder, "C:\\vantrel-data\\baseball\\Seasons\\BB1884UnionAssociation\\");
  EXPECT_EQ(result.teams, 3);  // the NL row is not the season's; the nameless club is inactive
  EXPECT_EQ(result.players, 5);
  const std::string folder = result.leagueFolder;

  const auto alt = ReadRecord<TeamRecord>(folder, "Teamdata", 1);
  EXPECT_EQ(platform::Trim(alt.Get(team::City)), "Altona");
  EXPECT_EQ(platform::Trim(alt.Get(team::Nickname)), "Larks");
  EXPECT_EQ(platform::Trim(alt.Get(team::Abbreviation)), "ALX");  // its schedule code, shown everywhere
  EXPECT_EQ(alt.Get(team::League), 4);
  EXPECT_EQ(alt.Get(team::RealWins), 60);
  EXPECT_EQ(alt.Get(team::ForegroundColor), 16777215);
  EXPECT_EQ(alt.Get(team::ParkNumber), 702);  // by its home-games key
  EXPECT_EQ(ReadRecord<TeamRecord>(folder, "Teamdata", 2).Get(team::ParkNumber), 5);  // by name
  EXPECT_TRUE(result.notes.empty());
  EXPECT_EQ(ReadRecord<TeamRecord>(folder, "Teamdata", 3).Get(team::Active), 0);
  // Batters first in file order, then the pitcher with no batting row.
  for (int place = 1; place <= 4; ++place) EXPECT_EQ(alt.Get(team::RosterRecordNumbers, place), place);
  const auto brn = ReadRecord<TeamRecord>(folder, "Teamdata", 2);
  EXPECT_EQ(brn.Get(team::RosterRecordNumbers, 1), 5);  // the second club numbers on

  const auto ames = ReadRecord<PlayerRecord>(folder, "BBPLAYER", 1);
  EXPECT_EQ(platform::Trim(ames.Get(player::LastName)), "Ames");
  EXPECT_EQ(ames.Get(player::Bats), "S");
  EXPECT_EQ(ames.Get(player::Age), 14);
  EXPECT_EQ(ames.Get(player::TeamNumber), 1);
  EXPECT_EQ(ames.Fielding(8, 1).Get(fl::Games), 34);
  EXPECT_EQ(ames.Get(player::HomePark), 702);
  const auto bell = ReadRecord<PlayerRecord>(folder, "BBPLAYER", 2);
  EXPECT_EQ(bell.Get(player::Age), 0);  // born 1875: not below 1874
  EXPECT_EQ(bell.Get(player::DisplayWithPitchers), 1);
  EXPECT_EQ(bell.Pitching(1).Get(pitching_line::Games), 30);
  const auto cole = ReadRecord<PlayerRecord>(folder, "BBPLAYER", 4);
  EXPECT_EQ(platform::Trim(cole.Get(player::LastName)), "Cole");
  EXPECT_EQ(cole.Get(player::Age), 0);  // no birth year
  EXPECT_EQ(cole.Get(player::DisplayWithPitchers), 1);
  // The traded player is one player on each club, each there from the middle
  // of the days between his last game with the one and his first with the other.
  const auto daleAltona = ReadRecord<PlayerRecord>(folder, "BBPLAYER", 3);
  const auto daleBrenn = ReadRecord<PlayerRecord>(folder, "BBPLAYER", 5);
  EXPECT_EQ(daleBrenn.Get(player::TeamNumber), 2);
  auto window = [](const PlayerRecord& p) {
    return std::array<int, 4>{p.Get(player::AvailableFromMonth), p.Get(player::AvailableFromDay),
                              p.Get(player::AvailableToMonth), p.Get(player::AvailableToDay)};
  };
  EXPECT_EQ(window(daleAltona), (std::array<int, 4>{1, 1, 5, 5}));
  EXPECT_EQ(window(daleBrenn), (std::array<int, 4>{5, 6, 12, 31}));
  EXPECT_EQ(window(ames), (std::array<int, 4>{0, 0, 0, 0}));  // one club: the load's whole season
  EXPECT_EQ(league::League().rules.LeagueRules.Get(league_rules::UseTransactionDates), 1);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(platform::Trim(ReadRecord<PlayerExtraRecord>(folder, "BBPLAYER2", n).Get(player_extra::ImportKey)), "");
  }
  // No batter struck out: each gets the era rate's strikeouts.
  const double rate = league::League().era.At(1884, 4).Get(era::Strikeouts);
  EXPECT_EQ(ames.RealBattingTotals().Get(bl::Strikeouts), platform::RoundHalfEven(rate / 1000 * 400));
  EXPECT_EQ(ames.Batting(1).Get(bl::Strikeouts) + ames.Batting(4).Get(bl::Strikeouts),
            ames.RealBattingTotals().Get(bl::Strikeouts));
  // The era row: 172 hits in 610 at bats, kept exact (not 282, which the
  // match-up would read as the season's norm); no steals, so the rate of 39.
  EXPECT_DOUBLE_EQ(league::League().era.At(1884, 4).Get(era::Hits), 172 * 1000.0 / 610);
  EXPECT_EQ(league::League().era.At(1884, 4).Get(era::StolenBases), 39);

  // Schedule: every line of the season's league is a game, its clubs found by
  // their schedule code or their team code (Altona as "ALT"), the games never
  // played included; the other league's game and the one of an unknown home
  // club are left out.
  ASSERT_EQ(result.scheduledGames, 7);
  EXPECT_EQ(ReadRecord<ScheduleGameRecord>(folder, "SKED.SKD", 4).Get(schedule_game::Day), 5);
  EXPECT_EQ(ReadRecord<ScheduleGameRecord>(folder, "SKED.SKD", 4).Get(schedule_game::VisitorTeam), 1);
  EXPECT_EQ(ReadRecord<ScheduleGameRecord>(folder, "SKED.SKD", 5).Get(schedule_game::Day), 6);
  EXPECT_EQ(ReadRecord<ScheduleGameRecord>(folder, "SKED.SKD", 7).Get(schedule_game::Day), 8);
  const auto g2 = ReadRecord<ScheduleGameRecord>(folder, "SKED.SKD", 2);
  const auto g3 = ReadRecord<ScheduleGameRecord>(folder, "SKED.SKD", 3);
  EXPECT_EQ(ReadRecord<ScheduleGameRecord>(folder, "SKED.SKD", 1).Get(schedule_game::GameOfDay), 1);
  EXPECT_EQ(g2.Get(schedule_game::GameOfDay), 1);
  EXPECT_EQ(g3.Get(schedule_game::GameOfDay), 2);
  EXPECT_EQ(g3.Get(schedule_game::Month), 5);
  EXPECT_EQ(g3.Get(schedule_game::Day), 2);
  EXPECT_EQ(g3.Get(schedule_game::VisitorTeam), 2);
  EXPECT_EQ(g3.Get(schedule_game::HomeTeam), 1);
  EXPECT_EQ(g3.Get(schedule_game::Status), "U");
  EXPECT_EQ(league::League().folders.RecentLeagues[1], folder);
}

TEST_F(SeasonImportTest, AClubsParkIsFoundByItsHomeGamesKeyThenByName) {
  SetPark(9, "Some Grounds", "", 0, 0);
  SetPark(703, "Altona Field II", "ALT01", 1891, 1900);
  SetPark(704, "Larks Park", "ALT01", 1884, 1884);
  SetPark(705, "High Park", "", 0, 0);
  struct Case {
    const char* key;
    const char* name;
    int year, park;
  } cases[] = {
      {"ALT01", "Some Grounds", 1884, 704},  // two parks of the key in use: the latest named
      {"alt01", "Altona Field", 1884, 702},  // ... unless one has the teams table's name
      {"ALT01", "Altona Field", 1895, 702},  // the name even out of its years
      {"ALT01", "Some Grounds", 1895, 703},
      {"ALT01", "Some Grounds", 1870, 703},  // none in use that year: the latest named
      {"", " some grounds ", 1884, 9},       // no key: by name, the higher of two
      {"", "High Park", 1884, 705},          // parks above 700 are found too
      {"ZZZ01", "Nowhere", 1884, 0},
      {"", "", 1884, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(season_import::FindHomePark(c.key, c.name, c.year), c.park) << c.key << " " << c.name << " " << c.year;
  }

  // The key of most home games; the first in key order on a tie.
  const auto home = Table(kHomeGamesFields, {HomeGamesRow("ALT", "OTH01", 2), HomeGamesRow("ALT", "ALT01", 50),
                                             HomeGamesRow("BRN", "BRN02", 3), HomeGamesRow("BRN", "BRN01", 3)});
  EXPECT_EQ(season_import::HomeParkKey(home, 1884, "ALT"), "ALT01");
  EXPECT_EQ(season_import::HomeParkKey(home, 1884, "BRN"), "BRN01");
  EXPECT_EQ(season_import::HomeParkKey(home, 1885, "ALT"), "");

  // A club with no park found plays in the neutral park, and the import says so.
  auto in = Inputs();
  in.homeGames = CsvTable(kHomeGamesFields);
  SetPark(702, "", "", 0, 0);
  SetPark(5, "", "", 0, 0);
  SetPark(9, "", "", 0, 0);
  const auto result = ImportSeason(in, *SeasonFor(1884, "UA"));
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(ReadRecord<TeamRecord>(result.leagueFolder, "Teamdata", 1).Get(team::ParkNumber), 1);
  bool noted = false;
  for (const auto& note : result.notes) noted |= note.find("Altona Larks (ALT, 1884)") != std::string::npos;
  EXPECT_TRUE(noted);
}

TEST_F(SeasonImportTest, AMissingScheduleIsNotedAndASecondRunWritesTheSameFiles) {
  const auto season = *SeasonFor(1884, "UA");
  const auto first = ImportSeason(Inputs(), season);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.scheduledGames, 0);
  ASSERT_EQ(first.notes.size(), 2u);
  EXPECT_NE(first.notes[0].find("GL1884.TXT"), std::string::npos);
  EXPECT_NE(first.notes[1].find("1884SKED.TXT"), std::string::npos);
  const auto players = platform::ReadWholeFile(platform::HostPath(first.leagueFolder + "BBPLAYER"));
  const auto again = ImportSeason(Inputs(), season);
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath(again.leagueFolder + "BBPLAYER")), players);
}

// The imported league goes to the front of the recent leagues; the league
// that was open moves down one place instead of being dropped from the list.
TEST_F(SeasonImportTest, TheLeagueOpenBeforeStaysInTheRecentList) {
  const std::string before = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";
  const std::string older = "C:\\vantrel-data\\baseball\\Seasons\\BB1968NationalLeague\\";
  auto& recent = league::League().folders.RecentLeagues;
  recent[1] = before;
  recent[2] = older;
  const auto result = ImportSeason(Inputs(), *SeasonFor(1884, "UA"));
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(recent[1], result.leagueFolder);
  EXPECT_EQ(recent[2], before);
  EXPECT_EQ(recent[3], older);
  const auto file = platform::ReadWholeFile(platform::HostPath("C:\\vantrel-data\\Baseball\\Baseball-Recent"));
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, "\"" + result.leagueFolder + "\"\r\n\"" + before + "\"\r\n\"" + older + "\"\r\n");
}

// The import leaves nothing for a later load to mend: no repair is reported
// and no dated copy of a file is kept, the unused club slots included.
TEST_F(SeasonImportTest, ALoadOfTheImportedSeasonRepairsNothing) {
  WriteSchedule();
  const auto result = ImportSeason(Inputs(), *SeasonFor(1884, "UA"));
  ASSERT_TRUE(result.ok) << result.error;
  league::LoadLeagueTeams();
  league::LoadLeagueRules();
  EXPECT_FALSE(dialogs.Mentions("repaired")) << (dialogs.messages.empty() ? "" : dialogs.messages.front());
  for (const auto& entry : std::filesystem::directory_iterator(platform::HostPath(result.leagueFolder))) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".20"), std::string::npos) << name;
  }
}

// Clubs of a season with divisions are numbered by division, in file order
// within it, the divisions in use taking the standings' first bands of ten;
// the rules name the divisions. A season without divisions names none.
TEST_F(SeasonImportTest, ClubsAreNumberedIntoTheirDivisions) {
  struct Case {
    const char* what;
    std::vector<std::string> divisions;  // of Altona, Brenn and a third club
    std::vector<int> numbers;
    std::vector<std::string> names;  // the rules' division names 1 to 3
  };
  const Case cases[] = {
      {"East and West", {"W", "E", "E"}, {11, 1, 2}, {"East", "West", ""}},
      {"three divisions", {"C", "W", "E"}, {11, 21, 1}, {"East", "Central", "West"}},
      {"none", {"", "", ""}, {1, 2, 3}, {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto in = Inputs();
    std::vector<std::vector<std::string>> rows = {TeamRow("Altona Larks", "ALT", "UA", 60, 40, "ALX"),
                                                  TeamRow("Brenn Owls", "BRN", "UA", 40, 60, "BRN"),
                                                  TeamRow("Corra Wrens", "COR", "UA", 50, 50, "COR")};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i][teams::kDivision - 1] = c.divisions[i];
    in.teams = Table(kTeamsFields, rows);
    const auto result = ImportSeason(in, *SeasonFor(1884, "UA"));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.teams, 3);
    const char* cities[] = {"Altona", "Brenn", "Corra"};
    for (std::size_t i = 0; i < 3; ++i) {
      const auto t = ReadRecord<TeamRecord>(result.leagueFolder, "Teamdata", c.numbers[i]);
      EXPECT_EQ(platform::Trim(t.Get(team::City)), cities[i]);
      EXPECT_EQ(t.Get(team::Active), 1);
    }
    // Altona's players are still its own at its new number.
    const auto altona = ReadRecord<TeamRecord>(result.leagueFolder, "Teamdata", c.numbers[0]);
    const auto first = ReadRecord<PlayerRecord>(result.leagueFolder, "BBPLAYER", altona.Get(team::RosterRecordNumbers, 1));
    EXPECT_EQ(platform::Trim(first.Get(player::LastName)), "Ames");
    EXPECT_EQ(first.Get(player::TeamNumber), c.numbers[0]);
    for (std::size_t d = 1; d <= 3; ++d) {
      EXPECT_EQ(platform::Trim(league::League().rules.LeagueRules.Get(league_rules::DivisionNames, d)), c.names[d - 1]);
    }
  }
}

TEST_F(SeasonImportTest, AClubOverOneHundredPlayersIsRefusedNotCut) {
  auto in = Inputs();
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 101; ++i) rows.push_back(BattingRow("x" + std::to_string(i), 1884, "ALT", 1, 1));
  rows.push_back(BattingRow("ddd01", 1884, "BRN", 10, 40, 10));
  in.batting = Table(kBattingFields, rows);
  const auto result = ImportSeason(in, *SeasonFor(1884, "UA"));
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_TRUE(std::any_of(result.notes.begin(), result.notes.end(),
                          [](const std::string& note) { return note.find("more than 100") != std::string::npos; }));
  EXPECT_EQ(result.players, 1);  // only the other club's player
  EXPECT_EQ(ReadRecord<TeamRecord>(result.leagueFolder, "Teamdata", 2).Get(team::RosterRecordNumbers, 1), 1);
}

TEST_F(SeasonImportTest, NoSeasonsFolderStopsWithAReason) {
  std::filesystem::remove_all(platform::HostPath("C:\\vantrel-data"));
  const auto result = ImportSeason(Inputs(), *SeasonFor(1884, "UA"));
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("Seasons"), std::string::npos);
}

class AnswersNo : public halvar::testing::TestDialogs {
 public:
  bool Ask(std::string_view text, std::string_view, bool) override {
    asked.emplace_back(text);
    return false;
  }
  std::vector<std::string> asked;
};

TEST_F(SeasonImportTest, AnsweringNoToCreateSeasonsWritesNothing) {
  WriteFile("c:\\dorvane\\teams.csv", "yearID,lgID,teamID\r\n1884,UA,ALT\r\n");
  WriteToolSchedules({});
  AnswersNo no;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), no};
  DialogsDevtoolOutput window;
  EXPECT_EQ(ImportDorvaneToolCommand_Click(window), 0);
  dialogsBound.emplace(platform::DialogsBinding(), dialogs);
  ASSERT_EQ(no.asked.size(), 1u);
  EXPECT_EQ(no.asked[0], "Create Seasons?");
  EXPECT_TRUE(std::filesystem::is_empty(platform::HostPath("C:\\vantrel-data\\baseball\\Seasons")));
}

// The hourglass shows from the question's Yes to the end of the first season;
// the later seasons run under the default pointer.
TEST_F(SeasonImportTest, OnlyTheFirstSeasonRunsUnderTheHourglass) {
  for (const char* file : {"teams", "people", "batting", "pitching", "fielding"})
    WriteFile(std::string("c:\\dorvane\\") + file + ".csv", "yearID,lgID,teamID\r\n");
  WriteToolSchedules({});
  // Each season ends with the default pointer; no progress is shown on the
  // way (the button keeps its caption).
  struct Pointer : DevtoolOutput {
    bool Ask(std::string_view) override { return true; }
    void Message(std::string_view) override {}
    void SetBusy(bool on) override { busy.push_back(on); }
    void Progress(std::string_view text) override { progress.emplace_back(text); }
    std::vector<bool> busy;
    std::vector<std::string> progress;
  } out;
  ASSERT_EQ(ImportDorvaneToolCommand_Click(out), 0);
  std::vector<bool> expected(kImportSeasons.size() + 1, false);
  expected[0] = true;
  EXPECT_EQ(out.busy, expected);
  EXPECT_TRUE(out.progress.empty());
}

// A season built without its schedule would be a league every later command
// reports as damaged: the run stops before its question, names the texts
// missing, where they were looked for and the option that points elsewhere.
TEST_F(SeasonImportTest, MissingScheduleTextsStopTheToolBeforeAnythingIsWritten) {
  WriteFile("c:\\dorvane\\teams.csv", "yearID,lgID,teamID\r\n1884,UA,ALT\r\n");
  struct Case {
    const char* what;
    std::vector<int> missing;
  };
  const Case cases[] = {{"none there", {1882, 1883, 1884, 1885, 1886, 1887, 1888, 1889, 1890, 1891, 1914, 1915}},
                        {"one year missing", {1915}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(platform::HostPath("C:\\Baseball-Schedules"));
    WriteToolSchedules(c.missing);
    AnswersNo window;
    std::optional<platform::ScopedBinding<platform::Dialogs>> bound{std::in_place, platform::DialogsBinding(), window};
    DialogsDevtoolOutput out;
    EXPECT_EQ(ImportDorvaneToolCommand_Click(out), 1);
    bound.reset();
    EXPECT_TRUE(window.asked.empty());
    EXPECT_TRUE(window.Mentions("c:\\Baseball-Schedules\\"));
    EXPECT_TRUE(window.Mentions("--schedules DIR"));
    for (int year : {1882, 1914, 1915}) {
      const bool missing = std::find(c.missing.begin(), c.missing.end(), year) != c.missing.end();
      EXPECT_EQ(window.Mentions(std::to_string(year) + "SKED.TXT"), missing) << year;
    }
    EXPECT_TRUE(std::filesystem::is_empty(platform::HostPath("C:\\vantrel-data\\baseball\\Seasons")));
  }
}

// A club the run refuses (more than 100 roster places) is named in a box
// before the closing one, in the window as well as headless.
TEST_F(SeasonImportTest, TheToolSaysWhichClubItRefusedBeforeItsClosingBox) {
  auto line = [](std::vector<std::string> fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? "," : "") + fields[i];
    return text + "\r\n";
  };
  std::vector<std::string> club(kTeamsFields);
  club[0] = "1882", club[1] = "AA", club[2] = "BIG", club[40] = "Bigtown Crowds";
  std::string batting = "playerID\r\n";
  for (int i = 0; i < 101; ++i) {
    std::vector<std::string> row(kBattingFields);
    row[0] = "p" + std::to_string(i), row[1] = "1882", row[3] = "BIG", row[4] = "AA";
    batting += line(row);
  }
  WriteFile("c:\\dorvane\\teams.csv", "yearID\r\n" + line(club));
  WriteFile("c:\\dorvane\\batting.csv", batting);
  for (const char* file : {"people", "pitching", "fielding"})
    WriteFile(std::string("c:\\dorvane\\") + file + ".csv", "playerID\r\n");
  WriteToolSchedules({});
  dialogs.useDefault = false;
  dialogs.answer = true;
  DialogsDevtoolOutput window;
  ASSERT_EQ(ImportDorvaneToolCommand_Click(window), 0);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.messages[0].find("Bigtown Crowds BIG (BIG, 1882) needs more than 100 roster places"), std::string::npos)
      << dialogs.messages[0];
  EXPECT_EQ(dialogs.messages[1], "C:\\vantrel-data\\baseball\\Seasons\\BB1890PlayersLeague\\:  0 Players!");
}

TEST_F(SeasonImportTest, AMissingTeamsFileIsReportedByName) {
  DialogsDevtoolOutput window;
  EXPECT_EQ(ImportDorvaneToolCommand_Click(window), 1);
  EXPECT_TRUE(dialogs.Mentions("teams.csv"));
  EXPECT_TRUE(std::filesystem::is_empty(platform::HostPath("C:\\vantrel-data\\baseball\\Seasons")));
}

// A person's stints share the year by his dated games with their clubs.
TEST(StintWindowTest, TheYearIsSplitBetweenTheStintsByTheirGames) {
  using season_import::DayWindow;
  using Days = std::vector<std::pair<int, std::string>>;
  struct Case {
    const char* name;
    std::vector<std::string> clubs;
    Days games;
    std::vector<std::pair<int, int>> windows;
  };
  const Case cases[] = {
      {"one club all year", {"AAA"}, {{100, "AAA"}}, {{1, 365}}},
      {"no game logged: every stint all year", {"AAA", "BBB"}, {}, {{1, 365}, {1, 365}}},
      {"traded: the days between go half to each", {"AAA", "BBB"}, {{100, "AAA"}, {50, "AAA"}, {110, "BBB"}},
       {{1, 105}, {106, 365}}},
      {"back to his first club", {"AAA", "BBB", "AAA"}, {{50, "AAA"}, {60, "AAA"}, {100, "BBB"}, {120, "BBB"}, {200, "AAA"}},
       {{1, 80}, {81, 160}, {161, 365}}},
      {"a stint between with no game", {"AAA", "BBB", "CCC"}, {{100, "AAA"}, {130, "CCC"}},
       {{1, 100}, {101, 129}, {130, 365}}},
      {"a first stint with no game", {"AAA", "BBB"}, {{150, "BBB"}}, {{1, 149}, {150, 365}}},
      {"a last stint with no game", {"AAA", "BBB"}, {{200, "AAA"}}, {{1, 200}, {201, 365}}},
      {"a club of none of his stints counts for nothing", {"AAA", "BBB"}, {{100, "AAA"}, {300, "ZZZ"}, {110, "BBB"}},
       {{1, 105}, {106, 365}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto split = season_import::SplitSeasonBetweenStints(c.clubs, c.games, 365);
    std::vector<std::pair<int, int>> got;
    for (const DayWindow& w : split) got.emplace_back(w.first, w.last);
    EXPECT_EQ(got, c.windows);
  }
}

TEST(ClubNameTest, ThePlaceIsTheCityAndTheRestTheNickname) {
  struct Case {
    const char* name;
    const char* city;
    const char* nickname;
  };
  const Case cases[] = {
      {"New York Yankees", "New York", "Yankees"},
      {"Boston Red Sox", "Boston", "Red Sox"},
      {"St. Louis Brown Stockings", "St. Louis", "Brown Stockings"},
      {"Tampa Bay Devil Rays", "Tampa Bay", "Devil Rays"},
      {"Kansas City Royals", "Kansas City", "Royals"},
      {"Altoona Mountain City", "Altoona", "Mountain City"},
      {"Houston Colt .45's", "Houston", "Colt .45's"},
      {"California Angels", "California", "Angels"},
      {"Philadelphia Athletics", "Philadelphia", "Athletics"},
      {"Los Angeles Angels of Anaheim", "Los Angeles", "Angels"},  // the rest is past 15 characters
      {"Chicago/Pittsburgh (Union League)", "Chi-Pittsburgh", "(Union League)"},
      {"Solo", "Solo", ""},
  };
  for (const Case& c : cases) {
    const ClubName club = SplitClubName(c.name);
    EXPECT_EQ(club.city, c.city) << c.name;
    EXPECT_EQ(club.nickname, c.nickname) << c.name;
  }
}

// Every club of the public data from 1876: both parts fit their fields and, but
// for the two names too long for them, make the public name again.
TEST(ClubNameTest, EveryClubOfThePublicDataSplitsIntoItsName) {
  const auto shared = halvar::testing::SharedData();
  if (shared.empty()) GTEST_SKIP() << "no shared data folder beside the project";
  CsvReadOptions options;
  options.fieldCount = kTeamsFields;
  const std::string kept = PublicDatabaseFolder;
  platform::MapDrive("P:", shared / "pubdb");
  PublicDatabaseFolder = "P:\\";
  const auto table = ReadPublicDatabaseTable(kTeamsFile, options);
  PublicDatabaseFolder = kept;
  ASSERT_TRUE(table);
  int clubs = 0;
  for (std::int64_t r = 1; r <= table->RowCount(); ++r) {
    if (LeadingNumber(table->Field(r, teams::kYear)) < 1876) continue;
    ++clubs;
    const std::string name(table->Field(r, teams::kName));
    const ClubName club = SplitClubName(name);
    EXPECT_FALSE(club.city.empty()) << name;
    EXPECT_FALSE(club.nickname.empty()) << name;
    EXPECT_LE(club.city.size(), 15u) << name;
    EXPECT_LE(club.nickname.size(), 15u) << name;
    if (name == "Los Angeles Angels of Anaheim" || name == "Chicago/Pittsburgh (Union League)") continue;
    EXPECT_EQ(club.city + " " + club.nickname, name);
  }
  EXPECT_GT(clubs, 2900);
}

TEST(SeasonListTest, FoldersOfTheToolsSeasons) {
  EXPECT_EQ(SeasonFolderName(kImportSeasons.front()), "BB1882AmericanAssociation");
  EXPECT_EQ(SeasonFolderName(kImportSeasons.back()), "BB1890PlayersLeague");
  EXPECT_EQ(SeasonFolderName(kImportSeasons[12]), "BB1884UnionAssociation");
  EXPECT_EQ(SeasonFolderName(kImportSeasons[10]), "BB1914FederalLeague");
  EXPECT_EQ(SeasonFolderName(*SeasonFor(1927, "AL")), "BB1927AmericanLeague");
  EXPECT_EQ(SeasonFor(1927, "NL")->leagueNumber, 1);
  EXPECT_FALSE(SeasonFor(1927, "XX"));
}

// Each club's manager is the one of most of its games, his games summed over
// his stints; an even split keeps the earlier; a key with no people row, none.
TEST_F(SeasonImportTest, AClubsManagerIsTheOneOfMostOfItsGames) {
  WriteSchedule();
  auto in = Inputs();
  auto row = [](const std::string& key, const std::string& team, int order, int games) {
    return std::vector<std::string>{key, "1884", team, "UA", std::to_string(order), std::to_string(games), "", "", "", "N"};
  };
  in.managers = Table(kManagersFields, {row("ccc01", "ALT", 1, 40), row("aaa01", "ALT", 2, 35), row("ccc01", "ALT", 3, 10),
                                        row("ccc01", "ALT", 4, 0),  // a stint of no games changes nothing
                                        row("bbb01", "BRN", 2, 50), row("ddd01", "BRN", 1, 50),
                                        row("aaa01", "OTH", 1, 100), row("nobody01", "NON", 1, 9)});
  const auto result = ImportSeason(in, *SeasonFor(1884, "UA"));
  ASSERT_TRUE(result.ok) << result.error;
  const auto manager = [&](int n) {
    return platform::Trim(ReadRecord<TeamRecord>(result.leagueFolder, "Teamdata", n).Get(team::ManagerName));
  };
  EXPECT_EQ(manager(1), "Cy Cole");   // 50 games over two stints against 35
  EXPECT_EQ(manager(2), "Dan Dale");  // 50 each: the one of the earlier stint
  EXPECT_EQ(manager(3), "");          // no people row, on a nameless club: no note
  EXPECT_TRUE(result.notes.empty());

  // A club's manager with no people row: his name stays blank, and the run says so.
  in.managers = Table(kManagersFields, {row("ccc01", "ALT", 1, 40), row("nobody01", "BRN", 1, 90)});
  const auto again = ImportSeason(in, *SeasonFor(1884, "UA"));
  ASSERT_TRUE(again.ok) << again.error;
  EXPECT_EQ(manager(2), "");
  ASSERT_EQ(again.notes.size(), 1u);
  EXPECT_EQ(again.notes[0],
            "Brenn Owls (BRN, 1884): its manager nobody01 has no row in the people file; the manager's name stays blank.");
}

// The tool button's run: clubs by full name and team code, parked by the
// highest of the first 700 parks of their park name, found in the schedule
// by their team code alone, the database's own lines and whole era rates;
// each season it builds takes the recent list's first place.
TEST_F(SeasonImportTest, TheToolButtonsRunBuildsTheSeasonPlainly) {
  WriteSchedule();
  SetPark(9, "SOME GROUNDS", "", 0, 0);   // the higher of two, in other letters
  SetPark(701, "Some Grounds", "", 0, 0);  // past the tool's 700
  auto in = Inputs();
  auto rows = std::vector<std::vector<std::string>>{TeamRow("Altona Larks", "ALT", "UA", 60, 40, "ALX"),
                                                    TeamRow("Brenn/Owls of the Plains", "BRN", "UA", 40, 60, "BRNX"),
                                                    TeamRow("Corra Wrens", "COR", "UA", 50, 50, "COR"),
                                                    TeamRow("", "NON", "UA", 0, 0, "NON")};
  rows[2][41] = "";
  in.teams = Table(kTeamsFields, rows);
  std::vector<std::string> bell(kPitchingFields), cole(kPitchingFields);
  bell[0] = "bbb01", bell[1] = "1884", bell[3] = "ALT", bell[7] = "30", bell[12] = "600", bell[13] = "150";
  cole[0] = "ccc01", cole[1] = "1884", cole[3] = "ALT", cole[7] = "12", cole[12] = "240", cole[17] = "100";
  in.pitching = Table(kPitchingFields, {bell, cole});
  auto ames = BattingRow("aaa01", 1884, "ALT", 100, 400, 120);
  ames[9] = "30";  // the league's doubles, which the command shares out to its pitchers
  auto trade = BattingRow("ddd01", 1884, "BRN", 10, 40, 10);
  trade[2] = "2";
  in.batting = Table(kBattingFields, {ames, BattingRow("bbb01", 1884, "ALT", 30, 90, 20),
                                      BattingRow("ddd01", 1884, "ALT", 20, 80, 22), trade});
  auto& recent = league::League().folders.RecentLeagues;
  const std::string before = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";
  const std::string older = "C:\\vantrel-data\\baseball\\Seasons\\BB1968NationalLeague\\";
  recent[1] = before;
  recent[2] = older;

  const auto result = ImportSeason(in, *SeasonFor(1884, "UA"), ImportRun::kToolButton);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_TRUE(result.notes.empty()) << result.notes.front();
  const std::string folder = result.leagueFolder;
  struct Club {
    int n;
    const char *city, *nickname, *abbreviation;
    int park;
  };
  const Club clubs[] = {{1, "Altona Larks", "ALT", "ALX", 9},
                        {2, "Brenn-Owls of t", "BRN", "BRN", 9},  // a slash is no folder mark
                        {3, "Corra Wrens", "COR", "COR", 1}};     // no park name: park 1
  for (const Club& c : clubs) {
    const auto t = ReadRecord<TeamRecord>(folder, "Teamdata", c.n);
    EXPECT_EQ(platform::Trim(t.Get(team::City)), c.city);
    EXPECT_EQ(platform::Trim(t.Get(team::Nickname)), c.nickname);
    EXPECT_EQ(platform::Trim(t.Get(team::Abbreviation)), c.abbreviation);
    EXPECT_EQ(t.Get(team::ParkNumber), c.park) << c.city;
    EXPECT_EQ(platform::Trim(t.Get(team::ManagerName)), "");
  }
  EXPECT_EQ(ReadRecord<TeamRecord>(folder, "Teamdata", 4).Get(team::Active), 0);  // no name: not a club

  // The traded player is on each club all season; the "OF" games split evenly,
  // with no innings; the pitcher's doubles allowed stay the file's none.
  const auto amesRecord = ReadRecord<PlayerRecord>(folder, "BBPLAYER", 1);
  EXPECT_EQ(amesRecord.Fielding(8, 1).Get(fl::Games), 34);
  EXPECT_EQ(amesRecord.Get(player::InningsAtPosition, 8), 0);
  auto window = [](const PlayerRecord& p) {
    return std::array<int, 4>{p.Get(player::AvailableFromMonth), p.Get(player::AvailableFromDay),
                              p.Get(player::AvailableToMonth), p.Get(player::AvailableToDay)};
  };
  for (int n : {3, 5}) EXPECT_EQ(window(ReadRecord<PlayerRecord>(folder, "BBPLAYER", n)), window(amesRecord)) << n;
  EXPECT_EQ(ReadRecord<PlayerRecord>(folder, "BBPLAYER", 2).RealPitchingTotals().Get(bl::Doubles), 0);

  // 172 hits in 610 at bats: 281.97 per 1000, kept as 282. The pitchers'
  // 100 strikeouts make 164 per 1000 (163.93), from which each batter's are
  // filled (400 at bats: 65.6, so 66), whatever the table's own fills make
  // of the row afterwards.
  EXPECT_EQ(league::League().era.At(1884, 4).Get(era::Hits), 282);
  EXPECT_EQ(amesRecord.RealBattingTotals().Get(bl::Strikeouts), 66);

  // Only the line naming both clubs by their team codes is a game ("ALX" is
  // Altona's schedule code).
  EXPECT_EQ(result.scheduledGames, 1);
  const auto game = ReadRecord<ScheduleGameRecord>(folder, "SKED.SKD", 1);
  EXPECT_EQ(game.Get(schedule_game::Day), 5);
  EXPECT_EQ(game.Get(schedule_game::VisitorTeam), 1);
  EXPECT_EQ(game.Get(schedule_game::HomeTeam), 2);

  EXPECT_EQ(recent[1], folder);
  EXPECT_EQ(recent[2], older);
  EXPECT_FALSE(dialogs.Mentions("repaired"));
}

// --- real seasons ------------------------------------------------------------

class RealSeasonTest : public SeasonImportTest {
 protected:
  void SetUp() override {
    SeasonImportTest::SetUp();
    shared = halvar::testing::SharedData();
    if (shared.empty()) GTEST_SKIP() << "no shared data folder beside the project: real-season checks skipped";
    platform::MapDrive("P:", shared / "pubdb");
    platform::MapDrive("Q:", shared / "schedules");
    PublicDatabaseFolder = "P:\\";
    ScheduleFolder = "Q:\\";
    platform::MapDrive("R:", shared / "gamelogs");
    GameLogFolder = "R:\\";
    // The shipped era and park tables, as the program has them.
    for (const char* file : {"Baseball-Era.dat", "PARKS"}) {
      std::filesystem::copy_file(std::filesystem::path(HALVAR_SOURCE_DATA) / "program" / file,
                                 platform::HostPath(std::string("C:\\Halvar\\") + file),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    league::LoadEraTable();
    league::LoadParks();
  }
  std::filesystem::path shared;
};

TEST_F(RealSeasonTest, The1927AmericanLeagueMatchesTheDatabase) {
  std::string error;
  auto in = ReadSeasonInputs(&error);
  ASSERT_TRUE(in) << error;
  const auto result = ImportSeason(*in, *SeasonFor(1927, "AL"));
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.teams, 8);
  EXPECT_EQ(result.scheduledGames, 616);  // every line, the two games never made up among them
  EXPECT_TRUE(result.notes.empty());          // every club found its park

  // Expected players: a batting row each, plus pitchers without one on that club.
  std::set<std::string> batted;
  int expectedPlayers = 0;
  std::map<std::string, std::pair<int, int>> realLine;  // key -> at bats, hits over his stints
  for (std::int64_t r = 1; r <= in->batting.RowCount(); ++r) {
    if (in->batting.Field(r, batting::kYear) != "1927" || in->batting.Field(r, batting::kLeague) != "AL") continue;
    ++expectedPlayers;
    const std::string key(in->batting.Field(r, batting::kKey));
    batted.insert(key + "|" + std::string(in->batting.Field(r, batting::kTeam)));
    realLine[key].first += static_cast<int>(LeadingNumber(in->batting.Field(r, batting::kAtBats)));
    realLine[key].second += static_cast<int>(LeadingNumber(in->batting.Field(r, batting::kHits)));
  }
  for (std::int64_t r = 1; r <= in->pitching.RowCount(); ++r) {
    if (in->pitching.Field(r, pitching::kYear) != "1927" || in->pitching.Field(r, pitching::kLeague) != "AL") continue;
    if (!batted.count(std::string(in->pitching.Field(r, pitching::kKey)) + "|" +
                      std::string(in->pitching.Field(r, pitching::kTeam)))) {
      ++expectedPlayers;
    }
  }
  EXPECT_EQ(result.players, expectedPlayers);

  // Each player's line, summed by person over his stints, is the database's.
  std::map<std::string, std::pair<int, int>> imported;
  std::map<int, double> clubHits;
  double leagueHits = 0, leagueAtBats = 0;
  const auto& people = *in;
  std::map<std::string, std::string> nameToKey;
  for (std::int64_t r = 1; r <= people.people.RowCount(); ++r) {
    nameToKey[std::string(people.people.Field(r, devtools::people::kFirstName)) + " " +
              std::string(people.people.Field(r, devtools::people::kLastName))] =
        std::string(people.people.Field(r, devtools::people::kKey));
  }
  for (int n = 1; n <= result.players; ++n) {
    const auto p = ReadRecord<PlayerRecord>(result.leagueFolder, "BBPLAYER", n);
    const std::string name = platform::Trim(p.Get(player::FirstName)) + " " + platform::Trim(p.Get(player::LastName));
    imported[name].first += p.RealBattingTotals().Get(bl::AtBats);
    imported[name].second += p.RealBattingTotals().Get(bl::Hits);
    clubHits[p.Get(player::TeamNumber)] += p.RealBattingTotals().Get(bl::Hits);
    leagueHits += p.RealBattingTotals().Get(bl::Hits);
    leagueAtBats += p.RealBattingTotals().Get(bl::AtBats);
    // Ratings within their ranges.
    EXPECT_GE(p.Get(player::BaseRunningRating), 1) << name;
    EXPECT_LE(p.Get(player::BaseRunningRating), 10) << name;
    EXPECT_LE(p.Get(player::BattedBallType), 2) << name;
    EXPECT_LE(p.Get(player::PowerVsLeft), 10) << name;
    EXPECT_LE(p.Get(player::PowerVsRight), 10) << name;
    if (p.Get(player::BatterType) != 0) {
      EXPECT_GE(p.Get(player::BatterType), 100) << name;
      EXPECT_LE(p.Get(player::BatterType), 104) << name;
    }
    EXPECT_EQ(p.Batting(1).Get(bl::AtBats) + p.Batting(4).Get(bl::AtBats), p.RealBattingTotals().Get(bl::AtBats));
  }
  // The outfield regulars' games at each field are the database's, within a
  // game (players of one stint that season, by name).
  std::map<std::string, int> stints;
  std::map<std::string, std::array<double, 3>> keptGames;
  for (std::int64_t r = 1; r <= in->outfieldGames.RowCount(); ++r) {
    if (in->outfieldGames.Field(r, fielding_of::kYear) != "1927") continue;
    const std::string key(in->outfieldGames.Field(r, fielding_of::kKey));
    ++stints[key];
    keptGames[key] = {LeadingNumber(in->outfieldGames.Field(r, fielding_of::kLeftField)),
                      LeadingNumber(in->outfieldGames.Field(r, fielding_of::kCentreField)),
                      LeadingNumber(in->outfieldGames.Field(r, fielding_of::kRightField))};
  }
  int regulars = 0;
  for (int n = 1; n <= result.players; ++n) {
    const auto p = ReadRecord<PlayerRecord>(result.leagueFolder, "BBPLAYER", n);
    const std::string name = platform::Trim(p.Get(player::FirstName)) + " " + platform::Trim(p.Get(player::LastName));
    const std::string key = nameToKey.count(name) ? nameToKey[name] : "";
    if (key.empty() || stints[key] != 1) continue;
    const auto& kept = keptGames[key];
    if (kept[0] + kept[1] + kept[2] < 100) continue;
    ++regulars;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p.Fielding(7 + i, 1).Get(fl::Games), kept[static_cast<std::size_t>(i)], 1) << name;
  }
  EXPECT_GE(regulars, 15);
  for (const char* name : {"Babe Ruth", "Lou Gehrig", "Ty Cobb"}) {
    ASSERT_TRUE(nameToKey.count(name)) << name;
    EXPECT_EQ(imported[name], realLine[nameToKey[name]]) << name;
  }
  // Every club's hits within a few of the teams file.
  for (std::int64_t r = 1; r <= in->teams.RowCount(); ++r) {
    if (in->teams.Field(r, teams::kYear) != "1927" || in->teams.Field(r, teams::kLeague) != "AL") continue;
    const std::string code(in->teams.Field(r, teams::kCodeThreeLetter));
    for (int n = 1; n <= 8; ++n) {
      const auto t = ReadRecord<TeamRecord>(result.leagueFolder, "Teamdata", n);
      if (platform::Trim(t.Get(team::Abbreviation)) != code) continue;
      EXPECT_NEAR(clubHits[n], LeadingNumber(in->teams.Field(r, 17)), 5) << code;  // column 17: hits
      if (code == "NYA") {
        EXPECT_EQ(platform::Trim(t.Get(team::ManagerName)), "Miller Huggins");
      }
      EXPECT_FALSE(platform::Trim(t.Get(team::ManagerName)).empty()) << code;
    }
  }
  // The era row of the season: the league's hits per 1000 at bats.
  EXPECT_DOUBLE_EQ(league::League().era.At(1927, 2).Get(era::Hits), leagueHits * 1000 / leagueAtBats);
}

// The public data holds no doubles or triples allowed: each hand's line of a
// pitcher takes the league's share of its own hits less home runs, rounded,
// and the totals are the two lines. Split by floor from the totals, the lines
// against left-handed batters held under half the triples their hits give.
TEST_F(RealSeasonTest, APitchersDoublesAndTriplesAllowedComeFromEachHandsOwnHits) {
  std::string error;
  auto in = ReadSeasonInputs(&error);
  ASSERT_TRUE(in) << error;
  const auto result = ImportSeason(*in, *SeasonFor(1927, "AL"));
  ASSERT_TRUE(result.ok) << result.error;
  std::vector<PlayerRecord> players;
  double hits = 0, homeRuns = 0, doubles = 0, triples = 0;
  for (int n = 1; n <= result.players; ++n) {
    players.push_back(ReadRecord<PlayerRecord>(result.leagueFolder, "BBPLAYER", n));
    const auto bat = players.back().RealBattingTotals();
    hits += bat.Get(bl::Hits);
    homeRuns += bat.Get(bl::HomeRuns);
    doubles += bat.Get(bl::Doubles);
    triples += bat.Get(bl::Triples);
  }
  double leftTriples = 0, leftExpected = 0;
  int pitchers = 0;
  for (const auto& p : players) {
    const auto total = p.RealPitchingTotals();
    if (total.Get(bl::Hits) == 0) continue;
    ++pitchers;
    const std::string name = platform::Trim(p.Get(player::LastName));
    for (int line : {1, 4}) {
      const auto allowed = p.PitchingAllowed(line);
      const double rest = allowed.Get(bl::Hits) - allowed.Get(bl::HomeRuns);
      EXPECT_EQ(allowed.Get(bl::Doubles), platform::RoundHalfEven(rest * doubles / (hits - homeRuns))) << name << line;
      EXPECT_EQ(allowed.Get(bl::Triples), platform::RoundHalfEven(rest * triples / (hits - homeRuns))) << name << line;
      if (line == 1) {
        leftTriples += allowed.Get(bl::Triples);
        leftExpected += rest * triples / (hits - homeRuns);
      }
    }
    EXPECT_EQ(total.Get(bl::Doubles), p.PitchingAllowed(1).Get(bl::Doubles) + p.PitchingAllowed(4).Get(bl::Doubles)) << name;
    EXPECT_EQ(total.Get(bl::Triples), p.PitchingAllowed(1).Get(bl::Triples) + p.PitchingAllowed(4).Get(bl::Triples)) << name;
  }
  EXPECT_GE(pitchers, 60);
  EXPECT_NEAR(leftTriples / leftExpected, 1, 0.1);
}

// The ratings come first, read against the era table as it stood; the
// season's own row is written after the schedule. With a home-run norm set
// to Ruth's own share of his hits (60 of 192) he is rated a batter of the
// league's common kind; against the season's row, written afterwards, his
// share is many times the league's.
TEST_F(RealSeasonTest, TheSeasonIsRatedBeforeItsEraRowIsWritten) {
  std::string error;
  auto in = ReadSeasonInputs(&error);
  ASSERT_TRUE(in) << error;
  EraRecord& row = league::League().era.At(1927, 2);
  row.Set(era::HomeRuns, row.Get(era::Hits) * 60 / 193);
  ASSERT_TRUE(league::SaveEraTable());
  const auto result = ImportSeason(*in, *SeasonFor(1927, "AL"));
  ASSERT_TRUE(result.ok) << result.error;
  int ruths = 0;
  for (int n = 1; n <= result.players; ++n) {
    const auto p = ReadRecord<PlayerRecord>(result.leagueFolder, "BBPLAYER", n);
    if (platform::Trim(p.Get(player::LastName)) != "Ruth") continue;
    ++ruths;
    EXPECT_EQ(p.RealBattingTotals().Get(bl::HomeRuns), 60);
    EXPECT_EQ(static_cast<int>(p.Get(player::BatterType)), 100);  // ratio 1: neither kind
  }
  EXPECT_EQ(ruths, 1);
  const EraRecord& own = league::League().era.At(1927, 2);
  EXPECT_GT(60.0 / 193 / (own.Get(era::HomeRuns) / own.Get(era::Hits)), 1.4);  // the season's row rates him 104
}

// A pitcher traded in June is with each club in its days only, as the game log
// dates his starts (his last for Boston on June 10, his first for New York on
// June 14); no two stints of one person share a day.
TEST_F(RealSeasonTest, ATradedPitcherIsWithEachClubInItsDays) {
  std::string error;
  auto in = ReadSeasonInputs(&error);
  ASSERT_TRUE(in) << error;
  const auto result = ImportSeason(*in, *SeasonFor(1927, "NL"));
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_TRUE(result.notes.empty());
  std::map<std::string, std::vector<std::pair<int, int>>> byName;  // name -> his stints' first and last days
  int windowed = 0;
  for (int n = 1; n <= result.players; ++n) {
    const auto p = ReadRecord<PlayerRecord>(result.leagueFolder, "BBPLAYER", n);
    if (p.Get(player::AvailableFromMonth) == 0) continue;
    ++windowed;
    const std::string name = platform::Trim(p.Get(player::FirstName)) + " " + platform::Trim(p.Get(player::LastName));
    const int from = p.Get(player::AvailableFromMonth) * 100 + p.Get(player::AvailableFromDay);
    const int to = p.Get(player::AvailableToMonth) * 100 + p.Get(player::AvailableToDay);
    EXPECT_LE(from, to) << name;
    byName[name].emplace_back(from, to);
  }
  EXPECT_GE(windowed, 20);
  EXPECT_EQ(byName["Larry Benton"], (std::vector<std::pair<int, int>>{{101, 612}, {613, 1231}}));
  for (auto& [name, stints] : byName) {
    std::sort(stints.begin(), stints.end());
    for (std::size_t k = 1; k < stints.size(); ++k) EXPECT_LT(stints[k - 1].second, stints[k].first) << name;
  }
}

// --- history folders -----------------------------------------------------------

TEST_F(DevtoolsTest, HistoryStepOneMakesSixteenFoldersAndCanRunAgain) {
  HistorySeasonsFolder = kDefaultHistorySeasonsFolder;
  MkDirDebutSubFoldersCommand_Click();  // no parent: nothing made, nothing said
  EXPECT_FALSE(platform::DirectoryExists(platform::HostPath(HistorySeasonsFolder)));
  std::filesystem::create_directories(platform::HostPath(HistorySeasonsFolder));
  MkDirDebutSubFoldersCommand_Click();
  MkDirDebutSubFoldersCommand_Click();
  const auto folders = HistoryCollectionFolders();
  ASSERT_EQ(folders.size(), 16u);
  EXPECT_EQ(folders[0], "c:\\vantrel-data\\baseball\\seasons\\BBHistory2020-Master");
  EXPECT_EQ(folders[3], "c:\\vantrel-data\\baseball\\seasons\\BBHistory2020-Debut-Pre-1900");
  EXPECT_EQ(folders[15], "c:\\vantrel-data\\baseball\\seasons\\BBHistory2020-Debut-2010s");
  int made = 0;
  for (const auto& e : std::filesystem::directory_iterator(platform::HostPath(HistorySeasonsFolder))) {
    made += e.is_directory();
  }
  EXPECT_EQ(made, 16);
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace halvar::devtools::test
