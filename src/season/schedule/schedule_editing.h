// The schedule editor's work on `ScheduleTable` in memory: adding a series on
// a date, the day grid's clicks, the bulk tools, erasing, and the sorted save
// that renumbers the games and the scores that point at them.
#pragma once

#include <string>
#include <vector>

namespace halvar::season {

// Days of each month as the editor counts them: February always 28.
int EditorMonthLength(int month);

// 1 when the home club is of league 1, 2 of league 2, 3 when the clubs' leagues differ.
int LeagueKindOf(int visitor, int home);

// A game of the table has been played.
bool ScheduleSeasonBegun();

// The outcome of an editor step: a message to show when it was refused or
// has something to tell; `changed` when the table changed.
struct ScheduleEdit {
  bool changed = false;
  std::string message;
};

// `length` games of the two clubs on consecutive days from the date, night
// games with computer managers, appended to the table. Refused whole (naming
// why) without a date, without both clubs, for one club twice, when the
// series would run past December 31 or past the table's 10000 games.
ScheduleEdit AddScheduleSeries(int month, int day, int visitor, int home, int length);

// The day grid's columns that answer a click.
enum ScheduleColumn {
  kStatusColumn = 0,
  kTimeColumn = 1,
  kVisitorManagerColumn = 3,
  kHomeManagerColumn = 5,
  kLocationColumn = 10,
  kGameOfDayColumn = 11,
};

// A click on `column` of game `game`'s row. A played game is never changed;
// deleting or restoring a game that came from the file once the season has
// begun is asked twice (through the dialogs). The location column only asks
// and returns `changed` false with an empty message when the caller should
// open the park dialog (`wantsLocation`).
struct GridClick {
  ScheduleEdit edit;
  bool wantsLocation = false;
  bool wantsBox = false;
};
GridClick ClickScheduleCell(int game, int column);

// The Tools menu's bulk changes, every game of the table.
void SetAllManagers(char kind);
void SetAllHomeManagers(char kind);
void SetAllGameTimes(char dayOrNight);
// The club's manager is human in every game it plays.
void MakeTeamHumanManaged(int team);

// Empties the schedule, or in a begun season keeps every posted game (with its
// result and box) and drops only the rest; writes the file sorted. The message
// tells how many posted games were kept, or why the file was not written.
ScheduleEdit EraseSchedule();

// Writes the schedule sorted by date (games of one date in table order)
// without deleted games, games naming no club and games off the calendar, and
// in the same journal commit rewrites each score's schedule number to its
// game's new place (0 when its game is gone). The table in memory becomes the
// file's. False after a message when nothing could be written.
bool SaveSortedSchedule();
// The same in table order, games off the calendar kept: the write that comes
// before the computer scheduler.
bool SaveScheduleInTableOrder();


// "New Schedule": `name` (".skd" added) becomes the league's schedule file,
// created empty or, with `copyCurrent`, as a copy of the schedule file in use,
// then loaded. Refused with a message (the league keeping its file) for a
// name that is no plain file name or a copy that cannot be written.
ScheduleEdit NewScheduleFile(const std::string& name, bool copyCurrent);
// The schedule files of the league folder ("*.skd*", any case), by name.
std::vector<std::string> LeagueScheduleFiles();
// A click on one: it becomes the league's schedule (kept in the rules) and is
// loaded; changes not saved before are dropped. Refused for a name that is
// not a file of the league folder.
ScheduleEdit UseScheduleFile(const std::string& file);

}  // namespace halvar::season
