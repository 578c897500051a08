// The fielders' chase of a ball in the air or skipping through: giving chase,
// going back, coming in, leaning in, leaping, diving, a ball that may drop in
// and the blooper.
#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers_common.h"

namespace halvar::engine {

using enum ResultCode;

using namespace phrasing;

namespace {

// A code outside the table gives an empty text, which callers add to their phrase as it is.
std::string Location(int location) {
  const auto& texts = G().LocationText;
  return location >= 0 && location < static_cast<int>(texts.size()) ? texts[Z(location)] : std::string{};
}

// Has to agree with the cases in PairText: a code listed here alone would produce a phrase with no
// names in it.
bool HasPair(int location) {
  return location == 43 || location == 56 || location == 64 || location == 78 || location == 89;
}

}  // namespace

void PhraseChasing() {
  auto& g = G();
  // Between two fielders both are named; elsewhere the fielder chasing it.
  const std::string who = HasPair(g.BallLocation) ? PairText(g.BallLocation) : platform::Trim(g.ChasingFielderName);
  const char* chase = R(10) <= 3 ? "giving chase.." : "going for it..";
  // Without a name the chase words stand alone, which avoids a leading space.
  Append(who.empty() ? std::string(chase) : who + " " + chase);
  if (R(150) == 1) {
    Append("and they collided!");
    // The flag outlives this picker: PhraseComingIn returns at once when it is set, and
    // PhraseCatchIt may add that the fielder held on.
    g.CollisionOnPlay = true;
    g.UnderItFlag = 0;
  }
}

void PhraseFielderStored() {
  Append(G().ChasingFielderName + " " + StoredPhrase(31));
  // Set after the name has been used, so later pickers can say "he" or leave the subject out.
  G().FielderNamed = 1;
}

void PhraseReachesIn() {
  auto& g = G();
  const std::string& name = g.ChasingFielderName;
  RaiseLine();
  if (g.FielderNamed == 0) {
    const int r = R(10);
    Write(r == 1 ? name + " leans in" : r == 2 ? name + " reaches in" : name + " " + StoredPhrase(39));
    g.FielderNamed = 1;
  } else {
    Write(StoredPhrase(39));
  }
}

// Up to four writes build on each other: the first move, a hurried one, a drift, and a closing
// step that depends on whether two fielders are going. FielderNamed is left unchanged through the
// first two, so both choose between named and unnamed wording from the same starting state.
void PhraseGoingBack() {
  auto& g = G();
  const std::string& name = g.ChasingFielderName;
  g.GoingBackSaid = 1;
  RaiseLine();
  if (g.FielderNamed == 1) {
    Write(R(10) == 1 ? std::string("going back") : StoredPhrase(48));
  } else {
    switch (R(10)) {
      case 1: Write(name + " drifting back"); break;
      case 2: Write(name + " back pedaling"); break;
      case 3: Write(name + " backing up"); break;
      case 4: Write(name + " chasing back"); break;
      case 5: Write(name + " goes back"); break;
      case 6: Write("chasing back is " + name); break;
      case 7: Write("back goes " + name); break;
      case 8: Write(name + " drifting back"); break;
      default: Write(name + " " + StoredPhrase(48)); break;
    }
  }
  const int hurry = R(3);
  // A home run or a double gets the hurried wording whatever was drawn; a fly of depth "L+" gets
  // it only on a draw of 1.
  if ((hurry == 1 && Finder().FlyDepth == "L+") || g.ResultCode == HomeRun || g.ResultCode == Double) {
    const int r = R(10);
    if (g.FielderNamed == 0) {
      switch (r) {
        case 1: Write(name + " chasing back"); break;
        case 2: Write(name + " back pedaling"); break;
        case 3: Write(name + " racing back"); break;
        case 4: Write(name + " backing up"); break;
        case 5: Write(name + " going back quickly"); break;
        case 6: Write("racing back is " + name); break;
        default: Write(name + " racing back"); break;
      }
    } else {
      switch (r) {
        case 1: Write("chasing back"); break;
        case 2: Write("back pedaling"); break;
        case 3: Write("racing back"); break;
        case 4: Write("backing up"); break;
        case 5: Write("going back quickly"); break;
        default: Write(StoredPhrase(48)); break;
      }
    }
  }
  const int drift = R(3);
  // Applies to depth "L" exactly, so a fly of depth "L+" does not get this line.
  if (Finder().FlyDepth == "L" && g.TwoFieldersFlag == 0 && drift == 1) {
    g.FielderNamed = 1;
    const int r = R(10);
    Write(name + (r == 1 ? " drifting back" : r == 2 ? " back pedaling" : r <= 4 ? " backing up" : r == 5 ? " going back" : " drifting back"));
  }
  if (g.TwoFieldersFlag == 1) {
    const std::string who = HasPair(g.BallLocation) ? PairText(g.BallLocation) : name;
    Write(who + (R(10) == 1 ? " chasing back" : " going back"));
  } else {
    // Skipped when two fielders are going back, since "he" in a later phrase would not tell which
    // of them is meant.
    g.FielderNamed = 1;
  }
  if (R(3) == 1) AppendDotsToPlayLine();
}

// Introduces the fielder coming in, may add a second wording, and then judges his jump on the
// ball. The judgement can change how the catch is told later, through LateJumpFlag.
void PhraseComingIn() {
  auto& g = G();
  if (g.CollisionOnPlay) return;
  if (R(5) == 1) {
    const int r = R(10);
    Append(r == 1   ? std::string("sinking..")
           : r == 2 ? std::string("dropping..")
           : r == 3 ? std::string("falling..")
           : r == 4 ? std::string("it's sinking..")
           : r == 5 ? std::string("it's dropping..")
           : r == 6 ? std::string("it's falling..")
                    : StoredPhrase(268));
  }
  // Name and rating are taken afresh from the fielder of the ball, replacing whatever an earlier
  // picker stored, such as the first name PhraseDives may use. The rating is needed by the two
  // tests near the end.
  g.ChasingFielderName = LastNameOf(g.FieldingSide, FielderAt(g.BallFielder));
  g.ChasingFielderRating = FielderRating(g.BallFielder);
  const std::string& name = g.ChasingFielderName;
  // Only the two outfield pairs are named together here. At the infield pair codes the single
  // fielder is used even with TwoFieldersFlag set.
  const bool pair = g.TwoFieldersFlag == 1 && (g.BallLocation == 78 || g.BallLocation == 89);
  const std::string mover = pair ? PairText(g.BallLocation) : name;
  Append(mover + " " + StoredPhrase(49));

  const int again = R(3);
  // A one-digit location gets the second wording whatever was drawn; a two-digit one needs again =
  // 1.
  if (again == 1 || g.BallLocation < 10) {
    switch (R(14)) {
      case 1: Write(mover + " hustling in"); break;
      case 2: Write(mover + " coming in fast"); break;
      case 3: Write(mover + " coming in"); break;
      case 4: Write(mover + " coming on quickly"); break;
      // The wordings built on "is" or "comes" take the single name, because the verb would not fit
      // a pair such as the one at 78.
      case 5: Write("coming on quickly is " + name); break;
      case 6: Write("racing in is " + name); break;
      case 7: Write("here comes " + name); break;
      case 8: Write("charging it is " + name); break;
      case 9: Write(mover + " on his horse"); break;
      case 10: Write(mover + " coming on"); break;
      default: Write(mover + " " + StoredPhrase(49)); break;
    }
    // FielderNamed is set at the end of this picker, so a 1 here means he was named before it
    // began.
    if (g.FielderNamed == 1) Write(R(10) == 1 ? std::string("coming on") : StoredPhrase(49));
    if (R(2) == 1) AppendDotsToPlayLine();
  }

  const int late = R(10);
  if (g.TwoFieldersFlag == 0 && late == 1) {
    const int r = R(10);
    // A low rating makes a late jump likelier: 4 loses to a draw of 7 but not to one of 3. On a
    // single the rating does not matter.
    if (g.ChasingFielderRating < r || g.ResultCode == Single) {
      const int v = R(10);
      Append(v == 1 ? "he misjudged that one a little" : v == 2 ? "he got a late break on the ball" : "he got a late jump on it");
      // Sends PhraseCatchIt down its short branch, which returns before the usual catch wording.
      g.LateJumpFlag = 1;
    }
  }
  const int good = R(3);
  const int range = R(3);
  // With range = 2 the rating must be 9 or more. Testing LateJumpFlag keeps a good jump from being
  // told right after a late one.
  if (good == 1 && g.BallLocation < 10 && g.ChasingFielderRating >= range + 7 && g.LateJumpFlag == 0) {
    Append(R(10) == 1 ? "he got a good jump on it" : "he's got good range..");
  }
  if (g.TwoFieldersFlag == 0) g.FielderNamed = 1;
}

// A wall crash takes the place of the leap: both flags are cleared and nothing is written, so
// PhraseMakesTheCatch no longer sees a dive or leap. LeapTold is not set in that case. Otherwise
// the leap is told once per play.
void PhraseLeaps() {
  auto& g = G();
  if (g.WallCrashFlag == 1) {
    g.LeapFlag = 0;
    g.DiveFlag = 0;
    return;
  }
  if (g.LeapTold == 1) return;
  g.LeapTold = 1;
  // Read before FielderNamed is set below, so an unintroduced fielder appears by name.
  const std::string he = He();
  const int r = R(10);
  Append(r == 1 ? he + " leaps" : r == 2 ? he + " goes up" : r == 3 ? he + " jumps" : he + " " + StoredPhrase(64));
  if (R(3) == 1) AppendDotsToPlayLine();
  const int dots = R(4);
  if (dots == 1 && (g.ResultCode == FlyOut || g.ResultCode == HomeRun)) Append("..");
  g.FielderNamed = 1;
}

// Tells of two fielders converging on a ball that may drop between them. The location picks the
// second one, and for a few locations a draw chooses between two candidates.
void PhraseCouldBeTrouble() {
  auto& g = G();
  const std::string& name = g.ChasingFielderName;
  int second = 0;
  switch (g.BallLocation) {
    case 3: case 30: case 43: second = 9; break;
    // A draw of 1 or 2 picks position 8, a 3 picks position 9.
    case 4: second = R(3) < 3 ? 8 : 9; break;
    case 5: case 50: second = 7; break;
    case 6: case 56: second = R(3) < 3 ? 8 : 7; break;
    case 7: second = 6; break;
    case 8: second = R(2) == 1 ? 4 : 6; break;
    case 9: case 89: case 90: second = 4; break;
    case 64: second = 8; break;
    case 70: second = 5; break;
    case 78: second = 6; break;
    default: break;
  }
  const std::string other = second ? LastNameOf(g.FieldingSide, FielderAt(second)) : std::string{};
  // Positions 7 to 9 come in with group 49 while the chaser goes back with group 48; for a lower
  // position the two swap. At location 7 the partner is position 6, so he goes back and the chaser
  // comes in.
  const bool outfielder = second > 6;
  RaiseLine();
  // This draw changes only who is mentioned first; each man keeps his direction in both orders.
  const int r = R(2);
  const bool otherComesIn = outfielder;  // an outfielder comes in, an infielder goes back
  if (r == 1) {
    Write(other + " " + StoredPhrase(otherComesIn ? 49 : 48));
    Append(name + " " + StoredPhrase(otherComesIn ? 48 : 49));
  } else {
    Write(name + " " + StoredPhrase(otherComesIn ? 48 : 49));
    Append(other + " " + StoredPhrase(otherComesIn ? 49 : 48));
  }
  if (R(2) == 1) AppendDotsToPlayLine();
  if (R(3) == 1) {
    const int v = R(10);
    Append(v == 1   ? std::string("could be trouble")
           : v == 2 ? std::string("it may drop in")
           : v == 3 ? std::string("it may fall in")
           : v == 4 ? std::string("this one could be trouble")
           : v == 5 ? std::string("that could be trouble")
                    : StoredPhrase(263));
  }
}

void PhraseDives() {
  auto& g = G();
  // PhraseFieldsIt tells a charged ball with its own short wording and clears the dive, so no dive
  // is told here.
  if (g.FielderCharged == 1) return;
  const int player = FielderAt(g.BallFielder);
  // Holds the lineup number from FielderAt, not the position.
  g.DivingPlayer = player;
  bool firstName = false;
  if (R(5) == 1 && BiasSide() == g.FieldingSide) {
    // The first name replaces the stored one for the rest of the play, so pickers that follow use
    // it too until something sets the field again. It needs the favoured side in the field as well
    // as the draw.
    g.ChasingFielderName = FirstNameOf(g.FieldingSide, player);
    firstName = true;
  } else {
    g.ChasingFielderName = LastNameOf(g.FieldingSide, player);
  }
  const std::string& name = g.ChasingFielderName;
  RaiseLine();
  const int r = R(10);
  if (g.FielderNamed == 0) {
    Write(r == 1 ? name + " dives" : r == 2 ? name + " dives for it" : name + " " + StoredPhrase(32));
  } else {
    Write(r == 1 ? std::string("dives") : r == 2 ? std::string("dives for it") : StoredPhrase(32));
  }
  if (R(3) == 1) AppendDotsToPlayLine();
  // FielderNamed still has its value from before this dive. A fielder introduced just now is
  // therefore named again in the lines below, while one introduced earlier becomes "he".
  const std::string he = He();
  const int line = R(2);
  // Meant for fielders 3 and 5 on balls at 30 or 50, and left out when the first name was used.
  if ((g.BallFielder == 3 || g.BallFielder == 5) && (g.BallLocation == 30 || g.BallLocation == 50) && line == 1 &&
      !firstName) {
    const int v = R(10);
    Write(v <= 2 ? "diving towards the line is " + he : v == 3 ? he + " dives near the line" : he + " dives towards the line");
  }
  // Position 2 gets his own wording, and just on the two bunt results.
  if (g.BallFielder == 2 && (g.ResultCode == GoodBunt || g.ResultCode == BadBunt)) {
    const int v = R(10);
    Write(v <= 2 ? he + " jumps on it" : v <= 6 ? he + " dives on it" : he + " pounces on it");
  }
  g.FielderNamed = 1;
}

// Draws how the batter is called and a wording for the hit first, then one of three arrangements:
// batter and phrase, wording then batter, or wording joined with the location.
void PhraseBlooper() {
  auto& g = G();
  const std::string batter = BatterCalled(R(5));
  std::string kind;
  switch (R(20)) {
    case 1: case 2: kind = "blooped"; break;
    case 3: kind = "it's a blooper"; break;
    case 4: kind = "lifted in the air"; break;
    case 5: kind = "lofted in the air"; break;
    case 6: kind = "it's looped"; break;
    case 7: kind = "blooper"; break;
    case 8: kind = "it's a little blooper"; break;
    case 9: kind = "lined softly"; break;
    case 10: kind = "broken-bat looper"; break;
    case 11: kind = "broken-bat blooper"; break;
    case 12: kind = "it's a dying quail"; break;
    case 13: kind = "soft line drive"; break;
    case 14: kind = "soft liner"; break;
    default: kind = StoredPhrase(251); break;
  }
  RaiseLine();
  if (R(10) <= 7) {
    // Clearing the flag makes the branches below name the batter again, even if an earlier line
    // had done so.
    g.BatterNamed = 0;
    LowerLine();
  }
  const int loc = g.BallLocation;
  // Shared by the first two arrangements. The extra "short" line exists for the outfield codes 7,
  // 70, 8, 78, 89, 9 and 90; at any other location the draw is made but nothing more is written.
  auto locationLine = [&] {
    Append(Location(loc));
    if (R(2) == 1) {
      if (loc == 7 || loc == 70) Write("short left field");
      else if (loc == 8 || loc == 78 || loc == 89) Write("short center field");
      else if (loc == 9 || loc == 90) Write("short right field");
    }
  };
  const int v = R(10);
  if (v == 1) {
    Write((g.BatterNamed == 1 ? std::string("he") : batter) + " " + StoredPhrase(257));
    locationLine();
  } else if (v == 2) {
    Write(kind);
    if (g.BatterNamed == 0) Write(batter + " " + StoredPhrase(257));
    locationLine();
  } else {
    // Here the location goes into the same line as the wording, so the shared location step is not
    // called.
    Write(kind + " " + Location(loc));
    if (g.BatterNamed == 0) Write(batter + " " + StoredPhrase(257) + " " + Location(loc));
  }
}

}  // namespace halvar::engine
