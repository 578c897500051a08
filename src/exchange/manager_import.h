// The manager import: a club's manager file (".MAN", two 20000-byte
// records: the manager record and the lineup record, written by the roster
// window or the game-plan mail) becomes the club's manager settings, and its
// per-player tables go to whoever stands at each roster place. One commit
// through the league's journal; the file is deleted after it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace halvar::exchange {

struct ManagerFile {
  bool read = false;
  int team = 0;          // the club the file names
  std::string city;      // its city, trimmed
  std::string problem;   // why it may not be imported, for a person, naming the file; empty when it may
  bool damaged = false;  // the file is not one a roster window writes (cut, too long, no club of a league)
};

// Reads the file and names its club: refused when the file is not two
// records long, or names no club 1 to 80, or a club the league does not field.
ManagerFile ReadManagerFile(const std::filesystem::path& file);

struct ManagerImport {
  bool done = false;
  bool deleted = false;
  std::string message;  // "<City> manager is updated.", or what went wrong
};

// Imports the file read by ReadManagerFile (its club confirmed by the caller).
ManagerImport ImportManagerFile(const std::filesystem::path& file);

// The manager files (names holding ".MAN", in any case) of a folder, sorted.
std::vector<std::string> ListManagerFiles(const std::filesystem::path& folder);

// halvar-sim import-manager FILE [--yes]: without --yes it names the club and stops.
int ImportManagerCommand(const std::vector<std::string>& args);

}  // namespace halvar::exchange
