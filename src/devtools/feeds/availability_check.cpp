// The availability window check.
#include "devtools/feeds/availability_check.h"

#include "devtools/feeds/daily_lineup_store.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/team_record.h"

namespace halvar::devtools::feeds {

namespace {
namespace pr = records::player;
namespace tr = records::team;
}  // namespace

// Finds rostered players whose availability window looks odd beside the little they played.
// CheckDatesTool writes the report from AvailabilityCheckLines, which loads one active club after
// another into slot 1 and asks FishyDates about each player of that club. In FishyDates the order
// of the tests counts, since later ones override the flag set by earlier ones.
bool FishyDates(const records::PlayerRecord& p, std::string& note) {
  note.clear();
  // Three pitching games count as one: 30 of them and 4 batting games make 14.
  const double u = p.Pitching(1).Get(records::pitching_line::Games) / 3.0 +
                   p.BattingExtra(1).Get(records::batting_extras::Games);
  const int f = p.Get(pr::AvailableFromMonth), t = p.Get(pr::AvailableToMonth);
  // Example: 12 games with a window from month 4 to month 10 meets the second test.
  bool flag = (u < 15 && f <= 2 && t >= 8) || (u < 15 && f <= 5 && t >= 10);
  if (f < t) {
    const int d = t - f;
    flag = flag || (u < 10 && d <= 2) || (u < 15 && d <= 3) || (u < 20 && d <= 4);
  }
  if (p.Get(pr::InactiveStartMonth, 1) != 0) flag = false;
  if (f >= 8) flag = false;
  // Comes last so that neither an inactive start nor a late first month can hide a window that
  // ends before it starts.
  if (t < f) {
    flag = true;
    note = "Start\\End dates wrong!";
  }
  return flag;
}

std::vector<std::string> AvailabilityCheckLines() {
  std::vector<std::string> lines = {
      "Note: Look for players who played only a few games but are listed as available for the entire season.", ""};
  const auto& teams = league::League().teams.TeamTable;
  // Refers to slot 1 itself, which each load refills, so a club's lines must be built before the
  // next club is loaded.
  const auto& players = league::TeamLoader().GamePlayers[1];
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    const auto& team = teams[static_cast<std::size_t>(t)];
    if (team.Get(tr::Active) != 1 || !LoadTeamInto(1, t)) continue;
    for (std::size_t place = 1; place <= tr::kRosterPlaces; ++place) {
      const auto& p = players[place];
      if (p.Get(pr::TeamNumber) != t) continue;
      std::string note;
      if (!FishyDates(p, note)) continue;
      lines.push_back(platform::FixedText(team.Get(tr::City), 15) + " " + platform::Trim(p.Get(pr::FirstName)) + " " +
                      platform::Trim(p.Get(pr::LastName)) + "   " + note);
    }
  }
  return lines;
}

int CheckDatesTool(const DevtoolSettings&, DevtoolOutput& out) {
  const auto lines = AvailabilityCheckLines();
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  const auto file = league::leaguefile::InLeagueFolder(kAvailabilityReportFile);
  if (!platform::WriteFileAtomically(file.host, text)) {
    out.Message("The report " + file.windowsPath + " could not be written.");
    return 1;
  }
  out.Message("Check Possible-Transaction-Issues.txt");
  return 0;
}

}  // namespace halvar::devtools::feeds
