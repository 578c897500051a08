// The play notes after a play: hit-streak notes, the last play's context,
// showing the play, the replay challenge, the sacrifice credit, the play's
// description in the log, the runners charged to the pitcher and highlights.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/manager/pitching/pinch_hitting.h"
#include "engine/manager/pitching/pitching_change.h"
#include "engine/manager/tactics_decisions.h"
#include "engine/phrasing/plate_appearance_record.h"
#include "engine/core/after_play_view.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/core/injury_stage_view.h"
#include "engine/pitch/game_state_reset.h"
#include "engine/pitch/pitch_step.h"
#include "engine/core/step_internal.h"
#include "formulas/random.h"
#include "engine/pitch/after_play_internal.h"
#include "engine/core/play_values.h"
#include "engine/results/odd_plays/replay_review.h"
#include "engine/running/continuation.h"
#include "engine/pitch/step_stages.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "records/team_record.h"

namespace halvar::engine {

using enum ResultCode;

using namespace step_detail;

namespace {

AfterPlayView& HeadlessAfterPlayView() {
  static AfterPlayView view;
  return view;
}
platform::Binding<AfterPlayView> g_afterPlayView{HeadlessAfterPlayView()};
PlayPresenter gHeadlessPresenter;
platform::Binding<PlayPresenter> gPresenter{gHeadlessPresenter};
PlayShownNote gNoShownNote;
platform::Binding<PlayShownNote> gShownNote{gNoShownNote};

// The trimmed last name read in place: the play notes ask for it on every play.
std::string_view LastNameView(int side, int player) {
  const auto* record = SidePlayer(side, player);
  if (!record) return {};
  const auto field = records::player::LastName;
  return platform::TrimmedView(
      std::string_view(reinterpret_cast<const char*>(record->bytes.data() + field.offset), field.kWidth));
}

std::string LastName(int side, int player) { return std::string(LastNameView(side, player)); }

void AddHitStreakNote() {
  auto& g = TheGame();
  const ResultCode& code = g.ResultCode;
  // The close play at first called safe ("BANGS") is an infield single.
  const bool single = code == Single || code == BangBangSafe;
  if (!single && !codes::IsOneOf(code, {Double, Triple, HomeRun})) return;
  const auto* batter = SidePlayer(g.BattingSide, g.CurrentBatter);
  if (!batter) return;
  namespace bl = records::batting_line;
  const int hits = batter->BattingBothHands(records::stat_set::kGame, bl::Hits);
  const int streak = batter->BattingExtra(records::stat_set::kReplay).Get(records::batting_extras::CurrentHitStreak);
  if (hits != 1 || streak <= 8) return;
  // The note arrays hold 0 to 99; a full list keeps what it has.
  if (g.GameNoteCount >= 99 || g.GameNoteCount < 0) return;
  const int n = ++g.GameNoteCount;
  const std::string streakText = std::to_string(streak + 1);
  std::string text = "hit streak now " + streakText;
  if (single) text = "singled, " + text;
  if (code == Double) text = "doubled, " + text;
  if (code == Triple) text = "tripled, " + text;
  const std::size_t prev = Index(n - 1);
  if (n >= 2 && g.GameNotePlayer[prev] == g.CurrentBatter && g.GameNoteSide[prev] == g.BattingSide &&
      g.GameNoteInning[prev] == g.Inning)
    text = "extended his hit streak to " + streakText;
  g.GameNoteInning[Index(n)] = g.Inning;
  g.GameNotePlayer[Index(n)] = g.CurrentBatter;
  g.GameNoteSide[Index(n)] = g.BattingSide;
  g.GameNoteText[Index(n)] = text;
}

void KeepLastPlayContext() {
  auto& g = TheGame();
  if (!codes::IsOneOf(g.ResultCode, {Ball, Strike, Foul, WildPitch, PassedBall, Balk})) g.PinchHitterBatting = 0;
  g.LastPlayBatter = g.CurrentBatter;
  g.LastPlayPitcher = g.CurrentPitcher;
  g.LastPlayBattingSide = g.BattingSide;
  g.LastPlayFieldingSide = g.FieldingSide;
  g.LastPlayInning = g.Inning;
  // Kept in a quick step too: the panel shown after a zoom or an autoplayed
  // finish names the batter of the last play, not the last one watched.
  g.LastPlayBatterName.assign(LastNameView(g.BattingSide, g.CurrentBatter));
  g.LastPlayPitcherName.assign(LastNameView(g.FieldingSide, g.CurrentPitcher));
  g.PitcherName = g.LastPlayPitcherName;
  RecordPlateAppearanceContext();
  g.PendingPinchHitNote.clear();
  if (Finder().RainOutFlag == 1) {
    g.RainDelayNote = "Rained Out";
    g.GameCalledByRain = 1;
  }
  CreditFieldersWithOuts();
}


void CreditSacrifice() {
  auto& g = TheGame();
  auto& f = Finder();
  const std::string bases = OccupiedBasesText();
  if (bases == g.BasesBeforePlay || g.BasesBeforePlay.empty() ||
      (g.SacrificeBuntOn == CallState::On && f.BatterOut && g.RunnerOnBase[2] == g.CurrentBatter &&
       g.Outs > g.OutsBeforePlay))
    f.SacrificePlay = 0;
  if (f.SacrificePlay == 1) {
    // The sacrifice replaces the at-bat the play counted; its count takes the
    // batter's and the pitcher's tallies against each other's club with it.
    CountSacrificeHit();
    UncountAtBat();
  }
}

void ClearFoulErrorPitcher() {
  auto& g = TheGame();
  if (g.FoulErrorPlay != 1) return;
  int b = 0;
  for (int slot = 1; slot <= 5; ++slot)
    if (g.RunnerOnBase[Index(slot)] == g.CurrentBatter && g.CurrentBatter > 0) {
      b = slot;
      break;
    }
  int last = b;
  for (int slot = b + 1; slot <= 5 && g.RunnerOnBase[Index(slot)] > 0; ++slot) last = slot;
  if (last > 0) g.ResponsiblePitcher[Index(last)] = 0;
}

std::string ClubName(int side) {
  const int team = SideTeam(side);
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || Index(team) >= table.size()) return std::string();
  return platform::Trim(table[Index(team)].Get(records::team::City));
}

bool RunnerAdvanceIsTold(int base, int runner) {
  const auto& g = TheGame();
  const ResultCode& code = g.ResultCode;
  if (codes::IsOneOf(code, {StolenBase, CaughtStealing, Steal, Ball, Strike})) return false;
  if (base == 2 && g.RunnerAdvanceTold == 1) return false;
  if (runner != g.CurrentBatter) return true;
  if (codes::IsOneOf(
          code, {PopOutError, FlyOutError, GroundBallError, Single, Walk, StrikeoutReached, PassedBall, WildPitch}))
    return true;
  if (code == Double) return base == 3;
  return Finder().BatterOut;
}

// The text already tells the runner's new base: in the same words, as his
// steal, or as the batter's being safe there on an error.
bool AdvanceAlreadyTold(std::string_view text, const std::string& name, int base, bool batter) {
  const std::string at = base == 3 ? "3rd" : "2nd";
  auto says = [&](const std::string& words) { return text.find(words) != std::string_view::npos; };
  return says(name + " to " + at) || says(name + " stole " + at) || (batter && says("safe at " + at));
}

PlayLogEntry& CurrentEntry() {
  auto& g = TheGame();
  const int index = std::clamp(g.PlayLogCount, 0, kMaxPlayLog);
  return g.PlayLog[Index(index)];
}

bool OutsMadeInEntry() {
  const auto& g = TheGame();
  return CurrentEntry().Outs != g.Outs || g.Outs == 3;
}

void DescribePlay() {
  auto& g = TheGame();
  if (codes::IsOneOf(g.ResultCode, {Foul, Ball, Strike, Time, HiddenFailed})) return;
  if (SharedPlay().NoPlayLogText == 1) return;  // a throw-over that made no play
  PlayLogEntry& entry = CurrentEntry();
  std::string& text = g.PlayDescription;
  if (g.Outs <= 2) {
    for (int base = 3; base >= 2; --base) {
      const int runner = g.RunnerOnBase[Index(base)];
      if (runner == 0 || runner == g.RunnersBeforePlay[Index(base)]) continue;
      if (!RunnerAdvanceIsTold(base, runner)) continue;
      const std::string name = LastName(g.BattingSide, runner);
      if (AdvanceAlreadyTold(text, name, base, runner == g.CurrentBatter)) continue;
      text += ", " + name + (base == 3 ? " to 3rd" : " to 2nd");
    }
  }
  // A run scored on a caught fly has told its sacrifice already.
  if (Finder().SacrificePlay == 1 && text.find(", sacrifice") == std::string::npos) text += ", sacrifice";
  const bool described = platform::TrimmedView(text).size() > 2;
  if (described && OutsMadeInEntry()) {
    const std::string outs = platform::Str(g.Outs) + " out";
    if (text.size() < 6 || text.substr(text.size() - 6) != outs) text += "," + outs;
  }
  const int battingRuns = g.RunsBySide[Index(g.BattingSide)];
  const int entryRuns = g.BattingSide == 1 ? entry.VisitorRuns : entry.HomeRuns;
  if (described && battingRuns != entryRuns) {
    // The leader first; a tie names the visitors first.
    const int first = g.RunsBySide[2] > g.RunsBySide[1] ? 2 : 1;
    const int second = 3 - first;
    const std::string score = ", " + ClubName(first) + platform::Str(g.RunsBySide[Index(first)]) + " " +
                              ClubName(second) + platform::Str(g.RunsBySide[Index(second)]);
    // A walk-off on a runner play has already given the text its final score.
    if (text.find(score) == std::string::npos) text += score;
  }
  // The log's field holds 120 characters: a longer description is cut there.
  if (g.DescriptionWritten != 1) entry.Description = platform::Left(text, kLogDescriptionWidth);
}

// A runner who reached base with no pitcher charged is the current
// pitcher's. One who has his (his base slot moves with him) stays his,
// whoever pitches when he moves up: the base's note of his pitcher follows
// him, so a reliever is never charged with the runners he inherited.
void ChargeRunnersToPitcher() {
  auto& g = TheGame();
  auto& f = Finder();
  for (int base = 1; base <= 3; ++base) {
    if (g.RunnerOnBase[Index(base)] <= 0) continue;
    if (g.ChargedPitcher[Index(base)] > 0) {
      f.UnearnedRunnerPitcher[Index(base)] = g.ChargedPitcher[Index(base)];
      continue;
    }
    if (g.Outs < 3 && g.Inning <= g.RegulationInnings) {
      const int pitcher = FielderAt(g.FieldingSide, 1);
      f.UnearnedRunnerPitcher[Index(base)] = pitcher;
      g.ChargedPitcher[Index(base)] = pitcher;
      g.ResponsiblePitcher[Index(base)] = pitcher;
    }
  }
}

void FinishEntryText() {
  auto& g = TheGame();
  PlayLogEntry& entry = CurrentEntry();
  // Trimmed in place: the text is written on every play and keeps its room.
  std::string& text = entry.Description;
  const std::string_view kept = platform::TrimmedView(text);
  if (kept.size() != text.size()) {
    const std::size_t start = static_cast<std::size_t>(kept.data() - text.data());
    text.erase(start + kept.size());
    text.erase(0, start);
  }
  // Upper-casing keeps the length: only a three-character entry can read "N/A".
  if (entry.Description.size() == 3 && platform::UCase(entry.Description) == "N/A" && OutsMadeInEntry())
    entry.Description = platform::Left(g.PlayDescription + "," + platform::Str(g.Outs) + " out", kLogDescriptionWidth);
}

}  // namespace

platform::Binding<AfterPlayView>& AfterPlayViewBinding() { return g_afterPlayView; }
AfterPlayView& TheAfterPlayView() { return g_afterPlayView.Get(); }
platform::Binding<PlayPresenter>& PlayPresenterBinding() { return gPresenter; }
PlayPresenter& ThePlayPresenter() { return gPresenter.Get(); }
platform::Binding<PlayShownNote>& PlayShownNoteBinding() { return gShownNote; }
PlayShownNote& ThePlayShownNote() { return gShownNote.Get(); }

constinit platform::Seam<void()> after_play_seam::SetChallengeChance{&engine::SetChallengeChance};
constinit platform::Seam<void()> after_play_seam::StartReplayChallenge{&engine::StartReplayChallenge};
constinit platform::Seam<void()> after_play_seam::DecidePitchingChange{&engine::DecidePitchingChange};
constinit platform::Seam<void()> after_play_seam::DecidePinchHitter{&engine::DecidePinchHitter};
constinit platform::Seam<void()> after_play_seam::SetDefensiveAlignment{&engine::SetDefensiveAlignment};


bool PlayIsShown() {
  const auto& g = TheGame();
  const bool bothComputer = g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer;
  if (!bothComputer) return g.ScreenlessPlay != 1;
  return g.ShowComputerPlays == 1 || g.QuickZoomTarget.has_value() || g.ComputerForOnePlay[1] == 1 ||
         g.ComputerForOnePlay[2] == 1;
}

void ResetAfterPlayPlayMarks() {
  auto& g = TheGame();
  g.RunnerAdvanceTold = 0;
  // A challenge is offered for the play just made, never carried to the next.
  g.ChallengeOffered = 0;
  // An ejection is acted on after its own play only.
  g.BatterEjected = g.PitcherEjected = g.CatcherEjected = g.FightPlayerEjected = 0;
}

void ResetAfterPlayState() {
  auto& g = TheGame();
  const int diamond = g.DiamondStyle;        // a setup choice, not game state
  const int noSubs = g.NoComputerSubs;       // a preference
  static_cast<AfterPlayState&>(g) = AfterPlayState{};
  g.DiamondStyle = diamond;
  g.NoComputerSubs = noSubs;
}

void RunReplayChallengeStep() {
  auto& g = TheGame();
  auto& f = Finder();
  const bool reviews = RuleValue(records::league_rules::AllowReplayReviews) == 1;
  const int r5 = formulas::RandomNumber(5);
  if (r5 == 1) {
    if (f.ReplayReviewPlay == "STEAL-SAFE") f.ReviewingSide = g.FieldingSide;
    if (f.ReplayReviewPlay == "STEAL-OUT") f.ReviewingSide = g.BattingSide;
  }
  const int r50 = formulas::RandomNumber(50);
  const int zone = g.BallLocation;
  const bool onALine = zone == 30 || zone == 50 || zone == 70 || zone == 90;
  if (r50 == 1 && reviews && onALine) {
    const bool outfieldLine = zone == 70 || zone == 90;
    std::string kind;
    if (g.ResultCode == Double) kind = "FOUL-D";
    if (g.ResultCode == Triple) kind = "FOUL-T";
    if (g.ResultCode == HomeRun && outfieldLine) kind = "FOUL-HR";
    if (!kind.empty()) {
      f.ReplayReviewPlay = kind;
      f.ReviewingSide = g.FieldingSide;
    }
  }
  const int r100 = formulas::RandomNumber(100);
  if (r100 <= 30) f.ReplayReviewPlay.clear();
  if (g.Inning > 8) {
    const int leader = g.LeadingSideBeforePlay;
    if (IsSide(leader) && g.RunsBySide[Index(leader)] <= g.RunsBySide[Index(3 - leader)]) f.ReplayReviewPlay.clear();
  }
  if (g.QuickZoomTarget.has_value()) f.ReplayReviewPlay.clear();
  g.ChallengeOffered = 0;
  if (!f.ReplayReviewPlay.empty() && reviews && f.ReviewingSide != 0) after_play_seam::SetChallengeChance();
  if (!IsSide(f.ReviewingSide)) g.ChallengeOffered = 0;
  if (g.ChallengeOffered == 1) after_play_seam::StartReplayChallenge();
  for (int side = 1; side <= kSides; ++side)
    if (g.ComputerForOnePlay[Index(side)] == 1) g.ManagerKind[Index(side)] = league::ManagerKind::Human;
  g.ComputerForOnePlay = {};
}

namespace {

// The half-inning's wrap-up once the review has ruled: only when the outs
// still stand at three (or the game is over), each line shown as it comes.
void WrapUpAfterReview() {
  auto& g = TheGame();
  if (!g.GameOver && g.Outs != 3) return;
  const int before = g.PlayLineCount;
  TheInjuryStageView().AddHalfInningWrapUpCommentary();
  if (!PlayIsShown()) return;
  for (int line = before + 1; line <= g.PlayLineCount; ++line) TheReplayChallengeView().ShowPlayLine(line);
}

}  // namespace

void CountPitchToBatter() {
  const auto& g = TheGame();
  // The results that add a letter to the batter's pitch letters.
  if (g.PickoffThrow != CallState::On &&
      codes::IsOneOf(g.ResultCode, {Ball, WildPitch, PassedBall, Pitchout, Foul, Strike, Steal}))
    ++Finder().PlateAppearancePitches;
}

void RunPlayNotesStage(bool wrapUpAfterReview) {
  auto& g = TheGame();
  AddHitStreakNote();
  KeepLastPlayContext();
  const int outsCredited = g.Outs;
  Finder().PitcherUsagePenalized = 0;
  Finder().BatterUsagePenalized = 0;
  PlayPresenter& presenter = ThePlayPresenter();
  presenter.PlayResolved();
  ThePlayShownNote().PlayShown();
  if (PlayIsShown()) {
    NotePlayShown();
    presenter.ShowPlay();
  }
  // With no presenter to resume it after the lines, a decision the play left
  // pending is settled here, so the runners never wait for nobody.
  if (!presenter.ShowsPlays()) SettleContinuationAtOnce();
  // A play with no decision can end the game too (a walk-off home run or walk).
  CheckGameEndAfterPlay();
  // A runner the decision put out after the lines is an out of this play too.
  CreditFieldersWithLaterOuts(outsCredited);
  if (g.OutsBeforePlay >= 3) g.OutsBeforePlay = 0;
  RunReplayChallengeStep();
  if (wrapUpAfterReview) WrapUpAfterReview();
  Finder().PreviousResultCode = g.ResultCode;
  CountPitchToBatter();
  CreditSacrifice();
  ClearFoulErrorPitcher();
  DescribePlay();
  if (!g.InjuryBanner.empty()) {
    g.PlayDescription += ", " + g.InjuryBanner;
    CurrentEntry().Description = platform::Left(g.PlayDescription, kLogDescriptionWidth);
  }
  ChargeRunnersToPitcher();
  if (g.HighlightPlay) SavePlayHighlight();
  FinishEntryText();
}

}  // namespace halvar::engine
