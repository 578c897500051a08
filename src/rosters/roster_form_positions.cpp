// The position list and the player menu's "Pinch Hit" and "Pitch".
#include "rosters/roster_form_positions.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/pitching/pitching_common.h"
#include "engine/manager/pitching/pitching_state.h"
#include "engine/manager/substitution.h"
#include "engine/manager/tactics_decisions.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "rosters/lineup_peer.h"
#include "rosters/roster_form_game.h"
#include "rosters/roster_form_rules.h"
#include "rosters/roster_form_state.h"

namespace halvar::rosters {

using namespace form_rules;

std::vector<std::string> NewPitcherSpotRows(int side) {
  const auto& g = engine::TheGame();
  const auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)];
  const auto& names = league::League().names.PositionNames;
  std::vector<std::string> rows;
  for (int k = 1; k <= 9; ++k) {
    const int p = g.BattingOrder[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
    const int pos = g.SlotPositions[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
    // The last name as stored (15 characters) keeps the positions in one column.
    std::string row = platform::Str(k) + " ";
    row += p >= 1 && p <= league::kRosterPlaceCount ? players[static_cast<std::size_t>(p)].Get(records::player::LastName)
                                                    : std::string(15, ' ');
    if (pos >= 0 && static_cast<std::size_t>(pos) < names.size()) row += names[static_cast<std::size_t>(pos)];
    rows.push_back(std::move(row));
  }
  return rows;
}

namespace {

namespace pr = records::player;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

constexpr int kPitcher = 1;
constexpr int kDesignatedHitter = 10;
constexpr int kPitcherLine = 10;
constexpr int kPinchHitterKind = 100;
constexpr int kPositionChangeKind = 90;  // plus the position given

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

void DropPick() {
  RosterForm().HighlightedPlayer = 0;
}

// The batting slot of the side's pitcher: the last of 1..9 at position 1,
// 10 while the designated hitter bats for him, 0 when he has none.
int PitcherSlot(int side) {
  const auto& g = G();
  for (int k = 9; k >= 1; --k)
    if (g.SlotPositions[Z(side)][Z(k)] == kPitcher) return k;
  return g.SideUsesDH[Z(side)] ? kPitcherLine : 0;
}

bool PlayHasBegun() {
  const auto& g = G();
  return g.RunnerOnBase[1] > 0 || g.RunnerOnBase[2] > 0 || g.RunnerOnBase[3] > 0 || g.Inning > 1 || g.Outs > 0;
}

// The change's play-by-play line; a person facing a computer side is also
// told in a box (its own text where it differs from the line).
void Announce(int side, const std::string& line, const std::string& title, const std::string& told = {}) {
  AddPlayLines(line);
  const auto& g = G();
  if (g.ManagerKind[Z(Other(side))] == league::ManagerKind::Human && g.ManagerKind[Z(side)] == league::ManagerKind::Computer)
    platform::ShowMessage(told.empty() ? line : told, title);
}

// The designated hitter goes into the field, so the pitcher takes a
// batting slot. False when the change is cancelled.
bool DesignatedHitterTakesField(int side, int s, const NewPitcherSpotChooser& chooseSpot) {
  auto& g = G();
  auto& order = g.BattingOrder[Z(side)];
  auto& positions = g.SlotPositions[Z(side)];
  auto& fielders = g.FieldersByPosition[Z(side)];
  const int pitcher = fielders[kPitcher];
  if (PitcherSlot(side) == kPitcherLine) {
    const int k = chooseSpot ? chooseSpot(side) : kNoNewPitcherSpot;
    if (k < 1 || k > 9 || k == s) return false;
    const int removed = order[Z(k)];
    if (IsPlayer(removed) && removed != pitcher) engine::TakePlayerOutOfGame(side, removed);
    const int old = positions[Z(k)];
    if (old >= 1 && old <= kDesignatedHitter) fielders[Z(old)] = 0;
    if (IsPlayer(pitcher))
      engine::PutPlayerInGame({.side = side, .player = pitcher, .position = kPitcher, .slot = k,
                               .kind = engine::EntryKind::DefensiveSubstitute});
  } else {
    // The pitcher already bats: only the designated hitter goes.
    std::string open = "?";
    for (int pos = 9; pos >= 2 && open == "?"; --pos) {
      bool held = false;
      for (int k = 1; k <= 9; ++k) held = held || positions[Z(k)] == pos;
      if (!held) open = PositionName(pos);
    }
    if (!platform::AskYesNoIrreversible("Remove the DH who is hitting for the " + open + "?",
                                        "Remove the DH who is hitting for the " + open + "?", false))
      return false;
  }
  g.SideUsesDH[Z(side)] = false;
  engine::ComputerManager().lineups.DHBattingSlot[Z(side)] = 0;
  order[kPitcherLine] = 0;
  return true;
}

// A player put where he never played, asked about outside the
// pre-game; false on No.
bool MayPlayThere(int side, int r, int q) {
  const auto& g = G();
  if (q < 1 || q > 9 || (InGame() && !g.GameUnderway)) return true;
  const records::PlayerRecord& rec = Player(side, r);
  const bool played = rec.Fielding(q, 1).Get(fl::Games) != 0 || rec.Get(pr::RangeRating, Z(q)) != 0;
  if (played) return true;
  const std::string q2 = platform::Trim(rec.Get(pr::FirstName)) + " " + platform::Trim(rec.Get(pr::LastName)) + " is not a " +
                         FullName(q) + "! Play him there?";
  const bool yes = platform::AskYesNoIrreversible(q2, "Player Out Of Position!", false);
  DropPick();
  return yes;
}

// Under way: the slot's player to position q through the
// engine, with the play-by-play line of the change.
void ChangeInGame(int side, int s, int q) {
  auto& g = G();
  const int r = g.BattingOrder[Z(side)][Z(s)];
  const bool fielding = side == g.FieldingSide && !engine::TheGame().Today.headToHead;
  const bool backOnMound = q == kPitcher && Player(side, r).Pitching(3).Get(pl::Games) != 0;
  // The outgoing pitcher is the list's last, also when his slot was given up
  // first and the mound stands empty.
  auto& count = g.PitchersUsedCount[Z(side)];
  auto& used = g.PitchersUsed[Z(side)];
  const int outgoing = count >= 1 && count < static_cast<int>(used.size()) ? used[Z(count)] : 0;
  if (q == kPitcher && fielding && outgoing != r) {
    if (IsPlayer(outgoing) && engine::pitching::PitcherGameLine(side, outgoing).BF == 0) --count;
    if (count < static_cast<int>(used.size()) - 1) ++count;
    used[Z(count)] = r;
  }
  engine::PutPlayerInGame({.side = side, .player = r, .position = q, .slot = s,
                           .kind = q == kPitcher ? engine::EntryKind::Reliever : engine::EntryKind::DefensiveSubstitute,
                           .logText = q == kPitcher ? platform::Trim(Player(side, r).Get(pr::LastName)) + "> pitching" : "",
                           .noteInning = q == kPitcher, .markFirst = q != kPitcher});
  if (q != kPitcher) {
    const std::string line = ShortName(side, r) + " is now playing " + PositionName(q) + " for " + City(side);
    if (fielding) Announce(side, line, line);
    return;
  }
  g.BattingOrder[Z(side)][kPitcherLine] = r;
  g.CurrentPitcher = r;
  g.MoundVisitMade = 0;
  if (!fielding) return;
  engine::SetRunnerStealChances();
  const std::string pitching = ShortName(side, r) + " is now pitching for " + City(side);
  if (backOnMound) {
    engine::Finder().PitcherReturnedMark = 1;
    Announce(side, ShortName(side, r) + " is back on the mound", "Pitching Change!", pitching);
  } else {
    Player(side, r).Pitching(3).Set(pl::Games, std::uint8_t{1});
    Announce(side, pitching, "Pitching Change!");
  }
}

}  // namespace

ChangeResult ChoosePosition(int shownSide, int q, const NewPitcherSpotChooser& chooseSpot) {
  auto& g = G();
  // A head-to-head screen changes only its own side's defence.
  const int side = engine::TheGame().Today.headToHead && g.LocalSide > 0 ? g.LocalSide : shownSide;
  const int s = RosterForm().SelectedLineupSlot;
  if (!Side(side) || q < 1 || q > kDesignatedHitter) return ChangeResult::Ignored;
  if (s == kPitcherLine) return ChangeResult::Ignored;
  if (OtherComputersSide(side)) return Refuse("You may not change your opponents defense!"), ChangeResult::Refused;
  if (InGame() && ComputerLocked(side)) return ChangeResult::Beep;
  auto& order = g.BattingOrder[Z(side)];
  auto& positions = g.SlotPositions[Z(side)];
  auto& fielders = g.FieldersByPosition[Z(side)];
  if (s < 1 || s > 9 || !IsPlayer(order[Z(s)]))
    return Refuse("You must highlight an occupied lineup spot!", "No lineup spot selected!"), ChangeResult::Refused;
  const bool underway = Underway();
  if (underway && side == g.BattingSide)
    return Refuse("You can't change defensive positions while at bat!"), ChangeResult::Refused;
  if (underway && !IsPlayer(fielders[kPitcher]) && q != kPitcher)
    return Refuse("A new pitcher must be selected before assigning new defensive positions!"), ChangeResult::Refused;
  if (underway && g.SideUsesDH[Z(side)] && positions[Z(s)] == kDesignatedHitter && q != kDesignatedHitter &&
      !DesignatedHitterTakesField(side, s, chooseSpot))
    return ChangeResult::Refused;
  if (underway && q == kDesignatedHitter && s != engine::ComputerManager().lineups.DHBattingSlot[Z(side)])
    return Refuse("You may not change the DH lineup location!"), ChangeResult::Refused;
  if (underway && q == kPitcher && !MayReplacePitcher(side, false, false)) return ChangeResult::Refused;
  if (PitcherSlot(side) == kPitcherLine && q == kPitcher && PlayHasBegun()) {
    const char* lose = "Enter the pitcher into the batting order and lose your DH?";
    if (!platform::AskYesNoIrreversible(lose, lose, false)) return ChangeResult::Refused;
    g.SideUsesDH[Z(side)] = false;
    for (int k = 1; k <= 9; ++k)
      if (positions[Z(k)] == kDesignatedHitter) positions[Z(k)] = 0;
  }
  const int r = order[Z(s)];
  if (!MayPlayThere(side, r, q)) return ChangeResult::Refused;

  // The slot gives up its old position and every other slot gives up q, the
  // pitcher's tenth line too when another slot is given the mound.
  const int old = positions[Z(s)];
  if (old >= 1 && old <= kDesignatedHitter && fielders[Z(old)] == r) fielders[Z(old)] = 0;
  for (int k = 1; k <= 10; ++k)
    if (k != s && positions[Z(k)] == q) positions[Z(k)] = 0;
  if (underway) {
    ChangeInGame(side, s, q);
  } else {
    positions[Z(s)] = q;
    fielders[Z(q)] = r;
    if (q == kPitcher) {
      order[kPitcherLine] = r;
      g.MoundVisitMade = 0;
    }
    if (q == kDesignatedHitter) engine::ComputerManager().lineups.DHBattingSlot[Z(side)] = s;
  }
  engine::PitchingManager().LastSubstitutionKind = kPositionChangeKind + q;
  SendLineupWhenHeadToHead();
  return ChangeResult::Made;
}

ChangeResult PinchHit(int side) {
  auto& g = G();
  if (!Side(side) || !Underway() || side != g.BattingSide) return ChangeResult::Ignored;
  if (OtherComputersSide(side)) return ChangeResult::Beep;
  const int p = RosterForm().HighlightedPlayer;
  if (!IsPlayer(p)) return Refuse("You must highlight a pinch hitter!", "No player highlighted!"), ChangeResult::Refused;
  const std::string name = ShortName(side, p);
  // One out of the game comes back no more: having pitched in it he has
  // played; hurt or not available today he is not available.
  const bool pitched = Player(side, p).Pitching(3).Get(pl::Games) != 0;
  if (g.LineupEntryByPlayer[Z(side)][Z(p)] > 0 || (engine::HasLeftGame(side, p) && pitched))
    return RefuseStop(name + " has already played!", "Already played!"), ChangeResult::Refused;
  for (int k = 1; k <= 10; ++k)
    if (g.BattingOrder[Z(side)][Z(k)] == p)
      return RefuseStop(name + " is already in the lineup!", "Already in the lineup!"), ChangeResult::Refused;
  if (engine::HasLeftGame(side, p)) return Refuse(name + " is not available!"), ChangeResult::Refused;
  if (Player(side, p).Get(pr::Inactive) == 1)
    return Refuse(platform::Trim(Player(side, p).Get(pr::LastName)) + " is not available!"), ChangeResult::Refused;
  const int b = g.BattingSlot[Z(side)];
  const int selected = RosterForm().SelectedLineupSlot >= 1 ? RosterForm().SelectedLineupSlot : b;
  if (selected >= 1 && selected <= 9 && !MayReplaceDesignatedHitter(side, selected, "Warning!")) return ChangeResult::Refused;
  if (!Ask("Enter " + name + " to hit?", "Please confirm!")) return ChangeResult::Refused;
  if (b < 1 || b > 9) return ChangeResult::Refused;
  const int replaced = g.BattingOrder[Z(side)][Z(b)];
  g.PinchHitTwoStrikes = g.Strikes == 2 ? 1 : 0;
  if (g.Strikes == 2) engine::PitchingManager().PinchHitReplacedBatter = replaced;
  EnterBatterOrRunner(side, p, b);
  engine::PitchingManager().LastSubstitutionKind = kPinchHitterKind;
  if (!engine::TheGame().Today.headToHead) Announce(side, name + " is now batting for " + City(side), "New Batter!");
  SendLineupWhenHeadToHead();
  g.IntentionalWalkOn = engine::CallState::Off;
  g.PickoffThrow = engine::CallState::Off;
  DropPick();
  const int fs = g.FieldingSide;
  if (g.ManagerKind[Z(fs)] == league::ManagerKind::Computer || (g.ManagerKind[Z(fs)] == league::ManagerKind::Human && league::League().setup.GameSetup.Get(records::game_setup::ComputerManagesBothDefenses) == 1 && g.LocalSide == 0))
    engine::SetDefensiveAlignment();
  // The hand the new batter was sent up against.
  const int mound = g.FieldersByPosition[Z(fs)][kPitcher];
  if (IsPlayer(mound)) engine::PitchingManager().PinchHitVersusThrows = Player(fs, mound).Get(pr::Throws);
  return ChangeResult::Made;
}

ChangeResult PitchIn(int side, const DoubleSwitchChooser& chooseSlot) {
  auto& g = G();
  if (!Side(side) || !Underway() || side != g.FieldingSide) return ChangeResult::Ignored;
  if (OtherComputersSide(side)) return ChangeResult::Beep;
  const int p = RosterForm().HighlightedPlayer;
  if (!IsPlayer(p)) return Refuse("You must highlight a pitcher!", "No player highlighted!"), ChangeResult::Refused;
  const std::string name = ShortName(side, p);
  // Whether he has played or stands in the lineup, the mound's own rules,
  // then whether he may take part today (one put out of the game may not).
  std::string refusal, title;
  if (!MayEnterToPitch(side, p, refusal, title)) {
    // Having played or standing in the lineup is refused with the stop icon.
    if (title == "Already played!" || title == "Already in the lineup!") RefuseStop(refusal, title);
    else Refuse(refusal, title);
    return ChangeResult::Refused;
  }
  if (!MayReplacePitcher(side, false, true)) return ChangeResult::Refused;
  if (!MayPitchToday(side, p, refusal)) return Refuse(refusal), ChangeResult::Refused;
  int slot = PitcherSlot(side);
  if (slot == 0)
    return Refuse("After pulling the DH you must specify where to place the pitcher.", "Pitcher spot not specified"),
           ChangeResult::Refused;
  if (!Ask("Enter " + name + " to pitch?")) return ChangeResult::Refused;
  const int count = g.PitchersUsedCount[Z(side)];
  if (count > 0) {
    const int last = g.PitchersUsed[Z(side)][Z(count)];
    if (IsPlayer(last) && (Player(side, last).Get(pr::InjuredUntilDay) != 0 ||
                           league::TeamLoader().OutOfGame[Z(side)][Z(last)] == 1))
      engine::Finder().PitcherInjuryRelief = 1;
  }
  if (side == engine::Finder().RainDelaySide) g.PitcherWarmUpState[Z(side)][Z(p)] = 2;
  if (!WarmEnough(side, p, name + " is not warmed up yet...enter him anyway?")) return ChangeResult::Refused;
  if (slot >= 1 && slot <= 9) {
    // While the pitcher bats the new one may take another slot.
    const int k = chooseSlot ? chooseSlot(side, p) : slot;
    if (k < 1 || k > 9) return ChangeResult::Refused;
    if (k != slot) {
      const int removed = g.BattingOrder[Z(side)][Z(k)];
      if (IsPlayer(removed)) engine::TakePlayerOutOfGame(side, removed);
      g.SlotPositions[Z(side)][Z(k)] = 0;
      // The old pitcher's slot is left empty and without a position for a
      // further substitution: with position 1 it would still read as the mound's.
      g.SlotPositions[Z(side)][Z(slot)] = 0;
    }
    slot = k;
  }
  EnterPitcher(side, p, slot, true);
  engine::PitchingManager().LastSubstitutionKind = kPositionChangeKind + kPitcher;
  SendLineupWhenHeadToHead();
  DropPick();
  return ChangeResult::Made;
}

}  // namespace halvar::rosters
