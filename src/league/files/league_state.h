// The league-file subsystem's globals: the program's and the current league's
// tables, filled at start-up and on league switch and written back by the same
// loaders. One instance for the whole run, reached through `League()`.
#pragma once

#include <string>

#include "league/files/era.h"
#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_records.h"
#include "league/files/names.h"
#include "league/files/parks.h"
#include "league/files/phrases.h"
#include "league/files/playoffs.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/teams.h"

namespace halvar::league {

struct LeagueState {
  FolderState folders;         // data drive, data folders, recent leagues
  SetupState setup;            // the program setup record
  RulesState rules;            // the current league's rules
  TeamTableState teams;        // team table and roster counts
  PlayoffState playoffs;       // playoff blocks
  ScheduleState schedule;      // schedule and scores
  LeagueRecordsState records;  // league records, address book, news
  ParkState parks;             // parks and park layouts
  EraState era;                // era table
  PhraseState phrases;         // play-by-play phrases
  NameTableState names;        // statistic, record, milestone and report names
  leaguefile::FileCareState files;  // files left damaged, files fresh from the program data

  // The shared text every message box is built from.
  std::string MessageText;
};

// The one instance for the run, made on first use; inline, as the engine asks
// it hundreds of times a play.
extern constinit LeagueState* leagueState;
LeagueState& MakeLeagueState();
inline LeagueState& League() {
  if (leagueState == nullptr) [[unlikely]] return MakeLeagueState();
  return *leagueState;
}
// A window's message becomes the shared text before its box is shown.
void SetMessageText(std::string text);

// Back to the state of a fresh start (tests use this between cases).
void ResetLeagueState();

}  // namespace halvar::league
