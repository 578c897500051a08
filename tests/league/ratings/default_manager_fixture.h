// A club in a team slot for the default-manager tests: fresh globals, club 1
// of a chosen season in slot 1, and terse setters for the real lines the
// default manager reads. The stat-line readers of the game formulas are
// installed, as the program does at start-up.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "league/loader/daily_status.h"
#include "league/ratings/default_manager.h"
#include "league/ratings/fielding_adjustments.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/fresh_state.h"

namespace halvar::testing {

namespace dm {
namespace player = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
}  // namespace dm

// A real pitching line.
struct Pitched {
  int g = 0, gs = 0, cg = 0, sv = 0, er = 0, outs = 0;
};

// A real batting line: totals, games and steals, and the at bats and walks by
// pitcher hand (the totals are the two hands summed unless given).
struct Batted {
  int ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, g = 0, sb = 0;
  int abVsLeft = -1;  // -1: a quarter of the at bats
};

class DefaultManagerClub : public halvar::testing::FreshStateTest {
 protected:
  static constexpr int kTeam = 1;
  static constexpr int kSlot = 1;

  void SetUp() override {
    SetYear(1990);
  }

  void SetYear(int year) { Team().Set(records::team::Year, static_cast<std::int16_t>(year)); }
  void SetUsagePreference(int pref) {
    Manager().Set(records::manager::PlayerUsagePreference, static_cast<std::uint8_t>(pref));
  }
  records::TeamRecord& Team() { return league::League().teams.TeamTable[kTeam]; }
  records::ManagerRecord& Manager() { return league::League().teams.ManagerTable[kTeam]; }
  records::PlayerRecord& P(int place, int slot = kSlot) {
    return league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  }
  records::PlayerExtraRecord& X(int place, int slot = kSlot) {
    return league::TeamLoader().GamePlayers2[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  }

  // A player of the club at `place`, throwing and batting with `hand`.
  records::PlayerRecord& Join(int place, const std::string& throws = "R", const std::string& bats = "R",
                              int slot = kSlot, int team = kTeam) {
    records::PlayerRecord& p = P(place, slot);
    p.Set(dm::player::TeamNumber, static_cast<std::uint8_t>(team));
    p.Set(dm::player::Throws, throws);
    p.Set(dm::player::Bats, bats);
    p.Set(dm::player::Year, Team().Get(records::team::Year));
    SeasonGames(place, 162, slot);
    return p;
  }

  void Pitch(int place, const Pitched& l, int slot = kSlot) {
    auto line = P(place, slot).Pitching(1);
    line.Set(dm::pl::Games, l.g);
    line.Set(dm::pl::GamesStarted, l.gs);
    line.Set(dm::pl::CompleteGames, l.cg);
    line.Set(dm::pl::Saves, l.sv);
    line.Set(dm::pl::EarnedRuns, l.er);
    line.Set(dm::pl::OutsPitched, l.outs);
  }

  void Bat(int place, const Batted& l, int slot = kSlot) {
    records::PlayerRecord& p = P(place, slot);
    auto total = p.RealBattingTotals();
    total.Set(dm::bl::AtBats, l.ab);
    total.Set(dm::bl::Hits, l.h);
    total.Set(dm::bl::Doubles, l.d);
    total.Set(dm::bl::Triples, l.t);
    total.Set(dm::bl::HomeRuns, l.hr);
    total.Set(dm::bl::Walks, l.bb);
    const int left = l.abVsLeft >= 0 ? l.abVsLeft : l.ab / 4;
    auto vsLeft = p.Batting(1);
    auto vsRight = p.Batting(4);
    vsLeft.Set(dm::bl::AtBats, left);
    vsRight.Set(dm::bl::AtBats, l.ab - left);
    // Hits and walks split in the same shares, the extra-base hits on the right.
    const double share = l.ab > 0 ? static_cast<double>(left) / l.ab : 0;
    const int hitsLeft = static_cast<int>(l.h * share);
    const int walksLeft = static_cast<int>(l.bb * share);
    vsLeft.Set(dm::bl::Hits, hitsLeft);
    vsRight.Set(dm::bl::Hits, l.h - hitsLeft);
    vsLeft.Set(dm::bl::Walks, walksLeft);
    vsRight.Set(dm::bl::Walks, l.bb - walksLeft);
    vsRight.Set(dm::bl::Doubles, l.d);
    vsRight.Set(dm::bl::Triples, l.t);
    vsRight.Set(dm::bl::HomeRuns, l.hr);
    p.BattingExtra(1).Set(dm::bx::Games, l.g);
    p.BattingExtra(1).Set(dm::bx::StolenBases, l.sb);
  }

  void Field(int place, int position, int games, int slot = kSlot) {
    P(place, slot).Fielding(position, 1).Set(dm::fl::Games, games);
  }
  void Range(int place, int position, int rating, int slot = kSlot) {
    P(place, slot).Set(dm::player::RangeRating, static_cast<std::size_t>(position), static_cast<std::uint8_t>(rating));
    league::PositionRatings().PositionRangeRatings[static_cast<std::size_t>(position)][static_cast<std::size_t>(slot)]
                                                  [static_cast<std::size_t>(place)] = rating;
  }
  void SeasonGames(int place, int games, int slot = kSlot) {
    league::DailyStatus().UsageSeasonGames[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)] = games;
  }
  int SeasonGamesOf(int place, int slot = kSlot) {
    return league::DailyStatus().UsageSeasonGames[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  }

  template <class F>
  int Byte(int place, F field) {
    return P(place).Get(field);
  }
  template <class F>
  int Byte(int place, F field, int index) {
    return P(place).Get(field, static_cast<std::size_t>(index));
  }
};

}  // namespace halvar::testing
