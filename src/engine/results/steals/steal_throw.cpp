// The steal throw: the first-and-third hand-off to a manager, whether the
// catcher throws, the throw and its error, and the umpire's call.
#include <string>

#include "engine/results/common/crowd.h"
#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_state.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/results/common/result_tallies.h"
#include "engine/results/common/runners.h"
#include "engine/results/common/steal_common.h"
#include "engine/results/steals/steal_stages.h"
#include "engine/results/steals/steal_state.h"
#include "engine/running/continuation.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/loader/load_pitch_counts.h"
#include "records/player_record.h"

namespace halvar::engine::steals {

namespace {

namespace fl = records::fielding_line;
namespace pr = records::player;

// Plays out the throw on a steal whose ruling, RunnerSafe, already stands when PlayStealThrow
// starts. Runners on first and third may be handed to a continuation, and the catcher may hold the
// ball; either ends the play here. Otherwise the throw line comes first, then the receiver, the
// error draw, the cue, and last either the error lines or the umpire's call. The steps share the
// attempt (names, close-call mark) and the shared play (base, ruling, throwing error), so their
// order matters. PlayBase is the base the runner leaves: 1 means a play at second, 3 a play at
// home.
constexpr int kCatcherPosition = 2;
constexpr double kErrorScale = 10000;       // the throwing error is drawn per 10000
constexpr double kTiredCatcherFactor = 1.5;
// The floor is 0.1 per cent on the scale of 10000, the ceiling below 5 per cent and the forced
// error 10 per cent.
constexpr double kErrorFloor = 10;
constexpr double kErrorCeiling = 500;       // for a catcher with real games behind the plate
constexpr double kForcedThrowingError = 1000;  // the developer's forced throwing error
constexpr int kCloseRunnerEnd = 50;         // how far past the base the safe runner's slide ends
constexpr int kOutRunnerEnd = 250;
constexpr int kFarOutExtra = 400;
constexpr int kThrowCueBase = 101;          // cue 101 + base: the throw to the next base
constexpr int kErrorCueFromFirst = 108;     // the throwing error at second
constexpr int kErrorCueFromSecond = 107;    // ... and at third
constexpr int kRunnersOnlyCue = 13;         // runners move, no throw
constexpr int kReceiverAboveTheBag = 40;    // where the covering fielder's picture waits for the throw

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

GameState& G() { return TheGame(); }
StealAttempt& A() { return Steals().Attempt; }
int PlayBase() { return SharedPlay().PlayBase; }
int Chance(int base) { return G().StealSuccessChance[Z(base)]; }
// The going flag alone is not enough: the base must also hold a runner.
bool Going(int base) { return G().RunnersGoing[Z(base)] == 1 && G().RunnerOnBase[Z(base)] > 0; }
Ruling& Safe() { return SharedPlay().RunnerSafe; }

// Runners on first and third with a person managing: the defence
// decides the throw after the lines.
bool HandOffCornersSteal() {
  // Returns true when the play was handed off. Two computer managers, or any bases other than
  // exactly first and third, keep the play in this file.
  auto& g = G();
  if ((g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer) || g.BasesOccupied != "13") return false;
  // The base and the strikeout mark are stored before the continuation is settled, because with
  // nobody watching it can run at once and needs them.
  SharedPlay().StealingRunnerBase = PlayBase();
  SharedPlay().StrikeThreeOnSteal = A().BatterStruckOut;
  g.ContinuationCode = ResultCode::FirstAndThirdSteal;
  SettleContinuationIfUnwatched();
  return true;
}

// The catcher does not throw at a runner sure to make it.
bool CatcherHoldsTheBall() {
  // All five draws are made up front, so the number of random draws does not depend on which tests
  // below are reached.
  const auto& g = G();
  const int a = R(2), b = R(10), c = R(3), d = R(10), e = R(20);
  const int chance = Chance(1);
  // Holding the ball needs a play at second, nobody breaking from third, no sacrifice bunt on and
  // a safe ruling, so a runner ruled out draws a throw unless NoThrowOn is set. With a and c both
  // 1 and e drawn as 5, a chance of 85 holds the ball; with e at 6 the bar is 86 and he throws.
  // When a or c is not 1, the chance must reach the low or middle nineties instead, though a
  // runner on third also satisfies the second test.
  const bool sure = PlayBase() == 1 && (a == 1 || chance >= 90 + b) &&
                    (c == 1 || g.RunnerOnBase[3] > 0 || chance >= 90 + d) && g.RunnersGoing[3] == 0 &&
                    g.SacrificeBuntOn != CallState::On && chance >= 80 + e && Safe() == Ruling::Safe;
  return g.NoThrowOn == 1 || sure;
}

// No throw.
void TellNoThrow() {
  const std::string& catcher = A().CatcherName;
  league::League().MessageText = catcher;
  const std::string runner = RunnerName(PlayBase());
  // An empty line is added first so that the cue and the runner's target have a line to attach to;
  // ReplaceLine then fills in the words.
  const int line = AddLine("");
  SetPlayLineCue(line, kRunnersOnlyCue);
  TargetRunner(line, PlayBase(), PlayBase() + 1);
  const int r = R(10);
  if (r == 1) ReplaceLine("there will be no throw from " + catcher);
  else if (r == 2 || r == 4) ReplaceLine("no throw from " + catcher);
  else if (r == 3) ReplaceLine(catcher + " won't even throw down there");
  else if (r == 5) ReplaceLine(runner + " is safe without a throw");
  else ReplaceLine(runner + " will be in without a throw");
}

// "fires to 2nd", "guns to 2nd", "throws to 2nd" or the thrower and a stored
// phrase, joined as they stand.
std::string ThrowWords(const std::string& thrower, bool toSecond) {
  const std::string base = toSecond ? "2nd" : "3rd";
  const int r = R(10);
  if (r == 1) return thrower + " fires to " + base;
  if (r == 2) return thrower + " guns to " + base;
  if (r == 3) return thrower + " throws to " + base;
  return toSecond ? thrower + " " + Phrase(320) : thrower + " " + Phrase(321);
}

// The delayed double steal: the runner on third breaks once the throw is on its way.
void TellDelayedSteal() {
  // Starts on the empty line that TellTheThrow has already added. If another runner is going, his
  // throw fills that line and the break from third gets a new one; otherwise the break itself
  // takes the waiting line.
  const auto& g = G();
  const std::string& catcher = A().CatcherName;
  const bool fromFirst = Going(1), fromSecond = Going(2);
  if (fromFirst) ReplaceLine(ThrowWords(catcher, true));
  if (fromSecond) ReplaceLine(ThrowWords(catcher, false));
  if (fromFirst || fromSecond) AddLine("");
  const std::string third = FirstName(g.BattingSide, g.RunnerOnBase[3]);
  const int r = R(10);
  ReplaceLine(third + (r == 1   ? " is trying for the plate!"
                       : r == 2 ? " is going for home!"
                       : r == 3 ? " is running home!"
                       : r == 4 ? " is going for home"
                                : " is breaking for the plate!"));
  if (fromFirst || fromSecond) {
    AddLine("");
    if (fromSecond) ReplaceLine(FielderName(5) + " fires home");
    if (fromFirst) ReplaceLine(FielderName(g.BatterHand == 2 ? 6 : 4) + " fires home");
  }
  // Leaves a fresh empty line, because the caller's next ReplaceLine would otherwise overwrite the
  // last thing told here.
  AddLine("");
}

// The throw line.
void TellTheThrow() {
  const auto& g = G();
  AddLine("");
  std::string thrower = A().CatcherName;
  // Drawn before the side is tested, so the draw is used up whichever side the phrasing favours.
  // The first name replaces only the local thrower; later lines still use CatcherName.
  const int r4 = R(4);
  if (phrasing::BiasSide() == g.FieldingSide && r4 == 1) thrower = FirstName(g.FieldingSide, Catcher());
  league::League().MessageText = thrower;
  const int base = PlayBase();
  if (base == 1) ReplaceLine(ThrowWords(thrower, true));
  if (base == 2) ReplaceLine(ThrowWords(thrower, false));
  if (base == 3) {
    if (A().StealingHome == 1) TellDelayedSteal();
    ReplaceLine(Phrase(319));
  }
}

// Who takes the throw.
void SetReceivingFielder() {
  // Has to run before the error draw: it resets ThrowingError to Clean and would wipe out an error
  // already charged. The cue and the call lines then read the receiver set here.
  auto& g = G();
  const int base = PlayBase();
  // Stays in force for a play at the plate, where the catcher himself takes the ball.
  int receiver = kCatcherPosition;
  if (base == 1) receiver = g.BatterHand == 2 ? 4 : 6;
  if (base == 2) receiver = 5;
  g.ReceivingFielder = receiver;
  A().ReceiverName = FielderName(receiver);
  SharedPlay().ThrowingError = ThrowRuling::Clean;
  g.BallFielder = kCatcherPosition;
}

// The catcher's real (set 1) or replay (set 2) error rate behind the plate.
double CatcherErrorRate(const records::PlayerRecord& catcher, int set) {
  const auto line = catcher.Fielding(kCatcherPosition, set);
  const double errors = line.Get(fl::Errors);
  // The added 1 keeps the division defined for a catcher with no chances, who gets a rate of 0.
  // With 5 errors, 600 putouts and 44 assists the rate is 5 / 650, about 0.0077.
  return errors / (errors + line.Get(fl::Putouts) + line.Get(fl::Assists) + 1);
}

// The chance of a throwing error, per 10000.
double ThrowingErrorChance() {
  // Works in stages: a base from the fielding value, a factor for tiredness, a pull towards the
  // real error rate, the limits, then the cases that force the result. The forcing comes last so
  // that the floor cannot lift a zero again.
  const auto& g = G();
  const int catcher = Catcher();
  Finder().ChanceScale = static_cast<std::int32_t>(kErrorScale);
  // Guards every index of the rating and rest tables. An unknown catcher counts as a perfect 1.0
  // and is not looked up as tired.
  const bool known = IsPlayer(catcher) && catcher <= kLineupPlayers && scoring::IsSide(g.FieldingSide) &&
                     g.FieldingSide < league::kRatingSlots;
  const double value =
      known ? league::PositionRatings().PositionFieldingValues[kCatcherPosition][Z(g.FieldingSide)][Z(catcher)] : 1.0;
  // A value of 0.99 gives 3 * (100 + 1) = 303, or 3.03 per cent; a perfect 1.0 gives 3, which the
  // floor raises to 10. A tired catcher turns 303 into 454.5.
  double e = 3 * ((1 - value) * kErrorScale + 1);
  if (known && league::PitchCountLoad().CatcherNeedsRest[Z(g.FieldingSide)][Z(catcher)] == 1) e *= kTiredCatcherFactor;
  if (IsPlayer(catcher)) {
    const auto& record = scoring::Player(g.FieldingSide, catcher);
    const double real = CatcherErrorRate(record, 1), replay = CatcherErrorRate(record, 2);
    // Without errors in both the real and the replay line there is no ratio to steer by, and the
    // chance is left as it is.
    if (real > 0 && replay > 0 && record.Fielding(kCatcherPosition, 1).Get(fl::Errors) != 0) {
      // The replay error rate is drawn towards the real one.
      const double q = replay / real;
      // The random margin of up to a tenth softens the switch: a replay rate 5 per cent above the
      // real one halves the chance about half the time, and one more than 10 per cent above always
      // does. The second draw is made only when the first test fails.
      if (q > 1 + 0.1 * Uniform()) e *= 0.5;
      else if (q < 1 - 0.1 * Uniform()) e *= 1.5;
    }
    if (e < kErrorFloor) e = kErrorFloor;
    // The cap needs real games caught, so a man without any keeps a higher chance. For a tired
    // catcher at 454.5 whose replay rate runs low, 1.5 times gives 681.75, cut to 500.
    if (e > kErrorCeiling && record.Fielding(kCatcherPosition, 1).Get(fl::Games) != 0) e = kErrorCeiling;
  } else if (e < kErrorFloor) {
    e = kErrorFloor;
  }
  const int base = PlayBase();
  // No error is drawn at third when the runner from first goes too, at home, or with two or more
  // men on: BasesOccupied has one character for each occupied base.
  if ((Going(1) && base == 2) || base == 3 || g.BasesOccupied.size() >= 2 || g.NoThrowOn == 1) e = 0;
  // The developer's setting replaces the computed chance altogether, including the zeros just set
  // for several runners. When fake results are visible without a forced error, errors are switched
  // off.
  if (g.QuickPlayOn == 0 && Finder().FakeResultsVisible) {
    e = Finder().FakeThrowingError ? kForcedThrowingError : 0;
    if (g.NoThrowOn == 1) e = 0;
  }
  return e;
}

// Marks the play, charges the catcher and counts the error both in total and by position. The mark
// is what later picks the error cue, sends the narration to TellThrowingError and rules out a
// replay review.
void ChargeThrowingError() {
  SharedPlay().ThrowingError = ThrowRuling::Error;
  ChargeError({.Position = kCatcherPosition, .PreventedOut = false});
  auto& tallies = TheResultTallies();
  ++tallies.ThrowingErrorTotal;
  ++tallies.ThrowingErrorsByPosition[kCatcherPosition];
  RaiseErrorMarks();
}

// The throw's cue.
void CueTheThrow() {
  auto& s = Steals();
  const int base = PlayBase();
  // The runner's slide ends further off the base on an out; the far-out mark
  // of an earlier call holds for this one steal.
  int runnerEnd = Safe() == Ruling::Safe ? kCloseRunnerEnd : kOutRunnerEnd + R(100);
  // TellOutCall sets this mark after the cue has been made, so it is read by the next throw that
  // gets here and cleared at once, even on a play at home. An out with 40 drawn then ends at 250 +
  // 40 + 400 = 690 past the base.
  if (s.FarOutCall) runnerEnd += kFarOutExtra;
  s.FarOutCall = false;
  if (base == 1 || base == 2) {
    // He slides in at the next base, that far past it.
    const auto [x, y] = BaseSpotOnPicture(base + 1);
    // A spot of 0, 0 leaves the line without targets, but the cue below is still set.
    if (x > 0 || y > 0) {
      TargetRunnerAt(CurrentLine(), base, x + runnerEnd, y);
      TargetFielderAt(CurrentLine(), G().ReceivingFielder, x, y - kReceiverAboveTheBag);
    }
    // A throw to second gets cue 102 and one to third 103, unless an error replaces it.
    int cue = kThrowCueBase + base;
    if (SharedPlay().ThrowingError == ThrowRuling::Error) cue = base == 1 ? kErrorCueFromFirst : kErrorCueFromSecond;
    SetPlayLineCue(CurrentLine(), cue);
  }
  if (G().NoThrowOn == 1) SharedPlay().ThrowingError = ThrowRuling::Clean;
}

// The throw gets away.
void TellThrowingError() {
  auto& g = G();
  g.ChasingFielderName = A().ReceiverName;
  if (R(2) == 1) {
    AddLine(Phrase(170 + R(3)));
    AddLine(Phrase(175) + " " + A().ReceiverName + "!");
  } else {
    const int r = R(10);
    const char* start = r <= 2   ? "the throw is into "
                        : r == 3 ? "the throw went into "
                        : r <= 5 ? "the throw sailed into "
                        : r == 6 ? "the throw goes into to "
                                 : "and the throw went into ";
    // A throw past second ends up in center field, one past third in left.
    AddLine(std::string(start) + (PlayBase() == 1 ? "center" : "left") + " field!");
  }
  const int catcher = Catcher();
  // The tiredness lines follow the same rest mark that raised the error chance, and check the
  // player and side before indexing the table.
  if (IsPlayer(catcher) && catcher <= kLineupPlayers && g.FieldingSide < league::kRatingSlots &&
      league::PitchCountLoad().CatcherNeedsRest[Z(g.FieldingSide)][Z(catcher)] == 1) {
    AddLine(A().CatcherName + " looks a little tired");
    const int straight = scoring::Player(g.FieldingSide, catcher).Get(pr::ConsecutiveGamesCaught);
    AddLine("he's caught " + std::to_string(straight) + " straight games");
  }
}

// The close-play lines both calls share: "it'll be close" and the slide.
void TellCloseArrival() {
  // Two separate even draws, so either line, both or neither may appear. Either one sets
  // CloseCallMark, which MarkForReview needs; when both fail the play cannot be reviewed.
  auto& a = A();
  if (R(2) == 1) {
    AddLine(Phrase(114));
    a.CloseCallMark = 1;
  }
  if (R(2) == 1) {
    a.CloseCallMark = 1;
    AddLine(R(2) == 1 ? a.RunnerName + " " + Phrase(227) : a.RunnerName + " " + Phrase(322));
    auto& g = G();
    // The slide line also records who slides and from which base; without that line both values
    // keep what they held.
    g.SlidingRunner = g.RunnerOnBase[Z(PlayBase())];
    g.SlidingRunnerBase = PlayBase();
  }
}

// The throw in the dirt or high; on a safe call the receiver's pick is rarer.
void TellThrowOnTarget(bool outCall) {
  const int base = PlayBase();
  // One throw in thirty is off target. The draw comes before the base test, so it is used up on a
  // play at home as well.
  const int r30 = R(30);
  if (!(r30 == 1 && (base == 1 || base == 2))) return;
  const std::string& receiver = A().ReceiverName;
  if (R(10) <= 3) {
    AddLine(Phrase(172));
    // An out needs the receiver to have come up with the ball, so his pick is told each time; on a
    // safe call it is told once in five.
    if (outCall || R(5) == 1) AddLine(receiver + " " + Phrase(168));
  } else {
    AddLine(Phrase(171));
    if (outCall || R(5) == 1) {
      AddLine(receiver + " " + Phrase(64) + "..");
      AddLine(Phrase(170));
    }
  }
}

// Tells an out in one of two ways, by how likely the steal was: an out against a good chance reads
// as a close play, one against a poor chance as routine.
void TellOutCall() {
  auto& a = A();
  const int base = PlayBase();
  const int r70 = R(70);
  // With a chance of 60, a draw of 29 gives 59 and a close play, while 30 gives 60 and a plain
  // out.
  if (30 + r70 < Chance(base)) {
    TellCloseArrival();
    TellThrowOnTarget(true);
    SetHitSound(3);
    G().ChasingFielderName = a.ReceiverName;
    PhraseApplyTag();
    const int r = R(10);
    if (r <= 2) {
      AddLine("he is..");
      AddLine("out");
    } else if (r <= 5) {
      AddLine(a.RunnerName + " " + Phrase(295));
    } else if (r == 6) {
      AddLine("..");
      AddLine("out");
    } else {
      AddLine("out");
    }
    AdjustCrowdLevel();
  } else {
    const int r3a = R(3);
    // Only a chance below 20 allows the far-out line, one time in three. It also sets FarOutCall
    // and clears the close-call mark, so such an out cannot go to review.
    if (r3a == 1 && Chance(base) < 20) {
      AddLine(Phrase(115));
      Steals().FarOutCall = true;
      a.CloseCallMark = 0;
    }
    SetHitSound(3);
    G().ChasingFielderName = a.ReceiverName;
    if (R(5) == 1) PhraseApplyTag();
    AddLine(R(10) == 1 ? "he's out" : "out");
    // A fresh draw, so the mocking line can come with or without the far-out line above.
    const int r3b = R(3);
    if (r3b == 1 && Chance(base) < 20) {
      const int r = R(10);
      AddLine(r == 1 ? "by a mile" : r == 2 ? "not even close" : "he never had a chance");
    }
    // The remark on the runner's judgment needs a lone runner on first and a steal flagged as
    // risky.
    if (G().BasesOccupied == "1" && Finder().OwnStealRisky == 1) {
      a.CloseCallMark = 0;
      const int r = R(10);
      const std::string& name = a.RunnerName;
      AddLine(r <= 2   ? "odd decision by " + name
              : r <= 4 ? "not sure what " + name + " was thinking"
              : r <= 8 ? name + " may have missed a sign"
                       : "strange decision by " + name);
    }
  }
  SetUmpireSound(50);
  AdjustCrowdLevel();
}

// The mirror of the out call: being safe against a poor chance reads as close. A chance below 40
// always does, and one of 90 or more never does.
void TellSafeCall() {
  auto& a = A();
  const int base = PlayBase();
  const int r50 = R(50);
  // With a chance of 60, a draw of 21 gives 61 and a close play, while 20 gives 60 and an easy
  // one.
  if (Chance(base) < 40 + r50) {
    TellCloseArrival();
    TellThrowOnTarget(false);
    SetHitSound(3);
    G().ChasingFielderName = a.ReceiverName;
    if (R(5) == 1) PhraseApplyTag();
    const int r = R(10);
    if (r <= 2) {
      AddLine("he is..");
      AddLine("safe!");
    } else if (r <= 5) {
      AddLine(a.RunnerName + " " + Phrase(294));
    } else if (r == 6) {
      AddLine("..");
      AddLine("safe!");
    } else {
      AddLine("safe!");
    }
    engine::SetCrowdLevel();
    engine::SetCrowdLevel();
  } else {
    SetHitSound(3);
    if (R(10) <= 5) {
      const int r = R(10);
      AddLine(r == 1 ? "he's safe" : r == 2 ? "he's in there" : "safe");
      const int r50b = R(50);
      const int r2 = R(2);
      // Overwrites the safe line just added instead of adding another. A chance of 95 passes with
      // a draw of 44 but not 45, and then only half the time.
      if (Chance(base) > 50 + r50b && r2 == 1) ReplaceLine("he's in there easily");
    } else {
      AddLine(Phrase(113));
      AddLine("safe");
    }
    engine::SetCrowdLevel();
  }
  SetUmpireSound(40);
}

// The runner from third on a squeezed pitchout with the bases loaded.
void RedecideSqueezedRunner() {
  // Replaces the ruling made earlier, so it must run before the call is chosen. With a running
  // rating of 45, a draw of 45 is safe and 46 is out.
  const auto& g = G();
  if (g.BasesOccupied != "123" || g.SuicideSqueezeOn != CallState::On || g.PitchingMode != PitchingMode::Pitchout) return;
  Safe() = R(100) <= RunningRating(g.BattingSide, g.RunnerOnBase[3]) ? Ruling::Safe : Ruling::Out;
}

// A close call at second can be challenged.
void MarkForReview() {
  const auto& g = G();
  const int r3 = R(3);
  // The error test matters because the close-call mark is cleared only on the path without an
  // error; after an error, a mark from an earlier steal could still stand. One close play in three
  // at second is marked.
  if (g.NoThrowOn != 1 && PlayBase() == 1 && A().CloseCallMark == 1 && SharedPlay().ThrowingError != ThrowRuling::Error && r3 == 1)
    Finder().ReplayReviewPlay = Safe() == Ruling::Safe ? "STEAL-SAFE" : "STEAL-OUT";
}

}  // namespace

// Returns false when the play was handed to the continuation, which still has to decide it, and
// true when it was told to its end here.
bool PlayStealThrow() {
  if (HandOffCornersSteal()) return false;
  A().CatcherName = FielderName(kCatcherPosition);
  Finder().FielderName = A().CatcherName;  // never an earlier play's fielder
  if (CatcherHoldsTheBall()) {
    TellNoThrow();
    return true;
  }
  TellTheThrow();
  SetReceivingFielder();
  const int base = PlayBase();
  if (base == 1 || base == 2) {
    const double e = ThrowingErrorChance();
    // A chance of 303 charges an error on draws up to 303 of 10000; a chance of 0 charges none.
    if (R(10000) <= e) ChargeThrowingError();
  }
  // Comes after the error draw because the cue for a throw that gets away differs from that for a
  // clean one.
  CueTheThrow();
  if (SharedPlay().ThrowingError == ThrowRuling::Error) {
    TellThrowingError();
  } else {
    RedecideSqueezedRunner();
    // Both calls read the runner's name and add to the close-call mark, so the two are set afresh
    // just before.
    A().RunnerName = RunnerName(PlayBase());
    A().CloseCallMark = 0;
    if (Safe() == Ruling::Out) TellOutCall();
    else TellSafeCall();
  }
  MarkForReview();
  return true;
}

}  // namespace halvar::engine::steals
