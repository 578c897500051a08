// The historical league's five seasons 1934 to 1938 (league 5 of the era
// table) built from its database's seven comma-separated files, its pitching
// correction and its switch-hitter list.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::devtools::imports {

inline constexpr const char* kDefaultHistoricalLeagueFolder = "c:\\Seamheads-Negro-Leagues\\";
extern std::string HistoricalLeagueFolder;
inline constexpr int kFirstHistoricalSeason = 1934, kLastHistoricalSeason = 1938;
inline constexpr int kHistoricalLeague = 5;
inline constexpr int kMaxSeasonPlayers = 5000;
inline constexpr const char* kSwitchHitterListFile = "Negro-League-Switch-Hitters.txt";

// One input file: rows 1.. in file order (the header is row 1), fields 1..N
// (index 0 is field 1), each trimmed.
struct HistoricalFile {
  std::string name;
  std::vector<std::vector<std::string>> rows;  // rows[0] unused
  std::int64_t Count() const { return static_cast<std::int64_t>(rows.size()) - 1; }
  const std::string& At(std::int64_t row, int field) const { return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(field - 1)]; }
};
struct HistoricalInputs {
  HistoricalFile teams, master, batting, pitching, fielding, managers, schedule;
};

// The seven files read whole from `HistoricalLeagueFolder`: every line of its
// file's field count, at most its file's rows; nullopt with `error` naming
// the file and line otherwise.
std::optional<HistoricalInputs> ReadHistoricalInputs(std::string* error);

// One season built in memory, every club, name and position matched and every
// count checked to fit its field.
struct HistoricalSeason {
  int year = 0;
  std::array<records::TeamRecord, 100> teams{};
  std::vector<records::PlayerRecord> players;  // 1..n (entry 0 unused)
  std::vector<records::ScheduleGameRecord> schedule;
};
std::optional<HistoricalSeason> BuildHistoricalSeason(HistoricalInputs& in, int year, std::string* error);

// The position of a fielding row's position text: 1..9, 0 for "PH" and "PR"
// (skipped), -1 for a text that names no position.
int HistoricalPosition(std::string_view text);

// The league folder of a season: the seasons folder + "BB<year>NegroLeague\".
std::string HistoricalSeasonFolder(int year);

// The caption of the historical league's own window, whose commands are the
// tools of the table's frame of that caption.
inline constexpr const char* kHistoricalLeagueWindowCaption = "Import Negro League Data";
// "Negro League Tools": opens that window where there is a screen; headless
// it says which commands to run instead.
int HistoricalLeagueToolsTool(const DevtoolSettings& settings, DevtoolOutput& out);

// "Load All Data": the five seasons, after one question.
int HistoricalLeagueImportTool(const DevtoolSettings& settings, DevtoolOutput& out);
// "Correct Pitching" over the five seasons built.
int HistoricalPitchingCorrectionTool(const DevtoolSettings& settings, DevtoolOutput& out);
// "Create Switch Hitter List": the master file's switch hitters, one line each, in the program folder.
int HistoricalSwitchHitterListTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools::imports
