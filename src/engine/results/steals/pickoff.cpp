// The pitcher's pickoff throw: the base thrown to, whether the throw gets
// away, whether the runner is picked off, and the pickoff told and credited.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/core/running_state.h"
#include "engine/results/common/result_tallies.h"
#include "engine/results/common/runners.h"
#include "engine/results/common/steal_common.h"
#include "engine/results/steals/steal_state.h"
#include "engine/results/steals/steals.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "records/player_record.h"

namespace halvar::engine {

namespace {

using namespace steals;
namespace fl = records::fielding_line;
namespace pr = records::player;

constexpr double kMaxErrorFactor = 30;   // three per real error, at most this
constexpr double kMinChances = 20;
constexpr double kMaxThrowErrorChance = 10;  // per cent
constexpr double kHumanDefenceFactor = 1.2;
constexpr int kThrowCueBase = 100;       // cue 100 + base: the throw to that base
constexpr int kReceiverAboveTheBag = 40; // where the covering fielder's picture waits for the throw

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

GameState& G() { return TheGame(); }
PickoffThrowValues& T() { return Steals().Throw; }
int& PlayBase() { return SharedPlay().PlayBase; }
bool HumanDefence() { return G().ManagerKind[Z(G().FieldingSide)] == league::ManagerKind::Human; }
bool PitchByPitch() { return G().PitchByPitchMode == 1; }

const records::PlayerRecord* PitcherRecord() {
  const auto& g = G();
  return IsPlayer(g.CurrentPitcher) ? &scoring::Player(g.FieldingSide, g.CurrentPitcher) : nullptr;
}
int HoldRating() { return PitcherRecord() ? PitcherRecord()->Get(pr::HoldRating) : 0; }

// The start of the throw.
void StartTheThrow() {
  auto& g = G();
  Steals().Throw = PickoffThrowValues{};
  for (int b = 1; b <= 4; ++b) g.RunnersBeforePlay[Z(b)] = g.RunnerOnBase[Z(b)];
  Running().Play.RunnerTargetBase = {};
  SharedPlay().PickoffThrowError = 0;
  SharedPlay().NoPlayLogText = 0;
  if (!g.PlayDescription.empty() && g.PlayDescription[0] == '-') {
    // The placeholder of a play not yet told is given up.
    g.PlayDescription.clear();
    if (g.PlayLogCount > 0) --g.PlayLogCount;
  }
  SharedPlay().RunnerSafe = Ruling::Out;
  g.BattedBallLine = 0;
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  ++g.PickoffThrowCount;
  g.CurrentPitcher = FielderAt(1);
  Finder().PitcherName = FielderName(1);
}

// The base thrown to.
int ChooseBase() {
  const auto& g = G();
  int base = 1;
  for (int b = 3; b >= 1; --b)
    if (g.RunnerOnBase[Z(b)] > 0) {
      base = b;
      break;
    }
  const std::string& bases = g.BasesOccupied;
  if (bases == "1" || bases == "13") base = 1;
  else if (bases == "2" || bases == "12") base = 2;
  else if (bases == "3" || bases == "23" || bases == "123") base = 3;
  const int chosen = SharedPlay().PickoffTargetBase;
  if (chosen >= 1 && chosen <= 3 && g.RunnerOnBase[Z(chosen)] > 0) base = chosen;
  return base;
}

// The fielder who takes the throw.
int ChooseReceiver(int base) {
  if (base == 1) return 3;
  if (base == 2) return R(3) == 1 ? 6 : 4;
  return 5;
}

// The throw gets away. The real error rate is truncated before it is
// scaled: 1 per cent for nearly every pitcher, 100 (then the cap) only when
// his errors reach his chances. Kept as a fraction it gave most pitchers 4 to
// 10 per cent a throw, and replayed pitchers' errors near three times the real.
bool ThrowGetsAway() {
  const auto& g = G();
  double errors = 0, chances = 0;
  if (const auto* pitcher = PitcherRecord()) {
    const auto line = pitcher->Fielding(1, 1);
    errors = line.Get(fl::Errors);
    chances = line.Get(fl::Putouts) + line.Get(fl::Assists) + errors;
  }
  const double factor = std::min(3 * (errors + 1), kMaxErrorFactor);
  chances = std::max(chances + 3, kMinChances);
  double c = std::max(100 * std::floor(factor / chances), 1.0);
  const int count = g.PickoffThrowCount;
  const int r4 = R(4);
  const int tired = PitchByPitch() ? r4 + 5 : r4 + 2;
  const int many = PitchByPitch() ? 9 : 6;
  if (count >= tired) c = 3 * c + 30;
  if (count >= many) c += 30;
  c = std::min(c, kMaxThrowErrorChance);
  if (HumanDefence()) c *= kHumanDefenceFactor;
  const int r100 = R(100);
  const int r2a = R(2), r10a = R(10), r2b = R(2), r10b = R(10);
  const auto* pitcher = PitcherRecord();
  const int errorsToday = pitcher ? pitcher->Fielding(1, 3).Get(fl::Errors) : 0;
  const int inning = std::clamp(g.Inning, 0, kMaxInnings);
  const int inningErrors = g.ErrorsByInning[Z(g.FieldingSide)][Z(inning)];
  // A pitcher who has already thrown one away, or an inning with an error, seldom sees another.
  const bool spared = (errorsToday >= r2a && r10a <= 9) || (inningErrors >= r2b && r10b <= 9);
  return r100 <= c && !spared;
}

// The runner is picked off.
bool RunnerPickedOff() {
  const auto& g = G();
  const int hold = HoldRating();
  bool picked = false;
  if (g.StealOn == CallState::On) {
    picked = R(100) <= hold * 2.5 + 6;
  } else {
    const int threat = g.StealAttempt[Z(PlayBase())];
    const double chance = threat == 0 ? hold * 0.15 + 4 : threat == 1 ? hold * 0.35 + 8 : -1;
    picked = R(100) <= chance;
    const int batting = g.RunsBySide[Z(g.BattingSide)], fielding = g.RunsBySide[Z(g.FieldingSide)];
    const int running = RunningRating(g.BattingSide, T().Runner);
    const int a = R(10);
    const int b3 = R(3), b10 = R(10);
    const int c3 = R(3), c10 = R(10);
    const int d5 = R(5), d3 = R(3);
    const int e3a = R(3), e3b = R(3);
    const int f100 = R(100);
    // A trailing side late, a side well behind, a runner who never strays, a take sign.
    if (batting < fielding && g.Inning >= 8 && a <= 9) picked = false;
    if (g.Inning >= 5 && batting + b3 < fielding && b10 <= 9) picked = false;
    if (g.Inning >= 2 && batting + 2 + c3 < fielding && c10 <= 9) picked = false;
    if (running <= d5 && d3 == 1) picked = false;
    if (running <= e3a && e3b == 1) picked = false;
    if (g.TakePitchOn == 1 && f100 <= 99) picked = false;
  }
  const int h3 = R(3);
  const int h2 = R(2);
  if (HumanDefence() && h3 == 1) picked = false;
  if (PitchByPitch() && HumanDefence() && h2 == 1) picked = false;
  return picked;
}

// The throw line.
void TellThrow() {
  const int base = PlayBase();
  Finder().FielderName = FielderName(3);
  const std::string word(BaseWord(base));
  const int m = R(10);
  auto& message = league::League().MessageText;
  message = (m <= 3 ? " throws to " : m == 4 ? " throws quickly to " : " fires to ") + word;
  const int r = R(10);
  const int line = AddLine(r <= 2 ? "quick throw to " + word : r == 3 ? "quick move to " + word
                                                                      : Finder().PitcherName + message);
  SetPlayLineCue(line, kThrowCueBase + base);
  TargetRunner(line, base, base);  // he dives back to the bag
  if (const auto [x, y] = BaseSpotOnPicture(base); x > 0 || y > 0)
    TargetFielderAt(line, G().ReceivingFielder, x, y - kReceiverAboveTheBag);
}

// The crowd notices the throws.
void TellManyThrows() {
  const auto& g = G();
  T().ManyPickoffThrows = g.PickoffThrowCount >= (PitchByPitch() ? 6 : 3) ? 1 : 0;
  if (T().ManyPickoffThrows != 1) return;
  const int r = R(10);
  AddLine(r <= 4 ? "lots of throws over there" : r <= 6 ? "wasting lots of throws over there"
                                                        : "he's throwing over quite a bit");
}

int CovererFor(int base) { return base == 1 ? 6 : base == 2 ? 5 : 2; }

// The pickoff told.
void TellPickoff() {
  auto& t = T();
  const auto& g = G();
  const int base = PlayBase();
  const std::string& runner = t.RunnerName;
  const int r3 = R(3), r5 = R(5);
  t.RunnerBrokeMark = (r3 == 1 && RunningRating(g.BattingSide, t.Runner) >= r5 + 5) || g.RunnersGoing[Z(base)] == 1;
  if (t.RunnerBrokeMark == 1) {
    const int r = R(10);
    AddLine(runner + (r <= 3 ? " is running!" : r == 4 ? " is going!" : " took off!"));
  }
  const int r3b = R(3);
  t.LongTellingMark = r3b == 1 || t.RunnerBrokeMark == 1 ? 1 : 0;
  if (t.LongTellingMark == 1) {
    const int a = R(10);
    AddLine(a <= 2   ? Finder().PitcherName + " " + Phrase(270)
            : a <= 4 ? "he's picked off"
            : a <= 6 ? "they have him picked off"
                     : Phrase(316));
    SetHitSound(3);
    const int b = R(10);
    AddLine(b <= 3 ? t.ReceiverName + " tags " + runner + " for the out" : "out!");
    if (t.RunnerBrokeMark == 1) {
      // Tagged at the next base: the fielder who took the throw throws on.
      CreditFielding(t.ThrowFielder, FieldingStat::Assist);
      const std::string coverer = FielderName(CovererFor(base));
      ReplaceLine(t.ReceiverName + " throws to " + coverer);
      AddLine(coverer + " tags " + runner + " for the out");
    }
  } else {
    if (R(2) == 1) AddLine(runner + " " + Phrase(300) + "..");
    const int b = R(10);
    if (b == 1) {
      AddLine(t.ReceiverName + " tags " + runner + " for the out!");
    } else if (b <= 3) {
      AddLine(runner + " " + Phrase(295));
    } else if (b <= 7) {
      TheGame().ChasingFielderName = t.ReceiverName;
      PhraseApplyTag();
      AddLine("out!");
    } else if (b == 8) {
      AddLine("and " + runner + " is called out! ");
    } else if (b == 9) {
      AddLine("and " + runner + " is out! ");
    } else {
      AddLine("out!");
    }
  }
  SetUmpireSound(50);
  if (g.QuickPlayOn != 1) {
    AdjustCrowdLevel();
    if (g.FieldingSide == 2) SetCrowdLevel(CurrentLine(), 1.0);
  }
  const int r3c = R(3);
  if (r3c == 1 && t.RunnerBrokeMark != 1 && base == 1) AddLine(runner + " " + Phrase(315));
  const int r2 = R(2), r2b = R(2);
  if (r2 == 1 && HoldRating() >= r2b + 8) AddLine(Finder().PitcherName + " " + Phrase(317));
}

// The out and its credits.
void RecordPickoff() {
  auto& g = G();
  auto& t = T();
  const int base = PlayBase();
  const bool stealing = g.StealOn == CallState::On;
  ++TheResultTallies().PickoffTallies[0];
  ResetPlayState();  // the replay snapshot holds the situation before the out
  g.PickoffMadePlay = 1;
  CreditPitcherPickoff();
  const bool earnedRunOut = RunnerHasResponsiblePitcher(base) || (base == 2 && g.RunnerOnBase[1] > 0) ||
                            (base == 3 && g.RunnerOnBase[2] > 0);
  g.ReceivingFielder = t.RunnerBrokeMark == 1 ? CovererFor(base) : t.ThrowFielder;
  g.BaseNumber = base;
  ClearBase();
  if (stealing) {
    CreditCatcherCaughtStealing();
    CreditRunnerCaughtStealing(t.Runner);
    CreditPitcherCaughtStealing();
  }
  // No assist for the pitcher on a pickoff at third.
  RecordOut({.Putout = g.ReceivingFielder, .Assists = {base != 3 ? 1 : 0}, .EarnedRunOut = earnedRunOut});
  if (stealing) {
    CreditCaughtStealingByBase(t.Runner, base);
    CountGameCaughtStealing(t.Runner, base);
  }
  StartPlayLogEntry();
  g.PlayDescription = t.RunnerName + " picked off " + (base == 1 ? "1st" : base == 2 ? "2nd" : "3rd");
  const int r2 = R(2), r3 = R(3);
  const int pickoffs = PitcherPickoffCount();
  if (!PlayoffGame() && r2 == 1 && pickoffs >= r3 + 2)
    AddLine("the " + league::OrdinalText(pickoffs) + " pickoff on the year for " + Finder().PitcherName);
  if (stealing)
    AddCaughtStealingLine(t.RunnerName + "(" + std::to_string(RunnerCaughtStealingCount(t.Runner)) + ")" +
                          " picked off by " + Finder().PitcherName + "(" +
                          std::to_string(PitcherCaughtStealingCount()) + ") in the " + g.InningOrdinal + " Inn");
  g.PlayDescription += ", " + std::to_string(g.Outs) + " out";
  StoreDescriptionInLog();
  if (g.RunnersGoing[Z(base)] == 1) {
    NotePlateAppearanceEvent(base == 1 ? "CS136" : base == 2 ? "CS165" : "CS152");
  } else {
    NotePlateAppearanceEvent("Po" + std::to_string(base));
  }
}

}  // namespace

void ResolvePickoff() {
  auto& g = G();
  auto& t = T();
  // A throw between pitches comes with no play set-up, and the last play's
  // sacrifice must not be credited to the batter again.
  Finder().SacrificePlay = 0;
  StartTheThrow();
  PlayBase() = ChooseBase();
  g.RunnerBaseOnPlay = PlayBase();
  t.Runner = g.RunnerOnBase[Z(PlayBase())];
  t.RunnerName = LastName(g.BattingSide, t.Runner);
  t.ThrowFielder = ChooseReceiver(PlayBase());
  g.ReceivingFielder = t.ThrowFielder;
  t.ReceiverName = FielderName(t.ThrowFielder);
  if (ThrowGetsAway()) {
    SharedPlay().PickoffThrowError = 1;
    g.PickoffMadePlay = 1;
    ResolvePickoffError();
    return;
  }
  if (!RunnerPickedOff()) {
    SharedPlay().NoPlayLogText = 1;
    DescribePickoffAttempt();
    return;
  }
  TellThrow();
  TellManyThrows();
  TellPickoff();
  RecordPickoff();
}

}  // namespace halvar::engine
