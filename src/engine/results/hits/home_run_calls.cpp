// The three calls of a home run: the ordinary fly-ball call, the home-town
// announcer's signature calls and the ball that bounced over the fence. The
// signature calls are the house's own words, each kept to its place in the
// cascade, its draw and its city or season.
#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/hits/hit_common.h"
#include "engine/results/hits/hits_internal.h"

namespace halvar::engine::hits {

using enum ResultCode;

namespace {

// Compares the start of the city only, so longer names that begin the same way match too. A
// shorter or empty city simply fails to match.
bool CityStarts(std::string_view name) {
  const std::string city = TeamCity(BattingTeamNumber());
  return city.compare(0, name.size(), name) == 0;
}

void AppendAll(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) Append(line);
}

// Often stops after the leap itself or the phrase that follows. Otherwise it either pretends the
// catch was made and takes it back, or lets the ball go off the top of the wall.
void LeapAtTheWall() {
  auto& g = G();
  PhraseLeaps();
  if (R(2) != 1) return;
  Append(Phrase(71));
  if (phrasing::BiasSide() == g.BattingSide) Bang();
  if (R(10) != 1) return;
  if (R(10) == 1) {
    // Written over the phrase just added, so the false catch stands in its place until the next
    // line undoes it.
    Replace("and makes the catch!");
    PhraseHoldOn();
    Append(R(10) <= 3 ? "it's off his glove" : "he couldn't bring it back in");
  } else {
    if (R(2) == 1) Append("off the top of the wall");
    else Replace("off the top of the wall");
    if (R(500) == 1) Replace("off his head!");
    Append("and over the fence!");
  }
  // Leaves an empty line for the closing call, which the caller writes with Replace; without it
  // "and over the fence!" would be overwritten.
  RaiseLine();
}

// The whole ending of a ball with depth "L++"; the caller returns right after it, so no leap or
// closing call follows.
void TapeMeasureCall() {
  auto& g = G();
  const int a = R(4);
  // The fielder goes back only if that has not been said in this play and he has not hit the wall.
  if (a == 1 && g.GoingBackSaid == 0 && g.WallCrashFlag != 1)
    Append(WithSubject(NameBallFielder(g.BallFielder), PhraseRTrimmed(52)));
  Append("..");
  if (ParkKey() == "FultoAtlan") {
    const int b = R(5);
    if (b == 1 && g.BattingSide == 2) Append("this little park can't hold it!");
  }
  Append(R(10) == 1 ? "way out of here!" : Phrase(53));
}

}  // namespace

// Writes the opening, then takes one of three ways out: the tape-measure ending, a rare short call
// for a ball down the line, or the leap and closing call. It is also the fallback of the home-town
// calls.
void CallFlyBallHomeRun() {
  auto& g = G();
  auto& f = Finder();
  if (g.BattingSide == 2) CrowdSound(61, g.PlayLineCount + 1);
  if (R(10) == 1) {
    // A line drive is brought down to the ordinary depth. That rules out the tape-measure ending
    // here and also the extra feet Distance would add later.
    f.FlyDepth = "L+";
    DescribeLineDriveStart();
  } else {
    DescribeFlyBallStart();
  }
  if (f.FlyDepth == "L++") {
    TapeMeasureCall();
    return;
  }
  NameBallFielder(g.BallFielder);
  {
    const int a = R(100);
    if (g.ResultCode == HomeRun && (g.BallLocation == 70 || g.BallLocation == 90) && f.FlyDepth == "L+" && a <= 2) {
      Append(Phrase(43));
      AppendAll({"it is", "..", "gone"});
      return;
    }
  }
  if (g.LeapFlag == 1) LeapAtTheWall();
  // The closing call below replaces the current line, so the opening needs an empty line after it.
  // After a leap this step is left to LeapAtTheWall.
  if (g.LeapFlag != 1) RaiseLine();
  const int bias = phrasing::BiasSide();
  // From here on each Replace overwrites the one before: the wall crash wins over the phrase, and
  // the batter's name wins over both.
  if (bias == g.FieldingSide) Replace(R(10) <= 2 ? "outta here" : "gone");
  else Replace(Phrase(44));
  if (g.WallCrashFlag == 1) Replace("Home Run!");
  const int b = R(5);
  if (b == 1 && bias == g.BattingSide) Replace("Home Run for " + Finder().BatterName + "!");
}

// A cascade of rare calls: each has its own draw, the first that fits ends it, and the ordinary
// call takes what is left. A call placed earlier therefore lowers the chance of those after it.
void CallHomeTeamHomeRun() {
  auto& g = G();
  if (g.BattingSide == 2) CrowdSound(61, g.PlayLineCount + 1);
  if (R(100) == 1) {
    DescribeFlyBallStart();
    AppendAll({"that ball", "is", "long gone"});
    Append(Phrase(44));
    return;
  }
  {
    const int a = R(200), b = R(3);
    // One draw in 200 gives this call to any team; a batting team from Milwaukee also gets it when
    // b is 1.
    if (a == 1 || (b == 1 && CityStarts("Milwaukee"))) {
      DescribeFlyBallStart();
      AppendAll({"carry", "carry", "keep on carrying", "gone"});
      return;
    }
  }
  const int year = BattingTeamYear();
  const int team = BattingTeamNumber();
  // Writes the opening and then the lines, so nothing may be written before a call is chosen. It
  // returns nothing, which lets "return told(...)" leave the function in one step.
  const auto told = [](std::initializer_list<std::string_view> lines) {
    DescribeFlyBallStart();
    AppendAll(lines);
  };
  if (R(100) == 1) return told({"deep", "deeper", "at the wall", "gone!"});
  if (R(100) == 1) return told({"wave goodbye", "to that one"});
  if (R(500) == 1) return told({"Home Run!", "oh my!", "that one is headed", "for the parking lot!"});
  if (R(500) == 1) return told({"so long, baseball, it was nice knowing you!"});
  if (R(500) == 1) return told({"that ball is history!"});
  if (R(500) == 1) return told({"you folks out past the fence, open your windows", "here it comes!"});
  {
    const int a = R(50);
    // Needs the city, a team season from 1937 to 1963 and the draw together; one time in two the
    // line just written is swapped for the other wording.
    if (a == 1 && CityStarts("New York") && year >= 1937 && year <= 1963) {
      told({"A towering blast!"});
      if (R(2) == 1) Replace("A wallop to remember!");
      return;
    }
  }
  {
    const int a = R(10);
    if (a == 1 && team < 40 && CityStarts("Chicago") && year >= 1941 && year <= 1981)
      return told({"Up, up and out of here!"});
  }
  {
    const int a = R(100);
    if (a == 1 && team < 40 && CityStarts("Montreal")) return told({"Launched, and it's long gone!"});
  }
  {
    const int a = R(50);
    // The bases still show the runners here, since the runs are scored only after the call.
    if (a == 1 && g.BasesOccupied == "123") return told({"four runs on one swing", "it's a GRAND SLAM! "});
  }
  // This writes its own opening, which is why no branch above may write anything unless it
  // returns.
  CallFlyBallHomeRun();
}

void CallBouncedHomeRun() {
  auto& g = G();
  DescribeLineDriveStart();
  Append(Phrase(57));
  NameBallFielder(g.BallFielder);
  RaiseLine();
  PhraseGoingBack();
  Append("it bounced over the fence!");
  Append(Phrase(44));
  // The batter's name replaces the closing phrase only when the announcer favors the batting side
  // and the draw is 1.
  const int a = R(5);
  if (a == 1 && phrasing::BiasSide() == g.BattingSide) Replace("Home Run for " + Finder().BatterName + "!");
}

}  // namespace halvar::engine::hits
