// The infield chance: a slow roller or bunt a fielder reaches with
// difficulty. Whether he tries the risky play, the out handed back to the
// ground-ball results, or the infield single with its throw, its possible
// error, the runners and the credits.
#include <algorithm>
#include <string>

#include "engine/core/finder_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/batting_events.h"
#include "engine/core/game_services.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/grounder_calls.h"
#include "engine/running/decisions.h"
#include "engine/core/play_values.h"
#include "engine/results/common/result_tallies.h"
#include "engine/results/common/runners.h"
#include "engine/results/common/throw_words.h"
#include "engine/running/base_coach.h"
#include "engine/running/chance_common.h"
#include "engine/running/chance_decisions.h"
#include "engine/running/outfield_chance_internal.h"
#include "league/files/league_state.h"
#include "platform/basic.h"

namespace halvar::engine {

namespace {

using namespace chance;
using enum ResultCode;
namespace bl = records::batting_line;

constexpr int kBaseChance = 15;      // an average fielder's out chance before the spread
constexpr int kAverageRange = 6;
constexpr int kChanceFloor = 5;      // before the last jitter
constexpr int kChanceCeiling = 35;
constexpr int kTickerHits = 2;       // a batter above this many hits today makes the ticker

int Fielder() { return FielderAt(G().BallFielder); }

// The result runs from 1 to 39: the clamp holds c between 5 and 35, then the difference of two
// draws from 5 moves it by at most 4 either way.
int OutChance() {
  const double u = Uniform();
  const int range = RangeRating(Fielder(), G().BallFielder);
  int c = static_cast<int>(platform::RoundHalfEven(kBaseChance - (range - kAverageRange) * 3 * u));
  const int r = R(10);
  // One draw in ten allows a wide swing, five in ten a middling one and the rest a narrow one.
  // With k at 20 the difference of the two draws below moves the chance by up to 19 either way,
  // centred on no change.
  const int k = r == 1 ? 20 : r <= 6 ? 10 : 5;
  // Taking the first draw in its own statement fixes the order of the two; within a single
  // subtraction C++ leaves that order open.
  const int up = R(k);
  c += up - R(k);
  c = std::clamp(c, kChanceFloor, kChanceCeiling);
  const int jitter = R(5);
  return c + jitter - R(5);
}

// The order of the rules matters. Only loaded bases can turn the attempt on, the two lead rules
// can only cancel it, and the last rule overrides both. With any base open the answer is no.
bool ComputerTriesIt(int c) {
  const auto& g = G();
  const std::string& bases = g.BasesOccupied;
  bool attempt = false;
  {
    const int a = R(2), b = R(20);
    if (bases == "123" && (a == 1 || c > b)) attempt = true;
  }
  {
    const int a = R(2), b = R(10);
    // In a nine-inning game this applies from the seventh. With a drawn as 1, a lead of two runs
    // cancels the attempt and a lead of one does not.
    if (g.Inning >= g.RegulationInnings - 2 && FieldingRuns() > BattingRuns() + a && c < 60 + b) attempt = false;
  }
  {
    const int a = R(3), b = R(10);
    if (bases.size() >= 2 && FieldingRuns() > BattingRuns() + 1 + a && c < 20 + b) attempt = false;
  }
  if (g.Inning >= g.RegulationInnings && bases == "123") attempt = true;
  return attempt;
}

// Both paths leave the answer in Finder().RunnerSent, so a manager's reply has to be there by the
// time AskSideManager returns.
bool DecideTheRiskyPlay(int c) {
  auto& g = G();
  if (ComputerAnswers(g.DefenseDecider)) {
    Finder().RunnerSent = ComputerTriesIt(c);
  } else {
    BaseCoach().BaseCoachQuestion = "Attempt a Risky play?" + ChanceText("Out", c);
    BaseCoach().BaseCoachRunner = g.RunnerOnBase[0];
    AskSideManager(g.FieldingSide);
  }
  return Finder().RunnerSent;
}

// The ground-ball out, its lines shown, and the runner on third's decision.
void PlayTheOut() {
  auto& g = G();
  g.ResultCode = GroundBall;
  const int before = g.PlayLineCount;
  seam::ResolveGroundBall();
  for (int line = before + 1; line <= g.PlayLineCount; ++line) ShowDecisionLine(line);
  g.ContinuationCode = None;
  const std::string& bases = g.BasesOccupied;
  // These are the base states with a runner on third. Outs is read after the ground ball is
  // resolved, so an out recorded there already counts against the limit.
  if ((bases == "3" || bases == "13" || bases == "23" || bases == "123") && g.Outs < 2) {
    g.ContinuationCode = GroundBallContinue;
    seam::DecideGroundBallRunners();
  }
}

std::string ErrorWords() {
  const int r = R(10);
  if (r <= 3) return "the throw is wide of first!";
  if (r <= 5) return "wild throw!";
  if (r <= 7) return "the throw is in the dirt!";
  return "bad throw!";
}

// The batter runs for first, the runners from third, second and first one base on.
void ThrowTargets(int line) {
  TargetBall(line, 1);
  TargetRunnersOn(line, 1);
}

// The risky play tried and failed: the throw, the error draw and the call.
void TellTheThrow() {
  auto& g = G();
  // A first baseman who fields the ball cannot take his own throw, so the pitcher covers; for any
  // other fielder the first baseman receives.
  g.ReceivingFielder = g.BallFielder == 3 ? 1 : 3;
  SharedPlay().PitcherCoversFirst = g.ReceivingFielder == 1;
  WriteDecisionLine(ThrowToFirstWords(g.ReceivingFielder), ThrowToBaseCue(1), ThrowTargets);
  SharedPlay().ThrowingError = ThrowRuling::Clean;
  // All three numbers are drawn whatever the outcome. An r1 of 1 is an error at any range;
  // otherwise r3 must be 1 and the range no higher than r2. A range of 6 with r3 at 1 errs when r2
  // is 7 but not when it is 5.
  const int r1 = R(10), r2 = R(9), r3 = R(5);
  const int range = RangeRating(Fielder(), g.BallFielder);
  if (r1 == 1 || (range <= r2 && r3 == 1)) SharedPlay().ThrowingError = ThrowRuling::Error;
  const bool error = SharedPlay().ThrowingError == ThrowRuling::Error;
  WriteDecisionLine(error ? ErrorWords() : "safe!", ThrowToBaseCue(1));
}

void CreditTheInfieldHit() {
  auto& g = G();
  CountHitInLineScore();
  CreditBattingEvent(BattingEvent::Hit);
  // IsPlayer has to pass before the batter's record is looked up. Playoff games leave the ticker
  // alone.
  if (PlayoffGame() || !scoring::IsPlayer(g.CurrentBatter)) return;
  const auto& batter = scoring::Player(g.BattingSide, g.CurrentBatter);
  const int hits = batter.BattingBothHands(3, bl::Hits);
  const int atBats = batter.BattingBothHands(3, bl::AtBats);
  // Three hits in four at-bats adds "3/4" after the name; two hits leave the old text in place.
  if (hits > kTickerHits)
    g.TickerFeatText = BatterName() + " " + std::to_string(hits) + "/" + std::to_string(atBats);
}

// Runners, lead runner first; false when the winning run ended the game.
bool MoveTheRunners(bool error) {
  // The lead runner goes first so that each base is vacated before the next man needs it. Runners
  // take one base on a clean play and two on an error.
  auto& g = G();
  if (g.RunnerOnBase[3] > 0) {
    WriteDecisionLine(RunnerName(3) + " " + platform::RTrim(Phrase(400)));
    NoteInBatterCell(",3H");
    // Stopping here leaves the trailing runners where they are, and the caller then places no
    // batter, charges no error and writes no closing line.
    if (ScoreRunnerFrom(3)) return false;
  }
  if (g.RunnerOnBase[2] > 0) {
    // The name is taken before the move because the lookup goes by base, and he is about to leave
    // this one.
    const std::string runner = RunnerName(2);
    if (!error) {
      AdvanceRunner(2);
      WriteDecisionLine(runner + " to third");
      NoteInBatterCell(",23");
    } else {
      ScoreRunnerFrom(2);
      WriteDecisionLine(runner + " " + platform::Trim(Phrase(400)));
      NoteInBatterCell(",2H");
    }
  }
  if (g.RunnerOnBase[1] > 0) {
    const std::string runner = RunnerName(1);
    if (!error) {
      AdvanceRunner(1);
      WriteDecisionLine(runner + " to second");
      NoteInBatterCell(",12");
    } else {
      AdvanceRunner(1, 2);
      WriteDecisionLine(runner + " to third");
      NoteInBatterCell(",13");
    }
  }
  return true;
}

// The throwing error: charged, and every runner's run made unearned by one base.
void ChargeTheThrowingError() {
  auto& g = G();
  NoteInBatterCell("+e" + std::to_string(g.BallFielder));
  // The batter already has his hit, so the error is charged as one that cost no out.
  ChargeError({.Position = g.BallFielder, .PreventedOut = false, .NewestFirst = true});
  auto& tallies = TheResultTallies();
  ++tallies.ThrowingErrorTotal;
  // A position outside 0 to 9 still counts in the total but has no entry in the array.
  if (g.BallFielder >= 0 && g.BallFielder <= 9) ++tallies.ThrowingErrorsByPosition[Z(g.BallFielder)];
  constexpr int kErrorBases = 1;
  // The runners have already moved, so the slots hold their new places: the batter is in slot 2
  // and a runner who began on first is in slot 3.
  for (int slot = 1; slot <= kRunnerSlots; ++slot) {
    if (g.RunnerOnBase[Z(slot)] <= 0 || g.ResponsiblePitcher[Z(slot)] <= 0) continue;
    bool raise = false;
    if (slot <= 2) raise = g.SacrificeBuntOn != CallState::On;
    else if (slot == 3)
      raise = g.InfieldAlignment != InfieldAlign::Halfway && g.InfieldAlignment != InfieldAlign::Normal;
    else raise = g.ReachedOnError[Z(slot)] >= 1;
    if (raise) RaiseErrorMark(slot, kErrorBases);
  }
}

void PlayTheInfieldSingle(bool attempted) {
  auto& g = G();
  WritePlateAppearanceResult("S");
  g.PlayDescription = DescriptionName() + (g.SacrificeBuntOn == CallState::On ? " bunted for a single" : " singled on the infield");
  g.SingleHitKind = SingleHitKind::Grounder;
  if (!attempted) {
    const int r = R(10);
    WriteDecisionLine(g.ChasingFielderName + (r == 1 ? " won't make a play" : " won't make a throw"), kRunnersMoveCue,
                      ThrowTargets);
  } else {
    TellTheThrow();
  }
  // The hit is credited before anyone moves, so it stands even when the runner from third ends the
  // game.
  CreditTheInfieldHit();
  const bool error = SharedPlay().ThrowingError == ThrowRuling::Error;
  if (!MoveTheRunners(error)) return;
  if (!error) {
    PlaceBatterOnBase(1);
  } else {
    // The batter must be on second before the charge, which walks the occupied slots and would
    // otherwise miss him.
    PlaceBatterOnBase(2);
    ChargeTheThrowingError();
  }
  const int r = R(10);
  WriteDecisionLine(r <= 3 ? "base hit for " + BatterName() : BatterName() + " with an infield single");
  // The batter on to second, the runners from third and second home, from first to third.
  if (error)
    WriteDecisionLine(BatterName() + " ends up at 2nd on the error", kRunnersMoveCue, [](int line) {
      TargetBall(line, 2);
      TargetRunnersOn(line, 2);
    });
}

}  // namespace

void DecideInfieldChance() {
  auto& g = G();
  // Set before the decision because the line for a play not tried starts with this name.
  g.ChasingFielderName = FielderName(g.BallFielder);
  Finder().LastPlayText = BatterName() + " grounded " + std::string(InfieldLocation(g.BallLocation));

  auto& coach = BaseCoach();
  coach.BaseCoachRunnerIndex = 0;
  const int c = OutChance();
  coach.BaseCoachChance[0] = c;

  const bool attempted = DecideTheRiskyPlay(c);
  // Zeroing the chance turns a declined play into a hit, since no draw from 1 to 100 is 0 or less.
  // A chance of 35 gives an out on draws 1 to 35.
  if (!attempted) coach.BaseCoachChance[0] = 0;
  const bool out = R(100) <= coach.BaseCoachChance[0];
  if (out) {
    PlayTheOut();
  } else {
    g.ResultCode = Single;
    PlayTheInfieldSingle(attempted);
  }
  // This also clears the GroundBallContinue that PlayTheOut may have set, so that code lasts only
  // while the runners' decision is made.
  g.ContinuationCode = None;
}

}  // namespace halvar::engine
