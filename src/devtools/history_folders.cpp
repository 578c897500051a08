// The history collection's folders.
#include "devtools/history_folders.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::devtools {

// Both settings are read at every call and no path is cached, so a change shows in the next path
// asked for.
std::string HistorySeasonsFolder = kDefaultHistorySeasonsFolder;
int RetirementYear = kDefaultRetirementYear;

namespace {
std::string InSeasons(const std::string& rest) { return platform::JoinWindows(HistorySeasonsFolder, rest); }
}  // namespace

std::vector<std::string> HistoryCollectionFolders() {
  // The folders carry the year after the last season: a retirement year of 2019 gives
  // BBHistory2020-Master.
  const std::string y = std::to_string(RetirementYear + 1);
  std::vector<std::string> folders = {
      InSeasons("BBHistory" + y + "-Master"),
      InSeasons("BBHistory" + y + "-5000PA-2000IP-500GP"),
      InSeasons("BBHistory" + y + "-500PA-200IP-50GP"),
      // The debut folders keep 2020 whatever the retirement year.
      InSeasons("BBHistory2020-Debut-Pre-1900"),
  };
  // Both ends are included, so this adds twelve folders, 1900s to 2010s, which with the four above
  // make the sixteen.
  for (int decade = 1900; decade <= 2010; decade += 10) {
    folders.push_back(InSeasons("BBHistory2020-Debut-" + std::to_string(decade) + "s"));
  }
  return folders;
}

std::string HistoryPlayerFile() { return InSeasons("BaseballHistory\\bbplayer"); }
std::string CareerCatalogFile() { return InSeasons("BBPlayer-Catalog\\BBPlayer-Catalog"); }
std::string CatalogCorrectionsFile() { return InSeasons("BBPlayer-Catalog\\Corrections.txt"); }
std::string CatalogMissingFile() { return InSeasons("BBPlayer-Catalog\\Missing.txt"); }
std::string CareerPlayerFile() { return InSeasons("BBPlayer-Career\\BBPlayer"); }
std::string CareerSlicePlayerFile() { return InSeasons("BBPlayer-CareerSlice\\BBplayer"); }
std::string CatalogScratchFolder() { return InSeasons("TEMP-BBPLAYER\\"); }

void MkDirDebutSubFoldersCommand_Click() {
  // The parent is never made here: without it every folder fails, silently.
  if (!platform::DirectoryExists(platform::HostPath(HistorySeasonsFolder))) return;
  // The result of each call is not looked at, so a folder that already exists or fails does not
  // keep the later ones from being tried.
  for (const auto& folder : HistoryCollectionFolders()) platform::MakeDirectory(platform::HostPath(folder));
}

namespace {
// A state reset puts both settings back together; resetting only one would leave folder names
// built from a mix of default and changed values.
const platform::StateResetRegistrar kStateReset{"history seasons folder", [] {
  HistorySeasonsFolder = kDefaultHistorySeasonsFolder;
  RetirementYear = kDefaultRetirementYear;
}};
}  // namespace

}  // namespace halvar::devtools
