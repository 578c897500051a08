// The pinch-runner decision: whether the batting side sends a runner for one
// base runner, whom, and his entry into the game.
#include <algorithm>

#include "engine/manager/bench.h"
#include "engine/manager/manager_common.h"
#include "engine/running/base_coach.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/pinch_runner.h"
#include "engine/manager/pitching/pitching_common.h"
#include "engine/manager/substitution.h"
#include "engine/core/club_summary.h"
#include "engine/core/game_services.h"
#include "engine/core/step_internal.h"
#include "league/ratings/default_manager.h"
#include "platform/dialogs.h"

namespace halvar::engine {
namespace {

using namespace tactics;

std::string BaseWord(int base) { return base == 1 ? "1st" : base == 2 ? "2nd" : base == 3 ? "3rd" : ""; }

int SlotOf(int side, int player) {
  for (int k = 1; k <= 9; ++k)
    if (BatterInSlot(side, k) == player) return k;
  return 0;
}

int MostDepth(const records::PlayerRecord& p) {
  int most = p.Get(pr::PinchHitChoice, 1);
  for (int pos = 2; pos <= 9; ++pos) most = std::max({most, Depth(p, pos, 1), Depth(p, pos, 2)});
  return most;
}

double Average(const records::PlayerRecord& p) { return RealHits(p) / (RealAtBats(p) + 1.0); }

bool TooValuable(const records::PlayerRecord& p) {
  const double avg = Average(p);
  const int hits = RealHits(p);
  bool yes = avg >= 0.291 && hits > 30;
  if (p.RealBattingTotals().Get(bl::HomeRuns) > 10 + RN(2)) yes = true;
  if (avg >= 0.271 && hits > 100) yes = true;
  if (Range(p, 2) >= 5 || Range(p, 4) >= 6 || Range(p, 5) >= 6 || Range(p, 6) >= 5 || Range(p, 8) >= 5) yes = true;
  if (RealAtBats(p) > 300 + RN(100) && avg >= 0.201) yes = true;
  if (PitchingGames(p) >= 50) yes = true;
  return yes;
}

struct Request {
  int side, runner, base, slot, runnerPosition, open;
  bool forced;
};

// The score of p, or a negative number when he is passed over; `stop` ends
// the whole decision without a runner.
double Score(Request& r, int p, bool& stop) {
  GameState& g = G();
  const records::PlayerRecord& rec = PlayerAt(r.side, p);
  const records::PlayerRecord& runner = PlayerAt(r.side, r.runner);
  const int n = Innings();
  const bool designated = rec.Get(pr::UseAsPinchRunner) == 1;
  const int br = rec.Get(pr::BaseRunningRating), runnerBr = runner.Get(pr::BaseRunningRating);
  if (p == r.runner || LineupEntry(r.side, p) > 0 || OutOfGame(r.side, p) == 1) return -1;
  if (!designated && !r.forced) {
    // Joined tests draw their figures whoever they pass over.
    const int quick = 8 + RN(2);
    if (PitchingGames(rec) > 1 && br < quick) return -1;
    if (g.Inning <= 4 && MostDepth(rec) >= 3) return -1;
  }
  if (GamesAt(rec, 2) >= 5 && r.open != 2 && !designated) return -1;
  if (PitchingGames(rec, kGameSet) > 0) return -1;
  if (InLineup(r.side, p, 9, 9)) return -1;
  if ((g.BatterEjected == 1 || g.FightPlayerEjected == 1) && g.ResultCode == ResultCode::HitByPitch) r.forced = true;

  const bool specialist = IsSpecialistRunner(rec);
  const int lead = g.RunsBySide[Z(r.side)] - g.RunsBySide[Z(Other(r.side))];
  double score = 0;
  if (r.forced) {
    score += 100 + 10 * br;
    if (lead > 0 && rec.Get(pr::UseAsLateInningDefence) == 1 && g.Inning >= n - 2) score *= 1.5;
    if (designated) score += 1000 + RN(3);
    if (g.Inning <= n - 3 && r.runnerPosition >= 2 && r.runnerPosition <= 9 && GamesAt(rec, r.runnerPosition) >= 3)
      score += 1100 + 100 * GamesAt(rec, r.runnerPosition);
    if (r.open >= 1 && r.open <= 9 && GamesAt(rec, r.open) == 0) {
      const bool valuable = TooValuable(rec);
      if (g.Inning <= n - 4 && valuable) score *= 0.001;
      for (int k = 2; k <= 9; ++k) {
        if (GamesAt(rec, k) >= 1) {
          if (g.BenchAtPosition[Z(k)] <= 1) score *= 0.5;
          if (g.BenchAtPosition[Z(k)] == 0) score = 0;
        }
        if (g.Inning <= n - 3 && GamesAt(rec, k) > 10 && GamesAt(runner, k) > 20 && g.BenchAtPosition[Z(k)] >= 1)
          score *= 3;
      }
    }
    if (!designated && OutsPitched(rec) > 20 && Starts(rec) >= 2) score = RN(3);
    if (OutsPitched(rec) > 15 && g.Inning <= n - 1) score = RN(3);
    score += 10 + RN(3);
  } else {
    // Running for the pitcher needs someone to bring in the next one. A
    // voluntary runner's place is empty for the decision; his slot still says 1.
    if ((r.runnerPosition == 1 || FielderAt(r.side, 1) == r.runner) && g.RelieversAvailable[Z(r.side)] <= 2) {
      stop = true;
      return -1;
    }
    score += 10 * br;
    if (specialist) score += 1000;
    if (r.runnerPosition >= 2 && r.runnerPosition <= 9 && GamesAt(rec, r.runnerPosition) >= 1) score *= 1.5;
    if (designated) {
      score += 20 + RN(3);
      if (StolenBases(rec) > 20 && RealAtBats(rec) < 10) score += 1000;
    }
    for (int k = 1; k <= 9; ++k) {
      if (r.runnerPosition == k && g.BenchAtPosition[Z(k)] <= 1) {
        stop = true;
        return -1;
      }
      if (g.Inning <= n - 4 + RN(2) && GamesAt(rec, k) >= 1 && g.BenchAtPosition[Z(k)] <= 1) score = 0;
    }
    if (g.Inning >= n - 4 + RN(2)) {
      if (br <= runnerBr + RN(2)) return -1;
      if (br <= 5 + RN(2)) return -1;
    }
    if (br <= 3 + RN(2)) return -1;
    if (!designated && PitchingGames(rec) >= 3) return -1;
  }
  if (g.Inning <= 6 && r.open >= 2 && r.open <= 9 && GamesAt(rec, r.open) >= 2) score += 100000;
  if (specialist) score += 100000;
  if (Saves(rec) >= 5 || Starts(rec) >= 5 || PitchingGames(rec) >= 20) score = 0;
  if (g.Inning <= 6 && !r.forced && !specialist)
    for (int k = 2; k <= 9; ++k)
      if (GamesAt(rec, k) >= 1 && g.BenchAtPosition[Z(k)] <= 1) score = 0;
  if (!r.forced && ComputedEPC(r.side, p) && PermanentEPC(r.side, p) >= 20 && score > 0) score = 0;
  else score += 10;
  if (specialist) score += 1000;
  if (score > 0) score += RN(5);
  if (score > 0 && PitchingGames(rec) <= 5) score += 10;
  return score;
}

int Search(Request& r, bool& stop) {
  int chosen = 0;
  double best = 0;
  for (int p = 1; p <= kRosterPlaces && !stop; ++p) {
    if (!OnClub(r.side, p)) continue;
    const double score = Score(r, p, stop);
    if (stop) return 0;
    if (score > best) {
      best = score;
      chosen = p;
    }
  }
  return chosen;
}

bool Approved(const Request& r, int chosen) {
  GameState& g = G();
  auto& subs = ComputerManager().subs;
  subs.ComputerChangeAccepted = 1;
  const bool ask = g.ManagerKind[Z(g.FieldingSide)] == league::ManagerKind::Human && g.ManagerKind[Z(r.side)] == league::ManagerKind::Computer && !Zooming() &&
                   SetupValue(records::game_setup::WarnPinchRunner) == 1 && !QuickPlay() &&
                   g.RunnerOnBase[Z(r.base)] == r.runner && OutOfGame(r.side, r.runner) != 1;
  if (!ask) return true;
  const records::PlayerRecord& rec = PlayerAt(r.side, chosen);
  auto& text = league::League().MessageText;
  text = "Allow " + FirstName(rec) + " " + LastName(rec) + " to pinch run at " + BaseWord(r.base) + "?";
  if (platform::AskYesNo(text, "Allow Computer Manager Lineup Change?", true)) return true;
  subs.ComputerChangeAccepted = 0;
  return false;
}

void Announce(const Request& r, int chosen) {
  GameState& g = G();
  const records::PlayerRecord& rec = PlayerAt(r.side, chosen);
  auto& text = league::League().MessageText;
  text = FirstName(rec) + " " + LastName(rec) + " is the new runner at " + BaseWord(r.base);
  const int line = AddPaddedPlayLine(text);
  if (!QuickPlay()) TheChanceView().ShowQuietPlayLine(line);
  const league::ManagerKind mine = g.ManagerKind[Z(r.side)];
  const bool bothOffences = SetupValue(records::game_setup::ComputerManagesBothOffenses) == 1 && g.LocalSide == 0;
  if (g.ManagerKind[Z(Other(r.side))] == league::ManagerKind::Human && (mine == league::ManagerKind::Computer || (mine == league::ManagerKind::Human && bothOffences)))
    platform::ShowMessage(text, "New Runner!");
}

// The manager's "Pinch Run" setting: 1..7 from inning N + 1 - v on, 0 never,
// anything else at any time.
bool PinchRunInningCome(int side) {
  const int v = ManagerSetting(SlotTeam(side), league::strategy::kPinchRun);
  if (v == 0) return false;
  if (v >= 1 && v <= 7) return G().Inning >= Innings() + 1 - v;
  return true;
}

// A spare of the active roster: not yet in the game and not out of it.
bool Spare(int side, int p) {
  return OnClub(side, p) && PlayerAt(side, p).Get(pr::Inactive) == 0 && LineupEntry(side, p) <= 0 &&
         OutOfGame(side, p) != 1;
}

// True when a place of the side's club passes the test (a spare is always on
// the club). In play the game's summary lists the club's places: walking the
// whole roster read a record's club number for every one of its places.
template <class Test>
bool AnyClubPlace(int side, Test&& test) {
  if (const SideSummary* summary = SlotTeam(side) > 0 ? ClubSummary(side) : nullptr) {
    for (int k = 0; k < summary->clubCount; ++k)
      if (test(summary->clubPlaces[Z(k)])) return true;
    return false;
  }
  for (int q = 1; q <= kRosterPlaces; ++q)
    if (test(q)) return true;
  return false;
}

}  // namespace

// The step's own tests of the runner, the score and the inning before the
// decision is asked: a regular is run for only late and when a faster man and
// the cover for his position sit on the bench.
bool VoluntaryPinchRunnerWanted(int side, int runner, int slot) {
  GameState& g = G();
  const int n = Innings();
  const records::PlayerRecord& rec = PlayerAt(side, runner);
  const int p = g.SlotPositions[Z(side)][Z(slot)];
  const int br = rec.Get(pr::BaseRunningRating);
  const int lead = g.RunsBySide[Z(side)] - g.RunsBySide[Z(Other(side))];
  const int margin = std::abs(lead);
  if (p >= 1 && p <= 9) {
    BuildAvailableBench(side);
    const int cover = g.BenchAtPosition[Z(p)];
    if (cover == 0 || (cover == 1 && g.Inning <= n - 3)) return false;
  }
  if (rec.Get(pr::NeverPullForPinchRunner) == 1 || br >= 8 || g.Balls != 0 || g.Strikes != 0) return false;
  if (lead > 0 && g.Inning >= n - 1 && p >= 2 && p <= 9) {
    const bool covered = AnyClubPlace(side, [&](int q) {
      const records::PlayerRecord& spare = PlayerAt(side, q);
      return q != runner && Spare(side, q) && GamePlateAppearances(spare) == 0 &&
             PitchingGames(spare, kGameSet) == 0 && Range(spare, p) >= Range(rec, p);
    });
    if (!covered) return false;
  }
  {
    const int edge = RN(2);
    const bool faster = AnyClubPlace(side, [&](int q) {
      const records::PlayerRecord& spare = PlayerAt(side, q);
      const int speed = spare.Get(pr::BaseRunningRating);
      return q != runner && Spare(side, q) && PitchingGames(spare) <= 1 && !InLineup(side, q, 9, 9) && speed > 3 &&
             speed >= br + edge;
    });
    if (!faster) return false;
  }
  if (margin > 4 && g.Inning >= n - 1) return false;
  if (!PinchRunInningCome(side)) return false;
  if (p == 12) return false;
  if (p == 1 || FielderAt(side, 1) == runner) {
    const int when = rec.Get(pr::PullForPinchHitterChoice, Z(pitching::ScoreSituation(lead)));
    if (when == 10 || g.Inning < when) return false;
    if (PitchesThrown(side, runner) < PermanentEPC(side, runner) && rec.Get(pr::PullWhenTired) == 1) return false;
  }
  if (rec.Get(pr::UseAsPinchRunner) == 1) return false;
  if (rec.Get(pr::UseAsLateInningDefence) == 1 && g.Inning >= n - 1) return false;
  if (g.Outs == 3) return false;
  return true;
}

void DecidePinchRunner(int side) {
  GameState& g = G();
  auto& loader = league::TeamLoader();
  if (!IsSide(side)) return;
  Request r{side, g.RunnerToReplace, g.CurrentBase, 0, 0, g.OpenPosition, g.InjuredRunnerReplacement == 1};
  const bool slotNamed = g.PinchRunSlot >= 1 && g.PinchRunSlot <= 9;
  if (r.forced) {
    // A runner who must leave runs for his own slot; one whom the play took
    // out of it (hurt, ejected) for the slot it left empty, which the play named.
    r.slot = SlotOf(side, r.runner);
    if (r.slot == 0 && slotNamed && g.BattingOrder[Z(side)][Z(g.PinchRunSlot)] == 0) r.slot = g.PinchRunSlot;
  } else {
    r.slot = slotNamed ? g.PinchRunSlot : SlotOf(side, r.runner);
  }
  r.runnerPosition = ComputerManager().subs.PinchRunnerPosition;
  if (r.runnerPosition == 0 && r.slot) r.runnerPosition = g.SlotPositions[Z(side)][Z(r.slot)];
  ComputerManager().subs.PinchRunnerPosition = 0;
  g.PinchRunnerChosen = 0;
  ComputerManager().subs.ChosenPinchRunner = 0;
  BuildAvailableBench(side);
  if (r.runner <= 0 || r.base < 1 || r.base > 3) return;

  if (!r.forced) {
    const int d = g.RunsBySide[Z(side)] - g.RunsBySide[Z(Other(side))];
    const int hitters = ComputerManager().bench.AvailablePinchHitters;
    if (d < -1 || d > 2 || hitters <= 1) return;
    if (hitters <= 3 && g.Inning < Innings() - 1) return;
  }
  bool stop = false;
  const bool forcedAtStart = r.forced;
  int chosen = Search(r, stop);
  if (!chosen && r.forced && !stop) {
    r.forced = true;
    chosen = Search(r, stop);
  }
  if (!chosen) {
    // Nobody can run for him: he stays in the game rather than leave a player
    // who is out of it standing on base.
    if (forcedAtStart && g.RunnerOnBase[Z(r.base)] == r.runner) loader.OutOfGame[Z(side)][Z(r.runner)] = 0;
    return;
  }
  if (!r.forced) {
    const bool slower = PlayerAt(side, chosen).Get(pr::BaseRunningRating) < PlayerAt(side, r.runner).Get(pr::BaseRunningRating);
    if (slower || GameTimesUp(PlayerAt(side, r.runner)) == 0) return;
  }
  if (!Approved(r, chosen)) return;
  if (r.slot < 1 || r.slot > 9) return;

  const bool forDh = r.runnerPosition == 10;
  // An internet game's decision ends with the substitution: no line, box or log entry.
  if (!PutPlayerInGame({.side = side, .player = chosen, .position = forDh ? 10 : 12, .slot = r.slot,
                        .kind = EntryKind::PinchRunner, .replaced = r.runner, .base = r.base,
                        .logged = !g.InternetConnected}))
    return;
  g.PinchRunnerChosen = 1;
  ComputerManager().subs.ChosenPinchRunner = chosen;
  if (g.InternetConnected) return;
  Announce(r, chosen);
}

void ReplaceRunnerOutOfGame(int side, int base, int runner, int openPosition) {
  GameState& g = G();
  g.CurrentBase = base;
  g.RunnerToReplace = runner;
  g.OpenPosition = openPosition;
  g.InjuredRunnerReplacement = 1;
  DecidePinchRunner(side);
}

void ConsiderVoluntaryPinchRunner(int side) {
  GameState& g = G();
  if (!IsSide(side)) return;
  // The runner on first, else the one on second.
  int base = 0, runner = 0;
  for (int b = 1; b <= 2 && !runner; ++b) {
    const int on = g.RunnerOnBase[Z(b)];
    if (on > 0 && OutOfGame(side, on) != 1 && SlotOf(side, on)) {
      base = b;
      runner = on;
    }
  }
  if (!runner) return;
  const int slot = SlotOf(side, runner);
  if (!VoluntaryPinchRunnerWanted(side, runner, slot)) return;
  g.RunnerToReplace = runner;
  g.CurrentBase = base;
  g.PinchRunSlot = slot;
  g.InjuredRunnerReplacement = 0;
  // His slot and his place in the field are left empty for the decision, so
  // the open position is the highest hole of the side; both come back when
  // nobody runs for him.
  auto& order = g.BattingOrder[Z(side)];
  auto& field = g.FieldersByPosition[Z(side)];
  const auto savedOrder = order;
  const auto savedField = field;
  order[Z(slot)] = 0;
  for (int pos = 1; pos <= 10; ++pos)
    if (field[Z(pos)] == runner) field[Z(pos)] = 0;
  g.PinchRunnerChosen = 0;
  g.OpenPosition = step_detail::HighestOpenPosition(side);
  ComputerManager().subs.PinchRunnerPosition = g.SlotPositions[Z(side)][Z(slot)];
  DecidePinchRunner(side);
  if (g.PinchRunnerChosen == 0) {
    order[Z(slot)] = savedOrder[Z(slot)];
    for (int pos = 1; pos <= 10; ++pos)
      if (savedField[Z(pos)] == runner) field[Z(pos)] = runner;
  }
}

}  // namespace halvar::engine
