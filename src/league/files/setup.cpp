// Loading and saving the program setup record.
#include "league/files/setup.h"

#include <fstream>
#include <optional>
#include <system_error>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::league {
namespace fs = std::filesystem;

namespace {

enum class SetupRead { Read, Missing, Unreadable };

// Fills `setup` from the start of the file; a short file leaves zeros for what it lacks.
SetupRead ReadSetupFile(const fs::path& host, records::GameSetupRecord& setup) {
  setup.Clear();
  std::error_code ec;
  if (!fs::exists(host, ec)) return ec ? SetupRead::Unreadable : SetupRead::Missing;
  if (fs::is_directory(host, ec)) return SetupRead::Unreadable;
  std::ifstream in(host, std::ios::binary);
  if (!in.is_open()) return SetupRead::Unreadable;
  in.read(reinterpret_cast<char*>(setup.bytes.data()), static_cast<std::streamsize>(setup.bytes.size()));
  if (in.bad()) {
    setup.Clear();
    return SetupRead::Unreadable;
  }
  return SetupRead::Read;
}

}  // namespace

std::string GameSetupFilePath() {
  return League().folders.DataDrive + "\\vantrel-data\\baseball\\" + records::game_setup::kFileName;
}

int OpeningFontSizeForWidth(int widthPixels) {
  if (widthPixels < 1100) return 8;
  if (widthPixels < 1250) return 9;
  if (widthPixels < 1450) return 10;
  if (widthPixels < 1600) return 11;
  return 12;
}

void LoadGameSetup() {
  LoadDataDrive();
  LoadRecentLeagues();
  FolderState& folders = League().folders;
  SetupState& state = League().setup;
  folders.EditionYear = kEditionYear;
  state.EditionCreditText = "Built with Halvar Baseball, " + std::to_string(kEditionYear) + " edition";

  std::string file = GameSetupFilePath();
  records::GameSetupRecord read;
  SetupRead outcome = ReadSetupFile(platform::HostPath(file), read);
  bool readable = outcome != SetupRead::Unreadable;
  // An unreadable file keeps what this run already holds, repaired in memory
  // only; the file itself is left alone and so is the current league.
  std::string keptLeagueFolder = folders.LeagueFolder;
  std::string keptRecentLeague = folders.RecentLeagues[1];
  if (readable) {
    state.GameSetup = read;
    state.SetupFileUnreadable = false;
  } else {
    state.SetupFileUnreadable = true;
    League().MessageText = "The program settings file " + file +
                           " could not be read. It has been left as it is; settings changed now will not be saved.";
    platform::ShowMessage(League().MessageText, "Warning!");
  }

  records::GameSetupRecord& setup = state.GameSetup;
  setup.Set(records::game_setup::LoadedFlag, 1);
  ApplyEarlySetupRepairs(setup);
  if (!GameSetupIsSane(setup)) setup.Set(records::game_setup::SetupMarker, 0);
  if (setup.Get(records::game_setup::SetupMarker) != 77) ApplyFirstStartDefaults(setup);
  ApplyLateSetupRepairs(setup);
  if (!readable) {
    folders.LeagueFolder = keptLeagueFolder;
    folders.RecentLeagues[1] = keptRecentLeague;
  }

  LoadReportCategoryNames();
  SaveGameSetup();
}

bool SaveGameSetup() {
  SetupState& state = League().setup;
  if (state.SetupFileUnreadable) return false;
  std::string file = GameSetupFilePath();
  fs::path host = platform::HostPath(file);
  // The record is the start of the file; whatever lies past the image is kept.
  std::string contents;
  std::error_code ec;
  if (fs::exists(host, ec)) {
    std::optional<std::string> existing =
        fs::is_directory(host, ec) ? std::nullopt : platform::ReadWholeFile(host);
    if (!existing) {
      League().MessageText = "The program settings file " + file + " could not be read, so it was not replaced.";
      platform::ShowMessage(League().MessageText, "Warning!");
      return false;
    }
    contents = std::move(*existing);
  }
  const auto& image = state.GameSetup.bytes;
  if (contents.size() < image.size()) contents.resize(image.size(), '\0');
  contents.replace(0, image.size(), reinterpret_cast<const char*>(image.data()), image.size());
  if (!platform::WriteFileAtomically(host, contents)) {
    League().MessageText = "The program settings file " + file + " could not be written.";
    platform::ShowMessage(League().MessageText, "Warning!");
    return false;
  }
  return true;
}

}  // namespace halvar::league
