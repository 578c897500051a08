// Saving the report the window holds as a text file or an HTML page the user
// names. An existing file is never replaced or added to without asking, the
// path is kept as typed, and a write that fails says so.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace halvar::reports {

enum class DiskChoice { Overwrite, Append, Cancel };

// Asked when the chosen file already holds something; `appendAllowed` is false
// for an HTML page, which cannot take a second document.
using DiskChoiceQuestion = std::function<DiskChoice(const std::filesystem::path& path, bool appendAllowed)>;

enum class SaveResult { Written, Cancelled, Failed };

// `path` with `extension` (".txt", ".htm") added unless it ends in it or, for
// ".htm", in ".html"; letter case as typed.
std::filesystem::path WithReportExtension(const std::filesystem::path& path, std::string_view extension);

// The file the save dialog's folder (in its drive form) and name give: the
// name, blanks after it dropped, in capitals with `extension` (".txt",
// ".htm") added unless it ends in it; "standings.txt" gives "STANDINGS.TXT".
std::filesystem::path ChosenReportPath(const std::string& windowsFolder, const std::string& fileName,
                                       std::string_view extension);

// The text file: header (when set), report lines 1 to `ReportLineTotal`
// without trailing blanks, footer (when set), each ended by CR LF.
std::string ReportAsText();

// Writes the report to `path` (extension added); a failure is told in a message.
SaveResult SaveReportAsText(const std::filesystem::path& path, const DiskChoiceQuestion& ask);
SaveResult SaveReportAsHtml(const std::filesystem::path& path, const DiskChoiceQuestion& ask);

}  // namespace halvar::reports
