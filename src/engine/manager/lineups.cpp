// Lineups before a game: the starting pitcher, the daily and the saved
// lineups, and the check that sends every side out with a complete lineup.
#include "engine/manager/lineups.h"

#include <array>

#include "engine/core/club_summary.h"
#include "engine/core/finder_state.h"
#include "engine/manager/daily_lineup_fixes.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/tactics.h"
#include "league/loader/daily_status.h"
#include "records/lineup_record.h"
#include "records/pitch_count_record.h"

namespace halvar::engine {
namespace {

using namespace tactics;
namespace mr = records::manager;

// The three accessors return references into one lineup kept in three tables: BO gives the player
// in a batting slot, SP that slot's position, FBP the player at a position. A change to one has to
// be matched in the others: with player 12 batting 4th at position 6, BO(side, 4) is 12, SP(side,
// 4) is 6 and FBP(side, 6) is 12. Zero means empty.
int& FBP(int side, int pos) { return G().FieldersByPosition[Z(side)][Z(pos)]; }
int& BO(int side, int slot) { return G().BattingOrder[Z(side)][Z(slot)]; }
int& SP(int side, int slot) { return G().SlotPositions[Z(side)][Z(slot)]; }
// A club without a manager record reads 0 for every setting, so the tests for 1 below are off and
// the minimum number of players is 0.
int ManagerValue(int side, records::At<std::uint8_t> field) {
  const records::ManagerRecord* m = ManagerOf(SlotTeam(side));
  return m ? m->Get(field) : 0;
}
bool ComputerSide(int side) { return IsSide(side) && G().ManagerKind[Z(side)] == league::ManagerKind::Computer; }
// With the designated hitter the tenth place does double duty: batting slot 10 holds the pitcher,
// while position 10 is the hitter himself.
int LineupLength() { return G().UseDH ? 10 : 9; }

// A saved lineup as the side's players hold it.
struct SavedLineup {
  // Both arrays are indexed by roster place, not by batting slot; 0 means the player has no entry.
  std::array<int, kRosterPlaces + 1> slot{}, pos{};
};
// The places a saved lineup may name: on the club and not out of the game.
struct LineupPlaces {
  std::array<int, kRosterPlaces> place{};
  int count = 0;
};
// Places are collected in ascending order, which decides who counts as the later of two players in
// RepairSavedLineup.
LineupPlaces PlacesForLineups(int side) {
  LineupPlaces l;
  for (int p = 1; p <= kRosterPlaces; ++p)
    if (OnClub(side, p) && OutOfGame(side, p) != 1) l.place[Z(l.count++)] = p;
  return l;
}

// Reads without repairing, so judging a lineup leaves the records alone. Players not among the
// places keep 0 and 0.
SavedLineup ReadSavedLineup(int side, int n, const LineupPlaces& places) {
  SavedLineup l;
  for (int k = 0; k < places.count; ++k) {
    const int p = places.place[Z(k)];
    const records::PlayerRecord& rec = PlayerAt(side, p);
    l.slot[Z(p)] = rec.Get(pr::SavedLineupOrder, Z(n));
    l.pos[Z(p)] = rec.Get(pr::SavedLineupPosition, Z(n));
  }
  return l;
}

// The lineup repaired in the players' records, kept when the club is saved:
// half an entry is cleared, and of two players at one position the later
// loses his slot and position.
SavedLineup RepairSavedLineup(int side, int n) {
  const LineupPlaces places = PlacesForLineups(side);
  SavedLineup l = ReadSavedLineup(side, n, places);
  std::array<bool, 11> held{};
  for (int k = 0; k < places.count; ++k) {
    const int p = places.place[Z(k)];
    int& slot = l.slot[Z(p)];
    int& pos = l.pos[Z(p)];
    const int slotBefore = slot, posBefore = pos;
    // The two tests together leave slot and position both set or both zero: slot 4 with position 0
    // becomes 0 and 0, and so does slot 0 with position 6.
    if (pos == 0) slot = 0;
    if (slot == 0) pos = 0;
    // The first holder in roster order keeps the position. If places 7 and 15 both have position
    // 6, place 15 is cleared.
    if (pos >= 1 && pos <= 10) {
      if (held[Z(pos)]) slot = pos = 0;
      else held[Z(pos)] = true;
    }
    // Unchanged entries skip the write, so a sound lineup leaves the records untouched.
    if (slot == slotBefore && pos == posBefore) continue;
    records::PlayerRecord& rec = league::TeamLoader().GamePlayers[Z(side)][Z(p)];
    rec.Set(pr::SavedLineupOrder, Z(n), static_cast<std::uint8_t>(slot));
    rec.Set(pr::SavedLineupPosition, Z(n), static_cast<std::uint8_t>(pos));
    RenewFixedForGame(side, p);
  }
  return l;
}

bool PaceTestsApply(int side) {
  return (ComputerSide(side) || ComputerManager().lineups.ComputerLineupRequest) &&
         ManagerValue(side, mr::PaceToExceedRealLifeUsage) == 1;
}

// The share of the player's season that will be gone once the coming game counts, hence the 1
// added: 80 club games played against 162 gives 81 / 162 = 0.5. The floor of 1 keeps a player with
// no season games from dividing by zero.
double Progress(int side, int p) {
  return (ClubGamesPlayed(SlotTeam(side)) + 1.0) / std::max(PlayerSeasonGames(side, p), 1);
}

int RealPlateAppearances(const records::PlayerRecord& rec) {
  const auto t = rec.RealBattingTotals();
  return t.Get(bl::AtBats) + t.Get(bl::Walks) + t.Get(bl::HitByPitch) + t.Get(bl::SacrificeHits) +
         t.Get(bl::SacrificeFlies);
}

// Only Plays counts towards the manager's minimum. Rested also takes the player out of reach when
// ApplySavedLineup seats a game in progress; PassedOver does not, so he can still get his saved
// slot.
enum class Verdict { Plays, Rested, PassedOver };

// The rest, plate-appearance and pace tests of one player of a saved lineup;
// `inGame` uses the application's own at-bats test.
Verdict Judge(int side, int p, int pos, bool inGame) {
  const records::PlayerRecord& rec = PlayerAt(side, p);
  // A strict lineup ends the judging before any random number is drawn.
  if (ManagerValue(side, mr::StrictLineup) == 1) return Verdict::Plays;
  // Both rest tests hang on this setting. The first concerns a computer side's man at position 2;
  // the second applies at any position where the league requires rest.
  if (ManagerValue(side, mr::SubForTiredCatchers) == 1) {
    if (ComputerSide(side) && pos == 2 && CatcherNeedsRest(side, p) == 1) return Verdict::Rested;
    if (RuleValue(records::league_rules::RequireRest) == 1 && rec.Get(pr::InjuredUntilMonth) >= 99)
      return Verdict::Rested;
  }
  const int never = ManagerValue(side, mr::NeverSubFor);
  // The setting counts in steps of 50 plate appearances: a value of 4 holds back a player with
  // fewer than 200.
  if (never > 0 && RealPlateAppearances(rec) < 50 * never) return inGame ? Verdict::PassedOver : Verdict::Rested;
  if (!PaceTestsApply(side)) return Verdict::Plays;
  const int hand = OpposingStarterHand(side);
  const double progress = Progress(side, p);
  const double r = Rnd();
  // The threshold moves with the draw: at r = 0.5 the depth test starts above 0.30 of the season.
  // Position 1 is left out, so pitchers are not rested by it.
  if (progress > 0.15 + 0.3 * r && pos >= 2 && pos <= 10) {
    const int half = RN(2), share = RN(5);
    // The depth chart keeps places, not shares: a low place stands for a small share.
    if (half == 1 && Depth(rec, pos, hand) < share) return Verdict::Rested;
  }
  const double replay = SplitAtBats(rec, kReplaySet);
  const double target = rec.Get(pr::AtBatsTarget);
  if (inGame) {
    const int r300 = RN(300);
    // A larger target needs a larger draw before the limit applies. With target 500 and a draw of
    // 150, 500 is below 550; at progress 0.5 the limit is 252.5 at-bats, so a player with 260
    // rests.
    if (target < r300 + 400 && progress * target * 1.01 < replay && !PlayoffGame()) return Verdict::Rested;
    return Verdict::Plays;
  }
  const int r3 = RN(3);
  // The target test also guards the division below. The games test spares players in the first few
  // games, when one at-bat would swing the ratio widely.
  if (target > 1 && ClubGamesPlayed(SlotTeam(side)) > r3 + 2 && progress < 1.01) {
    const double usage = (replay + 1) / target;
    const double r2 = Rnd();
    if (0.11 + 0.6 * r2 < progress && !PlayoffGame()) {
      const double x = usage / progress;
      // The further usage runs ahead of the season, the likelier the rest. With 249 at-bats, a
      // target of 400 and progress 0.5, usage is 0.625 and x is 1.25, so k is 6 and a draw of 6 or
      // less rests him.
      const int k = x > 1.3 ? 8 : x > 1.2 ? 6 : x > 1.1 ? 4 : x > 1.03 ? 2 : 0;
      if (k > 0 && RN(10) <= k) return Verdict::Rested;
    }
  }
  return Verdict::Plays;
}

// Leaves its tally in the shared LineupKeptCount, which each call starts again from 0. With a
// minimum of 0 even an empty saved lineup passes.
bool SavedLineupUsable(int side, int n, const LineupPlaces& places) {
  LineupToolState& t = ComputerManager().lineups;
  t.LineupKeptCount = 0;
  const SavedLineup l = ReadSavedLineup(side, n, places);
  for (int k = 0; k < places.count; ++k) {
    const int p = places.place[Z(k)];
    if (l.slot[Z(p)] == 0) continue;
    // One player in slot 10 rules out the whole lineup when there is no designated hitter.
    if (!G().UseDH && l.slot[Z(p)] == 10) return false;
    if (Judge(side, p, l.pos[Z(p)], false) == Verdict::Plays) ++t.LineupKeptCount;
  }
  return t.LineupKeptCount >= ManagerValue(side, mr::MinimumNumberOfPlayers);
}

// The two callers differ in two ways: DailyLineup lifts a next-lineup number below the first of
// its group and answers 0 when nothing is usable, while Validation keeps the number and falls back
// on the first of the group.
enum class Chooser { DailyLineup, Validation };

// Needs MarkUsableSavedLineups to have run for this side. A usable lineup stored against the
// opposing starter comes first, then the manager's next lineup for that pitcher's hand, from 1 to
// 5 against left-handers and 6 to 10 otherwise.
int ChooseSavedLineup(int side, Chooser who) {
  const auto& usable = ComputerManager().lineups.UsableSavedLineups;
  const int other = Other(side);
  const int starter = FielderAt(other, 1);
  if (starter > 0)
    if (const records::LineupRecord* l = LineupsOf(SlotTeam(side))) {
      const int key = PlayerAt(other, starter).Get(pr::RecordNumber);
      for (int k = 1; k <= records::lineup::kOpposingPitchers; ++k) {
        if (l->Get(records::lineup::OpposingPitchers, Z(k)) != key) continue;
        const int c = l->Get(records::lineup::LineupVsPitcher, Z(k));
        // A matching pitcher whose lineup is not usable does not end the search; a later entry for
        // him may still serve.
        if (c >= 1 && c <= 10 && usable[Z(c)] == 1) return c;
      }
    }
  const bool left = ThrowsLeft(PlayerAt(other, starter));
  const int first = left ? 1 : 6;
  int n = ManagerValue(side, left ? mr::NextLineupVsLeft : mr::NextLineupVsRight);
  if (who == Chooser::DailyLineup && n < first) n = first;
  // Without rotation the manager's number is returned as it stands, usable or not.
  if (ManagerValue(side, mr::RotateNextLineup) != 1) return n;
  for (int tries = 0; tries < 5; ++tries) {
    if (n >= 1 && n <= 10 && usable[Z(n)] == 1) return n;
    // Wraps inside the group of five: against a right-hander, starting at 9, the tries are 9, 10,
    // 6, 7 and 8.
    n = n + 1 > first + 4 ? first : n + 1;
  }
  return who == Chooser::DailyLineup ? 0 : first;
}

// The starter goes into slot 10 in either kind of game, and into slot 9 as well when he has to
// bat. A p of 0, from ChooseStarter finding nobody, empties those places.
void SetStarter(int side, int p) {
  GameState& g = G();
  FBP(side, 1) = p;
  if (!g.UseDH) {
    BO(side, 9) = p;
    SP(side, 9) = 1;
  }
  BO(side, 10) = p;
  SP(side, 10) = 1;
  g.PitchersUsedCount[Z(side)] = 1;
  g.PitchersUsed[Z(side)][1] = p;
}

// Scores every eligible player and returns the roster place with the highest score, or 0 if none
// rises above 0. Multipliers and bonuses are applied in sequence, so moving a step changes how
// much the later ones weigh. On a tie the lower place keeps the start.
int ChooseStarter(int side) {
  const int team = SlotTeam(side);
  const league::GameDay& today = engine::TheGame().Today;
  int rotation = 0;
  for (int p = 1; p <= kRosterPlaces; ++p)
    if (OnClub(side, p) && OutOfGame(side, p) == 0 && PlayerAt(side, p).Get(pr::RotationSlot) > 8) ++rotation;
  const int played = ClubGamesPlayed(team);
  const bool daily = RuleValue(records::league_rules::UseDailyLineups) == 1;
  int chosen = 0;
  double best = 0;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    const records::PlayerRecord& rec = PlayerAt(side, p);
    if (ComputerManager().lineups.SlatedStarters.count(rec.Get(pr::RecordNumber))) continue;
    if (!OnClub(side, p) || OutOfGame(side, p) == 1 || rec.Get(pr::Inactive) == 1) continue;
    const double gs = Starts(rec), games = PitchingGames(rec);
    const double eg = EraSeasonGames(rec.Get(pr::Year), rec.Get(pr::League));
    const double ratio = gs / (eg + 1);
    const double psg = PlayerSeasonGames(side, p);
    const int e = PermanentEPC(side, p);
    const int spri = rec.Get(pr::RotationSlot);
    const int rp1 = rec.Get(pr::RecentPitches, 1), rp2 = rec.Get(pr::RecentPitches, 2);
    const int rp3 = rec.Get(pr::RecentPitches, 3), rp4 = rec.Get(pr::RecentPitches, 4);
    // A start weighs 100 times a plain appearance, scaled to a 162-game season: 30 starts in 30
    // games with 161 season games gives (300 + 3) * 162 / 162 = 303.
    double s = (10 * gs + games / 10) * 162 / (psg + 1);
    if (e >= 50) {
      bool available = true;
      // Recent pitches weigh less on pitchers with many games or a high share of starts. A man
      // with 25 in the first count, 35 games and a ratio of 0.2 is unavailable.
      if ((rp1 > 20 && games < 90 && ratio < 0.5) || (rp2 > 20 && games < 70 && ratio < 0.3) ||
          (rp1 > 0 && rp2 > 0 && games < 70 && ratio < 0.3) || (rp3 > 20 && games < 55 && ratio < 0.3) ||
          (rp4 > 35 && games < 40 && ratio < 0.3))
        available = false;
      // The 20 is drawn whenever the first two tests hold, whatever the rest days say.
      const double r = Rnd();
      if (games / (eg + 1) > 0.33 && ratio > 0.25 + 0.25 * r) {
        const int rn20 = RN(20);
        // A frequent starter can be cleared again: with counts of 0 and 18 and a draw of 9, 18 is
        // below 19 and he is available.
        if ((rp1 == 0 || rp2 == 0) && rp1 + rp2 < rn20 + 10) available = true;
      }
      if (rec.Get(pr::Year) <= 1905 && e > 100) available = true;
      if (available) {
        const int k = e >= 75 ? 1000 : e >= 70 ? 700 : e >= 65 ? 500 : e >= 60 ? 200 : e >= 55 ? 100 : 10;
        // The rotation slot dominates the base score: slot 10 with e at 72 adds 10 * 700 = 7000 to
        // a base of a few hundred.
        s += spri * k;
      }
      if (rp1 + rp2 + rp3 + rp4 == 0 && rotation >= 4 && spri > 10) s += 50000;
      // Each nonzero count divides the score by ten, so two of them leave a hundredth. The 50000
      // bonus above requires all four to be zero and is never cut here.
      if (rotation >= 5)
        for (int rp : {rp1, rp2, rp3, rp4})
          if (rp > 0) s *= 0.1;
      // A tired pitcher is marked down rather than dropped, so somebody can still be chosen when
      // the whole staff is tired.
      if (!available) s *= 0.001;
    } else if (e > 0) {
      const bool tired = (rp1 > 0 && games < 90) || (rp2 > 0 && games < 70) || (rp3 > 20 && games < 55);
      if (tired) s *= 0.001;
      else s += 50 * spri;
    }
    const double target = rec.Get(pr::GamesStartedTarget);
    if (target > 0 && Starts(rec, kReplaySet) > target && (played + 1) / eg < 1.01) s *= 0.25;
    if (!daily && played + 1 > 30) {
      const double pace = played / eg;
      const int park = league::League().teams.TeamTable[Z(team)].Get(records::team::ParkNumber);
      // An empty slot holds nobody to test. The quick play clears the lineups
      // before the starter is chosen, and read as a player the blank place's
      // park kept this pace from ever counting in a season played through.
      auto atHome = [&](int player) { return player == 0 || PlayerAt(side, player).Get(pr::HomePark) == park; };
      // The pace test is for a pitcher who shares the club's park number with the first two
      // batters, where those slots are filled.
      const bool home = rec.Get(pr::HomePark) == park && atHome(BO(side, 1)) && atHome(BO(side, 2));
      if (target >= 1 && pace > 0.15 && pace < 1.01 && home && played > 0) {
        const double q = (Starts(rec, kReplaySet) / static_cast<double>(played)) / (target / std::max(psg, 1.0));
        // The halvings add up: 20 starts in 80 games is 0.25 against a target of 32 in 160, or
        // 0.2, so q is 1.25, all four bounds are passed and a sixteenth of the score is left.
        for (double bound : {1.05, 1.1, 1.15, 1.2})
          if (q > bound) s *= 0.5;
      }
    }
    if (daily) {
      const auto& counts = league::TeamLoader().PitchCountRecords;
      const int month = today.month, day = today.day;
      const bool dated = month >= 1 && month <= 12 && day >= 1 && day <= 31;
      const bool rested = !dated || Z(side) >= counts.size() ||
                          counts[Z(side)][Z(p)].Get(records::pitch_count::PitchesByDate(month, day)) == 0;
      const records::ManagerRecord* m = ManagerOf(team);
      const records::LineupRecord* l = LineupsOf(team);
      const int game = league::DailyStatus().DailyLineupGame == 2 ? 2 : 1;
      if (rested && dated && m && l)
        for (int slot = 1; slot <= 10; ++slot) {
          const auto entry = records::GetDailyLineupEntry(*m, *l, month, day, slot, game);
          // The stored starter gets a large bonus, not a guarantee, and none if pitches are
          // already recorded for him on today's date.
          if (entry.player == p && entry.position == 1) s += 10000;
        }
    }
    // Zeroing comes after the weights and bonuses above but before the small additions below, so
    // such a player can still be picked when nobody scores higher.
    if (EmergencyOnly(side, p) == 1) s = 0;
    if (spri == 0 && gs == 0) s = 0;
    if (games > 1) s += RN(3);
    // Scaled down before the flat additions, so a weak pitcher with a rotation slot still ends
    // above 1000 and beats those without one who have little else to their score.
    if (e < 50) s *= 0.0001;
    s += RN(3);
    if (spri != 0) s += 50;
    if (gs != 0) s += 20;
    if (spri != 0 && EmergencyOnly(side, p) != 1) s += 1000;
    if (s > best) {
      best = s;
      chosen = p;
    }
  }
  return chosen;
}

// Slots and positions are checked with the same index, up to 10 with the designated hitter.
// Duplicates are looked for in the nine batting slots: two men at position 6 make the lineup
// incomplete.
bool Complete(int side, bool checkDuplicates) {
  const int length = LineupLength();
  for (int i = 1; i <= length; ++i)
    if (BO(side, i) == 0 || SP(side, i) == 0 || FBP(side, i) == 0) return false;
  if (checkDuplicates) {
    std::array<int, 13> seen{};
    for (int i = 1; i <= 9; ++i) {
      const int at = SP(side, i);
      if (at >= 0 && at <= 12 && ++seen[Z(at)] >= 2) return false;
    }
  }
  return true;
}

// Without the designated hitter the batting order leaves one slot for the pitcher.
void SeatPitcher(int side) {
  if (G().UseDH || FBP(side, 1) <= 0) return;
  for (int i = 1; i <= 9; ++i)
    if (BO(side, i) == FBP(side, 1)) return;
  // Searches from the bottom, so the pitcher bats as low as the open slots allow; if 9 and 8 are
  // taken and 7 is open, he bats seventh.
  for (int i = 9; i >= 1; --i)
    if (BO(side, i) == 0) {
      BO(side, i) = FBP(side, 1);
      SP(side, i) = 1;
      return;
    }
}

void CompleteByComputer(int side) {
  AssignComputerDefense(side);
  SetComputerBattingOrder(side);
  // Seated last, because he takes a slot the batting order has left empty.
  SeatPitcher(side);
}

}  // namespace

void MarkUsableSavedLineups(int side) {
  auto& t = ComputerManager().lineups;
  t.UsableSavedLineups.fill(0);
  if (!IsSlot(side)) return;
  // Judging a lineup changes nobody's place on the club or in the game.
  const LineupPlaces places = PlacesForLineups(side);
  for (int n = 1; n <= 10; ++n) t.UsableSavedLineups[Z(n)] = SavedLineupUsable(side, n, places) ? 1 : 0;
  // Repeats the verdict on lineup 10, the last one judged.
  t.SavedLineupUsable = t.UsableSavedLineups[10];
}

// Does nothing for a number outside 1 to 10, so the 0 from ChooseSavedLineup leaves the lineup for
// the computer to fill. Before a game the saved entries are written straight in; during one they
// fill only open slots, after each candidate is judged.
void ApplySavedLineup(int side, int n) {
  if (!IsSide(side) || n < 1 || n > 10) return;
  // The one value the reset before each play rotates the next lineup from.
  Finder().SavedLineupInUse[Z(side)] = n;
  const SavedLineup l = RepairSavedLineup(side, n);
  if (!GameInProgress()) {
    for (int p = 1; p <= kRosterPlaces; ++p) {
      const int slot = l.slot[Z(p)], pos = l.pos[Z(p)];
      if (!OnClub(side, p) || slot <= 0 || slot > 10) continue;
      BO(side, slot) = p;
      if (pos >= 1 && pos <= 10) {
        SP(side, slot) = pos;
        FBP(side, pos) = p;
      }
      if (pos == 1) {
        BO(side, 10) = p;
        SP(side, 10) = 1;
      }
    }
    return;
  }
  auto& t = ComputerManager().lineups;
  std::array<bool, kRosterPlaces + 1> available{};
  t.LineupKeptCount = 0;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    available[Z(p)] = OnClub(side, p);
    if (!available[Z(p)] || OutOfGame(side, p) == 1) continue;
    const int slot = l.slot[Z(p)];
    // Players already seated and those whose slot is taken are not judged, so LineupKeptCount
    // covers just the newcomers who could fill a gap.
    if (InLineup(side, p, 9, 9) || slot == 0 || slot > 10 || BO(side, slot) != 0) continue;
    const Verdict v = Judge(side, p, l.pos[Z(p)], true);
    if (v == Verdict::Rested) available[Z(p)] = false;
    if (v == Verdict::Plays) ++t.LineupKeptCount;
  }
  // A computer side with too few players stops before any table is changed; a human side goes on
  // with whoever is available.
  if (t.LineupKeptCount < ManagerValue(side, mr::MinimumNumberOfPlayers) && ComputerSide(side)) return;
  const int length = LineupLength();
  // A saved lineup that names a designated hitter is dropped whole in a game without one.
  if (!G().UseDH)
    for (int p = 1; p <= kRosterPlaces; ++p)
      if (OnClub(side, p) && OutOfGame(side, p) == 0 && l.pos[Z(p)] == 10) return;
  // Frees the position still attached to an empty slot. If slot 5 is empty at position 6,
  // FBP(side, 6) must become 0, or the test below would refuse the saved player for that position.
  // The pitcher's slot is left as it is.
  for (int i = 1; i <= 9; ++i)
    if (BO(side, i) == 0 && SP(side, i) != 1) {
      if (SP(side, i) >= 1 && SP(side, i) <= 10) FBP(side, SP(side, i)) = 0;
      SP(side, i) = 0;
    }
  for (int p = 1; p <= kRosterPlaces; ++p) {
    const int slot = l.slot[Z(p)], pos = l.pos[Z(p)];
    if (!available[Z(p)] || OutOfGame(side, p) == 1 || slot < 1 || slot > 10) continue;
    if (InLineup(side, p, 9, 9) || BO(side, slot) != 0 || (pos >= 1 && pos <= 10 && FBP(side, pos) != 0)) continue;
    BO(side, slot) = p;
    if (pos >= 1 && pos <= length) {
      SP(side, slot) = pos;
      FBP(side, pos) = p;
      if (pos == 10) t.DHBattingSlot[Z(side)] = slot;
    }
    if (pos == 1) {
      BO(side, 10) = p;
      SP(side, 10) = 1;
    }
  }
  // Rebuilds the position table from the batting slots, so the two agree after the partial filling
  // above.
  for (int h = 1; h <= length; ++h)
    if (BO(side, h) > 0 && SP(side, h) >= 1 && SP(side, h) <= 10) FBP(side, SP(side, h)) = BO(side, h);
}

void ApplyDailyLineup(int side) {
  if (RuleValue(records::league_rules::UseDailyLineups) != 1) return;
  GameState& g = G();
  if (!IsSide(side)) return;
  auto& t = ComputerManager().lineups;
  g.BattingOrder[Z(side)] = {};
  g.SlotPositions[Z(side)] = {};
  g.FieldersByPosition[Z(side)] = {};
  const bool inGame = GameInProgress();
  const bool dh = g.UseDH;
  t.LineupComplete[Z(side)] = "Y";
  // Position 10 is refused only in a game under way without the designated hitter.
  const int length = !dh && inGame ? 9 : 10;
  const auto& schedule = league::League().schedule.ScheduleTable;
  const int index = league::DailyStatus().ScheduleGameIndex;
  int game = index > 0 && index < static_cast<int>(schedule.size())
                 ? schedule[Z(index)].Get(records::schedule_game::GameOfDay)
                 : 1;
  if (game < 1 || game > 2) game = 1;
  league::DailyStatus().DailyLineupGame = static_cast<std::uint8_t>(game);
  const league::GameDay& today = engine::TheGame().Today;
  const int month = today.month, day = today.day;
  const records::ManagerRecord* m = ManagerOf(SlotTeam(side));
  const records::LineupRecord* l = LineupsOf(SlotTeam(side));
  if (!m || !l || month < 1 || month > 12 || day < 1 || day > 31) {
    // No entries to read: the lineup stays cleared, and so incomplete.
    t.LineupComplete[Z(side)] = "N";
    return;
  }
  std::array<records::DailyLineupEntry, 11> entry{};
  for (int s = 1; s <= 10; ++s) entry[Z(s)] = records::GetDailyLineupEntry(*m, *l, month, day, s, game);
  // A designated hitter in a game without one: the lineup stays cleared and
  // the verdict stays "Y"; the callers build their own.
  if (!dh && inGame)
    for (int s = 1; s <= 10; ++s)
      if (entry[Z(s)].position == 10) return;
  for (int s = 1; s <= 10; ++s) {
    const int q = entry[Z(s)].position;
    int p = entry[Z(s)].player;
    if (q < 1 || q > length || p < 1 || p > kRosterPlaces) continue;
    if (InLineup(side, p)) p = 0;
    // During a game the first entry for a position keeps it; before one a later entry takes the
    // position over.
    if (inGame && FBP(side, q) != 0) p = 0;
    if (p == 0) continue;
    const records::PlayerRecord& rec = PlayerAt(side, p);
    const int im = rec.Get(pr::InjuredUntilMonth), id = rec.Get(pr::InjuredUntilDay);
    // The day named is the first he can play: with month 6 and day 15 he is out on June 14 and in
    // on June 15.
    const bool injured = im > month || (im == month && id > day);
    if (!OnClub(side, p) || injured || rec.Get(pr::Inactive) != 0) continue;
    BO(side, s) = p;
    SP(side, s) = q;
    FBP(side, q) = p;
    if (q == 10) t.DHBattingSlot[Z(side)] = s;
    if (q == 1) {
      BO(side, 10) = p;
      SP(side, 10) = 1;
    }
  }
  // A stored lineup that names nothing but the starter, in slot 9, has him moved to slot 10, which
  // leaves the ninth batting slot open for a hitter.
  if (dh && SP(side, 9) == 1) {
    bool empty = true;
    for (int s = 1; s <= 8; ++s)
      if (BO(side, s) != 0) empty = false;
    if (empty) {
      BO(side, 10) = BO(side, 9);
      BO(side, 9) = 0;
      SP(side, 10) = 1;
      SP(side, 9) = 0;
    }
  }
  if (!dh && BO(side, 9) == 0 && FBP(side, 1) > 0 && !InLineup(side, FBP(side, 1), 9, 0))
    BO(side, 9) = FBP(side, 1);
  // The historical clubs' regulars the stored lineups miss (storing a starter
  // is the roster form's alone).
  for (const DailyLineupFix& fix : BuiltInDailyLineupFixes())
    if (fix.kind != DailyLineupFix::Kind::AlsoStoredStarter) PlaceDailyLineupFix(side, SlotTeam(side), fix);
  bool complete = true;
  std::array<int, 13> seen{};
  for (int i = 1; i <= 9; ++i) {
    if (FBP(side, i) == 0 || BO(side, i) == 0 || SP(side, i) == 0) complete = false;
    const int at = SP(side, i);
    if (at > 0 && at <= 12 && ++seen[Z(at)] >= 2) complete = false;
  }
  // Position 10 lies outside the loop over nine and needs its own test.
  if (dh && FBP(side, 10) == 0) complete = false;
  t.LineupComplete[Z(side)] = complete ? "Y" : "N";
  // Done even for an incomplete lineup, since SetComputerDailyLineup takes a filled position 1 as
  // the sign that the daily lineup supplied a starter.
  if (FBP(side, 1) > 0) {
    BO(side, 10) = FBP(side, 1);
    g.PitchersUsedCount[Z(side)] = 1;
    g.PitchersUsed[Z(side)][1] = FBP(side, 1);
  }
}

void SetComputerDailyLineup(int side) {
  if (!IsSide(side)) return;
  auto& daily = league::DailyStatus();
  if (daily.DailyLineupGame < 1 || daily.DailyLineupGame > 2 || daily.ScheduleGameIndex == 0) daily.DailyLineupGame = 1;
  if (daily.TickerAvailable && RuleValue(records::league_rules::UseDailyLineups) == 1) {
    ApplyDailyLineup(side);
    // A daily lineup with a pitcher is enough to stop here; any gaps elsewhere are left to
    // ValidateLineup.
    if (FBP(side, 1) > 0) return;
  }
  const int starter = ChooseStarter(side);
  if (starter > 0 && ComputerSide(side)) {
    const records::PlayerRecord& rec = PlayerAt(side, starter);
    int& epc = league::DailyStatus().PermanentEPC[Z(side)][Z(starter)];
    // A rested starter on a computer side is raised to at least 75: a value of 62 with recent
    // counts of 0 and 15 becomes 75, but a count of 20 leaves it at 62.
    if (epc < 75 && rec.Get(pr::RecentPitches, 1) < 20 && rec.Get(pr::RecentPitches, 2) < 20) epc = 75;
  }
  SetStarter(side, starter);
  // Saved lineups are picked against the opposing starter. If he is not chosen yet, this side
  // keeps just its own starter for now.
  if (FielderAt(Other(side), 1) == 0) return;
  MarkUsableSavedLineups(side);
  ApplySavedLineup(side, ChooseSavedLineup(side, Chooser::DailyLineup));
  CompleteByComputer(side);
}

// Leaves a complete lineup alone. Otherwise it tries a saved lineup first and lets the computer
// fill what that leaves open.
void ValidateLineup(int side) {
  if (!IsSide(side)) return;
  auto& t = ComputerManager().lineups;
  t.LineupComplete[Z(side)] = "Y";
  if (Complete(side, true)) return;
  MarkUsableSavedLineups(side);
  // Chosen before the clearing below, which empties the opponent's position 1 and with it the
  // starter this choice depends on.
  const int n = ChooseSavedLineup(side, Chooser::Validation);
  if (!GameInProgress()) {
    // Before a game every side starts over, and the saved lineup is applied
    // against a right-handed opponent of nobody.
    GameState& g = G();
    g.BattingOrder = {};
    g.SlotPositions = {};
    g.FieldersByPosition = {};
    FBP(Other(side), 1) = 0;
    league::TeamLoader().GamePlayers[Z(Other(side))][0].Set(pr::Throws, "R");
  }
  ApplySavedLineup(side, n);
  // The verdict is the saved lineup's; the computer's completion does not change it.
  t.LineupComplete[Z(side)] = Complete(side, false) ? "Y" : "N";
  if (t.LineupComplete[Z(side)] == "N") CompleteByComputer(side);
}

void PrepareBothLineups() {
  {
    // A new game: nothing the manager worked out for the last one carries over,
    // but the count by role the roster review just made stands for the game's
    // injuries to read, and the general manager's own state stays his: the
    // players he brought up for a daily lineup stay marked until his next
    // review looks at them again.
    ComputerManagerState& m = ComputerManager();
    // Whatever must outlive the reset is copied out first and put back after it; a new field that
    // should carry over needs the same two steps.
    const ComputerManagerSettings settings = m.settings;
    const auto slated = m.lineups.SlatedStarters;
    const RosterCounts counted = m.roster;
    const GeneralManagerState gm = m.gm;
    m = ComputerManagerState{};
    m.settings = settings;
    m.lineups.SlatedStarters = slated;
    m.roster = counted;
    m.gm = gm;
    // Kept outside the manager's state, so the reset above does not reach it.
    Finder().SavedLineupInUse = {};
  }
  // Two separate passes, so both starters have been sought before either lineup is checked;
  // ValidateLineup may choose a saved lineup by the opposing pitcher.
  for (int side = 1; side <= 2; ++side) SetComputerDailyLineup(side);
  for (int side = 1; side <= 2; ++side) ValidateLineup(side);
}

}  // namespace halvar::engine
