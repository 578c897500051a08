// Slugging averages by pitcher hand for an entry of the league-wide player
// table, as the five-character texts the power rating reads back.
#pragma once

#include <string>

#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::league {

// For table entry `p` and statistic set `set` (taken as 1 when outside 1..3):
// the slugging average against left-handed pitchers into `SluggingTexts`[0],
// against right-handed into [1]. A hand line of more than 300 hits is first
// cut to 300 in the entry itself.
void FormatDatabaseBattingLine(records::PlayerRecord& p, int set);

namespace ratings {

// Total bases over at bats of one line, 0 without at bats.
double LineSluggingAverage(records::ConstBattingLineView line);
// The text of a slugging average rounded to thousandths, halves upward:
// " .000" for 0 (or less), " .300", "1.000", "1.250", "2.000".
std::string SluggingAverageText(double value);

}  // namespace ratings
}  // namespace halvar::league
