// The bullpen situation and the role it calls for.
#include "engine/manager/pitching/bullpen_situation.h"

#include <cmath>

#include "engine/manager/pitching/pitching_common.h"

namespace halvar::engine {

using namespace pitching;

namespace {

constexpr double kMaxCompleteGameRate = 0.4;
constexpr int kMinimumReliefCount = 11;  // a scanned reliever's pitch count
constexpr int kSetupCandidateCount = 25;

int Lead() { return Runs(G().FieldingSide) - Runs(G().BattingSide); }

// The situation's tiers are the game's own innings, whatever the league's
// scheduled length: the outs are counted to the end of the ninth.
constexpr int kNineInnings = 9;

void SetReliefThreshold() {
  const int inning = G().Inning, outs = std::clamp(G().Outs, 0, 2);
  auto& t = M().ReliefPitchThreshold;
  if (inning >= 1 && inning <= 6) t = 100;
  else if (inning == 7) t = std::array{50, 45, 40}[Index(outs)];
  else if (inning == 8) t = std::array{40, 35, 30}[Index(outs)];
  else if (inning >= 9) t = 20;
}

int HandOf(const records::PlayerRecord& batter, int switchHand) {
  const std::string bats = batter.Get(pr::Bats);
  return bats == "L" ? 1 : bats == "R" ? 2 : switchHand;
}

void SetHands(int pitcher) {
  auto& g = G();
  const int fs = g.FieldingSide, bs = g.BattingSide;
  g.PitcherHand = Rec(fs, pitcher).Get(pr::Throws) == "R" ? 2 : 1;
  int slot = CurrentSlot(bs);
  for (int k = 1; k <= 3; ++k) {
    if (slot < 1 || slot > 9) slot = 1;
    const auto& batter = Rec(bs, BatterInSlot(bs, slot));
    if (k == 1) {
      const std::string bats = batter.Get(pr::Bats);
      g.BatterHand = bats == "R" || (bats != "L" && g.PitcherHand == 1) ? 2 : 1;
      M().DueBatterHand[1] = HandOf(batter, g.PitcherHand == 1 ? 2 : 1);
    } else {
      M().DueBatterHand[Index(k)] = HandOf(batter, g.PitcherHand == 1 ? 2 : 3);
    }
    ++slot;
  }
}

// What stays the same for every reliever of one scan: nothing the scan
// writes is among it, so it is read once rather than after every draw.
struct ScanContext {
  const tactics::SlotMarks& marks;
  int inning;
  int clubYear;   // the fielding club's season
  int outs;
  int threshold;  // ReliefPitchThreshold
  int due;        // the due batter's hand, 1 or 2
  int outsToEnd;  // OutsToRegulationEnd
};

// What the scan leaves, kept in a local while it runs and written to the
// manager once: stores to the manager's fields between draws would make every
// draw reload the generator (the compiler cannot tell them apart).
struct ScanPicks {
  double bestSetup = 0, bestCloser = 0;
  double lastInningsPerAppearance = 0;
  int lateReliefCandidate = 0, setupCandidate = 0, setupPick = 0, bullpenPick = 0;
};

// One reliever of the scan. His fixed figures come from the game's summary
// (or his record outside play).
void ScanReliever(const ScanContext& sc, int p, const PlaceSummary::Relief& r, ScanPicks& m) {
  const int inning = sc.inning;
  const double b = r.facedPerOut;
  const double i = r.inningsPerGame;
  m.lastInningsPerAppearance = i;
  const int epc = sc.marks.Epc(p);
  const double factor = sc.marks.Form(p);
  const int setupSum = r.setup[1] + r.setup[2], closerSum = r.closer[1] + r.closer[2];

  int t = 5;
  const int first = RN(2), second = RN(6);
  const int clubYear = sc.clubYear;
  // Tested whole, not draw first: the season's test settles it for most
  // clubs, the coin never does, and a missed guess per reliever adds up.
  if ((first == 1) & (clubYear < 1970 + second)) t = 2 + RN(3);
  if (r.closer[1] >= t && r.closer[2] >= t && epc >= sc.threshold) {
    if ((inning == 7 || inning == 8) && !r.oneInningMax) m.lateReliefCandidate = p;
    if (inning >= 9) m.lateReliefCandidate = p;
  }
  if (r.setup[1] == 5 && r.setup[2] == 5 && epc >= kSetupCandidateCount) m.setupCandidate = p;

  double s = 0, n = 0;
  const int due = sc.due;
  if (inning < 9) {
    s = setupSum + r.setup[Index(due)];
    if (inning == 8 && sc.outs == 0 && i < 1.1) s = 0;
    if (inning <= 7 && i < 1.5) s = 0;
    n = (inning == 7 ? 6 : 3 - sc.outs) * b * factor;
  } else {
    s = 1.5 * setupSum;
    n = sc.outsToEnd * b * factor;
  }
  if (epc < 1 + 1.01 * n) s = 0;
  if (sc.inning < r.dontPitchUntil) s = 0;
  if (s > m.bestSetup) {
    m.bestSetup = s;
    m.setupPick = p;
  }

  double c = 0;
  if (epc >= sc.threshold) {
    if (inning < 9) {
      c = closerSum + r.closer[Index(due)];
      if (i < 1.1 || (inning <= 7 && i < 1.3)) c = 0;
    } else {
      c = 1.5 * closerSum;
    }
    if (sc.inning < r.dontPitchUntil || (inning == 8 && r.oneInningMax)) c = 0;
  }
  const int o1 = RN(2), o2 = RN(30), o3 = RN(20);
  if ((o1 == 1) & (r.year < 1910 + o2) & (r.saves < o3)) c = 0;
  if (c > m.bestCloser) {
    m.bestCloser = c;
    m.bullpenPick = p;
  }
}

// A place of the club (its club already matched) who may come in: no pitch
// and no entry yet today, still in the game, rested and within his targets.
// Every mark is read, without a branch: the club's places run pitcher,
// fielder, pitcher in no order a branch learns.
bool Scanned(const tactics::SlotMarks& marks, int p) {
  return int{marks.Epc(p) >= kMinimumReliefCount} & int{marks.Pitches(p) == 0} & int{marks.Entry(p) == 0} &
         int{marks.Out(p) == 0} & int{marks.Rest(p) == 0} & int{marks.Over(p) == 0};
}

// The places that pass are gathered without a branch, in place order, and
// only they are scanned.
int GatherScanned(const tactics::SlotMarks& marks, const SideSummary& summary,
                  std::array<std::int32_t, kSummaryPlaces>& out) {
  int n = 0;
  for (int k = 0; k < summary.clubCount; ++k) {
    const int p = summary.clubPlaces[Index(k)];
    out[Index(n)] = p;
    n += int{Scanned(marks, p)};
  }
  return n;
}

ReliefRole DecideRole() {
  auto& g = G();
  auto& m = M();
  const int lead = Lead(), inning = g.Inning, outs = g.Outs;
  bool close = false;
  if (lead <= 3 && inning >= 6 && inning <= 8) close = true;
  if (lead <= 3 && inning >= 9 && outs == 0) close = true;
  if (inning == 7 && outs == 0) close = true;
  if (inning == 6) close = true;
  if (lead <= RunnerCount() + 1) close = true;
  if (lead <= 0) close = false;

  ReliefRole role = ReliefRole::Setup;
  if (close && inning <= 7) role = ReliefRole::Setup;
  if (close && inning == 7 && InningsPerGame(Rec(g.FieldingSide, m.LateReliefCandidate), 1.0) > 1.75)
    role = ReliefRole::Closer;
  if (close && inning >= 9) role = ReliefRole::Closer;
  if (close && inning >= 8) {
    const double x = m.LastInningsPerAppearance;
    if (x > 1.3 || (x > 1.2 && outs >= 1) || (x > 1.1 && outs == 2)) role = ReliefRole::Closer;
  }
  if (lead == 0 && inning == 9 && g.FieldingSide == 2) role = ReliefRole::Closer;
  if (role == ReliefRole::Closer && inning <= 8 && close && (m.BullpenPick != 0 || m.LateReliefCandidate != 0)) {
    const int k = m.LateReliefCandidate != 0 ? m.LateReliefCandidate : m.BullpenPick;
    const auto& K = Rec(g.FieldingSide, k);
    const double x = InningsPerGame(K);
    if (K.Get(pr::OneInningMax) != 0) role = ReliefRole::Setup;
    if ((inning == 8 && x >= 1.1) || (inning == 7 && x >= 1.3)) {
      m.CloserCalledEarly = 1;
      role = ReliefRole::Closer;
    }
  }
  if (lead < 0) role = ReliefRole::Mopup;
  if (lead < 0 && lead >= -3 && inning <= 6) role = ReliefRole::Long;
  if (lead < 0 && lead >= -2 && inning >= 7) role = ReliefRole::Setup;
  if (lead < 0 && lead >= -1 && inning >= 8) role = ReliefRole::Setup;
  if (inning <= 5) role = ReliefRole::Long;
  if (BlowoutGame() == 1) role = ReliefRole::Mopup;
  if (lead <= -3 && inning <= 7) role = ReliefRole::Mopup;
  return role;
}

}  // namespace

void AssessBullpenSituation() {
  auto& g = G();
  auto& m = M();
  auto& loader = league::TeamLoader();
  const int fs = g.FieldingSide;
  const int pitcher = Fielder(fs, 1);
  m.CloserCalledEarly = 0;
  const int inning = g.Inning;
  m.OutsToRegulationEnd = inning <= 8 ? (kNineInnings - inning) * 3 + (3 - g.Outs) : 3 - g.Outs;

  const int margin = std::abs(Lead());
  BlowoutGame() = 0;
  if (margin >= 7 || (margin >= 6 && inning >= 6) || (margin >= 5 && inning >= 7) || (margin >= 4 && inning >= 8))
    BlowoutGame() = 1;

  m.StarterCompleteGameRate = 0;
  // The starter's rate, while he is the side's only pitcher so far.
  const auto& judged = Rec(fs, pitcher);
  if (IsSide(fs) && g.PitchersUsedCount[Index(fs)] == 1 && RealStarts(judged) > 0)
    m.StarterCompleteGameRate =
        std::min(kMaxCompleteGameRate, static_cast<double>(RealCompleteGames(judged)) / RealStarts(judged));

  SetReliefThreshold();
  SetHands(pitcher);

  const auto& mound = Rec(fs, pitcher);
  ScanPicks picks;
  picks.bullpenPick = picks.setupPick = pitcher;
  picks.bestSetup = 1.5 * SetupSum(mound);
  picks.bestCloser = 1.5 * CloserSum(mound);
  // Only the club's places can be scanned: in play the game's summary lists
  // them, otherwise the rest are passed over by their club number, read in place.
  const int team = tactics::SlotTeam(fs);
  if (tactics::IsSlot(fs) && team > 0) {
    const auto& players = loader.GamePlayers[Index(fs)];
    const tactics::SlotMarks marks(fs);
    const ScanContext sc{marks, inning, ClubYearOf(fs), g.Outs, m.ReliefPitchThreshold,
                        std::clamp(m.DueBatterHand[1], 1, 2), m.OutsToRegulationEnd};
    if (const SideSummary* summary = ClubSummary(fs)) {
      std::array<std::int32_t, kSummaryPlaces> scanned;
      const int count = GatherScanned(marks, *summary, scanned);
      for (int k = 0; k < count; ++k) {
        const int p = scanned[Index(k)];
        ScanReliever(sc, p, summary->places[Index(p)].relief, picks);
      }
    } else {
      for (int p = 1; p <= kRosterPlaces; ++p) {
        if (players[Index(p)].Get(pr::TeamNumber) != team) continue;
        if (!Scanned(marks, p)) continue;
        ScanReliever(sc, p, SummariseRelief(players[Index(p)]), picks);
      }
    }
  }

  m.BullpenPick = picks.bullpenPick;
  m.SetupPick = picks.setupPick;
  m.LateReliefCandidate = picks.lateReliefCandidate;
  m.SetupCandidate = picks.setupCandidate;
  m.LastInningsPerAppearance = picks.lastInningsPerAppearance;
  m.ReliefRoleNeeded = DecideRole();
  m.PitchesLeft = PermanentEPC(fs, pitcher) - PitchesThrown(fs, pitcher) - (g.PitchByPitchMode == 1 ? 1 : 0);
}

}  // namespace halvar::engine
