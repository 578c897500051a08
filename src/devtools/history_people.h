// Step 2 of the history collection: the history player file, one record per
// person of the public database's people file, with his names and hands.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "devtools/devtool_registry.h"

namespace halvar::devtools {

// The file's bytes from the people file's rows: record n is data row n.
// False with `error` naming the file (and line) when a file is missing or a
// row does not fit. The three statistics files are only read and counted.
struct HistoryPeople {
  std::string bytes;
  long long people = 0, battingLines = 0, pitchingLines = 0, fieldingLines = 0;
};
// `progress` hears the step's lines as it goes: the people loaded, each
// statistics file's count, then "Creating - " and each person's number and
// name as his record is made.
bool BuildHistoryPeople(HistoryPeople* built, std::string* error,
                        const std::function<void(const std::string&)>& progress = {});

// "2 - DORVANE Build Data Base With Name, Birth, Bats, etc": asks, builds the
// file whole, keeps the one it replaces beside it, dated, then writes it.
int HistoryPeopleTool(const DevtoolSettings& settings, DevtoolOutput& out);

// The name a replaced file is kept under beside its place: "<name>.replaced-YYYYMMDD-HHMMSS".
std::string ReplacedCopyName(const std::string& name);
// Moves `host` aside under that name when it exists; false when it could not.
bool KeepReplacedBeside(const std::filesystem::path& host, std::string* kept);

}  // namespace halvar::devtools
