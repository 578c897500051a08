// The game sounds made by tools/make_sounds, copied into the sounds folder on
// first start; a file already there (the user's own, in any letter case) is kept.
#pragma once

#include <filesystem>

namespace halvar::game::sound {

// The number of files copied; 0 when `from` holds none or every one is there.
// The folder is kept as where the program's own sounds are made.
int InstallGameSounds(const std::filesystem::path& from);

// "Reinstall Sound Files" without a sound package: every made sound copied
// again over the file of its name (the user's sounds of other names stay).
// The number of files copied.
int ReinstallGameSounds();

}  // namespace halvar::game::sound
