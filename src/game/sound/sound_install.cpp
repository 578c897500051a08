// The first start's copy of the made sounds.
#include "game/sound/sound_install.h"

#include <map>
#include <string>
#include <system_error>

#include "league/files/league_state.h"
#include "platform/paths.h"

namespace halvar::game::sound {
namespace {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Where the program's own sounds are made, as the start-up gave it.
std::filesystem::path& MadeSounds() {
  static std::filesystem::path folder;
  return folder;
}

int CopySounds(const std::filesystem::path& from, bool replace) {
  const std::string& folder = league::League().folders.SoundsFolder;
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(from, ec)) return 0;
  const auto target = platform::HostPath(folder);
  std::filesystem::create_directories(target, ec);
  // The names there, compared without letter case.
  std::map<std::string, std::string> there;
  for (const auto& entry : std::filesystem::directory_iterator(target, ec))
    there.emplace(Lower(entry.path().filename().string()), entry.path().filename().string());
  int copied = 0;
  for (const auto& entry : std::filesystem::directory_iterator(from, ec)) {
    // The game's mp3 files and the few wave files played as they are.
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file(ec) || (extension != ".mp3" && extension != ".wav")) continue;
    const auto name = entry.path().filename().string();
    const auto found = there.find(Lower(name));
    if (!replace && found != there.end()) continue;
    // Not a league file: copied straight, never held with the league's writes;
    // a reinstall writes over the file of that name in whatever letter case.
    const auto to = target / (found != there.end() ? found->second : name);
    const auto options = replace ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
    if (std::filesystem::copy_file(entry.path(), to, options, ec) && !ec) ++copied;
  }
  return copied;
}

}  // namespace

int InstallGameSounds(const std::filesystem::path& from) {
  MadeSounds() = from;
  return CopySounds(from, false);
}

int ReinstallGameSounds() { return MadeSounds().empty() ? 0 : CopySounds(MadeSounds(), true); }

}  // namespace halvar::game::sound
