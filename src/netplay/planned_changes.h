// An unattended client manager's changes, planned before the game: each made
// once, at his first turn from its inning on when the game lets it, as a
// person makes it in the game screen's windows on the first man the window
// lists (the reliever of the lowest earned run average, the bench's first
// hitter, the first fielder the quick fielder offers).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvar::netplay {

struct PlannedChange {
  enum class Kind { Pitcher, PinchHitter, Fielder };
  Kind kind = Kind::Pitcher;
  int inning = 1;
  bool made = false;
};

// "pitcher@6,pinch-hitter@7,fielder@8" (an inning of 1 to 99 each); false
// with `error` naming the part that is wrong.
bool ParsePlannedChanges(std::string_view text, std::vector<PlannedChange>& changes, std::string& error);

// The first change due for side `side` (1 or 2) whose turn it is (`offence`:
// at bat), made in the game's copy; true when one was made. A change the
// game does not allow yet stays planned.
bool MakePlannedChange(std::vector<PlannedChange>& changes, int side, bool offence);

// An unattended manager's answer to a player hurt or thrown out, or to a
// place his pinch hitter or runner left: a runner who left the game gets a
// pinch runner, an open place in the field its man (the pinch player himself
// where the quick fielder lists him), each the first the window lists. True
// when one was made.
bool FillLeftPlace(int side, bool offence);

}  // namespace halvar::netplay
