// The computer manager's turn between plays: which of his procedures the
// pre-tests consult and in what order, the late defensive replacement's
// thresholds, the pitching change between plate appearances only, and the
// pinch hitter's conditions.
#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "league/ratings/default_manager.h"
#include "next_play_fixture.h"
#include "league/files/team_slots.h"
#include "records/extra_player_record.h"
#include "records/manager_record.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::R;
namespace pr = records::player;

// The base fixture swaps the manager's procedures for recorders, so these tests see which
// procedure was asked and in what order, and nothing is really replaced or realigned.
class ManagerTurnTest : public testing::NextPlayTest {
 protected:
  // Every fielder's range at his position.
  static void Ranges(int rating) {
    // Writes side 2's players alone and skips the pitcher's position, 1; a test with side 1 in the
    // field must set its ranges itself.
    for (int p = 2; p <= 9; ++p) P(2, p).Set(pr::RangeRating[static_cast<std::size_t>(p)], static_cast<std::uint8_t>(rating));
  }
  // The club's late-defence setting in its manager record, as a person's game reads it.
  static void LateSubs(int team, int setting) {
    // The table is indexed by team, and the tests pass the fielding side's number as that team.
    league::League().teams.ManagerTable[static_cast<std::size_t>(team)].Set(
        records::manager::OffenseSettings, static_cast<std::size_t>(league::strategy::kLateDefensiveSubs),
        static_cast<std::uint8_t>(setting));
  }
  // Matches the whole entry: a procedure that is given a side is recorded with it, as in "empty
  // position 2", so the bare name would not be found.
  bool Consulted(const std::string& what) const {
    return std::find(consulted.begin(), consulted.end(), what) != consulted.end();
  }
};

TEST_F(ManagerTurnTest, TheDefencesProceduresComeInTheirOrder) {
  // Side 1 bats, so side 2 fields with a 2-0 lead in the eighth, close and late enough for the
  // defensive replacement.
  Between({.inning = 8, .battingSide = 1, .homeRuns = 2});
  G().ManagerKind[1] = league::ManagerKind::Human;
  // A zero leaves position 6 without a fielder, which brings the filling of the empty place into
  // the turn.
  G().FieldersByPosition[2][6] = 0;
  LateSubs(2, 9);  // any inning
  // Kept low because a range above the draw stops the late replacement from being consulted.
  Ranges(1);
  RunComputerDefenseTurn();
  // The whole list is compared, so an extra, repeated or missing procedure fails as surely as a
  // wrong order.
  EXPECT_EQ(consulted, (std::vector<std::string>{"late defence", "empty position 2", "batting order 2", "alignment",
                                                 "pitching change"}));
  EXPECT_EQ(G().PlayCallTurn, engine::PlayCallTurn::Offense);
  EXPECT_EQ(G().PlayCall, "1 Pitch");
  EXPECT_EQ(G().PitchingMode, engine::PitchingMode::Normal);
}

// Filling an empty place marks each fielder's game at his position and the
// designated hitter's game as one at that place.
TEST_F(ManagerTurnTest, AnEmptyPositionFilledMarksTheDesignatedHittersGame) {
  Between({.inning = 3, .battingSide = 1});
  G().FieldersByPosition[2][6] = 0;
  G().SlotPositions[2][9] = 10;
  const int dh = G().BattingOrder[2][9];
  // With a zero here, a position 10 left empty could pass the comparison below.
  ASSERT_GT(dh, 0);
  // Cleared first, so the 1 read at the end must come from this turn.
  league::TeamLoader().GamePlayers2[2][static_cast<std::size_t>(dh)].Set(records::player_extra::DesignatedHitterGameMark, 0);
  RunComputerDefenseTurn();
  EXPECT_EQ(G().FieldersByPosition[2][10], dh);
  EXPECT_EQ(league::TeamLoader().GamePlayers2[2][static_cast<std::size_t>(dh)].Get(records::player_extra::DesignatedHitterGameMark), 1);
}

TEST_F(ManagerTurnTest, TheLateReplacementNeedsTheInningASmallLeadAndAnUntouchedHalfInning) {
  struct Case {
    const char* name;
    BaseOut situation;
    int lateSubs, range, draw;
    bool consulted;
  };
  // The first case meets all the conditions, and each later one changes a single input. Side 2
  // bats, so the visitors' runs are the fielding side's lead: 2 is small enough, 5 is not. A range
  // of 2 against a draw of 3 consults the procedure, a range of 4 does not.
  const Case cases[] = {
      {"setting 3 from the seventh, a two-run lead", {.inning = 7, .battingSide = 2, .visitorRuns = 2}, 3, 2, 3, true},
      {"his range beats the draw", {.inning = 7, .battingSide = 2, .visitorRuns = 2}, 3, 4, 3, false},
      {"one out already", {.outs = 1, .inning = 7, .battingSide = 2, .visitorRuns = 2}, 3, 2, 3, false},
      {"too early for setting 3", {.inning = 6, .battingSide = 2, .visitorRuns = 2}, 3, 2, 3, false},
      {"a five-run lead", {.inning = 7, .battingSide = 2, .visitorRuns = 5}, 3, 2, 3, false},
      {"setting 0 never", {.inning = 7, .battingSide = 2, .visitorRuns = 2}, 0, 2, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Also empties the record of consulted procedures, so one case cannot answer for the next.
    Between(c.situation);
    G().ManagerKind[2] = league::ManagerKind::Human;  // the batting side is a person's
    LateSubs(1, c.lateSubs);
    for (int p = 2; p <= 9; ++p)
      P(1, p).Set(pr::RangeRating[static_cast<std::size_t>(p)], static_cast<std::uint8_t>(c.range));
    // Eight equal draws, one for each position from 2 to 9, so the result does not depend on which
    // fielder is drawn for.
    Script({R(5, c.draw), R(5, c.draw), R(5, c.draw), R(5, c.draw), R(5, c.draw), R(5, c.draw), R(5, c.draw),
            R(5, c.draw)});
    RunComputerDefenseTurn();
    EXPECT_EQ(Consulted("late defence"), c.consulted);
  }
}

TEST_F(ManagerTurnTest, PitchersAreChangedBetweenPlateAppearancesOnlyUnlessAChangeIsDue) {
  struct Case {
    const char* name;
    int inning, balls;
    ResultCode last;
    int changeDue;
    bool consulted;
  };
  // A foul leaves the plate appearance unfinished even when the count shows no balls, so the last
  // result matters as well as the count.
  const Case cases[] = {
      {"from the fifth before every plate appearance", 5, 0, ResultCode::Single, 0, true},
      {"with a ball in the count", 5, 1, ResultCode::Single, 0, false},
      {"after a foul", 5, 0, ResultCode::Foul, 0, false},
      {"after a foul with a change due", 5, 0, ResultCode::Foul, 1, true},
      {"early with a fresh pitcher", 2, 0, ResultCode::Single, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Between({.balls = c.balls, .inning = c.inning});
    G().ResultCode = c.last;
    G().LineupSize[2] = 10;
    league::DailyStatus().GameEPC[2][1] = 100;
    // Set in each case, so the change due in the fourth does not carry over to the fifth.
    NextPlay().PitcherChangeDue = c.changeDue;
    Script({R(5, 5)});
    RunComputerDefenseTurn();
    EXPECT_EQ(Consulted("pitching change"), c.consulted);
  }
}

TEST_F(ManagerTurnTest, ThePinchHitterIsConsultedByTheBatterTheInningAndThePreferences) {
  struct Case {
    const char* name;
    int inning, noSubs, slot;
    std::optional<int> zoom;
    bool consulted;
  };
  // In inning 3 slot 4 is passed over but slot 1, the pitcher's, is not. The preference against
  // computer substitutions holds in the sixth until a zoom target is set.
  const Case cases[] = {
      {"late in the game", 6, 0, 4, std::nullopt, true},
      {"early, a fielder bats", 3, 0, 4, std::nullopt, false},
      {"early, the pitcher bats", 3, 0, 1, std::nullopt, true},
      {"no computer subs and no zoom", 6, 1, 4, std::nullopt, false},
      {"no computer subs but a zoom runs", 6, 1, 4, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Between({.inning = c.inning, .batter = c.slot});
    G().NoComputerSubs = c.noSubs;
    G().QuickZoomTarget = c.zoom;
    RunComputerPinchHitDecision();
    EXPECT_EQ(Consulted("pinch hitter"), c.consulted);
  }
}

TEST_F(ManagerTurnTest, ASwitchHitterBatsRightAgainstALeftHander) {
  Between({});
  // Set after the situation is built, so the decision itself must turn the "B" into a batting
  // side, opposite the pitcher's throwing hand.
  P(1, 4).Set(pr::Bats, std::string("B"));
  RunComputerPinchHitDecision();
  EXPECT_EQ(G().PitcherHand, 1);  // the fixture's pitcher throws left
  EXPECT_EQ(G().BatterHand, 2);
}

TEST_F(ManagerTurnTest, APinchHitterSentAgainstAPersonsDefenceHandsItTheTurn) {
  Between({.inning = 6});
  G().ManagerKind[2] = league::ManagerKind::Human;
  // Takes the recorder's place until the test ends and acts as a manager who does send a hitter.
  const platform::ScopedSeam sends(manager_seam::DecidePinchHitter, [] { NextPlay().PinchHitterSent = 1; });
  // True reports that the turn went back to the defence. The sent mark stays at 1, which is why
  // the second call returns false.
  EXPECT_TRUE(RunComputerPinchHitDecision());
  EXPECT_EQ(G().PlayCallTurn, engine::PlayCallTurn::Defense);
  // Once sent, no second pinch hitter for the same plate appearance.
  EXPECT_FALSE(RunComputerPinchHitDecision());
}

}  // namespace
}  // namespace halvar::engine
