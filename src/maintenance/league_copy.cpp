/*
 * Copies the current league's folder to a target folder and opens the copy as the current league.
 * The refusals are worked out first, then the files go into a part folder beside the target, where
 * a playoff copy is also wiped. The finished part folder is renamed to the target or, if the
 * target holds files, emptied into it file by file, and SwitchLeague comes last. The code works
 * from the shared league state; the wipe points its LeagueFolder at the part folder for a while
 * and puts it back before returning.
 */
#include "maintenance/league_copy.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/named_deletions.h"
#include "league/files/posting_journal.h"
#include "league/files/startup.h"
#include "maintenance/league_folders.h"
#include "league/ratings/season_usage.h"
#include "maintenance/season_reset.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/run_lock.h"
#include "records/playoff_record.h"
#include "records/team_record.h"

namespace halvar::maintenance {

namespace {

namespace fs = std::filesystem;
namespace lf = league::leaguefile;
namespace tm = records::team;

constexpr const char* kLockFileName = "League.lock";
constexpr const char* kPartSuffix = ".copying";

// An empty string becomes a lone backslash, and a path that has its backslash gets no second one,
// so two results can be compared as text.
std::string WithSlash(std::string s) {
  s = platform::RTrim(s);
  if (s.empty() || s.back() != '\\') s += '\\';
  return s;
}
std::string WithoutSlash(std::string s) {
  s = platform::Trim(s);
  while (!s.empty() && s.back() == '\\') s.pop_back();
  return s;
}

// Looks only at regular files directly in the folder: one that holds nothing but folders counts as
// holding none, and so does a missing one.
bool HoldsFiles(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file(ec)) return true;
  return false;
}

// The clubs of the bracket in use: its entrants of both sides.
std::vector<int> BracketTeams() {
  const auto& p = league::League().playoffs;
  // Clamped because the number indexes the table: a CurrentBracket of 0 reads bracket 1.
  const int bracket = std::clamp(p.CurrentBracket, 1, records::playoff::kBrackets);
  const auto& record = p.PlayoffTable[static_cast<std::size_t>(bracket)];
  // Holds 32 entries, unfilled places included, so callers must test the range or look for a given
  // club rather than count them.
  std::vector<int> teams;
  for (std::size_t i = 0; i < 16; ++i) {
    teams.push_back(record.Get(records::playoff::FirstEntrants, i));
    teams.push_back(record.Get(records::playoff::SecondEntrants, i));
  }
  return teams;
}

// The season wiped from the copy at `folder`, and every club outside the
// bracket freed, as one commit of the copy's own journal.
std::string WipeCopy(const std::string& folder) {
  // ZeroStats is given no folder, so the shared LeagueFolder has to name the copy while it runs.
  auto& folders = league::League().folders;
  const std::string current = folders.LeagueFolder;
  const std::vector<int> keep = BracketTeams();
  const fs::path host = platform::HostPath(folder);
  folders.LeagueFolder = folder;
  // The wiped statistics and the freed clubs belong to one transaction: a failure in either step
  // aborts both.
  platform::BeginFileTransaction();
  std::string failed;
  if (!ZeroStats()) failed = "wiping the copy's statistics";
  if (failed.empty()) {
    const auto teams = lf::ReadIfPresent(lf::InFolder(folder, tm::kFileName).host);
    if (!teams) failed = "reading the copy's " + std::string(tm::kFileName);
    else {
      std::string after = *teams;
      records::TeamRecord team;
      for (int t = 1; t <= tm::kLeagueTeams; ++t) {
        if (std::find(keep.begin(), keep.end(), t) != keep.end()) continue;
        // Clubs are numbered from 1. The whole record is read, only its city and active mark
        // change, and it goes back into the text in memory, so its other fields stay as copied.
        lf::GetRecord(after, tm::kRecordLength, t, team.span());
        team.Set(tm::City, "");
        team.Set(tm::Active, std::uint8_t{0});
        lf::PutRecord(after, tm::kRecordLength, t, team.span());
      }
      if (after != *teams && !platform::WriteFileAtomically(lf::InFolder(folder, tm::kFileName).host, after))
        failed = "writing the copy's " + std::string(tm::kFileName);
    }
  }
  if (failed.empty()) {
    // Pending deletions are finished only after a successful commit, while the journal is closed
    // whether the commit succeeded or not.
    const auto r = platform::CommitFileTransaction(league::PostingJournalPath());
    if (r.outcome != platform::CommitOutcome::Committed) failed = "writing " + r.failedPath;
    else league::FinishDeletions(host);
    platform::CloseFileJournal();
  } else {
    platform::AbortFileTransaction();
  }
  // Reached on success and failure alike. Left out, the run would go on working in the part
  // folder, which the caller renames or removes.
  folders.LeagueFolder = current;
  return failed;
}

}  // namespace

// One club number from 1 to kLeagueTeams in the bracket in use is enough to allow the copy. The
// search through the other brackets only decides which refusal is given.
std::string PlayoffCopyRefusal() {
  for (int t : BracketTeams())
    if (t >= 1 && t <= tm::kLeagueTeams) return "";
  const auto& table = league::League().playoffs.PlayoffTable;
  bool any = false;
  for (int b = 1; b <= records::playoff::kBrackets; ++b)
    for (std::size_t i = 0; i < 16; ++i)
      any = any || table[static_cast<std::size_t>(b)].Get(records::playoff::FirstEntrants, i) > 0 ||
            table[static_cast<std::size_t>(b)].Get(records::playoff::SecondEntrants, i) > 0;
  if (!any) return "The playoff brackets are empty!";
  // Another block holds clubs, but the copy keeps the one in use's: it would hold none.
  const int bracket = std::clamp(league::League().playoffs.CurrentBracket, 1, records::playoff::kBrackets);
  // The highest bracket number is shown as the Finals, the others by their number.
  const std::string name = bracket == records::playoff::kBrackets ? "Finals" : "Bracket " + std::to_string(bracket);
  return name + " holds no club in its series, and a playoff copy keeps only those clubs: pair it first (playoffs pair " +
         std::to_string(bracket) + "); nothing was copied.";
}

std::string ProposedCopyFolder(bool playoff) {
  return WithoutSlash(league::League().folders.LeagueFolder) + (playoff ? "PlayoffBackup\\" : "Backup\\");
}

// A backslash or colon marks a path, which is taken as typed. Empty input gives the seasons folder
// itself, which CopyRefusal turns down.
std::string CopyTargetFolder(const std::string& typed) {
  const std::string t = platform::Trim(typed);
  if (t.find('\\') == std::string::npos && t.find(':') == std::string::npos)
    return WithSlash(league::SeasonsFolderPath() + t);
  return WithSlash(t);
}

bool CopyTargetHoldsFiles(const std::string& target) { return HoldsFiles(platform::HostPath(WithSlash(target))); }

std::string CopyRefusal(const std::string& target, bool overwrite) {
  const std::string t = WithSlash(target);
  const std::string seasons = WithSlash(league::SeasonsFolderPath());
  const std::string current = WithSlash(league::League().folders.LeagueFolder);
  if (!league::IsLeagueFolderPath(t)) return t + " is not a folder path the league files can use!";
  if (platform::UCase(t) == platform::UCase(seasons)) return "Select a folder inside the seasons folder, not the seasons folder itself!";
  const fs::path host = platform::HostPath(t);
  // A file of the target's name, typed without the final backslash, is there already.
  std::error_code fileEc;
  if (fs::is_regular_file(platform::HostPath(WithoutSlash(t)), fileEc)) return WithoutSlash(t) + std::string(kFolderExists);
  // The only check that overwrite lifts; the others hold even after the user agreed to replace
  // files.
  if (HoldsFiles(host) && !overwrite) return t + std::string(kFolderExists);
  // Taken over (or empty, or inside it), the current league would be copied onto itself.
  if (platform::UCase(t).starts_with(platform::UCase(current))) return t + " is the current league or lies inside it!";
  std::error_code ec;
  if (!fs::is_directory(host.parent_path(), ec)) return "The folder " + WithoutSlash(t) + " cannot be made: its parent folder is missing!";
  return "";
}

std::vector<std::string> CopiedFiles(bool playoff) {
  std::vector<std::string> names;
  const fs::path host = platform::HostPath(league::League().folders.LeagueFolder);
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(host, ec)) {
    if (!e.is_regular_file(ec)) continue;
    const std::string name = e.path().filename().string();
    if (name == kLockFileName) continue;
    // A journal file goes along only while the league's journal is pending.
    if (league::IsPostingJournalFile(name) && !platform::FileJournalPending(host / league::kPostingJournalFileName))
      continue;
    if (playoff && platform::UCase(platform::Right(name, 3)) == "BOX") continue;
    names.push_back(name);
  }
  // Sorted without regard to case, so the order of copying does not hang on the order in which the
  // folder is listed.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return platform::UCase(a) < platform::UCase(b); });
  return names;
}

CopyOutcome CopyLeague(const std::string& typedTarget, bool playoff, bool overwrite) {
  CopyOutcome out;
  const std::string target = WithSlash(typedTarget);
  if (const std::string refusal = CopyRefusal(target, overwrite); !refusal.empty()) {
    out.message = refusal;
    return out;
  }
  if (playoff) {
    out.message = PlayoffCopyRefusal();
    if (!out.message.empty()) return out;
  }
  const std::string source = WithSlash(league::League().folders.LeagueFolder);
  const fs::path from = platform::HostPath(source);
  const std::string partFolder = WithoutSlash(target) + kPartSuffix + "\\";
  const fs::path part = platform::HostPath(partFolder);
  std::error_code ec;
  // A part folder that is there already is neither reused nor cleared. Since this returns before
  // undo exists, undo can only remove a folder made by this call.
  if (fs::exists(part, ec)) {
    out.message = "The folder " + WithoutSlash(partFolder) + " is in the way of the copy; nothing was copied.";
    return out;
  }
  // Everything made so far goes again: the one folder this copy made.
  auto undo = [&] { fs::remove_all(part, ec); };
  if (!fs::create_directory(part, ec)) {
    out.message = "The folder " + WithoutSlash(partFolder) + " could not be made; nothing was copied.";
    return out;
  }
  for (const std::string& name : CopiedFiles(playoff)) {
    // One file that cannot be read or written gives up the whole copy; the target has not been
    // touched yet.
    const auto bytes = platform::ReadWholeFile(from / name);
    if (!bytes || !platform::WriteFileAtomically(part / name, *bytes)) {
      undo();
      out.message = "The file " + source + name + " could not be copied; nothing was copied and the current league is " +
                    "as it was.";
      return out;
    }
    ++out.files;
  }
  if (playoff) {
    // Wiped before it is put in place, so the target does not receive clubs or statistics that a
    // failed wipe left behind.
    const std::string failed = WipeCopy(partFolder);
    if (!failed.empty()) {
      undo();
      out.message = "The playoff copy stopped at " + failed + "; nothing was copied.";
      return out;
    }
  }
  const fs::path to = platform::HostPath(target);
  if (HoldsFiles(to)) {
    // Over a folder holding files, file by file; a league another run has open there is left alone.
    if (platform::LockFolder(to, kLockFileName).outcome != platform::LockOutcome::Taken) {
      undo();
      out.message = "The league in " + target + " is in use by another run; nothing was copied.";
      return out;
    }
    // The paths are gathered first because moving files out of a folder while iterating over it
    // may upset the iteration.
    std::vector<fs::path> made;
    for (const auto& e : fs::directory_iterator(part, ec)) made.push_back(e.path());
    for (const fs::path& f : made) {
      // Replaces a file of the same name and leaves the target's others alone. The first failure
      // ends the loop, and files moved before it stay in the target.
      fs::rename(f, to / f.filename(), ec);
      if (ec) break;
    }
    platform::UnlockFolder(to);
    if (ec) {
      undo();
      out.message = "The copy could not be put in place in " + target + "; part of it may be there.";
      return out;
    }
    undo();
    // undo reports into the same ec, so a trouble in removing the emptied part folder would
    // otherwise pass for a failed move below.
    ec.clear();
  } else {
    // A target holding only folders is not removed; the rename onto it then fails and is reported
    // below. A successful rename clears whatever error this call left.
    fs::remove(to, ec);  // an empty folder only
    fs::rename(part, to, ec);
  }
  if (ec) {
    undo();
    out.message = "The copy could not be put in place as " + target + "; nothing was copied.";
    return out;
  }
  // The copy is in place by now and stays there if it cannot be opened; done remains false.
  if (!league::SwitchLeague(target)) {
    out.message = "The league was copied to " + target + " but could not be opened there.";
    return out;
  }
  out.done = true;
  out.folder = league::League().folders.LeagueFolder;
  return out;
}

}  // namespace halvar::maintenance
