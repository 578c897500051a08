// The phrase-picker field with what the batted-ball openings read besides:
// location words, fielding ratings and a clean wind.
#pragma once

#include "engine/core/finder_state.h"
#include "engine/phrasing/openings.h"
#include "engine/scoring/scoring.h"
#include "engine/phrasing/pickers_fixture.h"

namespace halvar::engine::testing {

class BattedBallOpeningTest : public PhrasePickerTest {
 protected:
  void SetUp() override {
    PhrasePickerTest::SetUp();
    auto& game = TheGame();
    game.PlayLineCount = 0;
    AppendPlayLine("here's the pitch");
    WindWords() = "None";
    game.WindSpeed = 0;
  }
  static void Rate(int position, int rating) {
    league::PositionRatings().PositionRangeRatings[position][2][position] = rating;
  }
  static void Ball(int fielder, int location, const std::string& flight, ResultCode code) {
    auto& game = TheGame();
    game.BallFielder = fielder;
    game.BallLocation = location;
    Finder().GrounderForce = flight;
    Finder().FlyDepth = flight;
    game.ResultCode = code;
  }
};

}  // namespace halvar::engine::testing
