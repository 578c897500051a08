// Default usage preferences of one loaded player, case by case.
#include "league/ratings/usage_preferences.h"

#include <gtest/gtest.h>

#include "league/ratings/default_manager_fixture.h"
#include "records/extra_player_record.h"

namespace halvar::testing {
namespace {

namespace player = records::player;

class UsagePreferences : public DefaultManagerClub {
 protected:
  static constexpr int kPlace = 5;

  void Run(int place = kPlace) {
    league::SetDefaultPlayerUsagePreferences(kTeam, kSlot, place);
  }
  int Get(records::At<std::uint8_t> field) { return Byte(kPlace, field); }
  int PullForPH(int element) { return Byte(kPlace, player::PullForPinchHitterChoice, element); }
  void Faced(int place, int leftAtBats, int leftWalks, int rightAtBats, int rightWalks) {
    P(place).PitchingAllowed(1).Set(dm::bl::AtBats, leftAtBats);
    P(place).PitchingAllowed(1).Set(dm::bl::Walks, leftWalks);
    P(place).PitchingAllowed(4).Set(dm::bl::AtBats, rightAtBats);
    P(place).PitchingAllowed(4).Set(dm::bl::Walks, rightWalks);
  }
};

TEST_F(UsagePreferences, RegularBattersAreNotPinchHitFor) {
  struct Case {
    const char* what;
    Batted line;
    int expected;
  };
  const Case cases[] = {
      {".300, 20 HR, 650 AB", {.ab = 650, .h = 195, .hr = 20, .bb = 52, .g = 179, .sb = 10}, 1},
      {".301 as shown, 599 AB", {.ab = 599, .h = 180, .hr = 20, .bb = 103, .g = 179, .sb = 10}, 0},
      {".302, 401 AB", {.ab = 401, .h = 121, .bb = 301, .g = 179}, 1},
      {"40 HR on .200", {.ab = 300, .h = 60, .hr = 40, .g = 99}, 1},
      {"40 HR, 2.5 PA a game", {.ab = 300, .h = 60, .hr = 40, .g = 119}, 0},
      {".283, over 4 PA a game", {.ab = 300, .h = 85, .bb = 21, .g = 79}, 1},
      {".262, 301 AB, 35 SB", {.ab = 301, .h = 79, .g = 99, .sb = 35}, 1},
      {".262, 301 AB, 34 SB", {.ab = 301, .h = 79, .g = 99, .sb = 34}, 0},
      {".262, 300 AB, 35 SB", {.ab = 300, .h = 79, .g = 99, .sb = 35}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Join(kPlace);
    Bat(kPlace, c.line);
    Run();
    EXPECT_EQ(Get(player::NeverPullForPinchHitter), c.expected);
  }
}

TEST_F(UsagePreferences, APositionPlayerGetsTheSettingsOfAnEmptyPitchingLine) {
  Join(kPlace);
  Bat(kPlace, {.ab = 500, .h = 130, .bb = 50, .g = 140});
  Run();
  EXPECT_EQ(Get(player::DontPitchUntil), 9);
  EXPECT_EQ(Get(player::PullWhenTired), 0);
  EXPECT_EQ(Get(player::PullForCloser), 1);
  EXPECT_EQ(Get(player::PullStarterAfterRuns), 0);
  EXPECT_EQ(Get(player::PullRelieverAfter), 0);
  // No innings: the batting per inning is his batting, the top band at under one inning.
  EXPECT_EQ(PullForPH(1), 8);
  EXPECT_EQ(PullForPH(2), 7);
  EXPECT_EQ(PullForPH(3), 6);
  EXPECT_EQ(PullForPH(4), 5);
  EXPECT_EQ(X(kPlace).Get(records::player_extra::PullStarterOpener), 0);
}

TEST_F(UsagePreferences, ClosersOfEarlierEraAreNotPulledForAnotherCloser) {
  struct Case {
    int year, saves, expected;
  };
  for (const Case& c : {Case{1975, 5, 0}, Case{1981, 2, 1}, Case{1981, 3, 0}, Case{1980, 1, 0}}) {
    SCOPED_TRACE(c.year * 10 + c.saves);
    SetYear(c.year);
    Join(kPlace);
    Pitch(kPlace, {.g = 50, .sv = c.saves, .er = 20, .outs = 150});
    Run();
    EXPECT_EQ(Get(player::PullForCloser), c.expected);
  }
}

TEST_F(UsagePreferences, AStarterBefore1901IsNeverPulledForAPinchHitter) {
  SetYear(1900);
  Join(kPlace);
  Pitch(kPlace, {.g = 40, .gs = 30, .cg = 20, .er = 90, .outs = 900});
  Bat(kPlace, {.ab = 120, .h = 25, .g = 40});
  Run();
  // Innings per game 300 / 41 = 7.3: the table is not used, and the season is too early.
  for (int element = 1; element <= 4; ++element) EXPECT_EQ(PullForPH(element), 10) << element;
  EXPECT_EQ(Get(player::PullStarterAfterRuns), 8);  // complete-game rate 20 / 31
  EXPECT_EQ(Get(player::PullWhenTired), 0);         // above half his starts complete
}

TEST_F(UsagePreferences, PullForPinchHitterDefaultsAndTables) {
  struct Case {
    const char* what;
    Pitched line;
    Batted batting;
    std::array<int, 4> expected;
  };
  const Case cases[] = {
      // Innings per game 230 / 33 = 7: the defaults; complete-game rate 3 / 31 = 0.097.
      {"starter, few complete games", {.g = 32, .gs = 30, .cg = 3, .er = 80, .outs = 690}, {}, {9, 9, 7, 7}},
      // Complete-game rate 12 / 31 = 0.39.
      {"starter, many complete games", {.g = 32, .gs = 30, .cg = 12, .er = 80, .outs = 690}, {}, {10, 10, 9, 8}},
      // Innings 60 over 41 games = 1.46; no batting: the lowest band.
      {"reliever who never batted", {.g = 40, .er = 20, .outs = 180}, {}, {3, 1, 2, 2}},
      // Batting 8 / 61 = 0.131 per inning.
      {"reliever who batted", {.g = 40, .er = 20, .outs = 180}, {.ab = 8, .g = 40}, {9, 7, 7, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Join(kPlace);
    Pitch(kPlace, c.line);
    Bat(kPlace, c.batting);
    Run();
    for (int element = 1; element <= 4; ++element) EXPECT_EQ(PullForPH(element), c.expected[element - 1]) << element;
  }
}

TEST_F(UsagePreferences, RelieversFirstInningBySaveRateAndInnings) {
  struct Case {
    int gs, sv, outs, expected;
  };
  // 39 games: the rates are over 40; 39 of a 162-game season is above a fifth.
  const Case cases[] = {
      {0, 13, 143, 9}, {0, 13, 144, 8}, {0, 13, 240, 6}, {0, 13, 288, 0},  // above 0.3: innings 1.19, 1.2, 2.0, 2.4
      {0, 12, 144, 7},                                                     // exactly 0.3
      {0, 8, 144, 6},                                                      // exactly 0.2
      {2, 8, 144, 6},                                                      // starts do not matter above 0.1
      {0, 4, 144, 3 + 1},                                                  // exactly 0.1, no starts: 3, a fifth of the season
      {0, 4, 288, 0 + 1},                                                  // from the 0 the table leaves
      {1, 4, 144, 0},                                                      // a start: none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sv * 1000 + c.outs + c.gs * 100000);
    Join(kPlace);
    Pitch(kPlace, {.g = 39, .gs = c.gs, .sv = c.sv, .er = 15, .outs = c.outs});
    Run();
    EXPECT_EQ(Get(player::DontPitchUntil), c.expected);
  }
}

TEST_F(UsagePreferences, AWorkhorseRelieverComesInEarlierByHisShareOfTheSeason) {
  Join(kPlace);
  Pitch(kPlace, {.g = 60, .sv = 3, .er = 20, .outs = 183});  // save rate 0.049, 1.0 innings a game
  Run();
  EXPECT_EQ(Get(player::DontPitchUntil), 4 + 2);  // 60 of 162 games: 0.37

  SeasonGames(kPlace, 0);  // a season not yet worked out counts 162 games, and is stored
  Run();
  EXPECT_EQ(Get(player::DontPitchUntil), 6);
  EXPECT_EQ(SeasonGamesOf(kPlace), 162);

  SeasonGames(kPlace, 140);  // 0.43
  Run();
  EXPECT_EQ(Get(player::DontPitchUntil), 7);
}

TEST_F(UsagePreferences, StarterPullAndTheModernOpener) {
  struct Case {
    int year, gs, cg, outs, pull, opener;
  };
  const Case cases[] = {
      {2018, 5, 0, 45, 7, 5},   // 1.5 innings a game
      {2018, 5, 0, 27, 7, 3},   // 0.9
      {2018, 5, 0, 60, 7, 0},   // 2.0
      {2017, 5, 0, 27, 7, 0},   // before openers
      {2018, 5, 1, 27, 7, 0},   // a complete game
      {2000, 9, 5, 450, 7, 0},  // complete-game rate 0.5
      {2000, 9, 6, 450, 8, 0},  // 0.6
      {2000, 9, 8, 450, 8, 0},  // 0.8 is not above 0.8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year * 1000 + c.outs);
    SetYear(c.year);
    Join(kPlace);
    Pitch(kPlace, {.g = 10, .gs = c.gs, .cg = c.cg, .er = 10, .outs = c.outs});
    Run();
    EXPECT_EQ(Get(player::PullStarterAfterRuns), c.pull);
    EXPECT_EQ(X(kPlace).Get(records::player_extra::PullStarterOpener), c.opener);
  }
  Join(kPlace);
  Pitch(kPlace, {.g = 10, .gs = 9, .cg = 9, .er = 10, .outs = 600});  // 0.9
  Run();
  EXPECT_EQ(Get(player::PullStarterAfterRuns), 9);
}

TEST_F(UsagePreferences, PlatoonByTheShareOfAtBatsAgainstLeftHanders) {
  struct Case {
    int ab, vsLeft, lefty, righty;
  };
  for (const Case& c : {Case{100, 11, 1, 0}, Case{100, 12, 0, 0}, Case{100, 76, 0, 1}, Case{100, 75, 0, 0},
                        Case{10, 0, 0, 0}}) {
    SCOPED_TRACE(c.ab * 1000 + c.vsLeft);
    Join(kPlace);
    Bat(kPlace, {.ab = c.ab, .h = 20, .g = 40, .abVsLeft = c.vsLeft});
    Run();
    EXPECT_EQ(Get(player::NeverHitVsLefty), c.lefty);
    EXPECT_EQ(Get(player::NeverHitVsRighty), c.righty);
  }
}

TEST_F(UsagePreferences, RunningPreferences) {
  struct Case {
    const char* what;
    int rating;
    Batted line;
    int neverPull, useAsRunner, pullFor;
  };
  const Case cases[] = {
      {"slow regular", 3, {.ab = 560, .bb = 40, .g = 150}, 0, 0, 1},          // 3.97 PA a game, 150 games
      {"average regular", 5, {.ab = 560, .bb = 40, .g = 150}, 1, 0, 0},       // rating 5, above 3.75
      {"156 games", 2, {.ab = 560, .bb = 40, .g = 156}, 1, 0, 1},
      {"fast bench player", 7, {.ab = 100, .g = 60}, 1, 1, 0},                // above 6; 1.64 PA a game
      {"base stealer", 4, {.ab = 100, .g = 60, .sb = 21}, 1, 1, 0},
      {"rating 6 bench player", 6, {.ab = 100, .g = 60}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Join(kPlace).Set(player::BaseRunningRating, static_cast<std::uint8_t>(c.rating));
    Bat(kPlace, c.line);
    Run();
    EXPECT_EQ(Get(player::NeverPullForPinchRunner), c.neverPull);
    EXPECT_EQ(Get(player::UseAsPinchRunner), c.useAsRunner);
    EXPECT_EQ(Get(player::PullForPinchRunner), c.pullFor);
  }
}

TEST_F(UsagePreferences, LateInningDefence) {
  // A bench glove man: few plate appearances, a good rating over 50 games at shortstop.
  Join(kPlace);
  Bat(kPlace, {.ab = 150, .bb = 10, .g = 80});
  Field(kPlace, 6, 60);
  Range(kPlace, 6, 7);
  Run();
  EXPECT_EQ(Get(player::UseAsLateInningDefence), 1);
  EXPECT_EQ(Get(player::PullForLateInningDefence), 0);
  EXPECT_EQ(Get(player::NotLateInningDefence), 0);

  // A regular with a weak glove at first base is pulled late; over 400 he is no late sub.
  Join(kPlace);
  Bat(kPlace, {.ab = 500, .bb = 40, .g = 150});
  Field(kPlace, 6, 0);
  Range(kPlace, 6, 0);
  Field(kPlace, 3, 140);
  Range(kPlace, 3, 4);
  Run();
  EXPECT_EQ(Get(player::UseAsLateInningDefence), 0);
  EXPECT_EQ(Get(player::NotLateInningDefence), 1);
  EXPECT_EQ(Get(player::PullForLateInningDefence), 1);
  EXPECT_EQ(Get(player::DontPullForLateInningDefence), 0);

  // A good glove at his main position, as a regular, is never pulled.
  Range(kPlace, 3, 5);
  Run();
  EXPECT_EQ(Get(player::DontPullForLateInningDefence), 1);
  EXPECT_EQ(Get(player::PullForLateInningDefence), 0);

  // ... unless he pitched in more than three games.
  Pitch(kPlace, {.g = 4, .er = 2, .outs = 12});
  Run();
  EXPECT_EQ(Get(player::DontPullForLateInningDefence), 0);
}

TEST_F(UsagePreferences, APitcherFirstNeverGetsTheMainPositionGlovePreference) {
  Join(kPlace);
  Bat(kPlace, {.ab = 500, .bb = 40, .g = 150});
  // As many games at pitcher as at short: the tie goes to the pitcher.
  Field(kPlace, 1, 3);
  Field(kPlace, 6, 3);
  Range(kPlace, 1, 9);
  Range(kPlace, 6, 9);
  Pitch(kPlace, {.g = 3, .er = 1, .outs = 9});
  Run();
  EXPECT_EQ(league::UsageFiguresOf(P(kPlace)).PrimaryPosition, 1);
  EXPECT_EQ(Get(player::DontPullForLateInningDefence), 0);
}

TEST_F(UsagePreferences, ShortRelieversAgainstOneSide) {
  struct Case {
    const char* throws;
    int left, right, limitLeft, limitRight, oneBatter;
  };
  // 30 games, 60 outs: two outs an outing; a share of 0.25 or 0.6 batters batting left.
  for (const Case& c : {Case{"R", 50, 150, 1, 0, 0}, Case{"L", 50, 150, 0, 0, 0}, Case{"L", 120, 80, 0, 1, 0},
                        Case{"R", 120, 80, 0, 0, 0}}) {
    SCOPED_TRACE(std::string(c.throws) + std::to_string(c.left));
    Join(kPlace, c.throws);
    Pitch(kPlace, {.g = 30, .sv = 0, .er = 10, .outs = 60});
    Faced(kPlace, c.left, 0, c.right, 0);
    Run();
    EXPECT_EQ(Get(player::LimitVsLeftHitters), c.limitLeft);
    EXPECT_EQ(Get(player::LimitVsRightHitters), c.limitRight);
    EXPECT_EQ(Get(player::OneBatterMax), c.oneBatter);
    EXPECT_EQ(Get(player::OneInningMax), 1);
  }
  // A left-handed specialist of a batter or so an outing.
  Join(kPlace, "L");
  Pitch(kPlace, {.g = 30, .er = 5, .outs = 33});
  Run();
  EXPECT_EQ(Get(player::OneBatterMax), 1);
  EXPECT_EQ(Get(player::DontPitchWhenLeading), 0);
  // A poor pitcher of a few games is kept for games his club trails.
  Pitch(kPlace, {.g = 10, .er = 20, .outs = 30});  // 20 x 9 / 11
  Run();
  EXPECT_EQ(Get(player::DontPitchWhenLeading), 1);
}

TEST_F(UsagePreferences, SettingsAreRebuiltFromScratchEachTime) {
  Join(kPlace);
  Pitch(kPlace, {.g = 20, .gs = 20, .cg = 2, .er = 50, .outs = 400});
  for (auto field : {player::NeverPullForPinchHitter, player::PitchOnlyInBlowouts, player::DontPitchAsStarter,
                     player::DontPitchPast, player::StarterLimitMark})
    P(kPlace).Set(field, 1);
  P(kPlace).Set(player::StarterDontPitchPast, 2, 6);
  P(kPlace).Set(player::PreferredBattingSpot, 1, 4);
  Run();
  const records::PlayerRecord first = P(kPlace);
  EXPECT_EQ(Get(player::NeverPullForPinchHitter), 0);
  EXPECT_EQ(Get(player::PitchOnlyInBlowouts), 0);
  EXPECT_EQ(Get(player::DontPitchAsStarter), 0);
  EXPECT_EQ(Get(player::StarterLimitMark), 0);
  EXPECT_EQ(Byte(kPlace, player::StarterDontPitchPast, 2), 0);
  EXPECT_EQ(Byte(kPlace, player::PreferredBattingSpot, 1), 0);
  EXPECT_EQ(Get(player::DontPitchInRelief), 1);  // he only started
  EXPECT_EQ(Get(player::PullRelieverAfter), 0);
  Run();
  EXPECT_EQ(P(kPlace).bytes, first.bytes);
}

TEST_F(UsagePreferences, APlayerOfAnotherClubIsLeftAlone) {
  Join(kPlace, "R", "R", kSlot, 2);
  P(kPlace).Set(player::PullRelieverAfter, 9);
  X(kPlace).Set(records::player_extra::PullStarterOpener, 6);
  const records::PlayerRecord before = P(kPlace);
  Run();
  EXPECT_EQ(P(kPlace).bytes, before.bytes);
  EXPECT_EQ(X(kPlace).Get(records::player_extra::PullStarterOpener), 6);
}

}  // namespace
}  // namespace halvar::testing
