// The close play at a base, told: how close it looks, the slide, the throw,
// the tag, the call, the broadcaster's remarks and the replay challenge. It
// tells what the throw procedure decided, apart from a rare upset at the
// start and the appeal on a runner who left third early.
#include <string>

#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/after_play_view.h"
#include "engine/results/common/crowd.h"
#include "engine/running/decisions.h"
#include "engine/running/frame.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "records/league_rules_record.h"

namespace halvar::engine {

using namespace running;

namespace {

constexpr int kCatcher = 2;
constexpr int kSafeCallSound = 40, kOutCallSound = 50;
// The one runner who goes in spikes up now and then: a runner of public
// record known for it, as the public database names him (he plays in the
// bundled 1927 season).
constexpr const char* kSpikesUpFirstName = "Ty";
constexpr const char* kSpikesUpLastName = "Cobb";

// Only chance, kind and the three flags belong to this telling. The methods safe(), error() and
// name() read the shared running state afresh on each call, so the upset made in UpsetAndRunner
// reaches every later step. Caching their results in fields would let the lines and the recorded
// ruling drift apart.
struct Play {
  int chance = 0;
  CloseCall kind = CloseCall::Normal;
  bool blocked = false;
  bool missed = false;
  bool appeal = false;
  bool safe() const { return Shared().RunnerSafe == Ruling::Safe; }
  bool error() const { return S().ThrowError; }
  std::string name() const { return S().RunnerName; }
};

std::string TakerName() { return FielderName(Shared().RelayFielder); }

// The upset and the runner.
void UpsetAndRunner(Play& p) {
  GameState& g = G();
  RunningState& s = S();
  const int target = s.ThrowTargetBase;
  s.BaseWord = target == 2 ? "2nd" : target == 3 ? "3rd" : "home";
  // The upset needs a chance that is neither hopeless nor certain. With draws of 10 and 6 the band
  // runs from 13 to 90, so a chance of 50 qualifies and 95 does not.
  const int low = 3 + R(15), high = 96 - R(15);
  const bool hitOrFly = codes::IsOneOf(g.ResultCode, {ResultCode::FlyOut, ResultCode::Single, ResultCode::Double});
  const int upset = R(20);
  // The upset only ever turns the ruling to out. ThrowError has to be cleared with it, because
  // NarrateCloseBasePlay would otherwise take its error ending and announce the same runner as
  // safe.
  if (low <= p.chance && p.chance <= high && hitOrFly && upset == 1) {
    Shared().RunnerSafe = Ruling::Out;
    s.ThrowError = false;
  }
  // The runner is looked up on the base before the target, so a throw home (target 4) finds the
  // man on third. He must still stand there when this runs.
  const int runner = RunnerOn(target - 1);
  s.RunnerName = BattingName(runner);
  // The close play's runner and base, as a replay review of the call reads them.
  Shared().RunnerName = s.RunnerName;
  Shared().CloseCallBase = target;
}

// How the play looks; a later rule overwrites an earlier one.
void ClassifyPlay(Play& p) {
  const int c = p.chance;
  CloseCall& kind = p.kind;
  if (c > 80 + R(20)) kind = CloseCall::Easy;
  if (!p.safe()) {
    const int a = R(4), b = R(20);
    if (a == 1 && c < 20 + b) kind = CloseCall::Dead;
    const int d = R(2), e = R(20);
    if (d == 1 && c < e) kind = CloseCall::Dead;
  }
  {
    const int a = R(2), lo = R(10), hi = R(20);
    // With draws of 5 and 10 the band is 30 to 75, both ends included.
    if (a == 1 && 25 + lo <= c && c <= 65 + hi) kind = CloseCall::Close;
  }
  {
    const int a = R(2), lo = R(20), hi = R(20);
    if (a == 1 && 30 + lo < c && c < 50 + hi) kind = CloseCall::Close;
  }
  {
    const int a = R(30), b = R(100);
    if (p.safe() && c < a && b == 1) kind = CloseCall::Dead;
  }
  // The easy wording suits only a safe runner. An out at chance 95 is first marked Easy and
  // becomes Close here; below this line Easy is set for safe runners alone, so from here on Easy
  // implies safe.
  if (kind == CloseCall::Easy && !p.safe()) kind = CloseCall::Close;
  {
    const int a = R(4), lo = R(15), hi = R(30);
    // This can pull any kind back to Normal, Dead and Easy included. With draws of 5 and 10 it
    // covers chances from 21 to 69.
    if (a == 1 && 15 + lo < c && c < 60 + hi) kind = CloseCall::Normal;
  }
  if (!p.safe()) {
    const int a = R(3), b = R(20);
    if (a == 1 && c < b) kind = CloseCall::Dead;
  } else {
    // With a draw of 10, a safe runner at chance 85 or better is in easily.
    if (c >= 75 + R(25)) kind = CloseCall::Easy;
    const int a = R(10), b = R(50);
    if (a == 1 && c >= 30 + b) kind = CloseCall::Easy;
    if (R(1000) == 1) kind = CloseCall::Dead;
  }
  if (R(20) == 1) kind = CloseCall::Close;
  // An appeal play is never left Dead. The only rule after this one sets Close, so the guarantee
  // holds to the end of the method.
  if (kind == CloseCall::Dead && p.appeal) kind = CloseCall::Close;
  {
    const int a = R(2), lo = R(20), hi = R(20);
    if (kind != CloseCall::Dead && kind != CloseCall::Easy && a == 1 && lo < c && c < 70 + hi) kind = CloseCall::Close;
  }
}

// The build-up lines.
void BuildUp(const Play& p) {
  const GameState& g = G();
  if (p.kind == CloseCall::Close) {
    NewLineShown(StoredPhrase(114));
    const int r = R(5);
    // A favoured side of 0 passes this test as well as the fielding side; only a telling that
    // favours the batting side leaves the remark out.
    if (r == 1 && (FavouredSide() == g.FieldingSide || FavouredSide() == 0)) {
      NewLine("");
      PhraseChanceToGetHim();
      ShowLine();
    }
  } else if (p.kind == CloseCall::Dead) {
    const int r = R(100);
    if (platform::UCase(g.Precipitation) != "NONE" && r == 1) {
      const int t = R(10);
      NewLineShown(p.name() + (t <= 2 ? " tripped and fell!" : t == 3 ? " fell down!" : " slipped and fell!"));
    }
    NewLineShown(StoredPhrase(115));
  }
}

// The throw; true when the narration goes straight to the call.
bool TheThrow(Play& p) {
  // The flag lives in the shared state because OutCall and SpeedLine read it later. It is reset
  // first so that an earlier play's value cannot leak into this one.
  bool& bad = S().Play.BadThrow;
  bad = false;
  const int a = R(100), b = R(10);
  // An out can still come from a poor throw, more often with a weak arm: arm 3 passes when the
  // second draw is above 3. OutCall then praises the fielder who took it.
  if (!p.safe() && a == 1 && ArmOf(G().BallFielder) < b) bad = true;
  if (p.error()) bad = true;
  // This comes last so that it overrides both causes above. A Dead play gets no bad-throw lines
  // even when ThrowError is set, though the caller's error ending still follows.
  if (p.kind == CloseCall::Dead) bad = false;
  if (!bad) return false;

  NewLine(StoredPhrase(R(10) <= 3 ? 171 : 173));
  if (p.error()) ReplaceLine(StoredPhrase(173));
  const int r = R(2);
  bool straightToCall = false;
  if (Shared().RelayFielder == kCatcher && r == 1) {
    ReplaceLine(StoredPhrase(234));
    // Only an out goes straight to the call. A safe runner still needs the lines below and the
    // slide.
    straightToCall = !p.safe();
  }
  ShowLine();
  if (straightToCall) return true;
  const std::string taker = TakerName();
  if (p.error()) {
    const int t = R(10);
    NewLineShown(t <= 2   ? "and it skips past " + taker
                 : t == 3 ? "and it's over the head of " + taker + "!"
                 : t == 4 ? "and it gets past " + taker
                          : "and it gets away from " + taker);
  } else if (p.safe()) {
    ReplaceLine(StoredPhrase(171));
    NewLineShown(taker + " pulls it down");
  }
  return false;
}

// The slide.
void SlideLine(const Play& p) {
  GameState& g = G();
  const std::string name = p.name();
  const int target = S().ThrowTargetBase;
  // Each later choice replaces this line instead of adding one: first the wording for third or
  // home, then the head first slide, then spikes up. A throw to second keeps the plain wording
  // unless one of the last two applies.
  NewLine(name + " slides");
  if (target == 3) {
    const int r = R(10);
    ReplaceLine(name + (r == 1 ? " dives for 3rd" : r == 2 ? " dives into 3rd" : " slides into 3rd"));
    // SlidingRunnerBase holds the base the runner came from, not the one he slides into. A slide
    // into second sets neither field.
    g.SlidingRunner = RunnerOn(2);
    g.SlidingRunnerBase = 2;
  } else if (target == 4) {
    const int r = R(10);
    ReplaceLine(name + (r == 1              ? " dives for the plate"
                        : r == 2 || r == 4  ? " dives for home"
                        : r == 3            ? " slides home"
                        : r == 5            ? " lowers his shoulder"
                                            : " slides for the plate"));
    g.SlidingRunner = RunnerOn(3);
    g.SlidingRunnerBase = 3;
  }
  if (R(10) == 1) ReplaceLine(R(10) == 1 ? name + " with a head first slide" : WithSubject(name, StoredPhrase(227)));
  const int runner = RunnerOn(target - 1);
  const auto& record = BattingPlayer(runner);
  if (runner > 0 && platform::Trim(record.Text(records::player::FirstName)) == kSpikesUpFirstName &&
      platform::Trim(record.Text(records::player::LastName)) == kSpikesUpLastName && R(10) == 1)
    ReplaceLine(name + " goes in spikes up!");
  ShowLine();
}

// The catcher blocks the plate.
void PlateBlock(Play& p) {
  const GameState& g = G();
  const int r = R(3);
  if (Shared().RelayFielder == kCatcher && r == 1) {
    const int catcher = FielderAt(kCatcher);
    // The checks keep the side and the player index inside the ratings table. A catcher who fails
    // them counts as range 0, which makes the block below more likely.
    const int range = g.FieldingSide >= 1 && g.FieldingSide <= 2 && catcher >= 0 && catcher < league::kRatingPlayers
                          ? league::PositionRatings().PositionRangeRatings[kCatcher][Z(g.FieldingSide)][Z(catcher)]
                          : 0;
    const int a = R(10), b = R(20), c = R(10);
    // Despite the comparison's direction, a lower number blocks more readily: on an out, 4 blocks
    // against a draw of 7 and 8 does not. A safe runner also needs the one draw in b, so he is
    // blocked far less often.
    p.blocked = (!p.safe() && range < a) || (p.safe() && b == 1 && range < c);
  }
  // A block is kept only when the lead runner started from third, whatever the draws above gave.
  if (S().LeadRunnerBase != 3) p.blocked = false;
  if (p.blocked) NewLineShown(FielderName(kCatcher) + " " + StoredPhrase(235));
}

// Slide, tag and plate.
void SlideTagAndPlate(Play& p) {
  GameState& g = G();
  // An Easy play has no slide, since SafeCall may go on to say that the runner scored standing.
  if (p.kind != CloseCall::Easy) SlideLine(p);
  PlateBlock(p);
  // PhraseApplyTag takes no arguments, so the names and positions it may draw on are put in the
  // game state before the call.
  g.ChasingFielderName = TakerName();
  g.ReceivingFielder = Shared().RelayFielder;
  PhraseApplyTag();
  ShowLine();
  const bool closeOrNormal = p.kind == CloseCall::Close || p.kind == CloseCall::Normal;
  if (closeOrNormal && R(20) == 1) NewLineShown(StoredPhrase(233));
  if (p.kind == CloseCall::Close && R(3) == 1) {
    const int r = R(10);
    NewLineShown(r == 1 ? "he's.." : r == 2 ? ".." : "he is..");
  }
  if (p.kind != CloseCall::Easy && p.kind != CloseCall::Dead && R(1000) == 1) {
    const int r = R(3);
    // An out runner who gets this far has always missed the base; a safe one only on a draw of 1.
    // SafeCall and OutCall read the flag to word his dive back.
    p.missed = !p.safe() || r == 1;
    if (p.missed) NewLineShown(p.name() + (g.ClosePlayBase == 4 ? " missed the plate!" : " missed the bag!"));
  }
  // A runner already told as missing the base is not also told as sliding past it.
  if (closeOrNormal && !p.missed) NarrateSlideAtBag();
}

std::string Complaint(bool safeCall) {
  const int r = R(10);
  return r == 1   ? "questionable call there"
         : r == 2 ? "I'm not sure about the call"
         : r == 3 ? "I don't like that call"
                  : (safeCall ? "he looked out from up here" : "he looked safe from up here");
}

void SafeCall(const Play& p) {
  const GameState& g = G();
  NewLine("safe!");
  SetUmpireSound(kSafeCallSound);
  SetCrowdLevel();
  if (p.kind == CloseCall::Close && R(7) == 1) ReplaceLine("safe on a close play!");
  // A missed base overrides the close-play wording chosen just above.
  if (p.missed) {
    if (R(10) <= 2) {
      ReplaceLine("he dives back");
      NewLine("and he's safe!");
    } else {
      ReplaceLine("but he's safe!");
    }
  }
  ShowLine();
  if (p.kind == CloseCall::Close) {
    const int r = R(3);
    // The complaint belongs to a telling that favours the side hurt by the call, here the
    // fielders. It is left out when no throw was made, as there was then no call to dispute.
    if (FavouredSide() == g.FieldingSide && r == 1 && S().NoThrowMade != 1) NewLineShown(Complaint(true));
  }
  const int target = S().ThrowTargetBase;
  if (p.kind == CloseCall::Easy && (target == 3 || target == 4)) {
    // The throw procedure writes the runner's own mark; the call adds none.
    const int r = R(10);
    if (target == 3) ReplaceLine(p.name() + (r == 1 ? " is in at 3rd" : " is in easily at 3rd"));
    else ReplaceLine(p.name() + (r == 1 ? " scores standing" : r == 2 ? " is in standing" : " scores easily"));
    ShowLine();
  }
  if (p.kind != CloseCall::Easy && g.ClosePlayBase == 3) {
    const int r = R(20);
    if (p.blocked || r == 1 || p.kind == CloseCall::Dead) {
      const int t = R(10);
      std::string line = p.name() + (t == 1   ? " got a piece of the plate"
                                     : t == 2 ? " got the plate"
                                     : t == 3 ? " caught the plate"
                                              : " got a hand in");
      if (FavouredSide() == g.BattingSide) line += "!";
      NewLineShown(line);
    }
  }
}

void OutCall(const Play& p) {
  const GameState& g = G();
  NewLine("out!");
  AdjustCrowd();
  SetUmpireSound(kOutCallSound);
  if (p.kind == CloseCall::Close && R(7) == 1) ReplaceLine("he's out on a close play!");
  // On an appeal the runner is first called safe even though the ruling is already out.
  // AppealLines tells the out afterwards, which is why the dive back and the complaint below are
  // also held off.
  if (p.appeal) ReplaceLine("safe!");
  if (p.missed && R(3) == 1 && !p.appeal) {
    ReplaceLine("he dives back");
    NewLine("and he's out!");
  }
  ShowLine();
  if (p.kind == CloseCall::Close) {
    const int r = R(3);
    if (!p.appeal && FavouredSide() == g.BattingSide && r == 1) NewLineShown(Complaint(false));
  }
  if (S().Play.BadThrow && !p.appeal) {
    const std::string taker = TakerName();
    std::string line = R(10) <= 3 ? taker + " with a nice play" : "nice play by " + taker;
    if (FavouredSide() == g.FieldingSide) line += "!";
    NewLineShown(line);
  }
  // Outs must not yet include this one: two are counted and this makes the third. The comparison
  // is strict because a tied game goes on.
  if (g.Inning >= LastInning() && g.Outs == 2 && g.BattingSide == 2 && BattingRuns() < FieldingRuns())
    NewLineShown("and that will end it!");
}

void SpeedLine(const Play& p) {
  const int a = R(3), b = R(2);
  // The rating is read at the base he started from, so he must not have been moved yet. With b at
  // 1 he needs a 9.
  if (!S().Play.BadThrow && p.safe() && p.kind == CloseCall::Close && !p.appeal && a == 1 &&
      Rating(S().ThrowTargetBase - 1) >= 8 + b) {
    const int r = R(10);
    const std::string name = p.name();
    NewLineShown(r <= 2 ? name + " flashes his speed!" : r <= 4 ? "great speed from " + name + "!"
                                                                : "great hustle by " + name + "!");
  }
}

void AppealLines(const Play& p) {
  const GameState& g = G();
  NewLineShown(ClubName(g.FieldingSide) + " is appealing");
  NewLineShown("they're saying " + p.name() + " left early");
  NewLineShown(Finder().PitcherName + " throws to third");
  // For a runner ruled out, this is the first line that says so, after OutCall's "safe!".
  NewLineShown(p.safe() ? "he's safe" : "and he's out!");
}

// The call may be challenged; the base in the word is the one thrown to.
void ReplayHook(const Play& p) {
  GameState& g = G();
  FinderState& f = Finder();
  const int r = R(3);
  const bool reviews = league::League().rules.LeagueRules.Get(records::league_rules::AllowReplayReviews) == 1;
  const bool reviewable = codes::IsOneOf(g.InitialResultCode, {ResultCode::FlyOut, ResultCode::Single,
                                                               ResultCode::Double, ResultCode::Triple});
  // The empty test keeps a review that is already pending from being overwritten; that one is
  // handled by the second half of the method instead.
  if (p.kind == CloseCall::Close && r == 1 && reviews && f.ReplayReviewPlay.empty() && !p.appeal && reviewable) {
    // An out at home gives "BASEPLAY-OUT-4" with the batting side as reviewer, since the side hurt
    // by the call is the one that may challenge.
    f.ReplayReviewPlay = std::string(p.safe() ? "BASEPLAY-SAFE-" : "BASEPLAY-OUT-") + std::to_string(S().ThrowTargetBase);
    f.ReviewingSide = p.safe() ? g.FieldingSide : g.BattingSide;
    const int base = Shared().CloseCallBase;
    Shared().ReviewBaseName = base == 3 ? "3rd" : base == 4 ? "Home" : "2nd";
  }
  if (!f.ReplayReviewPlay.empty() && f.ReviewingSide != 0) {
    // SetChallengeChance answers through this field, so a value left from before must be cleared
    // first. The pending review is dropped afterwards whether or not it was challenged, so it is
    // offered once.
    g.ChallengeOffered = 0;
    after_play_seam::SetChallengeChance();
    if (g.ChallengeOffered == 1) after_play_seam::StartReplayChallenge();
    f.ReplayReviewPlay.clear();
    f.ReviewingSide = 0;
  }
}

}  // namespace

// The caller must already have set the target base, the chance, the ruling, the relay fielder and
// any throw error, with the runner still on his old base. The upset runs first because it may
// change the ruling, and the classification second because every later line depends on the kind.
void NarrateCloseBasePlay() {
  Play p;
  p.chance = S().ClosePlayChance;
  p.appeal = S().Play.AppealPlay == 1;
  UpsetAndRunner(p);
  ClassifyPlay(p);
  S().ClosePlayKind = p.kind;
  BuildUp(p);
  const bool straightToCall = TheThrow(p);
  // A throw error ends the telling here: no slide, call, marker or challenge follows. TheThrow has
  // by now told how the ball got away.
  if (p.error()) {
    StoreDescription();
    NewLineShown(p.name() + (R(10) <= 2 ? " is safe" : " will be safe"));
    return;
  }
  if (!straightToCall) SlideTagAndPlate(p);
  if (p.safe()) SafeCall(p);
  else OutCall(p);
  SpeedLine(p);
  GameState& g = G();
  g.BallMarkerKind = p.safe() != p.appeal ? MarkerKind::Safe : MarkerKind::Out;
  BuildBallMarkerLabel();
  if (p.appeal) AppealLines(p);
  ReplayHook(p);
}

void NarrateSlideAtBag() {
  const GameState& g = G();
  if (R(30) != 1) return;
  const bool safe = Shared().RunnerSafe == Ruling::Safe;
  const bool hit = codes::IsOneOf(g.ResultCode, {ResultCode::Single, ResultCode::Double, ResultCode::Triple});
  // A higher threshold leaves more safe runners without a line. On a draw of 60 a safe runner is
  // passed over after a single but not after a fly out; an out runner always goes on.
  const int threshold = hit ? 75 : 25;
  const int clean = R(100);
  if (clean <= threshold && safe) return;
  const std::string& name = S().RunnerName;
  const int call = R(100);
  if (call <= 50 && safe) NewLineShown("safe!");
  const int target = S().ThrowTargetBase;
  std::string place = "the bag";
  if (R(3) == 1) place = "the base";
  if (g.ResultCode == ResultCode::Triple ||
      (codes::IsOneOf(g.ResultCode, {ResultCode::GroundBall, ResultCode::FlyOut}) && target == 4))
    place = "the plate";
  const int r = R(10);
  // At home he can only slide past; being off the bag or bouncing off it is kept for the other
  // bases.
  const bool slidPast = target == 4 || g.ClosePlayBase == 4 || (r != 1 && r != 2);
  NewLineShown(slidPast ? name + " slid past " + place + "!"
               : r == 1 ? name + " is off " + place + "!"
                        : name + " bounced off " + place + "!");
  const int stays = R(100);
  // A safe runner always dives back. An out runner does so only on a draw above 75.
  if (!(!safe && stays <= 75)) NewLineShown("dives back..");
}

}  // namespace halvar::engine
