// The roster form during a game: whether the game screen may open it for a
// side, the commands it offers in each phase of the game, the lineup kept
// for Cancel Changes, the opponent viewed read-only, and the lineup card's
// substitutions once the game is under way (who may come in, who is out for
// the game). Refusals and questions go through the platform dialogs; every
// change goes through the engine's one way in and out of a game.
#pragma once

#include <string>
#include <vector>

namespace halvar::rosters {

// --- the game screen's roster commands ---------------------------------------

enum class GameRosterVerdict { Open, Beep, Message };
struct GameRosterOpen {
  GameRosterVerdict verdict = GameRosterVerdict::Beep;
  std::string text, title;
};

// The Visitor/Home Roster menus (`headerClick` false) and a panel header's
// click for `side`: a red turn light or a game not begun yet beep; the
// header of the side at bat with an injured runner on base, and a defence
// missing a fielder, give their messages.
GameRosterOpen RosterFromGameScreen(int side, bool headerClick, bool turnLightRed = false);

// The side's lineup as it stands, kept before the window opens so Cancel
// Changes can put it back (the play log too, while the game is under way).
void KeepLineupForCancel(int side);
// The roster window opening on a side mid-game: the side's lineup kept for
// Cancel Changes. The club's league number, for the window to show.
int OpenSideRoster(int side);
// "Quit Game" was chosen in the roster window: the game is abandoned.
bool GameQuitFromRoster();
// The mark taken back: the scheduled-games window starts each day without one.
void ClearGameQuitFromRoster();
// Cancel Changes on side `side`, the window's: the kept lineup back; false (a
// beep) when none is kept for that side.
bool CancelChanges(int side);

// --- the commands offered in a game -----------------------------------------

struct GameRosterCommands {
  bool inGame = false, underway = false;
  bool lineupChanges = false;  // the card takes changes (not the computer's side, nor the other computer's)
  bool pinchHit = false, pitch = false;
  bool cancelChanges = false;
  bool viewOpponent = false;
  bool activeInactive = false, rosterLimits = false;
  bool computerLineup = false, clearLineup = false, calendar = false, teamList = false;
  bool doubleSwitch = false;  // two or more places without a fielding position
};
// For side `side`, the one the window shows.
GameRosterCommands GameRosterCommandStates(int side);

// "Edit Today's Epc" for the highlighted `player` (0 none) of the window's
// side: the refusal's text and title, or an empty text when the pitch-count
// editor may open.
struct EpcEditVerdict {
  std::string text, title;
};
EpcEditVerdict EditTodaysEpcVerdict(int player);

// --- the opponent -----------------------------------------------------------

// "View Opponent" from side `side`: the limit questions for the side left at a
// league game's start; the side the window switches to, or 0 when a question
// was answered No or the click only beeped.
int ViewOpponent(int side);
// The panel of the side opposing `side`: its title and nine rows (slot, bats,
// name and position; an empty slot its number alone).
std::string OpponentLineupTitle(int side);
std::vector<std::string> OpponentLineupRows(int side);
// The batter of the other side in batting slot `slot` (1..9) whose card a
// double click on the panel opens: his side and place, and whether it opens
// on the pitching page (he stands at position 1). Place 0: an empty slot.
struct OpponentBatter {
  int side = 0, player = 0;
  bool pitching = false;
};
OpponentBatter OpponentBatterAt(int side, int slot);
// Either computer of a head-to-head game before play, once the other has
// confirmed its lineup (OK): " Opponent Is Ready! " is shown.
bool OpponentReadyShown();
// On the host: the joining computer has confirmed its starting lineup ("OK").
bool OpponentConfirmedLineup();
// The opposing side's pitcher, whose card a click on the label under the
// lineup card opens: his side and place, 0 for none.
struct OpponentPitcherLabel {
  int side = 0, player = 0;
};
OpponentPitcherLabel OpponentPitcher(int side);

// --- the lineup card during a game ------------------------------------------

enum class CardEntry {
  Entered,   // the change is made
  Refused,   // a rule or a No answer stopped it; nothing changed
  Ignored,   // the computer's side or the other computer's: nothing happens
};
// The double click on lineup card line `slot` (1..10) with the highlighted
// player (`HighlightedPlayer`) of the window's side `side`, under the rules of a
// game under way: a pinch hitter for the batter, a pinch runner for a
// runner, a new pitcher in the pitcher's line or a defensive replacement.
CardEntry EnterOnLineupCard(int side, int slot);

// The drag within the card, before a game is under way: the player in card
// slot `slot` (1..9) of side `side`, 0 for none; and the drop of the picked
// `player` on slot `slot`, which exchanges the two slots' players and
// positions when he bats in another of slots 1..9.
int CardSlotPlayer(int side, int slot);
enum class CardDrop {
  Exchanged,  // the two slots swapped; the pick is dropped
  NotOnCard,  // he bats in none of slots 1..9: he stays picked
  Ignored,    // under way, or no such slot or player
};
CardDrop DropOnCardSlot(int side, int player, int slot);

// The OK command's lineup checks of side `side` during a game, before Exit
// Roster: before the first pitch every batting slot filled ("Your lineup is
// not complete!"), nobody in two slots, no position held twice; then a
// pitcher batting for himself stops warming up and line 10 takes the side's
// pitcher. False (after the message) when a check fails; true outside a game.
bool OkLineupChecks(int side);

}  // namespace halvar::rosters
