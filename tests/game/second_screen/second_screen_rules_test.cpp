// The second screen's showing and hiding, its number texts, its refusals of
// substitutions and its leader lines, on staged states.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/manager/next_play_state.h"
#include "game/second_screen/game_view.h"
#include "game/second_screen/report_tabs.h"
#include "game/second_screen/second_screen.h"
#include "game/second_screen/substitutions.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::game::second_screen {
namespace {

// Lets the helpers index arrays with the engine's plain int sides, slots and player numbers
// without a sign conversion at each use. A negative number would turn into a huge index, so
// callers pass 0 or more.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
engine::GameState& G() { return engine::TheGame(); }

// Stored as 1 or 0 in the league's setup record, where it stays until the next call or state
// reset, so a test that resets between cases has to set it again.
void SetPreference(bool on) {
  league::League().setup.GameSetup.Set(records::game_setup::DualMonitorDisplay, static_cast<std::int16_t>(on ? 1 : 0));
}

class SecondScreenRulesTest : public halvar::testing::FreshStateTest {
 protected:
  // The reset comes first because it would wipe the three settings made after it. Together they
  // form a state in which a repaint shows the window, and the tests then take single conditions
  // away.
  SecondScreenRulesTest() {
    platform::ResetAllState();
    league::Game().GameInProgress = true;
    G().GameUnderway = true;
    SetPreference(true);
  }
};

// Rules 1 to 4: shown once a game, refreshed on every repaint, hidden by the
// preference, the game's end, the close and the main window; a window the
// user closed stays closed for the game.
TEST_F(SecondScreenRulesTest, ShownOnceRefreshedAndHiddenByItsRules) {
  // The argument says whether the window is on screen at this repaint: false at first, true while
  // it stands there, false again once the user has closed it. No real window exists here, so the
  // test plays that part itself.
  RepaintStep step = AfterGameScreenRepaint(false);
  EXPECT_TRUE(step.show && step.refresh && !step.hide);
  EXPECT_EQ(SecondScreen().SecondScreenShown, 1);
  step = AfterGameScreenRepaint(true);
  EXPECT_TRUE(!step.show && step.refresh);
  // Closed by the user: refreshed (unseen), never shown again this game.
  step = AfterGameScreenRepaint(false);
  EXPECT_FALSE(step.show);

  // The preference switched off mid-game hides it; on again shows it.
  SetPreference(false);
  // With the window up, the preference going off asks for a hide and takes the mark back to 0.
  // That cleared mark is what lets the window show again when the preference returns.
  step = AfterGameScreenRepaint(true);
  EXPECT_TRUE(step.hide && !step.refresh);
  EXPECT_EQ(SecondScreen().SecondScreenShown, 0);
  EXPECT_FALSE(AfterGameScreenRepaint(false).hide);
  SetPreference(true);
  EXPECT_TRUE(AfterGameScreenRepaint(false).show);
  // Closed by the user and the preference then switched off and on: the mark
  // stands, the window stays closed.
  SetPreference(false);
  // The show just above set the mark to 1, and false now stands for a window the user closed.
  // Nothing is there to hide, so the mark is not cleared as it was by the hide before, and
  // switching the preference on finds 1 and shows nothing.
  EXPECT_FALSE(AfterGameScreenRepaint(false).hide);
  EXPECT_EQ(SecondScreen().SecondScreenShown, 1);
  SetPreference(true);
  EXPECT_FALSE(AfterGameScreenRepaint(false).show);

  // The close keeps the mark; the main window and the game's end clear it.
  EXPECT_TRUE(GameLeft(true));
  // The answer follows the argument, true for a window still open and false for none, while the
  // mark stays at 1 through both calls.
  EXPECT_FALSE(GameLeft(false));
  EXPECT_EQ(SecondScreen().SecondScreenShown, 1);
  EXPECT_TRUE(MainWindowActivated());
  // The first activation found the mark at 1, cleared it and answered true; the second finds 0 and
  // has nothing to do.
  EXPECT_FALSE(MainWindowActivated());
  // Shows the window once more so that the mark is 1 again. Without this repaint the game's end
  // would find the mark already cleared and its first answer would be false.
  AfterGameScreenRepaint(false);
  EXPECT_TRUE(GameEnded());
  EXPECT_FALSE(GameEnded());
}

TEST_F(SecondScreenRulesTest, NoGameOnScreenShowsNothing) {
  const struct {
    const char* what;
    // Lambdas without captures convert to a plain function pointer, so each row can carry its own
    // change to the global state.
    void (*stage)();
  } cases[] = {
      {"the preference off", [] { SetPreference(false); }},
      {"no game in progress", [] { league::Game().GameInProgress = false; }},
      {"not under way", [] { G().GameUnderway = false; }},
      {"quick play", [] { G().QuickPlayOn = 1; }},
      {"the game over", [] { G().GameOver = true; }},
  };
  for (const auto& c : cases) {
    // Every case starts again from the showing state. Otherwise a flag switched off by an earlier
    // row would keep the window away and a later row would pass without testing its own condition.
    platform::ResetAllState();
    league::Game().GameInProgress = true;
    G().GameUnderway = true;
    SetPreference(true);
    c.stage();
    const RepaintStep step = AfterGameScreenRepaint(false);
    EXPECT_FALSE(step.show || step.refresh) << c.what;
  }
}

TEST(SecondScreenTexts, NumbersShowWholeInTheirCells) {
  const struct {
    std::string text, expected;
    // The width is a minimum and not a limit: 5 in three columns is padded to two spaces and a
    // digit, while 1002 in three columns comes out as all four digits, since a cut number would
    // read as a different one.
    std::size_t width;
  } fits[] = {
      {SignedText(5), "  5", 3},    {SignedText(1002), "1002", 3}, {SignedText(105), "105", 2},
      {SignedText(-3), " -3", 3},   {"412", "412", 3},             {SignedText(0), " 0", 2},
  };
  for (const auto& f : fits) EXPECT_EQ(RightFitted(f.text, f.width), f.expected) << f.text;
  EXPECT_EQ(AverageText(1), "1.000");
  // The leading zero becomes a space, so 0, .287 and 1.000 all take five characters and the
  // decimal points stay under each other.
  EXPECT_EQ(AverageText(0), " .000");
  EXPECT_EQ(AverageText(0.287), " .287");
  // Innings are shown in blocks of nine, and the rule gives the first inning of the block. Inning
  // 12 lies in 10 to 18 and gives 10; 45 is the last of 37 to 45 and gives 37, while 46 opens the
  // next block. Inning 0, before any play, falls into the first block.
  const struct {
    int inning, first;
  } blocks[] = {{1, 1}, {9, 1}, {10, 10}, {12, 10}, {45, 37}, {46, 46}, {50, 46}, {0, 1}};
  for (const auto& b : blocks) EXPECT_EQ(FirstInningShown(b.inning), b.first) << b.inning;
}

// --- substitutions ---

void Name(int side, int player, const std::string& first, const std::string& last) {
  // A reference, so the names land in the loaded team's own record, from which the questions such
  // as "Enter Ike Bench to pinch hit?" are later made.
  auto& rec = league::TeamLoader().GamePlayers[Z(side)][Z(player)];
  rec.Set(records::player::FirstName, first);
  rec.Set(records::player::LastName, last);
  rec.Set(records::player::ShortName, last);
}

// Rewrites the figures the minimum-batters rules read. Batters and outs are separate arguments
// because a pitcher can have an out without a batter faced, and one case below depends on that.
void Faced(int side, int player, int batters, int outs) {
  auto line = league::TeamLoader().GamePlayers[Z(side)][Z(player)].Pitching(3);
  line.Set(records::pitching_line::BattersFaced, static_cast<std::int16_t>(batters));
  line.Set(records::pitching_line::OutsPitched, static_cast<std::int16_t>(outs));
}

// The visitors at bat in the third, the home club's starter has faced 5.
void StageSubstitutions() {
  platform::ResetAllState();
  auto& g = G();
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.Inning = 3;
  // Both sides are human because a computer side is refused with a beep, which would hide every
  // other rule.
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
  g.GameUnderway = true;
  g.PlayCallTurn = engine::PlayCallTurn::Offense;
  // Sides count from 1, so index 0 stays unused. Player n bats in slot n; slots 1 to 8 play
  // positions 2 to 9 and slot 9 plays position 1, the pitcher. Slot 3, for instance, plays
  // position 4. The two position tables must stay each other's inverse, as the rules may look from
  // either end.
  for (int side = 1; side <= 2; ++side) {
    g.BattingSlot[Z(side)] = 1;
    g.LineupSize[Z(side)] = 9;
    for (int slot = 1; slot <= 9; ++slot) {
      g.BattingOrder[Z(side)][Z(slot)] = slot;
      g.SlotPositions[Z(side)][Z(slot)] = slot == 9 ? 1 : slot + 1;
      g.FieldersByPosition[Z(side)][Z(slot == 9 ? 1 : slot + 1)] = slot;
    }
  }
  Name(1, 15, "Ike", "Bench");
  // Player 9 is the one on the mound by the loop above, so his pitching line decides the starter
  // rules. Players 15 and 20 are in no batting slot and can therefore come in.
  Name(2, 9, "Otto", "Starter");
  Name(2, 20, "Wes", "Reliever");
  Faced(2, 9, 5, 6);
  // The starter's 5 batters meet a minimum of 1, so the untouched stage allows a pitching change
  // and each refusal comes from the case's own change.
  league::League().rules.LeagueRules.Set(records::league_rules::MinimumBattersFaced, std::uint8_t{1});
}

TEST(SecondScreenSubstitutions, TheRefusalsOfAPinchHitter) {
  const struct {
    const char* what;
    void (*stage)();
    int side;
    // The red turn light refuses the substitution, but the play-call turn does not: with the
    // defence calling, the side at bat may still send its pinch hitter.
    SubstitutionTurn turn;
    Verdict verdict;
  } cases[] = {
      {"the side at bat", [] {}, 1, {}, Verdict::Allowed},
      {"the side in the field's bench", [] {}, 2, {}, Verdict::Beep},
      {"a computer side", [] { G().ManagerKind[1] = league::ManagerKind::Computer; }, 1, {}, Verdict::Beep},
      {"the opponent's turn", [] {}, 1, {.turnLightRed = true}, Verdict::Beep},
      {"a play shown", [] {}, 1, {.playShowing = true}, Verdict::Beep},
      {"the defence calling", [] { G().PlayCallTurn = engine::PlayCallTurn::Defense; }, 1, {}, Verdict::Allowed},
      {"a second pinch hitter in one plate appearance", [] { engine::NextPlay().PinchHitterSent = 1; }, 1, {},
       Verdict::Beep},
  };
  for (const auto& c : cases) {
    StageSubstitutions();
    c.stage();
    const Permission p = PinchHitFromGrid(c.side, 15, c.turn);
    EXPECT_EQ(p.verdict, c.verdict) << c.what;
    // The question is compared only where the hitter is allowed; for the beeps just the verdict
    // counts.
    if (c.verdict == Verdict::Allowed) {
      EXPECT_EQ(p.text, "Enter Ike Bench to pinch hit?") << c.what;
    }
  }
  StageSubstitutions();
  // Player 0 is a row that exists but holds nobody, and it beeps. The next test passes -1 for no
  // row at all, which is silent for the side that may act.
  EXPECT_EQ(PinchHitFromGrid(1, 0, {}).verdict, Verdict::Beep);  // a row without a player
}

// A press on no row (the header, below the last row) does nothing for the
// side that may act, but the refusals still beep; the pitching rules' messages
// wait for a row.
TEST(SecondScreenSubstitutions, APressOnNoRow) {
  const struct {
    const char* what;
    // Both choosers have the same signature, so one table can drive the two of them.
    Permission (*chosen)(int, int, const SubstitutionTurn&);
    int side;
    SubstitutionTurn turn;
    Verdict verdict;
  } cases[] = {
      {"pinch hitter, the side at bat", PinchHitFromGrid, 1, {}, Verdict::Silent},
      {"pinch hitter, the side in the field", PinchHitFromGrid, 2, {}, Verdict::Beep},
      {"pinch hitter, the opponent's turn", PinchHitFromGrid, 1, {.turnLightRed = true}, Verdict::Beep},
      {"reliever, the side in the field", PitchingChangeFromGrid, 2, {}, Verdict::Silent},
      {"reliever, the side at bat", PitchingChangeFromGrid, 1, {}, Verdict::Beep},
  };
  for (const auto& c : cases) {
    StageSubstitutions();
    Faced(2, 9, 0, 0);  // the one-batter rule would refuse a reliever with a message
    // The results fix the order of the checks: first whether this side may act, then whether a row
    // was hit, and only then the pitching rules. With the starter at 0 batters a real row would
    // bring the message, yet -1 stays silent.
    EXPECT_EQ(c.chosen(c.side, -1, c.turn).verdict, c.verdict) << c.what;
  }
}

TEST(SecondScreenSubstitutions, TheRefusalsOfAPitchingChange) {
  const std::string oneBatter = "Starter must face at least one batter!";
  const struct {
    const char* what;
    void (*stage)();
    int side;
    Verdict verdict;
    // The two wordings come from two rules. With no batter and no out the text says "one batter";
    // with an out already made the league's minimum refuses instead and puts its number in, which
    // gives "at least 1 batters". The test compares the whole text to keep them apart.
    std::string text;
  } cases[] = {
      {"the side in the field", [] {}, 2, Verdict::Allowed, "Enter Wes Reliever to pitch?"},
      {"the side at bat's bullpen", [] {}, 1, Verdict::Beep, ""},
      {"the offence calling", [] { G().PlayCallTurn = engine::PlayCallTurn::Offense; }, 2, Verdict::Allowed,
       "Enter Wes Reliever to pitch?"},
      {"a computer side", [] { G().ManagerKind[2] = league::ManagerKind::Computer; }, 2, Verdict::Beep, ""},
      {"one batter", [] { Faced(2, 9, 0, 0); }, 2, Verdict::Message, "Starter must face at least one batter!"},
      {"one batter after a rain delay", [] { Faced(2, 9, 0, 0), engine::SharedPlay().RainDelayOnPlay = 1; }, 2,
       Verdict::Allowed, "Enter Wes Reliever to pitch?"},
      {"one batter, his side at bat when the rain came", [] { Faced(2, 9, 0, 0), engine::Finder().RainDelaySide = 2; }, 2,
       Verdict::Allowed, "Enter Wes Reliever to pitch?"},
      {"one batter, the pitcher hurt", [] { Faced(2, 9, 0, 0), engine::Finder().PitcherInjuryRelief = 1; }, 2,
       Verdict::Allowed, "Enter Wes Reliever to pitch?"},
      {"one batter, relief without warm-up", [] { Faced(2, 9, 0, 0), G().ReliefWithoutWarmUp = true; }, 2,
       Verdict::Allowed, "Enter Wes Reliever to pitch?"},
      {"an out without a batter, minimum 1", [] { Faced(2, 9, 0, 1), G().Outs = 1; }, 2, Verdict::Message,
       "Starter must face at least 1 batters!"},
      {"minimum 3, two faced, a new half-inning",
       [] {
         // Two batters are fewer than the 3 required, but with no ball, out or runner the new
         // half-inning has not begun for him, so he may be replaced. The next two cases add a ball
         // or a runner and are refused.
         Faced(2, 9, 2, 6);
         league::League().rules.LeagueRules.Set(records::league_rules::MinimumBattersFaced, std::uint8_t{3});
       },
       2, Verdict::Allowed, "Enter Wes Reliever to pitch?"},
      {"minimum 3, two faced, a ball thrown",
       [] {
         Faced(2, 9, 2, 6);
         G().Balls = 1;
         league::League().rules.LeagueRules.Set(records::league_rules::MinimumBattersFaced, std::uint8_t{3});
       },
       2, Verdict::Message, "Starter must face at least 3 batters!"},
      {"minimum 3, two faced, a runner on",
       [] {
         Faced(2, 9, 2, 6);
         G().RunnerOnBase[1] = 4;
         league::League().rules.LeagueRules.Set(records::league_rules::MinimumBattersFaced, std::uint8_t{3});
       },
       2, Verdict::Message, "Starter must face at least 3 batters!"},
  };
  for (const auto& c : cases) {
    StageSubstitutions();
    // The stage leaves the call with the offence. It goes to the defence before the case's own
    // change, so that the case named for the offence can put it back.
    G().PlayCallTurn = engine::PlayCallTurn::Defense;
    c.stage();
    const Permission p = PitchingChangeFromGrid(c.side, 20, {});
    EXPECT_EQ(p.verdict, c.verdict) << c.what;
    EXPECT_EQ(p.text, c.text) << c.what;
  }
}

// The bullpen warm-up rule's question is the second screen's own text; a
// reliever warmed up, or one whose side was at bat when the rain came, is
// asked nothing, nor is any reliever while the rule is off.
TEST(SecondScreenSubstitutions, TheWarmUpQuestionOfAPitchingChange) {
  const std::string asked = "Reliever is not warmed up. Enter him anyway?";
  const struct {
    const char* what;
    // Of the warm-up states tried, 0 and 1 bring the question and 2 does not. A rain delay side of
    // 0 matches neither team; 2 matches the reliever's team and lifts the question although he has
    // not thrown.
    int rule, warmUp, rainDelaySide;
    std::string question;
  } cases[] = {
      {"not thrown", 1, 0, 0, asked},
      {"still warming up", 1, 1, 0, asked},
      {"warmed up", 1, 2, 0, ""},
      {"his side at bat when the rain came", 1, 0, 2, ""},
      {"the rule off", 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    StageSubstitutions();
    league::League().rules.LeagueRules.Set(records::league_rules::BullpenWarmUp, static_cast<std::uint8_t>(c.rule));
    G().PitcherWarmUpState[2][20] = c.warmUp;
    engine::Finder().RainDelaySide = c.rainDelaySide;
    EXPECT_EQ(UnwarmedQuestion(2, 20), c.question) << c.what;
  }
}

// --- leaders ---

records::PlayerRecord Hitter(const std::string& last, int team, int atBats, int hits, int homeRuns) {
  records::PlayerRecord r{};
  r.Set(records::player::LastName, last);
  r.Set(records::player::TeamNumber, static_cast<std::uint8_t>(team));
  // Teams up to 40 go to league 1 and higher numbers to league 2, so team 41 is enough to put a
  // hitter in the other league.
  r.Set(records::player::League, static_cast<std::int16_t>(team <= 40 ? 1 : 2));
  r.Batting(2).Set(records::batting_line::AtBats, static_cast<std::int16_t>(atBats));
  r.Batting(2).Set(records::batting_line::Hits, static_cast<std::int16_t>(hits));
  r.Batting(2).Set(records::batting_line::HomeRuns, static_cast<std::uint8_t>(homeRuns));
  return r;
}

TEST(SecondScreenLeaders, LinesStopAtTheirColumnsAndRunToTwenty) {
  // Element 0 is a blank record, which makes a player's number his index: Ruth is 1 and Gehrig 2.
  std::vector<records::PlayerRecord> players{records::PlayerRecord{}, Hitter("Ruth", 1, 200, 69, 12),
                                             Hitter("Gehrig", 1, 200, 50, 12)};
  players[2].Pitching(2).Set(records::pitching_line::EarnedRuns, static_cast<std::int16_t>(23));
  // 180 outs are 60 innings, and 23 earned runs over them give 23 x 9 / 60 = 3.45. The pitcher's
  // grid row is marked as rated but gets no value, so the printed average has to come from these
  // figures.
  players[2].Pitching(2).Set(records::pitching_line::OutsPitched, static_cast<std::int16_t>(180));
  std::vector<records::TeamRecord> clubs(3);
  clubs[1].Set(records::team::Abbreviation, std::string("NYA"));
  std::vector<opening::GridRow> batters(2), pitchers(1);
  for (int k = 0; k < 2; ++k) {
    batters[Z(k)].player = k + 1;
    batters[Z(k)].qualified = true;
    // Both have 12 home runs on purpose, to test how a tie is ordered, while the averages differ
    // and put Ruth first: 69 hits in 200 at bats are .345.
    batters[Z(k)].value[opening::kBatHomeRuns] = 12;
    batters[Z(k)].value[opening::kBatAverage] = k == 0 ? 0.345 : 0.25;
    batters[Z(k)].rated[opening::kBatAverage] = true;
  }
  pitchers[0].player = 2;
  pitchers[0].qualified = true;
  pitchers[0].rated[opening::kPitEra] = true;
  const LeaderInput in{batters, pitchers, players, clubs, 2};
  const std::vector<std::string> batting = BattingLeaderLines(in);
  // An assertion that ends the test, because the lines below are read by index.
  ASSERT_EQ(batting.size(), 45u);
  // The second column starts at offset 32 and the third at 62, with each heading set 3 further in.
  EXPECT_EQ(batting[1].find("Home Runs"), 32u + 3);
  EXPECT_EQ(batting[1].find("RBI"), 62u + 3);
  EXPECT_EQ(batting[2].substr(0, 28), "    1 Ruth          NYA .345");
  // Equal home runs: the higher player number first, at position 33.
  EXPECT_EQ(batting[2].substr(32), " 1 Gehrig        NYA  12");
  EXPECT_EQ(batting[3].substr(32), " 2 Ruth          NYA  12");
  EXPECT_EQ(batting[21], "");  // ranks past the players carry no items
  const std::vector<std::string> pitching = PitchingLeaderLines(in);
  ASSERT_EQ(pitching.size(), 45u);
  EXPECT_EQ(pitching[2], "    1 Gehrig        NYA 3.45");
}

// The leaders cover the opening page's leagues: both real leagues, or the one chosen.
TEST(SecondScreenLeaders, OnlyTheOpeningPagesLeaguesPlayersAreListed) {
  std::vector<records::PlayerRecord> players{records::PlayerRecord{}, Hitter("Ruth", 1, 200, 69, 12),
                                             Hitter("Hornsby", 41, 200, 80, 20)};
  // Clubs are found by team number, so the list needs 42 elements for index 41 to exist.
  std::vector<records::TeamRecord> clubs(42);
  clubs[1].Set(records::team::Abbreviation, std::string("NYA"));
  clubs[41].Set(records::team::Abbreviation, std::string("NY1"));
  std::vector<opening::GridRow> batters(2);
  for (int k = 0; k < 2; ++k) {
    batters[Z(k)].player = k + 1;
    batters[Z(k)].qualified = true;
    batters[Z(k)].value[opening::kBatHomeRuns] = k == 0 ? 12 : 20;
    batters[Z(k)].value[opening::kBatAverage] = k == 0 ? 0.345 : 0.4;
    batters[Z(k)].rated[opening::kBatAverage] = true;
  }
  const struct {
    int choice;
    const char* first;  // the first rank's average column
    bool second;        // a second rank
  } cases[] = {{0, "    1 Hornsby       NY1 .400", true}, {1, "    1 Ruth          NYA .345", false},
               {2, "    1 Hornsby       NY1 .400", false}};
  for (const auto& c : cases) {
    LeaderInput in{batters, {}, players, clubs, 2};
    in.leagueChoice = c.choice;
    const std::vector<std::string> batting = BattingLeaderLines(in);
    EXPECT_EQ(batting[2].substr(0, 28), c.first) << c.choice;
    EXPECT_EQ(batting[3].empty(), !c.second) << c.choice;
  }
}

}  // namespace
}  // namespace halvar::game::second_screen
