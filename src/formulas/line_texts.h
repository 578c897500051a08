// Shared steps of the batter and pitcher lines: the line totals left for the
// callers, and the average texts that keep the value they were made from.
#pragma once

#include <string>

#include "formulas/lines.h"

namespace halvar::formulas {

// Leaves the counts of a line in the `Line*` totals of `Formulas()`.
void HoldTotals(const LineCounts& c);

// ".###" and slugging texts; the value stays in `Formulas().WorkDouble`.
std::string Average(double v);
std::string Slugging(double v);

}  // namespace halvar::formulas
