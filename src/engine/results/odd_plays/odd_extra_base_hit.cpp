// The odd extra-base hit with the bases empty: a double or a triple, and the
// batter's try for one more base.
#include <initializer_list>
#include <string>

#include "engine/core/finder_state.h"
#include "engine/phrasing/openings.h"
#include "engine/core/game_services.h"
#include "engine/core/step_internal.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/results/hits/hits.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/odd_plays/odd_plays_common.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "engine/scoring/scoring.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;
using enum ResultCode;
namespace bl = records::batting_line;
namespace pl = records::player;

constexpr int kPassesSecondGroup = 219;
constexpr int kPassesThirdGroup = 220;
constexpr int kArrivesGroup = 300;

enum class Hit { Double, Triple };

// The location's words of this play's lines (MessageText).
std::string LocationWords(int location) {
  switch (location) {
    case 56: return "between short and third";
    default: return DirectionText(location);  // the hit's table is the common one otherwise
  }
}

bool Among(int value, std::initializer_list<int> list) {
  for (int v : list)
    if (v == value) return true;
  return false;
}

// A forced line down the first base line now and then, then the hit's own acceptance.
template <class Accepts>
void LineDriveFlight(Accepts accepts) {
  auto& g = G();
  g.ResultCode = LineOut;
  DrawFlightUntil(
      [&] {
        if (R(100) == 1) g.BallLocation = 30;
        return accepts(g.BallLocation);
      },
      7, 70);
}

void SetMessageText() { league::League().MessageText = LocationWords(G().BallLocation); }

// "<name> tripled off the wall in left center": "to" becomes "in ".
std::string OffTheWallText(const char* verb) {
  std::string where = league::League().MessageText;
  if (where.rfind("to", 0) == 0) where = "in " + where.substr(where.size() >= 3 ? 3 : where.size());
  return G().DescriptionBatterName + verb + where;
}

void NameBallFielder() { G().ChasingFielderName = FielderName(G().BallFielder); }

void TripleFlightAndDescription() {
  auto& g = G();
  const bool fly = R(2) == 1;
  if (fly) {
    g.ResultCode = FlyOut;
    DrawOneFlight();
    g.ResultCode = Triple;
    Finder().FlyDepth = "L+";
    seam::DescribeTripleFlyBall();
  } else {
    LineDriveFlight([](int at) {
      if (Among(at, {30, 50, 70, 90})) return true;
      if (Among(at, {7, 8, 9})) return R(5) == 1;
      if (Among(at, {78, 89})) return R(3) == 1;
      return false;
    });
    g.ResultCode = Triple;
    seam::DescribeTripleLineDrive();
  }
  SetMessageText();
  g.PlayDescription = fly ? g.DescriptionBatterName + " tripled"
                          : g.DescriptionBatterName + " lined a triple " + league::League().MessageText;
  if (SharedPlay().OffTheWall == 1) g.PlayDescription = OffTheWallText(" tripled off the wall ");
  g.BaseNumber = 2;
  ClearBase();
  PlaceBatterOnBase(3);
  NameBallFielder();
}

ExtraBaseBallType DoubleKind() {
  const auto* batter = phrasing::GamePlayer(G().BattingSide, G().CurrentBatter);
  const int running = batter ? batter->Get(pl::BaseRunningRating) : 0;
  const int homeRuns = batter ? batter->RealBattingTotals().Get(bl::HomeRuns) : 0;
  using enum ExtraBaseBallType;
  ExtraBaseBallType kind = LineDrive;
  if (R(5) == 1) kind = Fly;
  {
    const int a = R(4), b = R(2);
    if (running >= 6 + a && b == 1) kind = LineDrive;
  }
  {
    const int a = R(30), b = R(3);
    if (homeRuns > 30 + a && b == 1) kind = LineDrive;
  }
  {
    const int a = R(2), b = R(5);
    if (running >= 8 + a && b == 1) kind = Ground;
  }
  if (kind == Ground && G().InfieldAlignment == InfieldAlign::Guard) kind = Fly;  // the lines are guarded
  return kind;
}

void DoubleFlightAndDescription() {
  auto& g = G();
  auto& shared = SharedPlay();
  shared.ExtraBaseBallType = DoubleKind();
  shared.ReachesWall = false;
  const ExtraBaseBallType kind = shared.ExtraBaseBallType;
  std::string verb;
  if (kind == ExtraBaseBallType::Fly) {
    g.ResultCode = FlyOut;
    DrawOneFlight();
    g.ResultCode = Double;
    Finder().FlyDepth = "L+";
    shared.ReachesWall = true;
    seam::DescribeWallCarom();
    verb = " doubled ";
  } else if (kind == ExtraBaseBallType::LineDrive) {
    g.BallLocation = 0;
    LineDriveFlight([](int at) {
      if (Among(at, {30, 50})) return true;
      if (Among(at, {70, 90})) return R(4) == 1;
      if (Among(at, {78, 89})) return R(2) == 1;
      if (Among(at, {7, 8, 9})) return R(30) == 1;
      return false;
    });
    shared.ReachesWall = true;
    g.ResultCode = Double;
    seam::DescribeExtraBaseHit();
    verb = " lined a double ";
  } else {
    Finder().GrounderForce = "L";
    g.BallLocation = 30;
    g.BallFielder = 3;
    if (R(2) == 1) {
      g.BallLocation = 50;
      g.BallFielder = 5;
    }
    DescribeGrounderStart();
    shared.ReachesWall = false;
    seam::SetDoubleFielder();
    g.ResultCode = Double;
    verb = " grounded a double ";
  }
  PlaceBatterOnBase(2);
  SetMessageText();
  g.PlayDescription = g.DescriptionBatterName + verb + league::League().MessageText;
  if (shared.OffTheWall == 1) g.PlayDescription = OffTheWallText(" doubled off the wall ");
  NameBallFielder();
}

// Sets the named fielder before his line (BallFielder and his name).
std::string Named(int position) {
  G().BallFielder = position;
  G().ChasingFielderName = FielderName(position);
  return G().ChasingFielderName;
}

enum class Try {
  BackToThird,   // the triple: safe back at third or out there
  Home,          // the triple's rundown: home or out at home
  BackToSecond,  // the double: safe back at second or out there
  RundownToSecond,
  Third,         // the double's rundown: safe at third or out going there
};

Try TheTry(Hit hit) {
  const std::string& batter = Finder().BatterName;
  const int v = R(10);
  if (hit == Hit::Triple) {
    PhraseLine(batter, kPassesThirdGroup);
    if (v >= 4) {
      Line(G().ChasingFielderName + " fires to 3rd");
      Line(batter + " is heading back to 3rd");
      return Try::BackToThird;
    }
    Line("he's going for home!");
    Line("he changed his mind");
    if (v == 1) {
      Line("he's hustling back to 3rd");
      Line(G().ChasingFielderName + " fires to 3rd!");
      return Try::BackToThird;
    }
    Line("they have him in a rundown!");
    const std::string catcher = Named(2);
    Line("he's hustling back to 3rd");
    Line(catcher + " fires to 3rd");
    if (v == 2) return Try::BackToThird;
    Line("now " + batter + " is going home");
    if (R(3) == 1) {
      Line("back to 3rd");
      Line("back towards the plate");
    }
    Line(Named(5) + " throws home");
    Named(2);
    return Try::Home;
  }
  PhraseLine(batter, kPassesSecondGroup);
  if (v >= 4) {
    Line(G().ChasingFielderName + " fires to 2nd");
    return Try::BackToSecond;
  }
  Line("he's going for 3rd");
  Line("he changed his mind");
  if (v == 1) {
    Line("he's hustling back to 2nd");
    Line(G().ChasingFielderName + " fires to 2nd!");
    Line(batter + " is heading back to 2nd");
    return Try::BackToSecond;
  }
  Line("they have him in a rundown!");
  const std::string third = Named(5);
  Line("he's hustling back to 2nd");
  Line(third + " fires to 2nd");
  if (v == 2) return Try::RundownToSecond;
  Line("now " + batter + " is going to 3rd");
  if (R(3) == 1) {
    Line("back to 2nd");
    Line("back to 3rd");
  }
  Line(Named(3) + " throws to 3rd");
  Named(5);
  return Try::Third;
}

void SafeAndClose() {
  PhraseLine(Finder().BatterName, kArrivesGroup);
  SafeLine();
  Line("that was close");
}

// The triple's rundown ends at home: an inside-the-park home run, credited
// as one while the play keeps the triple's code.
void InsideTheParkHomeRun() {
  auto& g = G();
  PhraseLine(Finder().BatterName, kArrivesGroup);
  Line(FielderName(2) + " makes the tag");
  SafeLine();
  Line("that was close");
  // The run's note reads as the home run it is.
  g.InsideParkHomeRun = 1;
  ScoreRunnerFrom(3);
  g.PlayDescription += " on throw";
  WithdrawBattingEvent(BattingEvent::Triple);
  CreditBattingEvent(BattingEvent::HomeRun);
  WritePlateAppearanceResult("HR");
  const auto* batter = phrasing::GamePlayer(g.BattingSide, g.CurrentBatter);
  const std::string shortName = batter ? platform::Trim(batter->Get(pl::ShortName)) : std::string();
  const std::string ordinal = g.InningOrdinal.empty() ? InningOrdinalText(g.Inning) : g.InningOrdinal;
  AddHomeRunNote(g.BattingSide, HomeRunNoteText(shortName, BatterHomeRunsToDate(g.BattingSide, g.CurrentBatter, Playoff()),
                                                Finder().PitcherName,
                                                HomeRunsAllowedToDate(g.FieldingSide, g.CurrentPitcher, Playoff()), ordinal, 0));
}

// The double's rundown ends at third: the double becomes a triple.
void StretchedToThird() {
  auto& g = G();
  g.PlayDescription += ", to 3rd on throw";
  PhraseLine(Finder().BatterName, kArrivesGroup);
  Line(FielderName(5) + " makes the tag");
  SafeLine();
  Line("that was close");
  AdvanceRunner(2);
  WithdrawBattingEvent(BattingEvent::Double);
  CreditBattingEvent(BattingEvent::Triple);
  WritePlateAppearanceResult("T");
}

struct OutCall {
  const char* ending;
  int base;       // the batter's base when the try began
  bool tagLine;   // the tagger's own line
  int tagger;
};

void PutOut(Hit hit, Try t) {
  auto& g = G();
  OutCall call{", out off 2nd", 2, false, 4};
  if (t == Try::BackToThird) call = {", out off 3rd", 3, false, 5};
  if (t == Try::Home) call = {", out at home", 3, true, 2};
  if (t == Try::Third) call = {", out off 2nd", 2, true, 5};
  g.PlayDescription += call.ending;
  PhraseLine(Finder().BatterName, kArrivesGroup);
  if (call.tagLine) Line(FielderName(call.tagger) + " makes the tag");
  OutLine(R(2) == 1 ? "out!" : "they got him!");
  const bool earned = RunnerHasResponsiblePitcher(call.base);
  g.BaseNumber = call.base;
  ClearBase();
  // The assist: the relay man on the triple (after his draw), the thrower the
  // lines name on the double's rundowns, the fielder of the ball back to second.
  int assist = g.BallFielder;
  if (hit == Hit::Triple) {
    g.BallFielder = R(2) == 1 ? 6 : 4;
    assist = g.BallFielder;
  } else if (t == Try::RundownToSecond) {
    assist = 5;
  }
  // Going on to third the out is scored 5-3, the third baseman's assist and
  // the first baseman's putout, though the lines have the throw the other way.
  int putout = call.tagger;
  if (t == Try::Third) {
    assist = 5;
    putout = 3;
  }
  RecordOut({.Putout = putout, .Assists = {assist}, .EarnedRunOut = earned});
  NoteInBatterCell("/" + std::to_string(assist) + std::to_string(putout));
}

}  // namespace

void ResolveOddExtraBaseHit() {
  const Hit hit = R(10) == 1 ? Hit::Triple : Hit::Double;
  CountHitInLineScore();
  CreditBattingEvent(BattingEvent::Hit);
  CreditBattingEvent(hit == Hit::Triple ? BattingEvent::Triple : BattingEvent::Double);
  WritePlateAppearanceResult(hit == Hit::Triple ? "T" : "D");
  CountAtBat();
  if (hit == Hit::Triple) TripleFlightAndDescription();
  else DoubleFlightAndDescription();

  const Try t = TheTry(hit);
  if (R(2) == 1) {
    if (t == Try::Home) InsideTheParkHomeRun();
    else if (t == Try::Third) StretchedToThird();
    else SafeAndClose();
  } else {
    PutOut(hit, t);
  }
}

}  // namespace halvar::engine
