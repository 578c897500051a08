// Daily lineups of an old season from its lineup text file: one game a line,
// 44 fields (date, game of the day, the two clubs, the two starting pitchers,
// nine name-and-position pairs a side), game N being game N of the schedule.
// The file is read whole first and refused at its first bad row; then every
// active club's daily lineups are emptied and each game's lineups written for
// both clubs, and the rules set to use daily lineups and transaction dates,
// all in one commit.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "devtools/feeds/feed_lines.h"

namespace halvar::devtools::feeds {

inline constexpr const char* kLineupTextFolder = "C:\\Daily Baseball Lineups\\";
inline constexpr int kLineupTextFields = 44;
inline constexpr int kLineupTextGames = 2500;

// "LUF-<year>.txt"
std::string LineupTextFileName(int year);

struct LineupTextSide {
  std::string teamText;
  int team = 0;  // 0: no active club matched
  std::string pitcher;
  std::string batters[9];
  int positions[9] = {};
};
struct LineupTextGame {
  int month = 0, day = 0, game = 1;
  LineupTextSide sides[2];
};

// Position code of a lineup text ("P" 1 to "DH" 10), 0 for any other.
int LineupPositionCode(const std::string& text);
// The club code replaced by its full name, else the text trimmed.
std::string LineupTeamText(const std::string& text);
// 1 or 2 for the league the text names, 0 when it names neither.
int LineupTeamLeague(const std::string& text);
// The highest active club of that league whose city begins (in any case) with
// the text's first five characters; 0 when none.
int LineupTeamNumber(const std::string& text, int league);

// One person's name as two sources write it.
struct LineupNameForm {
  const char* from;
  const char* to;
};
// A batter's name of the file in the form the league's records give him
// (`forms`: the file's form, the records' form).
std::string LineupBatterName(const std::string& name, std::span<const LineupNameForm> forms);
// The first matching key of a candidate: first and last name upper-cased,
// the first name in the file's longer form for a player `forms` names (his
// upper-cased key, the file's first name), except in the seasons whose
// records already carry that form.
std::string LineupFirstPassKey(const std::string& first, const std::string& last, int playerYear,
                               std::span<const LineupNameForm> forms);

// The games of the rows read; nullopt with `error` naming the row and field.
std::optional<std::vector<LineupTextGame>> LineupTextGames(const FeedRows& rows, std::string* error);
// Writes the games into the store of the clubs (after emptying every active
// club's) and sets the rules; false with `problem` when a club could not be
// loaded or saved.
bool WriteLineupTextGames(const std::vector<LineupTextGame>& games, std::string* problem,
                          DevtoolOutput* out = nullptr);

int LineupTextTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds
