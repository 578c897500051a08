// The wacky single with the bases empty: a line single past the outfielder,
// or a grounder whose throw gets past the first baseman, and the batter on
// around the bases one throw at a time.
#include <string>

#include "engine/phrasing/play_lines.h"
#include "engine/core/finder_state.h"
#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/hits/hits.h"
#include "engine/results/common/grounder_calls.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/odd_plays/odd_plays_common.h"
#include "league/files/team_slots.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;
using enum ResultCode;
namespace fl = records::fielding_line;

constexpr int kBadThrowGroup = 173;  // "bad throw"
constexpr int kMostFielderDraws = 100;
constexpr int kRegularGames = 10;    // a fielder of more real games and no error is sure-handed

enum class Hit { Liner, Grounder };

struct Wacky {
  Hit ball = Hit::Liner;
  int previous = 0;          // the fielder charged with the errors of a leg
  std::string runner;        // the batter-runner's short name
  bool throwCharged = false; // the grounder's throw past first is already his error
};

bool SureHanded(int player, int position) {
  const auto* p = phrasing::GamePlayer(G().FieldingSide, player);
  if (p == nullptr || position < 1 || position > 9) return false;
  const auto line = p->Fielding(position, records::stat_set::kReal);
  return line.Get(fl::Games) > kRegularGames && line.Get(fl::Errors) == 0;
}


void MarkLine(int line, int cue, int base) {
  if (line == 0) return;
  MoveBallTo(line, base);
  if (cue == kRunnersMoveCue && PlayLineCue(line) != 0) return;
  SetPlayLineCue(line, cue);
}

// The throw's line: the ball and the covering fielder's marker both go to the
// bag itself, where the ball meets him.
void MarkThrowLine(int line, int base, int coveringFielder) {
  MarkLine(line, ThrowToBaseCue(base), base);
  if (line != 0) TargetFielderToBase(line, coveringFielder, base);
}

// --- the single ---

void SingleFlight() {
  auto& g = G();
  g.ResultCode = LineOut;  // so the flight is a line drive
  DrawFlightUntil(
      [&] {
        const int r2 = R(2), r10 = R(10);
        if (!(r2 == 1 || RangeAt(g.BallFielder) < r10)) return false;
        switch (g.BallLocation) {
          case 7: case 8: case 9: case 43: case 56: case 64: case 78: case 89: return true;
          case 1: case 3: case 4: case 5: case 6: return R(30) == 1;
          default: return false;
        }
      },
      8, 8);
}

// The outfielder who plays the ball where the cut-off left it.
void OutfielderOfTheBall() {
  auto& g = G();
  switch (g.BallLocation) {
    case 1: case 8: case 64: g.BallFielder = 8; break;
    case 3: case 4: case 9: case 43: g.BallFielder = 9; break;
    case 5: case 6: case 7: case 56: g.BallFielder = 7; break;
    case 78: g.BallFielder = R(2) == 1 ? 8 : 7; break;
    case 89: g.BallFielder = R(2) == 1 ? 9 : 8; break;
    default: break;
  }
}

void TheSingle() {
  auto& g = G();
  WritePlateAppearanceResult("S");
  CountHitInLineScore();
  CreditBattingEvent(BattingEvent::Hit);
  CountAtBat();
  PlaceBatterOnBase(1);
  SingleFlight();
  g.ResultCode = Single;
  seam::DescribeCutOff();
  const std::string direction = DirectionText(g.BallLocation);
  OutfielderOfTheBall();
  g.PlayDescription = g.DescriptionBatterName + " lined a single " + direction;
}

std::string Digit(int position) { return std::to_string(position); }

// --- the ground ball ---

void TheGrounder() {
  auto& g = G();
  Finder().GrounderForce = "M";
  for (int draw = 0; draw < kMostFielderDraws; ++draw) {
    g.BallFielder = 3 + R(3);
    if (R(10) == 1) g.BallFielder = 1;
    const int again = R(10);
    if (!(again <= 9 && SureHanded(FielderAt(g.BallFielder), g.BallFielder))) break;
  }
  g.BallLocation = g.BallFielder;
  CountAtBat();
  // The throw gets past first: an error on the thrower, who would have had the out.
  // This play's scoring decision puts the digit first ("5E").
  ChargeError({.Position = g.BallFielder, .ScoringDecision = false});
  g.ScoringDecision = Digit(g.BallFielder) + "E";
  DescribeGrounderStart();
  PhraseFieldsIt();
  PlaceBatterOnBase(1, BatterReached::OnError);
  seam::PhraseThrowOutAtFirst();
  static const char* const kWords[] = {"", "the pitcher", "the catcher", "first", "second", "third", "short"};
  const int f = g.BallFielder;
  g.PlayDescription = g.DescriptionBatterName + " grounded to " + (f >= 1 && f <= 6 ? kWords[f] : "");
}

// --- the legs ---

std::string Cell(const Wacky& w, const std::string& single, const std::string& grounder) {
  return w.ball == Hit::Liner ? single : grounder;
}

void RetrieveLine() {
  const std::string& name = G().ChasingFielderName;
  Line(R(10) <= 2 ? "picked up by " + name : name + " retrieved it");
}

void Retriever(int position, bool lastName) {
  auto& g = G();
  g.BallFielder = position;
  g.ChasingFielderName = lastName ? FielderName(position) : FielderShortName(position);
}

// The base the batter owes to errors as he reaches `base`: every base past
// the one his hit gave him.
void MarkBasesOwed(const Wacky& w, int slot, int base) {
  G().ReachedOnError[Z(slot)] = base - (w.ball == Hit::Liner ? 1 : 0);
}

void ChargeLegError(Wacky& w, bool safe) {
  // The grounder's first leg is charged to the fielder whose throw got past
  // first: that one misplay was counted when the batter reached.
  if (w.throwCharged) {
    w.throwCharged = false;
    return;
  }
  // A safe call is an out the error cost; a getaway only a base.
  ChargeError({.Position = w.previous, .PreventedOut = safe, .NewestFirst = true, .ScoringDecision = false});
  if (safe) G().ScoringDecision = Digit(w.previous) + "E";
}

// Safe at `base` (2, 3, 4 home) on an error.
void SafeOnError(Wacky& w, int base) {
  auto& g = G();
  ChargeLegError(w, true);
  SafeLine();
  const std::string d = Digit(w.previous);
  if (base == 2) {
    g.PlayDescription += ", to 2nd on error";
    NoteInBatterCell(Cell(w, "/E" + d + ",B2", "E" + d + ",B2"));
    AdvanceRunner(1);
    MarkBasesOwed(w, 2, 2);
  } else if (base == 3) {
    g.PlayDescription += ", to third on error";
    NoteInBatterCell("/E" + d + ",B3");
    AdvanceRunner(1, 2);
    MarkBasesOwed(w, 3, 3);
  } else {
    g.PlayDescription += " on error";
    NoteInBatterCell("/E" + d + ",BH");
    MarkBasesOwed(w, 1, 4);
    ScoreRunnerFrom(1);
  }
}

void OutAt(Wacky& w, int base) {
  auto& g = G();
  const int cover = base == 2 ? 4 : base == 3 ? 5 : 2;
  const std::string t = Digit(g.BallFielder);
  RecordOut({.Putout = cover, .Assists = {g.BallFielder}, .EarnedRunOut = RunnerHasResponsiblePitcher(1)});
  OutLine("out!");
  g.BaseNumber = 1;
  ClearBase();
  if (base == 2) {
    g.PlayDescription += ", out at 2nd";
    NoteInBatterCell(Cell(w, "/" + t + "4", " G" + t + "4"));
  } else if (base == 3) {
    g.PlayDescription += ", out at 3rd";
    NoteInBatterCell("/" + t + "5");
  } else {
    g.PlayDescription += ", out at home";
    NoteInBatterCell("/" + t + "2");
  }
}

void GetsAway(Wacky& w, int toBase) {
  ChargeLegError(w, false);
  NoteInBatterCell(Cell(w, "/E" + Digit(w.previous), "E" + Digit(w.previous)));
  Line(StoredPhrase(kBadThrowGroup));
  Line("and it got away from " + FielderShortName(toBase == 3 ? 4 : 5));
  Line(w.runner + (toBase == 3 ? " is going for 3rd!" : " is going for home!"));
}

void TryForHome(Wacky& w) {
  auto& g = G();
  w.previous = g.BallFielder;
  Retriever(R(5) == 1 ? 7 : 5, false);
  RetrieveLine();
  const int line = Line("throws home");
  MarkThrowLine(line, 4, 2);
  const int r = R(100);
  if (r <= 45) SafeOnError(w, 4);
  else OutAt(w, 4);
}

void TryForThird(Wacky& w) {
  auto& g = G();
  w.previous = g.BallFielder;
  int retriever = 0;
  if (w.ball == Hit::Liner) {
    const int r = R(10);
    retriever = r <= 3 ? 3 : r <= 5 ? 1 : r <= 7 ? 2 : 6;
  } else {
    retriever = R(5) == 1 ? 7 : 6;
  }
  Retriever(retriever, false);
  RetrieveLine();
  const int line = Line("throws to 3rd");
  MarkThrowLine(line, 3, 5);
  const int r = R(100);
  if (r <= 55) {
    SafeOnError(w, 3);
  } else if (r <= 97) {
    OutAt(w, 3);
  } else {
    GetsAway(w, 4);
    TryForHome(w);
  }
}

void TryForSecond(Wacky& w) {
  auto& g = G();
  w.runner = ShortNameOf(g.BattingSide, g.RunnerOnBase[1]);
  MarkLine(Line(w.runner + " is going for 2nd"), kRunnersMoveCue, 2);
  w.previous = g.BallFielder;
  Retriever(g.BallFielder, false);
  if (w.ball == Hit::Grounder) {
    const int r = R(3);
    Retriever(r == 1 && g.RunnerOnBase[3] == 0 ? 2 : 3, true);
  }
  RetrieveLine();
  const int line = Line("throws to 2nd");
  MarkThrowLine(line, 2, 6);
  const int r = R(100);
  if (r <= 50) {
    SafeOnError(w, 2);
  } else if (r <= 92) {
    OutAt(w, 2);
  } else {
    GetsAway(w, 3);
    TryForThird(w);
  }
}

}  // namespace

void ResolveWackySingle() {
  auto& g = G();
  auto& f = Finder();
  if (g.DescriptionBatterName.size() < 2) g.DescriptionBatterName = f.BatterName;
  g.InitialResultCode = g.ResultCode;
  g.ResultCode = GroundBall;
  if (R(100) <= 26) g.ResultCode = Single;
  if (f.HitsPer1000 < R(150)) g.ResultCode = GroundBall;

  Wacky w;
  w.ball = g.ResultCode == Single ? Hit::Liner : Hit::Grounder;
  if (w.ball == Hit::Liner) TheSingle();
  else TheGrounder();
  w.throwCharged = w.ball == Hit::Grounder;

  // The ball gets past.
  SharedPlay().WackyFirstFielder = g.BallFielder;
  SharedPlay().WackyBallLocation = g.BallLocation;
  if (w.ball == Hit::Liner && SureHanded(FielderAt(g.BallFielder), g.BallFielder)) return;  // an ordinary single
  const int pastPlayer = FielderAt(g.BallFielder);
  g.ChasingFielderName = FielderShortName(g.BallFielder);
  int line = 0;
  if (w.ball == Hit::Liner) {
    line = Line("and it got past " + g.ChasingFielderName + "!");
  } else {
    Line(StoredPhrase(kBadThrowGroup));
    line = Line("and it got past " + FielderShortName(3));
  }
  MarkLine(line, kRunnersMoveCue, 1);
  w.previous = g.BallFielder;
  if (w.ball == Hit::Liner) {
    switch (g.BallLocation) {
      case 7: case 78: g.BallFielder = 6 + R(2); break;
      case 8: g.BallFielder = 6 + R(3); break;
      case 9: case 89: g.BallFielder = 7 + R(2); break;
      default: break;
    }
    if (SureHanded(pastPlayer, g.BallFielder)) g.BallFielder = w.previous;
  }
  TryForSecond(w);
}

}  // namespace halvar::engine
