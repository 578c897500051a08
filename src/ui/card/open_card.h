// The one way other windows open the player card and the game-log window.
#pragma once

#include <vector>

#include "records/player_record.h"

class QWidget;

namespace halvar::ui::card {

// Where the card opens.
enum class CardStart {
  ByPosition,  // the pitching page for a pitcher, else the batting page
  Batting,
  Pitching,
  ByRealGamesPitched,  // the pitching page when he pitched more than one real game
  ByRealPitchingAndAtBats,  // the pitching page after 10 real games pitched and under 200 real at bats
  Manager,     // the roster's usage command
};

// Opens the card modally over `parent` on player `player` (a player index) of
// the loaded team slot `slot` (0 to 4), and returns when the user closes it.
// `order` lists the players of the card's list, in list order (empty: the
// slot's roster places 1 to 100 that hold a player). The card's changes stay
// in the slot: the opener saves the club when it saves its team; an opener
// that saves none shows the card read-only (`editable` false).
void OpenPlayerCard(QWidget* parent, int slot, int player, const std::vector<int>& order = {},
                    CardStart start = CardStart::ByPosition, bool editable = true);

// Opens the card of league player `recordNumber` (his record number in the
// league's player file) for a window that holds no club of his: he is read
// into a slot no game holds, shown with his settings read-only, and the slot
// is put back when the card closes. Nothing is written. `fromDraft`: the
// draft window's view, which shows his original team in parentheses.
void OpenLeaguePlayerCard(QWidget* parent, int recordNumber, bool fromDraft = false,
                          CardStart start = CardStart::ByPosition);

// The database view's card of its table's entry `recordNumber`: as above,
// his copy given the view's repairs of single historical players, his club's
// manager records read afresh; the pitching page when he pitched more than
// one real game.
void OpenDatabasePlayerCard(QWidget* parent, int recordNumber);

// The same for `entry`, a searching window's copy of league player
// `recordNumber` (put right as that window lists him), shown in his place.
void OpenLeaguePlayerCard(QWidget* parent, int recordNumber, const records::PlayerRecord& entry, CardStart start);

// The draft's view of free agent `recordNumber`: the card shows `shown`, the
// repaired copy of `entry` (the pool's entry as the draft holds it, which
// gives the value and rating), in the draft's view (his original team in
// parentheses); nothing goes back to the pool or a file.
void OpenFreeAgentCard(QWidget* parent, int recordNumber, const records::PlayerRecord& entry,
                       const records::PlayerRecord& shown);

// The player game-log window of the Reports menu, on club `team` (0: no
// club chosen).
void OpenGameLogWindow(QWidget* parent, int team = 0);

}  // namespace halvar::ui::card
