/*
 * Connects a place in the team loader's slot tables to the stat-line formulas. Each entry point
 * packs slot, place and set into a selection, looks up pointers to that player's records, takes a
 * fresh snapshot of the flags and hands all of it to the formula of the same name. The caller
 * flags are one shared object, so a flag left set steers later calls too.
 */
#include "league/loader/current_stat_lines.h"

#include "formulas/runs_created.h"
#include "formulas/state.h"
#include "formulas/stat_lines.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/state_reset.h"

namespace halvar::league {

using formulas::StatLineFlags;
using formulas::StatLinePlayer;
using formulas::StatSelection;

namespace {

StatLineFlags CurrentFlags(bool playoffGame) {
  const StatLineCallerFlags& c = CallerFlags();
  StatLineFlags f;
  f.GameInProgress = Game().GameInProgress;
  f.PlayoffGame = playoffGame;
  f.WritingBoxScore = c.WritingBoxScore;
  f.RosterGridActive = c.RosterGridActive;
  f.PlayerCardActive = c.PlayerCardActive;
  f.ShowPlayoffLines = c.ShowPlayoffLines;
  return f;
}

// The records of the current place; null where the slot tables have none.
StatLinePlayer CurrentPlayer(const StatSelection& s) {
  auto& t = TeamLoader();
  StatLinePlayer who;
  // Place 0 passes; a negative or too large index returns `who` before any table is indexed.
  if (s.TeamSlot < 0 || s.TeamSlot >= kPlayerSlots || s.PlayerIndex < 0 ||
      s.PlayerIndex >= kPlacesPerSlot)
    return who;
  who.Player = &t.GamePlayers[s.TeamSlot][s.PlayerIndex];
  who.Playoff = &t.GamePlayoffStats[s.TeamSlot][s.PlayerIndex];
  // `GamePlayers2` is read for slots below `kExtraSlots` alone; for a higher slot `Extra` keeps
  // its default.
  if (s.TeamSlot < kExtraSlots) who.Extra = &t.GamePlayers2[s.TeamSlot][s.PlayerIndex];
  return who;
}

}  // namespace

StatLineCallerFlags& CallerFlags() {
  static StatLineCallerFlags flags;
  return flags;
}

void FormatBattingLine(int slot, int place, int set, bool playoffGame) {
  FormatBattingLine(slot, place, set, playoffGame, nullptr);
}

void FormatBattingLine(int slot, int place, int set, bool playoffGame, const records::PlayoffStatsRecord* gameStart) {
  const StatSelection s{slot, place, set};
  StatLinePlayer who = CurrentPlayer(s);
  who.GameStart = gameStart;
  formulas::FormatBattingLine(s, who, CurrentFlags(playoffGame));
}

void FormatPitchingLine(int slot, int place, int set, bool playoffGame) {
  const StatSelection s{slot, place, set};
  formulas::FormatPitchingLine(s, CurrentPlayer(s), CurrentFlags(playoffGame));
}

void ComputeRunsCreatedPer27Outs(int slot, int place, int set, bool playoffGame) {
  const StatSelection s{slot, place, set};
  const auto& rules = League().rules;
  const records::PlayerRecord* database = nullptr;
  // Here the place serves as a 1-based database number. Both upper bounds count: with a
  // `DatabasePlayerCount` of 500 but 400 elements, 399 is the last one taken, and anything beyond
  // leaves `database` null.
  if (s.PlayerIndex >= 1 && s.PlayerIndex <= rules.DatabasePlayerCount &&
      s.PlayerIndex < static_cast<int>(rules.DatabasePlayers.size()))
    database = &rules.DatabasePlayers[s.PlayerIndex];
  StatLinePlayer who = CurrentPlayer(s);
  formulas::ComputeRunsCreatedPer27Outs(s, database, who.Playoff, CurrentFlags(playoffGame));
}

namespace {
const platform::StateResetRegistrar kStateReset{"stat-line caller flags", [] { CallerFlags() = StatLineCallerFlags{}; }};
}  // namespace

}  // namespace halvar::league
