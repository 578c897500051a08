// The catch of a line out as the lines tell it: an ordinary liner with its
// diving or leaping try, or a blooper that may drop in; the great-play banner
// and the crowd on the catch line.
#include <string>

#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/air_outs/air_ball_common.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/air_outs/air_outs_stages.h"
#include "engine/results/air_outs/air_outs_state.h"
#include "engine/results/common/credits.h"
#include "engine/phrasing/commentary.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"

namespace halvar::engine {

using namespace air_outs;

namespace {

bool Tried() { return G().DiveFlag == 1 || G().LeapFlag == 1; }

void NameTheCatcher() {
  auto& g = G();
  g.ChasingFielderName = FielderName(g.BallFielder);
  AirOuts().FielderRange = Range(g.BallFielder);
}

// The great-play credit; the web-gem banner needs a second draw of `gemBound`.
void GreatPlayCredit(int gemBound) {
  const int fielder = G().BallFielder;
  CreditFielding(fielder, FieldingStat::GreatPlay);
  SetBanner(Line(), fielder);
  const int a = R(10);
  const int b = R(gemBound);
  if (AirOuts().FielderRange >= a && b == 1) SetBanner(Line(), fielder + 100);
}

void ClearTries() {
  auto& g = G();
  g.DiveFlag = g.LeapFlag = g.ComingInFlag = 0;
}

// The diving or leaping catch of an ordinary liner.
void TriedCatch() {
  auto& g = G();
  const int fielder = g.BallFielder;
  PhraseMakesTheCatch();
  if (!platform::Trim(LineText()).ends_with("!")) AppendBangToPlayLine();
  const int a = R(10);
  const int b = R(2);
  if (a <= 8 && (b == 1 || fielder <= 6)) {
    // The catch becomes one line with the try told before it.
    phrasing::LowerLine();
    const std::string word = g.LeapFlag == 1 ? "leaping" : "diving";
    const std::string& name = g.ChasingFielderName;
    const int d = R(10);
    Write(d <= 2 || d == 7 ? word + " catch by " + name + "!"
          : d <= 5         ? name + " makes a " + word + " grab!"
          : d == 6         ? name + " with a " + word + " catch!"
                           : name + " makes a " + word + " catch!");
    MoveNewestOutLineHere();
    if (R(10) == 1) commentary_seam::AddGreatPlayReaction();
  }
  if (const int d = R(200); d == 1 && g.DiveFlag == 1) {
    Append(SP(298));
    Append(SP(360));
    Append("now the ump gives him the catch");
  }
  if (const int d = R(10); d == 1 && (phrasing::BiasSide() == g.FieldingSide || phrasing::BiasSide() == 0))
    PhrasePraiseFielder();
  if (g.FieldingSide == 2) SetCrowdSound(Line(), 60);
}

// A liner hit right at the fielder, named on a line of its own.
}  // namespace

void air_outs::RightAtHim() {
  auto& g = G();
  const std::string& name = g.ChasingFielderName;
  const int at = g.BallLocation;
  const int d = R(3);
  if (d == 1) {
    Append(SP(261) + " " + name);
    g.FielderNamed = 1;
    return;
  }
  if (d == 2 && at <= 6) {
    switch (at) {
      case 1: Append("right at the pitcher"); break;
      case 3: Append(SP(287)); break;
      case 4: Append(SP(288)); break;
      case 5: Append(SP(290)); break;
      case 6: Append(SP(289)); break;
      default: Append(""); break;  // at the catcher the line is added with no words
    }
    return;
  }
  Append("but " + platform::Trim(SP(261)) + " " + name);
  g.FielderNamed = 1;
}

namespace {

// A catch without a try or a sinking ball; false when it ended the narration.
bool PlainCatch() {
  auto& g = G();
  const int fielder = g.BallFielder;
  const std::string& name = g.ChasingFielderName;
  if (const int d = R(500); d == 1 && g.BallLocation >= 3 && g.BallLocation <= 6) {
    Append((R(10) <= 2 ? "at the feet of " : "right at the feet of ") + name);
    PhraseCatchIt();
    return false;
  }
  if (const int d = R(3); d == 1 && g.BallLocation == fielder) RightAtHim();
  if (const int d = R(5); d == 1 && g.BallLocation == fielder && fielder > 6 && g.GoingBackSaid != 1) {
    if (g.FielderNamed == 0) {
      Append(name + (R(10) == 1 ? " was positioned perfectly" : " had him played perfectly"));
      g.FielderNamed = 1;
    } else {
      Append(SP(343));
    }
  }
  PhraseCatchIt();
  return true;
}

}  // namespace

void DescribeLineDriveCatch() {
  auto& g = G();
  DescribeLineDriveStart();
  NameTheCatcher();
  if (g.LinerToOutfield) g.ComingInFlag = 0;
  if (const int d = R(50); d == 1 && g.LinerToOutfield && !Tried()) {
    g.LeapFlag = 1;
    PhraseLeaps();
  }
  if (Tried()) TriedCatch();
  // The catch picker keeps the out line itself.
  if (g.ComingInFlag == 1) PhraseCatchIt();
  NameTheCatcher();
  if (!Tried() && g.ComingInFlag == 0 && !PlainCatch()) return;

  // The credits of the catch.
  if (Tried()) GreatPlayCredit(5);
  else if (g.BallFielder != g.BallLocation) CreditOutOfZonePlay(g.BallFielder);
  // The crowd on the catch line.
  const int line = Line();
  if (g.FieldingSide == 2) SetCrowdSound(line, 60);
  if (g.BattingSide == 2) SetCrowdSound(line, 70);
  if (AirOuts().GreatCatchMade == 1 || Tried()) SetCrowdLevel(line, 0.4);
}

void DescribeBlooperCatch() {
  auto& g = G();
  auto& s = AirOuts();
  PhraseBlooper();
  ClearTries();
  NameTheCatcher();
  const int fielder = g.BallFielder;
  const int at = g.BallLocation;

  // The try the blooper asks for.
  const auto rangeTest = [&] {
    const int a = R(7);
    const int b = R(10);
    return s.FielderRange >= a + 3 && b == 1;
  };
  if (at == 1 || (at >= 3 && at <= 6)) {
    if (rangeTest()) g.LeapFlag = 1;
  } else if ((at >= 7 && at <= 9) || at == 78 || at == 89) {
    g.ComingInFlag = 1;
    if (rangeTest()) g.DiveFlag = 1;
  } else if (LocationIn(at, {30, 43, 50, 56, 64})) {
    g.DiveFlag = 1;
  }
  // An outfielder plays it safe more often, the more so under the risky-play rule.
  if (fielder >= 7) {
    if (R(100) <= 25) ClearTries();
    if (league::League().rules.LeagueRules.Get(records::league_rules::DiveAndRiskyPlayManager) == 1 && R(100) <= 80)
      ClearTries();
  }
  if (g.ComingInFlag == 1) PhraseComingIn();

  // A fielder under it, unless the narrator favours the batting side.
  g.UnderItFlag = 0;
  if (const int d = R(20); d == 1 && phrasing::BiasSide() != g.BattingSide) {
    ClearTries();
    g.UnderItFlag = 1;
    if (fielder < 7 && R(3) == 3) g.UnderItFlag = 0;
  }
  if (fielder == 1) g.UnderItFlag = 0;

  // A ball that could be trouble, and the great catch of it.
  if (g.UnderItFlag == 1) {
    PhraseCouldBeTrouble();
    bool mark = R(10) == 1;
    const int a = R(7);
    const int b = R(3);
    if (s.FielderRange >= a + 3 && b == 1) mark = true;
    const std::string& name = g.ChasingFielderName;
    if (!mark) {
      Write(name + " " + SP(260));
      PhraseCatchIt();
      return;
    }
    GreatPlayCredit(10);
    if (fielder <= 6) {
      if (at <= 10) PhraseMakesTheCatch();
      else PhraseCatchIt();
      return;
    }
    league::League().MessageText = g.FielderNamed == 1 ? std::string("he") : name;
    Append(WithSubject(league::League().MessageText, SP(227)));
    PhraseMakesTheCatch();
    if (g.FieldingSide == 2) SetCrowdSound(Line(), 63);
    if (const int d = R(10); d == 1 && (phrasing::BiasSide() == g.FieldingSide || phrasing::BiasSide() == 0))
      PhrasePraiseFielder();
    return;
  }

  // A catch away from his spot without a try is one of his out-of-zone plays.
  if (!Tried() && fielder != at) CreditOutOfZonePlay(fielder);
  // The dive or the leap.
  if (g.DiveFlag == 1) {
    PhraseDives();
    PhraseCatchIt();
    AppendBangToPlayLine();
  }
  if (g.LeapFlag == 1) {
    const int d = R(10);
    if (d <= 5) PhraseGoingBack();
    if (d == 1 || d >= 6) PhraseLeaps();
    PhraseMakesTheCatch();
    AppendBangToPlayLine();
    if (R(100) == 1) Write("and makes the catch over his shoulder!");
  }
  // Otherwise the plain catch.
  if (Tried()) return;
  if (g.ComingInFlag == 0) {
    Append(SP(261) + " " + g.ChasingFielderName);
    g.FielderNamed = 1;
  }
  PhraseCatchIt();
}

}  // namespace halvar::engine
