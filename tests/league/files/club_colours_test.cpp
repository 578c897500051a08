// A club's text colours on its background: its own, but black or white where
// they cannot be told apart; the 2019 clubs keep every pair they are given.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "league/files/club_colours.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/team_record.h"
#include "support/game_fixture.h"

namespace halvar::league {
namespace {

// A colour as the team records keep it: red in the low byte.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | (g << 8) | (b << 16); }

TEST(ClubColours, TheContrastRunsFromOneToTwentyOne) {
  EXPECT_DOUBLE_EQ(ColourContrast(Rgb(0, 0, 0), Rgb(0, 0, 0)), 1.0);
  EXPECT_NEAR(ColourContrast(Rgb(0, 0, 0), Rgb(255, 255, 255)), 21.0, 1e-9);
  EXPECT_DOUBLE_EQ(ColourContrast(Rgb(12, 44, 86), Rgb(0, 92, 92)), ColourContrast(Rgb(0, 92, 92), Rgb(12, 44, 86)));
  // Red comes from the low byte: pure red and pure blue are not alike on white.
  EXPECT_NEAR(ColourContrast(Rgb(255, 0, 0), Rgb(255, 255, 255)), 4.0, 0.01);
  EXPECT_NEAR(ColourContrast(Rgb(0, 0, 255), Rgb(255, 255, 255)), 8.59, 0.01);
}

// Only a text colour that cannot be told from its background, in lightness
// and hue, gives way: club pairs that stand apart, however little (dark teal or
// red on navy, orange on silver, red on grey), keep their colours.
TEST(ClubColours, OnlyTextThatCannotBeToldFromItsBackgroundGivesWay) {
  const std::uint32_t navy = Rgb(12, 44, 86), white = Rgb(255, 255, 255), black = Rgb(0, 0, 0);
  const struct {
    std::uint32_t fore, back, shown;
  } cases[] = {
      {Rgb(0, 92, 92), navy, Rgb(0, 92, 92)},                   // dark teal on navy, 2.2
      {Rgb(255, 0, 0), Rgb(0, 45, 89), Rgb(255, 0, 0)},         // red on navy, 3.5
      {Rgb(255, 128, 0), Rgb(192, 192, 192), Rgb(255, 128, 0)}, // orange on silver, 1.38
      {Rgb(255, 0, 0), Rgb(128, 128, 128), Rgb(255, 0, 0)},     // red on grey: 1.01, far apart in hue
      {Rgb(200, 16, 46), white, Rgb(200, 16, 46)},
      {navy, navy, white},                                      // the same colour
      {Rgb(192, 192, 192), Rgb(176, 176, 176), black},          // greys a step apart, 1.19
      {black, black, white},
      {white, Rgb(250, 250, 250), black},
      {0xFF000000u | navy, navy, white},                        // the byte above the colour is a stored flag
  };
  for (const auto& c : cases) EXPECT_EQ(ReadableTextColour(c.fore, c.back), c.shown) << std::hex << c.fore << " on " << c.back;
}

// The 2019 clubs keep every pair of distinct colours they are given (Seattle's
// dark teal on navy among them); a pair of one colour (a road pair left black
// on black) gives way.
TEST(ClubColours, EveryClubOf2019KeepsItsOwnColours) {
  for (const char* which : {"AL", "NL"}) {
    SCOPED_TRACE(which);
    halvar::testing::SeasonGame season("2019", which);
    ASSERT_TRUE(season.Installed());
    int clubs = 0;
    bool seattle = false;
    for (int t = 1; t <= records::team::kLeagueTeams; ++t) {
      const auto& club = League().teams.TeamTable[static_cast<std::size_t>(t)];
      if (club.Get(records::team::Active) != 1) continue;
      ++clubs;
      for (const bool home : {true, false}) {
        const auto fore = home ? records::team::ForegroundColor : records::team::RoadForegroundColor;
        const auto back = home ? records::team::BackgroundColor : records::team::RoadBackgroundColor;
        const auto f = static_cast<std::uint32_t>(club.Get(fore)) & 0xFFFFFF;
        const auto b = static_cast<std::uint32_t>(club.Get(back)) & 0xFFFFFF;
        const std::uint32_t shown = ReadableTextColour(f, b);
        const std::string city = platform::Trim(club.Get(records::team::City));
        if (f == b) {
          EXPECT_GE(ColourContrast(shown, b), kReadableContrast) << city;
        } else {
          EXPECT_EQ(shown, f) << city << (home ? " home " : " road ") << std::hex << f << " on " << b;
        }
        if (home && city == "Seattle") {
          seattle = true;
          EXPECT_EQ(shown, f) << "Seattle's dark teal on navy is kept";
        }
      }
    }
    EXPECT_GE(clubs, 15);
    if (std::string(which) == "AL") {
      EXPECT_TRUE(seattle);
    }
  }
}

}  // namespace
}  // namespace halvar::league
