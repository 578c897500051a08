// Readying a finished season as the next one or its projection: the new year
// (ages and years on), the projection's first step (transaction marks off)
// and the year correction; and the carry-over of ratings from a chosen
// earlier season. Each run is one commit and keeps no mark that it ran.
#pragma once

#include <string>

#include "devtools/devtool_registry.h"

namespace halvar::devtools::feeds {

inline constexpr int kProjectionYear = 2020;
// The program folder's list of the projection players whose fielding innings
// the year correction fills from their games.
inline constexpr const char* kProjectionInningsFile = "BB-Projection-Innings.txt";

int NewYearTool(const DevtoolSettings&, DevtoolOutput& out);
int ProjectionFirstStepTool(const DevtoolSettings&, DevtoolOutput& out);
// Words: [YEAR], the projection's year (2020 when none is given).
int CorrectPlayerYearTool(const DevtoolSettings& settings, DevtoolOutput& out);
// Words: SEASON, a league folder or a year (its folder in the seasons folder).
int RatingsImportTool(const DevtoolSettings& settings, DevtoolOutput& out);
// The season the button imports its ratings from.
inline constexpr const char* kRatingsSourceFolder = "C:\\vantrel-data\\seasons\\BASEBALL\\BB2009";

}  // namespace halvar::devtools::feeds
