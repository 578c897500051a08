// What the pitching and pinch-hitting decisions share: guarded reads of the
// two sides' players, their day and game marks, the bench count and the one
// random source. Everything reads the game state as the decision finds it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/manager/pitching/pitching_state.h"
#include "engine/pitch/game_state.h"
#include "engine/pitch/step_internal.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/loader/daily_status.h"
#include "league/loader/team_slots.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::engine::pitching {

using step_detail::Index;
using step_detail::IsSide;
using step_detail::SideTeam;
namespace pr = records::player;
namespace pl = records::pitching_line;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;

inline constexpr int kRealSet = 1;
inline constexpr int kReplaySet = 2;
inline constexpr int kGameSet = 3;
inline constexpr int kRosterPlaces = league::kRosterPlaceCount;

inline GameState& G() { return TheGame(); }
inline PitchingManagerState& M() { return PitchingManager(); }
inline int RN(int n) { return formulas::RandomNumber(n); }
inline double Rnd() { return formulas::RandomValue(); }
inline int Other(int side) { return side == 1 ? 2 : 1; }
inline int SI() { return G().RegulationInnings; }
// Nobody watches: a game played unseen or through to its end.
inline bool Quick() { return G().ScreenlessPlay == 1 || G().QuickPlayOn == 1; }

// The record of a side's player; a blank record for nobody or a place outside the slot.
const records::PlayerRecord& Rec(int side, int player);
inline bool OnClub(int side, int player) {
  return player >= 1 && player <= kRosterPlaces && SideTeam(side) > 0 &&
         Rec(side, player).Get(pr::TeamNumber) == SideTeam(side);
}

// Per-player day and game marks, 0 outside their tables.
int PermanentEPC(int side, int player);
int PitchesThrown(int side, int player);
int NeedsRest(int side, int player);      // a pitcher who must rest today
int OverInningsTarget(int side, int player);
int OutOfGame(int side, int player);
int GameEntry(int side, int player);      // 20 x slot + entry order; 0 before he entered
double GameFactor(int side, int player);  // the pitcher's form of the day, 1 a normal day
int PlayerSeasonGames(int side, int player);

inline int Fielder(int side, int pos) { return step_detail::FielderAt(side, pos); }
inline int BatterInSlot(int side, int slot) {
  return IsSide(side) && slot >= 1 && slot <= 10 ? G().BattingOrder[Index(side)][Index(slot)] : 0;
}
inline int SlotPosition(int side, int slot) {
  return IsSide(side) && slot >= 0 && slot <= 10 ? G().SlotPositions[Index(side)][Index(slot)] : 0;
}
inline int CurrentSlot(int side) { return IsSide(side) ? G().BattingSlot[Index(side)] : 0; }
inline int Runs(int side) { return IsSide(side) ? G().RunsBySide[Index(side)] : 0; }
int HitsOf(int side);
int RunsThisInning(int side);
inline int RunnerCount() { return static_cast<int>(G().BasesOccupied.size()); }

// Real-life (set 1) figures.
inline int RealGames(const records::PlayerRecord& p) { return p.Pitching(kRealSet).Get(pl::Games); }
inline int RealStarts(const records::PlayerRecord& p) { return p.Pitching(kRealSet).Get(pl::GamesStarted); }
inline int RealCompleteGames(const records::PlayerRecord& p) { return p.Pitching(kRealSet).Get(pl::CompleteGames); }
inline int RealSaves(const records::PlayerRecord& p) { return p.Pitching(kRealSet).Get(pl::Saves); }
inline int RealOuts(const records::PlayerRecord& p) { return p.Pitching(kRealSet).Get(pl::OutsPitched); }
inline int RealFaced(const records::PlayerRecord& p) { return p.Pitching(kRealSet).Get(pl::BattersFaced); }
inline int RealEarnedRuns(const records::PlayerRecord& p) { return p.Pitching(kRealSet).Get(pl::EarnedRuns); }
inline int RealAtBats(const records::PlayerRecord& p) { return p.RealBattingTotals().Get(bl::AtBats); }
inline int RealHits(const records::PlayerRecord& p) { return p.RealBattingTotals().Get(bl::Hits); }
inline int RealWalks(const records::PlayerRecord& p) { return p.RealBattingTotals().Get(bl::Walks); }
inline int GamesAt(const records::PlayerRecord& p, int pos) {
  return pos >= 1 && pos <= 9 ? p.Fielding(pos, kRealSet).Get(fl::Games) : 0;
}
inline int Range(const records::PlayerRecord& p, int pos) {
  return pos >= 1 && pos <= 9 ? p.Get(pr::RangeRating, Index(pos)) : 0;
}
inline int Closer(const records::PlayerRecord& p, int k) { return p.Get(pr::CloserRole, Index(k)); }
inline int Setup(const records::PlayerRecord& p, int k) { return p.Get(pr::SetupRole, Index(k)); }
inline int CloserSum(const records::PlayerRecord& p) { return Closer(p, 1) + Closer(p, 2); }
inline int SetupSum(const records::PlayerRecord& p) { return Setup(p, 1) + Setup(p, 2); }
inline int Year(const records::PlayerRecord& p) { return p.Get(pr::Year); }
inline bool ThrowsLeft(const records::PlayerRecord& p) { return p.Get(pr::Throws) == "L"; }
// Real innings per appearance: outs / 3 / (games + extra).
inline double InningsPerGame(const records::PlayerRecord& p, double extra = 0.1) {
  return RealOuts(p) / 3.0 / (RealGames(p) + extra);
}
// The position 1..9 with most real games, the lowest winning a tie; 0 without any.
int BestPosition(const records::PlayerRecord& p);

// A pitcher's game line (earned runs, batters faced, outs, hits, walks) of this
// game: the current-game set, or in a playoff game the playoff figures less
// the copy taken at the start.
struct GameLine {
  int ER = 0, BF = 0, OUTS = 0, H = 0, BB = 0;
};
GameLine PitcherGameLine(int side, int player);
int GameFaced(int side, int player);

// The score situation 1..4 (leading by 3+, by 1-2, tied, trailing) for a lead.
inline int ScoreSituation(int lead) { return lead >= 3 ? 1 : lead >= 1 ? 2 : lead == 0 ? 3 : 4; }

// The bench count of `side` (the tactics' builder): the counts it leaves.
void CountBench(int side);
int BenchCount();
int BenchAt(int position);  // 1..9, 10 = BenchCount
int BenchEmpty();
int Relievers(int side);
int RestingRelieverAvailable();
std::int32_t& BlowoutGame();

// Sets the current selection to a side and its club.
void SelectSide(int side);

// First name, a blank and last name, trailing blanks cut.
std::string FullName(const records::PlayerRecord& p);
std::string City(int side);

}  // namespace halvar::engine::pitching
