// Feed tools' commits with the replaced files kept beside them.
#include "devtools/feeds/feed_commit.h"

#include <ctime>
#include <filesystem>

#include "devtools/devtool_tools.h"
#include "league/files/league_file_io.h"

namespace halvar::devtools::feeds {

namespace fs = std::filesystem;

// Copies the league files a tool may replace to dated names beside them, then runs the tool's
// change as one commit. The copies must come first, since afterwards the old bytes may be gone.
// They stay when the commit succeeds and are removed when it fails.
std::vector<std::string> ClubFiles() {
  return {"Teamdata", "BBPLAYER", "BBPlayer2", "BBPLAYER-Playoff", "BBPitchCounts", "BBManager"};
}

bool FeedCommit(const std::string& what, DevtoolOutput& out, const std::vector<std::string>& files,
                const std::function<bool(std::string* problem)>& body) {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, ".%Y%m%d-%H%M%S", &tm);
  std::vector<fs::path> kept;
  const auto dropKept = [&] {
    std::error_code ec;
    for (const fs::path& p : kept) fs::remove(p, ec);
  };
  for (const std::string& name : files) {
    const auto where = league::leaguefile::InLeagueFolder(name);
    const fs::path& file = where.host;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    fs::path copy = file;
    copy += stamp;
    // A name already taken gets a number, starting at 2: "<name>.<stamp>", then
    // "<name>.<stamp>-2", then "-3". Starting again from `file` keeps the suffixes from piling up.
    for (int n = 2; fs::exists(copy, ec); ++n) {
      copy = file;
      copy += std::string(stamp) + "-" + std::to_string(n);
    }
    // The disk's bytes: nothing of this run is on them yet.
    fs::copy_file(file, copy, ec);
    // One failed copy ends the run before `body` is called, so no change is made without its
    // copies.
    if (ec) {
      dropKept();
      out.Message(where.windowsPath + " could not be kept beside itself (" + ec.message() + "). Nothing of the " + what +
                  " was written.");
      return false;
    }
    kept.push_back(copy);
  }
  if (tools::InLeagueCommit(what, out, body)) return true;
  dropKept();
  return false;
}

}  // namespace halvar::devtools::feeds
