// The per-play reset: before-play copies, the extra-inning runner, the replay
// review state and snapshot, saved-lineup rotation, the warm-up excuse, the
// weather, the per-play scratch values, fielder names and appearances.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/finder/ball_in_play.h"
#include "engine/finder/setup.h"
#include "engine/core/play_values.h"
#include "engine/core/running_state.h"
#include "engine/finder/stages.h"
#include "engine/scoring/scoring.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace lr = records::league_rules;

namespace {

// Prepares the shared finder and game state before a play, then answers later questions about it.
// ResetPlayState drives the work: it clears the marks other modules keep, copies the situation as
// it stands, then runs the helpers for review, lineups, weather and scratch values. Everything
// passes through the Finder() and TheGame() objects and the league tables, so the order of steps
// matters. The warm-up excuse reads marks that ClearScratchValues wipes, and the fielder copies
// are taken before the batting slots are used to place fielders again. FielderNameAtPlayStart
// later turns the stored place numbers into names on demand.
std::size_t Z(int v) { return static_cast<std::size_t>(v < 0 ? 0 : v); }

// Place 0 or below means nobody, and a place past the table is refused, so callers can pass an
// empty base straight in. The pointer leads into the loader's own table: writes through it change
// the live record, and the caller must not free it.
records::PlayerRecord* SlotPlayerOrNull(int side, int player) {
  if (player <= 0 || player >= league::kPlacesPerSlot) return nullptr;
  return &league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}

// The chance starts at 50 and swings by the difference of two draws, which makes values near 50
// likelier than extremes. With a = 20 and b = 5 it is 65; a second swing of c = 3 and d = 28
// brings it to 40. The draws sit in separate constants because C++ leaves the operand order of a
// subtraction open, which could change the random sequence.
void DrawOverturnChance(FinderState& f) {
  const int a = formulas::RandomNumber(30);
  const int b = formulas::RandomNumber(30);
  int chance = 50 + a - b;
  if (formulas::RandomNumber(3) == 1) {
    const int c = formulas::RandomNumber(30);
    const int d = formulas::RandomNumber(30);
    chance = chance + c - d;
  }
  // This draw replaces the sum built so far instead of adding to it, so an occasional play gets a
  // flat, unweighted chance.
  if (formulas::RandomNumber(10) == 1) chance = formulas::RandomNumber(99);
  // Two swings in the same direction can pass the ends: 50 + 29 + 29 is 108, which becomes 99.
  f.OverturnChance = std::clamp(chance, 1, 99);
}

// What an overturned out at first takes back: the batting side's lines are
// the play snapshot's, kept for the plays whose review needs them.
void TakeReplaySnapshot(FinderState& f, const GameState& g) {
  ReplaySnapshotState& s = f.ReplaySnapshot;
  // Starting from a fresh state leaves defaults for positions without a valid player and for sets
  // the branches below do not fill, so no figures from the previous play survive.
  s = ReplaySnapshotState{};
  const auto fs = Z(g.FieldingSide);
  const bool playoff = engine::TheGame().Today.playoff;
  auto& loader = league::TeamLoader();
  s.Outs = g.Outs;
  s.Balls = g.Balls;
  s.Strikes = g.Strikes;
  s.Bases = SaveBases(g);
  for (int pos = 1; pos <= 9; ++pos) {
    const int player = g.FieldersByPosition[fs][Z(pos)];
    if (player <= 0 || player >= league::kPlacesPerSlot) continue;
    const auto p = Z(pos);
    // A playoff game reads one line per fielder from the playoff table and stores it under index 2
    // alone. Other games read sets 2 and 3 and keep each under its own index, so whoever restores
    // the snapshot has to make the same distinction.
    if (playoff) {
      const auto& record = loader.GamePlayoffStats[fs][Z(player)];
      const auto line = record.Fielding(pos);
      s.Putouts[p][2] = line.Get(fl::Putouts);
      s.Assists[p][2] = line.Get(fl::Assists);
      s.DoublePlays[p][2] = line.Get(fl::DoublePlays);
      s.DefensiveOuts[p][2] = record.Get(records::playoff_stats::DefensiveOuts, p);
    } else {
      for (int set = 2; set <= 3; ++set) {
        const auto line = loader.GamePlayers[fs][Z(player)].Fielding(pos, set);
        s.Putouts[p][Z(set)] = line.Get(fl::Putouts);
        s.Assists[p][Z(set)] = line.Get(fl::Assists);
        s.DoublePlays[p][Z(set)] = line.Get(fl::DoublePlays);
        // Defensive outs sit in the companion table GamePlayers2, not in the fielding line that
        // supplies the other three counts.
        s.DefensiveOuts[p][Z(set)] =
            loader.GamePlayers2[fs][Z(player)].Get(records::player_extra::DefenseCounts(p, Z(set)));
      }
    }
  }
  const int pitcher = g.FieldersByPosition[fs][1];
  if (pitcher > 0 && pitcher < league::kPlacesPerSlot) {
    if (playoff) {
      s.OutsPitched[2] = loader.GamePlayoffStats[fs][Z(pitcher)].Pitching().Get(pl::OutsPitched);
    } else {
      for (int set = 2; set <= 3; ++set)
        s.OutsPitched[Z(set)] = loader.GamePlayers[fs][Z(pitcher)].Pitching(set).Get(pl::OutsPitched);
    }
  }
}

// Works out which saved lineup comes next for each club. Numbers 1 to 5 form one ring, stored as
// the choice against left-handers, and 6 to 10 another, stored against right-handers. The result
// is computed from the lineup in use, not from the stored next number, so running it again on
// later plays does not advance the rotation further.
void RotateSavedLineups(FinderState& f) {
  auto& lg = league::League();
  for (int slot = 1; slot <= 2; ++slot) {
    const int inUse = f.SavedLineupInUse[Z(slot)];
    if (inUse <= 0) continue;
    const int club = league::Game().SideTeamNumber[Z(slot)];
    // The club number indexes ManagerTable, so sides without a regular league club are skipped.
    if (club < 1 || club > records::team::kLeagueTeams) continue;
    auto& manager = lg.teams.ManagerTable[Z(club)];
    auto& found = f.NextLineupsFound[Z(slot)];
    // A zero first entry means the pair has not been noted yet. It has to be noted before the Set
    // calls below, or it would hold the rotated numbers instead of those found.
    if (found[0] == 0)
      found = {manager.Get(records::manager::NextLineupVsLeft), manager.Get(records::manager::NextLineupVsRight)};
    if (manager.Get(records::manager::RotateNextLineup) > 1) manager.Set(records::manager::RotateNextLineup, 1);
    int next = inUse + manager.Get(records::manager::RotateNextLineup);
    if (inUse >= 1 && inUse <= 5) {
      // With lineup 5 in use and a step of 1, next is 6 and wraps to 1; the other ring takes 10
      // back to 6. With a step of 0 the same lineup stays next.
      if (next > 5) next = 1;
      manager.Set(records::manager::NextLineupVsLeft, next);
    } else if (inUse >= 6 && inUse <= 10) {
      if (next > 10) next = 6;
      manager.Set(records::manager::NextLineupVsRight, next);
    }
  }
}

void RecordAndChangeWeather(FinderState& f, const GameState& g) {
  // Temperature 0 marks the starting weather as not yet recorded, so later changes do not
  // overwrite the first reading.
  if (f.GameStartWeather.Temperature == 0) {
    f.GameStartWeather.Temperature = g.Temperature;
    f.GameStartWeather.WindSpeed = g.WindSpeed;
    f.GameStartWeather.WindDirection = g.WindDirection;
    f.GameStartWeather.Precipitation = g.Precipitation;
    f.GameStartWeather.SkyCondition = f.SkyCondition;
  }
  // Both numbers are drawn every time, so the sequence does not depend on the situation.
  const int even = formulas::RandomNumber(2);
  // The draw moves the last inning in which the weather may change: a draw of 3 sets the limit at
  // 16.
  const int lateLimit = 13 + formulas::RandomNumber(5);
  const auto bs = Z(g.BattingSide);
  // An inning outside the table counts as scoreless instead of being used as an index.
  const int inningRuns = g.Inning >= 0 && g.Inning <= kMaxInnings ? g.RunsByInning[bs][Z(g.Inning)] : 0;
  // Together these tests pick out the untouched start of a half-inning after the first. The run
  // count is needed because a leadoff home run also leaves no outs, no count and empty bases.
  if (even == 1 && !engine::TheGame().Today.headToHead && f.ChancesOnly != FinderCall::ChancesOnly && g.ScreenlessPlay != 1 &&
      platform::UCase(g.Precipitation) != "DOME" && g.Inning > 1 && g.Inning <= lateLimit && g.Outs == 0 &&
      g.Balls == 0 && g.Strikes == 0 && platform::Trim(g.BasesOccupied).empty() && inningRuns == 0)
    UpdateGameWeather();
}

void ClearScratchValues(FinderState& f, GameState& g) {
  f.RunnerSent = false;
  g.RunnerBreaksEarly = EarlyBreak::Unrolled;
  f.HomeRunCrowdLine = 0;
  f.PlayHadEjection = 0;
  f.InjuryShown = 0;
  f.HitFielderPosition = 0;
  f.RunsBeforePlay[1] = g.RunsBySide[1];
  f.RunsBeforePlay[2] = g.RunsBySide[2];
  // A chances-only call leaves these two values standing, so asking for the odds does not use up a
  // pending pitcher change.
  if (f.ChancesOnly != FinderCall::ChancesOnly) {
    f.PitcherChangePending = 0;
    f.SingleMinusDoubleValue = 0;
  }
  // ApplyRetaliationPitch only ever sets this mark to 1, so it relies on being cleared here.
  f.ThrowingAtBatter = 0;
  for (std::size_t b = 1; b <= 4; ++b) g.RunnersBeforePlay[b] = g.RunnerOnBase[b];
  g.InjuryCandidatePosition = 0;
  g.InjuredPosition = 0;
  g.InjuredRunnerReplacement = 0;
  g.NoJumpPitch = 0;
  g.PickoffThrow = CallState::Off;
  f.CountSimulated = 0;
  f.InjuredThisPlay = false;
  f.BatterOut = false;
  f.EjectionThisPlay = false;
  // Step 7 of ResetPlayState reads this mark to excuse a cold reliever, so clearing it any earlier
  // would lose the excuse.
  g.ReliefWithoutWarmUp = false;
  // Club-season balancing is skipped while either usage mark is 1; a mark left over from the last
  // play would switch it off for this one.
  f.PitcherUsagePenalized = 0;
  f.BatterUsagePenalized = 0;
  f.SacrificePlay = 0;
  g.StealOnPitch = 0;
  g.PitchoutBuntSquared = 0;
  f.DivingPlay = 0;
  f.DoubleKind = DoubleType::None;
  f.BangBangPlay = false;
  f.ComebackerPlay = false;
  g.BallFielder = 0;
  f.PlayCloseness = Closeness::Normal;
  // The ball marker is drawn once a play, beside the base of this play's close call.
  g.BallMarkerShown = 0;
  g.ClosePlayBase = 0;
}

// The "Play-By-Play Bias" preference, read before every play: the side the
// announcer favours, for the finder's lines and the phrase pickers alike.
void SetFavouredSide(FinderState& f, GameState& g) {
  const int bias = league::League().setup.GameSetup.Get(records::game_setup::ResultBias);
  // Any setting other than 1 or 2 is treated as no bias.
  f.GameBias = bias == 1 || bias == 2 ? bias : 0;
  f.FavouredSide = 0;
  if (f.GameBias == 1) {
    f.FavouredSide = 2;
  } else if (f.GameBias == 2) {
    // Setting 2 favours the human manager's side, and only when the other manager is the computer.
    // Two humans or two computers leave the side at 0.
    const auto visitor = g.ManagerKind[1], home = g.ManagerKind[2];
    if (visitor == league::ManagerKind::Computer && home == league::ManagerKind::Human) f.FavouredSide = 2;
    else if (visitor == league::ManagerKind::Human && home == league::ManagerKind::Computer) f.FavouredSide = 1;
  }
  g.PlayByPlayBiasSide = f.FavouredSide;
}

// Step 11: fielders placed from the batting slots, each credited with a game
// at his position in the current game's line.
void CreditFieldingAppearances(GameState& g) {
  auto& loader = league::TeamLoader();
  for (int side = 1; side <= 2; ++side) {
    const auto s = Z(side);
    // Here k plays two parts: a batting slot when a fielder is placed, and a position number when
    // the game is credited. The count is set to 1, not added to, so repeating this before each
    // play still leaves one game.
    for (std::size_t k = 1; k <= 9; ++k) {
      const int pos = g.SlotPositions[s][k];
      if (pos >= 1 && pos < 11) g.FieldersByPosition[s][Z(pos)] = g.BattingOrder[s][k];
      const int player = g.FieldersByPosition[s][k];
      if (player > 0 && player < league::kPlacesPerSlot)
        loader.GamePlayers[s][Z(player)].Fielding(static_cast<int>(k), 3).Set(fl::Games, 1);
    }
    MarkDesignatedHitterGame(side);
  }
}

}  // namespace

// Looks the name up from the place numbers saved at step 10, so a substitution made since then
// does not change the answer. A position outside 1 to 9, or one without a valid player, gives an
// empty string.
std::string FielderNameAtPlayStart(int position) {
  const FinderState& f = Finder();
  if (position < 1 || position > 9) return {};
  const int player = f.FieldersAtPlayStart[Z(position)];
  if (player <= 0 || player >= league::kPlacesPerSlot) return {};
  // Read through the const table: a look marks no place as written.
  const auto& players = std::as_const(league::TeamLoader().GamePlayers[Z(f.FieldersAtPlayStartSide)]);
  return LastNameOf(players[Z(player)]);
}

void ResetPlayState() {
  FinderState& f = Finder();
  GameState& g = TheGame();
  ResetScoringForPlay();
  ResetPhrasePlayFlags();
  ResetInjuryPlayMarks();
  ResetAfterPlayPlayMarks();
  ResetGameServicesPlayMarks();
  ResetBallInPlayPlayValues();
  ResetSharedPlayValues();
  ResetGroundBallPlayValues();
  ResetRunningPlayMarks();
  ResetComputerQuestionMarks();
  const auto fs = Z(g.FieldingSide);
  const auto bs = Z(g.BattingSide);

  // 1. Before-play copies.
  g.PlayDescription.clear();
  g.InitialResultCode = ResultCode::None;
  // A drag bunt belongs to its own play: a later sacrifice must not read it.
  ball_in_play::Ball().DragBunt = 0;
  g.OpenPosition = 0;
  g.LeadingSideBeforePlay = g.LeadingSide;
  g.BasesBeforePlay = g.BasesOccupied;
  g.OutsBeforePlay = g.Outs;

  // 2. An extra-inning runner on second is charged to the pitcher in the game.
  if (g.Inning >= g.RegulationInnings + 1 && g.RunnerOnBase[2] > 0 && f.UnearnedRunnerPitcher[2] == 0)
    f.UnearnedRunnerPitcher[2] = g.FieldersByPosition[fs][1];
  // Runners are credited with a game here, and an empty base is passed over through the null
  // pointer. Setting the value to 1 makes repeats harmless.
  for (std::size_t b = 1; b <= 3; ++b)
    if (records::PlayerRecord* runner = SlotPlayerOrNull(g.BattingSide, g.RunnerOnBase[b]))
      runner->BattingExtra(3).Set(records::batting_extras::Games, 1);
  for (std::size_t p = 1; p <= 9; ++p) g.FieldersBeforePlay[p] = g.FieldersByPosition[fs][p];

  // 3. Replay review.
  f.ReplayReviewPlay.clear();
  f.ReviewingSide = 0;
  f.ChallengeMade = false;
  DrawOverturnChance(f);

  // 4.
  if (league::League().rules.LeagueRules.Get(lr::AllowReplayReviews) == 1) TakeReplaySnapshot(f, g);

  // 5. Active teams, never fewer than eight.
  if (g.Inning == 1) {
    // ApplyLeftyPitcherBoost picks its factor from this count. Six active clubs are stored as 8.
    auto& teams = league::League().teams;
    int active = 0;
    for (int n = 1; n <= records::team::kLeagueTeams; ++n)
      if (teams.TeamTable[Z(n)].Get(records::team::Active) == 1) ++active;
    teams.ActiveTeamCount = active < 8 ? 8 : active;
  }

  // 6.
  if (g.Inning > 1) RotateSavedLineups(f);

  // 7. A new pitcher's warm-up penalty is excused by rule or event.
  if (league::League().rules.LeagueRules.Get(lr::BullpenWarmUp) == 0 || f.PitcherChangePending == 1 ||
      f.PitcherInjuryRelief > 0 || g.ReliefWithoutWarmUp || f.RainDelaySide == g.FieldingSide) {
    // Both sides are cleared, although only one of them is in the field.
    f.NewPitcherColdness[1] = 0;
    f.NewPitcherColdness[2] = 0;
  }
  // The marks cleared belong to the coming inning, hence the check on Inning + 1 before it is used
  // as an index.
  if (f.ChancesOnly != FinderCall::ChancesOnly && g.Inning + 1 >= 0 && g.Inning + 1 <= kMaxInnings + 1) {
    f.InningStarterSaid[1][Z(g.Inning + 1)] = 0;
    f.InningStarterSaid[2][Z(g.Inning + 1)] = 0;
  }

  // 8.
  RecordAndChangeWeather(f, g);

  // 9.
  ClearScratchValues(f, g);

  // 10. Names and bias. The names are not read here: nine cold records a play
  // for a line a dropped fly tells now and then.
  f.FieldersAtPlayStartSide = g.FieldingSide;
  for (std::size_t p = 1; p <= 9; ++p) f.FieldersAtPlayStart[p] = g.FieldersByPosition[fs][p];
  SetFavouredSide(f, g);

  // 11.
  CreditFieldingAppearances(g);
  // Read after step 11, because placing fielders from the batting slots can change who stands at
  // position 1.
  g.CurrentPitcher = g.FieldersByPosition[fs][1];
  g.WarmUpState[fs] = 0;
  (void)bs;
}

// True for both halves of the ninth but only for side 2's half of the tenth: (10, 1) gives false
// and (10, 2) gives true.
bool InningWithoutReviews(int inning, int battingSide) { return inning == 9 || (inning == 10 && battingSide == 2); }

}  // namespace halvar::engine
