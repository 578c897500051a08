#include "opening/season_list.h"

#include <algorithm>
#include <filesystem>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/paths.h"

namespace halvar::opening {

SeasonList OpeningSeasonList(const std::string& currentText) {
  SeasonList list;
  list.text = currentText;
  std::vector<std::string>& kept = league::League().folders.SeasonFolderNames;
  kept.clear();
  const std::string seasons = league::SeasonsFolderPath();
  // A folder or an entry that cannot be read ends the list where it got to,
  // the chooser's text left as it was.
  bool failed = false;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(platform::HostPath(seasons), ec), end; it != end; it.increment(ec)) {
    if (ec) break;
    std::error_code kind;
    const bool folder = it->is_directory(kind);
    if (kind) {
      failed = true;
      break;
    }
    if (folder) list.items.push_back(it->path().filename().string());
  }
  failed = failed || static_cast<bool>(ec);
  // The system gives folders in no order of its own: the chooser lists them by name.
  std::stable_sort(list.items.begin(), list.items.end(), [](const std::string& a, const std::string& b) {
    return platform::UCase(a) < platform::UCase(b);
  });
  list.kept.assign(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(std::min(list.items.size(), kKeptSeasonNames)));
  kept = list.kept;
  if (failed) return list;
  const std::string& folder = league::League().folders.LeagueFolder;
  if (list.text.empty() && folder.size() > seasons.size()) list.text = folder.substr(seasons.size());
  return list;
}

}  // namespace halvar::opening
