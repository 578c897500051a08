// The double steal with runners on first and third, after the pitch the
// steal result played: whether the catcher throws to second, whether the
// runner on third breaks on a delayed steal, whether the throw is cut for a
// play at the plate, and the verdicts told and booked.
#include <cmath>
#include <string>
#include <tuple>

#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "engine/running/base_coach.h"
#include "engine/running/chance_common.h"
#include "engine/running/chance_decisions.h"
#include "engine/running/chance_state.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"

namespace halvar::engine {

namespace {

using namespace chance;

constexpr int kCatcher = 2;
constexpr int kArrivalCue = ThrowToBaseCue(2);  // the runner's arrival at second, the cut-off
constexpr int kThrowToSecondCue = 105;
constexpr int kCloseSound = 3;
constexpr int kLastGameNote = 99;

int Chance(int base) { return G().StealSuccessChance[Z(base)]; }
Ruling& Safe() { return SharedPlay().RunnerSafe; }
bool ShowsStealChance() { return league::League().rules.LeagueRules.Get(records::league_rules::ShowSteal) == 1; }
std::string SafeChanceText(int chance) {
  return ShowsStealChance() ? " Safe chance" + platform::Str(chance) + "%." : std::string();
}
std::string CatcherName() {
  const std::string& name = Finder().FielderName;
  return name.empty() ? FielderName(kCatcher) : name;
}

// --- the lines' pictures ---

// The point of base `base` moved up by `up`; false with no picture.
bool BaseOnPicture(int base, int up, int& x, int& y) {
  std::tie(x, y) = BaseSpotOnPicture(base);
  if (x <= 0 && y <= 0) return false;
  y -= up;
  return true;
}

// The runner of `slot` heads 70 per cent of the way from base `from` to base `to`.
void RunnerMostOfTheWay(int line, int slot, int from, int to) {
  const auto [fx, fy] = BaseSpotOnPicture(from);
  const auto [tx, ty] = BaseSpotOnPicture(to);
  if ((fx <= 0 && fy <= 0) || (tx <= 0 && ty <= 0)) return;
  TargetRunnerAt(line, slot, static_cast<int>(platform::RoundHalfEven(0.7 * tx + 0.3 * fx)),
                 static_cast<int>(platform::RoundHalfEven(0.7 * ty + 0.3 * fy)));
}

void FielderAbove(int line, int position, int base, int up) {
  int x = 0, y = 0;
  if (BaseOnPicture(base, up, x, y)) TargetFielderAt(line, position, x, y);
}

void RunnerAbove(int line, int slot, int base, int up) {
  int x = 0, y = 0;
  if (BaseOnPicture(base, up, x, y)) TargetRunnerAt(line, slot, x, y);
}

constexpr int kWaitsAbove = 40;    // the man taking a throw waits this far up from the bag
constexpr int kBacksUpAbove = 600; // the man backing up second stands this far behind it

void ComputeCutThrowChance() {
  auto& chance = ChanceDecisions();
  int cut = static_cast<int>(std::floor((Chance(3) + R(3)) * 1.1 + 0.5));
  if (cut < R(5)) cut = R(5);
  if (cut > 90) cut = 90 + R(10);
  chance.CutThrowHomeChance = cut;
}

// The computer lets a runner this sure go without a throw, and lets the
// runner on third stay when the runner from first is sure to make it.
bool SureSteal() {
  const int a = R(5), b = R(10);
  return Chance(1) >= 95 + a && Chance(3) >= 10 + b;
}

// The manager's answer to a question of his side.
bool Ask(int side, const std::string& question) {
  BaseCoach().BaseCoachQuestion = question;
  AskSideManager(side);
  return Finder().RunnerSent;
}

bool ComputerCutsTheThrow() {
  const auto& g = G();
  const int cut = ChanceDecisions().CutThrowHomeChance;
  bool cuts = true;
  const int a = R(5), b = R(10);
  if (Chance(3) >= 80 + a && Chance(3) >= 10 + b) cuts = false;
  if (Chance(1) < cut && g.Outs == 2) cuts = false;
  if (g.Inning >= g.RegulationInnings - 1 && BattingRuns() == FieldingRuns()) {
    if (Chance(1) < 60 + R(20)) cuts = true;
    if (g.Outs <= 1) cuts = true;
    if (g.Inning >= g.RegulationInnings) {
      if (g.Outs <= 1) cuts = true;
      if (Chance(1) < cut && g.Outs == 2) cuts = false;
    }
  }
  return cuts;
}

void NarratePlayAtSecond() {
  auto& g = G();
  const int receiver = g.ReceivingFielder;
  WriteDecisionLine("..", kArrivalCue, [](int line) { TargetRunner(line, 1, 2); });
  const int closeDraw = R(50);
  const bool close = Chance(1) < 40 + closeDraw;
  if (close) {
    if (R(2) == 1) WriteDecisionLine(Phrase(114));
    // The names and the phrases said after them are joined as they stand.
    if (R(2) == 1) WriteDecisionLine(LastName(g.BattingSide, g.RunnerOnBase[1]) + " " + Phrase(R(2) == 1 ? 227 : 322));
    if (R(30) == 1) {
      if (R(10) <= 3) {
        WriteDecisionLine(Phrase(172));
        if (R(5) == 1) WriteDecisionLine(FielderName(receiver) + " " + Phrase(168));
      } else {
        WriteDecisionLine(Phrase(171));
        if (R(5) == 1) {
          WriteDecisionLine(FielderName(receiver) + " " + Phrase(64) + "..");
          WriteDecisionLine(Phrase(170));
        }
      }
    }
    if (g.PlayLineCount >= 0 && g.PlayLineCount <= kMaxPlayLines) g.LineHitSound[Z(g.PlayLineCount)] = kCloseSound;
  }
  const int a20 = R(20), a4 = R(4), a15 = R(15);
  const bool uncontested = !close && Chance(1) > 75 + a20 && (Chance(1) >= 90 + a15 || a4 == 1);
  g.ChasingFielderName = FielderName(receiver);
  const int tag = R(5);
  if (!uncontested && (close || tag == 1)) {
    PhraseApplyTag();
    ShowDecisionLine(g.PlayLineCount);
  }
  const int a3 = R(3), a10 = R(10);
  if ((close && a3 == 1) || (!uncontested && a10 == 1)) WriteDecisionLine("he is..");
  WriteDecisionLine(Safe() == Ruling::Safe ? "safe!" : "out!");
}

void NarratePlayAtPlate() {
  auto& g = G();
  const int runner = g.RunnerOnBase[3];
  WriteDecisionLine(FielderName(ChanceDecisions().SecondBaseCoverer) + " cuts the throw", kArrivalCue);
  WriteDecisionLine(R(10) <= 3 ? "fires home" : "throws home", ThrowToBaseCue(4),
                    [](int line) { RunnerAbove(line, 3, kHomePlateBase, kWaitsAbove); });
  if (R(10) <= 7) {
    g.ChasingFielderName = CatcherName();
    PhraseApplyTag();
    ShowDecisionLine(g.PlayLineCount);
  }
  const bool safe = Safe() == Ruling::Safe;
  WriteDecisionLine(safe ? "safe!" : "out!");
  if (g.GameNoteCount < 0 || g.GameNoteCount >= kLastGameNote) return;  // the notes stop at their hundredth
  const auto n = Z(++g.GameNoteCount);
  g.GameNoteInning[n] = g.Inning;
  g.GameNotePlayer[n] = runner;
  g.GameNoteSide[n] = g.BattingSide;
  g.GameNoteText[n] = safe ? "stole home" : "out stealing home";
}

// The play at second: the verdict drawn, told and booked, the runner moved.
void PlayAtSecond() {
  Safe() = R(100) <= Chance(1) ? Ruling::Safe : Ruling::Out;
  NarratePlayAtSecond();
  CreditStealOfSecond();
  G().BaseNumber = 1;
  if (Safe() == Ruling::Safe) AdvanceRunner(1);
  else ClearBase();
}

void RunnerFromFirstTakesSecond() {
  Safe() = Ruling::Safe;
  CreditStealOfSecond();
  AdvanceRunner(1);
}

// The runner on third breaks for the plate on the throw.
void RunnerOnThirdBreaks(const std::string& runner) {
  auto& g = G();
  Finder().LastPlayText = runner + " is trying for home";
  const int r = R(10);
  WriteDecisionLine(runner + (r == 1   ? " is trying for the plate!"
                              : r == 2 ? " is going for home!"
                              : r == 3 ? " is running home!"
                              : r == 4 ? " is going for home"
                                       : " is breaking for the plate!"),
                    kRunnersMoveCue, [](int line) {
                      FielderAbove(line, kCatcher, kHomePlateBase, kWaitsAbove);
                      RunnerMostOfTheWay(line, 3, 3, kHomePlateBase);
                    });
  const int cut = ChanceDecisions().CutThrowHomeChance;
  bool cuts = false;
  if (ComputerAnswers(g.DefenseDecider)) {
    cuts = ComputerCutsTheThrow();
  } else {
    const std::string chance = ShowsStealChance() ? " Safe chance " + platform::Trim(platform::Str(cut)) + "% if cut." : "";
    Ask(g.FieldingSide, "Cut throw?" + chance);
    cuts = Finder().RunnerSent;
  }
  if (cuts) {
    Safe() = R(100) <= cut ? Ruling::Safe : Ruling::Out;
    NarratePlayAtPlate();
    CreditStealOfHome();
    if (g.Outs >= 3) return;
    RunnerFromFirstTakesSecond();
    return;
  }
  PlayAtSecond();
  if (g.Outs >= 3) return;
  Safe() = Ruling::Safe;
  CreditStealOfHome();
  WriteDecisionLine(runner + " scores!");
}

}  // namespace

void DecideFirstAndThirdSteal() {
  auto& g = G();
  auto& chance = ChanceDecisions();
  auto& coach = BaseCoach();
  ComputeCutThrowChance();
  // Only a delayed steal takes the runner on third along; on any other call he holds.
  const bool thirdGoes = chance.DelayedDoubleSteal != 0;
  SharedPlay().StealingRunnerBase = 1;
  g.BallFielder = kCatcher;
  coach.BaseCoachRunner = g.RunnerOnBase[1];
  const std::string fromFirst = RunnerName(1);
  const std::string fromThird = RunnerName(3);
  SharedPlay().RunnerName = fromFirst;
  Finder().LastPlayText = fromFirst + " is trying for 2nd";
  g.ReceivingFielder = g.BatterHand == 2 ? 4 : 6;
  chance.SecondBaseCoverer = g.ReceivingFielder;
  chance.SecondBaseBackup = g.ReceivingFielder == 4 ? 6 : 4;

  // Whether the catcher throws at all.
  bool throws = true;
  if (ComputerAnswers(g.DefenseDecider)) throws = !SureSteal();
  else throws = Ask(g.FieldingSide, "Throw to 2nd?" + SafeChanceText(Chance(1)));
  if (!throws) {
    WriteDecisionLine(fromFirst + " steals 2nd without a throw", kRunnersMoveCue, [](int line) { TargetRunner(line, 1, 2); });
    RunnerFromFirstTakesSecond();
    g.ContinuationCode = ResultCode::None;
    return;
  }
  const std::string catcher = CatcherName();
  const int r = R(10);
  WriteDecisionLine(r == 1   ? catcher + " fires to 2nd"
                    : r == 2 ? catcher + " guns to 2nd"
                    : r == 3 ? catcher + " throws to 2nd"
                             : catcher + " " + Phrase(320),
                    kThrowToSecondCue, [&](int line) {
                      FielderAbove(line, chance.SecondBaseBackup, 2, kBacksUpAbove);
                      FielderAbove(line, chance.SecondBaseCoverer, 2, kWaitsAbove);
                      RunnerMostOfTheWay(line, 1, 1, 2);
                    });
  Finder().RunnerSent = false;

  // On a delayed steal, whether the runner on third breaks.
  bool breaks = false;
  if (thirdGoes) {
    SharedPlay().StealingRunnerBase = 3;
    coach.BaseCoachRunner = g.RunnerOnBase[3];
    SharedPlay().RunnerName = fromThird;
    Finder().LastPlayText = fromFirst + " is trying for 2nd, " + catcher + " is throwing to 2nd";
    if (ComputerAnswers(g.OffenseDecider)) breaks = !SureSteal();
    else breaks = Ask(g.BattingSide, "Send " + fromThird + " home?" + SafeChanceText(Chance(3)));
  }
  if (breaks) RunnerOnThirdBreaks(fromThird);
  else PlayAtSecond();
  g.ContinuationCode = ResultCode::None;
}

}  // namespace halvar::engine
