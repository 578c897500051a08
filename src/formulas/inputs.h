// What a stat-line formula is asked about: the current selection (team slot,
// player place, statistic set), the records of that player, and the flags of
// the callers' own subsystems that switch sets to the playoff statistics.
// The owners of these globals fill the structs for each call.
#pragma once

#include <cstdint>

namespace halvar::records {
struct PlayerRecord;
struct PlayoffStatsRecord;
struct PlayerExtraRecord;
}  // namespace halvar::records

namespace halvar::formulas {

// `TeamSlot`, `PlayerIndex` and `ItemIndex` (1 real, 2 replay, 3 third set).
struct StatSelection {
  std::int32_t TeamSlot = 0;
  std::int32_t PlayerIndex = 0;
  std::int32_t ItemIndex = 1;
};

// The set a line that reads any set is written for: the real one in place of
// a set outside 1 to 3.
constexpr int SetOrReal(int set) { return set < 1 || set > 3 ? 1 : set; }

// The player's records in the slot tables; a null pointer stands for a place
// the tables do not have (such as the extra record of team slot 4).
struct StatLinePlayer {
  records::PlayerRecord* Player = nullptr;                 // GamePlayers (slot, place)
  const records::PlayoffStatsRecord* Playoff = nullptr;    // GamePlayoffStats (slot, place)
  const records::PlayoffStatsRecord* GameStart = nullptr;  // GameStatLines: playoff lines at the game's start
  records::PlayerExtraRecord* Extra = nullptr;             // GamePlayers2 (slot, place)
};

// Flags of other subsystems read by the stat lines (a flag never set is false).
struct StatLineFlags {
  bool GameInProgress = false;    // "Y" while a game is being played
  bool PlayoffGame = false;       // a playoff game
  bool WritingBoxScore = false;   // the box-score writer is running
  bool RosterGridActive = false;  // the roster grid is filling itself
  bool PlayerCardActive = false;  // the player card is filling itself
  bool ShowPlayoffLines = false;  // the caller asks for the playoff statistics
};

}  // namespace halvar::formulas
