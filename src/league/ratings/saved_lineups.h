// Saved lineups built by the computer manager's own pre-game routines: the
// lineup it would field against a left-handed and a right-handed starter
// (or one for each of the ten saved lineups), stored as each player's batting
// slot and position in his record. Memory only; the caller saves the club.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace halvar::league {

inline constexpr int kSavedLineups = 10;          // 1 to 5 against left-handed starters, 6 to 10 right
inline constexpr int kFirstLineupVsRight = 6;
inline constexpr int kStoredBattingSlots = 10;    // with the pitcher's tenth slot, which a lineup with the designated hitter uses

// What the computer manager's defence and batting-order routines leave for
// one side: the player place and the position of each batting slot 1 to 10.
struct ComputerSideLineup {
  std::array<std::int32_t, 11> BattingOrder{};
  std::array<std::int32_t, 11> SlotPositions{};
};

// The computer manager's routines the builders run; its module installs them.
struct ComputerLineupRoutines {
  // Empties the game-lineup tables of every side: batting orders, slot
  // positions, fielders by position, the box-score order and the per-player
  // tables of the current game.
  std::function<void()> ClearGameLineups;
  // No game under way, and the side in `TeamSlot` managed by the computer.
  std::function<void()> PrepareComputerSide;
  // `AssignComputerDefense` then `SetComputerBattingOrder` for the side in
  // `TeamSlot` against an opposing starter throwing with `hand` (1 left, 2
  // right), with the league rules in force; what they left for the side.
  std::function<ComputerSideLineup(int hand)> BuildLineup;
};
void SetComputerLineupRoutines(ComputerLineupRoutines routines);
bool HasComputerLineupRoutines();

// The lineup globals the builders set, kept here until the computer manager's
// lineup tools hold them.
struct SavedLineupState {
  std::int32_t SavedLineupNumber = 0;    // the saved lineup being built
  std::int32_t LineupToUse = 0;          // the saved lineup recorded last
  std::int32_t OpposingStarterHand = 0;  // 1 left, 2 right: the hand the routines build against
};
SavedLineupState& SavedLineups();
void ResetSavedLineupState();

// Places 1 to 100 of `TeamSlot`: all ten saved lineups emptied. Leaves
// `LineupToUse` at 11.
void EraseLineups();

// Replaces the ten saved lineups of the club in `TeamSlot` with two the
// computer manager builds: lineup 1 against a left-handed starter and lineup
// 6 against a right-handed one, batting slots 1 to 9 with their positions;
// the other eight stay empty. Works as for a game not yet begun: empties the
// game-lineup tables and every roster place's current-game games. Refused
// (false, nothing changed) while a game is in progress, with a message, and
// while the computer manager's routines are not installed.
bool CreateSavedLineups();

// The same, but every one of the ten lineups from its own run of the
// routines (1 to 5 against left-handed starters, 6 to 10 right), with the
// league rules read again first and `SideTeamNumber`(1) set to the club.
bool CreateLineups();

}  // namespace halvar::league
