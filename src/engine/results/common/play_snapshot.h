// What a play changed, kept as it stood before the play's result procedure
// ran, so that a replay review that rules a hit foul can take the whole play
// back: score and line score, runners with their charges and error marks,
// the earned-run outs, the scoring notes, the lead and the pitchers of
// record, the walk-off, the home-run notes, the game's tallies, the cells
// and the records of every player the play could touch.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/batting_events.h"
#include "engine/core/game_state.h"
#include "engine/core/runner_slots.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::engine {

// One player's three records. The extra record's per-opponent block is kept
// only for a player a play can credit against today's opponent: the batter,
// the runners and the fielding side's pitchers. The others' blocks no play changes.
struct KeptPlayer {
  int Side = 0;
  int Player = 0;
  bool VsTeamKept = false;
  records::PlayerRecord Record;
  records::PlayerExtraRecord Extra;  // without the per-opponent block unless VsTeamKept
  records::PlayoffStatsRecord Playoff;
};

inline constexpr int kMostKeptPlayers = 24;  // batter, runners, both pitchers, nine fielders, pitchers charged with runners

struct PlaySnapshot {
  bool Taken = false;        // taken for the play now being played
  bool PlayersKept = false;  // the players' records were kept (a ball that may become an extra-base hit)
  int BattingSide = 0;
  int FieldingSide = 0;
  int Inning = 0;
  int Outs = 0;
  int Batter = 0;
  int BattingSlot = 0;       // the batting side's
  BasesSnapshot Bases;       // every slot, with the earned-run outs
  std::array<std::int32_t, 6> UnearnedRunnerPitcher{};
  BySide<std::int32_t> Runs{};
  BySide<std::int32_t> InningRuns{};  // the sides' runs of this inning
  std::int32_t InningHits = 0;        // the batting side's hits of this inning
  std::int32_t GameNoteCount = 0;
  std::int32_t GameNoteOpened = 0;
  std::int32_t RunnersScoredOnPlay = 0;
  std::int32_t RbiCredited = 0;
  std::int32_t InsideParkHomeRun = 0;
  std::array<std::int32_t, 101> ScoredThisPlay{};
  std::int32_t LeadingSide = 0, TrailingSide = 0, PreviousLeadingSide = 0;
  std::int32_t WinningPitcher = 0, LosingPitcher = 0, SavePitcher = 0, SaveByInningsLeft = 0;
  BySide<std::int32_t> GameWinningRbiBatter{};
  std::int32_t WalkOffWin = 0;
  bool GameOver = false;
  std::string GameEndNote;
  ZoomTarget ZoomToInning;
  decltype(GameState::HomeRunCount) HomeRunCount{};  // the notes past these are the play's
  std::string TickerFeatText;
  // The batting side's row of this inning (runs scored, runs batted in), by player.
  std::array<std::uint8_t, kLineupPlayers + 1> RunnerScoredInInning{};
  std::array<std::uint8_t, kLineupPlayers + 1> RbiInInning{};
  // The batter's tallies of the game: events by situation, at-bats and runs batted in by situation.
  // The events are kept at their first change in the play (most plays change none).
  bool EventsKept = false;
  std::array<std::array<std::int32_t, kBattingEvents>, kGameSituations> BatterEvents{};
  std::array<std::int32_t, kGameSituations> BatterAtBats{};
  std::array<std::int32_t, kGameSituations> BatterRbi{};
  // The cells of the batter and the runners (by base 1..3) in the side's column.
  std::int32_t ScorecardColumn = 0;
  std::string BatterCell;
  std::array<std::int32_t, 4> Runners{};
  std::array<std::string, 4> RunnerCells{};
  std::string PlayDescription;
  int KeptCount = 0;
  std::array<KeptPlayer, kMostKeptPlayers> Kept{};
};

// The one snapshot of the run.
PlaySnapshot& ThePlaySnapshot();

// Taken by the dispatch before each play while replay reviews are on: the
// game state always, the players' records for a double, triple or home run,
// the outfield chance and the odd extra-base hit. With reviews off it only
// marks that nothing was taken.
void TakePrePlaySnapshot();

// Called before any batting-event tally of the game changes: the first change
// after the snapshot keeps the batter's events as they stood before the play.
void KeepBatterEventsBeforeChange();

// Puts back everything the snapshot holds, the players' records included
// (their injury marks stay as they are now). False, with nothing changed,
// when no whole play was kept for this play.
bool RestoreWholePlay();

}  // namespace halvar::engine
