// The fly out: a long fly placed where the park keeps it in play, the catch,
// the crowd, the two tag-up plays it plays out itself (first to third, second
// to home), the out-count suffix and the hand-off to the tag-up decision.
#include <string>

#include "engine/results/common/crowd.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/air_outs/air_ball_common.h"
#include "engine/phrasing/plate_appearance_record.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_stages.h"
#include "engine/results/air_outs/air_outs_state.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "engine/running/continuation.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/park_record.h"

namespace halvar::engine {

using enum ResultCode;
using namespace air_outs;

namespace {

constexpr int kLineFenceMargin = 30;  // a fly this much short of a line fence may be placed on the line
constexpr int kCueRunnersHold = 13;
constexpr int kUmpireSafe = 40;
constexpr int kUmpireOut = 50;
constexpr int kShortLastLine = 30;  // a shorter last line may name the batter retired

bool StartsWith(const std::string& text, std::string_view head) { return text.rfind(head, 0) == 0; }

int Fence(int zone) {
  const int park = league::Game().ParkIndex;
  const auto& parks = league::League().parks.ParkTable;
  if (park < 1 || Z(park) >= parks.size()) return 0;
  return parks[Z(park)].Get(records::park::FenceDistance, Z(zone));
}

// A long fly short of the fence is caught in front of it.
}  // namespace

void air_outs::PlaceDeepFly() {
  auto& g = G();
  const double d = g.BattedBallDistance;
  if (g.BallLocation == 8 && d < Fence(3)) {
    if (g.BatterHand == 1) {
      g.BallLocation = 89;
      if (d < Fence(4)) g.BallLocation = 9, g.BallFielder = 9;
    } else {
      g.BallLocation = 78;
      if (d < Fence(2)) g.BallLocation = 7, g.BallFielder = 7;
    }
  }
  if (g.BallLocation == 78 && d < Fence(2)) g.BallLocation = 7, g.BallFielder = 7;
  if (g.BallLocation == 89 && d < Fence(4)) g.BallLocation = 9, g.BallFielder = 9;
  const int left = R(2);
  if (g.BallLocation == 7 && d < Fence(1) - kLineFenceMargin && left == 1) g.BallLocation = 70, g.BallFielder = 7;
  const int right = R(2);
  if (g.BallLocation == 9 && d < Fence(5) - kLineFenceMargin && right == 1) g.BallLocation = 90, g.BallFielder = 9;
}

namespace {

int Arm(int position) {
  const auto* p = FielderRecord(position);
  return p ? p->Get(records::player::OutfieldArm) : 0;
}

int RunnerRating(int base) {
  const auto& g = G();
  const int runner = g.RunnerOnBase[Z(base)];
  if (runner < 1 || runner > kLineupPlayers) return 0;
  return league::TeamLoader().GamePlayers[Z(g.BattingSide)][Z(runner)].Get(records::player::BaseRunningRating);
}

// The cut-off man of a throw from deep.
}  // namespace

void air_outs::ChooseRelayFielder(int arm) {
  const auto& g = G();
  const std::string& depth = F().FlyDepth;
  auto& relay = SharedPlay().RelayFielder;
  relay = 0;
  const int a = R(2);
  const int b = R(10);
  if ((arm <= b && a == 1 && StartsWith(depth, "L")) || StartsWith(depth, "L+")) {
    const int at = g.BallLocation;
    const bool rightSide = LocationIn(at, {3, 4, 9, 30, 43, 89, 90});
    const bool pulledLeft = g.BatterHand == 1 && (at == 1 || at == 8 || at == 64);
    relay = rightSide || pulledLeft ? 4 : 6;
  }
}

namespace {

// The crowd on the catch line.
void CrowdOnTheCatch() {
  auto& g = G();
  const int L = Line();
  const std::string& depth = F().FlyDepth;
  const bool tried = g.DiveFlag == 1 || g.LeapFlag == 1;
  if ((!depth.empty() && depth.back() == '+') || tried) {
    SetCrowdSound(L, g.BattingSide == 2 ? 70 : 60);
    SetCrowdLevel(L, 0.4);
  }
  const bool great = AirOuts().GreatCatchMade == 1 || tried;
  if (g.FieldingSide == 2) {
    SetCrowdSound(L, 60);
    const int d = R(2);
    if (g.Outs == 2 && static_cast<int>(g.BasesOccupied.size()) >= d + 1) SetCrowdLevel(L, CrowdLevel(L) * 1.2);
    if (g.BallFielder != g.BallLocation) SetCrowdLevel(L, CrowdLevel(L) * 1.2);
    if (great) {
      SetCrowdSound(L, 61);
      SetCrowdLevel(L, 1.0);
    }
  }
  if (g.BattingSide == 2 && great) {
    SetCrowdSound(L, 70);
    SetCrowdLevel(L, 0.4);
  }
}

// The tagging runner thrown out: a double play for the thrower and the
// receiver, and for a relay man who touched the ball.
void CreditRunnerOut(int fielder, int receiver) {
  auto& g = G();
  const int base = AirOuts().TryingRunnerBase;
  RecordOut({.Putout = receiver, .Assists = {fielder}, .EarnedRunOut = RunnerHasResponsiblePitcher(base)});
  phrasing::AdjustCrowd();
  ++g.DoublePlaysTurned[Z(g.FieldingSide)];
  CreditFielding(fielder, FieldingStat::DoublePlay);
  CreditFielding(receiver, FieldingStat::DoublePlay);
  const int relay = SharedPlay().RelayFielder;
  if (!Playoff() && relay > 0 && relay != receiver) CreditFielding(relay, FieldingStat::DoublePlay);
}

// The throw on a tag-up play, after the runner has taken his first base.
void ThrowLines(const std::string& fielderName, std::string_view tryingFor) {
  Append(std::string("and now he's trying for ") + std::string(tryingFor) + "!");
  if (R(100) <= 75) SharedPlay().RunnerSafe = Ruling::Safe;
  Append("the throw from " + fielderName);
  if (R(3) == 1) Append(SP(114));
  Append("he is..");
}

void RunnerThrownOut(int fielder, int receiver) {
  G().ReceivingFielder = receiver;
  Append("out!");
  phrasing::AdjustCrowd();
  SetUmpireSound(Line(), kUmpireOut);
  CreditRunnerOut(fielder, receiver);
  NoteInBatterCell("/" + Digit(fielder) + Digit(receiver));
  G().BaseNumber = AirOuts().TryingRunnerBase;
  ClearBase();
}

void SafeCall() {
  Append("safe!");
  engine::SetCrowdLevel();
  SetUmpireSound(Line(), kUmpireSafe);
}

// The lone runner on first tags, takes second and tries for third.
}  // namespace

bool air_outs::TagUpFirstToThird(int fielder) {
  auto& g = G();
  const std::string& depth = F().FlyDepth;
  const int d3 = R(3);
  const int d2 = R(2);
  const bool setUp = g.BasesOccupied == "1" && g.Outs <= 1 && ScoreDifference() <= d3 + 2 &&
                     ((d2 == 1 && depth == "L") || depth == "L+" || depth == "L++");
  const int e = R(3);
  const int rating = R(3);
  const int arm = R(3);
  const bool runnerGoes = e == 1 && RunnerRating(1) >= rating + 7 &&
                          ((Arm(fielder) <= arm + 2 && g.BallLocation >= 8) ||
                           (fielder == 9 && g.BallLocation == 90) || (fielder == 8 && g.BallLocation == 89));
  if (!(setUp && runnerGoes)) return false;

  g.ContinuationCode = None;
  const std::string fielderName = FielderName(fielder);
  g.ChasingFielderName = fielderName;
  Append(fielderName + " " + SP(160));
  MoveRunnerOneBase(1);
  const std::string runner = RunnerName(2);
  league::League().MessageText = runner;
  Append(runner + " " + SP(398));
  ThrowLines(fielderName, "third");
  AirOuts().TryingRunnerBase = 2;
  const int season = ScoringSeason();
  if (SharedPlay().RunnerSafe == Ruling::Safe) {
    SafeCall();
    MoveRunnerOneBase(2);
    if ((season >= 1908 && season <= 1925) || season == 1939) CreditSacrificeHit("/13SH");
    else NoteInBatterCell("/13");
    Append("great hustle by " + runner + "!");
  } else {
    RunnerThrownOut(fielder, 5);
  }
  return true;
}

namespace {

// The run that scores on the tag-up from second, by the season's rules.
void ScoreTheTaggingRun() {
  switch (RunOnCaughtFly(ScoringSeason())) {
    case FlyRunCredit::SacrificeFly: CreditSacrificeFly(); break;
    case FlyRunCredit::SacrificeHit: CreditSacrificeHit(); break;
    case FlyRunCredit::None: break;
  }
}

// The lone runner on second tags, takes third and tries for home.
}  // namespace

void air_outs::TagUpSecondToHome(int fielder) {
  auto& g = G();
  const std::string& depth = F().FlyDepth;
  const int d10 = R(10);
  const int d3 = R(3);
  const int d2 = R(2);
  const bool setUp = g.BasesOccupied == "2" && g.Outs <= 1 && d10 == 1 && ScoreDifference() <= d3 + 2 &&
                     ((d2 == 1 && depth == "L") || depth == "L+" || depth == "L++");
  const int rating = R(3);
  const int a = R(2);
  const int b = R(3);
  const int c = R(4);
  const bool runnerGoes = RunnerRating(2) >= rating + 7 &&
                          ((a == 1 && Arm(fielder) <= b + 2 && depth == "L+") ||
                           (Arm(fielder) <= c && g.BallLocation >= 7) || fielder != g.BallLocation);
  if (!(setUp && runnerGoes)) return;

  g.ContinuationCode = None;
  const std::string fielderName = FielderName(fielder);
  g.ChasingFielderName = fielderName;
  Append(fielderName + " " + SP(160));
  const std::string runner = RunnerName(2);
  league::League().MessageText = runner;
  MoveRunnerOneBase(2);
  Append(runner + " " + SP(399));
  ThrowLines(fielderName, "home");
  AirOuts().TryingRunnerBase = 3;
  if (SharedPlay().RunnerSafe == Ruling::Safe) {
    SafeCall();
    ScoreRunnerFrom(3);
    ScoreTheTaggingRun();
    Append("great hustle by " + runner + "!");
  } else {
    RunnerThrownOut(fielder, 2);
  }
}

namespace {

// The last line ends with the out it made.
}  // namespace

void air_outs::CloseTheLastLine() {
  auto& g = G();
  if (g.Outs == 3) g.ContinuationCode = None;
  const std::string T = platform::Trim(LineText());
  Write(T);
  const int d = R(10);
  if (!(d <= 9 && g.ContinuationCode == None && SharedPlay().RunnerSafe != Ruling::Safe && g.OutCountTold != 1 &&
        (T.empty() || T.back() != '!')))
    return;
  g.OutCountTold = 1;
  league::League().MessageText = T;
  const std::string& batter = F().BatterName;
  if (g.Outs == 3) {
    Write(T + " to retire the side");
    if (R(5) == 1) Write(T + " for out #3");
    const int runs = g.Inning >= 0 && g.Inning <= kMaxInnings ? g.RunsByInning[Z(g.BattingSide)][Z(g.Inning)] : 0;
    if (runs >= R(3) + 3) Write(T + " to finally retire the side");
    return;
  }
  Write(T + " for the out");
  if (R(5) == 1) Write(T + " for out #" + std::to_string(g.Outs));
  const int first = R(10);
  if (g.Outs == 1 && first == 1) Write(T + " for the first out");
  const int named = R(2);
  if (g.BasesOccupied.empty() && T.size() < kShortLastLine && named == 1) {
    Write(T + " to retire " + batter);
    if (R(3) == 1) Write(T + " and " + batter + " is retired");
  }
}


void ResolveFlyOut() {
  ResetAirOutPlay();
  auto& g = G();
  auto& f = F();
  const std::string& depth = f.FlyDepth;
  if (StartsWith(depth, "L+")) PlaceDeepFly();

  // The fielder, and a poor range lowers the play's roll.
  if (g.BallFielder == 0) g.BallFielder = 6 + R(3);
  const int fielder = g.BallFielder;
  LowerPlayRollForPoorRange(fielder);

  // Record, notation and text.
  RecordFielderInInning(fielder);
  SharedPlay().RunnerSafe = Ruling::Out;
  SharedPlay().FlyOutRunnerStage = 0;
  g.ComingInFlag = 0;
  WritePlateAppearanceResult("F" + DepthLetter(depth) + Digit(fielder));
  std::string& message = league::League().MessageText;
  message = DepthWords(depth, g.BallLocation) + DirectionWord(g.BallLocation, fielder);
  g.PlayDescription = g.DescriptionBatterName + " flied " + message;
  f.LastPlayText = g.PlayDescription;

  ChooseRelayFielder(Arm(fielder));

  // The catch told, then the out with its putout.
  CountAtBat();
  DescribeOutfieldCatch();
  RecordOut({.Putout = fielder});
  phrasing::AdjustCrowd();
  CrowdOnTheCatch();

  // The runners hold for the decision: each picture stays on his base.
  if (g.Outs < 3) {
    for (int base = 1; base <= 3; ++base)
      if (g.RunnerOnBase[static_cast<std::size_t>(base)] > 0) TargetRunner(Line(), base, base);
  }
  if (g.Outs < 3 && !g.BasesOccupied.empty() && PlayLineCue(Line()) == 0) SetPlayLineCue(Line(), kCueRunnersHold);
  if (!g.BasesOccupied.empty()) g.ContinuationCode = FlyOutContinue;

  // The tag-up plays the fly out plays out itself.
  TagUpFirstToThird(fielder);
  TagUpSecondToHome(fielder);

  CloseTheLastLine();

  // The out count, and the decision at once when nobody waits for the lines.
  const int told = R(2);
  if (g.ContinuationCode == None && told == 1 && SharedPlay().RunnerSafe != Ruling::Safe) PhraseOutCount();
  SettleContinuationIfUnwatched(true);
}

}  // namespace halvar::engine
