/*
 * Makes and opens a blank league folder, and deletes a league folder, both by a name taken from
 * the program seasons folder. Each job first asks a refusal function, whose empty answer means go
 * ahead and whose text is shown to the user otherwise. A new league must be one folder name, while
 * a deletion also takes a path of several. The deletion locks the folder, backs it up, clears it
 * from the recent list and only then removes files, so a failed lock or backup leaves the league
 * untouched.
 */
#include "maintenance/league_folders.h"

#include <algorithm>
#include <filesystem>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/named_deletions.h"
#include "league/files/names.h"
#include "league/files/rules.h"
#include "league/files/run_access.h"
#include "league/files/startup.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/run_lock.h"
#include "records/league_rules_record.h"

namespace halvar::maintenance {

namespace fs = std::filesystem;

namespace {

// The names "." and ".." are refused although they hold no forbidden character, as they would lead
// to the seasons folder itself or out of it.
std::string OneElementRefusal(const std::string& name) {
  if (platform::Trim(name).empty()) return "The folder name is empty.";
  if (name == "." || name == ".." || name.find_first_of("\\/:*?\"<>|") != std::string::npos)
    return "The folder name \"" + name + "\" must be one folder name, without \\ / : * ? \" < > |.";
  return "";
}

// A folder at any depth under the seasons folder: its path from there, each element one folder name.
std::string RelativeFolderRefusal(const std::string& name) {
  // A backslash at either end sends the whole name to the single-element check, which refuses it
  // for that character.
  if (name.empty() || name.front() == '\\' || name.back() == '\\') return OneElementRefusal(name);
  // For "Old\BB1927" the first turn checks "Old" (0 to 3), the second "BB1927" (4 to 10), and from
  // = 11 ends the loop. A doubled backslash gives an empty element, which is refused.
  for (std::size_t from = 0; from <= name.size();) {
    const std::size_t to = std::min(name.find('\\', from), name.size());
    if (const std::string why = OneElementRefusal(name.substr(from, to - from)); !why.empty()) return why;
    from = to + 1;
  }
  return "";
}

// Gives no final backslash; callers add one where they need the folder form.
std::string Folder(const std::string& name) { return league::ProgramSeasonsFolderPath() + name; }

}  // namespace

// Works on the wording alone, so a refusal of this kind must end in kFolderExists with nothing
// after it.
bool IsFolderExistsRefusal(const std::string& refusal) { return refusal.ends_with(kFolderExists); }

std::string FolderRefusalTitle(const std::string& refusal, const std::string& otherwise) {
  return IsFolderExistsRefusal(refusal) ? kFolderExistsTitle : otherwise;
}

std::string BlankLeagueRefusal(const std::string& given, const std::string& seasons) {
  std::string name = given;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // No name names the seasons folder itself, which is there.
  if (name.empty()) return seasons + std::string(kFolderExists);
  if (const std::string why = OneElementRefusal(name); !why.empty()) return why;
  std::error_code ec;
  // A plain file of that name counts as well as a folder.
  if (fs::exists(platform::ResolveCase(platform::HostPath(seasons + name)), ec)) return seasons + name + std::string(kFolderExists);
  return "";
}

std::string BlankLeagueRefusal(const std::string& name) { return BlankLeagueRefusal(name, league::SeasonsFolderPath()); }

bool CreateBlankLeague(const std::string& given, std::string* message) {
  std::string name = given;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // Passes the program drive's seasons folder, where the league is made; the one-argument form
  // checks the folder from SeasonsFolderPath instead.
  if (const std::string why = BlankLeagueRefusal(name, league::ProgramSeasonsFolderPath()); !why.empty()) {
    if (message) *message = why;
    return false;
  }
  const std::string folder = Folder(name) + "\\";
  if (!platform::MakeDirectory(platform::HostPath(folder)) || !league::SwitchLeague(folder)) {
    if (message) *message = "The folder " + folder + " could not be made.";
    return false;
  }
  league::RefreshNameTables();
  // Set only after the switch, so the change lands in the new league's rules and not in those of
  // the league open before.
  league::League().rules.LeagueRules.Set(records::league_rules::StandingsAsOneDivision, 0);
  if (!league::SaveLeagueRules()) {
    if (message) *message = "The rules of " + folder + " could not be written.";
    return false;
  }
  league::League().folders.NewsUpToDateFlag = 0;
  return true;
}

// Also serves as the mark by which IsNoLeagueFolderRefusal tells a wrong name from a folder
// refused for another reason, so both must share this constant.
constexpr std::string_view kNoSeasonFolder = "Double-Click A Valid Season Folder! ";

bool IsNoLeagueFolderRefusal(const std::string& refusal) { return refusal.starts_with(kNoSeasonFolder); }

std::string DeleteLeagueRefusal(const std::string& name) {
  // Comes before any look at the disk: once each element has passed, the path cannot climb out of
  // the seasons folder.
  if (const std::string why = RelativeFolderRefusal(name); !why.empty()) return std::string(kNoSeasonFolder) + why;
  const fs::path host = platform::ResolveCase(platform::HostPath(Folder(name)));
  std::error_code ec;
  // Does not follow a link, so a link to a folder is seen as a link and refused. A missing folder
  // fails the directory test below.
  const fs::file_status st = fs::symlink_status(host, ec);
  if (st.type() == fs::file_type::symlink) return std::string(kNoSeasonFolder) + name + " is a link.";
  if (st.type() != fs::file_type::directory) return std::string(kNoSeasonFolder) + name + " is no league folder.";
  // The open league is recognised in two ways: by its path as text, ignoring case and final
  // backslashes, and by its resolved host path.
  std::string current = league::League().folders.LeagueFolder;
  while (!current.empty() && current.back() == '\\') current.pop_back();
  if (platform::EqualsIgnoreCase(current, Folder(name)) ||
      platform::ResolveCase(platform::HostPath(league::League().folders.LeagueFolder)) == host)
    return "You Can't Delete The Active League Folder!";
  for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
    const auto type = it->symlink_status(ec).type();
    // A folder inside (a backup) stays, and so does the league folder round it.
    if (type == fs::file_type::directory) continue;
    if (type != fs::file_type::regular) return "The folder " + name + " holds " + it->path().filename().string() + ", which is no plain file; it is left as it is.";
  }
  // An error ends the loop early, so a folder that was only partly listed is refused too.
  if (ec) return "The folder " + name + " could not be listed.";
  return "";
}

// Takes regular files directly in the folder; links and folders are left out. The lock file is
// listed if it is there.
std::vector<std::string> LeagueFolderFiles(const std::string& name) {
  std::vector<std::string> files;
  const fs::path host = platform::ResolveCase(platform::HostPath(Folder(name)));
  std::error_code ec;
  for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec))
    if (it->symlink_status(ec).type() == fs::file_type::regular) files.push_back(it->path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

namespace {
bool HoldsFolders(const fs::path& host) {
  std::error_code ec;
  for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec))
    if (it->symlink_status(ec).type() == fs::file_type::directory) return true;
  return false;
}
}  // namespace

// The checks run again here, so a caller need not have asked DeleteLeagueRefusal first. From the
// lock on, each early return must release it.
FolderDeletion DeleteLeagueFolder(const std::string& name, std::time_t when) {
  FolderDeletion out;
  out.message = DeleteLeagueRefusal(name);
  if (!out.message.empty()) return out;
  const fs::path host = platform::ResolveCase(platform::HostPath(Folder(name)));
  // No other run may have the league open while it goes.
  const platform::LockResult lock = platform::LockFolder(host, league::kLeagueLockFileName);
  if (lock.outcome != platform::LockOutcome::Taken) {
    out.message = "The league " + Folder(name) + " is in use by another run; nothing was deleted.";
    return out;
  }
  out.backup = BackUpLeague(Folder(name), "delete", when);
  if (!out.backup.ok) {
    platform::UnlockFolder(host);
    out.message = "Nothing was deleted: " + out.backup.error + ".";
    return out;
  }
  // The recent list forgets the folder before any file goes.
  auto& recent = league::League().folders.RecentLeagues;
  // Entries count from 1, and at most ten are looked at. Each is compared with and without a final
  // backslash, as the list may hold either form.
  for (std::size_t i = 1; i < recent.size() && i <= 10; ++i)
    if (platform::EqualsIgnoreCase(recent[i], Folder(name)) || platform::EqualsIgnoreCase(recent[i], Folder(name) + "\\"))
      recent[i].clear();
  league::SaveRecentLeagues();
  const std::vector<std::string> files = LeagueFolderFiles(name);
  int deleted = 0;
  for (const std::string& file : files) {
    // Still held by this run; it goes after the unlocking below.
    if (file == league::kLeagueLockFileName) continue;
    // A file refused here stays and is not counted. If the folder holds no folders, its removal
    // below then fails and is reported.
    if (!league::DeletionRefusal(host, file).empty()) continue;
    if (league::RemoveListedFile(host / file)) ++deleted;
  }
  platform::UnlockFolder(host);
  platform::RemoveFile(host / league::kLeagueLockFileName);
  std::error_code ec;
  // A folder that still holds folders is left in place, emptied of its files.
  if (!fs::remove(host, ec) && !HoldsFolders(host)) {
    out.message = "The folder " + Folder(name) + " could not be removed" + (ec ? ": " + ec.message() : "") +
                  "; the copy " + out.backup.windowsPath + " holds it as it was.";
    return out;
  }
  // Counts the files removed, without the lock file. done is also true when the folder stays
  // because of folders inside it.
  out.files = deleted;
  out.done = true;
  return out;
}

}  // namespace halvar::maintenance
