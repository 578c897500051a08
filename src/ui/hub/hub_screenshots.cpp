/*
 * Builds one window by name for a screenshot, filled with a club's data and already shown, and
 * hands its ownership to the caller. Names are tested in turn and the last branch takes whatever
 * is left as the trade window, so a name should pass IsHubScreenshotWindow first.
 */
#include "ui/hub/hub_screenshots.h"

#include <cstdio>

#include "rosters/transactions/team_order.h"
#include "rosters/transactions/trade.h"
#include "rosters/transactions/transactions_list.h"
#include "ui/hub/hub_window.h"
#include "ui/hub/teaminfo/team_info_window.h"
#include "ui/transactions/default_manager_window.h"
#include "ui/transactions/manager_window.h"
#include "ui/transactions/trade_dialog.h"
#include "ui/transactions/transactions_window.h"

namespace halvar::ui::hub {

bool IsHubScreenshotWindow(const std::string& name) {
  return name == "hub" || name == "teaminfo" || name == "manager" || name == "transactions" || name == "trade" ||
         name == "default-manager";
}

std::unique_ptr<QWidget> MakeHubScreenshotWindow(const std::string& name, QWidget* parent, int team) {
  const auto teams = rosters::ActiveTeamsByCity();
  // Team 0 asks for the first club by city; it stays 0 only when the league has none.
  if (team == 0 && !teams.empty()) team = teams.front();
  // Handled before the club check, because the hub is built without a club.
  if (name == "hub") {
    auto w = std::make_unique<HubWindow>(parent);
    w->show();
    return w;
  }
  if (team == 0) {
    std::fprintf(stderr, "halvar: the league has no club to show\n");
    return nullptr;
  }
  if (name == "teaminfo") {
    auto w = std::make_unique<TeamInfoWindow>(parent, rosters::hub::TeamEditContext::League, team);
    w->show();
    return w;
  }
  if (name == "manager") {
    auto w = std::make_unique<transactions::ManagerWindow>(parent, true);
    if (!w->ShowTeam(team)) return nullptr;
    w->show();
    return w;
  }
  if (name == "transactions") {
    auto w = std::make_unique<transactions::TransactionsWindow>(parent);
    if (!w->ShowTeam(team)) return nullptr;
    w->show();
    w->SelectPlayer(0);
    return w;
  }
  // The remaining windows work on a loaded club, so it goes into slot 1, the slot named in
  // LoadedClub below.
  if (!rosters::LoadClubInto(team, 1)) return nullptr;
  if (name == "default-manager") {
    auto w = std::make_unique<transactions::DefaultManagerWindow>(parent, "ONE", rosters::LoadedClub{1, team});
    w->show();
    return w;
  }
  const auto order = rosters::TransactionRosterOrder(team);
  if (order.empty()) return nullptr;
  auto w = std::make_unique<transactions::TradeDialog>(parent, team, std::vector<int>{order.front()});
  // The partner is the first other club: with clubs 3, 5 and 8 and team 3, it is 5.
  for (int t : teams)
    if (t != team) {
      w->ChooseTeam(t);
      break;
    }
  w->show();
  return w;
}

}  // namespace halvar::ui::hub
