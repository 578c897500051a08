// Every present club of the league loaded in turn into slot 1, each of its
// own players' records handed on (a player on loan to another club is left
// to that club). Header-only so every layer's test program can use it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::testing {

template <class F>  // F(int club, const PlayerRecord&, const PlayerExtraRecord&)
void ForEachClubPlayer(F&& f) {
  auto& loader = league::TeamLoader();
  for (int club = 1; club <= records::team::kLeagueTeams; ++club) {
    if (league::League().teams.TeamTable[static_cast<std::size_t>(club)].Get(records::team::Active) != 1) continue;
    EXPECT_TRUE(league::LoadTeam(club, 1, engine::TheGame().Today)) << club;
    for (int place = 1; place <= league::kRosterPlaceCount; ++place) {
      const auto& p = loader.GamePlayers[1][static_cast<std::size_t>(place)];
      if (p.Get(records::player::TeamNumber) == club) f(club, p, loader.GamePlayers2[1][static_cast<std::size_t>(place)]);
    }
  }
}

}  // namespace halvar::testing
