// The stat-line texts the default-manager builders read for a loaded player.
// The batter and pitcher stat lines belong to the game formulas, a layer above
// this one; it hands its readers over once at start-up
// (`engine::InstallDefaultManagerStatLines`).
#pragma once

#include <array>
#include <functional>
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

struct DefaultManagerStatLines {
  // The batter line of player `PlayerIndex` of `TeamSlot` for statistic set `ItemIndex`.
  std::function<BattingLineTexts()> FormatBattingLine;
  // The earned run average text of the pitcher line (`NumberText2`) of the same player and set.
  std::function<std::string()> FormatPitchingLine;
};

void SetDefaultManagerStatLines(DefaultManagerStatLines lines);
bool HasDefaultManagerStatLines();

// The installed readers; before any are installed every text is empty.
BattingLineTexts ReadBattingLine();
std::string ReadEarnedRunAverageText();

}  // namespace halvar::league
