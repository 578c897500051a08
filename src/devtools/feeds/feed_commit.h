// The one road by which a feed tool changes a league: the whole change in one
// commit of the league's journal, and the league files it may replace kept
// beside them, dated, once it has gone through.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"

namespace halvar::devtools::feeds {

// Copies each of `files` (names in the league folder) that exists to
// "<name>.<yyyymmdd-hhmmss>" beside it, runs `body` in one commit, and
// removes the copies again when nothing was written. False after the message
// naming what failed.
bool FeedCommit(const std::string& what, DevtoolOutput& out, const std::vector<std::string>& files,
                const std::function<bool(std::string* problem)>& body);

// The files a tool that loads and saves whole clubs replaces.
std::vector<std::string> ClubFiles();

}  // namespace halvar::devtools::feeds
