// The play notes after a play: hit-streak notes, the play's description in
// the log, the sacrifice, showing the play and the replay challenge.
#include <gtest/gtest.h>

#include "engine/core/after_play_view.h"
#include "engine/core/finder_state.h"
#include "engine/pitch/after_play_internal.h"
#include "engine/core/game_services.h"
#include "engine/pitch/step_stages.h"
#include "engine/pitch/step_test_support.h"
#include "platform/binding.h"
#include "records/team_record.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

using testing::StepFixture;
namespace bl = records::batting_line;

// Drives RunPlayNotesStage, which compares the state after a play with the one saved before it and
// writes notes, log text and statistics. The usual order is to open the log entry, change outs,
// runs or bases as a play would, set the result code and description, then run the stage. Batter 4
// of the visitors faces pitcher 1 of the home side in the third inning.
class PlayNotesTest : public StepFixture {
 protected:
  void SetUp() override {
    StepFixture::SetUp();
    auto& teams = league::League().teams.TeamTable;
    teams[1].Set(records::team::City, "Boston");
    teams[2].Set(records::team::City, "Detroit");
    auto& g = TheGame();
    g.RegulationInnings = 9;
    g.Inning = 3;
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.CurrentBatter = 4;
    g.CurrentPitcher = 1;
    OpenEntry();
  }
  // The log entry of the play, as the result finder opens it.
  static void OpenEntry() {
    // The log is counted from 1. The entry copies the outs and runs as they stand, and the stage
    // measures the play against them, so a test that wants another starting score must set it
    // first and open the entry again.
    auto& g = TheGame();
    g.PlayLogCount = 1;
    g.PlayLog[1] = PlayLogEntry{};
    g.PlayLog[1].Outs = g.Outs;
    g.PlayLog[1].VisitorRuns = g.RunsBySide[1];
    g.PlayLog[1].HomeRuns = g.RunsBySide[2];
    g.PlayLog[1].Description = "N/A";
    g.OutsBeforePlay = g.Outs;
  }
  // gameHits includes the hit just made, while streak is the length before this game. With 1 and
  // 12 the note therefore says 13.
  static void SetStreak(int gameHits, int streak) {
    Player(1, 4).BattingVsRight(records::stat_set::kGame).Set(bl::Hits, static_cast<std::int16_t>(gameHits));
    Player(1, 4).BattingExtra(records::stat_set::kReplay).Set(records::batting_extras::CurrentHitStreak,
                                                              static_cast<std::uint8_t>(streak));
  }
};

TEST_F(PlayNotesTest, HitStreakNotes) {
  auto& g = TheGame();
  struct Case {
    ResultCode code;
    int hits, streak;
    const char* note;  // "" when none
  };
  // A note needs the batter's first hit of the game and a new streak of at least 10: 9 becomes 10
  // and is told, 8 becomes 9 and is not. A BangBangSafe is worded as a single, and a home run gets
  // no verb of its own.
  const Case cases[] = {{Single, 1, 12, "singled, hit streak now 13"},
                        {Double, 1, 9, "doubled, hit streak now 10"},
                        {Triple, 1, 20, "tripled, hit streak now 21"},
                        {HomeRun, 1, 9, "hit streak now 10"},
                        {BangBangSafe, 1, 12, "singled, hit streak now 13"},
                        {Single, 2, 12, ""},
                        {Single, 1, 8, ""},
                        {GroundBall, 1, 12, ""}};
  for (const auto& c : cases) {
    g.GameNoteCount = 0;
    g.Inning = 3;
    g.ResultCode = c.code;
    SetStreak(c.hits, c.streak);
    RunPlayNotesStage();
    // Leaves before the text is read, because place 1 may still hold the note of an earlier case.
    if (*c.note == '\0') {
      EXPECT_EQ(g.GameNoteCount, 0) << c.code << " " << c.hits << " " << c.streak;
      continue;
    }
    ASSERT_EQ(g.GameNoteCount, 1) << c.code;
    EXPECT_EQ(g.GameNoteText[1], c.note);
    EXPECT_EQ(g.GameNotePlayer[1], 4);
    EXPECT_EQ(g.GameNoteSide[1], 1);
  }
}

TEST_F(PlayNotesTest, ASecondNoteOnTheSameBatterInTheInningSaysExtended) {
  auto& g = TheGame();
  // The earlier note matches in player, side and inning, and that match is what switches the
  // wording. The new note goes to place 2.
  g.GameNoteCount = 1;
  g.GameNotePlayer[1] = 4;
  g.GameNoteSide[1] = 1;
  g.GameNoteInning[1] = 3;
  g.ResultCode = Single;
  SetStreak(1, 12);
  RunPlayNotesStage();
  EXPECT_EQ(g.GameNoteText[2], "extended his hit streak to 13");
}

TEST_F(PlayNotesTest, ARunnerWhoReachesThirdIsToldAndTheBatterIsNot) {
  auto& g = TheGame();
  Player(1, 2).Set(records::player::LastName, "Gehrig");
  // Runner 2 was on first and is now on third, so his advance is added under the last name from
  // his record. Batter 4 is new on the bases, and the play's own text already covers him.
  g.RunnersBeforePlay[1] = 2;
  g.BasesBeforePlay = "1";
  g.RunnerOnBase[1] = 4;
  g.RunnerOnBase[3] = 2;
  g.ResultCode = Single;
  g.PlayDescription = "Visitor4 singles";
  RunPlayNotesStage();
  EXPECT_EQ(g.PlayLog[1].Description, "Visitor4 singles, Gehrig to 3rd");
}

// What the play's own words tell is not told again after them.
TEST_F(PlayNotesTest, AnAdvanceOrASacrificeTheTextTellsIsNotToldAgain) {
  // In each case the bases or the sacrifice mark alone would call for an addition, but the text
  // already holds it, so the logged description must equal the text exactly.
  struct Case {
    const char* name;
    ResultCode code;
    int onSecond, before;  // the runner now on second, and on first before the play
    int sacrifice;
    const char* text;
  };
  const Case cases[] = {
      {"the batter safe at second on an error", FlyOutError, 4, 0, 0, "Visitor4 flied to right, safe at 2nd on an error"},
      {"a runner's steal during the strikeout", Strikeout, 2, 2, 0, "Visitor4 struck out, Visitor2 stole 2nd"},
      {"the sacrifice of a run scored on a caught fly", FlyOut, 0, 0, 1, "Visitor4 flied to left, sacrifice, Visitor2 scored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& g = TheGame();
    // The stage wrote the previous case's description into the entry, so each case opens a new
    // one.
    OpenEntry();
    g.RunnersBeforePlay = {};
    g.RunnerOnBase = {};
    g.RunnersBeforePlay[1] = c.before;
    g.RunnerOnBase[2] = c.onSecond;
    g.BasesBeforePlay = c.before ? "1" : "";
    g.ResultCode = c.code;
    Finder().SacrificePlay = c.sacrifice;
    g.PlayDescription = c.text;
    RunPlayNotesStage();
    EXPECT_EQ(g.PlayLog[1].Description, c.text);
  }
}

TEST_F(PlayNotesTest, SacrificeThenTheOutText) {
  auto& g = TheGame();
  g.RunnersBeforePlay[1] = 2;
  g.BasesBeforePlay = "1";
  g.RunnerOnBase[2] = 2;
  // The entry was opened before this change, so the out counts as made on the play and "1 out" is
  // added. The additions come in a fixed order: advances, sacrifice, outs.
  g.Outs = 1;
  g.ResultCode = GroundBall;
  Finder().SacrificePlay = 1;
  Finder().BatterOut = true;
  g.PlayDescription = "Visitor4 bunts";
  RunPlayNotesStage();
  EXPECT_EQ(g.PlayLog[1].Description, "Visitor4 bunts, Visitor2 to 2nd, sacrifice, 1 out");
}

TEST_F(PlayNotesTest, ASacrificeReplacesTheAtBatThePlayCounted) {
  auto& g = TheGame();
  g.RunnersBeforePlay[1] = 2;
  g.BasesBeforePlay = "1";
  g.RunnerOnBase[2] = 2;
  g.Outs = 1;
  // Both hands are 2, right, so the at-bat lands in the batter's line against right-handers and in
  // the pitcher's line against right-handed batters, the two that the lambdas read.
  g.PitcherHand = 2;
  g.BatterHand = 2;
  g.ResultCode = GroundBall;
  const auto atBats = [] { return Player(1, 4).BattingVsRight(records::stat_set::kGame).Get(bl::AtBats); };
  const auto allowed = [] { return Player(2, 1).PitchingAllowedVsRight(records::stat_set::kGame).Get(bl::AtBats); };
  // The at-bat has to be counted before the stage runs, because the stage takes one back for a
  // sacrifice. Both lines go from 1 to 0 and the batter gains a sacrifice hit.
  CountAtBat();
  ASSERT_EQ(atBats(), 1);
  ASSERT_EQ(allowed(), 1);
  Finder().SacrificePlay = 1;
  Finder().BatterOut = true;
  RunPlayNotesStage();
  EXPECT_EQ(Player(1, 4).BattingVsRight(records::stat_set::kGame).Get(bl::SacrificeHits), 1);
  EXPECT_EQ(atBats(), 0);
  EXPECT_EQ(allowed(), 0);
}

TEST_F(PlayNotesTest, ScoreTextNamesTheLeaderFirstAndTheVisitorsOnATie) {
  auto& g = TheGame();
  struct Case {
    int visitor, home;
    const char* text;
  };
  const Case cases[] = {{4, 4, "Boston 4 Detroit 4"}, {5, 3, "Boston 5 Detroit 3"}, {2, 3, "Detroit 3 Boston 2"}};
  for (const auto& c : cases) {
    // The entry is opened with the visitors one run short, so the stage sees a run score and adds
    // the score. In the last case they go from 1 to 2 against 3, and the home side, still ahead,
    // is named first.
    g.RunsBySide = {0, c.visitor - 1, c.home};
    OpenEntry();
    g.RunsBySide[1] = c.visitor;
    g.ResultCode = HomeRun;
    g.PlayDescription = "homer";
    RunPlayNotesStage();
    EXPECT_EQ(g.PlayLog[1].Description, std::string("homer, ") + c.text);
  }
}

// The log's field holds 120 characters: a longer description is cut there,
// in the middle of a word as it may be (the score text the play ends with too).
TEST_F(PlayNotesTest, ALongDescriptionIsCutAtTheLogsWidth) {
  auto& g = TheGame();
  g.RunsBySide = {0, 0, 0};
  OpenEntry();
  g.RunsBySide[1] = 2;
  g.ResultCode = Single;
  const std::string play = "Cochrane grounded a single up the middle, Walberg scored, Hale scored, Simmons to 3rd, Cochrane to second";
  g.PlayDescription = play;
  RunPlayNotesStage();
  const std::string whole = play + ", Boston 2 Detroit 0";
  // The play's text is 105 characters and the score adds 20, which makes 125. The cut at 120 keeps
  // 15 characters of the score and drops "oit 0".
  ASSERT_GT(whole.size(), 120u);
  EXPECT_EQ(g.PlayLog[1].Description, whole.substr(0, 120));
  EXPECT_EQ(g.PlayLog[1].Description.substr(105), ", Boston 2 Detr");
}

TEST_F(PlayNotesTest, AnEntryWithoutTextGetsTheOutsWhenOutsWereMade) {
  auto& g = TheGame();
  g.ResultCode = Strikeout;
  g.Outs = 2;
  // With no text to follow, the separator is written all the same, so the entry starts with a
  // comma. The number is the outs now standing.
  g.PlayDescription = "";
  g.DescriptionWritten = 1;  // the result procedure keeps its own text
  RunPlayNotesStage();
  EXPECT_EQ(g.PlayLog[1].Description, ", 2 out");
}

TEST_F(PlayNotesTest, ThePlayIsShownOnlyWhenSomebodyWatches) {
  auto& g = TheGame();
  // ShowsPlays returns true throughout, so whether a play is shown depends on the game's settings
  // alone.
  struct CountingPresenter : PlayPresenter {
    bool ShowsPlays() const override { return true; }
    void ShowPlay() override { ++shown; }
    int shown = 0;
  } presenter;
  const platform::ScopedBinding<PlayPresenter> bound{PlayPresenterBinding(), presenter};
  const int& shown = presenter.shown;
  g.ResultCode = GroundBall;
  // The count runs on through three passes: a screenless game shows nothing, ShowComputerPlays
  // shows the play even there, and a game with a human manager that is not screenless shows it
  // without that setting.
  g.ScreenlessPlay = 1;
  RunPlayNotesStage();
  EXPECT_EQ(shown, 0);
  g.ShowComputerPlays = 1;
  RunPlayNotesStage();
  EXPECT_EQ(shown, 1);
  g.ShowComputerPlays = 0;
  g.ManagerKind[2] = league::ManagerKind::Human;
  g.ScreenlessPlay = 0;
  RunPlayNotesStage();
  EXPECT_EQ(shown, 2);
}

TEST_F(PlayNotesTest, AQuickStepKeepsTheLastPlaysNames) {
  auto& g = TheGame();
  g.ResultCode = GroundBall;
  g.ScreenlessPlay = 1;
  // A name left from an earlier play, which the stage must replace with this batter's even though
  // nothing is shown on a screen.
  g.LastPlayBatterName = "Earlier";
  RunPlayNotesStage();
  EXPECT_EQ(g.LastPlayBatter, 4);
  EXPECT_EQ(g.LastPlayBatterName, platform::Trim(Player(1, 4).Get(records::player::LastName)));
  EXPECT_EQ(g.LastPlayPitcherName, platform::Trim(Player(2, 1).Get(records::player::LastName)));
}

TEST_F(PlayNotesTest, NewRunnersAreChargedToThePitcherInRegulation) {
  auto& g = TheGame();
  g.ResultCode = Walk;
  // The batter is on first after his walk with no pitcher charged yet. In a regulation inning both
  // the responsible and the unearned-runner entries get the current pitcher, and the result code
  // is kept as the previous one.
  g.RunnerOnBase[1] = 4;
  RunPlayNotesStage();
  EXPECT_EQ(g.ResponsiblePitcher[1], 1);
  EXPECT_EQ(Finder().UnearnedRunnerPitcher[1], 1);
  EXPECT_EQ(Finder().PreviousResultCode, Walk);
}

// Runs the challenge step on its own, with its random numbers queued in advance. Each test queues
// all three draws in the order given, and each queued number carries the range it is meant for.
class ReplayChallengeTest : public PlayNotesTest {
 protected:
  static void AllowReviews(int on) {
    league::League().rules.LeagueRules.Set(records::league_rules::AllowReplayReviews, static_cast<std::uint8_t>(on));
  }
  // Draws of the step: 1..5, 1..50, 1..100.
  static void Draws(int r5, int r50, int r100) { testing::QueueNumbers({{r5, 5}, {r50, 50}, {r100, 100}}); }
};

TEST_F(ReplayChallengeTest, StolenBaseCallsAreOfferedOnlyWhenReviewsAreAllowed) {
  auto& g = TheGame();
  int offered = 0;
  const platform::ScopedSeam counted(after_play_seam::SetChallengeChance, [&] { ++offered; });
  for (int allowed : {0, 1}) {
    AllowReviews(allowed);
    Finder().ReplayReviewPlay = "STEAL-SAFE";
    Finder().ReviewingSide = 0;
    Draws(1, 2, 99);
    RunReplayChallengeStep();
    // The side is set to the fielders, against whom a safe call on a steal goes, whether or not
    // reviews are allowed. The rule only decides about the offer, so the two rounds make one.
    EXPECT_EQ(Finder().ReviewingSide, g.FieldingSide);
  }
  EXPECT_EQ(offered, 1);
}

TEST_F(ReplayChallengeTest, CallsDownTheLines) {
  auto& g = TheGame();
  AllowReviews(1);
  // the marks alone, not the review they may lead to
  const platform::ScopedSeam noReview(after_play_seam::SetChallengeChance, [] {});
  struct Case {
    ResultCode code;
    int zone;
    const char* kind;
  };
  // Doubles, triples and home runs can be marked, each with its own ending, but only for certain
  // zones: a home run is marked at 90 and not at 50 or 78. A single is not marked even at 70,
  // where a double is.
  const Case cases[] = {{Double, 70, "FOUL-D"}, {Triple, 30, "FOUL-T"}, {HomeRun, 90, "FOUL-HR"},
                        {HomeRun, 50, ""},      {HomeRun, 78, ""},      {Single, 70, ""}};
  for (const auto& c : cases) {
    // The mark outlives a step, so without clearing it a case that expects none would find the one
    // before.
    Finder().ReplayReviewPlay.clear();
    Finder().ReviewingSide = 0;
    g.ResultCode = c.code;
    g.BallLocation = c.zone;
    Draws(2, 1, 99);
    RunReplayChallengeStep();
    EXPECT_EQ(Finder().ReplayReviewPlay, c.kind) << c.code << " " << c.zone;
  }
}

TEST_F(ReplayChallengeTest, LateCandidateDroppedWhenTheLeaderLosesTheLead) {
  auto& g = TheGame();
  AllowReviews(1);
  g.Inning = 9;
  // Side 2 led before the play and the score is now 3 to 3 in the 9th, so the waiting candidate is
  // emptied even though reviews are allowed.
  g.LeadingSideBeforePlay = 2;
  g.RunsBySide = {0, 3, 3};
  Finder().ReplayReviewPlay = "BANGBANG-SAFE";
  Finder().ReviewingSide = 2;
  Draws(2, 2, 99);
  RunReplayChallengeStep();
  EXPECT_TRUE(Finder().ReplayReviewPlay.empty());
}

TEST_F(ReplayChallengeTest, ASideLentToTheComputerForOnePlayIsHumanAgain) {
  auto& g = TheGame();
  // The mark is used up by one step: side 2 goes back to a human manager and its mark to 0, while
  // side 1, which was not lent, stays with the computer.
  g.ComputerForOnePlay[2] = 1;
  Draws(2, 2, 10);
  RunReplayChallengeStep();
  EXPECT_EQ(g.ManagerKind[2], league::ManagerKind::Human);
  EXPECT_EQ(g.ManagerKind[1], league::ManagerKind::Computer);
  EXPECT_EQ(g.ComputerForOnePlay[2], 0);
}

}  // namespace
}  // namespace halvar::engine
