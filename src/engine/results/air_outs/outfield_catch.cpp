// The catch of a fly out as the lines tell it: the opening, the catch phrase,
// a catch by a fence mark or on the track, a running catch, a juggle, a shaky
// fielder, a home run taken away, and the great-play banner.
#include <string>

#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/results/air_outs/air_ball_common.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_stages.h"
#include "engine/results/air_outs/air_outs_state.h"
#include "engine/results/common/credits.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/park_record.h"

namespace halvar::engine {

using namespace air_outs;

namespace {

constexpr int kShortestMarkedFence = 200;  // a fence mark is only told beyond this many feet
constexpr int kTallFence = 10;             // no home run is taken away over a fence this tall

// The fence zone of the ball: 1 left-field line .. 5 right-field line, 0 none.
int Zone(int location) {
  switch (location) {
    case 7: case 70: return 1;
    case 78: return 2;
    case 8: return 3;
    case 89: return 4;
    case 9: case 90: return 5;
    default: return 0;
  }
}

const records::ParkRecord* Park() {
  const int park = league::Game().ParkIndex;
  const auto& parks = league::League().parks.ParkTable;
  if (park < 1 || Z(park) >= parks.size()) return nullptr;
  return &parks[Z(park)];
}

int FenceDistance(int zone) {
  const auto* park = Park();
  return park && zone > 0 ? park->Get(records::park::FenceDistance, Z(zone)) : 0;
}
int FenceHeight(int zone) {
  const auto* park = Park();
  return park && zone > 0 ? park->Get(records::park::FenceHeight, Z(zone)) : 0;
}

bool Deep(const std::string& depth) { return depth == "L" || depth == "L+" || depth == "L++"; }

// A deep catch: on a fly the opening did not chase back.
void DeepCatch(int fielder) {
  auto& g = G();
  if (!(Deep(F().FlyDepth) && g.GoingBackSaid == 0)) return;
  Write(SP(378));
  if (R(10) <= 2) {
    const int distance = FenceDistance(Zone(g.BallLocation));
    if (distance > kShortestMarkedFence) {
      const std::string verb = R(10) == 1 ? "and hauls it in near the " : "and catches it near the ";
      Write(verb + std::to_string(distance) + " mark");
    }
  }
  const int a = R(3);
  const int b = R(5);
  if (a == 1 && Range(fielder) >= b + 5 && g.UnderItFlag == 0) Write("and makes a running catch on the track");
}

// A running catch of a ball in a gap or toward a line.
void RunningCatch(int fielder) {
  const auto& g = G();
  const int a = R(5);
  const int b = R(3);
  const int c = R(10);
  if (g.ChaseFlag == 1 && g.UnderItFlag == 0 && ((Range(fielder) >= a + 5 && b == 1) || c == 1)) Write(SP(376));
}

// Whether the fielder is out of position or shaky out there.
void JudgeTheFielder(int fielder) {
  auto& s = AirOuts();
  s.OutOfPositionOutfielder = RealOutfieldGames(fielder) == 0 ? 1 : 0;
  s.ShakyFielder = 0;
  const auto* p = FielderRecord(fielder);
  const int games = p ? p->BattingExtra(records::stat_set::kReal).Get(records::batting_extras::Games) : 0;
  // His catches of the game so far, this one among them.
  const int catches = p ? p->Fielding(fielder, records::stat_set::kGame).Get(records::fielding_line::Putouts) + 1 : 0;
  const int a = R(3);
  const int b = R(20);
  const float u = Uniform();
  const int c = R(3);
  const int range = p ? p->Get(records::player::RangeRating, Z(fielder)) : 0;
  if (a == 1 && games > b + 20 && catches < (0.1 + 0.1 * u) * games && range <= c) s.ShakyFielder = 1;
}

void AdventureLine(int fielder) {
  const auto& g = G();
  const auto& s = AirOuts();
  if (!((s.OutOfPositionOutfielder == 1 || s.ShakyFielder == 1) && g.Outs < 3 && RealGames(fielder, 4) == 0 &&
        RealGames(fielder, 6) == 0))
    return;
  const std::string& name = g.ChasingFielderName;
  const int d = R(10);
  Append(d <= 3   ? "it's an adventure for " + name + " in the outfield"
         : d == 4 ? name + " is pretty shaky out there"
                  : name + " looks pretty unsteady out there");
}

// The juggle, the recovery and whether he held it long enough.
void Juggle(int fielder) {
  auto& g = G();
  const int a = R(1500);
  const int b = R(500);
  const int c = R(100);
  const bool rain = platform::RTrim(g.Precipitation).ends_with("Rain");
  if (!(a == 1 || (b == 1 && rain) || (c == 1 && AirOuts().OutOfPositionOutfielder == 1))) return;
  const std::string bobble = platform::RTrim(SP(174));
  Append(g.FielderNamed == 1 ? "and he " + bobble : "and " + g.ChasingFielderName + " " + bobble);
  SetFielderToBall(Line(), fielder);
  const int d = R(10);
  Append(d == 1 ? "but now he's got it!" : d <= 5 ? "but he grabbed it with his other hand!" : "but now he has it!");
  MoveNewestOutLineHere();
  const int e = R(3);
  if (!g.BasesOccupied.empty() && g.Outs < 2 && e == 1) {
    const int v = R(10);
    if (v == 1) {
      Write("he held it long enough");
    } else if (v == 2) {
      const int w = R(10);
      Write(w <= 2 ? std::string("hold on..") : w <= 4 ? "they're calling " + F().BatterName + " out"
                                                         : std::string("wait a minute.."));
      Append("they're saying he held it long enough");
    } else if (v == 3) {
      Write("they're saying he held it long enough");
    } else {
      Write("he dropped it while trying to throw");
    }
  }
  MoveNewestOutLineHere();
  AdventureLine(fielder);
}

// A home run taken away at the wall.
}  // namespace

void air_outs::GreatCatch(int fielder) {
  auto& g = G();
  auto& s = AirOuts();
  const int a = R(2);
  s.GreatCatchMade = g.LeapFlag == 1 && a == 1 ? 1 : 0;
  if (FenceHeight(Zone(g.BallLocation)) > kTallFence) s.GreatCatchMade = 0;
  const std::string& depth = F().FlyDepth;
  if (depth == "M" || depth == "S") s.GreatCatchMade = 0;
  const int b = R(3);
  const int c = R(7);
  if (b <= 2 && Range(fielder) < c) s.GreatCatchMade = 0;
  if (g.GoingBackSaid == 0) s.GreatCatchMade = 0;
  if (s.GreatCatchMade != 1) return;
  Append(platform::RTrim(SP(377)) + " " + F().BatterName + "!");
  g.HighlightPlay = true;
  if (phrasing::BiasSide() == g.FieldingSide)
    Append("that a boy " + FielderFirstName(fielder) + " " + FielderName(fielder) + "!");
}

namespace {

// The great play and its banner.
void GreatPlayBanner(int fielder) {
  const auto& g = G();
  if (!(g.CollisionOnPlay || g.LeapFlag == 1 || g.DiveFlag == 1 || g.ReachInFlag == 1 ||
        g.WallCrashFlag == 1))
    return;
  CreditFielding(fielder, FieldingStat::GreatPlay);
  SetBanner(Line(), fielder);
  const int a = R(10);
  const int b = R(7);
  if (Range(fielder) >= a && (g.WallCrashFlag == 1 || b == 1)) SetBanner(Line(), fielder + 100);
}

}  // namespace

void DescribeOutfieldCatch() {
  auto& g = G();
  DescribeFlyBallStart();
  const int fielder = g.BallFielder;
  if (g.DiveFlag == 1 || g.LeapFlag == 1 || g.ReachInFlag == 1) {
    PhraseMakesTheCatch();
  } else {
    PhraseCatchIt();
    if (g.FielderNamed == 1) {
      DeepCatch(fielder);
      RunningCatch(fielder);
    }
  }
  // The out's line joins the list beside the one the catch picker noted.
  RecordOutLine();
  JudgeTheFielder(fielder);
  Juggle(fielder);
  GreatCatch(fielder);
  // A catch away from his spot without a try is one of his out-of-zone plays.
  if (g.DiveFlag != 1 && g.LeapFlag != 1 && g.WallCrashFlag != 1 && g.ReachInFlag != 1 && fielder != g.BallLocation)
    CreditOutOfZonePlay(fielder);
  GreatPlayBanner(fielder);
  if (AirOuts().GreatCatchMade == 1) CreditGreatCatch(fielder);
}

}  // namespace halvar::engine
