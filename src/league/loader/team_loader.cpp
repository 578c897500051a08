// The team load sequence, its entry guards and the league-file helpers its stages share.
#include "league/loader/team_loader.h"

#include <algorithm>

#include "league/loader/finish_roster_services.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/loader/team_load_stages.h"
#include "league/loader/team_saver.h"
#include "league/loader/team_slots.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::league {

namespace {

std::string FileShownAs(const platform::RecordFile& file) {
  return platform::JoinWindows(League().folders.LeagueFolder, file.Path().filename().string());
}

}  // namespace

void ReportLoadProblem(std::string text) { leaguefile::Report(std::move(text)); }

std::optional<LeagueRecordFile> OpenLeagueRecordFile(std::string_view fileWord, std::size_t recordLength) {
  const std::string& folder = League().folders.LeagueFolder;
  auto file = leaguefile::InFolder(folder, fileWord);
  // The record file would create a missing folder; a league that is not there
  // is reported instead.
  if (!IsLeagueFolderPath(folder) || !platform::DirectoryExists(file.host.parent_path())) {
    ReportLoadProblem("The league folder " + folder + " could not be found, so the team could not be loaded from " +
                      file.windowsPath + ".");
    return std::nullopt;
  }
  LeagueRecordFile opened{platform::RecordFile(file.host, recordLength)};
  if (!opened.file.IsOpen()) {
    ReportLoadProblem("The file " + file.windowsPath + " could not be opened. The team has not been loaded.");
    return std::nullopt;
  }
  opened.knownLength = opened.file.Length();
  return opened;
}

bool ReadLeagueRecord(LeagueRecordFile& opened, std::int64_t number, std::span<std::uint8_t> image) {
  platform::RecordFile& file = opened.file;
  // A record the file ends inside is not read as if its missing bytes were zeros.
  const std::uint64_t start = number >= 1 ? static_cast<std::uint64_t>(number - 1) * file.RecordLength() : 0;
  const std::uint64_t data = std::min<std::uint64_t>(image.size(), file.RecordLength());
  // The file is looked at again only for a record past what it was seen to hold.
  if (start + data > opened.knownLength) opened.knownLength = file.Length();
  const std::uint64_t length = opened.knownLength;
  if (number >= 1 && start < length && start + data > length) {
    const std::string shown = FileShownAs(file);
    leaguefile::ReportDamaged(shown, "The file " + shown + " is damaged: it ends inside record " +
                                         std::to_string(number) + " (" + std::to_string(length) +
                                         " bytes). The team has not been loaded and the file has been left as it is.");
    return false;
  }
  if (file.Read(number, image)) return true;
  ReportLoadProblem("Record " + std::to_string(number) + " of the file " + FileShownAs(file) +
                    " could not be read. The team has not been loaded.");
  return false;
}

bool WriteLeagueRecord(std::string_view fileWord, std::size_t recordLength, std::int64_t number,
                       std::span<const std::uint8_t> image) {
  const std::string& folder = League().folders.LeagueFolder;
  auto file = leaguefile::InFolder(folder, fileWord);
  auto cannotWrite = [&] {
    ReportLoadProblem("The file " + file.windowsPath + " could not be written. It has been left as it was.");
    return false;
  };
  if (!IsLeagueFolderPath(folder) || !platform::DirectoryExists(file.host.parent_path())) return cannotWrite();
  auto contents = leaguefile::ReadIfPresent(file.host);
  if (!contents) return cannotWrite();
  const std::string before = *contents;
  leaguefile::PutRecord(*contents, recordLength, number, image);
  if (*contents == before && platform::FileExists(file.host)) return true;
  if (!platform::WriteFileAtomically(file.host, *contents)) return cannotWrite();
  return true;
}

bool CheckLoadGuards() {
  NormalizeLeagueFolder();
  const TeamLoaderState& s = TeamLoader();
  if (s.CurrentTeamNumber < 1 || s.CurrentTeamNumber > records::team::kLeagueTeams) return false;
  if (s.PlayerPhotoWindowVisible) return false;
  // The extra-record and pitch-count tables hold slots 1 to 3 only; a load into
  // another slot would run off them, so it is refused before anything changes.
  if (!IsLoadSlot(s.TeamSlot)) return false;
  League().folders.NewsUpToDateFlag = 0;
  return true;
}

bool LoadPitchCountsAndStatusStage() {
  return LoadPitchCountsStage() && RepairPhotosAndRatingsStage() && FinishDailyStatusStage();
}

bool LoadTeam() {
  TeamLoaderState& s = TeamLoader();
  if (!CheckLoadGuards()) return false;
  // Later stages may move the selection; the slot and club are the caller's.
  const int slot = s.TeamSlot;
  const int team = s.CurrentTeamNumber;
  s.LoadedTeam[slot] = 0;
  const bool loaded = [&] {
    // The scores read once for the load are not trusted after it (a save may post).
    // Loads that share one reading keep it to the end of the set-up.
    struct ScoresReadOnce {
      std::int32_t& mark;
      std::int32_t outer;
      bool kept;
      ~ScoresReadOnce() {
        if (!kept) mark = outer == 0 ? 0 : 1;
      }
    } once{s.ScoresReadInLoad, s.ScoresReadInLoad, s.ScoresKeptAcrossLoads};
    if (!once.kept || s.ScoresReadInLoad != 2) s.ScoresReadInLoad = 1;
    return LoadTeamRecordStage() && LoadPlayoffStatsStage() && LoadPlayersStage() && LoadExtraRecordsStage() &&
           LoadPitchCountsAndStatusStage() && LoadManagerRecordsStage() && FinishRosterStage();
  }();
  if (!loaded) return false;
  s.LoadedTeam[slot] = team;
  // A player the files did not hold was added: save the club now that the slot
  // is complete (never in the middle of a game, when a save would post it).
  auto& finish = RosterFinish();
  if (finish.TeamSaveRequested && Game().GameInProgress != "Y") {
    finish.TeamSaveRequested = false;
    s.TeamSlot = slot;
    s.CurrentTeamNumber = team;
    SaveTeam();
    // The save may have posted: a later load of the same set-up reads the scores again.
    if (s.ScoresReadInLoad == 2) s.ScoresReadInLoad = 1;
  }
  return true;
}

}  // namespace halvar::league
