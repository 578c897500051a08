// The tool window's handlers that need no file of their own, in the form the
// tool table runs them: the settings and where to ask and report.
#pragma once

#include <functional>
#include <string>

#include "devtools/devtool_registry.h"

namespace halvar::devtools::tools {

int ImportRealWinsLosses(const DevtoolSettings&, DevtoolOutput& out);
int MakeHistoryFolders(const DevtoolSettings&, DevtoolOutput& out);
int ImportEraTable(const DevtoolSettings&, DevtoolOutput& out);
int SeasonImportTool(const DevtoolSettings& settings, DevtoolOutput& out);
int BuildAwardNotes(const DevtoolSettings&, DevtoolOutput& out);
int BuildHof(const DevtoolSettings&, DevtoolOutput& out);
int LeftRightBreakdown(const DevtoolSettings&, DevtoolOutput& out);

// The award notes' text: one "noteTX$( n)=First-Last-CODE-year" line per
// inducted person and listed award (CRLF ends). False with `error` naming
// the file that is missing or has too many rows; nothing is written then.
bool AwardNoteLines(std::string* text, std::string* error);
inline constexpr const char* kAwardNotesFile = "ZRQAwards.txt";

// Runs `body` in one commit through the league's journal: false from it, or a
// commit that cannot be written, leaves every file as it was. `what` names the
// change in the message of a commit that fails. A `body`'s problem is shown
// as it stands where it has set `*problemAlone` (a stop with a message of the
// tool's own), else followed by what was not written.
bool InLeagueCommit(const std::string& what, DevtoolOutput& out, const std::function<bool(std::string* problem)>& body,
                    const bool* problemAlone = nullptr);

}  // namespace halvar::devtools::tools
