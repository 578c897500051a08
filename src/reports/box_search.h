// The box score search: every posted game's box read one after the other,
// its game filters, the team, fielding, batting and pitching thresholds in
// the all-minimums or the one-or-more mode, one result row per match (a
// game row when a team item or the injury or rain check is set), the totals
// row, the match count, the print text and the sort by a heading.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace halvar::reports {

// A search item by the name the command line and the window use.
struct BoxSearchItem {
  const char* name;     // "HR", "Team-R", "Both-MaxH", "PMaxER", ...
  const char* caption;  // the window's label
  enum Level { Team, Fielding, Batting, Pitching } level;
  bool maximum;
};
// The 74 items: 17 team pairs, 9 fielding, 15 batting and 16 pitching.
const std::vector<BoxSearchItem>& BoxSearchItems();
const BoxSearchItem* FindBoxSearchItem(const std::string& name);

// The number a box's text starts with (blanks skipped); 0 when it starts with none.
double SearchNumber(const std::string& text);

struct BoxSearchCriteria {
  std::map<std::string, std::string> items;  // item name -> the box's text as typed
  bool oneOrMore = false;
  int view = 0;  // 0 Batting, 1 Pitching, 2 Fielding, -1 none chosen
  // The team lists' index: 0 any, 1 the first league (teams 1 to 40), 2 the
  // second, 3 on the team `teamListNumbers[index - 2]`.
  int team = 0, opponent = 0;
  std::vector<int> teamListNumbers = std::vector<int>(1);  // from 1
  int position = 0;       // 0 all, 1 to 9; -1 a typed text naming none (no position summed)
  int minimumLength = -1;  // innings; -1 none chosen
  int firstMonth = 1, firstDay = 1, lastMonth = 12, lastDay = 31;
  bool injury = false, rain = false, extraInningsOnly = false, excludeExtraInnings = false;
  std::string firstName, lastName;
  bool newestFirst = true;  // the game log's order
};

struct BoxSearchResult {
  // The refusal when nothing was searched; empty otherwise.
  std::string refusal;
  bool gameView = false;
  std::vector<std::string> headings;  // columns 0 (the game number, hidden) on
  std::vector<int> widths;            // twips
  std::vector<std::vector<std::string>> rows;  // result rows, then the totals row when there is one
  int matches = 0;       // result rows, the totals row not counted
  bool totalsRow = false;
  int missingBoxes = 0;  // games whose box could not be read: skipped and counted
  std::string status;    // "No Matches Found", "1 Match Found", "25 Matches Found"
};

inline constexpr int kMaxSearchRows = 2000;

// The grid's layout before a search: the player view by `view`, or the game view.
BoxSearchResult BoxSearchLayout(const BoxSearchCriteria& criteria);

// Searches the current league's posted games. `progress` is told each game
// (its number and the count; the text "Searching Box 7 of 120.."); the scan
// runs to its end. Nothing is written to any file.
BoxSearchResult RunBoxSearch(const BoxSearchCriteria& criteria,
                             const std::function<void(int game, int count, const std::string& status)>& progress = {});

// The active clubs 1 to 80 by city, as the team lists show them (from 1).
std::vector<int> SearchTeamListNumbers();

// View/Print: one fixed-width line per row, the headings first, column 0 left out.
std::vector<std::string> BoxSearchPrintLines(const BoxSearchResult& result);

// The result rows sorted by `column`, largest first (numbers as numbers,
// otherwise as text); false, and nothing sorted, while a team box that
// blocks the sort holds text.
bool SortBoxSearchRows(BoxSearchResult& result, const BoxSearchCriteria& criteria, int column);

// The game number of a result row; 0 for the totals row.
int SearchRowGame(const BoxSearchResult& result, int row);

// `halvar-sim boxsearch ITEM=MIN... [--all-minimums] [--view batting|pitching|fielding]
// [--position P] [--team CITY] [--opponent CITY] [--injury] [--rain]`: the result rows as
// View/Print writes them, then the match count.
int BoxSearchCommand(const std::vector<std::string>& args);

}  // namespace halvar::reports
