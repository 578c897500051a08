// The league web site: a folder of linked HTML pages built from the league's
// reports (the standings on the home page, the record book, the box scores of
// recent games, the upcoming games). Every text taken from the league is
// escaped, so names and headlines read as text, never as markup.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "season/box/box_state.h"

namespace halvar::reports {

// The window's eight check boxes ("Reports To Include") and its box-score
// choice. The leaders, chart, team and injury pages are written by the
// builder of the leader boards; this layer writes the rest.
struct WebSiteChoice {
  bool records = true;          // "Records": records.htm
  bool battingLeaders = true;   // "Batting Leaders": battingleaders.htm
  bool pitchingLeaders = true;  // "Pitching Leaders": pitchingleaders.htm
  bool teamCharts = true;       // "Team Comparison Charts": teamcharts.htm
  bool injuryReport = true;     // "Injury Report": injuryreport.htm
  bool allStarVoting = true;    // "All Star Voting": allstar.htm
  bool teamPages = true;        // "Team Pages": teampage<N>.htm
  bool upcomingGames = true;    // "Upcoming Games"
  // "None" 0, "Last 10" to "Last 50" 1 to 5, "All Games" 6.
  int boxScores = 0;
};

// A club's link on the home page: its city, two blanks and its manager, cut
// or filled to 30 characters.
std::string WebTeamLinkLabel(int team);

// The list of the box-score choice, by index.
const std::vector<std::string>& BoxScoreChoices();

// LeagueFolder + "WEBSITE", on the host.
std::filesystem::path SiteFolder();

// The standings text of the home page: a block per used division, then the
// wild-card standings of each league with two divisions or more.
std::vector<std::string> WebStandingsLines();

// The pages, whole, each line ended by CR LF, in UTF-8.
std::string WebHomePage(const std::vector<std::string>& standings, const WebSiteChoice& choice);
std::string WebReportPage(const std::string& titleSuffix, const std::vector<std::string>& lines, bool bodyColour);
std::string WebBoxPage(const std::string& title, const season::BoxState& box);
// The box page of score entry `scoreEntry`, "box57.htm"; the home page links to it.
std::string BoxPageName(int scoreEntry);

// Builds the site: "Website finished!" when every page was written, else a
// message naming the first page that was not (the pages before it stay).
bool BuildWebSite(const WebSiteChoice& choice);

}  // namespace halvar::reports
