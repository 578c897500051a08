// The dropped foul pop-up: the error charged, the plate appearance marked as
// extended by it, and the pop-up, the call for it and the drop told. The
// batter stays up; the engine counts the pitch as a foul.
#include <string>

#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/air_outs/air_ball_common.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_state.h"
#include "engine/results/air_outs/pop_up_common.h"
#include "engine/results/common/credits.h"
#include "league/files/league_state.h"
#include "platform/basic.h"

namespace halvar::engine {

using namespace air_outs;

namespace {

constexpr int kCueBattedBall = 2;

std::string LocationText() {
  const auto& g = G();
  switch (g.BallLocation) {
    case 1: return SP(1);
    case 2: return "behind home plate";
    case 3: case 4: case 5: case 6: return SP(g.BallLocation);
    case 30: {
      std::string text = SP(14);
      if (R(3) == 1) text = SP(36);
      return text;
    }
    case 43: return SP(13);
    case 50: {
      std::string text = SP(10);
      if (R(3) == 1) text = SP(37);
      return text;
    }
    case 56: return SP(11);
    case 64: return SP(12);
    // Any other code: where the fielder stands, never words of an earlier play.
    default: return OutfieldPopWords(g.BallLocation, g.BallFielder);
  }
}

void PopUpLines(const std::string& where, bool windHolds) {
  if (windHolds) {
    WindHeldLines(false);
    return;
  }
  if (R(10) <= 3) {
    Append(SP(19));
    if (R(5) == 1) Append("on the infield");
    Append(where);
  } else {
    Append(platform::RTrim(SP(19)) + " " + where);
  }
}

void TheDrop() {
  auto& g = G();
  Append(g.ChasingFielderName + " " + platform::RTrim(SP(35)));
  Append(SP(45));
  if (R(20) == 1) {
    Write(g.TwoFieldersFlag == 1 ? "and " + g.ChasingFielderName + " makes the catch" : SP(34));
    Append(SP(133));
  }
}

}  // namespace

void ResolveFoulError() {
  ResetAirOutPlay();
  auto& g = G();
  const int fielder = g.BallFielder;

  // The error, and the batter's later run unearned.
  g.FoulErrorExtendedAtBat = 1;
  g.FoulErrorPlay = 1;
  WritePlateAppearanceResult("E" + Digit(fielder));
  g.PlayDescription = "Foul ball dropped by " + PositionName(fielder);
  ChargeError({.Position = fielder});
  g.ChasingFielderName = FielderName(fielder);

  std::string& where = league::League().MessageText;
  where = LocationText();
  const std::string told = where;
  const bool windHolds = WindHoldsThePopUp();
  PopUpLines(told, windHolds);
  SetPlayLineCue(Line(), kCueBattedBall);
  if (R(5) == 1) Append(SP(292));
  Append(SP(26));
  if (GameAboutToEnd()) Append(SP(237));
  const int d = R(4);
  if (d == 1 || g.BallLocation == 43 || g.BallLocation == 56 || g.BallLocation == 64) FieldersCallForIt(false);
  TheDrop();
}

}  // namespace halvar::engine
