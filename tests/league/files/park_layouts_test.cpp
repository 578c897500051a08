// The game's park layout: default markers, layouts matched by picture name, and
// the upgrades of old layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "league/files/game_globals.h"
#include "league/files/parks.h"
#include "league/files/program_table_fixture.h"
#include "platform/files.h"

namespace halvar::league {
namespace {
namespace p = records::park;
namespace lay = records::park_layout;
using records::ParkLayoutRecord;

// A layout with every upgrade already applied, so only what a test sets changes.
ParkLayoutRecord MakeLayout(std::string_view name, std::uint8_t fill = 40) {
  ParkLayoutRecord r;
  r.Set(lay::Name, name);
  for (std::size_t k = 0; k < 83; ++k) r.Set(lay::Data, k, fill);
  r.Set(lay::Data, lay::kSwapMarker, 99);
  r.Set(lay::Data, lay::kGrandstandMarker, 99);
  r.Set(lay::Data, lay::kScoreboardMarker, 99);
  r.Set(lay::Data, lay::kSizeMarker, 77);
  r.Set(lay::Data, lay::kStatSizeMarker, 77);
  r.Set(lay::Data, lay::kOnDeckMarker, 211);
  return r;
}

class ParkLayoutTest : public test::ProgramTableTest {
 protected:
  void WriteLayouts(const std::vector<ParkLayoutRecord>& layouts) {
    platform::RecordFile file(ProgramPath(kParkLayoutsFileName), ParkLayoutRecord::kRecordLength);
    for (std::size_t n = 0; n < layouts.size(); ++n) ASSERT_TRUE(file.Write(static_cast<std::int64_t>(n + 1), layouts[n].span()));
  }
  std::uint8_t Data(int layout, std::size_t k) { return League().parks.ParkLayoutTable[layout].Get(lay::Data, k); }
  records::ParkRecord& Park(int n) { return League().parks.ParkTable[n]; }
};

TEST_F(ParkLayoutTest, ParkIndexBelowOneLaysOutParkOneWithDefaults) {
  Game().ParkIndex = 0;
  SetGameParkLayout();
  EXPECT_EQ(Game().ParkIndex, 1);
  const auto& park = Park(1);
  EXPECT_EQ(park.Get(p::FielderX, 9), 90);
  EXPECT_EQ(park.Get(p::FielderY, 4), 50);
  EXPECT_EQ(park.Get(p::RunnerX, 3), 65);
  EXPECT_EQ(park.Get(p::BatterX, 1), 45);
  EXPECT_EQ(park.Get(p::BatterY, 2), 90);
  EXPECT_EQ(park.Get(p::FenceTopX, 5), 70);
  EXPECT_EQ(park.Get(p::FenceBottomY, 1), 30);
  // The missing layouts file is created empty and matches nothing.
  EXPECT_TRUE(std::filesystem::exists(ProgramPath(kParkLayoutsFileName)));
  EXPECT_EQ(League().parks.ParkLayoutCount, 0);
}

TEST_F(ParkLayoutTest, LayoutsMatchThePictureInAnyCaseAndTheLastMatchWins) {
  Game().ParkIndex = 12;
  Park(12).Set(p::ConfigPhotos(0, p::kPhotoDay), "  Fenway.jpg");
  Park(12).Set(p::GrandstandPositions, 1, 77);
  ParkLayoutRecord first = MakeLayout("FENWAY.JPG", 20);
  ParkLayoutRecord other = MakeLayout("Wrigley.jpg", 30);
  ParkLayoutRecord last = MakeLayout("fenway.jpg ", 60);
  last.Set(lay::Data, 48, 5);  // not a copied byte
  WriteLayouts({first, other, last});
  SetGameParkLayout();
  const auto& park = Park(12);
  EXPECT_EQ(park.Get(p::FielderX, 1), 60);
  EXPECT_EQ(park.Get(p::FenceBottomY, 5), 60);
  EXPECT_EQ(park.Get(p::GrandstandPositions, 1), 60);
  EXPECT_EQ(park.Get(p::OnDeckY, 2), 60);
  EXPECT_EQ(park.Get(p::MainPhotoSize), 60);
}

TEST_F(ParkLayoutTest, GameInProgressMatchesItsOwnPicture) {
  Game().ParkIndex = 12;
  Game().GameInProgress = true;
  Game().ParkImageFile = "Night.jpg                     ";  // taken from a fixed-width field
  Park(12).Set(p::ConfigPhotos(0, p::kPhotoDay), "Day.jpg");
  WriteLayouts({MakeLayout("Day.jpg", 20), MakeLayout("NIGHT.JPG", 33)});
  SetGameParkLayout();
  EXPECT_EQ(Park(12).Get(p::FielderX, 1), 33);
}

// At each placement the game screen takes the layout named exactly after
// its picture; a layout record numbered as the park whose fielders still
// stand in one row takes the key park's positions instead, in memory only.
TEST_F(ParkLayoutTest, ThePlacementTakesThePicturesLayoutAndArrangesAnUnarrangedOne) {
  auto& parks = League().parks;
  ParkLayoutRecord model = MakeLayout("Camden.jpg", 50);
  model.Set(lay::Data, lay::kFielderY + 8, 20);
  model.Set(lay::Data, lay::kScoreboardX, 7);
  ParkLayoutRecord row = MakeLayout("Row.jpg", 30);  // fielders in one row
  row.Set(lay::Data, lay::kScoreboardX, 9);
  ParkLayoutRecord arranged = MakeLayout("Arranged.jpg", 30);
  arranged.Set(lay::Data, lay::kFielderY + 8, 25);
  WriteLayouts({model, row, arranged, MakeLayout("arranged.jpg", 40)});
  LoadParkLayouts();
  parks.KeyParkIndex = 1;
  struct Case {
    const char* picture;
    int park;
    int index;      // the current layout afterwards
    int rowFilled;  // record 2's first fielder position afterwards
  };
  for (const Case& c : {Case{"Arranged.jpg ", 3, 3, 30}, Case{"ARRANGED.JPG", 3, 0, 30}, Case{"Elsewhere.jpg", 3, 0, 30},
                        Case{"Arranged.jpg", 2, 2, 50}}) {
    SCOPED_TRACE(c.picture + std::string(" ") + std::to_string(c.park));
    ChooseGameParkLayout(c.picture, c.park);
    EXPECT_EQ(parks.ParkLayoutIndex, c.index);
    EXPECT_EQ(Data(2, 0), c.rowFilled);
  }
  // The positions came over; the name and the scoreboard stayed.
  EXPECT_EQ(Data(2, lay::kFielderY + 8), 20);
  EXPECT_EQ(Data(2, lay::kGrandstands + 9), 50);
  EXPECT_EQ(Data(2, lay::kOnDeckY + 1), 50);
  EXPECT_EQ(Data(2, lay::kScoreboardX), 9);
  EXPECT_EQ(parks.ParkLayoutTable[2].Get(lay::Name).substr(0, 7), "Row.jpg");
  EXPECT_FALSE(parks.ParkLayoutsKept) << "the next read is the file's";
  LoadParkLayouts();
  EXPECT_EQ(Data(2, 0), 30) << "the file was never written";
}

// Every game's set-up keeps the table it read while the file stays the same;
// a file changed in between, by the program or from outside it, is read again.
TEST_F(ParkLayoutTest, AChangedLayoutsFileIsReadAtTheNextGame) {
  Game().ParkIndex = 12;
  Park(12).Set(p::ConfigPhotos(0, p::kPhotoDay), "Fenway.jpg");
  WriteLayouts({MakeLayout("Fenway.jpg", 20)});
  SetGameParkLayout();
  EXPECT_EQ(Park(12).Get(p::FielderX, 1), 20);
  SetGameParkLayout();
  EXPECT_EQ(Park(12).Get(p::FielderX, 1), 20);

  WriteLayouts({MakeLayout("Fenway.jpg", 33)});  // same length, through the file layer
  SetGameParkLayout();
  EXPECT_EQ(Park(12).Get(p::FielderX, 1), 33);

  // Another program writes a new file in its place.
  const auto path = ProgramPath(kParkLayoutsFileName);
  const ParkLayoutRecord outside = MakeLayout("Fenway.jpg", 44);
  {
    std::ofstream out(path.string() + ".new", std::ios::binary);
    out.write(reinterpret_cast<const char*>(outside.bytes.data()), static_cast<std::streamsize>(outside.bytes.size()));
  }
  std::filesystem::rename(path.string() + ".new", path);
  SetGameParkLayout();
  EXPECT_EQ(Park(12).Get(p::FielderX, 1), 44);

  std::filesystem::remove(path);  // made again, empty: nothing matches
  SetGameParkLayout();
  EXPECT_EQ(League().parks.ParkLayoutCount, 0);
  EXPECT_EQ(Park(12).Get(p::FielderX, 1), 10);
}

TEST_F(ParkLayoutTest, CountIncludesAShortLastRecord) {
  const struct {
    std::uintmax_t length;
    int count;
  } cases[] = {{2183, 3}, {2000, 2}, {49, 0}, {50, 1}};
  for (const auto& c : cases) {
    std::filesystem::create_directories(ProgramPath(""));
    WriteLayouts({MakeLayout("A.jpg"), MakeLayout("B.jpg"), MakeLayout("C.jpg")});
    std::filesystem::resize_file(ProgramPath(kParkLayoutsFileName), c.length);
    LoadParkLayouts();
    EXPECT_EQ(League().parks.ParkLayoutCount, c.count) << c.length;
  }
}

TEST_F(ParkLayoutTest, OldLayoutsGainOnDeckCirclesAndSizeChoices) {
  ParkLayoutRecord old = MakeLayout("Old.jpg");
  old.Set(lay::Data, lay::kOnDeckMarker, 0);
  old.Set(lay::Data, lay::kSizeMarker, 0);
  old.Set(lay::Data, lay::kStatSizeMarker, 0);
  old.Set(lay::Data, 24, 80);
  old.Set(lay::Data, 25, 90);
  old.Set(lay::Data, 26, 45);
  old.Set(lay::Data, 27, 55);
  WriteLayouts({old});
  LoadParkLayouts();
  EXPECT_EQ(Data(1, 79), 37);  // 55 x 0.67 = 36.85
  EXPECT_EQ(Data(1, 80), 51);  // 45 x 1.13 = 50.85
  EXPECT_EQ(Data(1, 81), 95);  // 90 x 1.05: the nearest double to 1.05 is a shade over it
  EXPECT_EQ(Data(1, 82), 84);  // 80 x 1.05
  EXPECT_EQ(Data(1, 78), 211);
  for (std::size_t k : {73u, 74u, 75u, 77u}) EXPECT_EQ(Data(1, k), 2) << k;
}

TEST_F(ParkLayoutTest, MiddleInfieldIsExchangedOnlyOnce) {
  ParkLayoutRecord shibe = MakeLayout("Shibe Park.jpg");
  shibe.Set(lay::Data, lay::kSwapMarker, 0);
  shibe.Set(lay::Data, 3, 40);
  shibe.Set(lay::Data, 5, 60);
  shibe.Set(lay::Data, 12, 45);
  shibe.Set(lay::Data, 14, 46);
  WriteLayouts({shibe});
  LoadParkLayouts();
  EXPECT_EQ(Data(1, 3), 60);
  EXPECT_EQ(Data(1, 5), 40);
  EXPECT_EQ(Data(1, 12), 46);
  EXPECT_EQ(Data(1, 14), 45);
  // Saved as upgraded, it is not exchanged back.
  WriteLayouts({League().parks.ParkLayoutTable[1]});
  LoadParkLayouts();
  EXPECT_EQ(Data(1, 3), 60);
  EXPECT_EQ(Data(1, 5), 40);
}

TEST_F(ParkLayoutTest, GrandstandsAndScoreboardArePlacedAndKeptOnThePicture) {
  ParkLayoutRecord old = MakeLayout("Stands.jpg", 0);
  old.Set(lay::Data, lay::kGrandstandMarker, 0);
  old.Set(lay::Data, lay::kScoreboardMarker, 0);
  old.Set(lay::Data, 18, 35);   // runner at first x
  old.Set(lay::Data, 21, 70);   // runner at first y
  old.Set(lay::Data, 20, 3);    // runner at third x
  old.Set(lay::Data, 23, 99);   // runner at third y
  old.Set(lay::Data, 38, 10);   // fence bottom, left field x
  old.Set(lay::Data, 42, 90);   // fence bottom, right field x
  old.Set(lay::Data, 13, 60);   // third baseman y
  old.Set(lay::Data, 15, 30);   // left fielder y
  old.Set(lay::Data, 11, 61);   // first baseman y
  old.Set(lay::Data, 17, 31);   // right fielder y
  old.Set(lay::Data, 1, 50);    // catcher x
  old.Set(lay::Data, 10, 88);   // catcher y
  WriteLayouts({old});
  LoadParkLayouts();
  EXPECT_EQ(Data(1, 63), 68);  // (35 + 100) / 2 = 67.5, half to even
  EXPECT_EQ(Data(1, 64), 70);
  EXPECT_EQ(Data(1, 65), 2);   // 1.5 rounds to 2
  EXPECT_EQ(Data(1, 66), 96);  // 99 held on the picture
  EXPECT_EQ(Data(1, 59), 10);
  EXPECT_EQ(Data(1, 60), 40);  // (60 + 60) / 3
  EXPECT_EQ(Data(1, 61), 90);
  EXPECT_EQ(Data(1, 62), 41);  // (62 + 61) / 3
  EXPECT_EQ(Data(1, 67), 50);
  EXPECT_EQ(Data(1, 68), 93);
  EXPECT_EQ(Data(1, 70), 31);
  EXPECT_EQ(Data(1, 71), 0);
  // Entries past the loaded count are upgraded too.
  EXPECT_EQ(Data(500, 69), 99);
  EXPECT_EQ(Data(500, 59), 2);

  // Past the first thousand a layout keeps its stands and scoreboard as saved.
  std::vector<ParkLayoutRecord> many(1001, MakeLayout("Many.jpg"));
  many[1000].Set(lay::Data, lay::kGrandstandMarker, 0);
  many[1000].Set(lay::Data, lay::kScoreboardMarker, 0);
  many[1000].Set(lay::Data, 59, 120);
  many[1000].Set(lay::Data, 70, 7);
  WriteLayouts(many);
  LoadParkLayouts();
  ASSERT_EQ(League().parks.ParkLayoutCount, 1001);
  EXPECT_EQ(Data(1001, 59), 120);
  EXPECT_EQ(Data(1001, 70), 7);
  EXPECT_EQ(Data(1001, lay::kGrandstandMarker), 0);
}

TEST_F(ParkLayoutTest, DamagedBatterPositionsCannotOverflowTheOnDeckBytes) {
  ParkLayoutRecord bad = MakeLayout("Bad.jpg");
  bad.Set(lay::Data, lay::kOnDeckMarker, 0);
  bad.Set(lay::Data, 25, 255);
  bad.Set(lay::Data, 26, 250);
  WriteLayouts({bad});
  LoadParkLayouts();
  EXPECT_EQ(Data(1, 81), 255);
  EXPECT_EQ(Data(1, 80), 255);
}

TEST_F(ParkLayoutTest, ConfigurationIsTheLowestWhoseSeasonsHoldTheHomeClubsSeason) {
  const struct {
    int from[3];
    int to[3];
    int season;
    int want;
  } cases[] = {
      {{1912, 1934, 0}, {1933, 1960, 0}, 1933, 1},
      {{1912, 1934, 0}, {1933, 1960, 0}, 1934, 2},
      {{1912, 1934, 0}, {1933, 1960, 0}, 1911, 0},
      {{1950, 1960, 0}, {1970, 1980, 0}, 1965, 1},
      {{0, 0, 2001}, {0, 0, 2001}, 2001, 3},
  };
  Game().ParkIndex = 40;
  Game().SideTeamNumber[2] = 17;
  for (const auto& c : cases) {
    for (int k = 1; k <= 3; ++k) {
      Park(40).Set(p::ConfigFromYear, k, c.from[k - 1]);
      Park(40).Set(p::ConfigToYear, k, c.to[k - 1]);
    }
    League().teams.TeamTable[17].Set(records::team::Year, c.season);
    League().parks.ParkConfiguration = 9;
    SelectParkConfiguration();
    EXPECT_EQ(League().parks.ParkConfiguration, c.want) << c.season;
  }
  // A slot naming no club of the table picks the default configuration.
  Game().SideTeamNumber[2] = 250;
  SelectParkConfiguration();
  EXPECT_EQ(League().parks.ParkConfiguration, 0);
}

}  // namespace
}  // namespace halvar::league
