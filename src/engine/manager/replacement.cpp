// The late-inning defensive replacement of the fielding side.
#include <array>

#include "engine/manager/bench.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/tactics_decisions.h"
#include "engine/core/club_summary.h"
#include "engine/core/game_services_more.h"
#include "platform/dialogs.h"

namespace halvar::engine {
namespace {

using namespace tactics;

// Counts the chances of the game in progress, errors included. The search adds them to plate
// appearances to tell whether the fielder has taken any part yet.
int GameChancesAt(const records::PlayerRecord& p, int pos) {
  const auto line = p.Fielding(pos, kGameSet);
  return line.Get(fl::Putouts) + line.Get(fl::Assists) + line.Get(fl::Errors);
}

// Gives 0 without chances, so a candidate with no real chances here fails the 0.901 test. With 95
// putouts and assists and 5 errors it gives 0.95.
double FieldingAverage(const records::PlayerRecord& p, int pos) {
  const auto line = p.Fielding(pos, kRealSet);
  const double made = line.Get(fl::Putouts) + line.Get(fl::Assists);
  const double chances = made + line.Get(fl::Errors);
  return chances > 0 ? made / chances : 0;
}

bool HalfInningUntouched() {
  const GameState& g = G();
  // The clamp keeps the inning inside the runs table. The runs test is needed as well: after a
  // leadoff home run the bases, outs and count can all read zero.
  const int inning = std::clamp(g.Inning, 0, kMaxInnings);
  return g.RunnerOnBase[1] == 0 && g.RunnerOnBase[2] == 0 && g.RunnerOnBase[3] == 0 && g.Outs == 0 &&
         g.RunsByInning[Z(g.BattingSide)][Z(inning)] == 0 && g.Balls + g.Strikes == 0;
}

// False when a human manager refuses the change.
bool Approved(int side, int chosen, int pos) {
  GameState& g = G();
  auto& subs = ComputerManager().subs;
  // Set to accepted before the question is considered, so a change that needs no answer reads as
  // accepted; a refusal alone puts 0 here.
  subs.ComputerChangeAccepted = 1;
  const bool ask = g.ManagerKind[Z(g.BattingSide)] == league::ManagerKind::Human && !Zooming() &&
                   SetupValue(records::game_setup::WarnDefensiveSub) == 1 && g.ManagerKind[Z(side)] == league::ManagerKind::Computer &&
                   g.LocalSide == 0 && !QuickPlay();
  if (!ask) return true;
  const records::PlayerRecord& rec = PlayerAt(side, chosen);
  auto& text = league::League().MessageText;
  text = "Allow " + FirstName(rec) + " " + LastName(rec) + " to play " + PositionName(pos) + "?";
  if (platform::AskYesNo(text, "Allow Computer Manager Lineup Change?", true)) return true;
  subs.ComputerChangeAccepted = 0;
  return false;
}

}  // namespace

void DecideDefensiveReplacement() {
  GameState& g = G();
  if (!HalfInningUntouched()) return;
  const int side = g.FieldingSide;
  if (!IsSide(side)) return;
  BuildAvailableBench(side);
  const int n = Innings();
  // The club's places in place order: in play the game's summary lists them,
  // so the search below walks them alone rather than every roster place.
  std::array<int, kRosterPlaces> club;
  int clubCount = 0;
  // A side without a team leaves the list empty, so no candidate is found and the lineup stays as
  // it is.
  if (SlotTeam(side) > 0) {
    if (const SideSummary* summary = ClubSummary(side)) {
      for (int k = 0; k < summary->clubCount; ++k) club[Z(clubCount++)] = summary->clubPlaces[Z(k)];
    } else {
      for (int p = 1; p <= kRosterPlaces; ++p)
        if (OnClub(side, p)) club[Z(clubCount++)] = p;
    }
  }
  for (int k = 2; k <= 9; ++k) {
    const int f = FielderAt(side, k);
    // Filling an empty position is the defensive assignment's work.
    if (f <= 0) continue;
    if (g.BenchAtPosition[Z(k)] <= 0) continue;
    // A lone bench option is held back until the last two innings: in a nine-inning game it is
    // passed over through the 7th and may be used from the 8th.
    if (g.BenchAtPosition[Z(k)] <= 1 && g.Inning <= n - 2) continue;
    const records::PlayerRecord& fr = PlayerAt(side, f);
    if (fr.Get(pr::DontPullForLateInningDefence) == 1) continue;
    // A player marked to be pulled skips the two tests below, which keep a regular of good range
    // in the field.
    if (fr.Get(pr::PullForLateInningDefence) != 1) {
      const int games = RN(40), range1 = RN(2);
      // With draws of 10 and 1, a fielder stays if he has more than 130 games here and a range of
      // at least 6.
      if (GamesAt(fr, k) > 120 + games && Range(fr, k) >= 5 + range1) continue;
      const int atBats = RN(200), range2 = RN(2);
      if (RealAtBats(fr) > 400 + atBats && Range(fr, k) >= 5 + range2) continue;
    }
    // A fielder with neither a plate appearance nor a chance in this game is left in.
    if (GamePlateAppearances(fr) + GameChancesAt(fr, k) == 0) continue;

    int chosen = 0;
    int best = 0;
    for (int q = 0; q < clubCount; ++q) {
      const int p = club[Z(q)];
      if (LineupEntry(side, p) > 0 || OutOfGame(side, p) == 1) continue;
      const records::PlayerRecord& rec = PlayerAt(side, p);
      // Any trace in the game's own records, as pitcher or batter, rules a candidate out, even
      // when the lineup tables no longer show him.
      if (PitchesThrown(side, p) > 0 || PitchingGames(rec, kGameSet) > 0 || BattingGames(rec, kGameSet) > 0 ||
          rec.Pitching(kGameSet).Get(pl::BattersFaced) > 0)
        continue;
      if (rec.Get(pr::NotLateInningDefence) == 1) continue;
      const bool marked = rec.Get(pr::UseAsLateInningDefence) == 1;
      if (!marked && RN(10) == 1) continue;
      if (Range(fr, k) <= 0) continue;
      if (InLineup(side, p, 9, 9)) continue;
      // An unmarked candidate must be clearly better, a marked one just better. Against a range of
      // 5 with a draw of 1, the unmarked player needs 8 and the marked one 6.
      if (!marked && !(Range(rec, k) > Range(fr, k) + 1 + RN(2))) continue;
      if (!(Range(rec, k) > Range(fr, k))) continue;
      if (Range(fr, k) <= 6 && FieldingAverage(rec, k) < 0.901) continue;
      int score = Range(fr, k);
      if (GamesAt(rec, k) < 1 + RN(5)) score = RN(2);
      if (marked) score += 10 + RN(4);
      if (score > best) {
        best = score;
        chosen = p;
      }
    }
    if (!chosen) continue;
    // A refusal ends the whole decision: later positions are not tried, and replacements already
    // made at earlier positions stand.
    if (!Approved(side, chosen, k)) return;
    // He takes the fielder's place and slot. The lineup tables are the whole
    // change: the account of the lineups before the next pitch records his
    // entry, and the fielder, entered already, is never chosen again.
    g.FieldersByPosition[Z(side)][Z(k)] = chosen;
    for (int s = 1; s <= 9; ++s)
      if (g.SlotPositions[Z(side)][Z(s)] == k) g.BattingOrder[Z(side)][Z(s)] = chosen;
    RenewFixedForGame(side, f);
    RenewFixedForGame(side, chosen);
  }
  if (!QuickPlay()) TheGameServicesView().DisplayDefense();
}

}  // namespace halvar::engine
