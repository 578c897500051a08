// What every depth-chart builder reads about the club it ranks.
#pragma once

#include <cstdint>
#include <optional>

#include "league/files/team_slots.h"
#include "records/player_record.h"

namespace halvar::league::depth_charts {

struct ChartClub {
  int slot = 0;
  int team = 0;
  int usagePreference = 0;  // 0 "Real Life Usage", 1 "Player Quality"
  int year = 0;             // the club's season
  SlotTable<records::PlayerRecord>* players = nullptr;

  records::PlayerRecord& Player(int place) const { return (*players)[static_cast<std::size_t>(place)]; }
  bool OnClub(int place) const;
};

// Club `club` in team slot `slot`; none when either is out of range.
std::optional<ChartClub> ChartClubOf(int club, int slot);

// The real season's games of a place (`RealSeasonGames`); none for a slot or
// place the table does not hold.
std::int32_t* RealSeasonGamesOf(int slot, int place);

}  // namespace halvar::league::depth_charts
