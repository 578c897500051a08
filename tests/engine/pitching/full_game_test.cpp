// Seeded games of two computer managers over each bundled season, played with
// the real result procedures and checked after every pitch: outs, runs and the
// line score, nine fielders and every slot filled, nobody back after leaving,
// tired pitchers relieved, pinch hitters where the season used them, and an
// end where the rules put it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/pitch/game_setup.h"
#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "engine/phrasing/commentary.h"
#include "engine/pitch/step_view.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "support/game_fixture.h"
#include "season/setup/off_schedule_game.h"
#include "support/game_state_checks.h"

namespace halvar::engine {
namespace {

constexpr int kMaxPitches = 2000;
// A midsummer date, so every pitcher's day is worked out.
constexpr int kMonth = 7;
constexpr int kDay = 1;

struct GameTally {
  int pitches = 0;
  int relievers = 0;      // pitchers beyond the two starters
  int pinchHitters = 0;   // batters who came up from the bench
  std::string lineScore;
  std::vector<std::string> faults;
  std::vector<std::string> trace;
};

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
int Other(int side) { return side == 1 ? 2 : 1; }

// Outs the side's pitchers have recorded in this game.
int OutsPitchedBy(int side) {
  int outs = 0;
  for (int p = 1; p <= league::kRosterPlaceCount; ++p)
    outs += league::TeamLoader().GamePlayers[Z(side)][Z(p)].Pitching(3).Get(records::pitching_line::OutsPitched);
  return outs;
}

// Every place of a slot table past those it reached holds zero bytes: the
// next game's clearing of the slot looks no further.
template <class Table>
bool ZeroPastReached(const Table& table) {
  for (std::size_t k = table.Reached(); k < table.size(); ++k) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&table[k]);
    for (std::size_t b = 0; b < sizeof(table[k]); ++b)
      if (bytes[b] != 0) return false;
  }
  return true;
}

bool LeftTheGame(int side, int p) { return p > 0 && league::TeamLoader().OutOfGame[Z(side)][Z(p)] == 1; }

// What must hold when a pitch is delivered.
void CheckAtThePitch(GameTally& t) {
  const auto& g = TheGame();
  auto fault = [&](const std::string& what) {
    if (t.faults.size() < 5)
      t.faults.push_back("inning " + std::to_string(g.Inning) + " side " + std::to_string(g.BattingSide) + ": " + what);
  };
  const int fs = g.FieldingSide, bs = g.BattingSide;
  std::set<int> fielders;
  for (int pos = 1; pos <= 9; ++pos) {
    const int p = g.FieldersByPosition[Z(fs)][Z(pos)];
    if (p == 0) {
      std::string lineup;
      for (int k = 1; k <= 10; ++k)
        lineup += " " + std::to_string(g.BattingOrder[Z(fs)][Z(k)]) + "@" + std::to_string(g.SlotPositions[Z(fs)][Z(k)]);
      fault("nobody at position " + std::to_string(pos) + ";" + lineup);
    }
    else if (!fielders.insert(p).second) fault("a fielder at two positions");
    if (LeftTheGame(fs, p)) fault("a fielder back after leaving");
  }
  const int slot = g.BattingSlot[Z(bs)];
  const int batter = slot >= 1 && slot <= 9 ? g.BattingOrder[Z(bs)][Z(slot)] : 0;
  if (batter == 0) fault("nobody in the batting slot");
  if (LeftTheGame(bs, batter)) fault("a batter back after leaving");
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 10; ++k)
      if (LeftTheGame(side, g.BattingOrder[Z(side)][Z(k)])) fault("a player who left still in the order");
  if (g.Outs < 0 || g.Outs > 2) fault("a pitch with " + std::to_string(g.Outs) + " outs");
}

// The league's k-th active club: a season with divisions numbers its clubs
// in bands of ten.
int ActiveClub(int k) {
  for (int n = 1; n <= records::team::kLeagueTeams; ++n)
    if (league::League().teams.TeamTable[Z(n)].Get(records::team::Active) == 1 && --k == 0) return n;
  return 0;
}

GameTally PlayChecked(int visitor, int home, std::uint64_t seed) {
  GameTally t;
  // The seed comes first: loading the clubs draws too.
  formulas::SeedRandom(seed);
  formulas::ResetRandomDrawCount();
  EXPECT_TRUE(season::SetUpOffScheduleGame({.visitor = visitor, .home = home, .month = kMonth, .day = kDay, .reviewRosters = true}).Ok());
  const platform::ScopedSeam atThePitch(commentary_seam::AddPitchDeliveryCommentary, [&t] { CheckAtThePitch(t); });
  auto& next = NextPlay();
  int lastSide = TheGame().BattingSide, lastInning = TheGame().Inning;
  int outsAtHalfStart = OutsPitchedBy(TheGame().FieldingSide);
  // The computer manager's starters and lineups, as a headless game has them.
  PrepareComputerLineups();
  bool pitchDue = SetUpNextPlay() == NextPlayOutcome::PitchDue;
  while (pitchDue && t.pitches < kMaxPitches) {
    const int stepsBefore = next.SetUpsRun;
    PlayNextPitch();
    ++t.pitches;
    const auto& g = TheGame();
    t.trace.push_back(std::to_string(g.Inning) + "/" + std::to_string(g.Outs) + " " +
                      std::string(ResultCodeWord(g.ResultCode)) + " " + std::to_string(formulas::RandomDrawCount()) +
                      " p" + std::to_string(g.FieldersByPosition[Z(g.FieldingSide)][1]));
    if (!halvar::testing::GameStateIsValid()) t.faults.push_back("the game state broke its invariants");
    if (g.Outs > 3) t.faults.push_back("more than three outs");
    if (g.BattingSide != lastSide || g.Inning != lastInning) {
      const int made = OutsPitchedBy(Other(lastSide)) - outsAtHalfStart;
      if (made != 3) t.faults.push_back("a half-inning of " + std::to_string(made) + " outs");
      lastSide = g.BattingSide;
      lastInning = g.Inning;
      outsAtHalfStart = OutsPitchedBy(g.FieldingSide);
    }
    if (g.PinchHitterBatting == 1 && g.Balls + g.Strikes == 0) ++t.pinchHitters;
    if (next.SetUpsRun != stepsBefore) pitchDue = next.PitchDue == 1;
    else pitchDue = SetUpNextPlay() == NextPlayOutcome::PitchDue;
  }
  const auto& g = TheGame();
  t.relievers = g.PitchersUsedCount[1] + g.PitchersUsedCount[2] - 2;
  t.lineScore = LineScoreText();
  return t;
}

struct SeasonCase {
  const char* year;
  const char* league;
  bool pinchHitters;  // the season sent pinch hitters often enough to see in a few games
};

class FullGameTest : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(FullGameTest, SeededGamesPlayToTheirEndWithTheRulesKept) {
  const SeasonCase& season = GetParam();
  halvar::testing::SeasonGame fixture(season.year, season.league);
  ASSERT_TRUE(fixture.Installed());
  int relievers = 0, pinchHitters = 0;
  // Eight games: a 1927 club's fresh starters can finish four in a row.
  const std::pair<int, int> games[] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {2, 1}, {4, 3}, {6, 5}, {8, 7}};
  for (const auto& [visitor, home] : games) {
    const GameTally t = PlayChecked(ActiveClub(visitor), ActiveClub(home), 1000u + visitor);
    const auto& g = TheGame();
    ASSERT_TRUE(g.GameOver) << t.lineScore;
    for (const auto& f : t.faults) ADD_FAILURE() << f << "\n" << t.lineScore;
    if (g.ResultCode != ResultCode::RainedOut) {
      EXPECT_NE(g.RunsBySide[1], g.RunsBySide[2]) << t.lineScore;
      EXPECT_GE(g.Inning, g.RegulationInnings) << t.lineScore;
    }
    relievers += t.relievers;
    pinchHitters += t.pinchHitters;
    const auto& loader = league::TeamLoader();
    for (int side = 1; side <= 2; ++side) {
      EXPECT_TRUE(ZeroPastReached(loader.GamePlayers[Z(side)])) << side;
      EXPECT_TRUE(ZeroPastReached(loader.GamePlayers2[Z(side)])) << side;
      EXPECT_TRUE(ZeroPastReached(loader.GamePlayoffStats[Z(side)])) << side;
      EXPECT_TRUE(ZeroPastReached(loader.PitchCountRecords[Z(side)])) << side;
    }
  }
  EXPECT_GT(relievers, 0) << "no pitcher was relieved in eight games of " << season.year;
  if (season.pinchHitters) { EXPECT_GT(pinchHitters, 0) << "no pinch hitter in eight games of " << season.year; }
}

INSTANTIATE_TEST_SUITE_P(BundledSeasons, FullGameTest,
                         ::testing::Values(SeasonCase{"1927", "AL", false}, SeasonCase{"1968", "NL", true},
                                           SeasonCase{"2019", "AL", true}),
                         [](const auto& info) { return std::string(info.param.year) + info.param.league; });

// Each game from a fresh program state: what the clubs' load and the result
// procedures keep between games is not the manager's to undo.
GameTally PlayFresh(std::uint64_t seed) {
  halvar::testing::SeasonGame fixture("1968", "NL");
  EXPECT_TRUE(fixture.Installed());
  return PlayChecked(1, 2, seed);
}

TEST(FullGameRepeatTest, TheSameSeedPlaysTheSameGameTwice) {
  const GameTally first = PlayFresh(68);
  const GameTally again = PlayFresh(68);
  for (std::size_t i = 0; i < std::min(first.trace.size(), again.trace.size()); ++i)
    if (first.trace[i] != again.trace[i]) {
      ADD_FAILURE() << "pitch " << i << ": " << first.trace[i] << " vs " << again.trace[i]
                    << (i > 0 ? " after " + first.trace[i - 1] : "");
      break;
    }
  EXPECT_EQ(again.lineScore, first.lineScore);
  EXPECT_EQ(again.pitches, first.pitches);
}

template <class Part>
bool SamePart(const GameState& a, const GameState& b) {
  return static_cast<const Part&>(a) == static_cast<const Part&>(b);
}

// A long game with many changes, cleared, leaves nothing behind: every member
// of the state reads as in a default-built one, the tables by inning, player
// and scorecard column it reached included; only the game's day, which the
// next game's callers set before its set-up clears, stays.
TEST(FullGameClearTest, AnExtraInningGameClearedEqualsAFreshState) {
  halvar::testing::SeasonGame fixture("2019", "AL");
  ASSERT_TRUE(fixture.Installed());
  const auto fresh = std::make_unique<const GameState>();
  bool found = false;
  for (std::uint64_t seed = 1; seed <= 300 && !found; ++seed) {
    const int visitor = 1 + static_cast<int>(seed % 7);
    const GameTally t = PlayChecked(ActiveClub(visitor), ActiveClub(visitor + 7), seed);
    const GameState& g = TheGame();
    if (g.Inning < 11 || t.relievers + t.pinchHitters < 6) continue;
    found = true;
    ASSERT_FALSE(g == *fresh);
    const league::GameDay today = g.Today;
    ClearGameState();
    EXPECT_EQ(g.Today, today);
    const auto expected = std::make_unique<GameState>();
    expected->Today = today;
    struct Part {
      const char* name;
      bool (*same)(const GameState&, const GameState&);
    };
    const Part parts[] = {
        {"step", &SamePart<StepState>},
        {"injury stage", &SamePart<InjuryStageState>},
        {"after play", &SamePart<AfterPlayState>},
        {"services", &SamePart<GameServicesState>},
        {"scoring", &SamePart<ScoringState>},
        {"post game", &SamePart<PostGameState>},
        {"phrasing", &SamePart<PhrasingState>},
        {"box", &SamePart<BoxGameState>},
        {"whole", &SamePart<GameState>},
    };
    for (const Part& part : parts) EXPECT_TRUE(part.same(g, *expected)) << part.name << " after " << t.lineScore;
  }
  ASSERT_TRUE(found) << "no game of eleven innings and six changes in the seeds tried";
}

}  // namespace
}  // namespace halvar::engine

