/*
 * Turns the chart values kept in player records into text grids, and clears values that no longer
 * fit. A build first collects the club's places from the team loader, then goes through that list
 * once per chart. A higher stored value is a better choice and lands on a higher row, so each
 * chart turns value into row by subtraction. Pitchers' averages pass through the shared formulas
 * state, so building also changes that state. The two clearing functions work apart from the
 * build, one on the loader's player records and the other on the league's manager table. Values
 * out of range are skipped silently here, so clearing has to come before building.
 */
#include "rosters/depth_displays.h"
#include "league/files/depth_values.h"

#include <initializer_list>

#include "formulas/inputs.h"
#include "formulas/state.h"
#include "formulas/stat_lines.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"

namespace halvar::rosters {

namespace pl = records::player;
namespace bl = records::batting_line;
using records::PlayerRecord;

namespace {

constexpr int kChoices = league::kBullpenChoices;     // bullpen values 1..5, 5 the first choice
constexpr int kPinchChoices = league::kPinchHitChoices;  // pinch hitters 1..15
constexpr int kDepthChoices = 7;     // position depth 1..7
constexpr int kSpotTop = 7;          // starters 1..7 spot choices
constexpr int kRotationTop = league::kRotationTop;  // 8..14 the rotation
constexpr int kCatcher = 2;

// A grid of `rows` rows (labels in column 0 from `firstLabelRow`) and widths as
// shares of `width`, halves to even.
DisplayGrid Frame(int rows, std::initializer_list<double> shares, int width) {
  DisplayGrid g;
  // The share is stored beside the width worked out from it: 0.35 of 4000 gives 1400 twips.
  // Columns must be complete before the rows are added, because AddRow sizes each row by the
  // column count.
  for (double s : shares) g.columns.push_back({"", static_cast<int>(platform::RoundHalfEven(width * s)), kDefaultAlignment, s});
  for (int r = 0; r < rows; ++r) g.AddRow();
  return g;
}

void Labels(DisplayGrid& g, int first, int last) {
  for (int r = first; r <= last; ++r) g.rows[static_cast<std::size_t>(r)][0] = std::to_string(r);
}

// Neither index is checked, so callers must test a chart value's range before they turn it into a
// row.
void Put(DisplayGrid& g, int row, int col, std::string text) {
  g.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
}

// `slot` and a place together index the loader's tables. `set` is not fixed: the pinch-hitter step
// of the build changes it.
struct Club {
  int slot, team, set;
  std::vector<int> places;  // players of the shown club, in place order

  // Gives a reference into the loader's own table, not a copy.
  PlayerRecord& Player(int place) const {
    return league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  }
  // His earned run average in the set, as the pitcher line works it out.
  std::string EarnedRunAverage(int place, const char* after) const {
    auto& t = league::TeamLoader();
    formulas::StatSelection s{slot, place, set};
    formulas::StatLinePlayer who;
    who.Player = &Player(place);
    who.Playoff = &t.GamePlayoffStats[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
    who.Extra = &t.GamePlayers2[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
    formulas::StatLineFlags flags;
    flags.GameInProgress = league::Game().GameInProgress;
    // The result comes back through the shared `NumberText2`, so it must be read before another
    // line is formatted.
    formulas::FormatPitchingLine(s, who, flags);
    return platform::Format(platform::Val(formulas::Formulas().NumberText2), "#######0.00") + after;
  }
};

// Fills one two-sided bullpen grid: side 1 goes to columns 1 and 2, side 2 to columns 3 and 4.
// `value` picks which role byte is charted for a side.
void Bullpen(const Club& club, DisplayGrid& g, const char* left, const char* right, const char* separator,
             int (*value)(const PlayerRecord&, int side)) {
  Put(g, 0, 1, left);
  Put(g, 0, 3, right);
  Labels(g, 1, kChoices);
  for (int place : club.places) {
    const PlayerRecord& p = club.Player(place);
    const std::string name = p.Get(pl::Throws) + separator + platform::Trim(p.Get(pl::ShortName));
    bool era = false;
    std::string average;
    for (int side = 1; side <= 2; ++side) {
      const int v = value(p, side);
      if (v < 1 || v > kChoices) continue;
      // The average is worked out at most once per pitcher, and only if he has a value to show;
      // the second side reuses it.
      if (!era) average = club.EarnedRunAverage(place, " ");
      era = true;
      const int col = side == 1 ? 1 : 3;
      // Value 5 goes to row 1 and value 1 to row 5, below the titles in row 0. If two pitchers
      // share a value, the one at the later place overwrites the other.
      Put(g, kChoices + 1 - v, col, name);
      Put(g, kChoices + 1 - v, col + 1, average);
    }
  }
}

}  // namespace

DepthCharts BuildDepthCharts(int slot, int team, int statSet, int depthList, int gridWidth) {
  DepthCharts out;
  // A bad slot or team gives back grids without columns or rows, so callers must not read cells
  // from them unchecked.
  if (slot < 1 || slot > 2 || team < 1) return out;
  Club club{slot, team, statSet, {}};
  // Places count from 1, which leaves 0 free to mean "nobody" in `starterPlayer` and
  // `depthChartPlayer`.
  for (int place = 1; place <= league::kRosterPlaceCount; ++place)
    if (club.Player(place).Get(pl::TeamNumber) == team && club.Player(place).Get(pl::RecordNumber) != 0)
      club.places.push_back(place);
  const bool hideReal = league::League().rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1;
  const auto& names = league::League().names.PositionNames;

  // Its column widths stay as the relief grid's own display last set them.
  out.relieverTitles = Frame(3, {0.35, 0.67, 0.0}, gridWidth);
  // The third column has share 0 and so width 0: it is hidden but can still hold text.
  Put(out.relieverTitles, 0, 0, "1st Choice");
  Put(out.relieverTitles, 1, 0, "2nd Choice");
  Put(out.relieverTitles, 2, 0, "3rd Choice");

  for (DisplayGrid* g : {&out.misc, &out.closer, &out.setup}) *g = Frame(6, {0.05, 0.35, 0.12, 0.35, 0.13}, gridWidth);
  // Long relief is the record's second relief role, the blowout its first.
  Bullpen(club, out.misc, "Long Relief", "Blowout", "  ",
          [](const PlayerRecord& p, int side) { return int{p.Get(pl::ReliefRole, side == 1 ? 2u : 1u)}; });
  Bullpen(club, out.closer, "Closer vs L", "Closer vs R", " ",
          [](const PlayerRecord& p, int side) { return int{p.Get(pl::CloserRole, static_cast<std::size_t>(side))}; });
  Bullpen(club, out.setup, "Setup vs L", "Setup vs R", " ",
          [](const PlayerRecord& p, int side) { return int{p.Get(pl::SetupRole, static_cast<std::size_t>(side))}; });

  // Pinch hitters: their averages come from the real set, the replay set when real figures are hidden.
  out.pinch = Frame(16, {0.05, 0.32, 0.15, 0.32, 0.17}, gridWidth);
  out.pinch.columns[2].alignment = out.pinch.columns[4].alignment = 1;
  Put(out.pinch, 0, 1, "Pinch vs L");
  Put(out.pinch, 0, 2, "   Avg");
  Put(out.pinch, 0, 3, "Pinch vs R");
  Put(out.pinch, 0, 4, "   Avg");
  Labels(out.pinch, 1, kPinchChoices);
  for (int place : club.places) {
    const PlayerRecord& p = club.Player(place);
    for (int side = 1; side <= 2; ++side) {
      const int v = p.Get(pl::PinchHitChoice, static_cast<std::size_t>(side));
      if (v < 1 || v > kPinchChoices) continue;
      // Once a pinch hitter is shown, this set stays in force: the rotation and spot averages
      // below use it, and `statSet` returns it.
      club.set = hideReal ? 2 : 1;
      const int row = kPinchChoices + 1 - v;
      const int col = side == 1 ? 1 : 3;
      const auto line = p.Batting(static_cast<std::size_t>(club.set + (side == 1 ? 0 : 3)));
      const int atBats = line.Get(bl::AtBats);
      // No at bats gives 0 instead of a division by zero; 30 hits in 100 at bats give .300.
      const double average = atBats > 0 ? static_cast<double>(line.Get(bl::Hits)) / atBats : 0.0;
      Put(out.pinch, row, col, platform::RTrim(p.Get(pl::ShortName)));
      Put(out.pinch, row, col + 1, "  " + platform::Format(average, "#.000"));
    }
  }

  out.depth = Frame(8, {0.05, 0.24, 0.13, 0.10, 0.24, 0.13, 0.10}, gridWidth);
  for (auto [col, title] : {std::pair{1, "vs Left"}, {2, "Range"}, {3, " Arm"}, {4, "vs Right"}, {5, "Range"}, {6, " Arm"}})
    Put(out.depth, 0, col, title);
  Labels(out.depth, 1, kDepthChoices);
  // List index 0 is the catcher, position 2, and index 7 is position 9. With nothing chosen the
  // position is 1, which fails the test below, so the grid keeps only its titles and labels.
  const int pos = depthList < 0 ? 1 : depthList + 2;
  out.onlyPositionCaption = "Only Display " + names[static_cast<std::size_t>(pos >= 0 && pos <= 12 ? pos : 0)];
  constexpr int kDesignatedHitter = 10;  // charted like a position, with no range or arm
  if (pos >= kCatcher && pos <= kDesignatedHitter) {
    for (int place : club.places) {
      const PlayerRecord& p = club.Player(place);
      const std::string name = platform::Trim(p.Get(pl::ShortName));
      for (int hand = 1; hand <= 2; ++hand) {
        const int v = p.Get(pl::PositionDepth(pos, hand));
        if (v < 1 || v > kDepthChoices) continue;
        const int row = kDepthChoices + 1 - v;
        const int col = hand == 1 ? 1 : 4;
        Put(out.depth, row, col, name);
        if (!hideReal && pos < kDesignatedHitter) {
          // A game keeps its players' ratings; outside one they are worked out from the record.
          const int range = league::Game().GameInProgress
                                ? league::RangeRatingOf(pos, slot, place)
                                : league::FreshPositionRatings(p).range[static_cast<std::size_t>(pos)];
          Put(out.depth, row, col + 1, std::to_string(range));
          if (pos == kCatcher) Put(out.depth, row, col + 2, std::to_string(p.Get(pl::CatcherArm)));
          // Positions 7 to 9 show the outfield arm; infielders' arm cells stay blank.
          if (pos >= 7) Put(out.depth, row, col + 2, std::to_string(p.Get(pl::OutfieldArm)));
        }
        // Value 7 is the first choice, shown in row 1. With no such player the entry stays 0.
        if (v == kDepthChoices) out.depthChartPlayer[static_cast<std::size_t>(hand)] = place;
      }
    }
  }

  out.rotation = Frame(7, {0.25, 0.55, 0.2}, gridWidth);
  out.spot = Frame(7, {0.25, 0.55, 0.2}, gridWidth);
  // These two grids have no title row, so their rows count from 0.
  for (int r = 0; r < 7; ++r) {
    Put(out.rotation, r, 0, "Starter" + platform::Str(r + 1));
    Put(out.spot, r, 0, "Choice" + platform::Str(r + 1));
  }
  for (int place : club.places) {
    const PlayerRecord& p = club.Player(place);
    const int v = p.Get(pl::RotationSlot);
    if (v < 1 || v > kRotationTop) continue;
    const std::string name = p.Get(pl::Throws) + "    " + platform::Trim(p.Get(pl::ShortName));
    DisplayGrid& g = v <= kSpotTop ? out.spot : out.rotation;
    // Spot values 7 to 1 fill rows 0 to 6, and rotation values 14 to 8 do the same in the other
    // grid.
    const int row = v <= kSpotTop ? kSpotTop - v : kRotationTop - v;
    Put(g, row, 1, name);
    Put(g, row, 2, club.EarnedRunAverage(place, "   "));
    // Value 14 is starter 1 and value 8 is starter 7.
    if (v > kSpotTop) out.starterPlayer[static_cast<std::size_t>(kRotationTop + 1 - v)] = place;
  }
  out.statSet = club.set;
  return out;
}

bool ClearUnshownChartValues(int slot, int team) {
  if (slot < 1 || slot > 2 || team < 1) return false;
  bool cleared = false;
  auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  for (int place = 1; place <= league::kRosterPlaceCount; ++place) {
    PlayerRecord& p = players[static_cast<std::size_t>(place)];
    if (p.Get(pl::TeamNumber) != team || p.Get(pl::RecordNumber) == 0) continue;
    // The call stands left of `||` so that it runs for every player; the other way round, clearing
    // would stop after the first change.
    cleared = league::ClearUnshownDepthValues(p) || cleared;
  }
  return cleared;
}

bool ClearStaleReliefChoices(int slot, int team, int inning, int score) {
  namespace mr = records::manager;
  if (slot < 1 || slot > 2 || team < 1 || team > records::team::kLeagueTeams || inning < 0 || inning > 6 ||
      score < 0 || score > 6)
    return false;
  auto& m = league::League().teams.ManagerTable[static_cast<std::size_t>(team)];
  const auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  bool cleared = false;
  for (int k = 1; k <= 3; ++k) {
    const int p = m.Get(mr::ReliefChoices(inning, score, k));
    if (p == 0) continue;
    // The bound is tested before the place is used as an index. A choice is kept while the player
    // at that place still belongs to the team.
    if (p <= league::kRosterPlaceCount && players[static_cast<std::size_t>(p)].Get(pl::TeamNumber) == team) continue;
    // Only this choice becomes 0; later ones do not move up, so choice 3 can stay set behind an
    // empty choice 2.
    m.Set(mr::ReliefChoices(inning, score, k), std::uint8_t{0});
    cleared = true;
  }
  return cleared;
}

}  // namespace halvar::rosters
