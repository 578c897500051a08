// The card's history page: the player's seasons in an encyclopedia's
// player-season file (1200-byte player records), one row a season with his
// current season and the totals, and his fielding by position. The file is
// only read; a missing one is made empty, leaving the current season alone.
#pragma once

#include <string>
#include <vector>

#include "records/player_record.h"
#include "rosters/card/card_source.h"
#include "rosters/display_grid.h"

namespace halvar::rosters::card {

// The three choices of the page, kept in the program setup.
struct HistoryChoice {
  int encyclopedia = 1;  // 1..10
  int statSet = 1;       // 1 real, 2 replay
  bool previousOnly = false;
};
HistoryChoice HistoryChoiceFromSetup();
// Stores the choice in the setup and saves it; false when it could not be saved.
bool SaveHistoryChoice(const HistoryChoice& choice);
// The ten encyclopedia names as stored (15 characters each).
std::vector<std::string> EncyclopediaNames();
// The host path of encyclopedia `choice`'s player file.
std::string EncyclopediaFilePath(int choice);

struct HistoryPage {
  DisplayGrid batting, pitching;
  std::vector<DisplayGrid> fielding;  // by position 1..9 (index 0 = P)
  int fieldingPosition = 1;           // the tab to show: most games
  std::string label;                  // "Records Found: 7"
  std::string message;                // why only the current season shows, or empty
  int found = 0;
};

struct HistoryOptions {
  HistoryChoice choice;
  std::string filePath;       // empty: the choice's file
  bool projectionLeague = false;
  std::string currentAbbreviation;  // the shown club's
};
HistoryOptions HistoryOptionsFor(const CardSource& s);

// `player` is the card's player; his own season comes last before the totals.
HistoryPage BuildHistory(const records::PlayerRecord& player, const HistoryOptions& options);

// The text report of the page ("View/Print History"): the heading, then the
// batting and the pitching grid, each cell the last six characters of five
// blanks and its text.
std::vector<std::string> HistoryReport(const records::PlayerRecord& player, const HistoryPage& page);

}  // namespace halvar::rosters::card
