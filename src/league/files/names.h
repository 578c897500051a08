// The program-wide name tables: statistic and record-book categories, milestones,
// panel statistics, positions, pitch types, crowd sounds, months, injuries,
// ordinals, and the standard report layouts kept in the program setup record.
#pragma once

#include <array>
#include <string>

#include "records/codec.h"

namespace halvar::league {

struct NameTableState {
  // Statistic categories [0..800]: long name and column abbreviation. The
  // numbers are also the column codes of the report layouts.
  std::array<std::string, 801> StatCategoryNames{};
  std::array<std::string, 801> StatNames{};
  // Record-book categories [0..1000]; an empty name is no category.
  std::array<std::string, 1001> RecordCategoryNames{};

  std::array<std::string, 51> BatterMilestoneNames{};
  std::array<std::string, 51> PitcherMilestoneNames{};
  std::array<std::string, 31> BatterPanelStatNames{};
  std::array<std::string, 31> PitcherPanelStatNames{};
  std::array<std::string, 13> PositionNames{};
  std::array<std::string, 13> PositionFullNames{};
  std::array<std::string, 11> PitchTypeNames{};
  std::array<std::string, 14> CrowdSoundNames{};
  std::array<std::string, 13> MonthNames{};
  std::array<std::string, 13> MonthFullNames{};
  std::array<std::string, 151> InjuryNames{};
  std::array<double, 12> FieldingValueWeights{};
  std::array<std::string, 1000> OrdinalTexts{};
};

// The name tables as loaded, read-only, for the windows that list or show them.
const NameTableState& NameTables();

// Fills the statistic category names, then the record category names.
void LoadStatCategoryNames();
// Fills the record category names; also sets position names 0 to 9.
void LoadRecordCategoryNames();

// Fills the milestone, panel, position, pitch, sound, month and injury tables,
// names the free-agent team and reloads the program setup record.
void LoadMilestoneNames();
// The short position names (entry 0 empty, then "P", "C", "1B", ... "PR") the
// milestone loader fills in.
std::array<std::string, 13> BuiltInPositionNames();
void LoadInjuryNames();
// The trimmed name of an injury kind as shown; the kind 60 that the injury
// draw can give has no entry and shows as "undisclosed"; "" for any other
// kind without a name.
std::string InjuryKindName(int kind);

// Fills the ordinal texts and restores the standard report layouts in the
// program setup record in memory.
void LoadReportCategoryNames();

// The layout part of that work on any setup record image (28711 bytes or more),
// with the position names it reads for the fielding layout names.
void RestoreStandardReportLayouts(records::View setup, const std::array<std::string, 13>& positionNames);

// The name tables and the program setup read afresh (LoadMilestoneNames) by
// the callers after the start-up, with the league whose tables are loaded
// kept open: the setup's read of the recent leagues would otherwise name
// another folder than the one the tables came from.
void RefreshNameTables();

// The opening of a window over the report layouts: the program setup read
// afresh, the standard layouts laid in and written back, and the statistic
// category names filled.
void RefreshReportLayouts();

// "1st", "2nd", ..., the ordinal text of n (1 to 999).
std::string OrdinalText(int n);

}  // namespace halvar::league
