// What every phrase picker shares: the draw, the line writes, stored phrases,
// names of the players on the field and small text tests.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "formulas/random.h"
#include "platform/basic.h"
#include "records/player_record.h"

namespace halvar::engine::phrasing {

inline int R(int n) { return formulas::RandomNumber(n); }
inline GameState& G() { return TheGame(); }
inline std::size_t Z(int i) { return static_cast<std::size_t>(i); }

inline void Append(std::string_view text) { AppendPlayLine(text); }
inline void Write(std::string_view text) { WritePlayLine(text); }
// Raises the count for a line the next write fills (bounded by the buffer).
inline void RaiseLine() { AppendPlayLine(""); }
inline void LowerLine() {
  if (G().PlayLineCount > 0) --G().PlayLineCount;
}

bool StartsWith(std::string_view text, std::string_view head);
bool EndsWith(std::string_view text, std::string_view tail);

// A side's game player, or null when side or index is out of range.
const records::PlayerRecord* GamePlayer(int side, int player);
std::string LastNameOf(int side, int player);
std::string FirstNameOf(int side, int player);
// The fielding side's player at a position 1..9 (0 when none).
int FielderAt(int position);
// His whole-number fielding rating at the position (the range rating the club
// load left), which the narration compares with its draws.
double FielderRating(int position);

// The side the narrator favours (1 or 2; 0 none), from the game preference.
int BiasSide();

// The batter's last name, or his first name when `draw` is 1 and the narrator
// favours the batting side.
std::string BatterCalled(int draw);
// "he" once the chasing fielder is named, else his name.
std::string He();
// The two fielders of a zone between them ("Smith and Jones"); empty names
// for another location.
std::string PairText(int location);

// The crowd-level hook, unless the game is played unseen.
void AdjustCrowd();

}  // namespace halvar::engine::phrasing
