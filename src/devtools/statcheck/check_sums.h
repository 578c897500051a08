// The sums of the league statistics check: what one pass over the player file
// gathers for the report, per statistic set (1 real, 2 replay).
#pragma once

#include <array>
#include <cstdint>

#include "records/extra_player_record.h"
#include "records/player_record.h"

namespace halvar::devtools::statcheck {

inline constexpr int kReal = 1;
inline constexpr int kReplay = 2;
inline constexpr int kPositions = 9;
inline constexpr int kFirstLeagueLastTeam = 40;  // teams 1-40 "NL", 41-80 "AL"
inline constexpr int kLastTeam = 80;
inline constexpr int kCgBuckets = 7;
inline constexpr int kSplitBucketLimit = 15;  // split buckets run -15 to 15
inline constexpr int kSpeedGroups = 3;

// The running group of a base-running rating: 1 slow (0-4), 2 middling (5-6), 3 fast (7 up).
constexpr int SpeedGroup(int rating) { return rating <= 4 ? 1 : rating <= 6 ? 2 : 3; }

// A sum of a table: empty until something is added to it. An empty sum counts
// as 0 but is written as nothing. Counts are 64-bit, so adding byte and 16-bit
// fields of any number of records never wraps.
template <class T>
struct Tally {
  T value{};
  bool filled = false;
  void Add(T amount) {
    value += amount;
    filled = true;
  }
  // The divisor guards: a zero sum becomes 1.
  void GuardZero() {
    if (value == 0) {
      value = 1;
      filled = true;
    }
  }
  double D() const { return static_cast<double>(value); }
};
using Count = Tally<std::int64_t>;
using Amount = Tally<double>;

// Indexed by set 1..2 (element 0 unused), the way the report names them.
template <class T>
using BySet = std::array<T, 3>;
template <class T>
using ByPositionSet = std::array<BySet<T>, kPositions + 1>;
// [set][hand 1 vs left, 2 vs right]
using BySetHand = BySet<std::array<Count, 3>>;
// [set][hand][bats group 1 L, 2 R, 3 S]
using BySetHandBats = BySet<std::array<std::array<Count, 4>, 3>>;

struct CheckSums {
  // Usage and pitcher workloads.
  std::int64_t OutOfPositionGames = 0;
  std::int64_t OutOfPositionPitcherGames = 0;
  std::int64_t OutOfPositionStarts = 0;
  std::int64_t NonPitcherPitchingGames = 0;
  std::int64_t PureStarterReliefGames = 0;
  std::int64_t PitcherPinchAtBats = 0;
  std::int64_t SeasonPitchTotal = 0;
  std::int64_t CatcherInterferenceTotal = 0;
  std::int64_t PitcherPickoffCount = 0;
  BySet<Amount> BattersFacedTotal{};
  BySet<Count> CompleteGameTotal{}, GameDecisions{}, NlGameDecisions{}, AlGameDecisions{};
  BySet<Count> PitchingGameTotal{}, SaveTotal{}, NlPitcherAtBats{}, AlPitcherAtBats{};
  std::array<BySet<Count>, kCgBuckets + 1> CgBucketStarts{}, CgBucketCompleteGames{};
  BySet<Amount> FiveInningStarterInnings{};
  BySet<Count> FiveInningStarts{}, NlFiveInningGames{};
  // Who relieves and how long: pitchers who never started in real life (their
  // games and outs in a set without starts), and the relief games of those
  // who started most of their real games.
  BySet<Count> NeverStarterGames{}, StarterReliefGames{};
  BySet<Amount> NeverStarterOuts{};

  // League averages and double plays.
  BySetHand HitsVsHand{}, AtBatsVsHand{};
  BySet<Amount> EarnedRunTotal{}, OutsTotal{};
  BySet<Count> RunTotal{}, GidpTotal{}, AtBatTotal{}, WalkTotal{};
  ByPositionSet<Count> PutoutsByPosition{}, AssistsByPosition{}, ErrorsByPosition{}, DoublePlaysByPosition{};
  BySet<Count> PutoutTotal{}, AssistTotal{}, ErrorTotal{};  // formed after the pass

  // Expected statistics.
  BySet<Count> StrikeoutTotal{}, DoubleTotal{}, TripleTotal{}, HomeRunTotal{}, LeagueRBI{};
  Amount ExpectedWalks{}, ExpectedStrikeouts{}, ExpectedDoubles{}, ExpectedTriples{}, ExpectedHomeRuns{},
      ExpectedHits{};
  BySet<Amount> FringeInnings{};
  BySet<Count> FringeEarnedRuns{}, PitcherBattingAtBats{}, PitcherBattingHits{};

  // Per-game event rates.
  BySet<Count> IntentionalWalkTotal{}, StolenBaseTotal{}, CaughtStealingTotal{}, SacrificeHitTotal{};
  // By league (clubs 1-40, 41-80): the public data lacks one league's caught
  // stealing in some seasons, and its games must not count for the other's.
  BySet<Count> NlCaughtStealing{}, AlCaughtStealing{};
  // Games started: one a team game, ties included, which decisions leave out.
  BySet<Count> GamesStartedTotal{}, NlGamesStarted{}, AlGamesStarted{};
  BySet<Count> SacrificeFlyTotal{}, PitcherSacrificeFlyTotal{}, HitByPitchTotal{}, WildPitchTotal{},
      PassedBallTotal{};

  // Handedness.
  BySetHandBats HitsByBats{}, AtBatsByBats{};
  // [set][batter side 1 L, 2 R][hand]
  BySet<std::array<std::array<Count, 3>, 3>> RegularsHits{}, RegularsAtBats{};
  // [bucket + 15][hand][set]
  std::array<std::array<BySet<Count>, 3>, 2 * kSplitBucketLimit + 1> SplitBucketHits{}, SplitBucketAtBats{};
  BySetHandBats HomeRunsByBats{}, DoublesByBats{}, TriplesByBats{}, WalksByBats{}, StrikeoutsByBats{};
  // [set][running group 1 slow (rating 0-4), 2 middling (5-6), 3 fast (7-10)]
  BySet<std::array<Count, 4>> TriplesBySpeed{}, AtBatsBySpeed{};
  // The replay at-bats by hand and bats group as the pass left them, before
  // the divisor guards (the matchup table prints them).
  std::array<std::array<std::int64_t, 4>, 3> ReplayAtBatsByBatsGathered{};

  // League by league.
  BySet<Count> NlPitchingGames{}, AlPitchingGames{}, ShutoutTotal{}, BalkTotal{};
  BySet<Count> NlSacrificeHitTotal{}, AlSacrificeHitTotal{}, FiveInningAtBats{}, AlFiveInningGames{};
  BySet<Amount> NlFiveInningInnings{}, AlFiveInningInnings{};

  // Fielding by position and pinch hitting.
  Count PinchHitAtBatTotal{};
};

// The player's league: true for teams 1 to 40.
constexpr bool InFirstLeague(int team) { return team <= kFirstLeagueLastTeam; }
constexpr bool IsCountedTeam(int team) { return team >= 1 && team <= kLastTeam; }

// The league a pass counts: in a whole-season folder the two play each other,
// so one league's figures are read apart from the other's.
enum class CountedLeague { Both, First, Second };
constexpr bool CountsTeam(CountedLeague only, int team) {
  if (!IsCountedTeam(team)) return false;
  if (only == CountedLeague::Both) return true;
  return InFirstLeague(team) == (only == CountedLeague::First);
}

// The split bucket of a batter from his real averages against left- and
// right-handed pitchers: ten points a step, half a step going up, -15 to 15.
int SplitBucket(const records::PlayerRecord& player);

// Adds one counted player, read at record `recordNumber`, to every sum.
void AddCountedPlayer(CheckSums& sums, const records::PlayerRecord& player,
                      const records::PlayerExtraRecord& extra, std::int64_t recordNumber);

// The work after the pass: the position totals and the divisor guards.
void FinishPass(CheckSums& sums);

}  // namespace halvar::devtools::statcheck
