// The play at first of the grounders without a force, and the grounder with
// the bases empty that is nothing but that play.
#include "engine/results/grounders/play_at_first.h"

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/runners.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/procedures.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kIsSafeAtFirst = 282;
constexpr int kLotsOfTime = 285;
constexpr int kMinNicknameLength = 4;

// From these positions the covering line says he throws to first rather than flips.
bool ThrowsAcross(int fielder) { return fielder == 2 || fielder == 5 || fielder == 6; }

// Step 5: the thrower judged for an error, and a bad or hard throw told.
void JudgeThrow(int rangePosition) {
  auto& g = G();
  auto& p = P();
  p.ThrowerPosition = g.BallFielder;
  p.ThrowerIndex = FielderAt(g.BallFielder);
  DecideThrowingError();
  const int r50 = R(50);
  const int r10 = R(10);
  // A clean throw can get the full throw telling too: one time in 50, if the range at the given
  // position meets the draw. Range 7 passes on 7 of 10 draws, so 7 times in 500. The first
  // baseman's own throws get it only on an error.
  if (p.ThrowingError == ThrowRuling::Error || (r50 == 1 && g.BallFielder != 3 && RangeAt(rangePosition) >= r10)) PlayThrowToFirst();
}

void SecondBasemanCovers(const FirstBaseRules& rules) {
  auto& g = G();
  S().SecondBasemanCoversFirst = true;
  const std::string name = FielderName(4);
  NewLine(Phrase(kHeFlipsTo) + " " + name + " covering");
  if (ThrowsAcross(g.BallFielder)) SetLine(Phrase(kHeThrowsTo) + " " + name + " covering");
  // Each SetLine replaces the wording before it, so a sacrifice or a great play reads as a throw
  // from any position.
  if (Sacrifice() || S().GreatPlayMade == 1) SetLine(Phrase(kHeThrowsTo) + " " + name + " covering");
  if (rules.judgeCoveringThrow) JudgeThrow(4);
  SetCue(101);
}

void PitcherCovers(const FirstBaseRules& rules) {
  auto& g = G();
  S().PitcherCoversFirst = true;
  const std::string& pitcher = F().PitcherName;
  NewLine(Phrase(kHeFlipsTo) + " " + pitcher + " covering");
  if (ThrowsAcross(g.BallFielder)) SetLine(Phrase(kHeThrowsTo) + " " + FielderName(1) + " covering");
  if (Sacrifice() || S().GreatPlayMade == 1) SetLine(Phrase(kHeThrowsTo) + " " + pitcher + " covering");
  SetCue(101);
  if (rules.judgeCoveringThrow) JudgeThrow(3);
}

void FirstBasemanTakesItHimself(const FirstBaseRules& rules) {
  NewLine(Phrase(kTakesItHimself));
  if (rules.stepsOnFirstLine && R(5) == 1) SetLine("steps on first for the out");
  // This flag keeps PhraseOutCall from adding an out call to a play already told, unless a race to
  // the bag was told.
  S().UnassistedAtFirst = 1;
  SetCue(93);
  TargetBesideBase(3, 1);
  const int r10 = R(10);
  const int r5 = R(5);
  // Only a fast batter makes it close: speed 8 passes when r5 is 1 or 2, so with the one-in-ten
  // draw 4 times in 100. Speed 6 or less never does.
  if (r10 == 1 && BatterRunning() > r5 + 5) PhraseStoredOutAtFirst();
}

void ThrowToTheFirstBaseman(const FirstBaseRules& rules) {
  if (rules.lotsOfTimeLine) {
    const int r3 = R(3);
    const int r5 = R(5);
    // Speed 4 passes when r5 is 3 or more, so with the one-in-three draw one time in five. A
    // batter of speed 7 or more never gets the line.
    if (r3 == 1 && Strength() != "S" && BatterRunning() < r5 + 2 && P().FieldedByPosition <= 7)
      NewLine(Phrase(kLotsOfTime));
  }
  PhraseThrowOutAtFirst();
  JudgeThrow(3);
}

// The batting player's own position in the field.
int BatterFieldPosition() {
  const auto& g = G();
  const int side = g.BattingSide;
  // A side or slot out of range gives 0, which is no fielding position, so the counterpart line is
  // not told.
  if (side < 1 || side > kSides) return 0;
  const int slot = g.BattingSlot[Z(side)];
  return slot >= 0 && slot <= 10 ? g.SlotPositions[Z(side)][Z(slot)] : 0;
}

void OutAtFirst(const FirstBaseRules& rules) {
  auto& g = G();
  const int receiver = P().ReceiverPosition;
  SetHitSound(3);
  // The call is phrased before the out is recorded, because its wording reads the outs before this
  // one: it names out number Outs + 1 and takes Outs == 2 as the end of the side. PhraseOutCount
  // comes after the recording.
  PhraseOutCall();
  if (rules.counterpartAndOutCount) {
    const int d = R(100);
    if (d == 1 && BatterFieldPosition() == g.BallFielder) SetLine("and he throws out his counterpart");
  }
  RecordOutAt(receiver, g.BallFielder, true, rules.catcherPlays);
  F().BatterOut = true;
  CrowdAfterOut();
  if (rules.counterpartAndOutCount && R(3) == 1) PhraseOutCount();
  MarkOutAtFirst(receiver);
}

// The nickname the game shows for him (the loader's, as the other exclamations take it).
std::string Nickname(int player) {
  const int side = G().FieldingSide;
  // An unknown side or player gives an empty nickname, and the exclamation then keeps the first
  // name.
  if (!scoring::IsSide(side) || !scoring::IsPlayer(player)) return {};
  return platform::Trim(league::TeamLoader().PlayerNicknames[Z(side)][Z(player)]);
}

// Step 9: the home announcers' exclamation on a great play (bases empty only).
void GreatPlayExclamation() {
  auto& g = G();
  const int d = R(2);
  if (!(d == 1 && S().GreatPlayMade == 1 && phrasing::BiasSide() != g.BattingSide)) return;
  std::string name = FielderFirstName(g.BallFielder);
  const std::string nick = Nickname(FielderAt(g.BallFielder));
  if (const int r5 = R(5); r5 == 1 && !nick.empty() && static_cast<int>(nick.size()) >= kMinNicknameLength) name = nick;
  const int e = R(10);
  NewLine(e == 1 ? "sensational play by " + name + "!" : e == 2 ? "great play by " + name + "!" : "what a play by " + name + "!");
}

}  // namespace

int ChooseFirstBaseReceiver(const FirstBaseRules& rules) {
  auto& g = G();
  const int fielder = g.BallFielder;
  int receiver = 3;
  switch (g.BallLocation) {
    case 3:
      // The fielder test keeps a pitcher who fielded the ball from being sent to take his own
      // throw.
      if (const int d = R(7); d == 1 && fielder != 1) receiver = 1;
      break;
    case 30:
      if (const int d = R(15); d == 1 && fielder != 1) receiver = 1;
      break;
    case 43:
      // The first baseman has left the bag to field this one, so the pitcher covers.
      if (fielder == 3) receiver = 1;
      if (rules.secondBasemanPitcherDraw) {
        if (const int d = R(20); fielder == 4 && d == 1) receiver = 1;
      }
      break;
    default: break;
  }
  // The bunt rules come after the location and overrule it: the second baseman covers on a
  // sacrifice, and the pitcher replaces him on a drag bunt where the rules allow.
  if (Sacrifice()) receiver = 4;
  if (rules.pushedBuntBringsPitcher && Sacrifice() && F().DragBunt == 1) receiver = 1;
  P().ReceiverPosition = receiver;
  return receiver;
}

void TellPlayAtFirst(const FirstBaseRules& rules) {
  auto& g = G();
  const int receiver = P().ReceiverPosition;
  // He is on his way to the bag while the ball is fielded.
  TargetBesideBase(receiver, 1);
  // The covering cases are tested first, so a first baseman who fielded the ball takes it himself
  // only when nobody else is the receiver.
  if (receiver == 4) {
    SecondBasemanCovers(rules);
  } else if (receiver == 1) {
    PitcherCovers(rules);
  } else if (g.BallFielder == 3) {
    FirstBasemanTakesItHimself(rules);
  } else {
    ThrowToTheFirstBaseman(rules);
  }
}

void TellDroppedThrowAtFirst() {
  auto& g = G();
  const int receiver = P().ReceiverPosition;
  // The name must be set first, since PhraseDroppedThrow reads it from the game state.
  g.ChasingFielderName = FielderName(receiver);
  PhraseDroppedThrow();
  NewLine("and " + F().BatterName + " " + Phrase(kIsSafeAtFirst));
  PlaceBatterOnBase(1, BatterReached::OnError);
  Mark(",B1");
  ChargeDroppedThrowError();
  g.PlayDescription = GroundedDescription();
  if (receiver == 1) g.PlayDescription += ", safe on dropped throw by pitcher";
  else if (receiver == 3) g.PlayDescription += ", safe on dropped throw by first baseman";
}

AtFirst FinishPlayAtFirst(const FirstBaseRules& rules) {
  auto& g = G();
  auto& p = P();
  // A throwing error settles the play, so the same throw is not also judged as dropped.
  if (p.ThrowingError == ThrowRuling::Error) {
    g.PlayDescription = GroundedDescription() + ", safe on throwing error";
    ChargeThrowingError();
    return AtFirst::ThrowingError;
  }
  // A fielder who takes the ball to the bag himself has no throw to drop.
  if (g.BallFielder != p.ReceiverPosition) DecideDroppedThrow();
  if (p.DroppedThrow) {
    TellDroppedThrowAtFirst();
    return AtFirst::DroppedThrow;
  }
  OutAtFirst(rules);
  return AtFirst::Out;
}

void PlayGrounderBasesEmpty() {
  const FirstBaseRules rules{.secondBasemanPitcherDraw = true,
                             .judgeCoveringThrow = true,
                             .stepsOnFirstLine = true,
                             .lotsOfTimeLine = true,
                             .counterpartAndOutCount = true};
  // The three steps depend on each other: the receiver chosen here decides which line is told, and
  // the throw judged in the telling decides how the play ends.
  ChooseFirstBaseReceiver(rules);
  TellPlayAtFirst(rules);
  FinishPlayAtFirst(rules);
  GreatPlayExclamation();
}

}  // namespace halvar::engine::grounders
