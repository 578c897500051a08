// The program's own era and park tables against the public data they are built
// from: rebuilt byte for byte, and the 1927 American League and Yankee Stadium
// checked against the database rows. Skipped when ../shared/data is absent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data_builders/era_inputs.h"
#include "data_builders/park_table.h"
#include "devtools_fixture.h"
#include "league/files/era.h"
#include "league/files/parks.h"
#include "platform/basic.h"
#include "records/era_record.h"

namespace halvar::devtools {
namespace {
namespace era = records::era;
namespace p = records::park;

// Each test works on the real public data through a mapped drive and compares the result with the
// files kept under data/program.
class ProgramDataTest : public test::DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    shared = halvar::testing::SharedData();
    // GTEST_SKIP returns from SetUp and the test's body is not run, so the drive is mapped only
    // when there is a folder to map.
    if (shared.empty()) GTEST_SKIP() << "no ../shared/data folder: the checks against the public data are skipped";
    platform::MapDrive("D:", shared / "pubdb");
    PublicDatabaseFolder = "D:\\";
  }

  // Read straight from the source tree, not through the mapped drives, so what a test rebuilds on
  // C: cannot stand in for it. A file that cannot be read gives an empty text.
  static std::string Committed(const char* name) {
    return platform::ReadWholeFile(std::filesystem::path(HALVAR_SOURCE_DATA) / "program" / name).value_or("");
  }

  // Sums of columns over the rows of a file for one season and league.
  static std::vector<double> Sums(const char* file, int fields, int year, std::string_view league,
                                  std::initializer_list<int> columns) {
    auto table = ReadPublicDatabaseTable(file, {.fieldCount = fields});
    // ASSERT cannot be used in a function that returns a value. The loop therefore tests the table
    // again, and a missing file leaves all sums at 0.
    EXPECT_TRUE(table);
    std::vector<double> sums(columns.size());
    for (std::int64_t r = 1; table && r <= table->RowCount(); ++r) {
      // Rows and fields count from 1; field 2 is the season and field 5 the league. The sums come
      // back in the order in which the columns were asked for.
      if (LeadingNumber(table->Field(r, 2)) != year || table->Field(r, 5) != league) continue;
      std::size_t i = 0;
      for (int c : columns) sums[i++] += LeadingNumber(table->Field(r, c));
    }
    return sums;
  }

  std::filesystem::path shared;
};

TEST_F(ProgramDataTest, TheEraTableIsRebuiltAndHoldsThe1927AmericanLeague) {
  std::string error;
  // The import works from these input files, so they have to be written first.
  ASSERT_TRUE(WriteEraInputFiles(EraDataFolder, &error)) << error;
  ASSERT_TRUE(ImportEraData());
  std::string rebuilt = platform::ReadWholeFile(platform::HostPath("C:\\Halvar\\Baseball-Era.dat")).value_or("");
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary files on a mismatch.
  EXPECT_TRUE(rebuilt == Committed("Baseball-Era.dat"))
      << "data/program/Baseball-Era.dat is not what tools/build_program_data.sh builds";

  namespace b = batting;
  auto bat = Sums(kBattingFile, kBattingFields, 1927, "AL",
                  {b::kAtBats, b::kHits, b::kDoubles, b::kTriples, b::kHomeRuns, b::kWalks, b::kStrikeouts,
                   b::kStolenBases, b::kHitByPitch, b::kSacrificeHits, b::kRuns});
  auto pit = Sums(kPitchingFile, kPitchingFields, 1927, "AL", {pitching::kEarnedRuns, pitching::kOuts});
  auto fld = Sums(kFieldingFile, kFieldingFields, 1927, "AL", {fielding::kErrors});
  const double atBats = bat[0];
  // Guards the divisions below: with no matching rows the sum would be 0.
  ASSERT_GT(atBats, 40000);
  const auto& r = league::League().era.At(1927, 2);
  EXPECT_EQ(platform::RTrim(r.Get(era::LeagueName)), "American");
  EXPECT_EQ(r.Get(era::Games), 154);
  const std::pair<records::At<double>, double> rates[] = {
      {era::Hits, bat[1]},        {era::Doubles, bat[2]},     {era::Triples, bat[3]},
      {era::HomeRuns, bat[4]},    {era::Walks, bat[5]},       {era::Strikeouts, bat[6]},
      {era::StolenBases, bat[7]}, {era::HitByPitch, bat[8]},  {era::SacrificeHits, bat[9]},
      {era::Errors, fld[0]}};
  // Rates are per 1000 at bats: 400 over 40000 would read 10. The tolerance is this small because
  // they are stored unrounded.
  for (const auto& [field, total] : rates) EXPECT_NEAR(r.Get(field), total / atBats * 1000, 1e-9);
  // Runs per game and the earned run average are written with two decimals.
  EXPECT_NEAR(r.Get(era::RunsPerGame), bat[10] / 1238, 0.005);
  // Nine innings are 27 outs, so earned runs times 27 over outs is the average; 0.005 is half a
  // step of its second decimal.
  EXPECT_NEAR(r.Get(era::EarnedRunAverage), 27 * pit[0] / pit[1], 0.005);
}

TEST_F(ProgramDataTest, TheParkTableIsRebuiltAndHoldsYankeeStadiumIn1927) {
  std::string error;
  auto built = BuildParkTable(&error);
  ASSERT_TRUE(built) << error;
  // The one figure of 1927, before the game logs give each type its own.
  const auto oneFigure = built->parks;
  ASSERT_TRUE(ApplyGameLogFactors(*built, shared / "gamelogs", &error)) << error;
  // Counted after the game logs, so that only notes added by the park facts can make a difference.
  const std::size_t notes = built->notes.size();
  ASSERT_TRUE(ApplyParkFacts(*built, std::filesystem::path(HALVAR_SOURCE_DATA) / ".." / "tools" / "park_facts", &error))
      << error;
  EXPECT_EQ(built->notes.size(), notes) << "a park of the table has no line in tools/park_facts/parks.txt";
  EXPECT_TRUE(ParksFileImage(*built) == Committed("PARKS"))
      << "data/program/PARKS is not what tools/build_program_data.sh builds";

  auto teamsTable = ReadPublicDatabaseTable(kTeamsFile, {.fieldCount = kTeamsFields});
  ASSERT_TRUE(teamsTable);
  double batting = 0, pitching = 0;
  for (std::int64_t row = 1; row <= teamsTable->RowCount(); ++row) {
    if (teamsTable->Field(row, teams::kYear) == "1927" && teamsTable->Field(row, teams::kTeam) == "NYA") {
      EXPECT_EQ(teamsTable->Field(row, teams::kPark), "Yankee Stadium I");
      batting = LeadingNumber(teamsTable->Field(row, 44));
      pitching = LeadingNumber(teamsTable->Field(row, 45));
    }
  }
  // Both values stay 0 when the Yankees' row is not found, and that would otherwise show only as a
  // puzzling factor.
  ASSERT_GT(batting, 0);
  const int factor = HitFactorFromTeamFactors(batting, pitching);

  // Through the program's own loader, from the committed file.
  league::League().folders.ProgramFolder = "C:\\Halvar";
  // The committed file is loaded, not the image just built, so the checks below hold for what the
  // program really reads. The folder must be set before LoadParks.
  WriteFile("C:\\Halvar\\PARKS", Committed("PARKS"));
  league::LoadParks();
  // The number comes from the rebuilt table but indexes the loaded one; that works because both
  // number their parks alike.
  const int park = HomeParkNumber(*built, 1927, "NYA");
  const auto& stadium = league::League().parks.ParkTable[static_cast<std::size_t>(park)];
  EXPECT_EQ(platform::RTrim(stadium.Get(p::ParkName)), "Yankee Stadium I");
  EXPECT_EQ(platform::RTrim(stadium.Get(p::City)), "New York");
  EXPECT_LE(stadium.Get(p::FirstYear), 1927);
  EXPECT_GE(stadium.Get(p::LastYear), 1927);
  // 1926 has no game log: the one figure of the teams file, for every type.
  const auto& before = oneFigure[static_cast<std::size_t>(park)];
  for (int hand = 1; hand <= 2; ++hand) {
    for (auto table : {p::HitsFactor, p::DoublesFactor, p::TriplesFactor, p::HomeRunsFactor}) {
      // Before the logs are applied one figure serves both hands and all four types; for 1926 it
      // must still be there afterwards.
      EXPECT_EQ(before.Get(table(hand, 1927)), factor);
      EXPECT_EQ(stadium.Get(table(hand, 1926)), before.Get(table(hand, 1926)));
    }
  }
  // 1927 has one: each type its own, as the Yankees' home and road games give
  // it (home runs per plate appearance, both sides), the same for both hands.
  double home[2] = {}, road[2] = {};  // plate appearances, home runs
  {
    const auto log = platform::ReadWholeFile(shared / "gamelogs" / "GL1927.TXT");
    ASSERT_TRUE(log);
    std::size_t from = 0;
    while (from < log->size()) {
      std::size_t end = log->find('\n', from);
      if (end == std::string::npos) end = log->size();
      std::vector<std::string> f(1);
      bool quoted = false;
      // A comma inside quotes belongs to the field. The quotes themselves and the carriage return
      // are dropped, so a team compares as plain NYA.
      for (char c : log->substr(from, end - from))
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) f.emplace_back();
        else if (c != '\r') f.back() += c;
      from = end + 1;
      // The highest field read below is 49 + 9 = 58, so a line with fewer than 60 fields is passed
      // over before any of them is touched.
      if (f.size() < 60 || (f[6] != "NYA" && f[3] != "NYA")) continue;
      double* to = f[6] == "NYA" ? home : road;
      // The two sides' batting figures start at fields 21 and 49. Both are added, so the park is
      // measured by everyone who batted there and not by the Yankees alone.
      for (std::size_t at : {21u, 49u}) {
        auto n = [&](std::size_t k) { return std::atof(f[at + k].c_str()); };
        to[0] += n(0) + n(6) + n(7) + n(8) + n(9);
        to[1] += n(4);
      }
    }
  }
  ASSERT_GT(road[0], 1000);
  // Home rate over road rate, times 100: 60 home runs in 6000 plate appearances at home against 50
  // in 6000 on the road would give 120.
  const int homeRuns = static_cast<int>(std::lround(100 * (home[1] / home[0]) / (road[1] / road[0])));
  EXPECT_NEAR(stadium.Get(p::HomeRunsFactor(1, 1927)), homeRuns, 1);
  EXPECT_EQ(stadium.Get(p::HomeRunsFactor(2, 1927)), stadium.Get(p::HomeRunsFactor(1, 1927)));
  const int types[] = {stadium.Get(p::HitsFactor(1, 1927)), stadium.Get(p::DoublesFactor(1, 1927)),
                       stadium.Get(p::TriplesFactor(1, 1927)), stadium.Get(p::HomeRunsFactor(1, 1927))};
  EXPECT_FALSE(types[0] == types[1] && types[1] == types[2] && types[2] == types[3]) << "one figure for every type";
  // Its own figures, and the loader's Miami model: the other names of the
  // Marlins' first ground take its climate and fences, not another city's.
  EXPECT_EQ(stadium.Get(p::FenceDistance, 3), 490);
  EXPECT_GT(stadium.Get(p::Capacity), 50000);
  const auto& parks = league::League().parks.ParkTable;
  // A missing name is recorded as a failure and the neutral park returned, so callers never get a
  // null pointer and the remaining checks still run.
  auto named = [&](std::string_view name) {
    for (const auto& park : parks)
      if (platform::Trim(park.Get(p::ParkName)) == name) return &park;
    ADD_FAILURE() << name;
    return &parks[1];
  };
  const auto& model = parks[180];
  // Makes sure that slot 180 is still the Miami park before others are compared with it.
  EXPECT_EQ(platform::Trim(model.Get(p::City)), "Miami");
  for (std::string_view name : {"Joe Robbie Stadium", "Dolphin Stadium"}) {
    const auto* park = named(name);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(park->Get(p::FenceDistance, i), model.Get(p::FenceDistance, i)) << name;
  }
  EXPECT_EQ(named("Dolphin Stadium")->Get(p::AverageTemperature, 7), 91);
  EXPECT_EQ(named("Astrodome")->Get(p::Roof), 1);
  EXPECT_EQ(named("Astrodome")->Get(p::Surface), 2);
}

TEST_F(ProgramDataTest, TheReaderFitsEveryDatabaseFile) {
  const std::pair<const char*, int> files[] = {
      {kPeopleFile, kPeopleFields},     {kBattingFile, kBattingFields},       {kPitchingFile, kPitchingFields},
      {kFieldingFile, kFieldingFields}, {kFieldingOfSplitFile, kFieldingFields}, {kFieldingOfFile, kFieldingOfFields},
      {kTeamsFile, kTeamsFields},       {kHallOfFameFile, kHallOfFameFields}, {kAwardsFile, kAwardsFields},
  };
  for (const auto& [file, fields] : files) {
    std::string error;
    auto table = ReadPublicDatabaseTable(file, {.fieldCount = fields}, &error);
    ASSERT_TRUE(table) << error;
    EXPECT_GT(table->RowCount(), 1000) << file;
    // The text after EXPECT_TRUE is evaluated only on failure, when the list has at least one
    // entry, so front() is valid there.
    EXPECT_TRUE(table->IrregularLines().empty()) << file << " line " << table->IrregularLines().front();
  }
}

}  // namespace
}  // namespace halvar::devtools
