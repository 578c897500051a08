// The roster form's availability on the roster date, its calendar, the
// active/inactive move and the general manager's limit command.
#include "rosters/roster_form.h"

#include <gtest/gtest.h>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/availability.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "rosters/roster_form_print.h"
#include "rosters/roster_form_state.h"
#include "support/fixture_league.h"

namespace halvar::rosters {
namespace {

namespace player = records::player;
namespace lr = records::league_rules;

// Tests who can play on a given date, first on bare player records and then through the roster
// form over a loaded fixture club. The table test fills a record, asks UnavailableOnDate and
// compares the answer. The form tests share global state: the roster date in the league rules, the
// highlighted player, the loader's per-player flags and the game-in-progress switch, so each sets
// what it depends on before the call. Fixture dialogs record messages and questions and supply the
// answers that ToggleActive waits for.
struct DateCase {
  const char* name;
  void (*fill)(records::PlayerRecord&);
  league::AvailabilityTests tests;
  int month, day;
  bool unavailable;
};

void FromJune15(records::PlayerRecord& p) {
  p.Set(player::AvailableFromMonth, 6);
  p.Set(player::AvailableFromDay, 15);
}
void ToAugust31(records::PlayerRecord& p) {
  p.Set(player::AvailableToMonth, 8);
  p.Set(player::AvailableToDay, 31);
}
// Fills period 1, with the arguments as start month, start day, stop month, stop day. Both end
// days belong to the period, so July 1 and July 10 count as out.
void Period(records::PlayerRecord& p, int sm, int sd, int em, int ed) {
  p.Set(player::InactiveStartMonth, 1, sm);
  p.Set(player::InactiveStartDay, 1, sd);
  p.Set(player::InactiveStopMonth, 1, em);
  p.Set(player::InactiveStopDay, 1, ed);
}
void July1To10(records::PlayerRecord& p) { Period(p, 7, 1, 7, 10); }
// The start falls later in the year than the stop, so no date lies between them: December 1 is
// past October 15 but also past March 1.
void October15ToMarch1(records::PlayerRecord& p) { Period(p, 10, 15, 3, 1); }
// July 5 would lie between 7/0 and 7/10 by plain comparison; the zero day has to void the period.
void StartDayZero(records::PlayerRecord& p) { Period(p, 7, 0, 7, 10); }
// The date stored is the day he is back, not his last day out: May 19 is unavailable, May 20 is
// not.
void InjuredToMay20(records::PlayerRecord& p) {
  p.Set(player::InjuredUntilMonth, 5);
  p.Set(player::InjuredUntilDay, 20);
}
// Month 99 lies beyond the calendar. Compared as a plain date it would keep him out on January 1
// and on every other day.
void RestMark(records::PlayerRecord& p) {
  p.Set(player::InjuredUntilMonth, 99);
  p.Set(player::InjuredUntilDay, 31);
}

// An open window from January 1 to December 31, so that a case about a period or an injury isn't
// decided by the window. The fill functions then narrow it or add to it.
records::PlayerRecord WholeYear() {
  records::PlayerRecord p;
  p.Set(player::AvailableFromMonth, 1);
  p.Set(player::AvailableFromDay, 1);
  p.Set(player::AvailableToMonth, 12);
  p.Set(player::AvailableToDay, 31);
  return p;
}

constexpr league::AvailabilityTests kAll{.window = true, .periods = true, .injury = true};
// The window and the periods stay off here, which is why June 14 counts as available although
// FromJune15 opens a day later.
constexpr league::AvailabilityTests kInjuryOnly{.injury = true};

TEST(PlayerAvailability, WindowsPeriodsAndInjuriesOnTheirEdges) {
  const DateCase cases[] = {
      {"day before the window opens", FromJune15, kAll, 6, 14, true},
      {"first day of the window", FromJune15, kAll, 6, 15, false},
      {"last day of the window", ToAugust31, kAll, 8, 31, false},
      {"day after the window", ToAugust31, kAll, 9, 1, true},
      {"window ignored without transaction dates", FromJune15, kInjuryOnly, 6, 14, false},
      {"period's first day", July1To10, kAll, 7, 1, true},
      {"period's last day", July1To10, kAll, 7, 10, true},
      {"day before the period", July1To10, kAll, 6, 30, false},
      {"day after the period", July1To10, kAll, 7, 11, false},
      {"period over the year's end never applies", October15ToMarch1, kAll, 12, 1, false},
      {"period with a start day 0 is empty", StartDayZero, kAll, 7, 5, false},
      {"periods ignored, window kept", FromJune15, {.window = true, .injury = true}, 6, 14, true},
      {"periods switched off", July1To10, {.window = true, .injury = true}, 7, 5, false},
      {"injured the day before he is back", InjuredToMay20, kInjuryOnly, 5, 19, true},
      {"back on the injury's end day", InjuredToMay20, kInjuryOnly, 5, 20, false},
      {"a rest mark is no injury date", RestMark, kInjuryOnly, 1, 1, false},
      {"no date yet: the window shuts nobody out", FromJune15, kAll, 0, 0, false},
      {"no date yet: nor a period", July1To10, kAll, 0, 0, false},
  };
  for (const DateCase& c : cases) {
    // A new record for each case keeps one case's dates out of the next.
    records::PlayerRecord p = WholeYear();
    c.fill(p);
    EXPECT_EQ(league::UnavailableOnDate(p, c.month, c.day, c.tests), c.unavailable) << c.name;
  }
}

// The club the fixture loads: club 1 in team slot 1.
constexpr LoadedClub kShown{1, 1};

class RosterFormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    league_.Write();
    ASSERT_TRUE(league_.Load(1, 1));
    league::Game().SideTeamNumber[1] = 1;
    // The game state is global and one test below turns it on. ResetDate changes nothing during a
    // game, so it must be off before each test.
    league::Game().GameInProgress = false;
  }
  // Returns the live rules by reference, so a change counts from the next call on without writing
  // or loading the league again.
  records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }
  testing::FixtureLeague league_;
};

TEST_F(RosterFormFixture, ResetDateUsesTheRosterDateAndTheRules) {
  records::PlayerRecord& p = testing::FixtureLeague::Loaded(3);
  FromJune15(p);
  records::PlayerRecord& hurt = testing::FixtureLeague::Loaded(4);
  InjuredToMay20(hurt);
  auto& loader = league::TeamLoader();
  loader.OutOfGame[1][101] = 7;  // past the roster: left alone
  // May 19 is before player 3's window opens on June 15 and one day before player 4 is back, so
  // both have a reason to be out.
  league::League().rules.RosterMonth = 5;
  league::League().rules.RosterDay = 19;

  Rules().Set(lr::UseTransactionDates, std::uint8_t{0});
  ResetDate(kShown);
  EXPECT_EQ(loader.UnavailableToday[1][3], 0) << "the window needs transaction dates";
  EXPECT_EQ(loader.UnavailableToday[1][4], 1) << "the injury counts whatever the rules";
  EXPECT_EQ(loader.OutOfGame[1][4], 1);

  Rules().Set(lr::UseTransactionDates, std::uint8_t{1});
  ResetDate(kShown);
  EXPECT_EQ(loader.UnavailableToday[1][3], 1);
  EXPECT_EQ(loader.OutOfGame[1][101], 7);

  league::Game().GameInProgress = true;
  // July 19 is inside player 3's window, so a working reset would clear his flag. That it stays 1
  // shows the call did nothing.
  league::League().rules.RosterMonth = 7;
  ResetDate(kShown);
  EXPECT_EQ(loader.UnavailableToday[1][3], 1) << "nothing changes during a game";
}

TEST_F(RosterFormFixture, CalendarMovesStartAMonthOnItsFirst) {
  UpdateCalendarDates(kShown, 6, 20);
  EXPECT_FALSE(CalendarDateClick(kShown, 6, 20)) << "the date shown already";
  // The month differs from the one shown, so the clicked 31 is dropped for the 1st. The new date
  // goes both to the rules and to the manager's record, where PickDisplayDate looks first.
  EXPECT_TRUE(CalendarDateClick(kShown, 5, 31));
  EXPECT_EQ(league::League().rules.RosterMonth, 5);
  EXPECT_EQ(league::League().rules.RosterDay, 1);
  const records::ManagerRecord& m = league::League().teams.ManagerTable[1];
  EXPECT_EQ(m.Get(records::manager::RosterDateMonth), 5);
  EXPECT_EQ(m.Get(records::manager::RosterDateDay), 1);
}

TEST_F(RosterFormFixture, PickDisplayDateTakesAValidStoredDateElseKeepsTheShownOneElseAprilFirst) {
  records::ManagerRecord& m = league::League().teams.ManagerTable[1];
  auto& rules = league::League().rules;
  m.Set(records::manager::RosterDateMonth, std::uint8_t{2});
  // February 30 still counts as a stored date; its day is pulled back to 28 instead of the whole
  // date being refused.
  m.Set(records::manager::RosterDateDay, std::uint8_t{30});
  PickDisplayDate(kShown);
  EXPECT_EQ(rules.RosterMonth, 2);
  EXPECT_EQ(rules.RosterDay, 28);
  // A stored month of 13 or a day of 0 is no date: the one shown stays.
  struct Case {
    int storedMonth, storedDay;
  };
  for (const Case c : {Case{13, 10}, Case{6, 0}}) {
    m.Set(records::manager::RosterDateMonth, static_cast<std::uint8_t>(c.storedMonth));
    m.Set(records::manager::RosterDateDay, static_cast<std::uint8_t>(c.storedDay));
    // July 12 differs from both the stored values and the April 1 fallback, so the checks can tell
    // which source was used.
    rules.RosterMonth = 7;
    rules.RosterDay = 12;
    PickDisplayDate(kShown);
    EXPECT_EQ(rules.RosterMonth, 7) << c.storedMonth << "/" << c.storedDay;
    EXPECT_EQ(rules.RosterDay, 12) << c.storedMonth << "/" << c.storedDay;
  }
  // With no date shown yet either, April 1.
  rules.RosterMonth = 0;
  rules.RosterDay = 0;
  // The manager's record still holds 6/0 from the last pass of the loop, so neither source has a
  // usable date.
  PickDisplayDate(kShown);
  EXPECT_EQ(rules.RosterMonth, 4);
  EXPECT_EQ(rules.RosterDay, 1);
}

TEST_F(RosterFormFixture, ActiveInactiveHonoursTheDemotionLimit) {
  records::PlayerRecord& p = testing::FixtureLeague::Loaded(3);
  Rules().Set(lr::Option, std::uint8_t{2});
  // Two demotions with a maximum of two: reaching the limit is enough to refuse the next one.
  p.Set(player::Demotions, std::uint8_t{2});
  RosterForm().HighlightedPlayer = 3;
  EXPECT_FALSE(ToggleActive(1));
  EXPECT_TRUE(league_.dialogs.Mentions(" has already been demoted the league maximum of 2 times!"));
  EXPECT_EQ(p.Get(player::Inactive), 0);

  p.Set(player::Inactive, std::uint8_t{1});
  // Highlighted again for the second move; a successful move resets the highlight to 0, as the
  // last check shows.
  RosterForm().HighlightedPlayer = 3;
  EXPECT_TRUE(ToggleActive(1)) << "activating is never limited";
  EXPECT_EQ(p.Get(player::Inactive), 0);
  EXPECT_EQ(RosterForm().HighlightedPlayer, 0);
}

TEST_F(RosterFormFixture, DeactivationCountsOnlyOnceTheClubHasPlayed) {
  records::PlayerRecord& p = testing::FixtureLeague::Loaded(3);
  // Set once, outside the loop, because the second pass relies on the first move having cleared
  // it.
  p.Set(player::AlwaysActiveIfAvailable, std::uint8_t{1});
  for (int played : {0, 1}) {
    auto& team = league::League().teams.TeamTable[1];
    team.Set(records::team::Wins, played);
    team.Set(records::team::Losses, 0);
    p.Set(player::Inactive, std::uint8_t{0});
    p.Set(player::Demotions, std::uint8_t{0});
    // Emptied on each pass, so the count checked after the loop belongs to the second move alone.
    league_.dialogs.questions.clear();
    RosterForm().HighlightedPlayer = 3;
    ASSERT_TRUE(ToggleActive(1));
    EXPECT_EQ(p.Get(player::Inactive), 1);
    // The count equals played because that is 0 or 1: no demotion is counted at 0-0, one after a
    // single win.
    EXPECT_EQ(p.Get(player::Demotions), played);
    EXPECT_EQ(league::TeamLoader().OutOfGame[1][3], 1);
  }
  EXPECT_EQ(p.Get(player::AlwaysActiveIfAvailable), 0);
  ASSERT_EQ(league_.dialogs.questions.size(), 1u) << "the first move cleared the preference: one question";
}

TEST_F(RosterFormFixture, ANoAnswerChangesNothing) {
  records::PlayerRecord& p = testing::FixtureLeague::Loaded(3);
  p.Set(player::OnlyInEmergency, std::uint8_t{1});
  p.Set(player::Inactive, std::uint8_t{1});
  // With the default off, each question gets the answer below, here a no.
  league_.dialogs.useDefault = false;
  league_.dialogs.answer = false;
  RosterForm().HighlightedPlayer = 3;
  EXPECT_FALSE(ToggleActive(1));
  EXPECT_EQ(p.Get(player::OnlyInEmergency), 1);
  EXPECT_EQ(p.Get(player::Inactive), 1);
  // Zero means nobody is highlighted, and the move stops with a message.
  RosterForm().HighlightedPlayer = 0;
  EXPECT_FALSE(ToggleActive(1));
  EXPECT_TRUE(league_.dialogs.Mentions("You must highlight a player!"));
}

TEST_F(RosterFormFixture, LimitCommandNeedsTheLeaguesLimit) {
  Rules().Set(lr::RosterLimitIndex, std::uint8_t{0});
  EXPECT_FALSE(RosterLimitByComputerGM(kShown, 1));
  EXPECT_TRUE(league_.dialogs.Mentions("This league does not have an opening day roster limit!"));
  // Index 0 means no limit. The opening day index is still 0 as well, so the September message
  // shows that the second argument, 1 or 2, picks the limit.
  Rules().Set(lr::SeptRosterLimitIndex, std::uint8_t{0});
  EXPECT_FALSE(RosterLimitByComputerGM(kShown, 2));
  EXPECT_TRUE(league_.dialogs.Mentions("This league does not have a September 1st roster limit!"));
}

TEST_F(RosterFormFixture, PrintoutShowsTheTabsPlayersTheCardAndTheCharts) {
  // Lineup 6 has player 3 batting first at position 8; the manager's next lineup against
  // right-handers below must name the same 6.
  league_.Player(3).Set(player::SavedLineupOrder, 6, 1);
  league_.Player(3).Set(player::SavedLineupPosition, 6, 8);
  league_.Manager(1).Set(records::manager::NextLineupVsRight, std::uint8_t{6});
  // SetUp has already written and loaded the league, so these later edits to the fixture need
  // another write before PrintRoster can see them.
  league_.Write();
  std::string error;
  const auto pitchers = PrintRoster({.team = 1, .tab = "pitchers", .month = 7, .day = 4}, error);
  ASSERT_TRUE(pitchers) << error;
  EXPECT_NE(pitchers->find("roster date 7/4"), std::string::npos);
  EXPECT_NE(pitchers->find("Quintrand"), std::string::npos);
  EXPECT_EQ(pitchers->find("Pellow, Orrin"), std::string::npos) << "a batter on the pitchers' tab";
  const auto setup = pitchers->find("Setup vs L");
  ASSERT_NE(setup, std::string::npos);
  // Skips to the line after the heading and compares its first 11 characters.
  EXPECT_EQ(pitchers->substr(pitchers->find('\n', setup) + 1, 11), "1  R Moskby") << "the charts the load leaves";
  const auto manager = PrintRoster({.team = 1, .tab = "Manager"}, error);
  ASSERT_TRUE(manager) << error;
  const auto vsRight = manager->find("Next Lineup Vs RHP");
  ASSERT_NE(vsRight, std::string::npos);
  // The search starts at the heading, so a Pellow printed earlier on the page can't satisfy it.
  EXPECT_NE(manager->find("Pellow", vsRight), std::string::npos) << *manager;

  struct Refused {
    RosterPrintRequest request;
    const char* says;
  };
  for (const Refused& r : {Refused{{.team = 1, .tab = "Lineups"}, "no tab 'Lineups'"},
                           Refused{{.team = 1, .month = 2, .day = 40}, "the date 2/40"},
                           Refused{{.team = 81}, "team 81 could not be loaded"}}) {
    EXPECT_FALSE(PrintRoster(r.request, error));
    // The error string is reused, but the three expected texts differ, so a message left from the
    // case before would fail here.
    EXPECT_NE(error.find(r.says), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace halvar::rosters
