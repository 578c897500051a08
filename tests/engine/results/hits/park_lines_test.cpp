// The park lines of the extra-base hits and the home run: the wall texts of
// three parks, the home-run remarks of three more, and the multi-homer line
// past the sixth home run of a game.
#include <gtest/gtest.h>

#include "engine/results/hits/hits_internal.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::R;
using testing::Spread;

class ParkLinesTest : public testing::ResultTest {
 protected:
  // Every case rewrites this one slot of the park table, so a park is known here by its name and
  // city and not by its index.
  static constexpr int kPark = 3;
  // The game at park `name` of `city`, the batting side's club of `year`.
  void AtPark(const char* name, const char* city, int year, int battingSide = 1) {
    BaseOut s;
    s.battingSide = battingSide;
    Situation(s);
    // The park and the year are written after Situation, so that nothing it sets up can replace
    // them. The year goes to the batting side's club, the visitors unless a test passes side 2.
    auto& park = league::League().parks.ParkTable[kPark];
    park.Set(records::park::ParkName, std::string(name));
    park.Set(records::park::City, std::string(city));
    league::Game().ParkIndex = kPark;
    league::League().teams.TeamTable[Z(battingSide)].Set(records::team::Year, static_cast<std::int16_t>(year));
  }
};

TEST_F(ParkLinesTest, TheWallTextsOfThreeParks) {
  struct Case {
    const char* name;
    const char* park;
    const char* city;
    int year;
    int location;
    // A row with a text scripts two draws and a row without one scripts a single draw. The second
    // draw picks the wording: 3 gives "up against" in all three parks, 4 or more gives "off", and
    // at the Metrodome 5 names the trash bag and 6 the baggy.
    std::initializer_list<testing::Draws> draws;
    const char* text;  // "" when the wall keeps its ordinary call
  } cases[] = {
      {"the ivy, up against it", "Wrigley Field", "Chicago", 1951, 8, {R(10, 6), R(10, 3)}, "up against the ivy!"},
      {"the ivy", "Wrigley Field", "Chicago", 1990, 78, {R(10, 1), R(10, 4)}, "off the ivy!"},
      {"no ivy before 1951", "Wrigley Field", "Chicago", 1950, 8, {R(10, 1)}, ""},
      {"the green monster", "Fenway Park", "Boston", 1931, 70, {R(10, 9), R(10, 10)}, "off the green monster!"},
      {"up against the green monster", "Fenway Park", "Boston", 1931, 78, {R(10, 2), R(10, 3)}, "up against the green monster!"},
      {"not to right", "Fenway Park", "Boston", 1975, 9, {R(10, 1)}, ""},
      {"up against the baggy", "Metrodome", "Minneapolis", 1987, 9, {R(10, 3), R(10, 3)}, "up against the baggy!"},
      {"the bag", "Metrodome", "Minneapolis", 1987, 89, {R(10, 3), R(10, 5)}, "off the big trash bag!"},
      {"the baggy", "Metrodome", "Minneapolis", 1987, 89, {R(10, 1), R(10, 6)}, "off the baggy!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtPark(c.park, c.city, c.year);
    G().BallLocation = c.location;
    Script(c.draws);
    EXPECT_EQ(hits::ParkWallText(), c.text);
    // The count of draws is checked as well as the text, because an extra or missing draw would
    // shift every later result of a seeded game.
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(ParkLinesTest, TheHomeRunRemarksOfThreeParks) {
  struct Case {
    const char* name;
    const char* park;
    const char* city;
    int battingSide;
    // One draw is the thrown-back test alone; the two rows with a second draw are those whose park
    // has a remark of its own.
    std::initializer_list<testing::Draws> draws;
    const char* line;  // "" for none
  } cases[] = {
      // The thrown-back test draws its number at every park.
      {"the mascot's ride", "Miller Park", "Milwaukee", 2, {R(10, 1), R(10, 1)}, "Old Barley is going for a ride!"},
      {"the fireworks", "Comiskey Park", "Chicago", 2, {R(10, 1), R(10, 1)}, "fireworks in Chicago!"},
      {"another park, the visitors at bat", "Fenway Park", "Boston", 1, {R(10, 1)}, ""},
      {"the ball thrown back", "Wrigley Field", "Chicago", 1, {R(10, 1)}, "that ball will be thrown back onto the field"},
      {"the home side's home run is kept", "Wrigley Field", "Chicago", 2, {R(10, 1)}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AtPark(c.park, c.city, 1990, c.battingSide);
    // This stays at 2 for every row, so the two Wrigley Field rows, with the same draw, differ
    // only in who bats: the visitors' ball is thrown back, the home side's is not.
    G().PlayByPlayBiasSide = 2;
    Script(c.draws);
    hits::AddParkSpecialLine(hits::HomeRunCommentary{});
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    EXPECT_EQ(G().PlayLineCount, *c.line ? 1 : 0);
    // With no line written, Line(1) is expected to read as empty text, which lets one check serve
    // both kinds of row.
    EXPECT_EQ(Line(1), c.line);
  }
}

TEST_F(ParkLinesTest, PastTheSixthHomeRunOfAGameTheOrdinalIsLeftOut) {
  for (const auto& [homers, line] : {std::pair{6, "his 6th HR of the game!"}, std::pair{7, "his  HR of the game!"}}) {
    SCOPED_TRACE(homers);
    Situation({});
    hits::HomeRunCommentary c;
    // The count is handed over directly, with no home runs played. Both cases use the same script,
    // so only 6 against 7 can change the line; at 7 the empty ordinal leaves two spaces after
    // "his".
    c.GameHomeRuns = homers;
    Script({R(10, 1), R(3, 2), R(5, 2), R(5, 2), R(3, 2), R(2, 2), Spread(1)});
    hits::AddMultiHomerLines(c);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    EXPECT_EQ(Line(1), line);
  }
}

}  // namespace
}  // namespace halvar::engine
