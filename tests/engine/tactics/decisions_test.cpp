#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/game_services.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/tactics_decisions.h"
#include "engine/scoring/scoring.h"
#include "engine/core/play_values.h"
#include "formulas/random.h"
#include "platform/basic.h"
#include "records/manager_record.h"
#include "tactics_fixture.h"
#include "support/calls.h"

namespace halvar {
namespace {

namespace pr = records::player;

class DecisionsTest : public testing::TacticsTest {
 protected:
  static void Setting(int team, int k, int v) {
    league::League().teams.ManagerTable[Z(team)].Set(records::manager::OffenseSettings, Z(k), static_cast<std::uint8_t>(v));
  }
  static void AllSettings(int v) {
    for (int team = 1; team <= 2; ++team)
      for (int k = 1; k <= 20; ++k) Setting(team, k, v);
  }
  // The batter of slot 4's real line against the left-hander: 300 at bats,
  // 25 doubles and 70 walks, with the hits, home runs and intentional walks given.
  static void HitterVsLefty(int hits, int homeRuns, int intentionalWalks) {
    namespace bl = records::batting_line;
    auto line = P(1, 4).Batting(1);
    line.Set(bl::AtBats, std::int16_t{300});
    line.Set(bl::Hits, static_cast<std::int16_t>(hits));
    line.Set(bl::Doubles, std::uint8_t{25});
    line.Set(bl::HomeRuns, static_cast<std::uint8_t>(homeRuns));
    line.Set(bl::Walks, std::int16_t{70});
    line.Set(bl::IntentionalWalks, static_cast<std::uint8_t>(intentionalWalks));
  }
};

TEST_F(DecisionsTest, Alignment) {
  struct Case {
    const char* name;
    testing::BaseOut s;
    std::function<void()> arrange;
    const char* outfield;
    const char* infield;
    const char* hold;
  };
  const Case cases[] = {
      {"human fielding side changes nothing", {.third = 3, .inning = 9, .battingSide = 2},
       [] { G().ManagerKind[1] = league::ManagerKind::Human; G().InfieldAlignment = engine::InfieldAlign::Guard; }, "NORMAL", "GUARD", "H"},
      {"two outs play straight up", {.first = 3, .second = 4, .outs = 2, .inning = 9, .battingSide = 2}, [] {},
       "NORMAL", "NORMAL", "H"},
      {"two outs, full count: behind the runner", {.first = 3, .outs = 2, .balls = 3, .strikes = 2, .inning = 5}, [] {},
       "NORMAL", "NORMAL", "B"},
      {"home ninth, tied, runner on third, one out", {.third = 3, .outs = 1, .inning = 9, .battingSide = 2}, [] {},
       "IN", "IN", "B"},
      {"top of the ninth, one-run lead, runner on first", {.first = 3, .inning = 9, .battingSide = 1, .homeRuns = 1},
       [] {}, "NO-DOUBLES", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InGame(c.s);
    AllSettings(3);
    c.arrange();
    engine::SetDefensiveAlignment();
    EXPECT_EQ(engine::OutfieldAlignWord(G().OutfieldAlignment), c.outfield);
    if (c.infield) {
      EXPECT_EQ(engine::InfieldAlignWord(G().InfieldAlignment), c.infield);
    }
    if (c.hold) {
      EXPECT_EQ(G().RunnerHoldMode, engine::RunnerHoldOfLetter(c.hold));
    }
  }
}

// Every draw of a combined test is made: the infield's bunt tests draw the
// same numbers whether the pitcher bats or not and whatever they decide.
TEST_F(DecisionsTest, TheAlignmentDrawsTheSameNumbersWhateverItsTestsDecide) {
  std::vector<std::uint64_t> draws;
  for (const bool pitcherBats : {false, true})
    for (int seed = 1; seed <= 5; ++seed) {
      InGame({.first = 3, .second = 4, .inning = 5});
      AllSettings(3);
      Setting(2, 13, 0);  // the lines never guarded: that test draws only for a hitter
      if (pitcherBats) G().SlotPositions[1][Z(G().BattingSlot[1])] = 1;
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      formulas::ResetRandomDrawCount();
      engine::SetDefensiveAlignment();
      draws.push_back(formulas::RandomDrawCount());
    }
  for (const std::uint64_t n : draws) EXPECT_EQ(n, draws.front());
}

TEST_F(DecisionsTest, NobodyIsSentToSteal) {
  struct Case {
    const char* name;
    testing::BaseOut s;
    int setting;
  };
  const Case cases[] = {
      {"bases loaded", {.first = 3, .second = 4, .third = 5, .inning = 5}, 6},
      {"five-run margin", {.first = 3, .inning = 2, .visitorRuns = 5}, 6},
      {"setting never", {.first = 3, .inning = 5}, 0},
      {"runner on third, two outs", {.third = 3, .outs = 2, .inning = 6, .visitorRuns = 1}, 6},
      {"home steal in the third", {.third = 3, .inning = 3, .visitorRuns = 1}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int seed = 1; seed <= 20; ++seed) {
      InGame(c.s);
      AllSettings(c.setting);
      G().StealSuccessChance = {0, 90, 90, 90};
      G().StealAttempt = {0, 1, 1, 1};
      for (int p = 3; p <= 5; ++p) {
        Flag(1, p, pr::BaseRunningRating, 10);
        P(1, p).BattingExtra(1).Set(records::batting_extras::StolenBases, std::uint8_t{60});
      }
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      engine::DecideSteal();
      EXPECT_EQ(G().StealOn, engine::CallState::Off);
      EXPECT_EQ(G().RunnersGoing[1] + G().RunnersGoing[2] + G().RunnersGoing[3], 0);
    }
  }
}

TEST_F(DecisionsTest, NoBuntWithTheBasesEmptyOrANeverSetting) {
  for (int seed = 1; seed <= 20; ++seed) {
    for (bool empty : {true, false}) {
      InGame(empty ? testing::BaseOut{.inning = 5} : testing::BaseOut{.first = 3, .inning = 5});
      AllSettings(empty ? 6 : 0);
      P(1, 4).Set(pr::BuntSacRating, std::uint8_t{110});
      P(1, 4).Batting(1).Set(records::batting_line::SacrificeHits, std::uint8_t{30});
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      engine::DecideBunt();
      EXPECT_EQ(G().SacrificeBuntOn, engine::CallState::Off);
    }
  }
}

// The league's replay balance of sacrifice hits steers the computer's bunts:
// a league bunting too much bunts less, one bunting too little more.
TEST_F(DecisionsTest, BuntFollowsTheLeaguesSacrificeBalance) {
  namespace bl = records::batting_line;
  auto bunts = [&](double balance) {
    int called = 0;
    for (int seed = 1; seed <= 300; ++seed) {
      InGame({.first = 3, .inning = 3});
      AllSettings(3);
      engine::BuntBalance() = balance;
      // A 1960 second baseman who bunted now and then: 6 sacrifices in 200 at bats.
      P(1, 4).Set(pr::Year, std::int16_t{1960});
      P(1, 4).Set(pr::BuntSacRating, std::uint8_t{106});
      P(1, 4).Batting(1).Set(bl::AtBats, std::int16_t{200});
      P(1, 4).Batting(1).Set(bl::SacrificeHits, std::uint8_t{6});
      RealBatting(1, 4, 200, 40);
      P(1, 4).RealBattingTotals().Set(bl::SacrificeHits, std::uint8_t{6});
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      engine::DecideBunt();
      if (G().SacrificeBuntOn == engine::CallState::On) ++called;
    }
    return called;
  };
  const int few = bunts(0.5), even = bunts(1.0), many = bunts(1.5);
  EXPECT_LT(few + 30, even);
  EXPECT_LT(even + 30, many);
}

TEST_F(DecisionsTest, NoIntentionalWalk) {
  struct Case {
    const char* name;
    testing::BaseOut s;
    int setting;
  };
  const Case cases[] = {
      {"second inning", {.second = 3, .inning = 2}, 6},
      {"setting never", {.second = 3, .inning = 8}, 0},
      {"bases loaded", {.first = 3, .second = 4, .third = 5, .inning = 8}, 6},
      {"two strikes", {.second = 3, .strikes = 2, .inning = 8}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int seed = 1; seed <= 10; ++seed) {
      InGame(c.s);
      AllSettings(c.setting);
      // A feared hitter: many real intentional walks.
      P(1, 4).Batting(4).Set(records::batting_line::IntentionalWalks, std::uint8_t{40});
      P(1, 4).Batting(1).Set(records::batting_line::IntentionalWalks, std::uint8_t{10});
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      engine::DecideIntentionalWalk();
      EXPECT_EQ(G().IntentionalWalkOn, engine::CallState::Off);
    }
  }
}

// The inning setting holds back the walk of a batter the league seldom walked
// until the inning it names; a batter walked often passes it from the fourth.
TEST_F(DecisionsTest, IntentionalWalkInningSetting) {
  struct Case {
    const char* name;
    int intentionalWalks;
    int inning;
    int setting;
    const char* walk;
  };
  const Case cases[] = {
      {"seldom walked, fifth inning, 7th or later", 3, 5, 3, "N"},
      {"seldom walked, eighth inning, 7th or later", 3, 8, 3, "Y"},
      {"seldom walked, fifth inning, 5th or later", 3, 5, 5, "Y"},
      {"walked often, fourth inning, 7th or later", 40, 4, 3, "Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int seed = 1; seed <= 10; ++seed) {
      // A strong hitter against the left-hander, a runner on second, one out,
      // his side a run up; the next batter has no figures at all.
      InGame({.second = 3, .outs = 1, .inning = c.inning, .visitorRuns = 1});
      AllSettings(c.setting);
      HitterVsLefty(110, 30, c.intentionalWalks);
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      engine::DecideIntentionalWalk();
      EXPECT_EQ(G().IntentionalWalkOn, halvar::testing::CallOf(c.walk));
    }
  }
}

// The left-on-left veto asks for a pitcher who throws left: one whose hand is
// blank or both is read against the batter's lines as the left-hander's, yet
// does not hold back the walk of a modest left-handed hitter.
TEST_F(DecisionsTest, TheLeftOnLeftVetoNeedsALeftHander) {
  auto walks = [this](const char* throws) {
    int n = 0;
    for (int seed = 1; seed <= 40; ++seed) {
      InGame({.second = 3, .outs = 1, .inning = 8, .visitorRuns = 1});
      AllSettings(3);
      HitterVsLefty(100, 25, 3);
      P(1, 4).Set(pr::Bats, std::string("L"));
      P(1, 5).Set(pr::Bats, std::string("R"));
      P(2, G().CurrentPitcher).Set(pr::Throws, std::string(throws));
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      engine::DecideIntentionalWalk();
      if (G().IntentionalWalkOn == engine::CallState::On) ++n;
    }
    return n;
  };
  const int left = walks("L");
  EXPECT_GT(walks(""), left);
  EXPECT_GT(walks("B"), left);
}

// With the bases empty only the special batter-season is walked: late in a
// close game, on half of the chances; the same name in another season is not.
TEST_F(DecisionsTest, TheSpecialBatterIsWalkedWithTheBasesEmpty) {
  struct Case {
    const char* lastName;
    int year;
    bool walked;
  };
  for (const Case c : {Case{"Bonds", 2004, true}, Case{"Bonds", 1973, false}, Case{"Jones", 2004, false}}) {
    SCOPED_TRACE(std::string(c.lastName) + " " + std::to_string(c.year));
    int walks = 0;
    for (int seed = 1; seed <= 40; ++seed) {
      // His side two runs up in the eighth, nobody on.
      InGame({.outs = 1, .inning = 8, .visitorRuns = 2});
      AllSettings(6);
      P(1, 4).Set(pr::LastName, c.lastName);
      P(1, 4).Set(pr::Year, static_cast<std::int16_t>(c.year));
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      engine::DecideIntentionalWalk();
      if (G().IntentionalWalkOn == engine::CallState::On) ++walks;
    }
    if (c.walked) {
      EXPECT_GT(walks, 8);
      EXPECT_LT(walks, 32);
    } else {
      EXPECT_EQ(walks, 0);
    }
  }
}

TEST_F(DecisionsTest, PickoffOnlyToALoneRunnerOnFirst) {
  struct Case {
    const char* name;
    testing::BaseOut s;
    std::function<void()> arrange;
    const char* mode;
  };
  const Case cases[] = {
      {"first and second: reset only", {.first = 3, .second = 4, .inning = 5}, [] {}, "NORMAL"},
      {"runner already going", {.first = 3, .inning = 5}, [] { G().RunnersGoing[1] = 1; }, "PITCHOUT"},
      {"human defence", {.first = 3, .inning = 5}, [] { G().DefenseDecider = league::ManagerKind::Human; }, "PITCHOUT"},
      {"runner who pitches", {.first = 3, .inning = 5}, [] { RealPitching(1, 3, 5); }, "NORMAL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int seed = 1; seed <= 10; ++seed) {
      InGame(c.s);
      G().DefenseDecider = league::ManagerKind::Computer;
      G().PitchingMode = engine::PitchingMode::Pitchout;
      G().PitchByPitchMode = 0;
      Flag(1, 3, pr::BaseRunningRating, 10);
      P(1, 3).BattingExtra(1).Set(records::batting_extras::StolenBases, std::uint8_t{80});
      c.arrange();
      formulas::SeedRandom(static_cast<std::uint64_t>(seed));
      engine::DecidePickoff();
      EXPECT_EQ(G().PitchingMode, halvar::testing::ModeOf(c.mode));
    }
  }
}

TEST_F(DecisionsTest, APickoffOfAFastRunnerIsTriedAboutHalfTheTime) {
  int throws = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    InGame({.first = 3, .inning = 3});
    G().DefenseDecider = league::ManagerKind::Computer;
    G().PitchByPitchMode = 0;
    G().StealSuccessChance[1] = 90;
    Flag(1, 3, pr::BaseRunningRating, 10);
    P(1, 3).BattingExtra(1).Set(records::batting_extras::StolenBases, std::uint8_t{80});
    RealBatting(1, 3, 500, 150);
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    engine::DecidePickoff();
    if (G().PitchingMode == engine::PitchingMode::Pickoff) {
      ++throws;
      EXPECT_EQ(engine::SharedPlay().PickoffTargetBase, 1);
    }
  }
  // Capped at 55 in 100.
  EXPECT_GT(throws, 70);
  EXPECT_LT(throws, 140);
}

class ReplacementTest : public testing::TacticsTest {
 protected:
  // Home leads in the top of the ninth; the left fielder (7) has batted; 12 fields far better.
  void LateLead() {
    InGame({.inning = 9, .battingSide = 1, .homeRuns = 2});
    Range(2, 7, 7, 2);
    P(2, 7).Batting(6).Set(records::batting_line::AtBats, std::int16_t{3});
    RealGamesAt(2, 12, 7, 40);
    Range(2, 12, 7, 9);
    Flag(2, 12, pr::UseAsLateInningDefence);
    P(2, 12).Fielding(7, 1).Set(records::fielding_line::Putouts, std::int16_t{80});
  }
};

// The decision writes the lineup tables alone; the account of the lineups
// before the next pitch records the newcomer's entry, his position and the
// move note with its log line. The fielder, entered already, is not chosen again.
TEST_F(ReplacementTest, TheBetterDefenderTakesThePositionAndTheSlotAndTheFielderLeaves) {
  LateLead();
  // The starters' entries, as the first pitch recorded them.
  G().Inning = 1;
  engine::ApplyDefensiveChanges();
  G().Inning = 9;
  P(2, 12).Set(pr::ShortName, std::string("T. Urso"));
  const int logged = G().PlayLogCount;
  engine::DecideDefensiveReplacement();
  EXPECT_EQ(G().FieldersByPosition[2][7], 12);
  EXPECT_EQ(G().BattingOrder[2][7], 12);
  EXPECT_EQ(league::TeamLoader().OutOfGame[2][7], 0);
  EXPECT_EQ(G().LineupEntryByPlayer[2][12], 0);
  EXPECT_EQ(G().PlayLogCount, logged);
  engine::ApplyDefensiveChanges();
  EXPECT_EQ(G().LineupEntryByPlayer[2][12], 7 * 20 + 2);
  EXPECT_EQ(G().PositionsPlayedByPlayer[2][12], "LF");
  EXPECT_EQ(G().DefensiveMoveNotes[2][Z(G().DefensiveMoveNoteCount[2])], "T. Urso moved to LF in the 9th");
  EXPECT_EQ(G().PlayLog[Z(G().PlayLogCount)].Description, ">T. Urso playing LF");
}

TEST_F(ReplacementTest, NoReplacement) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"runner on base", [] { G().RunnerOnBase[1] = 3; }},
      {"a pitch thrown", [] { G().Balls = 1; }},
      {"never pulled", [] { Flag(2, 7, pr::DontPullForLateInningDefence); }},
      {"has done nothing yet", [] { P(2, 7).Batting(6).Set(records::batting_line::AtBats, std::int16_t{0}); }},
      {"not a late defender", [] { Flag(2, 12, pr::NotLateInningDefence); }},
      {"pitched today", [] { P(2, 12).Pitching(3).Set(records::pitching_line::Games, std::uint8_t{1}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LateLead();
    c.arrange();
    engine::DecideDefensiveReplacement();
    EXPECT_EQ(G().FieldersByPosition[2][7], 7);
    EXPECT_EQ(league::TeamLoader().OutOfGame[2][7], 0);
  }
}

// The game preferences' "Warn Before Computer:" "Defensive Sub": with it on,
// the human manager at bat is asked first, and a No keeps the fielder in.
TEST_F(ReplacementTest, TheWarnedHumanAtBatIsAskedAndANoKeepsTheFielder) {
  class Refusing : public testing::KeptMessages {
   public:
    bool Ask(std::string_view text, std::string_view title, bool) override {
      asked.emplace_back(std::string(title) + ": " + std::string(text));
      return false;
    }
    std::vector<std::string> asked;
  };
  for (const int warn : {1, 0}) {
    SCOPED_TRACE(warn);
    LateLead();
    G().ManagerKind[1] = league::ManagerKind::Human;
    G().ManagerKind[2] = league::ManagerKind::Computer;
    league::League().setup.GameSetup.Set(records::game_setup::WarnDefensiveSub, static_cast<std::uint8_t>(warn));
    Refusing refusing;
    {
      const platform::ScopedBinding<platform::Dialogs> bound{platform::DialogsBinding(), refusing};
      engine::DecideDefensiveReplacement();
    }
    if (warn == 1) {
      ASSERT_EQ(refusing.asked.size(), 1u);
      EXPECT_EQ(refusing.asked[0], "Allow Computer Manager Lineup Change?: Allow " + platform::Trim(P(2, 12).Get(pr::FirstName)) +
                                       " " + platform::Trim(P(2, 12).Get(pr::LastName)) + " to play LF?");
      EXPECT_EQ(G().FieldersByPosition[2][7], 7);
      EXPECT_EQ(M().subs.ComputerChangeAccepted, 0);
    } else {
      EXPECT_TRUE(refusing.asked.empty());
      EXPECT_EQ(G().FieldersByPosition[2][7], 12);
    }
  }
}

}  // namespace
}  // namespace halvar
