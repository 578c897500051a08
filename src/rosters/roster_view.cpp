/*
 * Reads and stores the roster window's choices in the program setup and answers its questions
 * about the league and the game. A stored tab past the last falls back to 0, and an unknown
 * statistics set to 1. Single choices go through KeepSetupChoice, while a tab's sort is two array
 * entries set in the edited setup and then saved together. The other functions read shared league
 * and game state at the moment of the call.
 */
#include "rosters/roster_view.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/game_state.h"
#include "league/files/club_face.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "league/files/slot_player.h"
#include "league/loader/team_loader.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "rosters/roster_form_lineups.h"

namespace halvar::rosters {

namespace gs = records::game_setup;

RosterSwitches RosterSetupSwitches() {
  const auto& setup = league::ProgramSetup();
  return {setup.Get(gs::RosterDisplayChoice) != 0, setup.Get(gs::RosterDisplaySetting17169) != 0,
          setup.Get(gs::GameLogSortOrder) == 0};
}

namespace {
constexpr int kMainTabs = 13;
// Sorts are kept for tabs 0 to 15, a wider range than the 0 to 12 accepted as the window's main
// tab.
constexpr int kStoredTabs = 16;
}  // namespace

int RosterStartTab() {
  const int tab = league::ProgramSetup().Get(gs::RosterWindowTab);
  // A stored 12 is returned as it is; a stored 13 opens tab 0, and the stored value is left alone.
  return tab < kMainTabs ? tab : 0;
}

bool SettledPhotoSwitch() {
  const int stored = league::ProgramSetup().Get(gs::RosterDisplaySetting17169);
  // A stored 3 is saved as 1 and still reads as on; 0 and 1 cause no write.
  if (stored > 1) league::KeepSetupChoice(gs::RosterDisplaySetting17169, 1);
  return stored != 0;
}

int StoredStatisticSet() {
  const int set = league::ProgramSetup().Get(gs::StatisticSetChoice);
  if (set == 1 || set == 2) return set;
  league::KeepSetupChoice(gs::StatisticSetChoice, 1);
  return 1;
}

void KeepStatisticSet(int set) {
  if (set == 1 || set == 2) league::KeepSetupChoice(gs::StatisticSetChoice, set);
}

void KeepRosterTab(int tab) {
  if (tab >= 0 && tab < kMainTabs) league::KeepSetupChoice(gs::RosterWindowTab, tab);
}

RosterSort StoredRosterSort(int tab) {
  if (tab < 0 || tab >= kStoredTabs) return {};
  const auto& setup = league::ProgramSetup();
  const auto t = static_cast<std::size_t>(tab);
  return {setup.Get(gs::RosterColumnsA, t), setup.Get(gs::RosterColumnsB, t)};
}

void KeepRosterSort(int tab, RosterSort sort) {
  if (tab < 0 || tab >= kStoredTabs) return;
  // An unchanged sort returns here, so the setup is neither edited nor saved for it.
  const RosterSort kept = StoredRosterSort(tab);
  if (kept.column == sort.column && kept.order == sort.order) return;
  auto& setup = league::EditedProgramSetup();
  const auto t = static_cast<std::size_t>(tab);
  // Clamped before the narrowing cast: column 300 is kept as 255, where the bare cast would wrap
  // it to 44.
  setup.Set(gs::RosterColumnsA, t, static_cast<std::uint8_t>(std::clamp(sort.column, 0, 255)));
  setup.Set(gs::RosterColumnsB, t, static_cast<std::uint8_t>(std::clamp(sort.order, 0, 2)));
  league::SaveGameSetup();
}

RosterDay RosterDate() {
  const auto& rules = league::League().rules;
  return {rules.RosterMonth, rules.RosterDay};
}

void EraseBattingRecordPlacesOutsideGame() {
  if (!league::Game().GameInProgress) engine::TheGame().LineupEntryByPlayer = {};
}

bool UseSavedLineup(int slot, int team, int lineup) {
  return LoadSavedLineup({slot, team}, lineup);
}

bool LinkedGame() { return engine::TheGame().LocalSide > 0; }

bool CardHeldBeforeLinkedPlay(int slot) {
  const auto& game = engine::TheGame();
  // Only the stretch where a linked game is in progress but not yet underway can hold the card.
  if (!LinkedGame() || !league::Game().GameInProgress || game.GameUnderway) return false;
  if (slot < 1 || slot > 2) return false;
  // Once both lineups are set for a linked game, the card could change what the peer was sent.
  const auto& positions = game.SlotPositions[static_cast<std::size_t>(slot)];
  for (int k = 1; k <= 9; ++k)
    if (positions[static_cast<std::size_t>(k)] == 0) return false;
  return true;
}

bool PlayerInactive(int slot, int place) {
  return place > 0 && league::SlotPlayer(slot, place).Get(records::player::Inactive) == 1;
}

// Cities B (club 1), B (club 2), A (club 3) come out as A 3, B 2, B 1, since the first swap moves
// club 1 to the end. Inactive clubs are dropped after the sort, so they too can affect the order
// of equal cities.
std::vector<TeamChoice> RosterTeamChoices() {
  std::vector<TeamChoice> named;
  for (const league::ClubFace& club : league::NamedClubs()) named.push_back({club.team, club.city});
  // The exchange sort the list has always had: equal cities may change places.
  for (std::size_t i = 0; i < named.size(); ++i)
    for (std::size_t j = i; j < named.size(); ++j)
      if (named[i].city > named[j].city) std::swap(named[i], named[j]);
  std::vector<TeamChoice> out;
  for (TeamChoice& c : named)
    if (league::ClubFaceOf(c.team).active) out.push_back(std::move(c));
  return out;
}

}  // namespace halvar::rosters
