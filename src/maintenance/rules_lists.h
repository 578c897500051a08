// The rules window's choice lists: each list's items in order. The record
// stores a list's position, never its text.
#pragma once

#include <string>
#include <vector>

namespace halvar::maintenance {

enum class RulesList {
  None,
  GameEra,
  Innings,
  MinimumBattersFaced,
  MoundTrips,
  GenericSplit,
  Reviews,
  RosterLimit,
  MidSeasonRosterLimit,
  OpeningDayPitchers,
  PitcherLimit,
  MidSeasonMonth,
  MidSeasonDay,
  DoubleheaderPlayers,
  Options,
  MaximumInjury,
  Durability,
  Usage,
  BatPenalty,
  PitchingPenalty,
  AbPa,
  IpBf,
  BaseAdvancement,
  Clock,
  PitchByPitchInning,
  ScoreWithin,
  InningScoreWithin,
  NoHitterInning,
  NinetyNine,
  NinePauses,
  NineteenPauses,
  SalaryValue,
  SacrificeRules,
  BatterMilestones,
  PitcherMilestones,
};

// The items of `list`; the milestone lists take the program's milestone names.
std::vector<std::string> RulesListItems(RulesList list);

// The quick setup buttons' mode texts, 1 to 5 (entry 0 repeats entry 5).
const std::vector<std::string>& QuickSetupModeTexts();
inline constexpr const char* kQuickSetupHint =
    "Click to select rules for a popular league setup.  Individual rules may be changed as desired.";

}  // namespace halvar::maintenance
