// The roster count by role.
#include <cmath>

#include "engine/manager/manager_common.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/roster_review.h"
#include "league/files/rules.h"

namespace halvar::engine {
namespace {

using namespace tactics;

int Round(double x) { return static_cast<int>(std::nearbyint(x)); }

// The date an injury is measured against: the game's during a game, else the roster date.
void TodayFor(int& month, int& day) {
  if (GameInProgress()) {
    month = league::Session().CurrentMonth;
    day = league::Session().CurrentDay;
  } else {
    month = league::League().rules.RosterMonth;
    day = league::League().rules.RosterDay;
  }
}

// Available today: not injured (a date already passed counts as healed; 99 and
// up is a rest day), not out of the game and on the active roster.
bool Available(int slot, int p, const records::PlayerRecord& rec) {
  const int until = rec.Get(pr::InjuredUntilMonth);
  bool fit = until == 0 || until >= 99;
  if (!fit && until >= 1 && until <= 12) {
    int month = 0, day = 0;
    TodayFor(month, day);
    fit = until < month || (until == month && rec.Get(pr::InjuredUntilDay) < day);
  }
  return fit && OutOfGame(slot, p) == 0 && rec.Get(pr::Inactive) == 0;
}

// His role: the position of his most real games, 0 without any.
int RoleOf(const records::PlayerRecord& rec) {
  int role = 0, most = 0;
  for (int pos = 9; pos >= 1; --pos) {
    const int games = GamesAt(rec, pos);
    if ((role == 0 && games >= 1) || (role != 0 && games > most)) {
      role = pos;
      most = games;
    }
  }
  return role;
}

bool StarterByRole(int role, const records::PlayerRecord& rec) {
  return role == 1 && static_cast<double>(Starts(rec)) / (PitchingGames(rec) + 1) >= 0.6;
}

}  // namespace

int CountStartingPitchers(int slot) {
  if (slot < 0 || slot >= league::kExtraSlots) return 0;
  int count = 0;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!OnClub(slot, p)) continue;
    const records::PlayerRecord& rec = PlayerAt(slot, p);
    if (!StarterByRole(RoleOf(rec), rec)) continue;
    // One who has left this game was counted before it.
    const bool left = OutOfGame(slot, p) == 1 && PitchingGames(rec, kGameSet) > 0;
    if (Available(slot, p, rec) || (left && rec.Get(pr::Inactive) == 0)) ++count;
  }
  return count;
}

void CountRosterByRole() {
  auto& loader = league::TeamLoader();
  const int slot = loader.TeamSlot;
  RosterCounts& c = ComputerManager().roster;
  GeneralManagerState& gm = ComputerManager().gm;
  c = RosterCounts{};
  c.PositionLoad.fill(1);
  c.PositionLoad[0] = 0;
  gm.CallUpRole.clear();
  gm.SendDownRole.clear();
  // The out-of-game and day tables hold slots 0 to 3 only.
  const bool countable = slot >= 0 && slot < league::kExtraSlots;
  loader.CurrentTeamNumber = countable ? SlotTeam(slot) : 0;
  const bool inGame = GameInProgress();

  if (countable) {
    for (int p = 1; p <= kRosterPlaces; ++p) {
      if (!OnClub(slot, p)) continue;
      const records::PlayerRecord& rec = PlayerAt(slot, p);
      ++c.RosterPlayerCount;
      const int role = RoleOf(rec);
      c.PlayerRole[Z(p)] = role;
      const int games = PitchingGames(rec), starts = Starts(rec);
      if (role == 1) c.PlayerRoleText[Z(p)] = starts >= 0.4 * games ? "SP" : "RP";
      else if (role == 2) c.PlayerRoleText[Z(p)] = "C";
      else if (role >= 3 && role <= 6) c.PlayerRoleText[Z(p)] = "IF";
      else if (role >= 7) c.PlayerRoleText[Z(p)] = "OF";
      for (int set : {kRealSet, kReplaySet})
        c.PitchingWorkload[Z(set - 1)] = Round(OutsPitched(rec, set) / 2.0 + 2 * PitchingGames(rec, set) + 3 * Saves(rec, set));

      if (!inGame && UnavailableToday(slot, p) == 0 && rec.Get(pr::Inactive) == 0)
        loader.OutOfGame[Z(slot)][Z(p)] = 0;
      if (!Available(slot, p, rec)) continue;

      ++c.AvailablePlayerCount;
      if (role == 1) {
        ++c.AvailablePitcherCount;
        if (StarterByRole(role, rec)) ++c.AvailableStarterCount;
      } else if (role == 2) {
        ++c.AvailableCatcherCount;
      } else if (role >= 3 && role <= 6) {
        ++c.AvailableInfielderCount;
      } else if (role >= 7) {
        ++c.AvailableOutfielderCount;
      }

      if (OutsPitched(rec) < 30) {
        // His at bats are the same for every position: read once.
        c.BattingWorkload[0] = SplitAtBats(rec, kRealSet) + 1;
        c.BattingWorkload[1] = SplitAtBats(rec, kReplaySet) + 1;
        const double real = c.BattingWorkload[0], replay = c.BattingWorkload[1];
        for (int pos = 2; pos <= 9; ++pos) {
          const int threshold = RN(5) + (pos == 2 ? 5 : 0);
          const int g = GamesAt(rec, pos);
          if (g >= threshold) ++c.PositionDepth[Z(pos)];
          double load = c.PositionLoad[Z(pos)];
          load += replay > Round(real * 0.8) ? replay / real * g : 0.2 * g;
          c.PositionLoad[Z(pos)] = Round(load);
        }
      }

      if (inGame && starts >= 1 && !ComputedEPC(slot, p)) {
        c.RotationStarts += starts;
        const int epc = PermanentEPC(slot, p);
        if (epc >= 90) {
          c.WorkhorseStarter = 1;
        } else {
          const int bar = RN(25) + 65;
          if (epc >= bar && RN(2) == 1) c.WorkhorseStarter = 1;
        }
      }
    }
  }

  int year = ClubYear(loader.CurrentTeamNumber);
  if (year < 1876 || year > 2050) year = 2012;
  int seasonGames = EraSeasonGames(year, 1);
  if (seasonGames < 50) seasonGames = 162;
  c.ThinRotation = c.WorkhorseStarter != 1 || c.RotationStarts < 0.65 * seasonGames ? 1 : 0;
  int sum = 0;
  for (int pos = 2; pos <= 9; ++pos) sum += c.PositionLoad[Z(pos)];
  c.AveragePositionLoad = Round(sum / 8.0 + 1);
}

}  // namespace halvar::engine
