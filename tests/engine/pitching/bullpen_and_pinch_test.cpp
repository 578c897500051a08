// The bullpen situation's role and hands over situations, and the pinch
// hitter: when the decision may act, the empty slot filled, the two-strike
// entry, the designated hitter's slot, and the human defence's say.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_services.h"
#include "engine/finder/stages.h"
#include "engine/manager/next_play_state.h"
#include "engine/manager/pitching/bullpen_situation.h"
#include "engine/manager/pitching/pinch_hitting.h"
#include "formulas/random.h"
#include "pitching_fixture.h"
#include "records/game_setup_record.h"

namespace halvar::engine {
namespace {

namespace pr = records::player;
using halvar::testing::kBenchFirst;
using halvar::testing::kBenchLast;

class BullpenSituationTest : public halvar::testing::PitchingTest {};

// The role's word, for the failure messages.
const char* RoleWord(ReliefRole role) {
  switch (role) {
    case ReliefRole::Closer: return "CLOSER";
    case ReliefRole::Setup: return "SETUP";
    case ReliefRole::Long: return "LONG";
    case ReliefRole::Mopup: return "MOPUP";
  }
  return "?";
}

TEST_F(BullpenSituationTest, TheRoleTheSituationCallsFor) {
  struct Case {
    const char* name;
    int inning, outs, battingSide, visitorRuns, homeRuns;
    ReliefRole role;
    int innings = 9;  // the game's scheduled length
  } cases[] = {
      {"home side in the field, tied, top of the 9th", 9, 0, 1, 2, 2, ReliefRole::Closer},
      {"the same tie in the top of the 10th", 10, 0, 1, 2, 2, ReliefRole::Setup},
      {"leading by 2 in the 9th, one out, nobody on", 9, 1, 2, 5, 3, ReliefRole::Setup},
      {"leading by 8 in the 8th", 8, 0, 2, 9, 1, ReliefRole::Mopup},
      {"trailing by 2 in the 4th", 4, 0, 1, 3, 1, ReliefRole::Long},
      {"trailing by 3 in the 4th", 4, 0, 1, 4, 1, ReliefRole::Mopup},
      {"trailing by 5 in the 6th", 6, 0, 1, 6, 1, ReliefRole::Mopup},
      // The tiers are the game's own innings whatever its scheduled length.
      {"a seven-inning game tied in the top of the 7th", 7, 0, 1, 2, 2, ReliefRole::Setup, 7},
      {"a seven-inning game tied in the top of the 9th", 9, 0, 1, 2, 2, ReliefRole::Closer, 7},
  };
  for (const auto& c : cases) {
    Ready({.outs = c.outs, .inning = c.inning, .battingSide = c.battingSide, .visitorRuns = c.visitorRuns,
           .homeRuns = c.homeRuns});
    G().RegulationInnings = c.innings;
    formulas::SeedRandom(5);
    AssessBullpenSituation();
    EXPECT_EQ(RoleWord(PM().ReliefRoleNeeded), std::string(RoleWord(c.role))) << c.name;
  }
}

TEST_F(BullpenSituationTest, HandsRateAndPicks) {
  Ready({.inning = 3, .battingSide = 1});
  // A switch hitter up against a right-hander, another second in line.
  OnMound(2, 2, 1);
  Epc(2, 2, 100);
  P(1, 4).Set(pr::Bats, std::string("S"));
  P(1, 5).Set(pr::Bats, std::string("S"));
  auto line = P(2, 2).Pitching(1);
  line.Set(records::pitching_line::GamesStarted, std::uint8_t{20});
  line.Set(records::pitching_line::CompleteGames, std::uint8_t{10});
  AssessBullpenSituation();
  EXPECT_EQ(PM().DueBatterHand[1], 1);
  EXPECT_EQ(PM().DueBatterHand[2], 3);
  EXPECT_DOUBLE_EQ(PM().StarterCompleteGameRate, 0.4);
  // Nobody on the charts: the picks stay on the pitcher on the mound.
  EXPECT_EQ(PM().BullpenPick, 2);
  EXPECT_EQ(PM().SetupPick, 2);
  EXPECT_EQ(PM().LateReliefCandidate, 0);
  EXPECT_EQ(PM().PitchesLeft, 100);
}

class PinchHitTest : public halvar::testing::PitchingTest {
 protected:
  // Bench places that can hit: real at bats and hits against both hands.
  void BenchHitters() {
    for (int side = 1; side <= 2; ++side)
      for (int p = kBenchFirst; p <= kBenchLast; ++p) {
        RealPitching(side, p, 0, 0, 0);
        RealBatting(side, p, 300, 90);
        for (std::size_t k : {std::size_t{1}, std::size_t{4}}) {
          P(side, p).Batting(k).Set(records::batting_line::AtBats, std::int16_t{150});
          P(side, p).Batting(k).Set(records::batting_line::Hits, std::int16_t{45});
        }
        RealGamesAt(side, p, 7, 40);
      }
  }
  int Slot(int side, int slot) { return G().BattingOrder[Z(side)][Z(slot)]; }
};

TEST_F(PinchHitTest, TheDecisionWaitsForTheStartOfAPlateAppearance) {
  struct Case {
    const char* name;
    int strikes;
    int showing;
  } cases[] = {{"a strike thrown", 1, 0}, {"the last play still showing", 0, 1}};
  for (const auto& c : cases) {
    Ready({.strikes = c.strikes, .inning = 9, .battingSide = 1, .visitorRuns = 1, .homeRuns = 4, .batter = 4});
    BenchHitters();
    G().PlayShowing = c.showing;
    if (c.showing) G().BattingOrder[1][4] = 0;  // even an empty slot waits
    const auto before = G().BattingOrder[1];
    DecidePinchHitter();
    EXPECT_EQ(G().BattingOrder[1], before) << c.name;
  }
}

TEST_F(PinchHitTest, AnEmptySlotIsAlwaysFilled) {
  Ready({.inning = 3, .battingSide = 1, .batter = 6});
  BenchHitters();
  league::TeamLoader().OutOfGame[1][6] = 1;
  G().BattingOrder[1][6] = 0;
  G().FieldersByPosition[1][6] = 0;
  // Against a human defence that wants to be asked: an empty slot is not asked about.
  G().ManagerKind[2] = league::ManagerKind::Human;
  league::League().setup.GameSetup.Set(records::game_setup::WarnPinchHitter, std::uint8_t{1});
  FillEmptyBattingSlot();
  const int newcomer = Slot(1, 6);
  EXPECT_GE(newcomer, kBenchFirst);
  EXPECT_EQ(G().SlotPositions[1][6], 11);
  // The account of the lineups before the pitch records his entry.
  engine::ApplyDefensiveChanges();
  EXPECT_GT(G().LineupEntryByPlayer[1][Z(newcomer)], 0) << "his entry is recorded";
}

TEST_F(PinchHitTest, AnEmptySlotWithNobodyWorthABatTakesTheLeastBadPlayer) {
  Ready({.inning = 3, .battingSide = 1, .batter = 6});
  // The bench are pitchers without a real bat.
  league::TeamLoader().OutOfGame[1][6] = 1;
  G().BattingOrder[1][6] = 0;
  FillEmptyBattingSlot();
  EXPECT_GE(Slot(1, 6), kBenchFirst);
}

TEST_F(PinchHitTest, PuttingThePinchHitterIn) {
  struct Case {
    const char* name;
    int strikes;
    int slotPosition;  // 10: the designated hitter's slot
    int twoStrikes;
    int newPosition;
  } cases[] = {
      {"with two strikes", 2, 7, 1, 11},
      {"with one strike", 1, 7, 0, 11},
      {"for the designated hitter", 0, 10, 0, 10},
  };
  for (const auto& c : cases) {
    Ready({.strikes = c.strikes, .inning = 8, .battingSide = 1, .batter = 7});
    BenchHitters();
    G().SlotPositions[1][7] = c.slotPosition;
    if (c.slotPosition == 10) {
      G().FieldersByPosition[1][7] = 0;
      G().FieldersByPosition[1][10] = 7;
    }
    PM().BestBenchCandidate = 12;
    ApplyPinchHitter();
    EXPECT_EQ(Slot(1, 7), 12) << c.name;
    EXPECT_EQ(G().SlotPositions[1][7], c.newPosition) << c.name;
    EXPECT_EQ(G().PinchHitTwoStrikes, c.twoStrikes) << c.name;
    if (c.twoStrikes) { EXPECT_EQ(PM().PinchHitReplacedBatter, 7) << c.name; }
    // The change writes the lineup tables alone; the entry is recorded by the
    // account of the lineups before the next pitch.
    EXPECT_EQ(Left(1, 7), 0) << c.name;
    EXPECT_EQ(G().FieldersByPosition[1][7], 0) << c.name;
    EXPECT_EQ(G().LineupEntryByPlayer[1][12], 0) << c.name;
    EXPECT_EQ(G().PinchHitterBatting, 1) << c.name;
    engine::ApplyDefensiveChanges();
    EXPECT_EQ(G().LineupEntryByPlayer[1][12], 7 * 20 + 1) << c.name;
    EXPECT_EQ(G().PositionsPlayedByPlayer[1][12], c.newPosition == 10 ? "DH" : "PH") << c.name;
  }
}

TEST_F(PinchHitTest, ARefusalIsNotAskedAgainBeforeTheNextPitch) {
  Ready({.inning = 8, .battingSide = 1, .batter = 7});
  BenchHitters();
  G().ManagerKind[2] = league::ManagerKind::Human;
  league::League().setup.GameSetup.Set(records::game_setup::WarnPinchHitter, std::uint8_t{1});
  struct Refuse : halvar::testing::KeptMessages {
    int asked = 0;
    bool Ask(std::string_view, std::string_view, bool) override {
      ++asked;
      return false;
    }
  } refuse;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), refuse};
  PM().BestBenchCandidate = 12;
  ApplyPinchHitter();
  ApplyPinchHitter();
  EXPECT_EQ(refuse.asked, 1);
  EXPECT_EQ(PM().ChangeApproved, 0);
  EXPECT_EQ(Slot(1, 7), 7);
  EXPECT_EQ(G().PinchHitterBatting, 0);
  // The next pitch's reset lets the computer ask again.
  ResetPlayState();
  ApplyPinchHitter();
  dialogsBound.reset();
  EXPECT_EQ(refuse.asked, 2);
  EXPECT_EQ(Slot(1, 7), 7);
}

TEST_F(PinchHitTest, ABenchLeftUnrankedLeavesNoChoiceFromAnEarlierSlot) {
  Ready({.inning = 8, .battingSide = 1, .batter = 7});
  BenchHitters();
  // A computer offence against a human defence with human substitutions only.
  G().ManagerKind[2] = league::ManagerKind::Human;
  G().NoComputerSubs = 1;
  PM().BestBenchCandidate = 12;
  PM().BestBenchValue = 0.9;
  ChooseBenchHitter();
  EXPECT_EQ(PM().BestBenchCandidate, 0);
  EXPECT_EQ(PM().BestBenchValue, 0);
}

TEST_F(PinchHitTest, APitcherWithNobodyToRelieveHimBats) {
  Ready({.inning = 8, .battingSide = 1, .visitorRuns = 0, .homeRuns = 6, .batter = 1});
  BenchHitters();  // hitters on the bench, but no reliever left
  for (int p = 15; p <= 30; ++p) Flag(1, p, pr::TeamNumber, 9);
  Thrown(1, 1, 120);
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    formulas::SeedRandom(seed);
    DecidePinchHitter();
    EXPECT_EQ(Slot(1, 1), 1) << seed;
  }
}

}  // namespace
}  // namespace halvar::engine
