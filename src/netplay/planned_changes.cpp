/*
 * Reads a text list of substitutions and carries them out through the game's dialog functions,
 * their questions answered yes. MakePlannedChange works through the list for the side whose turn
 * it is, while FillLeftPlace looks for bases and positions left without a man. Both act on the
 * shared game that engine::TheGame returns, do nothing unless a game is underway, and make at most
 * one change a call, so several open places need several calls.
 */
#include "netplay/planned_changes.h"

#include <charconv>

#include "engine/core/game_state.h"
#include "engine/manager/manager_common.h"
#include "game/dialogs/bench.h"
#include "game/dialogs/bullpen.h"

namespace halvar::netplay {
namespace {

namespace gd = game::dialogs;

constexpr int kLastInning = 99;

// The windows' questions answered yes; the incoming fielder takes the slot
// of the man he replaces, as a window answers with no box open.
gd::Person Yes() {
  gd::Person person;
  person.ask = [](const std::string&, const std::string&) { return true; };
  return person;
}

bool NewPitcher(int side) {
  // A listed man can still be turned down, so the search goes on until a change reports itself
  // made; group 2 is tried after group 1 gives nobody.
  for (int group = 1; group <= 2; ++group)
    for (const gd::BullpenRow& row : gd::BullpenRows(side, group, false))
      if (gd::ChangePitcher(side, row.player, Yes()).made) return true;
  return false;
}

bool PinchHitter(int side) {
  for (int group = 1; group <= 3; ++group)
    for (const gd::BenchRow& row : gd::PinchHitterRows(side, group, false))
      if (gd::PinchHit(row.player, Yes()).made) return true;
  return false;
}

bool NewFielderAt(int position) {
  for (const gd::FielderLine& line : gd::FielderLines(position, false))
    if (!line.inLineup && gd::ReplaceFielder(position, line, Yes()).made) return true;
  return false;
}

// A spot of the fielding side whose man has no place in the field: a pinch
// hitter's or runner's, or an empty one (0 for none; an empty one first).
int SpotWithoutPosition(int side) {
  const auto& g = engine::TheGame();
  const auto at = [](int k) { return static_cast<std::size_t>(k); };
  int spot = 0;
  for (int s = 1; s <= 9; ++s)
    if (g.BattingOrder[at(side)][at(s)] == 0) return s;
  // No break here, so the last match wins: with spots 3 and 7 both lacking a position, 7 is
  // returned.
  for (int s = 1; s <= 9; ++s) {
    const int p = g.SlotPositions[at(side)][at(s)];
    if (p == 0 || p == 11 || p == 12) spot = s;
  }
  return spot;
}

// A position a pinch hitter or runner left open: he plays it himself when the
// quick fielder lists him for it, else its first bench man takes his spot.
bool FillOpenPosition(int side, int position) {
  const auto& g = engine::TheGame();
  const auto at = [](int k) { return static_cast<std::size_t>(k); };
  const int spot = SpotWithoutPosition(side);
  if (spot == 0) return false;
  const auto lines = gd::FielderLines(position, false);
  for (const gd::FielderLine& line : lines)
    if (line.inLineup && g.BattingOrder[at(side)][at(spot)] == line.player &&
        gd::ReplaceFielder(position, line, Yes()).made)
      return true;
  gd::Person person = Yes();
  // The chooser ignores its arguments and names the open spot, which sends the bench man there.
  person.chooseSlot = [spot](int, int, int) { return gd::SwitchChoice{.slot = spot}; };
  for (const gd::FielderLine& line : lines)
    if (!line.inLineup && gd::ReplaceFielder(position, line, person).made) return true;
  return false;
}

// Stops at position 2; an open position 1 goes through NewPitcher instead.
bool NewFielder() {
  // From the outfield in: the first position the bench offers a new man for.
  for (int position = 9; position >= 2; --position)
    if (NewFielderAt(position)) return true;
  return false;
}

}  // namespace

// Empty text is a valid plan of no changes. On failure the parts before the wrong one stay in
// `changes`, so the list counts only when true comes back.
bool ParsePlannedChanges(std::string_view text, std::vector<PlannedChange>& changes, std::string& error) {
  changes.clear();
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const std::size_t at = part.find('@');
    PlannedChange change;
    const std::string_view kind = part.substr(0, at);
    if (kind == "pitcher") change.kind = PlannedChange::Kind::Pitcher;
    else if (kind == "pinch-hitter") change.kind = PlannedChange::Kind::PinchHitter;
    else if (kind == "fielder") change.kind = PlannedChange::Kind::Fielder;
    else {
      error = "\"" + std::string(part) + "\" is no change: pitcher, pinch-hitter or fielder, then @ and an inning";
      return false;
    }
    // Without an @ the inning is left empty and refused below; at + 1 would wrap to 0 and read the
    // kind as the inning.
    const std::string_view inning = at == std::string_view::npos ? std::string_view() : part.substr(at + 1);
    // The number must fill the text after the @: for "6x" the parse stops at x, `end` falls short,
    // and the part is refused.
    const auto [end, ec] = std::from_chars(inning.data(), inning.data() + inning.size(), change.inning);
    if (inning.empty() || ec != std::errc() || end != inning.data() + inning.size() || change.inning < 1 ||
        change.inning > kLastInning) {
      error = "\"" + std::string(part) + "\" names no inning from 1 to 99";
      return false;
    }
    changes.push_back(change);
  }
  return true;
}

bool MakePlannedChange(std::vector<PlannedChange>& changes, int side, bool offence) {
  const auto& g = engine::TheGame();
  if (!g.GameUnderway || g.GameOver) return false;
  for (PlannedChange& change : changes) {
    // A later inning still counts as due, so a change planned for the 6th that could not be made
    // then is tried again in the 7th.
    if (change.made || g.Inning < change.inning) continue;
    const bool batting = change.kind == PlannedChange::Kind::PinchHitter;
    // Pinch hitters wait for offence, pitchers and fielders for defence, and the game must have
    // `side` in that role.
    if (batting != offence || (batting ? g.BattingSide : g.FieldingSide) != side) continue;
    const bool made = change.kind == PlannedChange::Kind::Pitcher       ? NewPitcher(side)
                      : change.kind == PlannedChange::Kind::PinchHitter ? PinchHitter(side)
                                                                        : NewFielder();
    if (made) return change.made = true;
  }
  return false;
}

bool FillLeftPlace(int side, bool offence) {
  const auto& g = engine::TheGame();
  if (!g.GameUnderway || g.GameOver) return false;
  const auto at = [](int k) { return static_cast<std::size_t>(k); };
  if (offence) {
    if (g.BattingSide != side) return false;
    for (int base = 1; base <= 3; ++base) {
      const int runner = g.RunnerOnBase[at(base)];
      if (runner < 1 || engine::tactics::OutOfGame(side, runner) != 1) continue;
      for (const gd::RunnerRow& row : gd::PinchRunnerRows(false))
        if (gd::PinchRun(base, row.player, Yes()).made) return true;
    }
    return false;
  }
  if (g.FieldingSide != side) return false;
  const auto& fielders = g.FieldersByPosition[at(side)];
  // A missing pitcher is settled first and the answer stands: if no reliever can be brought in,
  // the other positions are not looked at.
  if (fielders[1] < 1) return NewPitcher(side);
  for (int position = 9; position >= 2; --position)
    if (fielders[at(position)] < 1 && (NewFielderAt(position) || FillOpenPosition(side, position))) return true;
  return false;
}

}  // namespace halvar::netplay
