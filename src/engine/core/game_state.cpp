// The one game state of the run, its clearing and the line setter.
#include "engine/core/game_state.h"
#include "platform/state_reset.h"

#include <memory>

namespace halvar::engine {

namespace {
std::unique_ptr<GameState>& Instance() {
  static std::unique_ptr<GameState> game = std::make_unique<GameState>();
  return game;
}
}  // namespace

constinit GameState* theGameState = nullptr;

GameState& MakeTheGame() {
  theGameState = Instance().get();
  return *theGameState;
}

namespace {
// A default-built state, made once and never changed: copying it over the live
// state reuses the live state's memory, where building a fresh one for every
// game allocated, zeroed, moved and freed megabytes.
const GameState& FreshGameState() {
  static const std::unique_ptr<const GameState> fresh = std::make_unique<const GameState>();
  return *fresh;
}
}  // namespace

void ClearGameState() {
  GameState& game = *Instance();
  const league::GameDay today = game.Today;
  game = FreshGameState();
  game.Today = today;
}

namespace {
void ResetGameState() { *Instance() = FreshGameState(); }
}  // namespace

void ClearRunnerTargets(GameState& game) {
  for (auto& slot : game.LineRunnerX) slot.Clear();
  for (auto& slot : game.LineRunnerY) slot.Clear();
  game.LineQuickRun.Clear();
  game.FielderTargetX = {};
  game.FielderTargetY = {};
}

std::string* PlateAppearanceTextCell(GameState& game, int side, int column, int player) {
  if (side < 1 || side > kSides || column < 0 || column > kScorecardColumns || player < 0 || player > kLineupPlayers)
    return nullptr;
  return &game.PlateAppearanceTexts[static_cast<std::size_t>(side)][static_cast<std::size_t>(column)]
                                   [static_cast<std::size_t>(player)];
}

const std::string* PlateAppearanceTextCell(const GameState& game, int side, int column, int player) {
  return PlateAppearanceTextCell(const_cast<GameState&>(game), side, column, player);
}

const std::string* CurrentSlotCell(const GameState& game, int side) {
  if (side < 1 || side > kSides) return nullptr;
  const auto s = static_cast<std::size_t>(side);
  const int slot = game.BattingSlot[s];
  if (slot < 1 || slot >= static_cast<int>(game.BattingOrder[s].size())) return nullptr;
  return PlateAppearanceTextCell(game, side, game.ScorecardColumn[s], game.BattingOrder[s][static_cast<std::size_t>(slot)]);
}

bool SetPlayLine(GameState& game, int line, const std::string& text, int cue) {
  if (line < 1 || line > kMaxPlayLines) return false;
  auto& entry = game.PlayLines[static_cast<std::size_t>(line)];
  entry.Text.assign(text, 0, kPlayLineWidth);  // in place: the line keeps its room
  entry.Cue = cue;
  if (game.PlayLineCount < line) game.PlayLineCount = line;
  if (game.PlayLinesWritten < line) game.PlayLinesWritten = line;
  return true;
}

namespace {
const platform::StateResetRegistrar kStateReset{"game state", &ResetGameState};
}  // namespace

}  // namespace halvar::engine
