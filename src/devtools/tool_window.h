// The developer tool window's content as data: its frames in order, each with
// its buttons (from the tool table) and labels, and the state the window
// keeps while the program runs. The window itself only lays this out.
#pragma once

#include <string>
#include <vector>

#include "devtools/devtool_registry.h"

namespace halvar::devtools {

inline constexpr const char* kToolWindowCaption = "Marn's Tools";
inline constexpr const char* kClassicYearInitialText = "1979";

struct ToolFrame {
  std::string caption;  // empty: buttons on the window itself
  std::vector<const Devtool*> tools;
  std::vector<std::string> labels;  // below the buttons, in order
  bool classicYear = false;         // holds the classic decade's year box
  bool progress = false;            // holds the history progress label
  bool feedSource = false;          // holds the URL box its tools fetch their input from
  bool untitled = false;            // a bordered box whose caption is only its name here
};

std::vector<ToolFrame> ToolWindowFrames();
// The caption of the frame of the feed tools, whose URL box gives their input.
inline constexpr const char* kFeedsFrameCaption = "Season Data Feeds";
// Whether the URL box gives `tool` its input: the feed tools and the import tools that read a file.
bool TakesInputUrl(const Devtool& tool);
inline constexpr const char* kFeedUrlPlaceholder = "From URL (http or https; empty: the tool's own file)";

// What the window keeps from one showing to the next.
struct ToolWindowState {
  long long CatalogRecordCount = 0;
  std::string ProgressText = "Baseball History Progress";
  // Appended to the window's caption: players a tool could not place ("First Last -- ").
  std::string CaptionNotes;
  // The classic decade's report: teams left short and their thin positions.
  std::string ClassicLabelText;
};
ToolWindowState& ToolWindow();

// The developer folder whose existence shows the developer command; a
// setting (the forced-result command and the statistics check use it too).
bool DeveloperToolsShown();

}  // namespace halvar::devtools
