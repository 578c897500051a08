// The game state: its invariants, the play-line buffer and the reset before a game.
#include "engine/core/game_state.h"
#include "engine/pitch/game_state_reset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "platform/files.h"
#include "platform/system_version.h"
#include "support/temp_drive.h"

#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/stat_lines.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "records/ticker_record.h"
#include "support/fresh_state.h"
#include "support/game_state_checks.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

namespace lr = records::league_rules;
namespace sg = records::schedule_game;

// Checks the game state by dirtying the shared TheGame() and league globals, calling
// ResetGameState or ClearGameState, and reading the fields back. The helpers write the clubs,
// rules and schedule rows that the reset reads, so they must run before it. State is global and
// outlives a loop pass, which is why the table-driven tests call SetUp at the top of a pass and
// set up their case after it. A reset with two real clubs makes two random draws, so many tests
// queue two values first to fix the outcome.
class GameStateTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    platform::ResetAllState();  // the tests call SetUp again to start a case afresh
    // Two real clubs are needed by default: with a club number of 0 the reset takes its short
    // path, puts club 1 on both sides and does no clock work.
    SetClubs(3, 7);
  }

  static void SetClubs(int visitor, int home) {
    league::Game().SideTeamNumber[1] = visitor;
    league::Game().SideTeamNumber[2] = home;
  }
  static records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }
  // Club numbers index the tables as they are, with no subtraction, so club 3 is row 3. The
  // manager and schedule helpers below count the same way.
  static records::TeamRecord& Team(int n) { return league::League().teams.TeamTable[static_cast<std::size_t>(n)]; }
  static records::ManagerRecord& Manager(int n) {
    return league::League().teams.ManagerTable[static_cast<std::size_t>(n)];
  }
  static records::ScheduleGameRecord& Scheduled(int n) {
    return league::League().schedule.ScheduleTable[static_cast<std::size_t>(n)];
  }
  // Fills row n and raises ScheduleCount only when n lies beyond it, so rewriting a lower row does
  // not hide later ones. Writing rows 1, 2 and then 3 leaves the count at 3.
  static void Schedule(int n, int visitor, int home, int month, int day, int gameOfDay) {
    auto& e = Scheduled(n);
    e.Set(sg::VisitorTeam, visitor);
    e.Set(sg::HomeTeam, home);
    e.Set(sg::Month, month);
    e.Set(sg::Day, day);
    e.Set(sg::GameOfDay, gameOfDay);
    if (league::League().schedule.ScheduleCount < n) league::League().schedule.ScheduleCount = n;
  }
};

TEST_F(GameStateTest, InvariantsRejectImpossibleCountsBasesAndScores) {
  struct Case {
    const char* what;
    void (*change)(GameState&);
    bool valid;
  };
  // A case starts from a new state and changes one thing, so a failure points at one rule. The
  // upper limits sit one apart: 3 outs and 4 balls are still valid, 4 outs and 5 balls are not.
  // BasesOccupied lists bases 1 to 3 in rising order, each at most once, so "13" passes while "21"
  // and "11" fail.
  const Case cases[] = {
      {"fresh state", [](GameState&) {}, true},
      {"three outs", [](GameState& g) { g.Outs = 3; }, true},
      {"four outs", [](GameState& g) { g.Outs = 4; }, false},
      {"negative outs", [](GameState& g) { g.Outs = -1; }, false},
      {"four balls", [](GameState& g) { g.Balls = 4; }, true},
      {"five balls", [](GameState& g) { g.Balls = 5; }, false},
      {"four strikes", [](GameState& g) { g.Strikes = 4; }, false},
      {"bases loaded", [](GameState& g) { g.BasesOccupied = "123"; }, true},
      {"corners", [](GameState& g) { g.BasesOccupied = "13"; }, true},
      {"bases out of order", [](GameState& g) { g.BasesOccupied = "21"; }, false},
      {"base twice", [](GameState& g) { g.BasesOccupied = "11"; }, false},
      {"home is not a base", [](GameState& g) { g.BasesOccupied = "4"; }, false},
      {"sides the same", [](GameState& g) { g.FieldingSide = 1; }, false},
      {"runs match line score",
       [](GameState& g) {
         // The runs of a side must equal the sum of its innings: 2 in the first and 1 in the ninth
         // make the 3 set below. The next case gives side 1 a run with no inning to hold it and is
         // refused.
         g.RunsByInning[2][1] = 2;
         g.RunsByInning[2][9] = 1;
         g.RunsBySide[2] = 3;
       },
       true},
      {"runs not in the line score", [](GameState& g) { g.RunsBySide[1] = 1; }, false},
  };
  for (const auto& c : cases) {
    auto g = std::make_unique<GameState>();  // large: kept off the stack
    c.change(*g);
    EXPECT_EQ(halvar::testing::GameStateIsValid(*g), c.valid) << c.what;
  }
}

// A table copied over one that reached further, or cleared, reads as the
// source or as default in every row: its own rows past the mark are emptied
// in place, texts longer than the short-string room and plain values alike.
TEST_F(GameStateTest, TouchedTablesCopyAndClearOverRowsReachedBefore) {
  using Texts = TouchedRows<std::string, 10>;
  using Values = TouchedRows<std::array<std::int32_t, 3>, 10>;
  Texts few, many;
  few[1] = "y";
  many[2] = "x";
  many[7] = std::string(40, 'z');
  Texts copy = many;
  EXPECT_TRUE(copy == many);
  // The copy has reached row 7 and the source only row 1. Copying just the source's rows would
  // leave the 40 z's in row 7, so the assignment must also empty what the destination alone had
  // reached.
  copy = few;
  EXPECT_TRUE(copy == few);
  // Read through a const view, so the check does not use the writing access that fills rows and
  // cannot itself change what it looks at.
  EXPECT_EQ(std::as_const(copy)[7], "");
  EXPECT_EQ(std::as_const(copy)[1], "y");
  many.Clear();
  EXPECT_TRUE(many == Texts{});
  Values counts, blank;
  counts[9][2] = 5;
  // The source has no row written at all, so nothing in it points to row 9; the 5 goes away only
  // if the destination's own mark is used.
  counts = blank;
  EXPECT_EQ(std::as_const(counts)[9][2], 0);
  EXPECT_TRUE(counts == blank);
  counts[4][1] = 3;
  counts.Clear();
  EXPECT_TRUE(counts == blank);
}

TEST_F(GameStateTest, PlayLinesAreCutToWidthAndBoundedToTheBuffer) {
  GameState& g = TheGame();
  // A line that is too long is still accepted: the 75 characters are cut to 60 and the call
  // returns true. False is kept for a line number outside the buffer.
  EXPECT_TRUE(SetPlayLine(g, 1, std::string(75, 'x'), 4));
  EXPECT_EQ(g.PlayLines[1].Text.size(), 60u);
  EXPECT_EQ(g.PlayLines[1].Cue, 4);
  EXPECT_TRUE(SetPlayLine(g, 100, "last", 0));
  EXPECT_EQ(g.PlayLineCount, 100);
  EXPECT_FALSE(SetPlayLine(g, 0, "none", 0));
  EXPECT_FALSE(SetPlayLine(g, 101, "none", 0));
  EXPECT_EQ(g.PlayLineCount, 100);
}

TEST_F(GameStateTest, GuardedResetChangesNothing) {
  GameState& g = TheGame();
  // This flag alone makes the reset return without doing its work. The result code and outs set
  // next are values a real reset would overwrite.
  g.NewsPageTeamsLoaded = 1;
  g.ResultCode = Single;
  g.Outs = 2;
  ResetGameState();
  EXPECT_EQ(g.ResultCode, Single);
  EXPECT_EQ(g.Outs, 2);
  // No draw shows that the guard comes before the random step as well; a reset that runs with two
  // clubs makes two draws, which would shift a seeded sequence.
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
}

TEST_F(GameStateTest, ResetGivesStartValuesAndClearsTheLastGame) {
  GameState& g = TheGame();
  g.Inning = 11;
  g.BattingSide = 2;
  g.FieldingSide = 1;
  g.Outs = 3;
  g.Balls = 3;
  g.Strikes = 2;
  g.BasesOccupied = "12";
  g.RunnerOnBase[1] = 5;
  g.RunsBySide[1] = 4;
  g.RunsByInning[1][3] = 4;
  g.ManagerKind[1] = league::ManagerKind::Human;
  g.GameOver = true;
  g.QuickPlayOn = 1;
  g.InfieldAlignment = InfieldAlign::In;
  g.PlayLogCount = 40;
  g.PlayLog[1].Description = "Smith strikes out.";
  g.Temperature = 70;
  SetPlayLine(g, 1, "old line", 1);
  g.ChargedPitcher[6] = 12;
  g.RunScored[5] = 1;
  g.PitchesThrown[2][14] = 101;
  g.GameNoteCount = 1;
  g.GameNoteText[1] = "note";
  g.InjuryTextCount = 1;
  g.InjuryTexts[1] = "hurt";
  // One value for each of the two draws the reset makes, so the result does not hang on the
  // generator.
  formulas::QueueRandomValues({0.9, 0.9});
  ResetGameState();

  EXPECT_EQ(g.ChargedPitcher[6], 0);
  EXPECT_EQ(g.RunScored[5], 0);
  EXPECT_EQ(g.PitchesThrown[2][14], 0);
  EXPECT_EQ(g.GameNoteCount + g.InjuryTextCount, 0);
  EXPECT_EQ(g.GameNoteText[1] + g.InjuryTexts[1], "");

  EXPECT_EQ(g.ResultCode, GameNotStarted);
  EXPECT_EQ(g.Inning, 1);
  EXPECT_EQ(g.BattingSide, 1);
  EXPECT_EQ(g.FieldingSide, 2);
  EXPECT_EQ(g.Outs + g.Balls + g.Strikes, 0);
  EXPECT_EQ(g.BasesOccupied, "");
  EXPECT_EQ(g.RunnerOnBase[1], 0);
  EXPECT_EQ(g.RunsBySide[1], 0);
  EXPECT_EQ(g.RunsByInning[1][3], 0);
  EXPECT_EQ(g.ManagerKind[1], league::ManagerKind::Unset);  // the caller sets the managers after the reset
  EXPECT_FALSE(g.GameOver);
  EXPECT_EQ(g.QuickPlayOn, 0);
  EXPECT_EQ(engine::InfieldAlignWord(g.InfieldAlignment), "NORMAL");
  EXPECT_EQ(engine::OutfieldAlignWord(g.OutfieldAlignment), "NORMAL");
  EXPECT_EQ(g.PlayLogCount, 0);
  EXPECT_EQ(g.PlayLog[1].Description, "");
  EXPECT_EQ(g.PlayLineCount, 0);
  EXPECT_EQ(g.Temperature, -1);
  EXPECT_EQ(g.BattingSlot[1], 1);
  EXPECT_EQ(g.ScorecardColumn[2], 1);
  EXPECT_EQ(g.PitchersUsedCount[2], 1);
  EXPECT_EQ(g.PinchHitterHand, "0");
  EXPECT_EQ(g.PitchEngineGameValue, 99);
  EXPECT_TRUE(g.FirstPitchFlag);
  EXPECT_EQ(g.BatterHand, 3);
  EXPECT_EQ(g.PitcherHand, 3);
  EXPECT_EQ(g.HandBalanceFactors[6][2][1], 1.0);
  EXPECT_EQ(g.SingleBalanceFactors[5], 1.0);
  // Clubs 3 and 7 are the ones SetUp put on the two sides; the marker is indexed by club number,
  // not by side.
  EXPECT_EQ(g.ClubInGameMarker[3], 1);
  EXPECT_EQ(g.ClubInGameMarker[7], 1);
  EXPECT_EQ(g.CompatibilityMode[1], 22);
  // The running system's name, never one of the old Windows that turn the compatibility mode on.
  EXPECT_EQ(g.WindowsVersionText, platform::GetWindowsVersionName());
  EXPECT_EQ(g.CompatibilityMode[0], 0);
  EXPECT_TRUE(halvar::testing::GameStateIsValid(g));
}

// The large tables clear and copy only the rows a game reached: a row written
// anywhere, the last one included, must read empty after the clear and after
// the reset, and a copy must bring back the rows only its destination reached.
TEST_F(GameStateTest, TheLastRowsOfTheLargeTablesClearLikeTheFirst) {
  struct Case {
    const char* name;
    void (*clear)();
  };
  // Both ways of emptying the state must pass the same checks. The reset needs its two draws
  // queued again on its own pass, so the queueing sits inside its function.
  for (const Case& c : {Case{"clear", &ClearGameState}, Case{"reset", [] {
                                                           formulas::QueueRandomValues({0.9, 0.9});
                                                           ResetGameState();
                                                         }}}) {
    GameState& g = TheGame();
    g.PlateAppearanceTexts[2][kScorecardColumns][kLineupPlayers] = "K";
    g.ResultInInning[kMaxInnings][2][kLineupPlayers] = HomeRun;
    g.FielderInInning[kMaxInnings][1][1] = 8;
    g.RbiInInning[20][1][100] = 4;
    g.RunnerScoredInInning[kMaxInnings][3][0] = 1;
    g.PlayLog[kMaxPlayLog].Description = "old";
    g.GameStatLines[2][kLineupPlayers].Pitching().Set(records::pitching_line::OutsPitched, 27);
    c.clear();
    EXPECT_EQ(g.PlateAppearanceTexts[2][kScorecardColumns][kLineupPlayers], "") << c.name;
    EXPECT_EQ(g.ResultInInning[kMaxInnings][2][kLineupPlayers], None) << c.name;
    EXPECT_EQ(g.FielderInInning[kMaxInnings][1][1], 0) << c.name;
    EXPECT_EQ(g.RbiInInning[20][1][100], 0) << c.name;
    EXPECT_EQ(g.RunnerScoredInInning[kMaxInnings][3][0], 0) << c.name;
    EXPECT_EQ(g.PlayLog[kMaxPlayLog].Description, "") << c.name;
    EXPECT_EQ(g.GameStatLines[2][kLineupPlayers].Pitching().Get(records::pitching_line::OutsPitched), 0) << c.name;
  }

  using Rows = TouchedRows<std::string, 10>;
  Rows few, many;
  few[1] = "a";
  many[1] = "b";
  many[9] = "c";
  few = many;  // reaches past what it had reached
  EXPECT_EQ(few[9], "c");
  EXPECT_TRUE(few == many);
  // An empty table assigned over one that reached row 9 must empty rows 1 and 9. Row 2 is then
  // written so that the next copy has a source reaching less far than its destination.
  many = Rows{};
  EXPECT_EQ(std::as_const(many)[9], "");
  many[2] = "d";
  few = many;  // the rows only the destination reached go back to empty
  EXPECT_EQ(std::as_const(few)[1] + std::as_const(few)[9], "");
  EXPECT_EQ(few[2], "d");
  few.Clear();
  EXPECT_TRUE(few == Rows{});

  using Made = MadeOnWrite<std::string, 10>;
  Made less, more;
  more[9] = "x";
  more = less;  // elements only the destination made are unmade
  EXPECT_EQ(std::as_const(more)[9], "");
  less[3] = "y";
  more = less;
  EXPECT_EQ(std::as_const(more)[3], "y");
  more[9] = "z";
  more.Clear();
  EXPECT_EQ(std::as_const(more)[3] + std::as_const(more)[9], "");
  EXPECT_EQ(more[9], "");  // made again from the memory of the cleared one: still empty
  more[9] = "w";
  // The destination holds "w" in 9 and the source only "y" in 3. The copy must drop the first and
  // bring the second, so the two elements joined read "y"; a leftover would show as "wy".
  more = less;
  EXPECT_EQ(more[9] + more[3], "y");
  // The memory a write will land in is named without making the element.
  Made named;
  EXPECT_EQ(named.MemoryFor(4), nullptr);  // nothing made, nothing spare
  named[4] = "v";
  // The pointer is kept only to compare addresses: first with the live element 4, then, after the
  // clear, with the place offered to element 6. It is not read through.
  const std::string* memory = named.MemoryFor(4);
  EXPECT_EQ(memory, &named[4]);
  named.Clear();
  EXPECT_EQ(named.MemoryFor(6), memory);  // the cleared element's memory serves the next write
  // Asked through the const view before the element is made, so it reads as empty although memory
  // is waiting for it. The line below then makes element 6 and must land in that memory.
  EXPECT_EQ(std::as_const(named)[6], "");
  EXPECT_EQ(&named[6], memory);
  TheGame().GameFilm[kMaxFilmEntries].SetHeading("old");
  ClearGameState();
  // An empty heading reads as a full line of blanks, not as an empty string, so the comparison
  // needs the full width.
  EXPECT_EQ(std::as_const(TheGame()).GameFilm[kMaxFilmEntries].Heading(), std::string(kFilmLineWidth, ' '));
  // Writes the last line of entry 1, then clears, so that making entry 2 can take over its memory.
  // If the memory were not wiped, "old line" would turn up in entry 2 and it would differ from a
  // default entry.
  TheGame().GameFilm[1].SetLine(kFilmLines, "old line");
  ClearGameState();
  EXPECT_EQ(TheGame().GameFilm[2], FilmEntry{});  // made again from a cleared entry's memory
}

TEST_F(GameStateTest, UndoKeepsThePlayLog) {
  GameState& g = TheGame();
  // With this flag up the reset leaves the play log and its count alone, where the plain reset
  // above takes the count to 0 and empties the descriptions.
  g.RestoringLastPlay = 1;
  g.PlayLogCount = 12;
  g.PlayLog[12].Description = "Smith homers.";
  formulas::QueueRandomValues({0.9, 0.9});
  ResetGameState();
  EXPECT_EQ(g.PlayLogCount, 12);
  EXPECT_EQ(g.PlayLog[12].Description, "Smith homers.");
}

TEST_F(GameStateTest, NoClubsFallsBackToClubOneAndParkOne) {
  // One missing club is enough: the home side had a real club 7, yet both sides become club 1 and
  // park 40 becomes park 1.
  SetClubs(0, 7);
  league::Game().ParkIndex = 40;
  TheGame().StartClock = 1234;
  ResetGameState();
  EXPECT_EQ(league::Game().SideTeamNumber[1], 1);
  EXPECT_EQ(league::Game().SideTeamNumber[2], 1);
  EXPECT_EQ(league::Game().ParkIndex, 1);
  EXPECT_EQ(TheGame().StartClock, 1234);  // no clock work for a screen-only reset
}

TEST_F(GameStateTest, RulesGiveMoundTripsChallengesAndPenaltyLevels) {
  struct Case {
    int moundTrips, reviews, expectedTrips;
  };
  // A rule of 0 mound trips means no limit and is turned into 99, while 5 is taken as it is. The
  // reviews have no such step: 0 stays 0 challenges.
  for (const Case c : {Case{0, 0, 99}, Case{5, 2, 5}}) {
    SetUp();
    Rules().Set(lr::MoundTrips, c.moundTrips);
    Rules().Set(lr::ManagerReviews, c.reviews);
    // The middle argument is the penalty level, the last its value. Levels 12 and 30 both carry a
    // penalty, and the reset must report the lower, 12.
    Rules().Set(lr::BatPenalties, 12, 3);
    Rules().Set(lr::BatPenalties, 30, 1);
    // Level 0 is a real level, so "no penalty" cannot be 0. With no penalties set, both fields
    // come out as -1, as the end of this test checks.
    Rules().Set(lr::PitchingPenalties, 0, 2);
    ResetGameState();
    EXPECT_EQ(TheGame().MoundTripsLeft[1], c.expectedTrips);
    EXPECT_EQ(TheGame().MoundTripsLeft[2], c.expectedTrips);
    EXPECT_EQ(TheGame().ChallengesLeft[2], c.reviews);
    EXPECT_EQ(TheGame().FirstBatterPenaltyLevel, 12);
    EXPECT_EQ(TheGame().FirstPitcherPenaltyLevel, 0);
  }
  SetUp();
  ResetGameState();
  EXPECT_EQ(TheGame().FirstBatterPenaltyLevel, -1);
  EXPECT_EQ(TheGame().FirstPitcherPenaltyLevel, -1);
}

TEST_F(GameStateTest, StartClockFollowsTimeZoneDayNightAndDoubleheaders) {
  struct Case {
    const char* what;
    const char* dayNight;
    int gameOfDay;        // of the current game; 0 when it is not from the schedule
    bool secondSameDay;   // a second game of the same clubs is scheduled today
    // Clock times are hours times 100 on a 24-hour clock; the 200 is the home club's time zone of
    // 2. A lone night game starts at 1900 and becomes 2100. As the opener of a doubleheader it
    // starts at 1800 and becomes 2000, and the second game starts at 2200, which becomes 2400.
    int expected;
  };
  const Case cases[] = {
      {"lone day game", "D", 0, false, 1300 + 200},
      {"lone night game", "N", 0, false, 1900 + 200},
      {"night opener", "N", 1, true, 1800 + 200},
      {"night opener, second game listed twice", "N", 1, true, 1800 + 200},
      {"day opener", "D", 1, true, 1300 + 200},
      {"opener without a second game", "N", 1, false, 1900 + 200},
      {"second game at night", "N", 2, false, 2200 + 200},
      {"second game by day", "D", 2, false, 1600 + 200},
  };
  for (const auto& c : cases) {
    SetUp();
    Manager(7).Set(records::manager::TimeZone, 2);
    // The schedule rows below are matched against this date, so it must agree with their month 6
    // and day 14.
    engine::TheGame().Today.month = 6;
    engine::TheGame().Today.day = 14;
    TheGame().DayNight = league::DayNightOfLetter(c.dayNight);
    if (c.gameOfDay != 0) {
      Schedule(1, 3, 7, 6, 14, c.gameOfDay);
      // Without a second game today the same clubs still meet in row 2, but on the 15th. That row
      // must not count, so a night opener stays at 1900 instead of moving to 1800.
      Schedule(2, 3, 7, 6, c.secondSameDay ? 14 : 15, 2);
      // The case's own text switches on this third row, so rewording "twice" there would silently
      // drop it. A repeated second game must give the same 1800 as a single one.
      if (std::string(c.what).find("twice") != std::string::npos) Schedule(3, 3, 7, 6, 14, 2);
      league::DailyStatus().TickerAvailable = true;
      // Marks row 1 as the game being played, which is where its game-of-day number comes from.
      // With gameOfDay 0 this block is skipped and the clock goes by day or night alone.
      league::DailyStatus().ScheduleGameIndex = 1;
    }
    ResetGameState();
    EXPECT_EQ(TheGame().StartClock, c.expected) << c.what;
    EXPECT_EQ(TheGame().GameClock, c.expected) << c.what;
    EXPECT_EQ(TheGame().DayNightCode, std::string(c.dayNight) == "N" ? 2 : 1) << c.what;
    EXPECT_EQ(TheGame().GameDayOfMonth, 14) << c.what;
  }
}

TEST_F(GameStateTest, EarlyYearsChangeTheCountLimits) {
  struct Case {
    const char* what;
    int era, visitorYear, homeYear, balls, strikes;
  };
  // The era code is 2 * (year - 1876) + 2, so 1880 gives 10 and 1887 gives 24. A set era wins over
  // the club years: code 10 gives 8 balls to clubs of 1990, and the 1990 code gives 4 to clubs of
  // 1880. With era 0 the club years decide, and 1884 against 1885 falls to the modern 4 and 3.
  const Case cases[] = {
      {"era 10 is 1880", 10, 1990, 1990, 8, 3},
      {"era 24 is 1887", 24, 1990, 1990, 5, 4},
      {"era 14 is 1882", 14, 0, 0, 7, 3},
      {"no era, both 1884", 0, 1884, 1884, 6, 3},
      {"no era, 1884 and 1885", 0, 1884, 1885, 4, 3},
      {"no era, both 1889", 0, 1889, 1889, 4, 3},
      {"modern era", 2 * (1990 - 1876) + 2, 1880, 1880, 4, 3},
  };
  for (const auto& c : cases) {
    SetUp();
    Rules().Set(lr::GameEra, c.era);
    Team(3).Set(records::team::Year, c.visitorYear);
    Team(7).Set(records::team::Year, c.homeYear);
    ResetGameState();
    EXPECT_EQ(TheGame().BallsForWalk, c.balls) << c.what;
    EXPECT_EQ(TheGame().StrikesForStrikeout, c.strikes) << c.what;
    EXPECT_EQ(TheGame().GameEraCode, c.era) << c.what;
  }
}

TEST_F(GameStateTest, DesignatedHitterByLeagueInterleagueAndClubRule) {
  struct Case {
    const char* what;
    int visitor, home, dh1, dh2;
    const char* interleague;
    int clubRule;
    const char* expected;
  };
  // Clubs up to 40 are league 1, those from 41 are league 2. Clubs of one league follow that
  // league's rule. Across leagues the home club's league decides, and only when interleague use is
  // allowed: 3 at 50 gives "Y", 50 at 3 gives "N". The home club's own rule comes last and
  // overrides: 1 forbids, 2 insists.
  const Case cases[] = {
      {"league 1 without DH", 3, 7, 0, 1, "N", 0, "N"},
      {"league 2 with DH", 45, 50, 0, 1, "N", 0, "Y"},
      {"interleague, home league has DH", 3, 50, 0, 1, "Y", 0, "Y"},
      {"interleague not allowed", 3, 50, 0, 1, "N", 0, "N"},
      {"interleague, home league lacks DH", 50, 3, 0, 1, "Y", 0, "N"},
      {"club forbids", 45, 50, 0, 1, "N", 1, "N"},
      {"club insists", 3, 7, 0, 0, "N", 2, "Y"},
  };
  for (const auto& c : cases) {
    SetUp();
    SetClubs(c.visitor, c.home);
    Rules().Set(lr::UseDH, 1, c.dh1);
    Rules().Set(lr::UseDH, 2, c.dh2);
    Rules().Set(lr::InterLeagueDH, c.interleague);
    Manager(c.home).Set(records::manager::TeamDHRule, c.clubRule);
    ResetGameState();
    const bool dh = std::string(c.expected) == "Y";
    EXPECT_EQ(TheGame().UseDH, dh) << c.what;
    EXPECT_EQ(TheGame().SideUsesDH[1], dh) << c.what;
    EXPECT_EQ(TheGame().SideUsesDH[2], dh) << c.what;
    // With the designated hitter the lineup has ten places, since the pitcher fields without
    // batting; otherwise nine.
    EXPECT_EQ(TheGame().LineupSize[1], dh ? 10 : 9) << c.what;
  }
}

TEST_F(GameStateTest, ReplayBalanceLeagueNeedsGamesPlayedAndOneLeague) {
  struct Case {
    const char* what;
    int visitor, home, visitorGames, homeGames;
    double visitorDraw, homeDraw;
    // The values tell two failures apart: -5 means the decision did not run because a club had too
    // few games, and 0 means it ran and found the clubs in different leagues.
    int expectedLeague;
  };
  // A draw becomes a number of games to reach: 0.0 gives 1, which a club without games cannot
  // meet; 0.2 gives 2, too many for a club with one; 0.99 gives 5, which five games just meet.
  const Case cases[] = {
      {"both in league 1", 3, 7, 10, 10, 0.99, 0.99, 1},
      {"41..80 and 41 are league 2", 60, 41, 10, 10, 0.0, 0.0, 2},
      {"40 and 41 are different leagues", 40, 41, 10, 10, 0.0, 0.0, 0},
      {"visitor without games never passes", 3, 7, 0, 10, 0.0, 0.0, -5},
      {"one game against a draw of 2", 3, 7, 10, 1, 0.0, 0.2, -5},
      {"five games always pass", 3, 7, 5, 5, 0.99, 0.99, 1},
  };
  for (const auto& c : cases) {
    SetUp();
    SetClubs(c.visitor, c.home);
    // One club's games are given as wins and the other's as losses, so the test also shows that
    // both kinds count as games played.
    Team(c.visitor).Set(records::team::Wins, c.visitorGames);
    Team(c.home).Set(records::team::Losses, c.homeGames);
    TheGame().GameLeague = -5;  // kept when the decision does not run
    // The visitor draws first. In the case of one home game the 0.2 must reach the home club; with
    // the order swapped it would get 0.0 and pass.
    formulas::QueueRandomValues({c.visitorDraw, c.homeDraw});
    ResetGameState();
    EXPECT_EQ(TheGame().GameLeague, c.expectedLeague) << c.what;
    EXPECT_EQ(formulas::RandomDrawCount(), 2u) << c.what;  // both draws are made
  }
  // An exhibition draws both numbers and goes without the factors though
  // both clubs have played.
  SetUp();
  SetClubs(3, 7);
  Team(3).Set(records::team::Wins, 10);
  Team(7).Set(records::team::Losses, 10);
  TheGame().GameType = league::GameKind::Exhibition;
  TheGame().GameLeague = -5;
  formulas::QueueRandomValues({0.99, 0.99});
  ResetGameState();
  EXPECT_EQ(TheGame().GameLeague, -5);
  EXPECT_EQ(formulas::RandomDrawCount(), 2u);
}

TEST_F(GameStateTest, CurrentGameGamesStartAtZeroAndReplayGamesStay) {
  auto& players = league::TeamLoader().GamePlayers;
  for (int slot : {1, 2}) {
    for (int player : {1, 100}) {
      auto& p = players[static_cast<std::size_t>(slot)][static_cast<std::size_t>(player)];
      // Number 3 picks the current game's figures and 2 the replay's. Only the first may be
      // zeroed, so the 40 games in the second must come through the reset unchanged.
      p.BattingExtra(3).Set(records::batting_extras::Games, 1);
      p.BattingExtra(2).Set(records::batting_extras::Games, 40);
      p.Fielding(9, 3).Set(records::fielding_line::Games, 1);
    }
  }
  formulas::QueueRandomValues({0.9, 0.9});
  ResetGameState();
  for (int slot : {1, 2}) {
    for (int player : {1, 100}) {
      const auto& p = players[static_cast<std::size_t>(slot)][static_cast<std::size_t>(player)];
      EXPECT_EQ(p.BattingExtra(3).Get(records::batting_extras::Games), 0);
      EXPECT_EQ(p.Fielding(9, 3).Get(records::fielding_line::Games), 0);
      EXPECT_EQ(p.BattingExtra(2).Get(records::batting_extras::Games), 40);
    }
  }
}

TEST_F(GameStateTest, PlayoffGameSnapshotsCountsOnlyOtherGamesStartAtZero) {
  namespace bl = records::batting_line;
  namespace be = records::batting_extras;
  namespace pl = records::pitching_line;
  namespace fl = records::fielding_line;
  // The reset copies these figures to the same side and player in GameStatLines, here side 2 and
  // player 5. Intentional walks, games and wins are filled too, to show that they are left behind.
  auto& stats = league::TeamLoader().GamePlayoffStats[2][5];
  stats.Batting(2).Set(bl::Hits, 7);
  stats.Batting(2).Set(bl::IntentionalWalks, 3);
  stats.PitchingAllowed(1).Set(bl::Strikeouts, 11);
  stats.BattingExtra().Set(be::Runs, 4);
  stats.BattingExtra().Set(be::Games, 6);
  stats.Pitching().Set(pl::Balks, 1);
  stats.Pitching().Set(pl::Wins, 2);
  stats.Fielding(6).Set(fl::Assists, 19);
  namespace ps = records::playoff_stats;
  stats.Set(ps::LeftOnBase, 14);
  stats.Set(ps::PoorPlays, 6, 2);
  // The playoff pass comes first and the source stays filled, with no SetUp between. The second
  // pass therefore shows both that nothing is copied outside the playoffs and that the first
  // pass's snapshot is cleared.
  for (const bool playoff : {true, false}) {
    engine::TheGame().Today.playoff = playoff;
    TheGame().GameStatLines[1][1].Batting(1).Set(bl::AtBats, 9);  // left from an earlier game
    formulas::QueueRandomValues({0.9, 0.9});
    ResetGameState();
    const bool copied = playoff;
    const auto& snap = TheGame().GameStatLines[2][5];
    EXPECT_EQ(snap.Batting(2).Get(bl::Hits), copied ? 7 : 0) << playoff;
    EXPECT_EQ(snap.PitchingAllowed(1).Get(bl::Strikeouts), copied ? 11 : 0) << playoff;
    EXPECT_EQ(snap.BattingExtra().Get(be::Runs), copied ? 4 : 0) << playoff;
    EXPECT_EQ(snap.Pitching().Get(pl::Balks), copied ? 1 : 0) << playoff;
    EXPECT_EQ(snap.Fielding(6).Get(fl::Assists), copied ? 19 : 0) << playoff;
    EXPECT_EQ(snap.Get(ps::LeftOnBase), copied ? 14 : 0) << playoff;
    EXPECT_EQ(snap.Get(ps::PoorPlays, 6), copied ? 2 : 0) << playoff;
    EXPECT_EQ(snap.Batting(2).Get(bl::IntentionalWalks), 0) << playoff;  // never copied
    EXPECT_EQ(snap.BattingExtra().Get(be::Games), 0) << playoff;
    EXPECT_EQ(snap.Pitching().Get(pl::Wins), 0) << playoff;
    EXPECT_EQ(TheGame().GameStatLines[1][1].Batting(1).Get(bl::AtBats), 0) << playoff;
  }
}

// Builds a ticker file of whole zero-filled records, all of one date: byte 0 holds the record's
// number from 1, byte 2 the month and byte 3 the day. The numbers make the records differ, so a
// lost or reordered one shows when the whole file is compared.
std::string TickerImage(int month, int day, int records) {
  std::string file;
  for (int n = 0; n < records; ++n) {
    std::string image(records::ticker::kRecordLength, '\0');
    image[0] = static_cast<char>(n + 1);
    image[2] = static_cast<char>(month);
    image[3] = static_cast<char>(day);
    file += image;
  }
  return file;
}

TEST_F(GameStateTest, TickerKeepsTodayAndMovesAnyOtherDayAside) {
  struct Case {
    const char* what;
    std::string file;
    int expectedCount;
    bool moved;
  };
  const Case cases[] = {
      {"missing file", "", 0, false},
      {"today only", TickerImage(6, 14, 3), 3, false},
      {"today only, last record cut to its data", TickerImage(6, 14, 2).substr(0, 1500 + 1395), 2, false},
      {"one record of yesterday", TickerImage(6, 14, 2) + TickerImage(6, 13, 1), 0, true},
  };
  for (const auto& c : cases) {
    SetUp();
    // A new drive for each case, so a BBTICKER2 moved aside in one pass cannot be found in the
    // next.
    halvar::testing::TempDrive drive;
    const auto folder = drive.Drive('C') / "League";
    std::filesystem::create_directories(folder);
    league::League().folders.LeagueFolder = "C:\\League\\";
    // An empty text stands for no file at all, so nothing is written and the reset has to create
    // the ticker.
    if (!c.file.empty()) {
      ASSERT_TRUE(platform::WriteFileAtomically(folder / "BBTICKER", c.file));
    }
    Rules().Set(lr::Ticker, 1);
    engine::TheGame().Today.month = 6;
    engine::TheGame().Today.day = 14;
    ResetGameState();
    EXPECT_EQ(TheGame().TickerCount, c.expectedCount) << c.what;
    EXPECT_EQ(TheGame().TickerRecords.size(), static_cast<std::size_t>(c.expectedCount)) << c.what;
    const auto ticker = platform::ReadWholeFile(folder / "BBTICKER");
    ASSERT_TRUE(ticker.has_value()) << c.what;  // a missing ticker is created empty
    EXPECT_EQ(*ticker, c.moved ? std::string() : c.file) << c.what;
    EXPECT_EQ(std::filesystem::exists(folder / "BBTICKER2"), c.moved) << c.what;
    if (c.moved) {
      EXPECT_EQ(platform::ReadWholeFile(folder / "BBTICKER2"), c.file) << c.what;
    }
  }
}

TEST_F(GameStateTest, ExhibitionAndTickerOffLeaveTheTickerAlone) {
  halvar::testing::TempDrive drive;
  const auto folder = drive.Drive('C') / "League";
  std::filesystem::create_directories(folder);
  league::League().folders.LeagueFolder = "C:\\League\\";
  const std::string old = TickerImage(5, 1, 2);
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "BBTICKER", old));
  for (int ticker : {0, 1}) {
    Rules().Set(lr::Ticker, ticker);
    // Each pass leaves one reason to skip the ticker: with 0 the rule is off in a league game,
    // with 1 the rule is on but the game is an exhibition. If either reason were ignored, that
    // pass alone would fail.
    TheGame().GameType = ticker == 1 ? league::GameKind::Exhibition : league::GameKind::League;
    ResetGameState();
    EXPECT_EQ(platform::ReadWholeFile(folder / "BBTICKER"), old);
    EXPECT_FALSE(std::filesystem::exists(folder / "BBTICKER2"));
  }
}

}  // namespace
}  // namespace halvar::engine
