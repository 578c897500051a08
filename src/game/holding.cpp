// Holding the runner and the fielders' depth.
#include "game/holding.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_state.h"

namespace halvar::game {
namespace {

engine::GameState& G() { return engine::TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Playing behind the runner gives him this much more chance to steal second.
constexpr int kHoldStealShift = 15;
constexpr int kLeastStealChance = 1;
constexpr int kMostStealChance = 99;

const Permission kBeep{Verdict::Beep, "", "", 0};
const Permission kAllowed{Verdict::Allowed, "", "", 0};

bool FirstBasemanIn() { return G().InfieldAlignment == "CORNERS" || G().InfieldAlignment == "IN"; }

}  // namespace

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

std::string HoldToolTip() { return G().RunnerHoldMode == engine::RunnerHold::Holding ? "Holding the runner" : "Playing behind the runner"; }

Permission InfieldClick(const ScreenTurn& turn) {
  if (turn.turnLightRed) return kBeep;
  auto& g = G();
  if (g.PlayCallTurn != engine::PlayCallTurn::Defense) return kAllowed;
  std::string& infield = g.InfieldAlignment;
  if (infield == "NORMAL") {
    infield = "IN-THIRD";
  } else if (infield == "IN-THIRD") {
    infield = "HALFWAY";
  } else if (infield == "HALFWAY") {
    infield = "CORNERS";
    g.RunnerHoldMode = engine::RunnerHold::Behind;
  } else if (infield == "CORNERS") {
    infield = "IN";
    g.RunnerHoldMode = engine::RunnerHold::Behind;
  } else if (infield == "IN") {
    infield = "GUARD";
  } else {
    infield = "NORMAL";
    g.RunnerHoldMode = engine::RunnerHold::Holding;
  }
  return kAllowed;
}

Permission OutfieldClick(const ScreenTurn& turn) {
  if (turn.turnLightRed) return kBeep;
  auto& g = G();
  if (g.PlayCallTurn != engine::PlayCallTurn::Defense) return kAllowed;
  std::string& outfield = g.OutfieldAlignment;
  outfield = outfield == "NORMAL" ? "IN" : outfield == "IN" ? "NO-DOUBLES" : "NORMAL";
  return kAllowed;
}

std::string InfieldCaption(int screenSize) {
  const std::string& infield = G().InfieldAlignment;
  if (screenSize == 1) return infield == "NORMAL" ? "IF: NORMAL" : infield;
  return "Infield: " + infield;
}

std::string ExtraInfieldCaption() { return "Infield: " + G().InfieldAlignment; }

std::string OutfieldCaption(int screenSize) {
  const std::string& outfield = G().OutfieldAlignment;
  if (screenSize == 0) return "Outfield:" + outfield;
  return "OF: " + (outfield == "NO-DOUBLES" ? std::string("ND") : outfield);
}

std::string ExtraOutfieldCaption() {
  const std::string& outfield = G().OutfieldAlignment;
  return outfield == "IN" || outfield == "NO-DOUBLES" ? "Outfield:" + outfield : "";
}

}  // namespace halvar::game
