// The roster count by role.
#include <array>
#include <cmath>
#include <string>

#include "engine/manager/manager_common.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/roster_review.h"
#include "engine/core/club_summary.h"
#include "league/files/game_globals.h"
#include "league/files/rules.h"
#include "platform/kept_check.h"
#include "platform/state_reset.h"

namespace halvar::engine {
namespace {

using namespace tactics;

int Round(double x) { return static_cast<int>(std::nearbyint(x)); }

// Not injured today: no injury, or a rest day (99 and up). Only the roster
// window, showing a date past his injury (months 2 to 12), takes an injured
// player as healed.
bool Fit(const records::PlayerRecord& rec) {
  const int until = rec.Get(pr::InjuredUntilMonth);
  if (until == 0 || until >= 99) return true;
  if (TheGame().QuickPlayOn == 1 || !league::Game().RosterWindowShown || until < 2 || until > 12) return false;
  const int month = league::League().rules.RosterMonth;
  const int day = league::League().rules.RosterDay;
  return until < month || (until == month && rec.Get(pr::InjuredUntilDay) < day);
}


// His role: the position of his most real games, 0 without any; `gamesAt`
// gives his real games at a position.
template <class GamesAt>
int RoleFrom(GamesAt gamesAt) {
  int role = 0, most = 0;
  for (int pos = 9; pos >= 1; --pos) {
    const int games = gamesAt(pos);
    if ((role == 0 && games >= 1) || (role != 0 && games > most)) {
      role = pos;
      most = games;
    }
  }
  return role;
}
int RoleOf(const records::PlayerRecord& rec) {
  return RoleFrom([&rec](int pos) { return GamesAt(rec, pos); });
}

bool StarterByRole(int role, const records::PlayerRecord& rec) {
  return role == 1 && static_cast<double>(Starts(rec)) / (PitchingGames(rec) + 1) >= 0.6;
}

// What the count reads of a player that no roster move changes: his club, his
// lines and his injury. A review counts the same roster a score of times while
// it moves players up and down; only the active flag and the out-of-game mark
// change then, and those are read as they stand.
struct CountFacts {
  bool onClub = false;
  bool fit = false;  // not injured today
  bool starter = false;
  bool fielder = false;  // fewer than 30 outs pitched: his positions are measured
  int role = 0;
  int starts = 0;
  std::string_view text;
  std::array<std::int32_t, 2> pitchingWorkload{}, battingWorkload{};
  std::array<int, 10> games{};     // positions 2..9
  std::array<double, 10> load{};   // what he adds to each position's load
  bool operator==(const CountFacts&) const = default;
};

void ReadFacts(int slot, int p, CountFacts& f) {
  f = CountFacts{};
  f.onClub = OnClub(slot, p);
  if (!f.onClub) return;
  const records::PlayerRecord& rec = PlayerAt(slot, p);
  f.role = RoleOf(rec);
  const int games = PitchingGames(rec);
  f.starts = Starts(rec);
  if (f.role == 1) f.text = f.starts >= 0.4 * games ? "SP" : "RP";
  else if (f.role == 2) f.text = "C";
  else if (f.role >= 3 && f.role <= 6) f.text = "IF";
  else if (f.role >= 7) f.text = "OF";
  for (int set : {kRealSet, kReplaySet})
    f.pitchingWorkload[Z(set - 1)] =
        Round(OutsPitched(rec, set) / 2.0 + 2 * PitchingGames(rec, set) + 3 * Saves(rec, set));
  f.fit = Fit(rec);
  f.starter = StarterByRole(f.role, rec);
  f.fielder = OutsPitched(rec) < 30;
  if (!f.fielder) return;
  // His at bats are the same for every position: read once.
  f.battingWorkload[0] = SplitAtBats(rec, kRealSet) + 1;
  f.battingWorkload[1] = SplitAtBats(rec, kReplaySet) + 1;
  const double real = f.battingWorkload[0], replay = f.battingWorkload[1];
  for (int pos = 2; pos <= 9; ++pos) {
    const int g = GamesAt(rec, pos);
    f.games[Z(pos)] = g;
    f.load[Z(pos)] = replay > Round(real * 0.8) ? replay / real * g : 0.2 * g;
  }
}

struct KeptFacts {
  int holders = 0;
  int slot = -1;
  int team = 0;
  bool inGame = false;
  std::array<CountFacts, kRosterPlaces + 1> facts{};
};

KeptFacts& Kept() {
  static KeptFacts kept;
  return kept;
}

const platform::StateResetRegistrar kStateReset{"kept roster count facts", [] { Kept() = KeptFacts{}; }};

}  // namespace

KeptRosterFacts::KeptRosterFacts(int slot) {
  KeptFacts& k = Kept();
  if (k.holders++ > 0) return;
  k.slot = slot >= 0 && slot < league::kExtraSlots ? slot : -1;
  k.team = SlotTeam(slot);
  k.inGame = GameInProgress();
  if (k.slot < 0) return;
  for (int p = 1; p <= kRosterPlaces; ++p) ReadFacts(k.slot, p, k.facts[Z(p)]);
}

KeptRosterFacts::~KeptRosterFacts() {
  KeptFacts& k = Kept();
  if (--k.holders == 0) k.slot = -1;
}

void CountRosterByRole(int slot) {
  auto& loader = league::TeamLoader();
  RosterCounts& c = ComputerManager().roster;
  GeneralManagerState& gm = ComputerManager().gm;
  c = RosterCounts{};
  c.PositionLoad.fill(1);
  c.PositionLoad[0] = 0;
  gm.CallUpRole.clear();
  gm.SendDownRole.clear();
  // The out-of-game and day tables hold slots 0 to 3 only.
  const bool countable = slot >= 0 && slot < league::kExtraSlots;
  const int team = countable ? SlotTeam(slot) : 0;
  const bool inGame = GameInProgress();
  const KeptFacts& kept = Kept();
  const bool useKept = kept.holders > 0 && kept.slot == slot && countable && kept.team == team &&
                       kept.inGame == inGame;

  if (countable) {
    CountFacts fresh;
    for (int p = 1; p <= kRosterPlaces; ++p) {
      if (!useKept) ReadFacts(slot, p, fresh);
      const CountFacts& f = useKept ? kept.facts[Z(p)] : fresh;
      if (useKept && platform::kept::Checking()) [[unlikely]] {
        ReadFacts(slot, p, fresh);
        platform::kept::Expect(platform::kept::Kept::RosterCountFacts, fresh == f, [&] {
          return "slot " + std::to_string(slot) + " place " + std::to_string(p) + " is not as his record reads";
        });
      }
      if (!f.onClub) continue;
      const records::PlayerRecord& rec = PlayerAt(slot, p);
      ++c.RosterPlayerCount;
      const int role = f.role;
      c.PlayerRole[Z(p)] = role;
      c.PlayerRoleText[Z(p)] = f.text;
      c.PitchingWorkload = f.pitchingWorkload;

      const int inactive = rec.Get(pr::Inactive);
      if (!inGame && inactive == 0 && UnavailableToday(slot, p) == 0) loader.OutOfGame[Z(slot)][Z(p)] = 0;
      if (!(f.fit && OutOfGame(slot, p) == 0 && inactive == 0)) continue;

      ++c.AvailablePlayerCount;
      if (role == 1) {
        ++c.AvailablePitcherCount;
        if (f.starter) ++c.AvailableStarterCount;
      } else if (role == 2) {
        ++c.AvailableCatcherCount;
      } else if (role >= 3 && role <= 6) {
        ++c.AvailableInfielderCount;
      } else if (role >= 7) {
        ++c.AvailableOutfielderCount;
      }

      if (f.fielder) {
        c.BattingWorkload = f.battingWorkload;
        for (int pos = 2; pos <= 9; ++pos) {
          const int threshold = RN(5) + (pos == 2 ? 5 : 0);
          if (f.games[Z(pos)] >= threshold) ++c.PositionDepth[Z(pos)];
          c.PositionLoad[Z(pos)] = Round(c.PositionLoad[Z(pos)] + f.load[Z(pos)]);
        }
      }

      const int starts = f.starts;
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

  int year = ClubYear(team);
  if (year < 1876 || year > 2050) year = 2012;
  int seasonGames = EraSeasonGames(year, 1);
  if (seasonGames < 50) seasonGames = 162;
  c.ThinRotation = c.WorkhorseStarter != 1 || c.RotationStarts < 0.65 * seasonGames ? 1 : 0;
  int sum = 0;
  for (int pos = 2; pos <= 9; ++pos) sum += c.PositionLoad[Z(pos)];
  c.AveragePositionLoad = Round(sum / 8.0 + 1);
}

}  // namespace halvar::engine
