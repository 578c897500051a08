#include "league/files/leader_lists.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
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
namespace team = records::team;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;

constexpr int kFirstSeason = 1875;
constexpr int kMostGames = 250;
constexpr double kPlateAppearancesPerGame = 3.1;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

template <class F>
long long Both(const records::PlayerRecord& p, int set, F field) {
  return static_cast<long long>(p.BattingVsLeft(set).Get(field)) + p.BattingVsRight(set).Get(field);
}

int ClubLeague(int club) { return club >= 1 && club <= 40 ? 1 : club > 40 && club <= team::kLeagueTeams ? 2 : 0; }

int ClubGames(std::span<const records::TeamRecord> clubs, int club) {
  if (At(club) >= clubs.size()) return 0;
  return clubs[At(club)].Get(team::Wins) + clubs[At(club)].Get(team::Losses);
}

int ShownSet(const LeaderListInput& in) {
  if (in.hideRealStats) return 2;
  for (int t = 1; t <= team::kLeagueTeams && At(t) < in.clubs.size(); ++t)
    if (in.clubs[At(t)].Get(team::Active) == 1 && ClubGames(in.clubs, t) > 0) return 2;
  return 1;
}

// A player's figures as the lists rank them, of the real (0) and replay (1) sets.
struct Row {
  int team = 0, year = 0, league = 0;
  bool hidden = false;
  struct Set {
    bool batted = false, fewGames = false;
    double value[kLeaderListKinds] = {};
    double plateAppearances = 0;
  } set[2];
};

Row RowOf(const records::PlayerRecord& r) {
  Row row;
  row.team = r.Get(player::TeamNumber);
  row.year = r.Get(player::Year);
  row.league = r.Get(player::League);
  row.hidden = r.Get(player::HideFromLeaders) == 1;
  for (int s = 1; s <= 2; ++s) {
    Row::Set& f = row.set[At(s - 1)];
    const long long ab = Both(r, s, bl::AtBats), bb = Both(r, s, bl::Walks);
    f.batted = ab + bb >= 1;
    f.fewGames = r.BattingExtra(s).Get(be::Games) < kMostGames && r.Pitching(s).Get(pl::Games) < kMostGames;
    f.value[kAverageLeaders] = ab > 0 ? static_cast<double>(Both(r, s, bl::Hits)) / static_cast<double>(ab) : 0;
    f.value[kHomeRunLeaders] = static_cast<double>(Both(r, s, bl::HomeRuns));
    f.value[kRbiLeaders] = static_cast<double>(Both(r, s, bl::RunsBattedIn));
    f.value[kDoublesLeaders] = static_cast<double>(Both(r, s, bl::Doubles));
    f.value[kTriplesLeaders] = static_cast<double>(Both(r, s, bl::Triples));
    f.plateAppearances = static_cast<double>(ab + bb + Both(r, s, bl::SacrificeHits) + Both(r, s, bl::SacrificeFlies) +
                                             Both(r, s, bl::HitByPitch));
  }
  return row;
}

bool Eligible(const LeaderListInput& in, const Row& r, int s) {
  const int t = r.team;
  if (t < 1 || t > team::kLeagueTeams || r.year <= kFirstSeason || r.hidden || !r.set[At(s - 1)].fewGames) return false;
  if (At(t) >= in.clubs.size() || in.clubs[At(t)].Get(team::Active) != 1) return false;
  return !(in.leagueChoice >= 1 && in.leagueChoice <= 2 && ClubLeague(t) != in.leagueChoice);
}

int TeamGames(const LeaderListInput& in, const Row& r, int s) {
  if (s != 1) return ClubGames(in.clubs, r.team);
  int year = r.year;
  // A missing year reads as 2014 for the games only, as on the opening page.
  if (year == 0 || year > 2050) year = 2014;
  return in.eraSeasonGames ? in.eraSeasonGames(year, r.league) : 162;
}

// Rows by record number (entry 0 unused), ranked: best value first, the
// higher record among equals; only the top places are kept, so each list is
// one pass with a short insertion.
LeaderListsState RankRows(const LeaderListInput& in, const std::vector<Row>& rows) {
  const int s = ShownSet(in);
  const double factor = s == 1 ? in.seasonLengthFactor : 1.0;
  struct Entry {
    double value;
    int record;
  };
  std::array<std::vector<Entry>, kLeaderListKinds> best;
  for (auto& b : best) b.reserve(kLeaderListPlaces + 1);
  const auto better = [](const Entry& a, const Entry& b) { return a.value != b.value ? a.value > b.value : a.record > b.record; };
  for (std::size_t n = 1; n < rows.size(); ++n) {
    const Row& r = rows[n];
    const Row::Set& f = r.set[At(s - 1)];
    if (!f.batted || !Eligible(in, r, s)) continue;
    const bool qualified = f.plateAppearances >= kPlateAppearancesPerGame * TeamGames(in, r, s) * factor;
    for (int kind = 0; kind < kLeaderListKinds; ++kind) {
      if (kind == kAverageLeaders && !qualified) continue;
      auto& b = best[At(kind)];
      const Entry e{f.value[kind], static_cast<int>(n)};
      if (b.size() == kLeaderListPlaces && !better(e, b.back())) continue;
      b.insert(std::upper_bound(b.begin(), b.end(), e, better), e);
      if (b.size() > kLeaderListPlaces) b.pop_back();
    }
  }
  LeaderListsState out;
  for (int kind = 0; kind < kLeaderListKinds; ++kind)
    for (std::size_t place = 0; place < best[At(kind)].size(); ++place)
      out.Leaders[At(kind)][place + 1] = best[At(kind)][place].record;
  return out;
}

LeaderListInput LeagueInput(const std::function<int(int, int)>& eraSeasonGames) {
  auto& lg = League();
  LeaderListInput in;
  in.clubs = std::span<const records::TeamRecord>(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
  in.hideRealStats = lg.rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1;
  in.leagueChoice = lg.setup.GameSetup.Get(records::game_setup::LeaderLeagueChoice);
  in.seasonLengthFactor = lg.teams.SeasonLengthFactor > 0 ? lg.teams.SeasonLengthFactor : 1.0;
  in.eraSeasonGames = eraSeasonGames;
  return in;
}

// The player file's rows, kept beside a copy of the file that follows every
// write through the file layer, so a game's fill reads only what changed.
struct KeptRows {
  platform::KeptRecordCopy copy;
  std::vector<std::int64_t> changed;
  std::vector<Row> rows;
};

KeptRows& Kept() {
  static KeptRows kept;
  return kept;
}

const platform::StateResetRegistrar kKeptReset{"kept leader rows", [] {
                                                 Kept().copy.Drop();
                                                 Kept().rows.clear();
                                               }};

// The rows read through the file layer, for a file the copy cannot follow
// and for the check mode.
std::vector<Row> RowsFromFile(const std::filesystem::path& path) {
  std::vector<Row> rows(1);
  std::string bytes;
  if (!leaguefile::ReadIfPresent(path, bytes)) return rows;
  const auto count = static_cast<std::int64_t>(player::RecordCount(bytes.size()));
  records::PlayerRecord r;
  rows.reserve(static_cast<std::size_t>(count) + 1);
  for (std::int64_t n = 1; n <= count; ++n) {
    leaguefile::GetRecord(bytes, records::PlayerRecord::kRecordLength, n, r.span());
    rows.push_back(RowOf(r));
  }
  return rows;
}

}  // namespace

LeaderListsState BuildLeaderLists(const LeaderListInput& in) {
  std::vector<Row> rows(1);
  for (std::size_t p = 1; p < in.players.size(); ++p) rows.push_back(RowOf(in.players[p]));
  return RankRows(in, rows);
}

void FillLeaderListsFromLeague(const std::function<int(int year, int league)>& eraSeasonGames) {
  const LeaderListInput in = LeagueInput(eraSeasonGames);
  const auto path = leaguefile::InFolder(League().folders.LeagueFolder, player::kFileName).host;
  KeptRows& k = Kept();
  const auto count = static_cast<std::int64_t>(player::RecordCount(platform::FileLength(path)));
  if (!k.copy.Refresh(path, records::PlayerRecord::kRecordLength, count, k.changed)) {
    k.rows = RowsFromFile(path);
    Instance() = RankRows(in, k.rows);
    return;
  }
  k.rows.resize(static_cast<std::size_t>(count) + 1);
  records::PlayerRecord r;
  for (const std::int64_t n : k.changed) {
    const auto record = k.copy.Record(n);
    std::memcpy(r.bytes.data(), record.data(), std::min(record.size(), r.bytes.size()));
    k.rows[static_cast<std::size_t>(n)] = RowOf(r);
  }
  Instance() = RankRows(in, k.rows);
  if (platform::kept::Checking()) [[unlikely]] {
    const LeaderListsState fresh = RankRows(in, RowsFromFile(path));
    platform::kept::Expect(platform::kept::Kept::LeaderRows, fresh.Leaders == Instance().Leaders,
                           [&] { return "the leader lists differ from those of " + path.string(); });
  }
}

LeaderListsState& LeaderLists() { return Instance(); }

void ResetLeaderLists() { Instance() = LeaderListsState{}; }

int LeaderPlace(int kind, int record, int places) {
  if (kind < 0 || kind >= kLeaderListKinds || record <= 0) return 0;
  const auto& list = Instance().Leaders[static_cast<std::size_t>(kind)];
  for (int place = 1; place <= std::min(places, kLeaderListPlaces); ++place)
    if (list[static_cast<std::size_t>(place)] == record) return place;
  return 0;
}

}  // namespace halvar::league
