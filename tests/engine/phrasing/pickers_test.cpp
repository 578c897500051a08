// The phrase pickers' choices over tables of situations, with the draws queued
// in the order each picker makes them.
#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers.h"

#include <gtest/gtest.h>

#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/pickers_fixture.h"
#include "records/stat_lines.h"
#include "support/calls.h"

namespace halvar::engine::testing {
namespace {

using enum ResultCode;

using Lines_ = std::vector<std::string>;

// QueueDraws sets the counter to zero, so an equal count means the picker drew exactly as many
// numbers as were queued. This catches an extra or skipped draw that happens to leave the text
// unchanged.
void ExpectAllDrawsTaken(std::size_t count) { EXPECT_EQ(formulas::RandomDrawCount(), count); }

// --- the grounder fielding phrase ---

struct FieldsItCase {
  const char* name;
  int position;
  int location;
  // 1 means an earlier line already told who fields the ball, so the picker must not tell it
  // again.
  int fieldingTold;
  const char* flight;
  const char* sacrifice;
  std::vector<Draw> draws;
  Lines_ lines;
};

TEST_F(PhrasePickerTest, FieldsItTellsTheFielderAndHisDirection) {
  // The direction depends on fielder and location together: at 56 the shortstop goes to his right
  // (group 246) and the third baseman to his left (245). Balls right at the fielder skip these
  // draws. On hard balls a 1 out of 30 gives a knock-down, which replaces the fielding line if
  // there is one and otherwise stands alone.
  const FieldsItCase cases[] = {
      {"short to his right at 56", 6, 56, 0, "M", "N",
       {{2, 10}, Spread, {2, 10}, Spread, {2, 3}, {2, 2}, {2, 30}, {2, 100}}, {"Short S246", "S70"}},
      {"third to his left at 56", 5, 56, 0, "M", "N",
       {{2, 10}, Spread, {2, 10}, Spread, {2, 3}, {2, 2}, {2, 30}, {2, 100}}, {"Third S245", "S70"}},
      {"sacrifice: comes in, never a backhand", 5, 50, 0, "M", "Y",
       {{1, 10}, {1, 3}, {2, 2}, {2, 30}, {2, 100}}, {"Third comes in for it", "he fields it"}},
      {"right at him, already told: nothing", 6, 6, 1, "M", "N", {{2, 30}, {2, 100}}, {"Short charges"}},
      {"right at him", 6, 6, 0, "M", "N", {{4, 10}, {2, 30}, {2, 100}}, {"Short charges", "Short fields it"}},
      {"knock-down replaces the fielding line", 6, 6, 0, "L", "N", {{4, 10}, {1, 30}, {2, 100}},
       {"Short charges", "he knocks it down"}},
      {"knock-down after a told fielder is a line of its own", 6, 6, 1, "L", "N", {{1, 30}, {1, 10}, {2, 100}},
       {"Short charges", "Short knocks it down"}},
      {"backhand behind the bag", 5, 50, 0, "M", "N",
       {{2, 10}, Spread, {2, 10}, Spread, {1, 3}, {1, 10}, {1, 2}, {2, 30}, {2, 100}},
       {"Third S246", "backhands it behind the bag"}},
      {"the first baseman never backhands", 3, 43, 0, "M", "N",
       {{2, 10}, Spread, {2, 10}, Spread, {1, 3}, {1, 2}, {2, 30}, {2, 100}}, {"Firstman S246", "S70"}},
      {"a bobble by the pitcher", 1, 1, 0, "M", "N",
       {{4, 10}, {2, 30}, {1, 100}, {6, 10}, {1, 10}, {1, 5}, {5, 10}},
       {"Short charges", "ouch, hit Pitcher in a bad spot!", "scrambles", "picks it up"}},
  };
  for (const FieldsItCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& game = TheGame();
    AppendPlayLine("Short charges");
    if (c.location == 56 || c.location == 50 || c.location == 43) ClearPlayLines();
    Chase(c.position, c.location);
    game.FieldingTold = c.fieldingTold;
    Finder().GrounderForce = c.flight;
    game.SacrificeBuntOn = halvar::testing::CallOf(c.sacrifice);
    QueueDraws(c.draws);
    PhraseFieldsIt();
    EXPECT_EQ(Lines(), c.lines);
    ExpectAllDrawsTaken(c.draws.size());
    // The name counts as told if a line was added or none had been told before. Just the row that
    // is already told and adds nothing expects 0.
    EXPECT_EQ(game.FielderNamed, c.lines.size() > 1 || c.fieldingTold == 0 ? 1 : 0);
  }
}

TEST_F(PhrasePickerTest, ABobbleMarksTheLineForTheFielderToChase) {
  Chase(1, 1);
  Finder().GrounderForce = "M";
  QueueDraws({{4, 10}, {2, 30}, {1, 100}, {6, 10}, {2, 10}, {2, 5}, {5, 10}});
  PhraseFieldsIt();
  EXPECT_EQ(Lines(), (Lines_{"Pitcher bobbles it", "picks it up"}));
  EXPECT_EQ(TheGame().BobbledFlag, 1);
  EXPECT_EQ(TheGame().LineFielderToBall[1], 1);
}

// One draw is enough here, because a charging fielder skips direction, backhand and bobble. The
// dive flag is set beforehand to show that the picker clears it.
TEST_F(PhrasePickerTest, AChargingFielderGetsOneLineAndNoDive) {
  Chase(5, 56);
  TheGame().FielderCharged = 1;
  TheGame().DiveFlag = 1;
  QueueDraws({{3, 10}});
  PhraseFieldsIt();
  EXPECT_EQ(Lines(), (Lines_{"bare hand pick-up"}));
  EXPECT_EQ(TheGame().DiveFlag, 0);
}

// --- not sharp today ---

struct NotSharpCase {
  const char* name;
  // Earned runs, outs, walks and wild pitches are today's figures, with outs counted singly: 8
  // outs are two and two-thirds innings. Form runs from a bad day at -1 through a normal 0 to the
  // best at 2.
  int earnedRuns, outs, walks, wildPitches, form;
  std::vector<Draw> draws;
  Lines_ lines;
};

TEST_F(PhrasePickerTest, NotSharpTodayWeighsTheDamageAgainstTheFormOfTheDay) {
  // The twelve draws shared by the two normal-form rows. The form test follows: on a 7 the remark
  // is kept and one more draw picks its words, 14 in all, while a 6 drops it after 13.
  const std::vector<Draw> heavy = {{3, 3}, {1, 4}, {2, 2}, {3, 3}, {3, 3}, {3, 3}, {8, 10},
                                   {2, 3}, {1, 2}, {2, 3}, {1, 4}, {1, 10}};
  // Takes its list by value, so the shared draws stay unchanged for the next row.
  auto with = [](std::vector<Draw> d, std::initializer_list<Draw> more) {
    d.insert(d.end(), more);
    return d;
  };
  const NotSharpCase cases[] = {
      {"heavy damage, normal form kept on draw 7", 7, 8, 0, 0, 0, with(heavy, {{7, 10}, {1, 10}}),
       {"Pitcher looks off today"}},
      {"normal form clears it on draw 6", 7, 8, 0, 0, 0, with(heavy, {{6, 10}}), {}},
      {"best form clears it in early trouble", 7, 8, 0, 0, 2,
       {{3, 3}, {1, 4}, {2, 2}, {3, 3}, {3, 3}, {3, 3}, {8, 10}, {2, 3}, {1, 2}, {2, 3}, {1, 4}, {9, 10}, {1, 10}}, {}},
      {"no out and four walks on a bad day", 0, 0, 4, 0, -1,
       {{3, 3}, {4, 4}, {1, 2}, {2, 3}, {1, 2}, {2, 2}, {2, 3}, {1, 4}, {1, 10}, {1, 10}, {3, 10}},
       {"Pitcher isn't sharp today"}},
  };
  namespace pl = records::pitching_line;
  namespace bl = records::batting_line;
  for (const NotSharpCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& pitcher = Player(2, 1);
    pitcher.Pitching(3).Set(pl::EarnedRuns, static_cast<std::int16_t>(c.earnedRuns));
    pitcher.Pitching(3).Set(pl::OutsPitched, static_cast<std::int16_t>(c.outs));
    pitcher.Pitching(3).Set(pl::WildPitches, static_cast<std::uint8_t>(c.wildPitches));
    // Walks are put in the line against right-handed batters alone, with the other side left at
    // zero, so the picker has to look at this half to find them.
    pitcher.PitchingAllowedVsRight(3).Set(bl::Walks, static_cast<std::int16_t>(c.walks));
    league::DailyStatus().DailyForm[2][1] = c.form;
    QueueDraws(c.draws);
    CheckNotSharpToday();
    EXPECT_EQ(Lines(), c.lines);
    ExpectAllDrawsTaken(c.draws.size());
  }
}

// Shows that the name and the phrase are joined by one space whether the phrase starts with a verb
// or with "not". No cue may be left on the line.
TEST_F(PhrasePickerTest, LooksOffTodayJoinsThePitchersNameToThePhrase) {
  const std::pair<int, const char*> cases[] = {{2, "Pitcher looks off today"},
                                               {4, "Pitcher isn't sharp today"},
                                               {5, "Pitcher not looking good today"},
                                               {6, "Pitcher not looking sharp today"},
                                               {10, "Pitcher doesn't look sharp today"}};
  for (const auto& [draw, text] : cases) {
    ClearPlayLines();
    QueueDraws({{draw, 10}});
    PhraseLooksOffToday();
    EXPECT_EQ(Lines(), (Lines_{text}));
    EXPECT_EQ(PlayLineCue(1), 0);
  }
}

// --- out count ---

TEST_F(PhrasePickerTest, OutCountStopsWhenTheLineAlreadyCountsTheOut) {
  // The check looks at how the line ends: a bare "out" and a longer sentence both count, with or
  // without an exclamation mark.
  for (const char* line : {"out", "Short steps on first for the out", "Short steps on first for the out!"}) {
    ClearPlayLines();
    AppendPlayLine(line);
    // An empty queue still resets the counter, so the zero below proves that the picker returned
    // before its first draw.
    QueueDraws({});
    PhraseOutCount();
    EXPECT_EQ(Lines(), (Lines_{line}));
    ExpectAllDrawsTaken(0);
  }
  ClearPlayLines();
  // The flag stops the count as well, even with no line on the board that mentions an out.
  TheGame().OutCountTold = 1;
  PhraseOutCount();
  EXPECT_EQ(TheGame().PlayLineCount, 0);
}

TEST_F(PhrasePickerTest, OutCountLines) {
  struct Case {
    int outs;
    std::vector<Draw> draws;
    std::string line;
  };
  const Case cases[] = {
      {2, {Spread, {3, 10}, {3, 10}, {2, 5}, {2, 3}}, "two down"},
      {1, {Spread, {9, 10}, {2, 5}, {2, 3}}, "one out"},  // the stored "first out" is put right
      {3, {Spread, {9, 10}, {1, 5}, {2, 2}, {4, 10}, {1, 3}, {1, 10}, {1, 3}, {1, 5}}, "to end the inning"},
      {3, {Spread, {9, 10}, {1, 5}, {2, 2}, {4, 10}, {2, 3}}, "and Batter is out"},
  };
  // Counts the calls to the crowd instead of playing anything. It is bound once for all cases, so
  // the number adds up over the SetUp calls in the loop.
  struct CountedCrowd : CrowdNoise {
    void AdjustCrowdLevel() override { ++adjusted; }
    int adjusted = 0;
  } sound;
  const int& crowd = sound.adjusted;
  const platform::ScopedBinding<CrowdNoise> counted{CrowdNoiseBinding(), sound};
  for (const Case& c : cases) {
    SetUp();
    // Must follow SetUp, which fills the whole phrase table again. The spread draw picks variant
    // 1, so the stored text is the one the picker meets, and the row with one out must still read
    // "one out".
    league::League().phrases.PlayByPlayPhrases.Set(303, 1, "first out");
    TheGame().Outs = c.outs;
    TheGame().ResultCode = PopOut;
    QueueDraws(c.draws);
    PhraseOutCount();
    EXPECT_EQ(Lines(), (Lines_{c.line}));
    ExpectAllDrawsTaken(c.draws.size());
    EXPECT_EQ(TheGame().OutCountTold, 1);
  }
  // One adjustment for each of the four cases. In quick play the count is still asked for but the
  // number must stay at 4.
  EXPECT_EQ(crowd, 4);
  SetUp();
  TheGame().QuickPlayOn = 1;
  TheGame().Outs = 1;
  PhraseOutCount();
  EXPECT_EQ(crowd, 4);  // unseen games leave the crowd alone
}

// --- catch ---

TEST_F(PhrasePickerTest, ThePutoutCountNeedsMoreCatchesAsTheGameGoesOn) {
  struct Case {
    int before;  // putouts already made at the position
    int inning;
    int firstDraw;
    bool told;
  };
  // Four earlier putouts are enough in the first inning but not in the ninth. There, 5 fail even
  // on the better draw, 6 pass just on a 1, and 7 pass on a 2 as well. The inning and the draw
  // thus both move the limit.
  const Case cases[] = {{4, 1, 2, true}, {4, 9, 2, false}, {5, 9, 1, false}, {6, 9, 1, true}, {6, 9, 2, false}, {7, 9, 2, true}};
  for (const Case& c : cases) {
    SetUp();
    league::League().names.OrdinalTexts[5] = "5th";
    league::League().names.OrdinalTexts[7] = "7th";
    league::League().names.OrdinalTexts[8] = "8th";
    auto& game = TheGame();
    Chase(8, 8);
    game.FielderNamed = 1;
    game.ResultCode = FlyOut;
    Finder().FlyDepth = "M";
    game.Inning = c.inning;
    Player(2, 8).Fielding(8, 3).Set(records::fielding_line::Putouts, static_cast<std::int16_t>(c.before));
    // The first six draws are made in all cases and the last of them is the one that shifts the
    // limit. If the count is told, three more follow; otherwise the plain catch needs none.
    std::vector<Draw> draws = {{3, 10}, {2, 10}, {2, 1000}, {1, 10}, {2, 20}, {c.firstDraw, 2}};
    if (c.told) draws.insert(draws.end(), {{1, 2}, {3, 3}, {1, 10}});
    QueueDraws(draws);
    PhraseCatchIt();
    // The putout being made is included: 4 before this play are announced as the 5th. Ordinals are
    // therefore stored just for 5, 7 and 8, the numbers that get told.
    const std::string n = std::to_string(c.before + 1);
    const Lines_ expected = {c.told ? "and has his " + league::League().names.OrdinalTexts[c.before + 1] + " putout of the game"
                                    : std::string("and makes the catch")};
    EXPECT_EQ(Lines(), expected) << c.before << " " << c.inning;
    ExpectAllDrawsTaken(draws.size());
    // The catch line is remembered by its number as well as counted, and the glove sound goes on
    // that same line.
    EXPECT_EQ(game.CatchLineCount, 1);
    EXPECT_EQ(game.CatchLines[1], 1);
    EXPECT_EQ(game.LineHitSound[1], 3);
  }
}

// One draw in 20 gives the listed basket catchers their catch; another fielder
// with the same draws makes an ordinary one.
TEST_F(PhrasePickerTest, AListedBasketCatcherMakesHisCatch) {
  for (const char* first : {"Willie", "Willis"}) {
    SetUp();
    Chase(8, 8);
    auto& game = TheGame();
    game.FielderNamed = 1;
    game.ResultCode = LineOut;
    Player(2, 8).Set(records::player::FirstName, first);
    Player(2, 8).Set(records::player::LastName, "Mays");
    // The fifth draw is the 1 in 20 that opens the way to the special catch. The sixth is made
    // just for a fielder on the list, so the other queue leaves it out and both counts come out
    // exact.
    const std::vector<Draw> draws = {{3, 10}, {2, 10}, {2, 1000}, {1, 10}, {1, 20}, {5, 10}};
    QueueDraws(first == std::string("Willie") ? draws : std::vector<Draw>(draws.begin(), draws.end() - 1));
    PhraseCatchIt();
    EXPECT_EQ(Lines(), (Lines_{first == std::string("Willie") ? "and makes a basket catch" : "and makes the catch"}))
        << first;
  }
}

// After a late jump the picker needs three draws and uses "he" instead of the name, although the
// fielder has not been named yet.
TEST_F(PhrasePickerTest, ALateJumpMakesOneCatchLineThatBeginsWithHe) {
  Chase(8, 8);
  auto& game = TheGame();
  game.LateJumpFlag = 1;
  game.ResultCode = FlyOut;
  QueueDraws({{2, 10}, {2, 3}, {1, 6}});
  PhraseCatchIt();
  EXPECT_EQ(Lines(), (Lines_{"he hauls it in"}));
  ExpectAllDrawsTaken(3);
}

// --- chase ---

TEST_F(PhrasePickerTest, ALeapIsToldOnceAndNeverAfterAWallCrash) {
  Chase(7, 7);
  QueueDraws({{1, 10}, {2, 3}, {2, 4}});
  PhraseLeaps();
  // The second call finds the leap already told and adds nothing, so a caller may ask again
  // without harm.
  PhraseLeaps();
  EXPECT_EQ(Lines(), (Lines_{"Left leaps"}));
  SetUp();
  // After a crash into the wall the leap is not told, and both pending flags are cleared so that
  // no later picker takes them up.
  TheGame().WallCrashFlag = 1;
  TheGame().LeapFlag = 1;
  TheGame().DiveFlag = 1;
  PhraseLeaps();
  EXPECT_EQ(TheGame().PlayLineCount, 0);
  EXPECT_EQ(TheGame().LeapFlag, 0);
  EXPECT_EQ(TheGame().DiveFlag, 0);
}

// Two outfielders coming in on a ball between them are named together, with
// the words told of one.
TEST_F(PhrasePickerTest, APairComingInIsToldInTheWordsOfOne) {
  struct Case {
    int pick;  // R(14)
    Lines_ lines;
  };
  // Draw 9 gives fixed words, while 11 goes to phrase group 49 and costs one spread draw more.
  // Both rows check that the verb told of one fielder follows the joined names unchanged.
  const Case cases[] = {
      {9, {"Left and Center on his horse"}},
      {11, {"Left and Center S49"}},
  };
  for (const Case& c : cases) {
    SetUp();
    Chase(7, 78);
    TheGame().TwoFieldersFlag = 1;
    // The fixture does not fill the line-up kept from the start of the play, so it is set here
    // along with the side it belongs to.
    for (int p = 1; p <= 9; ++p) Finder().FieldersAtPlayStart[static_cast<std::size_t>(p)] = p;
    Finder().FieldersAtPlayStartSide = 2;
    std::vector<Draw> draws = {{2, 5}, Spread, {1, 3}, {c.pick, 14}};
    if (c.pick >= 11) draws.push_back(Spread);
    draws.insert(draws.end(), {{2, 2}, {1, 10}, {1, 3}, {3, 3}});
    QueueDraws(draws);
    PhraseComingIn();
    EXPECT_EQ(Lines(), c.lines) << c.pick;
    ExpectAllDrawsTaken(draws.size());
    // Naming the pair does not count as naming the fielder, so a later line may still introduce
    // him.
    EXPECT_EQ(TheGame().FielderNamed, 0);
  }
}

TEST_F(PhrasePickerTest, CouldBeTroubleNamesTheSecondFielderByTheBallsPlace) {
  struct Case {
    int location;
    std::vector<Draw> draws;
    Lines_ lines;
  };
  // At 8 the first draw picks the second baseman or the shortstop, and at 70 it is the third
  // baseman who goes out. In the last row the infielder is told first and the outfielder's line
  // ends in dots. A 1 on the draw out of 3 at the end adds the closing remark, whose words take
  // one more draw.
  const Case cases[] = {
      {8, {{1, 2}, {2, 2}, Spread, Spread, {2, 2}, {2, 3}}, {"Center S49", "Second S48"}},
      {8, {{2, 2}, {2, 2}, Spread, Spread, {2, 2}, {2, 3}}, {"Center S49", "Short S48"}},
      {4, {{1, 3}, {1, 2}, Spread, Spread, {2, 2}, {1, 3}, {5, 10}}, {"Center S49", "Second S48", "that could be trouble"}},
      {70, {{1, 2}, Spread, Spread, {1, 2}, {2, 3}}, {"Third S48", "Left S49.."}},
  };
  for (const Case& c : cases) {
    SetUp();
    Chase(c.location == 4 ? 4 : c.location == 70 ? 7 : 8, c.location);
    QueueDraws(c.draws);
    PhraseCouldBeTrouble();
    EXPECT_EQ(Lines(), c.lines) << c.location;
    ExpectAllDrawsTaken(c.draws.size());
  }
}

TEST_F(PhrasePickerTest, ABlooperMostlyReplacesTheCallersLine) {
  auto& game = TheGame();
  Chase(7, 7);
  game.LocationText[7] = "to left";
  AppendPlayLine("Batter swings");
  // The third draw decides the caller's line: 7 replaces it here, and 8 in the second half keeps
  // it and adds a line below. Where the batter is already named, the text leaves out his name and
  // the spread draw is not made.
  QueueDraws({{2, 5}, {1, 20}, {7, 10}, {5, 10}, Spread});
  PhraseBlooper();
  EXPECT_EQ(Lines(), (Lines_{"Batter S257 to left"}));
  SetUp();
  Chase(7, 7);
  TheGame().LocationText[7] = "to left";
  AppendPlayLine("Batter swings");
  TheGame().BatterNamed = 1;
  QueueDraws({{2, 5}, {1, 20}, {8, 10}, {5, 10}});
  PhraseBlooper();
  EXPECT_EQ(Lines(), (Lines_{"Batter swings", "blooped to left"}));
}

// --- hits and running ---

TEST_F(PhrasePickerTest, ABaseHitIsCalledOnceAndLeavesTheBareWordsAfterHisName) {
  // Three draws serve the first call. The second returns without drawing or writing, as the count
  // of 3 at the end shows.
  QueueDraws({{2, 3}, {8, 20}, {2, 2}});
  PhraseBaseHit();
  PhraseBaseHit();
  EXPECT_EQ(Lines(), (Lines_{"Batter with a hit"}));
  EXPECT_EQ(TheGame().BaseHitTold[0], 1);
  EXPECT_EQ(TheGame().BaseHitTold[1], 1);
  ExpectAllDrawsTaken(3);

  SetUp();
  // With the batter's name already on the line, the hit is told in the bare words of group 69 on a
  // line of its own.
  AppendPlayLine("Batter lines it to left");
  QueueDraws({{2, 3}, {1, 20}, {2, 2}, Spread});
  PhraseBaseHit();
  EXPECT_EQ(Lines(), (Lines_{"Batter lines it to left", "S69"}));

  // The single rewrites only the base-hit line itself.
  AppendPlayLine("on to first");
  // The last line is no longer the base-hit line, so the single leaves it alone after one draw.
  QueueDraws({{2, 5}});
  PhraseSingle();
  EXPECT_EQ(PlayLineText(3), "on to first");
  ExpectAllDrawsTaken(1);
}

TEST_F(PhrasePickerTest, TheSingleRewritesTheBaseHitLine) {
  // One queue serves both pickers: the first three draws belong to the base hit and the last three
  // to the single. The single then rewrites the line instead of adding one, so one line remains.
  QueueDraws({{2, 3}, {2, 20}, {2, 2}, {2, 5}, {1, 3}, {4, 10}});
  PhraseBaseHit();
  PhraseSingle();
  EXPECT_EQ(Lines(), (Lines_{"and Batter is on with a single"}));
}

TEST_F(PhrasePickerTest, GoingForTwoAlwaysEndsWithABang) {
  struct Case {
    const char* bases;
    int looked;
    std::vector<Draw> draws;
    std::string line;
  };
  // The first two rows use the same draws. With a runner on first the batter is named, while after
  // a look at second he is just "he". The third row takes a stored phrase, which gets its
  // exclamation mark added, and the last tells of a slow runner.
  const Case cases[] = {
      {"1", 0, {{2, 3}, {3, 10}, {2, 3}, {2, 10}}, "Batter is going for two!"},
      {"", 1, {{2, 3}, {3, 10}, {2, 3}, {2, 10}}, "he's trying for two!"},
      {"", 0, {{2, 3}, {7, 10}, Spread, {2, 3}, {2, 10}}, "Batter S228!"},
      {"", 0, {{2, 3}, {5, 10}, {1, 3}, {1, 10}}, "he's chugging for second!"},
  };
  for (const Case& c : cases) {
    SetUp();
    Player(1, 4).Set(records::player::BaseRunningRating, 1);
    TheGame().BasesOccupied = c.bases;
    TheGame().LookedAtSecond = c.looked;
    QueueDraws(c.draws);
    PhraseGoingForTwo();
    EXPECT_EQ(Lines(), (Lines_{c.line}));
    ExpectAllDrawsTaken(c.draws.size());
  }
}

TEST_F(PhrasePickerTest, PraiseByAgeAndUniformNumber) {
  struct Case {
    int age;
    int number;
    int draw;
    std::string line;
  };
  // The same draw 5 gives the uniform number or the full name. Both 0 and 100 fall back to the
  // name, so neither is read out as a number. Ages 22 and 31 bring in the kid and the vet.
  const Case cases[] = {
      {27, 0, 5, "great play by F6 Short!"},
      {27, 100, 5, "great play by F6 Short!"},
      {27, 7, 5, "great catch by number 7!"},
      {22, 0, 2, "nice play by the kid!"},
      {31, 0, 2, "nice play by the vet!"},
  };
  for (const Case& c : cases) {
    SetUp();
    Player(2, 6).Set(records::player::Age, static_cast<std::uint8_t>(c.age));
    Player(2, 6).Set(records::player::UniformNumber, static_cast<std::uint8_t>(c.number));
    TheGame().BallFielder = 6;  // the shortstop, player 6
    QueueDraws({{c.draw, 10}, {1, 3}});
    PhrasePraiseFielder();
    EXPECT_EQ(Lines(), (Lines_{c.line}));
  }
}

// A record never written holds NUL bytes where its names go: they are no name.
TEST_F(PhrasePickerTest, ANameNeverWrittenIsNoName) {
  // The fixture names players 1 to 9 of this side, so player 20 is an untouched record. The third
  // check makes sure that a written name still comes through.
  EXPECT_EQ(phrasing::LastNameOf(2, 20), "");
  EXPECT_EQ(phrasing::FirstNameOf(2, 20), "");
  EXPECT_EQ(phrasing::LastNameOf(2, 6), "Short");
}

TEST_F(PhrasePickerTest, SimplePickersWriteTheirExactWords) {
  auto& game = TheGame();
  game.ChasingFielderName = "Short";
  game.TargetFielderName = "Firstman";
  game.ReceivingFielder = 4;
  // Gives the first picker a line to overwrite: the text must be gone from the result.
  AppendPlayLine("provisional");
  QueueDraws({{7, 10}});
  PhraseTryingForSecond();
  EXPECT_EQ(Lines(), (Lines_{"he's gonna try for two!"}));
  // One queue feeds the three calls below, so their order must match the order of the draws.
  QueueDraws({{1, 10}, {4, 10}, Spread, {2, 15}});
  PhraseFiresTo();
  PhraseThrowFrom();
  PhraseApplyTag();
  // The raw field is compared, not the trimmed text, and its 27 characters include two blanks
  // after the sentence. The tag's name comes from the chasing fielder, while the player recorded
  // is the one at receiving position 4.
  EXPECT_EQ(game.PlayLines[4].Text.substr(0, 27), "Short puts the tag on him  ");
  EXPECT_EQ(game.TagPlayer, 4);
  QueueDraws({{3, 10}});
  PhraseChanceToGetHim();  // completes the current line
  EXPECT_EQ(Lines(), (Lines_{"he's gonna try for two!", "Short fires it into Firstman", "S225 Short",
                             "they have a chance at him"}));
}

// --- bunts ---

TEST_F(PhrasePickerTest, BuntsTellKindPlaceAndFielder) {
  struct Case {
    const char* name;
    int fielder;
    ResultCode result;
    int drag;
    const char* bases;
    std::vector<Draw> draws;
    Lines_ lines;
    const char* description;
  };
  // The lines depend on the draws, but the description follows the fielder alone: 6 gives "to
  // short" and 2 "to the catcher". The drag bunt changes the spoken line and not the description.
  // The bad bunts may add how far out the ball went.
  const Case cases[] = {
      {"a drag bunt to short", 6, GoodBunt, 1, "",
       {{1, 10}, Spread, {2, 10}, {2, 3}, {2, 5}, {2, 3}, {2, 2}, {2, 5}, Spread, {2, 2}},
       {"drag bunt S126", "Short S70"}, "Batter bunted to short"},
      {"a bad bunt to first, bases empty", 3, BadBunt, 0, "",
       {{1, 10}, Spread, {2, 10}, {1, 3}, {2, 5}, {2, 3}, {2, 7}, {2, 5}, Spread, {2, 2}, {1, 10}},
       {"bunted S125", "it's out to Firstman"}, "Batter bunted to first"},
      {"the catcher pounces", 2, GoodBunt, 0, "1",
       {{2, 10}, Spread, {2, 10}, {2, 3}, {2, 5}, {2, 3}, {1, 2}, Spread, {2, 3}, {2, 5}, Spread, {2, 2}, Spread, {2, 4}},
       {"it's bunted S128", "Catcher pounces", "S70"}, "Batter bunted to the catcher"},
      {"too hard with a runner on", 5, BadBunt, 0, "1",
       {{2, 10}, Spread, {2, 10}, {2, 3}, {2, 5}, {2, 3}, {2, 7}, {1, 5}, Spread, {1, 2}, {4, 10}, {10, 10}},
       {"it's bunted S126", "it's all the way out to Third"}, "Batter bunted to third"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto& game = TheGame();
    game.BallFielder = c.fielder;
    game.ResultCode = c.result;
    game.DragBuntOn = c.drag;
    game.BasesOccupied = c.bases;
    game.Strikes = 1;
    // The description takes the batter's name from this field, separate from the one used for the
    // spoken lines.
    game.DescriptionBatterName = "Batter";
    QueueDraws(c.draws);
    PhraseBunt();
    EXPECT_EQ(Lines(), c.lines);
    ExpectAllDrawsTaken(c.draws.size());
    EXPECT_EQ(game.PlayDescription, c.description);
    // The description is stored in two places, which must agree after the bunt.
    EXPECT_EQ(Finder().LastPlayText, c.description);
    // The ball's location is never set here; the picker itself makes it the fielder's position
    // number.
    EXPECT_EQ(game.BallLocation, c.fielder);
  }
}

// In pickoff mode the picker makes its strike count and stops before any line is written. The
// count goes to 1 with a strikeout limit of 3.
TEST_F(PhrasePickerTest, ABuntOnAPickoffSetsOnlyTheCount) {
  auto& game = TheGame();
  game.PitchingMode = engine::PitchingMode::Pickoff;
  game.StrikesForStrikeout = 3;
  QueueDraws({{2, 2}});
  PhraseBunt();
  EXPECT_EQ(game.Strikes, 1);
  EXPECT_EQ(game.PlayLineCount, 0);
}

}  // namespace
}  // namespace halvar::engine::testing
