// Writes the program's park table "PARKS" from the public baseball database:
// every park a club of the teams file called home, with its city and the yearly
// park factors derived from the teams file's batting and pitching park factors
// (each type's own where the game logs hold the season), and the parks' own
// figures (seats, roof, surface, fences, climate) from the lists of the facts
// folder (tools/park_facts).
//
//   make_park_table <database folder> <program folder> <facts folder> <game log folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "devtools/csv_reader.h"
#include "data_builders/park_table.h"
#include "platform/files.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: make_park_table <database folder> <program folder> <facts folder> <game log folder>\n");
    return 2;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(argv[2], ec);
  halvar::platform::MapDrive("D:", fs::absolute(argv[1]));
  halvar::devtools::PublicDatabaseFolder = "D:\\";
  std::string error;
  auto table = halvar::devtools::BuildParkTable(&error);
  if (!table || !halvar::devtools::ApplyGameLogFactors(*table, argv[4], &error) ||
      !halvar::devtools::ApplyParkFacts(*table, argv[3], &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  for (const std::string& note : table->notes) std::fprintf(stderr, "%s\n", note.c_str());
  fs::path out = fs::path(argv[2]) / "PARKS";
  if (!halvar::platform::WriteFileAtomically(out, halvar::devtools::ParksFileImage(*table))) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  std::fprintf(stderr, "%d parks\n", table->parkCount);
  return 0;
}
