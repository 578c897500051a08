#include "rosters/tools/player_search.h"

#include "platform/basic.h"

namespace halvar::rosters::tools {

namespace {

namespace player = records::player;
namespace team = records::team;
namespace fl = records::fielding_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;

constexpr int kFreeAgent = 99;
constexpr int kNoPosition = 10;
constexpr int kNameWidth = 25;
constexpr int kEarliestYear = 1800;
constexpr int kLatestYear = 2050;

bool StartsWithKey(const std::string& name, const std::string& key) {
  if (key.empty()) return true;
  const std::string n = platform::UCase(platform::Trim(name));
  return n.compare(0, key.size(), key) == 0 && n.size() >= key.size();
}

std::string PositionText(int position, std::span<const std::string> names) {
  const std::string name = position == kNoPosition ? "DH"
                           : static_cast<std::size_t>(position) < names.size() ? names[static_cast<std::size_t>(position)]
                                                                               : std::string();
  const std::string padded = std::string(3, ' ') + name;
  return padded.substr(padded.size() - 3);
}

}  // namespace

int PositionByName(const std::string& name, std::span<const std::string> positionNames) {
  const std::string n = platform::UCase(platform::Trim(name));
  if (n.empty() || n == "ALL") return 0;
  for (int k = 1; k <= 9 && static_cast<std::size_t>(k) < positionNames.size(); ++k)
    if (platform::UCase(platform::Trim(positionNames[static_cast<std::size_t>(k)])) == n) return k;
  return -1;
}

std::vector<FoundPlayer> SearchPlayers(const SearchKeys& keys, std::span<const records::PlayerRecord> table,
                                       std::span<const records::TeamRecord> clubs,
                                       std::span<const std::string> positionNames) {
  const std::string firstKey = platform::UCase(platform::Trim(keys.first));
  const std::string lastKey = platform::UCase(platform::Trim(keys.last));
  // Which records a club's roster carries: one named by none is a free agent.
  std::vector<std::uint8_t> carried(table.size(), 0);
  for (int c = 1; c <= team::kLeagueTeams && static_cast<std::size_t>(c) < clubs.size(); ++c)
    for (int place = 1; place <= 100; ++place) {
      const int r = clubs[static_cast<std::size_t>(c)].Get(team::RosterRecordNumbers, static_cast<std::size_t>(place));
      if (r > 0 && static_cast<std::size_t>(r) < carried.size()) carried[static_cast<std::size_t>(r)] = 1;
    }
  std::vector<FoundPlayer> found;
  for (std::size_t r = 1; r < table.size(); ++r) {
    const records::PlayerRecord& p = table[r];
    int t = p.Get(player::TeamNumber);
    if (!((t >= 1 && t <= team::kLeagueTeams) || t == kFreeAgent)) continue;
    if (t != kFreeAgent && (!carried[r] || static_cast<std::size_t>(t) >= clubs.size() ||
                            clubs[static_cast<std::size_t>(t)].Get(team::Active) == 0))
      t = kFreeAgent;
    if (keys.minGames > 0 && keys.minGames > p.BattingExtra(1).Get(be::Games)) continue;
    if (keys.minPitched > 0 && keys.minPitched > p.Pitching(1).Get(pl::Games)) continue;
    if (keys.position >= 1 && keys.position <= 9 && p.Fielding(keys.position, 1).Get(fl::Games) == 0) continue;
    if (!StartsWithKey(p.Get(player::FirstName), firstKey) || !StartsWithKey(p.Get(player::LastName), lastKey)) continue;
    const int year = p.Get(player::Year);
    if (year < kEarliestYear || year > kLatestYear) continue;
    const std::string last = platform::RTrim(p.Get(player::LastName)), first = platform::RTrim(p.Get(player::FirstName));
    if (platform::Trim(last).empty() && platform::Trim(first).empty()) continue;
    FoundPlayer f;
    f.record = static_cast<int>(r);
    f.team = t;
    int most = 0;
    for (int k = 1; k <= 9; ++k) {
      const int games = p.Fielding(k, 1).Get(fl::Games);
      if (games > most) {
        most = games;
        f.primaryPosition = k;
      }
    }
    const std::string club = t == kFreeAgent ? "Free Agent" : clubs[static_cast<std::size_t>(t)].Get(team::Abbreviation);
    f.row = PositionText(f.primaryPosition, positionNames) + " " + platform::FixedText(last + "," + first, kNameWidth) +
            " " + std::to_string(year) + "  " + club;
    found.push_back(std::move(f));
  }
  return found;
}

}  // namespace halvar::rosters::tools
