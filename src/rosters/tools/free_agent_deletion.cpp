/*
 * Finds free agents by little playing time or by a range of years, and deletes a list of them from
 * the league's player file and from memory. The two searches return record numbers, which are
 * indexes into `players` from 1 on, and DeleteFreeAgents uses the same numbers as positions in the
 * file. Each search has a notice function that gives an empty string for usable input.
 */
#include "rosters/tools/free_agent_deletion.h"

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "rosters/transactions/club_commit.h"

namespace halvar::rosters::tools {

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;

bool FreeAgent(const records::PlayerRecord& p) { return p.Get(player::TeamNumber) == player::kReleasedTeam; }

}  // namespace

std::string PlayingTimeNotice(double plateAppearances, double innings, double gamesPitched) {
  // Written as "not above 0" so that a NaN is turned down as well; only the first missing minimum
  // is reported.
  if (!(plateAppearances > 0)) return "Missing PA Minimum!";
  if (!(innings > 0)) return "Missing IP Minimum!";
  if (!(gamesPitched > 0)) return "Missing GP Minimum!";
  return {};
}

// A player must be below all three limits: with 100, 30 and 10, one with 99 plate appearances, 89
// outs (29.67 innings) and 9 games is listed, while a tenth game keeps him off.
std::vector<int> FreeAgentsBelow(const std::vector<records::PlayerRecord>& players, double plateAppearances,
                                 double innings, double gamesPitched) {
  std::vector<int> out;
  for (std::size_t n = 1; n < players.size(); ++n) {
    const records::PlayerRecord& p = players[n];
    if (!FreeAgent(p)) continue;
    const auto r = p.RealBattingTotals();
    // Summed wide: the five fields together may pass a 16-bit count.
    const long long pa = static_cast<long long>(r.Get(bl::AtBats)) + r.Get(bl::Walks) + r.Get(bl::HitByPitch) +
                         r.Get(bl::SacrificeHits) + r.Get(bl::SacrificeFlies);
    const double ip = p.Pitching(1).Get(pl::OutsPitched) / 3.0;
    const double gp = p.Pitching(1).Get(pl::Games);
    if (pa < plateAppearances && ip < innings && gp < gamesPitched) out.push_back(static_cast<int>(n));
  }
  return out;
}

std::string YearRangeNotice(double first, double last) {
  // A range with only its start at 0 or below still passes, such as 0 to 1950.
  if (first > last || (first <= 0 && last <= 0)) return "Please select a valid year range!";
  return {};
}

std::vector<int> FreeAgentsBetween(const std::vector<records::PlayerRecord>& players, double first, double last) {
  // Halves go to the even year, so 1950.5 becomes 1950 and 1951.5 becomes 1952; both ends are
  // included.
  const double from = platform::RoundHalfEven(first), to = platform::RoundHalfEven(last);
  std::vector<int> out;
  for (std::size_t n = 1; n < players.size(); ++n) {
    const int year = players[n].Get(player::Year);
    if (FreeAgent(players[n]) && year >= from && year <= to) out.push_back(static_cast<int>(n));
  }
  return out;
}

bool DeleteFreeAgents(std::vector<records::PlayerRecord>& players, const std::vector<int>& records) {
  // Edits go to a copy, so a failed write leaves `players` as it was. The numbers must be valid
  // indexes, as they aren't checked here.
  std::vector<records::PlayerRecord> edited = players;
  // The record keeps its position and only loses its team, so the other record numbers don't
  // shift.
  for (int n : records) edited[static_cast<std::size_t>(n)].Set(player::TeamNumber, player::kNoTeam);
  const bool written = InOneCommit([&] {
    platform::RecordFile file(
        league::leaguefile::InFolder(league::League().folders.LeagueFolder, player::kFileName).host, player::kRecordLength);
    if (!file.IsOpen()) return false;
    for (int n : records)
      if (!file.Write(n, edited[static_cast<std::size_t>(n)].span())) return false;
    return true;
  }, "free agent deletion");
  if (written) players = std::move(edited);
  return written;
}

}  // namespace halvar::rosters::tools
