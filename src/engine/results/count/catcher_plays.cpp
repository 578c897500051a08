// Plays between the batter and the catcher: the swing that touches the
// catcher's mitt (interference: an error, first base for the batter, the
// forced runners on) and a foul ball off the catcher's mask.
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/phrasing/commentary.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/count/count_common.h"
#include "engine/results/count/count_results.h"
#include "engine/results/count/count_state.h"

namespace halvar::engine::count {

namespace {

constexpr int kAndMissesGroup = 183;
constexpr int kWaitAMinuteGroup = 298;
constexpr int kInterferenceGroup = 299;
constexpr int kAwardedFirstGroup = 301;
constexpr double kInterferenceCrowdLevel = 0.4;
constexpr int kHardFoul = 2;
constexpr int kByteTop = 255;

void RaiseByte(std::uint8_t& count) {
  if (count < kByteTop) ++count;
}

// The per-game interference counts and the box score's note, outside playoff games.
void KeepInterferenceCounts() {
  const auto& g = G();
  if (PlayoffGame()) return;
  auto& game = SharedGame();
  if (IsSide(g.BattingSide) && g.CurrentBatter >= 0 && g.CurrentBatter <= kLineupPlayers)
    RaiseByte(game.GameReachedOnInterference[Z(g.BattingSide)][Z(g.CurrentBatter)]);
  const int catcher = Catcher();
  if (IsSide(g.FieldingSide) && catcher >= 0 && catcher <= kLineupPlayers)
    RaiseByte(game.GameCatcherInterferences[Z(g.FieldingSide)][Z(catcher)]);
  game.CatcherInterferenceNotes += LastName(g.BattingSide, g.CurrentBatter) + "(" + CatcherName() + ") ";
}

}  // namespace

}  // namespace halvar::engine::count

namespace halvar::engine {

void ResolveCatcherInterference() {
  using namespace count;
  ResetCountPlay();
  auto& g = G();
  g.PlayDescription = BatterLastName() + " awarded first on catcher interference";
  WritePlateAppearanceResult("Cint");
  F().FielderName = ShortName(g.FieldingSide, Catcher());
  KeepInterferenceCounts();
  commentary_seam::AddSwingCommentary();
  Append(StoredPhrase(kAndMissesGroup));
  if (g.Strikes > 1) Append("strikeout");
  Append(StoredPhrase(kWaitAMinuteGroup));
  Append(StoredPhrase(kInterferenceGroup));
  const int line = Append(ShortName(g.BattingSide, g.CurrentBatter) + " " + StoredPhrase(kAwardedFirstGroup));
  if (g.BattingSide == 2) SetCrowdSound(line, kCrowdCheer);
  if (g.FieldingSide == 2) SetCrowdSound(line, kCrowdGroan);
  SetCrowdLevel(line, kInterferenceCrowdLevel);
  g.BallFielder = 2;
  // The error puts the batter on, so the reckoning counts the out it cost.
  ChargeError({.Position = 2, .NewestFirst = true, .ScoringDecision = false});
  const std::string runners[] = {"", ShortName(g.BattingSide, g.RunnerOnBase[1]), ShortName(g.BattingSide, g.RunnerOnBase[2]),
                                 ShortName(g.BattingSide, g.RunnerOnBase[3])};
  for (int base : ForcedRunnerBases(g.BasesOccupied)) {
    if (base == 3) Append(runners[3] + " scores");
    if (base == 2) Append(runners[2] + " to third");
    if (base == 1) Append(runners[1] + " to second");
    AdvanceForcedRunner(base, {.NoteInBatterCell = false, .Scoring = ForcedScoring::FromThird});
  }
  PlaceBatterOnBase(1, BatterReached::OnInterference);
}

void ResolveCatcherDinged() {
  using namespace count;
  ResetCountPlay();
  const std::string catcher = F().FielderName;
  const int r = R(10);
  if (r <= 3) Append(BatterName() + " fouled it off the mask of " + catcher);
  else if (r <= 5) Append("back off the mask of " + catcher);
  else Append("off the mask of " + catcher);
  SetHitSound(Append("foul ball"), kHardFoul);
}

}  // namespace halvar::engine
