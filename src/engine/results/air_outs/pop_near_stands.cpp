// The catch of a pop-up in foul ground by the stands: a routine catch, a dive
// or a reach into the stands, fan interference, and the rare catch made while
// falling into the stands, on which every runner is awarded a base.
#include <string>

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/air_outs/air_ball_common.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_state.h"
#include "engine/results/common/runners.h"
#include "platform/basic.h"

namespace halvar::engine {

using namespace air_outs;

namespace {

enum class Try { Dive, Reach, FanInterference };

// The stands phrase, written over the last line.
void StandsPhrase() {
  const auto& g = G();
  std::string phrase;
  if (g.BallLocation == 2) {
    phrase = SP(28);
  } else {
    phrase = SP(348);
    if (R(3) == 1) phrase = SP(27);
    if (g.BallFielder >= 7) phrase = SP(348);
  }
  Write(phrase);
}

void RoutineCatch() {
  auto& g = G();
  Append(g.ChasingFielderName + " " + platform::RTrim(SP(35)));
  if (R(5) == 1) StandsPhrase();
  if (const int d = R(2); g.BallFielder == 2 && d == 1) Append(platform::Trim(SP(379)));
  g.FielderNamed = 1;
  PhraseCatchIt();
  if (R(10) == 1) {
    Write("and puts it away for the out");
    g.OutCountTold = 1;
  }
  if (R(1000) == 1) {
    Append(SP(45));
    Append("now he caught it!");
    Append("wow!");
    MoveNewestOutLineHere();
  }
}

// Every runner takes a base on the catch made in the stands.
void RunnersAwardedABase() {
  auto& g = G();
  Append("all runners will be awarded a base'");
  if (g.RunnerOnBase[3] != 0) {
    Append(RunnerName(3) + " scores");
    ScoreRunnerFrom(3);
    Append(platform::RTrim(SP(347)) + " " + F().BatterName + "!");
    if (RunOnCaughtFly(ScoringSeason()) == FlyRunCredit::SacrificeFly) CreditSacrificeFly();
  }
  if (g.RunnerOnBase[2] != 0) AdvanceRunner(2);
  if (g.RunnerOnBase[1] != 0) AdvanceRunner(1);
}

void TryAtTheRailing() {
  auto& g = G();
  const int fielder = g.BallFielder;
  const std::string& name = g.ChasingFielderName;
  g.ReachInFlag = R(3) <= 2 ? 1 : 0;
  if (const int d = R(2); fielder == 2 && d == 1) g.ReachInFlag = 1;
  Try kind = g.ReachInFlag == 1 ? Try::Reach : Try::Dive;
  if (const int d = R(100); d == 1 && fielder != 2 && g.BallLocation >= 30) kind = Try::FanInterference;
  switch (kind) {
    case Try::Dive:
      if (R(25) == 1) StandsPhrase();
      PhraseDives();
      break;
    case Try::Reach:
      StandsPhrase();
      Append(name + " reaches in");
      break;
    case Try::FanInterference:
      AirOuts().FanInterferenceCalled = 1;
      StandsPhrase();
      Append(name + " reaches in");
      Append("but can't make the play");
      SetFielderToBall(Line(), fielder);
      Append("..");
      Append("but they are calling fan interference");
      Append(F().BatterName + " is out!");
      break;
  }
  if (kind != Try::FanInterference) PhraseMakesTheCatch();
  // The catch made while falling into the stands.
  if (const int d = R(50); d == 1 && kind != Try::FanInterference) {
    Append(SP(346));
    if (!g.BasesOccupied.empty() && g.Outs < 3) RunnersAwardedABase();
  }
}

}  // namespace

void DescribePopUpNearTheStands() {
  auto& g = G();
  const int fielder = g.BallFielder;
  Append(SP(26));
  // Can he get there: every fielder but the catcher keeps half his chance.
  g.DiveFlag = R(30) <= Range(fielder) ? 1 : 0;
  if (const int d = R(2); fielder != 2 && d == 1) g.DiveFlag = 0;
  const int a = R(50);
  const int b = R(30);
  if (g.DiveFlag == 1 || a <= Range(fielder) || b == 1)
    Append(g.ChasingFielderName + " " + platform::RTrim(SP(31)));
  if (g.DiveFlag != 1) RoutineCatch();
  else TryAtTheRailing();
}

}  // namespace halvar::engine
