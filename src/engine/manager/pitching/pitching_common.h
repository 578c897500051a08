// What the pitching and pinch-hitting decisions share: guarded reads of the
// two sides' players, their day and game marks, the bench count and the one
// random source. Everything reads the game state as the decision finds it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/manager/manager_common.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/pitching/pitching_state.h"
#include "engine/core/club_summary.h"
#include "engine/core/game_state.h"
#include "engine/core/step_internal.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/loader/daily_status.h"
#include "league/files/team_slots.h"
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

using tactics::kGameSet;
using tactics::kRealSet;
using tactics::kReplaySet;
using tactics::kRosterPlaces;
using tactics::G;
using tactics::Other;
using tactics::RN;
using tactics::Rnd;
using tactics::OnClub;
using tactics::OutOfGame;
using tactics::PermanentEPC;
using tactics::PitchesThrown;
using tactics::PlayerSeasonGames;
using tactics::BatterInSlot;
using tactics::ClubYear;
using tactics::ClubGamesPlayed;
using tactics::ManagerSetting;
using tactics::GamesAt;
using tactics::Range;
using tactics::RealAtBats;
using tactics::RealHits;
using tactics::ThrowsLeft;

inline PitchingManagerState& M() { return PitchingManager(); }
inline int SI() { return G().RegulationInnings; }
// Nobody watches: a game played unseen or through to its end.
inline bool Quick() { return tactics::QuickPlay(); }

inline const records::PlayerRecord& Rec(int side, int player) { return tactics::PlayerAt(side, player); }
inline int NeedsRest(int side, int player) { return tactics::EmergencyOnly(side, player); }
inline int GameEntry(int side, int player) { return tactics::LineupEntry(side, player); }
inline int BestPosition(const records::PlayerRecord& p) { return tactics::MainPosition(p); }
inline int Fielder(int side, int pos) { return tactics::FielderAt(side, pos); }
int OverInningsTarget(int side, int player);
double GameFactor(int side, int player);  // the pitcher's form of the day, 1 a normal day
inline int ClubYearOf(int side) { return ClubYear(SideTeam(side)); }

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
inline int RealWalks(const records::PlayerRecord& p) { return p.RealBattingTotals().Get(bl::Walks); }
inline int Closer(const records::PlayerRecord& p, int k) { return p.Get(pr::CloserRole, Index(k)); }
inline int Setup(const records::PlayerRecord& p, int k) { return p.Get(pr::SetupRole, Index(k)); }
inline int CloserSum(const records::PlayerRecord& p) { return Closer(p, 1) + Closer(p, 2); }
inline int SetupSum(const records::PlayerRecord& p) { return Setup(p, 1) + Setup(p, 2); }
inline int Year(const records::PlayerRecord& p) { return p.Get(pr::Year); }
// Real innings per appearance: outs / 3 / (games + extra).
inline double InningsPerGame(const records::PlayerRecord& p, double extra = 0.1) {
  return RealOuts(p) / 3.0 / (RealGames(p) + extra);
}

// Replay innings per appearance over the games already posted. The replay
// line takes this game's outs as they are made but its game only when the game
// is posted, so this game's outs are left out.
inline double ReplayInningsPerGame(const records::PlayerRecord& p) {
  const int outs = std::max(0, p.Pitching(kReplaySet).Get(pl::OutsPitched) - p.Pitching(kGameSet).Get(pl::OutsPitched));
  return outs / 3.0 / (p.Pitching(kReplaySet).Get(pl::Games) + 0.1);
}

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
void CountBench(int side);  // the tactics' bench count
int BenchCount();
int BenchAt(int position);  // 1..9, 10 = BenchCount
int BenchEmpty();
int Relievers(int side);
int RestingRelieverAvailable();
std::int32_t& BlowoutGame();


// Each place of the side's club, in place order (OnClub true). In play the
// game's summary lists them; otherwise every place's club number is read.
template <class Visit>
void ForEachClubPlace(int side, Visit&& visit) {
  if (tactics::SlotTeam(side) <= 0) return;
  if (const SideSummary* summary = ClubSummary(side)) {
    for (int k = 0; k < summary->clubCount; ++k) visit(summary->clubPlaces[Index(k)]);
    return;
  }
  for (int p = 1; p <= kRosterPlaces; ++p)
    if (OnClub(side, p)) visit(p);
}

// First name, a blank and last name, trailing blanks cut.
std::string FullName(const records::PlayerRecord& p);
std::string City(int side);

}  // namespace halvar::engine::pitching
