// The outfield chance: a sinking liner the outfielder catches only by diving.
// The out chance from his range, the dive decided by his manager or the
// computer, the result drawn, and how the ball falls in when it does.
#include <algorithm>
#include <string>

#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/running/base_coach.h"
#include "engine/running/chance_common.h"
#include "engine/running/chance_decisions.h"
#include "engine/running/chance_state.h"
#include "engine/running/outfield_chance_internal.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"

namespace halvar::engine {

namespace {

using namespace chance;
using enum ResultCode;
namespace bl = records::batting_line;
namespace pr = records::player;

constexpr int kEvenChance = 50;         // the chance of an average fielder before the spread
constexpr int kAverageRange = 6;        // the range rating that neither helps nor hurts
constexpr int kChanceFloor = 10;        // before the last jitter
constexpr int kChanceCeiling = 90;

int Fielder() { return FielderAt(G().BallFielder); }

int BatterRunning() {
  const auto& g = G();
  if (!scoring::IsPlayer(g.CurrentBatter)) return 0;
  return scoring::Player(g.BattingSide, g.CurrentBatter).Get(pr::BaseRunningRating);
}

// The out chance of a dive, 5..95.
int OutChance() {
  const double r = Uniform() * 5;
  const int range = RangeRating(Fielder(), G().BallFielder);
  int chance = static_cast<int>(platform::RoundHalfEven(kEvenChance + (range - kAverageRange) * r));
  const int d = R(10);
  const int k = d == 1 ? 30 : d <= 6 ? 20 : 10;
  const int up = R(k);
  chance += up - R(k);
  chance = std::clamp(chance, kChanceFloor, kChanceCeiling);
  const int jitter = R(6);
  return chance + jitter - R(6);
}

// Late in the game a leading defence dives only when the catch is likely.
bool ComputerDives(int chance) {
  const auto& g = G();
  const int eager = R(20);
  bool dives = chance > 40 + eager;
  const int margin = R(2), sure = R(10);
  if (g.Inning >= g.RegulationInnings - 2 && FieldingRuns() > BattingRuns() + margin && chance < 60 + sure) dives = false;
  return dives;
}

bool DecideTheDive(int chance) {
  auto& g = G();
  if (ComputerAnswers(g.DefenseDecider)) {
    Finder().RunnerSent = ComputerDives(chance);
  } else {
    g.ChasingFielderName = FielderName(g.BallFielder);
    BaseCoach().BaseCoachQuestion = g.ChasingFielderName + " dive?" + ChanceText("Out", chance);
    BaseCoach().BaseCoachRunner = g.RunnerOnBase[0];
    AskSideManager(g.FieldingSide);
  }
  return Finder().RunnerSent;
}

// The ball he lets fall: a single when hit straight at him.
ResultCode LetItFall() {
  const auto& g = G();
  ResultCode result = Single;
  if (g.BallFielder == g.BallLocation) return result;
  const int br = BatterRunning();
  if (R(50) == 1) result = Double;
  const int triple = R(100), tripleLegs = R(4);
  if (triple == 1 && br >= 6 + tripleLegs) result = Triple;
  const int homer = R(1000), homerLegs = R(4);
  if (homer == 1 && br >= 6 + homerLegs) result = HomeRun;
  return result;
}

double RealTripleRate() {
  const auto& g = G();
  if (!scoring::IsPlayer(g.CurrentBatter)) return 0;
  const auto totals = scoring::Player(g.BattingSide, g.CurrentBatter).RealBattingTotals();
  return totals.Get(bl::Triples) / (totals.Get(bl::AtBats) + 0.1);
}

// The dive: caught, or past him for a hit.
ResultCode Dive(int chance) {
  ChanceDecisions().FielderDived = 1;
  PhraseDives();
  ShowDecisionLine(G().PlayLineCount);
  if (R(100) < chance) return LineOut;
  const int br = BatterRunning();
  ResultCode result = Single;
  if (R(2) == 1) result = Double;
  const double f = Uniform();
  const int a = R(3), b = R(7);
  if (a == 1 && br >= 3 + b && f * 0.015 < RealTripleRate()) result = Triple;
  const int c = R(50), d = R(4);
  if (c == 1 && br >= 6 + d) result = HomeRun;
  return result;
}

std::string GapWords() {
  const int r = R(10);
  if (r <= 3) return "it's in the gap";
  if (r <= 5) return "in the alley";
  return Phrase(62);
}

void FallsInLine(const std::string& text) {
  WriteDecisionLine(text, kRunnersMoveCue, [](int line) { TargetLinePictures(line, 1, kOneBaseOn); });
}

void TellItFalls(bool dived, ResultCode result) {
  const bool single = result == Single;
  if (!dived) {
    const int r = R(10);
    std::string a = r <= 3 ? "he'll let it drop" : r <= 6 ? "he'll let it fall" : r == 7 ? "it drops in front of him"
                    : r == 8 ? "it drops in" : Phrase(358);
    if (!single) a = R(10) <= 4 ? "he'll let it drop" : "he'll let it fall";
    FallsInLine(a);
    std::string b = Phrase(69);
    if (!single) b = GapWords();
    WriteDecisionLine(b);
  } else {
    FallsInLine(Phrase(38));
    WriteDecisionLine(single ? Phrase(69) : GapWords());
  }
  if (!single) WriteDecisionLine(Phrase(59));
  if (result == Triple || result == HomeRun) {
    std::string text = Phrase(60);
    const int location = G().BallLocation;
    if (location == 70 || location == 90) text = Phrase(61);
    WriteDecisionLine(text);
  }
}

}  // namespace

namespace chance {

std::string DescriptionName() {
  const std::string& name = G().DescriptionBatterName;
  return name.empty() ? BatterName() : platform::RTrim(name);
}

}  // namespace chance

void DecideOutfieldChance() {
  auto& g = G();
  auto& decisions = ChanceDecisions();
  decisions.DoubledOffBase = 0;
  decisions.DoublePlayLineCount = 0;
  // The outfielder and where the ball goes.
  g.ChasingFielderName = FielderName(g.BallFielder);
  auto& message = league::League().MessageText;
  if (const auto words = OutfieldDirection(g.BallLocation); !words.empty()) message = std::string(words);
  // The direction words carry their own "to" or "down".
  Finder().LastPlayText = BatterName() + " lined " + message;

  // The out chance.
  auto& coach = BaseCoach();
  coach.BaseCoachRunnerIndex = 0;
  coach.BaseCoachChance[0] = kEvenChance;
  const int chance = OutChance();
  coach.BaseCoachChance[0] = chance;

  // Whether he dives, and what comes of it.
  const bool dives = DecideTheDive(chance);
  ChanceDecisions().FielderDived = 0;
  const ResultCode result = dives ? Dive(coach.BaseCoachChance[0]) : LetItFall();
  g.ResultCode = result;

  if (result == LineOut) {
    BookOutfieldChanceCatch();
  } else {
    TellItFalls(dives, result);
    BookOutfieldChanceHit();
  }
  g.ContinuationCode = None;
}

}  // namespace halvar::engine
