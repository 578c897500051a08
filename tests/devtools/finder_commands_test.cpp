// The match-up instruments: the set-up that places a chosen batter and
// pitcher, the chance grid command and seeded draws of a match-up.
#include <gtest/gtest.h>

#include <string>

#include "devtools/finder_commands.h"
#include "engine/finder/finder.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "support/game_fixture.h"
#include "support/fresh_state.h"

namespace halvar::devtools {
namespace {

// The stored name is trimmed so that it compares equal to a plain literal. The player argument is
// a number as a batting order holds it, so a test can go from an order entry straight to a name.
std::string LastName(int slot, int player) {
  return platform::Trim(league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)]
                            [static_cast<std::size_t>(player)].Get(records::player::LastName));
}

class FinderCommandsTest : public halvar::testing::FreshStateTest {
 protected:
  // The season is a member, so it is installed while the fixture is being built, and this checks
  // the result. A fatal failure here keeps the test body from running on a league that is not
  // there.
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
  }
  // The Yankees (5) against Boston (1) in the 1927 American League.
  static MatchupRequest RuthAgainst(const std::string& pitcher) {
    // Bases, inning, outs and strikes keep the request's own defaults, so a test sets just the
    // fields it is about.
    MatchupRequest r;
    r.battingTeam = 5;
    r.batter = "Ruth";
    r.pitchingTeam = 1;
    r.pitcher = pitcher;
    return r;
  }
  halvar::testing::SeasonGame season_;
};

TEST_F(FinderCommandsTest, SetUpPlacesTheBatterAndPitcher) {
  MatchupRequest r = RuthAgainst("1");
  r.bases = "13";
  r.inning = 7;
  r.outs = 1;
  r.strikes = 2;
  // An empty string means the match-up was placed. A refusal comes back as its message, which
  // gtest then prints.
  ASSERT_EQ(SetUpMatchup(r), "");
  const engine::GameState& g = engine::TheGame();
  // Side 1 bats and side 2 pitches. The batter goes first in his side's order, and BattingSlot
  // points at that same place.
  EXPECT_EQ(LastName(1, g.BattingOrder[1][1]), "Ruth");
  EXPECT_EQ(g.BattingSlot[1], 1);
  // The pitcher was asked for as "1", a number and not a name. It must turn up both as side 2's
  // fielder at position 1 and as CurrentPitcher.
  EXPECT_EQ(g.FieldersByPosition[2][1], 1);
  EXPECT_EQ(g.CurrentPitcher, 1);
  EXPECT_EQ(g.BasesOccupied, "13");
  // The bases text is read digit by digit: "13" puts a runner's number above zero on first and
  // third and leaves second at zero.
  EXPECT_GT(g.RunnerOnBase[1], 0);
  EXPECT_EQ(g.RunnerOnBase[2], 0);
  EXPECT_GT(g.RunnerOnBase[3], 0);
  EXPECT_EQ(g.Inning, 7);
  EXPECT_EQ(g.Outs, 1);
  EXPECT_EQ(g.Strikes, 2);
  EXPECT_EQ(league::Game().SideTeamNumber[1], 5);
  EXPECT_EQ(league::Game().SideTeamNumber[2], 1);
  EXPECT_GT(league::Game().ParkIndex, 0);

  // A full name in any case finds the same player.
  MatchupRequest full = RuthAgainst("1");
  full.batter = "babe ruth";
  ASSERT_EQ(SetUpMatchup(full), "");
  EXPECT_EQ(LastName(1, engine::TheGame().BattingOrder[1][1]), "Ruth");
}

TEST_F(FinderCommandsTest, SetUpRefusesWhatItCannotPlace) {
  // Every row spoils one field of a request that could otherwise be placed, and says holds a piece
  // of the message expected for it.
  struct Case {
    int battingTeam, pitchingTeam;
    const char* batter;
    int outs;
    const char* bases;
    const char* says;
  } cases[] = {
      {50, 1, "Ruth", 0, "", "no club 50"},
      {5, 0, "Ruth", 0, "", "no club 0"},
      {5, 1, "Nobody", 0, "", "no batter"},
      {5, 1, "Ruth", 3, "", "out of range"},
      {5, 1, "Ruth", 0, "14", "digits 1 to 3"},
  };
  for (const Case& c : cases) {
    MatchupRequest r = RuthAgainst("1");
    r.battingTeam = c.battingTeam;
    r.pitchingTeam = c.pitchingTeam;
    r.batter = c.batter;
    r.outs = c.outs;
    r.bases = c.bases;
    // A request wrongly accepted returns an empty string, in which nothing is found, so this check
    // fails for that case too.
    EXPECT_NE(SetUpMatchup(r).find(c.says), std::string::npos) << c.says;
  }
  // The pitcher is the argument of RuthAgainst and not a column of the table, so his refusal is
  // tried separately.
  EXPECT_NE(SetUpMatchup(RuthAgainst("Nobody")).find("no pitcher"), std::string::npos);
}

TEST_F(FinderCommandsTest, ChancesCommandPrintsTheGrid) {
  ::testing::internal::CaptureStdout();
  // The order is batting club, batter, pitching club, pitcher, then the options: the same match-up
  // RuthAgainst asks for, with two out and a runner on second.
  const int status = ChancesCommand({"chances", "5", "Ruth", "1", "1", "--outs", "2", "--bases", "2"});
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  for (const char* text : {"Ruth", "Per 1000", "Home runs", "Strikeouts", "2 out", "bases 2"})
    EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
  EXPECT_GT(engine::Finder().HitsPer1000, 0);
  // The command works through the shared finder and must leave it set to Play, or later calls
  // would still be asking for chances.
  EXPECT_EQ(engine::Finder().ChancesOnly, engine::FinderCall::Play);
  // The pitch model's two chances are worked out pitch by pitch, where they count.
  EXPECT_NE(out.find("Pitch by pitch, at 0-0"), std::string::npos) << out;
  EXPECT_EQ(out.find("0.0000"), std::string::npos) << out;
  EXPECT_GT(engine::Finder().PitchStrikeChance, 0);
  EXPECT_GT(engine::Finder().DecidingPitchChance, 0);
  EXPECT_EQ(engine::TheGame().PitchByPitchMode, 0) << "the league's mode is kept";

  ::testing::internal::CaptureStderr();
  // Status 2 is for a command line that cannot be read, here one too short and one with an unknown
  // option. Status 1 is for a well-formed request that names a batter nobody finds.
  EXPECT_EQ(ChancesCommand({"chances", "5", "Ruth"}), 2);
  EXPECT_EQ(ChancesCommand({"chances", "5", "Ruth", "1", "1", "--wind", "3"}), 2);
  EXPECT_EQ(ChancesCommand({"chances", "5", "Nobody", "1", "1"}), 1);
  ::testing::internal::GetCapturedStderr();
}

TEST_F(FinderCommandsTest, SeededDrawsRepeatAndStartFromTheSameSituation) {
  ASSERT_EQ(SetUpMatchup(RuthAgainst("1")), "");
  const int logBefore = engine::TheGame().PlayLogCount;
  formulas::SeedRandom(27);
  const PlateAppearanceTally first = DrawPlateAppearances(200);
  // Seeding again brings the generator back to the same point. The two tallies can then be equal
  // only if the first 200 draws also left the situation as they found it.
  formulas::SeedRandom(27);
  const PlateAppearanceTally second = DrawPlateAppearances(200);
  EXPECT_EQ(first, second);
  int total = 0;
  for (const auto& [code, n] : first.ended) total += n;
  EXPECT_EQ(total, 200);
  EXPECT_EQ(first.plateAppearances, 200);
  // The draws are trials and not play: the log has not grown and there are still no outs.
  EXPECT_EQ(engine::TheGame().PlayLogCount, logBefore);
  EXPECT_EQ(engine::TheGame().Outs, 0);
}

// This is a plain TEST because the answer depends on the code alone and needs no season.
TEST(EndsPlateAppearanceTest, PitchesPausesAndMishapsLeaveTheBatterUp) {
  const std::pair<const char*, bool> cases[] = {
      {"FOULE", false}, {"CATCHER-DINGED", false}, {"FOUL", false}, {"PB", false}, {"WP", false},
      {"BK", false},    {"STEAL", false},          {"TIME", false}, {"", false},   {"K", true},
      {"W", true},      {"S", true},               {"HR", true},    {"GBE", true}, {"BANG", true},
  };
  for (const auto& [code, ends] : cases) EXPECT_EQ(EndsPlateAppearance(code), ends) << code;
}

TEST_F(FinderCommandsTest, MatchupCountsOnlyTheResultsThatEndAPlateAppearance) {
  // A runner on first: passed balls and wild pitches come up among the draws.
  MatchupRequest r = RuthAgainst("1");
  r.bases = "1";
  ASSERT_EQ(SetUpMatchup(r), "");
  formulas::SeedRandom(7);
  const PlateAppearanceTally tally = DrawPlateAppearances(1000);
  // The 1000 asked for are finished plate appearances. Results that leave the batter up are
  // tallied in other, on top of that number and not out of it.
  EXPECT_EQ(tally.plateAppearances, 1000);
  int ended = 0;
  for (const auto& [code, n] : tally.ended) {
    EXPECT_TRUE(EndsPlateAppearance(code)) << code;
    ended += n;
  }
  EXPECT_EQ(ended, 1000);
  // Without this the loop below could pass by having nothing to look at.
  ASSERT_FALSE(tally.other.empty());
  for (const auto& [code, n] : tally.other) EXPECT_FALSE(EndsPlateAppearance(code)) << code;
  formulas::SeedRandom(7);
  EXPECT_EQ(DrawPlateAppearances(1000), tally);

  // The command reports the same split.
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(MatchupCommand({"matchup", "5", "Ruth", "1", "1", "--bases", "1", "--draws", "500"}), 0);
  const std::string out = ::testing::internal::GetCapturedStdout();
  // The position of this phrase divides the printout: results that ended a plate appearance come
  // before it, the others after.
  const auto split = out.find("left the batter up");
  ASSERT_NE(out.find("500 plate appearances:"), std::string::npos) << out;
  ASSERT_NE(split, std::string::npos) << out;
  for (const char* code : {" FOULE ", " CATCHER-DINGED ", " PB ", " WP "}) {
    // A code may be absent, since 500 draws need not produce it. As find gives the first
    // occurrence, one beyond the split means none before it. The blanks around a code keep it from
    // matching inside a longer word.
    EXPECT_TRUE(out.find(code) == std::string::npos || out.find(code) > split) << code << "\n" << out;
  }
}

}  // namespace
}  // namespace halvar::devtools
