// Staged file writes: while a transaction is open, every change the file layer
// makes (record writes, whole-file replacements, appends) is held in memory and
// every read through the layer sees it. The commit first writes a journal of the
// changes, then applies them in place and marks the journal spent; a commit cut
// off part way is finished by replaying the journal. So each file ends either as
// it was or as the whole transaction left it, never with a half record.
//
// The journal file is kept open from one commit to the next and written over,
// its mark (the first bytes) last; `CloseFileJournal` removes it. Two waits for
// the disk make a commit survive a lost power supply as well as a killed
// process: the journal before any file changes; all the changed files together
// (one sync) before the journal is marked spent. The spent mark reaches the disk
// with the next journal, or before any change made to a file outside a
// transaction, or at the close. A cut before the first wait leaves every file as
// it was (a journal without its mark is discarded); a cut after it and before
// the spent mark is on the disk leaves a whole journal that the replay applies
// again (its patches are absolute bytes, so applying twice is harmless).
// `SetDiskSync(false)` skips the waits.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace halvar::platform {

bool FileTransactionOpen();
// Opens a transaction; one already open is dropped first.
void BeginFileTransaction();
// Drops every staged change; the files stay as they were.
void AbortFileTransaction();

enum class CommitOutcome {
  Committed,   // every change is in its file and the journal is gone
  NotWritten,  // the journal could not be written (or a pending one is in its place): no file changed, the changes are dropped
  Pending,     // the journal is written but a file could not be changed: replay it later
};
struct CommitResult {
  CommitOutcome outcome = CommitOutcome::Committed;
  std::string failedPath;  // the file that could not be written, when one could not
};
// Writes the journal at `journal`, applies it and removes it. The transaction
// is closed in every case.
CommitResult CommitFileTransaction(const std::filesystem::path& journal);

enum class ReplayOutcome {
  NoJournal,  // nothing was pending
  Applied,    // a complete journal was applied and removed
  Discarded,  // an incomplete journal (cut off while written): nothing of it had been applied
  Failed,     // a file could not be changed; the journal stays for the next try
};
// Finishes a commit that was cut off after its journal was written.
ReplayOutcome ReplayFileJournal(const std::filesystem::path& journal);
// Whether `journal` holds a whole journal not yet applied.
bool FileJournalPending(const std::filesystem::path& journal);
// Closes the journal file kept between commits, and removes it unless it is
// pending. Also done at the exit and by `ResetAllState`.
void CloseFileJournal();

// The number of files the open transaction has changed or created.
std::size_t StagedFileCount();

// --- test seam ----------------------------------------------------------------

// Every write to disk (a record, a whole file, an append, a journal or a commit
// step) is counted. With `n` > 0 the n-th write from now fails, and with
// `andEveryLater` every write after it as well (as if the program had been
// killed there); 0 ends the failures.
void FailDiskWrite(std::uint64_t n, bool andEveryLater = false);
std::uint64_t DiskWriteCount();
void ResetDiskWriteCount();

}  // namespace halvar::platform
