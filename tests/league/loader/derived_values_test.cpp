// Load-time repairs and derived values: roster date, real-set totals, usage
// targets and types, saved-lineup entries.
#include "league/loader/derived_values.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "platform/files.h"
#include "records/era_record.h"
#include "records/game_score_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "support/fixture_league.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace team = records::team;
namespace manager = records::manager;
namespace gs = records::game_score;
namespace sg = records::schedule_game;
using records::PlayerRecord;

constexpr int kSlot = 3;
constexpr int kClub = 1;

PlayerRecord& Place(int i) { return TeamLoader().GamePlayers[kSlot][static_cast<std::size_t>(i)]; }

// --- the roster date -------------------------------------------------------------

TEST(RosterDateRollOver, DayAfterAMonthsLastDay) {
  struct Case {
    int month, day, wantMonth, wantDay;
  };
  const std::vector<Case> cases = {
      {6, 31, 7, 1}, {5, 32, 6, 1}, {2, 29, 3, 1}, {12, 32, 13, 1}, {4, 15, 4, 15}, {4, 31, 5, 1}, {0, 1, 0, 1},
  };
  for (const auto& c : cases) {
    int month = c.month, day = c.day;
    RollOverMonth(month, day);
    EXPECT_EQ(month, c.wantMonth) << c.month << "/" << c.day;
    EXPECT_EQ(day, c.wantDay) << c.month << "/" << c.day;
  }
}

class RosterDateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Club().Set(team::Year, 1990);
    Manager().Set(manager::RosterDateYear, 1990);
    Manager().Set(manager::RosterDateMonth, 5);
    Manager().Set(manager::RosterDateDay, 17);
  }
  static records::TeamRecord& Club() { return League().teams.TeamTable[kClub]; }
  static records::ManagerRecord& Manager() { return League().teams.ManagerTable[kClub]; }
  static void Decisions(int wins, int losses) {
    Club().Set(team::Wins, wins);
    Club().Set(team::Losses, losses);
  }
  // Writes "BBSCORES" with one posted game per (visitor, home, month, day).
  static void WriteScores(const std::vector<std::array<int, 4>>& games) {
    platform::RecordFile file(testing::FixtureLeague::File(kScoresFileName), gs::kRecordLength);
    std::int64_t n = 1;
    for (const auto& g : games) {
      records::GameScoreRecord r;
      r.Set(gs::VisitorTeam, g[0]);
      r.Set(gs::HomeTeam, g[1]);
      r.Set(gs::Month, g[2]);
      r.Set(gs::Day, g[3]);
      r.Set(gs::FormatMark, gs::kExtendedLayout);
      ASSERT_TRUE(file.Write(n++, r.span()));
    }
  }
  static void Schedule(const std::vector<std::array<int, 4>>& games) {
    auto& s = League().schedule;
    s.ScheduleCount = static_cast<int>(games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
      auto& r = s.ScheduleTable[i + 1];
      r.Set(sg::VisitorTeam, games[i][0]);
      r.Set(sg::HomeTeam, games[i][1]);
      r.Set(sg::Month, games[i][2]);
      r.Set(sg::Day, games[i][3]);
    }
  }
  static int Month() { return Manager().Get(manager::RosterDateMonth); }
  static int Day() { return Manager().Get(manager::RosterDateDay); }

  testing::FixtureLeague fixture;
};

TEST_F(RosterDateTest, AClubWithDecisionsStartsTheDayAfterItsLatestGame) {
  Decisions(40, 38);
  WriteScores({{1, 2, 6, 12}, {2, 1, 6, 30}, {41, 2, 7, 4}, {1, 41, 6, 3}});
  SetTeamRosterDate(kClub);
  EXPECT_EQ(Month(), 7);
  EXPECT_EQ(Day(), 1);
  EXPECT_EQ(League().rules.RosterMonth, 7);
  EXPECT_EQ(League().rules.RosterDay, 1);
  EXPECT_EQ(League().schedule.ScoresCount, 4);
}

// Inside a load the latest game comes from the scores' shared reading, outside
// it from a walk of the scores: both give the same date, the first of two
// scores whose dates weigh the same (month x 100 + day) among them.
TEST_F(RosterDateTest, TheLoadsSharedScoresGiveTheSameLatestGame) {
  struct Case {
    std::vector<std::array<int, 4>> games;
    int wantMonth, wantDay;
  };
  const std::vector<Case> cases = {
      {{{1, 2, 6, 12}, {2, 1, 6, 30}, {41, 2, 7, 4}}, 7, 1},
      {{{1, 2, 1, 150}, {2, 1, 2, 50}}, 1, 151},  // a tie: the first score stands
      {{{2, 1, 2, 50}, {1, 2, 1, 150}}, 2, 51},
      {{{1, 1, 9, 3}}, 9, 4},                     // the club on both sides
      {{{2, 41, 6, 12}}, 0, 1},                   // no game of its own
  };
  for (const int inLoad : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "in load " << inLoad << ", first " << c.games[0][2] << "/" << c.games[0][3]);
      Decisions(4, 3);
      std::filesystem::remove(testing::FixtureLeague::File(kScoresFileName));  // fewer games than the last case
      WriteScores(c.games);
      TeamLoader().ScoresReadInLoad = inLoad;
      SetTeamRosterDate(kClub);
      TeamLoader().ScoresReadInLoad = 0;
      EXPECT_EQ(Month(), c.wantMonth);
      EXPECT_EQ(Day(), c.wantDay);
    }
  }
}

TEST_F(RosterDateTest, LatestGameAtTheEndOfAMonth) {
  struct Case {
    int month, day, wantMonth, wantDay;
  };
  for (const Case& c : std::vector<Case>{{5, 31, 6, 1}, {2, 28, 3, 1}, {12, 31, 13, 1}, {8, 14, 8, 15}}) {
    SCOPED_TRACE(c.month * 100 + c.day);
    Decisions(1, 0);
    WriteScores({{2, 1, c.month, c.day}});
    SetTeamRosterDate(kClub);
    EXPECT_EQ(Month(), c.wantMonth);
    EXPECT_EQ(Day(), c.wantDay);
  }
}

TEST_F(RosterDateTest, DecisionsWithoutAGameOfItsOwnGiveNoDate) {
  Decisions(3, 2);
  WriteScores({{2, 41, 6, 12}});
  SetTeamRosterDate(kClub);
  EXPECT_EQ(Month(), 0);
  EXPECT_EQ(Day(), 1);
}

TEST_F(RosterDateTest, ANewSeasonStartsFromTheClubsFirstScheduledGame) {
  Club().Set(team::Year, 1991);
  Decisions(0, 0);
  Schedule({{2, 41, 3, 28}, {1, 2, 4, 9}, {41, 1, 4, 6}, {2, 1, 4, 6}, {1, 41, 9, 30}, {1, 2, 4, 2}, {2, 1, 4, 3}});
  League().schedule.ScheduleTable[3].Set(sg::Year, 1975);  // the schedule's year does not matter
  League().schedule.ScheduleTable[6].Set(sg::Status, "X");  // a game marked for deletion is still a game of the list
  League().schedule.ScheduleTable[7].Set(sg::Status, "D");
  SetTeamRosterDate(kClub);
  EXPECT_EQ(Manager().Get(manager::RosterDateYear), 1991);
  EXPECT_EQ(Month(), 4);
  EXPECT_EQ(Day(), 2);
  EXPECT_EQ(League().rules.RosterMonth, 0);  // only a club with decisions sets the roster window's date
}

TEST_F(RosterDateTest, ANewSeasonWithoutScheduledGamesStartsOnAprilFirst) {
  Club().Set(team::Year, 1991);
  Decisions(0, 0);
  SetTeamRosterDate(kClub);
  EXPECT_EQ(Month(), 4);
  EXPECT_EQ(Day(), 1);
  // The same season again leaves a date chosen since alone.
  Manager().Set(manager::RosterDateMonth, 6);
  SetTeamRosterDate(kClub);
  EXPECT_EQ(Month(), 6);
}

// --- the real-set totals -----------------------------------------------------------

class RealTotalsTest : public halvar::testing::FreshStateTest {
 protected:
  // A club pitcher with `outs` real outs, `faced` batters faced and the totals against him.
  static PlayerRecord& Pitcher(int i, int outs, int faced, int atBats, int hits, int walks, int team = kClub) {
    PlayerRecord& p = Place(i);
    p.Set(player::TeamNumber, team);
    p.Set(player::Throws, "R");
    p.Pitching(1).Set(pl::OutsPitched, outs);
    p.Pitching(1).Set(pl::BattersFaced, faced);
    p.RealPitchingTotals().Set(bl::AtBats, atBats);
    p.RealPitchingTotals().Set(bl::Hits, hits);
    p.RealPitchingTotals().Set(bl::Walks, walks);
    return p;
  }
  static int Faced(int i) { return Place(i).Pitching(1).Get(pl::BattersFaced); }
};

TEST_F(RealTotalsTest, PitchersWithTooFewBattersFacedAreRecomputed) {
  Pitcher(1, 30, 20, 22, 5, 3);  // k = 20 - 5 - 3 + 10 = 22, below 27
  Pitcher(2, 9, 5, 22, 5, 3);    // 9 outs: never recomputed
  Pitcher(3, 30, 20, 22, 5, 3, 2);  // another club's pitcher
  Pitcher(4, 30, 25, 22, 5, 3);  // k = 27: not below
  RepairRealStatTotals(kClub, kSlot);
  // Recomputed through the split estimate: 20 faced is credible (at least
  // hits and walks), so the at bats against become 20 - 3 walks = 17, and
  // the faced total is rebuilt from them.
  EXPECT_EQ(Faced(1), 20);
  EXPECT_EQ(Place(1).PitchingAllowed(1).Get(bl::AtBats) + Place(1).PitchingAllowed(4).Get(bl::AtBats), 17);
  EXPECT_EQ(Place(1).RealPitchingTotals().Get(bl::AtBats), 17);
  EXPECT_EQ(Faced(2), 5);
  EXPECT_EQ(Faced(3), 20);
  EXPECT_EQ(Faced(4), 25);
  EXPECT_EQ(Place(4).PitchingAllowed(4).Get(bl::AtBats), 0);
}

TEST_F(RealTotalsTest, BattersFacedAreCappedAtTheBattersTheyCouldFace) {
  // 5 outs each: capped whatever the club, never recomputed.
  Pitcher(1, 5, 106, 90, 20, 10, 0);
  Pitcher(2, 5, 105, 90, 20, 10, 0);
  Place(3).Pitching(1).Set(pl::BattersFaced, 4);  // an empty place has no batters against
  RepairRealStatTotals(kClub, kSlot);
  EXPECT_EQ(Faced(1), 100);
  EXPECT_EQ(Faced(2), 105);
  EXPECT_EQ(Faced(3), 0);
}

TEST_F(RealTotalsTest, RunsOfBattersWithHitsButNoneRecorded) {
  const auto batter = [](int i, int hits, int runs) {
    Place(i).RealBattingTotals().Set(bl::Hits, hits);
    Place(i).BattingExtra(1).Set(be::Runs, runs);
  };
  batter(1, 30, 0);
  batter(2, 30, 0);
  batter(3, 29, 0);
  batter(4, 80, 33);
  formulas::QueueRandomValues({0.0, 0.999});
  formulas::ResetRandomDrawCount();
  RepairRealStatTotals(kClub, kSlot);
  EXPECT_EQ(formulas::RandomDrawCount(), 2u);
  EXPECT_EQ(Place(1).BattingExtra(1).Get(be::Runs), 12);
  EXPECT_EQ(Place(2).BattingExtra(1).Get(be::Runs), 15);
  EXPECT_EQ(Place(3).BattingExtra(1).Get(be::Runs), 0);
  EXPECT_EQ(Place(4).BattingExtra(1).Get(be::Runs), 33);
  // A total too large for the byte is held at 255.
  batter(5, 900, 0);
  formulas::QueueRandomValues({0.5});
  RepairRealStatTotals(kClub, kSlot);
  EXPECT_EQ(Place(5).BattingExtra(1).Get(be::Runs), 255);
}

// --- usage targets, flags and types -----------------------------------------------

class TargetsAndTypesTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    // Doubles plus home runs are half the hits; home runs a tenth.
    SetEra(2000, 1, 100, 40, 10);
    SetEra(1990, 1, 100, 40, 10);
  }
  static void SetEra(int year, int league, double hits, double doubles, double homeRuns) {
    auto& row = League().era.At(year, league);
    row.Set(records::era::Hits, hits);
    row.Set(records::era::Doubles, doubles);
    row.Set(records::era::HomeRuns, homeRuns);
  }
  static PlayerRecord& Player() { return Place(8); }
  static PlayerRecord Fresh() {
    PlayerRecord p;
    p.Set(player::TeamNumber, kClub);
    p.Set(player::Year, 1990);
    p.Set(player::League, 1);
    return p;
  }
  // Against him: `atBats`, `hits`, and `extra` doubles (no home runs).
  static void Allowed(PlayerRecord& p, int atBats, int hits, int extra) {
    p.RealPitchingTotals().Set(bl::AtBats, atBats);
    p.RealPitchingTotals().Set(bl::Hits, hits);
    p.RealPitchingTotals().Set(bl::Doubles, extra);
  }
  static void Batted(PlayerRecord& p, int atBats, int hits, int homeRuns) {
    p.RealBattingTotals().Set(bl::AtBats, atBats);
    p.RealBattingTotals().Set(bl::Hits, hits);
    p.RealBattingTotals().Set(bl::HomeRuns, homeRuns);
  }
};

TEST_F(TargetsAndTypesTest, TargetsAndUsageFlagsFromTheRealLines) {
  struct Case {
    const char* name;
    std::function<void(PlayerRecord&)> edit;
    int alwaysActive;
    int emergency;
  };
  const std::vector<Case> cases = {
      {"nothing at all", [](PlayerRecord&) {}, 0, 1},
      {"120 batting games", [](PlayerRecord& p) { p.BattingExtra(1).Set(be::Games, 120); }, 1, 1},
      {"400 at bats and walks",
       [](PlayerRecord& p) {
         p.BattingExtra(1).Set(be::Games, 110);
         p.RealBattingTotals().Set(bl::AtBats, 360);
         p.RealBattingTotals().Set(bl::Walks, 40);
       },
       1, 0},
      {"a bench player", [](PlayerRecord& p) {
         p.BattingExtra(1).Set(be::Games, 60);
         p.RealBattingTotals().Set(bl::AtBats, 150);
       }, 0, 0},
      {"few games but at bats",
       [](PlayerRecord& p) {
         p.BattingExtra(1).Set(be::Games, 9);
         p.RealBattingTotals().Set(bl::AtBats, 35);
       },
       0, 1},
      {"50 pitching games", [](PlayerRecord& p) { p.Pitching(1).Set(pl::Games, 50); }, 1, 0},
      {"150 outs", [](PlayerRecord& p) {
         p.Pitching(1).Set(pl::Games, 20);
         p.Pitching(1).Set(pl::OutsPitched, 150);
       }, 1, 0},
      {"a pitcher of 4 games", [](PlayerRecord& p) { p.Pitching(1).Set(pl::Games, 4); }, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player() = Fresh();
    c.edit(Player());
    SetPlayerTargetsAndTypes(kClub, kSlot, 8);
    EXPECT_EQ(Player().Get(player::AlwaysActiveIfAvailable), c.alwaysActive);
    EXPECT_EQ(Player().Get(player::OnlyInEmergency), c.emergency);
  }

  Player() = Fresh();
  Player().RealBattingTotals().Set(bl::AtBats, 512);
  Player().Pitching(1).Set(pl::Games, 33);
  Player().Pitching(1).Set(pl::GamesStarted, 31);
  Player().Pitching(1).Set(pl::OutsPitched, 602);
  SetPlayerTargetsAndTypes(kClub, kSlot, 8);
  EXPECT_EQ(Player().Get(player::AtBatsTarget), 512);
  EXPECT_EQ(Player().Get(player::InningsTarget), 200);
  EXPECT_EQ(Player().Get(player::GamesTarget), 33);
  EXPECT_EQ(Player().Get(player::GamesStartedTarget), 31);
  // His default usage preferences are set first: a starter who finished none
  // of his games is pulled after seven runs.
  EXPECT_EQ(Player().Get(player::PullStarterAfterRuns), 7);
}

TEST_F(TargetsAndTypesTest, PitcherTypeFromTheExtraBaseShareAgainstHim) {
  // The league's share is 0.5; his is extra / (hits + 1) with 199 hits.
  struct Case {
    int atBats, extra, type;
  };
  const std::vector<Case> cases = {
      {600, 150, 107},  // exactly 1.5
      {600, 151, 108}, {600, 140, 107}, {600, 130, 106}, {600, 110, 105},
      {600, 105, 100},  // exactly 1.05
      {600, 100, 100},
      {600, 95, 100},   // exactly 0.95
      {600, 90, 104}, {600, 70, 103}, {600, 60, 102},
      {600, 50, 102},   // exactly 0.5
      {600, 40, 101},
      {149, 40, 102},   // too few at bats for the strongest ground-ball type
      {29, 150, 100},   // too few for any type
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.atBats) + " at bats, " + std::to_string(c.extra) + " extra-base hits");
    Player() = Fresh();
    Allowed(Player(), c.atBats, 199, c.extra);
    SetPlayerTargetsAndTypes(kClub, kSlot, 8);
    EXPECT_EQ(Player().Get(player::PitcherType), c.type);
  }
}

TEST_F(TargetsAndTypesTest, BatterTypeFromTheHomeRunShare) {
  // The league's home runs are a tenth of its hits; his share is home runs / 100.
  struct Case {
    int atBats, homeRuns, type;
  };
  const std::vector<Case> cases = {
      {500, 15, 104}, {500, 13, 103}, {500, 12, 103}, {500, 10, 100}, {500, 8, 102}, {500, 5, 101}, {29, 15, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.homeRuns);
    Player() = Fresh();
    Batted(Player(), c.atBats, 99, c.homeRuns);
    SetPlayerTargetsAndTypes(kClub, kSlot, 8);
    EXPECT_EQ(Player().Get(player::BatterType), c.type);
  }
}

TEST_F(TargetsAndTypesTest, PlayersOutsideTheTwoLeaguesUseTheNormsOf2000) {
  SetEra(1990, 3, 100, 10, 1);  // norms that would make him a fly-ball pitcher
  SetEra(1990, 1, 100, 10, 1);
  Player() = Fresh();
  Player().Set(player::League, 3);
  Allowed(Player(), 600, 199, 100);
  Batted(Player(), 500, 99, 10);
  SetPlayerTargetsAndTypes(kClub, kSlot, 8);
  EXPECT_EQ(Player().Get(player::PitcherType), 100);
  EXPECT_EQ(Player().Get(player::BatterType), 100);
  // A season before the table, or an empty era row, types him as standard.
  Player().Set(player::League, 1);
  Player().Set(player::Year, 1850);
  SetPlayerTargetsAndTypes(kClub, kSlot, 8);
  EXPECT_EQ(Player().Get(player::PitcherType), 100);
  SetEra(2000, 1, 0, 0, 0);
  SetPlayerTargetsAndTypes(kClub, kSlot, 8);
  EXPECT_EQ(Player().Get(player::PitcherType), 100);
  EXPECT_EQ(Player().Get(player::BatterType), 100);
}

// --- saved lineups ---------------------------------------------------------------------

class SavedLineupsTest : public halvar::testing::FreshStateTest {
 protected:
  static void Entry(int i, std::size_t lineup, int spot, int position, int team = kClub) {
    Place(i).Set(player::TeamNumber, team);
    Place(i).Set(player::SavedLineupSpot, lineup, spot);
    Place(i).Set(player::SavedLineupPosition, lineup, position);
  }
  static std::pair<int, int> Held(int i, std::size_t lineup) {
    return {Place(i).Get(player::SavedLineupSpot, lineup), Place(i).Get(player::SavedLineupPosition, lineup)};
  }
};

TEST_F(SavedLineupsTest, TheFirstClaimantInRosterOrderKeepsASpotOrPosition) {
  Entry(2, 3, 4, 6);
  Entry(5, 3, 4, 8);   // same spot in lineup 3: loses both
  Entry(5, 4, 4, 8);   // lineup 4 is another lineup
  Entry(6, 3, 5, 6);   // same position: loses both, but spot 5 stays claimed
  Entry(7, 3, 5, 7);   // spot 5 was claimed by place 6
  Entry(8, 3, 12, 3);  // no lineup has a twelfth spot
  Entry(9, 3, 0, 9);   // a position without a spot is still a claim
  Entry(10, 3, 0, 9);
  Entry(11, 3, 4, 2, 2);  // another club's player loses every entry
  Entry(11, 9, 1, 2, 2);
  Entry(12, 3, 4, 2, 101);  // a player released from the club in memory
  CleanSavedLineupEntries(kClub, kSlot);
  EXPECT_EQ(Held(2, 3), std::make_pair(4, 6));
  EXPECT_EQ(Held(5, 3), std::make_pair(0, 0));
  EXPECT_EQ(Held(5, 4), std::make_pair(4, 8));
  EXPECT_EQ(Held(6, 3), std::make_pair(0, 0));
  EXPECT_EQ(Held(7, 3), std::make_pair(0, 0));
  EXPECT_EQ(Held(8, 3), std::make_pair(0, 0));
  EXPECT_EQ(Held(9, 3), std::make_pair(0, 9));
  EXPECT_EQ(Held(10, 3), std::make_pair(0, 0));
  EXPECT_EQ(Held(11, 3), std::make_pair(0, 0));
  EXPECT_EQ(Held(11, 9), std::make_pair(0, 0));
  EXPECT_EQ(Held(12, 3), std::make_pair(0, 0));
  // Run again over what is left: nothing changes.
  CleanSavedLineupEntries(kClub, kSlot);
  EXPECT_EQ(Held(2, 3), std::make_pair(4, 6));
  EXPECT_EQ(Held(9, 3), std::make_pair(0, 9));
}

}  // namespace
}  // namespace halvar::league
