// The free-agent list: the eligible free agents of the pool that pass the
// draft window's filters, in one of three displays (batting, pitching,
// general), at most 4999 rows (a list that overflows starts again with a
// playing-time threshold raised by 100), sorted by any column; and the two
// ways of taking players out of the pool.
#pragma once

#include <string>
#include <vector>

namespace halvar::draft {

struct AgentFilters {
  int bats = 0;       // 0 Either, 1 Left, 2 Right, 3 Both
  int throws = 0;     // 0 Either, 1 Left, 2 Right
  int players = 0;    // 0 "All Players" .. 13 "Outfielders"
  int atBatsMin = 0;  // k: at least 100 k real at bats
  int inningsMin = 0; // k: at least 50 k real innings
  int display = 0;    // 0 Batting, 1 Pitching, 2 General
  bool age = true, salary = false, originalTeam = true;
  std::string firstYear, lastYear, name, abbreviation;
};

extern const std::vector<std::string> kBatsItems, kThrowsItems, kPlayerItems, kAtBatsItems, kInningsItems,
    kDisplayItems;

// The stored list choices of the log, and the log set from the filters.
AgentFilters FiltersFromLog();
void FiltersIntoLog(const AgentFilters& f);

struct AgentList {
  std::vector<std::string> headers;
  std::vector<int> widths;  // twips, 0 hidden
  std::vector<std::vector<std::string>> rows;  // column 0 holds the record number
  std::string label;        // " 57 Free Agents Found. " or the overflow notice
  int threshold = 0;        // the playing time the last scan asked for
};

inline constexpr int kListLimit = 5000;

AgentList DisplayAgents(const AgentFilters& f);

// The grid's sort: a first click on a column sorts it descending, a further
// click reverses; "Salary" sorts by the hidden number beside it.
struct AgentSort {
  int order = 0;   // 1 ascending, 2 descending; 0 before the first display
  int column = 0;
};
void SortAgents(AgentList& list, AgentSort& sort);          // as the display leaves it
void HeaderClicked(AgentList& list, AgentSort& sort, int column);

// "Delete": the free agent gets team 0 and is written; he never comes back to the pool.
std::string DeleteFreeAgent(int record);

// "&Delete Partial Players": of the free agents that share a name (first and
// last as stored) with another entry, those with fewer real at bats than the
// largest record of that name get team 0; a namesake counts as a record of
// the same man. Rostered players keep their clubs: team 0 would leave a
// roster naming a player outside it. First every entry's impossible at-bat counts become 0 in
// the pool. One commit. The records given team 0.
std::vector<int> DeletePartialFreeAgents();

}  // namespace halvar::draft
