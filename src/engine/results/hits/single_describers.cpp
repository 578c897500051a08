// The single's lines by kind (line drive, bloop, grounder, pop-up, high hop),
// the outfielder's throw back in, the missed cut-off and the closing lines.
#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/running/continuation.h"
#include "engine/running/relay_fielder.h"
#include "engine/results/hits/hit_common.h"
#include "engine/results/hits/hits.h"
#include "engine/results/hits/hits_internal.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine {

using namespace hits;

namespace {

// True when the play's shared single kind matches. FinishSingle rests on these tests, since each
// kind closes with its own lines.
bool KindIs(SingleHitKind kind) { return G().SingleHitKind == kind; }

// The cheer of a hit by the home side, louder with a runner in scoring position,
// and the groan when the home side is in the field.
void HitCrowd(bool groanToo) {
  HomeCheer(0.8, 1.0);
  if (groanToo && G().FieldingSide == 2) {
    CrowdSound(70);
    CrowdLevel(0.4);
  }
}

// Stored phrase 65, or 258 one time in twenty.
void OverHisHead() {
  Append(Phrase(65));
  if (R(20) == 1) Replace(Phrase(258));
}

}  // namespace

// --- the line drive ---

void DescribeCutOff() {
  // Tells the line drive from the flags as they stand. A leap cancels the dive and the coming-in,
  // and a dive cancels the coming-in, so the last part, past the early return, is reached only
  // when the fielder neither leaps nor dives.
  auto& g = G();
  const int a = R(10000), b = R(10);
  // Both draws must be 1, one chance in 100,000. The ball is moved to outfielder 7, 8 or 9 before
  // the opening is told, so the opening already speaks of the new fielder and place.
  if (a == 1 && b == 1) {
    g.BallFielder = 6 + R(3);
    g.BallLocation = g.BallFielder;
    NameBallFielder(g.BallFielder);
    DescribeLineDriveStart();
    Append(R(10) == 1 ? "it hit a pigeon!" : "it hit a bird!");
    return;
  }
  DescribeLineDriveStart();
  if (g.LeapFlag == 1) {
    if (R(2) == 1) OverHisHead();
    g.DiveFlag = 0;
    g.ComingInFlag = 0;
  }
  if (g.DiveFlag == 1) {
    if (R(2) == 1) {
      Append(Phrase(38));
      if (R(30) == 1) FielderToBall(g.BallFielder);
    }
    const int trap = R(50);
    // Only an outfielder can be credited with a trap. The play is settled here as a hit by setting
    // the scoring decision to "H".
    if (trap == 1 && g.BallFielder >= 7 && g.BallFielder <= 9) {
      Replace(Phrase(33));
      Append(Phrase(298));
      Append(Phrase(360));
      RaiseLine();
      g.ScoringDecision = "H";
    }
    g.ComingInFlag = 0;
  }
  if (g.ComingInFlag != 1) {
    PhraseBaseHit();
    // The remark on a better fielder needs empty bases and a diving infielder. A range of 3 passes
    // when b2 is 3 to 6, so the chance is 1/5 times 4/6, about 13 percent; a range above 6 cannot
    // pass.
    if (g.BasesOccupied.empty() && g.DiveFlag == 1 && g.BallFielder >= 3 && g.BallFielder <= 6) {
      const int a2 = R(5), b2 = R(6);
      if (a2 == 1 && RangeAt(g.BallFielder) <= b2)
        Append("better " + league::League().names.PositionFullNames[static_cast<std::size_t>(g.BallFielder)] +
               " could have made that play");
    }
    // An infielder who leaped or dived has been beaten, so the ball passes to the outfielder
    // behind him: right for 3 and 30, left for 5 and 50, left or center by a coin flip for 6 and
    // 56, center otherwise. It must follow the remark above, which judges the infielder's range.
    if ((g.LeapFlag == 1 || g.DiveFlag == 1) && g.BallFielder <= 6) {
      const int loc = g.BallLocation;
      if (loc == 3 || loc == 30) g.BallFielder = 9;
      else if (loc == 5 || loc == 50) g.BallFielder = 7;
      else if (loc == 6 || loc == 56) g.BallFielder = R(2) == 1 ? 8 : 7;
      else g.BallFielder = 8;
    }
    {
      const int c1 = R(4), c2 = R(4);
      const int loc = g.BallLocation;
      // Told one time in four at most, for balls hit to left, right and the two gaps, when no
      // dive, leap or coming-in was told. c2 + 5 runs from 6 to 9, so a range of 5 or less passes
      // the range test on any draw and a range of 9 or more fails it.
      if (c1 == 1 && g.DiveFlag + g.LeapFlag + g.ComingInFlag == 0 && c2 + 5 > RangeAt(g.BallFielder) &&
          (loc == 70 || loc == 78 || loc == 89 || loc == 90)) {
        const std::string& name = g.ChasingFielderName;
        if (R(2) == 1) {
          Append(name + " " + PhraseRTrimmed(395) + "..");
          Append("he cut it off");
        } else {
          const int v = R(10);
          Append(v <= 2   ? "but " + name + " got to it"
                 : v == 3 ? name + " cuts it off"
                 : v <= 5 ? "cut off by " + name
                          : "but " + name + " cuts it off");
        }
      }
    }
    HomeCheer(0.8, 1.0);
    return;
  }
  // From here the fielder is coming in on the ball. The coin is the left operand, so it is drawn
  // in every alignment; swapping the two tests would skip the draw and shift those that follow.
  if (R(2) == 1 && g.OutfieldAlignment == OutfieldAlign::NoDoubles) {
    Append("he'll never get there");
    Append(Phrase(69));
    return;
  }
  // Calling the hit here shuts off the two short endings below. If HitCalled was clear on entry,
  // Phrase(69) ends the play 2/3 x 1/3 = 6/27 of the time, Phrase(68) 2/3 x 2/3 x 1/3 = 4/27, and
  // the full ending takes the other 17/27.
  if (R(3) == 1) {
    Append(Phrase(137));
    g.HitCalled = 1;
  }
  const int a3 = R(3);
  if (a3 == 1 && g.HitCalled != 1) {
    Replace(Phrase(69));
    return;
  }
  const int b3 = R(3);
  if (b3 == 1 && g.HitCalled != 1) {
    Append(Phrase(68));
    return;
  }
  Append(Phrase(342));
  PhraseBaseHit();
}

// --- the bloop ---

void DescribeBallDroppingIn() {
  auto& g = G();
  auto& h = Hits();
  PhraseBlooper();
  if (g.BattingSide == 2) {
    CrowdSound(60);
    CrowdLevel(0.4);
  }
  // The bloop makes its own choice of leap or coming-in, so flags left by an earlier step must not
  // leak in.
  g.DiveFlag = g.LeapFlag = g.ComingInFlag = 0;
  NameBallFielder(g.BallFielder);
  g.ChasingFielderRating = RangeAt(g.BallFielder);
  const double range = g.ChasingFielderRating;
  const int loc = g.BallLocation;
  // Near the infield the fielder may leap. With a range of 6, a must be 7 to 10 and the coin must
  // fall right: 4/10 x 1/2, or 20 percent. A range of 10 rules the leap out.
  if (loc == 1 || (loc >= 3 && loc <= 6)) {
    const int a = R(10), b = R(2);
    if (a > range && b == 1) g.LeapFlag = 1;
  } else if (loc == 7 || loc == 8 || loc == 9 || loc == 78 || loc == 89) {
    // Up to three separate chances to come in, and one success is enough. With a range of 6 that
    // is 1 - 2/3 x 0.8, about 47 percent; when the outfield guards against doubles the extra coin
    // lifts it to about 73 percent.
    if (R(3) == 1) g.ComingInFlag = 1;
    const int a = R(10), b = R(2);
    if (a > range && b == 1) g.ComingInFlag = 1;
    const int c = R(2);  // drawn whatever the alignment
    if (g.OutfieldAlignment == OutfieldAlign::NoDoubles && c == 1) g.ComingInFlag = 1;
  }
  // One bloop in ten drops the leap and the coming-in and may be told as trouble, unless the bias
  // side is the one at bat. The call is taken back when a is 1 and the range beats b: for a range
  // of 6, 1/5 x 5/10, one time in ten.
  if (R(10) == 1) {
    if (phrasing::BiasSide() != g.BattingSide) h.TroubleCall = 1;
    g.DiveFlag = g.ComingInFlag = g.LeapFlag = 0;
    const int a = R(5), b = R(10);
    if (a == 1 && range > b) h.TroubleCall = 0;
  }
  // The trouble call does not fit a ball to the pitcher or in his place, so it is cleared whatever
  // was drawn.
  if (g.BallLocation == 1 || g.BallFielder == 1) h.TroubleCall = 0;
  if (h.TroubleCall == 1) {
    PhraseCouldBeTrouble();
    if (R(3) == 1) Append(Phrase(264));
  } else {
    if (g.LeapFlag == 1) {
      if (g.BallFielder <= 6) {
        const int v = R(10);
        if (v <= 2) {
          PhraseGoingBack();
          PhraseLeaps();
        } else if (v <= 5) {
          PhraseLeaps();
        } else {
          PhraseGoingBack();
        }
      } else {
        PhraseLeaps();
      }
      const int v = R(10);
      Append(v == 1 ? "he can't get to it" : v == 2 ? "it drops in" : v == 3 ? "just out of reach" : Phrase(65));
      // Replace overwrites the line just added, whichever of the four wordings it was.
      if (R(20) == 1) Replace(Phrase(258));
      HitCrowd(true);
    }
    // Leap and coming-in are set in separate location branches, so a leaping play also leaves
    // here, after its own lines, with the base hit told once.
    if (g.ComingInFlag != 1) {
      PhraseBaseHit();
      HomeCheer(0.8, 1.0);
      return;
    }
    PhraseComingIn();
    if (R(2) == 1) {
      const int v = R(10);
      if (g.TwoFieldersFlag == 1) {
        Append(v == 1 ? "it drops in" : v == 2 ? "it drops in front of them" : "they can't get to it");
      } else {
        Append(v == 1 ? "he can't get to it" : v == 2 ? "it drops in front of him" : v == 3 ? "it drops in" : Phrase(358));
        // Both drawn whoever has the ball; only an outfielder's range is judged.
        const int a = R(3), b = R(2);
        // a + 2 is 3, 4 or 5. A range of 5 needs a to be 3 and the coin to be 1, one time in six;
        // a range of 3 or less needs only the coin; a range of 6 or more keeps the line as it is.
        if (g.BallFielder >= 7 && RangeAt(g.BallFielder) <= a + 2 && b == 1)
          Replace(R(10) <= 3 ? "he'll never get to it" : "he won't get to it");
      }
    }
  }
  PhraseBaseHit();
  HitCrowd(true);
}

// --- the grounder through ---

void DescribeCollisionTrickle() {
  auto& g = G();
  DescribeGrounderStart();
  const int chaser = FielderAt(g.BallFielder);  // named before a collision moves the ball on
  const int rare = R(1500);
  // The collision needs a ball between first and second (43) or between third and short (56), with
  // no dive, leap or called hit told already. The ball then goes to the corner outfielder on that
  // side, or half the time to center.
  if (rare == 1 && g.DiveFlag == 0 && g.LeapFlag == 0 && g.HitCalled != 1 &&
      (g.BallLocation == 43 || g.BallLocation == 56)) {
    const bool right = g.BallLocation == 43;
    Append(FielderName(right ? 4 : 5) + " and " + FielderName(right ? 3 : 6) + " collided!");
    Append(right ? "the ball trickled into right field" : "the ball trickled into left field");
    g.BallFielder = right ? 9 : 7;
    if (R(2) == 1) g.BallFielder = 8;
  }
  // The name belongs to the infielder who first went for the ball, even when a collision has since
  // put an outfielder in BallFielder.
  g.ChasingFielderName = LastName(g.FieldingSide, chaser);
  if (g.DiveFlag == 1) {
    if (R(2) == 1) {
      Append(Phrase(38));
      if (R(10) == 1) Replace(Phrase(258));
      if (R(30) == 1) FielderToBall(g.BallFielder);
    }
    if (R(20) == 1) {
      // One dive in twenty ends on this wording and returns, so the marker and crowd steps below
      // are not run for it.
      Replace(Phrase(310));
      PhraseBaseHit();
      return;
    }
  }
  PhraseBaseHit();
  g.BallMarkerKind = MarkerKind::Hit;
  HomeCheer(0.8, 1.0);
  if (g.FieldingSide == 2 && g.DiveFlag == 1) {
    CrowdSound(70);
    CrowdLevel(0.4);
  }
}

// --- the pop-up that falls in ---

namespace {

// Gives the wording for an infield place. For 30 and 50 a second wording takes over one time in
// three.
std::string InfieldPlace(int location) {
  switch (location) {
    case 1: return Phrase(1);
    case 2: return "behind home plate";
    case 3: case 4: case 5: case 6: return Phrase(location);
    case 30: {
      std::string place = Phrase(14);
      if (R(3) == 1) place = Phrase(36);
      return place;
    }
    case 43: return Phrase(13);
    case 50: {
      std::string place = Phrase(10);
      if (R(3) == 1) place = Phrase(37);
      return place;
    }
    case 56: return Phrase(11);
    case 64: return Phrase(12);
    // An unlisted place hands back the shared message text. The caller stores the result in that
    // same field, so the text then stays as it was.
    default: return league::League().MessageText;
  }
}

// Gives the other fielder of the two who share a gap, or 0 when there is none: place 56 with
// fielder 6 gives 5, but with fielder 4 gives 0. Callers must test for 0 before using it as a
// position.
int Partner(int location, int fielder) {
  switch (location) {
    case 43: return fielder == 4 ? 3 : fielder == 3 ? 4 : 0;
    case 56: return fielder == 5 ? 6 : fielder == 6 ? 5 : 0;
    case 64: return fielder == 6 ? 4 : fielder == 4 ? 6 : 0;
    case 78: return fielder == 7 ? 8 : fielder == 8 ? 7 : 0;
    case 89: return fielder == 8 ? 9 : fielder == 9 ? 8 : 0;
    default: return 0;
  }
}

// Crowd while the ball is in the air, when it looks like an out. DescribeFieldersCollide swaps the
// two sounds once the ball has fallen in.
void PopCrowd() {
  auto& g = G();
  if (g.FieldingSide == 2) CrowdSound(60);
  if (g.BattingSide == 2) CrowdSound(70);
  CrowdLevel(0.4);
}

}  // namespace

// Tells a pop-up that two fielders call for and nobody catches. An actual collision is the
// exception, one time in 25 and only with a partner.
void DescribeFieldersCollide() {
  auto& g = G();
  auto& f = Finder();
  const bool outfield = g.BallFielder > 6;
  if (outfield) {
    f.FlyDepth = R(2) == 1 ? "M" : "S";
    const std::string depth = Phrase(f.FlyDepth == "S" ? 25 : 24);
    const int loc = g.BallLocation;
    // These wordings are written into the shared table itself, so they remain there after this
    // call. The range test below keeps an unknown place from reading outside the table; the place
    // is then left empty.
    if (loc == 78) f.LocationPhrases[78] = StoredPhraseView(16);
    if (loc == 89) f.LocationPhrases[89] = StoredPhraseView(17);
    const std::string place = loc >= 0 && loc < static_cast<int>(f.LocationPhrases.size())
                                  ? std::string(f.LocationPhrases[static_cast<std::size_t>(loc)].Text())
                                  : std::string();
    Append(depth + " " + place);
  } else {
    Append(Phrase(19));
  }
  PopCrowd();
  if (R(7) == 1) Append(Phrase(outfield ? 309 : 292));
  if (!outfield) {
    if (R(2) == 1) Append("on the infield");
    league::League().MessageText = InfieldPlace(g.BallLocation);
    Append(league::League().MessageText);
  }
  // The home side is behind with two out in the ninth or later, so a catch would end the game, for
  // example at 3 to 4.
  if (g.RunsBySide[static_cast<std::size_t>(g.BattingSide)] < g.RunsBySide[static_cast<std::size_t>(g.FieldingSide)] &&
      g.Inning > 8 && g.Outs == 2 && g.BattingSide == 2)
    Append(Phrase(237));
  const std::string name = NameBallFielder(g.BallFielder);
  Append(name + " " + PhraseTrimmed(260));
  const int partner = Partner(g.BallLocation, g.BallFielder);
  const std::string partnerName = partner ? FielderName(partner) : std::string();
  // With nobody to share the ball the empty name keeps its blank: "now  calls for it".
  Append("now " + partnerName + " " + PhraseTrimmed(260));
  Append(Phrase(263));
  Append(PhraseRTrimmed(264) + "!");
  // Without a partner there is nobody to collide with; the draw is made all the same.
  if (R(25) == 1 && partner) {
    Replace(partnerName + " and " + name + " collided!");
    g.CollisionOnPlay = true;
  }
  if (g.BattingSide == 2) CrowdSound(60);
  if (g.FieldingSide == 2) CrowdSound(70);
  CrowdLevel(0.4);
  Cue(13);
  BallTo(1);
  Append(PhraseRTrimmed(306) + " " + Finder().BatterName);
}

namespace hits {

// --- the high hop ---

void DescribeHighHopSingle() {
  // Tells the high hop up to the point where the fielder has no play, and marks that for the rest
  // of the play. The single itself is told later, by FinishSingle.
  auto& g = G();
  const std::string& batter = Finder().BatterName;
  DescribeGrounderStart();
  const std::string name = NameBallFielder(g.BallFielder);
  switch (R(10)) {
    case 1: Append(PhraseRTrimmed(153) + " " + name); break;
    case 2: Append("fielded by " + name); break;
    case 3: Append(name + " fields it"); break;
    case 4: Append(name + " bare hands it"); break;
    case 5: case 6: Append(name + " charges it"); break;
    default: Append(name + " " + PhraseRTrimmed(70)); break;
  }
  g.FielderNamed = 1;
  if (R(3) == 1) Append(Phrase(158));
  const int v = R(10);
  if (v <= 3) Append("he won't have a play on " + batter);
  else if (v <= 9) Append("he " + PhraseTrimmed(160));
  else Append(PhraseRTrimmed(381) + " " + name);
  SP().NoPlayOnBatter = 1;
}

// --- the throw back in ---

void DescribeThrowBackIn() {
  auto& g = G();
  auto& sp = SP();
  // FinishSingle and CloseSingle can both ask for the throw on one play. A relay fielder already
  // set, or a return throw told by DescribeMissedCutOff, stops a second telling.
  if (sp.RelayFielderOnPlay > 0 || sp.ReturnThrowHandled == 1) return;
  sp.ThrowBackInTold = 1;
  if (sp.RunnerDecisionLine > 0 && sp.RunnerDecisionLine == g.PlayLineCount - 1) --g.PlayLineCount;
  const std::string name = NameBallFielder(g.BallFielder);
  if (R(10) <= 8) {
    const int v = R(10);
    Append(v <= 5 ? name + " fires it back in" : v <= 7 ? name + " tosses it back to the infield" : name + " tosses it back in");
  } else {
    const int v = R(10);
    Append(v <= 2 ? name + " scoops it up" : v <= 4 ? name + " picks it up" : v == 5 ? name + " fields it" : name + " retrieves it");
    const int w = R(10);
    league::League().MessageText = w <= 2 ? "and fires it back in" : w <= 4 ? "and fires in" : "and tosses it back in";
    // The throw is joined to the pick-up line rather than added below it, giving one sentence such
    // as "... picks it up and fires in".
    Replace(platform::Trim(CurrentLine()) + " " + league::League().MessageText);
  }
  SetLineQuickRun(G().PlayLineCount, 1);
  SetRelayFielder();
  // The covering fielder is read only after SetRelayFielder has run, and is added to 400, so
  // fielder 4 gives cue 404. Storing him as the relay fielder is also what closes the guard at the
  // top.
  Cue(400 + sp.CoveringFielder);
  sp.RelayFielderOnPlay = sp.CoveringFielder;
}

void DescribeMissedCutOff() {
  auto& g = G();
  // Marks the return throw as told, so DescribeThrowBackIn stays silent for the rest of the play.
  SP().ReturnThrowHandled = 1;
  const std::string name = NameBallFielder(g.BallFielder);
  const int v = R(10);
  Append(v <= 2 ? name + " fires it back in" : v <= 4 ? name + " tosses it back to the infield" : name + " tosses it back in");
  Cue(401);
  const int w = R(10);
  Append(w == 1   ? "and he air mailed the cut off!"
         : w <= 3 ? "and the throw skipped past the cut off!"
         : w == 4 ? "and the throw sailed over the cut off!"
                  : "and he missed the cut off!");
  if (!SP().OutfieldErrorOnPlay) {
    // The line about the runners holding takes the place of the usual close, so FinishSingle is
    // told to skip it. With second and third empty only the batter is named.
    Hits().SkipSingleWrapUp = 1;
    Append(!RunnerOn(2) && !RunnerOn(3) ? "but " + Finder().BatterName + " holds" : "but the runners hold");
  }
}

// --- the close ---

namespace {

void TrippedAroundFirst() {
  auto& g = G();
  const std::string& batter = Finder().BatterName;
  // The slower the batter, the likelier he simply stops at first. Speed 1 stops on any draw, speed
  // 3 on a draw of 3, 4 or 5, and speed 6 or more goes on to the stumble.
  if (BatterSpeed() <= R(5)) {
    Append(batter + " only made it to first!");
    Append("just a long single");
    return;
  }
  Append(batter + " tripped around first!");
  const bool trouble = R(5) == 1;
  Append(trouble ? "he's in trouble" : "and he'll be stuck there");
  Cue(102);
  BallTo(1);
  if (!trouble) return;
  Append(NameBallFielder(g.BallFielder) + " throws to first!");
  // Seven times in ten he gets back. Since trouble comes up one time in five, a batter who
  // stumbles is put out 1/5 x 3/10, or 6 percent of the time.
  if (R(10) >= 4) {
    Append("and " + batter + " just made it back");
    return;
  }
  Append("and " + batter + " is  out!");
  SP().CoveringFielder = 3;
  const int thrower = g.BallFielder;
  // The first baseman makes the putout, so he gets no assist if he was also the one with the ball;
  // 0 stands for nobody.
  RecordOut({.Putout = 3, .Assists = {thrower != 3 ? thrower : 0}});
  if (!NobodyWatchesPlay()) phrasing::AdjustCrowd();
  // ClearBase takes no argument, so the base is chosen through BaseNumber first.
  g.BaseNumber = 1;
  ClearBase();
}

// Follows DescribeThrowBackIn and turns its line into a throw behind a runner, who is safe. Bases
// before the play other than empty, "1" or "12" add nothing.
void RareThrowBehindRunner() {
  auto& g = G();
  SetLineQuickRun(g.PlayLineCount, 0);
  NameBallFielder(Hits().FirstFielder);
  const std::string& bases = g.BasesBeforePlay;
  if (bases.empty()) {
    Replace("fires it to 1st!");
    Cue(403);
    Append("but " + Finder().BatterName + " is safe");
  } else if (bases == "1") {
    Replace("fires it to 2nd!");
    Cue(404);
    // Names come from the bases before the play. On this kind no runner takes an extra base, so
    // the man from first is now at second, and in the "12" case the man from second is at third.
    Append("but " + LastName(g.BattingSide, g.RunnersBeforePlay[1]) + " is safe");
  } else if (bases == "12") {
    Replace("fires it to 3rd!");
    Cue(405);
    Append("but " + LastName(g.BattingSide, g.RunnersBeforePlay[2]) + " is safe");
  }
}

}  // namespace

void FinishSingle() {
  auto& g = G();
  auto& h = Hits();
  // The rare throw needs its close even if an earlier step asked to skip it, so the flag is
  // cleared before it is tested.
  if (KindIs(SingleHitKind::GrounderThrowRare)) h.SkipSingleWrapUp = 0;
  if (h.SkipSingleWrapUp == 1) return;
  // With a runner on second only the high hop and the rare throw go on to a closing line.
  if (RunnerOn(2) && !KindIs(SingleHitKind::HighHop) && !KindIs(SingleHitKind::GrounderThrowRare)) return;
  const std::string& batter = Finder().BatterName;
  if (KindIs(SingleHitKind::HighHop)) {
    switch (R(10)) {
      case 1: Append("single for " + batter); break;
      case 2: Append("it's a single for " + batter); break;
      case 3: Append(batter + " with a single"); break;
      case 4: Append("and " + batter + " is on with a single"); break;
      case 5: Append("that's a single for " + batter); break;
      default: Append("and " + batter + " is aboard with a single"); break;
    }
    return;
  }
  if (KindIs(SingleHitKind::OffWall)) {
    TrippedAroundFirst();
    return;
  }
  if ((SP().ThrowMadeOnPlay == 0 && g.Outs < 3) || KindIs(SingleHitKind::GrounderThrowRare)) DescribeThrowBackIn();
  if (KindIs(SingleHitKind::GrounderThrowRare)) RareThrowBehindRunner();
  // An open base-running decision means the hit is not yet settled as a single, so the closing
  // phrase is held back. The throw above may already have been told.
  if (g.ContinuationCode != ResultCode::None) return;
  PhraseSingle();
  if (g.BasesOccupied.empty() && g.BattingSide == 2 && g.Inning == 9 && g.RunsBySide[2] - g.RunsBySide[1] == -1 &&
      g.Outs < 3) {
    Append("there's the runner");
    Append("now we need a long ball");
  }
}

}  // namespace hits

}  // namespace halvar::engine
