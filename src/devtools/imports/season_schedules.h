// The planned ("-ORIGINAL-SCHEDULE") and as-played ("-AS-PLAYED-SCHEDULE")
// schedules of an old season from its schedule text, and the schedule files
// the import tools build.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "devtools/imports/schedule_text.h"
#include "records/schedule_game_record.h"

namespace halvar::devtools::imports {

// A new unplayed game between two computer-managed sides, every other field cleared.
records::ScheduleGameRecord NewScheduleGame(int visitor, int home, int month, int day, int year, int gameOfDay);
// The file image of `games` (200-byte records in this order).
std::string ScheduleImage(const std::vector<records::ScheduleGameRecord>& games);

// How the as-played pass takes a game of the text.
struct AsPlayedGame {
  bool played = true;  // false: called off and never made up
  int month = 0, day = 0;
  bool swapped = false;  // moved to the other club's park
};
// nullopt (with `error`) when the make-up field holds no date where it should.
std::optional<AsPlayedGame> AsPlayed(const ScheduleTextGame& game, std::string* error);

struct SeasonSchedules {
  std::vector<records::ScheduleGameRecord> original, asPlayed;  // in date order
};
// Both schedules of the league's season from `games`, every club matched first;
// nullopt with `error` naming the game, its line and the code that matches no club.
std::optional<SeasonSchedules> BuildSeasonSchedules(const std::vector<ScheduleTextGame>& games, int year,
                                                    const std::string& shownName, std::string* error);

std::string OriginalScheduleFileName(int year);
std::string AsPlayedScheduleFileName(int year);

// "ORIGINAL Schedule ": writes both files, makes the as-played one the
// league's schedule, and shows both counts.
int OriginalScheduleTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools::imports
