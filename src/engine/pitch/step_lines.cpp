// The play-by-play before the result: the announcer's remarks, runners going,
// a runner who failed to get his jump, the pitchout lines and the swing remark.
#include <algorithm>
#include <string_view>

#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/manager/pitching/empty_mound.h"
#include "engine/phrasing/commentary.h"
#include "engine/pitch/pitch_step.h"
#include "engine/core/step_internal.h"
#include "formulas/random.h"
#include "engine/pitch/step_view.h"
#include "platform/basic.h"

namespace halvar::engine {

using enum ResultCode;

using namespace step_detail;

namespace {

namespace gs = records::game_setup;
// Builds the announcer's lines around one pitch in two passes over the shared game state.
// AddPrePitchCommentary hands the remarks on pitcher, fielders and batter to the commentary seams,
// each behind its own setting or situation. AddLinesAfterCalls then adds the runners going, the
// missed jump, the pitchout and the swing remark, in that order. Both read the result code, so it
// has to be set before they run. The decision on the runners also writes the steal call back to
// the game.
constexpr int kInstantComputerSpeed = 0;  // "Instant Speed" of the computer game speed list

std::string LastNameOf(int side, int player) {
  const auto* p = SidePlayer(side, player);
  return p ? platform::Trim(p->Text(records::player::LastName)) : std::string();
}

// The man at the plate now: a pitchout before his first pitch comes ahead of
// the play's set-up, which still holds the last batter's name.
std::string BatterNameText() {
  const auto& g = TheGame();
  const std::string name = LastNameOf(g.BattingSide, g.CurrentBatter);
  return name.empty() ? Finder().BatterName : name;
}

void AddNoJumpLines() {
  auto& g = TheGame();
  if (g.NoJumpPitch != 1) return;
  // The base serves as an index into the runners, so a value outside 1 to 3 is pulled to the
  // nearest base first.
  const int base = std::clamp(g.CurrentBase, 1, 3);
  const std::string name = LastNameOf(g.BattingSide, g.RunnerOnBase[Index(base)]);
  const int r = formulas::RandomNumber(10);
  const char* text = r == 1   ? " didn't get a jump"
                     : r <= 3 ? " can't get a jump"
                     : r == 4 ? " didn't get a big lead"
                     : r == 5 ? " can't get a big lead"
                     : r <= 7 ? " unable to get a good jump"
                              : " didn't get a good jump";
  AddPlayLine(name + text);
  // Read after the add, so it is the number of the line just written. The rare slip rewrites that
  // line in place and puts the safe return on a new one.
  const int line = g.PlayLineCount;
  if (formulas::RandomNumber(1000) == 1) {
    SetPlayLine(g, line, name + " slipped and fell", 0);
    AddPlayLine("and got back safely");
  }
}

void AddPitchoutLines() {
  auto& g = TheGame();
  if (g.PitchingMode != PitchingMode::Pitchout) return;
  if (g.SacrificeBuntOn == CallState::On) {
    g.PitchoutBuntSquared = 1;
    const std::string batter = BatterNameText();
    const int r = formulas::RandomNumber(10);
    std::string text = r == 1 ? batter + " squares to bunt" : r == 2 ? batter + " squares" : batter + " " + StoredPhrase(99);
    // The second draw decides whether the squaring text stands. With nobody on, a bunt for a hit,
    // or a 1 out of 3, it gives way to the plainer wording: t = 2 gives "tries to bunt", t = 3 "to
    // lay one down", t = 7 "to bunt".
    const int r3 = formulas::RandomNumber(3);
    if (!AnyRunnerOn() || r3 == 1 || g.BuntCall == "HIT") {
      const int t = formulas::RandomNumber(10);
      text = t <= 2 ? batter + " tries to bunt" : t == 3 ? batter + " to lay one down" : batter + " to bunt";
    }
    AddPlayLine(text);
  }
  AddPlayLine(StoredPhrase(386));
}

void AddSwingRemark() {
  const auto& g = TheGame();
  const ResultCode& code = g.ResultCode;
  const bool swing =
      codes::IsOneOf(code, {OutfieldChance, InfieldChance, WackyEmptySingleOrGrounder, Single, Double, Triple, HomeRun,
                            GroundBall, GroundBallError, LineOut, PopOut, FlyOut, FlyOutError, PopOutError, Foul,
                            HitRunner, RundownGroundBall, BangBang, CatcherDinged});
  // A bunt call earns the remark whatever the result, except for delays and the hidden-ball codes.
  const bool buntAttempt =
      g.SacrificeBuntOn == CallState::On && !codes::IsOneOf(code, {RainDelay, Hidden, MiscDelay, RainedOut, HiddenFailed});
  if (swing || buntAttempt) commentary_seam::AddSwingCommentary();
}

}  // namespace

// More than a query: a pitchout with a run-and-hit or hit-and-run on turns the steal call on, and
// a hidden-ball result turns it off. The tests run from weakest to strongest and a later one
// overrules an earlier one, so their order matters.
bool RunnersGoingAnnounced() {
  auto& g = TheGame();
  const bool runnersPlay = g.RunAndHitOn == CallState::On || g.HitAndRunOn == CallState::On;
  bool announce = false;
  if (g.PickoffThrow != CallState::On && g.StealOn == CallState::On) announce = true;
  if (runnersPlay && g.PitchingMode != PitchingMode::Pickoff) announce = true;
  if (runnersPlay && g.PitchingMode == PitchingMode::Pitchout) {
    g.StealOn = CallState::On;
    announce = true;
  }
  if (g.IntentionalWalkOn == CallState::On) announce = false;
  if (g.SuicideSqueezeOn == CallState::On) announce = true;
  // Full count with two out: at 3 balls of 4 and 2 strikes of 3 the runners go with the pitch,
  // even where the intentional walk above had silenced the line.
  if (g.Balls + 1 == g.BallsForWalk && g.Strikes + 1 == g.StrikesForStrikeout && g.Outs == 2) announce = true;
  // Last, so that it overrules every reason to announce found above.
  if (g.ResultCode == Hidden || g.ResultCode == HiddenFailed) {
    g.StealOn = CallState::Off;
    announce = false;
  }
  return announce;
}

void AddPrePitchCommentary() {
  auto& g = TheGame();
  const int pitcher = FielderAt(g.FieldingSide, 1);
  // Zero batters faced stays true through the whole first plate appearance; the 0-0 count keeps
  // the remark to its start.
  if (GameBattersFaced(g.FieldingSide, pitcher) == 0 && g.Balls + g.Strikes == 0 &&
      SetupValue(gs::NewPitcherComments) == 1)
    commentary_seam::AddNewPitcherCommentary();
  const bool cornersWithFewOuts = g.RunnerOnBase[1] > 0 && g.RunnerOnBase[3] > 0 && g.Outs <= 1;
  // The infield remark is for a step that is shown, and not in a game of two
  // computer managers at "Instant Speed" that no zoom runs ahead.
  const bool bothComputers =
      g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer;
  // A zoom target that is missing, 0 or negative counts as no zoom.
  const bool instantPlay = bothComputers && SetupValue(gs::ComputerGameSpeed) == kInstantComputerSpeed &&
                           g.QuickZoomTarget.value_or(0) <= 0;
  if (g.ScreenlessPlay == 0 && !instantPlay && (g.InfieldAlignment != InfieldAlign::Normal || cornersWithFewOuts))
    commentary_seam::AddInfieldAlignmentCommentary();
  if (SetupValue(gs::BatterComments) == 1) commentary_seam::AddBatterIntroCommentary();
  if (g.OutfieldAlignment == OutfieldAlign::In || g.OutfieldAlignment == OutfieldAlign::NoDoubles ||
      SetupValue(gs::BaseRunnerSituation) == 1)
    commentary_seam::AddOutfieldAlignmentCommentary();
  // An empty pitcher's place is filled before the delivery remark below. With another kind of
  // manager deciding for the defence in a shown game, the place is left as it is.
  if ((g.DefenseDecider == league::ManagerKind::Computer || g.ScreenlessPlay == 1) && FielderAt(g.FieldingSide, 1) == 0)
    FillEmptyMound();
  if (!codes::IsOneOf(g.ResultCode, {IntentionalWalk, Pickoff, RainDelay, Hidden, HiddenFailed, MiscDelay, RainedOut}))
    commentary_seam::AddPitchDeliveryCommentary();
}

void AddLinesAfterCalls() {
  // Goes first because the decision may still change the steal call.
  if (RunnersGoingAnnounced()) NarrateRunnersGoing();
  AddNoJumpLines();
  AddPitchoutLines();
  AddSwingRemark();
}

}  // namespace halvar::engine
