// The catcher's pickoff: after a pitch out of the zone he throws behind the
// runner on first, who gets back, is picked off, or sees the throw go into
// right field and stays, takes second or is thrown out there.
#include <string>

#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/results/common/result_tallies.h"
#include "engine/results/common/runners.h"
#include "engine/results/common/steal_common.h"
#include "engine/results/steals/steals.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/team_slots.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"

namespace halvar::engine {

namespace {

using namespace steals;
namespace fl = records::fielding_line;
namespace pr = records::player;
namespace px = records::player_extra;

constexpr int kThrowToFirstCue = 101;
constexpr int kRightFielder = 9;
constexpr int kShortstop = 6;

GameState& G() { return TheGame(); }
Ruling& Safe() { return SharedPlay().RunnerSafe; }

int CatcherArm() {
  const int catcher = Catcher();
  return IsPlayer(catcher) ? scoring::Player(G().FieldingSide, catcher).Get(pr::CatcherArm) : 0;
}

// The pitch out of the zone the catcher throws behind.
void TellPitch() {
  static constexpr int kGroups[] = {72, 72, 73, 73, 74, 74, 75, 75, 78, 79, 80, 81};
  const std::string pitch = Phrase(kGroups[R(12) - 1]);
  league::League().MessageText = pitch;
  AddLine(pitch);
}

void TellThrow(const std::string& catcher) {
  const int r = R(10);
  const int line = AddLine(r == 1   ? catcher + " throws to first!"
                           : r == 2 ? catcher + " guns to first!"
                           : r == 3 ? catcher + " with a snap throw to first!"
                           : r <= 5 ? "snap throw to first by " + catcher
                                    : catcher + " fires to first!");
  SetPlayLineCue(line, kThrowToFirstCue);
}

// A throwing error needs first base alone; a catcher rarely behind the plate,
// or one who errs often, throws it away.
bool ThrowGoesWild() {
  const auto& g = G();
  const int r10 = R(10);
  if (!(r10 == 1 && g.BasesOccupied == "1")) return false;
  double games = 0, errors = 0, chances = 0;
  if (const int catcher = Catcher(); IsPlayer(catcher)) {
    const auto line = scoring::Player(g.FieldingSide, catcher).Fielding(2, 1);
    games = line.Get(fl::Games);
    errors = line.Get(fl::Errors);
    chances = line.Get(fl::Putouts) + line.Get(fl::Assists);
  }
  const int r3 = R(3);
  const double u = Uniform();
  return games <= r3 || u * 0.15 < errors / (chances + 1);
}

void CreditCatcherPickoff() {
  const auto& g = G();
  const int catcher = Catcher();
  if (PlayoffGame() || !IsPlayer(catcher)) return;
  for (int set = 2; set <= 3; ++set)
    scoring::Bump(scoring::Extra(g.FieldingSide, catcher), px::CatcherBytes[static_cast<std::size_t>(set)]);
}

int CatcherPickoffsThisSeason() {
  const int catcher = Catcher();
  return IsPlayer(catcher) ? scoring::Extra(G().FieldingSide, catcher).Get(px::CatcherBytes[2]) : 0;
}

void PlayPickedOff(const std::string& runnerName, bool dived, const std::string& catcherName) {
  auto& g = G();
  StartPlayLogEntry();
  g.CatcherPickoffMadePlay = 1;
  g.PlayDescription = runnerName + " picked off 1st by the catcher";
  StoreDescriptionInLog();
  if (dived) {
    const int r = R(10);
    AddLine(r <= 2 ? "they got him!" : r <= 4 ? "out!" : "he's out!");
  } else {
    AddLine("and " + runnerName + " is out!");
  }
  AdjustCrowdLevel();
  SetUmpireSound(50);
  const int r5 = R(5);
  if (CatcherArm() >= 5 + r5) AddLine("what a throw by " + catcherName + "!");
  ++TheResultTallies().PickoffTallies[1];
  // The scorecard's own convention: "CS2" for the usual case, a runner who was
  // not going (the finder throws behind none who is), "PO" for one caught
  // going; the pickoff credits no caught stealing either way.
  NotePlateAppearanceEvent(g.RunnersGoing[1] == 1 ? "PO(23)" : "CS2(23)");
  g.ReceivingFielder = 3;
  // A runner who reached on an error had his out counted then.
  RecordOut({.Putout = 3, .Assists = {2}, .EarnedRunOut = RunnerHasResponsiblePitcher(1)});
  CreditCatcherPickoff();
  g.BaseNumber = 1;
  ClearBase();
  const int r2a = R(2), r2b = R(2);
  const int count = CatcherPickoffsThisSeason();
  if (!PlayoffGame() && r2a == 1 && count >= r2b + 2)
    AddLine("the " + league::OrdinalText(count) + " pickoff on the year for " + catcherName);
}

void PlayWildThrow() {
  auto& g = G();
  // The reckoning of earned runs counts the wild throw as the out it could have been.
  CountPreventedOut();
  AddLine("and the throw went into right field!");
  const int runner = g.RunnerOnBase[1];
  Safe() = Ruling::Safe;
  const int rating = RunningRating(g.BattingSide, runner);
  const int a = R(10);
  const int b7 = R(7), b10 = R(10);
  const int c3 = R(3), c10 = R(10);
  if (a == 1) Safe() = Ruling::Out;
  if (rating <= b7 && b10 <= 3) Safe() = Ruling::Out;
  if (rating <= c3 && c10 <= 9) Safe() = Ruling::StaysPut;
  std::string name = LastName(g.BattingSide, runner);
  g.BallFielder = kRightFielder;
  g.ReceivingFielder = kShortstop;
  if (Safe() != Ruling::StaysPut) {
    AddLine(name + " is going for second");
    AddLine("the throw from " + FielderName(kRightFielder));
  }
  if (Safe() == Ruling::StaysPut) {
    AddLine("but " + name + " isn't going anywhere");
  } else if (Safe() == Ruling::Safe) {
    StartPlayLogEntry();
    g.CatcherPickoffMadePlay = 1;
    g.PlayDescription = name + " to 2nd on catcher throwing error";
    StoreDescriptionInLog();
    ChargeError({.Position = 2, .PreventedOut = false, .ScoringDecision = false});
    auto& tallies = TheResultTallies();
    ++tallies.ThrowingErrorTotal;
    ++tallies.ThrowingErrorsByPosition[2];
    AdvanceRunner(1, 1);
    name = RunnerName(2);
    if (R(10) <= 3) {
      AddLine(name + " slides");
      AddLine("safe!");
      SetUmpireSound(40);
    } else {
      AddLine(name + " is easily in there");
    }
    NoteInBatterCell(",12/e2");
  } else {
    AddLine(name + " slides");
    AddLine("out!");
    AdjustCrowdLevel();
    SetUmpireSound(50);
    // The wild throw already counted the out he should have been.
    RecordOut({.Putout = kShortstop, .Assists = {kRightFielder}, .EarnedRunOut = false});
    g.BaseNumber = 1;
    ClearBase();
    NoteInBatterCell(" /296");
  }
}

}  // namespace

void ResolveCatcherPickoff() {
  auto& g = G();
  g.CatcherPickoffMadePlay = 0;
  const std::string catcherName = FielderName(2);
  Finder().FielderName = catcherName;
  TellPitch();
  TellThrow(catcherName);
  Safe() = Ruling::Safe;
  if (R(100) <= CatcherArm() + 10) Safe() = Ruling::Out;
  const std::string runnerName = RunnerName(1);
  // The dive-back mark the lines after it read.
  g.DiveFlag = 0;
  bool dived = false;
  if (R(2) == 1) {
    dived = true;
    g.DiveFlag = 1;
    const int r = R(10);
    AddLine(r == 1 ? runnerName + " dives" : r == 2 ? runnerName + " dives back to first"
                                                    : runnerName + " dives back to the bag");
  }
  if (ThrowGoesWild()) Safe() = Ruling::WildThrow;
  if (Safe() == Ruling::Safe) {
    const int r = R(10);
    const std::string who = dived ? "he" : runnerName;
    AddLine(r == 1   ? who + " just got back in time"
            : r == 2 ? (dived ? "he's back safely" : runnerName + " is back safely")
            : r <= 4 ? (dived ? "he's safe" : runnerName + " is safe")
                     : who + " got back safely");
  } else if (Safe() == Ruling::Out) {
    PlayPickedOff(runnerName, dived, catcherName);
  } else {
    PlayWildThrow();
  }
}

}  // namespace halvar::engine
