// The crowd cue, the wind and the calls for the ball the pop-ups share.
#include "engine/results/air_outs/pop_up_common.h"

#include "engine/core/result_codes.h"
#include "engine/scoring/scoring.h"
#include "engine/results/air_outs/air_ball_common.h"
#include "engine/core/play_values.h"
#include "league/files/league_state.h"

namespace halvar::engine::air_outs {

namespace {

// Sets the crowd cue, tests the wind and appends the remarks that several pop-up results need. The
// functions work on the shared state from G(), and where they draw with R or SP the order of the
// draws is part of the result. FieldersCallForIt also writes back: it stores the second fielder in
// SharedPlay() and may set UnderItFlag.
constexpr int kCheer = 60;
constexpr int kGroan = 70;
constexpr int kSilent = 1;   // a crowd code that plays nothing
constexpr int kHoldingWind = 20;
constexpr int kTrickyWind = 15;

bool BetweenTwo(int location) { return location == 43 || location == 56 || location == 64; }

// The other fielder of the pair between whom the ball comes down, 0 when the
// catching fielder is not one of them.
int OtherOfThePair(int location, int fielder) {
  // Location 56 with fielder 5 gives 6, and with fielder 6 gives 5; fielder 1 there gives 0.
  int a = 0, b = 0;
  switch (location) {
    case 43: a = 4, b = 3; break;
    case 56: a = 5, b = 6; break;
    case 64: a = 6, b = 4; break;
    default: return 0;
  }
  return fielder == a ? b : fielder == b ? a : 0;
}

}  // namespace

void PopUpCrowdCue() {
  const auto& g = G();
  const int first = Line() + 1;
  if (g.FieldingSide == 2) SetCrowdSound(first, kCheer);
  if (g.BattingSide == 2) SetCrowdSound(first, kGroan);
  SetCrowdLevel(first, 0.4);
  // Comes last because it replaces the cheer set above on the same line.
  if (g.FieldingSide == 2 && g.Outs == 2) SetCrowdSound(first, kSilent);
}

std::string InfielderDirection(int fielder) {
  static constexpr const char* kTo[] = {"", "to the pitcher", "to the catcher", "to first", "to second", "to third",
                                        "to short"};
  return fielder >= 1 && fielder <= 6 ? kTo[fielder] : "";
}

bool WindHoldsThePopUp() {
  const auto& g = G();
  // Both draws are taken before any test, so the random sequence moves on equally whether the wind
  // holds the ball or not. With b = 7 the wind must exceed 27.
  const int a = R(5);
  const int b = R(20);
  return a == 1 && WindWords().substr(0, 2) == "In" && g.WindSpeed > b + kHoldingWind &&
         LocationIn(g.BallLocation, {3, 4, 5, 6, 30, 43, 50, 56, 64});
}

void WindHeldLines(bool depthFirst) {
  const int at = G().BallLocation;
  const int group = at == 3 || at == 30   ? 18
                    : at == 4 || at == 43 ? 17
                    : at == 5 || at == 50 ? 15
                    : at == 6 || at == 56 ? 7
                                          : 8;
  std::string depth, words;
  // Only the order of the draws differs; the appended text has the depth first either way.
  if (depthFirst) {
    depth = SP(25);
    words = SP(group);
  } else {
    words = SP(group);
    depth = SP(25);
  }
  league::League().MessageText = words;
  Append(depth + " " + words);
  Append(SP(389));
}

void FieldersCallForIt(bool troubleMarksUnderIt) {
  auto& g = G();
  const std::string& name = g.ChasingFielderName;
  Append(name + " " + SP(260));
  const int d = R(4);
  const int other = OtherOfThePair(g.BallLocation, g.BallFielder);
  if (d == 1 && BetweenTwo(g.BallLocation) && other != 0) {
    SharedPlay().SecondFielder = other;
    Write(FielderName(other) + " " + SP(260));
    Append("now " + name + " " + SP(260));
    if (R(10) == 1) {
      Append(SP(263));
      if (troubleMarksUnderIt) g.UnderItFlag = 1;
    }
  }
}

void WindTrouble(int chanceBound) {
  const auto& g = G();
  const int a = R(chanceBound);
  const int b = R(25);
  if (!(a == 1 && g.WindSpeed > b + kTrickyWind)) return;
  Append(SP(391));
  // Two separate draws, so both remarks, one or neither can follow.
  if (R(3) == 1) Write("the wind is making it difficult");
  if (R(3) == 1) Write("the wind is moving it around");
}

}  // namespace halvar::engine::air_outs
