// The situational factors around the defence: hit-and-run, blowout and the
// fatigue trigger, the pitching mode; the runners, league and platoon factors;
// then the caps, the starter bonus and clutch pitching.
#include <cstdlib>
#include <string>

#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/finder/values_inputs.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"

namespace halvar::engine {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace lr = records::league_rules;
namespace tm = records::team;

namespace {

// BasesOccupied holds one character per occupied base ("123" is bases loaded), so its length is
// the number of runners.
int RunnersOn() { return static_cast<int>(TheGame().BasesOccupied.size()); }

// The margin needed shrinks as the innings pass and by one run for each runner on. With the bases
// empty it is 11 runs in the first three innings, 9 in the fourth and 6 in the seventh; with two
// on in the seventh, 6 - 2 = 4 runs are enough.
bool IsBlowout(int margin, int runners, int inning) {
  return margin >= 11 - runners || (margin >= 9 - runners && inning >= 4) || (margin >= 8 - runners && inning >= 5) ||
         (margin >= 7 - runners && inning >= 6) || (margin >= 6 - runners && inning >= 7) ||
         (margin >= 5 - runners && inning >= 8);
}

// An index outside the table reads as 0, so a caller sees a count of zero rather than a read past
// the end.
int PitcherTable(const league::DailyLongTable& table, int side, int player) {
  if (side < 0 || side >= league::kExtraSlots || player < 0 || player >= league::kStatusPlaces) return 0;
  return table[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
}

int PitchesThrown(int side, int player) {
  if (side < 1 || side > kSides || player < 0 || player > kLineupPlayers) return 0;
  return TheGame().PitchesThrown[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
}

// Platoon factors by the match-up's hands: "LL", "LR", "RL", "RR"; 1 for any other.
double HandFactor(const std::string& hands, double ll, double lr_, double rl, double rr) {
  // Read by hand: this runs several times on every pitch.
  if (hands.size() != 2) return 1;
  const char first = hands[0], second = hands[1];
  if (first == 'L' && second == 'L') return ll;
  if (first == 'L' && second == 'R') return lr_;
  if (first == 'R' && second == 'L') return rl;
  if (first == 'R' && second == 'R') return rr;
  return 1;
}

}  // namespace

// The steps build on each other: the hit-and-run factors come first, then fatigue, then the league
// factor and the pitching mode, so the later multipliers also scale whatever the earlier ones
// changed.
void ApplyHitAndRunAndModeFactors() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const int rating = values::Batter().Get(pr::HitAndRunRating);

  if (g.HitAndRunOn != CallState::On) {
    // With no hit-and-run on, a rating of 6 is neutral and each point moves the hit values by 0.1
    // per cent: a 9 gives 1.003.
    const double h = 1 + 0.001 * (rating - 6);
    f.HitsPer1000 *= h;
    f.HomeRunsPer1000 *= h;
    f.TriplesPer1000 *= h;
    f.DoublesPer1000 *= h;
  } else if (!(g.PitchByPitchMode == 1 && g.Balls == 3 && g.Strikes == 2 && g.Outs < 2)) {
    // On a full count with fewer than two outs the runner goes anyway: no change.
    double h = 1 + rating * 0.1 / 6 - 0.15;
    // Here h is 0.85 plus a sixtieth of the rating: a 6 gives 0.95 and a 12 reaches 1.05, beyond
    // which a higher rating gains nothing.
    if (h > 1.05) h = 1.05;
    if (h < 0.5) h = 0.5;
    f.HitsPer1000 *= h;
    f.HomeRunsPer1000 *= 0.7 * h;
    f.TriplesPer1000 *= 0.8 * h;
    f.DoublesPer1000 *= 0.8 * h;
  }

  const int margin =
      std::abs(g.RunsBySide[static_cast<std::size_t>(g.BattingSide)] - g.RunsBySide[static_cast<std::size_t>(g.FieldingSide)]);
  // Must be set before the fatigue tests below, which read it. The margin is absolute, so either
  // side's lead counts.
  f.BlowoutGame = IsBlowout(margin, RunnersOn(), g.Inning) ? 1 : 0;

  // The fatigue trigger: a tired arm counts less once the game is out of reach,
  // unless a person manages either side or the pitcher is far past his count.
  const int thrown = PitchesThrown(g.FieldingSide, g.CurrentPitcher);
  const int epc = PitcherTable(league::DailyStatus().GameEPC, g.FieldingSide, g.CurrentPitcher);
  int fatigue = 1;
  // With an epc of 90, a blowout leaves fatigue out up to 104 pitches; from 105 on it counts
  // again.
  if (f.BlowoutGame == 1 && thrown < epc + 15) fatigue = 0;
  if (std::abs(g.RunsBySide[1] - g.RunsBySide[2]) >= 3 && g.Inning == 9) fatigue = 0;
  // The tests run from weakest to strongest: this one and the next can switch fatigue back on
  // after the score has switched it off, so their order matters.
  if (g.ManagerKind[1] == league::ManagerKind::Human || g.ManagerKind[2] == league::ManagerKind::Human) fatigue = 1;
  if (thrown - 50 > epc && thrown > 20) fatigue = 1;
  if (fatigue == 1) ApplyPitcherFatigue();

  if (f.BatterYear > 1996) {
    const double m = f.BatterLeague == 1 ? 0.985 : f.BatterLeague == 2 ? 1.012 : 1;
    f.HitsPer1000 *= m;
    f.DoublesPer1000 *= m;
    f.TriplesPer1000 *= m;
    f.HomeRunsPer1000 *= m;
    f.WalksPer1000 *= m;
    // Strikeouts are divided, so they move against the hits: at 0.985 a hit value of 260 falls to
    // 256.1 while 130 strikeouts rise to about 132.
    f.StrikeoutsPer1000 /= m;
  }

  if (g.PitchingMode == PitchingMode::Around) {
    f.HitsPer1000 *= 0.8;
    f.HomeRunsPer1000 *= 0.3;
    f.TriplesPer1000 *= 0.5;
    f.DoublesPer1000 *= 0.5;
    // The flat 150 lifts even a batter who rarely walks: 95 becomes 387.5.
    f.WalksPer1000 = f.WalksPer1000 * 2.5 + 150;
    f.StrikeoutsPer1000 *= 0.1;
  } else if (g.PitchingMode == PitchingMode::Aggressive) {
    f.HitsPer1000 *= 1.2;
    f.HomeRunsPer1000 *= 1.3;
    f.TriplesPer1000 *= 1.2;
    f.DoublesPer1000 *= 1.2;
    f.WalksPer1000 *= 0.5;
    f.StrikeoutsPer1000 = f.StrikeoutsPer1000 * 1.3 + 25;
  }
}

void ApplySituationAdjustments() {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const records::PlayerRecord& batter = values::Batter();
  const records::PlayerRecord& pitcher = values::Pitcher();
  const records::LeagueRulesRecord& rules = league::League().rules.LeagueRules;

  // Runners on base (real play only: the chance grid shows the values without them).
  if (f.ChancesOnly != FinderCall::ChancesOnly) {
    const bool empty = g.BasesOccupied.empty();
    const double hitters = empty ? 1.03 : 0.97;
    f.DoublesPer1000 *= hitters;
    f.HomeRunsPer1000 *= hitters;
    // These factors multiply the ones just applied. Doubles end at 1.03 x 1.02 = 1.0506 with the
    // bases empty, 0.97 x 1.02 = 0.9894 with first occupied, and 0.97 x 0.88 = 0.8536 with runners
    // on but first open.
    if (empty || g.RunnerOnBase[1] != 0) {
      f.WalksPer1000 *= 0.97;
      f.HomeRunsPer1000 *= 1.02;
      f.DoublesPer1000 *= 1.02;
    } else {
      // First base open: pitchers work around the batter.
      f.WalksPer1000 *= 1.1;
      f.HomeRunsPer1000 *= 0.88;
      f.DoublesPer1000 *= 0.88;
    }
  }

  if (f.OffenceLevel != 0 && f.OffenceLevelOn == 1) {
    // Level 3 is neutral and level 0 means no adjustment: level 5 adds 10 hits and 6 walks per
    // 1000, level 1 takes the same away.
    f.HitsPer1000 += 5 * (f.OffenceLevel - 3);
    f.WalksPer1000 += 3 * (f.OffenceLevel - 3);
  }

  if (rules.Get(lr::AllowReplayReviews) == 1) {
    if (rules.Get(lr::HrReviewsOnly) == 1) {
      f.HomeRunsPer1000 *= 1.005;
    } else {
      f.DoublesPer1000 *= 1.05;
      f.TriplesPer1000 *= 1.005;
      f.HomeRunsPer1000 *= 1.01;
    }
  }

  // The two thresholds keep the subtraction from driving either value to zero or below: more than
  // 50 hits and 25 walks remain.
  if (f.HitsPer1000 > 100 && batter.Get(pr::League) == 5 && batter.Get(pr::Year) < 1950 && f.WalksPer1000 > 50) {
    f.HitsPer1000 -= 50;
    f.WalksPer1000 -= 25;
  }
  // Tests the values as the batter's step left them. From 160 hits and 80 walks the two steps
  // cancel out; from 140 hits the first leaves 90 and this one no longer applies.
  if (f.HitsPer1000 > 100 && pitcher.Get(pr::League) == 5 && pitcher.Get(pr::Year) < 1950 && f.WalksPer1000 > 50) {
    f.HitsPer1000 += 50;
    f.WalksPer1000 += 25;
  }

  f.HitsPer1000 *= 0.98;
  f.DoublesPer1000 *= 1.07;
  f.TriplesPer1000 *= 0.85;
  f.WalksPer1000 *= 1.02;
  f.StrikeoutsPer1000 *= 1.02;

  const std::string& hands = f.MatchupHands;
  const bool early = f.BatterYear < 2005;
  f.HitsPer1000 *= early ? HandFactor(hands, 0.99, 0.96, 0.97, 1.02) : HandFactor(hands, 1.02, 0.98, 0.95, 1.03);
  const int side = g.BattingSide;
  if (side >= 1 && side <= kSides) {
    const int slot = g.BattingSlot[static_cast<std::size_t>(side)];
    // Position 1 is the pitcher, so the cuts below fall on a pitcher batting for himself.
    if (slot >= 0 && slot <= 10 && g.SlotPositions[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] == 1) {
      const int atBats = batter.RealBattingTotals().Get(bl::AtBats);
      // The three tests compound: under 10 at bats the hits are multiplied by 0.9 three times,
      // about 0.73; from 10 to 19 the factor is 0.81.
      if (atBats < 30) f.HitsPer1000 *= 0.9;
      if (atBats < 20) f.HitsPer1000 *= 0.9;
      if (atBats < 10) f.HitsPer1000 *= 0.9;
    }
  }
  f.WalksPer1000 *= early ? HandFactor(hands, 1.04, 1.03, 1.14, 1.08) : HandFactor(hands, 1.04, 0.94, 1.05, 1.07);
  f.StrikeoutsPer1000 *= early ? HandFactor(hands, 0.86, 1.15, 1.07, 0.92) : HandFactor(hands, 0.99, 1.03, 1.03, 0.99);
  f.DoublesPer1000 *= HandFactor(hands, 1.09, 0.92, 0.96, 1.03);
  f.TriplesPer1000 *= HandFactor(hands, 0.93, 0.91, 0.99, 1.0);
  f.HomeRunsPer1000 *= HandFactor(hands, 1.31, 0.96, 0.89, 1.02);
}

// Limits the finished values, then adds the starter bonus and clutch factors. Those come after the
// caps, so a final value can pass them slightly.
void ApplyCapsAndClutch(int battingClub) {
  FinderState& f = Finder();
  const GameState& g = TheGame();
  const records::PlayerRecord& batter = values::Batter();
  const records::PlayerRecord& pitcher = values::Pitcher();
  const double bs = values::Samples().BS;

  // The hit value is settled first because the limits on each kind of hit below compare against
  // it.
  if (f.HitsPer1000 < 25) f.HitsPer1000 = 25;
  if (f.HitsPer1000 > 450) f.HitsPer1000 = 450;
  if (bs < 50 && f.HitsPer1000 > 350) f.HitsPer1000 = 350;
  if (f.HomeRunsPer1000 > 200) f.HomeRunsPer1000 = 200;
  // The hit value counts all hits: no kind of hit may exceed it.
  if (f.HomeRunsPer1000 > f.HitsPer1000) f.HomeRunsPer1000 = f.HitsPer1000;
  if (f.DoublesPer1000 > f.HitsPer1000) f.DoublesPer1000 = f.HitsPer1000;
  if (f.TriplesPer1000 > f.HitsPer1000) f.TriplesPer1000 = f.HitsPer1000;
  if (bs < 50 && f.HomeRunsPer1000 > 150) f.HomeRunsPer1000 = 150;
  // A batter with a tiny sample who has pitched in five or more games is taken for a pitcher and
  // strikes out at least 350 times per 1000.
  if (bs < 20 && batter.Pitching(1).Get(pl::Games) >= 5 && f.StrikeoutsPer1000 < 350) f.StrikeoutsPer1000 = 350;

  const int side = g.FieldingSide;
  // The side's first pitcher counts as the starter for as long as he is the only one used.
  const bool starter = side >= 1 && side <= kSides && g.PitchersUsedCount[static_cast<std::size_t>(side)] == 1;
  f.HitsPer1000 += starter ? 1 : -2;

  // With so few at bats against this hand, both the club-season correction and the clutch factor
  // are skipped.
  if (values::AllowedVsHand(pitcher, 1, g.BatterHand).Get(bl::AtBats) < 50) return;
  const int c = pitcher.Get(pr::ClutchPitching);
  const bool empty = g.BasesOccupied.empty();
  // A rating of 5 is neutral. Higher ratings give up more with the bases empty and less with
  // runners on: a starter rated 7 gets 1.03 and 0.96.
  double clutch = empty ? (starter ? 1 + 0.015 * (c - 5) : 1 + 0.02 * (c - 5))
                        : (starter ? 1 - 0.02 * (c - 5) : 1 - 0.01 * (c - 5));

  // A fixed correction for one club-season, against the clubs numbered 40 and up.
  const int club = side >= 1 && side <= kSides ? league::Game().SideTeamNumber[static_cast<std::size_t>(side)] : 0;
  const std::string city = club >= 0 && club < tm::kTableTeams
                               ? platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(club)].Get(tm::City))
                               : std::string();
  // The search is pinned to position 0, so it is a starts-with test and longer city names also
  // match.
  if (city.rfind("Chicago", 0) == 0 && f.PitcherYear == 1969 && battingClub >= 40) {
    f.WalksPer1000 *= 1.1;
    f.HomeRunsPer1000 *= 1.1;
    // The runner count is set against a random draw, so the extra rise is likelier with more men
    // on and can differ between calls in the same situation.
    if (RunnersOn() >= formulas::RandomNumber(2)) {
      f.HitsPer1000 *= 1.1;
      f.HomeRunsPer1000 *= 1.2;
      f.DoublesPer1000 *= 1.2;
      f.TriplesPer1000 *= 1.2;
    }
  }

  // Too small a real record cancels the clutch factor only; the club-season correction above stays
  // applied.
  if (pitcher.RealPitchingTotals().Get(bl::AtBats) < 100) clutch = 1;
  f.HitsPer1000 *= clutch;
  f.DoublesPer1000 *= clutch;
  f.TriplesPer1000 *= clutch;
  f.HomeRunsPer1000 *= clutch;
  f.WalksPer1000 *= clutch;
}

}  // namespace halvar::engine
