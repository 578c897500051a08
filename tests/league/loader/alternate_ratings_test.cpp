// Alternate reality ratings: exact values on a neutral draw sequence, the ranges
// the random spread keeps, the season key and the loader's pass.
#include "league/loader/alternate_ratings.h"

#include <gtest/gtest.h>

#include <vector>

#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "support/fresh_state.h"
#include "support/zero_line.h"

namespace halvar::league {
namespace {

namespace ar = records::alternate_reality;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace pr = records::player;
using records::PlayerExtraRecord;
using records::PlayerRecord;

void SetNorms(EraState& era, int year, int league, double hits, double doubles, double triples, double homeRuns,
              double walks, double strikeouts) {
  namespace er = records::era;
  records::EraRecord& e = era.At(year, league);
  e.Set(er::Hits, hits);
  e.Set(er::Doubles, doubles);
  e.Set(er::Triples, triples);
  e.Set(er::HomeRuns, homeRuns);
  e.Set(er::Walks, walks);
  e.Set(er::Strikeouts, strikeouts);
}

struct Line {
  int atBats, hits, doubles, triples, homeRuns, walks, strikeouts;
};

void SetLine(records::BattingLineView line, const Line& l) {
  line.Set(bl::AtBats, l.atBats);
  line.Set(bl::Hits, l.hits);
  line.Set(bl::Doubles, l.doubles);
  line.Set(bl::Triples, l.triples);
  line.Set(bl::HomeRuns, l.homeRuns);
  line.Set(bl::Walks, l.walks);
  line.Set(bl::Strikeouts, l.strikeouts);
}

PlayerRecord MakePlayer(int year, int league, int durability) {
  PlayerRecord p;
  p.Set(pr::Year, year);
  p.Set(pr::League, league);
  p.Set(pr::Durability, durability);
  return p;
}

// With every draw at the middle of its range each J(k) is 0, no rare swing
// fires and the brackets are n < 5, 21, 36, 76, 151: the ratings come out as
// the deterministic base, caps, floors and compression alone.
void QueueNeutralDraws() {
  formulas::ClearQueuedRandomValues();
  formulas::QueueRandomValues(std::vector<double>(400, 0.5));
}

struct Ratings {
  int bh, b2, b3, bhr, bbb, bk, ph, p2, p3, phr, pbb, pk, dur;
};

Ratings Read(const PlayerExtraRecord& x) {
  const auto v = x.AlternateReality();
  return {v.Get(ar::BatterHits),     v.Get(ar::BatterDoubles),    v.Get(ar::BatterTriples),
          v.Get(ar::BatterHomeRuns), v.Get(ar::BatterWalks),      v.Get(ar::BatterStrikeouts),
          v.Get(ar::PitcherHits),    v.Get(ar::PitcherDoubles),   v.Get(ar::PitcherTriples),
          v.Get(ar::PitcherHomeRuns), v.Get(ar::PitcherWalks),    v.Get(ar::PitcherStrikeouts),
          v.Get(ar::Durability)};
}

class AlternateRatingsTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    formulas::SeedRandom(11);
    SetNorms(era_, 2011, 1, 260, 50, 5, 30, 90, 200);
  }

  EraState era_;
};

TEST_F(AlternateRatingsTest, RegularBatterWithoutPitchingOnNeutralDraws) {
  PlayerRecord p = MakePlayer(2011, 1, 8);
  SetLine(p.RealBattingTotals(), {600, 180, 35, 5, 30, 70, 100});
  PlayerExtraRecord x;
  QueueNeutralDraws();
  DeriveAlternateRealityRatings(p, x, era_);
  const Ratings r = Read(x);
  // Batter: hits 115 less one per cent; 600 at bats are never a short sample.
  EXPECT_EQ(r.bh, 114);
  EXPECT_EQ(r.b2, 117);
  EXPECT_EQ(r.b3, 167);
  EXPECT_EQ(r.bhr, 167);
  EXPECT_EQ(r.bbb, 130);
  EXPECT_EQ(r.bk, 83);
  // Pitcher with no real pitching: the fixed stand-in values.
  EXPECT_EQ(r.ph, 130);
  EXPECT_EQ(r.p2, 200);
  EXPECT_EQ(r.p3, 200);
  EXPECT_EQ(r.phr, 200);
  EXPECT_EQ(r.pbb, 200);
  EXPECT_EQ(r.pk, 10);
  EXPECT_EQ(r.dur, 8);  // no pitching games: no raise
}

TEST_F(AlternateRatingsTest, PitcherOnNeutralDraws) {
  PlayerRecord p = MakePlayer(2011, 1, 6);
  p.Pitching(1).Set(pl::Games, 30);
  SetLine(p.PitchingAllowed(1), {300, 70, 14, 1, 7, 30, 80});
  SetLine(p.PitchingAllowed(4), {300, 80, 16, 2, 8, 30, 70});
  PlayerExtraRecord x;
  QueueNeutralDraws();
  DeriveAlternateRealityRatings(p, x, era_);
  const Ratings r = Read(x);
  // No real batting: a sample of 1, the first bracket.
  EXPECT_EQ(r.bh, 47);    // floor 50, then x 0.99 x 0.95
  EXPECT_EQ(r.b2, 0);     // 0 fails the variation's first test, so no floor of 1
  EXPECT_EQ(r.bhr, 0);
  EXPECT_EQ(r.bbb, 18);   // floor 20, then x 0.95 x 0.95
  EXPECT_EQ(r.bk, 200);   // short samples are floored high
  // The two lines against him added: 600 at bats.
  EXPECT_EQ(r.ph, 96);
  EXPECT_EQ(r.p2, 100);
  EXPECT_EQ(r.p3, 100);
  EXPECT_EQ(r.phr, 83);
  EXPECT_EQ(r.pbb, 111);
  EXPECT_EQ(r.pk, 125);
  EXPECT_EQ(r.dur, 9);    // 1.3 x 6 + 1 = 8.8 with more than 2 real games
}

TEST_F(AlternateRatingsTest, CompressionOfHomeRunsOnlyAfter1949AndDurabilityRaiseOnlyForPitchers) {
  struct Case {
    int year;
    int pitchingGames;
    int homeRuns;
    int durability;
  } cases[] = {
      {2011, 0, 300, 5},  // 250 + 0.6 x 83 = 299.8
      {1949, 2, 333, 5},  // no compression; 2 real games get no raise
      {1950, 3, 300, 5},  // compressed; 1.3 x 5 + 1 = 7.5, stored as 8 (half to even)
  };
  for (const Case& c : cases) {
    SetNorms(era_, c.year, 1, 260, 50, 5, 30, 90, 200);
    PlayerRecord p = MakePlayer(c.year, 1, c.durability);
    p.Pitching(1).Set(pl::Games, c.pitchingGames);
    SetLine(p.RealBattingTotals(), {600, 180, 35, 5, 60, 70, 100});
    PlayerExtraRecord x;
    QueueNeutralDraws();
    DeriveAlternateRealityRatings(p, x, era_);
    const Ratings r = Read(x);
    SCOPED_TRACE(c.year);
    EXPECT_EQ(r.bhr, c.homeRuns);
    EXPECT_EQ(r.dur, c.pitchingGames > 2 ? 8 : c.durability);
  }
}

TEST_F(AlternateRatingsTest, SeasonsOutsideTheTableUseThe2011NormsOfTheirLeague) {
  // Different norms where a wrong key would find them.
  SetNorms(era_, 2051, 1, 100, 20, 2, 10, 40, 80);
  SetNorms(era_, 2011, 3, 100, 20, 2, 10, 40, 80);
  SetNorms(era_, 2011, 2, 240, 45, 4, 25, 85, 210);
  const auto derive = [&](int year, int league, std::uint64_t seed) {
    PlayerRecord p = MakePlayer(year, league, 5);
    SetLine(p.RealBattingTotals(), {40, 11, 2, 0, 1, 4, 9});
    p.Pitching(1).Set(pl::Games, 4);
    SetLine(p.PitchingAllowed(1), {40, 10, 2, 0, 1, 3, 8});
    PlayerExtraRecord x;
    formulas::SeedRandom(seed);
    DeriveAlternateRealityRatings(p, x, era_);
    return x;
  };
  struct Case {
    int year, league, sameAsYear, sameAsLeague;
  } cases[] = {{1850, 1, 2011, 1}, {2051, 1, 2011, 1}, {2011, 0, 2011, 1}, {2011, 3, 2011, 1}, {1850, 2, 2011, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << "/" << c.league);
    for (std::uint64_t seed : {1u, 2u, 3u})
      EXPECT_EQ(derive(c.year, c.league, seed), derive(c.sameAsYear, c.sameAsLeague, seed));
  }
}

TEST_F(AlternateRatingsTest, ASeasonMissingFromTheEraTableRatesAtTheNorm) {
  PlayerRecord p = MakePlayer(1990, 1, 5);  // no norms stored for 1990
  SetLine(p.RealBattingTotals(), {600, 180, 35, 5, 30, 70, 100});
  PlayerExtraRecord x;
  QueueNeutralDraws();
  DeriveAlternateRealityRatings(p, x, era_);
  EXPECT_EQ(Read(x).bh, 99);  // 100, less one per cent
  EXPECT_EQ(Read(x).bk, 100);
}

TEST_F(AlternateRatingsTest, RandomSpreadStaysInsideItsBounds) {
  PlayerRecord batter = MakePlayer(2011, 1, 7);
  SetLine(batter.RealBattingTotals(), {600, 180, 35, 5, 30, 70, 100});
  PlayerRecord empty = MakePlayer(2011, 1, 1);  // no real at bats, no pitching
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    formulas::SeedRandom(seed);
    PlayerExtraRecord x;
    DeriveAlternateRealityRatings(batter, x, era_);
    Ratings r = Read(x);
    EXPECT_GE(r.bh, 1);
    EXPECT_LE(r.bh, 129);  // capped at 130, then less one per cent
    // A position player with no real pitching.
    EXPECT_GE(r.ph, 70);
    EXPECT_LE(r.ph, 130);
    EXPECT_GE(r.pbb, 176);
    EXPECT_LE(r.pbb, 224);
    EXPECT_GE(r.pk, -14);
    EXPECT_LE(r.pk, 34);
    for (int v : {r.p2, r.p3, r.phr}) {
      EXPECT_GE(v, 200 - 19 - 19 - 29);
      EXPECT_LE(v, 200 + 19 + 19 + 29);
    }
    EXPECT_GE(r.dur, 1);
    EXPECT_LE(r.dur, 10);

    DeriveAlternateRealityRatings(empty, x, era_);
    r = Read(x);
    // 50 plus the spread (at most 6 + 9 + 20 either way), then x 0.99 x 0.95.
    EXPECT_GE(r.bh, 14);
    EXPECT_LE(r.bh, 80);
  }
}

TEST_F(AlternateRatingsTest, RatingsAreDueUntilTheThirdReplayGame) {
  struct Case {
    int replayPitchingGames, replayBattingGames, storedHits;
    bool due;
  } cases[] = {
      {0, 0, 0, true}, {2, 2, 105, true}, {3, 0, 105, false}, {0, 3, 105, false}, {3, 3, 0, true},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.Pitching(2).Set(pl::Games, c.replayPitchingGames);
    p.BattingExtra(2).Set(records::batting_extras::Games, c.replayBattingGames);
    PlayerExtraRecord x;
    x.AlternateReality().Set(ar::BatterHits, c.storedHits);
    EXPECT_EQ(AlternateRealityDue(p, x), c.due) << c.replayPitchingGames << " " << c.replayBattingGames;
  }
}

TEST_F(AlternateRatingsTest, LoaderPassDerivesOnlyTheClubsDuePlayersWhileTheRuleIsOn) {
  ResetLeagueState();
  ResetTeamLoader();
  SetNorms(League().era, 2011, 1, 260, 50, 5, 30, 90, 200);
  TeamLoaderState& t = TeamLoader();
  auto& players = t.GamePlayers[2];
  auto& extras = t.GamePlayers2[2];
  for (int p : {1, 2, 3}) {
    players[static_cast<std::size_t>(p)] = MakePlayer(2011, 1, 5);
    SetLine(players[static_cast<std::size_t>(p)].RealBattingTotals(), {400, 110, 20, 3, 12, 40, 80});
  }
  players[1].Set(pr::TeamNumber, 7);  // due: never drawn
  players[2].Set(pr::TeamNumber, 7);  // settled: three replay games and drawn ratings
  players[2].BattingExtra(2).Set(records::batting_extras::Games, 3);
  extras[2].AlternateReality().Set(ar::BatterHits, 104);
  players[3].Set(pr::TeamNumber, 9);  // another club's player in the slot

  DeriveTeamAlternateRealityRatings(7, 2);  // rule off
  EXPECT_EQ(extras[1].AlternateReality().Get(ar::BatterHits), 0);

  League().rules.LeagueRules.Set(records::league_rules::AlternateRealityRatings, 1);
  DeriveTeamAlternateRealityRatings(7, 2);
  EXPECT_NE(extras[1].AlternateReality().Get(ar::BatterHits), 0);
  EXPECT_EQ(extras[2].AlternateReality().Get(ar::BatterHits), 104);
  EXPECT_TRUE(halvar::testing::LineIsZero(extras[3].AlternateReality()));
  // Nothing beyond the 25 bytes of the ratings is written.
  PlayerExtraRecord expected;
  expected.AlternateReality().CopyFrom(extras[1].AlternateReality());
  EXPECT_EQ(extras[1], expected);
}

}  // namespace
}  // namespace halvar::league
