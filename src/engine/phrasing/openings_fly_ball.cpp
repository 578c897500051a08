// The opening lines of a ball hit in the air: the depth phrase, the location,
// the slugger's remark, the wind-blown pop-up and the opening line's shapes,
// then the flight remarks and the fielder's moves, and the crowd.
#include "engine/core/finder_state.h"
#include "engine/phrasing/openings.h"

#include "engine/phrasing/openings_common.h"
#include "engine/phrasing/pickers.h"

namespace halvar::engine {

using enum ResultCode;

using namespace openings;

namespace {

bool DeepCode(const std::string& depth) { return depth == "L" || depth == "L+" || depth == "L++"; }

// Zero stands for an empty or unlisted code; DepthPhrase then returns an empty phrase without
// making a draw.
int DepthGroup(const std::string& depth) {
  if (depth == "S") return 25;
  if (depth == "M") return 24;
  if (DeepCode(depth)) return 23;
  return 0;
}

// Crowd level for a depth. Whatever is not "S", "M" or "L" falls through to 0.7, which takes in
// "L+", "L++" and also an empty code.
double DepthLevel(const std::string& depth) {
  return depth == "S" ? 0.1 : depth == "M" ? 0.3 : depth == "L" ? 0.5 : 0.7;
}

std::string DepthPhrase(const std::string& depth) {
  const int group = DepthGroup(depth);
  if (group == 0) return {};
  std::string phrase = SP(group);
  if (R(5) == 1) {
    static const char* const kShallow[] = {"it's a shallow fly ball",   "it's a little fly ball",
                                           "here's a shallow fly ball", "here's a little fly ball",
                                           "it's a shallow fly ball",   "here's a shallow fly ball",
                                           "here's a shallow fly ball"};
    static const char* const kMiddle[] = {"it's a fly ball",   "it's a fly ball", "here's a fly ball", "it's flied",
                                          "it's a fly ball",   "here's a fly ball", "here's a fly ball"};
    static const char* const kDeep[] = {"it's a deep fly ball",       "it's a well hit fly ball",
                                        "here's a deep fly",          "here's a well hit fly ball",
                                        "it's a deep fly ball",       "here's a well hit fly ball",
                                        "here's a deep fly ball"};
    const int d = R(10);
    // Draws 1 to 7 map to rows 0 to 6, and draws 8 to 10 land on row 6 as well, so the last entry
    // of a table comes up four times in ten. A draw of 3 gives row 2, a draw of 9 gives row 6.
    // Each table must keep at least seven entries.
    const std::size_t row = Z(d <= 7 ? d - 1 : 6);
    phrase = depth == "S" ? kShallow[row] : depth == "M" ? kMiddle[row] : kDeep[row];
  }
  return phrase;
}

// Locations 7 to 9 are their own phrase group. Zero tells DescribeFlyBallStart to leave the
// location words as they were.
int FlyLocationGroup(int location) {
  switch (location) {
    case 7: case 8: case 9: return location;
    case 70: return 15;
    case 78: return 16;
    case 89: return 17;
    case 90: return 18;
    default: return 0;
  }
}

// Step 4: the slugger's remark on a very deep drive; true when it was made.
bool SluggerRemark(const std::string& p) {
  auto& g = G();
  const ResultCode& code = g.ResultCode;
  // All four draws are made before the test, so their number does not depend on the result code. A
  // home run passes one time in four; a double or triple then also needs its own one in three or a
  // d of 1; other codes need the d of 1, which makes one time in forty.
  const int a = R(4);
  const int b = R(3);
  const int c = R(3);
  const int d = R(10);
  if (!(a == 1 && (code == HomeRun || (code == Double && b == 1) || (code == Triple && c == 1) || d == 1)))
    return false;
  // Nine times in ten on the current line; otherwise one line further.
  if (R(10) <= 9) {
    // Clearing the flag makes the remark use a name instead of "he", since its text takes over the
    // current line. With no line yet, the count is raised first so that there is one to write on.
    g.BatterNamed = 0;
    if (g.PlayLineCount == 0) RaiseCount();
  } else {
    RaiseCount();
  }
  std::string who = Finder().BatterName;
  if (const int e = R(4); g.PlayByPlayBiasSide == g.BattingSide && e == 1) {
    who = FirstNameOf(g.BattingSide, g.CurrentBatter);
  }
  if (g.BatterNamed == 1) who = "he";
  g.BatterNamed = 1;
  static const char* const kRemarks[] = {" really clobbered this one", " clubs this one",
                                         " nailed this one",           " hammered this one",
                                         " got a hold of this one",    " got a hold of this one",
                                         " clobbered this one",        " really clubs this one",
                                         " really nailed this one",    " really hammered this one"};
  // Draws 1 to 10 index the ten remarks and 11 to 13 share the fixed text, so r - 1 stays inside
  // the table.
  const int r = R(13);
  Write(who + (r <= 10 ? kRemarks[r - 1] : " really got a hold of this one"));
  // Write replaces the text of the current line, so the exclamation mark is added by reading the
  // line back, trimming it and writing it again. Append then puts the depth and location on a new
  // line.
  Write(platform::RTrim(CurrentText()) + "!");
  Append(p + " " + Location());
  return true;
}

// Step 5: a shallow fly the wind blows back over the infield.
void WindBlownPopUp() {
  auto& g = G();
  const int a = R(3);
  const int b = R(20);
  // The wind must beat a threshold between 21 and 40. At a speed of 30, b may be at most 9, so
  // with an outward wind a shallow fly gets this line in 9 of 20 times 1 of 3 cases, or 15
  // percent.
  if (!(WindWords().substr(0, 3) == "Out" && a == 1 && Finder().FlyDepth == "S" && g.WindSpeed > 20 + b)) return;
  std::string where;
  switch (g.BallLocation) {
    case 7: case 70:
      where = SP(10);
      if (R(3) == 1) where = SP(37);
      break;
    case 8: where = SP(12); break;
    case 9: case 90:
      where = SP(14);
      if (R(3) == 1) where = SP(36);
      break;
    case 78: where = SP(11); break;
    case 89: where = SP(13); break;
    default: break;
  }
  Append(platform::RTrim(SP(19)) + " " + where);
  if (R(3) == 1) Append(SP(390));
}

void AnnouncerResponse() {
  auto& g = G();
  if (const int d = R(3); g.PlayByPlayBiasSide == g.FieldingSide && d == 1) {
    const int e = R(10);
    Write(e <= 2 ? "oh my, that's well hit" : e == 3 ? "oh boy, it's well hit" : "oh oh, that's well hit");
  }
  // Marks whatever now stands on the current line, be it the well-hit remark or the text that has
  // just replaced it.
  if (g.PlayByPlayBiasSide == g.BattingSide) Write(platform::RTrim(CurrentText()) + "!");
}

// Step 6: the opening line.
void OpeningLine(const std::string& p) {
  auto& g = G();
  const std::string& depth = Finder().FlyDepth;
  // Seven times in ten on the current line, the batted-ball line; no cue here.
  PlaceOpening(7, false);
  const std::string L = Location();
  const std::string& name = Finder().BatterName;
  // Shapes 1 to 4 and 9 have one chance in 25 each, 5 to 8 share one form, and 10 to 25 fall to
  // the last branch, which is therefore used 16 times in 25.
  const int shape = R(25);
  if (shape == 1) {
    Write(platform::Trim(p) + "..");
    if (const int d = R(3); depth == "M" && d == 1) Write(SP(24));
    Append("hit " + L);
  } else if (shape == 2) {
    const std::string hits = SP(depth == "S" ? 96 : depth == "M" ? 97 : 98);
    Write(g.BatterNamed == 1 ? "he " + hits : name + " " + hits);
    Append(L);
  } else if (shape == 3) {
    Write(platform::RTrim(SP(24)) + " " + L);
    if (depth == "S") {
      const int d = R(10);
      Append(d == 1   ? std::string("not deep")
             : d == 2 ? std::string("it's not deep")
             : d == 3 ? std::string("shallow")
             : d == 4 ? std::string("pretty shallow")
                      : SP(55));
    } else if (DeepCode(depth)) {
      WellHitRemark();
      AnnouncerResponse();
    }
  } else if (shape == 4) {
    g.HighFlyFlag = 1;
    const int d = R(10);
    Write(d == 1 ? std::string("high fly ball") : d == 2 ? std::string("this one's lifted way up") : SP(309));
    Append((depth == "S" ? "shallow " : depth == "M" ? "" : "deep ") + L);
    if (R(2) == 1) Append("..");
  } else if (shape <= 8) {
    Write(p + " " + L);
    // Names the fielder only when the ball goes straight to him, and not for "L+" or "L++".
    // FielderNamed records that his name has been spoken.
    if ((depth == "S" || depth == "M" || depth == "L") && g.BallFielder == g.BallLocation) {
      g.ChasingFielderName = LastNameOf(g.FieldingSide, FielderAt(g.BallFielder));
      Write(SP(DepthGroup(depth)) + " to " + g.ChasingFielderName);
      g.FielderNamed = 1;
    }
  } else if (shape == 9) {
    if (depth == "S") {
      const int d = R(10);
      Write(d == 1   ? name + " lifts a shallow fly ball " + L
            : d == 2 ? name + " lifts a little fly ball " + L
                     : "here's a little fly ball " + L);
    } else if (DeepCode(depth)) {
      const int d = R(10);
      Write(d == 1   ? "flied " + L + " and deep"
            : d == 2 ? "fly ball " + L + " and deep"
            : d == 3 ? "fly ball deep " + L
            : d == 4 ? "flied deep " + L
                     : L + " and deep");
    } else {
      Write(p + " " + L);
    }
  } else {
    Write(p + " " + L);
    if (g.DiveFlag == 0 && g.LeapFlag == 0 && g.ComingInFlag == 0) {
      const std::string who = g.BatterNamed == 1 ? std::string("he") : name;
      const int e = R(10);
      const int f = R(4);
      // While the batter is unnamed this passes 1 - 0.75 x 0.3, or 77.5 percent of the time; once
      // he is named only f counts, one time in four. The line written above then gives way to one
      // with the batter as its subject.
      if (f == 1 || (e <= 7 && g.BatterNamed == 0)) {
        // By the depth's first letter; any other letter leaves the line.
        if (const char letter = depth.empty() ? ' ' : depth[0]; letter == 'S' || letter == 'M' || letter == 'L')
          Write(who + " " + SP(letter == 'S' ? 96 : letter == 'M' ? 97 : 98) + " " + L);
      }
    }
  }
}

}  // namespace

void DescribeFlyBallStart() {
  auto& g = G();
  const std::string& depth = Finder().FlyDepth;
  // 1. set-up
  if (g.BallFielder == 0) g.BallFielder = 6 + R(3);
  // A missing fielder has just become 7, 8 or 9, which must happen before his name is looked up
  // below. The crowd goes on the line after the current one.
  const int next = g.PlayLineCount + 1;
  SetCrowdSound(next, g.BattingSide == 1 ? 70 : g.BattingSide == 2 ? 61 : CrowdSound(next));
  SetCrowdLevel(next, DepthLevel(depth));
  g.ChasingFielderName = LastNameOf(g.FieldingSide, FielderAt(g.BallFielder));
  // 2. and 3.
  const std::string p = DepthPhrase(depth);
  if (const int group = FlyLocationGroup(g.BallLocation); group > 0) SetLocation(SP(group));
  // 4. to 6.
  const bool slugger = (depth == "L+" || depth == "L++") && SluggerRemark(p);
  // The remark stands in for both the pop-up and the opening line. For depths other than "L+" and
  // "L++" it is not tried, and its draws are not made.
  if (!slugger) {
    WindBlownPopUp();
    OpeningLine(p);
  }
  // 7. to 9.
  FlyBallFirstMoves(FlyBallFlightRemarks());
  // 10. the home crowd
  if (depth.substr(0, 2) == "L+" && g.BattingSide == 2 && CrowdSound(g.PlayLineCount + 1) != 61) {
    // The two-letter prefix takes in both "L+" and "L++". A line that already has sound 61 keeps
    // it.
    SetCrowdSound(g.PlayLineCount + 1, 60);
  }
  // 11. and 12.
  FlyBallDeepFlight();
  FlyBallFielderPlay();
  // 13. the crowd on the batted-ball line
  if (g.BattingSide == 2) SetCrowdSound(g.BattedBallLine, 61);
  else if (g.BattingSide == 1) SetCrowdSound(g.BattedBallLine, 70);
  // Comes after the sound is set, so that a line left without a sound gets no level either.
  if (CrowdSound(g.BattedBallLine) > 0) SetCrowdLevel(g.BattedBallLine, DepthLevel(depth));
}

}  // namespace halvar::engine
