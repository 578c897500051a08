// Loading and saving the program setup record.
#include "league/files/setup.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "league/files/folders.h"
#include "league/files/field_checks.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::league {
namespace fs = std::filesystem;

namespace {

// The file's bytes: an empty text when it is missing, nullopt when it is there but
// cannot be read.
std::optional<std::string> ReadSetupBytes(const fs::path& host) {
  std::error_code ec;
  if (!fs::exists(host, ec)) return ec ? std::nullopt : std::optional<std::string>(std::string());
  if (fs::is_directory(host, ec)) return std::nullopt;
  return platform::ReadWholeFile(host);
}

// The setup record as the start of `base`; whatever lies past the record is kept.
std::string SetupFileImage(std::string base, const records::GameSetupRecord& setup) {
  const auto& image = setup.bytes;
  if (base.size() < image.size()) base.resize(image.size(), '\0');
  base.replace(0, image.size(), reinterpret_cast<const char*>(image.data()), image.size());
  return base;
}

// The report layout loader's marker once it has cleared the layout tables.
constexpr std::uint8_t kReportLayoutsSet = 77;

// The record without what every load renews: the league folder copy follows the
// current league, and the standard report layouts are laid in again (with the
// position names as they stand, which differ between the start-up's two loads).
// What is left differs only where the load repaired something.
records::GameSetupRecord WithoutUpkeep(records::GameSetupRecord setup) {
  setup.Set(records::game_setup::LeagueFolderCopy, "");
  // Without its marker the load clears the user's own layouts: that is a repair.
  if (setup.Get(records::game_setup::ReportLayoutMarker) == kReportLayoutsSet) {
    RestoreStandardReportLayouts(setup.view(), League().names.PositionNames);
  }
  return setup;
}

// True when the report layouts stored in `read` are the standard ones laid in by
// an earlier load, with the position names or without them (the start-up's first
// load runs before they are known).
bool LayoutsAsStored(const records::GameSetupRecord& read) {
  for (const auto& names : {League().names.PositionNames, BuiltInPositionNames(), std::array<std::string, 13>{}}) {
    records::GameSetupRecord restored = read;
    RestoreStandardReportLayouts(restored.view(), names);
    if (restored == read) return true;
  }
  return false;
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
  const fs::path host = platform::HostPath(file);
  std::error_code ec;
  const bool existed = fs::exists(host, ec);
  std::optional<std::string> before = ReadSetupBytes(host);
  // An unreadable file keeps what this run already holds, repaired in memory
  // only; the file itself is left alone and so is the current league.
  std::string keptLeagueFolder = folders.LeagueFolder;
  std::string keptRecentLeague = folders.RecentLeagues[1];
  if (before) {
    // A short file reads zeros for whatever it does not hold.
    state.GameSetup.Clear();
    std::copy_n(before->begin(), std::min(before->size(), state.GameSetup.bytes.size()), state.GameSetup.bytes.begin());
    state.SetupFileUnreadable = false;
  } else {
    state.SetupFileUnreadable = true;
    leaguefile::ReportDamaged(file, "The program settings file " + file +
                                        " could not be read. It has been left as it is; settings changed now will"
                                        " not be saved.");
  }
  const records::GameSetupRecord read = state.GameSetup;

  records::GameSetupRecord& setup = state.GameSetup;
  setup.Set(records::game_setup::LoadedFlag, 1);
  ApplyEarlySetupRepairs(setup);
  const bool sane = GameSetupIsSane(setup);
  if (!sane) setup.Set(records::game_setup::SetupMarker, 0);
  const bool firstStart = setup.Get(records::game_setup::SetupMarker) != 77;
  if (firstStart) ApplyFirstStartDefaults(setup);
  ApplyLateSetupRepairs(setup);
  if (!before) {
    folders.LeagueFolder = keptLeagueFolder;
    folders.RecentLeagues[1] = keptRecentLeague;
  }

  LoadReportCategoryNames();
  if (!before) return;
  // The bytes past the settings, up to the record's length, are kept as
  // they are (another edition's settings); bytes past the record go.
  constexpr std::size_t kRecord = records::GameSetupRecord::kRecordLength;
  const bool trailing = fieldcheck::TrailingBytes(*before, kRecord, kRecord, 1).has_value();
  const std::string after = SetupFileImage(trailing ? before->substr(0, kRecord) : *before, setup);
  // An emptied file is no first start: the user's settings are gone, and is told so.
  const bool repaired = existed && (before->size() < setup.bytes.size() || !LayoutsAsStored(read) ||
                                    WithoutUpkeep(read) != WithoutUpkeep(setup) || trailing);
  std::string repairs = "settings out of range or without their marks were given their defaults, or the standard"
                        " report layouts laid in again";
  if (before->empty()) {
    repairs = "the file was empty; the settings were all given their first-start defaults";
  } else if (!sane) {
    repairs = "the settings failed their check and were all reset to the first-start defaults";
  } else if (before->size() < setup.bytes.size()) {
    repairs = "the file ends at byte " + std::to_string(before->size()) + " of its " +
              std::to_string(setup.bytes.size()) + "; the settings it lacked were given their defaults";
  } else if (firstStart) {
    repairs = "the settings had lost their first-start mark and were all reset to the first-start defaults";
  } else if (trailing) {
    repairs = "the " + std::to_string(before->size() - kRecord) + " bytes after its " + std::to_string(kRecord) +
              "-byte record were dropped";
  }
  leaguefile::WriteLoadedFile({file, host}, "program settings file", *before, after,
                              repaired ? leaguefile::LoadChange::Repair : leaguefile::LoadChange::Routine, repairs);
}

const records::GameSetupRecord& ProgramSetup() { return League().setup.GameSetup; }
records::GameSetupRecord& EditedProgramSetup() { return League().setup.GameSetup; }

void SetSetupChoice(records::At<std::uint8_t> field, int value) { EditedProgramSetup().Set(field, static_cast<std::uint8_t>(value)); }

bool KeepSetupChoice(records::At<std::uint8_t> field, int value) {
  if (ProgramSetup().Get(field) == static_cast<std::uint8_t>(value)) return true;
  SetSetupChoice(field, value);
  return SaveGameSetup();
}

bool KeepOpeningScreen(int window, bool on) {
  const int now = ProgramSetup().Get(records::game_setup::OpeningScreen);
  if (on == (now == window)) return true;
  return KeepSetupChoice(records::game_setup::OpeningScreen, on ? window : 0);
}

bool SaveGameSetup() {
  SetupState& state = League().setup;
  if (state.SetupFileUnreadable) return false;
  std::string file = GameSetupFilePath();
  fs::path host = platform::HostPath(file);
  std::optional<std::string> existing = ReadSetupBytes(host);
  if (!existing) {
    League().MessageText = "The program settings file " + file + " could not be read, so it was not replaced.";
    platform::ShowMessage(League().MessageText, "Warning!");
    return false;
  }
  const std::string contents = SetupFileImage(*existing, state.GameSetup);
  if (contents == *existing && platform::FileExists(host)) return true;
  if (!leaguefile::WriteCopyOwed({file, host}, "program settings file")) return false;
  if (!platform::WriteFileAtomically(host, contents)) {
    League().MessageText = "The program settings file " + file + " could not be written.";
    platform::ShowMessage(League().MessageText, "Warning!");
    return false;
  }
  return true;
}

}  // namespace halvar::league
