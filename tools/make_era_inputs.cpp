// Writes the era input files (league-season totals of batting, pitching and
// fielding for each league the era import reads) from the public baseball
// database's teams, batting, pitching and fielding files.
//
//   make_era_inputs <database folder> <output folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "devtools/csv_reader.h"
#include "data_builders/era_inputs.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_era_inputs <database folder> <output folder>\n");
    return 2;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(argv[2], ec);
  // Both folders are reached through drive letters, as the tools address them.
  halvar::platform::MapDrive("D:", fs::absolute(argv[1]));
  halvar::platform::MapDrive("E:", fs::absolute(argv[2]));
  halvar::devtools::PublicDatabaseFolder = "D:\\";
  std::string error;
  if (!halvar::devtools::WriteEraInputFiles("E:\\", &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
