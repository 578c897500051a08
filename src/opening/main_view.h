// What the main window reads and sets of the league beside the opening page:
// its title line, the link to a head-to-head opponent it drops before the
// rosters open, and the game it leaves before the setup opens.
#pragma once

#include <string>

namespace halvar::opening {

struct LeagueTitle {
  std::string name;  // the league's name from its address book; empty without one
};
LeagueTitle OpeningTitle();
// A league name as the title shows it: a name given as a folder is cut to
// what follows its last backslash (one closing backslash dropped); a name of
// a character or none gives nothing.
std::string LeagueCaption(const std::string& name);

// A head-to-head opponent is on the line.
bool OpponentConnected();
// The line to the opponent is marked down; `DropOpponentLink` also has this
// computer play no side of a linked game any more.
void MarkOpponentLinkDown();
void DropOpponentLink();
// No game is under way any more (the setup then opens in its Ok role).
void ClearGameUnderway();

}  // namespace halvar::opening
