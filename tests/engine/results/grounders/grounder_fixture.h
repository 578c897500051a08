// The ground-ball plays' tests: the result fixture's game with the fielders'
// ratings set, and the batted ball as the entry leaves it for the play by
// base situation (fielder, location, force, the grounder's mark and text).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/phrasing/openings.h"
#include "engine/core/play_values.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/play_state.h"
#include "engine/results/grounders/procedures.h"
#include "league/files/position_ratings.h"
#include "records/player_record.h"
#include "support/result_fixture.h"

namespace halvar::testing {

class GrounderTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    Fielders();
  }

  // Every situation starts with the fielders above: a new game derives the
  // ratings from the records again.
  void Situation(const BaseOut& s) {
    ResultTest::Situation(s);
    Fielders();
  }

  // Every player of both sides with this fielding value and range at every position.
  static void Fielders(double value = 1.0, int range = 5) {
    auto& ratings = league::PositionRatings();
    for (int position = 1; position <= 9; ++position)
      for (int side = 1; side <= 2; ++side)
        for (int player = 1; player <= kBenchLast; ++player) {
          ratings.PositionFieldingValues[Z(position)][Z(side)][Z(player)] = value;
          ratings.PositionRangeRatings[Z(position)][Z(side)][Z(player)] = range;
        }
  }
  // The fielding side's man at `position`: his fielding value or range there.
  static void FieldingValue(int position, double value) {
    league::PositionRatings().PositionFieldingValues[Z(position)][Z(G().FieldingSide)][Z(position)] = value;
  }
  static void Range(int position, int range) {
    league::PositionRatings().PositionRangeRatings[Z(position)][Z(G().FieldingSide)][Z(position)] = range;
  }
  static void Speed(int side, int player, int rating) {
    P(side, player).Set(records::player::BaseRunningRating, static_cast<std::uint8_t>(rating));
  }

  // The ball as the grounder's entry leaves it: fielder, location and force,
  // the grounder's mark ("G6 ") and its description.
  static void Ball(int fielder, int location, const char* force = "M") {
    auto& g = G();
    engine::BeginGroundBallPlay();
    g.BallFielder = fielder;
    g.BallLocation = location;
    engine::Finder().GrounderForce = force;
    Play().FieldedByPosition = fielder;
    Shared().ErrorExtraBases = 1;
    g.DescriptionBatterName = engine::Finder().BatterName;
    engine::grounders::PlaceOf(fielder);
    g.PlayDescription = engine::grounders::GroundedDescription();
    engine::WritePlateAppearanceResult((g.SacrificeBuntOn == engine::CallState::On ? "B" : "G") + std::to_string(fielder));
  }

  // The draws of a plan built from parts (Script takes a fixed list).
  void Draw(const std::vector<Draws>& plan) {
    std::vector<double> values;
    for (const auto& d : plan) values.insert(values.end(), d.values.begin(), d.values.end());
    Script({Draws{values}});
  }

  // The draws `tell` takes on quiet dice (every draw at its top), to begin
  // the plan of a play that tells it the same way. `tell` writes lines, so
  // the caller sets the situation again before the play.
  std::vector<Draws> QuietDraws(const std::function<void()>& tell) {
    Script({Draws{std::vector<double>(kQuietDraws, kQuiet)}});
    tell();
    const auto taken = DrawsTaken();
    EXPECT_LT(taken, kQuietDraws);
    return {Draws{std::vector<double>(taken, kQuiet)}};
  }
  // The grounder opening for a ball at `fielder`, `location` and `force`.
  std::vector<Draws> QuietOpening(int fielder, int location, const char* force) {
    auto& g = G();
    g.BallFielder = fielder;
    g.BallLocation = location;
    engine::Finder().GrounderForce = force;
    return QuietDraws([] { engine::DescribeGrounderStart(); });
  }
  static constexpr double kQuiet = 0.9999;
  static constexpr std::size_t kQuietDraws = 200;

  static engine::GroundBallPlay& Play() { return engine::GrounderPlay(); }
  static engine::SharedPlayValues& Shared() { return engine::SharedPlay(); }

  // Names of the clubs: visitors bat (side 1), the home side fields.
  static std::string Home(int position) {
    static const char* kHome[] = {"", "Pitts", "Katz", "Lamb", "Moss", "Nash", "Orr", "Penn", "Quinn", "Reed"};
    return kHome[position];
  }
  static std::string Visitor(int player) {
    static const char* kVisitors[] = {"", "Able", "Baker", "Cole", "Dunn", "Eddy", "Ford", "Gray", "Hale", "Irwin"};
    return kVisitors[player];
  }
};

}  // namespace halvar::testing
