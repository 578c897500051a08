// The opening lines of a line drive: the fielder's move decided first, then
// the liner word or the batter's line, the single called as such, and the
// well-hit remark on a liner to the outfield.
#include "engine/core/finder_state.h"
#include "engine/phrasing/openings.h"

#include "engine/phrasing/openings_common.h"
#include "league/files/league_state.h"
#include "records/league_rules_record.h"

namespace halvar::engine {

using enum ResultCode;

using namespace openings;

namespace {

bool DiveRuleOn() {
  return league::League().rules.LeagueRules.Get(records::league_rules::DiveAndRiskyPlayManager) == 1;
}

// Step 3: how the fielder goes for the ball.
void DecideMove(double rating) {
  // Sets at most a proposal for the fielder's move; Vetoes may still take it back. Many branches
  // make their draws before testing them, so moving a draw into a condition would change how many
  // are used.
  auto& g = G();
  const ResultCode& code = g.ResultCode;
  const int f = g.BallFielder;
  const int at = g.BallLocation;
  if (code == FlyOut || code == FlyOutError) {
    if (Finder().FlyDepth == "L") {
      if (at != f) {
        const int d = R(10);
        const int e = R(10);
        // With a rating of 7 this is 1/10 x 7/10, or 7 percent. Here a better fielder dives more
        // often, while on singles, extra-base hits and home runs the comparison turns round and a
        // lower rating favours the move.
        if (d == 1 && rating >= e) g.DiveFlag = 1;
      }
    } else if (Finder().FlyDepth == "L+") {
      const int d = R(10);
      const int e = R(10);
      if (d == 1 && rating >= e) g.LeapFlag = 1;
    } else if (Finder().FlyDepth == "L++") {
      g.DiveFlag = 0;
      g.LeapFlag = 0;
    }
  } else if (code == LineOut || code == LineOutError) {
    if (at == f && f <= 6) {
      const int a = R(10);
      const int b = R(5);
      const int c = R(10);
      if (a == 1 || (b == 1 && rating >= c)) g.LeapFlag = 1;
    } else if (at != f) {
      if (R(3) == 1) g.DiveFlag = 1;
    }
    {
      const int a = R(3);
      const int b = R(10);
      // Gives the pitcher a further chance to leap, provided no dive has been chosen. Both draws
      // are made for the other fielders too.
      if (g.DiveFlag == 0 && f == 1 && a == 1 && rating < b) g.LeapFlag = 1;
    }
    if (const int a = R(100); f >= 7 && a <= 30) g.DiveFlag = g.LeapFlag = 0;
    // With the rule on, an outfielder's move has to survive two vetoes of 30 percent, so 0.7 x
    // 0.7, or 49 percent, remain; with it off, 70 percent do. The draw is made in both cases.
    if (const int a = R(100); DiveRuleOn() && f >= 7 && a <= 30) g.DiveFlag = g.LeapFlag = 0;
  } else if (code == Single) {
    const int a = R(5);
    const int b = R(2);
    // Lets 1 - 0.8 x 0.5, or 60 percent, of singles to outfielders through, but only 20 percent of
    // those to infielders. Inside, a ball at the infielder can bring a leap, one away from him a
    // dive, and an outfielder can only come in.
    if (a == 1 || (b == 1 && f >= 7)) {
      if (f <= 6 && at == f) {
        const int c = R(10);
        const int d = R(3);
        const int e = R(10);
        if (c == 1 || (d == 1 && rating < e)) g.LeapFlag = 1;
      } else if (f <= 6) {
        const int c = R(8);
        const int d = R(3);
        const int e = R(10);
        const int h = R(3);
        if (c == 1 || (d == 1 && rating < e) || h == 1) g.DiveFlag = 1;
      } else if (f <= 9) {
        g.DiveFlag = 0;
        const int c = R(100);
        const int d = R(3);
        const int e = R(10);
        if (c <= 40 || (d == 1 && rating < e)) g.ComingInFlag = 1;
      }
    }
  } else if (code == Double || code == Triple) {
    if (at == f && f >= 7) g.ComingInFlag = 1;
    if (R(3) == 1) {
      const int a = R(4);
      const int b = R(5);
      const int c = R(10);
      // A dive replaces the coming-in move set just above, so the two are not told together on a
      // double or triple.
      if (a == 1 || (b == 1 && rating < c)) {
        g.LeapFlag = 0;
        g.DiveFlag = 1;
        g.ComingInFlag = 0;
      }
    }
  } else if (code == HomeRun) {
    const int a = R(10);
    const int b = R(3);
    const int c = R(10);
    if (a == 1 || (b == 1 && rating <= c)) {
      g.DiveFlag = 0;
      g.LeapFlag = 1;
      g.ComingInFlag = 0;
    }
  }
}

// Step 4: the vetoes.
void Vetoes() {
  auto& g = G();
  const int f = g.BallFielder;
  if (g.DoubleHitKind == DoubleType::Hustle && g.ResultCode == Double) g.DiveFlag = g.LeapFlag = 0;
  // The chance in percent that the whole move is dropped. Infielders get 10 added: fielder 3 ends
  // at 25, 4 at 40, 5 at 50 and 6 at 10, while 7 and 8 keep 15 and 20 and 9 has none.
  int chance = f == 3 ? 15 : f == 4 ? 30 : f == 5 ? 40 : f == 7 ? 15 : f == 8 ? 20 : 0;
  if (f <= 6) chance += 10;
  if (R(100) <= chance) g.DiveFlag = g.LeapFlag = g.ComingInFlag = 0;
  // The pitcher loses a dive or leap four times in five, on top of the veto above.
  if (const int a = R(5); f == 1 && a < 5) g.DiveFlag = g.LeapFlag = 0;
  if (g.ResultCode == Single && g.ComingInFlag == 1) g.DiveFlag = 0;
}

// Step 5: the liner word.
std::string LinerWord() {
  // Weights are 2 for "lined", 2 for SP(370), 3 for the table and 3 for SP(40). Within the table
  // branch, draws 15 to 20 give "lined" again, which keeps e - 1 inside the fourteen entries.
  const int d = R(10);
  if (d <= 2) return "lined";
  if (d <= 4) return SP(370);
  if (d <= 7) {
    static const char* const kWords[] = {"hard line drive", "it's roped hard", "line shot",   "there's a shot",
                                         "it's ripped",     "it's lashed",     "it's drilled", "it's a rifle shot",
                                         "it's a bullet",   "it's a screamer", "hard smash",   "hard liner",
                                         "laced",           "lashed"};
    const int e = R(20);
    return e <= 14 ? kWords[e - 1] : "lined";
  }
  return platform::RTrim(SP(40));
}

// The flag decides who follows "by". In the first call w may be "he", which cannot stand there, so
// the batter's name is used; in the second call w is his first name and fits each form.
std::string BatterLine(const std::string& w, bool firstName) {
  const std::string& name = Finder().BatterName;
  switch (R(10)) {
    case 1: return w + " hits a liner";
    case 2: return w + " lines it";
    case 3: return "lined by " + (firstName ? w : name);
    case 4: return firstName ? w + " hits a line shot" : "line shot by " + name;
    case 5: return w + " lines one";
    default: return w + " " + SP(256);
  }
}

}  // namespace

void DescribeLineDriveStart() {
  auto& g = G();
  const ResultCode& code = g.ResultCode;
  // 1. the crowd on the next line
  const bool crowd = code == Double || code == Triple || code == HomeRun ||
                     (code == LineOut && g.BallFielder >= 7 && g.BallLocation != g.BallFielder) ||
                     (code == Single && g.BattingSide == 2);
  if (crowd) {
    const int next = g.PlayLineCount + 1;
    // These are set in turn, so the last match counts. For side 2, sound 61 normally needs an
    // outfielder, but a home run gets it whoever the fielder is.
    if (g.BattingSide == 1) SetCrowdSound(next, 70);
    if (g.BattingSide == 2 && g.BallFielder >= 7) SetCrowdSound(next, 61);
    if (code == HomeRun && g.BattingSide == 2) SetCrowdSound(next, 61);
  }
  // 2. set-up
  g.LeapFlag = g.DiveFlag = g.ComingInFlag = g.MayDropFlag = 0;
  std::string w = Finder().BatterName;
  if (const int d = R(5); g.PlayByPlayBiasSide == g.BattingSide && d == 1) {
    w = FirstNameOf(g.BattingSide, g.CurrentBatter);
  }
  g.ChasingFielderName = LastNameOf(g.FieldingSide, FielderAt(g.BallFielder));
  // Stored in the shared state as well as handed to DecideMove, which compares it with its draws.
  g.ChasingFielderRating = FielderRating(g.BallFielder);
  const double rating = g.ChasingFielderRating;
  // 3. and 4.
  DecideMove(rating);
  // Has to follow DecideMove, since it only clears flags.
  Vetoes();
  // 5. and 6.
  std::string o = LinerWord();
  // A liner to an outfielder that is not shallow counts as one to the outfield, and one time in
  // four its word is replaced from SP(252).
  if (g.BallFielder >= 7 && g.BallFielder <= 9 && Finder().FlyDepth != "S") {
    if (R(4) == 1) o = SP(252);
    g.LinerToOutfield = true;
  }
  // Counted after the vetoes, so zero means that no move is left to tell; only then may a single
  // be called outright in step 8.
  const int moves = g.DiveFlag + g.LeapFlag + g.ComingInFlag;
  // 7. where the opening goes
  PlaceOpening(7, true);
  // 8. the form of the opening
  const std::string L = Location();
  const std::string& N = g.ChasingFielderName;
  // Forms 1 to 3 come up one time in twenty each, the last branch 17 times. As in the other
  // openings, Write replaces the current line and Append starts a new one.
  const int form = R(20);
  if (form == 1) {
    if (g.BatterNamed == 1) w = "he";
    Write(BatterLine(w, false));
    if (const int d = R(5); g.PlayByPlayBiasSide == g.BattingSide && d == 1) {
      w = FirstNameOf(g.BattingSide, g.CurrentBatter);
      // Replaces the line just written with one that uses the first name, also when that line said
      // "he".
      Write(BatterLine(w, true));
    }
    Append(L);
  } else if (form == 2) {
    if (code == LineOut && g.BallFielder <= 6) {
      Write(o + " " + L);
    } else {
      Write(o + "..");
      Append(L);
    }
  } else if (form == 3) {
    Write(o + " " + L);
    // A ball straight at the fielder names him, and FielderNamed records it.
    if (g.BallFielder == g.BallLocation) {
      Write(R(10) == 1 ? o + " towards " + N : o + " to " + N);
      g.FielderNamed = 1;
    }
  } else {
    Write(o + " " + L);
    if (g.BatterNamed == 1) w = "he";
    const int e = R(10);
    const int f = R(3);
    // For an unnamed batter this passes 1 - 2/3 x 0.3, or 80 percent of the time; for a named one,
    // one time in three.
    if (f == 1 || (g.BatterNamed == 0 && e <= 7)) Write(w + " " + SP(256) + " " + L);
    if (const int d = R(2); code == Single && moves == 0 && d == 1) {
      const int v = R(10);
      const std::string verb = v == 1 ? "drills" : v == 2 ? "rips" : "lines";
      const std::string hit = R(10) <= 3 ? "a single" : "a base hit";
      // Records that the hit has been told. The line then replaces whichever liner text stood
      // there.
      g.HitCalled = 1;
      Write(w + " " + verb + " " + hit + " " + L);
    }
  }
  // 9. the home crowd on the current line
  if (g.BallFielder != g.BallLocation && g.BattingSide == 2 && CrowdSound(g.PlayLineCount) != 61) {
    // Sound 61 on the current line is left alone; any other gives way to 60 with a level that
    // varies from call to call.
    SetCrowdSound(g.PlayLineCount, 60);
    SetCrowdLevel(g.PlayLineCount, 0.22 + 0.25 * formulas::RandomValue());
  }
  // 10. the well-hit remark and going back
  if (code != LineOut && code != Single && g.BallFielder >= 7 &&
      (code == HomeRun || (g.DiveFlag == 0 && g.ComingInFlag == 0))) {
    const bool groundDouble = code == Double && g.DoubleHitKind != DoubleType::Fly;
    const bool flyTriple = code == Triple && g.DoubleHitKind == DoubleType::Fly;
    if (!groundDouble && !flyTriple) {
      const int d = R(10);
      Append(d == 1   ? std::string("well hit")
             : d == 2 ? std::string("it's well hit")
             : d == 3 ? std::string("this ball is well hit")
             : d == 4 ? std::string("this one is well hit")
                      : SP(56));
    }
    // One joined test: its four draws are made whatever the code.
    const int a = R(2);
    const int b = R(10);
    const int c = R(2);
    const int d = R(2);
    // A home run goes back unless a is 2 and b is 10, so 95 percent of the time; a fly out does so
    // half the time.
    const bool goBack = ((code == FlyOut || code == HomeRun) && a == 1) || (code == HomeRun && b <= 9) ||
                        (code == Double && g.DoubleHitKind == DoubleType::Fly && c == 1) ||
                        (code == Triple && g.TripleHitKind == TripleHitKind::Fly && d == 1);
    if (goBack) PhraseGoingBack();
  }
  // 11.
  if (code == HomeRun && g.BattingSide == 2) SetCrowdSound(g.BattedBallLine, 61);
  // 12. the pickers
  if (g.ComingInFlag == 1) PhraseComingIn();
  // Tested separately from the other moves, so each flag that is still set gets its own phrase, in
  // the order coming in, dive, leap.
  if (g.DiveFlag == 1) PhraseDives();
  if (g.LeapFlag == 1) PhraseLeaps();
}

}  // namespace halvar::engine
