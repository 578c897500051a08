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

// The active clubs 1 to 80 of a folder's team file, sorted by city as the
// team lists show them; the current league's from its table. Empty for a
// folder without a team file.
struct FolderClub {
  int team = 0;
  std::string city;  // as stored, 15 characters
};
std::vector<FolderClub> FolderClubs(const std::string& folder);

// Loads club `team` of `folder` (the current league when empty) into team
// slot `slot` as the exhibition window's team click does; the league folder
// is the current one again afterwards. False when the load failed.
bool LoadClubFrom(const std::string& folder, int team, int slot);

// The printed summary of the club in team slot `slot`: a heading, a line for
// the most-used player at each position catcher to right field, and beside
// them up to five starters and three relievers, from the real season (the
// replay season where the league hides real statistics).
struct TeamSummary {
  std::string heading;
  std::vector<std::string> batters;   // 8 lines
  std::vector<std::string> pitchers;  // up to 8 lines
};
TeamSummary SpecialGameTeamSummary(int slot, int team);

// A league game may not take a club that has a playoff appearance: the club
// is loaded into team slot `slot` to see. Empty when it may play.
SpecialGameRefusal PlayoffAppearanceRefusal(int team, int slot);

// Play's checks in order: the date, a league game's clubs past that date by
// month and day, both clubs chosen, and a league game's two different clubs.
SpecialGameRefusal CheckSpecialGame(const SpecialGameChoice& choice);

}  // namespace halvar::season
