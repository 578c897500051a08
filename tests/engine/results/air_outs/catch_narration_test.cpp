// Rules of the catch narrations the lines show: a home run is taken away only
// by a leap at a low fence on a deep fly the fielder went back on, and a liner
// right at the catcher adds a line with no words.
#include <gtest/gtest.h>

#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_stages.h"
#include "engine/results/air_outs/air_outs_state.h"
#include "engine/results/air_outs/air_out_fixture.h"

namespace halvar::testing {
namespace {

using engine::ResultCode;

class CatchNarrationTest : public AirOutTest {};

TEST_F(CatchNarrationTest, AHomeRunIsTakenAwayOnlyByALeapAtALowFenceOnADeepFlyHeWentBackOn) {
  struct Case {
    const char* name;
    int leap, wentBack, fenceHeight;
    const char* depth;
    bool taken;
  };
  for (const Case& c : {Case{"all of it", 1, 1, 8, "L+", true}, Case{"no leap", 0, 1, 8, "L+", false},
                        Case{"a tall fence", 1, 1, 12, "L+", false}, Case{"a medium fly", 1, 1, 8, "M", false},
                        Case{"not told going back", 1, 0, 8, "L+", false}}) {
    Situation({.resultCode = ResultCode::FlyOut});
    Fences({320, 370, 410, 370, 320});
    league::League().parks.ParkTable[1].Set(records::park::FenceHeight, 3, static_cast<std::uint8_t>(c.fenceHeight));
    Ball(8, 8, c.depth);
    RangeOf(8, 10);
    G().LeapFlag = c.leap;
    G().GoingBackSaid = c.wentBack;
    engine::air_outs::ResetAirOutPlay();
    ScriptDraws({R(2, 1), R(3, 3), R(7, 7), Spread(1)});
    engine::air_outs::GreatCatch(8);
    EXPECT_EQ(engine::air_outs::AirOuts().GreatCatchMade, c.taken ? 1 : 0) << c.name;
    EXPECT_EQ(Lines(), c.taken ? std::vector<std::string>{"P377 Dunn!"} : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(G().HighlightPlay, c.taken) << c.name;
  }
}

TEST_F(CatchNarrationTest, ALinerRightAtTheCatcherAddsALineWithNoWords) {
  Situation({.resultCode = ResultCode::LineOut});
  Ball(2, 2);
  ScriptDraws({R(3, 2)});
  engine::air_outs::RightAtHim();
  EXPECT_EQ(Lines(), (std::vector<std::string>{""}));
  EXPECT_EQ(DrawsTaken(), Queued());
  G().PlayLineCount = 0;
  Ball(5, 5);
  ScriptDraws({R(3, 2), Spread(1)});
  engine::air_outs::RightAtHim();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P290"}));
}

}  // namespace
}  // namespace halvar::testing
