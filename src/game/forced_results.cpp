// The developer's forced-results panel.
#include "game/forced_results.h"

#include <cstddef>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/finder/forced_text.h"
#include "game/ingame_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"

namespace halvar::game {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// The highest slot RunnersReport reads; RunnerOnBase, ReachedOnError and ResponsiblePitcher must
// all reach this index.
constexpr int kLastReportedSlot = 6;

// A side or player number out of range gives 15 blanks instead of an index outside the loaded
// teams, so the report can pass on whatever the game state holds.
std::string LastName(int side, int player) {
  if ((side != 1 && side != 2) || player < 0 || player > 101) return std::string(15, ' ');
  return league::TeamLoader().GamePlayers[Z(side)][Z(player)].Get(records::player::LastName);
}

}  // namespace

void ShowForcedResultsPanel(bool shown) { engine::Finder().FakeResultsVisible = shown; }
bool ForcedResultsPanelShown() { return engine::Finder().FakeResultsVisible; }

// The boxes have no store of their own: five go to the finder's state and hideBeforePlay to the
// in-game state, as 1 or 0. A new box needs a line here and in CurrentForcedResultBoxes.
void SetForcedResultBoxes(const ForcedResultBoxes& boxes) {
  auto& f = engine::Finder();
  f.FakeText = boxes.result;
  f.FakeFielderText = boxes.fielder;
  f.FakeLocationText = boxes.location;
  f.FakeFlyballGrounderText = boxes.flyOrGround;
  f.FakeThrowingError = boxes.throwingError;
  InGame().HideForcedResultsBeforePlay = boxes.hideBeforePlay ? 1 : 0;
}

ForcedResultBoxes CurrentForcedResultBoxes() {
  const auto& f = engine::Finder();
  // Filled by position, so the order must follow the fields of ForcedResultBoxes; two swapped
  // strings would still compile.
  return {f.FakeText, f.FakeFielderText, f.FakeLocationText, f.FakeFlyballGrounderText, f.FakeThrowingError,
          InGame().HideForcedResultsBeforePlay == 1};
}

void SetForcedResultText(const std::string& text) { engine::ForcedText().Text = text; }
std::string ForcedResultText() { return engine::ForcedText().Text; }

void ForceThreeOuts() {
  auto& g = engine::TheGame();
  g.Outs = 3;
  // The runners and the text of occupied bases describe the same thing and are cleared together.
  // The score is not touched.
  g.RunnerOnBase = {};
  g.BasesOccupied.clear();
}

std::string RunnersReport() {
  const auto& g = engine::TheGame();
  std::string text;
  for (int b = kLastReportedSlot; b >= 1; --b) {
    const int runner = g.RunnerOnBase[Z(b)];
    if (runner <= 0) continue;
    // Player numbers count within a side, so the runner is looked up on the batting side and his
    // pitcher on the fielding side.
    text += platform::Str(b) + " " + LastName(g.BattingSide, runner) + "  FreeBases:" + platform::Str(g.ReachedOnError[Z(b)]) +
            "  Earner:" + LastName(g.FieldingSide, g.ResponsiblePitcher[Z(b)]) + "\r";
  }
  return text;
}

}  // namespace halvar::game
