/*
 * Gathers what the second screen paints from the engine, the league, the team loader and the daily
 * status into one GameSnapshot. The game-wide values come first, then both sides with their
 * per-player arrays, then the preferences and rules the tabs follow. The sources are only read,
 * and the limits on the count go into the copy alone.
 */
#include "game/second_screen/game_snapshot.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "engine/core/game_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"

namespace halvar::game::second_screen {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
constexpr int kStrikesShown = 2;

}  // namespace

GameSnapshot TakeGameSnapshot() {
  namespace gs = records::game_setup;
  const auto& g = engine::TheGame();
  const auto& lg = league::League();
  const auto& loader = league::TeamLoader();
  const auto& daily = league::DailyStatus();
  GameSnapshot s;
  s.battingSide = g.BattingSide;
  s.fieldingSide = g.FieldingSide;
  s.inning = g.Inning;
  s.outs = g.Outs;
  // The count stops one ball short of the walk: with BallsForWalk at 4, a fourth ball still shows
  // 3. Strikes are held at 2 in the same way.
  s.balls = std::min(g.Balls, g.BallsForWalk - 1);
  s.strikes = std::min(g.Strikes, kStrikesShown);
  s.bases = g.BasesOccupied;
  s.currentBatter = g.CurrentBatter;
  s.playoff = engine::TheGame().Today.playoff;
  s.zooming = g.QuickZoomTarget.has_value();
  for (int side = 1; side <= 2; ++side) {
    SideSnapshot& d = s.side[Z(side)];
    d.team = league::Game().SideTeamNumber[Z(side)];
    d.order = g.BattingOrder[Z(side)];
    d.positions = g.SlotPositions[Z(side)];
    d.fielders = g.FieldersByPosition[Z(side)];
    d.slot = g.BattingSlot[Z(side)];
    // The number of pitchers used serves as the index of the latest one. The clamp keeps it inside
    // the array, so a count of 0 reads entry 0 and a count past the end reads the last entry.
    const int used = std::clamp(g.PitchersUsedCount[Z(side)], 0, static_cast<int>(g.PitchersUsed[Z(side)].size()) - 1);
    d.currentPitcherUsed = g.PitchersUsed[Z(side)][Z(used)];
    d.runs = g.RunsBySide[Z(side)];
    const auto& hits = g.HitsByInning[Z(side)];
    d.hits = std::accumulate(hits.begin(), hits.end(), 0);
    d.errors = g.ErrorsBySide[Z(side)];
    d.leftOnBase = g.LeftOnBase[Z(side)];
    d.runsByInning = g.RunsByInning[Z(side)];
    for (int p = 0; p < league::kStatusPlaces; ++p) {
      // The engine's array may be shorter than the snapshot's; places beyond its end keep the 0
      // they were initialized with.
      if (Z(p) < g.PitchesThrown[Z(side)].size()) d.pitches[Z(p)] = g.PitchesThrown[Z(side)][Z(p)];
      if (Z(p) < g.LineupEntryByPlayer[Z(side)].size()) d.entry[Z(p)] = g.LineupEntryByPlayer[Z(side)][Z(p)];
      d.outOfGame[Z(p)] = loader.OutOfGame[Z(side)][Z(p)];
      d.epc[Z(p)] = daily.PermanentEPC[Z(side)][Z(p)];
      d.shortRest[Z(p)] = daily.ShortRest[Z(side)][Z(p)];
    }
  }
  const auto& setup = lg.setup.GameSetup;
  s.lineupDisplayType = setup.Get(gs::LineupDisplayType);
  s.dualBatterColumns = setup.Get(gs::SecondScreenSetting);
  s.includePitchers = setup.Get(gs::QuickPinchHitterSetting);
  s.diamondDisplay = setup.Get(gs::DiamondDisplay);
  s.teamRecords = setup.Get(gs::DisplayTeamRecords);
  s.scoreboardFore = setup.Get(gs::ScoreboardForeColor);
  s.scoreboardBack = setup.Get(gs::ScoreboardBackColor);
  s.displayPitchCounts = lg.rules.LeagueRules.Get(records::league_rules::DisplayPitchCounts);
  s.photoFolder = lg.folders.PlayerPhotoFolder;
  return s;
}

}  // namespace halvar::game::second_screen
