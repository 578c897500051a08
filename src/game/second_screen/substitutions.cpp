/*
 * Decides whether a right-click on a bench or bullpen row may go ahead, and words the question,
 * message or notice that goes with it. Both entry points answer with a Permission: a beep,
 * silence, a message, or Allowed with a question and the side. They check the turn, the side and
 * its human manager before the row, and a pitching change also puts the current pitcher through
 * the batters-faced rules. The two text helpers then look at warm-up. Nothing here changes the
 * game; the engine and league state is read afresh on each call.
 */
#include "game/second_screen/substitutions.h"

#include <cstddef>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/manager/next_play_state.h"
#include "engine/manager/pitching/pitching_common.h"
#include "game/dialogs/common.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"

namespace halvar::game::second_screen {
namespace {

namespace pr = records::player;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
engine::GameState& G() { return engine::TheGame(); }

const Permission kBeep{Verdict::Beep, "", "", 0};
const Permission kNothing{Verdict::Silent, "", "", 0};

bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPlayer(int p) { return p >= 1 && p <= engine::kLineupPlayers; }

Permission Message(std::string text) {
  // The title is copied before the text is moved from; the same words serve as both.
  std::string title = text;
  return {Verdict::Message, std::move(text), std::move(title), 0};
}
Permission Asking(int side, std::string question) {
  std::string title = question;
  return {Verdict::Allowed, std::move(question), std::move(title), side};
}

bool Refused(const SubstitutionTurn& turn) { return turn.playShowing || turn.turnLightRed || !turn.callAwaited; }
bool RainDelayJustHappened() { return engine::SharedPlay().RainDelayOnPlay != 0; }
bool PitcherMustBeReplaced() { return engine::Finder().PitcherInjuryRelief != 0 || G().PitcherForcedOut != 0; }

// The half-inning is under way: a run, a runner, an out or a count.
bool HalfInningUnderway() {
  const auto& g = G();
  const int bs = g.BattingSide;
  const bool runner = g.RunnerOnBase[1] > 0 || g.RunnerOnBase[2] > 0 || g.RunnerOnBase[3] > 0;
  // Inning is checked against the row's size before it indexes RunsByInning, so an inning outside
  // the table counts as no runs.
  const bool runs = g.Inning >= 0 && Z(g.Inning) < g.RunsByInning[Z(bs)].size() && g.RunsByInning[Z(bs)][Z(g.Inning)] > 0;
  return runs || runner || g.Outs > 0 || g.Balls > 0 || g.Strikes > 0;
}

}  // namespace

Permission PinchHitFromGrid(int side, int player, const SubstitutionTurn& turn) {
  const auto& g = G();
  // IsSide comes before the comparison with BattingSide: once both hold, BattingSide is 1 or 2 and
  // can index ManagerKind.
  if (Refused(turn) || !IsSide(side) || side != g.BattingSide || g.ManagerKind[Z(g.BattingSide)] != league::ManagerKind::Human ||
      engine::NextPlay().PinchHitterSent == 1)
    return kBeep;
  if (player < 0) return kNothing;
  if (!IsPlayer(player)) return kBeep;
  return Asking(side, "Enter " + dialogs::FirstLast(side, player) + " to pinch hit?");
}

Permission PitchingChangeFromGrid(int side, int player, const SubstitutionTurn& turn) {
  const auto& g = G();
  if (Refused(turn) || !IsSide(side) || side != g.FieldingSide || g.ManagerKind[Z(g.FieldingSide)] != league::ManagerKind::Human)
    return kBeep;
  if (player < 0) return kNothing;
  const int current = g.FieldersByPosition[Z(side)][1];
  if (current > 0) {
    const auto line = engine::pitching::PitcherGameLine(side, current);
    const std::string name = dialogs::ShortName(side, current);
    // BF and OUTS must both be 0, so an out made on the bases before any batter is finished
    // already lifts this refusal.
    if (!g.ReliefWithoutWarmUp && line.BF == 0 && line.OUTS == 0 && !RainDelayJustHappened() &&
        !PitcherMustBeReplaced() && engine::Finder().RainDelaySide != side)
      return Message(name + " must face at least one batter!");
    const int minimum = league::League().rules.LeagueRules.Get(records::league_rules::MinimumBattersFaced);
    // With a minimum of 3 and BF at 2, a runner on first brings the message; with no runs,
    // runners, outs or count the change passes. A minimum of 0 turns the rule off.
    if (minimum >= 1 && league::TeamLoader().OutOfGame[Z(side)][Z(current)] == 0 && line.BF < minimum &&
        HalfInningUnderway())
      return Message(name + " must face at least " + std::to_string(minimum) + " batters!");
  }
  if (!IsPlayer(player)) return kBeep;
  return Asking(side, "Enter " + dialogs::FirstLast(side, player) + " to pitch?");
}

std::string UnwarmedQuestion(int side, int player) {
  // WarmUpQuestion only decides whether to ask; its wording is dropped for this screen's own.
  if (WarmUpQuestion(side, player).empty()) return "";
  return dialogs::ShortName(side, player) + " is not warmed up. Enter him anyway?";
}

std::string WarmUpTimeNotice(int side, int player) {
  if (!IsSide(side) || !IsPlayer(player)) return "";
  if (!G().ReliefWithoutWarmUp && !PitcherMustBeReplaced() && !RainDelayJustHappened()) return "";
  return dialogs::ShortName(side, player) + " will be given time to warm-up.";
}

}  // namespace halvar::game::second_screen
