// The first start's copy of the made sounds.
#include "game/sound/sound_install.h"

#include <set>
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

}  // namespace

int InstallGameSounds(const std::filesystem::path& from) {
  const std::string& folder = league::League().folders.SoundsFolder;
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(from, ec)) return 0;
  const auto target = platform::HostPath(folder);
  std::filesystem::create_directories(target, ec);
  // The names there, compared without letter case.
  std::set<std::string> there;
  for (const auto& entry : std::filesystem::directory_iterator(target, ec)) there.insert(Lower(entry.path().filename().string()));
  int copied = 0;
  for (const auto& entry : std::filesystem::directory_iterator(from, ec)) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != ".mp3") continue;
    const auto name = entry.path().filename().string();
    if (there.count(Lower(name))) continue;
    // Not a league file: copied straight, never held with the league's writes.
    if (std::filesystem::copy_file(entry.path(), target / name, ec) && !ec) ++copied;
  }
  return copied;
}

}  // namespace halvar::game::sound
