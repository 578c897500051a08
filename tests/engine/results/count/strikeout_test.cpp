// The strikeout: its out and credits by base-out situation, a dropped third
// strike, the two-strike pinch hitter, the fouled two-strike bunt, a batter
// who argues and may be ejected, and the inning's strikeout remarks.
#include <gtest/gtest.h>

#include "engine/finder/stages.h"
#include "engine/core/play_values.h"
#include "engine/results/count/count_results.h"
#include "records/league_rules_record.h"
#include "support/result_fixture.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Draws;
using testing::R;
using testing::Runners;
using testing::Spread;
using enum ResultCode;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;
namespace pl = records::pitching_line;
namespace lr = records::league_rules;

// The pieces of a strikeout's script, in the order the strikeout draws.
struct StrikeoutScript {
  std::vector<Draws> callNames{R(4, 2), R(4, 2), R(5, 2), R(5, 2), R(3, 2), R(5, 2)};
  std::vector<Draws> thirdStrike{R(100, 60), R(20, 2), R(5000, 2), R(10, 8)};  // "strike three called"
  std::vector<Draws> dropped{R(25, 2)};
  std::vector<Draws> colour{R(3, 2), R(3, 2), R(3, 2), R(10, 1)};
  std::vector<Draws> line{R(3, 2), R(10, 6), Spread(1), R(3, 2)};  // stored phrase 89
  std::vector<Draws> crowd{R(20, 1), R(2, 2)};                     // a visiting batter, a close game
  std::vector<Draws> argue{R(30, 2), R(3, 1), R(2, 2)};
  std::vector<Draws> rest{R(10, 1), R(2, 1)};  // the verb of the day, the strikeouts in a row
  std::vector<Draws> All() const {
    std::vector<Draws> all;
    for (const auto* part : {&callNames, &thirdStrike, &dropped, &colour, &line, &crowd, &argue, &rest})
      all.insert(all.end(), part->begin(), part->end());
    return all;
  }
};

class StrikeoutTest : public testing::ResultTest {
 protected:
};

TEST_F(StrikeoutTest, TheOutAndItsCreditsInEveryBaseOutSituation) {
  struct Case {
    const char* name;
    BaseOut s;
  } cases[] = {
      {"bases empty, none out", {.resultCode = Strikeout}},
      {"runner on first, one out", {.first = 1, .outs = 1, .resultCode = Strikeout}},
      {"bases loaded, two out", {.first = 1, .second = 2, .third = 3, .outs = 2, .resultCode = Strikeout}},
      {"home side batting", {.second = 2, .battingSide = 2, .resultCode = Strikeout}},
  };
  for (const Case& c : cases) {
    for (bool playoff : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (playoff ? " (playoff)" : ""));
      BaseOut s = c.s;
      s.playoff = playoff;
      Situation(s);
      StrikeoutScript script;
      if (s.battingSide == 2) script.crowd.clear();
      if (s.outs == 2) script.argue = {R(30, 2), R(3, 1), R(2, 2)};
      Script(script.All());
      ResolveStrikeout();
      const int bs = s.battingSide, fs = 3 - bs;
      EXPECT_EQ(Bases(), (Runners{s.first, s.second, s.third}));
      EXPECT_EQ(Outs(), s.outs + 1);
      EXPECT_EQ(EarnedRunOuts(), s.outs + 1);
      EXPECT_EQ(Cell(), "K ");
      EXPECT_EQ(Lines(), (std::vector<std::string>{"strike three called", "P89"}));
      EXPECT_EQ(G().LineUmpireSound[1], 30);
      EXPECT_EQ(G().PlayDescription, std::string(bs == 1 ? "Dunn" : "Moss") + " struck out");
      const int inSets = playoff ? 0 : 1;
      EXPECT_EQ(BatterLine(bl::Strikeouts), inSets);
      EXPECT_EQ(BatterLine(bl::Strikeouts, 2), inSets);
      EXPECT_EQ(BatterLine(bl::AtBats), inSets);
      EXPECT_EQ(PitcherLine(bl::Strikeouts), inSets);
      EXPECT_EQ(PitcherOuts(), inSets);
      EXPECT_EQ(FieldingCount(2, fl::Putouts), inSets);
      EXPECT_EQ(PO(bs, 4).Batting(1).Get(bl::Strikeouts), playoff ? 1 : 0);  // by the left-hander
      EXPECT_EQ(PO(fs, 1).PitchingAllowed(2).Get(bl::Strikeouts), playoff ? 1 : 0);
      EXPECT_EQ(PO(fs, 2).Fielding(2).Get(fl::Putouts), playoff ? 1 : 0);
      EXPECT_EQ(P(bs, 4).BattingHome().Get(bl::Strikeouts), !playoff && bs == 2 ? 1 : 0);
      EXPECT_EQ(DrawsTaken(), ScriptedDraws());
    }
  }
}

TEST_F(StrikeoutTest, ADroppedThirdStrikeStillRetiresTheBatter) {
  struct Case {
    const char* name;
    std::vector<Draws> drop;
    std::string cell;
    std::string lastLine;
    int catcherPutouts, catcherAssists, firstBasemanPutouts;
  } cases[] = {
      {"thrown out at first", {R(25, 1), R(10, 6), R(10, 5)}, "K23 ", "he throws to first for the out", 0, 1, 1},
      {"tagged", {R(25, 1), R(10, 1), R(10, 2)}, "K2u ", "he tags Dunn for the out", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Situation({.resultCode = Strikeout});
    StrikeoutScript script;
    script.dropped = c.drop;
    Script(script.All());
    ResolveStrikeout();
    EXPECT_EQ(Cell(), c.cell);
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(Line(3), c.lastLine);
    EXPECT_EQ(FieldingCount(2, fl::Putouts), c.catcherPutouts);
    EXPECT_EQ(FieldingCount(2, fl::Assists), c.catcherAssists);
    EXPECT_EQ(FieldingCount(3, fl::Putouts), c.firstBasemanPutouts);
    EXPECT_EQ(FieldingCount(2, fl::Putouts, 2), c.catcherPutouts);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(StrikeoutTest, ADroppedThirdStrikeIsDrawnButNotPlayedWithARunnerOn) {
  Situation({.first = 1, .resultCode = Strikeout});
  StrikeoutScript script;
  script.dropped = {R(25, 1)};
  Script(script.All());
  ResolveStrikeout();
  EXPECT_EQ(Cell(), "K ");
  EXPECT_EQ(FieldingCount(2, fl::Putouts), 1);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(StrikeoutTest, ATwoStrikePinchHittersStrikeoutIsTheReplacedBatters) {
  Situation({.strikes = 2, .batter = 12, .resultCode = Strikeout});
  G().PinchHitTwoStrikes = 1;
  SharedGame().PinchHitReplacedBatter = 4;
  Script(StrikeoutScript{}.All());
  ResolveStrikeout();
  EXPECT_EQ(G().PlayDescription, "Lowe(Dunn) struck out");
  EXPECT_EQ(G().CurrentBatter, 12);
  EXPECT_EQ(Cell(), "K ");  // the pinch hitter's cell
  EXPECT_EQ(P(1, 4).Batting(3).Get(bl::Strikeouts), 1);
  EXPECT_EQ(P(1, 4).Batting(3).Get(bl::AtBats), 1);
  EXPECT_EQ(P(1, 12).Batting(3).Get(bl::Strikeouts), 0);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

TEST_F(StrikeoutTest, AFouledTwoStrikeBuntIsTheThirdStrike) {
  Situation({.strikes = 2, .resultCode = Strikeout});
  G().SacrificeBuntOn = engine::CallState::On;
  StrikeoutScript script;
  script.thirdStrike = {R(3, 2), R(10, 5)};  // "fouled back"
  script.dropped.clear();
  script.colour = {R(3, 1), R(3, 2), R(3, 2), R(10, 1)};  // no caught-looking line on a bunt
  Script(script.All());
  ResolveStrikeout();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"fouled back", "P89"}));
  EXPECT_EQ(G().LineUmpireSound[1], 30);
  EXPECT_EQ(G().LineHitSound[1], 4);
  EXPECT_EQ(FieldingCount(2, fl::Putouts), 1);

  Situation({.strikes = 2, .resultCode = Strikeout});
  G().SacrificeBuntOn = engine::CallState::On;
  script.thirdStrike = {R(3, 1), Spread(1)};  // he misses the bunt
  Script(script.All());
  ResolveStrikeout();
  EXPECT_EQ(Line(1), "P101");
  EXPECT_EQ(SharedPlay().BuntMissed, 1);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

class StrikeoutArgumentTest : public StrikeoutTest {
 protected:
  // A league that ejects and suspends, on June 10.
  void ArguingSituation(const BaseOut& s) {
    Situation(s);
    auto& rules = league::League().rules.LeagueRules;
    rules.Set(lr::Ejections, std::uint8_t{1});
    rules.Set(lr::Suspensions, std::uint8_t{1});
    engine::TheGame().Today.month = 6;
    engine::TheGame().Today.day = 10;
  }
  // A called third strike in the fifth, argued to the end.
  StrikeoutScript Argued() {
    StrikeoutScript script;
    script.argue = {R(30, 1), R(3, 1), R(2, 2), Spread(1), R(5, 2), R(2, 1), Spread(1), R(2, 1)};
    return script;
  }
};

// The umpire looks at no bench: with nobody to take his place he goes all the same.
TEST_F(StrikeoutArgumentTest, WithoutASubstituteTheBatterIsEjectedAllTheSame) {
  ArguingSituation({.inning = 5, .resultCode = Strikeout});
  StrikeoutScript script = Argued();
  script.argue.insert(script.argue.end(), {R(100, 2), Spread(1), R(3, 2)});
  Script(script.All());
  ResolveStrikeout();
  EXPECT_EQ(Line(3), "P326 Dunn");
  EXPECT_EQ(Line(4), "P332");
  EXPECT_EQ(Line(5), "P333");
  EXPECT_EQ(G().PlayLineCount, 5);
  EXPECT_EQ(G().BatterEjected, 1);
  EXPECT_TRUE(SharedPlay().BatterSlotVacated);
  EXPECT_EQ(league::TeamLoader().OutOfGame[1][4], 1);
  EXPECT_EQ(G().BattingOrder[1][4], 0);
  EXPECT_EQ(G().EjectionNotes, " Dunn, ");
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
}

// One batter, known for his quarrels with the umpires, argues on a draw of
// his own whatever the first draw gave.
TEST_F(StrikeoutArgumentTest, TheQuarrelsomeBatterArguesOnHisOwnDraw) {
  for (const bool known : {true, false}) {
    SCOPED_TRACE(known ? "Ty Cobb" : "another batter");
    ArguingSituation({.inning = 5, .resultCode = Strikeout});
    P(1, 4).Set(records::player::FirstName, known ? "Ty" : "Tyrus");
    P(1, 4).Set(records::player::LastName, "Cobb");
    StrikeoutScript script = Argued();
    script.argue = {R(30, 2), R(3, 1), R(2, 1)};
    if (known) script.argue.insert(script.argue.end(), {Spread(1), R(5, 2), R(2, 1), Spread(1), R(2, 1), R(100, 2), Spread(1), R(3, 2)});
    Script(script.All());
    ResolveStrikeout();
    EXPECT_EQ(SharedPlay().ArguingOnPlay, known ? 1 : 0);
    if (known) {
      EXPECT_EQ(Line(4), "P332");
    }
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(StrikeoutArgumentTest, TheEjectedBatterIsSuspended) {
  ArguingSituation({.inning = 5, .resultCode = Strikeout});
  StrikeoutScript script = Argued();
  script.argue.insert(script.argue.end(), {R(100, 2), Spread(1), R(3, 1), R(6, 3)});
  Script(script.All());
  ResolveStrikeout();
  EXPECT_EQ(Line(5), "P333");
  EXPECT_EQ(Line(6), "he'll be suspended until Jun 14!");
  EXPECT_EQ(G().LineUmpireSound[5], 90);
  EXPECT_EQ(G().LineCrowdSound[5], 60);  // the home crowd enjoys a visitor's ejection
  EXPECT_EQ(SharedPlay().LineActorPosition[5], 100);
  EXPECT_EQ(G().BatterEjected, 1);
  EXPECT_EQ(SharedPlay().EjectionOnPlay, 1);
  EXPECT_EQ(SharedGame().EjectedInGame[1][4], 1);
  EXPECT_EQ(league::TeamLoader().OutOfGame[1][4], 1);
  EXPECT_EQ(G().GameNoteText[1], "is ejected");
  EXPECT_EQ(G().EjectionNotes, " Dunn(suspended-Jun 14) , ");
  EXPECT_EQ(G().PlayDescription, "Dunn struck out, Dunn ejected");
  EXPECT_EQ(P(1, 4).Get(records::player::InjuredUntilDay), 14);
  // His slot is left for the manager to fill; the rest of the lineup stands.
  EXPECT_TRUE(SharedPlay().BatterSlotVacated);
  EXPECT_EQ(G().BattingOrder[1][4], 0);
  EXPECT_EQ(G().SlotPositions[1][4], 0);
  EXPECT_EQ(G().FieldersByPosition[1][4], 0);
  EXPECT_EQ(G().BattingOrder[1][5], 5);
  EXPECT_TRUE(G().HighlightPlay);
  EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  // The marks are acted on after this play only.
  ResetPlayState();
  EXPECT_EQ(G().BatterEjected, 0);
  EXPECT_EQ(SharedPlay().EjectionOnPlay, 0);
  EXPECT_FALSE(SharedPlay().BatterSlotVacated);
  EXPECT_EQ(SharedGame().EjectedInGame[1][4], 1);
}

TEST_F(StrikeoutArgumentTest, NobodyArguesASwingingThirdStrikeOrTheThirdOut) {
  struct Case {
    const char* name;
    int outs;
    std::vector<Draws> thirdStrike;
    const char* firstLine;
  } cases[] = {
      {"the third out", 2, StrikeoutScript{}.thirdStrike, "strike three called"},
      {"a swing", 0, {R(100, 10), R(100, 40), R(4, 2)}, "lunged at it and missed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArguingSituation({.outs = c.outs, .inning = 5, .resultCode = Strikeout});
    StrikeoutScript script;
    script.thirdStrike = c.thirdStrike;
    script.argue = {R(30, 1), R(3, 1), R(2, 2)};
    Script(script.All());
    ResolveStrikeout();
    EXPECT_EQ(Lines(), (std::vector<std::string>{c.firstLine, "P89"}));
    EXPECT_EQ(SharedPlay().ArguingOnPlay, 0);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

// A home batter's third strikeout of the game: the crowd boos it in a league
// game and in a playoff game alike (a playoff game counts his strikeouts on
// his playoff line), but only a league game tells his strikeouts of the day.
// And a batter who has pitched in this game does not argue a called third
// strike in either; in a playoff game his outs of earlier games do not count.
TEST_F(StrikeoutArgumentTest, AThirdStrikeoutOfTheGameIsBooedInThePlayoffsToo) {
  for (const bool playoff : {false, true}) {
    SCOPED_TRACE(playoff ? "playoff game" : "league game");
    Situation({.battingSide = 2, .playoff = playoff, .resultCode = Strikeout});
    const auto& g = G();
    // Two strikeouts earlier in this game, against the left-hander.
    if (playoff) PO(2, g.CurrentBatter).Batting(1).Set(bl::Strikeouts, std::int16_t{2});
    else P(2, g.CurrentBatter).Batting(3).Set(bl::Strikeouts, std::int16_t{2});
    StrikeoutScript script;
    script.crowd.clear();
    Script(script.All());
    ResolveStrikeout();
    EXPECT_EQ(g.LineCrowdSound[2], 90);
    const std::vector<std::string> told{"strike three called", "P89", "Moss has struck out 3 times today!"};
    EXPECT_EQ(Lines(), playoff ? std::vector<std::string>(told.begin(), told.end() - 1) : told);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
  struct Case {
    const char* name;
    bool playoff;
    int outsBefore, outsNow;  // outs he pitched before this game, and by now
    bool argues;
  } cases[] = {
      {"league game, has not pitched", false, 0, 0, true},
      {"league game, pitched an inning", false, 0, 3, false},
      {"playoff game, pitched an inning", true, 0, 3, false},
      {"playoff game, pitched only in earlier games", true, 6, 6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArguingSituation({.inning = 5, .playoff = c.playoff, .resultCode = Strikeout});
    const auto& g = G();
    if (c.playoff) {
      TheGame().GameStatLines[1][Z(g.CurrentBatter)].Pitching().Set(pl::OutsPitched, std::int16_t(c.outsBefore));
      PO(1, g.CurrentBatter).Pitching().Set(pl::OutsPitched, std::int16_t(c.outsNow));
    } else {
      P(1, g.CurrentBatter).Pitching(3).Set(pl::OutsPitched, std::int16_t(c.outsNow));
    }
    StrikeoutScript script;
    script.argue = {R(30, 1), R(3, 1), R(2, 2)};
    if (c.argues) script.argue.insert(script.argue.end(), {Spread(1), R(5, 2), R(2, 2)});
    Script(script.All());
    ResolveStrikeout();
    std::vector<std::string> told{"strike three called", "P89"};
    if (c.argues) told.emplace_back("P326 Dunn");
    EXPECT_EQ(Lines(), told);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

TEST_F(StrikeoutTest, TheInningsStrikeoutRemarks) {
  // The third strikeout of the pitcher's half-inning for the third out.
  Situation({.outs = 2, .resultCode = Strikeout});
  SharedGame().InningStrikeouts[2][1] = 2;
  StrikeoutScript script;
  script.rest.push_back(R(10, 6));
  Script(script.All());
  ResolveStrikeout();
  EXPECT_EQ(Line(2), "Pitts struck out the side");
  EXPECT_EQ(SharedGame().InningStrikeouts[2][1], 3);

  // A late rally that ends with the go-ahead run on base.
  struct Case {
    BaseOut s;
    const char* note;
  } cases[] = {
      {{.first = 1, .second = 2, .third = 3, .outs = 2, .inning = 8, .homeRuns = 1, .resultCode = Strikeout},
       "K'd with bases loaded, end 8th"},
      {{.first = 1, .third = 3, .outs = 2, .inning = 9, .homeRuns = 1, .resultCode = Strikeout}, "K'd with 2 on, end 9th"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    Situation(c.s);
    Script(StrikeoutScript{}.All());
    ResolveStrikeout();
    EXPECT_EQ(G().GameNoteCount, 1);
    EXPECT_EQ(G().GameNoteText[1], c.note);
    EXPECT_EQ(DrawsTaken(), ScriptedDraws());
  }
}

}  // namespace
}  // namespace halvar::engine
