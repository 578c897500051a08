// Entering and leaving the game.
#include "engine/manager/substitution.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/club_summary.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/box_play_log_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::engine {
namespace {

// The tables are used from index 1. A negative number would turn into a huge index, so sides and
// players are range-checked before they get here.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPlayer(int p) { return p >= 1 && p <= kLineupPlayers; }

records::PlayerRecord& Record(int side, int player) {
  return league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}

std::string BaseWord(int base) {
  switch (base) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return "";
  }
}

// An empty result means no log line, because `LogLineupChange` drops empty text.
std::string DefaultLogText(const PlayerEntry& e) {
  const std::string last = platform::Trim(Record(e.side, e.player).Get(records::player::LastName));
  switch (e.kind) {
    case EntryKind::Starter: return "";
    case EntryKind::PinchHitter: return last + " pinch hitting";
    case EntryKind::PinchRunner: return last + " pinch runner at " + BaseWord(e.base);
    // A fielder without a position yet is logged when he is given one.
    case EntryKind::DefensiveSubstitute: return e.position >= 1 ? last + " playing " + PositionName(e.position) : "";
    case EntryKind::Reliever: return last + " pitching";
  }
  return "";
}

// A full log silently drops the change while the substitution itself still stands. The count is
// raised before it is used, so the first entry lands at index 1.
void LogLineupChange(const std::string& text, bool noteInning, bool markFirst) {
  GameState& g = TheGame();
  if (text.empty() || g.PlayLogCount >= kMaxPlayLog) return;
  PlayLogEntry& entry = g.PlayLog[Z(++g.PlayLogCount)];
  entry = PlayLogEntry{};
  entry.Inning = noteInning ? kNoteEntryInning : g.Inning;
  // The strikes field carries a marker here, not a count, which tells a lineup change from a play.
  entry.Strikes = records::box_play_log_entry::kLineupChangeStrikes;
  entry.BattingSide = g.BattingSide;
  entry.Description = markFirst ? ">" + text : text;
}

// The kind is tested before the position, since pinch hitters and runners use 11 and 12, outside
// the range named below.
std::string PositionTextOf(const PlayerEntry& e) {
  if (e.kind == EntryKind::PinchRunner) return "PR";
  if (e.kind == EntryKind::PinchHitter) return "PH";
  return e.position >= 1 && e.position <= 10 ? PositionName(e.position) : "";
}

}  // namespace

bool HasLeftGame(int side, int player) {
  return IsSide(side) && IsPlayer(player) && league::TeamLoader().OutOfGame[Z(side)][Z(player)] == 1;
}

// Rests on the entry code, which `TakePlayerOutOfGame` leaves alone: a player who came in and left
// still counts as entered.
bool HasEnteredGame(int side, int player) {
  return IsSide(side) && IsPlayer(player) && TheGame().LineupEntryByPlayer[Z(side)][Z(player)] > 0;
}

// The mark set here is what makes `PutPlayerInGame` refuse him later. Emptied places hold 0,
// meaning nobody, until someone is put there.
void TakePlayerOutOfGame(int side, int player) {
  if (!IsSide(side) || !IsPlayer(player)) return;
  GameState& g = TheGame();
  league::TeamLoader().OutOfGame[Z(side)][Z(player)] = 1;
  for (int pos = 1; pos <= 10; ++pos)
    if (g.FieldersByPosition[Z(side)][Z(pos)] == player) g.FieldersByPosition[Z(side)][Z(pos)] = 0;
  for (int slot = 1; slot <= 10; ++slot)
    if (g.BattingOrder[Z(side)][Z(slot)] == player) g.BattingOrder[Z(side)][Z(slot)] = 0;
  RenewFixedForGame(side, player);
}

// All refusals come before the first write. A player named as his own replacement is refused
// because the removal would mark the newcomer himself as out.
bool PutPlayerInGame(const PlayerEntry& e) {
  if (!IsSide(e.side) || !IsPlayer(e.player) || e.player == e.replaced) return false;
  if (e.slot < 0 || e.slot > 10 || e.position < 0 || e.position > 12 || e.base < 0 || e.base > 3) return false;
  if (HasLeftGame(e.side, e.player)) return false;
  GameState& g = TheGame();
  const std::size_t s = Z(e.side);

  // The newcomer inherits nothing from the man he replaces: he gets only the slot, position and
  // base the entry names.
  if (IsPlayer(e.replaced)) TakePlayerOutOfGame(e.side, e.replaced);

  // Wherever he stood before (a player moving within the game), he stands only here now.
  for (int pos = 1; pos <= 10; ++pos)
    if (g.FieldersByPosition[s][Z(pos)] == e.player && pos != e.position) g.FieldersByPosition[s][Z(pos)] = 0;
  // Slot 0 leaves the batting order alone. The slot's position may be 11 or 12, which the fielder
  // table below does not take.
  if (e.slot >= 1) {
    g.BattingOrder[s][Z(e.slot)] = e.player;
    g.SlotPositions[s][Z(e.slot)] = e.position;
  }
  if (e.position >= 1 && e.position <= 10) g.FieldersByPosition[s][Z(e.position)] = e.player;
  if (e.base >= 1) g.RunnerOnBase[Z(e.base)] = e.player;

  // The entry code counts only the nine batting slots; a pitcher in the tenth has none.
  const bool firstEntry = g.LineupEntryByPlayer[s][Z(e.player)] == 0;
  // The code packs slot and order of entry: the second man in slot 3 gets 20 * 3 + 2 = 62. Slots
  // stay distinct up to 20 entrants each, as slot 4 starts at 81. A player who already has a code
  // keeps it when he moves.
  if (firstEntry && e.slot >= 1 && e.slot <= 9) {
    const int n = ++g.SlotEntryCount[s][Z(e.slot)];
    g.LineupEntryByPlayer[s][Z(e.player)] = 20 * e.slot + n;
  }
  // Set to 1, not added to, so a second move in the same game does not count twice.
  if (e.marksGame && e.slot >= 1 && e.slot <= 9)
    Record(e.side, e.player).BattingExtra(3).Set(records::batting_extras::Games, std::int16_t{1});
  if (firstEntry) g.PositionsPlayedByPlayer[s][Z(e.player)] = PositionTextOf(e);

  // The kind's own text always gets the ">"; `markFirst` matters only for text the caller
  // supplies.
  if (e.logged) LogLineupChange(e.logText.empty() ? DefaultLogText(e) : e.logText, e.noteInning, e.markFirst || e.logText.empty());
  RenewFixedForGame(e.side, e.player);
  return true;
}

}  // namespace halvar::engine
