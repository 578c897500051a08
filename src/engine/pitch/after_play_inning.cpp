// The half-inning end after the third out, extra innings with their runner on
// second, the designated hitter kept in, and the bullpen warm-up passes.
#include <algorithm>

#include "engine/core/after_play_view.h"
#include "engine/core/finder_state.h"
#include "engine/manager/pitching/pitching_state.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/pitch/pitch_step.h"
#include "engine/core/step_internal.h"
#include "engine/pitch/after_play_internal.h"
#include "engine/core/play_values.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/extra_player_record.h"
#include "records/team_record.h"

namespace halvar::engine {

using namespace step_detail;

namespace {

namespace lr = records::league_rules;
namespace pl = records::pitching_line;

std::size_t InningIndex(int inning) { return Index(std::clamp(inning, 0, kMaxInnings)); }

// Appends an entry to the play log; a full log keeps writing its last entry.
PlayLogEntry& AppendLogEntry() {
  // The returned reference points into the log, so callers fill in their fields right after the
  // call. The slot is blanked first because a full log hands out its last slot again, with the
  // earlier text still in it.
  auto& g = TheGame();
  g.PlayLogCount = std::clamp(g.PlayLogCount + 1, 1, kMaxPlayLog);
  auto& entry = g.PlayLog[Index(g.PlayLogCount)];
  entry = PlayLogEntry{};
  return entry;
}

// Runs charged as earned that an error or passed ball of the inning made
// unearned are given back by their pitchers.
void GiveBackUnearnedRuns() {
  // Must run before the sides switch and before the runner slots are cleared: the batting side,
  // the inning and the slots still have to describe the half that just ended.
  auto& g = TheGame();
  const int bs = g.BattingSide, fs = g.FieldingSide;
  const std::size_t inning = InningIndex(g.Inning);
  const int inningRuns = g.RunsByInning[Index(bs)][inning];
  const bool misplay = g.ErrorsByInning[Index(fs)][inning] > 0 || Finder().PassedBallsByInning[Index(fs)][inning] > 0;
  if (inningRuns <= 0 || !misplay) return;
  const bool playoff = engine::TheGame().Today.playoff;
  int counter = 0;
  for (int i = 4; i <= 19; ++i) {
    const int pitcher = g.ResponsiblePitcher[Index(i)];
    // The distance test passes only when the slot's ReachedOnError value is within 3 of the slot
    // number. Slot 7 holding 4 gives 3 and goes on; slot 7 holding 3 gives 4 and is skipped. An
    // unset 0 always fails, since the slots start at 4.
    if (g.RunScored[Index(i)] != 1 || pitcher <= 0 || g.RunnerOnBase[Index(i)] <= 0 || counter > inningRuns ||
        i - g.ReachedOnError[Index(i)] > 3 || !IsPlayer(pitcher))
      continue;
    if (!playoff) {
      auto* record = SidePlayer(fs, pitcher);
      auto game = record->Pitching(records::stat_set::kGame);
      if (game.Get(pl::EarnedRuns) > 0) {
        ++counter;
        game.Set(pl::EarnedRuns, static_cast<std::int16_t>(game.Get(pl::EarnedRuns) - 1));
        auto replay = record->Pitching(records::stat_set::kReplay);
        // Each line has its own check for a positive value, so a line that never took the run
        // stays at zero instead of going negative.
        if (replay.Get(pl::EarnedRuns) > 0) replay.Set(pl::EarnedRuns, static_cast<std::int16_t>(replay.Get(pl::EarnedRuns) - 1));
        // His line against the batting club took the run too, as the box's line that a re-posting adds there.
        const int opponent = league::Game().SideTeamNumber[Index(bs)];
        if (opponent >= 1 && opponent <= records::player_extra::kOpponents) {
          auto& extra = league::TeamLoader().GamePlayers2[Index(fs)][Index(pitcher)];
          const auto vs = records::player_extra::VsTeamEarnedRuns(opponent);
          if (extra.Get(vs) > 0) extra.Set(vs, static_cast<std::uint8_t>(extra.Get(vs) - 1));
        }
      }
    } else if (pitcher <= kLineupPlayers) {
      auto line = league::TeamLoader().GamePlayoffStats[Index(fs)][Index(pitcher)].Pitching();
      // The playoff line also holds runs from before this game, so only the rise since the
      // snapshot may be given back. With 5 at the start and 6 now, one can be removed; at 5 and 5
      // nothing is touched.
      const int atStart = g.GameStatLines[Index(fs)][Index(pitcher)].Pitching().Get(pl::EarnedRuns);
      if (line.Get(pl::EarnedRuns) - atStart > 0) {
        ++counter;
        line.Set(pl::EarnedRuns, static_cast<std::int16_t>(line.Get(pl::EarnedRuns) - 1));
      }
    }
  }
}

void SpectatorPause() {
  auto& g = TheGame();
  if (SetupValue(records::game_setup::PauseEachInningSpectator) != 1 || g.GameOver || g.ScreenlessPlay == 1 ||
      g.ManagerKind[1] != league::ManagerKind::Computer || g.ManagerKind[2] != league::ManagerKind::Computer)
    return;
  auto& message = league::League().MessageText;
  message = "There have been " + std::to_string(g.Inning - 1) + " innings completed. Continue in spectator mode?";
  // Answering no turns both managers human, which also ends this pause for later innings, as it
  // needs two computer managers.
  if (!platform::AskYesNo(message, message, true)) g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
}

void SwitchSides() {
  auto& g = TheGame();
  // Side 1 bats first, so the inning moves on only after side 2 has batted.
  if (g.BattingSide == 1) {
    g.BattingSide = 2;
    g.FieldingSide = 1;
    return;
  }
  // Innings beyond the line score's width replay its last column.
  if (g.Inning < kMaxInnings) ++g.Inning;
  if (g.Inning > g.RegulationInnings) g.ExtraInningStart = 1;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  // The 9 is fixed and does not follow RegulationInnings: a game set to 7 innings gains no extra
  // trips until the tenth.
  if (RuleValue(lr::MoundTrips) != 0 && g.Inning > 9)
    for (int side = 1; side <= kSides; ++side) ++g.MoundTripsLeft[Index(side)];
  SpectatorPause();
}

void ClearRunnerSlots() {
  // These arrays share one slot numbering and are cleared together, so that no new runner inherits
  // the pitcher or error mark of the man who held his slot before.
  auto& g = TheGame();
  g.RunnerOnBase = {};
  g.ResponsiblePitcher = {};
  g.ChargedPitcher = {};
  g.ReachedOnError = {};
  g.RunScored = {};
  g.ReachedOnPassedBall = {};
  Finder().UnearnedRunnerPitcher = {};
}

void CloseHalfInning() {
  auto& g = TheGame();
  auto& f = Finder();
  // Covers the change from the top to the bottom of an extra inning, where SwitchSides returns
  // before its own test. The bottom of the last regulation inning is caught there instead, once
  // the inning has gone up.
  if (g.Inning > g.RegulationInnings) g.ExtraInningStart = 1;
  g.OutsBeforePlay = 0;
  f.HitBatsmenThisHalf = 0;
  PitchingManager().PinchHittersThisHalfInning = 0;
  SharedGame().InningStrikeouts = {};
  AppendLogEntry().Inning = kHalfInningEndEntry;
  // Reads RunScored, which the next line wipes.
  GiveBackUnearnedRuns();
  g.RunScored = {};
  g.ReachedOnPassedBall = {};
  if (g.ScreenlessPlay != 1) {
    RunBullpenPass(true);
    CancelWarmUpsThatCannotApply();
  }
  g.Balls = 0;
  g.Strikes = 0;
  // A plate appearance a pickoff or a caught stealing cut off is over with
  // the half-inning: the next side's leadoff man starts his own.
  f.PlateAppearancePitchCount = 0;
  f.PlateAppearancePitches = 0;
  g.RunnerHoldMode = engine::RunnerHold::Holding;
  if (g.ScreenlessPlay != 1) TheAfterPlayView().SetHoldLabel("H", "Holding the runner");
  g.HalfInningOver = true;
  g.LeadoffBatterUp = 1;
  g.Outs = 0;
  // The outs that errors prevented count within one half-inning: carried over,
  // they made nearly every later run of the game unearned.
  g.OutsWithoutErrors = 0;
  g.PlayOutCount = 0;
  g.BatterRunnerFlag = 0;
  g.NoThrowOn = 0;
  if (g.ScreenlessPlay != 1) TheAfterPlayView().ClearNoThrowCheck();
  g.InfieldAlignment = InfieldAlign::Normal;
  // Everything above works on the side that just batted, everything below on the side coming up.
  SwitchSides();
  // A finished game keeps its last runners and their pitchers.
  if (!g.GameOver) ClearRunnerSlots();
  g.MoundVisitMade = 0;
  g.PitchModeDecided = 0;  // the next batter's mode is decided afresh
  g.BasesOccupied.clear();
  // The manager kinds are read after SwitchSides because the spectator question may just have made
  // both human.
  if (g.ManagerKind[1] == league::ManagerKind::Human || g.ManagerKind[2] == league::ManagerKind::Human || g.ScreenlessPlay != 1) RefreshRunnersAndPitchMode();
  if (g.ScreenlessPlay != 1) g.PlayCallTurn = engine::PlayCallTurn::Defense;
  const int team = SideTeam(g.BattingSide);
  const auto& table = league::League().teams.TeamTable;
  // A team number outside the table leaves the name empty, and the note is then just the inning
  // and a dash.
  const std::string club = team >= 0 && Index(team) < table.size() ? platform::Trim(table[Index(team)].Get(records::team::City)) : "";
  PlayLogEntry& start = AppendLogEntry();
  start.Inning = kNoteEntryInning;
  start.Description = std::to_string(g.Inning) + "-" + club;
}

int SlotBefore(int slot) { return slot <= 1 ? 9 : slot - 1; }

void PlaceExtraInningRunner() {
  auto& g = TheGame();
  // ExtraInningStart is set only by a half-inning that closed in this same call, so a runner is
  // placed once per half and not after each play.
  if (RuleValue(lr::ExtraInningsRunnerOnSecond) != 1 || g.ExtraInningStart != 1) return;
  const int side = g.BattingSide;
  const auto& order = g.BattingOrder[Index(side)];
  // Steps back from the slot in BattingSlot. With 1 there, slot 9 is tried; if 9 holds the
  // pitcher, slot 8; if the man in 8 is missing or out of the game, slot 7.
  int slot = SlotBefore(std::clamp(g.BattingSlot[Index(side)], 1, 9));
  if (g.SlotPositions[Index(side)][Index(slot)] == 1) slot = SlotBefore(slot);
  const int player = order[Index(slot)];
  if (player == 0 || league::TeamLoader().OutOfGame[Index(side)][Index(std::clamp(player, 0, kLineupPlayers))] != 0)
    slot = SlotBefore(slot);
  // Has to follow ClearRunnerSlots, which would wipe him, and precede OccupiedBasesText in
  // EndHalfInning, so that the bases text is built with him on.
  g.RunnerOnBase[2] = order[Index(slot)];
  const int pitcher = FielderAt(g.FieldingSide, 1);
  Finder().UnearnedRunnerPitcher[2] = pitcher;
  g.ChargedPitcher[2] = pitcher;
}

void KeepDesignatedHitterIn() {
  auto& g = TheGame();
  if (!g.UseDH) return;
  for (int side = 1; side <= kSides; ++side)
    for (int slot = 1; slot <= 9; ++slot) {
      auto& position = g.SlotPositions[Index(side)][Index(slot)];
      // DefenseNeedsRepair zeroes any position above 10, so a pinch code left on this slot would
      // cost the side its hitter. Turning it into 10 keeps him, and FieldersByPosition is updated
      // to match.
      if ((position == 11 || position == 12) && slot == g.DesignatedHitterSlot[Index(side)]) {
        position = 10;
        g.FieldersByPosition[Index(side)][10] = g.BattingOrder[Index(side)][Index(slot)];
      }
    }
}

void ClearPlayCalls() {
  auto& g = TheGame();
  g.SacrificeBuntOn = g.SuicideSqueezeOn = g.HitAndRunOn = g.RunAndHitOn = g.IntentionalWalkOn = g.StealOn = CallState::Off;
  g.RunnersGoing = {};
}

}  // namespace

void EndHalfInning() {
  // Runs its closing steps even with fewer than three outs; only CloseHalfInning depends on the
  // third. Both flags are reset first so that they speak for this call alone.
  auto& g = TheGame();
  g.HalfInningOver = false;
  g.ExtraInningStart = 0;
  if (g.Outs >= 3) CloseHalfInning();
  PlaceExtraInningRunner();
  KeepDesignatedHitterIn();
  ClearPlayCalls();
  g.BasesOccupied = OccupiedBasesText();
}

void RunBullpenPass(bool halfInning) {
  auto& g = TheGame();
  auto& daily = league::DailyStatus();
  if (RuleValue(lr::BullpenWarmUp) == 0) {
    for (int side = 1; side <= kSides; ++side)
      for (int p = 1; p <= 100; ++p) g.PitcherWarmUpState[Index(side)][Index(p)] = 2;
    return;
  }
  // Both kinds of pass advance the same count, but each compares it only with its own table. A
  // count that reaches 9 in a half-inning pass therefore costs nothing.
  static constexpr int kPlayCosts[] = {9, 14, 19, 24, 29, 34};
  static constexpr int kInningCosts[] = {10, 16, 22, 28, 34, 40};
  for (int side = 1; side <= kSides; ++side) {
    auto& coldness = Finder().NewPitcherColdness[Index(side)];
    if (coldness > 0) --coldness;
    for (int p = 1; p <= 100; ++p) {
      auto& state = g.PitcherWarmUpState[Index(side)][Index(p)];
      auto& count = g.PitcherWarmUpCount[Index(side)][Index(p)];
      auto& gameEpc = daily.GameEPC[Index(side)][Index(p)];
      auto& permanentEpc = daily.PermanentEPC[Index(side)][Index(p)];
      // Tested before the count goes up, since a zero count with state 1 marks a fresh start. From
      // the third start on each one costs 5: a gameEpc of 12 drops to 7, while 9 drops to 4 and
      // then both values go to 0.
      if (count == 0 && state == 1) {
        if (++g.WarmUpStartCount[Index(side)][Index(p)] > 2) {
          if (gameEpc > 4) {
            gameEpc -= 5;
            if (permanentEpc > 4) permanentEpc -= 5;
          }
          if (gameEpc < 5) gameEpc = permanentEpc = 0;
        }
      }
      // State 2 counts as well, so a pitcher kept ready goes on running up cost.
      if (state != 0) ++count;
      const auto& real = SidePlayer(side, p)->Pitching(records::stat_set::kReal);
      // The added 1 avoids dividing by zero and pulls short records down: 19 starts in 19 games
      // give 0.95, not above the limit, so pace 3; 20 in 20 give about 0.952 and pace 4.
      const double starts = real.Get(pl::GamesStarted) / (real.Get(pl::Games) + 1.0);
      g.WarmUpPace = starts > 0.95 ? 4 : starts > 0.75 ? 3 : 2;
      if (count >= g.WarmUpPace) state = 2;
      const auto& costs = halfInning ? kInningCosts : kPlayCosts;
      if (std::find(std::begin(costs), std::end(costs), count) != std::end(costs)) {
        if (gameEpc > 4) {
          gameEpc -= 5;
          if (permanentEpc > 4) permanentEpc -= 5;
        }
        if (gameEpc <= 4) gameEpc = permanentEpc = 0;
      } else if (count >= 40) {
        // The half-inning table contains 40, so that pass still takes 5 at 40 and wipes both
        // values from 41; a pass after a play wipes them from 40.
        gameEpc = permanentEpc = 0;
      }
    }
  }
}

void CancelWarmUpsThatCannotApply() {
  auto& g = TheGame();
  const bool rule = RuleValue(lr::BullpenWarmUp) == 1;
  // Counted over both clubs together: three on one side and two on the other reach the limit of
  // five.
  int throwing = 0;
  for (int side = 1; side <= kSides && rule; ++side) {
    const int team = league::Game().SideTeamNumber[Index(side)];
    // The latest entry of the used list is the current pitcher. The fielder at position 1 is
    // checked too, so a new man on the mound is caught even before he is listed.
    const int current = g.PitchersUsed[Index(side)][Index(std::clamp(g.PitchersUsedCount[Index(side)], 0, kPitchersUsedPlaces))];
    for (int p = 1; p <= 100; ++p) {
      auto& state = g.PitcherWarmUpState[Index(side)][Index(p)];
      if (state == 0) continue;
      const records::PlayerRecord* player = SidePlayer(side, p);
      bool inLineup = false;
      for (int slot = 1; slot <= 9; ++slot) inLineup = inLineup || g.BattingOrder[Index(side)][Index(slot)] == p;
      // Not of the club, the pitcher in the game, in the lineup, used today, or no pitcher at all.
      if (!player || player->Get(records::player::TeamNumber) != team || p == current ||
          g.FieldersByPosition[Index(side)][1] == p || inLineup ||
          player->Pitching(records::stat_set::kGame).Get(pl::Games) >= 1 ||
          player->Pitching(records::stat_set::kReal).Get(pl::Games) == 0)
        state = 0;
      else
        ++throwing;
    }
  }
  // None left throwing (the rule off among them) or five or more at once:
  // every warm-up of both clubs stops, as the screen's bullpen list has it.
  if (throwing == 0 || throwing >= 5)
    for (int side = 1; side <= kSides; ++side)
      for (int p = 1; p <= 100; ++p) g.PitcherWarmUpState[Index(side)][Index(p)] = 0;
}

}  // namespace halvar::engine
