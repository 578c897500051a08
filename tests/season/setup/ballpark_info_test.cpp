// The ballpark information's texts on the 1927 American League: factors as
// their byte less 100, park 1 neutral for the home season, a season outside
// the list, and stored codes outside their lists.
#include "season/setup/ballpark_info.h"

#include <gtest/gtest.h>

#include <tuple>

#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/park_layout_record.h"
#include "season/setup/game_start_state.h"
#include "season/setup/park_picture.h"
#include "records/park_record.h"
#include "records/team_record.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace pk = records::park;

// Each test starts from a new game between teams 1 and 2 and keeps two keys into the park table:
// the index of the park in play and the year of the home team (side 2), the season whose factors
// the screen shows by default.
class BallparkInfoTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Start(1, 2));
    park_ = league::Game().ParkIndex;
    // Park 1 shows neutral factors whatever is stored, so the tests that write factors and read
    // them back need another park.
    ASSERT_GT(park_, 1);
    season = league::League().teams.TeamTable[static_cast<std::size_t>(league::Game().SideTeamNumber[2])].Get(records::team::Year);
  }
  records::ParkRecord& Park(int n) { return league::League().parks.ParkTable[static_cast<std::size_t>(n)]; }

  halvar::testing::SeasonGame season_;
  int park_ = 0;
  int season = 0;
};

TEST_F(BallparkInfoTest, FactorsShowTheirByteLessAHundred) {
  auto& park = Park(park_);
  // The bytes 100, 92 and 115 show as "0", "-8" and "15". The factors that take a first index
  // count it from 1 in the record but from 0 in the result, so HitsFactor(1, ...) comes back as
  // hits[0].
  park.Set(pk::HitsFactor(1, season), std::uint8_t{100});
  park.Set(pk::HomeRunsFactor(2, season), std::uint8_t{92});
  park.Set(pk::InfieldErrorsFactor, static_cast<std::size_t>(season), std::uint8_t{115});
  const BallparkInfo info = MakeBallparkInfo();
  EXPECT_EQ(info.season, season);
  EXPECT_EQ(info.factors.hits[0], "0");
  EXPECT_EQ(info.factors.homeRuns[1], "-8");
  EXPECT_EQ(info.factors.infieldErrors, "15");
  EXPECT_EQ(info.statisticsCaption, info.name + " Statistical Impact");
  // A season other than the home team's can be asked for by year: 107 shows as "7". The assertion
  // on has_value comes first because the next line dereferences the result.
  park.Set(pk::TriplesFactor(1, 1950), std::uint8_t{107});
  ASSERT_TRUE(ParkFactorsIn(park_, 1950).has_value());
  EXPECT_EQ(ParkFactorsIn(park_, 1950)->triples[0], "7");
  // Both a year before the list and a park number past the table give no value instead of neutral
  // factors.
  EXPECT_FALSE(ParkFactorsIn(park_, 1875).has_value());
  EXPECT_FALSE(ParkFactorsIn(1001, 1950).has_value());
}

TEST_F(BallparkInfoTest, ParkOneIsNeutralAndASeasonOutsideTheListTakesTheFirst) {
  league::Game().ParkIndex = 1;
  // Read as an ordinary factor, 130 would show as "30"; the "0" expected below shows that the
  // stored byte is passed over for park 1.
  Park(1).Set(pk::DoublesFactor(2, season), std::uint8_t{130});
  EXPECT_EQ(MakeBallparkInfo().factors.doubles[1], "0");
  league::League().teams.TeamTable[static_cast<std::size_t>(league::Game().SideTeamNumber[2])].Set(
      records::team::Year, std::int16_t{1870});
  EXPECT_EQ(MakeBallparkInfo().season, kFirstListedSeason);
}

TEST_F(BallparkInfoTest, StoredCodesOutsideTheirListsShowTheirFallback) {
  // The first four numbers are stored codes, the last four the list items they must select. Foul
  // territory, surface and wind select the item one below their code (foul 3 gives 2, wind 4 gives
  // 3), while roof is its own item. Outside the lists, foul 9 falls back to 2, surface 0 to 0,
  // roof 7 to 0 and wind 0 to 3.
  struct Case {
    int foul, surface, roof, wind;
    int foulItem, surfaceItem, roofItem, windItem;
  } const cases[] = {
      {3, 1, 0, 2, 2, 0, 0, 1},
      {9, 2, 7, 4, 2, 1, 0, 3},
      {5, 0, 2, 0, 4, 0, 2, 3},
  };
  auto& park = Park(park_);
  for (const auto& c : cases) {
    park.Set(pk::FoulTerritory, static_cast<std::uint8_t>(c.foul));
    park.Set(pk::Surface, static_cast<std::uint8_t>(c.surface));
    park.Set(pk::Roof, static_cast<std::uint8_t>(c.roof));
    park.Set(pk::Wind, static_cast<std::uint8_t>(c.wind));
    const BallparkInfo info = MakeBallparkInfo();
    EXPECT_EQ(info.foulTerritory, c.foulItem) << c.foul;
    EXPECT_EQ(info.surface, c.surfaceItem) << c.surface;
    EXPECT_EQ(info.roof, c.roofItem) << c.roof;
    EXPECT_EQ(info.wind, c.windItem) << c.wind;
  }
  // The roof past the list was set to "Open" in the table in memory.
  park.Set(pk::Roof, std::uint8_t{7});
  // Called for its side effect, so the result is dropped: building the information also corrects
  // the park's record. The loop's last case left the roof at 2, which is why 7 is stored again
  // first.
  MakeBallparkInfo();
  EXPECT_EQ(park.Get(pk::Roof), 0);
}

// The "Park Layout" command's checks before the editor opens, and the
// layout entry it opens on: the last of the picture's name.
TEST_F(BallparkInfoTest, TheParkLayoutCommandOpensOnThePicturesLastLayoutOrRefuses) {
  auto& parks = league::League().parks;
  parks.ParkLayoutCount = 3;
  // Entries 1 and 3 name the same picture but for case and trailing blanks, so finding 3 for
  // "Fenway.jpg" needs a match that ignores both and keeps the last hit.
  const char* names[] = {"Fenway.jpg", "Other.jpg", "FENWAY.JPG  "};
  for (int n = 1; n <= 3; ++n) parks.ParkLayoutTable[static_cast<std::size_t>(n)].Set(records::park_layout::Name, names[n - 1]);
  struct Case {
    const char* name;
    int kind;
    bool busy;
    const char* picture;
    bool open;
    int layout;
    bool linesEmptied;
  };
  // The refusals differ in how far the command gets. The alternate picture is turned away with the
  // play lines untouched, while a busy screen or a blank picture name is refused with the lines
  // already emptied. A picture without a layout still opens, on entry 0.
  for (const Case& c : {Case{"the picture's last layout", kDayPicture, false, "Fenway.jpg", true, 3, true},
                        Case{"a picture with no layout", kNightPicture, false, "Nowhere.jpg", true, 0, true},
                        Case{"the alternate picture chosen", kAlternatePicture, false, "Fenway.jpg", false, 0, false},
                        Case{"a screen that stays busy", kDayPicture, true, "Fenway.jpg", false, 0, true},
                        Case{"no park picture", kDayPicture, false, "  ", false, 0, true}}) {
    SCOPED_TRACE(c.name);
    GameStart().ParkImageKind = c.kind;
    league::Game().ParkImageFile = c.picture;
    // Set again for each case, so that a count of 0 afterwards can only come from this call.
    engine::TheGame().PlayLineCount = 4;
    const ParkLayoutEdit edit = StartParkLayoutEdit(c.busy);
    EXPECT_EQ(edit.open, c.open);
    EXPECT_EQ(edit.layoutIndex, c.layout);
    EXPECT_EQ(engine::TheGame().PlayLineCount, c.linesEmptied ? 0 : 4);
  }
}

// Once the editor closes, a picture missing or near empty gives way to the default one.
TEST_F(BallparkInfoTest, AfterTheParkLayoutEditorAShortPictureGivesWayToTheDefault) {
  const std::string& folder = league::League().folders.BallparksFolder;
  ASSERT_FALSE(folder.empty());
  platform::MakeDirectory(platform::HostPath(folder));
  struct Case {
    const char* picture;
    std::size_t bytes;
    const char* shown;
  };
  // A size of 0 means that no file is written, which makes "Gone.jpg" the missing picture. The 40
  // byte file exists but is too short to be kept.
  for (const Case& c : {Case{"Short.jpg", 40, kDefaultParkPicture}, Case{"Whole.jpg", 4000, "Whole.jpg"},
                        Case{"Gone.jpg", 0, kDefaultParkPicture}}) {
    SCOPED_TRACE(c.picture);
    if (c.bytes > 0) {
      ASSERT_TRUE(platform::WriteFileAtomically(platform::HostPath(platform::JoinWindows(folder, c.picture)),
                                                std::string(c.bytes, 'j')));
    }
    league::Game().ParkImageFile = c.picture;
    FinishParkLayoutEdit();
    EXPECT_EQ(league::Game().ParkImageFile, c.shown);
  }
}

}  // namespace
}  // namespace halvar::season
