// The stat-line readers handed to the default-manager builders.
#include "league/default_manager_stat_lines.h"

#include <utility>

namespace halvar::league {

namespace {
// Built on the first call, so readers can be installed even while other files' static objects are
// still being set up.
DefaultManagerStatLines& Installed() {
  static DefaultManagerStatLines lines;
  return lines;
}
}  // namespace

void SetDefaultManagerStatLines(DefaultManagerStatLines lines) { Installed() = std::move(lines); }

// Both readers must be set; with one missing this is false, though the other still works through
// its own function.
bool HasDefaultManagerStatLines() {
  return static_cast<bool>(Installed().FormatBattingLine) && static_cast<bool>(Installed().FormatPitchingLine);
}

BattingLineTexts ReadBattingLine() {
  if (!Installed().FormatBattingLine) return {};
  return Installed().FormatBattingLine();
}

std::string ReadEarnedRunAverageText() {
  if (!Installed().FormatPitchingLine) return {};
  return Installed().FormatPitchingLine();
}

}  // namespace halvar::league
