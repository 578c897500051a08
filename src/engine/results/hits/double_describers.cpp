// The double's lines by kind: the line drive into a gap or corner, the fly off
// the wall, the bounce over the wall, the grounder down a line, the hustle
// double and the ball a fan or ball girl picked up.
#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/hits/hit_common.h"
#include "engine/results/hits/hits.h"
#include "engine/results/hits/hits_internal.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine {

using namespace hits;

namespace {

// The codes are matched one by one, so a plain 7 or 9 is not down a line though 70 and 90 are; the
// fair-ball and corner wording hang on this test.
bool DownALine(int location) { return location == 30 || location == 50 || location == 70 || location == 90; }
bool InAGap(int location) {
  return location == 43 || location == 56 || location == 64 || location == 78 || location == 89;
}

// The condition is tested first, so the fielder is not charged when it fails. The flag becomes 1
// only when the charge goes through as well; otherwise it is cleared to 0.
void Misplay(bool holds) {
  Hits().MisplayOnPlay = holds && ChargePoorPlay(G().BallFielder) ? 1 : 0;
}

// The outfielder who takes over a ball an infielder dived or leaped for.
void OutfielderTakesOver() {
  // Location picks the outfielder: 3 or 30 gives position 9, 5 or 50 gives 7, 6 or 56 falls to 8
  // or 7 by a roll, and everything else goes to 8.
  auto& g = G();
  const int loc = g.BallLocation;
  if (loc == 3 || loc == 30) g.BallFielder = 9;
  else if (loc == 5 || loc == 50) g.BallFielder = 7;
  else if (loc == 6 || loc == 56) g.BallFielder = R(2) == 1 ? 8 : 7;
  else g.BallFielder = 8;
}

// A fair-ball call with its "!" (the call down a line).
void FairBallCall(const std::string& text) {
  // The line is read back after it is written because a stored phrase may already end in "!"; the
  // mark is added only when missing, so it is not doubled.
  Append(text);
  const std::string line = platform::Trim(CurrentLine());
  if (line.empty() || line.back() != '!') Replace(line + "!");
}

}  // namespace

// Tells the hit in stages that feed one another: the fielder's try, the place, the depth, then the
// corner and the wall. DeepDouble is not reset here, so a Deep set before the call counts as much
// as one set by the rolls below.
void DescribeExtraBaseHit() {
  auto& g = G();
  auto& sp = SP();
  DescribeLineDriveStart();
  const std::string name = NameBallFielder(g.BallFielder);
  sp.BallToCorner = 0;
  Hits().MisplayOnPlay = 0;
  // The lower the fielder's range, the more rolls reach it: a 3 is caught out by rolls of 3 and
  // up, an 8 only by 8 and up.
  Misplay(RangeAt(g.BallFielder) <= R(10));
  if (g.DiveFlag == 1) {
    Append(Phrase(38));
    if (R(30) == 1) FielderToBall(g.BallFielder);
    const int a = R(4);
    if (g.BallFielder > 6 && a == 1) Replace(Phrase(92));
  }
  // When FielderNamed is 1, the line just written with the name is overwritten by phrase 65, so
  // the name does not stand in it.
  if (g.LeapFlag == 1) {
    const int v = R(10);
    if (v <= 2) {
      Append(PhraseRTrimmed(67) + " " + name);
      if (g.FielderNamed == 1) Replace(Phrase(65));
    } else if (v <= 4) {
      Append(Phrase(38));
    } else {
      Append(Phrase(65));
    }
  }
  if (g.ComingInFlag == 1) {
    Append(R(10) <= 2 ? "he can't come up with it" : Phrase(38));
    // A ball that gets by the charging fielder turns Deep, which brings on the extra-bases line
    // and the wall cue further down.
    if (R(2) == 1) {
      g.DeepDouble = HitDepth::Deep;
      const int v = R(10);
      Replace(v == 1 ? "it got past him" : v == 2 ? "it skipped past him" : Phrase(92));
    }
  }
  const int loc = g.BallLocation;
  if (DownALine(loc)) {
    const int v = R(10);
    FairBallCall(v == 1 ? "that's a fair ball" : v == 2 ? "fair ball" : v == 3 ? "it's fair" : Phrase(91));
    if (R(2) == 1) {
      Replace("fair ball!");
      if (R(20) == 1) Replace("just inside the chalk!");
    }
  }
  if (InAGap(loc) && R(2) == 1) {
    const int v = R(10);
    Append(v <= 3 ? "in the gap" : v == 4 ? "it's in the gap" : v == 5 ? "in the alley" : Phrase(62));
    g.DeepDouble = HitDepth::Deep;
  }
  // BallToCorner first serves as a plain roll for the wall line. A Deep ball down a line puts it
  // back to 0, so that the corner line is told first and then sets it to 1. Location 70 can thus
  // get both corner and wall lines, while location 7 can get the wall line alone.
  sp.BallToCorner = R(2) == 1 ? 1 : 0;
  if (DownALine(loc) && R(2) == 1) {
    g.DeepDouble = HitDepth::Deep;
    sp.BallToCorner = 0;
  }
  if (g.BattingSide == 2) CrowdSound(60);
  if (g.DeepDouble == HitDepth::Deep) {
    const int v = R(10);
    Append(v == 1 ? "he'll have extra bases" : v == 2 ? "that will be extra bases" : v == 3 ? "extra bases" : Phrase(59));
    // Taken right after the append, so it holds the number of the extra-bases line; the Replace
    // calls below reword that same line and leave the number valid.
    sp.HitCallLine = g.PlayLineCount;
    if (g.DiveFlag == 1 || g.LeapFlag == 1 || g.ComingInFlag == 1 || g.WallCrashFlag == 1 || sp.OffTheWall == 1) {
      const std::string& batter = Finder().BatterName;
      const int w = R(10);
      // The test for 4 must come before the one for 5 or less: 4 takes the first wording, 1, 2, 3
      // and 5 the second, 6 and up the third.
      if (w == 4) Replace("that'll be extra bases for " + batter);
      else if (w <= 5) Replace("extra bases for " + batter);
      else Replace(batter + " will have extra bases");
    }
  }
  {
    const int a = R(3);
    if (a == 1 && g.DeepDouble != HitDepth::Deep) Append(Phrase(344));
  }
  if (DownALine(loc) && g.DeepDouble == HitDepth::Deep && sp.BallToCorner == 0) {
    const int v = R(10);
    const char* corner = loc == 50 || loc == 70 ? "in the left field corner" : "in the right field corner";
    Append(v == 1   ? std::string("it's in the corner")
           : v <= 3 ? std::string("in the corner")
           : v == 4 ? std::string("down in the corner")
           : v <= 6 ? std::string(corner)
           : v == 7 ? std::string("all the way to the corner")
                    : Phrase(61));
    sp.BallToCorner = 1;
  }
  if (sp.BallToCorner == 1) {
    g.DeepDouble = HitDepth::Deep;
    Append(R(10) <= 2 ? "all the way to the wall" : Phrase(60));
  }
  // The handover waits until here because the misplay check and the dive and leap lines above need
  // the fielder who first went for the ball.
  if (g.LeapFlag == 1 || (g.DiveFlag == 1 && g.BallFielder <= 6)) OutfielderTakesOver();
  // A line that already carries a cue is left as it is; the ".." opens a fresh line for cue 128.
  // Cue 129 then goes to that same line for a fly or a Deep ball.
  if (CueOf(g.PlayLineCount) > 0) Append("..");
  Cue(128);
  if (g.DoubleHitKind == DoubleType::Fly || g.DeepDouble == HitDepth::Deep) {
    Cue(129);
    sp.OffTheWall = 1;
  }
}

namespace {

// A roll chooses between one line and two. The batter's tail is added only when hustleLine is set
// and a further roll allows it, so a caller passing false can leave the text empty.
void InPlayLines(bool hustleLine, const char* hustleText) {
  const int v = R(10);
  if (v <= 2) {
    Append("it's in play!");
  } else if (v <= 5) {
    Append("it's off his glove");
    Append("and in play!");
  } else {
    Append("it's off his glove and in play!");
  }
  if (hustleLine && R(3) == 1) Append(Finder().BatterName + hustleText);
}

// True when one of the three rare endings was told.
bool RareWallEnding() {
  // Each ending has its own roll, made only if those before it failed. Replace overwrites the line
  // that told of the miss, since these endings tell the play afresh.
  if (R(1000) == 1) {
    Replace(Phrase(44));
    PhraseHoldOn();
    InPlayLines(true, " will need to hustle now");
    return true;
  }
  if (R(1000) == 1) {
    Replace(Phrase(44));
    PhraseHoldOn();
    Append("off the top of the wall");
    Append("and in play");
    if (R(3) == 1) Append(Finder().BatterName + " will need to hustle to 2nd");
    return true;
  }
  if (R(1000) == 1) {
    Replace("and makes the catch!");
    PhraseHoldOn();
    InPlayLines(false, "");
    return true;
  }
  return false;
}

}  // namespace

namespace hits {

// The three parks whose walls have a character of their own; the keys are
// the park table's. The wall known by a brand name is told in our own words.
std::string ParkWallText() {
  // An empty result means no special wording, and the caller keeps its line. Both the batting
  // team's year and a roll must pass: at "WriglChica" 1951 qualifies and 1950 does not. The other
  // two parks also ask for a matching location.
  auto& g = G();
  const std::string key = ParkKey();
  const int year = BattingTeamYear();
  const int loc = g.BallLocation;
  if (key == "WriglChica") {
    const int a = R(10);
    if (a <= 6 && year > 1950) return R(10) <= 3 ? "up against the ivy!" : "off the ivy!";
  } else if (key == "FenwaBosto") {
    const int a = R(10);
    if (a <= 9 && year > 1930 && (loc == 7 || loc == 70 || loc == 78))
      return R(10) <= 3 ? "up against the green monster!" : "off the green monster!";
  } else if (key == "MetroMinne") {
    const int a = R(10);
    if (a <= 3 && year > 1930 && (loc == 9 || loc == 89)) {
      const int v = R(10);
      return v <= 3 ? "up against the baggy!" : v <= 5 ? "off the big trash bag!" : "off the baggy!";
    }
  }
  return {};
}

}  // namespace hits

// Order matters here, as several steps overwrite the line before them. A rare ending returns
// early, so OffTheWall, HitCallLine and cue 129 are not set on that path.
void DescribeWallCarom() {
  auto& g = G();
  auto& sp = SP();
  DescribeFlyBallStart();
  if (g.LeapFlag == 1 || g.DiveFlag == 1) {
    Append(R(10) == 1 ? "he can't get it" : Phrase(71));
    if (RareWallEnding()) return;
  }
  Append(R(10) == 1 ? "it's off the wall" : Phrase(135));
  if (g.WallCrashFlag == 1) {
    Replace(R(10) <= 3 ? "and can't make the play" : "and can't make the catch");
    if (R(10) == 1) FielderToBall(g.BallFielder);
  }
  if (g.BattingSide == 2) CrowdSound(60);
  sp.OffTheWall = 1;
  sp.HitCallLine = g.PlayLineCount;
  Cue(129);
  // After a crash the current line tells of the missed catch, and the park's wording would wipe it
  // out.
  if (g.WallCrashFlag != 1) {
    const std::string wall = ParkWallText();
    if (!wall.empty()) Replace(wall);
  }
  if (R(5) == 1) Append(Phrase(59));
}

namespace hits {

// The ball's target and cue 13 are set last, so they fall on the line of phrase 369 rather than on
// the build-up.
void DescribeGroundRuleBounce() {
  auto& g = G();
  DescribeFlyBallStart();
  NameBallFielder(g.BallFielder);
  PhraseGoingBack();
  Append("..");
  Append(Phrase(71));
  if (g.BattingSide == 2) CrowdSound(60);
  Append(Phrase(368));
  Append(Phrase(369));
  BallTo(2);
  Cue(13);
}

// Depth is forced to Shallow at the end, whatever it was before. Only locations 70 and 90 can draw
// the fair-ball call.
void DescribeHustleDouble() {
  auto& g = G();
  DescribeLineDriveStart();
  const std::string name = NameBallFielder(g.BallFielder);
  if ((g.BallLocation == 70 || g.BallLocation == 90) && R(2) == 1) FairBallCall(Phrase(91));
  Append(name + " " + PhraseRTrimmed(395) + "..");
  Append(PhraseRTrimmed(396));
  g.DeepDouble = HitDepth::Shallow;
  if (g.BattingSide == 2) CrowdSound(60);
}

void DescribeFanInterference() {
  auto& g = G();
  NameBallFielder(g.BallFielder);
  DescribeLineDriveStart();
  // Target and cue are set twice because each belongs to one line: first the last line of the
  // opening, then the pick-up line. The closing line gets neither.
  BallTo(2);
  Cue(13);
  const int v = R(10);
  Append(v == 1 ? "the ball girl scooped it up!" : v == 2 ? "the ball boy scooped it up!" : "a fan reached over and retrieved the ball!");
  BallTo(2);
  Cue(13);
  Append("ground rule double for " + Finder().BatterName);
}

}  // namespace hits

// A fielder already chosen is kept; only 0 is filled in, with 3 for the right side, 5 for the left
// and 6 otherwise. That infielder serves for the telling and is swapped for an outfielder at the
// end.
void SetDoubleFielder() {
  auto& g = G();
  if (g.BallFielder == 0) {
    const int loc = g.BallLocation;
    g.BallFielder = loc == 3 || loc == 9 || loc == 30 || loc == 90 ? 3 : loc == 5 || loc == 7 || loc == 50 || loc == 70 ? 5 : 6;
  }
  g.DiveFlag = 0;
  {
    const int a = R(10), b = R(5);
    if (b == 1 && RangeAt(g.BallFielder) <= a) g.DiveFlag = 1;
  }
  // This second roll can bring a dive whatever the fielder's range.
  if (R(50) == 1) g.DiveFlag = 1;
  NameBallFielder(g.BallFielder);
  if (g.DiveFlag == 1) {
    Hits().MisplayOnPlay = 0;
    const int a = R(10), b = R(5);
    // The rolls are fresh ones, so having dived does not settle whether a misplay is charged.
    Misplay(b == 1 && RangeAt(g.BallFielder) <= a);
    PhraseDives();
    Append(Phrase(38));
    if (R(20) == 1) Replace(Phrase(258));
    if (R(30) == 1) FielderToBall(g.BallFielder);
    if (R(20) == 1) {
      Replace(Phrase(310));
      PhraseBaseHit();
    }
  } else {
    PhraseBaseHit();
  }
  // Must stay last, since the range checks and dive lines above work on the infielder. Location 30
  // goes to 9, any other to 7.
  g.BallFielder = g.BallLocation == 30 ? 9 : 7;
}

}  // namespace halvar::engine
