// Joining seasons into careers: the birth-year window, which seasons count,
// what a pitcher's season adds, and sums held at the field's limit.
#include <gtest/gtest.h>

#include "encyclopedia/careers.h"
#include "encyclopedia_fixture.h"

namespace halvar::encyclopedia {
namespace {

namespace cl = records::career_line;
using testing::AppendImage;
using testing::MakeSeason;
using testing::SeasonSpec;

// Feeds made-up seasons to BuildCareers as one string of player records and checks how many career
// lines come back and what they add up to. Build covers the cases a SeasonSpec can describe; tests
// that need a field outside it set that field on the record and append the bytes themselves. Only
// the last test goes through files, with BuildCareerEnc.
CareerBuild Build(const std::vector<SeasonSpec>& seasons) {
  std::string bytes;
  for (const auto& s : seasons) AppendImage(bytes, MakeSeason(s));
  return BuildCareers(bytes);
}

TEST(CareerJoin, NamesakesJoinWithinTwentyFiveYearsOfBirth) {
  struct Case { const char* what; int secondYear, secondAge; std::size_t lines; };
  // The birth year is the season's year less the age, so the first season gives 1927 - 27 = 1900
  // and each row is measured against that.
  const Case cases[] = {
      {"born 25 years apart: one man", 1945, 20, 1},   // 1925 against 1900
      {"born 26 years apart: two men", 1946, 20, 2},   // 1926
      {"age 60 matches by its own age", 1970, 60, 1},  // 1910 within 25 of 1900
  };
  for (const auto& c : cases) {
    const auto b = Build({{.last = "Smith", .first = "John", .year = 1927, .age = 27, .games = 10},
                          {.last = "Smith", .first = "John", .year = c.secondYear, .age = c.secondAge, .games = 10}});
    EXPECT_EQ(b.lines.size(), c.lines) << c.what;
  }
  // The line's birth year follows its last season; past 55 an age is taken as 32.
  const auto b = Build({{.last = "Old", .year = 1927, .age = 27, .games = 1}, {.last = "Old", .year = 1950, .age = 60, .games = 1}});
  ASSERT_EQ(b.lines.size(), 1u);
  // Two birth years are in play for the second season. It joins by 1950 - 60 = 1890, within 25 of
  // 1900, but the line then stores 1950 - 32 = 1918.
  EXPECT_EQ(b.lines[0].Get(cl::BirthYear), 1950 - 32);
}

TEST(CareerJoin, OnlyClubSeasonsWithReplayGamesCount) {
  struct Case { const char* what; int team, games; std::size_t lines; };
  // Number 99 is left out between clubs that count, so asking for a team above 0 would not be
  // enough.
  const Case cases[] = {{"team 100", 100, 5, 1}, {"team 180", 180, 5, 1}, {"team 99", 99, 5, 0},
                        {"team 0", 0, 5, 0},     {"no games", 1, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(Build({{.last = "X", .team = c.team, .games = c.games}}).lines.size(), c.lines) << c.what;
}

TEST(CareerJoin, PitchingCountsOnlyWithReplayPitchingGames) {
  // pitcherGames stays 0 while outs and earned runs are filled, so the pitching line has figures
  // that must be left out though the batting counts.
  auto season = MakeSeason({.last = "Arm", .atBats = 50, .hits = 10, .games = 30, .outs = 300, .earnedRuns = 40});
  std::string bytes;
  AppendImage(bytes, season);
  const auto b = BuildCareers(bytes);
  ASSERT_EQ(b.lines.size(), 1u);
  EXPECT_EQ(b.lines[0].Get(cl::AtBats), 50);
  EXPECT_EQ(b.lines[0].Get(cl::OutsPitched), 0);  // no pitching games
  EXPECT_EQ(b.lines[0].Get(cl::LineMark), cl::kLineSetUp);
}

TEST(CareerJoin, SixteenBitSumsStopAtTheirLimit) {
  std::vector<SeasonSpec> seasons;
  // 200 seasons of 200 home runs make 40,000, past the 32,767 a signed 16-bit field can hold. The
  // years run from 1900 to 1919 at age 27, so the birth years lie at most 19 apart and all seasons
  // join one line.
  for (int y = 0; y < 200; ++y) seasons.push_back({.last = "Slugger", .year = 1900 + y % 20, .age = 27, .homeRuns = 200, .games = 150});
  const auto b = Build(seasons);
  ASSERT_EQ(b.lines.size(), 1u);
  EXPECT_EQ(b.lines[0].Get(cl::HomeRuns), 32767);
  EXPECT_EQ(b.lines[0].Get(cl::Games), 200 * 150);  // a 32-bit field keeps counting
}

TEST(CareerJoin, ThePersonKeyPartsNamesakesBornTogether) {
  auto a = MakeSeason({.last = "Smith", .first = "John", .year = 1900, .games = 5});
  auto b = MakeSeason({.last = "Smith", .first = "John", .year = 1905, .games = 5});
  auto c = MakeSeason({.last = "Smith", .first = "John", .year = 1906, .games = 5});
  // The birth years are 1873, 1878 and 1879, all inside the window, so only the differing keys can
  // part the first two men.
  a.Set(kSeasonPersonKey, "smithjo01");
  b.Set(kSeasonPersonKey, "smithjo02");
  std::string bytes;
  AppendImage(bytes, a);
  AppendImage(bytes, b);
  AppendImage(bytes, c);  // no key: joins the first by name and birth year
  const auto built = BuildCareers(bytes);
  ASSERT_EQ(built.lines.size(), 2u);
  // The season without a key is nearer in birth year to the second man, yet it goes to the first
  // line that fits: 5 + 5 games.
  EXPECT_EQ(built.lines[0].Get(cl::Games), 10);
  EXPECT_EQ(built.lines[1].Get(cl::Games), 5);
}

// Adds the temporary data root and the paths of slot 1, which the tests above do without because
// they pass bytes straight to BuildCareers.
class CareerFileTest : public testing::EncyclopediaTest {};

TEST_F(CareerFileTest, TheBuildReplacesTheWholeFileAndMarksItCurrent) {
  std::string players;
  AppendImage(players, MakeSeason({.last = "Ruth", .games = 150}));
  Write(paths.players, players);
  Write(paths.careers, std::string(5 * kCareerRecordLength, 'x'));  // an older, longer build
  std::string message;
  ASSERT_TRUE(BuildCareerEnc(1, paths, &message)) << message;
  EXPECT_EQ(message, "Career Encyclopedia Updated!");
  EXPECT_TRUE(CareersCurrent(1));
  const std::string careers = Read(paths.careers);
  ASSERT_EQ(careers.size(), kCareerRecordLength);  // no stale tail
  EXPECT_EQ(RecordAt<records::CareerLineRecord>(careers, 1).Get(cl::Games), 150);
}

}  // namespace
}  // namespace halvar::encyclopedia
