#include "rosters/roster_view.h"

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "league/files/slot_player.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "rosters/roster_form_lineups.h"

namespace halvar::rosters {

RosterSwitches RosterSetupSwitches() {
  const auto& setup = league::ProgramSetup();
  namespace gs = records::game_setup;
  return {setup.Get(gs::RosterDisplayChoice) != 0, setup.Get(gs::RosterDisplaySetting17169) != 0,
          setup.Get(gs::GameLogSortOrder) == 0};
}

RosterDay RosterDate() {
  const auto& rules = league::League().rules;
  return {rules.RosterMonth, rules.RosterDay};
}

bool LoadClubForImport(int team) {
  league::Game().SideTeamNumber[1] = team;
  return league::LoadTeam(team, 1, engine::CurrentGameDay());
}

bool SaveEditedClub(int slot, int team) {
  return league::SaveTeam(team, slot);
}

bool UseSavedLineup(int slot, int team, int lineup) {
  return LoadSavedLineup({slot, team}, lineup);
}

bool LinkedGame() { return engine::TheGame().LocalSide > 0; }

bool PlayerInactive(int slot, int place) {
  return place > 0 && league::SlotPlayer(slot, place).Get(records::player::Inactive) == 1;
}

}  // namespace halvar::rosters
