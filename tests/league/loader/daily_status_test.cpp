// The daily roster status: recent dates, the estimate of a full outing, the
// rest rules, and the day's counts of a loaded club's pitchers.
#include "league/loader/daily_status.h"

#include <gtest/gtest.h>

#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/pitch_count_figures.h"
#include "league/files/team_slots.h"
#include "records/lineup_record.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {

namespace bl = records::batting_line;
namespace pc = records::pitch_count;
namespace pl = records::pitching_line;
namespace pr = records::player;
namespace sg = records::schedule_game;

constexpr int kSlot = 1;
constexpr int kTeam = 12;

class DailyStatusTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    formulas::SeedRandom(3);
    League().teams.GameType = league::GameKind::League;
    League().teams.SeasonLengthFactor = 1;
    Game().SideTeamNumber[kSlot] = kTeam;
  }

  records::PlayerRecord& Player(int p) { return TeamLoader().GamePlayers[kSlot][static_cast<std::size_t>(p)]; }
  records::PitchCountRecord& Calendar(int p) {
    return TeamLoader().PitchCountRecords[kSlot][static_cast<std::size_t>(p)];
  }
  std::int32_t Permanent(int p) { return DailyStatus().PermanentEPC[kSlot][static_cast<std::size_t>(p)]; }
  std::int32_t GameCount(int p) { return DailyStatus().GameEPC[kSlot][static_cast<std::size_t>(p)]; }

  void AddScore(int visitor, int home, int month, int day) {
    ScheduleState& s = League().schedule;
    auto& score = s.ScoresTable[static_cast<std::size_t>(++s.ScoresCount)];
    score.Set(sg::VisitorTeam, visitor);
    score.Set(sg::HomeTeam, home);
    score.Set(sg::Month, month);
    score.Set(sg::Day, day);
  }

  GameDay today_;  // the game's day the calls are for

  void StartGame(int month, int day) {
    Game().GameInProgress = true;
    today_.month = month;
    today_.day = day;
  }

  // A club pitcher with a real and a replay line.
  void MakePitcher(int p, int games, int starts, int battersFaced, int outs, int replayGames, int year = 2005) {
    records::PlayerRecord& r = Player(p);
    r.Set(pr::TeamNumber, kTeam);
    r.Set(pr::Year, year);
    r.Set(pr::League, 2);
    r.Set(pr::ArmCondition, 4);
    r.Set(pr::PermanentPitchCountMark, 9);
    r.Pitching(1).Set(pl::Games, games);
    r.Pitching(1).Set(pl::GamesStarted, starts);
    r.Pitching(1).Set(pl::BattersFaced, battersFaced);
    r.Pitching(1).Set(pl::OutsPitched, outs);
    r.Pitching(2).Set(pl::Games, replayGames);
    DailyStatus().UsageSeasonGames[kSlot][static_cast<std::size_t>(p)] = 162;
    PitchCountFigure(p, kSlot, 3) = 3.8;
  }

  void SetRecentDates(int month, int day) {
    DailyStatusState& d = DailyStatus();
    for (int k = 1; k <= 4; ++k) {
      d.RecentPitchMonth[static_cast<std::size_t>(k)] = month;
      d.RecentPitchDay[static_cast<std::size_t>(k)] = day - k + 1;
    }
  }
};

// --- recent dates ----------------------------------------------------------------

TEST_F(DailyStatusTest, RecentDatesWalkBackFromTheCurrentDate) {
  struct Case {
    const char* what;
    int month, day;
    bool scoreToday, internet;
    int slot;
    std::array<int, 8> dates;  // month and day of dates 1 to 4
  } cases[] = {
      {"played today", 5, 2, true, false, 1, {5, 2, 5, 1, 4, 30, 4, 29}},
      {"no game today", 5, 2, false, false, 1, {5, 1, 4, 30, 4, 29, 4, 28}},
      {"head-to-head game ignores today's score", 5, 2, true, true, 1, {5, 1, 4, 30, 4, 29, 4, 28}},
      {"slot 3 ignores today's score", 5, 2, true, false, 3, {5, 1, 4, 30, 4, 29, 4, 28}},
      {"March 1 steps into a 28-day February", 3, 1, false, false, 1, {2, 28, 2, 27, 2, 26, 2, 25}},
      {"no date counts from April 1", 0, 0, false, false, 1, {3, 31, 3, 30, 3, 29, 3, 28}},
      {"January 1 steps to month 0", 1, 1, false, false, 1, {0, 30, 0, 29, 0, 28, 0, 27}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    League().schedule.ScoresCount = 0;
    if (c.scoreToday) AddScore(30, kTeam, c.month, c.day);
    Game().SideTeamNumber[static_cast<std::size_t>(c.slot)] = kTeam;
    today_.headToHead = c.internet;
    StartGame(c.month, c.day);
    SetRecentPitchDates(c.slot, today_);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(DailyStatus().RecentPitchMonth[static_cast<std::size_t>(k)], c.dates[static_cast<std::size_t>(2 * k - 2)]);
      EXPECT_EQ(DailyStatus().RecentPitchDay[static_cast<std::size_t>(k)], c.dates[static_cast<std::size_t>(2 * k - 1)]);
    }
  }
}

TEST_F(DailyStatusTest, OutsideAGameTheRecentDatesKeepTheirValues) {
  SetRecentDates(6, 10);
  today_.month = 8;
  today_.day = 20;
  SetRecentPitchDates(kSlot, today_);
  EXPECT_EQ(DailyStatus().RecentPitchMonth[1], 6);
  EXPECT_EQ(DailyStatus().RecentPitchDay[4], 7);
}

TEST_F(DailyStatusTest, NothingChangesWithoutValidRecentDatesOrWhileSuppressed) {
  MakePitcher(1, 30, 30, 900, 600, 10);
  Player(1).Set(pr::RecentPitches, 1, 44);
  Calendar(1).Set(pc::PitchesByDate(5, 1), 90);
  struct Case {
    const char* what;
    bool inGame;
    int month, day;
    int preview, box;
  } cases[] = {
      {"outside a game before any date was set", false, 5, 2, 0, 0},
      {"January 1 in a game", true, 1, 1, 0, 0},
      {"opening page preview", true, 5, 2, 1, 0},
      {"box score showing", true, 5, 2, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DailyStatus().RecentPitchMonth.fill(0);
    DailyStatus().RecentPitchDay.fill(0);
    DailyStatus().PermanentEPC[kSlot][1] = 77;
    DailyStatus().OpeningPagePreview = c.preview;
    DailyStatus().BoxReportShowing = c.box;
    Game().GameInProgress = c.inGame;
    today_.month = c.month;
    today_.day = c.day;
    UpdateDailyRosterStatus(kTeam, kSlot, today_);
    EXPECT_EQ(Permanent(1), 77);
    EXPECT_EQ(Player(1).Get(pr::RecentPitches, 1), 44);
  }
}

// --- the estimate --------------------------------------------------------------------

TEST_F(DailyStatusTest, EstimateOfAFullOuting) {
  PitchEstimateInput workhorse;  // 30 starts, 10 complete games, 1985
  workhorse.G = 30;
  workhorse.GS = 30;
  workhorse.CG = 10;
  workhorse.BF = 900;
  workhorse.OUTS = 600;
  workhorse.BB = 60;
  workhorse.K = 150;
  workhorse.PPB = 3.8;
  workhorse.Year = 1985;
  workhorse.League = 2;
  workhorse.SG = 162;
  // 120.84, raised to 124 by the complete games, no control bonus, x 0.92 for no replay games.
  EXPECT_EQ(EstimatePitchCount(workhorse).E, 114);

  PitchEstimateInput closer;  // 2005 reliever with 25 saves
  closer.G = 60;
  closer.SV = 25;
  closer.BF = 300;
  closer.OUTS = 210;
  closer.PPB = 3.8;
  closer.Year = 2005;
  closer.League = 2;
  closer.SG = 162;
  EXPECT_EQ(EstimatePitchCount(closer).E, 25);  // 20.14 raised for the saves
  closer.OUTS = 270;
  EXPECT_EQ(EstimatePitchCount(closer).E, 50);  // more than 1.3 innings a game

  // Three straight days: 30 + 25 + 20 rests him, 30 + 25 + 19 does not.
  PitchEstimateInput tired = closer;
  tired.P = {0, 30, 25, 20, 0};
  const PitchEstimate rested = EstimatePitchCount(tired);
  EXPECT_EQ(rested.R, 0);
  EXPECT_EQ(rested.E, 0);
  tired.P[3] = 19;
  EXPECT_GT(EstimatePitchCount(tired).E, 0);

  // Seasons before 1970 get at most 10 more: 1915 would get 8.1 + 4.0.
  PitchEstimateInput old = workhorse;
  old.Year = 1915;
  old.CG = 0;
  old.BF = 1000;  // 33.3 batters a game: 134.3
  const PitchEstimate early = EstimatePitchCount(old);
  old.Year = 1970;
  const PitchEstimate late = EstimatePitchCount(old);
  EXPECT_NEAR(early.R - late.R, 10 * 0.92, 1e-9);  // the early-season ramp scales the bonus too
}

TEST_F(DailyStatusTest, EstimateWindowMeasures) {
  PitchEstimateInput e;
  e.G = 50;
  e.BF = 250;
  e.OUTS = 150;
  e.PPB = 3.8;
  e.Year = 2010;
  e.League = 2;
  e.SG = 0;  // not yet worked out: a full season
  e.P = {0, 18, 0, 0, 0};
  e.SecondGameOfDay = true;  // P1 is today's first game
  PitchEstimate w = EstimatePitchCount(e);
  EXPECT_EQ(w.N, 2);
  EXPECT_NEAR(w.L, 34.2, 1e-9);
  EXPECT_EQ(w.SG, 162);
  e.SecondGameOfDay = false;
  w = EstimatePitchCount(e);
  EXPECT_EQ(w.N, 1);
  EXPECT_NEAR(w.L, 21.6, 1e-9);

  // An opener skips the starter floors: without it he would be raised to 85.
  PitchEstimateInput opener;
  opener.G = 20;
  opener.GS = 10;
  opener.BF = 150;
  opener.OUTS = 90;  // 1.5 innings a game
  opener.PPB = 3.8;
  opener.Year = 2019;
  opener.League = 2;
  opener.SG = 162;
  const PitchEstimate o = EstimatePitchCount(opener);
  EXPECT_TRUE(o.O);
  EXPECT_LT(o.E, 80);
  opener.Year = 2017;
  const PitchEstimate notOpener = EstimatePitchCount(opener);
  EXPECT_FALSE(notOpener.O);
  EXPECT_GE(notOpener.E, 80);  // raised to 90, then the early-season ramp
}

// --- the rest rules --------------------------------------------------------------------

PitcherDayInput Starter1995(std::array<double, 5> recent) {
  PitcherDayInput in;
  PitchEstimateInput& e = in.estimate;
  e.G = 35;  // U1 = 35 / 162 = 0.216
  e.GS = 35;
  e.BF = 875;
  e.OUTS = 632;
  e.rG = 13;  // U2 / U1 = 1.00 with 60 team games: no era or pace adjustment
  e.rGS = 13;
  e.rOUTS = 234;
  e.Year = 1995;
  e.League = 1;
  e.SG = 162;
  e.PPB = 3.75;
  e.P = recent;
  in.ArmCondition = 4;
  in.TG = 60;
  in.M = 1;
  return in;
}

TEST_F(DailyStatusTest, StarterRestsTheDayAfterAStart) {
  const PitcherDay pitched = JudgePitcherDay(Starter1995({0, 95, 0, 0, 0}));
  EXPECT_EQ(pitched.PermanentEPC, 0);

  const PitcherDay rested = JudgePitcherDay(Starter1995({0, 0, 0, 20, 0}));
  EXPECT_EQ(rested.estimate.E, 110);
  EXPECT_EQ(rested.PermanentEPC, 110);  // 20 pitches three days ago is not above 0.4 x 110
}

// A starter the rotation clears sooner than his real starts' spacing (one
// start in 3.4 games rests him three dates; the replay's slow pace lets him go
// after two) is on short rest; one cleared at his usual spacing is not.
TEST_F(DailyStatusTest, AStarterClearedBeforeHisUsualRestIsOnShortRest) {
  const auto busy = [](std::array<double, 5> recent) {
    PitcherDayInput in = Starter1995(recent);
    in.estimate.G = 48;  // U1 = 0.296
    in.estimate.GS = 48;
    in.estimate.rG = 8;  // U2 / U1 = 0.90 in 30 team games: two dates' rest
    in.estimate.rGS = 8;
    in.estimate.rOUTS = 144;
    in.TG = 30;
    return in;
  };
  const PitcherDay early = JudgePitcherDay(busy({0, 0, 0, 100, 0}));
  EXPECT_GT(early.PermanentEPC, 0);
  EXPECT_TRUE(early.StartedWithinUsualRest);
  const PitcherDay usual = JudgePitcherDay(busy({0, 0, 0, 0, 100}));
  EXPECT_GT(usual.PermanentEPC, 0);
  EXPECT_FALSE(usual.StartedWithinUsualRest);
  // A short relief outing is no start.
  EXPECT_FALSE(JudgePitcherDay(busy({0, 0, 0, 20, 0})).StartedWithinUsualRest);
  // Nor is a reliever ever on short rest.
  PitcherDayInput reliever = busy({0, 0, 0, 100, 0});
  reliever.estimate.GS = 5;
  EXPECT_FALSE(JudgePitcherDay(reliever).StartedWithinUsualRest);
}

TEST_F(DailyStatusTest, CloserWhoPitchedThreeStraightDaysKeepsAShortOuting) {
  PitcherDayInput in;
  PitchEstimateInput& e = in.estimate;
  e.G = 65;
  e.SV = 30;
  e.BF = 423;
  e.OUTS = 250;
  e.rG = 40;
  e.rOUTS = 100;
  e.Year = 2005;
  e.League = 2;
  e.SG = 162;  // PACE 65
  e.PPB = 3.5;
  e.P = {0, 12, 12, 12, 0};
  in.ArmCondition = 4;
  in.TG = 100;
  in.M = 1;
  const PitcherDay day = JudgePitcherDay(in);
  EXPECT_EQ(day.estimate.E, 26);
  EXPECT_NEAR(day.estimate.L, 38.4, 1e-9);
  EXPECT_NEAR(day.PACE, 65, 1e-9);
  EXPECT_EQ(day.PermanentEPC, 25);  // rested by pace, raised back to 25 as a closer
}

TEST_F(DailyStatusTest, WithoutReplayOrPlayoffGamesTheEstimateStands) {
  PitcherDayInput in = Starter1995({0, 95, 0, 0, 60});
  in.estimate.rG = 0;
  in.estimate.rGS = 0;
  in.estimate.rOUTS = 0;
  const PitcherDay fresh = JudgePitcherDay(in);
  EXPECT_GT(fresh.estimate.E, 90);
  EXPECT_EQ(fresh.PermanentEPC, RoundUpToFive(fresh.estimate.E));
  in.PlayoffGames = 1;  // a playoff appearance is a record
  EXPECT_EQ(JudgePitcherDay(in).PermanentEPC, 0);
}

TEST_F(DailyStatusTest, ArmConditionMovesALargeAllowance) {
  // 110 moves by -15 to +15; below 0.9 x 110 = 99 the final bound lifts it to 99, then 100.
  struct Case {
    int arm, change;
  } cases[] = {{1, -10}, {2, -10}, {3, -5}, {4, 0}, {0, 0}, {5, 5}, {6, 10}, {7, 15}};
  const PitcherDay normal = JudgePitcherDay(Starter1995({0, 0, 0, 20, 0}));
  for (const Case& c : cases) {
    PitcherDayInput in = Starter1995({0, 0, 0, 20, 0});
    in.ArmCondition = c.arm;
    EXPECT_EQ(JudgePitcherDay(in).PermanentEPC, normal.PermanentEPC + c.change) << c.arm;
  }
}

// --- the whole day ----------------------------------------------------------------------

TEST_F(DailyStatusTest, DayCopiesRecentPitchesAndCountsOnlyTheClubsPitchers) {
  StartGame(6, 15);
  MakePitcher(1, 30, 30, 900, 600, 10);
  Player(2).Set(pr::TeamNumber, kTeam);  // a batter
  MakePitcher(3, 30, 30, 900, 600, 10);
  Player(3).Set(pr::TeamNumber, 40);  // another club's pitcher in the slot
  for (int p : {1, 2, 3}) {
    Player(p).Set(pr::RecentPitches, 0, 9);
    Calendar(p).Set(pc::PitchesByDate(6, 14), 15);
    Calendar(p).Set(pc::PitchesByDate(6, 12), 30);
  }
  UpdateDailyRosterStatus(kTeam, kSlot, today_);
  for (int p : {1, 2, 3}) {
    EXPECT_EQ(Player(p).Get(pr::RecentPitches, 0), 9);  // element 0 is not the calendar's
    EXPECT_EQ(Player(p).Get(pr::RecentPitches, 1), 15);
    EXPECT_EQ(Player(p).Get(pr::RecentPitches, 2), 0);
    EXPECT_EQ(Player(p).Get(pr::RecentPitches, 3), 30);
  }
  EXPECT_EQ(Permanent(2), 0);
  EXPECT_EQ(Permanent(3), 0);
  EXPECT_EQ(DailyStatus().EmergencyOnly[kSlot][3], 0);
  EXPECT_GT(Permanent(1), 0);  // a resting starter gets his emergency count
  EXPECT_EQ(DailyStatus().EmergencyOnly[kSlot][1], 1);
}

TEST_F(DailyStatusTest, SecondGameOfADoubleheaderCountsTheFirstGamesPitches) {
  // No replay record: the day's count is his full estimate, 40 here.
  MakePitcher(1, 50, 0, 500, 300, 0);
  ScheduleState& s = League().schedule;
  s.ScheduleTable[7].Set(sg::GameOfDay, 2);
  DailyStatus().ScheduleGameIndex = 7;
  DailyStatus().TickerAvailable = true;
  AddScore(kTeam, 30, 6, 15);  // the first game, already posted
  StartGame(6, 15);
  Calendar(1).Set(pc::PitchesByDate(6, 15), 20);
  UpdateDailyRosterStatus(kTeam, kSlot, today_);
  EXPECT_EQ(Player(1).Get(pr::RecentPitches, 1), 20);
  EXPECT_EQ(Permanent(1), 30);  // round(40 - 13) = 27, up to 30
}

TEST_F(DailyStatusTest, SeventyFivePitchesTodayEndHisDay) {
  MakePitcher(1, 50, 0, 500, 300, 0);
  AddScore(kTeam, 30, 6, 15);
  StartGame(6, 15);
  Calendar(1).Set(pc::PitchesByDate(6, 15), 75);
  UpdateDailyRosterStatus(kTeam, kSlot, today_);
  EXPECT_EQ(DailyStatus().EmergencyOnly[kSlot][1], 1);  // the day's count went to 0
  EXPECT_LE(Permanent(1), 20);
}

TEST_F(DailyStatusTest, TheDailyLineupsPitcherStartsWhenRested) {
  // A 1990s starter who pitched four days ago rests by his rotation turn.
  MakePitcher(1, 20, 20, 500, 360, 5, 1995);
  StartGame(6, 15);
  Calendar(1).Set(pc::PitchesByDate(6, 11), 30);
  League().rules.LeagueRules.Set(records::league_rules::UseDailyLineups, 1);
  UpdateDailyRosterStatus(kTeam, kSlot, today_);
  EXPECT_EQ(DailyStatus().EmergencyOnly[kSlot][1], 1);

  TeamTableState& t = League().teams;
  records::SetDailyLineupEntry(t.ManagerTable[kTeam], t.LineupTable[kTeam], 6, 15, 9, 1, {1, 1});
  UpdateDailyRosterStatus(kTeam, kSlot, today_);
  EXPECT_EQ(DailyStatus().EmergencyOnly[kSlot][1], 0);
  EXPECT_EQ(Permanent(1), RoundUpToFive(DailyStatus().EstimatedPitchCount));
}

TEST_F(DailyStatusTest, LoadTimeRepairsAndUsageTargets) {
  MakePitcher(1, 20, 25, 500, 360, 30);
  records::PlayerRecord& r = Player(1);
  r.Set(pr::PermanentPitchCountMark, 0);
  r.Set(pr::PermanentPitchCount, 70);
  r.Set(pr::InningsTarget, 50);
  r.Set(pr::GamesTarget, 25);
  MakePitcher(2, 30, 0, 300, 200, 10);
  Player(2).Set(pr::PermanentPitchCount, 60);  // mark 9: a count the manager set stays
  StartGame(6, 15);
  UpdateDailyRosterStatus(kTeam, kSlot, today_);
  EXPECT_EQ(r.Pitching(1).Get(pl::GamesStarted), 20);  // never more starts than games
  EXPECT_EQ(r.Get(pr::PermanentPitchCountMark), 9);
  EXPECT_EQ(r.Get(pr::PermanentPitchCount), 0);
  EXPECT_EQ(Player(2).Get(pr::PermanentPitchCount), 60);
  EXPECT_EQ(Permanent(2), 60);
  EXPECT_EQ(GameCount(2), 60);
  EXPECT_EQ(DailyStatus().UsageTargetExceeded[kSlot][1], 1);  // 30 replay games above 25 x 1.01
  EXPECT_EQ(DailyStatus().UsageTargetExceeded[kSlot][2], 0);
}

}  // namespace
}  // namespace halvar::league
