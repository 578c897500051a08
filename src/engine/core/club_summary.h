// What the in-play decisions read of a side's roster that stays put for the
// whole game (who is on the club, the real lines, the depth charts and the
// standing orders), gathered once a game from the 1200-byte player records
// instead of on every pitch.
//
// A summary belongs to the game set up when it was gathered and is gathered
// only once play is under way: the roster review and the lineups before the
// first pitch may still move players. What a game changes in a record (its
// own lines, an injury, a playing-hurt mark) is not in here and is read live.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/game_state_types.h"
#include "records/player_record.h"

namespace halvar::engine {

inline constexpr int kSummaryPlaces = 100;  // roster places 1 to 100

// The fields the bench count reads on every call lead, together: it walks
// the club's places many times a play and reads little of each, so those
// few share the first cache lines of a place.
struct alignas(64) PlaceSummary {
  bool onClub = false;  // his team number is the side's club
  bool neverVsLefty = false, neverVsRighty = false;
  bool dontPitchInRelief = false, dontPitchWhenBehind = false, oneBatterMax = false;
  bool pinchHitChoice = false;  // either hand
  std::int32_t pitchingGames = 0;  // real
  std::int32_t starts = 0;         // real
  std::int32_t outsPitched = 0;    // real
  std::int32_t atBats = 0;         // real totals
  std::int32_t hits = 0;
  // What the bench count asks of his real games: the position of his most
  // (the lowest on a tie, 0 without any), whether he pitched in 2 or more,
  // the positions 2 to 9 of 2 games or more with their chart and share
  // tests, and the positions 1 to 9 of 3 games or more.
  struct BenchPosition {
    std::int32_t position = 0;
    std::int32_t games = 0;
    bool charted = false;     // 5 or more on either chart, or 11 on both
    bool lowOnCharts = false; // under 4 on both
    bool share = false;       // 3 per cent of his games or more
    bool operator==(const BenchPosition&) const = default;
  };
  std::int32_t mainPosition = 0;
  bool pitchedTwice = false;
  std::int32_t benchPositionCount = 0;
  std::int32_t reservePositionCount = 0;
  std::array<std::int8_t, 9> reservePositions{};
  std::array<std::int32_t, 10> gamesAt{};   // real games at positions 1 to 9
  std::array<BenchPosition, 8> benchPositions{};
  std::array<std::int32_t, 11> depthVsLeft{}, depthVsRight{};  // depth charts at positions 2 to 10
  std::int32_t battingGames = 0;   // real
  // What the bullpen scan reads of a reliever: his real faced-per-out and
  // innings per appearance (as the scan works them out), his roles against
  // left and right, his inning orders, season and real saves.
  struct Relief {
    double facedPerOut = 0;     // faced / (outs + 1)
    double inningsPerGame = 0;  // outs / 3 / (games + 0.1)
    std::array<std::int32_t, 3> closer{}, setup{};  // by hand 1 and 2
    std::int32_t dontPitchUntil = 0;
    bool oneInningMax = false;
    std::int32_t year = 0;
    std::int32_t saves = 0;
    bool operator==(const Relief&) const = default;
  };
  // On a cache line of its own: the scan reads all of it and nothing else.
  alignas(64) Relief relief;
  bool operator==(const PlaceSummary&) const = default;
};

// A record's relief figures alone, for a caller outside play.
PlaceSummary::Relief SummariseRelief(const records::PlayerRecord& rec);

// The club's usual defence as its real games at each position weigh it, one
// entry for each place with real games at 2 to 9: his range ratings times the
// position weights and rounded games shares, summed whole and with the
// playing-hurt cut. The ratings are set with the game and stay put in play,
// so a pitch reads these and the hurt marks, not the scattered rating table.
struct DefencePlace {
  std::int32_t place = 0;
  long long rated = 0;
  long long ratedHurt = 0;
  bool operator==(const DefencePlace&) const = default;
};

struct SideSummary {
  std::array<PlaceSummary, kSummaryPlaces + 1> places{};
  std::array<std::int32_t, kSummaryPlaces> clubPlaces{};  // the places on the club, in place order
  std::int32_t clubCount = 0;
  double usualDefenceGames = 0;  // the weighted games summed over the roster
  std::array<DefencePlace, kSummaryPlaces> defencePlaces{};
  std::int32_t defencePlaceCount = 0;
};

// One record's summary (its club mark left unset), for a caller outside play.
PlaceSummary SummarisePlace(const records::PlayerRecord& rec);

// The side's summary for the game in play, gathered on first use; null for
// a side outside 1 and 2 or when no game is under way (the caller reads the
// records itself then).
const SideSummary* ClubSummary(int side);

// Position weights of the usual defence, P to RF; they add up to 100.
inline constexpr std::array<int, 10> kDefenceWeight = {0, 3, 4, 9, 18, 13, 27, 8, 11, 7};

// Counts the games set up in the run; a summary is kept for the one it was
// gathered in.
void NoteGameSetUp();
// The games set up so far in the run: the number of the game now set up.
std::uint64_t GamesSetUp();

// The player at `place` of `side` entered or left the lineup, or his record
// changed during the game (a depth-chart or order change, his club, his real
// lines or ratings): his position ratings of the game are set again and the
// side's summary takes his record afresh. Every change path calls it, the
// computer manager's and the game screen's alike.
void RenewFixedForGame(int side, int place);
// The same for every place of `side`: a change of its batting order or
// depth charts as a whole, the game screen's after a person's edit.
void RenewFixedForGame(int side);

}  // namespace halvar::engine
