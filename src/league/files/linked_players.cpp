#include "league/files/linked_players.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/basic.h"

namespace halvar::league {

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace team = records::team;
using records::PlayerRecord;

constexpr int kReplaySet = 2;
constexpr int kFormerTeamOffset = 100;
constexpr int kUnknownTeamGames = 999;
constexpr int kMostCombinedGames = 180;
constexpr int kMostCombinedRuns = 250;
constexpr int kMostPositionGames = 165;
constexpr int kMostDoublePlays = 255;
constexpr std::uint8_t kMarkSet = 99;

// The bytes of a field of the record, as they are stored.
template <class Field>
std::string_view RawText(const PlayerRecord& p, Field f) {
  return {reinterpret_cast<const char*>(p.bytes.data()) + f.offset, sizeof(p.Get(f))};
}
template <std::size_t L>
std::string_view RawText(const PlayerRecord& p, records::TextAt<L> f) {
  return {reinterpret_cast<const char*>(p.bytes.data()) + f.offset, L};
}

bool HasReplayGames(const PlayerRecord& p) {
  return p.Pitching(kReplaySet).Get(pl::Games) > 0 || p.BattingExtra(kReplaySet).Get(be::Games) > 0;
}

int CurrentTeam(int teamNumber) {
  return teamNumber > kFormerTeamOffset && teamNumber <= kFormerTeamOffset + team::kLeagueTeams
             ? teamNumber - kFormerTeamOffset
             : teamNumber;
}

int TeamGames(std::span<const records::TeamRecord> clubs, int teamNumber) {
  if (teamNumber < 1 || teamNumber > team::kLeagueTeams || static_cast<std::size_t>(teamNumber) >= clubs.size())
    return kUnknownTeamGames;
  const auto& c = clubs[static_cast<std::size_t>(teamNumber)];
  return c.Get(team::Wins) + c.Get(team::Losses);
}

bool SameRealLine(records::ConstBattingLineView a, records::ConstBattingLineView b) {
  return a.Get(bl::AtBats) == b.Get(bl::AtBats) && a.Get(bl::Hits) == b.Get(bl::Hits) &&
         a.Get(bl::Doubles) == b.Get(bl::Doubles) && a.Get(bl::Strikeouts) == b.Get(bl::Strikeouts) &&
         a.Get(bl::Walks) == b.Get(bl::Walks);
}

// A pair that involves a former-team stint and is not one person's move.
bool Rejected(PlayerRecord& a, PlayerRecord& b, std::span<const records::TeamRecord> clubs) {
  const int ta = a.Get(player::TeamNumber), tb = b.Get(player::TeamNumber);
  if (ta <= kFormerTeamOffset && tb <= kFormerTeamOffset) return false;
  if (a.BattingExtra(kReplaySet).Get(be::Games) > TeamGames(clubs, ta)) return true;
  if (b.BattingExtra(kReplaySet).Get(be::Games) > TeamGames(clubs, tb)) return true;
  const int ga = a.BattingExtra(kReplaySet).Get(be::Games), gb = b.BattingExtra(kReplaySet).Get(be::Games);
  if (ga > 0 && ga == gb && SameRealLine(a.RealBattingTotals(), b.RealBattingTotals())) return true;
  const int pa = a.Pitching(kReplaySet).Get(pl::Games), pb = b.Pitching(kReplaySet).Get(pl::Games);
  if (pa > 0 && pa == pb && SameRealLine(a.RealPitchingTotals(), b.RealPitchingTotals())) return true;
  for (PlayerRecord* p : {&a, &b})
    if (p->Get(player::NoLinkMarker) != kMarkSet) p->Set(player::NoLink, 0);
  if (a.Get(player::NoLink) == 1 || b.Get(player::NoLink) == 1) return true;
  return ta == tb || ta == tb + kFormerTeamOffset || tb == ta + kFormerTeamOffset;
}

template <class View, class ConstView, class... Fields>
void AddFields(View c, ConstView b, Fields... fields) {
  (c.Add(fields, b.Get(fields)), ...);
}

// c (a copy of a) + b's replay figures; throws platform::OverflowError when a sum does not fit.
void SumReplay(PlayerRecord& c, PlayerRecord& b) {
  AddFields(c.BattingExtra(kReplaySet), std::as_const(b).BattingExtra(kReplaySet), be::Games, be::Runs,
            be::StolenBases, be::CaughtStealing, be::GrandSlams, be::GroundedIntoDoublePlays);
  AddFields(c.Pitching(kReplaySet), std::as_const(b).Pitching(kReplaySet), pl::Games, pl::GamesStarted,
            pl::GamesFinished, pl::CompleteGames, pl::Saves, pl::SaveOpportunities, pl::Holds, pl::Reserved,
            pl::Wins, pl::Losses, pl::EarnedRuns, pl::RunsAllowed, pl::Shutouts, pl::BattersFaced, pl::OutsPitched);
  for (std::size_t k : {std::size_t{2}, std::size_t{5}}) {
    AddFields(c.Batting(k), std::as_const(b).Batting(k), bl::AtBats, bl::Hits, bl::Doubles, bl::Triples,
              bl::HomeRuns, bl::Walks, bl::Strikeouts, bl::RunsBattedIn, bl::HitByPitch, bl::SacrificeHits,
              bl::SacrificeFlies);
    AddFields(c.PitchingAllowed(k), std::as_const(b).PitchingAllowed(k), bl::AtBats, bl::Hits, bl::Doubles,
              bl::Triples, bl::HomeRuns, bl::Walks, bl::Strikeouts, bl::RunsBattedIn, bl::HitByPitch,
              bl::SacrificeHits, bl::SacrificeFlies);
  }
  for (int pos = 1; pos <= 9; ++pos) {
    auto cf = c.Fielding(pos, kReplaySet);
    auto bf = b.Fielding(pos, kReplaySet);
    if (cf.Get(fl::Games) + bf.Get(fl::Games) <= kMostPositionGames) cf.Add(fl::Games, bf.Get(fl::Games));
    // Past a byte, b's double plays are cleared in the table and c keeps a's.
    if (cf.Get(fl::DoublePlays) + bf.Get(fl::DoublePlays) > kMostDoublePlays) bf.Set(fl::DoublePlays, 0);
    AddFields(cf, records::ConstFieldingLineView(bf), fl::Putouts, fl::Assists, fl::Errors, fl::DoublePlays,
              fl::TriplePlays, fl::GreatPlays);
  }
}

}  // namespace

int LinkGroup(int teamNumber) {
  if ((teamNumber >= 1 && teamNumber <= 40) || (teamNumber >= 101 && teamNumber <= 140)) return 1;
  if ((teamNumber >= 41 && teamNumber <= 80) || (teamNumber >= 141 && teamNumber <= 180)) return 2;
  return 0;
}

LinkedPlayers ScanComboPlayers(std::vector<PlayerRecord>& players, std::span<const records::TeamRecord> clubs,
                               bool headToHead) {
  LinkedPlayers out;
  const int n = players.empty() ? 0 : static_cast<int>(players.size()) - 1;
  out.firstCombined = n + 1;
  out.flags.assign(static_cast<std::size_t>(n) + 1, 0);
  out.labels.assign(static_cast<std::size_t>(n) + 1, std::string());
  // During an internet game nothing is linked: the table stays as it was.
  if (headToHead) return out;
  std::vector<std::uint8_t> paired(static_cast<std::size_t>(n) + 1, 0);
  // Only entries with the same group, trimmed names, year and age can pair:
  // each is put in the bucket of that key once, so a pass looks only at its
  // own bucket instead of every later entry (the table may hold 35000).
  std::vector<int> bucketOf(static_cast<std::size_t>(n) + 1, -1);
  std::vector<std::vector<int>> buckets;  // entries in rising order
  {
    std::unordered_map<std::string, int> byKey;
    byKey.reserve(static_cast<std::size_t>(n));  // one rehash-free pass before each game
    std::string key;
    for (int i = 1; i <= n; ++i) {
      const auto& p = players[static_cast<std::size_t>(i)];
      if (!HasReplayGames(p)) continue;
      const int group = LinkGroup(p.Get(player::TeamNumber));
      if (group == 0) continue;
      // Built from the record's bytes: no text is made per entry.
      key.assign(1, static_cast<char>('0' + group));
      key += platform::TrimmedView(RawText(p, player::LastName));
      key += '\0';
      key += platform::TrimmedView(RawText(p, player::FirstName));
      key += '\0';
      key += RawText(p, player::Year);
      key += RawText(p, player::Age);
      const auto [it, added] = byKey.try_emplace(key, static_cast<int>(buckets.size()));
      if (added) buckets.emplace_back();
      buckets[static_cast<std::size_t>(it->second)].push_back(i);
      bucketOf[static_cast<std::size_t>(i)] = it->second;
    }
  }
  // Room for every pair a bucket can make, so appending never moves the table.
  std::size_t mostPairs = 0;
  for (const auto& bucket : buckets) mostPairs += bucket.size() - 1;
  players.reserve(players.size() + mostPairs);
  auto abbreviation = [&](int teamNumber) {
    const int t = CurrentTeam(teamNumber);
    return t >= 0 && static_cast<std::size_t>(t) < clubs.size()
               ? platform::Trim(clubs[static_cast<std::size_t>(t)].Get(team::Abbreviation))
               : std::string();
  };
  // From the last entry down, and within a bucket from its last entry down
  // to the one after a: the order of the pairs, and so of the combined
  // entries appended, is that of a scan over every pair.
  for (int a = n; a >= 1; --a) {
    const auto ia = static_cast<std::size_t>(a);
    if (bucketOf[ia] < 0) continue;
    const std::vector<int>& bucket = buckets[static_cast<std::size_t>(bucketOf[ia])];
    for (auto it = bucket.rbegin(); it != bucket.rend() && *it > a; ++it) {
      const int b = *it;
      const auto ib = static_cast<std::size_t>(b);
      if (paired[ib]) continue;
      PlayerRecord& pa = players[ia];
      PlayerRecord& pb = players[ib];
      paired[ib] = 1;
      const std::uint8_t wasA = out.flags[ia], wasB = out.flags[ib];
      out.flags[ia] = out.flags[ib] = 1;
      // A pair left uncombined hides its former-team stint only: the current
      // stint (which, traded with its figures, holds the whole season) stays
      // on the lists, so the player never drops off them.
      const auto keepCurrent = [&] {
        const int ta = pa.Get(player::TeamNumber), tb = pb.Get(player::TeamNumber);
        if (ta > kFormerTeamOffset && tb >= 1 && tb <= team::kLeagueTeams) out.flags[ib] = wasB;
        if (tb > kFormerTeamOffset && ta >= 1 && ta <= team::kLeagueTeams) out.flags[ia] = wasA;
      };
      if (Rejected(pa, pb, clubs)) {
        keepCurrent();
        continue;
      }
      if (pa.BattingExtra(kReplaySet).Get(be::Games) + pb.BattingExtra(kReplaySet).Get(be::Games) > kMostCombinedGames ||
          pa.BattingExtra(kReplaySet).Get(be::Runs) + pb.BattingExtra(kReplaySet).Get(be::Runs) > kMostCombinedRuns) {
        keepCurrent();
        continue;
      }
      PlayerRecord c = pa;
      try {
        SumReplay(c, pb);
      } catch (const platform::OverflowError&) {
        keepCurrent();
        continue;  // a sum past its field: the pair stays uncombined
      }
      const int ta = pa.Get(player::TeamNumber), tb = pb.Get(player::TeamNumber);
      std::string la = abbreviation(ta), lb = abbreviation(tb);
      c.Set(player::TeamNumber, static_cast<std::uint8_t>(CurrentTeam(tb)));
      players.push_back(c);  // pa and pb may move: not used past here
      out.flags.push_back(0);
      out.labels.push_back(la == lb ? std::string("---") : la + "-" + lb);
      out.copiedFrom.push_back(a);
    }
  }
  return out;
}

}  // namespace halvar::league
