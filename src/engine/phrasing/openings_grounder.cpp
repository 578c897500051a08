// The opening lines of a ball hit on the ground: how it comes off the bat,
// where it goes, bunts, deflections, the hop, the charge and the dive.
#include "engine/core/finder_state.h"
#include "engine/phrasing/openings.h"

#include "engine/phrasing/openings_common.h"
#include "league/files/league_state.h"

namespace halvar::engine {

using enum ResultCode;

using namespace openings;

namespace {

// Single-digit locations keep their number as phrase group and the two-digit ones map to 10 to 14.
// Location 2 yields zero because DescribeGrounderStart words it itself.
int GrounderLocationGroup(int location) {
  switch (location) {
    case 1: return 1;
    case 3: case 4: case 5: case 6: case 7: case 8: case 9: return location;
    case 50: return 10;
    case 56: return 11;
    case 64: return 12;
    case 43: return 13;
    case 30: return 14;
    default: return 0;
  }
}

// Empty for the pitcher, the catcher and the outfielders; the hop line tests for that before it
// adds "at".
std::string BaseWord(int fielder) {
  switch (fielder) {
    case 3: return "first";
    case 4: return "second";
    case 5: return "third";
    case 6: return "short";
    default: return {};
  }
}

const records::PlayerRecord* BatterRecord() {
  return GamePlayer(G().BattingSide, G().CurrentBatter);
}

// Without a player record the result is empty, which equals neither "L" nor "R", so the
// end-of-the-bat lines in StandardForm are skipped.
std::string BatterBats() {
  const auto* rec = BatterRecord();
  return rec ? std::string(rec->Get(records::player::Bats)) : std::string{};
}

// Zero stands for a missing record and fails StandardForm's test for type 2, so no shift line is
// written.
int BatterBallType() {
  const auto* rec = BatterRecord();
  return rec ? static_cast<int>(rec->Get(records::player::BattedBallType)) : 0;
}

// Step 4: the opening phrase by flight.
std::string OpeningPhrase() {
  auto& g = G();
  std::string op;
  if (Finder().GrounderForce == "S") {
    op = SP(22);
    const bool highHopSingle = g.SingleHitKind == SingleHitKind::HighHop && g.ResultCode == Single;
    // A high-hop single always enters this branch, other soft grounders one time in four. The flag
    // set here outlives the phrase: DescribeGrounderStart ends after a single line when it is
    // still 1.
    if (const int d = R(4); highHopSingle || d == 1) {
      g.HighChopper = 1;
      switch (R(10)) {
        case 1: op = SP(373); break;
        case 2: op = "high chopper"; break;
        case 3: op = "high chop"; break;
        case 4: op = "high bounding ball"; break;
        case 5: op = "high hopper"; break;
        case 6: op = "slow tapper"; break;
        case 7: op = "swinging bunt"; break;
        default: op = "high chopper"; break;
      }
    }
    // One time in five a roller replaces the chopper, and the flag has to be cleared with it, or
    // the caller would stop early on a ball no longer called high. Leaving high-hop singles aside,
    // a soft grounder thus keeps the flag 0.25 x 0.8, or 20 percent of the time.
    if (R(5) == 1) {
      g.HighChopper = 0;
      switch (R(10)) {
        case 1: op = "there's a dribbler"; break;
        case 2: op = "it's a slow roller"; break;
        case 3: op = "here's a weak grounder"; break;
        default: op = SP(371); break;
      }
    }
    // A ball fielded by the catcher takes its own words last, over whatever was picked above;
    // HighChopper is left as it stands.
    if (g.BallFielder == 2) {
      const int d = R(10);
      op = d <= 2 ? "swinging bunt" : d <= 4 ? "roller" : d <= 6 ? "chopped" : d == 7 ? "slow roller" : "dribbler";
    }
  } else if (Finder().GrounderForce == "L" || Finder().GrounderForce == "L+") {
    op = SP(20);
    if (g.BallFielder == 1) op = "hit hard on the ground";
    if (R(3) == 1) op = SP(372);
    if (R(5) == 1) {
      const int d = R(10);
      op = d == 1   ? "there's a hard hit grounder"
           : d == 2 ? "it's a hard hit grounder"
           : d == 3 ? "hot smash on the ground"
                    : "here's a hard hit grounder";
    }
  } else {
    // Later picks override earlier ones: the group phrase, then SP(374) one time in three, then a
    // full sentence one time in five. The sentence therefore wins whenever its draw comes up.
    op = SP(21);
    if (R(3) == 1) op = SP(374);
    if (R(5) == 1) {
      const int d = R(10);
      op = d == 1 ? "there's a grounder" : d == 2 ? "it's a grounder" : "here's a grounder";
    }
  }
  return op;
}

// Step 5: a sacrifice bunt's lines, always on a new line and without a cue.
void BuntLines() {
  auto& g = G();
  const std::string L = Location();
  Append("");
  const int f = g.BallFielder;
  if (f < 3 || f > 6) {
    // The result is dropped on purpose of the draw count: the infielder path below also begins
    // with an R(10), so both paths use up the same first draw.
    R(10);
    Write("bunted " + L);
    return;
  }
  if (R(10) <= 3) {
    Write("bunted " + L);
    return;
  }
  g.BuntLaidDown = 1;
  const int d = R(10);
  Write(d <= 3 ? "he lays it down" : d <= 5 ? "he gets it down" : "bunted on the ground");
  Append("");
  // Fielders 3 and 4 mean the right side, 5 and 6 the left; the test at the top has already sent
  // all others away. The base line is named only for locations 30 and 50, and then one time in
  // two.
  if (f <= 4) {
    const int side = R(2);
    Write(g.BallLocation == 30 && side == 1 ? "first base line" : "right side");
  } else {
    Write("left side");
    // The draw is made whatever the location.
    if (const int line = R(2); g.BallLocation == 50 && line == 1) Write("third base line");
    g.BuntToLeftSide = 1;
  }
}

// Step 7: whether the ball glanced off the pitcher.
void DecideDeflection() {
  // Works by raising the flag first and then applying vetoes, so the order matters. A medium
  // single to location 6 fielded there is raised with chance 1 - 24/25 x 199/200, about 4.5
  // percent, and the medium veto halves that to about 2.2 percent. The flag is not cleared at the
  // start; the caller does so.
  auto& g = G();
  bool& off = g.DeflectedOffPitcher;
  const int at = g.BallLocation;
  if (at == 1 || at == 4 || at == 6 || at == 64) {
    if (R(25) == 1) off = true;
  }
  {
    const bool hit = g.ResultCode == Single && g.BallFielder != 1 && g.BallFielder != 2;
    if (const int d = R(200); hit && d == 1) off = true;
  }
  if (g.ResultCode == BadBunt || g.ResultCode == GoodBunt) {
    off = false;
  } else if (g.ResultCode == BangBang) {
    if (R(3) != 1) off = false;
  }
  // The prefix test covers "L", "L+" and "L++". Anything softer survives only on a single, so the
  // medium veto below matters for singles alone.
  if (Finder().GrounderForce.substr(0, 1) != "L" && g.ResultCode != Single) off = false;
  if (Finder().GrounderForce == "S") {
    off = false;
  } else if (Finder().GrounderForce == "M") {
    if (R(2) == 1) off = false;
  }
  if (g.BallFielder == 1) off = false;
  // Points the location words at group 1. Callers must read Location() after this step, or the
  // opening line would still tell of the old location.
  if (off) SetLocation(SP(1));
}

// Steps 11 to 13: whether the fielder dives for the ball.
void DecideDive() {
  auto& g = G();
  g.DiveFlag = 0;
  // The rating is compared with a draw of 1 to 10, in opposite directions. On outs a higher rating
  // makes a dive more likely; in the last branch, which includes the hits, a lower one does.
  const double rating = FielderRating(g.BallFielder);
  if (g.BallLocation != g.BallFielder) {
    if (g.ResultCode == GoodBunt || g.ResultCode == BadBunt) {
      const int a = R(10);
      const int b = R(5);
      if (g.BallFielder == 2 && rating >= a && b == 1) g.DiveFlag = 1;
    } else if (g.ResultCode == GroundBall || g.ResultCode == BangBang) {
      const int a = R(10);
      const int b = R(3);
      // With a rating of 6 this passes 6/10 x 1/3, or 20 percent. The general veto below leaves 12
      // percent, and for fielder 5 the last veto cuts that to 8.4 percent.
      if (rating >= a && b == 1) g.DiveFlag = 1;
    } else {
      const int c = R(100);
      if (g.BallFielder > 0 && c <= 50) {
        const int a = R(10);
        const int b = R(4);
        if (rating <= a && b == 1) g.DiveFlag = 1;
      }
    }
    if (const int d = R(10); g.DeflectedOffPitcher && d <= 9) g.DiveFlag = 0;
  }
  // From here on the flag can only be cleared. These vetoes run for each ball, including those hit
  // straight at the fielder, so their two R(100) draws are always made.
  if (R(100) <= 40) g.DiveFlag = 0;
  if (Finder().GrounderForce == "S") g.DiveFlag = 0;
  if (g.ResultCode == GroundBallError) g.DiveFlag = 0;
  const int f = g.BallFielder;
  const int chance = (f == 3 || f == 4) ? 20 : f == 5 ? 30 : 0;
  if (R(100) <= chance) g.DiveFlag = 0;
}

// Step 15 draw 3: the side of the infield.
void SideForm(const std::string& op) {
  const int at = G().BallLocation;
  // Draws 1 and 2 split the text over two lines, 4 says "off to", and the other seven values give
  // the plain "to the" form.
  auto side = [&](const std::string& s) {
    const int a = R(10);
    if (a <= 2) {
      Write(op);
      const int b = R(10);
      Append(b == 1 ? s + " side" : b == 2 ? "off to the " + s + " side" : s + " side of the infield");
    } else if (a == 4) {
      Write(op + " off to the " + s + " side");
    } else {
      Write(op + " to the " + s + " side");
    }
  };
  switch (at) {
    case 1: case 8: case 64:
      // Takes the place of the first draw in the side lambda, so the middle of the field also uses
      // an R(10).
      R(10);
      Write("up the middle");
      break;
    case 5: case 6: case 7: case 50: case 56: side("left"); break;
    case 3: case 4: case 9: case 30: case 43: side("right"); break;
    default: break;
  }
}

// Step 16: the standard form.
void StandardForm(const std::string& op, std::string batter, int& mark) {
  // The writes below replace one another on the same line, so the last one whose test passes is
  // what remains. Setting mark to 2 tells the caller not to add the plain fielder line or the
  // hard-hit hop line. The batter is taken by value, so turning him into "he" stays local.
  auto& g = G();
  const std::string L = Location();
  Write(op + " " + L);
  if (g.BatterNamed == 1) batter = "he";
  {
    const int e = R(10);
    const int f = R(4);
    if (f == 1 || (g.BatterNamed == 0 && e <= 7)) Write(batter + " " + SP(94) + " " + L);
  }
  // Calls the hit outright for half of the singles without a dive, then returns so that none of
  // the later wordings can overwrite it. HitCalled records that the hit has been told.
  if (const int d = R(2); g.ResultCode == Single && g.DiveFlag == 0 && d == 1) {
    std::string verb = "grounds";
    if (const int h = R(10); Finder().GrounderForce.substr(0, 1) == "L" && h == 1) {
      verb = "smashes";
      if (R(3) == 1) verb = "smacks";
    }
    const int a = R(5);
    const int b = R(10);
    // Overrides the hard verbs as well: a soft ball always rolls, a medium one one time in fifty.
    if (Finder().GrounderForce == "S" || (Finder().GrounderForce == "M" && a == 1 && b == 1)) verb = "rolls";
    const std::string hit = R(10) <= 3 ? "a single" : "a base hit";
    g.HitCalled = 1;
    Write(batter + " " + verb + " " + hit + " " + L);
    return;
  }
  const int at = g.BallLocation;
  const std::string& flight = Finder().GrounderForce;
  {
    const int d = R(2);
    if (flight == "M" && d == 1 && g.ResultCode != Single && at >= 3 && at <= 6) Write(SP(291) + " " + L);
  }
  {
    const int d = R(5);
    // Needs a left-handed value in the record and a soft ball to location 50; the block after it
    // mirrors this for "R" and location 30. The nubber text replaces the first one a third of the
    // time.
    if (d == 1 && at == 50 && flight == "S" && BatterBats() == "L") {
      Write("off the end of the bat towards 3rd");
      if (R(3) == 1) Write("it's a nubber towards 3rd");
    }
  }
  {
    const int d = R(5);
    if (d == 1 && at == 30 && flight == "S" && BatterBats() == "R") {
      Write("off the end of the bat towards 1st");
      if (R(3) == 1) Write("it's a nubber towards 1st");
    }
  }
  if (const int d = R(2); BatterBallType() == 2 && d == 1) {
    {
      if (g.BatterHand == 2 && g.BallFielder == 6 && flight != "S") {
        Write(Finder().BatterName + " grounds into the shift at short");
      } else if (g.BatterHand == 1 && g.BallFielder == 4) {
        Write(Finder().BatterName + " grounds into the shift at second");
      }
    }
  }
  // The comparison is with "L" exactly, so "L+" still qualifies. The batter's line takes over the
  // current line and the opening phrase moves to a new one.
  if (const int d = R(20); d == 1 && flight != "L") {
    mark = 2;
    Write(batter + " " + SP(307));
    if (g.BatterNamed == 1) Write("he " + SP(307));
    Append(op + " " + L);
  }
}

// Step 22's table: the fielder line by flight, or "" for another flight.
std::string FielderLine(const std::string& flight, int d, const std::string& N, const std::string& B) {
  // Ten draws fall into four columns with weights 2, 2, 2 and 4. A draw of 5 gives column 2, a
  // draw of 9 column 3. The medium table holds an empty text in column 2 because that wording puts
  // the name in the middle and is returned separately.
  const int col = d <= 2 ? 0 : d <= 4 ? 1 : d <= 6 ? 2 : 3;
  if (flight == "S") {
    static const char* const kHead[] = {"slow roller to ", "dribbler to ", "roller to ", "roller to "};
    return kHead[col] + N + " at " + B;
  }
  if (flight == "M") {
    if (col == 2) return "to " + N + " on the ground at " + B;
    static const char* const kHead[] = {"on the ground to ", "grounder to ", "", "grounded to "};
    return kHead[col] + N + " at " + B;
  }
  if (flight == "L") {
    static const char* const kHead[] = {"hard on the ground to ", "sharply hit grounder to ", "hard grounder to ",
                                        "hard grounder to "};
    return kHead[col] + N + " at " + B;
  }
  return {};
}

void GameEndingRemark() {
  auto& g = G();
  const int fs = g.FieldingSide;
  const int bs = g.BattingSide;
  // Both sides are checked before they are used as indexes into the runs.
  if (fs < 1 || fs > kSides || bs < 1 || bs > kSides) return;
  // Holds when the fielding side leads with two out in the ninth or later and side 2 bats, so that
  // an out would end the game; at 5 to 3 in the ninth, for example. The ball must be hit straight
  // to a fielder who has not been told as charging.
  if (g.RunsBySide[Z(fs)] > g.RunsBySide[Z(bs)] && g.Inning >= 9 && g.Outs == 2 && bs == 2 &&
      (g.ResultCode == GroundBall || g.ResultCode == GroundBallError) && g.BallFielder == g.BallLocation &&
      g.FielderCharged != 1) {
    Append(SP(237));
  }
}

}  // namespace

void DescribeGrounderStart() {
  auto& g = G();
  // 1. set-up
  g.DiveFlag = 0;
  // Stays 1 while the opening leaves room for a fielder line; the forms that set it to 2 close
  // that off in steps 22 and 23.
  int mark = 1;
  // Must come before the opening phrase, which looks for the catcher only among soft grounders.
  if (g.BallFielder == 2) Finder().GrounderForce = "S";
  std::string batter = LastNameOf(g.BattingSide, g.CurrentBatter);
  g.ChasingFielderName = LastNameOf(g.FieldingSide, FielderAt(g.BallFielder));
  // 2. the location words
  if (const int group = GrounderLocationGroup(g.BallLocation); group > 0) {
    SetLocation(SP(group));
  } else if (g.BallLocation == 2) {
    SetLocation("in front of the plate");
  }
  // Overrides the words chosen by location above.
  if (g.RightSideGrounder == 1) SetLocation("to the right side");
  // 3.
  if (g.SacrificeBuntOn == CallState::On) Finder().GrounderForce = "S";
  g.HighChopper = 0;
  // 4. and 5.
  std::string op = OpeningPhrase();
  // The phrase has been built by now, with its draws, but BuntLines does not use it and ends the
  // opening alone.
  if (Finder().GrounderForce == "S" && g.SacrificeBuntOn == CallState::On) {
    BuntLines();
    return;
  }
  // 6. and 7.
  op = platform::Trim(op);
  // DecideDeflection only raises the flag or vetoes it, so a value left from before has to be
  // cleared here.
  g.DeflectedOffPitcher = false;
  DecideDeflection();
  // 8. and 9.
  if (g.SingleHitKind == SingleHitKind::HighHop && g.ResultCode == Single) {
    // High-hop singles and, below, other high choppers end here with one line: no broken bat,
    // dive, fielder line or hop is considered.
    g.HighHopSingle = 1;
    Append(op + " " + Location());
    return;
  }
  if (g.HighChopper == 1) {
    Append(op + " " + Location());
    return;
  }
  // 10. the broken bat
  if (R(500) == 1) {
    Append(platform::RTrim(SP(388)));
    if (R(5) == 1) {
      if (g.BatterHand == 1) Append("the bat flies towards first");
      else if (g.BatterHand == 2) Append("the bat flies towards third");
    }
  }
  // 11. to 13.
  DecideDive();
  // 14. where the opening goes
  PlaceOpening(7, true);
  // 15. the form of the opening
  const std::string L = Location();
  // Forms 1 to 3 have one chance in twenty each; the standard form takes the remaining 17.
  const int form = R(20);
  if (form == 1) {
    mark = 2;
    const std::string& flight = Finder().GrounderForce;
    // This is a reference into the shared league state, so the chosen verb stays in MessageText
    // afterwards. A flight matching none of the tests leaves the text that was there.
    std::string& verb = league::League().MessageText;
    // Hard balls of "L+" and "L++" take the hard verb.
    if (flight == "S") verb = platform::RTrim(SP(93));
    else if (flight == "M") verb = platform::RTrim(SP(94));
    else if (flight.substr(0, 1) == "L") verb = platform::RTrim(SP(95));
    if (g.BatterNamed == 1) {
      Write("he " + verb + " " + L);
      // When the previous line also begins with "he", the sentence is replaced by one without a
      // subject, so that two lines in a row do not open alike.
      if (PlayLineText(g.PlayLineCount - 1).substr(0, 2) == "he") {
        const int d = R(10);
        Write(d == 1 ? "it's hit on the ground " + L : d == 2 ? "it's grounded " + L : "hit on the ground " + L);
      }
    } else {
      Write(Finder().BatterName + " " + verb + " " + L);
      if (const int d = R(3); g.PlayByPlayBiasSide == g.BattingSide && d == 1) {
        Write(FirstNameOf(g.BattingSide, g.CurrentBatter) + " " + verb + " " + L);
      }
    }
  } else if (form == 2) {
    mark = 2;
    Write(op + "..");
    Append(L);
  } else if (form == 3) {
    mark = 2;
    SideForm(op);
  } else {
    StandardForm(op, batter, mark);
  }
  // 17. the deflection lines
  const std::string& P = Finder().PitcherName;
  if (g.DeflectedOffPitcher) {
    const int d = R(10);
    Append(d == 1   ? "off the glove of " + P
           : d == 2 ? "off " + P + "'s glove"
           : d == 3 ? "deflected off " + P + "'s glove"
           : d <= 5 ? "off the leg of " + P
                    : SP(253));
    // On a single the glove or leg text just added is replaced by the leg line, and half the time
    // that in turn by the foot line.
    if (g.ResultCode == Single) {
      Write("off the leg of " + P);
      if (R(2) == 1) Write("off the foot of " + P);
    }
  }
  // 18. the home crowd
  if (g.BallFielder != g.BallLocation && g.BattingSide == 2) {
    SetCrowdSound(g.PlayLineCount, 60);
    SetCrowdLevel(g.PlayLineCount, 0.5);
  }
  // 19. and 20.
  if (g.BallFielder == 0 && g.BallLocation < 10) g.BallFielder = g.BallLocation;
  // Comes after a missing fielder has been filled in from a single-digit location.
  if (g.DiveFlag == 1) PhraseDives();
  // 21.
  if (g.ResultCode == Foul || g.ResultCode == Double || g.ResultCode == Single) return;
  const std::string& N = g.ChasingFielderName;
  const std::string B = BaseWord(g.BallFielder);
  // 22. the fielder line
  {
    const int d = R(2);
    // The fielder line needs a ball straight at fielder 3 or higher, no bunt, no deflection and an
    // opening that left mark at 1. The flags are set even when FielderLine returns nothing, as it
    // does for "L+", and the opening ends either way.
    if (d == 1 && g.BallFielder == g.BallLocation && g.BallFielder >= 3 && g.SacrificeBuntOn != CallState::On &&
        !g.DeflectedOffPitcher && mark == 1) {
      g.FieldingTold = 1;
      g.FielderNamed = 1;
      const std::string line = FielderLine(Finder().GrounderForce, R(10), N, B);
      if (!line.empty()) Write(line);
      GameEndingRemark();
      return;
    }
  }
  // 23. the hop line
  if (g.DiveFlag == 0 && g.LeapFlag == 0 && g.BallLocation == g.BallFielder) {
    const int gd = R(30);
    const int h = R(3);
    // Medium balls get a hop line one time in thirty, hard ones one time in three but only under
    // the stricter conditions. Soft balls and "L+" get none. Both draws are made beforehand,
    // whatever the flight.
    if ((gd == 1 && Finder().GrounderForce == "M") ||
        (h == 1 && Finder().GrounderForce == "L" && g.BallLocation >= 3 && !g.DeflectedOffPitcher && mark == 1)) {
      g.FieldingTold = 1;
      std::string line;
      switch (R(10)) {
        case 1: line = "one hop to " + N; break;
        case 2: line = "two hops to " + N; break;
        case 3: line = "easy hop to " + N; break;
        case 4: line = "one bounce to " + N; break;
        case 5: line = "one bouncer to " + N; break;
        case 6: line = "one bounce out to " + N; break;
        case 7: line = "to " + N + " on one hop"; break;
        case 8: line = "to " + N + " on one bounce"; break;
        default: line = SP(255) + " to " + N; break;
      }
      if (!B.empty()) line += " at " + B;
      Write(line);
      g.FielderNamed = 1;
      GameEndingRemark();
      return;
    }
  }
  // 24. the bad hop and the charge
  int badHop = 0;
  {
    const int d = R(300);
    const int f = g.BallFielder;
    // One time in three hundred, and only for fielders 4 to 6 on a ball hit straight at them. The
    // local badHop then keeps the charge below from being told of the same ball.
    if (d == 1 && g.BallLocation == f && g.DiveFlag != 1 && g.LeapFlag != 1 && f >= 4 && f <= 6) {
      badHop = 1;
      Append(R(10) <= 3 ? "off his shoe!" : "bad hop!");
      const int e = R(10);
      Append(e <= 3 ? "but into " + N + "'s throwing hand!"
             : e <= 5 ? "but into " + N + "'s bare hand!"
                      : "but into " + N + "'s glove!");
      g.FielderNamed = 1;
    }
  }
  if (g.ResultCode == HitRunner) return;
  g.FielderCharged = 0;
  {
    const int d = R(4);
    if (badHop != 1 && Finder().GrounderForce == "S" && d == 1 && g.BallLocation == g.BallFielder &&
        g.BallLocation >= 3) {
      // A charging fielder no longer dives. FielderCharged also holds back the game-ending remark
      // at the end.
      g.DiveFlag = 0;
      g.FielderCharged = 1;
      Append(R(10) == 1 ? N + " charges" : N + " " + platform::RTrim(SP(103)));
      g.FielderNamed = 1;
    }
  }
  // A close play ends here, without the game-ending remark.
  if (g.ResultCode == BangBang) return;
  // 25.
  GameEndingRemark();
}

}  // namespace halvar::engine
