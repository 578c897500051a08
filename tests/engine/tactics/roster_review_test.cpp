/*
 * Checks how the engine counts one club's roster by role and what the computer general manager's
 * review then does with the players. The first fixture arranges a club, runs the count and reads
 * the figures it leaves in the manager state. The second builds on it with fourteen visitors
 * before the first pitch; its review helper counts first and then lets the review move players up
 * or down through their inactive marks. The table tests set the state up again for each case,
 * because counts and reviews write to shared league, game and manager state. The last test runs
 * one scenario twice, with and without kept roster facts, and wants the same figures and the same
 * number of random draws.
 */
#include <gtest/gtest.h>

#include "records/lineup_record.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/manager/manager_common.h"
#include "engine/manager/lineups.h"
#include "engine/manager/manager_state.h"
#include "league/files/game_globals.h"
#include "engine/manager/roster_review.h"
#include "engine/pitch/game_setup.h"
#include "formulas/random.h"
#include "engine/core/game_state.h"
#include "league/files/rules.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "tactics_fixture.h"

namespace halvar {
namespace {

namespace pr = records::player;
namespace lr = records::league_rules;
using testing::R;

// Gives the count tests their helpers; the review fixture below inherits them. Players are changed
// in the league records, and the results are read back from the manager state after the count.
class RosterCountTest : public testing::TacticsTest {
 protected:
  static void Count(int slot = 1) {
    engine::CountRosterByRole(slot);
  }
  // Returns a reference to the live figures, so an expectation after a second count reads that
  // count's results and not the earlier ones.
  static const engine::RosterCounts& C() { return M().roster; }
  static void Injured(int side, int p, int month, int day) {
    Flag(side, p, pr::InjuredUntilMonth, month);
    Flag(side, p, pr::InjuredUntilDay, day);
  }
  // Only player `keep` of the visitors belongs to the club.
  static void OnlyOnClub(int keep) {
    // Everyone else is given team number 9, so a total of 1 can come from the kept player alone. A
    // `keep` of 0 matches nobody and empties the club, which the empty-club test uses.
    for (int p = 1; p <= 14; ++p)
      if (p != keep) Flag(1, p, pr::TeamNumber, 9);
  }
};

// Each case names the one man's fielding games by position. With 20 games at both 4 and 6 the role
// is 6; with 9 at 2 against 8 at 3 it is 2, so the higher position wins on equal games but not
// over more games.
TEST_F(RosterCountTest, TheRoleIsThePositionOfMostRealGamesTheHigherOnATie) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int role;
    const char* text;
  };
  // The two pitcher rows sit on either side of the line between the texts: 4 starts in 10 games
  // reads SP, 3 in 10 reads RP. Without fielding games the role is 0 and the text empty, yet the
  // man is still counted on the roster.
  const Case cases[] = {
      {"second and short alike", [] { RealGamesAt(1, 10, 4, 20); RealGamesAt(1, 10, 6, 20); }, 6, "IF"},
      {"catcher and first alike", [] { RealGamesAt(1, 10, 2, 8); RealGamesAt(1, 10, 3, 8); }, 3, "IF"},
      {"catcher", [] { RealGamesAt(1, 10, 2, 9); RealGamesAt(1, 10, 3, 8); }, 2, "C"},
      {"centre field", [] { RealGamesAt(1, 10, 8, 1); }, 8, "OF"},
      {"no fielding games", [] {}, 0, ""},
      {"pitcher with four starts in ten", [] { RealGamesAt(1, 10, 1, 10); RealPitching(1, 10, 10, 60, 4); }, 1, "SP"},
      {"pitcher with three starts in ten", [] { RealGamesAt(1, 10, 1, 10); RealPitching(1, 10, 10, 60, 3); }, 1, "RP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BeforeGame();
    OnlyOnClub(10);
    c.arrange();
    Count();
    EXPECT_EQ(C().RosterPlayerCount, 1);
    EXPECT_EQ(C().AvailablePlayerCount, 1);
    EXPECT_EQ(C().PlayerRole[10], c.role);
    EXPECT_EQ(C().PlayerRoleText[10], c.text);
  }
}

// The starter count is stricter than the SP text: starts are measured against games plus one. Six
// starts in 10 games give 6/11, about 0.55, and do not count; six in 9 give 6/10 and do. A man
// with no games gives 0/1, so he reads SP but adds nothing to the starters.
TEST_F(RosterCountTest, StartersCountOnlyFromSixStartsInTenPlusOneGames) {
  struct Case {
    int games, starts;
    const char* text;
    int starter;
  };
  for (const Case c : {Case{0, 0, "SP", 0}, Case{10, 6, "SP", 0}, Case{9, 6, "SP", 1}}) {
    SCOPED_TRACE(std::to_string(c.games) + " games, " + std::to_string(c.starts) + " starts");
    BeforeGame();
    OnlyOnClub(10);
    // At least one game at position 1 keeps him a pitcher in the row with no pitching games;
    // otherwise he would have no role and could not be an available pitcher.
    RealGamesAt(1, 10, 1, std::max(c.games, 1));
    RealPitching(1, 10, c.games, 90, c.starts);
    Count();
    EXPECT_EQ(C().PlayerRoleText[10], c.text);
    EXPECT_EQ(C().AvailablePitcherCount, 1);
    EXPECT_EQ(C().AvailableStarterCount, c.starter);
  }
}

// An injured player counts as healed only while the roster window shows a
// date past his injury (months 2 to 12) and no game plays unseen; the loads
// of a game clear the injuries its date has passed.
TEST_F(RosterCountTest, AnInjuryCountsAsHealedOnlyInTheRosterWindowPastItsDate) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool inGame, window, quick;
    int available;
  };
  // The roster date is 5/10 and the game's date 6/15. An injury to 5/3 has passed with the window
  // shown, while one to 5/10 has not, so the date must be strictly later. The 6/1 row lies before
  // the game's date and still leaves him unavailable, which shows that the count does not heal by
  // that date.
  const Case cases[] = {
      {"fit", [] {}, false, false, false, 1},
      {"rest day", [] { Injured(1, 10, 99, 0); }, false, false, false, 1},
      {"healed before the roster date, window shown", [] { Injured(1, 10, 5, 3); }, false, true, false, 1},
      {"healed before the roster date, no window", [] { Injured(1, 10, 5, 3); }, false, false, false, 0},
      {"healed before it, window shown, a game played unseen", [] { Injured(1, 10, 5, 3); }, true, true, true, 0},
      {"January never heals here", [] { Injured(1, 10, 1, 20); }, false, true, false, 0},
      {"injured to the roster date", [] { Injured(1, 10, 5, 10); }, false, true, false, 0},
      {"injured past it", [] { Injured(1, 10, 7, 1); }, false, true, false, 0},
      {"past the game's date, no window", [] { Injured(1, 10, 6, 1); }, true, false, false, 0},
      {"inactive", [] { Flag(1, 10, pr::Inactive); }, false, false, false, 0},
      {"out of the game during it", [] { league::TeamLoader().OutOfGame[1][10] = 1; }, true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.inGame) {
      InGame({});
    } else {
      BeforeGame();
    }
    // The two dates differ on purpose: an injury between them tells which one the count compares
    // with.
    league::League().rules.RosterMonth = 5;
    league::League().rules.RosterDay = 10;
    engine::TheGame().Today.month = 6;
    engine::TheGame().Today.day = 15;
    league::Game().RosterWindowShown = c.window;
    engine::TheGame().QuickPlayOn = c.quick ? 1 : 0;
    OnlyOnClub(10);
    // The case is arranged after the setup and the dates, so that its marks are the last thing
    // written before the count.
    c.arrange();
    Count();
    EXPECT_EQ(C().AvailablePlayerCount, c.available);
  }
}

// Player 10 carries just the out-of-game mark and loses it. Player 11 is also unavailable today,
// and that keeps his mark in place, so the count writes to the loader's table as well as reading
// it.
TEST_F(RosterCountTest, OutsideAGameTheOutOfGameMarkOfAnActivePlayerIsLifted) {
  BeforeGame();
  league::TeamLoader().OutOfGame[1][10] = 1;
  league::TeamLoader().OutOfGame[1][11] = 1;
  league::TeamLoader().UnavailableToday[1][11] = 1;
  Count();
  EXPECT_EQ(league::TeamLoader().OutOfGame[1][10], 0);
  EXPECT_EQ(league::TeamLoader().OutOfGame[1][11], 1);
}

TEST_F(RosterCountTest, AnEmptyClubCountsNothingAndASlotWithoutDayTablesIsNeverRead) {
  for (int slot : {1, 4}) {
    SCOPED_TRACE(slot);
    BeforeGame();
    // In the slot 4 round the visitors stay on their club, so the zeros there come from the slot
    // asked for and not from an emptied club. Both rounds must leave the same resting values: 1
    // for each position load, 2 for the average.
    if (slot == 1) OnlyOnClub(0);
    Count(slot);
    EXPECT_EQ(C().RosterPlayerCount, 0);
    EXPECT_EQ(C().AvailablePlayerCount, 0);
    for (int pos = 2; pos <= 9; ++pos) EXPECT_EQ(C().PositionLoad[Z(pos)], 1);
    EXPECT_EQ(C().AveragePositionLoad, 2);
    EXPECT_EQ(C().ThinRotation, 1);
    EXPECT_EQ(DrawsTaken(), 0u);
  }
}

// The line is at 30 outs: with 29 the man is measured at each of the positions 2 to 9, one draw
// apiece, and with 30 no number is drawn. The fifth draw belongs to position 6, where his 4 games
// are.
TEST_F(RosterCountTest, PositionMeasuresDrawEightTimesForFewerThanThirtyOutsPitched) {
  struct Case {
    int outs;
    unsigned draws;
  };
  for (const Case c : {Case{29, 8}, Case{30, 0}}) {
    SCOPED_TRACE(c.outs);
    BeforeGame();
    OnlyOnClub(10);
    RealGamesAt(1, 10, 6, 4);
    RealPitching(1, 10, 0, c.outs);
    // Thresholds 1..5 (catcher 6..10): he passes at short with 4 games against a draw of 4.
    if (c.draws) Script({R(5, 1), R(5, 1), R(5, 1), R(5, 1), R(5, 4), R(5, 1), R(5, 1), R(5, 1)});
    Count();
    EXPECT_EQ(DrawsTaken(), c.draws);
    EXPECT_EQ(C().PositionDepth[6], c.draws ? 1 : 0);
    // Replay at bats below eight tenths of the real: a fifth of his games.
    EXPECT_EQ(C().PositionLoad[6], c.draws ? 2 : 1);
  }
}

TEST_F(RosterCountTest, TheWorkhorseTestRunsOnlyDuringAGame) {
  // Kept as a lambda because it has to run after each setup: the same starter is arranged once
  // before a game and once during one, so the game state is what separates the two results.
  const auto starter = [] {
    OnlyOnClub(10);
    RealGamesAt(1, 10, 1, 30);
    RealPitching(1, 10, 30, 600, 30);
    league::DailyStatus().PermanentEPC[1][10] = 95;
    P(1, 10).Set(pr::PermanentPitchCount, std::uint8_t{95});
  };
  BeforeGame();
  starter();
  Count();
  EXPECT_EQ(C().WorkhorseStarter, 0);
  EXPECT_EQ(C().ThinRotation, 1);
  InGame({});
  starter();
  Count();
  EXPECT_EQ(C().WorkhorseStarter, 1);
  EXPECT_EQ(C().RotationStarts, 30);
  // Counting again without any change must still give 30 starts and not 60: the totals begin
  // afresh with each count.
  Count();
  EXPECT_EQ(C().RotationStarts, 30);
  EXPECT_EQ(DrawsTaken(), 0u);
}

// The review on the visitors, before the first pitch of a game set but not started.
class RosterReviewTest : public RosterCountTest {
 protected:
  void SetUp() override {
    RosterCountTest::SetUp();
    PreGame();
  }
  // Separate from SetUp so that table tests can return to this state for each case. The game is
  // set up, but not underway and in the first inning, which is the state in which the review may
  // move players.
  void PreGame() {
    InGame({});
    G().GameUnderway = false;
    G().Inning = 1;
    league::League().teams.TeamTable[1].Set(records::team::Year, std::int16_t{1990});
    league::League().rules.ActiveRosterLimit = 12;
    // Pitchers 1 and 10 to 12, catchers 2 and 13, the rest in the field; all with real games.
    for (int p = 1; p <= 14; ++p) {
      const bool pitcher = p == 1 || (p >= 10 && p <= 12);
      // Players 2 to 9 play the position of their own number, 13 is the second catcher and 14 a
      // fourth outfielder. That makes 4 pitchers, 2 catchers, 4 infielders and 4 outfielders:
      // fourteen men, two over the limit of 12 set above.
      const int pos = pitcher ? 1 : p == 13 ? 2 : p == 14 ? 7 : p;
      RealGamesAt(1, p, pos, 40);
      // Pitchers 1 and 10 start 30 of their 40 games and count as starters; 11 and 12 start none.
      // Their 300 outs are well past the 30 below which the count draws random numbers.
      if (pitcher) RealPitching(1, p, 40, 300, p == 1 || p == 10 ? 30 : 0);
      else RealBatting(1, p, 150, 40, 40);
    }
  }
  // The general manager is switched on in two places, the league rule and the club's own manager
  // record. Tests that set the state up again call this afterwards.
  static void GmOn() {
    Rule(lr::ComputerGM, 1);
    league::League().teams.ManagerTable[1].Set(records::manager::ComputerGM, std::uint8_t{1});
  }
  // The count comes first so that the review works from figures that match the marks just
  // arranged.
  static void Review() {
    engine::CountRosterByRole(1);
    engine::ReviewComputerRoster(1);
  }
  // Reads the inactive marks directly, independent of the engine's own count, so the two can be
  // checked against each other.
  static int ActiveCount() {
    int n = 0;
    for (int p = 1; p <= 14; ++p) n += P(1, p).Get(pr::Inactive) == 0 ? 1 : 0;
    return n;
  }
};

TEST_F(RosterReviewTest, TargetsFollowTheLimitTheYearAndThePreferences) {
  struct Case {
    int limit, year, preference;
    int starters, catchers;
  };
  // Starters rise with the club's year: 3 in 1900, 4 in 1976 and 5 from 1977. The last row sets a
  // preference of 11 pitchers; a preference of 0 leaves the pitcher target to the review, so no
  // fixed value is expected for it.
  for (const Case c : {Case{25, 1976, 0, 4, 2}, Case{25, 1977, 0, 5, 2}, Case{25, 1900, 0, 3, 2}, Case{25, 1990, 11, 5, 2}}) {
    SCOPED_TRACE(std::to_string(c.limit) + "/" + std::to_string(c.year) + "/" + std::to_string(c.preference));
    PreGame();
    league::League().rules.ActiveRosterLimit = c.limit;
    league::League().teams.TeamTable[1].Set(records::team::Year, static_cast<std::int16_t>(c.year));
    league::League().teams.ManagerTable[1].Set(records::manager::RosterPreferences, 1, static_cast<std::uint8_t>(c.preference));
    Review();
    const auto& gm = M().gm;
    if (c.preference) {
      EXPECT_EQ(gm.PitcherTarget, c.preference);
    }
    EXPECT_EQ(gm.StarterTarget, c.starters);
    EXPECT_EQ(gm.CatcherTarget, c.catchers);
    // Infielders get four sevenths of what is left, rounded, and outfielders the remainder, so the
    // four targets add up to the limit. With a limit of 25, 11 pitchers and 2 catchers, 12 remain:
    // 12 * 4 / 7 is 6.86, giving 7 infielders and 5 outfielders.
    const int rest = c.limit - gm.PitcherTarget - gm.CatcherTarget;
    EXPECT_EQ(gm.InfielderTarget, static_cast<int>(rest * 4 / 7.0 + 0.5));
    EXPECT_EQ(gm.OutfielderTarget, c.limit - gm.PitcherTarget - gm.CatcherTarget - gm.InfielderTarget);
  }
}

TEST_F(RosterReviewTest, WithoutTheGeneralManagerOnlyTheStandingRulesApply) {
  Flag(1, 11, pr::Inactive);
  Flag(1, 11, pr::AlwaysActiveIfAvailable);
  // No real games at all: made inactive.
  RealPitching(1, 14, 0);
  RealBatting(1, 14, 0, 0, 0);
  Review();
  EXPECT_EQ(P(1, 11).Get(pr::Inactive), 0);
  EXPECT_EQ(P(1, 14).Get(pr::Inactive), 1);
  // One man came up and one went down, which leaves 13 active. That is one over the limit of 12,
  // and without the general manager nobody is sent down for it.
  EXPECT_EQ(ActiveCount(), 13);
}

TEST_F(RosterReviewTest, TheGeneralManagerBringsTheRosterToTheLimit) {
  struct Case {
    int limit;
    int inactive;  // visitors made inactive first
  };
  // The rows cover both directions. From fourteen active, limits of 12 and 13 send down two and
  // one; with six down, eight are active and four must come up; with three down and a limit of 14,
  // all three return.
  for (const Case c : {Case{12, 0}, Case{13, 0}, Case{12, 6}, Case{14, 3}}) {
    SCOPED_TRACE(std::to_string(c.limit) + " with " + std::to_string(c.inactive) + " down");
    PreGame();
    GmOn();
    for (int p = 14; p > 14 - c.inactive; --p) Flag(1, p, pr::Inactive);
    league::League().rules.ActiveRosterLimit = c.limit;
    // Remembered before the review, so the check below can tell a man the review sent down from
    // one the test made inactive itself, who was given no out-of-game mark.
    std::set<int> wereActive;
    for (int p = 1; p <= 14; ++p)
      if (P(1, p).Get(pr::Inactive) == 0) wereActive.insert(p);
    Review();
    // The review has changed the marks since the last count, so the available players are counted
    // anew before the comparison.
    engine::CountRosterByRole(1);
    EXPECT_EQ(M().roster.AvailablePlayerCount, c.limit);
    EXPECT_EQ(ActiveCount(), c.limit);
    // Whoever went down is out of the game and cannot enter it.
    for (int p = 1; p <= 14; ++p) {
      if (wereActive.count(p) && P(1, p).Get(pr::Inactive) == 1) {
        EXPECT_EQ(league::TeamLoader().OutOfGame[1][Z(p)], 1) << p;
      }
    }
  }
}

TEST_F(RosterReviewTest, NobodyInTodaysLineupIsSentDownDuringAGame) {
  GmOn();
  // A limit of 9 could be met only by sending down players of the lineup.
  league::League().rules.ActiveRosterLimit = 9;
  Review();
  for (int p = 1; p <= 9; ++p) EXPECT_EQ(P(1, p).Get(pr::Inactive), 0) << p;
  // Some of players 10 to 14 must have gone down; otherwise a review that did nothing would pass
  // as well.
  EXPECT_LT(ActiveCount(), 14);
}

// Before the day's lineup is set, the inactive players today's daily lineup
// names come up, marked, and stay up whatever the limit asks. An active one
// it names is not looked at; the club's other marks stay as its last review
// left them, and another club's marks never fall on its players.
TEST_F(RosterReviewTest, TheInactivePlayersTodaysDailyLineupNamesComeUpAndStay) {
  GmOn();
  // The day's lineup is emptied so that places already held in the game do not protect anybody;
  // players 13 and 14 have to be kept by the daily lineup.
  G().BattingOrder[1] = {};
  G().SlotPositions[1] = {};
  G().FieldersByPosition[1] = {};
  Rule(lr::UseDailyLineups, 1);
  engine::TheGame().Today.month = 5;
  engine::TheGame().Today.day = 10;
  auto& teams = league::League().teams;
  // The pair is player and position: 13 catches and 14 plays position 7, both made inactive below,
  // while 5 is already active.
  records::SetDailyLineupEntry(teams.ManagerTable[1], teams.LineupTable[1], 5, 10, 1, 1, {13, 2});
  records::SetDailyLineupEntry(teams.ManagerTable[1], teams.LineupTable[1], 5, 10, 2, 1, {14, 7});
  records::SetDailyLineupEntry(teams.ManagerTable[1], teams.LineupTable[1], 5, 10, 3, 1, {5, 5});
  P(1, 13).Set(pr::Inactive, std::uint8_t{1});
  P(1, 14).Set(pr::Inactive, std::uint8_t{1});
  auto& gm = engine::ComputerManager().gm;
  const int club = league::Game().SideTeamNumber[1], other = league::Game().SideTeamNumber[2];
  // The kept marks are indexed by club number. With equal numbers the marks planted for the two
  // clubs would fall in one row and the test could not tell them apart.
  ASSERT_NE(club, other);
  auto& marks = gm.InDailyLineup;
  marks = {};
  // The working marks start with the other club's 5 and the kept row of this club with 9. After
  // the review 5 must be gone and 9 present, so the working marks are filled from the club's own
  // row before 13 and 14 are added.
  marks[5] = 1;  // left by the other club's review
  gm.DailyLineupMarks = {};
  gm.DailyLineupMarks[other][5] = 1;
  gm.DailyLineupMarks[club][9] = 1;  // left by this club's earlier review
  league::League().rules.ActiveRosterLimit = 6;
  Review();
  EXPECT_LT(ActiveCount(), 14);
  EXPECT_EQ(P(1, 13).Get(pr::Inactive), 0);
  EXPECT_EQ(P(1, 14).Get(pr::Inactive), 0);
  EXPECT_EQ(marks[13], 1);
  EXPECT_EQ(marks[14], 1);
  EXPECT_EQ(marks[5], 0) << "an active player is not looked at";
  EXPECT_EQ(marks[9], 1) << "the marks of the others stay";
  EXPECT_EQ(gm.DailyLineupMarks[club][13], 1) << "kept for the club's next review";
  EXPECT_EQ(gm.DailyLineupMarks[club][5], 0);
  EXPECT_EQ(gm.DailyLineupMarks[other][5], 1) << "another club's marks are its own";
  // Making the game's lineups leaves the general manager's marks to his next review.
  engine::PrepareBothLineups();
  EXPECT_EQ(engine::ComputerManager().gm.DailyLineupMarks[club][13], 1);
  EXPECT_EQ(engine::ComputerManager().gm.InDailyLineup[14], 1);
}

TEST_F(RosterReviewTest, SendDownsCountAsInactivationsOnlyOnceTheClubHasPlayed) {
  // A limit of 13 sends one man down in both rounds. Without a win his demotion count stays 0;
  // with three wins the move is recorded in it.
  for (int wins : {0, 3}) {
    SCOPED_TRACE(wins);
    PreGame();
    GmOn();
    league::League().teams.TeamTable[1].Set(records::team::Wins, static_cast<std::int16_t>(wins));
    league::League().rules.ActiveRosterLimit = 13;
    Review();
    int demotions = 0;
    for (int p = 1; p <= 14; ++p) demotions += P(1, p).Get(pr::Demotions);
    EXPECT_EQ(ActiveCount(), 13);
    if (wins) {
      EXPECT_GE(demotions, 14 - ActiveCount());
    } else {
      EXPECT_EQ(demotions, 0);
    }
  }
}

TEST_F(RosterReviewTest, AfterTheFirstPitchTheReviewMovesNobody) {
  // Each entry changes a single sign of a started game, and the state is set up again in between,
  // so each must stop the review by itself. A limit of 10 against fourteen active men gives it a
  // reason to act.
  const std::function<void()> started[] = {
      [] { G().GameUnderway = true; },
      [] { G().Outs = 1; },
      [] { G().BasesOccupied = "1"; },
      [] { G().Balls = 1; },
      [] { G().Inning = 2; },
  };
  for (const auto& start : started) {
    PreGame();
    GmOn();
    league::League().rules.ActiveRosterLimit = 10;
    start();
    Review();
    EXPECT_EQ(ActiveCount(), 14);
  }
}

TEST_F(RosterReviewTest, ACatcherCallUpTakesTheInactiveCatcher) {
  Flag(1, 13, pr::Inactive);
  Flag(1, 12, pr::Inactive);
  // The call-up is run directly, without the review, so the test supplies what it works from: a
  // fresh count, a pitcher target and the wanted role. Pitcher 12 is inactive too, to show that
  // the role decides.
  engine::CountRosterByRole(1);
  M().gm.PitcherTarget = 4;
  M().gm.CallUpRole = "C";
  engine::CallUpPlayer(1);
  EXPECT_EQ(P(1, 13).Get(pr::Inactive), 0);
  EXPECT_EQ(P(1, 12).Get(pr::Inactive), 1);
  EXPECT_EQ(M().gm.MovedThisReview[13], 1);
}

TEST_F(RosterReviewTest, OnlyPlayersLeftWithInactivationsToSpareAreCandidates) {
  Flag(1, 12, pr::Inactive);
  Flag(1, 13, pr::Inactive);
  Flag(1, 14, pr::Inactive);
  Flag(1, 13, pr::Demotions, 2);
  Injured(1, 14, 7, 1);
  // With an allowance of 2, player 13 has used both his demotions and 14 is injured until 7/1,
  // which leaves 12 alone on the list.
  Rule(lr::Option, 2);
  engine::BuildCallUpCandidates(1);
  EXPECT_EQ(M().gm.CallUpCandidates, std::vector<std::int32_t>{12});
}

// The byte beside the active mark is spare: whatever it holds, an inactive
// player is a candidate and the review fills the limit with him, leaving the
// byte as it was read.
TEST_F(RosterReviewTest, TheSpareByteBesideTheActiveMarkHoldsNobodyDown) {
  GmOn();
  Flag(1, 12, pr::Inactive);
  Flag(1, 13, pr::Inactive);
  Flag(1, 13, pr::Reserved56, 1);
  engine::BuildCallUpCandidates(1);
  EXPECT_EQ(M().gm.CallUpCandidates, (std::vector<std::int32_t>{12, 13}));
  // A limit equal to the whole club can be met only if both inactive men come up.
  league::League().rules.ActiveRosterLimit = 14;
  Review();
  EXPECT_EQ(P(1, 12).Get(pr::Inactive), 0);
  EXPECT_EQ(P(1, 13).Get(pr::Inactive), 0);
  EXPECT_EQ(P(1, 13).Get(pr::Reserved56), 1);
}

// What a count leaves, every figure and text of it, for comparing two counts.
std::vector<std::string> CountSummary() {
  using engine::tactics::Z;
  const engine::RosterCounts& c = engine::ComputerManager().roster;
  std::vector<std::string> out;
  for (int v : {c.RosterPlayerCount, c.AvailablePlayerCount, c.AvailablePitcherCount, c.AvailableStarterCount,
                c.AvailableCatcherCount, c.AvailableInfielderCount, c.AvailableOutfielderCount, c.AveragePositionLoad,
                c.WorkhorseStarter, c.RotationStarts, c.ThinRotation, c.PitchingWorkload[0], c.PitchingWorkload[1],
                c.BattingWorkload[0], c.BattingWorkload[1]})
    out.push_back(std::to_string(v));
  for (int pos = 2; pos <= 9; ++pos)
    out.push_back(std::to_string(c.PositionDepth[Z(pos)]) + "/" + std::to_string(c.PositionLoad[Z(pos)]));
  // The out-of-game mark is included because a count outside a game can lift it, and that effect
  // has to agree between two counts as well.
  for (int p = 1; p <= 14; ++p)
    out.push_back(std::to_string(c.PlayerRole[Z(p)]) + std::string(c.PlayerRoleText[Z(p)]) +
                  std::to_string(league::TeamLoader().OutOfGame[1][Z(p)]));
  return out;
}

// Kept facts may save reading but must not change a result. The summaries and the number of draws
// have to agree whether or not a KeptRosterFacts object is alive, even when a player is moved
// between two counts or the second count is for the other club.
TEST_F(RosterReviewTest, KeptFactsCountAsAFreshReadWhateverTheReviewMoves) {
  struct Case {
    const char* name;
    int slot;
    bool inGame;
    std::function<void()> move;
  };
  const Case cases[] = {
      {"nothing moves", 1, true, [] {}},
      {"a fielder sent down", 1, true, [] {
         Flag(1, 5, pr::Inactive);
         league::TeamLoader().OutOfGame[1][5] = 1;
       }},
      {"a pitcher called up", 1, true, [] {
         Flag(1, 11, pr::Inactive, 0);
         league::TeamLoader().OutOfGame[1][11] = 0;
       }},
      {"an out-of-game mark lifted by the count itself", 1, false, [] { Flag(1, 12, pr::Inactive, 0); }},
      {"the other club counted meanwhile", 2, true, [] { Flag(1, 5, pr::Inactive); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> summary[2];
    std::uint64_t draws[2] = {};
    for (int kept = 0; kept <= 1; ++kept) {
      PreGame();
      league::Game().GameInProgress = c.inGame;
      // The other club gets a man with fielding and batting games, so that the case counting slot
      // 2 has something to measure.
      RealGamesAt(2, 3, 3, 20);
      RealBatting(2, 3, 80, 20, 20);
      Flag(1, 11, pr::Inactive);
      league::TeamLoader().OutOfGame[1][11] = 1;
      Flag(1, 12, pr::Inactive);
      league::TeamLoader().OutOfGame[1][12] = 1;
      // Both runs start from the same seed after the same setup; a different stream of numbers
      // could change the position depths without any fault in the facts.
      formulas::SeedRandom(31);
      const std::uint64_t before = DrawsTaken();
      // Built for slot 1 in the second run and held through both counts and the move between them;
      // it ends with the loop body, so nothing is carried into the next case.
      std::optional<engine::KeptRosterFacts> facts;
      if (kept) facts.emplace(1);
      Count(1);
      c.move();
      Count(c.slot);
      summary[kept] = CountSummary();
      draws[kept] = DrawsTaken() - before;
    }
    EXPECT_EQ(summary[1], summary[0]);
    EXPECT_EQ(draws[1], draws[0]);
    // The scenario must draw at all, or the equal draw counts above would show nothing.
    EXPECT_GT(draws[0], 0u);
  }
}

}  // namespace
}  // namespace halvar
