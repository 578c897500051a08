// The game sounds made by tools/make_sounds, copied into the sounds folder on
// first start; a file already there (the user's own, in any letter case) is kept.
#pragma once

#include <filesystem>

namespace halvar::game::sound {

// The number of files copied; 0 when `from` holds none or every one is there.
int InstallGameSounds(const std::filesystem::path& from);

}  // namespace halvar::game::sound
