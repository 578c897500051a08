// The walk: ball four (now and then one that gets away and lets a lone runner
// on second take third), the credits, the walk line with its variants, the
// forced runners, a pitcher or catcher arguing ball four, and the remarks on
// a pitcher who keeps walking batters.
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/count/count_common.h"
#include "engine/results/count/count_internal.h"
#include "engine/results/count/count_results.h"
#include "engine/results/count/count_state.h"
#include "engine/results/count/ejections.h"
#include "engine/core/game_state.h"
#include "engine/core/this_game_line.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/team_record.h"

namespace halvar::engine::count {

namespace {

namespace bl = records::batting_line;
namespace lr = records::league_rules;

constexpr int kUmpireBallFour = 10;
constexpr int kUmpireEjection = 90;
constexpr int kWalkCue = 2;
constexpr int kActorPitcher = 1;
constexpr int kActorCatcher = 2;

constexpr int kWalkedGroup = 90;
constexpr int kWildPitchGroup = 122;
constexpr int kNoControlGroup = 324;
constexpr int kWalksOnTheDayGroup = 325;
constexpr int kDidNotLikeTheCallGroup = 326;
constexpr int kArguingGroup = 332;
constexpr int kEjectedGroup = 333;
constexpr int kDrawsTheWalkGroup = 353;
constexpr int kGivesUpTheWalkGroup = 354;
constexpr int kForcesInARunGroup = 366;
constexpr int kFourPitchesGroup = 367;
constexpr int kLaysOffGroup = 394;

constexpr int kWildPitchRunnerRating = 5;  // with a draw of up to 5 more: the runner on second who takes third
constexpr int kSuspensionLastDay = 21;
constexpr int kSuspensionDurability = 10;
constexpr int kSuspensionDays = 6;
constexpr int kPitcherBenchNeeded = 2;     // more relievers than this before a pitcher is ejected
constexpr int kArguingInning = 3;          // with a draw of up to 3 more: the earliest inning of an argument

// The names for the walk line, settled once in PlayWalk. Either may have been swapped for a first
// name there, so TellTheWalk must not assume they match BatterName() or PitcherName().
struct Names {
  std::string bname, pname;
};

// The pitcher's walks allowed in this game.
int GameWalksAllowed() {
  return this_game::Allowed(G().FieldingSide, G().CurrentPitcher, bl::Walks);
}

// Ball four gets away and the lone runner on second takes third.
int WildPitchOnBallFour() {
  const auto& g = G();
  int wp = 0;
  const int r10 = R(10);
  // The string lists the occupied bases by digit, so "2" means a runner on second and nobody else.
  if (g.BasesOccupied == "2" && r10 == 1) {
    const auto* runner = Player(g.BattingSide, g.RunnerOnBase[2]);
    const int speed = runner ? runner->Get(records::player::BaseRunningRating) : 0;
    // With a draw of 3 the runner needs a rating of 8 or better. A missing record leaves the speed
    // at 0, which falls short of any draw.
    if (speed >= R(5) + kWildPitchRunnerRating) wp = 1;
    // A runner already going is the steal's to move.
    if (g.RunnersGoing[2] == 1) wp = 0;
  }
  return wp;
}

// The walk line and what is said around it.
void TellTheWalk(const Names& names, int wp) {
  auto& g = G();
  const int bias = phrasing::BiasSide();
  const std::string batter = BatterName(), pitcher = PitcherName();
  const int r10 = R(10);
  // One strike short of a strikeout, one time in ten, and only when the bias is with the fielding
  // side. This line then stands alone: the return skips the crowd, the usual walk line and its
  // overwrites.
  if (r10 == 1 && g.Strikes == g.StrikesForStrikeout - 1 && bias == g.FieldingSide) {
    const int r = R(10);
    Append(r == 2 ? "he just lost " + batter : r >= 7 ? std::string("he lost him") : "and " + names.pname + " lost him");
    return;
  }
  if (wp == 0) {
    const int r3 = R(3);
    // Only for a plain ball four: the batter took every pitch without a strike or a checked swing
    // (one time in three), or the take sign was on, which needs no draw.
    if ((r3 == 1 && g.Strikes == 0 && CountPlay().CheckedSwing != 1) || g.TakePitchOn == 1) {
      Append(R(10) == 1 ? std::string("taking all the way") : names.bname + " was taking all the way");
      if (R(3) == 1) {
        const int r = R(3);
        Append(names.pname + (r == 1 ? " can't find the strike zone" : r == 2 ? " lost him anyway" : " missed the zone anyway"));
      }
    }
  }
  const bool loaded = g.BasesOccupied == "123";
  // Side 2 is the home side, so its crowd cheers when it bats and groans when it fields. Full
  // bases make either reaction louder, since the walk forces in a run.
  if (g.BattingSide == 2) {
    SetCrowdSound(LastLine() + 1, kCrowdCheer);
    SetCrowdLevel(LastLine(), loaded ? 1.0 : 0.5);
  }
  if (g.FieldingSide == 2) {
    SetCrowdSound(LastLine(), kCrowdGroan);
    SetCrowdLevel(LastLine(), loaded ? 0.6 : 0.3);
  }
  const std::string n = Spaced(g.BallsForWalk);
  const int r30 = R(30);
  // One draw picks the line, and the order of the tests matters: 1 to 13 are taken singly, so the
  // "<= 16" test is met only by 14 to 16. After 17 and 18, the draws 19 to 30 fall through to the
  // stored phrases, 12 chances in 30.
  if (r30 == 1) Append(names.bname + " " + StoredPhrase(kDrawsTheWalkGroup));
  else if (r30 == 2) Append(names.pname + " " + StoredPhrase(kGivesUpTheWalkGroup));
  else if (r30 == 3 || r30 == 11) Append("and " + names.pname + " issues the walk");
  else if (r30 == 4 || r30 == 12) Append("and " + names.bname + " draws the walk");
  else if (r30 == 5) Append("and " + names.bname + " earns the walk");
  else if (r30 == 6) Append(names.pname + " issues the walk");
  else if (r30 == 7) Append("base on balls");
  else if (r30 == 8) Append(names.pname + " issues the base on balls");
  else if (r30 == 9) Append("base on balls for " + names.bname);
  else if (r30 == 10) Append("that will be ball" + n);
  else if (r30 == 13) Append("and that will be ball" + n);
  else if (r30 <= 16) Append("ball" + n);
  else if (r30 == 17) Append("and " + names.pname + " issues the base on balls");
  else if (r30 == 18) Append("and " + names.pname + " issues the free pass");
  else Append(StoredPhrase(kWalkedGroup));

  // Overwrites of the walk line; a later one wins.
  const int slot = g.BattingSlot[Z(g.BattingSide)];
  // A batter without a slot from 1 to 10 gets position 0, which keeps the arrays from being read
  // out of range and cannot match the pitcher's position 1 below.
  const int position = slot >= 1 && slot <= 10 ? g.SlotPositions[Z(g.BattingSide)][Z(slot)] : 0;
  const auto* batterRecord = Player(g.BattingSide, g.CurrentBatter);
  bool weakHitter = false;
  if (batterRecord) {
    const auto totals = batterRecord->RealBattingTotals();
    // The extra at bat keeps a batter with none from dividing by zero; he comes out at 0 and
    // counts as weak if he has no home runs. It also lowers the average a little: 10 hits in 50 at
    // bats give 10/51, about .196, which passes as weak where .200 would not.
    weakHitter = totals.Get(bl::HomeRuns) == 0 &&
                 totals.Get(bl::Hits) / (static_cast<double>(totals.Get(bl::AtBats)) + 1) < 0.199;
  }
  const int r2 = R(2);
  // The string's length is the number of runners. With nobody on this cannot happen, one runner
  // needs a draw of 1, and two or more pass on either draw.
  if (g.Outs == 2 && g.Strikes == 2 && static_cast<int>(g.BasesOccupied.size()) >= r2 && position == 1 && weakHitter)
    Replace(R(10) <= 3 ? "he just lost the pitcher" : "he just walked the pitcher");
  const int r5 = R(5);
  if (g.Strikes == 0 && r5 == 1) {
    Replace(StoredPhrase(kFourPitchesGroup));
    // The stored phrases serve the four-ball rule only; under another setting the line is rebuilt
    // with the league's own number.
    if (g.BallsForWalk != 4) Replace("walked him on" + n + " pitches");
  }
  const int r3 = R(3);
  // The bases are still those before the walk, because PlayWalk calls MoveTheRunners after this
  // function. With at least one out required, anything other than one out reads as "two".
  if (g.BasesOccupied.empty() && g.Outs >= 1 && r3 == 1) {
    const std::string outs = g.Outs == 1 ? "one" : "two";
    const int r = R(10);
    if (r <= 2) Replace(pitcher + " issues a " + outs + " out walk");
    else if (r <= 4) Replace(batter + " draws a " + outs + " out walk");
    else Replace(batter + " draws the " + outs + " out walk");
  }
  const int tying = R(5);
  if (tying == 1 && g.BasesOccupied.empty() && g.Inning >= 9 && bias == g.BattingSide &&
      g.RunsBySide[1] == g.RunsBySide[2] + 1) {
    Append("there's the runner");
    Append("now we need a long ball");
  }
}

// The runners and the batter.
void MoveTheRunners(int wp) {
  // Runners move lead man first, so each base is vacated before the next man takes it. On "3",
  // "23", or "2" without a wild pitch no branch applies, since nobody is forced, and the runners
  // stay put.
  auto& g = G();
  LowerUnforcedErrorMarks();
  // The names are taken before anyone moves, while RunnerOnBase still shows who started where.
  const std::string r1 = LastName(g.BattingSide, g.RunnerOnBase[1]);
  const std::string r2 = LastName(g.BattingSide, g.RunnerOnBase[2]);
  const std::string r3 = LastName(g.BattingSide, g.RunnerOnBase[3]);
  // This is a reference to live state, not a copy. The branch is chosen before any runner moves,
  // so a change to the string during the moves cannot redirect it; a test added after a move
  // could.
  const std::string& bases = g.BasesOccupied;
  if (bases == "2" && wp == 1) {
    Append(r2 + " goes to third");
    NoteInBatterCell(",23");
    AdvanceRunner(2);
  } else if (bases == "1" || bases == "13") {
    Append(r1 + " to second");
    AdvanceForcedRunner(1);
  } else if (bases == "12") {
    if (R(10) <= 3) {
      // An invalid side falls back to team 0, and a team number outside the table gives an empty
      // city instead of a bad read.
      const int team = IsSide(g.BattingSide) ? league::Game().SideTeamNumber[Z(g.BattingSide)] : 0;
      const auto& table = league::League().teams.TeamTable;
      const std::string city =
          team >= 0 && Z(team) < table.size() ? platform::Trim(table[Z(team)].Get(records::team::City)) : std::string();
      Append(R(10) <= 2 ? "that loads the bases for " + city : "loading the bases for " + city);
      AdvanceForcedRunner(2);
      AdvanceForcedRunner(1);
    } else {
      Append(r2 + " to third");
      AdvanceForcedRunner(2);
      Append(r1 + " to second");
      AdvanceForcedRunner(1);
    }
  } else if (bases == "123") {
    Append(StoredPhrase(kForcesInARunGroup));
    Append(r3 + " scores");
    AdvanceForcedRunner(3);
    Append(r2 + " to third");
    AdvanceForcedRunner(2);
    Append(r1 + " to second");
    AdvanceForcedRunner(1);
  }
  // The batter comes last, once any runner on first has been moved off it.
  PlaceBatterOnBase(1);
}

// The pitcher argues ball four.
bool PitcherArgues(EjectionBench& bench) {
  // Returns true only when the pitcher is ejected; a complaint or an argument that goes no further
  // still returns false. With a draw of 2, the fifth inning is the earliest for it.
  auto& g = G();
  const std::string pitcher = PitcherName();
  const int r40 = R(40);
  const int r3 = R(3);
  if (!(EjectionsAllowed() && r40 == 1 && g.Inning >= r3 + kArguingInning)) return false;
  Append(pitcher + " " + StoredPhrase(kDidNotLikeTheCallGroup));
  if (R(3) != 1) return false;
  SharedPlay().PitcherArgued = 1;
  Append(StoredPhrase(kArguingGroup));
  const int side = g.FieldingSide;
  const int relievers = bench.Relievers(side);
  const int r4 = R(4);
  if (!(relievers > kPitcherBenchNeeded && r4 == 1)) return false;
  const int player = FielderAt(side, 1);
  MarkEjected(side, player);
  AddGameNote(side, player, "is ejected");
  const int line = Append(StoredPhrase(kEjectedGroup));
  SetActor(line, kActorPitcher);
  SetUmpireSound(line, kUmpireEjection);
  g.PitcherEjected = 1;
  // The note is built in pieces: the name, then the suspension if there is one, then the closing
  // comma below. Keep that order so the next name starts cleanly.
  g.EjectionNotes += " " + pitcher;
  DescribeEjection(pitcher, EjectionLog::AfterIt);
  const league::GameDay& today = engine::TheGame().Today;
  const auto* record = Player(side, player);
  const int r3s = R(3);
  // The latest day that qualifies is 20, which gives a suspension until the 26th. The date
  // therefore stays within the month, and no rollover is needed when the text is built.
  if (r3s == 1 && Rule(lr::Suspensions) == 1 && today.day < kSuspensionLastDay && record &&
      record->Get(records::player::Durability) < kSuspensionDurability) {
    const int day = today.day + kSuspensionDays;
    const std::string until = MonthName(today.month) + " " + Digits(day);
    Append("he'll be suspended until " + until + "!");
    g.EjectionNotes += "(suspended-" + until + ") ";
    Suspend(side, player, day);
  }
  g.EjectionNotes += ", ";
  return true;
}

// The catcher argues ball four; his ejection looks at no bench.
bool CatcherArgues() {
  auto& g = G();
  // PlayWalk stores this name before the call, so the function depends on that step having run.
  const std::string catcher = F().FielderName;
  const int r50 = R(50);
  const int r3 = R(3);
  if (!(EjectionsAllowed() && r50 == 1 && g.Inning >= r3 + kArguingInning)) return false;
  Append(catcher + " " + StoredPhrase(kDidNotLikeTheCallGroup));
  // Set with the first complaint, before the draws that decide on an argument and an ejection.
  // Those are one in five each, so a complaint leads to an ejection about once in 25.
  SharedPlay().CatcherArgued = 1;
  if (R(5) != 1) return false;
  Append(StoredPhrase(kArguingGroup));
  if (R(5) != 1) return false;
  const int side = g.FieldingSide;
  const int player = Catcher();
  MarkEjected(side, player);
  AddGameNote(side, player, "is ejected");
  SetActor(LastLine(), kActorCatcher);
  SetUmpireSound(LastLine(), kUmpireEjection);
  Append(StoredPhrase(kEjectedGroup));
  g.CatcherEjected = 1;
  g.EjectionNotes += " " + catcher + ", ";
  DescribeEjection(catcher, EjectionLog::Untouched);
  return true;
}

// The ejected leave the field and the batting order.
void RemoveTheEjected(bool pitcherOut, bool catcherOut, int pitcher, int catcher) {
  // The value 0 marks a position or batting slot as empty. A pitcher who is not in the batting
  // order matches no slot, and then only his field position is cleared.
  auto& g = G();
  const auto fs = Z(g.FieldingSide);
  if (pitcherOut) {
    g.FieldersByPosition[fs][1] = 0;
    for (int slot = 1; slot <= 10; ++slot)
      if (g.BattingOrder[fs][Z(slot)] == pitcher) g.BattingOrder[fs][Z(slot)] = 0;
  }
  if (catcherOut) {
    g.FieldersByPosition[fs][2] = 0;
    for (int slot = 1; slot <= 10; ++slot)
      if (g.BattingOrder[fs][Z(slot)] == catcher) {
        g.BattingOrder[fs][Z(slot)] = 0;
        g.SlotPositions[fs][Z(slot)] = 0;
      }
  }
}

}  // namespace

void PlayWalk() {
  auto& g = G();
  g.PlayDescription = BatterLastName() + " walked";
  // A play log count outside the range skips the entry rather than writing past the log.
  if (g.PlayLogCount >= 0 && g.PlayLogCount <= kMaxPlayLog) g.PlayLog[Z(g.PlayLogCount)].Balls = 3;
  // Decided once, up front: the same result picks the description, the wild pitch credit, the
  // remarks and the runners' moves, so they cannot disagree.
  const int wp = WildPitchOnBallFour();
  WritePlateAppearanceResult("W");
  // The walk may be resolved with fewer balls in the count, so the count is raised to one short of
  // the walk: with four balls needed, 1 becomes 3. A count already there is left alone.
  if (g.Balls < g.BallsForWalk - 1) g.Balls = g.BallsForWalk - 1;
  CountWalkInLineScore();
  CreditBattingEvent(BattingEvent::Walk);
  F().FielderName = CatcherName();
  SetUmpireSound(LastLine() + 1, kUmpireBallFour);
  if (wp == 0) {
    DescribeBall();
  } else {
    g.PlayDescription += ", wild pitch";
    // Replace needs an existing line to overwrite, so the first line of a play has to be appended.
    if (LastLine() == 0) Append(StoredPhrase(kWildPitchGroup));
    else Replace(StoredPhrase(kWildPitchGroup));
    CreditWildPitch();
  }
  const int bias = phrasing::BiasSide();
  const int r30 = R(30);
  if (r30 == 1 && wp == 0) {
    Append(BatterName() + " " + StoredPhrase(kLaysOffGroup));
    const int r2 = R(2);
    if (r2 == 1 && bias == g.BattingSide) Replace(FirstName(g.BattingSide, g.CurrentBatter) + " lays off the pitch");
  }
  Names names{BatterName(), PitcherName()};
  // The draw comes before the bias test, so it is made whichever side the bias is on. The bias can
  // match only one side, so at most one of the two names becomes a first name.
  if (R(3) == 1 && bias == g.BattingSide) names.bname = FirstName(g.BattingSide, g.CurrentBatter);
  if (R(3) == 1 && bias == g.FieldingSide) names.pname = FirstName(g.FieldingSide, g.CurrentPitcher);
  TellTheWalk(names, wp);
  MoveTheRunners(wp);

  EjectionBench bench;
  // Both players are looked up before the arguments, so RemoveTheEjected works with the men who
  // were on the field for the pitch.
  const int pitcher = FielderAt(g.FieldingSide, 1);
  const int catcher = Catcher();
  // The two arguments are independent: the catcher gets his chance even when the pitcher has just
  // been ejected, and one walk can cost the side both.
  const bool pitcherOut = PitcherArgues(bench);
  const bool catcherOut = CatcherArgues();
  const int walks = GameWalksAllowed();
  // Playoff games show 0 and so skip both remarks. Otherwise five walks bring only the count line,
  // and six or more bring both.
  const int shown = PlayoffGame() ? 0 : walks;
  if (shown >= 6) Append(PitcherName() + " " + StoredPhrase(kNoControlGroup));
  if (shown > 4) Append(Digits(shown) + " " + StoredPhrase(kWalksOnTheDayGroup));
  // Held back until here because it empties the pitcher's position, and the remarks above still
  // ask for his name.
  RemoveTheEjected(pitcherOut, catcherOut, pitcher, catcher);
  // Uses the real count, not the one blanked for the playoffs, so this check runs in those games
  // too.
  if (walks >= 3) CheckNotSharpToday();
  SetPlayLineCue(LastLine(), kWalkCue);
  if (pitcherOut || catcherOut) g.HighlightPlay = true;
}

}  // namespace halvar::engine::count

namespace halvar::engine {

// PlayWalk does no reset of its own; a caller that goes straight to it works with whatever count
// state is already there.
void ResolveWalk() {
  count::ResetCountPlay();
  count::PlayWalk();
}

}  // namespace halvar::engine
