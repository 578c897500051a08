// The throw to first told: the plain throw or relay, its short form, the throw
// that retires the batter with its colour, and the race to the bag.
#include "engine/results/common/throw_words.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/procedures.h"
#include "engine/core/running_state.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kSidearmThrow = 293;
constexpr int kFromHisKnees = 357;
constexpr int kOnTheRun = 375;

// A stored phrase on a new line, then the he-drop.
void NewStoredLine(int group) {
  // The new line must be opened first, since DropLeadingHe works on whatever line is current.
  NewLine(Phrase(group));
  DropLeadingHe();
}

void SetStoredLine(int group) {
  SetLine(Phrase(group));
  DropLeadingHe();
}

// The fielder's own throw, when the line already opens with his name.
bool FieldersOwnThrow() {
  auto& g = G();
  const auto& p = P();
  const int d = R(10);
  // A plain play needs the ball hit straight at the fielder, such as location 6 to position 6,
  // with no great or nice play and no charge, and nobody on or two out.
  const bool plain = (BasesEmpty() || g.Outs == 2) && d <= 8 && S().GreatPlayMade == 0 && p.NicePlayMade == 0 &&
                     g.FielderCharged == 0 && g.BallLocation == g.BallFielder;
  if (!plain) return false;
  g.ChasingFielderName = FielderName(g.BallFielder);
  const std::string& name = g.ChasingFielderName;
  // Gives up unless the line opens with his name. ChasingFielderName has been set by then and
  // keeps the new value although false is returned.
  if (name.empty() || CurrentLine().rfind(name, 0) != 0) return false;
  static constexpr const char* kEndings[] = {" fires to first", " up with it and throws to first",
                                             " fields and throws to first", " scoops and throws to first"};
  const int e = R(10);
  // Draws 1 to 4 pick entries 0 to 3 of the table, so a 3 gives " fields and throws to first";
  // draws 5 to 10 take the plain ending.
  SetLine(name + (e <= 4 ? kEndings[e - 1] : " throws to first"));
  SetCue(101);
  return true;
}

// The throw told as one across the diamond; each test draws its own coin.
bool ThrowAcross() {
  // A hard ball at 56 needs no coin; the other four pairs of strength and location pass on one in
  // two. Soft balls do not pass here.
  const auto& g = G();
  const std::string& s = Strength();
  const int at = g.BallLocation;
  const int a = R(2), b = R(2), c = R(2), d = R(2);
  bool across = (s == "L" && at == 50 && a == 1) || (s == "M" && at == 50 && b == 1) ||
                (s == "L" && at == 5 && c == 1) || (s == "L" && at == 56) || (s == "M" && at == 56 && d == 1);
  // A great play replaces the verdict instead of adding to it: a hard ball at 56 turns from true
  // to false, and a ball at 50 becomes true at any strength.
  if (S().GreatPlayMade == 1) across = at == 50;
  return across;
}

void TellThrowAcross() {
  // PhraseThrowOutAtFirst reads this flag later, so that a throw across the diamond is not turned
  // into one from his knees.
  P().ThrowAcrossTold = 1;
  switch (R(10)) {
    case 1: case 4: SetLine("throws across the diamond"); break;
    case 2: case 5: SetLine("throws across the infield"); break;
    case 3: SetLine("the throw across to first"); break;
    case 6: SetLine("the throw across"); break;
    default: SetLine(Phrase(kLongThrowToFirst)); break;
  }
  if (R(2) == 1) NewLine("..");
}

}  // namespace

void DropLeadingHe() {
  const int d = R(2);
  const std::string line = CurrentLine();
  // Position 3 skips "he" and the blank after it, so "he throws to first" becomes "throws to
  // first". The size test makes a line with nothing behind the "he" empty.
  if (d == 1 && line.rfind("he", 0) == 0) SetLine(line.size() > 3 ? line.substr(3) : std::string());
}

void PhraseStoredOutAtFirst() {
  // PlayThrowToFirst returns at once when this is set, so a race to the bag is not followed by a
  // throw.
  P().RaceToBagTold = 1;
  NewLine(Phrase(kRaceToTheBag));
}

void PhraseToFirst() {
  const int d = R(10);
  if (d == 1) {
    SetLine("to first");
  } else if (d <= 4) {
    // The line is given back first because PhraseThrowToFirst opens a new one of its own; without
    // this an unused line would stay in the play.
    ReturnLine();
    PhraseThrowToFirst();
  } else {
    SetLine(Phrase(kOverToFirst));
  }
}

}  // namespace halvar::engine::grounders

namespace halvar::engine {

using namespace grounders;

void PhraseThrowToFirst() {
  auto& g = G();
  switch (const int d = R(10); d) {
    case 1: NewLine("to first"); break;
    case 2: case 3: NewLine("on to first"); break;
    case 4: case 5: NewLine("over to first"); break;
    case 6: NewLine("relay to first"); break;
    default: NewStoredLine(kHeThrowsToFirst); break;
  }
  // From here each test that holds replaces the wording above it. A second baseman covering wins
  // over a pitcher covering, and a ball fielded by the first baseman ends as "back to first" in
  // any case.
  if (R(3) == 1) SetLine("to " + FielderName(3) + " at first");
  if (S().PitcherCoversFirst) SetLine("to " + FielderName(1) + " at first");
  if (S().SecondBasemanCoversFirst) SetLine("to " + FielderName(4) + " at first");
  if (g.BallFielder == 3) SetLine("back to first");
  TargetCoveringFirst();
  SetCue(101);
}

void PhraseThrowOutAtFirst() {
  auto& g = G();
  auto& p = P();
  if (p.ThrowPhraseTold == 1) return;
  // Set before the first wording is tried, so it also holds when FieldersOwnThrow tells the throw
  // and the method returns early.
  p.ThrowOutPhraseTold = 1;
  if (FieldersOwnThrow()) return;

  NewLine(ThrowToFirstWords(p.ReceiverPosition));
  // Positions above 6 are the outfielders. Their throw takes two lines, the second naming the
  // batter as out.
  if (g.BallFielder > 6) {
    SetLine(FielderName(g.BallFielder) + " fires to first!");
    NewLine("and " + F().BatterName + " is out!");
  }
  TargetCoveringFirst();
  SetCue(101);

  if (ThrowAcross()) TellThrowAcross();

  if (const int d = R(10); d == 1 && g.BallLocation == 4 && S().GreatPlayMade != 1) {
    switch (R(10)) {
      case 1: SetLine("sidearms it to first"); break;
      case 2: SetLine("submarine throw to first"); break;
      case 3: SetLine("sidearms it to " + FielderName(3)); break;
      default: SetLine(Phrase(kSidearmThrow)); break;
    }
  }
  {
    const int a = R(3);
    const int b = R(10);
    // The fielder's range sets the odds: with a range of 7, draws 1 to 7 of b pass, and with the
    // one in three of a that makes 7 in 30.
    if (a == 1 && S().GreatPlayMade == 1 && p.ThrowAcrossTold != 1 && b <= RangeAt(g.BallFielder)) {
      if (R(10) <= 3) SetLine("to first from his knees");
      else SetStoredLine(kFromHisKnees);
    }
  }
  if (const int d = R(5); d == 1 && Strength() == "S" && g.FielderCharged == 1) {
    if (R(10) == 1) SetLine("to first on the run");
    else SetStoredLine(kOnTheRun);
  }
  // With a runner sent home the throw goes back to plain words with the fielder's name, whatever
  // colour was chosen above. The name set here is also the one used by the check below.
  if (Running().RunnerSentHome == SendHome::Sent) {
    g.ChasingFielderName = FielderName(g.BallFielder);
    SetLine(g.ChasingFielderName + (R(10) <= 3 ? " fires to first" : " throws to first"));
  }

  // No name twice in a row (an empty name repeats nothing).
  const std::string& name = g.ChasingFielderName;
  // The two lines are compared with each other over the length of the name. With a name of 5
  // letters the first 6 characters go, the name and its blank; a line holding nothing more becomes
  // empty.
  const std::size_t n = name.size();
  if (n > 0 && g.PlayLineCount > 2) {
    const std::string line = CurrentLine();
    const std::string before = LineAt(g.PlayLineCount - 1);
    if (line.size() >= n && before.size() >= n && line.compare(0, n, before, 0, n) == 0)
      SetLine(line.size() > n + 1 ? line.substr(n + 1) : std::string());
  }
}

}  // namespace halvar::engine
