// Franchise duplicate removal.
#include "devtools/franchise_duplicates.h"

#include "devtools/devtool_tools.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::devtools {

namespace pr = records::player;
namespace tr = records::team;

namespace {

// Places in a team slot are numbered from 1 to this, so index 0 is not visited by the loops below.
constexpr int kPlaces = 100;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

bool Active(int team) { return league::League().teams.TeamTable[Z(team)].Get(tr::Active) == 1; }

// Two records count as the same man only when both names and both hands agree; a namesake who bats
// or throws the other way is left alone.
std::string IdentityKey(const records::PlayerRecord& p) {
  return p.Get(pr::FirstName) + p.Get(pr::LastName) + p.Get(pr::Bats) + p.Get(pr::Throws);
}

// The slot's team number is set before the loader runs, and a failure carries the league's message
// text on to the caller.
bool Load(int slot, int team, std::string* problem) {
  league::Game().SideTeamNumber[Z(slot)] = team;
  if (league::LoadTeam(team, slot, engine::TheGame().Today)) return true;
  *problem = "Team " + std::to_string(team) + " could not be loaded. " + league::League().MessageText;
  return false;
}

bool Save(int slot, int team, std::string* problem) {
  league::Game().SideTeamNumber[Z(slot)] = team;
  if (league::SaveTeam(team, slot)) return true;
  *problem = "Team " + std::to_string(team) + " could not be saved. " + league::League().MessageText;
  return false;
}

// Off the team: club 0 in his own record, written now (the saver writes a
// place only through the roster list), and his place in that list emptied.
bool TakeOff(int slot, int team, int place, std::string* problem) {
  auto& player = league::TeamLoader().GamePlayers[Z(slot)][Z(place)];
  auto& roster = league::League().teams.TeamTable[Z(team)];
  // Read before the list entry is zeroed below, since it is the only link here from the place to
  // the player's record.
  const int number = roster.Get(tr::RosterRecordNumbers, Z(place));
  player.Set(pr::TeamNumber, 0);
  // A place with no record number has nothing to write, but is still emptied.
  if (number > 0) {
    const auto file = league::leaguefile::InLeagueFolder(pr::kFileName);
    platform::RecordFile players(file.host, pr::kRecordLength);
    if (!players.Write(number, player.span())) {
      *problem = "Record " + std::to_string(number) + " of " + file.windowsPath + " could not be written.";
      return false;
    }
  }
  roster.Set(tr::RosterRecordNumbers, Z(place), 0);
  return true;
}

}  // namespace

bool DeleteDuplicateFranchisePlayers(int* takenOff, std::string* problem) {
  auto& L = league::TeamLoader();
  const auto& salary = league::League().teams.RosterSalaryValues;
  *takenOff = 0;
  // Each pair of teams is met once, lower number first: with teams 1, 2 and 3 the pairs are 1-2,
  // 1-3 and 2-3. Team `a` stays in slot 1 while slot 2 takes each later team in turn.
  for (int a = 1; a < tr::kLeagueTeams; ++a) {
    if (!Active(a)) continue;
    if (!Load(1, a, problem)) return false;
    for (int b = a + 1; b <= tr::kLeagueTeams; ++b) {
      if (!Active(b)) continue;
      if (!Load(2, b, problem)) return false;
      for (int p = 1; p <= kPlaces; ++p) {
        for (int q = 1; q <= kPlaces; ++q) {
          // Looked at again each time: a player just taken off belongs to no team.
          const auto& first = L.GamePlayers[1][Z(p)];
          const auto& second = L.GamePlayers[2][Z(q)];
          if (first.Get(pr::TeamNumber) != a || second.Get(pr::TeamNumber) != b) continue;
          if (IdentityKey(first) != IdentityKey(second)) continue;
          // The lower value loses his place, and on a tie the second team's copy goes: 50 against
          // 80 takes him off `a`, 80 against 80 off `b`.
          const bool firstLower = salary[1][Z(p)] < salary[2][Z(q)];
          if (!(firstLower ? TakeOff(1, a, p, problem) : TakeOff(2, b, q, problem))) return false;
          ++*takenOff;
        }
      }
      // Saved before the next load reuses slot 2, and so that a later round finds this team
      // without the players taken off.
      if (!Save(2, b, problem)) return false;
    }
    // Slot 1 gathers the removals of the whole inner loop, so one save at its end is enough.
    if (!Save(1, a, problem)) return false;
  }
  return true;
}

int DeleteDuplicateFranchisePlayersTool(const DevtoolSettings&, DevtoolOutput& out) {
  // Declining either question returns 0 before any team is loaded.
  if (!out.AskWithStop("ARE YOU SURE?!?!?", "CAREFUL MARN!")) return 0;
  if (!out.AskWithStop("Perform On " + league::League().folders.LeagueFolder, "VERIFY PLEASE!")) return 0;
  out.SetBusy(true);
  int takenOff = 0;
  const bool ok = tools::InLeagueCommit("franchise duplicate removal", out, [&takenOff](std::string* problem) {
    return DeleteDuplicateFranchisePlayers(&takenOff, problem);
  });
  // Cleared ahead of the check so that a failed run does not leave the busy state on.
  out.SetBusy(false);
  if (!ok) return 1;
  out.Message("DONE!");
  return 0;
}

}  // namespace halvar::devtools
