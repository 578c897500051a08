// Runs the era table import on a folder of era input files and writes
// "Baseball-Era.dat" into a program folder, starting from an empty table.
//
//   import_era_table <era input folder> <program folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "devtools/era_import.h"
#include "league/files/league_state.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: import_era_table <era input folder> <program folder>\n");
    return 2;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(argv[2], ec);
  halvar::platform::MapDrive("E:", fs::absolute(argv[1]));
  halvar::platform::MapDrive("P:", fs::absolute(argv[2]));
  halvar::devtools::EraDataFolder = "E:\\";
  halvar::league::League().folders.ProgramFolder = "P:";
  std::vector<std::string> notes;
  if (!halvar::devtools::ImportEraData(&notes)) return 1;
  for (const std::string& note : notes) std::fprintf(stderr, "%s\n", note.c_str());
  return 0;
}
