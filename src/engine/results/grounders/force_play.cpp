// The force-play grounder (the fielder's choice): whether the man taking a
// force relays on to first, the runner on third, the base of the throw by its
// ordered rules, the description, the play itself and its closing lines.
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/procedures.h"
#include "engine/core/running_state.h"
#include "league/files/team_slots.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kLateInning = 9;

bool Bunt() { return G().ResultCode == GoodBunt || G().ResultCode == BadBunt; }

// Step 2: the man who takes a force relays on to first unless a rule stops him.
void DecideRelayToFirst() {
  auto& g = G();
  auto& p = P();
  int& relay = p.RelayToFirst;
  relay = 1;
  if (p.FieldedByPosition >= 7) relay = 0;
  if (R(2) == 1) relay = 0;
  const InfieldAlign a = g.InfieldAlignment;
  if (a == InfieldAlign::In) relay = 0;
  if (a == InfieldAlign::Halfway) {
    const int d = R(2);
    if (d == 1 || RunnerOn(3)) relay = 0;
  }
  if (g.ResultCode == GoodBunt) {
    if (R(10) < 10) relay = 0;
    if (BatterRunning() > R(2) + 7) relay = 0;
  }
  if (g.ResultCode == BadBunt) {
    if (R(10) < 5) relay = 0;
    const int d = R(2);
    const int e = R(2);
    if (d == 1 && BatterRunning() > e + 7) relay = 0;
  }
}

// Step 3: the runner on third breaks for home or is held.
void DecideRunnerOnThird() {
  auto& g = G();
  auto& p = P();
  SendHome& sent = Running().RunnerSentHome;
  bool considered = sent != SendHome::Held;
  if (sent == SendHome::Held) {
    const InfieldAlign a = g.InfieldAlignment;
    const int f = g.BallFielder;
    considered = a != InfieldAlign::In && !(a == InfieldAlign::InThird && f == 5) &&
                 !(a == InfieldAlign::Corners && (f == 3 || f == 5)) && p.RelayToFirst == 1 && g.Inning < kLateInning &&
                 f != 1 && f != 5 && !Bunt();
  }
  if (!considered || !RunnerOn(3)) return;
  if (sent != SendHome::Sent) {
    const int a = R(100);
    const int b = R(3);
    if (a <= 99 && RunSpeed(RunnerAt(3)) >= b) sent = SendHome::Sent;
  }
  if (R(10) <= 9) sent = SendHome::Sent;
  if (g.Outs >= 2) sent = SendHome::Held;
  // A runner left undecided neither breaks nor counts as held.
  if (sent == SendHome::Sent) MoveUp(3);
  else if (sent == SendHome::Held) p.ThirdRunnerHeld = 1;
}

// Step 5: the description, with the runner forced; at home he may already be on his way.
void DescribeForcePlay() {
  auto& g = G();
  auto& p = P();
  std::string text = GroundedDescription();
  int base = 0;
  switch (p.ThrowToBase) {
    case 2: base = 1; break;
    case 3: base = 2; break;
    case 4: base = RunnerOn(3) ? 3 : 4; break;
    default: break;
  }
  if (base != 0) {
    static constexpr const char* kAt[] = {"", "", " at second", " at third", " at home"};
    text += ", forcing " + RunnerName(base) + kAt[p.ThrowToBase];
    // The runner forced at the plate after breaking for it never scores.
    if (base == 4) {
      g.BaseNumber = 4;
      ClearBase();
    }
  }
  g.PlayDescription = text;
}

void TellRunnerHeld() {
  const std::string name = RunnerName(3);
  switch (R(10)) {
    case 1: NewLine(name + " is napping on third!"); break;
    case 2: NewLine("why is " + name + " still on third?"); break;
    default: NewLine(name + " is still on third!"); break;
  }
}

// Step 8: the runner on third held or scoring, and the slide's aftermath.
void ClosingLines() {
  auto& g = G();
  auto& p = P();
  if (p.ThirdRunnerHeld == 1 && g.Outs < 3 && RunnerOn(3)) TellRunnerHeld();
  const int waiting = RunnerAt(4);
  if (waiting != 0 && g.Outs < 3 &&
      (waiting == g.RunnersBeforePlay[1] || waiting == g.RunnersBeforePlay[2] || waiting == g.RunnersBeforePlay[3])) {
    NewLine(BattingName(waiting) + " scores");
    TargetRunner(LineNumber(), 3, kHomePlateBase);
    CueIfNone(199);
    Mark(",3H");
    ScoreFromSlot4();
  }
  if (const int d = R(3); p.HardSlide == 1 && d == 1) {
    NewLine(p.SlidingRunnerName + " took " + p.PivotName + " out");
    if (p.RelayToFirst == 0) NewLine("and " + p.PivotName + " couldn't make a good relay");
  }
  if (g.BasesBeforePlay == "13" && p.RelayToFirst == 1 && p.ThrowToBase == 2 && g.Outs < 3 && RunnerOn(3)) {
    const int runner = RunnerAt(3);
    const std::string name = RunnerName(3);
    const int r = R(10);
    const int s = R(10);
    if (r <= 8 || RunSpeed(runner) >= s) {
      NewLine(name + " scores");
      TargetRunner(LineNumber(), 3, kHomePlateBase);
      CueIfNone(199);
      Mark(",3H");
      MoveUp(3);
      ScoreFromSlot4();
    } else {
      NewLine(name + " held at 3rd");
    }
  }
}

}  // namespace

void PlayForceGrounder() {
  auto& p = P();
  p.DoublePlayRelay = true;
  p.NoErrorOnRelay = true;
  DecideRelayToFirst();
  DecideRunnerOnThird();
  ChooseThrowBase();
  // A throw home needs a runner coming home to force; with none the play is at first.
  if (p.ThrowToBase == 4 && !RunnerOn(3) && !RunnerOn(4)) p.ThrowToBase = 1;
  DescribeForcePlay();
  if (p.ThrowToBase >= 2 && p.ThrowToBase <= 4) p.ThrowBaseText = p.ThrowToBase == 2 ? "2nd" : p.ThrowToBase == 3 ? "3rd" : "home";
  if (p.ThrowToBase == 1) PlayBatterOutAtFirst();
  else if (p.ThrowToBase >= 2 && p.ThrowToBase <= 4) PlayForceAtBase();
  ClosingLines();
}

}  // namespace halvar::engine::grounders
