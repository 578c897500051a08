// The throw to first after a fielded grounder or bunt: good, low, wide or
// high, the receiver digging it out or coming off the bag, and how a throwing
// error decided beforehand looks.
#include "engine/phrasing/pickers_common.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/procedures.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kLeaps = 64;
constexpr int kOverHisHead = 65;
constexpr int kCantGetIt = 71;
constexpr int kCantDigItOutLine = 169;
constexpr int kComesDownWithIt = 170;
constexpr int kHighThrow = 171;
constexpr int kLowThrow = 172;
constexpr int kCantDigItOut = 384;

// Decides the exclamation marks, the praise and the use of the first name in the lines below.
bool AnnouncersFavourTheField() { return phrasing::BiasSide() == G().FieldingSide; }

// Each text starts with a blank because it is joined directly to the receiver's name.
std::string BlockPhrase() {
  switch (R(10)) {
    case 1: return " blocked it";
    case 2: return " keeps it in front of him";
    case 3: return " stops it with his body";
    case 4: return " keeps it from getting by him";
    default: return " knocks it down";
  }
}

// Without an error the receiver holds the throw and ReceiverPosition is updated for the out. With
// one, the blocked throw only marks him as off the bag, while the other two endings call
// SetEventMoves.
void LowThrow(const std::string& name, bool error) {
  auto& p = P();
  p.ThrowKind = "LOW";
  const int d = R(10);
  SetLine(d == 1 ? std::string("the throw is in the dirt") : d == 2 ? std::string("low throw") : Phrase(kLowThrow));
  if (!error) {
    p.ReceiverPosition = S().SecondBasemanCoversFirst ? 4 : 3;
    NewLine("but " + name + " comes up with it");
    if (R(3) == 1) {
      // Replaces the "comes up with it" line on one draw in three, so the stop is told once. The
      // ball is sent to the receiver before the out is added.
      SetLine(name + BlockPhrase());
      SetFielderToBall(p.ReceiverPosition);
      AppendToLine(" for the out");
    }
    if (AnnouncersFavourTheField()) {
      AppendToLine("!");
      if (R(2) == 1) NewLine("nice play " + name + "!");
    }
    return;
  }
  const int e = R(10);
  if (e <= 2) {
    NewLine(name + " scoops");
    NewLine(Phrase(kCantDigItOutLine));
    SetEventMoves(3);
  } else if (e <= 4) {
    NewLine(name + BlockPhrase());
    SetFielderToBall(3);
    const std::string& batter = F().BatterName;
    NewLine(R(10) <= 2 ? "but " + batter + " is safe" : "but " + batter + " will be safe");
    p.PulledOffBag = 1;
  } else {
    NewLine(name + " " + Phrase(kCantDigItOut));
    SetEventMoves(3);
  }
}

// The receiver's stop of a wide throw; `but` opens the first wording.
void WideStopLine(const std::string& name, bool but) {
  switch (R(10)) {
    case 1: case 2: NewLine((but ? "but " : "") + name + " comes up with it!"); break;
    case 3: case 4: NewLine("nice grab by " + name + " to stop it"); break;
    case 5: NewLine("diving stop by " + name); break;
    default: NewLine("nice grab by " + name); break;
  }
}

void WideThrow(const std::string& name, bool error) {
  auto& p = P();
  p.ThrowKind = "WIDE";
  const int d = R(10);
  SetLine(d <= 3 ? "the throw is wide of first" : d == 4 ? "wide throw" : "bad throw");
  if (!error) {
    WideStopLine(name, true);
    const int f = R(10);
    NewLine(f <= 2 ? "and he kept a toe on the bag" : f <= 4 ? "and he kept his foot on the bag" : "and he kept a foot on the bag");
    if (AnnouncersFavourTheField()) AppendToLine("!");
    return;
  }
  // On an error half of the throws end with the opening line alone: no stop is told and none of
  // the flags below is set.
  if (R(2) != 1) return;
  WideStopLine(name, false);
  switch (R(10)) {
    case 1: case 2: NewLine("he had to leave the bag"); break;
    case 3: NewLine("he can't hold the bag"); break;
    case 4: NewLine("his foot came off the bag"); break;
    default: NewLine("the throw pulled him off the bag"); break;
  }
  // These three are set together, only after a line has told that he left the bag.
  p.OutOfPlayToldOnThrow = 1;
  p.PulledOffBag = 1;
  S().ErrorExtraBases = 1;
}

void HighThrow(const std::string& name, bool error) {
  P().ThrowKind = "HIGH";
  SetLine(Phrase(kHighThrow));
  NewLine(name + " " + Phrase(kLeaps) + "..");
  if (error) {
    NewLine(Phrase(kCantGetIt));
    // Replaces the line before it rather than adding one, so the miss is told in one wording only.
    if (R(2) == 1) SetLine(Phrase(kOverHisHead));
    SetEventMoves(3);
  } else {
    NewLine(Phrase(kComesDownWithIt));
  }
}

}  // namespace

// Chooses the receiver's name first, then the look of the throw by one draw: 1 a good throw or a
// pull off the bag, 2 to 5 low, 6 and 7 wide, 8 to 10 high. The error itself was decided earlier;
// here it only picks the ending.
void PlayThrowToFirst() {
  auto& g = G();
  auto& p = P();
  if (p.RaceToBagTold == 1 || S().UnassistedAtFirst == 1) return;
  p.ThrowKind = "NORMAL";
  std::string name = FielderName(3);
  // The draw is made whichever side is favoured. Both cover tests follow it, so a covering pitcher
  // or second baseman replaces the first name as well.
  if (const int d = R(3); AnnouncersFavourTheField() && d == 1) name = FielderFirstName(3);
  if (S().PitcherCoversFirst) name = FielderName(1);
  if (S().SecondBasemanCoversFirst) name = FielderName(4);
  g.ChasingFielderName = name;
  p.CoveringFielderNamed = 1;

  const bool error = p.ThrowingError == ThrowRuling::Error;
  // Opens the line that LowThrow, WideThrow and HighThrow fill with SetLine. A good throw has
  // nothing to tell and gives the line back.
  ReserveLine();
  const int t = R(10);
  if (t == 1) {
    if (!error) {
      ReturnLine();
    } else {
      SetLine("and the throw pulled " + name + " off the bag");
      p.PulledOffBag = 1;
      S().ErrorExtraBases = 1;
    }
  } else if (t <= 5) {
    LowThrow(name, error);
  } else if (t <= 7) {
    WideThrow(name, error);
  } else {
    HighThrow(name, error);
  }

  if (error) {
    // Clears the fielding banner on every line of the play told so far. The second limit keeps the
    // index within the lines a play can hold.
    for (int line = 1; line <= g.PlayLineCount && line <= kMaxPlayLines; ++line) g.LineFieldingBanner[Z(line)] = 0;
    if (!Unwatched()) CrowdResponse();
  } else {
    p.DoublePlayTry = false;
  }
}

}  // namespace halvar::engine::grounders
