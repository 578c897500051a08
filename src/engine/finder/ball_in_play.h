// The fielder pickers of the batted-ball flight, and the reads the ball-in-play
// stages share: the match-up's players, the fielders, the pitcher's day, the
// league rules and the balancing factors.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "league/files/era.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"

namespace halvar::engine {

// Chooses `BallFielder` for a ball to the outfield (7..9) or the infield (1..6)
// by weighted draw over `FielderWeights`; called by SetBattedBallFlight.
void PickOutfielder();
void PickInfielder();
// The weighted draw over `FielderWeights` (outfield weights first scaled by the
// league's outfield factors), then the sacrifice-bunt redirections. Every
// weight 0 leaves `BallFielder` 0 and draws nothing: the pickers fall back.
void PickFielderByWeight();

// Game-long values of these stages back to their start (a new game): the
// strikeouts in a row and the play's marks. The league's fly-out share and the
// developer's word are inputs and stay.
void ResetBallInPlayGameValues();
// The marks of one play the injury checks read (the catcher blocked by a foul).
void ResetBallInPlayPlayValues();

// The era table's error rate of a league-season (never 0).
using league::EraErrorRate;
using league::kCrossEraErrorRate;

namespace ball_in_play {

// The frame's core values (one copy of the names several stage parts also carry).
inline FinderCore& Core() { return static_cast<FinderCore&>(Finder()); }

// The ball of the play, kept with the finder's bookkeeping.
inline std::int32_t& BallFielder() { return TheGame().BallFielder; }
inline std::int32_t& BallLocation() { return TheGame().BallLocation; }
inline std::string& GrounderForce() { return static_cast<FinderBookkeepingState&>(Finder()).GrounderForce; }
inline std::string& FlyDepth() { return static_cast<FinderBookkeepingState&>(Finder()).FlyDepth; }
inline BallInPlayState& Ball() { return static_cast<BallInPlayState&>(Finder()); }

// A loaded player of a side; an index outside the tables is a run-time error
// (std::out_of_range) the frame passes on.
records::PlayerRecord& SidePlayer(int side, int player);
records::PlayerRecord& Batter();
records::PlayerRecord& Pitcher();
// The fielding side's player at position 1..9 (0 when none).
int FielderIndex(int position);
records::PlayerRecord& Fielder(int position);

// The pitcher's day: form -2..2, estimated pitch count, pitches so far.
int PitcherDailyForm();
int PitcherGameEpc();
int PitcherPitchesThrown();

// The range rating and the rated fielding value of a side's player at a
// position, as the club load left them (0 where he has none).
int PositionRange(int position, int side, int player);
double PositionFieldingValue(int position, int side, int player);
bool CatcherNeedsRest(int side, int player);

const records::LeagueRulesRecord& Rules();
bool DiveAndRiskyPlayOn();
bool CatcherFatigueOn();
bool LimitVideoExtrasOn();
// The current park's foul-territory rating (0 when no park is set).
int ParkFoulTerritory();

// League balancing factors, 1.0 unless worked out at game set-up.
double& ErrorFactor(int position);       // positions 1..9
double OutfieldWeightFactor(int position);  // positions 7..9
double SacFlyFactor();
double GroundBallBalanceFactor();

// Bases and runners.
bool RunnerOn(int base);
int RunnersOnBase();
bool BasesEmpty();
std::string Bases();  // BasesOccupied trimmed

// A count of a side's player's fielding line at a position (set 1 real, 2 replay).
struct FieldingCounts {
  double games = 0, putouts = 0, assists = 0;
};
FieldingCounts FieldingOf(const records::PlayerRecord& p, int position, int set);

// A weight times a factor, to the nearest whole number, halves to even.
std::int32_t Scaled(std::int32_t weight, double factor);

}  // namespace ball_in_play
}  // namespace halvar::engine
