// The hit batter: the forced runners and their notes, the credits and the
// box score's list, where the pitch hit him, the game-ending hit batter, and
// the fight with its ejections (the benches looked at only before it starts).
#include <gtest/gtest.h>

#include <array>

#include "engine/core/finder_state.h"
#include "engine/core/injury_stage_view.h"
#include "engine/core/play_values.h"
#include "engine/results/count/count_results.h"
#include "platform/binding.h"
#include "records/league_rules_record.h"
#include "engine/phrasing/play_lines.h"
#include "support/laid_out_park.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Draws;
using testing::R;
using testing::Runners;
using testing::Spread;
using enum ResultCode;
namespace bl = records::batting_line;

// What the bench builder finds on each side: relievers, and players for each
// place in the field (a player fit to bat in either case).
struct Bench : InjuryStageView {
  Bench(int relievers, int atEachPosition) : relievers(relievers), atEachPosition(atEachPosition) {}
  void BuildAvailableBench(int side) override {
    auto& g = TheGame();
    g.RelieversAvailable[static_cast<std::size_t>(side)] = relievers;
    g.BenchAtPosition.fill(atEachPosition);
    g.NoBenchAvailable = 0;
  }
  int relievers, atEachPosition;
};

struct HitBatterScript {
  // Way inside, into the mid section.
  std::vector<Draws> pitch{R(100, 50), Spread(1), R(4, 2), R(2, 2), Spread(1), R(10, 2)};
  std::vector<Draws> marks{R(10, 10), R(2, 2), R(3, 2)};
  std::vector<Draws> runners{};
  std::vector<Draws> gate{R(2, 2), R(100, 1)};  // no fight
  std::vector<Draws> All() const {
    std::vector<Draws> all;
    for (const auto* part : {&pitch, &marks, &runners, &gate}) all.insert(all.end(), part->begin(), part->end());
    return all;
  }
};

class HitBatterTest : public testing::ResultTest {
 protected:
};

TEST_F(HitBatterTest, TheForcedRunnersMoveUpAndTheOthersKeepEverything) {
  struct Case {
    const char* name;
    BaseOut s;
    std::vector<Draws> runners;
    Runners after;
    int runs;
    const char* cell;
    std::vector<std::string> runnerLines;
  } cases[] = {
      {"empty", {}, {}, {4, 0, 0}, 0, "HBP ", {}},
      {"first", {.first = 1}, {R(2, 1)}, {4, 1, 0}, 0, "HBP,12 ", {"Able to second"}},
      {"first and third", {.first = 1, .third = 3}, {R(2, 2), Spread(1)}, {4, 1, 3}, 0, "HBP,12 ", {"Able P338"}},
      {"first and second", {.first = 1, .second = 2}, {R(2, 1)}, {4, 1, 2}, 0, "HBP,23,12 ",
       {"Baker to third", "Able to second"}},
      {"first and second, one line", {.first = 1, .second = 2}, {R(2, 2), Spread(1)}, {4, 1, 2}, 0, "HBP,23,12 ",
       {"P337"}},
      {"loaded", {.first = 1, .second = 2, .third = 3}, {R(2, 1)}, {4, 1, 2}, 1, "HBP,3H,23,12 ",
       {"Cole scores", "Baker to third", "Able to second"}},
      {"loaded, one line", {.first = 1, .second = 2, .third = 3}, {R(2, 2), Spread(1)}, {4, 1, 2}, 1, "HBP,3H,23,12 ",
       {"P337"}},
      {"second and third", {.second = 2, .third = 3}, {}, {4, 2, 3}, 0, "HBP ", {}},
  };
  const testing::LaidOutPark park;  // the runners' pictures have bases to go to
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BaseOut s = c.s;
    s.resultCode = HitByPitch;
    Situation(s);
    G().ReachedOnError[2] = G().RunnerOnBase[2] && !G().RunnerOnBase[1] ? 1 : 0;
    HitBatterScript script;
    script.runners = c.runners;
    Script(script.All());
    ResolveHitByPitch();
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(Runs(1), c.runs);
    EXPECT_EQ(EarnedRuns(2, 1), c.runs);
    EXPECT_EQ(Cell(), c.cell);
    std::vector<std::string> lines{"P117", "P335"};
    lines.insert(lines.end(), c.runnerLines.begin(), c.runnerLines.end());
    EXPECT_EQ(Lines(), lines);
    // The forced runners move without their pictures being aimed anywhere.
    for (int line = 3; line <= G().PlayLineCount; ++line)
      for (int runner = 1; runner <= 3; ++runner)
        EXPECT_FALSE(RunnerTargeted(line, RunnerSlotOf(runner))) << Line(line) << " runner " << runner;
    EXPECT_EQ(G().LineHitSound[2], 199);
    EXPECT_EQ(G().LineUmpireSound[2], 100);
    EXPECT_EQ(G().InjuryKindCode, 53);
    EXPECT_EQ(BatterLine(bl::HitByPitch), 1);
    EXPECT_EQ(BatterLine(bl::HitByPitch, 2), 1);
    EXPECT_EQ(PitcherLine(bl::HitByPitch), 1);
    EXPECT_EQ(BatterLine(bl::AtBats), 0);
    EXPECT_EQ(Finder().HitBatsmenThisHalf, 1);
    EXPECT_EQ(G().PitcherBalls[2][1], 1);
    EXPECT_EQ(SharedGame().HitByPitchTexts[1], "Dunn(VIS) by Pitts(HOM)");
    if (std::string(c.name) == "second and third") {
      EXPECT_EQ(G().ReachedOnError[2], 1);  // unlike a walk
    }
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(HitBatterTest, WhereAHighPitchHitsHimDependsOnHisEra) {
  for (int year : {1950, 1990}) {
    SCOPED_TRACE(year);
    Situation({.resultCode = HitByPitch});
    P(1, 4).Set(records::player::Year, static_cast<std::int16_t>(year));
    HitBatterScript script;
    script.pitch = {R(100, 1), R(10, 5), R(2, 2), R(2, 2), R(4, 2), R(10, 2), R(10, 2), Spread(1)};
    if (year < 1970) script.pitch.push_back(Spread(1));
    Script(script.All());
    ResolveHitByPitch();
    EXPECT_EQ(Line(1), "high and inside");
    EXPECT_EQ(Line(2), year < 1970 ? "P335" : "P334!");
    EXPECT_EQ(G().InjuryKindCode, year < 1970 ? 21 : 11);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(HitBatterTest, ThePlayoffsCreditOnlyThePlayoffRecord) {
  Situation({.playoff = true, .resultCode = HitByPitch});
  Script(HitBatterScript{}.All());
  ResolveHitByPitch();
  EXPECT_EQ(BatterLine(bl::HitByPitch), 0);
  EXPECT_EQ(PO(1, 4).Batting(1).Get(bl::HitByPitch), 1);
  EXPECT_EQ(PO(2, 1).PitchingAllowed(2).Get(bl::HitByPitch), 1);
}

TEST_F(HitBatterTest, TheBoxScoreListKeepsNinetyNine) {
  Situation({.resultCode = HitByPitch});
  SharedGame().HitByPitchCount = 99;
  Script(HitBatterScript{}.All());
  ResolveHitByPitch();
  EXPECT_EQ(SharedGame().HitByPitchCount, 99);
  EXPECT_EQ(SharedGame().HitByPitchTexts[99], "");
  EXPECT_EQ(BatterLine(bl::HitByPitch), 1);
}

TEST_F(HitBatterTest, AHitBatterWhoForcesInTheWinningRunEndsTheGameWithoutAFight) {
  Situation({.first = 1, .second = 2, .third = 3, .inning = 9, .battingSide = 2, .resultCode = HitByPitch});
  HitBatterScript script;
  script.runners = {R(2, 1)};
  script.gate.clear();
  Script(script.All());
  ResolveHitByPitch();
  EXPECT_TRUE(G().GameOver);
  EXPECT_EQ(Runs(2), 1);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

class HitBatterFightTest : public HitBatterTest {
 protected:
  void FightSituation() {
    Situation({.inning = 5, .resultCode = HitByPitch});
    league::League().rules.LeagueRules.Set(records::league_rules::Ejections, std::uint8_t{1});
  }
  // The gate passes, the batter charges, the shortstop joins and the benches clear.
  static std::vector<Draws> Fight() {
    std::vector<Draws> d{R(2, 2), R(100, 90),                              // the gate
                         R(10, 1),                                          // he isn't pleased
                         R(4, 2), R(3, 2), R(2, 2),                         // nobody holds him, no yelling
                         R(30, 1), R(10, 9), R(10, 9), R(2, 2), R(4, 2), R(2, 2),  // he charges
                         R(10, 9),                                          // "charging the mound!"
                         R(4, 2), R(10, 10), R(2, 2), R(2, 2),              // the pitcher stays in
                         R(10, 5), R(3, 2), R(3, 2), R(2, 2), R(2, 2),      // the umpire looks at the pitcher
                         R(2, 2)};                                          // enough of the pitcher?
    for (int position = 3; position <= 9; ++position) {
      d.insert(d.end(), {R(100, position == 6 ? 1 : 2), R(500, 2), R(50, 2)});
      if (position == 6) d.insert(d.end(), {R(4, 2), R(6, 2)});
    }
    d.insert(d.end(), {R(30, 2),                     // the next batter stays out of it
                       R(3, 2), R(3, 2), R(30, 2),   // the benches clear for the shortstop
                       R(3, 2), R(2, 2), R(2, 2)});  // the batter's ejection, the pitcher's last chances
    return d;
  }
};

// Past the gate the bench is looked at no more: with substitutes for every
// place or for none, the charging batter and the shortstop who joined him go,
// and the fight ends with no "cooler heads".
TEST_F(HitBatterFightTest, TheFightersAreEjectedWhateverTheBenchHolds) {
  for (const int atEachPosition : {3, 0}) {
    SCOPED_TRACE(atEachPosition);
    Bench bench(3, atEachPosition);
    const platform::ScopedBinding<InjuryStageView> bound{InjuryStageViewBinding(), bench};
    FightSituation();
    HitBatterScript script;
    script.gate = Fight();
    Script(script.All());
    ResolveHitByPitch();
    const std::vector<std::string> expected{
        "P117", "P335", "Dunn isn't pleased with that one", "Dunn is charging the mound!", "First6 Orr has joined the fight!",
        "the benches have cleared!", "First4 Dunn has been ejected!", "First6 Orr has been ejected!"};
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(G().BatterEjected, 1);
    EXPECT_EQ(G().PitcherEjected, 0);
    EXPECT_EQ(SharedPlay().FightOnPlay, 1);
    EXPECT_EQ(SharedPlay().BenchesCleared, 1);
    EXPECT_EQ(SharedGame().FightByPosition[6], 1);
    // Who scuffles on the screen: the charging batter, the pitcher he charged, the shortstop.
    EXPECT_EQ(SharedPlay().BatterInFight, 1);
    EXPECT_EQ(SharedPlay().PitcherInFight, 1);
    EXPECT_EQ(SharedPlay().CatcherInFight, 0);
    const std::array<std::int32_t, 10> fielders{0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(SharedPlay().FielderInFight, fielders);
    EXPECT_EQ(SharedPlay().LineActorPosition[7], 100);
    EXPECT_EQ(SharedPlay().LineActorPosition[8], 6);
    EXPECT_EQ(SharedGame().EjectedInGame[1][4], 1);
    EXPECT_EQ(SharedGame().EjectedInGame[2][6], 1);
    EXPECT_EQ(league::TeamLoader().OutOfGame[1][4], 1);
    EXPECT_EQ(league::TeamLoader().OutOfGame[2][6], 1);
    // The ejected batter's slot and the shortstop's place are left for the managers.
    EXPECT_TRUE(SharedPlay().BatterSlotVacated);
    EXPECT_EQ(G().BattingOrder[1][4], 0);
    EXPECT_EQ(G().FieldersByPosition[2][6], 0);
    EXPECT_EQ(G().BattingOrder[2][6], 0);
    EXPECT_EQ(G().PinchRunSlot, 4);
    EXPECT_EQ(G().GameNoteCount, 1);  // fielders who join get no note
    EXPECT_EQ(G().EjectionNotes, " Dunn,  Orr, ");
    EXPECT_TRUE(G().HighlightPlay);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(HitBatterFightTest, WithoutSubstitutesNoFightStarts) {
  FightSituation();
  HitBatterScript script;
  script.gate = {R(2, 2), R(100, 90)};
  Script(script.All());
  ResolveHitByPitch();
  EXPECT_EQ(G().PlayLineCount, 2);
  EXPECT_EQ(G().BatterEjected, 0);
  EXPECT_EQ(G().BattingOrder[1][4], 4);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

}  // namespace
}  // namespace halvar::engine
