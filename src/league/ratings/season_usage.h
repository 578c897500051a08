// Season games and durability from a player's real usage: the team games over
// which his real season is spread, and the durability rating (1 to 10) derived
// from the share of it he played, for the slot players and the league table.
#pragma once

#include <cstdint>
#include <vector>

#include "league/files/daily_status_state.h"
#include "league/files/team_slots.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"

namespace halvar::league {

inline constexpr int kMinSeasonGames = 30;
inline constexpr int kMaxSeasonGames = 162;
inline constexpr int kDatabasePlayerLimit = 35000;
// Mark of `PlayerExtraRecord.TeamGamesDurabilityMark` once the value beside it is kept.
inline constexpr int kTeamGamesDurabilityMark = 199;

struct SeasonUsageState {
  // [slot 0..3][player 0..101]: the season games of the loaded player's
  // availability window, whether or not the league uses transaction dates.
  // (The usage games themselves are `DailyStatus().UsageSeasonGames`.)
  DailyLongTable AvailableSeasonGames{};
  // By `DatabasePlayers` entry 0 to 35000.
  std::vector<std::int32_t> DatabaseUsageSeasonGames = std::vector<std::int32_t>(kDatabasePlayerLimit + 1);
  // The extra records beside `DatabasePlayers`, same entries; filled by the
  // database load. Empty until then: the team-games durability of an old
  // league-5 player is then worked out without being kept.
  std::vector<records::PlayerExtraRecord> DatabasePlayers2;
};

SeasonUsageState& SeasonUsage();
// Back to the state of a fresh start (tests use this between cases).
void ResetSeasonUsage();

// --- the pieces, on one record ---------------------------------------------------

// What the season games read beside the player record.
struct SeasonGamesInput {
  double eraGames = 0;       // `EraRecord.Games` of his season key; 0 or less counts as 162
  double lengthFactor = 1;   // `SeasonLengthFactor`; 0 or less counts as 1
  bool useTransactionDates = false;
  bool dontUseAdditionalDates = false;
  bool boundWithoutDates = true;  // false for a database player: U is kept unbounded
};

struct SeasonGames {
  std::int32_t usage = 0;      // the games his usage is spread over
  std::int32_t available = 0;  // the games of his availability window
};

// Steps 1 to 8 of the season games for one player record.
SeasonGames ComputeSeasonGames(const records::PlayerRecord& player, const SeasonGamesInput& in);

// Position 1 (pitcher) to 9 with the most real games, a pitcher winning ties,
// or 10 for a player with no real pitching or fielding games.
int PrimaryPosition(const records::PlayerRecord& player);

// What the durability reads beside the player record.
struct DurabilityInput {
  double seasonGames = kMaxSeasonGames;  // N
  double keyEraGames = kMaxSeasonGames;  // `EraRecord.Games` of the repaired season key (0 counts as 162)
  double lengthFactor = 1;
  bool databasePlayer = false;
};

// The durability before it is bounded and stored (may lie outside 1 to 10).
double DurabilityFromUsage(const records::PlayerRecord& player, const DurabilityInput& in);

// The team-games durability of an old league-5 player: `teamGames` real games
// of his club (at least 1), bounded to 1 to 10 and rounded.
std::uint8_t TeamGamesDurabilityFor(const records::PlayerRecord& player, double teamGames);

// True for a league-5 player of 1945 or earlier, whose durability comes from his club's games.
bool UsesTeamGamesDurability(const records::PlayerRecord& player);

// --- the procedures ------------------------------------------------------------------

// The player at `place` (1 to 101) of team slot `slot` (0 to 3): sets his
// entries of `UsageSeasonGames` and `AvailableSeasonGames`. Nothing for place 0.
void ComputeUsageSeasonGames(int slot, int place);

// The player at `place` of `slot`, loaded for `club`: season games first, then
// `PlayerRecord.Durability`, and for an old league-5 player the two
// team-games bytes of his extra record (his club's real games, `club`'s where
// his own team number names none).
void DerivePlayerDurability(int club, int slot, int place);

// Entry `index` (1 to 35000) of `DatabasePlayers`: sets his
// `DatabaseUsageSeasonGames`.
void ComputeDatabaseUsageSeasonGames(int index);

// Entry `index` of `DatabasePlayers`: season games first, then his
// durability (and his team-games bytes in `DatabasePlayers2` when it holds him).
void DeriveDatabasePlayerDurability(int index);

}  // namespace halvar::league
