// The program folder's location and the first-run copy of the shipped program data.
#include "league/files/program_folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "league/files/era.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/phrases.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/file_transaction.h"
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

namespace {

constexpr std::string_view kInstallingSuffix = ".installing";

// A shipped file and its place in the program folder.
struct ShippedFile {
  fs::path from;
  std::string target;  // Windows form
  fs::path host;
};

// Every file of the shipped folder, with its place; false when the folder cannot be read.
bool ShippedFiles(const fs::path& shipped, std::vector<ShippedFile>& files) {
  const std::string& programFolder = League().folders.ProgramFolder;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(shipped, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // Build the target in Windows form so an existing file is found whatever its case.
    std::string target = programFolder;
    for (const auto& part : fs::relative(it->path(), shipped, ec)) target = platform::JoinWindows(target, part.string());
    files.push_back({it->path(), target, platform::HostPath(target)});
  }
  return !ec;
}

fs::path InstallingPath(const fs::path& host) {
  fs::path temp = host;
  temp += std::string(kInstallingSuffix);
  return temp;
}

bool CannotSetUp(const std::string& text) {
  League().MessageText = text;
  platform::ShowMessage(League().MessageText, "Warning!");
  return false;
}

}  // namespace

bool InstallProgramData(const fs::path& shipped) {
  std::error_code ec;
  if (!fs::is_directory(shipped, ec)) {
    League().MessageText = "The program data folder " + shipped.string() + " is missing.";
    platform::ShowMessage(League().MessageText, "Warning!");
    return false;
  }
  League().files.ShippedProgramData = shipped;
  std::vector<ShippedFile> files;
  if (!ShippedFiles(shipped, files)) return CannotSetUp("Could not read the program data folder " + shipped.string() + ".");
  std::erase_if(files, [](const ShippedFile& f) { return platform::FileExists(f.host); });
  // Nothing of the user's is in them yet: their first upkeep keeps no copy.
  auto fresh = [](const ShippedFile& f) { League().files.FreshFiles.insert(f.host.string()); };
  // A run that holds its changes stages them: written together, or not at all.
  if (platform::FileTransactionOpen()) {
    for (const ShippedFile& f : files) {
      if (!platform::CopyFileOver(f.from, f.host))
        return CannotSetUp("Could not copy " + f.from.filename().string() + " into " + f.target + ".");
      fresh(f);
    }
    return true;
  }
  // Straight to the disk: every file whole beside its place first, then each
  // moved into it, so a disk that fills up part way leaves none of them (and
  // no empty file the loaders would take for a damaged one).
  for (const ShippedFile& f : files) platform::RemoveFile(InstallingPath(f.host));
  std::vector<fs::path> written;
  auto dropWritten = [&] {
    for (const fs::path& temp : written) platform::RemoveFile(temp);
  };
  for (const ShippedFile& f : files) {
    const auto contents = platform::ReadWholeFile(f.from);
    if (!contents) {
      dropWritten();
      return CannotSetUp("Could not read " + f.from.string() + " of the program data.");
    }
    errno = 0;
    if (!platform::WriteFileAtomically(InstallingPath(f.host), *contents)) {
      const std::string why = errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : std::string();
      dropWritten();
      return CannotSetUp("The program folder " + League().folders.ProgramFolder + " could not be set up: " + f.target +
                         " could not be written" + why +
                         ". None of the program's files has been put in place; make room on the disk and start "
                         "again.");
    }
    written.push_back(InstallingPath(f.host));
  }
  for (const ShippedFile& f : files) {
    fs::rename(InstallingPath(f.host), f.host, ec);
    if (ec) {
      dropWritten();
      return CannotSetUp("The program folder " + League().folders.ProgramFolder + " could not be set up: " + f.target +
                         " could not be put in place (" + ec.message() + "). Start again to finish it.");
    }
    fresh(f);
  }
  if (!files.empty()) platform::ForgetLooks();
  return true;
}

std::optional<std::string> RestorableProgramFile(const std::string& windowsPath) {
  const fs::path& shipped = League().files.ShippedProgramData;
  std::vector<ShippedFile> files;
  if (shipped.empty() || !ShippedFiles(shipped, files)) return std::nullopt;
  for (const ShippedFile& f : files)
    if (f.from.parent_path() == shipped && platform::EqualsIgnoreCase(f.target, windowsPath))
      return f.from.filename().string();
  return std::nullopt;
}

namespace {

// The program's own file of that name, or nothing after `problem` says why.
std::optional<ShippedFile> ShippedFileNamed(std::string_view name, std::string& problem, bool* unknownName = nullptr) {
  const fs::path& shipped = League().files.ShippedProgramData;
  std::vector<ShippedFile> files;
  if (shipped.empty() || !ShippedFiles(shipped, files)) {
    problem = "the program's own data folder cannot be read";
    return std::nullopt;
  }
  const auto it = std::find_if(files.begin(), files.end(), [&](const ShippedFile& f) {
    return platform::EqualsIgnoreCase(f.from.filename().string(), name) && f.from.parent_path() == shipped;
  });
  if (it == files.end()) {
    problem = std::string(name) + " is not one of the program's own files (such as Baseball-Era.dat, PARKS or BasePbp.BBp)";
    if (unknownName) *unknownName = true;
    return std::nullopt;
  }
  return *it;
}

}  // namespace

std::optional<std::string> RestoreProgramFileRefusal(std::string_view name, bool* unknownName) {
  std::string problem;
  if (!ShippedFileNamed(name, problem, unknownName)) return problem;
  return std::nullopt;
}

std::optional<std::string> RestoreProgramFile(std::string_view name, std::string& problem) {
  const std::optional<ShippedFile> found = ShippedFileNamed(name, problem);
  if (!found) return std::nullopt;
  const ShippedFile* it = &*found;
  const auto contents = platform::ReadWholeFile(it->from);
  if (!contents) {
    problem = "the program's own copy of " + std::string(name) + " cannot be read";
    return std::nullopt;
  }
  const leaguefile::FilePath file{it->target, it->host};
  std::string kept;
  if (platform::FileExists(it->host)) {
    const auto before = platform::ReadWholeFile(it->host);
    if (before && *before == *contents) return it->target + " is the program's own copy already";
    // The file as it was stays beside it, as a repair keeps it.
    if (before && !before->empty()) {
      const auto copy = leaguefile::KeepCopyBeside(file, *before);
      if (!copy) {
        problem = "no copy of " + it->target + " could be kept beside it";
        return std::nullopt;
      }
      kept = copy->windowsPath;
    }
  }
  errno = 0;
  if (!platform::WriteFileAtomically(it->host, *contents)) {
    problem = it->target + " could not be written" + (errno != 0 ? std::string(": ") + std::strerror(errno) : "");
    return std::nullopt;
  }
  std::erase_if(League().files.DamagedFiles,
                [&](const std::string& path) { return platform::EqualsIgnoreCase(path, it->target); });
  // Loaded at once as a first start loads it: the upkeep of the program's own
  // copy is made now, quietly, not told as a repair by the next run.
  League().files.FreshFiles.insert(it->host.string());
  LoadEraTable();
  LoadParks();
  LoadPlayByPlayPhrases();
  return it->target + " is the program's own copy again" + (kept.empty() ? "" : "; the file as it was is kept as " + kept);
}

}  // namespace halvar::league
