// Holding the runner and the fielders' depth.
#include "game/holding.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/game_state.h"
#include "platform/state_reset.h"

namespace halvar::game {
namespace {

// Works the hold and depth clicks straight on the engine's one game state and keeps the captions
// last set for them. A click changes the state and answers with a Permission; KeepClickCaptions
// reads the state afterwards, so it must follow the click. The engine's wrap-up writes the same
// captions through ScreenCaptionsView, and the later writer wins. That view also passes redraw
// requests on to the callbacks a screen has registered.
engine::GameState& G() { return engine::TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
using engine::InfieldAlign, engine::OutfieldAlign;

// Playing behind the runner gives him this much more chance to steal second.
constexpr int kHoldStealShift = 15;
constexpr int kLeastStealChance = 1;
constexpr int kMostStealChance = 99;

const Permission kBeep{Verdict::Beep, "", "", 0};
const Permission kAllowed{Verdict::Allowed, "", "", 0};

// True for the two depths at which HoldClick refuses to hold the runner.
bool FirstBasemanIn() {
  return G().InfieldAlignment == InfieldAlign::Corners || G().InfieldAlignment == InfieldAlign::In;
}

}  // namespace

Permission HoldClick() {
  auto& g = G();
  const int fs = g.FieldingSide;
  // The test of fs against 1 and 2 must stand before the ManagerKind lookup, which uses it as an
  // index. A LocalSide above 0 limits the click to that side; 0 sets no such limit.
  if (CallingSide() == g.BattingSide || g.PlayCallTurn == engine::PlayCallTurn::Offense || (fs != 1 && fs != 2) ||
      g.ManagerKind[Z(fs)] == league::ManagerKind::Computer || (g.LocalSide > 0 && g.LocalSide != fs))
    return kBeep;
  // A reference, so the shifts and the clamp below write into the game itself.
  auto& chance = g.StealSuccessChance[1];
  if (g.RunnerHoldMode == engine::RunnerHold::Holding) {
    g.RunnerHoldMode = engine::RunnerHold::Behind;
    chance += kHoldStealShift;
  } else if (g.RunnerHoldMode == engine::RunnerHold::Behind) {
    // This return comes before any change, so a refused click leaves both the hold mode and the
    // steal chance as they were.
    if (FirstBasemanIn()) return {Verdict::Message, "You may not hold the runner with the 1B in!", "Invalid Choice!", 0};
    g.RunnerHoldMode = engine::RunnerHold::Holding;
    chance -= kHoldStealShift;
  }
  // The shift can pass either end: 90 plus 15 gives 105, kept as 99, and 10 less 15 gives -5, kept
  // as 1.
  chance = std::clamp(chance, kLeastStealChance, kMostStealChance);
  return kAllowed;
}

std::string HoldCaption() { return G().RunnerHoldMode == engine::RunnerHold::Holding ? "H" : "B"; }
std::string HoldToolTip() { return G().RunnerHoldMode == engine::RunnerHold::Holding ? "Holding the runner" : "Playing behind the runner"; }

Permission InfieldClick(const ScreenTurn& turn) {
  if (turn.turnLightRed) return kBeep;
  auto& g = G();
  // Outside the defence's turn the click is allowed but moves nothing, so the caller gets no beep.
  if (g.PlayCallTurn != engine::PlayCallTurn::Defense) return kAllowed;
  InfieldAlign& infield = g.InfieldAlignment;
  // The cycle is Normal, InThird, Halfway, Corners, In, Guard and back to Normal. `infield` refers
  // to the game's own field, so each case sets the new depth directly.
  switch (infield) {
    case InfieldAlign::Normal: infield = InfieldAlign::InThird; break;
    case InfieldAlign::InThird: infield = InfieldAlign::Halfway; break;
    case InfieldAlign::Halfway:
      infield = InfieldAlign::Corners;
      // Corners brings the first baseman in, and HoldClick's rule bars holding then, so the runner
      // is let go in the same step.
      g.RunnerHoldMode = engine::RunnerHold::Behind;
      break;
    case InfieldAlign::Corners:
      infield = InfieldAlign::In;
      g.RunnerHoldMode = engine::RunnerHold::Behind;
      break;
    case InfieldAlign::In: infield = InfieldAlign::Guard; break;
    case InfieldAlign::Guard:
      infield = InfieldAlign::Normal;
      // Back at normal depth the runner is held again, even if the person had chosen to play
      // behind him before the cycle began.
      g.RunnerHoldMode = engine::RunnerHold::Holding;
      break;
  }
  return kAllowed;
}

Permission OutfieldClick(const ScreenTurn& turn) {
  if (turn.turnLightRed) return kBeep;
  auto& g = G();
  if (g.PlayCallTurn != engine::PlayCallTurn::Defense) return kAllowed;
  OutfieldAlign& outfield = g.OutfieldAlignment;
  // Normal goes to In, In to NoDoubles, and whatever else to Normal; the hold mode is not touched.
  outfield = outfield == OutfieldAlign::Normal ? OutfieldAlign::In
             : outfield == OutfieldAlign::In   ? OutfieldAlign::NoDoubles
                                               : OutfieldAlign::Normal;
  return kAllowed;
}

std::string InfieldCaption(int screenSize) {
  const InfieldAlign infield = G().InfieldAlignment;
  const std::string word(engine::InfieldAlignWord(infield));
  // Full screen has room for the bare word alone, except that Normal is spelled out with its "IF:"
  // prefix.
  if (screenSize == 1) return infield == InfieldAlign::Normal ? "IF: NORMAL" : word;
  return "Infield: " + word;
}

std::string ExtraInfieldCaption() { return "Infield: " + std::string(engine::InfieldAlignWord(G().InfieldAlignment)); }

std::string OutfieldCaption(int screenSize) {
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

namespace {

// Shared by clicks and wrap-up. An unset optional means that no one has set that caption since the
// last reset, which differs from an empty text.
ShownCaptions gShown;
const platform::StateResetRegistrar kStateReset{"shown captions", [] { gShown = {}; }};
// Not part of the state reset above; it goes when its owner calls ForgetScreenRedraw or another
// screen replaces it.
ScreenRedraw gRedraw;

class CaptionsAfterPlay : public engine::AfterPlayView {
 public:
  void SetHoldLabel(const std::string& caption, const std::string& tooltip) override {
    gShown.hold = caption;
    gShown.holdTip = tooltip;
  }
  void SetAlignmentLabels(const std::string& infield, const std::string& outfield, bool outfieldVisible) override {
    gShown.infield = infield;
    gShown.outfield = outfield;
    gShown.outfieldShown = outfieldVisible;
    // Lifts the hiding left by an earlier computer alignment, so that outfieldShown alone decides
    // again.
    gShown.outfieldButtonHidden.reset();
  }
  // Leaves the outfield caption and outfieldShown as they stood and ignores the last argument; the
  // outfield button is hidden through its own flag.
  void SetComputerAlignmentLabels(const std::string& infield, const std::string& extraInfield, bool) override {
    gShown.infield = infield;
    gShown.extraInfield = extraInfield;
    gShown.outfieldButtonHidden = true;
  }
  void ShowPitcherBatting(bool shown) override { gShown.pitcherBatting = shown; }
  void PlaceFieldersOnPark() override {
    // With no screen registered the function is empty, and calling an empty std::function would
    // throw.
    if (gRedraw.placeFielders) gRedraw.placeFielders();
  }
  void RefreshGameScreen() override {
    if (gRedraw.refresh) gRedraw.refresh();
  }
};

}  // namespace

ShownCaptions& CurrentShownCaptions() { return gShown; }
void ForgetShownCaptions() { gShown = {}; }
void ForgetInfieldCaptions() {
  gShown.infield.reset();
  gShown.extraInfield.reset();
}

void KeepClickCaptions(int which, int screenSize) {
  if (which == 0) {
    gShown.hold = HoldCaption();
    gShown.holdTip = HoldToolTip();
  } else if (which == 1) {
    gShown.infield = InfieldCaption(screenSize);
    // Drops the note a computer alignment left, which would otherwise describe a depth the click
    // has just changed.
    gShown.extraInfield.reset();
  } else {
    gShown.outfield = OutfieldCaption(screenSize);
  }
}

void SetScreenRedraw(ScreenRedraw redraw) { gRedraw = std::move(redraw); }

void ForgetScreenRedraw(const void* owner) {
  // If a new screen registers before the old one is torn down, the old one's late call finds
  // another owner and leaves the new callbacks in place.
  if (gRedraw.owner == owner) gRedraw = {};
}

engine::AfterPlayView& ScreenCaptionsView() {
  // One object for the whole run, so the reference stays valid; it holds no data of its own, as
  // the captions live in gShown.
  static CaptionsAfterPlay view;
  return view;
}

}  // namespace halvar::game
