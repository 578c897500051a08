// The game's MVP: the winning side's points, the pitching rules that multiply
// or replace them, fielding by position, and a choice made afresh at each call.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "records/stat_lines.h"
#include "engine/pitch/game_mvp.h"
#include "season/posting/game_mvp.h"
#include "season/posting/posting_internal.h"
#include "season/posting/posting_state.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
constexpr int kGame = records::stat_set::kGame;

// A draw u gives RandomNumber(n) = floor(u n) + 1.
constexpr double kFirst = 0.0, kLast = 0.99;

struct GameLine {
  int hits = 0, homeRuns = 0, rbi = 0;
  int outs = 0, earned = 0, hitsAllowed = 0, strikeouts = 0;
};

class GameMvpTest : public halvar::testing::FreshStateTest {
 protected:
  GameMvpTest() {
    league::Game().SideTeamNumber[1] = 3;
    league::Game().SideTeamNumber[2] = 4;
    engine::TheGame().Today.playoff = false;
  }

  // A player of the side who batted (`order` > 0) or pitched.
  records::PlayerRecord& Appear(int side, int place, const char* last, int order, const GameLine& line) {
    auto& p = Player(side, place);
    p.Set(records::player::TeamNumber, static_cast<std::uint8_t>(SideTeam(side)));
    p.Set(records::player::FirstName, "Al");
    p.Set(records::player::LastName, last);
    G().LineupEntryByPlayer[At(side)][At(place)] = order;
    auto bat = p.BattingVsRight(kGame);
    bat.Set(bl::Hits, line.hits);
    bat.Set(bl::HomeRuns, line.homeRuns);
    bat.Set(bl::RunsBattedIn, line.rbi);
    if (line.outs > 0) p.Pitching(records::stat_set::kReal).Set(pl::OutsPitched, 100);
    p.Pitching(kGame).Set(pl::OutsPitched, line.outs);
    p.Pitching(kGame).Set(pl::EarnedRuns, line.earned);
    auto allowed = p.PitchingAllowedVsLeft(kGame);
    allowed.Set(bl::Hits, line.hitsAllowed);
    allowed.Set(bl::Strikeouts, line.strikeouts);
    return p;
  }

  static double Score(int side, int place, double closerDraw, double gemDraw) {
    formulas::QueueRandomValues({closerDraw, gemDraw});
    const double s = engine::MvpScore(side, place);
    formulas::ClearQueuedRandomValues();
    return s;
  }
};

TEST_F(GameMvpTest, ThePointsFollowEachRule) {
  struct Case {
    const char* what;
    bool playoff, saver;
    GameLine line;
    double closer, gem, score;
  };
  const double reliever = 4.0 / 3 * 4 + 4.0 / 3 + 2 * 0.5;  // 4 outs, no hit, 2 strikeouts
  const Case cases[] = {
      {"three hits, one a home run, two RBI", false, false, {3, 1, 2}, kFirst, kFirst, 36},
      {"two home runs add 15", false, false, {2, 2, 2}, kFirst, kFirst, (14 + 15 + 6 + 8) * 1.5},
      {"four home runs earn all three", false, false, {4, 4, 4}, kFirst, kFirst, (28 + 95 + 12 + 16) * 1.5},
      {"a four-out save: the closer draw of 1", false, true, {0, 0, 0, 4, 0, 0, 2}, kFirst, kFirst, reliever * 5},
      {"a four-out save: the closer draw of 2", false, true, {0, 0, 0, 4, 0, 0, 2}, 0.5, kFirst, reliever * 5},
      {"a four-out save: the closer draw of 3", false, true, {0, 0, 0, 4, 0, 0, 2}, kLast, kFirst, reliever},
      {"four outs without the save", false, false, {0, 0, 0, 4, 0, 0, 2}, kFirst, kFirst, reliever},
      {"a four-out playoff save never meets the closer rule", true, true, {0, 0, 0, 4, 0, 0, 2}, kFirst, kFirst,
       reliever},
      {"the short gem multiplies the batting too", false, false, {1, 0, 0, 9, 1, 1, 0}, kFirst, kFirst,
       (3 * 1.5 + (3 - 1) * 4 + 3 - 1) * 5},
      {"the short gem's drawn length too long", false, false, {1, 0, 0, 9, 1, 1, 0}, kFirst, kLast,
       3 * 1.5 + (3 - 1) * 4 + 3 - 1},
      {"eight innings, two runs, seven hits: to the cap", false, false, {0, 0, 0, 24, 2, 7, 3}, kLast, kLast, 32000},
      {"eight shutout innings", false, false, {0, 0, 0, 24, 0, 9, 3}, kLast, kLast, 32000},
      {"seven innings, one run, five hits", false, false, {0, 0, 0, 21, 1, 5, 0}, kLast, kLast, (7 - 1) * 4 * 5 + 2 * 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::TheGame().Today.playoff = c.playoff;
    auto& p = Appear(1, 7, "Ruth", c.line.outs > 0 ? 0 : 3, c.line);
    if (c.playoff) {
      // A playoff game reads the playoff line less its copy at the game's start.
      auto& now = PlayoffLine(1, 7);
      now.Pitching().Set(pl::OutsPitched, c.line.outs + 30);
      now.Pitching().Set(pl::EarnedRuns, c.line.earned);
      now.PitchingAllowed(1).Set(bl::Strikeouts, c.line.strikeouts);
      G().GameStatLines[1][7].Pitching().Set(pl::OutsPitched, 30);
    }
    G().SavePitcher = c.saver ? 7 : 0;
    EXPECT_NEAR(Score(1, 7, c.closer, c.gem), c.score, 1e-9);
    p.Clear();
    PlayoffLine(1, 7).Clear();
    G().GameStatLines[1][7].Clear();
  }
}

TEST_F(GameMvpTest, FieldersBeyondFirstBaseScoreTheirPlays) {
  auto& p = Appear(1, 2, "Lazzeri", 2, {});
  for (int pos = 1; pos <= 9; ++pos) {
    auto f = p.Fielding(pos, kGame);
    f.Set(fl::Putouts, 2);
    f.Set(fl::Assists, 1);
  }
  p.Fielding(4, kGame).Set(fl::GreatPlays, 1);
  p.Fielding(2, kGame).Set(fl::Errors, 1);
  // Six positions from second base each give 1 + 2 * 0.5; a great play 1, an error -3.
  EXPECT_DOUBLE_EQ(Score(1, 2, kFirst, kFirst), 6 * 2 + 1 - 3);
}

TEST_F(GameMvpTest, TheChoiceGoesToTheWinnersHighestScoreFirstInRosterOrder) {
  struct Case {
    const char* what;
    int visitorRuns, homeRuns;
    int side, player;
    const char* name;
  };
  const Case cases[] = {
      {"the home side won", 2, 5, 2, 4, "Al Foxx"},
      {"the visitors won", 5, 2, 1, 6, "Al Gehrig"},
      {"equal runs consider the visitors", 3, 3, 1, 6, "Al Gehrig"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ResetAllState();
    league::Game().SideTeamNumber[1] = 3;
    league::Game().SideTeamNumber[2] = 4;
    engine::TheGame().Today.playoff = false;
    Appear(1, 2, "Combs", 1, {1, 0, 0});
    Appear(1, 6, "Gehrig", 4, {3, 1, 2});
    // Equal to Gehrig's: the earlier place keeps the award.
    Appear(1, 8, "Meusel", 5, {3, 1, 2});
    Appear(2, 4, "Foxx", 3, {2, 1, 1});
    // Not on the side's club: never a candidate.
    Appear(2, 5, "Ghost", 4, {4, 4, 8}).Set(records::player::TeamNumber, 9);
    G().RunsBySide[1] = c.visitorRuns;
    G().RunsBySide[2] = c.homeRuns;
    ChooseGameMVP();
    EXPECT_EQ(Posting().WinningSide, c.side);
    EXPECT_EQ(G().MvpPlayer, c.player);
    EXPECT_EQ(G().MvpName, c.name);
  }
}

TEST_F(GameMvpTest, ASideWithNoScoreAboveNothingHasNoMvp) {
  // A hitless batter grounds into nothing: 0 points; a pitcher who gave more than he got, below 0.
  Appear(1, 1, "Combs", 1, {});
  Appear(1, 2, "Hoyt", 0, {0, 0, 0, 3, 4, 5, 0});
  G().RunsBySide[1] = 1;
  ChooseGameMVP();
  EXPECT_EQ(G().MvpPlayer, 0);
  EXPECT_EQ(G().MvpPoints, 0);
  EXPECT_EQ(G().MvpName, "");
}

TEST_F(GameMvpTest, EachCallChoosesAfreshWithNewDraws) {
  Appear(1, 1, "Combs", 1, {2, 0, 0});  // 2 hits: 9 points
  Appear(1, 3, "Moore", 0, {0, 0, 0, 4, 0, 0, 2});
  G().SavePitcher = 3;
  G().RunsBySide[1] = 4;
  // Combs's two draws, then Moore's closer draw of 1: the save is multiplied.
  formulas::QueueRandomValues({kLast, kLast, kFirst, kLast});
  ChooseGameMVP();
  EXPECT_EQ(G().MvpName, "Al Moore");
  EXPECT_EQ(G().MvpPoints, 38);  // (16/3 + 4/3 + 1) * 5 = 38.33
  // The next call draws for both again; a closer draw of 3 leaves Moore's
  // 7.67 below Combs's 9.
  const auto draws = formulas::RandomDrawCount();
  formulas::QueueRandomValues({kLast, kLast, kLast, kLast});
  ChooseGameMVP();
  formulas::ClearQueuedRandomValues();
  EXPECT_EQ(formulas::RandomDrawCount(), draws + 4) << "two draws for each candidate again";
  EXPECT_EQ(G().MvpName, "Al Combs");
  EXPECT_EQ(G().MvpPoints, 9);
}

// The posting chooses on each pass with new draws; when the visitors won,
// their pass has credited its player, and the home pass, drawing all the
// same, keeps him for the box and the game-over window. A home win takes the
// home pass's choice, which is the one it credits.
TEST_F(GameMvpTest, TheHomePassKeepsThePlayerTheVisitorsPassCredited) {
  struct Case {
    const char* what;
    int side;
    const char* name;
    int points;
  };
  const Case cases[] = {{"the visitors won", 1, "Al Moore", 38}, {"the home club won", 2, "Al Combs", 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ResetAllState();
    league::Game().SideTeamNumber[1] = 3;
    league::Game().SideTeamNumber[2] = 4;
    engine::TheGame().Today.playoff = false;
    Appear(c.side, 1, "Combs", 1, {2, 0, 0});
    Appear(c.side, 3, "Moore", 0, {0, 0, 0, 4, 0, 0, 2});
    G().SavePitcher = 3;
    G().RunsBySide[At(c.side)] = 4;
    // The first pass's draws make the closer the MVP, the second's would not.
    formulas::QueueRandomValues({kLast, kLast, kFirst, kLast});
    ChooseGameMVPOfPass(1);
    EXPECT_EQ(G().MvpName, "Al Moore");
    const auto draws = formulas::RandomDrawCount();
    formulas::QueueRandomValues({kLast, kLast, kLast, kLast});
    ChooseGameMVPOfPass(2);
    formulas::ClearQueuedRandomValues();
    EXPECT_EQ(formulas::RandomDrawCount(), draws + 4) << "the home pass draws as every call does";
    EXPECT_EQ(Posting().WinningSide, c.side);
    EXPECT_EQ(G().MvpPlayer, c.side == 1 ? 3 : 1);
    EXPECT_EQ(G().MvpName, c.name);
    EXPECT_EQ(G().MvpPoints, c.points);
  }
}

}  // namespace
}  // namespace halvar::season
