// The empty mound that must be filled before the pitch.
#include "engine/manager/pitching/empty_mound.h"

#include "engine/manager/manager_seams.h"
#include "engine/manager/pitching/pinch_hitting.h"
#include "engine/manager/pitching/pitching_common.h"
#include "engine/manager/pitching/reliever.h"
#include "engine/manager/substitution.h"

namespace halvar::engine {

using namespace pitching;

namespace {

bool InBattingOrder(int side, int p) {
  for (int k = 1; k <= 10; ++k)
    if (BatterInSlot(side, k) == p) return true;
  return false;
}

// The least-bad unused player: pitchers by permanent count and real games first.
int LeastBadReliever(int side) {
  int best = 0;
  long bestKey = -1;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!OnClub(side, p) || OutOfGame(side, p) == 1 || GameEntry(side, p) > 0 || PitchesThrown(side, p) > 0 ||
        InBattingOrder(side, p))
      continue;
    const auto& r = Rec(side, p);
    const long key = (RealGames(r) > 0 ? 1000000L : 0L) + PermanentEPC(side, p) * 1000L + RealGames(r);
    if (key > bestKey) {
      bestKey = key;
      best = p;
    }
  }
  return best;
}

// A fielder in the game who can pitch best; his position is left for the defence.
int FielderToPitch(int side) {
  int best = 0, most = -1;
  for (int q = 2; q <= 9; ++q) {
    const int p = Fielder(side, q);
    if (p == 0 || OutOfGame(side, p) == 1) continue;
    const int games = RealGames(Rec(side, p));
    if (games > most) {
      most = games;
      best = p;
    }
  }
  return best;
}

}  // namespace

void FillEmptyMound() {
  auto& g = G();
  auto& loader = league::TeamLoader();
  const int fs = g.FieldingSide;
  if (Fielder(fs, 1) != 0) return;
  ChooseComputerReliever(fs);
  if (Fielder(fs, 1) != 0 || M().ChangeApproved == 0) return;
  if (const int p = LeastBadReliever(fs); p != 0) {
    ConfirmComputerReliever(p);
    if (Fielder(fs, 1) != 0) return;
  }
  // Nobody left on the bench: a fielder moves to the mound.
  const int f = FielderToPitch(fs);
  if (f == 0) return;
  for (int q = 2; q <= 9; ++q)
    if (Fielder(fs, q) == f) g.FieldersByPosition[Index(fs)][Index(q)] = 0;
  for (int k = 1; k <= 9; ++k)
    if (BatterInSlot(fs, k) == f) {
      g.SlotPositions[Index(fs)][Index(k)] = 1;
      g.LineupSize[Index(fs)] = k;
    }
  g.FieldersByPosition[Index(fs)][1] = f;
  g.BattingOrder[Index(fs)][10] = f;
  g.SlotPositions[Index(fs)][10] = 1;
  auto& count = g.PitchersUsedCount[Index(fs)];
  if (count < static_cast<int>(g.PitchersUsed[Index(fs)].size()) - 1) ++count;
  g.PitchersUsed[Index(fs)][Index(count)] = f;
  loader.GamePlayers[Index(fs)][Index(f)].Pitching(kGameSet).Set(pl::Games, std::uint8_t{1});
  manager_seam::AssignComputerDefense(fs);
}

}  // namespace halvar::engine
