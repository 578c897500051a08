// The batter and pitcher stat lines: the one road by which a player's stored
// statistics become the averages, rates and innings texts that every report,
// grid and screen shows (and that many callers read back as numbers).
#pragma once

#include "formulas/inputs.h"

namespace halvar::formulas {

// For a batter of team slot 1 or 2, places 1 to 101, and statistic set
// `ItemIndex` (read as 1 when outside 1 to 3): AverageTexts, OnBaseTexts,
// SluggingTexts, RunsCreatedTexts (place 101 gets the averages only) and the
// pinch, clutch, home, road, day and night texts of `Formulas()`. Decides
// PlayoffStatsFlag, which switches the overall line to the playoff record.
// Clears a day or night line of more than 1000 at bats in the extra record.
// Ends quietly at a count sum beyond its field; texts written so far stay.
void FormatBattingLine(const StatSelection& selection, const StatLinePlayer& who, const StatLineFlags& flags);

// The batter line of places 1 to 100 in its parts, for a caller that keeps
// what a part wrote while the lines it reads stay the same. The hands part
// (after the day-line repair) writes the hand and overall texts, the runs
// created and the totals; the situations part, which follows only a whole
// hands part, the six situational rows. Each is false when it ended short.
// The day-line repair alone is for a caller that puts back a kept hands part;
// the night-line test for one that reads the hands part only, and runs the
// situations part just when it would mend the record.
bool FormatBattingLineHands(const StatSelection& selection, const StatLinePlayer& who, const StatLineFlags& flags);
bool FormatBattingLineSituations(const StatLinePlayer& who);
void RepairBattingDayLine(const StatLinePlayer& who);
bool BattingNightLineDamaged(const StatLinePlayer& who);

// For a pitcher of team slots 0 to 4, places 0 to 300, set 1 to 3: the
// opponents' averages by batter hand and overall, the earned run average
// (NumberText2), the per-nine rates, the innings (NumberText) and the
// opponents' home, road, day and night texts (day and night need the extra
// record, which team slot 4 lacks). Ends quietly like the batter line.
void FormatPitchingLine(const StatSelection& selection, const StatLinePlayer& who, const StatLineFlags& flags);

}  // namespace halvar::formulas
