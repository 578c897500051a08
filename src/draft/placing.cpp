/*
 * Signs a free agent to a club and lists a club's players. PutPlayerOnTeam checks the request,
 * rereads the club from the file, finds a place, has Drafted build the player's new record, writes
 * both records and only then enters the pick in the league tables. Drafted borrows a place in the
 * team loader's slot 1 for that work and gives it back. LoadDraftingTeam fills a loader slot, and
 * LoadedClubPlayers reads that slot when it holds the club, else the league tables.
 */
#include "draft/placing.h"

#include "draft/draft_state.h"
#include "draft/pool.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/loader/kept_club_records.h"
#include "league/loader/team_loader.h"
#include "league/ratings/usage_preferences.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::draft {

namespace pl = records::player;
namespace tm = records::team;
namespace lf = league::leaguefile;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// The player's record after the draft: team, round, ratings, preferences, targets.
records::PlayerRecord Drafted(const records::PlayerRecord& before, int team, int round) {
  auto& loader = league::TeamLoader();
  // Place 1 of slot 1 is the scratch place the preferences read; what it
  // held is put back, so a club loaded there is left whole.
  const records::PlayerRecord held = loader.GamePlayers[1][1];
  records::PlayerRecord& p = loader.GamePlayers[1][1];
  p = before;
  // Round 0 leaves the draft round already in the record.
  if (round > 0) p.Set(pl::DraftRound, round);
  // A range rating stays only at positions where he has fielding games; the other positions drop
  // to 0.
  for (int q = 1; q <= 9; ++q)
    if (p.Fielding(q, 1).Get(records::fielding_line::Games) == 0) p.Set(pl::RangeRating, Z(q), 0);
  p.Set(pl::TeamNumber, team);
  league::SetDefaultPlayerUsagePreferences(team, 1, 1);
  // p refers to the scratch place itself, so the result is copied out before the place gets its
  // old record back.
  records::PlayerRecord after = p;
  loader.GamePlayers[1][1] = held;
  after.Set(pl::AtBatsTarget, after.RealBattingTotals().Get(records::batting_line::AtBats));
  const auto line = after.Pitching(1);
  after.Set(pl::GamesTarget, line.Get(records::pitching_line::Games));
  after.Set(pl::GamesStartedTarget, line.Get(records::pitching_line::GamesStarted));
  // Whole innings only: 200 outs give a target of 66.
  after.Set(pl::InningsTarget, line.Get(records::pitching_line::OutsPitched) / 3);
  return after;
}

}  // namespace

std::string PlacementMessage(Placement p) {
  switch (p) {
    case Placement::Placed: return "";
    case Placement::NoTeam: return "You must specify a team!";
    case Placement::NoPlayer: return "You must specify a player!";
    case Placement::NotDraftable:
      return "This player's record number is above 32767, past what a roster place can hold: he cannot be drafted.";
    case Placement::NotFreeAgent: return "This player is no longer a free agent!";
    case Placement::TeamFull: return "This team is full!";
    case Placement::NotWritten: return "The pick could not be written; nothing was changed.";
  }
  return "";
}

int FirstEmptyPlace(int team) {
  if (team < 1 || team > tm::kLeagueTeams) return 0;
  const auto& t = league::League().teams.TeamTable[Z(team)];
  // Places count from 1, which leaves 0 free to mean that none is empty; record number 0 marks an
  // empty place.
  for (int k = 1; k <= tm::kRosterPlaces; ++k)
    if (t.Get(tm::RosterRecordNumbers, Z(k)) == 0) return k;
  return 0;
}

Placement PutPlayerOnTeam(int record, int team, int round) {
  if (team < 1 || team > tm::kLeagueTeams) return Placement::NoTeam;
  if (record <= 0) return Placement::NoPlayer;
  // IsDraftable refuses these numbers too, so this test must come first for the caller to get the
  // more exact answer.
  if (record > kLastDraftableRecord) return Placement::NotDraftable;
  if (!IsDraftable(record)) return Placement::NotFreeAgent;
  auto& lg = league::League();
  // The club's record as the file holds it now.
  records::TeamRecord club;
  {
    platform::RecordFile teams(lf::InLeagueFolder(tm::kFileName).host, tm::kRecordLength);
    if (!teams.IsOpen() || !teams.Read(team, club.span())) return Placement::NotWritten;
  }
  // FirstEmptyPlace searches the table, not club, so the fresh row has to be in the table before
  // the call.
  lg.teams.TeamTable[Z(team)] = club;
  const int place = FirstEmptyPlace(team);
  if (place == 0) return Placement::TeamFull;
  const records::PlayerRecord after = Drafted(lg.rules.DatabasePlayers[Z(record)], team, round);
  club.Set(tm::RosterRecordNumbers, Z(place), record);
  platform::RecordFile teams(lf::InLeagueFolder(tm::kFileName).host, tm::kRecordLength);
  platform::RecordFile players(lf::InLeagueFolder(pl::kFileName).host, pl::kRecordLength);
  // The player is written only after the club's write succeeded, and the pick reaches the tables
  // below only after both.
  if (!teams.Write(team, club.span()) || !players.Write(record, after.span())) return Placement::NotWritten;
  lg.teams.TeamTable[Z(team)] = club;
  lg.rules.DatabasePlayers[Z(record)] = after;
  league::DropKeptRecordsOfClub(team);
  return Placement::Placed;
}

bool LoadDraftingTeam(int team, int slot) {
  // During a game the slots hold its clubs: they stay.
  if (team < 1 || team > records::team::kLeagueTeams || league::Game().GameInProgress) return false;
  league::Game().SideTeamNumber[static_cast<std::size_t>(slot)] = team;
  return league::LoadTeam(team, slot, engine::CurrentGameDay());
}

// The pointers lead into the loader's slot or the league's player table, so they hold only until
// that storage is refilled, for instance by LoadAgents.
std::vector<const records::PlayerRecord*> LoadedClubPlayers(int team, int slot) {
  std::vector<const records::PlayerRecord*> out;
  if (team < 1 || team > records::team::kLeagueTeams) return out;
  const auto& loader = league::TeamLoader();
  if (loader.LoadedTeam[static_cast<std::size_t>(slot)] == team) {
    for (int k = 1; k <= records::team::kRosterPlaces; ++k) {
      const auto& p = loader.GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)];
      if (p.Get(records::player::TeamNumber) == team) out.push_back(&p);
    }
    return out;
  }
  const auto& lg = league::League();
  const auto& club = lg.teams.TeamTable[static_cast<std::size_t>(team)];
  for (int k = 1; k <= records::team::kRosterPlaces; ++k) {
    // A place may hold 0 or a number beyond the loaded pool; both are passed over before the
    // player table is indexed.
    const int r = club.Get(records::team::RosterRecordNumbers, static_cast<std::size_t>(k));
    if (r > 0 && r <= lg.rules.DatabasePlayerCount &&
        lg.rules.DatabasePlayers[static_cast<std::size_t>(r)].Get(records::player::TeamNumber) == team)
      out.push_back(&lg.rules.DatabasePlayers[static_cast<std::size_t>(r)]);
  }
  return out;
}

}  // namespace halvar::draft
