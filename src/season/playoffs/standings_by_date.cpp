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
    const auto byte = [](int v) { return std::clamp(v, 0, 255); };
    club.Set(tm::HomeWins, byte(r.Get(wl::HomeWins)));
    club.Set(tm::HomeLosses, byte(r.Get(wl::HomeLosses)));
    club.Set(tm::DivisionWins, byte(r.Get(wl::DivisionWins)));
    club.Set(tm::DivisionLosses, byte(r.Get(wl::DivisionLosses)));
    for (std::size_t k = 1; k <= 10; ++k) club.Set(tm::LastTenResults, k, r.Get(wl::LastTenResults, k));
  }
  return out;
}

std::vector<std::string> StandingsByDateLines(int month, int day) {
  const DateStandings standings = StandingsOnDate(month, day);
  if (!standings.refusal.empty()) return {standings.refusal};
  static constexpr const char* kMonths[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  ReportText text;
  text.Add(std::string("Standings on ") + kMonths[month] + SignedText(day)).End().End();
  for (int division = 1; division <= 8; ++division) {
    std::vector<int> clubs;
    for (int t = (division - 1) * 10 + 1; t <= division * 10; ++t)
      if (ClubActive(t)) clubs.push_back(t);
    if (clubs.empty()) continue;
    const auto wins = [&](int t) { return standings.teams[static_cast<std::size_t>(t)].Get(tm::Wins); };
    const auto losses = [&](int t) { return standings.teams[static_cast<std::size_t>(t)].Get(tm::Losses); };
    std::stable_sort(clubs.begin(), clubs.end(), [&](int a, int b) {
      return StandingsSortKey(wins(a), losses(a)) > StandingsSortKey(wins(b), losses(b));
    });
    text.Add("Division " + std::to_string(division)).Tab(22).Add("   W").Tab(28).Add("   L").Tab(34).Add("    GB").End();
    const int leadW = wins(clubs.front()), leadL = losses(clubs.front());
    for (int t : clubs) {
      const double behind = ((leadW - wins(t)) + (losses(t) - leadL)) / 2.0;
      text.Add(TrimBlanks(standings.teams[static_cast<std::size_t>(t)].Get(tm::City)))
          .Tab(22)
          .Add(RightAligned(std::to_string(wins(t)), 4))
          .Tab(28)
          .Add(RightAligned(std::to_string(losses(t)), 4))
          .Tab(34)
          .Add(t == clubs.front() ? std::string("     -") : RightAligned(GamesBehindText(behind), 6))
          .End();
    }
    text.End();
  }
  return std::move(text).Lines();
}

}  // namespace halvar::season
