// The foul ball nobody catches: its kind, the lines of a foul bunt, a foul
// pop-up, liner, fly or grounder, a ball fouled straight back or tipped, the
// rare odd foul, the fans, and a batter checking his bat. It moves nobody and
// counts nothing: the engine adds the strike.
#include <string>

#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/air_outs/air_ball_common.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/core/play_values.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"

namespace halvar::engine {

using namespace air_outs;

namespace {

constexpr int kBatSound = 4;
constexpr int kUmpireFoul = 60;
constexpr int kUmpireFoulTip = 61;
constexpr int kGroan = 70;

// Location and fielder are set as a pair, because later lines name the man through BallFielder
// while the crowd and fan checks read BallLocation.
void Place(int location, int fielder) {
  G().BallLocation = location;
  G().BallFielder = fielder;
}

// Returns a reference into the shared play, so assigning to Kind() changes what FoulBunt, TheFans
// and Closing read afterwards.
FoulKind& Kind() { return SharedPlay().FoulKind; }

// What kind of foul it was.
void DecideTheKind() {
  const auto& g = G();
  // The draws here run from weakest to strongest, a later hit overwriting an earlier one: a liner
  // from d == 2 becomes Back when back is 1 in pitch-by-pitch mode, and Tip replaces either. Every
  // draw is made whatever the others gave, so the number of random values used does not depend on
  // the result.
  const int d = R(4);
  Kind() = d == 1 ? FoulKind::PopUp : d == 2 ? FoulKind::Liner : d == 3 ? FoulKind::Fly : FoulKind::Grounder;
  const int back = R(3);
  if (back == 1 && g.PitchByPitchMode == 1) Kind() = FoulKind::Back;
  if (R(10) == 1) Kind() = FoulKind::Tip;
  const int odd = R(20000);
  if (odd == 1 && league::League().setup.GameSetup.Get(records::game_setup::ShowChalkboard) == 0)
    Kind() = FoulKind::Odd;
}

void FouledBackLine() {
  // Values 5 to 10 all fall through to "fouled back", so it comes up six times in ten and the
  // other four wordings once each.
  const int d = R(10);
  Append(d == 1   ? "fouled out of play"
         : d == 2 ? "fouled away"
         : d == 3 ? "fouled off"
         : d == 4 ? "foul ball"
                  : "fouled back");
}

// The foul bunt.
void FoulBunt() {
  auto& g = G();
  auto& play = SharedPlay();
  SetHitSound(Line(), kBatSound);
  // Back is the default and leaves the drawn Kind and the ball's location alone; only the rolling
  // branch below replaces them.
  play.BuntFoulKind = BuntFoulKind::Back;
  bool letItRoll = false;
  if (R(100) <= 75) {
    play.BuntFoulKind = BuntFoulKind::Rolling;
    Kind() = FoulKind::Grounder;
    Place(50, 5);
    if (R(2) == 1) Place(30, 3);
    const int d = R(10);
    Append(d <= 3 ? "he lays it down" : d <= 5 ? "he gets it down" : "bunted on the ground");
    if (g.BallLocation == 30) {
      Append("first base line");
      // Write replaces the text of the current line where Append starts a new one, so this swaps
      // "first base line" for "right side" rather than telling both.
      if (R(2) == 1) Write("right side");
    } else {
      Append("left side");
      if (R(2) == 1) Write("third base line");
    }
    if (R(2) == 1) {
      letItRoll = true;
      std::string& name = league::League().MessageText;
      name = FielderName(g.BallFielder);
      Append(name + (R(10) <= 3 ? " lets it roll" : " is letting it roll"));
    }
  }
  // Told for both bunt kinds, but a rolling bunt overwrites the line just below, so only a bunt
  // fouled back keeps this wording.
  FouledBackLine();
  if (play.BuntFoulKind == BuntFoulKind::Rolling) {
    const int d = R(10);
    Write(d <= 2 ? "foul" : d == 3 ? "that's a foul ball" : "foul ball");
  }
  // The draw sits in the if's initializer and is made on every bunt; the remark also needs a
  // fielder who let the ball roll.
  if (const int d = R(3); d == 1 && letItRoll) Append(F().BatterName + " almost had himself a hit");
  SetUmpireSound(Line(), kUmpireFoul);
}

// The rare odd foul.
void OddFoul() {
  auto& g = G();
  const int d = R(100);
  if (d <= 20) {
    // One draw picks both corner and wording, and they must agree: 7 gives the first baseman and
    // "first base side", 15 the third baseman and "third base side".
    const int corner = d <= 10 ? 3 : 5;
    Append("popped up");
    Append("in foul territory");
    Append(d <= 10 ? "first base side" : "third base side");
    Append(FielderName(corner) + " and " + FielderName(2) + " are under it");
    Append("and it dropped between them!");
    return;
  }
  Append("lined up the middle");
  Append(R(10) <= 2 ? "off the mound" : "off the rubber");
  Append("and into foul territory!");
  // The out told in this branch is narration only. No out is recorded, and "foul ball" still
  // follows as the last line.
  if (const int e = R(1000); e == 1 && g.BasesOccupied.empty()) {
    Write("back to the catcher!");
    Append("throws to first");
    Append("out");
    phrasing::AdjustCrowd();
    Append("they're ruling that " + FielderName(2) + " was in foul territory");
  }
  Append("foul ball");
}

// A fly foul down a line.
void FlyFoul() {
  auto& g = G();
  auto& depth = F().FlyDepth;
  const int d = R(4);
  // Draws 3 and 4 go by the batter's hand, so with BatterHand 2 the left line (70) gets three
  // fouls in four, and otherwise the right line (90) does.
  const int line = d == 1 ? 70 : d == 2 ? 90 : g.BatterHand == 2 ? 70 : 90;
  Place(line, line == 70 ? 7 : 9);
  const int s = R(3);
  if (s == 1) {
    depth = "S";
  } else if (s == 2) {
    depth = "L";
    const int a = R(100);
    const int b = R(2);
    // With 30 home runs per 1000, a passes for 1 to 29, and the second draw halves that, so about
    // 14.5 in 100 of these deep fouls become "L+". The depth is shared state: Closing reads it
    // again to pick the louder crowd.
    if (F().HomeRunsPer1000 > a && b == 1) depth = "L+";
  } else {
    depth = "M";
  }
  DescribeFlyBallStart();
  if (depth == "L+") {
    if (R(100) == 10) Append(SP(43));
    if (R(2) == 1) Append("it is");
    Append("..");
  }
  const int e = R(10);
  if (e == 1 || e == 4) {
    Append("foul ball");
  } else if (e == 2) {
    Append("foul");
  } else if (e == 3) {
    Append("out of play");
  } else {
    Append(SP(29));
    // The picked phrase may itself say the ball is out; only when it does not start that way is
    // the foul call added.
    if (!LineText().starts_with("out")) Append("foul ball");
  }
  if (depth.ends_with("+") && g.BattingSide == 2) SetCrowdSound(Line() + 1, kGroan);
}

// A liner foul.
void LinerFoul() {
  auto& g = G();
  const int d = R(10);
  // Draws 5 to 10 follow the batter's hand: BatterHand 2 sends seven liners in ten to 50, counting
  // draw 2.
  const int at = d == 1 ? 30 : d == 2 ? 50 : d == 3 ? 70 : d == 4 ? 90 : g.BatterHand == 2 ? 50 : 30;
  Place(at, at == 30 ? 3 : at == 50 ? 5 : at == 70 ? 7 : 9);
  EnsureLocationWords();
  DescribeLineDriveStart();
  const bool groan = g.BattingSide == 2 && (at == 70 || at == 90);
  if (groan) SetCrowdSound(Line() + 1, kGroan);
  Append(SP(30));
  if (groan) SetCrowdSound(Line() + 1, kGroan);
}

// The pop-up location line and whether the ball stays in view.
std::string PopUpLocationLine(int at, bool& inView) {
  // inView is only ever cleared here, so the caller must start it as true. Behind the plate, draws
  // 1 to 4 and 7 clear it; at either corner only draw 6 does.
  const int d = R(10);
  if (at == 50) {
    if (d == 6) inView = false;
    return d <= 4 ? SP(37) : d == 5 ? "halfway between 3rd and home" : d == 6 ? "near the 3rd base dugout" : SP(10);
  }
  if (at == 30) {
    if (d == 6) inView = false;
    return d <= 4 ? SP(36) : d == 5 ? "halfway between home and 1st" : d == 6 ? "near the 1st base dugout" : SP(14);
  }
  if (d <= 3 || d == 7) {
    inView = false;
    return "straight back";
  }
  if (d == 4) {
    inView = false;
    return "back towards the screen";
  }
  return d == 5 ? "to the right of home plate" : d == 6 ? "to the left of home plate" : "behind home plate";
}

// A pop-up in foul ground; false when a chase ended the play.
bool PopUpFoul() {
  auto& g = G();
  bool inView = true;
  const int d = R(4);
  if (d == 1) Place(2, 2);
  else if (d == 2) Place(30, 3);
  else if (d == 3) Place(50, 5);
  else {
    // Order matters: the first baseman is the default, the second baseman takes one in five, and
    // BatterHand 2 then overrides both with the third baseman.
    Place(30, 3);
    if (R(5) == 1) Place(30, 4);
    if (g.BatterHand == 2) Place(50, 5);
  }
  const int at = g.BallLocation;
  Append(SP(19));
  std::string& where = league::League().MessageText;
  where = PopUpLocationLine(at, inView);
  Append(where);
  if (const int e = R(2); e == 1 && inView) Append(SP(26));
  if (R(3) == 1) {
    const std::string name = FielderName(g.BallFielder);
    g.ChasingFielderName = name;
    Append(name + " " + platform::RTrim(SP(31)));
    const int e = R(10);
    if (e == 1) {
      Append(name + " " + platform::RTrim(SP(32)) + "..");
      Append(SP(38));
    } else if (e <= 3) {
      Append(at == 2 ? SP(28) : SP(27));
      Append(name + " " + platform::RTrim(SP(39)));
      Append(SP(38));
    } else {
      Append(SP(30));
      // This exit makes the caller skip TheFans and Closing, so the umpire's sound has to be set
      // here.
      SetUmpireSound(Line(), kUmpireFoul);
      return false;
    }
  }
  Append(SP(29));
  return true;
}

// Something for the fans.
void TheFans() {
  const int d = R(250);
  const FoulKind kind = Kind();
  const bool aloft = kind == FoulKind::Fly || kind == FoulKind::PopUp || kind == FoulKind::Liner;
  // A pop-up at the plate (location 2) is left out, since the remarks all place the ball among the
  // fans.
  if (!(d == 1 && G().BallLocation != 2 && aloft)) return;
  const int e = R(10);
  Write(e == 1   ? "some spilled beer down there"
        : e == 2 ? "almost hit a lady in the front row"
        : e == 3 ? "mad scramble for the ball down there"
                 : "nice catch by a fan down there");
}

// A grounder foul.
void GrounderFoul() {
  auto& g = G();
  const int d = R(4);
  const int at = d == 1 ? 30 : d == 2 ? 50 : g.BatterHand == 2 ? 50 : 30;
  Place(at, at == 30 ? 3 : 5);
  DescribeGrounderStart();
  Append(SP(30));
  if (R(100) == 1) Append(at == 30 ? "nice grab by the first base coach" : "nice grab by the third base coach");
}

// A foul tip, now and then off somebody.
void FoulTip() {
  G().BallFielder = 2;
  if (R(10) <= 4) {
    Append(SP(184));
    Append("foul ball");
  } else {
    Append("foul tip");
  }
  // Two one-in-ten gates in a row: about one tip in ten hits something, and one in a hundred goes
  // on to the injury lines.
  if (R(10) != 1) return;
  const int where = R(10);
  Append(where == 1 ? "off the umpire's mask" : where <= 7 ? "off his foot" : "off the catcher's mask");
  if (R(10) != 1) return;
  const int v = R(10);
  const std::string verb = v <= 2 ? "nailed" : v <= 4 ? "drilled" : v <= 7 ? "hit" : "caught";
  const std::string victim = R(5) == 1 ? "umpire" : "catcher";
  const int s = R(10);
  const std::string spot = s <= 2 ? " in the neck" : s == 3 ? " in the shoulder" : " in a real bad spot";
  Write("it " + verb + " the " + victim + spot);
  Append("he'll need a minute to recover");
  Append("..");
  Append("he's ready to go!");
}

// The umpire's call, the home crowd and a batter checking his bat.
void Closing() {
  auto& g = G();
  const FoulKind kind = Kind();
  // Set before the bat remarks add lines, so the call's sound stays with the foul itself.
  SetUmpireSound(Line(), kind == FoulKind::Tip ? kUmpireFoulTip : kUmpireFoul);
  if ((kind == FoulKind::Liner || g.BallLocation == 70 || g.BallLocation == 90) && g.BattingSide == 2) {
    SetCrowdSound(Line(), kGroan);
    // The 0.7 level is for the "L+" depth, the near home run; other groans stay at 0.4.
    SetCrowdLevel(Line(), F().FlyDepth.starts_with("L+") ? 0.7 : 0.4);
  }
  if (const int d = R(200); kind != FoulKind::Tip && d == 1) {
    const std::string& batter = F().BatterName;
    Append(batter + (R(10) <= 2 ? " may have broken his bat" : " is checking his bat"));
    const int e = R(10);
    Append(e == 1   ? "he'll stick with it"
           : e == 2 ? "he's satisfied it's okay"
           : e <= 4 ? "he'll need a new one"
           : e == 5 ? "he'll need a new stick"
           : e <= 8 ? "he's heading to the dugout for a new one"
                    : "he'll need a new piece of lumber");
  }
}

}  // namespace

void ResolveFoulBall() {
  auto& play = SharedPlay();
  // Both flags are set before any branch, so the early returns for a bunt and for a chased pop-up
  // leave them set too.
  play.PopInFoulGround = 1;
  play.PitchFouled = 1;
  DecideTheKind();
  if (G().SacrificeBuntOn == CallState::On) {
    // A bunt tells its whole story and sets its own umpire sound, so it returns without the fans
    // or the closing lines.
    FoulBunt();
    return;
  }
  const FoulKind kind = Kind();
  if (kind == FoulKind::Odd) OddFoul();
  else if (kind == FoulKind::Fly) FlyFoul();
  else if (kind == FoulKind::Liner) LinerFoul();
  else if (kind == FoulKind::PopUp && !PopUpFoul()) return;
  // Runs before the grounder, back and tip lines, which is harmless to them because it speaks only
  // for balls in the air.
  TheFans();
  if (kind == FoulKind::Grounder) GrounderFoul();
  else if (kind == FoulKind::Back) FouledBackLine();
  else if (kind == FoulKind::Tip) FoulTip();
  Closing();
}

}  // namespace halvar::engine
