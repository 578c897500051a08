// The bundled seasons' pitchers: the public data keeps no extra-base hits
// allowed, so the import gives each pitcher the league's share of his hits.
#include <gtest/gtest.h>

#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "support/game_fixture.h"

namespace halvar::devtools {
namespace {

namespace bl = records::batting_line;

TEST(SeasonPitchersTest, PitchersAllowDoublesAndTriplesInTheLeaguesShare) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  ASSERT_TRUE(season.LoadClub(1, 5));
  int pitchers = 0;
  for (int i = 1; i <= league::kRosterPlaceCount; ++i) {
    const auto& p = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(i)];
    const auto against = p.RealPitchingTotals();
    const int hits = against.Get(bl::Hits);
    if (hits < 50) continue;
    ++pitchers;
    const int doubles = against.Get(bl::Doubles);
    const int triples = against.Get(bl::Triples);
    // 1927: about one hit in six a double, one in twenty a triple.
    EXPECT_GT(doubles, hits / 10) << i;
    EXPECT_LT(doubles, hits / 4) << i;
    EXPECT_GT(triples, 0) << i;
    EXPECT_LT(triples, doubles) << i;
    EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Doubles) + p.PitchingAllowed(4).Get(bl::Doubles), doubles) << i;
  }
  EXPECT_GE(pitchers, 5);
}

}  // namespace
}  // namespace halvar::devtools
