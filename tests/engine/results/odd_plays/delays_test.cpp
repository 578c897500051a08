// Field delays, rain delays and rain-outs: their lines, lengths, the
// pitchers' counts after them, the notes they leave, and when a rain-out is
// an official game.
#include "engine/results/odd_plays/delays.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/finder/bookkeeping.h"
#include "engine/results/odd_plays/odd_plays_fixture.h"
#include "league/files/schedule.h"
#include "records/schedule_game_record.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Draws;
using testing::R;

// Runs the field delay, rain delay and rain-out procedures on scripted random draws and compares
// the lines, notes and pitcher counts they leave. A test sets the situation, gives both starting
// pitchers a count and pitches thrown, and then hands the draws and the procedure to Play. Play
// stores how many values it queued, and comparing that with DrawsTaken shows that the procedure
// used exactly that many. A pitcher's condition after a delay comes from his pitches thrown less
// his lowered count, which links the numbers given to Pitchers with the expected closing lines.
class DelayTest : public testing::OddPlayTest {
 public:
  void Play(const std::vector<Draws>& draws, void (*procedure)()) {
    std::vector<double> values;
    for (const auto& d : draws) values.insert(values.end(), d.values.begin(), d.values.end());
    formulas::ClearQueuedRandomValues();
    formulas::QueueRandomValues(std::span<const double>(values));
    // The draw count restarts here, after any draws made during the setup, so that it covers the
    // procedure alone.
    formulas::ResetRandomDrawCount();
    scripted = values.size();
    procedure();
  }
  static int& PermanentEpc(int side) { return league::DailyStatus().PermanentEPC[Z(side)][1]; }
  static int& GameEpc(int side) { return league::DailyStatus().GameEPC[Z(side)][1]; }
  // Sets the permanent and the game count of pitcher 1 on each side to the same value, so a delay
  // that lowers both must leave them equal.
  static void Pitchers(int visitorsEpc, int visitorsThrown, int homeEpc, int homeThrown) {
    PermanentEpc(1) = GameEpc(1) = visitorsEpc;
    G().PitchesThrown[1][1] = visitorsThrown;
    PermanentEpc(2) = GameEpc(2) = homeEpc;
    G().PitchesThrown[2][1] = homeThrown;
  }
  // Makes a schedule of one game and points the current game at it. Field delay events that depend
  // on day or night need this entry.
  static void Scheduled(const char* dayNight) {
    auto& schedule = league::League().schedule;
    schedule.ScheduleTable[1].Set(records::schedule_game::DayNight, std::string(dayNight));
    schedule.ScheduleCount = 1;
    league::DailyStatus().ScheduleGameIndex = 1;
  }
  std::size_t scripted = 0;
};

TEST_F(DelayTest, APitchersConditionFollowsHisPitchesOverHisCount) {
  // The rows stand on both sides of each limit: 30 and up, 15 to 29, 1 to 14, -7 to 0, -15 to -8,
  // and -16 or less. The phrases start with a space because they follow the pitcher's name
  // directly, as in "Able Is Tired".
  const struct {
    int over;
    const char* phrase;
  } cases[] = {{30, " Is Extremely Tired"}, {29, " Is Very Tired"}, {15, " Is Very Tired"}, {14, " Is Tired"},
               {1, " Is Tired"},           {0, " Nearly Tired"},   {-7, " Nearly Tired"},  {-8, " Is Ok"},
               {-15, " Is Ok"},            {-16, " Is Strong"}};
  for (const auto& c : cases) EXPECT_STREQ(PitcherConditionPhrase(c.over), c.phrase) << c.over;
}

// Draws of a field delay with no animal and no object: the main event's, then the length's.
std::vector<Draws> FieldDelay(std::vector<Draws> event, int units = 2, int up = 10, int down = 5) {
  // The two leading draws are the misses for the animal and the object. A 1 in either place would
  // call for a further draw to choose which one, and the rest of the script would no longer line
  // up.
  std::vector<Draws> draws = {R(1000, 2), R(3, 2)};
  draws.insert(draws.end(), event.begin(), event.end());
  // The expected lengths fit 20 minutes a unit, plus the third draw, less the fourth. The defaults
  // give 40 + 10 - 5 = 45 minutes, and units 1, up 1, down 20 give 1 minute.
  for (const Draws& d : {R(2, units), R(5, 2), R(20, up), R(20, down)}) draws.push_back(d);
  return draws;
}

TEST_F(DelayTest, AFieldDelayEndsWithOneMainEventAndItsNote) {
  struct Case {
    const char* what;
    std::function<void()> set;
    std::vector<Draws> draws;
    std::vector<std::string> eventLines;
    const char* description;
    const char* kind;
  };
  // These are the misses for the streaker and the illegal bat, which are drawn before the ordinary
  // events.
  const std::vector<Draws> common = {R(1000, 2), R(500, 2)};
  // Works on a copy, so common stays the same for the following rows.
  const auto with = [&](std::vector<Draws> more) {
    std::vector<Draws> d = common;
    d.insert(d.end(), more.begin(), more.end());
    return d;
  };
  // After the two rare events, a draw of 10 picks an ordinary one: 2 the umpire, 4 the scoreboard,
  // 9 the stands. Sprinklers, lights and bees are then tried in turn, and the first that happens
  // replaces it and ends the draws. A draw is used up even when the setting rules its event out:
  // under a dome the sprinklers' 1 is taken, the lights and bees are still drawn, and the stands
  // remain the event.
  const Case cases[] = {
      {"the scoreboard", [] {}, FieldDelay(with({R(10, 4), R(100, 2), R(100, 2), R(1000, 2)})),
       {"there is a problem with the scoreboard"}, "Scoreboard problem (45 minute delay)", "scoreboard"},
      {"an ill umpire", [] {}, FieldDelay(with({R(10, 2), R(100, 2), R(100, 2), R(1000, 2)})),
       {"the first base umpire appears to be ill"}, "Ill umpire (45 minute delay)", "ill ump"},
      {"the stands", [] {}, FieldDelay(with({R(10, 9), R(100, 2), R(100, 2), R(1000, 2)})),
       {"there is a disturbance in the stands"}, "Disturbance in stands (45 minute delay)", "fan issue"},
      {"an illegal bat", [] {}, FieldDelay({R(1000, 2), R(500, 1)}),
       {"they're making Dunn get a new bat!", "that one may have been illegal"}, "Dunn using illegal bat(45 minute delay)",
       "illegal bat"},
      {"a streaker in the seventies",
       [] { league::League().teams.TeamTable[1].Set(records::team::Year, std::int16_t{1975}); },
       FieldDelay({R(1000, 1)}), {"we have a streaker on the field"}, "Dunn streaker delay(45 minute delay)", "streaker"},
      {"no streaker in 1985",
       [] { league::League().teams.TeamTable[1].Set(records::team::Year, std::int16_t{1985}); },
       FieldDelay({R(1000, 1), R(500, 2), R(10, 4), R(100, 2), R(100, 2), R(1000, 2)}),
       {"there is a problem with the scoreboard"}, "Scoreboard problem (45 minute delay)", "scoreboard"},
      {"the sprinklers", [] {}, FieldDelay(with({R(10, 9), R(100, 1)})), {"sprinklers on!"},
       "Sprinkler malfunction (45 minute delay)", "sprinkler"},
      {"no sprinklers under a dome", [] { TheGame().Precipitation = "Dome"; },
       FieldDelay(with({R(10, 9), R(100, 1), R(100, 2), R(1000, 2)})), {"there is a disturbance in the stands"},
       "Disturbance in stands (45 minute delay)", "fan issue"},
      {"the lights at night", [] { Scheduled("N"); }, FieldDelay(with({R(10, 4), R(100, 2), R(100, 1)})),
       {"a bank of lights just went out!"}, "Lighting malfunction (45 minute delay)", "lights out"},
      {"no lights by day, but bees", [] { Scheduled("D"); },
       FieldDelay(with({R(10, 4), R(100, 2), R(100, 1), R(1000, 1), R(2, 1)})), {"Dunn is being swarmed by bees"},
       "Bee swarm issue (45 minute delay)", "bees"},
      {"no bees outside the schedule", [] {}, FieldDelay(with({R(10, 4), R(100, 2), R(100, 2), R(1000, 1)})),
       {"there is a problem with the scoreboard"}, "Scoreboard problem (45 minute delay)", "scoreboard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start({});
    Pitchers(100, 80, 100, 80);
    // The row's own setup must follow Start, which sets up the situation, and come before Play,
    // which reads it.
    c.set();
    Play(c.draws, &DescribeFieldDelay);
    std::vector<std::string> lines = c.eventLines;
    // Two units, then each pitcher's condition, the visitors' first.
    for (const char* line : {"..", "..", "after 45 minutes we're ready to go", "Able Is Tired", "Pitts Is Tired"})
      lines.emplace_back(line);
    // Two units take 30 from each count of 100. With 80 pitches thrown against 70, both pitchers
    // are 10 over, which reads as "Is Tired".
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(G().PlayDescription, c.description);
    EXPECT_EQ(G().GameNoteText[1], std::string("at bat 45 min delay, ") + c.kind);
    EXPECT_EQ(G().GameNotePlayer[1], 4);
    EXPECT_EQ(G().LineUmpireSound[1], 70);
    // Catches a row whose lines are right but whose event took more or fewer draws than the script
    // holds.
    EXPECT_EQ(DrawsTaken(), scripted);
  }
}

TEST_F(DelayTest, AnAnimalOrAnObjectAddsLinesButNeverTheDescription) {
  Pitchers(100, 80, 100, 80);
  // The first four draws bring on the dog and the extra ball, and the next six are the usual main
  // event. The length is 20 + 1 - 20 = 1 minute. One unit costs 15 points, so 80 pitches against
  // 85 are 5 under the count and read as "Nearly Tired".
  Play({R(1000, 1), R(10, 1), R(3, 1), R(10, 3), R(1000, 2), R(500, 2), R(10, 4), R(100, 2), R(100, 2), R(1000, 2),
        R(2, 1), R(5, 2), R(20, 1), R(20, 20)},
       &DescribeFieldDelay);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"we have a dog on the field", "", "we have an extra ball on the field",
                                               "there is a problem with the scoreboard", "..",
                                               "after 1 minutes we're ready to go", "Able Nearly Tired",
                                               "Pitts Nearly Tired"}));
  // The dog and the ball appear only in the lines; the description and the note name the main
  // event alone.
  EXPECT_EQ(G().PlayDescription, "Scoreboard problem (1 minute delay)");
  EXPECT_EQ(G().GameNoteText[1], "at bat 1 min delay, scoreboard");
  EXPECT_EQ(DrawsTaken(), scripted);
}

TEST_F(DelayTest, ADelayCostsEachPitcherFifteenPointsAUnitAndKeepsAFreshOneFresh) {
  // Two units: 30 points. The visitors' pitcher has thrown 80 of 100; the
  // home pitcher has thrown none, so he stays fresh at 5; a count never goes below 0.
  Pitchers(100, 80, 60, 0);
  Play(FieldDelay({R(1000, 2), R(500, 2), R(10, 4), R(100, 2), R(100, 2), R(1000, 2)}), &DescribeFieldDelay);
  EXPECT_EQ(PermanentEpc(1), 70);
  EXPECT_EQ(GameEpc(1), 70);
  EXPECT_EQ(PermanentEpc(2), 5);
  EXPECT_EQ(GameEpc(2), 5);
  // No pitches against a count of 5 is -5, so even the pitcher kept fresh reads as nearly tired.
  EXPECT_EQ(Line(G().PlayLineCount), "Pitts Nearly Tired");

  Start({});
  // Both counts are smaller than the 30 points lost, so each would fall below zero without the
  // floor.
  Pitchers(20, 10, 4, 0);
  Play(FieldDelay({R(1000, 2), R(500, 2), R(10, 4), R(100, 2), R(100, 2), R(1000, 2)}), &DescribeFieldDelay);
  EXPECT_EQ(PermanentEpc(1), 0);
  EXPECT_EQ(GameEpc(1), 0);
  EXPECT_EQ(PermanentEpc(2), 0);  // below 5 before: not kept fresh
  // The visitors' condition is the line before last. His 10 pitches against a count of 0 put him
  // 10 over.
  EXPECT_EQ(Line(G().PlayLineCount - 1), "Able Is Tired");
}

TEST_F(DelayTest, ARainDelayClearsTheWeatherAndIsRemembered) {
  struct Case {
    const char* what;
    int inning, temperature;
    std::vector<Draws> draws;
    std::vector<std::string> lines;
    const char* description;
    int minutes;
    const char* precipitation;
    int chanceOfRain;
    int epcLoss;
  };
  // The loss follows the units, 15 points each, and not the minutes. The snow row has 5 units: 100
  // + 20 - 1 = 119 minutes and 75 points. The ninth-inning row lasts only 8 minutes but still
  // costs the 15 points of a full unit.
  const Case cases[] = {
      {"rain",
       3,
       70,
       {R(5, 1), R(3, 2), R(5, 2), R(5, 3), R(20, 5), R(20, 5), R(10, 7)},
       {"we're now under a rain delay", "..", "..", "after 40 minutes we're ready to go"},
       "Rain delay (40 minutes)",
       40,
       "None",
       0,
       30},
      {"a long snow delay",
       3,
       30,
       {R(5, 1), R(3, 1), R(5, 1), R(7, 5), R(5, 1), R(10, 1), R(20, 20), R(20, 1), R(10, 3), R(19, 7), R(2, 2)},
       {"we're now under a snow delay", "..", "..", "..", "..", "..", "still snowing", "..",
        "after 119 minutes we're ready to go"},
       "Snow delay (119 minutes)",
       119,
       "Threatening",
       35,
       75},
      {"late in the game, short",
       9,
       70,
       {R(5, 1), R(3, 3), R(5, 2), R(5, 1), R(20, 5), R(20, 5), R(15, 3), R(7, 1), R(10, 6), R(19, 7), R(2, 1),
        R(10, 10), R(10, 1)},
       {"we're now under a rain delay", "..", "after 8 minutes we're ready to go"},
       "Rain delay (8 minutes)",
       8,
       "Threatening",
       95,
       15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start({.inning = c.inning});
    // Every row starts with the precipitation set to "Rain", so it is the temperature of 30 that
    // turns the wording to snow.
    G().Temperature = c.temperature;
    G().Precipitation = "Rain";
    Pitchers(100, 50, 100, 50);
    Play(c.draws, &DescribeRainDelay);
    std::vector<std::string> lines = c.lines;
    lines.emplace_back("Able Is Strong");
    lines.emplace_back("Pitts Is Strong");
    // Losing 75 leaves a count of 25 against 50 pitches, 25 over. The smaller losses leave 70 or
    // 85, at least 20 under, so both pitchers stay strong.
    if (c.epcLoss >= 75) lines.end()[-2] = "Able Is Very Tired", lines.end()[-1] = "Pitts Is Very Tired";
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(G().PlayDescription, c.description);
    // Knows only the two innings used in the table; a row in another inning needs its ordinal
    // added here.
    const std::string ordinal = c.inning == 3 ? "3rd" : "9th";
    EXPECT_EQ(G().RainDelayNote, "Rain delay of " + std::to_string(c.minutes) + " minutes in the " + ordinal + ". ");
    EXPECT_EQ(G().GameNoteText[1], "at bat " + std::to_string(c.minutes) + " min delay, rain");
    EXPECT_EQ(G().Precipitation, c.precipitation);
    // Zero in the table means that the chance of rain is not checked, as in the row where the
    // weather clears.
    if (c.chanceOfRain != 0) {
      EXPECT_EQ(G().ChanceOfRain, c.chanceOfRain);
    }
    // One count is read from each side and each store, which is enough because Pitchers started
    // all four at 100.
    EXPECT_EQ(GameEpc(1), 100 - c.epcLoss);
    EXPECT_EQ(PermanentEpc(2), 100 - c.epcLoss);
    EXPECT_EQ(SharedPlay().RainDelayOnPlay, 1);
    EXPECT_EQ(Finder().RainDelaySide, 1);
    EXPECT_EQ(Finder().RainDelayHappened, 1);
    EXPECT_EQ(Finder().PitcherChangePending, 1);
    EXPECT_EQ(DrawsTaken(), scripted);
  }
}

// With the home side ahead the game counts in the bottom of the fifth and in the top of the eighth
// with one out, but not in the fourth. With the visitors ahead the fifth must be complete: the
// start of the sixth counts, a runner already on base does not. A tie does not count even in the
// seventh.
TEST_F(DelayTest, OnlyAnOfficialGameIsRainedOutAndItEndsWithItsScore) {
  struct Case {
    const char* what;
    BaseOut situation;
    bool official;
    int winner;  // side whose pitcher wins
  } cases[] = {
      {"bottom of the fifth, home ahead", {.inning = 5, .battingSide = 2, .visitorRuns = 1, .homeRuns = 2}, true, 2},
      {"bottom of the fifth, visitors ahead", {.inning = 5, .battingSide = 2, .visitorRuns = 2, .homeRuns = 1}, false, 0},
      {"fourth inning, home ahead", {.inning = 4, .battingSide = 2, .visitorRuns = 0, .homeRuns = 3}, false, 0},
      {"top of the sixth at its start, visitors ahead", {.inning = 6, .visitorRuns = 3, .homeRuns = 1}, true, 1},
      {"top of the sixth with a runner on, visitors ahead",
       {.first = 1, .inning = 6, .visitorRuns = 3, .homeRuns = 1}, false, 0},
      {"seventh, tied", {.inning = 7, .battingSide = 2, .visitorRuns = 2, .homeRuns = 2}, false, 0},
      {"top of the eighth, home ahead, one out", {.outs = 1, .inning = 8, .visitorRuns = 1, .homeRuns = 4}, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.situation);
    // The finder turns a rain delay into a rain-out only in a game that counts.
    EXPECT_EQ(GameIsOfficial(G()), c.official);
    // The rain-out itself is played only for official games; the other rows end with the check
    // above.
    if (!c.official) continue;
    Play({R(4, 1), R(3, 2), R(10, 5)}, &DescribeRainOut);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"we're now under a rain delay", "..", "..", "..",
                                                 "and the umps are calling it", "it's an official game", "..",
                                                 ".."}));
    EXPECT_EQ(G().PlayDescription, "Game rained out");
    EXPECT_EQ(Finder().RainOutFlag, 1);
    // Both pitchers of record are named; the game notes are left alone.
    EXPECT_EQ(G().WinningPitcher, 1);
    // Pitchers are numbered within their own side and both starters are number 1, so winner and
    // loser carry the same number whichever side is ahead.
    EXPECT_EQ(G().LosingPitcher, 1);
    EXPECT_EQ(G().GameNoteCount, 0);
    EXPECT_EQ(DrawsTaken(), scripted);
  }
  // Pitchers of record the game already has are kept.
  Start({.inning = 7, .battingSide = 2, .visitorRuns = 1, .homeRuns = 5});
  // Set after Start and to numbers other than 1, so that filling in the starters again would show.
  G().WinningPitcher = 12;
  G().LosingPitcher = 11;
  Play({R(4, 4), R(3, 1), R(10, 5), R(10, 1)}, &DescribeRainOut);
  EXPECT_EQ(Line(7), "still coming down hard");
  EXPECT_EQ(Line(9), "and they're going to call it");
  EXPECT_EQ(G().WinningPitcher, 12);
  EXPECT_EQ(G().LosingPitcher, 11);
}

}  // namespace
}  // namespace halvar::engine
