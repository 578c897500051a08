// Making the pitching change: the last guards, who makes the change, the
// reliever and the announcement.
#include "engine/manager/pitching/change_context.h"
#include "engine/manager/pitching/reliever.h"
#include "engine/finder/setup.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/running/base_coach.h"
#include "platform/dialogs.h"
#include "records/game_setup_record.h"

namespace halvar::engine::pitching {

namespace {

namespace gs = records::game_setup;
constexpr int kNewPitcherKind = 91;

// An unwatched game passes at once, even with NoComputerSubs set. Otherwise that setting stops
// both remaining cases: a computer manager, and a human one who leaves both defenses to the
// computer while LocalSide is 0.
bool ComputerMakesChange(int side) {
  const auto& g = G();
  const bool noSubs = g.NoComputerSubs == 1;
  return Quick() || (g.ManagerKind[Index(side)] == league::ManagerKind::Computer && !noSubs) ||
         (g.ManagerKind[Index(side)] == league::ManagerKind::Human && step_detail::SetupValue(gs::ComputerManagesBothDefenses) == 1 &&
          !noSubs && g.LocalSide == 0);
}

// Reads whoever stands at position 1 now, so the text is right only once the reliever has taken
// the mound.
std::string NowPitching(int side) {
  return FullName(Rec(side, Fielder(side, 1))) + " is now pitching for " + City(side);
}

void Announce(int side) {
  auto& g = G();
  const std::string text = NowPitching(side);
  league::League().MessageText = text;
  // Shown at once: the next pitch clears the play's lines before they are walked.
  if (SetPlayLine(g, g.PlayLineCount + 1, text, 0)) TheChanceView().ShowQuietPlayLine(g.PlayLineCount);
  // With one human and one computer manager this picks the computer's side.
  const int shown = g.ManagerKind[1] == league::ManagerKind::Human ? 2 : 1;
  const std::string boxText = NowPitching(shown);
  league::League().MessageText = boxText;
  const bool computerShown = g.ManagerKind[Index(shown)] == league::ManagerKind::Computer ||
                             (g.ManagerKind[Index(shown)] == league::ManagerKind::Human &&
                              step_detail::SetupValue(gs::ComputerManagesBothDefenses) == 1 && g.LocalSide == 0);
  if (step_detail::SetupValue(gs::NotifyComputerLineupChanges) == 1 && g.ManagerKind[Index(Other(side))] == league::ManagerKind::Human &&
      computerShown)
    platform::ShowMessage(boxText, "Pitching Change!");
}

}  // namespace

void MakePitchingChange(ChangeContext& c) {
  auto& g = G();
  auto& m = M();
  const int side = g.FieldingSide, i = g.Inning, si = c.si, r = c.relievers;
  const bool empty = Fielder(side, 1) == 0;
  if (r < 1) c.changeFlag = false;
  // Forced does not ask for a change by itself; it only lifts the bullpen-saving rule below.
  if (c.thrown > 30 && !empty && c.PL < -9) c.forced = true;
  // Saves a thin bullpen for late innings. With si = 9, one reliever waits for the 10th, two for
  // the 9th, three for the 8th, four for the 7th and five for the 6th; six or more are not held
  // back.
  if (!c.forced && ((r < 2 && i <= si) || (r < 3 && i <= si - 1) || (r < 4 && i <= si - 2) ||
                    (r < 5 && i <= si - 3) || (r < 6 && i <= si - 4)))
    c.changeFlag = false;
  if (g.DefenseDecider == league::ManagerKind::Human) c.changeFlag = false;
  // An empty mound overrides every refusal above, even no relievers or a human deciding the
  // defense. Only the test of who makes the change, which must stay after this line, can still
  // stop it.
  if (empty) c.changeFlag = true;
  if (c.changeFlag && !ComputerMakesChange(side)) c.changeFlag = false;
  if (c.changeFlag) {
    m.ChangeApproved = 1;
    // ChooseComputerReliever returns nothing, so a change is recognised by the last entry of the
    // side's used pitchers differing before and after the call.
    const int before = g.PitchersUsed[Index(side)][Index(g.PitchersUsedCount[Index(side)])];
    ChooseComputerReliever(side);
    const int after = g.PitchersUsed[Index(side)][Index(g.PitchersUsedCount[Index(side)])];
    // The runners' chances depend on the pitcher, seen or not: the same draws either way.
    if (after != before && m.ChangeApproved == 1) SetRunnerStealChances();
    if (after != before && m.ChangeApproved == 1 && !Quick()) {
      m.LastSubstitutionKind = kNewPitcherKind;
      if (!engine::TheGame().Today.headToHead) Announce(side);
      RepaintGameScreen();
    }
  }
}

}  // namespace halvar::engine::pitching
