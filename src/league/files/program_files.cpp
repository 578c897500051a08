// Program-folder paths and the readable-file check of the program-wide loaders.
#include "league/files/program_files.h"

#include <fstream>
#include <system_error>

#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::league {

ProgramFile ProgramFilePath(std::string_view name) {
  ProgramFile f;
  f.windowsPath = platform::JoinWindows(League().folders.ProgramFolder, name);
  f.host = platform::HostPath(f.windowsPath);
  return f;
}

std::filesystem::path TexturePicture() { return ProgramFilePath(kTextureFile).host; }

bool ExistsButUnreadable(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  if (std::filesystem::is_directory(path, ec)) return true;
  std::ifstream in(path, std::ios::binary);
  return !in.is_open();
}

std::optional<std::string> ReadTableFile(const std::filesystem::path& path) {
  std::error_code ec;
  // One look at the file: a table is read at every game set-up.
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) {
    platform::TouchFile(path);
    return std::string();
  }
  if (std::filesystem::is_directory(status)) return std::nullopt;
  // A file that cannot be opened cannot be read: nullopt either way.
  return platform::ReadWholeFile(path);
}

void ReportFileProblem(std::string text) {
  League().MessageText = std::move(text);
  platform::ShowMessage(League().MessageText, "Warning!");
}

}  // namespace halvar::league
