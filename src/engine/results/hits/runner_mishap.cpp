// A runner's mishap after a single: he stumbles, is caught off his base or
// hung up between bases, and is tagged out, thrown out at the next base, gets
// back, or takes the next base (the batter's single then becomes a double).
#include <cstdlib>

#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/hits/hit_common.h"
#include "engine/results/hits/hits_internal.h"
#include "platform/basic.h"

namespace halvar::engine::hits {

namespace {

// The spot a third of the way from base `from` to `to`; false with no picture.
bool PartWay(int from, int to, int& x, int& y) {
  const auto [fx, fy] = BaseSpotOnPicture(from);
  const auto [tx, ty] = BaseSpotOnPicture(to);
  if ((fx <= 0 && fy <= 0) || (tx <= 0 && ty <= 0)) return false;
  x = static_cast<int>(platform::RoundHalfEven((2.0 * fx + tx) / 3));
  y = static_cast<int>(platform::RoundHalfEven((2.0 * fy + ty) / 3));
  return true;
}

// The picture of the runner of `slot` a third of the way from base `from` to `to` on `line`.
void TargetRunnerPartWay(int line, int slot, int from, int to) {
  int x = 0, y = 0;
  if (PartWay(from, to, x, y)) TargetRunnerAt(line, slot, x, y);
}

// The ball on `line` a third of the way from first base to second.
void TargetBallPartWay(int line) {
  int x = 0, y = 0;
  if (line < 1 || line > kLastCuedPlayLine || !PartWay(1, 2, x, y)) return;
  G().LineBallX[static_cast<std::size_t>(line)] = x;
  G().LineBallY[static_cast<std::size_t>(line)] = y;
}

void FielderToBase(int line, int position, int base) { TargetFielderToBase(line, position, base); }

enum class Mishap { Out, OutNextBase, BackSafe, AdvanceBase };

const char* BaseWord(int base) { return base == 1 ? "1st" : base == 2 ? "2nd" : base == 3 ? "3rd" : "home"; }

int ChooseRunner() {
  const std::string& bases = G().BasesOccupied;
  int k = 1;
  if (bases == "13") {
    if (R(10) <= 2) k = 3;
  } else if (bases == "12") {
    if (R(10) <= 7) k = 2;
  } else if (bases == "123") {
    if (R(10) <= 2) k = 3;
    if (R(10) <= 7) k = 2;
  }
  return k;
}

std::string MishapWords(int k) {
  const std::string here = BaseWord(k), next = BaseWord(k + 1);
  const int v = R(20);
  if (v == 1) return " slipped coming around " + here + "!";
  if (v == 2) return " fell coming around " + here + "!";
  if (v <= 8) return " is caught off " + here + "!";
  if (v <= 13) return " is hung-up between " + here + " and " + next + "!";
  return " is caught between " + here + " and " + next + "!";
}

bool NextBaseFree(int k) { return k == 3 || !RunnerOn(k + 1); }

}  // namespace

void ResolveRunnerMishap() {
  auto& g = G();
  auto& sp = SP();
  {
    const int a = R(2), b = R(10), c = R(3);
    const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
    if (g.Inning >= 7 + a && b <= 4 && margin <= c) return;
  }
  if (sp.RunnerDecisionPending == 1) return;
  if (R(4) == 1) return;
  const int k = ChooseRunner();
  const int chance = R(k == 1 ? 350 : 8);
  if ((k == 3 && sp.RelayFielderOnPlay == 5) || g.BallFielder < 7 || chance != 1) return;

  const int relay = sp.RelayFielderOnPlay > 0 ? sp.RelayFielderOnPlay : 4;
  const int tagger = k == 1 ? 3 : k == 2 ? (relay == 4 ? 6 : 4) : 5;
  const int covering = k == 1 ? 4 : k == 2 ? 5 : 2;
  const int outfielder = g.BallFielder;

  BallTo(1);
  CueIfNone(13);
  sp.RunnerName = RunnerLastName(k);
  const std::string runner = sp.RunnerName;
  if (k >= 2 && sp.RunnerDecisionLine > 0 && sp.RunnerDecisionLine == g.PlayLineCount) Replace(runner + MishapWords(k));
  else Append(runner + MishapWords(k));
  const int mishapLine = g.PlayLineCount;
  CueIfNone(100 + k);
  // Caught between the bases: the runner's picture stops a third of the way on.
  if (k == 1) TargetBallPartWay(mishapLine);
  if (k == 2) TargetRunnerPartWay(mishapLine - 1, 1, 2, 3);
  if (k == 3 && g.RunnersBeforePlay[2] > 0 && g.RunnersBeforePlay[2] == g.RunnerOnBase[3])
    TargetRunnerPartWay(mishapLine - 1, 2, 3, 4);

  Mishap outcome = Mishap::Out;
  if (R(4) == 1 && NextBaseFree(k)) outcome = Mishap::OutNextBase;
  if (R(3) == 1) {
    outcome = Mishap::BackSafe;
    if (R(4) == 1 && NextBaseFree(k)) outcome = Mishap::AdvanceBase;
  }
  const bool onward = outcome == Mishap::OutNextBase || outcome == Mishap::AdvanceBase;
  if (onward) {
    Append(runner + " is going for " + BaseWord(k + 1));
    TargetRunner(g.PlayLineCount, 1, k + 1);
    Cue(13);
    Cue(101 + k, outcome == Mishap::OutNextBase ? mishapLine : g.PlayLineCount);
  }
  Hits().MishapEndsPlay = 1;
  // The tagger goes to the runner's bag; on a throw on, the covering man to the next one.
  FielderToBase(g.PlayLineCount, tagger, k);
  if (onward) {
    FielderToBase(g.PlayLineCount, covering, k + 1);
    Cue(101 + k);
  }

  const bool out = outcome == Mishap::Out || outcome == Mishap::OutNextBase;
  if (out) {
    sp.RunnerSafeCall = "N";
    const bool earned = RunnerHasResponsiblePitcher(k);
    if (outcome == Mishap::Out) {
      RecordOut({.Putout = tagger, .Assists = {relay, outfielder}, .EarnedRunOut = earned});
    } else if (covering != relay) {
      RecordOut({.Putout = covering, .Assists = {relay, tagger, outfielder}, .EarnedRunOut = earned});
    } else {
      RecordOut({.Putout = covering, .Assists = {outfielder}, .EarnedRunOut = earned});
    }
  }
  NameBallFielder(tagger);
  if (out) {
    g.BaseNumber = k;
    ClearBase();
    Note("," + std::to_string(outfielder) + std::to_string(relay) + std::to_string(tagger));
    if (outcome == Mishap::OutNextBase) Note(std::to_string(covering));
  } else if (outcome == Mishap::AdvanceBase) {
    AdvanceRunner(k);
    if (k == 1) {
      Hits().BatterTookSecond = 1;
      // The single was a double after all.
      std::string* cell = PlateAppearanceTextCell(g, g.BattingSide, g.ScorecardColumn[static_cast<std::size_t>(g.BattingSide)],
                                                 g.CurrentBatter);
      if (cell) {
        std::string text = *cell;
        text = text.size() >= 2 ? text.substr(0, text.size() - 2) : std::string();
        *cell = platform::RTrim(text) + "D ";
      }
      const SingleHitKind kind = g.SingleHitKind;
      const char* verb = kind == SingleHitKind::Liner ? " lined a double "
                         : kind == SingleHitKind::Grounder || kind == SingleHitKind::GrounderThrowRare
                             ? " grounded a double "
                             : " doubled ";
      g.PlayDescription = BatterLastName() + verb + Hits().HitLocationText;
      CreditBattingEvent(BattingEvent::Double);
    } else if (k == 2) {
      Note(",23");
    } else {
      (void)ScoreRunnerFrom(4);
      Note(",3h");
    }
  }
  if (onward) NameBallFielder(covering);
  if (out) Append("and " + g.ChasingFielderName + " tagged " + runner + " for the out!");
  else if (outcome == Mishap::BackSafe) Append("and " + runner + " got back safely");
  else Append(runner + " is safe!");
  if (onward) {
    if (k == 1) BallTo(2);
    else TargetRunner(g.PlayLineCount, k - 1, k + 1);
    Cue(101 + k);
  } else {
    BallTo(1);
    if (k >= 2) TargetRunner(g.PlayLineCount, k - 1, k);
    Cue(100 + k);
  }
}

}  // namespace halvar::engine::hits
