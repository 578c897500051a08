// Putting the chosen bench hitter into the batting side's current slot, and
// the slot that must be filled before a pitch whatever the bench holds.
#include "engine/manager/manager_seams.h"
#include "engine/manager/next_play_state.h"
#include "engine/manager/pitching/pinch_context.h"
#include "engine/manager/pitching/pinch_hitting.h"
#include "engine/core/club_summary.h"
#include "engine/core/game_services_more.h"
#include "engine/running/base_coach.h"
#include "engine/finder/setup.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/finder/finder.h"
#include "formulas/random.h"
#include "platform/dialogs.h"
#include "records/game_setup_record.h"

namespace halvar::engine {

using namespace pitching;

namespace {

namespace gs = records::game_setup;
constexpr int kPinchHitterKind = 100;
constexpr int kPinchHitterPosition = 11;
constexpr int kDesignatedHitter = 10;

bool Approved(int bs, int fs, int replaced, int candidate) {
  auto& g = G();
  auto& m = M();
  const bool ask = g.ManagerKind[Index(fs)] == league::ManagerKind::Human && !g.QuickZoomTarget.has_value() &&
                   step_detail::SetupValue(gs::WarnPinchHitter) == 1 && g.ManagerKind[Index(bs)] == league::ManagerKind::Computer && !Quick() &&
                   replaced > 0;
  if (!ask) return true;
  if (m.PinchHitQuestionAsked == 1) return false;
  m.PinchHitQuestionAsked = 1;
  const std::string text = "Allow " + FullName(Rec(bs, candidate)) + " to pinch hit?";
  league::League().MessageText = text;
  return platform::AskYesNo(text, "Allow Computer Manager Lineup Change?", true);
}

// The two lines of the change, each shown at once as an announcement.
void ShowChangeLines(const std::string& text) {
  auto& g = G();
  for (const std::string& line : {std::string(), text}) {
    if (!SetPlayLine(g, g.PlayLineCount + 1, line, 0)) return;
    TheChanceView().ShowQuietPlayLine(g.PlayLineCount);
  }
}

void NotifyChange(int bs, int fs, const std::string& text) {
  auto& g = G();
  league::League().MessageText = text;
  const bool computerBats = g.ManagerKind[Index(bs)] == league::ManagerKind::Computer ||
                            (g.ManagerKind[Index(bs)] == league::ManagerKind::Human &&
                             step_detail::SetupValue(gs::ComputerManagesBothOffenses) == 1 && g.LocalSide == 0);
  if (step_detail::SetupValue(gs::NotifyComputerLineupChanges) == 1 && g.ManagerKind[Index(fs)] == league::ManagerKind::Human && computerBats)
    platform::ShowMessage(text, "Pinch Hitter");
}

// The new match-up's chances, for the chance grid and a head-to-head peer.
// Its draws are the display's: the play to come is the one it would have
// been. The finder's pass takes the question back as a pitch does.
void FindNewMatchupChances() {
  {
    const formulas::DisplayDraws shown;
    Finder().ChancesOnly = FinderCall::ChancesOnly;
    FindResult();
    Finder().ChancesOnly = FinderCall::Play;
  }
  M().PinchHitQuestionAsked = 0;
}

// The least-bad player left to bat: the club's unused players first (position
// players by real at bats, then pitchers), then nobody.
int LeastBadHitter(int side) {
  int best = 0, bestKey = -1;
  ForEachClubPlace(side, [&](int p) {
    if (OutOfGame(side, p) == 1 || GameEntry(side, p) > 0 || PitchesThrown(side, p) > 0) return;
    bool inLineup = false;
    for (int k = 1; k <= 10; ++k) inLineup = inLineup || BatterInSlot(side, k) == p;
    for (int q = 1; q <= 10; ++q) inLineup = inLineup || Fielder(side, q) == p;
    if (inLineup) return;
    const auto& r = Rec(side, p);
    const int key = (RealGames(r) == 0 ? 100000 : 0) + RealAtBats(r);
    if (key > bestKey) {
      bestKey = key;
      best = p;
    }
  });
  return best;
}

}  // namespace

void ApplyPinchHitter() {
  auto& g = G();
  auto& m = M();
  g.PinchHitResponse[1] = 0;
  NextPlay().PinchHitterDefenseTurn = 0;
  m.ChangeApproved = 1;
  const int bs = g.BattingSide, fs = g.FieldingSide;
  const int slot = CurrentSlot(bs);
  if (slot < 1 || slot > 10) return;
  const int b = BatterInSlot(bs, slot), c = m.BestBenchCandidate;
  if (c <= 0) return;
  if (!Approved(bs, fs, b, c)) {
    m.ChangeApproved = 0;
    return;
  }
  const int mound = Fielder(fs, 1);
  if (GameFaced(fs, mound) >= 1) {
    g.PinchHitResponse[1] = 1;
    NextPlay().PinchHitterDefenseTurn = 1;
  }
  g.PinchHitterBatting = 1;
  NextPlay().PinchHitterSent = 1;
  m.PinchHitVersusThrows = Rec(fs, mound).Get(pr::Throws);
  ++m.PinchHittersThisHalfInning;
  g.PinchHitTwoStrikes = 0;
  if (g.Strikes == 2) {
    g.PinchHitTwoStrikes = 1;
    m.PinchHitReplacedBatter = b;
  }
  // The lineup tables alone: the replaced batter leaves his position (a
  // pitcher's slot leaves the side without a pitcher until a reliever comes),
  // and the account of the lineups before the next pitch records the entry.
  const int p = SlotPosition(bs, slot);
  if (p >= 1 && p <= 10) g.FieldersByPosition[Index(bs)][Index(p)] = 0;
  g.BattingOrder[Index(bs)][Index(slot)] = c;
  g.SlotPositions[Index(bs)][Index(slot)] = p == kDesignatedHitter ? kDesignatedHitter : kPinchHitterPosition;
  if (b > 0) RenewFixedForGame(bs, b);
  RenewFixedForGame(bs, c);

  const bool computerFields = g.ManagerKind[Index(fs)] == league::ManagerKind::Computer ||
                              (g.ManagerKind[Index(fs)] == league::ManagerKind::Human &&
                               step_detail::SetupValue(gs::ComputerManagesBothDefenses) == 1 && g.LocalSide == 0);
  if (computerFields) manager_seam::SetDefensiveAlignment();
  if (!Quick()) {
    m.LastSubstitutionKind = kPinchHitterKind;
    if (!engine::TheGame().Today.headToHead) {
      TheNextPlayView().ForgetBatterAnnounced(bs, c);
      const std::string text = FullName(Rec(bs, c)) + " is now batting for " + City(bs);
      ShowChangeLines(text);
      if (g.ManagerKind[Index(fs)] == league::ManagerKind::Human && g.ManagerKind[Index(bs)] == league::ManagerKind::Computer)
        TheNextPlayView().AnnounceComputerPinchHitter(bs, c);
      NotifyChange(bs, fs, text);
    }
    TheGameServicesView().DisplayLineups();
    TheGameServicesView().DisplayBatterPanel();
  }
  g.IntentionalWalkOn = CallState::Off;
  g.PickoffThrow = CallState::Off;
  FindNewMatchupChances();
  if (!Quick()) RepaintGameScreen();
}

void FillEmptyBattingSlot() {
  auto& g = G();
  const int bs = g.BattingSide;
  if (BatterInSlot(bs, CurrentSlot(bs)) != 0) return;
  CountBench(bs);
  ChooseBenchHitter();
  if (M().BestBenchCandidate == 0) M().BestBenchCandidate = LeastBadHitter(bs);
  ApplyPinchHitter();
}

}  // namespace halvar::engine
