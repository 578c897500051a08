#include "league/files/run_access.h"

#include <cstdint>
#include <cstdio>

#include "league/files/folders.h"
#include "league/files/league_argument.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/run_lock.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {

struct AccessState {
  RunAccess access = RunAccess::Unlocked;
  std::string leagueLocked;  // host path of the league folder whose lock is held
  std::string refusal;
  bool startUpDeferred = false;  // the start-up's changes wait for the command's first write
  std::uint64_t changesAtDeferral = 0;  // the file layer's change count when they began to wait
};
AccessState gAccess;
const platform::StateResetRegistrar kStateReset{"run access", [] { gAccess = AccessState{}; }};

// Keeps the refusal and holds every later change in memory.
bool Refuse(std::string why) {
  gAccess.refusal = std::move(why);
  platform::HoldChangesInMemory();  // and no journal replayed either
  return false;
}

bool Taken(const platform::LockResult& lock, const std::string& what, const std::string& folder) {
  if (lock.outcome == platform::LockOutcome::Taken) return true;
  if (lock.outcome == platform::LockOutcome::InUse)
    return Refuse(what + " is in use by another run" +
                  (lock.holder > 0 ? " (pid " + std::to_string(lock.holder) + ")" : std::string()));
  return Refuse("the lock of " + folder + " could not be taken: " + lock.error);
}

// A reader shares the league with its writer for the run: it reads the files
// as one commit left them, never part way through the next.
bool ShareLeague(const std::string& folder) {
  if (!gAccess.refusal.empty()) return false;
  const std::filesystem::path host = platform::HostPath(folder);
  if (!platform::DirectoryExists(host) || platform::EqualsIgnoreCase(folder, SeasonsFolderPath())) return true;
  const platform::LockResult share = platform::ShareFolderForReading(host, kLeagueLockFileName);
  // A folder that cannot be opened is told by what reads it.
  if (share.outcome != platform::LockOutcome::InUse) return true;
  gAccess.refusal = "the league " + folder + " is in use by another run" +
                    (share.holder > 0 ? " (pid " + std::to_string(share.holder) + ")" : std::string()) +
                    ", which has not let it be read for three minutes";
  return false;
}

}  // namespace

void SetRunAccess(RunAccess access) { gAccess.access = access; }
RunAccess CurrentRunAccess() { return gAccess.access; }
const std::string& RunRefusal() { return gAccess.refusal; }

bool LockLeagueForRun(const std::string& folder) {
  if (gAccess.access == RunAccess::Reader) return ShareLeague(folder);
  if (gAccess.access != RunAccess::Writer) return true;
  if (!gAccess.refusal.empty()) return false;
  const std::filesystem::path host = platform::HostPath(folder);
  // Nothing there to write yet, or the seasons folder itself (no league open).
  if (!platform::DirectoryExists(host) || platform::EqualsIgnoreCase(folder, SeasonsFolderPath())) return true;
  if (gAccess.leagueLocked == host.string()) return true;
  // The league left goes first: it may be this one under another name (moved
  // into place by an install), whose lock a second open would find held.
  // The program folder's lock keeps every other writer out meanwhile.
  if (!gAccess.leagueLocked.empty()) platform::UnlockFolder(gAccess.leagueLocked);
  gAccess.leagueLocked.clear();
  if (!Taken(platform::LockFolder(host, kLeagueLockFileName), "the league", folder)) return false;
  gAccess.leagueLocked = host.string();
  return true;
}

platform::CommitResult WriteHeldChanges() {
  // Through the league's journal, as every later commit of the run: the
  // upkeep reaches its files whole or not at all.
  const std::string& folder = League().folders.LeagueFolder;
  const bool journaled = IsLeagueFolderPath(folder) && !platform::EqualsIgnoreCase(folder, SeasonsFolderPath()) &&
                         platform::DirectoryExists(platform::HostPath(folder));
  if (!journaled) return platform::EndHold(true);
  platform::CommitResult written = platform::EndHoldThroughJournal(PostingJournalPath());
  if (written.outcome == platform::CommitOutcome::Pending &&
      platform::ReplayFileJournal(PostingJournalPath()) == platform::ReplayOutcome::Applied)
    written.outcome = platform::CommitOutcome::Committed;
  return written;
}

void DeferStartUpWrites() {
  gAccess.startUpDeferred = platform::ChangesHeldInMemory();
  gAccess.changesAtDeferral = platform::ChangeCountOfLayer();
}

void DropStartUpHold() {
  leaguefile::OweHeldCopies();
  platform::EndHold(false);
}

bool StartWriting() {
  if (!gAccess.startUpDeferred) return true;
  gAccess.startUpDeferred = false;
  const platform::CommitResult written = WriteHeldChanges();
  if (written.outcome == platform::CommitOutcome::Committed) {
    RemoveLeftTemporaryFiles();
    return true;
  }
  std::fprintf(stderr, "halvar-sim: the file %s could not be written%s%s\n",
               written.failedPath.c_str(), written.reason.empty() ? "" : ": ",
               written.reason.c_str());
  return false;
}

bool StartWritingInNextCommit() {
  if (!gAccess.startUpDeferred) return true;
  gAccess.startUpDeferred = false;
  platform::EndHoldIntoTransaction();
  RemoveLeftTemporaryFiles();
  return true;
}

void SettleStartUpWrites(bool succeeded) {
  const bool damaged = !League().files.DamagedFiles.empty();
  leaguefile::SettleCopiesOwed(succeeded && !damaged, succeeded && damaged);
  if (!gAccess.startUpDeferred) return;
  // A command that ran to its end and changed files without saying so first
  // has them written with the upkeep; one that changed nothing (a list, a
  // question left unanswered) leaves the files as they were, upkeep and all.
  if (succeeded && platform::ChangeCountOfLayer() != gAccess.changesAtDeferral) {
    StartWriting();
    return;
  }
  gAccess.startUpDeferred = false;
  platform::EndHold(false);
}

void RemoveLeftTemporaryFiles() {
  const auto& folders = League().folders;
  for (const std::string& file : {GameSetupFilePath(), DataDriveFilePath()})
    platform::RemoveLeftTemporaryFiles(platform::HostPath(file).parent_path());
  if (IsLeagueFolderPath(folders.LeagueFolder)) platform::RemoveLeftTemporaryFiles(platform::HostPath(folders.LeagueFolder));
}

bool LockProgramFolderForRun(std::string_view leagueNamed) {
  if (gAccess.access != RunAccess::Writer) return true;
  const std::string& folder = League().folders.ProgramFolder;
  const std::filesystem::path host = platform::HostPath(folder);
  platform::MakeDirectory(host);
  const platform::LockResult lock = platform::LockFolder(host, kProgramLockFileName);
  // A second writer of the league another run has open is told so, not only
  // that the data root is taken: the league is the one the recent list names first.
  if (lock.outcome == platform::LockOutcome::InUse && gAccess.leagueLocked.empty()) {
    platform::HoldChangesInMemory();
    LoadRecentLeagues();  // the data drive too, for a league named by its folder alone
    const std::string current =
        leagueNamed.empty() ? League().folders.LeagueFolder : ResolveLeagueArgument(leagueNamed).folder;
    if (IsLeagueFolderPath(current) && !platform::EqualsIgnoreCase(current, SeasonsFolderPath())) {
      const platform::LockResult held =
          platform::FolderLockHolder(platform::HostPath(current), kLeagueLockFileName);
      if (held.outcome == platform::LockOutcome::InUse) return Taken(held, "the league", current);
    }
  }
  return Taken(lock, "the program folder " + folder, folder);
}

}  // namespace halvar::league
