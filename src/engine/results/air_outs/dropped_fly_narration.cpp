// The drop of a fly-ball error as the lines tell it: the chase, a ball down
// a foul line, converging outfielders, the wind, the try at the wall, the
// near catch, the bobble and the drop, and an outfielder who looks lost.
#include <string>

#include "engine/finder/setup.h"
#include "engine/phrasing/openings.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/air_outs/air_ball_common.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_stages.h"
#include "engine/results/air_outs/air_outs_state.h"
#include "league/files/league_state.h"
#include "platform/basic.h"

namespace halvar::engine {

using enum ResultCode;
using namespace air_outs;

namespace {

constexpr int kTrickyWind = 15;

std::string P(int group) { return platform::RTrim(SP(group)); }
const std::string& Name() { return G().ChasingFielderName; }
bool Named() { return G().TwoFieldersFlag == 1; }

void CatchThenDrop() {
  Write(Named() ? "and " + Name() + " makes the catch" : P(34));
  Append(P(133));
}

void Bobble() {
  Write(Named() ? "and " + Name() + " " + P(174) : "and he " + P(174));
  Append(P(45));
}

// The drop line: named when two fielders went for it.
void Dropped() {
  if (Named()) Write("and " + Name() + " dropped it");
}

// A ball down a foul line; true when it is the whole narration.
}  // namespace

bool air_outs::TellDownTheLine(const std::string& name) {
  auto& g = G();
  const int d = R(5);
  if (!((g.BallLocation == 70 || g.BallLocation == 90) && d == 1)) return false;
  Append(P(26));
  const int kind = R(4);
  int nearCatch = 0;
  if (kind == 1) {
    g.ChasingFielderName = name;
    Append(name + " " + P(31));
    if (R(5) == 1) {
      Append(P(41));
      Append(name + " " + P(39));
      Append(P(42));
      return true;
    }
    Append(P(45));
    nearCatch = R(20);
  } else if (kind == 2) {
    g.ChasingFielderName = name;
    Append(name + " " + P(31));
    Append(name + " " + P(32) + "..");
    Append(P(45));
    nearCatch = R(10);
  }
  if (nearCatch == 1) CatchThenDrop();
  return true;
}

namespace {

// Two outfielders converge, or the one fielder comes in or settles under it.
void GoingForIt(const std::string& name) {
  auto& g = G();
  auto& s = AirOuts();
  const std::string& depth = F().FlyDepth;
  s.OutfieldersConverge = 0;
  g.TwoFieldersFlag = 0;
  if (const int d = R(3); (g.BallLocation == 78 || g.BallLocation == 89) && d == 1) s.OutfieldersConverge = 1;
  if (s.OutfieldersConverge == 1) {
    g.TwoFieldersFlag = 1;
    const auto name = FielderNameAtPlayStart;
    const std::string pair =
        g.BallLocation == 78 ? name(7) + " and " + name(8) : name(8) + " and " + name(9);
    if (depth == "S") {
      Append(pair + " coming in");
    } else if (depth == "M") {
      Append(pair + " going for it");
    } else if (depth == "L" || depth == "L+") {
      Append(pair + " going back");
      Append("..");
    }
    return;
  }
  std::string& told = league::League().MessageText;
  if (depth == "S") {
    g.ChasingFielderName = name;
    told = name + " " + P(49);
    Append(told);
  } else if (depth == "M") {
    g.ChasingFielderName = name;
    told = name + " " + P(35);
    Append(told);
    if (R(4) == 1) {
      char side = R(2) == 1 ? 'R' : 'L';
      const int fielder = g.BallFielder, at = g.BallLocation;
      if ((fielder == 7 && at == 70) || (fielder == 8 && at == 78) || (fielder == 9 && at == 89)) side = 'R';
      if ((fielder == 7 && at == 78) || (fielder == 8 && at == 89) || (fielder == 9 && at == 90)) side = 'L';
      Write(name + " " + P(side == 'L' ? 130 : 131));
      Append(P(132));
    }
  } else if (depth == "L" || depth == "L+") {
    g.ChasingFielderName = name;
  }
}

// The drop, by the depth of the ball.
void TheDrop(const std::string& name) {
  auto& g = G();
  const std::string& depth = F().FlyDepth;
  if (depth == "S" || depth == "M") {
    Append(P(45));
    Dropped();
    if (R(10) == 1) CatchThenDrop();
    if (Named()) {
      Write(P(45));
      Dropped();
      const int d = R(10);
      if (d == 1) CatchThenDrop();
      else if (d <= 4) Bobble();
    }
  } else if (depth == "L") {
    Append(P(46));
    Append(P(45));
    Dropped();
    const int d = R(10);
    if (d == 1) CatchThenDrop();
    else if (d <= 4) Bobble();
  } else if (depth == "L+") {
    g.LeapFlag = 0;
    if (R(3) == 1) g.LeapFlag = 1;
    if (g.ResultCode == FlyOut) g.LeapFlag = 1;
    if (g.ResultCode == HomeRun) g.LeapFlag = 0;
    if (g.LeapFlag == 1) {
      Append(P(134));
      Append(name + " " + P(64) + "..");
    }
    Append(P(45));
    Dropped();
    if (R(10) == 1) CatchThenDrop();
  }
}

}  // namespace

void DescribeDroppedFlyBall() {
  auto& g = G();
  auto& s = AirOuts();
  DescribeFlyBallStart();
  const int fielder = g.BallFielder;
  const std::string name = FielderName(fielder);
  s.OutOfPositionOutfielder = RealOutfieldGames(fielder) == 0 ? 1 : 0;

  // The fly that should have ended the game.
  const std::string& depth = F().FlyDepth;
  if (GameAboutToEnd() && codes::IsOneOf(g.ResultCode, {FlyOutError, FlyOut}) && depth != "L++" && depth != "L+" &&
      fielder == g.BallLocation)
    Append(P(237));
  if (TellDownTheLine(name)) return;

  // The crowd.
  if (g.BattingSide == 2) SetCrowdSound(Line(), 60);
  if (g.FieldingSide == 2) SetCrowdSound(Line(), 70);
  SetCrowdLevel(Line(), 0.4);

  GoingForIt(name);
  // The wind playing tricks with it.
  {
    const int a = R(25);
    const int b = R(15);
    if (a == 1 && g.WindSpeed > kTrickyWind + b) {
      Append(P(391));
      if (R(3) == 1) Write("the wind is making it difficult");
      if (R(3) == 1) Write("the wind is moving it around");
    }
  }
  g.ChasingFielderName = name;
  SetFielderToBall(Line(), fielder);
  TheDrop(name);

  // An outfielder who looks lost out there.
  if (RealGames(fielder, 4) == 0 && RealGames(fielder, 6) == 0 &&
      (s.OutOfPositionOutfielder == 1 || s.ShakyFielder == 1)) {
    const int d = R(10);
    Append(d <= 3   ? "it's an adventure for " + name + " in the outfield"
           : d == 4 ? name + " is pretty shaky out there"
                    : name + " looks pretty unsteady out there");
  }
}

}  // namespace halvar::engine
