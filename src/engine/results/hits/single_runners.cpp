// The single's runner phase: the extra base, every runner's move and the
// batter's, the decision left for the base-running decisions, and the close.
#include <algorithm>

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/this_game_line.h"
#include "engine/core/runner_slots.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/hits/hit_common.h"
#include "engine/results/hits/hits_internal.h"
#include "engine/running/continuation.h"
#include "league/files/team_slots.h"

namespace halvar::engine::hits {

using enum ResultCode;

namespace {

// Slot of RunnerOnBase just past third, holding a runner who has come home.
constexpr int kHomeSlot = 4;
constexpr int kParkedScorerSlot = 5;  // a runner home on an error waits here while the next one comes in

bool KindIs(SingleHitKind kind) { return G().SingleHitKind == kind; }
bool ErrorOnSingle() { return SP().OutfieldErrorOnPlay; }
bool OneOf(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Answers 1 with the bases empty as well, so the result works as an index but does not prove that
// a runner is there.
int HighestRunnerBase() {
  for (int base = 3; base >= 1; --base)
    if (RunnerOn(base)) return base;
  return 1;
}

// --- step 11, the extra base ---

void SpeedTests() {
  // Works through the chances in order, and the order matters: yes() can only grant the extra
  // base, the hold tests in the middle take it away, and the tests after them can grant it again.
  auto& g = G();
  auto& h = Hits();
  const int s = SP().LeadRunnerSpeed;
  int n = 7;
  const auto yes = [&] { h.RunnersExtraBase = true; };
  if (KindIs(SingleHitKind::Liner) || KindIs(SingleHitKind::Bloop)) {
    const int a = R(4), b = R(7);
    // With speed 6, b must be 1 to 3: 1/4 x 3/7, about 11 percent. Speed 3 or less cannot pass
    // this test.
    if (a == 1 && s >= b + 3) yes();
  } else {
    const std::string& speed = Finder().GrounderForce;
    // The grounder's force sets the odds of two tests. At speed 6, "S" gives 1/3 x 6/9, about 22
    // percent, here and 1/5 x 6/10, 12 percent, in the test below; "M" and the others give less.
    const int sides = speed == "S" ? 3 : speed == "M" ? 5 : 7;
    n = speed == "S" ? 5 : speed == "M" ? 7 : 9;
    const int a = R(sides), b = R(9);
    if (a == 1 && s >= b) yes();
  }
  {
    const int a = R(n), b = R(10);
    if (a == 1 && s >= b) yes();
  }
  // With two out runners go on contact. Speed 4 or more passes the first test whenever the coin is
  // 1, so such a runner goes at least half the time.
  if (g.Outs == 2) {
    const int a = R(4), b = R(2);
    if (s >= a && b == 1) yes();
    const int c = R(2), d = R(10);
    if (c == 1 && s >= d) yes();
  }
  if (KindIs(SingleHitKind::Bloop) && g.Outs == 2) yes();
  if (ErrorOnSingle()) h.RunnersExtraBase = false;
  const int loc = g.BallLocation;
  {
    const int a = R(3), b = R(9);
    // Takes the extra base back with fewer than two out. At speed 6 the gate opens 1/3 + 2/3 x
    // 4/9, about 63 percent of the time; then the first set of places holds the runner eight times
    // in ten and the second six in ten.
    if (g.Outs < 2 && (a == 1 || s <= b)) {
      if (OneOf(loc, {6, 50, 56, 70})) {
        if (R(10) <= 8) h.RunnersExtraBase = false;
      } else if (OneOf(loc, {8, 64, 78})) {
        if (R(10) <= 6) h.RunnersExtraBase = false;
      }
    }
  }
  {
    const int a = R(10), b = R(3);
    // Places 8, 64 and 78 are also in the hold list, so a runner just held there can be sent after
    // all. At speed 6 that is 6/10 x 1/3, one time in five.
    if (g.Outs < 2 && s >= a && b == 1 && OneOf(loc, {8, 9, 64, 78, 89, 90})) yes();
  }
  // Runners already moving with the pitch take the extra base whatever the draws above said, so
  // the test stands last.
  if (g.RunAndHitOn == CallState::On || g.HitAndRunOn == CallState::On) yes();
}

void DecideExtraBase() {
  auto& g = G();
  auto& h = Hits();
  SP().LeadRunnerBase = HighestRunnerBase();
  int bonus = 0;
  const int r4 = R(4);
  // A runner on third gets 1 or 2 added to his speed one time in four. The first draw is made for
  // any base, the second only when the bonus applies.
  if (SP().LeadRunnerBase == 3 && r4 == 1) bonus = R(2);
  SP().LeadRunnerSpeed = bonus + BaseRunning(g.BattingSide, g.RunnerOnBase[static_cast<std::size_t>(SP().LeadRunnerBase)]);
  if (KindIs(SingleHitKind::GrounderThrowRare))
    h.RunnersExtraBase = false;
  else if (KindIs(SingleHitKind::HighHop)) {
  } else if (KindIs(SingleHitKind::OffWall))
    h.RunnersExtraBase = true;
  else if (KindIs(SingleHitKind::Pop)) {
    if (g.Outs == 2) h.RunnersExtraBase = true;
  } else
    SpeedTests();
  // On an error the runners' moves have their own branches, tested ahead of this flag, so it is
  // dropped when someone is on first or second.
  if (ErrorOnSingle() && h.RunnersExtraBase && (RunnerOn(2) || RunnerOn(1))) h.RunnersExtraBase = false;
}

// --- steps 12 to 15, the runners and the batter ---

// True when the run ended the game.
bool RunnerOnThird() {
  if (!RunnerOn(3)) return false;
  Append(RunnerLastName(3) + " " + Phrase(400));
  Note(",3H");
  if (ScoreRunnerFrom(3)) return true;
  // Has to happen before RunnerOnSecond, whose runner also scores on an error and needs the home
  // slot free.
  if (ErrorOnSingle() && G().RunnerOnBase[kHomeSlot] > 0) MoveRunnerSlot(G(), kHomeSlot, kParkedScorerSlot);
  return false;
}

bool RunnerOnSecond() {
  auto& g = G();
  if (!RunnerOn(2) || g.WalkOffWin == 1) return false;
  const std::string name = RunnerLastName(2);
  if (ErrorOnSingle()) {
    Append(name + " " + Phrase(400));
    TargetRunner(g.PlayLineCount, 1, 3);
    TargetRunner(g.PlayLineCount, 2, kHomeSlot);
    if (g.BattingSide == 2) CrowdSound(60);
    // Scored on the error, not driven in: no run batted in in any line.
    g.NoRbiRun = 1;
    const bool over = ScoreRunnerFrom(2);
    // Cleared straight after the run, before the early return, so that the mark covers this run
    // alone.
    g.NoRbiRun = 0;
    Note(",2H");
    if (over) return true;
    Cue(13);
    TargetRunner(g.PlayLineCount, 1, 3);
    return false;
  }
  if (Hits().RunnersExtraBase) {
    Append(name + " to third");
    if (!RunnerTargeted(g.PlayLineCount, 1)) {
      CueIfNone(13);
      TargetRunner(g.PlayLineCount, 1, 3);
    }
    Replace(name + " will score from 2nd");
    Note(",2H");
    if (ScoreRunnerFrom(2)) return true;
    Cue(13);
    TargetRunner(g.PlayLineCount, 2, kHomeSlot);
    return false;
  }
  AdvanceRunner(2);
  Note(",23");
  return false;
}

void RunnerOnFirst() {
  auto& g = G();
  if (!RunnerOn(1) || g.WalkOffWin == 1) return;
  const std::string name = RunnerLastName(1);
  if (ErrorOnSingle()) {
    Append(name + " to third");
    TargetRunner(g.PlayLineCount, 1, 3);
    TargetRunner(g.PlayLineCount, 2, kHomeSlot);
    // Two bases in one step, first to third, as the error allows.
    AdvanceRunner(1, 2);
    Note(",13");
    return;
  }
  if (!Hits().RunnersExtraBase) {
    Append(name + " to second");
    AdvanceRunner(1);
    Note(",12");
    return;
  }
  AdvanceRunner(1);
  // Nothing has been added since the batted ball, so no runner ahead has been told of, and his
  // trip gets two lines instead of one.
  if (g.PlayLineCount == g.BattedBallLine) {
    Append(name + " around second");
    Append("and moves to third");
  } else {
    Append(name + " moves to third");
  }
  AdvanceRunner(2);
  Note(",13");
  // With second empty before the play he has the movement to himself and it goes on the current
  // line. Otherwise it is set on the line before his own, to run together with the man ahead of
  // him.
  if (g.RunnersBeforePlay[2] == 0) {
    CueIfNone(13);
    TargetRunner(g.PlayLineCount, 1, 3);
  } else {
    TargetRunner(g.PlayLineCount - 1, 1, 3);
  }
}

void PlaceBatter() {
  auto& g = G();
  if (ErrorOnSingle()) {
    PlaceBatterOnBase(1);
    // Set while he still stands on first, before AdvanceRunner takes him to second.
    g.ReachedOnError[1] = 1;  // the base he owes the error
    AdvanceRunner(1);
  } else {
    PlaceBatterOnBase(1);
  }
  // For the liner, the bloop and the grounder the ball is now through, so an infielder is swapped
  // for the outfielder behind: 43 gives 9, 56 gives 7, 64 gives 8. The missed cut-off and the
  // throw back in both work from this fielder.
  if (!KindIs(SingleHitKind::OffWall) && !KindIs(SingleHitKind::Pop) && !KindIs(SingleHitKind::HighHop) &&
      (g.BallFielder < 7 || g.BallFielder > 9)) {
    const int loc = g.BallLocation;
    g.BallFielder = OneOf(loc, {3, 30, 43}) ? 9 : OneOf(loc, {5, 6, 50, 56}) ? 7 : 8;
  }
  if (ErrorOnSingle()) {
    Append(LastName(g.BattingSide, g.CurrentBatter) + " ends up at 2nd");
    Note(",B2");
    CueIfNone(13);
    BallTo(2);
    TargetRunner(g.PlayLineCount, 1, 3);
    TargetRunner(g.PlayLineCount, 2, kHomeSlot);
  }
}

// --- step 16, the continuation ---

void RebuildBasesOccupied() {
  // Writes the bases in rising order, so first and third give "13". It runs after the batter is
  // placed, so "1" can mean that he is the only man on.
  auto& g = G();
  g.BasesOccupied.clear();
  for (int base = 1; base <= 3; ++base)
    if (RunnerOn(base)) g.BasesOccupied += static_cast<char>('0' + base);
}

bool StretchTried() {
  auto& g = G();
  int found = 0;
  const int r = R(10), a = R(5), b = R(5);
  // Gate for thinking of second at all. At speed 5 it opens 1 - 0.9 x 0.8, or 28 percent of the
  // time.
  if ((a == 1 && BatterSpeed() >= r) || b == 1) {
    const int loc = g.BallLocation;
    const bool far = OneOf(loc, {4, 6, 70, 78, 89, 90});
    if (KindIs(SingleHitKind::Liner)) {
      const int a1 = R(10), a2 = R(10);
      if (a1 == 1) found = 1;
      // Far places help the liner most: with the one-in-ten chance above it comes to 55 percent,
      // against 28 percent for the bloop. Elsewhere both have just the one in ten.
      if (a2 <= 5 && far) found = 1;
    } else if (KindIs(SingleHitKind::Bloop)) {
      const int a1 = R(10), a2 = R(10);
      if (a1 == 1) found = 1;
      if (a2 <= 2 && far) found = 1;
    } else if (KindIs(SingleHitKind::Grounder)) {
      if (R(3) == 1) {
        const std::string& speed = Finder().GrounderForce;
        const int hard = R(2), slow = R(3);
        if (speed == "L" && hard == 1) found = 0;
        // Only an "S" grounder can try it, 1/3 x 1/3, one time in nine once the gate is open.
        if (speed == "S" && slow == 1) found = 1;
      }
    }
  }
  // Runs the batting side is behind by, negative when it leads. The vetoes come after the draws so
  // that they win: down 3 to 5 in the eighth gives 2 and nobody risks the out.
  const int trailing = g.RunsBySide[static_cast<std::size_t>(g.FieldingSide)] - g.RunsBySide[static_cast<std::size_t>(g.BattingSide)];
  if (trailing >= 2 && g.Inning > 7) found = 0;
  if (g.BattingSide == 2 && g.Inning >= 9) found = 0;
  if (SP().ThrowBackInTold == 1) found = 0;
  g.FoundFlag = found;
  return found == 1;
}

// How the continuation left the play: no decision, one left for the presenter after
// the lines, or one settled at once because nobody watches.
enum class Left { Nothing, Pending, Settled };

// Runs once all the runners and the batter are placed. It starts from an open decision and then
// looks for reasons to drop it; an error or a pop leaves none to make.
Left LeaveContinuation() {
  auto& g = G();
  auto& h = Hits();
  if (ErrorOnSingle() || KindIs(SingleHitKind::Pop)) return Left::Nothing;
  RebuildBasesOccupied();
  SP().LeadRunnerBase = HighestRunnerBase();
  g.ContinuationCode = SingleContinue;
  if (g.BasesOccupied == "1" || h.RunnersExtraBase || KindIs(SingleHitKind::HighHop) ||
      KindIs(SingleHitKind::GrounderThrowRare))
    g.ContinuationCode = None;
  {
    const int a = R(2), b = R(6);
    const bool going = g.RunAndHitOn == CallState::On || g.HitAndRunOn == CallState::On;
    const int leadSpeed = BaseRunning(g.BattingSide, g.RunnerOnBase[static_cast<std::size_t>(SP().LeadRunnerBase)]);
    // May hold a slow lead runner. b + 2 runs from 3 to 8, so speed 6 passes on half the draws,
    // and with the coin one time in four; speed 9 is not held here.
    if (g.Outs < 2 && a == 1 && !going && leadSpeed <= b + 2) {
      const std::string& speed = Finder().GrounderForce;
      const auto hold = [&] {
        if (KindIs(SingleHitKind::Liner) || KindIs(SingleHitKind::Bloop)) return true;
        if (!KindIs(SingleHitKind::Grounder)) return false;
        if (speed == "L+" || speed == "L") return true;
        return speed == "M" && R(2) == 1;
      };
      const int third = R(10);
      if (RunnerOn(3) && third <= 5 && hold()) g.ContinuationCode = None;
      const int second = R(10);
      if (RunnerOn(2) && second <= 8 && hold()) g.ContinuationCode = None;
    }
  }
  if (R(50) == 1 && g.ContinuationCode == None && g.BallFielder > 6 && !KindIs(SingleHitKind::GrounderThrowRare)) {
    const double u = 0.9 + Rnd() * 0.1;
    // The higher the draw, the better the fielder must be. A Rnd of 0.5 gives u = 0.95, so a
    // fielding value of 0.94 misses the cut-off man and 0.96 does not.
    if (u > FieldingValueOf(g.BallFielder, FielderAt(g.BallFielder))) DescribeMissedCutOff();
  }
  if (g.ContinuationCode == SingleContinue && RunnerOn(3)) {
    SP().RunnerName = RunnerLastName(3);
    Append(SP().RunnerName + " " + Phrase(220));
  }
  // The batter may try for second only if the bases were empty before the play. The code is then
  // set again after being dropped above, and the usual close is skipped because the hit may yet
  // become more.
  if (g.BasesBeforePlay.empty() && StretchTried()) {
    PhraseLookAtSecond();
    CueIfNone(13);
    BallTo(1);
    g.ContinuationCode = StretchSingle;
    h.SkipSingleWrapUp = 1;
  }
  if (g.ContinuationCode != SingleContinue && g.ContinuationCode != StretchSingle) return Left::Nothing;
  SP().RunnerDecisionPending = 1;
  if (!NobodyWatchesPlay()) return Left::Pending;
  // Unwatched, the decision is taken now and the single's close follows,
  // reading the code as the play left it.
  const ResultCode left = g.ContinuationCode;
  // The code is put back after settling so that FinishSingle and CloseSingle still see that a
  // decision was open. SingleRunnerPhase clears it once they are done.
  SettleContinuationAtOnce();
  g.ContinuationCode = left;
  return Left::Settled;
}

// --- steps 17 and 18, the close ---

bool OffWallRunnerScores() {
  auto& g = G();
  if (!KindIs(SingleHitKind::OffWall)) return false;
  const int a = R(2);  // drawn with or without a runner on third: one joined test
  // The man on third here got there on this play, for example from first. With two out he goes
  // home whatever the draw.
  if (!RunnerOn(3) || (a != 1 && g.Outs != 2)) return false;
  Replace(RunnerLastName(3) + " " + Phrase(400));
  Note(",3H");
  // True only if the run ends the game. After any other run the caller still goes on to
  // CloseSingle.
  return ScoreRunnerFrom(3);
}

void TagOutAtFirst() {
  auto& g = G();
  SP().ReturnThrowHandled = 1;
  g.BallFielder = 3;
  const std::string first = NameBallFielder(3);
  g.BaseNumber = 1;
  ClearBase();
  // The first baseman's unassisted putout, as the notation writes it.
  RecordOut({.Putout = 3});
  Note(",3u");
  Append("but " + first + " just tagged " + Finder().BatterName);
  Append("and he's out!");
  if (!NobodyWatchesPlay()) phrasing::AdjustCrowd();
  // The thrower is praised only if he is someone other than the first baseman, who made the tag
  // himself.
  if (SP().CoveringFielder != 3 && SP().CoveringFielder > 0)
    Append("heads up throw by " + FielderName(SP().CoveringFielder) + "!");
}

void CloseSingle() {
  auto& g = G();
  auto& h = Hits();
  FinishSingle();
  // Read after FinishSingle, because TrippedAroundFirst may have put the batter out and cleared
  // first.
  const bool batterOnFirst = g.RunnerOnBase[1] == g.CurrentBatter;
  if (SP().RelayFielderOnPlay == 0 && !ErrorOnSingle() && batterOnFirst) DescribeThrowBackIn();
  // A mishap can follow only a throw that was told, so a relay fielder must be set. First base is
  // read again here, and a mishap that ends the play skips all that follows.
  if ((KindIs(SingleHitKind::Liner) || KindIs(SingleHitKind::Bloop) || KindIs(SingleHitKind::Grounder)) &&
      SP().RelayFielderOnPlay > 0 && !h.RunnersExtraBase && !ErrorOnSingle() && g.ContinuationCode == None &&
      g.RunnerOnBase[1] == g.CurrentBatter) {
    ResolveRunnerMishap();
    if (h.MishapEndsPlay == 1) return;
  }
  g.LookedAtSecond = 0;
  {
    const int a = R(10), b = R(5);
    // Speed 8 passes when b is 1 to 3: 1/10 x 3/5, or 6 percent. The test below then withdraws the
    // look for the special kinds, an open decision or a throw already told.
    if (a == 1 && g.BallLocation > 10 && !RunnerOn(2) && BatterSpeed() >= b + 5) g.LookedAtSecond = 1;
    if (KindIs(SingleHitKind::OffWall) || KindIs(SingleHitKind::Pop) || KindIs(SingleHitKind::GrounderThrowRare) ||
        KindIs(SingleHitKind::HighHop) || g.ContinuationCode != None || SP().ThrowBackInTold == 1)
      g.LookedAtSecond = 0;
    if (g.LookedAtSecond == 1) PhraseLookAtSecond();
  }
  // Every single of a game that holds the other three hits tells it.
  if (CycleCompleted()) {
    Append(Finder().BatterName + " has just hit for the cycle!");
    g.HighlightPlay = true;
  }
  const int rare = R(10000);
  // BasesOccupied "1" together with the batter on first means he is the only runner, so the tag
  // leaves the bases empty.
  if (rare == 1 && g.BasesOccupied == "1" && g.Outs < 3 && g.RunnerOnBase[1] == g.CurrentBatter &&
      !KindIs(SingleHitKind::OffWall) && !KindIs(SingleHitKind::Pop) && !KindIs(SingleHitKind::HighHop)) {
    TagOutAtFirst();
  } else if (KindIs(SingleHitKind::Liner) && this_game::Pitching(G().FieldingSide, G().CurrentPitcher, records::pitching_line::EarnedRuns) > 2 &&
             g.Outs <= 2) {
    CheckNotSharpToday();
  }
}

}  // namespace

// The lead runner moves first so that each base is free before the next man reaches it. A true
// result from the first two steps means the run ended the game, and nobody behind is moved.
void SingleRunnerPhase() {
  DecideExtraBase();
  if (RunnerOnThird()) return;
  if (RunnerOnSecond()) return;
  RunnerOnFirst();
  PlaceBatter();
  const Left left = LeaveContinuation();
  // The close is left out while the decision waits, since the play is not over yet.
  if (left == Left::Pending) return;
  if (!OffWallRunnerScores()) CloseSingle();
  if (left == Left::Settled) G().ContinuationCode = None;
}

}  // namespace halvar::engine::hits
