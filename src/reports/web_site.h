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

// The reports whose pages exist; the others join with their report writers.
struct WebSiteChoice {
  bool records = true;
  bool upcomingGames = true;
  // "None" 0, "Last 10" to "Last 50" 1 to 5, "All Games" 6.
  int boxScores = 0;
  // Pages written beside the site by other builders, linked from the home
  // page in this order: link text and page name.
  std::vector<std::pair<std::string, std::string>> moreLinks;
};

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
