// The lines that mark the moment of a play, the film entry and the undo menu.
#include <gtest/gtest.h>

#include "engine/pitch/step_stages.h"
#include "engine/pitch/injuries_fixture.h"
#include "league/files/team_slots.h"

namespace halvar::testing {
namespace {

using engine::ResultCode;
using enum ResultCode;
using engine::TheGame;
namespace bl = records::batting_line;

// Starts each case from a ground ball with the injury rules off, so that the queued draws reach
// the moment lines in the order the tests list them.
class MomentLines : public InjuryGame {
 protected:
  void SetUp() override {
    InjuryGame::SetUp();
    // No pitcher injuries here: their checks would draw.
    league::League().rules.LeagueRules.Set(records::league_rules::Injuries, std::string("N"));
    // The "N" above is not enough by itself: the blister check still draws while this rule is
    // nonzero, which would shift every queued value.
    league::League().rules.LeagueRules.Set(records::league_rules::OneGameInjury, std::uint8_t{0});
    TheGame().ResultCode = GroundBall;
  }
  // A queued value u becomes R(n) = 1 + the whole part of u * n. The padding of 0.9 gives R(10) =
  // 10 and R(2) = 2, so rolls that need a 1 miss; a fill of 0.0 makes them all 1.
  void Queue(std::vector<double> values, double fill = 0.9) {
    values.insert(values.end(), 40, fill);
    formulas::QueueRandomValues(std::span<const double>(values));
  }
};

TEST_F(MomentLines, NoHitterAndPerfectGameLines) {
  struct Case { int hits, walks, hitBatters, errors, pitchers, inning; const char* line; };
  const Case cases[] = {
      {0, 0, 0, 0, 1, 9, "perfect game for Last21!!"},
      {0, 0, 1, 0, 1, 9, "no hitter for Last21!!"},     // a hit batsman reached: no perfect game
      {0, 1, 0, 0, 1, 9, "no hitter for Last21!!"},
      {0, 0, 0, 1, 1, 9, "no hitter for Last21!!"},
      {0, 0, 0, 0, 2, 9, nullptr},                        // two pitchers
      {1, 0, 0, 0, 1, 9, nullptr},
      {0, 0, 0, 0, 1, 7, nullptr},                        // a shortened game
  };
  // A playoff game writes no current-game set: its figures are the playoff
  // line less its copy at the game's start (here 3 hits, 2 walks and a hit
  // batsman of the earlier playoff games).
  for (const bool playoff : {false, true})
    for (const auto& c : cases) {
      SetUp();
      auto& g = TheGame();
      g.Today.playoff = playoff;
      g.GameOver = true;
      g.Inning = c.inning;
      g.Outs = 3;
      // Together with the next line this names player 1 of side 2 as the winner, so the pitchers,
      // errors and hits below must all be set on side 2.
      g.LeadingSide = 2;
      g.WinningPitcher = 1;
      g.PitchersUsedCount[2] = c.pitchers;
      g.ErrorsBySide[2] = c.errors;
      // Adds the earlier playoff games to the running line. In the case with one walk the line
      // holds 1 + 2 = 3 and the copy from the start holds 2, which leaves the 1 walk of this game
      // and so a no hitter.
      const int before = playoff ? 1 : 0;
      // Both branches give a handle onto the stored line, so the Set calls below change the record
      // itself and nothing has to be written back.
      auto allowed = playoff ? league::TeamLoader().GamePlayoffStats[2][1].PitchingAllowed(2)
                             : Player(2, 1).PitchingAllowedVsRight(3);
      allowed.Set(bl::Hits, static_cast<std::int16_t>(c.hits + 3 * before));
      allowed.Set(bl::Walks, static_cast<std::int16_t>(c.walks + 2 * before));
      allowed.Set(bl::HitByPitch, static_cast<std::uint8_t>(c.hitBatters + before));
      if (playoff) {
        auto start = g.GameStatLines[2][1].PitchingAllowed(2);
        start.Set(bl::Hits, std::int16_t{3});
        start.Set(bl::Walks, std::int16_t{2});
        start.Set(bl::HitByPitch, std::uint8_t{1});
      }
      engine::RunMomentLines();
      EXPECT_EQ(Lines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{})
          << c.hits << c.pitchers << c.inning << (playoff ? " playoff" : "");
      // The highlight mark goes with the line: a finish that earns no line must not set it either.
      EXPECT_EQ(g.HighlightPlay, c.line != nullptr);
      league::TeamLoader().GamePlayoffStats[2][1].Clear();
    }
}

TEST_F(MomentLines, TieLineOnlyForAHomeRunWithoutItsCrowdLine) {
  struct Case { ResultCode code; int crowd; bool line; };
  // The three cases share one tied score and one set of draws, so only the result code and the
  // crowd line can explain a different outcome.
  for (const Case c : {Case{HomeRun, 0, true}, Case{Single, 0, false}, Case{HomeRun, 1, false}}) {
    SetUp();
    auto& g = TheGame();
    g.ResultCode = c.code;
    g.Inning = 5;
    g.Outs = 1;
    g.RunsBySide[1] = g.RunsBySide[2] = 3;
    engine::Finder().HomeRunCrowdLine = c.crowd;
    // R(10000), R(5000), last out R(3), tie R(2) R(4), its line R(10).
    Queue({0.5, 0.5, 0.5, 0.0, 0.5, 0.0});
    engine::RunMomentLines();
    EXPECT_EQ(Lines(), c.line ? std::vector<std::string>{"and just like that we're tied"} : std::vector<std::string>{})
        << c.code << c.crowd;
  }
}

TEST_F(MomentLines, LastOutLineOnlyForTheSecondOutOfTheTrailingSideLate) {
  struct Case { int outsAtStart; double lineDraw; const char* line; };
  for (const Case c : {Case{1, 0.5, "and Boston is down to its last out"},
                       Case{1, 0.0, "and Boston is down to its final out"}, Case{2, 0.5, nullptr}}) {
    SetUp();
    auto& g = TheGame();
    g.Inning = 9;
    g.Outs = 2;
    g.PlayLogCount = 1;
    // The outs before the play. With 1 here and 2 now, this play made the second out; with 2 in
    // both places no out was made and the line must not come.
    g.PlayLog[1].Outs = c.outsAtStart;
    g.RunsBySide[1] = 2;
    g.RunsBySide[2] = 3;
    // The first two draws belong to the oddity rolls, 0.0 gives R(3) = 1 and lets the line
    // through, and the last value chooses between "last" and "final".
    Queue({0.5, 0.5, 0.0, c.lineDraw});
    engine::RunMomentLines();
    EXPECT_EQ(Lines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
  }
}

TEST_F(MomentLines, PlayersPlayingHurtRecoverOnlyWhenTheHalfInningEnds) {
  for (const int outs : {3, 2}) {
    SetUp();
    auto& g = TheGame();
    g.Outs = outs;
    // The mark is text, and recovery writes "0" instead of emptying it.
    g.PlayingHurt[1][3] = "1";
    // The fill of 0.0 would let him recover in both runs, so with two outs it is the unfinished
    // half inning that keeps him hurt, not an unlucky roll.
    Queue({0.5, 0.5, 0.5, 0.5, 0.5}, 0.0);  // oddity, last out R(3), tie R(2) R(4); then R(4) = 1
    engine::RunMomentLines();
    if (outs == 3) {
      EXPECT_EQ(Lines(), std::vector<std::string>{"Ed Last13 has recovered from injury"});
      EXPECT_EQ(g.PlayingHurt[1][3], "0");
    } else {
      EXPECT_TRUE(Lines().empty());
      EXPECT_EQ(g.PlayingHurt[1][3], "1");
    }
  }
}

// One play brings together a double, a third out and the inning recap setting, so a single call
// must ask for all three neighbour stages. The view counts the requests, so a repeated one fails
// the test as surely as a lost one.
TEST_F(MomentLines, NeighbourLinesAreAskedForAtTheirMoments) {
  auto& g = TheGame();
  g.ResultCode = Double;
  g.Outs = 3;
  league::League().setup.GameSetup.Set(records::game_setup::InningRecap, std::uint8_t{1});
  Queue({0.0, 0.0});  // R(10000) = 1 and R(5000) = 1
  engine::RunMomentLines();
  EXPECT_EQ(view.streakCalls, 1);
  EXPECT_EQ(view.oddityCalls, 1);
  EXPECT_EQ(view.wrapUpCalls, 1);
  EXPECT_TRUE(g.HighlightPlay);
  EXPECT_EQ(g.RunnerDecisionMade, 0);
}

using FilmEntries = MomentLines;

TEST_F(FilmEntries, StoresHeadingAndLinesPaddedWithDashes) {
  auto& g = TheGame();
  g.FilmHeading = "BOS 2 CHI 1  Top 4th  1 out";
  for (const char* text : {"Smith singles", " to left ", "runner to second"}) engine::injury_detail::AddPlayLine(text);
  engine::injury_detail::StoreFilmEntry();
  ASSERT_EQ(g.FilmEntryCount, 1);
  const auto& entry = g.GameFilm[1];
  // Each text as the film holds it: cut to 55 characters, blanks after.
  const auto held = [](const char* text) { return platform::FixedText(text, 55); };
  EXPECT_EQ(entry.Heading(), held("BOS 2 CHI 1  Top 4th  1 out"));
  // Line n of the entry is play line n, with the heading kept apart. The blanks around " to left "
  // are trimmed before the text is padded to its fixed width.
  EXPECT_EQ(entry.Line(2), held("to left"));
  EXPECT_EQ(entry.Line(3), held("runner to second"));
  for (int n = 4; n <= 30; ++n) EXPECT_EQ(entry.Line(n), held("-"));
  EXPECT_EQ(entry.Line(31), held(""));
}

TEST_F(FilmEntries, PitchesThatChangeOnlyTheCountAreNotFilmed) {
  auto& g = TheGame();
  // None of these may add an entry. The count is checked only after the pitchout without a steal,
  // so one entry from any code in the list fails there.
  for (const ResultCode code : {Ball, Strike, Foul, CatcherDinged, CatcherPickoff}) {
    g.ResultCode = code;
    engine::injury_detail::StoreFilmEntry();
  }
  g.ResultCode = Pitchout;
  g.StealOn = engine::CallState::Off;
  engine::injury_detail::StoreFilmEntry();
  EXPECT_EQ(g.FilmEntryCount, 0);
  // The same pitchout is filmed once a steal is on, so the result code alone does not decide.
  g.StealOn = engine::CallState::On;
  engine::injury_detail::StoreFilmEntry();
  EXPECT_EQ(g.FilmEntryCount, 1);
}

TEST_F(FilmEntries, PastThreeHundredPlaysTheLastEntryIsOverwritten) {
  auto& g = TheGame();
  // Plays 301 and 302 both land in entry 300. Play 300 and play 301 are lost, while entry 299
  // keeps its own play.
  for (int play = 1; play <= 302; ++play) {
    g.FilmHeading = "play " + std::to_string(play);
    engine::injury_detail::StoreFilmEntry();
  }
  EXPECT_EQ(g.FilmEntryCount, 300);
  EXPECT_EQ(platform::Trim(g.GameFilm[299].Heading()), "play 299");
  EXPECT_EQ(platform::Trim(g.GameFilm[300].Heading()), "play 302");
}

TEST_F(FilmEntries, UndoMenuFollowsTheManagersAndTheLeagueRule) {
  struct Case { const char* visitor; int rule; int screenless; std::vector<bool> states; };
  const Case cases[] = {
      {"C", 1, 0, {}},              // two computer managers never enable it
      {"H", 1, 0, {true}},
      {"H", 0, 0, {true, false}},   // the league does not allow it
      {"H", 0, 1, {true}},          // nothing shown: left as enabled
  };
  for (const auto& c : cases) {
    SetUp();
    auto& g = TheGame();
    // Side 2 keeps the computer manager from the fixture, so the visitor's letter alone decides
    // whether a human takes part.
    g.ManagerKind[1] = league::ManagerKindOfLetter(c.visitor);
    g.ScreenlessPlay = c.screenless;
    // Both marks are set beforehand to show that they are cleared in every case, even where two
    // computer managers leave the menu untouched.
    g.LastPlayDeleted = true;
    g.LastPlayRestoring = 1;
    league::League().rules.LeagueRules.Set(records::league_rules::DeleteLastPlay, static_cast<std::uint8_t>(c.rule));
    engine::injury_detail::UpdateUndoMenu();
    EXPECT_EQ(view.undoStates, c.states) << c.visitor << c.rule << c.screenless;
    EXPECT_FALSE(g.LastPlayDeleted);
    EXPECT_EQ(g.LastPlayRestoring, 0);
  }
}

TEST_F(FilmEntries, SacrificeCueGoesOnTheFirstLineWhenNoneHasIt) {
  auto& g = TheGame();
  g.SacrificeBuntOn = engine::CallState::On;
  engine::injury_detail::AddPlayLine("he lays it down");
  engine::injury_detail::UpdateUndoMenu();
  EXPECT_EQ(g.PlayLines[1].Cue, 1);
}

}  // namespace
}  // namespace halvar::testing
