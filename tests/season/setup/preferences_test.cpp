// The game preferences: the table against a new setup, the shown values, the
// save with its chalkboard rules, the reset and a round trip through the file.
#include "season/setup/preferences.h"
#include "season/setup/preference_samples.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"

namespace halvar::season {
namespace {
namespace fs = std::filesystem;
namespace gs = records::game_setup;
using league::League;

// The row of `field` as the window finds it.
const GamePreference& Row(std::string_view field) {
  const int i = PreferenceIndex(field);
  // An unknown name is a non-fatal failure here, so the test runs on. The next line then falls
  // back to row 0, because a cast of -1 to size_t would index far outside the table.
  EXPECT_GE(i, 0) << field;
  return GamePreferences()[static_cast<std::size_t>(i < 0 ? 0 : i)];
}

// Each test gets its own drive, dialogs and fresh state from this fixture. Tests that need a setup
// file call LoadGameSetup themselves; the others work on a plain record or on the held one.
class PreferencesTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    // A folder inherited from the shell that runs the tests is dropped before a test body touches
    // a path.
    unsetenv("HALVAR_PROGRAM_FOLDER");
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
  }
  static fs::path SetupFile() { return platform::HostPath("C:\\vantrel-data\\baseball\\BaseballSetup.dat"); }
  // Reads what is on the disk, not what the league holds in memory, so a test can tell a saved
  // value from one merely set. The smaller of the two sizes bounds the copy: a missing or short
  // file leaves the rest of the record as constructed, and a longer one is cut.
  static records::GameSetupRecord FileRecord() {
    records::GameSetupRecord r;
    const std::string bytes = platform::ReadWholeFile(SetupFile()).value_or("");
    std::copy_n(bytes.begin(), std::min(bytes.size(), r.bytes.size()), r.bytes.begin());
    return r;
  }
  // A reference to the live record. Tests that write `records::GameSetupRecord r = Held();` take a
  // copy, and their changes do not reach the league's setup.
  records::GameSetupRecord& Held() { return League().setup.GameSetup; }

  // Each row holds its new value; the rows whose new value is a rule are
  // checked by the rule.
  static void ExpectNewValues(const records::GameSetupRecord& r, int screenWidth) {
    for (const GamePreference& row : GamePreferences()) {
      SCOPED_TRACE(std::string(row.field));
      // Text rows are sorted out first, since their new value stands in newText and not in the
      // number newValue. The stored text is trimmed before the comparison, so padding in the field
      // does not count.
      if (row.width == PreferenceWidth::Text) {
        EXPECT_EQ(platform::Trim(r.Get(records::TextAt<50>{row.offset})), row.newText);
      } else if (row.newValue == kNewByScreenWidth) {
        EXPECT_EQ(ReadPreference(r, row), league::OpeningFontSizeForWidth(screenWidth));
      } else if (row.newValue != kNewByPlatformRule) {
        EXPECT_EQ(ReadPreference(r, row), row.newValue);
      }
    }
  }

  halvar::testing::TempDrive drive;
  // Declared before dialogsBound_ on purpose: members are destroyed in reverse order, so the
  // binding ends while the dialogs it refers to still exist. The binding is optional because SetUp
  // makes it, not the constructor.
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

TEST_F(PreferencesTest, EveryRowHoldsItsNewValueInANewSetupAndTheFirstStartSetsOnlyItsOwn) {
  // A new setup file: the first start and the one-time defaults after it.
  league::LoadGameSetup();
  ExpectNewValues(FileRecord(), League().setup.ScreenWidthPixels);
  // A record that fails its check gets the first-start values; a preference
  // they leave to its one-time default keeps what the record held, as its
  // mark is already there.
  records::GameSetupRecord spoiled;
  // One odd byte everywhere makes untouched fields easy to spot: a one-byte preference that still
  // reads 0x5A was not written by the first start, while PlaySpeed reading 2 was.
  spoiled.bytes.fill(0x5A);
  league::ApplyFirstStartDefaults(spoiled);
  EXPECT_EQ(spoiled.Get(gs::PlaySpeed), 2);
  EXPECT_EQ(spoiled.Get(gs::BoxExtraBaseHits), 0) << "the first start's own value; the box defaults' mark sets 1";
  EXPECT_EQ(spoiled.Get(gs::StatBoxSize), 0x5A);
  EXPECT_EQ(spoiled.Get(gs::ChalkboardSize), 0x5A);
}

TEST_F(PreferencesTest, TableNamesEveryTabAndControl) {
  std::array<int, kPreferenceTabs> rowsOnTab{};
  for (const GamePreference& row : GamePreferences()) {
    SCOPED_TRACE(std::string(row.field));
    // Counted before the hidden rows are skipped, so a tab whose rows are all hidden still counts
    // as holding stored preferences in the last check.
    ++rowsOnTab[static_cast<std::size_t>(row.tab)];
    if (row.kind == PreferenceControl::Hidden) continue;
    EXPECT_FALSE(row.frame.empty());
    // The narrator's list is left out because its choices depend on how many voices are installed,
    // a number that FillPreferenceControls is given and PreferenceItems is not.
    if (row.kind == PreferenceControl::List && row.field != "NarratorVoice") {
      EXPECT_FALSE(PreferenceItems(row).empty());
      // The new value is one of the list's items.
      if (row.newValue != kNewByScreenWidth) {
        // ControlValue turns a stored value into the list's selection, counted from 0. A negative
        // result would mean that a new setup opens the window with nothing selected in this list.
        EXPECT_GE(ControlValue(row, row.newValue), 0);
      }
    }
  }
  // Every tab but the park picture's holds stored preferences.
  for (std::size_t t = 0; t < kPreferenceTabs; ++t)
    EXPECT_EQ(rowsOnTab[t] == 0, static_cast<PreferenceTab>(t) == PreferenceTab::ParkImage) << PreferenceTabCaption(static_cast<PreferenceTab>(t));
}

TEST_F(PreferencesTest, GeneratedListItems) {
  struct Case {
    const char* field;
    std::size_t count;
    const char* first;
    const char* last;
  };
  // The counts follow from the ends of each list: "5" to "20" in single steps makes 16 items, and
  // "Any Score" followed by 1 to 9 runs makes 10.
  const Case cases[] = {
      {"LineupFontSize", 16, "5", "20"},
      {"PlayByPlayFontSize", 9, "6", "14"},
      {"WalkUpMusicChoice", 10, "None", "9 seconds"},
      {"PauseBasesEmpty", 10, "Never", "Inning 9 and later"},
      {"PauseScoreWithin", 10, "Any Score", " 9 runs"},
      {"OpeningFontSize", 23, "Traditional", "20"},
      {"StandingsMagicChoice", 5, "Never", "Always"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    const auto items = PreferenceItems(Row(c.field));
    // Must be fatal: front() and back() on an empty list are undefined, so the test has to stop
    // before them.
    ASSERT_EQ(items.size(), c.count);
    EXPECT_EQ(items.front(), c.first);
    EXPECT_EQ(items.back(), c.last);
  }
  // One run is singular while the last item, " 9 runs", is plural. Both keep their leading blank,
  // which the comparison needs.
  EXPECT_EQ(PreferenceItems(Row("PauseScoreWithin"))[1], " 1 run");
  // Pins where the plain sizes begin: "8" at index 10 and twelve single steps up to "20" at index
  // 22, the last of the 23 items. The ten items before it start with "Traditional".
  EXPECT_EQ(PreferenceItems(Row("OpeningFontSize"))[10], "8");
}

TEST_F(PreferencesTest, StoredValuesAsShownAndStoredBack) {
  struct Case {
    const char* field;
    int stored;
    int control;  // the control's state when shown
    int storedBack;
  };
  // Three results are told apart. A list may count from 1 in the record and from 0 in the control,
  // as PlayCallBoxSize 1 shows item 0 and goes back as 1. An out-of-range value may be replaced,
  // as PlaySpeed 40 becomes 5. Or it may select nothing and survive, as ScoreboardType 9 does.
  const Case cases[] = {
      {"PlayCallBoxSize", 1, 0, 1},        // "Extra Small"
      {"PlayCallBoxSize", 5, 4, 5},        // "Extra Large"
      {"LineupFontSize", 5, 0, 5},         // "5"
      {"LineupFontSize", 20, 15, 20},      // "20"
      {"PlayerPhotoSize", 5, 4, 5},        // "Extra Large"
      {"VideoSpeed", 250, 30, 30},
      {"HomeRunFireworks", 5, 0, 0},
      {"PlaySpeed", 40, 5, 5},
      {"PlayByPlayFontSize", 0, 5, 5},     // shown as "11"
      {"PlayerLabelFontSize", 7, 0, 0},
      {"BoxHomeRunsAllowed", 2, 1, 1},
      {"BoxStealsOff", 2, 0, 0},
      {"NotifyComputerLineupChanges", 3, 1, 1},
      {"ScoreboardType", 9, -1, 9},        // outside the list: no selection, and the value kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.stored));
    const GamePreference& row = Row(c.field);
    records::GameSetupRecord r = Held();
    // Puts the raw number straight into the record, so values that the window itself would not
    // offer can be tried.
    WritePreference(r, row, c.stored);
    PreferenceControls controls = FillPreferenceControls(r, 2);
    EXPECT_EQ(controls[c.field], c.control);
    ASSERT_TRUE(CopySavedPreferences(controls, r).copied);
    // The row is stored once more the way a click stores it, so storedBack is what remains after
    // both the save and the click. A control of -1 must leave the record's value as it was.
    StoreClickedPreference(r, row, controls[c.field]);
    EXPECT_EQ(ReadPreference(r, row), c.storedBack);
  }
}

// Filling the controls also corrects the record it is given. The scoreboard pair is checked in the
// controls and the play-by-play pair in the record. Equal colours become white on black for the
// scoreboard and black on white for the play-by-play.
TEST_F(PreferencesTest, ColourPairsThatShowNothingAreReplaced) {
  records::GameSetupRecord r;
  r.Set(gs::ScoreboardForeColor, 0x00FF00);
  r.Set(gs::ScoreboardBackColor, 0x00FF00);
  r.Set(gs::PlayByPlayForeColor, 0x0000FF);
  r.Set(gs::PlayByPlayBackColor, 0x0000FF);
  const PreferenceControls c = FillPreferenceControls(r, 0);
  EXPECT_EQ(c["ScoreboardForeColor"], 0xFFFFFF);
  EXPECT_EQ(c["ScoreboardBackColor"], 0);
  EXPECT_EQ(r.Get(gs::PlayByPlayForeColor), 0);
  EXPECT_EQ(r.Get(gs::PlayByPlayBackColor), 0xFFFFFF);
  records::GameSetupRecord negative;
  negative.Set(gs::PlayByPlayForeColor, 0x123456);
  // A negative background is replaced as well, although it differs from the text colour and the
  // pair is not equal.
  negative.Set(gs::PlayByPlayBackColor, -1);
  FillPreferenceControls(negative, 0);
  EXPECT_EQ(negative.Get(gs::PlayByPlayBackColor), 0xFFFFFF);
}

TEST_F(PreferencesTest, VoiceBeyondTheInstalledOnesBecomesTheFirst) {
  records::GameSetupRecord r;
  // Voices are counted from 0, so with three installed the last valid one is 2 and 7 falls back to
  // 0, in the control and in the record alike.
  r.Set(gs::NarratorVoice, 7);
  EXPECT_EQ(FillPreferenceControls(r, 3)["NarratorVoice"], 0);
  EXPECT_EQ(r.Get(gs::NarratorVoice), 0);
  // With no voice installed nothing is selected, and the save leaves the voice alone.
  r.Set(gs::NarratorVoice, 0);
  const PreferenceControls none = FillPreferenceControls(r, 0);
  EXPECT_EQ(none["NarratorVoice"], -1);
  // Set again so that the save starts from a known 0. If the save copied the control's -1, the
  // check below would see it.
  r.Set(gs::NarratorVoice, 0);
  ASSERT_TRUE(CopySavedPreferences(none, r).copied);
  EXPECT_EQ(r.Get(gs::NarratorVoice), 0);
}

TEST_F(PreferencesTest, ChalkboardRulesStopTheSave) {
  struct Case {
    const char* what;
    std::initializer_list<const char*> chosen;
    std::string_view refusal;
  };
  // The limits are one shape and two icons, counted apart: two icons together with a square are
  // accepted. An empty refusal stands for a save that goes through.
  const Case cases[] = {
      {"circle and square", {"ChalkboardCircle", "ChalkboardSquare"}, kOneChalkboardShape},
      {"three icons", {"ChalkboardIconPosition", "ChalkboardIconInitials", "ChalkboardIconRating"}, kTwoChalkboardIcons},
      {"two icons and a shape", {"ChalkboardIconPosition", "ChalkboardIconRating", "ChalkboardSquare"}, {}},
  };
  league::LoadGameSetup();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    records::GameSetupRecord r = Held();
    PreferenceControls controls = FillPreferenceControls(r, 0);
    // All six boxes are cleared first, so that just the case's own choices count against the
    // limits, whatever a new setup has switched on.
    for (auto f : {"ChalkboardCircle", "ChalkboardSquare", "ChalkboardIconPosition", "ChalkboardIconInitials",
                   "ChalkboardIconRating", "ChalkboardIconUniformNumber"})
      controls[f] = 0;
    for (auto f : c.chosen) controls[f] = 1;
    // Both values differ from those of a new setup, 2 for the speed and 1 for the batter's photo,
    // so the checks below can tell a copied control from one left out.
    controls["PlaySpeed"] = 17;
    controls["PhotoBatter"] = 0;
    const SaveSettingsResult result = CopySavedPreferences(controls, r);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_EQ(result.copied, c.refusal.empty());
    // The chalkboard choices are kept either way; nothing else is copied after a refusal.
    for (auto f : c.chosen) EXPECT_EQ(ReadPreference(r, Row(f)), 1);
    EXPECT_EQ(r.Get(gs::PlaySpeed), c.refusal.empty() ? 17 : 2);
    EXPECT_EQ(r.Get(gs::PhotoBatter), c.refusal.empty() ? 0 : 1);
  }
}

TEST_F(PreferencesTest, NoVisitingScoreboardNameStopsTheSaveAfterTheLists) {
  league::LoadGameSetup();
  records::GameSetupRecord r = Held();
  PreferenceControls controls = FillPreferenceControls(r, 0);
  // -1 is a list with nothing selected.
  controls["ScoreboardNameChoices(1)"] = -1;
  controls["PhotoBatter"] = 0;
  controls["PlaySpeed"] = 17;
  // A stopped save is not rolled back. The photo choice has been copied by then and keeps its 0,
  // while the play speed comes after the stop and still has its old 2. The order of copying is
  // therefore part of what this test fixes.
  EXPECT_FALSE(CopySavedPreferences(controls, r).copied);
  EXPECT_EQ(r.Get(gs::PhotoBatter), 0);
  EXPECT_EQ(r.Get(gs::PlaySpeed), 2);
}

TEST_F(PreferencesTest, OkCopiesItsRowsInTwoStepsAndLeavesPopupsPastTheListAlone) {
  league::LoadGameSetup();
  records::GameSetupRecord r = Held();
  r.Set(gs::PostPlayPopups, 12, 1);
  PreferenceControls controls = FillPreferenceControls(r, 0);
  // The keys carry the index in brackets, as in "PostPlayPopups(4)". Exactly one of the eight is
  // on, so a copy that is shifted by one would fail.
  for (int i = 0; i <= 7; ++i) controls["PostPlayPopups(" + std::to_string(i) + ")"] = i == 4 ? 1 : 0;
  controls["PrintScoreSheet"] = 1;
  controls["ComputerManagesBothOffenses"] = 1;
  CopyOkPreferences(controls, r, OkCopy::Display, false);
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(r.Get(gs::PostPlayPopups, i), i == 4 ? 1 : 0) << i;
  EXPECT_EQ(r.Get(gs::PostPlayPopups, 12), 1);
  EXPECT_EQ(r.Get(gs::PrintScoreSheet), 0);  // the box printouts come after the game's question
  // The last argument says whether the game is played over the internet. The same controls and
  // record are used for this call and the next, so the flag alone accounts for the managers'
  // choice changing.
  CopyOkPreferences(controls, r, OkCopy::BoxAndManagers, true);
  EXPECT_EQ(r.Get(gs::PrintScoreSheet), 1);
  EXPECT_EQ(r.Get(gs::ComputerManagesBothOffenses), 0);  // kept in internet play
  CopyOkPreferences(controls, r, OkCopy::BoxAndManagers, false);
  EXPECT_EQ(r.Get(gs::ComputerManagesBothOffenses), 1);
}

TEST_F(PreferencesTest, DefaultAllRestoresTheNewValuesAndLeavesNoStrayFile) {
  league::LoadGameSetup();
  records::GameSetupRecord& r = Held();
  // Moves the numeric rows away from their new values, and the save below puts the 3s on the disk
  // too. The reset then has to rewrite the file, not just the memory, to pass.
  for (const GamePreference& row : GamePreferences())
    if (row.width != PreferenceWidth::Text) WritePreference(r, row, 3);
  r.Set(gs::PhraseFileName, "Other.BBp");
  r.Set(gs::LeaderBoardSet, 2);  // not a game preference: left as it is
  ASSERT_TRUE(league::SaveGameSetup());
  const auto programFiles = [] {
    std::vector<fs::path> names;
    for (const auto& e : fs::recursive_directory_iterator(platform::HostPath("C:\\"))) names.push_back(e.path());
    return names;
  };
  // Listed after the save, when the setup file already exists, so a difference later means that
  // the reset itself added or removed a file.
  const auto before = programFiles();
  ASSERT_TRUE(DefaultAllGamePreferences());
  ExpectNewValues(FileRecord(), League().setup.ScreenWidthPixels);
  EXPECT_EQ(FileRecord().Get(gs::LeaderBoardSet), 2);
  EXPECT_EQ(programFiles(), before);
  // The working folder lies outside the listing of drive C, so it is looked at separately.
  EXPECT_FALSE(fs::exists(fs::current_path() / "BBSetup"));
}

TEST_F(PreferencesTest, SavedPreferencesComeBackFromTheFile) {
  league::LoadGameSetup();
  // Filled for two voices here and again after the reload. With fewer, the NarratorVoice of 1
  // chosen below would be out of range and come back as 0.
  PreferenceControls controls = FillPreferenceControls(Held(), 2);
  controls["PlayCallBoxSize"] = 4;          // "Extra Large"
  controls["ScoreboardNameChoices(2)"] = 0;  // "City"
  controls["Volume3"] = 55;
  controls["BoxBattingOps"] = 1;
  controls["NarratorVoice"] = 1;
  controls["ShowMilestoneBanner"] = 0;
  ASSERT_TRUE(SaveSettings(controls).copied);
  // Drops the record held in memory, so that what is compared afterwards can have come from the
  // file alone.
  league::ResetLeagueState();
  league::LoadGameSetup();
  const PreferenceControls back = FillPreferenceControls(Held(), 2);
  EXPECT_EQ(back.values, controls.values);
  EXPECT_EQ(Held().Get(gs::PlayCallBoxSize), 5);
  EXPECT_EQ(Held().Get(gs::Volume3), 55);
}

TEST_F(PreferencesTest, BattingCategoriesAnnounceTheLimit) {
  league::LoadGameSetup();
  PreferenceControls c = FillPreferenceControls(Held(), 0);
  for (auto f : {"BoxExtraBaseHits", "BoxStrikeoutsAndWalks", "BoxFieldingStats", "BoxBattingAverage", "BoxBatterLob",
                 "BoxBattingOps"})
    c[f] = 0;
  // Three of the six are on, which is still within the limit; the fourth, set below, brings the
  // announcement.
  c["BoxStrikeoutsAndWalks"] = c["BoxBattingAverage"] = c["BoxBatterLob"] = 1;
  EXPECT_FALSE(BattingCategoriesAfterClick(c));
  c["BoxBattingOps"] = 1;
  EXPECT_TRUE(BattingCategoriesAfterClick(c));
  // At the showing only four of the checks count.
  EXPECT_FALSE(BattingCategoriesAtShowing(c));
  // Now all six are on, so the four that count at the showing are on too. With the four set
  // before, the same question was answered no.
  c["BoxFieldingStats"] = c["BoxExtraBaseHits"] = 1;
  EXPECT_TRUE(BattingCategoriesAtShowing(c));
}

TEST_F(PreferencesTest, SamplesFollowTheirPreferences) {
  records::GameSetupRecord r;
  // With no label part chosen the caption is two blanks, not an empty string.
  FielderLabelSample none = SampleFielderLabel(r);
  EXPECT_EQ(none.caption, "  ");
  EXPECT_EQ(PhotoIconsSummary(r), "Photo Icons:\rNone");
  r.Set(gs::FieldLabelPosition, 1);
  r.Set(gs::FieldLabelFieldingPct, 1);
  r.Set(gs::PlayerLabelFontSize, 4);
  r.Set(gs::PhotoBorderStyle, 3);
  const FielderLabelSample label = SampleFielderLabel(r);
  // The parts are joined with their own blanks: " SS " for the position and " .985 " for the
  // percentage give the two blanks in the middle. The stored size 4 is shown at 14 points.
  EXPECT_EQ(label.caption, " SS  .985 ");
  EXPECT_EQ(label.pointSize, 14);
  EXPECT_FALSE(label.firstBorderShown);
  r.Set(gs::PhotoBatter, 1);
  r.Set(gs::PhotoBaseRunners, 1);
  // The lines are separated by a carriage return, and the "Photo Icons:" heading is gone once an
  // icon is chosen.
  EXPECT_EQ(PhotoIconsSummary(r), "Batter\rRunners");
  r.Set(gs::ChalkboardIconPosition, 1);
  r.Set(gs::ChalkboardIconUniformNumber, 1);
  r.Set(gs::ChalkboardSquare, 1);
  const ChalkboardSample chalk = SampleChalkboardIcon(r);
  EXPECT_EQ(chalk.text, "SS-19");
  EXPECT_EQ(chalk.shape, SampleShape::RoundedSquare);
}

TEST_F(PreferencesTest, LogosThatCanBeShown) {
  struct Case {
    const char* name;
    long long size;
    bool usable;
  };
  // The ending is compared without regard to case and outer blanks are trimmed. A name with a
  // folder in it is refused with either slash. The size limit lies between 49, refused, and 50,
  // accepted.
  const Case cases[] = {
      {"Yanks.JPEG", 900, true},   {"Yanks.jpg", 900, true},  {"A.jpg", 900, false},
      {"dir/Yanks.jpg", 900, false}, {"d\\Yanks.gif", 900, false}, {"Yanks.jpg", 49, false},
      {"Yanks.jpg", -1, false},    {"Yanks.png", 900, false}, {"  Yanks.BMP  ", 50, true},
  };
  for (const auto& c : cases) EXPECT_EQ(LogoUsable(c.name, c.size), c.usable) << c.name << " " << c.size;
}

TEST_F(PreferencesTest, ParkEffectsOfTheGamesSeason) {
  struct Case {
    int home, pitcher, shown;
  };
  const Case cases[] = {
      {1927, 1926, 1926},  // the club's season after the pitcher's real one
      {1927, 1927, 1927}, {1927, 1920, 1927}, {1927, 0, 0}, {1879, 1879, 0}, {2051, 2051, 0},
  };
  // The pitcher's year is taken when it is the one just before the club's, as 1926 for 1927; for
  // 1920 the club's own 1927 is used. Without a pitcher's year, or with 1879 or 2051, the result
  // is 0 and no effects apply.
  for (const auto& c : cases) EXPECT_EQ(ParkEffectYear(c.home, c.pitcher), c.shown) << c.home << " " << c.pitcher;
  records::ParkRecord park;
  namespace pk = records::park;
  park.Set(pk::HitsFactor(1, 1926), 104);
  park.Set(pk::HomeRunsFactor(2, 1926), 91);
  park.Set(pk::InfieldErrorsFactor, 1926, 100);
  // Factors are stored around 100 and shown as the difference: 104 gives 4, 91 gives -9 and an
  // even 100 gives 0.
  const ParkEffects e = ParkEffectsIn(park, 1926);
  EXPECT_EQ(e.hits[1], 4);
  EXPECT_EQ(e.homeRuns[2], -9);
  EXPECT_EQ(e.infieldErrors, 0);
}

}  // namespace
}  // namespace halvar::season
