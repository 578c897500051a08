// The snapshot of a play for its replay review.
#include "engine/results/common/play_snapshot.h"

#include <algorithm>

#include "engine/core/finder_state.h"
#include "engine/scoring/scoring.h"
#include "engine/results/odd_plays/odd_plays_common.h"
#include "engine/finder/setup.h"
#include "engine/results/odd_plays/replay_review.h"
#include "league/files/team_slots.h"
#include "platform/state_reset.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;
namespace pr = records::player;
namespace px = records::player_extra;

// The one snapshot, reused for every play. Parts not refreshed still hold an earlier play's data,
// so Taken, PlayersKept, EventsKept and VsTeamKept tell which parts may be read.
PlaySnapshot gSnapshot;

// The codes whose play ends as an extra-base hit that a review may rule foul
// (a single stretched into a double is left out: its copy would cost every
// single, and without one no review of it is made).
constexpr codes::CodeSet kMayEndAsExtraBaseHit = {ResultCode::Double, ResultCode::Triple, ResultCode::HomeRun,
                                                  ResultCode::OutfieldChance, ResultCode::OddEmptyExtra};

bool InInnings(int inning) { return inning >= 0 && inning <= kMaxInnings; }
// A bounds test for indexing only: 0 passes here, while Keep asks for a player of at least 1.
bool InTables(int player) { return player >= 0 && player <= kLineupPlayers; }

// The extra record's per-opponent block, and what lies before and after it.
constexpr std::size_t kBlockAt = px::kVsTeamOffset;
constexpr std::size_t kBlockEnd = px::kVsTeamOffset + px::kVsTeamWidth;

// Copies the bytes of an extra record that lie outside the per-opponent block.
void CopyAroundBlock(const records::PlayerExtraRecord& from, records::PlayerExtraRecord& to) {
  // The record is copied in two pieces, up to kBlockAt and from kBlockEnd on; the bytes between
  // them in `to` stay untouched.
  std::copy(from.bytes.begin(), from.bytes.begin() + kBlockAt, to.bytes.begin());
  std::copy(from.bytes.begin() + kBlockEnd, from.bytes.end(), to.bytes.begin() + kBlockEnd);
}

void KeepBlock(KeptPlayer& kept, const records::PlayerExtraRecord& extra) {
  std::copy(extra.bytes.begin() + kBlockAt, extra.bytes.begin() + kBlockEnd, kept.Extra.bytes.begin() + kBlockAt);
  kept.VsTeamKept = true;
}

// `credited`: a play may credit him against today's opponent.
void Keep(PlaySnapshot& s, int side, int player, bool credited) {
  // An empty base or an unset pitcher comes in as 0 and is dropped here, so KeepPlayers need not
  // test for it.
  if (side < 1 || side > kSides || player < 1 || player > kLineupPlayers) return;
  auto& loader = league::TeamLoader();
  const auto& extra = loader.GamePlayers2[Z(side)][Z(player)];
  // The same man can be named several times, as pitcher by position, current pitcher and pitcher
  // charged with a runner. He gets one entry, and a later credited call only adds the block an
  // earlier call left out.
  for (int k = 0; k < s.KeptCount; ++k) {
    KeptPlayer& kept = s.Kept[Z(k)];
    if (kept.Side != side || kept.Player != player) continue;
    if (credited && !kept.VsTeamKept) KeepBlock(kept, extra);
    return;
  }
  // KeepPlayers makes at most 22 calls: the batter, three runners, his side's pitcher, nine
  // fielders, the current pitcher, six for the pitchers behind the runners, and the save pitcher.
  if (s.KeptCount >= kMostKeptPlayers) return;
  KeptPlayer& kept = s.Kept[Z(s.KeptCount++)];
  kept.Side = side;
  kept.Player = player;
  kept.Record = loader.GamePlayers[Z(side)][Z(player)];
  CopyAroundBlock(extra, kept.Extra);
  kept.VsTeamKept = false;
  if (credited) KeepBlock(kept, extra);
  kept.Playoff = loader.GamePlayoffStats[Z(side)][Z(player)];
}

// The extra record as kept; a block not kept is as the play left it.
void PutBackExtra(const KeptPlayer& kept, records::PlayerExtraRecord& extra) {
  // Without the flag, the block in kept.Extra may come from an earlier play. Copying the whole
  // record would write those bytes over the player's own, so only the parts around the block go
  // back.
  if (kept.VsTeamKept) extra = kept.Extra;
  else CopyAroundBlock(kept.Extra, extra);
}

// Everyone whose record a hit with runners scoring can change.
void KeepPlayers(PlaySnapshot& s) {
  // This must run before the play changes anything, since the bases and pitchers are read from the
  // live state.
  const auto& g = G();
  const int bs = g.BattingSide, fs = g.FieldingSide;
  s.KeptCount = 0;
  Keep(s, bs, g.CurrentBatter, true);
  for (int base = 1; base <= 3; ++base) Keep(s, bs, g.RunnerOnBase[Z(base)], true);
  Keep(s, bs, g.FieldersByPosition[Z(bs)][1], false);  // his run support
  for (int position = 1; position <= 9; ++position)
    Keep(s, fs, g.FieldersByPosition[Z(fs)][Z(position)], position == 1);
  Keep(s, fs, g.CurrentPitcher, true);
  // A pitcher who has left the game can still answer for a runner on base, so he may be neither
  // the current pitcher nor among the nine fielders.
  for (int base = 1; base <= 3; ++base) {
    Keep(s, fs, g.ChargedPitcher[Z(base)], true);
    Keep(s, fs, g.ResponsiblePitcher[Z(base)], true);
  }
  if (g.SavePitcher != 0) Keep(s, g.LeadingSide, g.SavePitcher, true);
  s.PlayersKept = true;
}

std::string* CellOf(GameState& g, int side, int column, int player) {
  return PlateAppearanceTextCell(g, side, column, player);
}

// Forty-five tallies a column apart, dear to read on every play; only a play
// that credits the batter in a situation changes them.
void KeepBatterEvents(PlaySnapshot& s) {
  // The batter comes from the snapshot, not from the live state, so the tallies kept are those
  // RestoreTallies will write back.
  const auto& g = G();
  const int bs = s.BattingSide, batter = s.Batter;
  // Set even when the batter is outside the tables, so the copy is not tried again. RestoreTallies
  // turns away the same batter before it reads the events.
  s.EventsKept = true;
  if (!InTables(batter)) return;
  // The side and the batter are within the tables here, so the tallies are read directly.
  for (int situation = 0; situation < kGameSituations; ++situation)
    for (int event = 0; event < kBattingEvents; ++event)
      s.BatterEvents[Z(situation)][Z(event)] = g.GameSituationEvents[Z(situation)][Z(event)][Z(bs)][Z(batter)];
}

void KeepTallies(PlaySnapshot& s) {
  auto& g = G();
  const int bs = g.BattingSide, batter = g.CurrentBatter;
  // Clears the mark of the play before, so the first event credited in this play makes a fresh
  // copy.
  s.EventsKept = false;
  if (!InTables(batter)) return;
  // The order of these lists ties each slot of BatterAtBats and BatterRbi to its tally.
  // RestoreTallies lists them in the same order; a change in one place must be made in both, or
  // counts return to the wrong situation.
  const SidePlayerCounts* atBats[] = {&g.GamePinchHitAtBats, &g.GameTwoOutScoringAtBats, &g.GameScoringPositionAtBats,
                                      &g.GameScoringPositionTwoOutAtBats, &g.GameBasesLoadedAtBats};
  const SidePlayerCounts* rbi[] = {&g.GamePinchHitRbi, &g.GameTwoOutScoringRbi, &g.GameScoringPositionRbi,
                                   &g.GameScoringPositionTwoOutRbi, &g.GameBasesLoadedRbi};
  for (int k = 0; k < kGameSituations; ++k) {
    s.BatterAtBats[Z(k)] = (*atBats[k])[Z(bs)][Z(batter)];
    s.BatterRbi[Z(k)] = (*rbi[k])[Z(bs)][Z(batter)];
  }
}

void RestoreTallies(const PlaySnapshot& s) {
  auto& g = G();
  const int bs = s.BattingSide, batter = s.Batter;
  if (!InTables(batter)) return;
  // Events never kept were never changed since the snapshot.
  for (int situation = 0; situation < kGameSituations && s.EventsKept; ++situation)
    for (int event = 0; event < kBattingEvents; ++event)
      GameSituationTally(static_cast<GameSituation>(situation), static_cast<BattingEvent>(event), bs, batter) =
          s.BatterEvents[Z(situation)][Z(event)];
  SidePlayerCounts* atBats[] = {&g.GamePinchHitAtBats, &g.GameTwoOutScoringAtBats, &g.GameScoringPositionAtBats,
                                &g.GameScoringPositionTwoOutAtBats, &g.GameBasesLoadedAtBats};
  SidePlayerCounts* rbi[] = {&g.GamePinchHitRbi, &g.GameTwoOutScoringRbi, &g.GameScoringPositionRbi,
                             &g.GameScoringPositionTwoOutRbi, &g.GameBasesLoadedRbi};
  for (int k = 0; k < kGameSituations; ++k) {
    (*atBats[k])[Z(bs)][Z(batter)] = s.BatterAtBats[Z(k)];
    (*rbi[k])[Z(bs)][Z(batter)] = s.BatterRbi[Z(k)];
  }
}

// The injury marks are not the play's statistics: an injury the
// moment lines recorded after the play stays.
void RestorePlayer(const KeptPlayer& kept) {
  auto& loader = league::TeamLoader();
  auto& record = loader.GamePlayers[Z(kept.Side)][Z(kept.Player)];
  auto& extra = loader.GamePlayers2[Z(kept.Side)][Z(kept.Player)];
  // The live injury fields are read before both records are overwritten and set again after.
  // Reading them later would give the values from before the play.
  const auto injuries = record.Get(pr::InjuryCount);
  const auto month = record.Get(pr::InjuredUntilMonth);
  const auto day = record.Get(pr::InjuredUntilDay);
  const auto kind = extra.Get(px::InjuryStatus);
  const auto flag = extra.Get(px::InjuryFlag);
  record = kept.Record;
  PutBackExtra(kept, extra);
  loader.GamePlayoffStats[Z(kept.Side)][Z(kept.Player)] = kept.Playoff;
  record.Set(pr::InjuryCount, injuries);
  record.Set(pr::InjuredUntilMonth, month);
  record.Set(pr::InjuredUntilDay, day);
  extra.Set(px::InjuryStatus, kind);
  extra.Set(px::InjuryFlag, flag);
}

}  // namespace

PlaySnapshot& ThePlaySnapshot() { return gSnapshot; }

void TakePrePlaySnapshot() {
  auto& g = G();
  auto& s = gSnapshot;
  // Cleared before any early return, so a play without a snapshot cannot be restored from the
  // previous one. Taken becomes true only at the end, when every field is filled.
  s.Taken = false;
  s.PlayersKept = false;
  if (Rules().Get(records::league_rules::AllowReplayReviews) != 1) return;
  const int bs = g.BattingSide, fs = g.FieldingSide;
  // The sides and the inning index the tables below, so a value out of range means no snapshot at
  // all.
  if (bs < 1 || bs > kSides || fs < 1 || fs > kSides || !InInnings(g.Inning)) return;
  const auto inning = Z(g.Inning);
  s.BattingSide = bs;
  s.FieldingSide = fs;
  s.Inning = g.Inning;
  s.Outs = g.Outs;
  s.Batter = g.CurrentBatter;
  s.BattingSlot = g.BattingSlot[Z(bs)];
  s.Bases = SaveBases(g);
  s.UnearnedRunnerPitcher = Finder().UnearnedRunnerPitcher;
  s.Runs = g.RunsBySide;
  s.InningRuns[1] = g.RunsByInning[1][inning];
  s.InningRuns[2] = g.RunsByInning[2][inning];
  s.InningHits = g.HitsByInning[Z(bs)][inning];
  s.GameNoteCount = g.GameNoteCount;
  s.GameNoteOpened = g.GameNoteOpened;
  s.RunnersScoredOnPlay = g.RunnersScoredOnPlay;
  s.RbiCredited = g.RbiCredited;
  s.InsideParkHomeRun = g.InsideParkHomeRun;
  s.ScoredThisPlay = g.ScoredThisPlay;
  s.LeadingSide = g.LeadingSide;
  s.TrailingSide = g.TrailingSide;
  s.PreviousLeadingSide = g.PreviousLeadingSide;
  s.WinningPitcher = g.WinningPitcher;
  s.LosingPitcher = g.LosingPitcher;
  s.SavePitcher = g.SavePitcher;
  s.SaveByInningsLeft = g.SaveByInningsLeft;
  s.GameWinningRbiBatter = g.GameWinningRbiBatter;
  s.WalkOffWin = g.WalkOffWin;
  s.GameOver = g.GameOver;
  s.GameEndNote = g.GameEndNote;
  s.ZoomToInning = g.ZoomToInning;
  s.HomeRunCount = g.HomeRunCount;
  s.TickerFeatText = g.TickerFeatText;
  s.RunnerScoredInInning = g.RunnerScoredInInning[inning][Z(bs)];
  s.RbiInInning = g.RbiInInning[inning][Z(bs)];
  KeepTallies(s);
  s.ScorecardColumn = g.ScorecardColumn[Z(bs)];
  const std::string* cell = CellOf(g, bs, s.ScorecardColumn, g.CurrentBatter);
  // A missing cell is kept as empty text; the restore looks the cell up again and writes only if
  // it finds one.
  s.BatterCell = cell ? *cell : std::string();
  for (int base = 1; base <= 3; ++base) {
    const int runner = g.RunnerOnBase[Z(base)];
    s.Runners[Z(base)] = runner;
    const std::string* runnerCell = CellOf(g, bs, s.ScorecardColumn, runner);
    // The runner number is tested as well as the pointer, so an empty base keeps no text even if a
    // cell is found for player 0.
    s.RunnerCells[Z(base)] = runner > 0 && runnerCell ? *runnerCell : std::string();
  }
  s.PlayDescription = g.PlayDescription;
  // Copying whole player records is the costly part, so it is done only for these codes. For any
  // other code PlayersKept stays false and RestoreWholePlay refuses.
  if (kMayEndAsExtraBaseHit.Contains(g.ResultCode)) KeepPlayers(s);
  s.Taken = true;
}

// Must be called before a batting event tally of the play is changed. The first call copies the
// tallies; later calls in the same play do nothing, so the copy keeps the values from before the
// play.
void KeepBatterEventsBeforeChange() {
  if (gSnapshot.Taken && !gSnapshot.EventsKept) KeepBatterEvents(gSnapshot);
}

bool RestoreWholePlay() {
  auto& g = G();
  const auto& s = gSnapshot;
  // Everything is checked before the first write, so false means the game is unchanged. A
  // different side at bat or another inning means the snapshot no longer belongs to the current
  // half inning.
  if (!s.Taken || !s.PlayersKept || s.BattingSide != g.BattingSide || s.Inning != g.Inning) return false;
  const auto inning = Z(s.Inning);
  const auto bs = Z(s.BattingSide);
  g.Outs = s.Outs;
  g.BattingSlot[bs] = s.BattingSlot;
  RestoreBases(g, s.Bases);
  Finder().UnearnedRunnerPitcher = s.UnearnedRunnerPitcher;
  // The text is rebuilt from the bases just restored, so it must follow RestoreBases. Runners on
  // first and third give "13", empty bases give "".
  g.BasesOccupied.clear();
  for (int base = 1; base <= 3; ++base)
    if (g.RunnerOnBase[Z(base)] > 0) g.BasesOccupied += static_cast<char>('0' + base);
  g.RunsBySide = s.Runs;
  g.RunsByInning[1][inning] = s.InningRuns[1];
  g.RunsByInning[2][inning] = s.InningRuns[2];
  g.HitsByInning[bs][inning] = s.InningHits;
  g.GameNoteCount = s.GameNoteCount;
  g.GameNoteOpened = s.GameNoteOpened;
  g.RunnersScoredOnPlay = s.RunnersScoredOnPlay;
  g.RbiCredited = s.RbiCredited;
  g.InsideParkHomeRun = s.InsideParkHomeRun;
  g.ScoredThisPlay = s.ScoredThisPlay;
  g.LeadingSide = s.LeadingSide;
  g.TrailingSide = s.TrailingSide;
  g.PreviousLeadingSide = s.PreviousLeadingSide;
  g.WinningPitcher = s.WinningPitcher;
  g.LosingPitcher = s.LosingPitcher;
  g.SavePitcher = s.SavePitcher;
  g.SaveByInningsLeft = s.SaveByInningsLeft;
  g.GameWinningRbiBatter = s.GameWinningRbiBatter;
  g.WalkOffWin = s.WalkOffWin;
  // The play may have ended the game, so the marks of its end are taken back together with the
  // runs that caused it.
  g.GameOver = s.GameOver;
  g.GameEndNote = s.GameEndNote;
  g.ZoomToInning = s.ZoomToInning;
  // A play only adds notes past its side's count, and every note past the
  // count is empty: emptying the added ones puts the notes back as they were.
  for (std::size_t side = 1; side <= kSides; ++side)
    for (int k = std::max(s.HomeRunCount[side], 0) + 1; k <= std::min(g.HomeRunCount[side], kMaxHomeRunNotes); ++k)
      g.HomeRunNotes[side][Z(k)].clear();
  // The count goes back only after the loop, which needs the play's own count as its upper end.
  // With 2 notes kept and 3 now, the loop clears note 3 and the count returns to 2.
  g.HomeRunCount = s.HomeRunCount;
  g.TickerFeatText = s.TickerFeatText;
  g.RunnerScoredInInning[inning][bs] = s.RunnerScoredInInning;
  g.RbiInInning[inning][bs] = s.RbiInInning;
  RestoreTallies(s);
  // The cells are found by the column and players of the snapshot, because the restore must reach
  // the cells that were copied whoever is at bat now.
  if (std::string* cell = CellOf(g, s.BattingSide, s.ScorecardColumn, s.Batter)) *cell = s.BatterCell;
  for (int base = 1; base <= 3; ++base)
    if (std::string* cell = CellOf(g, s.BattingSide, s.ScorecardColumn, s.Runners[Z(base)]);
        cell && s.Runners[Z(base)] > 0)
      *cell = s.RunnerCells[Z(base)];
  // Whole records go back, so anything else written to these players since the snapshot is undone
  // too, except the injury fields RestorePlayer carries over.
  for (int k = 0; k < s.KeptCount; ++k) RestorePlayer(s.Kept[Z(k)]);
  return true;
}

namespace {
// Ties the snapshot to the platform's state reset, so a play kept before a reset is not left
// behind for a later restore.
const platform::StateResetRegistrar kStateReset{"replay play snapshot", [] { platform::ResetInPlace(gSnapshot); }};
}  // namespace

}  // namespace halvar::engine
