#include "reports/leaders/web_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>

#include "league/files/club_face.h"
#include "league/files/command_words.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "league/files/setup.h"
#include "league/loader/team_totals.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/team_record.h"
#include "reports/html_page.h"
#include "reports/report_state.h"
#include "reports/leaders/injury_report.h"
#include "reports/leaders/leaders_command.h"
#include "reports/leaders/league_grid.h"
#include "reports/leaders/team_reports.h"

namespace halvar::reports::leaders {

namespace tm = records::team;

namespace {

constexpr int kLeagueClubs = 80;
std::size_t At(int i) { return static_cast<std::size_t>(i); }

std::string Text(std::string_view text) { return EscapeHtmlAscii(text); }

const records::TeamRecord& Club(const BoardContext& ctx, int team) { return ctx.clubs[At(team)]; }

bool Active(const BoardContext& ctx, int team) {
  return team >= 1 && At(team) < ctx.clubs.size() && Club(ctx, team).Get(tm::Active) == 1;
}

std::string TeamTitle(const BoardContext& ctx, int team) {
  const std::string city = platform::Trim(Club(ctx, team).Get(tm::City));
  const std::string nick = platform::Trim(Club(ctx, team).Get(tm::Nickname));
  return nick == city ? city : city + " " + nick;
}

// The clubs with a city, in order of their city as stored by the list's own
// exchange (two clubs of one city may change places); the active ones of them.
std::vector<int> ClubsByCity(const BoardContext& ctx) {
  std::vector<int> clubs;
  for (int t = 1; t <= kLeagueClubs && At(t) < ctx.clubs.size(); ++t)
    if (!platform::RTrim(Club(ctx, t).Get(tm::City)).empty()) clubs.push_back(t);
  for (std::size_t i = 0; i < clubs.size(); ++i)
    for (std::size_t j = i; j < clubs.size(); ++j)
      if (Club(ctx, clubs[i]).Get(tm::City) > Club(ctx, clubs[j]).Get(tm::City)) std::swap(clubs[i], clubs[j]);
  std::erase_if(clubs, [&](int t) { return !Active(ctx, t); });
  return clubs;
}

bool NarrowChartColumn(const std::string& heading) {
  static const char* kNarrow[] = {"G", "CG", "SH", "SF", "SB", "CS", "3B", "2B", "HR", "HBP", "WP", "BK", "SV", "SHO"};
  const std::string h = platform::Trim(heading);
  return std::any_of(std::begin(kNarrow), std::end(kNarrow), [&](const char* n) { return h == n; });
}

}  // namespace

std::string TeamPageName(int team) { return "teampage" + std::to_string(team) + ".htm"; }

std::string WebTeamPage(const BoardContext& replay, int team) {
  TeamReportChoice choice;
  choice.team = team;
  choice.set = replay.set;
  // The window's "Standard" grids in the order it shows them, each followed
  // by the club record's totals line; the file ends with one empty line.
  TeamReportGrid batting = TeamBattingReport(replay, choice, BattingKind::Standard);
  SortBattingReport(batting, BattingKind::Standard);
  TeamReportGrid pitching = TeamPitchingReport(replay, choice, PitchingKind::Standard);
  SortPitchingReport(pitching, PitchingKind::Standard);
  std::vector<std::string> lines = WebTeamGridLines(batting);
  lines.push_back(WebTeamTotalsLine(replay, team, false));
  for (const auto& l : WebTeamGridLines(pitching)) lines.push_back(l);
  lines.push_back(WebTeamTotalsLine(replay, team, true));
  lines.push_back("");
  lines = ThroughReportFile(lines);
  const std::string title = Text(TeamTitle(replay, team));
  WebPage p;
  p.Line("<htmL>").Line("<HEAD>").Line("<TITLE>" + title + "</TITLE></HEAD>").Line("<FONT  COLOR=NAVY>");
  p.Line("<body bgcolor=ANTIQUEWHITE>").Line("<H1>" + title + "    </H1></FONT>");
  p.Line("<H1>" + Text(platform::FixedText(Club(replay, team).Get(tm::ManagerName), 20)) + "</H1>");
  p.Line("<HR>").Line("<FONT   FACE=COURIER NEW>").Line("<BODY>").Line("<PRE>").Line("<BASEFONT FACE=COURIER NEW COLOR=NAVY>");
  // A dotted line is a rule and an empty line.
  for (const auto& l : lines) {
    if (platform::LTrim(l).starts_with(".")) p.Line("<HR>").Line();
    else p.Line(Text(l));
  }
  WebFrameFoot(p);
  return p.Text();
}

namespace {

// A team page column's width by its heading; the page's own table, narrower
// than the printed report's.
std::size_t WebColumnWidth(const std::string& key) {
  static const std::map<std::string, std::size_t> widths = [] {
    std::map<std::string, std::size_t> m;
    for (const char* h : {"B", "T"}) m[h] = 2;
    for (const char* h : {"CG", "SH", "SF", "CS", "SV", "WP", "BK"}) m[h] = 3;
    for (const char* h : {"3B", "2B", "HR", "SHO", "HP", "W", "L", "AGE", "SB", "HBP"}) m[h] = 4;
    for (const char* h : {"ERA", "OB", "SLG", "PCT", "IP", "AVE", "AVG", "AVE/L", "AVG/L", "AVG/R", "OB/L", "SLG/L",
                          "RC/L", "RC/R", "AVE/R", "OB/R", "SLG/R"})
      m[h] = 6;
    m["OPS"] = 7;
    m["WHIP"] = 8;
    m["VALUE"] = 12;
    return m;
  }();
  const auto it = widths.find(key);
  return it == widths.end() ? 5 : it->second;
}

// Right-aligned in `w`: a longer text keeps its last characters.
std::string Cell(const std::string& text, std::size_t pad, std::size_t w) {
  return platform::Right(std::string(pad, ' ') + text, w);
}

}  // namespace

std::vector<std::string> WebTeamGridLines(const TeamReportGrid& grid) {
  std::vector<std::string> lines;
  // The grid's last column never reaches the page.
  const std::size_t cols = grid.headings.empty() ? 0 : grid.headings.size() - 1;
  auto write = [&](const std::vector<std::string>& cells) {
    auto at = [&](std::size_t c) { return c < cells.size() ? platform::Trim(cells[c]) : std::string(); };
    std::string line;
    for (std::size_t c = 0; c < cols; ++c) {
      if (c == 0) {
        line = platform::FixedText(at(0), 18) + " ";
        continue;
      }
      const std::string key = platform::UCase(platform::Trim(grid.headings[c]));
      if (key == "HIDDEN") continue;
      line += Cell(at(c), 7, WebColumnWidth(key));
    }
    lines.push_back(line);
  };
  write(grid.headings);
  for (const auto& row : grid.rows) write(row);
  return lines;
}

std::string WebTeamTotalsLine(const BoardContext& ctx, int team, bool pitching) {
  if (team < 1 || At(team) >= ctx.clubs.size()) return {};
  using Wide = std::int64_t;
  const int k = ctx.set == 1 ? 1 : 2;
  records::TeamRecord club = ctx.clubs[At(team)];
  if (k == 1) league::SumTeamTotals(club, team, ctx.table->players);
  const Wide wins = k == 1 ? club.Get(tm::RealWins) : club.Get(tm::Wins);
  const Wide losses = k == 1 ? club.Get(tm::RealLosses) : club.Get(tm::Losses);
  const Wide games = wins + losses;
  // Both hands added, item by item in the order of a batting line.
  auto both = [&](int item) {
    Wide v = 0;
    for (int hand = 1; hand <= 2; ++hand)
      v += pitching ? club.Get(tm::PitchingSplits(item, k, hand)) : club.Get(tm::BattingSplits(item, k, hand));
    return v;
  };
  enum { kAb = 1, kHr, k3b, k2b, kH, kBb, kK, kRbi, kIbb, kHbp, kSh, kSf };
  auto ratio = [](Wide a, Wide b) { return b == 0 ? 0.0 : static_cast<double>(a) / static_cast<double>(b); };
  std::string line;
  auto count = [&line](Wide v, std::size_t w) { line += Cell(std::to_string(v), w, w); };
  auto rate = [&line](double v, const char* mask, std::size_t w) { line += Cell(platform::Format(v, mask), 4, w); };
  const Wide ab = both(kAb), h = both(kH), d = both(k2b), t = both(k3b), hr = both(kHr), bb = both(kBb);
  const Wide hbp = both(kHbp), sf = both(kSf);
  if (!pitching) {
    namespace tb = records::team_batting;
    const auto extras = club.TeamBattingTotals(k);
    const Wide bases = h + d + 2 * t + 3 * hr;
    line.assign(19, ' ');
    for (Wide v : {games, ab, h}) count(v, 5);
    for (Wide v : {d, t, hr}) count(v, 4);
    for (Wide v : {bases, Wide{extras.Get(tb::Runs)}, both(kRbi), bb, both(kK)}) count(v, 5);
    line += " ";
    count(both(kIbb), 4);
    count(both(kSh), 3);
    count(sf, 3);
    count(extras.Get(tb::StolenBases), 4);
    count(extras.Get(tb::CaughtStealing), 3);
    rate(ratio(h, ab), "#.000", 6);
    rate(ratio(h + bb + hbp, ab + bb + sf + hbp), "#.000", 6);
    rate(ratio(bases, ab), "#.000", 6);
    return line;
  }
  namespace tp = records::team_pitching;
  const auto totals = club.TeamPitching(k);
  const Wide outs = totals.Get(tp::OutsPitched);
  line.assign(20, ' ');
  count(games, 4);
  count(games, 4);
  count(totals.Get(tp::CompleteGames), 4);
  rate(static_cast<double>(outs / 3), "###0", 6);
  count(h, 5);
  count(totals.Get(tp::RunsAllowed), 5);
  count(totals.Get(tp::EarnedRuns), 5);
  count(hr, 4);
  count(both(kSh), 3);
  count(sf, 3);
  count(hbp, 4);
  count(bb, 5);
  count(both(kK), 5);
  line += " ";
  count(wins, 4);
  count(losses, 4);
  line += "    ";
  rate(ratio(wins, games), "#.000", 6);
  count(totals.Get(tp::Saves), 3);
  const double innings = outs == 0 ? 1.0 : static_cast<double>(outs) / 3.0;
  rate(9.0 * static_cast<double>(totals.Get(tp::EarnedRuns)) / innings, "#.00", 6);
  return line;
}

std::vector<std::string> TeamChartLines(const BoardContext& replay, int clubChoice, bool playoffs) {
  // The league reports window's grids of the replay figures, for the clubs its
  // list holds: the clubs' own totals, so a traded player's two stints count
  // once each; on the playoffs, the playoff totals, as the window shows them.
  std::vector<std::string> lines;
  std::vector<records::TeamRecord> playoffClubs;
  if (playoffs && replay.table) {
    playoffClubs = PlayoffClubTable(replay.clubs, league::ClubManagers(), *replay.table, LoadPlayoffLines());
    WritePlayoffTeamFile(replay.clubs, playoffClubs, clubChoice);
  }
  const std::span<const records::TeamRecord> clubs = playoffs && replay.table ? std::span<const records::TeamRecord>(playoffClubs)
                                                                              : replay.clubs;
  for (const LeagueGridKind kind : {LeagueGridKind::Batting, LeagueGridKind::Pitching, LeagueGridKind::Fielding}) {
    const LeagueStatisticsGrid grid = BuildLeagueStatisticsGrid(clubs, kind, 2, clubChoice);
    auto text = [&](const std::vector<std::string>& cells) {
      std::string line = platform::FixedText(platform::Left(platform::Trim(cells.empty() ? "" : cells[0]), 11), 11);
      for (std::size_t c = 1; c < cells.size() && c < grid.headings.size(); ++c) {
        const std::size_t w = NarrowChartColumn(grid.headings[c]) ? 4 : 5;
        line += platform::Right(std::string(w, ' ') + platform::Trim(cells[c]), w);
      }
      return line;
    };
    lines.push_back(text(grid.headings));
    for (const auto& row : grid.rows) lines.push_back(text(row));
    lines.push_back("");
  }
  return lines;
}

std::string WebTeamChartsPage(const BoardContext& replay, int clubChoice, bool playoffs) {
  WebPage p;
  WebFrameHead(p, " Team Charts", true, false);
  WebFrameBody(p, ThroughReportFile(TeamChartLines(replay, clubChoice, playoffs)), true);
  WebFrameFoot(p);
  return p.Text();
}

std::string WebLeadersPage(const BoardContext& replay, bool batting, bool fielding) {
  BoardContext ctx = replay;
  // The counts the page sets the leader board window's lists to.
  ctx.set = 2;
  ctx.primaryCount = 10;
  ctx.pitchingCount = 10;
  ctx.subCount = 5;
  // The page sets the four batting and pitching boxes; the Fielding box stays
  // as the window has it.
  ReportSections s{batting, batting, !batting, !batting, fielding};
  auto lines = LeaderBoardReportLines(ctx, s);
  lines.push_back(std::string(105, '_'));
  WebPage p;
  WebFrameHead(p, batting ? " Batting Leaders" : " Pitching Leaders", false, false);
  WebFrameBody(p, ThroughReportFile(lines), true);
  WebFrameFoot(p);
  return p.Text();
}

bool BuildLeagueWebSite(WebSiteChoice choice, WebBoxStop* boxStop) {
  // The pages' titles begin with the league's name, as the book has it now.
  league::LoadAddressBook();
  std::string problem;
  const auto table = LoadLeaderTable(&problem);
  if (!table) {
    platform::ShowMessage(problem, "Website Not Finished");
    return false;
  }
  // The leaders cover the league the league reports were last asked for.
  const int leagueChoice = Viewer().ReportLeagueChoice;
  const BoardContext leaders = CurrentBoardContext(*table, 2, leagueChoice == 1 || leagueChoice == 2 ? leagueChoice : 0);
  const BoardContext replay = CurrentBoardContext(*table, 2, 0);
  // The club pages list each player by what he did for the club.
  const LeaderTable clubTable = ClubListTable(*table, replay.clubs);
  const BoardContext clubPages = CurrentBoardContext(clubTable, 2, 0);
  const auto folder = SiteFolder();
  auto write = [&](const std::string& name, const std::string& page) {
    if (platform::WriteFileAtomically(folder / name, page)) return true;
    platform::ShowMessage("The web page " + (folder / name).string() + " could not be written.", "Website Not Finished");
    return false;
  };
  // The leaders pages leave their league's clubs as the ones the all-star vote counts.
  if (choice.pitchingLeaders || choice.battingLeaders) choice.allStarClubs = leagueChoice == 1 ? 2 : leagueChoice == 2 ? 3 : 1;
  // After the home page and the record book, in the site's order.
  return BuildWebSite(choice, [&] {
    // Each leaders page leaves the leader board window's lists where it set them.
    if (choice.pitchingLeaders) {
      if (!write("pitchingleaders.htm", WebLeadersPage(leaders, false, choice.leadersFielding))) return false;
      KeepWebLeadersPageChoices(false);
    }
    if (choice.battingLeaders) {
      if (!write("battingleaders.htm", WebLeadersPage(leaders, true, choice.leadersFielding))) return false;
      KeepWebLeadersPageChoices(true);
    }
    if (choice.teamCharts &&
        !write("teamcharts.htm", WebTeamChartsPage(replay, choice.chartClubs, choice.chartPlayoffs)))
      return false;
    if (choice.teamPages) {
      for (int team : ClubsByCity(replay))
        if (!write(TeamPageName(team), WebTeamPage(clubPages, team))) return false;
      // The team reports were driven on the replay figures: that set is the
      // one they keep in the setup for their next opening.
      league::SetSetupChoice(records::game_setup::TeamReportSetting17177, 2);
      league::SaveGameSetup();
    }
    return !choice.injuryReport ||
           write("injuryreport.htm", WebReportPage(" Injury Report", ThroughReportFile(InjuryReportLines(*table)), false));
  }, boxStop);
}

int WebSiteCommand(const std::vector<std::string>& args) {
  if (args.size() > 1) {
    std::fprintf(stderr, "halvar-sim website: it takes no options, not '%s'\n", args[1].c_str());
    return 2;
  }
  if (!league::StartWriting()) return 1;
  WebSiteChoice choice;
  choice.boxScores = static_cast<int>(BoxScoreChoices().size()) - 1;  // every game
  WebBoxStop stop;
  if (!BuildLeagueWebSite(choice, &stop)) return 1;
  // The site is built as the window builds it; the box file that stopped its box pages is named.
  return TellWebSiteBuilt(stop, "website");
}

}  // namespace halvar::reports::leaders
