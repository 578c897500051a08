// The computer manager takes its seats: every seam of the pitch engine and of
// the step between plays that one of its procedures answers.
#include "engine/manager/bench.h"
#include "engine/manager/lineups.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/pinch_runner.h"
#include "engine/manager/tactics.h"
#include "engine/manager/tactics_decisions.h"
#include "engine/pitch/after_play_view.h"
#include "engine/pitch/game_services_more.h"

namespace halvar::engine {
namespace {

// A seam someone has set (a test's stand-in, another subsystem) is left alone.
template <class Fn, class Mine>
void Fill(Fn& seam, Mine mine) {
  if (!seam) seam = mine;
}

void RepairFieldingSide() {
  tactics::SelectSide(TheGame().FieldingSide);
  AssignSubstitutePositions();
  AssignComputerDefense();
  SetComputerBattingOrder();
}

}  // namespace

void InstallComputerManager() {
  AfterPlayHooks& after = TheAfterPlayHooks();
  Fill(after.RepairDefense, RepairFieldingSide);
  Fill(after.ConsiderPinchRunner, ConsiderVoluntaryPinchRunner);
  Fill(after.SetDefensiveAlignment, SetDefensiveAlignment);
  Fill(after.ConsiderDefensiveReplacement, DecideDefensiveReplacement);
}

}  // namespace halvar::engine
