// A player's single-game highs: who is looked at, which lines count, equal
// games moving the entry, and the starts that hold the fewest hits and runs.
#include <gtest/gtest.h>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "records/stat_lines.h"
#include "season/posting/posting_internal.h"
#include "season/posting/posting_state.h"
#include "season/posting/single_game_highs.h"
#include "season/posting/top_performances.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace hg = records::high_game;
namespace px = records::player_extra;
constexpr int kGame = records::stat_set::kGame;
constexpr int kSide = 1, kOpponent = 6;

// Each test writes the game lines of side 1's players with Bat and Pitch, runs
// UpdatePlayerSingleGameHighs(kSide) and reads the entries back through High. Month is the sign of
// an empty entry: 0 means never filled, while a value of 0 can be a stored one, as entry 28 shows
// for a poor start.
class SingleGameHighsTest : public halvar::testing::FreshStateTest {
 protected:
  SingleGameHighsTest() {
    league::Game().SideTeamNumber[1] = 5;
    league::Game().SideTeamNumber[2] = kOpponent;
    Game(5, 12, 40);
  }

  // Sets the date and number that a filled entry is stamped with, so a test can tell from the
  // stamp which of two games an entry holds.
  static void Game(int month, int day, int number) {
    engine::TheGame().Today.month = month;
    G().GameDayOfMonth = day;
    S().GameNumber = number;
  }

  // Club 5 is what the constructor gives side 1; a player with another number is passed over.
  // Every helper goes through here, so a different club has to be set after the helper, not before
  // it.
  static records::PlayerRecord& OnClub(int place) {
    auto& p = Player(kSide, place);
    p.Set(records::player::TeamNumber, 5);
    return p;
  }
  // Sets the line rather than adding to it, so a second call for the same place stands for the
  // next game. The nonzero order marks him as having been in the lineup.
  static void Bat(int place, int atBats, int hits, int order = 1) {
    auto line = OnClub(place).BattingVsLeft(kGame);
    line.Set(bl::AtBats, atBats);
    line.Set(bl::Hits, hits);
    G().LineupEntryByPlayer[kSide][At(place)] = order;
  }
  // A pitcher's game; the first pitched is the starter.
  static void Pitch(int place, int outs, int hits, int earned) {
    auto& p = OnClub(place);
    p.Pitching(kGame).Set(pl::OutsPitched, outs);
    p.Pitching(kGame).Set(pl::EarnedRuns, earned);
    // Runs equal earned runs, so no test here has an unearned run in a pitcher's score.
    p.Pitching(kGame).Set(pl::RunsAllowed, earned);
    p.PitchingAllowedVsRight(kGame).Set(bl::Hits, hits);
    G().PitchesThrown[kSide][At(place)] = 3 * outs + 10;
    auto& used = G().PitchersUsed[kSide];
    // The count is raised first, so with a count of 0 the man lands in place 1, the starter's.
    // Unless a test puts the count back to 0, its next Pitch makes a reliever.
    used[At(++G().PitchersUsedCount[kSide])] = place;
  }
  static records::ConstHighGameView High(int place, int k) { return ExtraAsIs(kSide, place).HighGame(At(k)); }
  // Wipes the game lines and the stored highs of one place, but not PitchersUsedCount, which the
  // tests reset themselves.
  static void Clear(int place) {
    Player(kSide, place).Clear();
    Extra(kSide, place).Clear();
    G().LineupEntryByPlayer[kSide][At(place)] = 0;
    G().PitchesThrown[kSide][At(place)] = 0;
  }
};

TEST_F(SingleGameHighsTest, OnlyTheClubsPlayersWhoBattedOrPitchedGetTheirKindOfEntry) {
  Bat(1, 4, 2);
  Pitch(2, 27, 5, 1);                                  // pitched, never batted
  Bat(3, 3, 1), Pitch(3, 3, 0, 0);                     // did both
  Bat(4, 4, 3), OnClub(4).Set(records::player::TeamNumber, 9);  // no longer with the club
  // A pinch runner who stole and scored, and a defensive substitute's error: no plate appearance.
  OnClub(5).BattingExtra(kGame).Set(be::StolenBases, 1);
  OnClub(5).BattingExtra(kGame).Set(be::Runs, 1);
  // A lineup entry by itself is not enough: places 5 and 6 have one, yet without a plate
  // appearance their steal, run and error leave entries 7, 11 and 13 empty.
  G().LineupEntryByPlayer[kSide][5] = 9;
  OnClub(6).Fielding(6, kGame).Set(fl::Errors, 1);
  G().LineupEntryByPlayer[kSide][6] = 8;
  UpdatePlayerSingleGameHighs(kSide);

  EXPECT_EQ(High(1, 3).Get(hg::Value), 2);
  EXPECT_EQ(High(1, 3).Get(hg::OpponentTeam), kOpponent);
  EXPECT_EQ(High(1, 3).Get(hg::Month), 5);
  EXPECT_EQ(High(1, 3).Get(hg::Day), 12);
  EXPECT_EQ(High(1, 3).Get(hg::GameNumber), 40);
  EXPECT_EQ(High(1, 21).Get(hg::Month), 0);
  EXPECT_EQ(High(2, 1).Get(hg::Month), 0);
  EXPECT_EQ(High(2, 21).Get(hg::Value), 27);
  // The man who did both gets both kinds: 3 at bats in entry 2 and 3 outs in entry 21.
  EXPECT_EQ(High(3, 2).Get(hg::Value), 3);
  EXPECT_EQ(High(3, 21).Get(hg::Value), 3);
  EXPECT_EQ(High(4, 3).Get(hg::Month), 0);
  EXPECT_EQ(High(5, 7).Get(hg::Month), 0);
  EXPECT_EQ(High(5, 11).Get(hg::Month), 0);
  EXPECT_EQ(High(6, 13).Get(hg::Month), 0);
}

TEST_F(SingleGameHighsTest, ABattingZeroNeverFillsAndAnEqualGameMovesTheEntry) {
  Bat(1, 4, 0);
  UpdatePlayerSingleGameHighs(kSide);
  EXPECT_EQ(High(1, 2).Get(hg::Value), 4);
  EXPECT_EQ(High(1, 3).Get(hg::Month), 0) << "no hit is no high";
  Game(6, 2, 55);
  // There is no Clear between the games, so the 4 at bats of the first game still stand in entry 2
  // and this game equals them.
  Bat(1, 4, 1);
  UpdatePlayerSingleGameHighs(kSide);
  EXPECT_EQ(High(1, 2).Get(hg::Month), 6) << "an equal game is the latest";
  EXPECT_EQ(High(1, 2).Get(hg::GameNumber), 55);
  Game(6, 3, 56);
  Bat(1, 3, 1);
  UpdatePlayerSingleGameHighs(kSide);
  EXPECT_EQ(High(1, 2).Get(hg::Day), 2) << "a lower game leaves it";
}

TEST_F(SingleGameHighsTest, TheStartsHoldingTheFewestHitsAndRuns) {
  struct Start {
    int outs, hits, earned;
    bool holds;  // the start then holds entry 26
  };
  struct Case {
    const char* what;
    Start first, second;
  };
  // Entry 26 ranks by hits, then by outs: 3 hits in 18 outs beat 4 in 27, but 4 in 24 do not. Runs
  // play no part, since 5 hits without a run lose to 4 with one. A start of 15 outs qualifies and
  // one of 14 does not, even when hitless.
  const Case cases[] = {
      {"the first qualifying start always fills", {15, 9, 6, true}, {15, 9, 6, true}},
      {"fewer hits replace", {27, 4, 1, true}, {18, 3, 1, true}},
      {"as many hits in as many outs replace", {21, 4, 1, true}, {21, 4, 1, true}},
      {"as many hits in fewer outs do not", {27, 4, 1, true}, {24, 4, 1, false}},
      {"more hits do not", {27, 4, 1, true}, {27, 5, 0, false}},
      {"a start of 14 outs changes nothing", {27, 4, 1, true}, {14, 0, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The stored highs must go too: the second case ends with 3 hits in entry 26, and the 4 hits
    // that open the third would not replace them.
    Clear(1);
    G().PitchersUsedCount[kSide] = 0;
    Game(5, 1, 10);
    Pitch(1, c.first.outs, c.first.hits, c.first.earned);
    UpdatePlayerSingleGameHighs(kSide);
    EXPECT_EQ(High(1, 26).Get(hg::Value), c.first.hits);
    EXPECT_EQ(ExtraAsIs(kSide, 1).Get(px::GameLogValues[1]), c.first.outs);
    // Clears the game lines alone; the highs live in the extra record and must survive for the
    // second start to be measured against.
    Player(kSide, 1).Clear();
    G().PitchersUsedCount[kSide] = 0;
    Game(5, 6, 11);
    Pitch(1, c.second.outs, c.second.hits, c.second.earned);
    UpdatePlayerSingleGameHighs(kSide);
    // The game number tells the starts apart where the hits cannot, as with 4 hits in 21 outs
    // twice.
    EXPECT_EQ(High(1, 26).Get(hg::GameNumber), c.second.holds ? 11 : 10);
    EXPECT_EQ(High(1, 26).Get(hg::Value), c.second.holds ? c.second.hits : c.first.hits);
  }
}

TEST_F(SingleGameHighsTest, AStartsGameScoreIsKeptAndAReliefOutingHasNone) {
  Pitch(1, 14, 8, 5);  // a short start scores 0, which fills the empty entry
  // Pitched second, so he is the reliever: his 13 outs fill entry 21, but entries 26 to 28 stay
  // empty although he allowed nothing.
  Pitch(2, 13, 0, 0);
  UpdatePlayerSingleGameHighs(kSide);
  EXPECT_EQ(High(1, 28).Get(hg::Value), 0);
  EXPECT_EQ(High(1, 28).Get(hg::Month), 5);
  EXPECT_EQ(High(1, 26).Get(hg::Month), 0);
  for (int k : {26, 27, 28}) EXPECT_EQ(High(2, k).Get(hg::Month), 0) << k;
  EXPECT_EQ(High(2, 21).Get(hg::Value), 13);
  // 27 outs, 3 hits, 1 run, 2 walks, 8 strikeouts.
  Clear(1);
  G().PitchersUsedCount[kSide] = 0;
  Pitch(1, 27, 3, 1);
  // Walks and strikeouts go on the line against left-handers while Pitch put the hits on the one
  // against right-handers, so the score has to add both.
  auto allowed = Player(kSide, 1).PitchingAllowedVsLeft(kGame);
  allowed.Set(bl::Walks, 2);
  allowed.Set(bl::Strikeouts, 8);
  // The usual game score sum: 50 + 27 outs + 10 for the five innings after the fourth + 8
  // strikeouts - 6 for hits - 4 for the earned run - 2 walks = 83.
  EXPECT_EQ(PitchingGameScore(kSide, 1), 83);
  UpdatePlayerSingleGameHighs(kSide);
  EXPECT_EQ(High(1, 28).Get(hg::Value), 83);
}

TEST_F(SingleGameHighsTest, TheBattingGameScore) {
  struct Case {
    const char* what;
    int atBats, hits, doubles, triples, homeRuns, walks, strikeouts, runs, errors;
    int score;
  };
  // Hits include the extra-base hits. Five hits less two doubles, a triple and a homer leave one
  // single, which completes the cycle; three hits less one of each leave none, so that line scores
  // 14 and not 58.
  const Case cases[] = {
      {"three hits, a walk, two runs", 5, 3, 1, 0, 1, 1, 1, 2, 0, 14},
      {"the cycle with two doubles", 5, 5, 2, 1, 1, 0, 0, 0, 0, 58},
      {"no single, no cycle", 3, 3, 1, 1, 1, 0, 0, 0, 0, 14},
      {"hitless with three strikeouts", 5, 0, 0, 0, 0, 0, 3, 0, 0, -4},
      {"an error costs two", 4, 1, 0, 0, 0, 0, 0, 0, 1, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the 58 of the cycle would stay in entry 14 and hide the 14 of the next case.
    Clear(1);
    auto line = OnClub(1).BattingVsRight(kGame);
    line.Set(bl::AtBats, c.atBats);
    line.Set(bl::Hits, c.hits);
    line.Set(bl::Doubles, c.doubles);
    line.Set(bl::Triples, c.triples);
    line.Set(bl::HomeRuns, c.homeRuns);
    line.Set(bl::Walks, c.walks);
    line.Set(bl::Strikeouts, c.strikeouts);
    OnClub(1).BattingExtra(kGame).Set(be::Runs, c.runs);
    OnClub(1).Fielding(5, kGame).Set(fl::Errors, c.errors);
    EXPECT_EQ(BattingGameScore(kSide, 1), c.score);
    // Bat is not used here, so the lineup entry that Clear zeroed is set by hand.
    G().LineupEntryByPlayer[kSide][1] = 1;
    UpdatePlayerSingleGameHighs(kSide);
    // A score of 0 or less is never stored.
    EXPECT_EQ(High(1, 14).Get(hg::Value), c.score > 0 ? c.score : 0);
  }
}

}  // namespace
}  // namespace halvar::season
