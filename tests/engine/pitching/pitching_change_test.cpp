// The pitching-change decision over situations: between plate appearances
// only, the rules that pull or keep whatever the draws, the change itself
// (the outgoing pitcher off the field and out of the order, the reliever's
// entry recorded), the empty mound, and the human opponent's say.
#include <gtest/gtest.h>

#include <optional>

#include "engine/finder/stages.h"
#include "engine/manager/pitching/change_context.h"
#include "engine/manager/pitching/pitching_change.h"
#include "engine/manager/pitching/empty_mound.h"
#include "engine/manager/pitching/pitching_common.h"
#include "engine/manager/pitching/reliever.h"
#include "engine/manager/roster_review.h"
#include "engine/core/play_values.h"
#include "engine/running/base_coach.h"
#include "formulas/random.h"
#include "pitching_fixture.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"

namespace halvar::engine {
namespace {

namespace pr = records::player;
using halvar::testing::BaseOut;
using halvar::testing::kBenchFirst;

class PitchingChangeTest : public halvar::testing::PitchingTest {};

TEST_F(PitchingChangeTest, NoChangeInTheMiddleOfACount) {
  struct Case {
    const char* name;
    int balls, strikes;
  } cases[] = {{"one ball", 1, 0}, {"one strike", 0, 1}, {"full count", 3, 2}};
  for (const auto& c : cases) {
    Ready({.balls = c.balls, .strikes = c.strikes, .inning = 6, .battingSide = 1});
    // Worn out and hit hard: any chain would pull him at an empty count.
    Thrown(2, 1, 140);
    GameLine(2, 1, 30, 9, 15);
    DecidePitchingChange();
    EXPECT_EQ(Mound(2), 1) << c.name;
    EXPECT_EQ(G().PitchersUsedCount[2], 1) << c.name;
  }
}

TEST_F(PitchingChangeTest, PullsAndKeepsWhateverTheDraws) {
  struct Case {
    const char* name;
    int count;        // pitchers the side has used
    int thrown, faced, earnedRuns, outs;
    records::At<std::uint8_t> flag;
    int flagValue;
    bool pulled;
  } cases[] = {
      // The reliever's run limit after five batters.
      {"reliever at his run limit", 2, 30, 6, 3, 6, pr::PullRelieverAfter, 3, true},
      // One batter at most, and he has faced one.
      {"one-batter reliever", 2, 5, 1, 0, 1, pr::OneBatterMax, 1, true},
      // A pitcher who came in normally faces a batter first.
      {"fresh reliever", 2, 0, 0, 0, 0, pr::OneBatterMax, 0, false},
  };
  for (const auto& c : cases) {
    Ready({.inning = 7, .battingSide = 1, .visitorRuns = 2, .homeRuns = 3});
    OnMound(2, 10, c.count);
    Epc(2, 10, 40);
    Thrown(2, 10, c.thrown);
    GameLine(2, 10, c.faced, c.earnedRuns, c.outs);
    Flag(2, 10, c.flag, c.flagValue);
    formulas::SeedRandom(3);
    DecidePitchingChange();
    EXPECT_EQ(Mound(2) != 10, c.pulled) << c.name;
    if (c.pulled) {
      // His having pitched keeps him out; the entry itself marks nobody.
      EXPECT_EQ(Left(2, 10), 0) << c.name;
      for (int k = 1; k <= 10; ++k) {
        EXPECT_NE(G().BattingOrder[2][Z(k)], 10) << c.name << ": slot " << k;
        EXPECT_NE(G().FieldersByPosition[2][Z(k)], 10) << c.name << ": position " << k;
      }
      EXPECT_EQ(G().PitchersUsedCount[2], c.count + 1) << c.name;
      const int reliever = Mound(2);
      EXPECT_EQ(G().PitchersUsed[2][Z(c.count + 1)], reliever) << c.name;
      EXPECT_EQ(P(2, reliever).Pitching(3).Get(records::pitching_line::Games), 1) << c.name;
      EXPECT_EQ(G().PlayLog[Z(G().PlayLogCount)].Description.rfind(">", 0), 0u) << c.name;
    }
  }
}

// The reliever's lighter-use rule draws its number whether or not he has been
// used less than in real life: the draws that follow do not depend on it.
TEST_F(PitchingChangeTest, TheRelieverUsageRuleDrawsForEveryReliever) {
  namespace pl = records::pitching_line;
  std::optional<std::uint64_t> draws;
  for (const int realOuts : {0, 300}) {
    SCOPED_TRACE(realOuts);
    // A late six-run lead kept by the blowout rule, right after the usage rule.
    Ready({.inning = 9, .battingSide = 1, .visitorRuns = 1, .homeRuns = 7});
    OnMound(2, 10, 2);
    Epc(2, 10, 40);
    Thrown(2, 10, 5);
    GameLine(2, 10, 2, 0, 1);
    P(2, 10).Pitching(1).Set(pl::Games, std::uint8_t{30});
    P(2, 10).Pitching(1).Set(pl::OutsPitched, static_cast<std::int16_t>(realOuts));
    formulas::SeedRandom(5);
    const auto before = formulas::RandomDrawCount();
    DecidePitchingChange();
    EXPECT_EQ(Mound(2), 10);
    const auto taken = formulas::RandomDrawCount() - before;
    if (draws) { EXPECT_EQ(taken, *draws); }
    draws = taken;
  }
}

TEST_F(PitchingChangeTest, AWornStarterGoesToTheRestedBullpenBeforeTheLastInning) {
  // The bullpen carries the day's worked-out counts, as every loaded club does;
  // only a resting arm on an emergency count waits for the late innings.
  struct Case {
    const char* name;
    bool bullpenResting;
    bool pulled;
  } cases[] = {{"rested bullpen", false, true}, {"every reliever resting", true, false}};
  for (const auto& c : cases) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      Ready({.inning = 6, .battingSide = 1});
      Thrown(2, 1, 115);  // 15 past his count of 100, short of the emergency mark
      GameLine(2, 1, 25, 0, 15);
      G().HitsByInning[1][2] = 1;  // no no-hitter to protect
      if (c.bullpenResting)
        for (int p = kBenchFirst; p <= halvar::testing::kBenchLast; ++p) league::DailyStatus().EmergencyOnly[2][Z(p)] = 1;
      formulas::SeedRandom(seed);
      DecidePitchingChange();
      EXPECT_EQ(Mound(2) != 1, c.pulled) << c.name << ", seed " << seed;
    }
  }
}

TEST_F(PitchingChangeTest, AnEmptyMoundIsFilledEvenWithoutABullpen) {
  struct Case {
    const char* name;
    bool bullpen;
  } cases[] = {{"from the bullpen", true}, {"nobody left but the fielders", false}};
  for (const auto& c : cases) {
    Ready({.inning = 5, .battingSide = 1});
    // The pitcher was pinch-hit for and has left.
    league::TeamLoader().OutOfGame[2][1] = 1;
    G().FieldersByPosition[2][1] = 0;
    G().BattingOrder[2][10] = 0;
    if (!c.bullpen)
      for (int p = kBenchFirst; p <= 30; ++p) Flag(2, p, pr::TeamNumber, 9);
    FillEmptyMound();
    const int pitcher = Mound(2);
    EXPECT_NE(pitcher, 0) << c.name;
    EXPECT_NE(pitcher, 1) << c.name << ": nobody comes back after leaving";
    if (c.bullpen) { EXPECT_GE(pitcher, kBenchFirst) << c.name; }
    EXPECT_EQ(G().PitchersUsedCount[2], 2) << c.name;
  }
}

TEST_F(PitchingChangeTest, AHumanOpponentIsAskedOncePerPitch) {
  Ready({.inning = 7, .battingSide = 1});
  G().ManagerKind[1] = league::ManagerKind::Human;
  league::League().setup.GameSetup.Set(records::game_setup::WarnPitchingChange, std::uint8_t{1});
  G().ScreenlessPlay = 0;
  struct Refuse : halvar::testing::KeptMessages {
    int asked = 0;
    bool Ask(std::string_view, std::string_view, bool) override {
      ++asked;
      return false;
    }
  } refuse;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), refuse};
  OnMound(2, 1, 1);
  ConfirmComputerReliever(11);
  EXPECT_EQ(refuse.asked, 1);
  EXPECT_EQ(PM().ChangeApproved, 0);
  EXPECT_EQ(Mound(2), 1);
  ConfirmComputerReliever(11);
  EXPECT_EQ(refuse.asked, 1) << "not asked again during the same pitch";
  EXPECT_EQ(Mound(2), 1);
  ResetPlayState();
  ConfirmComputerReliever(11);
  EXPECT_EQ(refuse.asked, 2) << "asked again at the next pitch";
  EXPECT_EQ(Mound(2), 1);
  dialogsBound.reset();
}

TEST_F(PitchingChangeTest, ADesignatedHitterGameTakesNoDoubleSwitch) {
  Ready({.inning = 7, .battingSide = 1});
  G().UseDH = true;
  G().LineupSize[2] = 10;
  // The designated hitter bats first in the pitcher's place.
  Flag(2, 15, pr::TeamNumber, 2);
  G().BattingOrder[2][1] = 15;
  G().SlotPositions[2][1] = 10;
  G().FieldersByPosition[2][10] = 15;
  const auto orderBefore = G().BattingOrder[2];
  ConfirmComputerReliever(12);
  EXPECT_EQ(Mound(2), 12);
  EXPECT_EQ(G().BattingOrder[2][10], 12);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(G().BattingOrder[2][Z(k)], orderBefore[Z(k)]) << k;
  EXPECT_EQ(Left(2, 1), 0);
}

// A pinch hitter who batted in the pitcher's place gives the slot back to the
// pitcher before the double switch is weighed: with a pinch runner elsewhere
// that is one open slot, not two, and the weak bat due soon makes way.
TEST_F(PitchingChangeTest, APinchHitterInThePitchersPlaceIsNoOpenSlot) {
  Ready({.inning = 7, .battingSide = 1});
  auto& g = G();
  g.UseDH = false;
  g.LineupSize[2] = 1;
  g.BattingSlot[2] = 5;  // slots 2 to 4 batted last
  g.BattingOrder[2][1] = 12;
  g.SlotPositions[2][1] = 11;
  g.FieldersByPosition[2][1] = 0;
  league::TeamLoader().OutOfGame[2][1] = 1;
  g.BattingOrder[2][8] = 10;
  g.SlotPositions[2][8] = 12;
  g.FieldersByPosition[2][8] = 0;
  league::TeamLoader().OutOfGame[2][8] = 1;
  for (int p : {13, 14})
    for (int pos : {2, 3, 4}) {
      RealGamesAt(2, p, pos, 20);
      Depth(2, p, pos, 6, 6);
    }
  for (int p : {10, 12, 13, 14}) engine::RenewFixedForGame(2, p);
  formulas::SeedRandom(5);
  ConfirmComputerReliever(11);
  EXPECT_EQ(Mound(2), 11);
  EXPECT_EQ(g.LineupSize[2], 2) << "he bats in the catcher's place";
  EXPECT_EQ(g.BattingOrder[2][2], 11);
  EXPECT_EQ(g.BattingOrder[2][1], 0);
  EXPECT_EQ(g.SlotPositions[2][1], 0);
}

TEST_F(PitchingChangeTest, QuickPlayMakesTheDrawsAShownGameMakes) {
  auto play = [&](bool quick) {
    Ready({.inning = 6, .battingSide = 1, .visitorRuns = 5, .homeRuns = 1, .watched = !quick});
    Thrown(2, 1, 95);
    GameLine(2, 1, 26, 5, 15);
    formulas::SeedRandom(11);
    formulas::ResetRandomDrawCount();
    DecidePitchingChange();
    return std::make_pair(formulas::RandomDrawCount(), Mound(2));
  };
  const auto shown = play(false);
  const auto quick = play(true);
  EXPECT_EQ(quick, shown);
}

// A shown game's new pitcher is announced at once, quietly, on the screen:
// the next pitch clears the play's lines before they would be walked.
TEST_F(PitchingChangeTest, TheNewPitcherIsShownAtOnce) {
  struct Lines : ChanceView {
    std::vector<int> quiet;
    void ShowQuietPlayLine(int line) override { quiet.push_back(line); }
  } lines;
  const platform::ScopedBinding<ChanceView> bound{ChanceViewBinding(), lines};
  Ready({.inning = 7, .battingSide = 1, .visitorRuns = 2, .homeRuns = 3});
  OnMound(2, 10, 2);
  Epc(2, 10, 40);
  Thrown(2, 10, 30);
  GameLine(2, 10, 6, 3, 6);
  Flag(2, 10, pr::PullRelieverAfter, 3);
  formulas::SeedRandom(3);
  DecidePitchingChange();
  ASSERT_NE(Mound(2), 10);
  ASSERT_EQ(lines.quiet.size(), 1u);
  const std::string& shown = G().PlayLines[Z(lines.quiet[0])].Text;
  EXPECT_NE(shown.find(" is now pitching for "), std::string::npos) << shown;
}

// The replay line holds this game's outs before the game is posted: in a
// club's first game they made 15 outs look like 50 innings a game.
TEST_F(PitchingChangeTest, ReplayInningsPerGameCountOnlyThePostedGames) {
  struct Case {
    const char* name;
    int replayOuts, replayGames, gameOuts;
    double innings;
  } cases[] = {
      {"the club's first game", 15, 0, 15, 0.0},
      {"ten games posted, five innings in this one", 195, 10, 15, 60 / 10.1},
      {"before his first pitch of the game", 180, 10, 0, 60 / 10.1},
  };
  namespace pl = records::pitching_line;
  for (const auto& c : cases) {
    auto& p = P(2, 1);
    p.Pitching(2).Set(pl::OutsPitched, static_cast<std::int16_t>(c.replayOuts));
    p.Pitching(2).Set(pl::Games, static_cast<std::uint8_t>(c.replayGames));
    p.Pitching(3).Set(pl::OutsPitched, static_cast<std::int16_t>(c.gameOuts));
    EXPECT_NEAR(pitching::ReplayInningsPerGame(p), c.innings, 1e-9) << c.name;
  }
}

// The reliever choice between a plain reliever (10) and a busier one with a
// starter's endurance (11): a short rotation, as the last roster count found
// it, keeps the durable arm for it, the shorter the later the season.
TEST_F(PitchingChangeTest, AShortRotationKeepsADurableArmOutOfTheBullpen) {
  struct Case {
    const char* name;
    int starters;  // rotation starters on the club, the one on the mound among them
    int year;      // the durable reliever's season
    int chosen;
  } cases[] = {
      {"four starters after 1999", 4, 2005, 10}, {"four starters before 2000", 4, 1995, 11},
      {"three starters after 1959", 3, 1965, 10}, {"three starters before 1960", 3, 1955, 11},
      {"two starters after 1949", 2, 1955, 10},   {"two starters before 1950", 2, 1945, 11},
  };
  const int rotation[] = {1, 12, 13, 14};
  for (const auto& c : cases) {
    Ready({.inning = 6, .battingSide = 1, .visitorRuns = 2, .homeRuns = 2});
    GameLine(2, 1, 20, 2, 15);
    for (int k = 0; k < 4; ++k) {
      const int p = rotation[k];
      RealPitching(2, p, 30, 600, k < c.starters ? 30 : 0);
      RealGamesAt(2, p, 1, 30);
      Flag(2, p, pr::RotationSlot, 13 - k);
    }
    RealPitching(2, 11, 80, 300, 0);
    Epc(2, 11, 100);
    P(2, 11).Set(pr::Year, static_cast<std::int16_t>(c.year));
    // The rotation as the general manager's roster count found it.
    engine::CountRosterByRole(2);
    formulas::SeedRandom(5);
    ChooseComputerReliever(2);
    EXPECT_EQ(Mound(2), c.chosen) << c.name;
  }
}

// Every reliever but 12 is to be kept from left-handed batters: the batter at
// the plate decides, a left-hander getting 12 and a right-hander anyone else.
TEST_F(PitchingChangeTest, TheBatterAtThePlateDecidesALimitedReliever) {
  struct Case {
    const char* bats;
    bool twelve;
  } cases[] = {{"L", true}, {"R", false}};
  for (const auto& c : cases) {
    Ready({.inning = 6, .battingSide = 1, .visitorRuns = 2, .homeRuns = 2});
    GameLine(2, 1, 20, 2, 15);
    for (int p = kBenchFirst; p <= halvar::testing::kBenchLast; ++p)
      if (p != 12) P(2, p).Set(pr::LimitVsLeftHitters, std::uint8_t{1});
    for (int p = 1; p <= 20; ++p) P(1, p).Set(pr::Bats, std::string(c.bats));
    formulas::SeedRandom(5);
    ChooseComputerReliever(2);
    EXPECT_NE(Mound(2), 1) << c.bats;
    EXPECT_EQ(Mound(2) == 12, c.twelve) << c.bats;
  }
}

TEST_F(PitchingChangeTest, AfterARainDelayThePitcherWhoFacedNobodyIsWeighedAgain) {
  // Past his count but he has faced nobody: a pitcher who came in normally is
  // kept at once; after a rain delay or an entry without a warm-up the rest of
  // the chain weighs him (more draws), and the bullpen still lets him face a
  // batter first.
  struct Case {
    const char* name;
    bool rainDelay, noWarmUp;
    bool weighed;
  } cases[] = {
      {"came in normally", false, false, false},
      {"rain delay on the play", true, false, true},
      {"in without a warm-up", false, true, true},
  };
  std::uint64_t keptAtOnce = 0;
  for (const auto& c : cases) {
    Ready({.inning = 7, .battingSide = 1, .visitorRuns = 2, .homeRuns = 3});
    OnMound(2, 10, 2);
    Epc(2, 10, 30);
    Thrown(2, 10, 48);
    GameLine(2, 10, 0, 0, 0);
    G().HitsByInning[1][2] = 1;
    SharedPlay().RainDelayOnPlay = c.rainDelay ? 1 : 0;
    G().ReliefWithoutWarmUp = c.noWarmUp;
    formulas::SeedRandom(1);
    const std::uint64_t before = formulas::RandomDrawCount();
    DecidePitchingChange();
    const std::uint64_t draws = formulas::RandomDrawCount() - before;
    EXPECT_EQ(Mound(2), 10) << c.name;
    if (!c.weighed) keptAtOnce = draws;
    else EXPECT_GT(draws, keptAtOnce) << c.name;
  }
}

TEST_F(PitchingChangeTest, TheEarlyEraKeepReadsTheTeamNumberedLikeTheFieldingSide) {
  // The home club is league team 5; team 2 of the table is another club.
  struct Case {
    const char* name;
    int team2Year, ownYear;
    pitching::Verdict verdict;
  } cases[] = {
      {"team 2 before 1901", 1895, 1927, pitching::Verdict::Keep},
      {"own club before 1901", 1927, 1895, pitching::Verdict::Next},
      {"both before 1901", 1895, 1895, pitching::Verdict::Keep},
  };
  for (const auto& c : cases) {
    Ready({.inning = 9, .battingSide = 1, .visitorRuns = 1, .homeRuns = 0});
    league::Game().SideTeamNumber[2] = 5;
    auto& teams = league::League().teams.TeamTable;
    teams[2].Set(records::team::Year, static_cast<std::int16_t>(c.team2Year));
    teams[5].Set(records::team::Year, static_cast<std::int16_t>(c.ownYear));
    G().HitsByInning[1][2] = 1;
    PM().ReliefRoleNeeded = ReliefRole::Long;
    // A starter who finishes what he starts, a little past his count late in the game.
    pitching::ChangeContext ctx;
    ctx.side = 2;
    ctx.other = 1;
    ctx.pitcher = 1;
    ctx.rec = &P(2, 1);
    ctx.starter = true;
    ctx.mine = 0;
    ctx.theirs = 1;
    ctx.margin = 1;
    ctx.PL = -12;
    ctx.W = 1;
    ctx.line.BF = 30;
    ctx.epc = 100;
    ctx.thrown = 112;
    formulas::SeedRandom(4);
    EXPECT_EQ(pitching::RoleRules(ctx), c.verdict) << c.name;
  }
}

}  // namespace
}  // namespace halvar::engine
