/*
 * Builds the league's web site: a home page with standings and links, then record, voting and box
 * score pages as the user chose. BuildWebSite loads the league data, which the page functions read
 * from the league's shared state, and writes each page into the site folder. Pages made from
 * reports pass through the report file, so each of those has to be read back before the next
 * report is written. The first page that cannot be written stops the writing, while a box file
 * that cannot be read ends only the box pages and is told through WebBoxStop.
 */
#include "reports/web_site.h"

#include "reports/league_lists.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "league/files/command_words.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/box_header_record.h"
#include "records/game_score_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "reports/html_page.h"
#include "reports/record_book.h"
#include "reports/report_state.h"
#include "season/box/box_file.h"
#include "season/box/report_text.h"

namespace halvar::reports {

namespace {

using platform::FieldText;
using platform::FixedText;
using platform::Format;
using platform::Left;
using platform::Trim;
using season::ReportText;
using season::RightAligned;
namespace team = records::team;
namespace sg = records::schedule_game;

constexpr int kTeams = 80;

const records::TeamRecord& Team(int t) { return league::League().teams.TeamTable[static_cast<std::size_t>(t)]; }
// The range is tested first, so a number outside 1 to 80 never reaches the team table.
bool Active(int t) { return t >= 1 && t <= kTeams && Team(t).Get(team::Active) == 1; }
std::string City(int t) { return FieldText(Team(t).Get(team::City)); }

std::string Right(long long n, std::size_t width) { return RightAligned(std::to_string(n), width); }
std::string LeftIn(long long n, std::size_t width) { return FixedText(std::to_string(n), width); }

std::string DisplayName() { return league::League().records.LeagueDisplayName; }
// League texts go through here before they enter a page, because WebPage adds what it is given as
// markup, unescaped.
std::string Text(std::string_view text) { return EscapeHtmlAscii(text); }

// "<H1>", the text, blanks to the next print zone (counted on the text as
// typed) and "</H1>".
std::string ZonedHeading(const std::string& text) {
  // The blanks are counted before escaping, so an escaped character does not shift them.
  // "<H1>Recent Games" is 16 characters, the next zone starts after 28, and 12 blanks follow.
  const std::string typed = "<H1>" + text;
  return "<H1>" + Text(text) + std::string(ToNextPrintZone(typed).size() - typed.size(), ' ') + "</H1>";
}

// Working figures of one club for the standings, kept under the club's number. A club that is not
// active keeps number and division 0; `leader` is set while the division tables are written and
// read again by the wild card table.
struct Standing {
  int number = 0;
  int wins = 0, losses = 0, gamesLeft = 0, division = 0;
  double pct = 0;
  bool leader = false;
};

std::string Pct(double pct) { return RightAligned(Format(pct, "#.000"), 5); }

}  // namespace

// The place in this list is the value of WebSiteChoice::boxScores: 0 for none, 1 to 5 for that
// many tens of games, 6 for all. A new entry in the middle would change what the limits below work
// out.
const std::vector<std::string>& BoxScoreChoices() {
  static const std::vector<std::string> choices = {"None", "Last 10", "Last 20", "Last 30", "Last 40", "Last 50", "All Games"};
  return choices;
}

WebPage& WebPage::Add(std::string_view markup) {
  text_ += markup;
  return *this;
}

// Ends the line with CR LF whatever the platform; called without markup it gives an empty line.
// Like Add it returns the page, so calls can be chained.
WebPage& WebPage::Line(std::string_view markup) {
  text_ += markup;
  text_ += "\r\n";
  return *this;
}

std::string ToNextPrintZone(std::string text) {
  constexpr std::size_t kZone = 14;
  // A text that already ends on a zone border gets a whole further zone: 28 characters become 42,
  // never 28. At least one blank is therefore added each time.
  text.append(kZone - text.size() % kZone, ' ');
  return text;
}

// Leaves FONT, BODY and PRE open for the report lines; WebFrameFoot closes them, so a page needs
// both, with the body in between. PRE is what keeps the blanks that line up the report columns.
void WebFrameHead(WebPage& page, std::string_view suffix, bool paper, bool rule) {
  page.Line("<htmL>").Line("<HEAD>").Line("<TITLE>" + Text(DisplayName()) + "</TITLE>").Line("</HEAD>");
  page.Line("<FONT  COLOR=BLUE>");
  if (paper) page.Line("<body bgcolor=ANTIQUEWHITE>");
  page.Line(ZonedHeading(DisplayName() + std::string(suffix))).Line("</FONT>");
  if (rule) page.Line("<HR>");
  page.Line("<FONT   FACE=COURIER NEW>").Line("<BODY>").Line("<PRE>");
}

void WebFrameBody(WebPage& page, const std::vector<std::string>& lines, bool headings) {
  page.Line("<BASEFONT FACE=COURIER NEW>");
  for (const auto& line : lines) {
    // With headings on, a line that starts with "League Le" after its leading blanks becomes a red
    // heading under a rule, followed by an empty line; the rest stay plain text.
    if (headings && platform::LTrim(line).starts_with("League Le"))
      page.Line("<HR>").Line("<FONT COLOR=RED FACE=ARIAL>").Line("<H2>  " + Text(line) + "</H2>").Line("</FONT>").Line();
    else
      page.Line(Text(line));
  }
}

void WebFrameFoot(WebPage& page) {
  page.Line("</PRE>").Line("</FONT>").Line("<HR>").Line("<ADDRESS>");
  page.Line(Text(league::League().setup.EditionCreditText)).Line("</ADDRESS>").Line("</BODY>").Line("</htmL>");
}

// Returns the lines as the report file gives them back. The file then holds this report in place
// of the one before, so a caller that still needs the earlier report must have read it already.
std::vector<std::string> ThroughReportFile(const std::vector<std::string>& lines) {
  season::WriteReportFile(lines);
  return season::ReadReportFile();
}

std::filesystem::path SiteFolder() {
  return platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, "WEBSITE"));
}

// Works in three steps: collect each active club's figures, sort the clubs by percentage over the
// whole league, then write the division tables and the wild card tables from that one sorted list.
// The league's teams, managers, schedule and rules must be in memory.
std::vector<std::string> WebStandingsLines() {
  const auto& lg = league::League();
  std::array<Standing, kTeams + 1> by{};
  std::vector<int> list;
  std::array<bool, 9> used{};
  for (int t = 1; t <= kTeams; ++t) {
    if (!Active(t)) continue;
    Standing& s = by[static_cast<std::size_t>(t)];
    s.number = t;
    s.wins = Team(t).Get(team::Wins);
    s.losses = Team(t).Get(team::Losses);
    // A club without a decided game keeps 0, which avoids a division by zero.
    if (s.wins + s.losses > 0) s.pct = static_cast<double>(s.wins) / (s.wins + s.losses);
    // Ten clubs make a division: club 10 gives 19 / 10 = 1, club 11 gives 20 / 10 = 2 and club 80
    // gives 8.
    s.division = (t + 9) / 10;
    used[static_cast<std::size_t>(s.division)] = true;
    list.push_back(t);
  }
  for (int g = 1; g <= lg.schedule.ScheduleCount; ++g) {
    const auto& game = lg.schedule.ScheduleTable[static_cast<std::size_t>(g)];
    // Schedule entries with status "U" are counted as games left, one for each of the two clubs.
    if (game.Get(sg::Status) != "U") continue;
    for (int t : {int{game.Get(sg::VisitorTeam)}, int{game.Get(sg::HomeTeam)}})
      if (t >= 1 && t <= kTeams) ++by[static_cast<std::size_t>(t)].gamesLeft;
  }
  // Highest percentage first, by the list's own exchange (equal ones stay put).
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i; j < list.size(); ++j)
      if (by[static_cast<std::size_t>(list[i])].pct < by[static_cast<std::size_t>(list[j])].pct) std::swap(list[i], list[j]);

  const int magicChoice = lg.setup.GameSetup.Get(records::game_setup::StandingsMagicChoice);
  const auto& rules = lg.rules.LeagueRules;
  namespace lr = records::league_rules;
  ReportText t;
  for (int d = 1; d <= 8; ++d) {
    if (!used[static_cast<std::size_t>(d)]) continue;
    if (d == 1) {
      t.Add("  " + FixedText(FieldText(rules.Get(lr::LeagueNames, 1)), 20)).End();
    } else if (d == 5) {
      t.End();
      t.Add("  " + FixedText(FieldText(rules.Get(lr::LeagueNames, 2)), 20)).End();
    } else {
      t.End();
    }
    // The row stays open here: whether it gets the "E#" column depends on the leader's games, so
    // the first club of the division completes it below. A division marked as used has at least
    // one club, so that always happens.
    t.Add("  " + Left(FieldText(rules.Get(lr::DivisionNames, static_cast<std::size_t>(d))), 13)).Tab(20).Add("  W   L   Pct    GB");
    bool leaderSeen = false, showE = false;
    int leaderDiff = 0, magic = 0;
    for (int number : list) {
      Standing& s = by[static_cast<std::size_t>(number)];
      if (s.division != d) continue;
      std::string prefix = "  ";
      double gb = 0;
      // The list is sorted by percentage, so the first club met in a division is its leader.
      if (!leaderSeen) {
        leaderSeen = true;
        s.leader = true;
        leaderDiff = s.wins - s.losses;
        const double played = s.wins + s.losses, season = played + s.gamesLeft;
        // Choice 4 and above shows the column from the start, 0 not at all, and 1 to 3 once that
        // many quarters of the leader's season are played. With choice 2 and 162 games it appears
        // at 0.25 * 2 * 162 = 81 games.
        showE = magicChoice >= 4 || (magicChoice >= 1 && played >= 0.25 * magicChoice * season);
        if (showE) t.Add("   E# ");
        t.Add("  L10  Stk Runs  Opp   Home    Road     Div     vsL     vsR    1Run     EI").End();
        int rivalBest = 0, rivalLosses = 0;
        for (int r = 1; r <= kTeams; ++r) {
          const Standing& o = by[static_cast<std::size_t>(r)];
          if (!Active(r) || r == number || o.division != d) continue;
          // The rival is the club that can still reach the most wins, not the one in second place.
          // On a tie the lower club number stays.
          if (o.wins + o.gamesLeft > rivalBest) {
            rivalBest = o.wins + o.gamesLeft;
            rivalLosses = o.losses;
          }
        }
        // The leader's games in all plus one, less its wins and the rival's losses. A leader at
        // 90-60 with 12 left against a rival with 70 losses gives 162 + 1 - 90 - 70 = 3; at 0 or
        // less the leader gets "x-". Without a rival the losses are 0, so the result stays above
        // 0.
        magic = (s.wins + s.losses + s.gamesLeft) + 1 - s.wins - rivalLosses;
        if (magic <= 0) prefix = "x-";
      } else {
        // Half the distance between the two win-loss differences: a leader at 50-30 has 20, a club
        // at 45-34 has 11, which makes 4.5 games. The sort goes by percentage, so this can also
        // come out below 0.
        gb = (leaderDiff - (s.wins - s.losses)) / 2.0;
      }
      const auto& r = Team(number);
      const auto& m = lg.teams.ManagerTable[static_cast<std::size_t>(number)];
      t.Add(prefix + FixedText(FieldText(r.Get(team::City)), 15));
      t.Tab(20).Add(Right(s.wins, 3)).Tab(24).Add(Right(s.losses, 4)).Tab(28).Add(Pct(s.pct));
      // The dash goes to every club level with the leader, not to the leader alone.
      t.Add(gb == 0 ? std::string("     -") : RightAligned(Format(gb, "##0.0"), 6));
      // The number worked out at the leader's row is carried to the clubs below it, which show "E"
      // once it has reached 0.
      if (showE) t.Add((s.leader ? std::string("    -") : magic > 0 ? Right(magic, 5) : std::string("    E")) + " ");
      int lastWins = 0, lastLosses = 0;
      for (std::size_t k = 1; k <= 10; ++k) {
        // In this table 2 is a win and 1 a loss; another value counts as neither, so a club with
        // fewer than ten results shows a smaller sum.
        const int result = r.Get(team::LastTenResults, k);
        lastWins += result == 2;
        lastLosses += result == 1;
      }
      t.Add(Right(lastWins, 3) + "-" + LeftIn(lastLosses, 3));
      const int streak = r.Get(team::Streak);
      if (streak == 0)
        t.Add("    ");
      else
        t.Add(FixedText(std::string(std::abs(streak) < 10 ? " " : "") + (streak > 0 ? "W" : "L") + std::to_string(std::abs(streak)), 4));
      t.Add(Right(r.TeamBattingTotals(2).Get(records::team_batting::Runs), 4));
      t.Add(Right(r.TeamPitching(2).Get(records::team_pitching::RunsAllowed), 5));
      const int homeWins = r.Get(team::HomeWins), homeLosses = r.Get(team::HomeLosses);
      t.Add(Right(homeWins, 5) + "-" + LeftIn(homeLosses, 4));
      // The road record is what the home record leaves: 50 wins with 28 at home give 22 on the
      // road.
      t.Add(Right(s.wins - homeWins, 3) + "-" + LeftIn(s.losses - homeLosses, 3));
      t.Add(Right(r.Get(team::DivisionWins), 4) + "-" + LeftIn(r.Get(team::DivisionLosses), 4));
      namespace mr = records::manager;
      t.Add(Right(m.Get(mr::WinsVsLeft), 3) + "-" + LeftIn(m.Get(mr::LossesVsLeft), 4));
      t.Add(Right(m.Get(mr::WinsVsRight), 3) + "-" + LeftIn(m.Get(mr::LossesVsRight), 4));
      t.Add(Right(m.Get(mr::OneRunWins), 3) + "-" + LeftIn(m.Get(mr::OneRunLosses), 4));
      t.Add(Right(m.Get(mr::ExtraInningWins), 3) + "-" + LeftIn(m.Get(mr::ExtraInningLosses), 3)).End();
    }
  }
  // Writes one league's clubs that do not lead their division, for the four divisions from
  // `firstDivision` on. It relies on the leader marks set in the division tables above, so it must
  // run after them. With fewer than two divisions in use it writes nothing.
  auto wildCard = [&](int firstDivision, bool heading) {
    int usedCount = 0;
    for (int d = firstDivision; d < firstDivision + 4; ++d) usedCount += used[static_cast<std::size_t>(d)];
    if (usedCount < 2) return false;
    t.End();
    if (heading) t.Add("  Wild Card Standings").End();
    t.Add("  " + Left(FieldText(rules.Get(lr::LeagueNames, firstDivision == 1 ? 1 : 2)), 13)).Tab(17).Add("    W   L   Pct    GB ").End();
    bool first = true;
    int leaderDiff = 0;
    for (int number : list) {
      const Standing& s = by[static_cast<std::size_t>(number)];
      if (s.division < firstDivision || s.division >= firstDivision + 4 || s.leader) continue;
      double gb = 0;
      // Games behind are counted from the best club in this table, not from a division leader.
      if (first) {
        first = false;
        leaderDiff = s.wins - s.losses;
      } else {
        gb = (leaderDiff - (s.wins - s.losses)) / 2.0;
      }
      t.Add("  " + FixedText(FieldText(Team(number).Get(team::City)), 15));
      t.Tab(19).Add(RightAligned(Format(s.wins, "##0"), 3)).Tab(23).Add(RightAligned(Format(s.losses, "##0"), 3));
      t.Tab(27).Add(Pct(s.pct)).Tab(33).Add(gb == 0 ? std::string("    -") : RightAligned(Format(gb, "##0.0"), 5)).End();
    }
    return true;
  };
  wildCard(1, true);
  wildCard(5, false);
  return t.Lines();
}

// Puts the page together from the finished standings lines and the parts the user chose. It only
// writes links to the other pages and does not look whether they exist; their names must match
// those BuildWebSite and its callback write.
std::string WebHomePage(const std::vector<std::string>& standings, const WebSiteChoice& choice) {
  const auto& lg = league::League();
  WebPage p;
  p.Line("<htmL>").Line("<HEAD>").Line("<TITLE>    " + Text(DisplayName()) + "</TITLE>").Line("</HEAD>").Line("<HR>");
  p.Line("<FONT  COLOR=BLUE>").Line("<body bgcolor=ANTIQUEWHITE>").Line("<H1>" + Text(DisplayName()) + "</H1>").Line("</FONT>");
  p.Line("<HR>").Line("<FONT  FACE=COURIER NEW>").Line("<BODY>").Line("<PRE>").Line("<BASEFONT FACE=COURIER NEW>");
  for (const auto& line : standings) p.Line(Text(line));
  p.Line();
  // The report links, inside the text: the record book, leaders and charts on
  // one row, the injuries and all-stars on the next, with the closing rule.
  // The record book's tag breaks after "<A HREF="; the others stand whole on the row.
  auto link = [&](bool shown, const char* page, const char* text) {
    // A report not chosen leaves no trace in the row, not even the blanks after it.
    if (shown) p.Add(std::string("<A HREF=") + page + ">" + text + "</A>  ");
  };
  if (choice.records) p.Line("<HR>").Line("<A HREF=").Add("records.htm>League Record Book</A>  ");
  link(choice.battingLeaders, "battingleaders.htm", "Batting Leaders");
  link(choice.pitchingLeaders, "pitchingleaders.htm", "Pitching Leaders");
  link(choice.teamCharts, "teamcharts.htm", "Team Charts");
  p.Line();
  link(choice.injuryReport, "injuryreport.htm", "Injury Report");
  link(choice.allStarVoting, "allstar.htm", "All-Star Voting");
  p.Line("<HR>");
  if (choice.boxScores > 0) {
    p.Line("<FONT  COLOR=BLUE FACE=ARIAL>").Line(ZonedHeading("Recent Games")).Line("</FONT>");
    // Choice 3 gives 30 games; a choice above 5 gives 0, which here means no limit.
    const int limit = choice.boxScores <= 5 ? 10 * choice.boxScores : 0;
    int listed = 0;
    // Runs from the last entry back, so the newest entries are listed first.
    for (int n = lg.schedule.ScoresCount; n >= 1; --n) {
      if (limit > 0 && listed == limit) break;
      const auto& game = lg.schedule.ScoresTable[static_cast<std::size_t>(n)];
      if (game.Get(records::game_score::Status) == "U") continue;
      ++listed;
      // The page the builder writes for this entry, so every link leads somewhere.
      p.Line("<A HREF=").Line(BoxPageName(n) + ">" + Text(Trim(game.Get(records::game_score::Headline))) + "</A>");
    }
    p.Line("<HR>");
  }
  if (choice.teamPages) {
    // The clubs by city, three to a row under fixed-width labels.
    std::vector<int> clubs;
    for (int t = 1; t <= records::team::kLeagueTeams; ++t)
      if (Team(t).Get(team::Active) == 1) clubs.push_back(t);
    for (std::size_t i = 0; i < clubs.size(); ++i)
      for (std::size_t j = i; j < clubs.size(); ++j)
        if (City(clubs[i]) > City(clubs[j])) std::swap(clubs[i], clubs[j]);
    p.Line();
    for (std::size_t k = 0; k < clubs.size(); ++k) {
      // The line end after "<A HREF=" falls inside the tag, so it does not show as a break in the
      // preformatted text and the three clubs stay on one row.
      p.Line("<A HREF=").Add("teampage" + std::to_string(clubs[k]) + ".htm>" + Text(WebTeamLinkLabel(clubs[k])) + "</A>" +
                             std::string(7, ' '));
      if (k % 3 == 2) p.Line();
    }
    p.Line("</A>");
  }
  if (choice.upcomingGames) {
    p.Line("<FONT  COLOR=339933 FACE=ARIAL>").Line(ZonedHeading("Upcoming Games")).Line("</FONT>");
    int listed = 0;
    // Takes the first 30 entries still marked "U", in the order of the schedule; the others do not
    // use up the count.
    for (int g = 1; g <= lg.schedule.ScheduleCount && listed < 30; ++g) {
      const auto& game = lg.schedule.ScheduleTable[static_cast<std::size_t>(g)];
      if (game.Get(sg::Status) != "U") continue;
      ++listed;
      const int month = game.Get(sg::Month);
      const std::string monthName = month >= 1 && month <= 12 ? lg.names.MonthNames[static_cast<std::size_t>(month)] : "";
      p.Line(Text(monthName + " " + Right(game.Get(sg::Day), 2) + " " + City(game.Get(sg::VisitorTeam)) + " @ " +
                  City(game.Get(sg::HomeTeam))));
    }
    p.Line("<HR>");
  }
  WebFrameFoot(p);
  return p.Text();
}

std::string WebReportPage(const std::string& titleSuffix, const std::vector<std::string>& lines, bool bodyColour) {
  WebPage p;
  WebFrameHead(p, titleSuffix, bodyColour, true);
  WebFrameBody(p, lines, false);
  WebFrameFoot(p);
  return p.Text();
}

// Has a head of its own with the game as the heading, then shares WebFrameFoot, which closes the
// PRE, FONT and BODY opened here. The title comes in unescaped.
std::string WebBoxPage(const std::string& title, const season::BoxState& box) {
  WebPage p;
  p.Line("<htmL>").Line("<HEAD>").Line("<H1>" + Text(title) + "</H1>").Line("</HEAD>").Line("<HR>");
  p.Line("<FONT   FACE=COURIER NEW>").Line("<BODY>").Line("<PRE>").Line("<BASEFONT FACE=COURIER NEW COLOR=NAVY>");
  // Every line at its whole width, blanks and all.
  for (std::size_t k = 1; k <= 80; ++k) p.Line(Text(FixedText(box.BoxHeader.Get(records::box_header::BoxLines(k)), 150)));
  WebFrameFoot(p);
  return p.Text();
}

std::string WebTeamLinkLabel(int t) {
  std::string label = City(t) + "  " + FieldText(Team(t).Get(team::ManagerName));
  // Cuts or fills the label to exactly 30 characters, so the columns of clubs line up: 18
  // characters of city and manager get 12 blanks, and a longer pair loses its end. It is not yet
  // escaped, since escaping first would upset the count.
  label.resize(30, ' ');
  return label;
}

// The number is the entry's place in the scores table; the home page links and the builder both
// take the name from here.
std::string BoxPageName(int scoreEntry) { return "box" + std::to_string(scoreEntry) + ".htm"; }

// False means the build was broken off. True can still mean missing box pages: the reason is then
// in `boxStop`, or in a message when the caller passed null.
bool BuildWebSite(const WebSiteChoice& choice, const std::function<bool()>& reportPages, WebBoxStop* boxStop) {
  if (boxStop) *boxStop = {};
  auto& lg = league::League();
  auto& dialogs = platform::CurrentDialogs();
  league::LoadAddressBook();
  league::LoadScores();
  const auto folder = SiteFolder();
  platform::MakeDirectory(folder);
  dialogs.SetBusy(true);
  // Teams and schedule must be in memory before the home page is built, as the standings are
  // worked out from them.
  league::LoadLeagueTeams();
  league::LoadSchedule();
  std::string failed;
  // Remembers the first page that failed and skips the writes after it, so the message at the end
  // names the page where the trouble began.
  auto write = [&](const std::string& name, const std::string& page) {
    if (failed.empty() && !platform::WriteFileAtomically(folder / name, page)) failed = (folder / name).string();
  };
  Viewer().ReportKind = "STANDINGS";
  write("index.htm", WebHomePage(ThroughReportFile(WebStandingsLines()), choice));
  if (choice.records && failed.empty()) {
    // RecordReport leaves its lines in the report file and the next line reads them back, so no
    // other report may be written between the two.
    RecordReport(RecordBook::League, 1, 300);
    write("records.htm", WebReportPage(" Records", season::ReadReportFile(), true));
  }
  // An empty callback is skipped. One that returns false ends the build at once, without a message
  // from here; the busy state has to be lifted first, as on each way out.
  if (failed.empty() && reportPages && !reportPages()) {
    dialogs.SetBusy(false);
    return false;
  }
  if (choice.allStarVoting && failed.empty()) {
    // The vote over the clubs chosen, from the league's player file.
    if (!LoadLeaguePlayerTable(false)) {
      dialogs.SetBusy(false);
      return false;
    }
    write("allstar.htm",
          WebReportPage(" All-Star Voting", ThroughReportFile(AllStarVotingReportLines(choice.allStarClubs)), false));
  }
  WebBoxStop stop;
  if (choice.boxScores > 0) {
    // The same tens as on the home page: choice 4 covers the 40 newest entries.
    const int limit = choice.boxScores <= 5 ? 10 * choice.boxScores : 9999;
    int counted = 0;
    for (int n = lg.schedule.ScoresCount; n >= 1 && counted < limit && failed.empty(); --n) {
      ++counted;
      const auto& game = lg.schedule.ScoresTable[static_cast<std::size_t>(n)];
      const std::string name = FieldText(game.Get(records::game_score::BoxFileName));
      // An entry without a box file name of this form is passed over and does not stop the pages
      // after it.
      if (name.rfind("BOX", 0) != 0 || !platform::IsPlainFileName(name)) continue;
      // Read into a box of its own: building pages changes nothing in the game.
      auto box = std::make_unique<season::BoxState>();
      // The first box file that cannot be read ends the loop. Games run from newest to oldest, so
      // a stop at game 12 leaves the pages of games 13 and up written and those of 1 to 12 not.
      if (const season::BoxFileFault fault = season::ReadBoxFile({name}, *box).fault; fault != season::BoxFileFault::None) {
        const bool missing = fault == season::BoxFileFault::Missing;
        // Adds the extension for the message only; the reader is given the name as stored.
        const std::string file = name.find('.') == std::string::npos ? name + ".BOX" : name;
        stop.damaged = !missing;
        stop.text = "the box pages stop at game " + std::to_string(n) + ": its box file " +
                    platform::Trim(lg.folders.LeagueFolder) + file +
                    (missing ? " is not there" : " is damaged and has been left as it is") +
                    (n > 1 ? "; the pages of games 1 to " + std::to_string(n) : "; the page of game 1") +
                    " were not written, though the home page links them";
        break;
      }
      const int visitor = game.Get(records::game_score::VisitorTeam), home = game.Get(records::game_score::HomeTeam);
      // Elements 1 and 2 of the totals are the visitors' and the home club's runs, so the title
      // reads city, runs, city, runs.
      const std::string title = City(visitor) + " " + std::to_string(game.Get(records::game_score::TeamTotals, 1)) + " " +
                                City(home) + " " + std::to_string(game.Get(records::game_score::TeamTotals, 2));
      write(BoxPageName(n), WebBoxPage(title, *box));
    }
  }
  dialogs.SetBusy(false);
  // A failed write is told ahead of a box file that stopped the pages, and only it makes the
  // result false here.
  if (!failed.empty()) {
    platform::ShowMessage("The web page " + failed + " could not be written.", "Website Not Finished");
    return false;
  }
  // A site whose box pages stopped short is not finished: the file that stopped them is named instead.
  if (!stop.text.empty()) {
    if (boxStop) *boxStop = stop;
    else platform::ShowMessage("The web site is not finished: " + stop.text + ".", "Website Not Finished");
    return true;
  }
  if (boxStop) *boxStop = {};
  lg.MessageText = "Website finished!";
  platform::ShowMessage(lg.MessageText, lg.MessageText);
  return true;
}

// Tells the outcome on the command line and returns the exit code: 0 for a finished site,
// league::kExitFileLeftDamaged when a damaged box file stopped it, 1 when the file was missing.
int TellWebSiteBuilt(const WebBoxStop& stop, const char* command) {
  if (stop.text.empty()) {
    std::printf("The web site is in %s\n", platform::ShownPathOf(SiteFolder()).c_str());
    return 0;
  }
  std::printf("The web site is not finished; the pages written are in %s\n", platform::ShownPathOf(SiteFolder()).c_str());
  // Empties the buffered output first, so the reason on stderr comes after the line it explains
  // when both go to the same place.
  std::fflush(stdout);
  std::fprintf(stderr, "halvar-sim: %s: %s\n", command, platform::Cp1252ToUtf8(stop.text).c_str());
  return stop.damaged ? league::kExitFileLeftDamaged : 1;
}

}  // namespace halvar::reports
