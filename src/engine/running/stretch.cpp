// The batter stretching his hit: a single into a double, a double into a
// triple, a triple into a home run inside the park. One family: the chance,
// who decides, the hold or the throw, how close it looks and the slide, the
// ruling, and the play credited again wherever the hit was already recorded.
#include <algorithm>
#include <string>

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/batting_events.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/location_words.h"
#include "engine/results/common/crowd.h"
#include "engine/results/common/runners.h"
#include "engine/core/game_services.h"
#include "engine/running/decisions.h"
#include "engine/running/frame.h"
#include "engine/scoring/scoring.h"

namespace halvar::engine {

using namespace running;

namespace {

namespace be = records::batting_extras;
namespace bl = records::batting_line;

constexpr int kCatcher = 2, kSecondBaseman = 4, kThirdBaseman = 5, kShortstop = 6;
constexpr int kSafeCallSound = 40, kOutCallSound = 50;
constexpr int kHomeStretchSound = 61;  // the home crowd when its batter makes it
constexpr double kHomeStretchLevel = 1.0;

enum class Stretch { Single, Double, Triple };

// What differs in the family.
struct Kind {
  Stretch which;
  int chanceBase;        // the element of RunnerSafeChance that holds the batter's chance
  int fromBase;          // where the batter stands
  int forcedRoll;        // 1 in this many forces the send
  int forcedAlternative; // the coin for the late innings
  int sendSpread;        // the computer sends when c >= 60 + R(this)
  const char* question;
  const char* outAt;
  const char* code;      // the hit it becomes
};

constexpr Kind kSingle{Stretch::Single, 2, 1, 3, 2, 20, "Try for a double with ", ", out at 2nd", "D"};
constexpr Kind kDouble{Stretch::Double, 3, 2, 3, 3, 15, "Try for a triple with ", ", out at 3rd", "T"};
constexpr Kind kTriple{Stretch::Triple, 3, 3, 4, 3, 15, "Try for a Home Run with ", ", out at home", "HR"};

std::string Digit(int position) { return position >= 1 && position <= 9 ? std::to_string(position) : std::string(); }
const std::string& BatterName() { return Finder().BatterName; }
std::string DescriptionName() {
  const std::string& name = G().DescriptionBatterName;
  return name.size() < 2 ? BatterName() : name;
}

// An infielder recorded as fielding it: the outfielder behind him plays it on.
void OutfielderPlaysItOn() {
  GameState& g = G();
  const bool middle = g.BallLocation == 64;
  switch (g.BallFielder) {
    case 1: case 4: g.BallFielder = middle ? 8 : 9; break;
    case 3: g.BallFielder = 9; break;
    case 5: g.BallFielder = 7; break;
    case 6: g.BallFielder = middle ? 8 : 7; break;
    default: break;
  }
}

// The batter's chance; his own ratings do not enter it.
int StretchChance(const Kind& k) {
  int c = 60 + R(20);
  c -= R(20);
  c += 3 * (5 - ArmOf(G().BallFielder));
  if (k.which != Stretch::Triple) c -= R(10);
  if (k.which == Stretch::Single) {
    if (c < 30) {
      c = 30 + R(15);
      c -= R(15);
    }
    if (c > 80) {
      c = 80 + R(15);
      c -= R(15);
    }
  } else {
    c = Clamp(c, 1, 95);
  }
  S().RunnerSafeChance[Z(k.chanceBase)] = c;
  return c;
}

// Who decides, and the answer.
bool StretchAnswer(const Kind& k, int c) {
  const GameState& g = G();
  bool computer = ComputerDecides(g.OffenseDecider);
  bool forced = false;
  if (k.which == Stretch::Triple && Shared().HomeRunTurnedTriple == 1) {
    forced = true;
  } else {
    const int offer = OfferOption();
    const int a = R(k.forcedRoll), b = R(15), d = R(15), e = R(k.forcedAlternative);
    forced = a == 1 && offer != 0 && c >= 10 * offer + b - d && (g.Inning <= LastInning() - 2 || e == 1);
  }
  if (forced) computer = true;
  if (!computer) return Ask(k.question + BatterName() + "?" + ChanceText(true, c), g.BattingSide, g.CurrentBatter);
  bool sent = Finder().RunnerSent;
  if (c >= 60 + R(k.sendSpread)) sent = true;
  if (g.Inning >= LastInning() - 2 && S().RunMargin <= -2) sent = false;
  if (forced) sent = true;
  return sent;
}

// The fielder the ball is thrown back in to when the batter holds.
int ThrowBackMan() {
  const GameState& g = G();
  if (g.BallFielder == 9) return kShortstop;
  if (g.BallFielder == 8 && (g.BallLocation == 4 || g.BallLocation == 43 || g.BallLocation == 89)) return kShortstop;
  return kSecondBaseman;
}

// The batter holds.
void BatterHolds(const Kind& k) {
  GameState& g = G();
  if (k.which == Stretch::Single) {
    ReplaceLine(BatterName() + " holds at first");
    SetQuickMove();
    SetRelayFielder();
    SetCue(Shared().RelayFielder + 400);
    ShowLine();
    StoreDescription();
    PhraseSingle();
    if (g.HitCalled != 1) {
      PhraseBaseHit();
      ShowLine();
    }
  } else {
    NewLine("and holds");
    Shared().RelayFielder = ThrowBackMan();
    SetQuickMove();
    SetCue(Shared().RelayFielder + 400);
    ShowLine();
  }
  g.ContinuationCode = ResultCode::None;
}

// The batter goes.
void GoLine(const Kind& k) {
  if (k.which == Stretch::Single) {
    NewLine("he's trying for two");
  } else if (k.which == Stretch::Double) {
    const int v = R(10);
    NewLine(v <= 3 ? "he " + StoredPhrase(229) + "!" : StoredPhrase(314));
  } else {
    NewLine("he's trying for home");
  }
  ShowLine();
  StoreDescription();
}

// The throw, relayed by a cut-off man on the longer hits.
void TheThrow(const Kind& k) {
  GameState& g = G();
  int& cutoff = Shared().CutoffFielder;
  cutoff = 0;
  const int f = g.BallFielder, at = g.BallLocation;
  const bool wall = Shared().OffTheWall == 1;
  if (k.which == Stretch::Double) {
    const int a = R(2), b = R(2), d = R(2);
    if ((wall && f == 9 && a == 1) || (wall && at == 89 && f == 8 && b == 1) || (at == 90 && d == 1))
      cutoff = kSecondBaseman;
  } else if (k.which == Stretch::Triple) {
    const int a = R(2);
    if (wall || a == 1 || at == 70 || at == 90) cutoff = kSecondBaseman;
  }
  if (cutoff > 0 && (f == 7 || at == 78)) cutoff = kShortstop;
  g.ChasingFielderName = FielderName(f);
  S().RelayManName = FielderName(cutoff);

  if (k.which == Stretch::Triple && cutoff > 0) {
    NewLine(g.ChasingFielderName + " fires to " + S().RelayManName);
    SetCue(cutoff + 400);
    ShowLine();
    PhraseRelayThrow();
    ShowLine();
  } else {
    PhraseThrowFrom();
    // The throw home is shown once, below, with its cue and targets.
    if (k.which != Stretch::Triple) ShowLine();
    if (k.which == Stretch::Double && cutoff > 0) {
      PhraseRelayThrow();
      SetCue(cutoff + 400);
      ShowLine();
    }
  }
  if (k.which == Stretch::Triple) {
    Shared().RelayFielder = kCatcher;
    SetCue(402);
    // The throw home: the batter on his way there, the catcher waiting beside the plate.
    TargetBall(g.PlayLineCount, kHomePlateBase);
    TargetFielderToBase(g.PlayLineCount, kCatcher, kHomePlateBase, -kBesideTheBag);
    ShowLine();
  }
}

// The ruling and how close the play looks.
void RuleAndClassify(const Kind& k, int c) {
  Ruling& safe = Shared().RunnerSafe;
  CloseCall& kind = S().ClosePlayKind;
  safe = R(100) <= c ? Ruling::Safe : Ruling::Out;
  if (k.which == Stretch::Triple) {
    const int r = R(10);
    if (Shared().HomeRunTurnedTriple == 1 && r <= 8) safe = Ruling::Safe;
  }
  if (k.which == Stretch::Single) Shared().RelayFielder = G().BallFielder == 9 ? kShortstop : kSecondBaseman;
  if (k.which == Stretch::Double) Shared().RelayFielder = kThirdBaseman;
  if (k.which != Stretch::Triple) {
    // The next line, whichever it is, throws the ball to the base he runs
    // for, where the man taking the throw waits beside the bag.
    const int next = G().PlayLineCount + 1, base = k.which == Stretch::Single ? 2 : 3;
    SetPlayLineCue(next, 100 + base);
    TargetBall(next, base);
    TargetFielderToBase(next, Shared().RelayFielder, base, -kBesideTheBag);
  }
  kind = CloseCall::Close;
  const int dead = R(20), easy = R(25);
  if (k.which == Stretch::Single) {
    // The single's closeness follows its ruling and never changes it.
    if (safe == Ruling::Out && c <= 30 + dead) kind = CloseCall::Dead;
    if (safe == Ruling::Safe && c > 70 + easy) kind = CloseCall::Easy;
  } else {
    if (c <= 30 + dead) {
      kind = CloseCall::Dead;
      safe = Ruling::Out;
    }
    if (c > 70 + easy) {
      kind = CloseCall::Easy;
      safe = Ruling::Safe;
    }
  }
}

// the lines before the call.
void BeforeTheCall(const Kind& k) {
  GameState& g = G();
  const CloseCall kind = S().ClosePlayKind;
  const int a = R(2);
  if (kind == CloseCall::Easy && a == 1) NewLineShown(BatterName() + " will make it easily");
  const int b = R(2);
  if (kind == CloseCall::Close && b == 1) NewLineShown(StoredPhrase(114));
  const int d = R(2);
  if (kind == CloseCall::Dead && d == 1) NewLineShown(StoredPhrase(115));
  const int e = R(2);
  if (kind != CloseCall::Easy && e == 1) {
    if (R(2) == 1) NewLineShown(BatterName() + " slides");
    g.ChasingFielderName = FielderName(Shared().RelayFielder);
    g.ReceivingFielder = Shared().RelayFielder;
    PhraseApplyTag();
    ShowLine();
  }
  // The base and the verdict go with the lines from the slide on.
  if (k.which != Stretch::Single) {
    S().Play.StretchBase = k.which == Stretch::Double ? 3 : 4;
    S().Play.StretchVerdict = Shared().RunnerSafe;
  }
  S().RunnerName = BatterName();
  if (kind != CloseCall::Easy) NarrateSlideAtBag();
}

std::string LocationWords() { return SingleLocationWords(G().BallLocation); }

std::string WallWords() {
  switch (G().BallLocation) {
    case 7: case 70: return "off the wall in left";
    case 8: return "off the wall in center";
    case 9: case 90: return "off the wall in right";
    case 78: return "off the left center field wall";
    case 89: return "off the right center field wall";
    default: return {};
  }
}

void SafeCall(const Kind& k) {
  const GameState& g = G();
  NewLine("safe!");
  SetCrowdLevel();
  if (k.which != Stretch::Single && g.BattingSide == 2) {
    SetCrowdSound(kHomeStretchSound);
    const int line = g.PlayLineCount;
    if (line >= 0 && line <= kMaxPlayLines) G().LineCrowdLevel[Z(line)] = kHomeStretchLevel;
  }
  SetUmpireSound(kSafeCallSound);
  ShowLine();
}

// safe at second or third.
void MadeIt(const Kind& k) {
  GameState& g = G();
  if (k.which == Stretch::Single) g.ResultCode = ResultCode::Double;
  SafeCall(k);
  AdvanceRunner(k.fromBase);
  ReplaceHitCode(k.code);
  std::string words = LocationWords(), verb;
  if (k.which == Stretch::Single) {
    const SingleHitKind kind = g.SingleHitKind;
    const std::string wall = kind == SingleHitKind::OffWall ? WallWords() : std::string();
    if (!wall.empty()) words = wall;
    verb = !wall.empty()                     ? " doubled "
           : kind == SingleHitKind::Liner    ? " lined a double "
           : kind == SingleHitKind::Grounder ? " grounded a double "
           : kind == SingleHitKind::OffWall  ? " doubled off the wall "
                                             : " doubled ";
    g.ResultCode = ResultCode::Double;
  } else {
    const DoubleType kind = g.DoubleHitKind;
    verb = kind == DoubleType::LineDrive ? " lined a triple "
           : kind == DoubleType::Ground  ? " grounded a triple "
                                            : " tripled ";
    g.ResultCode = ResultCode::Triple;
  }
  g.PlayDescription = DescriptionName() + verb + words;
  StoreDescription();
  if (k.which == Stretch::Single) {
    CreditBattingEvent(BattingEvent::Double);
  } else {
    CreditBattingEvent(BattingEvent::Triple);
    WithdrawBattingEvent(BattingEvent::Double);
  }
}

void CreditGrandSlam() {
  const GameState& g = G();
  if (!scoring::IsSide(g.BattingSide) || !scoring::IsPlayer(g.CurrentBatter)) return;
  if (scoring::PlayoffGame()) {
    scoring::Bump(scoring::Playoff(g.BattingSide, g.CurrentBatter).BattingExtra(), be::GrandSlams);
    return;
  }
  for (int set = 2; set <= 3; ++set)
    scoring::Bump(scoring::Player(g.BattingSide, g.CurrentBatter).BattingExtra(set), be::GrandSlams);
}

// The inside-the-park home run.
void InsideTheParkHomeRun(const Kind& k) {
  GameState& g = G();
  g.ResultCode = ResultCode::Double;
  SafeCall(k);
  g.HighlightPlay = true;
  NewLine("Inside the park Home Run!");
  if (g.BattingSide == 2) SetCrowdSound(kHomeStretchSound);
  ShowLine();
  g.InsideParkHomeRun = 1;
  g.ResultCode = ResultCode::HomeRun;
  ScoreRunnerFrom(3);
  ReplaceHitCode(k.code);
  const std::string words = LocationWords();
  CreditBattingEvent(BattingEvent::HomeRun);
  WithdrawBattingEvent(BattingEvent::Triple);
  const std::string& bases = g.BasesOccupied;
  if (bases == "123") CreditGrandSlam();
  static constexpr const char* kKindWord[] = {"solo", "two run", "three run", "grand slam"};
  S().HomeRunKindWord = kKindWord[std::min<std::size_t>(bases.size(), 3)];
  g.PlayDescription = DescriptionName() + " hit a " + S().HomeRunKindWord + " inside the park homer " + words;
  const bool playoff = scoring::PlayoffGame();
  AddHomeRunNote(g.BattingSide, HomeRunNoteText(BatterName(), BatterHomeRunsToDate(g.BattingSide, g.CurrentBatter, playoff),
                                                Finder().PitcherName,
                                                HomeRunsAllowedToDate(g.FieldingSide, g.CurrentPitcher, playoff),
                                                g.InningOrdinal, bases.size()) +
                                    ", inside park");
  StoreDescription();
}

// thrown out.
void ThrownOut(const Kind& k) {
  GameState& g = G();
  const int cutoff = Shared().CutoffFielder;
  Mark("/" + Digit(g.BallFielder) + Digit(cutoff) + Digit(Shared().RelayFielder));
  // The out counts before its call is shown.
  RecordOut({.Putout = Shared().RelayFielder, .Assists = {g.BallFielder, cutoff}});
  NewLine("out!");
  AdjustCrowd();
  SetUmpireSound(kOutCallSound);
  ShowLine();
  g.BaseNumber = k.fromBase;
  ClearBase();
  g.PlayDescription += k.outAt;
  StoreDescription();
}

void StretchHit(const Kind& k) {
  GameState& g = G();
  StartDecision();
  OutfielderPlaysItOn();
  const int c = StretchChance(k);
  const bool sent = StretchAnswer(k, c);
  Finder().RunnerSent = sent;
  if (!sent) {
    BatterHolds(k);
    return;
  }
  GoLine(k);
  TheThrow(k);
  RuleAndClassify(k, c);
  BeforeTheCall(k);
  if (Shared().RunnerSafe == Ruling::Safe) {
    if (k.which == Stretch::Triple) InsideTheParkHomeRun(k);
    else MadeIt(k);
  } else {
    ThrownOut(k);
  }
  StoreDescription();
  g.ContinuationCode = ResultCode::None;
}

}  // namespace

void StretchSingle() { StretchHit(kSingle); }
void StretchDouble() { StretchHit(kDouble); }
void StretchTriple() { StretchHit(kTriple); }

}  // namespace halvar::engine
