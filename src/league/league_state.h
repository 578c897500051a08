// The league-file subsystem's globals: the program's and the current league's
// tables, filled at start-up and on league switch and written back by the same
// loaders. One instance for the whole run, reached through `League()`.
#pragma once

#include <string>

#include "league/era.h"
#include "league/folders.h"
#include "league/league_records.h"
#include "league/names.h"
#include "league/parks.h"
#include "league/phrases.h"
#include "league/playoffs.h"
#include "league/rules.h"
#include "league/schedule.h"
#include "league/setup.h"
#include "league/teams.h"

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

  // The shared text every message box is built from.
  std::string MessageText;
};

LeagueState& League();

// Back to the state of a fresh start (tests use this between cases).
void ResetLeagueState();

}  // namespace halvar::league
