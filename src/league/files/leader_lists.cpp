/*
 * Ranks the league's batters in five categories and keeps the result in one static state, which
 * `LeaderPlace` searches. A fill takes rules, set-up and clubs from the open league, brings a kept
 * array of player records up to date with the changed ones, and gives `BuildLeaderLists` a view of
 * it. That function works from its input and returns a new state, which replaces the old one
 * whole. Until a fill has run, and after a reset, every place is 0 and no record is found.
 */
#include "league/files/leader_lists.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/linked_players.h"
#include "league/files/player_grids.h"
#include "platform/files.h"
#include "platform/kept_check.h"
#include "platform/kept_record_copy.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"

namespace halvar::league {

namespace {

LeaderListsState& Instance() {
  static LeaderListsState state;
  return state;
}

const platform::StateResetRegistrar kStateReset{"leader lists", &ResetLeaderLists};

namespace player = records::player;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Leaves `players` empty for the caller to set. `clubs` is a view of the league's own team table,
// so the result must not be kept across anything that moves that table.
LeaderListInput LeagueInput(const std::function<int(int, int)>& eraSeasonGames, bool headToHead) {
  auto& lg = League();
  LeaderListInput in;
  in.clubs = std::span<const records::TeamRecord>(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
  in.hideRealStats = lg.rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1;
  in.leagueChoice = lg.setup.GameSetup.Get(records::game_setup::LeaderLeagueChoice);
  // A factor of 0 or below becomes 1.0; a positive one, such as 0.5, passes unchanged.
  in.seasonLengthFactor = lg.teams.SeasonLengthFactor > 0 ? lg.teams.SeasonLengthFactor : 1.0;
  in.eraSeasonGames = eraSeasonGames;
  in.headToHead = headToHead;
  return in;
}

// The player file's records, kept beside a copy of the file that follows
// every write through the file layer, so a game's fill reads only what changed.
struct KeptPlayers {
  platform::KeptRecordCopy copy;
  // Record numbers counted from 1, filled by `Refresh` and used directly as indexes into
  // `players`.
  std::vector<std::int64_t> changed;
  std::vector<records::PlayerRecord> players;
};

KeptPlayers& Kept() {
  static KeptPlayers kept;
  return kept;
}

// The copy and the rows go together: with the rows cleared but the copy kept, the next refresh
// would report only later changes and the other rows would stay blank.
const platform::StateResetRegistrar kKeptReset{"kept leader rows", [] {
                                                 Kept().copy.Drop();
                                                 Kept().players.clear();
                                               }};

// The records read through the file layer, for a file the copy cannot follow
// and for the check mode.
std::vector<records::PlayerRecord> PlayersFromFile(const std::filesystem::path& path) {
  // Starts with the unused entry 0, so a file that cannot be read gives a file count of 0 and not
  // an empty vector.
  std::vector<records::PlayerRecord> players(1);
  std::string bytes;
  if (!leaguefile::ReadIfPresent(path, bytes)) return players;
  const auto count = static_cast<std::int64_t>(player::RecordCount(bytes.size()));
  players.resize(static_cast<std::size_t>(count) + 1);
  for (std::int64_t n = 1; n <= count; ++n)
    leaguefile::GetRecord(bytes, records::PlayerRecord::kRecordLength, n, players[static_cast<std::size_t>(n)].span());
  return players;
}

}  // namespace

LeaderListsState BuildLeaderLists(const LeaderListInput& in) {
  // Entry 0 is not a player: 801 entries make 800 records. The test for an empty span keeps the
  // count from becoming -1.
  const int fileCount = in.players.empty() ? 0 : static_cast<int>(in.players.size()) - 1;
  GridInput grid;
  grid.players = in.players;
  grid.fileCount = fileCount;
  grid.clubs = in.clubs;
  grid.statisticSet = ShownStatisticSet(in.clubs, in.hideRealStats);
  grid.leagueChoice = in.leagueChoice;
  grid.seasonLengthFactor = in.seasonLengthFactor;
  grid.eraSeasonGames = in.eraSeasonGames;
  // The scan changes the records it reads and appends to the table: it runs on a copy.
  std::vector<records::PlayerRecord> table;
  LinkedPlayers linked;
  // Without records, or from `kLinkedScanBelow` records up, the scan is left out and the grid goes
  // on viewing the caller's records, with no combined entries.
  if (fileCount >= 1 && fileCount < kLinkedScanBelow) {
    table.assign(in.players.begin(), in.players.end());
    linked = ScanComboPlayers(table, in.clubs, in.headToHead);
    // Taken only after the scan, as appending can move the vector's storage and leave an earlier
    // view dangling. `fileCount` keeps the file's own count, so the appended entries are those
    // numbered above it.
    grid.players = table;
    grid.combinedFlags = linked.flags;
    grid.combinedLabels = linked.labels;
  }
  const GridLeaders ranked = GridLeaderLists(BuildGridRows(grid, false).batters);
  LeaderListsState out;
  // Moves a list counted from 0 to places counted from 1. A list of three fills places 1 to 3 and
  // leaves the rest 0; anything after the twentieth is dropped.
  const auto put = [&](int kind, const std::vector<int>& list) {
    for (std::size_t place = 0; place < list.size() && place < kLeaderListPlaces; ++place)
      out.Leaders[At(kind)][place + 1] = list[place];
  };
  put(kAverageLeaders, ranked.battingAverage);
  put(kHomeRunLeaders, ranked.homeRuns);
  put(kRbiLeaders, ranked.runsBattedIn);
  put(kDoublesLeaders, ranked.doubles);
  put(kTriplesLeaders, ranked.triples);
  return out;
}

void FillLeaderListsFromLeague(const std::function<int(int year, int league)>& eraSeasonGames, bool headToHead) {
  LeaderListInput in = LeagueInput(eraSeasonGames, headToHead);
  const auto path = leaguefile::InFolder(League().folders.LeagueFolder, player::kFileName).host;
  KeptPlayers& k = Kept();
  const auto count = static_cast<std::int64_t>(player::RecordCount(platform::FileLength(path)));
  // When the copy cannot follow the file, all rows are read again and ranked, and the check below
  // is not reached.
  if (!k.copy.Refresh(path, records::PlayerRecord::kRecordLength, count, k.changed)) {
    k.players = PlayersFromFile(path);
    in.players = k.players;
    Instance() = BuildLeaderLists(in);
    return;
  }
  // Fitted to the present file before the changed numbers index it: a longer file gains blank
  // rows, a shorter one loses its last.
  k.players.resize(static_cast<std::size_t>(count) + 1);
  for (const std::int64_t n : k.changed) {
    const auto record = k.copy.Record(n);
    auto& r = k.players[static_cast<std::size_t>(n)];
    // Blanked first, so a record shorter than the row leaves none of the old bytes behind it.
    r = records::PlayerRecord{};
    std::memcpy(r.bytes.data(), record.data(), std::min(record.size(), r.bytes.size()));
  }
  in.players = k.players;
  Instance() = BuildLeaderLists(in);
  // Ranks a full new read of the file and compares it with the lists just stored, which stay as
  // they are whatever the outcome.
  if (platform::kept::Checking()) [[unlikely]] {
    const std::vector<records::PlayerRecord> fresh = PlayersFromFile(path);
    in.players = fresh;
    platform::kept::Expect(platform::kept::Kept::LeaderRows, BuildLeaderLists(in).Leaders == Instance().Leaders,
                           [&] { return "the leader lists differ from those of " + path.string(); });
  }
}

LeaderListsState& LeaderLists() { return Instance(); }

void ResetLeaderLists() { Instance() = LeaderListsState{}; }

// Record numbers of 0 or less are turned away because 0 marks an empty place and would otherwise
// match the first one.
int LeaderPlace(int kind, int record, int places) {
  if (kind < 0 || kind >= kLeaderListKinds || record <= 0) return 0;
  const auto& list = Instance().Leaders[static_cast<std::size_t>(kind)];
  for (int place = 1; place <= std::min(places, kLeaderListPlaces); ++place)
    if (list[static_cast<std::size_t>(place)] == record) return place;
  return 0;
}

}  // namespace halvar::league
