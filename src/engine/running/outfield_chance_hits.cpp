// The outfield chance that falls in for a hit: the line score, the play's
// description and the batter's mark, the credits, and the runners with
// their lines; a single hands the runners' further advance on.
#include <string>

#include "engine/core/finder_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/batting_events.h"
#include "engine/core/game_services.h"
#include "engine/core/runner_slots.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/running/decisions.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "engine/running/base_coach.h"
#include "engine/running/chance_common.h"
#include "engine/running/outfield_chance_internal.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "engine/scoring/scoring.h"

namespace halvar::engine::chance {

namespace {

using enum ResultCode;
namespace bl = records::batting_line;
namespace be = records::batting_extras;

constexpr int kCheerSound = 60;
constexpr int kTripleCheerSound = 61;

bool GameEnded() { return G().GameOver; }

void SetCrowd(int line, int sound) {
  if (line >= 0 && line <= kMaxPlayLines) G().LineCrowdSound[Z(line)] = sound;
}

int Line(const std::string& text, int cue = 0) { return WriteDecisionLine(text, cue); }

// The double's line: the batter to second, the runners from second and first to home and third.
constexpr std::array<int, 4> kDoubleRunners{0, 3, 4, 0};
int DoubleLine(const std::string& text) {
  return WriteDecisionLine(text, kRunnersMoveCue, [](int line) { TargetLinePictures(line, 2, kDoubleRunners); });
}

// A cheer for the home side's hit on the line, shown after it and its pictures' targets are set.
int CheeredLine(const std::string& text, int cue, int sound, int batter = 0, const std::array<int, 4>& runners = {}) {
  return WriteDecisionLine(text, cue, [&](int line) {
    if (G().BattingSide == 2) SetCrowd(line, sound);
    TargetLinePictures(line, batter, runners);
  });
}

// The hit's direction in the description: none down a line.
std::string DescriptionDirection(int location) {
  if (location == 70 || location == 90) return {};
  return std::string(OutfieldDirection(location));
}

std::string_view KindMark(ResultCode result) {
  switch (result) {
    case Double: return "D";
    case Triple: return "T";
    case HomeRun: return "HR";
    default: return "S";
  }
}

std::string_view KindWords(ResultCode result) {
  switch (result) {
    case Double: return " lined a double ";
    case Triple: return " lined a triple ";
    default: return " lined a single ";
  }
}

void CreditGrandSlam() {
  const auto& g = G();
  if (!scoring::IsPlayer(g.CurrentBatter)) return;
  if (PlayoffGame()) {
    scoring::Bump(scoring::Playoff(g.BattingSide, g.CurrentBatter).BattingExtra(), be::GrandSlams);
    return;
  }
  for (int set = 2; set <= 3; ++set)
    scoring::Bump(scoring::Player(g.BattingSide, g.CurrentBatter).BattingExtra(set), be::GrandSlams);
}

void CreditTheHit(ResultCode result, bool basesLoaded) {
  CreditBattingEvent(BattingEvent::Hit);
  if (result == Double) CreditBattingEvent(BattingEvent::Double);
  if (result == Triple) CreditBattingEvent(BattingEvent::Triple);
  if (result == HomeRun) {
    CreditBattingEvent(BattingEvent::HomeRun);
    if (basesLoaded) CreditGrandSlam();
  }
}

void ScoreWhereHeStands(int base) {
  G().BaseNumber = base;
  RecordScoringPlay();
}

void BookDouble() {
  auto& g = G();
  if (g.RunnerOnBase[3] > 0) {
    DoubleLine(RunnerName(3) + " " + Phrase(400));
    NoteInBatterCell(",3H");
    ScoreRunnerFrom(3);
    if (GameEnded() && g.RunnerOnBase[2] == 0) return;
  }
  if (g.RunnerOnBase[2] > 0) {
    const std::string runner = RunnerName(2);
    ScoreRunnerFrom(2);
    DoubleLine(runner + " " + Phrase(400));
    NoteInBatterCell(",2H");
    if (GameEnded()) return;
  }
  if (g.RunnerOnBase[1] > 0) {
    NoteInBatterCell(",13");
    AdvanceRunner(1, 2);
  }
  PlaceBatterOnBase(2);
  DoubleLine(BatterName() + " " + Phrase(231));
}

void BookTriple() {
  auto& g = G();
  for (int base = 3; base >= 1; --base)
    if (g.RunnerOnBase[Z(base)] > 0) Line(RunnerName(base) + " " + Phrase(400));
  // The batter to second, the runners home but the one from first, who reaches
  // third on this line and goes home on the next, as the runner from third does.
  CheeredLine(BatterName() + " " + Phrase(219), kRunnersMoveCue, kCheerSound, 2, {0, 3, 4, 4});
  const int nextLine = g.PlayLineCount + 1;
  TargetLinePictures(nextLine, 0, {0, 4, 0, 4});
  SetLineQuickRun(nextLine, 1);
  CheeredLine(BatterName() + " " + Phrase(272), ThrowToBaseCue(3), kTripleCheerSound, 3);
  for (int base = 3; base >= 1; --base) {
    if (g.RunnerOnBase[Z(base)] == 0) continue;
    ScoreWhereHeStands(base);
    NoteInBatterCell("," + std::to_string(base) + "H");
    if (GameEnded()) return;
  }
  for (int base = 1; base <= 3; ++base) {
    g.BaseNumber = base;
    ClearBase();
  }
  PlaceBatterOnBase(3);
}

std::string HomeRunKind(std::size_t runners) {
  switch (runners) {
    case 0: return "solo";
    case 1: return "two run";
    case 2: return "three run";
    default: return "grand slam";
  }
}

void NoteInsideTheParkHomeRun(std::size_t runners) {
  auto& g = G();
  // The note counts this home run, which is credited once its runs are in.
  const bool playoff = PlayoffGame();
  const std::string note =
      HomeRunNoteText(BatterName(), BatterHomeRunsToDate(g.BattingSide, g.CurrentBatter, playoff) + 1, Finder().PitcherName,
                      HomeRunsAllowedToDate(g.FieldingSide, g.CurrentPitcher, playoff) + 1, g.InningOrdinal, runners) +
      ", inside park";
  AddHomeRunNote(g.BattingSide, note);
}

void BookInsideTheParkHomeRun(const std::string& direction, bool basesLoaded) {
  auto& g = G();
  const std::size_t runners = g.BasesOccupied.size();
  g.PlayDescription =
      platform::RTrim(DescriptionName() + " hit a " + HomeRunKind(runners) + " inside the park homer " + direction);
  NoteInsideTheParkHomeRun(runners);
  g.CurrentPitcher = FielderAt(1);
  RunnerSlot batter;
  batter.Runner = g.CurrentBatter;
  batter.ChargedPitcher = g.CurrentPitcher;
  batter.ResponsiblePitcher = g.CurrentPitcher;
  WriteRunnerSlot(g, 0, batter);
  for (int slot = 3; slot >= 0; --slot)
    if (g.RunnerOnBase[Z(slot)] > 0) ScoreWhereHeStands(slot);
  // Credited after its runs, as the scoring texts of an inside-the-park home run count it.
  CreditTheHit(HomeRun, basesLoaded);
  // The entries stay as the runs left them: each run clears its base, and the
  // batter's entry goes before the next batter, as after any home run.
  CheeredLine(BatterName() + " " + Phrase(219), kRunnersMoveCue, kCheerSound, 2, {0, 3, 4, 4});
  CheeredLine(BatterName() + " " + Phrase(220), kRunnersMoveCue, kCheerSound, 3, {0, 4, 4, 4});
  Line("he's trying for home");
  WriteDecisionLine("safe", kRunnersMoveCue, [](int line) { TargetLinePictures(line, kHomePlateBase, {}); });
  const std::string last = "inside the park home run!";
  Line(last);
  league::League().MessageText = last;
}

void BookSingle() {
  auto& g = G();
  g.SingleHitKind = SingleHitKind::Liner;
  Finder().ChanceScale = 10000;
  SharedPlay().HitErrorFlag = false;  // an outfield-chance single carries no fielding error
  if (g.RunnerOnBase[3] > 0) {
    WriteDecisionLine(RunnerName(3) + " " + Phrase(400), kRunnersMoveCue,
                      [](int line) { TargetLinePictures(line, 1, kOneBaseOn); });
    NoteInBatterCell(",3H");
    if (ScoreRunnerFrom(3)) return;
  }
  if (g.RunnerOnBase[2] > 0) {
    AdvanceRunner(2);
    NoteInBatterCell(",23");
  }
  if (g.RunnerOnBase[1] > 0) {
    WriteDecisionLine(RunnerName(1) + " to second", kRunnersMoveCue,
                      [](int line) { TargetLinePictures(line, 1, {0, 2, 0, 0}); });
    AdvanceRunner(1);
    NoteInBatterCell(",12");
  }
  PlaceBatterOnBase(1);
  if (g.RunnerOnBase[2] > 0 || g.RunnerOnBase[3] > 0) seam::DecideSingleRunners();
}

}  // namespace

void TargetLinePictures(int line, int batter, const std::array<int, 4>& runners) {
  const auto& g = G();
  if (batter > 0) TargetBall(line, batter);
  for (int slot = 1; slot <= 3; ++slot)
    if (runners[Z(slot)] > 0 && g.RunnersBeforePlay[Z(slot)] > 0) TargetRunner(line, slot, runners[Z(slot)]);
}

void BookOutfieldChanceHit() {
  auto& g = G();
  const ResultCode result = g.ResultCode;
  const bool basesLoaded = g.BasesOccupied == "123";
  CountHitInLineScore();
  auto& message = league::League().MessageText;
  message = DescriptionDirection(g.BallLocation);
  WritePlateAppearanceResult(KindMark(result));
  if (result == HomeRun) {
    g.InsideParkHomeRun = 1;
    g.PlayDescription = DescriptionName() + " hit an inside the park homer " + message;
  } else {
    g.PlayDescription = DescriptionName() + std::string(KindWords(result)) + message;
  }
  g.PlayDescription = platform::RTrim(g.PlayDescription);
  Finder().LastPlayText = g.PlayDescription;
  if (result != HomeRun) CreditTheHit(result, basesLoaded);
  switch (result) {
    case Double: BookDouble(); break;
    case Triple: BookTriple(); break;
    case HomeRun: BookInsideTheParkHomeRun(message, basesLoaded); break;
    default: BookSingle(); break;
  }
}

}  // namespace halvar::engine::chance
