// Position range ratings and fielding values of one player.
#include "league/files/team_slots.h"
#include "league/files/position_ratings.h"

#include <gtest/gtest.h>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "records/era_record.h"

namespace halvar::league {
namespace {

// Passed as the league error level. At zero the expected fielding value is not lowered, so the
// figures wanted in these tests are the base for the position times the plain factors.
constexpr double kNoEraEffect = 0;

// Position numbers, such as 4 for second base and 6 for shortstop, index the arrays directly and
// unchecked, so they must stay within the arrays. If a position is listed twice, the later pair
// wins. Putouts, assists and errors are left for the test to set.
PositionRatingInput Player(std::initializer_list<std::pair<int, int>> ranges,
                           std::initializer_list<std::pair<int, int>> games = {}) {
  PositionRatingInput in;
  in.year = 1990;
  for (auto [p, r] : ranges) in.range[p] = r;
  for (auto [p, g] : games) in.games[p] = g;
  return in;
}

TEST(PositionRatings, RangesOfPositionsNeverPlayedAreEstimated) {
  const struct {
    const char* name;
    PositionRatingInput in;
    int position;
    int want;
  } cases[] = {
      {"second base from shortstop", Player({{6, 8}}, {{6, 100}}), 4, 3},           // 2.8
      {"second base from third", Player({{5, 6}}, {{5, 100}}), 4, 2},               // 1.5, half to even
      {"first base from second", Player({{4, 2}}, {{4, 100}}), 3, 1},
      {"first base needs a rating of 2", Player({{4, 1}, {6, 1}}, {{4, 50}}), 3, 0},
      {"third from shortstop", Player({{6, 5}}, {{6, 100}}), 5, 2},                 // 1.5
      {"catcher is never estimated", Player({{3, 9}}, {{3, 100}}), 2, 0},
      {"left field from centre", Player({{8, 7}}, {{8, 100}}), 7, 4},              // 3.5
      {"outfield for an infielder", Player({{4, 1}}, {{4, 100}}), 9, 1},
      {"a rating played is kept", Player({{4, 6}}, {{4, 1}}), 4, 6},
  };
  for (const auto& c : cases) {
    auto result = ComputePositionRatings(c.in, kNoEraEffect, false, 0);
    EXPECT_EQ(result.range[c.position], c.want) << c.name;
  }
}

// The third argument is the rule, the fourth the position being played. For a left fielder of
// range 7 the rule lifts centre from 2 to 3 and right from 4 to 5, while his own position keeps
// its 7.
TEST(PositionRatings, OutfieldersMayCoverTheWholeOutfieldWhenTheRuleAllows) {
  PositionRatingInput leftFielder = Player({{7, 7}}, {{7, 120}});
  auto allowed = ComputePositionRatings(leftFielder, kNoEraEffect, true, 7);
  EXPECT_EQ(allowed.range[7], 7);
  EXPECT_EQ(allowed.range[8], 3);
  EXPECT_EQ(allowed.range[9], 5);
  auto notAllowed = ComputePositionRatings(leftFielder, kNoEraEffect, false, 7);
  EXPECT_EQ(notAllowed.range[8], 2);  // 1.75
  EXPECT_EQ(notAllowed.range[9], 4);  // 3.5
  // A centre fielder loses less on the corners; a poor one keeps at least 1.
  auto centre = ComputePositionRatings(Player({{8, 1}}, {{8, 10}}), kNoEraEffect, true, 8);
  // One less than 1 would be 0, so it is the minimum that decides here.
  EXPECT_EQ(centre.range[7], 1);
  EXPECT_EQ(centre.range[9], 1);
  // 9 - 1 = 8 is well clear of the minimum, so this case fixes the size of the loss, which a range
  // of 1 cannot show.
  auto strongCentre = ComputePositionRatings(Player({{8, 9}}, {{8, 10}}), kNoEraEffect, true, 8);
  EXPECT_EQ(strongCentre.range[7], 8);
}

// The value is putouts plus assists over those plus errors, here 1080 / 1085, about 0.9954. With
// 150 games neither the expectation nor the error level of 25 moves it.
TEST(PositionRatings, FieldingValueOfARegularStandsAsPlayed) {
  PositionRatingInput catcher = Player({{2, 5}}, {{2, 150}});
  catcher.putouts[2] = 1000;
  catcher.assists[2] = 80;
  catcher.errors[2] = 5;
  auto result = ComputePositionRatings(catcher, 25, false, 2);
  EXPECT_NEAR(result.fielding[2], 1080.0 / 1085.0, 1e-12);
}

// The order of the two steps shows in the result. The expectation 0.952 x 0.97 = 0.9234 lies above
// the cap of 0.952 - 0.0315 = 0.9205, so the cap has the last word; capping first and raising
// afterwards would end at 0.9234.
TEST(PositionRatings, FewGamesAreRaisedToTheExpectationThenCapped) {
  PositionRatingInput third = Player({{5, 5}}, {{5, 1}});
  third.assists[5] = 1;
  third.errors[5] = 1;
  auto result = ComputePositionRatings(third, kNoEraEffect, false, 5);
  // 1 / 5 is raised to 0.952 x 0.97, then held at the cap 0.952 - 1.5 x 0.021.
  EXPECT_NEAR(result.fielding[5], 0.952 - 1.5 * 0.021, 1e-12);
}

// An empty input leaves only the expectation and its penalties. The catcher, for example, gets
// 0.992 x 0.97 x 0.99 = 0.9526, less 0.051, which is 0.9016.
TEST(PositionRatings, NoFieldingAtAllGivesTheExpectationEverywhere) {
  auto result = ComputePositionRatings(PositionRatingInput{}, kNoEraEffect, true, 0);
  // Pitcher: base x 0.97 x 0.99.
  EXPECT_NEAR(result.fielding[1], 0.951 * 0.97 * 0.99, 1e-12);
  // Catcher: less the catcher's penalty.
  EXPECT_NEAR(result.fielding[2], 0.992 * 0.97 * 0.99 - 0.051, 1e-12);
  // Shortstop: three penalties.
  EXPECT_NEAR(result.fielding[6], 0.973 * 0.97 * 0.99 - 0.025 - 0.025, 1e-12);
  // Centre field: two penalties.
  EXPECT_NEAR(result.fielding[8], 0.989 * 0.97 * 0.99 - 0.05, 1e-12);
  // A lower bound for all positions, including those not worked out above.
  for (int p = 1; p <= kPositions; ++p) EXPECT_GE(result.fielding[p], 0.751) << p;
}

// The pitcher has games but no putouts, assists or errors, so the result is the expectation alone:
// 0.9225 at 19.9, which lowers nothing, and 0.8302 at 120.
TEST(PositionRatings, HighLeagueErrorRatesLowerTheExpectation) {
  PositionRatingInput pitcher = Player({{1, 3}}, {{1, 5}});
  auto modern = ComputePositionRatings(pitcher, 19.9, false, 1);
  auto early = ComputePositionRatings(pitcher, 120, false, 1);  // 10 per cent lower
  EXPECT_NEAR(modern.fielding[1], 0.951 * 0.97, 1e-12);
  EXPECT_NEAR(early.fielding[1], 0.951 * 0.9 * 0.97, 1e-12);
}

TEST(PositionRatings, TheLoadedPlayerIsRatedFromHisRecordAndLeague) {
  namespace fl = records::fielding_line;
  // League, game and rating tables are shared state that outlives a test, and there is no fixture
  // here to clear it, so the resets must come before any setup.
  ResetLeagueState();
  ResetGameGlobals();
  ResetPositionRatings();
  League().era.At(2013, 1).Set(records::era::Errors, 30.0);
  League().rules.LeagueRules.Set(records::league_rules::OutfieldersOutOfPosition, 1);
  auto& teams = TeamLoader();
  // Slot 3 and place 100 are the last valid ones; the calls with 4 and 101 below step just past
  // them.
  records::PlayerRecord& player = teams.GamePlayers[3][100];
  player.Set(records::player::Year, 1850);  // outside the table: the 2013 rate stands in
  player.Set(records::player::RangeRating, 6, 7);
  player.Set(records::player::RangeRating, 8, 4);
  player.Fielding(6, records::stat_set::kReal).Set(fl::Games, 40);
  player.Fielding(8, records::stat_set::kReal).Set(fl::Games, 12);
  player.Fielding(8, records::stat_set::kReal).Set(fl::Putouts, 30);
  player.Fielding(8, records::stat_set::kReal).Set(fl::Errors, 1);
  player.Fielding(8, records::stat_set::kReplay).Set(fl::Games, 99);  // not the real line

  // Slots and places outside the loaded teams write nothing.
  for (auto [slot, index] : {std::pair{0, 100}, {4, 100}, {3, 0}, {3, 101}}) SetPlayerPositionRatings(slot, index);
  // A reference, not a copy: the checks after the valid call read the new ratings through it.
  const auto& tables = PositionRatings();
  // The loops start at 0 so that a stray write for slot 0 or place 0 would be found too. ASSERT
  // stops at the first such entry instead of reporting every one.
  for (int p = 0; p <= kPositions; ++p) {
    for (int s = 0; s < kRatingSlots; ++s) {
      for (int i = 0; i < kRatingPlayers; ++i) {
        ASSERT_EQ(tables.PositionRangeRatings[p][s][i], 0);
        ASSERT_EQ(tables.PositionFieldingValues[p][s][i], 0.0);
      }
    }
  }

  Game().FieldingPosition = 9;
  SetPlayerPositionRatings(3, 100);
  EXPECT_EQ(tables.PositionRangeRatings[6][3][100], 7);
  // He has 40 games at shortstop but no chances recorded, so this is the expectation, with 0.9
  // coming from the league's error rate.
  EXPECT_NEAR(tables.PositionFieldingValues[6][3][100], 0.973 * 0.99 * 0.97 * 0.9, 1e-12);
  // The outfield rule is on and he played centre: the corners take his range less one.
  EXPECT_EQ(tables.PositionRangeRatings[7][3][100], 3);
  EXPECT_EQ(tables.PositionRangeRatings[9][3][100], 3);
  // Only the real line counts: 30 putouts and 1 error give 30 / 31.
  EXPECT_NEAR(tables.PositionFieldingValues[8][3][100], 30.0 / 31.0, 1e-12);
  // Corners he never played take his outfield average.
  EXPECT_NEAR(tables.PositionFieldingValues[7][3][100], 30.0 / 31.0 * 0.98, 1e-12);
}

// The ratings of a player rated before follow each input they come from: his
// lines, his season's error level, the outfield rule and the position.
TEST(PositionRatings, ARatedPlayerIsRatedAgainWhenAnInputChanges) {
  namespace fl = records::fielding_line;
  ResetLeagueState();
  ResetGameGlobals();
  ResetPositionRatings();
  auto& teams = TeamLoader();
  records::PlayerRecord& player = teams.GamePlayers[1][5];
  player.Set(records::player::TeamNumber, std::uint8_t{7});  // a club's place: its last ratings are kept
  player.Set(records::player::Year, 2013);
  player.Set(records::player::RangeRating, 8, 4);
  player.Fielding(8, records::stat_set::kReal).Set(fl::Games, 12);
  player.Fielding(8, records::stat_set::kReal).Set(fl::Putouts, 30);
  // Held by reference, so the loop sees the rule once its change has been applied.
  auto& rules = League().rules.LeagueRules;
  // The changes add up on one player and are never undone, so their order matters. "again" changes
  // nothing, and the ratings must still stand. The lambdas become plain function pointers and
  // cannot capture, which is why they reach the rules and the position through League() and
  // Game().
  struct Change {
    const char* what;
    void (*apply)(records::PlayerRecord&);
  } changes[] = {
      {"first", [](records::PlayerRecord&) {}},
      {"again", [](records::PlayerRecord&) {}},
      {"errors", [](records::PlayerRecord& p) { p.Fielding(8, records::stat_set::kReal).Set(fl::Errors, 3); }},
      {"range", [](records::PlayerRecord& p) { p.Set(records::player::RangeRating, 7, 5); }},
      // The last real line and the season, at the ends of what a place compares.
      {"right field", [](records::PlayerRecord& p) { p.Fielding(9, records::stat_set::kReal).Set(fl::Putouts, 9); }},
      {"pitcher", [](records::PlayerRecord& p) { p.Fielding(1, records::stat_set::kReal).Set(fl::Games, 2); }},
      {"season", [](records::PlayerRecord& p) { p.Set(records::player::Year, 1999); }},
      {"era", [](records::PlayerRecord&) { League().era.At(2013, 1).Set(records::era::Errors, 60.0); }},
      {"rule", [](records::PlayerRecord&) {
         League().rules.LeagueRules.Set(records::league_rules::OutfieldersOutOfPosition, 1);
       }},
      {"position", [](records::PlayerRecord&) { Game().FieldingPosition = 7; }},
  };
  const auto& tables = PositionRatings();
  for (const Change& c : changes) {
    c.apply(player);
    SetPlayerPositionRatings(1, 5);
    // The wanted values are computed afresh from the current inputs, so a rating left over from an
    // earlier pass would differ.
    const auto want = ComputePositionRatings(PositionRatingInputOf(player),
                                             LeagueErrorsForSeason(player.Get(records::player::Year)),
                                             rules.Get(records::league_rules::OutfieldersOutOfPosition) == 1,
                                             Game().FieldingPosition);
    for (int p = 1; p <= kPositions; ++p) {
      EXPECT_EQ(tables.PositionRangeRatings[p][1][5], want.range[p]) << c.what << " " << p;
      // Exact equality is meant: the same calculation on the same inputs gives the same double, so
      // no tolerance is needed.
      EXPECT_EQ(tables.PositionFieldingValues[p][1][5], want.fielding[p]) << c.what << " " << p;
    }
  }
}

}  // namespace
}  // namespace halvar::league
