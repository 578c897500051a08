// Holding the runner and the fielders' depth.
#include "game/holding.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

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

// The depths a click steps through, in order; anything else steps to the first.
constexpr std::array<std::string_view, 6> kInfieldDepths{"NORMAL", "IN-THIRD", "HALFWAY", "CORNERS", "IN", "GUARD"};
constexpr std::array<std::string_view, 3> kOutfieldDepths{"NORMAL", "IN", "NO-DOUBLES"};

template <std::size_t N>
std::string NextDepth(const std::array<std::string_view, N>& depths, const std::string& now) {
  const auto at = std::find(depths.begin(), depths.end(), now);
  return std::string(at == depths.end() || at + 1 == depths.end() ? depths.front() : *(at + 1));
}

std::string InfieldCaptionOf(const std::string& infield, int screenSize) {
  if (screenSize == 1) return infield == "NORMAL" ? "IF: NORMAL" : infield;
  return "Infield: " + infield;
}

std::string OutfieldCaptionOf(const std::string& outfield, int screenSize) {
  if (screenSize == 0) return "Outfield:" + outfield;
  return "OF: " + (outfield == "NO-DOUBLES" ? std::string("ND") : outfield);
}

}  // namespace

Permission HoldClick() {
  auto& g = G();
  const int fs = g.FieldingSide;
  if (CallingSide() == g.BattingSide || g.PlayCallTurn == "OFFENSE" || (fs != 1 && fs != 2) ||
      g.ManagerKind[Z(fs)] == "C" || (g.LocalSide > 0 && g.LocalSide != fs))
    return kBeep;
  auto& chance = g.StealSuccessChance[1];
  if (g.RunnerHoldMode == "H") {
    g.RunnerHoldMode = "B";
    chance += kHoldStealShift;
  } else if (g.RunnerHoldMode == "B") {
    if (FirstBasemanIn()) return {Verdict::Message, "You may not hold the runner with the 1B in!", "Invalid Choice!", 0};
    g.RunnerHoldMode = "H";
    chance -= kHoldStealShift;
  }
  chance = std::clamp(chance, kLeastStealChance, kMostStealChance);
  return kAllowed;
}

std::string HoldToolTip() { return G().RunnerHoldMode == "H" ? "Holding the runner" : "Playing behind the runner"; }

Permission InfieldClick(const ScreenTurn& turn) {
  if (turn.turnLightRed) return kBeep;
  auto& g = G();
  if (g.PlayCallTurn != "DEFENSE") return kAllowed;
  std::string& infield = g.InfieldAlignment;
  infield = NextDepth(kInfieldDepths, infield);
  // The corners and the whole infield in bring the first baseman off the bag.
  if (FirstBasemanIn()) g.RunnerHoldMode = "B";
  else if (infield == "NORMAL") g.RunnerHoldMode = "H";
  return kAllowed;
}

Permission OutfieldClick(const ScreenTurn& turn) {
  if (turn.turnLightRed) return kBeep;
  auto& g = G();
  if (g.PlayCallTurn != "DEFENSE") return kAllowed;
  g.OutfieldAlignment = NextDepth(kOutfieldDepths, g.OutfieldAlignment);
  return kAllowed;
}

std::string InfieldCaption(int screenSize) { return InfieldCaptionOf(G().InfieldAlignment, screenSize); }

std::string ExtraInfieldCaption() { return "Infield: " + G().InfieldAlignment; }

std::string OutfieldCaption(int screenSize) { return OutfieldCaptionOf(G().OutfieldAlignment, screenSize); }

std::vector<std::string> DepthCaptions(int screenSize) {
  std::vector<std::string> captions;
  for (const std::string_view depth : kInfieldDepths) captions.push_back(InfieldCaptionOf(std::string(depth), screenSize));
  for (const std::string_view depth : kOutfieldDepths) captions.push_back(OutfieldCaptionOf(std::string(depth), screenSize));
  return captions;
}

std::string ExtraOutfieldCaption() {
  const std::string& outfield = G().OutfieldAlignment;
  return outfield == "IN" || outfield == "NO-DOUBLES" ? "Outfield:" + outfield : "";
}

}  // namespace halvar::game
