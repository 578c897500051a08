// The strikeout: the out and its credits (a two-strike pinch hitter's goes to
// the batter he replaced), strike three told, now and then a dropped third
// strike, the colour lines, a batter arguing a called third strike, and the
// remarks on strikeouts of the day, in a row, of the season and of the inning.
#include <cmath>
#include <cstdlib>

#include "engine/finder/ball_in_play.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/count/count_common.h"
#include "engine/results/count/count_internal.h"
#include "engine/results/count/count_results.h"
#include "engine/results/count/count_state.h"
#include "engine/results/count/ejections.h"
#include "engine/core/game_state.h"
#include "engine/core/this_game_line.h"
#include "engine/core/play_values.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine::count {

namespace {

namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace lr = records::league_rules;

// Per-line sounds.
constexpr int kUmpireStrikeThree = 30;
constexpr int kUmpireEjection = 90;
constexpr int kIntoTheMitt = 3;
constexpr int kLightTick = 4;
constexpr int kCrowdBoo = 90;
constexpr int kThrowToFirstCue = 101;
constexpr int kActorBatter = 100;

// Stored phrase groups.
constexpr int kStrikeoutGroup = 89;
constexpr int kMissedBuntGroup = 101;
constexpr int kCaughtLookingGroup = 180;
constexpr int kDidNotLikeTheCallGroup = 326;
constexpr int kStrikeoutsOnTheDayGroup = 327;
constexpr int kGetsTheStrikeoutGroup = 329;
constexpr int kArguingGroup = 332;
constexpr int kEjectedGroup = 333;

// A batter whose first and last names, joined, match this argues more: a
// hitter known for his quarrels with the umpires.
constexpr std::string_view kArguingBatterKey = "TyCobb";

constexpr int kDesignatedHitterPosition = 10;
constexpr int kTickerStrikeouts = 9;       // more in a game make the ticker note
constexpr int kGameStrikeoutLine = 9;      // more in a game are told, with the home crowd's cards from 10
constexpr int kHighlightStrikeouts = 15;
constexpr int kSuspensionLastDay = 21;     // suspensions only before this day of the month
constexpr int kSuspensionDurability = 10;
constexpr int kFastballBase = 93;          // mph, with a draw of up to 10 more, of a fastball worth a line

// What the strikeout keeps between its steps.
struct Call {
  std::string bname, pname;  // how the lines call the batter and the pitcher
  int batterGameStrikeouts = 0;  // the boo at a third strikeout hears them in any game
  int strikeoutsOfTheDay = 0;    // the lines of the day are not told in a playoff game
};

// Of the game being played, a playoff game's too (it keeps no current-game set).
int PitcherGameStrikeouts() { return this_game::Allowed(G().FieldingSide, G().CurrentPitcher, bl::Strikeouts); }
int BatterGameStrikeouts() { return this_game::Batting(G().BattingSide, G().CurrentBatter, bl::Strikeouts); }

std::string Phrase(int group, const std::string& after) { return StoredPhrase(group) + " " + after; }

// The description, the out and the credits.
void ChargeTheStrikeout() {
  auto& g = G();
  g.PlayDescription = BatterLastName() + " struck out";
  if (g.Strikes < g.StrikesForStrikeout - 1) g.Strikes = g.StrikesForStrikeout - 1;
  const int saved = g.CurrentBatter;
  auto who = CurrentCreditParties();
  const int replaced = SharedGame().PinchHitReplacedBatter;
  if (g.PinchHitTwoStrikes == 1 && IsPlayer(replaced)) {
    g.PlayDescription = BatterLastName() + "(" + LastName(g.BattingSide, replaced) + ") struck out";
    g.CurrentBatter = replaced;
    who.Batter = replaced;
  }
  // The catcher's putout waits for the third strike: a dropped one thrown to
  // first gives it to the first baseman.
  RecordOut({.Putout = 0});
  CreditBattingEvent(BattingEvent::Strikeout, who);
  if (!PlayoffGame()) {
    const int k = PitcherGameStrikeouts();
    if (k > kTickerStrikeouts) g.TickerStrikeoutText = PitcherName() + Spaced(k) + " K's";
  }
  CountAtBat();
  g.CurrentBatter = saved;
  WritePlateAppearanceResult("K");
}

// The call names: now and then a first name or the nickname of a favoured player.
Call ChooseCallNames() {
  const auto& g = G();
  const int bias = phrasing::BiasSide();
  Call call{BatterName(), PitcherName()};
  if (R(4) == 1 && bias == g.BattingSide) call.bname = FirstName(g.BattingSide, g.CurrentBatter);
  if (R(4) == 1 && bias == g.FieldingSide) call.pname = FirstName(g.FieldingSide, g.CurrentPitcher);
  const int k = PitcherGameStrikeouts();
  const int a = R(5), b = R(5), c = R(3), d = R(5);
  const std::string nickname = Nickname(g.FieldingSide, g.CurrentPitcher);
  if ((a == 1 || (c == 1 && k >= b + 5)) && (bias == g.FieldingSide || g.BattingSide == 1) && k >= d &&
      nickname.size() > 2)
    call.pname = nickname;
  return call;
}

// A dropped third strike with the bases empty: the batter is still out.
void DroppedThirdStrike() {
  auto& g = G();
  const std::string catcher = CatcherName();
  const int r = R(10);
  if (r == 1) Append("and the ball gets away from " + catcher);
  else if (r == 2) Append("and " + catcher + " lost the ball");
  else if (r == 3) Append("and the ball gets past " + catcher);
  else if (r == 4) Append("and " + catcher + " can't find the ball");
  else if (r == 5) Append(catcher + " trapped the ball");
  else Append(catcher + " drops the ball");
  if (R(10) <= 2) {
    Append("he tags " + BatterName() + " for the out");
    NoteInBatterCell("2u");
    g.PlayDescription += ", tagged out";
    CreditFielding(2, FieldingStat::Putout);
    return;
  }
  g.PlayDescription += ", out at 1st";
  const int line = Append("he throws to first for the out");
  SetPlayLineCue(line, kThrowToFirstCue);
  SetBallTargetToBase(line, 1);
  NoteInBatterCell("23");
  CreditFielding(2, FieldingStat::Assist);
  CreditFielding(3, FieldingStat::Putout);
}

// Strike three, or the foul of a two-strike bunt.
void TellTheThirdStrike() {
  auto& g = G();
  auto& shared = SharedPlay();
  SetUmpireSound(LastLine() + 1, kUmpireStrikeThree);
  if (g.SacrificeBuntOn != CallState::On) {
    DescribeStrike();
    shared.StrikeThreeLine = LastLine();
    // The draw is made whatever the bases.
    const int r25 = R(25);
    if (g.BasesOccupied.empty() && r25 == 1) DroppedThirdStrike();
    else CreditFielding(2, FieldingStat::Putout);
    return;
  }
  CreditFielding(2, FieldingStat::Putout);
  if (R(3) == 1) {
    SetHitSound(Append(StoredPhrase(kMissedBuntGroup)), kIntoTheMitt);
    shared.BuntMissed = 1;
    return;
  }
  static constexpr const char* kFouls[] = {"", "fouled out of play", "fouled away", "fouled off", "foul ball"};
  const int r = R(10);
  SetHitSound(Append(r <= 4 ? kFouls[r] : "fouled back"), kLightTick);
}

// Caught looking, fooled by the change-up, beaten by the fastball.
void ColourLines(const Call& call) {
  const auto& g = G();
  const auto& shared = SharedPlay();
  if (R(3) == 1 && shared.SwingingStrike != 1 && g.SacrificeBuntOn != CallState::On) {
    const int r = R(10);
    if (r == 1) Append(call.bname + " goes down looking");
    else if (r == 2) Append("not what " + call.bname + " was looking for");
    else if (r == 3) Append(call.bname + " was fooled on that one");
    else if (r == 4) Append(call.bname + " was crossed up there");
    else Append(StoredPhrase(kCaughtLookingGroup));
  }
  if (R(3) == 1 && shared.PitchType == "CHANGE" && shared.SwingingStrike == 1) {
    const int r = R(10);
    if (r == 1) Append("he was well in front of that pitch");
    else if (r == 2) Append(call.bname + " was way ahead of that one");
    else if (r == 3) Append("way ahead of that one");
    else if (r == 4) Append("he was way ahead of that one");
    else Append(call.bname + " swung way too early");
  }
  const int r3 = R(3);
  const int r10 = R(10);
  const int speed = SharedPlay().PitchSpeed;
  if (shared.PitchType == "FAST" && phrasing::BiasSide() == g.FieldingSide && r3 == 1 && speed > r10 + kFastballBase) {
    const int r = R(10);
    const std::string mph = Spaced(speed);
    if (r == 1) Append("he got him on a" + mph + " MPH heater!");
    else if (r <= 3) Append(FirstName(g.FieldingSide, g.CurrentPitcher) + " got him on a" + mph + " MPH heater!");
    else Append("he got him on a" + mph + " MPH fastball!");
  }
}

// The broadcast sides with the pitcher.
std::string PartisanLine() {
  const auto& g = G();
  const std::string batter = BatterName();
  const std::string first = FirstName(g.BattingSide, g.CurrentBatter);
  const std::string last = LastName(g.BattingSide, g.CurrentBatter);
  switch (R(10)) {
    case 1: return "and " + batter + " will take a seat";
    case 2: return "and " + batter + " is gone";
    case 3: return "and " + batter + " sits down";
    case 4: return batter + " is outta here";
    case 5: return batter + " will take a seat";
    case 6: return "take a seat " + first + " " + last + "!";
    case 7: return "sit down " + first + " " + last + "!";
    case 8: return batter + " can take a seat";
    default: return "and " + batter + " is outta here";
  }
}

// The strikeout line with the crowd.
void StrikeoutLine(const Call& call) {
  const auto& g = G();
  if (R(3) == 1) {
    PhraseOutCount();
    return;
  }
  const int r = R(10);
  if (r <= 3) Append(Phrase(kGetsTheStrikeoutGroup, PitcherName()));
  else if (r <= 5) Append(Phrase(kGetsTheStrikeoutGroup, call.pname));
  else Append(StoredPhrase(kStrikeoutGroup));
  if (R(3) == 1 && phrasing::BiasSide() == g.FieldingSide) Replace(PartisanLine());
  if (call.batterGameStrikeouts >= 3 && g.BattingSide == 2) SetCrowdSound(LastLine(), kCrowdBoo);
  if (std::abs(g.RunsBySide[1] - g.RunsBySide[2]) > 3 || g.BattingSide != 1) return;
  // A visiting slugger or hitter who strikes out in a close game draws a cheer.
  const auto* batter = Player(g.BattingSide, g.CurrentBatter);
  if (!batter) return;
  const auto totals = batter->RealBattingTotals();
  const int r20 = R(20);
  const int r2 = R(2);
  if (r2 == 1 && totals.Get(bl::HomeRuns) > r20 + 20) SetCrowdSound(LastLine(), kCrowdCheer);
  const double atBats = totals.Get(bl::AtBats);
  if (atBats > 300) {
    const double u = formulas::RandomValue();
    const int second = R(2);
    if (totals.Get(bl::Hits) / atBats > 0.311 + 0.1 * u && second == 1) SetCrowdSound(LastLine(), kCrowdCheer);
  }
}

// The batter is thrown out of the game.
void EjectBatter() {
  auto& g = G();
  const std::string batter = BatterName();
  if (R(100) == 1) {
    const int r = R(10);
    if (r == 1) Append(batter + " just told the ump where to go");
    else if (r == 2) Append(batter + " just said " + "***** to the umpire!");
    else if (r == 3) Append(batter + " just called the ump a *****!");
    else Append(batter + " just said a bad word to the ump!");
  }
  MarkEjected(g.BattingSide, g.CurrentBatter);
  AddGameNote(g.BattingSide, g.CurrentBatter, "is ejected");
  g.BatterEjected = 1;
  const int line = Append(StoredPhrase(kEjectedGroup));
  SetActor(line, kActorBatter);
  if (g.FieldingSide == 2) SetCrowdSound(line, kCrowdCheer);
  SetUmpireSound(line, kUmpireEjection);
  SharedPlay().BatterSlotVacated = true;
  g.EjectionNotes += " " + batter;
  DescribeEjection(batter, EjectionLog::AfterIt);
  const league::GameDay& today = engine::TheGame().Today;
  const auto* record = Player(g.BattingSide, g.CurrentBatter);
  const int r3 = R(3);
  if (r3 == 1 && Rule(lr::Suspensions) == 1 && today.day < kSuspensionLastDay && record &&
      record->Get(records::player::Durability) < kSuspensionDurability) {
    const int day = today.day + R(6) + 1;
    const std::string until = MonthName(today.month) + Spaced(day);
    Append("he'll be suspended until " + until + "!");
    g.EjectionNotes += "(suspended-" + until + ") ";
    Suspend(g.BattingSide, g.CurrentBatter, day);
  }
  g.EjectionNotes += ", ";
}

// A batter argues a called third strike.
void ArgueTheCall(const Call& call) {
  auto& g = G();
  auto& shared = SharedPlay();
  shared.BatterSlotVacated = false;
  // Has he pitched in this game? A playoff game keeps his outs on its own line.
  const int outsPitched = this_game::Pitching(g.BattingSide, g.CurrentBatter, pl::OutsPitched);
  const int r30 = R(30);
  const int r3 = R(3);
  bool argues = shared.SwingingStrike != 1 && r30 == 1 && g.Inning >= r3 + 3 && outsPitched == 0 && g.Outs < 3;
  const std::string key = FirstName(g.BattingSide, g.CurrentBatter) + LastName(g.BattingSide, g.CurrentBatter);
  const int r2 = R(2);
  if (key == kArguingBatterKey && r2 == 1) argues = true;
  const int slot = g.BattingSlot[Z(g.BattingSide)];
  const int position = slot >= 1 && slot <= 10 ? g.SlotPositions[Z(g.BattingSide)][Z(slot)] : 0;
  if (shared.SwingingStrike == 1 || position >= kDesignatedHitterPosition || !EjectionsAllowed()) argues = false;
  if (!argues) return;
  Append(Phrase(kDidNotLikeTheCallGroup, call.bname));
  const int r5 = R(5);
  const std::string nickname = Nickname(g.BattingSide, g.CurrentBatter);
  if (r5 == 1 && phrasing::BiasSide() == g.BattingSide && !nickname.empty())
    Replace(Phrase(kDidNotLikeTheCallGroup, nickname));
  const int goesOn = R(2);
  if (goesOn != 1 || g.Outs >= 3) return;
  Append(StoredPhrase(kArguingGroup));
  shared.ArguingOnPlay = 1;
  if (R(2) == 1) EjectBatter();
}

// The batter who keeps striking out today.
void StrikeoutsOfTheDay(const Call& call) {
  const int r = R(10);
  const char* verb = r <= 3 ? "struck out" : r <= 5 ? "K'ed" : r == 6 ? "whiffed" : "fanned";
  const int s = call.strikeoutsOfTheDay;
  if (s < 3 || s > 5) return;
  Append(call.bname + " has " + verb + " " + Digits(s) + " times today!");
  if (s == 4 && R(3) == 1) Replace("the 'Golden Sombrero' for " + BatterName());
}

// The pitcher's strikeouts of the game, in a row and of the season.
void PitcherStrikeoutLines() {
  auto& g = G();
  const int bias = phrasing::BiasSide();
  const int k = PitcherGameStrikeouts();
  if (k > kGameStrikeoutLine && bias == g.FieldingSide && !PlayoffGame()) {
    Append(Digits(k) + " " + StoredPhrase(kStrikeoutsOnTheDayGroup));
    if (k >= 10 && g.FieldingSide == 2) Append(std::string(static_cast<std::size_t>(k), 'K'));
    if (k >= kHighlightStrikeouts) g.HighlightPlay = true;
  }
  const auto& inARow = ball_in_play::Ball().ConsecutiveStrikeouts;
  const int run = IsSide(g.FieldingSide) && g.CurrentPitcher >= 0 && g.CurrentPitcher <= kLineupPlayers
                      ? inARow[Z(g.FieldingSide)][Z(g.CurrentPitcher)]
                      : 0;
  if (run >= R(2) + 3) {
    const std::string n = Digits(run);
    const int r = R(10);
    if (r <= 2) Append(n + " in a row for " + PitcherName());
    else if (r <= 4) Append(n + " straight strikeouts for " + PitcherName());
    else Append(n + " straight for " + PitcherName());
    if (run >= 6) {
      ExtendPlayLine("!");
      AddGameNote(g.FieldingSide, g.CurrentPitcher, "with " + n + " straight K's");
    }
  }
  if (PlayoffGame()) return;
  const auto* pitcher = Player(g.FieldingSide, g.CurrentPitcher);
  const int season = pitcher ? pitcher->PitchingAllowedBothHands(2, bl::Strikeouts) : 0;
  if (season < 200 || season > 600 || season % 100 != 0) return;
  Append("strikeout number" + Spaced(season));
  std::string name = PitcherName();
  const int r10 = R(10);
  const std::string nickname = Nickname(g.FieldingSide, g.CurrentPitcher);
  if (r10 == 1 && bias == g.FieldingSide && !nickname.empty()) name = nickname;
  Append("on the season for " + name);
}

// The ejected batter's slot and position are emptied for the manager to fill.
void VacateBatterSlot() {
  auto& g = G();
  if (!SharedPlay().BatterSlotVacated) return;
  SharedPlay().EjectionOnPlay = 1;
  const auto bs = Z(g.BattingSide);
  const int slot = g.BattingSlot[bs];
  if (slot >= 1 && slot <= 10) {
    g.BattingOrder[bs][Z(slot)] = 0;
    const int position = g.SlotPositions[bs][Z(slot)];
    if (position >= 1 && position <= 10) g.FieldersByPosition[bs][Z(position)] = 0;
    g.SlotPositions[bs][Z(slot)] = 0;
  }
  g.HighlightPlay = true;
}

// The side struck out, and a late rally that ends in a strikeout.
void InningLines() {
  auto& g = G();
  const auto bs = Z(g.BattingSide);
  const int inning = std::clamp(g.Inning, 0, kMaxInnings);
  if (IsSide(g.FieldingSide) && g.CurrentPitcher >= 0 && g.CurrentPitcher <= 100) {
    const int k = ++SharedGame().InningStrikeouts[Z(g.FieldingSide)][Z(g.CurrentPitcher)];
    if (k == 3 && g.Outs == 3 && g.RunsByInning[bs][Z(inning)] == 0 && g.BasesOccupied.empty()) {
      const int r = R(10);
      if (r <= 3) Replace("and " + PitcherName() + " strikes out the side");
      else if (r <= 5) Replace("and " + PitcherName() + " strikes out the side in the " + InningOrdinal(g.Inning));
      else Replace(PitcherName() + " struck out the side");
    }
  }
  const int onBase = static_cast<int>(g.BasesOccupied.size());
  const int behind = g.RunsBySide[Z(g.FieldingSide)];
  const int runs = g.RunsBySide[bs];
  if (runs < behind && g.Inning >= 8 && g.Outs == 3 && onBase >= 2 && onBase + runs > behind) {
    const std::string on = g.BasesOccupied == "123" ? "bases loaded" : "2 on";
    AddGameNote(g.BattingSide, g.CurrentBatter, "K'd with " + on + ", end " + InningOrdinal(g.Inning));
  }
}

}  // namespace

}  // namespace halvar::engine::count

namespace halvar::engine {

void ResolveStrikeout() {
  using namespace count;
  ResetCountPlay();
  ChargeTheStrikeout();
  Call call = ChooseCallNames();
  TellTheThirdStrike();
  AdjustCrowdLevel();
  ColourLines(call);
  call.batterGameStrikeouts = BatterGameStrikeouts();
  call.strikeoutsOfTheDay = PlayoffGame() ? 0 : call.batterGameStrikeouts;
  StrikeoutLine(call);
  ArgueTheCall(call);
  StrikeoutsOfTheDay(call);
  PitcherStrikeoutLines();
  VacateBatterSlot();
  InningLines();
}

}  // namespace halvar::engine
