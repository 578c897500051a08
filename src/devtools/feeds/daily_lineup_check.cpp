// The daily-lineup check report.
#include "devtools/feeds/daily_lineup_check.h"

#include "devtools/feeds/daily_lineup_store.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "rosters/roster_form_daily.h"
#include "season/box/report_text.h"

namespace halvar::devtools::feeds {

namespace {
namespace tr = records::team;
// Builds the report in memory, one block of lines per active club, then writes it to the report
// file and shows it. For each club it loads slot 1, counts the unplayed games in the schedule,
// adds up the daily starts of the club's players by position and marks a position whose sum falls
// below the games. Slot 1 and its side entry are overwritten club by club, and nothing here saves
// a club back. The labels are indexed by position number 1 to 9, with index 0 as filler.
constexpr const char* kPositions[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
std::string Num(long long n) { return " " + std::to_string(n); }
}  // namespace

std::vector<std::string> DailyLineupCheckLines() {
  std::vector<std::string> lines;
  const auto& teams = league::League().teams.TeamTable;
  const auto& schedule = league::League().schedule;
  for (int team = 1; team <= tr::kLeagueTeams; ++team) {
    if (teams[static_cast<std::size_t>(team)].Get(tr::Active) != 1) continue;
    if (!LoadTeamInto(1, team)) continue;
    int home = 0, road = 0;
    // Games are numbered from 1 up to and including GamesInTable, so index 0 of the table is not
    // read.
    for (int n = 1; n <= schedule.GamesInTable(); ++n) {
      const auto& g = schedule.ScheduleTable[static_cast<std::size_t>(n)];
      if (g.Get(records::schedule_game::Status) != "U") continue;
      if (g.Get(records::schedule_game::VisitorTeam) == team) ++road;
      if (g.Get(records::schedule_game::HomeTeam) == team) ++home;
    }
    const int games = home + road;
    // Both the counts and GamePlayers[1] are taken for slot 1, so they come only after
    // LoadTeamInto has succeeded for this team.
    const auto counts = rosters::CountScheduledStartsByPosition(1, team);
    const auto& players = league::TeamLoader().GamePlayers[1];
    lines.emplace_back();
    lines.push_back(platform::Trim(teams[static_cast<std::size_t>(team)].Get(tr::City)));
    lines.push_back("GAMES:" + Num(games) + " Home:" + Num(home) + " Road:" + Num(road));
    lines.emplace_back();
    std::string groups;
    bool marked = false;
    for (int c = 1; c <= 9; ++c) {
      long long starts = 0;
      // A roster place whose player carries another team number adds nothing to the sum.
      for (int place = 1; place <= tr::kRosterPlaces; ++place)
        if (players[static_cast<std::size_t>(place)].Get(records::player::TeamNumber) == team)
          starts += counts.byPosition[static_cast<std::size_t>(place)][static_cast<std::size_t>(c)];
      groups += kPositions[c] + Num(starts);
      // With 20 games, 18 starts at SS give "SS 18*" and mark the club; 20 starts give plain "SS
      // 20".
      if (starts < games) {
        groups += "* ";
        marked = true;
      }
      groups += " ";
    }
    if (marked) {
      lines.push_back(groups + "LOW GAMES" + std::string(45, '-'));
      lines.emplace_back();
    } else {
      lines.push_back(groups);
    }
    lines.emplace_back();
  }
  return lines;
}

int CheckDailyLineupsTool(const DevtoolSettings&, DevtoolOutput& out) {
  // Tested before any club is loaded, so a missing folder ends the run with slot 1 untouched.
  if (!platform::DirectoryExists(season::ReportFilePath().parent_path())) {
    out.Message("The league folder " + league::League().folders.LeagueFolder + " is missing.");
    return 1;
  }
  out.SetBusy(true);
  const auto lines = DailyLineupCheckLines();
  out.SetBusy(false);
  if (!season::WriteReportFile(lines)) {
    out.Message("The report file " + season::ReportFilePath().string() + " could not be written.");
    return 1;
  }
  out.ShowReport();
  return 0;
}

}  // namespace halvar::devtools::feeds
