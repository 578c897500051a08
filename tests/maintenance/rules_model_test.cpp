// The rules window's model on the bundled 1927 American League: what each
// kind of control shows and stores, the penalty rule, the presets, Cancel,
// the locks, and rule changes between two days of a seeded autoplay.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/game_state.h"
#include "league/files/file_lengths.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/startup.h"
#include "maintenance/rules_model.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"

namespace halvar::maintenance {
namespace {

namespace lr = records::league_rules;
using records::LeagueRulesRecord;

// Drives the rules window's model by control name and compares what a control shows, the model's
// working copy, the rules in memory and the rules file. Open fills the copy, the setters change
// it, Save stores it and Cancel returns to what the file holds; tab changes, presets and the logo
// write without waiting for Save. Most tests therefore store a starting state, open the model,
// act, and then look at one of those places. The last suite plays a day on each side of a rule
// change and compares the league's files.
LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }
std::filesystem::path RulesFile() { return platform::HostPath(league::LeagueRulesFilePath()); }
// A missing file reads as an empty string, so comparisons of the bytes still work.
std::string RulesBytes() { return platform::ReadWholeFile(RulesFile()).value_or(""); }
// The rules as the file holds them.
LeagueRulesRecord FileRules() {
  LeagueRulesRecord r;
  const std::string bytes = RulesBytes();
  // Copies no more than the shorter of the two, so a short file leaves the rest of the record as
  // constructed and a longer one cannot overrun it.
  std::copy_n(bytes.data(), std::min(bytes.size(), r.span().size()), reinterpret_cast<char*>(r.span().data()));
  return r;
}
// A reference into the table in memory: what a test sets here is seen by the model at once but is
// not written to the club file.
records::TeamRecord& Team(int t) { return league::League().teams.TeamTable[static_cast<std::size_t>(t)]; }

class RulesModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skips where the season cannot be installed. The binding is then never made, which is why it
    // is held in an optional.
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
  }
  // Puts `change` into the league's rules and file, as a league that holds them would.
  void Store(const std::function<void(LeagueRulesRecord&)>& change) {
    // Memory is changed first and then saved, so both agree before the model opens. Without the
    // save, a later Cancel would bring back the old file's values.
    change(Rules());
    ASSERT_TRUE(league::SaveLeagueRules());
  }
  testing::SeasonGame season_{"1927", "AL"};
  // Declared before the binding that refers to it. Members are destroyed in reverse order, so the
  // binding ends while the dialogs still exist.
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  RulesWindowModel model_;
};

// A stored value, what its control shows, and what an untouched Save keeps.
struct BindingCase {
  const char* name;
  const char* control;
  std::function<void(LeagueRulesRecord&)> store;
  // The row of a list or the 0 or 1 of a check box; -1 when the control has nothing that matches
  // the stored value.
  int shown;
  // Turns the field into a number so that text fields fit the same table. For the lower-case "y"
  // it gives 1 when the field has become "N".
  std::function<int(const LeagueRulesRecord&)> kept;
  int expectedKept;
};

TEST_F(RulesModelTest, EachBindingKindShowsItsFieldAndSaveStoresItBack) {
  // A list row differs from its field by a fixed step: 9 innings show as row 3, since 3 + 6 = 9.
  // Values a control cannot show fall into two groups. Some are kept through Save, such as 40, 36
  // and park effect 5; others are replaced, such as sacrifice option 7 and advancement offer 9,
  // which both become 0.
  const BindingCase cases[] = {
      {"list +6", "InningList", [](auto& r) { r.Set(lr::Inning, 9); }, 3,
       [](const auto& r) { return int(r.Get(lr::Inning)); }, 9},
      {"list +1", "MinimumBattersFacedList", [](auto& r) { r.Set(lr::MinimumBattersFaced, 1); }, 0,
       [](const auto& r) { return int(r.Get(lr::MinimumBattersFaced)); }, 1},
      {"list beyond its items keeps the field", "GenericSplitList", [](auto& r) { r.Set(lr::GenericSplit, 40); }, -1,
       [](const auto& r) { return int(r.Get(lr::GenericSplit)); }, 40},
      {"roster list above 35 shows No Limit and keeps its field", "RosterLimitList",
       [](auto& r) { r.Set(lr::RosterLimitIndex, 36); }, 0,
       [](const auto& r) { return int(r.Get(lr::RosterLimitIndex)); }, 36},
      {"sacrifice option other than 1 becomes 0", "SacrificeOption", [](auto& r) { r.Set(lr::SacrificeOption, 7); },
       0, [](const auto& r) { return int(r.Get(lr::SacrificeOption)); }, 0},
      {"check 0/1 only", "LeftRightCheck", [](auto& r) { r.Set(lr::LeftRight, 7); }, 0,
       [](const auto& r) { return int(r.Get(lr::LeftRight)); }, 0},
      {"check Y/N with a lower-case y", "InjuryCheck", [](auto& r) { r.Set(lr::Injuries, "y"); }, 0,
       [](const auto& r) { return r.Get(lr::Injuries) == "N" ? 1 : 0; }, 1},
      {"check Y/N", "USEINTERLEAGUEDHCheck", [](auto& r) { r.Set(lr::InterLeagueDH, "Y"); }, 1,
       [](const auto& r) { return r.Get(lr::InterLeagueDH) == "Y" ? 1 : 0; }, 1},
      {"check 1/0", "USEDHcheck2", [](auto& r) { r.Set(lr::UseDH, 2, 1); }, 1,
       [](const auto& r) { return int(r.Get(lr::UseDH, 2)); }, 1},
      {"check that cannot show its value keeps it", "ParkEffectCheck", [](auto& r) { r.Set(lr::ParkEffect, 5); }, -1,
       [](const auto& r) { return int(r.Get(lr::ParkEffect)); }, 5},
      {"base advancement offer beyond its items becomes Always", "OfferBaseAdvancementOptionList",
       [](auto& r) { r.Set(lr::OfferBaseAdvancementOption, 9); }, -1,
       [](const auto& r) { return int(r.Get(lr::OfferBaseAdvancementOption)); }, 0},
      {"inning pauses: the 9+ row", "ScoreWithinList9", [](auto& r) { r.Set(lr::PauseSettings, 5, 4); }, 4,
       [](const auto& r) { return int(r.Get(lr::PauseSettings, 5)); }, 4},
  };
  // The cases run on one league without a reset, so each meets the fields its predecessors saved.
  for (const BindingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.store);
    model_.Open();
    EXPECT_EQ(model_.Control(c.control).value, c.shown);
    // Nothing is touched between Open and Save, so a field that differs afterwards was changed by
    // Save's own reading of the control.
    ASSERT_TRUE(model_.Save().ok);
    EXPECT_EQ(c.kept(Rules()), c.expectedKept);
  }
}

TEST_F(RulesModelTest, SeasonLengthIsTheLeadingNumberRoundedAndAnOutOfRangeOneIsRefused) {
  const struct {
    const char* text;
    // Halves go to the even number: 161.5 and 162.5 both give 162. Text after the number is
    // ignored, and so is a leading blank.
    int stored;
  } cases[] = {{"162 games", 162}, {"161.5", 162}, {"162.5", 162}, {" 150", 150},
               // 0 is stored, which the rules load reads as the era's season: 154 games in 1927.
               {"abc", 154}, {"-5", -5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    model_.Open();
    ASSERT_TRUE(model_.SetText("SEASONText", c.text).ok);
    ASSERT_TRUE(model_.Save().ok);
    EXPECT_EQ(Rules().Get(lr::SeasonGames), c.stored);
  }
  // Longer than the 154 games a club has in the schedule: stored, and the
  // league opens again on it with no file taken for a cut one.
  model_.Open();
  ASSERT_TRUE(model_.SetText("SEASONText", "400").ok);
  ASSERT_TRUE(model_.Save().ok);
  // Opening the league again reads the stored length back through the normal start-up, where file
  // lengths are checked.
  ASSERT_TRUE(league::SwitchLeague(league::League().folders.LeagueFolder));
  league::CheckLeagueFileLengths();
  EXPECT_TRUE(league::League().files.DamagedFiles.empty()) << league::League().files.DamagedFiles.front();
  EXPECT_EQ(Rules().Get(lr::SeasonGames), 400);
  const std::string before = RulesBytes();
  model_.Open();
  model_.SetText("SEASONText", "40000");
  // A valid change beside the invalid one: a refused Save must store neither, which the unchanged
  // file bytes prove.
  model_.SetValue("InningList", 0);
  const RulesOutcome refused = model_.Save();
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.message.find("season length"), std::string::npos);
  EXPECT_EQ(RulesBytes(), before);
  // The refusal leaves the rules in memory alone too, still at the 400 saved before.
  EXPECT_EQ(Rules().Get(lr::SeasonGames), 400);
}

// SetUsagePenalty edits one block in place. Levels above the changed one are raised to at least
// its penalty, and levels below are lowered to at most it, so penalties never fall as usage rises.
TEST(UsagePenaltyRule, KeepsEachBlockRisingFromTheChangedLevel) {
  struct Step {
    int level, penalty;
  };
  const struct {
    const char* name;
    std::array<std::uint8_t, kUsageLevels> start;
    std::vector<Step> steps;
    // Gives the penalty expected at a level once all the steps are done.
    std::function<int(int)> expected;
  } cases[] = {
      {"a level raises the levels above it", {}, {{10, 4}}, [](int i) { return i < 10 ? 0 : 4; }},
      {"a lower penalty further up lowers the levels below it down to the changed one",
       {},
       {{10, 4}, {20, 2}},
       [](int i) { return i < 10 ? 0 : i <= 20 ? 2 : 4; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto block = c.start;
    // Steps act on the same block in turn. After {10, 4} levels 10 and up hold 4; {20, 2} then
    // brings 10 to 20 down to 2, while the levels above 20 keep their 4 because it already exceeds
    // 2.
    for (const Step& s : c.steps) SetUsagePenalty(block.data(), s.level, s.penalty);
    for (int i = 0; i < kUsageLevels; ++i) EXPECT_EQ(block[static_cast<std::size_t>(i)], c.expected(i)) << "level " << i;
  }
  std::array<std::uint8_t, kUsageLevels> block{};
  // Starts as 0, 1, 2, 3, 4, 4 and so on. Setting level 5 to 10 leaves the five lower levels
  // alone, being below 10 already, and raises the rest to 10.
  for (int i = 0; i < kUsageLevels; ++i) block[static_cast<std::size_t>(i)] = i < 5 ? static_cast<std::uint8_t>(i) : 4;
  SetUsagePenalty(block.data(), 5, 10);
  for (int i = 0; i < kUsageLevels; ++i) EXPECT_EQ(block[static_cast<std::size_t>(i)], i < 5 ? i : 10) << "level " << i;
}

TEST_F(RulesModelTest, PenaltyListsShowTheFirstPenalisedLevelCappedAndEditOneBlockAlone) {
  // The 80 bytes are two blocks of 40, the first behind the lists ending in 0 and the second
  // behind those ending in 1.
  Store([](auto& r) {
    for (int i = 0; i < 80; ++i) {
      r.bytes[lr::BatPenalties.offset + static_cast<std::size_t>(i)] = 0;
    }
    // Two irregular values: 12 exceeds the highest penalty shown, 10, and the 3 at level 30 is
    // lower than the penalty before it.
    r.bytes[lr::BatPenalties.offset + 25] = 12;
    r.bytes[lr::BatPenalties.offset + 30] = 3;
  });
  model_.Open();
  EXPECT_EQ(model_.Control("BatUsageList0").value, 25);
  EXPECT_EQ(model_.Control("BatPenaltyList0").value, 10);
  // The second block has no penalty, so its usage list falls back to a fixed level instead of a
  // found one.
  EXPECT_EQ(model_.Control("BatUsageList1").value, kShownUsageLevelWhenNone);
  EXPECT_EQ(model_.Control("BatPenaltyList1").value, 0);
  // The level has to be chosen first, because the penalty list writes to the level the usage list
  // shows.
  ASSERT_TRUE(model_.SetValue("BatUsageList1", 10).ok);
  ASSERT_TRUE(model_.SetValue("BatPenaltyList1", 4).ok);
  ASSERT_TRUE(model_.Save().ok);
  const auto at = [](int i) { return Rules().bytes[lr::BatPenalties.offset + static_cast<std::size_t>(i)]; };
  // No control of the first block was touched, yet the 12 is saved as 10: showing the lists
  // already put the capped value into the copy.
  EXPECT_EQ(at(25), 10);
  EXPECT_EQ(at(24), 0);
  EXPECT_EQ(at(30), 10) << "the shown level's penalty rule raised the levels above it";
  // Element 50 is level 10 of the second block, so elements 40 to 49 stay 0 and 50 to 79 hold 4.
  for (int i = 40; i < 80; ++i) EXPECT_EQ(at(i), i - 40 < 10 ? 0 : 4) << "element " << i;
}

// A block stored out of order is put in order from its first penalised level
// when the lists are first shown; choosing a level then moves the penalty list
// to its penalty, and the same penalty shown again chooses nothing.
TEST_F(RulesModelTest, ChoosingALevelOfABlockOutOfOrderPutsItInOrderFromThere) {
  Store([](auto& r) {
    for (int i = 0; i < 80; ++i) r.bytes[lr::PitchingPenalties.offset + static_cast<std::size_t>(i)] = 0;
    r.bytes[lr::PitchingPenalties.offset + 10] = 6;
    r.bytes[lr::PitchingPenalties.offset + 20] = 3;
  });
  model_.Open();
  ASSERT_EQ(model_.Control("PitchingPenaltyList0").value, 6);
  // Looks at the model's copy on each call, as nothing is saved in this test.
  const auto at = [&](int i) { return model_.Copy().bytes[lr::PitchingPenalties.offset + static_cast<std::size_t>(i)]; };
  // Opening alone has ordered the block: the 6 from level 10 has replaced the 3 at level 20 and
  // the zeros above it.
  for (int i = 10; i < 40; ++i) EXPECT_EQ(at(i), 6) << "level " << i;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(at(i), 0) << "level " << i;
  // Level 5 lies below the first penalised level, so the penalty list drops to 0. That move must
  // not count as a choice of penalty, or 0 would be applied to the block.
  ASSERT_TRUE(model_.SetValue("PitchingUsageList0", 5).ok);
  EXPECT_EQ(model_.Control("PitchingPenaltyList0").value, 0);
  ASSERT_TRUE(model_.SetValue("PitchingUsageList0", 20).ok);
  EXPECT_EQ(model_.Control("PitchingPenaltyList0").value, 6);
  ASSERT_TRUE(model_.SetValue("PitchingUsageList0", 30).ok);
  EXPECT_EQ(at(30), 6);
  // Browsing through levels 5, 20 and 30 has left the lower levels without a penalty.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(at(i), 0) << "level " << i;
}

TEST_F(RulesModelTest, QuickSetupPresetsSetTheirFieldsAndAskFirstOnAStartedLeague) {
  struct Expected {
    // One number for each rule a preset decides. The rest column serves both RequireRest and
    // CatcherFatigue, which the presets switch together.
    int transactions, daily, noAdditional, maximumInjury, computerGM, rest, alternate;
    const char* injury;
  };
  const Expected presets[] = {{1, 1, 0, 0, 0, 0, 0, "N"},
                              {1, 0, 0, 3, 1, 1, 0, "Y"},
                              {1, 0, 1, 0, 1, 1, 0, "Y"},
                              {0, 0, 1, 0, 1, 1, 0, "Y"},
                              {0, 0, 1, 0, 1, 1, 1, "Y"}};
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(p);
    const Expected& e = presets[p - 1];
    model_.Open();
    // A preset is written at once, so the Cancel below does not undo it. Each preset therefore
    // starts from the one before and has to set all of these fields itself.
    ASSERT_TRUE(model_.ApplyQuickSetup(p).ok);
    const LeagueRulesRecord& r = model_.Copy();
    EXPECT_EQ(r.Get(lr::UseTransactionDates), e.transactions);
    EXPECT_EQ(r.Get(lr::UseDailyLineups), e.daily);
    EXPECT_EQ(r.Get(lr::DontUseAdditionalTransactionDates), e.noAdditional);
    EXPECT_EQ(r.Get(lr::OneGameInjury), 1);
    EXPECT_EQ(r.Get(lr::Injuries), e.injury);
    EXPECT_EQ(r.Get(lr::MaximumInjury), e.maximumInjury);
    EXPECT_EQ(r.Get(lr::ComputerGM), e.computerGM);
    EXPECT_EQ(r.Get(lr::RequireRest), e.rest);
    EXPECT_EQ(r.Get(lr::CatcherFatigue), e.rest);
    EXPECT_EQ(r.Get(lr::AlternateRealityRatings), e.alternate);
    // The window's controls follow the preset as well as the copy.
    EXPECT_EQ(model_.Control("UseDailyCheck").value, e.daily);
    model_.Cancel();
  }
  // Rainouts belong to "As Played" alone: another preset leaves the box as the
  // user ticked it, waiting for Save.
  for (const int p : {2, 1}) {
    SCOPED_TRACE(p);
    model_.Open();
    ASSERT_TRUE(model_.SetValue("RainoutsCheck", 1).ok);
    ASSERT_TRUE(model_.ApplyQuickSetup(p).ok);
    // Preset 2 leaves the tick at 1 and preset 1 clears it.
    EXPECT_EQ(model_.Control("RainoutsCheck").value, p == 1 ? 0 : 1);
    model_.Cancel();
  }
  // One loss of an active club counts as a started league: the user is asked,
  // and No leaves the copy as it was.
  Team(1).Set(records::team::Losses, 1);
  model_.Open();
  // Taken by value, as the comparison at the end needs the state before the preset.
  const LeagueRulesRecord before = model_.Copy();
  // Turns off the default answers and answers No.
  dialogs_.useDefault = false;
  dialogs_.answer = false;
  EXPECT_FALSE(model_.ApplyQuickSetup(2).ok);
  // The test never empties the list, so the single question also shows that the presets applied
  // before the loss asked nothing.
  EXPECT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(model_.Copy(), before);
}

TEST_F(RulesModelTest, ATabChangeAPresetAndTheLogoWriteAtOnceAndCancelDropsOnlyWhatCameAfter) {
  // Kept as a number before the model opens, to tell at the end whether the waiting innings ever
  // got through.
  const int innings = Rules().Get(lr::Inning);
  model_.Open();
  model_.SetValue("MoundTripsList", 2);  // an at-once list
  model_.SetValue("InningList", 1);      // waits for Save
  // Changing the tab writes the file, but only with the tab and the at-once values. The innings
  // changed just before must stay behind in the window.
  ASSERT_TRUE(model_.SelectTab(3).ok);
  EXPECT_EQ(FileRules().Get(lr::MoundTrips), 2) << "the tab change wrote what the at-once list holds";
  EXPECT_EQ(FileRules().Get(lr::RulesWindowTab), 3);
  EXPECT_EQ(FileRules().Get(lr::Inning), innings) << "the innings wait for Save";
  ASSERT_TRUE(model_.ApplyQuickSetup(4).ok);
  EXPECT_EQ(FileRules().Get(lr::UseTransactionDates), 0) << "a preset is written at once";
  ASSERT_TRUE(model_.AssignLogo("Other.jpg").ok);
  EXPECT_EQ(platform::Trim(FileRules().Get(lr::LeagueLogoName)), "Other.jpg");
  // What came after the last write goes with Cancel; what was written stays.
  model_.SetValue("ClockList", 1);
  model_.SetTick("TeamList", 0, true);
  model_.DeleteUsageRules();
  // Read after the edits and before Cancel, so equal bytes afterwards show that Cancel writes
  // nothing new.
  const std::string written = RulesBytes();
  model_.Cancel();
  EXPECT_EQ(RulesBytes(), written);
  EXPECT_EQ(Rules(), FileRules()) << "the rules in memory are the file's";
  // The innings edit was made before all three writes, and Cancel still drops it because none of
  // them carried it along.
  EXPECT_EQ(Rules().Get(lr::Inning), innings);
}

TEST_F(RulesModelTest, TheFirstOpeningWritesQuickSetupWithItsMarkerAndLaterOnesShowTheTabLastUsed) {
  Store([](auto& r) {
    // A marker of 0 stands for a record whose window has not been shown yet.
    r.Set(lr::RulesWindowMarker, 0);
    r.Set(lr::RulesWindowTab, 3);
    // Save would turn 7 into 0, as the binding table shows. If 7 survives the first opening, that
    // write did not go through the controls.
    r.Set(lr::SacrificeOption, 7);
  });
  // Opened on tab 3 (the opener's choice): the first showing still turns to
  // "Quick Setup", and both reach the file before anything is saved.
  model_.Open(3);
  // The tab asked for, 3, gives way to 0 on the first showing only; the next opening with 5 is
  // honoured.
  EXPECT_EQ(model_.CurrentTab(), 0);
  EXPECT_EQ(FileRules().Get(lr::RulesWindowMarker), kRulesWindowShown);
  EXPECT_EQ(FileRules().Get(lr::RulesWindowTab), 0);
  EXPECT_EQ(FileRules().Get(lr::SacrificeOption), 7) << "written as it was loaded";
  model_.Cancel();
  // Opened again on tab 5 by its opener: stored and written as a change of tab.
  model_.Open(5);
  EXPECT_EQ(model_.CurrentTab(), 5);
  EXPECT_EQ(FileRules().Get(lr::RulesWindowTab), 5);
  model_.SelectTab(6);
  ASSERT_TRUE(model_.Save().ok);
  const std::string before = RulesBytes();
  // Without an argument Open takes the tab stored in the rules, here the 6 saved above.
  model_.Open();
  EXPECT_EQ(model_.CurrentTab(), 6);
  EXPECT_EQ(RulesBytes(), before) << "a record already shown opens without a write";
  model_.Cancel();
}

TEST_F(RulesModelTest, OnlyAGameUnderWayLocksTheRulesGamesDependOn) {
  const struct {
    const char* name;
    const char* inProgress;
    bool underway, internet;
    // What the case arranges beside the globals, then which of the two locks it expects.
    bool savedGame, gameLocked, headToHeadLocked;
  } cases[] = {
      {"no game", "N", false, false, false, false, false},
      {"a game set up, not begun", "Y", false, false, false, false, false},
      {"a game under way", "Y", true, false, false, true, false},
      {"a head-to-head game set up", "Y", false, true, false, false, true},
      {"a game saved unfinished", "N", false, false, true, false, false},
  };
  const auto saved = platform::HostPath(league::League().folders.LeagueFolder) / "Game1.hal";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Compared through a string_view, because == on two char pointers would compare addresses. All
    // three globals are set for each case, so none carries over from the last.
    league::Game().GameInProgress = std::string_view(c.inProgress) == "Y";
    engine::TheGame().GameUnderway = c.underway;
    engine::TheGame().Today.headToHead = c.internet;
    // The content is only filler; the case needs a saved game file to be there, and the other
    // cases need it gone.
    if (c.savedGame) platform::WriteFileAtomically(saved, std::string(4000, 'x'));
    else std::filesystem::remove(saved);
    model_.Open();
    EXPECT_EQ(!model_.Control("RosterLimitList").enabled, c.gameLocked);
    EXPECT_EQ(!model_.Control("BatPenaltyList1").enabled, c.gameLocked);
    // These four lists stay open in all the cases, a game under way included.
    EXPECT_TRUE(model_.Control("InningList").enabled);
    EXPECT_TRUE(model_.Control("InningListDoubleHeader").enabled);
    EXPECT_TRUE(model_.Control("PlayOffRosterLimitList").enabled);
    EXPECT_TRUE(model_.Control("IpBFlist").enabled);
    EXPECT_EQ(!model_.Control("ClockList").enabled, c.headToHeadLocked);
    // The lock has to hold in the setter too, not only in the enabled flag the window draws from.
    EXPECT_EQ(model_.SetValue("RosterLimitList", 0).ok, !c.gameLocked);
    // The presets and the usage rules' deletion act whatever the game.
    EXPECT_TRUE(model_.DeleteUsageRules().ok);
    model_.Cancel();
  }
}

TEST_F(RulesModelTest, TeamListsSortByTheStoredCityAndTicksStoreTheFlags) {
  // Leaves three active clubs, so the rows can be listed in full.
  for (int t = 1; t <= 80; ++t) Team(t).Set(records::team::Active, 0);
  const char* cities[] = {"B", "B", "A"};
  for (int t = 1; t <= 3; ++t) {
    Team(t).Set(records::team::Active, 1);
    Team(t).Set(records::team::City, cities[t - 1]);
  }
  Store([](auto& r) {
    for (int t = 1; t <= 80; ++t) r.Set(lr::TeamFlags, static_cast<std::size_t>(t), 0);
    r.Set(lr::TeamFlags, 1, 1);
  });
  model_.Open();
  EXPECT_EQ(model_.Control("TeamList").items, (std::vector<std::string>{"A", "B", "B"}));
  // Rows are not club numbers. City "A" puts club 3 first, and of the two clubs in "B" the higher
  // number comes first, giving 3, 2, 1.
  EXPECT_EQ((std::array{model_.TeamAtRow(0), model_.TeamAtRow(1), model_.TeamAtRow(2)}), (std::array{3, 2, 1}));
  // Ticks are in row order, so the flag of club 1 shows up in the last row.
  EXPECT_EQ(model_.Control("TeamList").ticks, (std::vector<bool>{false, false, true}));
  // Row 0 is club 3, so the flag must be stored under 3 and not under the row.
  model_.SetTick("PauseTeamList", 0, true);
  model_.SelectAllTeams(false);
  ASSERT_TRUE(model_.Save().ok);
  EXPECT_EQ(Rules().Get(lr::PauseTeam, 3), kTicked);
  EXPECT_EQ(Rules().Get(lr::TeamFlags, 80), kTicked);  // also a club no list shows
}

TEST_F(RulesModelTest, UsageExemptionsTakeNumbersFrom0To999) {
  const struct {
    const char* text;
    bool ok;
    int stored;
  } cases[] = {{"12.5", true, 12}, {"13.5", true, 14}, {"", true, 0}, {"abc", true, 0}, {"1000", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    model_.Open();
    // Puts a known 300 in place first, so that a refused text, which keeps it, can be told from
    // one stored as 0.
    model_.SetText("UsageExceptionAbText", "300");
    EXPECT_EQ(model_.SetText("UsageExceptionAbText", c.text).ok, c.ok);
    // Halves go to the even number here as well: 12.5 gives 12 and 13.5 gives 14. Empty and
    // non-numeric text count as 0 and replace the 300.
    EXPECT_EQ(model_.Copy().Get(lr::UsageExceptionAb), c.ok ? c.stored : 300);
    model_.Cancel();
  }
}

TEST_F(RulesModelTest, LeagueNameAndLogoAreKeptAsTheirFieldsHoldThem) {
  model_.Open();
  // Five characters more than the 40 the address book holds.
  model_.SetText("LeagueNameText", std::string(45, 'L'));
  EXPECT_FALSE(model_.AssignLogo("").ok);
  // The name has 64 characters and the field 50, so the cut takes the extension as well.
  ASSERT_TRUE(model_.AssignLogo(std::string(60, 'g') + ".jpg").ok);
  ASSERT_TRUE(model_.Save().ok);
  // Loads the book again, so the check sees the stored name and not one left in memory.
  league::LoadAddressBook();
  EXPECT_EQ(league::League().records.AddressBook[1].Get(records::address_book::LeagueName), std::string(40, 'L'));
  EXPECT_EQ(Rules().Get(lr::LeagueLogoName), std::string(50, 'g'));
}

// Changed between two days of a seeded autoplay, a rule applies from the next
// game on: nothing the first day posted is written again.
struct MidSeasonCase {
  // Becomes the suffix of the generated test's name, so it must be unique and made of letters,
  // digits or underscores.
  const char* name;
  std::function<void(RulesWindowModel&, testing::TestDialogs&)> change;
};

class MidSeasonRuleTest : public ::testing::TestWithParam<MidSeasonCase> {};

// Takes name and full content of every regular file in the league folder, so two calls can be
// compared by name.
std::map<std::string, std::string> LeagueFiles() {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(platform::HostPath(league::League().folders.LeagueFolder)))
    if (e.is_regular_file()) files[e.path().filename().string()] = *platform::ReadWholeFile(e.path());
  return files;
}

TEST_P(MidSeasonRuleTest, LeavesTheFirstDaysPostedFilesAsTheyWere) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  testing::TestDialogs dialogs;
  // Built in place inside the optional and declared after the dialogs, so it is released before
  // they are.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), dialogs};
  // A fixed seed makes the two days come out alike from run to run, so a failure can be repeated.
  season::Autoplay().Seeded = true;
  season::Autoplay().Seed = 1927;
  // At least one game must be played, or there would be nothing posted to compare.
  ASSERT_GT(season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = 1}).gamesPlayed, 0);
  const auto first = LeagueFiles();

  RulesWindowModel model;
  model.Open();
  // A failed ASSERT inside the change leaves only that function; the test itself goes on to Save.
  GetParam().change(model, dialogs);
  ASSERT_TRUE(model.Save().ok);
  ASSERT_GT(season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = 1}).gamesPlayed, 0);
  const auto second = LeagueFiles();

  // Files that only grow keep what the first day wrote.
  for (const auto& [name, bytes] : first) {
    const bool posted = name == "BBSCORES" || (name.starts_with("BOX") && name.ends_with(".BOX"));
    if (!posted) continue;
    ASSERT_TRUE(second.contains(name)) << name;
    // Compares just the first day's length, as the second day may append. A file that became
    // shorter fails too, because its prefix is then too short.
    EXPECT_EQ(second.at(name).substr(0, bytes.size()), bytes) << name;
  }
  // The schedule's played games stay as they were posted.
  const std::string& sked1 = first.at("SKED.SKD");
  const std::string& sked2 = second.at("SKED.SKD");
  // Equal sizes let the same offset mean the same game in both files and keep substr within range.
  ASSERT_EQ(sked1.size(), sked2.size());
  // Walks records of 200 bytes in which a 'P' at offset 9 marks a played game. Offset 400 is
  // reported as game 3. Games not played on the first day may change.
  for (std::size_t at = 0; at + 200 <= sked1.size(); at += 200)
    if (sked1[at + 9] == 'P') {
      EXPECT_EQ(sked2.substr(at, 200), sked1.substr(at, 200)) << "game " << at / 200 + 1;
    }
}

// Each entry is one rule changed between the two days; SetUp work is repeated for each, since the
// test body installs its own season.
INSTANTIATE_TEST_SUITE_P(
    Rules, MidSeasonRuleTest,
    ::testing::Values(
        MidSeasonCase{"Innings", [](auto& m, auto&) { ASSERT_TRUE(m.SetValue("InningList", 1).ok); }},
        MidSeasonCase{"DesignatedHitter", [](auto& m, auto&) { ASSERT_TRUE(m.SetValue("USEDHcheck2", 1).ok); }},
        MidSeasonCase{"SeasonLength", [](auto& m, auto&) { ASSERT_TRUE(m.SetText("SEASONText", "100").ok); }},
        MidSeasonCase{"Era", [](auto& m, auto&) { ASSERT_TRUE(m.SetValue("GameEraList", 1).ok); }},
        MidSeasonCase{"ParkEffects", [](auto& m, auto&) { ASSERT_TRUE(m.SetValue("ParkEffectCheck", 0).ok); }},
        MidSeasonCase{"Penalties",
                      [](auto& m, auto&) {
                        // Level first, then penalty, as the penalty goes to the level shown.
                        ASSERT_TRUE(m.SetValue("BatUsageList0", 5).ok);
                        ASSERT_TRUE(m.SetValue("BatPenaltyList0", 6).ok);
                      }},
        MidSeasonCase{"Rosters", [](auto& m, auto&) { ASSERT_TRUE(m.SetValue("RosterLimitList", 6).ok); }},
        MidSeasonCase{"Preset",
                      [](auto& m, auto& d) {
                        d.useDefault = false;
                        // A day has been played, so the preset asks before it acts; without a Yes
                        // it would be refused.
                        d.answer = true;
                        ASSERT_TRUE(m.ApplyQuickSetup(4).ok);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace halvar::maintenance
