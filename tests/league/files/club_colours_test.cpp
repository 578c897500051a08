// A club's text colours on its background: kept where they read, else black
// or white; on the 2019 clubs every text colour shown stands out from its
// background, Seattle's dark teal on navy among the ones given way.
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

TEST(ClubColours, TextTooCloseToItsBackgroundGivesWayToBlackOrWhite) {
  const std::uint32_t navy = Rgb(12, 44, 86), teal = Rgb(0, 92, 92);
  EXPECT_LT(ColourContrast(teal, navy), kReadableContrast);
  EXPECT_EQ(ReadableTextColour(teal, navy), Rgb(255, 255, 255));
  EXPECT_EQ(ReadableTextColour(Rgb(255, 255, 255), navy), Rgb(255, 255, 255));
  EXPECT_EQ(ReadableTextColour(Rgb(255, 255, 0), Rgb(255, 255, 255)), Rgb(0, 0, 0));
  EXPECT_EQ(ReadableTextColour(Rgb(200, 16, 46), Rgb(255, 255, 255)), Rgb(200, 16, 46));
  // A name of a dozen pixels needs the ordinary floor: red on navy reads only as large text.
  const std::uint32_t red = Rgb(255, 0, 0), bostonNavy = Rgb(0, 45, 89);
  EXPECT_EQ(ReadableTextColour(red, bostonNavy), red);
  EXPECT_EQ(ReadableTextColour(red, bostonNavy, kSmallTextContrast), Rgb(255, 255, 255));
  EXPECT_EQ(ReadableTextColour(Rgb(128, 128, 0), Rgb(0, 0, 138), kSmallTextContrast), Rgb(255, 255, 255));
  // The byte above the colour (a stored flag) is not part of it.
  EXPECT_EQ(ReadableTextColour(0xFF000000u | Rgb(255, 255, 255), navy), Rgb(255, 255, 255));
}

TEST(ClubColours, EveryClubOf2019ReadsOnItsBackground) {
  for (const char* which : {"AL", "NL"}) {
    SCOPED_TRACE(which);
    halvar::testing::SeasonGame season("2019", which);
    ASSERT_TRUE(season.Installed());
    int clubs = 0, givenWay = 0;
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
        EXPECT_GE(ColourContrast(shown, b), kReadableContrast) << platform::Trim(club.Get(records::team::City));
        if (shown != f) {
          ++givenWay;
        } else {
          EXPECT_GE(ColourContrast(f, b), kReadableContrast);
        }
        if (home && platform::Trim(club.Get(records::team::City)) == "Seattle") {
          seattle = true;
          EXPECT_NE(shown, f) << "Seattle's text colour, too dark on its navy, gives way";
        }
      }
    }
    EXPECT_GE(clubs, 15);
    EXPECT_LT(givenWay, 2 * clubs) << "most clubs keep their colours";
    if (std::string(which) == "AL") {
      EXPECT_TRUE(seattle);
    }
  }
}

}  // namespace
}  // namespace halvar::league
