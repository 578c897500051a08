// Staged file writes: while a transaction is open, every change the file layer
// makes (record writes, whole-file replacements, appends) is held in memory and
// every read through the layer sees it. The commit first writes a journal of the
// changes, then applies them in place; a commit cut
// off part way is finished by replaying the journal. So each file ends either as
// it was or as the whole transaction left it, never with a half record.
//
// Only the bytes that differ from the disk's go into the journal and the files.
// The journal is one of a pair of files ("Posting.jnl" and "Posting-2.jnl"),
// kept open and written in turn, each with a sequence number, and beside them a
// record of the last sequence written whole and the last applied
// ("Posting-sequence.jnl", journal_sequence.h); `CloseFileJournal` removes
// them. One wait for the disk a commit makes it survive a lost power
// supply as well as a killed process: its journal, the new files it writes
// beside their places and the changes of the commit before it reach the disk
// together, before any file changes; its own changes need be on the disk only
// before its journal is written over, two commits later. A cut before the wait
// leaves every file as it was (a journal without its mark, or whose check
// fails, is discarded); after it, the replay applies the whole journals
// oldest first (their patches are absolute bytes, so applying one again is
// harmless). Before any change made to a file outside a transaction, and at the
// close, the applied journals are marked spent once their changes are on the disk.
// `SetDiskSync(false)` skips the waits.
//
// The commit unit is what the caller keeps open: one game's posting, or in a
// headless autoplay run the games of one date (a bounded number at most),
// together with whatever the run writes between them. A savepoint set inside
// the transaction (one per game) lets a failed game's changes go back alone,
// and the earlier games are still committed. A kill or a power cut loses at
// most the changes since the last commit, never part of one; a seeded run
// started again plays those games the same.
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
// Marks the open transaction's present state; a later mark replaces it.
void SetFileSavepoint();
// Brings every staged file back to the mark and clears it; the transaction
// stays open with the changes staged before the mark.
void RollBackToSavepoint();
// Forgets the mark: the changes since stay staged.
void ReleaseFileSavepoint();
bool FileSavepointSet();
// The mark set now: its number, never given again; 0 when none is set.
std::uint64_t FileSavepointNumber();
// Whether the open transaction is as a roll-back left it that was made when
// its serial (staging::TransactionSerial) was `serial`; `savepoint` then
// takes the number of the mark it went back to. Keepers of changes not yet
// staged tell by it that only the changes since that mark are gone.
bool RolledBackFrom(std::uint64_t serial, std::uint64_t& savepoint);

enum class CommitOutcome {
  Committed,   // every change is in its file and the journal is gone
  NotWritten,  // the journal could not be written (or a pending one is in its place): no file changed, the changes are dropped
  Pending,     // the journal is written but a file could not be changed: replay it later
};
struct CommitResult {
  CommitOutcome outcome = CommitOutcome::Committed;
  std::string failedPath;  // the file that could not be written, when one could not
  std::string reason;      // why, in the system's words, when it told
};
// Writes the journal at `journal` (or its partner), and applies it. The
// transaction is closed in every case.
CommitResult CommitFileTransaction(const std::filesystem::path& journal);

enum class ReplayOutcome {
  NoJournal,  // nothing was pending
  Applied,    // a complete journal was applied and removed
  Discarded,  // an incomplete journal (cut off while written): nothing of it had been applied
  Failed,     // a file could not be changed; the journal stays for the next try
  Refused,    // a journal of an earlier kind names files elsewhere (its league was moved): it stays, unapplied
  Damaged,    // a journal the sequence record says is needed is not whole (or the record is damaged): nothing applied, nothing removed
};
// What a replay found damaged: the journal of a commit written and not known
// to be finished, which is whole no more (its commit may have reached some of
// its files and not others), or the sequence record itself.
struct JournalDamage {
  enum class Kind { None, Journal, Record };
  Kind kind = Kind::None;
  std::filesystem::path file;
  std::uint64_t sequence = 0;  // the commit the damaged journal held
  // Told with any other outcome: the sequence record could not be read, but
  // the journals beside it told what to apply by themselves; and a journal
  // that held no whole commit (a run cut off while writing it, or the file
  // damaged since), which a writer lets go.
  bool recordDamaged = false;
  std::filesystem::path unfinished;
};
// Finishes a commit that was cut off after its journal was written: the whole
// journals of the pair, oldest first, each only when later than the last one
// marked spent, and (with the sequence record beside them) only down from the
// newest as long as each is whole, never an older one over a newer commit.
// While the changes are held in memory, the journals are laid over the staged
// files instead and nothing on the disk changes: with the record beside them,
// only those it names written (a journal whole but not yet named is a commit
// still being made, which no reader shows before it is). `damage`, when given, tells
// what a Damaged outcome found.
ReplayOutcome ReplayFileJournal(const std::filesystem::path& journal, JournalDamage* damage = nullptr);
// Whether `journal` (or its partner) holds a whole journal not yet applied.
bool FileJournalPending(const std::filesystem::path& journal);
// Closes the journal files kept between commits, and removes them unless
// pending. Also done at the exit and by `ResetAllState`.
void CloseFileJournal();

// For a run that only reads: a transaction is opened for the rest of the run
// and every change the run makes stays staged in it, seen by its reads and
// never written (commits keep it staged, openings and drops leave it open).
// With `replayJournals` a journal found is replayed on the disk all the same,
// as a run that may write finishes a commit cut off before it looks further.
void HoldChangesInMemory(bool replayJournals = false);
bool ChangesHeldInMemory();
// Ends the hold: with `write` every held change is written to its file, each
// whole through a temporary file, else they are dropped; the run writes
// straight from then on. Not written, with the file and the reason, at the
// first file that cannot be written (the ones before it are).
CommitResult EndHold(bool write);
// Ends the hold as EndHold(true) does, but writes the held changes as one
// commit through `journal` (or its partner): a cut anywhere leaves every file
// as it was or as all of them were written.
CommitResult EndHoldThroughJournal(const std::filesystem::path& journal);
// Ends the hold with the held changes staged in a transaction left open,
// which the run's next commit writes with its own (a refused one drops them).
void EndHoldIntoTransaction();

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
