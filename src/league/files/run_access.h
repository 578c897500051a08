// How this run may use the files: a writer holds the lock of the program
// folder and of the league it has open, so a second writer is refused at
// once; a reader shares the league it has open with that writer (it reads
// between commits) and writes nothing (its changes stay in memory).
#pragma once

#include <string>
#include <string_view>

#include "platform/file_transaction.h"

namespace halvar::league {

enum class RunAccess {
  Unlocked,  // no locks are taken (the in-process tests)
  Writer,
  Reader,
};

inline constexpr const char* kLeagueLockFileName = "League.lock";
inline constexpr const char* kProgramLockFileName = "Program.lock";

void SetRunAccess(RunAccess access);
RunAccess CurrentRunAccess();

// For a writer: takes the lock of the league folder `folder` (Windows form),
// letting go of the league's it held before. False, with the refusal kept
// (`RunRefusal`), when another run holds it or it cannot be taken; the rest
// of the run then writes nothing. For a reader: shares the league with its
// writer instead, false (refused as above) only when the writer keeps it for
// minutes. True for the in-process runs.
bool LockLeagueForRun(const std::string& folder);
// For a writer: takes the lock of the program folder. False as above; when
// the run that holds it has the league open too (the one `leagueNamed`
// names, else the current one), the refusal names the league.
bool LockProgramFolderForRun(std::string_view leagueNamed = {});

// Why this run may not write, or "" when it may.
const std::string& RunRefusal();

// Ends the hold of the changes kept in memory and writes them: as one commit
// through the league's journal when a league is open, else each file whole.
platform::CommitResult WriteHeldChanges();

// A writer's start-up keeps what it changed (the upkeep of the league it
// opened) in memory until its command has taken its arguments, so that a
// command refused for them writes nothing at all. The start-up's changes
// are held in memory when this is called.
void DeferStartUpWrites();
// Drops what the start-up holds in memory (the open league's upkeep and
// repairs); the copies its repair messages named are still owed, and made as
// SettleStartUpWrites and the writers of the files repaired say.
void DropStartUpHold();
// Called by a command that may write once it is going to run: writes what
// the start-up kept back, then clears the temporary files a run killed part
// way left. False, after a line naming the file and why, when it could not
// be written: the command must not go on. True when nothing was kept back.
bool StartWriting();
// As StartWriting, for a command whose next step is one commit of its own
// (autoplay's first games): what the start-up kept back is staged in that
// commit's transaction, written with it or not at all.
bool StartWritingInNextCommit();
// After the command: what the start-up still keeps back is written when the
// command succeeded and changed files in memory without calling StartWriting,
// and dropped when it was refused or changed nothing. The copies a dropped
// hold still owes are written, or told as not, first.
void SettleStartUpWrites(bool succeeded);
// The temporary files of whole-file writes a run killed part way left beside
// the setup, the program's files and the league's.
void RemoveLeftTemporaryFiles();

}  // namespace halvar::league
