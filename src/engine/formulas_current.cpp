/*
 * Runs the batting, pitching and runs-created formulas on whichever player the loader's globals
 * point at. Each of the three wrappers copies those globals into a selection, gathers the player's
 * records and the display flags, and calls the overload that takes them as arguments. That
 * overload may alter the selection, so it is stored back last.
 */
#include "engine/formulas_current.h"

#include "engine/formulas_runs_created.h"
#include "engine/formulas_state.h"
#include "engine/formulas_stat_lines.h"
#include "league/game_globals.h"
#include "league/game_session.h"
#include "league/league_state.h"
#include "league/team_slots.h"

namespace halvar::engine {

namespace {

StatSelection CurrentSelection() {
  const auto& t = league::TeamLoader();
  return {t.TeamSlot, t.PlayerIndex, t.ItemIndex};
}

// The formulas may change the set; the selection globals follow.
void StoreSelection(const StatSelection& s) {
  auto& t = league::TeamLoader();
  t.ItemIndex = s.ItemIndex;
  // The side comes from the shared formula state, not from the selection; the loader's slot and
  // player are left as they were.
  t.SideIndex = Formulas().SideIndex;
}

StatLineFlags CurrentFlags() {
  const StatLineCallerFlags& c = CallerFlags();
  StatLineFlags f;
  f.GameInProgress = league::Game().GameInProgress == "Y";
  f.PlayoffGame = league::Session().PlayoffGame == "Y";
  f.WritingBoxScore = c.WritingBoxScore;
  f.RosterGridActive = c.RosterGridActive;
  f.PlayerCardActive = c.PlayerCardActive;
  f.ShowPlayoffLines = c.ShowPlayoffLines;
  return f;
}

// The records of the current place; null where the slot tables have none.
StatLinePlayer CurrentPlayer(const StatSelection& s) {
  auto& t = league::TeamLoader();
  StatLinePlayer who;
  // The bounds are tested before any indexing. The pointers set below lead into the loader's own
  // arrays, so nothing is copied.
  if (s.TeamSlot < 0 || s.TeamSlot >= league::kPlayerSlots || s.PlayerIndex < 0 ||
      s.PlayerIndex >= league::kPlacesPerSlot)
    return who;
  who.Player = &t.GamePlayers[s.TeamSlot][s.PlayerIndex];
  who.Playoff = &t.GamePlayoffStats[s.TeamSlot][s.PlayerIndex];
  if (s.TeamSlot < league::kExtraSlots) who.Extra = &t.GamePlayers2[s.TeamSlot][s.PlayerIndex];
  return who;
}

}  // namespace

StatLineCallerFlags& CallerFlags() {
  static StatLineCallerFlags flags;
  return flags;
}

void FormatBattingLine() {
  StatSelection s = CurrentSelection();
  FormatBattingLine(s, CurrentPlayer(s), CurrentFlags());
  StoreSelection(s);
}

void FormatPitchingLine() {
  StatSelection s = CurrentSelection();
  FormatPitchingLine(s, CurrentPlayer(s), CurrentFlags());
  StoreSelection(s);
}

void ComputeRunsCreatedPer27Outs() {
  StatSelection s = CurrentSelection();
  const auto& rules = league::League().rules;
  const records::PlayerRecord* database = nullptr;
  // Index 0 finds no record, and both the count and the vector's size must cover the index before
  // it is used.
  if (s.PlayerIndex >= 1 && s.PlayerIndex <= rules.DatabasePlayerCount &&
      s.PlayerIndex < static_cast<int>(rules.DatabasePlayers.size()))
    database = &rules.DatabasePlayers[s.PlayerIndex];
  StatLinePlayer who = CurrentPlayer(s);
  ComputeRunsCreatedPer27Outs(s, database, who.Playoff, CurrentFlags());
  StoreSelection(s);
}

}  // namespace halvar::engine
