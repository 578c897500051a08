// The transactions check report.
#include "devtools/feeds/transactions_check.h"

#include <cstdlib>

#include "devtools/feeds/daily_lineup_store.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/roster_review.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "rosters/roster_form.h"

namespace halvar::devtools::feeds {

namespace {

namespace pr = records::player;
namespace tr = records::team;
namespace sg = records::schedule_game;
// Index 0 is a filler, so a month number picks its name without subtracting one.
constexpr const char* kMonths[] = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The match is exact: a status other than "N" or "U" keeps a game out of both the search for a
// club still playing and the day's game count.
bool Open(const records::ScheduleGameRecord& g) {
  const std::string s = g.Get(sg::Status);
  return s == "N" || s == "U";
}

// The bound is strict: within 3 means at most two days apart, so May 10 is near May 8 to 12.
// Months must be equal, so April 30 is not near May 1.
bool Near(int month, int day, int m, int d, int within) { return m == month && std::abs(d - day) < within; }

}  // namespace

// Loads one club at a time into team slot 1 and recounts its roster for each day by moving the
// league's own roster date. That date stays at the last day tried and GameInProgress stays false
// on return.
TransactionsCheck CheckTransactions(DevtoolOutput* progress) {
  TransactionsCheck out;
  auto& league = league::League();
  league::LoadSchedule();
  league::Game().GameInProgress = false;
  const auto& schedule = league.schedule;
  const auto& teams = league.teams.TeamTable;
  auto& loader = league::TeamLoader();
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    const auto& team = teams[static_cast<std::size_t>(t)];
    if (team.Get(tr::Active) != 1 || !LoadTeamInto(1, t)) continue;
    if (progress) progress->Progress(platform::Trim(team.Get(tr::City)));
    bool playing = false;
    // A club without an open game is dropped here, before the day loop recounts its roster up to
    // 146 times.
    for (int n = 1; n <= schedule.GamesInTable() && !playing; ++n) {
      const auto& g = schedule.ScheduleTable[static_cast<std::size_t>(n)];
      playing = Open(g) && (g.Get(sg::VisitorTeam) == t || g.Get(sg::HomeTeam) == t);
    }
    if (!playing) continue;
    bool flagged = false;
    for (int month = 4; month <= 8; ++month) {
      const int last = month == 4 || month == 6 ? 30 : 31;
      for (int day = month == 4 ? 4 : 1; day <= last; ++day) {
        // July 9 to 12 are not counted, so too many players on those days alone leave no trace in
        // the report.
        if (month == 7 && day >= 9 && day <= 12) continue;
        // The count takes no date argument, so the day has to be in the shared rules, and
        // ResetDate run, before it is called.
        league.rules.RosterMonth = month;
        league.rules.RosterDay = day;
        rosters::ResetDate({1, t});
        engine::CountRosterByRole(1);
        auto& counts = engine::ComputerManager().roster;
        int available = counts.AvailablePlayerCount;
        // On a day with two open games a 26th player is allowed: 26 becomes 25 and the day passes.
        // A count of 27 is reported however many games there are.
        if (available == 26) {
          int games = 0;
          for (int n = 1; n <= schedule.GamesInTable(); ++n) {
            const auto& g = schedule.ScheduleTable[static_cast<std::size_t>(n)];
            if (Open(g) && (g.Get(sg::VisitorTeam) == t || g.Get(sg::HomeTeam) == t) && g.Get(sg::Month) == month &&
                g.Get(sg::Day) == day)
              ++games;
          }
          if (games == 2) available = 25;
        }
        if (available <= 25) continue;
        if (!flagged) {
          flagged = true;
          ++out.problemTeams;
          out.lines.push_back(team.Get(tr::City));
        }
        std::vector<int> lineup;
        // Players in the day's stored lineup are left off the three lists below; the lineup holds
        // roster places, which is why `place` is searched for.
        for (int slot = 1; slot <= kDailySlots; ++slot) lineup.push_back(DailyLineupAt(t, month, day, 1, slot).player);
        std::string list1, list2, list3;
        const auto& players = loader.GamePlayers[1];
        const auto& unavailable = loader.UnavailableToday[1];
        for (int place = 1; place <= tr::kRosterPlaces; ++place) {
          const auto& p = players[static_cast<std::size_t>(place)];
          if (p.Get(pr::TeamNumber) != t || unavailable[static_cast<std::size_t>(place)] != 0) continue;
          if (std::find(lineup.begin(), lineup.end(), place) != lineup.end()) continue;
          const std::string name = platform::Trim(p.Get(pr::LastName));
          // Ends of the availability window count as near up to two days away, ends of the
          // inactive periods below only up to one.
          bool near = Near(month, day, p.Get(pr::AvailableFromMonth), p.Get(pr::AvailableFromDay), 3) ||
                      Near(month, day, p.Get(pr::AvailableToMonth), p.Get(pr::AvailableToDay), 3);
          // January 1 to December 31 is the window of a player without dates, so anything else, or
          // a nonzero period field, makes him dated.
          bool dated = !(p.Get(pr::AvailableFromMonth) == 1 && p.Get(pr::AvailableFromDay) == 1 &&
                         p.Get(pr::AvailableToMonth) == 12 && p.Get(pr::AvailableToDay) == 31);
          for (std::size_t k = 1; k <= 5; ++k) {
            near = near || Near(month, day, p.Get(pr::InactiveStartMonth, k), p.Get(pr::InactiveStartDay, k), 2) ||
                   Near(month, day, p.Get(pr::InactiveStopMonth, k), p.Get(pr::InactiveStopDay, k), 2);
            dated = dated || p.Get(pr::InactiveStartMonth, k) != 0 || p.Get(pr::InactiveStartDay, k) != 0 ||
                    p.Get(pr::InactiveStopMonth, k) != 0 || p.Get(pr::InactiveStopDay, k) != 0;
          }
          // The tests are independent, so a player can stand both in the starred list and in one
          // of the other two, which split on having pitching games.
          if (near) list1 += "*" + name + "* ";
          if (dated) (p.Pitching(1).Get(records::pitching_line::Games) == 0 ? list2 : list3) += name + "  ";
        }
        // The date is padded to six characters and the two counts follow unseparated: 26 available
        // with 12 pitchers on May 3 starts "May3  2612".
        std::string date = std::string(kMonths[month]) + std::to_string(day);
        date.resize(6, ' ');
        out.lines.push_back(date + std::to_string(available) + std::to_string(counts.AvailablePitcherCount) + " " +
                            "  " + list1 + "  " + list2 + " ---- " + list3);
      }
    }
    if (flagged) out.lines.push_back(std::string(61, '-'));
  }
  return out;
}

int TransactionsCheckTool(const DevtoolSettings&, DevtoolOutput& out) {
  out.SetBusy(true);
  const auto check = CheckTransactions(&out);
  out.SetBusy(false);
  std::string text;
  for (const auto& l : check.lines) text += l + "\r\n";
  const auto file = league::leaguefile::InFolder(league::League().folders.ProgramFolder, kTransactionsCheckFile);
  // The folder is created before the write; only a failed write returns 1, while clubs with
  // problems still return 0.
  platform::MakeDirectory(file.host.parent_path());
  if (!platform::WriteFileAtomically(file.host, text)) {
    out.Message("The report " + file.windowsPath + " could not be written.");
    return 1;
  }
  out.Message(std::to_string(check.problemTeams) + " Teams With Problems!");
  return 0;
}

}  // namespace halvar::devtools::feeds
