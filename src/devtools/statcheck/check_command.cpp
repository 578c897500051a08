// The check command.
#include "devtools/statcheck/check_command.h"

#include <cstdio>

#include "devtools/statcheck/stat_check.h"
#include "platform/encoding.h"

namespace halvar::devtools {

int CheckCommand(const std::vector<std::string>& args) {
  if (args.size() > 1) {
    std::fprintf(stderr, "halvar-sim: check takes no arguments\n");
    return 2;
  }
  const auto outcome = statcheck::RunLeagueStatCheck();
  if (!outcome.Written) {
    std::fprintf(stderr, "halvar-sim: %s\n", platform::Cp1252ToUtf8(outcome.Problem).c_str());
    return 1;
  }
  // The file's lines end in CR LF; the terminal gets plain line ends.
  std::string text;
  for (char c : outcome.Report)
    if (c != '\r') text += c;
  std::fputs(text.c_str(), stdout);
  if (!outcome.CaptionNotices.empty())
    std::fprintf(stderr, "Out of position: %s\n", platform::Cp1252ToUtf8(outcome.CaptionNotices).c_str());
  return 0;
}

}  // namespace halvar::devtools
