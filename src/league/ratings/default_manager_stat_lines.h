// The stat-line texts the default-manager builders read for a loaded player,
// from the game formulas' batter and pitcher lines.
#pragma once

#include <array>
#include <string>

namespace halvar::league {

// What the batter stat line leaves: entry 0 against left-handed pitchers, 1
// against right-handed, 2 overall. An empty text reads as 0.
struct BattingLineTexts {
  std::array<std::string, 3> Average;
  std::array<std::string, 3> OnBase;
  std::array<std::string, 3> Slugging;
  std::array<std::string, 3> RunsCreated;
};

// The real-season (set 1) batter line of place `place` of team slot `slot`.
BattingLineTexts ReadBattingLine(int slot, int place);
// The earned run average text of the real-season pitcher line (`NumberText2`) of the same place.
std::string ReadEarnedRunAverageText(int slot, int place);

}  // namespace halvar::league
