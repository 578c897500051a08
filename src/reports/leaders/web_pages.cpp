#include "reports/leaders/web_pages.h"

#include <algorithm>
#include <cstdio>

#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "records/team_record.h"
#include "reports/html_page.h"
#include "reports/leaders/injury_report.h"
#include "reports/leaders/leaders_command.h"
#include "reports/leaders/league_grid.h"
#include "reports/leaders/team_reports.h"

namespace halvar::reports::leaders {

namespace tm = records::team;

namespace {

constexpr int kLeagueClubs = 80;
std::size_t At(int i) { return static_cast<std::size_t>(i); }

constexpr std::string_view kPageStyle =
    "h1 { color: #000080; }\r\n"
    "h2.section { color: #FF0000; font-family: Arial, Helvetica, sans-serif; }\r\n"
    "pre { font-family: \"Courier New\", Courier, monospace; color: #000080; }\r\n"
    "body { background-color: #FAEBD7; }";

// The leaders and charts pages: a blue title over plain text; only the charts stand on paper.
constexpr std::string_view kReportPageStyle =
    "h1 { color: #0000FF; }\r\n"
    "pre { font-family: \"Courier New\", Courier, monospace; }";
constexpr std::string_view kPaperStyle = "\r\nbody { background-color: #FAEBD7; }";

std::string DisplayName() { return league::League().records.LeagueDisplayName; }

class Body {
 public:
  Body& Line(const std::string& markup) {
    text_ += markup + "\r\n";
    return *this;
  }
  // Report lines in a preformatted block; a line beginning with "." marks a rule.
  Body& Pre(const std::vector<std::string>& lines) {
    Line("<pre>");
    for (const auto& l : lines) {
      // A dotted line is a rule and an empty line (the newline right after <pre> is not shown).
      if (platform::LTrim(l).starts_with(".")) Line("</pre>").Line("<hr>").Line("<pre>").Line("");
      else Line(EscapeHtml(platform::RTrim(l)));
    }
    return Line("</pre>");
  }
  // A preformatted text whose league leaders headings ("League Le", as written)
  // stand out in red after a rule.
  Body& PreWithHeadings(const std::vector<std::string>& lines) {
    Line("<pre>");
    for (const auto& l : lines) {
      if (platform::LTrim(l).starts_with("League Le"))
        Line("</pre>")
            .Line("<hr>")
            .Line("<h2 style=\"color:red;font-family:Arial\">&nbsp;&nbsp;" + EscapeHtml(platform::RTrim(l)) + "</h2>")
            .Line("<pre>");
      else
        Line(EscapeHtml(platform::RTrim(l)));
    }
    return Line("</pre>");
  }
  Body& Foot() {
    return Line("<hr>").Line("<address>" + EscapeHtml(league::League().setup.EditionCreditText) + "</address>");
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

const records::TeamRecord& Club(const BoardContext& ctx, int team) { return ctx.clubs[At(team)]; }

bool Active(const BoardContext& ctx, int team) {
  return team >= 1 && At(team) < ctx.clubs.size() && Club(ctx, team).Get(tm::Active) == 1;
}

std::string TeamTitle(const BoardContext& ctx, int team) {
  const std::string city = platform::Trim(Club(ctx, team).Get(tm::City));
  const std::string nick = platform::Trim(Club(ctx, team).Get(tm::Nickname));
  return nick.empty() || nick == city ? city : city + " " + nick;
}

// The active clubs in order of their city as stored, the lower number first on a tie.
std::vector<int> ClubsByCity(const BoardContext& ctx) {
  std::vector<int> clubs;
  for (int t = 1; t <= kLeagueClubs; ++t)
    if (Active(ctx, t)) clubs.push_back(t);
  std::stable_sort(clubs.begin(), clubs.end(),
                   [&](int a, int b) { return Club(ctx, a).Get(tm::City) < Club(ctx, b).Get(tm::City); });
  return clubs;
}

bool NarrowChartColumn(const std::string& heading) {
  static const char* kNarrow[] = {"G", "CG", "SH", "SF", "SB", "CS", "3B", "2B", "HR", "HBP", "WP", "BK", "SV", "SHO"};
  const std::string h = platform::UCase(platform::Trim(heading));
  return std::any_of(std::begin(kNarrow), std::end(kNarrow), [&](const char* n) { return h == n; });
}

}  // namespace

std::string TeamPageName(int team) { return "teampage" + std::to_string(team) + ".htm"; }

std::string WebTeamPage(const BoardContext& replay, int team) {
  TeamReportChoice choice;
  choice.team = team;
  // Each table ends with the club record's totals line, as the printed report does.
  std::vector<std::string> lines;
  for (const bool pitching : {false, true}) {
    TeamReportGrid grid = pitching ? TeamPitchingReport(replay, choice, PitchingKind::Standard)
                                   : TeamBattingReport(replay, choice, BattingKind::Standard);
    grid.printFooter = false;
    const auto table = TeamReportLines(grid);
    lines.insert(lines.end(), table.begin(), table.end());
    lines.push_back(std::string(TeamReportNameWidening(grid), ' ') + platform::RTrim(TeamTotalsLine(replay, choice, pitching)));
    lines.push_back("");
  }
  const std::string title = TeamTitle(replay, team);
  Body b;
  b.Line("<h1>" + EscapeHtml(title) + "</h1>");
  const std::string manager = platform::Trim(Club(replay, team).Get(tm::ManagerName));
  if (!manager.empty()) b.Line("<h1>" + EscapeHtml(manager) + "</h1>");
  b.Line("<hr>").Pre(lines).Foot();
  return HtmlDocument(title, kPageStyle, b.Text());
}

std::vector<std::string> TeamChartLines(const BoardContext& replay) {
  // The league reports window's grids of the replay figures, every club: the
  // clubs' own totals, so a traded player's two stints count once each.
  std::vector<std::string> lines;
  const std::vector<long long> poor = ClubPoorPlays(*replay.table);
  for (const LeagueGridKind kind : {LeagueGridKind::Batting, LeagueGridKind::Pitching, LeagueGridKind::Fielding}) {
    const LeagueStatisticsGrid grid = BuildLeagueStatisticsGrid(replay.clubs, kind, 2, 0, poor);
    auto text = [&](const std::vector<std::string>& cells) {
      std::string line = platform::FixedText(platform::Left(platform::Trim(cells.empty() ? "" : cells[0]), 11), 11);
      for (std::size_t c = 1; c < cells.size() && c < grid.headings.size(); ++c) {
        const std::size_t w = NarrowChartColumn(grid.headings[c]) ? 4 : 5;
        line += platform::Right(std::string(w, ' ') + platform::Trim(cells[c]), w);
      }
      return platform::RTrim(line);
    };
    lines.push_back(text(grid.headings));
    for (const auto& row : grid.rows) lines.push_back(text(row));
    lines.push_back("");
  }
  return lines;
}

std::string WebTeamChartsPage(const BoardContext& replay) {
  const std::string title = DisplayName() + " Team Charts";
  Body b;
  b.Line("<h1>" + EscapeHtml(title) + "</h1>").PreWithHeadings(TeamChartLines(replay)).Foot();
  return HtmlDocument(title, std::string(kReportPageStyle) + std::string(kPaperStyle), b.Text());
}

std::string WebLeadersPage(const BoardContext& replay, bool batting) {
  BoardContext ctx = replay;
  // The counts the page sets the leader board window's lists to.
  ctx.set = 2;
  ctx.primaryCount = 10;
  ctx.pitchingCount = 10;
  ctx.subCount = 5;
  ReportSections s{batting, batting, !batting, !batting, false};
  auto lines = LeaderBoardReportLines(ctx, s);
  lines.push_back(std::string(105, '_'));
  const std::string title = DisplayName() + (batting ? " Batting Leaders" : " Pitching Leaders");
  Body b;
  b.Line("<h1>" + EscapeHtml(title) + "</h1>").PreWithHeadings(lines).Foot();
  return HtmlDocument(title, kReportPageStyle, b.Text());
}

bool BuildLeagueWebSite(WebSiteChoice choice) {
  // The pages' titles begin with the league's name, as the book has it now.
  league::LoadAddressBook();
  std::string problem;
  const auto table = LoadLeaderTable(&problem);
  if (!table) {
    platform::ShowMessage(problem, "Website Not Finished");
    return false;
  }
  const BoardContext replay = CurrentBoardContext(*table, 2, 0);
  // The club pages list each player by what he did for the club.
  const LeaderTable clubTable = ClubListTable(*table, replay.clubs);
  const BoardContext clubPages = CurrentBoardContext(clubTable, 2, 0);
  const auto folder = SiteFolder();
  platform::MakeDirectory(folder);
  auto write = [&](const std::string& name, const std::string& page) {
    if (platform::WriteFileAtomically(folder / name, page)) return true;
    platform::ShowMessage("The web page " + (folder / name).string() + " could not be written.", "Website Not Finished");
    return false;
  };
  // Each leaders page leaves the leader board window's lists where it set them.
  if (choice.pitchingLeaders) {
    if (!write("pitchingleaders.htm", WebLeadersPage(replay, false))) return false;
    KeepWebLeadersPageChoices(false);
  }
  if (choice.battingLeaders) {
    if (!write("battingleaders.htm", WebLeadersPage(replay, true))) return false;
    KeepWebLeadersPageChoices(true);
  }
  if (choice.teamCharts && !write("teamcharts.htm", WebTeamChartsPage(replay))) return false;
  if (choice.teamPages)
    for (int team : ClubsByCity(replay))
      if (!write(TeamPageName(team), WebTeamPage(clubPages, team))) return false;
  if (choice.injuryReport &&
      !write("injuryreport.htm", WebReportPage(" Injury Report", InjuryReportLines(*table), false)))
    return false;
  return BuildWebSite(choice);
}

int WebSiteCommand(const std::vector<std::string>& args) {
  if (args.size() > 1) {
    std::fprintf(stderr, "halvar-sim website: it takes no options, not '%s'\n", args[1].c_str());
    return 2;
  }
  if (!league::StartWriting()) return 1;
  WebSiteChoice choice;
  choice.boxScores = static_cast<int>(BoxScoreChoices().size()) - 1;  // every game
  if (!BuildLeagueWebSite(choice)) return 1;
  std::printf("The web site is in %s\n", SiteFolder().string().c_str());
  return 0;
}

}  // namespace halvar::reports::leaders
