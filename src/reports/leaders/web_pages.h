// The web site's pages built over the leader boards and the team reports: a
// page per active club (its replay batting and pitching), the team charts
// that set the clubs side by side, and the batting and pitching leaders.
// Every league text on them is escaped.
#pragma once

#include <string>
#include <vector>

#include "reports/leaders/leader_boards.h"
#include "reports/leaders/team_reports.h"
#include "reports/web_site.h"

namespace halvar::reports::leaders {

// "teampage7.htm" for club 7.
std::string TeamPageName(int team);

// The club's page: its name and manager over its batting and pitching tables.
std::string WebTeamPage(const BoardContext& replay, int team);
// A team report grid as the page's text: the name in 18 characters and a
// blank, each cell right-aligned in its heading's width, "Hidden" columns and
// the grid's last column left out.
std::vector<std::string> WebTeamGridLines(const TeamReportGrid& grid);
// The club record's batting or pitching totals under the page's table, with
// no labels (19 or 20 blanks before the first figure).
std::string WebTeamTotalsLine(const BoardContext& ctx, int team, bool pitching);
// The clubs' batting, pitching and fielding totals as fixed-width blocks.
std::vector<std::string> TeamChartLines(const BoardContext& replay, int clubChoice = 0, bool playoffs = false);
std::string WebTeamChartsPage(const BoardContext& replay, int clubChoice = 0, bool playoffs = false);
std::string WebLeadersPage(const BoardContext& replay, bool batting, bool fielding = true);

// Writes the team, chart and leader pages into the site folder, then the site
// itself with the home page linking them. False (after a message naming the
// page) when a page could not be written.
bool BuildLeagueWebSite(WebSiteChoice choice, WebBoxStop* boxStop = nullptr);

// `halvar-sim website`: the whole site written; 0 when every page was.
int WebSiteCommand(const std::vector<std::string>& args);

}  // namespace halvar::reports::leaders
