// Defensive changes: the positions each player has played, the order players
// entered the batting slots and the move notes; and the computer's review of
// both lineups in a game between two computer managers.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/game_services.h"
#include "engine/scoring/scoring.h"
#include "engine/manager/pinch_runner.h"
#include "engine/manager/tactics.h"
#include "engine/core/game_services_more.h"
#include "engine/core/game_state.h"
#include "engine/scoring/scoring_internal.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::engine {

constinit platform::Seam<void(int)> service_seam::RepairComputerDefence{&engine::RepairComputerDefence};

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

std::string Ordinal(int n) {
  const int tens = n % 100;
  const char* suffix = (tens >= 11 && tens <= 13) ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
  return std::to_string(n) + suffix;
}

std::string ShortName(int side, int player) {
  return platform::Trim(scoring::Player(side, player).Get(records::player::ShortName));
}

// Adds the note unless the side has one that begins with the same 7 characters.
void AddMoveNote(GameState& g, int side, int player, int pos) {
  const std::string ordinal = g.InningOrdinal.empty() ? Ordinal(g.Inning) : g.InningOrdinal;
  const std::string note = ShortName(side, player) + " moved to " + PositionName(pos) + " in the " + ordinal;
  const std::string head = platform::Trim(note).substr(0, 7);
  for (int k = 1; k <= g.DefensiveMoveNoteCount[Z(side)]; ++k)
    if (platform::Trim(g.DefensiveMoveNotes[Z(side)][Z(k)]).substr(0, 7) == head) return;
  // The notes hold 50 a side; a further move is still in the positions text.
  if (g.DefensiveMoveNoteCount[Z(side)] >= kMoveNotes) return;
  const int n = ++g.DefensiveMoveNoteCount[Z(side)];
  g.DefensiveMoveNotes[Z(side)][Z(n)] = note;
  if (g.PlayLogCount >= kMaxPlayLog) return;
  PlayLogEntry& entry = g.PlayLog[Z(++g.PlayLogCount)];
  entry = PlayLogEntry{};
  entry.Inning = g.Inning;
  entry.Strikes = 199;  // marks a lineup-change entry
  entry.BattingSide = g.BattingSide;
  entry.Description = ">" + ShortName(side, player) + " playing " + PositionName(pos);
}

// Equal texts, compared a character at a time: the position texts are a few
// characters long and compared for every batting slot on every pitch, where a
// library compare costs a call each.
bool Same(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k]) return false;
  return true;
}

bool IsSinglePosition(std::string_view text, int pos) {
  static constexpr std::string_view kSingle[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  if (text.empty() || text.size() > 2) return false;
  // The names differ from one another, so a text that is the name of its own
  // position is no other: the common case, asked for every slot on every pitch.
  if (pos >= 2 && pos <= 10 && Same(text, kSingle[pos - 2])) return false;
  for (int p = 2; p <= 10; ++p)
    if (Same(text, kSingle[p - 2])) return pos != p;
  return false;
}

// Trims in place: the text is nearly always trimmed already, and this runs
// for every batting slot on every pitch.
void TrimInPlace(std::string& text) {
  if (text.empty() || (text.front() != ' ' && text.back() != ' ' && text.back() != '\0')) return;
  text = platform::Trim(text);
}

// The position names of one pass over the slots, each looked up at its first
// slot, with whether a text that is its own position's name takes the name
// once more (a name that reads "PR", "PH" or another position's): both are
// asked for every batting slot on every pitch and stay put for the pass.
class SlotNames {
 public:
  std::string_view Of(int pos) { return pos >= 0 && pos <= 12 ? Known(pos).name : std::string_view{}; }
  bool OwnNameExtended(int pos) { return Known(pos).extended; }

 private:
  struct Name {
    bool extended;
    std::string_view name;
  };
  const Name& Known(int pos) {
    Name& n = names_[Z(pos)];
    if (!(known_ & (1u << pos))) {
      n.name = PositionNameView(pos);
      n.extended = Same(n.name, "PR") || Same(n.name, "PH") || IsSinglePosition(n.name, pos);
      known_ |= 1u << pos;
    }
    return n;
  }
  // Only those looked up are set: a pass meets a few of the positions.
  unsigned known_ = 0;
  std::array<Name, 13> names_;
};

void ApplySlot(GameState& g, SlotNames& names, int side, int slot) {
  const int p = g.BattingOrder[Z(side)][Z(slot)];
  const int pos = g.SlotPositions[Z(side)][Z(slot)];
  if (p < 1 || p > kLineupPlayers) return;
  std::string& text = g.PositionsPlayedByPlayer[Z(side)][Z(p)];
  TrimInPlace(text);
  const bool inField = pos >= 1 && pos <= 10;
  const std::string_view name = names.Of(pos);
  auto append = [&] {
    text += '-';
    text += name;
  };
  // The common case: a fielder whose text is his position's name.
  if (inField && !text.empty() && Same(text, name)) {
    if (names.OwnNameExtended(pos)) append();
  } else {
    if (!Same(text, name) || pos == 0 || text.empty()) {
      if (text.empty()) {
        text = name;
      } else if (text.size() < 3 && inField) {
        append();
      }
      if (pos >= 2 && pos <= 10 && g.Inning >= 2) AddMoveNote(g, side, p, pos);
    }
    if ((Same(text, "PR") || Same(text, "PH")) && inField) append();
    if (IsSinglePosition(text, pos)) append();
  }
  if (g.LineupEntryByPlayer[Z(side)][Z(p)] == 0) {
    const int n = ++g.SlotEntryCount[Z(side)][Z(slot)];
    g.LineupEntryByPlayer[Z(side)][Z(p)] = slot * 20 + n;
  }
}

bool IsPinch(int pos) { return pos == 11 || pos == 12; }

// A pinch hitter or runner in the DH slot becomes the designated hitter; true
// when the review is due: a hole, a pinch player without a position, or any
// slot that holds a fielder, so the computer weighs its defence (its late
// shifts and substitutes) at every call.
bool DefenceNeedsRepair(GameState& g, int side) {
  bool repair = false;
  const int dhSlot = g.DesignatedHitterSlot[Z(side)];
  for (int slot = 1; slot <= 9; ++slot) {
    const int player = g.BattingOrder[Z(side)][Z(slot)];
    int& pos = g.SlotPositions[Z(side)][Z(slot)];
    if (slot >= 2 && g.FieldersByPosition[Z(side)][Z(slot)] == 0) repair = true;
    if (player == 0 || pos <= 10) repair = true;
    if (IsPinch(pos) && slot == dhSlot) {
      pos = 10;
      g.FieldersByPosition[Z(side)][10] = player;
    } else if (pos > 10) {
      repair = true;  // a pinch hitter or runner who has not taken a position
    }
  }
  if (g.UseDH && g.FieldersByPosition[Z(side)][10] == 0) repair = true;
  return repair;
}

void RepairDefence(GameState& g, int side) {
  service_seam::RepairComputerDefence(side);
  ApplyDefensiveChanges();
  for (int slot = 1; slot <= 9; ++slot) {
    const int pos = g.SlotPositions[Z(side)][Z(slot)];
    if (pos >= 1 && pos <= 10) g.FieldersByPosition[Z(side)][Z(pos)] = g.BattingOrder[Z(side)][Z(slot)];
  }
  for (int pos = 1; pos <= 9; ++pos) {
    const int fielder = g.FieldersByPosition[Z(side)][Z(pos)];
    if (scoring::IsPlayer(fielder))
      scoring::Player(side, fielder).Fielding(pos, 3).Set(records::fielding_line::Games, std::uint8_t{1});
  }
  MarkDesignatedHitterGame(side);
  if (g.QuickPlayOn != 1) TheGameServicesView().DisplayDefense();
}

void ReplaceRunnersOutOfGame(GameState& g, int side) {
  const bool computer = g.ManagerKind[Z(side)] == league::ManagerKind::Computer && g.HumanSubsOnly == 0;
  if (!(computer || g.QuickPlayOn == 1 || g.ZoomToInning.has_value())) return;
  for (int base = 1; base <= 3; ++base) {
    const int runner = g.RunnerOnBase[Z(base)];
    if (runner < 1 || runner >= league::kStatusPlaces) continue;
    if (league::TeamLoader().OutOfGame[Z(side)][Z(runner)] != 1) continue;
    int open = 0;
    for (int pos = 1; pos <= 9; ++pos)
      if (g.FieldersByPosition[Z(side)][Z(pos)] == 0) open = pos;
    g.BaseNumber = base;
    ReplaceRunnerOutOfGame(side, base, runner, open);
    TheGameServicesView().DisplayBatterPanel();
  }
}

}  // namespace

void ApplyDefensiveChanges() {
  GameState& g = TheGame();
  SlotNames names;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 9; ++slot) ApplySlot(g, names, side, slot);
}

void ReviewComputerLineups() {
  GameState& g = TheGame();
  const int fielding = g.FieldingSide;
  const int batting = g.BattingSide;
  if (!scoring::IsSide(fielding) || !scoring::IsSide(batting)) return;
  const bool repair = DefenceNeedsRepair(g, fielding);
  if (repair && g.ManagerKind[Z(fielding)] == league::ManagerKind::Computer && !(g.HumanSubsOnly == 1 && g.QuickPlayOn != 1))
    RepairDefence(g, fielding);
  ReplaceRunnersOutOfGame(g, batting);
}

}  // namespace halvar::engine
