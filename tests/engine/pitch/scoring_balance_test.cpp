// Replay balance factors from a sample of the league's player file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/finder/ball_in_play.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/pitch/game_state_reset.h"
#include "formulas/random.h"
#include "engine/pitch/scoring.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/teams.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/temp_drive.h"
#include "support/fresh_state.h"

namespace halvar::engine {
namespace {

namespace bl = records::batting_line;
namespace be = records::batting_extras;

// One sampled player: his hand, club and lines for the real and the replay set.
struct Sampled {
  std::string bats = "R";
  int team = 1;
  int realHits = 30, replayHits = 30;
  int replayHitsVsLeft = 30;
  int replayAtBatsVsLeft = 100;
  int realTriples = 10, replayTriples = 10;
  bool replayed = true;  // false: nothing in the replay set yet
};

class BalanceFactors : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    ResetReplayBalanceFactors();
    TheGame().GameLeague = 1;
    league::League().folders.LeagueFolder = "C:\\League\\";
    std::filesystem::create_directories(platform::HostPath("C:\\League\\"));
    for (int team : {1, 2, 45, 46}) league::League().teams.TeamTable[static_cast<std::size_t>(team)].Set(records::team::Active, 1);
  }

  static void WritePlayers(const std::vector<Sampled>& players) {
    platform::RecordFile file(platform::HostPath("C:\\League\\BBPLAYER"), records::player::kRecordLength);
    std::int64_t n = 0;
    for (const Sampled& s : players) {
      records::PlayerRecord p;
      p.Set(records::player::TeamNumber, s.team);
      p.Set(records::player::Bats, s.bats);
      for (int set = 1; set <= (s.replayed ? 2 : 1); ++set) {
        for (int hand = 0; hand <= 1; ++hand) {
          auto line = p.Batting(static_cast<std::size_t>(set + 3 * hand));
          const bool replayVsLeft = set == 2 && hand == 0;
          line.Set(bl::AtBats, replayVsLeft ? s.replayAtBatsVsLeft : 100);
          line.Set(bl::Hits, set == 1 ? s.realHits : replayVsLeft ? s.replayHitsVsLeft : s.replayHits);
          line.Set(bl::Doubles, 6);
          line.Set(bl::Triples, set == 1 ? s.realTriples : s.replayTriples);
          line.Set(bl::HomeRuns, 3);
          line.Set(bl::Walks, 10);
          line.Set(bl::Strikeouts, 15);
          line.Set(bl::HitByPitch, 1);
        }
        p.BattingExtra(set).Set(be::StolenBases, set == 1 ? 3 : 2);
        p.BattingExtra(set).Set(be::CaughtStealing, 1);
      }
      ASSERT_TRUE(file.Write(++n, p.bytes));
    }
  }
  static std::vector<Sampled> League(int left, int right, int switchHitters = 0) {
    std::vector<Sampled> players;
    for (int i = 0; i < left; ++i) players.push_back({.bats = "L"});
    for (int i = 0; i < right; ++i) players.push_back({.bats = "R"});
    for (int i = 0; i < switchHitters; ++i) players.push_back({.bats = "S"});
    return players;
  }
  // Every record read: step 1 from record 1.
  static void Compute() {
    formulas::QueueRandomValues({0.0, 0.0});
    ComputeReplayBalanceFactors();
  }
  static void ExpectAllNeutral() {
    for (int b = 1; b <= 2; ++b)
      for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(HitBalance(b, p), 1.0);
        EXPECT_EQ(TripleBalance(b, p), 1.0);
      }
    EXPECT_EQ(StealAttemptBalance(), 1.0);
    EXPECT_EQ(StealSuccessBalance(), 1.0);
    EXPECT_EQ(DoublePlayBalance(), 1.0);
    EXPECT_EQ(FlyBallBalance(), 1.0);
  }

  testing::TempDrive drive_;
};

TEST_F(BalanceFactors, ReplayBehindRealIsPulledBackWithinTheBands) {
  auto players = League(15, 15);
  for (auto& s : players) {
    s.replayHits = s.replayHitsVsLeft = 27;  // 10 per cent fewer hits a time at bat
  }
  WritePlayers(players);
  Compute();
  for (int b = 1; b <= 2; ++b)
    for (int p = 1; p <= 2; ++p) {
      EXPECT_DOUBLE_EQ(HitBalance(b, p), 1.15);  // (1 / 0.9) cubed, held at the band
      EXPECT_NEAR(TripleBalance(b, p), std::pow(0.9, 3), 1e-12);  // triples per hit 1 / 0.9 higher
      EXPECT_DOUBLE_EQ(DoubleBalance(b, p), 0.85);
      EXPECT_DOUBLE_EQ(WalkBalance(b, p), 1.0);
    }
  EXPECT_DOUBLE_EQ(StealAttemptBalance(), 1.5);   // (120 / 90) cubed
  EXPECT_DOUBLE_EQ(StealSuccessBalance(), 1.3);   // (0.75 / 0.667) cubed
}

TEST_F(BalanceFactors, AFewRecordsChangeNothing) {
  auto players = League(10, 10);
  for (auto& s : players) s.replayHits = s.replayHitsVsLeft = 20;
  WritePlayers(players);
  Compute();
  ExpectAllNeutral();
}

// Players with real at-bats and none in the replay weigh their real lines to
// nothing, so every factor fails its own test.
TEST_F(BalanceFactors, AReplayWithoutStatisticsChangesNothing) {
  auto players = League(15, 15);
  for (auto& s : players) s.replayed = false;
  WritePlayers(players);
  Compute();
  ExpectAllNeutral();
}

TEST_F(BalanceFactors, OneCellShortOfFiveHundredAtBatsKeepsTheSplitFactors) {
  auto players = League(15, 15);
  for (auto& s : players) {
    s.replayHits = s.replayHitsVsLeft = 27;
    if (s.bats == "L") s.replayAtBatsVsLeft = 33;  // 495 replay at-bats of left-handers against left-handers
  }
  WritePlayers(players);
  Compute();
  EXPECT_EQ(HitBalance(2, 2), 1.0);
  EXPECT_EQ(ErrorBalance(6), 1.0);
  EXPECT_EQ(BuntBalance(), 1.0);
  EXPECT_NE(StealAttemptBalance(), 1.0);
}

TEST_F(BalanceFactors, SwitchHittersCountOnTheOtherSide) {
  auto players = League(10, 10, 10);
  for (auto& s : players)
    if (s.bats == "S") s.replayHitsVsLeft = 15;  // against left-handers he bats right-handed
  WritePlayers(players);
  Compute();
  EXPECT_DOUBLE_EQ(HitBalance(2, 1), 1.15);
  EXPECT_DOUBLE_EQ(HitBalance(1, 1), 1.0);
  EXPECT_DOUBLE_EQ(HitBalance(1, 2), 1.0);
  EXPECT_DOUBLE_EQ(HitBalance(2, 2), 1.0);
}

TEST_F(BalanceFactors, PlayersOfOtherLeaguesAndInactiveClubsAreSkipped) {
  league::League().teams.TeamTable[2].Set(records::team::Active, 0);
  for (int team : {45, 2, 0, 90}) {
    auto players = League(15, 15);
    for (auto& s : players) {
      s.team = team;
      s.replayHits = s.replayHitsVsLeft = 27;
    }
    WritePlayers(players);
    ResetReplayBalanceFactors();
    Compute();
    ExpectAllNeutral();
  }
}

// The sample is kept from one game to the next: every way the player file
// changes between two games shows in the next game's factors.
TEST_F(BalanceFactors, EachChangeOfThePlayerFileShowsInTheNextGame) {
  auto behind = League(15, 15);
  for (auto& s : behind) s.replayHits = s.replayHitsVsLeft = 27;
  const auto level = League(15, 15);
  const auto journal = platform::HostPath("C:\\League\\Posting.jnl");
  struct Step {
    const char* what;
    std::function<void()> change;
    double leftHitBalance, rightHitBalance;  // for left- and right-handed batters
  };
  const std::vector<Step> steps = {
      {"written straight to the file", [&] { WritePlayers(behind); }, 1.15, 1.15},
      {"staged in an open transaction",
       [&] {
         platform::BeginFileTransaction();
         platform::SetFileSavepoint();
         WritePlayers(level);
       },
       1.0, 1.0},
      {"rolled back to the savepoint", [] { platform::RollBackToSavepoint(); }, 1.15, 1.15},
      {"staged after the roll-back", [&] { WritePlayers(level); }, 1.0, 1.0},
      {"staged again in the same transaction", [&] { WritePlayers(behind); }, 1.15, 1.15},
      // The first player bats left-handed: his replay hits bring the left-handers level.
      {"one player staged back", [&] {
         platform::RecordFile file(platform::HostPath("C:\\League\\BBPLAYER"), records::player::kRecordLength);
         records::PlayerRecord p;
         ASSERT_TRUE(file.Read(1, p.bytes));
         for (int hand = 0; hand <= 1; ++hand) p.Batting(static_cast<std::size_t>(2 + 3 * hand)).Set(bl::Hits, 72);
         ASSERT_TRUE(file.Write(1, p.bytes));
       }, 1.0, 1.15},
      {"committed", [&] {
         WritePlayers(level);
         ASSERT_EQ(platform::CommitFileTransaction(journal).outcome, platform::CommitOutcome::Committed);
       }, 1.0, 1.0},
      {"staged and dropped",
       [&] {
         platform::BeginFileTransaction();
         WritePlayers(behind);
         platform::AbortFileTransaction();
       },
       1.0, 1.0},
      {"written straight once more", [&] { WritePlayers(behind); }, 1.15, 1.15},
  };
  WritePlayers(level);
  Compute();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    ResetReplayBalanceFactors();
    Compute();
    for (int b = 1; b <= 2; ++b)
      for (int p = 1; p <= 2; ++p) EXPECT_DOUBLE_EQ(HitBalance(b, p), b == 1 ? step.leftHitBalance : step.rightHitBalance);
  }
}

// The figures the factors are made of lie in the club, bats and line fields;
// a record whose other fields change between games (the days he rested, his
// pitch counts ...) leaves the factors as they were, kept or looked at afresh.
TEST_F(BalanceFactors, FieldsBesideTheLinesChangeNothing) {
  const auto factors = [] {
    std::vector<double> all;
    for (const auto& table : TheGame().HandBalanceFactors)
      for (const auto& row : table) all.insert(all.end(), row.begin(), row.end());
    for (int position = 1; position <= 9; ++position) all.push_back(ErrorBalance(position));
    for (int position = 7; position <= 9; ++position) all.push_back(OutfieldChanceBalance(position));
    for (const double f : {StealAttemptBalance(), StealSuccessBalance(), DoublePlayBalance(), FlyBallBalance(),
                           BuntBalance(), SacrificeFlyBalance()})
      all.push_back(f);
    return all;
  };
  auto players = League(15, 15);
  for (auto& s : players) s.replayHits = s.replayHitsVsLeft = 27;
  WritePlayers(players);
  Compute();
  const std::vector<double> before = factors();
  namespace rp = records::player;
  const std::vector<std::pair<std::size_t, std::size_t>> lines = {
      {rp::TeamNumber.offset, 2}, {rp::Batting.offset, rp::Batting.kWidth}, {rp::BattingExtra.offset, 2 * records::BattingExtras::kSize},
      {rp::Fielding.offset, 18 * records::FieldingLine::kSize}, {rp::RealBattingTotals.offset, rp::RealBattingTotals.kWidth}};
  {
    platform::RecordFile file(platform::HostPath("C:\\League\\BBPLAYER"), records::player::kRecordLength);
    for (std::int64_t n = 1; n <= static_cast<std::int64_t>(players.size()); ++n) {
      records::PlayerRecord was, now;
      ASSERT_TRUE(file.Read(n, was.bytes));
      for (std::size_t i = 0; i < now.bytes.size(); ++i) now.bytes[i] = static_cast<std::uint8_t>((n * 31 + i) % 251 + 1);
      for (const auto& [offset, width] : lines)
        std::copy_n(was.bytes.begin() + offset, width, now.bytes.begin() + offset);
      ASSERT_TRUE(file.Write(n, now.bytes));
    }
  }
  ResetReplayBalanceFactors();
  Compute();
  EXPECT_EQ(factors(), before) << "kept between games";
  platform::ResetAllState();
  SetUp();
  Compute();
  EXPECT_EQ(factors(), before) << "looked at afresh";
}

// The walk takes every step-th record from its start; the steal attempts of
// the records it takes, summed here plainly, give the factor. Each record's
// replay steals differ, so a walk that took one record too many or too few
// shows, and so does every change of the file between games.
TEST_F(BalanceFactors, EveryStartAndStepOfTheWalkTakesItsOwnRecords) {
  struct Player {
    int team = 1;
    int replaySteals = 2;
  };
  std::vector<Player> players(60);
  for (std::size_t n = 0; n < players.size(); ++n) {
    players[n].team = n % 4 == 1 ? 2 : 1;
    players[n].replaySteals = 2 + static_cast<int>((n * 7) % 5);
  }
  const auto write = [&] {
    platform::RecordFile file(platform::HostPath("C:\\League\\BBPLAYER"), records::player::kRecordLength);
    for (std::size_t n = 0; n < players.size(); ++n) {
      records::PlayerRecord p;
      p.Set(records::player::TeamNumber, players[n].team);
      p.Set(records::player::Bats, "R");
      for (int set = 1; set <= 2; ++set) {
        for (int hand = 0; hand <= 1; ++hand) p.Batting(static_cast<std::size_t>(set + 3 * hand)).Set(bl::AtBats, 100);
        p.BattingExtra(set).Set(be::StolenBases, set == 1 ? 3 : players[n].replaySteals);
        p.BattingExtra(set).Set(be::CaughtStealing, 1);
      }
      ASSERT_TRUE(file.Write(static_cast<std::int64_t>(n + 1), p.bytes));
    }
  };
  const auto expected = [&](int start, int step) {
    double real = 0, replay = 0, taken = 0;
    for (int n = start; n <= static_cast<int>(players.size()); n += step) {
      const Player& p = players[static_cast<std::size_t>(n - 1)];
      const bool sampled = (p.team == 1 || p.team == 2) &&
                           league::League().teams.TeamTable[static_cast<std::size_t>(p.team)].Get(records::team::Active) == 1;
      if (!sampled) continue;
      real += 4;
      replay += p.replaySteals + 1;
      taken += 1;
    }
    return std::clamp(std::pow((real / (200 * taken)) / (replay / (200 * taken)), 3), 0.5, 1.5);
  };
  const auto checkEveryWalk = [&] {
    for (int step = 1; step <= 3; ++step)
      for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE("step " + std::to_string(step) + " from " + std::to_string(start));
        ResetReplayBalanceFactors();
        formulas::QueueRandomValues({(step - 0.5) / 3, (start - 0.5) / 5});
        ComputeReplayBalanceFactors();
        EXPECT_DOUBLE_EQ(StealAttemptBalance(), expected(start, step));
      }
  };
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"the first look", [] {}},
      {"replay steals staged for a few players",
       [&] {
         platform::BeginFileTransaction();
         for (std::size_t n : {0u, 1u, 4u, 17u, 59u}) players[n].replaySteals += 3;
       }},
      {"a club of the league made inactive",
       [&] { league::League().teams.TeamTable[2].Set(records::team::Active, 0); }},
      {"players moved to the other league and back",
       [&] {
         players[3].team = 45;
         players[10].team = 46;
         players[9].team = 1;
       }},
      {"the club active again", [&] { league::League().teams.TeamTable[2].Set(records::team::Active, 1); }},
      {"the last records gone", [&] {
         platform::AbortFileTransaction();
         players.resize(50);
         std::filesystem::remove(platform::HostPath("C:\\League\\BBPLAYER"));
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    write();
    checkEveryWalk();
  }
}

}  // namespace
}  // namespace halvar::engine

namespace halvar::engine {
namespace {

// A fresh state holds zeros; the reset brings every factor to 1.0 even when no
// clubs are set, so no chance is multiplied by 0.
class BalanceFactorReset : public halvar::testing::FreshStateTest {};

TEST_F(BalanceFactorReset, EveryFactorStartsAtOneWhateverTheClubs) {
  ResetGameState();
  const GameState& g = TheGame();
  for (const auto& table : g.HandBalanceFactors)
    for (int b = 1; b <= 2; ++b)
      for (int p = 1; p <= 2; ++p) EXPECT_EQ(table[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)], 1.0);
  for (int position = 1; position <= 9; ++position) EXPECT_EQ(ErrorBalance(position), 1.0);
  for (int position = 7; position <= 9; ++position) EXPECT_EQ(OutfieldChanceBalance(position), 1.0);
  EXPECT_EQ(StealSuccessBalance(), 1.0);
  EXPECT_EQ(SacrificeFlyBalance(), 1.0);
}

// The result finder's league fly-out share, from the real lines of every
// record of the player file: outfield putouts against the putouts of
// positions 1 to 4 less the batters' strikeouts.
class LeagueFlyOutShare : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    league::League().folders.LeagueFolder = "C:\\League\\";
    std::filesystem::create_directories(platform::HostPath("C:\\League\\"));
  }
  struct Fielder {
    int position = 8;
    int putouts = 0;
    int strikeouts = 0;
  };
  // Each file of a test has its own number of records.
  static void WritePlayers(const std::vector<Fielder>& players) {
    std::filesystem::remove(platform::HostPath("C:\\League\\BBPLAYER"));
    platform::RecordFile file(platform::HostPath("C:\\League\\BBPLAYER"), records::player::kRecordLength);
    std::int64_t n = 0;
    for (const Fielder& f : players) {
      records::PlayerRecord p;
      p.Set(records::player::TeamNumber, 99);  // free agents count too
      p.Fielding(f.position, 1).Set(records::fielding_line::Putouts, static_cast<std::int16_t>(f.putouts));
      p.Fielding(f.position, 2).Set(records::fielding_line::Putouts, 999);  // the replay line is not read
      p.RealBattingTotals().Set(bl::Strikeouts, static_cast<std::int16_t>(f.strikeouts));
      ASSERT_TRUE(file.Write(++n, p.bytes));
    }
  }
  // The player file's bytes for `players`, to be written whole.
  static std::string FileBytes(const std::vector<Fielder>& players) {
    std::string bytes;
    for (const Fielder& f : players) {
      records::PlayerRecord p;
      p.Set(records::player::TeamNumber, 99);
      p.Fielding(f.position, 1).Set(records::fielding_line::Putouts, static_cast<std::int16_t>(f.putouts));
      p.RealBattingTotals().Set(bl::Strikeouts, static_cast<std::int16_t>(f.strikeouts));
      bytes.append(reinterpret_cast<const char*>(p.bytes.data()), p.bytes.size());
    }
    return bytes;
  }
  static double Settled() {
    ResetGameState();
    return ball_in_play::Ball().LeagueFlyOutShare;
  }
  testing::TempDrive drive_;
};

TEST_F(LeagueFlyOutShare, OutfieldOverOutfieldAndBatteryAndRightSideLessStrikeouts) {
  struct Case {
    const char* what;
    std::vector<Fielder> players;
    double share;
  };
  const std::vector<Case> cases = {
      {"catcher's strikeouts taken off, third base and short left out",
       {{8, 400}, {9, 200}, {2, 800, 100}, {5, 300}, {6, 400}},
       600.0 / 1300.0},
      {"first and second base and the pitcher count", {{7, 501}, {3, 300}, {4, 150}, {1, 51}}, 501.0 / 1002.0},
      {"outfield at 500 is too few", {{7, 500}, {3, 900}}, 0.0},
      {"the others at 500 after strikeouts are too few", {{7, 900}, {3, 600, 100}, {8, 0}}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WritePlayers(c.players);
    EXPECT_DOUBLE_EQ(Settled(), c.share);
  }
}

TEST_F(LeagueFlyOutShare, NoPlayerFileLeavesItAtZero) { EXPECT_EQ(Settled(), 0.0); }

// The finder's state is cleared with each game's set-up; the share is set
// after that, and a player file written anew is read anew.
TEST_F(LeagueFlyOutShare, SurvivesTheGameSetUpAndFollowsANewPlayerFile) {
  WritePlayers({{8, 600}, {3, 600}});
  EXPECT_DOUBLE_EQ(Settled(), 0.5);
  ClearFinderState();
  EXPECT_DOUBLE_EQ(Settled(), 0.5);
  WritePlayers({{8, 600}, {3, 600}, {4, 600}});
  EXPECT_DOUBLE_EQ(Settled(), 600.0 / 1800.0);
}

// A player's real lines edited between games, the file keeping its length,
// show in the next game's share: his putouts, then his strikeouts.
TEST_F(LeagueFlyOutShare, FollowsAnEditThatKeepsTheFileLength) {
  WritePlayers({{8, 600}, {3, 600}});
  EXPECT_DOUBLE_EQ(Settled(), 0.5);
  platform::RecordFile file(platform::HostPath("C:\\League\\BBPLAYER"), records::player::kRecordLength);
  records::PlayerRecord p;
  ASSERT_TRUE(file.Read(2, p.bytes));
  p.Fielding(3, 1).Set(records::fielding_line::Putouts, 1800);
  ASSERT_TRUE(file.Write(2, p.bytes));
  EXPECT_DOUBLE_EQ(Settled(), 600.0 / 2400.0);
  p.RealBattingTotals().Set(bl::Strikeouts, 600);
  ASSERT_TRUE(file.Write(2, p.bytes));
  EXPECT_DOUBLE_EQ(Settled(), 600.0 / 1800.0);
}

// A file an open transaction rewrites whole (shorter than on the disk) is
// read past the kept copy; a second rewrite of the same length, other
// putouts in it, shows too.
TEST_F(LeagueFlyOutShare, FollowsAWholeRewriteOfTheSameLengthInATransaction) {
  const auto path = platform::HostPath("C:\\League\\BBPLAYER");
  WritePlayers({{8, 600}, {3, 600}, {4, 0}});
  EXPECT_DOUBLE_EQ(Settled(), 0.5);
  platform::BeginFileTransaction();
  ASSERT_TRUE(platform::WriteFileAtomically(path, FileBytes({{8, 600}, {3, 1800}})));
  EXPECT_DOUBLE_EQ(Settled(), 600.0 / 2400.0);
  ASSERT_TRUE(platform::WriteFileAtomically(path, FileBytes({{8, 1200}, {3, 600}})));
  EXPECT_DOUBLE_EQ(Settled(), 1200.0 / 1800.0);
  platform::AbortFileTransaction();
  EXPECT_DOUBLE_EQ(Settled(), 0.5);
}

}  // namespace
}  // namespace halvar::engine
