// The "Default Manager" window's lists, scope and run.
#include "rosters/default_manager_dialog.h"

#include <gtest/gtest.h>

#include <optional>

#include "league/ratings/default_manager_fixture.h"
#include "league/files/game_globals.h"
#include "league/ratings/saved_lineups.h"
#include "support/fixture_league.h"

namespace halvar::testing {
namespace {

namespace mgr = records::manager;
namespace player = records::player;
using Category = league::DefaultManagerCategory;

// "Create Lineups" as the window binds it, counting the clubs it builds for.
int gLineupsBuilt = 0;
int gClubOfSlotOne = 0;  // as the builder found it
// Passed to GenerateClick as the lineup builder. It ignores its argument and notes which club
// stands in side 1 at the moment of the call, so a test can check what was set up before building
// began. The counter is a global that outlives a test, so a test that reads it zeroes it first.
bool CountLineupsBuilt(int) {
  ++gLineupsBuilt;
  gClubOfSlotOne = league::Game().SideTeamNumber[1];
  return true;
}

class DefaultManagerWindow : public DefaultManagerClub {
 protected:
  // The city is stored with a trailing blank. The captions tested below read "Generate Harrowgate
  // Manager" and "HARROWGATE", so they also check that the blank is trimmed.
  void SetUp() override {
    DefaultManagerClub::SetUp();
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    Team().Set(records::team::City, "Harrowgate ");
    Team().Set(records::team::BackgroundColor, 0x102030);
    Team().Set(records::team::ForegroundColor, 0x405060);
  }
  league::DefaultManagerWindow& W() { return league::DefaultManagersWindow(); }

  TestDialogs dialogs;
  // Declared after dialogs and therefore destroyed before it, so the binding ends while the object
  // it refers to still exists. It is optional because the binding is made in SetUp, after the base
  // fixture has been set up.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(DefaultManagerWindow, ListsAreFilledOnceWhenTheWindowLoads) {
  league::default_managers::Show(league::kDefaultManagerScopeAll, 0);
  EXPECT_EQ(W().OffenseList[7].entries[1], "9th Or later");
  EXPECT_EQ(W().OffenseList[11].entries[6], "Very Often!");
  EXPECT_EQ(W().OffenseList[10].entries.size(), 7u);
  // Index 0 is padding, since the roster lists are numbered from 1. A size includes the "No
  // Preference" entry at 0, so list 3 with six entries runs up to "5".
  const std::size_t rosterSizes[] = {0, 21, 16, 6, 16, 16};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(W().RosterPrefList[k].entries.size(), rosterSizes[k]) << k;
  EXPECT_EQ(W().RosterPrefList[3].entries.back(), "5");
  EXPECT_EQ(W().PullStarterList.entries.size(), 11u);
  EXPECT_EQ(W().PullStarterList.entries[1], "1 run");
  EXPECT_EQ(W().PullStarterList.entries[10], "10 runs");
  EXPECT_EQ(W().PullStarterList.entries[0], std::string(53, '-'));
  // Entry 0 is the hyphen line and entry 1 clears, so the pitch counts begin at entry 2. They fit
  // steps of five: a later test uses entry 6 as 70 pitches for starters (50 + 4 * 5) and as 30 for
  // relievers (10 + 4 * 5).
  EXPECT_EQ(W().StarterEpcList.entries[2], "50 pitches");
  EXPECT_EQ(W().StarterEpcList.entries.back(), "150 pitches");
  EXPECT_EQ(W().RelieverEpcList.entries[2], "10 pitches");
  EXPECT_EQ(W().RelieverEpcList.entries.size(), 31u);

  // Hidden, not unloaded: ticks and pitcher choices stay for the next opening.
  W().Tick(Category::Usage110) = true;
  W().StarterEpcList.shown = 4;
  league::default_managers::CancelClick();
  EXPECT_FALSE(W().Visible);
  // Reopened with the other scope, so the tick and the choice must survive a change of scope as
  // well as the hiding.
  league::default_managers::Show(league::kDefaultManagerScopeOne, kTeam);
  EXPECT_TRUE(W().IsTicked(Category::Usage110));
  EXPECT_EQ(W().StarterEpcList.shown, 4);
}

// Opening the window for one club also writes to its manager record. Setting 2 holding 12 becomes
// 3, "Average", and the era 7 becomes 3. Setting 5 holding 8 is left as it is and its list shows
// nothing (-1), which is why the storing step has to skip such a list.
TEST_F(DefaultManagerWindow, OneClubShowsItsOwnSettingsRepaired) {
  Manager().Set(mgr::OffenseSettings, 2, 12);  // "Steal 2nd"
  Manager().Set(mgr::OffenseSettings, 5, 8);   // beyond the list, kept
  Manager().Set(mgr::OffenseSettings, 7, 5);
  Manager().Set(mgr::StrategyEra, 7);
  Manager().Set(mgr::SecondStrategyEra, 2);
  Manager().Set(mgr::RosterPreferences, 1, 12);
  league::default_managers::Show(league::kDefaultManagerScopeOne, kTeam);
  EXPECT_EQ(W().CommandCaption, "Generate Harrowgate Manager");
  EXPECT_EQ(W().SettingsApplyCaption, "Settings apply to HARROWGATE");
  EXPECT_EQ(W().SettingsApplyBackColor, 0x102030);
  EXPECT_EQ(W().SettingsApplyForeColor, 0x405060);
  EXPECT_EQ(W().OffenseList[2].ShownText(), "Average");
  EXPECT_EQ(Manager().Get(mgr::OffenseSettings, 2), 3);
  EXPECT_EQ(W().OffenseList[5].shown, -1);
  EXPECT_EQ(W().OffenseList[7].ShownText(), "5th or later");
  EXPECT_EQ(Manager().Get(mgr::StrategyEra), 3);
  EXPECT_EQ(Manager().Get(mgr::SecondStrategyEra), 2);
  EXPECT_EQ(W().RosterPrefList[1].ShownText(), "12");

  // Storing: a list that shows nothing leaves its setting alone.
  league::default_managers::OffenseSettings(kTeam);
  EXPECT_EQ(Manager().Get(mgr::OffenseSettings, 5), 8);
  EXPECT_EQ(Manager().Get(mgr::OffenseSettings, 7), 5);
}

TEST_F(DefaultManagerWindow, AllClubsStartFromTheDefaults) {
  league::default_managers::Show(league::kDefaultManagerScopeAll, 0);
  EXPECT_EQ(W().CommandCaption, "Generate Managers For All Teams");
  EXPECT_EQ(W().SettingsApplyCaption, "Settings apply to ALL teams.");
  // Index 0 is padding and expected[i] is the entry shown by list i. The same table is compared
  // with the club's record further down, because the entry number itself is what gets stored.
  const int expected[] = {0, 3, 3, 3, 3, 3, 3, 4, 4, 2, 3, 3, 3, 2, 3, 3, 3, 3, 2, 3, 3};
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(W().OffenseList[i].shown, expected[i]) << i;
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(W().RosterPrefList[k].ShownText(), "No Preference");
  // The lists were filled without a club, and the club is named only here, so these calls copy the
  // window's choices into whichever club they are given.
  league::default_managers::OffenseSettings(kTeam);
  league::default_managers::DefenseSettings(kTeam);
  league::default_managers::RosterSettings(kTeam);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(Manager().Get(mgr::OffenseSettings, i), expected[i]) << i;
  EXPECT_EQ(Manager().Get(mgr::RosterPreferences, 2), 0);
}

TEST_F(DefaultManagerWindow, GlobalPitcherSettingsForStartersAndRelievers) {
  struct Case {
    // At most one of the two counts is nonzero in a case, so their sum is the pitch count expected
    // after the run.
    int g, gs, starterCount, relieverCount;
  };
  // Starters start more than half their games, relievers fewer than half rounded up.
  const Case cases[] = {{10, 5, 0, 0}, {11, 6, 70, 0}, {11, 5, 0, 30}, {30, 0, 0, 30}, {30, 30, 70, 0}};
  league::default_managers::Show(league::kDefaultManagerScopeOne, kTeam);
  W().StarterEpcList.shown = 6;   // 70 pitches
  W().RelieverEpcList.shown = 6;  // 30 pitches
  W().PullStarterList.shown = 4;
  W().PullRelieverList.shown = 2;
  W().PullWhenTiredList.shown = 1;
  int place = 1;
  // The cases take places 1 to 5. With 10 games and 5 starts a pitcher is neither kind: 5 is not
  // more than half, nor fewer than it. With 11 games half is 5.5, rounded up to 6, so 6 starts
  // make a starter and 5 a reliever.
  for (const Case& c : cases) {
    Join(place);
    Pitch(place, {.g = c.g, .gs = c.gs, .er = 10, .outs = 60});
    ++place;
  }
  Join(place);  // no real pitching: untouched, though he pitched in replay games
  P(place).Pitching(2).Set(dm::pl::Games, 4);
  // A nonzero value is planted so that a skipped pitcher can be told from one whose count was
  // cleared.
  P(place).Set(player::PermanentPitchCount, 45);
  Join(place + 1, "R", "R", kSlot, 2);  // another club's
  // With 30 starts in 30 games he would get the starters' 70 pitches if the club were not checked.
  Pitch(place + 1, {.g = 30, .gs = 30});

  league::default_managers::GlobalPitcherSettings(kTeam, kSlot);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const Case& c = cases[k - 1];
    EXPECT_EQ(Byte(k, player::PermanentPitchCount), c.starterCount + c.relieverCount);
    // The three pull settings go to both kinds alike, and also to the first pitcher, who counts as
    // neither and gets no pitch count.
    EXPECT_EQ(Byte(k, player::PullStarterAfterRuns), 4);
    EXPECT_EQ(Byte(k, player::PullRelieverAfter), 2);
    EXPECT_EQ(Byte(k, player::PullWhenTired), 1);
  }
  EXPECT_EQ(Byte(6, player::PermanentPitchCount), 45);
  EXPECT_EQ(Byte(6, player::PullStarterAfterRuns), 0);
  EXPECT_EQ(Byte(7, player::PermanentPitchCount), 0);

  // The hyphen lines change nothing; "Clear Permanent Settings" clears every pitcher.
  W().StarterEpcList.shown = 0;
  W().RelieverEpcList.shown = 0;
  W().PullStarterList.shown = 0;
  league::default_managers::GlobalPitcherSettings(kTeam, kSlot);
  EXPECT_EQ(Byte(2, player::PermanentPitchCount), 70);
  EXPECT_EQ(Byte(2, player::PullStarterAfterRuns), 4);
  // Entry 1 is the clearing entry. The relievers' list still stands on its hyphen line, yet
  // pitchers 3 and 4 lose their 30 too, so clearing from the starters' list does not look at the
  // kind of pitcher.
  W().StarterEpcList.shown = 1;
  league::default_managers::GlobalPitcherSettings(kTeam, kSlot);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Byte(k, player::PermanentPitchCount), 0) << k;
}

TEST_F(DefaultManagerWindow, OneClubRunsTheTickedCategoriesAfterYes) {
  league::default_managers::Show(league::kDefaultManagerScopeOne, kTeam);
  W().Tick(Category::Usage100) = true;
  W().Tick(Category::Usage110) = true;
  W().Tick(Category::OffenseSettings) = true;
  W().Tick(Category::PlayerUsagePreferences) = true;
  W().Tick(Category::CreateLineups) = true;
  W().OffenseList[3].shown = 6;
  gLineupsBuilt = 0;
  Join(4);
  P(4).RealBattingTotals().Set(dm::bl::AtBats, 155);

  dialogs.useDefault = false;
  dialogs.answer = false;
  EXPECT_FALSE(league::default_managers::GenerateClick(kTeam, kSlot, CountLineupsBuilt, league::GameDay{}));
  EXPECT_EQ(dialogs.questions.back(), "Generate Default Managers For Harrowgate?");
  EXPECT_EQ(Byte(4, player::AtBatsTarget), 0);
  EXPECT_EQ(gLineupsBuilt, 0);
  EXPECT_EQ(Manager().Get(mgr::OffenseSettings, 3), 0);

  // The refused run left the window open with its ticks and list choices, so the button can be
  // pressed again without another Show.
  dialogs.answer = true;
  // Zeroed so that the club seen by the builder can come only from GenerateClick itself.
  league::Game().SideTeamNumber[1] = 0;
  EXPECT_TRUE(league::default_managers::GenerateClick(kTeam, kSlot, CountLineupsBuilt, league::GameDay{}));
  EXPECT_EQ(gLineupsBuilt, 1);
  EXPECT_EQ(gClubOfSlotOne, kTeam) << "the rules read for the lineups take this club's season";
  // 110 per cent of 155 at bats is 170.5, stored as 170; the 100 per cent category alone would
  // have given 155.
  EXPECT_EQ(Byte(4, player::AtBatsTarget), 170);  // both ticked: 110 per cent is kept
  EXPECT_EQ(Manager().Get(mgr::OffenseSettings, 3), 6);
  EXPECT_EQ(Byte(4, player::DontPitchUntil), 9);  // his usage preferences were set too
  EXPECT_FALSE(W().Visible);
}

TEST_F(DefaultManagerWindow, ManagerPreferencesGiveTheDefaultsUnderTheTickedLists) {
  SetYear(1925);
  league::default_managers::Show(league::kDefaultManagerScopeOne, kTeam);
  W().Tick(Category::ManagerPreferences) = true;
  W().Tick(Category::OffenseSettings) = true;
  W().OffenseList[8].shown = 6;
  // These values differ from the results expected below, so a leftover cannot pass for a default.
  // Setting 17 must drop from 6 to 1, and setting 60, beyond the twenty lists, must rise from 0 to
  // 3. Index 0 is not a setting the defaults touch, so its 9 stays.
  Manager().Set(mgr::OffenseSettings, 0, 9);
  Manager().Set(mgr::OffenseSettings, 17, 6);
  Manager().Set(mgr::OffenseSettings, 60, 0);
  dialogs.useDefault = false;
  dialogs.answer = true;
  league::default_managers::GenerateClick(kTeam, kSlot, CountLineupsBuilt, league::GameDay{});
  EXPECT_EQ(Manager().Get(mgr::OffenseSettings, 8), 6) << "the ticked offense list is applied after the defaults";
  EXPECT_EQ(Manager().Get(mgr::OffenseSettings, 17), 1) << "a club before 1930";
  EXPECT_EQ(Manager().Get(mgr::OffenseSettings, 13), 2);
  EXPECT_EQ(Manager().Get(mgr::OffenseSettings, 60), 3);
  EXPECT_EQ(Manager().Get(mgr::OffenseSettings, 0), 9);
}

TEST(DefaultManagerWindowAllClubs, EveryActiveClubIsLoadedChangedAndSaved) {
  FixtureLeague fixture;
  // The window's state is global and keeps ticks between openings, so it is reset here and again
  // at the end to keep them from leaking between tests.
  league::ResetDefaultManagerWindow();
  fixture.Team(2).Set(records::team::Active, 0);
  fixture.Write();
  // Copied after club 2 was made inactive, so the table in memory agrees with the files just
  // written.
  for (int club : {1, 2, 41}) league::League().teams.TeamTable[static_cast<std::size_t>(club)] = fixture.Team(club);
  fixture.dialogs.useDefault = false;
  fixture.dialogs.answer = true;

  league::default_managers::Show(league::kDefaultManagerScopeAll, 0);
  league::DefaultManagersWindow().Tick(Category::Usage100) = true;
  league::DefaultManagersWindow().Tick(Category::OffenseSettings) = true;
  league::DefaultManagersWindow().Tick(Category::CreateLineups) = true;
  gLineupsBuilt = 0;
  EXPECT_TRUE(league::default_managers::GenerateClick(0, 0, CountLineupsBuilt, league::GameDay{}));
  EXPECT_EQ(gLineupsBuilt, 2);  // clubs 1 and 41: club 2 is not active
  EXPECT_EQ(fixture.dialogs.questions.back(), "Generate Default Managers For All Teams?");
  EXPECT_EQ(fixture.dialogs.irreversibleQuestions.back(), fixture.dialogs.questions.back()) << "asked with the stop icon";

  for (int number = 1; number <= FixtureLeague::kPlayerCount; ++number) {
    SCOPED_TRACE(number);
    const auto stored = FixtureLeague::ReadRecord<records::PlayerRecord>(records::player::kFileName, number);
    // Records 6 to 10 are the players of club 2, which the run must pass over.
    const bool ofInactiveClub = number >= 6 && number <= 10;
    const int realAtBats = stored.RealBattingTotals().Get(dm::bl::AtBats);
    EXPECT_EQ(stored.Get(player::AtBatsTarget), ofInactiveClub ? 0 : realAtBats);
  }
  // Read back from the file, not from memory, since each club has to be saved as well as changed.
  // The values 3 and 2 are the window's defaults for settings 10 and 9.
  for (int club : {1, 41}) {
    const auto m = FixtureLeague::ReadRecord<records::ManagerRecord>(records::manager::kFileName, club);
    EXPECT_EQ(m.Get(mgr::OffenseSettings, 10), 3) << club;
    EXPECT_EQ(m.Get(mgr::OffenseSettings, 9), 2) << club;
  }
  EXPECT_EQ(FixtureLeague::ReadRecord<records::ManagerRecord>(records::manager::kFileName, 2).Get(mgr::OffenseSettings, 10),
            0);
  league::ResetDefaultManagerWindow();
}

}  // namespace
}  // namespace halvar::testing
