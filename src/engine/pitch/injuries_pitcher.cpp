// The tiring pitcher's blister or sore arm (today only) and, in leagues with
// multi-game injuries, his sore elbow, shoulder or arm that lasts for days.
#include <algorithm>
#include <cmath>

#include "engine/core/game_services.h"
#include "engine/core/injuries_internal.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"

namespace halvar::engine::injury_detail {

using enum ResultCode;

namespace {
namespace lr = records::league_rules;
namespace pl = records::player;

bool CommonGate() {
  const auto& g = TheGame();
  const auto& c = g.ResultCode;
  if (g.ContinuationCode != None || g.StealOn == CallState::On || g.PitchingMode == PitchingMode::Pickoff || g.PitchingMode == PitchingMode::Pitchout)
    return false;
  if (c == StolenBase || c == CaughtStealing || g.StealOnPitch == 1) return false;
  if (c == Ball || c == Strike || c == Foul || c == CatcherPickoff || c == CatcherDinged || c == Pickoff) return false;
  // This check runs unless both kinds are plainly off: any mark but "N", any day count but 0.
  const auto& rules = league::League().rules.LeagueRules;
  if (rules.Get(lr::Injuries) == "N" && rules.Get(lr::OneGameInjury) == 0) return false;
  return g.Outs <= 2 && step_detail::FielderAt(g.FieldingSide, 1) != 0;
}

// Pitch by pitch the check runs on one pitch in five; the draw is made either way.
bool ModeAllows() {
  const int r = R(5);
  const int mode = TheGame().PitchByPitchMode;
  return mode == 0 || (mode == 1 && r == 1);
}

// The pitcher leaves at once: out of the game, off the mound and out of the order.
void TakeOut(int side, int pitcher) {
  auto& g = TheGame();
  MarkLeavingPlayer(side, pitcher);
  league::TeamLoader().OutOfGame[Index(side)][Index(pitcher)] = 1;
  g.FieldersByPosition[Index(side)][1] = 0;
  Finder().PitcherInjuryRelief = 1;
  g.PitcherForcedOut = 1;
  for (int slot = 1; slot <= 10; ++slot)
    if (g.BattingOrder[Index(side)][Index(slot)] == pitcher) {
      g.BattingOrder[Index(side)][Index(slot)] = 0;
      g.SlotPositions[Index(side)][Index(slot)] = 0;
    }
}

void SetBanner(int side, int pitcher) {
  TheGame().InjuryBanner = TrimmedShortName(side, pitcher) + "(" + ClubAbbreviation(side) + ") injured";
  Finder().InjuredThisPlay = true;
}

int Durability(const records::PlayerRecord& p) {
  return UniversalDurability() != 0 ? UniversalDurability() : p.Get(pl::Durability);
}

// The history line of an arm injury, in the file and among the game's texts.
void RecordHistory(int side, int pitcher) {
  if (ExhibitionGame()) return;
  RecordInjuryHistoryLine(side, pitcher, " (Game Only)");
  KeepGameInjuryLine(InjuryHistoryLine(side, pitcher, " (Game Only)"));
}

}  // namespace

// The return date of an injury of `days` days on a calendar of 30.5-day months.
void InjuryReturnDate(int month, int day, int days, int& returnMonth, int& returnDay) {
  const double x = month * 30.5 + day + days;
  double m = std::floor(x / 30.5);
  double d = x - m * 30.5;
  if (m == month && d <= day) {
    if (day == 31) {
      d = 1;
      m += 1;
    } else {
      d += 1;
    }
  }
  m = std::min(m, 12.0);
  d = std::clamp(d, 1.0, 30.0);
  returnMonth = static_cast<int>(platform::RoundHalfEven(m));
  returnDay = static_cast<int>(platform::RoundHalfEven(d));
}

void RunPitcherArmInjuries() {
  if (!CommonGate()) return;
  auto& g = TheGame();
  auto& f = Finder();
  const int side = g.FieldingSide;
  const auto& game = engine::TheGame();
  int pitcher = step_detail::FielderAt(side, 1);
  auto epc = [&](int p) { return league::DailyStatus().PermanentEPC[Index(side)][Index(p)]; };
  auto thrown = [&](int p) { return g.PitchesThrown[Index(side)][Index(p)]; };

  {  // blister or sore arm, today only
    const int e = epc(pitcher), t = thrown(pitcher);
    const int a = R(500);
    const bool mode = ModeAllows();
    const int b = R(20);
    const double u = U();
    if (!f.InjuredThisPlay && a == 1 && pitcher > 0 && mode && t > 20 + b && t > (u + 0.6) * e) {
      BuildBench(side);
      if (g.RelieversAvailable[Index(side)] < 3) return;  // no arm check on this play either
      TakeOut(side, pitcher);
      league::League().MessageText = TrimmedLastName(side, pitcher);
      AnnouncePitcherInjury();
      if (auto* p = SidePlayer(side, pitcher)) {
        p->Set(pl::InjuredUntilMonth, static_cast<std::uint8_t>(game.Today.month));
        p->Set(pl::InjuredUntilDay, static_cast<std::uint8_t>(game.Today.day));
      }
      TheInjuryStageView().ClearInjuryFlag(side, pitcher);
      g.InjuryNotes += " " + TrimmedShortName(side, pitcher) + " (today only)";
      SetBanner(side, pitcher);
      RecordHistory(side, pitcher);
    }
  }

  pitcher = step_detail::FielderAt(side, 1);  // empty after the blister took him out
  const int e = pitcher > 0 ? epc(pitcher) : 0, t = pitcher > 0 ? thrown(pitcher) : 0;
  const int a = R(10), b = R(5), c = R(20), d = R(20);
  const bool mode = ModeAllows();
  if (!(!f.InjuredThisPlay && MultiGameInjuriesOn() && pitcher > 0 && (a == 1 || (b == 1 && t > 100)) &&
        t > 30 + c && t > e + 15 + d && mode))
    return;
  BuildBench(side);
  if (g.RelieversAvailable[Index(side)] <= 2) return;
  auto* p = SidePlayer(side, pitcher);
  if (!p) return;
  TakeOut(side, pitcher);
  const std::string name = TrimmedLastName(side, pitcher);
  league::League().MessageText = name;
  const int kind = R(10);
  if (kind == 1) {
    AddPlayLine(name + " is out with a sore elbow");
    g.InjuryKindCode = 12;
  } else if (kind == 2) {
    AddPlayLine(name + " is out with a sore shoulder");
    g.InjuryKindCode = 11;
  } else {
    AddPlayLine(name + " is out with a very sore arm");
    g.InjuryKindCode = 12;
  }
  g.InjuryDays = 6 + R(6);
  {
    const int r6 = R(6);
    if (Durability(*p) <= r6) g.InjuryDays += R(10);
  }
  const int maximum = league::League().rules.LeagueRules.Get(lr::MaximumInjury);
  if (maximum != 0 && maximum < g.InjuryDays) g.InjuryDays = maximum;
  int month = 0, day = 0;
  InjuryReturnDate(game.Today.month, game.Today.day, g.InjuryDays, month, day);
  p->Set(pl::InjuredUntilMonth, static_cast<std::uint8_t>(month));
  p->Set(pl::InjuredUntilDay, static_cast<std::uint8_t>(day));
  TheInjuryStageView().ClearInjuryFlag(side, pitcher);
  AddPlayLine("");
  g.InjuryNotes += " " + TrimmedShortName(side, pitcher) + "(" + DateText(month, day) + ")";
  SetBanner(side, pitcher);
  RecordHistory(side, pitcher);
}

}  // namespace halvar::engine::injury_detail
