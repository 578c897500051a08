// Manager settings: the repairs of a manager never shown, the pitcher lists
// on the club shown, the generated settings and "Set All Teams".
#include "rosters/transactions/manager_settings.h"

#include <gtest/gtest.h>

#include <optional>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "rosters/computer_saved_lineups.h"
#include "rosters/transactions/lineup_names.h"
#include "rosters/transactions/trade.h"
#include "support/fixture_league.h"
#include "support/test_dialogs.h"

namespace halvar::rosters {
namespace {

namespace mr = records::manager;
namespace player = records::player;
namespace pl = records::pitching_line;
using testing::FixtureLeague;

// The team table as the league's start-up leaves it, from the fixture's clubs.
void TableOf(FixtureLeague& league) {
  // The table takes the clubs as the fixture holds them at this moment, so a test has to change a
  // club before it calls this.
  for (int n : {1, 2, 41}) league::League().teams.TeamTable[static_cast<std::size_t>(n)] = league.Team(n);
}

// Two kinds of repair are checked together: fields the test leaves unset get their first values,
// and fields set out of range are brought back, each to a value of its own and not simply to zero.
TEST(ManagerSettingsTest, AManagerNeverShownGetsItsFirstValuesAndRangesAreRepaired) {
  FixtureLeague league;
  auto& m = league.Manager(1);
  m.Set(mr::OffenseSettings, 2, 12);
  m.Set(mr::StrategyEra, std::uint8_t{8});
  // Lineups 1 to 5 are the ones against left-handers and 6 to 10 those against right-handers, so 3
  // is a valid lineup number but wrong for this field. It becomes 6, the first of the right-handed
  // group.
  m.Set(mr::NextLineupVsRight, std::uint8_t{3});
  m.Set(mr::PlayerUsagePreference, std::uint8_t{4});
  league.Write();
  TableOf(league);
  RepairManagerForShow(1);
  const auto& r = league::League().teams.ManagerTable[1];
  EXPECT_EQ(r.Get(mr::PaceToExceedRealLifeUsage), 1);
  EXPECT_EQ(r.Get(mr::SubForTiredCatchers), 1);
  EXPECT_EQ(r.Get(mr::MinimumNumberOfPlayers), 7);
  EXPECT_EQ(r.Get(mr::StrictLineup), 0);
  EXPECT_EQ(r.Get(mr::ComputerGM), 1);
  EXPECT_EQ(r.Get(mr::OffenseSettings, 2), 3) << "12 shows Average";
  EXPECT_EQ(r.Get(mr::StrategyEra), 3);
  EXPECT_EQ(r.Get(mr::NextLineupVsRight), 6);
  EXPECT_EQ(r.Get(mr::PlayerUsagePreference), 0);
}

TEST(ManagerSettingsTest, PitcherListTextsAndCounts) {
  EXPECT_EQ(PitcherQuestion(PitcherList::PullStarter, 3), "Set all starters to pull after allowing 3 runs?");
  EXPECT_EQ(PitcherQuestion(PitcherList::PullStarter, 1), "Set all starters to pull after allowing 1 run?");
  // The number passed is not always the figure shown. Here 8 reads as 80 pitches, and on the
  // reliever list 1 is the entry that clears the settings.
  EXPECT_EQ(PitcherQuestion(PitcherList::StarterEpc, 8), "Set All Starting Pitcher EPC's to 80 Pitches?");
  EXPECT_EQ(PitcherQuestion(PitcherList::RelieverEpc, 1), "Clear All Permanent EPC Settings?");
  // An empty text means that this choice has no question to ask.
  EXPECT_EQ(PitcherQuestion(PitcherList::PullWhenTired, 0), "");
  EXPECT_EQ(PitcherListItems(PitcherList::StarterEpc).size(), 23u);
  EXPECT_EQ(PitcherListItems(PitcherList::RelieverEpc).size(), 31u);
  // Exactly half is enough: 15 of 30 makes a starter, 15 of 31 does not.
  EXPECT_TRUE(IsStarter(30, 15));
  EXPECT_FALSE(IsStarter(31, 15));
}

TEST(ManagerSettingsTest, APitcherSettingActsOnTheClubShownAndSavesWhatChanged) {
  FixtureLeague league;
  league.Write();
  TableOf(league);
  // Slot 1 holds the wrong club on purpose. The call has to bring in club 1 by itself; otherwise
  // club 2's pitchers would be changed.
  ASSERT_TRUE(LoadClubInto(2, 1));  // another club loaded, as after a team switch
  const int changed = ApplyPitcherSetting(1, PitcherList::PullStarter, 3);
  // The result counts the records that changed, not the pitchers looked at, which is why the same
  // call further down returns 0.
  EXPECT_EQ(changed, 2) << "the two pitchers of club 1, starter and reliever alike";
  EXPECT_EQ(league::Game().SideTeamNumber[1], 1);
  EXPECT_EQ(FixtureLeague::ReadRecord<records::PlayerRecord>(player::kFileName, 2).Get(player::PullStarterAfterRuns), 3);
  // Record 3 belongs to club 1 as well, so it shows that being on the club is not enough to be
  // given a pitcher setting.
  EXPECT_EQ(FixtureLeague::ReadRecord<records::PlayerRecord>(player::kFileName, 3).Get(player::PullStarterAfterRuns), 0)
      << "no real pitching games: never changed";
  EXPECT_EQ(ApplyPitcherSetting(1, PitcherList::PullStarter, 3), 0) << "nothing left to change";
}

TEST(ManagerSettingsTest, ComputerSettingsFollowTheSeason) {
  FixtureLeague league;
  // Each club carries its own year, so one league can show that the settings follow the club's
  // season and not a date shared by the league.
  league.Team(1).Set(records::team::Year, std::int16_t{1950});
  league.Team(2).Set(records::team::Year, std::int16_t{1925});
  league.Write();
  TableOf(league);
  ClearLineupChoices(1);
  // Puts an opposing pitcher into the lineup table so that there is something for ComputerManager
  // to clear. An empty text from ChooseLineupAgainst means that the choice was accepted.
  ASSERT_EQ(ChooseLineupAgainst(1, 7, 7), "");
  ASSERT_TRUE(ComputerManager(1));
  ASSERT_TRUE(ComputerManager(2));
  const auto& a = league::League().teams.ManagerTable[1];
  const auto& b = league::League().teams.ManagerTable[2];
  // Items 7, 8, 9 and 17 differ between the two seasons. Items 1, 12, 13 and 18 come out alike,
  // which guards against a season rule spreading to settings that do not depend on it.
  const struct {
    int item, of1950, of1925;
  } cases[] = {{1, 3, 3}, {7, 4, 3}, {8, 4, 2}, {9, 2, 1}, {12, 3, 3}, {13, 2, 2}, {17, 2, 1}, {18, 3, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(a.Get(mr::OffenseSettings, static_cast<std::size_t>(c.item)), c.of1950) << c.item;
    EXPECT_EQ(b.Get(mr::OffenseSettings, static_cast<std::size_t>(c.item)), c.of1925) << c.item;
  }
  // Generating the settings also drops the choices against single pitchers, so the entry made
  // above is gone.
  EXPECT_EQ(league::League().teams.LineupTable[1].Get(records::lineup::OpposingPitchers, 1), 0);
}

TEST(ManagerSettingsTest, LineupChoicesAgainstPitchers) {
  FixtureLeague league;
  league.Write();
  TableOf(league);
  ClearLineupChoices(1);
  EXPECT_EQ(ChooseLineupAgainst(1, 6, 7), "");
  const auto rows = OpposingPitcherRows(1);
  ASSERT_FALSE(rows.empty());
  // A rfind that starts at position 0 returns 0 only if the text begins with the club's name, so
  // this checks the start of each row and not just any mention.
  for (const auto& row : rows) EXPECT_NE(row.pitcher.rfind("Harrowgate", 0), 0u) << "not the club's own";
  // Record numbers are kept as signed 16-bit values, which end at 32767. 40000 must be refused
  // with a message and not stored as some other number.
  EXPECT_NE(ChooseLineupAgainst(1, 40000, 2), "") << "a record number past 16 bits";
  // A lineup of 0 stands for no preference. The pitcher stays listed in entry 1, so his row is
  // kept although no lineup is tied to him.
  ASSERT_EQ(ChooseLineupAgainst(1, 6, 0), "");
  EXPECT_EQ(league::League().teams.LineupTable[1].Get(records::lineup::OpposingPitchers, 1), 6)
      << "No Preference keeps the entry";
}

TEST(ManagerSettingsTest, SetAllTeamsCarriesTheSettingsAndThePitcherListsToTheFileAndTheSlot) {
  FixtureLeague league;
  // Club 2 gets a value of its own in a group that is not to be carried over. If the whole manager
  // record were copied, the 11 would be lost.
  league.Manager(2).Set(mr::RosterPreferences, 1, 11);
  league.Write();
  TableOf(league);
  ASSERT_TRUE(LoadClubInto(1, 1));
  // The change is made in the table only and not saved, so SetAllTeams has to take its source from
  // memory.
  league::League().teams.ManagerTable[1].Set(mr::OffenseSettings, 5, 6);
  // Only the third of the five values is set, and the checks below look for it as PullWhenTired 1
  // in players of both clubs.
  ASSERT_TRUE(SetAllTeams(1, {0, 0, 1, 0, 0}));
  EXPECT_EQ(league::League().teams.ManagerTable[2].Get(mr::OffenseSettings, 5), 6);
  EXPECT_EQ(league::League().teams.ManagerTable[2].Get(mr::RosterPreferences, 1), 11) << "not copied";
  EXPECT_EQ(FixtureLeague::ReadRecord<records::PlayerRecord>(player::kFileName, 7).Get(player::PullWhenTired), 1);
  // The loaded copy has to follow the file. If it kept the old value, a later save of the slot
  // would write that value back over the new one.
  EXPECT_EQ(league::TeamLoader().GamePlayers[1][1].Get(player::PullWhenTired), 1) << "the loaded club too";
  EXPECT_EQ(FixtureLeague::ReadRecord<records::PlayerRecord>(player::kFileName, 1).Get(player::PullWhenTired), 1);
}

// The slot's players placed in saved lineup k.
int InSavedLineup(int k) {
  // Counts players in side 1's slot, not batting slots, so two players who share a slot count
  // twice here, unlike in the next-lineup lists.
  int n = 0;
  for (int p = 1; p <= 100; ++p)
    if (league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Get(player::SavedLineupOrder, static_cast<std::size_t>(k)) > 0)
      ++n;
  return n;
}

TEST(ComputerSavedLineupsTest, LineupsOneAndSixAreBuiltAndTheOthersEmptied) {
  FixtureLeague league;
  league.Write();
  TableOf(league);
  ASSERT_TRUE(LoadClubInto(1, 1));
  // Held by reference, so the checks further down read the same loaded record after the rebuild
  // has changed it.
  auto& first = league::TeamLoader().GamePlayers[1][1];
  // Lineup 3 is neither 1 nor 6, so this filled place shows that the rebuild empties the other
  // lineups and does not just skip them.
  first.Set(player::SavedLineupOrder, 3, 4);  // a lineup the user filled
  first.Set(player::SavedLineupPosition, 3, 5);
  league::Game().GameInProgress = true;
  // The refusal must come before anything is cleared, which is why the user's entry is read again
  // right after it.
  EXPECT_FALSE(CreateSavedLineups(1)) << "a game's lineup tables are left alone";
  EXPECT_EQ(first.Get(player::SavedLineupOrder, 3), 4);
  league::Game().GameInProgress = false;
  EXPECT_FALSE(CreateSavedLineups(3)) << "only a game's two sides have saved lineups";
  ASSERT_TRUE(CreateSavedLineups(1));
  EXPECT_GT(InSavedLineup(1), 0);
  EXPECT_GT(InSavedLineup(6), 0);
  for (int k : {2, 3, 4, 5, 7, 8, 9, 10}) EXPECT_EQ(InSavedLineup(k), 0) << k;
  // The position goes together with the order; left behind, it would give a position to a player
  // who is no longer in the lineup.
  EXPECT_EQ(first.Get(player::SavedLineupPosition, 3), 0);
  const auto items = NextLineupItems(1, false);
  EXPECT_EQ(items.front().find("(0)"), std::string::npos) << items.front() << ": the count reads the built lineup";
}

// The next-lineup lists count the batting slots a lineup fills: two players
// recorded in one slot count once, another club's players not at all.
TEST(ComputerSavedLineupsTest, TheNextLineupCountsAreTheSlotsFilled) {
  FixtureLeague league;
  league.Write();
  TableOf(league);
  ASSERT_TRUE(LoadClubInto(1, 1));
  auto& slot = league::TeamLoader().GamePlayers[1];
  // Clears all ten lineups across the whole slot, so the counts below come only from the four
  // players placed by the test.
  for (auto& rec : slot)
    for (std::size_t k = 1; k <= 10; ++k) rec.Set(player::SavedLineupOrder, k, std::uint8_t{0});
  // The places are looked up by team number, because a former player on the roster would not be
  // counted in the lists.
  std::vector<int> own;
  for (int p = 1; p <= 100; ++p)
    if (slot[static_cast<std::size_t>(p)].Get(player::TeamNumber) == 1) own.push_back(p);
  ASSERT_GE(own.size(), 4u);
  // Three players share batting slot 4 and a fourth takes slot 7. Counting players would give 4;
  // counting filled slots gives 2, the number expected in the second item.
  for (int i = 0; i < 3; ++i) slot[static_cast<std::size_t>(own[static_cast<std::size_t>(i)])].Set(player::SavedLineupOrder, 2, std::uint8_t{4});
  slot[static_cast<std::size_t>(own[3])].Set(player::SavedLineupOrder, 2, std::uint8_t{7});
  const auto items = NextLineupItems(1, false, true);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0], "1 vs L (0)");
  EXPECT_EQ(items[1], "2 vs L (2)") << "slot 4 held thrice, slot 7 once";
}

// The default manager's "Create Lineups": all ten built, each from its own
// run, the designated hitter's tenth slot kept when the league uses one.
TEST(ComputerSavedLineupsTest, TheDefaultManagersLineupsAreAllTen) {
  FixtureLeague league;
  league.Write();
  TableOf(league);
  ASSERT_TRUE(LoadClubInto(1, 1));
  league::Game().GameInProgress = true;
  // The default lineups follow the same rule as the ordinary ones: nothing is built while a game
  // is in progress.
  EXPECT_FALSE(CreateDefaultSavedLineups(1));
  league::Game().GameInProgress = false;
  ASSERT_TRUE(CreateDefaultSavedLineups(1));
  for (int k = 1; k <= 10; ++k) EXPECT_GT(InSavedLineup(k), 0) << k;
  // Slot 10 is recorded only for a designated hitter's lineup: then it is the pitcher's.
  for (int k = 1; k <= 10; ++k)
    for (int p = 1; p <= 100; ++p) {
      const auto& r = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
      if (r.Get(player::SavedLineupOrder, static_cast<std::size_t>(k)) == 10) {
        EXPECT_EQ(r.Get(player::SavedLineupPosition, static_cast<std::size_t>(k)), 1) << k;
      }
    }
}

// The usage preference's two questions: asked only when the choice leaves
// the value the club was loaded with, both with the stop mark; what was
// rebuilt waits in memory for the window's next save point.
TEST(ManagerSettingsTest, AUsagePreferenceChangeAsksToRebuildAndTheSavePointWritesIt) {
  FixtureLeague league;
  league.Write();
  TableOf(league);
  ASSERT_TRUE(LoadClubInto(1, 1));
  testing::TestDialogs dialogs;
  // Held in an optional so that the binding can be ended by reset() at a chosen point. The dialogs
  // object is declared first and so outlives it.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), dialogs};
  dialogs.useDefault = false;
  dialogs.answer = false;
  const int loaded = league::League().teams.ManagerTable[1].Get(mr::PlayerUsagePreference);
  EXPECT_FALSE(ChooseUsagePreference(1, loaded));
  EXPECT_TRUE(dialogs.questions.empty()) << "no change, no question";
  // The preference is 0 or 1 here, so 1 - loaded is the other choice. Both questions are asked
  // even though the first is answered No, and false means that nothing was rebuilt.
  EXPECT_FALSE(ChooseUsagePreference(1, 1 - loaded)) << "No to both rebuilds nothing";
  EXPECT_EQ(dialogs.questions.size(), 2u);
  EXPECT_EQ(dialogs.irreversibleQuestions.size(), 2u);
  EXPECT_EQ(InSavedLineup(1), 0);
  // The two No answers refused the rebuild but not the choice. The preference had already moved,
  // so returning to the first value is a change again and brings the total to four questions.
  EXPECT_FALSE(ChooseUsagePreference(1, loaded));
  EXPECT_EQ(dialogs.questions.size(), 4u) << "going back asks again";
  dialogs.answer = true;
  // Taken before the rebuild, so that the comparison below shows the new lineups exist in memory
  // while the file is still the old one.
  const std::string players = FixtureLeague::Contents(player::kFileName);
  EXPECT_TRUE(ResetDepthAndLineups(1));
  EXPECT_EQ(dialogs.irreversibleQuestions.back(), "Reset depth charts and saved lineups?");
  EXPECT_GT(InSavedLineup(1), 0);
  EXPECT_EQ(FixtureLeague::Contents(player::kFileName), players) << "nothing written before the save point";
  ASSERT_TRUE(SaveManagerSettings(1, true));
  int stored = 0;
  // The file is scanned by record number and not through the roster, so the team number has to
  // pick out club 1's players. The total must equal the count in memory.
  for (int n = 1; n <= FixtureLeague::kPlayerCount; ++n) {
    const auto rec = FixtureLeague::ReadRecord<records::PlayerRecord>(player::kFileName, n);
    if (rec.Get(player::TeamNumber) == 1 && rec.Get(player::SavedLineupOrder, 1) > 0) ++stored;
  }
  EXPECT_EQ(stored, InSavedLineup(1)) << "the rebuilt lineup is in the player file";
  dialogsBound.reset();
}

// In a game the settings act on the club's own side, the home one too: the
// visitor's slot is never loaded over, and the players' changes wait in the
// side's records for the game's posting (no player file is written mid-game).
TEST(ManagerSettingsTest, InAGameTheSettingsActOnTheClubsSideAndLeaveThePlayerFileAlone) {
  FixtureLeague league;
  league.Write();
  TableOf(league);
  // Club 1 sits in the visitor's slot and club 2 in the home slot. Both are loaded before the game
  // flag is set, as they would be when a game starts.
  ASSERT_TRUE(LoadClubInto(1, 1));
  ASSERT_TRUE(LoadClubInto(2, 2));
  auto& slots = league::TeamLoader().GamePlayers;
  // Clears club 2's saved lineups and its depth at positions 2 to 10 for both hands, so that what
  // is counted later was either placed by this test or built by the reset.
  for (int p = 1; p <= 100; ++p) {
    auto& rec = slots[2][static_cast<std::size_t>(p)];
    for (std::size_t k = 1; k <= 10; ++k) rec.Set(player::SavedLineupOrder, k, 0);
    for (std::size_t i = 2; i <= 10; ++i)
      for (std::size_t h = 1; h <= 2; ++h) rec.Set(player::PositionDepth(i, h), std::uint8_t{0});
  }
  int placed = 0;
  // The counter also gives the batting slot: the first two members found take slots 1 and 2, so
  // the first next-lineup item has to show (2).
  for (int p = 1; p <= 100 && placed < 2; ++p)
    if (slots[2][static_cast<std::size_t>(p)].Get(player::TeamNumber) == 2)
      slots[2][static_cast<std::size_t>(p)].Set(player::SavedLineupOrder, 1, static_cast<std::uint8_t>(++placed));
  ASSERT_EQ(placed, 2);
  league::Game().GameInProgress = true;
  // A full copy of side 1, compared byte by byte at the end. Loading club 2 into slot 1, as
  // happens outside a game, would show up there.
  const auto visitor = slots[1];
  const std::string players = FixtureLeague::Contents(player::kFileName);

  EXPECT_EQ(SettingsSlot(2), 2);
  EXPECT_EQ(SettingsSlot(1), 1);
  EXPECT_EQ(SettingsSlot(41), 0) << "a club out of the game is not loaded into it";
  EXPECT_EQ(league::Game().SideTeamNumber[1], 1);
  EXPECT_EQ(NextLineupItems(2, false).front().find("(2)") != std::string::npos, true) << NextLineupItems(2, false).front();

  EXPECT_GT(ApplyPitcherSetting(2, PitcherList::PullStarter, 7), 0) << "the home side's pitchers, in memory";
  testing::TestDialogs dialogs;
  platform::ScopedBinding<platform::Dialogs> bound(platform::DialogsBinding(), dialogs);
  dialogs.useDefault = false;
  dialogs.answer = true;
  // The result is true although the saved lineups were refused, because the position chart, the
  // other half of the reset, is still rebuilt.
  EXPECT_TRUE(ResetDepthAndLineups(2));
  EXPECT_TRUE(dialogs.Mentions("Saved lineups cannot be generated while a game is in progress.")) << "told, not built";
  int charted = 0;
  // Adds 1 for each depth entry above zero, over positions 2 to 10 for the first hand. All of them
  // were cleared above, so a positive sum can only come from the reset.
  for (int p = 1; p <= 100; ++p)
    for (std::size_t i = 2; i <= 10; ++i) charted += slots[2][static_cast<std::size_t>(p)].Get(player::PositionDepth(i, 1)) > 0;
  EXPECT_GT(charted, 0) << "the home side's position chart rebuilt";
  EXPECT_EQ(NextLineupItems(2, false).front().find("(2)") != std::string::npos, true) << "its saved lineups kept";
  bool visitorKept = true;
  for (std::size_t p = 0; p < visitor.size(); ++p) visitorKept = visitorKept && visitor[p].bytes == slots[1][p].bytes;
  EXPECT_TRUE(visitorKept) << "the visitor's slot untouched";
  EXPECT_EQ(FixtureLeague::Contents(player::kFileName), players) << "the posting saves the sides";
  // The flag belongs to the shared game state and not to the fixture object, so it is put back
  // before the test ends.
  league::Game().GameInProgress = false;
}

TEST(LineupNamesTest, ABlankNameRefusesTheSaveAndGoodNamesAreStoredTrimmed) {
  FixtureLeague league;
  league.Write();
  TableOf(league);
  namespace ln = records::lineup;
  // Reads the names from the file, while LineupNamesOf gives those in memory, so the test can tell
  // the two apart. Here k counts from 1 and the names array from 0: names[6] is stored(7).
  auto stored = [](std::size_t k) {
    const auto r = FixtureLeague::ReadRecord<records::LineupRecord>(mr::kFileName, mr::LineupRecordNumber(1));
    return platform::Trim(r.Get(ln::LineupNames, k));
  };
  LineupNames names = DefaultLineupNames();
  EXPECT_EQ(names[0], "1 vs Left");
  EXPECT_EQ(names[9], "5 vs Right");
  names[0] = "  Aces  High ";
  names[6] = "   ";
  // One blank name refuses the whole set. The good name at the front must not be saved either, in
  // memory or in the file.
  EXPECT_EQ(SaveLineupNames(1, names), "Missing Lineup Name!");
  EXPECT_NE(LineupNamesOf(1)[0], "Aces  High") << "nothing stored";
  EXPECT_NE(stored(1), "Aces  High");

  names[6] = "A name far longer than fifteen";
  EXPECT_EQ(SaveLineupNames(1, names), "");
  EXPECT_EQ(stored(1), "Aces  High") << "inner blanks kept";
  // The limit is 15 characters, and the name is cut there and not refused: "A name far long" is
  // exactly 15.
  EXPECT_EQ(stored(7), "A name far long");
  EXPECT_EQ(LineupNamesOf(1)[6], "A name far long");

  // The defaults are set in memory only.
  SetDefaultLineupNames(1);
  // Memory shows the default again while the file keeps the saved name until the names are next
  // saved.
  EXPECT_EQ(LineupNamesOf(1)[0], "1 vs Left");
  EXPECT_EQ(stored(1), "Aces  High");
}

}  // namespace
}  // namespace halvar::rosters
