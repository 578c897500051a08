// The developer tool window's frames.
#include "devtools/tool_window.h"

#include <string_view>

#include "devtools/imports/historical_league.h"

#include "devtools/statcheck/stat_check.h"
#include "platform/state_reset.h"

namespace halvar::devtools {

std::vector<ToolFrame> ToolWindowFrames() {
  std::vector<ToolFrame> frames;
  for (const Devtool& tool : Devtools()) {
    // The historical league's commands sit on a window of their own.
    if (std::string_view(tool.frame) == imports::kHistoricalLeagueWindowCaption) continue;
    if (frames.empty() || frames.back().caption != tool.frame) {
      ToolFrame frame;
      frame.caption = tool.frame;
      frames.push_back(std::move(frame));
    }
    frames.back().tools.push_back(&tool);
  }
  for (ToolFrame& f : frames) {
    if (f.caption == "Old Season Update Tools") f.labels = {"1st Step Install Season!"};
    if (f.caption == "Classic Decades") f.classicYear = true;
    if (f.caption == "History Collection") {
      f.labels = {"IMPORTANT: Change RetirementYear in all 5 buttons. Open and save as all Dorvane files. People, "
                  "batting, pitching, fieldingof, fieldingOfSplit"};
      f.progress = true;
    }
    if (f.caption == "Projection Tools") f.labels = {"Delete partials after installing season!"};
    if (f.caption == kFeedsFrameCaption) f.feedSource = true;
    // The column of tools sits in a picture box, which shows no caption.
    if (f.caption == "Tools") f.untitled = true;
  }
  return frames;
}

bool TakesInputUrl(const Devtool& tool) {
  if (tool.frame == std::string_view(kFeedsFrameCaption)) return true;
  // The import tools whose input is a file or two of their own.
  static constexpr std::string_view kImports[] = {"original-schedule", "projection-schedule", "sked-builder",
                                                  "seamheads-parks",   "seamheads-splits",    "seamheads-dailys"};
  for (std::string_view name : kImports)
    if (name == tool.name) return true;
  return false;
}

namespace {
ToolWindowState gToolWindow;
const platform::StateResetRegistrar kStateReset{"developer tool window", [] { gToolWindow = ToolWindowState{}; }};
}  // namespace

ToolWindowState& ToolWindow() { return gToolWindow; }

bool DeveloperToolsShown() { return statcheck::DeveloperFolderExists(); }

}  // namespace halvar::devtools
