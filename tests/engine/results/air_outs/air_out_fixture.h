// The result fixture with what the air-ball outs also read: the season and
// sacrifice rule, the park's fences, ratings, the batted ball.
#pragma once

#include <string>
#include <vector>

#include "engine/core/play_values.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "records/league_rules_record.h"
#include "records/park_record.h"
#include "support/result_fixture.h"

namespace halvar::testing {

class AirOutTest : public ResultTest {
 protected:
  // The situation with the values the results leave each other cleared, as
  // the per-play reset clears them.
  void Situation(const BaseOut& s) {
    ResultTest::Situation(s);
    engine::ResetSharedPlayValues();
  }
  // The batting club's season and the league's sacrifice rule (0 by season, 1 modern).
  static void Season(int year, int option = 0) {
    league::League().teams.TeamTable[Z(G().BattingSide)].Set(records::team::Year, static_cast<std::int16_t>(year));
    league::League().rules.LeagueRules.Set(records::league_rules::SacrificeOption, static_cast<std::uint8_t>(option));
  }
  // Park 1 with the fences, left-field line to right-field line.
  static void Fences(std::array<int, 5> feet) {
    league::Game().ParkIndex = 1;
    auto& park = league::League().parks.ParkTable[1];
    for (int zone = 1; zone <= 5; ++zone)
      park.Set(records::park::FenceDistance, Z(zone), static_cast<std::int16_t>(feet[Z(zone - 1)]));
  }
  static void Ball(int fielder, int location, const std::string& depth = "M") {
    G().BallFielder = fielder;
    G().BallLocation = location;
    engine::Finder().FlyDepth = depth;
  }
  static void Running(int side, int player, int rating) {
    P(side, player).Set(records::player::BaseRunningRating, static_cast<std::uint8_t>(rating));
  }
  static void RangeOf(int position, int rating) {
    const int side = G().FieldingSide;
    league::PositionRatings().PositionRangeRatings[Z(position)][Z(side)][Z(position)] = rating;
  }
  // Queues the draws of a case built at run time; Queued() is their count.
  void ScriptDraws(const std::vector<Draws>& draws) {
    std::vector<double> values;
    for (const Draws& d : draws) values.insert(values.end(), d.values.begin(), d.values.end());
    formulas::ClearQueuedRandomValues();
    formulas::QueueRandomValues(std::span<const double>(values));
    formulas::ResetRandomDrawCount();
    queued_ = values.size();
  }
  std::uint64_t Queued() const { return queued_; }
  static engine::SharedPlayValues& Play() { return engine::SharedPlay(); }
  template <class Field>
  static int Fielding(int position, Field field) {
    return FieldingCount(position, field);
  }

 private:
  std::uint64_t queued_ = 0;
};

}  // namespace halvar::testing
