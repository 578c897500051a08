// The play calls of a person's side, as flags for the result finder and the
// pitch engine. The engine and the step between plays reset them after the play.
#include "game/play_calls.h"

#include <cctype>
#include <cstddef>

#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/pitch/pitch_step.h"
#include "engine/running/chance_state.h"

namespace halvar::game {
namespace {

engine::GameState& G() { return engine::TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

bool SideIsComputer(int side) { return (side == 1 || side == 2) && G().ManagerKind[Z(side)] == league::ManagerKind::Computer; }
bool SideIsHuman(int side) { return (side == 1 || side == 2) && G().ManagerKind[Z(side)] == league::ManagerKind::Human; }
bool InternetClient() { return engine::TheGame().Today.headToHead; }
bool Connected() { return G().InternetConnected; }

bool Occupied(int base) { return G().RunnerOnBase[Z(base)] > 0; }

// Sends the runners of `bases` that stand on their base; true when one goes.
bool SendRunners(const std::string& bases) {
  auto& g = G();
  bool any = false;
  for (int base = 1; base <= 3; ++base) {
    if (bases.find(static_cast<char>('0' + base)) == std::string::npos || !Occupied(base)) continue;
    g.RunnersGoing[Z(base)] = 1;
    any = true;
  }
  if (any) g.StealOn = engine::CallState::On;
  return any;
}

// The runners a hit-and-run starts: the lead runner with nobody behind him
// stays put on first and third, so only the runner on first goes there.
std::string HitAndRunRunners(const std::string& occupied) { return occupied == "13" ? "1" : occupied; }

void SetPitchingMode(engine::PitchingMode mode, const CallAnswers& answers) {
  G().PitchingMode = mode;
  G().NoThrowOn = answers.noThrow ? 1 : 0;
}

// "5 Steal-12" and the like: the suffix after the dash, upper-cased.
std::string CallSuffix(const std::string& call) {
  const std::size_t dash = call.find('-');
  if (dash == std::string::npos) return "";
  std::string s = call.substr(dash + 1);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

CallHandOver Steal(const std::string& call, const CallAnswers& answers) {
  auto& g = G();
  g.StealOn = engine::CallState::Off;
  g.RunnersGoing = {};
  const std::string occupied = OccupiedBases();
  if (occupied.empty()) return CallHandOver::Play;
  if (occupied.size() == 1) {
    SendRunners(occupied);
    return CallHandOver::Play;
  }
  // A call from the opponent's computer names its runners; our own comes from the dialog.
  const bool fromOpponent = g.LocalSide > 0 && g.LocalSide == g.FieldingSide;
  // Each showing of the dialog starts the delayed double steal afresh.
  if (!fromOpponent) engine::ChanceDecisions().DelayedDoubleSteal = answers.delayedSteal ? 1 : 0;
  SendRunners(fromOpponent ? CallSuffix(call) : answers.stealBases);
  if (g.StealOn == engine::CallState::On) return CallHandOver::Play;
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  return CallHandOver::None;
}

CallHandOver Pickoff(const CallAnswers& answers) {
  auto& g = G();
  auto& play = engine::SharedPlay();
  g.NoThrowOn = 0;
  g.PitchingMode = engine::PitchingMode::Pickoff;
  const std::string occupied = OccupiedBases();
  play.PickoffTargetBase = occupied.size() == 1 ? occupied[0] - '0' : 0;
  if (play.PickoffTargetBase == 0 && answers.pickoffBase >= 1 && answers.pickoffBase <= 3 && Occupied(answers.pickoffBase))
    play.PickoffTargetBase = answers.pickoffBase;
  if (SideIsComputer(g.BattingSide)) return CallHandOver::Play;
  if (play.PickoffTargetBase != 0) return CallHandOver::OffenceAfterThrow;
  // No base chosen: no throw is left standing for a later pitch.
  g.PitchingMode = engine::PitchingMode::None;
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  return CallHandOver::None;
}

CallHandOver IntentionalWalk(const CallAnswers& answers) {
  auto& g = G();
  if (WalkNeedsConfirming() && !answers.walkConfirmed) return CallHandOver::DefenceAgain;
  g.NoThrowOn = 0;
  g.IntentionalWalkOn = engine::CallState::On;
  return SideIsComputer(g.BattingSide) ? CallHandOver::Play : CallHandOver::Pitching;
}

CallHandOver Squeeze(const CallAnswers& answers) {
  auto& g = G();
  // The squeeze dialog cancelled: no call is made.
  if (answers.squeeze != "SAFETY" && answers.squeeze != "SUICIDE") return CallHandOver::None;
  g.SacrificeBuntOn = engine::CallState::On;
  g.BuntCall = "SAC";
  g.SuicideSqueezeOn = engine::CallState::Off;
  engine::ComputerManager().subs.SqueezeChoice = answers.squeeze;
  if (answers.squeeze == "SUICIDE") {
    g.SuicideSqueezeOn = engine::CallState::On;
    if (Occupied(3)) {
      g.StealOn = engine::CallState::On;
      g.RunnersGoing[3] = 1;
    }
  }
  return CallHandOver::Play;
}

CallHandOver HitAndRun(bool runAndHit) {
  auto& g = G();
  g.HitAndRunOn = g.RunAndHitOn = engine::CallState::Off;
  const std::string occupied = OccupiedBases();
  if (occupied.empty()) return CallHandOver::Play;
  (runAndHit ? g.RunAndHitOn : g.HitAndRunOn) = engine::CallState::On;
  SendRunners(HitAndRunRunners(occupied));
  return CallHandOver::Play;
}

}  // namespace

std::string OccupiedBases() {
  std::string s;
  for (int base = 1; base <= 3; ++base)
    if (Occupied(base)) s += static_cast<char>('0' + base);
  return s;
}

bool WalkNeedsConfirming() {
  const auto& g = G();
  if (!SideIsHuman(g.FieldingSide) || Connected() || InternetClient()) return false;
  return g.Outs == 2 || OccupiedBases().empty() || Occupied(1);
}

bool StealNeedsChoosing() {
  const auto& g = G();
  const bool fromOpponent = g.LocalSide > 0 && g.LocalSide == g.FieldingSide;
  return OccupiedBases().size() >= 2 && !fromOpponent;
}

bool PickoffNeedsChoosing() { return OccupiedBases().size() != 1; }

CallHandOver ApplyPlayCall(const std::string& rawCall, const CallAnswers& answers) {
  auto& g = G();
  std::string call = rawCall;
  while (!call.empty() && call.back() == ' ') call.pop_back();
  g.PlayCall = call;

  if (call == "1 Pitch") return SetPitchingMode(engine::PitchingMode::Normal, answers), CallHandOver::Pitching;
  if (call == "2 Around" || call == "2 Pitch Around") return SetPitchingMode(engine::PitchingMode::Around, answers), CallHandOver::Pitching;
  if (call == "3 Aggressive") return SetPitchingMode(engine::PitchingMode::Aggressive, answers), CallHandOver::Pitching;
  if (call == "6 PitchOut") return SetPitchingMode(engine::PitchingMode::Pitchout, answers), CallHandOver::Pitching;
  if (call == "4 Int BB") return IntentionalWalk(answers);
  // A pickoff is a throw to a runner: offered only with a base occupied, and
  // the base a call names must hold one. Another computer's call of a throw
  // to nobody would have the pitcher throw on without a pitch, the game never ending.
  if (call == "5 PickOff") return OccupiedBases().empty() ? CallHandOver::None : Pickoff(answers);
  if (call == "5 PickOff-1" || call == "5 PickOff-2" || call == "5 PickOff-3") {
    if (!Occupied(call.back() - '0')) return CallHandOver::None;
    g.PitchingMode = engine::PitchingMode::Pickoff;
    engine::SharedPlay().PickoffTargetBase = call.back() - '0';
    return CallHandOver::OffenceAfterThrow;
  }
  if (call == "1 Hit") return CallHandOver::Play;
  if (call == "2 Hit + Run") return HitAndRun(false);
  if (call == "6 Run + Hit") return HitAndRun(true);
  if (call == "3 Bunt-Sac") {
    g.SacrificeBuntOn = engine::CallState::On;
    g.BuntCall = "SAC";
    return CallHandOver::Play;
  }
  if (call == "7 Bunt-Hit") {
    g.SacrificeBuntOn = engine::CallState::On;
    g.BuntCall = "HIT";
    g.SuicideSqueezeOn = engine::CallState::Off;
    return CallHandOver::Play;
  }
  if (call == "4 Take Pitch") {
    g.TakePitchOn = 1;
    return CallHandOver::Play;
  }
  if (call == "8 Squeeze") return Squeeze(answers);
  if (call == "5 Steal" || call.rfind("5 Steal-", 0) == 0) return Steal(call, answers);
  return CallHandOver::None;
}

namespace {

// The pitch due and the steps and pitches after it, as the game's chain runs them.
int PlayOn(bool pitchDue, int maxPitches) {
  auto& next = engine::NextPlay();
  int pitches = 0;
  while (pitchDue && pitches < maxPitches) {
    const int stepsBefore = next.SetUpsRun;
    engine::PlayNextPitch();
    ++pitches;
    if (next.SetUpsRun != stepsBefore) pitchDue = next.PitchDue == 1;
    else pitchDue = engine::ChainStep() == engine::NextPlayOutcome::PitchDue;
  }
  return pitches;
}

}  // namespace

int CarryOutHandOver(CallHandOver handOver, int maxPitches) {
  auto& g = G();
  switch (handOver) {
    case CallHandOver::None:
      return 0;
    case CallHandOver::Pitching: {
      // The offence is offered its calls (a computer's makes its own); the
      // turn is the defence's again, so the pitch after the offence's call
      // begins with the defence's call.
      g.PlayCallTurn = engine::PlayCallTurn::Offense;
      const bool pitchDue = engine::SetUpNextPlay() == engine::NextPlayOutcome::PitchDue;
      g.PlayCallTurn = engine::PlayCallTurn::Defense;
      return PlayOn(pitchDue, maxPitches);
    }
    case CallHandOver::OffenceAfterThrow:
      // After a throw over is chosen the turn stays the offence's.
      g.PlayCallTurn = engine::PlayCallTurn::Offense;
      return PlayOn(engine::SetUpNextPlay() == engine::NextPlayOutcome::PitchDue, maxPitches);
    case CallHandOver::DefenceAgain:
      g.PlayCallTurn = engine::PlayCallTurn::Defense;
      return PlayOn(engine::SetUpNextPlay() == engine::NextPlayOutcome::PitchDue, maxPitches);
    case CallHandOver::Play: {
      const int pitches = PlayOn(true, maxPitches);
      g.PlayCallTurn = engine::PlayCallTurn::Defense;
      return pitches;
    }
  }
  return 0;
}

}  // namespace halvar::game
