// The daily-lineup store of the feed tools and its emptying.
#include "devtools/feeds/daily_lineup_store.h"

#include "devtools/devtool_tools.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/loader/load_manager_records.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "platform/files.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"

namespace halvar::devtools::feeds {

namespace {
// Reads, sets and empties the daily lineups that a club keeps across its manager record and its
// lineup record. Entries are reached through the league's in-memory tables, indexed by club
// number, and a change stays there until a save or a record write. Emptying has two routes: one
// loads each active club into slot 1, sets its entries to zero and saves it; the other copies the
// two records out of the manager file, zeroes only the lineup bytes and writes the records back.
// Both stop at the first club that fails.
std::size_t At(int team) { return static_cast<std::size_t>(team); }
}  // namespace

// The record function takes the slot before the game, the reverse of this signature; swapping the
// two would compile, as both are ints.
records::DailyLineupEntry DailyLineupAt(int team, int month, int day, int game, int slot) {
  auto& t = league::League().teams;
  return records::GetDailyLineupEntry(t.ManagerTable[At(team)], t.LineupTable[At(team)], month, day, slot, game);
}

// Player and position are each stored in one byte, so both must lie in 0 to 255: the cast keeps
// only the low eight bits. As in DailyLineupAt, slot goes before game in the call.
void SetDailyLineupAt(int team, int month, int day, int game, int slot, int player, int position) {
  auto& t = league::League().teams;
  records::SetDailyLineupEntry(t.ManagerTable[At(team)], t.LineupTable[At(team)], month, day, slot, game,
                               {static_cast<std::uint8_t>(player), static_cast<std::uint8_t>(position)});
}

// Visits 31 days in every month, so the cells of dates such as 30 February are covered too: 12 x
// 31 x 10 x 2 = 7440 entries.
void ClearTeamDailys(int team) {
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      for (int slot = 1; slot <= kDailySlots; ++slot)
        for (int game = 1; game <= 2; ++game) SetDailyLineupAt(team, month, day, game, slot, 0, 0);
}

// The side entry is set before the load and is not put back when the load fails, so after false
// the slot still names this club.
bool LoadTeamInto(int slot, int team) {
  league::Game().SideTeamNumber[static_cast<std::size_t>(slot)] = team;
  return league::LoadTeam(team, slot, engine::TheGame().Today);
}

bool SaveTeamFrom(int slot, int team, std::string* problem) {
  league::Game().SideTeamNumber[static_cast<std::size_t>(slot)] = team;
  if (league::SaveTeam(team, slot)) return true;
  if (problem) *problem = "Team " + std::to_string(team) + " could not be saved: " + league::League().MessageText;
  return false;
}

// Whatever slot 1 held is replaced. Clubs ahead of a failing one have already been through
// SaveTeamFrom when this returns false.
bool ClearDailysOfActiveTeams(std::string* problem) {
  const auto& teams = league::League().teams.TeamTable;
  for (int team = 1; team <= league::kLeagueTeams; ++team) {
    if (teams[At(team)].Get(records::team::Active) != 1) continue;
    if (!LoadTeamInto(1, team)) {
      if (problem) *problem = "Team " + std::to_string(team) + " could not be loaded.";
      return false;
    }
    ClearTeamDailys(team);
    if (!SaveTeamFrom(1, team, problem)) return false;
  }
  return true;
}

void ClearClubDailyLineups(int club) {
  // Each grid descriptor gives its own byte offset and width, so exactly that stretch of the
  // record becomes zero and the bytes around it stay. Players and positions are separate grids,
  // hence the pairs below.
  auto zero = [](auto& record, const auto& grid) {
    std::fill_n(record.bytes.begin() + static_cast<std::ptrdiff_t>(grid.offset), grid.kWidth, std::uint8_t{0});
  };
  auto& manager = league::League().teams.ManagerTable[At(club)];
  zero(manager, records::manager::DailyLineupPlayers);
  zero(manager, records::manager::DailyLineupPositions);
  auto& lineup = league::League().teams.LineupTable[At(club)];
  zero(lineup, records::lineup::EarlyDailyLineupPlayers);
  zero(lineup, records::lineup::EarlyDailyLineupPositions);
  zero(lineup, records::lineup::LateDailyLineupPlayers);
  zero(lineup, records::lineup::LateDailyLineupPositions);
}

bool ClearDailys(std::string* problem) {
  league::LoadLeagueTeams();
  const auto file = league::leaguefile::InLeagueFolder(records::manager::kFileName);
  // Read once before the loop, so every club's records come from the same bytes, whatever is
  // written for the clubs before it. GetRecord then replaces the in-memory records, and edits not
  // yet in the file are dropped from them.
  const auto bytes = platform::ReadWholeFile(file.host);
  if (!bytes) {
    *problem = "The manager file " + file.windowsPath + " could not be read.";
    return false;
  }
  auto& teams = league::League().teams;
  for (int club = 1; club <= league::kLeagueTeams; ++club) {
    if (teams.TeamTable[At(club)].Get(records::team::Active) != 1) continue;
    // The club's own records as the file holds them: nothing but the daily lineups changes.
    league::leaguefile::GetRecord(*bytes, records::manager::kRecordLength, records::manager::ManagerRecordNumber(club),
                                  teams.ManagerTable[At(club)].span());
    league::leaguefile::GetRecord(*bytes, records::manager::kRecordLength, records::manager::LineupRecordNumber(club),
                                  teams.LineupTable[At(club)].span());
    ClearClubDailyLineups(club);
    if (!league::WriteManagerRecords(club, true)) {
      *problem = "The daily lineups of club " + std::to_string(club) + " could not be written to " + file.windowsPath +
                 ".";
      return false;
    }
  }
  return true;
}


// The button asks nothing and says nothing: it clears at once.
int ClearAllDailyLineupsTool(const DevtoolSettings&, DevtoolOutput& out) {
  return tools::InLeagueCommit("clearing of the daily lineups", out, ClearDailys) ? 0 : 1;
}

}  // namespace halvar::devtools::feeds
