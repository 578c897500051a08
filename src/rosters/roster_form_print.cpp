// The roster form's printout.
#include "rosters/roster_form_print.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "platform/basic.h"
#include "records/team_record.h"
#include "rosters/depth_displays.h"
#include "rosters/games_list.h"
#include "rosters/lineup_displays.h"
#include "rosters/manager_tab.h"
#include "rosters/roster_displays.h"
#include "rosters/roster_form.h"
#include "rosters/roster_form_lineups.h"
#include "rosters/roster_form_reports.h"
#include "rosters/team_tab.h"

namespace halvar::rosters {

namespace player = records::player;
namespace team = records::team;

namespace {

// Everything below loads into and reads from this one team slot, so a print replaces the club the
// slot held and leaves the printed one there.
constexpr int kSlot = 1;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// A grid as aligned text: each shown column as wide as its widest cell, the
// roster place of column 0 left out where a grid binds its rows to players.
void PrintGrid(std::string& out, const std::string& title, const DisplayGrid& g, int firstColumn = 0) {
  if (!title.empty()) out += title + "\n";
  // Widths start at 0, and a column that is not shown keeps 0; the line printer skips it by the
  // same test.
  std::vector<std::size_t> widths(Z(g.ColumnCount()));
  // The roster grid keeps its titles on the columns and hides columns of no
  // width; the small grids keep titles in row 0.
  const bool titled = std::any_of(g.columns.begin(), g.columns.end(), [](const auto& c) { return !c.title.empty(); });
  auto shown = [&](int c) { return c >= firstColumn && (!titled || g.columns[Z(c)].width != 0); };
  // Figures right-aligned, as the window shows them past the name columns.
  auto right = [&](int c) { return titled && c >= 3 && g.columns[Z(c)].alignment == kDefaultAlignment; };
  for (int c = 0; c < g.ColumnCount(); ++c) {
    if (!shown(c)) continue;
    // The title counts as a cell, so a column is at least as wide as its heading: "AVE" over
    // ".300" gives 4.
    if (titled) widths[Z(c)] = g.columns[Z(c)].title.size();
    for (int r = 0; r < g.RowCount(); ++r) widths[Z(c)] = std::max(widths[Z(c)], g.Cell(r, c).size());
  }
  // Takes a function from column to text, so that titles and rows go through the same padding and
  // line up.
  auto line = [&](auto text) {
    std::string l;
    for (int c = 0; c < g.ColumnCount(); ++c)
      if (shown(c)) {
        const std::string t = text(c);
        // "12" in a right-aligned column of width 4 becomes two blanks and "12". The size test
        // also keeps the unsigned subtraction from running on a text that already fills the
        // column.
        l += (right(c) && t.size() < widths[Z(c)] ? std::string(widths[Z(c)] - t.size(), ' ') + t
                                                   : platform::FixedText(t, widths[Z(c)])) +
             "  ";
      }
    // The last column's padding and its two separating blanks are dropped here.
    out += platform::RTrim(l) + "\n";
  };
  // A grid without column titles prints no line here; its titles come out as row 0 of the loop
  // below.
  if (titled) line([&](int c) { return g.columns[Z(c)].title; });
  for (int r = 0; r < g.RowCount(); ++r) line([&](int c) { return g.Cell(r, c); });
  out += "\n";
}

void PrintLines(std::string& out, const std::string& title, const std::vector<std::string>& lines) {
  out += title + "\n";
  for (const std::string& l : lines) out += platform::RTrim(l) + "\n";
  out += "\n";
}

bool ValidDate(int month, int day) { return month >= 1 && month <= 12 && day >= 1 && day <= 31; }

}  // namespace

std::optional<std::string> PrintRoster(const RosterPrintRequest& request, std::string& error) {
  const auto tab = RosterTabOf(request.tab);
  // The tab and the date are checked before anything is loaded, so a refusal for either leaves the
  // slot and the window flag as they were.
  if (!tab) {
    error = "no tab '" + request.tab + "'; the tabs are those of the window (Batters, Pitchers, Status, ...)";
    return std::nullopt;
  }
  // 0/0 means no date was asked for. Half a date, such as 5/0, is not taken as missing and is
  // refused.
  if ((request.month != 0 || request.day != 0) && !ValidDate(request.month, request.day)) {
    error = "the date " + std::to_string(request.month) + "/" + std::to_string(request.day) +
            " is not a month 1 to 12 and a day 1 to 31";
    return std::nullopt;
  }
  const int n = request.team;
  // The print shows what the window would: its counts are the window's.
  struct Shown {
    // The member is initialized before the constructor body runs, so it holds the old flag, and
    // the destructor puts that back on each return below, the failed load included.
    bool kept = league::Game().RosterWindowShown;
    Shown() { league::Game().RosterWindowShown = true; }
    ~Shown() { league::Game().RosterWindowShown = kept; }
  } shownWindow;
  league::Game().SideTeamNumber[kSlot] = n;
  // The range is tested first, so a number outside the league never reaches the loader, and the
  // table lookup by `n` further down can rely on it.
  if (n < 1 || n > team::kLeagueTeams || !league::LoadTeam(n, kSlot, engine::TheGame().Today)) {
    error = "team " + std::to_string(n) + " could not be loaded";
    return std::nullopt;
  }
  const LoadedClub shown{kSlot, n};
  // A requested date has to go in before the display date is picked. From there on the date is
  // read from the league rules and not from the request, in the second update, the view and the
  // header alike.
  if (request.month != 0) UpdateCalendarDates(shown, request.month, request.day);
  PickDisplayDate(shown);
  // As the window shows a club: the picked date is taken, availability on it.
  UpdateCalendarDates(shown, league::League().rules.RosterMonth, league::League().rules.RosterDay);
  const auto& rules = league::League().rules;
  RosterView view;
  view.slot = kSlot;
  view.team = n;
  view.tab = *tab;
  view.displayMonth = rules.RosterMonth;
  view.displayDay = rules.RosterDay;

  const records::TeamRecord& t = league::League().teams.TeamTable[Z(n)];
  std::string out = platform::Trim(t.Get(team::City)) + " " + platform::Trim(t.Get(team::Nickname)) + " (" +
                    std::to_string(t.Get(team::Wins)) + "-" + std::to_string(t.Get(team::Losses)) + ")  roster date " +
                    std::to_string(rules.RosterMonth) + "/" + std::to_string(rules.RosterDay) + "\n";
  // The team tab's line names the pitcher limit too, with the limits the date gave.
  const std::string count = RosterCountOf(view).caption;
  out += (*tab == kTeamTab ? CountLineAsLimitsStand(view, true).caption : count) + "\n\n";
  const std::string caption(kRosterTabs[Z(*tab)]);
  // Built ahead of the depth charts because they take their statistics set from this result.
  const RosterGridResult grid = BuildRosterGrid(view);
  if (request.report) {
    // The report stands alone: the header and count line already gathered in `out` are dropped.
    std::string report;
    for (const std::string& l : RosterReportLines(shown, CellsOf(grid.grid), caption, *tab)) report += platform::RTrim(l) + "\n";
    return report;
  }
  // Starting at column 1 leaves out the roster place. The box, manager and team tabs add panels of
  // their own below, whether or not they have a grid here.
  if (grid.shown) PrintGrid(out, caption, grid.grid, 1);
  if (*tab == kBoxTab) {
    PrintLines(out, caption, BuildGamesList(n, true, BuildScheduledStarters(kSlot, n)).lines);
  } else if (*tab == kManagerTab) {
    const ManagerTab m = BuildManagerTab(kSlot, n);
    for (const DisplayGrid* g : {&m.nextVsLeft, &m.nextVsRight}) PrintGrid(out, "", *g);
    if (m.usesDaily) {
      PrintGrid(out, m.dateCaption, m.dailyLineup);
      PrintGrid(out, "", m.upcoming);
    }
  } else if (*tab == kTeamTab) {
    const TeamTab tt = BuildTeamTab(kSlot, n);
    for (const DisplayGrid* g : {&tt.batting, &tt.pitching, &tt.team}) PrintGrid(out, "", *g);
  }
  const LineupCard card = BuildLineupCard(kSlot, n);
  std::vector<std::string> lines = card.lines;
  if (card.valueShown && !card.value.empty()) lines.push_back(card.value);
  PrintLines(out, "Lineup card", lines);
  // One build serves the six charts that follow. The position depth grid depends on the position
  // asked for, so the loop after them builds the charts anew for each one.
  const DepthCharts charts = BuildDepthCharts(kSlot, n, grid.statSet, view.depthPosition);
  PrintGrid(out, "Starting Rotation", charts.rotation);
  PrintGrid(out, "Spot Starters", charts.spot);
  PrintGrid(out, "Bullpen Depth", charts.closer);
  PrintGrid(out, "", charts.setup);
  PrintGrid(out, "", charts.misc);
  PrintGrid(out, "Pinch Hitters", charts.pinch);
  for (int k = 0; k < static_cast<int>(kDepthPositions.size()); ++k)
    PrintGrid(out, platform::Trim(std::string(kDepthPositions[Z(k)])), BuildDepthCharts(kSlot, n, grid.statSet, k).depth);
  std::vector<std::string> relievers;
  for (int inning = 0; inning < static_cast<int>(kReliefInnings.size()); ++inning)
    for (int score = 0; score < static_cast<int>(kReliefScores.size()); ++score) {
      const DisplayGrid choices = BuildReliefChoiceGrid(kSlot, n, inning, score);
      // Gathers the choices of one inning and score. Rows with a blank name are passed over, so
      // "1" with "Smith" and "2" with a blank give "  1 Smith", and a pair without names gives no
      // line.
      std::string line;
      for (int r = 0; r < choices.RowCount(); ++r)
        if (choices.ColumnCount() > 1 && !platform::Trim(choices.Cell(r, 1)).empty())
          line += "  " + choices.Cell(r, 0) + " " + platform::Trim(choices.Cell(r, 1));
      if (!line.empty()) relievers.push_back(std::string(kReliefInnings[Z(inning)]) + ", " + std::string(kReliefScores[Z(score)]) + ":" + line);
    }
  // With no choice made for any inning and score, the heading is left out too.
  if (!relievers.empty()) PrintLines(out, "Preferred Relief Pitchers", relievers);
  PrintLines(out, "Saved Lineups", SavedLineupsReportLines({kSlot, request.team}));
  while (out.size() >= 2 && out.substr(out.size() - 2) == "\n\n") out.pop_back();
  // Each section ended in an empty line; the loop above has cut the end of the text back to a
  // single line end.
  return out;
}

}  // namespace halvar::rosters
