// A bundled league installed once into a drive root of its own for the
// benchmarks that need one, and removed when the program ends.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "devtools/season_import_commands.h"
#include "league/files/folders.h"
#include "league/files/startup.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "support/test_dialogs.h"

namespace halvar::bench {

class InstalledLeague {
 public:
  // `tag` names the temporary folder; `year` and `league` are install-season's.
  InstalledLeague(const char* tag, const char* year, const char* league) {
    namespace fs = std::filesystem;
    platform::ResetAllState();
    static testing::TestDialogs dialogs;
    std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    root_ = fs::temp_directory_path() / (std::string("halvar-bench-") + tag + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
    platform::SetDriveRoot(root_);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    std::fflush(stdout);
    // An empty league installs the whole season, both leagues in one folder.
    const bool whole = std::string(league).empty();
    const std::vector<std::string> args =
        whole ? std::vector<std::string>{"install-season", year} : std::vector<std::string>{"install-season", year, league};
    if (devtools::InstallSeasonCommand(args, HALVAR_SOURCE_DATA "/seasons") != 0) return;
    league::SwitchLeague(league::SeasonsFolderPath() + "BB" + year +
                         (whole ? "MajorLeagues" : std::string(league) == "AL" ? "AmericanLeague" : "NationalLeague"));
    ready = true;
  }
  ~InstalledLeague() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  InstalledLeague(const InstalledLeague&) = delete;
  InstalledLeague& operator=(const InstalledLeague&) = delete;

  bool ready = false;

 private:
  std::filesystem::path root_;
};

}  // namespace halvar::bench
