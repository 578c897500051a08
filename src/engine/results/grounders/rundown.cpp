// The grounder to the left side that catches the lead runner off his base:
// tagged at once or run down, out or back safely, and the batter on first (or,
// after a quick tag, doubled up at first).
#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/procedures.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kWithTheTag = 232;
constexpr int kBattedBallCue = 2;

// The rundown cue: the bases as a number, ten times the fielder, and 300.
int RundownCue(int position) { return std::stoi(G().BasesOccupied) + 10 * position + 300; }

// True when the line before had no cue and now has `cue`. A batted-ball cue 2
// set ahead on a line that is not the batted-ball line is no cue of that line:
// the presenter clears it before the play is shown.
bool SetCueOfLineBefore(int cue) {
  const int line = G().PlayLineCount - 1;
  const int held = PlayLineCue(line);
  if (held != 0 && !(held == kBattedBallCue && line != G().BattedBallLine)) return false;
  SetPlayLineCue(line, cue);
  return true;
}

void SendBatterToFirst() {
  NewLine(F().BatterName + " is safe at first");
  PlaceBatterOnBase(1);
  Mark(",B1");
  TargetBall(LineNumber(), 1);
  SetCue(199);
}

void ChaserThrows(const std::string& runner, const std::string& receiver) {
  const std::string chaser = FielderName(G().BallFielder);
  if (R(3) == 1) NewLine(chaser + " is chasing " + runner);
  NewLine(chaser + " throws to " + receiver);
}

// Whether the runner gets back: a flat one-in-n, or a fast runner's chance.
bool RunnerGetsBack(int oneIn, int runner) {
  bool safe = R(oneIn) == 1;
  const int r1 = R(5);
  const int r2 = R(5);
  if (r1 == 1 && RunSpeed(runner) >= r2 + 5) safe = true;
  S().RunnerSafe = safe ? Ruling::Safe : Ruling::Out;
  return safe;
}

void QuickTag(const std::string& baseWord) {
  auto& g = G();
  const int f = g.BallFielder;
  const std::string name = RunnerName(2);
  Mark("u");
  g.PlayDescription += ", " + name + " tagged out";
  RecordOutAt(f, 0, HasResponsiblePitcher(2), false);
  SetLine(R(10) == 1 ? "they've got " + name + " caught off " + baseWord + "!" : name + " is caught off " + baseWord + "!");
  NewLine(g.ChasingFielderName + " tags him");
  CrowdAfterOut();
  g.BaseNumber = 2;
  ClearBase();
  SetCue(RundownCue(f));
  if (g.Outs == 3) return;
  if (R(2) == 1) {
    SendBatterToFirst();
    return;
  }
  NewLine("he throws to first");
  S().RunnerSafe = R(2) == 1 ? Ruling::Out : Ruling::Safe;
  if (S().RunnerSafe == Ruling::Safe) {
    NewLine("safe");
    CrowdResponse();
    SetUmpireSound(40);
    PlaceBatterOnBase(1);
    return;
  }
  if (R(5) == 1) {
    NewLine(Phrase(kInTime));
    SetUmpireSound(50);
  }
  NewLine(Phrase(kDoublePlay));
  RecordOutAt(3, f, true, false);
  phrasing::AdjustCrowd();
  g.PlayDescription += ", " + F().BatterName + " out at 1st";
  Mark(std::to_string(f) + "3/dp");
  CreditFielding(f, FieldingStat::DoublePlay);
  CreditFielding(3, FieldingStat::DoublePlay);
  ++g.DoublePlaysTurned[Z(g.FieldingSide)];
  g.DoublePlayOnPlay = true;
}

void RundownOfRunnerFromSecond() {
  auto& g = G();
  auto& p = P();
  const int f = g.BallFielder;
  const int runner = RunnerAt(2);
  const std::string name = RunnerName(2);
  const std::string receiver = FielderName(4);
  ChaserThrows(name, receiver);
  SetCue(404);
  p.ReceiverPosition = 4;
  p.RundownThrower = f;
  if (SetCueOfLineBefore(94)) {
    // The second baseman takes his bag, and third is covered behind the chase.
    TargetOnBaseOn(LineNumber() - 1, 4, 2);
    TargetOnBaseOn(LineNumber() - 1, f == 5 ? 6 : 5, 3);
  }
  Mark("4");
  if (!RunnerGetsBack(10, runner)) {
    NewLine(receiver + " " + Phrase(kWithTheTag));
    SetCue(RundownCue(4));
    NewLine(name + " is out");
    Mark(std::to_string(f) + "4u");
    RecordOutAt(4, f, HasResponsiblePitcher(2), false);
    CrowdAfterOut();
    g.PlayDescription += ", " + name + " out in rundown";
    g.BaseNumber = 2;
    ClearBase();
  } else {
    NewLine(name + " is safe at 2nd!");
    Mark(",22");
    g.PlayDescription += ", " + name + " safe in rundown";
    SetCue(RundownCue(4));
  }
  SendBatterToFirst();
}

void PlayRundownFromSecond() {
  auto& g = G();
  auto& p = P();
  const int f = g.BallFielder;
  const int d = R(2);
  p.RundownQuickTag = (f == 5 || f == 6) && d == 1 ? 1 : 0;
  g.ChasingFielderName = FielderName(f);
  if (p.RundownQuickTag == 1) QuickTag("2nd");
  else RundownOfRunnerFromSecond();
}

void PlayRundownFromThird() {
  auto& g = G();
  auto& p = P();
  const int f = g.BallFielder;
  const int runner = RunnerAt(3);
  const std::string name = RunnerName(3);
  const std::string receiver = FielderName(2);
  ChaserThrows(name, receiver);
  SetCue(402);
  p.ReceiverPosition = 2;
  p.RundownThrower = f;
  Mark("2");
  if (SetCueOfLineBefore(92)) {
    // The catcher comes up the line, halfway to third.
    const auto [x3, y3] = BaseSpotOnPicture(3);
    const auto [x4, y4] = BaseSpotOnPicture(kHomePlateBase);
    if ((x3 > 0 || y3 > 0) && (x4 > 0 || y4 > 0))
      TargetFielderAt(LineNumber() - 1, 2, static_cast<int>(platform::RoundHalfEven((x3 + x4) / 2.0)),
                      static_cast<int>(platform::RoundHalfEven((y3 + y4) / 2.0)));
  }
  // With runners on second and third the cue names the runner from third.
  const int cue = 10 * p.ReceiverPosition + 303;
  if (RunnerGetsBack(20, runner)) {
    NewLine(name + " is safe at 3rd!");
    g.PlayDescription += ", " + name + " safe in rundown";
    Mark(",33");
    SetCue(cue);
  } else {
    Mark("2u");
    NewLine(receiver + " " + Phrase(kWithTheTag));
    SetCue(cue);
    NewLine(name + " is out");
    RecordOutAt(2, f, HasResponsiblePitcher(3), false);
    CrowdAfterOut();
    g.PlayDescription += ", " + name + " out in rundown";
    g.BaseNumber = 3;
    ClearBase();
  }
  SendBatterToFirst();
}

}  // namespace

}  // namespace halvar::engine::grounders

namespace halvar::engine {

using namespace grounders;

void ResolveRundown() {
  auto& g = G();
  auto& p = P();
  BeginGroundBallPlay();
  CountAtBat();
  const std::string& bases = g.BasesOccupied;
  if (bases == "2") {
    g.BallFielder = R(3) == 1 ? 5 : 6;
    p.RundownBase = 2;
  } else if (bases == "23") {
    g.BallFielder = R(3) == 1 ? 6 : 5;
    p.RundownBase = 3;
    // Drawn with every such play; the rundown is always of the runner from third.
    R(5);
  } else if (bases == "3") {
    g.BallFielder = 5;
    p.RundownBase = 3;
  } else {
    // The rundown needs a runner on second or third with first open: an ordinary grounder.
    g.ResultCode = GroundBall;
    ResolveGroundBall();
    return;
  }
  g.BallLocation = g.BallFielder;
  WritePlateAppearanceResult("G" + std::to_string(g.BallFielder));
  Strength() = R(3) == 1 ? "M" : "L";
  DescribeGrounderStart();
  g.PlayDescription =
      g.DescriptionBatterName + (Sacrifice() ? " bunted " : " grounded ") + (g.BallFielder == 5 ? "to third" : "to short");
  const std::string name = RunnerName(p.RundownBase);
  const std::string baseWord = p.RundownBase == 3 ? "3rd" : "2nd";
  switch (R(10)) {
    case 1: NewLine("they've got " + name + " caught off " + baseWord + "!"); break;
    case 2: NewLine(name + " is caught off " + baseWord + "!"); break;
    case 3: NewLine("they have " + name + " in a rundown!"); break;
    default: NewLine("they've got " + name + " in a rundown!"); break;
  }
  if (bases == "2") PlayRundownFromSecond();
  else PlayRundownFromThird();
}

}  // namespace halvar::engine
