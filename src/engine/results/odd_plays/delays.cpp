// Field delays, rain delays and rain-outs.
#include "engine/results/odd_plays/delays.h"

#include <algorithm>
#include <string>

#include "engine/finder/bookkeeping.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/core/step_internal.h"
#include "engine/core/step_internal.h"
#include "engine/core/play_values.h"
#include "engine/results/odd_plays/odd_plays_common.h"
#include "league/files/schedule.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;

// Stops play for a mishap or the weather, and makes the pitchers pay for the wait. A delay draws
// its length in units, which become dot lines and minutes, then calls LowerPitchCounts before
// ConditionLines, so the tiredness reported already includes the wait. A field delay also draws a
// cause for the play description and the game note, while a rain delay goes on to reset the
// weather. A rain-out charges the pitchers nothing; it marks the game as official and fills in
// missing pitchers of record.
constexpr int kMaxGameNotes = 99;
constexpr int kEpcPerUnit = 15;        // pitch-count points a delay's unit costs each pitcher
constexpr int kRestedEpc = 5;          // a pitcher who had not thrown before a field delay
constexpr int kLateInning = 9;         // from here on a rain delay is short
constexpr int kShortestRainDelay = 10; // minutes; shorter ones are drawn again from 7 up

struct Delay {
  int units = 0;
  int minutes = 0;
};

void AddGameNote(const std::string& text) {
  auto& g = G();
  if (g.GameNoteCount >= kMaxGameNotes) return;  // a full list keeps its notes
  const auto n = Z(++g.GameNoteCount);
  g.GameNoteInning[n] = g.Inning;
  g.GameNotePlayer[n] = g.CurrentBatter;
  g.GameNoteSide[n] = g.BattingSide;
  g.GameNoteText[n] = text;
}

void DotLines(int count) {
  for (int k = 0; k < count; ++k) Line("..");
}

// Str puts a blank before the number, so it is trimmed here for use after a bracket. ReadyLine
// relies on that blank to part "after" from the figure.
std::string Minutes(int minutes) { return platform::Trim(platform::Str(minutes)); }

void ReadyLine(int minutes) { Line("after" + platform::Str(minutes) + " minutes we're ready to go"); }

int PitcherOf(int side) { return step_detail::FielderAt(side, 1); }

// Each side's pitcher loses 15 points of both counts a unit; after a field
// delay a pitcher who had not yet thrown is kept fresh at 5.
void LowerPitchCounts(int units, bool fieldDelay) {
  auto& daily = league::DailyStatus();
  for (int side = 1; side <= kSides; ++side) {
    const int pitcher = PitcherOf(side);
    // The number indexes the count tables below, so a side without a valid pitcher is passed over.
    if (pitcher < 1 || pitcher > kLineupPlayers) continue;
    auto& permanent = daily.PermanentEPC[Z(side)][Z(pitcher)];
    auto& game = daily.GameEPC[Z(side)][Z(pitcher)];
    // Saved first, because permanent is a reference into the table and the next line overwrites
    // it. Two units cost 30 points: a count of 40 drops to 10, and one of 20 stops at 0.
    const int before = permanent;
    permanent = std::max(permanent - kEpcPerUnit * units, 0);
    game = std::max(game - kEpcPerUnit * units, 0);
    if (fieldDelay && before >= kRestedEpc && G().PitchesThrown[Z(side)][Z(pitcher)] == 0) {
      permanent = kRestedEpc;
      game = kRestedEpc;
    }
  }
}

void ConditionLines(bool byPermanentCount) {
  auto& f = Finder();
  const std::string kept = f.PitcherName;
  const auto& daily = league::DailyStatus();
  for (int side = 1; side <= kSides; ++side) {
    const int pitcher = PitcherOf(side);
    if (pitcher < 1 || pitcher > kLineupPlayers) continue;
    const int count = byPermanentCount ? daily.PermanentEPC[Z(side)][Z(pitcher)] : daily.GameEPC[Z(side)][Z(pitcher)];
    f.PitcherName = LastNameOf(side, pitcher);
    // The phrase is chosen by how far the pitches thrown run past the count. With 80 thrown and a
    // count of 65 the difference is 15, which reads " Is Very Tired".
    Line(f.PitcherName + PitcherConditionPhrase(G().PitchesThrown[Z(side)][Z(pitcher)] - count));
  }
  f.PitcherName = kept;  // the name is the condition line's only
}

const records::ScheduleGameRecord* ScheduledGame() {
  const int index = league::DailyStatus().ScheduleGameIndex;
  const auto& schedule = league::League().schedule;
  // A game that is not on the schedule gives null. ScheduledAs then answers false for both day and
  // night, which rules out the lights and the bees.
  if (index <= 0 || Z(index) >= schedule.ScheduleTable.size()) return nullptr;
  return &schedule.ScheduleTable[Z(index)];
}

bool ScheduledAs(const char* dayNight) {
  const auto* game = ScheduledGame();
  return game && game->Get(records::schedule_game::DayNight) == dayNight;
}

int BattingClubYear() {
  const int team = step_detail::SideTeam(G().BattingSide);
  const auto& table = league::League().teams.TeamTable;
  // A team outside the table gives year 0, which keeps the streaker, limited to 1969 through 1979,
  // from appearing.
  return team >= 0 && Z(team) < table.size() ? table[Z(team)].Get(records::team::Year) : 0;
}

// --- the field delay's events ---

void AnimalOnTheField() {
  const int r = R(10);
  Line(r <= 2 ? "we have a dog on the field"
       : r <= 4 ? "we have a squirrel on the field"
       : r == 5 ? "we have a dead bird on the field"
                : "we have a cat on the field");
}

void ObjectOrFanOnTheField() {
  Line("");
  const int r = R(10);
  Line(r <= 2 ? "we have a beach ball on the field"
       : r <= 5 ? "we have an extra ball on the field"
                : "we have a fan on the field");
}

struct Event {
  std::string description;
  std::string kind;
};

// A mishap that may take the place of the common event's line.
bool ReplaceWithMishap(Event& event) {
  // Trimmed and put in capitals so that the comparison with "DOME" ignores case and padding. The
  // mishaps are tried in turn and the first to hit ends the search.
  const std::string precipitation = platform::UCase(platform::Trim(G().Precipitation));
  {
    const int r = R(100);
    if (r == 1 && precipitation != "DOME") {
      WritePlayLine("sprinklers on!");
      event = {"Sprinkler malfunction ", "Sprinkler"};
      return true;
    }
  }
  {
    const int r = R(100);
    if (r == 1 && ScheduledAs("N")) {
      WritePlayLine("a bank of lights just went out!");
      event = {"Lighting malfunction ", "Lights Out"};
      return true;
    }
  }
  const int r = R(1000);
  if (r == 1 && ScheduledAs("D")) {
    const std::string& who = R(2) == 1 ? Finder().BatterName : Finder().PitcherName;
    WritePlayLine(who + " is being swarmed by bees");
    event = {"Bee swarm issue ", "Bees"};
    return true;
  }
  return false;
}

Event CommonEvent() {
  const int r = R(10);
  Event event;
  if (r <= 3) {
    static const char* const kUmpires[] = {"home plate", "first base", "second base"};
    Line(std::string("the ") + kUmpires[r - 1] + " umpire appears to be ill");
    event = {"Ill umpire ", "Ill Ump"};
  } else if (r == 4) {
    Line("there is a problem with the scoreboard");
    event = {"Scoreboard problem ", "Scoreboard"};
  } else {
    Line("there is a disturbance in the stands");
    event = {"Disturbance in stands ", "Fan Issue"};
  }
  // Has to follow the common event's line, since a mishap writes over that line. The event is
  // passed by reference, so its description and kind change along with it.
  ReplaceWithMishap(event);
  return event;
}

Event MainEvent() {
  const std::string& name = G().DescriptionBatterName;
  const int year = BattingClubYear();
  // The draw comes before the year test, so it is used up in every season and the draws after it
  // keep their places.
  if (R(1000) == 1 && year >= 1969 && year <= 1979) {
    Line("we have a streaker on the field");
    return {name + " streaker delay", "Streaker"};
  }
  if (R(500) == 1) {
    Line("they're making " + Finder().BatterName + " get a new bat!");
    Line("that one may have been illegal");
    return {name + " using illegal bat", "Illegal Bat"};
  }
  return CommonEvent();
}

// How many units a delay lasts and how many minutes that makes.
Delay DelayLength(int units) {
  Delay delay{units, 0};
  DotLines(units);
  // Each unit is worth 20 minutes, then one draw is added and another taken off. Two units with
  // draws of 5 and 12 make 40 + 5 - 12 = 33 minutes.
  delay.minutes = 20 * units;
  delay.minutes += R(20);
  delay.minutes -= R(20);
  return delay;
}

// After a rain delay the sky is clear or only threatening.
void ClearTheWeather() {
  auto& g = G();
  g.Precipitation = "None";
  if (R(10) <= 6) {
    g.Precipitation = "Threatening";
    int c = R(19);
    if (R(2) == 1) {
      // Half of the threatening skies replace the first draw with this sum: 3 + 10 - 9 = 4 makes a
      // 20 percent chance. The clamp keeps the result between 5 and 95.
      c = R(10) + 10;
      c -= R(10);
    }
    g.ChanceOfRain = 5 * std::clamp(c, 1, 19);
  }
  GetPrecipitationCode();
}

// The pitcher of record of a side that has none: the one on its mound.
void NamePitcherIfNone(std::int32_t& pitcherOfRecord, int side) {
  if (pitcherOfRecord == 0 && side >= 1 && side <= kSides) pitcherOfRecord = PitcherOf(side);
}

}  // namespace

const char* PitcherConditionPhrase(int overCount) {
  // The tests run from the highest down and the first match wins. A pitcher with 50 thrown against
  // a count of 60 is at -10, past the -7 step, so he reads " Is Ok". The leading blank lets the
  // phrase follow his name directly.
  if (overCount >= 30) return " Is Extremely Tired";
  if (overCount >= 15) return " Is Very Tired";
  if (overCount >= 1) return " Is Tired";
  if (overCount >= -7) return " Nearly Tired";
  if (overCount >= -15) return " Is Ok";
  return " Is Strong";
}

void DescribeFieldDelay() {
  auto& g = G();
  SetUmpireSound(1, kUmpireTime);
  // An animal or a stray object just adds lines ahead of the main event; the description and the
  // game note come from MainEvent alone.
  if (R(1000) == 1) AnimalOnTheField();
  if (R(3) == 1) ObjectOrFanOnTheField();
  const Event event = MainEvent();
  g.PlayDescription = event.description;

  int units = R(2);
  if (R(5) == 1) units = R(3);
  const Delay delay = DelayLength(units);
  ReadyLine(delay.minutes);
  g.PlayDescription += "(" + Minutes(delay.minutes) + " minute delay)";

  LowerPitchCounts(delay.units, true);
  ConditionLines(true);
  AddGameNote("at bat " + Minutes(delay.minutes) + " min delay, " + platform::LCase(event.kind));
}

void DescribeRainDelay() {
  auto& g = G();
  auto& f = Finder();
  f.RainDelaySide = g.BattingSide;
  f.RainDelayHappened = 1;
  SetUmpireSound(1, kUmpireTime);
  std::string weather = "raining";
  const int line = Line("we're now under a rain delay");
  const int r5 = R(5);
  // The draw blurs the line between rain and snow: with r5 at 3, a temperature of 33 brings snow
  // and 34 brings rain.
  const bool snow = g.Temperature <= r5 + 30;
  if (snow) {
    if (line != 0) WritePlayLine("we're now under a snow delay");
    weather = "snowing";
  }

  int units = R(3);
  if (R(5) == 1) units = R(7);
  // Comes after the draws, so a late delay uses the same ones as an early one but shows a single
  // dot line and costs one unit.
  if (g.Inning >= kLateInning) units = 1;
  DotLines(units);
  {
    const int r = R(5);
    if (units >= 3 && r == 1) {
      const int kind = R(10);
      Line(kind <= 2 ? "still " + weather : kind <= 4 ? "doesn't look to be clearing" : "still coming down hard");
      Line("..");
    }
  }
  int minutes = 20 * units;
  minutes += R(20);
  minutes -= R(20);
  // A late delay drops the unit-based figure for a fresh draw. If that is 4, the next line draws
  // again, and a 2 there gives 9 minutes, which stands though it is below 10.
  if (g.Inning >= kLateInning) minutes = R(15);
  if (minutes < kShortestRainDelay) minutes = R(7) + 7;
  ReadyLine(minutes);
  g.PlayDescription = std::string(snow ? "Snow delay (" : "Rain delay (") + Minutes(minutes) + " minutes)";

  LowerPitchCounts(units, false);
  ConditionLines(false);
  const std::string ordinal = g.InningOrdinal.empty() ? InningOrdinalText(g.Inning) : g.InningOrdinal;
  // Appended, so a second delay in the same game adds its own sentence after the first.
  g.RainDelayNote += "Rain delay of" + platform::Str(minutes) + " minutes in the " + ordinal + ". ";
  ClearTheWeather();
  AddGameNote("at bat " + Minutes(minutes) + " min delay, rain");
  SharedPlay().RainDelayOnPlay = 1;
  // The long wait cools both pitchers: the next play's reset lets a new one come in cold.
  f.PitcherChangePending = 1;
}

void DescribeRainOut() {
  auto& g = G();
  g.PlayDescription = "Game rained out";
  SetUmpireSound(1, kUmpireTime);
  Line("we're now under a rain delay");
  DotLines(R(4) + 1);
  if (R(3) == 1) {
    const int r = R(10);
    Line(r <= 2 ? "still raining" : r <= 4 ? "doesn't look to be clearing" : "still coming down hard");
  }
  Line("..");
  Line(R(10) <= 2 ? "and they're going to call it" : "and the umps are calling it");
  // The finder calls a rain-out only once the game counts, so it is official.
  Line("it's an official game");
  DotLines(2);

  Finder().RainOutFlag = 1;
  SharedGame().RainOut = RainOutResult::Official;  // kept in the saved game's image
  // The score stands: the side ahead wins, and both have a pitcher of record.
  const int leader = g.RunsBySide[1] > g.RunsBySide[2] ? 1 : 2;
  NamePitcherIfNone(g.WinningPitcher, leader);
  // The expression 3 - leader turns 1 into 2 and 2 into 1. A pitcher already of record is kept,
  // since just a zero is filled.
  NamePitcherIfNone(g.LosingPitcher, 3 - leader);
}

}  // namespace halvar::engine
