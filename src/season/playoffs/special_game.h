// A single game off the schedule, set up as the exhibition window sets it
// up: an exhibition ("E") or an unscheduled league game ("L") of the current
// league's clubs, its park, date and day or night, and the checks Play makes.
#pragma once

#include <string>
#include <vector>

namespace halvar::season {

enum class SpecialGameKind { Exhibition, League };

struct SpecialGameChoice {
  SpecialGameKind kind = SpecialGameKind::Exhibition;
  int visitor = 0, home = 0;  // league clubs, 0 for none
  int park = 0;               // 0: the home club's park
  int month = 0, day = 0;
  bool night = true;
};

struct SpecialGameRefusal {
  std::string text, title;  // empty text: the game may start
};

// The active clubs as the team lists show them: by city, as stored.
std::vector<int> SpecialGameClubs();

// A league game may not take a club that has a playoff appearance: the club
// is loaded into team slot `slot` to see. Empty when it may play.
SpecialGameRefusal PlayoffAppearanceRefusal(int team, int slot);

// Play's checks in order: the date, a league game's clubs past that date by
// month and day, both clubs chosen, and a league game's two different clubs.
SpecialGameRefusal CheckSpecialGame(const SpecialGameChoice& choice);

}  // namespace halvar::season
