// The opening page's choosers of leagues, clubs and players, as every refresh
// fills them (the season chooser is season_list.h): their texts and what each
// entry stands for. Worked out from copies; nothing of the league changes.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::opening {

// "Both Leagues", "1-" and the first league's name, "2-" and the second's.
std::vector<std::string> OpeningLeagueChoices(const records::LeagueRulesRecord& rules);

// What the league chooser shows once a choice is made: "Both Leagues" for 0,
// the league's own name, without its number, for 1 or 2.
std::string OpeningLeagueChoiceText(const records::LeagueRulesRecord& rules, int choice);

struct ClubChoice {
  int club = 0;
  std::string text;  // the city, its year first when the city does not start with it, its nickname after
};
// The active clubs 1 to 80 by their trimmed city (character codes), ordered by
// an exchange of each entry with every later one whose city is lower (two clubs
// of one city keep the order those exchanges leave); `clubs` by club number 0..80 at least.
std::vector<ClubChoice> OpeningClubChoices(std::span<const records::TeamRecord> clubs);

struct PlayerChoice {
  int record = 0;    // the player's entry in the table: his record number, or past the file a combined entry
  std::string text;  // "Last,First" with two blanks and his club's abbreviation
};
// The players of entries 1 .. players.size() - 1 on a club (1 to 80) or free
// (99), by their text; `clubs` by club number 0..99.
std::vector<PlayerChoice> OpeningPlayerChoices(std::span<const records::PlayerRecord> players,
                                               std::span<const records::TeamRecord> clubs);

// The two captions of the leaders label, and the other one of `caption`
// (any other caption stays as it is).
inline constexpr const char* kRegularSeasonLeaders = "Regular Season Leaders";
inline constexpr const char* kPlayoffLeaders = "Playoff Leaders";
std::string ToggledLeadersCaption(const std::string& caption);

// A recent league as the page's list shows it: its first three characters,
// "..." and what follows its last backslash before the final character
// (C:\...1987 Season\); the first three alone when there is none past them.
std::string ShortRecentLeague(const std::string& folder);

// A season folder whose name holds the word "Projection" (any case), taking
// the previous season's parks and era; never for a path of 12 characters or fewer.
bool ProjectionSeason(const std::string& leagueFolder);

}  // namespace halvar::opening
