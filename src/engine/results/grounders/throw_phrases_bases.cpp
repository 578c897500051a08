// The throw to second, third or home told: the throw for the force or the
// lead runner (" for one" on the first out of a double-play try), the short
// toss to a base and the force at home.
#include "engine/phrasing/pickers_common.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/procedures.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kMiddle = 64;  // the ball up the middle

bool TwoOuts() { return G().Outs == 2; }
// With two out this out ends the inning, so the suffix is left off. Outs is read at the moment of
// the call, not kept from the start of the play.
std::string ForOne(const std::string& text) { return TwoOuts() ? text : text + " for one"; }
// Depends on ReceiverPosition, so the position has to be set before a wording that names the
// receiver is picked.
std::string ReceiverName() { return FielderName(P().ReceiverPosition); }

// " for one" on a throw home, unless the base-running decisions tell the
// bases-loaded throw home and the runner beat it.
void ForOneAtHome() {
  // Trimming first leaves exactly one space before the suffix, also when the stored phrase carries
  // blanks at its end.
  if (S().ForcePlayAtHome == 0 || S().RunnerSafe == Ruling::Out) SetLine(platform::Trim(CurrentLine()) + " for one");
}

// The toss to second or third with the fielder's name first, unless the line named him.
void Toss(const std::string& base) {
  auto& g = G();
  std::string prefix;
  if (!TwoOuts() && g.FielderNamed != 1) {
    const std::string name = phrasing::LastNameOf(g.FieldingSide, FielderAt(g.BallFielder));
    prefix = name + " ";
  }
  std::string words;
  switch (R(10)) {
    case 1: case 5: words = ForOne("throws to " + base); break;
    case 2: words = ForOne("to " + ReceiverName()); break;
    case 3: words = ForOne("to " + base); break;
    case 4: words = ForOne("throws to " + ReceiverName()); break;
    case 6:
      // A ball up the middle is too short a throw to second to be "fired", so draw 6 says "throws"
      // there.
      words = base == "second" && g.BallLocation == kMiddle ? ForOne("throws to second") : ForOne("fires to " + base);
      break;
    // Draws 7 to 10 land here. ThrowBaseText must be filled in beforehand, and this wording goes
    // without " for one".
    default: words = "tosses to " + P().ThrowBaseText; break;
  }
  SetLine(prefix + words);
  // Calls RecordOutLine with two out only, unlike PhraseThrowToSecond, which ends with it in every
  // case.
  if (TwoOuts()) RecordOutLine();
}

}  // namespace

// A ball fielded in left gets its own two lines and returns before the receiver is looked at.
// Everything else picks one of eight wordings, draws 8 to 10 sharing the stored phrase.
void PhraseThrowToThird() {
  auto& g = G();
  auto& p = P();
  if (p.FieldedByPosition == 7) {
    SetLine(FielderName(g.BallFielder) + " fires to 3rd!");
    // The man forced at third is the one who stood on second, so his name comes from slot 2 of the
    // bases as they were before the play.
    NewLine("and " + BattingName(g.RunnersBeforePlay[2]) + " is out!");
    return;
  }
  if (p.ReceiverPosition == 0) p.ReceiverPosition = 3;
  switch (R(10)) {
    case 1: SetLine(ForOne("to third")); break;
    case 2: SetLine(ForOne("to " + ReceiverName())); break;
    case 3: SetLine(ForOne("to 3rd")); break;
    case 4: SetLine(ForOne("throws to " + ReceiverName())); break;
    case 5: SetLine(ForOne("throws to third")); break;
    case 6: SetLine(ForOne("fires to third")); break;
    case 7: SetLine(ForOne("to " + ReceiverName() + " at third")); break;
    default: SetLine(ForOne(Phrase(kHeThrowsTo) + " 3rd")); break;
  }
}

// A general wording is set first and special cases then replace the same line, so the first draw
// is made even when its words do not survive. RecordOutLine runs last, when the line is final.
void PhraseThrowToSecond() {
  auto& g = G();
  const bool middle = g.BallLocation == kMiddle;
  switch (R(10)) {
    case 1: SetLine(ForOne("to second")); break;
    case 2: SetLine(ForOne("to " + ReceiverName())); break;
    case 3: SetLine(ForOne("to 2nd")); break;
    case 4: SetLine(ForOne("throws to " + ReceiverName())); break;
    case 5: SetLine(ForOne("throws to second")); break;
    case 6:
      if (!middle) SetLine(ForOne("fires to second"));
      else SetLine(TwoOuts() ? "throws to second" : "to second for one");
      break;
    case 7: SetLine(ForOne("to " + ReceiverName() + " at second")); break;
    default: SetLine(ForOne(Phrase(kHeThrowsTo) + " 2nd")); break;
  }
  // The replacements below spell out "for one" themselves, which is right only with fewer than two
  // out; with two out the general wording stands.
  if (!TwoOuts()) {
    if (g.BallFielder == 8) {
      SetLine(FielderName(8) + " fires to 2nd!");
      NewLine("and " + BattingName(g.RunnersBeforePlay[1]) + " is out!");
    } else if (g.BallFielder == 4 || g.BallFielder == 6) {
      if (const int flip = R(2); flip == 1 && middle) SetLine(Phrase(kHeFlipsTo) + " 2nd for one");
      // Drawn on each ball to the second baseman or shortstop with fewer than two out, but it
      // changes the line only for a ball up the middle. It comes after the flip and so replaces
      // it.
      if (const int behind = R(5000); behind == 1 && middle) {
        if (R(10) <= 2) SetLine("behind his back to 2nd for one");
        else SetLine(g.ChasingFielderName + " behind his back to 2nd for one");
      }
      // The last replacement: on a bunt the plain throw wins over both the flip and the throw
      // behind the back.
      if (Sacrifice()) SetLine(Phrase(kHeThrowsTo) + " 2nd for one");
    }
  }
  RecordOutLine();
}

void PhraseTossToSecond() {
  if (P().ThrowPhraseTold == 1) return;
  Toss("second");
}

void PhraseTossToThird() {
  auto& g = G();
  // Tested before ThrowPhraseTold, so the throw from left is told even when a throw phrase has
  // been told already.
  if (P().FieldedByPosition == 7) {
    SetLine("he fires to 3rd!");
    NewLine("and " + BattingName(g.RunnersBeforePlay[2]) + " is out!");
    return;
  }
  if (P().ThrowPhraseTold == 1) return;
  Toss("third");
}

}  // namespace halvar::engine::grounders

namespace halvar::engine {

using namespace grounders;

void PhraseThrowHome() {
  auto& g = G();
  const std::string catcher = FielderName(2);
  switch (R(10)) {
    case 1: case 3: SetLine("to the plate"); break;
    case 2: SetLine("to " + catcher); break;
    case 4: SetLine("throws to " + catcher); break;
    case 5: SetLine("throws home"); break;
    case 6: SetLine("fires home"); break;
    case 7: SetLine("to " + catcher + " at home"); break;
    default: SetLine(Phrase(kHeThrowsTo) + " home"); break;
  }
  // A catcher who fielded the ball himself has nobody to throw to, so the wording just picked is
  // replaced by his touching the plate.
  if (g.BallFielder == 2) SetLine(R(10) <= 3 ? "tags the plate" : "steps on the plate");
  ForOneAtHome();
}

void PhraseForceAtHome() {
  auto& g = G();
  if (P().ThrowPhraseTold == 1) return;
  // Set before the reference below is used: name is an alias of this field, so a later change to
  // the field would change the prefix test too.
  g.ChasingFielderName = FielderName(g.BallFielder);
  const std::string& name = g.ChasingFielderName;
  const std::string current = platform::Trim(CurrentLine());
  // The empty test comes first because an empty name would match the start of any line. The prefix
  // is dropped only if FielderNamed is set and the line opens or closes with the name.
  const bool lineNamesHim = !name.empty() && (phrasing::StartsWith(current, name) || phrasing::EndsWith(current, name));
  const std::string prefix = g.FielderNamed == 1 && lineNamesHim ? std::string() : name + " ";
  const std::string catcher = FielderName(2);
  switch (R(10)) {
    case 1: case 5: SetLine(prefix + "throws home"); break;
    case 2: SetLine(prefix + "to " + catcher); break;
    case 3: SetLine(prefix + "to the plate"); break;
    case 4: SetLine(prefix + "throws to " + catcher); break;
    case 6: SetLine(prefix + "fires home"); break;
    default:
      // Draws 7 to 10 follow the base chosen by ChooseThrowBase. For a base of 1, or one not set,
      // the line stays as it was.
      switch (P().ThrowToBase) {
        case 2: SetLine(prefix + "throws to 2nd"); break;
        case 3: SetLine(prefix + "throws to 3rd"); break;
        case 4: SetLine(prefix + "throws home"); break;
        default: break;
      }
      break;
  }
  // Reuses the same prefix, so the catcher's name is not repeated when the line already has it.
  if (g.BallFielder == 2) SetLine(prefix + (R(10) <= 3 ? "tags the plate" : "steps on the plate"));
  ForOneAtHome();
}

}  // namespace halvar::engine
