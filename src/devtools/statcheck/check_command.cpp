// The check command.
#include "devtools/statcheck/check_command.h"

#include <cstdio>

#include "devtools/statcheck/stat_check.h"
#include "platform/encoding.h"

namespace halvar::devtools {

int CheckCommand(const std::vector<std::string>& args) {
  const bool figures = args.size() >= 2 && args.size() <= 3 && args[1] == "--figures";
  auto only = statcheck::CountedLeague::Both;
  if (figures && args.size() == 3) {
    if (args[2] == "NL") only = statcheck::CountedLeague::First;
    else if (args[2] == "AL") only = statcheck::CountedLeague::Second;
    else {
      std::fprintf(stderr, "halvar-sim: check --figures takes NL or AL\n");
      return 2;
    }
  }
  if (args.size() > 1 && !figures) {
    std::fprintf(stderr, "halvar-sim: check takes no arguments but --figures [NL|AL]\n");
    return 2;
  }
  if (figures) {
    const auto outcome = statcheck::RunLeagueFigures(only);
    if (!outcome.Written) {
      std::fprintf(stderr, "halvar-sim: %s\n", platform::Cp1252ToUtf8(outcome.Problem).c_str());
      return 1;
    }
    std::fputs(outcome.Report.c_str(), stdout);
    return 0;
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
