// The pitchers of record: the five-inning rule, the blowout save review, the
// save moved to the finisher, and the holds.
#include "season/posting/pitchers_of_record.h"

#include <cstdlib>
#include <string>

#include "engine/core/result_codes.h"
#include "formulas/random.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace pl = records::pitching_line;
namespace bl = records::batting_line;

namespace {

constexpr int kOutsForStarterWin = 15;
constexpr int kBlowoutMargin = 4;       // runs beyond which a save is reviewed
constexpr int kReviewedSaveOuts = 9;    // a save this long or longer is reviewed
constexpr int kInningsOfALongSave = 3;  // a save by the innings left alone needs this many pitched

int RunDifference() { return std::abs(G().RunsBySide[1] - G().RunsBySide[2]); }

// A pitcher of the side who can carry a decision: the listed one, else the one
// on the mound; 0 when the side has none at all.
int SidePitcher(int side, int listed) {
  if (listed >= 1 && listed <= kRosterPlaces) return listed;
  const int onMound = G().FieldersByPosition[At(side)][1];
  return onMound >= 1 && onMound <= kRosterPlaces ? onMound : 0;
}

}  // namespace

void SetSidesFromScore() {
  PostingState& s = S();
  const auto& runs = G().RunsBySide;
  s.TieGame = runs[1] == runs[2];
  s.LosingSide = runs[2] < runs[1] ? 2 : 1;
  s.WinningSide = Other(s.LosingSide);
}

void SettlePitchersFirstPass(int postingSide) {
  engine::GameState& g = G();
  SetSidesFromScore();
  PostingState& s = S();
  if (s.TieGame) {
    g.WinningPitcher = g.LosingPitcher = g.SavePitcher = 0;
    return;
  }
  const int side = s.WinningSide;
  if (g.WinningPitcher == 0) g.WinningPitcher = Starter(side);
  if (postingSide == side && g.SavePitcher > 0 && g.Inning >= g.RegulationInnings && RunDifference() > kBlowoutMargin)
    ReviewBlowoutSave();

  if (Starter(side) == 0 || Starter(side) != g.WinningPitcher) return;
  if (PitcherGame(side, g.WinningPitcher).outs >= kOutsForStarterWin) return;
  // A lone pitcher short of the outs is left with no win at all.
  g.WinningPitcher = 0;
  int best = -999;
  for (int k = 2; k <= PitchersUsedCount(side); ++k) {
    const int p = PitcherUsed(side, k);
    if (p == 0 || p == g.SavePitcher) continue;
    const GameOuts figures = PitcherGame(side, p);
    const int score = figures.outs - figures.earnedRuns;
    if (score >= best) {  // the later reliever takes an equal score
      best = score;
      g.WinningPitcher = p;
    }
  }
  if (g.WinningPitcher == 0 && PitchersUsedCount(side) == 2) {
    g.WinningPitcher = g.SavePitcher;
    g.SavePitcher = 0;
  }
}

void ReviewBlowoutSave() {
  engine::GameState& g = G();
  const int side = S().WinningSide;
  const int saver = g.SavePitcher;
  const auto& p = Player(side, saver);
  const int outs = LeagueGame() ? p.Pitching(records::stat_set::kGame).Get(pl::OutsPitched) : 0;
  bool take = false;
  if (outs >= kReviewedSaveOuts) {
    const int margin = RunDifference();
    const int a = formulas::RandomNumber(3);
    const int b = formulas::RandomNumber(2);
    if (margin >= 4 + b && outs <= 7 + a) take = true;
    const int c = formulas::RandomNumber(3);
    const int d = formulas::RandomNumber(2);
    if (margin >= 6 + d && outs <= 9 + c) take = true;
  }
  if (LeagueGame()) {
    const int earned = p.Pitching(records::stat_set::kGame).Get(pl::EarnedRuns);
    const BattingCounts allowed = Allowed(p, records::stat_set::kGame);
    if (earned == 0) take = false;
    if (allowed.hits + allowed.walks <= 2 && earned == 1) take = false;
  }
  if (!take) return;
  if (LeagueGame()) {
    auto& rec = Player(side, saver);
    const auto game = rec.Pitching(records::stat_set::kGame);
    if (game.Get(pl::Saves) != 0 && game.Get(pl::SaveOpportunities) != 0) {
      for (int set : {records::stat_set::kReplay, records::stat_set::kGame}) {
        AddHeld(rec.Pitching(set), pl::Saves, -1);
        AddHeld(rec.Pitching(set), pl::SaveOpportunities, -1);
      }
    }
  }
  g.SavePitcher = 0;
}

void TakeASaveTheRainCutShort(int side) {
  engine::GameState& g = G();
  const bool rainedOut = g.ResultCode == engine::ResultCode::RainedOut || g.GameCalledByRain == 1;
  if (!rainedOut || g.SavePitcher <= 0 || g.SaveByInningsLeft != 1) return;
  if (PitcherGame(side, g.SavePitcher).outs >= kInningsOfALongSave * 3) return;
  // He finished the game: there is no lead he held for another pitcher either.
  if (LeagueGame() && SlotPlayer(side, g.SavePitcher))
    Player(side, g.SavePitcher).Pitching(records::stat_set::kGame).Set(pl::Holds, 0);
  g.SavePitcher = 0;
}

void SettlePitchersSecondPass() {
  engine::GameState& g = G();
  if (g.SavePitcher == g.WinningPitcher) g.SavePitcher = 0;
  SetSidesFromScore();
  PostingState& s = S();
  if (s.TieGame) {
    g.WinningPitcher = g.LosingPitcher = g.SavePitcher = 0;
    return;
  }
  const int side = s.WinningSide;
  const int starter = Starter(side);
  if (starter != 0 && starter == g.WinningPitcher && PitchersUsedCount(side) >= 2 &&
      PitcherGame(side, starter).outs < kOutsForStarterWin) {
    int chosen = 0;
    if (LeagueGame()) {
      for (int k = 2; k <= PitchersUsedCount(side) && chosen == 0; ++k) {
        const int p = PitcherUsed(side, k);
        if (p != 0 && PitcherGame(side, p).outs >= 1) chosen = p;
      }
    }
    g.WinningPitcher = chosen != 0 ? chosen : PitcherUsed(side, 2);
  }
  if (g.SavePitcher > 0 && Finisher(side) != 0 && Finisher(side) != g.SavePitcher) g.SavePitcher = Finisher(side);
  TakeASaveTheRainCutShort(side);
  // The finisher may be the winner himself: a win is never also a save.
  if (g.SavePitcher == g.WinningPitcher) g.SavePitcher = 0;
  if (g.WinningPitcher != 0) g.WinningPitcher = SidePitcher(side, g.WinningPitcher);
  if (g.LosingPitcher != 0) g.LosingPitcher = SidePitcher(s.LosingSide, g.LosingPitcher);
  if (g.SavePitcher < 0 || g.SavePitcher > kRosterPlaces) g.SavePitcher = 0;
}

void CreditHolds(int side) {
  const engine::GameState& g = G();
  const PostingState& s = S();
  const int slot = side;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!SlotPlayer(slot, p)) continue;
    auto& rec = Player(slot, p);
    const auto game = rec.Pitching(records::stat_set::kGame);
    int holds = game.Get(pl::Holds);
    if (PitcherGame(slot, p).outs == 0) holds = 0;
    if (!s.TieGame && slot == s.WinningSide && (p == g.WinningPitcher || p == g.SavePitcher)) holds = 0;
    if (!s.TieGame && slot == s.LosingSide && p == g.LosingPitcher) holds = 0;
    game.Set(pl::Holds, holds);
    if (holds == 0) continue;
    if (LeagueGame())
      AddHeld(rec.Pitching(records::stat_set::kReplay), pl::Holds, 1);
    else
      AddHeld(PlayoffLine(slot, p).Pitching(), pl::Holds, 1);
  }
}

}  // namespace halvar::season
