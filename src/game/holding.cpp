// Holding the runner and the fielders' depth.
#include "game/holding.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_state.h"
#include "platform/state_reset.h"

namespace halvar::game {
namespace {

engine::GameState& G() { return engine::TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
using engine::InfieldAlign, engine::OutfieldAlign;

// Playing behind the runner gives him this much more chance to steal second.
constexpr int kHoldStealShift = 15;
constexpr int kLeastStealChance = 1;
constexpr int kMostStealChance = 99;

const Permission kBeep{Verdict::Beep, "", "", 0};
const Permission kAllowed{Verdict::Allowed, "", "", 0};

bool FirstBasemanIn() {
  return G().InfieldAlignment == InfieldAlign::Corners || G().InfieldAlignment == InfieldAlign::In;
}

WrittenAlignmentCaptions gWritten;
const platform::StateResetRegistrar kStateReset{"written alignment captions", [] { ClearWrittenCaptions(); }};

}  // namespace

WrittenAlignmentCaptions& WrittenCaptions() { return gWritten; }
void ClearWrittenCaptions() { gWritten = WrittenAlignmentCaptions{}; }
bool OutfieldButtonHidden() { return gWritten.outfieldHidden; }

Permission HoldClick() {
  auto& g = G();
  const int fs = g.FieldingSide;
  if (CallingSide() == g.BattingSide || g.PlayCallTurn == engine::PlayCallTurn::Offense || (fs != 1 && fs != 2) ||
      g.ManagerKind[Z(fs)] == league::ManagerKind::Computer || (g.LocalSide > 0 && g.LocalSide != fs))
    return kBeep;
  auto& chance = g.StealSuccessChance[1];
  if (g.RunnerHoldMode == engine::RunnerHold::Holding) {
    g.RunnerHoldMode = engine::RunnerHold::Behind;
    chance += kHoldStealShift;
  } else if (g.RunnerHoldMode == engine::RunnerHold::Behind) {
    if (FirstBasemanIn()) return {Verdict::Message, "You may not hold the runner with the 1B in!", "Invalid Choice!", 0};
    g.RunnerHoldMode = engine::RunnerHold::Holding;
    chance -= kHoldStealShift;
  }
  chance = std::clamp(chance, kLeastStealChance, kMostStealChance);
  return kAllowed;
}

std::string HoldCaption() { return G().RunnerHoldMode == engine::RunnerHold::Holding ? "H" : "B"; }
std::string HoldToolTip() { return G().RunnerHoldMode == engine::RunnerHold::Holding ? "Holding the runner" : "Playing behind the runner"; }

Permission InfieldClick(const ScreenTurn& turn) {
  if (turn.turnLightRed) return kBeep;
  // The click writes the captions by its own rule, whatever the turn.
  gWritten.infieldWritten = gWritten.extraInfieldWritten = false;
  auto& g = G();
  if (g.PlayCallTurn != engine::PlayCallTurn::Defense) return kAllowed;
  InfieldAlign& infield = g.InfieldAlignment;
  switch (infield) {
    case InfieldAlign::Normal: infield = InfieldAlign::InThird; break;
    case InfieldAlign::InThird: infield = InfieldAlign::Halfway; break;
    case InfieldAlign::Halfway:
      infield = InfieldAlign::Corners;
      g.RunnerHoldMode = engine::RunnerHold::Behind;
      break;
    case InfieldAlign::Corners:
      infield = InfieldAlign::In;
      g.RunnerHoldMode = engine::RunnerHold::Behind;
      break;
    case InfieldAlign::In: infield = InfieldAlign::Guard; break;
    case InfieldAlign::Guard:
      infield = InfieldAlign::Normal;
      g.RunnerHoldMode = engine::RunnerHold::Holding;
      break;
  }
  return kAllowed;
}

Permission OutfieldClick(const ScreenTurn& turn) {
  if (turn.turnLightRed) return kBeep;
  gWritten.outfieldWritten = false;
  auto& g = G();
  if (g.PlayCallTurn != engine::PlayCallTurn::Defense) return kAllowed;
  OutfieldAlign& outfield = g.OutfieldAlignment;
  outfield = outfield == OutfieldAlign::Normal ? OutfieldAlign::In
             : outfield == OutfieldAlign::In   ? OutfieldAlign::NoDoubles
                                               : OutfieldAlign::Normal;
  return kAllowed;
}

std::string InfieldCaption(int screenSize) {
  if (gWritten.infieldWritten) return gWritten.infield;
  const InfieldAlign infield = G().InfieldAlignment;
  const std::string word(engine::InfieldAlignWord(infield));
  if (screenSize == 1) return infield == InfieldAlign::Normal ? "IF: NORMAL" : word;
  return "Infield: " + word;
}

std::string ExtraInfieldCaption() {
  if (gWritten.extraInfieldWritten) return gWritten.extraInfield;
  return "Infield: " + std::string(engine::InfieldAlignWord(G().InfieldAlignment));
}

std::string OutfieldCaption(int screenSize) {
  if (gWritten.outfieldWritten) return gWritten.outfield;
  const OutfieldAlign outfield = G().OutfieldAlignment;
  const std::string word(engine::OutfieldAlignWord(outfield));
  if (screenSize == 0) return "Outfield:" + word;
  return "OF: " + (outfield == OutfieldAlign::NoDoubles ? std::string("ND") : word);
}

std::string ExtraOutfieldCaption() {
  const OutfieldAlign outfield = G().OutfieldAlignment;
  return outfield == OutfieldAlign::In || outfield == OutfieldAlign::NoDoubles
             ? "Outfield:" + std::string(engine::OutfieldAlignWord(outfield))
             : "";
}

}  // namespace halvar::game
