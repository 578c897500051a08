/*
 * Fills the program's shared state from its files at start, moves it to another league folder on
 * request, and puts it back to its initial state. The functions hand no data to one another:
 * loaders and savers work on shared state, so their order is what links them. At start the setup
 * is read before it is written back. A switch changes the recent-league list first and then
 * reloads teams, rules, schedule and records.
 */
#include "league/startup.h"

#include "league/correction_entries.h"
#include "league/correction_lists.h"
#include "league/corrections.h"
#include "league/daily_status.h"
#include "league/default_manager.h"
#include "league/era.h"
#include "league/fielding_adjustments.h"
#include "league/finish_roster_services.h"
#include "league/game_globals.h"
#include "league/game_session.h"
#include "league/load_pitch_counts.h"
#include "league/player_notes.h"
#include "league/position_ratings.h"
#include "league/team_saver.h"
#include "league/team_slots.h"
#include "league/team_tables.h"
#include "league/folders.h"
#include "league/league_records.h"
#include "league/league_state.h"
#include "league/names.h"
#include "league/parks.h"
#include "league/phrases.h"
#include "league/program_folder.h"
#include "league/ratings_frame.h"
#include "league/rules.h"
#include "league/schedule.h"
#include "league/setup.h"
#include "league/teams.h"
#include "platform/basic.h"
#include "platform/dialogs.h"

namespace halvar::league {

void LoadProgramAtStartUp(const std::filesystem::path& shippedProgramData) {
  InstallRatingRegeneration();
  InstallProgramData(shippedProgramData);
  RestorePhraseFileFromBackup();
  LoadGameSetup();
  SaveGameSetup();
  LoadMilestoneNames();  // ends by loading the setup again
  LoadPlayByPlayPhrases();
  LoadLeagueRules();
  LoadLeagueTeams();  // loads the era table and the playoff file too
  LoadEraTable();
  LoadParks();
  LoadLeagueRecords();
  LoadStatCategoryNames();
}

bool SwitchLeague(const std::string& folder) {
  auto& folders = League().folders;
  std::string chosen = folder;
  // Added before the comparison so that a folder given with or without its last backslash is
  // treated alike. An empty choice stays empty.
  if (!chosen.empty() && chosen.back() != '\\') chosen += '\\';
  if (platform::EqualsIgnoreCase(platform::Trim(chosen), platform::Trim(SeasonsFolderPath())) ||
      !IsLeagueFolderPath(chosen)) {
    // Refused before anything is changed, so the current league stays as it was.
    platform::ShowMessage("Please select a season or hit cancel.", "Please select a season or hit cancel.");
    return false;
  }
  // The chosen league goes in front; the rest move down one place.
  auto& recent = folders.RecentLeagues;
  // Runs from the end so that each entry is copied before it is overwritten: A, B, C becomes X, A,
  // B and C drops out. Place 0 is not touched.
  for (std::size_t i = recent.size() - 1; i > 1; --i) recent[i] = recent[i - 1];
  recent[1] = chosen;
  SaveRecentLeagues();
  SaveGameSetup();
  LoadLeagueTeams();
  SaveLeagueTeams();
  LoadLeagueRules();
  LoadSchedule();
  // The record book follows the league that is now current.
  League().records.RecordsFolder.clear();
  LoadLeagueRecords();
  return true;
}

void ResetProgramState() {
  ResetLeagueState();
  ResetTeamLoader();
  ResetGameGlobals();
  ResetGameSession();
  ResetDailyStatus();
  ResetPitchCountLoad();
  ResetPlayerNotes();
  ResetPositionRatings();
  ResetTeamSaver();
  ResetTeamTables();
  ResetRosterFinish();
  // Two different lists share this function name in separate namespaces; both need their reset.
  correction_entries::ResetCorrectionLists();
  corrections::lists::ResetCorrectionLists();
  corrections::ResetShared();
  ResetDefaultManagers();
  ResetFieldingAdjustments();
}

}  // namespace halvar::league
