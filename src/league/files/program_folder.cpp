// The program folder's location and the first-run copy of the shipped program data.
#include "league/files/program_folder.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::league {
namespace fs = std::filesystem;

std::string DefaultProgramFolder() {
  if (const char* env = std::getenv("HALVAR_PROGRAM_FOLDER"); env && *env) {
    std::string folder(env);
    while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    return folder;
  }
  return "C:\\Halvar";
}

std::string ProgramDrive() {
  const std::string& folder = League().folders.ProgramFolder;
  if (folder.size() >= 2 && std::isalpha(static_cast<unsigned char>(folder[0])) && folder[1] == ':')
    return folder.substr(0, 2);
  return "C:";
}

bool InstallProgramData(const fs::path& shipped) {
  std::error_code ec;
  if (!fs::is_directory(shipped, ec)) {
    League().MessageText = "The program data folder " + shipped.string() + " is missing.";
    platform::ShowMessage(League().MessageText, "Warning!");
    return false;
  }
  const std::string& programFolder = League().folders.ProgramFolder;
  bool ok = true;
  for (fs::recursive_directory_iterator it(shipped, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // Build the target in Windows form so an existing file is found whatever its case.
    std::string target = programFolder;
    for (const auto& part : fs::relative(it->path(), shipped, ec)) target = platform::JoinWindows(target, part.string());
    fs::path host = platform::HostPath(target);
    if (platform::FileExists(host)) continue;
    if (!platform::CopyFileOver(it->path(), host)) {
      League().MessageText = "Could not copy " + it->path().filename().string() + " into " + target + ".";
      platform::ShowMessage(League().MessageText, "Warning!");
      ok = false;
      continue;
    }
    // Nothing of the user's is in it yet: its first upkeep keeps no copy of it.
    League().files.FreshFiles.insert(platform::HostPath(target).string());
  }
  if (ec) {
    League().MessageText = "Could not read the program data folder " + shipped.string() + ".";
    platform::ShowMessage(League().MessageText, "Warning!");
    ok = false;
  }
  return ok;
}

}  // namespace halvar::league
