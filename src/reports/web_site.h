// The league web site: a folder of linked HTML pages built from the league's
// reports (the standings on the home page, the record book, the box scores of
// recent games, the upcoming games). Every text taken from the league is
// escaped, so names and headlines read as text, never as markup.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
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
  // The clubs of the all-star vote: 1 both leagues, 2 the first, 3 the
  // second (the leaders pages' league when they are built).
  int allStarClubs = 1;
  // The league reports window's club list (0 every club, 1 and 2 the leagues,
  // 3 to 10 the divisions) and its playoffs choice as the window stands: the
  // charts page drives only its report and figures lists.
  int chartClubs = 0;
  bool chartPlayoffs = false;
  // The leader board window's Fielding box as the person last left it: the
  // leaders pages set the other four and carry the fielding boards while it is ticked.
  bool leadersFielding = true;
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

// A page of the site as it is written: Add stays on the line, Line ends it
// (CR LF). The markup is the pages' own, in capitals as they have it; every
// text of the league goes through EscapeHtmlAscii.
class WebPage {
 public:
  WebPage& Add(std::string_view markup);
  WebPage& Line(std::string_view markup = {});
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// `text` followed by blanks up to the start of the next print zone of 14
// columns (a text filling its zone gets a whole zone of blanks).
std::string ToNextPrintZone(std::string text);

// The head the separate pages share: the league's name as title, a blue
// heading of the name and `suffix`, the page colour and a rule under the
// heading where asked; it ends with "<PRE>".
void WebFrameHead(WebPage& page, std::string_view suffix, bool paper, bool rule);
// "<BASEFONT FACE=COURIER NEW>" and the lines as they are; with `headings`, a
// line beginning "League Le" (after its blanks) becomes a red heading after a
// rule.
void WebFrameBody(WebPage& page, const std::vector<std::string>& lines, bool headings);
// "</PRE>" to "</htmL>", with the league's notice.
void WebFrameFoot(WebPage& page);
// The report file replaced by `lines` and read back: every page is made of
// what the file holds, and the file is left holding the last page's report.
std::vector<std::string> ThroughReportFile(const std::vector<std::string>& lines);

// The pages, whole, each line ended by CR LF, past ASCII as numbered entities.
std::string WebHomePage(const std::vector<std::string>& standings, const WebSiteChoice& choice);
std::string WebReportPage(const std::string& titleSuffix, const std::vector<std::string>& lines, bool bodyColour);
std::string WebBoxPage(const std::string& title, const season::BoxState& box);
// The box page of score entry `scoreEntry`, "box57.htm"; the home page links to it.
std::string BoxPageName(int scoreEntry);

// Builds the site: "Website finished!" when every page was written, else a
// message naming the first page that was not (the pages before it stay), or
// the box file that stopped the box pages (given `boxStop`, the caller says it).
// `reportPages`, called after the record book, writes the leaders, charts,
// team and injury pages; false when one could not be written (it has said so).
// The box pages stop at the first box file missing or damaged, as the window
// has them; `boxStop`, when given, then names that file and why (else empty),
// and whether it is damaged rather than not there.
struct WebBoxStop {
  std::string text;
  bool damaged = false;
};
bool BuildWebSite(const WebSiteChoice& choice, const std::function<bool()>& reportPages = {}, WebBoxStop* boxStop = nullptr);
// What a headless build of the site says once it has built it: where the
// pages are, and what stopped the box pages (then exit code 3 for a damaged
// box file, 1 for one not there), else 0.
int TellWebSiteBuilt(const WebBoxStop& stop, const char* command);

}  // namespace halvar::reports
