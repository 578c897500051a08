// The save candidate, time of game, starters' pitch counts in relief, eligibility and games started.
#include <string>
#include <vector>

#include "engine/finder/bookkeeping_fixture.h"
#include "engine/finder/stages.h"
#include "records/team_record.h"

namespace halvar::engine {
namespace {

namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using testing::Draw;

// --- save situation -----------------------------------------------------------

class SaveTest : public testing::BookkeepingTest {
 protected:
  // The home side leads and has just changed pitchers; the loops call this again for each case so
  // that no candidate, hold or runner carries over.
  void SetUp() override {
    BookkeepingTest::SetUp();
    g.RegulationInnings = 9;
    g.LeadingSide = 2;
    g.PitchersUsed[2][1] = 10;  // the starter, pitcher of record for the win
    g.PitchersUsed[2][2] = 11;  // the reliever just brought in
    // The count picks the pitcher now on the mound: the entry at this index is the current one, so
    // 2 makes it player 11.
    g.PitchersUsedCount[2] = 2;
    g.WinningPitcher = 10;
    // The starter has batters faced in this game's line while the reliever has none, which is what
    // marks 11 as newly entered.
    Player(2, 10).Pitching(3).Set(pl::BattersFaced, 27);
  }
  // The visitors stay at 2 runs and the home side gets 2 plus the lead. Each digit in bases puts a
  // runner there, so "12" gives player 31 on first and 32 on second. Bases not named are left as
  // they were, so a fresh SetUp has to come first.
  void Situation(int inning, int outs, int lead, const std::string& bases) {
    g.Inning = inning;
    g.Outs = outs;
    g.RunsBySide[1] = 2;
    g.RunsBySide[2] = 2 + lead;
    for (char c : bases) g.RunnerOnBase[static_cast<std::size_t>(c - '0')] = 30 + (c - '0');
  }
};

TEST_F(SaveTest, RelieverEnteringInASaveSituationBecomesTheCandidate) {
  struct Case {
    const char* what;
    int inning, outs, lead;
    const char* bases;
    bool candidate;
    int byInningsLeft = 0;  // a save situation only for the innings still to play
  };
  // The rows fit two ways in. Either the lead is at most the runners on plus two, the batter and
  // the man on deck: two on covers a lead of four, one on covers only three. Or enough innings
  // remain: a three-run lead with the whole ninth to play, or any lead with three innings left.
  // With a nine-run lead the start of the seventh counts, but one out later a five-run lead with
  // nobody on does not.
  const Case cases[] = {
      {"start of the ninth, three-run lead", 9, 0, 3, "", true},
      {"one out in the ninth, three-run lead, nobody on", 9, 1, 3, "", false},
      {"two out in the ninth, four-run lead, two on", 9, 2, 4, "12", true},
      {"two out in the ninth, four-run lead, one on", 9, 2, 4, "1", false},
      {"start of the seventh, any lead", 7, 0, 9, "", true, 1},
      {"start of the seventh, two-run lead", 7, 0, 2, "", true, 0},
      {"during the sixth", 6, 2, 9, "", true, 1},
      {"during the sixth, five-run lead, bases loaded", 6, 2, 5, "123", true, 0},
      {"seventh, five-run lead, one out", 7, 1, 5, "", false},
      {"seventh, five-run lead, one out, bases loaded", 7, 1, 5, "123", true},
      {"eighth, two-run lead, two outs", 8, 2, 2, "", true},
  };
  for (const auto& c : cases) {
    SetUp();
    Situation(c.inning, c.outs, c.lead, c.bases);
    UpdateSaveCandidate();
    EXPECT_EQ(g.SavePitcher, c.candidate ? 11 : 0) << c.what;
    // The flag is compared only for a candidate; for a rejected reliever this test fixes no value.
    if (c.candidate) {
      EXPECT_EQ(g.SaveByInningsLeft, c.byInningsLeft) << c.what;
    }
    // The hold is credited in the same call that names the candidate, so a rejected reliever must
    // show none.
    EXPECT_EQ(Player(2, 11).Pitching(3).Get(pl::Holds), c.candidate ? 1 : 0) << c.what;
    EXPECT_EQ(f.OtherSide, 1) << c.what;
  }
}

TEST_F(SaveTest, CandidacyEndsWithThePitcherOrTheWin) {
  struct Case {
    const char* what;
    int current;         // the leading side's pitcher now
    int winning;
    int faced;           // by the current pitcher this game
    int returned;        // PitcherReturnedMark
    int savePitcher;     // before
    int expected;
  };
  // The situation is a two-run lead at the start of the ninth, which a new reliever would qualify
  // for. Pitcher 12 still gets nothing, having faced three batters already, while 11 with five
  // faced is judged again because the return mark is set.
  const Case cases[] = {
      {"replaced reliever is dropped", 12, 10, 3, 0, 11, 0},
      {"candidate keeps it while he pitches", 11, 10, 3, 0, 11, 11},
      {"pitcher of record for the win never is one", 11, 11, 0, 0, 11, 0},
      {"back on the mound is judged again", 11, 10, 5, 1, 0, 11},
  };
  for (const auto& c : cases) {
    SetUp();
    Situation(9, 0, 2, "");
    g.PitchersUsed[2][3] = 12;
    // Player 12 always sits in the third entry, but he is the current pitcher only when the count
    // reaches him.
    g.PitchersUsedCount[2] = c.current == 12 ? 3 : 2;
    g.WinningPitcher = c.winning;
    Player(2, c.current).Pitching(3).Set(pl::BattersFaced, c.faced);
    f.PitcherReturnedMark = c.returned;
    g.SavePitcher = c.savePitcher;
    UpdateSaveCandidate();
    EXPECT_EQ(g.SavePitcher, c.expected) << c.what;
    // The mark serves one call: it is cleared whether or not a candidate results, so it cannot
    // reopen the question at the next update.
    EXPECT_EQ(f.PitcherReturnedMark, 0) << c.what;
  }
}

// With no side leading, the existing candidate is neither dropped nor judged again.
TEST_F(SaveTest, TiedGameOnlyClearsTheReturnMark) {
  g.LeadingSide = 0;
  g.SavePitcher = 11;
  f.PitcherReturnedMark = 1;
  UpdateSaveCandidate();
  EXPECT_EQ(g.SavePitcher, 11);
  EXPECT_EQ(f.PitcherReturnedMark, 0);
}

// --- time of game -------------------------------------------------------------

class TimeOfGameTest : public testing::BookkeepingTest {
 protected:
  void SetUp() override {
    BookkeepingTest::SetUp();
    league::Game().SideTeamNumber[1] = 5;
    league::Game().SideTeamNumber[2] = 6;
    Player(1, 1).Set(records::player::TeamNumber, 5);
    Player(2, 1).Set(records::player::TeamNumber, 6);
  }
  // Only team 5, the visitors' club, gets a year, so the expected season year has to come from
  // that side.
  void Season(int year) { league::League().teams.TeamTable[5].Set(records::team::Year, year); }
};

TEST_F(TimeOfGameTest, PitchesAndEraGiveTheLength) {
  struct Case {
    const char* what;
    int pitches;  // by each side's one pitcher
    int year;
    std::vector<double> draws;
    int hours, minutes;
    const char* text;
  };
  // Per pitcher R(20), and above it R(5) - R(5); then the era draws.
  const std::vector<double> even = {Draw(1, 20), Draw(3, 5), Draw(3, 5), Draw(1, 20), Draw(3, 5), Draw(3, 5)};
  // Puts the six pitcher draws, three for each side, ahead of the era draws, in the order they are
  // consumed.
  auto with = [&](std::vector<double> era) {
    std::vector<double> v = even;
    v.insert(v.end(), era.begin(), era.end());
    return v;
  };
  // The 1925 game takes one era draw where 1960 and 1990 take three. With 150 pitches a side the
  // lengths are 201, 140 and 180 minutes. Without a pitch each side uses only its R(20), hence
  // five draws in all, and the result is one minute. The text pads minutes to two digits.
  const Case cases[] = {
      {"1990", 150, 1990, with({Draw(20, 20), Draw(20, 20), Draw(20, 20)}), 3, 21, "21"},
      {"1925", 150, 1925, with({Draw(1, 20)}), 2, 20, "20"},
      {"1960, late sixties draw", 150, 1960, with({Draw(1, 20), Draw(1, 20), Draw(1, 20)}), 3, 0, "00"},
      {"no pitch yet", 0, 1990, {Draw(1, 20), Draw(1, 20), Draw(20, 20), Draw(20, 20), Draw(20, 20)}, 0, 1, "01"},
  };
  for (const auto& c : cases) {
    SetUp();
    Season(c.year);
    g.PitchesThrown[1][1] = c.pitches;
    g.PitchesThrown[2][1] = c.pitches;
    Queue(c.draws);
    ComputeTimeOfGame();
    EXPECT_EQ(f.GameSeasonYear, c.year) << c.what;
    EXPECT_EQ(f.TimeOfGameHours, c.hours) << c.what;
    EXPECT_EQ(f.TimeOfGameMinutes, c.minutes) << c.what;
    EXPECT_EQ(f.TimeOfGameMinutesText, c.text) << c.what;
    // The count is absolute, so it must stand at zero when a case starts. It catches a draw too
    // many or too few even where the time comes out right.
    EXPECT_EQ(formulas::RandomDrawCount(), c.draws.size()) << c.what;
  }
}

TEST_F(TimeOfGameTest, ChancesOnlyAndInternetGamesLeaveItAlone) {
  f.TimeOfGameMinutes = 33;
  f.ChancesOnly = engine::FinderCall::ChancesOnly;
  ComputeTimeOfGame();
  // Back to a normal play, so that only the head-to-head flag can stop the second call.
  f.ChancesOnly = engine::FinderCall::Play;
  engine::TheGame().Today.headToHead = true;
  ComputeTimeOfGame();
  EXPECT_EQ(f.TimeOfGameMinutes, 33);
  // Skipping must also use no random numbers, since a stray draw would shift every later result.
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
}

// --- pitch counts, eligibility, starts ---------------------------------------

TEST_F(SaveTest, StarterUsedInReliefIsCappedAtSeventyFive) {
  struct Case {
    int game, permanent, gameAfter, permanentAfter;
  };
  // The game count lands on 75 from either side, so 60 goes up just as 100 comes down. The
  // permanent count moves by the same amount: 90 + 15 = 105. The last two rows end above that
  // plain shift: 60 - 25 is 35 but 50 is expected, and 83 - 5 is 78 but 80 is expected.
  const Case cases[] = {{100, 100, 75, 75}, {60, 90, 75, 105}, {100, 60, 75, 50}, {80, 83, 75, 80}};
  for (const auto& c : cases) {
    auto& daily = league::DailyStatus();
    daily.GameEPC[2][4] = c.game;
    daily.PermanentEPC[2][4] = c.permanent;
    CapRelieverPitchCount(2, 4);
    EXPECT_EQ(daily.GameEPC[2][4], c.gameAfter) << c.game << "/" << c.permanent;
    EXPECT_EQ(daily.PermanentEPC[2][4], c.permanentAfter) << c.game << "/" << c.permanent;
  }
}

TEST_F(SaveTest, StartersBecomeEligibleAtTheFirstBatter) {
  auto& out = league::TeamLoader().OutOfGame;
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    for (int slot = 1; slot <= 9; ++slot) {
      g.BattingOrder[s][static_cast<std::size_t>(slot)] = slot;
      out[s][static_cast<std::size_t>(slot)] = 1;
    }
    // This pitcher holds no batting slot, so he is reached only through his fielding position.
    g.FieldersByPosition[s][1] = 15;
    out[s][15] = 1;
    out[s][16] = 1;  // on the bench
  }
  ClearStartersOutOfGame();
  for (int side = 1; side <= 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    for (int slot = 1; slot <= 9; ++slot) EXPECT_EQ(out[s][static_cast<std::size_t>(slot)], 0);
    EXPECT_EQ(out[s][15], 0);
    EXPECT_EQ(out[s][16], 1);
  }
}

TEST_F(SaveTest, GamesStartedCountAtTheFirstPitch) {
  for (const bool playoff : {false, true}) {
    SetUp();
    engine::TheGame().Today.playoff = playoff;
    // Player 20 + position stands at each position, so 26 plays position 6 and 27 plays position
    // 7.
    for (int position = 1; position <= 10; ++position) g.FieldersByPosition[1][static_cast<std::size_t>(position)] = 20 + position;
    auto& shortstop = Player(1, 26);
    // A season count of 251 restarts at 1 instead of reaching 252, while an ordinary 40 becomes
    // 41. The playoff count restarts the same way from 101.
    shortstop.Fielding(6, 2).Set(fl::GamesStarted, 251);
    Player(1, 27).Fielding(7, 2).Set(fl::GamesStarted, 40);
    auto& playoffs = league::TeamLoader().GamePlayoffStats[1];
    playoffs[26].Fielding(6).Set(fl::GamesStarted, 101);
    playoffs[27].Fielding(7).Set(fl::GamesStarted, 4);
    CountGamesStarted();
    const std::string what = playoff ? "playoff" : "season";
    EXPECT_EQ(shortstop.Fielding(6, 2).Get(fl::GamesStarted), playoff ? 251 : 1) << what;
    EXPECT_EQ(shortstop.Fielding(6, 3).Get(fl::GamesStarted), playoff ? 0 : 1) << what;
    EXPECT_EQ(Player(1, 27).Fielding(7, 2).Get(fl::GamesStarted), playoff ? 40 : 41) << what;
    EXPECT_EQ(playoffs[26].Fielding(6).Get(fl::GamesStarted), playoff ? 1 : 101) << what;
    EXPECT_EQ(playoffs[27].Fielding(7).Get(fl::GamesStarted), playoff ? 5 : 4) << what;
    // The starting fielders are recorded in both kinds of game.
    for (int position = 1; position <= 10; ++position)
      EXPECT_EQ(f.StartingFielders[1][static_cast<std::size_t>(position)], 20 + position) << what;
  }
}

}  // namespace
}  // namespace halvar::engine
