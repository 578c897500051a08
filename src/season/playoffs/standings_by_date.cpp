#include "season/playoffs/standings_by_date.h"

#include <algorithm>

#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/won_lost_record.h"
#include "season/autoplay/standings_panel.h"
#include "season/box/report_text.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace tm = records::team;
namespace wl = records::won_lost;

DateStandings StandingsOnDate(int month, int day) {
  DateStandings out;
  if (month < 1 || month > 12 || day < 1 || day > 31) {
    out.refusal = "Please select a date to view!";
    return out;
  }
  std::copy(league::League().teams.TeamTable.begin(), league::League().teams.TeamTable.end(), out.teams.begin());
  for (int t = 1; t <= 80; ++t) {
    auto& club = out.teams[static_cast<std::size_t>(t)];
    for (auto f : {tm::Wins, tm::Losses, tm::Streak}) club.Set(f, 0);
    for (auto f : {tm::HomeWins, tm::HomeLosses, tm::DivisionWins, tm::DivisionLosses}) club.Set(f, 0);
    for (std::size_t k = 1; k <= 10; ++k) club.Set(tm::LastTenResults, k, 0);
    club.TeamBattingTotals(2).Set(records::team_batting::Runs, 0);
    club.TeamPitching(2).Set(records::team_pitching::RunsAllowed, 0);
  }
  const auto file = platform::HostPath(league::League().folders.LeagueFolder + std::string(wl::kFileName));
  const std::string bytes = platform::ReadWholeFile(file).value_or("");
  const int key = month * 100 + day;
  const std::int64_t count = wl::RecordCount(bytes.size());
  for (std::int64_t n = 0; n < count; ++n) {
    records::WonLostRecord r;
    const std::size_t at = static_cast<std::size_t>(n) * wl::kRecordLength;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), std::min(wl::kSize, bytes.size() - at), r.bytes.begin());
    if (r.Get(wl::Month) * 100 + r.Get(wl::Day) > key) continue;
    const int team = r.Get(wl::TeamNumber);
    if (team < 1 || team > 80) continue;
    auto& club = out.teams[static_cast<std::size_t>(team)];
    club.Set(tm::Wins, r.Get(wl::Wins));
    club.Set(tm::Losses, r.Get(wl::Losses));
    club.Set(tm::Streak, r.Get(wl::Streak));
    // The standings report reads the runs from the replay totals.
    club.TeamBattingTotals(2).Set(records::team_batting::Runs, r.Get(wl::RunsScored));
    club.TeamPitching(2).Set(records::team_pitching::RunsAllowed, r.Get(wl::RunsAllowed));
    const auto byte = [](int v) { return std::clamp(v, 0, 255); };
    club.Set(tm::HomeWins, byte(r.Get(wl::HomeWins)));
    club.Set(tm::HomeLosses, byte(r.Get(wl::HomeLosses)));
    club.Set(tm::DivisionWins, byte(r.Get(wl::DivisionWins)));
    club.Set(tm::DivisionLosses, byte(r.Get(wl::DivisionLosses)));
    for (std::size_t k = 1; k <= 10; ++k) club.Set(tm::LastTenResults, k, r.Get(wl::LastTenResults, k));
  }
  return out;
}

}  // namespace halvar::season
