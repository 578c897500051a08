// The outfield chance caught on the dive: the catch with its banner and
// great-play credit, the out and the line-out mark, and then the runner on
// third tagging up or a runner doubled off his base.
#include <string>

#include "engine/finder/ball_in_play.h"
#include "engine/core/finder_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/running/decisions.h"
#include "engine/results/common/runners.h"
#include "engine/running/base_coach.h"
#include "engine/running/chance_common.h"
#include "engine/running/chance_state.h"
#include "engine/running/outfield_chance_internal.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "platform/basic.h"
#include "records/player_record.h"

namespace halvar::engine::chance {

namespace {

namespace pr = records::player;

constexpr int kCatchSound = 3;
constexpr int kWebGem = 100;        // banner value above the position: a web gem
constexpr int kLogTextWidth = 120;

int Fielder() { return FielderAt(G().BallFielder); }

// Any index outside its table gives 0, the lowest answer, so an odd side, player or position makes
// the catch plain instead of reading past the ratings.
int PositionRange() {
  const auto& g = G();
  const int player = Fielder();
  if (g.FieldingSide < 0 || g.FieldingSide >= league::kRatingSlots || player < 0 ||
      player >= league::kRatingPlayers || g.BallFielder < 0 || g.BallFielder > league::kPositions)
    return 0;
  return league::PositionRatings().PositionRangeRatings[Z(g.BallFielder)][Z(g.FieldingSide)][Z(player)];
}

void TellTheCatch() {
  auto& g = G();
  // A single draw picks the wording: 1 takes the fixed sentence, 2 takes phrase 33 and the rest
  // phrase 34. If no line could be added, the method stops before the sound, the banner and the
  // great-play credit.
  const int r = R(10);
  const int line = AppendPlayLine(r == 1 ? std::string("and he makes the catch!") : Phrase(r == 2 ? 33 : 34));
  if (line == 0) return;
  g.LineHitSound[Z(line)] = kCatchSound;
  const std::string text = platform::Trim(PlayLineText(line));
  if (text.empty() || text.back() != '!') AppendBangToPlayLine();
  int banner = g.BallFielder;
  // Both numbers are drawn before the test. With a first draw of 1 and a bar of 6, a fielder at 8
  // with range 7 gets banner 108; with range 5 it stays 8.
  const int gem = R(7), bar = R(10);
  if (gem == 1 && PositionRange() >= bar) banner += kWebGem;
  g.LineFieldingBanner[Z(line)] = banner;
  CreditFielding(g.BallFielder, FieldingStat::GreatPlay);
  ShowDecisionLine(line);
}

void TellRobbedBatter() {
  const auto& g = G();
  const int r5 = R(5);
  if (!g.BasesOccupied.empty() || r5 != 1) return;
  const std::string batter = BatterName();
  const int line = AppendPlayLine("");
  if (R(100) == 1) {
    WritePlayLine(batter + " is kicking the dirt on that one");
  } else {
    WritePlayLine("he robbed " + batter + " of a base hit");
    // A location that differs from the fielder's own number lies off his spot: a ball at 78 caught
    // by 8 can rob extra bases, one at 8 cannot.
    if (g.BallLocation != g.BallFielder && R(2) == 1) WritePlayLine("he robbed " + batter + " of extra bases");
  }
  ShowDecisionLine(line);
}

void RecordTheCatch() {
  auto& g = G();
  // The out is recorded before TryForTheRunners looks at g.Outs, since a third out leaves no play
  // on the runners.
  RecordOut({.Putout = g.BallFielder});
  WritePlateAppearanceResult("L" + std::to_string(g.BallFielder));
  auto& message = league::League().MessageText;
  if (const auto words = OutfieldDirection(g.BallLocation); !words.empty()) message = std::string(words);
  g.PlayDescription = platform::RTrim(DescriptionName() + " lined " + message);
  // The log entry is written only while the count is within range, and it alone is cut to
  // kLogTextWidth; PlayDescription keeps its full length.
  if (g.PlayLogCount >= 0 && g.PlayLogCount <= kMaxPlayLog)
    g.PlayLog[Z(g.PlayLogCount)].Description = platform::Left(g.PlayDescription, kLogTextWidth);
  Finder().LastPlayText = g.PlayDescription;
}

// Base 0 answers false, so the "no base" value can be passed in without a test.
bool Occupied(int base) { return base >= 1 && base <= 3 && G().RunnerOnBase[Z(base)] > 0; }

// The base of the runner the defence tries to double off, 0 none.
int ChooseDoubledOffBase() {
  const auto& g = G();
  int base = 0;
  // Unless this draw is 1, no runner is tried for at all, whatever the location or the signs.
  if (R(2) != 1) return 0;
  switch (g.BallLocation) {
    case 7: base = 3; if (R(2) == 1) base = 2; break;
    case 8: base = 2; break;
    case 70: base = 3; break;
    case 78: base = 2; if (R(2) == 1) base = 3; break;
    case 89: base = 2; if (R(2) == 1) base = 1; break;
    case 90: base = 1; break;
    default: break;
  }
  // With the hit-and-run on and nobody at the chosen base, five draws look for another, and the
  // last occupied pick stands. With a runner on first only, draws of 3, 1, 2, 1, 3 end with base
  // 1.
  if (g.HitAndRunOn == CallState::On && !Occupied(base)) {
    for (int k = 0; k < 5; ++k) {
      const int pick = R(3);
      if (Occupied(pick)) base = pick;
    }
  }
  return Occupied(base) ? base : 0;
}

std::string BaseText(int base) { return base == 1 ? "1st" : base == 2 ? "2nd" : "3rd"; }

// Gives the position number that takes the throw: the first baseman at first, the third baseman at
// third, and at second the shortstop or second baseman by the batter's hand.
int Receiver(int base) {
  if (base == 1) return 3;
  if (base == 2) return G().BatterHand == 1 ? 6 : 4;
  return 5;
}

void RunnerBackInTime(int base) {
  const int r = R(10);
  WritePlayLine(RunnerName(base) + (r <= 2 ? " dove back in" : " got back in time"));
  ShowDecisionLine(G().PlayLineCount);
}

void RunnerDoubledOff(int base, int receiver) {
  auto& g = G();
  auto& chance = ChanceDecisions();
  // The count is raised before it is used, so entry 0 stays unused and the test keeps the last
  // index inside the array.
  if (chance.DoublePlayLineCount < static_cast<int>(chance.DoublePlayLines.size()) - 1)
    chance.DoublePlayLines[Z(++chance.DoublePlayLineCount)] = g.PlayLineCount;
  NoteInBatterCell(std::to_string(receiver));
  const std::string runner = RunnerName(base);
  const int r = R(10);
  WritePlayLine(r <= 2 ? "and they got " + runner + "!" : r <= 5 ? "to get " + runner + "!"
                                                                  : "to double up " + runner + "!");
  const int a = R(2), b = R(5);
  const int arm = scoring::IsPlayer(Fielder()) ? scoring::Player(g.FieldingSide, Fielder()).Get(pr::OutfieldArm) : 0;
  // Only an outfielder earns this line, and his arm must reach 5 plus the draw: a draw of 3 asks
  // for 8.
  if (a == 1 && g.BallFielder > 6 && arm >= 5 + b) {
    const int w = R(10);
    WritePlayLine(FielderName(g.BallFielder) + (w <= 2 ? " throws him out" : w <= 4 ? " got him" : " guns him down"));
  }
  ShowDecisionLine(g.PlayLineCount);
  // LastPlayText and the log entry were copied in RecordTheCatch, so this addition reaches
  // PlayDescription alone.
  g.PlayDescription += ", " + runner + " caught off " + BaseText(base);
  RecordOut({.Putout = receiver, .Assists = {g.BallFielder}, .EarnedRunOut = RunnerHasResponsiblePitcher(base)});
  ++g.DoublePlaysTurned[Z(g.FieldingSide)];
  CreditFielding(g.BallFielder, FieldingStat::DoublePlay);
  CreditFielding(receiver, FieldingStat::DoublePlay);
  NoteInBatterCell("/dp");
  // ClearBase takes its base from BaseNumber. It comes last because the runner's name and his
  // responsible pitcher are read from the base above.
  g.BaseNumber = base;
  ClearBase();
}

void TryForTheRunners() {
  auto& g = G();
  if (g.Outs >= 3 || g.BasesOccupied.empty()) return;
  // The runner on third tags up unless a hit-and-run has him running.
  const int tag = R(10);
  if (Occupied(3) && (tag <= 7 || g.HitAndRunOn != CallState::On)) {
    // The fly-out decision takes over the play from here, so a runner who may tag up rules out the
    // attempt to double anyone off.
    ball_in_play::FlyDepth() = "S";
    seam::DecideFlyOutRunners();
    return;
  }
  auto& chance = ChanceDecisions();
  chance.DoubledOffBase = ChooseDoubledOffBase();
  const int base = chance.DoubledOffBase;
  if (base == 0) return;
  const int receiver = Receiver(base);
  g.ReceivingFielder = receiver;
  const int r = R(10);
  WriteDecisionLine(std::string(r <= 2 ? "fires to " : r <= 5 ? "to " : "throws to ") + BaseText(base),
                    ThrowToBaseCue(base),
                    [&](int line) { TargetFielderToBase(line, receiver, base, -kBesideTheBag); });
  // A first draw of 1 doubles him off; with the hit-and-run on, a second draw of 1 does so as
  // well, which makes the out likelier.
  const int first = R(2), second = R(2);
  const bool out = first == 1 || (g.HitAndRunOn == CallState::On && second == 1);
  AppendPlayLine("");
  if (out) RunnerDoubledOff(base, receiver);
  else RunnerBackInTime(base);
}

}  // namespace

// The order matters: the runners' step relies on the out and extends the PlayDescription that
// RecordTheCatch builds.
void BookOutfieldChanceCatch() {
  TellTheCatch();
  TellRobbedBatter();
  RecordTheCatch();
  TryForTheRunners();
}

}  // namespace halvar::engine::chance
