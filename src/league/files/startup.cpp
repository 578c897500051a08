#include "league/files/startup.h"

#include "league/files/era.h"
#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/league_swap.h"
#include "league/files/names.h"
#include "league/files/parks.h"
#include "league/files/phrases.h"
#include "league/files/posting_journal.h"
#include "league/files/run_access.h"
#include "league/files/program_folder.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::league {

namespace {

// A folder that holds a league: not the seasons folder itself, which is the
// current league's stand-in before any is installed.
bool IsLeagueOfItsOwn(const std::string& folder) {
  return !platform::EqualsIgnoreCase(platform::Trim(folder), platform::Trim(SeasonsFolderPath())) &&
         IsLeagueFolderPath(folder);
}

// Why this user cannot read the league folder `folder`, or "": its files
// would each be told as unreadable, with no word of the reason.
std::string UnreadableFolder(const std::string& folder) {
  const std::string why = platform::FolderReadProblem(platform::ResolveCase(platform::HostPath(folder)));
  if (why.empty()) return why;
  return "The league folder " + platform::Trim(folder) + " cannot be read (" + why +
         "): this user needs the right to list and read it. Its files have been left as they are.";
}

}  // namespace

bool LoadProgramAtStartUp(const std::filesystem::path& shippedProgramData, const std::function<void()>& whileLoading) {
  if (!InstallProgramData(shippedProgramData)) return false;
  RestorePhraseFileFromBackup();
  if (whileLoading) whileLoading();
  LoadGameSetup();
  SaveGameSetup();
  if (IsLeagueOfItsOwn(League().folders.LeagueFolder))
    if (const std::string why = UnreadableFolder(League().folders.LeagueFolder); !why.empty()) leaguefile::Report(why);
  ReplayPostingJournal();  // a posting cut off last time is finished before anything is read
  LoadMilestoneNames();  // ends by loading the setup again
  LoadPlayByPlayPhrases();
  LoadLeagueRules();
  LoadLeagueTeams();  // loads the era table and the playoff file too
  // The current league loads whole, as a switch to it does.
  if (IsLeagueOfItsOwn(League().folders.LeagueFolder)) LoadSchedule();
  LoadEraTable();
  LoadParks();
  LoadLeagueRecords();
  LoadStatCategoryNames();
  SettleSeasonLengthFactor();
  return true;
}

bool LeagueFilesDamaged() { return !League().files.DamagedFiles.empty(); }

std::string DamagedFileLine(const std::string& file) {
  if (const std::string why = platform::FileReadProblem(platform::HostPath(file)); !why.empty())
    return file + " cannot be read (" + why + ") and has been left as it is";
  return file + " is damaged and has been left as it is";
}

std::string DamagedLeagueRefusal(bool atStartUp) {
  const auto& damaged = League().files.DamagedFiles;
  if (damaged.empty()) return {};
  std::string files;
  for (std::size_t i = 0; i < damaged.size(); ++i)
    files += (i == 0 ? "" : i + 1 == damaged.size() ? " and " : ", ") + damaged[i];
  const bool one = damaged.size() == 1;
  std::string folder = platform::Trim(League().folders.LeagueFolder);
  if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  // A program file that comes with the program has its own copy to go back to.
  std::string restore;
  for (const std::string& file : damaged)
    if (const auto name = RestorableProgramFile(file))
      restore += " The program's own copy of " + *name + " is put back by \"halvar-sim restore-program-file " + *name +
                 "\", which keeps the damaged file beside it.";
  return "The league " + folder + " has not been opened: " + files +
         (one ? " is damaged and has been left as it is" : " are damaged and have been left as they are") +
         ". Nothing of the league has been changed. Put back a copy of the " +
         (one ? "file" : "files") + " from before the damage, or open another league" +
         (atStartUp ? ", then start Halvar again." : ".") + restore;
}

void PutRecentLeagueFirst(const std::string& folder) {
  // The league goes in front; the rest move down one place.
  auto& recent = League().folders.RecentLeagues;
  for (std::size_t i = recent.size() - 1; i > 1; --i) recent[i] = recent[i - 1];
  recent[1] = folder;
}

bool SwitchLeague(const std::string& folder) {
  auto& folders = League().folders;
  std::string chosen = folder;
  if (!chosen.empty() && chosen.back() != '\\') chosen += '\\';
  if (!IsLeagueOfItsOwn(chosen)) {
    platform::ShowMessage("Please select a season or hit cancel.", "Please select a season or hit cancel.");
    return false;
  }
  // A synchronisation of it cut off before is put right before it is looked at.
  PutRightCutOffSwapOf(chosen);
  // Opening a folder that is not there would make an empty league of it.
  if (!platform::DirectoryExists(platform::HostPath(chosen))) {
    platform::ShowMessage("The league folder " + chosen + " does not exist.", "Warning!");
    return false;
  }
  if (const std::string why = UnreadableFolder(chosen); !why.empty()) {
    platform::ShowMessage(why, "Warning!");
    return false;
  }
  // A league another run writes is not opened for writing: nothing of it changes.
  if (!LockLeagueForRun(chosen)) return false;
  // What the league left open before was damaged is its own affair now.
  const std::string previous = platform::UCase(folders.LeagueFolder);
  auto& damaged = League().files.DamagedFiles;
  std::erase_if(damaged, [&](const std::string& path) {
    return !previous.empty() && platform::UCase(path).starts_with(previous);
  });
  // The playoffs under way were the other league's.
  League().schedule.PlayoffMode = false;
  PutRecentLeagueFirst(chosen);
  SaveRecentLeagues();
  SaveGameSetup();
  ReplayPostingJournal();
  LoadLeagueTeams();
  SaveLeagueTeams();
  LoadLeagueRules();
  LoadSchedule();
  // The record book follows the league that is now current.
  League().records.RecordsFolder.clear();
  LoadLeagueRecords();
  // The news page of the new league would set it again, and sum the new
  // league's fielding afresh.
  League().teams.SeasonLengthFactor = 0;
  League().teams.LeagueFieldingTotals = {};
  League().teams.ReplayNorms = {};
  SettleSeasonLengthFactor();
  return true;
}

}  // namespace halvar::league
