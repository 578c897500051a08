// The sections of the league statistics check report, in the order the report
// writes them. Each reads the sums of the pass; some change a divisor guard or
// form a figure that later sections read, as their lines say.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "devtools/statcheck/check_sums.h"
#include "devtools/statcheck/report_writer.h"

namespace halvar::devtools::statcheck {

// Counters the game engine keeps since the program started, beside the league's files.
struct RunCounters {
  std::int64_t CatcherPickoffCount = 0;
  std::int64_t ThrowingErrorTotal = 0;
  std::array<std::int64_t, 10> ThrowingErrorsByPosition{};  // by position 1 to 9
};

// Figures one section forms and a later one reads.
struct FormedFigures {
  BySet<double> LeagueEra{};
  BySet<double> AtBatWalkTotal{};
  BySet<Count> DoublePlayTotal{};
  double ShouldBeRbi = 0;
};

void WriteUsageLines(ReportWriter& w, CheckSums& s, const RunCounters& counters);
void WriteLeagueAverageLines(ReportWriter& w, CheckSums& s, FormedFigures& f);
void WriteExpectedLines(ReportWriter& w, CheckSums& s, FormedFigures& f);
void WritePerGameLines(ReportWriter& w, const CheckSums& s);
void WriteHandednessLines(ReportWriter& w, const CheckSums& s);
void WriteMatchupTables(ReportWriter& w, const CheckSums& s);
void WriteLeagueRateLines(ReportWriter& w, CheckSums& s);
// `positionNames` entries 1 to 9 label the positions.
void WriteFieldingLines(ReportWriter& w, CheckSums& s, const RunCounters& counters,
                        const std::array<std::string, 13>& positionNames);

}  // namespace halvar::devtools::statcheck
