/*
 * Copies a league folder into a time-stamped zip archive in the backups folder and proves the copy
 * by reading it back. All files are held in memory from the listing to the final comparison, so
 * the archive is checked against the very bytes that were gathered. `ok` is set only at the end,
 * and every earlier return carries an error text. The archive's paths are filled in before
 * writing, so a caller must go by `ok` and not by them.
 */
#include "league/files/league_backup.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/run_access.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"

namespace halvar::league {

namespace fs = std::filesystem;

namespace {

// The league folder's last name: what the archive is called after.
std::string LeagueName(const std::string& folder) {
  // Final separators go first, or the last name would come out empty: "C:\S\BB1927\" gives
  // "BB1927".
  std::string f = folder;
  while (!f.empty() && (f.back() == '\\' || f.back() == '/')) f.pop_back();
  const auto cut = f.find_last_of("\\/");
  return cut == std::string::npos ? f : f.substr(cut + 1);
}

// Local time, with `tm_year` counted from 1900 and `tm_mon` from 0: 121 and 2 give "2021-03". Zero
// padding makes the stamps sort by time as text.
std::string Stamp(std::time_t when) {
  std::tm t{};
  localtime_r(&when, &t);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

}  // namespace

std::string BackupsFolderPath() {
  return League().folders.DataDrive + std::string(kDataRootFolder) + "\\Backups\\";
}

LeagueBackup BackUpLeague(const std::string& leagueFolder, const std::string& tool, std::time_t when) {
  LeagueBackup result;
  const fs::path folder = platform::HostPath(leagueFolder);
  std::error_code ec;
  if (!fs::is_directory(folder, ec) || fs::is_symlink(folder, ec)) {
    result.error = "the league folder " + leagueFolder + " is not a folder";
    return result;
  }
  std::vector<platform::ZipMember> members;
  // The journals of commits already made (the run's own start-up among them)
  // are no part of the league, as a copy of it leaves them out too.
  const bool journalPending = platform::FileJournalPending(folder / kPostingJournalFileName);
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // `symlink_status` does not follow links, so links are skipped along with folders. A folder is
    // kept only through the paths of its files; an empty one leaves no trace.
    if (it->symlink_status(ec).type() != fs::file_type::regular) continue;
    const fs::path rel = fs::relative(it->path(), folder, ec);
    if (rel == kLeagueLockFileName) continue;
    // Journal files are skipped only at the top of the league folder, and only when no journal is
    // pending; a pending one is archived with the files.
    if (!journalPending && rel.parent_path().empty() && IsPostingJournalFile(rel.string())) continue;
    // One unreadable file fails the whole backup, before any archive is begun.
    const auto bytes = platform::ReadWholeFile(it->path());
    if (!bytes) {
      result.error = "the file " + platform::ShownPathOf(it->path()) + " could not be read";
      return result;
    }
    members.push_back({rel.generic_string(), *bytes});
  }
  // Catches a listing that broke off early. The comparison at the end could not, as it knows only
  // the members gathered here.
  if (ec) {
    result.error = "the league folder could not be listed: " + ec.message();
    return result;
  }
  std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  const std::string backups = BackupsFolderPath();
  const fs::path backupsHost = platform::HostPath(backups);
  if (!platform::MakeDirectory(backupsHost)) {
    result.error = "the folder " + backups + " could not be made";
    return result;
  }
  // Two copies in one second are told apart by a number.
  std::string name = LeagueName(leagueFolder) + "-" + tool + "-" + Stamp(when);
  std::string file = name + ".zip";
  // With "X.zip" taken the next name tried is "X-2.zip", then "X-3.zip".
  for (int n = 2; fs::exists(backupsHost / file, ec); ++n) file = name + "-" + std::to_string(n) + ".zip";
  result.archive = backupsHost / file;
  result.windowsPath = backups + file;
  std::string error;
  if (!platform::ZipMembers(result.archive, members, static_cast<std::int64_t>(when), &error)) {
    // A failed write may leave part of an archive, which must not stay among the backups.
    fs::remove(result.archive, ec);
    result.error = "the copy " + result.windowsPath + " could not be written" + (error.empty() ? "" : ": " + error);
    return result;
  }
  const auto back = platform::ReadZipMembers(result.archive, &error);
  // Members are compared by position, names and bytes both, so the archive must give them back in
  // the sorted order they were written in.
  bool same = back && back->size() == members.size();
  for (std::size_t i = 0; same && i < members.size(); ++i)
    same = (*back)[i].name == members[i].name && (*back)[i].bytes == members[i].bytes;
  if (!same) {
    fs::remove(result.archive, ec);
    result.error = "the copy " + result.windowsPath + " did not read back as the league's files" +
                   (error.empty() ? "" : ": " + error);
    return result;
  }
  result.ok = true;
  result.files = static_cast<int>(members.size());
  return result;
}

}  // namespace halvar::league
