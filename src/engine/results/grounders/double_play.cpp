// The double-play attempt: the late-game note, the runner on third, the
// base of the force and the pivot, the force out (with the hard slide), the
// relay to first and either its throwing error or the double play with all
// its credits.
#include "engine/phrasing/plate_appearance_record.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/results/common/credits.h"
#include "engine/core/game_services.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/double_play_internal.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/procedures.h"
#include "engine/core/running_state.h"
#include "league/files/names.h"
#include "league/files/team_slots.h"

namespace halvar::engine::grounders {

namespace {

// Carries a grounder played for two from the late-game note to the credits, as a fixed chain of
// steps that PlayDoublePlay runs in order. The steps hand results on through the shared play
// record: ThrowToBase holds the force base, ReceiverPosition first the pivot and later the man at
// first, and ThrowerPosition keeps the pivot in between. That is why the force is counted before
// the relay receiver is chosen. DoublePlayFielders collects the men who handled the ball. A
// throwing error on the relay leaves the force out standing and skips TurnTwo.
constexpr int kLateInning = 9;

bool BattingSideTrails() {
  const auto& g = G();
  return g.RunsBySide[Z(g.BattingSide)] < g.RunsBySide[Z(g.FieldingSide)];
}

// Step 1: the box score's note of a double-play ball late with men on.
void NoteLateDoublePlayChance() {
  auto& g = G();
  const std::string& bases = g.BasesOccupied;
  // Two ways in: two or more on for a trailing side from the seventh on, or bases loaded in any
  // inning within six runs. Both need exactly one out.
  const bool late = bases.size() >= 2 && BattingSideTrails() && g.Inning >= 7 && g.Outs == 1;
  const bool loaded = bases == "123" && g.Outs == 1 && ScoreDifference() <= 6;
  if (!late && !loaded) return;
  const int runners = static_cast<int>(bases.size());
  // The note is kept only if the runners on base could have put the batting side ahead: down 3-4
  // with two on gives 5 and passes, down 3-5 gives 5 and does not.
  if (g.RunsBySide[Z(g.BattingSide)] + runners <= g.RunsBySide[Z(g.FieldingSide)]) return;
  // The count is raised before it is used as an index, so it must stay below the last slot; a full
  // table drops the note.
  if (g.GameNoteCount < 0 || g.GameNoteCount >= static_cast<int>(g.GameNoteText.size()) - 1) return;
  const auto n = Z(++g.GameNoteCount);
  g.GameNoteInning[n] = g.Inning;
  g.GameNoteSide[n] = g.BattingSide;
  g.GameNotePlayer[n] = g.CurrentBatter;
  // "with" twice on purpose: the note's own wording with two on.
  g.GameNoteText[n] = std::string("DP with ") + (bases == "123" ? "bases loaded" : "with 2 on") + ", end " +
                      league::OrdinalText(g.Inning);
}

// Step 3: the runner on third goes or stays.
void DecideRunnerOnThird() {
  auto& g = G();
  auto& p = P();
  if (!RunnerOn(3)) return;
  SendHome& sent = Running().RunnerSentHome;
  if (sent != SendHome::Sent) {
    // In these cases the runner is left as he is, neither moved up nor marked as held here.
    const InfieldAlign a = g.InfieldAlignment;
    const int f = g.BallFielder;
    if (a == InfieldAlign::In || (a == InfieldAlign::Corners && (f == 3 || f == 5)) ||
        (a == InfieldAlign::InThird && f == 5) || g.Inning >= kLateInning || f == 1 || f == 5)
      return;
    sent = SendHome::Sent;
    // All three draws are made before the test, so the number of draws does not depend on the
    // runner's rating.
    const int r10 = R(10);
    const int rating = RunSpeed(RunnerAt(3));
    const int r3 = R(3);
    const int r1000 = R(1000);
    // Holding is rare: one time in ten at most, and then only for a rating no higher than a draw
    // up to 3, or by a further 1 in 1000.
    if (r10 == 1 && (rating <= r3 || r1000 == 1)) sent = SendHome::Held;
    // A great or nice play overrides a hold just drawn.
    if (S().GreatPlayMade == 1 || p.NicePlayMade == 1) sent = SendHome::Sent;
  }
  // Moving him now empties third before the force base is chosen; ChooseForceBase and
  // CountTheForceOut both look at where he stands.
  if (sent == SendHome::Sent) MoveUp(3);
  else if (sent == SendHome::Held) p.ThirdRunnerHeld = 1;
}

// Step 4: the announcer sees two coming.
void ShouldBeTwo() {
  auto& g = G();
  const int a = R(3);
  const int b = R(2);
  const std::string& s = Strength();
  // A ball of strength "L" gets the remark about two times in three (1/3, plus half of the other
  // 2/3), other strengths one time in three.
  if ((a == 1 || (b == 1 && s == "L")) && g.Outs < 2 && s != "S" && !Sacrifice() && P().FieldedByPosition <= 6 &&
      g.ResultCode != GoodBunt && (g.BallFielder == 4 || g.BallFielder == 6)) {
    const int r = R(10);
    NewLine(r <= 4 ? std::string("should be two") : r == 5 ? std::string("could be two") : Phrase(kCouldBeTwo));
  }
}

// Step 5: the base of the force.
void ChooseForceBase() {
  auto& g = G();
  auto& p = P();
  int& base = p.ThrowToBase;
  base = 2;
  const int f = g.BallFielder;
  if (!Sacrifice()) {
    if (g.BallLocation == 5 && R(20) == 1) base = 3;
    if (g.BallLocation == 50 && R(5) == 1) base = 3;
    if (g.BallLocation == 56 && R(7) == 1 && f == 6) base = 3;
  }
  const InfieldAlign a = g.InfieldAlignment;
  // Third stays the choice only with runners on first and second exactly, no bunt and no drawn-in
  // alignment; otherwise the force goes back to second.
  if (base == 3 &&
      (g.BasesOccupied != "12" || !RunnerOn(2) || Sacrifice() || g.ResultCode == GoodBunt || g.ResultCode == BadBunt ||
       a == InfieldAlign::In || a == InfieldAlign::InThird || a == InfieldAlign::Corners))
    base = 2;
  // A shortstop keeps third in just 5 of 100 such cases, so a ball at 56 ends there about once in
  // 140 (1/7 times 1/20).
  if (g.BasesOccupied == "12" && base == 3 && f == 6 && R(100) <= 95) base = 2;
  // With the bases loaded the pitcher goes home two times in three, the corner men one in five,
  // the middle infielders one in six.
  if (g.BasesOccupied == "123" && S().GreatPlayMade == 0 && Running().ThrowHome) {
    if (f == 1 && R(3) <= 2) base = 4;
    else if ((f == 3 || f == 5) && R(5) == 1) base = 4;
    else if ((f == 4 || f == 6) && R(6) == 1) base = 4;
  }
  // Overrides the draws above: from the eighth on with none out, tied or one run up, the defence
  // goes home, provided the runner is still on third.
  if (g.BasesOccupied == "123" && g.Inning >= 8 && g.Outs == 0 && RunnerOn(3) && base != 4) {
    const int margin = g.RunsBySide[Z(g.FieldingSide)] - g.RunsBySide[Z(g.BattingSide)];
    if (margin == 1 || margin == 0) base = 4;
  }
}

// Step 6: the pivot, who takes the force.
void ChoosePivot() {
  auto& g = G();
  auto& p = P();
  int& pivot = p.ReceiverPosition;
  const int f = g.BallFielder;
  if (p.ThrowToBase == 4) {
    pivot = 2;
    return;
  }
  if (p.ThrowToBase == 3) {
    pivot = 5;
    return;
  }
  pivot = f == 4 ? 6 : 4;
  // This changes the pivot only for fielders other than the second baseman and shortstop, who
  // already have each other. The ball's location below can still override it.
  if (g.BatterHand == 1) pivot = f == 6 ? 4 : 6;
  switch (g.BallLocation) {
    case 3: case 4: case 30: case 43: pivot = 6; break;
    case 5: case 6: case 50: case 56: pivot = 4; break;
    // One time in ten the fielder becomes his own pivot, which makes TellTheForce have him step on
    // the bag instead of throwing.
    case 64:
      if (R(10) == 1) pivot = f;
      break;
    default: break;
  }
  if (Sacrifice()) pivot = 6;
  if (F().DragBunt == 1 && Sacrifice()) pivot = 1;
}

const char* BaseText(int base) { return base == 2 ? "2nd" : base == 3 ? "3rd" : base == 4 ? "home" : ""; }

// Step 8: the force, by the fielder himself or with a throw.
void TellTheForce() {
  auto& g = G();
  auto& p = P();
  auto& marked = S().DoublePlayFielders;
  const int f = g.BallFielder;
  const int pivot = p.ReceiverPosition;
  NewLine("");
  if (pivot == f) {
    SetLine("steps on " + p.ThrowBaseText + " for one");
    const int a = R(50);
    const int b = R(50);
    const bool soft = Strength() != "L";
    if (soft && g.BallLocation == 50 && p.ThrowToBase == 3 && a == 1) SetLine("tags " + RunnerName(2) + " for one");
    if (soft && g.BallLocation == 64 && p.ThrowToBase == 2 && b == 1) SetLine("tags " + RunnerName(1) + " for one");
    // With the runner from third sent home, the wording names the fielder and replaces any tag
    // wording chosen above.
    if (Running().RunnerSentHome == SendHome::Sent) {
      SetLine(FielderName(f) + " steps on " + p.ThrowBaseText + " for one");
      g.FielderNamed = 1;
    }
    SetCue(pivot + 90);
    TargetOnBase(pivot, p.ThrowToBase);
    p.ThrowerPosition = f;
    p.ThrowerIndex = FielderAt(f);
  } else {
    // The cue follows the base: 102 for second, 103 for third, 104 for home, and RelayToFirst uses
    // 101 for first.
    SetCue(p.ThrowToBase + 100);
    if (p.ThrowToBase == 2) PhraseThrowToSecond();
    else if (p.ThrowToBase == 3) PhraseThrowToThird();
    else PhraseThrowHome();
    if (p.ThrowToBase == 4) {
      NewLine("out");
      CrowdAfterOut();
    }
    // The pivot is now the man with the ball, so he is the thrower for the relay.
    p.ThrowerPosition = pivot;
    p.ThrowerIndex = FielderAt(pivot);
    marked[Z(pivot)] = 1;
  }
  SetHitSound(3);
}

// Step 10: the force out counted and credited; the forced runner leaves.
void CountTheForceOut() {
  auto& g = G();
  auto& p = P();
  const int base = p.ThrowToBase;
  const int pivot = p.ReceiverPosition;
  // Read before ClearBase runs. Both slots are checked because the forced runner may stand at his
  // old base or the next one, as when he has left third for home.
  const bool earned = HasResponsiblePitcher(base - 1) || HasResponsiblePitcher(base);
  // When the pivot fielded the ball himself, both positions are the same and no assist is given.
  RecordOutAt(pivot, g.BallFielder, earned);
  MarkOutAtFirst(pivot);
  // Saves the pivot, since ChooseRelayReceiver overwrites ReceiverPosition next.
  p.ThrowerPosition = pivot;
  p.ThrowerIndex = FielderAt(pivot);
  // At home the forced runner may already have left third: he is out, not in.
  g.BaseNumber = base == 4 && !RunnerOn(3) && RunnerOn(4) ? 4 : base - 1;
  ClearBase();
}

// Step 11: who takes the relay at first.
void ChooseRelayReceiver() {
  auto& g = G();
  auto& p = P();
  int& receiver = p.ReceiverPosition;
  // The first baseman is the default even when he fielded the ball, so a 3-6-3 brings the throw
  // back to him.
  receiver = 3;
  const int f = g.BallFielder;
  const InfieldAlign a = g.InfieldAlignment;
  // On a sacrifice with the corners or the whole infield in, the pitcher covers the bag unless he
  // or the catcher fielded the ball or it went to location 2.
  if (Sacrifice() && f != 1 && f != 2 && g.BallLocation != 2 && (a == InfieldAlign::Corners || a == InfieldAlign::In)) {
    receiver = 1;
    S().PitcherCoversFirst = true;
  }
  if (!Sacrifice() && f == 3) {
    if (g.BallLocation == 3 && R(10) == 1) receiver = 1;
    else if (g.BallLocation == 30 && R(20) == 1) receiver = 1;
    else if (g.BallLocation == 43) receiver = 1;
    if (receiver == 1) S().PitcherCoversFirst = true;
  }
}

// Steps 12 and 13: the relay told and judged.
void RelayToFirst() {
  auto& g = G();
  auto& p = P();
  auto& marked = S().DoublePlayFielders;
  NewLine("");
  PhraseToFirst();
  if (S().PitcherCoversFirst) SetLine("back to " + F().PitcherName + " covering first");
  SetCue(101);
  TargetBesideBase(p.ReceiverPosition, 1);
  marked[Z(p.ThrowerPosition)] = marked[Z(g.BallFielder)] = marked[Z(p.ReceiverPosition)] = 1;
  DecideThrowingError();
  // Even without an error the throw is played out once in 50 relays, if the first baseman's range
  // also reaches a draw up to 10: range 4 makes that 0.8 per cent.
  const int r50 = R(50);
  const int range = RangeAt(3);
  const int r10 = R(10);
  if (p.ThrowingError == ThrowRuling::Error || (r50 == 1 && range >= r10)) PlayThrowToFirst();
}

// Steps 15 to 17: the double play.
void TurnTwo() {
  auto& g = G();
  auto& p = P();
  auto& marked = S().DoublePlayFielders;
  g.DoublePlayOnPlay = true;
  NoteEarlierAtBat("grounded into a double play");
  // Indexed by the force base, which is 2, 3 or 4; the first two entries only fill the places
  // below.
  static constexpr const char* kKinds[] = {"", "", " second to first double play", " third to first double play",
                                           " home to first double play"};
  g.PlayDescription = GroundedDescription() + "," + kKinds[p.ThrowToBase];
  SetHitSound(3);
  if (R(5) == 1) NewLine(Phrase(kInTime));
  NewLine(Exclaimed(Phrase(kDoublePlay)));
  if (R(500) == 1) SetLine("two for the price of one!");
  RecordOutLine();
  // The draw runs to 3: a margin of 0 or 1 passes each time, 2 two times in three, 3 one in three,
  // and 4 or more not at all.
  if (const int d = R(3); g.FieldingSide == 2 && ScoreDifference() <= d) SetCrowdSound(60);

  const int receiver = p.ReceiverPosition;
  const int thrower = p.ThrowerPosition;
  RecordOutAt(receiver, thrower, true, false);
  if (g.BallFielder == 2 || receiver == 2) CreditCatcherPlay();
  F().BatterOut = true;
  ++g.DoublePlaysTurned[Z(g.FieldingSide)];
  CreditGroundedIntoDoublePlay();
  marked[Z(receiver)] = marked[Z(thrower)] = marked[Z(g.BallFielder)] = 1;
  Mark(std::to_string(receiver));
  Mark("/dp");
  // The marks are flags, not counts, so a man who handles the ball twice gets one double play: a
  // 3-6-3 credits positions 3 and 6 once each.
  for (int position = 1; position <= 9; ++position)
    if (marked[Z(position)] == 1) CreditFielding(position, FieldingStat::DoublePlay);
}

}  // namespace

void PlayDoublePlay() {
  auto& g = G();
  auto& p = P();
  NoteLateDoublePlayChance();
  p.DoublePlayRelay = true;
  p.NoErrorOnRelay = true;
  // Must come before ChooseForceBase, whose late-inning throw home depends on the runner still
  // being on third.
  DecideRunnerOnThird();
  ShouldBeTwo();
  ChooseForceBase();
  ChoosePivot();
  S().DoublePlayFielders[Z(g.BallFielder)] = 1;
  S().DoublePlayFielders[Z(p.ReceiverPosition)] = 1;
  // The pivot heads for his bag while the ball is fielded.
  TargetOnBase(p.ReceiverPosition, p.ThrowToBase);
  if (g.FieldingSide == 2) SetCrowdSound(60);
  p.ThrowBaseText = BaseText(p.ThrowToBase);

  TellTheForce();
  HardSlideAtSecond();
  CountTheForceOut();
  ChooseRelayReceiver();
  RelayToFirst();
  // The force out is already counted here, so an error costs only the second out; TurnTwo alone
  // records the batter as out.
  if (p.ThrowingError == ThrowRuling::Error) {
    ChargeThrowingError();
    g.PlayDescription = GroundedDescription() + ", safe on throwing error";
  } else {
    TurnTwo();
  }
  MoveRunnersAfterDoublePlay();
}

}  // namespace halvar::engine::grounders
