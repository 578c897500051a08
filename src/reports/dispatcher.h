// The one way every report is shown: a writer fills the report file, sets
// `ReportKind` and calls `StatReportXXX`, which shows the file in the style
// the program setup chooses (the report window, the desktop's text program,
// or its HTML form in the browser).
#pragma once

#include <filesystem>
#include <string_view>
#include "platform/binding.h"

namespace halvar::reports {

inline constexpr int kTraditionalStyle = 0;  // the report window
inline constexpr int kDocumentStyle = 1;     // the report file opened with the desktop's program
inline constexpr int kHtmlStyle = 2;         // its HTML form opened with the desktop's program

// The report file's HTML form beside it.
inline constexpr std::string_view kHtmlReportFileName = "QVT.htm";

// What the dispatcher needs of the screen. The headless one shows nothing.
class ReportPresenter {
 public:
  virtual ~ReportPresenter() = default;
  // Shows the report window over the main window; returns when it is closed.
  virtual void ShowReportWindow() = 0;
  // Opens a document with the desktop's own program; false when it could not.
  virtual bool OpenDocument(const std::filesystem::path& path) = 0;
};

class HeadlessReportPresenter : public ReportPresenter {
 public:
  void ShowReportWindow() override {}
  bool OpenDocument(const std::filesystem::path&) override { return false; }
};

ReportPresenter& CurrentReportPresenter();
// Bound to the headless presenter; the main window, a command or a test puts
// its own in force for a while with a platform::ScopedBinding.
platform::Binding<ReportPresenter>& ReportPresenterBinding();

// `BoxReportStyle` for a kind beginning with "BOX" (exactly), else `ReportStyle`.
int ReportStyleFor(std::string_view kind);

// The HTML form's path in the league folder.
std::filesystem::path HtmlReportFilePath();

// Shows the report file as the preferences say, then leaves `ReportKind`
// "DATA" and automatic play stopped.
void StatReportXXX();

// Counts a showing of the program's own report window (also where it stands
// in for a desktop program that could not open the report): the window a
// report was opened from is active again after each.
void CountReportWindowShowing();

// `StatReportXXX`, true when the program's own report window showed the
// report (in either style), so the window it was opened from is active again.
bool StatReportInOwnWindow();

// Reads the whole report file into `ReportLines` (from 1) and sets
// `ReportLineTotal`; no line is dropped however long the report is.
void ReadReportIntoLines();

}  // namespace halvar::reports
