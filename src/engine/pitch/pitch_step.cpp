// The pitch engine's main step: its stages in order, and the prologue that
// runs before anything is decided for the pitch.
#include "engine/pitch/pitch_step.h"
#include "engine/core/this_game_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/finder/finder.h"
#include "engine/core/game_services.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_state.h"
#include "engine/core/step_internal.h"
#include "formulas/kept_power.h"
#include "formulas/random.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/pitch/step_stages.h"
#include "engine/pitch/step_view.h"
#include "league/loader/daily_status.h"
#include "league/files/schedule_dates.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::engine {

using namespace step_detail;

namespace {

namespace lr = records::league_rules;
namespace sg = records::schedule_game;

StepView& HeadlessView() {
  static StepView view;
  return view;
}
platform::Binding<StepView> g_view{HeadlessView()};

// A rules innings value of 0 would end every game at once; such a league plays nine.
int InningsOrNine(int innings) { return innings > 0 ? innings : 9; }

// The current pair and day, read once for a scan of the whole schedule.
struct PairOfDay {
  int a = 0, b = 0, month = 0, day = 0;
};

// True when the schedule game is a later game of the same day between the current pair.
bool IsSecondGameOfPair(const records::ScheduleGameRecord& game, const PairOfDay& pair) {
  if (game.Get(sg::GameOfDay) < 2 || game.Get(sg::Month) != pair.month || game.Get(sg::Day) != pair.day) return false;
  const int visitor = game.Get(sg::VisitorTeam), home = game.Get(sg::HomeTeam);
  return (visitor == pair.a && home == pair.b) || (visitor == pair.b && home == pair.a);
}

}  // namespace

TodaysDoubleheader DoubleheaderOfToday() {
  TodaysDoubleheader dh;
  const int index = league::DailyStatus().ScheduleGameIndex;
  const auto& schedule = league::League().schedule;
  if (index <= 0 || index > schedule.ScheduleCount || Index(index) >= schedule.ScheduleTable.size()) return dh;
  dh.gameOfDay = schedule.ScheduleTable[Index(index)].Get(sg::GameOfDay);
  const league::GameDay& today = engine::TheGame().Today;
  const PairOfDay pair{SideTeam(1), SideTeam(2), today.month, today.day};
  const auto games = league::GamesByDate().GamesOn(league::ScheduleDateKey(pair.month, pair.day));
  if (dh.gameOfDay == 2) {
    // The second game: the first one's runs, as its result was stored, for the title and the box.
    dh.second = true;
    for (const int k : games) {
      const records::ScheduleGameRecord& first = schedule.ScheduleTable[Index(k)];
      const int visitor = first.Get(sg::VisitorTeam), home = first.Get(sg::HomeTeam);
      if (k == index || first.Get(sg::GameOfDay) != 1 || first.Get(sg::ResultMark) != sg::kResultStored ||
          !((visitor == pair.a && home == pair.b) || (visitor == pair.b && home == pair.a)))
        continue;
      const int visitorRuns = first.Get(sg::TeamTotals, sg::kVisitorRuns), homeRuns = first.Get(sg::TeamTotals, sg::kHomeRuns);
      dh.firstGameRuns[1] = visitor == pair.a ? visitorRuns : homeRuns;
      dh.firstGameRuns[2] = visitor == pair.a ? homeRuns : visitorRuns;
    }
  } else if (dh.gameOfDay == 1) {
    for (const int k : games)
      if (k != index && IsSecondGameOfPair(schedule.ScheduleTable[Index(k)], pair)) dh.first = true;
  }
  return dh;
}

namespace {

void FixRegulationInnings() {
  auto& g = TheGame();
  if (g.RegulationInningsFixed != 99) g.RegulationInnings = InningsOrNine(RuleValue(lr::Inning));
  const int index = league::DailyStatus().ScheduleGameIndex;
  const auto& schedule = league::League().schedule;
  if (index <= 0 || index > schedule.ScheduleCount || Index(index) >= schedule.ScheduleTable.size() ||
      g.RegulationInningsFixed == 99)
    return;
  const int doubleheaderInnings = InningsOrNine(RuleValue(lr::InningListDoubleHeader));
  const TodaysDoubleheader dh = DoubleheaderOfToday();
  if (dh.gameOfDay == 2) g.RegulationInnings = doubleheaderInnings;
  g.RegulationInningsFixed = 99;
  g.DoubleheaderGame = 0;
  if (dh.second) {
    g.DoubleheaderGame2 = 1;
    g.DoubleheaderFirstGameRuns = dh.firstGameRuns;
    return;
  }
  if (dh.first) {
    g.DoubleheaderGame = 1;
    g.RegulationInnings = doubleheaderInnings;
  }
}

// A pitcher's outs and earned runs in this game: set 3, or in a playoff game
// his playoff line less what it held when the game began.
struct GameOuts {
  int outs = 0;
  int earnedRuns = 0;
};

GameOuts PitcherGameFigures(int side, int player) {
  namespace pl = records::pitching_line;
  return {this_game::Pitching(side, player, pl::OutsPitched), this_game::Pitching(side, player, pl::EarnedRuns)};
}

void SetHands() {
  auto& g = TheGame();
  const auto* pitcher = SidePlayer(g.FieldingSide, FielderAt(g.FieldingSide, 1));
  g.PitcherHand = pitcher && pitcher->Get(records::player::Throws) == "L" ? 1 : 2;
  const auto* batter = SidePlayer(g.BattingSide, BatterDue(g.BattingSide));
  const std::string bats = batter ? batter->Get(records::player::Bats) : std::string();
  if (bats == "L")
    g.BatterHand = 1;
  else if (bats == "R")
    g.BatterHand = 2;
  else
    g.BatterHand = g.PitcherHand == 1 ? 2 : 1;  // a switch hitter bats from the other side
}

// The club's abbreviation as the trimmed text of its record, read in place.
std::string_view TeamAbbreviation(int side) {
  const int team = SideTeam(side);
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || Index(team) >= table.size()) return {};
  const auto field = records::team::Abbreviation;
  return platform::TrimmedView(
      std::string_view(reinterpret_cast<const char*>(table[Index(team)].bytes.data() + field.offset), field.kWidth));
}

// A whole number as the score reads: a blank before it unless it is negative.
void AppendSignedNumber(std::string& out, int value) {
  char buf[16];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (value >= 0) out += ' ';
  out.append(buf, end);
}

void AppendNumber(std::string& out, int value) {
  char buf[16];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, end);
}

// Built in place: this runs on every pitch and the heading keeps its room.
void SetFilmHeading() {
  auto& g = TheGame();
  std::string& h = g.FilmHeading;
  h.clear();
  h += TeamAbbreviation(1);
  AppendSignedNumber(h, g.RunsBySide[1]);
  h += ' ';
  h += TeamAbbreviation(2);
  AppendSignedNumber(h, g.RunsBySide[2]);
  h += "    Inning: ";
  AppendNumber(h, g.Inning);
  h += "   Out: ";
  AppendNumber(h, g.Outs);
  h += "   On: ";
  h += g.BasesOccupied;
}

void SetDesignatedHitterSlots() {
  auto& g = TheGame();
  if (g.Inning != 1 || g.BattingSide != 1 || g.Outs != 0) return;
  for (int side = 1; side <= kSides; ++side) {
    g.DesignatedHitterSlot[Index(side)] = 0;
    for (int slot = 1; slot <= 9; ++slot)
      if (g.SlotPositions[Index(side)][Index(slot)] == 10) g.DesignatedHitterSlot[Index(side)] = slot;
  }
}

void SetBattedBallDistance() {
  auto& g = TheGame();
  double homeRuns = 0, atBats = 0;
  if (const auto* batter = SidePlayer(g.BattingSide, g.CurrentBatter)) {
    const auto totals = batter->RealBattingTotals();
    homeRuns = totals.Get(records::batting_line::HomeRuns);
    atBats = totals.Get(records::batting_line::AtBats);
  }
  double d = homeRuns / (atBats + 1) * 600 + 1;
  d = formulas::KeptPow(d, 1.05);
  const int r10 = formulas::RandomNumber(10);
  const int r30 = formulas::RandomNumber(30);
  if (r10 == 1 && d > r30 + 30) d += formulas::RandomNumber(20);
  d = formulas::RandomNumber(static_cast<int>(platform::RoundHalfEven(d + 1)));
  g.BattedBallDistance = d + 370 + formulas::RandomNumber(20);
}

void KeepPitchersUsed(int side) {
  auto& g = TheGame();
  const int pitcher = FielderAt(side, 1);
  auto& used = g.PitchersUsed[Index(side)];
  auto& count = g.PitchersUsedCount[Index(side)];
  // The first entry follows the mound until the game's first pitcher is
  // listed; a reliever after him is appended below, not written over him.
  if (count < 2 && pitcher > 0 && (count < 1 || used[1] == 0)) {
    count = 1;
    used[1] = pitcher;
  }
  ListPitcherOnMound(side);
}

void KeepLineupSize(int side) {
  auto& g = TheGame();
  for (int slot = 1; slot <= 9; ++slot)
    if (g.SlotPositions[Index(side)][Index(slot)] == 1) g.LineupSize[Index(side)] = slot;
  if (g.SideUsesDH[Index(side)]) g.LineupSize[Index(side)] = 10;
}

bool ComputesScreenless() {
  const auto& g = TheGame();
  return (g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer) && g.ShowComputerPlays == 0 &&
         g.QuickZoomTarget.value_or(0) <= 0 && g.ComputerForOnePlay[1] != 1 && g.ComputerForOnePlay[2] != 1;
}

void SetScoringChanceFlags() {
  auto& g = TheGame();
  const bool scoringPosition = g.RunnerOnBase[2] > 0 || g.RunnerOnBase[3] > 0;
  g.TwoOutRunnerInScoringPosition = g.Outs == 2 && scoringPosition ? 1 : 0;
  g.TwoOutScoringChance[0] = g.TwoOutRunnerInScoringPosition;
  g.RunnerInScoringPosition = scoringPosition ? 1 : 0;
  g.BasesLoaded = g.RunnerOnBase[1] > 0 && g.RunnerOnBase[2] > 0 && g.RunnerOnBase[3] > 0 ? 1 : 0;
}

// A quick step cools no new pitcher.
void ClearNewPitcherColdness() { static_cast<FinderValuesState&>(Finder()).NewPitcherColdness = {}; }

}  // namespace

platform::Binding<StepView>& StepViewBinding() { return g_view; }
StepView& TheStepView() { return g_view.Get(); }

void ResetStepState(bool resuming) {
  auto& g = TheGame();
  const int fixed = g.RegulationInningsFixed;
  const int showComputerPlays = g.ShowComputerPlays;  // a preference, not game state
  static_cast<StepState&>(g) = StepState{};
  g.ShowComputerPlays = showComputerPlays;
  if (resuming) g.RegulationInningsFixed = fixed;
}

namespace {

// The English rule throughout: the 71st and 101st read right too.
const char* OrdinalSuffix(int inning) {
  const int last = inning % 10;
  const bool teen = inning % 100 >= 11 && inning % 100 <= 13;
  if (!teen && last == 1) return "st";
  if (!teen && last == 2) return "nd";
  if (!teen && last == 3) return "rd";
  return "th";
}

// The ordinal written into the text in place: it is set on every play.
void SetInningOrdinal(std::string& text, int inning) {
  char buf[16];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 2, inning);
  const char* suffix = OrdinalSuffix(inning);
  end[0] = suffix[0];
  end[1] = suffix[1];
  text.assign(buf, end + 2);
}

}  // namespace

std::string InningOrdinalText(int inning) { return std::to_string(inning) + OrdinalSuffix(inning); }

std::string OccupiedBasesText() {
  const auto& g = TheGame();
  std::string bases;
  for (int b = 1; b <= 3; ++b)
    if (g.RunnerOnBase[Index(b)] > 0) bases += static_cast<char>('0' + b);
  return bases;
}

bool AddPlayLine(const std::string& text) {
  auto& g = TheGame();
  return SetPlayLine(g, g.PlayLineCount + 1, text, 0);
}

void RechooseExhibitionWinner() {
  auto& g = TheGame();
  if (g.GameType != league::GameKind::Exhibition || g.Inning < 7 || !IsSide(g.LeadingSide)) return;
  const int side = g.LeadingSide;
  const auto& used = g.PitchersUsed[Index(side)];
  if (used[1] == 0 || used[1] != g.WinningPitcher) return;
  if (PitcherGameFigures(side, g.WinningPitcher).outs >= 15) return;
  g.WinningPitcher = 0;
  int best = -999;
  const int count = std::min<int>(g.PitchersUsedCount[Index(side)], static_cast<int>(used.size()) - 1);
  for (int k = 2; k <= count; ++k) {
    const int pitcher = used[Index(k)];
    if (pitcher == 0 || pitcher == g.SavePitcher) continue;
    const GameOuts figures = PitcherGameFigures(side, pitcher);
    const int score = figures.outs - figures.earnedRuns;
    if (score >= best) {
      g.WinningPitcher = pitcher;
      best = score;
    }
  }
  if (g.WinningPitcher == 0 && g.PitchersUsedCount[Index(side)] == 2) {
    g.WinningPitcher = g.SavePitcher;
    g.SavePitcher = 0;
  }
}

void FixGameLevelValues() {
  FixRegulationInnings();
  RechooseExhibitionWinner();
}

void RunPlayPrologue() {
  auto& g = TheGame();
  g.ContinuationCode = ResultCode::None;
  g.NoJumpPitch = 0;
  g.PitchoutBuntSquared = 0;
  g.StealOnPitch = 0;
  ResetRunnersGoingMarks();
  // The play's other working values go back in the play-state reset each
  // play reaches before its result (ResetPlayState): some are called for the
  // coming pitch, or read by the calls before it, and cleared here they
  // would change the game.
  if (g.PitchByPitchMode == 1) {
    const int r3 = formulas::RandomNumber(3);
    if (g.StealOn == CallState::On && g.Balls == 3 && g.Strikes == 2 && g.Outs < 2 && r3 == 1) g.HitAndRunOn = CallState::On;
  }
  SetHands();
  if (g.QuickZoomTarget.has_value() && g.ScreenlessPlay != 1) TheStepView().HidePitchSpeedIcon();
  SetFilmHeading();
  SetDesignatedHitterSlots();
  g.ScoringDecision.clear();
  g.CurrentPitcher = FielderAt(g.FieldingSide, 1);
  g.CurrentBatter = BatterDue(g.BattingSide);
  if (g.ScreenlessPlay == 1) ClearNewPitcherColdness();
  SetBattedBallDistance();
}

void ClearLineAnimation() {
  auto& g = TheGame();
  g.CollisionOnPlay = false;
  g.HighlightPlay = false;
  ClearRunnerTargets(g);
  g.LineBallX.Clear();
  g.LineBallY.Clear();
  for (auto& line : g.PlayLines) line.Cue = 0;
}

void RunPlaySetUpBeforeDecisions() {
  auto& g = TheGame();
  SetInningOrdinal(g.InningOrdinal, g.Inning);
  for (int b = 1; b <= 3; ++b) g.RunnersAtPitchStart[Index(b)] = g.RunnerOnBase[Index(b)];
  g.SeasonMonthIndex = std::clamp(engine::TheGame().Today.month - 3, 1, 6);
  if (g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer && g.GameUnderway) ReviewComputerLineups();
  for (int side = 1; side <= kSides; ++side) KeepPitchersUsed(side);
  for (int side = 1; side <= kSides; ++side) KeepLineupSize(side);
  ApplyDefensiveChanges();
  if (g.Temperature < 0) GenerateGameWeather();

  ClearPlayLines();  // the hit sounds with the rest
  g.ScreenlessPlay = ComputesScreenless() ? 1 : 0;
  SetScoringChanceFlags();
}

void PlayNextPitch() {
  if (!league::Game().GameInProgress) return;  // 1
  FixGameLevelValues();                                // 2
  RunPlayPrologue();                                   // 3 to 5
  UpdateScorecardTexts();                              // 6
  if (engine::TheGame().Today.headToHead) {         // 8: the host plays the game
    ClearLineAnimation();                              // 7
    return;
  }
  // 7: here the flags only. The line animation and cues are cleared with the
  // lines themselves in step 9, and nothing reads them before that.
  auto& g = TheGame();
  g.CollisionOnPlay = false;
  g.HighlightPlay = false;
  g.PitcherForcedOut = g.PitcherForcedOut == 1 ? 2 : 0;
  WarmNextFilmEntry();
  RunPlaySetUpBeforeDecisions();                       // 9, 10
  RunComputerOffenseDecisions();                       // 11
  RunCallsAndFielders();                               // 12
  DecideThePitch();                                    // 13
  ResolveCallsAgainstResult();                         // 14, 15
  DispatchResult();                                    // 16
  RunInjuryStage();                                    // 17
  const bool wrapUpAfterReview = RunMomentLines();     // 18
  RunPlayNotesStage(wrapUpAfterReview);                // 19
  if (RunGameOverTest()) return;                       // 20
  RunPlateAppearanceEnd();                             // 21
  if (RunAfterPlayStage()) return;                     // 22
  RunStepEpilogue();                                   // 23
}

}  // namespace halvar::engine
