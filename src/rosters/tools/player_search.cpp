/*
 * Filters the league's player table down to the players who match a search and formats each for a
 * result list. SearchPlayers marks the records that club rosters name, then takes the table record
 * by record: it settles the team, copies the record, runs ApplyPlayerSearchFixes on the copy and
 * only then applies the games, position, name and year tests. The table itself is never written,
 * so corrections live only in the returned entries. PositionByName turns a typed position into a
 * search key; its caller must handle -1, because SearchPlayers takes a position outside 1 to 9 as
 * no filter.
 */
#include "rosters/tools/player_search.h"

#include <algorithm>
#include <array>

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

// The key must come trimmed and in capitals, as SearchPlayers prepares it; only the name is
// converted here.
bool StartsWithKey(const std::string& name, const std::string& key) {
  if (key.empty()) return true;
  const std::string n = platform::UCase(platform::Trim(name));
  return n.compare(0, key.size(), key) == 0 && n.size() >= key.size();
}

// Right-aligns by putting three blanks in front and keeping the last three characters: "2B" gives
// " 2B". A number past the end of the names gives three blanks.
std::string PositionText(int position, std::span<const std::string> names) {
  const std::string name = position == kNoPosition ? "DH"
                           : static_cast<std::size_t>(position) < names.size() ? names[static_cast<std::size_t>(position)]
                                                                               : std::string();
  const std::string padded = std::string(3, ' ') + name;
  return padded.substr(padded.size() - 3);
}

}  // namespace

bool ApplyPlayerSearchFixes(records::PlayerRecord& entry, std::span<const league::PlayerSearchFix> fixes,
                            const records::TeamRecord& firstClub) {
  using Kind = league::PlayerSearchFix::Kind;
  namespace bl = records::batting_line;
  // Names and year are read once, so a fix that changes a name does not alter which later fixes
  // match. The at-bats test in the loop reads the live record and does see a batting line written
  // by an earlier fix.
  const std::string last = platform::Trim(entry.Get(player::LastName)), first = platform::Trim(entry.Get(player::FirstName));
  const int year = entry.Get(player::Year);
  for (const league::PlayerSearchFix& f : fixes) {
    if (f.year != year || (!f.lastName.empty() && f.lastName != last) || (!f.firstName.empty() && f.firstName != first))
      continue;
    if (f.realAtBats >= 0 && entry.RealBattingTotals().Get(bl::AtBats) != f.realAtBats) continue;
    if (!f.firstClubCity.empty() &&
        (platform::Trim(firstClub.Get(team::City)) != f.firstClubCity || firstClub.Get(team::Year) != f.firstClubYear))
      continue;
    switch (f.kind) {
      case Kind::FirstName: entry.Set(player::FirstName, platform::FixedText(f.corrected, 15)); break;
      case Kind::LastName:
        entry.Set(player::LastName, platform::FixedText(f.corrected, 15));
        entry.Set(player::ShortName, platform::FixedText(f.corrected, 15));
        break;
      case Kind::PitcherRange:
        // The rating only fills a gap: a range other than 0 stays as it is.
        if (entry.Get(player::RangeRating, 1) == 0) entry.Set(player::RangeRating, 1, f.rating);
        break;
      case Kind::CatcherArm:
        if (entry.Get(player::CatcherArm) == 0) entry.Set(player::CatcherArm, f.rating);
        break;
      case Kind::BattingLine: {
        auto line = entry.RealBattingTotals();
        // f.line runs at bats, hits, doubles, triples, home runs, runs batted in, walks,
        // strikeouts, hit by pitch, sacrifice hits, sacrifice flies. The at arrays pick from it,
        // so entry 5 goes to RunsBattedIn; each must keep the order of its fields array.
        const std::array fields16 = {bl::AtBats, bl::Hits, bl::RunsBattedIn, bl::Walks, bl::Strikeouts};
        const std::array at16 = {0, 1, 5, 6, 7};
        for (std::size_t i = 0; i < fields16.size(); ++i) line.Set(fields16[i], f.line[static_cast<std::size_t>(at16[i])]);
        const std::array fields8 = {bl::Doubles, bl::Triples, bl::HomeRuns, bl::HitByPitch, bl::SacrificeHits, bl::SacrificeFlies};
        const std::array at8 = {2, 3, 4, 8, 9, 10};
        // These fields take one byte; without the clamp the cast would turn 256 into 0.
        for (std::size_t i = 0; i < fields8.size(); ++i)
          line.Set(fields8[i], static_cast<std::uint8_t>(std::clamp<int>(f.line[static_cast<std::size_t>(at8[i])], 0, 255)));
        break;
      }
      case Kind::Hidden: return false;
    }
  }
  return true;
}

// "ALL" and the empty text are settled before the loop, which tries places 1 to 9 only and stops
// early when fewer names are given.
int PositionByName(const std::string& name, std::span<const std::string> positionNames) {
  const std::string n = platform::UCase(platform::Trim(name));
  if (n.empty() || n == "ALL") return 0;
  for (int k = 1; k <= 9 && static_cast<std::size_t>(k) < positionNames.size(); ++k)
    if (platform::UCase(platform::Trim(positionNames[static_cast<std::size_t>(k)])) == n) return k;
  return -1;
}

std::vector<FoundPlayer> SearchPlayers(const SearchKeys& keys, std::span<const records::PlayerRecord> table,
                                       std::span<const records::TeamRecord> clubs,
                                       std::span<const std::string> positionNames,
                                       std::span<const league::PlayerSearchFix> fixes) {
  // Must outlive the loop, since firstClub refers to it when there is no club 1.
  const records::TeamRecord noClub{};
  const records::TeamRecord& firstClub = clubs.size() > 1 ? clubs[1] : noClub;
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
    int t = table[r].Get(player::TeamNumber);
    // Passes over records of no team (0) and numbers that are neither a club nor 99, such as 105.
    if (!((t >= 1 && t <= team::kLeagueTeams) || t == kFreeAgent)) continue;
    if (t != kFreeAgent && (!carried[r] || static_cast<std::size_t>(t) >= clubs.size() ||
                            clubs[static_cast<std::size_t>(t)].Get(team::Active) == 0))
      t = kFreeAgent;
    // The search's own copy, put right by the built-in corrections before it is judged.
    records::PlayerRecord p = table[r];
    p.Set(player::TeamNumber, static_cast<std::uint8_t>(t));
    // Comes before the tests below, so a player is found by his corrected name and not by the
    // wrong one.
    if (!ApplyPlayerSearchFixes(p, fixes, firstClub)) continue;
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
    // Only a strictly higher count replaces the leader, so 40 games each at 4 and 6 give 4. With
    // no games anywhere the position stays 10, shown as "DH".
    int most = 0;
    for (int k = 1; k <= 9; ++k) {
      const int games = p.Fielding(k, 1).Get(fl::Games);
      // No range is shown at a position he never played.
      if (games == 0) p.Set(player::RangeRating, static_cast<std::size_t>(k), 0);
      if (games > most) {
        most = games;
        f.primaryPosition = k;
      }
    }
    const std::string club = t == kFreeAgent ? "Free Agent" : clubs[static_cast<std::size_t>(t)].Get(team::Abbreviation);
    f.row = PositionText(f.primaryPosition, positionNames) + " " + platform::FixedText(last + "," + first, kNameWidth) +
            " " + std::to_string(year) + "  " + club;
    f.entry = std::move(p);
    found.push_back(std::move(f));
  }
  return found;
}

}  // namespace halvar::rosters::tools
