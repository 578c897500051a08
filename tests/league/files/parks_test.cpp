// The park table loader and writer: repairs, blank parks, write-backs and the sorted list.
#include "league/files/parks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "league/files/program_table_fixture.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::league {
namespace {
namespace p = records::park;
using records::ParkRecord;

// A park as the current program writes it: every one-time upgrade done.
ParkRecord MakePark(std::string_view name, std::string_view city = "Baltimore", int first = 1992, int last = 2050) {
  // Apart from rules tied to a name, city, year or park number, a load should find nothing to
  // repair in this record. A test that changes one field therefore sees only the rule it is about.
  ParkRecord r;
  r.Set(p::ParkName, name);
  r.Set(p::City, city);
  r.Set(p::FirstYear, first);
  r.Set(p::LastYear, last);
  // A marker left at 0 would bring on a one-time upgrade, which also saves the program's own file.
  // Tests of what a plain load writes need all four markers done.
  r.Set(p::NameMarker, p::kNameMarkerDone);
  r.Set(p::PhotoMarker, p::kPhotoMarkerDone);
  r.Set(p::PhotoCopyMarker, p::kPhotoCopyMarkerDone);
  r.Set(p::ConfigPhotoMarker, p::kConfigPhotoMarkerDone);
  r.Set(p::DayPhoto, "Ballpark.jpg");
  // The months run from 53 in March to 60 in October. None is zero, so no month counts as a gap,
  // and they differ, so the park is not turned into a dome.
  for (int m = 3; m <= 10; ++m) r.Set(p::AverageTemperature, m, 50 + m);
  for (int i = 1; i <= 5; ++i) {
    // Distances 331 to 335 tell the five places apart, and none is zero, so gap filling has
    // nothing to do.
    r.Set(p::FenceDistance, i, 330 + i);
    r.Set(p::FenceHeight, i, 10);
  }
  // Each kind of factor has its own value, 101 to 105, and none is the neutral 100, so a test can
  // tell a kept factor from one the load replaced.
  for (int year = p::kFirstFactorYear; year <= p::kLastFactorYear; ++year) {
    for (int hand = 1; hand <= 2; ++hand) {
      r.Set(p::HitsFactor(hand, year), 101);
      r.Set(p::DoublesFactor(hand, year), 102);
      r.Set(p::TriplesFactor(hand, year), 103);
      r.Set(p::HomeRunsFactor(hand, year), 104);
    }
    r.Set(p::InfieldErrorsFactor, year, 105);
  }
  return r;
}

// A test edits the stored records, calls WriteFiles and then LoadParks. Loaded shows the table in
// memory and ReadBack shows the disk, so a repair made only in memory can be told from one that
// was written back.
class ParkTableTest : public test::ProgramTableTest {
 protected:
  void SetUp() override {
    test::ProgramTableTest::SetUp();
    // Full files of current records: no one-time upgrade is due, and the user
    // file is not taken as new.
    for (int park = 1; park <= kParkCount; ++park) stored[park] = MakePark("No Name", "Anycity");
    // These are the parks of the user file. Left as "No Name" in "Anycity" they would count as
    // unused slots, which a load resets and writes back at once.
    for (int park = 201; park <= 700; ++park) stored[park] = MakePark("User Park", "Hometown");
  }

  // Writes every stored park to its file, as the program lays them out.
  void WriteFiles() {
    platform::RecordFile own(ProgramPath(kParksFileName), ParkRecord::kRecordLength);
    platform::RecordFile user(ProgramPath(kUserParksFileName), ParkRecord::kRecordLength);
    for (auto& [park, record] : stored) {
      ParkPlace place = ParkFilePlace(park);
      // The names are compared as text, not as pointers.
      auto& file = std::string_view(place.fileName) == kParksFileName ? own : user;
      // The span holds the record's fields but not the tail that pads it to kRecordLength. A
      // failed assertion returns from this helper only, so the calling test runs on, marked as
      // failed.
      ASSERT_TRUE(file.Write(place.record, record.span()));
    }
  }

  // The file is opened anew on each call, so the result is what is on disk at that moment. EXPECT
  // is used because ASSERT cannot return from a function that has a result.
  ParkRecord ReadBack(int park) {
    ParkPlace place = ParkFilePlace(park);
    platform::RecordFile file(ProgramPath(place.fileName), ParkRecord::kRecordLength);
    ParkRecord r;
    EXPECT_TRUE(file.Read(place.record, r.span()));
    return r;
  }

  // The reference points into the league's table, so a later LoadParks changes what it shows.
  const ParkRecord& Loaded(int park) { return League().parks.ParkTable[park]; }
  std::string LoadedName(int park) { return platform::RTrim(Loaded(park).Get(p::ParkName)); }

  // Keyed by park number. A park missing from the map is not written, so clearing the map and
  // adding one park leaves a file with that record only.
  std::map<int, ParkRecord> stored;
};

TEST_F(ParkTableTest, MissingFilesBecomeNeutralAndBlankParksAndAreWritten) {
  // WriteFiles is not called here, so neither file exists when the load starts.
  stored.clear();
  LoadParks();
  const ParkRecord& neutral = Loaded(1);
  EXPECT_EQ(LoadedName(1), "Neutral Park");
  EXPECT_EQ(platform::RTrim(neutral.Get(p::City)), "Anycity");
  EXPECT_EQ(neutral.Get(p::Capacity), 50000);
  EXPECT_EQ(neutral.Get(p::LastYear), 2050);
  EXPECT_EQ(League().parks.KeyParkIndex, 1);
  for (int park : {2, 250, 700, 1000}) {
    EXPECT_EQ(LoadedName(park), "No Name") << park;
    EXPECT_EQ(Loaded(park).Get(p::FirstYear), 2020) << park;
    EXPECT_EQ(Loaded(park).Get(p::FenceDistance, 3), 410) << park;
  }
  // The first set-up of the configuration pictures saved both files.
  EXPECT_EQ(platform::FileLength(ProgramPath(kParksFileName)), 499 * ParkRecord::kRecordLength + ParkRecord::kSize);
  // The user file's 500 parks, 201 to 700, take 499 full record lengths and then only the field
  // bytes of the last record, since its padding is not written.
  EXPECT_EQ(platform::FileLength(ProgramPath(kUserParksFileName)), 499 * ParkRecord::kRecordLength + ParkRecord::kSize);
  EXPECT_EQ(ReadBack(250).Get(p::ConfigPhotoMarker), p::kConfigPhotoMarkerDone);
  // The writer's "PARKS-User" is the loader's "Parks-User".
  int files = 0;
  // Where file names are case-sensitive, a writer and loader that disagreed on the spelling would
  // leave a third file, and the count would show it.
  for (const auto& entry : std::filesystem::directory_iterator(ProgramPath(""))) files += entry.is_regular_file();
  EXPECT_EQ(files, 2);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ParkTableTest, ParkOneIsAlwaysTheNeutralPark) {
  // Name, city, years and capacity all differ from the neutral park's, so a field the load failed
  // to replace would show.
  stored[1] = MakePark("Somewhere Field", "Somewhere", 1990, 1995);
  stored[1].Set(p::Capacity, 1234);
  stored[5] = MakePark("Neutral Park");
  stored[250] = MakePark("Neutral Park", "Hometown");
  WriteFiles();
  LoadParks();
  EXPECT_EQ(LoadedName(1), "Neutral Park");
  EXPECT_EQ(Loaded(1).Get(p::Capacity), 50000);
  EXPECT_EQ(Loaded(1).Get(p::LastYear), 2050);
  EXPECT_EQ(LoadedName(5), "No Name");        // from "PARKS"
  EXPECT_EQ(LoadedName(250), "Neutral Park");  // a user park keeps the name
}

TEST_F(ParkTableTest, UnusedUserParksAreResetAndWrittenBackAtOnce) {
  // Two signs mark a user slot as unused: the city "Anycity" in any letter case, or 1876 as both
  // first and last year. Park 203 has 1876 as its first year only and is kept.
  stored[201] = MakePark("My Field", "anyCITY");
  stored[202] = MakePark("Old Field", "Hometown", 1876, 1876);
  stored[203] = MakePark("Kept Field", "Hometown", 1876, 1950);
  stored[150] = MakePark("NEUTRAL GROUNDS", "Anycity");
  stored[151] = MakePark("Empty Slot", "Anycity");
  WriteFiles();
  LoadParks();
  for (int park : {201, 202}) {
    EXPECT_EQ(LoadedName(park), "No Name") << park;
    EXPECT_EQ(Loaded(park).Get(p::FirstYear), 2020) << park;
    EXPECT_EQ(Loaded(park).Get(p::LastYear), 2020) << park;
    EXPECT_EQ(platform::RTrim(ReadBack(park).Get(p::ParkName)), "No Name") << park;
  }
  EXPECT_EQ(LoadedName(203), "Kept Field");
  EXPECT_EQ(LoadedName(150), "NEUTRAL GROUNDS");
  EXPECT_EQ(LoadedName(151), "No Name");
  // No one-time upgrade was due, so the program's own file was not rewritten.
  EXPECT_EQ(platform::RTrim(ReadBack(151).Get(p::ParkName)), "Empty Slot");
}

TEST_F(ParkTableTest, ShortUserFileIsTakenAsNew) {
  stored.clear();
  stored[201] = MakePark("My Field", "Hometown");
  WriteFiles();
  // The cut leaves less than one record, since byte 2300 is still within a record's fields. A file
  // this short is replaced by blank parks, while one that is a single byte short of full is
  // reported as damaged.
  std::filesystem::resize_file(ProgramPath(kUserParksFileName), 1499);
  LoadParks();
  EXPECT_EQ(LoadedName(201), "No Name");
}

TEST_F(ParkTableTest, BlankUserParksAreWrittenWithParkOnesFactorsQuietly) {
  stored[201] = MakePark("No Name", "Anycity");  // an unused user slot
  stored[202] = MakePark("Gone Field", "Anycity");
  for (int year = p::kFirstFactorYear; year <= p::kLastFactorYear; ++year)
    stored[202].Set(p::HitsFactor(1, year), 77);  // the factors of the park it held
  WriteFiles();
  LoadParks();
  // 101 is park 1's factor, so the 77 left by the park that used to hold slot 202 is gone from the
  // file too.
  for (int park : {201, 202}) EXPECT_EQ(ReadBack(park).Get(p::HitsFactor(1, 1950)), 101) << park;
  const std::string own = platform::ReadWholeFile(ProgramPath(kParksFileName)).value();

  // Park 1's factor tables change: the blank user parks take them, in the
  // table and in their file, with no word to the user.
  ParkRecord first = ReadBack(1);
  // Only one hand of 1950 changes. The other hand stays at 101, so the season still counts as
  // filled and is not reset to the neutral 100.
  first.Set(p::HitsFactor(1, 1950), 61);
  {
    // The inner scope destroys this RecordFile before the whole file is read again below.
    platform::RecordFile file(ProgramPath(kParksFileName), ParkRecord::kRecordLength);
    ASSERT_TRUE(file.Write(1, first.span()));
  }
  const std::string changedOwn = platform::ReadWholeFile(ProgramPath(kParksFileName)).value();
  // If the edit had not reached the disk, the later check that the load leaves this file alone
  // would prove nothing.
  ASSERT_NE(changedOwn, own);
  dialogs.messages.clear();
  LoadParks();
  EXPECT_EQ(Loaded(201).Get(p::HitsFactor(1, 1950)), 61);
  EXPECT_EQ(ReadBack(201).Get(p::HitsFactor(1, 1950)), 61);
  EXPECT_EQ(ReadBack(202).Get(p::HitsFactor(1, 1951)), 101);
  EXPECT_EQ(platform::ReadWholeFile(ProgramPath(kParksFileName)).value(), changedOwn);
  for (const auto& m : dialogs.messages) ADD_FAILURE() << m;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ProgramPath(""))) files += entry.is_regular_file();
  EXPECT_EQ(files, 2);  // no copy kept beside
}

TEST_F(ParkTableTest, DamagedParkFileIsReportedAndNoParkFileIsWritten) {
  // With whole files this unused slot would be reset and written back during the load. Here it
  // shows that damage holds back that write as well.
  stored[201] = MakePark("No Name", "anycity");
  WriteFiles();
  const std::string own = platform::ReadWholeFile(ProgramPath(kParksFileName)).value();
  const std::string user = platform::ReadWholeFile(ProgramPath(kUserParksFileName)).value();
  struct Case {
    const char* file;
    std::size_t length;
  };
  // The cuts are an empty file, one ending near its middle and one lacking a single byte. One file
  // is damaged in each case, yet both must stay byte for byte as they were.
  for (const Case c : {Case{kParksFileName, 0}, Case{kParksFileName, own.size() / 2 + 3},
                       Case{kUserParksFileName, user.size() - 1}}) {
    SCOPED_TRACE(std::string(c.file) + " cut to " + std::to_string(c.length));
    // The reset clears what the last case loaded, so the program folder has to be set again before
    // the next load.
    ResetLeagueState();
    League().folders.ProgramFolder = "C:\\Halvar";
    dialogs.messages.clear();
    const bool ownCut = std::string_view(c.file) == kParksFileName;
    const std::string ownBytes = ownCut ? own.substr(0, c.length) : own;
    const std::string userBytes = ownCut ? user : user.substr(0, c.length);
    ASSERT_TRUE(platform::WriteFileAtomically(ProgramPath(kParksFileName), ownBytes));
    ASSERT_TRUE(platform::WriteFileAtomically(ProgramPath(kUserParksFileName), userBytes));
    LoadParks();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find(std::string(c.file) + " is damaged"), std::string::npos);
    EXPECT_EQ(LoadedName(1), "Neutral Park");  // the parks are there, as far as the files go
    EXPECT_FALSE(SaveParks());
    EXPECT_EQ(platform::ReadWholeFile(ProgramPath(kParksFileName)).value(), ownBytes);
    EXPECT_EQ(platform::ReadWholeFile(ProgramPath(kUserParksFileName)).value(), userBytes);
  }
}

TEST_F(ParkTableTest, OldRecordsAreUpgradedOnceAndSaved) {
  // The name sits only in the old name field, and the zero markers below make every upgrade due.
  // MakePark's "Ballpark.jpg" must give way to "Camden.jpg" as part of the picture upgrade.
  ParkRecord old = MakePark("");
  old.Set(p::OldName, "Old Grounds");
  old.Set(p::NameMarker, 0);
  old.Set(p::PhotoMarker, 0);
  old.Set(p::PhotoCopyMarker, 0);
  old.Set(p::ConfigPhotoMarker, 0);
  old.Set(p::ConfigFromYear, 2, 1912);
  stored[20] = old;
  WriteFiles();
  LoadParks();
  const ParkRecord& park = Loaded(20);
  EXPECT_EQ(LoadedName(20), "Old Grounds");
  EXPECT_EQ(platform::RTrim(park.Get(p::DayPhoto)), "Camden.jpg");
  EXPECT_EQ(platform::RTrim(park.Get(p::ConfigPhotos(3, p::kPhotoAlternate))), "Camden.jpg");
  EXPECT_EQ(park.Get(p::ConfigFromYear, 2), 0);
  // No SaveParks is called in this test, so finding the new values on disk shows that the load
  // itself saved them.
  ParkRecord back = ReadBack(20);
  EXPECT_EQ(platform::RTrim(back.Get(p::ParkName)), "Old Grounds");
  EXPECT_EQ(back.Get(p::NameMarker), p::kNameMarkerDone);
  EXPECT_EQ(back.Get(p::ConfigPhotoMarker), p::kConfigPhotoMarkerDone);
}

TEST_F(ParkTableTest, RepairsWithoutAnUpgradeStayInMemory) {
  stored[5] = MakePark("Neutral Park");
  WriteFiles();
  LoadParks();
  EXPECT_EQ(LoadedName(5), "No Name");
  EXPECT_EQ(platform::RTrim(ReadBack(5).Get(p::ParkName)), "Neutral Park");
  // An explicit save is what carries the repair to disk, because a load rewrites the program's own
  // file only when an upgrade was due.
  ASSERT_TRUE(SaveParks());
  EXPECT_EQ(platform::RTrim(ReadBack(5).Get(p::ParkName)), "No Name");
}

TEST_F(ParkTableTest, ConfigurationEndsBeforeItsStartAreRaised) {
  stored[30] = MakePark("Some Park");
  stored[30].Set(p::ConfigFromYear, 2, 1960);
  // An end of 1950 before a start of 1960 becomes 1960. The start year is the one that is trusted.
  stored[30].Set(p::ConfigToYear, 2, 1950);
  WriteFiles();
  LoadParks();
  EXPECT_EQ(Loaded(30).Get(p::ConfigFromYear, 2), 1960);
  EXPECT_EQ(Loaded(30).Get(p::ConfigToYear, 2), 1960);
}

TEST_F(ParkTableTest, ShortDayPicturesTakeParkThreesPicture) {
  stored[3] = MakePark("Model Park");
  stored[3].Set(p::DayPhoto, "Model.jpg");
  stored[40] = MakePark("Short Photo");
  // The text counts as "a.jp", four characters. With both leading blanks it would be as long as
  // "ab.jpg" below, which is kept, so blanks on either side must not count.
  stored[40].Set(p::DayPhoto, "  a.jp ");
  stored[41] = MakePark("Long Photo");
  stored[41].Set(p::DayPhoto, "ab.jpg");
  WriteFiles();
  LoadParks();
  EXPECT_EQ(platform::RTrim(Loaded(40).Get(p::DayPhoto)), "Model.jpg");
  EXPECT_EQ(platform::RTrim(Loaded(41).Get(p::DayPhoto)), "ab.jpg");
}

TEST_F(ParkTableTest, ClimateAndFenceGapsAreFilled) {
  const int temps[] = {0, 0, 60, 70, 80, 80, 70, 0};  // March to October
  ParkRecord park = MakePark("Gappy Park");
  for (int m = 3; m <= 10; ++m) park.Set(p::AverageTemperature, m, temps[m - 3]);
  // Left field looks at left-centre while that is still 0, so it stays 0. Left-centre and
  // right-centre then take centre's 400, and right field keeps its own 330.
  const int distances[] = {0, 0, 400, 0, 330};
  // A single height in left field is enough: the 12 spreads place by place across to right field.
  const int heights[] = {12, 0, 0, 0, 0};
  for (int i = 1; i <= 5; ++i) {
    park.Set(p::FenceDistance, i, distances[i - 1]);
    park.Set(p::FenceHeight, i, heights[i - 1]);
  }
  stored[50] = park;
  WriteFiles();
  LoadParks();
  const int wantTemps[] = {55, 60, 60, 70, 80, 80, 70, 60};
  for (int m = 3; m <= 10; ++m) EXPECT_EQ(Loaded(50).Get(p::AverageTemperature, m), wantTemps[m - 3]) << "month " << m;
  // Left field takes left-centre's value before left-centre takes centre's.
  const int wantDistances[] = {0, 400, 400, 400, 330};
  const int wantHeights[] = {12, 12, 12, 12, 12};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(Loaded(50).Get(p::FenceDistance, i), wantDistances[i - 1]) << i;
    EXPECT_EQ(Loaded(50).Get(p::FenceHeight, i), wantHeights[i - 1]) << i;
  }
}

TEST_F(ParkTableTest, ConstantClimateMakesADome) {
  stored[60] = MakePark("Even Park");
  stored[61] = MakePark("Cold Park");
  // Both parks have the same figure in every month, but zeros are gaps to be filled rather than a
  // steady climate, so only the park at 70 gets a roof.
  for (int m = 3; m <= 10; ++m) {
    stored[60].Set(p::AverageTemperature, m, 70);
    stored[61].Set(p::AverageTemperature, m, 0);
  }
  stored[62] = MakePark("Odd Roof");
  stored[62].Set(p::Roof, 7);
  WriteFiles();
  LoadParks();
  EXPECT_EQ(Loaded(60).Get(p::Roof), 1);
  EXPECT_EQ(Loaded(61).Get(p::Roof), 0);
  EXPECT_EQ(Loaded(62).Get(p::Roof), 0);
}

TEST_F(ParkTableTest, UnfilledSeasonsBecomeNeutral) {
  ParkRecord park = MakePark("Factor Park");
  // With both hands at 50 for hits, all of the 1950 batting factors go to 100, home runs included.
  // The infield errors of that year are judged apart and stay at 105.
  park.Set(p::HitsFactor(1, 1950), 50);
  park.Set(p::HitsFactor(2, 1950), 50);
  park.Set(p::HitsFactor(1, 1951), 50);  // one hand filled: kept
  // The limit lies between these two: 24 counts as unfilled and becomes 100, while 25 is kept.
  park.Set(p::InfieldErrorsFactor, 1952, 24);
  park.Set(p::InfieldErrorsFactor, 1953, 25);
  stored[70] = park;
  WriteFiles();
  LoadParks();
  const ParkRecord& r = Loaded(70);
  EXPECT_EQ(r.Get(p::HitsFactor(2, 1950)), 100);
  EXPECT_EQ(r.Get(p::HomeRunsFactor(1, 1950)), 100);
  EXPECT_EQ(r.Get(p::InfieldErrorsFactor, 1950), 105);
  EXPECT_EQ(r.Get(p::HitsFactor(1, 1951)), 50);
  EXPECT_EQ(r.Get(p::InfieldErrorsFactor, 1952), 100);
  EXPECT_EQ(r.Get(p::InfieldErrorsFactor, 1953), 25);
}

TEST_F(ParkTableTest, KnownParksAreCorrectedByName) {
  // The expected figures differ from what MakePark stores, for example 400 against 333 for the
  // centre fence, so each check shows a correction by name and not a leftover value.
  stored[80] = MakePark("Busch Stadium III");
  stored[81] = MakePark("Jack Murphy Stadium", "San Diego", 1969, 2003);
  stored[82] = MakePark("Griffith Stadium");
  stored[82].Set(p::Capacity, 10500);
  stored[83] = MakePark("Municipal Stadium II", "Kansas City");
  stored[84] = MakePark("Polo Grounds II (Southwest Diamond)");
  stored[85] = MakePark("SunTrust Park", "Atlanta", 2017, 2017);
  stored[10] = MakePark("Navin Field");
  WriteFiles();
  LoadParks();
  EXPECT_EQ(Loaded(80).Get(p::FenceDistance, 3), 400);
  EXPECT_EQ(Loaded(80).Get(p::AverageTemperature, 7), 90);
  EXPECT_EQ(Loaded(81).Get(p::LastYear), 1996);
  EXPECT_EQ(Loaded(81).Get(p::TriplesFactor(1, 1996)), 124);
  EXPECT_EQ(Loaded(82).Get(p::Capacity), 29023);
  EXPECT_EQ(LoadedName(83), "Municipal Stadium");
  EXPECT_EQ(LoadedName(84), "No Name");
  EXPECT_EQ(Loaded(84).Get(p::FirstYear), 2020);  // blank for 2013, then an unused slot
  EXPECT_EQ(Loaded(85).Get(p::LastYear), 2018);
  EXPECT_EQ(Loaded(85).Get(p::InfieldErrorsFactor, 2018), 141);
  EXPECT_EQ(LoadedName(10), "Briggs/Tiger Stadium");
  EXPECT_EQ(Loaded(10).Get(p::HitsFactor(2, 1920)), 100);
  // The renamed park has neutral factors up to 1937 and keeps its stored ones from 1938.
  EXPECT_EQ(Loaded(10).Get(p::InfieldErrorsFactor, 1937), 100);
  EXPECT_EQ(Loaded(10).Get(p::InfieldErrorsFactor, 1938), 105);
}

TEST_F(ParkTableTest, KeyParkIsTheLastCamdenAsRead) {
  stored[7] = MakePark("Camden Yards");
  // Parks 7 and 900 both begin with "Camden", and the higher number wins.
  stored[900] = MakePark("Camden Yards II");
  ParkRecord old = MakePark("");
  old.Set(p::OldName, "Camden Old");
  old.Set(p::NameMarker, 0);
  stored[950] = old;  // named only after the upgrade: not tested
  WriteFiles();
  LoadParks();
  EXPECT_EQ(League().parks.KeyParkIndex, 900);
}

TEST_F(ParkTableTest, ParkListSortsByNameWithNeutralFirstAndBlanksLate) {
  stored[2] = MakePark("Wrigley Field");
  stored[3] = MakePark("Ebbets Field");
  // Keys compare by character code: digits, then capitals, then small letters. So "3Com Park"
  // follows the key of zeros, and "candlestick" comes after even the Z keys of the blank parks.
  stored[4] = MakePark("candlestick");
  stored[5] = MakePark("3Com Park");
  WriteFiles();
  LoadParks();
  const auto& order = League().parks.ParkSortOrder;
  const auto& keys = League().parks.ParkSortKeys;
  EXPECT_EQ(order[1], 1);
  EXPECT_EQ(keys[1], "00000000000");
  EXPECT_EQ(order[2], 5);
  // Then the user parks ("User Park"), "Wrigley Field", the blank parks and the lower-case name.
  int wrigley = 0, firstBlank = 0, lower = 0;
  for (int i = 1; i <= kParkCount; ++i) {
    if (order[i] == 2) wrigley = i;
    if (order[i] == 4) lower = i;
    // Places start at 1, so 0 can stand for not found yet, and only the first blank park is noted.
    if (!firstBlank && keys[i] == "ZZZZZZZZZ") firstBlank = i;
  }
  EXPECT_EQ(order[3], 3);
  EXPECT_LT(wrigley, firstBlank);
  EXPECT_LT(firstBlank, lower);
  EXPECT_EQ(lower, kParkCount);
  for (int i = 2; i <= kParkCount; ++i) EXPECT_LE(keys[i - 1], keys[i]);
}

// Equal names keep the places the list's exchange loop gives them (not those
// of a stable sort): the loop as it runs over the texts is the reference.
TEST_F(ParkTableTest, ParkListKeepsTheExchangeOrderOfEqualNames) {
  const char* names[] = {"Oak Park", "Elm Park", "No Name", "Oak Park", "", "Ash Park", "Elm Park"};
  auto& table = League().parks.ParkTable;
  for (int park = 1; park <= kParkCount; ++park) {
    // Seven names make park * 7 drop out of the remainder, so the index is park / 13 modulo 7.
    // Parks 1 to 12 are "Oak Park", 13 to 25 "Elm Park", 26 to 38 "No Name", which gives long runs
    // of equal names.
    table[park] = MakePark(names[(park * 7 + park / 13) % std::size(names)]);
  }
  // The list is built straight from the table, without a load, so no repair renames these parks
  // first.
  BuildParkNameList();

  std::vector<std::string> keys(kParkCount + 1);
  std::vector<int> order(kParkCount + 1);
  for (int park = 1; park <= kParkCount; ++park) {
    keys[park] = platform::RTrim(table[park].Get(p::ParkName));
    order[park] = park;
    if (park == 1) keys[park] = "00000000000";
    else if (keys[park].starts_with("No Name")) keys[park] = "ZZZZZZZZZ";
  }
  // Equal names can change places. With A, A, B from parks 1, 2, 3, the first pass swaps B to the
  // front, giving 3, 2, 1; the second gives 2, 3, 1; the third ends at 2, 1, 3. A stable sort
  // would give 1, 2, 3.
  for (int i = 1; i <= kParkCount; ++i) {
    for (int j = 1; j <= kParkCount; ++j) {
      if (keys[i] < keys[j]) {
        std::swap(keys[i], keys[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
  for (int i = 1; i <= kParkCount; ++i) {
    ASSERT_EQ(League().parks.ParkSortOrder[i], order[i]) << "place " << i;
    ASSERT_EQ(League().parks.ParkSortKeys[i], keys[i]) << "place " << i;
  }
}

TEST_F(ParkTableTest, UnnamedBytesAreCarriedThrough) {
  stored[90] = MakePark("Carry Park");
  stored[90].bytes[1700] = 0x42;  // reserved block after the years
  stored[90].bytes[2300] = 0x24;  // reserved text at the end of the fields
  WriteFiles();
  {
    // A byte of the record tail past the fields.
    platform::RecordFile file(ProgramPath(kParksFileName), ParkRecord::kRecordLength);
    // The buffer is as long as the full record length, because a ParkRecord does not reach the
    // tail byte at 2400.
    std::array<std::uint8_t, ParkRecord::kRecordLength> whole{};
    ASSERT_TRUE(file.Read(90, whole));
    whole[2400] = 0x99;
    ASSERT_TRUE(file.Write(90, whole));
  }
  LoadParks();
  // The load alone would leave this file untouched, so the save is what puts the three bytes at
  // risk.
  ASSERT_TRUE(SaveParks());
  platform::RecordFile file(ProgramPath(kParksFileName), ParkRecord::kRecordLength);
  std::array<std::uint8_t, ParkRecord::kRecordLength> whole{};
  ASSERT_TRUE(file.Read(90, whole));
  EXPECT_EQ(whole[1700], 0x42);
  EXPECT_EQ(whole[2300], 0x24);
  EXPECT_EQ(whole[2400], 0x99);
}

TEST_F(ParkTableTest, UnreadableParkFileIsReportedAndNothingIsWritten) {
  stored[201] = MakePark("Reset Me", "Anycity");
  WriteFiles();
  // The mark is set only in memory. It survives if a failed load leaves the table as it was.
  League().parks.ParkTable[5].Set(p::ParkName, "Kept In Memory");
  // "PARKS" is now a folder: the park files cannot be loaded.
  std::filesystem::remove(ProgramPath(kParksFileName));
  std::filesystem::create_directories(ProgramPath(kParksFileName));
  LoadParks();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("PARKS"), std::string::npos);
  EXPECT_EQ(LoadedName(5), "Kept In Memory");
  // The user file itself could still be read, yet its unused slot is not reset: one unreadable
  // file stops the writing of both.
  EXPECT_EQ(platform::RTrim(ReadBack(201).Get(p::ParkName)), "Reset Me");
  EXPECT_FALSE(SaveParks());
  // Readable again: the table that did not come from the files is still not saved over them.
  std::filesystem::remove(ProgramPath(kParksFileName));
  WriteFiles();
  EXPECT_FALSE(SaveParks());
  EXPECT_EQ(platform::RTrim(ReadBack(201).Get(p::ParkName)), "Reset Me");
  // A successful load makes the table match the files again, and only then is saving allowed.
  LoadParks();
  EXPECT_EQ(LoadedName(201), "No Name");
  EXPECT_TRUE(SaveParks());
}

}  // namespace
}  // namespace halvar::league
