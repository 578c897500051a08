/*
 * Checks the projection from its smallest figures up to the complete tool. Hand, year and playing
 * rate give the shares, ProjectPlayer uses them to split a player's totals, and BlendWeight and
 * BlendPlayer mix in the same player from another season. The last test runs the tool over season
 * folders placed beside the league's and reads the rewritten records back from disk and from the
 * table in memory.
 */
#include "devtools/feeds/projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "devtools/feeds/feeds_fixture.h"
#include "league/ratings/season_usage.h"
#include "records/extra_player_record.h"

namespace halvar::devtools::feeds {
namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
using halvar::testing::FixtureLeague;

TEST(ProjectionShares, ByHandYearAndAtBatsAGame) {
  const struct {
    const char* bats;
    int year;
    double g, a, h;
  } batting[] = {{"R", 2020, 500.0 / 151, 0.437, 0.454}, {"L", 2020, 3.2, 0.367, 0.349}, {"S", 2020, 1.0, 0.55, 0.556},
                 {"R", 2020, 3.6, 0.442, 0.459},        {"L", 2020, 1.5, 0.347, 0.324}};
  for (const auto& c : batting) {
    SCOPED_TRACE(std::string(c.bats) + " " + std::to_string(c.g));
    const auto [a, h] = BattingShares(c.year, c.bats, c.g);
    EXPECT_NEAR(a, c.a, 1e-9);
    EXPECT_NEAR(h, c.h, 1e-9);
  }
  auto [p, q] = PitchingShares(2020, "R", 0);
  EXPECT_NEAR(p, 0.3315, 1e-9);
  EXPECT_NEAR(q, 0.3465, 1e-9);
  std::tie(p, q) = PitchingShares(2020, "L", 0);
  EXPECT_NEAR(p, 0.3015, 1e-9);
  EXPECT_NEAR(q, 0.2715, 1e-9);
  // A record without a year keeps its shares within 0 to 1.
  for (const char* hand : {"L", "R", "S"}) {
    const auto [a, h] = BattingShares(0, hand, 1.0);
    EXPECT_TRUE(a >= 0 && a <= 1 && h >= 0 && h <= 1) << hand << " " << a << " " << h;
    const auto [pp, qq] = PitchingShares(0, hand, h);
    EXPECT_TRUE(pp >= 0 && pp <= 1 && qq >= 0 && qq <= 1) << hand;
  }
}

TEST(ProjectionShares, APlayerSplitAndEstimated) {
  records::PlayerRecord p;
  p.Set(pr::Year, 2020);
  p.Set(pr::Bats, "R");
  p.Set(pr::Throws, "R");
  // A number other than 0, so that the check below shows the projection clearing the club.
  p.Set(pr::TeamNumber, 99);
  p.RealBattingTotals().Set(bl::AtBats, 500);
  p.RealBattingTotals().Set(bl::Hits, 150);
  p.BattingExtra(1).Set(be::Games, 150);
  p.Pitching(1).Set(pl::OutsPitched, 600);
  // tp writes through to p's own totals, which use the batting line's field names for pitching as
  // well.
  auto tp = p.RealPitchingTotals();
  tp.Set(bl::Hits, 180);
  tp.Set(bl::Walks, 50);
  tp.Set(bl::HitByPitch, 5);
  tp.Set(bl::SacrificeHits, 6);
  tp.Set(bl::SacrificeFlies, 4);
  ProjectPlayer(p);
  EXPECT_EQ(p.Batting(1).Get(bl::AtBats), 218);
  EXPECT_EQ(p.Batting(4).Get(bl::AtBats), 282);
  EXPECT_EQ(p.Batting(1).Get(bl::Hits), 68);
  EXPECT_EQ(p.Batting(4).Get(bl::Hits), 82);
  // At bats against are not given, so they are estimated at 720: the 180 hits plus 540, nine
  // tenths of the 600 outs. Walks, hit batters and sacrifices come on top: 720 + 50 + 5 + 6 + 4 =
  // 785.
  EXPECT_EQ(p.Pitching(1).Get(pl::BattersFaced), 785);
  EXPECT_EQ(p.RealPitchingTotals().Get(bl::AtBats), 720);
  EXPECT_EQ(p.Get(pr::TeamNumber), 0);
  EXPECT_EQ(p.Get(pr::Inactive), 0);  // 500 at bats: on the active roster
  const struct {
    // The cases sit close to the limits: 350 at bats leave a player inactive and 351 do not, while
    // 201 are enough with three games at catcher. For pitchers, 24 games with 300 outs are too
    // few, and 50 games suffice without any outs.
    int ab, catcherGames, pitched, outs, inactive;
  } active[] = {{350, 0, 0, 0, 1}, {351, 0, 0, 0, 0}, {201, 3, 0, 0, 0}, {0, 0, 24, 300, 1}, {0, 0, 50, 0, 0}};
  for (const auto& c : active) {
    records::PlayerRecord q;
    q.RealBattingTotals().Set(bl::AtBats, c.ab);
    q.Fielding(2, 1).Set(records::fielding_line::Games, c.catcherGames);
    q.Pitching(1).Set(pl::Games, c.pitched);
    q.Pitching(1).Set(pl::OutsPitched, c.outs);
    q.Pitching(1).Set(pl::BattersFaced, 1);
    ProjectPlayer(q);
    EXPECT_EQ(q.Get(pr::Inactive), c.inactive) << c.ab << " " << c.pitched;
  }
}

TEST(ProjectionBlend, WeightsByPlayingTimeAndTheBlend) {
  records::PlayerRecord place, match;
  place.RealBattingTotals().Set(bl::AtBats, 500);
  const struct {
    int ab;
    // The base weight 0.4 is scaled by the match's at bats over the 500 of place, held between 0.3
    // and 1.7. So 100 at bats give 0.2, raised to 0.3, and 900 give 1.8, lowered to 1.7.
    double w;
  } weights[] = {{100, 0.4 * 0.3}, {150, 0.4 * 0.3}, {400, 0.4 * 0.8}, {850, 0.4 * 1.7}, {900, 0.4 * 1.7}};
  for (const auto& c : weights) {
    match.RealBattingTotals().Set(bl::AtBats, c.ab);
    EXPECT_NEAR(BlendWeight(0.4, place, match), c.w, 1e-12) << c.ab;
  }
  records::PlayerRecord idle;
  // Without at bats in place there is no ratio to form, and the base weight comes back unchanged.
  EXPECT_EQ(BlendWeight(0.25, idle, match), 0.25);
  match.RealBattingTotals().Set(bl::AtBats, 600);
  BlendPlayer(place, match, 0.2);
  // BlendPlayer uses the weight as given, without scaling it again: 0.8 * 500 + 0.2 * 600 = 520.
  EXPECT_EQ(place.RealBattingTotals().Get(bl::AtBats), 520);
  // The year at the end of the folder name is replaced, and a trailing backslash is dropped.
  EXPECT_EQ(SeasonFolderOf("C:\\vantrel-data\\baseball\\Seasons\\BB2020\\", 2019), "C:\\vantrel-data\\baseball\\Seasons\\BB2019");
  EXPECT_EQ(SeasonFolderOf("C:\\Seasons\\BB2020", 2017), "C:\\Seasons\\BB2017");
}

TEST(ProjectionSetup, BlendsWithTheSeasonsBesideAndNamesAMissingOne) {
  FixtureLeague fixture;
  fixture.Extra(3).span()[4510] = 6;  // height 6 feet, cleared by the update
  test::WriteLeague(fixture);
  // Last season (1990) has Pellow with half the at bats and someone of another hand.
  records::PlayerRecord pellow = FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 3);
  const int ab = pellow.RealBattingTotals().Get(bl::AtBats);
  ASSERT_GT(ab, 0);
  pellow.RealBattingTotals().Set(bl::AtBats, ab / 2);
  pellow.Set(pr::Age, pellow.Get(pr::Age) - 1);
  records::PlayerRecord other = pellow;
  other.Set(pr::Bats, "S");
  // Same name but another hand, and far more at bats. If he were blended in, the at bats expected
  // below would not come out.
  other.RealBattingTotals().Set(bl::AtBats, 5000);
  std::string bytes;
  for (auto* r : {&pellow, &other}) bytes += std::string(r->span().begin(), r->span().end());
  const std::string folder = FixtureLeague::kLeagueFolder;
  test::WriteAt(SeasonFolderOf(folder, 1990) + "\\BBPLAYER", bytes);
  // An empty file is a season with nobody to match; 1989 gets no file at all and is the one that
  // must be named.
  test::WriteAt(SeasonFolderOf(folder, 1988) + "\\BBPLAYER", "");
  const int age = FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 3).Get(pr::Age);
  // Confirms that the 6 reached the disk; without it the later check for 0 would prove nothing.
  ASSERT_EQ(FixtureLeague::ReadRecord<records::PlayerExtraRecord>("BBPLAYER2", 3).span()[4510], 6);
  test::RecordingOutput out;
  ASSERT_EQ(ProjectionSetupTool({}, out), 0) << out.Last();
  // Its one box, no question; the missing season is named on a headless run alone.
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.Last().rfind("Three Year Weighted Projection Complete!\r", 0), 0u) << out.Last();
  EXPECT_TRUE(out.questions.empty());
  bool named = false;
  for (const auto& m : out.notes) named = named || m.find(SeasonFolderOf(folder, 1989)) != std::string::npos;
  EXPECT_TRUE(named);
  const auto p = FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 3);
  // Half the at bats halve the base weight of 0.4. If ab were 400, the blend would be 0.8 * 400 +
  // 0.2 * 200 = 360; the floor of the sum plus 0.5 rounds to the nearest whole number.
  const double w = 0.4 * 0.5;
  EXPECT_EQ(p.RealBattingTotals().Get(bl::AtBats), static_cast<int>(std::floor((1 - w) * ab + w * (ab / 2) + 0.5)));
  EXPECT_EQ(p.Get(pr::Year), 1991);
  EXPECT_EQ(p.Get(pr::Age), age + 1);
  // Looking for the absent season must not create its file.
  EXPECT_FALSE(platform::FileExists(platform::HostPath(SeasonFolderOf(folder, 1989) + "\\BBPLAYER")));
  const auto extra = FixtureLeague::ReadRecord<records::PlayerExtraRecord>("BBPLAYER2", 3);
  EXPECT_EQ(extra.span()[4510], 0);
  const auto& extras = league::SeasonUsage().DatabasePlayers2;
  ASSERT_GT(extras.size(), 3u);
  EXPECT_EQ(extras[3].bytes, extra.bytes) << "the extra table holds the records as rewritten";
}

}  // namespace
}  // namespace halvar::devtools::feeds
