// The grounders played without a force: the first baseman's own out and the
// pitcher covering, the bad sacrifice bunt thrown to third, the runner on
// third sent before the play and the one who breaks on his own; and the
// sacrifice bunt out with the runners moving up.
#include "engine/results/grounders/grounder_fixture.h"

#include "engine/phrasing/play_lines.h"
#include "engine/results/grounders/play_at_first.h"
#include "engine/core/running_state.h"
#include "league/files/team_slots.h"

namespace halvar::engine {
namespace {

using testing::R;
using testing::Runners;
using testing::Spread;
using namespace grounders;
namespace fl = records::fielding_line;

class SituationPlayTest : public testing::GrounderTest {};

// The draws of the fielder's throw to first told plainly (no colour fires).
std::vector<testing::Draws> PlainThrowOut(int ownThrow, int wording) {
  return {R(10, ownThrow), R(10, wording), R(4, 4), R(2, 2), R(2, 2), R(2, 2),
          R(2, 2),         R(10, 10),      R(3, 3), R(10, 10), R(5, 5)};
}

TEST_F(SituationPlayTest, TheFirstBasemanTakesItToTheBagHimself) {
  Ball(3, 3);
  Draw({R(7, 2), Spread(1), R(5, 2), R(10, 10), R(5, 5), R(100, 100), R(3, 3), R(2, 2)});
  PlayGrounderBasesEmpty();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Cell(), "G3u ");
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(FieldingCount(3, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(3, fl::Assists), 0);
  EXPECT_EQ(Lines(), std::vector<std::string>{"P167"});
  EXPECT_EQ(PlayLineCue(1), 93);
}

// The great play's exclamation names the fielder by the nickname the game
// shows for him, as it stands, when it is longer than three characters.
TEST_F(SituationPlayTest, TheGreatPlayExclamationTakesTheShownNickname) {
  struct Case {
    const char* nickname;
    bool named;
  };
  for (const Case& c : {Case{"'Big Train'", true}, Case{"'Al'", true}, Case{"Al", false}, Case{"", false}}) {
    SCOPED_TRACE(c.nickname);
    Situation({});
    G().PlayByPlayBiasSide = 0;
    Ball(3, 3);
    Shared().GreatPlayMade = 1;
    league::TeamLoader().PlayerNicknames[Z(G().FieldingSide)][Z(FielderAt(3))] = c.nickname;
    Draw({R(7, 2), Spread(1), R(5, 2), R(10, 10), R(5, 5), R(100, 100), R(3, 3), R(2, 1), R(5, 1), R(10, 3)});
    PlayGrounderBasesEmpty();
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    const std::string name = c.named ? std::string(c.nickname) : FielderFirstName(3);
    EXPECT_EQ(Lines().back(), "what a play by " + name + "!");
  }
}

TEST_F(SituationPlayTest, OneTimeInSevenThePitcherCovers) {
  Ball(3, 3);
  Draw({R(7, 1), Spread(1), R(10000, 10000), R(50, 50), R(10, 10), R(10000, 10000), R(10, 5), R(10, 10),
        R(100, 100), R(3, 3), R(2, 2)});
  PlayGrounderBasesEmpty();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Cell(), "G31 ");
  EXPECT_EQ(FieldingCount(1, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(3, fl::Assists), 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P166 Pitts covering", "out"}));
  EXPECT_TRUE(Shared().PitcherCoversFirst);
}

TEST_F(SituationPlayTest, ADroppedThrowByTheSecondBasemanCoveringAddsNoTail) {
  G().SacrificeBuntOn = engine::CallState::On;
  Ball(1, 1, "S");
  Play().ReceiverPosition = 4;
  Draw({Spread(1), R(20, 2), Spread(1)});
  TellDroppedThrowAtFirst();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(G().PlayDescription, "Dunn bunted to the pitcher");
  EXPECT_EQ(Bases(), (Runners{4, 0, 0}));
  EXPECT_EQ(G().ResponsiblePitcher[1], 0);
  EXPECT_EQ(Cell(), "B1,B1/e4 ");
  EXPECT_EQ(FieldingCount(4, fl::Errors), 1);
  EXPECT_EQ(EarnedRunOuts(), 1);
}

// The out at third counts in the earned-run reckoning once: a runner no
// pitcher answers for had it counted when he reached on an error.
TEST_F(SituationPlayTest, ABadSacrificeBuntGoesToThirdForTheLeadRunner) {
  for (const bool onError : {false, true}) {
    SCOPED_TRACE(onError);
    Situation({.second = 2, .resultCode = ResultCode::BadBunt});
    if (onError) G().ResponsiblePitcher[2] = 0, G().OutsWithoutErrors = 1;
    G().SacrificeBuntOn = engine::CallState::On;
    Ball(1, 1, "S");
    Draw({R(10, 1), R(5, 5),                            // he goes (and never holds on a sacrifice)
          R(9, 9), R(2, 2), R(3, 3), R(3, 3), R(4, 4),  // no other call for third
          R(10000, 10000),                              // no drop
          R(4, 4), R(2, 2)});                           // no slide story
    PlayGrounderRunnerOnSecond();
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(EarnedRunOuts(), 1);
    EXPECT_EQ(Bases(), (Runners{4, 0, 0}));
    EXPECT_EQ(Cell(), "B16,B1 ");
    EXPECT_EQ(FieldingCount(6, fl::Putouts), 1);
    EXPECT_EQ(FieldingCount(1, fl::Assists), 1);
    EXPECT_EQ(Finder().SacrificePlay, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Pitts throws to third", "out!"}));
    EXPECT_EQ(G().PlayDescription, "Dunn bunted to the pitcher, Baker out at third");
  }
}

TEST_F(SituationPlayTest, ARunnerSentBeforeThePlayScoresBehindTheOut) {
  Situation({.third = 3});
  Running().RunnerSentHome = SendHome::Sent;
  Ball(6, 6);
  auto plan = std::vector<testing::Draws>{R(3, 3), R(10, 10)};
  for (const auto& d : PlainThrowOut(10, 2)) plan.push_back(d);
  plan.insert(plan.end(), {R(10, 5), R(10000, 10000), R(50, 50), R(10, 10), R(10000, 10000), R(10, 5), R(10, 1),
                           R(5, 5), R(10, 10), R(2, 2)});
  Draw(plan);
  PlayGrounderRunnerOnThird();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(Cell(), "G63,3H ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Orr throws to first for the out", "Cole scores"}));
}

// A runner who scored earlier in the half-inning still stands in the home
// slot: a grounder with a throwing error scores nobody from it again.
TEST_F(SituationPlayTest, ARunnerWhoScoredEarlierIsNotScoredAgainOnAThrowingError) {
  Situation({.third = 3});
  G().RunnerOnBase[4] = 7;
  G().RunnersBeforePlay[4] = 7;
  Ball(6, 6);
  // The forced-results frame's box makes the throw go wild.
  Finder().FakeResultsVisible = true;
  Finder().FakeThrowingError = true;
  auto plan = std::vector<testing::Draws>{R(3, 3), R(10, 10)};  // he does not break
  for (const auto& d : PlainThrowOut(10, 2)) plan.push_back(d);
  Draw(plan);
  PlayGrounderRunnerOnThird();
  ASSERT_EQ(Play().ThrowingError, ThrowRuling::Error);
  EXPECT_EQ(Runs(1), 0);
  for (const std::string& line : Lines()) EXPECT_EQ(line.find("Gray scores"), std::string::npos) << line;
  EXPECT_EQ(Cell().find(",3H"), std::string::npos);
}

// With at most one out his break is told before the outcome and again with his run.
TEST_F(SituationPlayTest, ARunnerWhoBreaksOnHisOwnIsToldBreakingTwice) {
  Situation({.second = 2, .third = 3});
  Speed(1, 3, 9);
  Ball(6, 6);
  auto plan = std::vector<testing::Draws>{R(3, 1), R(10, 1)};
  for (const auto& d : PlainThrowOut(10, 2)) plan.push_back(d);
  plan.insert(plan.end(), {R(10, 5), R(10000, 10000), R(50, 50), R(10, 10), R(10000, 10000), R(10, 5), R(10, 1)});
  Draw(plan);
  PlayGrounderRunnersOnSecondAndThird();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Runs(1), 1);
  EXPECT_EQ(Bases(), (Runners{0, 0, 2}));
  EXPECT_EQ(Cell(), "G63,3H,23 ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Orr throws to first", "Cole is breaking for home!", "out",
                                               "Cole is breaking for home!", "Cole scores!", "Baker goes to third"}));
}

TEST_F(SituationPlayTest, AnOutAtFirstForTheThirdOutScoresNobody) {
  Situation({.third = 3, .outs = 2});
  Running().RunnerSentHome = SendHome::Sent;
  Ball(6, 6);
  auto plan = std::vector<testing::Draws>{R(3, 3), R(10, 10)};
  for (const auto& d : PlainThrowOut(10, 2)) plan.push_back(d);
  plan.insert(plan.end(), {R(10, 5), R(10000, 10000), R(50, 50), R(10, 10), R(10000, 10000), R(10, 5), R(10, 1),
                           R(5, 5), R(3, 3)});
  Draw(plan);
  PlayGrounderRunnerOnThird();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Outs(), 3);
  EXPECT_EQ(Runs(1), 0);
  EXPECT_EQ(Lines(), std::vector<std::string>{"Orr throws to first to retire the side"});
}

TEST_F(SituationPlayTest, TheSacrificeMovesBothRunnersTheLeadRunnerFirst) {
  Situation({.first = 1, .second = 2, .resultCode = ResultCode::GoodBunt});
  G().SacrificeBuntOn = engine::CallState::On;
  Ball(1, 1, "S");
  Draw({R(3, 2), Spread(1), Spread(1), R(50, 50), R(10, 10), R(10, 5), R(10, 10), Spread(1), Spread(1), R(2, 2)});
  PlayBuntOut();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(Bases(), (Runners{0, 1, 2}));
  EXPECT_EQ(Cell(), "B14,23,12 ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"P106", "P157", "out", "Baker P109", "Able P108"}));
  EXPECT_EQ(Finder().SacrificePlay, 1);
  EXPECT_EQ(FieldingCount(4, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(1, fl::Assists), 1);
  EXPECT_EQ(G().PlayDescription, "Dunn bunted out to the pitcher");
}

TEST_F(SituationPlayTest, ASacrificeForTheThirdOutLeavesTheRunners) {
  Situation({.first = 1, .second = 2, .outs = 2, .resultCode = ResultCode::GoodBunt});
  G().SacrificeBuntOn = engine::CallState::On;
  Ball(1, 1, "S");
  Draw({Spread(1), R(50, 50), R(10, 10), R(10, 5), R(10, 10), R(2, 2)});
  PlayBuntOut();
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  EXPECT_EQ(Outs(), 3);
  EXPECT_EQ(Bases(), (Runners{1, 2, 0}));
  EXPECT_EQ(Finder().SacrificePlay, 0);
}

}  // namespace
}  // namespace halvar::engine
