// The pitch model on real match-ups of the bundled 1927 American League:
// the pitch-count figures of real clubs, and whole plate appearances played
// pitch by pitch, whose walks and strikeouts follow the match-up's chances.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "devtools/finder_commands.h"
#include "engine/finder/finder.h"
#include "engine/finder/stages.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/team_slots.h"
#include "league/loader/pitch_count_figures.h"
#include "records/player_record.h"
#include "support/game_fixture.h"
#include "support/fresh_state.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

namespace bl = records::batting_line;

struct PitchShares {
  double walks = 0, strikeouts = 0, hits = 0, pitches = 0;
};

class PitchModelSeason : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
  }

  // The Yankees' batter (roster index) against Boston's pitcher 1; leaves
  // the plate-appearance chances of the match-up in `grid_`.
  void SetUpMatchup(int batter) {
    devtools::MatchupRequest r;
    r.battingTeam = 5;
    r.batter = std::to_string(batter);
    r.pitchingTeam = 1;
    r.pitcher = "1";
    ASSERT_EQ(devtools::SetUpMatchup(r), "");
    devtools::ComputeChances();
    grid_ = Finder();
  }

  // `n` plate appearances played pitch by pitch through the pitch model and
  // the roll, each pitch starting from the match-up's chances.
  PitchShares PlayPitchByPitch(int n) {
    GameState& g = TheGame();
    FinderState& f = Finder();
    f.ChancesOnly = engine::FinderCall::Play;
    f.RealPlayStarted = 1;
    g.PitchByPitchMode = 1;
    int walks = 0, strikeouts = 0, hits = 0, pitches = 0;
    for (int i = 0; i < n; ++i) {
      g.Balls = g.Strikes = 0;
      f.PlateAppearancePitchCount = 0;
      for (;;) {
        ++pitches;
        ++f.PlateAppearancePitchCount;
        static_cast<FinderCore&>(f) = grid_;
        f.ChancesOnly = engine::FinderCall::Play;
        SetDecidingPitchChance();
        SetCountFactorsAndStrikeChance();
        if (DecidePitch()) {
          RollOutcome();
          if (codes::IsHitCode(g.ResultCode)) ++hits;
          break;
        }
        const ResultCode& code = g.ResultCode;
        if (code == Walk) { ++walks; break; }
        if (code == Strikeout) { ++strikeouts; break; }
        if (code == Ball) ++g.Balls;
        if (code == Strike || (code == Foul && g.Strikes < 2)) ++g.Strikes;
      }
    }
    return {static_cast<double>(walks) / n, static_cast<double>(strikeouts) / n, static_cast<double>(hits) / n,
            static_cast<double>(pitches) / n};
  }

  halvar::testing::SeasonGame season_;
  FinderCore grid_;
};

TEST_F(PitchModelSeason, PitchCountFiguresOfRealClubs) {
  ASSERT_TRUE(season_.LoadClub(1, 5));  // the load works the figures out
  const auto& figures = league::PitchCountFigures();
  int regulars = 0;
  for (int i = 1; i <= league::kRosterPlaceCount; ++i) {
    const auto& p = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(i)];
    if (p.BattingVsRight(1).Get(bl::AtBats) < 100) continue;
    ++regulars;
    SCOPED_TRACE(i);
    EXPECT_GT(figures.BatterInPlayRate[2][1][static_cast<std::size_t>(i)], 0.55);
    EXPECT_LT(figures.BatterInPlayRate[2][1][static_cast<std::size_t>(i)], 0.95);
    EXPECT_GT(figures.BatterPitchesPerPA[2][1][static_cast<std::size_t>(i)], 3.0);
    EXPECT_LT(figures.BatterPitchesPerPA[2][1][static_cast<std::size_t>(i)], 5.0);
  }
  EXPECT_GE(regulars, 5);
}

TEST_F(PitchModelSeason, PitchByPitchPlateAppearancesFollowTheChances) {
  ASSERT_TRUE(season_.LoadClub(1, 5));
  // The regulars who struck out most and least often per plate appearance.
  int freeSwinger = 0, contactHitter = 0;
  double most = -1, fewest = 2;
  for (int i = 1; i <= league::kRosterPlaceCount; ++i) {
    const auto t = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(i)].RealBattingTotals();
    if (t.Get(bl::AtBats) < 300) continue;
    const double k = static_cast<double>(t.Get(bl::Strikeouts)) / (t.Get(bl::AtBats) + t.Get(bl::Walks));
    if (k > most) most = k, freeSwinger = i;
    if (k < fewest) fewest = k, contactHitter = i;
  }
  ASSERT_NE(freeSwinger, contactHitter);
  PitchShares shares[2];
  int k = 0;
  for (int b : {freeSwinger, contactHitter}) {
    SCOPED_TRACE(b);
    SetUpMatchup(b);
    formulas::SeedRandom(1927);
    const PitchShares s = PlayPitchByPitch(4000);
    EXPECT_GT(s.walks, 0.02);
    EXPECT_LT(s.walks, 0.25);
    EXPECT_GT(s.strikeouts, 0.005);
    EXPECT_LT(s.strikeouts, 0.25);
    EXPECT_GT(s.pitches, 2.5);
    EXPECT_LT(s.pitches, 4.5);
    shares[k++] = s;
  }
  // The count model strikes out the free swinger more often.
  EXPECT_GT(shares[0].strikeouts, shares[1].strikeouts);
}

}  // namespace
}  // namespace halvar::engine
