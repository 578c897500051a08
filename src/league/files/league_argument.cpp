/*
 * Turns the folder text a user gives into a checked league folder in drive form, or into one line
 * saying why it was refused. The text is trimmed, sorted into one of three forms by its
 * punctuation, and converted to a drive-form path. The path is then tested step by step, as a
 * file, for presence, for reading and for a team file, so the message names the first thing wrong.
 * Each refusal also lists the installed leagues, which means reading the seasons folder again.
 */
#include "league/files/league_argument.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "league/files/folders.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::league {

namespace fs = std::filesystem;

namespace {

bool HoldsALeague(const std::string& folder) {
  return platform::FileExists(platform::ResolveCase(platform::HostPath(folder + "\\Teamdata")));
}

// Stops at three characters so that a drive's root keeps its backslash: "C:\" stays as it is,
// while "C:\A\\" becomes "C:\A".
std::string WithoutFinalBackslash(std::string folder) {
  while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  return folder;
}

// What the refusal says is taken.
std::string Accepted() {
  return "give a league folder as C:\\...\\Seasons\\NAME, as a path to it, or by its name (installed: " +
         InstalledLeagueNames() + ")";
}

}  // namespace

// The order decides mixed forms: a "/" anywhere wins, so "C:/A" is a host path despite its colon.
// "D:A" has a colon and no slash and is the drive form; plain "A" is a folder name.
LeagueArgumentForm FormOfLeagueArgument(std::string_view given) {
  if (given.find('/') != std::string_view::npos || given.starts_with("~") || given == "." || given == "..")
    return LeagueArgumentForm::HostPath;
  if (given.find('\\') == std::string_view::npos && given.find(':') == std::string_view::npos)
    return LeagueArgumentForm::FolderName;
  return LeagueArgumentForm::DriveForm;
}

LeagueArgument ResolveLeagueArgument(std::string_view given) {
  LeagueArgument result;
  const std::string text = platform::Trim(given);
  // The problem is code page text, as every message is: the caller prints it.
  if (text.empty()) {
    result.problem = "no league folder given; " + Accepted();
    return result;
  }
  std::string folder;
  switch (FormOfLeagueArgument(text)) {
    case LeagueArgumentForm::DriveForm:
      folder = text;
      break;
    case LeagueArgumentForm::FolderName:
      // The seasons path already ends in a backslash, so the name is joined directly.
      folder = SeasonsFolderPath() + text;
      break;
    case LeagueArgumentForm::HostPath: {
      std::string host = platform::Cp1252ToUtf8(text);
      // Only the tilde is replaced and the slash after it stays: with HOME as "/h", "~/x" becomes
      // "/h/x". With HOME unset or empty the text goes on unchanged.
      if (host.starts_with("~/")) {
        const char* home = std::getenv("HOME");
        if (home && *home) host = std::string(home) + host.substr(1);
      }
      folder = platform::Utf8ToCp1252(platform::WindowsFormOf(host));
      if (folder.empty()) {
        result.problem = "the folder " + text + " lies on no drive of the data root " +
                         platform::Utf8ToCp1252(platform::DriveRoot().string()) + "; " + Accepted();
        return result;
      }
      break;
    }
  }
  folder = WithoutFinalBackslash(folder);
  // Comes before the test for a missing folder, which a plain file would also fail and so be
  // reported as not existing.
  if (std::error_code ec; !platform::DirectoryExists(platform::HostPath(folder)) &&
                          fs::exists(platform::ResolveCase(platform::HostPath(folder)), ec)) {
    result.problem = "the path " + folder + " is a file, not a league folder; " + Accepted();
    return result;
  }
  if (!platform::DirectoryExists(platform::HostPath(folder))) {
    result.problem = "no league folder " + text + " (" + folder + " does not exist); " +
                     Accepted();
    return result;
  }
  // A folder this user may not read would look like one holding no league.
  if (const std::string why = platform::FolderReadProblem(platform::ResolveCase(platform::HostPath(folder)));
      !why.empty()) {
    result.problem = "the league folder " + folder + " cannot be read (" + why +
                     "): this user needs the right to list and read it; " + Accepted();
    return result;
  }
  if (!HoldsALeague(folder)) {
    result.problem = "the folder " + folder + " holds no league (no team file); " + Accepted();
    return result;
  }
  result.folder = folder;
  return result;
}

std::string InstalledLeagueNames() {
  std::vector<std::string> names;
  std::error_code ec;
  const fs::path seasons = platform::ResolveCase(platform::HostPath(SeasonsFolderPath()));
  // An error in opening or stepping through the folder ends the loop without a message; the names
  // found until then are still given, or "none".
  for (fs::directory_iterator it(seasons, ec), end; !ec && it != end; it.increment(ec)) {
    // The host's name, in the code page the league's texts keep.
    const std::string name = platform::Utf8ToCp1252(it->path().filename().string());
    // A folder with a dot in its name is left out of the list even when it holds a team file.
    if (it->is_directory(ec) && name.find('.') == std::string::npos &&
        platform::FileExists(platform::ResolveCase(it->path() / "Teamdata")))
      names.push_back(name);
  }
  // Directory iteration has no set order, so sorting keeps the message the same from run to run.
  std::sort(names.begin(), names.end());
  std::string text;
  for (const auto& n : names) text += (text.empty() ? "" : ", ") + n;
  return text.empty() ? "none" : text;
}

}  // namespace halvar::league
