// What the team roster form keeps between its commands: the roster date, the
// pick, and the flags the form and the roster displays share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rosters/transactions/club_commit.h"

namespace halvar::rosters {

struct RosterFormState {
  // The pick: the roster place (1..100, 0 none) of the player picked last.
  std::int32_t HighlightedPlayer = 0;
  std::int32_t SelectedLineupSlot = 0;  // 1..10 on the lineup card
  std::int32_t ViewedSavedLineup = 0;   // 1..10 on the saved-lineups page
  std::int32_t ShownCalendarMonth = 0;  // the calendar's month at the last date update
  // The game chosen in the daily-lineup game list; month 0 none.
  std::int32_t SelectedGameMonth = 0;
  std::int32_t SelectedGameDay = 0;
  std::int32_t SelectedGameOfDay = 1;

  // Shared with the displays, all 0/1: a display returns at once while its flag holds.
  std::int32_t HoldRosterDisplay = 0;
  std::int32_t PartialRosterRepaint = 0;
  std::int32_t SkipNextDepthChartRepaint = 0;
  std::int32_t DailyDisplaysSuspended = 0;
  std::int32_t SkipRosterCount = 0;
  std::int32_t RosterRefreshOnly = 0;
  std::int32_t HistoryListsLoading = 0;
  // The roster grid's column sorted by last, on whichever tab: a title click
  // on it again turns the tab's order over.
  std::int32_t RosterSortColumn = 0;

  // By side 1..2: "Y" once the side's starting lineup passed Exit's pre-game checks.
  std::array<std::string, 3> SideLineupReady{};
  std::string OpponentLineupReady;
  // Set by Quit Game until the window's next showing: the game screen then closes.
  bool GameQuitFromRoster = false;

  // The club shown outside a game as read or last committed: leaving it
  // commits it only when its records changed since.
  ClubSnapshot ShownClub;
};

RosterFormState& RosterForm();

// Raises one of the form's flags for a scope and puts back what it held, so a
// change made by code runs no display until the end.
class HeldFlag {
 public:
  explicit HeldFlag(std::int32_t& flag) : flag_(flag), kept_(flag) { flag_ = 1; }
  ~HeldFlag() { flag_ = kept_; }
  HeldFlag(const HeldFlag&) = delete;
  HeldFlag& operator=(const HeldFlag&) = delete;

 private:
  std::int32_t& flag_;
  std::int32_t kept_;
};

}  // namespace halvar::rosters
