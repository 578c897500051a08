// Rebuilds a club's real-life team totals from its loaded players.
#include "league/loader/team_totals.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::league {

namespace {
namespace team = records::team;
namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace tb = records::team_batting;
namespace tp = records::team_pitching;
namespace tf = records::team_fielding;
using records::PlayerRecord;
using records::TeamRecord;

constexpr int kSet = records::stat_set::kReal;
constexpr int kItems = static_cast<int>(bl::kLayout.size());  // twelve, in the order of a batting line

// The club's totals while they are added up, wide enough never to overflow.
struct Totals {
  // First index 0 is the left hand and 1 the right; the second is the item's zero-based place in
  // the batting line.
  std::array<std::array<long long, kItems>, 2> batting{};   // by pitcher hand
  std::array<std::array<long long, kItems>, 2> pitching{};  // by batter hand
  long long runs = 0, stolenBases = 0, caughtStealing = 0, groundedIntoDoublePlays = 0;
  long long completeGames = 0, saves = 0, earnedRuns = 0, runsAllowed = 0, shutouts = 0, wildPitches = 0,
            balks = 0, battersFaced = 0, outsPitched = 0;
  long long putouts = 0, assists = 0, errors = 0, triplePlays = 0, greatPlays = 0;
  // Outfield assists are a subset of `assists`, not an addition to them.
  long long outfieldAssists = 0, catcherStolenBases = 0, catcherCaughtStealing = 0, passedBalls = 0;
};

// A total as its field holds it: beyond the field's range it stays at the end of the range.
template <class T>
T Held(long long value) {
  // For a 16-bit field 40000 is stored as 32767, where a bare cast would wrap it to -25536; for an
  // unsigned byte 300 is stored as 255.
  return static_cast<T>(std::clamp<long long>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Reads one item of a line straight from its bytes, with the layout giving its offset and width:
// Integer items are signed 16-bit little-endian, the others a single byte of 0 to 255. `item`
// counts from 0 and is not checked, so it must stay below `kItems`.
long long LineItem(records::ConstBattingLineView line, int item) {
  const auto& f = bl::kLayout[static_cast<std::size_t>(item)];
  return f.kind == records::Kind::Integer ? records::LoadLE<std::int16_t>(line.Data() + f.offset)
                                          : records::LoadLE<std::uint8_t>(line.Data() + f.offset);
}

// Adds one player's set-1 figures to `t` and clears nothing, so the caller starts from zeroed
// totals and passes each player once. The club is not checked here either; both callers compare
// the team number first.
void AddPlayer(const PlayerRecord& p, Totals& t) {
  t.passedBalls += p.Get(player::PassedBalls, kSet);
  t.catcherStolenBases += p.Get(player::CatcherStolenBases, kSet);
  t.catcherCaughtStealing += p.Get(player::CatcherCaughtStealing, kSet);

  for (int position = 1; position <= records::position::kFielding; ++position) {
    const auto f = p.Fielding(position, kSet);
    t.assists += f.Get(fl::Assists);
    t.putouts += f.Get(fl::Putouts);
    t.greatPlays += f.Get(fl::GreatPlays);
    t.errors += f.Get(fl::Errors);
    t.triplePlays += f.Get(fl::TriplePlays);
    // Positions from left field up count twice on purpose: 5 assists there add 5 to `assists` and
    // 5 to `outfieldAssists`, while a lower position adds to `assists` alone.
    if (position >= records::position::kLeftField) t.outfieldAssists += f.Get(fl::Assists);
  }

  for (int hand = 1; hand <= 2; ++hand) {
    const auto batting = hand == 1 ? p.BattingVsLeft(kSet) : p.BattingVsRight(kSet);
    const auto allowed = hand == 1 ? p.PitchingAllowedVsLeft(kSet) : p.PitchingAllowedVsRight(kSet);
    // Batting and pitching-allowed lines share one layout, so a single item index serves both.
    for (int item = 0; item < kItems; ++item) {
      t.batting[static_cast<std::size_t>(hand - 1)][static_cast<std::size_t>(item)] += LineItem(batting, item);
      t.pitching[static_cast<std::size_t>(hand - 1)][static_cast<std::size_t>(item)] += LineItem(allowed, item);
    }
  }

  const auto extras = p.BattingExtra(kSet);
  t.runs += extras.Get(be::Runs);
  t.stolenBases += extras.Get(be::StolenBases);
  t.caughtStealing += extras.Get(be::CaughtStealing);
  t.groundedIntoDoublePlays += extras.Get(be::GroundedIntoDoublePlays);

  const auto pitching = p.Pitching(kSet);
  t.completeGames += pitching.Get(pl::CompleteGames);
  t.saves += pitching.Get(pl::Saves);
  t.earnedRuns += pitching.Get(pl::EarnedRuns);
  t.runsAllowed += pitching.Get(pl::RunsAllowed);
  t.shutouts += pitching.Get(pl::Shutouts);
  t.wildPitches += pitching.Get(pl::WildPitches);
  t.balks += pitching.Get(pl::Balks);
  t.battersFaced += pitching.Get(pl::BattersFaced);
  t.outsPitched += pitching.Get(pl::OutsPitched);
}

// Writes the set-1 totals; all zero clears them.
void Store(TeamRecord& r, const Totals& t) {
  // The record's fields take hand and item from 1, the arrays from 0: hand 2, item 12 comes from
  // `[1][11]`.
  for (int hand = 1; hand <= 2; ++hand) {
    for (int item = 1; item <= kItems; ++item) {
      const auto h = static_cast<std::size_t>(hand - 1), i = static_cast<std::size_t>(item - 1);
      r.Set(team::BattingSplits(item, kSet, hand), Held<std::int16_t>(t.batting[h][i]));
      r.Set(team::PitchingSplits(item, kSet, hand), Held<std::int16_t>(t.pitching[h][i]));
    }
  }
  // The view writes through to `r`, so nothing has to be copied back after the `Set` calls.
  const records::View batting = r.TeamBattingTotals(kSet);
  batting.Set(tb::Runs, Held<std::int16_t>(t.runs));
  batting.Set(tb::StolenBases, Held<std::int16_t>(t.stolenBases));
  batting.Set(tb::CaughtStealing, Held<std::int16_t>(t.caughtStealing));
  batting.Set(tb::GroundedIntoDoublePlays, Held<std::int16_t>(t.groundedIntoDoublePlays));

  const records::View pitching = r.TeamPitching(kSet);
  pitching.Set(tp::CompleteGames, Held<std::int16_t>(t.completeGames));
  pitching.Set(tp::Saves, Held<std::int16_t>(t.saves));
  pitching.Set(tp::EarnedRuns, Held<std::int16_t>(t.earnedRuns));
  pitching.Set(tp::RunsAllowed, Held<std::int16_t>(t.runsAllowed));
  pitching.Set(tp::Shutouts, Held<std::int16_t>(t.shutouts));
  pitching.Set(tp::WildPitches, Held<std::int16_t>(t.wildPitches));
  pitching.Set(tp::Balks, Held<std::int16_t>(t.balks));
  pitching.Set(tp::BattersFaced, Held<std::int16_t>(t.battersFaced));
  pitching.Set(tp::OutsPitched, Held<std::int16_t>(t.outsPitched));

  const records::View fielding = r.TeamFielding(kSet);
  fielding.Set(tf::Putouts, Held<std::int16_t>(t.putouts));
  fielding.Set(tf::Assists, Held<std::int16_t>(t.assists));
  fielding.Set(tf::Errors, Held<std::int16_t>(t.errors));
  fielding.Set(records::At<std::int16_t>{8}, 0);  // written for the replay set only
  // One byte wide, so this total is capped at 255 while the neighbouring ones reach 32767.
  fielding.Set(tf::TriplePlays, Held<std::uint8_t>(t.triplePlays));
  fielding.Set(tf::GreatPlays, Held<std::int16_t>(t.greatPlays));

  r.Set(team::FieldingExtras(kSet, team::kOutfieldAssists), Held<std::int16_t>(t.outfieldAssists));
  // The extras named B and C carry the catchers' stolen bases and caught stealing.
  r.Set(team::FieldingExtras(kSet, team::kFieldingExtraB), Held<std::int16_t>(t.catcherStolenBases));
  r.Set(team::FieldingExtras(kSet, team::kFieldingExtraC), Held<std::int16_t>(t.catcherCaughtStealing));
  r.Set(team::FieldingExtras(kSet, team::kPassedBalls), Held<std::int16_t>(t.passedBalls));
}

}  // namespace

// Works on what the slot already holds and loads nothing, so the club must have been loaded into
// `slot` first. If the slot holds another club, no team number matches and the totals end at zero.
// A club or slot out of range returns with nothing changed.
void SumTeamTotalsFromPlayers(int club, int slot) {
  TeamLoaderState& s = TeamLoader();
  const int n = club;
  if (n < 0 || n >= team::kTableTeams || slot < 0 || slot >= kPlayerSlots) return;
  TeamRecord& r = League().teams.TeamTable[static_cast<std::size_t>(n)];

  Totals totals;
  // Stores the still empty totals before the active check, so an inactive club ends with zeros and
  // not with its earlier sums.
  Store(r, totals);
  if (r.Get(team::Active) != 1) return;

  const auto& players = s.GamePlayers[static_cast<std::size_t>(slot)];
  // Starts at 1 because roster places count from 1; element 0 of the slot is not summed.
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    const PlayerRecord& p = players[static_cast<std::size_t>(k)];
    if (p.Get(player::TeamNumber) == n) AddPlayer(p, totals);
  }
  Store(r, totals);
}

// Each active club is loaded over the one before it, so slot 1 loses what it held and afterwards
// keeps the outcome of the last load. Inactive clubs are skipped and do not count as failures.
int SumEveryActiveTeamsTotals(const GameDay& today) {
  int failed = 0;
  for (int n = 1; n <= team::kLeagueTeams; ++n) {
    if (League().teams.TeamTable[static_cast<std::size_t>(n)].Get(team::Active) != 1) continue;
    // Set before the load and not restored, so after the loop it names the last active club tried,
    // even if its load failed.
    Game().SideTeamNumber[1] = n;
    if (!LoadTeam(n, 1, today)) {
      // A failed load skips the sum, which would otherwise clear the club's totals and rebuild
      // them from whatever the slot holds. The loop goes on with the next club.
      ++failed;
      continue;
    }
    SumTeamTotalsFromPlayers(n, 1);
  }
  return failed;
}

// Follows the same clear, check and sum order on a record the caller owns. Unlike the slot version
// it looks at the span from its first element, so a caller with a table whose places start at 1
// has to leave out element 0 if that should not count.
void SumTeamTotals(TeamRecord& club, int teamNumber, std::span<const PlayerRecord> players) {
  Totals totals;
  Store(club, totals);
  if (club.Get(team::Active) != 1) return;
  for (const PlayerRecord& p : players)
    if (p.Get(player::TeamNumber) == teamNumber) AddPlayer(p, totals);
  Store(club, totals);
}

}  // namespace halvar::league
