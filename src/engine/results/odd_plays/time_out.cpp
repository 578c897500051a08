// The time-out: the swing looked like a play, but time had been called.
// Lines and the ball's place only; no count, runner or statistic changes.
#include <string>

#include "engine/core/finder_state.h"
#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/commentary.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/odd_plays/odd_plays_common.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;

constexpr int kPoppedUpGroup = 19, kWayUpThereGroup = 292, kIsUnderItGroup = 35, kMakesTheCatchGroup = 34;
constexpr int kChanceToGoGroup = 54, kGoneGroup = 44, kWaitGroup = 298, kTimeCalledGroup = 349;
constexpr int kMostCatchLines = 9;

void PhraseOf(int group) { Line(StoredPhrase(group)); }

// Marks the line added last, so it has to run straight after the catch phrase, before another line
// moves PlayLineCount on.
void MarkCatchLine() {
  auto& g = G();
  // With nine marks taken, a further catch keeps its line but goes unmarked.
  if (g.CatchLineCount >= kMostCatchLines) return;
  ++g.CatchLineCount;
  g.CatchLines[Z(g.CatchLineCount)] = g.PlayLineCount;
}

void LineDriveHit() {
  auto& g = G();
  commentary_seam::AddSwingCommentary();
  // R(3) draws 1 to 3, so this gives 7 to 9, and the same number serves as the outfielder's
  // position.
  g.BallLocation = 6 + R(3);
  g.BallFielder = g.BallLocation;
  DescribeLineDriveStart();
  PhraseBaseHit();
}

void CaughtPopUp() {
  auto& g = G();
  PhraseOf(kPoppedUpGroup);
  if (R(7) == 1) PhraseOf(kWayUpThereGroup);
  if (R(2) == 1) Line("on the infield");
  // Gives 3 to 6; the number is ball location, fielder and phrase group at once, so a wider range
  // would also need phrases stored under the new numbers.
  g.BallLocation = 2 + R(4);
  g.BallFielder = g.BallLocation;
  league::League().MessageText = StoredPhrase(g.BallLocation);  // "to first" .. "to short"
  Line(league::League().MessageText);
  g.ChasingFielderName = FielderName(g.BallFielder);
  Line(g.ChasingFielderName + " " + platform::RTrim(StoredPhrase(kIsUnderItGroup)));
  PhraseOf(kMakesTheCatchGroup);
  MarkCatchLine();
}

void LongDrive() {
  auto& g = G();
  commentary_seam::AddSwingCommentary();
  // Either gap beside center, so position 8 fits both draws.
  g.BallLocation = R(2) == 1 ? 89 : 78;
  g.BallFielder = 8;
  Finder().FlyDepth = "L+";
  DescribeFlyBallStart();
  PhraseOf(kChanceToGoGroup);
  PhraseOf(kGoneGroup);
}

}  // namespace

void ResolveTimeOut() {
  // One draw splits the cases 20, 50 and 30 in a hundred: 20 is still a liner, 21 to 70 a pop-up,
  // 71 a long drive.
  const int r = R(100);
  if (r <= 20) LineDriveHit();
  else if (r <= 70) CaughtPopUp();
  else LongDrive();
  Line("...");
  PhraseOf(kWaitGroup);
  PhraseOf(kTimeCalledGroup);
}

}  // namespace halvar::engine
