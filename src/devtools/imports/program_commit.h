// Whole-file changes the import tools make: one commit through a journal, so
// every file ends as it was or as the tool left it, and a file replaced is
// kept beside it with the date.
#pragma once

#include <functional>
#include <string>

#include "devtools/devtool_registry.h"
#include "league/files/league_file_io.h"

namespace halvar::devtools::imports {

// The program folder's journal ("Program.jnl" in the program folder).
std::filesystem::path ProgramJournalPath();

// Runs `body` in one commit through the program folder's journal (a commit cut
// off before is finished first). False from `body` or a commit that cannot be
// written leaves every file as it was; `problem` then says why.
bool InProgramCommit(const std::function<bool(std::string* problem)>& body, std::string* problem);
// The same through the journal `journal` (for files of several folders).
bool InJournalCommit(const std::filesystem::path& journal, const std::function<bool(std::string* problem)>& body,
                     std::string* problem);

// Replaces `file` by `contents`, first keeping what it held beside it with the
// date when that differs and is not empty. Call inside a commit.
bool ReplaceKeepingCopy(const league::leaguefile::FilePath& file, const std::string& contents, std::string* problem);

}  // namespace halvar::devtools::imports
