// The ballpark editor's model, the field layout editor's conversions and the
// park layout import, on the program's own park table.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/program_files.h"
#include "maintenance/park_editor.h"
#include "maintenance/park_import.h"
#include "maintenance/park_layout_editor.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"

namespace halvar::maintenance {
namespace {

namespace p = records::park;
namespace lay = records::park_layout;

// Shared ground for the editor tests: an installed season, scripted dialogs and a model opened on
// one park. The members are declared in the order they depend on each other, since C++ builds them
// in that order and destroys them in reverse.
class ParkEditorTest : public ::testing::Test {
 protected:
  // The dialogs are bound before the model opens, so anything it asks goes to the test object.
  // When the season is not installed the skip returns at once and the model is never opened.
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    model_.Open(kPark);
  }
  static constexpr int kPark = 3;
  // Declared first, so the season's files are in place before the other members are built and
  // outlast them.
  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  // Optional because the binding is made in SetUp rather than at construction. Standing after
  // dialogs_, it is released before the object it was given.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  ParkEditorModel model_;
};

// The text is read as a number, 100 is added and the sum is rounded, halves going to the even
// number: "2.5" gives 102.5 and stores 102, "3.5" gives 103.5 and stores 104. Text that is no
// number counts as 0 and stores 100. "-76" would give 24 and is raised to 25.
TEST(ParkFactorEntry, StoresTheEntryPlus100HeldTo25To250) {
  const struct {
    const char* text;
    int stored;
  } cases[] = {{"300", 250}, {"-90", 25}, {"2.5", 102}, {"abc", 100}, {"", 100}, {"-75", 25},
               {"150", 250}, {"149.6", 250}, {" 10", 110}, {"3.5", 104}, {"-76", 25}};
  for (const auto& c : cases) EXPECT_EQ(EncodeParkFactor(c.text), c.stored) << c.text;
}

TEST_F(ParkEditorTest, AFactorBoxStoresItsHeldValueForTheShownSeasonAndHand) {
  model_.SelectYear(1927);
  // A factor box shows the stored value less 100, so "12" is stored as 112 and reads back as "12".
  ASSERT_TRUE(model_.SetText("HRText2", "12").ok);
  EXPECT_EQ(model_.Shown("HRText2"), "12");
  ASSERT_TRUE(model_.SetText("HRText2", "300").ok);
  // 300 + 100 is held to 250. It lands in 1927 although another entry was made since the season
  // was chosen.
  EXPECT_EQ(model_.Current().Get(p::HomeRunsFactor(2, 1927)), 250);
  // Unlike a number box, a factor box does not refuse text: "oops" counts as 0.
  ASSERT_TRUE(model_.SetText("Etext", "oops").ok);
  EXPECT_EQ(model_.Shown("Etext"), "0");
}

TEST_F(ParkEditorTest, NumberBoxesStoreWhatLiesInTheirRangeAndSayWhyOtherwise) {
  // The rows run in order on one model, so each shown value also depends on the rows before it. A
  // refused entry leaves the old value standing, as "76" does for the temperature after an empty
  // entry, and an accepted one is rounded with halves to even: 350.5 to 350, 351.5 to 352.
  const struct {
    const char* box;
    const char* text;
    bool ok;
    const char* shown;  // after the entry
  } cases[] = {
      // The 1876 ground's fences and heights are not known (0, shown "na").
      {"DISTANCEText1", "na", false, "na"},    {"DISTANCEText1", "50", false, "na"},
      {"DISTANCEText1", "700", false, "na"},   {"DISTANCEText1", "350.5", true, "350"},
      {"DISTANCEText2", "351.5", true, "352"}, {"AVETEMPtext5", "", false, "76"},
      {"AVETEMPtext5", "75", true, "75"},      {"CapacityText", "abc", true, "0"},
      {"CapacityText", "30000", true, "30000"}, {"LastYearText", "2051", false, "1879"},
      {"HEIGHTText3", "61", false, "na"},
      // The entry as typed is held to the range before it is rounded.
      {"DISTANCEText3", "99.5", false, "na"},  {"DISTANCEText3", "600.5", false, "na"},
      {"DISTANCEText3", "100.4", true, "100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.text);
    const ParkOutcome o = model_.SetText(c.box, c.text);
    EXPECT_EQ(o.ok, c.ok);
    // A refusal has to carry its reason, since the entry is dropped.
    if (!c.ok) {
      EXPECT_FALSE(o.message.empty());
    }
    EXPECT_EQ(model_.Shown(c.box), c.shown);
  }
}

// Leaving a box refreshes the park whether the entry is taken or not: the
// season goes back to the park's last and the photos to the default era.
TEST_F(ParkEditorTest, ARefusedEntryStillRefreshesThePark) {
  const int last = model_.ShownYear();
  // Season and era are both moved away from where a refresh puts them; otherwise the checks would
  // pass even if no refresh took place.
  model_.SelectYear(1950);
  model_.SelectEra(2);
  EXPECT_FALSE(model_.SetText("DISTANCEText1", "na").ok);
  EXPECT_EQ(model_.ShownYear(), last);
  EXPECT_EQ(model_.PhotoEra(), 0);
}

// Whichever park sorts first, the editor opens on the neutral park.
TEST_F(ParkEditorTest, TheFirstOpeningShowsTheNeutralParkInItsOwnSeason) {
  // The leading blank sorts below the zeros of the neutral park's key, so this park takes the
  // first place in the list.
  ASSERT_TRUE(model_.SetText("NameText", " Blank First").ok);
  ASSERT_TRUE(model_.Save().ok);
  model_.Open();
  // Numbers() and Keys() are counted from 1 and Position() from 0, so list position 0 belongs to
  // Numbers()[1].
  EXPECT_NE(model_.Numbers()[1], kNeutralParkNumber);
  EXPECT_EQ(model_.Park(), kNeutralParkNumber);
  EXPECT_EQ(model_.ShownYear(), kFirstShownYear);
  EXPECT_EQ(model_.Shown("HText1"), "0");
  // The list stays on its first entry: a box left refreshes that position.
  EXPECT_EQ(model_.Position(), 0);
  // The refresh goes by list position and not by the park on show. Position 0 holds the renamed
  // park, so the refused entry moves the editor off the neutral park.
  EXPECT_FALSE(model_.SetText("DISTANCEText1", "na").ok);
  EXPECT_EQ(model_.Park(), model_.Numbers()[1]);
}

TEST_F(ParkEditorTest, ARenamedParkIsReSortedAndTheOldListPositionIsShown) {
  const int before = model_.Position();
  ASSERT_TRUE(model_.SetText("NameText", "AAAA Field").ok);
  // The position is kept while the list is sorted anew beneath it, so the editor now shows
  // whichever park moved into that place.
  EXPECT_EQ(model_.Position(), before);
  EXPECT_NE(model_.Park(), kPark);
  EXPECT_EQ(model_.Numbers()[static_cast<std::size_t>(before + 1)], model_.Park());
  const auto& numbers = model_.Numbers();
  // The search starts at the second element because element 0 is not a list entry.
  const auto renamed = std::find(numbers.begin() + 1, numbers.end(), kPark);
  ASSERT_NE(renamed, numbers.end());
  // Taking 1 off the index turns it into a list position that can be compared with before.
  EXPECT_NE(renamed - numbers.begin() - 1, before);
  EXPECT_EQ(model_.Keys()[1], "00000000000");  // the neutral park always first
}

// A found search moves both the position and the park shown. Failure is told by the return value
// alone.
TEST_F(ParkEditorTest, SearchMatchesTheSortKeysFromTheStartInAnyCase) {
  ASSERT_TRUE(model_.Search("avenue"));
  EXPECT_EQ(model_.Park(), kPark);
  ASSERT_TRUE(model_.Search("z"));
  EXPECT_EQ(model_.Keys()[static_cast<std::size_t>(model_.Position() + 1)], "ZZZZZZZZZ");
  // Empty text is the start of any key, so the first entry matches.
  ASSERT_TRUE(model_.Search(""));
  EXPECT_EQ(model_.Position(), 0);
  EXPECT_EQ(model_.Park(), kNeutralParkNumber);
  EXPECT_FALSE(model_.Search("#no park#"));
}

TEST_F(ParkEditorTest, SelectingAParkMendsItsYearsAndListValuesAndTheNeutralParkStaysNeutral) {
  // The cast writes impossible values straight into the table, past the checks that SetText makes.
  // They are mended when SelectPark shows the park.
  auto& table = const_cast<std::vector<records::ParkRecord>&>(model_.Table());
  records::ParkRecord& r = table[kPark];
  r.Set(p::FirstYear, 1900);
  // A last year before the first is raised to it, so 1890 becomes 1900, which is then also the
  // season shown.
  r.Set(p::LastYear, 1890);
  // Values outside a list are replaced by a choice of that list: roof 3 gives entry 0, foul
  // territory 9 gives entry 2 and wind 0 gives entry 3.
  r.Set(p::Roof, 3);
  r.Set(p::FoulTerritory, 9);
  r.Set(p::Wind, 0);
  model_.SelectPark(kPark);
  EXPECT_EQ(model_.Current().Get(p::LastYear), 1900);
  EXPECT_EQ(model_.ShownYear(), 1900);
  EXPECT_EQ(model_.Choice("RoofList"), 0);
  EXPECT_EQ(model_.Choice("FOULlist"), 2);
  EXPECT_EQ(model_.Choice("WINDlist"), 3);

  model_.SelectPark(kNeutralParkNumber);
  model_.SetText("HText1", "20");
  // Selecting the same season again redraws the factors, and the neutral park's is back at 0
  // despite the entry of 20.
  model_.SelectYear(model_.ShownYear());
  EXPECT_EQ(model_.Shown("HText1"), "0");
}

TEST_F(ParkEditorTest, PhotoErasTakeNamesCutTo30AndSeasonsFrom0To9999) {
  model_.SelectEra(2);
  // The two leading blanks go before the cut to 30; cutting first would leave just 28 letters.
  model_.AssignPhoto(1, "  " + std::string(40, 'n') + ".jpg");
  EXPECT_EQ(model_.Photo(1), std::string(30, 'n'));
  // Each era has names of its own, so the one given in era 2 must not show here.
  model_.SelectEra(0);
  EXPECT_NE(model_.Photo(1), std::string(30, 'n'));
  // The flag picks the end of the era: false sets the first season, true the last. "12345" and
  // "-5" lie outside the range and both fields end as 0.
  model_.SetEraYear(1, false, "1990");
  model_.SetEraYear(1, true, "12345");
  model_.SetEraYear(2, false, "-5");
  EXPECT_EQ(model_.Current().Get(p::ConfigFromYear, 1), 1990);
  EXPECT_EQ(model_.Current().Get(p::ConfigToYear, 1), 0);
  EXPECT_EQ(model_.Current().Get(p::ConfigFromYear, 2), 0);
}

TEST_F(ParkEditorTest, SaveWritesTheTableAndCancelLeavesTheParkFiles) {
  const auto parks = league::ProgramFilePath(league::kParksFileName).host;
  // The bytes are kept before the edit, so any write by Cancel would show as a difference.
  const std::string before = platform::ReadWholeFile(parks).value_or("");
  model_.SetText("CITYText", "Elsewhere");
  model_.Cancel();
  EXPECT_EQ(platform::ReadWholeFile(parks).value_or(""), before);
  // The table in memory is checked as well as the file, because an edit left there could be
  // written by a later save.
  EXPECT_NE(platform::RTrim(league::League().parks.ParkTable[kPark].Get(p::City)), "Elsewhere");

  model_.Open(kPark);
  model_.SetText("CITYText", "Elsewhere");
  ASSERT_TRUE(model_.Save().ok);
  // Read again from disk, so the check sees what Save wrote and not the edit still in memory.
  league::LoadParks();
  EXPECT_EQ(platform::RTrim(league::League().parks.ParkTable[kPark].Get(p::City)), "Elsewhere");
}

TEST(FieldLayoutConversions, DropAndSaveAsTheEditorPlacesAndStoresMarkers) {
  EXPECT_DOUBLE_EQ(DroppedTop(6000, false), 6390);
  EXPECT_DOUBLE_EQ(DroppedTop(0, true), -100);
  // The share is rounded to a whole per cent: 7475 of 8375 is 89.25 and gives 89. A negative place
  // is held at 0, and three times the full length would be 300 but is held at 255.
  EXPECT_EQ(StoredPercent(8375 - 900, 8375), 89);
  EXPECT_EQ(StoredPercent(-100, 8375), 0);
  EXPECT_EQ(StoredPercent(3 * 8375, 8375), 255);  // held at a byte
  // Batter's place times factor, rounded and held at a byte: 55 x 0.67 is 36.85 and gives 37,
  // while 250 x 1.05 is 262.5 and gives 255.
  const struct {
    double batter, factor;
    int placed;
  } onDeck[] = {{90, 1.05, 95}, {80, 1.05, 84}, {55, 0.67, 37}, {45, 1.13, 51}, {250, 1.05, 255}};
  for (const auto& c : onDeck) EXPECT_EQ(league::OnDeckMarker(c.batter, c.factor), c.placed) << c.batter << " x " << c.factor;
  records::ParkLayoutRecord layout;
  // A null second argument is allowed; the layout then still gets its starting places.
  GiveNewLayoutPositions(layout, nullptr);
  EXPECT_EQ(layout.Get(lay::Data, lay::kFielderX + 8), 90);
  EXPECT_EQ(layout.Get(lay::Data, lay::kOnDeckY), 95);  // 90 x 1.05, a shade over 94.5
  EXPECT_EQ(layout.Get(lay::Data, lay::kMainPhotoSize), 2);
}

TEST_F(ParkEditorTest, ALayoutEditedOnAPictureIsWrittenUnderItsNameAndFoundAgain) {
  const auto folder = platform::HostPath(league::League().folders.BallparksFolder);
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "Zz Test Park.JPG", std::string(100, 'x')));
  ParkLayoutEditorModel editor;
  // The stored places are per cents of this 800 by 600 area, which gives the expected numbers
  // below.
  editor.Open(800, 600);
  editor.ChoosePicture("Zz Test Park.JPG");
  const int index = editor.LayoutIndex();
  // An index of 0 would mean that no layout entry was found or made for the picture; entries are
  // counted from 1.
  ASSERT_GT(index, 0);
  const int scoreboard = editor.MarkerIndex("ScorePictureLabel");
  editor.Drop(scoreboard, 400, 0);
  // 400 of 800 across is 50 per cent. Down, the 310 worked out below is 51.67 per cent of 600 and
  // is stored as 52.
  editor.Drop(editor.MarkerIndex("Dlab1"), 400, 300);
  editor.SetSizeChoice(2, 4);
  ASSERT_TRUE(editor.Save().ok);
  auto& parks = league::League().parks;
  // Clearing the flag makes the load read the file again, so the checks below see saved data and
  // not the editor's copy.
  parks.ParkLayoutsKept = false;
  league::LoadParkLayouts();
  // Stops the test before the table is indexed if the layout was not written.
  ASSERT_GE(parks.ParkLayoutCount, index);
  const records::ParkLayoutRecord& stored = parks.ParkLayoutTable[static_cast<std::size_t>(index)];
  EXPECT_EQ(platform::Trim(stored.Get(lay::Name)), "Zz Test Park.JPG");
  EXPECT_EQ(stored.Get(lay::Data, lay::kScoreboardY), 0);
  EXPECT_EQ(stored.Get(lay::Data, lay::kFielderX), 50);
  EXPECT_EQ(stored.Get(lay::Data, lay::kFielderY), 52);  // (300 + 20 - 10) / 600
  EXPECT_EQ(stored.Get(lay::Data, lay::kMainPhotoSize), 4);
}

// Adds an import source to the editor fixture: a temporary folder that starts as a copy of the
// program's own park files. A test damages or alters that copy and compares the program's files
// with the bytes remembered here.
class ParkImportTest : public ParkEditorTest {
 protected:
  void SetUp() override {
    // The base set-up goes first because the files copied below are there once the season has been
    // installed.
    ParkEditorTest::SetUp();
    // The process number keeps test runs going on at the same time out of each other's folder;
    // removing it first clears what an earlier run left.
    source_ = std::filesystem::temp_directory_path() / ("halvar-park-import-" + std::to_string(::getpid()));
    std::filesystem::remove_all(source_);
    std::filesystem::create_directories(source_);
    for (const char* name : {league::kParksFileName, league::kUserParksFileName, league::kParkLayoutsFileName}) {
      const auto from = league::ProgramFilePath(name).host;
      // A file the program does not have is left out of the source as well, rather than failing
      // the copy.
      if (std::filesystem::exists(from)) std::filesystem::copy_file(from, source_ / name);
    }
    // A missing file is remembered as empty text, the same value ExpectUnchanged reads for it.
    for (const char* name : {league::kParksFileName, league::kUserParksFileName, league::kParkLayoutsFileName})
      before_[name] = platform::ReadWholeFile(league::ProgramFilePath(name).host).value_or("");
  }
  void TearDown() override { std::filesystem::remove_all(source_); }
  void ExpectUnchanged() {
    for (const auto& [name, bytes] : before_)
      EXPECT_EQ(platform::ReadWholeFile(league::ProgramFilePath(name).host).value_or(""), bytes) << name;
  }
  std::filesystem::path source_;
  std::map<std::string, std::string> before_;
};

TEST_F(ParkImportTest, RefusalsChangeNothing) {
  std::string user = *platform::ReadWholeFile(source_ / league::kUserParksFileName);
  // Half a file no longer has its full length. The cut is made before all cases, but just the last
  // one asks for park info; its layouts must stay untouched too, so this length is tested before
  // anything is copied.
  user.resize(user.size() / 2);
  ASSERT_TRUE(platform::WriteFileAtomically(source_ / league::kUserParksFileName, user));
  const struct {
    const char* name;
    ParkImportChoice choice;
  } cases[] = {
      {"nothing chosen", {}},
      {"a start year before 1876", {.factors = true, .startYear = "1875", .lastYear = "1900"}},
      {"a last year after 2050", {.factors = true, .startYear = "1990", .lastYear = "2051"}},
      {"the years the wrong way round", {.factors = true, .startYear = "1990", .lastYear = "1980"}},
      {"a short user park file, with the layouts chosen too", {.layouts = true, .info = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ImportParks(source_, c.choice).ok);
    ExpectUnchanged();
  }
}

// The layouts are taken first: a park file refused after them leaves them taken
// and the parks as they were.
TEST_F(ParkImportTest, ALayoutsFileIsTakenBeforeTheParkFileIsRefused) {
  // Two whole records of filler. Finding the same bytes in the program folder shows that the file
  // was taken as it stands.
  const std::string layouts(2 * records::ParkLayoutRecord::kRecordLength, 'L');
  ASSERT_TRUE(platform::WriteFileAtomically(source_ / league::kParkLayoutsFileName, layouts));
  std::string own = *platform::ReadWholeFile(source_ / league::kParksFileName);
  // "Nowhere" has as many letters as "Neutral", so nothing in the file shifts. The length stays
  // right and the file is refused because its first record no longer names the neutral park.
  own.replace(records::park::ParkName.offset, 7, "Nowhere");
  ASSERT_TRUE(platform::WriteFileAtomically(source_ / league::kParksFileName, own));
  const ParkOutcome done = ImportParks(source_, {.layouts = true, .info = true});
  EXPECT_FALSE(done.ok);
  EXPECT_EQ(done.message, "Invalid Park File In This Folder!");
  EXPECT_EQ(platform::ReadWholeFile(league::ProgramFilePath(league::kParkLayoutsFileName).host).value_or(""), layouts);
  for (const char* name : {league::kParksFileName, league::kUserParksFileName})
    EXPECT_EQ(platform::ReadWholeFile(league::ProgramFilePath(name).host).value_or(""), before_[name]) << name;
  // A folder without park files is refused the same way.
  std::filesystem::remove(source_ / league::kParksFileName);
  // Photos alone also need a park file, so the missing one is reported with the same message.
  EXPECT_EQ(ImportParks(source_, {.photos = true}).message, "Invalid Park File In This Folder!");
}

// With only the layouts chosen the park table is still saved and read again:
// the save puts back the neutral park that the program's park file lost.
TEST_F(ParkImportTest, OnlyTheLayoutsChosenStillSaveTheParkTable) {
  const std::string layouts(2 * records::ParkLayoutRecord::kRecordLength, 'L');
  ASSERT_TRUE(platform::WriteFileAtomically(source_ / league::kParkLayoutsFileName, layouts));
  const auto parks = league::ProgramFilePath(league::kParksFileName).host;
  // This time the program's own file is spoiled, while the table in memory still holds the neutral
  // park from the earlier load.
  std::string own = before_[league::kParksFileName];
  // Guards the replace, which would throw if its start lay past the end, and makes sure there are
  // seven letters to overwrite.
  ASSERT_GT(own.size(), records::park::ParkName.offset + 7);
  own.replace(records::park::ParkName.offset, 7, "Nowhere");
  ASSERT_TRUE(platform::WriteFileAtomically(parks, own));
  const ParkOutcome done = ImportParks(source_, {.layouts = true});
  EXPECT_TRUE(done.ok);
  EXPECT_EQ(done.message, "Import Complete!");
  EXPECT_EQ(platform::ReadWholeFile(league::ProgramFilePath(league::kParkLayoutsFileName).host).value_or(""), layouts);
  EXPECT_EQ(platform::ReadWholeFile(parks).value_or("").substr(records::park::ParkName.offset, 7), "Neutral");
  // Park 1 is the first record of the file, so the table entry and the bytes checked above are the
  // same name.
  EXPECT_EQ(platform::RTrim(league::League().parks.ParkTable[1].Get(records::park::ParkName)), "Neutral Park");
}

TEST_F(ParkImportTest, ChosenDataReplaceParks1To700AndTheOldFilesAreKeptBeside) {
  // The source's park 5 is another city's, with other home-run factors in 1950.
  std::string own = *platform::ReadWholeFile(source_ / league::kParksFileName);
  records::ParkRecord five;
  // Parks are counted from 1, so park 5 starts after four records. The copy takes kSize bytes,
  // while the step from one record to the next is kRecordLength.
  std::copy_n(own.data() + 4 * records::ParkRecord::kRecordLength, records::ParkRecord::kSize,
              reinterpret_cast<char*>(five.bytes.data()));
  // The field has a fixed width, so the name is filled up to 20 characters.
  five.Set(p::City, platform::FixedText("Imported City", 20));
  five.Set(p::HomeRunsFactor(1, 1950), 140);
  // 1951 lies just outside the chosen seasons, which shows that the end of the range is kept.
  five.Set(p::HomeRunsFactor(1, 1951), 141);
  // An odd value that must not arrive: the info choice brings the city but leaves the capacity
  // alone.
  five.Set(p::Capacity, 1);
  std::copy_n(reinterpret_cast<const char*>(five.bytes.data()), records::ParkRecord::kSize,
              own.data() + 4 * records::ParkRecord::kRecordLength);
  ASSERT_TRUE(platform::WriteFileAtomically(source_ / league::kParksFileName, own));
  // Both values are read before the import, because it replaces the table they come from.
  const int capacity = league::League().parks.ParkTable[5].Get(p::Capacity);
  const int factor1951 = league::League().parks.ParkTable[5].Get(p::HomeRunsFactor(1, 1951));

  const ParkOutcome done =
      ImportParks(source_, {.info = true, .factors = true, .startYear = "1950", .lastYear = "1950"});
  ASSERT_TRUE(done.ok) << done.message;
  const records::ParkRecord& park = league::League().parks.ParkTable[5];
  EXPECT_EQ(platform::RTrim(park.Get(p::City)), "Imported City");
  EXPECT_EQ(park.Get(p::HomeRunsFactor(1, 1950)), 140);
  EXPECT_EQ(park.Get(p::HomeRunsFactor(1, 1951)), factor1951);
  EXPECT_EQ(park.Get(p::Capacity), capacity);
  bool kept = false;
  // The old park file stays in its folder under its name followed by "-" and more text. The test
  // looks for that start and leaves the rest open.
  for (const auto& e : std::filesystem::directory_iterator(league::ProgramFilePath(league::kParksFileName).host.parent_path()))
    kept = kept || e.path().filename().string().starts_with(std::string(league::kParksFileName) + "-");
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace halvar::maintenance
