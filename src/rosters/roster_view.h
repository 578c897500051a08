// What the team roster window reads of the league beside the roster form: the
// program setup's roster switches, the roster date the form settled on, and
// the club commands that load or save a whole club for the window.
#pragma once

#include <string>
#include <vector>

namespace halvar::rosters {

struct RosterSwitches {
  bool displayAll = false;        // every player, not the active roster alone
  bool photos = false;            // the players' photos beside the grid
  bool newestGamesFirst = false;  // the game list's order
};
RosterSwitches RosterSetupSwitches();
// The photos switch as each grid pass takes it: a stored value above 1 is
// made 1 and saved.
bool SettledPhotoSwitch();

// The main tab the window opens on: the one chosen last (0 to 12), kept in
// the program setup as each choice is made.
int RosterStartTab();
void KeepRosterTab(int tab);
// The roster grid's statistics set as the program setup keeps it (1 real,
// 2 replay); a value of neither is made 1 and saved.
int StoredStatisticSet();
void KeepStatisticSet(int set);
// The roster grid's sort of main tab `tab` (0 to 15): column and order (1
// ascending, 2 descending, 0 none), kept in the program setup by each
// title click.
struct RosterSort {
  int column = 0, order = 0;
};
RosterSort StoredRosterSort(int tab);
void KeepRosterSort(int tab, RosterSort sort);

struct RosterDay {
  int month = 0, day = 0;
};
// The roster date outside a game, as the form last set it.
RosterDay RosterDate();

// Each showing of the roster window outside a game: no player holds a place
// in a game's batting record.
void EraseBattingRecordPlacesOutsideGame();

// Puts saved lineup `lineup` (1 to 10) of the club of `slot` on its card.
bool UseSavedLineup(int slot, int team, int lineup);
// A head-to-head game: this computer plays one side, the link the other.
bool LinkedGame();
// True when a linked game waits for its first pitch with this side's nine slots all placed:
// the player card then stays shut (only a beep).
bool CardHeldBeforeLinkedPlay(int slot);
struct TeamChoice {
  int team = 0;
  std::string city;  // trimmed
};
// The clubs the window's team list offers: the active ones with a city, by
// city in character-code order.
std::vector<TeamChoice> RosterTeamChoices();
// Whether the player at `place` of `slot` is on the inactive list.
bool PlayerInactive(int slot, int place);

}  // namespace halvar::rosters
