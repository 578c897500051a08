// Copy Current Data Base: every file of the league folder copied into a new
// folder, which then becomes the current league; the playoff form leaves
// the box files out, wipes the copy's season statistics and keeps only the
// clubs of the current playoff bracket. The copy is made in a folder beside
// the target and renamed once whole, so a failure leaves both folders as
// they were and the current league unchanged.
#pragma once

#include <string>
#include <vector>

namespace halvar::maintenance {

// The proposal: the league folder's path without its final backslash and
// "Backup\" (or "PlayoffBackup\").
std::string ProposedCopyFolder(bool playoff);

// The target as typed made a folder path with its final backslash; a bare
// name is taken in the seasons folder.
std::string CopyTargetFolder(const std::string& typed);

// Why the copy may not go to `target` ("" when it may): the seasons folder
// itself, the current league or a folder inside it, a folder that holds
// files (two leagues are never merged), a missing parent folder.
// With `overwrite` a folder holding files is taken (the user said Yes to it).
std::string CopyRefusal(const std::string& target, bool overwrite = false);
bool CopyTargetHoldsFiles(const std::string& target);

// Why a playoff copy may not be made ("" when it may): the brackets are
// empty, or the bracket in use holds no club in its series, so the copy
// would keep none.
std::string PlayoffCopyRefusal();

// The files the copy takes, in alphabetical order (a playoff copy leaves the
// names ending in "BOX" out; the run's lock and spent journals are no league data).
std::vector<std::string> CopiedFiles(bool playoff);

struct CopyOutcome {
  bool done = false;
  std::string folder;   // the new current league (Windows form)
  std::string message;  // what failed, naming the file
  int files = 0;
};

// Copies the league to `target` (checked by CopyRefusal), wipes a playoff
// copy by its own path, and makes it the current league.
// With `overwrite` the copied files replace those of the same names in a
// folder holding files; its other files stay.
CopyOutcome CopyLeague(const std::string& target, bool playoff, bool overwrite = false);

}  // namespace halvar::maintenance
