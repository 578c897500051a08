// The shared results of the game formulas: the stat-line texts and line totals
// every report, grid and screen reads back, the scratch values the formulas
// leave behind, and the inputs and outputs of the run norms.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halvar::formulas {

// Entries 0 against left-handed opponents, 1 against right-handed, 2 overall.
using HandTexts = std::array<std::string, 3>;

struct FormulaState {
  // Batter stat line.
  HandTexts AverageTexts;
  HandTexts OnBaseTexts;
  HandTexts SluggingTexts;
  HandTexts RunsCreatedTexts;

  // Pitcher stat line.
  HandTexts OpponentAverageTexts;
  HandTexts OpponentOnBaseTexts;
  HandTexts OpponentSluggingTexts;
  std::string NumberText;   // innings pitched (" 6.2"); also a shared scratch text
  std::string NumberText2;  // earned run average ("3.5"); also a shared scratch text
  std::string HitsPerNineText;
  std::string HomeRunsPerNineText;
  std::string WalksPerNineText;
  std::string StrikeoutsPerNineText;

  // Situational texts; the batter line writes all six rows, the pitcher line
  // the last four (as opponents' figures).
  std::string PinchBattingAverageText, PinchOnBaseText, PinchSluggingText;
  std::string ClutchBattingAverageText, ClutchOnBaseText, ClutchSluggingText;
  std::string HomeBattingAverageText, HomeOnBaseText, HomeSluggingText;
  std::string RoadBattingAverageText, RoadOnBaseText, RoadSluggingText;
  std::string DayBattingAverageText, DayOnBaseText, DaySluggingText;
  std::string NightBattingAverageText, NightOnBaseText, NightSluggingText;

  // Totals of the line being evaluated; callers read them back within one call.
  std::int32_t LineAtBats = 0;
  std::int32_t LineHits = 0;
  std::int32_t LineDoubles = 0;
  std::int32_t LineTriples = 0;
  std::int32_t LineHomeRuns = 0;
  std::int32_t LineWalks = 0;
  std::int32_t LineStrikeouts = 0;
  std::int32_t LineRunsBattedIn = 0;
  std::int32_t LineSacrificeHits = 0;
  std::int32_t LineSacrificeFlies = 0;
  std::int32_t LineHitByPitch = 0;
  std::int32_t LinePlateAppearances = 0;
  std::int32_t LineTotalBases = 0;

  // 1 makes statistic set 3 (and in some cases 2) come from the playoff record.
  std::int32_t PlayoffStatsFlag = 0;
  // Share of the line's at bats taken against left-handed pitchers.
  double LeftHandedAtBatShare = 0;

  // Shared scratch: the last value before it became text, and the hand loop index.
  double WorkDouble = 0;
  std::int32_t SideIndex = 0;

  // Run norms: inputs set by the caller, outputs 1 left, 2 right, 3 combined.
  std::int32_t NormParkNumber = 0;
  std::int32_t NormYear = 0;
  std::int32_t NormLeague = 0;
  std::array<double, 4> ParkRunNorms{};  // element 0 unused
  double ReferenceRunNorm = 0;
};

// The one instance for the run.
FormulaState& Formulas();
// Back to a fresh start (tests use this between cases).
void ResetFormulaState();

}  // namespace halvar::formulas
