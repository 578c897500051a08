// The today-only injury checks after a play: the players who took part in it
// may get hurt, and stay in the game or leave it for the rest of the day.
#include <algorithm>

#include "engine/finder/ball_in_play.h"
#include "engine/core/game_services.h"
#include "engine/core/injuries_internal.h"

namespace halvar::engine::injury_detail {

using enum ResultCode;

namespace {
namespace pl = records::player;

// The kind of check steers HurtPlayer and EmptyPlaces: which announcement is made, how likely the
// player is to stay, which places are emptied and which InjuredPosition code is left. The
// enumerators stand in the order RunTodayOnlyInjuries tries them.
enum class Check { HitBatter = 1, Batter, Pitcher, Diver, Collision, Pivot, Tagger, Slider, Catcher };

int BenchAt(int position) {
  return position >= 1 && position <= 10 ? TheGame().BenchAtPosition[Index(position)] : 0;
}

// "not (BenchAtPosition of the position <limit> and R(10) <= 9)": the draw is made every time.
bool BenchCovers(int position, int below) {
  const int r = R(10);
  // Fewer than `below` bench players at the position refuses the injury on draws up to 9, so a
  // thin bench still lets about one in ten through.
  return !(BenchAt(position) < below && r <= 9);
}

int SlotPosition(int side, int slot) {
  // A bad side or slot gives 0, which passes the callers' designated hitter tests but reads as no
  // bench cover in BenchAt.
  return IsSide(side) && slot >= 1 && slot <= 10 ? TheGame().SlotPositions[Index(side)][Index(slot)] : 0;
}

// The places a player who leaves gives up, so the substitution stage fills them.
void EmptyPlaces(Check check, int side, int player) {
  auto& g = TheGame();
  auto& order = g.BattingOrder[Index(side)];
  auto& slots = g.SlotPositions[Index(side)];
  auto& field = g.FieldersByPosition[Index(side)];
  if (check == Check::HitBatter || check == Check::Batter) {
    // The two batter checks go by the side's current batting slot; the others search for the
    // player by number.
    const int slot = g.BattingSlot[Index(side)];
    if (slot < 1 || slot > 10) return;
    order[Index(slot)] = 0;
    const int pos = slots[Index(slot)];
    // Position 10 has no place in the field, so such a player gives up just his order entry. A
    // shortstop batting fourth clears order[4] and field[6]; his slot position is zeroed for
    // Check::Batter but kept for a hit batter.
    if (pos != 10 && pos >= 1 && pos <= 9) {
      field[Index(pos)] = 0;
      if (check == Check::Batter) slots[Index(slot)] = 0;
    }
    return;
  }
  if (check == Check::Pitcher) {
    field[1] = 0;
  } else {
    for (int pos = 1; pos <= 9; ++pos)
      if (field[Index(pos)] == player) field[Index(pos)] = 0;
  }
  // A pitcher who does not bat matches no slot here, and the order stays as it was.
  for (int slot = 1; slot <= 9; ++slot)
    if (order[Index(slot)] == player) {
      order[Index(slot)] = 0;
      slots[Index(slot)] = 0;
    }
}

// A hurt player: the announcement, then he stays or leaves.
void HurtPlayer(Check check, int side, int player, int mark, int position) {
  auto& g = TheGame();
  g.InjuredPlayerName = platform::Trim(platform::Left(TrimmedLastName(side, player), 15));
  if (check == Check::Batter)
    AnnounceBatterLegInjury();
  else
    AnnounceInjury();
  // Read after the announcement, so a line that it adds is counted and the mark lands on the
  // latest line.
  const int line = std::clamp(g.PlayLineCount, 0, kMaxPlayLines);
  if (check == Check::Slider) {
    // The slider's mark comes from the base he now holds, 102 for second, which is why his check
    // passes 0 as mark.
    for (int base = 1; base <= 3; ++base)
      if (g.RunnerOnBase[Index(base)] == player) g.InjuryLineMarks[Index(line)] = 100 + base;
  } else if (mark != 0) {
    g.InjuryLineMarks[Index(line)] = mark;
  }
  const bool stays = check == Check::Catcher ? R(10) <= 7 : R(2) == 1;
  // A player who stays keeps his places and gets no injury date, banner or note.
  if (stays) {
    AnnounceInjuryStaysIn(side, player);
    return;
  }
  if (check == Check::HitBatter) g.PinchRunSlot = g.BattingSlot[Index(side)];
  // The slot must be looked up before EmptyPlaces zeroes the order entry it is found by.
  if (check == Check::Slider)
    for (int slot = 1; slot <= 9; ++slot)
      if (g.BattingOrder[Index(side)][Index(slot)] == player) g.PinchRunSlot = slot;
  // Must run before EmptyPlaces: it finds a fielder's position through FieldersByPosition, which
  // is cleared there.
  MarkLeavingPlayer(side, player);
  AnnounceInjuryLeavesGame(side, player);
  const std::string shortName = TrimmedShortName(side, player);
  g.InjuryBanner = shortName + "(" + ClubAbbreviation(side) + ") injured";
  g.InjuryNotes += " " + shortName + " (today only)";
  league::TeamLoader().OutOfGame[Index(side)][Index(player)] = 1;
  g.HighlightPlay = true;
  if (check == Check::Batter) g.PinchRunSlot = g.BattingSlot[Index(side)];
  if (auto* p = SidePlayer(side, player)) {
    // Today's own date as the end of the injury is what makes it last for today only.
    p->Set(pl::InjuredUntilMonth, static_cast<std::uint8_t>(engine::TheGame().Today.month));
    p->Set(pl::InjuredUntilDay, static_cast<std::uint8_t>(engine::TheGame().Today.day));
  }
  TheInjuryStageView().ClearInjuryFlag(side, player);
  EmptyPlaces(check, side, player);
  // Codes 1 to 9 name a field position, 100 the batter and 100 plus the base a runner, so a slide
  // at base 2 gives 102.
  switch (check) {
    case Check::HitBatter:
    case Check::Batter: g.InjuredPosition = 100; break;
    case Check::Pitcher: g.InjuredPosition = 1; break;
    case Check::Diver:
    case Check::Collision: g.InjuredPosition = g.BallFielder; break;
    case Check::Pivot:
    case Check::Tagger: g.InjuredPosition = position; break;
    case Check::Slider: g.InjuredPosition = g.SlidingRunnerBase == 100 ? 100 : 100 + g.SlidingRunnerBase; break;
    case Check::Catcher: g.InjuredPosition = 2; break;
  }
}

// The end of a check whose trigger held: the bench of the hurt player's side
// is built, its test decides, and no later check of this play runs.
template <typename Bench>
void Conclude(Check check, int side, int player, int mark, int position, Bench benchAllows) {
  // The bench test is passed as a callable because BuildBench resets and refills the counts it
  // reads; tested earlier, it would see old figures.
  BuildBench(side);
  if (benchAllows() && player > 0) HurtPlayer(check, side, player, mark, position);
  // Set even when the bench refuses or the player stays: a trigger that held uses up the play's
  // one chance, and the arm injury checks see the flag too.
  Finder().InjuredThisPlay = true;
  if (check == Check::HitBatter || check == Check::Batter || check == Check::Pitcher) Finder().InjuryShown = 1;
}

}  // namespace

void RunTodayOnlyInjuries() {
  auto& g = TheGame();
  auto& f = Finder();
  if (!(MultiGameInjuriesOn() || OneGameInjuriesOn()) || g.EjectionNotes.size() > 30) return;
  // Asked afresh before each check, since an earlier one may have closed the play. A closed check
  // makes none of its draws.
  const auto open = [&](bool needsOuts) {
    return !f.InjuredThisPlay && g.ContinuationCode == None && (!needsOuts || g.Outs < 3);
  };
  const int bs = g.BattingSide;
  const int fs = g.FieldingSide;
  const int battingSlot = IsSide(bs) ? g.BattingSlot[Index(bs)] : 0;
  const int batterSlotPosition = SlotPosition(bs, battingSlot);
  // A lambda, not a stored count, so that it reads the figure BuildBench has just refreshed.
  const auto relievers = [&](int side) { return IsSide(side) ? g.RelieversAvailable[Index(side)] : 0; };

  if (open(false)) {  // 1: the hit batter, now on first
    const int r = R(10);
    if (g.ResultCode == HitByPitch && g.RunnerOnBase[1] > 0 && r == 1)
      Conclude(Check::HitBatter, bs, g.RunnerOnBase[1], 100, batterSlotPosition, [&] {
        // Drawn ahead of the && chain, which would otherwise skip the draw whenever an earlier
        // condition failed.
        const bool covered = BenchCovers(batterSlotPosition, 1);
        return batterSlotPosition != 10 && relievers(bs) > 2 && g.NoBenchAvailable == 0 && covered;
      });
  }
  if (open(true)) {  // 2: the batter on a batted ball
    // Both numbers are drawn whatever the result was. A home run needs both to be 1, about one in
    // 25,000; the other batted balls need just the first, one in 250.
    const int a = R(250), b = R(100);
    const ResultCode& c = g.ResultCode;
    const bool batted = c == FlyOut || c == LineOut || c == GroundBall || c == Triple || c == Double || c == Single ||
                        (c == HomeRun && b == 1);
    if (g.CurrentBatter > 0 && a == 1 && batted)
      Conclude(Check::Batter, bs, g.CurrentBatter, 100, batterSlotPosition, [&] {
        return batterSlotPosition < 10 && relievers(bs) > 2 && g.NoBenchAvailable == 0;
      });
  }
  if (open(true)) {  // 3: the pitcher
    const int pitcher = step_detail::FielderAt(fs, 1);
    // Three separate routes: a comebacker at about one in 400 (1/2 times 1/200), one in 500 per
    // play in mode 0, and one in 2,000 in mode 1.
    const int a = R(2), b = R(200), c = R(500), d = R(2000);
    const bool hit = (a == 1 && b == 1 && f.ComebackerPlay) || (g.PitchByPitchMode == 0 && c == 1) ||
                     (g.PitchByPitchMode == 1 && d == 1);
    if (pitcher > 0 && hit) Conclude(Check::Pitcher, fs, pitcher, 1, 1, [&] { return relievers(fs) > 2; });
  }
  if (open(true)) {  // 4: a diving fielder
    const int r = R(80);
    if (f.DivingPlay == 1 && g.BallFielder > 2 && r == 1) {
      // The recorded diver comes first; without one, whoever stands at the ball's position is
      // taken.
      const int player = g.DivingFielder > 0 ? g.DivingFielder : step_detail::FielderAt(fs, g.BallFielder);
      const int pos = PositionOf(fs, player) > 0 ? PositionOf(fs, player) : g.BallFielder;
      Conclude(Check::Diver, fs, player, pos, pos, [&] {
        const bool covered = BenchCovers(g.BallFielder, 1);
        return g.NoBenchAvailable == 0 && covered;
      });
    }
  }
  if (open(true)) {  // 5: an outfielder in a collision
    const int r = R(2);
    const int player = g.CollidingOutfielder;
    if (g.OutfieldCollision == 1 && player > 0 && r == 1) {
      const int where = PositionOf(fs, player);
      // Anything but center or right counts as left field, including a player no longer found in
      // the field.
      const int pos = where == 8 || where == 9 ? where : 7;
      Conclude(Check::Collision, fs, player, pos, pos, [&] {
        const bool covered = BenchCovers(pos, 1);
        return g.NoBenchAvailable == 0 && covered;
      });
    }
  }
  if (open(true)) {  // 6: the middle infielder taken out at second
    const int r = R(5);
    const int player = g.PivotFielder;
    if (player > 0 && r == 1) {
      const int pos = step_detail::FielderAt(fs, 6) == player ? 6 : 4;
      Conclude(Check::Pivot, fs, player, pos, pos, [&] {
        const bool covered = BenchCovers(pos, 1);
        return g.NoBenchAvailable == 0 && covered;
      });
    }
  }
  if (open(true)) {  // 7: the fielder who applied a tag
    const int r = R(80);
    const int player = g.TaggingFielder;
    if (player > 0 && r == 1) {
      const int pos = PositionOf(fs, player) > 0 ? PositionOf(fs, player) : 6;
      // No lucky draw here: without a bench player for the position the tagger is not hurt.
      Conclude(Check::Tagger, fs, player, pos, pos, [&] { return g.NoBenchAvailable == 0 && BenchAt(pos) != 0; });
    }
  }
  if (open(true)) {  // 8: a sliding runner
    const int r = R(20);
    const int player = g.SlidingRunner;
    if (g.BasesOccupied.empty() && player > 0 && r == 1) {
      const int pos = PositionOf(bs, player) > 0 ? PositionOf(bs, player) : 9;
      Conclude(Check::Slider, bs, player, 0, pos, [&] {
        // The limit is 3 here, so even two bench players at the position leave the injury to the
        // one-in-ten draw.
        const bool covered = BenchCovers(pos, 3);
        return batterSlotPosition < 10 && g.NoBenchAvailable == 0 && covered;
      });
    }
  }
  if (open(true)) {  // 9: the catcher
    const int catcher = step_detail::FielderAt(fs, 2);
    const auto* p = SidePlayer(fs, catcher);
    const int consecutive = p ? p->Get(pl::ConsecutiveGames) : 0;
    const int a = R(1000), b = R(20), c = R(300), d = R(5000), e = R(3);
    // Any one route is enough. With 12 consecutive games the first holds for b up to 12, about 6
    // in 10,000; a blocked plate gives one in three. CatcherNeedsRest is asked only once its draw
    // has come up and a catcher is there.
    const bool hit = (a == 1 && consecutive >= b) || (c == 1 && catcher > 0 && ball_in_play::CatcherNeedsRest(fs, catcher)) ||
                     d == 1 || (e == 1 && f.CatcherBlocked == 1);
    if (catcher > 0 && hit)
      Conclude(Check::Catcher, fs, catcher, 0, 2, [&] {
        const bool covered = BenchCovers(2, 1);
        return g.NoBenchAvailable == 0 && covered;
      });
  }
}

}  // namespace halvar::engine::injury_detail
