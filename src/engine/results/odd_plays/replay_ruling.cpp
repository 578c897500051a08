// The end of a replay review: the ruling on the field stands, or the review
// overturns it and the play is rewritten as the other call.
#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/core/step_internal.h"
#include "engine/results/common/runners.h"
#include "engine/results/odd_plays/odd_plays_common.h"
#include "engine/results/common/play_snapshot.h"
#include "engine/results/odd_plays/replay_review.h"
#include "engine/running/continuation.h"
#include "platform/basic.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;
using enum ResultCode;

constexpr std::size_t kLogTextWidth = 120;

bool StartsWith(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }
bool IsBasePlayOut(const std::string& kind) { return StartsWith(kind, "BASEPLAY-OUT"); }
bool IsBasePlaySafe(const std::string& kind) { return StartsWith(kind, "BASEPLAY-SAFE"); }

// The kinds a base play is written as: without a digit, or with 0 to 3.
bool IsKnownBasePlay(const std::string& kind, const char* prefix) {
  const std::string head = prefix;
  if (kind == head) return true;
  return kind.size() == head.size() + 2 && StartsWith(kind, prefix) && kind[head.size()] == '-' &&
         kind.back() >= '0' && kind.back() <= '3';
}

void NewVerdictLine(const std::string& text) {
  if (Line(platform::Left(text, kPlayLineWidth)) != 0 && !NobodyWatchesPlay()) TheReplayChallengeView().ShowPlayLine();
}

std::string BaseName(int base) { return base == 3 ? "3rd" : base == 4 ? "Home" : "2nd"; }

// The ", <runner> scored" texts the runs of the play added.
std::string WithoutRunTexts(std::string text) {
  const auto& s = ThePlaySnapshot();
  for (int base = 1; base <= 3; ++base) {
    const int runner = s.Runners[Z(base)];
    if (runner <= 0) continue;
    const std::string scored = ", " + LastNameOf(s.BattingSide, runner) + " scored";
    for (auto at = text.find(scored); at != std::string::npos; at = text.find(scored)) text.erase(at, scored.size());
  }
  return text;
}

void RewriteLogEntry(const std::string& kind, const std::string& message) {
  auto& g = G();
  const bool foul = kind == "FOUL-D" || kind == "FOUL-T" || kind == "FOUL-HR";
  if (foul) g.PlayDescription = WithoutRunTexts(g.PlayDescription);
  if (g.PlayLogCount < 1 || g.PlayLogCount > kMaxPlayLog) return;
  auto& entry = g.PlayLog[Z(g.PlayLogCount)].Description;
  std::string old = platform::Trim(entry);
  if (old.empty() || platform::UCase(old) == "N/A") old = platform::Trim(g.PlayDescription);
  if (foul) old = WithoutRunTexts(old);
  entry = platform::Left(old + ", overturned by replay, " + platform::LCase(message), kLogTextWidth);
}

// The batter's cell as it was before the play, with the review's mark.
void RebuildBatterCell(const std::string& mark) {
  auto& g = G();
  std::string cell = platform::RTrim(ThePlaySnapshot().BatterCell);
  if (cell.size() < 2) cell += "  ";
  if (std::string* now = PlateAppearanceTextCell(g, g.BattingSide, g.ScorecardColumn[Z(g.BattingSide)], g.CurrentBatter))
    *now = cell + mark;
}

// The earned-run outs as they stood before the play: the out taken back may
// have been one of the reckoning's or not (a runner no pitcher answered for).
void TakeBackEarnedRunOut() {
  auto& g = G();
  const auto& before = ThePlaySnapshot();
  if (before.Taken) g.OutsWithoutErrors = before.Bases.OutsWithoutErrors;
  else if (g.OutsWithoutErrors > 0) --g.OutsWithoutErrors;
}

void StealRuledSafe() {  // "STEAL-OUT": the runner was called out
  auto& g = G();
  const int runner = g.RunnersBeforePlay[1];
  --g.Outs;
  TakeBackEarnedRunOut();
  AdjustDefensiveOuts(-1);
  // He stands on second with everything first base gave him before the play.
  RunnerSlot slot = ThePlaySnapshot().Taken ? ThePlaySnapshot().Bases.Slots[1] : RunnerSlot{};
  slot.Runner = runner;
  WriteRunnerSlot(g, 2, slot);
  NoteInBatterCell("Rv*,SB2");
  TurnCaughtStealingIntoStolenBase(runner);
}

void StealRuledOut() {  // "STEAL-SAFE": the runner was called safe
  auto& g = G();
  const int runner = g.RunnerOnBase[2];
  const int taker = SharedPlay().ThrowTakerPosition > 0 ? SharedPlay().ThrowTakerPosition : 6;
  RecordOut({.Putout = taker, .Assists = {2}, .EarnedRunOut = RunnerHasResponsiblePitcher(2)});
  AdjustDefensiveOuts(+1);
  g.BaseNumber = 2;
  ClearBase();
  NoteInBatterCell("Rv*,CS2");
  TurnStolenBaseIntoCaughtStealing(runner);
}

void HitRuledFoul() {
  auto& g = G();
  NewVerdictLine("foul ball");
  RestoreSituationBeforePlay();
  NoteInBatterCell("Rv*");
  // The pitch is a foul ball now; the count takes its strike with the next pitch's count.
  g.ResultCode = Foul;
}

void OutRuledSafeAtFirst() {  // "BANGBANG-OUT"
  auto& g = G();
  g.PlayDescription += g.SacrificeBuntOn == CallState::On ? ", Review: bunted for a single" : ", Review: singled on the infield";
  NewVerdictLine(Finder().BatterName + " is safe at 1st");
  --g.Outs;
  TakeBackEarnedRunOut();
  // A third out at first left the runners where they stood: those the batter
  // now forces move up, or the runner on first would be lost under him.
  if (g.RunnerOnBase[1] > 0 && g.RunnerOnBase[1] != g.CurrentBatter) {
    const ForcedBases forced = ForcedRunnerBases(OccupiedBasesText());
    for (int base : forced) AdvanceForcedRunner(base, {.NoteInBatterCell = false});
  }
  PlaceBatterOnBase(1);
  RestoreFieldingBeforePlay();
  RebuildBatterCell("Rv* S ");
  if (g.RunnerOnBase[3] > 0) NoteInBatterCell(",23");
  if (g.RunnerOnBase[2] > 0) NoteInBatterCell(",12");
  CreditReviewHit();
}

void SafeRuledOutAtFirst() {  // "BANGBANG-SAFE"
  auto& g = G();
  static const char* const kWords[] = {"", "the pitcher", "the catcher", "first", "second", "third", "short"};
  if (g.BallFielder >= 1 && g.BallFielder <= 6) g.DescriptionFielderText = kWords[g.BallFielder];
  g.PlayDescription +=
      (g.SacrificeBuntOn == CallState::On ? ", Review: bunted to " : ", Review: grounded to ") + g.DescriptionFielderText;
  NewVerdictLine(Finder().BatterName + " is out at 1st");
  // The batter's whole slot leaves first: no charge or mark of his stays behind.
  for (int base = 1; base <= 3; ++base)
    if (g.RunnerOnBase[Z(base)] == g.CurrentBatter) {
      g.BaseNumber = base;
      ClearBase();
      break;
    }
  const int bs = g.BattingSide;
  if (g.Inning >= 0 && g.Inning <= kMaxInnings && g.HitsByInning[Z(bs)][Z(g.Inning)] > 0)
    --g.HitsByInning[Z(bs)][Z(g.Inning)];
  RemoveReviewHit();
  const int taker = SharedPlay().ThrowTakerPosition > 0 ? SharedPlay().ThrowTakerPosition : 3;
  RebuildBatterCell("Rv* G" + std::to_string(g.BallFielder) + std::to_string(taker) + " ");
  // The ground out: the pitcher's out, the fielder's assist, the putout of the fielder who took the throw.
  RecordOut({.Putout = taker, .Assists = {g.BallFielder}});
  AdjustDefensiveOuts(+1);
}

void BasePlayTurned(bool safe) {
  auto& g = G();
  auto& s = SharedPlay();
  g.PlayDescription += (safe ? ", Review: safe at " : ", Review: out at ") + s.ReviewBaseName;
  s.RunnerSafe = safe ? Ruling::Safe : Ruling::Out;
  NewVerdictLine(s.RunnerName + (safe ? " is safe at " : " is out at ") + s.ReviewBaseName);
  NoteInBatterCell("Rv*");
}

}  // namespace

std::string OverturnMessage(const std::string& kind, const std::string& baseName) {
  if (kind == "STEAL-OUT") return "Safe at 2nd";
  if (kind == "STEAL-SAFE") return "Out at 2nd";
  if (kind == "FOUL-D" || kind == "FOUL-T" || kind == "FOUL-HR") return "Foul ball";
  if (kind == "BANGBANG-OUT") return "Safe at 1st";
  if (kind == "BANGBANG-SAFE") return "Out at 1st";
  if (IsKnownBasePlay(kind, "BASEPLAY-OUT")) return "Safe at " + baseName;
  if (IsKnownBasePlay(kind, "BASEPLAY-SAFE")) return "Out at " + baseName;
  return {};
}

std::string RulingSuffix(const std::string& kind) {
  if (kind == "FOUL-D") return ": Double";
  if (kind == "FOUL-T") return ": Triple";
  if (kind == "FOUL-HR") return ": Home Run";
  if (kind == "BANGBANG-SAFE" || IsKnownBasePlay(kind, "BASEPLAY-SAFE")) return ": Safe";
  if (kind == "BANGBANG-OUT" || IsKnownBasePlay(kind, "BASEPLAY-OUT")) return ": Out";
  return {};
}

void ShowReplayRuling() {
  auto& g = G();
  const auto& s = SharedPlay();
  const std::string& kind = Finder().ReplayReviewPlay;
  if (!NobodyWatchesPlay()) TheReplayChallengeView().ShowRuling("The Ruling On The Field Stands" + RulingSuffix(kind));
  NewVerdictLine("REPLAY: The ruling on the field stands.");
  const int side = Finder().ReviewingSide;
  if (side < 1 || side > kSides) return;
  auto& left = g.ChallengesLeft[Z(side)];
  if (left > 0 && s.BoothReview != 1 && s.CrewChiefReview != 1) --left;
}

void ApplyReplayOverturn() {
  auto& g = G();
  auto& s = SharedPlay();
  const std::string kind = Finder().ReplayReviewPlay;
  g.LastCountedBatter = 0;
  const bool basePlay = IsBasePlayOut(kind) || IsBasePlaySafe(kind);
  if (basePlay) s.ReviewBaseName = BaseName(s.CloseCallBase);
  const std::string message = OverturnMessage(kind, s.ReviewBaseName);
  if (!NobodyWatchesPlay()) TheReplayChallengeView().ShowRuling("Replay Overturned The Call. " + message + ".");
  NewVerdictLine("REPLAY: Replay review overturned the call!");
  RewriteLogEntry(kind, message);

  if (kind == "STEAL-OUT") StealRuledSafe();
  else if (kind == "STEAL-SAFE") StealRuledOut();
  else if (kind == "FOUL-D" || kind == "FOUL-T" || kind == "FOUL-HR") HitRuledFoul();
  else if (kind == "BANGBANG-OUT") OutRuledSafeAtFirst();
  else if (kind == "BANGBANG-SAFE") SafeRuledOutAtFirst();
  else if (IsBasePlayOut(kind)) BasePlayTurned(true);
  else if (IsBasePlaySafe(kind)) BasePlayTurned(false);
}

}  // namespace halvar::engine
