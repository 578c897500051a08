/*
 * Runs a caller's file writes as one unit: the body stages them in a transaction, which is then
 * committed through a journal on disk. A journal left by an earlier run is replayed before the new
 * transaction begins, so the body reads finished files. When a transaction is already open, or
 * changes are held in memory, the body joins it and the commit is left to its owner.
 * ReplaceKeepingCopy is the write step meant for use inside such a body.
 */
#include "devtools/imports/program_commit.h"

#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::devtools::imports {

std::filesystem::path ProgramJournalPath() {
  return platform::HostPath(platform::JoinWindows(league::League().folders.ProgramFolder, "Program.jnl"));
}

bool InProgramCommit(const std::function<bool(std::string* problem)>& body, std::string* problem) {
  return InJournalCommit(ProgramJournalPath(), body, problem);
}

bool InJournalCommit(const std::filesystem::path& journal, const std::function<bool(std::string* problem)>& body,
                     std::string* problem) {
  std::string why;
  // A tool that asks nothing writes as it runs, not after the start-up's hold.
  if (!platform::FileTransactionOpen() && !league::StartWriting()) {
    if (problem) *problem = "The changes the start-up kept back could not be written; nothing was changed.";
    return false;
  }
  // A run that holds its changes in memory stages them with the rest.
  if (platform::ChangesHeldInMemory() || platform::FileTransactionOpen()) {
    // There is no replay, begin, abort or commit on this path: a false return only reports the
    // problem, and undoing what the body staged rests with the owner of the outer transaction.
    if (body(&why)) return true;
    if (problem) *problem = why;
    return false;
  }
  platform::JournalDamage damage;
  const platform::ReplayOutcome replay = platform::ReplayFileJournal(journal, &damage);
  if (replay == platform::ReplayOutcome::Failed || replay == platform::ReplayOutcome::Damaged) {
    if (problem)
      *problem = replay == platform::ReplayOutcome::Failed
                     ? "An earlier change could not be finished (" + journal.string() + ")."
                     : "An earlier change was cut off, and " + damage.file.string() +
                           ", which held it, is damaged; nothing was changed.";
    return false;
  }
  platform::BeginFileTransaction();
  if (!body(&why)) {
    platform::AbortFileTransaction();
    if (problem) *problem = why;
    return false;
  }
  const platform::CommitResult r = platform::CommitFileTransaction(journal);
  platform::CloseFileJournal();
  if (r.outcome == platform::CommitOutcome::Committed) return true;
  // Without a failed path the message names the journal itself.
  const std::string file = r.failedPath.empty() ? journal.string() : r.failedPath;
  if (problem) {
    *problem = "The file " + file + " could not be written" + (r.reason.empty() ? "" : ": " + r.reason) +
               (r.outcome == platform::CommitOutcome::NotWritten
                    ? "; nothing was changed."
                    : "; the change is finished at the next run of the tool.");
  }
  return false;
}

bool ReplaceKeepingCopy(const league::leaguefile::FilePath& file, const std::string& contents, std::string* problem) {
  const auto before = platform::ReadWholeFile(file.host);
  // Equal contents end here, before the copy, so a second run with the same result adds no further
  // copy.
  if (before && *before == contents) return true;
  // The copy must come before the write, which replaces the old contents; a file that is absent or
  // empty has nothing to keep.
  if (before && !before->empty() && !league::leaguefile::KeepCopyBeside(file, *before)) {
    *problem = "No copy of " + file.windowsPath + " could be kept beside it.";
    return false;
  }
  if (!platform::WriteFileAtomically(file.host, contents)) {
    *problem = "The file " + file.windowsPath + " could not be written.";
    return false;
  }
  return true;
}

}  // namespace halvar::devtools::imports
