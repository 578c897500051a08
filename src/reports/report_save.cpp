#include "reports/report_save.h"

#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "reports/html_page.h"
#include "reports/report_state.h"

namespace halvar::reports {

namespace {

bool EndsWithIgnoreCase(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && platform::EqualsIgnoreCase(std::string_view(text).substr(text.size() - end.size()), end);
}

SaveResult Save(const std::filesystem::path& chosen, std::string_view extension, const std::string& contents,
                bool appendAllowed, const DiskChoiceQuestion& ask) {
  const auto path = WithReportExtension(chosen, extension);
  DiskChoice choice = DiskChoice::Overwrite;
  // A file too short to hold a report is replaced without a question.
  constexpr std::uintmax_t kAskFrom = 20;
  if (platform::FileExists(path) && platform::FileLength(path) >= kAskFrom) {
    choice = ask ? ask(path, appendAllowed) : DiskChoice::Cancel;
    if (choice == DiskChoice::Append && !appendAllowed) choice = DiskChoice::Cancel;
  }
  if (choice == DiskChoice::Cancel) return SaveResult::Cancelled;

  std::string text = contents;
  if (choice == DiskChoice::Append) {
    const auto old = platform::ReadWholeFile(path);
    if (!old) {
      platform::ShowMessage(path.string() + " could not be read, so nothing was added to it.", "Report Not Saved");
      return SaveResult::Failed;
    }
    text = *old + "\r\n\r\n" + contents;
  }
  // Written whole through a temporary file: a failed save leaves the old file as it was.
  if (!platform::WriteFileAtomically(path, text)) {
    platform::ShowMessage("The report could not be written to " + path.string() + ".", "Report Not Saved");
    return SaveResult::Failed;
  }
  return SaveResult::Written;
}

}  // namespace

std::filesystem::path WithReportExtension(const std::filesystem::path& path, std::string_view extension) {
  std::string text = platform::RTrim(path.string());
  if (EndsWithIgnoreCase(text, extension)) return text;
  if (extension == ".htm" && EndsWithIgnoreCase(text, ".html")) return text;
  return text + std::string(extension);
}

std::filesystem::path ChosenReportPath(const std::string& windowsFolder, const std::string& fileName,
                                       std::string_view extension) {
  std::string name = platform::UCase(platform::RTrim(fileName));
  const std::string upperExtension = platform::UCase(std::string(extension));
  if (!EndsWithIgnoreCase(name, upperExtension)) name += upperExtension;
  return platform::HostPath(platform::JoinWindows(windowsFolder, name));
}

std::string ReportAsText() {
  const auto& v = Viewer();
  std::string text;
  if (!v.ReportHeaderText.empty()) text += v.ReportHeaderText + "\r\n";
  for (int i = 1; i <= v.ReportLineTotal && i < static_cast<int>(v.ReportLines.size()); ++i)
    text += platform::RTrim(v.ReportLines[static_cast<std::size_t>(i)]) + "\r\n";
  if (!v.ReportFooterText.empty()) text += v.ReportFooterText + "\r\n";
  return text;
}

SaveResult SaveReportAsText(const std::filesystem::path& path, const DiskChoiceQuestion& ask) {
  // The report's lines are in the code page; a page is made in UTF-8 already.
  return Save(path, ".txt", platform::Cp1252ToUtf8(ReportAsText()), true, ask);
}

SaveResult SaveReportAsHtml(const std::filesystem::path& path, const DiskChoiceQuestion& ask) {
  auto& v = Viewer();
  v.HtmlReportLineCount = v.ReportLineTotal;
  const auto page = HtmlReportPage(v.ReportLines, v.HtmlReportLineCount, v.ReportHeaderText, v.ReportFooterText);
  // Added to an existing file, the page follows the old one after two empty lines, as the text save does.
  return Save(path, ".htm", page, true, ask);
}

}  // namespace halvar::reports
