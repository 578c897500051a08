// What one player card reads: the shown player's three records in a team
// slot, the club whose colours and schedule it uses, and the league state the
// pages need, taken once so that every page reads the same and none writes.
#pragma once

#include <cstdint>
#include <string>

#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "rosters/display_grid.h"

namespace halvar::rosters::card {

struct CardSource {
  int slot = 0;
  int player = 0;  // player index in the slot
  int team = 0;    // the club whose card it is (1..80; 99 free agent; 0 none)
  const records::PlayerRecord* record = nullptr;
  const records::PlayerExtraRecord* extra = nullptr;  // null for slot 4, which keeps none
  const records::PlayoffStatsRecord* playoff = nullptr;

  // League state read by the pages.
  bool hideRealStats = false;
  bool gameInProgress = false;
  bool playoffGame = false;
  bool internetGame = false;        // a head-to-head game: its counts are the peer's
  bool outfieldersOutOfPosition = false;
  int universalDurability = 0;      // 0 real ratings, 1..10 every player so rated
  int currentMonth = 0, currentDay = 0;
  int opponentTeam = 0;  // the other side's club of the game in progress, else 0
  bool draftView = false;  // a free agent viewed from the draft window
};

// The card of player `player` of team slot `slot` (0..4) of club `team` (0:
// the slot's club). The records are the slot's own: a page holds no copy.
// Throws std::out_of_range for a slot or index outside the tables.
CardSource SourceOf(int slot, int player, int team = 0);

// --- texts as the pages write them ------------------------------------------

// "#.000": three decimals, no digit before the point below 1.
std::string Rate3(double value);
// "##0.00" and "##0.0".
std::string Fixed2(double value);
std::string Fixed1(double value);
// Innings from outs: 20 outs "6.2".
std::string InningsText(std::int64_t outs);
// A whole count, plain.
std::string Count(std::int64_t value);
// Trimmed fixed-width text.
std::string Trimmed(const std::string& text);

// The position 1..9 with the most real games (the first of equals); 0 none.
int MainPosition(const records::PlayerRecord& p);

}  // namespace halvar::rosters::card
