// A play's lines on the screen, headless: the short form, the cue rules, the
// crowd on a game-ending line, the pitch icon and letters, the rows as lines
// arrive, the pause and the outcome pop-ups.
#include "game/play_show.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace halvar::game {
namespace {

// The random source is replaced by one that ignores the range it is given and returns the same
// draw each time, so a row can pick its wording. The default of 1 serves rows whose text does not
// depend on a draw.
std::vector<std::string> Short(ShortPlayInput in, int draw = 1) {
  return ShortPlayByPlay(in, [draw](int) { return draw; });
}

TEST(ShortPlayByPlay, GoldenTable) {
  struct Case {
    const char* name;
    ShortPlayInput in;
    int draw;
    std::vector<std::string> lines;
  };
  // The description is split at each comma and blanks after a comma stay, so "a,,b," with three
  // commas gives four lines. A count such as "2 out" is added only when outs differs from
  // outsBefore. A called-off steal replaces the whole description, even one with a comma in it,
  // and trims the runner's name; a pitchout comes before both.
  const std::vector<Case> cases = {
      {"one comma gives two lines, the blank kept", {.description = "Smith singles, Jones to 2nd", .resultWord = "S"}, 1,
       {"Smith singles", " Jones to 2nd"}},
      {"two commas in a row and one at the end leave empty lines", {.description = "a,,b,", .resultWord = "S"}, 1,
       {"a", "", "b", ""}},
      {"a called ball", {.description = "Ball one low", .resultWord = "BALL"}, 1, {"ball"}},
      {"a called strike", {.description = "Strike", .resultWord = "STRIKE"}, 1, {"strike"}},
      {"the second out", {.description = "Smith grounds out", .resultWord = "G", .outs = 2, .outsBefore = 1}, 1,
       {"Smith grounds out", "2 out"}},
      {"no out made", {.description = "Smith walks", .resultWord = "W", .outs = 1, .outsBefore = 1}, 1, {"Smith walks"}},
      {"called-off steal, draw 2",
       {.description = "Ball, low", .resultWord = "BALL", .stealCalledOff = true, .runnerLastName = " Cobb "}, 2,
       {"Cobb can't get a good lead"}},
      {"called-off steal, draw 4",
       {.description = "x", .resultWord = "STRIKE", .stealCalledOff = true, .runnerLastName = "Cobb"}, 4,
       {"Cobb can't get a good jump"}},
      {"called-off steal, draw 5",
       {.description = "x", .resultWord = "STRIKE", .stealCalledOff = true, .runnerLastName = "Cobb"}, 5,
       {"Cobb didn't get a jump"}},
      {"pitch out wins over the called-off steal",
       {.description = "--pitchout", .resultWord = "BALL", .stealCalledOff = true, .runnerLastName = "Cobb",
        .pitchout = true},
       1, {"pitch out"}},
      {"throwing error goes on the extra line, the last",
       {.description = "Smith hits it to short, safe", .resultWord = "E", .extraLine = "  Jones takes 2nd  ",
        .throwingError = true},
       1, {"Smith hits it to short", " safe", "Jones takes 2nd, throwing error"}},
      {"throwing error on a one-line play",
       {.description = "Smith safe on error", .resultWord = "E", .throwingError = true}, 1,
       {"Smith safe on error, throwing error"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Short(c.in, c.draw), c.lines) << c.name;
}

TEST(ShortPlayByPlay, HoldsTheBufferAndTheWidth) {
  // 150 commas would split into 151 empty lines, but the result stops at 100. The width limit
  // below cuts a line of 70 characters to 60.
  ShortPlayInput in{.description = std::string(150, ','), .resultWord = "S"};
  EXPECT_EQ(Short(in).size(), 100u);
  in = {.description = std::string(70, 'x'), .resultWord = "S"};
  EXPECT_EQ(Short(in).front().size(), 60u);
}

// The clean-up before the walk; line 0 unused, lines past 40 never touched.
TEST(NormalizeCues, BattedBallLineAndRunnerAdvances) {
  struct Case {
    const char* name;
    const char* result;
    std::vector<int> cues;
    int battedBallLine;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {"a stray cue 2 goes; a throw below the walk to third advances", "GB", {0, 2, 0, 101, 93, 101, 0}, 2,
       {0, 0, 2, 199, 93, 101, 0}},
      {"a throw to third before the walk to third", "GB", {0, 0, 103, 93, 0, 0, 0}, 0, {0, 0, 199, 93, 0, 0, 0}},
      {"a walk keeps its cues 2", "W", {0, 2, 0, 0}, 3, {0, 2, 0, 0}},
      {"a balk keeps them too", "BALK", {0, 2, 0}, 0, {0, 2, 0}},
      {"a batted-ball line outside the play", "S", {0, 2, 0, 0}, 9, {0, 0, 0, 0}},
      {"two walks to third: every throw below the last", "GB", {0, 101, 93, 101, 93, 103}, 0,
       {0, 199, 93, 199, 93, 103}},
  };
  for (const Case& c : cases) {
    std::vector<int> cues = c.cues;
    // The second argument is the number of the last line, one less than the size, since entry 0
    // holds no line.
    NormalizeCues(cues, static_cast<int>(cues.size()) - 1, c.result, c.battedBallLine);
    EXPECT_EQ(cues, c.expected) << c.name;
  }
  std::vector<int> long_(46, 0);
  long_[41] = 2;
  long_[42] = 101;
  long_[45] = 93;
  NormalizeCues(long_, 45, "GB", 41);
  EXPECT_EQ(long_[41], 2) << "line 41 is past the clean-up";
  EXPECT_EQ(long_[42], 101);
}

TEST(WalkAnimations, CueRules) {
  std::vector<LineCue> lines = {{}, {2}, {1}, {222}, {199}, {0, 1}, {13}, {300}, {0, 0, 2, 1}, {5}};
  EXPECT_EQ(WalkAnimations(lines, 1), kAnimateBattedBall);
  EXPECT_EQ(WalkAnimations(lines, 2), kAnimatePickoff);
  EXPECT_EQ(WalkAnimations(lines, 3), kAnimateCatcherVisit);
  EXPECT_EQ(WalkAnimations(lines, 4), kAnimateRunnerAdvance);
  EXPECT_EQ(WalkAnimations(lines, 5), kAnimateFielderToBall);
  EXPECT_EQ(WalkAnimations(lines, 6), kAnimateLineEvent);
  EXPECT_EQ(WalkAnimations(lines, 7), kAnimateLineEvent);
  EXPECT_EQ(WalkAnimations(lines, 8), kMoveBlackBall | kAnimateEventMoves);
  EXPECT_EQ(WalkAnimations(lines, 9), 0u);
  EXPECT_EQ(WalkAnimations(lines, 10), 0u) << "past the play";
}

TEST(WalkAnimations, ThreeThrowsToFirstInARowRunFirstAndThird) {
  std::vector<LineCue> lines = {{}, {0}, {101}, {101}, {101}};
  EXPECT_EQ(WalkAnimations(lines, 1), 0u);
  EXPECT_EQ(WalkAnimations(lines, 2), kAnimateLineEvent);
  EXPECT_EQ(WalkAnimations(lines, 3), 0u);
  EXPECT_EQ(lines[3].cue, 0);
  EXPECT_EQ(WalkAnimations(lines, 4), kAnimateLineEvent);
  // Lines 1 and 2 are never tested against the line before.
  std::vector<LineCue> early = {{}, {101}, {101}};
  EXPECT_EQ(WalkAnimations(early, 2), kAnimateLineEvent);
}

TEST(SingleLineAnimations, CueAndThrow) {
  // A single line has no line before it to compare with, so only its own fields count. Cue 98
  // starts nothing although 99 does, and a third field without a cue sets both ball and event
  // flags.
  EXPECT_EQ(SingleLineAnimations({99}), kAnimateLineEvent);
  EXPECT_EQ(SingleLineAnimations({13}), kAnimateLineEvent);
  EXPECT_EQ(SingleLineAnimations({98}), 0u);
  EXPECT_EQ(SingleLineAnimations({0, 0, 3}), kMoveBlackBall | kAnimateEventMoves);
}

TEST(GameEndCrowdCode, Table) {
  struct Case {
    const char* name;
    EndSituation s;
    int code;
  };
  // The fields run inning, scheduled innings, visitors' runs, home runs, half (1 is the top), outs
  // and an optional game-over flag. The code is heard from the home side: a cheer for a home win,
  // a groan for a visitors' win, 0 while play goes on. A home lead in the bottom of the 9th or
  // later ends the game at any number of outs, but after the top it takes the third out.
  const std::vector<Case> cases = {
      {"top of the 9th over, home ahead", {9, 9, 2, 3, 1, 3}, kLongCheer},
      {"visitors win", {9, 9, 4, 3, 2, 3}, kGroan},
      {"walk-off", {9, 9, 3, 4, 2, 1}, kLongCheer},
      {"extra-inning walk-off", {11, 9, 3, 4, 2, 0}, kLongCheer},
      {"the 8th", {8, 9, 2, 3, 1, 3}, 0},
      {"tied in the 9th", {9, 9, 3, 3, 2, 3}, 0},
      {"top of the 9th, two out, home ahead", {9, 9, 2, 3, 1, 2}, 0},
      {"game over by another road, visitors ahead", {9, 9, 5, 3, 1, 1, true}, kGroan},
  };
  for (const Case& c : cases) EXPECT_EQ(GameEndCrowdCode(c.s), c.code) << c.name;
}

TEST(PitchIcon, CaptionAndSequence) {
  // The two flags switch the speed and the pitch name on separately. With both off the caption
  // passed last comes back unchanged; with only the name on, an empty pitch type reads as
  // Fastball.
  EXPECT_EQ(PitchIconCaption(true, true, 95, "SLIDER", "x"), " 95-Slider ");
  EXPECT_EQ(PitchIconCaption(true, true, 95, "FAST", "x"), " 95-Fastball ");
  EXPECT_EQ(PitchIconCaption(true, false, 88, "CURVE", "x"), " 88 ");
  EXPECT_EQ(PitchIconCaption(false, true, 88, "", "x"), " Fastball ");
  EXPECT_EQ(PitchIconCaption(false, false, 88, "CURVE", " old "), " old ");
  EXPECT_EQ(PitchIconCaption(true, true, 0, "CURVE", "x"), " 0-Curve ") << "the speed as it stands";
  EXPECT_EQ(PitchIconCaption(true, false, 0, "CURVE", " old "), " 0 ");

  struct Case {
    const char* before;
    const char* word;
    bool foul, client;
    const char* after;
  };
  // Each pitch adds one letter, joined by a dash unless the sequence is empty. The foul flag turns
  // a "STRIKE" into F, "WP" counts as B and "STEAL" as S. The result word "S" is a single, not a
  // strike: it adds nothing, and with the client flag set it empties the sequence.
  const std::vector<Case> cases = {
      {"", "BALL", false, false, "B"},    {"B", "STRIKE", false, false, "B-S"}, {"B", "STRIKE", true, false, "B-F"},
      {"B-S", "FOUL", false, false, "B-S-F"}, {"B", "WP", false, false, "B-B"}, {"B", "STEAL", false, false, "B-S"},
      {"B-S", "S", false, false, "B-S"},  {"B-S", "S", false, true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GrowPitchSequence(c.before, c.word, "SLIDER", c.foul, c.client), c.after) << c.before << " " << c.word;
}

TEST(PlayNotes, DecisionAndErrorLight) {
  // The separator is added after every note, even an empty one, so "H, " grows to "H, , ".
  EXPECT_EQ(AddGameNote("H, ", ""), "H, , ");
  EXPECT_EQ(AddGameNote("", "E6"), "E6, ");
  EXPECT_EQ(ErrorLightCaption(""), "");
  EXPECT_EQ(ErrorLightCaption("WP"), "WP");
  EXPECT_EQ(ErrorLightCaption("E6"), " E6 ");
}

TEST(VisiblePlayRows, ScreenAndPark) {
  // With a first argument of 0 the sizes don't matter: 4 and 4 give 10 rows here but 15 when it is
  // 1.
  EXPECT_EQ(VisiblePlayRows(0, 4, 4), 10);
  EXPECT_EQ(VisiblePlayRows(1, 2, 2), 7) << "Medium, No Change";
  EXPECT_EQ(VisiblePlayRows(1, 0, 0), 3) << "Extra Small, Much Smaller";
  EXPECT_EQ(VisiblePlayRows(1, 4, 4), 15) << "Extra Large, Much Larger";
  EXPECT_EQ(VisiblePlayRows(1, 200, 255), 15) << "bytes out of their lists";
}

// Starts with one empty entry so that lines[k] is line k, the numbering the row functions expect.
PlayLineTexts Lines(int count) {
  PlayLineTexts lines(1);
  for (int k = 1; k <= count; ++k) lines.push_back("line " + std::to_string(k));
  return lines;
}

TEST(PlayRows, TheEleventhLineScrollsTenRows) {
  const PlayLineTexts lines = Lines(11);
  PlayRows rows;
  for (int n = 1; n <= 11; ++n) ShowLineInRows(rows, lines, n, 10);
  EXPECT_EQ(rows.labelsInUse, 10);
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(rows.row[static_cast<std::size_t>(r)], " line " + std::to_string(r + 1));
  for (int r = 11; r <= 20; ++r) EXPECT_EQ(rows.row[static_cast<std::size_t>(r)], "");
}

TEST(PlayRows, RowCountsScrollAlike) {
  for (const int r : {3, 7, 15}) {
    const PlayLineTexts lines = Lines(r + 4);
    PlayRows rows, walked;
    for (int n = 1; n <= r + 4; ++n) {
      ShowLineInRows(rows, lines, n, r);
      WalkLineIntoRows(walked, lines, n, r, 0);
    }
    for (int k = 1; k <= r; ++k) {
      const std::string expected = " line " + std::to_string(4 + k);
      EXPECT_EQ(rows.row[static_cast<std::size_t>(k)], expected) << r << " rows, row " << k;
      EXPECT_EQ(walked.row[static_cast<std::size_t>(k)], expected) << r << " rows, row " << k;
    }
  }
}

TEST(PlayRows, LineOneWhileTheRowsAreFull) {
  PlayRows rows;
  for (int k = 1; k <= 20; ++k) rows.row[static_cast<std::size_t>(k)] = "old " + std::to_string(k);
  rows.labelsInUse = 7;
  ShowLineInRows(rows, Lines(1), 1, 7);
  EXPECT_EQ(rows.row[7], " line 1");
  EXPECT_EQ(rows.row[6], "old 6") << "k = 0 keeps its text";
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(rows.row[static_cast<std::size_t>(k)], "");
  for (int k = 8; k <= 20; ++k) EXPECT_EQ(rows.row[static_cast<std::size_t>(k)], "");
}

TEST(PlayRows, ALongLineIsCutUntilItScrollsUp) {
  // Two blanks, 30 a's and 28 b's make 60 characters. The newest row keeps the first 55 with the
  // blanks, so five b's are lost. Once the line moves up it is written again from the full text,
  // trimmed to 58 characters.
  const std::string sixty = "  " + std::string(30, 'a') + std::string(28, 'b');
  PlayLineTexts lines = {"", sixty, "next"};
  PlayRows rows;
  ShowLineInRows(rows, lines, 1, 2);
  EXPECT_EQ(rows.row[1], " " + sixty.substr(0, 55)) << "the leading blanks stay on the newest row";
  EXPECT_EQ(PlayListText(sixty), " " + std::string(30, 'a') + std::string(28, 'b')) << "the walk lists the trimmed line";
  ShowLineInRows(rows, lines, 2, 2);
  ShowLineInRows(rows, lines, 2, 2);  // full now: line 1 moves up
  EXPECT_EQ(rows.row[1], " " + std::string(30, 'a') + std::string(28, 'b'));
}

TEST(PlayRows, TheBattedBallMarkerFollowsItsLine) {
  const PlayLineTexts lines = Lines(5);
  PlayRows rows;
  for (int n = 1; n <= 4; ++n) WalkLineIntoRows(rows, lines, n, 3, 2);
  EXPECT_EQ(rows.battedBallRow, 1);
  WalkLineIntoRows(rows, lines, 5, 3, 2);
  EXPECT_EQ(rows.battedBallRow, 0) << "line 2 has scrolled away";
}

TEST(FilmsLine, ThirtyFourLines) {
  EXPECT_TRUE(FilmsLine(34));
  EXPECT_FALSE(FilmsLine(35));
  EXPECT_FALSE(FilmsLine(0));
}

TEST(PauseMillis, WhenAndHowLong) {
  // The wait is 100 ms per step of speed plus 1, with the speed held between 0 and 20, so 20 gives
  // 2001. A result of -1 means no pause at all, which differs from the 1 ms of speed 0.
  EXPECT_EQ(PauseMillis({.playSpeed = 0}), 1);
  EXPECT_EQ(PauseMillis({.playSpeed = 20}), 2001);
  EXPECT_EQ(PauseMillis({.playSpeed = 40}), 2001) << "held to 20";
  EXPECT_EQ(PauseMillis({.playSpeed = -3}), 1);
  EXPECT_EQ(PauseMillis({.zooming = true}), -1);
  EXPECT_EQ(PauseMillis({.chalkboard = true, .animationPaced = true}), -1);
  EXPECT_EQ(PauseMillis({.chalkboard = true, .fullScreen = true, .hideStatsDuringVideo = true}), -1);
  // Chalkboard and full screen alone still pause; the stats must be hidden as well to skip it. In
  // the same way full narration skips the pause only when the narrator is in use.
  EXPECT_EQ(PauseMillis({.chalkboard = true, .fullScreen = true}), 201);
  EXPECT_EQ(PauseMillis({.narrateFullPlayByPlay = true, .useNarrator = true}), -1);
  EXPECT_EQ(PauseMillis({.narrateFullPlayByPlay = true}), 201);
  EXPECT_EQ(PauseMillis({.quickFinish = true}), -1);
}

TEST(Popups, Choice) {
  // Choices start at zero, which is off. Entry 6 turns on safe/out, 7 the ball and strike calls, 3
  // the hits and 0 everything.
  PopupChoices none{};
  PopupChoices safeOut{};
  safeOut[6] = 1;
  PopupChoices calls{};
  calls[7] = 1;
  struct Case {
    const char* name;
    PopupInput in;
    const char* atOnce;
    const char* delayed;
  };
  // "BANGS" goes up at once even with safe/out off; the setting only adds the delayed one. For a
  // steal the "Y" or "N" decides between SAFE and OUT, but a "BALL" or a single "S" shows nothing,
  // and a marker already up holds back both.
  const std::vector<Case> cases = {
      {"a ball with the calls off", {"BALL", false, false, false, false, false, "", none}, "", ""},
      {"a ball with the calls on", {"BALL", false, false, false, false, false, "", calls}, "", ""},
      {"a steal on a ball, safe/out on", {"BALL", false, false, true, false, false, "Y", safeOut}, "", ""},
      {"a steal on a foul, safe/out on", {"FOUL", false, false, true, false, false, "N", safeOut}, "", "OUT"},
      {"a steal, safe", {"STEAL", false, false, true, false, false, "Y", safeOut}, "", "SAFE"},
      {"close play at first, safe/out off", {"BANGS", false, false, false, false, false, "", none}, "BANGS", ""},
      {"close play at first, safe/out on", {"BANGS", false, false, false, false, false, "", safeOut}, "BANGS",
       "BANGS"},
      {"bang marker on a strike", {"STRIKE", false, true, false, false, false, "", safeOut}, "BANGGB", ""},
      {"a marker already up", {"STEAL", true, false, true, false, false, "Y", safeOut}, "", ""},
      {"a single", {"S", false, false, true, false, false, "Y", safeOut}, "", ""},
  };
  for (const Case& c : cases) {
    const FirstPopups p = FirstPopupStep(c.in);
    EXPECT_EQ(p.atOnce, c.atOnce) << c.name;
    EXPECT_EQ(p.delayed, c.delayed) << c.name;
  }
  PopupChoices all{};
  all[0] = 1;
  PopupChoices hits{};
  hits[3] = 1;
  // Entry 0 lets any result word through, such as "G", while entry 3 passes the double "D" and not
  // the walk "W".
  EXPECT_EQ(SecondPopupStep("HR", all), "HR");
  EXPECT_EQ(SecondPopupStep("G", all), "G");
  EXPECT_EQ(SecondPopupStep("D", hits), "D");
  EXPECT_EQ(SecondPopupStep("W", hits), "");
  EXPECT_EQ(SecondPopupStep("HR", none), "");
}

}  // namespace
}  // namespace halvar::game

namespace halvar::game {
namespace {

// Stands in for the other computer without a network. Tests count yields here, so an answer or a
// dropped connection comes after a fixed number of waits and not after real time.
struct FakePeer : PlayPeer {
  bool connected = true;
  int answerAfter = -1;  // yields until the answer; -1 never
  int yields = 0;
  bool Connected() const override { return connected; }
};

TEST(WaitForPeer, AnswerSilenceAndDrop) {
  FakePeer peer;
  int waited = 0;
  // Adds up the milliseconds asked for and returns at once, so the 1000 ms time limit is tested
  // without sleeping.
  const auto yield = [&](int ms) {
    waited += ms;
    ++peer.yields;
  };
  peer.answerAfter = 3;
  EXPECT_EQ(WaitForPeer([&] { return peer.yields >= peer.answerAfter; }, peer, yield, 1000), PeerWait::Done);
  // Three yields came to 60 ms, so the wait goes in steps of 20 ms and ends as soon as the
  // condition holds.
  EXPECT_EQ(waited, 60);

  waited = 0;
  EXPECT_EQ(WaitForPeer([] { return false; }, peer, yield, 1000), PeerWait::TimedOut) << "a peer that never answers";
  EXPECT_EQ(waited, 1000);

  // The count must start again from 0, because the drop below fires when it equals 2 and the
  // earlier waits have already taken it past that.
  peer.yields = 0;
  const auto dropAfterTwo = [&](int ms) {
    yield(ms);
    if (peer.yields == 2) peer.connected = false;
  };
  EXPECT_EQ(WaitForPeer([] { return false; }, peer, dropAfterTwo, 1000), PeerWait::Dropped);
  EXPECT_NE(PeerGaveUpText(PeerWait::Dropped, true).find("computer answered"), std::string::npos);
}

}  // namespace
}  // namespace halvar::game

namespace halvar::game {
namespace {

TEST(PlayerExits, ScuffleAndOrder) {
  ExitFlags batter;
  batter.batterEjected = true;
  EXPECT_TRUE(ExitsShown(batter));
  // 100 stands for the batter, and fielders go by position number, 1 for the pitcher and 2 for the
  // catcher.
  EXPECT_EQ(ScuffleParticipants(batter), std::vector<int>{100});
  EXPECT_EQ(ExitOrder(batter), std::vector<int>{100});

  ExitFlags leaving;
  leaving.leavingPlayer = 7;
  EXPECT_FALSE(ExitsShown(leaving)) << "a leaving player alone starts nothing";

  ExitFlags fight;
  // The two lists are built by different rules. The batter is in the fight but not ejected, so 100
  // is among the participants and not in the exit order. Fielder 9 is the reverse: he leaves but
  // takes no part in the movement.
  fight.fielderInFight[3] = fight.fielderInFight[9] = true;
  fight.pitcherEjected = fight.catcherEjected = fight.batterInFight = true;
  EXPECT_EQ(ScuffleParticipants(fight), (std::vector<int>{100, 1, 2, 3})) << "the right fielder does not jitter";
  EXPECT_EQ(ExitOrder(fight), (std::vector<int>{1, 2, 3, 9})) << "both fielders leave after the others";

  int k = 0;
  const double draws[4] = {1.0, 0.0, 0.5, 0.5};
  // k hands out the scripted draws in order, and the array has four, so ScuffleMove may not take
  // more than that in one call.
  const auto move = ScuffleMove(100, [&] { return draws[k++]; });
  EXPECT_DOUBLE_EQ(move[0], 30.0);
  EXPECT_DOUBLE_EQ(move[1], 0.0);
}

}  // namespace
}  // namespace halvar::game
