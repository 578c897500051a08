// The runners on a ball in the dirt: the lead runner sent or held (by the
// league's rule, the computer or his manager), the catcher's throw or none,
// the call with its colour lines, the catcher's throwing error after a safe
// call, and the wild pitch or passed ball counted when nobody was thrown out.
#include <cstdlib>
#include <string>

#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/runner_slots.h"
#include "engine/core/running_state.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/running/decisions.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "engine/running/base_coach.h"
#include "engine/running/chance_common.h"
#include "engine/running/chance_decisions.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"

namespace halvar::engine {

namespace {

using namespace chance;
using enum ResultCode;
namespace pr = records::player;

constexpr int kCatcher = 2;
constexpr int kTryForExtraBase = 1;   // manager settings: "Try for extra base"
constexpr int kThrowForRunners = 11;  // ... "Throw for runners"
constexpr int kErrorFromFirstCue = 108;
constexpr int kErrorFromSecondCue = 107;
constexpr int kCheerSound = 60;
constexpr int kLogTextWidth = 120;

// The facts of one play, handed from the entry function to each step. closeness keeps its default
// until a throw is ruled on in ThrowOnTheRunner.
struct WildPitchPlay {
  bool passedBall = false;
  int lead = 0;        // the lead runner's base, 1 or 2
  int chance = 0;      // his safe chance
  std::string runner;  // his name
  Closeness closeness = Closeness::Close;
};

// One of the manager's offense settings, k counted from 1. A side outside 1 and 2, or a team the
// table does not hold, reads as 0, which both computer decisions take as a refusal.
int ManagerSetting(int side, int k) {
  if (side != 1 && side != 2) return 0;
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& managers = league::League().teams.ManagerTable;
  if (team < 1 || Z(team) >= managers.size()) return 0;
  return managers[Z(team)].Get(records::manager::OffenseSettings, Z(k));
}

std::string_view Mark(const WildPitchPlay& p) { return p.passedBall ? "PB" : "WP"; }
std::string TargetWords(int lead) { return lead == 1 ? "to second" : "to third"; }
std::string ThrowBaseText(int lead) { return lead == 1 ? "2nd" : "3rd"; }

// A line number outside 1..kMaxPlayLines must not reach the array; 0 gets past the first test
// here, so callers pass the number of a line already written.
void CheeredLine(int line) {
  if (G().BattingSide == 2 && line >= 0 && line <= kMaxPlayLines) G().LineCrowdSound[Z(line)] = kCheerSound;
}

// The league's rule sends or holds him before anyone is asked; 0 when it leaves it open.
int RuleSendsOrHolds(int c) {
  const auto& g = G();
  const int k = league::League().rules.LeagueRules.Get(records::league_rules::OfferBaseAdvancementOption);
  const int sure = R(5), once = R(4);
  // Sent unasked: a near-certain runner, before the last regulation inning, with the score within
  // three runs, and then just on the one draw. An option of 0 switches off this rule and the hold
  // below.
  if (k != 0 && c >= 95 + sure && once == 1 && g.Inning <= g.RegulationInnings - 1 &&
      std::abs(g.RunsBySide[1] - g.RunsBySide[2]) <= 3)
    return 1;
  const int up = R(15), down = R(15);
  // The option sets the least chance in tens, moved by two draws against each other. Option 5 with
  // up 10 and down 4 gives 56: a chance of 55 is held, 56 stays open.
  if (k != 0 && c < k * 10 + up - down) return -1;
  return 0;
}

// Two tests can send the runner; the tests after them can merely take the send back, so their
// place after the first two matters.
bool ComputerSends(const WildPitchPlay& p) {
  const auto& g = G();
  const int c = p.chance;
  const int setting = ManagerSetting(g.BattingSide, kTryForExtraBase);
  // Added to the chance needed: setting 3 changes nothing, 1 lowers it by 10, 5 raises it by 10.
  const int e = setting * 5 - 15;
  const int runMargin = BattingRuns() - FieldingRuns();
  bool send = false;
  const int a = R(5);
  // With nobody out, a drawn 3 and setting 4, the runner needs 65 + 3 + 5 = 73; with one out, 71.
  if (c >= (g.Outs == 1 ? 63 : 65) + a + e) send = true;
  const int b = R(4);
  if (p.lead == 2 && c > 60 + b + e) send = true;
  const int d = R(3);
  if (g.Inning >= g.RegulationInnings - 1 && c < 54 + d && runMargin < -2) send = false;
  const int f = R(10);
  // A third out at third base would end the inning, so a runner on second needs a better chance
  // with two out.
  if (g.Outs == 2 && p.lead == 2 && c < 70 + f) send = false;
  if (setting == 0) send = false;
  // Later innings hold him unless the batting side is ahead by enough.
  const int toGo = g.RegulationInnings - g.Inning;
  // k is the base of the chance limit, margin the fixed part of the deficit and draw the size of
  // its random part. These starting values serve the last regulation inning and extra innings.
  int k = 79, margin = 0, draw = 2;
  if (toGo >= 4) k = 75, margin = 3, draw = 4;
  else if (toGo == 3) k = 76, margin = 2, draw = 3;
  else if (toGo == 2) k = 77, margin = 1, draw = 3;
  else if (toGo == 1) k = 78, margin = 1, draw = 2;
  const int h = R(10), m = R(draw);
  // Held when the chance is no better than k + h and the batting side trails by at least margin +
  // m. In the fifth of nine innings, h = 4 and m = 2 hold a chance of 79 or less when five or more
  // runs behind.
  if (c <= k + h && BattingRuns() + margin + m <= FieldingRuns()) send = false;
  const int j = R(9);
  if (c <= 90 + j && g.Inning >= g.RegulationInnings - 1 && FieldingRuns() >= BattingRuns() + 2) send = false;
  return send;
}

// The league's rule comes first, then the computer, then the manager. The manager's answer is read
// from the finder state straight after the question, so it has to be there when AskSideManager
// returns.
bool DecideTheSend(const WildPitchPlay& p) {
  auto& g = G();
  const int rule = RuleSendsOrHolds(p.chance);
  if (rule != 0) return rule > 0;
  if (ComputerAnswers(g.OffenseDecider)) return ComputerSends(p);
  BaseCoach().BaseCoachQuestion = "Send " + p.runner + " " + TargetWords(p.lead) + "?" + ChanceText("Safe", p.chance);
  BaseCoach().BaseCoachRunner = g.RunnerOnBase[Z(p.lead)];
  AskSideManager(g.BattingSide);
  return Finder().RunnerSent;
}

bool ComputerThrows(const WildPitchPlay& p) {
  const auto& g = G();
  const int setting = ManagerSetting(g.FieldingSide, kThrowForRunners);
  // Shifts the limit below: setting 3 leaves it alone, and setting 2 with a drawn 3 gives 81 + 3 -
  // 7 = 77, so a safe chance of 76 draws a throw and 77 does not.
  const int d = setting * 7 - 21;
  bool throws = false;
  if (p.chance < 81 + R(5) + d) throws = true;
  // A tie game from the third-last regulation inning on, with side 2 batting, brings a throw at
  // any chance under 90, whatever the limit above said; setting 0 still overrules it.
  if (g.Inning >= g.RegulationInnings - 2 && p.chance < 90 && g.BattingSide == 2 && g.RunsBySide[1] == g.RunsBySide[2])
    throws = true;
  if (setting == 0) throws = false;
  return throws;
}

bool DecideTheThrow(const WildPitchPlay& p) {
  auto& g = G();
  if (ComputerAnswers(g.DefenseDecider)) return ComputerThrows(p);
  // The defense is shown the other side of the runner's chance: 70 to be safe is offered as 30 for
  // the out.
  BaseCoach().BaseCoachQuestion = std::string(p.lead == 1 ? "Throw to second" : "Throw to third") + "?" +
                                  ChanceText("Out", std::abs(100 - p.chance));
  BaseCoach().BaseCoachRunner = g.RunnerOnBase[Z(p.lead)];
  AskSideManager(g.FieldingSide);
  // The same flag carries the answer to both questions; here true means throw. It must be read
  // before another question is asked.
  return Finder().RunnerSent;
}

// The ball that got away is counted: the catcher's passed ball or the pitcher's wild pitch.
void CountTheMishap(const WildPitchPlay& p) {
  if (p.passedBall) ChargePassedBall();
  else CreditWildPitch();
}

// Nobody moves, so neither a wild pitch nor a passed ball is counted on this path.
void HoldTheRunner(const WildPitchPlay& p) {
  auto& g = G();
  WriteDecisionLine(p.runner + " " + Phrase(p.lead == 1 ? 222 : 223));
  StartPlayLogEntry();
  if (g.PlayLogCount >= 0 && g.PlayLogCount <= kMaxPlayLog)
    g.PlayLog[Z(g.PlayLogCount)].Description = "Ball, no runner advancement";
}

void RunnersTakeTheBase(const WildPitchPlay& p) {
  auto& g = G();
  const std::string catcher = FielderName(kCatcher);
  g.ChasingFielderName = catcher;
  WriteDecisionLine(R(10) <= 8 ? catcher + " " + Phrase(160) : Phrase(381) + " " + catcher);
  NoteInBatterCell(Mark(p));
  // From second down to first, so the base ahead is empty before the runner behind moves up. Third
  // is free because the lead runner stands on second at most.
  for (int base = 2; base >= 1; --base) {
    if (g.RunnerOnBase[Z(base)] == 0) continue;
    // The slot is looked up before AdvanceRunner, while the runner still stands on this base.
    const int slot = RunnerSlotOf(g.RunnerOnBase[Z(base)]);
    WriteDecisionLine(RunnerName(base) + " " + Phrase(base == 1 ? 398 : 399), 0, [&](int line) {
      if (slot >= 0) TargetRunner(line, slot, base + 1);
    });
    AdvanceRunner(base);
    NoteInBatterCell(base == 1 ? ",12" : ",23");
  }
  CheeredLine(g.PlayLineCount);
  CountTheMishap(p);
}

// Each draw is made even when the closeness rules its line out, so a changed condition does not
// shift the draws that follow, apart from the slide's own draw.
void TellTheColour(WildPitchPlay& p) {
  auto& g = G();
  const int easy = R(2);
  if (p.closeness == Closeness::Easy && easy == 1) WriteDecisionLine(p.runner + " will make it easily");
  const int close = R(2);
  if (p.closeness == Closeness::Close && close == 1) WriteDecisionLine(Phrase(114));
  const int dead = R(2);
  if (p.closeness == Closeness::Dead && dead == 1) WriteDecisionLine(Phrase(115));
  const int tag = R(2);
  if (p.closeness != Closeness::Easy && tag == 1) {
    if (R(2) == 1) WriteDecisionLine(p.runner + " slides");
    // The tag phrase is about the man covering the base, so he takes the catcher's place as the
    // named fielder before it is picked.
    g.ChasingFielderName = FielderName(g.ReceivingFielder);
    PhraseApplyTag();
    ShowDecisionLine(g.PlayLineCount);
  }
}

void RunnerThrownOut(const WildPitchPlay& p) {
  auto& g = G();
  // Scored as caught stealing, catcher to the covering fielder: a runner from first put out by the
  // shortstop gives CS2(26).
  NotePlateAppearanceEvent("CS" + std::string(p.lead == 1 ? "2" : "3") + "(2" + std::to_string(g.ReceivingFielder) + ")");
  WriteDecisionLine(p.closeness == Closeness::Close ? "out!" : "out");
  // A relay man recorded for the play has his assist too (none, as a rule, on a ball in the dirt).
  RecordOut({.Putout = g.ReceivingFielder, .Assists = {kCatcher, SharedPlay().RelayFielder},
             .EarnedRunOut = RunnerHasResponsiblePitcher(p.lead)});
  const std::string base = ThrowBaseText(p.lead);
  g.PlayDescription += ", " + p.runner + " out going for " + base + ", " + p.runner + " out at " + base;
  if (g.PlayLogCount >= 0 && g.PlayLogCount <= kMaxPlayLog)
    g.PlayLog[Z(g.PlayLogCount)].Description = platform::Left(g.PlayDescription, kLogTextWidth);
  // ClearBase takes its base from BaseNumber, so this has to be set first.
  g.BaseNumber = p.lead;
  ClearBase();
  // With the lead runner out at third, second is empty and the man from first moves up behind him.
  // A lead runner from first leaves nobody behind.
  if (p.lead == 2 && g.RunnerOnBase[1] > 0) {
    AdvanceRunner(1);
    NoteInBatterCell(",12");
  }
  // Checked last, once the out and the bases are settled.
  seam::CheckGameEndOnPlay();
}

// The catcher's throw gets by the fielder: every runner takes two bases.
void ThrowGetsAway(const WildPitchPlay& p) {
  auto& g = G();
  // Taken from the bases before the play, because the moves below change who stands where and the
  // notes need the starting bases.
  const bool firstBefore = g.RunnersBeforePlay[1] > 0, secondBefore = g.RunnersBeforePlay[2] > 0;
  // The first of the two bases: afterwards the man from second stands on third and the man from
  // first on second.
  for (int base = 2; base >= 1; --base)
    if (g.RunnerOnBase[Z(base)] > 0) AdvanceRunner(base);
  WriteDecisionLine(p.lead == 1 ? "and the throw goes into center field!" : "and the throw goes into left field!",
                    p.lead == 1 ? kErrorFromFirstCue : kErrorFromSecondCue);
  const std::string scorer = RunnerName(3);
  if (g.RunnerOnBase[3] > 0) WriteDecisionLine(scorer + " scores!");
  if (g.RunnerOnBase[2] > 0)
    WriteDecisionLine(RunnerName(2) + " to third", kRunnersMoveCue, [&](int line) {
      // The runner from first on to third, the one from second home.
      if (firstBefore) TargetRunner(line, 1, 3);
      if (secondBefore) TargetRunner(line, 2, kHomePlateBase);
    });
  if (g.RunnerOnBase[3] > 0) {
    // The error's run is nobody's earned run.
    RunnerSlot runner = ReadRunnerSlot(g, 3);
    runner.ResponsiblePitcher = 0;
    // The slot was read as a copy, so the cleared pitcher has to be written back before the run is
    // scored.
    WriteRunnerSlot(g, 3, runner);
    ScoreRunnerFrom(3);
  }
  // The second base for the man from first, taken after the run has scored so that third is free.
  if (g.RunnerOnBase[2] > 0) AdvanceRunner(2);
  NoteInBatterCell(Mark(p));
  // With runners on first and second, a wild pitch is noted as WP, then ,13 then ,2h and finally
  // ,E2.
  if (firstBefore) NoteInBatterCell(",13");
  if (secondBefore) NoteInBatterCell(",2h");
  CountTheMishap(p);
  NoteInBatterCell(",E2");
  // The scoring of his run has named him already.
  if (p.lead == 1) g.PlayDescription += ", " + RunnerName(3) + " to 3rd";
  g.BallFielder = kCatcher;
  ChargeError({.Position = kCatcher, .PreventedOut = false, .NewestFirst = true});
}

void RunnerSafe(const WildPitchPlay& p) {
  auto& g = G();
  const int catcher = FielderAt(kCatcher);
  // A catcher who is no valid player counts as arm 0, the weakest value in the test below.
  const int arm = scoring::IsPlayer(catcher) ? scoring::Player(g.FieldingSide, catcher).Get(pr::CatcherArm) : 0;
  const int a = R(4), b = R(10), c = R(30);
  // The first draw must be 1, and then either the arm draw reaches the catcher's rating or the
  // last draw is 1. An arm of 7 fails on an arm draw of 7 or more, so a higher rating errs less
  // often.
  SharedPlay().HitErrorFlag = a == 1 && (arm <= b || c == 1);
  const bool error = SharedPlay().HitErrorFlag;
  WriteDecisionLine(p.closeness == Closeness::Close && !error ? "safe!" : "safe");
  if (error) {
    ThrowGetsAway(p);
    return;
  }
  NoteInBatterCell(Mark(p));
  for (int base = 2; base >= 1; --base) {
    if (g.RunnerOnBase[Z(base)] == 0) continue;
    AdvanceRunner(base);
    NoteInBatterCell(base == 1 ? ",12" : ",23");
  }
  CountTheMishap(p);
}

void ThrowOnTheRunner(WildPitchPlay& p) {
  auto& g = G();
  const std::string catcher = FielderName(kCatcher);
  g.ChasingFielderName = catcher;
  // Second base is covered by position 6 or 4 according to the batter's hand, third by position 5.
  // The scoring, the tag phrase and the picture all read this choice.
  g.ReceivingFielder = p.lead == 1 ? (g.BatterHand == 1 ? 6 : 4) : 5;
  const std::string base = ThrowBaseText(p.lead);
  const int line = AppendPlayLine(R(10) <= 2 ? catcher + " to " + base : catcher + " fires to " + base);
  SetPlayLineCue(line, ThrowToBaseCue(p.lead + 1));  // to the base the lead runner goes for
  for (int b = 1; b <= 3; ++b) Running().Play.RunnerTargetBase[Z(b)] = b + 1;
  Ruling& safe = SharedPlay().RunnerSafe;
  // A chance of 60 is safe on a draw of 60 and out on 61. The ruling goes into the shared play
  // through the reference.
  safe = R(100) <= p.chance ? Ruling::Safe : Ruling::Out;
  p.closeness = Closeness::Close;
  const int dead = R(20), easy = R(25);
  // Chance 40 with a drawn 12 has a limit of 42, so an out there is Dead; with a drawn 5 the limit
  // is 35 and it stays Close.
  if (safe == Ruling::Out && p.chance <= 30 + dead) p.closeness = Closeness::Dead;
  if (safe == Ruling::Safe && p.chance > 70 + easy) p.closeness = Closeness::Easy;
  Finder().PlayCloseness = p.closeness;
  // How far past the base the runner's slide ends; the man covering waits on the bag.
  int offset = 50;
  // The order matters: a Close play replaces the out's offset, and a Dead one adds to it. Easy
  // ends at 50, Close at 50 plus a draw, Dead at 650 plus a draw.
  if (safe == Ruling::Out) offset = 50 + 200 + R(100);
  if (p.closeness == Closeness::Close) offset = 50 + R(100);
  if (p.closeness == Closeness::Dead) offset += 400;
  // A spot of 0, 0 gives no place to aim at, so the picture's targets are skipped while the ruling
  // goes on.
  if (const auto [x, y] = BaseSpotOnPicture(p.lead + 1); x > 0 || y > 0) {
    if (const int slot = RunnerSlotOf(g.RunnerOnBase[Z(p.lead)]); slot >= 0) TargetRunnerAt(line, slot, x + offset, y);
    TargetFielderToBase(line, g.ReceivingFielder, p.lead + 1);
  }
  ShowDecisionLine(line);
  TellTheColour(p);
  if (safe == Ruling::Out) RunnerThrownOut(p);
  else RunnerSafe(p);
}

}  // namespace

void DecideWildPitchRunners() {
  auto& g = G();
  WildPitchPlay p;
  // The result code decides when it names either mishap; the continuation code is consulted just
  // when it names neither.
  p.passedBall = codes::IsOneOf(g.ResultCode, {BallPassedBall, PassedBall}) ||
                 (!codes::IsOneOf(g.ResultCode, {BallWildPitch, WildPitch}) && g.ContinuationCode == ContinueBallPassedBall);
  g.BallFielder = kCatcher;
  g.ResultCode = p.passedBall ? PassedBall : WildPitch;
  g.PlayDescription = p.passedBall ? "Passed ball" : "Wild pitch";
  Finder().LastPlayText = g.PlayDescription;
  // Counting upward leaves the highest occupied base in lead. A runner on third makes it 3, and no
  // send is tried.
  for (int base = 1; base <= 3; ++base)
    if (g.RunnerOnBase[Z(base)] > 0) p.lead = base;
  if (p.lead < 1 || p.lead > 2) {
    // Nobody who could try for a base: the ball is only counted.
    if (p.lead == 0) CountTheMishap(p);
    g.ContinuationCode = None;
    return;
  }
  auto& coach = BaseCoach();
  // The coach's record gets the runner and his chance before any question is put to a manager.
  coach.BaseCoachRunnerIndex = p.lead;
  p.chance = R(99);
  coach.BaseCoachChance[Z(p.lead)] = p.chance;
  p.runner = RunnerName(p.lead);

  if (!DecideTheSend(p)) {
    HoldTheRunner(p);
  } else {
    WriteDecisionLine(p.runner + " " + Phrase(p.lead == 1 ? 228 : 229));
    if (DecideTheThrow(p)) ThrowOnTheRunner(p);
    else RunnersTakeTheBase(p);
  }
  g.ContinuationCode = None;
}

}  // namespace halvar::engine
