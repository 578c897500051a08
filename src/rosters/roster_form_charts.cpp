// Depth charts, preferred relievers and the lineup rules.
#include "rosters/roster_form_charts.h"

#include <cstdint>
#include <string>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/ratings/depth_charts.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/roster_form_lineups.h"
#include "rosters/roster_form_moves.h"
#include "rosters/roster_form_state.h"

namespace halvar::rosters {

namespace pl = records::player;
namespace mr = records::manager;

namespace {

constexpr int kPlaces = league::kRosterPlaceCount;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// Chart and lineup edits are limited to slots 1 and 2. This check must come before `At`, which
// indexes the slot unchecked.
bool FormSlot(LoadedClub shown) { return shown.slot >= 1 && shown.slot <= 2; }
records::PlayerRecord& At(LoadedClub shown, int p) { return league::TeamLoader().GamePlayers[Z(shown.slot)][Z(p)]; }

// One chart byte of a player's record and the code a cell stands for.
struct Target {
  // `Rotation` serves both the rotation and the spot chart, which share one byte of the record.
  enum Kind { Rotation, Setup, Closer, Relief, Pinch, Depth } kind = Rotation;
  int index = 0;  // side, relief role, or the depth chart's hand
  int position = 0;
  // Codes count down the rows, so the top row has the highest. A stored 0 means the player holds
  // no cell, and `TargetOf` never produces 0 for a real cell.
  int code = 0;
};

std::uint8_t Get(const records::PlayerRecord& p, const Target& t) {
  switch (t.kind) {
    case Target::Rotation: return p.Get(pl::RotationSlot);
    case Target::Setup: return p.Get(pl::SetupRole, Z(t.index));
    case Target::Closer: return p.Get(pl::CloserRole, Z(t.index));
    case Target::Relief: return p.Get(pl::ReliefRole, Z(t.index));
    case Target::Pinch: return p.Get(pl::PinchHitChoice, Z(t.index));
    case Target::Depth: return p.Get(pl::PositionDepth(t.position, t.index));
  }
  // Reached only by a value outside the enum, since every kind returns above.
  return 0;
}
void Set(records::PlayerRecord& p, const Target& t, int value) {
  // The codes from `TargetOf` run from 1 to 15 and clearing writes 0, so the narrowing to one byte
  // loses nothing.
  const auto v = static_cast<std::uint8_t>(value);
  switch (t.kind) {
    case Target::Rotation: p.Set(pl::RotationSlot, v); break;
    case Target::Setup: p.Set(pl::SetupRole, Z(t.index), v); break;
    case Target::Closer: p.Set(pl::CloserRole, Z(t.index), v); break;
    case Target::Relief: p.Set(pl::ReliefRole, Z(t.index), v); break;
    case Target::Pinch: p.Set(pl::PinchHitChoice, Z(t.index), v); break;
    case Target::Depth: p.Set(pl::PositionDepth(t.position, t.index), v); break;
  }
}

// The chart byte and code of a cell; false for a label or figure cell.
bool TargetOf(Chart chart, int row, int column, int depthPosition, Target& t) {
  if (column < 1) return false;
  // Column 1 is side 1 and the given right-hand column is side 2. Any other column gives 0, which
  // the cases below refuse. The right-hand column is 4 on the depth chart and 3 on the other
  // two-sided charts.
  auto side = [&](int right) { return column == 1 ? 1 : column == right ? 2 : 0; };
  switch (chart) {
    case Chart::Rotation:
    case Chart::Spot:
      if (row < 0 || row > 6) return false;
      // Rotation rows 0 to 6 give codes 14 down to 8, and spot rows 7 down to 1. The ranges do not
      // overlap, so one byte tells which chart a player is on, and placing him on one takes him
      // off the other.
      t = {Target::Rotation, 0, 0, (chart == Chart::Rotation ? 14 : 7) - row};
      return true;
    case Chart::Setup:
    case Chart::Closer:
    case Chart::Misc: {
      const int s = side(3);
      if (s == 0 || row < 1 || row > 5) return false;
      // Long relief is the record's second relief role, the blowout its first.
      const Target::Kind kind = chart == Chart::Setup ? Target::Setup : chart == Chart::Closer ? Target::Closer : Target::Relief;
      // On the `Misc` chart the sides are swapped into roles: column 1 becomes role 2 and column 3
      // becomes role 1. Rows 1 to 5 give codes 5 down to 1, so row 2 is 4.
      t = {kind, chart == Chart::Misc ? 3 - s : s, 0, 6 - row};
      return true;
    }
    case Chart::Pinch: {
      const int s = side(3);
      if (s == 0 || row < 1 || row > 15) return false;
      // Fifteen choices for each side: row 1 is code 15 and row 15 is code 1.
      t = {Target::Pinch, s, 0, 16 - row};
      return true;
    }
    case Chart::Depth: {
      const int s = side(4);
      // Positions 2 to 10 have a depth chart, with seven rows giving codes 7 down to 1. The
      // default `depthPosition` of 0 is refused here, so callers must supply one for this chart.
      if (s == 0 || row < 1 || row > 7 || depthPosition < 2 || depthPosition > 10) return false;
      t = {Target::Depth, s, depthPosition, 8 - row};
      return true;
    }
  }
  return false;
}

// A code is held by one roster place at most: every holder loses it first.
void TakeCode(LoadedClub shown, const Target& t) {
  // The whole roster is scanned without stopping at the first match, so duplicate holders are
  // cleared too. Players without a choice hold 0 and never match.
  for (int p = 1; p <= kPlaces; ++p)
    if (Get(At(shown, p), t) == t.code) Set(At(shown, p), t, 0);
}

// Each edit must end here, or a kept copy of the club could go on showing the old choices.
void Changed(LoadedClub shown) { ForgetKeptClub(shown.club); }

// The drop's warnings carry the stop icon; the drop goes on after them.
void Warn(const std::string& text, const char* title) { platform::ShowError(text, title ? title : text); }

}  // namespace

bool DropKeepsPick(Chart chart) {
  // This only answers the question. `DropOnChart` leaves `HighlightedPlayer` set for every chart,
  // so ending the pick is up to the caller.
  return chart == Chart::Setup || chart == Chart::Closer || chart == Chart::Misc || chart == Chart::Depth;
}

bool DropOnChart(LoadedClub shown, Chart chart, int row, int column, int depthPosition) {
  const int p = RosterForm().HighlightedPlayer;
  Target t;
  // `TargetOf` comes last because it fills `t`, which holds only its defaults until this condition
  // has passed.
  if (!FormSlot(shown) || p < 1 || p > kPlaces || !TargetOf(chart, row, column, depthPosition, t)) return false;
  const std::string last = platform::Trim(At(shown, p).Get(pl::LastName));
  if (t.kind == Target::Rotation && At(shown, p).Get(pl::DontPitchAsStarter) == 1)
    Warn(last + " is checked to NOT pitch as a starter in his manager preferences!", nullptr);
  const bool bullpen = t.kind == Target::Setup || t.kind == Target::Closer || t.kind == Target::Relief;
  if (bullpen && At(shown, p).Get(pl::DontPitchInRelief) == 1)
    Warn(last + " is checked to NOT pitch in relief in his manager preferences!",
         t.kind == Target::Setup ? nullptr : "Warning!");
  // The code is taken before it is given; the other way round, the player would lose it again at
  // once. His byte holds one code, so moving him from closer row 1 to row 3 changes 5 to 3 and
  // leaves row 1 empty.
  TakeCode(shown, t);
  Set(At(shown, p), t, t.code);
  Changed(shown);
  return true;
}

bool ClearChartCell(LoadedClub shown, Chart chart, int row, int column, int depthPosition) {
  Target t;
  // Rotation, spot and pinch cells are refused here; `ChartCommand` clears those charts as a
  // whole. For the others, true is returned even if the cell was already empty.
  if (!FormSlot(shown) || chart == Chart::Rotation || chart == Chart::Spot || chart == Chart::Pinch ||
      !TargetOf(chart, row, column, depthPosition, t))
    return false;
  TakeCode(shown, t);
  Changed(shown);
  return true;
}

bool ChartCommand(LoadedClub shown, ChartButton button) {
  if (!FormSlot(shown)) return false;
  // Without a title of its own, the question is used as the title too.
  auto ask = [](const char* q, const char* title) { return platform::AskYesNo(q, title ? title : q, true); };
  // The two clears of every usage choice are asked with the stop icon.
  auto askStop = [](const char* q, const char* title) { return platform::AskYesNoIrreversible(q, title, true); };
  auto clearAll = [shown](auto zero) {
    for (int p = 1; p <= kPlaces; ++p) zero(At(shown, p));
  };
  switch (button) {
    case ChartButton::GeneratePitching:
      if (!ask("Computer generate pitching depth chart?", "Computer Generate?")) return false;
      league::BuildPitchingDepthChart(shown.club, shown.slot);
      break;
    case ChartButton::ClearBullpen:
      if (!askStop("Are you sure..clear all usage?", "Clear All Stats?")) return false;
      clearAll([](records::PlayerRecord& r) {
        // Each of the three bullpen roles has two entries, numbered from 1.
        for (std::size_t s = 1; s <= 2; ++s) {
          r.Set(pl::ReliefRole, s, 0);
          r.Set(pl::SetupRole, s, 0);
          r.Set(pl::CloserRole, s, 0);
        }
      });
      break;
    case ChartButton::ClearRotation:
      if (!askStop("Are you sure..clear all usage?", "Clear All Stats?")) return false;
      // Since the two charts share this byte, this empties the spot chart along with the rotation.
      clearAll([](records::PlayerRecord& r) { r.Set(pl::RotationSlot, 0); });
      break;
    case ChartButton::GeneratePositions:
      if (!ask("Computer generate depth charts?", "Computer Generate?")) return false;
      league::BuildPositionDepthChart(shown.club, shown.slot);
      break;
    case ChartButton::ClearPositions:
      if (!ask("Clear all position depth charts?", "Computer generate?")) return false;
      clearAll([](records::PlayerRecord& r) {
        // Positions 2 to 9 have three depth bytes and position 10 has two, which makes 26 for each
        // player. The chart's cells reach only the first two, so the third is cleared here and not
        // by `ClearChartCell`.
        for (int pos = 2; pos <= 10; ++pos)
          for (int hand = 1; hand <= (pos <= 9 ? 3 : 2); ++hand) r.Set(pl::PositionDepth(pos, hand), 0);
      });
      break;
    case ChartButton::GeneratePinch:
      if (!ask("Have computer generate pinch hitting form?", nullptr)) return false;
      league::BuildPinchHittingDepthChart(shown.club, shown.slot);
      break;
    case ChartButton::ClearPinch:
      if (!ask("Clear all pinch hitting choices?", nullptr)) return false;
      clearAll([](records::PlayerRecord& r) {
        r.Set(pl::PinchHitChoice, 1, 0);
        r.Set(pl::PinchHitChoice, 2, 0);
      });
      break;
  }
  // Every No returns earlier, so the kept club is forgotten only after a change.
  Changed(shown);
  return true;
}

// --- preferred relievers ------------------------------------------------------------

bool PlacePreferredReliever(LoadedClub shown, int inning, int score, int row) {
  const int p = RosterForm().HighlightedPlayer;
  if (p < 1 || p > kPlaces) {
    platform::ShowMessage("You must highlight a pitcher!", "No player highlighted!");
    return false;
  }
  if (inning < 0 || inning > 6 || score < 0 || score > 6) {
    const char* m = "You must select a score and inning!";
    platform::ShowMessage(m, m);
    return false;
  }
  // A bad row or club number is refused without a message, unlike the missing pick or selection
  // above.
  if (row < 0 || row > 2 || shown.club < 1 || shown.club > records::team::kLeagueTeams) return false;
  auto& m = league::League().teams.ManagerTable[Z(shown.club)];
  // He is first removed from the other choices of this inning and score, so he is listed once. The
  // player he replaces is not moved down: with choices 12, 30 and 0, placing 30 in row 0 leaves
  // 30, 0 and 0. Other innings and scores are untouched.
  for (int c = 1; c <= 3; ++c)
    if (m.Get(mr::ReliefChoices(inning, score, c)) == p) m.Set(mr::ReliefChoices(inning, score, c), 0);
  m.Set(mr::ReliefChoices(inning, score, row + 1), static_cast<std::uint8_t>(p));
  Changed(shown);
  return true;
}

void ClearPreferredRelievers(LoadedClub shown) {
  if (shown.club < 1 || shown.club > records::team::kLeagueTeams) return;
  auto& m = league::League().teams.ManagerTable[Z(shown.club)];
  // Empties 7 by 7 by 3, or 147, choices. No question is asked here, so any confirmation has to
  // come before the call.
  for (int i = 0; i <= 6; ++i)
    for (int s = 0; s <= 6; ++s)
      for (int c = 1; c <= 3; ++c) m.Set(mr::ReliefChoices(i, s, c), 0);
  Changed(shown);
}

// --- lineup rules ---------------------------------------------------------------------

bool SetLineupRule(LoadedClub shown, LineupRule rule, bool on) {
  if (!FormSlot(shown)) return false;
  // The club comes from the slot's team number, not from `shown.club`, and is checked before it
  // indexes the table.
  const int team = league::Game().SideTeamNumber[Z(shown.slot)];
  if (team < 1 || team > records::team::kLeagueTeams) return false;
  records::ManagerRecord& m = league::League().teams.ManagerTable[Z(team)];
  // A full copy, because the strict rule can change three fields at once and a failed write has to
  // undo them all.
  const records::ManagerRecord before = m;
  const auto v = static_cast<std::uint8_t>(on ? 1 : 0);
  switch (rule) {
    case LineupRule::Strict:
      // Turning the strict rule off again does not bring back the two substitution rules; they
      // stay 0 until set.
      m.Set(mr::StrictLineup, v);
      // Never altering the lineups leaves no room for the two substitution rules.
      if (on) {
        m.Set(mr::SubForTiredCatchers, 0);
        m.Set(mr::PaceToExceedRealLifeUsage, 0);
      }
      break;
    // The strict rule is not checked for these two. Callers should ask `SubstitutionRulesEnabled`
    // first.
    case LineupRule::SubForTiredCatchers: m.Set(mr::SubForTiredCatchers, v); break;
    case LineupRule::PaceToExceedRealLifeUsage: m.Set(mr::PaceToExceedRealLifeUsage, v); break;
  }
  // The table is changed first because the write is given only the team number. If it fails, the
  // copy goes back, so memory does not keep a rule that was reported as not written.
  if (WriteManagerRecords(team)) return true;
  m = before;
  return false;
}

bool SubstitutionRulesEnabled(LoadedClub shown) {
  if (!FormSlot(shown)) return false;
  const int team = league::Game().SideTeamNumber[Z(shown.slot)];
  if (team < 1 || team > records::team::kLeagueTeams) return false;
  // Only a value of 1 counts as strict. A bad slot or team has already returned false, which keeps
  // the two rules disabled.
  return league::League().teams.ManagerTable[Z(team)].Get(mr::StrictLineup) != 1;
}

}  // namespace halvar::rosters
