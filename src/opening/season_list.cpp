#include "opening/season_list.h"

#include <algorithm>
#include <filesystem>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/paths.h"

namespace halvar::opening {

namespace {

// The scan both lists share; false where a folder or an entry could not be read.
bool ScanSeasonFolders(std::vector<std::string>& names) {
  // A folder or an entry that cannot be read ends the list where it got to.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(platform::HostPath(league::SeasonsFolderPath()), ec), end; it != end;
       it.increment(ec)) {
    if (ec) break;
    const bool folder = it->is_directory(ec);
    if (ec) break;
    if (folder) names.push_back(it->path().filename().string());
  }
  // The system gives folders in no order of its own: the chooser lists them by name.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return platform::UCase(a) < platform::UCase(b);
  });
  return !ec;
}

}  // namespace

std::vector<std::string> SeasonFolderList() {
  std::vector<std::string> names;
  ScanSeasonFolders(names);
  return names;
}

SeasonList OpeningSeasonList(const std::string& currentText) {
  SeasonList list;
  list.text = currentText;
  std::vector<std::string>& kept = league::League().folders.SeasonFolderNames;
  kept.clear();
  const bool read = ScanSeasonFolders(list.items);
  list.kept.assign(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(std::min(list.items.size(), kKeptSeasonNames)));
  kept = list.kept;
  // After a failed read the chooser's text is left as it was.
  if (!read) return list;
  const std::string seasons = league::SeasonsFolderPath();
  const std::string& folder = league::League().folders.LeagueFolder;
  if (list.text.empty() && folder.size() > seasons.size()) list.text = folder.substr(seasons.size());
  return list;
}

}  // namespace halvar::opening
