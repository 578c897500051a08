#include "league/files/league_swap.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/run_lock.h"
#include "platform/state_reset.h"

namespace halvar::league {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMarkHeading = "halvar league swap";
constexpr const char* kRemovalMarkSuffix = ".Swap.mark";

struct Mark {
  std::string role;    // "copy": the rebuilt league
  std::string league;  // the league folder's name
  std::string copy;    // the working copy's name
  std::string kept;    // where the league as it was goes; empty until the copy is whole
  std::string run;     // the swap's own: the marks of one swap name the same
};

std::string MarkText(const Mark& m) {
  return std::string(kMarkHeading) + "\nrole " + m.role + "\nleague " + m.league + "\ncopy " + m.copy + "\nkept " +
         m.kept + "\nrun " + m.run + "\n";
}

std::optional<Mark> ReadMark(const fs::path& folder, const std::string& file = kSwapMarkFileName) {
  const auto text = platform::ReadWholeFile(folder / file);
  if (!text || !text->starts_with(std::string(kMarkHeading) + "\n")) return std::nullopt;
  std::map<std::string, std::string> values;
  std::size_t at = kMarkHeading.size() + 1;
  while (at < text->size()) {
    std::size_t end = text->find('\n', at);
    if (end == std::string::npos) end = text->size();
    const std::string line = text->substr(at, end - at);
    const std::size_t blank = line.find(' ');
    values[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
    at = end + 1;
  }
  Mark m{values["role"], values["league"], values["copy"], values["kept"], values["run"]};
  if (m.role != "copy" || m.league.empty() || m.copy.empty() || m.run.empty()) return std::nullopt;
  return m;
}

// Written whole through a file of its own and a rename, both on the disk
// before it returns: never through a transaction, which would hold it back.
bool WriteMark(const fs::path& folder, const Mark& m, std::string& why) {
  const fs::path mark = folder / kSwapMarkFileName;
  const fs::path temp = folder / (std::string(kSwapMarkFileName) + ".new");
  const std::string text = MarkText(m);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                 ::fsync(fd) == 0;
  if (fd >= 0 && ::close(fd) != 0) written = false;
  std::error_code ec;
  if (written) fs::rename(temp, mark, ec);
  platform::ForgetLooks();
  if (!written || ec || !platform::SyncFolder(folder)) {
    fs::remove(temp, ec);
    why = "the mark of " + folder.filename().string() + " could not be written";
    return false;
  }
  return true;
}

bool RemoveMark(const fs::path& folder) {
  std::error_code ec;
  fs::remove(folder / kSwapMarkFileName, ec);
  platform::ForgetLooks();
  return !ec && platform::SyncFolder(folder);
}

std::string RunName() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(::getpid()) + "-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() == fs::file_type::directory;
}

// Where a working copy's mark waits while the copy, emptied, is removed: beside it.
fs::path RemovalMarkOf(const fs::path& folder) {
  return folder.parent_path() / (folder.filename().string() + kRemovalMarkSuffix);
}

// Everything in the folder but its mark; then the mark steps out beside it,
// so that the folder, empty, goes while a mark still names it; then that
// mark. A removal cut off at any step is finished by the next start, and a
// folder someone filled meanwhile is not removed.
bool RemoveMarkedFolder(const fs::path& folder, std::string& why) {
  std::error_code ec;
  const fs::path beside = RemovalMarkOf(folder);
  if (IsFolder(folder)) {
    auto there = [](const fs::path& p) {
      std::error_code looked;
      return fs::exists(fs::symlink_status(p, looked));
    };
    fs::path mark = folder / kSwapMarkFileName;
    if (!there(mark)) mark = folder / (std::string(kSwapMarkFileName) + ".new");
    if (there(mark)) {
      std::vector<fs::path> rest;
      for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path() != mark) rest.push_back(entry.path());
      for (const fs::path& p : rest)
        if (!ec) fs::remove_all(p, ec);
      std::string taken;
      if (!ec && !platform::RenameFolderToFreeName(mark, beside, taken))
        fs::remove(mark, ec);  // the name beside is someone else's: the mark goes here, last but one
      if (!ec) fs::remove(folder, ec);
    } else {
      // Its mark stepped out before a cut: only the folder left empty is this removal's.
      std::error_code filled;
      fs::remove(folder, filled);
    }
  }
  if (!ec) fs::remove(beside, ec);  // gone already is no error
  platform::ForgetLooks();
  if (ec) {
    why = "the folder " + platform::ShownPathOf(folder) + " could not be removed: " + ec.message();
    return false;
  }
  platform::SyncFolder(folder.parent_path());
  return true;
}

struct MarkedFolder {
  fs::path path;
  Mark mark;
};

// The folders of the league's swaps: the league itself and the folders beside
// it whose mark names the league and the folder by the name it has now.
std::vector<MarkedFolder> MarkedFolders(const fs::path& league) {
  std::vector<MarkedFolder> found;
  const std::string name = league.filename().string();
  auto consider = [&](const fs::path& folder) {
    if (!IsFolder(folder)) return;
    // A working copy cut off while its first mark was written holds it whole in the mark's new file.
    auto mark = ReadMark(folder);
    if (!mark && folder != league) mark = ReadMark(folder, std::string(kSwapMarkFileName) + ".new");
    if (!mark || mark->league != name) return;
    const std::string own = folder.filename().string();
    if (own != name && own != mark->copy) return;
    found.push_back({folder, *mark});
  };
  consider(league);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(league.parent_path(), ec)) {
    const std::string own = entry.path().filename().string();
    if (own.size() <= name.size() || !own.starts_with(name + ".")) continue;
    if (!own.ends_with(kRemovalMarkSuffix)) {
      consider(entry.path());
      continue;
    }
    // A working copy's removal cut off after its mark stepped out beside it.
    const auto mark = ReadMark(league.parent_path(), own);
    if (mark && mark->league == name && own == mark->copy + std::string(kRemovalMarkSuffix) && !IsFolder(entry.path()))
      found.push_back({league.parent_path() / mark->copy, *mark});
  }
  return found;
}

// The league as it was, left by the exchange at the copy's name, to its kept
// name; then the new league's mark goes. Each step is done again by the next
// start when cut off: the folder at the copy's name can be none but the
// league as it was while the new league carries its mark.
std::string FinishSwap(const fs::path& league, const Mark& mark, fs::path& kept) {
  std::string why;
  if (mark.kept.empty()) return "its mark names no folder for the league as it was";
  const fs::path parked = league.parent_path() / mark.copy;
  kept = league.parent_path() / mark.kept;
  if (IsFolder(parked) && !ReadMark(parked)) {
    // A name taken since the swap chose it: the next free one of its kind.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(kept, ec)))
      kept = FreeNameBeside(league, mark.kept.substr(std::min(mark.kept.size(), league.filename().string().size())));
    if (!platform::RenameFolderToFreeName(parked, kept, why))
      return "the league as it was could not be moved to " + kept.filename().string() + ": " + why;
    SwapStepReached(SwapStep::KeptRenamed);
    platform::SyncFolder(league.parent_path());
    SwapStepReached(SwapStep::KeptSynced);
  }
  RemoveMark(league);
  SwapStepReached(SwapStep::LeagueMarkRemoved);
  return "";
}

// The league folders whose swaps this run has looked at.
std::set<std::string> gLookedAt;
const platform::StateResetRegistrar kLookedAtReset{"league swaps looked at", [] { gLookedAt.clear(); }};

}  // namespace

void PassSwapStep(SwapStep) {}

void PutRightCutOffSwapOf(const std::string& folder) {
  fs::path host = platform::HostPath(folder);
  if (host.filename().empty()) host = host.parent_path();
  if (host.empty() || gLookedAt.count(host.string())) return;
  bool mayWrite = true;
  switch (CurrentRunAccess()) {
    case RunAccess::Unlocked:
      break;
    case RunAccess::Reader:
      // A writer at work may be the synchronisation itself, which is cut off from nothing.
      if (platform::FolderLockHolder(platform::HostPath(League().folders.ProgramFolder), kProgramLockFileName)
              .outcome == platform::LockOutcome::InUse)
        return;
      mayWrite = false;
      break;
    case RunAccess::Writer:
      // Only the run that keeps every other writer out may finish another's swap.
      if (!RunRefusal().empty() || !platform::HoldsFolderLock(platform::HostPath(League().folders.ProgramFolder)))
        return;
      break;
  }
  gLookedAt.insert(host.string());
  const std::string said = PutRightCutOffSwap(host, mayWrite);
  if (!said.empty()) platform::ShowMessage(said, "Synchronize League Files");
}

fs::path FreeNameBeside(const fs::path& league, std::string_view suffix) {
  const std::string base = league.filename().string() + std::string(suffix);
  for (int n = 1;; ++n) {
    const fs::path candidate = league.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

fs::path MakeWorkingCopyFolder(const fs::path& league, std::string_view suffix, std::string& why) {
  for (int tries = 0; tries < 100; ++tries) {
    const fs::path copy = FreeNameBeside(league, suffix);
    // Made here, or taken meanwhile by another: then the next free name.
    if (::mkdir(copy.c_str(), 0755) != 0) {
      if (errno == EEXIST) continue;
      why = "the folder " + platform::ShownPathOf(copy) + " could not be made: " + std::strerror(errno);
      return {};
    }
    const Mark mark{"copy", league.filename().string(), copy.filename().string(), "", RunName()};
    if (!WriteMark(copy, mark, why) || !platform::SyncFolder(league.parent_path())) {
      std::error_code ec;
      fs::remove_all(copy, ec);
      if (why.empty()) why = "the folder " + platform::ShownPathOf(copy) + " could not be made";
      return {};
    }
    return copy;
  }
  why = "no free name for a folder beside " + league.string();
  return {};
}

bool RemoveWorkingCopy(const fs::path& copy, std::string& why) {
  const auto mark = ReadMark(copy);
  if (!mark || mark->role != "copy" || mark->copy != copy.filename().string()) {
    why = "the folder " + copy.string() + " is no working copy of this run";
    return false;
  }
  return RemoveMarkedFolder(copy, why);
}

LeagueSwap SwapInWorkingCopy(const fs::path& league, const fs::path& copy, std::string_view keptSuffix) {
  LeagueSwap out;
  auto copyMark = ReadMark(copy);
  if (!copyMark || copyMark->role != "copy" || copyMark->league != league.filename().string()) {
    out.why = "the folder " + copy.string() + " is no working copy of the league";
    return out;
  }
  if (!platform::SyncFolderAndFiles(copy)) {
    out.why = "the files of " + copy.string() + " could not be put on the disk";
    return out;
  }
  SwapStepReached(SwapStep::CopySynced);
  const fs::path kept = FreeNameBeside(league, keptSuffix);
  copyMark->kept = kept.filename().string();
  if (!WriteMark(copy, *copyMark, out.why)) return out;
  SwapStepReached(SwapStep::CopyMarkedReady);
  {
    // A reader opens the league as one folder or the other, never half of each.
    const platform::ReadersKeptOut readers(league);
    if (!readers.Held()) {
      out.why = "the league could not be replaced while " + readers.Why();
      return out;
    }
    std::string why;
    bool unsupported = false;
    if (!platform::ExchangeFolders(copy, league, why, &unsupported)) {
      // A file system that cannot exchange: the league steps aside first, and
      // a cut between the two renames is put right from the marks.
      if (!unsupported || !platform::RenameFolderToFreeName(league, kept, why)) {
        out.why = "the league folder could not be replaced: " + why;
        return out;
      }
      if (!platform::RenameFolderToFreeName(copy, league, why)) {
        std::string back;
        platform::RenameFolderToFreeName(kept, league, back);
        out.why = "the league folder could not be replaced: " + why;
        return out;
      }
    }
  }
  SwapStepReached(SwapStep::Exchanged);
  platform::SyncFolder(league.parent_path());
  SwapStepReached(SwapStep::ExchangeSynced);
  // From here on the new league stands; what is left is finished at the next start if cut off.
  const std::string left = FinishSwap(league, *copyMark, out.kept);
  out.done = true;
  if (!left.empty()) out.why = left;
  return out;
}

std::string PutRightCutOffSwap(const fs::path& league, bool mayWrite) {
  const std::vector<MarkedFolder> marked = MarkedFolders(league);
  if (marked.empty()) return "";
  const std::string name = league.filename().string();
  std::map<std::string, std::vector<const MarkedFolder*>> swaps;
  for (const MarkedFolder& f : marked) swaps[f.mark.run].push_back(&f);
  std::string said;
  for (const auto& [run, folders] : swaps) {
    const MarkedFolder* copy = folders.front();
    const fs::path kept = league.parent_path() / copy->mark.kept;
    // Cut off between the two renames of a file system that cannot exchange:
    // the league as it was at its kept name, the copy whole beside it.
    const bool between = !IsFolder(league) && !copy->mark.kept.empty() && IsFolder(kept);
    const bool exchanged = copy->path == league || between;
    std::string text;
    if (!mayWrite && between) {
      // Nothing stands at the league's name: the reader is told where both leagues are, not that it reads one.
      text = "A synchronisation of the league " + name +
             " was cut off between its two renames: no folder has the league's name until the next run that may"
             " write puts the synchronised league, now in " + copy->path.filename().string() +
             ", in its place; the league as it was is in " + kept.filename().string() + ".";
    } else if (!mayWrite) {
      text = exchanged ? "A synchronisation of the league " + name +
                             " was cut off after the synchronised league took its place: it is read as synchronised,"
                             " and the next run that may write finishes it."
                       : "A synchronisation of the league " + name +
                             " was cut off before its end: the league is read as it was before it, and the next run"
                             " that may write removes what it left.";
    } else if (exchanged) {
      std::string why;
      if (copy->path != league && !platform::RenameFolderToFreeName(copy->path, league, why)) {
        text = "A synchronisation of the league " + name + " was cut off; its folder " + copy->path.filename().string() +
               " could not take the league's place (" + why + ") and is left as it is.";
      } else {
        fs::path keptNow;
        const std::string left = FinishSwap(league, copy->mark, keptNow);
        text = "The synchronisation of the league " + name +
               " was cut off after the synchronised league took its place; it is finished now" +
               (left.empty() ? ": the league as it was is in " + keptNow.filename().string() + "."
                             : ", but " + left + ".");
      }
    } else {
      std::string why;
      const bool removed = RemoveMarkedFolder(copy->path, why);
      text = "A synchronisation of the league " + name +
             " was cut off before the synchronised league took its place: the league is as it was before it" +
             (removed ? ", and the unfinished copy " + copy->path.filename().string() + " is removed." : "; " + why + ".");
    }
    said += (said.empty() ? "" : "\n") + text;
  }
  return said;
}

}  // namespace halvar::league
