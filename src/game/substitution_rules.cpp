// The permission tests of the game screen's clicks and the substitutions
// they lead to.
#include "game/substitution_rules.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/club_summary.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/next_play_state.h"
#include "engine/manager/pitching/pitching_common.h"
#include "engine/manager/pitching/pitching_state.h"
#include "engine/manager/substitution.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"

namespace halvar::game {
namespace {

namespace pr = records::player;
// Answers whether a click on the game screen may change a lineup, and carries out the entry of a
// pinch hitter or a reliever. The tests only read the shared game state and the caller's
// ScreenTurn, and return a Permission; in the click tests the first check that fails decides the
// answer. CallingSide settles whose call is due, and several tests depend on it. SendPinchHitter
// and BringInPitcher write the game state directly and check only that the player can enter, not
// whose turn it is, so the matching test has to be asked before them.
engine::GameState& G() { return engine::TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// Side arrays are indexed by the side number itself, so 0 is never a playing side.
bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPlayer(int p) { return p >= 1 && p <= engine::kLineupPlayers; }

// Serves both as the position code of a designated hitter and, in BringInPitcher, as the number of
// the order's tenth slot, which holds the pitcher.
constexpr int kDesignatedHitter = 10;
constexpr int kPinchHitterPosition = 11;
constexpr int kPinchHitterKind = 100;
constexpr int kPitchingChangeKind = 91;

const Permission kBeep{Verdict::Beep, "", "", 0};
const Permission kSilent{Verdict::Silent, "", "", 0};

Permission Message(std::string text, std::string title) {
  return {Verdict::Message, std::move(text), std::move(title), 0};
}
Permission ComputerLineup() {
  return Message("You may not change the computer lineup!", "All human subs not selected!");
}

// Either setting is enough. While it holds, a computer-managed side is not locked and the person
// may make its changes.
bool HumanSubsOnly() { return G().NoComputerSubs == 1 || G().HumanSubsOnly == 1; }
bool ComputerLineupLocked(int side) { return G().ManagerKind[Z(side)] == league::ManagerKind::Computer && !HumanSubsOnly(); }
// With LocalSide at 0 this computer is tied to neither side, so the test is false and both lineups
// stay reachable.
bool OtherComputersSide(int side) { return G().LocalSide > 0 && G().LocalSide != side; }
// A netHostSide of 0 switches the turn check off altogether: the click is then not held to the
// side whose call is due.
bool NotThisSidesTurn(int side, const ScreenTurn& turn) { return turn.netHostSide != 0 && CallingSide() != side; }
bool Underway() { return G().GameUnderway; }

const records::PlayerRecord& Player(int side, int player) {
  return league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}
std::string Trimmed(const records::PlayerRecord& p, records::TextAt<15> field) { return platform::Trim(p.Get(field)); }
std::string FirstAndLast(const records::PlayerRecord& p) {
  return Trimmed(p, pr::FirstName) + " " + Trimmed(p, pr::LastName);
}

int CurrentSlot(int side) { return G().BattingSlot[Z(side)]; }
// Gives 0 for a slot outside 1..10, which callers read as no batter.
int BatterInSlot(int side, int slot) {
  return slot >= 1 && slot <= 10 ? G().BattingOrder[Z(side)][Z(slot)] : 0;
}

// The run check matters because slot 1 can come up again with nobody out: nine batters would have
// reached with only three bases to hold them, so somebody must have scored.
bool FirstBatterOfTheGame() {
  const auto& g = G();
  const int bs = g.BattingSide;
  return bs == 1 && CurrentSlot(bs) == 1 && g.Inning == 1 && g.Outs == 0 && g.RunsBySide[Z(bs)] == 0;
}

bool AnyRunnerOn() {
  const auto& g = G();
  return g.RunnerOnBase[1] > 0 || g.RunnerOnBase[2] > 0 || g.RunnerOnBase[3] > 0;
}

// The designated hitter may not leave before he has batted while the opposing
// starter is still in; a second player in his slot has batted for it.
bool DesignatedHitterMustBat() {
  const auto& g = G();
  const int bs = g.BattingSide, fs = g.FieldingSide, slot = CurrentSlot(bs);
  if (slot < 1 || slot > 9 || g.SlotPositions[Z(bs)][Z(slot)] != kDesignatedHitter) return false;
  // A count of 1 means the opposing starter is the only pitcher used. BringInPitcher raises it
  // with the first reliever, which lifts the restriction.
  if (g.PitchersUsedCount[Z(fs)] != 1) return false;
  const int dh = BatterInSlot(bs, slot);
  if (dh <= 0 || g.SlotEntryCount[Z(bs)][Z(slot)] > 1) return false;
  return engine::tactics::GamePlateAppearances(Player(bs, dh)) == 0;
}

bool RainDelayJustHappened() { return engine::SharedPlay().RainDelayOnPlay != 0; }
bool PitcherMustBeReplaced() { return engine::Finder().PitcherInjuryRelief != 0 || G().PitcherForcedOut != 0; }

// The blank line goes in first to set the text apart. The index is worked out afresh for the
// second call, so the text follows the blank line once that has been counted.
void AddPlayLines(const std::string& text) {
  auto& g = G();
  engine::SetPlayLine(g, g.PlayLineCount + 1, "", 0);
  engine::SetPlayLine(g, g.PlayLineCount + 1, text, 0);
}

}  // namespace

int NetHostSide(const ScreenTurn& turn) { return turn.netHostSide != 0 ? turn.netHostSide : G().LocalSide; }
int NetClientSide(const ScreenTurn& turn) { return turn.netClientSide != 0 ? turn.netClientSide : G().LocalSide; }

int CallingSide() {
  const auto& g = G();
  const int deciding = engine::NextPlay().DecidingSide;
  // DecidingSide counts only while it names a side now batting or fielding; otherwise the
  // play-call turn decides. With DecidingSide 0, the offence's turn and side 2 at bat, the answer
  // is 2.
  if (IsSide(deciding) && (deciding == g.BattingSide || deciding == g.FieldingSide)) return deciding;
  return g.PlayCallTurn == engine::PlayCallTurn::Offense ? g.BattingSide : g.FieldingSide;
}

bool OffenceCallsShown() { return CallingSide() == G().BattingSide; }

Permission BatterClickTest(BatterControl control, const ScreenTurn& turn) {
  const auto& g = G();
  const int bs = g.BattingSide;
  // These beeps come before the computer-lineup message, so a click on the opponent's lineup never
  // explains itself with that message.
  if (OtherComputersSide(bs) || turn.turnLightRed) return kBeep;
  if (ComputerLineupLocked(bs)) return ComputerLineup();
  if (!Underway() || NotThisSidesTurn(bs, turn)) return kBeep;
  // Returned ahead of the first-batter and designated-hitter rules because this label only shows a
  // card and replaces nobody.
  if (control == BatterControl::OnDeckLabel) return {Verdict::Allowed, "", "", bs};
  if (FirstBatterOfTheGame()) return Message("You may not pinch hit for the first batter!", "Invalid Choice!");
  // A click on the picture skips the designated-hitter rule but not the first-batter rule above.
  if (control != BatterControl::Picture && DesignatedHitterMustBat())
    return Message("The DH must bat at least once or the opposing pitcher replaced before replacing the DH!",
                   "Invalid Choice!");
  return {Verdict::Allowed, "", "", bs};
}

// Runners belong to the batting side, so its lock and its turn are checked and its number goes
// back in the answer.
Permission RunnerClickTest(const ScreenTurn& turn) {
  const int bs = G().BattingSide;
  if (turn.turnLightRed) return kBeep;
  if (ComputerLineupLocked(bs)) return ComputerLineup();
  if (NotThisSidesTurn(bs, turn)) return kBeep;
  return {Verdict::Allowed, "", "", bs};
}

Permission FielderClickTest(FielderControl control, int position, const ScreenTurn& turn, bool rightButton) {
  const auto& g = G();
  const int fs = g.FieldingSide;
  if (position < 1 || position > 9) return kBeep;
  const bool noFielder = g.FieldersByPosition[Z(fs)][Z(position)] < 1;
  // Before anything has happened in the top of the first, the starting fielders stay as they are.
  // The one way through is another fielder's label at a position nobody holds, so a hole in the
  // field can still be filled.
  if (!AnyRunnerOn() && g.BattingSide == 1 && g.Inning == 1 && g.Outs == 0 && g.RunsBySide[1] == 0 &&
      !(control == FielderControl::OtherLabel && noFielder))
    return kBeep;
  if (OtherComputersSide(fs)) return kBeep;
  if (ComputerLineupLocked(fs)) return ComputerLineup();
  if (turn.turnLightRed || !Underway() || NotThisSidesTurn(fs, turn)) return kBeep;
  // Placed after the refusals, so a picture click can still beep or bring the computer-lineup
  // message; it is silent only where a label would have acted.
  if (control == FielderControl::Picture) return kSilent;
  // The right button's card is the fielding side's player whoever calls.
  if (rightButton) return {Verdict::Allowed, "", "", fs};
  int side = fs;
  // With the offence's calls up, the mound click shows the batting side's bullpen.
  if (position == 1 && OffenceCallsShown()) {
    side = g.BattingSide;
    // When the computer decides the defence, the mound click goes back to the fielding side's
    // bullpen, and only if the person makes its substitutions; otherwise it beeps.
    if (g.DefenseDecider == league::ManagerKind::Computer) {
      if (!HumanSubsOnly()) return kBeep;
      side = fs;
    }
  }
  return {Verdict::Allowed, "", "", side};
}

Permission PinchHitterTest(int side, int player, const ScreenTurn& turn) {
  const auto& g = G();
  if (turn.turnLightRed) return kBeep;
  // PinchHitterSent is set by SendPinchHitter for a bench-list entry, so further bench picks get
  // no response while the mark stands.
  if (!IsSide(side) || side == g.FieldingSide || !OffenceCallsShown() || g.ManagerKind[Z(g.BattingSide)] != league::ManagerKind::Human ||
      engine::NextPlay().PinchHitterSent == 1 || player < 1 || player > 100)
    return kSilent;
  return {Verdict::Allowed, "Enter " + FirstAndLast(Player(side, player)) + " to pinch hit?", "Please Confirm!", side};
}

Permission PitchingChangeTest(int side, int player, const ScreenTurn& turn) {
  const auto& g = G();
  if (!IsSide(side) || side == g.BattingSide || OffenceCallsShown() || g.ManagerKind[Z(g.FieldingSide)] != league::ManagerKind::Human ||
      turn.turnLightRed)
    return kSilent;
  const int current = g.FieldersByPosition[Z(side)][1];
  // The one-batter minimum is waived when relief needs no warm-up, the mound is empty, rain has
  // just delayed play or held up this side, or the pitcher has to come out.
  if (!g.ReliefWithoutWarmUp && current > 0 && !RainDelayJustHappened() && !PitcherMustBeReplaced() &&
      side != engine::Finder().RainDelaySide) {
    const auto line = engine::pitching::PitcherGameLine(side, current);
    // Either figure above zero frees him. A reliever who picks off a runner before finishing with
    // a batter has BF 0 and OUTS 1, and may be replaced.
    if (line.BF == 0 && line.OUTS == 0)
      return Message(platform::RTrim(Player(side, current).Get(pr::ShortName)) + " must face at least one batter!",
                     "Invalid Choice!");
  }
  if (!IsPlayer(player)) return kBeep;
  return {Verdict::Allowed, "Enter " + FirstAndLast(Player(side, player)) + " to pitch?", "Please Confirm!", side};
}

bool BullpenOpens(int side, const ScreenTurn& turn) {
  const auto& g = G();
  if (!IsSide(side)) return false;
  // Each test in turn, a later one overriding the earlier.
  bool opens = false;
  if (g.ManagerKind[Z(side)] == league::ManagerKind::Human) opens = true;
  if (g.ManagerKind[Z(side)] == league::ManagerKind::Computer && HumanSubsOnly()) opens = true;
  if (g.OffenseDecider == league::ManagerKind::Computer && g.BattingSide == side && !HumanSubsOnly()) opens = false;
  if (g.DefenseDecider == league::ManagerKind::Computer && g.FieldingSide == side && !HumanSubsOnly()) opens = false;
  // Each falls back to LocalSide when the turn names no side, so the tests below then compare
  // `side` with this computer's own.
  const int hostSide = NetHostSide(turn);
  const int clientSide = NetClientSide(turn);
  if (g.InternetConnected && hostSide != side) opens = false;
  if (g.Today.headToHead && clientSide != side) opens = false;
  if (g.LocalSide > 0 && CallingSide() != g.LocalSide) opens = false;
  return opens;
}

// An empty answer also comes back for an invalid side or player, so it does not prove that he may
// enter; BringInPitcher checks that separately.
std::string WarmUpQuestion(int side, int player) {
  const auto& g = G();
  if (!IsSide(side) || !IsPlayer(player)) return "";
  const bool rule = league::League().rules.LeagueRules.Get(records::league_rules::BullpenWarmUp) == 1;
  const bool ready = g.PitcherWarmUpState[Z(side)][Z(player)] == 2 || side == engine::Finder().RainDelaySide;
  if (!rule || RainDelayJustHappened() || ready || PitcherMustBeReplaced() || g.ReliefWithoutWarmUp) return "";
  return platform::RTrim(Player(side, player).Get(pr::ShortName)) + " is not warmed up yet...enter him anyway?";
}

bool SendPinchHitter(int side, int player, bool benchList) {
  auto& g = G();
  auto& next = engine::NextPlay();
  const int bs = g.BattingSide, fs = g.FieldingSide, slot = CurrentSlot(bs);
  if (side != bs || !IsSide(bs) || slot < 1 || slot > 10 || !IsPlayer(player)) return false;
  // A player who has left or already entered is refused here, before anything is written.
  if (engine::HasLeftGame(bs, player) || engine::HasEnteredGame(bs, player)) return false;
  // The old batter and his position are read now because the order and slot tables are overwritten
  // below.
  const int replaced = BatterInSlot(bs, slot);
  const int slotPosition = g.SlotPositions[Z(bs)][Z(slot)];
  // A designated hitter's replacement is the new designated hitter.
  const int position = slotPosition == kDesignatedHitter ? kDesignatedHitter : kPinchHitterPosition;
  const bool pitcherHasFaced = engine::pitching::PitcherGameLine(fs, g.FieldersByPosition[Z(fs)][1]).BF > 0;
  const bool twoStrikes = g.Strikes == 2;
  // The pinch hitter takes the slot and nothing more: the replaced batter's
  // position stands empty, and the box registers the new batter at his first
  // pitch as it does every player in the order.
  if (slotPosition >= 1 && slotPosition <= 9) g.FieldersByPosition[Z(bs)][Z(slotPosition)] = 0;
  g.BattingOrder[Z(bs)][Z(slot)] = player;
  g.SlotPositions[Z(bs)][Z(slot)] = position;
  // The designated hitter's place in the field table follows him.
  if (position == kDesignatedHitter) g.FieldersByPosition[Z(bs)][kDesignatedHitter] = player;
  // Slot 10 lies outside the nine batting places, so no batting game is credited there.
  if (slot <= 9)
    league::TeamLoader().GamePlayers[Z(bs)][Z(player)].BattingExtra(3).Set(records::batting_extras::Games, std::int16_t{1});
  engine::RenewFixedForGame(bs, player);

  // The defence gets its turn only against a pitcher who has faced somebody, in line with the
  // one-batter minimum in PitchingChangeTest.
  if (benchList && pitcherHasFaced) {
    g.PinchHitResponse[1] = 1;
    next.PinchHitterDefenseTurn = 1;
  }
  // The hand the new batter was sent up against, as the roster's pinch hit keeps it.
  const int mound = g.FieldersByPosition[Z(fs)][1];
  if (IsPlayer(mound)) engine::PitchingManager().PinchHitVersusThrows = Player(fs, mound).Get(pr::Throws);
  g.PinchHitTwoStrikes = twoStrikes ? 1 : 0;
  // Written only with two strikes, so the value belongs to this substitution only while
  // PinchHitTwoStrikes is 1.
  if (twoStrikes) engine::PitchingManager().PinchHitReplacedBatter = replaced;
  if (benchList) next.PinchHitterSent = 1;
  // Only a batter at the pinch hitter's place bats as one; a designated
  // hitter's replacement bats as the designated hitter, as the result finder reads it.
  if (position == kPinchHitterPosition) g.PinchHitterBatting = 1;
  g.CurrentBatter = player;
  engine::PitchingManager().LastSubstitutionKind = kPinchHitterKind;
  if (!engine::TheGame().Today.headToHead)
    AddPlayLines(platform::RTrim(Player(bs, player).Get(pr::ShortName)) + " is now batting for " +
                 engine::pitching::City(bs));
  // Calls made against the replaced batter are cleared so that they do not carry over to the new
  // one.
  g.IntentionalWalkOn = engine::CallState::Off;
  g.PickoffThrow = engine::CallState::Off;
  return true;
}

bool BringInPitcher(int side, int player, bool enterUnwarmed) {
  auto& g = G();
  if (!IsSide(side) || !IsPlayer(player)) return false;
  if (engine::HasLeftGame(side, player) || engine::HasEnteredGame(side, player)) return false;
  // Asked before any state changes, since the warm-up state it reads is rewritten below.
  const std::string question = WarmUpQuestion(side, player);
  if (!question.empty() && !enterUnwarmed) return false;

  // A reference into the game state: the writes to `warm` below change the stored value.
  auto& warm = g.PitcherWarmUpState[Z(side)][Z(player)];
  if (side == engine::Finder().RainDelaySide) warm = 2;
  // Coldness is what he lacks of the ready state 2: a state of 0 gives 2 and a state of 1 gives 1.
  // It is left alone when no question arose.
  if (!question.empty()) engine::Finder().NewPitcherColdness[Z(side)] = 2 - warm;
  auto& size = g.LineupSize[Z(side)];
  // The repaired size is stored as well, and then serves as the slot passed to PutPlayerInGame.
  if (size < 1 || size > 10) size = 9;

  const int outgoing = g.FieldersByPosition[Z(side)][1];
  if (outgoing > 0) engine::TakePlayerOutOfGame(side, outgoing);
  if (!engine::PutPlayerInGame(
          {.side = side, .player = player, .position = 1, .slot = size, .kind = engine::EntryKind::Reliever}))
    return false;
  // As the computer's reliever: the pitcher's place in slot 10 is always his.
  g.BattingOrder[Z(side)][Z(kDesignatedHitter)] = player;
  g.SlotPositions[Z(side)][Z(kDesignatedHitter)] = 1;
  g.FieldersByPosition[Z(side)][1] = player;
  g.CurrentPitcher = player;
  league::TeamLoader().GamePlayers[Z(side)][Z(player)].Pitching(engine::tactics::kGameSet).Set(
      records::pitching_line::Games, std::uint8_t{1});

  auto& count = g.PitchersUsedCount[Z(side)];
  // The starter is at index 1, so the first reliever goes to 2. Once the list is full the count
  // stops at the last index and the newest pitcher overwrites that entry.
  if (count < static_cast<int>(g.PitchersUsed[Z(side)].size()) - 1) ++count;
  g.PitchersUsed[Z(side)][Z(count)] = player;
  g.PitcherBalls[Z(side)][Z(player)] = 0;
  g.RecentPitchSpeeds[Z(side)] = {};
  // Cleared only after the coldness has been taken from it above.
  warm = 0;
  g.PitcherWarmUpCount[Z(side)][Z(player)] = 0;
  g.MoundVisitMade = 0;
  engine::PitchingManager().LastSubstitutionKind = kPitchingChangeKind;
  if (!engine::TheGame().Today.headToHead) {
    // Runs with the new pitcher already in the field table and in CurrentPitcher.
    engine::SetRunnerStealChances();
    const auto& rec = Player(side, player);
    AddPlayLines(platform::RTrim(rec.Get(pr::FirstName)) + " " + platform::RTrim(rec.Get(pr::LastName)) +
                 " is now pitching for " + engine::pitching::City(side));
  }
  return true;
}

}  // namespace halvar::game
