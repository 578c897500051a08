// How this run may use the files: a writer holds the lock of the program
// folder and of the league it has open, so a second writer is refused at
// once; a reader holds none and writes nothing (its changes stay in memory).
#pragma once

#include <string>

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
// of the run then writes nothing. True for the other kinds of run.
bool LockLeagueForRun(const std::string& folder);
// For a writer: takes the lock of the program folder. False as above.
bool LockProgramFolderForRun();

// Why this run may not write, or "" when it may.
const std::string& RunRefusal();

}  // namespace halvar::league
