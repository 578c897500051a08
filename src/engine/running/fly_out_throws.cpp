// The throws after a tag-up: the outfielder's throw on the lead runner, with
// its throwing error and the appeal on a runner who left third too early,
// and that throw cut off and turned on the trailing runner. With them the
// sacrifice the scoring rules of the batting club's era give the fly.
#include <string>

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/batting_events.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/running/decisions.h"
#include "engine/running/frame.h"

namespace halvar::engine {

using namespace running;

namespace {

constexpr int kModernSacrificeFly = 1954;
constexpr int kPitcher = 1, kCatcher = 2, kThirdBaseman = 5;
constexpr int kAppealOnSafe = 500, kAppealOnOut = 3000;  // one play in so many is appealed
constexpr const char* kAdvanceMark[] = {"", ",12", ",23", ",3H"};

std::string Digit(int position) { return position >= 1 && position <= 9 ? std::to_string(position) : std::string(); }

// The taker of a throw to the base after `base`.
int TakerFor(int base) { return base == 1 ? 4 : base == 2 ? kThirdBaseman : kCatcher; }

// The credits of an out on a throw (for each set, or the playoff record).
void CreditThrowOut(int runnerBase, bool appeal, int cutoff) {
  const GameState& g = G();
  const int thrower = g.BallFielder, taker = Shared().RelayFielder;
  OutCredit out{.EarnedRunOut = RunnerHasResponsiblePitcher(runnerBase)};
  out.Putout = appeal ? kThirdBaseman : taker;
  out.Assists = appeal ? std::array<int, 3>{thrower, kPitcher, kCatcher} : std::array<int, 3>{thrower, 0, 0};
  RecordOut(out);
  // A fly caught and a runner thrown out: a double play for all who touched it.
  if (appeal)
    for (int p : {kPitcher, kCatcher, kThirdBaseman}) CreditFielding(p, FieldingStat::DoublePlay);
  CreditFielding(thrower, FieldingStat::DoublePlay);
  CreditFielding(taker, FieldingStat::DoublePlay);
  if (cutoff > 0) {
    CreditFielding(cutoff, FieldingStat::Assist);
    CreditFielding(cutoff, FieldingStat::DoublePlay);
  }
  if (g.ResultCode == ResultCode::FlyOut) ++G().DoublePlaysTurned[Z(g.FieldingSide)];
}

// The throw gets away and every runner takes one more base.
void ThrowGetsAway(int lead) {
  GameState& g = G();
  RunningState& s = S();
  if (Occupied(1) || Occupied(2) || Occupied(3)) {
    const int line = NewLine(std::string(kCueFiller));
    if (line > 0) {
      s.Play.LineThrowBase[Z(line)] = lead + 1;
      g.LineEventMoves[Z(line)] = Shared().RelayFielder;
    }
    ShowLine();
  }
  for (int b = 1; b <= 3; ++b)
    if (Occupied(b)) SetTarget(b, b + 1);
  // The lead runner's own mark is rewritten; another runner gets a mark of his own.
  const int leadNow = lead + 1;
  if (Occupied(3)) {
    s.Play.RunnersMovedOnError = 1;
    s.RunnerName = RunnerNameOn(3);
    NewLineShown("and " + s.RunnerName + " scores!");
    if (leadNow == 3) ReplaceLastMark(",2H");
    else Mark(",3H");
    ScoreRunnerFrom(3);
  }
  if (Occupied(2)) {
    s.Play.RunnersMovedOnError = 1;
    s.RunnerName = RunnerNameOn(2);
    NewLineShown(s.RunnerName + " will move up to third");
    if (leadNow == 2) ReplaceLastMark(",13");
    else Mark(",23");
    AdvanceRunner(2);
    ++g.ReachedOnError[3];
  }
  if (Occupied(1)) {
    s.Play.RunnersMovedOnError = 1;
    s.RunnerName = RunnerNameOn(1);
    NewLineShown(s.RunnerName + " will move up to 2nd");
    Mark(",12");
    AdvanceRunner(1);
    ++g.ReachedOnError[2];
  }
  if (s.Play.RunnersMovedOnError != 1) return;
  ChargeFieldingError();
  Mark(",E" + Digit(g.BallFielder));
  g.ChasingFielderName = FielderName(g.BallFielder);
  NewLine(g.ChasingFielderName + " " + StoredPhrase(318));
  if (R(2) == 1) ReplaceLine(StoredPhrase(401) + " " + g.ChasingFielderName);
  ShowLine();
  g.PlayDescription += ", outfield error";
}

void LeadRunnerSafe(int lead) {
  GameState& g = G();
  if (S().ThrowError && lead != 3) ++g.ReachedOnError[Z(lead)];
  AdvanceRunner(lead);
  const bool scored = lead == 3;
  if (scored && Occupied(4)) {
    g.BaseNumber = 4;
    RecordScoringPlay();
  }
  Mark(kAdvanceMark[lead]);
  CreditFlySacrifice(scored);
  if (S().ThrowError) ThrowGetsAway(lead);
  if (g.GameOver) g.ContinuationCode = ResultCode::None;
}

void LeadRunnerOut(int lead) {
  GameState& g = G();
  const bool appeal = S().Play.AppealPlay == 1;
  CreditThrowOut(lead, appeal, 0);
  static constexpr const char* kOutAt[] = {"", " out at 2nd", " out at 3rd", " out at home"};
  g.PlayDescription += ", " + S().RunnerName + (appeal && lead == 3 ? " out at 3rd on appeal" : kOutAt[lead]);
  StoreDescription();
  Mark("/" + Digit(g.BallFielder) + Digit(Shared().RelayFielder) + (appeal ? "15" : ""));
  g.BaseNumber = lead;
  ClearBase();
  CheckGameEndOnPlay();
}

}  // namespace

void CreditFlySacrifice(bool scored) {
  RunningState& s = S();
  const int mode = SacrificeFlyRuleMode();
  if (mode == 0) s.SacrificeRuleYear = BattingTeamYear();
  else if (mode == 1) s.SacrificeRuleYear = kModernSacrificeFly;
  const int year = s.SacrificeRuleYear;
  auto& f = Finder();
  if (year >= kModernSacrificeFly) {
    if (!scored) return;
    UncountAtBat();
    CreditBattingEvent(BattingEvent::SacrificeFly);
    Mark("/SF");
  } else if (year >= 1926 && year <= 1930) {
    f.SacrificePlay = 1;
    Mark("/SH");
  } else if (year == 1939 || (year >= 1908 && year <= 1925)) {
    if (!scored) return;
    // The sacrifice credit after the play takes the whole at bat back, the
    // month's count with it.
    f.SacrificePlay = 1;
    Mark("/SH");
  }
}

void ResolveFlyOutThrow() {
  RunningState& s = S();
  const int lead = s.LeadRunnerBase;
  if (lead < 1 || lead > 3) return;
  Shared().CutoffFielder = 0;
  PhraseThrowFrom();
  if (s.CutoffOffered) ReplaceLine(std::string(kCueFiller));
  SetCue(lead + 101);
  SetTarget(lead, lead + 1);
  ShowLine();

  s.ThrowError = false;
  Shared().RunnerSafe = R(100) <= s.RunnerSafeChance[Z(lead)] ? Ruling::Safe : Ruling::Out;
  if (!(lead == 3 && s.TrailRunnerBase == 0)) {
    RollFieldingError();
    if (s.ThrowError) Shared().RunnerSafe = Ruling::Safe;
  }
  s.Play.AppealPlay = 0;
  if (!s.ThrowError && lead == 3) {
    const bool safe = Shared().RunnerSafe == Ruling::Safe;
    if (R(safe ? kAppealOnSafe : kAppealOnOut) == 1) s.Play.AppealPlay = 1;
  }
  s.ClosePlayChance = s.RunnerSafeChance[Z(lead)];
  s.ThrowTargetBase = lead + 1;
  Shared().RelayFielder = TakerFor(lead);
  const Ruling ruled = Shared().RunnerSafe;
  NarrateCloseBasePlay();
  SettleRuling(ruled);
  if (Shared().RunnerSafe == Ruling::Safe) LeadRunnerSafe(lead);
  else LeadRunnerOut(lead);
}

void ResolveFlyOutCutoff() {
  GameState& g = G();
  RunningState& s = S();
  const int trail = s.TrailRunnerBase;
  if (trail < 1 || trail > 2) return;
  const bool leadScored = g.BaseNumber == 4;
  s.ThrowError = false;
  s.CutoffThrower = g.BallFielder;
  int& cutoff = Shared().CutoffFielder;
  if (cutoff == 0) {
    if (g.BallFielder == 7 || g.BallFielder == 8) cutoff = 6;
    else if (g.BallFielder == 9) cutoff = 4;
    // From an infielder's catch the middle man takes it.
    else cutoff = g.BallFielder == 6 ? 4 : 6;
    if (R(100) == 1) cutoff = kPitcher;
  }
  s.RelayManName = FielderName(cutoff);
  ReplaceLine(R(10) <= 2 ? "cut off by " + s.RelayManName : s.RelayManName + " cuts it off");
  SetCue(400 + cutoff);
  s.ClosePlayRunner = 0;
  ShowLine();

  const std::string throwTo = trail == 1 ? "he throws to second" : "he throws to third";
  s.RunnerName = RunnerNameOn(trail);
  const Ruling ruled = R(100) <= s.RunnerSafeChance[Z(trail)] ? Ruling::Safe : Ruling::Out;
  Shared().RunnerSafe = ruled;
  NewLine(throwTo);
  SetTarget(trail, trail + 1);
  SetCue(trail + 101);
  ShowLine();

  s.ClosePlayChance = s.RunnerSafeChance[Z(trail)];
  s.ThrowTargetBase = trail + 1;
  Shared().RelayFielder = trail == 1 ? (cutoff == 4 ? 6 : 4) : kThirdBaseman;
  NarrateCloseBasePlay();
  SettleRuling(ruled);
  if (Shared().RunnerSafe == Ruling::Safe) {
    AdvanceRunner(trail);
    CreditFlySacrifice(leadScored);
  } else {
    CreditFlySacrifice(leadScored);
    CreditThrowOut(trail, false, cutoff);
    Mark("/" + Digit(g.BallFielder) + Digit(cutoff) + Digit(Shared().RelayFielder));
    g.PlayDescription += ", " + s.RunnerName + (trail == 1 ? " out at 2nd" : " out at 3rd");
    StoreDescription();
    g.BaseNumber = trail;
    ClearBase();
    CheckGameEndOnPlay();
  }
}

}  // namespace halvar::engine
