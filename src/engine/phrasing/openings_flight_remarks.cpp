// The flight of a fly ball after its opening line: hooking or slicing, the
// playable and game-ending remarks, the wind, foul territory, the very deep
// drive, going back, the warning track, the wall and the railing.
#include "engine/core/finder_state.h"
#include "engine/phrasing/openings.h"

#include "engine/phrasing/openings_common.h"

namespace halvar::engine::openings {

using enum ResultCode;

namespace {

// Adds the remarks made while a fly ball is in the air. FlyBallFlightRemarks runs the steps up to
// the wind, and FlyBallDeepFlight follows after the fielder's first moves with going back, the
// track, the wall and the railing. Each step checks the ball's location, depth and result, draws
// for a chance and appends its words. Some also set flags in the shared game state, such as
// ChaseFlag and ReachInFlag, which the fielder's part reads afterwards.
bool VeryDeep(const std::string& depth) { return depth == "L+" || depth == "L++"; }

// Looks only at the last word, so "In from LF" gives 0 and "Out to RCF" gives 3. A text without a
// space is taken whole, and anything unknown gives -1.
int FieldPart(std::string_view wind) {
  const std::size_t space = wind.rfind(' ');
  const std::string_view part = space == std::string_view::npos ? wind : wind.substr(space + 1);
  if (part == "LF") return 0;
  if (part == "LCF") return 1;
  if (part == "CF") return 2;
  if (part == "RCF") return 3;
  if (part == "RF") return 4;
  return -1;
}

// Applies only to balls at 70 or 90. A foul gets the remark half the time, other results a quarter
// of the time.
void HookOrSlice() {
  auto& g = G();
  const int at = g.BallLocation;
  if (at != 70 && at != 90) return;
  if (R(2) != 1) return;
  const int second = R(2);
  if (g.ResultCode != Foul && second != 2) return;
  Append(SP(266));
  // A ball to the batter's opposite-field line slices.
  if ((g.BatterHand == 2 && at == 90) || (g.BatterHand == 1 && at == 70)) Write(platform::Trim(SP(267)));
  if (R(2) == 1) Append("..");
  // The fielder now has to chase. FlyBallDeepFlight takes this back when the ball is deep enough
  // for going back.
  g.ChaseFlag = 1;
}

bool PlayableRemark() {
  auto& g = G();
  const int d = R(3);
  // Wants a medium fly right at the fielder that is not already marked as a high fly, and then one
  // draw in three.
  if (!(Finder().FlyDepth == "M" && g.BallFielder == g.BallLocation && g.HighFlyFlag != 1 && d == 1)) return false;
  const int e = R(10);
  Append(e == 1   ? std::string("playable")
         : e == 2 ? std::string("very playable")
         : e == 3 ? std::string("easy fly ball")
                  : SP(308));
  return true;
}

void GameEndingFly() {
  auto& g = G();
  const int fs = g.FieldingSide;
  const int bs = g.BattingSide;
  if (fs < 1 || fs > kSides || bs < 1 || bs > kSides) return;
  // The fly would end the game: side 2 bats with two out in the 9th or later and trails, and the
  // ball is going to a fielder's own spot.
  if (g.RunsBySide[Z(fs)] > g.RunsBySide[Z(bs)] && g.Inning >= 9 && g.Outs == 2 && bs == 2 &&
      !VeryDeep(Finder().FlyDepth) && g.BallFielder == g.BallLocation) {
    Append(SP(237));
  }
}

void WindPlaying() {
  auto& g = G();
  const int a = R(50);
  const int b = R(25);
  // One draw in 50, and the wind must exceed 16 to 40 depending on b.
  if (!(a == 1 && g.WindSpeed > 15 + b)) return;
  Append(SP(391));
  // The two remarks are drawn separately, so both, one or neither may follow.
  if (R(3) == 1) Write("the wind is making it difficult");
  if (R(3) == 1) Write("the wind is moving it around");
}

void FoulTerritory() {
  auto& g = G();
  const ResultCode& code = g.ResultCode;
  if (!((code == FlyOut || code == FlyOutError || code == Foul) && (g.BallLocation == 70 || g.BallLocation == 90)))
    return;
  if (const int d = R(5); d == 1 && !VeryDeep(Finder().FlyDepth)) {
    const int e = R(10);
    Append(e == 1   ? std::string("foul territory")
           : e == 2 ? std::string("in foul territory")
           : e == 3 ? std::string("it's in foul territory")
                    : SP(26));
  }
}

void VeryDeepDrive() {
  if (!VeryDeep(Finder().FlyDepth)) return;
  if (R(2) == 1) {
    const int d = R(10);
    Append(d == 1 ? std::string("way back") : d == 2 ? std::string("way back there") : SP(57));
  }
  if (R(2) == 1) Append(R(10) == 1 ? std::string("it's got a chance to go") : SP(54));
  if (R(300) == 1) {
    Write("back");
    Append("back");
  }
}

// The flag is first raised by wind direction and location, then taken away by depth and result, so
// that the remark seldom contradicts how the play ends.
void WindHolding() {
  auto& g = G();
  g.WindHoldingFlag = 0;
  const int d = R(40);
  const std::string wind = WindWords();
  // With d at 10 the wind must blow in at more than 15.
  if (!(wind.substr(0, 2) == "In" && g.WindSpeed > 5 + d)) return;
  const int p = WindEffectPercent(g.BallLocation, wind);
  if (R(100) < p) g.WindHoldingFlag = 1;
  const std::string& depth = Finder().FlyDepth;
  // Short and medium flies never keep the flag, long ones half the time, deeper ones always at
  // this step.
  if (depth == "S" || depth == "M") {
    g.WindHoldingFlag = 0;
  } else if (depth == "L") {
    if (R(2) == 1) g.WindHoldingFlag = 0;
  }
  // A held-up ball rarely leaves the park: the flag survives one home run in ten, and three
  // doubles or triples in ten.
  if (g.ResultCode == HomeRun) {
    if (R(10) <= 9) g.WindHoldingFlag = 0;
  } else if (g.ResultCode == Double || g.ResultCode == Triple) {
    if (R(10) <= 7) g.WindHoldingFlag = 0;
  }
  if (g.WindHoldingFlag == 1) Append(SP(389));
}

// Mirrors WindHolding for a wind blowing out, but without looking at the result. Only depths L and
// L++ can keep the flag.
void WindCarrying() {
  auto& g = G();
  g.WindCarryingFlag = 0;
  const int d = R(40);
  const std::string wind = WindWords();
  if (!(wind.substr(0, 3) == "Out" && g.WindSpeed > d)) return;
  const int p = WindEffectPercent(g.BallLocation, wind);
  if (R(100) < p) g.WindCarryingFlag = 1;
  const std::string& depth = Finder().FlyDepth;
  if (depth == "S" || depth == "M" || depth == "L+") g.WindCarryingFlag = 0;
  if (g.WindCarryingFlag == 1) Append(SP(390));
}

}  // namespace

// Each table runs from LF to RF by the wind's field part. A ball at 78 with "Out to LCF" reads the
// second entry of kLeftCenter, 80; a ball at 7 with "In from RF" reads the last of kLeft, 20.
int WindEffectPercent(int location, std::string_view windWords) {
  static constexpr int kLeft[] = {100, 80, 60, 40, 20};
  static constexpr int kCenter[] = {30, 40, 50, 40, 30};
  static constexpr int kRight[] = {20, 40, 60, 80, 100};
  static constexpr int kLeftCenter[] = {80, 80, 80, 40, 20};
  static constexpr int kRightCenter[] = {20, 40, 80, 80, 80};
  const int part = FieldPart(windWords);
  // Must come before the conversion to an unsigned index, since -1 would turn into a huge one.
  if (part < 0) return 0;
  const auto i = Z(part);
  switch (location) {
    case 7: case 70: return kLeft[i];
    case 8: return kCenter[i];
    case 9: case 90: return kRight[i];
    case 78: return kLeftCenter[i];
    case 89: return kRightCenter[i];
    default: return 0;
  }
}

// The order of the calls is the order of the words in the commentary. The playable result is kept
// for FlyBallFirstMoves.
bool FlyBallFlightRemarks() {
  HookOrSlice();
  const bool playable = PlayableRemark();
  GameEndingFly();
  WindPlaying();
  FoulTerritory();
  VeryDeepDrive();
  WindHolding();
  WindCarrying();
  return playable;
}

// Belongs between the first moves and FlyBallFielderPlay. Going back replaces a chase, so
// ChaseFlag is cleared here before the chase would be written.
void FlyBallDeepFlight() {
  auto& g = G();
  const std::string& depth = Finder().FlyDepth;
  // 9. going back
  if (depth == "L") {
    g.ChaseFlag = 0;
    PhraseGoingBack();
  } else if (depth == "L+") {
    g.ChaseFlag = 0;
    PhraseGoingBack();
    Append("..");
  } else if (depth == "L++") {
    g.ChaseFlag = 0;
    // On the deepest drives the fielder is said to go back only one time in five.
    if (R(5) == 1) PhraseGoingBack();
    Append("..");
  }
  // 10. the warning track
  if (depth == "L" || VeryDeep(depth)) {
    if (R(3) == 1) {
      // Also keeps the railing remark below from being made.
      g.OnTrackFlag = 1;
      if (R(2) == 1) {
        Append(SP(46));
      } else {
        const int d = R(10);
        Append(d == 1   ? "on the warning track"
               : d == 2 ? "the warning track"
               : d == 3 ? "the track"
               : d == 4 ? "at the track"
                        : "on the track");
      }
      if (g.FielderNamed == 0) Write(g.ChasingFielderName + " " + SP(46));
    }
  }
  // 11. the wall
  if (VeryDeep(depth)) {
    if (R(3) == 1) {
      g.AtWallFlag = 1;
      Append(R(10) == 1 ? std::string("at the wall") : SP(134));
    }
  }
  // 12. the railing
  const ResultCode& code = g.ResultCode;
  // The railing stands along the lines, so only balls at 70 or 90 that did not go for extra bases
  // qualify.
  if ((g.BallLocation == 70 || g.BallLocation == 90) && code != Double && code != Triple && code != HomeRun) {
    // The draw is made for each such ball, but a fielder already on the track or going back is not
    // also placed at the railing.
    if (const int d = R(5); g.OnTrackFlag == 0 && g.GoingBackSaid == 0 && d == 1) {
      Append(SP(41));
      g.NearRailingFlag = 1;
      // One time in 15 he reaches in, which makes FlyBallFielderPlay write that play and drop the
      // under-it line.
      if (R(15) == 1) g.ReachInFlag = 1;
    }
  }
}

}  // namespace halvar::engine::openings
