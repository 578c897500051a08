// A league ready for a draft: the bundled 1968 American League installed,
// then a new draft league made from its clubs (rosters emptied) and its
// players (every one a free agent), the current league.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "draft/draft_state.h"
#include "draft/new_league.h"
#include "draft/pool.h"
#include "league/files/league_state.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/game_fixture.h"

namespace halvar::draft::testing {

class DraftLeague {
 public:
  explicit DraftLeague(bool generated = false, int leagues = 2, int divisions = 2, int teams = 8)
      : season_("1968", "AL") {
    if (!season_.Installed()) return;
    NewLeagueOptions o;
    o.name = "Draft68";
    o.year = 1968;
    o.playersFrom = "BB1968AmericanLeague";
    if (generated) {
      o.generateTeams = true;
      o.leagues = leagues;
      o.divisions = divisions;
      o.teamsPerDivision = teams;
    } else {
      o.teamsFrom = "BB1968AmericanLeague";
    }
    result_ = CreateNewDraftLeague(o);
  }
  bool Ready() const { return result_.done; }
  const NewLeagueResult& Result() const { return result_; }
  halvar::testing::TestDialogs& Dialogs() { return season_.Dialogs(); }

 private:
  halvar::testing::SeasonGame season_;
  NewLeagueResult result_;
};

inline std::size_t Z(int i) { return static_cast<std::size_t>(i); }
inline records::PlayerRecord& Player(int n) { return league::League().rules.DatabasePlayers[Z(n)]; }
inline records::TeamRecord& Club(int t) { return league::League().teams.TeamTable[Z(t)]; }
inline int PlayerCount() { return league::League().rules.DatabasePlayerCount; }

}  // namespace halvar::draft::testing
