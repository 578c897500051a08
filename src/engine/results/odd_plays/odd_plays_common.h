// What the odd plays and interruptions share: the draw, names of the players
// on the field, the lines they add with the umpire's calls, and the rules.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "records/league_rules_record.h"

namespace halvar::engine::odd_plays {

using phrasing::FielderAt;  // the fielding side's player at a position 1..9
using phrasing::G;
using phrasing::LastNameOf;
using phrasing::R;
using phrasing::Z;

// The umpire's calls a line carries (LineUmpireSound).
inline constexpr int kUmpireSafe = 40;
inline constexpr int kUmpireOut = 50;
inline constexpr int kUmpireTime = 70;

inline bool Playoff() { return engine::TheGame().Today.playoff; }
inline const records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }

// Trimmed names of the fielding side's player at a position, and of any
// side's player.
inline std::string FielderName(int position) { return LastNameOf(G().FieldingSide, FielderAt(position)); }
std::string ShortNameOf(int side, int player);
inline std::string FielderShortName(int position) { return ShortNameOf(G().FieldingSide, FielderAt(position)); }

// A new play line; its number, or 0 when the lines are full.
inline int Line(std::string_view text) { return AppendPlayLine(text); }
// A new line: the name, a blank and a stored phrase of `group`.
int PhraseLine(std::string_view name, int group);
// The umpire's call with a line.
void SetUmpireSound(int line, int sound);
// "safe!": the crowd's level and the umpire's safe call.
int SafeLine();
// An out line: the crowd adjusted and the umpire's out call.
int OutLine(std::string_view text);

// Draws the flight of a ball in play (SetBattedBallFlight, for the current
// ResultCode) until `accepts` takes it; `accepts` may draw too. The redraw is
// bounded: after the most draws the ball is given to `fallbackFielder` at
// `fallbackLocation`, so no flight table can keep a play drawing for ever.
inline constexpr int kMostFlightDraws = 500;
template <class Accepts>
void DrawFlightUntil(Accepts accepts, int fallbackFielder, int fallbackLocation);

// The range rating (0 to 10) of the fielding side's player at a position.
int RangeAt(int position);

// Animation marks of a line: the fielder at `position` walks to base `base`
// (1..3, 4 home), the ball goes to base `base`.
void MoveFielderTo(int line, int position, int base);
void MoveBallTo(int line, int base);

// The direction of a batted ball in the words of a line or description ("to
// left center"); "" for a location without words.
std::string DirectionText(int location);

void DrawOneFlight();  // SetBattedBallFlight

template <class Accepts>
void DrawFlightUntil(Accepts accepts, int fallbackFielder, int fallbackLocation) {
  for (int draw = 0; draw < kMostFlightDraws; ++draw) {
    DrawOneFlight();
    if (accepts()) return;
  }
  G().BallFielder = fallbackFielder;
  G().BallLocation = fallbackLocation;
}

}  // namespace halvar::engine::odd_plays
