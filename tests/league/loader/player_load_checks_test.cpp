// The second checks of each player place at load: replay-only figures, counts
// and their splits, the availability window and inactive periods, the day's
// flags, usage ranges, platoon limits, and the park repair after the loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/loader/team_load_stages.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "support/fixture_league.h"

namespace halvar::league {
namespace {
namespace team = records::team;
namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace lr = records::league_rules;
using records::PlayerRecord;
using testing::FixtureLeague;
using testing::RunPlayerLoadCases;

TEST(PlayerLoadChecksTest, CountsAndTheirSplits) {
  // The total of 10 disagrees with splits that add up to 2, so the load has to share the total out
  // again. The batter's hand decides the shares, and both results still add up to 10: 3 and 7 for
  // right-handed and switch hitters, 2 and 8 for left-handed ones.
  auto sacrificeFlies = [](const char* bats) {
    return [=](PlayerRecord& p) {
      p.Set(player::Bats, bats);
      p.RealBattingTotals().Set(bl::SacrificeFlies, 10);
      p.Batting(1).Set(bl::SacrificeFlies, 1);
      p.Batting(4).Set(bl::SacrificeFlies, 1);
    };
  };
  auto splits = [](int left, int right) {
    return [=](const PlayerRecord& p) {
      EXPECT_EQ(p.Batting(1).Get(bl::SacrificeFlies), left);
      EXPECT_EQ(p.Batting(4).Get(bl::SacrificeFlies), right);
    };
  };
  RunPlayerLoadCases({
      {"without replay games", 3,
       [](PlayerRecord& p) {
         // Having no replay games is what makes the figures set below stale. The clearing goes
         // field by field, not by whole lines: at bats and doubles go to 0, while the runs batted
         // in and the pinch-hit sacrifice fly survive.
         p.BattingExtra(2).Set(be::Games, 0);
         p.Set(player::MonthlyAtBats, 2, 5);
         p.Set(player::RispAtBats, 4);
         p.Set(player::RispRunsBattedIn, 2);
         p.PinchHitting().Set(bl::AtBats, 3);
         p.PinchHitting().Set(bl::SacrificeFlies, 1);
         p.ClutchBatting().Set(bl::Doubles, 1);
       },
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.Get(player::MonthlyAtBats, 2), 0);
         EXPECT_EQ(p.Get(player::RispAtBats), 0);
         EXPECT_EQ(p.Get(player::RispRunsBattedIn), 2);
         EXPECT_EQ(p.PinchHitting().Get(bl::AtBats), 0);
         EXPECT_EQ(p.PinchHitting().Get(bl::SacrificeFlies), 1);
         EXPECT_EQ(p.ClutchBatting().Get(bl::Doubles), 0);
       }},
      {"total from its splits", 3,
       [](PlayerRecord& p) {
         // The opposite direction to the sacrifice flies: a total of 0 gives way to the sum of its
         // splits, 2 + 3 = 5, and the splits stay as they were.
         p.RealBattingTotals().Set(bl::HitByPitch, 0);
         p.Batting(1).Set(bl::HitByPitch, 2);
         p.Batting(4).Set(bl::HitByPitch, 3);
       },
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.RealBattingTotals().Get(bl::HitByPitch), 5);
         EXPECT_EQ(p.Batting(1).Get(bl::HitByPitch), 2);
         EXPECT_EQ(p.Batting(4).Get(bl::HitByPitch), 3);
       }},
      {"total of two full splits held within a byte", 3,
       [](PlayerRecord& p) {
         // 200 + 200 = 400 does not fit the byte field. The sum has to be capped at 255 before it
         // is stored, as plain wrapping would leave 400 - 256 = 144.
         p.RealBattingTotals().Set(bl::SacrificeHits, 0);
         p.Batting(1).Set(bl::SacrificeHits, 200);
         p.Batting(4).Set(bl::SacrificeHits, 200);
       },
       [](const PlayerRecord& p) { EXPECT_EQ(p.RealBattingTotals().Get(bl::SacrificeHits), 255); }},
      {"splits of a right-handed batter", 3, sacrificeFlies("R"), splits(3, 7)},
      {"splits of a switch hitter", 3, sacrificeFlies("S"), splits(3, 7)},
      {"splits of a left-handed batter", 3, sacrificeFlies("L"), splits(2, 8)},
      {"saves and starts", 1,
       [](PlayerRecord& p) {
         // The two contradictions are settled in opposite ways: opportunities are raised from 8 to
         // the 10 saves, while starts are lowered from 7 to the 5 games.
         p.Pitching(1).Set(pl::Saves, 10);
         p.Pitching(1).Set(pl::SaveOpportunities, 8);
         p.Pitching(1).Set(pl::Games, 5);
         p.Pitching(1).Set(pl::GamesStarted, 7);
       },
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.Pitching(1).Get(pl::SaveOpportunities), 10);
         EXPECT_EQ(p.Pitching(1).Get(pl::GamesStarted), 5);
       }},
      {"implausible situational figures", 3,
       [](PlayerRecord& p) {
         p.Batting(5).Set(bl::Hits, 400);
         p.Set(player::RispAtBats, 500);
         p.Set(player::RispHits, 160);
         p.Set(player::BasesLoadedLine, 1, 9);
         p.Set(player::ReplayCounters, 1, 4);
       },
       [](const PlayerRecord& p) {
         // Hits and at bats are cleared together, so no at bats remain without their hits.
         EXPECT_EQ(p.Get(player::RispHits), 0);
         EXPECT_EQ(p.Get(player::RispAtBats), 0);
         EXPECT_EQ(p.Get(player::BasesLoadedLine, 1), 0);
         EXPECT_EQ(p.Get(player::ReplayCounters, 1), 0);
       }},
      {"usage ranges", 1,
       [](PlayerRecord& p) {
         // A value out of range becomes 0 and is not pulled back to the nearest limit: 10 turns
         // into 0, while 9 is kept.
         p.Set(player::StarterLimitMark, 5);
         p.Set(player::StarterDontPitchPast, 2, 10);
         p.Set(player::StarterDontPitchPast, 3, 9);
       },
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.Get(player::StarterLimitMark), 0);
         EXPECT_EQ(p.Get(player::StarterDontPitchPast, 2), 0);
         EXPECT_EQ(p.Get(player::StarterDontPitchPast, 3), 9);
       }},
  });
}

// The availability window as (from month, from day, to month, to day).
struct Window {
  int fromMonth, fromDay, toMonth, toDay;
};

// Sets inactive period k, counted from 1. The marker 99 tells the load that the periods are in
// use; without it they are wiped, so marked is true by default and only the old-record case turns
// it off.
std::function<void(PlayerRecord&)> WithPeriod(std::size_t k, int startMonth, int startDay, int stopMonth, int stopDay,
                                              bool marked = true) {
  return [=](PlayerRecord& p) {
    p.Set(player::InactiveStartMonth, k, startMonth);
    p.Set(player::InactiveStartDay, k, startDay);
    p.Set(player::InactiveStopMonth, k, stopMonth);
    p.Set(player::InactiveStopDay, k, stopDay);
    p.Set(player::InactivePeriodsMarker, marked ? 99 : 0);
  };
}

std::function<void(PlayerRecord&)> WithWindow(Window w) {
  return [=](PlayerRecord& p) {
    p.Set(player::AvailableFromMonth, w.fromMonth);
    p.Set(player::AvailableFromDay, w.fromDay);
    p.Set(player::AvailableToMonth, w.toMonth);
    p.Set(player::AvailableToDay, w.toDay);
  };
}

// A clearedPeriod of 0 means that no period is checked, which works because periods count from 1.
// Otherwise the first and last fields of the period, start month and stop day, stand for the whole
// of it.
std::function<void(const PlayerRecord&)> WindowIs(Window w, std::size_t clearedPeriod = 0) {
  return [=](const PlayerRecord& p) {
    EXPECT_EQ(p.Get(player::AvailableFromMonth), w.fromMonth);
    EXPECT_EQ(p.Get(player::AvailableFromDay), w.fromDay);
    EXPECT_EQ(p.Get(player::AvailableToMonth), w.toMonth);
    EXPECT_EQ(p.Get(player::AvailableToDay), w.toDay);
    if (clearedPeriod > 0) {
      EXPECT_EQ(p.Get(player::InactiveStartMonth, clearedPeriod), 0);
      EXPECT_EQ(p.Get(player::InactiveStopDay, clearedPeriod), 0);
    }
  };
}

TEST(PlayerLoadChecksTest, TheAvailabilityWindowFollowsTheInactivePeriods) {
  // A period touching the edge of the season is folded into the window and then cleared: January 1
  // to April 15 as period 1 moves the start to April 16, and June 1 to December 31 moves the end
  // to May 31. One inside the season, May 1 to 20, stays a period. A window with month 0 is
  // replaced whole, its usable June 6 included, except while statistics transactions run.
  RunPlayerLoadCases({
      {"no window", 3, WithWindow({0, 5, 6, 6}), WindowIs({1, 1, 12, 31})},
      {"season starting inactive", 3, WithPeriod(1, 1, 1, 4, 15), WindowIs({4, 16, 12, 31}, 1)},
      {"inactive to the end of February", 3, WithPeriod(1, 1, 1, 2, 28), WindowIs({3, 1, 12, 31}, 1)},
      {"inactive from June 1 to the end", 3, WithPeriod(2, 6, 1, 12, 31), WindowIs({1, 1, 5, 31}, 2)},
      {"inactive from March 1 to the end", 3, WithPeriod(4, 3, 1, 12, 31), WindowIs({1, 1, 2, 28}, 4)},
      // A period over the whole season leaves one day at the edge, not the whole season.
      {"whole season as period 1", 3, WithPeriod(1, 1, 1, 12, 31), WindowIs({12, 31, 12, 31}, 1)},
      {"whole season as period 2", 3, WithPeriod(2, 1, 1, 12, 31), WindowIs({1, 1, 1, 1}, 2)},
      {"old record loses its periods", 3, WithPeriod(3, 5, 1, 5, 20, false),
       [](const PlayerRecord& p) {
         // The wipe also writes the marker, so it happens once: periods entered after this load
         // are kept by the next.
         EXPECT_EQ(p.Get(player::InactiveStartMonth, 3), 0);
         EXPECT_EQ(p.Get(player::InactivePeriodsMarker), 99);
       }},
      {"marked record keeps its periods", 3, WithPeriod(3, 5, 1, 5, 20),
       [](const PlayerRecord& p) {
         EXPECT_EQ(p.Get(player::InactiveStartMonth, 3), 5);
         EXPECT_EQ(p.Get(player::InactiveStopDay, 3), 20);
       }},
      {"April has 30 days", 3, WithWindow({4, 31, 4, 31}), WindowIs({4, 30, 4, 30})},
      {"October and December end on the 31st", 3, WithWindow({10, 30, 12, 30}), WindowIs({10, 31, 12, 31})},
      {"one season's start", 3,
       [](PlayerRecord& p) {
         // WithWindow returns an edit, which is applied to the record at once here, so that the
         // year and the window are set in one case.
         p.Set(player::Year, 1961);
         WithWindow({1, 31, 12, 31})(p);
       },
       WindowIs({1, 1, 12, 31})},
      {"left alone while statistics transactions run", 3, WithWindow({0, 5, 6, 6}), WindowIs({0, 5, 6, 6}),
       [](FixtureLeague&) { TeamLoader().StatsTransactionsInProgress = true; }},
  });
}

// Today is May 10 in every case, and the dates are chosen around it. The two flags part only for
// the inactive list, which takes a player out of the game without making him unavailable for the
// day. The window counts only with transaction dates on and not in the exhibition case, the injury
// only with a game in progress.
TEST(PlayerLoadChecksTest, TheDaysFlags) {
  struct Case {
    const char* name;
    std::function<void(PlayerRecord&)> edit;
    bool transactionDates;
    const char* gameType;
    const char* gameInProgress;
    int outOfGame;
    int unavailable;
  };
  // The window opens one day after today, the closest miss there is.
  auto fromMay11 = WithWindow({5, 11, 12, 31});
  auto onInactiveList = [](PlayerRecord& p) { p.Set(player::Inactive, 1); };
  // May 1 to 20 has today, May 10, inside it.
  auto inPeriodToday = WithPeriod(2, 5, 1, 5, 20);
  auto injuredUntilMay12 = [](PlayerRecord& p) {
    p.Set(player::InjuredUntilMonth, 5);
    p.Set(player::InjuredUntilDay, 12);
  };
  const std::vector<Case> cases = {
      {"before the window", fromMay11, true, "L", "N", 1, 1},
      {"before the window, no transaction dates", fromMay11, false, "L", "N", 0, 0},
      {"before the window in an exhibition", fromMay11, true, "E", "Y", 0, 0},
      {"on the inactive list", onInactiveList, false, "L", "N", 1, 0},
      {"inside an inactive period", inPeriodToday, true, "L", "N", 1, 1},
      {"injured during a game", injuredUntilMay12, false, "L", "Y", 1, 1},
      {"injured, no game in progress", injuredUntilMay12, false, "L", "N", 0, 0},
      {"available", [](PlayerRecord&) {}, true, "L", "Y", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a league of its own, so an edited player or period cannot carry over into the
    // next one.
    FixtureLeague league;
    League().rules.LeagueRules.Set(lr::UseTransactionDates, c.transactionDates ? 1 : 0);
    League().teams.GameType = GameKindOfLetter(c.gameType);
    Game().GameInProgress = std::string_view(c.gameInProgress) == "Y";
    engine::TheGame().Today.month = 5;
    engine::TheGame().Today.day = 10;
    c.edit(league.Player(3));
    // The edit reaches the load through the written files, so Write has to come after it and
    // before LoadPlayerStages.
    league.Write();
    // Loads club 1 into slot 2, which is why the flags are read at index 2. A failed load ends the
    // whole test, since the flags would mean nothing.
    ASSERT_TRUE(league.LoadPlayerStages(1, 2));
    EXPECT_EQ(TeamLoader().OutOfGame[2][3], c.outOfGame);
    EXPECT_EQ(TeamLoader().UnavailableToday[2][3], c.unavailable);
    // Place 4 was not edited, so a flag set for the whole slot instead of one place is caught
    // here.
    EXPECT_EQ(TeamLoader().OutOfGame[2][4], 0);
  }
}

TEST(PlayerLoadChecksTest, PlatoonLimitsOfShortRelievers) {
  // 40 games in relief; 20 of 100 batters faced were left-handed.
  auto reliever = [](int outs, const char* throws, bool marked) {
    // Outs decide the innings a game: 60 outs are 20 innings over 40 games, or 0.5, and 150 outs
    // are 50 innings, or 1.25. Batters faced are at bats plus walks, 16 + 4 = 20 left-handed and
    // 70 + 10 = 80 right-handed; the hits are already among the at bats.
    return [=](PlayerRecord& p) {
      p.Set(player::Throws, throws);
      p.Pitching(1).Set(pl::Games, 40);
      p.Pitching(1).Set(pl::GamesStarted, 0);
      p.Pitching(1).Set(pl::OutsPitched, outs);
      p.PitchingAllowed(1).Set(bl::AtBats, 16);
      p.PitchingAllowed(1).Set(bl::Hits, 4);
      p.PitchingAllowed(1).Set(bl::Walks, 4);
      p.PitchingAllowed(4).Set(bl::AtBats, 70);
      p.PitchingAllowed(4).Set(bl::Hits, 18);
      p.PitchingAllowed(4).Set(bl::Walks, 10);
      p.Set(player::PlatoonLimitsMarker, marked ? 11 : 0);
      // A limit that the reckoning would not give. It drops to 0 when the limits are worked out
      // afresh and stays 1 when the marker 11 says they are already set, so the cases can tell the
      // two apart.
      p.Set(player::LimitVsRightHitters, 1);
    };
  };
  auto limits = [](int left, int right) {
    return [=](const PlayerRecord& p) {
      EXPECT_EQ(p.Get(player::LimitVsLeftHitters), left);
      EXPECT_EQ(p.Get(player::LimitVsRightHitters), right);
      // The marker is expected even where both limits come out 0, so "no limit" counts as a
      // settled answer and is not worked out again.
      EXPECT_EQ(p.Get(player::PlatoonLimitsMarker), 11);
    };
  };
  RunPlayerLoadCases({
      {"half an inning a game", 2, reliever(60, "R", false), limits(1, 0)},
      {"over an inning a game", 2, reliever(150, "R", false), limits(0, 0)},
      {"left-handed", 2, reliever(60, "L", false), limits(0, 0)},
      {"already set", 2, reliever(60, "R", true), limits(0, 1)},
  });
}

TEST(PlayerLoadChecksTest, TheParkOfAnOldClubIsMovedOnce) {
  FixtureLeague league;
  league.Team(41).Set(team::Year, 1950);
  league.Team(41).Set(team::ParkNumber, 53);
  // A marker of 0 means the repair is still due; the load answers it with 55.
  league.Manager(41).Set(records::manager::ParkRepairMarker, 0);
  league.Write();
  ASSERT_TRUE(league.LoadPlayerStages(41));
  EXPECT_EQ(FixtureLeague::LoadedTeam(41).Get(team::ParkNumber), 995);
  // The players' home park has to follow the club's. Places 1, 4 and 100 cover both ends of the
  // roster and one between.
  for (int place : {1, 4, 100}) EXPECT_EQ(FixtureLeague::Loaded(place).Get(player::HomePark), 995);
  EXPECT_EQ(League().teams.ManagerTable[41].Get(records::manager::ParkRepairMarker), 55);
  // The marker is set: a second load leaves the park the file holds.
  ASSERT_TRUE(league.LoadPlayerStages(41));
  // The move from 53 to 995 changed the loaded records but not the team file, so the second load
  // reads 53 again, and the marker kept in the manager table stops another move.
  EXPECT_EQ(FixtureLeague::LoadedTeam(41).Get(team::ParkNumber), 53);
}

// The same year, park and marker as club 41, so the club number alone makes the difference. The
// marker stays 0 as well: a club that is passed over is not marked as repaired.
TEST(PlayerLoadChecksTest, AClubOfTheFirstLeagueKeepsItsPark) {
  FixtureLeague league;
  league.Team(2).Set(team::Year, 1950);
  league.Team(2).Set(team::ParkNumber, 53);
  league.Manager(2).Set(records::manager::ParkRepairMarker, 0);
  league.Write();
  ASSERT_TRUE(league.LoadPlayerStages(2));
  EXPECT_EQ(FixtureLeague::LoadedTeam(2).Get(team::ParkNumber), 53);
  EXPECT_EQ(League().teams.ManagerTable[2].Get(records::manager::ParkRepairMarker), 0);
}

// The power ratings take slugging as the stat line shows it, three places
// rounded; it is worked out without writing the text, so every line a season
// can hold must read back as its text would.
TEST(PlayerLoadChecksTest, SluggingIsTakenAsItsLineShowsIt) {
  PlayerRecord p;
  auto line = p.Batting(1);
  for (int atBats = 1; atBats <= 700; ++atBats) {
    // Up to four bases an at bat, but no more than 1100 in all, a cap that cuts in above 275 at
    // bats. That makes 620,000 lines.
    for (int totalBases = 0; totalBases <= 4 * atBats && totalBases <= 1100; ++totalBases) {
      line.Set(bl::AtBats, atBats);
      // With no doubles, triples or home runs in the fresh record, each hit is one base, so hits
      // alone can stand for any total, even one above the at bats.
      line.Set(bl::Hits, totalBases);
      const double shown =
          totalBases == 0 ? 0 : platform::Val(platform::Format(static_cast<double>(totalBases) / atBats, "#.###"));
      // The comparison is exact, not near: 2 bases in 3 at bats must give the very double that
      // reading the text .667 gives. ASSERT stops at the first mismatch, which keeps a wrong
      // rounding from filling the output.
      ASSERT_EQ(LineSlugging(line), shown) << totalBases << " in " << atBats;
    }
  }
  // The line still holds the 1100 hits of the last round, so this asks for 0 where the plain
  // quotient would divide by zero.
  line.Set(bl::AtBats, 0);
  EXPECT_EQ(LineSlugging(line), 0);
}

}  // namespace
}  // namespace halvar::league
