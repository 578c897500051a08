// Ball and strike results: where a ball went and how the catcher took it, a
// swinging or called strike, the check swing and the count told after it.
// They narrate and mark the pitch only; the count is the pitch step's.
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/phrasing/commentary.h"
#include "engine/results/count/count_common.h"
#include "engine/results/count/count_internal.h"
#include "engine/results/count/count_results.h"
#include "engine/results/count/count_state.h"
#include "engine/results/count/pitch_location.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "engine/core/play_values.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine::count {

namespace {

using enum ResultCode;

// Per-line sounds of this Part.
constexpr int kUmpireBall = 1;
constexpr int kUmpireStrike = 20;
constexpr int kIntoTheMitt = 3;
constexpr int kFoulTipTick = 4;
constexpr int kSilent = 0;

// Stored phrase groups.
constexpr int kSwingAndMissGroup = 76;
constexpr int kCalledStrikeZoneGroup = 175;  // + 1..4: inside, outside, at the knees, below the belt
constexpr int kCheckSwingGroup = 181;
constexpr int kChecksHisSwingGroup = 182;
constexpr int kAndMissesGroup = 183;
constexpr int kPieceOfItGroup = 184;
constexpr int kAppealToFirstGroup = 186;
constexpr int kAppealToThirdGroup = 187;
constexpr int kHeldUpGroup = 188;

constexpr int kHardThrowBase = 90;          // mph, with a draw of up to 10 more, a pitch must reach to blow past him
constexpr int kPowerHomeRunsBase = 15;      // real home runs, with a draw of up to 25 more, of a batter trying to hit it out
constexpr int kLopsidedMargin = 5;          // runs that make a late game lopsided
constexpr int kLateInning = 8;

// An index outside the rating table gives 0, which no draw of 1 to 10 can satisfy, so the tests
// that compare this rating with such a draw then fail.
int CatcherRating() {
  const auto& g = G();
  const int catcher = Catcher();
  if (g.FieldingSide < 0 || g.FieldingSide >= league::kRatingSlots || catcher < 0 || catcher >= league::kRatingPlayers)
    return 0;
  return league::PositionRatings().PositionRangeRatings[2][Z(g.FieldingSide)][Z(catcher)];
}

// "strike one" / "strike two" after a strike that is not the last.
void TellStrikeCount() {
  // Strikes still holds the count before this pitch, hence the + 1. With two strikes already, n is
  // 3 and nothing is told.
  const int n = G().Strikes + 1;
  if (n == 1) Append("strike one");
  if (n == 2) Append("strike two");
}

// A low ball may be shown in the dirt, more often with a good catcher.
void DirtTest(int n) {
  // Both draws are made before the test, so the number of draws does not depend on the catcher.
  // With a rating of 7, DirtTest(10) succeeds 1/10 x 7/10 of the time, or 7 in 100; DirtTest(20)
  // half as often.
  const int a = R(n);
  const int b = R(10);
  if (a == 1 && CatcherRating() >= b) CountPlay().PitchInDirt = 1;
}

// Where the ball went: one of eight places.
std::string BallLocation() {
  // Besides giving the text, this step changes the pitch's flags: some places clear CheckedSwing
  // and the low ones may set PitchInDirt. DescribeBall therefore draws the check swing before the
  // call and reads both flags after it.
  auto& play = CountPlay();
  std::string text;
  switch (R(8)) {
    case 1:
      text = R(10) == 1 ? PickStoredPitchPhraseC() : PhrasePitchInside();
      break;
    case 2:
      text = PhrasePitchOutside();
      if (R(10) == 1) {
        text = PickStoredPitchPhraseB();
        if (R(10) <= 9) play.CheckedSwing = 0;
      }
      break;
    case 3:
      text = PhrasePitchHigh();
      if (R(10) == 1) text = PickStoredPitchPhraseA();
      // This draw is made for either wording of the high pitch, unlike the one in the case above,
      // which belongs to the stored phrase alone.
      if (R(10) <= 9) play.CheckedSwing = 0;
      break;
    case 4:
      text = PhrasePitchLow();
      DirtTest(10);
      break;
    case 5:
      text = PhrasePitchHighInside();
      if (R(10) <= 5) play.CheckedSwing = 0;
      break;
    case 6:
      text = PhrasePitchLowInside();
      DirtTest(20);
      if (R(10) <= 5) play.CheckedSwing = 0;
      break;
    case 7:
      text = PhrasePitchHighOutside();
      if (R(10) <= 5) play.CheckedSwing = 0;
      break;
    default:
      text = PhrasePitchLowOutside();
      DirtTest(10);
      break;
  }
  return text;
}

// The catcher blocks a ball in the dirt.
void CatcherBlocksIt() {
  const auto& g = G();
  // DescribeBall has put the catcher's last name here before the call.
  const std::string fielder = F().FielderName;
  SetHitSound(LastLine(), kSilent);
  Replace(PhrasePitchInTheDirt());
  const int r = R(10);
  if (r == 1) Append("nice dig by " + fielder);
  else if (r <= 3) Append(fielder + " digs it out");
  else if (r <= 5) Append(fielder + " blocks it");
  else if (r <= 7) Append(fielder + " keeps it in front of him");
  else Append("nice stop by " + fielder);
  // Drawn before the side is tested, so the draw is used up either way. When both hold, the
  // first-name line takes the place of the remark just appended.
  const int r5 = R(5);
  if (phrasing::BiasSide() == g.FieldingSide && r5 == 1) Replace(FirstName(g.FieldingSide, Catcher()) + " blocked it");
  if (R(1000) == 1) {
    Replace("and it gets past " + fielder);
    Append("but it hit the ump!");
  }
  const int a = R(5);
  const int b = R(10);
  if (a == 1 && CatcherRating() >= b && !g.BasesOccupied.empty()) {
    Append("that was a tough pitch to handle");
    // BasesOccupied has one digit per occupied base, so its length counts the runners: "2" is one,
    // "13" is two.
    if (g.BasesOccupied.size() == 1) {
      Append(R(10) == 1 ? "but the runner is staying put" : "but the runner isn't going anywhere");
    } else {
      Append("but the runners aren't going anywhere");
    }
  }
}

// The count, only on a ball that is not ball four.
void TellBallCount() {
  const auto& g = G();
  if (g.ResultCode != Ball) return;
  // One time in ten no new line is raised, and the count is then written over the line that told
  // the pitch.
  if (R(10) <= 9) RaiseLine();
  const int n = g.Balls + 1;
  if (n == 1) Replace("ball one");
  if (n == 2) Replace("ball two");
  if (n == 3) {
    Replace("ball three");
    const int r = R(10);
    if (g.Strikes == 2 && r == 1) Append(BatterName() + " works it full");
  }
}

// The called strike's location line, by a draw of 25.
std::string CalledStrikeLocation(int draw) {
  const std::string batter = BatterName();
  const std::string n = Spaced(G().Strikes + 1);
  auto& play = CountPlay();
  // Draws 5 to 8 name the strike's number themselves. The flag keeps ResolveCalledStrike from
  // telling the count a second time.
  if (draw >= 5 && draw <= 8) play.StrikeCountTold = 1;
  switch (draw) {
    case 1: return "at the belt";
    case 2: return "in the middle of the plate";
    case 3: return "on the inside part of the plate";
    case 4: return "on the inside corner at the knees";
    case 5: return batter + " looks at strike" + n;
    case 6: return batter + " took strike" + n;
    case 7: return "down the middle for strike" + n;
    case 8: return "strike" + n + " called";
    case 9:
    case 15: return "in there, at the knees";
    case 10: return "on the outside half of the plate";
    case 11: return "outside on the black";
    case 12: return "inside on the black";
    case 13: return "just catches the inside corner";
    case 14: return "just catches the outside corner";
    case 16: return "in there, below the belt";
    case 17: return "it catches the inside edge";
    case 18:
    case 19:
    case 20: return "inside corner";
    case 21:
    case 22:
    case 23: return "outside corner";
    default: return "late called strike";
  }
}

// The umpire second-guessed in a lopsided late game.
bool SecondGuessUmpire(int lineL, std::string& text) {
  const auto& g = G();
  const int r = R(10);
  // Side 1's lead over side 2. Both signs are tested below, so it does not matter who is ahead: 2
  // runs to 7 gives -5, and 5 reaches the margin.
  const int margin = g.RunsBySide[1] - g.RunsBySide[2];
  if (!(r == 1 && (margin >= kLopsidedMargin || -margin >= kLopsidedMargin) && g.Inning >= kLateInning)) return false;
  const int a = R(10);
  // The call itself goes back to lineL with its cue kept, and the doubt follows on later lines.
  // When the function returns false, neither the lines nor text have been touched.
  SetPlayLine(G(), lineL, a <= 3 ? "inside corner" : a <= 6 ? "outside corner" : "late called strike", PlayLineCue(lineL));
  const int b = R(10);
  Append(b <= 2 ? "earlier today.." : b == 3 ? "in the first inning.." : "a few innings ago..");
  // The caller writes text with Replace, so it needs a fresh line here; otherwise it would wipe
  // out the "innings ago" remark.
  RaiseLine();
  const int c = R(10);
  text = c <= 2 ? "that was a ball" : c <= 4 ? "that was not a strike" : "that may not have been a strike";
  return true;
}

// One draw of 100 picks the kind of miss: 1 to 5 a foul tip, 6 to 35 a plain miss, 36 to 50 a
// chase, and 51 to 100 the swing commentary with its ending. The strike count is told after
// whichever was chosen.
void ResolveSwingingStrike() {
  auto& g = G();
  g.BattedBallLine = 0;
  const int r = R(100);
  if (r <= 5) {
    // A foul tip.
    commentary_seam::AddSwingCommentary();
    SetHitSound(LastLine(), kFoulTipTick);
    Append(StoredPhrase(kPieceOfItGroup));
    // With fewer than two strikes the tip is told as a foul ball and flagged in FoulTipStrike.
    // With two, the catcher holds it and the flag is left alone.
    if (g.Strikes == 0 || g.Strikes == 1) {
      if (R(100) == 1) {
        const int k = R(10);
        Append(k == 1 ? "off the umpire's mask" : k <= 3 ? "off his foot" : "off the catcher's mask");
      }
      Append("foul ball");
      SharedPlay().FoulTipStrike = 1;
    } else if (g.Strikes == 2) {
      Append(R(10) == 3 ? CatcherName() + " caught it" : CatcherName() + " hung on");
      if (R(1000) == 1) Append("just luck there");
    }
  } else if (r <= 35) {
    // A plain miss.
    const int k = R(10);
    if (k <= 3) Append(g.Strikes + 1 == 3 ? StoredPhrase(kSwingAndMissGroup) : "swing and a miss");
    else if (k == 4) Append("swung on and missed");
    else if (k == 5) Append("swings and misses");
    else if (k == 6) Append(R(10) == 1 ? "rips and misses" : "cut on and missed");
    else Append("swing and a miss");
    SetHitSound(LastLine(), kIntoTheMitt);
    const int remark = R(10);
    // One plain miss in ten gets a remark, and none while the sacrifice bunt is on, since these
    // lines speak of a full cut.
    if (remark == 1 && g.SacrificeBuntOn != CallState::On) {
      const int m = R(10);
      if (m == 1) {
        Append("had a good cut but didn't get it");
      } else if (m == 2) {
        Append("he was fooled on that one");
        if (R(2) == 1) Replace("and made a halfhearted effort");
      } else if (m == 3) {
        Append("swung over that pitch");
      } else if (m == 4) {
        Append("swung under that one");
      } else if (m == 5) {
        Append("swung right through that one");
      } else if (m == 6) {
        Append("comes up empty there");
      } else {
        Append("had a good cut and missed");
        const int speed = R(10);
        const int r2 = R(2);
        // The bar is 91 to 100 mph. With a speed draw of 4, a 95 mph pitch clears 94, and then r2
        // still halves the chance.
        if (SharedPlay().PitchSpeed >= kHardThrowBase + speed && r2 == 1) {
          Replace(PitcherName() + " threw it right past him");
          if (R(4) == 1) Replace("that one popped the mitt");
        }
      }
      const int r10 = R(10);
      const int r25 = R(25);
      const auto* batter = Player(g.BattingSide, g.CurrentBatter);
      // A batter without a record counts as 0 home runs. The bar below is 16 to 40, so he cannot
      // pass it and the pointer is not followed.
      const int homeRuns = batter ? batter->RealBattingTotals().Get(records::batting_line::HomeRuns) : 0;
      if (r10 == 1 && homeRuns >= kPowerHomeRunsBase + r25) Replace("tried to hit that one out");
    }
  } else if (r <= 50) {
    // A chase.
    const int k = R(4);
    const std::string batter = BatterName();
    if (k == 1) Append(batter + " chased a pitch out of the zone");
    else if (k == 2) Append("lunged at it and missed");
    else if (k == 3) Append("waved at it and missed");
    else Append(batter + " swung at a bad pitch");
    SetHitSound(LastLine(), kIntoTheMitt);
  } else {
    commentary_seam::AddSwingCommentary();
    const int k = R(10);
    Append(k <= 3 ? std::string("and misses") : k == 4 ? std::string("and comes up empty") : StoredPhrase(kAndMissesGroup));
    const int r3 = R(3);
    if (phrasing::BiasSide() == g.FieldingSide && r3 == 1) ExtendPlayLine("!");
    SetHitSound(LastLine(), kIntoTheMitt);
  }
  TellStrikeCount();
  // Cleared at the start and again here, so that a line number set by the commentary in between
  // does not outlive a swing that put nothing in play.
  g.BattedBallLine = 0;
}

void ResolveCalledStrike() {
  auto& g = G();
  auto& play = CountPlay();
  const int r20 = R(20);
  // PhraseCheckSwing sets CheckedSwing to 1, which sends the rest of this method down its second
  // path: the plain call is skipped and the call after a check swing is written at the end.
  if (g.TakePitchOn == 0 && r20 == 1) PhraseCheckSwing();
  RaiseLine();
  // Kept because later appends move LastLine on, while SecondGuessUmpire and the check-swing call
  // still have to write to this line.
  const int lineL = LastLine();
  const int n = g.Strikes + 1;
  if (play.CheckedSwing == 0) {
    if (n == 1) Replace("strike one called");
    if (n == 2) Replace("strike two called");
    if (n == 3) {
      Replace("strike three called");
      if (R(5000) == 1) Replace("stood like a house beside the road");
      if (g.StrikesForStrikeout != 3) Replace("called strike" + Spaced(g.StrikesForStrikeout));
    }
  }
  const int r10 = R(10);
  if (play.CheckedSwing == 0 && r10 <= 7) {
    // The text is chosen in layers, each able to overwrite the one before: a stored phrase from
    // groups 176 to 179, then a location seven times in ten, then a rare wording one time in 100.
    // The second-guessing may replace it once more.
    std::string text = StoredPhrase(kCalledStrikeZoneGroup + R(4));
    if (R(10) <= 7) text = CalledStrikeLocation(R(25));
    if (R(100) == 1) {
      const int k = R(10);
      text = k == 1   ? "strike called inside corner"
             : k == 2 ? "strike called outside corner"
             : k == 3 ? "on the inside corner"
             : k == 4 ? "on the outside corner"
                      : "taken right down the pike";
    }
    SecondGuessUmpire(lineL, text);
    // Unless the umpire was second-guessed, this writes over "strike one called" or "strike two
    // called" on lineL. That is why the count is told again below when the text does not carry it.
    Replace(text);
    if (n <= 2 && play.StrikeCountTold == 0) TellStrikeCount();
  }
  SetHitSound(LastLine(), kIntoTheMitt);
  if (play.CheckedSwing == 1) {
    const int k = R(10);
    std::string text;
    if (k == 1 || k == 7) text = "it's in there for a strike";
    else if (k == 2) text = "it's a called strike";
    else if (k == 3) text = "it's in there at the knees";
    else if (k == 4) text = "it's in there at the belt";
    else if (k == 5) text = "it's over for a strike";
    else if (k == 6) text = "it's called strike" + Spaced(n);
    else text = StoredPhrase(kCalledStrikeZoneGroup + R(4));
    // Fills the line raised after the check swing, by number and with its cue kept. The mitt sound
    // was already set on it.
    SetPlayLine(g, lineL, text, PlayLineCue(lineL));
    if (n <= 2) TellStrikeCount();
  }
}

}  // namespace

// Tells a check swing for a ball or a called strike and leaves CheckedSwing at 1 for the caller.
// With the take sign on it returns before changing anything. The wording comes from one draw: 1
// and 2 have their own forms, 3 to 6 a stored phrase, 7 to 10 the plain one.
void PhraseCheckSwing() {
  auto& g = G();
  if (g.TakePitchOn == 1) return;
  const std::string batter = BatterName();
  const int k = R(10);
  if (k == 1) Append(StoredPhrase(kCheckSwingGroup));
  else if (k == 2) Append("check swing");
  else if (k <= 6) Append(platform::RTrim(batter + " " + StoredPhrase(kChecksHisSwingGroup)));
  else Append(batter + " checks his swing");
  CountPlay().CheckedSwing = 1;
  // On a strike the story stops here, because ResolveCalledStrike writes the umpire's call itself.
  // The appeal and the held-up line belong to a ball or a walk.
  if (g.ResultCode != Ball && g.ResultCode != Walk) return;
  RaiseLine();
  if (R(3) == 3) {
    // A right-handed batter is appealed at first, a left-handed one at third;
    // a switch hitter bats from the side away from the pitcher's hand.
    const auto* batterRecord = Player(g.BattingSide, g.CurrentBatter);
    const auto* pitcherRecord = Player(g.FieldingSide, g.CurrentPitcher);
    const std::string bats = batterRecord ? batterRecord->Get(records::player::Bats) : std::string();
    const std::string throws = pitcherRecord ? pitcherRecord->Get(records::player::Throws) : std::string();
    // First base is the default and also serves when the records are missing. "L" goes to third; a
    // batter neither "L" nor "R" goes to third against a pitcher throwing "R" and stays with first
    // against "L".
    int group = kAppealToFirstGroup;
    if (bats == "L") group = kAppealToThirdGroup;
    else if (bats != "R" && throws == "R") group = kAppealToThirdGroup;
    Replace(platform::RTrim(WithSubject(F().FielderName, StoredPhrase(group))));
    // A line of its own for the held-up phrase, which would otherwise overwrite the appeal.
    // Without an appeal that phrase fills the line raised above.
    RaiseLine();
  }
  Replace(StoredPhrase(kHeldUpGroup));
}

// Tells a ball in a fixed order: place, check swing, high catch, block in the dirt, count. The
// flags in CountPlay link the steps, so moving one changes what the later ones see.
void DescribeBall() {
  auto& g = G();
  auto& play = CountPlay();
  play.PitchVeryHigh = 0;
  // Set before the line exists: LastLine() + 1 is the line that RaiseLine opens next. A walk gets
  // no umpire sound here.
  if (g.ResultCode == Ball) SetUmpireSound(LastLine() + 1, kUmpireBall);
  RaiseLine();
  if (R(50) == 1) play.CheckedSwing = 1;
  Replace(BallLocation());
  // Must come before the check swing and the block, which both read the catcher's name from this
  // field.
  F().FielderName = CatcherName();
  // A ball in the dirt drops the check swing, so the catcher's block is told instead of both.
  if (play.PitchInDirt == 1) play.CheckedSwing = 0;
  if (play.CheckedSwing == 1) PhraseCheckSwing();
  if (play.PitchVeryHigh == 1) {
    const std::string fielder = F().FielderName;
    Replace(R(10) <= 2 ? fielder + " had to jump for that one!" : "nice grab by " + fielder);
  }
  if (play.PitchInDirt == 1) CatcherBlocksIt();
  TellBallCount();
  SetHitSound(LastLine(), kIntoTheMitt);
}

void DescribeStrike() {
  auto& g = G();
  auto& shared = SharedPlay();
  CountPlay().StrikeCountTold = 0;
  shared.SwingingStrike = R(100) <= 50 ? 1 : 0;
  // The take sign overrides the draw after it is made, so a taken pitch is a called strike yet
  // uses the same draw.
  if (g.TakePitchOn == 1) shared.SwingingStrike = 0;
  if (shared.SwingingStrike == 1) ResolveSwingingStrike();
  else ResolveCalledStrike();
  // Done last so that the sound falls on the closing line of whichever path ran. Another result
  // code, such as a strikeout's, gets none here.
  if (g.ResultCode == Strike) SetUmpireSound(LastLine(), kUmpireStrike);
}

}  // namespace halvar::engine::count

namespace halvar::engine {

void ResolveBall() {
  // The reset has to come first: the steps of a ball set PitchInDirt to 1 but do not clear it, so
  // an old mark would bring a block into this pitch.
  count::ResetCountPlay();
  count::DescribeBall();
}

void ResolveStrike() {
  // Needed because ResolveCalledStrike reads CheckedSwing whether or not this pitch had a check
  // swing.
  count::ResetCountPlay();
  count::DescribeStrike();
}

}  // namespace halvar::engine
