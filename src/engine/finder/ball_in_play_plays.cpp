// The rare and situational plays that may replace the rolled result, and the
// called bunt.
#include <algorithm>
#include <cstdlib>

#include "engine/finder/ball_in_play.h"
#include "engine/finder/forced_text.h"
#include "engine/finder/stages.h"
#include "formulas/random.h"
#include "engine/core/result_codes.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine {

using namespace ball_in_play;

namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;

std::size_t Index(int value) { return static_cast<std::size_t>(value); }

// The result code lives in the shared game state, so a code set here is at once visible through
// references that later steps hold. Steps do not merge their results: the last one to call this
// wins.
void SetCode(ResultCode code) { TheGame().ResultCode = code; }

// Hit batters of the current game (statistic set 3, both hands).
int HitByPitchThisGame(const records::PlayerRecord& p, bool batting) {
  if (batting) return p.BattingBothHands(3, bl::HitByPitch);
  return p.PitchingAllowedBothHands(3, bl::HitByPitch);
}

// StealOn, HitAndRunOn and RunAndHitOn must be exactly Off, while PickoffThrow and
// IntentionalWalkOn only have to differ from On. Any further CallState value would therefore block
// in the first group but pass in the second.
bool NoRunnerPlayCalled() {
  const GameState& g = TheGame();
  return g.StealOn == CallState::Off && g.HitAndRunOn == CallState::Off && g.RunAndHitOn == CallState::Off && g.PickoffThrow != CallState::On &&
         g.IntentionalWalkOn != CallState::On;
}

// A strikeout or walk that the count completed in pitch-by-pitch play.
bool CountEndedPitch() {
  const GameState& g = TheGame();
  return g.PitchByPitchMode == 1 &&
         codes::IsOneOf(g.ResultCode, {ResultCode::Strikeout, ResultCode::StrikeoutReached,
                                       ResultCode::StrikeoutReachedSecond, ResultCode::Walk});
}

// Step 1: a foul ball in foul territory keeps the plate appearance going.
void ExtraFoul() {
  const GameState& g = TheGame();
  const int r = formulas::RandomNumber(100);
  // True until the first out of the first inning while side 2 is not batting; the extra foul is
  // held back for these batters.
  const bool visitorsFirstBatters = g.BattingSide != 2 && g.Inning <= 1 && g.Outs <= 0;
  if (g.PitchByPitchMode == 0 && g.TakePitchOn != 1 && !LimitVideoExtrasOn() && !visitorsFirstBatters &&
      r <= ParkFoulTerritory())
    SetCode(ResultCode::Foul);
}

// Step 2: a batter or pitcher already involved in a hit batter makes a walk more likely.
void HitBatterTwice() {
  // The walk replaces only a result that is already HitByPitch, so the usual chance of a hit
  // batter is untouched until the batter or the pitcher has one in this game. The two checks are
  // independent: with both histories present the hit batter survives only 3 in 10 times 2 in 10,
  // or 6 percent.
  const GameState& g = TheGame();
  if (g.PitchByPitchMode != 0 || g.ResultCode != ResultCode::HitByPitch) return;
  const int batterHits = HitByPitchThisGame(Batter(), true);
  const int pitcherHits = HitByPitchThisGame(Pitcher(), false);
  const int r1 = formulas::RandomNumber(10);
  if (batterHits > 0 && r1 <= 7) SetCode(ResultCode::Walk);
  const int r2 = formulas::RandomNumber(10);
  if (pitcherHits > 0 && r2 <= 8) SetCode(ResultCode::Walk);
}

// Step 3: the developer's forced results, on the game screen only: the
// frame's fields, then the window's text over them, shown or not.
void DeveloperForcedResult() {
  if (TheGame().ScreenlessPlay != 0) return;
  // The order decides which forced result stands: a non-empty word is applied after the frame's
  // fields and can replace what they set. Steps that run later may still replace either one.
  if (Finder().FakeResultsVisible) ApplyForcedResult();
  const std::string word = platform::Trim(ForcedText().Text);
  if (word.empty()) return;
  ForceResultWord(platform::UCase(word));
}

// Step 5: the hidden-ball trick.
void HiddenBall() {
  GameState& g = TheGame();
  BallInPlayState& b = Ball();
  // Cleared on every call, before the odds are tested, so a base from an earlier play cannot
  // linger when the trick does not come up.
  b.HiddenBallBase = 0;
  const int r1 = formulas::RandomNumber(1000);
  const int r2 = formulas::RandomNumber(60);
  // Both draws must be 1, which is one chance in 1000 times 60, or 60000, and only before the
  // first ball or strike of the count.
  if (!(r1 == 1 && r2 == 1 && g.Balls == 0 && g.Strikes == 0)) return;
  for (int base = 1; base <= 3; ++base) {
    if (!RunnerOn(base)) continue;
    const records::PlayerRecord& runner = SidePlayer(g.BattingSide, g.RunnerOnBase[Index(base)]);
    const int rRating = formulas::RandomNumber(10);
    const int rAge = formulas::RandomNumber(20);
    const int rAny = formulas::RandomNumber(10);
    // Any one test is enough. The age test passes when age is below 20 plus a draw of 1 to 20, so
    // a runner of 20 always passes, one of 30 passes on draws of 11 or more, and one of 40 never
    // does. The loop does not stop at a match, so with several runners the highest qualifying base
    // and its fielder are kept.
    if (runner.Get(pr::BaseRunningRating) >= rRating || runner.Get(pr::Age) < rAge + 20 || rAny == 1) {
      b.HiddenBallBase = base;
      if (base == 1) BallFielder() = 3;
      if (base == 2) BallFielder() = formulas::RandomNumber(2) == 1 ? 6 : 4;
      if (base == 3) BallFielder() = 5;
    }
  }
  // Without a qualifying runner the base is still 0 and the rolled result stays. Otherwise the
  // trick works one time in three, and the failed attempt also replaces the result.
  if (b.HiddenBallBase > 0 && g.Balls == 0 && g.Strikes == 0) {
    SetCode(formulas::RandomNumber(3) == 1 ? ResultCode::Hidden : ResultCode::HiddenFailed);
  }
}

// Step 6: the catcher throws behind the runner on first.
void CatcherPickoff() {
  GameState& g = TheGame();
  if (g.PitchingMode == PitchingMode::Pickoff) return;
  // With a take called, only 1 case in 100 goes on to the remaining tests.
  if (g.TakePitchOn == 1) {
    const int r = formulas::RandomNumber(100);
    if (r <= 99) return;
  }
  // A strikeout or walk reached pitch by pitch must stand; replacing it here would lose the end of
  // the plate appearance.
  if (CountEndedPitch()) return;
  const records::PlayerRecord& catcher = Fielder(2);
  const int r40 = formulas::RandomNumber(40);
  const int r10 = formulas::RandomNumber(10);
  const int r3 = formulas::RandomNumber(3);
  // With first base empty the count is 0, which keeps the player lookup away from an empty slot.
  // Since the lowest draw for r3 is 1, a runner who has no times caught stealing in this record
  // never draws the throw.
  const int runnerCaught =
      RunnerOn(1) ? SidePlayer(g.BattingSide, g.RunnerOnBase[1]).BattingExtra(1).Get(be::CaughtStealing) : 0;
  if (!(r40 == 1 && catcher.Get(pr::CatcherArm) >= r10 && RunnerOn(1) && NoRunnerPlayCalled() && g.Balls < 3 &&
        g.Strikes < 2 && runnerCaught >= r3))
    return;
  const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  const int rMargin = formulas::RandomNumber(2);
  const int rAny = formulas::RandomNumber(10);
  // The throw belongs to close games: a margin of up to 3 runs always passes, 4 runs passes half
  // the time through rMargin, and larger margins pass only on the 1 in 10 draw.
  if (margin <= rMargin + 2 || rAny == 1) SetCode(ResultCode::CatcherPickoff);
}

// Step 7: a foul ball off the catcher's mask.
void FoulOffMask() {
  GameState& g = TheGame();
  if (g.PitchingMode == PitchingMode::Pickoff) return;
  if (CountEndedPitch()) return;
  const int r = formulas::RandomNumber(1000);
  if (r == 1 && NoRunnerPlayCalled()) {
    SetCode(ResultCode::CatcherDinged);
    Ball().CatcherBlocked = 1;
  }
}

// Steps 8 and 9: the hit-and-run's foul ball and its miss.
void HitAndRunFoulOrMiss() {
  GameState& g = TheGame();
  // The foul is tried first and the miss afterwards, so a miss can turn a foul just set into a
  // steal.
  const int r5 = formulas::RandomNumber(5);
  if (g.HitAndRunOn == CallState::On && g.TakePitchOn != 1 && !LimitVideoExtrasOn() && g.PitchByPitchMode != 1 && r5 == 1)
    SetCode(ResultCode::Foul);

  if (g.PitchByPitchMode != 0 || g.HitAndRunOn != CallState::On) return;
  // This value stands for any rating outside 0 to 10. The table is compared with a strict
  // less-than against a draw of 1 to 100, so the real chance is one point lower: rating 5 gives 9,
  // which misses on draws 1 to 8, and rating 10 gives 1, which never misses.
  int miss = 70;
  switch (Batter().Get(pr::HitAndRunRating)) {
    case 10: miss = 1; break;
    case 9: miss = 2; break;
    case 8: miss = 3; break;
    case 7: miss = 5; break;
    case 6: miss = 7; break;
    case 5: miss = 9; break;
    case 4: miss = 11; break;
    case 3: miss = 13; break;
    case 2: miss = 20; break;
    case 1: miss = 35; break;
    case 0: miss = 90; break;
    default: break;
  }
  if (formulas::RandomNumber(100) < miss) {
    // The batter misses and the runner is on his own; the finder and the
    // pitch step each keep this mark.
    g.StealOnPitch = 1;
    TheGame().StealOnPitch = 1;
    // The play goes on as a steal, so both hit-and-run calls are switched off; later steps that
    // test them would otherwise still treat the pitch as a hit-and-run.
    SetCode(ResultCode::Steal);
    g.HitAndRunOn = CallState::Off;
    g.RunAndHitOn = CallState::Off;
  }
}

// Step 12: time out, a grounder that hits a runner, catcher's interference.
void Interruptions() {
  GameState& g = TheGame();
  // Any of these calls keeps the rolled result clear of interruptions. The blocks below run in
  // order and each may overwrite the one before, so a catcher's interference replaces a time out.
  if (g.RunAndHitOn == CallState::On || g.SacrificeBuntOn == CallState::On || g.StealOn == CallState::On || g.HitAndRunOn == CallState::On) return;
  if (codes::IsPitchCode(g.ResultCode)) return;
  {
    const int r1 = formulas::RandomNumber(1000);
    const int r2 = formulas::RandomNumber(500);
    if (r1 == 1 && r2 == 1) SetCode(ResultCode::Time);
  }
  {
    const int r750 = formulas::RandomNumber(750);
    const int r100 = formulas::RandomNumber(100);
    const std::string bases = Bases();
    // Needs a runner but not full bases. With first or second occupied the 1 in 750 draw decides
    // alone; with only third occupied r100 must also be 1, giving 1 in 75000.
    if (r750 == 1 && g.ResultCode == ResultCode::GroundBall && bases != "123" && !bases.empty() &&
        (RunnerOn(1) || RunnerOn(2) || r100 == 1))
      SetCode(ResultCode::HitRunner);
  }
  {
    const int r100 = formulas::RandomNumber(100);
    const int range = Fielder(2).Get(pr::RangeRating, 2);
    // A higher range rating makes interference rarer. Range 6 draws from 2000, and with the 40
    // percent test that comes to 1 in 5000. The added 200 keeps the draw's upper limit positive at
    // range 0.
    const int r = formulas::RandomNumber(300 * range + 200);
    if (r100 <= 40 && r == 1) SetCode(ResultCode::CatcherInterference);
  }
}

// Step 13: a runner caught between bases on a grounder.
void Rundown() {
  const GameState& g = TheGame();
  if (g.SacrificeBuntOn == CallState::On || g.StealOn == CallState::On) return;
  if (codes::IsPitchCode(g.ResultCode)) return;
  const int r = formulas::RandomNumber(14);
  const std::string bases = Bases();
  // Only a result that is still a ground ball qualifies, so a grounder already changed to a time
  // out or a hit runner is left alone. First base must be empty, which means no runner is forced
  // to leave his base.
  if (g.ResultCode == ResultCode::GroundBall && g.Outs < 2 && r == 1 && (bases == "2" || bases == "3" || bases == "23"))
    SetCode(ResultCode::RundownGroundBall);
}

// Step 14: the pitcher's strikeouts in a row.
void CountStrikeoutsInARow() {
  const GameState& g = TheGame();
  // These checks guard the array indexes below; pitcher 0 is accepted, and an index outside the
  // range skips the count altogether.
  if (g.FieldingSide < 1 || g.FieldingSide > kSides || g.CurrentPitcher < 0 || g.CurrentPitcher > kLineupPlayers)
    return;
  std::int32_t& row = Ball().ConsecutiveStrikeouts[Index(g.FieldingSide)][Index(g.CurrentPitcher)];
  if (g.ResultCode == ResultCode::Strikeout) {
    // Pitches and delays that leave the plate appearance open keep the run of strikeouts as it is,
    // while every other code ends it. A strikeout, two fouls and another strikeout thus count as
    // 2.
    row += 1;
  } else if (!codes::IsOneOf(g.ResultCode, {ResultCode::Foul, ResultCode::Ball, ResultCode::Strike,
                                            ResultCode::RainDelay, ResultCode::MiscDelay})) {
    row = 0;
  }
}

}  // namespace

// Runs the steps in a fixed order over one shared result code, so moving a step changes which play
// wins. The strikeout count comes last because it must see the final code.
void ResolvePlaysAroundPitch() {
  const bool buntCalled = TheGame().SacrificeBuntOn == CallState::On;
  // A called bunt comes straight from the routing and starts at the bunt.
  if (!buntCalled) {
    ExtraFoul();
    HitBatterTwice();
    DeveloperForcedResult();
    if (formulas::RandomNumber(1000) == 1) PickOddPlayBasesEmpty();
    HiddenBall();
    CatcherPickoff();
    FoulOffMask();
    HitAndRunFoulOrMiss();
  } else {
    ResolveBunt();
  }
  // Tested after either branch, so a called bunt can also end in a mishap, but never with the
  // bases empty.
  if (!BasesEmpty()) CheckPitchMishap();
  Interruptions();
  Rundown();
  CountStrikeoutsInARow();
}

namespace {

// A bunt rating as stored (100 + rating).
int BuntRating(int stored) { return stored - 100; }

// The catcher, first and third basemen, each a step better or worse than an
// average fielder (range 6) at stopping a bunt.
double AfterCornerFielders(double p) {
  const int side = TheGame().FieldingSide;
  // Each fielder shifts the chance by 6 minus his range. Ranges of 8, 6 and 5 change it by -2, 0
  // and +1, so a chance of 50 becomes 49.
  for (int position : {2, 3, 5}) p = p - PositionRange(position, side, FielderIndex(position)) + 6;
  return p;
}

// Two strikes and a foul bunt: a strikeout.
void FoulBunt() {
  const GameState& g = TheGame();
  SetCode(g.Strikes + 1 == g.StrikesForStrikeout ? ResultCode::Strikeout : ResultCode::Foul);
}

}  // namespace

void ResolveBunt() {
  GameState& g = TheGame();
  BallInPlayState& b = Ball();
  const records::PlayerRecord& batter = Batter();
  const std::string bases = Bases();
  const bool twoStrikes = g.Strikes + 1 == g.StrikesForStrikeout;

  b.BuntKind = BuntKind::Sacrifice;
  // The situation only sets the default; an explicit SAC or HIT call below overrides it, even with
  // nobody on or two out.
  if (bases.empty() || g.Outs == 2) b.BuntKind = BuntKind::ForHit;
  if (g.BuntCall == "SAC") b.BuntKind = BuntKind::Sacrifice;
  if (g.BuntCall == "HIT") b.BuntKind = BuntKind::ForHit;

  const int hitRating = BuntRating(batter.Get(pr::BuntHitRating));
  const int sacRating = BuntRating(batter.Get(pr::BuntSacRating));
  const InfieldAlign infield = g.InfieldAlignment;
  double p = 0;
  if (b.BuntKind == BuntKind::ForHit) {
    p = 36;
    // The draw spreads the change over the years: batters up to 1930 always lose the 5 points,
    // those after 1979 never do, and a 1955 batter loses them on half the draws.
    if (Core().BatterYear <= 1929 + formulas::RandomNumber(50)) p -= 5;
    p += (hitRating - 8.5) * 5;
    p = AfterCornerFielders(p);
    if (infield == InfieldAlign::Corners || infield == InfieldAlign::In) p *= 0.2;
    if (infield == InfieldAlign::InThird) p *= 0.5;
    if (g.Outs == 2) p *= 0.8;
  } else {
    p = 80 + (sacRating - 6.5) * 5;
    if (sacRating == 0) p -= 20;
    p = AfterCornerFielders(p);
    if (infield == InfieldAlign::Corners || infield == InfieldAlign::In) {
      p = p * 0.85 - 5;
    } else if (infield == InfieldAlign::InThird) {
      p = p * 0.9 - 3;
    } else {
      p *= 1.1;
    }
    // This floor comes before the factors below, so they can still push the chance under it.
    // Rating 8 has a floor of 40, which becomes 32 with runners on first and second.
    if (p < 5 * sacRating) p = 5 * sacRating;
    if (bases != "1" && bases != "13") p *= 0.8;
    if (g.SuicideSqueezeOn == CallState::On) p *= 0.8;
    // Bases "2" also took the 0.8 factor above, so the two together leave 0.92 of the chance.
    if (bases == "2") p *= 1.15;
  }
  if (twoStrikes) p *= 0.5;
  // The cap leaves room for failure: rating 8 with average fielders, a normal infield and a runner
  // on first gives 87.5 times 1.1, or 96.25, and succeeds on draws 1 to 96.
  p = std::min(p, 97.0);
  if (bases.empty()) p = std::min(p, 55.0);
  p = std::max(p, 1.0);

  SetCode(ResultCode::BadBunt);
  if (formulas::RandomNumber(100) < p) SetCode(ResultCode::GoodBunt);

  if (g.ResultCode == ResultCode::BadBunt) {
    if (!bases.empty()) {
      if (formulas::RandomNumber(10) <= 8) FoulBunt();
      // A runner on third gives the bad bunt a second chance to go foul. It stays fair 2 times in
      // 10 without him, but only 0.2 times 0.3, or 6 percent, with him.
      const int r = formulas::RandomNumber(10);
      if (RunnerOn(3) && r <= 7) FoulBunt();
    } else if (formulas::RandomNumber(10) <= 8) {
      FoulBunt();
    }
  }

  if (g.PitchByPitchMode == 1) {
    // The chance that this pitch is not bunted at all, which replaces even a good bunt. Rating 9
    // gives 39 minus 10, or 29 percent, and half of those pitches become balls. A strike or ball
    // that completes the count becomes the strikeout or walk.
    const double q = std::clamp(39 - (sacRating - 6.5) * 4, 10.0, 95.0);
    if (formulas::RandomNumber(100) <= q) {
      SetCode(twoStrikes ? ResultCode::Strikeout : ResultCode::Strike);
      if (formulas::RandomNumber(2) == 1) SetCode(g.Balls + 1 >= g.BallsForWalk ? ResultCode::Walk : ResultCode::Ball);
    }
  }
}

}  // namespace halvar::engine
