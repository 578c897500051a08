// The pitch that gets away, and the balk: the description and the call, the
// statistics, the runners moving up (a slow runner on third may be played at
// the plate), now and then a runner trying for third. A wild pitch or passed
// ball on a ball that is not ball four ("BALL-WP", "BALL-PB") is only told:
// the base-running decision settles its runners.
#include "engine/results/common/crowd.h"
#include "engine/finder/ball_in_play.h"
#include "engine/finder/stages.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/this_game_line.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/count/count_common.h"
#include "engine/results/count/count_internal.h"
#include "engine/results/count/count_results.h"
#include "engine/results/count/count_state.h"
#include "engine/results/count/pitch_location.h"
#include "engine/running/continuation.h"
#include "engine/core/play_values.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine::count {

namespace {

using enum ResultCode;
namespace pl = records::pitching_line;

constexpr int kCrowdBoo = 90;
constexpr int kUmpireDeadBall = 100;
constexpr int kUmpireSafe = 40;
constexpr int kEventMoves = 2;
constexpr int kMoveCue = 13;
constexpr int kThrowToThirdCue = 103;

constexpr int kAlmostHitHimGroup = 47;
constexpr int kOverTheHeadGroup = 67;
constexpr int kBackstopGroup = 119;
constexpr int kCantHandleItGroup = 120;
constexpr int kGetsPastGroup = 121;
constexpr int kWildPitchGroup = 122;
constexpr int kPassedBallGroup = 123;
constexpr int kBalkGroup = 124;

constexpr int kBallThatGetsAway = 276;     // per 1000: a wild pitch or passed ball that is only a ball
constexpr int kTryForThirdSafe = 75;       // per 100
constexpr int kFastballBase = 91;          // mph, with a draw of up to 100 more, of a fastball worth a line

bool IsWildPitch() { return G().ResultCode == WildPitch; }
bool IsPassedBall() { return G().ResultCode == PassedBall; }

// "Crowd on the next line": a cheer when the home side bats, a groan when it fields.
void CrowdOnNextLine() {
  const auto& g = G();
  const int next = LastLine() + 1;
  if (g.BattingSide == 2) SetCrowdSound(next, kCrowdCheer);
  if (g.FieldingSide == 2) SetCrowdSound(next, kCrowdGroan);
  SetCrowdLevel(next, g.BasesOccupied == "123" ? 0.8 : 0.5);
}

// One of the six stored ball phrases, by a draw of ten.
std::string StoredBallPhrase() {
  static constexpr int kGroups[] = {0, 72, 78, 79, 74, 75};
  const int r = R(10);
  return StoredPhrase(r <= 5 ? kGroups[r] : 73);
}

std::string LowPitch() {
  const int r = R(10);
  if (r == 1) return PhrasePitchLow();
  return r <= 5 ? PhrasePitchLowInside() : PhrasePitchLowOutside();
}

// The catcher's line, ending in "!", that starts the runners' moves.
void CatcherCantHandleIt() {
  const std::string catcher = CatcherName();
  if (R(2) == 1) Append(platform::RTrim(catcher + " " + StoredPhrase(kCantHandleItGroup)));
  else Append(platform::RTrim(StoredPhrase(kGetsPastGroup) + " " + catcher));
  AppendBangToPlayLine();
  G().LineEventMoves[Z(LastLine())] = kEventMoves;
}

// A ball that gets away; the runners are left to the decision.
void BallThatGetsAway() {
  auto& g = G();
  const bool wild = g.ResultCode == BallWildPitch;
  const int r = R(20);
  if (r == 1) {
    Append(PickStoredPitchPhraseC());
    if (R(10) == 1) Append(StoredPhrase(kAlmostHitHimGroup));
  } else if (r == 2) {
    Append(PickStoredPitchPhraseB());
  } else if (r == 3) {
    Append(PickStoredPitchPhraseA());
  } else if (r <= 5) {
    Append(LowPitch());
  } else if (r == 6) {
    Append(StoredBallPhrase());
  } else {
    Append(PhrasePitchInTheDirt());
  }
  CrowdOnNextLine();
  g.ChasingFielderName = CatcherName();
  F().FielderName = CatcherName();
  CatcherCantHandleIt();
  g.ContinuationCode = wild ? ContinueBallWildPitch : ContinueBallPassedBall;
  SettleContinuationIfUnwatched(true);
  // The ball is counted once, as the wild pitch or passed ball it is.
  g.ResultCode = wild ? WildPitch : PassedBall;
}

// How the wild pitch went; false when the dugout lines leave out the backstop.
bool TellTheWildPitch() {
  auto& g = G();
  g.ScoringDecision = "WP";
  CrowdOnNextLine();
  const int r1000 = R(1000);
  if (g.IntentionalWalkOn != CallState::On && SharedPlay().PitchType == "CURVE" && r1000 == 1) {
    Append("wow!");
    Append("he lost that pitch!");
    const auto* pitcher = Player(g.FieldingSide, g.CurrentPitcher);
    const std::string throws = pitcher ? pitcher->Get(records::player::Throws) : std::string();
    if (throws == "L") Append("into the 1st base dugout!");
    if (throws == "R") Append("into the 3rd base dugout!");
    if (R(10) == 1) Replace("into the stands!");
    return false;
  }
  if (g.IntentionalWalkOn == CallState::On) {
    Append(PitcherName() + " threw one over " + BatterName() + "!");
    return true;
  }
  const int r = R(10);
  if (r == 1) {
    Append(PickStoredPitchPhraseC());
    if (R(3) == 1) Append(StoredPhrase(kAlmostHitHimGroup));
  } else if (r == 2) {
    Append(PickStoredPitchPhraseB());
  } else if (r == 3) {
    Append(PickStoredPitchPhraseA());
    Append(platform::RTrim(StoredPhrase(kOverTheHeadGroup)) + " " + CatcherName());
  } else if (r <= 5) {
    Append(LowPitch());
  } else {
    Append(PhrasePitchInTheDirt());
  }
  return true;
}

// Three or more of a kind in one game get a line, and the home crowd boos.
void TellTheGameCount(int count, const std::string& what) {
  auto& g = G();
  if (count <= 2) return;
  const int line = Append(Digits(count) + " " + what + " today!");
  if (count > 4) g.HighlightPlay = true;
  if (g.FieldingSide == 2) {
    SetCrowdSound(line, kCrowdBoo);
    SetCrowdLevel(line + 1, g.BasesOccupied == "123" ? 0.8 : 0.5);
  }
}

// The call line and the statistics.
void TheCall() {
  auto& g = G();
  const std::string pitcher = PitcherName(), catcher = CatcherName();
  if (IsWildPitch()) SharedPlay().WildPitchLine = LastLine();
  RaiseLine();
  if (IsWildPitch()) {
    Replace(StoredPhrase(kWildPitchGroup));
    g.LineEventMoves[Z(LastLine())] = kEventMoves;
    CreditWildPitch();
    TellTheGameCount(this_game::Pitching(g.FieldingSide, g.CurrentPitcher, pl::WildPitches), "wild pitches for " + pitcher);
    return;
  }
  if (IsPassedBall()) {
    Replace(StoredPhrase(kPassedBallGroup));
    ChargePassedBall();
    const int index = Catcher();
    const auto* c = Player(g.FieldingSide, index);
    TellTheGameCount(this_game::PassedBalls(g.FieldingSide, index), "passed balls for " + catcher);
    if (ball_in_play::CatcherFatigueOn() && IsPlayer(index) && ball_in_play::CatcherNeedsRest(g.FieldingSide, index)) {
      Append(catcher + " looks a little tired");
      Append("he's caught" + Spaced(c ? c->Get(records::player::ConsecutiveGamesCaught) : 0) + " straight games");
    }
    return;
  }
  if (R(1000) == 1) {
    Replace(pitcher + " drops the ball");
    RaiseLine();
  }
  Replace(StoredPhrase(kBalkGroup));
  if (R(2) == 1) Replace(pitcher + " balked");
  CrowdOnNextLine();
  SetUmpireSound(LastLine(), kUmpireDeadBall);
  CreditBalk();
}

int RunningRating(int base) {
  const auto& g = G();
  const auto* runner = Player(g.BattingSide, g.RunnerOnBase[Z(base)]);
  return runner ? runner->Get(records::player::BaseRunningRating) : 0;
}

// A runner's move on its own line: the cue, and his picture heads for `base`.
void MoveLine(const std::string& text, int runner, int base) {
  const int line = Append(text);
  SetPlayLineCue(line, kMoveCue);
  if (const int slot = RunnerSlotOf(runner); slot >= 0) TargetRunner(line, slot, base);
}

// The runner now on second tries for third.
void TryForThird() {
  auto& g = G();
  const int runner = g.RunnerOnBase[2];
  const std::string name = LastName(g.BattingSide, runner);
  const bool safe = R(100) <= kTryForThirdSafe;
  g.BallFielder = 2;
  SharedPlay().CoveringFielder = 5;
  Append(name + " is going for third!");
  const int line = Append(CatcherName() + " fires to third");
  SetPlayLineCue(line, kThrowToThirdCue);
  // The line sets no ball target: its cue carries the throw to third.
  if (const int slot = RunnerSlotOf(runner); slot >= 0) TargetRunner(line, slot, 3);
  TargetFielderToBase(line, 5, 3);  // the third baseman takes the throw at his bag
  if (R(3) == 1) Append(name + " slides");
  if (safe) {
    const int call = Append("safe!");
    engine::SetCrowdLevel();
    SetUmpireSound(call, kUmpireSafe);
    AdvanceRunner(2);
    NoteInBatterCell(",23");
    if (IsPassedBall()) RaiseErrorMark(3);
    return;
  }
  Append("out!");
  RecordOut({.Putout = 5, .EarnedRunOut = RunnerHasResponsiblePitcher(2)});
  g.BaseNumber = 2;
  ClearBase();
  g.PlayDescription += ", runner out";
  AdjustCrowdLevel();
  NoteInBatterCell("/25");
}

// The runners, by the bases before the play; false when the play at
// the plate took them over.
bool MoveTheRunners() {
  auto& g = G();
  const std::string bases = g.BasesOccupied;
  const bool balk = g.ResultCode == Balk;
  const bool passed = IsPassedBall();
  const int r10 = R(10), r5 = R(5);
  if ((bases == "13" || bases == "23" || bases == "123") && r10 == 1 && RunningRating(3) < 3 + r5 && !balk) {
    ResultPlayOnRunnerAfterWildPitch();
    return false;
  }
  if (g.RunnerOnBase[3] > 0) {
    bool scores = true;
    if (bases == "13") {
      const int a = R(10), b = R(3), c = R(4), d = R(3);
      scores = a == 1 || b == 1 || (RunningRating(3) >= 3 + c && d == 1) || balk;
    }
    if (scores) {
      // Each base taken on a passed ball is owed to it.
      if (passed) RaiseErrorMark(3);
      MoveLine(LastName(g.BattingSide, g.RunnerOnBase[3]) + " scores", g.RunnerOnBase[3], kHomePlateBase);
      NoteInBatterCell(",3H");
      ScoreRunnerFrom(3);
    }
  }
  if (g.RunnerOnBase[2] > 0 && g.RunnerOnBase[3] == 0) {
    MoveLine(LastName(g.BattingSide, g.RunnerOnBase[2]) + " to third", g.RunnerOnBase[2], 3);
    NoteInBatterCell(",23");
    if (passed) RaiseErrorMark(2);
    AdvanceRunner(2);
  }
  if (g.RunnerOnBase[1] > 0 && g.RunnerOnBase[2] == 0) {
    bool stays = false;
    if (bases == "12" && !balk) {
      const int a = R(5), b = R(5);
      stays = RunningRating(1) <= a && b == 1;
    }
    const std::string name = LastName(g.BattingSide, g.RunnerOnBase[1]);
    if (stays) {
      Append(name + " stayed at first!");
    } else {
      MoveLine(name + " to second", g.RunnerOnBase[1], 2);
      NoteInBatterCell(",12");
      if (passed) RaiseErrorMark(1);
      AdvanceRunner(1);
    }
  }
  if (!balk) {
    const int a = R(10), b = R(4);
    if (g.RunnerOnBase[3] == 0 && g.RunnerOnBase[2] > 0 && a == 1 && RunningRating(2) >= 6 + b) TryForThird();
  }
  return true;
}

// The closing remarks.
void ClosingRemarks() {
  auto& g = G();
  const bool wild = IsWildPitch();
  if (g.ResultCode != Balk) {
    if (wild) CheckNotSharpToday();
    const std::string& pitch = SharedPlay().PitchType;
    const std::string pitcher = PitcherName(), catcher = CatcherName();
    if (pitch == "KNUCKLE" && R(3) == 1) {
      if (wild) Append(pitcher + " lost that knuckler");
      else Append(R(10) == 1 ? "that knuckler danced away from " + catcher : catcher + " lost that knuckler");
    }
    if (pitch == "FAST") {
      const int r3 = R(3), r100 = R(100);
      const int speed = SharedPlay().PitchSpeed;
      if (r3 == 1 && speed > kFastballBase + r100) {
        if (wild) Append("that was a wild" + Spaced(speed) + " mph fastball!");
        else Append(catcher + " couldn't catch that" + Spaced(speed) + " mph fastball");
      }
    }
  }
  SetPlayLineCue(LastLine(), kMoveCue);
}

}  // namespace

}  // namespace halvar::engine::count

namespace halvar::engine {

void ResolveWildPitchPassedBallOrBalk() {
  using namespace count;
  ResetCountPlay();
  auto& g = G();
  if (F().DirtBallMark == 1 && g.Balls <= 2 && g.RunnerOnBase[3] == 0 &&
      (g.ResultCode == WildPitch || g.ResultCode == PassedBall)) {
    if (R(1000) <= kBallThatGetsAway) g.ResultCode = g.ResultCode == PassedBall ? BallPassedBall : BallWildPitch;
  }
  if (g.ResultCode == BallWildPitch || g.ResultCode == BallPassedBall) {
    BallThatGetsAway();
    return;
  }
  g.BattedBallLine = 0;
  StartPlayLogEntry();
  g.PlayDescription = IsWildPitch() ? "Wild pitch" : IsPassedBall() ? "Passed ball" : "Balk";
  WritePlateAppearanceResult(ResultCodeWord(g.ResultCode));
  g.ChasingFielderName = CatcherName();
  bool backstop = true;
  if (IsWildPitch()) {
    backstop = TellTheWildPitch();
  } else if (IsPassedBall()) {
    g.ScoringDecision = "PB";
    CrowdOnNextLine();
    Append(StoredBallPhrase());
    CatcherCantHandleIt();
  }
  if (g.ResultCode != Balk && backstop && R(5) == 1) Append(StoredPhrase(kBackstopGroup));
  TheCall();
  if (!MoveTheRunners()) return;
  ClosingRemarks();
}

}  // namespace halvar::engine
